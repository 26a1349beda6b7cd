// The readers of the payment store: position ranges, the rows of a medium or a branch, the
// payment orders and their sums, the collective payment orders and the sums per method and code.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoErrorReport.h"
#include "db/DaoValues.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestPlatby.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavySqlKlauzule.h"

#include <QString>
#include <map>
#include <utility>

namespace {

constexpr const char* kPlatby = "ZSEST_PLATBY_CR";
// Used by OpenPlatbySkupiny; OpenPlatbyPlMedium spells out the same condition in its own filter,
// so a change has to go into both. The brackets matter: the text is appended after an AND, and
// without them the OR would let rows of zpusob 100 past the user filter.
const QString kPodminkaPrikazuCteni = QStringLiteral("sbmedium=0 AND (zpusob=2 OR zpusob=100)");

// Rows read back count an absent text as empty: a stored NULL reads as an empty text.
qint32 cisloPlatby(const CDaoODBCRecordset& rs, const char* sloupec)
{
    return rs.GetFieldValue(QString::fromLatin1(sloupec)).toInt();
}

} // namespace

// Fills p from three sources: most fields come from the nested z.platba, the order group,
// positions, method and personal data from the record around it, and firm and user from the
// recordset's context. A field that is not assigned here, such as priorita, keeps what the
// caller's record held, so a record reused from row to row carries it along.
void CDBSestavyPlatby::ctiPlatbu(const CDaoSestRadky<VazbaPlatby>& rs, CAoPlatbaRadek& p) const
{
    const PlatbaZapis& z = rs.m_radek;
    const CAoPlatbaRadek& r = z.platba;
    p.avizo = r.avizo;
    p.bkmedium = r.bkmedium;
    p.c_bankakod = r.c_bankakod;
    p.c_dom_cislo = r.c_dom_cislo;
    p.c_konst_symbol = r.c_konst_symbol;
    p.c_kratce = r.c_kratce;
    p.c_nazev = r.c_nazev;
    p.c_pred = r.c_pred;
    p.c_spec_symbol = r.c_spec_symbol;
    p.c_ucet = r.c_ucet;
    p.c_zadany_ucet = r.c_zadany_ucet;
    p.castka = r.castka;
    p.d_bankakod = r.d_bankakod;
    p.d_kratce = r.d_kratce;
    p.d_nazev = r.d_nazev;
    p.d_pred = r.d_pred;
    p.d_spec_symbol = r.d_spec_symbol;
    p.d_ucet = r.d_ucet;
    p.d_var_symbol = r.d_var_symbol;
    p.d_zadany_ucet = r.d_zadany_ucet;
    p.datum = r.datum;
    p.firma_id = rs.m_kontext.firmaId;
    p.cislo_prikazu = z.skupinaPrikazu;
    p.kod = r.kod;
    p.mena = r.mena;
    p.platba = r.platba;
    p.pobocka = r.pobocka;
    p.poplatky = r.poplatky;
    p.poz_prikazy = z.pozicePrikazu;
    // Only a default: ctiRozsah puts the value of its key column here afterwards, and
    // ReadPlatbaKod puts 0.
    p.poradi = z.pozice;
    p.rodne_cislo = z.rodneCislo;
    p.sbmedium = r.sbmedium;
    p.splatnost = r.splatnost;
    p.uzivatel_id = rs.m_kontext.uzivatelId;
    p.zbyva = r.zbyva;
    p.minule = r.minule;
    p.zpusob = z.zpusob;
    p.poznamka = r.poznamka;
    p.evid_cislo = r.evid_cislo;
    p.osobni_cislo = z.osobniCislo;
    p.ucetni_klic = r.ucetni_klic;
    p.c_var_symbol = r.c_var_symbol;
    p.uplne_jmeno = r.uplne_jmeno;
    p.utvar_nazev = z.utvar;
    p.c_psc = r.c_psc;
}

// ---- position ranges ----

void CDBSestavyPlatby::OpenPlatbyRozsah(qint32 od, qint32 do_, const QString& sloupec)
{
    // Any range still open is replaced. Both bounds belong to the range, so od=5 and do_=7 select
    // 5, 6 and 7, and od greater than do_ selects nothing. The column name goes into the filter
    // and the sort as plain SQL, so it must be a column name fixed in code, never text from data.
    m_platbyRozsah = std::make_unique<CDaoSestRadky<VazbaPlatby>>(rozsah().GetDatabase());
    m_platbyRozsah->m_strFilter = CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral(" AND ") +
                                              sloupec + QStringLiteral(" BETWEEN ") + SqlCislo(od) +
                                              QStringLiteral(" AND ") + SqlCislo(do_));
    m_platbyRozsah->m_strSort = sloupec;
    m_platbyRozsah->Open();
}

// The walk shared by both range readers. It needs OpenPlatbyRozsah first and quietly does nothing
// without it. It runs the recordset to its end, so a second walk finds no rows until the range is
// opened again.
void CDBSestavyPlatby::ctiRozsah(
    const QString& klic,
    const std::function<void(CDaoSestRadky<VazbaPlatby>&, CAoPlatbaRadek&&)>& radek)
{
    if (!m_platbyRozsah)
        return;
    CDaoSestRadky<VazbaPlatby>& rs = *m_platbyRozsah;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPlatbaRadek p;
        ctiPlatbu(rs, p);
        // Declared inside the loop so that no position carries over from the previous row.
        qint32 hodnota = 0;
        rs.GetFieldLong(klic, hodnota);
        p.poradi = hodnota;
        // The callback takes over the record, while the recordset still stands on the same row, so
        // it can read further columns of it. MoveNext comes only after the callback returns.
        radek(rs, std::move(p));
    }
}

// Adds to the map without clearing it. emplace never overwrites, so of two rows with the same key
// value the first one read stays, and so does an entry the caller already had.
void CDBSestavyPlatby::ReadPlatbyRozsah(std::map<qint32, CAoPlatbaRadek>& platby,
                                        const QString& klic)
{
    ctiRozsah(klic, [&](CDaoSestRadky<VazbaPlatby>&, CAoPlatbaRadek&& p) {
        platby.emplace(p.poradi, std::move(p));
    });
}

// Sorts the rows of the open range into two levels: rows of group 3 at positions 1 and 2 end as
// skupiny[3][1] and skupiny[3][2]. The group column is read from the row the walk stands on, the
// position has already been put into poradi by ctiRozsah. For a repeated position within a group
// the first row stays.
void CDBSestavyPlatby::ReadPlatbyRozsahSkupin(
    std::map<qint32, std::map<qint32, CAoPlatbaRadek>>& skupiny, const QString& skupina,
    const QString& klic)
{
    ctiRozsah(klic, [&](CDaoSestRadky<VazbaPlatby>& rs, CAoPlatbaRadek&& p) {
        qint32 hodnota = 0;
        rs.GetFieldLong(skupina, hodnota);
        skupiny[hodnota].emplace(p.poradi, std::move(p));
    });
}

namespace {

// A text column as a recordset's text member reads it (empty for NULL).
QString textPlatby(const CDaoRadekSelectu& r, int sloupec)
{
    // The stored text is taken directly where there is one; only a column that UlozenyText refuses
    // goes through Hodnota and its conversion to text.
    QString text;
    if (!r.UlozenyText(sloupec, text))
        text = r.Hodnota(sloupec).toString();
    return text;
}

// A whole-number column as a recordset's number member reads it (0 for NULL).
qint32 cisloRadku(const CDaoRadekSelectu& r, int sloupec)
{
    qint64 cislo = 0;
    return r.CeleCislo(sloupec, cislo) ? qint32(cislo) : r.Hodnota(sloupec).toInt();
}

// A date column as a recordset's date member reads it: a stored text read from it, NULL as
// the empty date, anything that is no date as an invalid one.
COleDateTime datumPlatby(const CDaoRadekSelectu& r, int sloupec)
{
    COleDateTime datum;
    // Both branches are negated: the condition holds when the conversion failed, whichever way the
    // value was read, and only then is the date marked invalid.
    if (QString text; r.UlozenyText(sloupec, text) ? !DateFromText(text, datum)
                                                   : !DateFromVariant(r.Hodnota(sloupec), datum))
        datum.SetStatus(COleDateTime::invalid);
    return datum;
}

} // namespace

// Fills prikazy[order][position] in one of two ways: by the direct read of fifteen columns, or
// through the range recordset when that read is not available. After the direct read the remaining
// fields of a record have their defaults, and only the first row of an order has its dates. A
// caller may therefore rely only on the columns listed in the query and must take the dates from
// the order's first row.
void CDBSestavyPlatby::ReadPlatbyHPrikazy(
    qint32 od, qint32 do_, std::map<qint32, std::map<qint32, CAoPlatbaRadek>>& prikazy)
{
    // A bank's file takes a few of the row's sixty columns: only those are read, through
    // SQLite's own interface, without a recordset's row of values.
    const CDaoSqlText dotaz =
        SestavyDotaz(kPlatby)
            .Sloupce({"group_hprikazy", "poz_prikazy", "avizo1_4", "datum", "splatnost",
                      "d_zadany_ucet", "d_bankakod", "castka", "poplatky", "zpusob",
                      "c_zadany_ucet", "c_bankakod", "c_var_symbol", "c_konst_symbol",
                      "c_spec_symbol"})
            .Kde(CDaoSqlText(rozsah().GetUzivFiltr() +
                             QStringLiteral(" AND group_hprikazy BETWEEN ") + SqlCislo(od) +
                             QStringLiteral(" AND ") + SqlCislo(do_)))
            .Seradit(QStringLiteral("group_hprikazy, poz_prikazy"))
            .Text();
    CDaoODBCDatabase* const databaze = rozsah().GetDatabase();
    // Without a database, or when RunReadRows returns false, primo is false and the recordset path
    // below does the work.
    const bool primo = databaze && databaze->RunReadRows(dotaz, [&](const CDaoRadekSelectu& r) {
        CAoPlatbaRadek p;
        // The numbers are positions in the Sloupce list above, counted from 0: castka is the
        // eighth name and is read as 7. A column inserted in the middle of that list shifts all
        // the numbers after it.
        p.cislo_prikazu = cisloRadku(r, 0);
        p.poz_prikazy = cisloRadku(r, 1);
        p.poradi = p.poz_prikazy;
        // The first row of an order creates its empty map here. It stays empty until the emplace
        // at the end of this callback, which is how the test below recognises the first row; the
        // sort by group and position makes that the row with the lowest position.
        std::map<qint32, CAoPlatbaRadek>& prikaz = prikazy[p.cislo_prikazu];
        // The order's dates are those of its first row, which comes first.
        if (prikaz.empty()) {
            p.datum = datumPlatby(r, 3);
            p.splatnost = datumPlatby(r, 4);
        }
        p.avizo = textPlatby(r, 2);
        p.d_zadany_ucet = textPlatby(r, 5);
        p.d_bankakod = textPlatby(r, 6);
        p.castka = cisloRadku(r, 7);
        p.poplatky = cisloRadku(r, 8);
        p.zpusob = quint8(cisloRadku(r, 9));
        p.c_zadany_ucet = textPlatby(r, 10);
        p.c_bankakod = textPlatby(r, 11);
        p.c_var_symbol = textPlatby(r, 12);
        p.c_konst_symbol = textPlatby(r, 13);
        p.c_spec_symbol = textPlatby(r, 14);
        // Must stay the last step, because the test for the first row counts on the map being
        // filled only now.
        prikaz.emplace(p.poradi, std::move(p));
    });
    if (primo)
        return;
    // The second way works through m_platbyRozsah, so a range the caller had open is replaced and
    // then closed. Sorting by the group alone is enough, since the inner map puts the positions in
    // order. Here every row carries its own dates.
    OpenPlatbyRozsah(od, do_, QStringLiteral("group_hprikazy"));
    ReadPlatbyRozsahSkupin(prikazy, QStringLiteral("group_hprikazy"),
                           QStringLiteral("poz_prikazy"));
    ClosePlatbyRozsah();
}

// Can be called again or without an open range; afterwards ctiRozsah finds no recordset and reads
// nothing.
void CDBSestavyPlatby::ClosePlatbyRozsah()
{
    if (m_platbyRozsah && m_platbyRozsah->IsOpen())
        m_platbyRozsah->Close();
    m_platbyRozsah.reset();
}

// ---- row by row ----

QString CDBSestavyPlatby::PoradiSbernehoUctu() const
{
    // The cast result is dereferenced at once, so the data behind the store has to be a
    // CDaoZulpasDataZaklad. The returned text is a ready list for ORDER BY: branch first, then two
    // expressions over the account, then the specific symbol.
    const CDaoZulpasDataZaklad& data = *DataCast<CDaoZulpasDataZaklad>(rozsah().GetData());
    return QStringLiteral("pobocka,") + data.FormatPaddedPart(QStringLiteral("c_ucet"), 10, 3) +
           u',' + data.FormatPaddedPart(QStringLiteral("c_ucet"), 7, 2) +
           QStringLiteral(",c_spec_symbol");
}

// Opens the row cursor over the payments of one bkmedium that are in no sbmedium, in the order of
// poz_prikazy. The rows are then fetched with ReadPlatbaDalsi and the cursor is given back with
// ClosePlatbyCursor.
void CDBSestavyPlatby::OpenPlatbyPlMedium(qint32 medium)
{
    m_platbyKurzor = std::make_unique<CDaoSestRadky<VazbaPlatby>>(rozsah().GetDatabase());
    CDaoSestRadky<VazbaPlatby>& rs = *m_platbyKurzor;
    rs.m_strFilter =
        CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral(" AND bkmedium=") + SqlCislo(medium) +
                    QStringLiteral("  AND sbmedium=0 AND (zpusob=2 OR zpusob=100)"));
    rs.m_strSort = QStringLiteral("poz_prikazy");
    // The sort and the filter go into the report, so that the failing query can be recognised from
    // it. The other opens in this store have no handler of their own.
    try {
        rs.Open();
    } catch (const CDaoException& e) {
        ReportDaoErrorFatal(e, __func__, __FILE__, __LINE__,
                            rs.m_strSort + u'\n' + rs.m_strFilter.text() + u'\n');
    }
}

// The common end of the medium and the branch cursor. It puts the recordset into the same member
// as OpenPlatbyPlMedium, so ReadPlatbaDalsi serves all of them and only one such cursor can be
// open at a time.
void CDBSestavyPlatby::openPlatbyUcty(const CDaoSqlText& filtr)
{
    // The order is an expression over the account, so the statement carries it itself.
    m_platbyKurzor = std::make_unique<CDaoSestRadky<VazbaPlatby>>(rozsah().GetDatabase());
    m_platbyKurzor->Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
                         SestavyDotaz(kPlatby).Kde(filtr).Seradit(PoradiSbernehoUctu()).Text());
}

void CDBSestavyPlatby::OpenPlatbySbMedium(qint32 medium, bool vsechny)
{
    // With vsechny the payments assigned to the medium are read. Otherwise the rows looked for are
    // those of method 100 that stand for the medium itself: they have sbmedium=0 and carry its
    // number in kod, raised by 10000, so medium 12 is found as kod=10012. The sum is made in 64
    // bits so that a large medium number cannot overflow.
    if (vsechny)
        openPlatbyUcty(CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral(" AND sbmedium=") +
                                   SqlCislo(medium)));
    else
        openPlatbyUcty(CDaoSqlText(rozsah().GetUzivFiltr() +
                                   QStringLiteral(" AND sbmedium=0 AND zpusob=100 AND kod=") +
                                   SqlCislo(10000 + qint64(medium))));
}

void CDBSestavyPlatby::OpenPlatbyPobocka(qint32 medium, const QString& pobocka)
{
    // The branch text comes from master data: it is bound, never part of the SQL.
    CDaoSqlText filtr(rozsah().GetUzivFiltr() + QStringLiteral(" AND "));
    CDaoZulpasDataZaklad& data = *DataCast<CDaoZulpasDataZaklad>(rozsah().GetData());
    // The connecting word is written after each condition, not before it. That is why the base
    // filter already ends in AND, this condition passes AND on, and the last one gets an empty
    // text.
    data.AddWhereLong(filtr, QStringLiteral(" AND"), QStringLiteral("sbmedium"), medium);
    data.AddWhereString(filtr, QString(), QStringLiteral("pobocka"), pobocka);
    openPlatbyUcty(filtr);
}

// The cursor always stands on the row to be handed out next: it is copied first, then the cursor
// moves on. At the end, or with no cursor open, the result is false and platba is left as it was,
// so the method can drive a while loop.
bool CDBSestavyPlatby::ReadPlatbaDalsi(CAoPlatbaRadek& platba)
{
    if (!m_platbyKurzor || m_platbyKurzor->IsEOF())
        return false;
    ctiPlatbu(*m_platbyKurzor, platba);
    m_platbyKurzor->MoveNext();
    return true;
}

void CDBSestavyPlatby::ClosePlatbyCursor()
{
    if (m_platbyKurzor && m_platbyKurzor->IsOpen())
        m_platbyKurzor->Close();
    m_platbyKurzor.reset();
}

// Reads through a recordset of its own, so an open cursor or range is not disturbed. When no row
// has the code, platba stays unchanged and nothing is reported, so the caller should prepare the
// record beforehand. No sort is set: were several rows to share a code, the database would decide
// which one comes first.
void CDBSestavyPlatby::ReadPlatbaKod(qint32 kod, CAoPlatbaRadek& platba)
{
    CDaoSestRadky<VazbaPlatby> rs(rozsah().GetDatabase());
    rs.m_strFilter =
        CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral(" AND kod=") + SqlCislo(kod));
    rs.Open();
    if (rs.IsEOF())
        return;
    ctiPlatbu(rs, platba);
    // A payment looked up by its code has no place in a sequence, so the stored position is not
    // passed on.
    platba.poradi = 0;
}

// Grouping by the branch yields each of the medium's branches once, in no promised order. Each
// text can be passed with the same medium to OpenPlatbyPobocka to get the branch's rows.
void CDBSestavyPlatby::ListPlatbyPobocky(qint32 medium, QStringList& pobocky)
{
    pobocky.clear();
    CDaoODBCRecordset rs(rozsah().GetDatabase());
    rs.OpenSQL(SestavyDotaz(kPlatby)
                   .Sloupec("pobocka")
                   .Kde(CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral("   AND sbmedium=") +
                                    SqlCislo(medium)))
                   .Seskupit({"pobocka"})
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString pobocka;
        rs.GetFieldString(QStringLiteral("pobocka"), pobocka);
        pobocky << pobocka;
    }
}

// ---- aggregates ----

void CDBSestavyPlatby::OpenPlatbyPrikazy(const QString& sloupec, const CDaoSqlText& podminka)
{
    // The sort names its column by number: nine names in Sloupce, then the minimum as the tenth. A
    // column added before the minimum means that the 10 has to change too. All nine plain columns
    // are repeated in the grouping, so each result row stands for exactly one combination of them.
    SestavyDotaz dotaz(kPlatby);
    // Ordered by the smallest position, the tenth column.
    dotaz
        .Sloupce({"zpusob", "priorita", "splatnost", "mena", "bkmedium", "d_bankakod", "d_pred",
                  "d_ucet", "kod"})
        .Nejmensi(sloupec.toLatin1().constData(), "min_pozice")
        .Pocet("pocet")
        .Soucet("castka", "soucet")
        .Soucet("poplatky", "soucetp")
        .Kde(CDaoSqlText(rozsah().GetUzivFiltr()))
        .Seskupit({"mena", "bkmedium", "priorita", "splatnost", "d_bankakod", "d_pred", "d_ucet",
                   "zpusob", "kod"})
        .Seradit(QStringLiteral("10"));
    // The extra condition restricts the payments before they are grouped, so it changes counts and
    // sums as well as which groups appear.
    if (!podminka.isEmpty())
        dotaz.Kde(podminka);
    // The member is shared with OpenPlatbySkupiny: opening one summary ends the other, and
    // CloseSouhrn closes either.
    m_platbySouhrn = std::make_unique<CDaoODBCRecordset>(rozsah().GetDatabase());
    m_platbySouhrn->OpenSQL(dotaz.Text());
}

// Belongs to OpenPlatbyPrikazy, whose column names it asks for. In the record handed back castka
// and poplatky are sums of the group and poradi is its smallest position; the number of payments
// comes separately in pocet. The caller's sbmedium is not touched.
bool CDBSestavyPlatby::ReadPlatbyPrikaz(CAoPlatbaRadek& p, qint32& pocet)
{
    if (!m_platbySouhrn || m_platbySouhrn->IsEOF())
        return false;
    CDaoODBCRecordset& rs = *m_platbySouhrn;
    p.zpusob = quint8(cisloPlatby(rs, "zpusob") & 0xFF);
    rs.GetFieldShort(QStringLiteral("priorita"), p.priorita);
    // Set to the null date before the read, so that a record reused in a loop does not show the
    // previous group's due date.
    p.splatnost = InitDatumNull();
    rs.GetFieldDatum(QStringLiteral("splatnost"), p.splatnost);
    rs.GetFieldString(QStringLiteral("mena"), p.mena);
    rs.GetFieldString(QStringLiteral("d_bankakod"), p.d_bankakod);
    rs.GetFieldString(QStringLiteral("d_pred"), p.d_pred);
    rs.GetFieldString(QStringLiteral("d_ucet"), p.d_ucet);
    rs.GetFieldLong(QStringLiteral("kod"), p.kod);
    rs.GetFieldLong(QStringLiteral("min_pozice"), p.poradi);
    rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    rs.GetFieldLong(QStringLiteral("soucet"), p.castka);
    rs.GetFieldLong(QStringLiteral("soucetp"), p.poplatky);
    rs.GetFieldLong(QStringLiteral("bkmedium"), p.bkmedium);
    rs.MoveNext();
    return true;
}

// Returns the amount first and the charges second, summed over the payments that agree with k.
// Method, code and bkmedium are not compared, so the sum can span several rows of
// ReadPlatbyPrikaz: groups of 1000 with method 2 and 500 with method 100 give 1500 if the rest
// agrees. As sbmedium is compared and ReadPlatbyPrikaz does not fill it, the caller has to set it.
std::pair<qint32, qint32> CDBSestavyPlatby::SumPlatbyPrikaz(const CAoPlatbaRadek& k)
{
    CDaoSqlText sql(rozsah().GetUzivFiltr() + QStringLiteral(" AND (zpusob=2 OR zpusob=100) AND "));
    const QString a = QStringLiteral(" AND");
    CDaoZulpasDataZaklad& data = *DataCast<CDaoZulpasDataZaklad>(rozsah().GetData());
    data.AddWhereString(sql, a, QStringLiteral("mena"), k.mena);
    data.AddWhereShort(sql, a, QStringLiteral("priorita"), k.priorita);
    data.AddWhereDatum(sql, a, QStringLiteral("splatnost"), k.splatnost);
    data.AddWhereString(sql, a, QStringLiteral("d_bankakod"), k.d_bankakod);
    data.AddWhereString(sql, a, QStringLiteral("d_pred"), k.d_pred);
    data.AddWhereString(sql, a, QStringLiteral("d_ucet"), k.d_ucet);
    // The last condition gets no connecting word; one added after it would need AND here instead
    // of the empty text.
    data.AddWhereLong(sql, QString(), QStringLiteral("sbmedium"), k.sbmedium);
    CDaoODBCRecordset rs(rozsah().GetDatabase());
    rs.OpenSQL(SestavyDotaz(kPlatby)
                   .Soucet("castka", "soucet")
                   .Soucet("poplatky", "soucetp")
                   .Kde(sql)
                   .Text());
    // A sum without grouping returns a row even when no payment matches, with NULL in place of the
    // sums; the zeros are the starting values for that case.
    qint32 castka = 0;
    qint32 poplatky = 0;
    if (!rs.IsEOF()) {
        rs.GetFieldLong(QStringLiteral("soucet"), castka);
        rs.GetFieldLong(QStringLiteral("soucetp"), poplatky);
    }
    return {castka, poplatky};
}

void CDBSestavyPlatby::OpenPlatbySkupiny()
{
    m_platbySouhrn = std::make_unique<CDaoODBCRecordset>(rozsah().GetDatabase());
    m_platbySouhrn->OpenSQL(SestavyDotaz(kPlatby)
                                .Sloupec("group_hprikazy")
                                .Pocet("pocet", "group_hprikazy")
                                .Soucet("castka", "soucet")
                                .Soucet("poplatky", "soucetp")
                                .Kde(CDaoSqlText(rozsah().GetUzivFiltr() + QStringLiteral(" AND ") +
                                                 kPodminkaPrikazuCteni))
                                .Seskupit({"group_hprikazy"})
                                .Seradit(QStringLiteral("group_hprikazy"))
                                .Text());
}

// Belongs to OpenPlatbySkupiny. Here poradi holds the number of payments in the collective order,
// not a position, and castka and poplatky hold its sums.
bool CDBSestavyPlatby::ReadPlatbySkupina(CAoPlatbaRadek& p)
{
    if (!m_platbySouhrn || m_platbySouhrn->IsEOF())
        return false;
    CDaoODBCRecordset& rs = *m_platbySouhrn;
    rs.GetFieldLong(QStringLiteral("group_hprikazy"), p.cislo_prikazu);
    rs.GetFieldLong(QStringLiteral("pocet"), p.poradi);
    rs.GetFieldLong(QStringLiteral("soucet"), p.castka);
    rs.GetFieldLong(QStringLiteral("soucetp"), p.poplatky);
    rs.MoveNext();
    return true;
}

void CDBSestavyPlatby::CloseSouhrn()
{
    if (m_platbySouhrn && m_platbySouhrn->IsOpen())
        m_platbySouhrn->Close();
    m_platbySouhrn.reset();
}

// Gives one entry for each combination of currency, method and code, with prvniPozice as the
// smallest poz_vse among its payments. It reads at once through a local recordset, so a summary
// opened by one of the methods above stays where it was.
void CDBSestavyPlatby::ListPlatbyDruhy(std::vector<CAoPlatbaSkupina>& skupiny)
{
    skupiny.clear();
    CDaoODBCRecordset rs(rozsah().GetDatabase());
    rs.OpenSQL(SestavyDotaz(kPlatby)
                   .Sloupce({"mena", "zpusob", "kod"})
                   .Nejmensi("poz_vse", "min_Id")
                   .Pocet("pocet")
                   .Soucet("castka", "soucet")
                   .Soucet("poplatky", "soucetp")
                   .Kde(CDaoSqlText(rozsah().GetUzivFiltr()))
                   .Seskupit({"mena", "zpusob", "kod"})
                   .Seradit(QStringLiteral("mena,zpusob,kod"))
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPlatbaSkupina s;
        rs.GetFieldString(QStringLiteral("mena"), s.mena);
        rs.GetFieldByte(QStringLiteral("zpusob"), s.zpusob);
        rs.GetFieldLong(QStringLiteral("kod"), s.kod);
        rs.GetFieldLong(QStringLiteral("min_Id"), s.prvniPozice);
        rs.GetFieldLong(QStringLiteral("pocet"), s.pocet);
        rs.GetFieldLong(QStringLiteral("soucet"), s.castka);
        rs.GetFieldLong(QStringLiteral("soucetp"), s.poplatky);
        skupiny.push_back(s);
    }
}
