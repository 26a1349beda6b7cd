/*
 * Tests that a claim written for the employee open in the payroll engine comes back from the
 * database with its earlier periods and its months. The fixture begins the store in SetUp and
 * closes it in TearDown; in between a test inserts a claim, then reads it through the store or
 * counts table rows with plain SQL. A claim is found again by employee, by the two numbers given
 * to the insert and by the report user, whose rows the next begin removes.
 */
#include "reports/stores/CDBSestavyZadostNem.h"

#include "SestavyFirmyFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTimeInline.h"
#include "reports/stores/CDBSestavy.h"

namespace {

// Firm 1, report user 7, employee 12 open in the engine, the claim store begun.
class ZadostNemTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        // InsertZadostNem is handed the engine, not an employee id, so the key 12 read back in the
        // tests comes from this line.
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 12;
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_zadosti.BeginZadostNem();
    }

    void TearDown() override
    {
        // A test may have closed the store already, so a second close has to be accepted here.
        m_zadosti.CloseZadostNem();
        // Employee 12 exists only in the claim rows: the engine has nothing of it to store.
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
        SestavyFirmyTest::TearDown();
    }

    // The last day counts, so nesch(20, 10, 3) runs from 10 to 12 January. The sum den + dny - 1
    // must stay within 31, as nothing carries into February.
    static CAoPredchNesch nesch(qint16 kod, int den, qint32 dny)
    {
        CAoPredchNesch n;
        n.kod = kod;
        n.nazev = QStringLiteral("Nemoc %1").arg(kod);
        n.od = COleDateTime(2009, 1, den, 0, 0, 0);
        n.doDne = COleDateTime(2009, 1, den + dny - 1, 0, 0, 0);
        n.dny = dny;
        return n;
    }

    // fromWhere begins with FROM; without a WHERE of its own it counts the rows of the whole
    // table.
    qint32 count(const char* fromWhere)
    {
        return m_sestavy.QueryCount(
            CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet ") + fromWhere));
    }

    CDBSestavy m_sestavy;
    // Built from m_sestavy, so it has to be declared after it.
    CDBSestavyZadostNem m_zadosti{m_sestavy};
};

} // namespace

TEST_F(ZadostNemTest, AClaimRoundTripsWithItsPeriodsAndMonths)
{
    CBoNemDavkyRozh zadost;
    zadost.m_uplneJmeno = QStringLiteral("Nováková\nJana");
    zadost.m_cisloSocPoj = QStringLiteral("8001011234");
    zadost.m_kodNepritomnosti = 31;
    zadost.m_zacatekNeschopnosti = COleDateTime(2009, 4, 6, 0, 0, 0);
    // Periods in list order 20, 10, 30 (not by code or date).
    zadost.m_predchozi = {nesch(20, 10, 3), nesch(10, 2, 2), nesch(30, 20, 5)};
    zadost.m_mesice[MakeObdobiKod(3, 2009)] = CAoRozhObdMes{21000, 31, 1, 0, 2};
    zadost.m_mesice[MakeObdobiKod(2, 2009)] = CAoRozhObdMes{18000, 28, 0, 0, 0};
    m_zadosti.InsertZadostNem(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), 2, 1, zadost,
                              QStringLiteral("N"));
    m_zadosti.CloseZadostNem();

    // March 2009 is stored as 9 x 100 + 3 = 903.
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM_ROZHOBD WHERE uzivatel_id=7 AND pracovnik_id=12 AND "
                    "mes_ulozeni=903 AND zap_prijem=21000"),
              1);
    // poradi counts from 1 in list order, so the third period, code 30, has 3.
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM_NESCH WHERE poradi=3 AND nesch_kod=30"), 1);

    std::vector<qint32> prac;
    std::vector<qint32> pomery;
    std::vector<qint32> cisla;
    // The three lists run in parallel: the same index in each describes one claim.
    m_zadosti.ListZadostNemKlice(prac, pomery, cisla);
    EXPECT_EQ(prac, (std::vector<qint32>{12}));
    EXPECT_EQ(pomery, (std::vector<qint32>{2}));
    EXPECT_EQ(cisla, (std::vector<qint32>{1}));

    CBoNemDavkyRozh precteno;
    m_zadosti.ReadZadostNem(12, 2, 1, precteno);
    // The full name is split at its line break, surname first.
    EXPECT_EQ(precteno.m_prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(precteno.m_jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(precteno.m_kodNepritomnosti, 31);
    EXPECT_EQ(precteno.m_zacatekNeschopnosti.GetDay(), 6);
    // Comparing the whole list proves the order: sorted by code, 30 would be third as well, but 20
    // would no longer precede 10.
    EXPECT_EQ(precteno.m_predchozi, zadost.m_predchozi);
    ASSERT_EQ(precteno.m_mesice.size(), 2u);
    // The map is ordered by period code, so March is last although it was inserted first.
    EXPECT_EQ(ObdobiFromKod(precteno.m_mesice.rbegin()->first).mesic, 3);
    EXPECT_EQ(ObdobiFromKod(precteno.m_mesice.rbegin()->first).rok, 2009);
    EXPECT_EQ(precteno.m_mesice.rbegin()->second, (CAoRozhObdMes{21000, 31, 1, 0, 2}));
}

TEST_F(ZadostNemTest, AnEmptyClaimAndAMissingKeyAndANewRun)
{
    CBoNemDavkyRozh zadost;
    zadost.m_uplneJmeno = QStringLiteral("Novák Petr");
    m_zadosti.InsertZadostNem(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), 1, 1, zadost,
                              QString());
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM"), 1);
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM_NESCH"), 0);
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM_ROZHOBD"), 0);

    // A name without a line break is the first line whole.
    CBoNemDavkyRozh precteno;
    m_zadosti.ReadZadostNem(12, 1, 1, precteno);
    EXPECT_EQ(precteno.m_prijmeni, QStringLiteral("Novák Petr"));
    EXPECT_EQ(precteno.m_jmeno, QString());

    // A key without a claim: the values stay, the periods and months are emptied.
    CBoNemDavkyRozh jiny;
    jiny.m_cisloSocPoj = QStringLiteral("x");
    jiny.m_predchozi = {nesch(10, 1, 1)};
    jiny.m_mesice[903] = CAoRozhObdMes{1, 1, 0, 0, 0};
    // Claim number 9 was never inserted; the three fields filled above show what such a read
    // touches.
    m_zadosti.ReadZadostNem(12, 1, 9, jiny);
    EXPECT_EQ(jiny.m_cisloSocPoj, QStringLiteral("x"));
    EXPECT_TRUE(jiny.m_predchozi.empty());
    EXPECT_TRUE(jiny.m_mesice.empty());

    // The next run removes every claim of the report user.
    m_zadosti.CloseZadostNem();
    m_zadosti.BeginZadostNem();
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM"), 0);
}
