#include "app/CZulpas40Instance.h"

#include "app/CAoPracVyberFiltr.h"
#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasHromadneDialogy.h"
#include "app/DataSetFolder.h"
#include "app/PracPredvyberFiltr.h"
#include "common/CAoAutomatPrac.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoStavMessage.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "export/word/DokumentyPracovnika.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiArchivacePsh.h"
#include "forms/CUiImportDavkaDlg.h"
#include "forms/CUiKDuplppDlg.h"
#include "forms/CUiKDuplprDlg.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPPlatFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKZslozDlg.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "forms/FirmaData.h"
#include "forms/KontrolaText.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/CUiDaoErrorHandler.h"
#include "ui/CUiMsgFileDlg.h"
#include "views/CUiPracPredvyber.h"
#include "views/CUiVAnalyzView.h"
#include "views/CUiVPracovView.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace {

constexpr int kInstanceTitle = 57344;

QString InstanceSettingsKey()
{
    return CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
}

// The login's messages in message boxes over the main window, or through the hook.
class InstanceLoginZpravy : public CBoLoginZpravy
{
public:
    InstanceLoginZpravy(std::function<void(const QString&)>& hook,
                        std::function<void(int, const QString&)>& soubor)
        : m_hook(hook), m_soubor(soubor)
    {
    }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        const QString text = zprava(id, hodnoty);
        if (m_hook)
            m_hook(text);
        else
            QMessageBox::warning(QApplication::activeWindow(), platform::tr(kInstanceTitle), text);
    }
    void ShowInformation(int id, const QStringList& hodnoty) override
    {
        const QString text = zprava(id, hodnoty);
        if (m_hook)
            m_hook(text);
        else
            QMessageBox::information(QApplication::activeWindow(), platform::tr(kInstanceTitle),
                                     text);
    }
    void ShowMessageFile(int id, const QString& cesta) override
    {
        if (m_soubor)
            m_soubor(id, cesta);
        else if (m_hook)
            CBoLoginZpravy::ShowMessageFile(id, cesta);
        else
            ShowMsgFileDlgId(false, cesta, id, kIkonaVykricnik, QApplication::activeWindow(), true);
    }
    bool AskQuestion(int id) override
    {
        return QMessageBox::question(QApplication::activeWindow(), platform::tr(kInstanceTitle),
                                     platform::tr(id)) == QMessageBox::Yes;
    }

private:
    static QString zprava(int id, const QStringList& hodnoty)
    {
        return id == 0 ? hodnoty.join(u'\n') : GetKodText(id, hodnoty.join(u'\n'));
    }

    // The exclamation icon of the file window.
    static constexpr unsigned kIkonaVykricnik = 0x30;

    std::function<void(const QString&)>& m_hook;
    std::function<void(int, const QString&)>& m_soubor;
};

// What `udaj` gives of each data set registered for the program name, where it gives a text.
QStringList ZRegistraci(const CAoZulRegData& regData,
                        const std::function<QString(const CAoZulRegData&)>& udaj)
{
    QStringList hodnoty;
    const std::optional<CAoRegKey> klic = regData.OpenAppKey(false);
    if (!klic)
        return hodnoty;
    for (const QString& sada : klic->subKeys(regData.GetAppNazev())) {
        CAoZulRegData registrace(regData.GetAppNazev());
        registrace.SetDataNazev(sada);
        if (!registrace.Load())
            continue;
        if (const QString hodnota = udaj(registrace); !hodnota.isEmpty())
            hodnoty.append(hodnota);
    }
    return hodnoty;
}

// The databases of the desktop kind that the data sets registered for the program name.
QStringList RegistrovaneDatabaze(const CAoZulRegData& regData)
{
    return ZRegistraci(regData, [](const CAoZulRegData& r) {
        return r.GetDatabaseProvider() == 1 ? r.GetDatabaseName() : QString();
    });
}

// The folders the registered data sets export and archive into.
QStringList RegistrovaneArchivy(const CAoZulRegData& regData)
{
    return ZRegistraci(regData, [](const CAoZulRegData& r) { return r.GetDatabaseArchiv(); });
}

// The first start: the default data set asked for while no data set is registered at all.
bool IsPrvniStart(const CAoZulRegData& regData, const QString& dataSet)
{
    if (dataSet.compare(CZulpasCommandLineInfo::kDefaultDataSet, Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<CAoRegKey> klic = regData.OpenAppKey(false);
    return !klic || klic->subKeys(regData.GetAppNazev()).isEmpty();
}

// The relation options of the employee imports' sheet: "Nezobrazovat dialog prac.poměru"
// ticked means the dialog is not shown.
CZulpas40Doc::VolbyPomeru VolbyPomeruStranky(const CUiArchivImport2Ppg& stranka)
{
    return {stranka.GetVolba(1), !stranka.GetVolba(2), stranka.GetVolba(3)};
}

} // namespace

CZulpas40Instance::CZulpas40Instance() = default;

CZulpas40Instance::~CZulpas40Instance()
{
    if (auto* chyby = dynamic_cast<CUiDaoErrorHandler*>(&CDaoErrorHandler::Current()))
        chyby->SetCloseHook({});
    Exit();
    // The window first: it follows the document's hooks.
    m_main.reset();
    SetHromadneParamDokumentu(nullptr);
    if (m_doc)
        m_doc->SetHromadneDialogy(nullptr);
    m_hromadneDialogy.reset();
    m_doc.reset();
}

void CZulpas40Instance::showMessage(const QString& text) const
{
    if (m_message)
        m_message(text);
    else
        QMessageBox::critical(m_main.get(), platform::tr(kInstanceTitle), text);
}

bool CZulpas40Instance::Init(const CZulpasCommandLineInfo& prikazovyRadek,
                             const QString& programDir)
{
    // Only registered data sets are opened. The default one is created from nothing, and
    // registered so that the login form offers it, on the first start alone: a name that is
    // not registered never becomes a new data set.
    const QString dataSet = prikazovyRadek.m_strData;
    auto regData = std::make_unique<CAoZulRegData>(CZulpasCommandLineInfo::kDefaultDocument);
    // The document named on the command line gives the application key by the last part of its
    // path, upper-cased, as the data set's name does: "mzdy" and "dokumenty/Mzdy" both mean the
    // key "MZDY", under which the data sets of that document are registered.
    regData->SetAppNazev(prikazovyRadek.m_strFileName);
    regData->SetDataNazev(dataSet);
    // A new data set whose creation was cut short left its half-built files, and an export
    // killed before its end its private folder in the folder it wrote to; one killed while it
    // put several files in has the earlier files put back first, wherever it wrote.
    DataSetFolder::removeCreationLeftovers(RegistrovaneDatabaze(*regData));
    platform::PrivateFolder::RemovePendingLeftovers();
    for (const QString& slozka : RegistrovaneArchivy(*regData))
        platform::PrivateFolder::RemoveLeftovers(QDir::fromNativeSeparators(slozka));
    if (!regData->Load()) {
        if (!IsPrvniStart(*regData, dataSet)) {
            showMessage(QStringLiteral("Datová sada „%1“ není zaregistrována. Zaregistrujte ji "
                                       "v přihlašovacím formuláři tlačítkem Nastavení, nebo "
                                       "spusťte program bez /data.")
                            .arg(dataSet));
            return false;
        }
        const QString failure = DataSetFolder::ensureExists(dataSet);
        if (!failure.isEmpty()) {
            showMessage(failure);
            return false;
        }
        regData->SetDatabaseProvider(1);
        regData->SetDatabaseName(DataSetFolder::databasePath(dataSet));
        regData->Save(platform::SettingsStore(platform::SettingsScope::Machine).isWritable());
    }

    m_doc = std::make_unique<CZulpas40Doc>(GetAppStav());
    m_zpravy = std::make_unique<InstanceLoginZpravy>(m_message, m_zpravaSouboru);
    m_doc->SetLoginZpravy(m_zpravy.get());
    const platform::SettingsStore profil(platform::SettingsScope::User);
    m_doc->OnOpenDocument(programDir, dataSet, prikazovyRadek.m_strUser, profil.isWritable());
    // A data set that another run holds alone is said in the login form, where another one
    // can be chosen; any other failure to open ends the program.
    if (!m_doc->OpenDatabase(std::move(regData)) &&
        !m_doc->GetData<CDaoZulpasDataPracovnik>().IsHeldByAnother())
        return false;

    m_main = std::make_unique<CZulpas40Main>();
    m_main->SetDocument(m_doc.get());
    // The monthly forms' bar shows and stops the document's bulk run.
    SetHromadneParamDokumentu(&m_doc->GetHromadneParam());
    // The bulk run opens the item forms of each employee over the main window.
    m_hromadneDialogy =
        std::make_unique<CZulpasHromadneDialogy>(m_doc->GetHromadneParam(), m_doc->GetKontext(),
                                                 [this]() -> QWidget* { return m_main.get(); });
    m_doc->SetHromadneDialogy(m_hromadneDialogy.get());
    m_doc->SetCommandHandler(44035, [this] { m_doc->Hromadne(m_main.get()); });
    const QByteArray umisteni =
        profil.readBinary(InstanceSettingsKey(), QStringLiteral("AppWindPos"), {});
    // On the first start the window fills the screen, so that its bars show whole; afterwards
    // it keeps the placement the user left it in.
    const bool prvniStart = umisteni.isEmpty() || !m_main->restoreGeometry(umisteni);
    m_main->SetCloseHook([this] { Exit(); });
    if (auto* chyby = dynamic_cast<CUiDaoErrorHandler*>(&CDaoErrorHandler::Current()))
        chyby->SetCloseHook([this] { ZavritPoChybe(); });
    // Logging in again (after a change of the firm's processed period, for one).
    m_doc->SetCommandHandler(44040, [this] {
        if (!Login())
            m_main->CloseApplication();
    });
    // The removal and hand-over dialogs open over the main window.
    // The employee selection list serves its own commands while it is shown.
    const auto seznamPracovniku = [this] {
        return qobject_cast<CUiVPracovView*>(m_main->GetViewWidget());
    };
    m_doc->SetCommandHandler(44249, [this, seznamPracovniku] {
        if (CUiVPracovView* seznam = seznamPracovniku())
            seznam->OnCommand(44249);
        else
            m_doc->ZrusitPracovnika(m_main.get());
    });
    m_doc->SetCommandHandler(44282, [this, seznamPracovniku] {
        if (CUiVPracovView* seznam = seznamPracovniku())
            seznam->OnCommand(44282);
        else
            m_doc->ZrusitPomer(m_main.get());
    });
    for (const int prikaz : {CUiVPracovView::kCmdNacist, CUiVPracovView::kCmdZmenaObdobi,
                             CUiVPracovView::kCmdNarokDovolene, CUiVPracovView::kCmdSloupce,
                             CUiVPracovView::kCmdAktualizaceSloupcu})
        m_doc->SetCommandHandler(prikaz, [seznamPracovniku, prikaz] {
            if (CUiVPracovView* seznam = seznamPracovniku())
                seznam->OnCommand(prikaz);
        });
    m_doc->SetCommandHandler(44281, [this] { m_doc->PredatPracovnika(m_main.get()); });
    // The removal of components asks its choice first; "Storno" removes nothing.
    m_doc->SetCommandHandler(CZulpas40Doc::kPrikazZrusitSlozky, [this] {
        CUiKZslozDlg dlg(m_doc->GetKontext(), m_main.get());
        if (dlg.exec() == QDialog::Accepted)
            m_doc->ZrusitSlozky(dlg.GetKontroler());
    });
    // Each employee document command fills its template for the open employee.
    for (int prikaz = DokumentyPracovnika::kPrvniPrikaz;
         prikaz <= DokumentyPracovnika::kPosledniPrikaz; ++prikaz)
        m_doc->SetCommandHandler(prikaz, [this, prikaz] { VytvoritDokumentPracovnika(prikaz); });
    // The employee pre-selection sheet over the main window, for the kinds of the year in use.
    m_doc->SetPredvyberDialog([this](CAoPracVyberFiltr& filtr) {
        const bool po2008 = m_doc->GetKontext().GetObdobi().rok > 2008;
        CUiPracPredvyber sheet(PredvyberZFiltru(filtr, po2008), po2008, m_doc->GetKontext(),
                               m_main.get());
        if (sheet.exec() != QDialog::Accepted)
            return false;
        PredvyberDoFiltru(sheet.GetHodnoty(), po2008, filtr);
        return true;
    });
    // The analysis of inactive employees serves its commands while it is shown.
    for (const int prikaz : {CUiVAnalyzView::kCmdAnalyza, CUiVAnalyzView::kCmdOznacitVse,
                             CUiVAnalyzView::kCmdZrusitOznaceni, CUiVAnalyzView::kCmdOdstranit})
        m_doc->SetCommandHandler(prikaz, [this, prikaz] {
            if (auto* analyza = qobject_cast<CUiVAnalyzView*>(m_main->GetViewWidget()))
                analyza->OnCommand(prikaz);
        });
    // The pay-out commands take their date from the pay-out sheet, which offers an archive of
    // the current data first; a cancelled sheet gives none.
    m_doc->SetVyplataDialog(
        [this](int rezim, const QString& slozka,
               const CZulpas40Doc::ArchivaceKrok& krok) -> std::optional<COleDateTime> {
            CDaoZulpasDataPracovnik& data = m_doc->GetData<CDaoZulpasDataPracovnik>();
            CUiArchivVyplatPsh sheet(rezim, m_doc->GetCasovyStav(), data.GetDatabaseKind(),
                                     data.GetConnection() != nullptr, slozka, krok,
                                     m_doc->GetKontext(), m_main.get());
            if (sheet.exec() != QDialog::Accepted)
                return std::nullopt;
            return sheet.GetDatum();
        });
    m_doc->SetArchivaceDialog(
        [this](const QString& slozka, const CZulpas40Doc::ArchivaceKrok& krok) {
            CUiArchivacePsh sheet(slozka, krok, m_doc->GetKontext(), m_main.get());
            return sheet.exec() == QDialog::Accepted ? sheet.GetArchivPage()->GetVysledek() : 0;
        });
    // The restore and the firm import run the import sheet, which offers an archive of the
    // current data first where there is an archive step (a data set without a firm has
    // nothing to archive).
    const auto importDialog = [this](int druh) {
        return [this, druh](const QString& slozka,
                            const CZulpas40Doc::ArchivaceKrok& krok) -> std::optional<QString> {
            CDaoZulpasDataPracovnik& data = m_doc->GetData<CDaoZulpasDataPracovnik>();
            CUiArchivImportPsh sheet(druh, bool(krok), data.GetDatabaseKind(),
                                     data.GetConnection() != nullptr, slozka, krok,
                                     m_doc->GetKontext(), m_main.get());
            sheet.GetImportPage()->SetProfil(CZulpas40Doc::GetProfileKey(),
                                             m_doc->IsRegistryWritable());
            if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
                return std::nullopt;
            if (druh == CUiArchivImport2Ppg::kDruhVymena)
                m_doc->SetVolbyPomeru(VolbyPomeruStranky(*sheet.GetImportPage()));
            return sheet.GetImportPage()->GetSoubor();
        };
    };
    m_doc->SetObnovaDialog(importDialog(CUiArchivImport2Ppg::kDruhObnova));
    m_doc->SetImportFirmyDialog(importDialog(CUiArchivImport2Ppg::kDruhFirma));
    m_doc->SetImportDatDialog(importDialog(CUiArchivImport2Ppg::kDruhVymena));
    // The batch import's sheet, whose "Dávka..." lists the batches waiting in the staging
    // tables.
    m_doc->SetImportDavkaDialog(
        [this](const QString& slozka, const CZulpas40Doc::ArchivaceKrok& krok)
            -> std::optional<CZulpas40Doc::ImportDavkaVolby> {
            CDaoZulpasDataPracovnik& data = m_doc->GetData<CDaoZulpasDataPracovnik>();
            CUiArchivImportPsh sheet(CUiArchivImport2Ppg::kDruhDavka, true, data.GetDatabaseKind(),
                                     data.GetConnection() != nullptr, slozka, krok,
                                     m_doc->GetKontext(), m_main.get());
            CUiArchivImport2Ppg* stranka = sheet.GetImportPage();
            stranka->SetProfil(CZulpas40Doc::GetProfileKey(), m_doc->IsRegistryWritable());
            stranka->SetVyberDavky([this, stranka]() -> std::optional<CAoImpDavka> {
                CDaoZulpasDataPracovnik& d = m_doc->GetData<CDaoZulpasDataPracovnik>();
                const qint32 firma = m_doc->GetKontext().GetFirmaId();
                CUiImportDavkaDlg dialog(
                    [&d, firma] {
                        std::vector<CAoImpDavka> davky;
                        d.LoadImpDavkyCekajici(firma, davky);
                        return davky;
                    },
                    [&d, firma](qint32 davka) { d.DeleteImpDavky(firma, davka, false); },
                    [this](int id) { return m_zpravy->AskQuestion(id); }, stranka);
                if (dialog.exec() != QDialog::Accepted)
                    return std::nullopt;
                return dialog.GetVolba();
            });
            if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
                return std::nullopt;
            CZulpas40Doc::ImportDavkaVolby volby;
            volby.hlavni = stranka->GetSoubor();
            volby.druhy = stranka->GetDruhySoubor();
            volby.log = stranka->GetLogSoubor();
            volby.utf8 = stranka->IsUtf8();
            m_doc->SetVolbyPomeru(VolbyPomeruStranky(*stranka));
            volby.vymazat = stranka->GetVymazat();
            volby.davka = stranka->GetDavka().davka;
            volby.sap = stranka->GetDavka().sap;
            return volby;
        });
    // The savings bank's answer is chosen on the import sheet of text files, without an
    // archive page.
    m_doc->SetImportCSDialog([this]() -> std::optional<QString> {
        CDaoZulpasDataPracovnik& data = m_doc->GetData<CDaoZulpasDataPracovnik>();
        CUiArchivImportPsh sheet(CUiArchivImport2Ppg::kDruhText, false, data.GetDatabaseKind(),
                                 data.GetConnection() != nullptr, QString(), {},
                                 m_doc->GetKontext(), m_main.get());
        sheet.GetImportPage()->SetProfil(CZulpas40Doc::GetProfileKey(),
                                         m_doc->IsRegistryWritable());
        if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
            return std::nullopt;
        return sheet.GetImportPage()->GetSoubor();
    });
    m_doc->SetKonverzeCSDialog(
        [this](const QString& ucet,
               const QString& slozka) -> std::optional<CZulpas40Doc::KonverzeCS> {
            CUiKonverzeCSASDlg dialog(m_doc->GetKontext(), m_main.get());
            dialog.SetCisloUctu(ucet);
            dialog.SetSlozka(slozka);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return CZulpas40Doc::KonverzeCS{dialog.GetCisloUctu(), dialog.GetObjednatel(),
                                            dialog.GetForma(), dialog.GetCesta()};
        });
    m_doc->SetDuplicitaDialog([this](const CAoPracovnik& novy, const CAoAdresa* adresa,
                                     const QList<qint32>& ids, qint32& vybrany) {
        CUiKDuplprDlg dialog(novy, adresa, ids, m_doc->GetKontext(), m_main.get());
        const int konec = dialog.exec();
        vybrany = dialog.GetKontroler().GetVybrany();
        return konec;
    });
    m_doc->SetDuplicitaPomeruDialog(
        [this](const CAoPracPomerS& novy,
               const QList<quint16>& kandidati) -> std::optional<CZulpas40Doc::VolbaPomeru> {
            CUiKDuplppDlg dialog(m_doc->GetCasovyStav().GetMzdyStrojRef(), novy, kandidati,
                                 m_doc->GetKontext(), m_main.get());
            const int konec = dialog.exec();
            if (konec != CBoKDuplppWiz::kVlozit && konec != CBoKDuplppWiz::kSpojit &&
                konec != CBoKDuplppWiz::kPreskocit)
                return std::nullopt;
            const CBoKDuplppWiz& k = dialog.GetKontroler();
            return CZulpas40Doc::VolbaPomeru{konec, k.GetVybrany(), k.m_slouceni};
        });
    m_main->SetLoginHook([this] {
        if (!Login())
            m_main->CloseApplication();
    });
    if (prvniStart)
        m_main->showMaximized();
    else
        m_main->show();
    // The first empty form asks for the login once the event loop runs.
    m_main->PostLogin();
    return true;
}

bool CZulpas40Instance::Login()
{
    int vysledek = m_doc->LoginDialog(m_main.get());
    // An archive restored into a data set without a firm: the clerk logs in to its firm, or
    // is back at the form when the restore did not happen.
    while (vysledek == CZulpas40Doc::kLoginObnova) {
        m_doc->RestoreDoSadyBezFirmy(m_main.get());
        vysledek = m_doc->LoginDialog(m_main.get());
    }
    if (vysledek == CZulpas40Doc::kLoginNovaFirma) {
        m_doc->NovaFirma();
        return true;
    }
    if (vysledek == CZulpas40Doc::kLoginNoveHeslo) {
        // The new password is set in the login form; without it the program shows no firm.
        showMessage(QStringLiteral("Heslo uživatele je nutné změnit v přihlašovacím formuláři."));
        return true;
    }
    if (vysledek != 0)
        return false;
    GetAppStav().SetViewMode(CUiAppStav::kModeBrowse);
    m_main->ShowView(0);
    m_doc->UpdateAllViews();
    ukazatUdalosti();
    return true;
}

void CZulpas40Instance::ukazatUdalosti() const
{
    CAoStavMessageList zpravy;
    FirmaData::NacistZpravyDne(m_doc->GetKontext(), QDate::currentDate(), zpravy);
    QStringList texty;
    for (const CAoStavMessage& zprava : zpravy.GetItems())
        texty << (zprava.msg_text.isEmpty() ? zprava.msg_title
                                            : zprava.msg_title + u'\n' + zprava.msg_text);
    if (!texty.isEmpty())
        QMessageBox::information(m_main.get(), QStringLiteral("Události"),
                                 texty.join(QStringLiteral("\n\n")));
}

void CZulpas40Instance::Exit()
{
    if (m_exited || !m_doc)
        return;
    m_exited = true;
    // The window placement, where the user's profile may be written.
    if (m_main && m_doc->IsRegistryWritable()) {
        platform::SettingsStore profil(platform::SettingsScope::User);
        profil.setBinary(InstanceSettingsKey(), QStringLiteral("AppWindPos"),
                         m_main->saveGeometry());
    }
    m_doc->OnCloseDocument();
}

void CZulpas40Instance::ZavritPoChybe()
{
    // The failed work goes first: the close writes the release of the run's holds, and that
    // must neither join the failed transaction nor be refused by the scopes it left abandoned.
    CDaoTransactionScope& scope = m_doc->GetData<CDaoZulpasDataZaklad>().GetTransScope();
    try {
        scope.RollbackWhole();
    } catch (const std::exception&) {
        // Closing the database rolls back whatever is still open.
    }
    // The callers of those scopes never resume: the program ends after the close.
    scope.Reset();
    m_main->CloseApplication();
}

void CZulpas40Instance::VytvoritDokumentPracovnika(int prikaz)
{
    QWidget* okno = m_main.get();
    CAoAutomatPrac prac = DokumentyPracovnika::Zaznam(m_doc->GetCasovyStav());
    // The relation pages fill the texts of the relation they show.
    QWidget* pohled = m_main->GetViewWidget();
    auto* pomerFrm = dynamic_cast<CUiKXPomerFrm*>(pohled);
    if (pomerFrm) {
        // The basic data page may show a relation that is not stored yet.
        const CAoPracPomerS hodnoty = pomerFrm->GetKontroler().GetHodnoty();
        DokumentyPracovnika::DoplnitPomer(prac, m_doc->GetCasovyStav(),
                                          quint16(pomerFrm->GetStepParam()), &hodnoty);
    } else if (dynamic_cast<CUiKXPPlatFrm*>(pohled) || dynamic_cast<CUiKXPDovolFrm*>(pohled))
        DokumentyPracovnika::DoplnitPomer(
            prac, m_doc->GetCasovyStav(),
            quint16(dynamic_cast<CUiXKontrolaFrm*>(pohled)->GetStepParam()));
    const std::optional<DokumentyPracovnika::Vysledek> v = DokumentyPracovnika::Vytvorit(
        prikaz, m_doc->GetKontext().GetUzivatel().GetNastaveni(), prac,
        [okno](const QString& otazka) {
            return QMessageBox::question(okno, QString(), otazka,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
    if (!v)
        return;
    if (v->vysledek == 1)
        ShowMsgFileDlg(false, v->zprava, v->cesta, 0x40, okno);
    else
        QMessageBox::warning(okno, QString(), v->zprava);
}
