/*
 * Checks that a relation's year row reaches PPOMER_DOV_ROK under the employee open in the payroll
 * engine, and that nothing is stored when that id is 0. The fixture opens firm 1 and employee 7,
 * and the tests commit before they count rows.
 */
#include "../PayrollTestSupport.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

class DovRokDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 7;
    }

    // The fixed key matches SetUp and m_pomer, so a row stored under another firm, employee or
    // relation counts as 0.
    int radky(const QString& podminka)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM PPOMER_DOV_ROK WHERE firma_id=1 AND "
                                    "pracovnik_id=7 AND cislo_pp=2 AND %1")
                         .arg(podminka))
            .toInt();
    }

    CAoPracPomerS m_pomer{2};
};

} // namespace

TEST_F(DovRokDbTest, TheRowIsInsertedUpdatedAndDeletedUnderTheOpenEmployee)
{
    CAoPomerDovRok r(2010);
    r.letuvaz = 40;
    r.l_lonsuznana = 6;
    r.DbInsert(*m_stav, m_pomer);
    commit();
    // jenodpr is not set above, so this also expects an untouched field to be stored as 0.
    EXPECT_EQ(radky(QStringLiteral("rok=2010 AND letuvaz=40 AND l_lonsuznana=6 AND jenodpr=0")), 1);

    r.letuvaz = 36;
    r.DbSave(*m_stav, m_pomer);
    commit();
    EXPECT_EQ(radky(QStringLiteral("rok=2010 AND letuvaz=36")), 1);

    r.DbDelete(*m_stav, m_pomer);
    commit();
    // The condition 1=1 leaves just the key, so a leftover row of another year would fail too.
    EXPECT_EQ(radky(QStringLiteral("1=1")), 0);
}

TEST_F(DovRokDbTest, NothingIsWrittenWithoutAnOpenEmployee)
{
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
    CAoPomerDovRok(2010).DbInsert(*m_stav, m_pomer);
    commit();
    // Counts the whole table, because radky() would miss a row written under employee 0.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PPOMER_DOV_ROK")).toInt(), 0);
}
