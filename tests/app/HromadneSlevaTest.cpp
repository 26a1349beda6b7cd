// Bulk viewing of the premium relief in the running program: the firm of three works in August
// 2009, its January to July closed, each employee on 20 000 a month. The clerk opens
// "Hromadně", picks the relations' relief item from the item menu with the keys, chooses
// "Prohlížení" and "Postupné zpracování vybraných pracovníků"; each relation's relief then
// opens in the relief's own form, without the record buttons of the monthly list.

#include "UrednikMenu.h"
#include "UzavreneMesiceFixture.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using namespace urednik;

constexpr quint16 kSleva = 3100;
// The relation's items of the tax group are offered under commands 60000 + code.
constexpr int kPrikazSlevyPomeru = 60000 + kSleva;
constexpr int kProhlizeni = 5; // the sixth operation, "Prohlížení"

class HromadneSlevaTest : public UzavreneMesiceFixture
{
protected:
    HromadneSlevaTest() : UzavreneMesiceFixture(2009, 7)
    {
        m_ruce = std::make_unique<Ruce>(Ruce::Volby{.popupy = true});
    }

    // Each form the run opens is recorded with the maxima it shows and whether its
    // record buttons can be reached, then closed with Storno.
    void prohlednout()
    {
        bool menuHotovo = false;
        m_ruce->odpoved = [&, this](QWidget* w) {
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                vybratPrikaz(*m_ruce, menu, kPrikazSlevyPomeru, menuHotovo);
                return true;
            }
            if (auto* dlg = dynamic_cast<CUiKHromadneDlg*>(w)) {
                vyplnitHromadne(*m_ruce, dlg, kSleva, kProhlizeni, menuHotovo);
                return true;
            }
            auto* form = dynamic_cast<CUiXKontrolaDlg*>(w);
            if (!form || form->property("urednik").toBool())
                return false;
            form->setProperty("urednik", true);
            formulare.append(typeid(*form).name());
            QStringList hodnoty;
            for (const int id : {CUiKSocSlevaDlg::kIdMaxZaklad, CUiKSocSlevaDlg::kIdMaxSleva})
                if (auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(form, id)))
                    hodnoty.append(pole->text());
            maxima.append(hodnoty.join(u'/'));
            bool zaznamy = false;
            for (const int id : {CUiXKontrolaDlg::kIdDalsi, CUiXKontrolaDlg::kIdPredchozi})
                if (QWidget* b = GetDlgItem(form, id); b && b->isVisible())
                    zaznamy = true;
            sTlacitkyZaznamu.append(zaznamy);
            m_ruce->zamitnout(form);
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(probehnoutHromadne(*m_ruce, okno(), doc()));
    }

    QStringList formulare;
    QStringList maxima; // the maximum base and the maximum relief, as shown
    QList<bool> sTlacitkyZaznamu;
};

} // namespace

// Each of the three relations has its relief of August 2009, whose maxima are the statutory
// 27 100 and a quarter of the 20 000 base, 5 000. The run shows it three times in the relief's
// form, none with the record buttons.
TEST_F(HromadneSlevaTest, TheRunShowsEachRelationsReliefInItsOwnForm)
{
    ASSERT_NO_FATAL_FAILURE(prohlednout());
    EXPECT_EQ(formulare, QStringList(3, QString::fromLatin1(typeid(CUiKSocSlevaDlg).name())));
    EXPECT_EQ(maxima, QStringList(3, QStringLiteral("27100/5000")));
    EXPECT_EQ(sTlacitkyZaznamu, QList<bool>(3, false));
    EXPECT_FALSE(doc().IsHromadneAktivni());
}
