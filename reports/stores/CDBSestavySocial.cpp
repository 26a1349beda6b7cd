// The store of the social-insurance overview of the months up to 2008 and its readers: the
// rows of the last run of the firm, user and data code, read by the printed overviews.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

struct VazbaSocial
{
    static constexpr const char* kTabulka = "ZSEST_SOCIAL";
    using Zapis = CAoSocialRadek;
    // Writes a row and reads one back (of the table or of its view with the yearly sums).
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using SestavyVazba::Upraveny;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        Upraveny(p, "kod_data", k.kodData, [](quint16 kod) { return static_cast<qint16>(kod); });
        p("pracovnik_id", r.pracovnik_id);
        p("cislo_pp", r.cislo_pp);
        p("socsprava_id", r.socsprava_id);
        p("info_org", r.info_org);
        p("ucast_poj", r.ucast_poj);
        p("ppom_stav", r.ppom_stav);
        p("koef_poj", r.koef_poj);
        p("druh_cinnosti", r.druh_cinnosti);
        Upraveny(p, "uplne_jmeno", r.uplne_jmeno,
                 [](const QString& t) { return TruncateText(t, 255); });
        // The office knows the person by this number: cut, it would name nobody.
        p("rodne_cislo", r.rodne_cislo);
        p("zap_prijem", r.zap_prijem);
        p("pojist_org", r.pojist_org);
        p("pojistne_zam", r.pojistne_zam);
        p("vyl_doby", r.vyl_doby);
        p("absence", r.absence);
        p("nemoc_dny", r.nemoc_dny);
        p("nemoc_kc", r.nemoc_kc);
        p("osetrovani_dny", r.osetrovani_dny);
        p("osetrovani_kc", r.osetrovani_kc);
        p("materstvi_kc", r.materstvi_kc);
        p("materstvi_n", r.materstvi_n);
        p("vyrovnani_kc", r.vyrovnani_kc);
        p("vyrovnani_n", r.vyrovnani_n);
        p("davka_e_kc", r.davka_e_kc);
        p("davka_e_kod", r.davka_e_kod);
        p("davka_f_kc", r.davka_f_kc);
        p("davka_f_kod", r.davka_f_kod);
    }
};

// The row of the table (or of its view) at the recordset's current row.
CAoSocialRadek cistSocial(const CDaoODBCRecordset& rs)
{
    CAoSocialRadek r;
    SestavyTabulka<VazbaSocial>::Nacti(rs, r);
    return r;
}

// The rows that count in the overview: taking part or carrying a premium.
constexpr const char* kSocialUcast = " AND (ucast_poj<>0 OR pojistne_zam<>0 OR pojist_org<>0)";
// The rows inside their insurance or with an amount.
constexpr const char* kSocialStav =
    " AND (ppom_stav>=0 OR zap_prijem<>0 OR pojistne_zam<>0 OR pojist_org<>0)";

// By name in Czech order ("Č" after "C"), then relation.
void seraditSocial(std::vector<CAoSocialRadek>& radky)
{
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoSocialRadek& a, const CAoSocialRadek& b) {
                         if (const int v = razeni.compare(a.uplne_jmeno, b.uplne_jmeno); v != 0)
                             return v < 0;
                         return a.cislo_pp < b.cislo_pp;
                     });
}

bool dalsiSocial(std::vector<CAoSocialRadek>& radky, std::size_t& pozice, bool otevren,
                 CAoSocialRadek& radek)
{
    radek = CAoSocialRadek();
    if (!otevren || pozice >= radky.size())
        return false;
    radek = radky[pozice++];
    return true;
}

} // namespace

void CDBSestavy::WriteSocial(quint16 kodData, const std::vector<CAoSocialRadek>& radky)
{
    nahraditRadky<VazbaSocial, CDaoSestSocial>(StoreFiltr(static_cast<qint16>(kodData)), radky,
                                               kodData);
}

void CDBSestavy::ReadSocialVse(quint16 kodData, std::vector<CAoSocialRadek>& radky)
{
    radky.clear();
    CDaoSqlText sql("SELECT * FROM ZSEST_SOCIAL WHERE ");
    sql += StoreFiltr(static_cast<qint16>(kodData));
    CDaoODBCRecordset rs(m_database);
    rs.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back(cistSocial(rs));
}

CDaoSqlText CDBSestavy::socialFiltr(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                    bool pomery) const
{
    CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    filtr += " AND socsprava_id=";
    filtr.appendValue(sprava);
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id=";
        filtr.appendValue(pracovnik);
    }
    filtr += pomery ? " AND cislo_pp<>0" : " AND cislo_pp=0";
    return filtr;
}

bool CDBSestavy::SumSocialSprava(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                                 CAoSocialSoucty& s)
{
    s = CAoSocialSoucty();
    const std::pair<const char*, qint32*> sloupce[] = {
        {"SUM(zap_prijem)", &s.zap_prijem},         {"SUM(pojistne_zam)", &s.pojistne_zam},
        {"SUM(pojist_org)", &s.pojist_org},         {"SUM(koef_poj)", &s.koef_poj},
        {"SUM(nemoc_dny)", &s.nemoc_dny},           {"SUM(nemoc_kc)", &s.nemoc_kc},
        {"SUM(osetrovani_dny)", &s.osetrovani_dny}, {"SUM(osetrovani_kc)", &s.osetrovani_kc},
        {"SUM(materstvi_n)", &s.materstvi_n},       {"SUM(materstvi_kc)", &s.materstvi_kc},
        {"SUM(vyrovnani_n)", &s.vyrovnani_n},       {"SUM(vyrovnani_kc)", &s.vyrovnani_kc},
        {"MAX(davka_e_kod)", &s.davka_e_kod},       {"SUM(davka_e_kc)", &s.davka_e_kc},
        {"MAX(davka_f_kod)", &s.davka_f_kod},       {"SUM(davka_f_kc)", &s.davka_f_kc}};
    QString vyber = QStringLiteral("SELECT ");
    for (std::size_t i = 0; i < std::size(sloupce); ++i)
        vyber += (i ? QStringLiteral(", ") : QString()) + QString::fromLatin1(sloupce[i].first) +
                 QStringLiteral(" as s%1").arg(i);
    CDaoSqlText sql(vyber + QStringLiteral(" FROM ZSEST_SOCIAL WHERE "));
    sql += socialFiltr(kodData, sprava, pracovnik, pomery);
    sql += kSocialUcast;
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    if (rs.IsEOF())
        return true;
    // The sums of no rows are NULL and read as 0.
    for (std::size_t i = 0; i < std::size(sloupce); ++i)
        rs.GetFieldLong(QStringLiteral("s%1").arg(i), *sloupce[i].second);
    return true;
}

bool CDBSestavy::SumSocialSpravaZaklad(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                       bool pomery, qint32& prijem, qint32& pojistneZam,
                                       qint32& pojistOrg)
{
    CAoSocialSoucty s;
    SumSocialSprava(kodData, sprava, pracovnik, pomery, s);
    prijem = s.zap_prijem;
    pojistneZam = s.pojistne_zam;
    pojistOrg = s.pojist_org;
    return true;
}

void CDBSestavy::openSocial(const QString& tabulka, const CDaoSqlText& filtr, SocialSeznam& seznam)
{
    seznam = SocialSeznam();
    std::vector<CAoSocialRadek>& radky = seznam.radky;
    const bool sumy = tabulka == QLatin1String("VSEST_SOCIAL");
    CDaoSqlText sql(QStringLiteral("SELECT * FROM ") +
                    (sumy ? QStringLiteral("VSEST_SOCIAL") : QStringLiteral("ZSEST_SOCIAL")) +
                    QStringLiteral(" WHERE "));
    sql += filtr;
    CDaoODBCRecordset rs(m_database);
    rs.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoSocialRadek r = cistSocial(rs);
        // The view's sums of the year.
        if (sumy) {
            rs.GetFieldByte(QStringLiteral("max_vymzakl"), r.max_vymzakl);
            rs.GetFieldLong(QStringLiteral("sum_prijem"), r.sum_prijem);
            rs.GetFieldLong(QStringLiteral("pojsum_zam"), r.pojsum_zam);
            rs.GetFieldLong(QStringLiteral("pojsum_org"), r.pojsum_org);
        }
        radky.push_back(r);
    }
    seraditSocial(radky);
    seznam.otevren = true;
}

void CDBSestavy::OpenSocialSeznam(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery)
{
    CDaoSqlText filtr = socialFiltr(kodData, sprava, pracovnik, pomery);
    filtr += kSocialStav;
    filtr += kSocialUcast;
    openSocial(QStringLiteral("ZSEST_SOCIAL"), filtr, m_social);
}

void CDBSestavy::OpenSocialSeznamNeucast(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                         bool pomery)
{
    CDaoSqlText filtr = socialFiltr(kodData, sprava, pracovnik, pomery);
    filtr += kSocialStav;
    filtr += " AND ucast_poj=0";
    openSocial(QStringLiteral("ZSEST_SOCIAL"), filtr, m_social);
}

qint32 CDBSestavy::CountSocial(quint16 kodData, qint32 sprava, qint32 pracovnik, bool ucast)
{
    CDaoSqlText sql("SELECT COUNT(*) AS pocet FROM ZSEST_SOCIAL WHERE ");
    sql += socialFiltr(kodData, sprava, pracovnik, true);
    sql += kSocialStav;
    sql += ucast ? " AND ucast_poj<>0" : " AND ucast_poj=0";
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    qint32 pocet = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}

bool CDBSestavy::NextSocialRadek(quint16 kodData, CAoSocialRadek& radek)
{
    Q_UNUSED(kodData);
    return dalsiSocial(m_social.radky, m_social.pozice, m_social.otevren, radek);
}

bool CDBSestavy::SetSocialPozice(quint16 kodData, qint32 pozice)
{
    Q_UNUSED(kodData);
    if (!m_social.otevren || pozice < 0 ||
        static_cast<std::size_t>(pozice) >= m_social.radky.size())
        return false;
    m_social.pozice = static_cast<std::size_t>(pozice);
    return true;
}

void CDBSestavy::CloseSocialSeznam(quint16 kodData)
{
    Q_UNUSED(kodData);
    m_social = SocialSeznam();
}

void CDBSestavy::OpenSocial08Seznam(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery)
{
    CDaoSqlText filtr = socialFiltr(kodData, sprava, pracovnik, pomery);
    filtr += kSocialStav;
    filtr += kSocialUcast;
    openSocial(QStringLiteral("VSEST_SOCIAL"), filtr, m_social08);
}

bool CDBSestavy::NextSocial08Radek(quint16 kodData, CAoSocialRadek& radek)
{
    Q_UNUSED(kodData);
    return dalsiSocial(m_social08.radky, m_social08.pozice, m_social08.otevren, radek);
}

void CDBSestavy::CloseSocial08Seznam(quint16 kodData)
{
    Q_UNUSED(kodData);
    m_social08 = SocialSeznam();
}

qint32 CDBSestavy::SumSocialNeucast(quint16 kodData, qint32 pracovnik, bool pomery)
{
    if (!pomery)
        return 0;
    CDaoSqlText sql("SELECT SUM(zap_prijem) AS sum_zap_prijem FROM ZSEST_SOCIAL WHERE ");
    sql += StoreFiltr(static_cast<qint16>(kodData));
    sql += " AND ucast_poj=0 AND cislo_pp<>0";
    if (pracovnik != 0) {
        sql += " AND pracovnik_id=";
        sql.appendValue(pracovnik);
    }
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    qint32 suma = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), suma);
    return suma;
}

void CDBSestavy::getSocialSpravy(const QString& tabulka, const QString& ucast, quint16 kodData,
                                 qint32 organizace, std::vector<qint32>& spravy, qint32 pracovnik,
                                 bool vsechny)
{
    spravy.clear();
    CDaoSqlText sql;
    if (vsechny) {
        sql = CDaoSqlText(QStringLiteral("SELECT org_id as sprava FROM ORGANIZACE WHERE druh=3 "
                                         "AND ") +
                          m_firmaFiltr);
        if (organizace >= 0) {
            sql += " AND info_org=";
            sql.appendValue(organizace);
        }
        sql += " ORDER BY org_id";
    } else {
        sql = CDaoSqlText(QStringLiteral("SELECT socsprava_id as sprava FROM ") + tabulka +
                          QStringLiteral(" WHERE "));
        sql += StoreFiltr(static_cast<qint16>(kodData));
        sql += " AND cislo_pp<>0";
        sql += ucast;
        if (organizace >= 0) {
            sql += " AND info_org=";
            sql.appendValue(organizace);
        }
        if (pracovnik != 0) {
            sql += " AND pracovnik_id=";
            sql.appendValue(pracovnik);
        }
        sql += " GROUP BY socsprava_id ORDER BY socsprava_id";
    }
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("sprava"), id);
        spravy.push_back(id);
    }
}

void CDBSestavy::GetSocialSpravy08(quint16 kodData, qint32 organizace, std::vector<qint32>& spravy,
                                   qint32 pracovnik, bool vsechny, bool ucast)
{
    getSocialSpravy(QStringLiteral("VSEST_SOCIAL"),
                    ucast ? QStringLiteral(" AND (ucast_poj<>0 OR pojistne_zam<>0 OR "
                                           "pojist_org<>0 OR pojsum_zam<>0 OR pojsum_org<>0)")
                          : QString(),
                    kodData, organizace, spravy, pracovnik, vsechny);
}

void CDBSestavy::GetSocialSpravy(quint16 kodData, qint32 organizace, std::vector<qint32>& spravy,
                                 qint32 pracovnik, bool vsechny, bool ucast)
{
    getSocialSpravy(QStringLiteral("ZSEST_SOCIAL"),
                    ucast ? QString::fromLatin1(kSocialUcast) : QString(), kodData, organizace,
                    spravy, pracovnik, vsechny);
}
