// A user who may only browse the employees' data (rights 0x08) reads the monthly items in their
// forms and changes none: the head types Absolon's salary of 20 000 into the wage list, the
// browsing user logs in, opens Absolon, picks the salary's row, opens its form with Enter,
// types 25 000 and confirms; the salary stays 20 000, also after the program is started again.

#include "UrednikTest.h"
#include "app/CBoZulSprava.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CUiKMzdaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace prohlizec_seznamu {

using namespace urednik;

constexpr char kProhlizec[] = "Prohlížeč";
constexpr quint8 kPravaProhlizeni = 0x08;

class ProhlizecSeznamuTest : public UrednikTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        qint32 prohlizec = 0;
        ASSERT_NO_FATAL_FAILURE(zalozitUzivatele(data, stav, QString::fromUtf8(kProhlizec),
                                                 QStringLiteral("heslo"), prohlizec));
        ASSERT_EQ(CBoZulSprava(data, stav).UlozitPrava(prohlizec, kPravaProhlizeni, 0, 0, 0, 0),
                  CBoZulSprava::kPristupPlny);
    }

    // The monthly rate of Absolon's salary (1000) in the engine's month, in hundredths; -1 for
    // none.
    qint32 plat()
    {
        const CBoPracMes* mesic = stroj().GetPracMes();
        const CBoPomerMes* pomer = mesic ? mesic->FindPomer(1) : nullptr;
        if (!pomer)
            return -1;
        for (const CBoMzdaS& p : pomer->m_mzdy)
            if (p.kod == 1000)
                return p.sazba;
        return -1;
    }
};

TEST_F(ProhlizecSeznamuTest, ABrowsingUserChangesNoWageItemInItsForm)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_EQ(plat(), 2000000);
    prihlasitJako(QString::fromUtf8(kProhlizec), QStringLiteral("heslo"));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), kPravaProhlizeni);
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_EQ(plat(), 2000000);
    CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
    bool jenCteni = false;
    ASSERT_NO_FATAL_FAILURE(upravit(mzdy, QStringLiteral("Základní plat"), [&](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKMzdaDlg*>(w);
        if (!dlg)
            return false;
        jenCteni = dlg->GetKontroler().IsReadOnly();
        // The clerk types over the amount, which a read-only field does not take, and leaves
        // the form with OK, or with Storno where OK is greyed.
        auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(w, CUiKMzdaDlg::kIdHodnota));
        if (!castka)
            return false;
        QApplication::setActiveWindow(w);
        castka->setFocus();
        castka->selectAll();
        QTest::keyClicks(castka, QStringLiteral("25000"));
        QTest::keyClick(castka, Qt::Key_Tab);
        QAbstractButton* ok = tlacitko(w, CUiXKontrolaDlg::kIdOk);
        m_ruce->stisknout(ok && ok->isEnabled() ? ok : tlacitko(w, CUiXKontrolaDlg::kIdCancel));
        return true;
    }));
    EXPECT_TRUE(jenCteni);
    EXPECT_EQ(plat(), 2000000);
    EXPECT_TRUE(radky(mzdy).filter(QStringLiteral("25 000")).isEmpty())
        << radky(mzdy).join(u'\n').toStdString();

    // Nothing of the typed amount was stored either.
    prihlasitZnovu();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    EXPECT_EQ(plat(), 2000000);
}

} // namespace prohlizec_seznamu
