// The average earnings list of one relation: the span of column 2, the sums over it and the
// thirteen month columns, read from the relation's working records; and the window with its
// group commands on a month computed through the payroll engine.

#include "views/CUiPrumVydView.h"

#include "../forms/DovolOkna.h"
#include "SeznamyFixture.h"
#include "SeznamyTestStav.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPracPomerS.h"

#include <gtest/gtest.h>

namespace {

constexpr int kVymZaklad = 23; // "Vyměřovací základ (Hrubá mzda)", whole crowns

// Earnings (item 23) of 20 000 Kč in each month of January to May 2009, 5 000 Kč in June
// 2008 and 7 000 Kč in May 2008.
CAoPracPomerS pomerSVydelky()
{
    CAoPracPomerS pomer(1);
    const auto mesic = [&pomer](quint8 m, quint16 rok, qint32 vydelek) {
        CAoPomerMesS radek(GetObdobiKod(CAoObdobi(m, rok)));
        radek.prum_vydelek = vydelek;
        pomer.SetMesPrumer(radek.mesic, radek);
    };
    for (quint8 m = 1; m <= 5; ++m)
        mesic(m, 2009, 20000);
    mesic(6, 2008, 5000);
    mesic(5, 2008, 7000);
    return pomer;
}

QString souctem(quint8 rozpeti)
{
    for (const CUiPrumVydView::Radek& r : CUiPrumVydView::Radky(
             pomerSVydelky(), CUiPrumVydView::kPrumer, rozpeti, CAoObdobi(5, 2009)))
        if (r.polozka == kVymZaklad)
            return r.texty.value(2);
    return QStringLiteral("<none>");
}

// Year: January to May 2009 = 100 000; quarter: April and May = 40 000; half-year: January
// to May = 100 000; twelve months: June 2008 to May 2009 = 105 000 (May 2008 left out).
TEST(PrumVydRadkyTest, ColumnTwoSumsTheSpan)
{
    EXPECT_EQ(souctem(CUiPrumVydView::kRok), CAoPomerMesS::FormatKodu(kVymZaklad, 100000));
    EXPECT_EQ(souctem(CUiPrumVydView::kCtvrtleti), CAoPomerMesS::FormatKodu(kVymZaklad, 40000));
    EXPECT_EQ(souctem(CUiPrumVydView::kPololeti), CAoPomerMesS::FormatKodu(kVymZaklad, 100000));
    EXPECT_EQ(souctem(CUiPrumVydView::kDvanactMesicu),
              CAoPomerMesS::FormatKodu(kVymZaklad, 105000));
}

TEST(PrumVydRadkyTest, TitlesAndMonthColumns)
{
    const QStringList t = CUiPrumVydView::GetTitulky(CUiPrumVydView::kRok, CAoObdobi(5, 2009));
    ASSERT_EQ(t.size(), 16);
    EXPECT_EQ(t[0], "Hodnota");
    EXPECT_EQ(t[2], "Rok 2009");
    EXPECT_EQ(t[3], "05 / 2009");
    EXPECT_EQ(t[15], "05 / 2008");
    EXPECT_EQ(CUiPrumVydView::GetTitulky(CUiPrumVydView::kDvanactMesicu, CAoObdobi(5, 2009))[2],
              "12 měsíců");

    // Every group, items 15, 37, 49 and 62 never listed: 14 + 14 + 18 + 14 + 18 rows.
    const auto radky = CUiPrumVydView::Radky(pomerSVydelky(), CUiPrumVydView::kVse,
                                             CUiPrumVydView::kRok, CAoObdobi(5, 2009));
    EXPECT_EQ(radky.size(), 78u);
    for (const auto& r : radky) {
        EXPECT_TRUE(r.polozka != 15 && r.polozka != 37 && r.polozka != 49 && r.polozka != 62);
        EXPECT_EQ(r.texty.size(), 16);
        EXPECT_FALSE(r.texty[0].isEmpty()) << r.polozka;
        // The holiday group shows the month's value in column 2.
        if (r.skupina == CUiPrumVydView::kDovolena) {
            EXPECT_EQ(r.texty[2], r.texty[3]) << r.polozka;
        }
    }
    const auto vydelek = std::find_if(radky.begin(), radky.end(),
                                      [](const auto& r) { return r.polozka == kVymZaklad; });
    ASSERT_NE(vydelek, radky.end());
    EXPECT_EQ(vydelek->texty[3], CAoPomerMesS::FormatKodu(kVymZaklad, 20000));
    EXPECT_EQ(vydelek->texty[4], CAoPomerMesS::FormatKodu(kVymZaklad, 20000));
    // December 2008 has no row: it shows 0.
    EXPECT_EQ(vydelek->texty[8], CAoPomerMesS::FormatKodu(kVymZaklad, 0));
    EXPECT_EQ(vydelek->texty[15], CAoPomerMesS::FormatKodu(kVymZaklad, 7000));
}

class PrumVydViewTest : public SeznamyFixture
{
protected:
    void otevrit()
    {
        m_stav.view = CUiPrumVydView::kView;
        m_pohled = std::make_unique<CUiPrumVydView>(&m_stav, m_stav,
                                                    CBoFormKontext(*SeznamyFixture::m_stav));
        m_stav.pohled = m_pohled.get();
        m_pohled->resize(900, 400);
        m_pohled->show();
        m_pohled->OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pohled.get()));
    }

    TestStav m_stav;
    std::unique_ptr<CUiPrumVydView> m_pohled;
};

// Switch mode with two groups keeps the first; a group command then shows that group alone;
// "Zobrazit vše" brings every group back. The settings survive a new window.
TEST_F(PrumVydViewTest, GroupCommandsAndTheirSettings)
{
    mesic(3, 2009);
    otevrit();
    EXPECT_EQ(m_pohled->topLevelItemCount(), 78);
    EXPECT_EQ(m_pohled->headerItem()->text(2), "Rok 2009");
    dovolSnimek(m_pohled.get(), QStringLiteral("zulpas-prumvyd-seznam.png"));

    m_pohled->OnCommand(CUiPrumVydView::kCmdVse);
    m_pohled->OnCommand(CUiPrumVydView::kCmdSkupina);     // 0x01 off
    m_pohled->OnCommand(CUiPrumVydView::kCmdSkupina + 3); // 0x08 off
    m_pohled->OnCommand(CUiPrumVydView::kCmdSkupina + 4); // 0x10 off: 0x06 left
    EXPECT_EQ(m_pohled->GetSkupiny(), 0x06);
    m_pohled->OnCommand(CUiPrumVydView::kCmdPrepinace);
    EXPECT_EQ(m_pohled->GetSkupiny(), 0x22);
    EXPECT_EQ(m_pohled->topLevelItemCount(), 14);
    m_pohled->OnCommand(CUiPrumVydView::kCmdSkupina + 3);
    EXPECT_EQ(m_pohled->GetSkupiny(), 0x28);
    m_pohled->OnCommand(CUiPrumVydView::kCmdCtvrtleti);
    EXPECT_EQ(m_pohled->headerItem()->text(2), "Čtvrtletí");
    EXPECT_EQ(m_stav.nastaveni[CUiPrumVydView::kView], qint16(0x28 | (1 << 8)));

    CUiPrumVydView znovu(&m_stav, m_stav, CBoFormKontext(*SeznamyFixture::m_stav));
    EXPECT_EQ(znovu.GetSkupiny(), 0x28);
    EXPECT_EQ(znovu.GetRozpeti(), CUiPrumVydView::kCtvrtleti);
    m_pohled->OnCommand(CUiPrumVydView::kCmdVse);
    EXPECT_EQ(m_pohled->GetSkupiny(), CUiPrumVydView::kVse);
}

// The converted head count of the disabled-employees statistics comes from the month's hours
// and the fund stored in the month's row: the relation worked its whole March, one full-time
// person (1,00), and only March has a row, so the year's sum is the same.
TEST_F(PrumVydViewTest, TheConvertedHeadCountComesFromTheMonthsOwnFund)
{
    mesic(3, 2009);
    otevrit();
    constexpr int kPrepocteny = 68;
    const int radek = m_pohled->FindRowByData(kPrepocteny);
    ASSERT_GE(radek, 0);
    const QTreeWidgetItem* polozka = m_pohled->topLevelItem(radek);
    EXPECT_EQ(polozka->text(3), FormatOzpHodnota('D', 100));
    EXPECT_EQ(polozka->text(2), FormatOzpHodnota('D', 100));
    // February has no row: 0.
    EXPECT_EQ(polozka->text(4), FormatOzpHodnota('D', 0));
}

// A relation number that the engine does not hold leaves the list empty.
TEST_F(PrumVydViewTest, UnknownRelationShowsNoRows)
{
    mesic(3, 2009);
    m_stav.pomer = 9;
    otevrit();
    EXPECT_EQ(m_pohled->topLevelItemCount(), 0);
}

// The monthly lists' Ctrl+letter shortcut inserts the component here too, into the relation
// shown.
TEST_F(PrumVydViewTest, AShortcutLetterInsertsTheComponent)
{
    constexpr quint16 kOdmena = 1100;
    mesic(3, 2009, [](CBoMzdyStroj&) {
        definuj(kOdmena, 4, 0x01, CAoObdobi(3, 2009));
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kOdmena, QString(), QStringLiteral("Odměna"), QString(), QChar(u'o'));
    });
    otevrit();
    EXPECT_EQ(m_pohled->GetShortcutCount(),
              int(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetPismena().size()));
    m_pohled->setFocus();
    QTest::keyClick(m_pohled.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({51100}));
}

} // namespace
