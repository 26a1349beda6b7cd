// The weekly working time of a relation typed in the working-time form: the firm "Pila" of three
// employees from January 2010, nothing closed; the clerk gives Adam Absolon a weekly working time
// of 37.5 hours in place of the firm's 40.

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerOzpS.h"
#include "forms/CBoKXPuvazWiz.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>

namespace {

class TydenniPracDobaTest : public UzavreneMesiceFixture
{
protected:
    TydenniPracDobaTest() : UzavreneMesiceFixture(2010, 0) {}
};

// The month is computed with the working time as saved: its disabled-persons row of January
// carries the standard day of 37.5 h / 5 = 450 minutes at once, not the 480 of before.
TEST_F(TydenniPracDobaTest, TheMonthIsComputedWithTheWeeklyWorkingTimeJustSaved)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    const CAoPomerOzpS* radek = s.GetPomer(1)->FindOzpRadek(leden);
    ASSERT_NE(radek, nullptr);
    ASSERT_EQ(radek->stan_pdoba, 480);

    CBoKXPuvazWiz uvazek(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    ASSERT_EQ(uvazek.LoadPomer(s, s.GetPomer(1)), 0);
    uvazek.m_pracDobaPolozka = 0;
    uvazek.m_pracDobaMinut = 2250;
    ASSERT_EQ(uvazek.Validate(0), 0);
    ASSERT_EQ(uvazek.Save(0), 0);
    ASSERT_EQ(s.GetPomer(1)->stan_pdoba, 450);
    radek = s.GetPomer(1)->FindOzpRadek(leden);
    ASSERT_NE(radek, nullptr);
    EXPECT_EQ(radek->stan_pdoba, 450);
}

} // namespace
