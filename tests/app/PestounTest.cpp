// A foster parent in special cases ("Zákon 117/1995 Sb. - Pěstouni ve zvl.případech") of the firm
// "Pila", January 2010: the clerk picks the law on Absolon's pay form and types his foster pay of
// 10 000 beside the monthly salary of 20 000 the firm pays him.

#include "UzavreneMesiceFixture.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKXPPlatWiz.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

namespace {

class PestounTest : public UzavreneMesiceFixture
{
protected:
    PestounTest() : UzavreneMesiceFixture(2010, 0) {}

    // The amount of the relation month's result item of the code (origin 0), -1 when none.
    qint64 vysledek(quint16 kod)
    {
        const CBoPomerMes* pomer = stroj().GetPracMes()->FindPomer(1);
        for (const CBoMzdaS& m : pomer ? pomer->m_vysledky : std::list<CBoMzdaS>{})
            if (m.odkud == 0 && m.kod == kod)
                return m.hodnota;
        return -1;
    }
};

// Only the foster pay is the foster parent's assessment base: his social insurance is 6.5 % of
// 10 000 = 650, not of the 30 000 of both items (1 950).
TEST_F(PestounTest, OnlyTheFosterPayIsInsured)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    CBoKXPPlatWiz plat(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    ASSERT_EQ(plat.LoadPomer(s, s.GetPomer(1)), 0);
    plat.m_zakon = 11 * 256 + 7; // item 7 of the pay-law code list
    ASSERT_EQ(plat.Validate(1), 0);
    ASSERT_EQ(plat.Save(1), 0);
    ASSERT_EQ(s.GetPomer(1)->plzak_kod, 11 * 256 + 7);

    CBoKMzdaWiz odmena(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    odmena.NewItem(1120, 1, nullptr);
    odmena.m_castka = 10000;
    odmena.ApplyInputs();
    ASSERT_EQ(odmena.Validate(0), 0);
    ASSERT_EQ(odmena.Save(0), 0);
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    EXPECT_EQ(vysledek(3016), 650);
}

} // namespace
