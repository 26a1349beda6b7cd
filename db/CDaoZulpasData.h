#pragma once

#include "common/CAoOrganAdresa.h"
#include "common/CAoROPOParam.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CAoVeta.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoZulpasSQL.h"
#include "db/KonfiguraceTypes.h"
#include "db/MediaRecordsFwd.h"

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class CAoObdobi;
class CItemSink;
class CListRowSink;
class CDaoStavKonfigPrijemce;
struct CAoStavKonfigHodnoty;

// How a restore of a desktop archive goes: where it may be stopped and how much it may unpack.
struct CDaoObnovaZipVolby
{
    // Asked after each step, a CDaoObnovaPrepnuti::Krok: false stops the restore there, as a
    // run that ends would (the next open settles what it left).
    std::function<bool(int krok)> pokracovat;
    // Called after each piece an entry's unpacking wrote, with the bytes unpacked so far.
    std::function<void(qint64 bajty)> rozbaleno;
    // The most bytes the unpacked files may take together.
    qint64 limit = qint64(CDaoDataSetSettings::kArchivLimitMBDefault) << 20;
};

// The data-access object of an open document: the SQL object with the document's caches, the
// open and close of the data set, and the key filters, grouped queries and counts that the
// table operations rest on.
class CDaoZulpasData : public CDaoZulpasSQL
{
public:
    using UtvaryCache = std::map<qint32, CAoUtvaryInfo>;

    CDaoZulpasData();
    ~CDaoZulpasData() override;

    void ResetCaches();

    // ---- opening and closing the data set ----
    // Creates the connection on first use, builds the connect string (with the owner account
    // the SQL Server kind connects to "master") and opens the workspace by kind. 1, or 0 for
    // another kind or an engine error (shown, workspace closed). The user and the password
    // (enciphered) default to the data set's "Database User" and "Database Psw", or with the
    // owner account "Database Owner" and "Database Owner Psw".
    int OpenWorkspace(bool owner, const QString* user = nullptr,
                      const QString* encryptedPassword = nullptr);
    // Opens the database by kind; 1, or 0 on an engine error (shown, workspace closed). A
    // data set that another program holds alone is not an engine error: it is not shown, and
    // IsHeldByAnother tells the caller, which says so in the user's words.
    int OpenDatabase();
    // Whether the last open failed because another program holds the data set exclusively.
    bool IsHeldByAnother() const { return m_heldByAnother; }
    // Rolls back what is uncommitted (a transaction begun and not committed is logged as an
    // error); then closes the connection's objects.
    int CloseDatabase();
    // Closes the trace and the workspace, deletes the connection, empties the watched statement
    // and calls the close hook (the period state resets its firm).
    int Close();
    QString GetWorkspaceName() const { return m_workspaceName; }
    void SetCloseHook(std::function<void()> hook) { m_closeHook = std::move(hook); }
    // The server procedure whose presence sets the initialisation flag at the open.
    void SetInitProcedure(const QString& package, const QString& procedure);

    // ---- filters ----
    void ClearFilter(CDaoODBCRecordset& rs) const;
    void SetFilterFirma(CDaoODBCRecordset& rs, qint32 firma) const;

    void OpenByFirma(CDaoODBCRecordset& rs, qint32 firma, const QString& sort = {});
    void OpenByFirmaUnchecked(CDaoODBCRecordset& rs, qint32 firma, const QString& sort = {});
    void OpenAll(CDaoODBCRecordset& rs, const QString& sort = {});
    void OpenByPlatnost(CDaoODBCRecordset& rs, qint32 firma, const COleDateTime& datum,
                        const CAoObdobi& obdobiQ, const CAoObdobi& obdobiR,
                        const QString& extraSort = {});
    void OpenByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                        const QString& sort = {});
    void OpenVyberByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                             const QString& sort = {});
    void OpenByUzcKod(CDaoODBCRecordset& rs, qint32 firma, quint16 uzcKod);
    void OpenByUutvar(CDaoODBCRecordset& rs, qint32 firma, qint32 uutvar);
    void OpenByDdivize(CDaoODBCRecordset& rs, qint32 firma, qint32 ddivize);
    bool TryOpenUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel);
    void OpenByUuzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel);
    void OpenByUuzivatelSorted(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel,
                               const QString& sort);
    void OpenForLogin(CDaoODBCRecordset& rs, qint32 firma, const QString& name,
                      const QString& password, quint8 minLevel);
    void OpenByOrg(CDaoODBCRecordset& rs, qint32 firma, qint32 org);
    void OpenByPlatbaKod(CDaoODBCRecordset& rs, qint32 firma, qint32 platbaKod);
    void OpenByUtvarPlatba(CDaoODBCRecordset& rs, qint32 firma, qint32 utvar, qint32 platbaKod);
    void OpenByFiltr(CDaoODBCRecordset& rs, qint32 firma, qint32 filtr);
    void OpenBySMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 smedium,
                       const QString& sort = {});
    void OpenByUMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 umedium,
                       const QString& sort = {});
    void OpenByPMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 pmedium,
                       const QString& sort = {});
    void OpenVyberSBMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 smedium,
                          const QString& sort = {});
    void OpenVyberUCMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 umedium,
                          const QString& sort = {});
    void OpenDavkaUcetni(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 umedium,
                         const QString& sort = {});
    void OpenByKodLst(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst,
                      const QString& sort = {});
    void OpenByKodData(CDaoODBCRecordset& rs, qint32 firma, quint16 kodData, qint32 uzivatel);
    void OpenByKodLstUzivatel(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst, qint32 uzivatel,
                              const QString& sort);
    void OpenFiltrByKodLst(CDaoODBCRecordset& rs, quint16 kodLst, qint32 firma,
                           const QString& sort = {});
    void OpenByBspoj(CDaoODBCRecordset& rs, qint32 firma, qint32 bspoj);
    void OpenByFirmaDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                         const QString& sort = {});
    void OpenOrganizaceByIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh, const QString& ico);
    void OpenOrganizaceOtherIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                                const QString& ico);
    void OpenByDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh);
    void OpenStredCinnZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak, quint8 druh);
    void OpenByStrCinZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak);
    void OpenFirmaStav(CDaoODBCRecordset& rs, qint32 ffirma);
    void OpenFirma(CDaoODBCRecordset& rs, qint32 ffirma);
    void OpenByJazyk(CDaoODBCRecordset& rs, qint32 firma, quint8 jazyk);
    void OpenByPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik);
    void OpenByPPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 ppracovnik);
    void OpenByPracovnikMesic(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik, quint16 mesic);
    void OpenMzdaByKod(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik, quint16 kodOd,
                       quint16 kodDo, quint16 mesic);

    // ---- grouped queries (maps emptied first; a key already present keeps its first value) ----
    void LoadGroupCounts(const QString& table, const QString& keyColumn,
                         const CDaoSqlText& condition, std::map<qint32, qint32>& map);
    void LoadGroupValues(const QString& table, const QString& keyColumn,
                         const QString& valueExpression, const CDaoSqlText& condition,
                         std::map<qint32, qint32>& map);
    void LoadValuePairs(const QString& table, const QString& textColumn, const QString& keyColumn,
                        const CDaoSqlText& condition, std::map<qint32, QString>& map);

    // ---- counts ----
    qint32 CountUtvary(qint32 firma);
    qint32 CountUtvaryUzivatele(qint32 firma, qint32 uzivatel);
    qint32 CountOsdataUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountPPomerUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountPracUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountRozpocetUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountOrganizaceUse(qint32 firma, qint32 org);
    // Counts the firm's rows of the recordset's table (firm column "[firma_id]" when none is
    // given), then opens the recordset with its filter and sort.
    qint32 CountAndOpen(CDaoODBCRecordset& rs, qint32 firma, const QString& firmaColumn = {});

    // ---- cache look-ups ----
    static qint32 FindCachedId(const UtvaryCache& cache, const QString& text);
    static qint32 FindCachedIdByCode(const UtvaryCache& cache, const QString& text);
    static QString GetCachedText(const UtvaryCache& cache, qint32 id);
    static QString GetCachedCode(const UtvaryCache& cache, qint32 id);
    static qint32 GetCachedWord(const UtvaryCache& cache, qint32 id);
    static qint16 GetCachedKod(const UtvaryCache& cache, qint32 id);
    // Whether the validity range covers the month `obdobi` (the month in use).
    static bool IsPlatnyVObdobi(const COleDateTime& platnostOd, const COleDateTime& platnostDo,
                                const CAoObdobi& obdobi);

    // ==== bulk runs over all employees ====
    // Each walks the employees of the processed month under the progress window (title 6560 with
    // the firm's name, message 5155, one step per employee). The payroll engine opens each for
    // work and closes it again, which saves it; an employee it cannot open is passed over
    // without a message. Exceptions of the engine reach the caller.

    // Every employee: recomputes the past months of the 12-month window (incomes for state
    // social support), computes the month and saves it in a transaction scope.
    void PrepocetPrijmuSSP(class CDaoMzdyStroj& stroj, class CDaoProgress& progress);
    // The same with the past months from `od` (the engine's default start without one)
    // recomputed (incomes for tax).
    void PrepocetPrijmuDan(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                           std::optional<CAoObdobi> od);
    // After question 5398 (`ask`, true for Yes; AskYesNoBox puts it in a message box), sets
    // the holiday entitlement `narokdovol` to `narok` (half days) and the basic entitlement
    // `narokzakld` to `druhaHodnota` in every relation, not ended before the processed month,
    // of the selected employees (all of the month without a selection); a relation with
    // holiday flag 0x01 gets 0 in both. The engine recomputes the relation's holiday rows.
    // `smiZmenit`, when given, is asked with each employee open in the engine; false leaves
    // him as he is.
    void SetNarokDovolene(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                          const std::set<qint32>* vyber, qint16 narok, qint16 druhaHodnota,
                          const std::function<bool(const QString&)>& ask,
                          const std::function<bool()>& smiZmenit = {});

private:
    // Opens each employee of the list in the engine under the progress window, runs `prace`
    // on the open employee and closes it (inside a scope of its own with `zavritVRozsahu`); an
    // employee that cannot be opened only steps the bar.
    void projitPracovniky(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                          const QList<qint32>& pracovnici, const std::function<void()>& prace,
                          bool zavritVRozsahu);

public:
    // (end of bulk runs)

    // ==== message list of a processing run ====
    // Long runs collect their messages per firm, user and list kind in ZSEST_VYUCT_ZMENY
    // through the connection's kept recordset: Begin, any number of appends, End. The firm,
    // the user, the periods and the open employee come from the period state (GetCasovyStav).

    // Sets the recordset's filter to the user's messages of the kind; with `smazat` deletes
    // them; marks the report data `kodData` as not yet made; opens the recordset unless open.
    void BeginVyuctZmeny(quint16 kodLst, quint16 kodData, bool smazat);
    // A message about the employee open in the payroll engine (employee 0 with empty names when
    // none is open). While no list is begun nothing is written. A database error is shown and
    // the message lost; the run goes on.
    void AddVyuctZmena(quint16 kodLst, const QString& text, const COleDateTime& datum);
    // A message about the given employee (0 for none) with its two name texts.
    void AddVyuctZmenaPrac(quint16 kodLst, qint32 pracovnik, const QString& jmeno,
                           const QString& text2, const QString& text, const COleDateTime& datum);
    // Closes the recordset and records the report data `kodData` as made now for the period in
    // use; returns 0.
    int EndVyuctZmeny(quint16 kodData);
    // (end of message list)

    // ==== table operations: configuration tables ====
    // The period state as the table operations see it: the operations without a firm argument
    // work on its current firm, logged-in user and periods. Set when a firm is opened; not
    // owned.
    void SetCasovyStav(const CDaoCasovyStav* stav) { m_casovyStav = stav; }
    const CDaoCasovyStav* GetCasovyStav() const { return m_casovyStav; }

    // -- cost-centre budgets (STRED_ROZPOCET) --
    // Replaces the content of `rozpocet` with the firm's rows, in the database's order.
    void LoadStredRozpocet(qint32 firma, std::vector<CDaoStredRozpocetRow>& rozpocet);
    void SaveStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void InsertStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void UpdateStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    void DeleteStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek);
    // Fills the budget list (mode 1 each row, 2 summed per cost object) with the rows of the
    // period's year; the labels of the values are the firm's code-list items of kind 19.
    // Returns the number of rows shown.
    int FillRozpocetList(CListRowSink* list, qint32 firma,
                         const std::vector<CDaoStredRozpocetRow>& rozpocet, const CAoObdobi& obdobi,
                         int mode, int imageDefault, int imageN, int imageD, int imageE,
                         int imageF);

    // -- currencies, countries, holidays (VALUTA_KURZ*, ZEME_PLATKOEF*, SVATEK) --
    // The loads append the firm's rows.
    void LoadValuty(qint32 firma, std::vector<CDaoValutaRow>& valuty);
    void LoadValutaKurzy(qint32 firma, std::vector<CDaoValutaKurzRow>& kurzy);
    void InsertValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod);
    void InsertValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic);
    void UpdateValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod);
    void UpdateValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic, quint8 jednotky,
                             qint32 kurz);
    // The month rows first, then the currency.
    void DeleteValuta(qint32 firma, quint16 cislo);
    void CreateValuta(qint32 firma, quint16 cislo, const QString& nazev, const QString& zkod,
                      quint16 mesic, quint8 jednotky, qint32 kurz);
    void LoadZeme(qint32 firma, std::vector<CDaoZemeRow>& zeme);
    void LoadZemeKoef(qint32 firma, std::vector<CDaoZemeKoefRow>& koeficienty);
    void InsertZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta);
    void InsertZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic);
    void UpdateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta);
    void UpdateZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic, double koef, double relace);
    void DeleteZeme(qint32 firma, quint16 cislo);
    void CreateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                    const QString& mestoNazev, quint16 valuta, quint16 mesic, double koef,
                    double relace);
    void LoadSvatky(qint32 firma, std::vector<CDaoSvatekRow>& svatky);
    void InsertSvatek(qint32 firma, const CDaoSvatekRow& svatek);
    void UpdateSvatek(qint32 firma, const CDaoSvatekRow& svatek);
    void DeleteSvatek(qint32 firma, const COleDateTime& datum);
    // Inserts the public holidays of the year, Easter Monday last.
    void GenerateSvatky(qint32 firma, quint16 rok);

    // -- firm configuration (STAV_KONFIG) --
    // Reads the firm's row and hands its periods and jobs, then its settings, to the period
    // state. 1, or 0 when the firm has no row or it cannot be read (nothing is handed over).
    int LoadStavKonfig(qint32 firma, CDaoStavKonfigPrijemce& stav);
    void SaveUzavrenRok(qint32 firma, bool uzavren);
    // The twenty settings that the firm-data card edits (not the offices, periods or jobs),
    // in the caller's transaction scope.
    void SaveKonfig(qint32 firma, const CAoStavKonfigHodnoty& konfig);
    // The information bits and the decisive period of average earnings (the firm-settings card).
    void SaveKonfigInformace(qint32 firma, const CAoStavKonfigHodnoty& konfig);
    // The firm's offices by organisation kind 4, 3, 2, 6, 13 and 10, in that order; 0 for none.
    void SaveKonfigUrady(qint32 firma, const std::array<qint32, 6>& urady);
    // The new firm's row: all three periods at the month, the defaults of a new firm, no jobs
    // and no offices. A row the database refuses (one exists already) is not written. A month
    // the period code cannot hold (OverObdobiVKodu) is refused with std::runtime_error and
    // nothing is written.
    void InsertStavKonfig(qint32 firma, quint8 mesic, quint16 rok);
    // The processed month and year of the firm's row, in the caller's transaction scope.
    void SavePocitaneObdobi(qint32 firma, const CAoObdobi& obdobi);
    // Every employee of the firm gets the period key as its processed period.
    void SetPracPocitaneObdobi(qint32 firma, quint16 obdobiKod);
    // The month rows and the month tax rows of the firm (appended); 1, or 0 when the tax rows
    // cannot be opened.
    int LoadStavMes(qint32 firma, std::vector<CDaoStavMesRow>& mesice,
                    std::vector<CDaoStavDanRow>& dane);

    // -- pay-scale tariffs (TARIFNI_TRIDA, _T, _H) --
    void InsertTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                          const QString& nazev, const QString& stupen, quint8 jazyk,
                          const COleDateTime& platnostOd, const CDaoTarifHodnoty& hodnoty);
    // A new validity of an existing class (closing the earlier rows), or a new class.
    void SaveTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                        const QString& nazev, const QString& stupen, quint8 jazyk,
                        const COleDateTime& platnostOd, const CDaoTarifHodnoty& hodnoty,
                        CDaoTarifStav& stav);
    // Ends on `posledniDen` every row of the class and variant that is open or ends later.
    void CloseTarifTridaH(qint32 firma, quint8 cisloTridy, quint8 varianta, quint8 typ,
                          const COleDateTime& posledniDen);
    // Fills the tariff state for the current period and the kept history.
    void LoadTarifniTridy(qint32 firma, const CAoObdobi& aktualni, const CAoObdobi& historieOd,
                          CDaoTarifStav& stav);

    // -- wage-component settings --
    // Resets the current firm's component definitions to the catalogue's built-in attributes;
    // 1 when done, 0 when an exception interrupted it.
    int ResetNastaveniSlozek(CDaoSlozkyKatalog& katalog, CDaoProgress& progress);
    // Appends one message of list kind 37 per tariff salary that changed between the two
    // collections, dated the first day of the processed month.
    void LogZmenyTarifu(const CDaoTarifniPlaty& pred, const CDaoTarifniPlaty& po,
                        const CDaoSlozkyKatalog& katalog);

    // -- user code lists (UZIV_CISELNIK) --
    // A database error is discarded: the item is then not stored.
    void InsertUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo, const QString& text,
                            const QString& stat, const QString& vkod, quint8 zruseno);
    void UpdateUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo, const QString& text,
                            const QString& stat, const QString& vkod, quint8 zruseno);
    // Removes the item, or cancels it when a record refers to it (IsUzivCiselnikVolny) or the
    // database refuses to remove it.
    void DeleteUzivCiselnik(qint32 firma, quint8 druh, quint8 cislo);
    // 1 when no record refers to the item, else 0.
    int IsUzivCiselnikVolny(qint32 firma, quint16 kod);
    // The number of records that refer to the item (the budget labels count as none here).
    qint32 CountUzivCiselnikOdkazy(qint32 firma, quint16 kod);
    // The put rule of the built-in lists: a new key is inserted in order; a listed key takes
    // the item's text and statistical code, keeps its text code and keeps its flag unless that
    // is pending (CAoUzivCiselnik::kCekajici).
    static void PutUzivCiselnik(CAoUzivCiselnikList& list, const CAoUzivCiselnik& polozka);
    // The statistical code and flag of the first item with the id, when it is of the kind.
    static void SetUzivCiselnikStat(CAoUzivCiselnikList& list, quint8 druh, quint16 kod,
                                    const QString& stat, quint8 zruseno);
    // Marks every item of the kind (0: every kind) that is not cancelled as pending.
    static void MarkUzivCiselnikyRemove(CAoUzivCiselnikList& list, quint8 druh);
    // Drops the items still pending.
    static void RemoveMarkedUzivCiselniky(CAoUzivCiselnikList& list);
    // The differences between the lists written as rows of the current firm, in one transaction
    // scope (SaveUzivCiselnikDiff).
    void SaveUzivCiselnikyDiff(const CAoUzivCiselnikList& nova, const CAoUzivCiselnikList& stara,
                               quint8 mode);
    // The item lists of one step of the post-upgrade update of the firm's code lists.
    void PrepareUzivCiselniky700(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky704(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky800(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky802(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky804(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky900(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky902(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky904(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky906(qint32 firma, CAoUzivCiselnikList& nova,
                                 CAoUzivCiselnikList& stara);
    void PrepareUzivCiselniky1000(qint32 firma, CAoUzivCiselnikList& nova,
                                  CAoUzivCiselnikList& stara);
    // The built-in code lists (put every item of the kind's list into the list); without one
    // set, the program's own built-in lists (AddVestavenyCiselnik).
    using VestavenyCiselnik = std::function<void(quint8 druh, CAoUzivCiselnikList& list)>;
    void SetVestaveneCiselniky(VestavenyCiselnik apply) { m_vestaveneCiselniky = std::move(apply); }

    // -- the cache of the open firm's user code-list items --
    // Reads every row of the firm into the cache unless it is loaded; keys already cached stay.
    void LoadUzivCiselniky(qint32 firma);
    // Empties the cache and loads it again.
    void ReloadUzivCiselniky(qint32 firma);
    // Finds in the cache (which they do not load) among the items of the kind; with no match, or
    // for an empty text, item 0 of the list (kind x 256). A text ending in "*" matches the start
    // of the whole statistical code, any other text field 0 of it.
    quint16 FindUzivCiselnikStat(quint8 druh, const QString& text) const;
    quint16 FindUzivCiselnikVkod(quint8 druh, const QString& text) const;
    quint16 FindUzivCiselnikCislo(quint8 druh, quint8 cislo) const;
    // The find of the record field's text when the field is given (IsVetaPoleZadano); false and
    // `kod` untouched otherwise.
    bool ReadVetaUzivCiselnikStat(quint16& kod, quint8 druh, const CAoVeta& veta, int index,
                                  const CAoImportParam* param) const;
    bool ReadVetaUzivCiselnikVkod(quint16& kod, quint8 druh, const CAoVeta& veta, int index,
                                  const CAoImportParam* param) const;
    // Copies of the cached items of the kind (cancelled ones too), of numbers `od` to `do_` for
    // the range, added in order; the cache is not loaded.
    void GetUzivCiselnikDruh(quint8 druh, CAoUzivCiselnikList& list) const;
    void GetUzivCiselnikDruhRange(quint8 druh, CAoUzivCiselnikList& list, quint8 od,
                                  quint8 do_) const;
    // The answer of the statutory rules for one candidate (an item's number or a salary-table
    // kind) in the period the caller asks for: 0 not offered, 1 offered under the item's own
    // text, a string id above 1 offered under that entry's text. The rules live above the data
    // layer; the caller binds the period (and the salary-table kind) into the function.
    using NabidkaPravidel = std::function<int(quint8 cislo)>;
    // The cached items of kind 11 (pay regulation), whatever their flag, that the rules offer,
    // in cache order (the cache of the current firm is loaded first). Like every combo fill:
    // the id when exactly one item was added, else 0.
    int FillComboUpravaPlatu(CItemSink* combo, const NabidkaPravidel& pravidla);
    // The same for kind 12 (pay increase); an item the rules do not offer is still offered
    // under its own text when the firm's tariff tables of the period use its number
    // (`tarifPouziva`).
    int FillComboZvyseniPlatu(CItemSink* combo, const NabidkaPravidel& pravidla,
                              const std::function<bool(quint8 cislo)>& tarifPouziva);
    // The salary-table kinds 7, 0, 1, 2, 3, 4 and 6, in this order, that the rules name a text
    // for; the kind is the item data.
    int FillComboTarifTabulky(CItemSink* combo, const NabidkaPravidel& pravidla) const;
    // The cached item of the kind and id whatever its flag (a stored value no longer offered);
    // always 0.
    int AddComboUzivCiselnik(CItemSink* combo, quint8 druh, quint16 kod) const;
    // One row per cached kind: its name and item count, with the kind as item data; the rows
    // written, 0 as soon as one cannot be inserted.
    int FillListUzivCiselniky(CListRowSink* list, int image) const;

    // -- the built-in user code lists --
    // Every list common to the editions, with item 0 of the lists that have the usual one.
    static void FillVestaveneCiselniky(CAoUzivCiselnikList& list);
    // The built-in items of one kind (19 brings kind 20 along) put into the list: those of a
    // new firm's lists, the legal relations of the employments included.
    static void AddVestavenyCiselnik(quint8 druh, CAoUzivCiselnikList& list);
    static void FillZdravotniStav(CAoUzivCiselnikList& list);
    static void FillStaty(CAoUzivCiselnikList& list);
    static void FillDuchodRegistr(CAoUzivCiselnikList& list);
    static void FillPravniVztah(CAoUzivCiselnikList& list);
    static void FillKvalifikace(CAoUzivCiselnikList& list);
    static void FillPravniForma(CAoUzivCiselnikList& list);
    static void FillUpravaPlatu(CAoUzivCiselnikList& list);
    static void FillZvyseniPlatu(CAoUzivCiselnikList& list);
    static void FillRodinnyStav(CAoUzivCiselnikList& list);
    static void FillStupneVzdelani(CAoUzivCiselnikList& list);
    static void FillZdravotniStavOzp(CAoUzivCiselnikList& list);
    static void FillOboryVzdelani(CAoUzivCiselnikList& list);
    static void FillPracCinnostSkoly(CAoUzivCiselnikList& list);
    static void FillOkresyCssz(CAoUzivCiselnikList& list);
    static void FillRozpocet(CAoUzivCiselnikList& list);
    static void FillDruhZarizeni(CAoUzivCiselnikList& list);
    static void FillKraceniPraxe(CAoUzivCiselnikList& list);
    // The editions of the current firm's lists (ISPV, ISROPO, PAM-ID): the cache becomes the
    // edition's built-in items and the differences to the firm's cached items are written in
    // one transaction scope. The cache must hold the firm's items (LoadUzivCiselniky).
    void InitUzivCiselniky();
    void InitUzivCiselnikyIsropo();
    void InitUzivCiselnikyPamId();
    // What an edition would write, found without writing: the items it would add, change and
    // remove, and how many records refer to items whose text or statistical code it would
    // change (the meaning those records keep).
    enum class EdiceCiselniku
    {
        Ispv,
        Isropo,
        PamId
    };
    struct EdiceRozdil
    {
        int pridano = 0;
        int zmeneno = 0;
        int odstraneno = 0;
        qint32 odkazy = 0;
    };
    EdiceRozdil PorovnatEdici(EdiceCiselniku edice);

    // -- month and yearly state (STAV_MES, STAV_STAT, STAV_DEFAULT, STAV_OZP) --
    void SaveStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void InsertStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void UpdateStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void DeleteStavMes(qint32 firma, const CDaoStavMesRow& mes);
    void InsertStavMesDefault(qint32 firma, const CAoObdobi& obdobi);
    // The loads replace the content of their collection; each returns 1.
    int LoadStavStat(qint32 firma, std::vector<CDaoStavStatRow>& stat);
    void SaveStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void InsertStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void UpdateStavStat(qint32 firma, const CDaoStavStatRow& stat);
    void DeleteStavStat(qint32 firma, const CDaoStavStatRow& stat);
    int LoadStavDefault(qint32 firma, std::vector<CDaoStavDefaultRow>& defaults);
    void SaveStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void InsertStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void UpdateStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    void DeleteStavDefault(qint32 firma, const CDaoStavDefaultRow& row);
    int LoadStavOzp(qint32 firma, std::map<qint16, CDaoStavOzpRok>& ozp);
    // Removes the year's rows per working time, then counts and writes the summary.
    void SaveStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void InsertStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void UpdateStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    void DeleteStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn);
    // The year is the summary's.
    void SaveStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void InsertStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void UpdateStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);
    void DeleteStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn, const CDaoStavOzpRow& doba);

    // -- events (STAV_MESSAGE) --
    void LoadStavMessages(qint32 firma, CAoStavMessageList& list);
    void InsertStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                           const COleDateTime& platiOd, const COleDateTime& platiDo,
                           const QString& title, const QString& text, qint32 uzivatel);
    void UpdateStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                           const COleDateTime& platiOd, const COleDateTime& platiDo,
                           const QString& title, const QString& text, qint32 uzivatel);
    void DeleteStavMessage(qint32 firma, qint16 cislo);
    // The number of rows, or 0 when the list refuses a row or a column.
    int FillStavMessageList(const CAoStavMessageList& list, CListRowSink* control, int imageAktivni,
                            int imageNeaktivni);

    // -- report definitions (SESTAVY_LST, SESTAVY_ULST, SESTAVY_UDATA) --
    void FillBuiltinSestavy(CDaoVestaveneSestavy& map, bool skupiny);
    static void AddBuiltinSestava(CDaoVestaveneSestavy& map, bool skupiny, quint16 kodLst,
                                  quint16 kodData, int nazevId, quint8 typ, quint8 druh,
                                  quint8 skupina, quint8 tisknout, quint8 tridit, quint8 papir,
                                  const QString& lstParam, quint16 informace);
    void RegisterSestava(qint32 firma, const std::vector<qint32>& uzivatele, quint16 kodLst,
                         const CDaoVestavenaSestava& sestava);
    void RegisterBuiltinSestava(qint32 firma, const std::vector<qint32>& uzivatele,
                                const CDaoVestaveneSestavy& map, quint16 kodLst);
    // Reads the ids of the current firm's users into `uzivatele` and registers every entry of
    // the map for them; returns 1.
    int RegisterBuiltinSestavy(const CDaoVestaveneSestavy& map, std::vector<qint32>& uzivatele);
    int ExistsSestavaLst(qint32 firma, quint16 kodLst);
    int ExistsSestavaULst(qint32 firma, quint16 kodLst, qint32 uzivatel);
    int ExistsSestavaUData(qint32 firma, quint16 kodData, qint32 uzivatel);
    // 1 with the outputs set when the definition and the current user's row exist, else 0.
    int LoadSestavaLst(qint32 firma, quint16 kodLst, QString& nazev, QString& trideni, quint8& druh,
                       quint8& tridit, quint16& oddelovac, quint16& informace);
    void InsertSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData, quint8 typ,
                          const QString& nazev, const QString& trideni, const QString& soubor,
                          quint8 druh, quint8 skupina, qint32 subjekt, quint16 informace,
                          quint16 oddelovac);
    void UpdateSestavaLst(qint32 firma, quint16 kodLst, quint16 kodData, quint8 typ,
                          const QString& nazev, const QString& trideni, quint8 druh,
                          quint16 oddelovac, quint16 informace);
    void UpdateSestavaLstNazev(qint32 firma, quint16 kodLst, quint16 kodData, const QString& nazev,
                               const QString& trideni);
    void SetSestavaInformace(quint16 kodLst, quint16 informace);
    void SetSestavaTrideni(quint16 kodLst, const QString& trideni);
    // Reports made by users; false (0) when a database error interrupted the operation.
    bool InsertUzivSestava(quint16 kodLst, quint16 kodData, quint8 typ, const QString& nazev,
                           const QString& trideni, quint8 druh, quint8 tridit, quint16 oddelovac,
                           quint16 informace, quint8 skupina, bool vybraniUzivatele);
    bool UpdateUzivSestava(quint16 kodLst, quint8 typ, const QString& nazev, const QString& trideni,
                           quint8 druh, quint8 tridit, quint16 oddelovac, quint16 informace,
                           quint8 skupina);
    int DeleteSestava(quint16 kodLst);
    // The state of a data code's report data (SESTAVY_UDATA) of the firm and the logged-in
    // user: created now when the year is not 0, else in creation (no created date). Nothing for
    // data codes 0 and 25000; the rows of codes 13, 41 and 42 are shared by the firm's users.
    void UpdateStavDat(quint16 kodData, const COleDateTime& vyuctDat, quint16 mesicOd,
                       quint16 mesicDo, quint16 rok);
    // The same with the description of the selection (its first 255 characters); nothing for
    // data code 0; only the rows of codes 41 and 42 are shared.
    void UpdateStavDatText(const QString& text, quint16 kodData, const COleDateTime& vyuctDat,
                           quint16 mesicOd, quint16 mesicDo, quint16 rok);

    // -- report lists and per-user report settings --
    // Empties both maps and reads the firm's report list (of the user when one is given);
    // returns the number of rows read.
    int LoadSestavy(qint32 firma, std::optional<qint32> uzivatel, CAoSestParamMap& sestavy,
                    CAoSestParamMap& wordSestavy);
    int LoadSestava(qint32 firma, qint32 uzivatel, quint16 kodLst, CAoSestParamMap& sestavy,
                    CAoSestParamMap& wordSestavy);
    // Copies the texts of the current user's row into the outputs that are given.
    void LoadSestavaTexty(quint16 kodLst, qint32 uzivatel, QString* expCesta, QString* lstParam,
                          QString* txtParam, QString* msgParam);
    void InsertSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tisknout,
                           quint8 tridit, quint8 papir, const QString& expCesta,
                           const QString& lstParam, const QString& txtParam);
    void UpdateSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tisknout,
                           quint8 tridit, quint8 papir);
    void SetSestavaTridit(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 tridit);
    void SetSestavaFiltrZobr(qint32 firma, qint32 uzivatel, quint16 kodLst, quint8 filtrZobr);
    void SetSestavaTisknout(quint16 kodLst, qint32 tisknout);
    void SaveSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout, qint32 pgMargins,
                              bool jenNastaveni, const QString& lstParam, const QString& txtParam,
                              bool vsichniUzivatele);
    void SaveNovaSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout, qint32 pgMargins,
                                  bool jenNastaveni, const QString& lstParam,
                                  const QString& txtParam);
    void SaveSestavaText(quint16 kodLst, qint32 uzivatel, const QString& text);
    void InsertSestavaUData(qint32 firma, qint32 uzivatel, quint16 kodData);
    void UpdateSestavaData(const CDaoSestavaData& data);
    void UpdateSestavaDataText(const QString& text, const CDaoSestavaData& data);
    void DeleteSestavaUData(qint32 firma, quint16 kodData);

    // -- user-report columns and filters (SESTAVY_UZIV, SESTAVY_FILTR) --
    int LoadSestavaSloupce(quint16 kodLst, std::vector<CAoUSestSloupec>& sloupce);
    void InsertSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec);
    void UpdateSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& stary,
                              const CAoUSestSloupec& novy);
    void DeleteSestavaSloupec(quint16 kodLst, const CAoUSestSloupec& sloupec);
    int InsertSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    void UpdateSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    void DeleteSestavaFiltr(qint32 firma, const CAoFiltrPolozka& polozka);
    int LoadSestavaFiltry(quint16 kodLst, qint32 firma, CAoFiltrPolozky& typ1,
                          CAoFiltrPolozky& typ2);
    int LoadSestavaFiltryByTyp(quint16 kodLst, qint32 firma, CAoFiltrPolozkyByTyp& filtry);

    // -- chart of accounts and accounting media (UCETNI_OSNOVA, UCETNI_MEDIUM) --
    // Returns the new ucet_kod.
    qint32 InsertUcet(qint32 firma, quint8 druh, qint32 nakladovyUcet, quint16 infow,
                      const QString& skup, const QString& synt, const QString& anal,
                      const QString& text, quint16 infor, quint8 inf1, quint8 inf2, quint8 inf3,
                      const QString& syn1, const QString& syn2, const QString& syn3,
                      const QString& ana1, const QString& ana2, const QString& ana3);
    void UpdateUcet(qint32 firma, qint32 ucetKod, quint8 druh, quint16 infow, const QString& skup,
                    const QString& synt, const QString& anal, const QString& text, quint16 infor,
                    quint8 inf1, quint8 inf2, quint8 inf3, const QString& syn1, const QString& syn2,
                    const QString& syn3, const QString& ana1, const QString& ana2,
                    const QString& ana3);
    void DeleteUcet(qint32 firma, qint32 ucetKod);
    // Merges the firm's accounts into the debit-side (kind 1) and credit-side maps.
    void LoadUcetniOsnova(qint32 firma, CDaoUcty& md, CDaoUcty& dal);
    int FillUcetniMediaList(CListRowSink* list, int image);
    int LoadUcetniMedium(CAoUcetniMedium& medium);
    // The medium's row, then its report-list entry (`nazev` is the medium's display name).
    void UpdateUcetniMedium(const CAoUcetniMedium& medium, const QString& nazev);
    // Returns the new umedium_id.
    qint32 InsertUcetniMedium(const CAoUcetniMedium& medium, const QString& nazev);
    // The report-list entries, the record layout, then the medium.
    void DeleteUcetniMedium(qint32 umediumId);

private:
    // The firm's items of the kind whose numbers lie from `od` to `do_`, put into the set.
    void putUzivCiselniky(qint32 firma, quint8 druh, CAoUzivCiselnikList& list, quint8 od = 0,
                          quint8 do_ = 255);
    void applyVestavene(std::initializer_list<quint8> druhy, CAoUzivCiselnikList& list);
    // Empties both sets, puts the listed items of the firm into the new one and copies it.
    void beginUzivCiselniky(qint32 firma,
                            std::initializer_list<std::tuple<quint8, quint8, quint8>> rozsahy,
                            CAoUzivCiselnikList& nova, CAoUzivCiselnikList& stara);
    qint32 aktualniFirma() const;
    qint32 aktualniUzivatel() const;
    // The cached item of the id, read into the cache when missing; null when there is none.
    const CAoUzivCiselnik* findUzivCiselnik(qint32 firma, quint16 id);
    // An edition of the built-in lists: the firm's items (returned) give way in the cache to the
    // common built-in items; the end writes the differences, or puts the old items back into
    // the cache when the write fails.
    CAoUzivCiselnikList beginEdice();
    void endEdice(CAoUzivCiselnikList stara);
    // The edition's own items, put over the common built-in items of the list.
    static void putEdice(EdiceCiselniku edice, CAoUzivCiselnikList& list);
    // The combo fill of the period-dependent lists of kind `druh` (11 or 12).
    int fillComboPravidla(CItemSink* combo, const NabidkaPravidel& pravidla,
                          const std::function<bool(quint8 cislo)>& tarifPouziva, quint8 druh);
    // The data state of a report; with a text, the data text too.
    void updateSestavaData(const QString* text, const CDaoSestavaData& data);

    const CDaoCasovyStav* m_casovyStav = nullptr;
    VestavenyCiselnik m_vestaveneCiselniky;

public:
    // (end of configuration tables)

    // ==== table operations: employee and monthly tables ====
    // Operations of the employee's tables, its relations' tables and the month item tables.
    // Each takes the firm first, then the employee and the further keys; a load hands its
    // records to the payroll engine's receiver. The record types are named with their class
    // key where they first appear; their headers come with the implementations.

    // -- MZDA: wage items of the relation months --
    void LoadMzda(qint32 firma, qint32 pracovnik, quint16 mesic, class CBoMzdyStrojPrijemce& stroj);
    void InsertMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const class CBoMzdaS& polozka);
    void UpdateMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const CBoMzdaS& polozka);
    void DeleteMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const CBoMzdaS& polozka);
    void DeleteMzdaPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteMzdaPrac(qint32 firma, qint32 pracovnik);
    void DeleteMzdaMesic(qint32 firma, quint16 mesic);
    // True when the employee has a MZDA row of the month or later that is not a relation
    // parameter, settled base, average-earnings addition, cost distribution or counter.
    bool ExistsMzdaOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // The month's MZDA rows with the codes 3000 to 3027.
    void LoadMzdaDanKody(qint32 firma, qint32 pracovnik, quint16 mesic,
                         CBoMzdyStrojPrijemce& stroj);
    // Sets amount, rate, both quantities and the cost numbers of every row of the item's code.
    void UpdateMzdaKod(qint32 firma, const CBoMzdaS& polozka);
    void DeleteMzdaKod(qint32 firma, quint16 kod);
    void DeleteMzdaKodInformace(qint32 firma, quint16 kod, quint16 informace);
    void DeleteMzdaKodOdkud(qint32 firma, quint16 kod, quint8 odkud);
    void DeleteMzdaKodOdkudInformace(qint32 firma, quint16 kod, quint8 odkud, quint16 informace);
    void DeleteMzdaKodJinyOdkud(qint32 firma, quint16 kod, quint8 odkud);
    void DeleteMzdaKodJinyOdkudInformace(qint32 firma, quint16 kod, quint8 odkud,
                                         quint16 informace);

    // -- DAN: items of the employee month outside the relations --
    void LoadDan(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    // Only the rows with the codes 3004 to 3007.
    void LoadDanPrijem(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    // Opens DAN on the month's assignment rows: codes 6100, 6101, 5099, 6000 and 6001.
    void OpenDanZarazeni(class CDaoDan& rs, qint32 firma, qint32 pracovnik, quint16 mesic);
    void LoadDanZarazeni(qint32 firma, qint32 pracovnik, quint16 mesic,
                         CBoMzdyStrojPrijemce& stroj);
    void InsertDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void UpdateDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void DeleteDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void DeleteDanPrac(qint32 firma, qint32 pracovnik);
    void DeleteDanMesic(qint32 firma, quint16 mesic);
    // The current month's department assignments that move employees into or out of the
    // department.
    qint32 CountUtvarPresuny(qint32 firma, qint32 utvar);
    // Sets (value not 0) or clears the second-settlement-group bit of the current month's
    // assignments to the department, in a transaction scope of its own.
    void SetUtvarVyuctGr(qint32 firma, qint32 utvar, qint32 vyuctgr);
    bool ExistsDanOd(qint32 firma, qint32 pracovnik, quint16 mesic);

    // -- SRAZKA: advances, deductions and payments of the employee month --
    void LoadSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                      const class CBoSrazkaS& srazka);
    void UpdateSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoSrazkaS& srazka);
    void DeleteSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoSrazkaS& srazka);
    void DeleteSrazkaPrac(qint32 firma, qint32 pracovnik);
    void DeleteSrazkaMesic(qint32 firma, quint16 mesic);
    // 1 when a deduction of the employee is paid to the address (bank connection), else 0.
    int IsAdresaVSrazce(qint32 firma, qint32 pracovnik, qint32 adresa);
    int IsBankSpojVSrazce(qint32 firma, qint32 pracovnik, qint32 bspoj);
    bool ExistsSrazkaOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // The payment target of a way of payment: the address for 2, the bank connection for 3,
    // the organisation for 4 and 5, else 0; and the target as one of the three.
    static qint32 GetSrazkaCil(quint8 zpusob, qint32 adresa, qint32 bspoj, qint32 org);
    static qint32 GetSrazkaAdresa(quint8 zpusob, qint32 cil);
    static qint32 GetSrazkaBankSpoj(quint8 zpusob, qint32 cil);
    static qint32 GetSrazkaOrg(quint8 zpusob, qint32 cil);

    // -- NEPRIT: absence items of the relation months --
    void LoadNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const class CBoNeprS& neprit);
    void UpdateNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CBoNeprS& neprit);
    void DeleteNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CBoNeprS& neprit);
    void DeleteNepritPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteNepritPrac(qint32 firma, qint32 pracovnik);
    void DeleteNepritMesic(qint32 firma, quint16 mesic);
    bool ExistsNepritOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // Every piece of one absence code of a relation, all months and origins, merged into the
    // list with the corrections of later months applied.
    void LoadNepritNavaz(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 kod,
                         class CBoNeprNavazSeznam& seznam);
    static void MergeNepritNavaz(const class CBoNeprNavazS& polozka, CBoNeprNavazSeznam& seznam);

    // -- employee selection and stepping --
    // Opens the selection view on the current month's relations the user may see; `podminka`
    // is the pre-selection's condition (composed by the program, its values bound).
    void OpenVyberPracovniky(class CDaoVyberPracovniky& rs, const CDaoSqlText& podminka,
                             const QString& razeni, int rezim);
    // Whether the employee is among the current month's relations the user may see, as the
    // selection reads them now (a list read earlier may still show one who has left them).
    bool IsPracovnikVeVyberu(qint32 pracovnik);
    // The employees of the firm whom the selection shows the logged-in user in the month (the
    // selection's own month when none is given), whatever its pre-selection; none when his
    // rights do not keep him to his own units. Reports, exports and transcripts keep to these.
    std::optional<std::set<qint32>> LoadPracovniciUzivatele(const CAoObdobi* mesic = nullptr);
    // Fills the employee list's cache; the number of rows put in.
    qint32 LoadVyberPracovniky(class CBoDatabaseCache& cache, qint32 firma,
                               const CDaoSqlText& podminka, const QString& razeni,
                               bool vcetneUkoncenych, int rezim, quint32 volby);
    class CDaoKrokujAllPrac& OpenKrokujPracovniky(const CAoObdobi& obdobi, bool jenMoji,
                                                  bool skupinaA, bool skupinaB);
    // The first employee of the stepping view, or the row of `start` when one is given (not 0);
    // 0 when there is none.
    qint32 GetPrvniPracovnik(const CAoObdobi& obdobi, bool jenMoji, bool skupinaA, bool skupinaB,
                             qint32 start = 0);
    qint32 GetDalsiPracovnik();
    qint32 GetPredchoziPracovnik();
    void CloseKrokujPracovniky();
    qint32 CountKrokujPracovniky();
    // The employee ids of the month, ascending without repetition; their number.
    qint32 LoadPracovnikIdList(const CAoObdobi& obdobi, QList<qint32>& pracovnici, bool jenMoji,
                               bool skupinaA, bool skupinaB, qint32 start = 0);
    CDaoKrokujAllPrac& GetKrokujRecordset();
    QString GetKrokujJmeno();
    QString GetKrokujOsobniCislo();
    QString GetKrokujUtvar();
    QString GetPracovnikJmeno(qint32 pracovnik);

    // -- POJISTITEL, HLASENI_ZP, PRAC_NEPRIT, OSDATA: the employee's side tables --
    void LoadPojistitel(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPojistitel(qint32 firma, qint32 pracovnik, const class CAoPojistitelS& pojistitel);
    // The updates of rows the open employee read take the record as it was read (`precteno`):
    // a row another user changed since in a written column is refused (kRowChanged), not
    // overwritten. Without it the row is written as it stands.
    void UpdatePojistitel(qint32 firma, qint32 pracovnik, const CAoPojistitelS& pojistitel,
                          const CAoPojistitelS* precteno = nullptr);
    void DeletePojistitel(qint32 firma, qint32 pracovnik, const CAoPojistitelS& pojistitel);
    void DeletePojistitelPrac(qint32 firma, qint32 pracovnik);
    // "<nezadáno>" and then the foreign insurers (kind 10) among the registrations as
    // "[country] name" with their numbers; the number of insurers added.
    // "[" + the registration's country + "] " and its organisation's name when it has one.
    static QString FormatNazevPojistitele(const class CAoPojistitelS& pojistitel,
                                          const class CAoDataCache& cache);
    int FillComboCizPojistitel(CItemSink* combo, const QList<CAoPojistitelS>& pojistitele,
                               const class CAoDataCache& cache);
    void LoadHlaseniZP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // A notice that the database refuses is not stored; nothing is shown.
    void InsertHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const class CAoHlaseniZPS& hlaseni);
    void UpdateHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const CAoHlaseniZPS& hlaseni, const CAoHlaseniZPS* precteno = nullptr);
    void DeleteHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const CAoHlaseniZPS& hlaseni);
    void DeleteHlaseniZPPrac(qint32 firma, qint32 pracovnik);
    void DeleteHlaseniZPMesic(qint32 firma, quint16 mesic);
    void LoadPracNeprit(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPracNeprit(qint32 firma, qint32 pracovnik, const class CAoPracNepritS& neprit);
    void UpdatePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit,
                          const CAoPracNepritS* precteno = nullptr);
    void DeletePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit);
    void DeletePracNepritPrac(qint32 firma, qint32 pracovnik);
    // 1 and the row in the record (its row-exists flag set), or 0 with the record unchanged.
    int LoadOsdata(qint32 firma, qint32 pracovnik, class CAoPerson& person);
    void UpdateOsdata(qint32 firma, qint32 pracovnik, const CAoPerson& person,
                      const CAoPerson* precteno = nullptr);
    void InsertOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person);
    void DeleteOsdata(qint32 firma, qint32 pracovnik);

    // -- PRIJMY_SSP, PRIJMY, PROHLASENI, PRIJMY_MES, RODINA: income, family, declarations --
    void LoadPrijmySSP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): each record's month and
    // its prijem, dnp and nahrzp; vzspoj keeps its empty value.
    void LoadPrijmySSPZuzene(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmySSP(qint32 firma, qint32 pracovnik, const class CAoPrijmySSPS& prijem);
    void UpdatePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS& prijem,
                         const CAoPrijmySSPS* precteno = nullptr);
    // Without a record every row of the employee goes.
    void DeletePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS* prijem = nullptr);
    void DeletePrijmySSPRok(qint32 firma, quint16 rok);
    void LoadPrijmy(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmy(qint32 firma, qint32 pracovnik, const class CAoDanRok& danRok);
    void UpdatePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok);
    // The record's declaration items go first, also those the engine no longer holds.
    void DeletePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok);
    void DeletePrijmyPrac(qint32 firma, qint32 pracovnik);
    void DeletePrijmyRok(qint32 firma, quint16 rok);
    void LoadProhlaseni(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const class CAoProhlaseniPolozka& polozka);
    void UpdateProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const CAoProhlaseniPolozka& polozka);
    void DeleteProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const CAoProhlaseniPolozka& polozka);
    void DeleteProhlaseniPlatce(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce);
    void DeleteProhlaseniPracRok(qint32 firma, qint32 pracovnik, quint16 rok);
    void DeleteProhlaseniPrac(qint32 firma, qint32 pracovnik);
    void DeleteProhlaseniRok(qint32 firma, quint16 rok);
    void LoadPrijmyMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmyMes(qint32 firma, qint32 pracovnik, const class CAoPrijmyMesS& prijem);
    void UpdatePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem,
                         const CAoPrijmyMesS* precteno = nullptr);
    void DeletePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem);
    void DeletePrijmyMesPrac(qint32 firma, qint32 pracovnik);
    void DeletePrijmyMesRok(qint32 firma, quint16 rok);
    void LoadRodina(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertRodina(qint32 firma, qint32 pracovnik, const class CAoRodinaS& clen);
    void UpdateRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen,
                      const CAoRodinaS* precteno = nullptr);
    // Deletes the member only while no relief item of the employee's DAN rows names it.
    void DeleteRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen);
    void DeleteRodinaPrac(qint32 firma, qint32 pracovnik);
    // The firm's members of that relation code that no declaration item names.
    void DeleteRodinaBezProhlaseni(qint32 firma, quint8 pomer);
    // The employee's relief rows of DAN that name the member.
    qint32 CountDanRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen);

    // -- PPOMER: employment relations --
    // True when at least one relation was read.
    bool LoadPomery(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): of each relation only its
    // number, start and end; the other members keep their empty values.
    bool LoadPomeryZuzene(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomer(qint32 firma, qint32 pracovnik, const class CAoPracPomerS& pomer);
    void UpdatePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    // The relation's UVAZEK, NEPRIT and MZDA rows, then its PPOMER row.
    void DeletePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerPrac(qint32 firma, qint32 pracovnik);
    // One entry per relation of the employee, its kind by the code table of the period; the
    // number of rows read.
    quint16 LoadPomeryVyber(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi,
                            class CAoPomeryVyber& pomery);
    // 1 when the employee with the personal number has a relation with the description.
    int ExistsPomerPopis(qint32 firma, const QString& osobniCislo, const QString& popis);

    // -- PPOMER_DOV_ROK, PPOMER_PRAXE, PPOMER_OZP, PPOMER_DOV, PPOMER_SUM, PPOMER_MES --
    // Loads are true when a row was read; the rows of one row record are keyed by the
    // relation's number and the row's own key.
    bool LoadPomerDovRok(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const class CAoPomerDovRok& radek);
    void UpdatePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const CAoPomerDovRok& radek);
    void DeletePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const CAoPomerDovRok& radek);
    void DeletePomerDovRokPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerDovRokPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerPraxe(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The practice writes do nothing for a period whose marker is clear.
    void InsertPomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const class CAoPomerPraxS& praxe);
    void UpdatePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const CAoPomerPraxS& praxe);
    void DeletePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const CAoPomerPraxS& praxe);
    void DeletePomerPraxePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerPraxePrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerOzp(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerOzpS& radek);
    void UpdatePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerOzpS& radek);
    void DeletePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerOzpS& radek);
    void DeletePomerOzpPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerOzpPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerDov(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerDovS& radek);
    void UpdatePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerDovS& radek);
    void DeletePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerDovS& radek);
    void DeletePomerDovPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerDovPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerSum(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerSumS& radek);
    void UpdatePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerSumS& radek);
    void DeletePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerSumS& radek);
    void DeletePomerSumPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerSumPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerMesS& radek);
    void UpdatePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerMesS& radek);
    void DeletePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerMesS& radek);
    void DeletePomerMesPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerMesPrac(qint32 firma, qint32 pracovnik);

    // -- UVAZEK and UZIV_DATA_PPOMER: calendars and user indicators of relation months --
    void LoadUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const class CAoPomerKalendarS& kalendar);
    void UpdateUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CAoPomerKalendarS& kalendar);
    void DeleteUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CAoPomerKalendarS& kalendar);
    void DeleteUvazekPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteUvazekPrac(qint32 firma, qint32 pracovnik);
    void DeleteUvazekMesic(qint32 firma, quint16 mesic);
    // Puts every (order number, value) of the relation month into the map.
    void LoadUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                           std::map<quint8, qint32>& hodnoty);
    void InsertUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi, qint32 hodnota);
    void UpdateUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi, qint32 hodnota);
    void DeleteUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi);
    void DeleteUzivDataPomerPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteUzivDataPomerPrac(qint32 firma, qint32 pracovnik);
    // Every value of the firm, in a transaction scope of its own.
    void DeleteUzivDataPomerFirma(qint32 firma);

    // ==== staged import of monthly data: batches, staging rows, processed flags ====
    // A staging recordset serves these operations to name its table. Values are bound
    // parameters and texts are stored whole. A database error raises CDaoException to the
    // caller, who rolls its scope back; the writers report theirs and answer 0.

    // Stores the record in the staging table of its type through the INSERT writer; 1 when
    // stored, 0 for a type without a writer here (20 among them) or a refused row.
    int StageImpVeta(qint32 firma, qint32 davka, const CAoVeta& veta, quint32 typ);
    // One more than the highest `cislo` (`id`) of the table's rows of the firm and batch, and
    // of the person when the number is not empty; 1 when there are none.
    qint32 GetNextImpCislo(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                           const QString& pnr);
    qint32 GetNextImpId(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                        const QString& pnr);
    // Whether the table holds an unprocessed row of the firm, batch and person (an empty
    // number: a row without one), and of the relation when a number is given.
    bool ExistsImpRow(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka, const QString& pnr,
                      const qint32* cislo = nullptr);
    // The count of the firm's batches plus one.
    qint32 GetNextImpDavkaCislo(qint32 firma);
    // A new open batch "Dávka č. <cislo>"; its id, 0 when the row was refused.
    qint32 CreateImpDavka(qint32 firma, qint32 cislo, qint32 sap);
    // The firm's batches that wait (not processed), newest first, then by name.
    void LoadImpDavkyCekajici(qint32 firma, std::vector<struct CAoImpDavka>& davky);
    // Marks the batch as one of the other system's rows (a reading knows it only at its end).
    void SetImpDavkaSap(qint32 firma, qint32 davka);
    // The batch (below 1: every batch of the firm, templates included) with its staged rows;
    // with `jenZpracovane` only processed rows. Pairs and IMP_51_PRAC stay.
    void DeleteImpDavky(qint32 firma, qint32 davka, bool jenZpracovane);
    // UPDATE of the table setting `zpracovano` 1 on the rows of the firm and batch, narrowed
    // by the person and by the relation and row numbers given as decimal texts (each may be
    // empty).
    void BuildImpDoneUpdate(const CDaoODBCRecordset& rs, CDaoSqlText& prikaz, qint32 firma,
                            qint32 davka, const QString& pnr, const QString& cislo,
                            const QString& radek) const;
    // Marks the staged rows of the records applied to one employee, inside the caller's scope
    // (the employee's save), so both are committed or lost together. Always 1.
    int MarkImpPracovnikDone(qint32 firma, qint32 davka, const QString& pnrOk,
                             const class CDaoImpZpracovane& zpracovane);
    // Marks the batch's rows of a unit (a cost object of the kind) applied; false when the
    // database refused it (the scope rolled back).
    bool MarkImpUtvarDone(qint32 firma, qint32 davka, const QString& nazev);
    bool MarkImpStrczDone(qint32 firma, qint32 davka, const QString& nazev, quint8 druh);
    // Closes the batch: with `vse` after marking all its rows, else only when no staging table
    // holds an unprocessed row of it. 1 when closed.
    int MarkImpDavkaDone(qint32 firma, qint32 davka, bool vse);
    // The number of unprocessed rows of the firm and batch in the table.
    qint32 CountImpOpenRows(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka);
    // The unprocessed rows of the batch, of the person when the number is not empty and of
    // the relation when the number is above 0, newest first.
    void SetImpRowFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka, const QString& pnr,
                         qint32 cislo) const;
    // The unprocessed rows of the batch of persons not yet in the set, by person.
    void SetImpPnrScanFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                             const std::set<QString>& pnr) const;
    // The firm's pair of the staged number (the accepted number), of the accepted number (the
    // staged one); empty when the number is empty or has no pair.
    QString GetImpPnrOk(qint32 firma, const QString& pnr);
    QString GetImpPnr(qint32 firma, const QString& pnrOk);
    // Stores one pair, so that each of the two numbers belongs to exactly one row of the firm;
    // nothing when either is empty.
    void StoreImpPnr(qint32 firma, const QString& pnr, const QString& pnrOk);
    // Stores every pair of the map whose numbers are both given.
    void StoreImpPnrMap(qint32 firma, qint32 davka, const std::map<QString, QString>* mapa);
    // The number of the person's unprocessed relation row of the batch whose validity meets
    // the range, latest start first; 0 for none.
    qint32 FindImpPomerCislo(qint32 firma, qint32 davka, const QString& pnr,
                             const class COleDateTime& od, const COleDateTime& do_);

    // The unprocessed rows of the batch rebuilt as exchange records into `vety` (emptied
    // first; batch 0 leaves it as it is): the units and cost objects, then each person in the
    // ascending order of the staged numbers with the records of the accepted number, defaults
    // for a person new to the firm. Only reads. `progress` may be null.
    void ListImpDavkaRows(qint32 firma, qint32 davka, std::vector<struct CDaoImpVeta>& vety,
                          const struct CDaoImpVychozi& vychozi, class CDaoProgress* progress);

    // Converts one row of the other personnel system's block (`infotyp` its field 0) into
    // staging rows of the person (field 1): the actions, the organisational assignment,
    // personal data, addresses, basic pay, payments, contract elements, family members,
    // internal data (whose pair of numbers goes into `pary`) and communication. `konec` and
    // `posledniCislo` carry the run's ending flag and last relation number. The OR of the
    // writers' answers; 0 for a row that stages nothing.
    int ConvertSapRecord(qint32 firma, qint32 davka, const CAoVeta& pole, const QString& infotyp,
                         qint32& konec, qint32& posledniCislo, std::map<QString, QString>* pary,
                         const struct CDaoImpVychozi& vychozi);

    // The staging writers, one per table: INSERT adds an unprocessed row (a field the record
    // does not reach is "#"), UPDATE sets the fields that are given and not "#" on the
    // person's unprocessed rows (0 when there is nothing to set). 1 when the statement ran,
    // 0 after a reported refusal. `cislo` above 0 is the row's relation number.
    int InsertImp01Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp51Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp02ZpVyplaty(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp03Osdata(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp31PrAdresa(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp05ZdrPoj(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp06SocPoj(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp07PrijmyProhl(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp08ProhlMes(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp09Dite(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp17Pomer(qint32 firma, qint32 davka, const CAoVeta& veta,
                         const qint32* cislo = nullptr);
    int InsertImp18Uvazek(qint32 firma, qint32 davka, const CAoVeta& veta,
                          const qint32* cislo = nullptr);
    int InsertImp19Mzda(qint32 firma, qint32 davka, const CAoVeta& veta,
                        const qint32* cislo = nullptr);
    int InsertImp20Neprit(qint32 firma, qint32 davka, const CAoVeta& veta,
                          const qint32* cislo = nullptr);
    int InsertImp21Srazka(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp101Utvar(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp102Strcz(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp01Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp03Osdata(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp31PrAdresa(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp17Pomer(qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);
    int UpdateImp18Uvazek(qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);

private:
    int insertImpRow(quint32 typ, qint32 firma, qint32 davka, const CAoVeta& veta,
                     const qint32* cislo);
    int updateImpRow(quint32 typ, qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);
    qint32 nextImpNumber(const CDaoODBCRecordset& rs, const char* sloupec, qint32 firma,
                         qint32 davka, const QString& pnr);

public:
private:
    // The schema-driven table writes run through zapisRadek.
    friend class CDaoTabulka;
    // The writes of rows chosen by columns other than the key, through the same bindings.
    friend class CDaoRadkyPodle;

    // Runs the INSERT, UPDATE or DELETE of rows of a table; on the desktop kind as a prepared
    // statement kept for the connection, else composed with literals. A failure is fatal;
    // with `odmitnutiVyjimkou` a refused statement raises its CDaoException to the caller
    // instead, the transaction left open as it was. `hodnoty` is taken over: the desktop kind
    // binds the values in it, an empty text made NULL and a date its text in place.
    void zapisRadek(const class CDaoZapisRadku& prikaz, QVariantList hodnoty,
                    bool odmitnutiVyjimkou = false);
    // The period state; raises std::logic_error when none was set.
    const CDaoCasovyStav& casovyStav() const;

    std::shared_ptr<class CDaoPripravenePrikazy> m_pripravenePrikazy;

public:
    // (end of employee and monthly tables)

    // ==== document data services: organisations, banks, addresses, employees ====
    // Texts of outside input are bound parameters; each write begins the transaction lazily so
    // that it joins the caller's scope. Types named "class X" are declared by that mention.

    // -- the open firm, as the period state tells it --
    // The open firm's id; 0 when no firm is open.
    qint32 GetAktualniFirmaId() const;

    // -- organisations (ORGANIZACE) and the organisation cache --
    // 1 and the row's values in the given outputs, or 0 with the outputs untouched. Reads the
    // table, never the cache.
    int LoadOrganizace(qint32 firma, qint32 org, CAoOrganizace* organizace,
                       qint16* okresKod = nullptr);
    // The organisation's number, accounting code and tax number, the texts that carry a payee's
    // symbols; all empty for id 0 or an organisation without a row.
    void LoadOrgTexty(qint32 firma, qint32 org, QString& text1, QString& text2, QString& text3);
    // The cache entry of the id in the open firm, read on a miss. An id without a row is
    // cached as an empty entry, so it is read once only.
    CAoOrganAdresa& GetOrganAdresa(qint32 org);
    // As GetOrganAdresa, but null when the table has no row with that id.
    const CAoOrganAdresa* FindOrganAdresa(qint32 org);
    // Display texts of the cached organisation; id 0 gives an empty text without a look-up.
    void GetOrganizaceNazev(qint32 org, QString& text);
    void GetOrganizaceNazevAdresa(qint32 org, QString& text);
    void GetOrganizaceKodAdresa(qint32 org, QString& text);
    void GetOrganizaceKod(qint32 org, QString& text);
    void GetOrganizaceMisto(qint32 org, QString& text);
    void GetOrganizaceAdresaText(qint32 org, QString& text);
    // The name-and-address text of the organisation when a connection of the open firm belongs
    // to it; else empty.
    QString GetBankSpojOrganizaceText(qint32 org);
    // The name-and-address text of the open firm's own organisation (kind 1); empty when there
    // is none or more than one.
    void GetFirmaOrganizaceText(QString& text);
    // The id of the firm's only organisation of the kind (0: any); 0 when none or several.
    qint32 FindOrganizaceIdByDruh(qint32 firma, quint8 druh);
    // The first cached, else the first stored organisation with the number and the given
    // texts (an empty one is not compared); 0 when none. The table is searched with the kind
    // always compared, the cache with kind 0 matching any kind.
    qint32 FindOrganizaceByIco(qint32 firma, quint8 druh, const QString& ico,
                               const QString& misto = {}, const QString& nazev = {},
                               const QString& dic = {});
    // The same by name, with the kind (0: any), place, short name and number compared when
    // given.
    qint32 FindOrganizaceByNazev(qint32 firma, quint8 druh, const QString& nazev,
                                 const QString& misto = {}, const QString& zkratka = {},
                                 const QString& ico = {});
    // The number of organisations of the kind (0: any) with the number (empty: any); the first
    // one's id goes to `org`, 0 when none.
    qint32 CountOrganizace(qint32 firma, quint8 druh, const QString& ico, qint32* org = nullptr);

    // While one lives (an operation that looks the same organisation up again and again, such
    // as an import naming every employee's insurer), the organisation table's answers to
    // FindOrganizaceByIco and FindOrganizaceIdByDruh are remembered by their question. Every
    // write of an organisation through this object forgets them, so an organisation added,
    // changed or removed meanwhile is found as the table gives it; the answers end with it.
    class PametOrganizaci
    {
    public:
        explicit PametOrganizaci(CDaoZulpasData& data);
        ~PametOrganizaci();
        PametOrganizaci(const PametOrganizaci&) = delete;
        PametOrganizaci& operator=(const PametOrganizaci&) = delete;

    private:
        friend class CDaoZulpasData;
        CDaoZulpasData& m_data;
        PametOrganizaci* m_vnejsi;
        std::map<std::tuple<qint32, quint8, QString, QString, QString, QString>, qint32> m_podleIco;
        std::map<std::pair<qint32, quint8>, qint32> m_podleDruhu;
    };

    // -- organisation writers, lists and ready-made organisations --
    // Inserts the organisation (its `okresKod` beside it), with the flags also its address and
    // its bank connection. The new id, or 0 when any of the rows was refused: then none of
    // them is left behind.
    qint32 InsertOrganizace(qint32 firma, bool sAdresou, bool sBankou,
                            const CAoOrganizace& organizace, qint16 okresKod,
                            const CAoAdresa& adresa, const class CAoBankSpojeni& spojeni);
    // Updates the organisation and its cache entry; with the flags also its existing address
    // and connection rows (none is inserted). Returns the id.
    qint32 UpdateOrganizace(qint32 firma, qint32 org, bool sAdresou, bool sBankou,
                            const CAoOrganizace& organizace, qint16 okresKod,
                            const CAoAdresa& adresa, const class CAoBankSpojeni& spojeni);
    // Deletes the organisation with its monthly tax rows, address and connections as one
    // unit. The cache entry stays until the caches are emptied.
    void DeleteOrganizace(qint32 firma, qint32 org);
    // Gives every organisation of the kind the country.
    void SetOrganizaceStatKod(qint32 firma, quint8 druh, quint16 statKod);
    // Refills the combo box: "<nezadáno>" (unless `potlacit`), the organisations of the kind
    // (0: all) with the number, then (unless `potlacit`) those with another number. Returns
    // the number of organisations with the number.
    int FillOrganizaceCombo(CItemSink* combo, qint32 firma, quint8 druh, const QString& ico,
                            bool potlacit);
    // Appends a row per organisation of the kind (0: all), image by the row's kind; with a
    // filter (blanks removed from it) only the rows with that number. The number of rows, 0
    // when the list refused one.
    int FillOrganizaceList(CListRowSink* list, const std::map<quint8, int>& obrazky, qint32 firma,
                           quint8 druh, QString* icoFiltr = nullptr);
    // Appends the organisations of every kind but 1 and 5: name, place, country.
    int FillOstatniOrganizaceList(CListRowSink* list, const std::map<quint8, int>& obrazky,
                                  qint32 firma);
    // Inserts a ready-made organisation of the open firm with its address and its bank
    // connection; the variable symbol comes from `varSymbol`, or from the number of the
    // reference organisation `vzor` (which also gives the place). Returns the new id.
    qint32 CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod, const QString& varSymbol,
                            const QString& nazev, const QString& misto, const QString& ico,
                            const QString& zkratka, const CAoAdresa& adresa, const QString& ucet,
                            const QString& ustav, const QString& konsymb);
    // The same with the name from the string table.
    qint32 CreateOrganizace(qint32 vzor, quint8 druh, quint16 statKod, const QString& varSymbol,
                            int nazevId, const QString& misto, const QString& ico,
                            const QString& zkratka, const CAoAdresa& adresa, const QString& ucet,
                            const QString& ustav, const QString& konsymb);

    // -- bank connections (BANK_SPOJ) --
    // The bank organisation's number, short name, name with place and place text. Returns the
    // id; 0 for id 0 (outputs emptied), for no such organisation (outputs untouched) and for
    // a bank without address (the place text untouched).
    qint32 GetBankaTexty(qint32 firma, qint32 banka, QString* ico, QString* zkratka,
                         QString* nazevMisto, QString* misto);
    // Appends every connection of the employee to the engine's list, in table order.
    void LoadBankSpojPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The organisation's first connection into `spojeni`; its id, or 0 (untouched) when none.
    qint32 LoadBankSpojOrg(qint32 firma, qint32 org, class CAoBankSpojeni* spojeni);
    // The connection into `spojeni`; 1, or 0 (untouched) when there is none.
    int LoadBankSpoj(qint32 firma, qint32 bspoj, class CAoBankSpojeni* spojeni);
    // The account text of the connection in the open firm; empty for id 0.
    QString FormatBankSpojText(qint32 bspoj);
    // The new id, 0 when the database refused the row (the error is shown).
    qint32 InsertBankSpojPrac(qint32 firma, qint32 pracovnik, const class CAoBankSpojeni& spojeni);
    // A connection owned by no one (employee 0), as a deduction's payee account.
    qint32 InsertBankSpojPrac(qint32 firma, const QString& ucet, const QString& ustav,
                              const QString& varsymb, const QString& konsymb,
                              const QString& specsymb, qint32 banka);
    qint32 InsertBankSpojOrg(qint32 firma, qint32 org, const class CAoBankSpojeni& spojeni);
    // With `precteno`, the connection as it was read: see UpdatePojistitel.
    // The account and specific symbol of the firm's connection `bspoj` (the savings bank's
    // conversion of accounts); inside the caller's scope, a refusal raised as CDaoException.
    void UpdateBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                            const QString& specsymb);
    void UpdateBankSpoj(qint32 firma, const class CAoBankSpojeni& spojeni,
                        const CAoBankSpojeni* precteno = nullptr);
    void UpdateBankSpoj(qint32 firma, qint32 bspoj, const QString& ucet, const QString& ustav,
                        const QString& varsymb, const QString& konsymb, const QString& specsymb,
                        qint32 banka);
    // Updates every connection of the organisation.
    void UpdateBankSpojOrg(qint32 firma, qint32 org, const class CAoBankSpojeni& spojeni);
    void SetBankSpojOrg(qint32 firma, qint32 bspoj, qint32 org);
    void SetBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet, const QString& specsymb);
    void DeleteBankSpoj(qint32 firma, const class CAoBankSpojeni& spojeni);

    // -- addresses (ADRESA) --
    // Appends every address of the employee to the engine's list, in table order.
    void LoadAdresyPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The address OSDATA names as the contact address, else the first permanent one; empty
    // when none qualifies.
    CAoAdresa GetKontaktniAdresaPrac(qint32 firma, qint32 pracovnik);
    // The organisation's first address; empty when none.
    CAoAdresa LoadAdresaOrg(qint32 firma, qint32 org);
    // The organisation's first address into `adresa`; its id, or 0 (untouched) when none.
    qint32 LoadAdresaOrgPolozky(qint32 firma, qint32 org, CAoAdresa& adresa);
    // The new id, 0 when the database refused the row (the error is shown).
    qint32 InsertAdresaPrac(qint32 firma, qint32 pracovnik, const CAoAdresa& adresa);
    qint32 InsertAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa);
    // With `precteno`, the address as it was read: see UpdatePojistitel.
    void UpdateAdresa(qint32 firma, const CAoAdresa& adresa, const CAoAdresa* precteno = nullptr);
    // Updates the organisation's existing address rows; none is inserted.
    void UpdateAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa);
    void DeleteAdresa(qint32 firma, const CAoAdresa& adresa);
    void DeleteAdresyPrac(qint32 firma, qint32 pracovnik);

    // -- employee master rows (PRAC) --
    // Hands the row to the engine (the empty values when there is none) and writes the name
    // to the statement trace.
    void LoadPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): only the names, the birth
    // surname and number, the period computed and the incomplete flag; the other members keep
    // their empty values.
    void LoadPracZuzene(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj);
    // The month up to which the employee's pay is computed (PRAC.pocitane_obdobi); the empty
    // period when there is no such employee.
    CAoObdobi GetPocitaneObdobi(qint32 firma, qint32 pracovnik);
    // Texts are cut to their column widths. The new id, -1 when the database refused the row.
    qint32 InsertPrac(qint32 firma, const class CAoPracovnik& zaznam);
    // Texts are cut to their column widths, as the insert cuts them. `precteno` is the row as it
    // was read: when another user changed a column since, nothing is written and
    // CDaoException::kRowChanged is thrown. Returns 1.
    int UpdatePrac(qint32 firma, qint32 pracovnik, const class CAoPracovnik& zaznam,
                   const CAoPracovnik& precteno);
    // Deletes the employee's rows of the employee tables and the PRAC row as one unit; the
    // bank connections stay.
    void DeletePrac(qint32 firma, qint32 pracovnik);
    // The ids of the other employees (not `bez`) with the birth number, in table order.
    qint32 ListPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                QList<qint32>& ids);
    // Another employee with the birth number (and the birth surname when given); 0 when none.
    qint32 FindPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                const QString* rodnePrijmeni = nullptr);
    qint32 FindPracByOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo);
    // The firm's employees by their personal numbers (the first in table order of a number
    // that several hold), read in one select.
    std::map<QString, qint32> LoadPracOsobniCisla(qint32 firma);
    qint32 CountPracOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo);
    // Database errors reach the caller.
    void SetPocitaneObdobiPrac(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi);
    void SetPocitaneObdobi(qint32 firma, const CAoObdobi& obdobi);
    // Full name, personal number, surname, first name and titles, each line ended by "\n";
    // empty when there is no such employee.
    QString GetPracJmenoRadky(qint32 firma, qint32 pracovnik);

    // -- items of the user code lists (UZIV_CISELNIK), read by id --
    // Empty when the item does not exist.
    QString GetUzivCiselnikText(qint32 firma, quint16 id);
    // Field 0 of the item's statistical code.
    QString GetUzivCiselnikZkratka(qint32 firma, quint16 id);
    // Field 0, 1 or 2 of the statistical code; a larger number gives field 0.
    QString GetUzivCiselnikCast(qint32 firma, quint16 id, int cast);
    // The whole statistical code and the text code.
    QString GetUzivCiselnikStat(qint32 firma, quint16 id);
    QString GetUzivCiselnikVkod(qint32 firma, quint16 id);
    // The cached items of one list (kind) that are not cancelled, in the order of their ids, with
    // the id as item data (the cache is loaded first); the id when exactly one item was added,
    // else 0.
    int FillComboUzivCiselnik(CItemSink* combo, qint32 firma, quint8 druh);
    // One item of a user code list by its id, also a cancelled one, with the id as item data;
    // 1 when it was added, 0 when there is no such item.
    int AddComboUzivCiselnikItem(CItemSink* combo, qint32 firma, quint16 id);

    // Whether the cached organisation of an id has a row (set by every cache fill).
    std::map<qint32, bool> m_organMaRadek;
    // The living memory of organisation look-ups, if any; see PametOrganizaci.
    PametOrganizaci* m_pametOrganizaci = nullptr;
    // Forgets what every living memory of organisation look-ups holds.
    void ZapomenoutOrganizace();
    // (end of organisations, banks, addresses, employees)

    // ==== document data services: cost objects, units, components, labels, locks ====
    // These services take the open firm, the current period and the period in use from the
    // period state (GetCasovyStav); without one there is no firm and no period, and every row
    // counts as valid. Types named "struct X" or "class X" are declared by that mention.

    // ---- cost objects (STRED_CINZAK), one cache per kind ----
    static constexpr quint8 kDruhZdroj = 110;   // cost source
    static constexpr quint8 kDruhStred = 100;   // cost centre
    static constexpr quint8 kDruhCinnost = 101; // activity
    static constexpr quint8 kDruhZakazka = 102; // job order

    // 1 with the row's values (NULL ids and amounts as 0), or 0 (values untouched) when there
    // is no such row. `hodnoty` may be null.
    int LoadStredCinnZak(qint32 firma, qint32 id, struct CDaoStredCinnZakHodnoty* hodnoty);
    // Writes a new row through its table binding; the new id, or 0 when the row could not be
    // written (the error was shown). Joins the caller's transaction.
    qint32 InsertStredCinnZak(bool updateCache, qint32 firma,
                              const CDaoStredCinnZakHodnoty& hodnoty);
    // Rewrites the row in a scope of its own; the row keeps its kind whatever `hodnoty` says.
    void UpdateStredCinnZak(bool updateCache, qint32 firma, qint32 id,
                            const CDaoStredCinnZakHodnoty& hodnoty);
    // Keeps the cost centre that the unit form created with a unit in step with the unit.
    void UpdateStredZUtvaru(bool updateCache, qint32 firma, qint32 id, const QString& nazev,
                            const QString& ucetniKod, const QString& statNuts, qint16 druhZar,
                            const COleDateTime& platnostOd, const COleDateTime& platnostDo);
    // Deletes without asking whether anything uses it (CanDeleteStredCinnZak does).
    void DeleteStredCinnZak(bool updateCache, qint32 firma, qint32 id);
    // 0 when an item of the current month names the cost object or it is the last of its kind.
    int CanDeleteStredCinnZak(qint32 firma, qint32 id);
    qint32 CountStredDivize(qint32 firma, qint32 divize);

    // Reads the firm's rows of the kind (0: of every kind) unless the cache holds them.
    void LoadStredCinnZakCache(qint32 firma, quint8 druh);
    // The row of the current firm, cached; none when there is no such row.
    const CAoUtvaryInfo* LoadStredCinnZakToCache(qint32 id, quint8 druh);
    const CAoUtvaryInfo* CacheStredCinnZak(qint32 id, const CDaoStredCinnZakHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheStredCinnZakRow(const class CDaoStredCinnZak& rs);
    // Rewrites the cached texts, workplace kind and dates of an entry that is cached.
    void RefreshStredZUtvaru(qint32 id, quint8 druh, const QString& nazev, const QString& ucetniKod,
                             const QString& statNuts, qint16 druhZar,
                             const COleDateTime& platnostOd, const COleDateTime& platnostDo);
    void UncacheStredCinnZak(quint8 druh, qint32 id);

    // Look-ups from the caches; the Lookup members read the row on a miss.
    QString LookupZdrojText(qint32 id);
    QString LookupStredText(qint32 id);
    QString LookupCinnostText(qint32 id);
    QString LookupZakazkaText(qint32 id);
    QString GetZdrojText(qint32 id) const;
    QString GetStredText(qint32 id) const;
    QString GetCinnostText(qint32 id) const;
    QString GetZakazkaText(qint32 id) const;
    QString GetZdrojUcetniKod(qint32 id) const;
    QString GetStredUcetniKod(qint32 id) const;
    QString GetCinnostUcetniKod(qint32 id) const;
    QString GetZakazkaUcetniKod(qint32 id) const;
    // The account code up to its first ";".
    QString GetZdrojUcetniKodCast(qint32 id) const;
    QString GetStredUcetniKodCast(qint32 id) const;
    QString GetCinnostUcetniKodCast(qint32 id) const;
    QString GetZakazkaUcetniKodCast(qint32 id) const;
    // The lowest id whose name is exactly the text; 0 when none.
    qint32 FindZdrojId(const QString& nazev) const;
    qint32 FindStredId(const QString& nazev) const;
    qint32 FindCinnostId(const QString& nazev) const;
    qint32 FindZakazkaId(const QString& nazev) const;
    // The cached entry; kept only until the caches are cleared.
    const CAoUtvaryInfo* FindZdroj(qint32 id) const;
    const CAoUtvaryInfo* FindStred(qint32 id) const;
    const CAoUtvaryInfo* FindCinnost(qint32 id) const;
    const CAoUtvaryInfo* FindZakazka(qint32 id) const;
    qint32 GetPrvniStredId() const;
    qint32 GetPrvniCinnostId() const;
    qint32 GetPrvniZakazkaId() const;
    qint32 GetStredDivizeId(qint32 id) const;
    qint16 GetStredDruhZar(qint32 id) const;
    qint32 LookupStredDivizeId(qint32 id);

    // Append the entries valid in the period in use, and the selected one, in ascending id
    // order (name as text, id as item data); the id when exactly one item was added, else 0.
    int FillComboZdroj(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboStred(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboCinnost(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillComboZakazka(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillListBoxZdroj(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxStred(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxCinnost(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListBoxZakazka(CItemSink* list, qint32 firma, qint32 vybrany);
    // All four kinds into one combo box: sources, centres, activities, job orders.
    int FillComboStredCinnZak(CItemSink* combo, qint32 firma, qint32 vybrany);
    // The configuration list of the current firm's cost objects; the number of rows, 0 when a
    // row could not be inserted.
    int FillListStredCinnZak(CListRowSink* list, int imageZdroj, int imageStred, int imageCinnost,
                             int imageZakazka);

    // ---- divisions (DIVIZE_STRED) ----
    int LoadDivizeStred(qint32 firma, qint32 id, struct CDaoDivizeHodnoty* hodnoty);
    qint32 InsertDivizeStred(bool updateCache, qint32 firma, const CDaoDivizeHodnoty& hodnoty);
    void UpdateDivizeStred(bool updateCache, qint32 firma, qint32 id,
                           const CDaoDivizeHodnoty& hodnoty);
    // Leaves the cost centres that name the division as they are.
    void DeleteDivizeStred(bool updateCache, qint32 firma, qint32 id);
    void LoadDivizeCache(qint32 firma);
    const CAoUtvaryInfo* LoadDivizeToCache(qint32 id);
    const CAoUtvaryInfo* CacheDivize(qint32 id, const CDaoDivizeHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheDivizeRow(const class CDaoDivizeStred& rs);
    void UncacheDivize(qint32 id);
    QString LookupDivizeText(qint32 id);
    QString GetDivizeText(qint32 id) const;
    QString GetDivizeUcetniKod(qint32 id) const;
    QString GetDivizeUcetniKodCast(qint32 id) const;
    qint32 FindDivizeId(const QString& nazev) const;
    const CAoUtvaryInfo* FindDivize(qint32 id) const;
    // With 0 the lowest cached division, else the division of the cost centre.
    qint32 GetDivizeIdProStred(qint32 stred);
    int FillComboDivize(CItemSink* combo, qint32 firma, qint32 vybrany);
    int FillListBoxDivize(CItemSink* list, qint32 firma, qint32 vybrany);
    int FillListDivize(CListRowSink* list, int image);

    // ---- units (UTVAR) ----
    int LoadUtvar(qint32 firma, qint32 id, struct CDaoUtvarHodnoty* hodnoty);
    // Also creates the unit's payment rows, which defer to the firm's payment settings.
    qint32 InsertUtvar(bool updateCache, qint32 firma, const CDaoUtvarHodnoty& hodnoty);
    void UpdateUtvar(bool updateCache, qint32 firma, qint32 id, const CDaoUtvarHodnoty& hodnoty);
    // Deletes the unit's payment rows and the unit; CanDeleteUtvar is the caller's check.
    void DeleteUtvar(bool updateCache, qint32 firma, qint32 id);
    void LoadUtvarCache(qint32 firma);
    const CAoUtvaryInfo* LoadUtvarToCache(qint32 id);
    // The entry's scope flag comes from the unit-owner filter (m_omezeniUtvar) at this moment.
    const CAoUtvaryInfo* CacheUtvar(qint32 id, const CDaoUtvarHodnoty& hodnoty);
    const CAoUtvaryInfo* CacheUtvarRow(const class CDaoUtvar& rs);
    void UncacheUtvar(qint32 id);
    QString LookupUtvarText(qint32 id);
    QString GetUtvarText(qint32 id) const;
    QString GetUtvarUcetniKod(qint32 id) const;
    QString GetUtvarUcetniKodCast(qint32 id) const;
    qint32 FindUtvarId(const QString& nazev) const;
    qint32 FindUtvarIdPodleKodu(const QString& ucetniKod) const;
    const CAoUtvaryInfo* FindUtvar(qint32 id) const;
    bool IsUtvarSkupina1(qint32 id) const;
    qint32 FindUtvarIdPodleZeme(qint16 zeme) const;
    // True when no unit of the open firm settles on the preliminary pay date (settlement
    // group 1); the unit cache is read first when it is still empty.
    bool NoUtvarPredVyplata();
    qint16 GetUtvarZeme(qint32 id) const;
    qint32 GetUtvarZdroj(qint32 id) const;
    qint32 GetUtvarStred(qint32 id) const;
    qint16 GetUtvarDruhZar(qint32 id) const;
    // Units valid in the period in use that the user may see, and the selected one; `uzivatel`
    // does not change the fill.
    int FillComboUtvar(CItemSink* combo, qint32 firma, qint32 uzivatel, qint32 vybrany);
    int FillListBoxUtvar(CItemSink* list, qint32 firma, qint32 vybrany);
    // As FillComboUtvar among the units of group 1 (`skupina1`) or of the other groups.
    int FillComboUtvarSkupina(CItemSink* combo, qint32 firma, qint32 uzivatel, qint32 vybrany,
                              bool skupina1);
    // The valid units the user is responsible for.
    int FillComboUtvarUzivatel(CItemSink* combo, qint32 firma, qint32 uzivatel);
    // As FillComboUtvarUzivatel among the units of group 1 (`skupina1`) or of group 0.
    int FillComboUtvarUzivSkupina(CItemSink* combo, qint32 firma, qint32 uzivatel, bool skupina1);

    // ---- unit administration ----
    // The configuration list of the current firm's units with their responsible users and the
    // assignments of the current month; the number of rows, 0 when a row was refused. A unit
    // abroad shows its country from `valuty` (the currency state; none: the note).
    int FillListUtvary(CListRowSink* list, int image, const class CDaoValutyTexty* valuty);
    // Rewrites the row of one unit; 1, or 0 (list unchanged) when the unit does not exist.
    int SetListUtvarRow(CListRowSink* list, qint32 id, int image, int row,
                        const CDaoValutyTexty* valuty);
    // 0 when an assignment item of any month names the unit, else 1.
    int CanDeleteUtvar(qint32 firma, qint32 id);
    qint32 CountZarazeniUtvar(qint32 firma, qint32 id, bool vsechnyMesice,
                              CDaoODBCRecordset* rs = nullptr);
    // The firm's units; with a user id only those the user is responsible for.
    qint32 CountUtvary(qint32 firma, qint32 uzivatel);
    qint32 CountUtvaryJinychUzivatelu(qint32 uzivatel) const;
    bool IsBezSkupiny1() const;
    // Hands the user's units to the first other user with the role bit 4 (back: that user's
    // units to the user). Joins the caller's transaction; the unit cache is left as it is.
    void PrevedUtvaryUzivatele(qint32 firma, qint32 uzivatel, bool zpet);
    // The login name of the firm's user; empty when there is no such user.
    QString GetUzivatelJmeno(qint32 firma, qint32 uzivatel);
    // The first user of the firm, in table order, other than `uzivatel` whose role has the
    // bit 4 (sees every unit), with the login name into `jmeno`; 0 when there is none.
    qint32 FindJinyAdministrator(qint32 firma, qint32 uzivatel, QString* jmeno = nullptr);
    // Stores the user's note lines (UZIVATEL [poznamka], cut to its 255 characters) in a
    // transaction scope of its own.
    void SaveUzivatelPoznamka(qint32 firma, qint32 uzivatel, const QString& poznamka);
    // "(country, city)" of a unit abroad from the tables; empty when unknown.
    QString GetUtvarZemeText(qint32 firma, qint32 id, qint16* valuta = nullptr);
    // The currency's abbreviation into `zkod` when the currency exists; always 0.
    int GetValutaZkod(qint32 firma, qint16 valuta, QString* zkod);

    // ---- wage-component definitions and texts ----
    void LoadPopisSlozkaH(qint32 firma, class CDaoSlozkyCil& katalog);
    // The texts of the language (the logged-in user's), then the built-in layouts.
    void LoadPopisSlozkaT(qint32 firma, quint8 jazyk, CDaoSlozkyCil& katalog);
    // The code, its definition and its texts; a language other than Czech gets the Czech row
    // too. Joins the caller's transaction.
    void InsertPopisSlozka(qint32 firma, quint16 kod, const struct CDaoPopisSlozkaHodnoty& popis,
                           const struct CDaoPopisSlozkaTexty& texty);
    // As InsertPopisSlozka with the texts of a string-table entry (name, short name, shortcut
    // separated by line breaks).
    void InsertPopisSlozkaRes(qint32 firma, quint16 kod, const CDaoPopisSlozkaHodnoty& popis,
                              quint8 jazyk, const QString& mnemo, int textId);
    // Rewrites the definition and the texts of the language, in a scope of its own.
    void UpdatePopisSlozka(qint32 firma, quint16 kod, const CDaoPopisSlozkaHodnoty& popis,
                           const CDaoPopisSlozkaTexty& texty);
    // Changes what `zmena` selects in every definition whose code lies between the bounds
    // (both included); the new values come from `hodnoty`. A scope of its own.
    void ChangePopisSlozkaRange(qint32 firma, const struct CDaoPopisSlozkaZmena& zmena,
                                quint16 kodOd, quint16 kodDo,
                                const CDaoPopisSlozkaHodnoty& hodnoty);
    // The name, short name and shortcut of the code in every language.
    void UpdatePopisSlozkaTexty(qint32 firma, quint16 kod, const QString& nazev,
                                const QString& zkratka, QChar zkrklav);
    void SetPopisSlozkaInformace(quint16 kod, qint32 firma, quint16 informace);
    // Bits 6 to 15 of the catalogue's word with the code's built-in default word.
    void ResetPopisSlozkaInformace(quint16 kod, qint32 firma, const CDaoSlozkyCil& katalog);
    void SetPopisSlozkaVypocet(quint16 kod, qint32 firma, quint8 vypocet);
    // Set or clear one bit of the information word in one statement; a bit already in that
    // state is left alone.
    void SetPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit);
    void ClearPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit);
    void SetPopisSlozkaInfStatist(quint16 kod, qint32 firma, quint32 maska);
    void SetPopisSlozkaInfStat104(quint16 kod, qint32 firma, quint32 maska);
    // Stored items of the code (MZDA, NEPRIT, DAN, then SRAZKA; the first count above 0).
    qint32 CountPopisSlozkaUsage(qint32 firma, quint16 kod);
    // The code with its definition and its texts in every language.
    void DeletePopisSlozka(quint16 kod, qint32 firma);
    int ExistsPopisSlozka(quint16 kod, qint32 firma);
    qint32 CountPopisSlozkaTJazyk(qint32 firma, quint8 jazyk);
    qint32 CountPopisSlozkaT(qint32 firma, quint8 jazyk, quint16 kod);
    // Creates or refreshes the firm's text rows of the language from its Czech rows: built-in
    // codes get the language's string-table texts, the others the Czech texts. `knihovna`
    // reads a text of the language by string id (true when found); none reads the program's
    // string tables of the language.
    void FillPopisSlozkaJazyky(qint32 firma, quint8 jazyk,
                               const std::function<bool(QString&, int)>& knihovna = {});
    // The built-in component codes with their string ids (20000 + code).
    static std::map<quint16, int> GetVestaveneTextySlozek();

    // ---- user labels and their filters ----
    static constexpr qint16 kPrvniNavesti = 2000; // codes below come only from the import
    // The new label's code; 0 (nothing written) when no code is free.
    qint16 InsertNavestiUziv(qint32 firma, const QString& nazev, const QString& poznamka,
                             bool dolniRada);
    void UpdateNavestiUziv(qint32 firma, qint16 kod, const QString& nazev, const QString& poznamka);
    // Deletes the label with its filter; labels below 2000 stay.
    void DeleteNavestiUziv(qint32 firma, qint16 kod);
    // 0, or the message 16028 (a user report uses it) or 16029 (another label refers to it).
    int CheckNavestiPouziti(qint32 firma, qint16 kod);
    qint16 FindNavestiUziv(qint32 firma, const QString& nazev);
    static qint16 FindNavestiInMap(const std::map<qint16, class CAoNavestiUziv>& navesti,
                                   const QString& nazev);
    int ReadNavestiUziv(qint32 firma, qint16 kod, QString* nazev, QString* poznamka);
    int LoadNavestiUziv(qint32 firma, CAoNavestiUziv& navesti);
    int LoadNavestiNames(std::map<qint16, QString>& nazvy, qint32 firma);
    int LoadNavestiUzivMap(std::map<qint16, CAoNavestiUziv>& navesti, qint32 firma);
    // The current firm's labels by name; low-code labels show `imageDolniRada`.
    int FillNavestiList(CListRowSink* list, int image, int imageDolniRada);
    // Every label but `vynechat`; the number of labels read.
    int FillNavestiCombo(CItemSink* combo, qint32 firma, qint16 vynechat);
    int InsertNavestiFiltr(qint32 firma, const struct CDaoFiltrNavestiPolozka& polozka);
    void UpdateNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka);
    void DeleteNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka);
    // Fills the set with the label's filter, the referred labels' filters nested (flat: the
    // references as items); the number of items loaded. A label that refers back to one being
    // loaded adds nothing.
    int LoadNavestiFiltr(qint16 kod, qint32 firma, class CDaoFiltryNavestiCil& filtry, bool plochy);
    // 1 when the label's references, followed from the label, reach no label twice, else 0.
    int CheckNavestiCyklus(qint32 firma, qint16 kod);

    // ---- record locks between users (STAV_SEMAFOR) ----
    // The program's serial number in the lock rows.
    static constexpr qint32 kSerialNum = 40100;
    // The hold count after the attempt: 1 granted, above 1 refused, 0 without a row. The
    // desktop kind keeps the employee lock (kind 1000) and the report lock (kind 400) as
    // cooperative rows (a user without a row gets one), and the login (kind 10) as one row per
    // run; every other kind is 1 there.
    // On the desktop kind a run's rows name its session (CDaoRelaceBehu), which the first lock
    // starts; a lock that cannot start it raises CDaoException. Rows of runs that have ended
    // are freed before the count.
    qint32 AcquireSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 pracovnik,
                          qint32 serial, const QString& guid);
    qint32 ReassertSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 pracovnik,
                           qint32 serial, const QString& guid);
    void ReleaseSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // True when taking the employee lock of an employee no other run can see yet and giving it
    // back before the open transaction ends would leave the lock table exactly as it is: on
    // the desktop kind, in the transaction in which this run's release freed the user's one
    // employee row, with no row of the lock table written since (no other run can write one
    // while the transaction holds the database's write lock), the rows of ended runs freed in
    // it already and the run's session held under `guid`. A hold taken from that free row is
    // either granted, and its release writes the same free row again, or refused and given
    // back as it was.
    bool IsZamekPracovnikaVolny(qint32 firma, qint32 uzivatel, const QString& guid);
    void ClearSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // Frees the rows of ended server sessions and of this session, in a scope of its own; on
    // the desktop kind the rows of runs whose session has ended.
    void ClearDeadSemafory(qint32 firma);
    // On the desktop kind the rows of ended runs are freed first.
    qint32 CountSemafory(qint32 firma, qint16 druh);
    // The user holding the lock of the kind, 0 for none; on the desktop kind the rows of ended
    // runs are freed first.
    qint32 GetSemaforHolder(qint32 firma, qint16 druh);
    struct CDaoSemaforInfo ReadSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                       qint32 pracovnik);
    // The counter of the row; 0 when it cannot be read (the error is shown).
    qint32 GetSemaforInfo(qint32 firma, qint16 druh, qint32 uzivatel, qint32 pracovnik);
    void InsertSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 serial);
    void InsertSemaforAllUsers(qint32 firma, qint16 druh, qint32 serial);
    void DeleteSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // Asks message 6671, then frees all of the user's rows of the firm (on every kind).
    // `ask` puts the question (AskYesNoBox: a message box).
    void UnlockUzivatel(qint32 firma, qint32 uzivatel,
                        const std::function<bool(const QString&)>& ask);
    // Whether a run that still lives is logged in to the firm as the user; `stanice` gets
    // where (the workstation and its system user, as the run wrote them).
    bool FindPrihlaseni(qint32 firma, qint32 uzivatel, QString& stanice);
    // Oracle: the user and workstation that hold the employee; empty texts otherwise.
    void GetPracovnikSemaforInfo(qint32 pracovnik, QString& uzivatel, QString& stanice,
                                 QString& uzivatelStanice);

    // ---- monthly overpayment rows (STAV_MES_DAN) ----
    void InsertStavMesDanPrazdny(qint32 firma, const CAoObdobi& obdobi, qint32 org, quint8 druh);
    void InsertStavMesDan(qint32 firma, quint16 mesic, const struct CDaoStavMesDanHodnoty& radek);
    void UpdateStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);
    void DeleteStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);
    void SaveStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);

    // ---- login, firms and users ----
    // A new FIRMA row with the texts of the budget and the reports empty; the new id, or 0
    // when the row could not be stored (the error is shown with the table's name).
    qint32 InsertFirma(const QString& nazev, const QString& rejstrik, qint32 verze,
                       quint16 cisloPrac);
    // The firm's row as the period state opens it; false when it is missing or unreadable.
    bool ReadFirmaStav(qint32 firma, QString& nazev, QString& rejstrik, qint32& verze,
                       quint16& cisloPrac);
    // FIRMA.verze: low word the data version, high word the set-up stage; 0 without a row.
    qint32 GetVerzeFirmy(qint32 firma);
    void SetVerzeFirmy(qint32 firma, qint32 verze);
    // The open firm's data brought from its stored version `stara` to the program's `nova`
    // after the schema was upgraded: the updates in one transaction, the version written
    // (`nova` - 1 while `prepocet` asks for the recalculation of the employees, which then
    // runs and writes `nova`). 1 when the firm ends at `nova` or nothing had to be done, 0
    // when the pair is refused (older than 5.00, newer than the program) or the recalculation
    // was cancelled (the firm keeps `nova` - 1 and the next login resumes it).
    int RunPostUpgrade(qint32 stara, qint32 nova, bool prepocet, class CDaoPoUpgrade& sluzby);
    bool RecalcAfterUpgrade(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Counts the open firm's rows of the tables the updates touch; a table that cannot be
    // read stops the run before anything is written.
    void ProbeUpgradedTables(qint32 firma);
    // The updates after the version write, each doing nothing unless the stored version is
    // below the one in its name; each writes its statements to "konvpdata<stored>_<guard>.txt".
    // Before 8.00 the deductions of the methods 'W' and 'X' (codes 4000-4999) lose their last
    // month; the employee passes of 8.06 (correction items of the tax-base amounts), 9.08
    // (the accounted insurance bases from January 2009) and 10.00 (a pass that changes
    // nothing).
    void FixDataBefore800Items(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Before 7.04 (the restriction mask before 7.00) the rights of each user of the firm: a
    // user of the whole firm or of chosen units loses the mask, a user of the whole firm the
    // bit of chosen units; and the code lists' key column from their statistics texts.
    void FixDataBefore704Users(qint32 stara, qint32 nova, qint32 firma, qint32 uzivatel);
    void FixDataBefore704CodeListTexts(qint32 stara, qint32 nova, qint32 firma);
    // The firm's user code lists brought to the built-in items of the version in the name:
    // each update (when the stored version is below it) fills the two sets with the lists it
    // takes over and writes their differences to the firm's rows at once, so that the next
    // one starts from what this one left.
    void FixDataBefore704CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore804CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore900CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore902CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore904CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore906CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore1000CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                    CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore806Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore908Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore1000Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // The wage components new in 8.06, 9.00 (with the premium overview's old report
    // definition deleted) and 9.08 that the firm lacks.
    void FixDataBefore806Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Before 9.10 the health insurer 205 (with its address and bank connection) and the
    // components of 9.10; every insurer gets the state code 512. Before 10.00 the holiday
    // components of the agreements outside employment.
    void FixDataBefore910(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore1000Media(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore900Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore908Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // 9.02: the sickness-compensation components of 2009 and the tariff edition of April
    // 2009; 9.04 and 9.06: their tariff editions.
    // 5.04: kinds of relation 20-49 and from 70 up by twenty, the foster-parent component,
    // the state codes of the firm's organisations and addresses. 7.02: corrections of the tax
    // components 3000-3002 dropped. 8.00: a cost source for the accounting media, yes/no
    // settings, the bank code 2700 for 0400, the components of 8.00.
    void FixDataBefore504(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // 7.00: new texts of the pension and life insurance components, the components of 7.00,
    // the built-in low bits of the tax and insurance components' information words, the 2007
    // tariff tables.
    // 6.00: the users' report locks, new texts and methods of the tax components, the
    // components of 6.00, the employer's payment components marked, the 2006 tariff tables.
    void FixDataBefore600(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore700(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore702Items(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore800Config(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore504Slozky(CDaoPoUpgrade& sluzby);
    void FixDataBefore800Slozky(CDaoPoUpgrade& sluzby);
    // `kategorieNahrad`: the categories of the compensations during incapacity that the clerk
    // chose for the month states from 2009 (none: asked of nobody or cancelled).
    void FixDataBefore902(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby,
                          std::optional<qint32> kategorieNahrad = std::nullopt);
    void FixDataBefore904(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore906(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // The default tariff tables of the regulations valid from 1 January 2006, 1 January 2007,
    // 1 April, 1 June and 1 July 2009: rows of those tables from the date on replaced, the
    // earlier open rows of the tables closed the day before as each edition asks.
    void AddDefaultTarify600(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify700(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify902(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify904(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify906(CDaoPoUpgrade& sluzby);
    // STAV_DATABAZE.verze, or -1 when it cannot be read.
    qint32 ReadDatabaseVersion();
    // Database errors are thrown.
    void WriteDatabaseVersion(int verze);

    // Replaces the data set's stored password (enciphered text) only while it still is
    // `stare`; false, changing nothing, when it is not.
    bool ChangeDatabaseHeslo(const QString& stare, const QString& nove);

    // The values of a new user. `heslo` is the stored form of the password (a salted hash).
    struct NovyUzivatel
    {
        bool bezSestav = false; // the caller sets up the user's report rows
        qint32 firma = 0;
        QString jmeno;
        quint8 funkce = 0;
        qint32 funkceOmez = 0, funkceEdit = 0, funcfgOmez = 0, funcfgEdit = 0;
        qint32 paramInfo = 0;
        qint32 sestavyId = 0;
        quint8 jazyk = 1;
        QString uplneJmeno, prijmeni, pjmeno, telefon, telLinka, email, certp;
        qint32 sidlo = 0;
        QString poznamka;
        QString heslo;
        qint32 serial = 0; // written to the user's lock rows
        // Puts a question by its message id; true for Yes. None answers No.
        std::function<bool(int)> zeptat;
    };
    // The UZIVATEL row and the user's lock rows in one transaction; the new id, or 0 when
    // nothing was stored (the error is shown). A user of another language than Czech first
    // gets the firm's component texts in that language: at once when the firm has none in it,
    // after question 10202 when it has some.
    qint32 InsertUzivatel(const NovyUzivatel& uzivatel);
    // The user of the firm with exactly this name: its id, stored password and (when asked)
    // rights byte; 0 when none.
    qint32 FindUzivatelLogin(qint32 firma, const QString& jmeno, QString& heslo,
                             quint8* prava = nullptr);
    QString GetUzivatelHeslo(qint32 firma, qint32 uzivatel);
    void SetUzivatelHeslo(qint32 firma, qint32 uzivatel, const QString& heslo);
    void LoadUzivatelIds(qint32 firma, std::vector<qint32>& ids);
    void SaveUzivatelPrava(qint32 firma, qint32 uzivatel, quint8 funkce, qint32 funkceOmez,
                           qint32 funkceEdit, qint32 funcfgOmez, qint32 funcfgEdit);
    // The user, its lock rows and its report settings; the units it owned keep no owner.
    void DeleteUzivatel(qint32 firma, qint32 uzivatel);
    // Among the users with the bit 0x02, the one with exactly this name; else the first such
    // user, whose name then replaces `jmeno`; 0 when there is none.
    qint32 FindUzivatelIdByName(qint32 firma, QString& jmeno);
    // The users whose rights byte has any of the bits.
    qint32 CountUzivateleRights(qint32 firma, quint8 bity);
    // Adds the bits to every user with the bit 0x04.
    void SetVedouciRights(qint32 firma, quint8 bity);
    // The failed logins in a row of a user name of the firm (any run's), and until when (UTC
    // seconds since 1970) a further attempt is refused; none when the data set keeps no count.
    struct NeuspesnaPrihlaseni
    {
        qint32 pocet = 0;
        double cekatDo = 0;
    };
    NeuspesnaPrihlaseni ReadNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno);
    // Stores the count (0 removes it); whoever is logged in in this run, it is the login's
    // own record. False when the data set keeps no count.
    bool SaveNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno,
                                 const NeuspesnaPrihlaseni& pokusy);
    // The user of the firm whose run this is: from now on each transaction begins only while
    // his row still exists (one look-up by key per transaction); 0, 0 checks nothing.
    void SetPrihlasenyUzivatel(qint32 firma, qint32 uzivatel)
    {
        m_prihlasenaFirma = firma;
        m_prihlasenyUzivatel = uzivatel;
    }
    // Whether the run's user (SetPrihlasenyUzivatel) was removed from his firm meanwhile; false
    // when no user is set or the data set is closed.
    bool IsPrihlasenyOdstranen();
    // The unit-owner filter from the logged-in user's rights byte.
    void SetOmezeniUtvar(quint8 funkce, qint32 uzivatel);
    qint32 GetOmezeniUtvar() const { return m_omezeniUtvar; }
    // The firm's own texts, in a transaction of their own.
    void SaveFirma(qint32 firma, const QString& nazev, const QString& rejstrik, quint16 cisloPrac);
    // The budget texts of the firm; 1, or 0 leaving them unchanged without a row or on an error.
    int LoadFirmaRozpocet(qint32 firma, CAoROPOParam& rozpocet);
    void SaveFirmaRozpocet(qint32 firma, const CAoROPOParam& rozpocet);
    // The same of the open firm.
    int LoadROPOParam(CAoROPOParam& rozpocet);
    // The firm's report text (sest_textoou); unchanged without a row or on an error.
    void LoadSestTextFirmy(qint32 firma, QString& text);
    // The users whose rights byte masked equals the value (name, id); their count.
    int FillComboUzivatelFunkce(CItemSink* combo, qint32 firma, quint8 maska, quint8 hodnota);
    // The clerks of own departments, and the administrators while there are fewer than two
    // clerks; the count added.
    int FillComboUzivatelUtvaru(CItemSink* combo, qint32 firma);
    // The other users of the open firm by whether they have the report (id, name); the
    // logged-in user is in neither map. A database error is shown and ends the filling.
    void LoadSestavaUzivatele(quint16 kodLst, std::map<qint32, QString>& maji,
                              std::map<qint32, QString>& nemaji);
    // Gives the report to the added users (their data and settings rows) and takes it from the
    // removed ones (each in a transaction of its own; a failure keeps that user's rows).
    void SaveSestavaUzivatele(quint16 kodLst, quint8 trideni, const std::vector<qint32>& pridani,
                              const std::vector<qint32>& odebrani);
    // Compacts a closed desktop database file through a copy beside it. 0, or the id of the
    // message that says which step failed (6099 the original could not be removed, 6100 the
    // copy could not be renamed); other kinds are left alone.
    static int CompactDatabase(qint32 kind, const QString& path);

    // ---- archive and restore of the desktop kind ----
    // The archive name in `folder` (a "/" appended when it lacks one): base, year and month
    // (left out with year 0), a running number of at least two digits and the extension; the
    // number is the first of 0 to 255 whose file does not exist. Returns the bare name with
    // the full path in `fullPath`; empty (and `fullPath` empty) when all 256 names are taken.
    static QString BuildArchivePath(QString& folder, QString& fullPath, const QString& base,
                                    quint16 year, quint8 month, const QString& extension);
    // Packs the closed data set into a new "ZUW" zip archive in `folder`: a consistent copy of
    // the database as entry 0 and of the workgroup file as entry 1, with the database path,
    // the user and the period's month as the archive's comment. The live files are only read.
    // 1 with the archive's path in `fullPath`; 0 for another kind or on a failure, which leaves
    // no archive and no copy behind (all names of the period taken is said here).
    int ArchiveZip(QString& folder, QString& fullPath, const QString& base,
                   const CAoObdobi& period);
    // The SQL Server kind: the server backs the database up through its procedure in
    // "master", into `serverFolder` (the archive folder `folder` as the server sees it) under
    // the next free "DAT" name of the period, or under a name of the procedure's own when
    // either folder is empty (`fullPath` then stays empty). 1 when the statement ran, 0 for
    // another kind or on a failure (shown); the connection is left closed.
    int ArchiveServer(QString& folder, QString serverFolder, QString& fullPath, const QString& base,
                      const CAoObdobi& period);
    // The SQL Server kind: the server restores the database from the archive `archivePath`
    // (its file name in `serverFolder`) through its procedure in "master". 1 when the
    // statement ran, 0 for another kind or on a failure (shown); the connection is left closed.
    int RestoreServer(const QString& archivePath, QString serverFolder);
    using ObnovaZipVolby = CDaoObnovaZipVolby;
    // Restores the closed data set from a "ZUW" archive: both entries are unpacked beside the
    // data set for its owner alone, within the limit and the free space, and checked
    // (checksums, database integrity, the tables of its data version, a data version this
    // program reads or upgrades, a workgroup file that opens) before the switch is recorded and
    // carried out, whatever names the archive gives its entries. 1 when the data set is the
    // archived one; 0 when a run has the data set open or meets it on the way, the archive is
    // not such a data set or is too large, or the files cannot be written, and then the data
    // set is as it was; the reason for the user, where there is one, goes to `duvod`.
    static int RestoreZip(const QString& archivePath, const QString& databasePath,
                          const QString& workgroupPath, const ObnovaZipVolby& volby = {},
                          QString* duvod = nullptr);

private:
    // The open firm and whether the entry is valid in the period in use (GetCasovyStav).
    qint32 firmaSluzeb() const;
    bool platnyVObdobiVUziti(const CAoUtvaryInfo& info) const;
    UtvaryCache& cacheStredu(quint8 druh);
    const UtvaryCache* cacheStredu(quint8 druh) const;
    bool& nactenoStredu(quint8 druh);
    // Adds the cache's entries that pass `vyber` through `pridat` in ascending id order,
    // counting the added items and keeping the last added id.
    static void naplnitZCache(const UtvaryCache& cache,
                              const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
                              const std::function<int(const QString&, qint32)>& pridat, int& pocet,
                              qint32& posledni);
    int naplnitStred(quint8 druh, qint32 firma, qint32 vybrany,
                     const std::function<int(const QString&, qint32)>& pridat);
    int naplnitDivize(qint32 firma, qint32 vybrany,
                      const std::function<int(const QString&, qint32)>& pridat);
    int naplnitUtvary(qint32 firma, const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
                      const std::function<int(const QString&, qint32)>& pridat);
    // Opens the recordset on the filter and calls `radek` per row; a failure ends the program.
    void nacistRadky(CDaoODBCRecordset& rs, const class CDaoRowFilter& filter, const QString& sort,
                     const std::function<void()>& radek);
    // Opens the recordset on the filter and calls `prvni` with the first row; 1, or 0 without
    // a row. A failure ends the program.
    int nacistPrvniRadek(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                         const std::function<void()>& prvni);
    static const CAoUtvaryInfo* najdiVCache(const UtvaryCache& cache, qint32 id);
    // The account code up to its first ";".
    static QString ucetniKodCast(const QString& ucetniKod);
    // Adding an item with its id to a combo box or a list box; 1 when the control took it.
    static std::function<int(const QString&, qint32)> doComba(CItemSink* combo);
    static std::function<int(const QString&, qint32)> doListBoxu(CItemSink* list);
    // Column 4 of the unit list: the country text of a unit abroad, else the note.
    QString utvarZemeSloupec(qint16 zeme, const QString& poznamka,
                             const CDaoValutyTexty* valuty) const;
    void zmenitInfoBit(quint16 kod, qint32 firma, quint16 bit, bool nastavit);
    // A code whose text row in another language keeps the firm's own texts.
    static bool IsChranenyTextSlozky(quint16 kod);
    // The labels on the way to the one being loaded, and the labels a cycle check has reached.
    struct NavestiCesta;
    struct NavestiNavstivene;
    int nacistFiltrNavesti(qint16 kod, qint32 firma, CDaoFiltryNavestiCil& filtry, bool plochy,
                           const NavestiCesta* cesta);
    int checkNavestiCyklus(qint32 firma, qint16 kod, NavestiNavstivene& navstivene);
    bool jeServerovyDruh() const;
    // Runs an archive procedure of the server under the owner account and closes the
    // connection; 1 when it ran.
    int spustitArchivPrikaz(const QString& prikaz);
    // Whether the kind of lock is kept at all: every kind on a server, the employee lock also
    // on the desktop kind.
    bool vedeSemafor(qint16 druh) const;
    // Frees the lock rows the condition selects (the counter too with `nulovatFlag`).
    void uvolnitSemafory(const CDaoSqlText& podminka, bool nulovatFlag);
    // Desktop kind: holds the session of the run named by `guid` (CDaoException when it
    // cannot), frees the rows of runs that have ended, and takes the run's login row.
    void zahajitRelaci(const QString& guid);
    void uvolnitOpusteneSemafory();
    // Desktop kind, the employee lock of a user with one lock row: names the holder and counts
    // the hold in one write and gives the holds on the employee in `drzeni`; a refused hold
    // leaves the row as it was. False, with nothing done, when the user has no row or more.
    bool drzetPracovnika(qint32 firma, qint32 uzivatel, qint32 pracovnik, qint32 serial,
                         const QString& guid, qint64& drzeni);
    qint32 prihlasitBeh(qint32 firma, qint32 uzivatel, qint32 serial, const QString& guid);

protected:
    // The server's expressions that the locks write and test: those of the database kind.
    virtual struct CDaoSemaforDialekt GetSemaforDialekt() const;
    // Refuses a transaction of a run whose user was removed (CDaoException::kUserRemoved).
    void CheckTransactionEntry() override;

public:
    // (end of cost objects, units, components, labels, locks)

    // ==== document data services: payment configuration and media ====
    // The media services work "in the current firm" of the period state (firm 0 without one).

    // -- payment configuration (PLATBY_KONFIG per firm, PLATBY_UTVARY per unit) --
    // Method 1 main account, 2 the account `bspojId`, 3 not paid; due days in working days from
    // the pay day; in a unit's row 100 as method, due days or priority defers to the firm.
    void InsertPlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                            qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                            qint32 cin, qint32 zak);
    void UpdatePlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                            qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                            qint32 cin, qint32 zak);
    // 1 and the row's values in the given outputs (ids NULL as 0); 0 and the outputs untouched
    // when there is no row.
    int LoadPlatbaKonfig(qint32 firma, quint16 kod, quint8* zpusob, qint16* splatDny,
                         qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str,
                         qint32* cin, qint32* zak);
    // One row per payment code of the current firm (code, method, paying account, due day,
    // priority); the number of rows, 0 when none or when the list refuses a row.
    int FillListPlatbyKonfig(CListRowSink* list, int image);
    void InsertPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    // The rows of a new unit: one per payment code, all with the same values, as one unit.
    void InsertPlatbyUtvar(qint32 firma, qint32 utvar, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    void UpdatePlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob, qint16 splatDny,
                           qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr, qint32 str,
                           qint32 cin, qint32 zak);
    void DeletePlatbyUtvar(qint32 firma, qint32 utvar);
    int LoadPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8* zpusob, qint16* splatDny,
                        qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str,
                        qint32* cin, qint32* zak);
    // The units' rows of one payment code in the current firm, as FillListPlatbyKonfig.
    int FillListPlatbyUtvary(CListRowSink* list, int image, quint16 kod);
    // Rebuilds the configuration of the current firm with the texts of the paying accounts.
    void LoadPlatbyKonfig(CBoPlatbyKonfig& konfig);

    // -- report-list entries of media (SESTAVY_LST with SESTAVY_ULST, SESTAVY_UDATA) --
    // Kinds: 1 accounting, 2 collecting, 3 payment medium.
    // Creates the entry of a medium in the current firm with one per-user row per user; 1, or 0
    // (nothing written) for another kind or when the kind's codes are all taken.
    int CreateMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                        const QString& expCesta, qint32 druh);
    // The entry's name and file text and the export path of its first per-user row; outputs
    // stay as they were when there is no entry.
    void ReadMediumLst(qint32 mediumId, QString* nazev, QString* soubor, QString* expCesta,
                       qint32 druh);
    void RenameMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                         const QString& expCesta, qint32 druh);
    void DeleteMediumLst(qint32 mediumId, qint32 druh);

    // -- collecting media (SBERNE_MEDIUM through VYBERSBMEDIA) and fee rows (POPLATKY) --
    // Every collecting medium of the current firm and user, with bank texts and fee table.
    void LoadSbernaMedia(std::map<qint32, CAoSberneMedium>& media);
    // Name, current account, fee account, next file number; the image by the medium's type
    // (1 to 4 take images[0] to images[3], another type image 0).
    int FillListSbernaMedia(CListRowSink* list, const int (&images)[4]);
    // Reads the medium whose id the record carries (for the current firm and user); a medium
    // without a payee gets one. 1, or 0 with the record untouched.
    int LoadSberneMedium(CAoSberneMedium& medium);
    // The new medium's id (the record keeps its own); 0 when nothing could be stored.
    qint32 InsertSberneMedium(const CAoSberneMedium& medium);
    void UpdateSberneMedium(const CAoSberneMedium& medium);
    void SetSberneMediumPrijemce(qint32 firma, qint32 mediumId, qint32 orgId);
    // Deletes the medium with its report-list entry, filters, fee rows and layout.
    void DeleteSberneMedium(qint32 mediumId);
    // Creates the payee organisation of the medium, named after it, with its current account.
    void CreatePrijemceMedia(qint32 firma, CAoSberneMedium& medium);
    void LoadSbernePoplatky(qint32 mediumId, CAoSberneMedium& medium);
    int LoadPoplatky(qint32 firma, qint32 mediumId, CBoVector<CAoPoplatek>& poplatky);
    void InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek);
    void UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek);
    void DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek);
    // Rates of the medium's fee rows times 100.
    void ScalePoplatkySazba(qint32 firma, qint32 mediumId);
    // Closes the medium's open fee rows on 31 August 2002 and adds the scale of the day after.
    void InsertPoplatky2002(qint32 firma, qint32 mediumId);

    // -- payment media (PLATEBNI_MEDIUM through VYBERPLMEDIA) --
    // Reads the medium whose id the record carries, for any user; 1, or 0 with the record
    // untouched.
    int LoadPlatebniMedium(CAoPlatebniMedium& medium);
    int FillListPlatebniMedia(CListRowSink* list, int image);
    void LoadPlatebniMedia(std::map<qint32, CAoPlatebniMedium>& media);
    qint32 InsertPlatebniMedium(const CAoPlatebniMedium& medium);
    void UpdatePlatebniMedium(const CAoPlatebniMedium& medium);
    void DeletePlatebniMedium(qint32 mediumId);

    // -- filters of collecting (FILTR_MEDIA) and payment media (FILTR_PMEDIA) --
    // Maps by filter id; `jenZakladni` keeps only the filters whose method word is 0.
    int LoadFiltrMediaList(qint32 firma, qint32 mediumId, CBoVector<CAoFiltrMedia>& filtry);
    void LoadAllFiltrMedia(std::map<qint32, CAoFiltrMedia>& filtry, bool jenZakladni);
    // The id fixed before the insert on the Oracle kind, else 0.
    qint32 InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr);
    void UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi, const CAoFiltrMedia& filtr);
    void DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr);
    int LoadFiltrPMediaList(qint32 firma, qint32 mediumId, CBoVector<CAoFiltrPMedia>& filtry);
    void LoadFiltrPMediaMap(qint32 mediumId, std::map<qint32, CAoFiltrPMedia>& filtry,
                            bool jenZakladni);
    void LoadAllFiltrPMedia(std::map<qint32, CAoFiltrPMedia>& filtry, bool jenZakladni);
    int LoadFiltrPMedia(qint32 firma, qint32 filtrId, qint32* mediumId, qint32* zpusob,
                        QString* cisloUctu, QString* varsymb, QString* konsymb, QString* specsymb,
                        QString* popis, QString* cisloPobocky);
    qint32 InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr);
    void UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                           const CAoFiltrPMedia& filtr);
    void DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr);

    // -- record layouts of media (DETAIL_MEDIA) --
    // Appends the medium's fields by group and position; the number of rows read.
    int LoadDetailMedia(qint32 firma, qint32 mediumId, CBoVector<CAoVetnaPolozka>& hlavicka,
                        CBoVector<CAoVetnaPolozka>& detail, CBoVector<CAoVetnaPolozka>& pata,
                        qint32 druh);
    // The id fixed before the insert on the Oracle kind, else 0.
    qint32 InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka);
    // Writes `polozka` into the row of `predchozi`.
    void UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                           const CAoVetnaPolozka& predchozi);
    void DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka);

    // (end of payment configuration and media)

    // ---- members kept for the document's services ----
    CAoROPOParam m_ropoParam;
    // Every user code-list item of the firm, read once by the code-list services.
    bool m_uzivCiselnikyLoaded = false;
    CAoUzivCiselnikList m_uzivCiselniky;
    // The firm whose items the cache holds.
    qint32 m_uzivCiselnikyFirma = 0;
    qint32 m_omezeniUtvar = 0; // the unit whose employees the user may see; 0 for none
    qint32 m_prihlasenaFirma = 0;    // the run's user whose row every transaction needs
    qint32 m_prihlasenyUzivatel = 0;
    bool m_utvaryLoaded = false;
    bool m_divizeLoaded = false;
    bool m_zdrojeLoaded = false;
    bool m_strediskaLoaded = false;
    bool m_cinnostiLoaded = false;
    bool m_zakazkyLoaded = false;
    UtvaryCache m_utvary;    // UTVAR
    UtvaryCache m_divize;    // DIVIZE_STRED
    UtvaryCache m_zdroje;    // STRED_CINZAK kind 'n'
    UtvaryCache m_strediska; // STRED_CINZAK kind 'd'
    UtvaryCache m_cinnosti;  // STRED_CINZAK kind 'e'
    UtvaryCache m_zakazky;   // STRED_CINZAK kind 'f'
    std::map<qint32, CAoOrganAdresa> m_organAdresy;

private:
    // A transaction still open when the data set is closed is a fault: logged, rolled back.
    void dropOpenTransaction();

    enum class Failure
    {
        Reported,
        ReportedFatal,
        Unreported
    };
    void openFiltered(CDaoODBCRecordset& rs, const CDaoSqlText& filter, const QString& sort,
                      Failure failure, const QString& fatalContext = {});
    CDaoSqlText keyFilter(qint32 firma, std::initializer_list<std::pair<QString, qint32>> keys);
    qint32 countIn(const QString& table, qint32 firma, const QString& column, qint16 value);
    void loadPairs(const CDaoSqlText& statement, const QString& keyColumn,
                   const QString& valueColumn, bool text, std::map<qint32, qint32>* numbers,
                   std::map<qint32, QString>* texts);

    QString m_workspaceName;
    bool m_heldByAnother = false;
    std::function<void()> m_closeHook;
    QString m_initPackage;
    QString m_initProcedure;
    // The session of this run on a desktop data set, held while the data set is open.
    CDaoRelaceBehu m_relace;
    // The transaction epoch (GetTransactionEpoch) in which an open transaction last freed the
    // rows of ended runs; -1 for none.
    qint64 m_uklidSemaforu = -1;
    // The user's employee row that a release freed inside an open transaction, with the
    // transaction epoch, the database's open and the lock table's row writes right after it.
    struct VolnyZamek
    {
        qint32 firma = 0;
        qint32 uzivatel = 0;
        qint64 epocha = -1;
        qint64 otevreni = -1;
        qint64 zapisy = -1;
    };
    VolnyZamek m_volnyZamek;
};

// Reopens the data set of the data-access object (archive, restore, upgrade); with `asOwner`
// under the owner account. 1 when the database is open again, else 0.
int ReopenDatabase(CDaoZulpasData* data, bool asOwner);
