#include "PomerFixture.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/TestProgress.h"
#include "forms/CBoKFiruzpsWiz.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavZps.h"
#include "support/KontextTestu.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The firm of PomerTest (January 2010) with one employee in a relation from 1 January 2010,
// stored through the employee and relation controllers.
class FiruzpsPrepocetTest : public PomerTest
{
protected:
    QString skupinyRoku(int rok)
    {
        return Value(QStringLiteral("SELECT group_concat(stan_pdoba, ',') FROM (SELECT stan_pdoba "
                                    "FROM STAV_OZP WHERE rok = %1 ORDER BY stan_pdoba)")
                         .arg(rok))
            .toString();
    }

    // The employee's January settled as the pay run settles it, the clerk in February, and the
    // year 2010 with a stray group of 4 hours a day that no employee works any more. The
    // employee's id.
    qint32 rokSeSkupinouNavic()
    {
        novyPomer();
        const qint32 id = ulozitAOtevrit();
        // January settled as the pay run settles it: the relation's quota row of the month is
        // written.
        CBoVyuctovaniPracovnika vyuctovani;
        QString chyba;
        EXPECT_NE(stroj().ZpracujPracovnika(vyuctovani, &chyba), 0) << chyba.toStdString();
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        EXPECT_GE(Value("SELECT count(*) FROM PPOMER_OZP").toInt(), 1);
        // The quota walk takes the months before the current one: the clerk works in February.
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(2, 2010);
        {
            CDaoTransScopeGuard scope(data.GetTransScope());
            CAoStavZpsSum* rok =
                CBoCasovyStav::ProgramovyStav()->GetStavZps().ResetRok(true, 2010, false);
            if (!rok) {
                ADD_FAILURE() << "no year 2010";
                return id;
            }
            CAoStavZpsSPD::Hodiny h;
            h.odprachod_ph = 9999;
            rok->SetItem(true, 240, 1, 12, 0, 100, h, {});
            scope.Commit();
        }
        EXPECT_EQ(skupinyRoku(2010), "0,240");
        return id;
    }
};

TEST_F(FiruzpsPrepocetTest, TheYearIsBuiltAgainFromTheEmployeesWithoutItsOldGroups)
{
    const qint32 id = rokSeSkupinouNavic();
    ASSERT_EQ(skupinyRoku(2010), "0,240");

    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2010), false);
    QStringList denik;
    TestProgress progress(denik);
    EXPECT_TRUE(wiz.PrepocetRoku(progress));

    // The caption names the firm; one line and one step for the one employee.
    EXPECT_EQ(denik.value(0), QStringLiteral("create 6560 Pila"));
    EXPECT_EQ(denik.value(1), QStringLiteral("Přepočet OZP odvodu v aktuálním měsíci"));
    EXPECT_EQ(denik.value(2), QStringLiteral("range 0-1"));
    EXPECT_TRUE(denik.value(3).startsWith(
        QStringLiteral("(%1) Výpočet OZP odvodu pracovníka - Nováková").arg(id)))
        << denik.value(3).toStdString();
    EXPECT_EQ(denik.value(4), QStringLiteral("step"));
    // The stray group and its minutes are gone. January's quota row of the employee holds
    // a fund but no worked time and no head (nothing was entered for the month), so it brings
    // no group of its own; the page shows the empty year.
    EXPECT_EQ(skupinyRoku(2010), "0");
    EXPECT_EQ(wiz.m_maxSkupina, -1);
    EXPECT_EQ(wiz.m_soucty[0], 0);
    EXPECT_FALSE(stroj().IsOtevren());
}

// Storno in the window of the walk rolls the whole year back: the stray group is still stored
// and in memory, and the recomputation run again without a press removes it.
TEST_F(FiruzpsPrepocetTest, StornoLeavesTheYearAsStored)
{
    rokSeSkupinouNavic();
    ASSERT_EQ(skupinyRoku(2010), "0,240");
    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2010), false);

    CZulpasProgDlg okno(0, QString(), nullptr, true);
    okno.Create();
    bool stisknuto = false;
    QTimer stisk;
    QObject::connect(&stisk, &QTimer::timeout, [&] {
        auto* storno =
            qobject_cast<QPushButton*>(GetDlgItem(okno.GetWindow(), CZulpasProgDlg::kIdcCancel));
        if (!storno || !storno->isVisible())
            return;
        QTest::mouseClick(storno, Qt::LeftButton);
        stisknuto = true;
        stisk.stop();
    });
    stisk.start(0);
    EXPECT_FALSE(wiz.PrepocetRoku(okno));
    stisk.stop();
    EXPECT_TRUE(stisknuto);
    EXPECT_EQ(skupinyRoku(2010), "0,240");
    const CAoStavZpsSum* rok = CBoCasovyStav::ProgramovyStav()->GetStavZps().Find(2010);
    ASSERT_NE(rok, nullptr);
    EXPECT_NE(rok->items.Find(240), nullptr);
    EXPECT_FALSE(stroj().IsOtevren());

    QStringList denik;
    TestProgress progress(denik);
    EXPECT_TRUE(wiz.PrepocetRoku(progress));
    EXPECT_EQ(skupinyRoku(2010), "0");
}

} // namespace
