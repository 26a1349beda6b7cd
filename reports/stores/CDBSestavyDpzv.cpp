// The settlement work tables of the employer's annual tax settlements: the rows a run writes
// and the readers of the printed sheets and the tax-office documents, one tax office and
// settlement group at a time. Every value of a statement is bound.

#include "reports/stores/CDBSestavyDpzv.h"

#include "common/CAoObdobi.h"
#include "common/Money.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestDpzv.h"
#include "db/recordsets/ZsestZadostBonusMR.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavyTabulka.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace {

// Table names go into the SQL as text and cannot be bound, so they come from the constants of the
// table bindings. A value outside the cases falls through to the table of S2VetaO.
const char* dpzvNazevTabulky(CDBSestavyDpzv::DpzvTabulka tabulka)
{
    switch (tabulka) {
    case CDBSestavyDpzv::DpzvTabulka::S2VetaO:
        return VazbaDpzvS2O::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::S2VetaE:
        return VazbaDpzvS2E::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::D2VetaO:
        return VazbaDpzv2O::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::D2VetaB:
        return VazbaDpzv2B::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::D2VetaC:
        return VazbaDpzv2C::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::D2VetaE:
        return VazbaDpzv2E::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::D2VetaF:
        return VazbaDpzv2F::kTabulka;
    case CDBSestavyDpzv::DpzvTabulka::ZadostBonusMR:
        return VazbaZadostBonusMR::kTabulka;
    }
    return VazbaDpzvS2O::kTabulka;
}

// Reads a summed or plain amount in 64 bits, because a sum over many rows can outgrow the qint32
// fields of the records: 30000 rows of 100000 make 3000000000, above 2147483647. The narrowing
// goes through CheckedInt32 instead of a plain cast.
qint32 dpzvSuma(CDaoODBCRecordset& rs, const char* sloupec)
{
    qint64 v = 0;
    rs.GetFieldInt64(QString::fromLatin1(sloupec), v);
    return CheckedInt32(v);
}

} // namespace

void CDBSestavyDpzv::OpenDpzvS2()
{
    otevrit<VazbaDpzvS2O>();
    otevrit<VazbaDpzvS2E>();
}

// These are the seven tables that InsertDpzvD2 adds rows to; a table added to one of the two
// methods belongs in the other as well.
void CDBSestavyDpzv::OpenDpzvD2()
{
    otevrit<VazbaDpzv2D>();
    otevrit<VazbaDpzv2O>();
    otevrit<VazbaDpzv2B>();
    otevrit<VazbaDpzv2C>();
    otevrit<VazbaDpzv2E>();
    otevrit<VazbaDpzv2F>();
    otevrit<VazbaDpzv2G>();
}

void CDBSestavyDpzv::WriteDpzvS2(const std::vector<DpzvZapis<CAoDpzvS2VetaO>>& vetyO,
                                 const std::vector<DpzvZapis<CAoDpzvS2VetaE>>& vetyE)
{
    // Both tables or neither: a failure rolls the run's rows back and the previous run's stay.
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    nahradit<VazbaDpzvS2O>(vetyO);
    nahradit<VazbaDpzvS2E>(vetyE);
    // Reached when both replacements returned without an exception; leaving earlier drops the
    // guard without its commit.
    scope.Commit();
}

void CDBSestavyDpzv::InsertDpzvD2(const DpzvD2Zapisy& z)
{
    // A header row is stored when both of its period dates are valid. One with a valid zdobd_od
    // but a null zdobd_do is left out here, before the insert, while the other rows of the same
    // call still go in.
    std::vector<CAoDpzv2VetaD> hlavicky;
    for (const CAoDpzv2VetaD& d : z.vetyD)
        if (d.zdobd_od.GetStatus() == COleDateTime::valid &&
            d.zdobd_do.GetStatus() == COleDateTime::valid)
            hlavicky.push_back(d);
    // Pairs each record with the year of the run, which the B and C rows are handed to their
    // bindings with. The record type is taken from front() inside decltype, which is not
    // evaluated, so an empty list is allowed and gives an empty result.
    const auto sRokem = [&](const auto& zapisy) {
        using Veta = std::decay_t<decltype(zapisy.front().radek)>;
        std::vector<DpzvRokZapis<Veta>> v;
        v.reserve(zapisy.size());
        for (const auto& zapis : zapisy)
            v.push_back({zapis, qint16(z.rok)});
        return v;
    };
    // Committed together; a row the database refuses is shown and the others still go in, so
    // one bad row costs neither the employee's other rows nor the rest of the run.
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    vlozit<VazbaDpzv2O>(z.vetyO);
    vlozit<VazbaDpzv2E>(z.vetyE);
    vlozit<VazbaDpzv2F>(z.vetyF);
    vlozit<VazbaDpzv2B>(sRokem(z.vetyB));
    vlozit<VazbaDpzv2C>(sRokem(z.vetyC));
    vlozit<VazbaDpzv2D>(hlavicky);
    vlozit<VazbaDpzv2G>(z.vetyG);
    scope.Commit();
}

namespace {

// The offices and groups of a table with their row counts, in order; `podminka` the column
// of the year or the month and `hodnota` its value.
void dpzvPocty(const CDBSestavy& s, CDaoODBCDatabase* db, CDBSestavyDpzv::DpzvTabulka tabulka,
               const char* podminka, qint32 hodnota,
               std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>>& seznam)
{
    // The condition text is joined into the SQL as it stands and must bring its own " AND column =
    // "; just the value behind it is bound. Employee and summary rows are not told apart here, so
    // an office with 3 employee rows and 1 summary row in a table counts 4, and one with a summary
    // row alone is still listed.
    seznam.clear();
    CDaoSqlText vyber("firma_id=");
    vyber.appendValue(s.GetFirmaId());
    vyber += " AND uzivatel_id=";
    vyber.appendValue(s.GetUzivatelId());
    vyber += podminka;
    vyber.appendValue(hodnota);
    CDaoODBCRecordset rs(db);
    rs.OpenSQL(SestavyDotaz(dpzvNazevTabulky(tabulka))
                   .Sloupce({"fuorg_id", "vyuctgr"})
                   .Pocet("pocet")
                   .Kde(vyber)
                   .Seskupit({"fuorg_id", "vyuctgr"})
                   .Seradit(QStringLiteral("1, 2"))
                   .Text());
    // Grouping yields a row just for the offices and groups that have data, so a pair missing from
    // the list means a count of 0. The order "1, 2" refers to the select positions of fuorg_id and
    // vyuctgr.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 urad = 0;
        quint8 skupina = 0;
        qint32 pocet = 0;
        rs.GetFieldLong(QStringLiteral("fuorg_id"), urad);
        rs.GetFieldByte(QStringLiteral("vyuctgr"), skupina);
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
        seznam.emplace_back(CDBSestavyDpzv::keyDpzvG(urad, skupina), pocet);
    }
}

} // namespace

// The chosen table must have a column rok, as the condition is put on it unchecked. A database
// failure is passed on to the caller, unlike in ReadZadostBonusMR.
void CDBSestavyDpzv::ReadPocetFuorgVyuctgrRok(quint16 rok, DpzvTabulka tabulka,
                                              std::vector<CAoTLong<keyDpzvG>>& seznam) const
{
    dpzvPocty(m_uloziste.GetRozsah(), m_uloziste.GetDatabase(), tabulka, " AND rok = ", rok,
              seznam);
}

// The counterpart for tables read by month, with the same column that ReadZadostBonusMR selects
// its request by.
void CDBSestavyDpzv::ReadPocetFuorgVyuctgrMesic(quint16 mesic, DpzvTabulka tabulka,
                                                std::vector<CAoTLong<keyDpzvG>>& seznam) const
{
    dpzvPocty(m_uloziste.GetRozsah(), m_uloziste.GetDatabase(), tabulka, " AND mesic = ", mesic,
              seznam);
}

void CDBSestavyDpzv::WriteZadostBonusMR(const std::vector<CAoZadostBonusMR>& radky)
{
    nahradit<VazbaZadostBonusMR>(radky);
}

namespace {

void zadostBonusCist(CDaoODBCRecordset& rs, CAoZadostBonusMR& r)
{
    // Each column has the name of the field it fills, and the pointers lead straight into the
    // caller's record. A new amount needs one more pair here, while the two dates are read apart
    // because they have another type.
    const std::pair<const char*, qint32*> castky[] = {
        {"zal_prep_sl", &r.zal_prep_sl}, {"zal_preplat", &r.zal_preplat},
        {"zal_prep_zc", &r.zal_prep_zc}, {"zal_prep_ms", &r.zal_prep_ms},
        {"sra_preplat", &r.sra_preplat}, {"zal_vrac_sl", &r.zal_vrac_sl},
        {"zal_vraceno", &r.zal_vraceno}, {"zal_vrac_zc", &r.zal_vrac_zc},
        {"zal_vrac_ms", &r.zal_vrac_ms}, {"sra_vraceno", &r.sra_vraceno},
        {"zal_predb_r", &r.zal_predb_r}, {"zal_bonus_r", &r.zal_bonus_r},
        {"zal_predb_m", &r.zal_predb_m}, {"zal_bonus_m", &r.zal_bonus_m}};
    for (const auto& [sloupec, pole] : castky)
        *pole = dpzvSuma(rs, sloupec);
    rs.GetFieldDatum(QStringLiteral("zal_dat_vyp"), r.zal_dat_vyp);
    rs.GetFieldDatum(QStringLiteral("sra_dat_vyp"), r.sra_dat_vyp);
}

} // namespace

void CDBSestavyDpzv::ReadZadostBonusMR(quint16 mesic, const keyDpzvG& klic,
                                       CAoZadostBonusMR& r) const
{
    // The record gets its key and its empty values before anything can fail, so the early return
    // below and a month without a row both leave a usable request of zeros.
    r.Init(keyDpzvM(qint16(mesic), klic.fuorg_id, klic.vyuctgr));
    CDaoSqlText sql = m_uloziste.VyberUzivatele();
    sql += " AND fuorg_id=";
    sql.appendValue(klic.fuorg_id);
    sql += " AND vyuctgr =";
    sql.appendValue(qint32(klic.vyuctgr));
    sql += " AND mesic   =";
    sql.appendValue(qint32(mesic));
    // A failure is shown and the request's page printed with zeros: the other offices' pages
    // stand.
    const auto text = SestavyDotaz(VazbaZadostBonusMR::kTabulka).Kde(sql).Text();
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    // Opening and reading are caught apart because OpenSQL has already shown its failure, whereas
    // a failure while reading the fields has to be reported here. One common handler would show
    // the first kind twice.
    try {
        rs.OpenSQL(text); // shows its own failure
    } catch (const CDaoException&) {
        return;
    }
    try {
        if (!rs.IsEOF())
            zadostBonusCist(rs, r);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, text.text());
        // Drops what was read before the failure. If the column zal_vraceno fails, the six amounts
        // ahead of it are already filled, and a page mixing them with zeros would look like a real
        // request.
        r.Init(keyDpzvM(qint16(mesic), klic.fuorg_id, klic.vyuctgr));
    }
}

// The filter carries no month, office or group, so the requests of the firm and report user go for
// every month at once.
void CDBSestavyDpzv::VyprazdnitZadostBonusMR()
{
    SestavyUloziste<VazbaZadostBonusMR>(m_uloziste.GetRozsah()).Smazat(m_uloziste.Filtr());
}

namespace {

// The rows of the firm, user, office, group and year; employee rows or the summary rows of
// the office.
CDaoSqlText dpzvPodminka(const CDBSestavy& s, const CDBSestavyDpzv::keyDpzvG& klic, quint16 rok,
                         bool souhrn)
{
    // Employee rows and summary rows share one table and differ by pracovnik_id, which is 0 in a
    // summary row. A read that left this condition out would add the office's summary to the
    // employees' sums. Both variants of the text end in "fuorg_id=", which the value bound next
    // completes.
    CDaoSqlText sql("firma_id=");
    sql.appendValue(s.GetFirmaId());
    sql += " AND uzivatel_id=";
    sql.appendValue(s.GetUzivatelId());
    sql += souhrn ? " AND pracovnik_id = 0 AND fuorg_id=" : " AND pracovnik_id <> 0 AND fuorg_id=";
    sql.appendValue(klic.fuorg_id);
    sql += " AND vyuctgr =";
    sql.appendValue(qint32(klic.vyuctgr));
    sql += " AND rok     =";
    sql.appendValue(qint32(rok));
    return sql;
}

// The read's sums of the columns (each under its name) per month, in month order.
CDaoSqlText dpzvMesice(SestavyDotaz& dotaz,
                       std::initializer_list<std::pair<const char*, const char*>> soucty,
                       const CDaoSqlText& podminka)
{
    // Extends the query it is given, so the caller must pass a fresh one that already selects
    // mesic and any dates. Each column summed here is read back under its short alias, which has
    // to match the name used in the reading loop.
    for (const auto& [sloupec, jmeno] : soucty)
        dotaz.Soucet(sloupec, jmeno);
    return dotaz.Kde(podminka).Seskupit({"mesic"}).Seradit(QStringLiteral("mesic")).Text();
}

} // namespace

// Builds the months in two passes: the employee rows summed per month first, then the summary rows
// laid over them. The list is not cleared, and the second pass looks months up in it, so the
// caller hands in an empty one.
void CDBSestavyDpzv::ReadDpzvS2VetaO(quint16 rok, const keyDpzvG& klic,
                                     std::vector<CAoDpzvS2VetaO>& seznam) const
{
    const auto dotaz = [&](bool souhrn) {
        SestavyDotaz cteni(VazbaDpzvS2O::kTabulka);
        cteni.Sloupec("mesic");
        return dpzvMesice(cteni,
                          {{"kc_dpzi01", "kc01"},
                           {"kc_dpzi02", "kc02"},
                           {"kc_dpzi03", "kc03"},
                           {"kc_dpzi04", "kc04"},
                           {"kc_dpzi05", "kc05"},
                           {"kc_dpzi06", "kc06"},
                           {"kc_dpzi07", "kc07"},
                           {"kc_dpzi08", "kc08"},
                           {"kc_dpzi09", "kc09"}},
                          dpzvPodminka(m_uloziste.GetRozsah(), klic, rok, souhrn));
    };
    {
        // The block ends the first recordset before the second one is opened on the same database.
        CDaoODBCRecordset rs(m_uloziste.GetDatabase());
        rs.OpenSQL(dotaz(false));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Month 0 is a placeholder in the key; the field read on the next line puts the real
            // month in.
            CAoDpzvS2VetaO r(keyDpzvM(0, klic.fuorg_id, klic.vyuctgr));
            rs.GetFieldShort(QStringLiteral("mesic"), r.mesic);
            r.kc_dpzi01 = dpzvSuma(rs, "kc01");
            r.kc_dpzi02 = dpzvSuma(rs, "kc02");
            r.kc_dpzi03 = dpzvSuma(rs, "kc03");
            r.kc_dpzi04 = dpzvSuma(rs, "kc04");
            r.kc_dpzi05 = dpzvSuma(rs, "kc05");
            r.kc_dpzi06 = dpzvSuma(rs, "kc06");
            r.kc_dpzi07 = dpzvSuma(rs, "kc07");
            // Column 8 keeps its sign, while the column 9 made from it stops at 0: a sum of -500
            // gives 0 there, and 1200 gives 1200.
            r.kc_dpzi08 = dpzvSuma(rs, "kc08");
            // Column 9 of the employees is that of column 8 (never stored): the month's tax
            // paid over comes from its summary row.
            r.kc_dpzi09 = std::max(r.kc_dpzi08, 0);
            seznam.push_back(r);
        }
    }
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    rs.OpenSQL(dotaz(true));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic"), mesic);
        auto it = std::find_if(seznam.begin(), seznam.end(),
                               [&](const CAoDpzvS2VetaO& r) { return r.mesic == mesic; });
        // A month that has a summary row but no employee rows gets a new record at the end of the
        // list, its other columns left as constructed. The iterator is taken again because
        // emplace_back may move the elements.
        if (it == seznam.end()) {
            seznam.emplace_back(keyDpzvM(mesic, klic.fuorg_id, klic.vyuctgr));
            it = std::prev(seznam.end());
        }
        // The summary replaces these three columns and is not added to them: employees' 300 in
        // column 2 and a summary of 500 give 500. The remaining columns keep the employees' sums.
        // Column 9 is taken with its sign here, without the limit at 0 of the first pass.
        it->kc_dpzi02 = dpzvSuma(rs, "kc02");
        it->kc_dpzi05 = dpzvSuma(rs, "kc05");
        it->kc_dpzi09 = dpzvSuma(rs, "kc09");
    }
}

namespace {

// The corrections of a table merged per months and kind, with the later dates and the summed
// amount; `b` the bonus table's column prefix, `zadosti` with the date of the request.
template <class Veta>
void dpzvCtiOpravy(const CDBSestavy& s, CDaoODBCDatabase* db, const char* tabulka, bool bonus,
                   quint16 rok, const CDBSestavyDpzv::keyDpzvG& klic, std::vector<Veta>& seznam)
{
    // The bonus table's columns have the prefix "b_".
    const auto sloupec = [bonus](const char* nazev) -> QByteArray {
        return (bonus ? QByteArrayLiteral("b_") : QByteArray()) + nazev;
    };
    // The three names are held in locals because constData() points into their buffers, and they
    // are needed again for the grouping and the order further down.
    const QByteArray nespr = sloupec("mesic_nespr");
    const QByteArray opr = sloupec("mesic_opr");
    const QByteArray druh = sloupec("pr_opr");
    SestavyDotaz dotaz(tabulka);
    // The aliases are the same for the plain and the prefixed columns, so one reading loop serves
    // all the correction tables.
    dotaz.Sloupec(nespr.constData(), "nespr")
        .Sloupec(opr.constData(), "opr")
        .Sloupec(druh.constData(), "druh");
    if (bonus)
        dotaz.Nejvetsi("b_d_zadosti", "dt0Z");
    // Rows that agree in both months and the kind become one: 100 dated 10 March and 250 dated 5
    // April give 350 with 5 April. The two dates are maximised independently and may come from
    // different rows. Summary rows are kept out by the condition.
    dotaz.Nejvetsi(sloupec("d_puvsraz").constData(), "dt0P")
        .Nejvetsi(sloupec("d_dodsraz").constData(), "dt0D")
        .Soucet(sloupec("kc_castka").constData(), "kcCT")
        .Kde(dpzvPodminka(s, klic, rok, false))
        .Seskupit({nespr.constData(), opr.constData(), druh.constData()})
        .Seradit(QString::fromLatin1(nespr + ", " + opr + ", " + druh));
    CDaoODBCRecordset rs(db);
    rs.OpenSQL(dotaz.Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The key holds just the office, so the group has to be set separately.
        Veta r(CDBSestavyDpzv::keyDpzvE(klic.fuorg_id));
        r.vyuctgr = klic.vyuctgr;
        rs.GetFieldShort(QStringLiteral("nespr"), r.mesic_nespr);
        rs.GetFieldShort(QStringLiteral("opr"), r.mesic_opr);
        rs.GetFieldByte(QStringLiteral("druh"), r.pr_opr);
        r.kc_castka = dpzvSuma(rs, "kcCT");
        rs.GetFieldDatum(QStringLiteral("dt0P"), r.d_puvsraz);
        rs.GetFieldDatum(QStringLiteral("dt0D"), r.d_dodsraz);
        // Decided at compile time, since the other record types need not have this field. The flag
        // `bonus` must be true whenever the record is CAoDpzv2VetaF; otherwise the read has no
        // column dt0Z.
        if constexpr (std::is_same_v<Veta, CAoDpzv2VetaF>)
            rs.GetFieldDatum(QStringLiteral("dt0Z"), r.b_d_zadosti);
        seznam.push_back(r);
    }
}

// Every row of a table of one office, group and year, in table order (or by `trideni`).
CDaoSqlText dpzvVsechny(const CDBSestavy& s, const char* tabulka, quint16 rok,
                        const CDBSestavyDpzv::keyDpzvG& klic, const QString& trideni)
{
    // Unlike dpzvPodminka this has no condition on pracovnik_id, so it returns the rows as stored,
    // one list entry for each, with no grouping or sums.
    CDaoSqlText sql("firma_id=");
    sql.appendValue(s.GetFirmaId());
    sql += " AND uzivatel_id=";
    sql.appendValue(s.GetUzivatelId());
    sql += " AND fuorg_id=";
    sql.appendValue(klic.fuorg_id);
    sql += " AND vyuctgr =";
    sql.appendValue(qint32(klic.vyuctgr));
    sql += " AND rok     =";
    sql.appendValue(qint32(rok));
    return SestavyDotaz(tabulka).Kde(sql).Seradit(trideni).Text();
}

// Opens the read of a table's rows; false when the database refused it (OpenSQL shows the
// failure).
bool dpzvOtevrit(CDaoODBCRecordset& rs, const CDaoSqlText& sql)
{
    // Swallows the database failure of the opening alone. A failure while the rows are being
    // walked still leaves the calling reader as an exception.
    try {
        rs.OpenSQL(sql);
    } catch (const CDaoException&) {
        return false;
    }
    return true;
}

QString dpzvText(CDaoODBCRecordset& rs, const char* sloupec)
{
    QString t;
    rs.GetFieldString(QString::fromLatin1(sloupec), t);
    return t;
}

} // namespace

// Table, flag and record type have to fit together in the calls of dpzvCtiOpravy. The records
// found are appended, so a list that is not empty keeps its earlier ones.
void CDBSestavyDpzv::ReadDpzvS2VetaE(quint16 rok, const keyDpzvG& klic,
                                     std::vector<CAoDpzvS2VetaE>& seznam) const
{
    dpzvCtiOpravy(m_uloziste.GetRozsah(), m_uloziste.GetDatabase(), VazbaDpzvS2E::kTabulka, false,
                  rok, klic, seznam);
}

void CDBSestavyDpzv::ReadDpzv2VetaE(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaE>& seznam) const
{
    dpzvCtiOpravy(m_uloziste.GetRozsah(), m_uloziste.GetDatabase(), VazbaDpzv2E::kTabulka, false,
                  rok, klic, seznam);
}

void CDBSestavyDpzv::ReadDpzv2VetaF(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaF>& seznam) const
{
    // The flag true selects the prefixed columns and adds the latest date of request, which this
    // record type alone reads.
    dpzvCtiOpravy(m_uloziste.GetRozsah(), m_uloziste.GetDatabase(), VazbaDpzv2F::kTabulka, true,
                  rok, klic, seznam);
}

// Works in the same two passes as ReadDpzvS2VetaO and likewise needs an empty list, with the
// latest withholding and payment dates of each month read besides the sums.
void CDBSestavyDpzv::ReadDpzv2VetaO(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaO>& seznam) const
{
    const auto dotaz = [&](bool souhrn) {
        SestavyDotaz cteni(VazbaDpzv2O::kTabulka);
        // Several rows of a month may carry different dates; the latest of each column stands for
        // the month.
        cteni.Sloupec("mesic").Nejvetsi("d_srazeno", "dt01").Nejvetsi("d_odvedeno", "dt09");
        return dpzvMesice(cteni,
                          {{"kc_dpzi02", "kc02"},
                           {"kc_dpzi03", "kc03"},
                           {"kc_dpzi04", "kc04"},
                           {"kc_dpzi05", "kc05"},
                           {"kc_dpzi05a", "kc05a"},
                           {"kc_dpzi05b", "kc05b"},
                           {"kc_dpzi06", "kc06"},
                           {"kc_dpzi07", "kc07"},
                           {"kc_dpzi08", "kc08"},
                           {"kc_odvedeno", "kcod"}},
                          dpzvPodminka(m_uloziste.GetRozsah(), klic, rok, souhrn));
    };
    {
        CDaoODBCRecordset rs(m_uloziste.GetDatabase());
        rs.OpenSQL(dotaz(false));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoDpzv2VetaO r(keyDpzvM(0, klic.fuorg_id, klic.vyuctgr));
            rs.GetFieldShort(QStringLiteral("mesic"), r.mesic);
            rs.GetFieldDatum(QStringLiteral("dt01"), r.d_srazeno);
            rs.GetFieldDatum(QStringLiteral("dt09"), r.d_odvedeno);
            r.kc_dpzi02 = dpzvSuma(rs, "kc02");
            r.kc_dpzi03 = dpzvSuma(rs, "kc03");
            r.kc_dpzi04 = dpzvSuma(rs, "kc04");
            r.kc_dpzi05 = dpzvSuma(rs, "kc05");
            r.kc_dpzi05a = dpzvSuma(rs, "kc05a");
            r.kc_dpzi05b = dpzvSuma(rs, "kc05b");
            r.kc_dpzi06 = dpzvSuma(rs, "kc06");
            r.kc_dpzi07 = dpzvSuma(rs, "kc07");
            // In the employees' pass columns 8 and kc_odvedeno stop at 0, so a sum of -200 is
            // listed as 0, while the columns above keep their sign.
            r.kc_dpzi08 = std::max(dpzvSuma(rs, "kc08"), 0);
            r.kc_odvedeno = std::max(dpzvSuma(rs, "kcod"), 0);
            seznam.push_back(r);
        }
    }
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    rs.OpenSQL(dotaz(true));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic"), mesic);
        auto it = std::find_if(seznam.begin(), seznam.end(),
                               [&](const CAoDpzv2VetaO& r) { return r.mesic == mesic; });
        if (it == seznam.end()) {
            // Without employee rows for the month the record starts from its key, and the columns
            // not set below stay as constructed.
            seznam.emplace_back(keyDpzvM(mesic, klic.fuorg_id, klic.vyuctgr));
            it = std::prev(seznam.end());
        }
        // The summary takes the place of the employees' values in these columns and in both dates.
        // Columns 2, 5b, 6, 7 and 8 remain the employees' sums. The amount in kc_odvedeno is no
        // longer limited at 0: a summary of -200 replaces the employees' value as -200.
        it->kc_dpzi03 = dpzvSuma(rs, "kc03");
        it->kc_dpzi04 = dpzvSuma(rs, "kc04");
        it->kc_dpzi05 = dpzvSuma(rs, "kc05");
        it->kc_dpzi05a = dpzvSuma(rs, "kc05a");
        it->kc_odvedeno = dpzvSuma(rs, "kcod");
        rs.GetFieldDatum(QStringLiteral("dt01"), it->d_srazeno);
        rs.GetFieldDatum(QStringLiteral("dt09"), it->d_odvedeno);
    }
}

void CDBSestavyDpzv::ReadDpzv2VetaB(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaB>& seznam) const
{
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    // Employee rows of the same workplace are merged and their poc_zam added up, so rows of 1, 1
    // and 2 list 4. The grouping names all four texts because each of them is selected; two rows
    // that differ in one of them stay separate entries.
    rs.OpenSQL(SestavyDotaz(VazbaDpzv2B::kTabulka)
                   .Sloupce({"naz_vykonu", "naz_obce_zuj", "naz_zko", "c_zko"})
                   .Soucet("poc_zam", "pocetZ")
                   .Kde(dpzvPodminka(m_uloziste.GetRozsah(), klic, rok, false))
                   .Seskupit({"naz_vykonu", "naz_obce_zuj", "naz_zko", "c_zko"})
                   .Seradit(QStringLiteral("naz_vykonu,naz_obce_zuj,c_zko"))
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoDpzv2VetaB r(klic);
        r.naz_vykonu = dpzvText(rs, "naz_vykonu");
        r.naz_obce_zuj = dpzvText(rs, "naz_obce_zuj");
        r.naz_zko = dpzvText(rs, "naz_zko");
        r.c_zko = dpzvText(rs, "c_zko");
        r.poc_zam = dpzvSuma(rs, "pocetZ");
        seznam.push_back(r);
    }
}

void CDBSestavyDpzv::ReadDpzv2VetaC(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaC>& seznam) const
{
    // Cleared before the opening, so that a refused read cannot leave the rows of an earlier
    // office in the list.
    seznam.clear();
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    // A sheet or document without these rows is still made: the failure is shown and the list
    // stays empty.
    if (!dpzvOtevrit(rs, dpzvVsechny(m_uloziste.GetRozsah(), VazbaDpzv2C::kTabulka, rok, klic,
                                     QStringLiteral("k_stat, prijmeni, jmeno"))))
        return;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoDpzv2VetaC r(klic);
        r.k_stat = dpzvText(rs, "k_stat");
        r.prijmeni = dpzvText(rs, "prijmeni");
        r.jmeno = dpzvText(rs, "jmeno");
        r.naz_obce = dpzvText(rs, "naz_obce");
        r.ulice = dpzvText(rs, "ulice");
        r.c_pop_or = dpzvText(rs, "c_pop_or");
        r.psc = dpzvText(rs, "psc");
        rs.GetFieldDatum(QStringLiteral("d_naroz"), r.d_naroz);
        r.dic = dpzvText(rs, "dic");
        r.rod_c = dpzvText(rs, "rod_c");
        r.c_pasu = dpzvText(rs, "c_pasu");
        // The columns are numbered from 1 and the array from 0: mes_zuct1 goes to element 0 and
        // mes_zuct12 to element 11.
        for (int i = 0; i < 12; ++i)
            rs.GetFieldByte(QStringLiteral("mes_zuct%1").arg(i + 1), r.mes_zuct[size_t(i)]);
        r.kc_prijmy = dpzvSuma(rs, "kc_prijmy");
        r.kc_pojistne = dpzvSuma(rs, "kc_pojistne");
        r.kc_zakldane = dpzvSuma(rs, "kc_zakldane");
        r.kc_zalohy = dpzvSuma(rs, "kc_zalohy");
        // The list takes the row by assignment, which keeps each text to its length on the
        // forms that print and file it.
        seznam.emplace_back(klic) = r;
    }
}

void CDBSestavyDpzv::ReadDpzv2VetaD(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaD>& seznam) const
{
    seznam.clear();
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    // A sheet or document without these rows is still made: the failure is shown and the list
    // stays empty.
    if (!dpzvOtevrit(rs, dpzvVsechny(m_uloziste.GetRozsah(), VazbaDpzv2D::kTabulka, rok, klic, {})))
        return;
    // InsertDpzvD2 stores a header just with both dates valid, so the rows it wrote have a
    // complete period here. They come without a set order, as no sort column is given.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoDpzv2VetaD r(klic);
        rs.GetFieldDatum(QStringLiteral("zdobd_od"), r.zdobd_od);
        rs.GetFieldDatum(QStringLiteral("zdobd_do"), r.zdobd_do);
        // The twelve counts are shifted by one in the same way, poc_zam1 going to element 0.
        for (int i = 0; i < 12; ++i)
            rs.GetFieldShort(QStringLiteral("poc_zam%1").arg(i + 1), r.poc_zam[size_t(i)]);
        r.kc_dpzi04 = dpzvSuma(rs, "kc_dpzi04");
        r.kc_dpzi4a = dpzvSuma(rs, "kc_dpzi4a");
        seznam.push_back(r);
    }
}

void CDBSestavyDpzv::ReadDpzv2VetaG(quint16 rok, const keyDpzvG& klic,
                                    std::vector<CAoDpzv2VetaG>& seznam) const
{
    seznam.clear();
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    // A sheet or document without these rows is still made: the failure is shown and the list
    // stays empty.
    if (!dpzvOtevrit(rs, dpzvVsechny(m_uloziste.GetRozsah(), VazbaDpzv2G::kTabulka, rok, klic, {})))
        return;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The month is read ahead of the record because it is part of the key the record is
        // constructed with; the other readers by month fill it in afterwards.
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic_06"), mesic);
        CAoDpzv2VetaG r(keyDpzvM(mesic, klic.fuorg_id, klic.vyuctgr));
        r.uhrnprepl_s = dpzvSuma(rs, "uhrnprepl_s");
        r.uhrnprepl_b = dpzvSuma(rs, "uhrnprepl_b");
        r.uhrnprepl_z = dpzvSuma(rs, "uhrnprepl_z");
        rs.GetFieldDatum(QStringLiteral("d_zadosti_06"), r.d_zadosti_06);
        seznam.push_back(r);
    }
}
