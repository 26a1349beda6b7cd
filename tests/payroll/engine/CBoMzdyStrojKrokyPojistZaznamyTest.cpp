// The employee month computed through the engine's own steps over a data set: each relation
// month records the insurance bases it accounted.

#include "../PayrollTestSupport.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>
#include <utility>

namespace {

CBoMzdaS zuctKrokyPolozka(quint16 kod, quint8 cislo, qint32 hodnota)
{
    return CBoMzdaS(hodnota, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

const char* const kZuctKrokyFixture[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2008, 1, 2008, 3, 2009, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
    "INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
    "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, NULL, NULL, 0, 0, 0, 0)",
};

class PojistZaznamyKrokyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kZuctKrokyFixture)
            sql(QString::fromUtf8(statement));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // The wage counts into the social and the health base.
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(1000, popis);
        popis.danzapocet |= 0x18;
        katalog.SetPopis(1000, popis);
    }
    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }
    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }
    // A new employee whose relations (number, wage 1000) work 8 hours a day in a month that
    // pays social (0x0200) and health (0x0400) insurance; the engine computes the whole month
    // (its tax does not enter the insurance looked at).
    static CBoMzdyStroj& spocitej(const QString& prijmeni,
                                  std::initializer_list<std::pair<quint16, qint32>> mzdy)
    {
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = prijmeni;
        s.m_pracovnik.nema_rodcis = 1;
        s.m_pomery.clear();
        for (const auto& [cislo, mzda] : mzdy) {
            CAoPracPomerS pomer(cislo);
            pomer.praczac = InitDatum(2005, 1, 1);
            s.m_pomery.push_back(pomer);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (const auto& [cislo, mzda] : mzdy) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(zuctKrokyPolozka(1000, 1, mzda));
            CBoMzdaS uvazek = zuctKrokyPolozka(6000, 1, 480);
            uvazek.sazba = 480;
            uvazek.informace = 0x0600;
            mes.AddPolozka(uvazek);
        }
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_EQ(s.PrepocitatMesic(s.m_mesic), 0);
        return s;
    }
    static const CBoMzdaS* najdi(const std::list<CBoMzdaS>& seznam, quint16 kod)
    {
        for (const CBoMzdaS& p : seznam) {
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PojistZaznamyKrokyTest, ComputedMonthRecordsTheAccountedBases)
{
    CBoMzdyStroj& s = spocitej(QStringLiteral("Nováková"), {{1, 20000}});

    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    // March 2009, a wage of 20 000: employer's social base 20 000 (25 % = 5 000), employee
    // 6.5 % = 1 300; health base 20 000, 13.5 % = 2 700 of which the employee pays 900.
    const CBoMzdaS* soc = najdi(mes.m_vysledky, 3016);
    ASSERT_NE(soc, nullptr);
    EXPECT_EQ(soc->hodnota, 1300);
    const CBoMzdaS* zdr = najdi(mes.m_vysledky, 3025);
    ASSERT_NE(zdr, nullptr);
    EXPECT_EQ(zdr->hodnota, 900);

    const CBoMzdaS* z6015 = najdi(mes.m_polozky, 6015);
    ASSERT_NE(z6015, nullptr);
    EXPECT_EQ(z6015->pocjed, 20000);
    EXPECT_EQ(z6015->pocdal, 20000);
    EXPECT_EQ(qint32(z6015->cislo_zdroj), 20000);
    EXPECT_EQ(z6015->sazba, 0);
    const CBoMzdaS* z6017 = najdi(mes.m_polozky, 6017);
    ASSERT_NE(z6017, nullptr);
    EXPECT_EQ(z6017->pocjed, 20000);
    EXPECT_EQ(z6017->pocdal, 20000);
    EXPECT_EQ(qint32(z6017->cislo_zdroj), 20000);
    // No part paid by one side alone: 6018 and 6019 carry only the wages in the base.
    const CBoMzdaS* z6018 = najdi(mes.m_polozky, 6018);
    ASSERT_NE(z6018, nullptr);
    EXPECT_EQ(z6018->pocjed, 0);
    EXPECT_EQ(z6018->pocdal, 20000);

    // Computing the month again as the current month stores the same first values.
    ASSERT_EQ(s.PrepocitatMesic(s.m_mesic), 0);
    z6015 = najdi(mes.m_polozky, 6015);
    ASSERT_NE(z6015, nullptr);
    EXPECT_EQ(z6015->pocjed, 20000);
    EXPECT_EQ(z6015->sazba, 0);
}

// Two relations: each relation month records its own bases, and the employee's own items
// record the month's totals over both.
TEST_F(PojistZaznamyKrokyTest, EmployeeRecordsTheTotalsOfItsRelations)
{
    CBoMzdyStroj& s = spocitej(QStringLiteral("Dvořáková"), {{1, 20000}, {2, 12000}});

    // Relation 1: 20 000 in every base; relation 2: 12 000.
    const std::pair<quint16, qint32> pomery[] = {{1, 20000}, {2, 12000}};
    for (const auto& [cislo, zaklad] : pomery) {
        const CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
        for (quint16 kod : {6015, 6016, 6017}) {
            const CBoMzdaS* z = najdi(mes.m_polozky, kod);
            ASSERT_NE(z, nullptr) << cislo << " " << kod;
            EXPECT_EQ(z->pocjed, kod == 6016 ? 0 : zaklad) << cislo << " " << kod;
            EXPECT_EQ(z->pocdal, zaklad) << cislo << " " << kod;
            EXPECT_EQ(qint32(z->cislo_zdroj), kod == 6016 ? 0 : zaklad) << cislo << " " << kod;
        }
    }
    // The employee: 20 000 + 12 000 = 32 000. Both relations pay sickness insurance, so no
    // pension-only base (6016 keeps only the wages); no part of the health base is paid by
    // one side alone (6018 and 6019 the same).
    for (quint16 kod : {6015, 6016, 6017, 6018, 6019}) {
        const bool uplny = kod == 6015 || kod == 6017;
        const CBoMzdaS* z = najdi(s.m_mesic.m_zarazeni, kod);
        ASSERT_NE(z, nullptr) << kod;
        EXPECT_EQ(z->pocjed, uplny ? 32000 : 0) << kod;
        EXPECT_EQ(z->pocdal, 32000) << kod;
        EXPECT_EQ(qint32(z->cislo_zdroj), uplny ? 32000 : 0) << kod;
        EXPECT_EQ(z->sazba, 0) << kod;
        EXPECT_EQ(z->hodnota, 0) << kod;
        EXPECT_EQ(z->cislo_stred, 0) << kod;
    }
}
