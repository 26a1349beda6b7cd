#include "db/upgrade/UpgradeDatabase.h"

#include "common/Language.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/DaoErrorReport.h"
#include "db/SqliteSpojeni.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

QString upgradeDatabaseFile(CDaoODBCDatabase& database)
{
    QSqlQuery query = database.Run(CDaoSqlText(QStringLiteral("PRAGMA database_list")));
    while (query.next())
        if (query.value(1).toString() == QLatin1String("main"))
            return query.value(2).toString();
    return {};
}

qint64 upgradeObjectCount(QSqlQuery& query)
{
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// Reads the copy back: the engine's check of every page and index, and the same schema and
// version as the data set it was made from.
QString upgradeCheckCopy(const QString& cesta, qint64 objekty, qint64 verze)
{
    const QString spojeni = QStringLiteral("upgrade-copy-") + QUuid::createUuid().toString();
    QString chyba;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
        db.setDatabaseName(cesta);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!OpenSqliteDefensive(db)) {
            chyba = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
                query.value(0).toString() != QLatin1String("ok"))
                chyba = QStringLiteral("integrity_check: ") + query.value(0).toString();
            else if (upgradeObjectCount(query) != objekty)
                chyba = QStringLiteral("the copy's schema differs");
            else if (!query.exec(QStringLiteral("SELECT verze FROM STAV_DATABAZE")) ||
                     !query.next() || query.value(0).toLongLong() != verze)
                chyba = QStringLiteral("the copy's version differs");
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(spojeni);
    return chyba;
}

// Writes the copy from the connection; what the copy must hold is read first. An error text,
// empty when the copy was written.
QString upgradeVacuumInto(const QSqlDatabase& db, const QString& cesta, qint64& objekty,
                          qint64& verze)
{
    QSqlQuery query(db);
    objekty = upgradeObjectCount(query);
    if (query.exec(QStringLiteral("SELECT verze FROM STAV_DATABAZE")) && query.next())
        verze = query.value(0).toLongLong();
    query.finish();
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(cesta);
    const bool hotovo = query.exec();
    const QString chyba = hotovo ? QString() : query.lastError().text();
    query.finish();
    return chyba;
}

} // namespace

QString WriteUpgradeCopy(CDaoODBCDatabase& database, int ulozenaVerze, int verzeProgramu,
                         QString& chyba)
{
    const QFileInfo soubor(upgradeDatabaseFile(database));
    if (soubor.fileName().isEmpty()) {
        chyba = QStringLiteral("the data set has no file");
        return {};
    }
    QString prefix;
    if (!LoadStringJazyk(prefix, kKonverzeZalohaPrefix, 1))
        prefix = QStringLiteral("ZALOHAx%s_%dx%d_");
    prefix.replace(QLatin1String("%s"), soubor.completeBaseName());
    prefix.replace(prefix.indexOf(QLatin1String("%d")), 2, QString::number(ulozenaVerze));
    prefix.replace(prefix.indexOf(QLatin1String("%d")), 2, QString::number(verzeProgramu));
    QString cesta;
    for (int n = 0; n < 100 && cesta.isEmpty(); ++n) {
        const QString kandidat =
            soubor.dir().filePath(prefix + QStringLiteral("%1.db").arg(n, 2, 10, QLatin1Char('0')));
        if (!QFile::exists(kandidat))
            cesta = kandidat;
    }
    if (cesta.isEmpty()) {
        chyba = QStringLiteral("no free name for ") + prefix;
        return {};
    }
    // The copy is written under a name of its own and takes its name only once it was read
    // back whole: a run ended while it writes leaves no file that looks like a copy. The file
    // is made empty for its owner alone first (it will hold every employee's personal data).
    const QString rozepsana = cesta + QStringLiteral(".part");
    // What a run ended while it wrote left under that name is no copy, its journal neither
    // (which SQLite would otherwise play into the new file).
    const auto smazatRozepsanou = [&] {
        for (const char* pripona : {"", "-journal", "-wal", "-shm"})
            QFile::remove(rozepsana + QLatin1String(pripona));
    };
    smazatRozepsanou();
    {
        QFile prazdna(rozepsana);
        if (!prazdna.open(QIODevice::WriteOnly) ||
            !prazdna.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            chyba = QStringLiteral("the copy's file could not be made: ") + prazdna.errorString();
            prazdna.remove();
            return {};
        }
    }
    // The copy is made on the program's own connection (the only one a data set opened
    // exclusively admits); should a statement still running there stand in the way, on a
    // connection of its own, from what the data set has committed.
    qint64 objekty = -1;
    qint64 verze = -1;
    chyba = upgradeVacuumInto(database.connection(), rozepsana, objekty, verze);
    if (!chyba.isEmpty() && QFile::resize(rozepsana, 0)) {
        const QString spojeni = QStringLiteral("upgrade-source-") + QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
            db.setDatabaseName(soubor.filePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            chyba = OpenSqliteDefensive(db) ? upgradeVacuumInto(db, rozepsana, objekty, verze)
                                            : db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(spojeni);
    }
    if (chyba.isEmpty())
        chyba = upgradeCheckCopy(rozepsana, objekty, verze);
    if (chyba.isEmpty() && !QFile::rename(rozepsana, cesta))
        chyba = QStringLiteral("the copy could not be given its name");
    if (!chyba.isEmpty()) {
        smazatRozepsanou();
        return {};
    }
    return cesta;
}

namespace {

// Nothing starts without the copy: written, read back and named to the user.
bool upgradeCopy(CDaoODBCDatabase& database, int od, int na, CKonverzeZpravy& zpravy,
                 const UpgradeArchiv& archivovat = {})
{
    QString chyba;
    const QString kopie =
        archivovat ? archivovat(od, na, chyba) : WriteUpgradeCopy(database, od, na, chyba);
    if (kopie.isEmpty()) {
        zpravy.ShowMessage(kKonverzeZalohaSelhala, {chyba});
        return false;
    }
    zpravy.ShowMessage(kKonverzeZaloha, {QDir::toNativeSeparators(kopie)});
    return true;
}

void upgradeReportError(const CDaoException& e, int od, int na, const char* funkce)
{
    QString kontext;
    if (!LoadStringJazyk(kontext, kKonverzeChybaDb, 1))
        kontext = QStringLiteral("(%d -> %d)");
    kontext.replace(kontext.indexOf(QLatin1String("%d")), 2, QString::number(od));
    kontext.replace(kontext.indexOf(QLatin1String("%d")), 2, QString::number(na));
    ReportDaoError(e, funkce, __FILE__, __LINE__, kontext);
}

} // namespace

void ZapsatLogKonverze(CDaoODBCDatabase& database, const QString& soubor, const QStringList& radky)
{
    // The engine's code of a disk or network error.
    constexpr qint32 kChybaDisku = 3043;
    const QFileInfo data(upgradeDatabaseFile(database));
    const QString cesta = data.dir().filePath(soubor);
    QFile log;
    QString chyba;
    if (!platform::OpenPrivateLog(log, cesta, false, &chyba))
        throw CDaoException(kChybaDisku, QStringLiteral("Zulpas"),
                            cesta + QStringLiteral(": ") + chyba);
    QByteArray text;
    for (const QString& radek : radky)
        text += (radek + QStringLiteral("\r\n")).toUtf8();
    if (log.write(text) != text.size() || !log.flush())
        throw CDaoException(kChybaDisku, QStringLiteral("Zulpas"),
                            cesta + QStringLiteral(": ") + log.errorString());
}

bool IsUpgradeMozny(qint32 druh, int ulozenaVerze, int verzeProgramu)
{
    if (verzeProgramu < ulozenaVerze)
        return false;
    if (verzeProgramu > ulozenaVerze && ulozenaVerze < 500)
        return false;
    // The server kinds keep their schema in the server's hands; the login says it was not
    // upgraded.
    return druh == 1;
}

bool UpgradeDatabase(CDaoODBCDatabase& database, int ulozenaVerze, int verzeProgramu, bool zeptat,
                     CKonverzeZpravy& zpravy, qint32 priznak, const UpgradeArchiv& archivovat)
{
    if (!IsUpgradeMozny(database.GetDatabaseKind(), ulozenaVerze, verzeProgramu))
        return false;
    if (zeptat && !zpravy.AskQuestion(kKonverzeOtazka))
        return false;
    if (!upgradeCopy(database, ulozenaVerze, verzeProgramu, zpravy, archivovat))
        return false;
    // No transaction is held around the chain and no version written after it: each link
    // commits its work with the version it reached, the last one the program's, so a chain
    // that stops keeps what its finished links did and takes back the failed link whole.
    CKonverzeAccessDB konverze(database, zpravy);
    try {
        konverze.Convert(ulozenaVerze, verzeProgramu, priznak);
    } catch (const CDaoException& e) {
        upgradeReportError(e, ulozenaVerze, verzeProgramu, __func__);
    }
    return true;
}

bool RebuildDatabase(CDaoODBCDatabase& database, int ulozenaVerze, int od, int na, bool zeptat,
                     CKonverzeZpravy& zpravy)
{
    if (database.GetDatabaseKind() != 1)
        return true;
    // A later data set holds these tables in the shape its own steps gave them, with their
    // keys and relations: the tables of 9.00 would break it.
    if (ulozenaVerze < 900 || ulozenaVerze > 901) {
        zpravy.ShowMessage(kKonverzeJen900, {CKonverzeAccessDB::FormatVerze(ulozenaVerze)});
        return false;
    }
    if (zeptat && !zpravy.AskQuestion(kKonverzeOtazka))
        return false;
    if (!upgradeCopy(database, od, na, zpravy))
        return false;
    const auto prikaz = [&](const char* sql) {
        database.Execute(CDaoSqlText(QString::fromLatin1(sql)));
    };
    CKonverzeAccessDB konverze(database, zpravy);
    try {
        prikaz("BEGIN IMMEDIATE");
        const bool hotovo = konverze.RebuildSameVersion(od, na);
        prikaz(hotovo ? "COMMIT" : "ROLLBACK");
    } catch (const CDaoException& e) {
        try {
            prikaz("ROLLBACK");
        } catch (const CDaoException&) {
        }
        upgradeReportError(e, od, na, __func__);
    }
    zpravy.ShowMessage(kKonverzeUkoncena);
    return true;
}
