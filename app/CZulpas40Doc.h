#pragma once

#include "app/CAoPracVyberFiltr.h"
#include "app/CZulpasDoc.h"
#include "app/CZulpasSeznamyVolby.h"
#include "app/CZulpasVyplListFont.h"
#include "app/IAppStavDokument.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoColViewPrac.h"
#include "common/CAoImportParam.h"
#include "common/CAoVeta.h"
#include "common/CBoDatabaseCache.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "forms/ArchivaceSady.h"
#include "forms/CAoHromadneParam.h"
#include "forms/IFirmaDokument.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace platform {
class PrivateFile;
}
class CAoAdresa;
class CAoDanRok;
class CAoImportLog;
class CAoPracovnik;
class CAoZulRegData;
class CBoKLoginWiz;
class CBoKZslozWiz;
class CBoLoginZpravy;
class CBoZulUpgrade;
class CAoPracPrepocet;
class CAoSlozPrepocet;
class CBoCasovyStav;
class CBoSrazkaS;
class CBoUzivUkazatele;
class CDaoProgress;
class CDaoZulpasData;
class CUiAppStav;
class QWidget;

// A wage-component change that gives the new value of one of the definition's columns.
class CAoSlozHodnota
{
public:
    virtual ~CAoSlozHodnota() = default;
    virtual qint32 GetHodnota(quint16 kodSlozky) const = 0;
};

// What the bulk run needs of the windows: the monthly dialog of one item. Each returns the
// dialog's result (0 when the item was processed or skipped, non-zero to stop the run).
class IHromadneDialogy
{
public:
    virtual ~IHromadneDialogy() = default;
    // A new item of the code in the relation of the open employee.
    virtual int NovaPolozka(quint16 kod, quint16 pomer) = 0;
    // The existing items of the code: change (operation 3, 4), delete (5) or view (6).
    virtual int ExistujiciPolozky(quint8 operace, quint16 kod, quint16 pomer) = 0;
    // Whether the open employee's month has an item of the code in the relation.
    virtual bool MaPolozku(quint16 kod, quint16 pomer) = 0;
    // The relations of the open employee to process; ended ones left out with `preskocit`.
    virtual QList<quint16> GetPomery(bool preskocit) = 0;
};

// One menu entry of the main window: a command and its text; `pohled` when the command shows
// a registered view.
struct CZulpasMenuPolozka
{
    int prikaz = 0;
    QString text;
    bool pohled = false;
    QString podmenu; // the submenu of the menu that holds the entry; empty for the menu itself
};

struct CZulpasMenu
{
    QString nazev;
    QList<CZulpasMenuPolozka> polozky; // a command 0 is a separator
};

// The application's document: one open data set with its data-access object and period
// state, the registered views, the command switches, the user's access, the guided
// sequences, the recomputation runs, the bulk processing, the employee pre-selection and
// the import's key helpers.
class CZulpas40Doc : public CZulpasDoc, public IAppStavDokument, public IFirmaDokument
{
public:
    // Creates the window of a registered view class.
    using ViewFactory = std::function<QWidget*(const CBoFormKontext& kontext, QWidget* parent)>;

    // Steps of the guided sequences.
    static constexpr char kKrokNovaFirma = 'P';
    static constexpr char kKrokNovaFirmaKonec = 'X';
    // The annual-settlement view.
    static constexpr int kZuctovaniView = 44144;
    static constexpr int kPrikazNovyPracovnik = 44246;
    // A further relation of the open employee, and the step code of its sequence: an employee
    // already stored is open in it.
    static constexpr int kPrikazNovyPomer = 44247;
    static constexpr char kKrokNovyPomer = '4';
    static constexpr int kPrikazUlozZmeny = 44020;
    // The employee documents' drop-down ("&Tisk dokumentů").
    static constexpr int kPrikazTiskDokumentu = 44473;
    // The history commands of the pages kept per year: the current year, then 1 to 24 back.
    static constexpr int kPrikazHistorie = 44308;
    static constexpr int kPrikazHistorieLet = 24;
    static constexpr int kPohledPracovnik = 44082;
    // "Definice sloupců v seznamu pracovníků": the employee list's five user columns.
    static constexpr int kPrikazSloupcePracovniku = 44253;
    // "Předvýběr pracovníků...": the pre-selection sheet "Výběr pracovníků", which narrows,
    // orders and reverses the employee selection (and shows the ended relations on request).
    static constexpr int kPrikazPredvyber = 44044;

    explicit CZulpas40Doc(CUiAppStav& appStav);
    ~CZulpas40Doc() override;

    // The document of the program run; null while there is none.
    static CZulpas40Doc* GetDoc();

    // ---- opening and closing ----
    // Records the program folder (ending with "/"), the data set, the user and whether the
    // user's profile may be written, reads the employee pre-selection and registers every
    // view. The database is opened separately.
    void OnOpenDocument(const QString& programDir, const QString& dataSet, const QString& user,
                        bool registryWritable);
    // Connects to the data set's database; false when it could not be opened (shown). A data set
    // registered with an older desktop database file stays closed (true): the login takes the
    // file over.
    bool OpenDatabase(std::unique_ptr<CAoZulRegData> regData);
    CAoZulRegData* GetRegData() const { return m_regData.get(); }
    // The data set's archive folder ("Database Archiv"), or the folder of its database when
    // the registration names none (a new data set): where the archive sheets start and the
    // exports write their files.
    QString GetArchivSlozka();
    // How the login tells the user something (the window side shows message boxes).
    void SetLoginZpravy(CBoLoginZpravy* zpravy) { m_pLoginZpravy = zpravy; }
    // Releases the firm: session lock, open employee, language, indicator set; the period
    // state keeps no firm.
    void CloseFirma();
    // Closing the document: the firm, the pre-selection saved, the database closed.
    void OnCloseDocument();

    const QString& GetProgramDir() const { return m_programDir; }
    const QString& GetDataSet() const { return m_dataSet; }
    const QString& GetUser() const { return m_user; }
    bool IsRegistryWritable() const { return m_registryWritable; }
    CDaoZulpasData& GetData() { return *m_data; }
    // The part of the data services a caller uses; its header is enough for it.
    template <class Cast> Cast& GetData() { return *DataCast<Cast>(m_data.get()); }
    CBoCasovyStav& GetCasovyStav() { return *m_stav; }
    // What the document's windows are handed: its period state, engine, data and user. Made
    // once, with the period state; every view, window and controller the document creates gets
    // this one.
    const CBoFormKontext& GetKontext() const { return m_kontext; }
    // The user-defined indicators of the logged-in user; their sources are made on first use
    // and released with the firm.
    CBoUzivUkazatele& GetUzivUkazatele();
    // The indicators' sources made again, when they have been made: after what they evaluate
    // (a user label's items) has changed.
    void ObnovitZdrojeUkazatelu();
    CUiAppStav& GetAppStavRef() { return m_appStav; }
    // The key of the user's profile ("...\Settings" and "...\VYBER_PRAC" lie below it).
    static QString GetProfileKey();

    // Results of the login: the new-firm button was pressed, the login was cancelled or
    // refused, the password is right but must be replaced before the firm opens.
    static constexpr int kLoginNovaFirma = 44001;
    // The form's restore button was pressed on a data set without a firm.
    static constexpr int kLoginObnova = 44296;
    static constexpr int kLoginZrusen = 15539;
    static constexpr int kLoginNoveHeslo = 15276;
    // The login at start through the login form over `parent`: 0 when a firm is open,
    // kLoginNovaFirma when the form's new-firm button was pressed, kLoginObnova when its
    // restore button was (a data set without a firm offers nothing else), kLoginZrusen when the
    // form was cancelled. A pay run the firm was left in is finished.
    int LoginDialog(QWidget* parent);
    // Logs the user in to the firm and loads it: 0, kLoginZrusen when refused (the login said
    // why), kLoginNoveHeslo when the password must be replaced first.
    int LoginFirma(qint32 firma, const QString& jmeno, const QString& heslo);
    // After data changes under the open firm: its tables and the employee selection read
    // again; 0.
    int ReloadFirma();
    // A pay run the firm was left in is finished under the exclusive lock.
    void DokoncitZpracovani(int faze);
    CBoKLoginWiz* GetLogin() const { return m_login.get(); }

    // The firms of the data set (id, name) in id order.
    QList<std::pair<qint32, QString>> LoadFirmy();

    // ---- views ----
    // Register the view classes with the UI state (employee, report and pay-slip views;
    // configuration views), then the toolbars and guided-sequence places.
    void RegisterViewClasses();
    void RegisterKonfigViewClasses();
    void RegisterViews();
    void RegisterKonfigurace();
    // A window class that exists: its views become available (menu entries enabled).
    static void RegisterViewFactory(const QString& viewClass, ViewFactory factory);
    bool IsViewAvailable(int viewId) const;
    // The window of a view; null when its class is not built.
    QWidget* CreateView(int viewId, QWidget* parent) const;
    // The title of a registered view.
    QString GetViewTitle(int viewId) const;
    // What the main window says of the firm and the employee being worked on: the firm's short
    // name with its full name where they differ ("Pila - Pila s.r.o."); the open employee's
    // surname, first name and personal number; empty when there is none.
    QString GetFirmaPopis();
    QString GetPracovnikPopis() const;
    // Toolbar buttons of a view (0 a separator). In a guided sequence every page leads with
    // "Pokračovat" and offers "Storno", so that the clerk finds the way on and the way out.
    QList<int> GetViewToolbar(int viewId) const;
    // The next view of a guided sequence after `viewId`; 0 at its end.
    int GetNextStepView(int viewId) const;
    // The main menu.
    QList<CZulpasMenu> GetMenu() const;
    // Enabled state of a command: 1 enabled, 0 greyed, -1 hidden.
    int GetCommandState(int prikaz) const;
    bool IsCommandChecked(int prikaz) const;
    // Whether a command switches something on and off (its menu entry shows a check box).
    static bool IsCommandToggle(int prikaz);
    // The commands that change the period in use: the past period and the past years.
    static bool IsPrikazObdobi(int prikaz);

    // ---- command routing ----
    // The navigation and employee switch, then the configuration switch; true when handled.
    bool ExecuteCommand(int prikaz);
    bool ExecuteKonfigurace(int prikaz);
    bool OnCmdMsg(int prikaz, int kod = 0, void* extra = nullptr, void* info = nullptr);
    // Registered handler of a command outside the switches (the windows' dialogs).
    void SetCommandHandler(int prikaz, std::function<void()> handler);

    // ---- IAppStavDokument ----
    bool SaveActiveView() override;
    char GetStepCode() const override;
    void NotifyViewChanged(int viewId) override;
    int GetViewAccess(int viewId) const override;
    int GetInsertAccess(quint16 kod, bool flag) const override;
    int GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod,
                             bool pane) const override;
    int GetEditAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod, quint8 poradi,
                      quint32 flags, bool pane) const override;
    int GetDeleteAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod, quint8 poradi,
                        quint32 flags, bool pane) const override;
    int GetKodEditAccess(quint16 kod, bool flag) const override { return CheckKodEdit(kod, flag); }
    int GetKodDeleteAccess(quint16 kod, bool flag) const override
    {
        return CheckKodDelete(kod, flag);
    }
    int GetListEditAccess() const override { return GetListEditAccess(false); }
    int GetListDeleteAccess() const override { return GetListDeleteAccess(false); }

    // ---- access (0 full, 1 read-only, 3 denied) ----
    // The user's rights byte; 0xFF without a login.
    quint8 GetPrava() const;
    int GetKonfigPristup() const;
    // The pay-out commands: 0 allowed, 3 refused.
    int GetVyplataPristup() const;
    // Whether the user's rights let a command run now: the one rule of each command's right,
    // asked by its enabled state and again where it runs (the main window's routing, the
    // command's own entry), so that a greyed command reached any way is refused.
    bool IsPrikazPovolen(int prikaz) const;
    // What a command the user's rights refuse lacks: the user function it needs, a user of
    // all units (the pay-outs, the whole firm's reports), or a period that may be written.
    enum class ChybiPravo
    {
        Nic,
        Funkce,
        Vedouci,
        Ucetni,
        UcetniVsechUtvaru,
        UcetniNeboVedouci,
        VsechnyUtvary,
        ZapisObdobi
    };
    ChybiPravo GetChybiPravo(int prikaz) const;
    // The same as the status bar says it after the command's prompt; empty when allowed.
    QString GetChybiPravoText(int prikaz) const;
    // The same where a command runs: a refusal is said; false then.
    bool OveritPrikaz(int prikaz) const;
    // The first firm of the data set, other than the open one, in which the logged-in user (the
    // user of his login name there) lacks the right the data-exchange command asks of him in
    // the open firm; none when he holds it in every firm. A firm list that cannot be read
    // names no firm but is a refusal too (an empty name).
    std::optional<QString> FindFirmaBezPrava(int prikaz);
    int CheckKodEdit(quint16 kod, bool flag) const;
    int CheckKodDelete(quint16 kod, bool flag) const;
    // The same for the items of the list view `viewId`, whatever view is in front (the bulk
    // processing asks for the list of the item it processes).
    int CheckKodEditVe(int viewId, quint16 kod, bool flag) const;
    int CheckKodDeleteVe(int viewId, quint16 kod, bool flag) const;
    // The access of the commands that change employees' data (removals, the computed period,
    // the holiday entitlement): the employee-data right in a period that may be written.
    int GetZapisPracovnikuPristup() const;
    // Bulk processing: the best access of the monthly lists whose items it processes.
    int GetHromadnePristup() const;
    // Whether the unit is one of the user's own: always for a user of every unit (and without
    // a login); a user of own units only for a unit he keeps.
    bool IsUtvarUzivatele(qint32 utvar) const;
    // Tells the user that the rights do not allow the command.
    void OdmitnoutPrikaz() const;
    // Tells the clerk, on his way into the last closed month, that it was paid and how its
    // changes are settled.
    void OznamitOpravuMinulosti() const;
    // Whether the logged-in user was removed from the firm since the login (by the head, in
    // another run): then he is told so and the command must not run. One look-up by key.
    bool OdmitnoutOdstranenehoUzivatele() const;
    // Takes the logged-in user's rights as they are stored now when the head changed them in
    // another run since this run took them: the user, his units' filter and the selection are
    // read again, and lowered rights are said and close an employee they no longer let him
    // work on (without storing him, as the lowered rights refuse that). True when they changed.
    bool PrevzitZmenenaPrava();
    // Stores the logged-in user's own first name and surname, which his filings and printed
    // forms then carry, in his row and in the run's user; false when refused (nothing stored).
    bool UlozitJmenoPrihlaseneho(const QString& jmeno, const QString& prijmeni);
    int GetInsertSlozkaAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod, bool pane) const;
    int GetListEditAccess(bool listReadOnly) const;
    int GetListDeleteAccess(bool listReadOnly) const;
    // Before a monthly item is deleted: non-zero stops the deletion. Items with flag bit 1
    // are protected in the guarded views.
    int CheckDeleteMzda(quint16 kod, quint32 flags) const;
    int CheckDeleteNeprit(quint16 kod, quint32 flags) const;
    // The refusal of an advance already paid out.
    static constexpr int kZalohaVyplacena = 15454;
    // Advances and deductions: kinds 'R' and 'S' with a paid amount are refused (15454);
    // kind 'P' with an extraordinary advance paid asks 10100 (`ask` answers Yes with true).
    int CheckDeleteSrazka(quint16 kod, quint32 flags, char druh, qint32 vyplaceno, bool mimoradna,
                          const std::function<bool(int)>& ask) const;
    // The same for an item of the open employee's month: the regular advances (kinds 'R', not
    // reduced, and 'S', reduced) are paid with the amount their pay-out placed in `hodnota`;
    // the advances paid on their own date are kind 'P', the extraordinary advance among them.
    int CheckDeleteSrazka(const CBoSrazkaS& srazka, const std::function<bool(int)>& ask) const;
    // The annual-settlement view: read-only unless the month is January to March of the year
    // after the settlement year, the employee has the year's income record, and either the
    // settlement is not made and no past period shown, or it was made in the month in use.
    // The rule above for the employee open in `stroj`, within the view's own access.
    int GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const override;
    static int GetZuctovaniPristup(const CAoObdobi& aktualni, quint16 rokZuctovani,
                                   bool maPrijemRoku, bool provedeno,
                                   const CAoObdobi& obdobiProvedeni, bool minuleZobrazeno,
                                   const CAoObdobi& obdobiVUziti);

    // ---- guided sequences ----
    void SetStepCode(char krok) { m_krok = krok; }
    // 'P' to 'Q' ... 'X' to 'e'; the previous code.
    char AdvanceStep() override;
    bool IsStepSequenceEnded() const override { return m_krok == 'd' || m_krok == 'e'; }
    // The new-firm command: no firm, step 'P', the first firm form in step mode.
    void NovaFirma();
    // The new-employee command (44246): a blank employee open in the payroll engine, step 'e',
    // the master record form in step mode.
    void NovyPracovnik();
    // The new-relation command (44247): the open employee stored as he stands, step '4', the
    // relation form in step mode, which starts the new relation; its holiday, working time,
    // pay and averages follow, and the last step stores the employee with it.
    void NovyPomer();
    // "Pokračovat" (44019): the shown step is saved (or the move refused with its message) and
    // the next view of the sequence is shown in step mode. "Storno" (44018): the sequence ends
    // without saving the shown step; the frame has let the step's form drop what it held.
    bool PokracovatKrok();
    bool UkoncitKroky();
    // "Ulož změny" (44020): the shown form is saved and the open employee stored; in a guided
    // new-employee sequence the employee is stored as entered so far and the sequence ends.
    bool UlozitZmeny();
    // Whether the employee of the guided sequence can be stored as entered so far: each of
    // his relations has its working time (or its page is shown, which sets it when left).
    // Stored earlier he would have no month with a fund: not to be paid, nor found in the
    // selection, and every item typed for him would stay 0.
    bool IsNovyPracovnikUplny() const;
    // Whether the payroll engine holds a new employee that was never stored.
    bool IsNovyPracovnikRozpracovan() const;
    // Closes the employee of a cancelled new-employee sequence when he was never stored.
    void ZahoditNovehoPracovnika();
    // The views that show the employee open in the payroll engine: his forms, his relation's
    // pages and his month's lists, not the employee lists nor any view of the whole firm.
    static bool IsPohledPracovnika(int viewId);
    // An employee the clerk works on a month ahead (the period state moved on with him) is let
    // go before a command that is no work of his own runs, so that no run, report, export,
    // import, pay-out or period change sees the moved period. The shown page is saved first
    // (false, and nothing let go, when it may not be left); closing stores him; a view of his
    // gives way to the employee list. Work on him in his views (their bar's commands, the
    // items of his lists, their display) and the commands that show a view keep him: a view
    // switch decides by the view shown (NotifyViewChanged).
    bool PustitPracovnikaPredPrikazem(int prikaz);
    // A view that is not the open employee's reads the firm's month: an employee the clerk
    // works on a month ahead is let go (stored) before it is shown, and when his own view
    // could not be shown after opening him.
    void PustitPracovnikaMimoPohled(int viewId);

    // ---- the firm's forms (IFirmaDokument) ----
    void NotifyFirmaChanged() override;
    void ImportDatFirmy(const QString& cesta) override;
    // The report data have no cache of their own to attach yet.
    void ResetReportData() override {}
    // Runs the login command (44040) once the event loop is free.
    void PrihlasitZnovu() override;

    // ---- recomputation and catalogue walks ----
    // Each recomputes the employees under a progress window with Cancel, saving each one as
    // he is closed: false when the clerk cancelled, which keeps the employees done by then.
    // An employee whose turn fails is left as he was and the walk goes on; the clerk is told
    // at the end which ones failed and, on Cancel, how many were kept.
    bool ComputePracovnici(int flag);
    bool ComputePracovniciZmena(qint32 firma, CAoPracPrepocet& pozadavek);
    // The month in use computed again for the given employees of the open firm (the employee
    // list's "Přepočet dat v měsíci"); employees outside the user's units are passed over.
    bool ComputePracovniciSeznam(const std::vector<qint32>& pracovnici);
    // The same at the end of an import of employee data, whose window says so ("Dokončení
    // importu pracovníků"): every employee listed, whoever's units he is in; the others stay as
    // the import stored them when the clerk cancels.
    bool ComputePracovniciImportu(const std::vector<qint32>& pracovnici);
    // The walk over the firm's component definitions, in one transaction: a failure at any
    // component rolls the whole walk back and is shown to the user.
    void ZmenaSlozek(qint32 firma, CAoSlozPrepocet& zmena);
    void NastavInfStatist(const CAoSlozHodnota& zdroj);
    void NastavInfStat104(const CAoSlozHodnota& zdroj);
    // The progress window of the runs (tests hand their own).
    void SetProgressFactory(std::function<std::unique_ptr<CDaoProgress>()> factory)
    {
        m_progressFactory = std::move(factory);
    }

    // ---- pay-out ----
    // What a sheet's archive page does with the data set: closes it while the page shows,
    // archives it into the folder and opens it again when the clerk leaves the page.
    using ArchivaceKrok = ArchivaceSady;
    // The pay-out sheet (0 advances, 1 settlement), which offers an archive into the folder
    // through the archive step first (no archive page without a step: the user may not
    // archive): the pay-out date, none when cancelled.
    using VyplataDialog = std::function<std::optional<COleDateTime>(
        int rezim, const QString& slozka, const ArchivaceKrok& krok)>;
    void SetVyplataDialog(VyplataDialog dialog) { m_vyplataDialog = std::move(dialog); }
    // The archive command "&Archivace...": the clerk's sheet gives the archive folder (it
    // starts at the data set's archive folder), none when cancelled.
    static constexpr int kPrikazArchivace = 44289;
    // The archive command's sheet, whose page archives through the archive step on Finish:
    // 1 archived, -1 the archive failed, 0 cancelled.
    using ArchivaceDialog = std::function<int(const QString& slozka, const ArchivaceKrok& krok)>;
    void SetArchivaceDialog(ArchivaceDialog dialog) { m_archivaceDialog = std::move(dialog); }
    // Archives the data set after the clerk's confirmation: the open employee is stored, the
    // sheet's page closes the data set, archives it into the folder and opens it again; the
    // result (5933 with the archive's path, 5934 on a failure) is said. 1 archived, 0 otherwise.
    int OnArchivace(QWidget* hlavni);
    // Archives the closed data set into `slozka` under the period's next free name (today's
    // period when year and month give none) with the main window disabled meanwhile. 1 with
    // the archive's path in `cesta`; 0 for a kind this program does not archive, without a
    // connection or on a failure.
    // `rozdelit` splits a desktop archive larger than a diskette into volumes.
    // A desktop archive stopped by a full disk says so itself. A desktop archive goes under a
    // progress window whose Cancel stops it, leaving no archive.
    int ArchiveDataSet(QWidget* hlavni, QString slozka, const QString& serverSlozka, QString& cesta,
                       const QString& zaklad, quint16 rok, quint8 mesic, bool rozdelit = false);
    // "Export dat firmy..." (44288): the firm's master data written as an exchange file into
    // the data set's archive folder, named after the firm; the path said. 1 written, 0 not.
    static constexpr int kPrikazExportFirmy = 44288;
    int OnExportFirma();
    // "Import dat firmy..." (44287): the clerk's sheet (an archive first when he wants one)
    // names an exchange file of firm data, which is read into the open firm. The
    // administrator's right is checked when the command runs. 1 when a file was imported.
    static constexpr int kPrikazImportFirmy = 44287;
    int OnImportFirma(QWidget* hlavni);
    // Whether an import command may start now: its file dialog set, a firm open, not in a
    // guided sequence, the user's right checked again, and the open employee's view left.
    bool MuzeImportovat(bool dialog, int prikaz);
    // Reads the firm records of the file into the open firm: every record is checked first
    // (a refused one logged with its line and left out), then the others are stored in one
    // transaction, so that a failure to store leaves the firm as it was. The log lies beside
    // the file; 15476 names it when anything was refused.
    void ImportFirmaFile(const QString& cesta);
    // One firm record (100 to 107): checked, with its results in `log` when one is given,
    // and stored when `ulozit`. 0 accepted (or stored), -1 passed over by the import's rule,
    // kKodBezZpravy when the form refused it with its results in the log, else the code.
    int ApplyFirmaVeta(int id, const CAoVeta& veta, CAoImportLog* log, bool ulozit);
    // The same within one file's import, whose chart of accounts `stav` follows.
    int ApplyFirmaVeta(int id, const CAoVeta& veta, CAoImportLog* log, bool ulozit,
                       struct CZulpasImportFirmyStav& stav);
    // "&Import dat ze souboru" (44250): the clerk's sheet (an archive first when he wants one)
    // names an exchange file of employee data, which is read into the open firm.
    static constexpr int kPrikazImportDat = 44250;
    int OnImportDat(QWidget* hlavni);
    // The file's records in their order, each checked and applied or logged beside the file
    // with its line as it comes; each employee is stored whole with his records in a
    // transaction of his own, which a failure rolls back alone. The window's Cancel stops
    // after the employee in hand. False when the file could not be read or was cancelled.
    bool ImportDatFile(const QString& cesta);
    // Whether a record may be applied: an unknown id, a wrong field count, a missing personal
    // number or a kind the import does not apply is logged with its line.
    bool PrijmoutVetu(const CAoVeta& veta, const QString& radek, CAoImportLog& log);
    // "&Import dat z dávky" (44251): monthly data of another personnel system, staged in
    // batches and applied from them.
    static constexpr int kPrikazImportDavka = 44251;
    // What the staged import gives a person new to the firm: the firm configuration's kinds
    // and the weekly working time of the year in use.
    struct CDaoImpVychozi ImpVychozi() const;
    // Stages the batch file (and, after a block of the other system, its second file) as a
    // new batch: its id, 0 with the reason shown when nothing was staged. `sap` tells whether
    // the file held the other system's rows.
    qint32 ReadImpDavkaFile(const QString& hlavni, const QString& druhy, qint32& sap, bool utf8);
    // Applies the batch's waiting rows as exchange records, employee by employee, each in a
    // transaction of its own with the processed flags of its applied records. A refused record
    // of a batch of the other system (`sap` 1) counts as applied and that batch is closed
    // whole; another batch keeps a refused record waiting and is closed when nothing of it
    // waits. An employee or unit that cannot be stored is rolled back and ends the run at once,
    // said under the batch file's name `soubor`: the batch stays open, and neither the
    // recomputation nor the message of problems follows. The window's Cancel stops the run
    // after the employee in hand: the employees stored stay, the others' rows wait for the next
    // run, and the clerk is told. The log goes to `logCesta`; false when it cannot be created,
    // or the run was cancelled or ended.
    bool ImportDavka(qint32 davka, qint32 sap, const QString& logCesta, const QString& soubor = {});
    // Empties the month of the employee open in the engine: every wage, absence and tax item
    // of each relation month and the employee's own tax, advance and deduction items; the
    // month is computed again. The caller stores the employee.
    void ClearPracovnikData();
    // Before a batch is applied on the clerk's request: the month of every employee of the
    // firm emptied and stored, each in his own save; one that does not open is passed over.
    void VymazatPlatnaData();
    // The start of an import of employee data: the open employee stored and closed, the flags
    // and pending warnings cleared, the clerk's import switches read.
    void ZacitImportPracovniku();
    // The end of an import of employee data: the firm read again, the recomputation of every
    // employee offered when master data changed, which also settles the import marks of the
    // personal numbers of the employees this import stored (OcistitOsobniCislo), 15476
    // naming the log when anything failed. `poVyberu` runs once the employees' list is read
    // again, before the offer.
    void DokoncitImportPracovniku(bool ulozeno, const QString& logCesta,
                                  const std::function<void()>& poVyberu = {});
    // The personal number without the batch import's mark: one beginning with "$" (also
    // "$#") becomes empty, one beginning with "#" keeps its text from the third character on.
    static QString OcistitOsobniCislo(const QString& osobniCislo);

    // The record dispatch of every import: employee records (ids 0 to 61) to the employee
    // path, firm records (100 to 107) to the firm path, any other id logged with 15475. The
    // record's employee is kept open in the engine until another employee's record comes.
    int ImportVeta(std::map<QString, QString>& mapa, const QString& radek, CAoVeta& veta,
                   CAoImportLog& log, int* vetaId = nullptr);
    int ImportFirmaVeta(const QString& radek, CAoVeta& veta, CAoImportLog& log);
    // Whether a firm record (100 to 107) has the field count of its id; `rozdil` the count
    // minus the nearest allowed one.
    static bool IsFirmaVetaPocetOk(int id, qsizetype pocet, qsizetype& rozdil);
    // The lines of an exchange file (Windows code page) with its log opened beside it as
    // ".log", its owner's alone; none, said with 61697 (or, for a link under the log's name,
    // with the link's message), when either cannot be opened.
    std::optional<QStringList> OtevritImportSoubor(const QString& cesta,
                                                   std::optional<platform::PrivateFile>& log);
    // The same file's whole text, not yet split into its lines.
    std::optional<QString> OtevritImportText(const QString& cesta,
                                             std::optional<platform::PrivateFile>& log);
    // Closes the employee the import holds open, storing it; false when it could not be
    // stored (the engine said why).
    bool ZavritImportPracovnika();
    // "&Export pracovníků" (44469): the selected employees written as exchange records into
    // the archive folder, with a companion file of the firm records they name.
    static constexpr int kPrikazExportPracovniku = 44469;
    // "Heslo uživatele" (44043): the logged-in user changes his own password after giving the
    // old one; false when nothing was changed.
    static constexpr int kPrikazHesloUzivatele = 44043;
    bool ZmenitHesloUzivatele();
    int ExportPracovniku();
    // "Zrušení složek v seznamech pracovníka": the items that the choice names removed from
    // the monthly lists of the month in use of the employees it names, each employee's month
    // computed again and stored as he is closed (a Cancel keeps the employees done, a failure
    // leaves the employee it struck as he was); the number of items removed from the employees
    // stored. The command opens the choice first (its handler).
    static constexpr int kPrikazZrusitSlozky = 44305;
    int ZrusitSlozky(CBoKZslozWiz& volba);
    // The records of the employee open in the engine appended to `vety`; the firm data they
    // name collected.
    void ExportPracovnikVety(QStringList& vety, struct CBoExportPracovnikaSady& sady);
    // How many employees the export reads ahead together (tests make blocks small).
    void SetExportPracBlok(int pocet) { m_exportPracBlok = pocet; }
    // The restore command: the clerk's sheet (an archive first, when he wants one, through the
    // archive step it is handed) gives the archive to restore from, none when cancelled.
    static constexpr int kPrikazObnova = 44296;
    using ObnovaDialog =
        std::function<std::optional<QString>(const QString& slozka, const ArchivaceKrok& krok)>;
    void SetObnovaDialog(ObnovaDialog dialog) { m_obnovaDialog = std::move(dialog); }
    // The firm import's sheet: the folder it offers an archive into and the archive step; the
    // file to import, none when cancelled.
    void SetImportFirmyDialog(ObnovaDialog dialog) { m_importFirmyDialog = std::move(dialog); }
    // The same sheet for the import of employee data.
    void SetImportDatDialog(ObnovaDialog dialog) { m_importDatDialog = std::move(dialog); }
    // The clerk's choices on the batch import's sheet: the files to stage (the main one, the
    // second of salary rows), their UTF-8 option, the log file, the waiting batch chosen.
    struct ImportDavkaVolby
    {
        QString hlavni;
        QString druhy;
        QString log;
        bool utf8 = false;
        // Every employee's month emptied before the batch is applied.
        bool vymazat = false;
        qint32 davka = 0;
        qint32 sap = 0;
    };
    using ImportDavkaDialog = std::function<std::optional<ImportDavkaVolby>(
        const QString& slozka, const ArchivaceKrok& krok)>;
    void SetImportDavkaDialog(ImportDavkaDialog dialog) { m_importDavkaDialog = std::move(dialog); }
    // The command: the sheet, the named files staged as a new batch (else the chosen batch),
    // then the batch applied with its log.
    int OnImportDavka(QWidget* hlavni);
    // "Česká spořitelna - nástroje" (44297): the drop-down of the collecting-medium form's bar
    // that offers the two savings-bank commands below; no action of its own.
    static constexpr int kPrikazNastrojeCS = 44297;
    // "Česká spořitelna - export" (44298) of the collecting-medium form: the firm's bank
    // connections at the savings bank (code "0800") written as the bank's conversion file.
    static constexpr int kPrikazExportCS = 44298;
    struct KonverzeCS
    {
        QString ucet;       // the collecting account, ten zeros when none
        QString objednatel; // the orderer, at most 30 characters
        QChar forma;        // the return form, "C" or "D"
        QString cesta;      // the file
    };
    // The dialog 12019 over the collecting account and the print folder (it proposes the
    // orderer); none when cancelled.
    using KonverzeCSDialog =
        std::function<std::optional<KonverzeCS>(const QString& ucet, const QString& slozka)>;
    void SetKonverzeCSDialog(KonverzeCSDialog dialog) { m_konverzeCSDialog = std::move(dialog); }
    // 1 when the file was written, 0 when nothing was (cancelled, no connection, a failure).
    int ExportBankSpojCS(const QString& ucet);
    // The file's lines: the "PM" header and a line per connection (account, specific symbol,
    // key), for the connections of kinds 0 and 1 among `spojeni` (account, symbol, id,
    // organisation, employee).
    struct BankSpojCS
    {
        QString ucet;
        QString specsymb;
        qint32 bspoj = 0;
        qint32 org = 0;
        qint32 pracovnik = 0;
    };
    static QStringList VetyBankSpojCS(const KonverzeCS& volby, const QList<BankSpojCS>& spojeni);
    // "Česká spořitelna - import" (44299) of the collecting-medium form: the file the bank
    // returns, every old account paired with the one replacing it.
    static constexpr int kPrikazImportCS = 44299;
    // The import sheet over the bank's file: the file, none when cancelled.
    using ImportCSDialog = std::function<std::optional<QString>()>;
    void SetImportCSDialog(ImportCSDialog dialog) { m_importCSDialog = std::move(dialog); }
    // The sheet, then the file read: 1 when accounts were changed.
    int ImportBankSpojCS();
    // A faulty header changes nothing; a faulty line ends the reading, and the lines before it
    // are applied, each change in a transaction of its own (a change that fails to store, or
    // the clerk's Cancel, ends the reading and keeps the lines applied before), and the faulty
    // line is logged after them: an employee's items paid to the old account move to a
    // connection with the new one, an organisation's connection gets the new account. Lines whose
    // account is zero, unknown, of no owner or of an employee another user holds are logged beside
    // the file; 15476 names the log when anything was, 6218 when all went well. 1 when accounts
    // changed.
    int ImportBankSpojCSFile(const QString& cesta);
    // A connection of the open firm at the bank found by its old account and symbol, with
    // the employee who owns it (0 for none).
    struct SpojeniCS
    {
        CAoBankSpojeni spojeni;
        qint32 pracovnik = 0;
    };
    // The open firm's connections at the bank whose account (prefix and number) and specific
    // symbol (as ten digits) equal the ones given.
    QList<SpojeniCS> FindBankSpojCS(const QString& ucet, const QString& ustav,
                                    const QString& symbol);
    // Restores the data set from an archive the clerk chooses, with the same checks of rights
    // and of the open employee as the archive: 1 when the data set is the archived one and open
    // again, 0 otherwise (15541 said when the restore failed and the data set is as it was).
    int OnObnova(QWidget* hlavni);
    // After the sheet: closes the data set, restores it from the archive it gives and opens it
    // again (the login asked for when the restored data do not let this user in). The result
    // of the restore, 0 when the sheet was cancelled.
    int RestoreDataSet(QWidget* hlavni);
    // From the login form, before anybody is logged in: restores an archive the clerk chooses
    // on the restore sheet (without its archive page: there is nothing to archive) into the
    // open data set, allowed only while it holds no firm, so that nothing can be lost. The data
    // set is left closed for the login that follows. 1 when it is the archived one; 0 when the
    // sheet was cancelled or the restore refused or failed (said, the data set as it was).
    int RestoreDoSadyBezFirmy(QWidget* hlavni);
    // The commands "Výplata zálohy" and "Výplata vyúčtování": 0 done, 15501 when another
    // user works with the data set (also when he came in while the sheet's archive had the
    // data set closed), kLoginZrusen when the sheet was cancelled or the user's
    // rights do not allow the pay-out (said), 15000 on when
    // a step failed (shown).
    int OnVyplataZaloh() { return RunVyplata(false); }
    int OnVyplataVyuctovani() { return RunVyplata(true); }

    // ---- the View-menu options of the monthly lists ----
    const CZulpasSeznamyVolby& GetSeznamyVolby() const { return m_seznamyVolby; }
    // The pay slip's screen face (0, 1, 2 or 4) that its menu commands choose.
    qint16 GetVyplListFont() const { return m_vyplListFont.GetVolba(); }

    // ---- bulk processing ----
    CAoHromadneParam& GetHromadneParam() { return m_hromadne; }
    bool IsHromadneAktivni() const { return m_hromadne.m_bAktivni != 0; }
    void SetHromadneDialogy(IHromadneDialogy* dialogy) { m_pHromadneDialogy = dialogy; }
    // Non-zero when an item was processed; 0 when no component matched; -1 (said, bulk
    // processing off) when the user may not change the items of the run's list.
    int RunHromadne();
    // The command "Hromadně" while bulk processing is off: the bulk dialog over `okno`, then,
    // confirmed, the run over the employee selection (unless the clerk opens the employees
    // himself, when bulk processing stays on until switched off). Cancel leaves it off.
    void Hromadne(QWidget* okno);

    // ---- employee selection and pre-selection ----
    CBoDatabaseCache& GetVyber() { return m_vyber; }
    // The five user columns of the employee list, empty when the document is made.
    std::array<CAoColViewPrac, 5>& GetSloupcePrac() { return m_sloupcePrac; }
    std::optional<CAoIdPracPomer> GetAktualniPracovnik() const { return m_vyber.GetCurrentKey(); }
    CAoPracVyberFiltr& GetVyberFiltr() { return m_filtr; }
    // Rebuilds the selection with the pre-selection's condition and order; false (and the
    // selection unchanged) when the pre-selection holds a value that is not acceptable.
    bool NacistVyber(QString* chyba = nullptr);
    // The employee pre-selection as text, in its form for 2009 and later with `po2008`.
    QString GetVyberFiltrText(bool po2008) const;
    // The employee list under either of its ids (44132, or 44182 where the commands of its
    // columns show it), with the rows of the selection as they stand.
    bool ZobrazitVyber(int prikaz);
    // The pre-selection dialog when its window exists (hook), then the selection rebuilt.
    void SetPredvyberDialog(std::function<bool(CAoPracVyberFiltr&)> dialog)
    {
        m_predvyberDialog = std::move(dialog);
    }
    // False when cancelled, or when the selection cannot be made with the values confirmed:
    // then the earlier ones stay and `chyba` says why.
    bool Predvyber(QString* chyba = nullptr);

    // ---- active view ----
    // Validates and saves the active view through its hook; true when it may be left.
    void SetSaveViewHook(std::function<bool(int viewId)> hook) { m_saveView = std::move(hook); }
    // The value the active form hands to the next step of a guided sequence (a relation
    // form's relation number), read once the form has been saved.
    void SetStepParamHook(std::function<qint16()> hook) { m_stepParam = std::move(hook); }
    void SetViewParam(int viewId, qint16 param);
    qint16 GetActivePomer() const;
    void SetSelectedPomerHook(std::function<qint16()> hook) { m_selectedPomer = std::move(hook); }
    // Refreshes every view (the main window listens).
    void UpdateAllViews();
    void SetUpdateHook(std::function<void()> hook) { m_update = std::move(hook); }

    // ---- removal of an employee or a relation, hand-over to another clerk ----
    // "Zrušení pracovníka" (44249) and "Zrušení prac. poměru" (44282) on the current entry of
    // the employee selection: the employee opened, the removal dialog over `parent`, and on
    // confirmation the removal; a removal the engine refuses is said and keeps the selection.
    void ZrusitPracovnika(QWidget* parent) { ZrusitVybrane(false, parent); }
    void ZrusitPomer(QWidget* parent) { ZrusitVybrane(true, parent); }
    // The removal commands need a current entry with an employee (and a relation for 44282).
    bool IsZruseniPovoleno(bool pomer) const;
    // "Předání..." (44281): the open employee of the master record form handed over to another
    // clerk, the rights checked again; afterwards the selection is rebuilt without him.
    void PredatPracovnika(QWidget* parent);
    // The master record form shows an employee of the user's own department, the user is a
    // clerk of own departments and not an administrator, another clerk has a department, and
    // no past period is shown.
    bool IsPredaniPovoleno() const;

    // ---- a new employee whose birth number the firm has already ----
    // Shows the duplicate dialog over the typed person, its permanent address and the stored
    // employees with the birth number; the dialog's end code (1 new, 7 attach, 2 skip) and, for
    // 7, the stored employee chosen.
    using DuplicitaDialog = std::function<int(const CAoPracovnik& novy, const CAoAdresa* adresa,
                                              const QList<qint32>& ids, qint32& vybrany)>;
    void SetDuplicitaDialog(DuplicitaDialog dialog) { m_duplicitaDialog = std::move(dialog); }
    // The duplicate-relation dialog 12015 over the record's relation and the open employee's
    // relations that may be the same one: the answer (1 new, 7 join, 2 skip), the relation
    // chosen and the join mode; none when the clerk closed it.
    struct VolbaPomeru
    {
        int odpoved = 2;
        quint16 vybrany = 0;
        qint32 slouceni = 0;
    };
    using DuplicitaPomeruDialog = std::function<std::optional<VolbaPomeru>(
        const class CAoPracPomerS& novy, const QList<quint16>& kandidati)>;
    void SetDuplicitaPomeruDialog(DuplicitaPomeruDialog dialog)
    {
        m_duplicitaPomeruDialog = std::move(dialog);
    }
    // The import's relation options (the sheet's 2155, 2157 and 2156): one relation only,
    // the relation dialog shown, relation data combined.
    struct VolbyPomeru
    {
        bool jedenPomer = false;
        bool dialog = true;
        bool kombinovat = false;
    };
    void SetVolbyPomeru(const VolbyPomeru& volby) { m_volbyPomeru = volby; }
    const VolbyPomeru& GetVolbyPomeru() const { return m_volbyPomeru; }
    // The open employee's relations that may be the record's relation: with the one-relation
    // option every relation, else those whose time overlaps the record's.
    QList<quint16> FindPomerKandidati(const CAoPracPomerS& novy) const;
    // Leaving the master record step of a new employee: when stored employees have the typed
    // birth number, the clerk decides in the dialog. False (the step stays) for "Přeskočit".
    bool OveritDuplicitu();

    // ---- the engine's lists ----
    qint32 GetZprava(qint32 index) const;
    void ClearZpravy();
    // The codes collected in the run, and the warnings already answered.
    void ClearEngineList1();
    void ClearEngineList2();
    void ResetAcceptedWarnings() { ClearEngineList1(); }
    void ResetAcceptedWarnings2() { ClearEngineList2(); }

    // ---- expanded wage-component groups and the statistics indicator ----
    bool IsSlozkyGroupShown(int prikaz) const { return m_skupiny.contains(prikaz); }
    quint32 GetVybranyUkazatel() const { return m_ukazatel; }
    void SetVybranyUkazatel(int prikaz);

    // ---- import keys ----
    // The employee's keys of a record by its id; 15475 (logged, error flag set) for an id
    // the import does not know, else 0.
    int GetVetaKlice(int vetaId, QString& osobniCislo, QString& klicPomeru, qint32& cisloKlice,
                     const QString& radek, const CAoVeta& veta, CAoImportLog& log);
    static bool FindMappedPomerKey(const QString& osobniCislo, QString& klicPomeru,
                                   const std::map<QString, QString>& mapa);
    bool IsVetaPracovnikOpen(const QString& osobniCislo,
                             const std::map<QString, QString>& mapa) const;
    bool IsMappedToOpenPracovnik(const QString& osobniCislo,
                                 const std::map<QString, QString>& mapa) const;
    quint32 GetImportChyba() const { return m_importChyba; }
    quint32 GetImportKmen() const { return m_importKmen; }
    void ClearImportFlags() { m_importChyba = m_importKmen = 0; }

    // The help topic of a wage component's entry form.
    static int GetSlozkaHelpId(quint16 kod, int zpusobVypoctu);
    int GetSlozkaHelpId(quint16 kod) const;

private:
    // What the archive and the restore ask before the data set is closed: the administrator's
    // right, a kind this program archives, the open employee stored and closed. False when the
    // command stops (said).
    bool PripravitArchivaci(int prikaz);
    // The same right in every other firm of the data set (FindFirmaBezPrava); false when he
    // lacks it in one, which is said naming it.
    bool OveritPravoVeFirmach(int prikaz);
    // The archive step a sheet's archive page runs: the data set closed (the open employee
    // closed first), archived into the folder, opened again with the archive's result said and
    // its selection and views read anew; a data set that cannot be opened again is said and
    // the clerk logs in anew.
    ArchivaceKrok KrokArchivace(QWidget* hlavni);
    // The closed data set restored from the archive by its kind's way, the main window disabled
    // meanwhile; a failure said (its reason where there is one). The result of the restore.
    int ObnovitZavrenouSadu(const QString& archiv, QWidget* hlavni);
    // Tells the clerk that the data were restored from the archive.
    void OznamitObnovu(const QString& archiv) const;
    // Stores the employee a guided sequence has entered into the engine; true when there is
    // none or it was stored.
    bool UlozitNovehoPracovnika();
    enum class DruhPohledu
    {
        Jiny,
        Zamestnanec,
        Konfigurace,
        UzivSestavy
    };
    static DruhPohledu GetDruhPohledu(int viewId);
    int GetActiveAccess() const;
    // The access that a view lends to the commands run in it: none for a view without a
    // rights kind of its own.
    int GetPristupVe(int viewId) const;
    std::unique_ptr<CDaoProgress> NewProgress() const;
    int RunVyplata(bool vyuctovani);
    // Closes the data set and opens it again at once, the open employee closed first; true
    // when the firm is open again.
    bool OtevritSaduZnovu();
    // Closes the open employee, shows the selection list and closes the data set, for an
    // archive or a restore.
    void ZavritSadu();
    // Opens the data set closed by ZavritSadu again (`konec` as Relogin takes it), reads the
    // selection of the firm when it opened and refreshes the views; true when it opened.
    bool OtevritSadu(int konec);
    void NastavSloupecSlozek(const QString& sloupec, const CAoSlozHodnota& zdroj);
    // Walks the firm's component definitions in code order under the progress window (its
    // range counts the codes `doRozsahu` takes) and applies `krok` to each, all in one
    // transaction; then the catalogue is read again. A failure rolls everything back and is
    // shown; false then, and when no firm or database is open.
    bool ProjitSlozky(qint32 firma, const std::function<bool(quint16)>& doRozsahu,
                      const std::function<void(quint16)>& krok);
    void ReloadKatalog(qint32 firma);
    void RegisterToolbar(int viewId, QList<int> tlacitka) { m_toolbary.insert(viewId, tlacitka); }
    void ZrusitVybrane(bool pomer, QWidget* parent);
    DuplicitaDialog m_duplicitaDialog;
    DuplicitaPomeruDialog m_duplicitaPomeruDialog;
    VolbyPomeru m_volbyPomeru;
    int DispatchPracovnikVeta(int id, const COleDateTime& platnost,
                              std::map<QString, QString>& mapa, const QString& radek, CAoVeta& veta,
                              CAoImportLog& log);
    // Notes the years of the just opened employee's own yearly records.
    void PoznamenatRokyDane();
    int OpenVetaPracovnik(int id, const COleDateTime& platnost, std::map<QString, QString>& mapa,
                          const QString& radek, CAoVeta& veta, CAoImportLog& log,
                          const QString& osobniCislo);
    int ApplyExistingVeta(int id, std::map<QString, QString>& mapa, const QString& radek,
                          CAoVeta& veta, CAoImportLog& log, const QString& osobniCislo,
                          QString& klicPomeru);
    // A record of the new employee the import is building, taken when it is the one his step
    // awaits (the step then moves on once it is stored); 15475 for any other.
    int ApplyNewPracovnikVeta(int id, std::map<QString, QString>& mapa, const QString& radek,
                              CAoVeta& veta, CAoImportLog& log, const QString& osobniCislo,
                              QString& klicPomeru);
    // Before the import closes the open employee: a new one left short of his relation's
    // work load is logged with 15018 and his step, which ends.
    void HlasitPrerusenehoPracovnika(CAoImportLog& log);
    int ApplyVeta(int id, std::map<QString, QString>& mapa, const QString& radek, CAoVeta& veta,
                  CAoImportLog& log, const QString& osobniCislo, QString& klicPomeru,
                  qint32 cisloKlice);
    // The yearly tax record (7) of an employee the import reached through its map.
    int ImportDanRokMapou(quint16 rok, const QString& radek, CAoVeta& veta, CAoImportLog& log);
    // The two names of the file's employer for an employee the import reached through its map:
    // the firm's and its organisation's.
    std::pair<QString, QString> JmenaPlatceMapou();
    // A new yearly record of the year and months under those names.
    std::list<CAoDanRok>::iterator PridatDanRokMapou(quint16 rok, quint32 mesice);
    // The yearly record of the year of the employer the file's records speak of: this one's,
    // or for an employee reached through the map the file's employer's; null when none.
    CAoDanRok* DanRokImportu(quint16 rok);
    // The common commit step of a record's controller: checked, warnings collected, logged,
    // stored unless the check refused it. The result.
    int UlozitKontroler(class CAoKontrolaData& kontroler, const QString& radek, CAoImportLog& log);
    // A record 17 whose key names no relation of the open employee: a new relation, or, when
    // the employee has relations that may be the same, the one the clerk (or the proposal)
    // joins it into, the key map then naming that relation. -1 when the controller was
    // loaded to be committed, else the record's result.
    int SpojitPomer(class CBoKXPomerWiz& wiz, std::map<QString, QString>& mapa,
                    const QString& radek, CAoVeta& veta, CAoImportLog& log,
                    const QString& osobniCislo, const QString& klicPomeru);
    int UlozitKontrolerKod(CAoKontrolaData& kontroler, int kod, const QString& radek,
                           CAoImportLog& log);
    // The commit step of a controller whose reading of the record answers with a code: an
    // error of the reading refuses the record; a warning of it is logged with the line, and
    // the record is then checked and stored as by the common step. The result.
    int UlozitPoCteni(CAoKontrolaData& kontroler, int kodCteni, const QString& radek,
                      CAoImportLog& log);
    // Refuses a record: logged with its line, the error mark set; the code.
    int OdmitnoutVetu(int kod, const QString& radek, CAoImportLog& log,
                      const QString& argument = {});
    ObnovaDialog m_importDatDialog;
    ImportDavkaDialog m_importDavkaDialog;
    KonverzeCSDialog m_konverzeCSDialog;
    ImportCSDialog m_importCSDialog;
    CAoImportParam m_importParam;
    // The step of the new employee the import is building, as the guided new-employee views
    // go through them: 2 awaits his pay-out (record 2), 3 his health insurance (5), 4 his
    // social insurance (6), 6 his relation (17), 9 its work load (18); kStavPruvodceHotovo
    // once he is complete, kStavHotovo for an employee who existed already (or none).
    quint8 m_importKrok = 100;
    // The personal numbers under which the import stored its employees, as the file gave them:
    // a number longer than its column is stored cut, and a later number of the file equal to
    // the cut one is another person, not the employee stored under it.
    std::map<qint32, QString> m_importCisla;
    // The month's recomputation deferred while a file is applied (null otherwise).
    class ImportDatPrepocet* m_importPrepocet = nullptr;
    // The years of the employee open in the import whose own yearly record he had when the
    // import opened him, or whose yearly record the file has given since: a declaration in
    // another year's record is the one the month's computation proposes, not his.
    std::set<quint16> m_importRokyDane;
    // The record at hand reached its employee through the import's map: the file's employee
    // was attached to one the firm had, whose own yearly records the file's do not overwrite.
    bool m_importMapou = false;
    // The clerk's decision on the duplicate birth number of the new employee in the engine:
    // insert as new, or the stored employee to open instead (0 none).
    mutable bool m_duplicitaNovy = false;
    mutable qint32 m_duplicitaPracovnik = 0;

    CUiAppStav& m_appStav;
    std::unique_ptr<CAoZulRegData> m_regData;
    std::unique_ptr<CBoZulUpgrade> m_upgrade;
    std::unique_ptr<CBoKLoginWiz> m_login;
    CBoLoginZpravy* m_pLoginZpravy = nullptr;
    CDaoZulpasDataVlastnik m_data;
    std::unique_ptr<CBoCasovyStav> m_stav;
    CBoFormKontext m_kontext;
    std::unique_ptr<CBoUzivUkazatele> m_ukazatele;
    QString m_programDir;
    QString m_dataSet;
    QString m_user;
    bool m_registryWritable = false;
    char m_krok = 'e';
    CBoDatabaseCache m_vyber;
    std::array<CAoColViewPrac, 5> m_sloupcePrac;
    CAoPracVyberFiltr m_filtr;
    CAoHromadneParam m_hromadne;
    CZulpasSeznamyVolby m_seznamyVolby;
    CZulpasVyplListFont m_vyplListFont;
    IHromadneDialogy* m_pHromadneDialogy = nullptr;
    QSet<int> m_skupiny;
    quint32 m_ukazatel = 0x20;
    quint32 m_importChyba = 0;
    int m_exportPracBlok = 500;
    quint32 m_importKmen = 0;
    QHash<int, QList<int>> m_toolbary;
    QHash<int, int> m_dalsiKrok;
    QHash<int, std::function<void()>> m_handlers;
    std::function<std::unique_ptr<CDaoProgress>()> m_progressFactory;
    std::function<bool(CAoPracVyberFiltr&)> m_predvyberDialog;
    VyplataDialog m_vyplataDialog;
    ArchivaceDialog m_archivaceDialog;
    ObnovaDialog m_obnovaDialog;
    ObnovaDialog m_importFirmyDialog;
    std::function<bool(int)> m_saveView;
    std::function<qint16()> m_stepParam;
    std::function<qint16()> m_selectedPomer;
    std::function<void()> m_update;

    // ---- recomputation with the tax replay ----
public:
    // Brings the firm's monthly tax rows up to date from the first month of the year's window
    // to the current period (each month closed in advance when it was settled so, and carried
    // into the month after it), then recomputes the employees of each of those months under
    // the progress window, all in one transaction. The period in use is restored afterwards.
    // False when no firm is open, or when the clerk cancelled, which leaves every row as it
    // was.
    bool ComputePracovniciDane();

private:
    void PrenestDaneOdRoku(const CAoObdobi& od, const CAoObdobi& aktualni);
    // The month in use computed again for the employees, under a window of the title and text.
    bool prepocitatMesic(const std::vector<qint32>& pracovnici, bool jenUtvaryUzivatele, int titul,
                         int text);
    // The employees opened in turn under the progress window and the request applied to each.
    bool prepocitatPracovniky(const std::vector<qint32>& pracovnici, CAoPracPrepocet& pozadavek,
                              bool jenUtvaryUzivatele, int titul, int text);
};

// The document of the program run; null while there is none.
inline CZulpas40Doc* GetZulpasDoc()
{
    return CZulpas40Doc::GetDoc();
}
