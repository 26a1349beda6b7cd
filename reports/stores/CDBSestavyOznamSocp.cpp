#include "reports/stores/CDBSestavyOznamSocp.h"

#include "common/TruncateText.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CAoRadekPomeru.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RadkyPomeru.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

namespace {

struct VazbaOznamSocp
{
    static constexpr const char* kTabulka = "ZSEST_OZNAM_SOCP";
    using Zapis = CAoOznamSocpRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        const CAoOznamSocp& o = r.oznameni;
        ZapsatKlicRadkuPomeru(p, r, k);
        p("dep_okres_kod", o.dep_okres_kod);
        p("ossznazev", TextRadkuPomeru(o.ossznazev));
        p("act_akce_kod", o.act_akce_kod);
        p("fro_datum_platnosti", o.fro_datum_platnosti);
        p("dat_datum_vyplneni", o.dat_datum_vyplneni);
        p("job_fro", o.job_fro);
        p("job_to", o.job_to);
        ZapsatOsobuCSSZ(p, o);
        // The office knows the person by this number: an empty one is ten blanks, never cut.
        p("bno_rodne_cislo",
          o.bno_rodne_cislo.isEmpty() ? QString(10, QLatin1Char(' ')) : o.bno_rodne_cislo);
        p("str_tp_ulice", TextRadkuPomeru(o.tp.ulice));
        p("num_tp_cisdom", TextRadkuPomeru(o.tp.cisdom));
        p("cit_tp_obec", TextRadkuPomeru(o.tp.obec));
        p("pos_tp_posta", NormalizovatPostuOznamu(o.tp.posta));
        p("pnu_tp_psc", TextRadkuPomeru(o.tp.psc));
        p("cnt_tp_stat_kod", TextRadkuPomeru(o.tp.stat));
        p("str_ka_ulice", TextRadkuPomeru(o.ka.ulice));
        p("num_ka_cisdom", TextRadkuPomeru(o.ka.cisdom));
        p("cit_ka_obec", TextRadkuPomeru(o.ka.obec));
        p("pos_ka_posta", NormalizovatPostuOznamu(o.ka.posta));
        p("pnu_ka_psc", TextRadkuPomeru(o.ka.psc));
        p("cnt_ka_stat_kod", TextRadkuPomeru(o.ka.stat));
        p("str_tpcr_ulice", TextRadkuPomeru(o.tpcr.ulice));
        p("num_tpcr_cisdom", TextRadkuPomeru(o.tpcr.cisdom));
        p("cit_tpcr_obec", TextRadkuPomeru(o.tpcr.obec));
        p("pos_tpcr_posta", NormalizovatPostuOznamu(o.tpcr.posta));
        p("pnu_tpcr_psc", TextRadkuPomeru(o.tpcr.psc));
        p("vs_varsymb", TextRadkuPomeru(o.vs_varsymb));
        p("nvs_novy_varsymb", TextRadkuPomeru(o.nvs_novy_varsymb));
        p("id_ico", TextRadkuPomeru(o.id_ico));
        p("nam_nazev_zam", TextRadkuPomeru(o.nam_nazev_zam));
        p("rel_druhcin_kod", o.rel_druhcin_kod);
        p("per_stat_kod", TextRadkuPomeru(o.per_stat_kod));
        p("sme_zam_maly_rozsah", o.sme_zam_maly_rozsah);
        p("typ_duchod_kod", o.typ_duchod_kod);
        p("tak_duchod_pob_od", o.tak_duchod_pob_od);
        p("cur_specifikace", o.cur_specifikace);
        ZapsatCizihoPojistiteleCSSZ(p, o);
        p("cnr_kod_zdrpoj", TextRadkuPomeru(o.cnr_kod_zdrpoj));
        p("nam_predchorg_nempoj", TextRadkuPomeru(o.nam_predchorg_nempoj));
        p("nam_soucorg_nempoj", TextRadkuPomeru(o.nam_soucorg_nempoj));
    }
};

void cistOznamSocp(const CDaoSestOznamSocp& rs, CAoOznamSocp& o)
{
    o.dep_okres_kod = rs.m_dep_okres_kod;
    o.ossznazev = rs.m_ossznazev;
    o.act_akce_kod = rs.m_act_akce_kod;
    o.fro_datum_platnosti = rs.m_fro_datum_platnosti;
    o.dat_datum_vyplneni = rs.m_dat_datum_vyplneni;
    o.job_fro = rs.m_job_fro;
    o.job_to = rs.m_job_to;
    o.sur_prijmeni = rs.m_sur_prijmeni;
    o.ona_predchozi = rs.m_ona_predchozi;
    o.fir_jmeno = rs.m_fir_jmeno;
    o.tit_titul = rs.m_tit_titul;
    o.dat_narozeni = rs.m_dat_narozeni;
    o.bno_rodne_cislo = rs.m_bno_rodne_cislo;
    o.nam_rodne_prijmeni = rs.m_nam_rodne_prijmeni;
    o.cit_misto_narozeni = rs.m_cit_misto_narozeni;
    o.mal_pohlavi_kod = rs.m_mal_pohlavi_kod;
    o.cnt_obcan_kod = rs.m_cnt_obcan_kod;
    o.tp = {rs.m_str_tp_ulice,
            rs.m_num_tp_cisdom,
            rs.m_pnu_tp_psc,
            rs.m_cit_tp_obec,
            NormalizovatPostuOznamu(rs.m_pos_tp_posta),
            rs.m_cnt_tp_stat_kod};
    o.ka = {rs.m_str_ka_ulice,
            rs.m_num_ka_cisdom,
            rs.m_pnu_ka_psc,
            rs.m_cit_ka_obec,
            NormalizovatPostuOznamu(rs.m_pos_ka_posta),
            rs.m_cnt_ka_stat_kod};
    o.tpcr = {rs.m_str_tpcr_ulice,
              rs.m_num_tpcr_cisdom,
              rs.m_pnu_tpcr_psc,
              rs.m_cit_tpcr_obec,
              NormalizovatPostuOznamu(rs.m_pos_tpcr_posta),
              QString()};
    o.vs_varsymb = rs.m_vs_varsymb;
    o.nvs_novy_varsymb = rs.m_nvs_novy_varsymb;
    o.id_ico = rs.m_id_ico;
    o.nam_nazev_zam = rs.m_nam_nazev_zam;
    o.rel_druhcin_kod = rs.m_rel_druhcin_kod;
    o.per_stat_kod = rs.m_per_stat_kod;
    o.sme_zam_maly_rozsah = rs.m_sme_zam_maly_rozsah;
    o.typ_duchod_kod = rs.m_typ_duchod_kod;
    o.tak_duchod_pob_od = rs.m_tak_duchod_pob_od;
    o.cur_specifikace = rs.m_cur_specifikace;
    CistCizihoPojistiteleCSSZ(rs, o);
    o.cnr_kod_zdrpoj = rs.m_cnr_kod_zdrpoj;
    o.nam_predchorg_nempoj = rs.m_nam_predchorg_nempoj;
    o.nam_soucorg_nempoj = rs.m_nam_soucorg_nempoj;
}

} // namespace

CDBSestavyOznamSocp::CDBSestavyOznamSocp(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyOznamSocp::~CDBSestavyOznamSocp() = default;

QString NormalizovatPostuOznamu(const QString& posta)
{
    QString text = posta;
    for (const QChar c : {u' ', u'-', u',', u';', u'/'})
        text.remove(c);
    return text.left(5);
}

void CDBSestavyOznamSocp::WriteOznamSocp(const std::vector<CAoOznamSocpRadek>& radky)
{
    SestavyUloziste<VazbaOznamSocp, CDaoSestOznamSocp>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(std::nullopt), radky);
}

bool CDBSestavyOznamSocp::LoadOznamSocp(qint32 pracovnik, quint16 pomer,
                                        CAoOznamSocp& oznameni) const
{
    // A record reused for another relation never keeps the previous one's data.
    oznameni = CAoOznamSocp();
    return NacistRadekPomeru<CDaoSestOznamSocp>(
        m_zaklad.GetDatabase(), m_zaklad.Filtr(std::nullopt), pracovnik, pomer,
        [&oznameni](const CDaoSestOznamSocp& rs) { cistOznamSocp(rs, oznameni); });
}

void CDBSestavyOznamSocp::ListOznamSocp(std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru<CDaoSestOznamSocp>(m_zaklad.GetDatabase(), m_zaklad.Filtr(std::nullopt),
                                  QStringLiteral("uplne_jmeno, pracovnik_id, pomer_id"), klice);
}
