#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"

#include <QStringList>

namespace {

// A firm whose SVATEK rows hold three holidays of 2009 (Easter Monday marked as an ordinary
// holiday) and a day that is no statutory holiday, another firm's row beside them, and a log of
// every write to SVATEK.
class KonfigSvatkyDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2009-01-01', 0), "
            "(1, '2009-03-03', 0), (1, '2009-04-13', 0), (1, '2009-12-26', 0), "
            "(2, '2011-05-01', 0)");
        sql("CREATE TABLE svatky_log (operace TEXT)");
        for (const char* operace : {"INSERT", "UPDATE", "DELETE"}) {
            sql(QStringLiteral("CREATE TRIGGER log_svatek_%1 AFTER %1 ON SVATEK BEGIN INSERT INTO "
                               "svatky_log VALUES ('%1'); END")
                    .arg(QLatin1String(operace)));
        }
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    static CAoStavKonfig& konfig() { return CBoCasovyStav::ProgramovyStav()->GetKonfig(); }

    // The firm's rows of the year as "MM-DD:mark" in date order.
    QString tabulka(int rok, int firma = 1)
    {
        return value(QStringLiteral("SELECT group_concat(d, ',') FROM (SELECT substr(datum, 6, 5) "
                                    "|| ':' || velikonoce AS d FROM SVATEK WHERE firma_id=%1 AND "
                                    "substr(datum, 1, 4)='%2' ORDER BY datum)")
                         .arg(firma)
                         .arg(rok))
            .toString();
    }
    // The same of the list in memory.
    static QString pamet(int rok)
    {
        QStringList dny;
        for (const CAoSvatek& svatek : konfig().GetSvatky()) {
            if (svatek.datum.GetYear() == rok)
                dny << FormatDatumISO(svatek.datum).mid(5) + ':' +
                           QString::number(svatek.velikonoce);
        }
        return dny.join(',');
    }
    // The writes since the last call, counted by kind.
    QString zapisy()
    {
        const QString text =
            value("SELECT group_concat(operace || ' ' || pocet, ', ') FROM (SELECT operace, "
                  "COUNT(*) AS pocet FROM svatky_log GROUP BY operace ORDER BY operace)")
                .toString();
        sql("DELETE FROM svatky_log");
        return text;
    }
    void odmitat(const char* operace)
    {
        sql(QStringLiteral("CREATE TRIGGER odmitnout_svatek_%1 BEFORE %1 ON SVATEK BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(operace)));
    }
};

const QString kStatni2009 = QStringLiteral(
    "01-01:0,04-13:1,05-01:0,05-08:0,07-05:0,07-06:0,09-28:0,10-28:0,11-17:0,12-24:0,12-25:0,"
    "12-26:0");

} // namespace

TEST_F(KonfigSvatkyDbTest, GeneratingAYearWritesOnlyItsDifferences)
{
    // A year the list does not have is generated only when asked to always.
    EXPECT_FALSE(konfig().GenerujSvatkyRoku(2010, false));
    commit();
    EXPECT_EQ(zapisy(), "");
    EXPECT_EQ(pamet(2010), "");

    EXPECT_TRUE(konfig().GenerujSvatkyRoku(2009, false));
    commit();
    EXPECT_EQ(pamet(2009), kStatni2009);
    EXPECT_EQ(tabulka(2009), kStatni2009);
    // 3 March goes, Easter Monday gets its mark, the days held already are not rewritten.
    EXPECT_EQ(zapisy(), "DELETE 1, INSERT 9, UPDATE 1");
    EXPECT_EQ(tabulka(2011, 2), "05-01:0");

    // Before 2000 without 28 September and 17 November.
    EXPECT_TRUE(konfig().GenerujSvatkyRoku(1999, true));
    commit();
    EXPECT_EQ(tabulka(1999),
              "01-01:0,04-05:1,05-01:0,05-08:0,07-05:0,07-06:0,10-28:0,12-24:0,12-25:0,12-26:0");
    EXPECT_EQ(zapisy(), "INSERT 10");
}

TEST_F(KonfigSvatkyDbTest, TakingHolidaysOverCopiesTheLatestYearWithItsOwnEasterMonday)
{
    konfig().PrevezmiSvatkyRoku(2010);
    commit();
    // Every day of 2009 not marked as its Easter Monday (13 April is marked as an ordinary
    // holiday here), and Easter Monday of 2010.
    EXPECT_EQ(tabulka(2010), "01-01:0,03-03:0,04-05:1,04-13:0,12-26:0");
    EXPECT_EQ(pamet(2010), tabulka(2010));
    EXPECT_EQ(zapisy(), "INSERT 5");
    EXPECT_EQ(tabulka(2009), "01-01:0,03-03:0,04-13:0,12-26:0");

    // Taking the same year over again writes nothing.
    konfig().PrevezmiSvatkyRoku(2010);
    commit();
    EXPECT_EQ(zapisy(), "");
}

TEST_F(KonfigSvatkyDbTest, AFailingSaveLeavesTableAndListAsTheyWere)
{
    odmitat("INSERT");
    const CBoSez1<CAoSvatek> pred = konfig().GetSvatky();

    EXPECT_ANY_THROW(konfig().GenerujSvatkyRoku(2009, false));
    // The deletion and the update made before the refused insert are undone as well.
    EXPECT_EQ(tabulka(2009), "01-01:0,03-03:0,04-13:0,12-26:0");
    EXPECT_TRUE(konfig().GetSvatky() == pred);
    EXPECT_ANY_THROW(konfig().PrevezmiSvatkyRoku(2010));
    EXPECT_EQ(tabulka(2010), "");
    EXPECT_TRUE(konfig().GetSvatky() == pred);
    EXPECT_FALSE(m_handler.errors.isEmpty());
    m_handler.errors.clear();

    // The scopes are left clean: the next save goes through.
    sql("DROP TRIGGER odmitnout_svatek_INSERT");
    EXPECT_TRUE(konfig().GenerujSvatkyRoku(2009, false));
    commit();
    EXPECT_EQ(tabulka(2009), kStatni2009);
}

TEST_F(KonfigSvatkyDbTest, SaveModesLeaveOutDeletionsOrEverythingElse)
{
    CBoSez1<CAoSvatek> reference = konfig().GetSvatky();
    konfig().ClearSvatky();
    konfig().AddSvatek(InitDatum(2009, 1, 1), 2);
    konfig().AddSvatek(InitDatum(2009, 5, 1), 0);

    konfig().SaveSvatky(reference, CAoStavKonfig::kSvatkyJenMazani);
    commit();
    EXPECT_EQ(tabulka(2009), "01-01:0");
    EXPECT_EQ(zapisy(), "DELETE 3");

    reference = konfig().GetSvatky();
    konfig().AddSvatek(InitDatum(2009, 12, 24), 0);
    reference.Insert(reference.end(), CAoSvatek{InitDatum(2009, 12, 31), 0});
    konfig().SaveSvatky(reference, CAoStavKonfig::kSvatkyBezMazani);
    commit();
    EXPECT_EQ(zapisy(), "INSERT 1");
}

// The firm read again (after a job, an import) keeps its holidays in memory, so that the
// months computed afterwards still know them; before, the reading let them go.
TEST_F(KonfigSvatkyDbTest, TheFirmReadAgainKeepsItsHolidays)
{
    ASSERT_EQ(pamet(2009), QStringLiteral("01-01:0,03-03:0,04-13:0,12-26:0"));
    ASSERT_GE(m_stav->OpenFirmaZnovu(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    EXPECT_EQ(pamet(2009), QStringLiteral("01-01:0,03-03:0,04-13:0,12-26:0"));
    EXPECT_TRUE(konfig().IsSvatek(InitDatum(2009, 1, 1)));
}
