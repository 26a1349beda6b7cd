// The employment certificate's deductions over the months the program computed and closed: a
// maintenance of a fixed 1 000 a month (code 5002, method 91, paid in cash) deducted from
// December 2008, the first month of the firm, to the end of the relation on 30 June 2009.
// The engine carries no previous deduction for such an item, so no month's item names the one
// before it; the certificate of June must still give what was deducted so far:
//   December 2008 to June 2009, 7 months x 1 000 = 7 000, none typed as deducted before.
// A loan (code 5005, method 92, in cash) of 10 000 repaid by 1 000 a month, whose months the
// engine links by the previous deduction, is counted once: 7 x 1 000 = 7 000 deducted and
// 10 000 - 7 000 = 3 000 left after June.

#include "PojistenciLetFixture.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojPotvrz313.h"
#include "reports/ZdrojePotvrzeni.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kMesiceLst313 = 76;
constexpr quint16 kMesiceVyzivne = 5002;
constexpr quint16 kMesicePujcka = 5005;

class Potvrz313MesiceTest : public PojistenciLetFixture
{
protected:
    void SetUp() override
    {
        PojistenciLetFixture::SetUp();
        definice(kMesiceLst313, CBoZdrojPotvrz313::kKodData);
    }

    // Dvořák alone, his relation ending on 30 June 2009, with the maintenance carried from
    // month to month by the month closing.
    void zalozit() override
    {
        definuj(kMesiceVyzivne, 91, 0, CAoObdobi(12, 2008));
        definuj(kMesicePujcka, 92, 0, CAoObdobi(12, 2008));
        definuj(5099, 90, 0, CAoObdobi(12, 2008)); // the amount paid out, as in every firm
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kMesiceVyzivne, QStringLiteral("VYZ"), QStringLiteral("Výživné"), QString(), QChar());
        const qint32 id =
            pojistenec({"Dvořák", "6904041237", 20000, kUradPraha, InitDatum(2009, 6, 30)});
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(kMesiceVyzivne, 0, 1000, kTrvala)));
        CBoSrazkaS pujcka(celyPolozka(kMesicePujcka, 0, 1000, kTrvala));
        pujcka.pocjed = 10000;
        s.m_mesic.InsertSrazkaPodleKodu(pujcka);
        ASSERT_EQ(s.PrepocitatMesic(s.m_mesic), 0);
        s.GetVarovani().clear();
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};

} // namespace

// The certificate made in June 2009, the relation's last month, over the relation's months
// (the dialog's default): the maintenance row with its monthly 1 000 and the 7 000 deducted,
// the loan's row with its instalment, the 3 000 left and the 7 000 repaid.
TEST_F(Potvrz313MesiceTest, TheCertificateGivesWhatTheMonthsOfTheRelationDeducted)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvrzeni(tovarna, nullptr);
    spustitV(kMesiceLst313, CAoObdobi(6, 2009), &tovarna);

    CAoPotvrzHlav hlava;
    CAoP313Vedl vedl;
    std::vector<CAoP313Nesch> nesch;
    std::vector<CAoP313Pohl> pohl;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, id("Dvořák"), 1,
                                                  &hlava);
    CDBSestavyPotvrzeni(m_sestavy).ReadP313(CBoZdrojPotvrz313::kKodData, id("Dvořák"), 1, &vedl,
                                            nesch, pohl);
    EXPECT_EQ(hlava.zamest_do, InitDatum(2009, 6, 30));
    ASSERT_EQ(pohl.size(), 2u);
    EXPECT_EQ(pohl[0].druh, QStringLiteral("Výživné"));
    EXPECT_EQ(pohl[0].tabulka, 0);
    EXPECT_EQ(pohl[0].bezne_mesicni, 1000);
    EXPECT_EQ(pohl[0].splatka, 1000);
    EXPECT_EQ(pohl[0].srazeno, 0);
    EXPECT_EQ(pohl[0].splaceno, 7000);
    EXPECT_EQ(pohl[1].tabulka, 1);
    EXPECT_EQ(pohl[1].splatka, 1000);
    EXPECT_EQ(pohl[1].celkem, 3000);
    EXPECT_EQ(pohl[1].splaceno, 7000);
}
