// The item form of every component the firm defines for a month's list, opened by its code typed
// after "Vložení" as the clerk opens it, on the laptop screen of 1366 x 768: nothing overlaps or
// is cut short on the page it opens with, and the form with its buttons lies on the screen. Each
// form is closed unconfirmed.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace vzhled_slozek {

struct Seznam
{
    const char* nazev;
    int pohled;
    quint16 od;
    quint16 do_;
};

class VzhledSlozekTest : public UrednikTest, public ::testing::WithParamInterface<Seznam>
{
protected:
    VzhledSlozekTest() : UrednikTest({.hlidat = false}) {}

    // The codes of the range that a clerk may insert in the month.
    static std::vector<quint16> kody(quint16 od, quint16 do_)
    {
        const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        std::vector<quint16> vysledek;
        quint16 kod = 0;
        for (auto pozice = slozky.FindPrvniPopis(od, do_, kod); pozice != slozky.EndPopis();
             pozice = slozky.FindDalsiPopis(std::next(pozice), od, do_, kod))
            if (!slozky.IsSlozkaNevkladana(kod) && !slozky.IsSlozkaPouzeCteni(kod) &&
                slozky.IsSlozkaPlatnaVObdobi(kod,
                                             CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()))
                vysledek.push_back(kod);
        return vysledek;
    }
};

TEST_P(VzhledSlozekTest, EveryComponentsFormFitsTheScreenWithNothingHidden)
{
    const Seznam s = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* seznam = ukazat(s.pohled);
    ASSERT_NE(seznam, nullptr);
    const std::vector<quint16> vsechny = kody(s.od, s.do_);
    ASSERT_FALSE(vsechny.empty());
    QStringList chyby;
    QStringList formulare;
    for (const quint16 kod : vsechny) {
        bool kodZadan = false;
        bool formular = false;
        QElapsedTimer odZadani;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* vlozit = dynamic_cast<CUiSlozInsDlg*>(w); vlozit && !kodZadan) {
                kodZadan = true;
                odZadani.start();
                urednik::psat(vlozit, CUiSlozInsDlg::kIdText, QString::number(kod));
                m_ruce->stisknout(urednik::tlacitko(vlozit, 1));
                return true;
            }
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!kodZadan || formular || !dialog || qobject_cast<QMessageBox*>(w))
                return false;
            formular = true;
            const QString nazev = QStringLiteral("%1 \"%2\"").arg(kod).arg(dialog->windowTitle());
            formulare << nazev;
            urednik::snimek(dialog, QStringLiteral("vzhled-slozka-%1").arg(kod));
            // The page shown first: a sheet checks a page before it lets another one show.
            for (const QString& chyba : prekryv::chyby(dialog) + prekryv::chybyObrazovky(dialog))
                chyby << nazev + u' ' + chyba;
            m_ruce->zamitnout(dialog);
            return true;
        };
        QApplication::setActiveWindow(okno());
        seznam->setFocus();
        QTest::keyClick(seznam, Qt::Key_Insert);
        // A code the list takes no form for is answered by a message, which the hands confirm,
        // or by nothing. The form of a code opens within the key press; the margin after it
        // lets work the press queued run and open a form too.
        vyckat([&] {
            return kodZadan && !QApplication::activeModalWidget() &&
                   (formular || odZadani.elapsed() > 100);
        });
        m_ruce->odpoved = nullptr;
    }
    EXPECT_FALSE(formulare.isEmpty());
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString() << "\nforms met:\n"
                                 << formulare.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seznamy, VzhledSlozekTest,
                         ::testing::Values(Seznam{"mzdy", CUiSeznamyView::kMzdy, 1000, 1999},
                                           Seznam{"nahrady", CUiSeznamyView::kNahrady, 2000, 2999},
                                           Seznam{"dane", CUiSeznamyView::kDane, 3000, 3999},
                                           Seznam{"srazky", CUiSeznamyView::kSrazky, 4000, 5999}),
                         [](const ::testing::TestParamInfo<Seznam>& info) {
                             return std::string(info.param.nazev);
                         });

} // namespace vzhled_slozek
