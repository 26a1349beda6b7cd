#pragma once

// The upgrade of a desktop data set from the version it was last brought to up to the
// program's, one step at a time. Each step runs in one transaction that also stores the step's
// new version, so that a failure or an end of the program leaves the last finished step and
// the next upgrade goes on from there.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>

class CDaoException;
class CDaoODBCDatabase;
struct KonverzeTabulka;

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
};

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
    static constexpr int kKrokNeniKDispozici = 15562;

    CKonverzeAccessDB(CDaoODBCDatabase& database, CKonverzeZpravy& zpravy);
    virtual ~CKonverzeAccessDB();
    CKonverzeAccessDB(const CKonverzeAccessDB&) = delete;
    CKonverzeAccessDB& operator=(const CKonverzeAccessDB&) = delete;

    // The chain from `od` to `na`; true when `na` was reached. `priznak` is added to every
    // version stored (the flag a data set of a test program carries above the version).
    bool Convert(int od, int na, qint32 priznak = 0);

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
    bool UpgradeTo602(int verze);
    bool UpgradeTo902(int verze);
    bool UpgradeTo904(int verze);
    bool UpgradeTo906(int verze);
    bool UpgradeTo908(int verze);
    bool UpgradeTo910(int verze);
    bool UpgradeTo1000(int verze);

    // Sets the column of every row of the table to the value under the standard triage; false
    // only when the error stops the step.
    bool SetColumnValue(const QString& tabulka, const QString& sloupec, qint32 hodnota);
    // Runs the assignments on the rows of the table that meet the condition, likewise.
    bool UpdateWhereBatched(const QString& tabulka, const QString& prirazeni,
                            const QString& podminka);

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
    // Runs one statement of a step under the standard triage; false when the step must stop.
    bool standardGroup(const std::function<void()>& prikaz);
    // Adds the columns ("name:kind", see KonverzeSloupce.h) to the existing table or makes the
    // new one, under the standard triage with the table's name as the detail.
    bool tableGroup(const QString& tabulka, const char* sloupce, bool nova);
    // A part of a data phase in a transaction of its own: an error ends only that part, without
    // a message of its own, and makes the phase's result false.
    void dataSection(bool& vysledek, const std::function<bool()>& prace);
    // A statement of a data section.
    bool sectionStatement(const char* sql);
    // Widens a text column to 255 characters: the old one keeps its values under the name
    // `stare` until the data phase copies them, then it goes.
    bool widenTextColumn(const QString& tabulka, const QString& sloupec, const QString& stare);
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

    CDaoODBCDatabase& m_database;
    CKonverzeZpravy& m_zpravy;
    int m_aktualni = 0;
    int m_cilova = 0;
    int m_hloubka = 0;
    std::function<void(int)> m_poKroku;
};

QString FormatInt(int value);
