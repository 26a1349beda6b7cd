// A user-defined report in the running program: the clerk opens "Sestavy - Uživatelské
// přehledy", creates a new report, names it, picks its period and type, adds a column in the
// column sheet and returns; the list shows the report, stored with its column. Ctrl+Enter on its
// row opens it again, as stored, and a renamed report is stored on the return.

#include "SloupecOdpoved.h"
#include "UrednikTest.h"
#include "ZaznamPrubehu.h"
#include "app/CAoZulRegData.h"
#include "app/DataSetFolder.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKPolfiltrWiz.h"
#include "forms/CBoKUSestSloupecZWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiKColviewpracdefDlg.h"
#include "forms/CUiKPolfiltrDlg.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/CodePage.h"
#include "support/TestData.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/CUiMsgFileDlg.h"
#include "views/CUiKUsestavaFrm.h"
#include "views/CUiPolFiltrView.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVSestavView.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWizard>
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
        CDaoZulpasDataSestavy& data =
            *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataSestavy>();
        QString nazev, trideni;
        quint8 druh = 0, typ = 0;
        quint16 oddelovac = 0, informace = 0;
        if (data.LoadSestavaLst(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 5000, nazev, trideni,
                                druh, typ, oddelovac, informace) == 0)
            return {};
        QString text = QStringLiteral("%1|%2|%3").arg(nazev).arg(druh).arg(typ);
        std::vector<CAoUSestSloupec> sloupce;
        data.LoadSestavaSloupce(5000, sloupce);
        for (const CAoUSestSloupec& s : sloupce)
            text += QStringLiteral("|%1:%2").arg(s.navesti_id).arg(s.text_nadpisu);
        return text;
    }

    // Ctrl+Enter on the report screen's selected row: its form.
    CUiKUsestavaFrm* otevritVybranou()
    {
        auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        if (!seznam)
            return nullptr;
        QApplication::setActiveWindow(okno());
        seznam->setFocus();
        okno()->UpdateCommandStates();
        QTest::keyClick(seznam, Qt::Key_Return, Qt::ControlModifier);
        vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
        return formular();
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
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x04);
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
// "Přepočet dat v měsíci" computes the month of each of the three listed employees again and
// shows the list under its second id.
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
    // The column stays as it was defined, and the list is shown again under its second id.
    EXPECT_EQ(GetZulpasDoc()->GetSloupcePrac()[0].GetHodnota(), 12493);
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kViewSloupce);
}

// A user report through its whole life in the running program: created with a column and an
// item filter (codes 4000 to 4999), renamed, its definition exported to the archive folder
// (the file equal to the hand-written tests/data/reports/uzivatelska_definice.TXT), deleted
// after the question, then imported through the import wizard into a new report of the firm
// that no longer has it, stored equal and exported again to the same bytes. The file by hand:
// header: the name, period kind 1 (current month), type 3, separator 1 (the default), months
// spread, text file and headings 0; the column: heading, no body text, order 1, value 12193,
// no refinement, format 9, flags 208 = alignment left (1 << 4) + text-export padding 3
// (3 << 6), no condition so no referred column, widths and time choices 0; the filter item:
// order 1, type 1, kind 255 and category 0 (what an interval sets), selection 2 (interval),
// no rate, credits or item code, codes 4000 to 4999.
TEST_F(UzivSestavaOknoTest, AReportWithItsFilterIsExportedDeletedAndImportedBackEqual)
{
    using D = CUiKPolfiltrDlg;
    using W = CBoKPolfiltrWiz;
    // The data set's archive folder, where definition files go.
    const QString archiv = m_folder.file(QStringLiteral("archiv"));
    ASSERT_TRUE(QDir().mkpath(archiv));
    GetZulpasDoc()->GetRegData()->SetDatabaseArchiv(archiv);
    const QString soubor = QDir(archiv).filePath(QStringLiteral("Prémie roku.TXT"));
    QFile vzor(testDataFolder() + QStringLiteral("/reports/uzivatelska_definice.TXT"));
    ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
    const QByteArray ocekavany = vzor.readAll();
    const auto filtr = [] {
        return SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
            .value(QStringLiteral("SELECT group_concat(f, ' ') FROM (SELECT typ_filtru || '/' "
                                  "|| typ_vyberu || ':' || kod_begin || '-' || kod_end AS f "
                                  "FROM SESTAVY_FILTR WHERE kod_lst = 5000 ORDER BY poradi)"))
            .toString();
    };
    // "Export struktury >>": the dialog about the file, closed.
    const auto exportovat = [this](CUiKUsestavaFrm* f) {
        bool oznameno = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dialog = dynamic_cast<CUiMsgFileDlg*>(modalni);
            if (!dialog || oznameno)
                return false;
            oznameno = true;
            dialog->accept();
            return true;
        };
        QTest::mouseClick(tlacitko(f, F::kIdExport), Qt::LeftButton);
        vyckat([&] { return oznameno && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(oznameno);
    };
    const auto obsah = [](const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };

    CUiKUsestavaFrm* f = novaSestava(
        QStringLiteral("Prémie"), QStringLiteral("Sestava se vytváří pro aktuální měsíc"),
        QStringLiteral("Detailní výběr položek pro pracovníka (v měsíci zúčtováno)"));
    ASSERT_NE(f, nullptr);
    bool potvrzeno = false;
    m_ruce->odpoved = sloupecCislaRadku(*m_ruce, QStringLiteral("Řádek"), potvrzeno);
    QTest::mouseClick(tlacitko(f, F::kIdPridat), Qt::LeftButton);
    vyckat([&] { return potvrzeno && !QApplication::activeModalWidget(); }, 15000);
    ASSERT_TRUE(potvrzeno);

    // The item filter: Insert on its list, the interval typed into the item's form.
    okno()->resize(1600, 900);
    UsaditUdalosti();
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmdFiltr));
    vyckat([] { return GetAppStav().GetActiveView() == CUiPolFiltrView::kViewSestava; });
    auto* seznamFiltru = dynamic_cast<CUiPolFiltrView*>(okno()->GetViewWidget());
    ASSERT_NE(seznamFiltru, nullptr);
    bool zadano = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* dialog = dynamic_cast<D*>(modalni);
        if (!dialog || zadano)
            return false;
        QTest::mouseClick(tlacitko(dialog, W::kIdVyberIntervalu), Qt::LeftButton);
        psat(dialog, W::kIdKodOd, QStringLiteral("4000"));
        psat(dialog, W::kIdKodDo, QStringLiteral("4999"));
        zadano = true;
        m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    seznamFiltru->setFocus();
    QTest::keyClick(seznamFiltru, Qt::Key_Insert);
    vyckat([&] { return zadano && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(zadano);
    ASSERT_EQ(seznamFiltru->topLevelItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(zvolit(44245));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    EXPECT_EQ(filtr(), QStringLiteral("1/2:4000-4999"));

    // Renamed on the stored report, then exported.
    f = formular();
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(psat(f, F::kIdNazev, QStringLiteral("Prémie roku")));
    ASSERT_NO_FATAL_FAILURE(navrat());
    EXPECT_EQ(ulozena(), QStringLiteral("Prémie roku|1|3|12193:Řádek"));
    f = otevritVybranou();
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(exportovat(f));
    EXPECT_EQ(obsah(soubor), ocekavany)
        << platform::decode(obsah(soubor), platform::CodePage::Windows1250).toStdString();
    ASSERT_NO_FATAL_FAILURE(navrat());

    // Deleted after the question (the hands answer Yes): nothing of it is left.
    auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->GetVybraneRadky().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdZrusitSestavu));
    vyckat([] { return ulozena().isEmpty(); });
    EXPECT_EQ(ulozena(), QString());
    EXPECT_EQ(filtr(), QString());

    // Imported into a new report through the wizard, stored and exported again.
    f = novaSestava(QString(), QStringLiteral("Sestava se vytváří pro aktuální rok"),
                    QStringLiteral("Souhrnný údaj pracovníka"));
    ASSERT_NE(f, nullptr);
    bool pruvodce = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
        if (!sheet || pruvodce)
            return false;
        psat(sheet, CUiArchivImport2Ppg::kIdSoubor, soubor);
        pruvodce = true;
        m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        return true;
    };
    QTest::mouseClick(tlacitko(f, F::kIdImport), Qt::LeftButton);
    vyckat([&] { return pruvodce && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(pruvodce);
    ASSERT_EQ(f->GetSeznam()->topLevelItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(navrat());
    EXPECT_EQ(ulozena(), QStringLiteral("Prémie roku|1|3|12193:Řádek"));
    EXPECT_EQ(filtr(), QStringLiteral("1/2:4000-4999"));
    QFile::remove(soubor);
    f = otevritVybranou();
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(exportovat(f));
    EXPECT_EQ(obsah(soubor), ocekavany)
        << platform::decode(obsah(soubor), platform::CodePage::Windows1250).toStdString();
}

// Each report category of the "Sestavy" menu opens the report screen on the definitions of
// its group in the clerk's list (read from the data set apart from the screen). In the word
// processor's category a new report is inserted on its page and listed.
TEST_F(UzivSestavaOknoTest, EachCategoryCommandListsItsGroupsDefinitions)
{
    SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    // The codes joined by commas, ascending.
    const auto definice = [&](int skupina) {
        return strana
            .value(QStringLiteral(
                       "SELECT IFNULL(group_concat(kod_lst, ','), '') FROM (SELECT l.kod_lst FROM "
                       "SESTAVY_LST l JOIN SESTAVY_ULST u ON u.firma_id = l.firma_id AND "
                       "u.kod_lst = l.kod_lst WHERE l.firma_id = %1 AND u.uzivatel_id = %2 AND "
                       "l.skupina = %3 AND IFNULL(u.filtr_zobr, 0) = 0 ORDER BY l.kod_lst)")
                       .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId())
                       .arg(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId())
                       .arg(skupina))
            .toString();
    };
    const auto naSeznamu = [](const CUiVSestavView& seznam) {
        std::vector<quint16> kody = seznam.GetKodyRadku();
        std::sort(kody.begin(), kody.end());
        QStringList texty;
        for (const quint16 kod : kody)
            texty << QString::number(kod);
        return texty.join(u',');
    };
    const std::pair<int, int> kategorie[] = {{44145, 1}, {44146, 2}, {44147, 3}, {44148, 4},
                                             {44149, 5}, {44152, 6}, {44185, 7}, {44474, 9}};
    int neprazdne = 0;
    for (const auto& [prikaz, skupina] : kategorie) {
        SCOPED_TRACE(prikaz);
        ASSERT_NO_FATAL_FAILURE(zvolit(prikaz));
        vyckat([prikaz = prikaz] { return GetAppStav().GetActiveView() == prikaz; });
        auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        EXPECT_EQ(naSeznamu(*seznam), definice(skupina));
        neprazdne += seznam->topLevelItemCount() > 0 ? 1 : 0;
    }
    // The new firm's set-up gave the built-in categories their reports.
    EXPECT_GE(neprazdne, 3);

    // "Vytvoření nové uživ. sestavy" of the word processor's screen: its page, named, confirmed.
    ASSERT_NO_FATAL_FAILURE(zvolit(44474));
    vyckat([] { return GetAppStav().GetActiveView() == 44474; });
    bool vlozeno = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = qobject_cast<QDialog*>(modalni);
        if (!sheet || vlozeno || !GetDlgItem(sheet, 6166))
            return false;
        psat(sheet, 6166, QStringLiteral("Pracovní smlouva"));
        psat(sheet, 6139, QStringLiteral("/sablony/smlouva.docx"));
        vlozeno = true;
        sheet->grab().save(QStringLiteral("UzivSestavaOkno_word.png"));
        m_ruce->stisknout(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdNovaSestava));
    vyckat([&] { return vlozeno && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(vlozeno);
    auto* seznam = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(naSeznamu(*seznam), QStringLiteral("11000"));
    EXPECT_EQ(definice(9), QStringLiteral("11000"));
    snimek(okno(), QStringLiteral("UzivSestavaOkno_textovy_editor"));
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
    UsaditUdalosti();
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
