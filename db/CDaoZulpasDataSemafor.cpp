// Record locks between program runs on one database (STAV_SEMAFOR). The desktop kind keeps
// the employee lock, as cooperative rows counted like the server's, and the login, as one row
// per run, so that a run logged in is seen by the others; every other acquire succeeds there
// and nothing is written. A desktop run's rows name its session, a file lock that ends with
// the run however it ends; rows of ended runs are freed by the next run that meets them.

#include "common/Datum.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSemaforDialekt.h"
#include "db/CDaoSemaforInfo.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/TextWidthRule.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <QSysInfo>
#include <QVariant>
#include <set>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

const QString kUzivatel = QStringLiteral("[uzivatel_id]");
const QString kDruh = QStringLiteral("[semaf_type]");
const QString kFlag = QStringLiteral("[semaf_flag]");
const QString kPracovnik = QStringLiteral("[pracov_id]");
const QString kGuid = QStringLiteral("[semaf_guid]");
const QString kTabulkaSemaforu = QStringLiteral("STAV_SEMAFOR");
// The user's login to the firm.
constexpr qint16 kDruhPrihlaseni = 10;
// The lock of the employee open for editing; its rows name the employee.
constexpr qint16 kDruhPracovnik = 1000;
constexpr qint16 kDruhSestavy = 400;
// A lock row cannot name the run: its session file cannot be held.
constexpr qint32 kChybaRelace = 3051;
constexpr int kDotazOdblokovat = 6671;

// A bound statement's text as the composer prepares it for the desktop kind (its closing
// semicolon and three spaces), made once on the heap: its prepared statement is then found by
// the text's characters at every run, as for a text the composer prepared.
QString hotovyText(QStringView text)
{
    return text.toString() + QStringLiteral(";   ");
}

// An employee's hold counted by one write: the user's one row of the kind holding nothing, no
// other row holding the employee.
const QString kDrzeniPracovnika =
    hotovyText(u"UPDATE STAV_SEMAFOR SET pracov_id=?, semaf_flag=semaf_flag+1, serial_num=?, "
               u"semaf_guid=? WHERE firma_id=? AND uzivatel_id=? AND semaf_type=? AND semaf_flag=0 "
               u"AND NOT EXISTS (SELECT 1 FROM STAV_SEMAFOR AS druhy WHERE druhy.firma_id=? AND "
               u"druhy.uzivatel_id=? AND druhy.semaf_type=? AND druhy.rowid<>STAV_SEMAFOR.rowid) "
               u"AND (SELECT IFNULL(SUM(jiny.semaf_flag),0) FROM STAV_SEMAFOR AS jiny WHERE "
               u"jiny.firma_id=? AND jiny.pracov_id=? AND jiny.semaf_type=? AND "
               u"jiny.rowid<>STAV_SEMAFOR.rowid)=0");
// The hold given back, the user's rows freed where that leaves no hold on them.
const QString kUvolneniPracovnika =
    hotovyText(u"UPDATE STAV_SEMAFOR SET server_sid=?, serial_num=?, pracov_id=?, "
               u"semaf_guid=NULL, semaf_time=NULL, wwks_name=NULL, wwks_user=NULL "
               u",semaf_flag=semaf_flag-1 WHERE firma_id=? AND uzivatel_id=? AND semaf_type=? "
               u"AND (SELECT IFNULL(SUM(semaf_flag),0)-COUNT(semaf_flag) FROM STAV_SEMAFOR "
               u"WHERE firma_id=? AND uzivatel_id=? AND semaf_type=? )=0");

// Whether the user's row of the employee lock (?1 the firm, ?2 the user) is free as a release
// leaves it, is the user's one row of the kind, and no other row holds the employee (?3): a
// hold counted by the write above and given back by the release below would leave it as it is.
// The numbers stand in the text: the kind and the program's serial number.
constexpr const char* kVolnyPracovnik =
    "SELECT 1 FROM STAV_SEMAFOR WHERE firma_id=?1 AND uzivatel_id=?2 AND semaf_type=1000 AND "
    "typeof(semaf_flag)='integer' AND semaf_flag=0 AND typeof(server_sid)='integer' AND "
    "server_sid=0 AND typeof(serial_num)='integer' AND serial_num=40100 AND "
    "typeof(pracov_id)='integer' AND pracov_id=0 AND semaf_guid IS NULL AND semaf_time IS NULL "
    "AND wwks_name IS NULL AND wwks_user IS NULL AND NOT EXISTS (SELECT 1 FROM STAV_SEMAFOR AS "
    "druhy WHERE druhy.firma_id=?1 AND druhy.uzivatel_id=?2 AND druhy.semaf_type=1000 AND "
    "druhy.rowid<>STAV_SEMAFOR.rowid) AND (SELECT IFNULL(SUM(jiny.semaf_flag),0) FROM "
    "STAV_SEMAFOR AS jiny WHERE jiny.firma_id=?1 AND jiny.pracov_id=?3 AND jiny.semaf_type=1000 "
    "AND jiny.rowid<>STAV_SEMAFOR.rowid)=0";
static_assert(kDruhPracovnik == 1000 && CDaoZulpasDataPrihlaseni::kSerialNum == 40100,
              "the numbers written in the free row's text");

CDaoRowValues radekUzivatele(qint32 firma, qint32 uzivatel, qint16 druh)
{
    return CDaoRowValues().Long(kFirma, firma).Long(kUzivatel, uzivatel).Short(kDruh, druh);
}

// The operating-system user of this run.
QString systemovyUzivatel()
{
    const QString uzivatel = qEnvironmentVariable("USER");
    return uzivatel.isEmpty() ? qEnvironmentVariable("USERNAME") : uzivatel;
}

// The holder details of a free row; the counter is written by the caller where it says so.
CDaoRowValues volnyRadek(qint32 serial)
{
    CDaoRowValues values;
    values.Long(QStringLiteral("server_sid"), 0)
        .Long(QStringLiteral("serial_num"), serial)
        .Long(QStringLiteral("pracov_id"), 0)
        .Text(QStringLiteral("semaf_guid"), {})
        .Date(QStringLiteral("semaf_time"), InitDatumNull())
        .Text(QStringLiteral("wwks_name"), {})
        .Text(QStringLiteral("wwks_user"), {});
    return values;
}

// The sum of the hold counters of the rows the condition selects; a failure ends the program.
qint64 soucetDrzeni(CDaoZulpasData& data, const CDaoRowValues& podminka)
{
    CDaoStavSemafor rs(nullptr);
    CDaoSqlText suma;
    data.BeginSum(rs, suma, kFlag);
    data.BeginWhere(suma);
    podminka.ComposeConditions(data, suma);
    return data.GetSum(suma, kFlag);
}

} // namespace

bool CDaoZulpasDataPrihlaseni::jeServerovyDruh() const
{
    const qint32 kind = GetDatabaseKind();
    return kind == 6 || kind == 10;
}

bool CDaoZulpasDataPrihlaseni::vedeSemafor(qint16 druh) const
{
    // The report lock (400) keeps its rows there too: it is what keeps two users from changing
    // the firm's report definitions at the same time.
    return jeServerovyDruh() || druh == kDruhPracovnik || druh == kDruhPrihlaseni ||
           druh == kDruhSestavy;
}

void CDaoZulpasDataPrihlaseni::zahajitRelaci(const QString& guid)
{
    if (!m_relace.Zahajit(GetConnectString(), guid))
        throw CDaoException(kChybaRelace, QStringLiteral("Session"),
                            QStringLiteral("The run's session file beside the data set '%1' "
                                           "cannot be held.")
                                .arg(GetConnectString()));
}

void CDaoZulpasDataPrihlaseni::uvolnitOpusteneSemafory()
{
    // An open transaction of the desktop kind holds the database's write lock: no other run
    // writes a lock row while it lasts, and this run's own writes name this run. So the rows
    // freed by the first pass in the transaction stay freed, and a second pass finds nothing
    // new, until the transaction ends or goes back to its savepoint (the epoch changes then).
    // A pay run takes an employee's lock for each employee inside one transaction.
    if (GetTransactionFlag() != 0 && m_uklidSemaforu == GetTransactionEpoch())
        return;
    ZapsatOdlozeny();
    // The runs that hold rows; an empty GUID is a held row that names no run at all.
    std::set<QString> behy;
    CDaoStavSemafor rs(&GetDatabase());
    CDaoRowMapper(*this).Load(rs, CDaoRowFilter().NotLong(kFlag, 0), {},
                              [&] { behy.insert(rs.m_semaf_guid); });
    CDaoTransScopeGuard scope(GetTransScope());
    for (const QString& beh : behy) {
        if (!beh.isEmpty() &&
            (beh == m_relace.GetGuid() || CDaoRelaceBehu::Zije(GetConnectString(), beh)))
            continue;
        CDaoSqlText podminka;
        CDaoRowFilter(CDaoRowValues().Text(kGuid, beh)).NotLong(kFlag, 0).Compose(*this, podminka);
        uvolnitSemafory(podminka, true);
    }
    scope.Commit();
    m_uklidSemaforu = GetTransactionFlag() != 0 ? GetTransactionEpoch() : -1;
}

qint32 CDaoZulpasDataPrihlaseni::prihlasitBeh(qint32 firma, qint32 uzivatel, qint32 serial,
                                              const QString& guid)
{
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper mapper(*this);
    const CDaoRowFilter beh =
        CDaoRowFilter(
            CDaoRowValues().Long(kFirma, firma).Short(kDruh, kDruhPrihlaseni).Text(kGuid, guid))
            .NotLong(kFlag, 0);
    if (mapper.Count(rs, beh) > 0)
        return 2; // this run is logged in already
    // The row says where the run works, so that the others can tell the user.
    mapper.Insert(rs, radekUzivatele(firma, uzivatel, kDruhPrihlaseni),
                  CDaoRowValues()
                      .Long(QStringLiteral("semaf_flag"), 1)
                      .Long(QStringLiteral("server_sid"), 0)
                      .Long(QStringLiteral("serial_num"), serial)
                      .Long(QStringLiteral("pracov_id"), 0)
                      .Text(QStringLiteral("semaf_guid"), guid)
                      .Text(QStringLiteral("wwks_name"), QSysInfo::machineHostName().left(255))
                      .Text(QStringLiteral("wwks_user"), systemovyUzivatel().left(255)));
    return 1;
}

bool CDaoZulpasDataPrihlaseni::FindPrihlaseni(qint32 firma, qint32 uzivatel, QString& stanice)
{
    stanice.clear();
    ZapsatOdlozeny();
    // Only a run that still lives holds the user's login.
    ClearDeadSemafory(firma);
    CDaoStavSemafor rs(&GetDatabase());
    bool nalezeno = false;
    CDaoRowMapper(*this).Load(
        rs, CDaoRowFilter(radekUzivatele(firma, uzivatel, kDruhPrihlaseni)).NotLong(kFlag, 0), {},
        [&] {
            if (nalezeno)
                return;
            nalezeno = true;
            stanice = rs.m_wwks_name.trimmed();
            const QString uzivatelStanice = rs.m_wwks_user.trimmed();
            if (!uzivatelStanice.isEmpty())
                stanice += (stanice.isEmpty() ? QString() : QStringLiteral(", ")) +
                           QStringLiteral("uživatel systému ") + uzivatelStanice;
        });
    return nalezeno;
}

CDaoSemaforDialekt CDaoZulpasDataPrihlaseni::GetSemaforDialekt() const
{
    return CDaoSemaforDialekt::ForKind(GetDatabaseKind());
}

void CDaoZulpasDataPrihlaseni::uvolnitSemafory(const CDaoSqlText& podminka, bool nulovatFlag)
{
    const VazaniCisel vazani(*this, true);
    CDaoRowValues values = volnyRadek(kSerialNum);
    if (nulovatFlag)
        values.Long(QStringLiteral("semaf_flag"), 0);
    CDaoStavSemafor rs(nullptr);
    // A desktop run's login row was made by its login: freed, it goes.
    if (!jeServerovyDruh())
        CDaoRowMapper(*this).Delete(rs, CDaoRowFilter()
                                            .Condition(podminka)
                                            .Equal(CDaoRowValues().Short(kDruh, kDruhPrihlaseni))
                                            .NotText(kGuid, {}));
    CDaoSqlText statement;
    BeginUpdate(rs, statement);
    values.ComposeSet(*this, statement);
    BeginWhere(statement);
    statement += podminka;
    ExecuteSQL(statement);
}

qint32 CDaoZulpasDataPrihlaseni::AcquireSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                                qint32 pracovnik, qint32 serial,
                                                const QString& guid)
{
    if (!vedeSemafor(druh))
        return 1;
    // Every lock function but the release that gives it back reads the lock table with the
    // hold held back written.
    ZapsatOdlozeny();
    const VazaniCisel vazani(*this, true);
    if (!jeServerovyDruh()) {
        zahajitRelaci(guid);
        uvolnitOpusteneSemafory();
        if (druh == kDruhPrihlaseni)
            return prihlasitBeh(firma, uzivatel, serial, guid);
    }
    const bool jePracovnik = druh == kDruhPracovnik;
    if (jePracovnik && !jeServerovyDruh()) {
        qint64 drzeni = 0;
        if (drzetPracovnika(firma, uzivatel, pracovnik, serial, guid, drzeni))
            return qint32(drzeni);
    }
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper mapper(*this);
    const CDaoRowValues radek = radekUzivatele(firma, uzivatel, druh);
    // The desktop kind keeps the employee lock as cooperative rows: a user without a row of
    // the kind gets one, so that the counting below has a row to count.
    if (!jeServerovyDruh() && mapper.Count(rs, radek) == 0)
        InsertSemafor(firma, uzivatel, druh, serial);
    // The employee that the user's row names now, so that a refusal gives it back.
    qint32 predchozi = 0;
    if (jePracovnik) {
        CDaoSqlText query;
        BeginGetId(rs, query, kPracovnik);
        BeginWhere(query);
        radek.ComposeConditions(*this, query);
        predchozi = QueryId(query);
    }
    CDaoRowValues pricist;
    if (jePracovnik)
        pricist.Long(kPracovnik, pracovnik);
    pricist.Expression(kFlag, QStringLiteral("[semaf_flag]+1"));
    mapper.Update(rs, radek, pricist);

    // One statement counted the hold; the sum right after it decides. Other kinds count the
    // user's own row, the employee's lock every row that names the employee.
    CDaoRowValues podminka;
    podminka.Long(kFirma, firma);
    if (jePracovnik)
        podminka.Long(kPracovnik, pracovnik);
    else
        podminka.Long(kUzivatel, uzivatel);
    const qint64 drzeni = soucetDrzeni(celek(), podminka.Short(kDruh, druh));

    if (drzeni == 1 && !jeServerovyDruh()) {
        // No server session: the holder is named by the run's serial number and GUID.
        mapper.Update(rs, radek,
                      CDaoRowValues()
                          .Long(QStringLiteral("serial_num"), serial)
                          .Long(QStringLiteral("pracov_id"), pracovnik)
                          .Text(QStringLiteral("semaf_guid"), guid));
    } else if (drzeni == 1) {
        const CDaoSemaforDialekt dialekt = GetSemaforDialekt();
        mapper.Update(rs, radek,
                      CDaoRowValues()
                          .Expression(QStringLiteral("server_sid"), dialekt.session)
                          .Expression(QStringLiteral("semaf_time"), dialekt.cas)
                          .Expression(QStringLiteral("wwks_name"), dialekt.stanice)
                          .Text(QStringLiteral("wwks_user"), {})
                          .Long(QStringLiteral("serial_num"), serial)
                          .Long(QStringLiteral("pracov_id"), pracovnik)
                          .Text(QStringLiteral("semaf_guid"), guid));
    } else if (drzeni > 1) {
        CDaoRowValues vratit;
        if (jePracovnik)
            vratit.Long(kPracovnik, predchozi);
        vratit.Expression(kFlag, QStringLiteral("[semaf_flag]-1"));
        mapper.Update(rs, radek, vratit);
    }
    return drzeni;
}

bool CDaoZulpasDataPrihlaseni::drzetPracovnika(qint32 firma, qint32 uzivatel, qint32 pracovnik,
                                               qint32 serial, const QString& guid, qint64& drzeni)
{
    // The numbers and the run's name are bound: without the statement trace (which gets each
    // statement as composed) the read and the counting write take the one text the composer
    // gives for every employee as it stands (composing them cost more than running them). A name
    // the composer would write otherwise (none, or too wide) takes the composed statements.
    const bool pevne =
        !IsTraceOpen() && !guid.isEmpty() &&
        CheckTextWidth(QStringLiteral("STAV_SEMAFOR"), QStringLiteral("semaf_guid"), guid)
            .isEmpty();
    // The usual case, the user's one row holding nothing and no other row holding the employee,
    // is counted by one write whose condition asks just that (the engine reads the subqueries
    // for the one row the key selects); the hold is then 1. A user with a second row of the
    // kind is not that case. Where the write changes no row, nothing was written and the read
    // below decides as it would have.
    if (pevne) {
        CDaoSqlText zapis(kDrzeniPracovnika);
        zapis.reserveValues(12);
        zapis.bindValue(pracovnik);
        zapis.bindValue(serial);
        zapis.bindValue(guid);
        for (const qint32 hodnota :
             {firma, uzivatel, qint32(kDruhPracovnik), firma, uzivatel, qint32(kDruhPracovnik),
              firma, pracovnik, qint32(kDruhPracovnik)})
            zapis.bindValue(hodnota);
        if (odlozitDrzeni(firma, uzivatel, pracovnik, zapis)) {
            drzeni = 1;
            return true;
        }
        ExecuteSQLHotovy(zapis);
        if (GetDatabase().GetRecordsAffected() == 1) {
            drzeni = 1;
            return true;
        }
    }
    // The user's row with the holds of every other row that names the employee, read at once.
    const CDaoRowValues radek = radekUzivatele(firma, uzivatel, kDruhPracovnik);
    CDaoSqlText dotaz(
        QStringLiteral("SELECT [pracov_id],[serial_num],[semaf_guid],[semaf_flag],(SELECT "
                       "IFNULL(SUM([semaf_flag]),0) FROM [STAV_SEMAFOR] AS [jiny] WHERE "));
    if (pevne) {
        dotaz += QStringLiteral("[firma_id]=? AND [pracov_id]=? AND [semaf_type]=? AND "
                                "[jiny].rowid<>[STAV_SEMAFOR].rowid) FROM [STAV_SEMAFOR] WHERE "
                                "[firma_id]=? AND [uzivatel_id]=? AND [semaf_type]=? ");
        for (const qint32 hodnota :
             {firma, pracovnik, qint32(kDruhPracovnik), firma, uzivatel, qint32(kDruhPracovnik)})
            dotaz.bindValue(hodnota);
    } else {
        CDaoRowValues()
            .Long(kFirma, firma)
            .Long(kPracovnik, pracovnik)
            .Short(kDruh, kDruhPracovnik)
            .ComposeConditions(*this, dotaz, true);
        dotaz += QStringLiteral("[jiny].rowid<>[STAV_SEMAFOR].rowid) FROM [STAV_SEMAFOR]");
        BeginWhere(dotaz);
        radek.ComposeConditions(*this, dotaz);
    }
    QStringList sloupce;
    std::vector<std::vector<QVariant>> radky;
    try {
        GetDatabase().RunRead(dotaz, sloupce, radky);
    } catch (const CDaoException& exception) {
        FailFatally(exception, dotaz.text());
    }
    if (radky.size() != 1)
        return false;
    const std::vector<QVariant>& byl = radky.front();
    // Counted and named at once; the sum over every row naming the employee decides. Where
    // the user's row holds nothing and no other row holds the employee, that sum is 1 and the
    // hold is given by the one write.
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper mapper(*this);
    if (pevne) {
        CDaoSqlText zapis(QStringLiteral("UPDATE STAV_SEMAFOR SET pracov_id=?, "
                                         "semaf_flag=semaf_flag+1, serial_num=?, semaf_guid=?  "
                                         "WHERE firma_id=? AND uzivatel_id=? AND semaf_type=?"));
        zapis.bindValue(pracovnik);
        zapis.bindValue(serial);
        zapis.bindValue(guid);
        for (const qint32 hodnota : {firma, uzivatel, qint32(kDruhPracovnik)})
            zapis.bindValue(hodnota);
        ExecuteSQL(zapis);
    } else {
        mapper.Update(rs, radek,
                      CDaoRowValues()
                          .Long(kPracovnik, pracovnik)
                          .Expression(kFlag, QStringLiteral("[semaf_flag]+1"))
                          .Long(QStringLiteral("serial_num"), serial)
                          .Text(QStringLiteral("semaf_guid"), guid));
    }
    if (!byl[3].isNull() && byl[3].toLongLong() == 0 && byl[4].toLongLong() == 0) {
        drzeni = 1;
        return true;
    }
    drzeni = soucetDrzeni(celek(), CDaoRowValues()
                                       .Long(kFirma, firma)
                                       .Long(kPracovnik, pracovnik)
                                       .Short(kDruh, kDruhPracovnik));
    if (drzeni == 1)
        return true;
    // Not held by this user alone: the run's name goes as it came; a refused hold also gives
    // back the count and the employee the row named.
    CDaoRowValues vratit;
    if (drzeni > 1)
        vratit.Long(kPracovnik, byl[0].isNull() ? 0 : byl[0].toInt())
            .Expression(kFlag, QStringLiteral("[semaf_flag]-1"));
    if (byl[1].isNull())
        vratit.Expression(QStringLiteral("serial_num"), QStringLiteral("NULL"));
    else
        vratit.Long(QStringLiteral("serial_num"), byl[1].toInt());
    if (byl[2].isNull())
        vratit.Expression(QStringLiteral("semaf_guid"), QStringLiteral("NULL"));
    else if (byl[2].toString().isEmpty())
        vratit.Expression(QStringLiteral("semaf_guid"), QStringLiteral("''"));
    else
        vratit.Text(QStringLiteral("semaf_guid"), byl[2].toString());
    mapper.Update(rs, radek, vratit);
    return true;
}

bool CDaoZulpasDataPrihlaseni::odlozitDrzeni(qint32 firma, qint32 uzivatel, qint32 pracovnik,
                                             CDaoSqlText& zapis)
{
    if (GetDatabaseKind() != 1 || GetTransactionFlag() == 0)
        return false;
    // Only a write transaction of the connection keeps every other run out until it ends.
    {
        const CDaoPujcenyPrikaz prikaz = GetDatabase().KeptSqliteStatement(kVolnyPracovnik);
        sqlite3_stmt* dotaz = prikaz.get();
        if (!dotaz || sqlite3_txn_state(sqlite3_db_handle(dotaz), "main") != SQLITE_TXN_WRITE)
            return false;
        if (sqlite3_bind_int(dotaz, 1, firma) != SQLITE_OK ||
            sqlite3_bind_int(dotaz, 2, uzivatel) != SQLITE_OK ||
            sqlite3_bind_int(dotaz, 3, pracovnik) != SQLITE_OK || sqlite3_step(dotaz) != SQLITE_ROW)
            return false;
    }
    // The scope's refusals are those of the write.
    try {
        GetTransScope().BeginTrans();
    } catch (const CDaoException& exception) {
        FailFatally(exception, zapis.text());
    }
    m_odlozeneDrzeni = {firma, uzivatel, OdlozitZapis(std::move(zapis))};
    return true;
}

qint32 CDaoZulpasDataPrihlaseni::ReassertSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                                 qint32 pracovnik, qint32 serial,
                                                 const QString& guid)
{
    if (!vedeSemafor(druh))
        return 1;
    ZapsatOdlozeny();
    if (!jeServerovyDruh()) {
        zahajitRelaci(guid);
        if (druh == kDruhPrihlaseni) {
            prihlasitBeh(firma, uzivatel, serial, guid);
            return 1;
        }
    }
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper mapper(*this);
    // The employee locks of the other users name the employees they edit; only this user's
    // row loses its holder details.
    CDaoRowValues radky;
    radky.Long(kFirma, firma).Short(kDruh, druh);
    if (druh == kDruhPracovnik)
        radky.Long(kUzivatel, uzivatel);
    mapper.Update(rs, radky, volnyRadek(0));
    CDaoRowValues drzet;
    if (druh == kDruhPracovnik)
        drzet.Long(kPracovnik, pracovnik);
    drzet.Long(kFlag, 1);
    // Without a server session the row names the run, or nothing would free it after a crash.
    if (!jeServerovyDruh())
        drzet.Long(QStringLiteral("serial_num"), serial).Text(QStringLiteral("semaf_guid"), guid);
    mapper.Update(rs, radekUzivatele(firma, uzivatel, druh), drzet);
    return 1;
}

void CDaoZulpasDataPrihlaseni::ReleaseSemafor(qint32 firma, qint32 uzivatel, qint16 druh)
{
    if (!vedeSemafor(druh))
        return;
    if (druh == kDruhPracovnik && !IsTraceOpen() && m_odlozeneDrzeni.firma == firma &&
        m_odlozeneDrzeni.uzivatel == uzivatel && JeOdlozeny(m_odlozeneDrzeni.zapis)) {
        // The hold that no one saw is given back: the row stays free as it is, as the release's
        // write would leave it; the scope refuses as it would refuse that write.
        try {
            GetTransScope().BeginTrans();
        } catch (const CDaoException& exception) {
            FailFatally(exception, kUvolneniPracovnika);
        }
        ZrusitOdlozeny();
        m_volnyZamek = {firma, uzivatel, GetTransactionEpoch(), GetDatabase().GetOpenSerial(),
                        GetDatabase().GetRowWrites(kTabulkaSemaforu)};
        return;
    }
    ZapsatOdlozeny();
    const VazaniCisel vazani(*this, true);
    if (!jeServerovyDruh() && druh == kDruhPrihlaseni) {
        if (!m_relace.GetGuid().isEmpty()) {
            CDaoStavSemafor rs(nullptr);
            CDaoRowMapper(*this).Delete(
                rs, radekUzivatele(firma, uzivatel, druh).Text(kGuid, m_relace.GetGuid()));
        }
        return;
    }
    // The user's row, and the recordset naming its table, are made only for the statements that
    // compose them: the desktop kind's usual release binds its numbers to a fixed text.
    const auto radek = [&] { return radekUzivatele(firma, uzivatel, druh); };
    if (!jeServerovyDruh()) {
        // The desktop kind gives the hold back and frees the rows in one write where that
        // leaves no hold on them (as the sum below would: no sum is none). The holds left are
        // those counted less one for each row that counts one; the engine reads that
        // subquery once, before it writes the first row. Its login rows are not this kind's.
        CDaoSqlText statement;
        if (!IsTraceOpen()) {
            // The numbers bound, the text is the same at every release, as the kind runs it.
            statement.text() = kUvolneniPracovnika;
            statement.reserveValues(9);
            for (const qint32 hodnota : {0, qint32(kSerialNum), 0, firma, uzivatel, qint32(druh),
                                         firma, uzivatel, qint32(druh)})
                statement.bindValue(hodnota);
            ExecuteSQLHotovy(statement);
        } else {
            const CDaoStavSemafor rs(nullptr);
            const CDaoRowValues uzivatele = radek();
            BeginUpdate(rs, statement);
            volnyRadek(kSerialNum).ComposeSet(*this, statement);
            statement += QStringLiteral(",[semaf_flag]=[semaf_flag]-1");
            BeginWhere(statement);
            uzivatele.ComposeConditions(*this, statement, true);
            statement += QStringLiteral("(SELECT IFNULL(SUM([semaf_flag]),0)-COUNT([semaf_flag]) "
                                        "FROM [STAV_SEMAFOR] WHERE ");
            uzivatele.ComposeConditions(*this, statement);
            statement += QStringLiteral(")=0");
            ExecuteSQL(statement);
        }
        const int uvolneno = GetDatabase().GetRecordsAffected();
        if (druh == kDruhPracovnik && uvolneno == 1 && GetTransactionFlag() != 0)
            m_volnyZamek = {firma, uzivatel, GetTransactionEpoch(), GetDatabase().GetOpenSerial(),
                            GetDatabase().GetRowWrites(kTabulkaSemaforu)};
        if (uvolneno > 0)
            return;
    }
    // Holds are left (or a server kind): only the hold is given back.
    CDaoStavSemafor rs(nullptr);
    const CDaoRowValues uzivatele = radek();
    CDaoRowMapper(*this).Update(
        rs, uzivatele, CDaoRowValues().Expression(kFlag, QStringLiteral("[semaf_flag]-1")));
    if (!jeServerovyDruh())
        return;
    if (soucetDrzeni(celek(), uzivatele) == 0) {
        CDaoSqlText podminka;
        uzivatele.ComposeConditions(celek(), podminka);
        uvolnitSemafory(podminka, false);
    }
}

bool CDaoZulpasDataPrihlaseni::IsZamekPracovnikaVolny(qint32 firma, qint32 uzivatel,
                                                      const QString& guid)
{
    // A hold held back is written before anyone reads the row: the row is not free.
    if (GetDatabaseKind() != 1 || GetTransactionFlag() == 0 || guid.isEmpty() || MaOdlozeny() ||
        m_volnyZamek.firma != firma || m_volnyZamek.uzivatel != uzivatel ||
        m_volnyZamek.epocha != GetTransactionEpoch() || m_uklidSemaforu != GetTransactionEpoch() ||
        m_relace.GetGuid() != guid)
        return false;
    CDaoODBCDatabase& databaze = GetDatabase();
    return m_volnyZamek.otevreni == databaze.GetOpenSerial() && databaze.CountsRowWrites() &&
           m_volnyZamek.zapisy == databaze.GetRowWrites(kTabulkaSemaforu);
}

void CDaoZulpasDataPrihlaseni::ClearSemafor(qint32 firma, qint32 uzivatel, qint16 druh)
{
    if (!jeServerovyDruh())
        return;
    CDaoSqlText podminka;
    radekUzivatele(firma, uzivatel, druh).ComposeConditions(*this, podminka);
    uvolnitSemafory(podminka, true);
}

void CDaoZulpasDataPrihlaseni::ClearDeadSemafory(qint32 /*firma*/)
{
    ZapsatOdlozeny();
    if (!jeServerovyDruh()) {
        uvolnitOpusteneSemafory();
        return;
    }
    CDaoTransScopeGuard scope(GetTransScope());
    // Rows of every firm: a crashed run may have held locks anywhere.
    uvolnitSemafory(CDaoSqlText(GetSemaforDialekt().mrtveRelace), true);
    scope.Commit();
}

qint32 CDaoZulpasDataPrihlaseni::CountSemafory(qint32 firma, qint16 druh)
{
    ZapsatOdlozeny();
    if (!jeServerovyDruh())
        uvolnitOpusteneSemafory();
    CDaoStavSemafor rs(nullptr);
    return CDaoRowMapper(*this).Count(
        rs, CDaoRowValues().Long(kFirma, firma).Short(kDruh, druh).Long(kFlag, 1));
}

qint32 CDaoZulpasDataPrihlaseni::GetSemaforHolder(qint32 firma, qint16 druh)
{
    ZapsatOdlozeny();
    if (!jeServerovyDruh() && vedeSemafor(druh))
        uvolnitOpusteneSemafory();
    CDaoStavSemafor rs(nullptr);
    CDaoSqlText query;
    BeginGetId(rs, query, kUzivatel);
    BeginWhere(query);
    CDaoRowValues()
        .Long(kFirma, firma)
        .Short(kDruh, druh)
        .Long(kFlag, 1)
        .ComposeConditions(*this, query);
    return QueryId(query);
}

CDaoSemaforInfo CDaoZulpasDataPrihlaseni::ReadSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                                      qint32 pracovnik)
{
    ZapsatOdlozeny();
    CDaoStavSemafor rs(&GetDatabase());
    CDaoSemaforInfo info;
    bool prvni = true;
    CDaoRowMapper(*this).Load(rs,
                              CDaoRowValues()
                                  .Long(kFirma, firma)
                                  .Short(kDruh, druh)
                                  .Long(kPracovnik, pracovnik)
                                  .Long(kUzivatel, uzivatel),
                              {}, [&] {
                                  if (!prvni)
                                      return;
                                  prvni = false;
                                  info = {rs.m_semaf_flag, rs.m_semaf_time, rs.m_wwks_name,
                                          rs.m_wwks_user, rs.m_serial_num};
                              });
    return info;
}

qint32 CDaoZulpasDataPrihlaseni::GetSemaforInfo(qint32 firma, qint16 druh, qint32 uzivatel,
                                                qint32 pracovnik)
{
    try {
        return ReadSemafor(firma, uzivatel, druh, pracovnik).semaf_flag;
    } catch (const CDaoException&) {
        return 0; // the open has shown the error
    }
}

void CDaoZulpasDataPrihlaseni::InsertSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                             qint32 serial)
{
    ZapsatOdlozeny();
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper(*this).Insert(rs, radekUzivatele(firma, uzivatel, druh),
                                CDaoRowValues()
                                    .Long(QStringLiteral("semaf_flag"), 0)
                                    .Long(QStringLiteral("server_sid"), 0)
                                    .Long(QStringLiteral("serial_num"), serial)
                                    .Long(QStringLiteral("pracov_id"), 0));
}

void CDaoZulpasDataPrihlaseni::InsertSemaforAllUsers(qint32 firma, qint16 druh, qint32 serial)
{
    ZapsatOdlozeny();
    std::vector<qint32> uzivatele;
    CDaoUzivStart rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {},
                [&] { uzivatele.push_back(rs.m_uuzivatel_id); });
    CDaoStavSemafor semafor(nullptr);
    CDaoRowMapper mapper(*this);
    for (const qint32 uzivatel : uzivatele) {
        // A user who has the row already keeps it: a second one would break the table's key
        // and end the program at every login that repeats the update.
        if (mapper.Count(semafor, radekUzivatele(firma, uzivatel, druh)) == 0)
            InsertSemafor(firma, uzivatel, druh, serial);
    }
}

void CDaoZulpasDataPrihlaseni::DeleteSemafor(qint32 firma, qint32 uzivatel, qint16 druh)
{
    ZapsatOdlozeny();
    CDaoStavSemafor rs(nullptr);
    CDaoRowMapper(*this).Delete(rs, radekUzivatele(firma, uzivatel, druh));
}

void CDaoZulpasDataPrihlaseni::UnlockUzivatel(qint32 firma, qint32 uzivatel,
                                              const std::function<bool(const QString&)>& ask)
{
    if (!ask(platform::tr(kDotazOdblokovat)))
        return;
    ZapsatOdlozeny();
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoSqlText podminka;
    CDaoRowValues()
        .Long(kFirma, firma)
        .Long(kUzivatel, uzivatel)
        .ComposeConditions(*this, podminka);
    uvolnitSemafory(podminka, true);
    scope.Commit();
}

void CDaoZulpasDataPrihlaseni::GetPracovnikSemaforInfo(qint32 pracovnik, QString& uzivatel,
                                                       QString& stanice, QString& uzivatelStanice)
{
    uzivatel.clear();
    stanice.clear();
    uzivatelStanice.clear();
    if (GetDatabaseKind() != 6)
        return;
    // The run that holds the employee, whoever it is.
    try {
        const qint32 firma = firmaSluzeb();
        CDaoStavSemafor rs(&GetDatabase());
        qint32 drzitel = 0;
        CDaoRowMapper mapper(*this);
        mapper.Load(rs,
                    CDaoRowValues()
                        .Long(kFirma, firma)
                        .Short(kDruh, kDruhPracovnik)
                        .Long(kPracovnik, pracovnik)
                        .Long(kFlag, 1),
                    {}, [&] {
                        if (drzitel != 0)
                            return;
                        drzitel = rs.m_uzivatel_id;
                        stanice = rs.m_wwks_name;
                        uzivatelStanice = rs.m_wwks_user;
                    });
        if (drzitel == 0)
            return;
        CDaoUzivStart uzivatele(&GetDatabase());
        mapper.Load(
            uzivatele,
            CDaoRowValues().Long(kFirma, firma).Long(QStringLiteral("[uuzivatel_id]"), drzitel), {},
            [&] { uzivatel = uzivatele.m_uzivjmeno; });
    } catch (const std::exception&) {
        // Only a courtesy for the refusal message; what was found is given.
    }
}
