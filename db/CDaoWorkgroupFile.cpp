/*
 * Keeps accounts, groups and memberships in one SQLite file and checks passwords against salted
 * hashes. Create writes a new file with its schema; the constructor opens an existing one under a
 * connection name of its own, by which later statements find the connection. Logon goes through
 * the count of failed attempts and then remembers the account, whose membership of the
 * administrators' group decides whether accounts and groups may be changed. A password change asks
 * for the old password instead. Callers group several changes with the transaction methods; the
 * destructor rolls back what was not committed.
 */
#include "db/CDaoWorkgroupFile.h"

#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoException.h"
#include "db/HesloHash.h"
#include "db/SqliteSpojeni.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <utility>

namespace {

const QString kSourceWorkgroup = QStringLiteral("Workgroup");
// Stored with each account's row and read back from there for the check, so another value here
// applies to new passwords while existing accounts can still log on.
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// "Po opakovaných neúspěšných pokusech o přihlášení je další pokus tohoto uživatele možný až
// za %d s. ..."
constexpr int kWaitForAttempt = 15881;

// The failed logons in a row of each account name (upper-cased, as `users.key`), so that
// every run logging on with this file shares them. A file made before the table has it added
// when it is opened; an archive's file without it is restored with it empty.
const QString kFailuresDefinition =
    QStringLiteral("CREATE TABLE IF NOT EXISTS ") + QLatin1String(CDaoWorkgroupFile::kFailures) +
    QStringLiteral(" (key TEXT PRIMARY KEY, count INTEGER NOT NULL, wait_until REAL NOT NULL)");

// An empty result means that hashing failed. It raises, so that an empty hash is neither stored
// nor compared with a stored one.
QByteArray hashPassword(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray hash = HashHesla(password, salt, iterations, kHashBytes);
    if (hash.isEmpty())
        throw CDaoException(CDaoWorkgroupFile::kCannotOpen, kSourceWorkgroup,
                            QStringLiteral("The password could not be hashed."));
    return hash;
}

QByteArray newSalt()
{
    const QByteArray salt = NahodnaSul(kSaltBytes);
    if (salt.isEmpty())
        throw CDaoException(CDaoWorkgroupFile::kCannotOpen, kSourceWorkgroup,
                            QStringLiteral("No random salt could be made."));
    return salt;
}

// The false keeps Qt from opening a closed connection as a side effect of the lookup. Handles are
// fetched by name for each use and not kept, because a connection can be removed cleanly only when
// no handle to it is left.
QSqlDatabase database(const QString& connectionName)
{
    return QSqlDatabase::database(connectionName, false);
}

// Binds the values to the question marks in their order and raises on any failure; a statement
// that could not be prepared is not executed. The returned query stands before its first row, so
// callers must call next() before reading a value.
QSqlQuery run(const QString& connectionName, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(database(connectionName));
    bool ok = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        throw CDaoException::fromSqlError(query.lastError(), kSourceWorkgroup);
    return query;
}

QString openFile(const QString& path, bool create)
{
    // A name of its own for each opening lets several objects hold the same file open at once
    // without replacing each other's connection.
    const QString name = QStringLiteral("zulpas-workgroup-") + QUuid::createUuid().toString();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // In milliseconds: a statement that meets another connection's lock waits up to 10 seconds
    // before it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!OpenSqliteDefensive(db)) {
        // The error is copied out before the handle is dropped, and the handle is dropped before
        // the connection is removed; Qt warns about a connection removed while still in use.
        const CDaoException error = CDaoException::fromSqlError(db.lastError(), kSourceWorkgroup);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
    try {
        // SQLite applies foreign keys per connection and by default leaves them off. Without this
        // line the ON DELETE CASCADE of members would do nothing, and DeleteUser would leave the
        // memberships behind.
        run(name, QStringLiteral("PRAGMA foreign_keys=ON"));
        if (create) {
            // `key` is the upper-cased name: names compare without regard to letter case.
            run(name, QStringLiteral("CREATE TABLE users (key TEXT PRIMARY KEY, name TEXT NOT "
                                     "NULL, pid TEXT, salt BLOB NOT NULL, hash BLOB NOT NULL, "
                                     "iterations INTEGER NOT NULL)"));
            run(name, QStringLiteral("CREATE TABLE groups (key TEXT PRIMARY KEY, name TEXT NOT "
                                     "NULL)"));
            run(name, QStringLiteral("CREATE TABLE members (user_key TEXT NOT NULL REFERENCES "
                                     "users(key) ON DELETE CASCADE, group_key TEXT NOT NULL "
                                     "REFERENCES groups(key) ON DELETE CASCADE, PRIMARY KEY "
                                     "(user_key, group_key))"));
            // The two groups every workgroup has.
            run(name, QStringLiteral("INSERT INTO groups (key, name) VALUES ('ADMINS', "
                                     "'Admins'), ('USERS', 'Users')"));
        } else {
            // WHERE 0 returns no rows, but preparing the statement fails when one of the three
            // tables or a named column is missing. An SQLite file of some other kind is so refused
            // on opening and not at the first logon.
            run(name,
                QStringLiteral(
                    "SELECT u.key, g.key, m.user_key FROM users u, groups g, members m WHERE 0"));
        }
        run(name, kFailuresDefinition);
    } catch (const CDaoException&) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw;
    }
    return name;
}

} // namespace

void CDaoWorkgroupFile::Create(const QString& path)
{
    // Tested first because opening an existing path would open that file and not start a new one.
    if (QFileInfo::exists(path))
        throw CDaoException(kNameExists, kSourceWorkgroup,
                            QStringLiteral("The workgroup file %1 exists already.").arg(path));
    const QString name = openFile(path, true);
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// SQLite by default creates a missing file when it opens one, so a mistyped path has to be caught
// before that. If openFile raises, it has already removed its connection; the destructor does not
// run for an object whose constructor threw.
CDaoWorkgroupFile::CDaoWorkgroupFile(const QString& path, CBoPrihlaseniPokusy::Hodiny hodiny)
    : m_hodiny(std::move(hodiny))
{
    if (!QFileInfo(path).isFile())
        throw CDaoException(kCannotOpen, kSourceWorkgroup,
                            QStringLiteral("The workgroup file %1 cannot be found.").arg(path));
    m_connectionName = openFile(path, false);
    m_path = path;
}

// The inner block ends the handle's life before the connection is removed. The rollback drops a
// transaction left open, for example when a caller gave up after an exception; its result is
// ignored, as there may be none to roll back.
CDaoWorkgroupFile::~CDaoWorkgroupFile()
{
    {
        QSqlDatabase db = database(m_connectionName);
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Compares without counting the attempt; that is left to checkLogon. An unknown name gives false
// just like a wrong password. The hash is computed with the salt and iteration count of the
// account's own row.
bool CDaoWorkgroupFile::CheckPassword(const QString& user, const QString& password) const
{
    QSqlQuery query = run(m_connectionName,
                          QStringLiteral("SELECT salt, hash, iterations FROM users WHERE key=?"),
                          {user.toUpper()});
    if (!query.next())
        return false;
    const QByteArray stored = query.value(1).toByteArray();
    const QByteArray computed =
        hashPassword(password, query.value(0).toByteArray(), query.value(2).toInt());
    return JeHashShodny(stored, computed);
}

// Checks a password through the attempt counter, which reads and writes its count by the two
// functions below. The key is upper-cased, so attempts as "Novak" and "NOVAK" add to one count.
// Returns normally only for a correct password with no wait pending.
void CDaoWorkgroupFile::checkLogon(const QString& user, const QString& password)
{
    const QString key = user.toUpper();
    const QString table = QLatin1String(kFailures);
    const CBoPrihlaseniPokusy::Uloziste vSouboru{
        [this, key, table] {
            QSqlQuery query = run(m_connectionName,
                                  QStringLiteral("SELECT count, wait_until FROM ") + table +
                                      QStringLiteral(" WHERE key=?"),
                                  {key});
            // A name without a row has no failures recorded and starts from the default count.
            return query.next() ? CBoPrihlaseniPokusy::Pocet{query.value(0).toInt(),
                                                             query.value(1).toDouble()}
                                : CBoPrihlaseniPokusy::Pocet{};
        },
        [this, key, table](const CBoPrihlaseniPokusy::Pocet& count) {
            // A count of zero removes the row, so the table holds just the names with failures
            // outstanding. Otherwise the row is replaced whole, as the key is unique.
            if (count.pocet <= 0)
                run(m_connectionName,
                    QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE key=?"), {key});
            else
                run(m_connectionName,
                    QStringLiteral("INSERT OR REPLACE INTO ") + table +
                        QStringLiteral(" (key, count, wait_until) VALUES (?,?,?)"),
                    {key, count.pocet, count.cekatDo});
        }};
    // Counted in the file, or where the file cannot be written (a file the user may only
    // read, a full disk) beside the user's settings, so that the count still holds for every
    // run of this user.
    CBoPrihlaseniPokusy attempts(
        CBoPrihlaseniPokusy::SNahradnim(
            vSouboru, CBoPrihlaseniPokusy::UUzivatele(QFileInfo(m_path).absoluteFilePath(), key)),
        m_hodiny);
    const CBoPrihlaseniPokusy::Overeni result =
        attempts.Overit([&] { return CheckPassword(user, password); });
    // The wait is looked at before the verdict, so the user learns how many seconds remain. Both
    // refusals carry the same error code and differ in their text.
    if (result.cekat > 0)
        throw CDaoException(
            kInvalidAccount, kSourceWorkgroup,
            platform::formatPrintf(platform::tr(kWaitForAttempt), {qint64(result.cekat)}));
    if (!result.spravne)
        throw CDaoException(kInvalidAccount, kSourceWorkgroup,
                            QStringLiteral("Not a valid account name or password."));
}

// The name is remembered as the file spells it, whatever letter case was typed. A failed check
// raises first and leaves the account logged on before unchanged.
void CDaoWorkgroupFile::Logon(const QString& user, const QString& password)
{
    checkLogon(user, password);
    m_user = storedName(QStringLiteral("users"), user);
}

// Ordered by rowid, so a newly added account comes after those already there. RenameUser in the
// accounts class depends on the order, as the first matching name decides there.
QStringList CDaoWorkgroupFile::GetUsers() const
{
    QStringList users;
    QSqlQuery query =
        run(m_connectionName, QStringLiteral("SELECT name FROM users ORDER BY rowid"));
    while (query.next())
        users.append(query.value(0).toString());
    return users;
}

QStringList CDaoWorkgroupFile::GetGroups() const
{
    QStringList groups;
    QSqlQuery query =
        run(m_connectionName, QStringLiteral("SELECT name FROM groups ORDER BY rowid"));
    while (query.next())
        groups.append(query.value(0).toString());
    return groups;
}

// An unknown user gives an empty list, not an error.
QStringList CDaoWorkgroupFile::GetGroupsOfUser(const QString& user) const
{
    QStringList groups;
    QSqlQuery query = run(m_connectionName,
                          QStringLiteral("SELECT g.name FROM groups g JOIN members m ON "
                                         "m.group_key = g.key WHERE m.user_key=? ORDER BY "
                                         "g.rowid"),
                          {user.toUpper()});
    while (query.next())
        groups.append(query.value(0).toString());
    return groups;
}

void CDaoWorkgroupFile::CreateUser(const QString& name, const QString& personalId,
                                   const QString& password)
{
    // Must be read before the insert, since afterwards the table is no longer empty and the first
    // account could not be told apart.
    const bool first = GetUsers().isEmpty();
    requireAdministrator();
    if (name.trimmed().isEmpty())
        throw CDaoException(kInvalidAccount, kSourceWorkgroup,
                            QStringLiteral("The account has no name."));
    // Accounts and groups share one set of names: with the group "Users" present, an account
    // "users" is refused.
    if (!storedName(QStringLiteral("users"), name).isEmpty() ||
        !storedName(QStringLiteral("groups"), name).isEmpty())
        throw CDaoException(kNameExists, kSourceWorkgroup,
                            QStringLiteral("The account name %1 exists already.").arg(name));
    const QByteArray salt = newSalt();
    // Keys are upper-cased by QString, which also handles accented letters; SQLite's own upper()
    // by default changes ASCII letters only. Lookups must build their keys the same way or they
    // miss the row.
    run(m_connectionName,
        QStringLiteral(
            "INSERT INTO users (key, name, pid, salt, hash, iterations) VALUES (?,?,?,?,?,?)"),
        {name.toUpper(), name, personalId, salt, hashPassword(password, salt, kIterations),
         kIterations});
    if (first) // the first account of a new file administers it
        run(m_connectionName,
            QStringLiteral("INSERT OR IGNORE INTO members (user_key, group_key) VALUES (?,?)"),
            {name.toUpper(), QString::fromLatin1(kAdminsGroup).toUpper()});
}

// The memberships go with the row by the cascade. Deleting the logged-on account also ends its
// right to make further changes while other accounts remain, so a rename must create the new
// account and fill its groups first.
void CDaoWorkgroupFile::DeleteUser(const QString& name)
{
    requireAdministrator();
    if (storedName(QStringLiteral("users"), name).isEmpty())
        throw CDaoException(kNotFound, kSourceWorkgroup,
                            QStringLiteral("The account %1 does not exist.").arg(name));
    run(m_connectionName, QStringLiteral("DELETE FROM users WHERE key=?"), {name.toUpper()});
}

void CDaoWorkgroupFile::CreateGroup(const QString& name)
{
    requireAdministrator();
    if (!storedName(QStringLiteral("users"), name).isEmpty() ||
        !storedName(QStringLiteral("groups"), name).isEmpty())
        throw CDaoException(kNameExists, kSourceWorkgroup,
                            QStringLiteral("The group name %1 exists already.").arg(name));
    run(m_connectionName, QStringLiteral("INSERT INTO groups (key, name) VALUES (?,?)"),
        {name.toUpper(), name});
}

void CDaoWorkgroupFile::AddUserToGroup(const QString& user, const QString& group)
{
    requireAdministrator();
    if (storedName(QStringLiteral("users"), user).isEmpty() ||
        storedName(QStringLiteral("groups"), group).isEmpty())
        throw CDaoException(kNotFound, kSourceWorkgroup,
                            QStringLiteral("The account or group does not exist."));
    // Adding a user to a group it already belongs to changes nothing and raises no error.
    run(m_connectionName,
        QStringLiteral("INSERT OR IGNORE INTO members (user_key, group_key) VALUES (?,?)"),
        {user.toUpper(), group.toUpper()});
}

// Needs no administrator: the old password is the permission, and a wrong one counts as a failed
// logon. Salt, hash and iteration count are replaced in one statement, because a hash can be
// checked only with the two values it was made from.
void CDaoWorkgroupFile::NewPassword(const QString& user, const QString& oldPassword,
                                    const QString& newPassword)
{
    checkLogon(user, oldPassword);
    const QByteArray salt = newSalt();
    run(m_connectionName,
        QStringLiteral("UPDATE users SET salt=?, hash=?, iterations=? WHERE key=?"),
        {salt, hashPassword(newPassword, salt, kIterations), kIterations, user.toUpper()});
}

// SQLite does not nest transactions, so a second call before CommitTrans or Rollback raises.
void CDaoWorkgroupFile::BeginTrans()
{
    QSqlDatabase db = database(m_connectionName);
    if (!db.transaction())
        throw CDaoException::fromSqlError(db.lastError(), kSourceWorkgroup);
}

// After a failed commit the caller may still call Rollback; otherwise the destructor does it.
void CDaoWorkgroupFile::CommitTrans()
{
    QSqlDatabase db = database(m_connectionName);
    if (!db.commit())
        throw CDaoException::fromSqlError(db.lastError(), kSourceWorkgroup);
}

void CDaoWorkgroupFile::Rollback()
{
    QSqlDatabase db = database(m_connectionName);
    if (!db.rollback())
        throw CDaoException::fromSqlError(db.lastError(), kSourceWorkgroup);
}

// Passes while the file has no accounts, since nobody could log on to create the first one. After
// that it needs a logged-on member of the administrators' group. Membership is read from the file
// at each call, so its loss takes effect at once.
void CDaoWorkgroupFile::requireAdministrator() const
{
    QSqlQuery count = run(m_connectionName, QStringLiteral("SELECT count(*) FROM users"));
    if (count.next() && count.value(0).toInt() == 0)
        return; // the first account of a new file
    if (m_user.isEmpty() || !isMember(m_user, QString::fromLatin1(kAdminsGroup)))
        throw CDaoException(kNoPermission, kSourceWorkgroup,
                            QStringLiteral("You do not have the permission to change accounts."));
}

bool CDaoWorkgroupFile::isMember(const QString& user, const QString& group) const
{
    QSqlQuery query = run(m_connectionName,
                          QStringLiteral("SELECT 1 FROM members WHERE user_key=? AND group_key=?"),
                          {user.toUpper(), group.toUpper()});
    return query.next();
}

// Returns the name as stored, or an empty string when there is none, which the callers use as
// their test for existence. The table name is joined into the statement because SQL cannot bind
// identifiers; pass only the fixed names "users" or "groups".
QString CDaoWorkgroupFile::storedName(const QString& table, const QString& name) const
{
    QSqlQuery query =
        run(m_connectionName,
            QStringLiteral("SELECT name FROM ") + table + QStringLiteral(" WHERE key=?"),
            {name.toUpper()});
    return query.next() ? query.value(0).toString() : QString();
}
