// The confirmation for the compensatory allowance in pregnancy and maternity: a report run over
// a firm whose March 2010 the program computed and stored, the allowance items of the month
// becoming the objects the printed form reads.

#include "reports/CBoZdrojPotVpTehMat.h"

#include "PotvrzeniFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotVpt.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstVpt = 101;

class CBoZdrojPotVpTehMatTest : public PotvrzeniFixture
{
protected:
    static CBoNeprS prispevek(quint16 cisloObj, quint8 odkud = 0)
    {
        CBoNeprS n;
        n.kod = CBoZdrojPotVpTehMat::kKodPrispevku;
        n.cislo_obj = cisloObj;
        n.odkud = odkud;
        n.zacatek = InitDatum(2010, 3, 1);
        n.konec = InitDatum(2010, 3, 31);
        return n;
    }

    struct Klice
    {
        std::vector<qint32> pracovnici, pomery, objekty;
    };
    Klice klice()
    {
        Klice k;
        CDBSestavyPotVpt(m_sestavy).ListPotVpt(k.pracovnici, k.pomery, k.objekty);
        return k;
    }
};

} // namespace

TEST_F(CBoZdrojPotVpTehMatTest, TheAllowanceMonthIsAnObjectWithItsIncomeAndItsDays)
{
    // A confirmation left by an earlier run goes with the user's rows.
    CAoPotVptZapis stary;
    stary.pracovnik = 999;
    stary.pomer = 1;
    stary.cisloObj = 1;
    stary.data.m_mesice[1002] = CAoRozhObdMes{100, 28, 0, 0, 0};
    CDBSestavyPotVpt(m_sestavy).InsertPotVpt(stary);
    ASSERT_EQ(klice().pracovnici.size(), 1u);

    const qint32 id = odchazejici(0, {prispevek(1)});
    definice(kLstVpt, CBoZdrojPotVpTehMat::kKodData);
    spustitPotvrzeni(kLstVpt, nullptr);

    const Klice k = klice();
    ASSERT_EQ(k.pracovnici.size(), 1u);
    EXPECT_EQ(k.pracovnici[0], id);
    EXPECT_EQ(k.pomery[0], 1);
    EXPECT_EQ(k.objekty[0], 1);
    CBoNemDavkyRozh d;
    CDBSestavyPotVpt(m_sestavy).ReadPotVpt(id, 1, 1, d);
    EXPECT_EQ(d.m_uplneJmeno, QStringLiteral("Dvořák\nPetr\n\n\n"));
    EXPECT_EQ(d.m_prijmeni, QStringLiteral("Dvořák"));
    EXPECT_EQ(d.m_jmeno, QStringLiteral("Petr"));
    // The birth number whole, as every certificate keeps it.
    EXPECT_EQ(d.m_cisloSocPoj, QStringLiteral("700101/1234"));
    EXPECT_EQ(d.m_zacatekZamestnani, InitDatum(2005, 1, 1));
    EXPECT_EQ(d.m_konecZamestnani, InitDatum(2010, 3, 31));
    EXPECT_EQ(d.m_kodNepritomnosti, 2800);
    // The start of incapacity is not part of this confirmation.
    EXPECT_NE(d.m_zacatekNeschopnosti.GetStatus(), COleDateTime::valid);
    // March 2010: the assessment base of sickness insurance is the wage, 20 000; 31 calendar
    // days, none of them excluded (no sickness, care or unpaid leave in March).
    ASSERT_EQ(d.m_mesice.size(), 1u);
    ASSERT_EQ(d.m_mesice.count(1003), 1u);
    EXPECT_EQ(d.m_mesice.at(1003), (CAoRozhObdMes{20000, 31, 0, 0, 0}));
}

TEST_F(CBoZdrojPotVpTehMatTest, EachAllowanceItemOfTheMonthsOwnIsAnObjectOfItsRelation)
{
    // Two allowance items of the month's own are objects 1 and 2; one carried from another
    // month (origin 1) stands behind them and is not looked at.
    const qint32 id = odchazejici(0, {prispevek(1), prispevek(2), prispevek(3, 1)});
    definice(kLstVpt, CBoZdrojPotVpTehMat::kKodData);
    spustitPotvrzeni(kLstVpt, nullptr);
    const Klice k = klice();
    EXPECT_EQ(k.pracovnici, (std::vector<qint32>{id, id}));
    EXPECT_EQ(k.pomery, (std::vector<qint32>{1, 1}));
    EXPECT_EQ(k.objekty, (std::vector<qint32>{1, 2}));
}

// The database refuses the month row of the first allowance item: the refusal is shown, the
// object itself and the second item's confirmation with its month are still written.
TEST_F(CBoZdrojPotVpTehMatTest, ARefusedRowIsShownAndTheOtherConfirmationsAreWritten)
{
    const qint32 id = odchazejici(0, {prispevek(1), prispevek(2)});
    definice(kLstVpt, CBoZdrojPotVpTehMat::kKodData);
    sql(QStringLiteral("CREATE TRIGGER vpt_odmitnout BEFORE INSERT ON ZSEST_POT_VPT_ROZHOBD WHEN "
                       "NEW.cislo_obj = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustitPotvrzeni(kLstVpt, nullptr));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    EXPECT_EQ(klice().objekty, (std::vector<qint32>{1, 2}));
    CBoNemDavkyRozh prvni;
    CDBSestavyPotVpt(m_sestavy).ReadPotVpt(id, 1, 1, prvni);
    EXPECT_TRUE(prvni.m_mesice.empty());
    // The second item's March as the first test's: 20 000 over 31 days.
    CBoNemDavkyRozh druhy;
    CDBSestavyPotVpt(m_sestavy).ReadPotVpt(id, 1, 2, druhy);
    ASSERT_EQ(druhy.m_mesice.count(1003), 1u);
    EXPECT_EQ(druhy.m_mesice.at(1003), (CAoRozhObdMes{20000, 31, 0, 0, 0}));
}

TEST_F(CBoZdrojPotVpTehMatTest, AMonthWithoutTheAllowanceGivesNoConfirmation)
{
    odchazejici();
    definice(kLstVpt, CBoZdrojPotVpTehMat::kKodData);
    spustitPotvrzeni(kLstVpt, nullptr);
    EXPECT_TRUE(klice().pracovnici.empty());
}
