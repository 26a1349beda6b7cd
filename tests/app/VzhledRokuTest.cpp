// The windows of the year-end work on the laptop screen of 1366 x 768: the dialogs that the rows
// of the annual settlement open (the other payer's income, each kind of relief, the address),
// and the sheets of the month's pay-out (which closes the year in December), the archive and
// the restore, each page as the clerk reaches it. Nothing overlaps or is cut short in them, and
// OK and Storno lie on the screen. Each window is closed unconfirmed.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKZuctrokFrm.h"
#include "support/VyplataArchivStranka.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWizard>
#include <gtest/gtest.h>
#include <string>

namespace vzhled_roku {

using F = CUiKZuctrokFrm;
using W = CBoKZuctrokWiz;

// The faults of a window as the clerk sees it, each line naming the window.
QStringList chybyOkna(QDialog* okno, const QString& nazev)
{
    QStringList vysledek;
    for (const QString& chyba : prekryv::chybySKartami(okno) + prekryv::chybyObrazovky(okno))
        vysledek << QStringLiteral("%1 \"%2\": %3").arg(nazev, okno->windowTitle(), chyba);
    return vysledek;
}

struct Radek
{
    const char* nazev;
    int tlacitko;
};

class VzhledZuctovaniTest : public UrednikTest, public ::testing::WithParamInterface<Radek>
{
protected:
    VzhledZuctovaniTest() : UrednikTest({.hlidat = false}) {}

    void doplnitPomer(CBoMzdyStroj& s) override
    {
        s.AddDanRokVlastni(2009, true);
        s.AddDanRokVlastni(2010, true);
    }
};

TEST_P(VzhledZuctovaniTest, TheRowsDialogFitsTheScreenWithNothingHidden)
{
    const Radek r = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    auto* formular = dynamic_cast<F*>(okno()->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    QAbstractButton* tlacitko = urednik::tlacitko(formular, r.tlacitko);
    ASSERT_NE(tlacitko, nullptr);
    ASSERT_TRUE(tlacitko->isVisible() && tlacitko->isEnabled());
    const QString nazev = QString::fromLatin1(r.nazev);
    QStringList chyby;
    bool dialog = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || qobject_cast<QMessageBox*>(w) || dialog)
            return false;
        dialog = true;
        urednik::snimek(d, QStringLiteral("vzhled-zuctovani-%1").arg(nazev));
        chyby = chybyOkna(d, nazev);
        // A relief claimed in every month marks each month's box, which must still show its
        // text whole.
        if (auto* vse = urednik::tlacitko(d, CUiKRodprisDlg::kIdUplatnitVse);
            vse && vse->isVisible() && vse->isEnabled()) {
            QTest::mouseClick(vse, Qt::LeftButton);
            QCoreApplication::processEvents();
            urednik::snimek(d, QStringLiteral("vzhled-zuctovani-%1-vse").arg(nazev));
            for (const QString& chyba : chybyOkna(d, nazev))
                if (!chyby.contains(chyba))
                    chyby << chyba;
        }
        m_ruce->zamitnout(d);
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    vyckat([&] { return dialog && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(dialog) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Radky, VzhledZuctovaniTest,
    ::testing::Values(Radek{"platce", F::kIdPlatci[1][0]},
                      Radek{"dite", F::kIdUlevy[W::kSlotDeti][0]},
                      Radek{"manzel", F::kIdUlevy[W::kSlotManzel][0]},
                      Radek{"invalidita12", F::kIdUlevy[W::kSlotInvalidita12][0]},
                      Radek{"invalidita3", F::kIdUlevy[W::kSlotInvalidita3][0]},
                      Radek{"ztpp", F::kIdUlevy[W::kSlotZtpp][0]},
                      Radek{"studium", F::kIdUlevy[W::kSlotStudium][0]},
                      Radek{"hypoteka", F::kIdHypoteka}, Radek{"adresa", F::kIdAdresaDlg},
                      Radek{"provest", F::kIdProvest}),
    [](const ::testing::TestParamInfo<Radek>& info) { return std::string(info.param.nazev); });

// The sheets of the year's end, each page reached with Next (the pay-out's archive page passed
// without an archive) and checked in turn.
struct List
{
    const char* nazev;
    int prikaz;
};

class VzhledListuTest : public UrednikTest, public ::testing::WithParamInterface<List>
{
protected:
    VzhledListuTest() : UrednikTest({.hlidat = false}) {}
};

TEST_P(VzhledListuTest, EveryPageOfTheSheetFitsTheScreenWithNothingHidden)
{
    const List l = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    const QString nazev = QString::fromLatin1(l.nazev);
    QStringList chyby;
    QStringList stranky;
    QPointer<QWizard> pruvodce;
    m_ruce->odpoved = [&](QWidget* w) {
        if (qobject_cast<QMessageBox*>(w))
            return false;
        auto* sheet = qobject_cast<QWizard*>(w);
        if (!sheet || (pruvodce && pruvodce != sheet) || !sheet->isVisible())
            return false;
        pruvodce = sheet;
        const QString stranka = QString::number(sheet->currentId());
        if (stranky.contains(stranka))
            return true;
        stranky << stranka;
        urednik::snimek(sheet, QStringLiteral("vzhled-list-%1-%2").arg(nazev, stranka));
        chyby << chybyOkna(sheet, nazev + u' ' + stranka);
        auto* vyplata = dynamic_cast<CUiArchivVyplatPsh*>(sheet);
        if (vyplata && urednik::minoutArchiv(*m_ruce, vyplata))
            return true;
        QAbstractButton* dalsi = sheet->button(QWizard::NextButton);
        if (dalsi && dalsi->isVisible() && dalsi->isEnabled()) {
            m_ruce->stisknout(dalsi);
            return true;
        }
        m_ruce->zamitnout(sheet);
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(l.prikaz));
    vyckat([&] { return !stranky.isEmpty() && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_FALSE(stranky.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listy, VzhledListuTest,
                         ::testing::Values(List{"vyplata", 44042},
                                           List{"archivace", CZulpas40Doc::kPrikazArchivace},
                                           List{"obnova", CZulpas40Doc::kPrikazObnova}),
                         [](const ::testing::TestParamInfo<List>& info) {
                             return std::string(info.param.nazev);
                         });

} // namespace vzhled_roku
