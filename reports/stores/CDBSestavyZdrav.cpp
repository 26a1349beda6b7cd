// The store of the health-insurance overview: the rows of the last run of the firm, user and
// data code, read by the printed overview and the insurers' exports.

#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <set>

namespace {

struct VazbaZdrav
{
    static constexpr const char* kTabulka = "ZSEST_ZDRAV";
    using Zapis = CAoZdravRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("kod_data", static_cast<qint16>(k.kodData));
        p("pracovnik_id", r.pracovnik_id);
        p("cislo_pp", r.cislo_pp);
        p("ucast_poj", r.ucast_poj);
        p("ppom_stav", r.ppom_stav);
        p("koef_poj", r.koef_poj);
        p("zdravpoj_id", r.zdravpoj_id);
        p("info_org", r.info_org);
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, 255));
        // The insurer knows the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        p("rodne_cislo", QString(r.rodne_cislo).remove(QLatin1Char('/')));
        p("duvod", r.duvod.left(70));
        p("zap_prijem", r.zap_prijem);
        p("plati_stat", r.plati_stat);
        p("pojist_org", r.pojist_org);
        p("pojistne_zam", r.pojistne_zam);
    }
};

} // namespace

void CDBSestavy::WriteZdrav(quint16 kodData, const std::vector<CAoZdravRadek>& radky)
{
    nahraditRadky<VazbaZdrav, CDaoSestZdrav>(StoreFiltr(static_cast<qint16>(kodData)), radky,
                                             kodData);
}

namespace {

CAoZdravRadek cistZdrav(const CDaoSestZdrav& rs)
{
    CAoZdravRadek r;
    r.pracovnik_id = rs.m_pracovnik_id;
    r.cislo_pp = rs.m_cislo_pp;
    r.ucast_poj = rs.m_ucast_poj;
    r.ppom_stav = rs.m_ppom_stav;
    r.koef_poj = rs.m_koef_poj;
    r.zdravpoj_id = rs.m_zdravpoj_id;
    r.info_org = rs.m_info_org;
    r.uplne_jmeno = rs.m_uplne_jmeno;
    r.rodne_cislo = rs.m_rodne_cislo;
    r.duvod = rs.m_duvod;
    r.zap_prijem = rs.m_zap_prijem;
    r.plati_stat = rs.m_plati_stat;
    r.pojist_org = rs.m_pojist_org;
    r.pojistne_zam = rs.m_pojistne_zam;
    return r;
}

} // namespace

void CDBSestavy::ReadZdrav(quint16 kodData, std::vector<CAoZdravRadek>& radky)
{
    radky.clear();
    CDaoSestZdrav rs(m_database);
    rs.m_strFilter = StoreFiltr(static_cast<qint16>(kodData));
    rs.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back(cistZdrav(rs));
    rs.Close();
}

CDaoSqlText CDBSestavy::zdravFiltr(quint16 kodData, qint32 pojistovna, qint32 pracovnik) const
{
    CDaoSqlText filtr = StoreFiltr(static_cast<qint16>(kodData));
    if (pojistovna >= 0) {
        filtr += " AND zdravpoj_id = ";
        filtr.appendValue(pojistovna);
    }
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

void CDBSestavy::GetZdravPojistovny(quint16 kodData, qint32 organizace,
                                    std::vector<qint32>& pojistovny, qint32 pracovnik)
{
    pojistovny.clear();
    CDaoSqlText filtr = zdravFiltr(kodData, -1, pracovnik);
    if (organizace >= 0) {
        filtr += " AND info_org = ";
        filtr.appendValue(organizace);
    }
    std::set<qint32> ids;
    CDaoSestZdrav rs(m_database);
    rs.m_strFilter = filtr;
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.insert(rs.m_zdravpoj_id);
    rs.Close();
    // By the insurer's code, then its name (Czech order), then its id as a text; an insurer
    // without its organisation comes first.
    struct Klic
    {
        QString kod;
        QString nazev;
        QString id;
        qint32 pojistovna;
    };
    std::vector<Klic> klice;
    for (const qint32 id : ids) {
        CAoOrganizace org;
        if (!m_data || m_data->LoadOrganizace(m_firmaId, id, &org) == 0)
            org = CAoOrganizace();
        klice.push_back({org.ico_kod, org.nazev, QString::number(id), id});
    }
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::sort(klice.begin(), klice.end(), [&razeni](const Klic& a, const Klic& b) {
        if (const int v = razeni.compare(a.kod, b.kod); v != 0)
            return v < 0;
        if (const int v = razeni.compare(a.nazev, b.nazev); v != 0)
            return v < 0;
        return a.id < b.id;
    });
    for (const Klic& k : klice)
        pojistovny.push_back(k.pojistovna);
}

void CDBSestavy::SumZdravPojistovna(quint16 kodData, qint32 pojistovna, qint32 pracovnik,
                                    qint32& pocet, qint32& zaklady, qint32& pojistne)
{
    pocet = 0;
    zaklady = 0;
    pojistne = 0;
    // Every row of the insurer counts, taking part or not; the coefficients are hundredths
    // of a person.
    qint64 koeficienty = 0;
    CDaoSestZdrav rs(m_database);
    rs.m_strFilter = zdravFiltr(kodData, pojistovna, pracovnik);
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        koeficienty += rs.m_koef_poj;
        zaklady += rs.m_zap_prijem;
        pojistne += rs.m_pojistne_zam + rs.m_pojist_org;
    }
    rs.Close();
    pocet = CeilAbs(static_cast<double>(koeficienty) / 100.0);
}

void CDBSestavy::GetZdravRadky(quint16 kodData, std::vector<CAoZdravRadek>& radky,
                               qint32 pojistovna, qint32 pracovnik)
{
    radky.clear();
    CDaoSestZdrav rs(m_database);
    CDaoSqlText filtr = zdravFiltr(kodData, pojistovna, pracovnik);
    filtr += " AND (ucast_poj <> 0 OR pojistne_zam <> 0 OR pojist_org <> 0)";
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back(cistZdrav(rs));
    rs.Close();
    // By name in Czech order ("Č" after "C"), then relation.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoZdravRadek& a, const CAoZdravRadek& b) {
                         if (const int v = razeni.compare(a.uplne_jmeno, b.uplne_jmeno); v != 0)
                             return v < 0;
                         return a.cislo_pp < b.cislo_pp;
                     });
}
