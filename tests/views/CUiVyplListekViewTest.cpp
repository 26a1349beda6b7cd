// The pay-slip window on a month computed through the payroll engine: shown under the
// offscreen platform, it builds the slip of the open employee and draws it; the figures are
// read back from the drawn page.

#include "views/CUiVyplListekView.h"

#include "SeznamyFixture.h"
#include "reports/CAoSestPrvek.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

class CUiVyplListekViewTest : public SeznamyFixture
{
protected:
    static std::optional<CAoSestPrvek> prvek(const CAoSestStrana& strana, int kind,
                                             const QString& text)
    {
        for (const CAoSestPrvek& p : strana.Prvky())
            if (p.Kind() == kind && p.Text() == text)
                return p;
        return std::nullopt;
    }
};

// March 2009, 20 000 Kč: net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850, paid in cash.
TEST_F(CUiVyplListekViewTest, ShowsTheComputedMonthOfTheOpenEmployee)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {
        // The slip shows the components by their abbreviations.
        CBoCasovyStav::GetSlozkyStav().SetText(kPlat, QString(), QStringLiteral("Plat"),
                                               QStringLiteral("Plat"), QChar());
    });
    CUiVyplListekView view;
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    const CAoSestStrana& strana = view.Strana();
    const int lh = view.VyskaRadku();
    ASSERT_GT(lh, 0);
    // The title line on row 1 names the slip and the month.
    const auto titul = prvek(strana, -1, QStringLiteral("Výplatní lístek"));
    ASSERT_TRUE(titul);
    EXPECT_EQ(titul->Y(), -lh);
    ASSERT_TRUE(prvek(strana, -2, QStringLiteral("Březen 2009")));
    // The relation block on the left: "Hlavní poměr", 40:00 a week and the wage item.
    ASSERT_TRUE(prvek(strana, -1, QStringLiteral("Hlavní poměr")));
    ASSERT_TRUE(prvek(strana, -2, QStringLiteral("40:00")));
    ASSERT_TRUE(prvek(strana, -1, QStringLiteral("Plat")));
    // The summary on the right half: gross and net on the first body row (row 4).
    const auto hruba = prvek(strana, -2, QStringLiteral("20 000"));
    ASSERT_TRUE(hruba);
    EXPECT_EQ(hruba->Y(), -4 * lh);
    const auto cista = prvek(strana, -2, QStringLiteral("15 850"));
    ASSERT_TRUE(cista);
    EXPECT_EQ(cista->Y(), -4 * lh);
    // The amount to pay out is the last line; its text right-aligned at 99 % of the width.
    const auto vyplata = prvek(strana, -1, QStringLiteral("Hotovost-Osobně"));
    ASSERT_TRUE(vyplata);
    int posledni = 0;
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Kind() == -2 && p.Text() == QStringLiteral("15 850") && p.Y() == vyplata->Y())
            posledni = p.X();
    EXPECT_EQ(posledni, view.Radky().Sirka() * 99 / 100);
    EXPECT_LT(vyplata->Y(), -4 * lh);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QImage obraz = view.grab().toImage();
    EXPECT_TRUE(obraz.save(slozka + QStringLiteral("/zulpas-vyplatni-listek.png")));
    // Something dark was painted in the window.
    int tmavych = 0;
    for (int y = 0; y < obraz.height(); y += 2)
        for (int x = 0; x < obraz.width(); x += 2)
            tmavych += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(tmavych, 100);
}

// Without an open employee the window draws an empty slip: no lines and no frame.
TEST_F(CUiVyplListekViewTest, NoOpenEmployeeDrawsNothing)
{
    CUiVyplListekView view;
    view.resize(600, 400);
    view.Obnovit();
    EXPECT_TRUE(view.Radky().Radky().empty());
    EXPECT_EQ(view.Strana().CountPrvky(-10), 0);
    EXPECT_EQ(view.Strana().CountPrvky(-1) + view.Strana().CountPrvky(-2), 0);
}

} // namespace
