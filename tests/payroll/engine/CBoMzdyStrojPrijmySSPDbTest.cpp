// The state-social-support income rows of the open employee saved by difference into a real
// data set: the derived year and quarter, a change of one amount as an update, and a quarter
// removed row by row.

#include "../PayrollTestSupport.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

// Logs every row change on PRIJMY_SSP through triggers, so the test can tell which kind of
// statement a save issued for which month, and not just what the table holds afterwards.
class SeznamyPrijmySSPDb : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2010, 0, 0, 0, 0, 0, 0);
        sql("CREATE TABLE SEZNAMY_STOPA (radek TEXT)");
        for (const char* akce : {"INSERT", "UPDATE", "DELETE"}) {
            // A DELETE trigger has no NEW row in SQLite, so the month of a removed row has to come
            // from OLD.
            const QString zaznam = QString::fromLatin1(akce) == QStringLiteral("DELETE")
                                       ? QStringLiteral("OLD")
                                       : QStringLiteral("NEW");
            sql(QStringLiteral(
                    "CREATE TRIGGER seznamy_ssp_%1 AFTER %1 ON PRIJMY_SSP BEGIN INSERT INTO "
                    "SEZNAMY_STOPA VALUES ('%1 ' || %2.mesic); END")
                    .arg(QString::fromLatin1(akce), zaznam));
        }
    }

    void TearDown() override
    {
        // The employee is reset while the program state still exists, thus before the base
        // teardown; stroj() dereferences that state, hence the check.
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    QStringList stopa()
    {
        QStringList radky;
        // The log is read over a connection of its own, which is why the test commits after each
        // save before it calls this.
        SideConnection spojeni(m_path);
        const QString seznam =
            spojeni.value(QStringLiteral("SELECT group_concat(radek, ';') FROM SEZNAMY_STOPA"))
                .toString();
        // With no logged rows group_concat yields NULL, which becomes an empty string; splitting
        // that would give a list of one empty entry instead of an empty list.
        if (!seznam.isEmpty())
            radky = seznam.split(u';');
        // Emptying the log makes the next call return only what was changed since this one.
        sql("DELETE FROM SEZNAMY_STOPA");
        return radky;
    }
};

} // namespace

TEST_F(SeznamyPrijmySSPDb, RowsAreWrittenByDifference)
{
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
    s.m_pracovnik.jmeno = QStringLiteral("Jana");
    s.m_pracovnik.nema_rodcis = 1;
    for (int mesic : {1, 3, 4})
        s.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(mesic, 2010), 2000000, 1800000, 30, 0));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    commit();
    EXPECT_EQ(stopa(), (QStringList{"INSERT 1001", "INSERT 1003", "INSERT 1004"}));
    // Only the period is given to the constructor; year and quarter follow from it, so April 2010
    // (1004) has to give 2010/2.
    EXPECT_EQ(value("SELECT rok || '/' || ctvrtleti FROM PRIJMY_SSP WHERE mesic = 1004"),
              QStringLiteral("2010/2"));

    // A row that differs only in its days is the same row: updated, not replaced.
    s.FindPrijmySSP(1004)->dnp = 21;
    ASSERT_TRUE(s.SavePracovnik());
    commit();
    // The unchanged rows 1001 and 1003 must leave no entry.
    EXPECT_EQ(stopa(), QStringList{"UPDATE 1004"});
    EXPECT_EQ(value("SELECT dnp FROM PRIJMY_SSP WHERE mesic = 1004").toInt(), 21);

    // The first quarter removed row by row.
    for (auto pos = s.FindPrijmySSPCtvrtleti(2010, 1); pos != s.m_prijmySSP.end();
         pos = s.FindPrijmySSPCtvrtleti(2010, 1))
        CBoMzdyStroj::OdeberNaPozici(s.m_prijmySSP, pos);
    ASSERT_TRUE(s.SavePracovnik());
    commit();
    EXPECT_EQ(stopa(), (QStringList{"DELETE 1001", "DELETE 1003"}));
    EXPECT_EQ(value("SELECT count(*) FROM PRIJMY_SSP").toInt(), 1);
}
