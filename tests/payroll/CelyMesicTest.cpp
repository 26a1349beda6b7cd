// A whole employee month computed from its entry point through the payroll engine's own
// steps, on a data set made by the program: one relation with a monthly wage, checked
// against values worked out by hand from the statutory rules of the month's year.

#include "PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/CAoPopisSlozka.h"
#include "payroll/CBoMzdyStroj.h"
#include "payroll/CBoSlozkyStav.h"

namespace {

class CelyMesicTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::GetCasovyStav())
            CBoCasovyStav::GetMzdyStroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdaS celyPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0,
                                quint16 informace = 0)
    {
        CBoMzdaS p;
        p.kod = kod;
        p.cislo = 1;
        p.hodnota = hodnota;
        p.sazba = sazba;
        p.informace = informace;
        return p;
    }

    // An employee of the month with a monthly wage of `mzda` crowns, full time (480 minutes a
    // day), a taxpayer; computed and left open.
    CBoMzdyStroj& spocitej(quint8 mesic, quint16 rok, qint32 mzda)
    {
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, mesic, rok, 0, 0, 0, 0, 0, 0);
        CAoPopisSlozka plat;
        plat.vypocet = 1; // a monthly tariff
        plat.danzapocet = 0x01 | 0x08 | 0x10;
        CBoCasovyStav::GetSlozkyStav().SetPopis(1000, plat);
        CBoMzdyStroj& s = CBoCasovyStav::GetMzdyStroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(1000, 0, mzda * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        s.m_mesic.InsertPolozka(celyPolozka(5099, 0));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        EXPECT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        return s;
    }

    static qint32 hodnota(const CBoPracMes& mesic, quint16 kod)
    {
        for (const CBoMzdaS& p : mesic.m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        for (const CBoSrazkaS& p : mesic.m_srazky)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        return -1;
    }
};

} // namespace

// 20 000 Kč in March 2009: social 6.5 % = 1 300 and employer 25 % = 5 000; health 13.5 % =
// 2 700, of which the employee 900 and the employer 1 800; super-gross 20 000 + 5 000 + 1 800
// = 26 800 (a multiple of 100), advance tax 15 % = 4 020, the basic relief 2 070 against it;
// net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850 paid out.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2009)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    const CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3004), 20000);
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 15850);
    ASSERT_NE(m.FindPolozka6006(), nullptr);
    ASSERT_NE(m.FindPolozka6008(), nullptr);
    EXPECT_EQ(m.FindPolozka6006()->hodnota, 5000); // the employer's social insurance
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1800); // the employer's health insurance
}

// The same wage in March 2010: the rates and the basic relief 2 070 (24 840 a year) are those of
// 2009, so the month comes out the same: 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2010)
{
    CBoMzdyStroj& s = spocitej(3, 2010, 20000);
    const CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 15850);
}
