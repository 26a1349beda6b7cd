// The 2009 lists of the insured relations of each office, printed from the premium overview's
// work table: pages of 45 relations per category, totals on a category's last page, the page
// titles and the rows that fall into no category.

#include "reports/CBoSestSocPoj09.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "support/TempFolder.h"

namespace {

// Office 50: 46 relations insured for sickness with participation, one pension-only one and
// one with both insurances set, which belongs to no category.
class SocPoj09Test : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
            "(1, 50, 3, 'OSSZ Praha-západ', 'PZ', 'Praha-západ')");
        OtevritFirmu();
        if (HasFatalFailure())
            return;
        CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
        for (int i = 1; i <= 46; ++i) {
            PrehlSocpZapis r = radek(i, true, false);
            r.nemppoj_zap_prijem = 1000;
            r.nemppoj_pojist_zam = 65;
            // The first three: "***" without the coefficient, "MR", and nothing for kind 2.
            r.koefPoj = i == 1 ? 0 : 1;
            r.malkrat = i == 1 ? 1 : (i == 2 ? 1 : (i == 3 ? 2 : 0));
            r.maxPoj = i == 2;
            CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
        }
        PrehlSocpZapis d = radek(47, false, true);
        d.duchpoj_zap_prijem = 500;
        d.duchpoj_pojist_zam = 33;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, d);
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, radek(48, true, true));
        CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();
    }

    static PrehlSocpZapis radek(int pracovnik, bool nem, bool duch)
    {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = 1;
        r.socspravaId = 50;
        r.ucastPoj = true;
        r.nemPoj = nem;
        r.duchPoj = duch;
        r.ppomStav = 1;
        r.koefPoj = 1;
        r.koefDen = 1;
        r.uplneJmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik, 2, 10, QLatin1Char('0'));
        r.rodneCislo = QStringLiteral("80010100%1").arg(pracovnik, 2, 10, QLatin1Char('0'));
        return r;
    }

    static CAoSestParam param() { return ParamMesice(82, 80, CAoObdobi(3, 2009)); }
};

using prvky::textNa;

// Row k of a page at y -410 - 50 k from the origin (0, 100).
int radekY(int k)
{
    return 100 - 410 - 50 * k;
}

QString titul(const CBoSestSocPoj09& s, int strana)
{
    CAoTiskInfo info;
    info.m_nCurPage = s.PrvniStrana() + strana - 1;
    return s.GetPageTitle(&info);
}

} // namespace

TEST_F(SocPoj09Test, FortySixRelationsTakeTwoPagesWithTheTotalsOnTheSecond)
{
    CBoSestSocPoj09 s(82, &m_sestavy, param());
    // Category 1: (46 + 44) / 45 = 2 pages; category 3: 1 page.
    ASSERT_EQ(s.PreparePages(1), 3);
    EXPECT_EQ(titul(s, 1), QStringLiteral("50-KOD-PZ-Praha-západ-N-A"));
    EXPECT_EQ(titul(s, 3), QStringLiteral("50-KOD-PZ-Praha-západ-D-A"));

    const auto prvni = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(prvni, -1, 15, radekY(0)), QStringLiteral("8001010001"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(0)), QStringLiteral("***"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(1)), QStringLiteral("MR"));
    EXPECT_EQ(textNa(prvni, -3, 1405, radekY(1)), QStringLiteral("M"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(2)), QString());
    EXPECT_EQ(textNa(prvni, -2, 1615, radekY(44)), QStringLiteral("1 000"));
    EXPECT_EQ(textNa(prvni, -1, 15, radekY(44)), QStringLiteral("8001010045"));
    EXPECT_EQ(textNa(prvni, -3, 100, 100 - 2660), QString());
    // The column rulings run down the table from its top, 240 mm, not up across the head.
    const CAoSestPrvek* ruling = prvky::najit(prvni, -4, 200, 100 - 310);
    ASSERT_NE(ruling, nullptr);
    EXPECT_EQ(ruling->B(), 2400);

    // Page 2: relation 46 and the totals: 46 relations, 46 000 and 46 x 65 = 2 990.
    const auto druha = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(druha, -1, 15, radekY(0)), QStringLiteral("8001010046"));
    EXPECT_EQ(textNa(druha, -1, 15, radekY(1)), QString());
    EXPECT_EQ(textNa(druha, -3, 100, 100 - 2660), QStringLiteral("CELKEM:"));
    EXPECT_EQ(textNa(druha, -1, 675, 100 - 2660), QStringLiteral("46"));
    EXPECT_EQ(textNa(druha, -2, 1615, 100 - 2660), QStringLiteral("46 000"));
    EXPECT_EQ(textNa(druha, -2, 1815, 100 - 2660), QStringLiteral("2 990"));

    // The pension-only page, the office's last: its totals and the row of no category.
    const auto treti = prvky::Nakreslit(s, 3);
    EXPECT_EQ(textNa(treti, -2, 1815, 100 - 2660), QStringLiteral("33"));
    EXPECT_EQ(textNa(treti, -1, 15, 100 - 2730),
              QStringLiteral("Záznamy bez kategorie pojištění (nevytištěny): 1"));
    EXPECT_EQ(textNa(druha, -1, 15, 100 - 2730), QString());
}

TEST_F(SocPoj09Test, ListsExportedToPdf)
{
    CBoSestSocPoj09 s(82, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("seznam.pdf"));
    prvky::TisknoutPdf(s, cesta, 3);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 3);
    const QString prvni = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(dukaz::bez("činnosti nemocensky pojištěné s účastí")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("8001010045")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("CELKEM")));
    const QString druha = dukaz::textStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("CELKEM")));
    EXPECT_TRUE(druha.contains(QStringLiteral("46 000")));
    EXPECT_TRUE(druha.contains(QStringLiteral("2 990")));
    EXPECT_TRUE(dukaz::textStrany(cesta, 3).contains(dukaz::bez("důchodově pojištěné s účastí")));
}
