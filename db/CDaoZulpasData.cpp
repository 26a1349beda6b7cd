/*
 * Opens and closes the database of a data set and opens recordsets on it by composed filters,
 * counts and grouped queries. Opening takes two steps in a fixed order: OpenWorkspace makes the
 * connection and a workspace with the deciphered password, then OpenDatabase opens the database on
 * that connection; ReopenDatabase runs both and closes again when one fails. The filter methods
 * build a condition, mostly through keyFilter, and hand it to openFiltered, which sets it on the
 * recordset and decides how a failure is told. Closing rolls back a transaction still open before
 * the connection goes. The look-ups at the end read caches passed in by the caller and never touch
 * the database.
 */
#include "db/CDaoZulpasData.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/UserPrompt.h"
#include "db/CDaoArchivSoubory.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoObnovaPrepnuti.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/DataSqlNames.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The context handed to FailFatally when an open whose failure is fatal does not succeed.
const QString kOpenRecordSet = QStringLiteral("Open RecordSet");
// "Uložené heslo databáze datové sady nelze dešifrovat ..."
constexpr int kDataHesloNelze = 16968;
// Shown when the unfinished restore could be neither finished nor undone; the workspace is then
// not opened.
constexpr int kDataObnovaNedokoncena = 47141;

// The lower edge of a period: a validity that ended before this day lies wholly before the period.
COleDateTime firstDay(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

// The upper edge of a period. The month's length is asked together with the year, since February
// has 28 or 29 days.
COleDateTime lastDay(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                     quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
}

// The desktop kind's text of a filter by the firm and the key columns, each bound as the
// composer writes a bound number. A walk opens recordsets by the same few lists of keys dozens
// of times for every employee: the text of a list is composed once and then shared.
const QString& textFiltruKlicu(std::initializer_list<std::pair<QString, qint32>> keys)
{
    // One kept text and the columns it was made for. The values are no part of it, because they
    // are bound: employees 12 and 13 read by the same columns share one entry.
    struct Filtr
    {
        std::vector<QString> sloupce;
        QString text;
    };
    // The lists the program names, in the order first used; a list of its own (none of the
    // program's is) makes room by the one made longest ago. A walk takes its few lists in turn:
    // moving the one found to the front for each open cost more than the search it saved.
    constexpr std::size_t kNejvic = 64;
    // Each thread has its own list, so no lock is needed. The reference given out points into this
    // vector and holds until the next call on the same thread that adds a text, as adding or
    // erasing may move the elements; keyFilter uses it at once.
    thread_local std::vector<Filtr> filtry;
    // Two lists are the same when they have as many columns in the same order. The form of
    // std::equal with both ends compares the lengths too, so a list of one column does not match a
    // list that merely begins with it. Order counts because the bound values follow it.
    const auto stejny = [&keys](const Filtr& filtr) {
        return std::equal(keys.begin(), keys.end(), filtr.sloupce.begin(), filtr.sloupce.end(),
                          [](const std::pair<QString, qint32>& klic, const QString& sloupec) {
                              // The program names its key columns by literals, whose texts
                              // the kept copies share.
                              return (klic.first.constData() == sloupec.constData() &&
                                      klic.first.size() == sloupec.size()) ||
                                     klic.first == sloupec;
                          });
    };
    if (const auto nalezeny = std::find_if(filtry.begin(), filtry.end(), stejny);
        nalezeny != filtry.end())
        return nalezeny->text;
    Filtr novy;
    // Adds one condition, "column=?", and the joining word when another condition comes after it.
    const auto podminka = [&novy](const QString& column, bool dalsi) {
        novy.text += column;
        novy.text += QStringView(u"=?");
        if (dalsi)
            novy.text += kAnd;
        novy.text += QStringView(u" ");
    };
    // The firm comes first in the text, so its value must be the first one bound. With no keys it
    // stands alone and gets no joining word.
    podminka(kFirma, keys.size() > 0);
    qsizetype zbyva = qsizetype(keys.size());
    // The count is lowered before it is tested: with two keys the first sees 1 and is joined to
    // the next, the second sees 0 and ends the text.
    for (const auto& [column, value] : keys) {
        podminka(column, --zbyva > 0);
        novy.sloupce.push_back(column);
    }
    // New texts go to the end, so the front one is the one made longest ago. The 65th different
    // list drops it; a dropped text is simply composed again at its next use.
    if (filtry.size() >= kNejvic)
        filtry.erase(filtry.begin());
    filtry.push_back(std::move(novy));
    // The text is returned from the vector, since `novy` was moved into it and holds nothing to
    // rely on.
    return filtry.back().text;
}

} // namespace

// The starting state comes from the same method that later empties the caches, so a cache added
// there is covered in both cases.
CDaoZulpasData::CDaoZulpasData()
{
    ResetCaches();
}

CDaoZulpasData::~CDaoZulpasData() = default;

// Reaches the whole object from its base part. The cast is unchecked: it holds as long as the
// object really is a CDaoZulpasData, and a base object standing by itself would make every use of
// the result undefined.
CDaoZulpasData& CDaoZulpasDataZaklad::celek()
{
    return static_cast<CDaoZulpasData&>(*this);
}

const CDaoZulpasData& CDaoZulpasDataZaklad::celek() const
{
    return static_cast<const CDaoZulpasData&>(*this);
}

// Empties the caches and takes back their "loaded" flags together. The two belong together: a flag
// left set beside an emptied map would pass the empty map off as the loaded data. A new cache with
// a flag needs both lines here.
void CDaoZulpasDataZaklad::ResetCaches()
{
    m_organAdresy.clear();
    m_organMaRadek.clear();
    for (UtvaryCache* cache :
         {&m_utvary, &m_divize, &m_zdroje, &m_strediska, &m_cinnosti, &m_zakazky})
        cache->clear();
    m_omezeniUtvar = 0;
    m_omezeniFunkce = 0;
    m_utvaryLoaded = m_divizeLoaded = m_zdrojeLoaded = false;
    m_strediskaLoaded = m_cinnostiLoaded = m_zakazkyLoaded = false;
    m_uzivCiselniky.clear();
    m_uzivCiselnikyLoaded = false;
}

// ---- opening and closing ----

void CDaoZulpasDataZaklad::SetInitProcedure(const QString& package, const QString& procedure)
{
    // Kept for OpenDatabase, which looks the procedure up and sets the initialised state by
    // whether it exists. Setting it after the database is open therefore changes nothing until the
    // next OpenDatabase; with an empty name the state becomes false.
    m_initPackage = package;
    m_initProcedure = procedure;
}

// Prepares the connection and its workspace for kinds 1, 6 and 10 and returns 1, or 0 when there
// are no settings, the kind is another one, the password does not decipher or the workspace cannot
// be made. `user` and `encryptedPassword` each replace the value from the settings when not null;
// the password is passed still encrypted. The database itself is opened by OpenDatabase
// afterwards.
int CDaoZulpasDataZaklad::OpenWorkspace(bool owner, const QString* user,
                                        const QString* encryptedPassword)
{
    // Settings and kind are tested before anything is changed, so a refusal here leaves an
    // existing connection and workspace name as they were.
    const CDaoDataSetSettings* settings = GetSettings();
    const qint32 kind = GetDatabaseKind();
    if (!settings || (kind != 1 && kind != 6 && kind != 10))
        return 0;
    // Every open gets a workspace name of its own.
    m_workspaceName = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    // Must come before the use of GetConnection() below, which is not tested for null.
    CreateConnection();
    // A given account wins over `owner`. What counts is the pointer: an empty text behind it is
    // still taken as the account, while a null one falls back to the owner's or the user's account
    // of the settings.
    const QString account = user    ? *user
                            : owner ? settings->GetDatabaseOwner()
                                    : settings->GetDatabaseUser();
    // Chosen apart from the account, so a caller that gives another user has to give that user's
    // password too; otherwise the one from the settings is paired with it.
    const QString password = encryptedPassword ? *encryptedPassword
                             : owner           ? settings->GetDatabaseOwnerPsw()
                                               : settings->GetDatabasePsw();
    // The owner's logon of kind 10 goes to the server's own database "master", not to the data
    // set's. Each other combination uses the database named in the settings.
    const QString database =
        owner && kind == 10 ? QStringLiteral("master") : settings->GetDatabaseName();
    // A stored password that does not decipher (another machine's key file, a changed text)
    // would go to the server as it stands: said, and nothing is opened.
    const std::optional<QString> plain = DecryptPassword(password);
    // The test of `plain` comes first, so no connection string is built from a password that did
    // not decipher. BuildConnectString gets the password in its encrypted form, the workspace
    // below gets the deciphered one; the two must not be exchanged.
    if (!plain || !BuildConnectString(kind, database, account, settings->GetDatabaseDSN(),
                                      settings->GetDatabaseServer(), password)) {
        ShowErrorBox(platform::tr(kDataHesloNelze));
        return 0;
    }
    CDaoODBCWorkspace& workspace = GetConnection()->GetWorkspace();
    // A workspace already open counts as success. The restore and the clean-up below are then left
    // out, as they are meant for files not yet opened.
    if (workspace.IsOpen())
        return 1;
    try {
        // Kind 1 is the desktop kind, whose database is a file beside which a restore or an
        // archive may have left work. The restore is settled first, and when that fails neither
        // the clean-up nor the opening is tried.
        if (kind == 1) {
            // A restore that a run left unfinished is finished or undone before the files
            // are opened.
            if (CDaoObnovaPrepnuti(settings->GetDatabaseName(), GetSystemDbPath()).Dokoncit() ==
                CDaoObnovaPrepnuti::Vysledek::Chyba) {
                GetConnection()->CloseWorkspace();
                ShowErrorBox(platform::tr(kDataObnovaNedokoncena));
                return 0;
            }
            // The copies of an archive that a stopped run left beside the database hold it all.
            CDaoArchivPracoviste::UklidVedleDatabaze(settings->GetDatabaseName());
            workspace.Create(m_workspaceName, account, *plain, GetSystemDbPath());
            workspace.Append();
        } else {
            // The server kinds have no file to put in order. Their workspace is marked open here,
            // and the database connection is asked for in OpenDatabase.
            workspace.CreateOdbc(m_workspaceName, account, *plain);
            workspace.MarkOpen();
        }
    } catch (const CDaoException& exception) {
        // The workspace is closed before the report, so that one made halfway is not found open by
        // the next call and taken for a success.
        GetConnection()->CloseWorkspace();
        ReportDaoError(exception);
        return 0;
    }
    return 1;
}

namespace {

// The data set's file cannot be opened because the disk it lies on has no room left: SQLite
// says only "disk I/O error" (its shared-memory file cannot grow) or that the disk is full.
constexpr int kOtevreniPlnyDisk = 48769;

// True when three things hold together: the first error comes from the SQLite driver, its code is
// an I/O error or "full", and the disk of the file has less than one block available. The last
// test is what tells a full disk from a failing one, because an I/O error alone has many causes.
bool jePlnyDiskPriOtevreni(const CDaoException& chyba, const QString& cesta)
{
    constexpr qint32 kSqliteIoErr = 10;
    constexpr qint32 kSqliteFull = 13;
    // Less than a block of the disk is no room.
    constexpr qint64 kBlok = 4096;
    // The test for an empty list must stand first, since first() may not be called on one.
    if (chyba.m_errors.isEmpty() || chyba.m_errors.first().source != QLatin1String("QSQLITE") ||
        cesta.isEmpty())
        return false;
    // SQLite's extended codes keep the primary code in the lowest byte and the detail above it. An
    // I/O error on the shared-memory file's size, 4874 (19 * 256 + 10), gives 10 here, so the
    // detailed variants are recognised as well.
    const qint32 kod = chyba.GetFirstErrorCode() & 0xFF;
    if (kod != kSqliteIoErr && kod != kSqliteFull)
        return false;
    // The folder is asked, not the file, so the answer does not depend on the file being there.
    QStorageInfo disk(QFileInfo(cesta).absolutePath());
    disk.refresh();
    // An invalid QStorageInfo gives -1 available bytes, which is below the limit; without
    // isValid() a disk that cannot be asked would be called full.
    return disk.isValid() && disk.bytesAvailable() < kBlok;
}

} // namespace

// Opens the database on the connection made by OpenWorkspace and returns 1; without a connection
// it returns 0 at once. A database already open is kept, though the initialised state is worked
// out again. After a failure the workspace is closed too, so another try has to begin with
// OpenWorkspace.
int CDaoZulpasDataZaklad::OpenDatabase()
{
    if (!GetConnection())
        return 0;
    CDaoODBCDatabase& database = GetDatabase();
    const qint32 kind = GetDatabaseKind();
    // Cleared before the try, so that after a failure it speaks of this attempt and not of an
    // earlier one.
    m_heldByAnother = false;
    try {
        if (!database.IsOpen()) {
            if (kind == 1)
                database.Open(GetConnectString(), GetSettings()->GetDatabaseExclusive() != 0,
                              false);
            else if (kind == 6 || kind == 10)
                database.OpenConnection({}, false, false, GetConnectString(), kind);
        }
    } catch (const CDaoException& exception) {
        GetConnection()->CloseWorkspace();
        // A desktop file locked by somebody else is not reported here: the caller learns of it
        // from the return value 0 together with this flag and can choose what to say. A lock met
        // on a server kind is reported like other errors.
        m_heldByAnother = kind == 1 && exception.IsLocked();
        if (!m_heldByAnother) {
            const QString cesta = GetSettings() ? GetSettings()->GetDatabaseName() : QString();
            // A full disk is reported under kDiskFull with a text naming the folder, in place of
            // the driver's vague message. Calling first() here needs no test of its own, because
            // jePlnyDiskPriOtevreni gives false for an empty error list.
            if (kind == 1 && jePlnyDiskPriOtevreni(exception, cesta))
                ReportDaoError(CDaoException(
                    CDaoException::kDiskFull, exception.m_errors.first().source,
                    platform::tr(kOtevreniPlnyDisk)
                        .arg(QDir::toNativeSeparators(QFileInfo(cesta).absolutePath()))));
            else
                ReportDaoError(exception);
        }
        return 0;
    }
    // The procedure is looked up in the database just opened, so this cannot move before the
    // opening. Without a set name no query is made.
    SetInitialised(!m_initProcedure.isEmpty() && ExistsProcedure(m_initPackage, m_initProcedure));
    return 1;
}

// Called first by both ways of closing, while the connection can still roll back. Either sign is
// enough: an open scope, or the transaction flag set by work outside a scope. If the database is
// already closed there is nothing to roll back, and the scope is reset all the same.
void CDaoZulpasDataZaklad::dropOpenTransaction()
{
    const bool open = GetTransScope().IsTransactionOpen() || GetTransactionFlag() != 0;
    if (open && GetConnection() && GetDatabase().IsOpen()) {
        // Work begun and never committed is lost with the connection: a scope was left
        // unbalanced or a write ran outside any scope. Said loudly, then rolled back.
        // The connection string holds the login's password: the log names the database only.
        qCritical("The database %s is closed with a transaction still open; its changes are "
                  "rolled back.",
                  qPrintable(GetSettings() ? GetSettings()->GetDatabaseName() : QString()));
        RollbackTransaction();
    }
    GetTransScope().Reset();
}

// Closes the database but keeps the connection object, which Close also deletes. It returns 1
// whatever it finds, so the result says nothing about a transaction lost on the way.
int CDaoZulpasDataZaklad::CloseDatabase()
{
    const qint32 kind = GetDatabaseKind();
    dropOpenTransaction();
    // For the server kinds a rollback goes out even when neither the scope nor the flag knew of a
    // transaction, so that nothing begun on the connection stays open past the close.
    if ((kind == 6 || kind == 10) && GetConnection() && GetDatabase().IsOpen())
        RollbackTransaction();
    // Whatever was begun is gone with the connection; the next open starts idle.
    GetTransScope().Reset();
    if (GetConnection())
        GetConnection()->Close();
    // The run's locks on the data set end with it.
    m_relace.Ukoncit();
    return 1;
}

// Ends all work with the data set. The order matters: the transaction is dropped while its
// connection exists, the connection is closed before it is deleted, and the run's locks are given
// up after that, so that no other run gets the data set while this one still holds it open.
int CDaoZulpasDataZaklad::Close()
{
    CloseTrace();
    dropOpenTransaction();
    if (GetConnection())
        GetConnection()->CloseAll();
    DeleteConnection();
    m_relace.Ukoncit();
    SetWatchedStatement({});
    // The hook runs last, when the connection is gone and the locks are released; it must not
    // expect an open database.
    if (m_closeHook)
        m_closeHook();
    return 1;
}

// Opens workspace and database in one call with the user's or the owner's account from the
// settings. It returns 0 when there is no data object or no settings, and also when a step fails,
// after closing what the steps before it opened, so the caller has nothing to clean up.
int ReopenDatabase(CDaoZulpasData* data, bool asOwner)
{
    if (!data || !data->GetSettings())
        return 0;
    const CDaoDataSetSettings& settings = *data->GetSettings();
    const QString user = asOwner ? settings.GetDatabaseOwner() : settings.GetDatabaseUser();
    const QString password = asOwner ? settings.GetDatabaseOwnerPsw() : settings.GetDatabasePsw();
    if (!data->OpenWorkspace(asOwner, &user, &password)) {
        data->Close();
        return 0;
    }
    // OpenDatabase has closed the workspace by now; the two closes also end the transaction scope
    // and the locks and delete the connection.
    if (!data->OpenDatabase()) {
        data->CloseDatabase();
        data->Close();
        return 0;
    }
    return 1;
}

// ---- filters ----

void CDaoZulpasDataZaklad::ClearFilter(CDaoODBCRecordset& rs) const
{
    rs.m_strFilter.clear();
    rs.m_strSort.clear();
    rs.m_nParams = 0;
}

void CDaoZulpasDataZaklad::SetFilterFirma(CDaoODBCRecordset& rs, qint32 firma) const
{
    // The condition goes behind whatever the filter already holds, with nothing put between them.
    // A filter that is not empty must therefore end with its own joining word; call ClearFilter
    // first when the firm is to be the sole condition.
    AddWhereLong(rs.m_strFilter, {}, kFirma, firma);
    rs.m_strSort.clear();
    rs.m_nParams = 0;
}

// Lends a list of `pocet` values to be overwritten, so that binding the keys does not allocate a
// list for each open. There is one list for each length: 1 value uses element 0, 3 values use
// element 2. Lengths beyond the array share its last element and are resized when they differ. The
// old values are still inside, so the caller has to write each place.
QVariantList& CDaoZulpasDataZaklad::hodnotyKlicu(qsizetype pocet)
{
    QVariantList& hodnoty =
        m_hodnotyKlicu[std::size_t(std::clamp<qsizetype>(pocet, 1, m_hodnotyKlicu.size()) - 1)];
    // A list still shared, for example by a filter bound earlier that is alive, is left to its
    // holder and a fresh one is made. Writing into the shared one would first copy the old values
    // just to replace them.
    if (hodnoty.size() != pocet || !hodnoty.isDetached()) {
        hodnoty = QVariantList();
        hodnoty.resize(pocet);
    }
    return hodnoty;
}

// Makes the condition "this firm and these key values". For firm 3, [kod_lst] 5 and [uzivatel_id]
// 12 the desktop kind gets a text with three "?" and the values 3, 5, 12. Each key is compared for
// equality, 0 included; a method where 0 means "no condition" has to compose its own filter.
CDaoSqlText CDaoZulpasDataZaklad::keyFilter(qint32 firma,
                                            std::initializer_list<std::pair<QString, qint32>> keys)
{
    // The desktop kind binds the key values, so that the select of every employee has one
    // text, prepared once for the connection; the server kinds keep their composed text.
    if (GetDatabaseKind() == 1) {
        // One place more than there are keys, for the firm at index 0.
        QVariantList& hodnoty = hodnotyKlicu(qsizetype(keys.size()) + 1);
        ZapsatKlic(hodnoty[0], firma);
        qsizetype misto = 0;
        // The index is raised before use, so the first key lands at 1, behind the firm. This must
        // stay the order in which textFiltruKlicu writes the columns, or values would be bound to
        // the wrong ones.
        for (const auto& [column, value] : keys)
            ZapsatKlic(hodnoty[++misto], value);
        CDaoSqlText filter(textFiltruKlicu(keys));
        filter.bindValueList(hodnoty);
        return filter;
    }
    CDaoSqlText filter;
    const VazaniCisel vazani(*this, true);
    AddWhereLong(filter, keys.size() ? kAnd : QString(), kFirma, firma);
    qsizetype left = qsizetype(keys.size());
    // AddWhereLong takes the joining word that follows its condition, so the last key gets an
    // empty one. With two keys `left` goes 2, 1, 0: the first is joined, the second ends the
    // filter.
    for (const auto& [column, value] : keys)
        AddWhereLong(filter, --left ? kAnd : QString(), column, value);
    return filter;
}

// The common way to open a recordset by a filter. Unreported opens with OpenDynaset and lets the
// exception through untouched; the other two open with OpenRecordset, and ReportedFatal also calls
// FailFatally with the given context. What the recordset had as filter and sort before is
// replaced, so a caller that wants to keep it must put it into `filter`.
void CDaoZulpasDataZaklad::openFiltered(CDaoODBCRecordset& rs, const CDaoSqlText& filter,
                                        const QString& sort, Failure failure,
                                        const QString& fatalContext)
{
    // Filter, sort and parameters are set whole: clearing them first only cost each open.
    rs.m_strFilter = filter;
    rs.m_strSort = sort;
    rs.m_nParams = 0;
    if (failure == Failure::Unreported) {
        OpenDynaset(rs);
        return;
    }
    try {
        OpenRecordset(rs);
    } catch (const CDaoException& exception) {
        // Should FailFatally return, the exception still goes on, so that no caller continues with
        // a recordset that was not opened.
        if (failure == Failure::ReportedFatal)
            FailFatally(exception, fatalContext);
        throw;
    }
}

void CDaoZulpasDataZaklad::OpenByFirma(CDaoODBCRecordset& rs, qint32 firma, const QString& sort)
{
    // Starts from the filter already set on the recordset, so conditions prepared by the caller
    // stay in force, unlike in the methods that use keyFilter. Such a filter must end with its
    // joining word, as the firm is added straight behind it.
    CDaoSqlText filter = rs.m_strFilter;
    AddWhereLong(filter, {}, kFirma, firma);
    openFiltered(rs, filter, sort, Failure::ReportedFatal, kOpenRecordSet);
}

void CDaoZulpasDataZaklad::OpenByFirmaUnchecked(CDaoODBCRecordset& rs, qint32 firma,
                                                const QString& sort)
{
    // Keeps the caller's filter as OpenByFirma does; the difference lies in the failure, which
    // reaches the caller as a plain exception without a report.
    CDaoSqlText filter = rs.m_strFilter;
    AddWhereLong(filter, {}, kFirma, firma);
    openFiltered(rs, filter, sort, Failure::Unreported);
}

void CDaoZulpasDataZaklad::OpenAll(CDaoODBCRecordset& rs, const QString& sort)
{
    // The empty filter also removes one set earlier on the recordset, so the rows of all firms
    // come.
    openFiltered(rs, {}, sort, Failure::Reported);
}

// Selects rows by their validity in one of two ways. Of `datum` just the status is used, as a
// switch: valid asks for rows already ended, anything else for rows still valid. For Q of March
// 2024 the first gives those ended before 1 March, the second those without an end or valid
// through 31 March. A row ending on 15 March is in neither.
void CDaoZulpasDataZaklad::OpenByPlatnost(CDaoODBCRecordset& rs, qint32 firma,
                                          const COleDateTime& datum, const CAoObdobi& obdobiQ,
                                          const CAoObdobi& obdobiR, const QString& extraSort)
{
    const bool datumValid = datum.GetStatus() == COleDateTime::valid;
    CDaoSqlText filter;
    AddWhereLong(filter, kAnd, kFirma, firma);
    // The period R limits the start of validity, and just among the rows still valid; with a valid
    // `datum` it has no effect.
    if (!datumValid && IsPlatneObdobi(obdobiR))
        AddWhereMaxDatum(filter, kAnd, QStringLiteral("[platnost_od]"), firstDay(obdobiR));
    if (datumValid) {
        // The rows whose validity ended before Q.
        filter += QStringLiteral(" ([platnost_do] IS NOT NULL");
        // Without a usable Q the bracket keeps its first part alone, and each row with an end is
        // taken, whenever it ended.
        if (IsPlatneObdobi(obdobiQ)) {
            filter += kAnd;
            AddWhereLessDatum(filter, {}, QStringLiteral("[platnost_do]"), firstDay(obdobiQ));
        }
    } else {
        // The rows still valid through Q.
        filter += QStringLiteral(" ([platnost_do] IS NULL");
        // Without a usable Q just the rows with no end at all remain.
        if (IsPlatneObdobi(obdobiQ)) {
            filter += QStringLiteral(" OR ");
            AddWhereMinDatum(filter, {}, QStringLiteral("[platnost_do]"), lastDay(obdobiQ));
        }
    }
    // Closes the bracket opened in either branch. It is needed for the OR: without it a row of
    // another firm would pass by its end date alone, as AND binds more tightly.
    filter += QStringLiteral(") ");
    QString sort = QStringLiteral("[platnost_od]");
    if (!extraSort.isEmpty())
        sort += u',' + extraSort;
    openFiltered(rs, filter, sort, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                                          const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[uzivatel_id]"), uzivatel}}), sort,
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenVyberByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                                               const QString& sort)
{
    OpenByUzivatel(rs, firma, uzivatel, sort);
}

// The 16-bit code widens to the qint32 of a key pair without loss: 65535 is compared as 65535, not
// as -1.
void CDaoZulpasDataZaklad::OpenByUzcKod(CDaoODBCRecordset& rs, qint32 firma, quint16 uzcKod)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[uzc_kod]"), uzcKod}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByUutvar(CDaoODBCRecordset& rs, qint32 firma, qint32 uutvar)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[uutvar_id]"), uutvar}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByDdivize(CDaoODBCRecordset& rs, qint32 firma, qint32 ddivize)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[ddivize_id]"), ddivize}}), {},
                 Failure::Reported);
}

// Turns a failed open into false, for callers that can go on without the recordset. It uses
// OpenDynaset and reports here itself, adding the recordset's SQL to the report. True means that
// the select ran, not that the user was found; the recordset may be empty.
bool CDaoZulpasDataZaklad::TryOpenUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel)
{
    ClearFilter(rs);
    rs.m_strFilter = keyFilter(firma, {{QStringLiteral("[uuzivatel_id]"), uuzivatel}});
    try {
        OpenDynaset(rs);
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, rs.GetSQL().text());
        return false;
    }
}

void CDaoZulpasDataZaklad::OpenByUuzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[uuzivatel_id]"), uuzivatel}}), {},
                 Failure::ReportedFatal);
}

void CDaoZulpasDataZaklad::OpenByUuzivatelSorted(CDaoODBCRecordset& rs, qint32 firma,
                                                 qint32 uuzivatel, const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[uuzivatel_id]"), uuzivatel}}), sort,
                 Failure::ReportedFatal);
}

// Looks a user up by name and password in one select. No match is not a failure: the recordset is
// then open and empty, and the caller has to test for that. `minLevel` 0 leaves the level out.
void CDaoZulpasDataZaklad::OpenForLogin(CDaoODBCRecordset& rs, qint32 firma, const QString& name,
                                        const QString& password, quint8 minLevel)
{
    CDaoSqlText filter;
    AddWhereLong(filter, kAnd, kFirma, firma);
    // Kind 6 compares the names in capitals, so letter case does not count there. With an empty
    // password, and on the other kinds, the name is compared as it was given.
    if (!password.isEmpty() && GetDatabaseKind() == 6)
        AddWhereString(filter, kAnd, QStringLiteral("UPPER(uzivjmeno)"), name.toUpper());
    else
        AddWhereString(filter, kAnd, QStringLiteral("[uzivjmeno]"), name);
    // The password is always part of the look-up: an empty one finds only a user without one.
    AddWhereString(filter, minLevel != 0 ? kAnd : QString(), QStringLiteral("[heslo]"), password);
    // 255 is the greatest quint8, so the range has in effect a lower limit alone: `minLevel` 2
    // takes the levels 2 to 255.
    if (minLevel != 0)
        AddWhereBetweenLong(filter, {}, QStringLiteral("[uzivfunkce]"), minLevel, 255);
    openFiltered(rs, filter, {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByOrg(CDaoODBCRecordset& rs, qint32 firma, qint32 org)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[org_id]"), org}}), {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByPlatbaKod(CDaoODBCRecordset& rs, qint32 firma, qint32 platbaKod)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[platba_kod]"), platbaKod}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByUtvarPlatba(CDaoODBCRecordset& rs, qint32 firma, qint32 utvar,
                                             qint32 platbaKod)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[utvar_id]"), utvar},
                                   {QStringLiteral("[platba_kod]"), platbaKod}}),
                 {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByFiltr(CDaoODBCRecordset& rs, qint32 firma, qint32 filtr)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[filtr_id]"), filtr}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenBySMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 smedium,
                                         const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[smedium_id]"), smedium}}), sort,
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByUMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 umedium,
                                         const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[umedium_id]"), umedium}}), sort,
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByPMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 pmedium,
                                         const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[pmedium_id]"), pmedium}}), sort,
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenVyberSBMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                                            qint32 smedium, const QString& sort)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[uzivatel_id]"), uzivatel},
                                   {QStringLiteral("[smedium_id]"), smedium}}),
                 sort, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenVyberUCMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                                            qint32 umedium, const QString& sort)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[uzivatel_id]"), uzivatel},
                                   {QStringLiteral("[umedium_id]"), umedium}}),
                 sort, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenDavkaUcetni(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                                           qint32 umedium, const QString& sort)
{
    OpenVyberUCMedia(rs, firma, uzivatel, umedium, sort);
}

void CDaoZulpasDataZaklad::OpenByKodLst(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst,
                                        const QString& sort)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[kod_lst]"), kodLst}}), sort,
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByKodData(CDaoODBCRecordset& rs, qint32 firma, quint16 kodData,
                                         qint32 uzivatel)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[kod_data]"), kodData},
                                   {QStringLiteral("[uzivatel_id]"), uzivatel}}),
                 {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByKodLstUzivatel(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst,
                                                qint32 uzivatel, const QString& sort)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[kod_lst]"), kodLst},
                                   {QStringLiteral("[uzivatel_id]"), uzivatel}}),
                 sort, Failure::Reported);
}

// Takes the code before the firm, the other way round than OpenByKodLst. Both are integers and
// convert silently, so the compiler does not notice swapped arguments.
void CDaoZulpasDataZaklad::OpenFiltrByKodLst(CDaoODBCRecordset& rs, quint16 kodLst, qint32 firma,
                                             const QString& sort)
{
    OpenByKodLst(rs, firma, kodLst, sort);
}

void CDaoZulpasDataZaklad::OpenByBspoj(CDaoODBCRecordset& rs, qint32 firma, qint32 bspoj)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[bspoj_id]"), bspoj}}), {},
                 Failure::Reported);
}

// `druh` 0 stands for all kinds and adds no condition; OpenByDruh, by contrast, compares 0 like
// any other value.
void CDaoZulpasDataZaklad::OpenByFirmaDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                                           const QString& sort)
{
    CDaoSqlText filter;
    // The joining word is written only when the second condition will follow, as a filter must not
    // end with one.
    AddWhereLong(filter, druh != 0 ? kAnd : QString(), kFirma, firma);
    if (druh != 0)
        AddWhereByte(filter, {}, QStringLiteral("[druh]"), druh);
    openFiltered(rs, filter, sort, Failure::Reported);
}

// Both `druh` 0 and an empty `ico` leave their condition out, which gives four possible filters.
// Each condition is followed by a joining word exactly when a later one is present: `druh` 0 with
// an `ico` gives the firm joined straight to the [ico_kod] condition.
void CDaoZulpasDataZaklad::OpenOrganizaceByIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                                               const QString& ico)
{
    CDaoSqlText filter;
    AddWhereLong(filter, druh != 0 || !ico.isEmpty() ? kAnd : QString(), kFirma, firma);
    if (druh != 0)
        AddWhereByte(filter, !ico.isEmpty() ? kAnd : QString(), QStringLiteral("[druh]"), druh);
    if (!ico.isEmpty())
        AddWhereString(filter, {}, QStringLiteral("[ico_kod]"), ico);
    openFiltered(rs, filter, QStringLiteral("[ico_kod], [nazev]"), Failure::Reported);
}

// The counterpart of OpenOrganizaceByIco with the last condition turned round. An empty `ico`
// drops that condition here too, so both methods then select the same rows.
void CDaoZulpasDataZaklad::OpenOrganizaceOtherIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                                                  const QString& ico)
{
    CDaoSqlText filter;
    AddWhereLong(filter, druh != 0 || !ico.isEmpty() ? kAnd : QString(), kFirma, firma);
    if (druh != 0)
        AddWhereByte(filter, !ico.isEmpty() ? kAnd : QString(), QStringLiteral("[druh]"), druh);
    if (!ico.isEmpty())
        AddWhereNotString(filter, {}, QStringLiteral("[ico_kod]"), ico);
    openFiltered(rs, filter, QStringLiteral("[ico_kod], [nazev]"), Failure::Reported);
}

// Here `druh` is a plain key: 0 finds the rows that hold 0, not the rows of all kinds. The same
// goes for OpenStredCinnZak.
void CDaoZulpasDataZaklad::OpenByDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[druh]"), druh}}), {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenStredCinnZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak,
                                            quint8 druh)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[strcinzak_id]"), strcinzak},
                                   {QStringLiteral("[druh]"), druh}}),
                 {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByStrCinZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[strcinzak_id]"), strcinzak}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenFirmaStav(CDaoODBCRecordset& rs, qint32 ffirma)
{
    // Composed directly, because keyFilter begins with the column kFirma and this table is looked
    // up by [ffirma_id].
    CDaoSqlText filter;
    AddWhereLong(filter, {}, QStringLiteral("[ffirma_id]"), ffirma);
    openFiltered(rs, filter, {}, Failure::ReportedFatal, kOpenRecordSet);
}

// The same look-up as OpenFirmaStav for a caller that handles a failure itself: the exception
// comes unreported and nothing fatal is called.
void CDaoZulpasDataZaklad::OpenFirma(CDaoODBCRecordset& rs, qint32 ffirma)
{
    CDaoSqlText filter;
    AddWhereLong(filter, {}, QStringLiteral("[ffirma_id]"), ffirma);
    openFiltered(rs, filter, {}, Failure::Unreported);
}

void CDaoZulpasDataZaklad::OpenByJazyk(CDaoODBCRecordset& rs, qint32 firma, quint8 jazyk)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[jazyk]"), jazyk}}), {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[pracovnik_id]"), pracovnik}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByPPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 ppracovnik)
{
    openFiltered(rs, keyFilter(firma, {{QStringLiteral("[ppracovnik_id]"), ppracovnik}}), {},
                 Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenByPracovnikMesic(CDaoODBCRecordset& rs, qint32 firma,
                                                qint32 pracovnik, quint16 mesic)
{
    openFiltered(rs,
                 keyFilter(firma, {{QStringLiteral("[pracovnik_id]"), pracovnik},
                                   {QStringLiteral("[mesic]"), mesic}}),
                 {}, Failure::Reported);
}

void CDaoZulpasDataZaklad::OpenMzdaByKod(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik,
                                         quint16 kodOd, quint16 kodDo, quint16 mesic)
{
    // Composed by hand, since keyFilter makes equalities and the code is looked for in a range.
    // With `kodOd` equal to `kodDo` the range narrows to a single code.
    CDaoSqlText filter;
    AddWhereLong(filter, kAnd, kFirma, firma);
    AddWhereLong(filter, kAnd, QStringLiteral("[pracovnik_id]"), pracovnik);
    AddWhereBetweenLong(filter, kAnd, QStringLiteral("[kod]"), kodOd, kodDo);
    AddWhereWord(filter, {}, QStringLiteral("[mesic]"), mesic);
    openFiltered(rs, filter, {}, Failure::Reported);
}

// ---- grouped queries ----

void CDaoZulpasDataZaklad::loadPairs(const CDaoSqlText& statement, const QString& keyColumn,
                                     const QString& valueColumn, bool text,
                                     std::map<qint32, qint32>* numbers,
                                     std::map<qint32, QString>* texts)
{
    // Reads the statement's rows into one of the two maps: `texts` when `text` is true, `numbers`
    // otherwise. The chosen map must not be null, the other may be. The maps are not emptied here;
    // the callers do that first.
    CDaoODBCRecordset rs(&GetDatabase());
    rs.m_strSort = keyColumn;
    try {
        rs.Open(CDaoODBCRecordset::dbOpenSnapshot, statement, 0);
        while (!rs.IsEOF()) {
            // Declared inside the loop, so that a value from the row before cannot stay in it.
            qint32 key = 0;
            rs.GetFieldLong(keyColumn, key);
            if (text) {
                QString value;
                rs.GetFieldString(valueColumn, value);
                // emplace keeps what is there: when a key comes more than once, the first row read
                // wins and later ones are ignored. The same holds for the numbers.
                texts->emplace(key, value);
            } else {
                qint32 value = 0;
                rs.GetFieldLong(valueColumn, value);
                numbers->emplace(key, value);
            }
            rs.MoveNext();
        }
        rs.Close();
    } catch (const CDaoException& exception) {
        // Rows read before the failure are already in the map, so its content is incomplete when
        // an error ends the reading.
        FailFatally(exception, statement.text());
    }
}

namespace {

// Puts the condition behind the head. An empty one leaves out the word WHERE as well, since WHERE
// with nothing after it would not be valid SQL.
CDaoSqlText groupedStatement(const QString& head, const CDaoSqlText& condition)
{
    CDaoSqlText statement(head);
    if (!condition.isEmpty()) {
        statement += QStringLiteral(" WHERE ");
        statement += condition;
        statement += QStringLiteral(" ");
    }
    return statement;
}

} // namespace

// Counts the rows for each value of the key column. A value without rows has no entry in the map,
// so a missing key has to be read as 0. For table [PRAC] and key [utvar_id] the text is SELECT
// [utvar_id], COUNT(*) AS pocet FROM [PRAC], the condition, then GROUP BY [utvar_id].
void CDaoZulpasDataZaklad::LoadGroupCounts(const QString& table, const QString& keyColumn,
                                           const CDaoSqlText& condition,
                                           std::map<qint32, qint32>& map)
{
    map.clear();
    CDaoSqlText statement = groupedStatement(
        QStringLiteral("SELECT %1, COUNT(*) AS pocet FROM %2 ").arg(keyColumn, table), condition);
    statement += QStringLiteral(" GROUP BY ") + keyColumn + u' ';
    loadPairs(statement, keyColumn, QStringLiteral("pocet"), false, &map, nullptr);
}

// Like LoadGroupCounts with an expression of the caller's in place of the count. It goes into the
// SELECT as given, beside GROUP BY, so it should yield one value for each group, such as a MAX or
// SUM; the result is read as a qint32.
void CDaoZulpasDataZaklad::LoadGroupValues(const QString& table, const QString& keyColumn,
                                           const QString& valueExpression,
                                           const CDaoSqlText& condition,
                                           std::map<qint32, qint32>& map)
{
    map.clear();
    // The call of arg with all texts at once replaces the places in a single pass, so a "%1"
    // inside the expression stays as it is. Chained calls would replace it.
    CDaoSqlText statement = groupedStatement(
        QStringLiteral("SELECT %1, %2 AS pocet FROM %3 ").arg(keyColumn, valueExpression, table),
        condition);
    statement += QStringLiteral(" GROUP BY ") + keyColumn + u' ';
    loadPairs(statement, keyColumn, QStringLiteral("pocet"), false, &map, nullptr);
}

// Takes the text column before the key column, while the map goes from key to text. Nothing is
// grouped here, so a key may repeat in the table; its first text read is kept.
void CDaoZulpasDataZaklad::LoadValuePairs(const QString& table, const QString& textColumn,
                                          const QString& keyColumn, const CDaoSqlText& condition,
                                          std::map<qint32, QString>& map)
{
    map.clear();
    const CDaoSqlText statement = groupedStatement(
        QStringLiteral("SELECT %1, %2 FROM %3 ").arg(textColumn, keyColumn, table), condition);
    loadPairs(statement, keyColumn, textColumn, true, nullptr, &map);
}

// ---- counts ----

namespace {

// The text ends with WHERE, so the caller must add at least one condition before running it.
CDaoSqlText countHead(const QString& table)
{
    return CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM ") + table +
                       QStringLiteral(" WHERE "));
}

} // namespace

qint32 CDaoZulpasDataZaklad::CountUtvary(qint32 firma)
{
    CDaoSqlText query = countHead(QStringLiteral("[UTVAR]"));
    AddWhereLong(query, {}, kFirma, firma);
    return CountRecords(query, true);
}

qint32 CDaoZulpasDataZaklad::CountUtvaryUzivatele(qint32 firma, qint32 uzivatel)
{
    CDaoSqlText query = countHead(QStringLiteral("[UTVAR]"));
    AddWhereLong(query, kAnd, kFirma, firma);
    AddWhereLong(query, {}, QStringLiteral("[uzivatel_id]"), uzivatel);
    return CountRecords(query, true);
}

// Counts the firm's rows that hold `value` in the column. The public methods below differ just in
// the table they pass; the column name goes into the SQL text as it is and has to come from the
// program.
qint32 CDaoZulpasDataZaklad::countIn(const QString& table, qint32 firma, const QString& column,
                                     qint16 value)
{
    CDaoSqlText query = countHead(table);
    AddWhereLong(query, kAnd, kFirma, firma);
    AddWhereShort(query, {}, column, value);
    return CountRecords(query, true);
}

qint32 CDaoZulpasDataZaklad::CountOsdataUse(qint32 firma, const QString& column, qint16 value)
{
    return countIn(QStringLiteral("[OSDATA]"), firma, column, value);
}

qint32 CDaoZulpasDataZaklad::CountPPomerUse(qint32 firma, const QString& column, qint16 value)
{
    return countIn(QStringLiteral("[PPOMER]"), firma, column, value);
}

qint32 CDaoZulpasDataZaklad::CountPracUse(qint32 firma, const QString& column, qint16 value)
{
    return countIn(QStringLiteral("[PRAC]"), firma, column, value);
}

qint32 CDaoZulpasDataZaklad::CountRozpocetUse(qint32 firma, const QString& column, qint16 value)
{
    return countIn(QStringLiteral("[STRED_ROZPOCET]"), firma, column, value);
}

// Tells whether an organisation is used, not how often in total: the search stops at the first
// place with a hit. With no row in [SRAZKA] and 3 in [BANK_SPOJ] it returns 3 and does not ask
// [DAN].
qint32 CDaoZulpasDataZaklad::CountOrganizaceUse(qint32 firma, qint32 org)
{
    // One place where an organisation can be referred to. `kod` 0 means that the table is asked
    // without a condition on [kod]; [DAN] needs one, since the column to compare differs with the
    // code.
    struct Use
    {
        const char* table;
        qint32 kod;
        const char* column;
    };
    static constexpr Use uses[] = {{"[SRAZKA]", 0, "[org_id]"},
                                   {"[BANK_SPOJ]", 0, "[banka_id]"},
                                   {"[DAN]", 6100, "[pocjed]"},
                                   {"[DAN]", 6101, "[hodnota]"}};
    // Optional, so that the recordset is constructed inside the try yet lives on after it; one
    // recordset then serves all the counts of the loop.
    std::optional<CDaoODBCRecordset> rs;
    try {
        rs.emplace(&GetDatabase());
    } catch (const CDaoException& exception) {
        FailFatally(exception, {});
    }
    qint32 count = 0;
    for (const Use& use : uses) {
        CDaoSqlText query = countHead(QString::fromLatin1(use.table));
        AddWhereLong(query, kAnd, kFirma, firma);
        if (use.kod != 0)
            AddWhereLong(query, kAnd, QStringLiteral("[kod]"), use.kod);
        AddWhereLong(query, {}, QString::fromLatin1(use.column), org);
        count = CountRecordsOn(query, true, *rs);
        if (count > 0)
            return count;
    }
    return count;
}

// Returns the number of the firm's rows and leaves the recordset open. The count has a condition
// of its own, while the recordset opens with the filter it already carries: for the two to agree,
// the caller must have set the firm's filter before.
qint32 CDaoZulpasDataZaklad::CountAndOpen(CDaoODBCRecordset& rs, qint32 firma,
                                          const QString& firmaColumn)
{
    // The recordset's default SQL is put behind FROM, so it has to be a table name and not a whole
    // SELECT.
    CDaoSqlText query = countHead(rs.GetDefaultSQL());
    AddWhereLong(query, {}, firmaColumn.isEmpty() ? kFirma : firmaColumn, firma);
    const qint32 count = CountRecords(query, true);
    OpenRecordset(rs);
    return count;
}

// ---- cache look-ups ----

qint32 CDaoZulpasDataZaklad::FindCachedId(const UtvaryCache& cache, const QString& text)
{
    // Walks through the entries, as the cache is keyed by id. When several have the same name the
    // first one met is returned; 0 means that none has it.
    for (const auto& [id, info] : cache) {
        if (info.GetNazev() == text)
            return id;
    }
    return 0;
}

// The search of FindCachedId by code instead of name. The comparison is exact, letter case
// included.
qint32 CDaoZulpasDataZaklad::FindCachedIdByCode(const UtvaryCache& cache, const QString& text)
{
    for (const auto& [id, info] : cache) {
        if (info.GetKod() == text)
            return id;
    }
    return 0;
}

// An empty text can mean an unknown id or an entry without a name; the caller cannot tell them
// apart. The look-up adds nothing to the cache.
QString CDaoZulpasDataZaklad::GetCachedText(const UtvaryCache& cache, qint32 id)
{
    const auto found = cache.find(id);
    return found == cache.end() ? QString() : found->second.GetNazev();
}

QString CDaoZulpasDataZaklad::GetCachedCode(const UtvaryCache& cache, qint32 id)
{
    const auto found = cache.find(id);
    return found == cache.end() ? QString() : found->second.GetKod();
}

// Gives the entry's vlastnik_id, whatever the method's name suggests, and 0 for an unknown id.
qint32 CDaoZulpasDataZaklad::GetCachedWord(const UtvaryCache& cache, qint32 id)
{
    const auto found = cache.find(id);
    return found == cache.end() ? 0 : found->second.vlastnik_id;
}

// Gives druh_zar, not the textual code that GetCachedCode returns; 0 for an unknown id.
qint16 CDaoZulpasDataZaklad::GetCachedKod(const UtvaryCache& cache, qint32 id)
{
    const auto found = cache.find(id);
    return found == cache.end() ? qint16(0) : found->second.druh_zar;
}

// True when the validity touches the period by at least one day. A limit whose status is not valid
// counts as open. For March 2024 a validity starting on 31 March or ending on 1 March passes, one
// starting on 1 April does not. This is wider than the still-valid choice of OpenByPlatnost, which
// asks for validity through the last day.
bool CDaoZulpasDataZaklad::IsPlatnyVObdobi(const COleDateTime& platnostOd,
                                           const COleDateTime& platnostDo, const CAoObdobi& obdobi)
{
    const bool odOk = platnostOd.GetStatus() != COleDateTime::valid ||
                      IsDatumLessEqualOd(platnostOd, lastDay(obdobi));
    const bool doOk = platnostDo.GetStatus() != COleDateTime::valid ||
                      IsDatumGreaterEqualOd(platnostDo, firstDay(obdobi));
    return odOk && doOk;
}
