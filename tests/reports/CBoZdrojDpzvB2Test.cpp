// The requests for the missing amounts paid out in tax bonuses over the firm's March 2010: the
// month's tax items per tax office with the stored overpayments and returned amounts.
//
// Novák (office A): advance 4 020 less relief 2 070 = 1 950; Bartoš (office B, first payout
// part): 6 030 - 2 070 = 3 960; Malá's special-rate tax (804) counts in no request total.
// Office A's stored tax state of March: an overpayment of advance tax after relief of -500 and
// 300 returned of the second category (-50 000 and 30 000 hundredths).

#include "reports/CBoZdrojDpzvB2.h"

#include "DpzvFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstBonusy = 72;

class CBoZdrojDpzvB2Test : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstBonusy, CBoZdrojDpzvB2::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        // As the tax state keeps them, in hundredths.
        CAoStavDan::Castky c;
        c.preplslv = -50000;
        c.vraceno_dan = 30000;
        m_stav->AddTransRef();
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 1003, m_uradA, 4, c,
                                                                       CAoStavDan::Data()),
                  nullptr);
        m_stav->CommitTrans();
    }

    CAoZadostBonusMR radek(qint32 urad)
    {
        CAoZadostBonusMR r;
        CDBSestavyDpzv(m_sestavy).ReadZadostBonusMR(1003, CDBSestavyDpzv::keyDpzvG(urad, 0), r);
        return r;
    }

    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> dvojiceBreznu()
    {
        std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> v;
        CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrMesic(
            1003, CDBSestavyDpzv::DpzvTabulka::ZadostBonusMR, v);
        return v;
    }
};

// A one-month run: the overpayment reaches its own sum and the totals (kind 200):
//   zal_predb_m (35232) = 1 950 - 500 + 300 = 1 750;
//   zal_predb_r = 35227 (1 950 - 500) + 35211 (0) + 35225 (-500) + 35226 (0) = 950.
TEST_F(CBoZdrojDpzvB2Test, OneRowPerMonthAndOfficeWithTheStoredOverpayments)
{
    spustit({kLstBonusy});
    const auto v = dvojiceBreznu();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(v[1].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 0)); // every row in group 0
    const CAoZadostBonusMR a = radek(m_uradA);
    EXPECT_EQ(a.zal_prep_sl, -500);
    EXPECT_EQ(a.zal_vraceno, 300);
    EXPECT_EQ(a.zal_predb_m, 1750);
    EXPECT_EQ(a.zal_predb_r, 950);
    EXPECT_EQ(a.zal_bonus_r + a.zal_bonus_m, 0);
    EXPECT_TRUE(IsDatumEqual(a.zal_dat_vyp, InitDatum(2010, 4, 12)));
    EXPECT_TRUE(IsDatumEqual(a.sra_dat_vyp, InitDatum(2010, 4, 12)));
    const CAoZadostBonusMR b = radek(m_uradB);
    EXPECT_EQ(b.zal_predb_m, 3960);
    EXPECT_EQ(b.zal_prep_sl, 0);
    // No row: zero amounts and the zero dates.
    const CAoZadostBonusMR nic = radek(m_uradB + 1000);
    EXPECT_EQ(nic.zal_predb_m, 0);
    EXPECT_TRUE(IsDatumEqual(nic.zal_dat_vyp, DpzvNulovyDatum()));
}

TEST_F(CBoZdrojDpzvB2Test, TheFirstPayoutPartAloneTakesTheStateAfterIt)
{
    // Only Bartoš is paid in the first part; the state after it holds no overpayment of A and
    // nothing returned is counted.
    spustit({kLstBonusy}, 1, 0);
    const auto v = dvojiceBreznu();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 0));
    // The advance payout alone takes nobody and nothing.
    spustit({kLstBonusy}, 0, 0);
    EXPECT_TRUE(dvojiceBreznu().empty());
}

// The progress window of a run whose Cancel is pressed at its first poll.
class ZrusenyBeh : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return true; }
};

// A run begins with an empty request table: one cancelled before its end leaves no rows, so
// its requests cannot print the earlier run's figures.
TEST_F(CBoZdrojDpzvB2Test, ARunCancelledBeforeItsEndLeavesNoEarlierRows)
{
    spustit({kLstBonusy});
    ASSERT_EQ(dvojiceBreznu().size(), 2u);
    ZrusenyBeh zruseny;
    spustit({kLstBonusy}, 1, 1, &zruseny);
    EXPECT_TRUE(dvojiceBreznu().empty());
}

TEST(CBoZdrojDpzvB2Polozky, OverpaymentsOfARangeOfMonths)
{
    CAoZdrojParam param;
    param.typ_lst = CBoZdroj::kTypBezStavu;
    CBoZdrojDpzvB2 z(nullptr, param);
    z.AddHodnota(0, CAoObdobi(3, 2010), 0, 5, 3008, 0, 0);
    EXPECT_TRUE(z.GetSkupina0().empty()); // an amount of 0 makes no entry
    // Three months: the first's overpayment reaches the totals only (kind 100), the last's its
    // own sum only (kind 0), a middle month's neither (its month number as kind).
    // The state in hundredths: -10 000 and -3 950 are -100 and -40 crowns (-39.50 away from
    // zero).
    CBoStavMes stav;
    CAoStavDan::Castky c;
    c.preplslv = -10000;
    c.prepldansr = -3950;
    for (const quint16 m : {quint16(1001), quint16(1002), quint16(1003)}) {
        stav.SetMesic(false, m, CAoStavMes::Hodnoty());
        stav.SetDan(false, m, 5, 4, c, CAoStavDan::Data());
    }
    z.AddPreplatky(stav, CAoObdobi(1, 2010), CAoObdobi(3, 2010), 1, 1);
    const auto& t = z.GetSkupina0();
    const CAoDanSouhrn& leden = t.at(CAoTLong<quint16>(1001, 5));
    EXPECT_EQ(leden.Get(35225), 0);
    EXPECT_EQ(leden.Get(35227), -100);
    EXPECT_EQ(leden.Get(35245), 0); // the withholding only in the first month, kind 100
    EXPECT_EQ(leden.Get(35247), -40);
    const CAoDanSouhrn& unor = t.at(CAoTLong<quint16>(1002, 5));
    EXPECT_EQ(unor.Get(35225) + unor.Get(35227), 0);
    EXPECT_EQ(unor.Get(35236), -100);
    const CAoDanSouhrn& brezen = t.at(CAoTLong<quint16>(1003, 5));
    EXPECT_EQ(brezen.Get(35225), -100);
    EXPECT_EQ(brezen.Get(35227), 0);
}

} // namespace
