// The absence interval dialog of each kind, opened on the laptop screen of 1366 x 768 by the
// code typed into the absence list: the clerk types the dates, the rows of the kind appear, and
// OK and Storno stay where they were on the screen, nothing overlapping or cut short, before the
// dates and after them.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "views/CUiSeznamyView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMargins>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace vzhled_nepritomnosti {

struct Druh
{
    const char* nazev;
    const char* kod;
    // The form fits the screen when it opens and its rows take it past the screen once the
    // dates are typed: its body starts to scroll then.
    bool prerosteObrazovku;
};

class VzhledNepritomnostiTest : public UrednikTest, public ::testing::WithParamInterface<Druh>
{
};

TEST_P(VzhledNepritomnostiTest, TheDatesTypedKeepOkAndStornoInPlaceAndNothingHidden)
{
    const Druh d = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* seznam = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(seznam, nullptr);
    // Where the button lies on the screen, "x,y wxh".
    const auto naObrazovce = [](const QWidget* w) {
        const QPoint kde = w->mapToGlobal(QPoint(0, 0));
        return QStringLiteral("%1,%2 %3x%4")
            .arg(kde.x())
            .arg(kde.y())
            .arg(w->width())
            .arg(w->height())
            .toStdString();
    };
    const auto posouva = [](const QDialog* dialog) {
        return dialog->findChild<QScrollArea*>(QStringLiteral("posuvneTelo")) != nullptr;
    };
    QString titulek;
    QStringList chybyPred;
    QStringList chybyPo;
    std::string okPred;
    std::string okPo;
    std::string stornoPred;
    std::string stornoPo;
    bool posouvaPred = false;
    bool posouvaPo = false;
    const bool otevren = vlozitKodem(seznam, QString::fromLatin1(d.kod), [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiXKontrolaDlg*>(w);
        if (!dialog || !titulek.isEmpty())
            return false;
        QWidget* ok = urednik::tlacitko(dialog, CUiXKontrolaDlg::kIdOk);
        QWidget* storno = urednik::tlacitko(dialog, CUiXKontrolaDlg::kIdCancel);
        if (!ok || !storno)
            return false;
        titulek = dialog->windowTitle();
        okPred = naObrazovce(ok);
        stornoPred = naObrazovce(storno);
        posouvaPred = posouva(dialog);
        chybyPred = prekryv::chyby(dialog) + prekryv::chybyObrazovky(dialog);
        urednik::psat(dialog, CUiKNeprDlg::kIdOd, QStringLiteral("8.1.2010"));
        QCoreApplication::processEvents();
        urednik::psat(dialog, CUiKNeprDlg::kIdDo, QStringLiteral("19.1.2010"));
        QCoreApplication::processEvents();
        okPo = naObrazovce(ok);
        stornoPo = naObrazovce(storno);
        posouvaPo = posouva(dialog);
        chybyPo = prekryv::chyby(dialog) + prekryv::chybyObrazovky(dialog);
        // A text the dialog only shows (the average's or the base's origin beside the
        // amount) stands whole in its box.
        for (const QLineEdit* pole : dialog->findChildren<QLineEdit*>()) {
            if (!pole->isVisible() || !pole->isReadOnly() || pole->text().isEmpty())
                continue;
            const QMargins okraje = pole->textMargins();
            const int misto = pole->contentsRect().width() - okraje.left() - okraje.right() - 4;
            if (pole->fontMetrics().horizontalAdvance(pole->text()) > misto)
                chybyPo << QStringLiteral("text cut: \"%1\" in %2").arg(pole->text()).arg(misto);
        }
        urednik::snimek(dialog, QStringLiteral("vzhled-nepritomnost-%1").arg(d.kod));
        m_ruce->zamitnout(dialog);
        return true;
    });
    ASSERT_TRUE(otevren) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chybyPred.isEmpty()) << titulek.toStdString() << "\n"
                                     << chybyPred.join(u'\n').toStdString();
    EXPECT_TRUE(chybyPo.isEmpty()) << titulek.toStdString() << "\n"
                                   << chybyPo.join(u'\n').toStdString();
    EXPECT_EQ(okPo, okPred) << titulek.toStdString();
    EXPECT_EQ(stornoPo, stornoPred) << titulek.toStdString();
    if (d.prerosteObrazovku) {
        EXPECT_FALSE(posouvaPred);
        EXPECT_TRUE(posouvaPo);
    }
}

// Every kind of the month's absences in the firm's components: the older rules' dialog for
// the holiday, an excused absence, the employer's sickness compensation, the sickness before
// 2009 and the parental leave; the 2009 rules' sickness, care and maternity.
INSTANTIATE_TEST_SUITE_P(
    Druhy, VzhledNepritomnostiTest,
    ::testing::Values(Druh{"dovolena", "2000", false}, Druh{"volno", "2010", false},
                      Druh{"nahrada", "2030", false}, Druh{"nemoc09", "2300", false},
                      Druh{"osetrovne", "2306", false}, Druh{"materska", "2350", false},
                      Druh{"nemoc", "2400", true}, Druh{"rodicovska", "2500", false}),
    [](const ::testing::TestParamInfo<Druh>& info) { return std::string(info.param.nazev); });

} // namespace vzhled_nepritomnosti
