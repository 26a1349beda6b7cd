// Every page of the employee, the month, the configuration and the code lists, as the clerk
// opens it from the menus on a common laptop screen of 1366 x 768: no field overlaps another
// or lies outside the window, no label or list header is cut short.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "views/CUiSeznamyView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace vzhled_oken {

struct Stranka
{
    int pohled;
    // Shown with an employee open.
    bool sPracovnikem;
};

class VzhledOkenTest : public UrednikTest, public ::testing::WithParamInterface<Stranka>
{
protected:
    VzhledOkenTest() : UrednikTest({.hlidat = false}) {}
};

TEST_P(VzhledOkenTest, NothingOverlapsOrIsCutAt1366x768)
{
    const Stranka s = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    if (s.sPracovnikem) {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon"), false));
    }
    okno()->UpdateCommandStates();
    QAction* akce = okno()->FindAction(s.pohled);
    ASSERT_NE(akce, nullptr);
    ASSERT_TRUE(akce->isEnabled()) << akce->text().toStdString();
    akce->trigger();
    vyckat([&] { return GetAppStav().GetActiveView() == s.pohled; });
    ASSERT_EQ(GetAppStav().GetActiveView(), s.pohled);
    QCoreApplication::processEvents();
    QWidget* stranka = okno()->centralWidget();
    ASSERT_NE(stranka, nullptr);
    urednik::snimek(okno(), QStringLiteral("vzhled-%1").arg(s.pohled));
    const QStringList chyby = prekryv::chybySKartami(stranka);
    EXPECT_TRUE(chyby.isEmpty()) << akce->text().toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

// The employee's pages (those of the new-employee sequence among them) and the month's lists.
INSTANTIATE_TEST_SUITE_P(
    Pracovnik, VzhledOkenTest,
    ::testing::Values(Stranka{44082, true}, Stranka{44138, true}, Stranka{44087, true},
                      Stranka{44143, true}, Stranka{44086, true}, Stranka{44142, true},
                      Stranka{44144, true}, Stranka{44139, true}, Stranka{44485, true},
                      Stranka{44136, true}, Stranka{44484, true}, Stranka{44088, true},
                      Stranka{44089, true}, Stranka{44471, true}, Stranka{44132, false},
                      Stranka{44140, true}, Stranka{44141, true}, Stranka{44133, true},
                      Stranka{44134, true}, Stranka{44510, true}, Stranka{44085, true}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

// The firm's pages (those of the new-firm sequence among them), the configuration and the
// code lists.
INSTANTIATE_TEST_SUITE_P(
    Konfigurace, VzhledOkenTest,
    ::testing::Values(Stranka{44154, false}, Stranka{44167, false}, Stranka{44466, false},
                      Stranka{44168, false}, Stranka{44164, false}, Stranka{44177, false},
                      Stranka{44470, false}, Stranka{44107, false}, Stranka{44155, false},
                      Stranka{44163, false}, Stranka{44172, false}, Stranka{44093, false},
                      Stranka{44094, false}, Stranka{44100, false}, Stranka{44098, false},
                      Stranka{44097, false}, Stranka{44099, false}, Stranka{44113, false},
                      Stranka{44114, false}, Stranka{44467, false}, Stranka{44130, false},
                      Stranka{44160, false}, Stranka{44161, false}, Stranka{44162, false},
                      Stranka{44165, false}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

INSTANTIATE_TEST_SUITE_P(
    Ciselniky, VzhledOkenTest,
    ::testing::Values(Stranka{44108, false}, Stranka{44115, false}, Stranka{44153, false},
                      Stranka{44156, false}, Stranka{44157, false}, Stranka{44158, false},
                      Stranka{44159, false}, Stranka{44166, false}, Stranka{44169, false},
                      Stranka{44170, false}, Stranka{44171, false}, Stranka{44173, false},
                      Stranka{44176, false}, Stranka{44184, false}, Stranka{44112, false},
                      Stranka{44123, false}, Stranka{44174, false}, Stranka{44175, false},
                      Stranka{44129, false}, Stranka{44102, false}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

// The item forms of the month's lists, opened by the code typed after "Vložení" as the clerk
// opens them, with the window at 1366 x 768: nothing overlaps or is cut short in them either.
struct Formular
{
    int seznam;
    const char* kod;
};

class VzhledFormulareTest : public UrednikTest, public ::testing::WithParamInterface<Formular>
{
};

TEST_P(VzhledFormulareTest, NothingOverlapsOrIsCutInTheItemForm)
{
    const Formular f = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* seznam = ukazat(f.seznam);
    ASSERT_NE(seznam, nullptr);
    const QString kod = QString::fromLatin1(f.kod);
    QStringList chyby;
    QString titulek;
    const bool otevren = vlozitKodem(seznam, kod, [&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || qobject_cast<QMessageBox*>(w) || !titulek.isEmpty())
            return false;
        titulek = dialog->windowTitle();
        urednik::snimek(dialog, QStringLiteral("vzhled-formular-%1").arg(kod));
        // The page shown first: a sheet checks a page before it lets another one show.
        chyby = prekryv::chyby(dialog);
        m_ruce->pozdeji([dialog = QPointer<QDialog>(dialog)] {
            if (dialog)
                dialog->reject();
        });
        return true;
    });
    ASSERT_TRUE(otevren) << kod.toStdString() << " " << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << titulek.toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mesic, VzhledFormulareTest,
                         ::testing::Values(Formular{CUiSeznamyView::kMzdy, "1000"},
                                           Formular{CUiSeznamyView::kNahrady, "2010"},
                                           Formular{CUiSeznamyView::kNahrady, "2300"},
                                           Formular{CUiSeznamyView::kNahrady, "2400"},
                                           Formular{CUiSeznamyView::kDane, "3010"},
                                           Formular{CUiSeznamyView::kSrazky, "4000"},
                                           Formular{CUiSeznamyView::kSrazky, "5002"},
                                           Formular{CUiSeznamyView::kSrazky, "5010"}),
                         [](const ::testing::TestParamInfo<Formular>& info) {
                             return std::string(info.param.kod);
                         });

} // namespace vzhled_oken
