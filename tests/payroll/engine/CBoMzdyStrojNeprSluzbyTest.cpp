// The engine's absence services: looking an absence up and deleting absences of a relation.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

COleDateTime neprSluzbyDen(int den)
{
    return InitDatum(2009, 1, quint16(den));
}

// An engine with one open employee whose current month (January 2009) has the relation 1
// with a 2009 sickness of two parts (case 1), a care absence (case 2) and an item of no
// interval (case 0).
class NeprSluzbyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(1, 2009);
        definuj(2300, Vypocet::INT_DAV07_MINZK);
        definuj(2301, Vypocet::INT_OCR07_MINZK);
        stroj.m_otevren = true;
        stroj.m_pomery.emplace_back(1);
        stroj.m_mesic.SetObdobi(CAoObdobi(1, 2009));
        CBoPomerMes& mes = stroj.m_mesic.AddPomerMes(&stroj.m_pomery.front());
        pridej(mes, 2300, 5, 18, 1);
        pridej(mes, 2300, 19, 25, 1);
        pridej(mes, 2301, 26, 28, 2);
        pridej(mes, 2301, 29, 29, 0);
    }

    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.GetSlozkyStav().SetPopis(kod, popis);
    }

    static void pridej(CBoPomerMes& mes, quint16 kod, int od, int doDne, quint16 pripad)
    {
        CBoMzdaS hodnoty;
        hodnoty.cislo_obj = pripad;
        mes.PridejNepr(neprSluzbyDen(od), -1, neprSluzbyDen(doDne), -1, -1, -1, 0, 10000, hodnoty,
                       0, 0, 0, 0, QString(), 0, kod, 0);
    }

    std::size_t pocet() { return stroj.m_mesic.FindPomer(1)->m_neprit.size(); }

    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
};

} // namespace

TEST_F(NeprSluzbyTest, LooksUpAndDeletesAnAbsenceWithAllItsParts)
{
    EXPECT_TRUE(stroj.IsNeprPomer(1, 0, 2300, 2));
    EXPECT_FALSE(stroj.IsNeprPomer(1, 0, 2300, 3));
    EXPECT_FALSE(stroj.IsNeprPomer(2, 0, 2300, 1));

    // An absence that is not there, or of a relation that is not there, removes nothing.
    EXPECT_EQ(stroj.DeleteNeprPomer09(1, 0, 2300, 7, true), 0);
    EXPECT_EQ(stroj.DeleteNeprPomer09(4, 0, 2300, 1, true), 0);
    EXPECT_EQ(pocet(), 4u);

    // Deleting the second part takes the first part of the same case along.
    EXPECT_EQ(stroj.DeleteNeprPomer09(1, 0, 2300, 2, true), 0);
    EXPECT_EQ(pocet(), 2u);
    EXPECT_FALSE(stroj.IsNeprPomer(1, 0, 2300, 0));
    EXPECT_TRUE(stroj.IsNeprPomer(1, 0, 2301, 0));
}

TEST_F(NeprSluzbyTest, DeletingByCodesPassesOverWhatCannotBeRemoved)
{
    const CBoMzdyStroj::PomerPos pos = stroj.FindPomer(1);
    EXPECT_EQ(stroj.DeleteNeprPomerKody(pos, [](quint16) { return false; }), 0);
    EXPECT_EQ(pocet(), 4u);

    EXPECT_EQ(stroj.DeleteNeprPomerKody(pos, [](quint16 kod) { return kod == 2300; }), 0);
    EXPECT_EQ(pocet(), 2u);

    // The item of no interval stays; the walk ends all the same.
    EXPECT_EQ(stroj.DeleteNeprPomerKody(pos, [](quint16) { return true; }), 0);
    ASSERT_EQ(pocet(), 1u);
    EXPECT_EQ(stroj.m_mesic.FindPomer(1)->m_neprit.front().cislo_obj, 0);
}
