// The rows an employment relation keeps besides its own: the yearly holiday account
// (PPOMER_DOV_ROK), previous practice (PPOMER_PRAXE) and the month rows of the disabled-persons
// statistics (PPOMER_OZP), holiday figures (PPOMER_DOV), running counters (PPOMER_SUM) and
// results (PPOMER_MES).

#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/PomerDovolenaRecordsets.h"
#include "db/recordsets/PomerMesicRecordsets.h"

namespace {

CDaoRowValues klicZamestnance(qint32 firma, qint32 pracovnik)
{
    return CDaoRowValues().Long("pracovnik_id", pracovnik).Long("firma_id", firma);
}

CDaoRowValues klicPomeru(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    return klicZamestnance(firma, pracovnik).Word("cislo_pp", pomer.cislo_pp);
}

// The rows of one table of the employee, each handed to the engine with its relation number;
// true when a row was read.
template <class Recordset, class Predej>
bool nactiRadky(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, Predej predej)
{
    Recordset rs(&data.GetDatabase());
    data.OpenByPracovnik(rs, firma, pracovnik);
    bool nacteno = false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        predej(rs);
        nacteno = true;
    }
    rs.Close();
    return nacteno;
}

// ---- PPOMER_DOV_ROK ----

CDaoRowValues hodnotyDovRok(const CAoPomerDovRok& r)
{
    CDaoRowValues h;
    h.Byte("uzavreno", r.uzavreno)
        .Short("flg_dovolena", r.flg_dovolena)
        .Date("pdovzac", r.pdovzac)
        .Date("pdovkon", r.pdovkon)
        .Byte("dvanact", r.dvanact)
        .Date("pdodzac", r.pdodzac)
        .Date("pdodkon", r.pdodkon)
        .Byte("ddvanact", r.ddvanact)
        .Byte("jenodpr", 0)
        .Short("uvsmrok", r.uvsmrok)
        .Short("letosni", r.letosni)
        .Short("letuvaz", r.letuvaz)
        .Short("letzakl", r.letzakl)
        .Short("dletuvaz", r.dletuvaz)
        .Short("lonska", r.lonska)
        .Short("jina", r.jina)
        .Short("kraceno", r.kraceno)
        .Short("kracnep", r.kracnep)
        .Short("nekrnep", r.nekrnep)
        .Short("dkraceno", r.dkraceno)
        .Short("vycerpzuctov", r.vycerpzuctov)
        .Short("proplzuctov", r.proplzuctov)
        .Short("vraczuctov", r.vraczuctov)
        .Short("kraczuctov", r.kraczuctov)
        .Short("l_lonspreved", r.l_lonspreved)
        .Short("l_lonsuznana", r.l_lonsuznana)
        .Short("l_vycerpzuctov", r.l_vycerpzuctov)
        .Short("l_proplzuctov", r.l_proplzuctov)
        .Short("l_vraczuctov", r.l_vraczuctov)
        .Short("l_kraczuctov", r.l_kraczuctov);
    return h;
}

CAoPomerDovRok dovRokZRadku(const CDaoPPomerDovRok& rs)
{
    CAoPomerDovRok r(quint16(rs.m_rok));
    r.uzavreno = rs.m_uzavreno;
    r.flg_dovolena = rs.m_flg_dovolena;
    r.pdovzac = rs.m_pdovzac;
    r.pdovkon = rs.m_pdovkon;
    r.dvanact = rs.m_dvanact;
    r.pdodzac = rs.m_pdodzac;
    r.pdodkon = rs.m_pdodkon;
    r.ddvanact = rs.m_ddvanact;
    r.uvsmrok = rs.m_uvsmrok;
    r.letosni = rs.m_letosni;
    r.letuvaz = rs.m_letuvaz;
    r.letzakl = rs.m_letzakl;
    r.dletuvaz = rs.m_dletuvaz;
    r.lonska = rs.m_lonska;
    r.jina = rs.m_jina;
    r.kraceno = rs.m_kraceno;
    r.kracnep = rs.m_kracnep;
    r.nekrnep = rs.m_nekrnep;
    r.dkraceno = rs.m_dkraceno;
    r.vycerpzuctov = rs.m_vycerpzuctov;
    r.proplzuctov = rs.m_proplzuctov;
    r.vraczuctov = rs.m_vraczuctov;
    r.kraczuctov = rs.m_kraczuctov;
    r.l_lonspreved = rs.m_l_lonspreved;
    r.l_lonsuznana = rs.m_l_lonsuznana;
    r.l_vycerpzuctov = rs.m_l_vycerpzuctov;
    r.l_proplzuctov = rs.m_l_proplzuctov;
    r.l_vraczuctov = rs.m_l_vraczuctov;
    r.l_kraczuctov = rs.m_l_kraczuctov;
    return r;
}

// ---- PPOMER_PRAXE ----

CDaoRowValues klicPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    return CDaoRowValues()
        .Long("firma_id", firma)
        .Long("pracovnik_id", pracovnik)
        .Word("cislo_pp", pomer.cislo_pp);
}

CDaoRowValues hodnotyPraxe(const CAoPomerPraxS& p)
{
    CDaoRowValues h;
    h.Text("zamestnavatel", p.zamestnavatel)
        .Text("pozice", p.pozice)
        .Text("kzam", p.kzam)
        .Date("praxe_zac", p.praxe_zac)
        .Date("praxe_kon", p.praxe_kon)
        .Short("vzdel_kod", p.vzdel_kod)
        .Short("kraceni_kod", p.kraceni_kod)
        .Word("delka_dny", p.delka_dny)
        .Byte("kratit_vzdel", p.kratit_vzdel);
    return h;
}

// ---- PPOMER_OZP ----

CDaoRowValues hodnotyOzp(const CAoPomerOzpS& r)
{
    CDaoRowValues h;
    h.Word("stan_pdoba", r.stan_pdoba)
        .Long("fpracdhod_fpd", r.fpracdhod_fpd)
        .Long("pocetprac_fpd", r.pocetprac_fpd)
        .Long("odprachod_ph", r.odprachod_ph)
        .Long("odpraczps_ph", r.odpraczps_ph)
        .Long("odpracztp_ph", r.odpracztp_ph)
        .Long("neodovhod_ph", r.neodovhod_ph)
        .Long("neodovzps_ph", r.neodovzps_ph)
        .Long("neodovztp_ph", r.neodovztp_ph)
        .Long("neoprehod_ph", r.neoprehod_ph)
        .Long("neoprezps_ph", r.neoprezps_ph)
        .Long("neopreztp_ph", r.neopreztp_ph)
        .Long("neonemhod_ph", r.neonemhod_ph)
        .Long("neonemzps_ph", r.neonemzps_ph)
        .Long("neonemztp_ph", r.neonemztp_ph);
    return h;
}

CAoPomerOzpS ozpZRadku(const CDaoPPomerOzp& rs)
{
    CAoPomerOzpS r(quint16(rs.m_mesic));
    r.stan_pdoba = quint16(rs.m_stan_pdoba);
    r.fpracdhod_fpd = rs.m_fpracdhod_fpd;
    r.pocetprac_fpd = rs.m_pocetprac_fpd;
    r.odprachod_ph = rs.m_odprachod_ph;
    r.odpraczps_ph = rs.m_odpraczps_ph;
    r.odpracztp_ph = rs.m_odpracztp_ph;
    r.neodovhod_ph = rs.m_neodovhod_ph;
    r.neodovzps_ph = rs.m_neodovzps_ph;
    r.neodovztp_ph = rs.m_neodovztp_ph;
    r.neoprehod_ph = rs.m_neoprehod_ph;
    r.neoprezps_ph = rs.m_neoprezps_ph;
    r.neopreztp_ph = rs.m_neopreztp_ph;
    r.neonemhod_ph = rs.m_neonemhod_ph;
    r.neonemzps_ph = rs.m_neonemzps_ph;
    r.neonemztp_ph = rs.m_neonemztp_ph;
    return r;
}

// ---- PPOMER_DOV ----

CDaoRowValues hodnotyDov(const CAoPomerDovS& r)
{
    CDaoRowValues h;
    h.Short("letosni", r.letosni)
        .Short("dletosni", r.dletosni)
        .Short("lonska", r.lonska)
        .Short("predlon", r.predlon)
        .Short("kraceno", r.kraceno)
        .Short("kracnep", r.kracnep)
        .Short("nekrnep", r.nekrnep)
        .Short("dkraceno", r.dkraceno)
        .Short("jina", r.jina)
        .Short("vycervmes", r.vycervmes)
        .Short("proplvmes", r.proplvmes)
        .Short("vracevmes", r.vracevmes)
        .Short("kracvmes", r.kracvmes)
        .Word("plat_praxe", r.plat_praxe)
        .Byte("plat_pstup", r.plat_pstup);
    return h;
}

CAoPomerDovS dovZRadku(const CDaoPPomerDov& rs)
{
    CAoPomerDovS r;
    r.mesic = quint16(rs.m_mesic);
    r.letosni = rs.m_letosni;
    r.dletosni = rs.m_dletosni;
    r.lonska = rs.m_lonska;
    r.predlon = rs.m_predlon;
    r.kraceno = rs.m_kraceno;
    r.kracnep = rs.m_kracnep;
    r.nekrnep = rs.m_nekrnep;
    r.dkraceno = rs.m_dkraceno;
    r.jina = rs.m_jina;
    r.vycervmes = rs.m_vycervmes;
    r.proplvmes = rs.m_proplvmes;
    r.vracevmes = rs.m_vracevmes;
    r.kracvmes = rs.m_kracvmes;
    r.plat_praxe = quint16(rs.m_plat_praxe);
    r.plat_pstup = rs.m_plat_pstup;
    return r;
}

// ---- PPOMER_SUM ----

CDaoRowValues hodnotySum(const CAoPomerSumS& r)
{
    CDaoRowValues h;
    h.Long("mzvd_kratitnh", r.mzvd_kratitnh)
        .Long("mzvp_kratitnh", r.mzvp_kratitnh)
        .Short("rokh_odpracov", r.rokh_odpracov)
        .Short("rokh_prescasp", r.rokh_prescasp)
        .Short("rokh_prescasc", r.rokh_prescasc)
        .Short("rokh_pohotnap", r.rokh_pohotnap)
        .Short("rokh_pohmimop", r.rokh_pohmimop)
        .Short("rokh_neprplat", r.rokh_neprplat)
        .Byte("rokd_davkynem", r.rokd_davkynem)
        .Byte("rokd_kratitnh", r.rokd_kratitnh)
        .Byte("rokd_lhutaoch", r.rokd_lhutaoch)
        .Byte("rokd_vyloucene", r.rokd_vyloucene)
        .Byte("rokd_odpracdov", r.rokd_odpracdov)
        .Byte("rokd_kratitdov", r.rokd_kratitdov)
        .Byte("rokd_nekratdov", r.rokd_nekratdov)
        .Byte("rokd_odpracdal", r.rokd_odpracdal)
        .Byte("rokd_odprstrav", r.rokd_odprstrav)
        .Short("konh_odpracov", r.konh_odpracov)
        .Short("konh_prescasc", r.konh_prescasc)
        .Short("konh_odpracnh", r.konh_odpracnh)
        .Short("konh_prescsnh", r.konh_prescsnh);
    return h;
}

CAoPomerSumS sumZRadku(const CDaoPPomerSum& rs)
{
    CAoPomerSumS r;
    r.mesic = quint16(rs.m_mesic);
    r.rokh_odpracov = rs.m_rokh_odpracov;
    r.rokh_prescasp = rs.m_rokh_prescasp;
    r.rokh_prescasc = rs.m_rokh_prescasc;
    r.rokh_pohotnap = rs.m_rokh_pohotnap;
    r.rokh_pohmimop = rs.m_rokh_pohmimop;
    r.rokh_neprplat = rs.m_rokh_neprplat;
    r.rokd_davkynem = rs.m_rokd_davkynem;
    r.rokd_kratitnh = rs.m_rokd_kratitnh;
    r.rokd_lhutaoch = rs.m_rokd_lhutaoch;
    r.rokd_vyloucene = rs.m_rokd_vyloucene;
    r.rokd_odpracdov = rs.m_rokd_odpracdov;
    r.rokd_kratitdov = rs.m_rokd_kratitdov;
    r.rokd_nekratdov = rs.m_rokd_nekratdov;
    r.rokd_odpracdal = rs.m_rokd_odpracdal;
    r.rokd_odprstrav = rs.m_rokd_odprstrav;
    r.konh_odpracov = rs.m_konh_odpracov;
    r.konh_prescasc = rs.m_konh_prescasc;
    r.konh_odpracnh = rs.m_konh_odpracnh;
    r.konh_prescsnh = rs.m_konh_prescsnh;
    r.mzvd_kratitnh = rs.m_mzvd_kratitnh;
    r.mzvp_kratitnh = rs.m_mzvp_kratitnh;
    return r;
}

// ---- PPOMER_MES ----

CDaoRowValues hodnotyMes(const CAoPomerMesS& r)
{
    // The maternity earnings (four decimals) are kept as whole crowns and ten-thousandths;
    // a negative value as -1 and 0.
    const bool bezVydelku = r.rodd_zapocvyd < 0;
    CDaoRowValues h;
    h.Long("spoj_odvodzakl", r.spoj_odvodzakl)
        .Long("dpoj_odvodzakl", r.dpoj_odvodzakl)
        .Long("zpoj_odvodzakl", r.zpoj_odvodzakl)
        .Long("spoj_sumavzakl", r.spoj_sumavzakl)
        .Long("dpoj_sumavzakl", r.dpoj_sumavzakl)
        .Long("zpoj_sumavzakl", r.zpoj_sumavzakl)
        .Long("spoj_sumasuper", r.spoj_sumasuper)
        .Long("dpoj_sumasuper", r.dpoj_sumasuper)
        .Long("zpoj_sumasuper", r.zpoj_sumasuper)
        .Byte("zapv_rozhoddny", r.zapv_rozhoddny)
        .Byte("zapv_rozsobned", r.zapv_rozsobned)
        .Long("zapv_vydelek", r.zapv_vydelek)
        .Long("rodd_zapocvydl", bezVydelku ? -1 : qint32(r.rodd_zapocvyd / 10000))
        .Word("rodd_zapocvydw", bezVydelku ? 0 : quint16(r.rodd_zapocvyd % 10000))
        .Byte("rodd_posledden", r.rodd_posledden)
        .Byte("prum_rozhodzac", r.prum_rozhodzac)
        .Byte("prum_mesicdny", r.prum_mesicdny)
        .Byte("prum_rozhoddny", r.prum_rozhoddny)
        .Byte("prum_uvazekdny", r.prum_uvazekdny)
        .Byte("prum_odpracdny", r.prum_odpracdny)
        .Short("prum_uvazekhod", r.prum_uvazekhod)
        .Short("prum_hrezimhod", r.prum_hrezimhod)
        .Short("prum_rozhodhod", r.prum_rozhodhod)
        .Long("prum_vydelek", r.prum_vydelek)
        .Long("prum_sumames", r.prum_sumames)
        .Long("prum_sumafix", r.prum_sumafix)
        .Long("prum_plusq1", r.prum_plusq1)
        .Long("prum_plusq2", r.prum_plusq2)
        .Long("prum_plusq3", r.prum_plusq3)
        .Long("prum_plusq4", r.prum_plusq4);
    return h;
}

CAoPomerMesS mesZRadku(const CDaoPPomerMes& rs)
{
    CAoPomerMesS r;
    r.mesic = quint16(rs.m_mesic);
    r.spoj_sumavzakl = rs.m_spoj_sumavzakl;
    r.dpoj_sumavzakl = rs.m_dpoj_sumavzakl;
    r.zpoj_sumavzakl = rs.m_zpoj_sumavzakl;
    r.spoj_odvodzakl = rs.m_spoj_odvodzakl;
    r.dpoj_odvodzakl = rs.m_dpoj_odvodzakl;
    r.zpoj_odvodzakl = rs.m_zpoj_odvodzakl;
    r.spoj_sumasuper = rs.m_spoj_sumasuper;
    r.dpoj_sumasuper = rs.m_dpoj_sumasuper;
    r.zpoj_sumasuper = rs.m_zpoj_sumasuper;
    r.zapv_rozhoddny = rs.m_zapv_rozhoddny;
    r.zapv_rozsobned = rs.m_zapv_rozsobned;
    r.zapv_vydelek = rs.m_zapv_vydelek;
    r.rodd_zapocvyd = rs.m_rodd_zapocvydl < 0
                          ? -1
                          : qint64(rs.m_rodd_zapocvydl) * 10000 + quint16(rs.m_rodd_zapocvydw);
    r.rodd_posledden = rs.m_rodd_posledden;
    r.prum_rozhodzac = rs.m_prum_rozhodzac;
    r.prum_mesicdny = rs.m_prum_mesicdny;
    r.prum_rozhoddny = rs.m_prum_rozhoddny;
    r.prum_uvazekdny = rs.m_prum_uvazekdny;
    r.prum_odpracdny = rs.m_prum_odpracdny;
    r.prum_hrezimhod = rs.m_prum_hrezimhod;
    r.prum_uvazekhod = rs.m_prum_uvazekhod;
    r.prum_rozhodhod = rs.m_prum_rozhodhod;
    r.prum_vydelek = rs.m_prum_vydelek;
    r.prum_sumames = rs.m_prum_sumames;
    r.prum_sumafix = rs.m_prum_sumafix;
    r.prum_plusq1 = rs.m_prum_plusq1;
    r.prum_plusq2 = rs.m_prum_plusq2;
    r.prum_plusq3 = rs.m_prum_plusq3;
    r.prum_plusq4 = rs.m_prum_plusq4;
    return r;
}

} // namespace

// ---- PPOMER_DOV_ROK ----

bool CDaoZulpasData::LoadPomerDovRok(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerDovRok>(*this, firma, pracovnik, [&](const CDaoPPomerDovRok& rs) {
        stroj.AddPomerDovRok(quint16(rs.m_cislo_pp), dovRokZRadku(rs));
    });
}

void CDaoZulpasData::InsertPomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                       const CAoPomerDovRok& radek)
{
    CDaoRowMapper(*this).Insert(CDaoPPomerDovRok(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("rok", radek.rok),
                                hodnotyDovRok(radek));
}

void CDaoZulpasData::UpdatePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                       const CAoPomerDovRok& radek)
{
    CDaoRowMapper(*this).Update(CDaoPPomerDovRok(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("rok", radek.rok),
                                hodnotyDovRok(radek));
}

void CDaoZulpasData::DeletePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                       const CAoPomerDovRok& radek)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDovRok(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("rok", radek.rok));
}

void CDaoZulpasData::DeletePomerDovRokPomer(qint32 firma, qint32 pracovnik,
                                            const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDovRok(nullptr), klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerDovRokPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDovRok(nullptr), klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_PRAXE ----

bool CDaoZulpasData::LoadPomerPraxe(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerPrax>(*this, firma, pracovnik, [&](const CDaoPPomerPrax& rs) {
        CAoPomerPraxS praxe;
        praxe.znacka = 1;
        praxe.cislo = quint16(rs.m_cislo);
        praxe.zamestnavatel = rs.m_zamestnavatel;
        praxe.pozice = rs.m_pozice;
        praxe.kzam = rs.m_kzam;
        praxe.praxe_zac = rs.m_praxe_zac;
        praxe.praxe_kon = rs.m_praxe_kon;
        praxe.vzdel_kod = rs.m_vzdel_kod;
        praxe.kraceni_kod = rs.m_kraceni_kod;
        praxe.delka_dny = quint16(rs.m_delka_dny);
        praxe.kratit_vzdel = rs.m_kratit_vzdel;
        // The engine leaves out a period of a relation the employee does not have; its answer
        // is of no use here.
        stroj.AddPomerPraxe(quint16(rs.m_cislo_pp), praxe);
    });
}

void CDaoZulpasData::InsertPomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                      const CAoPomerPraxS& praxe)
{
    if (praxe.znacka == 0)
        return;
    CDaoRowMapper(*this).Insert(CDaoPPomerPrax(nullptr),
                                klicPraxe(firma, pracovnik, pomer).Word("cislo", praxe.cislo),
                                hodnotyPraxe(praxe));
}

void CDaoZulpasData::UpdatePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                      const CAoPomerPraxS& praxe)
{
    if (praxe.znacka == 0)
        return;
    CDaoRowMapper(*this).Update(CDaoPPomerPrax(nullptr),
                                klicPraxe(firma, pracovnik, pomer).Word("cislo", praxe.cislo),
                                hodnotyPraxe(praxe));
}

void CDaoZulpasData::DeletePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                      const CAoPomerPraxS& praxe)
{
    if (praxe.znacka == 0)
        return;
    CDaoRowMapper(*this).Delete(CDaoPPomerPrax(nullptr),
                                klicPraxe(firma, pracovnik, pomer).Word("cislo", praxe.cislo));
}

void CDaoZulpasData::DeletePomerPraxePomer(qint32 firma, qint32 pracovnik,
                                           const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerPrax(nullptr), klicPraxe(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerPraxePrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(
        CDaoPPomerPrax(nullptr),
        CDaoRowValues().Long("firma_id", firma).Long("pracovnik_id", pracovnik));
}

// ---- PPOMER_OZP ----

bool CDaoZulpasData::LoadPomerOzp(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerOzp>(*this, firma, pracovnik, [&](const CDaoPPomerOzp& rs) {
        stroj.AddPomerOzp(quint16(rs.m_cislo_pp), ozpZRadku(rs));
    });
}

void CDaoZulpasData::InsertPomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerOzpS& radek)
{
    CDaoRowMapper(*this).Insert(CDaoPPomerOzp(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyOzp(radek));
}

void CDaoZulpasData::UpdatePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerOzpS& radek)
{
    CDaoRowMapper(*this).Update(CDaoPPomerOzp(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyOzp(radek));
}

void CDaoZulpasData::DeletePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerOzpS& radek)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerOzp(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic));
}

void CDaoZulpasData::DeletePomerOzpPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerOzp(nullptr), klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerOzpPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerOzp(nullptr), klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_DOV ----

bool CDaoZulpasData::LoadPomerDov(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerDov>(*this, firma, pracovnik, [&](const CDaoPPomerDov& rs) {
        stroj.AddPomerDov(quint16(rs.m_cislo_pp), dovZRadku(rs));
    });
}

void CDaoZulpasData::InsertPomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerDovS& radek)
{
    CDaoRowMapper(*this).Insert(CDaoPPomerDov(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyDov(radek));
}

void CDaoZulpasData::UpdatePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerDovS& radek)
{
    CDaoRowMapper(*this).Update(CDaoPPomerDov(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyDov(radek));
}

void CDaoZulpasData::DeletePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerDovS& radek)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDov(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic));
}

void CDaoZulpasData::DeletePomerDovPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDov(nullptr), klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerDovPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerDov(nullptr), klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_SUM ----

bool CDaoZulpasData::LoadPomerSum(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerSum>(*this, firma, pracovnik, [&](const CDaoPPomerSum& rs) {
        stroj.AddPomerSum(quint16(rs.m_cislo_pp), sumZRadku(rs));
    });
}

void CDaoZulpasData::InsertPomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerSumS& radek)
{
    CDaoRowMapper(*this).Insert(CDaoPPomerSum(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotySum(radek));
}

void CDaoZulpasData::UpdatePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerSumS& radek)
{
    CDaoRowMapper(*this).Update(CDaoPPomerSum(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotySum(radek));
}

void CDaoZulpasData::DeletePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerSumS& radek)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerSum(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic));
}

void CDaoZulpasData::DeletePomerSumPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerSum(nullptr), klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerSumPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerSum(nullptr), klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_MES ----

bool CDaoZulpasData::LoadPomerMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerMes>(*this, firma, pracovnik, [&](const CDaoPPomerMes& rs) {
        stroj.AddPomerMes(quint16(rs.m_cislo_pp), mesZRadku(rs));
    });
}

void CDaoZulpasData::InsertPomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerMesS& radek)
{
    CDaoRowMapper(*this).Insert(CDaoPPomerMes(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyMes(radek));
}

void CDaoZulpasData::UpdatePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerMesS& radek)
{
    CDaoRowMapper(*this).Update(CDaoPPomerMes(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic),
                                hodnotyMes(radek));
}

void CDaoZulpasData::DeletePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                                    const CAoPomerMesS& radek)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerMes(nullptr),
                                klicPomeru(firma, pracovnik, pomer).Word("mesic", radek.mesic));
}

void CDaoZulpasData::DeletePomerMesPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerMes(nullptr), klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasData::DeletePomerMesPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPPomerMes(nullptr), klicZamestnance(firma, pracovnik));
}
