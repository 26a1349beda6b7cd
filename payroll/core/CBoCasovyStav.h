#pragma once

#include "common/CAoFSestParam.h"
#include "common/CAoObdobi.h"
#include "common/CBoObdobiVUziti.h"
#include "db/CDaoStavKonfigPrijemce.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CAoStavMesHodnoty.h"
#include "payroll/core/CAoSvatek.h"
#include "payroll/core/CBoCasovyStavRozhrani.h"
#include "payroll/core/CBoStavyFirmy.h"

#include <QString>
#include <QUuid>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CAoAutomatPrac;
class CAoDiagLog;
class CAoStavMes;
class CBoKonverzeStroj;
class CBoMzdyStroj;
class CBoSestavyVyplaty;
class CBoVyplataStroj;
class CDaoProgress;
class CDaoZulpasData;

// A pay-run or conversion job found in STAV_KONFIG, or created by a command: its step code,
// the wage-sheet flag (pay run only) and the last employee it finished.
struct CBoUloha
{
    quint8 krok = 0;
    qint32 mzdovyList = 0;
    qint32 pracovnik = 0;
};

// A run of public holidays as two holiday records (from, to).
using CAoIntervalSvatku = std::pair<CAoSvatek, CAoSvatek>;

// The period state of a program run: the open firm, its current and selected past period with
// the read-only rule, the firm's configuration and parameter tables, the wage-component
// catalogue, the logged-in user, the locks this run holds and the transaction scopes of the
// data-access object. The program makes the one it runs on its own (SetStavProgramu) once, at
// start; ProgramovyStav answers that one. Constructing another (a test's, a tool's) leaves
// the program's as it was.
class CBoCasovyStav : public CBoObdobiVUziti, public CDaoStavKonfigPrijemce
{
public:
    // Held-lock bits by lock kind.
    static constexpr qint16 kSemaforKonverze = 1;
    static constexpr qint16 kSemaforLogin = 10;
    static constexpr qint16 kSemaforExkluzivni = 100;
    static constexpr qint16 kSemaforSestavy = 400;
    static constexpr qint16 kSemaforPracovnik = 1000;

    // Phases of a pending pay run (GetFazeZpracovani).
    static constexpr int kBezZpracovani = 0;
    static constexpr int kZpracovaniZaloh = 1;
    static constexpr int kZpracovaniVyuctovani = 2;

    // Constructs every member, resets for no firm and creates the diagnostic log writer. `data` is
    // the document's data-access object (not owned).
    explicit CBoCasovyStav(CDaoZulpasData* data);
    CBoCasovyStav(const CBoCasovyStav&) = delete;
    CBoCasovyStav& operator=(const CBoCasovyStav&) = delete;
    ~CBoCasovyStav() override;

    // The program's period state, the one the clerk's windows and commands share, or null while
    // there is none. Code handed a period state works with that one; this is for the places that
    // serve the program itself, each saying why.
    static CBoCasovyStav* ProgramovyStav() { return s_casovyStav; }
    // Makes this the program's period state, and its engine the program's, until it is
    // destroyed or another is made it.
    void SetStavProgramu();

    // ---- the members of this period state ----
    qint32 GetFirmaId() const { return m_firmaId; }
    qint32 GetOrgId() const { return m_orgId; }
    CDaoZulpasData* GetData() const { return m_data; }
    // The part of the data-access object a caller uses (GetData<CDaoZulpasDataFirma>()); the
    // part's header is enough for it.
    template <class Cast> Cast* GetData() const { return DataCast<Cast>(m_data); }
    CBoSlozkyStav& GetSlozkyStav() { return *m_slozky; }
    CAoStavKonfig& GetKonfig() { return *m_konfig; }
    CBoTTarifStav& GetTarifStav() { return *m_tarify; }
    CBoValutyStav& GetValutyStav() { return *m_valuty; }
    CBoUzivatel& GetUzivatel() { return *m_uzivatel; }
    CBoStavMes& GetStavMes() { return *m_stavMes; }
    CBoStavStat& GetStavStat() { return *m_stavStat; }
    CBoStavDefault& GetStavDefault() { return *m_stavDefault; }
    CBoStavZps& GetStavZps() { return *m_stavZps; }
    CBoStavRozp& GetStavRozp() { return *m_stavRozp; }
    // The current (processed) period.
    CAoObdobi& GetAktualniObdobi() { return m_aktualni; }
    // The period in use: the selected past period while its year is not 0, else the current.
    CAoObdobi& GetObdobi() { return obdobiVUziti(); }
    // The year of the period in use.
    quint16 GetRok() const { return obdobiVUziti().rok; }
    // The number written to the lock rows.
    qint32 GetSerialNum() const;

    CAoObdobi GetObdobiVUziti() const override;

    // ---- firm and lifecycle ----
    // Resets the state for the firm (0 for none) and, when not 0, the user.
    void SetFirma(qint32 firma, qint32 uzivatel);
    // No firm and none of its tables; the user stays (the data set was closed).
    void ResetFirma() { SetFirma(0, 0); }
    // No firm and no user; editable; the rights byte of work without a login.
    void ResetBezFirmy();
    // Empties the catalogue, the currencies, the tariffs and the data-access object's caches.
    void ResetCiselniky();
    // Open a firm from its FIRMA row: the basic open loads the month state and the
    // configuration only; the full open loads every state table and the holidays; the reopen
    // empties the tables' lists instead of resetting them. Each returns the phase of a pending
    // pay run, or -1 when the month state could not be loaded.
    int OpenFirmaZaklad(qint32 firma, const QString& nazev, qint32 verze);
    int OpenFirma(qint32 firma, const QString& nazev, const QString& rejstrik, qint32 verze,
                  quint16 cisloPrac);
    int OpenFirmaZnovu(qint32 firma, const QString& nazev, const QString& rejstrik, qint32 verze,
                       quint16 cisloPrac);
    void SetFirmaTexty(const QString& nazev, const QString& rejstrik, quint16 cisloPrac);
    // The periods, the year-closed flag and a pending job of the STAV_KONFIG row.
    void SetKonfigObdobi(quint8 mesDatZac, quint16 rokDatZac, quint8 mesZacatek, quint16 rokZacatek,
                         quint8 pocitanyMes, quint16 pocitanyRok, qint32 uzavrenRok,
                         quint8 vyuctKde, qint32 vyuctMzdl, qint32 vyuctPrac, quint8 konvKde,
                         qint32 konvPrac);
    // The same from the loader of the STAV_KONFIG row, and the row's settings.
    void SetKonfigObdobi(const CDaoStavKonfigObdobi& obdobi) override;
    void SetKonfig(const CAoStavKonfigHodnoty& hodnoty) override;
    // Stores a changed year-closed flag in memory and in STAV_KONFIG.
    void SetUzavrenRok(qint32 uzavren);

    // More members of this period state. GetFirma, GetOrganizaceId and GetDataRef answer as
    // GetFirmaId, GetOrgId and GetData, the Get…Ref views as the accessors of the same member.
    qint32 GetFirma() const { return m_firmaId; }
    qint32 GetOrganizaceId() const { return m_orgId; }
    CDaoZulpasData* GetDataRef() const { return m_data; }
    // The month-state values of a period; the zero record when the month has no row.
    CAoStavMesHodnoty GetStavMesHodnoty(const CAoObdobi& obdobi) const;
    // The month-state row of a period; null when the month has no row.
    CAoStavMes* FindStavMes(const CAoObdobi& obdobi);
    const CAoObdobi& GetAktualni() const { return m_aktualni; }
    // The month close moves the current period to the month it carries the employees into
    // (and back when its step fails).
    void SetAktualni(const CAoObdobi& obdobi) { m_aktualni = obdobi; }
    const CAoStavKonfig& GetKonfigRef() const { return *m_konfig; }
    // The configuration of this period state for the runs that change it.
    CAoStavKonfig& GetKonfigZmeny() { return *m_konfig; }
    const CBoSlozkyStav& GetSlozkyStavRef() const { return *m_slozky; }
    CBoTTarifStav& GetTarifStavRef() { return *m_tarify; }
    CBoValutyStav& GetValutyStavRef() { return *m_valuty; }
    const CBoUzivatel& GetUzivatelRef() const { return *m_uzivatel; }
    CBoUzivatel& GetUzivatelRef() { return *m_uzivatel; }
    const CBoStavStat& GetStavStatRef() const { return *m_stavStat; }
    const CBoStavDefault& GetStavDefaultRef() const { return *m_stavDefault; }
    const QString& GetFirmaNazev() const { return m_firmaNazev; }
    // The firm's report text, read with its configuration.
    const CAoFSestParam& GetSestParam() const { return m_sestParam; }
    // Reads the firm's report text again; it stays as it was without the firm's row.
    void LoadSestText(qint32 firma);
    const QString& GetRejstrik() const { return m_rejstrik; }
    qint32 GetVerze() const { return m_verze; }
    void SetVerze(qint32 verze) { m_verze = verze; }
    quint16 GetCisloPrac() const { return m_cisloPrac; }
    qint32 GetUzavrenRok() const { return m_uzavrenRok; }
    const CAoObdobi& GetObdobiZacatekZpracovani() const { return m_zacatek; }
    const CAoObdobi& GetObdobiDatZacatek() const { return m_datZacatek; }
    const CAoObdobi& GetMinuleObdobi() const { return m_minule; }
    quint16 GetRokHistorie() const { return m_rokHistorie; }
    bool IsJenProCteni() const { return m_jenProCteni != 0; }
    bool IsMeziUzaverkamiFlag() const { return m_meziUzaverkami != 0; }
    void SetMeziUzaverkami(bool mezi) { m_meziUzaverkami = mezi ? 1 : 0; }
    bool IsDalsiMesic() const { return m_dalsiMesic != 0; }
    // Moves the current period to the next month and sets the shifted mark (IsDalsiMesic), for
    // an employee worked on one month ahead between the two closings.
    void PosunoutNaDalsiMesic();
    // With the shifted mark set: a selected past period that is the month before is left, the
    // current period moves back one month and the mark is cleared; else nothing.
    void VratitZDalsihoMesice();

    // ---- periods ----
    // Makes the period the period in use when allowed; whether it is now.
    bool SetObdobi(const CAoObdobi& obdobi);
    // Back to the current period; the past period that was selected (0/0 when none).
    CAoObdobi ResetObdobi();
    // As ResetObdobi, and leaves history mode.
    CAoObdobi ResetObdobiHistorie();
    void SelectMinuleObdobi(const CAoObdobi& obdobi);
    void SelectHistorieObdobi(const CAoObdobi& obdobi);
    bool IsObdobiDostupne(const CAoObdobi& obdobi) const;
    bool IsMinuleObdobiDostupne(const CAoObdobi& obdobi) const;
    bool IsObdobiVOkne(const CAoObdobi& obdobi) const;
    bool IsObdobiJenProCteni(const CAoObdobi& obdobi) const;
    CAoObdobi GetObdobiOd12() const;
    CAoObdobi GetObdobiOd12Pro(const CAoObdobi& obdobi) const;
    CAoObdobi GetObdobiOdRoku() const;
    CAoObdobi GetObdobiZacatek() const;
    CAoObdobi GetLedenRoku(quint16 rok) const;
    // The current month has its preliminary settlement date and no settlement date.
    bool IsMeziUzaverkami() const;

    // ---- transaction scopes (of the data-access object) ----
    void AddTransRef();
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    // At depth 0 ends whatever the connection has open (a server read leaves a transaction
    // open while autocommit is off); inside a scope nothing.
    void RollbackIfIdle();

    // ---- locks ----
    // 1 when no GUID could be made, else 0.
    int CreateRunGuid();
    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
    QString GetRunGuidText() const;
    bool HasSemafor(qint16 druh) const;
    void MarkSemafor(qint16 druh);
    void UnmarkSemafor(qint16 druh);
    // Each returns 1 when a database exception was caught, else 0; `vysledek` is the lock's
    // hold count (1 granted).
    int AcquireSemafor(qint16 druh, qint32 pracovnik, qint32& vysledek);
    int ReassertSemafor(qint16 druh, qint32 pracovnik, qint32& vysledek);
    int ReleaseSemafor(qint16 druh);
    // True when this run holds no employee and taking the employee lock of an employee no
    // other run can see yet, given back before the open transaction ends, would leave the lock
    // table as it is (CDaoZulpasData::IsZamekPracovnikaVolny).
    bool IsZamekPracovnikaZbytecny() const;
    int LockFirmaLogin(qint32& vysledek);
    // 1 granted (no other run logged in to the firm), 0 refused.
    int LockFirmaExclusive();
    int ReassertFirmaExclusive();
    void UnlockFirmaExclusive();

    // ---- processing jobs ----
    // 0 no pending pay run, 1 an advance run, 2 a settlement run.
    int GetFazeZpracovani() const;
    const std::optional<CBoUloha>& GetZpracovani() const { return m_zpracovani; }
    const std::optional<CBoUloha>& GetKonverze() const { return m_konverze; }
    // The current month's first settlement has been paid out (and the month not closed).
    bool IsVyuctovanoPredem() const { return m_meziUzaverkami != 0; }
    // The pay-out jobs compute the firm's current month through a month context of their own;
    // they first return the clerk from a selected past period to the current one. A step that fails
    // raises CBoZpracovaniChyba after the firm's tables were read again, so that memory shows what
    // the database holds. A pending job (stopped or broken off) is finished instead of
    // starting a new one. Advances: false when the month's advances were paid out already.
    bool RunZalohy(CBoVyplataStroj& stroj, CDaoProgress& progress, const COleDateTime& datum,
                   CBoSestavyVyplaty* sestavy = nullptr);
    // The settlement: a first settlement without closing when the second pay day is set and
    // the month's first settlement is not paid yet, else the settlement that closes the month.
    void RunVyuctovani(CBoVyplataStroj& stroj, CDaoProgress& progress, const COleDateTime& datum,
                       CBoSestavyVyplaty* sestavy = nullptr);
    // Finishes a pay-out job restored from STAV_KONFIG; false when none is pending.
    bool DokoncitZpracovani(CBoVyplataStroj& stroj, CDaoProgress& progress,
                            CBoSestavyVyplaty* sestavy = nullptr);
    // The recalculation after a database upgrade, new from step `typ` or the pending one; 1 when
    // the user cancelled it.
    int PrepocetPracovniku(CBoKonverzeStroj& stroj, CDaoProgress& progress, quint8 typ,
                           qint32 staraVerze, qint32 novaVerze);
    int PokracovatPrepocet(CBoKonverzeStroj& stroj, CDaoProgress& progress, qint32 staraVerze,
                           qint32 novaVerze);

    // ---- utilities ----
    void FillOrganizaceInfo(CAoAutomatPrac& automat) const;
    void FillStavInfo(CAoAutomatPrac& automat) const;
    int GetUtvarInfo(qint32 utvar, qint16* zeme, quint8* skupina, qint32* uzivatel) const;
    qint16 GetUtvarZeme(qint32 utvar) const;
    bool IsZemeBezUtvaru(qint16 zeme) const;
    bool IsUtvarPristupny(qint32 utvar) const;
    bool IsUtvarSkupina1(qint32 utvar) const;
    // The name of a job-classification code from the code-list file of the current year in
    // the code-list folder; empty when the file or the code is missing.
    QString GetKlasZamNazev(const QString& kod) const;
    QString FormatMinuty(qint32 minuty) const;
    const CAoSestParam* GetUzivNastaveni(quint16 kodLst);
    const CAoSestParam* FindUzivNastaveni(quint16 kodLst) const;
    const CAoSestParam* FindUzivNastaveni2(quint16 kodLst) const;
    // The holidays of the month (and of the next one) as one-day intervals, with `sloucit`
    // followed by every run of consecutive days with one Easter mark.
    void GetSvatkyMesice(std::vector<CAoIntervalSvatku>& intervaly, const CAoObdobi& obdobi,
                         bool dalsiMesic, bool sloucit) const;
    void WriteLog(const QString& text) const;

private:
    // The month context and the forms' context take their inputs from the members.
    friend class CBoMesicKontext;
    friend class CBoFormKontext;

    const CAoObdobi& obdobiVUziti() const { return m_minule.rok ? m_minule : m_aktualni; }
    CAoObdobi& obdobiVUziti() { return m_minule.rok ? m_minule : m_aktualni; }

    enum class Otevreni
    {
        Zaklad,
        Plne,
        Znovu
    };
    int openFirma(Otevreni druh, qint32 firma, const QString& nazev, const QString& rejstrik,
                  qint32 verze, quint16 cisloPrac);
    void resetTabulky();
    bool isObdobiSPomerem(const CAoObdobi& obdobi) const;
    // The engine shows the open employee's data of the selected past period.
    void zobrazitObdobiStroje(const CAoObdobi& obdobi);
    int semaforVScope(const std::function<void()>& akce);
    int potvrditExkluzivni(qint32 vysledek);
    static quint32 semaforBit(qint16 druh);
    void runVyplata(CBoVyplataStroj& stroj, CDaoProgress& progress, const COleDateTime& datum,
                    CBoSestavyVyplaty* sestavy, const CBoUloha& uloha);
    int runPrepocet(CBoKonverzeStroj& stroj, CDaoProgress& progress, qint32 staraVerze,
                    qint32 novaVerze, const CBoUloha& uloha);
    void nacistPoChybe();

    static CBoCasovyStav* s_casovyStav;

    qint32 m_firmaId = 0;
    qint32 m_orgId = 0;
    quint32 m_semafory = 0;
    QUuid m_runGuid;
    // The text of m_runGuidTextGuid, as GetRunGuidText gives it; null until first asked for.
    mutable QString m_runGuidText;
    mutable QUuid m_runGuidTextGuid;
    QString m_firmaNazev;
    QString m_rejstrik;
    CAoFSestParam m_sestParam;
    qint32 m_verze = 0;
    quint16 m_cisloPrac = 0;
    CAoObdobi m_zacatek;    // processing start
    CAoObdobi m_datZacatek; // first data period
    CAoObdobi m_aktualni;   // current period
    CAoObdobi m_minule;     // selected past period, 0/0 when none
    quint16 m_rokHistorie = 0;
    qint32 m_uzavrenRok = 0;
    qint32 m_jenProCteni = 1;
    qint32 m_ulozenoMinule = 1;
    qint32 m_ulozenoHistorie = 1;
    CDaoZulpasData* m_data = nullptr;
    std::unique_ptr<CBoSlozkyStav> m_slozky;
    std::unique_ptr<CAoStavKonfig> m_konfig;
    std::unique_ptr<CBoTTarifStav> m_tarify;
    std::unique_ptr<CBoValutyStav> m_valuty;
    std::unique_ptr<CBoUzivatel> m_uzivatel;
    std::unique_ptr<CBoStavStat> m_stavStat;
    std::unique_ptr<CBoStavDefault> m_stavDefault;
    std::unique_ptr<CBoStavMes> m_stavMes;
    std::unique_ptr<CBoStavZps> m_stavZps;
    std::unique_ptr<CBoStavRozp> m_stavRozp;
    std::optional<CBoUloha> m_zpracovani;
    std::optional<CBoUloha> m_konverze;
    std::unique_ptr<CAoDiagLog> m_log;
    CBoCasovyStavRozhrani m_rozhrani{*this};
    qint32 m_meziUzaverkami = 0;
    qint32 m_dalsiMesic = 0;

public:
    // ---- tax records ----
    // The year whose annual tax settlement is worked on: the year of the period in use from
    // April, the year before in January to March.
    quint16 GetRokZuctovani() const { return RokZuctovani(obdobiVUziti()); }
    // The same for a period in use.
    static quint16 RokZuctovani(const CAoObdobi& obdobi)
    {
        return obdobi.mesic > 3 ? obdobi.rok : quint16(obdobi.rok - 1);
    }
    // ---- the payroll engine ----
    // The engine of this period state.
    CBoMzdyStroj& GetMzdyStrojRef() const { return *m_mzdyStroj; }

private:
    // Built by the constructor, destroyed first by the destructor while the period state and
    // its data access still answer (closing the open employee saves it). Held by pointer so
    // that this header does not carry the engine's.
    std::unique_ptr<CBoMzdyStroj> m_mzdyStroj;
};
