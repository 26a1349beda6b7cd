// The employee month computed through the engine's own steps over a data set: each relation
// month records the insurance bases it accounted.

#include "../PayrollTestSupport.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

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
        CBoSlozkyStav& katalog = CBoCasovyStav::GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(1000, popis);
        popis.danzapocet |= 0x18;
        katalog.SetPopis(1000, popis);
    }
    void TearDown() override
    {
        if (CBoCasovyStav::GetCasovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }
    static CBoMzdyStroj& stroj() { return CBoCasovyStav::GetMzdyStroj(); }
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
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
    s.m_pracovnik.nema_rodcis = 1;
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2005, 1, 1);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    s.m_mesic.FindPomer(1)->AddPolozka(zuctKrokyPolozka(1000, 1, 20000));
    // Item 6000: 8 hours a day, the month pays social (0x0200) and health (0x0400) insurance.
    CBoMzdaS uvazek = zuctKrokyPolozka(6000, 1, 480);
    uvazek.sazba = 480;
    uvazek.informace = 0x0600;
    s.m_mesic.FindPomer(1)->AddPolozka(uvazek);
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    // The engine computes the whole month; its tax does not enter the insurance looked at.
    ASSERT_EQ(s.PrepocitatMesic(s.m_mesic), 0);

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
