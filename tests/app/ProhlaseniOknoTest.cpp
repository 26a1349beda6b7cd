// The taxpayer's declaration ("Prohlášení") opened from the Pracovník menu for an employee of the
// firm of three, as the clerk meets it: the declaration of the period in use with that year's
// texts, every row labelled and editable, a change kept after leaving the page and the
// employee, and nothing overlapping however many children are claimed.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CBoKProhlaseniWiz.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "support/UsazeniUdalosti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace prohlaseni_okno {

using namespace urednik;

class ProhlaseniOknoTest : public UrednikTest
{
protected:
    // The employee opened and his declaration shown from the menu, on the reporter's screen.
    CUiKProhlaseniFrm* ukazat(const QString& prijmeni)
    {
        okno()->resize(1366, 768);
        okno()->activateWindow();
        nacistPracovnika(prijmeni);
        zobrazit(okno(), 44142);
        return dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    }

    static QCheckBox* box(QWidget* form, int id)
    {
        return qobject_cast<QCheckBox*>(GetDlgItem(form, id));
    }

    void kliknout(QCheckBox* box)
    {
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }

    // The fields of the form the clerk reads or types into, visible, in the form's coordinates.
    static QList<QPair<QWidget*, QRect>> pole(QWidget* form)
    {
        QList<QPair<QWidget*, QRect>> vysledek;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const bool pole =
                qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
                (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty());
            if (!pole || !w->isVisibleTo(form) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            vysledek.append({w, QRect(w->mapTo(form, QPoint(0, 0)), w->size())});
        }
        return vysledek;
    }

    // No two fields overlap and no edit is squeezed below the height its text needs.
    static void nicSePrekryva(QWidget* form, const QString& kdy)
    {
        const auto p = pole(form);
        for (const auto& [w, r] : p) {
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                EXPECT_GE(r.height(), edit->minimumSizeHint().height())
                    << kdy.toStdString() << " " << GetDlgCtrlID(w);
            }
        }
        for (int i = 0; i < p.size(); ++i)
            for (int j = i + 1; j < p.size(); ++j)
                EXPECT_FALSE(p[i].second.intersects(p[j].second))
                    << kdy.toStdString() << ": " << p[i].first->metaObject()->className() << " "
                    << GetDlgCtrlID(p[i].first) << " and " << p[j].first->metaObject()->className()
                    << " " << GetDlgCtrlID(p[j].first);
    }
};

// January 2010 for Adam Absolon: the declaration shows the year's texts (withholding up to
// 5 000 Kč, advance tax at 15 %), every row has its label, the choices can be clicked; the
// advance-tax choice clicked survives leaving the page, opening another employee and coming
// back.
TEST_F(ProhlaseniOknoTest, TheYearsDeclarationIsLabelledEditableAndKept)
{
    CUiKProhlaseniFrm* form = ukazat(QStringLiteral("Absolon"));
    ASSERT_NE(form, nullptr);
    const auto text = [&form](int id) {
        auto* l = qobject_cast<QLabel*>(GetDlgItem(form, id));
        return l && l->isVisible() ? l->text() : QString();
    };
    EXPECT_TRUE(text(3090).contains(QStringLiteral("5000 Kč"))) << text(3090).toStdString();
    EXPECT_TRUE(text(3091).contains(QStringLiteral("15%"))) << text(3091).toStdString();
    // Each row: its check box shown with its own text or with the label beside it; the reliefs
    // only once the declaration is signed, hidden again when it is not.
    struct Radek
    {
        int box;
        int popis;
    };
    const Radek prohlaseni[] = {{CUiKProhlaseniFrm::kIdPodepsal, 0},
                                {CUiKProhlaseniFrm::kIdSrazkova, 3090},
                                {CUiKProhlaseniFrm::kIdZalohova, 3091}};
    const Radek ulevy[] = {{CUiKProhlaseniFrm::kIdPoplatnik, 0},
                           {CUiKProhlaseniFrm::kIdInvalidita12, 3252},
                           {CUiKProhlaseniFrm::kIdInvalidita3, 3253},
                           {CUiKProhlaseniFrm::kIdZtpp, 0}};
    const auto ukazany = [&](const Radek& r) {
        QCheckBox* b = box(form, r.box);
        ASSERT_NE(b, nullptr) << r.box;
        EXPECT_TRUE(b->isVisible()) << r.box;
        EXPECT_TRUE(b->isEnabled()) << r.box;
        EXPECT_FALSE((r.popis ? text(r.popis) : b->text()).isEmpty()) << r.box;
    };
    for (const Radek& r : prohlaseni)
        ukazany(r);
    for (const Radek& r : ulevy)
        EXPECT_FALSE(box(form, r.box)->isVisible()) << r.box;
    ASSERT_NO_FATAL_FAILURE(nicSePrekryva(form, QStringLiteral("otevřeno")));

    QCheckBox* zalohova = box(form, CUiKProhlaseniFrm::kIdZalohova);
    kliknout(zalohova);
    EXPECT_TRUE(zalohova->isChecked());
    EXPECT_FALSE(box(form, CUiKProhlaseniFrm::kIdPodepsal)->isChecked());
    snimek(okno(), QStringLiteral("prohlaseni-mimo-kroky"));

    // Left for the wage list and another employee, then back.
    zobrazit(okno(), CUiSeznamyView::kMzdy);
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    form = ukazat(QStringLiteral("Absolon"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(box(form, CUiKProhlaseniFrm::kIdZalohova)->isChecked());
    EXPECT_FALSE(box(form, CUiKProhlaseniFrm::kIdPodepsal)->isChecked());

    // Signed: the reliefs show in the room they kept, each with its label.
    QCheckBox* podepsal = box(form, CUiKProhlaseniFrm::kIdPodepsal);
    const QPoint misto = podepsal->mapTo(form, QPoint(0, 0));
    kliknout(podepsal);
    QApplication::processEvents();
    ASSERT_TRUE(podepsal->isChecked());
    EXPECT_EQ(podepsal->mapTo(form, QPoint(0, 0)), misto);
    for (const Radek& r : ulevy)
        ukazany(r);
    ASSERT_NO_FATAL_FAILURE(nicSePrekryva(form, QStringLiteral("podepsáno")));
}

// The declaration signed, then five children claimed one by one through the "Oprava" button of
// the row for a new child: after each, the rows show the newest children with the row for the
// next one below them, no field of the page overlaps another and no edit is squeezed.
TEST_F(ProhlaseniOknoTest, NothingOverlapsWithAnyNumberOfChildren)
{
    CUiKProhlaseniFrm* form = ukazat(QStringLiteral("Absolon"));
    ASSERT_NE(form, nullptr);
    // Signed, so that the children's rows take their reliefs.
    QCheckBox* podepsal = box(form, CUiKProhlaseniFrm::kIdPodepsal);
    if (!podepsal->isChecked())
        kliknout(podepsal);
    ASSERT_TRUE(podepsal->isChecked());
    // Birth numbers whose ten digits divide by 11.
    const QStringList rodnaCisla = {QStringLiteral("050315/1231"), QStringLiteral("085620/1236"),
                                    QStringLiteral("030101/1238"), QStringLiteral("010203/1237"),
                                    QStringLiteral("065512/1236")};
    // Nothing overlaps or is cut in the child's dialog either.
    QStringList chybyDialogu;
    for (int i = 0; i < rodnaCisla.size(); ++i) {
        // The row offering a new child: the one whose button shows without a child's text
        // (the rows scroll over the children so that it stays in view).
        int radek = -1;
        for (int k = 0; k < CBoKProhlaseniWiz::kOknoDeti && radek < 0; ++k) {
            QWidget* tlacitko = GetDlgItem(form, CUiKProhlaseniFrm::kIdTlacitka[k]);
            QWidget* text = GetDlgItem(form, CUiKProhlaseniFrm::kIdPrvniText + k);
            if (tlacitko && tlacitko->isVisible() && text && !text->isVisible())
                radek = k;
        }
        ASSERT_GE(radek, 0) << i;
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dialog = dynamic_cast<CUiKRodprisDlg*>(modalni);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            if (i == 0) {
                snimek(dialog, QStringLiteral("prohlaseni-dite-dialog"));
                chybyDialogu = prekryv::chyby(dialog) + prekryv::chybyHlavicek(dialog);
            }
            vyplnitDite(dialog, QStringLiteral("Absolon"), QStringLiteral("Dítě %1").arg(i + 1),
                        rodnaCisla[i]);
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        auto* oprava =
            qobject_cast<QAbstractButton*>(GetDlgItem(form, CUiKProhlaseniFrm::kIdTlacitka[radek]));
        ASSERT_NE(oprava, nullptr);
        ASSERT_TRUE(oprava->isVisible() && oprava->isEnabled()) << i;
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(oprava, Qt::LeftButton);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(dialogu, 1) << i;
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        UsaditUdalosti();
        // The rows show the last children claimed, the newest among them, and below them the
        // row for the next one: three children at most beside it.
        QStringList deti;
        for (int k = 0; k < CBoKProhlaseniWiz::kOknoDeti; ++k)
            if (auto* text =
                    qobject_cast<QLineEdit*>(GetDlgItem(form, CUiKProhlaseniFrm::kIdPrvniText + k));
                text && text->isVisible())
                deti << text->text();
        EXPECT_EQ(deti.size(), std::min(i + 1, 3)) << deti.join(u'|').toStdString();
        EXPECT_TRUE(deti.value(deti.size() - 1).contains(QStringLiteral("Dítě %1").arg(i + 1)))
            << deti.join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(nicSePrekryva(form, QStringLiteral("%1 dětí").arg(i + 1)));
        if (i == 1 || i == 4)
            snimek(okno(), QStringLiteral("prohlaseni-deti-%1").arg(i + 1));
    }
    EXPECT_TRUE(chybyDialogu.isEmpty()) << chybyDialogu.join(u'\n').toStdString();
}

} // namespace prohlaseni_okno
