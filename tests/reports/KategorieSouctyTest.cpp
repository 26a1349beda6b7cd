// The pay slip's funds of a month computed through the payroll engine: March 2009, 20 000 Kč,
// with corrections of February entered beside the month's own items.

#include "reports/variables/KategorieSoucty.h"

#include "../payroll/engine/CelyMesicFixture.h"

namespace {

class KategorieSouctyTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& spocitejSOpravami()
    {
        definuj(1900, 1);
        definuj(2607, 0);
        definuj(2200, 0);
        return spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
            for (const auto& [kod, hodnota] :
                 {std::pair<quint16, qint32>{1000, 500}, {1900, 70}, {2607, 300}}) {
                CBoMzdaS oprava = celyPolozka(kod, hodnota);
                oprava.odkud = 2;
                mes.AddPolozka(oprava);
            }
        });
    }
    const CAoObdobi m_obdobi{3, 2009};
};

} // namespace

// Only the corrections count: wage funds 500 + 300 less the settlement 300 = 500; outside wages
// 70; no benefits in the month.
TEST_F(KategorieSouctyTest, FundsOfTheCorrections)
{
    CBoMzdyStroj& s = spocitejSOpravami();
    EXPECT_EQ(GetVyrovnaniNahrad(s, false, 1, 1), 300);
    EXPECT_EQ(GetVyrovnaniNahrad(s, false, 0, 0), 0);
    EXPECT_EQ(GetMzdoveProstredky(m_obdobi, s, false), 500);
    EXPECT_EQ(GetMimomzdoveProstredky(m_obdobi, s, false), 70);
    EXPECT_EQ(GetNemocenskeDavky(m_obdobi, s, false, 2, 0), 0);
}
