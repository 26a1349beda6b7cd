// A user-defined report in the running program: the clerk opens "Sestavy - Uživatelské
// přehledy", creates a new report, names it, picks its period and type, adds a column in the
// column sheet and returns; the list shows the report, stored with its column. Ctrl+Enter on its
// row opens it again, as stored, and a renamed report is stored on the return.

#include "SloupecOdpoved.h"
#include "UrednikTest.h"
#include "ZaznamPrubehu.h"
#include "db/CDaoZulpasData.h"
#include "forms/CBoKUSestSloupecZWiz.h"
#include "forms/CUiKColviewpracdefDlg.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/CUiListCtrlEx.h"
#include "views/CUiKUsestavaFrm.h"
#include "views/CUiPolFiltrView.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVSestavView.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;
using F = CUiKUsestavaFrm;

class UzivSestavaOknoTest : public UrednikTest
{
protected:
    CUiKUsestavaFrm* formular() { return dynamic_cast<CUiKUsestavaFrm*>(okno()->GetViewWidget()); }

    // The stored header "name|period|type" and the columns "value:heading" of report 5000.
    static QString ulozena()
    {
        CDaoZulpasData& data = *CBoCasovyStav::GetData();
        QString nazev, trideni;
        quint8 druh = 0, typ = 0;
        quint16 oddelovac = 0, informace = 0;
        if (data.LoadSestavaLst(CBoCasovyStav::GetFirmaId(), 5000, nazev, trideni, druh, typ,
                                oddelovac, informace) == 0)
            return {};
        QString text = QStringLiteral("%1|%2|%3").arg(nazev).arg(druh).arg(typ);
        std::vector<CAoUSestSloupec> sloupce;
        data.LoadSestavaSloupce(5000, sloupce);
        for (const CAoUSestSloupec& s : sloupce)
            text += QStringLiteral("|%1:%2").arg(s.navesti_id).arg(s.text_nadpisu);
        return text;
    }

    void navrat()
    {
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([] { return GetAppStav().GetActiveView() == CUiVSestavView::kViewUzivatelske; });
        ASSERT_EQ(GetAppStav().GetActiveView(), CUiVSestavView::kViewUzivatelske);
    }

    // "Vytvoření nové uživ. sestavy" on the user overviews: the form of report 5000, named and
    // with its period and type chosen by their texts.
    CUiKUsestavaFrm* novaSestava(const QString& nazev, const QString& obdobi, const QString& typ)
    {
        CBoCasovyStav::GetUzivatel().SetUzivFunkce(0x04);
        zobrazit(okno(), CUiVSestavView::kViewUzivatelske);
        zvolit(CUiVSestavView::kCmdNovaSestava);
        vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
        CUiKUsestavaFrm* f = formular();
        if (!f || ::testing::Test::HasFatalFailure())
            return nullptr;
        EXPECT_EQ(f->GetKontroler().GetKod(), 5000);
        psat(f, F::kIdNazev, nazev);
        vybrat(f, F::kIdObdobi, obdobi);
        vybrat(f, F::kIdTyp, typ);
        return ::testing::Test::HasFatalFailure() ? nullptr : f;
    }
};

TEST_F(UzivSestavaOknoTest, ANewReportIsCreatedWithItsColumnAndOpensAgainAsStored)
{
    CUiKUsestavaFrm* f = novaSestava(QStringLiteral("Hrubé mzdy"),
                                     QStringLiteral("Sestava se vytváří pro aktuální rok"),
                                     QStringLiteral("Souhrnný údaj pracovníka"));
    ASSERT_NE(f, nullptr);

    bool potvrzeno = false;
    m_ruce->odpoved = sloupecCislaRadku(*m_ruce, QStringLiteral("Řádek"), potvrzeno);
    QTest::mouseClick(tlacitko(f, F::kIdPridat), Qt::LeftButton);
    vyckat([&] { return potvrzeno && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(potvrzeno);
    ASSERT_EQ(f->GetSeznam()->topLevelItemCount(), 1);
    EXPECT_EQ(f->GetSeznam()->topLevelItem(0)->text(6), QStringLiteral("Řádek"));
    snimek(okno(), QStringLiteral("UzivSestavaOkno_novy"));

    // "Návrat": the form is stored and the list selects the new report.
    ASSERT_NO_FATAL_FAILURE(navrat());
    EXPECT_EQ(ulozena(), QStringLiteral("Hrubé mzdy|2|1|12193:Řádek"));
    auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const std::vector<quint16> kody = seznam->GetKodyRadku();
    ASSERT_NE(std::find(kody.begin(), kody.end(), 5000), kody.end());
    ASSERT_EQ(seznam->GetVybraneRadky().size(), 1u);
    EXPECT_EQ(kody[std::size_t(seznam->GetVybraneRadky().front())], 5000);

    // Ctrl+Enter on the row: the form of the stored report.
    QApplication::setActiveWindow(okno());
    seznam->setFocus();
    okno()->UpdateCommandStates();
    QTest::keyClick(seznam, Qt::Key_Return, Qt::ControlModifier);
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    f = formular();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->GetKontroler().IsExistujici());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(f, F::kIdNazev))->text(),
              QStringLiteral("Hrubé mzdy"));
    ASSERT_EQ(f->GetSeznam()->topLevelItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(psat(f, F::kIdNazev, QStringLiteral("Hrubé mzdy roku")));
    ASSERT_NO_FATAL_FAILURE(navrat());
    EXPECT_EQ(ulozena(), QStringLiteral("Hrubé mzdy roku|2|1|12193:Řádek"));
}

// The employee list's own columns: "Definice sloupců" from the employee list, a heading typed
// for column 1 and the row number chosen; confirmed, the list shows the column's heading, and
// the dialog opened again shows the column as set.
TEST_F(UzivSestavaOknoTest, TheEmployeeListShowsAColumnDefinedInItsDialog)
{
    using D = CUiKColviewpracdefDlg;
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPracovView::kView));
    bool potvrzeno = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* dialog = dynamic_cast<D*>(modalni);
        if (!dialog || potvrzeno)
            return false;
        psat(dialog, D::kIdNadpis, QStringLiteral("Řádek"));
        if (!vybratHodnotu(dialog, D::kIdSkupina, 1) ||
            !vybratHodnotu(dialog, D::kIdHodnota, 12193) || !vybratHodnotu(dialog, D::kIdFormat, 9))
            return false;
        potvrzeno = true;
        m_ruce->stisknout(tlacitko(dialog, D::kIdOk));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVPracovView::kCmdSloupce));
    vyckat([&] { return potvrzeno && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(potvrzeno);
    const CAoColViewPrac& sloupec = GetZulpasDoc()->GetSloupcePrac()[0];
    EXPECT_EQ(sloupec.GetNadpis(), QStringLiteral("Řádek"));
    EXPECT_EQ(sloupec.GetHodnota(), 12193);
    EXPECT_EQ(sloupec.GetFormat(), 9);
    auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    QStringList nadpisy;
    for (int i = 0; i < seznam->headerItem()->columnCount(); ++i)
        nadpisy << seznam->headerItem()->text(i);
    EXPECT_TRUE(nadpisy.contains(QStringLiteral("Řádek"))) << nadpisy.join(u'|').toStdString();
    snimek(okno(), QStringLiteral("UzivSestavaOkno_sloupce"));
}

// The two buttons that end "Definice sloupců" with work for the list: "Aktualizace sloupců"
// stores the column and fills it for every listed relation (the employees' surnames);
// "Přepočet dat v měsíci" computes the month of each of the three listed employees again.
TEST_F(UzivSestavaOknoTest, TheColumnDialogsButtonsComputeTheColumnsAndTheListedEmployees)
{
    using D = CUiKColviewpracdefDlg;
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPracovView::kView));
    bool stisknuto = false;
    int tlacitkoKonce = D::kIdTlacitkoAktualizace;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* dialog = dynamic_cast<D*>(modalni);
        if (!dialog || stisknuto)
            return false;
        if (tlacitkoKonce == D::kIdTlacitkoAktualizace) {
            psat(dialog, D::kIdNadpis, QStringLiteral("Příjmení"));
            if (!vybratHodnotu(dialog, D::kIdSkupina, 2) ||
                !vybratHodnotu(dialog, D::kIdHodnota, 12493) ||
                !vybratHodnotu(dialog, D::kIdFormat, 1))
                return false;
        }
        stisknuto = true;
        m_ruce->stisknout(tlacitko(dialog, tlacitkoKonce));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVPracovView::kCmdSloupce));
    vyckat([&] { return stisknuto && !QApplication::activeModalWidget(); }, 15000);
    ASSERT_TRUE(stisknuto);
    EXPECT_EQ(GetZulpasDoc()->GetSloupcePrac()[0].GetHodnota(), 12493);
    auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    int sloupec = -1;
    for (int i = 0; i < seznam->headerItem()->columnCount(); ++i)
        if (seznam->headerItem()->text(i) == QStringLiteral("Příjmení"))
            sloupec = i;
    ASSERT_GE(sloupec, 0);
    QStringList prijmeni;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        prijmeni << seznam->topLevelItem(i)->text(sloupec);
    EXPECT_EQ(prijmeni, (QStringList{QStringLiteral("Absolon"), QStringLiteral("Bílý"),
                                     QStringLiteral("Černý")}));
    snimek(okno(), QStringLiteral("UzivSestavaOkno_aktualizace"));

    // "Přepočet dat v měsíci": each listed employee once under the firm's progress window.
    QStringList prubeh;
    GetZulpasDoc()->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPracovView::kView));
    stisknuto = false;
    tlacitkoKonce = D::kIdTlacitkoPrepocet;
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVPracovView::kCmdSloupce));
    vyckat([&] { return stisknuto && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(stisknuto);
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6560 Pila"));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 3"))) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 3);
    for (const char* jmeno : {"Absolon", "Bílý", "Černý"})
        EXPECT_EQ(prubeh.filter(QString::fromUtf8(jmeno)).size(), 1) << jmeno;
    EXPECT_FALSE(stroj().IsOtevren());
    // The column stays as it was defined.
    EXPECT_EQ(GetZulpasDoc()->GetSloupcePrac()[0].GetHodnota(), 12493);
}

// A new report of wage items: its item filter (the form's bar button) stores the report first
// and opens the report's filter list; "Návrat" comes back to the form on the stored report,
// and Alt+Enter on the report screen opens the report's parameter sheet.
TEST_F(UzivSestavaOknoTest, TheItemFilterOfANewReportOpensOnTheStoredReportAndComesBack)
{
    CUiKUsestavaFrm* f = novaSestava(
        QStringLiteral("Položky"), QStringLiteral("Sestava se vytváří pro aktuální měsíc"),
        QStringLiteral("Detailní výběr položek pro pracovníka (v měsíci zúčtováno)"));
    ASSERT_NE(f, nullptr);
    // The form's bar holds its filter command beside the main bar.
    okno()->resize(1600, 900);
    QTest::qWait(50);
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmdFiltr));
    vyckat([] { return GetAppStav().GetActiveView() == CUiPolFiltrView::kViewSestava; });
    ASSERT_EQ(GetAppStav().GetActiveView(), CUiPolFiltrView::kViewSestava);
    EXPECT_EQ(ulozena(), QStringLiteral("Položky|1|3"));
    EXPECT_EQ(GetAppStav().GetPreviousView(), F::kCmd);
    ASSERT_NO_FATAL_FAILURE(zvolit(44245));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    f = formular();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->GetKontroler().IsExistujici());
    EXPECT_EQ(f->GetKontroler().GetKod(), 5000);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(f, F::kIdNazev))->text(),
              QStringLiteral("Položky"));
    ASSERT_NO_FATAL_FAILURE(navrat());

    bool parametry = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        if (!qobject_cast<QDialog*>(modalni) || parametry)
            return false;
        parametry = true;
        qobject_cast<QDialog*>(modalni)->reject();
        return true;
    };
    auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    QApplication::setActiveWindow(okno());
    seznam->setFocus();
    okno()->UpdateCommandStates();
    QTest::keyClick(seznam, Qt::Key_Return, Qt::AltModifier);
    vyckat([&] { return parametry && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(parametry);
}

} // namespace
