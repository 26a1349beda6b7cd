// The engine's own preparation step over a real data set: an employee month of March 2009 with
// two relations, both with a wage, builds its social and health participation lists from the
// relation months' own decisions, in the relations' order.

#include "../PayrollTestSupport.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

CBoMzdaS rozhodnutiPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

class RozhodnutiPomeruTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    // An employee in the engine with a relation begun in 2008 and one begun in February 2009,
    // each with a wage in March 2009, and the employer's pension contribution item 3000.
    CBoMzdyStroj& pracovnik()
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        CAoPracPomerS prvni(1);
        prvni.praczac = InitDatum(2008, 1, 1);
        CAoPracPomerS druhy(2);
        druhy.praczac = InitDatum(2009, 2, 1);
        s.m_pomery = {prvni, druhy};
        s.CreatePomerMesice(s.m_mesic);
        s.m_mesic.FindPomer(1)->AddPolozka(rozhodnutiPolozka(1000, 1, 25000));
        s.m_mesic.FindPomer(2)->AddPolozka(rozhodnutiPolozka(1000, 1, 3000));
        s.m_mesic.InsertPolozka(rozhodnutiPolozka(3000, 1, 0, 500));
        return s;
    }
};

std::vector<quint16> rozhodnutiCisla(const CBoPracMes::Ucasti& seznam)
{
    std::vector<quint16> cisla;
    for (const CBoUcastPomeru& u : seznam) {
        EXPECT_NE(u.pomerMes, nullptr);
        cisla.push_back(u.info.cisloPp);
    }
    return cisla;
}

TEST_F(RozhodnutiPomeruTest, PreparationBuildsBothListsInRelationOrder)
{
    CBoMzdyStroj& s = pracovnik();
    CBoPracMes& mesic = s.m_mesic;
    ASSERT_EQ(mesic.GetObdobi(), CAoObdobi(3, 2009));
    CBoMzdyStrojKroky kroky(s);
    kroky.PrepareMesic(mesic, 0);

    // Both relations take part in social and health insurance, listed in the relations' order;
    // the first one takes over the month's contribution 3000 in the second pass.
    EXPECT_EQ(rozhodnutiCisla(mesic.m_ucastSoc), (std::vector<quint16>{1, 2}));
    EXPECT_EQ(rozhodnutiCisla(mesic.m_ucastZdr), (std::vector<quint16>{1, 2}));
    for (const CBoPracMes::Ucasti* seznam : {&mesic.m_ucastSoc, &mesic.m_ucastZdr}) {
        for (const CBoUcastPomeru& u : *seznam) {
            SCOPED_TRACE(u.info.cisloPp);
            EXPECT_EQ(u.pomerMes->GetPomer()->cislo_pp, u.info.cisloPp);
            EXPECT_EQ(u.info.kod3, 1);
        }
    }
    ASSERT_EQ(mesic.m_ucastSoc.size(), 2u);
    EXPECT_EQ(mesic.m_ucastSoc[0].info.kod1, 1);
    EXPECT_EQ(mesic.m_ucastSoc[0].info.podil3000, 500);
    EXPECT_EQ(mesic.m_ucastSoc[1].info.podil3000, 0);
    EXPECT_EQ(mesic.m_ucastSoc[0].info.poloha, 0); // the whole month
    EXPECT_EQ(mesic.m_ucastSoc[1].info.poloha, 0);

    // The decisions went into the relations' insurance dates. Without a kind code neither is an
    // employment relation, so each starts sickness insurance on the first working day of its
    // start's month (1 February 2009 was a Sunday); the one begun in February starts health
    // insurance with the month. Neither takes part in pension insurance alone, so neither keeps
    // a pension date.
    const CAoPracPomerS* druhy = mesic.FindPomer(2)->GetPomer();
    EXPECT_EQ(druhy->nempzac, InitDatum(2009, 2, 2));
    EXPECT_EQ(druhy->zdrpzac, InitDatum(2009, 3, 1));
    EXPECT_EQ(druhy->duchzac.GetStatus(), COleDateTime::null);
    const CAoPracPomerS* prvni = mesic.FindPomer(1)->GetPomer();
    EXPECT_EQ(prvni->nempzac, InitDatum(2008, 1, 1));
    EXPECT_EQ(prvni->duchzac.GetStatus(), COleDateTime::null);
}

// The contribution step reads the period state's catalogue and the relation months' bases: the
// social base and, from 2009, the pension base of each relation, without a relation that its
// flag 0x0080 excludes from pension contributions.
TEST_F(RozhodnutiPomeruTest, PensionContributionFromTheRelationsBases)
{
    constexpr quint16 kPenzijni = 4010;
    CAoPopisSlozka popis;
    popis.vypocet = Vypocet::POHLED_PENZZAMT;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kPenzijni, popis);

    for (const auto& [vylouceny, ocekavano] : {std::pair{true, 100000}, {false, 125000}}) {
        SCOPED_TRACE(vylouceny);
        CBoMzdyStroj& s = pracovnik();
        CBoPracMes& mesic = s.m_mesic;
        mesic.AddMzdaPomer(1, rozhodnutiPolozka(3015, 0, 15000));
        mesic.AddMzdaPomer(1, rozhodnutiPolozka(3018, 0, 5000));
        mesic.AddMzdaPomer(2, rozhodnutiPolozka(3015, 0, 5000));
        if (vylouceny)
            mesic.FindPomer(2)->GetPomer()->zapoc_trvale |= 0x0080;
        // 5 % of the base.
        CBoSrazkaS* prispevek = mesic.AddSrazka(
            CBoSrazkaS(CBoMzdaS(0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kPenzijni, 0)));
        ASSERT_NE(prispevek, nullptr);

        CBoMzdyStrojKroky kroky(s);
        kroky.ComputePolozka3000(mesic);
        EXPECT_EQ(prispevek->pocjed, ocekavano);
    }
}

} // namespace
