#include "forms/CUiKZdravpojPsh.h"

#include "DovolOkna.h"
#include "ZdravpojFixture.h"
#include "forms/CUiZpojZmenaDlg.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ZdravpojPshTest : public ZdravpojTest
{
protected:
    std::unique_ptr<CUiKZdravpojPsh> otevrit()
    {
        auto sheet = std::make_unique<CUiKZdravpojPsh>(&stroj(), CUiKZdravpojPsh::kIdTitulek,
                                                       nullptr, CBoFormKontext(casovyStav));
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    static QLabel* popisek(QWidget* stranka)
    {
        return qobject_cast<QLabel*>(GetDlgItem(stranka, CUiKZdravPojPpg::kIdPopisek));
    }

    static bool povoleno(QWidget* stranka, int id)
    {
        QWidget* prvek = GetDlgItem(stranka, id);
        return prvek && prvek->isEnabled();
    }

    // Runs `krok` on the change dialog that the next click opens.
    static void vDialogu(std::function<void(CUiZpojZmenaDlg*)> krok)
    {
        QTimer::singleShot(0, [krok] {
            auto* dlg = dynamic_cast<CUiZpojZmenaDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            krok(dlg);
        });
    }

    // In the change dialog: the insurer from the picker, the number typed, "Změnit od:" chosen
    // with the keyboard (Home: this month, End: the next), then OK.
    void zmenit(CUiKZdravpojPsh& sheet, qint32 pojistovna, const QString& cislo, Qt::Key odkdy)
    {
        vDialogu([pojistovna, cislo, odkdy](CUiZpojZmenaDlg* dlg) {
            dlg->SetVyberPojistovny([pojistovna] { return pojistovna; });
            dovolKlik(dlg, CUiZpojZmenaDlg::kIdPojistovna);
            dovolPsat(dlg, CUiZpojZmenaDlg::kIdCislo, cislo);
            auto* combo = qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiZpojZmenaDlg::kIdOdkdy));
            combo->setFocus();
            QTest::keyClick(combo, odkdy);
            dovolKlik(dlg, 1);
        });
        dovolKlik(&sheet.GetStrana2(), CUiKZdravpoj2Ppg::kIdZmena);
    }
};

// No change recorded: the sheet opens on the first page with a bold caption; the second page
// is empty, without a caption, and "Zrušit změnu" is disabled. A change from the next month
// made through the dialog sends the sheet back to the first page; the second page then shows
// it in the normal font from 1 February 2010.
TEST_F(ZdravpojPshTest, WithoutAChangeTheSheetStartsOnTheCurrentInsurer)
{
    auto sheet = otevrit();
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    EXPECT_TRUE(popisek(&sheet->GetStrana1())->font().bold());
    EXPECT_EQ(popisek(&sheet->GetStrana1())->text(),
              QStringLiteral("Pojišťovna platná pro tento měsíc"));
    EXPECT_EQ(dovolEdit(&sheet->GetStrana1(), CUiKZdravPojPpg::kIdKod)->text(), "901");
    EXPECT_TRUE(popisek(&sheet->GetStrana2())->text().isEmpty());
    EXPECT_FALSE(povoleno(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdZrusit));
    dovolSnimek(sheet.get(), QStringLiteral("zulpas-zdravpoj-psh.png"));

    sheet->GetTabs()->setCurrentIndex(1);
    zmenit(*sheet, druha, QStringLiteral("456"), Qt::Key_End);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 %2/456/0 0").arg(prvni).arg(druha));
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    sheet->GetTabs()->setCurrentIndex(1);
    EXPECT_EQ(popisek(&sheet->GetStrana2())->text(),
              QStringLiteral("Pojišťovna platná od následujícího měsíce"));
    EXPECT_FALSE(popisek(&sheet->GetStrana2())->font().bold());
    EXPECT_EQ(dovolEdit(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdDatum)->text(),
              QStringLiteral("1. 2.2010"));
    EXPECT_TRUE(povoleno(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdZrusit));
}

// A change valid from this month: the sheet opens on the second page, bold "pro tento měsíc";
// the first page shows the month before in the normal font. "Zrušit změnu" removes the
// change at once and shows the first page; cancelling the sheet keeps the removal.
TEST_F(ZdravpojPshTest, AChangeFromThisMonthOpensTheChangePageAndCanBeCancelled)
{
    ASSERT_TRUE(stroj().SetZdravPojZmena(druha, QStringLiteral("456"), false, true, false));
    auto sheet = otevrit();
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_TRUE(popisek(&sheet->GetStrana2())->font().bold());
    EXPECT_EQ(popisek(&sheet->GetStrana2())->text(),
              QStringLiteral("Pojišťovna platná pro tento měsíc"));
    EXPECT_FALSE(popisek(&sheet->GetStrana1())->font().bold());
    EXPECT_EQ(popisek(&sheet->GetStrana1())->text(),
              QStringLiteral("Pojišťovna platná minulý měsíc"));

    dovolKlik(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdZrusit);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 -").arg(prvni));
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    EXPECT_EQ(popisek(&sheet->GetStrana1())->text(),
              QStringLiteral("Pojišťovna platná pro tento měsíc"));
    dovolKlik(sheet.get(), 2);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 -").arg(prvni));
}

// A change from this month through the dialog keeps the second page and shows the new insurer
// there; the number corrected on the first page is saved with OK by the opener.
TEST_F(ZdravpojPshTest, AChangeFromThisMonthStaysOnTheChangePage)
{
    int vysledek = 0;
    QTimer::singleShot(0, [this] {
        auto* sheet = dynamic_cast<CUiKZdravpojPsh*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        dovolPsat(&sheet->GetStrana1(), CUiKZdravPojPpg::kIdCislo, QStringLiteral("8001011234"));
        sheet->GetTabs()->setCurrentIndex(1);
        // The first page's number stays as typed: only an activated page reads the engine.
        zmenit(*sheet, druha, QStringLiteral("456"), Qt::Key_Home);
        EXPECT_EQ(sheet->GetActiveIndex(), 1);
        EXPECT_EQ(dovolEdit(&sheet->GetStrana2(), CUiKZdravPojPpg::kIdNazev)->text(),
                  QStringLiteral("Pojišťovna 902"));
        EXPECT_EQ(dovolEdit(&sheet->GetStrana2(), CUiKZdravpoj2Ppg::kIdDatum)->text(),
                  QStringLiteral("1. 1.2010"));
        dovolKlik(sheet, 1);
    });
    vysledek = CUiKZdravpojPsh::Otevrit(&stroj(), false, nullptr, CBoFormKontext(casovyStav));
    EXPECT_EQ(vysledek, 1);
    EXPECT_EQ(polozky(), QStringLiteral("%1/8001011234/0 %2/456/0 1").arg(prvni).arg(druha));
}

// A read-only sheet cannot be confirmed, and its change page removes nothing.
TEST_F(ZdravpojPshTest, AReadOnlySheetWritesNothing)
{
    ASSERT_TRUE(stroj().SetZdravPojZmena(druha, QStringLiteral("456"), false, false, false));
    QTimer::singleShot(0, [] {
        auto* sheet = dynamic_cast<CUiKZdravpojPsh*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        sheet->GetStrana2().OnZrusitZmenu();
        EXPECT_FALSE(GetDlgItem(sheet, 1)->isEnabled());
        dovolKlik(sheet, 2);
    });
    CUiKZdravpojPsh::Otevrit(&stroj(), true, nullptr, CBoFormKontext(casovyStav));
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 %2/456/0 0").arg(prvni).arg(druha));
}

} // namespace
