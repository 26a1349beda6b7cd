// The user indicators follow the employee's save: the firm works in March 2010 with January
// and February closed, report 41 keeps the number of children raised (a master datum, the
// same in every month) and the firm's values were computed from January on. The clerk types
// the number into Adam Absolon's master form and saves it; his indicators are computed again
// from the month the save reaches back to and stored. The recalculation command on the bar
// of "Uživatelské ukazatele" computes them again from the month the clerk confirms.

#include "../reports/UkazateleFixture.h"
#include "UzavreneMesiceFixture.h"
#include "app/CAoZulRegData.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoUSestSloupec.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKFirKonfWiz.h"
#include "forms/CUiKPracovFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "views/CUiSeznUkaView.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

class UkazateleUlozeniTest : public UzavreneMesiceFixture
{
protected:
    UkazateleUlozeniTest() : UzavreneMesiceFixture(2010, 2) {}

    void SetUp() override
    {
        UzavreneMesiceFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
        const qint32 uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetSestavyId();
        // Report 41 with its one stored column, "Počet vychovaných dětí" as a number; report 42
        // without columns.
        CAoUSestSloupec deti;
        deti.poradi = 1;
        deti.navesti_id = 12013;
        deti.format = 2;
        const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        ukazatele::RegistrovatSestavu(data, firma, uzivatel, CBoUzivUkazatele::kSestavaPracovniku,
                                      {deti});
        ukazatele::RegistrovatSestavu(data, firma, uzivatel, CBoUzivUkazatele::kSestavaPomeru);
        CBoUzivUkazatele& drzitel = doc().GetUzivUkazatele();
        drzitel.InitZdroje();
        ASSERT_TRUE(drzitel.HasUkladaneSloupce());
        // The recalculation command with January confirmed as its first month.
        ASSERT_TRUE(drzitel.PrepocetZaObdobi(
            [](CAoObdobi& od, CAoObdobi&) {
                od = CAoObdobi(1, 2010);
                return CBoUzivUkazatele::Volba::Potvrzeno;
            },
            CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()));
    }

    // Absolon's stored values: "month:order=value" each, in month order.
    QString ulozene()
    {
        QString vysledek;
        for (int mesic = 1; mesic <= 3; ++mesic) {
            const QVariant hodnota =
                SideConnection(doc().GetRegData()->GetDatabaseName())
                    .value(QStringLiteral(
                               "SELECT GROUP_CONCAT(poradi || '=' || hodnota) FROM "
                               "UZIV_DATA_PPOMER WHERE pracovnik_id = %1 AND cislo_pp = 0 AND "
                               "mesic = %2")
                               .arg(m_pracovnici[0])
                               .arg(MakeObdobiKod(quint8(mesic), 2010)));
            vysledek += QStringLiteral("%1:%2;").arg(mesic).arg(hodnota.toString());
        }
        return vysledek;
    }
};

} // namespace

// Opened in March, the employee's January and February are read for what runs on into March;
// his save reaches back to the month after the earliest of them, February. So February and
// March are computed again with the two children now typed, January keeps the 0 computed
// before.
TEST_F(UkazateleUlozeniTest, TheSaveRecomputesTheIndicatorsFromTheMonthItReachesBackTo)
{
    ASSERT_EQ(ulozene(), QStringLiteral("1:1=0;2:1=0;3:1=0;"));

    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44082));
    auto* formular = okno()->GetViewWidget();
    ASSERT_NO_FATAL_FAILURE(psat(formular, CUiKPracovFrm::kIdDeti, QStringLiteral("2")));
    ASSERT_TRUE(okno()->RunCommand(44020));
    EXPECT_EQ(stroj().m_pracovnik.vychov_deti, 2);

    EXPECT_EQ(ulozene(), QStringLiteral("1:1=0;2:1=2;3:1=2;"));
}

// The recalculation on the bar of "Uživatelské ukazatele" computes the values again from the
// month the clerk confirms: after the save above January still keeps its 0; confirmed from
// January, every month takes the two children.
TEST_F(UkazateleUlozeniTest, TheRecalculationCommandComputesTheValuesFromTheChosenMonth)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44082));
    ASSERT_NO_FATAL_FAILURE(
        psat(okno()->GetViewWidget(), CUiKPracovFrm::kIdDeti, QStringLiteral("2")));
    ASSERT_TRUE(okno()->RunCommand(44020));
    ASSERT_EQ(ulozene(), QStringLiteral("1:1=0;2:1=2;3:1=2;"));

    // The firm switch of the user indicators, which the firm parameters page keeps hidden,
    // stored through the page's controller.
    CBoKFirKonfWiz konfigurace(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    konfigurace.LoadKonfig(*CBoCasovyStav::ProgramovyStav());
    konfigurace.m_prepinac[4] = 1;
    ASSERT_EQ(konfigurace.Save(0), 0);

    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiSeznUkaView::kViewDefinice));
    bool zvoleno = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(w);
        if (!dialog || zvoleno)
            return false;
        zvoleno = true;
        // Home on the from month takes the first offered, January.
        dialog->OdCombo()->setFocus();
        QTest::keyClick(dialog->OdCombo(), Qt::Key_Home);
        EXPECT_EQ(dialog->OdCombo()->currentData().toInt(), GetObdobiKod(CAoObdobi(1, 2010)));
        m_ruce->stisknout(dialog->PotvrditButton());
        return true;
    };
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(urednik::zvolit(okno(), CUiSeznUkaView::kCmdPrepocet));
    vyckat([&] { return zvoleno && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(zvoleno);
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Chcete provést přepočet uživatelských ukazatelů?")});
    EXPECT_EQ(ulozene(), QStringLiteral("1:1=2;2:1=2;3:1=2;"));
}
