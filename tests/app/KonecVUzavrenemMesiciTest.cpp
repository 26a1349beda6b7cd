// A leaver the clerk learns of late: the firm "Pila" of three employees from January 2010, its
// January to March closed with the month-closing wizard; in April the clerk types a bonus for
// Adam Absolon, then learns that he left on 31 March and types that end into the relation form.

#include "UzavreneMesiceFixture.h"
#include "forms/CBoKMzdaWiz.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

class KonecVUzavrenemMesiciTest : public UzavreneMesiceFixture
{
protected:
    // The items of origin 0 (typed by the clerk) of Absolon's relation in the open month.
    int zadanych(quint16 kod)
    {
        const CBoPracMes* mesic = stroj().GetPracMes();
        const CBoPomerMes* pomer =
            mesic ? mesic->FindPomer(stroj().m_pomery.front().cislo_pp) : nullptr;
        int n = 0;
        for (const CBoMzdaS& m : pomer ? pomer->m_mzdy : std::list<CBoMzdaS>{})
            n += m.odkud == 0 && m.kod == kod ? 1 : 0;
        return n;
    }
};

// The relation now ends in a closed month, so that April is no month of his: the bonus typed for
// April goes with the end (no relation of his covers a day of April, so it would be paid to a
// man no longer employed), and the month is computed again at once.
TEST_F(KonecVUzavrenemMesiciTest, AnEndInAClosedMonthTakesAwayTheItemsTypedForTheOpenMonth)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    CBoKMzdaWiz odmena(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    odmena.NewItem(1300, 1, nullptr);
    odmena.m_castka = 5000;
    odmena.ApplyInputs();
    ASSERT_EQ(odmena.Validate(0), 0);
    ASSERT_EQ(odmena.Save(0), 0);
    ASSERT_EQ(zadanych(1300), 1);
    ASSERT_NO_FATAL_FAILURE(ulozit());

    ASSERT_NO_FATAL_FAILURE(ukoncitPomer(COleDateTime(2010, 3, 31, 0, 0, 0)));
    EXPECT_EQ(zadanych(1300), 0);
    ASSERT_NO_FATAL_FAILURE(ulozit());
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    EXPECT_EQ(zadanych(1300), 0);
}

} // namespace
