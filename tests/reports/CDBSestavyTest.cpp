#include "reports/stores/CDBSestavy.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "db/recordsets/ZsestZadNem.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"

#include <QStringList>
#include <tuple>

namespace {

// Firm 1 with its own organisation (id 10, kind 1) and another organisation (id 20), logged
// in as user 3 whose report data are those of user 7.
class CDBSestavyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 10, 1, 'Firma'), "
            "(1, 20, 2, 'Pojistovna'), (1, 30, 4, 'Banka')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 3;
        uzivatel.sestavy_id = 7;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    }

    void init() { m_sestavy.Init(DataCelek(m_data), *m_stav); }

    qint32 count(const QString& fromWhere)
    {
        return m_sestavy.QueryCount(
            CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet ") + fromWhere));
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST(TruncateTextTest, CutsToTheColumnWidth)
{
    // Width 5 of an eight-character text: 5 - 4 = 1 character and "..." (4 in all, one less
    // than the width); width 4 and less: the first characters; a fitting text stays.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abcdefgh", 5, "a..."},
        {"abcdefgh", 4, "abcd"},
        {"abcdefgh", 8, "abcdefgh"},
        {"abcdefgh", 9, "abcdefgh"},
        {"abcdefgh", 1, "a"},
        {"abcdefgh", 7, "abc..."},
        {"", 0, ""},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(TruncateText(QString::fromUtf8(text), width), QString::fromUtf8(expected))
            << text << " " << width;
    // A width of 255: 251 characters and "...".
    const QString dlouhy(300, u'x');
    EXPECT_EQ(TruncateText(dlouhy, 255), QString(251, u'x') + QStringLiteral("..."));
}

TEST_F(CDBSestavyTest, TheReportUserIsTheUsersSestavyId)
{
    init();
    EXPECT_EQ(m_sestavy.GetUzivatelId(), 7);
    EXPECT_EQ(m_sestavy.GetUzivFiltr(), QStringLiteral("firma_id=1 AND uzivatel_id=7 "));
    EXPECT_EQ(m_sestavy.GetFirmaFiltr(), QStringLiteral("firma_id=1 "));

    // Without a sestavy_id the user's own id is the report user.
    CBoUzivatelHodnoty vlastni;
    vlastni.uuzivatel_id = 3;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(vlastni);
    m_sestavy.RefreshFiltry();
    EXPECT_EQ(m_sestavy.GetUzivFiltr(), QStringLiteral("firma_id=1 AND uzivatel_id=3 "));
}

TEST_F(CDBSestavyTest, BeginDeletesOnlyTheReportUsersRowsOfItsDataCode)
{
    // Rows of (firm, user, data code): (1,7,90) twice, (1,7,91), (1,3,90), (2,7,90).
    sql("INSERT INTO ZSEST_PREHL_ZDRP (firma_id, uzivatel_id, kod_data, pracovnik_id) VALUES "
        "(1, 7, 90, 1), (1, 7, 90, 2), (1, 7, 91, 1), (1, 3, 90, 1), (2, 7, 90, 1)");
    init();
    CDaoSestTabulka<VazbaPrehlZdrp> rs(&m_data.GetDatabase());
    m_sestavy.BeginStore(rs, qint16(90));
    ASSERT_TRUE(rs.IsOpen());
    EXPECT_TRUE(rs.IsEOF());
    rs.Close();

    // The writer keys the new row with the report user.
    PrehlZdrpZapis z;
    z.firmaId = m_sestavy.GetFirmaId();
    z.pracovnikId = 5;
    z.uplneJmeno = QStringLiteral("Nováková Jana");
    CDBSestavyPrehlZdrp(m_sestavy).InsertPrehlZdrp(90, z);

    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP WHERE firma_id=1 AND uzivatel_id=7 AND kod_data=90"), 1);
    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP WHERE uzivatel_id=7 AND pracovnik_id=5"), 1);
    // User 3 works with the rows of user 7: the row stored under its own id stays.
    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP WHERE uzivatel_id=3"), 1);
    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP WHERE kod_data=91"), 1);
    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP WHERE firma_id=2"), 1);
    EXPECT_EQ(count("FROM ZSEST_PREHL_ZDRP"), 5 - 2 + 1);
}

TEST_F(CDBSestavyTest, BeginWithoutDataCodeTakesAllRowsOfTheReportUser)
{
    sql("INSERT INTO ZSEST_ZAD_NEM (firma_id, uzivatel_id, pracovnik_id, pomer_id, cislo_obj) "
        "VALUES (1, 7, 1, 1, 1), (1, 7, 2, 1, 1), (1, 8, 1, 1, 1)");
    init();
    CDaoSestTabulka<VazbaZadNem> rs(&m_data.GetDatabase());
    m_sestavy.BeginStore(rs, std::nullopt);
    rs.Close();
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM"), 1);
    EXPECT_EQ(count("FROM ZSEST_ZAD_NEM WHERE uzivatel_id=8"), 1);
}

TEST_F(CDBSestavyTest, PageThreeOfFortyFiveRowsSkipsNinety)
{
    QStringList radky;
    for (int i = 1; i <= 100; ++i)
        radky << QStringLiteral("(1, 7, 90, %1, 1)").arg(i);
    sql("INSERT INTO ZSEST_PREHL_ZDRP (firma_id, uzivatel_id, kod_data, pracovnik_id, pomer_id) "
        "VALUES " +
        radky.join(u','));
    init();
    CDaoODBCRecordset rs(&m_data.GetDatabase());
    const CDaoSqlText vyber = SestavyDotaz(VazbaPrehlZdrp::kTabulka)
                                  .Kde(m_sestavy.StoreFiltr(qint16(90)))
                                  .Seradit(QStringLiteral("pracovnik_id"))
                                  .Text();
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, vyber);
    // (3 - 1) x 45 = 90 rows skipped: the page starts with the 91st employee.
    EXPECT_EQ(CDBSestavy::SkipToPage(rs, 3, 45), 90);
    ASSERT_FALSE(rs.IsEOF());
    PrehlZdrpZapis z;
    SestavyTabulka<VazbaPrehlZdrp>::Nacti(rs, z);
    EXPECT_EQ(z.pracovnikId, 91);
    // Page 4 would start beyond the last row.
    rs.Close();
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, vyber);
    EXPECT_EQ(CDBSestavy::SkipToPage(rs, 4, 45), 100);
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(CDBSestavyTest, QueryCountRunsACountAndAnAggregate)
{
    sql("INSERT INTO PRIJMY_SSP (firma_id, pracovnik_id, mesic, rok, ctvrtleti, vzspoj) VALUES "
        "(1, 4, 901, 2009, 1, 1000), (1, 4, 902, 2009, 1, 2500), (1, 4, 904, 2009, 2, 700), "
        "(1, 5, 901, 2009, 1, 9000)");
    init();
    EXPECT_EQ(count("FROM PRIJMY_SSP WHERE firma_id=1"), 4);
    EXPECT_EQ(count("FROM PRIJMY_SSP WHERE firma_id=9"), 0);
    // The first quarter of employee 4: 1000 + 2500.
    EXPECT_EQ(CDBSestavyPrijemSSP(m_sestavy).SumVzSpoj(2009, 1, 4), 3500);
    // A quarter without rows sums to NULL, read as 0.
    EXPECT_EQ(CDBSestavyPrijemSSP(m_sestavy).SumVzSpoj(2009, 3, 4), 0);
    // A failing statement is passed on.
    EXPECT_THROW(count("FROM NO_SUCH_TABLE"), CDaoException);
    // The FROM and WHERE part alone is counted; a text that selects or sums itself (also in
    // lower case) runs as it is: 1000 + 2500 + 700 + 9000 = 13 200, the largest 9000.
    EXPECT_EQ(m_sestavy.QueryCount(CDaoSqlText("FROM PRIJMY_SSP WHERE firma_id=1")), 4);
    EXPECT_EQ(m_sestavy.QueryCount(
                  CDaoSqlText("select sum(vzspoj) as pocet from PRIJMY_SSP where firma_id=1")),
              13200);
    EXPECT_EQ(m_sestavy.QueryCount(
                  CDaoSqlText("SELECT MAX(vzspoj) AS pocet FROM PRIJMY_SSP WHERE firma_id=1")),
              9000);
}

TEST_F(CDBSestavyTest, QueryDoubleAndCastkyShowAFailureAndGiveZero)
{
    init();
    EXPECT_EQ(m_sestavy.QueryDouble(CDaoSqlText("SELECT 2.5 AS pocet")), 2.5);
    EXPECT_EQ(m_sestavy.QueryCastky(CDaoSqlText("SELECT 120 AS scastka, 35 AS spoplat")),
              std::make_pair(120, 35));
    EXPECT_EQ(m_sestavy.QueryDouble(CDaoSqlText("SELECT x FROM NO_SUCH_TABLE")), 0.0);
    EXPECT_EQ(m_sestavy.QueryCastky(CDaoSqlText("SELECT x FROM NO_SUCH_TABLE")),
              std::make_pair(0, 0));
    EXPECT_EQ(m_handler.errors.size(), 2);
    m_handler.errors.clear();
}

TEST_F(CDBSestavyTest, TheLastConnectionOfTheFirmsOrganisationIsTheDefault)
{
    sql("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, banka_id, ucet, ustav, "
        "varsymb, konsymb, specsymb) VALUES "
        "(1, 1, 10, 0, 30, '19-123457', '0100', '111', '0558', '333'), "
        "(1, 2, 20, NULL, NULL, '555', '0300', '', '', ''), "
        "(1, 3, 10, 0, 0, '12-987654', '0800', '1', '2', '3'), "
        "(1, 4, NULL, 9, 0, '777', '0600', '', '', ''), "
        "(2, 5, 10, 0, 0, '888', '0100', '', '', '')");
    init();
    // Connections 1 to 3: 4 is an employee's, 5 another firm's.
    EXPECT_EQ(m_sestavy.GetPocetSpojeni(), 3u);
    ASSERT_NE(m_sestavy.GetVychoziSpojeni(), nullptr);
    EXPECT_EQ(m_sestavy.GetVychoziSpojeni()->bspoj_id, 3);
    EXPECT_EQ(m_sestavy.GetVychoziPredcisli(), QStringLiteral("12"));
    EXPECT_EQ(m_sestavy.GetVychoziCislo(), QStringLiteral("987654"));
    // The first connection by id of organisation 10 is 1; an unknown one gives the default.
    EXPECT_EQ(m_sestavy.FindBankSpojeni(10)->bspoj_id, 1);
    EXPECT_EQ(m_sestavy.FindBankSpojeni(20)->bspoj_id, 2);
    EXPECT_EQ(m_sestavy.FindBankSpojeni(99)->bspoj_id, 3);
    EXPECT_EQ(m_sestavy.GetBankSpojeni(2)->ucet, QStringLiteral("555"));
    EXPECT_EQ(m_sestavy.GetBankSpojeni(5)->bspoj_id, 3);

    // Payment information without configuration: method 1, the caller's connection and
    // recipient; the bank text is account, bank code, variable, specific, constant symbol.
    const CAoPlatbaInfo info = CDBSestavyPlatby(m_sestavy).GetPlatbaInfo(3000, 1, 20);
    EXPECT_EQ(info.platba_zpusob, 1);
    EXPECT_EQ(info.platba_kod, 3000);
    EXPECT_EQ(info.banka_text, QStringLiteral("19-123457\n0100\n111\n333\n0558\n"));
    EXPECT_EQ(info.banka_id, 30);
    EXPECT_EQ(info.vlastnik_id, 10);
    EXPECT_EQ(info.prijemce_id, 20);
    // Connection id 0: five empty lines even though there is a default connection.
    const CAoPlatbaInfo bez = CDBSestavyPlatby(m_sestavy).GetPlatbaInfo(3000, 0, 20);
    EXPECT_EQ(bez.banka_text, QStringLiteral("\n\n\n\n\n"));
    EXPECT_EQ(bez.banka_id, 0);
    EXPECT_EQ(bez.vlastnik_id, 0);
}

TEST_F(CDBSestavyTest, AFirmWithoutConnectionsGivesNoneAndEmptyPaymentLines)
{
    init();
    EXPECT_EQ(m_sestavy.FindBankSpojeni(10), nullptr);
    EXPECT_EQ(m_sestavy.GetBankSpojeni(1), nullptr);
    // The cache is tried again on each look-up: a connection stored now is found.
    sql("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, ustav) VALUES "
        "(1, 1, 20, 0, '555', '0300')");
    const CAoPlatbaInfo info = CDBSestavyPlatby(m_sestavy).GetPlatbaInfo(3000, 7, 20);
    EXPECT_EQ(info.banka_text, QStringLiteral("\n\n\n\n\n"));
    EXPECT_EQ(info.banka_id, 0);
    EXPECT_EQ(m_sestavy.FindBankSpojeni(20)->bspoj_id, 1);
}

TEST(CAoPlatbaInfoTest, OrdersByTheMembersInTurn)
{
    CAoPlatbaInfo a;
    EXPECT_EQ(a.platba_zpusob, 3);
    CAoPlatbaInfo b = a;
    EXPECT_EQ(a, b);
    b.vlastnik_id = 1;
    EXPECT_LT(a, b);
    // An earlier member decides before a later one.
    a.banka_text = QStringLiteral("b");
    b.banka_text = QStringLiteral("a");
    EXPECT_GT(a, b);
    a.platba_kod = 1;
    b.platba_kod = 2;
    EXPECT_LT(a, b);
}
