// The absence days of a month (record 60) in an exchange file: the import hands them to the
// absence form of the record's component, which stores the intervals the days make and logs
// them; a record whose relation the employee has not got is refused with its line.

#include "TriPracovniciFixture.h"
#include "common/CBoNeprS.h"
#include "forms/CAoImportLog.h"

class VymenaNepritomnostiTest : public TriPracovniciTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // A day record of Adam's relation `klic` for the holiday (2006) with the days' minutes.
    static QString dny(const QString& klic, const std::map<int, int>& minuty)
    {
        QStringList pole{QStringLiteral("@60"),  QString(), QStringLiteral("101"), klic,
                         QStringLiteral("2006"), QString()};
        for (int den = 1; den <= 31; ++den)
            pole.append(minuty.contains(den) ? QString::number(minuty.at(den)) : QString());
        return pole.join(u'|') + u'|';
    }

    // Adam's entered holidays in his first relation, read after opening him afresh.
    QStringList dovolene()
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        QStringList intervaly;
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
            if (n.odkud == 0 && n.kod == 2006)
                intervaly << n.zacatek.Format(QStringLiteral("%d.%m.")) + u'-' +
                                 n.konec.Format(QStringLiteral("%d.%m."));
        stroj().ClosePracovnik();
        return intervaly;
    }
};

// Monday 4 and Tuesday 5 January 2010 whole (480 minutes), Friday 8 half a day: two holidays,
// the 4th to the 5th and the 8th, each logged as entered.
TEST_F(VymenaNepritomnostiTest, TheDaysOfTheMonthBecomeTheRelationsAbsences)
{
    const QString radek = dny(QStringLiteral(":1"), {{4, 480}, {5, 480}, {8, 240}});
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("dny.txt"), {radek}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("dny.txt"), false));
    const QString ok = QStringLiteral(">>>OK:      \t");
    EXPECT_EQ(importLog("dny.log"),
              (QStringList{ok + QStringLiteral("Interval  4. 1.2010 -  5. 1.2010 byl vložen "
                                               "pracovníkovi Adam Absolon."),
                           ok + radek,
                           ok + QStringLiteral("Interval  8. 1.2010 -  8. 1.2010 byl vložen "
                                               "pracovníkovi Adam Absolon."),
                           ok + radek}));
    EXPECT_EQ(dovolene(),
              (QStringList{QStringLiteral("04.01.-05.01."), QStringLiteral("08.01.-08.01.")}));
}

TEST_F(VymenaNepritomnostiTest, ADayRecordOfARelationTheEmployeeHasNotGotIsRefused)
{
    const QString radek = dny(QStringLiteral(":3"), {{4, 480}});
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("dny.txt"), {radek}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("dny.txt"), false));
    EXPECT_EQ(importLog("dny.log"),
              (QStringList{QStringLiteral(">>>Error:   \tNejednoznačné označení pracovního poměru "
                                          "nebo poměr nenalezen!"),
                           QStringLiteral(">>>Error:   \t") + radek}));
    EXPECT_TRUE(dovolene().isEmpty());
}

// An interval record (20) of sickness is checked as the sickness form checks a typed one: the
// 11th to the 15th without the certificate's number (field 13 empty) is stored with the form's
// warning, logged before its line (the check's count of the engine's questions: then the line
// as accepted).
TEST_F(VymenaNepritomnostiTest, ASicknessIntervalIsCheckedAsTheFormChecksIt)
{
    const QString dovolena =
        QStringLiteral("@20||101|:1|2006||4. 1.2010|8. 1.2010|#|#|0|0|0|0|0||||0|");
    const QString nemoc =
        QStringLiteral("@20||101|:1|2300||11. 1.2010|15. 1.2010|#|#|0|0|#||0||||0|");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("nemoc.txt"), {dovolena, nemoc}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("nemoc.txt"), false));
    const QString varovani = QStringLiteral(">>>Warning: \t");
    EXPECT_EQ(importLog("nemoc.log"), (QStringList{QStringLiteral(">>>OK:      \t") + dovolena,
                                                   varovani + platform::tr(10119), varovani + nemoc,
                                                   QStringLiteral(">>>OK:      \t") + nemoc}));
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
    QStringList nemoci;
    for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
        if (n.odkud == 0 && n.kod == 2300)
            nemoci << n.zacatek.Format(QStringLiteral("%d.%m.")) + u'-' +
                          n.konec.Format(QStringLiteral("%d.%m."));
    stroj().ClosePracovnik();
    EXPECT_EQ(nemoci, QStringList{QStringLiteral("11.01.-15.01.")});
}
