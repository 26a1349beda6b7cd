// The store of the health-insurance overview: the rows of the last run of the firm, user and
// data code, read by the printed overview and the insurers' exports.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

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

void CDBSestavy::ReadZdrav(quint16 kodData, std::vector<CAoZdravRadek>& radky)
{
    radky.clear();
    CDaoSestZdrav rs(m_database);
    rs.m_strFilter = StoreFiltr(static_cast<qint16>(kodData));
    rs.m_strSort = QStringLiteral("pracovnik_id, cislo_pp");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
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
        radky.push_back(r);
    }
    rs.Close();
}
