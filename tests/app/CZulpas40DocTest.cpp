#include "app/CZulpas40Doc.h"

#include "app/CUiAppStav.h"
#include "forms/CAoImportLog.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A document over its own view manager, without a database: the access rules read the rights
// byte and the read-only flag of its period state.
class Zulpas40DocTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = std::make_unique<CZulpas40Doc>(m_appStav);
        m_doc->OnOpenDocument(m_folder.path(), QStringLiteral("TEST"), QStringLiteral("u"), false);
    }

    // Rights byte and whether the period is read-only.
    void setPrava(quint8 prava, bool jenProCteni)
    {
        CBoCasovyStav& stav = m_doc->GetCasovyStav();
        if (jenProCteni)
            stav.SetFirma(0, 0);
        else
            stav.ResetBezFirmy();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(prava);
    }

    void showView(int viewId, int mode = CUiAppStav::kModeBrowse)
    {
        m_appStav.SetViewMode(mode);
        ASSERT_TRUE(m_appStav.SwitchView(0, viewId));
    }

    TempFolder m_folder;
    CUiAppStav m_appStav;
    std::unique_ptr<CZulpas40Doc> m_doc;
};

} // namespace

TEST_F(Zulpas40DocTest, ViewAccessFollowsTheRightsByteAndTheReadOnlyPeriod)
{
    const struct
    {
        quint8 prava;
        bool jenProCteni;
        int viewId;
        int ocekavano;
    } radky[] = {
        // Employee data: writable with 0x02; the referent (0x20) only tax and ZP notices.
        {0x02, false, 44082, 0},
        {0x02, true, 44082, 1},
        {0x20, false, 44082, 1},
        {0x20, false, 44133, 0},
        {0x20, false, 44183, 0},
        {0x22, false, 44082, 0},
        {0x04, false, 44082, 1},
        {0x00, false, 44082, 3},
        {0xFF, false, 44140, 0},
        // Configuration and code lists: writable with 0x04.
        {0x04, false, 44154, 0},
        {0x04, true, 44154, 1},
        {0x02, false, 44154, 1},
        {0x00, false, 44170, 3},
        {0xFF, false, 44170, 0},
        // The filter of a user label is configuration; the item filter of a user report is
        // written with either right.
        {0x00, false, 44116, 3},
        {0x02, false, 44116, 1},
        {0x04, false, 44116, 0},
        {0x04, true, 44116, 1},
        {0x00, false, 44151, 3},
        {0x20, false, 44151, 1},
        {0x02, false, 44151, 0},
        {0x04, false, 44151, 0},
        {0x02, true, 44151, 1},
        // The employee selection is employee data; the media forms and the event messages
        // are configuration.
        {0x08, false, 44132, 1},
        {0x08, false, 44182, 1},
        {0x02, false, 44132, 0},
        {0x00, false, 44132, 3},
        {0x08, false, 44097, 1},
        {0x08, false, 44099, 1},
        {0x04, false, 44099, 0},
        {0x08, false, 44194, 1},
        // Other views (reports, analyses) are never restricted here.
        {0x00, true, 44476, 0},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(testing::Message() << "rights " << int(r.prava) << " read-only "
                                        << r.jenProCteni << " view " << r.viewId);
        setPrava(r.prava, r.jenProCteni);
        EXPECT_EQ(m_doc->GetViewAccess(r.viewId), r.ocekavano);
        // The view manager asks the document.
        EXPECT_EQ(m_appStav.GetViewAccess(r.viewId), r.ocekavano);
    }
}

TEST_F(Zulpas40DocTest, ConfigurationAccessIsDeniedInAReadOnlyPastPeriod)
{
    setPrava(0x04, false);
    EXPECT_EQ(m_doc->GetKonfigPristup(), 0);
    setPrava(0x02, false);
    EXPECT_EQ(m_doc->GetKonfigPristup(), 1);
    // A past period more than a year back is read-only.
    CBoCasovyStav& stav = m_doc->GetCasovyStav();
    stav.SetKonfigObdobi(1, 2005, 1, 2005, 3, 2009, 0, 0, 0, 0, 0, 0);
    stav.ResetBezFirmy();
    stav.SetKonfigObdobi(1, 2005, 1, 2005, 3, 2009, 0, 0, 0, 0, 0, 0);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x04);
    stav.SelectMinuleObdobi(CAoObdobi(1, 2008));
    ASSERT_TRUE(stav.IsJenProCteni());
    EXPECT_EQ(m_doc->GetKonfigPristup(), 3);
    stav.ResetObdobi();
    EXPECT_EQ(m_doc->GetKonfigPristup(), 0);
}

// The document's access rules read its own user's rights, also while another period state
// (another data set's, whose user has no rights) is the program's.
TEST_F(Zulpas40DocTest, AccessFollowsTheDocumentsUserWhileAnotherStateIsTheProgramsOne)
{
    setPrava(0x04, false);
    {
        StavProgramu jiny(nullptr);
        jiny.ResetBezFirmy();
        jiny.GetUzivatelRef().SetUzivFunkce(0x00);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
        EXPECT_EQ(m_doc->GetPrava(), 0x04);
        // Configuration (44154) is writable with 0x04, employee data (44082) only read.
        EXPECT_EQ(m_doc->GetViewAccess(44154), 0);
        EXPECT_EQ(m_doc->GetViewAccess(44082), 1);
        EXPECT_EQ(m_doc->GetKonfigPristup(), 0);
    }
    m_doc->GetCasovyStav().SetStavProgramu();
}

TEST_F(Zulpas40DocTest, CodeChecksDenyInStepModeBulkModeAndForBuiltInComponents)
{
    setPrava(0xFF, false);
    showView(44140);
    EXPECT_EQ(m_doc->CheckKodEdit(1000, false), 0);
    EXPECT_EQ(m_doc->CheckKodEdit(1000, true), 1); // the flag makes it read-only at least
    EXPECT_EQ(m_doc->GetInsertAccess(1000, true), 3);
    EXPECT_EQ(m_doc->CheckKodDelete(1000, false), 0);
    EXPECT_EQ(m_doc->CheckKodDelete(1000, true), 3);
    // A computed tax or insurance item is only read; bit 0x02 of other codes means other things.
    EXPECT_EQ(m_doc->GetEditAccess(1, nullptr, 0, 3010, 0, 0x02, false), 1);
    EXPECT_EQ(m_doc->GetEditAccess(1, nullptr, 0, 1000, 0, 0x02, false), 0);
    EXPECT_EQ(m_doc->GetEditAccess(1, nullptr, 0, 6000, 0, 0x82, false), 0);
    EXPECT_EQ(m_doc->GetEditAccess(1, nullptr, 0, 1000, 0, 0, true), 3); // second pane
    EXPECT_EQ(m_doc->GetPomerInsertAccess(1, nullptr, 1000, false), 0);

    // Bulk processing holds the monthly lists.
    m_doc->GetHromadneParam().m_bAktivni = 1;
    EXPECT_EQ(m_doc->CheckKodEdit(1000, false), 3);
    EXPECT_EQ(m_doc->GetInsertAccess(1000, false), 3);
    EXPECT_EQ(m_appStav.GetKodDeleteAccess(1000, false), 3);
    m_doc->GetHromadneParam().m_bAktivni = 0;

    // The component lists: codes ending below 40 or above 90 and tax codes are built in.
    showView(44160);
    const struct
    {
        quint16 kod;
        int ocekavano;
    } kody[] = {{1000, 3}, {1039, 3}, {1040, 0}, {1090, 0},
                {1091, 3}, {2055, 0}, {3050, 3}, {5045, 0}};
    for (const auto& k : kody) {
        SCOPED_TRACE(k.kod);
        EXPECT_EQ(m_doc->CheckKodDelete(k.kod, false), k.ocekavano);
    }
    // A user without configuration rights reads the list only.
    setPrava(0x02, false);
    EXPECT_EQ(m_doc->CheckKodDelete(1050, false), 1);
    EXPECT_EQ(m_doc->GetListEditAccess(false), 1);

    // The guided sequence allows no list changes.
    setPrava(0xFF, false);
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    EXPECT_EQ(m_doc->CheckKodEdit(1000, false), 3);
    EXPECT_EQ(m_doc->GetListEditAccess(false), 3);
    EXPECT_EQ(m_doc->GetListDeleteAccess(false), 3);
    m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
    EXPECT_EQ(m_doc->GetListEditAccess(true), 1);
    EXPECT_EQ(m_doc->GetListDeleteAccess(true), 3);
    EXPECT_EQ(m_doc->GetListDeleteAccess(false), 0);
}

TEST_F(Zulpas40DocTest, DeletingAnAdvanceOrDeductionChecksWhatWasPaid)
{
    setPrava(0xFF, false);
    showView(44134);
    const auto ano = [](int) { return true; };
    const auto ne = [](int) { return false; };
    EXPECT_EQ(m_doc->CheckDeleteSrazka(4000, 0, 'R', 150000, false, ano), 15454);
    EXPECT_EQ(m_doc->CheckDeleteSrazka(5000, 0, 'S', 100, false, ano), 15454);
    EXPECT_EQ(m_doc->CheckDeleteSrazka(5000, 0, 'S', 0, false, ano), 0);
    int otazka = 0;
    EXPECT_EQ(m_doc->CheckDeleteSrazka(4000, 0, 'P', 0, true,
                                       [&](int id) {
                                           otazka = id;
                                           return false;
                                       }),
              10100);
    EXPECT_EQ(otazka, 10100);
    EXPECT_EQ(m_doc->CheckDeleteSrazka(4000, 0, 'P', 0, true, ano), 0);
    EXPECT_EQ(m_doc->CheckDeleteSrazka(4000, 0, 'P', 0, false, ne), 0);
    // Bit 0x02 marks a computed tax or insurance item, which is only read; a deduction
    // carries the bit always and a wage item uses it otherwise, so it protects neither.
    EXPECT_EQ(m_doc->CheckDeleteSrazka(4000, 0x02, 'P', 0, false, ne), 0);
    EXPECT_EQ(m_doc->CheckDeleteMzda(3010, 0x02), 1);
    EXPECT_EQ(m_doc->CheckDeleteMzda(3010, 0x04), 0);
    EXPECT_EQ(m_doc->CheckDeleteMzda(1000, 0x02), 0);
    EXPECT_EQ(m_doc->CheckDeleteNeprit(2000, 0), 0);
}

TEST_F(Zulpas40DocTest, SettlementViewIsWritableOnlyInTheFirstQuarterAfterTheYear)
{
    const CAoObdobi brezen10(3, 2010);
    const struct
    {
        CAoObdobi aktualni;
        bool prijem;
        bool provedeno;
        CAoObdobi provedenoV;
        bool minule;
        CAoObdobi vUziti;
        int ocekavano;
    } radky[] = {
        {brezen10, true, false, {}, false, brezen10, 0},
        {CAoObdobi(4, 2010), true, false, {}, false, CAoObdobi(4, 2010), 1},
        {CAoObdobi(3, 2011), true, false, {}, false, CAoObdobi(3, 2011), 1},
        {brezen10, false, false, {}, false, brezen10, 1},
        {brezen10, true, false, {}, true, CAoObdobi(2, 2010), 1},
        {brezen10, true, true, CAoObdobi(2, 2010), true, CAoObdobi(2, 2010), 0},
        {brezen10, true, true, CAoObdobi(2, 2010), false, brezen10, 1},
    };
    int i = 0;
    for (const auto& r : radky) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(CZulpas40Doc::GetZuctovaniPristup(r.aktualni, 2009, r.prijem, r.provedeno,
                                                    r.provedenoV, r.minule, r.vUziti),
                  r.ocekavano);
    }
}

TEST_F(Zulpas40DocTest, TheFormsMoveTheNewFirmSequenceThroughTheUiState)
{
    // The office pages see the sequence only through the UI state.
    EXPECT_TRUE(m_appStav.IsGuidedSequenceEnded());
    m_doc->NovaFirma();
    EXPECT_FALSE(m_appStav.IsGuidedSequenceEnded());
    m_appStav.AdvanceGuidedStep();
    EXPECT_EQ(m_doc->GetStepCode(), 'Q');
}

TEST_F(Zulpas40DocTest, NewFirmSequenceStepsFromPToXAndEnds)
{
    EXPECT_TRUE(m_doc->IsStepSequenceEnded());
    m_doc->NovaFirma();
    EXPECT_EQ(m_doc->GetStepCode(), 'P');
    EXPECT_EQ(m_appStav.GetStepCode(), 'P');
    EXPECT_TRUE(m_appStav.IsStepMode());
    EXPECT_EQ(m_appStav.GetActiveView(), 44154);
    EXPECT_FALSE(m_doc->IsStepSequenceEnded());
    QString kroky;
    while (!m_doc->IsStepSequenceEnded())
        kroky += QLatin1Char(m_doc->AdvanceStep());
    EXPECT_EQ(kroky, QStringLiteral("PQRSTUVWX"));
    EXPECT_EQ(m_doc->GetStepCode(), 'e');
    // A code outside the sequence stays.
    m_doc->SetStepCode('d');
    EXPECT_EQ(m_doc->AdvanceStep(), 'd');
    EXPECT_EQ(m_doc->GetStepCode(), 'd');
    // The firm forms follow one another.
    EXPECT_EQ(m_doc->GetNextStepView(44154), 44167);
    EXPECT_EQ(m_doc->GetNextStepView(44094), 44164);
    EXPECT_EQ(m_doc->GetNextStepView(44164), 0);
    EXPECT_EQ(m_doc->GetNextStepView(44082), 44087);
    EXPECT_EQ(m_doc->GetNextStepView(44088), 44089);
}

TEST_F(Zulpas40DocTest, HelpIdsOfComponentFormsDependOnTheCalculationMethod)
{
    const struct
    {
        quint16 kod;
        int vypocet;
        int ocekavano;
    } radky[] = {{1000, 61, 152072},  {1000, 62, 152072},  {2010, 102, 153082}, {2010, 103, 153082},
                 {2010, 108, 153082}, {2010, 110, 153082}, {2010, 116, 153082}, {2010, 117, 153082},
                 {1000, 1, 133073},   {1000, 0, 133072},   {2010, 104, 133176}, {2010, 60, 133132}};
    for (const auto& r : radky) {
        SCOPED_TRACE(testing::Message() << r.kod << " method " << r.vypocet);
        EXPECT_EQ(CZulpas40Doc::GetSlozkaHelpId(r.kod, r.vypocet), r.ocekavano);
    }
}

TEST_F(Zulpas40DocTest, MenuEntriesOfViewsWithoutWindowsAreGreyedUntilTheirClassExists)
{
    // The filter list stands for a view whose window is not there.
    CZulpas40Doc::RegisterViewFactory(QStringLiteral("CUiPolFiltrView"), nullptr);
    setPrava(0xFF, false);
    EXPECT_FALSE(m_doc->IsViewAvailable(44116));
    EXPECT_EQ(m_doc->GetCommandState(44116), 0);
    EXPECT_FALSE(m_doc->OnCmdMsg(44116));
    EXPECT_EQ(m_appStav.GetActiveView(), 0);
    bool menuNabizi = false;
    for (const CZulpasMenu& menu : m_doc->GetMenu())
        for (const CZulpasMenuPolozka& polozka : menu.polozky)
            menuNabizi = menuNabizi || (polozka.prikaz == 44116 && polozka.pohled);
    EXPECT_TRUE(menuNabizi);

    CZulpas40Doc::RegisterViewFactory(QStringLiteral("CUiPolFiltrView"),
                                      [](const CBoFormKontext&, QWidget* parent) {
                                          return new QLabel(QStringLiteral("filtr"), parent);
                                      });
    EXPECT_TRUE(m_doc->IsViewAvailable(44116));
    EXPECT_TRUE(m_doc->IsViewAvailable(44151)); // the same class
    EXPECT_EQ(m_doc->GetCommandState(44116), 1);
    // Without configuration rights it shows read-only, and without any rights not at all.
    setPrava(0x00, false);
    EXPECT_EQ(m_doc->GetCommandState(44116), 0);
    setPrava(0xFF, false);
    EXPECT_TRUE(m_doc->OnCmdMsg(44116));
    EXPECT_EQ(m_appStav.GetActiveView(), 44116);
    std::unique_ptr<QWidget> okno(m_doc->CreateView(44116, nullptr));
    ASSERT_TRUE(okno);
    EXPECT_EQ(qobject_cast<QLabel*>(okno.get())->text(), QStringLiteral("filtr"));
    EXPECT_EQ(m_doc->GetViewTitle(44116), QStringLiteral("Filtr uživatelského návěští"));
    EXPECT_EQ(m_doc->GetViewTitle(44133), QStringLiteral("Daň a Pojištění"));
    // Back to the start page with "Návrat".
    EXPECT_EQ(m_doc->GetCommandState(44245), 0);
    CZulpas40Doc::RegisterViewFactory(QStringLiteral("CUiPolFiltrView"), nullptr);
}

// The configuration lists carry their own names; a liability's per-unit settings are reached
// from the liabilities, not from a menu entry of a name of their own.
TEST_F(Zulpas40DocTest,
       TheConfigurationListsCarryTheirNamesAndThePerUnitSettingsComeFromTheLiabilities)
{
    EXPECT_EQ(m_doc->GetViewTitle(44108), QStringLiteral("Platby za útvary"));
    // The lists of the configuration and of the wage components carry their own names.
    const std::pair<int, const char*> nazvy[] = {
        {44156, "Účty"},
        {44166, "Platební média"},
        {44169, "Účetní jednotky"},
        {44161, "Složky mzdy"},
        {44162, "Složky náhrady a dávky"},
        {44160, "Složky daň a pojištění"},
        {44165, "Složky zálohy a srážky"},
        {44476, "Výběr neaktivních pracovníků k odstranění"}};
    for (const auto& [pohled, nazev] : nazvy)
        EXPECT_EQ(m_doc->GetViewTitle(pohled), QString::fromUtf8(nazev)) << pohled;
    bool pohled = false;
    bool prikaz = false;
    for (const CZulpasMenu& menu : m_doc->GetMenu())
        for (const CZulpasMenuPolozka& polozka : menu.polozky) {
            pohled = pohled || polozka.prikaz == 44108;
            prikaz = prikaz || polozka.prikaz == 44242;
        }
    EXPECT_FALSE(pohled);
    EXPECT_TRUE(prikaz);
}

TEST_F(Zulpas40DocTest, CommandsOutsideTheSwitchesHaveNoEffect)
{
    setPrava(0xFF, false);
    EXPECT_FALSE(m_doc->ExecuteCommand(61000));
    EXPECT_FALSE(m_doc->OnCmdMsg(51000));
    EXPECT_FALSE(m_doc->OnCmdMsg(44041)); // its pay-out sheet is not built
    EXPECT_EQ(m_doc->GetCommandState(44041), 0);
    // The expanded component groups toggle and show ticked.
    EXPECT_TRUE(m_doc->IsCommandChecked(44334));
    EXPECT_FALSE(m_doc->IsCommandChecked(44335));
    EXPECT_TRUE(m_doc->OnCmdMsg(44334));
    EXPECT_TRUE(m_doc->OnCmdMsg(44335));
    EXPECT_FALSE(m_doc->IsSlozkyGroupShown(44334));
    EXPECT_TRUE(m_doc->IsSlozkyGroupShown(44335));
    // The statistics indicator: one bit.
    EXPECT_EQ(m_doc->GetVybranyUkazatel(), 0x20u);
    EXPECT_TRUE(m_doc->OnCmdMsg(57003));
    EXPECT_EQ(m_doc->GetVybranyUkazatel(), 0x04u);
    EXPECT_TRUE(m_doc->IsCommandChecked(57003));
    // Bulk processing switched off needs no dialog.
    m_doc->GetHromadneParam().m_bAktivni = 1;
    EXPECT_EQ(m_doc->GetCommandState(44035), 1);
    EXPECT_TRUE(m_doc->OnCmdMsg(44035));
    EXPECT_FALSE(m_doc->IsHromadneAktivni());
    EXPECT_EQ(m_doc->GetCommandState(44035), 0);
}

TEST_F(Zulpas40DocTest, ImportKeysAreTakenByRecordId)
{
    CAoImportLog log;
    const CAoVeta veta = {QStringLiteral("@17"), QString(), QStringLiteral("0042"),
                          QStringLiteral(":2")};
    const struct
    {
        int id;
        QString osobni;
        QString klic;
        qint32 cislo;
        bool kmen;
        int vysledek;
    } radky[] = {
        {0, {}, {}, 0, false, 0},
        {1, QStringLiteral("0042"), {}, 0, true, 0},
        {2, QStringLiteral("0042"), {}, 0, false, 0},
        {7, QStringLiteral("0042"), {}, 0, false, 0},
        {17, QStringLiteral("0042"), QStringLiteral(":2"), 0, true, 0},
        {19, QStringLiteral("0042"), QStringLiteral(":2"), 0, false, 0},
        {58, QStringLiteral("0042"), QStringLiteral(":2"), 0, true, 0},
        {51, {}, {}, 0, false, 15475},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.id);
        m_doc->ClearImportFlags();
        QString osobni;
        QString klic;
        qint32 cislo = 0;
        CAoVeta v = veta;
        if (r.id == 7)
            v[3] = QStringLiteral("3");
        EXPECT_EQ(m_doc->GetVetaKlice(r.id, osobni, klic, cislo, QStringLiteral("@line"), v, log),
                  r.vysledek);
        EXPECT_EQ(osobni, r.osobni);
        EXPECT_EQ(klic, r.klic);
        EXPECT_EQ(cislo, r.id == 7 ? 3 : 0);
        EXPECT_EQ(m_doc->GetImportKmen() != 0, r.kmen);
        EXPECT_EQ(m_doc->GetImportChyba() != 0, r.vysledek != 0);
    }
    ASSERT_EQ(log.GetRadky().size(), 2);
    EXPECT_EQ(log.GetRadky().at(0), QStringLiteral(">>>Error:   \tNeznámý typ sekce!"));
    EXPECT_EQ(log.GetRadky().at(1), QStringLiteral(">>>Error:   \t@line"));

    const std::map<QString, QString> mapa = {{QStringLiteral("#0042#@$:1"), QStringLiteral(":3")}};
    QString klic = QStringLiteral(":1");
    EXPECT_TRUE(CZulpas40Doc::FindMappedPomerKey(QStringLiteral("0042"), klic, mapa));
    EXPECT_EQ(klic, QStringLiteral(":3"));
    klic = QStringLiteral(":2");
    EXPECT_FALSE(CZulpas40Doc::FindMappedPomerKey(QStringLiteral("0042"), klic, mapa));
    EXPECT_EQ(klic, QStringLiteral(":2"));
    // A file that joined nothing has an empty map: the key stays as the record gives it.
    EXPECT_FALSE(CZulpas40Doc::FindMappedPomerKey(QStringLiteral("0042"), klic, {}));
    EXPECT_EQ(klic, QStringLiteral(":2"));
    // No employee is open.
    EXPECT_FALSE(m_doc->IsVetaPracovnikOpen(QStringLiteral("0042"), mapa));
}

TEST_F(Zulpas40DocTest, TheEngineListsAreReadAndEmptiedThroughTheDocument)
{
    CBoMzdyStroj& stroj = m_doc->GetCasovyStav().GetMzdyStrojRef();
    stroj.PridejVarovani(10005);
    stroj.PridejVarovani(15030);
    stroj.PridejPotvrzeneVarovani(10005);
    EXPECT_EQ(m_doc->GetZprava(0), 10005);
    EXPECT_EQ(m_doc->GetZprava(1), 15030);
    EXPECT_EQ(m_doc->GetZprava(2), 0);
    // The answered warnings are a list of their own.
    m_doc->ResetAcceptedWarnings2();
    EXPECT_EQ(stroj.IsVarovaniPotvrzeno(10005), 0);
    EXPECT_EQ(m_doc->GetZprava(0), 10005);
    m_doc->ClearZpravy();
    EXPECT_EQ(m_doc->GetZprava(0), 0);
    stroj.PridejVarovani(10006);
    m_doc->ResetAcceptedWarnings();
    EXPECT_EQ(m_doc->GetZprava(0), 0);
}
