// What the pay-out job books into the tax state when it settles a month the engine computed:
// the firm's March 2010 with Novák (20 000, office A), who also gets back the overpayment of his
// annual settlement of 2009 in March.
//
// By hand, in crowns: the month's advance 4 020 (item 3008) less the taxpayer's relief 2 070
// (3070) is 1 950 in each of the four families (after relief, advance tax, annual settlement,
// monthly bonus). The settlement's refund of 2 000 (item 3013, all of it counted against the
// tax: its second count is -2 000, nothing of it a bonus) lowers the advance-tax family and
// the two after it: 1 950, -50, -50, -50. The tax state keeps hundredths: 195 000, -5 000,
// -5 000, -5 000 are added to April's row of office A and netted along the chain: the positive
// first one covers nothing before it and becomes 0; the advance tax keeps -5 000; the two
// after it are cumulative, their -5 000 the advance tax's, and become 0. So the firm stands
// 50 crowns (5 000 hundredths) overpaid at office A.

#include "DpzvFixture.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class VyplataStavDaneTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        urady();
        // The firm opened again reads its catalogue anew.
        definujSlozkyBrezna();
        definuj(3013, 108); // the annual settlement, computed with the tax
        m_stav->AddTransRef();
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(
                      true, 1003, m_uradA, 4, CAoStavDan::Castky(), CAoStavDan::Data()),
                  nullptr);
        m_stav->CommitTrans();
    }

    // Novák's own record of 2009 with his request for the settlement, and the settlement's
    // item of March: the difference -2 000 (an overpayment returned), as the settlement sheet
    // writes it (flag 0x04, no bonus part).
    void vraceniZuctovani()
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_NO_FATAL_FAILURE(rok2009(s, m_novak, 50240));
        CBoMzdaS zuctovani;
        zuctovani.kod = 3013;
        zuctovani.cislo = 1;
        zuctovani.hodnota = -2000;
        zuctovani.informace = 0x04;
        ASSERT_EQ(s.AddMzda(zuctovani, nullptr, false, true), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    qint32 castka(const QString& sloupec, int mesic)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES_DAN WHERE firma_id=1 AND mesic=%2 "
                                    "AND fuorg_id=%3")
                         .arg(sloupec)
                         .arg(mesic)
                         .arg(m_uradA))
            .toInt();
    }

    qint32 m_novak = 0;
};

TEST_F(VyplataStavDaneTest, TheRefundOfTheAnnualSettlementIsBookedInHundredths)
{
    ASSERT_NO_FATAL_FAILURE(vraceniZuctovani());
    // The month as the engine computed it: the refund stayed as entered, all of it counted
    // against the tax (its second count), and the advance of the wage beside it.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak, true), 0);
    QStringList dane;
    for (const CBoMzdaS& p : s.GetPracMes()->m_dane)
        if (p.kod == 3008 || p.kod == 3070 || p.kod == 3013)
            dane << QStringLiteral("%1: %2 / %3").arg(p.kod).arg(p.hodnota).arg(p.pocdal);
    s.ClosePracovnik();
    dane.sort();
    EXPECT_EQ(dane,
              (QStringList{QStringLiteral("3008: 4020 / 0"), QStringLiteral("3013: -2000 / -2000"),
                           QStringLiteral("3070: -2070 / 0")}));

    ASSERT_NO_FATAL_FAILURE(uzavritBrezen());
    // Both the values and their twins as of the first payout part.
    for (const QString& konec : {QString(), QStringLiteral("po1")}) {
        SCOPED_TRACE(konec.toStdString());
        EXPECT_EQ(castka(QStringLiteral("preplslv") + konec, 1004), 0);
        EXPECT_EQ(castka(QStringLiteral("prepldan") + konec, 1004), -5000);
        EXPECT_EQ(castka(QStringLiteral("preplrok") + konec, 1004), 0);
        EXPECT_EQ(castka(QStringLiteral("preplmes") + konec, 1004), 0);
    }
}

} // namespace
