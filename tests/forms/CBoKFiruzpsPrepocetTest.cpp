#include "PomerFixture.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/TestProgress.h"
#include "forms/CBoKFiruzpsWiz.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavZps.h"
#include "support/KontextTestu.h"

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
};

TEST_F(FiruzpsPrepocetTest, TheYearIsBuiltAgainFromTheEmployeesWithoutItsOldGroups)
{
    novyPomer();
    const qint32 id = ulozitAOtevrit();
    // January settled as the pay run settles it: the relation's quota row of the month is
    // written.
    CBoVyuctovaniPracovnika vyuctovani;
    QString chyba;
    ASSERT_NE(stroj().ZpracujPracovnika(vyuctovani, &chyba), 0) << chyba.toStdString();
    if (stroj().IsOtevren())
        stroj().ClosePracovnik();
    ASSERT_GE(Value("SELECT count(*) FROM PPOMER_OZP").toInt(), 1);
    // The quota walk takes the months before the current one: the clerk works in February.
    CBoCasovyStav::GetAktualniObdobi() = CAoObdobi(2, 2010);
    // A group of 4 hours a day that no employee works any more.
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        CAoStavZpsSum* rok = CBoCasovyStav::GetStavZps().ResetRok(true, 2010, false);
        ASSERT_NE(rok, nullptr);
        CAoStavZpsSPD::Hodiny h;
        h.odprachod_ph = 9999;
        rok->SetItem(true, 240, 1, 12, 0, 100, h, {});
        scope.Commit();
    }
    ASSERT_EQ(skupinyRoku(2010), "0,240");

    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2010), false);
    QStringList denik;
    TestProgress progress(denik);
    wiz.PrepocetRoku(progress);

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

} // namespace
