// The step to 7.04: the user code list's insurer code, the unit's health-insurer reference,
// the insurance work tables anew, and the nineteen tables of the staged import of monthly data.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <iterator>

namespace {

// The two insurance work tables, then the import tables, in the order they are made.
const KonverzeTabulka kNoveTabulky704[] = {
    {"ZSEST_SOCIAL",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "socsprava_id:L info_org:L ucast_poj:O koef_poj:B zap_prijem:L pojistne_zam:L "
     "pojist_org:L druh_cinnosti:B absence:I vyl_doby:I nemoc_dny:I nemoc_kc:L "
     "osetrovani_dny:I osetrovani_kc:L materstvi_n:I materstvi_kc:L vyrovnani_n:I "
     "vyrovnani_kc:L davka_e_kod:I davka_e_kc:L davka_f_kod:I davka_f_kc:L ppom_stav:I"},
    {"ZSEST_ZDRAV",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "zdravpoj_id:L info_org:L ucast_poj:O koef_poj:B zap_prijem:L pojistne_zam:L "
     "pojist_org:L duvod:T70 plati_stat:L ppom_stav:I"},
    {"IMP_PNR", "firma_id:L pnr_ok:T12# pnr:T12#"},
    {"IMP_DAVKA", "firma_id:L davka_id:L+ nazev:T50 zpracovano:B saphr:B reg_datum:D"},
    {"IMP_01_PRAC",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ rodne_cislo:T10 "
     "rodne_prijmeni:T35 utvar_nazev:T50 str_nazev:T50 cin_nazev:T50 zak_nazev:T50 "
     "prijmeni:T35 jmeno:T30 titul_pred:T35 titul_za:T13 misto_narozeni:T48 rodst_kod:T20 "
     "zapocet_roky:T2 zapocet_dny:T3 zapocet_datum:T10 adr_tr_obec:T48 adr_tr_cast_obce:T48 "
     "adr_tr_cisdom_typ:T3 adr_tr_cisdom_hod:T10 adr_tr_ulice:T48 adr_tr_psc:T11 "
     "adr_tr_nazev_posty:T48 adr_tr_cisor_hod:T10 adr_tr_stat_kod:T10 vychov_deti:T10 "
     "duchod_pob:T10 duchod_kod:T20 zdrav_kod:T20 obcan_kod:T20 prukaz_obc:T20 "
     "prukaz_pas:T20 cizinec_rc:T20 stat_narozeni_kod:T20"},
    {"IMP_51_PRAC", "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ pnr_ok:T12#"},
    {"IMP_02_ZP_VYPLATY",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ zp_vyplaty:T1 adr_obec:T48 "
     "adr_cast_obce:T48 adr_cisdom_typ:T3 adr_cisdom_hod:T10 adr_ulice:T48 adr_psc:T11 "
     "adr_nazev_posty:T48 adr_cisor_hod:T10 adr_stat_kod:T10 bank_ucet:T18 bank_ustav:T4 "
     "bank_konsymb:T10 bank_varsymb:T10 bank_specsymb:T10"},
    {"IMP_03_OSDATA",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ osd_vzdel_kod:T20 "
     "osd_oborv_kod:T20 osd_jkov:T7 osd_skup_ridic:T20 osd_telefon1:T50 osd_telefon1_typ:T1 "
     "osd_telefon2:T50 osd_telefon2_typ:T1 osd_vojak:T1 osdata:T255 predchozi:T255 "
     "poznamka:T255"},
    {"IMP_31_PR_ADRESA",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ adr_obec:T48 "
     "adr_cast_obce:T48 adr_cisdom_typ:T3 adr_cisdom_hod:T10 adr_ulice:T48 adr_psc:T11 "
     "adr_nazev_posty:T48 adr_cisor_hod:T10 adr_stat_kod:T10"},
    {"IMP_05_ZDR_POJ", "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ zdr_poj_kod:T5 "
                       "zdr_poj_misto:T48 zdr_poj_cislo:T10 zdr_poj_cizinec:T1"},
    {"IMP_06_SOC_POJ", "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ soc_poj_kod:T5 "
                       "soc_poj_misto:T48"},
    {"IMP_07_PRIJMY_PROHL",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ id:L rok:T4 obdobi:T12 "
     "podepsal:T12 invalidita1:T12 invalidita2:T12 invalidita3:T12 prijem:T12 pojistne:T12 "
     "zaloha:T12 dan_zuctovat:T1 slevaB:T12 slevaC:T12 bonusC:T12"},
    {"IMP_08_PROHL_MES",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ podepsal:T1 invalidita1:T1 "
     "invalidita2:T1 invalidita3:T1"},
    {"IMP_09_DITE", "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ id:L rok:T4 "
                    "rodne_cislo:T10 prijmeni:T35 jmeno:T30 titul_pred:T35 titul_za:T10 ztpp:T1 "
                    "sniz_danmes:T2 sniz_danrok:T4 platnost_obd:T12 aktualni_obd:T1"},
    {"IMP_17_POMER",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ cislo:L pomer_nazev:T31! "
     "zacatek:T10 konec:T10 cinnost:T2 platce_danpr:T1 platce_spoj:T1 platce_zpoj:T1 "
     "min_zp:T1 neni_evid:T1 neni_dovol:T1 kzam:T5 praxe_roky:T2 praxe_dny:T3 tar_trida:T5 "
     "tar_stupen:T2 tar_stupen_auto:T1 tar_zvys_kod:T20 druh_nastup_kod:T20 "
     "druh_odchod_kod:T20 druh_doba_kod:T20 druh_pprav_kod:T20 kvalifikace_kod:T20 "
     "funkce:T50 dovol_nar_letos:T2 dovol_nar_dodat:T2 dovol_jina:T2 dovol_letos:T2 "
     "dovol_lonska:T2 dovol_cerpano:T2 dovol_proplac:T2"},
    {"IMP_18_UVAZEK",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ cislo:L pomer_nazev:T31! "
     "druh_odmenovani:T2 druh_uvazku:T2 uvazek_plny:T4 uvazek_skutecny:T4 str_nazev:T20 "
     "cin_nazev:T20 zak_nazev:T20 turnus_delka:T20 turnus_zacatek:T20 turnus_smen01:T4 "
     "turnus_smen02:T4 turnus_smen03:T4 turnus_smen04:T4 turnus_smen05:T4 turnus_smen06:T4 "
     "turnus_smen07:T4 turnus_smen08:T4 turnus_smen09:T4 turnus_smen10:T4 turnus_smen11:T4 "
     "turnus_smen12:T4 turnus_smen13:T4 turnus_smen14:T4 turnus_smen15:T4 turnus_smen16:T4 "
     "turnus_smen17:T4 turnus_smen18:T4 turnus_smen19:T4 turnus_smen20:T4 turnus_smen21:T4 "
     "turnus_smen22:T4 turnus_smen23:T4 turnus_smen24:T4 turnus_smen25:T4 turnus_smen26:T4 "
     "turnus_smen27:T4 turnus_smen28:T4 turnus_smen_zam:T4 turnus_kalen01:T4 "
     "turnus_kalen02:T4 turnus_kalen03:T4 turnus_kalen04:T4 turnus_kalen05:T4 "
     "turnus_kalen06:T4 turnus_kalen07:T4 turnus_kalen08:T4 turnus_kalen09:T4 "
     "turnus_kalen10:T4 turnus_kalen11:T4 turnus_kalen12:T4 turnus_kalen13:T4 "
     "turnus_kalen14:T4 turnus_kalen15:T4 turnus_kalen16:T4 turnus_kalen17:T4 "
     "turnus_kalen18:T4 turnus_kalen19:T4 turnus_kalen20:T4 turnus_kalen21:T4 "
     "turnus_kalen22:T4 turnus_kalen23:T4 turnus_kalen24:T4 turnus_kalen25:T4 "
     "turnus_kalen26:T4 turnus_kalen27:T4 turnus_kalen28:T4 turnus_kalen29:T4 "
     "turnus_kalen30:T4 turnus_kalen31:T4 vydel_prum_hod:T12 vydel_zap_den:T12 "
     "zvys_zaklad_q1:T4 zvys_zaklad_q2:T4 zvys_zaklad_q3:T4 zvys_zaklad_q4:T4"},
    {"IMP_19_MZDA",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ id:L cislo:L "
     "pomer_nazev:T31 kod:T4 kod_text:T6 minuty:T4 minuty_norm:T4 jednotky:T12 sazba_kc:T12 "
     "sazba_proc:T5 str_nazev:T20 cin_nazev:T20 zak_nazev:T20 trvale:T2 tar_trida:T5 "
     "tar_stupen:T2 tar_stupen_auto:T1"},
    {"IMP_20_NEPRIT",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ id:L cislo:L "
     "pomer_nazev:T31 kod:T4 kod_text:T6 plati_od:T10 plati_do:T10 min_prvniden:T4 "
     "min_posledniden:T4 sazba_kc:T12 sazba_proc:T5 zap_vyd:T12 doklad:T10 platit:T1 "
     "str_nazev:T20 cin_nazev:T20 zak_nazev:T20 trvale:T2"},
    {"IMP_21_SRAZKA",
     "firma_id:L davka_id:L impRadek_id:L+ pnr:T12# zpracovano:B~ id:L cislo:L kod:T4 "
     "kod_text:T6 celkem_kc:T10 mesicne_kc:T10 proc_jednotky:T5 posledni_kc:T10 "
     "posledni_den:T2 posledni_mesic:T2 posledni_rok:T4 str_nazev:T20 cin_nazev:T20 "
     "zak_nazev:T20 trvale:T2 zp_vyplaty:T1 adr_obec:T48 adr_cast_obce:T48 adr_cisdom_typ:T3 "
     "adr_cisdom_hod:T10 adr_ulice:T48 adr_psc:T11 adr_nazev_posty:T48 adr_cisor_hod:T10 "
     "adr_stat_kod:T10 bank_ucet:T18 bank_ustav:T4 bank_konsymb:T10 bank_varsymb:T10 "
     "bank_specsymb:T10 opt_valuta_mena:T20 opt_zeme_nazev:T50 opt_mesto_nazev:T50"},
    {"IMP_101_UTVAR",
     "firma_id:L davka_id:L impRadek_id:L+ zpracovano:B~ nazev:T50! ucetni_kod:T20 "
     "poznamka:T255 zeme_cislo:T10 uzivatel_jmeno:T20 plati_od:T10 plati_do:T10"},
    {"IMP_102_STRCZ",
     "firma_id:L davka_id:L impRadek_id:L+ id:L zpracovano:B~ nazev:T50! ucetni_kod:T20 "
     "druh:T3 poznamka:T255 divize_nazev:T50 plati_od:T10 plati_do:T10"},
};
// Splits kNoveTabulky704 by position: entries 0 and 1 are the work tables made in the inner group,
// and entries 2 to 20 are the nineteen import tables made after them. A work table added at the
// front needs this number raised with it, or the last of the work tables slips into the import
// part and is reported as one of those.
constexpr int kPocetSestav704 = 2;

// Table, index, primary, fields.
const struct
{
    // Has to match a name in kNoveTabulky704. Since an index whose table is not there is passed
    // over, a misspelt name here would raise no error and simply leave the table without its
    // index.
    const char* tabulka;
    // The prefixes XPK and XIF1 follow the flag in the next member but are not read in this step.
    // UpgradeTo800 does derive the flag from the prefix, so keeping the two in agreement here lets
    // both lists be read the same way.
    const char* nazev;
    // A primary index is unique and takes no nulls. For the row tables it covers firma_id,
    // davka_id and impRadek_id, so two rows for the same pnr in one batch are accepted as long as
    // their impRadek_id differs.
    bool primarni;
    // Field names separated by one space, in index order. The order matters for searching:
    // "firma_id davka_id pnr id cislo" on IMP_19_MZDA also serves a search by firma_id, davka_id
    // and pnr alone, but not one by cislo alone.
    const char* pole;
} kIndexy704[] = {
    {"IMP_DAVKA", "XPKIMP_DAVKA", true, "firma_id davka_id"},
    {"IMP_PNR", "XPKIMP_PNR", true, "firma_id pnr_ok"},
    {"IMP_01_PRAC", "XPKIMP_01_PRAC", true, "firma_id davka_id impRadek_id"},
    {"IMP_01_PRAC", "XIF1IMP_01_PRAC", false, "firma_id davka_id pnr"},
    {"IMP_51_PRAC", "XPKIMP_51_PRAC", true, "firma_id davka_id impRadek_id"},
    {"IMP_51_PRAC", "XIF1IMP_51_PRAC", false, "firma_id davka_id pnr"},
    {"IMP_02_ZP_VYPLATY", "XPKIMP_02_ZP_VYPLATY", true, "firma_id davka_id impRadek_id"},
    {"IMP_02_ZP_VYPLATY", "XIF1IMP_02_ZP_VYPLATY", false, "firma_id davka_id pnr"},
    {"IMP_03_OSDATA", "XPKIMP_03_OSDATA", true, "firma_id davka_id impRadek_id"},
    {"IMP_03_OSDATA", "XIF1IMP_03_OSDATA", false, "firma_id davka_id pnr"},
    {"IMP_31_PR_ADRESA", "XPKIMP_31_PR_ADRESA", true, "firma_id davka_id impRadek_id"},
    {"IMP_31_PR_ADRESA", "XIF1IMP_31_PR_ADRESA", false, "firma_id davka_id pnr"},
    {"IMP_05_ZDR_POJ", "XPKIMP_05_ZDR_POJ", true, "firma_id davka_id impRadek_id"},
    {"IMP_05_ZDR_POJ", "XIF1IMP_05_ZDR_POJ", false, "firma_id davka_id pnr"},
    {"IMP_06_SOC_POJ", "XPKIMP_06_SOC_POJ", true, "firma_id davka_id impRadek_id"},
    {"IMP_06_SOC_POJ", "XIF1IMP_06_SOC_POJ", false, "firma_id davka_id pnr"},
    {"IMP_07_PRIJMY_PROHL", "XPKIMP_07_PRIJMY_PROHL", true, "firma_id davka_id impRadek_id"},
    {"IMP_07_PRIJMY_PROHL", "XIF1IMP_07_PRIJMY_PROHL", false, "firma_id davka_id pnr id"},
    {"IMP_08_PROHL_MES", "XPKIMP_08_PROHL_MES", true, "firma_id davka_id impRadek_id"},
    {"IMP_08_PROHL_MES", "XIF1IMP_08_PROHL_MES", false, "firma_id davka_id pnr"},
    {"IMP_09_DITE", "XPKIMP_09_DITE", true, "firma_id davka_id impRadek_id"},
    {"IMP_09_DITE", "XIF1IMP_09_DITE", false, "firma_id davka_id pnr id"},
    {"IMP_17_POMER", "XPKIMP_17_POMER", true, "firma_id davka_id impRadek_id"},
    {"IMP_17_POMER", "XIF1IMP_17_POMER", false, "firma_id davka_id pnr cislo"},
    {"IMP_18_UVAZEK", "XPKIMP_18_UVAZEK", true, "firma_id davka_id impRadek_id"},
    {"IMP_18_UVAZEK", "XIF1IMP_18_UVAZEK", false, "firma_id davka_id pnr cislo"},
    {"IMP_19_MZDA", "XPKIMP_19_MZDA", true, "firma_id davka_id impRadek_id"},
    {"IMP_19_MZDA", "XIF1IMP_19_MZDA", false, "firma_id davka_id pnr id cislo"},
    {"IMP_20_NEPRIT", "XPKIMP_20_NEPRIT", true, "firma_id davka_id impRadek_id"},
    {"IMP_20_NEPRIT", "XIF1IMP_20_NEPRIT", false, "firma_id davka_id pnr id cislo"},
    {"IMP_21_SRAZKA", "XPKIMP_21_SRAZKA", true, "firma_id davka_id impRadek_id"},
    {"IMP_21_SRAZKA", "XIF1IMP_21_SRAZKA", false, "firma_id davka_id pnr cislo"},
    {"IMP_101_UTVAR", "XPKIMP_101_UTVAR", true, "firma_id davka_id impRadek_id"},
    {"IMP_101_UTVAR", "XIF1IMP_101_UTVAR", false, "firma_id davka_id nazev"},
    {"IMP_102_STRCZ", "XPKIMP_102_STRCZ", true, "firma_id davka_id impRadek_id"},
    {"IMP_102_STRCZ", "XIF1IMP_102_STRCZ", false, "firma_id davka_id id"},
};

// The query reads DAN twice, code 6100 for the unit and code 6101 for the cost centre, tied by the
// same month, and UTVAR twice, through DAN_UTVAR.sazba and as UPRES through DAN_UTVAR.hodnota. The
// joins are inner: a relation whose worker lacks either record for a month has no row for that
// month. DAN is matched by worker and not by cislo_pp, so two relations and three months with one
// record of each code give six rows.
constexpr const char* kVyberPracovniky704 =
    "SELECT [FIRMA].[ffirma_id] AS [ffirma_id], [FIRMA].[firnazev] AS [firnazev], "
    "[PRAC].[ppracovnik_id] AS [ppracovnik_id],   [PRAC].[logicky_zrusen] AS "
    "[logicky_zrusen], [PRAC].[logicky_neuplny] AS [prac_neuplny], [PRAC].[osobni_cislo] "
    "AS [osobni_cislo],   [PRAC].[datum_narozeni] AS [datum_narozeni], "
    "[PRAC].[rodne_cislo] AS [rodne_cislo], [PRAC].[nema_rodcis] AS [nema_rodcis], "
    "  [PRAC].[pohlavi] AS [pohlavi], [PRAC].[prijmeni] AS [prijmeni], [PRAC].[jmeno] AS "
    "[jmeno], [PRAC].[titul_pred] AS [titul_pred],   [PRAC].[titul_za] AS [titul_za], "
    "[PPOMER].[cislo_pp] AS [cislo_pp], [PPOMER].[ppomer_cislo] AS [ppomer_cislo], "
    "[PPOMER].[druh] AS [druh], [PPOMER].[druh07] AS [druh07],   [PPOMER].[praczac] AS "
    "[praczac], [PPOMER].[prackon] AS [prackon], [PPOMER].[pompopis] AS [pompopis], "
    "[PPOMER].[kzam] AS [kzam],   [PPOMER].[funkce] AS [funkce], "
    "[PPOMER].[platova_trida] AS [platova_trida], [PPOMER].[platovy_stupen] AS "
    "[platovy_stupen],   [PPOMER].[praxe_roku] AS [praxe_roku], [PPOMER].[praxe_dnu] AS "
    "[praxe_dnu], [DAN_UTVAR].[mesic] AS [mesic],   [DAN_UTVAR].[informace] AS "
    "[vyuct_cast], [UTVAR].[uutvar_id] AS [uutvar_id], [UTVAR].[utvnazev] AS [utvnazev], "
    "  [UTVAR].[zeme_cislo] AS [zeme_cislo], [UTVAR].[vyuctgr] AS [vyuctgr], "
    "[UZIVATEL].[uuzivatel_id] AS [uuzivatel_id],   [UZIVATEL].[uzivjmeno] AS "
    "[uzivjmeno], [UTVAR].[personal_id] AS [personal_id], [UTVAR].[prohlizet_id] AS "
    "[prohlizet_id], [UTVAR].[referzp_id] AS [referzp_id],   [UTVAR].[omezproh_id] AS "
    "[omezproh_id], [UPRES].[uutvar_id] AS [utvar_pres], [UPRES].[utvnazev] AS "
    "[utnaz_pres],   [UPRES].[uzivatel_id] AS [uziv_pres], [UPRES].[personal_id] AS "
    "[pers_pres], [UPRES].[prohlizet_id] AS [proh_pres],  [UPRES].[referzp_id] AS "
    "[refz_pres],   [UPRES].[omezproh_id] AS [omez_pres], [DAN_STRCZ].[cislo_stred] AS "
    "[cislo_stred], [DAN_STRCZ].[cislo_cinnost] AS [cislo_cinnost], "
    "  [DAN_STRCZ].[cislo_zakazka] AS [cislo_zakazka]  FROM [FIRMA], [PRAC], [PPOMER], "
    "[UTVAR], [UTVAR] [UPRES], [UZIVATEL], [DAN] [DAN_UTVAR], [DAN] [DAN_STRCZ]  WHERE "
    "         PRAC.firma_id = PPOMER.firma_id  AND PRAC.ppracovnik_id = "
    "PPOMER.pracovnik_id AND FIRMA.ffirma_id = PPOMER.firma_id AND DAN_UTVAR.firma_id = "
    "PPOMER.firma_id AND DAN_UTVAR.pracovnik_id = PPOMER.pracovnik_id  AND "
    "UTVAR.firma_id = DAN_UTVAR.firma_id AND UTVAR.uutvar_id = DAN_UTVAR.sazba AND "
    "UPRES.firma_id = DAN_UTVAR.firma_id  AND UPRES.uutvar_id = DAN_UTVAR.hodnota AND "
    "UZIVATEL.firma_id = UTVAR.firma_id AND UZIVATEL.uuzivatel_id = UTVAR.uzivatel_id "
    " AND DAN_UTVAR.odkud=0  AND DAN_UTVAR.kod=6100 AND DAN_UTVAR.cislo=1  AND "
    "DAN_STRCZ.firma_id = PPOMER.firma_id AND DAN_STRCZ.pracovnik_id = "
    "PPOMER.pracovnik_id  AND DAN_STRCZ.odkud = 0  AND DAN_STRCZ.kod = 6101 AND "
    "DAN_STRCZ.cislo = 1  AND DAN_STRCZ.mesic = DAN_UTVAR.mesic";

} // namespace

// Each phase runs its changes as lambdas inside standardGroup, and the first group that yields
// false ends the step with false, so later phases never build on a change that did not go through.
// The order carries dependencies: old objects go before new ones of the same name are made, tables
// come before their indexes, and the new UTVAR column comes before the query and the update that
// use it.
bool CKonverzeAccessDB::UpgradeTo704(int)
{
    // The wrapper is given the address of the member database, so the schema changes made through
    // it and the statements run later with m_database.Execute work on the same database object.
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // The saved query goes first because its name is needed again: the phase for the queries makes
    // VYBERPRACOVNIKY anew with the text of kVyberPracovniky704. If the step stops between the two
    // places, this phase has already asked for the old query to be removed.
    if (!standardGroup([&] { db.DeleteQueryDef(QStringLiteral("VYBERPRACOVNIKY")); }))
        return false;
    // Both tables are replaced rather than altered, so their rows are not carried over. Each has a
    // group of its own, and a failure at ZSEST_SOCIAL returns before ZSEST_ZDRAV is touched. The
    // drop must come before the table phase, which creates tables under the same two names.
    for (const char* tabulka : {"ZSEST_SOCIAL", "ZSEST_ZDRAV"})
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // One table definition serves all groups of this phase. The lambdas capture it by reference
    // and each works on the table it opened last, so a column added without opening its own table
    // first would go to the table of the step before.
    CErTableDef t;
    if (!standardGroup([&] {
            db.OpenTableDef(t, QStringLiteral("UZIV_CISELNIK"));
            // The column is built by hand instead of through KonverzeTabulkaSloupce, because a
            // default has to be set on the field between reading its description and creating it.
            // Setting it after CreateField would change only this local object.
            CErField kod = KonverzeSloupec(QStringLiteral("czm_vkod:T20"));
            // The engine takes a default as an expression in text form, so the quotes are part of
            // the value: the string holds two quote characters, which the engine evaluates to a
            // text. The default acts only on rows inserted later; the rows already there are set
            // by the UPDATE at the end of the step.
            kod.m_strDefaultValue = QStringLiteral("\"\"");
            t.CreateField(kod);
        }))
        return false;
    // The last argument is false for this existing table and true for the tables made new below.
    // The column has to exist before the phase for the queries, since VYBERPRACOVNIKY selects
    // referzp_id from both UTVAR and UPRES, and before the update that fills it.
    if (!standardGroup([&] { KonverzeTabulkaSloupce(db, t, "UTVAR", "referzp_id:L", false); }))
        return false;
    // The report group lies inside the import group: a stop there is told by both.
    if (!standardGroup([&] {
            // Runs for i = 0 and 1 only, the two work tables. Both this loop and the next take
            // name and columns from the same array, so a new table needs just one entry there,
            // placed on the right side of the split.
            innerGroup([&] {
                for (int i = 0; i < kPocetSestav704; ++i)
                    KonverzeTabulkaSloupce(db, t, kNoveTabulky704[i].nazev,
                                           kNoveTabulky704[i].sloupce, true);
            });
            // Goes on at i = 2 and ends with i = 20, as the array has 21 entries. The cast keeps
            // the comparison between signed numbers, because std::size gives an unsigned one. An
            // exception at one table ends the loop, so the tables after it are not made in this
            // run.
            for (int i = kPocetSestav704; i < int(std::size(kNoveTabulky704)); ++i)
                KonverzeTabulkaSloupce(db, t, kNoveTabulky704[i].nazev, kNoveTabulky704[i].sloupce,
                                       true);
        }))
        return false;

    // A table that is not there opens as nothing: its indexes are passed over.
    showPhase(QStringLiteral("Vytváření indexů..."));
    // All 36 indexes share one group, unlike the step to 8.00, which has one group per table. An
    // exception at one index therefore leaves out the ones listed after it, and the step returns
    // before the query is made.
    if (!standardGroup([&] {
            for (const auto& i : kIndexy704)
                KonverzeIndex(db, i.tabulka, i.nazev, i.primarni, i.pole);
        }))
        return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    // Comes after the table phase on purpose: the text names UTVAR.referzp_id, which an older data
    // set gets only in this step. The name must stay the one dropped at the start.
    if (!standardGroup([&] { KonverzeDotaz(db, "VYBERPRACOVNIKY", kVyberPracovniky704); }))
        return false;

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    if (!standardGroup([&] {
            // There is no WHERE, so every row of UTVAR gets 0, whatever the column held before.
            // Running the step again would thus wipe references entered in the meantime. The
            // second statement shares the group and runs only if this one did not throw.
            m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE UTVAR SET referzp_id =  0")));
            // Existing rows end with NULL while rows added later take the default set on the field
            // above. Code that reads czm_vkod has to cope with both forms of a code that was not
            // filled in.
            m_database.Execute(
                CDaoSqlText(QStringLiteral("UPDATE UZIV_CISELNIK SET czm_vkod = NULL")));
        }))
        return false;

    showPhase(QStringLiteral("Vytváření relací..."));
    return true;
}
