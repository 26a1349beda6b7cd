// The settlement of tax withheld at the special rate over a firm whose March 2010 the program
// computed and stored: two departments paying their tax to two tax offices, employees in both
// settlement groups, and the rows the readers give the printed sheet.
//
// In 2010 an employee without a declaration whose month's income is at most 5 000 crowns is
// taxed at the special rate of 15 % of the super-gross wage (the wage with the employer's
// social 25 % and health 9 % insurance), rounded down to crowns:
//   4 000: 4 000 + 1 000 + 360 = 5 360 -> 804;
//   3 000: 3 000 + 750 + 270 = 4 020 -> 603.
// An employee with a declaration pays advance tax only, which this settlement does not list.

#include "reports/CBoZdrojDpzvS2.h"

#include "DpzvFixture.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstSrazkova = 70;

class CBoZdrojDpzvS2Test : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstSrazkova, CBoZdrojDpzvS2::kKodData);
    }

    // Office A group 0: Malá (804); office B group 1: Krátký (804) and Dvořák (603); Novák
    // in office A with advance tax only.
    void firma()
    {
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        zamestnanec({"Krátký", "Petr", "2", 4000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Dvořák", "Ivo", "4", 3000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        urady();
    }

    std::vector<CAoDpzvS2VetaO> mesice(qint32 urad, quint8 skupina)
    {
        return cist(&CDBSestavyDpzv::ReadDpzvS2VetaO, urad, skupina);
    }
};

TEST_F(CBoZdrojDpzvS2Test, RowsPerOfficeAndGroupWithTheSummaryOfTheMonth)
{
    firma();
    spustit({kLstSrazkova});
    // Office A group 0: Malá's row and the month's summary row (Novák's advance tax makes no
    // row of his own); office B group 1: two employees and the summary row.
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(v[0].GetCislo(), 2);
    EXPECT_EQ(v[1].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 1));
    EXPECT_EQ(v[1].GetCislo(), 3);

    // The tax items' whole crowns: 804, and 804 + 603 = 1 407.
    const auto a = mesice(m_uradA, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].mesic, 1003);
    EXPECT_EQ(a[0].kc_dpzi01, 804);
    EXPECT_EQ(a[0].kc_dpzi02, 804);
    EXPECT_EQ(a[0].kc_dpzi09, 804);
    EXPECT_EQ(a[0].kc_dpzi04 + a[0].kc_dpzi05, 0);
    EXPECT_EQ(a[0].GetOdvod(), 804);
    const auto b = mesice(m_uradB, 1);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].kc_dpzi01, 1407);
    EXPECT_EQ(b[0].kc_dpzi02, 1407);
    EXPECT_EQ(b[0].kc_dpzi09, 1407);
    EXPECT_TRUE(mesice(m_uradB, 0).empty());
    // No month is found changed in the current period: no corrections.
    std::vector<CAoDpzvS2VetaE> opravy;
    CDBSestavyDpzv(m_sestavy).ReadDpzvS2VetaE(2010, CDBSestavyDpzv::keyDpzvG(m_uradA, 0), opravy);
    EXPECT_TRUE(opravy.empty());
    EXPECT_TRUE(dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaE).empty());

    // A second run replaces the first one's rows.
    spustit({kLstSrazkova});
    EXPECT_EQ(dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO)[1].GetCislo(), 3);
    EXPECT_EQ(mesice(m_uradB, 1)[0].kc_dpzi01, 1407);
}

TEST_F(CBoZdrojDpzvS2Test, ThePayoutPartSwitchesLeaveTheirEmployeesOut)
{
    firma();
    // Without the first payout part the flagged employees of office B take no part at all.
    spustit({kLstSrazkova}, 0, 1);
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    // Without the second part only they are left.
    spustit({kLstSrazkova}, 1, 0);
    const auto w = dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 1));
}

TEST_F(CBoZdrojDpzvS2Test, TheFifthOptionPutsEveryoneIntoGroupZero)
{
    definice(kLstSrazkova, CBoZdrojDpzvS2::kKodData, QStringLiteral("0\n0\n0\n0\n1"));
    firma();
    spustit({kLstSrazkova});
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 0));
    EXPECT_EQ(mesice(m_uradB, 0)[0].kc_dpzi02, 1407);
}

TEST_F(CBoZdrojDpzvS2Test, AFailedWriteKeepsThePreviousRunsRows)
{
    zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
    const qint32 dvorak =
        zamestnanec({"Dvořák", "Ivo", "4", 3000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
    urady();
    m_ids.erase(dvorak);
    spustit({kLstSrazkova});
    ASSERT_EQ(mesice(m_uradA, 0).size(), 1u);
    m_ids.insert(dvorak);
    // The summary row of office B is refused after the employees' rows went in: the run fails
    // and none of its rows are kept.
    sql(QStringLiteral("CREATE TRIGGER dpzv_odmitnout BEFORE INSERT ON ZSEST_DPZVS2_VETAO WHEN "
                       "NEW.pracovnik_id = 0 AND NEW.fuorg_id = %1 BEGIN SELECT RAISE(ABORT, "
                       "'refused'); END")
            .arg(m_uradB));
    EXPECT_THROW(spustit({kLstSrazkova}), CDaoException);
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(mesice(m_uradA, 0)[0].kc_dpzi01, 804);
    sql(QStringLiteral("DROP TRIGGER dpzv_odmitnout"));
    spustit({kLstSrazkova});
    EXPECT_EQ(dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaO).size(), 2u);
}

} // namespace
