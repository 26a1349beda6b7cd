/*
 * Runs the month-state list against a small data set and drives it through commands, mouse clicks
 * and key presses. The fixture fills the month-state table, then builds the view on a host that
 * passes commands back to it, and shows it before a test starts. One test checks which months are
 * listed and how their cells are formatted. The other edits the last row and checks when the
 * recomputation callback fires. Dialog answers are queued ahead of the key press that opens the
 * dialogs, and the texts met on the way collect in a shared list.
 */
#include "views/CUiSeznStavView.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "support/ModalAnswers.h"
#include "support/StavProgramu.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

class StavHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiSeznStavView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int commandId) override
    {
        // The view is constructed with a pointer to this host, so a command can arrive before
        // SetUp has set the pointer back to the list.
        if (list)
            list->OnCommand(commandId);
    }
    CUiSeznStavView* list = nullptr;
};

// A firm working in March 2010 whose month-state table holds every month of 2009 and 2010.
class SeznStavTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
        // The rows reach past both ends of the expected window, so thirteen listed months show
        // that the view cuts the range rather than running out of data.
        for (int rok : {2009, 2010}) {
            for (int mesic = 1; mesic <= 12; ++mesic) {
                CAoStavMes::Hodnoty h;
                h.vypzal = InitDatum(rok, mesic, 15);
                // The month after, wrapped by the modulo: month 1 gives 2, month 12 gives 1. The
                // year is not advanced, so December 2010 gets 10 January 2010.
                h.vyuct = InitDatum(rok, mesic % 12 + 1, 10);
                // January alone is marked, which gives the test one row with "u" and a neighbour
                // without it.
                h.uzav_dan = mesic == 1 ? 1 : 0;
                h.proczivnakl_norm = 1234;
                CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(
                    true, MakeObdobiKod(quint8(mesic), quint16(rok)), h);
            }
        }
        // The list starts at the current period of the period state.
        seznam = std::make_unique<CUiSeznStavView>(&host, CBoFormKontext(casovyStav));
        host.list = seznam.get();
        seznam->resize(900, 400);
        seznam->show();
        seznam->OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
    }

    QStringList mesice()
    {
        QStringList texty;
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            texty << seznam->topLevelItem(i)->text(0);
        return texty;
    }

    // The answer that clicks the button of the form, or of the message box, and keeps its text.
    ModalAnswers::Answer stisknout(int id)
    {
        return [this, id](QWidget* okno) {
            // Message boxes are tried first because their buttons are found by standard button,
            // while a form's button is looked up by control id. A box leaves its text in the list,
            // a form its window title.
            if (auto* box = qobject_cast<QMessageBox*>(okno)) {
                texty << box->text();
                box->button(QMessageBox::StandardButton(id))->click();
                return;
            }
            texty << okno->windowTitle();
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, id)), Qt::LeftButton);
        };
    }

    StavProgramu casovyStav{&DataCelek(data)};
    StavHost host;
    // Declared after the period state and the host, so it is destroyed before both of the objects
    // it was built on.
    std::unique_ptr<CUiSeznStavView> seznam;
    QStringList texty;
};

TEST_F(SeznStavTest, TheWindowEndsWithTheCurrentMonthOrWithDecemberOfAChosenYear)
{
    // March 2009 to March 2010: thirteen months, the oldest first; April 2010 on is not shown.
    const QStringList leta = mesice();
    // Fatal on a mismatch, because fixed row numbers follow: March to December 2009 take rows 0 to
    // 9, so January 2010 is row 10.
    ASSERT_EQ(leta.size(), 13);
    EXPECT_EQ(leta.front(), "Březen 2009");
    EXPECT_EQ(leta.back(), "Březen 2010");
    EXPECT_EQ(seznam->headerItem()->text(0), "Měsíc/Rok");
    QTreeWidgetItem* leden = seznam->topLevelItem(10);
    EXPECT_EQ(leden->text(0), "Leden 2010");
    EXPECT_EQ(leden->text(1), "u");
    EXPECT_EQ(leden->text(2), "15. 1.2010");
    EXPECT_EQ(leden->text(4), "10. 2.2010");
    // 1234 hundredths of a per cent: " 12,34 %".
    EXPECT_EQ(leden->text(5), " 12,34 %");
    EXPECT_EQ(seznam->topLevelItem(11)->text(1), "");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(seznam->grab().save(slozka + QStringLiteral("/zulpas-parametry-mesicni.png")));

    // The year before: January to December 2009 (December 2008 has no row).
    EXPECT_TRUE(seznam->IsCommandChecked(44308));
    // The choice in force is ticked and disabled at the same time.
    EXPECT_FALSE(seznam->IsCommandEnabled(44308));
    seznam->OnCommand(44309);
    EXPECT_EQ(mesice().size(), 12);
    EXPECT_EQ(mesice().front(), "Leden 2009");
    EXPECT_EQ(mesice().back(), "Prosinec 2009");
    EXPECT_TRUE(seznam->IsCommandChecked(44309));
    // Far back: no rows.
    seznam->OnCommand(44332);
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    EXPECT_FALSE(seznam->IsCommandEnabled(CZulpasList::kCmdEdit));
    // Choosing the first window again restores all thirteen rows, so the choices replace one
    // another and do not add up.
    seznam->OnCommand(44308);
    EXPECT_EQ(mesice().size(), 13);
}

TEST_F(SeznStavTest, AConfirmedMonthIsRecomputedOnlyWhenTheUserAgrees)
{
    std::vector<CAoObdobi> prepocty;
    seznam->SetPrepocet([&prepocty](const CAoObdobi& obdobi) { prepocty.push_back(obdobi); });
    QTreeWidgetItem* posledni = seznam->topLevelItem(12);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                      seznam->visualItemRect(posledni).center());

    // Enter opens the form; OK, then the question answered Cancel: nothing recomputed.
    {
        ModalAnswers odpovedi;
        odpovedi.then(stisknout(CUiXKontrolaDlg::kIdOk)).then(stisknout(QMessageBox::Cancel));
        QTest::keyClick(seznam.get(), Qt::Key_Return);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    // Entry 0 is the form's title and entry 1 the question's text; the size is asserted before
    // entry 1 is read.
    ASSERT_EQ(texty.size(), 2);
    EXPECT_TRUE(texty[1].startsWith(QStringLiteral("Změny v konfiguraci se promítnou")));
    EXPECT_TRUE(prepocty.empty());

    // OK and the question confirmed: recomputed from March 2010, the row kept selected. The form
    // edits the one month it was opened for: it offers no record buttons to walk the list.
    texty.clear();
    // Starts as true so that the later check fails if the first answer never runs.
    bool zaznamy = true;
    {
        ModalAnswers odpovedi;
        odpovedi
            .then([this, &zaznamy](QWidget* okno) {
                zaznamy = GetDlgItem(okno, CUiXKontrolaDlg::kIdDalsi) != nullptr ||
                          GetDlgItem(okno, CUiXKontrolaDlg::kIdPredchozi) != nullptr;
                stisknout(CUiXKontrolaDlg::kIdOk)(okno);
            })
            .then(stisknout(QMessageBox::Ok))
            .then(stisknout(QMessageBox::Ok));
        QTest::keyClick(seznam.get(), Qt::Key_Return);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_FALSE(zaznamy);
    ASSERT_EQ(prepocty.size(), 1u);
    EXPECT_EQ(prepocty[0], CAoObdobi(3, 2010));
    EXPECT_EQ(texty.last(), "Konverze dat ukončena!");
    // Row 12 is March 2010, the month clicked at the start.
    EXPECT_EQ(seznam->GetSelectedRow(), 12);
}

} // namespace
