// The staged import of monthly data on the data-access object: batches, the staging writers,
// the processed flags, the pairs of personal numbers and the relation matching.

#include "common/CAoImpDavka.h"
#include "common/Datum.h"
#include "db/CDaoException.h"
#include "db/CDaoImpZpracovane.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/ImpRecordsets.h"
#include "platform/COleDateTime.h"

#include <QStringList>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const QString kImpDavkaId = QStringLiteral("[davka_id]");
const QString kImpPnrSloupec = QStringLiteral("[pnr]");
const QString kImpZpracovano = QStringLiteral("[zpracovano]");
const QString kImpCislo = QStringLiteral("[cislo]");
const QString kImpRadekId = QStringLiteral("[impRadek_id]");
// Stands for "not given" in the staged text: impPole writes it for a field the record lacks,
// updateImpRow skips a field that holds it, and FindImpPomerCislo reads it as an open end.
const QString kImpNezadano = QStringLiteral("#");

// The sixteen tables whose rows the batch operations mark, count and delete, in their order
// (IMP_51_PRAC is only written).
constexpr quint32 kImpTypyDavky[] = {1, 2, 3, 31, 5, 6, 7, 8, 9, 17, 18, 19, 20, 21, 101, 102};

// A new batch's row; the firm and the id the database gives come with the insert.
struct ImpDavkaNova
{
    QString nazev;
    quint8 zpracovano = 0;
    quint8 saphr = 0;
    COleDateTime reg_datum = InitDatumNull(); // NULL where the data set keeps no moment
};

// Pairs the members of ImpDavkaNova with their column names for InsertSIdNeboUkaz. A member added
// to the struct must be named here too, or it does not reach the insert.
struct VazbaImpDavky
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("nazev", r.nazev);
        p("zpracovano", r.zpracovano);
        p("saphr", r.saphr);
        p("reg_datum", r.reg_datum);
    }
};

QString impZavorky(const char* sloupec)
{
    return u'[' + QLatin1String(sloupec) + u']';
}

// The field of a record, or "#" when the record does not reach it.
QString impPole(const CAoVeta& veta, int pole)
{
    // Fields count from 0: a record of 5 fields reaches field 4, and asking for field 5 gives "#".
    return pole < veta.size() ? veta[pole] : kImpNezadano;
}

// The one number a counting statement gives as "pocet"; a database error passes on.
qint32 impPocet(CDaoODBCDatabase& database, const CDaoSqlText& prikaz)
{
    CDaoODBCRecordset dotaz(&database);
    dotaz.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, prikaz, 0);
    // Stays 0 when the statement returns no row.
    qint32 pocet = 0;
    if (!dotaz.IsEOF())
        dotaz.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}

// A date of the relation matching: empty or invalid ones come before every valid date and
// equal one another.
int impPorovnatDatum(const COleDateTime& a, const COleDateTime& b)
{
    const bool platneA = a.GetStatus() == COleDateTime::valid;
    const bool platneB = b.GetStatus() == COleDateTime::valid;
    // With one side invalid the difference gives the order: an invalid a against a valid b is 0 -
    // 1 = -1, the reverse is 1, and two invalid dates give 0.
    if (!platneA || !platneB)
        return int(platneA) - int(platneB);
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// ---- numbering and tests ----

qint32 CDaoZulpasDataPracovnik::nextImpNumber(const CDaoODBCRecordset& rs, const char* sloupec,
                                              qint32 firma, qint32 davka, const QString& pnr)
{
    // The highest number so far plus one, so 4 gives 5. It is taken within the batch or, with a
    // personal number, within that person's rows of it. The processed flag is not part of the
    // condition: rows already processed still hold their numbers, and these are not given out
    // again.
    CDaoSqlText prikaz(QStringLiteral("SELECT MAX(") + impZavorky(sloupec) +
                       QStringLiteral(") AS pocet FROM ") + rs.GetDefaultSQL());
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    // The conjunction is written behind a condition, so the last one must get an empty string or
    // the statement would end in AND. Whether the batch is the last condition depends on the
    // personal number.
    AddWhereLong(prikaz, pnr.isEmpty() ? QString() : kAnd, kImpDavkaId, davka);
    if (!pnr.isEmpty())
        AddWhereString(prikaz, {}, kImpPnrSloupec, pnr);
    // A number taken on a failed query could repeat one the person's rows already carry: the
    // failure ends the program through the fatal database-error dialog.
    return CountRecords(prikaz, true) + 1;
}

qint32 CDaoZulpasDataPracovnik::GetNextImpCislo(const CDaoODBCRecordset& rs, qint32 firma,
                                                qint32 davka, const QString& pnr)
{
    return nextImpNumber(rs, "cislo", firma, davka, pnr);
}

qint32 CDaoZulpasDataPracovnik::GetNextImpId(const CDaoODBCRecordset& rs, qint32 firma,
                                             qint32 davka, const QString& pnr)
{
    return nextImpNumber(rs, "id", firma, davka, pnr);
}

// Looks only at rows still waiting: one already marked processed does not count, so a new row may
// be staged beside it. A null cislo accepts a row with any relation number.
bool CDaoZulpasDataPracovnik::ExistsImpRow(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                                           const QString& pnr, const qint32* cislo)
{
    CDaoSqlText prikaz;
    BeginCount(rs, prikaz);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    AddWhereLong(prikaz, kAnd, kImpDavkaId, davka);
    AddWhereByte(prikaz, kAnd, kImpZpracovano, 0);
    if (cislo)
        AddWhereLong(prikaz, kAnd, kImpCislo, *cislo);
    AddWhereString(prikaz, {}, kImpPnrSloupec, pnr);
    // Like the next numbers: a failed test would insert a second row where one waits.
    return CountRecords(prikaz, true) > 0;
}

// Counts across all persons in one table of the batch. MarkImpDavkaDone asks it table by table
// when the batch may be closed only with nothing left waiting.
qint32 CDaoZulpasDataPracovnik::CountImpOpenRows(const CDaoODBCRecordset& rs, qint32 firma,
                                                 qint32 davka)
{
    CDaoSqlText prikaz;
    BeginCount(rs, prikaz);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    AddWhereLong(prikaz, kAnd, kImpDavkaId, davka);
    AddWhereByte(prikaz, {}, kImpZpracovano, 0);
    // A refused count ends the program through the fatal database-error dialog: the batch is
    // neither marked applied nor told to be waiting.
    return CountRecords(prikaz, true);
}

// ---- batches ----

qint32 CDaoZulpasDataPracovnik::GetNextImpDavkaCislo(qint32 firma)
{
    CDaoImpDavka rs(&GetDatabase());
    CDaoSqlText prikaz(QStringLiteral("SELECT COUNT(davka_id) AS pocet FROM ") +
                       rs.GetDefaultSQL());
    BeginWhere(prikaz);
    AddWhereLong(prikaz, {}, kFirma, firma);
    return CountRecords(prikaz, true) + 1;
}

qint32 CDaoZulpasDataPracovnik::CreateImpDavka(qint32 firma, qint32 cislo, qint32 sap)
{
    ImpDavkaNova davka;
    davka.nazev = QStringLiteral("Dávka č. %1").arg(cislo);
    // Any nonzero value is stored as 1, which is the value LoadImpDavkyCekajici tests for.
    davka.saphr = sap != 0 ? 1 : 0;
    // The desktop kind registers the moment to the second; the others store none.
    if (GetDatabaseKind() == 1) {
        // The clock is read once and all six parts come from that reading, so the stored moment
        // cannot mix two different seconds.
        const COleDateTime ted = COleDateTime::GetCurrentTime();
        davka.reg_datum = COleDateTime(ted.GetYear(), ted.GetMonth(), ted.GetDay(), ted.GetHour(),
                                       ted.GetMinute(), ted.GetSecond());
    }
    return InsertSIdNeboUkaz<"IMP_DAVKA", "davka_id", VazbaImpDavky>(*this, {firma}, davka);
}

// Gives the firm's batches not yet marked processed, the latest registration first and equal ones
// by name. The list passed in is replaced, not extended, and is left empty when nothing waits.
void CDaoZulpasDataPracovnik::LoadImpDavkyCekajici(qint32 firma, std::vector<CAoImpDavka>& davky)
{
    davky.clear();
    CDaoImpDavka rs(&GetDatabase());
    ClearFilter(rs);
    AddWhereLong(rs.m_strFilter, kAnd, kFirma, firma);
    AddWhereByte(rs.m_strFilter, {}, kImpZpracovano, 0);
    rs.m_strSort = QStringLiteral("reg_datum desc, nazev asc");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoImpDavka davka;
        davka.davka = rs.m_davka_id;
        davka.nazev = rs.m_nazev;
        davka.vlozeno = rs.m_reg_datum;
        // CreateImpDavka stores no moment for some kinds of database. The NULL is carried over as
        // a status, so the caller can tell a missing moment from a real one.
        if (rs.IsFieldNull(&rs.m_reg_datum))
            davka.vlozeno.SetStatus(COleDateTime::null);
        davka.sap = rs.m_saphr == 1 ? 1 : 0;
        davky.push_back(davka);
    }
}

void CDaoZulpasDataPracovnik::SetImpDavkaSap(qint32 firma, qint32 davka)
{
    CDaoImpDavka rs(&GetDatabase());
    CDaoSqlText prikaz;
    BeginUpdate(rs, prikaz);
    AddSetByte(prikaz, {}, QStringLiteral("[saphr]"), 1);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    AddWhereLong(prikaz, {}, kImpDavkaId, davka);
    RunSQL(prikaz);
}

// The batch rows and their rows in the staging tables go under one scope, so an exception midway
// leaves the deletion uncommitted. A davka below 1 means every batch of the firm. With
// jenZpracovane each row is judged by its own flag, so a batch can lose its processed rows and
// keep the waiting ones.
void CDaoZulpasDataPracovnik::DeleteImpDavky(qint32 firma, qint32 davka, bool jenZpracovane)
{
    CDaoTransScopeGuard scope(GetTransScope());
    const auto smazat = [&](const CDaoODBCRecordset& rs) {
        CDaoSqlText prikaz;
        BeginDelete(rs, prikaz);
        BeginWhere(prikaz);
        if (jenZpracovane)
            AddWhereByte(prikaz, kAnd, kImpZpracovano, 1);
        if (davka >= 1)
            AddWhereLong(prikaz, kAnd, kImpDavkaId, davka);
        // The firm comes last because it is the one condition that is never left out: the optional
        // ones before it can each bring their own AND.
        AddWhereLong(prikaz, {}, kFirma, firma);
        RunSQLDirect(prikaz);
    };
    smazat(CDaoImpDavka(&GetDatabase()));
    for (const quint32 typ : kImpTypyDavky)
        smazat(CDaoImpRecordset(&GetDatabase(), *ImpTabulkaTypu(typ)));
    scope.Commit();
}

// ---- processed flags ----

void CDaoZulpasDataPracovnik::BuildImpDoneUpdate(const CDaoODBCRecordset& rs, CDaoSqlText& prikaz,
                                                 qint32 firma, qint32 davka, const QString& pnr,
                                                 const QString& cislo, const QString& radek) const
{
    // An empty pnr, cislo or radek leaves its condition out and so widens the update; with all
    // three empty, every row of the firm's batch in the table is marked. The batch condition
    // closes the statement without a conjunction, so a caller that narrows it further has to
    // append "AND " first, as MarkImpUtvarDone and MarkImpStrczDone do.
    BeginUpdate(rs, prikaz);
    AddSetByte(prikaz, {}, kImpZpracovano, 1);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    if (!pnr.isEmpty())
        AddWhereString(prikaz, kAnd, kImpPnrSloupec, pnr);
    if (!cislo.isEmpty())
        AddWhereLong(prikaz, kAnd, kImpCislo, cislo.toInt());
    if (!radek.isEmpty())
        AddWhereLong(prikaz, kAnd, kImpRadekId, radek.toInt());
    AddWhereLong(prikaz, {}, kImpDavkaId, davka);
}

// Marks the rows that went into one employee's data. It opens no scope and catches nothing,
// because the marks must stand or fall with the employee's save. The result is 1 on every normal
// return, also when there was nothing to mark; a failure shows only as an exception.
int CDaoZulpasDataPracovnik::MarkImpPracovnikDone(qint32 firma, qint32 davka, const QString& pnrOk,
                                                  const CDaoImpZpracovane& zpracovane)
{
    if (zpracovane.IsEmpty())
        return 1;
    // The staging rows are found by the number they were imported under, so pnrOk is turned back
    // through the stored pair. Without a pair the two numbers are taken to be the same.
    QString pnr = GetImpPnr(firma, pnrOk);
    if (pnr.isEmpty())
        pnr = pnrOk;
    for (const CDaoImpZpracovany& zaznam : zpracovane.Zaznamy()) {
        // The key holds up to two parts split by a line feed. For type 19 the key "3\n12" gives
        // cislo 3 and radek 12. A missing part comes out as an empty string, which drops its
        // condition from the update.
        const QStringList tokeny = zaznam.klic.split(u'\n');
        const QString prvni = tokeny.value(0);
        const QString druhy = tokeny.value(1);
        QString cislo;
        QString radek;
        switch (zaznam.typ) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 31:
            // Neither number is set, so all of the person's rows in this table and batch are
            // marked.
            break;
        case 7:
        case 9:
        case 21:
            radek = prvni;
            break;
        case 17:
        case 18:
            cislo = prvni;
            break;
        case 19:
        case 20:
            cislo = prvni;
            radek = druhy;
            break;
        default:
            // Any other type, such as 101 or 102, is passed over without a statement; those rows
            // are marked by name in the two methods below.
            continue;
        }
        CDaoImpRecordset rs(&GetDatabase(), *ImpTabulkaTypu(zaznam.typ));
        CDaoSqlText prikaz;
        BuildImpDoneUpdate(rs, prikaz, firma, davka, pnr, cislo, radek);
        // A failure passes on to the employee's save, whose scope then rolls back both.
        RunSQL(prikaz);
    }
    return 1;
}

// Unlike MarkImpPracovnikDone this one stands alone: it opens its own scope, and a database error
// ends here as a report and false.
bool CDaoZulpasDataPracovnik::MarkImpUtvarDone(qint32 firma, qint32 davka, const QString& nazev)
{
    // Declared outside the try so that the handler can still report the text of the statement that
    // failed.
    CDaoSqlText prikaz;
    try {
        CDaoTransScopeGuard scope(GetTransScope());
        CDaoImp101Utvar rs(&GetDatabase());
        BuildImpDoneUpdate(rs, prikaz, firma, davka, {}, {}, {});
        prikaz += QStringLiteral("AND ");
        AddWhereString(prikaz, {}, QStringLiteral("[nazev]"), nazev);
        RunSQL(prikaz);
        scope.Commit();
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        return false;
    }
}

bool CDaoZulpasDataPracovnik::MarkImpStrczDone(qint32 firma, qint32 davka, const QString& nazev,
                                               quint8 druh)
{
    CDaoSqlText prikaz;
    try {
        CDaoTransScopeGuard scope(GetTransScope());
        CDaoImp102Strcz rs(&GetDatabase());
        BuildImpDoneUpdate(rs, prikaz, firma, davka, {}, {}, {});
        prikaz += QStringLiteral("AND ");
        AddWhereString(prikaz, kAnd, QStringLiteral("[nazev]"), nazev);
        // The kind is kept as the text of its number.
        AddWhereString(prikaz, {}, QStringLiteral("[druh]"), QString::number(druh));
        RunSQL(prikaz);
        scope.Commit();
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        return false;
    }
}

// Closes a batch. With vse all its staged rows are marked first, whatever their state; without it
// a single waiting row in any of the tables stops the closing. The result is 1 once the batch row
// is marked. A 0 means either that rows still wait or that an error was reported, and the caller
// cannot tell which.
int CDaoZulpasDataPracovnik::MarkImpDavkaDone(qint32 firma, qint32 davka, bool vse)
{
    CDaoSqlText prikaz;
    try {
        if (vse) {
            // This scope covers the staging tables only and ends before the one for the batch row
            // is opened, so the batch is marked only after all its rows went through.
            CDaoTransScopeGuard scope(GetTransScope());
            for (const quint32 typ : kImpTypyDavky) {
                CDaoImpRecordset rs(&GetDatabase(), *ImpTabulkaTypu(typ));
                BuildImpDoneUpdate(rs, prikaz, firma, davka, {}, {}, {});
                RunSQL(prikaz);
            }
            scope.Commit();
        } else {
            for (const quint32 typ : kImpTypyDavky) {
                if (CountImpOpenRows(CDaoImpRecordset(&GetDatabase(), *ImpTabulkaTypu(typ)), firma,
                                     davka) >= 1)
                    return 0;
            }
        }
        CDaoTransScopeGuard scope(GetTransScope());
        // The batch table has the same firm, batch and processed columns as the staging tables, so
        // the same builder serves it.
        BuildImpDoneUpdate(CDaoImpDavka(&GetDatabase()), prikaz, firma, davka, {}, {}, {});
        RunSQL(prikaz);
        scope.Commit();
        return 1;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        return 0;
    }
}

// ---- filters ----

void CDaoZulpasDataPracovnik::SetImpRowFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                                              const QString& pnr, qint32 cislo) const
{
    // Replaces the filter and sort of rs, so it has to run before Open. An empty pnr or a cislo of
    // 0 or less leaves its condition out. Only waiting rows pass, the highest impRadek_id first,
    // so a reader that takes just the first row gets that one.
    ClearFilter(rs);
    AddWhereLong(rs.m_strFilter, kAnd, kFirma, firma);
    AddWhereLong(rs.m_strFilter, kAnd, kImpDavkaId, davka);
    if (!pnr.isEmpty())
        AddWhereString(rs.m_strFilter, kAnd, kImpPnrSloupec, pnr);
    if (cislo > 0)
        AddWhereLong(rs.m_strFilter, kAnd, kImpCislo, cislo);
    AddWhereByte(rs.m_strFilter, {}, kImpZpracovano, 0);
    rs.m_strSort = QStringLiteral("impRadek_id desc");
    rs.m_nParams = 0;
}

void CDaoZulpasDataPracovnik::SetImpPnrScanFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                                                  const std::set<QString>& pnr) const
{
    ClearFilter(rs);
    AddWhereLong(rs.m_strFilter, kAnd, kFirma, firma);
    AddWhereLong(rs.m_strFilter, kAnd, kImpDavkaId, davka);
    AddWhereByte(rs.m_strFilter, pnr.empty() ? QString() : kAnd, kImpZpracovano, 0);
    // With an empty set the whole NOT IN is left out, since SQL does not accept an empty list in
    // the brackets; that is also why the condition before it then gets no AND.
    if (!pnr.empty()) {
        rs.m_strFilter += QStringLiteral("[pnr] NOT IN (");
        bool prvni = true;
        for (const QString& cislo : pnr) {
            if (!prvni)
                rs.m_strFilter += QStringLiteral(", ");
            // The personal numbers are data and go in through appendValue, while the brackets and
            // commas around them are plain statement text.
            rs.m_strFilter.appendValue(cislo);
            prvni = false;
        }
        rs.m_strFilter += QStringLiteral(")");
    }
    // Sorting by number first keeps each person's rows together, so a scan can notice a new person
    // by the change of number.
    rs.m_strSort = QStringLiteral("pnr asc, impRadek_id desc");
    rs.m_nParams = 0;
}

// ---- pairs of personal numbers ----

namespace {

// The other number of the firm's pair whose `sloupec` holds the number; empty for none.
QString impParoveCislo(CDaoZulpasData& data, qint32 firma, const QString& sloupec,
                       const QString& cislo, QString CDaoImpPnr::*druhe)
{
    // An empty number has no pair, and no query is sent for it.
    if (cislo.isEmpty())
        return {};
    CDaoImpPnr rs(&data.GetDatabase());
    data.ClearFilter(rs);
    data.AddWhereLong(rs.m_strFilter, kAnd, kFirma, firma);
    data.AddWhereString(rs.m_strFilter, {}, sloupec, cislo);
    rs.Open();
    // The member pointer names the side to return: GetImpPnrOk searches by pnr and reads m_pnr_ok,
    // GetImpPnr goes the other way. Reading the first row is enough as long as pairs are written
    // through StoreImpPnr, which keeps a number in one pair per firm.
    return rs.IsEOF() ? QString() : rs.*druhe;
}

} // namespace

QString CDaoZulpasDataPracovnik::GetImpPnrOk(qint32 firma, const QString& pnr)
{
    return impParoveCislo(celek(), firma, kImpPnrSloupec, pnr, &CDaoImpPnr::m_pnr_ok);
}

QString CDaoZulpasDataPracovnik::GetImpPnr(qint32 firma, const QString& pnrOk)
{
    return impParoveCislo(celek(), firma, QStringLiteral("[pnr_ok]"), pnrOk, &CDaoImpPnr::m_pnr);
}

// Keeps the pairs of a firm one to one. The old pair of pnr is deleted, then the row of pnrOk is
// changed, or a new one inserted if there is none. With the pairs A-1 and B-2, storing A-2 deletes
// A-1 and turns B-2 into A-2, so B is left without a pair.
void CDaoZulpasDataPracovnik::StoreImpPnr(qint32 firma, const QString& pnr, const QString& pnrOk)
{
    if (pnr.isEmpty() || pnrOk.isEmpty())
        return;
    CDaoImpPnr rs(&GetDatabase());
    // The delete and the write that follows belong together: a delete committed on its own would
    // lose the old pair.
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoSqlText prikaz;
    BeginDelete(rs, prikaz);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    AddWhereString(prikaz, {}, kImpPnrSloupec, pnr);
    RunSQLDirect(prikaz);

    // Counted after the delete on purpose: storing a pair that already exists has just removed it,
    // so the count is 0 and the pair is inserted again.
    CDaoSqlText pocet;
    BeginCount(rs, pocet);
    BeginWhere(pocet);
    AddWhereLong(pocet, kAnd, kFirma, firma);
    AddWhereString(pocet, {}, QStringLiteral("[pnr_ok]"), pnrOk);
    // impPocet lets a database error out as an exception, which leaves the method before the
    // Commit.
    if (impPocet(GetDatabase(), pocet) <= 0) {
        CDaoSqlText sloupce;
        CDaoSqlText hodnoty;
        BeginInsert(rs, sloupce, hodnoty);
        AddInsertLong(sloupce, hodnoty, QStringLiteral(","), kFirma, firma);
        AddInsertString(sloupce, hodnoty, QStringLiteral(","), QStringLiteral("[pnr_ok]"), pnrOk);
        // The last column brings the closing bracket in place of the comma, so a column added
        // later has to go before it.
        AddInsertString(sloupce, hodnoty, QStringLiteral(")"), kImpPnrSloupec, pnr);
        CDaoSqlText vlozit;
        FinishInsert(vlozit, sloupce, hodnoty);
        ExecuteStatement(vlozit);
    } else {
        CDaoSqlText zmena;
        BeginUpdate(rs, zmena);
        AddSetString(zmena, {}, kImpPnrSloupec, pnr);
        BeginWhere(zmena);
        AddWhereLong(zmena, kAnd, kFirma, firma);
        AddWhereString(zmena, {}, QStringLiteral("[pnr_ok]"), pnrOk);
        RunSQL(zmena);
    }
    scope.Commit();
}

// A null map stores nothing, and each pair gets its own scope in StoreImpPnr. The map is walked in
// ascending order of pnr: if A and B both lead to 1, A-1 is stored first and then becomes B-1, so
// the later key keeps the pair.
void CDaoZulpasDataPracovnik::StoreImpPnrMap(qint32 firma, qint32 /*davka*/,
                                             const std::map<QString, QString>* mapa)
{
    if (!mapa)
        return;
    for (const auto& [pnr, pnrOk] : *mapa) {
        if (!pnr.isEmpty() && !pnrOk.isEmpty())
            StoreImpPnr(firma, pnr, pnrOk);
    }
}

// Finds the person's waiting relation that overlaps the span from od to do_, both ends included:
// one ending on 30 June still matches a span that starts on 30 June. Gives its cislo, or 0 when
// none overlaps.
qint32 CDaoZulpasDataPracovnik::FindImpPomerCislo(qint32 firma, qint32 davka, const QString& pnr,
                                                  const COleDateTime& od, const COleDateTime& do_)
{
    CDaoImp17Pomer rs(&GetDatabase());
    SetImpRowFilter(rs, firma, davka, pnr, 0);
    // Set after SetImpRowFilter, which puts its own sort there. The first overlapping row in this
    // order decides, so the sort settles which relation wins when several match.
    rs.m_strSort = QStringLiteral("zacatek desc, konec desc");
    rs.Open();
    // An end left empty or given as "#" means the relation still runs; the far date lets it pass
    // the comparison with any ordinary od.
    const COleDateTime otevrenyKonec(2999, 12, 31, 0, 0, 0);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const COleDateTime zacatek = ImpDatumZTextu(rs.Text("zacatek"));
        const QString konecText = rs.Text("konec");
        const COleDateTime konec = konecText.isEmpty() || konecText == kImpNezadano
                                       ? otevrenyKonec
                                       : ImpDatumZTextu(konecText);
        // An invalid date sorts before every valid one, so for a valid span a relation with an
        // unreadable start still passes the second test, while one with an unreadable end fails
        // the first.
        if (impPorovnatDatum(konec, od) >= 0 && impPorovnatDatum(zacatek, do_) <= 0)
            return rs.Cislo("cislo");
    }
    return 0;
}

// ---- staging writers ----

int CDaoZulpasDataPracovnik::insertImpRow(quint32 typ, qint32 firma, qint32 davka,
                                          const CAoVeta& veta, const qint32* cislo)
{
    // The table description drives the whole insert: maPnr, maId and maCislo decide which fixed
    // columns are written, and sloupce lists the data columns. The pointer is dereferenced at
    // once, so typ must be one that ImpTabulkaTypu knows.
    const CDaoImpTabulka& tabulka = *ImpTabulkaTypu(typ);
    CDaoImpRecordset rs(&GetDatabase(), tabulka);
    CDaoSqlText prikaz;
    try {
        // Field 2 of a record is the personal number where the table has one. A record too short
        // for it gives an empty string, and the next numbers are then taken over the whole batch.
        const QString pnr = tabulka.maPnr ? veta.value(2) : QString();
        // The row id first, then the relation number, both before the statement.
        const qint32 id = tabulka.maId ? GetNextImpId(rs, firma, davka, pnr) : 0;
        // A number from the caller counts only above 0; null, 0 or less takes the next free one.
        // Passing it lets rows of different tables carry the number of the same relation.
        const qint32 relace = !tabulka.maCislo      ? 0
                              : cislo && *cislo > 0 ? *cislo
                                                    : GetNextImpCislo(rs, firma, davka, pnr);

        // The values in statement order: the fixed columns, then the data columns.
        enum class Druh
        {
            Cislo,
            Bajt,
            Text
        };
        struct Hodnota
        {
            QString sloupec;
            Druh druh;
            qint32 cislo;
            QString text;
        };
        std::vector<Hodnota> hodnoty{{kFirma, Druh::Cislo, firma, {}},
                                     {kImpDavkaId, Druh::Cislo, davka, {}}};
        if (tabulka.maPnr)
            hodnoty.push_back({kImpPnrSloupec, Druh::Text, 0, pnr});
        // Every new row starts as waiting, which is what the counts and filters above look for.
        hodnoty.push_back({kImpZpracovano, Druh::Bajt, 0, {}});
        if (tabulka.maCislo)
            hodnoty.push_back({kImpCislo, Druh::Cislo, relace, {}});
        else if (typ == 21)
            // The deductions' relation number is not bound: it stays 0.
            hodnoty.push_back({kImpCislo, Druh::Cislo, 0, {}});
        if (tabulka.maId)
            hodnoty.push_back({QStringLiteral("[id]"), Druh::Cislo, id, {}});
        for (const CDaoImpSloupec& sloupec : tabulka.sloupce) {
            // Field 2 is skipped where it is the personal number, as it was added above, but is
            // ordinary data in a table without one. Data columns are stored as text, and a field
            // the record lacks goes in as "#", so the columns of the statement do not depend on
            // the length of the record.
            if (sloupec.pole >= 3 || (!tabulka.maPnr && sloupec.pole >= 2))
                hodnoty.push_back(
                    {impZavorky(sloupec.nazev), Druh::Text, 0, impPole(veta, sloupec.pole)});
        }

        CDaoSqlText sloupce;
        CDaoSqlText hodnotyText;
        BeginInsert(rs, sloupce, hodnotyText);
        for (std::size_t i = 0; i < hodnoty.size(); ++i) {
            const Hodnota& h = hodnoty[i];
            // The last column closes the bracket instead of adding a comma. Which one is last
            // varies with the table, which is why the values are gathered first and written in a
            // second pass.
            const QString spojka =
                i + 1 == hodnoty.size() ? QStringLiteral(")") : QStringLiteral(",");
            switch (h.druh) {
            case Druh::Cislo:
                AddInsertLong(sloupce, hodnotyText, spojka, h.sloupec, h.cislo);
                break;
            case Druh::Bajt:
                AddInsertByte(sloupce, hodnotyText, spojka, h.sloupec, 0);
                break;
            case Druh::Text:
                AddInsertString(sloupce, hodnotyText, spojka, h.sloupec, h.text);
                break;
            }
        }
        FinishInsert(prikaz, sloupce, hodnotyText);
        ExecuteStatement(prikaz);
        return 1;
    } catch (const CDaoException& exception) {
        // The error stops here and the caller sees only the 0. If it came before FinishInsert, the
        // reported statement is still empty.
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        return 0;
    }
}

// Overwrites only the fields the record really brings: a missing one or "#" leaves the staged
// value alone. With 6 fields and "#" in field 4, only fields 3 and 5 can be set. Rows already
// processed are not touched. A 0 means nothing to set or a reported error; a 1 says the statement
// ran, not that it met a row.
int CDaoZulpasDataPracovnik::updateImpRow(quint32 typ, qint32 firma, qint32 davka,
                                          const CAoVeta& veta, qint32 cislo)
{
    const CDaoImpTabulka& tabulka = *ImpTabulkaTypu(typ);
    CDaoImpRecordset rs(&GetDatabase(), tabulka);
    CDaoSqlText prikaz;
    BeginUpdate(rs, prikaz);
    int nastaveno = 0;
    for (const CDaoImpSloupec& sloupec : tabulka.sloupce) {
        if (sloupec.pole < 3 || sloupec.pole >= veta.size() || veta[sloupec.pole] == kImpNezadano)
            continue;
        AddSetString(prikaz, QStringLiteral(","), impZavorky(sloupec.nazev), veta[sloupec.pole]);
        ++nastaveno;
    }
    if (nastaveno == 0)
        return 0;
    // Each assignment was added with a separator behind it, as the loop cannot know which will be
    // the last. The final separator is cut off here, and this is why the method must have left
    // already when nothing was set.
    prikaz.text().chop(2);
    prikaz += QStringLiteral(" ");
    BeginWhere(prikaz);
    AddWhereLong(prikaz, kAnd, kFirma, firma);
    AddWhereLong(prikaz, kAnd, kImpDavkaId, davka);
    // Here the personal number is never optional: a record without field 2 is compared with an
    // empty string and does not widen the update to the whole batch.
    AddWhereString(prikaz, kAnd, kImpPnrSloupec, veta.value(2));
    if (tabulka.maCislo)
        AddWhereLong(prikaz, kAnd, kImpCislo, cislo);
    AddWhereByte(prikaz, {}, kImpZpracovano, 0);
    try {
        RunSQL(prikaz);
        return 1;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        return 0;
    }
}

// The entry for a type known only at run time. The type is tested before insertImpRow looks up its
// table. No relation number can be passed, so a table that keeps one gets the next free. A refused
// type gives 0, the same as a failed insert.
int CDaoZulpasDataPracovnik::StageImpVeta(qint32 firma, qint32 davka, const CAoVeta& veta,
                                          quint32 typ)
{
    // Absences (20) come only from the converters of the other system's rows.
    return ImpZapisovanyTyp(typ) ? insertImpRow(typ, firma, davka, veta, nullptr) : 0;
}

// The writers from here on fix the type themselves and go straight to insertImpRow, without the
// type test of StageImpVeta. Where they pass null, a table with a relation number gets the next
// free one.
int CDaoZulpasDataPracovnik::InsertImp01Prac(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(1, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp51Prac(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(51, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp02ZpVyplaty(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(2, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp03Osdata(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(3, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp31PrAdresa(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(31, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp05ZdrPoj(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(5, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp06SocPoj(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(6, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp07PrijmyProhl(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(7, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp08ProhlMes(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(8, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp09Dite(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(9, f, d, v, nullptr);
}
// c may be null. A caller that stages further rows for the same relation should know its number
// and hand it to the writers of types 18 to 20, since each of them would otherwise take the next
// number of its own table.
int CDaoZulpasDataPracovnik::InsertImp17Pomer(qint32 f, qint32 d, const CAoVeta& v, const qint32* c)
{
    return insertImpRow(17, f, d, v, c);
}
int CDaoZulpasDataPracovnik::InsertImp18Uvazek(qint32 f, qint32 d, const CAoVeta& v,
                                               const qint32* c)
{
    return insertImpRow(18, f, d, v, c);
}
int CDaoZulpasDataPracovnik::InsertImp19Mzda(qint32 f, qint32 d, const CAoVeta& v, const qint32* c)
{
    return insertImpRow(19, f, d, v, c);
}
// The direct way in for type 20, which does not pass through StageImpVeta.
int CDaoZulpasDataPracovnik::InsertImp20Neprit(qint32 f, qint32 d, const CAoVeta& v,
                                               const qint32* c)
{
    return insertImpRow(20, f, d, v, c);
}
// There is no number to pass, as insertImpRow leaves the relation number of this type at 0.
// MarkImpPracovnikDone finds these rows by impRadek_id instead.
int CDaoZulpasDataPracovnik::InsertImp21Srazka(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(21, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp101Utvar(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(101, f, d, v, nullptr);
}
int CDaoZulpasDataPracovnik::InsertImp102Strcz(qint32 f, qint32 d, const CAoVeta& v)
{
    return insertImpRow(102, f, d, v, nullptr);
}
// The updates of types 1, 3 and 31 have no relation number to offer and pass 0; updateImpRow reads
// it only for a table that has maCislo.
int CDaoZulpasDataPracovnik::UpdateImp01Prac(qint32 f, qint32 d, const CAoVeta& v)
{
    return updateImpRow(1, f, d, v, 0);
}
int CDaoZulpasDataPracovnik::UpdateImp03Osdata(qint32 f, qint32 d, const CAoVeta& v)
{
    return updateImpRow(3, f, d, v, 0);
}
int CDaoZulpasDataPracovnik::UpdateImp31PrAdresa(qint32 f, qint32 d, const CAoVeta& v)
{
    return updateImpRow(31, f, d, v, 0);
}
// c is the number the row was staged with. It joins the condition where the table has maCislo, so
// that the person's other relations keep their values.
int CDaoZulpasDataPracovnik::UpdateImp17Pomer(qint32 f, qint32 d, const CAoVeta& v, qint32 c)
{
    return updateImpRow(17, f, d, v, c);
}
int CDaoZulpasDataPracovnik::UpdateImp18Uvazek(qint32 f, qint32 d, const CAoVeta& v, qint32 c)
{
    return updateImpRow(18, f, d, v, c);
}
