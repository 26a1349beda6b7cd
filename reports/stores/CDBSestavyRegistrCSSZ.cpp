#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include "common/TextUtils.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CAoRadekPomeru.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RadkyPomeru.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

namespace {

struct VazbaRegistrCSSZ
{
    static constexpr const char* kTabulka = "ZSEST_REGISTRCSSZ";
    using Zapis = CAoRegistrCSSZRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        const CAoRegistrCSSZ& o = r.registrace;
        ZapsatKlicRadkuPomeru(p, r, k);
        p("dep_okres_kod", o.dep_okres_kod);
        p("act_akce_kod", o.act_akce_kod);
        p("dat_vyhotoveni", o.dat_vyhotoveni);
        p("fro_platiod", o.fro_platiod);
        // The administration knows the person by this number: an empty one is ten blanks,
        // a number is never cut (its ten digits fit once a slash is left out).
        p("bno_rodne_cislo", o.bno_rodne_cislo.isEmpty()
                                 ? QString(10, QLatin1Char(' '))
                                 : QString(o.bno_rodne_cislo).remove(QLatin1Char('/')));
        ZapsatOsobuCSSZ(p, o);
        p("sta_rodst_kod", TextRadkuPomeru(o.sta_rodst_kod));
        p("chl_vychov_deti", o.chl_vychov_deti);
        p("str_tp_ulice", TextRadkuPomeru(o.str_tp_ulice));
        p("num_tp_cisdom", TextRadkuPomeru(o.num_tp_cisdom));
        p("pnu_tp_psc", TextRadkuPomeru(o.pnu_tp_psc));
        p("cit_tp_obec", TextRadkuPomeru(o.cit_tp_obec));
        p("cnt_tp_stat_kod", TextRadkuPomeru(o.cnt_tp_stat_kod));
        p("str_tpcr_ulice", TextRadkuPomeru(o.str_tpcr_ulice));
        p("num_tpcr_cisdom", TextRadkuPomeru(o.num_tpcr_cisdom));
        p("pnu_tpcr_psc", TextRadkuPomeru(o.pnu_tpcr_psc));
        p("cit_tpcr_obec", TextRadkuPomeru(o.cit_tpcr_obec));
        p("vs_varsymb", TextRadkuPomeru(o.vs_varsymb));
        p("id_zamestnavatele", TextRadkuPomeru(o.id_zamestnavatele));
        p("cni_stat_id_kod", TextRadkuPomeru(o.cni_stat_id_kod));
        p("nam_firma_nazev", TextRadkuPomeru(o.nam_firma_nazev));
        p("str_firma_ulice", TextRadkuPomeru(o.str_firma_ulice));
        p("num_firma_cisdom", TextRadkuPomeru(o.num_firma_cisdom));
        p("pnu_firma_psc", TextRadkuPomeru(o.pnu_firma_psc));
        p("cit_firma_obec", TextRadkuPomeru(o.cit_firma_obec));
        p("cnt_firma_stat_kod", TextRadkuPomeru(o.cnt_firma_stat_kod));
        p("fro_praczac", o.fro_praczac);
        p("to_prackon", o.to_prackon);
        p("rel_druh_kod", o.rel_druh_kod);
        p("per_stat_kod", TextRadkuPomeru(o.per_stat_kod));
        p("tim_uvaztyd_hod", o.tim_uvaztyd_hod);
        p("day_uvaztyd_dny", o.day_uvaztyd_dny);
        p("ear_prijem", o.ear_prijem);
        ZapsatCizihoPojistiteleCSSZ(p, o);
        p("typ_duchod_kod", o.typ_duchod_kod);
        p("tak_duchod_pob", o.tak_duchod_pob);
    }
};

void cistRegistrCSSZ(const CDaoSestRegistrCSSZ& rs, CAoRegistrCSSZ& o)
{
    o.sur_prijmeni = GetSubString(rs.m_uplne_jmeno, 0, QLatin1Char('\n'));
    o.fir_jmeno = GetSubString(rs.m_uplne_jmeno, 1, QLatin1Char('\n'));
    o.tit_titul = GetSubString(rs.m_uplne_jmeno, 2, QLatin1Char('\n'));
    o.urad = GetSubString(rs.m_uplne_jmeno, 3, QLatin1Char('\n'));
    o.dep_okres_kod = rs.m_dep_okres_kod;
    o.act_akce_kod = rs.m_act_akce_kod;
    o.dat_vyhotoveni = rs.m_dat_vyhotoveni;
    o.fro_platiod = rs.m_fro_platiod;
    o.bno_rodne_cislo = rs.m_bno_rodne_cislo;
    o.ona_predchozi = rs.m_ona_predchozi;
    o.dat_narozeni = rs.m_dat_narozeni;
    o.nam_rodne_prijmeni = rs.m_nam_rodne_prijmeni;
    o.cit_misto_narozeni = rs.m_cit_misto_narozeni;
    o.mal_pohlavi_kod = rs.m_mal_pohlavi_kod;
    o.sta_rodst_kod = rs.m_sta_rodst_kod;
    o.cnt_obcan_kod = rs.m_cnt_obcan_kod;
    o.chl_vychov_deti = rs.m_chl_vychov_deti;
    o.str_tp_ulice = rs.m_str_tp_ulice;
    o.num_tp_cisdom = rs.m_num_tp_cisdom;
    o.pnu_tp_psc = rs.m_pnu_tp_psc;
    o.cit_tp_obec = rs.m_cit_tp_obec;
    o.cnt_tp_stat_kod = rs.m_cnt_tp_stat_kod;
    o.str_tpcr_ulice = rs.m_str_tpcr_ulice;
    o.num_tpcr_cisdom = rs.m_num_tpcr_cisdom;
    o.pnu_tpcr_psc = rs.m_pnu_tpcr_psc;
    o.cit_tpcr_obec = rs.m_cit_tpcr_obec;
    o.vs_varsymb = rs.m_vs_varsymb;
    o.id_zamestnavatele = rs.m_id_zamestnavatele;
    o.cni_stat_id_kod = rs.m_cni_stat_id_kod;
    o.nam_firma_nazev = rs.m_nam_firma_nazev;
    o.str_firma_ulice = rs.m_str_firma_ulice;
    o.num_firma_cisdom = rs.m_num_firma_cisdom;
    o.pnu_firma_psc = rs.m_pnu_firma_psc;
    o.cit_firma_obec = rs.m_cit_firma_obec;
    o.cnt_firma_stat_kod = rs.m_cnt_firma_stat_kod;
    o.fro_praczac = rs.m_fro_praczac;
    o.to_prackon = rs.m_to_prackon;
    o.rel_druh_kod = rs.m_rel_druh_kod;
    o.per_stat_kod = rs.m_per_stat_kod;
    o.tim_uvaztyd_hod = rs.m_tim_uvaztyd_hod;
    o.day_uvaztyd_dny = rs.m_day_uvaztyd_dny;
    o.ear_prijem = rs.m_ear_prijem;
    CistCizihoPojistiteleCSSZ(rs, o);
    o.typ_duchod_kod = rs.m_typ_duchod_kod;
    o.tak_duchod_pob = rs.m_tak_duchod_pob;
}

} // namespace

CDBSestavyRegistrCSSZ::CDBSestavyRegistrCSSZ(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyRegistrCSSZ::~CDBSestavyRegistrCSSZ() = default;

void CDBSestavyRegistrCSSZ::WriteRegistrCSSZ(const std::vector<CAoRegistrCSSZRadek>& radky)
{
    SestavyUloziste<VazbaRegistrCSSZ, CDaoSestRegistrCSSZ>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(std::nullopt), radky);
}

bool CDBSestavyRegistrCSSZ::LoadRegistrCSSZ(qint32 pracovnik, quint16 pomer,
                                            CAoRegistrCSSZ& registrace) const
{
    // A record reused for another relation never keeps the previous one's data.
    registrace = CAoRegistrCSSZ();
    return NacistRadekPomeru<CDaoSestRegistrCSSZ>(
        m_zaklad.GetDatabase(), m_zaklad.Filtr(std::nullopt), pracovnik, pomer,
        [&registrace](const CDaoSestRegistrCSSZ& rs) { cistRegistrCSSZ(rs, registrace); });
}

void CDBSestavyRegistrCSSZ::ListRegistrCSSZ(std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru<CDaoSestRegistrCSSZ>(m_zaklad.GetDatabase(), m_zaklad.Filtr(std::nullopt),
                                    QStringLiteral("pracovnik_id, pomer_id"), klice);
}

void CDBSestavyRegistrCSSZ::ListRegistrCSSZPodleJmena(
    std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru<CDaoSestRegistrCSSZ>(m_zaklad.GetDatabase(), m_zaklad.Filtr(std::nullopt),
                                    QStringLiteral("uplne_jmeno, pracovnik_id, pomer_id"), klice);
}
