#include "forms/CUiKPPomDovDlg.h"

#include "DovolFixture.h"
#include "DovolOkna.h"
#include "forms/CBoKXDovolWiz.h"
#include "support/KontextTestu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class PPomDovDlgTest : public DovolTest
{
protected:
    static constexpr int kDvanactPuv = 5247;
    static constexpr int kDvanactOpr = 5250;
    static constexpr int kLetuvazOpr = 5266;
    static constexpr int kJinaOpr = 5252;
    static constexpr int kSmenyPuv = 5288;
    static constexpr int kSmenyOpr = 5289;
};

// The corrections are applied with "Použít" after the question, the holiday form's state
// follows, and Storno puts the row back as it was.
TEST_F(PPomDovDlgTest, AppliedCorrectionsAreTakenBackByStorno)
{
    radek2009();
    CBoKXDovolWiz dovolena(nullptr, 0, ParamKontextu(casovyStav));
    dovolena.LoadPomer(stroj(), pomer());
    const qint16 lonskaPred = dovolena.m_lonska;

    CUiKPPomDovDlg dlg(stroj(), &dovolena, 1, 2010, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Pracovní poměr - Dovolená");
    // The year before the period in use, in bold DejaVu Sans of 12 points.
    auto* rok = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKPPomDovDlg::kIdRok));
    EXPECT_EQ(rok->text(), "2009");
    EXPECT_TRUE(rok->font().bold());
    EXPECT_EQ(rok->font().pointSize(), 12);
    // 103: 3 twelfths on both sides, the closed recalculations shown but fixed.
    EXPECT_EQ(dovolEdit(&dlg, kDvanactPuv)->text(), "3");
    EXPECT_EQ(dovolEdit(&dlg, kDvanactOpr)->text(), "3");
    auto* uzavreno = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKPPomDovDlg::kIdKraceniUzavreno));
    EXPECT_TRUE(uzavreno->isChecked());
    EXPECT_FALSE(uzavreno->isEnabled());
    EXPECT_FALSE(GetDlgItem(&dlg, kSmenyPuv)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, kSmenyOpr)->isVisible());
    EXPECT_TRUE(dovolEdit(&dlg, 5265)->isReadOnly());

    dovolPsat(&dlg, kDvanactOpr, QStringLiteral("5"));
    // 20 days of entitlement by work load corrected to 15.
    dovolPsat(&dlg, kLetuvazOpr, QStringLiteral("15"));
    dovolSnimek(&dlg, QStringLiteral("zulpas-dovolena-oprava.png"));
    {
        DovolOdpovedi odpovedi({true});
        dovolKlik(&dlg, CUiKPPomDovDlg::kIdPouzit);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty.first().startsWith("POZOR! Chystáte se provést opravy"));
    }
    EXPECT_EQ(pomer()->FindDovRok(2009)->dvanact, 105);
    EXPECT_EQ(pomer()->FindDovRok(2009)->letuvaz, 30);
    // Five days less of last year's entitlement leave five days (10 half days) less to carry.
    EXPECT_EQ(dovolena.m_lonska, lonskaPred - 10);

    dovolPsat(&dlg, kJinaOpr, QStringLiteral("4"));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
    EXPECT_FALSE(dlg.isVisible());
    const CAoPomerDovRok* r = pomer()->FindDovRok(2009);
    EXPECT_EQ(r->dvanact, 103);
    EXPECT_EQ(r->letuvaz, 40);
    EXPECT_EQ(r->jina, 2);
    EXPECT_EQ(dovolena.m_lonska, lonskaPred);
}

// "Použít" answered No writes nothing; the confirm button asks whether the corrections are
// final: No keeps the dialog open, Yes closes it and the opener writes what was typed.
TEST_F(PPomDovDlgTest, ConfirmedCorrectionsAreWrittenByTheOpener)
{
    radek2009();
    CUiKPPomDovDlg dlg(stroj(), nullptr, 1, 2010, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, kJinaOpr, QStringLiteral("3,5"));
    {
        DovolOdpovedi odpovedi({false});
        dovolKlik(&dlg, CUiKPPomDovDlg::kIdPouzit);
    }
    EXPECT_EQ(pomer()->FindDovRok(2009)->jina, 2);
    {
        DovolOdpovedi odpovedi({false});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty.first().startsWith("POZOR! Opravy údajů o dovolené"));
    }
    EXPECT_TRUE(dlg.isVisible());
    {
        DovolOdpovedi odpovedi({true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    }
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // 3.5 days = 7 half days.
    EXPECT_EQ(pomer()->FindDovRok(2009)->jina, 7);
}

// An emptied twelfths field is refused with its message and nothing is written.
TEST_F(PPomDovDlgTest, AnEmptiedTwelfthsFieldIsRefused)
{
    radek2009();
    CUiKPPomDovDlg dlg(stroj(), nullptr, 1, 2010, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, kDvanactOpr, QString());
    dovolPsat(&dlg, kJinaOpr, QStringLiteral("1"));
    DovolOdpovedi odpovedi({true});
    dovolKlik(&dlg, CUiKPPomDovDlg::kIdPouzit);
    ASSERT_EQ(odpovedi.texty.size(), 2);
    EXPECT_EQ(odpovedi.texty.last(), "Dvanáctiny dovolené musí být v rozsahu 0 až 12!");
    EXPECT_EQ(pomer()->FindDovRok(2009)->dvanact, 103);
    EXPECT_EQ(pomer()->FindDovRok(2009)->jina, 2);
}

// The boxes around a control, innermost first: the left column "Dny dovolené" holds the
// closed-record row and the reductions, and its inner "Dny dovolené" the entitlement rows from
// "Bez nároku" to "J i n á:"; the right column "Dny dodatkové" holds the additional holiday and
// an inner "Dny dovolené" of the days settled, which holds "V dalším roce".
TEST_F(PPomDovDlgTest, TheRowsStandInTheirNestedBoxes)
{
    radek2009();
    CBoKXDovolWiz dovolena(nullptr, 0, ParamKontextu(casovyStav));
    dovolena.LoadPomer(stroj(), pomer());
    CUiKPPomDovDlg dlg(stroj(), &dovolena, 1, 2010, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const auto boxy = [&dlg](int id) {
        QStringList titulky;
        QWidget* w = GetDlgItem(&dlg, id);
        for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != &dlg; p = p->parentWidget())
            if (auto* box = qobject_cast<QGroupBox*>(p))
                titulky << box->title();
        return titulky;
    };
    const QStringList levy{"Dny dovolené"};
    const QStringList levyDny{"Dny dovolené", "Dny dovolené"};
    const QStringList pravy{"Dny dodatkové"};
    const QStringList zuctovano{"Dny dovolené", "Dny dodatkové"};
    const QStringList dalsiRok{"V dalším roce", "Dny dovolené", "Dny dodatkové"};
    const struct
    {
        int id;
        const QStringList& boxy;
    } radky[] = {{5357, levy},    {5358, levy},      {5239, levyDny},   {5250, levyDny},
                 {5302, levyDny}, {5266, levyDny},   {5252, levyDny},   {5258, levy},
                 {5260, levy},    {5275, levy},      {5366, pravy},     {5249, pravy},
                 {5256, pravy},   {5244, zuctovano}, {5254, zuctovano}, {5315, dalsiRok},
                 {5318, dalsiRok}};
    for (const auto& r : radky)
        EXPECT_EQ(boxy(r.id), r.boxy) << r.id;
}

} // namespace
