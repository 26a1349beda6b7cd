// The shift rota of an employment relation in the exchange export's record 18: a relation
// month's shift calendar goes out with its cycle and days, a calendar bound to the weekdays
// goes out as no calendar.

#include "TriPracovniciFixture.h"
#include "common/CAoPomerKalendarS.h"

class VymenaKalendareTest : public TriPracovniciTest
{
protected:
    // Adam's record 18 with a shift calendar in his relation's month: a cycle of 7 days
    // (five of 480 minutes, a weekend of none) starting on the 4th, 480 minutes a day of
    // absence, 480 minutes each weekday of January 2010.
    QStringList vetaUvazku(bool vazanyNaDny)
    {
        CBoMzdyStroj& s = stroj();
        EXPECT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
        const quint16 cyklus[7] = {480, 480, 480, 480, 480, 0, 0};
        quint16 dny[31] = {};
        for (int den = 1; den <= 31; ++den)
            dny[den - 1] = COleDateTime(2010, 1, den, 0, 0, 0).GetDayOfWeek() % 7 <= 1 ? 0 : 480;
        CBoPomerMes* mesic = s.GetPracMes()->FindPomer(1);
        EXPECT_NE(mesic, nullptr);
        if (!mesic)
            return {};
        mesic->m_kalendare.clear();
        mesic->m_kalendare.emplace_back(vazanyNaDny, 7, cyklus, 480, 4, CAoObdobi(1, 2010), dny, 0,
                                        1);
        const QStringList uvazky = exportovaneVety(18);
        s.ClosePracovnik();
        EXPECT_EQ(uvazky.size(), 1);
        return uvazky.value(0).split(u'|');
    }
};

TEST_F(VymenaKalendareTest, AShiftCalendarBoundToTheWeekdaysIsWrittenAsNone)
{
    // Fields 12 and 13 the cycle's length and start, 14 to 41 its 28 days, 42 the minutes of a
    // day of absence, 43 to 73 the month's days (Friday 1 January 480, the weekend 0).
    const QStringList rota = vetaUvazku(false);
    ASSERT_GE(rota.size(), 80);
    EXPECT_EQ(rota.mid(12, 9),
              (QStringList{"7", "4", "480", "480", "480", "480", "480", "0", "0"}));
    EXPECT_EQ(rota.at(42), QStringLiteral("480"));
    EXPECT_EQ(rota.mid(43, 3), (QStringList{"480", "0", "0"}));

    const QStringList vazany = vetaUvazku(true);
    ASSERT_GE(vazany.size(), 80);
    EXPECT_EQ(vazany.mid(12, 62), QStringList(62, QStringLiteral("#")));
    // The rest of the record is the same.
    EXPECT_EQ(vazany.mid(0, 12), rota.mid(0, 12));
}
