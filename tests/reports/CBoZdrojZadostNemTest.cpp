// The data of the claims for sickness-insurance benefits, made by the report source from the
// March 2010 the program computed and stored with a sickness (as the sickness lists' tests:
// from Monday 22 March 2010, the first part 22 to 31 March) and with a compensatory allowance
// in pregnancy and maternity.

#include "reports/CBoZdrojZadostNem.h"

#include "NemocnyFixture.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZadostNem.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstZadostNem = 83;

class CBoZdrojZadostNemTest : public NemocnyFixture
{
protected:
    void SetUp() override
    {
        NemocnyFixture::SetUp();
        definice(kLstZadostNem, CBoZdrojZadostNem::kKodData);
    }

    struct Klice
    {
        std::vector<qint32> pracovnici, pomery, cisla;
    };
    Klice klice()
    {
        Klice k;
        CDBSestavyZadostNem(m_sestavy).ListZadostNemKlice(k.pracovnici, k.pomery, k.cisla);
        return k;
    }
};

} // namespace

TEST_F(CBoZdrojZadostNemTest, TheSicknessOfTheMonthIsAClaimFromItsFirstDay)
{
    const qint32 id =
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    spustit({kLstZadostNem});
    const Klice k = klice();
    // One claim: the sickness part of March (its compensation of method 190 opens none).
    ASSERT_EQ(k.pracovnici.size(), 1u);
    EXPECT_EQ(k.pracovnici[0], id);
    EXPECT_EQ(k.pomery[0], 1);
    EXPECT_EQ(k.cisla[0], 1);
    CBoNemDavkyRozh z;
    CDBSestavyZadostNem(m_sestavy).ReadZadostNem(id, 1, 1, z);
    EXPECT_EQ(z.m_uplneJmeno, QStringLiteral("Nováková\nJan\n\n\n"));
    EXPECT_EQ(z.m_zacatekNeschopnosti, InitDatum(2010, 3, 22));
    EXPECT_EQ(z.m_kodNepritomnosti, kNemoc);
    EXPECT_EQ(z.m_zacatekZamestnani, InitDatum(2005, 1, 1));
    EXPECT_NE(z.m_konecZamestnani.GetStatus(), COleDateTime::valid);
}

TEST_F(CBoZdrojZadostNemTest, AnAllowanceItemIsAClaimFromTheMonthsFirstDay)
{
    const qint32 id = nemocny("Malá", {});
    spustit({kLstZadostNem});
    EXPECT_TRUE(klice().pracovnici.empty());
    // The month's allowance item as a wage item of the relation, computed and stored again.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(2800, 0, 100000));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstZadostNem});
    const Klice k = klice();
    ASSERT_EQ(k.pracovnici.size(), 1u);
    CBoNemDavkyRozh z;
    CDBSestavyZadostNem(m_sestavy).ReadZadostNem(id, 1, 1, z);
    EXPECT_EQ(z.m_kodNepritomnosti, 2800);
    EXPECT_EQ(z.m_zacatekNeschopnosti, InitDatum(2010, 3, 1));
    EXPECT_EQ(z.m_pracovniDny, 0);
    EXPECT_EQ(z.m_cisloRozhodnuti, QString());
}

// The database refuses Nováková's claim row: the refusal is shown, and Dvořáková's claim of the
// same run is still written (the run does not fail at the first refused row).
TEST_F(CBoZdrojZadostNemTest, ARefusedClaimIsShownAndTheOtherClaimsAreWritten)
{
    const qint32 prvni =
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    const qint32 druha =
        nemocny("Dvořáková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    sql(QStringLiteral("CREATE TRIGGER zadost_odmitnout BEFORE INSERT ON ZSEST_ZAD_NEM WHEN "
                       "NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(prvni));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustit({kLstZadostNem}));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    const Klice k = klice();
    EXPECT_EQ(k.pracovnici, (std::vector<qint32>{druha}));
    CBoNemDavkyRozh z;
    CDBSestavyZadostNem(m_sestavy).ReadZadostNem(druha, 1, 1, z);
    EXPECT_EQ(z.m_zacatekNeschopnosti, InitDatum(2010, 3, 22));
}

// A run over February and March with an allowance item in each: two claims of the relation,
// each read back with its own month, not the second as a copy of the first.
TEST_F(CBoZdrojZadostNemTest, TheClaimsOfTwoMonthsOfOneRunAreKeptApart)
{
    constexpr quint16 kLstCtvrtleti = 84;
    definuj(2800, 1, 0, CAoObdobi(2, 2010));
    CBoMzdyStroj& s = spocitej(2, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(2800, 0, 100000));
    });
    const qint32 id = s.GetPracovnikId();
    ASSERT_NO_FATAL_FAILURE(vyuctuj(s, 2, 2010));
    definuj(2800, 1, 0, CAoObdobi(3, 2010));
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(2800, 0, 100000));
    UlozitOtevritSpocitat(s);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    m_ids.insert(id);
    // From the quarter's start to the month in use: January (no month of his), February, March.
    definice(kLstCtvrtleti, CBoZdrojZadostNem::kKodData, QString(), 10);
    spustit({kLstCtvrtleti});
    const Klice k = klice();
    ASSERT_EQ(k.pracovnici.size(), 2u);
    EXPECT_EQ(k.pomery, (std::vector<qint32>{1, 1}));
    std::vector<qint32> cisla = k.cisla;
    std::sort(cisla.begin(), cisla.end());
    EXPECT_EQ(cisla, (std::vector<qint32>{1, 2}));
    CBoNemDavkyRozh unor;
    CDBSestavyZadostNem(m_sestavy).ReadZadostNem(id, 1, 1, unor);
    EXPECT_EQ(unor.m_zacatekNeschopnosti, InitDatum(2010, 2, 1));
    CBoNemDavkyRozh brezen;
    CDBSestavyZadostNem(m_sestavy).ReadZadostNem(id, 1, 2, brezen);
    EXPECT_EQ(brezen.m_zacatekNeschopnosti, InitDatum(2010, 3, 1));
}

// The claim names the insured person by the number the social-security page keeps for the month
// (a foreigner's number differs from his birth number); where none is kept, by the birth number.
TEST_F(CBoZdrojZadostNemTest, TheClaimCarriesTheInsuredPersonsNumberOfTheMonth)
{
    const qint32 id =
        nemocny("Novák", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    const struct
    {
        QString zadano, ocekavano;
    } pripady[] = {
        {QStringLiteral("1950123456"), QStringLiteral("1950123456")},
        {QString(), QStringLiteral("800101/1234")},
    };
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zadano.toStdString());
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        ASSERT_TRUE(s.SetZarazeniUcet(p.zadano, kNemDavOssz));
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        spustit({kLstZadostNem});
        ASSERT_EQ(klice().pracovnici.size(), 1u);
        CBoNemDavkyRozh z;
        CDBSestavyZadostNem(m_sestavy).ReadZadostNem(id, 1, 1, z);
        EXPECT_EQ(z.m_cisloSocPoj, p.ocekavano);
    }
}
