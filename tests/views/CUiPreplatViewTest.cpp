#include "views/CUiPreplatView.h"

#include "forms/PreplatkyDaneFixture.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/CUiStavMesDanDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PreplatHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiPreplatView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    CUiPreplatView* seznam = nullptr;
};

class PreplatViewTest : public PreplatkyDaneTest
{
protected:
    std::unique_ptr<CUiPreplatView> otevrit()
    {
        auto seznam = std::make_unique<CUiPreplatView>(&host, CBoFormKontext(*m_stav));
        host.seznam = seznam.get();
        seznam->resize(900, 300);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    static void klik(CUiPreplatView& seznam, int row)
    {
        const QRect radek = seznam.visualItemRect(seznam.topLevelItem(row));
        QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, radek.center());
    }

    // March 2009 with tax office 77 and its amounts, opened (Return on its month row) so that
    // the office's row stands below it.
    std::unique_ptr<CUiPreplatView> otevritBrezen(const CAoStavDan::Castky& castky)
    {
        EXPECT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 903, kFinUrad, 4,
                                                                       castky, {}),
                  nullptr);
        auto seznam = otevrit();
        klik(*seznam, 0);
        QTest::keyClick(seznam.get(), Qt::Key_Return);
        EXPECT_EQ(klice(*seznam), (QList<qint64>{903, -kFinUrad, 902, 901}));
        return seznam;
    }

    static QList<qint64> klice(const CUiPreplatView& seznam)
    {
        QList<qint64> vysledek;
        for (int row = 0; row < seznam.topLevelItemCount(); ++row)
            vysledek.append(GetListItemData(&seznam, row));
        return vysledek;
    }

    PreplatHost host;
};

} // namespace

// Processing March 2009 with months from January: March, February and January, newest first;
// an edit on January's row opens it and lists its tax office 77 (kind 4) below it, not the
// social-security office or the insurer. January's advance-tax overpayments are -2 000, -20,
// -30 and -40 crowns (stored in hundredths): -2 090; withholding -500.
TEST_F(PreplatViewTest, TheMonthsComeNewestFirstAndTheOpenMonthListsItsTaxOffices)
{
    auto seznam = otevrit();
    EXPECT_EQ(seznam->columnCount(), 7);
    EXPECT_EQ(seznam->headerItem()->text(0), QStringLiteral("Měsíc/Rok"));
    ASSERT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901}));
    EXPECT_EQ(seznam->topLevelItem(2)->text(2), QStringLiteral("-2 090"));
    EXPECT_EQ(seznam->topLevelItem(2)->text(5), QStringLiteral("-500"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("0"));

    const QRect leden = seznam->visualItemRect(seznam->topLevelItem(2));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, leden.center());
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_EQ(seznam->GetOtevreny(), CAoObdobi(1, 2009));
    ASSERT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901, -kFinUrad}));
    EXPECT_EQ(seznam->topLevelItem(3)->text(2), QStringLiteral("-2 090"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(seznam->grab().save(slozka + QStringLiteral("/zulpas-preplatky.png")));
}

// "Leden" of the processed year is offered and, chosen, checked; "Prosinec min." (December
// 2008) lies before the data and is not offered; "Návrat do přítomnosti" is then offered.
TEST_F(PreplatViewTest, TheMonthCommandsOfferOnlyPeriodsTheDataReach)
{
    auto seznam = otevrit();
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPritomnost), 0);
    EXPECT_TRUE(seznam->IsCommandChecked(CUiPreplatView::kCmdPritomnost));
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPosledniMesicMin), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPrvniMesic), 1);
    seznam->OnCommand(CUiPreplatView::kCmdPrvniMesic);
    EXPECT_EQ(seznam->GetOkno(), CAoObdobi(1, 2009));
    EXPECT_TRUE(seznam->IsCommandChecked(CUiPreplatView::kCmdPrvniMesic));
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPritomnost), 1);
    // A month of the processed year still ends the list with the processed month.
    EXPECT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901}));
}

// March 2009, the processed month, gets tax office 77 with an advance-tax overpayment of
// -150 000 hundredths (-1 500 Kč) on the annual settlement. Its row opened with Return shows
// "-1 500" in the dialog; the clerk types 1 200 Kč returned on 15.3.2009 ("12x" first, which
// is refused with the dialog kept open) and confirms: the month stores 120 000 hundredths
// with the date. January's office row opens the dialog read-only: OK is off.
TEST_F(PreplatViewTest, ATaxOfficeRowIsEditedInTheMonthlyTaxStateDialog)
{
    CAoStavDan::Castky castky;
    castky.prepldan = -150000;
    auto seznam = otevritBrezen(castky);

    QStringList zpravy;
    QString preplatek;
    bool zaostreno = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = dynamic_cast<CUiStavMesDanDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        const auto edit = [dlg](int id) { return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id)); };
        // The focus lands once the dialog is active, which a loaded machine may take a while to do.
        zaostreno = QTest::qWaitFor([&] { return edit(2279)->hasFocus(); }, 5000);
        preplatek = edit(2263)->text();
        QLineEdit* castka = edit(2279);
        castka->selectAll();
        QTest::keyClicks(castka, QStringLiteral("12x"));
        QLineEdit* datum = edit(8020);
        QTest::mouseClick(datum, Qt::LeftButton);
        QTest::keyClicks(datum, QStringLiteral("15.3.2009"));
        QTimer::singleShot(0, [&zpravy] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            zpravy.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiStavMesDanDlg::kIdOk));
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_TRUE(dlg->isVisible());
        castka->selectAll();
        QTest::keyClicks(castka, QStringLiteral("1 200"));
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        dlg->grab().save(slozka + QStringLiteral("/zulpas-preplatky-urad.png"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    klik(*seznam, 1);
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_EQ(preplatek, QStringLiteral("-1 500"));
    EXPECT_TRUE(zaostreno);
    EXPECT_EQ(zpravy.size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT vraceno_dan FROM STAV_MES_DAN WHERE mesic = 903 AND "
                                   "fuorg_id = %1")
                        .arg(kFinUrad))
                  .toInt(),
              120000);
    EXPECT_EQ(value(QStringLiteral("SELECT vracdat_dan FROM STAV_MES_DAN WHERE mesic = 903 AND "
                                   "fuorg_id = %1")
                        .arg(kFinUrad))
                  .toString()
                  .left(10),
              QStringLiteral("2009-03-15"));

    // January lies before the processed month.
    klik(*seznam, 3);
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    const int leden = int(klice(*seznam).indexOf(-kFinUrad));
    ASSERT_GE(leden, 0);
    bool okZapnuto = true;
    bool jenCteni = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = dynamic_cast<CUiStavMesDanDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        okZapnuto = GetDlgItem(dlg, CUiStavMesDanDlg::kIdOk)->isEnabled();
        jenCteni = qobject_cast<QLineEdit*>(GetDlgItem(dlg, 2279))->isReadOnly();
        qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiStavMesDanDlg::kIdStorno))->click();
    });
    klik(*seznam, leden);
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_FALSE(okZapnuto);
    EXPECT_TRUE(jenCteni);
}

// The office row of March confirmed with the "next" record button: the 300 Kč typed is stored
// (30 000 hundredths) and the walk goes on to the row below, February's month row, which it
// opens.
TEST_F(PreplatViewTest, TheRecordButtonStoresTheOfficeAndWalksOnToTheNextRow)
{
    auto seznam = otevritBrezen({});
    bool tlacitko = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = dynamic_cast<CUiStavMesDanDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(dlg, 2279));
        castka->selectAll();
        QTest::keyClicks(castka, QStringLiteral("300"));
        auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiStavMesDanDlg::kIdDalsi));
        tlacitko = dalsi != nullptr;
        ASSERT_NE(dalsi, nullptr);
        QTest::mouseClick(dalsi, Qt::LeftButton);
    });
    klik(*seznam, 1);
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_TRUE(tlacitko);
    EXPECT_EQ(value(QStringLiteral("SELECT vraceno_dan FROM STAV_MES_DAN WHERE mesic = 903 AND "
                                   "fuorg_id = %1")
                        .arg(kFinUrad))
                  .toInt(),
              30000);
    EXPECT_EQ(seznam->GetOtevreny(), CAoObdobi(2, 2009));
}
