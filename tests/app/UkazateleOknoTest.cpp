// The user indicators in the running program: the clerk opens "Uživatelské ukazatele", inserts
// an indicator with the Insert key in the column sheet, and leaving the list writes it as a
// column of the indicator report. The program's indicator sources come with the report
// variables; here the reports' sources are the test's, which load the stored columns.

#include "../reports/UkazateleFixture.h"
#include "SloupecOdpoved.h"
#include "UrednikTest.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKUSestSloupecZWiz.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "views/CUiPolFiltrView.h"
#include "views/CUiSeznUkaView.h"
#include "views/CUiVPracovView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

class UkazateleOknoTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
        sestavy.InitBasic(DataCelek(data), *CBoCasovyStav::ProgramovyStav());
        const qint32 uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetSestavyId();
        for (const quint16 kod :
             {CBoUzivUkazatele::kSestavaPracovniku, CBoUzivUkazatele::kSestavaPomeru}) {
            ukazatele::RegistrovatSestavu(data, CBoCasovyStav::ProgramovyStav()->GetFirmaId(),
                                          uzivatel, kod);
            tovarna.Register(kod, [](const CBoZdrojeTovarna::Vstup& vstup) {
                return std::make_unique<ukazatele::ZdrojUkazatelu>(vstup);
            });
        }
        CBoUzivUkazatele& drzitel = GetZulpasDoc()->GetUzivUkazatele();
        drzitel.ReleaseZdroje();
        drzitel.SetTvurceZdroju([this]() -> std::unique_ptr<CBoUUZdroje> {
            return std::make_unique<CBoUUZdrojeSestav>(*CBoCasovyStav::ProgramovyStav(), &sestavy,
                                                       stroj, &tovarna);
        });
    }

    CDBSestavy sestavy;
    CBoZdrojeTovarna tovarna;
    ukazatele::TichyStroj stroj;
};

} // namespace

// Insert opens the sheet of a new per-employee indicator at order 1; the value "Číslo řádku"
// chosen, format 9 and the heading typed, confirmed: the list shows the row, and leaving the
// list stores the column of report 41 (no values are stored yet, so nothing is asked).
TEST_F(UkazateleOknoTest, AnIndicatorInsertedInTheSheetIsStoredWhenTheListIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiSeznUkaView::kViewDefinice));
    auto* seznam = dynamic_cast<CUiSeznUkaView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 0);

    QString titulek;
    bool potvrzeno = false;
    m_ruce->odpoved = sloupecCislaRadku(*m_ruce, QStringLiteral("Řádek"), potvrzeno, &titulek);
    QApplication::setActiveWindow(okno());
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Insert);
    vyckat([&] { return potvrzeno && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(potvrzeno);
    EXPECT_EQ(titulek, "Uživatelský ukazatel - za pracovníka");
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(seznam->topLevelItem(0)->text(3), "Řádek");

    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPracovView::kView));
    std::vector<CAoUSestSloupec> ulozene;
    CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->LoadSestavaSloupce(
        CBoUzivUkazatele::kSestavaPracovniku, ulozene);
    ASSERT_EQ(ulozene.size(), 1u);
    EXPECT_EQ(ulozene[0].poradi, 1);
    EXPECT_EQ(ulozene[0].navesti_id, 12193);
    EXPECT_EQ(ulozene[0].format, 9);
    EXPECT_EQ(ulozene[0].text_nadpisu, "Řádek");
}

// The indicators evaluate user labels: leaving a label's item filter list, which stores its
// items, makes the indicators' sources again, so that they take the label as stored.
TEST_F(UkazateleOknoTest, LeavingALabelsFilterListMakesTheIndicatorsSourcesAgain)
{
    CBoUzivUkazatele& drzitel = GetZulpasDoc()->GetUzivUkazatele();
    drzitel.ReleaseZdroje();
    int vytvoreno = 0;
    drzitel.SetTvurceZdroju([this, &vytvoreno]() -> std::unique_ptr<CBoUUZdroje> {
        ++vytvoreno;
        return std::make_unique<CBoUUZdrojeSestav>(*CBoCasovyStav::ProgramovyStav(), &sestavy,
                                                   stroj, &tovarna);
    });
    drzitel.InitZdroje();
    ASSERT_EQ(vytvoreno, 1);

    auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
    qint16 navesti = 0;
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        navesti =
            CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>()->InsertNavestiUziv(
                CBoCasovyStav::ProgramovyStav()->GetFirmaId(), QStringLiteral("Mzdy"), {}, false);
        scope.Commit();
    }
    ASSERT_NE(navesti, 0);
    // As the label's form opens its filter list.
    GetAppStav().SetPendingObject(navesti);
    ASSERT_TRUE(GetAppStav().OpenForm(CUiPolFiltrView::kViewNavesti));
    vyckat([] { return GetAppStav().GetActiveView() == CUiPolFiltrView::kViewNavesti; });
    ASSERT_NE(dynamic_cast<CUiPolFiltrView*>(okno()->GetViewWidget()), nullptr);
    EXPECT_EQ(vytvoreno, 1);

    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPracovView::kView));
    EXPECT_EQ(vytvoreno, 2);
}
