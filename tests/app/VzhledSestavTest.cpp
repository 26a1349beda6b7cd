// Every built-in report of the report lists, created for the whole firm as the clerk creates it
// on the laptop screen of 1366 x 768: each window the run opens (the period and selection
// dialogs, the choice of units, the export settings) and the report's parameters sheet, page by
// page, fit the screen with nothing overlapping or cut short. Each window is closed unconfirmed,
// which ends the run.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "VyberSestav.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vzhled_sestav {

class VzhledSestavTest : public UrednikTest, public ::testing::WithParamInterface<int>
{
protected:
    VzhledSestavTest() : UrednikTest({.hlidat = false}) {}
};

// The runs that ask: for the firm, the employee and the units, each also for a period; and the
// report's parameters sheet.
constexpr int kPrikazy[] = {
    CUiVSestavView::kCmdVytvoritFirma,     CUiVSestavView::kCmdVytvoritFirmaObdobi,
    CUiVSestavView::kCmdVytvoritPracovnik, CUiVSestavView::kCmdVytvoritPracovnikObdobi,
    CUiVSestavView::kCmdVytvoritJednotky,  CUiVSestavView::kCmdVytvoritJednotkyObdobi,
    CUiVSestavView::kCmdParametry};

TEST_P(VzhledSestavTest, EveryWindowOfAReportsRunFitsTheScreenWithNothingHidden)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiVSestavView* view = urednik::vyberSestav(okno(), GetParam());
    ASSERT_NE(view, nullptr);
    okno()->resize(1366, 768);
    const std::vector<quint16> kody = view->GetKodyRadku();
    ASSERT_FALSE(kody.empty());
    QStringList chyby;
    QStringList okna;
    quint16 kod = 0;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog)
            return false;
        if (auto* zprava = qobject_cast<QMessageBox*>(w)) {
            // A report that cannot run here says so; it is closed unconfirmed as well.
            QAbstractButton* zpet =
                zprava->escapeButton() ? zprava->escapeButton() : zprava->buttons().value(0);
            m_ruce->stisknout(zpet);
            return true;
        }
        const QString nazev =
            QStringLiteral("%1 %2 \"%3\"")
                .arg(kod)
                .arg(QString::fromLatin1(w->metaObject()->className()), dialog->windowTitle());
        okna << nazev;
        urednik::snimek(dialog, QStringLiteral("vzhled-sestava-%1-%2").arg(kod).arg(okna.size()));
        for (const QString& chyba :
             prekryv::chybySKartami(dialog) + prekryv::chybyObrazovky(dialog))
            chyby << nazev + u' ' + chyba;
        m_ruce->zamitnout(dialog);
        return true;
    };
    for (const quint16 k : kody) {
        kod = k;
        for (const int prikaz : kPrikazy) {
            ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kod));
            if (view->GetCommandState(prikaz) <= 0)
                continue;
            QApplication::setActiveWindow(okno());
            view->OnCommand(prikaz);
            vyckat([] { return !QApplication::activeModalWidget(); });
        }
    }
    m_ruce->odpoved = nullptr;
    // The lists hold reports with windows of their own.
    EXPECT_FALSE(okna.isEmpty());
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString() << "\nwindows met:\n"
                                 << okna.join(u'\n').toStdString();
}

// The forms, the monthly and the annual reports.
INSTANTIATE_TEST_SUITE_P(Seznamy, VzhledSestavTest,
                         ::testing::Values(CUiVSestavView::kViewFormulare,
                                           CUiVSestavView::kViewMesicni,
                                           CUiVSestavView::kViewRocni),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

} // namespace vzhled_sestav
