// A leaver the clerk learns of late: the firm "Pila" of three employees from January 2010, its
// January to March closed with the month-closing wizard; in April the clerk types a bonus for
// Adam Absolon, then learns that he left on 31 March and types that end into the relation form.

#include "UzavreneMesiceFixture.h"
#include "common/CBoSrazkaS.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKZppomWiz.h"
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

namespace {

// The same firm in January 2010, nothing closed: Absolon is given a second relation with a
// salary of 10 000 beside his first one of 20 000.
class ZruseniDruhehoPomeruTest : public UzavreneMesiceFixture
{
protected:
    ZruseniDruhehoPomeruTest() : UzavreneMesiceFixture(2010, 0) {}

    // The amount to pay out of the open month as last computed (item 5099), in hundredths.
    qint64 kVyplate()
    {
        CBoSrazkaS* s = stroj().GetPracMes()->FindSrazkaPodleKodu(0, 5099, 0);
        return s ? s->hodnota : -1;
    }
};

// Removing the second relation in the removal dialog computes the month again: the amount to pay
// out is that of the first relation alone, as before the second one was entered, not the two
// relations' amount left over from the last computation.
TEST_F(ZruseniDruhehoPomeruTest, RemovingARelationComputesTheMonthWithoutIt)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    // 20 000 less social insurance 6.5 % (1 300), health insurance 4.5 % (900) and the tax
    // advance on the super-gross 26 800 (15 %: 4 020, less the taxpayer's relief 2 070: 1 950).
    const qint64 jedenPomer = kVyplate();
    ASSERT_EQ(jedenPomer, 15850);

    CBoKXPomerWiz pomer(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    pomer.NovyPomer(s);
    pomer.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
    pomer.m_zpracovaniOd = pomer.m_zacatek;
    pomer.m_cinnostPoj = 1;
    pomer.m_cinnostPoj09 = 1;
    ASSERT_EQ(pomer.Validate(0), 0);
    ASSERT_EQ(pomer.Save(0), 0);
    const quint16 druhy = pomer.GetCisloPP();
    ASSERT_EQ(druhy, 2);
    ASSERT_NO_FATAL_FAILURE(tydenCtyricetHodin(s, druhy));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    CBoKMzdaWiz mzda(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    mzda.NewItem(1000, druhy, nullptr);
    mzda.m_castka = 10000;
    mzda.ApplyInputs();
    ASSERT_EQ(mzda.Validate(0), 0);
    ASSERT_EQ(mzda.Save(0), 0);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    // 30 000: 1 950 and 1 350 of insurance, 40 200 × 15 % = 6 030 less 2 070: 3 960 of tax.
    ASSERT_EQ(kVyplate(), 22740);

    CBoKZppomWiz zruseni(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    zruseni.LoadPomer(s, druhy);
    s.GetVarovani().clear();
    ASSERT_LT(zruseni.Validate(0), 15000);
    ASSERT_EQ(zruseni.Save(0), 0);
    ASSERT_EQ(s.GetPomer(druhy), nullptr);
    EXPECT_EQ(kVyplate(), jedenPomer);
}

} // namespace
