// The incomes for state social support of a run (ZSEST_PRIJEM_SSP, per firm, user and list
// code) and the years and quarters the income records of the firm cover (PRIJMY_SSP).

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <type_traits>

namespace {

// The relation lines fit the column of 50 characters.
constexpr int kSirkaPomeru = 50;
constexpr int kSirkaUtvaru = 25;
constexpr int kSirkaTextu = 255;

struct PrijemSSPZapis
{
    quint16 kodLst = 0;
    CAoPrijemSSPRadek radek;
};

struct VazbaPrijemSSP
{
    static constexpr const char* kTabulka = "ZSEST_PRIJEM_SSP";
    using Zapis = PrijemSSPZapis;
    // Writes a row (`z` const) and reads one back: the relations' lines are one text of lines.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using SestavyVazba::Upraveny;
        auto& r = z.radek;
        const auto text = [](const QString& t) { return TruncateText(t, kSirkaTextu); };
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        Upraveny(p, "kod_lst", z.kodLst, [](quint16 kod) { return static_cast<qint16>(kod); });
        p("pracovnik_id", r.pracovnik_id);
        p("rok", r.rok);
        p("ctvrtleti", r.ctvrtleti);
        p("prijem_hrmes", r.prijem_hrmes);
        p("prijem_dalsi", r.prijem_dalsi);
        p("prijem_cistmes", r.prijem_cistmes);
        p("dnp_pohyblive", r.dnp_pohyblive);
        p("nahrzp", r.nahrzp);
        Upraveny(p, "uplne_jmeno", r.uplne_jmeno, text);
        Upraveny(p, "texty", r.texty, text);
        Upraveny(p, "utvar_nazev", r.utvar_nazev,
                 [](const QString& t) { return TruncateText(t, kSirkaUtvaru); });
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            // The four lines joined in one text made at once, for every row of a run.
            const QLatin1Char konec('\n');
            p("pomer_text", TruncateText(r.pomer[0] + konec + r.pomer[1] + konec + r.pomer[2] +
                                             konec + r.pomer[3],
                                         kSirkaPomeru));
        } else {
            QString pomery;
            p("pomer_text", pomery);
            for (int i = 0; i < 4; ++i)
                r.pomer[i] = pomery.section(QLatin1Char('\n'), i, i);
        }
    }
};

} // namespace

CDaoSqlText CDBSestavy::prijemSSPFiltr(quint16 kodLst) const
{
    CDaoSqlText filtr(m_uzivFiltr);
    filtr += " AND kod_lst = ";
    filtr.appendValue(static_cast<qint32>(kodLst));
    return filtr;
}

void CDBSestavy::SavePrijemSSP(quint16 kodLst, const std::vector<CAoPrijemSSPRadek>& radky)
{
    std::vector<PrijemSSPZapis> zapisy;
    zapisy.reserve(radky.size());
    for (const CAoPrijemSSPRadek& r : radky)
        zapisy.push_back({kodLst, r});
    nahraditRadky<VazbaPrijemSSP, CDaoSestPrijmySSP>(prijemSSPFiltr(kodLst), zapisy);
}

void CDBSestavy::LoadPrijemSSP(quint16 kodLst, std::vector<CAoPrijemSSPRadek>& radky)
{
    radky.clear();
    CDaoSqlText sql("SELECT * FROM ZSEST_PRIJEM_SSP WHERE ");
    sql += prijemSSPFiltr(kodLst);
    CDaoODBCRecordset rs(m_database);
    rs.m_strSort = QStringLiteral("rok, ctvrtleti");
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        PrijemSSPZapis z;
        SestavyTabulka<VazbaPrijemSSP>::Nacti(rs, z);
        radky.push_back(z.radek);
    }
    // By name in Czech order ("Č" after "C"), then year and quarter as read.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoPrijemSSPRadek& a, const CAoPrijemSSPRadek& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}

CDaoSqlText CDBSestavy::prijmySSPObdobi(const char* sloupce)
{
    // The distinct values in any order, the map orders them: SQLite keeps the few values seen
    // in a small tree, where a grouping sorted every income record of the firm first. On the
    // desktop kind, when no other firm has an income record (two look-ups in the key's
    // index), the table is read straight in its stored order: through the firm's part of the
    // index every record is looked for again in the table. Which way SQLite goes changes only
    // the order of the values, not which rows it reads.
    CDaoSqlText sql("SELECT DISTINCT ");
    sql += sloupce;
    sql += " FROM PRIJMY_SSP";
    if (m_database->GetDatabaseKind() == 1) {
        CDaoSqlText jine("SELECT EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id < ");
        jine.appendValue(m_firmaId);
        jine += ") + EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id > ";
        jine.appendValue(m_firmaId);
        jine += ") AS pocet";
        if (QueryCount(jine) == 0)
            sql += " NOT INDEXED";
    }
    sql += " WHERE firma_id = ";
    sql.appendValue(m_firmaId);
    return sql;
}

void CDBSestavy::LoadPrijmySSPRoky(std::map<qint32, QString>& roky)
{
    roky.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok");
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        roky.emplace(rok, QString());
    }
}

void CDBSestavy::LoadPrijmySSPCtvrtleti(std::map<qint32, QString>& ctvrtleti)
{
    ctvrtleti.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok, ctvrtleti");
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        qint32 q = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        rs.GetFieldLong(QStringLiteral("ctvrtleti"), q);
        ctvrtleti.emplace(rok * 65536 + q, QString());
    }
}
