// The incomes for state social support of a run (ZSEST_PRIJEM_SSP, per firm, user and list
// code) and the years and quarters the income records of the firm cover (PRIJMY_SSP).

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>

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
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoPrijemSSPRadek& r = z.radek;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("kod_lst", static_cast<qint16>(z.kodLst));
        p("pracovnik_id", r.pracovnik_id);
        p("rok", r.rok);
        p("ctvrtleti", r.ctvrtleti);
        p("prijem_hrmes", r.prijem_hrmes);
        p("prijem_dalsi", r.prijem_dalsi);
        p("prijem_cistmes", r.prijem_cistmes);
        p("dnp_pohyblive", r.dnp_pohyblive);
        p("nahrzp", r.nahrzp);
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, kSirkaTextu));
        p("texty", TruncateText(r.texty, kSirkaTextu));
        p("utvar_nazev", TruncateText(r.utvar_nazev, kSirkaUtvaru));
        const QStringList radky(r.pomer.begin(), r.pomer.end());
        p("pomer_text", TruncateText(radky.join(QLatin1Char('\n')), kSirkaPomeru));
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
    CDaoSestPrijmySSP rs(m_database);
    rs.m_strFilter = prijemSSPFiltr(kodLst);
    rs.m_strSort = QStringLiteral("rok, ctvrtleti");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPrijemSSPRadek r;
        r.pracovnik_id = rs.m_pracovnik_id;
        r.rok = rs.m_rok;
        r.ctvrtleti = rs.m_ctvrtleti;
        r.prijem_hrmes = rs.m_prijem_hrmes;
        r.prijem_dalsi = rs.m_prijem_dalsi;
        r.prijem_cistmes = rs.m_prijem_cistmes;
        r.dnp_pohyblive = rs.m_dnp_pohyblive;
        r.nahrzp = rs.m_nahrzp;
        r.uplne_jmeno = rs.m_uplne_jmeno;
        r.texty = rs.m_texty;
        r.utvar_nazev = rs.m_utvar_nazev;
        for (int i = 0; i < 4; ++i)
            r.pomer[i] = rs.m_pomer_text.section(QLatin1Char('\n'), i, i);
        radky.push_back(r);
    }
    rs.Close();
    // By name in Czech order ("Č" after "C"), then year and quarter as read.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoPrijemSSPRadek& a, const CAoPrijemSSPRadek& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}

void CDBSestavy::LoadPrijmySSPRoky(std::map<qint32, QString>& roky)
{
    roky.clear();
    CDaoSqlText sql("SELECT rok FROM PRIJMY_SSP WHERE firma_id = ");
    sql.appendValue(m_firmaId);
    sql += " GROUP BY rok ORDER BY rok";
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
    CDaoSqlText sql("SELECT rok, ctvrtleti FROM PRIJMY_SSP WHERE firma_id = ");
    sql.appendValue(m_firmaId);
    sql += " GROUP BY rok, ctvrtleti ORDER BY rok, ctvrtleti";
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
