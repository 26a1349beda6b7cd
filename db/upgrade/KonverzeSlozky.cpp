// The data migrations that move wage components between codes: the descriptions copied to the
// new code, the items of the component's tables re-coded, the report definitions pointed to
// the new code and the old descriptions removed; and the employer's counterparts of deduction
// components. A failure that the triage lets pass ends the service with false and the step's
// transaction depth as it was.

#include "common/VypocetCisla.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The tables of the items that use a wage component.
constexpr const char* kTabulkySlozek[] = {"MZDA", "DAN", "NEPRIT", "SRAZKA"};

// Must begin with vypocet: copySlozkaPopis cuts the text at its first comma and puts its own
// expression in that place. The rest serves as both the INSERT and the SELECT list, so a column
// added after the first is copied without further change.
const QString kSloupceSlozkyH = QStringLiteral(
    "vypocet,danzapocet,sazbaproc,  informace,infsumace,infstatist,infkategor,rozp_kapitola,"
    "rozp_paragraf,rozp_polozka,rozp_podpoloz,  rozp_zazpoloz,rozp_ucelzdroj,rozp_kompetent,"
    "rozp_akce,default_sazba,default_pocjed,default_str,  default_cin,default_zak,default_info,"
    "default_org,dal_ucet_kod,dat_ucet_kod");
// Starts with a comma because it is appended straight after the code, in the INSERT list after kod
// and in the SELECT list after the new code's number.
const QString kSloupceSrazky = QStringLiteral(
    ",cislo,  hodnota,minhod,sazba,pocjed,pocdal,   cislo_obj,informace,infoauto,   "
    "cislo_stred,cislo_cinnost,cislo_zakazka,   zpusob,posledni_rok,posledni_mesic,   "
    "adresa_id,bspoj_id,org_id,poznamka");

} // namespace

// Runs the work and catches CDaoException alone; any other exception passes through with m_hloubka
// as the work left it. Only the depth count is put back here, no statement is undone by this
// method itself.
bool CKonverzeAccessDB::sluzba(const std::function<void()>& prace)
{
    const int hloubka = m_hloubka;
    try {
        prace();
    } catch (const CDaoException& e) {
        // The step's depth as before the service: a failing batch leaves no part of it open.
        m_hloubka = hloubka;
        // False from CheckDaoError means that the error may not pass: the bare throw hands the
        // same exception on, so the whole step stops instead of this one service.
        if (!CheckDaoError(e, m_aktualni, m_cilova, false, true))
            throw;
        return false;
    }
    return true;
}

// A component without a description counts as done: the work is skipped and the result is true, so
// true does not prove that rows were changed. The look-up runs inside sluzba, so its own error
// goes through the triage too.
bool CKonverzeAccessDB::sluzbaSlozky(int kod, const std::function<void()>& prace)
{
    return sluzba([&] {
        if (ExistsSlozka(kod))
            prace();
    });
}

// Counts over all firms, so one firm's description is enough. A service limited to a firm can
// therefore start and find no row of that firm to copy.
bool CKonverzeAccessDB::ExistsSlozka(int kod)
{
    QSqlQuery pocet = m_database.Run(
        CDaoSqlText(QStringLiteral("SELECT count(ppsloz_kod) AS pocet FROM POPIS_SLOZKA WHERE "
                                   "ppsloz_kod = ") +
                    FormatInt(kod)));
    return pocet.next() && pocet.value(0).toLongLong() >= 1;
}

// vypocet, nazev and zkratka are SQL expressions placed in the SELECT list, not values: a column
// name copies the column, a quoted text would set a constant. firma is either empty or a whole
// condition with its leading " AND ", since it is appended to the WHERE. Whether the new code has
// descriptions already is not looked at here.
void CKonverzeAccessDB::copySlozkaPopis(int stary, int novy, const QString& vypocet,
                                        const QString& nazev, const QString& zkratka,
                                        const QString& firma)
{
    const QString s = FormatInt(stary);
    const QString n = FormatInt(novy);
    m_database.Execute(CDaoSqlText(
        QStringLiteral("INSERT INTO POPIS_SLOZKA (firma_id,ppsloz_kod)  SELECT firma_id, ") + n +
        QStringLiteral(" FROM POPIS_SLOZKA WHERE ppsloz_kod = ") + s + firma));
    // Everything after the first comma, thus from danzapocet on; the first column is written
    // separately, as vypocet itself or as the caller's expression.
    const QString zbytekH = kSloupceSlozkyH.section(u',', 1);
    m_database.Execute(CDaoSqlText(
        QStringLiteral("INSERT INTO POPIS_SLOZKA_H (firma_id,psloz_kod,") + kSloupceSlozkyH +
        QStringLiteral(")   SELECT firma_id,") + n + QStringLiteral(" ,") +
        (vypocet.isEmpty() ? QStringLiteral("vypocet") : vypocet) + u',' + zbytekH +
        QStringLiteral("  FROM POPIS_SLOZKA_H WHERE psloz_kod = ") + s + firma));
    m_database.Execute(CDaoSqlText(
        QStringLiteral("INSERT INTO POPIS_SLOZKA_T (firma_id,psloz_kod,jazyk,nazev,zkratka,"
                       "zkrklav,mnemo,popis)  SELECT firma_id,") +
        n + QStringLiteral(" ,jazyk,") + nazev + u',' + zkratka +
        QStringLiteral(",zkrklav,mnemo,popis FROM POPIS_SLOZKA_T WHERE psloz_kod = ") + s + firma));
}

// Moves references in the report and label filters only, no items. A range is moved only when it
// names the single code: with 310 renumbered to 315, the range 310 to 310 becomes 315 to 315,
// while 310 to 400 stays, as moving one end would change which other codes it covers.
void CKonverzeAccessDB::pointSestavyToSlozka(int stary, int novy)
{
    const QString s = FormatInt(stary);
    const QString n = FormatInt(novy);
    for (const QString& sql :
         QStringList{QStringLiteral("UPDATE SESTAVY_UZIV SET  kod_detail  = ") + n +
                         QStringLiteral(" WHERE kod_detail = ") + s,
                     QStringLiteral("UPDATE SESTAVY_FILTR SET kod_polozky = ") + n +
                         QStringLiteral(" WHERE kod_polozky = ") + s,
                     QStringLiteral("UPDATE NAVESTI_FILTR SET kod_polozky = ") + n +
                         QStringLiteral(" WHERE kod_polozky = ") + s,
                     QStringLiteral("UPDATE NAVESTI_FILTR SET kod_begin = ") + n +
                         QStringLiteral(", kod_end = ") + n +
                         QStringLiteral(" WHERE kod_begin = kod_end AND kod_begin = ") + s})
        m_database.Execute(CDaoSqlText(sql));
}

// Works for all firms at once, and removes POPIS_SLOZKA last, the reverse of the order in which
// copySlozkaPopis writes.
void CKonverzeAccessDB::deleteSlozkaPopis(int kod)
{
    const QString k = FormatInt(kod);
    m_database.Execute(
        CDaoSqlText(QStringLiteral("DELETE FROM POPIS_SLOZKA_H WHERE psloz_kod = ") + k));
    m_database.Execute(
        CDaoSqlText(QStringLiteral("DELETE FROM POPIS_SLOZKA_T WHERE psloz_kod = ") + k));
    m_database.Execute(
        CDaoSqlText(QStringLiteral("DELETE FROM POPIS_SLOZKA   WHERE ppsloz_kod= ") + k));
}

// True also when the component was kept because an item uses it; false only when an error was let
// pass. The search stops at the first table with a hit.
bool CKonverzeAccessDB::DeleteSlozkaWithoutItems(int kod)
{
    return deleteSlozkaIfUnused(kod, [&] {
        for (const char* tabulka : kTabulkySlozek)
            if (hasRows(QString::fromLatin1(tabulka), QStringLiteral("kod = ") + FormatInt(kod)))
                return true;
        return false;
    });
}

// pouzita is called inside sluzba, so a failing look-up is triaged like a failing delete.
bool CKonverzeAccessDB::deleteSlozkaIfUnused(int kod, const std::function<bool()>& pouzita)
{
    bool volna = true;
    if (!sluzba([&] {
            if (pouzita()) {
                volna = false;
                return;
            }
            deleteSlozkaPopis(kod);
        }))
        return false;
    // After a failure volna may still be true, so the return above is what keeps a failed deletion
    // from being committed. A component that is in use leaves the transaction untouched.
    if (volna) {
        CommitTrans();
        BeginTrans();
    }
    return true;
}

void CKonverzeAccessDB::DeleteSlozkyWithoutItems(const QList<int>& kody)
{
    // One reading of each item table tells which of the components some item uses (instead of
    // one per component); where a reading fails, each component is looked at on its own, so
    // the error reaches the service's triage as it did.
    QStringList seznam;
    for (const int kod : kody)
        seznam.append(FormatInt(kod));
    QSet<int> pouzite;
    try {
        for (const char* tabulka : kTabulkySlozek) {
            // The codes 4, 7 and 9 give "kod IN (4,7,9)"; the list is built from integers alone,
            // so it needs no quoting.
            QSqlQuery q = m_database.Run(CDaoSqlText(
                QStringLiteral("SELECT DISTINCT kod FROM ") + QString::fromLatin1(tabulka) +
                QStringLiteral(" WHERE kod IN (") + seznam.join(u',') + u')'));
            while (q.next())
                pouzite.insert(q.value(0).toInt());
        }
    } catch (const CDaoException&) {
        // What pouzite holds by now is dropped on purpose: with some tables unread, a used
        // component could look free and lose its descriptions.
        for (const int kod : kody)
            DeleteSlozkaWithoutItems(kod);
        return;
    }
    // The set stays valid through the loop, because deleting a component removes description rows
    // only and never an item.
    for (const int kod : kody)
        deleteSlozkaIfUnused(kod, [&] { return pouzite.contains(kod); });
}

// The new code is described before the first item takes it, and the old descriptions go only after
// items and reports have left them. The other order would leave items under a code without a
// description if the work stopped midway.
bool CKonverzeAccessDB::renumberSlozkaIn(int stary, int novy,
                                         std::initializer_list<const char*> tabulky)
{
    return sluzbaSlozky(stary, [&] {
        copySlozkaPopis(stary, novy, {}, QStringLiteral("nazev"), QStringLiteral("zkratka"), {});
        // Pairs with the BeginTrans at the end of the work, so the caller gets its transaction
        // back. An exception in between skips that BeginTrans; sluzba then restores the depth
        // count.
        CommitTrans();
        for (const char* tabulka : tabulky) {
            const QString t = QString::fromLatin1(tabulka);
            if (hasRows(t, QStringLiteral("kod = ") + FormatInt(stary)))
                m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE ") + t +
                                               QStringLiteral(" SET kod = ") + FormatInt(novy) +
                                               QStringLiteral(" WHERE kod = ") + FormatInt(stary)));
        }
        pointSestavyToSlozka(stary, novy);
        deleteSlozkaPopis(stary);
        BeginTrans();
    });
}

// The caller chooses the variant by the tables that hold the code. Items in a table not listed
// keep the old code, although its descriptions are deleted.
bool CKonverzeAccessDB::RenumberSlozkaMzdaDan(int stary, int novy)
{
    return renumberSlozkaIn(stary, novy, {"MZDA", "DAN"});
}

bool CKonverzeAccessDB::RenumberSlozkaNeprit(int stary, int novy)
{
    return renumberSlozkaIn(stary, novy, {"NEPRIT"});
}

bool CKonverzeAccessDB::RenumberSlozkaSrazka(int stary, int novy)
{
    return renumberSlozkaIn(stary, novy, {"SRAZKA"});
}

// Keeps the old component and its descriptions beside the new one. A deduction with hodnota 500
// and pocjed 300 ends under both codes; one with hodnota 0 and pocjed 300 ends under the new code
// only.
bool CKonverzeAccessDB::splitPrispevekFromSrazka(int stary, int novy, int vypocet,
                                                 const QString& firma)
{
    const QString s = FormatInt(stary);
    return sluzbaSlozky(stary, [&] {
        // The cuts leave room for the suffixes: 56 characters and 14 make a name of at most 70, 20
        // and 5 an abbreviation of at most 25. The kind of calculation is set to the given number
        // instead of being copied.
        copySlozkaPopis(stary, novy, FormatInt(vypocet),
                        QStringLiteral("substr(nazev, 1, 56) || ' zaměstnavatel'"),
                        QStringLiteral("substr(zkratka, 1, 20) || ' zam.'"), firma);
        // The employer's part of the deductions that carry an amount (for kind 87 also those
        // marked for the employer's share).
        const QString podminka = vypocet == Vypocet::POHLED_PENZZAMT
                                     ? QStringLiteral("(pocjed<>0  OR (informace % 64) >= 16)")
                                     : QStringLiteral("pocjed<>0");
        // In the wider condition the remainder ignores the higher bits of informace: 80 % 64 = 16
        // passes, 79 % 64 = 15 does not.
        m_database.Execute(CDaoSqlText(
            QStringLiteral("INSERT INTO SRAZKA ( firma_id,pracovnik_id,mesic,odkud,kod") +
            kSloupceSrazky + QStringLiteral(")  SELECT firma_id,pracovnik_id,mesic,odkud,") +
            FormatInt(novy) + u' ' + kSloupceSrazky + QStringLiteral("  FROM SRAZKA  WHERE ") +
            podminka + QStringLiteral(" AND kod = ") + s + firma));
        // Has to follow the insert: rows with a zero hodnota may be the very ones whose pocjed was
        // just copied.
        m_database.Execute(CDaoSqlText(
            QStringLiteral("DELETE FROM SRAZKA  WHERE hodnota=0 AND kod = ") + s + firma));
    });
}

bool CKonverzeAccessDB::SplitPrispevekFromSrazka(int stary, int novy, int vypocet)
{
    return splitPrispevekFromSrazka(stary, novy, vypocet, {});
}

// The firm's condition reaches the descriptions, the copied deductions and the deletion alike, so
// other firms' rows stay as they are.
bool CKonverzeAccessDB::SplitPrispevekFromSrazkaFirma(qint32 firma, int stary, int novy,
                                                      int vypocet)
{
    return splitPrispevekFromSrazka(stary, novy, vypocet,
                                    QStringLiteral(" AND firma_id = ") + FormatInt(firma));
}

namespace {

// The SELECT lists that feed these columns are written out by hand in the methods below; a change
// of order or number here must be made there too.
const QString kSloupceMzdy = QStringLiteral(
    "firma_id,pracovnik_id,cislo_pp,mesic,odkud,kod,cislo,hodnota,  pocjed,pocdal,sazba,"
    "cislo_obj,informace,cislo_stred,cislo_cinnost,cislo_zakazka");
const QString kSloupceDane = QStringLiteral(
    "firma_id,pracovnik_id,mesic,odkud,kod,cislo,hodnota,  pocjed,pocdal,sazba,cislo_obj,"
    "informace,cislo_stred,cislo_cinnost,cislo_zakazka");

} // namespace

// priznak must be a single bit. With 8, informace 13 matches (13 % 16 = 13, 13 / 8 = 1) and its
// copy gets 5; informace 22 does not (22 % 16 = 6, 6 / 8 = 0) and stays under the old code, whose
// descriptions are therefore kept.
bool CKonverzeAccessDB::SplitSlozkaByInformace(int kod, int priznak, int novy)
{
    const QString k = FormatInt(kod);
    const QString n = FormatInt(novy);
    // The rows whose information word holds the flag: (informace mod 2f) / f at least 1.
    const QString sPriznakem = QStringLiteral(" AND ((informace % ") + FormatInt(2 * priznak) +
                               QStringLiteral(")/") + FormatInt(priznak) + QStringLiteral(") >= 1");
    return sluzbaSlozky(kod, [&] {
        copySlozkaPopis(kod, novy, {}, QStringLiteral("nazev"), QStringLiteral("zkratka"), {});
        m_database.Execute(CDaoSqlText(
            QStringLiteral("INSERT INTO MZDA (") + kSloupceMzdy +
            QStringLiteral(")   SELECT firma_id,pracovnik_id,cislo_pp,mesic,odkud,") + n +
            QStringLiteral(" ,cislo,hodnota,  pocjed,pocdal,sazba,cislo_obj,informace-") +
            FormatInt(priznak) +
            QStringLiteral(",cislo_stred,cislo_cinnost,cislo_zakazka  FROM MZDA WHERE kod = ") + k +
            sPriznakem));
        m_database.Execute(CDaoSqlText(
            QStringLiteral("INSERT INTO DAN (") + kSloupceDane +
            QStringLiteral(")   SELECT firma_id,pracovnik_id,mesic,odkud,") + n +
            QStringLiteral(" ,cislo,hodnota,  pocjed,pocdal,sazba,cislo_obj,informace-") +
            FormatInt(priznak) +
            QStringLiteral(",cislo_stred,cislo_cinnost,cislo_zakazka  FROM DAN  WHERE kod = ") + k +
            sPriznakem));
        pointSestavyToSlozka(kod, novy);
        // The same condition as in the inserts, so exactly the copied rows go.
        m_database.Execute(
            CDaoSqlText(QStringLiteral("DELETE FROM MZDA WHERE kod = ") + k + sPriznakem));
        m_database.Execute(
            CDaoSqlText(QStringLiteral("DELETE FROM DAN  WHERE kod = ") + k + sPriznakem));
    });
}

// Joins a component into another, where polozka then tells its items apart: with polozka 2, an
// item with cislo 3 and cost centre 45 arrives with 2 in both, and the former values are not kept.
bool CKonverzeAccessDB::mergeSlozkaDan(int kod, int novy, int polozka, bool popis)
{
    const QString k = FormatInt(kod);
    const QString p = FormatInt(polozka);
    return sluzbaSlozky(kod, [&] {
        if (popis)
            copySlozkaPopis(kod, novy, {}, QStringLiteral("nazev"), QStringLiteral("zkratka"), {});
        // The copies carry the item number as their number and as their cost centre.
        m_database.Execute(CDaoSqlText(
            QStringLiteral("INSERT INTO DAN (") + kSloupceDane +
            QStringLiteral(")   SELECT firma_id,pracovnik_id,mesic,odkud,") + FormatInt(novy) +
            QStringLiteral(" ,") + p +
            QStringLiteral(",hodnota,  pocjed,pocdal,sazba,cislo_obj,informace,") + p +
            QStringLiteral(",cislo_cinnost,cislo_zakazka  FROM DAN  WHERE kod = ") + k));
        pointSestavyToSlozka(kod, novy);
        m_database.Execute(CDaoSqlText(QStringLiteral("DELETE FROM DAN  WHERE kod = ") + k));
        deleteSlozkaPopis(kod);
    });
}

bool CKonverzeAccessDB::MergeSlozkaDan(int kod, int novy, int polozka)
{
    return mergeSlozkaDan(kod, novy, polozka, true);
}

// Copies no descriptions, for a target code that gets them in another way, such as from an earlier
// MergeSlozkaDan into it.
bool CKonverzeAccessDB::MergeSlozkaDanItems(int kod, int novy, int polozka)
{
    return mergeSlozkaDan(kod, novy, polozka, false);
}

// Unlike a renumbering, this leaves the old descriptions and the report definitions with the old
// code; only the tax items change theirs.
bool CKonverzeAccessDB::CopySlozkaDan(int stary, int novy)
{
    return sluzbaSlozky(stary, [&] {
        copySlozkaPopis(stary, novy, {}, QStringLiteral("nazev"), QStringLiteral("zkratka"), {});
        CommitTrans();
        m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE DAN SET kod = ") + FormatInt(novy) +
                                       QStringLiteral(" WHERE kod = ") + FormatInt(stary)));
        BeginTrans();
    });
}

// Writes no description for the new code. An item with hodnota 1200 and cost centre 7 gets a twin
// with hodnota 0, cislo_zdroj 7 and cislo_zakazka 1200, and keeps its own 1200 with cost centre 0.
bool CKonverzeAccessDB::SplitSlozkaDan(int zdroj, int novy)
{
    const QString z = FormatInt(zdroj);
    return sluzbaSlozky(zdroj, [&] {
        CommitTrans();
        // A twin of each tax item under the new code, with nothing but its cost centre in the
        // source number and its amount in the order number; the item's cost centre goes.
        m_database.Execute(CDaoSqlText(
            QStringLiteral("INSERT INTO DAN (firma_id,pracovnik_id,mesic,odkud,kod,cislo,hodnota,  "
                           "pocjed,pocdal,sazba,cislo_obj,informace,relace_info,infoauto,"
                           "cislo_zdroj,cislo_stred,cislo_cinnost,cislo_zakazka)   SELECT "
                           "firma_id,pracovnik_id,mesic,odkud,") +
            FormatInt(novy) +
            QStringLiteral(" ,cislo,0,0,0,0,  cislo_obj,informace,relace_info,infoauto,"
                           "cislo_stred,0,0,hodnota  FROM DAN WHERE kod = ") +
            z));
        // Only after the insert, which still reads the cost centre; the other way round each twin
        // would get 0.
        m_database.Execute(
            CDaoSqlText(QStringLiteral("UPDATE DAN SET cislo_stred = 0 WHERE kod = ") + z));
        BeginTrans();
    });
}

// The code stays the same and only the table changes, so descriptions and reports need no change.
// Month od itself is included; earlier months remain in MZDA.
bool CKonverzeAccessDB::MoveSlozkaMzdaToDan(int kod, qint32 firma, int od)
{
    // Shared by the insert and the delete, so that what is removed is what was summed.
    const QString vyber = QStringLiteral(" WHERE kod = ") + FormatInt(kod) +
                          QStringLiteral(" AND firma_id = ") + FormatInt(firma) +
                          QStringLiteral(" AND mesic >= ") + FormatInt(od);
    return sluzbaSlozky(kod, [&] {
        CommitTrans();
        // Summed per employee, month, source, code and number, as the tax items are kept.
        m_database.Execute(CDaoSqlText(
            QStringLiteral(
                "INSERT INTO DAN (firma_id,pracovnik_id,mesic,odkud,kod,cislo, hodnota,pocjed,"
                "pocdal,sazba,cislo_obj,informace,relace_info,infoauto,cislo_zdroj,cislo_stred,"
                "cislo_cinnost,cislo_zakazka)   SELECT firma_id,pracovnik_id,mesic,odkud,kod,"
                "cislo, SUM(hodnota),SUM(pocjed),SUM(pocdal),SUM(sazba),MAX(cislo_obj),"
                "MAX(informace),MAX(relace_info),MAX(infoauto),SUM(cislo_zdroj),SUM(cislo_stred),"
                "SUM(cislo_cinnost),SUM(cislo_zakazka)  FROM MZDA") +
            vyber + QStringLiteral(" GROUP BY firma_id,pracovnik_id,mesic,odkud,kod,cislo")));
        // Where nothing matched, the grouped SELECT gave no row, and this deletes none.
        m_database.Execute(CDaoSqlText(QStringLiteral("DELETE FROM MZDA") + vyber));
        BeginTrans();
    });
}

// The three texts go into the statement as they are, so they must be valid SQL from the caller. An
// empty podminka updates every row; an empty table is skipped and counts as success.
bool CKonverzeAccessDB::UpdateAllBatched(const QString& tabulka, const QString& prirazeni,
                                         const QString& podminka)
{
    return sluzba([&] {
        if (hasRows(tabulka))
            m_database.Execute(CDaoSqlText(
                QStringLiteral("UPDATE ") + tabulka + QStringLiteral(" SET ") + prirazeni +
                (podminka.isEmpty() ? QString() : QStringLiteral(" WHERE ") + podminka)));
    });
}

// holdsValue is asked before sluzba is entered, so an exception from it would reach the caller
// without the triage.
bool CKonverzeAccessDB::UpdateAllBatched(const QString& tabulka, const QStringList& sloupce,
                                         qint32 hodnota)
{
    if (holdsValue(tabulka, sloupce, hodnota))
        return true;
    return UpdateAllBatched(tabulka, setToValue(sloupce, hodnota), notYetValue(sloupce, hodnota));
}

bool CKonverzeAccessDB::holdsValue(const QString& tabulka, const QStringList& sloupce,
                                   qint32 hodnota)
{
    // Columns this step added with the value as their default hold it in every row until a
    // row of the table is written: then there is nothing to set.
    return CErTableDef::HoldsAddedDefault(m_database, tabulka, sloupce, hodnota);
}
