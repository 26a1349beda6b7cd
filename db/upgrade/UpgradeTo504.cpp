// The step to 5.04, the first of the chain: the employees' insurers, the registration of
// employees with the social-security administration and the payments' work table anew; the
// country and district of addresses and organisations, wider identification numbers and
// postal codes as text, two new columns of employees and relations, and ten saved queries anew.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"


namespace {

// Takes the database through six phases in a fixed order: drops, tables and columns, indexes,
// saved queries, data, relations. The arrays hold what the phases create, as text that the
// Konverze helpers turn into definitions, and UpgradeTo504 walks through them. The phases lean on
// one another: temporary columns made in the second are used and dropped in the fifth, and the
// relations come last, over columns filled by then. A phase runs in a standardGroup, and the first
// one to give false ends the step with false. Schema changes and SQL statements both work on
// m_database.
const KonverzeTabulka kNoveTabulky504[] = {
    {"POJISTITEL", "firma_id:L pracovnik_id:L cislo:I org_id:L adresa_id:L plati_od:D plati_do:D "
                   "cislo_poj:T25"},
    {"ZSEST_REGISTRCSSZ",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I uplne_jmeno:T255! dep_okres_kod:I "
     "act_akce_kod:B dat_vyhotoveni:D fro_platiod:D bno_rodne_cislo:T10 sur_prijmeni:T35 "
     "ona_predchozi:T255 fir_jmeno:T255 tit_titul:T10 dat_narozeni:D nam_rodne_prijmeni:T35 "
     "cit_misto_narozeni:T48 mal_pohlavi_kod:T10 sta_rodst_kod:T10 cnt_obcan_kod:T10 "
     "chl_vychov_deti:I str_tp_ulice:T48 num_tp_cisdom:T8 pnu_tp_psc:T11 cit_tp_obec:T48 "
     "cnt_tp_stat_kod:T10 str_tpcr_ulice:T48 num_tpcr_cisdom:T8 pnu_tpcr_psc:T11 "
     "cit_tpcr_obec:T48 vs_varsymb:T10 id_zamestnavatele:T35 cni_stat_id_kod:T10 "
     "nam_firma_nazev:T255 str_firma_ulice:T48 num_firma_cisdom:T8 pnu_firma_psc:T11 "
     "cit_firma_obec:T48 cnt_firma_stat_kod:T10 fro_praczac:D to_prackon:D rel_druh_kod:I "
     "per_stat_kod:T10 tim_uvaztyd_hod:L day_uvaztyd_dny:L ear_prijem:L "
     "nam_cizpoj_nazev:T255 str_cizpoj_ulice:T48 num_cizpoj_cisdom:T8 pnu_cizpoj_psc:T11 "
     "cit_cizpoj_obec:T48 cnt_cizpoj_stat_kod:T10 id_cizpoj:T35 typ_duchod_kod:I "
     "tak_duchod_pob:D"},
    {"ZSEST_PLATBY_CR",
     "firma_id:L uzivatel_id:L pracovnik_id:L uplne_jmeno:T255! rodne_cislo:T12 "
     "osobni_cislo:T12 evid_cislo:T20 utvar_nazev:T20 stred_nazev:T20 office_nazev:T20 kod:L "
     "zpusob:B sbmedium:L bkmedium:L platba:B mena:T3 priorita:I datum:D splatnost:D "
     "castka:L zbyva:L minule:L poplatky:L pobocka:T10 ucetni_klic:T255 ppo_skupina:T255 "
     "poz_vse:L poz_prikazy:L group_hprikazy:L poz_kontr_sez:L d_kratce:T20 d_bankanum:L "
     "d_zadany_ucet:T20 d_pred:T6 d_ucet:T15 d_spec_symbol:T10 d_var_symbol:T10 "
     "d_nazev1_4:T255 c_kratce:T20 c_bankanum:L c_zadany_ucet:T20 c_pred:T6 c_ucet:T15 "
     "c_spec_symbol:T10 c_var_symbol:T10 c_nazev1_4:T255 c_konst_symbol:T10 c_dom_cislo:T8 "
     "c_psc:T11 avizo1_4:T255 poznamka:T255"},
};

// Columns added to tables that exist already. Three of them are only carriers: ico_kod35 and dic35
// hold the identification numbers, and psc_numb the postal code, while the columns they come from
// are dropped and made again; the data phase drops the carriers when it is done. The other five
// stay, and all of those but duchod_pobn get a starting value in the data phase.
const KonverzeTabulka kNoveSloupce504[] = {
    {"ADRESA", "stat_kod:I psc_numb:L~"},
    {"ORGANIZACE", "okres_kod:I~ ico_kod35:T35 dic35:T35 stat_kod:I"},
    {"PRAC", "duchod_pobn:D"},
    {"PPOMER", "cizi_pojist_id:I"},
};

// The saved queries in the order they are made; the drop phase deletes them in its own order.
const char* const kDotazy504[][2] = {
    {"VSEST_VYPL_LISTKY_SORT",
     "SELECT [ZSEST_VYPL_LISTKY].[firma_id] AS [firma_id], "
     "  [ZSEST_VYPL_LISTKY].[uzivatel_id] AS [uzivatel_id], "
     "[ZSEST_VYPL_LISTKY].[pracovnik_id] AS [pracovnik_id],   [ZSEST_VYPL_LISTKY].[radek] "
     "AS [radek], [ZSEST_VYPL_LISTKY].[typ] AS [typ], [ZSEST_VYPL_LISTKY].[text] AS "
     "[text],   [LISTKYP].[typ] AS [typ_pr], [LISTKYP].[text] AS [text_pr], "
     "  [LISTKYU].[typ] AS [typ_ut], [LISTKYU].[text] AS [text_ut]  FROM "
     "[ZSEST_VYPL_LISTKY], [ZSEST_VYPL_LISTKY] [LISTKYP], [ZSEST_VYPL_LISTKY] [LISTKYU] "
     " WHERE ZSEST_VYPL_LISTKY.pracovnik_id = LISTKYP.pracovnik_id AND "
     "  ZSEST_VYPL_LISTKY.firma_id = LISTKYP.firma_id AND ZSEST_VYPL_LISTKY.uzivatel_id "
     "=LISTKYP.uzivatel_id   AND ZSEST_VYPL_LISTKY.pracovnik_id = LISTKYU.pracovnik_id "
     "AND ZSEST_VYPL_LISTKY.firma_id = LISTKYU.firma_id   AND "
     "ZSEST_VYPL_LISTKY.uzivatel_id = LISTKYU.uzivatel_id AND LISTKYP.typ=2 AND "
     "LISTKYU.typ=1"},
    {"VYBERUCMEDIA",
     "SELECT [UM].[firma_id] AS [firma_id], [UM].[umedium_id] AS [umedium_id], "
     "  [UM].[info_medium] AS [info_medium], [UM].[doklad_druh] AS [doklad_druh], "
     " [UM].[soub_cis1] AS [soub_cis1], [UM].[soub_cis2] AS [soub_cis2], [UM].[soub_cis3] "
     "AS [soub_cis3],   [UM].[soub_txt1] AS [soub_txt1], [UM].[soub_txt2] AS [soub_txt2], "
     "[UM].[soub_txt3] AS [soub_txt3],   [UM].[doklad_cis1] AS [doklad_cis1], "
     "[UM].[doklad_cis2] AS [doklad_cis2], [UM].[doklad_cis3] AS [doklad_cis3], "
     "  [UM].[doklad_txt1] AS [doklad_txt1], [UM].[doklad_txt2] AS [doklad_txt2], "
     "[UM].[doklad_txt3] AS [doklad_txt3],   [UM].[ucto_klicmd] AS [ucto_klicmd], "
     "[UM].[ucto_klicdal] AS [ucto_klicdal], [UM].[znam_plus] AS [znam_plus], "
     "  [UM].[znam_minus] AS [znam_minus], [UM].[domaci_mena] AS [domaci_mena], "
     "[UM].[spoj_ucet_md] AS [spoj_ucet_md],   [UM].[spoj_ucet_dal] AS [spoj_ucet_dal], "
     "[UM].[bezny_ucet_md] AS [bezny_ucet_md], [UM].[bezny_ucet_dal] AS [bezny_ucet_dal], "
     "  [UM].[korekce_str] AS [korekce_str], [UM].[korekce_zak] AS [korekce_zak], "
     "[UM].[korekce_cin] AS [korekce_cin],   [SLST].[nazev] AS [nazev], [SLST].[soubor] "
     "AS [soubor], [SLST].[kod_lst] AS [kod_lst], [SLST].[kod_data] AS [kod_data], "
     "  [ULST].[uzivatel_id] AS [uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], "
     "[ULST].[exp_cesta] AS [exp_cesta]  FROM [UCETNI_MEDIUM] [UM], [SESTAVY_LST] [SLST], "
     "[SESTAVY_ULST] [ULST]  WHERE UM.firma_id = SLST.firma_id and UM.umedium_id = "
     "SLST.subjekt_id and SLST.typ_lst = 1 and SLST.kod_lst = ULST.kod_lst"},
    {"VYBERPLMEDIA",
     "SELECT [PM].[firma_id] AS [firma_id], [PM].[pmedium_id] AS [pmedium_id], "
     "  [PM].[info_medium] AS [info_medium], [PM].[nazev_klienta] AS [nazev_klienta], "
     "  [PM].[soubor_start] AS [soubor_start], [PM].[soubor_stop] AS [soubor_stop], "
     "[PM].[soubor_next] AS [soubor_next],   [PM].[datum_predani] AS [datum_predani], "
     "[PM].[pol_cis1] AS [pol_cis1], [PM].[pol_cis2] AS [pol_cis2], [PM].[pol_cis3] AS "
     "[pol_cis3],   [PM].[pol_txt1] AS [pol_txt1], [PM].[pol_txt2] AS [pol_txt2], "
     "[PM].[pol_txt3] AS [pol_txt3],   [PM].[soub_cis1] AS [soub_cis1], [PM].[soub_cis2] "
     "AS [soub_cis2], [PM].[soub_cis3] AS [soub_cis3],   [PM].[soub_txt1] AS [soub_txt1], "
     "[PM].[soub_txt2] AS [soub_txt2], [PM].[soub_txt3] AS [soub_txt3],   [PM].[mena] AS "
     "[mena], [PM].[ustav] AS [ustav], [PM].[cislo_pobocky] AS [cislo_pobocky], "
     "  [PM].[prideleny_kod] AS [prideleny_kod], [PM].[banka_id] AS [banka_id], "
     "[SLST].[nazev] AS [nazev],   [SLST].[soubor] AS [soubor], [SLST].[kod_lst] AS "
     "[kod_lst], [SLST].[kod_data] AS [kod_data],   [ULST].[uzivatel_id] AS "
     "[uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], [ULST].[exp_cesta] AS "
     "[exp_cesta]  FROM [PLATEBNI_MEDIUM] [PM], [SESTAVY_LST] [SLST], [SESTAVY_ULST] "
     "[ULST]  WHERE PM.firma_id = SLST.firma_id and PM.pmedium_id = SLST.subjekt_id and "
     "SLST.typ_lst = 3 and SLST.kod_lst = ULST.kod_lst"},
    {"VYBERSBMEDIA",
     "SELECT [SM].[firma_id] AS [firma_id], [SM].[smedium_id] AS [smedium_id], "
     "  [SM].[info_medium] AS [info_medium], [SM].[nazev_klienta] AS [nazev_klienta], "
     "  [SM].[soubor_start] AS [soubor_start], [SM].[soubor_stop] AS [soubor_stop], "
     "[SM].[soubor_next] AS [soubor_next],   [SM].[datum_predani] AS [datum_predani], "
     "[SM].[datum_transakce] AS [datum_transakce], [SM].[datum_splatnosti] AS "
     "[datum_splatnosti],   [SM].[datum_prevodu] AS [datum_prevodu], [SM].[datum_popprev] "
     "AS [datum_popprev], [SM].[bezny_bkspoj_id] AS [bezny_bkspoj_id], "
     "  [SM].[debet_bkspoj_id] AS [debet_bkspoj_id], [SM].[cpopl_bkspoj_id] AS "
     "[cpopl_bkspoj_id], [SM].[dpopl_bkspoj_id] AS [dpopl_bkspoj_id], "
     "  [SM].[par_kod_obr11] AS [par_kod_obr11], [SM].[par_kod_obr32] AS [par_kod_obr32], "
     "[SM].[crc] AS [crc],   [SM].[prior_prevodu] AS [prior_prevodu], "
     "[SM].[prior_popprev] AS [prior_popprev], [SM].[cislo_klienta] AS [cislo_klienta], "
     "  [SM].[telefon] AS [telefon], [SM].[ucet_dal] AS [ucet_dal], [SM].[ucet_md] AS "
     "[ucet_md],   [SM].[ucetni_str] AS [ucetni_str], [SM].[ucetni_zak] AS [ucetni_zak], "
     "[SM].[ucetni_cin] AS [ucetni_cin],   [SM].[prijem_id] AS [prijem_id], "
     "[SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor], [SLST].[kod_lst] AS "
     "[kod_lst],   [SLST].[kod_data] AS [kod_data], [ULST].[uzivatel_id] AS "
     "[uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], [ULST].[exp_cesta] AS "
     "[exp_cesta]  FROM [SBERNE_MEDIUM] [SM], [SESTAVY_LST] [SLST], [SESTAVY_ULST] [ULST] "
     " WHERE SM.firma_id = SLST.firma_id and SM.smedium_id = SLST.subjekt_id and "
     "SLST.typ_lst = 2 and SLST.kod_lst = ULST.kod_lst"},
    {"VYBERSESTAVY",
     "SELECT [SLST].[firma_id] AS [firma_id], [SLST].[kod_lst] AS [kod_lst], "
     "[SLST].[kod_data] AS [kod_data],   [SLST].[druh] AS [druh], [SLST].[typ_lst] AS "
     "[typ_lst], [SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor], "
     "  [SLST].[skupina] AS [skupina], [SLST].[subjekt_id] AS [subjekt_id], "
     "[SLST].[informace] AS [informace],   [UZ].[uuzivatel_id] AS [uuzivatel_id], "
     "[UZ].[sestavy_id] AS [usestavy_id], [UDATA].[vytvor_dat] AS [vytvor_dat], "
     "  [UDATA].[vyuct_dat] AS [vyuct_dat], [UDATA].[mesic_od] AS [mesic_od], "
     "[UDATA].[mesic_do] AS [mesic_do],   [UDATA].[rok] AS [rok], [UDATA].[vytvor_txt] AS "
     "[vytvor_txt], [ULST].[tisknout] AS [tisknout],   [ULST].[sestavy_id] AS "
     "[sestavy_id], [ULST].[pg_margins] AS [pg_margins], [ULST].[papir] AS [papir], "
     "  [ULST].[tridit] AS [tridit], [ULST].[exp_cesta] AS [exp_cesta], "
     "[ULST].[lst_param] AS [lst_param],   [ULST].[txt_param] AS [txt_param], "
     "[ULST].[msg_param] AS [msg_param]  FROM [SESTAVY_LST] [SLST], [SESTAVY_UDATA] "
     "[UDATA], [SESTAVY_ULST] [ULST], [UZIVATEL] [UZ]  WHERE SLST.firma_id = UZ.firma_id "
     "AND UDATA.firma_id = SLST.firma_id   AND UDATA.uzivatel_id = UZ.uuzivatel_id AND "
     "  UDATA.kod_data = SLST.kod_data AND ULST.firma_id = SLST.firma_id AND "
     "  ULST.uzivatel_id = UZ.uuzivatel_id AND ULST.kod_lst = SLST.kod_lst"},
    {"VYBERFIRMY",
     "SELECT [FIRMA].[ffirma_id] AS [ffirma_id], [FIRMA].[firnazev] AS [firnazev], "
     "[ORGANIZACE].[nazev] AS [nazev],   [ORGANIZACE].[ico_kod] AS [ico_kod], "
     "[ORGANIZACE].[dic] AS [dic], [ORGANIZACE].[misto] AS [misto], [ORGANIZACE].[org_id] "
     "AS [org_id],   [ADRESA].[adresa_id] AS [adresa_id]  FROM [ORGANIZACE], [FIRMA], "
     "[ADRESA]  WHERE FIRMA.ffirma_id=ORGANIZACE.firma_id AND "
     "ORGANIZACE.org_id=ADRESA.org_id AND ORGANIZACE.druh=1"},
    {"VYBERUTVARY",
     "SELECT [UTVAR].[firma_id] AS [firma_id], [UTVAR].[uutvar_id] AS [uutvar_id], "
     "[UTVAR].[utvnazev] AS [utvnazev],   [UTVAR].[poznamka] AS [poznamka], "
     "[UTVAR].[zeme_cislo] AS [zeme_cislo], [UTVAR].[vyuctgr] AS [vyuctgr], "
     "  [UZIVATEL].[uuzivatel_id] AS [uuzivatel_id], [UZIVATEL].[uzivjmeno] AS "
     "[uzivjmeno], [UZIVATEL].[uzivfunkce] AS [uzivfunkce],   [UZIVATEL].[uplne_jmeno] AS "
     "[uplne_jmeno]  FROM [UTVAR], [UZIVATEL]  WHERE UTVAR.firma_id=UZIVATEL.firma_id AND "
     "UTVAR.uzivatel_id=UZIVATEL.uuzivatel_id "},
    {"KROKUJPRACOVNIKY",
     "SELECT [FIRMA].[ffirma_id] AS [ffirma_id], [FIRMA].[firnazev] AS [firnazev], "
     "[PRAC].[ppracovnik_id] AS [ppracovnik_id],   [PRAC].[logicky_zrusen] AS "
     "[logicky_zrusen], [PRAC].[logicky_neuplny] AS [prac_neuplny], "
     "[PRAC].[pocitane_obdobi] AS [pocitane_obdobi],   [PRAC].[osobni_cislo] AS "
     "[osobni_cislo], [PRAC].[datum_narozeni] AS [datum_narozeni], [PRAC].[rodne_cislo] "
     "AS [rodne_cislo],   [PRAC].[prijmeni] AS [prijmeni], [PRAC].[jmeno] AS [jmeno], "
     "[PRAC].[titul_pred] AS [titul_pred], [PRAC].[titul_za] AS [titul_za], "
     "  [DAN].[mesic] AS [mesic], [DAN].[informace] AS [vyuct_cast], [UTVAR].[uutvar_id] "
     "AS [uutvar_id], [UTVAR].[utvnazev] AS [utvnazev],   [UTVAR].[vyuctgr] AS [vyuctgr], "
     "[UTVAR].[zeme_cislo] AS [zeme_cislo], [UTVAR].[uzivatel_id] AS [uzivatel_id]  FROM "
     "[FIRMA], [PRAC], [UTVAR], [DAN]  WHERE FIRMA.ffirma_id = PRAC.firma_id  AND "
     "DAN.firma_id = PRAC.firma_id  AND DAN.pracovnik_id = PRAC.ppracovnik_id  AND "
     "UTVAR.firma_id = DAN.firma_id  AND UTVAR.uutvar_id = DAN.sazba  AND DAN.odkud=0 "
     "  AND DAN.kod=6100  AND DAN.cislo=1"},
    {"VYBERPRACOVNIKY",
     "SELECT [FIRMA].[ffirma_id] AS [ffirma_id], [FIRMA].[firnazev] AS [firnazev], "
     "[PRAC].[ppracovnik_id] AS [ppracovnik_id],   [PRAC].[logicky_zrusen] AS "
     "[logicky_zrusen], [PRAC].[logicky_neuplny] AS [prac_neuplny], [PRAC].[osobni_cislo] "
     "AS [osobni_cislo],   [PRAC].[datum_narozeni] AS [datum_narozeni], "
     "[PRAC].[rodne_cislo] AS [rodne_cislo], [PRAC].[nema_rodcis] AS [nema_rodcis], "
     "  [PRAC].[pohlavi] AS [pohlavi], [PRAC].[prijmeni] AS [prijmeni], [PRAC].[jmeno] AS "
     "[jmeno], [PRAC].[titul_pred] AS [titul_pred],   [PRAC].[titul_za] AS [titul_za], "
     "[PPOMER].[cislo_pp] AS [cislo_pp], [PPOMER].[ppomer_cislo] AS [ppomer_cislo], "
     "[PPOMER].[druh] AS [druh],   [PPOMER].[praczac] AS [praczac], [PPOMER].[prackon] AS "
     "[prackon], [PPOMER].[pompopis] AS [pompopis], [PPOMER].[kzam] AS [kzam], "
     "  [PPOMER].[funkce] AS [funkce], [PPOMER].[platova_trida] AS [platova_trida], "
     "[PPOMER].[platovy_stupen] AS [platovy_stupen],   [PPOMER].[praxe_roku] AS "
     "[praxe_roku], [PPOMER].[praxe_dnu] AS [praxe_dnu], [DAN_UTVAR].[mesic] AS [mesic], "
     "  [DAN_UTVAR].[informace] AS [vyuct_cast], [UTVAR].[uutvar_id] AS [uutvar_id], "
     "[UTVAR].[utvnazev] AS [utvnazev],   [UTVAR].[zeme_cislo] AS [zeme_cislo], "
     "[UTVAR].[vyuctgr] AS [vyuctgr], [UZIVATEL].[uuzivatel_id] AS [uuzivatel_id], "
     "  [UZIVATEL].[uzivjmeno] AS [uzivjmeno], [UTVAR].[personal_id] AS [personal_id], "
     "[UTVAR].[prohlizet_id] AS [prohlizet_id],   [UTVAR].[omezproh_id] AS [omezproh_id], "
     "[UPRES].[uutvar_id] AS [utvar_pres], [UPRES].[utvnazev] AS [utnaz_pres], "
     "  [UPRES].[uzivatel_id] AS [uziv_pres], [UPRES].[personal_id] AS [pers_pres], "
     "[UPRES].[prohlizet_id] AS [proh_pres],   [UPRES].[omezproh_id] AS [omez_pres], "
     "[DAN_STRCZ].[cislo_stred] AS [cislo_stred], [DAN_STRCZ].[cislo_cinnost] AS "
     "[cislo_cinnost],   [DAN_STRCZ].[cislo_zakazka] AS [cislo_zakazka]  FROM [FIRMA], "
     "[PRAC], [PPOMER], [UTVAR], [UTVAR] [UPRES], [UZIVATEL], [DAN] [DAN_UTVAR], [DAN] "
     "[DAN_STRCZ]  WHERE          PRAC.firma_id = PPOMER.firma_id  AND PRAC.ppracovnik_id "
     "= PPOMER.pracovnik_id AND FIRMA.ffirma_id = PPOMER.firma_id AND DAN_UTVAR.firma_id "
     "= PPOMER.firma_id AND DAN_UTVAR.pracovnik_id = PPOMER.pracovnik_id  AND "
     "UTVAR.firma_id = DAN_UTVAR.firma_id AND UTVAR.uutvar_id = DAN_UTVAR.sazba AND "
     "UPRES.firma_id = DAN_UTVAR.firma_id  AND UPRES.uutvar_id = DAN_UTVAR.hodnota AND "
     "UZIVATEL.firma_id = UTVAR.firma_id AND UZIVATEL.uuzivatel_id = UTVAR.uzivatel_id "
     " AND DAN_UTVAR.odkud=0  AND DAN_UTVAR.kod=6100 AND DAN_UTVAR.cislo=1  AND "
     "DAN_STRCZ.firma_id = PPOMER.firma_id AND DAN_STRCZ.pracovnik_id = "
     "PPOMER.pracovnik_id  AND DAN_STRCZ.odkud = 0  AND DAN_STRCZ.kod = 6101 AND "
     "DAN_STRCZ.cislo = 1  AND DAN_STRCZ.mesic = DAN_UTVAR.mesic"},
    {"VYBERRELDPDATA",
     "SELECT [UD].[firma_id] AS [firma_id], [UD].[uzivatel_id] AS [uzivatel_id], "
     " [PL].[pracovnik_id] AS [pracovnik_id], [PL].[davka_reldp_id] AS [davka_reldp_id], "
     "  [PD].[listek_reldp_id] AS [listek_reldp_id], [PL].[eldppgn] AS [eldppgn], "
     "[UD].[vydano_dat] AS [vydano_dat],   [UD].[neprijata] AS [neprijata], "
     "[UD].[info_davka] AS [info_davka], [PL].[logicky_zrusen] AS [logicky_zrusen], "
     "[PL].[info_eldp] AS [info_eldp], [PL].[eldprok] AS [eldprok], "
     "  [PL].[datum_narozeni] AS [datum_narozeni], [PL].[rodne_cislo] AS [rodne_cislo], "
     "[PL].[rodne_prijmeni] AS [rodne_prijmeni],   [PL].[uplne_jmeno] AS [uplne_jmeno], "
     "[PL].[misto_narozeni] AS [misto_narozeni], [PL].[posledni_prijmeni] AS "
     "[posledni_prijmeni],   [PL].[adresa1_3] AS [adresa1_3], [PL].[eldptyp] AS "
     "[eldptyp], [PL].[zacatek] AS [zacatek],   [PL].[eldpvydzedne] AS [eldpvydzedne], "
     "[PL].[eldpoprzedne] AS [eldpoprzedne], [PD].[pomer_id] AS [pomer_id], "
     "  [PD].[eldpkod] AS [eldpkod], [PD].[eldpod] AS [eldpod], [PD].[eldpdo] AS "
     "[eldpdo], [PD].[eldppoj] AS [eldppoj],   [PD].[eldpdnym01] AS [eldpdnym01], "
     "[PD].[eldpdnym02] AS [eldpdnym02], [PD].[eldpdnym03] AS [eldpdnym03], "
     "  [PD].[eldpdnym04] AS [eldpdnym04], [PD].[eldpdnym05] AS [eldpdnym05], "
     "[PD].[eldpdnym06] AS [eldpdnym06],   [PD].[eldpdnym07] AS [eldpdnym07], "
     "[PD].[eldpdnym08] AS [eldpdnym08], [PD].[eldpdnym09] AS [eldpdnym09], "
     "  [PD].[eldpdnym10] AS [eldpdnym10], [PD].[eldpdnym11] AS [eldpdnym11], "
     "[PD].[eldpdnym12] AS [eldpdnym12],   [PD].[zaklvym01] AS [zaklvym01], "
     "[PD].[zaklvym02] AS [zaklvym02], [PD].[zaklvym03] AS [zaklvym03], "
     "  [PD].[zaklvym04] AS [zaklvym04], [PD].[zaklvym05] AS [zaklvym05], "
     "[PD].[zaklvym06] AS [zaklvym06],   [PD].[zaklvym07] AS [zaklvym07], "
     "[PD].[zaklvym08] AS [zaklvym08], [PD].[zaklvym09] AS [zaklvym09], "
     "  [PD].[zaklvym10] AS [zaklvym10], [PD].[zaklvym11] AS [zaklvym11], "
     "[PD].[zaklvym12] AS [zaklvym12],   [PD].[eldpvcm] AS [eldpvcm]  FROM "
     "[UZIV_RELDP_DAVKA] [UD], [PRAC_RELDP_LISTEK] [PL], [PRAC_RELDP_DATA] [PD]  WHERE "
     "UD.firma_id = PL.firma_id AND  UD.firma_id = PD.firma_id AND  UD.ddavka_reldp_id = "
     "PL.davka_reldp_id AND  PL.llistek_reldp_id = PD.listek_reldp_id AND  PL.eldpPgn = "
     "PD.eldpPgn "},
};

// A row holds the relation's name, its two tables, the column pairs and a number. The number is
// kept as text because the array holds only strings; the last phase converts it with toInt. In a
// pair the left column belongs to the first table and the right one to the second:
// ppracovnik_id=pracovnik_id ties PRAC.ppracovnik_id to POJISTITEL.pracovnik_id. Each row also
// pairs firma_id, so records are tied only within one firm.
const char* const kRelace504[][5] = {
    {"organizace_pojistitel", "ORGANIZACE", "POJISTITEL", "firma_id=firma_id org_id=org_id", "0"},
    {"adresa_pojistitel", "ADRESA", "POJISTITEL", "firma_id=firma_id adresa_id=adresa_id", "0"},
    {"prac_pojistitel", "PRAC", "POJISTITEL", "firma_id=firma_id ppracovnik_id=pracovnik_id", "0"},
    {"uzivc_adr_stat", "UZIV_CISELNIK", "ADRESA", "firma_id=firma_id uzc_kod=stat_kod", "0"},
    {"uzivc_org_okres", "UZIV_CISELNIK", "ORGANIZACE", "firma_id=firma_id uzc_kod=okres_kod", "2"},
    {"uzivc_org_stat", "UZIV_CISELNIK", "ORGANIZACE", "firma_id=firma_id uzc_kod=stat_kod", "0"},
};

} // namespace

// Runs the phases one after another and goes on only while they succeed; the result of the
// relation phase is the result of the step. The int parameter has no name because the step does
// not use it. The order cannot be changed freely: indexes and relations name columns that the
// table phase adds, and the data phase moves values through columns that exist only from the table
// phase to its own end.
bool CKonverzeAccessDB::UpgradeTo504(int)
{
    // Works on the same m_database as the sql lambda further down, so a column added through db
    // can be filled by the next statement. It is given a pointer, so m_database has to outlive it,
    // which holds for a member and a local object.
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // Each drop in a group of its own inside one enclosing group: a stop is told by both.
    const bool zruseno = standardGroup([&] {
        // The ten names are those of kDotazy504, and the two lists have to stay in step. A name
        // missing here would leave the old query in place when the query phase creates the new
        // one, and a name missing there would leave the database without that query after the
        // step.
        for (const char* dotaz : {"VYBERFIRMY", "VYBERPRACOVNIKY", "KROKUJPRACOVNIKY",
                                  "VYBERSESTAVY", "VYBERUCMEDIA", "VYBERPLMEDIA", "VYBERSBMEDIA",
                                  "VYBERUTVARY", "VSEST_VYPL_LISTKY_SORT", "VYBERRELDPDATA"})
            innerGroup([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); });
        // Of the three tables in kNoveTabulky504 this is the only one dropped, as the table phase
        // creates it again under the same name. Its rows go with it; nothing in the step saves
        // them.
        innerGroup([&] { db.DeleteTableDef(QStringLiteral("ZSEST_PLATBY_CR")); });
    });
    // Going on after failed drops would let the later phases meet a query or a table that still
    // has the name they want to create.
    if (!zruseno)
        return false;

    // One group for the whole phase: an error that goes on leaves out all that follows.
    showPhase(QStringLiteral("Vytváření tabulek..."));
    const bool tabulky = standardGroup([&] {
        CErTableDef t;
        // The last argument tells the two loops apart: true for a table that is to be created,
        // false for one that exists and only gains columns. A table therefore has to be put in the
        // right array; the call itself takes nothing else that would show which case it is.
        for (const KonverzeTabulka& tabulka : kNoveTabulky504)
            KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, true);
        // These four tables keep their rows, and most of the new columns get their values only in
        // the data phase. A phase placed in between must not count on a value in, say,
        // ADRESA.stat_kod.
        for (const KonverzeTabulka& tabulka : kNoveSloupce504)
            KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, false);
    });
    if (!tabulky)
        return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    if (!standardGroup([&] {
            // The flag is true for this one index and false for the five others. Its columns
            // identify a record by firm, employee and cislo together, so one employee can have
            // several insurers as long as cislo differs.
            KonverzeIndex(db, "POJISTITEL", "XPKPOJISTITEL", true,
                          {"firma_id", "pracovnik_id", "cislo"});
            // The three plain indexes of POJISTITEL cover the columns by which the relations
            // prac_pojistitel, adresa_pojistitel and organizace_pojistitel tie it to their other
            // tables. A change of those column pairs in kRelace504 should be matched here.
            KonverzeIndex(db, "POJISTITEL", "XIF1POJISTITEL", false, {"firma_id", "pracovnik_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF2POJISTITEL", false, {"firma_id", "adresa_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF3POJISTITEL", false, {"firma_id", "org_id"});
            // stat_kod and okres_kod were added one phase earlier, which is why the indexes cannot
            // be made sooner. They are the columns of the relations uzivc_org_stat and
            // uzivc_org_okres; their values follow in the data phase.
            KonverzeIndex(db, "ORGANIZACE", "XIF2ORGANIZACE", false, {"firma_id", "stat_kod"});
            KonverzeIndex(db, "ORGANIZACE", "XIF3ORGANIZACE", false, {"firma_id", "okres_kod"});
        }))
        return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    if (!standardGroup([&] {
            // None of the ten queries reads another one, only tables, so their order carries no
            // dependency; a new query that reads another would have to stand after it. VYBERFIRMY
            // selects ico_kod and dic of ORGANIZACE by name, so the data phase has to bring those
            // two columns back under the same names.
            for (const auto& dotaz : kDotazy504)
                KonverzeDotaz(db, dotaz[0], dotaz[1]);
        }))
        return false;

    // The identification numbers and postal codes come back in their new columns through the
    // temporary ones; a postal code of 0 or none stays empty.
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // For statements with no values to append: the text goes in as it stands. Nothing that Execute
    // may return is looked at, so a failure shows only as an exception, which leaves the lambda
    // and skips the statements after it in the phase.
    const auto sql = [&](const char* prikaz) {
        m_database.Execute(CDaoSqlText(QString::fromLatin1(prikaz)));
    };
    // Drops a column in a group of its own, as the first phase does with its drops. The table is
    // opened anew on each call, so the definition is not one that was read before the column
    // changes of earlier calls.
    const auto smazat = [&](const char* tabulka, const char* sloupec) {
        innerGroup([&] {
            CErTableDef t;
            db.OpenTableDef(t, QString::fromLatin1(tabulka));
            t.DeleteField(QString::fromLatin1(sloupec));
        });
    };
    // Takes a whole column description such as ico_kod:T35, where smazat takes the bare name. It
    // has no group of its own: an exception goes straight to the group of the phase, so the copy
    // back, which needs the new column, is not tried.
    const auto pridat = [&](const char* tabulka, const char* sloupec) {
        CErTableDef t;
        db.OpenTableDef(t, QString::fromLatin1(tabulka));
        t.CreateField(KonverzeSloupec(QString::fromLatin1(sloupec)));
    };
    if (!standardGroup([&] {
            // The order inside the list matters: ico_kod and dic are copied to the carriers before
            // they are set to NULL, or the numbers would be lost. None of the statements has a
            // WHERE, so the starting values 0 and 256 go to all rows of their tables.
            for (const char* prikaz :
                 {"UPDATE PPOMER SET cizi_pojist_id = 0", "UPDATE ADRESA SET stat_kod = 256",
                  "UPDATE ORGANIZACE SET stat_kod = 256", "UPDATE ORGANIZACE SET okres_kod = 256",
                  "UPDATE ORGANIZACE SET ico_kod35 = ico_kod", "UPDATE ORGANIZACE SET dic35 = dic",
                  "UPDATE ORGANIZACE SET ico_kod = NULL", "UPDATE ORGANIZACE SET dic = NULL"})
                sql(prikaz);
            // A column gets its new type by being replaced: copied aside, dropped, created again,
            // copied back, and then the carrier is dropped. An ico_kod of 12345678 waits in
            // ico_kod35 while its own column is gone and returns to the new ico_kod:T35. The drop
            // has to come before pridat, because the old and the new column share one name.
            smazat("ORGANIZACE", "ico_kod");
            smazat("ORGANIZACE", "dic");
            pridat("ORGANIZACE", "ico_kod:T35");
            pridat("ORGANIZACE", "dic:T35");
            // No WHERE is needed here, unlike for the postal code below: a NULL in the carrier
            // simply comes back as NULL.
            sql("UPDATE ORGANIZACE SET ico_kod = ico_kod35");
            sql("UPDATE ORGANIZACE SET dic = dic35");
            sql("UPDATE ORGANIZACE SET ico_kod35 = NULL");
            sql("UPDATE ORGANIZACE SET dic35 = NULL");
            // The carriers go last. Dropped before the two copies back, they would take the only
            // copy of the numbers with them, since the old columns are gone by then.
            smazat("ORGANIZACE", "ico_kod35");
            smazat("ORGANIZACE", "dic35");
            // The same replacement for the postal code, with one difference: the carrier psc_numb
            // is declared L, like the ids, and is compared with 0 as a number below. A code of
            // 60200 thus passes through the number 60200 on its way to the text column psc:T11.
            sql("UPDATE ADRESA SET psc_numb = psc");
            sql("UPDATE ADRESA SET psc = NULL");
            smazat("ADRESA", "psc");
            pridat("ADRESA", "psc:T11");
            // Neither 0 nor NULL passes the condition, the latter because in SQL a comparison with
            // NULL is not true. A psc_numb of 60200 is written to psc; for the other rows the new
            // column is left as it was created, instead of showing a postal code of 0.
            sql("UPDATE ADRESA SET psc = psc_numb where psc_numb <> 0");
            sql("UPDATE ADRESA SET psc_numb = NULL");
            smazat("ADRESA", "psc_numb");
        }))
        return false;

    showPhase(QStringLiteral("Vytváření relací..."));
    // The relations wait for the data phase because they tie columns that it fills: stat_kod in
    // two tables and okres_kod hold 256 by now. This is the last phase, so its group's result goes
    // straight to the caller.
    return standardGroup([&] {
        for (const auto& r : kRelace504)
            db.CreateRelation(KonverzeRelace(r[0], r[1], r[2], r[3], QByteArray(r[4]).toInt()));
    });
}
