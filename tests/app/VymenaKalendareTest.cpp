// The shift rota of an employment relation in the exchange export's record 18: a relation
// month's shift calendar goes out with its cycle and days, a calendar bound to the weekdays
// goes out as no calendar.

#include "TriPracovniciFixture.h"
#include "common/CAoPomerKalendarS.h"
#include "platform/COleDateTimeInline.h"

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

// Record 18 of a relation without any working time: kinds 0 and 0, 480 minutes a day, no cost
// objects and "#" for the whole rota. A relation on the regular eight-hour week whose calendar
// is bound to the weekdays writes the same record, so the record cannot say that the first
// had no item 6000: the import gives such a relation the regular week. Adam's record read
// back as Bedřich's stores for his relation an item 6000 of 480 minutes a day, kinds 0, whose
// month makes its calendar from the daily load: exported again it carries a rota of 7 days
// from Friday 1 January 2010 (Friday 480, the weekend 0, Monday to Thursday 480).
TEST_F(VymenaKalendareTest, ARelationWithoutWorkingTimeComesBackWithTheRegularWeek)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
    ASSERT_NE(s.GetPracMes()->FindPomer(1), nullptr);
    ASSERT_EQ(s.GetPracMes()->FindPomer(1)->FindPolozka6000(), nullptr);
    const QStringList bez = exportovaneVety(18);
    s.ClosePracovnik();
    ASSERT_EQ(bez.size(), 1);
    const QStringList pole = bez.front().split(u'|');
    ASSERT_GE(pole.size(), 80);
    EXPECT_EQ(pole.mid(4, 4), (QStringList{"0", "0", "480", "480"}));
    EXPECT_EQ(pole.mid(9, 3), QStringList(3, QString()));
    EXPECT_EQ(pole.mid(12, 68), QStringList(68, QStringLiteral("#")));

    // Cyril on the full week of 40 hours, his month's calendar bound to the weekdays.
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[2]), 0);
    ASSERT_NO_FATAL_FAILURE(tydenCtyricetHodin(s, 1, 0));
    CBoPomerMes* cyril = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(cyril, nullptr);
    ASSERT_NE(cyril->FindPolozka6000(), nullptr);
    ASSERT_FALSE(cyril->m_kalendare.empty());
    for (auto& kalendar : cyril->m_kalendare)
        kalendar.vazanyNaDny = true;
    const QStringList tyden = exportovaneVety(18);
    s.GetVarovani().clear();
    s.ClosePracovnik();
    ASSERT_EQ(tyden.size(), 1);
    EXPECT_EQ(tyden.front().split(u'|').mid(4), pole.mid(4));

    QString veta = bez.front();
    veta.replace(QStringLiteral("@18||101|"), QStringLiteral("@18||102|"));
    const QString cesta = m_folder.file("uvazek.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, {veta}));
    ASSERT_TRUE(importovatBezPrepoctu(cesta));
    const QStringList log = importLog("uvazek.log");
    EXPECT_TRUE(log.filter(QStringLiteral("Error")).isEmpty()) << log.join(u'\n').toStdString();

    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[1], true), 0);
    const CBoPomerMes* pomer = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(pomer, nullptr);
    ASSERT_NE(pomer->FindPolozka6000(), nullptr);
    quint8 rozvrh = 0xFF;
    quint8 odmenovani = 0xFF;
    pomer->GetUvazek(&rozvrh, nullptr, nullptr, &odmenovani);
    EXPECT_EQ(rozvrh, 0);
    EXPECT_EQ(odmenovani, 0);
    EXPECT_EQ(pomer->GetUvazekDenne(), 480);
    const QStringList zpet = exportovaneVety(18).value(0).split(u'|');
    s.ClosePracovnik();
    ASSERT_GE(zpet.size(), 80);
    EXPECT_EQ(zpet.mid(4, 8), pole.mid(4, 8));
    EXPECT_EQ(zpet.mid(12, 9),
              (QStringList{"7", "1", "480", "0", "0", "480", "480", "480", "480"}));
}
