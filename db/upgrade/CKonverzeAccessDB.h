#pragma once

// The upgrade of a desktop data set from the version it was last brought to up to the
// program's, one step at a time. Each step runs in one transaction that also stores the step's
// new version, so that a failure or an end of the program leaves the last finished step and
// the next upgrade goes on from there.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class CDaoException;
class CDaoODBCDatabase;
struct KonverzeTabulka;
struct SchemaTable;

// How the upgrade speaks to the user; the login shows it in windows, tests record it.
class CKonverzeZpravy
{
public:
    virtual ~CKonverzeZpravy() = default;
    // A Yes/No question by its string id; true for Yes.
    virtual bool AskQuestion(int id) = 0;
    // A message by its string id with the values of its placeholders.
    virtual void ShowMessage(int id, const QStringList& hodnoty = {}) = 0;
    // The information window of the running step: its title and what the step does now.
    virtual void ShowProgress(const QString& titulek, const QString& text) = 0;
    // The detail under the phase's text: the table or the work a group does now.
    virtual void ShowDetail(const QString&) {}
    // The bar of the whole chain: `hotovo` of `celkem`, moved at each link and, inside a link,
    // while its work goes on.
    virtual void ShowPosun(int /*hotovo*/, int /*celkem*/) {}
    // Whether the user asked to stop the upgrade; asked between the links and, inside a link,
    // while its work goes on.
    virtual bool Zrusit() { return false; }
};

class KonverzePrubeh;

class CKonverzeAccessDB
{
public:
    // The engine's verdicts of the database's errors (the codes the triage knows).
    static constexpr qint32 kTableExists = 3010;
    static constexpr qint32 kObjectExists = 3012;
    static constexpr qint32 kSyntax = 3141;
    static constexpr qint32 kFieldExists = 3191;
    static constexpr qint32 kNotFound = 3265;
    static constexpr qint32 kInUseByRelation = 3281;
    // An index of that name exists: shown, the step goes on.
    static constexpr qint32 kIndexExists = 3284;

    static constexpr int kZpravaChyba = 15560;    // the triage's message
    static constexpr int kTitulekKonverze = 7027; // the information window's title
    // Rows that break a key of the new version: repeated values, values missing.
    static constexpr int kZpravaKlicZdvojeny = 15568;
    static constexpr int kZpravaKlicNeuplny = 15569;

    CKonverzeAccessDB(CDaoODBCDatabase& database, CKonverzeZpravy& zpravy);
    virtual ~CKonverzeAccessDB();
    CKonverzeAccessDB(const CKonverzeAccessDB&) = delete;
    CKonverzeAccessDB& operator=(const CKonverzeAccessDB&) = delete;

    // The chain from `od` to `na`; true when `na` was reached. `priznak` is added to every
    // version stored (the flag a data set of a test program carries above the version). A stop
    // the user asks for (CKonverzeZpravy::Zrusit) ends it with false: the link at work is rolled
    // back whole and the data set keeps the version of the last link finished.
    bool Convert(int od, int na, qint32 priznak = 0);

    // The rebuild of a data set at `od`, equal to `na` (else false at once): the report work
    // tables and the stored record sheets of the 2009 form made again empty, with their saved
    // queries; the stored version stays. True when every part was made; false after the
    // triage's message, and the caller rolls back. Runs inside the caller's transaction.
    bool RebuildSameVersion(int od, int na);
    bool Rebuild900(int verze);

    // True to go on with the next statement after `e`, false to abort the step.
    bool CheckDaoError(const CDaoException& e, int od, int na, bool tichy, bool nenalezenoFatalni);
    // The code of the triage for an engine error of SQLite, by its text.
    static qint32 DaoErrorCode(const CDaoException& e);

    // A nested transaction inside the running step (a savepoint).
    void BeginTrans();
    void CommitTrans();
    int GetTransDepth() const { return m_hloubka; }

    void ClearSestavyData();
    void SeedUzivCiselnik();

    // The steps. Each gets the version the data set has now.
    bool UpgradeTo504(int verze);
    bool UpgradeTo600(int verze);
    bool UpgradeTo602(int verze);
    bool UpgradeTo604(int verze);
    bool UpgradeTo700(int verze);
    bool UpgradeTo704(int verze);
    bool UpgradeTo800(int verze);
    bool UpgradeTo802(int verze);
    bool UpgradeTo804(int verze);
    bool UpgradeTo806(int verze);
    bool UpgradeTo900(int verze);
    bool UpgradeTo902(int verze);
    bool UpgradeTo904(int verze);
    bool UpgradeTo906(int verze);
    bool UpgradeTo908(int verze);
    bool UpgradeTo910(int verze);
    bool UpgradeTo1000(int verze);

    // Sets the column of every row of the table to the value under the standard triage; false
    // only when the error stops the step.
    bool SetColumnBatched(const QString& tabulka, const QString& sloupec, qint32 hodnota);
    // The same for several columns of the table in one pass over its rows.
    bool SetColumnBatched(const QString& tabulka, const QStringList& sloupce, qint32 hodnota);
    // Runs the assignments on the rows of the table that meet the condition, likewise.
    bool UpdateWhereBatched(const QString& tabulka, const QString& prirazeni,
                            const QString& podminka);
    // Whether the wage component has a description in some firm.
    bool ExistsSlozka(int kod);
    // Moves the wage component to the new code with its descriptions, the report definitions'
    // references and the items of the wage and tax tables, of the absences or of the
    // deductions; nothing when the old code has no description.
    bool RenumberSlozkaMzdaDan(int stary, int novy);
    bool RenumberSlozkaNeprit(int stary, int novy);
    bool RenumberSlozkaSrazka(int stary, int novy);
    // Adds the employer's counterpart of a deduction component under the new code with the
    // calculation kind, in every firm or in one, with the deductions it carries.
    bool SplitPrispevekFromSrazka(int stary, int novy, int vypocet);
    bool SplitPrispevekFromSrazkaFirma(qint32 firma, int stary, int novy, int vypocet);
    // Splits off into the new code the wage and tax items of the component whose information
    // word holds the flag (less the flag), with a copy of its descriptions.
    bool SplitSlozkaByInformace(int kod, int priznak, int novy);
    // Moves the tax items of the component to the new code as items of the given number, with
    // its descriptions (Move) or into a component that has its own (Merge).
    bool MergeSlozkaDan(int kod, int novy, int polozka);
    bool MergeSlozkaDanItems(int kod, int novy, int polozka);
    // Moves only the tax items of the component to the new code, with a copy of its
    // descriptions.
    bool CopySlozkaDan(int stary, int novy);
    // Gives every tax item of the source component a twin of the new code that carries its
    // cost centre and amount as numbers; the source item's cost centre goes.
    bool SplitSlozkaDan(int zdroj, int novy);
    // Moves the firm's wage items of the component from the month key on into the tax items,
    // summed per employee, month, source and number.
    bool MoveSlozkaMzdaToDan(int kod, qint32 firma, int od);
    // Sets the assignments on every row of the table (on those that meet the condition when
    // one is given: the rows that need writing).
    bool UpdateAllBatched(const QString& tabulka, const QString& prirazeni,
                          const QString& podminka = {});
    // Sets the columns of every row of the table to the value, writing only the rows that do
    // not hold it yet.
    bool UpdateAllBatched(const QString& tabulka, const QStringList& sloupce, qint32 hodnota);
    // Removes the wage component's descriptions when no item of any month uses it.
    bool DeleteSlozkaWithoutItems(int kod);
    // The same for each of the components in turn, with one reading of each item table.
    void DeleteSlozkyWithoutItems(const QList<int>& kody);
    // Splits the packed column of the rows that meet the condition into its low 16 bits and
    // the bits above them.
    bool SplitPackedColumn(const QString& tabulka, const QString& zdroj, const QString& dolni,
                           const QString& horni, const QString& podminka);

    int GetCurrentVersion() const { return m_aktualni; }
    int GetTargetVersion() const { return m_cilova; }
    CDaoODBCDatabase& GetDatabase() const { return m_database; }

    // Called after each step was committed with the version it stored (the tests stop there).
    void SetPoKroku(std::function<void(int)> poKroku) { m_poKroku = std::move(poKroku); }

    static QString FormatVerze(int verze);

private:
    using Krok = bool (CKonverzeAccessDB::*)(int);
    bool runStep(Krok krok, int nova, qint32 priznak);
    void showPhase(const QString& text);
    // The data-update phase of a step that changes no row: it only closes the transaction's part.
    void dataPhaseWithoutChanges();
    // Starts the relation phase in a new part of the transaction.
    void beginRelationPhase();
    // The step to 7.00, after the step to 6.04 once more for a data set of 6.06.
    bool UpgradeTo700Link(int verze);
    // Runs a data-migration service under the standard triage: false after an error that goes
    // on (told), a stop passed on (told); the step's transaction depth kept either way.
    bool sluzba(const std::function<void()>& prace);
    // The same for a service over one component: nothing is done when no firm defines it, and a
    // failing look at the definitions is told and judged as the service's own statements are.
    bool sluzbaSlozky(int kod, const std::function<void()>& prace);
    // The end of a pass that sets columns over a table's rows after a database error: told,
    // and false.
    bool passFailed(const CDaoException& e);
    // The parts of the component moves.
    void copySlozkaPopis(int stary, int novy, const QString& vypocet, const QString& nazev,
                         const QString& zkratka, const QString& firma);
    void pointSestavyToSlozka(int stary, int novy);
    void deleteSlozkaPopis(int kod);
    // Removes the component's descriptions when `pouzita` tells that no item uses it.
    bool deleteSlozkaIfUnused(int kod, const std::function<bool()>& pouzita);
    bool renumberSlozkaIn(int stary, int novy, std::initializer_list<const char*> tabulky);
    bool splitPrispevekFromSrazka(int stary, int novy, int vypocet, const QString& firma);
    bool mergeSlozkaDan(int kod, int novy, int polozka, bool popis);
    // The saved-query phase of the steps to 5.04 and 6.00: the same ten queries.
    bool queryPhase504();
    // The data-update phase of the step to 6.00.
    void dataPhase600();
    // The phases of the step to 8.00 after its tables.
    bool indexPhase800();
    bool dataPhase800();
    bool cleanupPhase800();
    bool queryPhase800();
    // The data-update phase of the step to 7.00.
    bool dataPhase700(int verze);
    void zamestnavatelFirem700();
    // Whether the table has a row (one that meets the condition when one is given).
    bool hasRows(const QString& tabulka, const QString& podminka = {});
    bool holdsValue(const QString& tabulka, const QStringList& sloupce, qint32 hodnota);
    // The assignments of the value to the columns, and the condition of the rows that do not
    // hold it in all of them yet (only those need writing).
    static QString setToValue(const QStringList& sloupce, qint32 hodnota);
    static QString notYetValue(const QStringList& sloupce, qint32 hodnota);
    // Runs one statement of a step under the standard triage; false when the step must stop.
    bool standardGroup(const std::function<void()>& prikaz);
    // A group inside another: a stop is told here and passed on to the enclosing group,
    // which tells it again; an error that goes on is told and passed over.
    void innerGroup(const std::function<void()>& prikaz);
    // The same under the lenient triage: only the errors that stop the step are shown.
    bool lenientGroup(const std::function<void()>& prikaz);
    // Adds the columns ("name:kind", see KonverzeSloupce.h) to the existing table or makes the
    // new one, under the standard triage with the table's name as the detail.
    bool tableGroup(const QString& tabulka, const char* sloupce, bool nova);
    // A part of a data phase in a transaction of its own: an error ends only that part, is told
    // with the triage's message and makes the phase's result false (the step fails).
    void dataSection(bool& vysledek, const std::function<bool()>& prace);
    // A statement of a data section.
    bool sectionStatement(const char* sql);
    // Widens a text column (to 255 characters unless told): the old one keeps its values under
    // the name `stare` until the data phase copies them, then it goes.
    bool widenTextColumn(const QString& tabulka, const QString& sloupec, const QString& stare,
                         quint8 delka = 255);
    // The data phase's part of a widened column: its values copied back from `stare`, then
    // `stare` dropped, each in a data section of its own.
    void finishWidenedColumn(bool& vysledek, const QString& tabulka, const QString& sloupec,
                             const QString& stare);
    // Drops the tables, each under the standard triage; false when an error stops the step.
    bool dropTables(std::span<const KonverzeTabulka> tabulky);
    // Adds the columns of each table to it, or makes each anew, under the standard triage;
    // false when an error stops the step.
    bool tableGroups(std::span<const KonverzeTabulka> tabulky, bool nova);
    // The relation phase's deletion of retired reports' rows: the statements in one group
    // under the standard triage, with "MAZÁNÍ ZÁZNAMŮ" as the detail.
    bool deleteRecords(std::initializer_list<const char*> prikazy);
    // The index and view phases of a step that has neither.
    void indexAndViewPhasesWithoutChanges();
    // The phases of the step to 10.00.
    bool dropPhase1000();
    bool tablePhase1000();
    bool dataPhase1000();
    bool relationPhase1000();
    // Removes the rows of the table whose report (firm and code) has no definition in
    // SESTAVY_LST, each report's rows written to the step's log; false after a message when the
    // log cannot be written (nothing is removed then).
    bool deleteUndefinedReports1000(const QString& tabulka);
    // The data set takes a new data set's schema: tables built anew where their column types
    // or primary key differ, a new data set's indexes made; false after a message.
    bool alignPhase1000();
    bool alignTables1000();
    bool alignIndexes1000();
    bool rebuildTable1000(const SchemaTable& t);
    // Whether rows of the table (read from `radky` when given) break the key (repeated
    // values; with `povinny` also a value missing): told with the table, the key, the number
    // of cases and an example.
    bool keyBroken1000(const QString& tabulka, const QStringList& klic, bool povinny,
                       const QString& radky = {});

    CDaoODBCDatabase& m_database;
    // The bar and the stop of the chain between the steps and the caller's messages; the steps
    // speak to the caller through it.
    std::unique_ptr<KonverzePrubeh> m_prubeh;
    CKonverzeZpravy& m_zpravy;
    int m_aktualni = 0;
    int m_cilova = 0;
    int m_hloubka = 0;
    // Every error stops the step (see runStep); set while such a step or phase runs.
    bool m_prisne = false;
    std::function<void(int)> m_poKroku;
};

QString FormatInt(int value);
