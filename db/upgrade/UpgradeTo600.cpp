// The steps from 5.00 to 6.00. To 5.04, the first of the chain: the employees' insurers, the
// registration of employees with the social-security administration and the payments' work
// table anew; the country and district of addresses and organisations, wider identification
// numbers and postal codes as text, two new columns of employees and relations, and ten saved
// queries anew. To 6.00: the disabled-employee quota per agreed working time and month range,
// the month's tax figures per tax office, the accounting medium's filters, cost-centre budgets,
// users' relation data, five work tables anew, split hundredths of two amounts, and the
// employer's insurance components renumbered.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QSqlQuery>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// Raises the database in two steps, each a chain of phases that stops at the first one to report
// false. The arrays describe tables, columns, queries and relations as text, and the phases hand
// them to the Konverze helpers and to CErDatabase. Both steps make the same ten saved queries
// through queryPhase504, so both drop them first. UpgradeTo600 builds on what UpgradeTo504 leaves,
// such as POJISTITEL and its relations. Its data work sits in dataPhase600, which has to run after
// the new columns exist and before the old ones that feed them are dropped.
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

// ico_kod35, dic35 and psc_numb live only within UpgradeTo504: its data phase parks values in them
// while ico_kod, dic and psc are replaced by text columns, and then drops them. They are not to be
// used by later steps. The remaining columns are lasting, and kRelace504 ties stat_kod and
// okres_kod to UZIV_CISELNIK.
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

// The last five tables, those whose names begin with ZSEST, are dropped in the first phase of
// UpgradeTo600 and start empty here, so the list of drops there has to name the same five. The
// first four are created without a drop before them. Of these four, dataPhase600 fills only
// STAV_MES_DAN, from the monthly figures in STAV_MES.
const KonverzeTabulka kNoveTabulky600[] = {
    {"STAV_MES_DAN",
     "firma_id:L mesic:I fuorg_id:L vraceno_dan:L vraceno_dansr:L prepldan:L prepldanpo1:L "
     "prepldansr:L prepldansrpo1:L"},
    {"FILTR_UMEDIA",
     "firma_id:L umedium_id:L filtr_id:L+ ukontace_typ:T25! mad_ucet_skup:T3 "
     "mad_ucet_synt:T6 mad_ucet_anal:T15 dal_ucet_skup:T3 dal_ucet_synt:T6 dal_ucet_anal:T15 "
     "rozp_kapitola:T6 rozp_paragraf:T6 rozp_polozka:T6 rozp_podpoloz:T6 rozp_zazpoloz:T6 "
     "rozp_ucelzdroj:T6 rozp_kompetent:T6 rozp_akce:T12"},
    {"STRED_ROZPOCET",
     "firma_id:L rozpocet_id:L+ strcinzak_id:L strcinzak_druh:B rok:I datum:D druh:B "
     "zmena_kod:I rozp_data1:L rozp_data2:L rozp_data3:L rozp_data4:L rozp_data5:L "
     "rozp_data6:L rozp_data7:L rozp_data8:L rozp_data9:L rozp_data10:L rozp_data11:L "
     "rozp_data12:L rozp_data13:L rozp_data14:L rozp_data15:L poznamka:T255"},
    {"UZIV_DATA_PPOMER", "firma_id:L pracovnik_id:L! cislo_pp:I mesic:I poradi:B hodnota:L"},
    {"ZSEST_NEM_DAVKY",
     "firma_id:L uzivatel_id:L pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "socsprava_id:L utvar_id:L doklad:L nepr_od:D nepr_do:D dny:I minuty:L zap_vyd:L "
     "zap_des:I sazba:L castka:L cast14:I kod:I osobni_cislo:T12"},
    {"ZSEST_MLNEPRIT",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I kod:I doklad:T10 sazba:T20 "
     "datum_od:D datum_do:D dny:T20 dny_pdoba:I dny_plocr:I minuty:T20 castka:T20 "
     "zap_vydelek:T20"},
    {"ZSEST_MLPRACOV",
     "firma_id:L uzivatel_id:L pracovnik_id:L osobni_cislo:T12 evid_cislo:T20 "
     "utvar_nazev:T20 uplne_jmeno:T255! rodne_cislo:T12! rodne_prijmeni:T35! "
     "misto_narozeni:T48 datum_narozeni:D zapocet_datum:D zapocet_roku:T20 adresa_cast1:T80 "
     "adresa_cast2:T80 prech_adresa_cast1:T80 prech_adresa_cast2:T80 rezid_stat:T40 "
     "rezid_dic:T20 rezid_adresa_cast1:T80 rezid_adresa_cast2:T80 duchod_narok:D "
     "duchod_splnil:D duchod_pobira:D deti:I stav:T20 nejv_vzdel:T50 obcanstvi:T40 "
     "c_prukaz:T20 c_pasu:T20 cizin_rc:T20 osobni_data:T255 poznamka:T255"},
    {"ZSEST_MLPOMERY",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I popis:T31 druh:T31 funkce:T255 "
     "praxe:T20 plat_trida:T2 plat_stupen:T3 zacatek:D ucast_nem_poj:D konec:D "
     "dny_neodprac:I dov_narok:I dov_dodat:I dov_letos:I dov_loni:I dov_predl:I dov_jina:I "
     "dov_kraceno:I dov_cerpano:I dov_placeno:I dov_zbyva:I kzam:T8 prac_pravni_vztah:T40 "
     "d_nastupu:T50 d_ukonceni:T50 t_doba:T40 kvalif:T50"},
    {"ZSEST_DAVKA_UCETNI",
     "firma_id:L uzivatel_id:L umedium_id:L ucetni_mes:B ucetni_rok:I gener_mes:B "
     "gener_rok:I doklad_text:T40 doklad_cislo:L doklad_druh:T6 doklad_den:D splatnost:D "
     "uctovani_klic:T6 ukontace_typ:T25 mducet_skup:T3 mducet_synt:T6 mducet_anal:T15 "
     "dalucet_skup:T3 dalucet_synt:T6 dalucet_anal:T15 castka_mddal:L znam_mddal:T3 "
     "mena_kod:T3 rozp_kapitola:T10 rozp_paragraf:T10 rozp_polozka:T10 rozp_podpoloz:T10 "
     "rozp_zazpoloz:T10 rozp_ucelzdroj:T10 rozp_kompetent:T10 rozp_akce:T20 stredisko:T25 "
     "cinnost:T25 zakazka:T25 divize:T25 prac_usek:T6 uplne_jmeno:T255 osobni_cislo:T12 "
     "evid_cislo:T20 radek_text:T255 banka_text:T255 uhrada_typ:T10"},
};

// Two tables get more than new columns: in PRAC the old evid_cislo is renamed first so that
// evid_cislo:T50 can take its name, and in POJISTITEL two old columns stop being required.
// UpgradeTo600 finds both by comparing the table name, so the spelling here has to match. The
// columns of STAV_ZPS get their values in the index phase and the others in dataPhase600, apart
// from dic_drezid, which no statement here sets.
const KonverzeTabulka kNoveSloupce600[] = {
    {"STAV_KONFIG", "dovjenodpr:B"},
    {"STAV_ZPS", "meszacat:B meskonec:B stan_pdoba:L"},
    {"POJISTITEL", "stat_kod:I~"},
    {"PRAC", "evid_cislo:T50 person_info:L stat_narozeni:I dovjenodpr:B duchod_vyp:B duchod_vek:I "
             "duchod_pos:I"},
    {"PRIJMY", "dic_drezid:T20 stat_rezident:I rezidadr_id:L~ popl_sleva:L popl_bonus:L"},
    {"PPOMER_DOV_ROK", "jenodpr:B uvsmrok:I nekrnep:I"},
    {"PPOMER_SUM", "rokd_nekratdov:B konh_odpracov:I konh_prescasc:I konh_odpracnh:I "
                   "konh_prescsnh:I"},
    {"PPOMER_DOV", "nekrnep:I"},
    {"NEPRIT", "zapdes:I"},
    {"PRAC_RELDP_LISTEK", "uzivatel_id:L"},
};

// Three of these relations, fid_stavzps, prac_reldp_listek_data and uziv_reldp_davka_listek, are
// dropped at the start of UpgradeTo600 and made again from here. The last of them also ties
// uzivatel_id, which PRAC_RELDP_LISTEK gains in this step and dataPhase600 fills from the batch.
// Where FIRMA is the first table the left column is ffirma_id, that table's own name for the firm;
// the other rows pair firma_id with firma_id.
const char* const kRelace600[][5] = {
    {"fid_stavzps", "FIRMA", "STAV_ZPS", "ffirma_id=firma_id", "0"},
    {"statnar", "UZIV_CISELNIK", "PRAC", "firma_id=firma_id uzc_kod=stat_narozeni", "0"},
    {"rezident_adresa", "ADRESA", "PRIJMY", "firma_id=firma_id adresa_id=rezidadr_id", "2"},
    {"rezid_stat", "UZIV_CISELNIK", "PRIJMY", "firma_id=firma_id uzc_kod=stat_rezident", "0"},
    {"prac_ma_reldp_listek", "PRAC", "PRAC_RELDP_LISTEK",
     "firma_id=firma_id ppracovnik_id=pracovnik_id", "2"},
    {"prac_reldp_listek_data", "PRAC_RELDP_LISTEK", "PRAC_RELDP_DATA",
     "firma_id=firma_id pracovnik_id=pracovnik_id llistek_reldp_id=listek_reldp_id "
     "eldppgn=eldppgn",
     "0"},
    {"uziv_reldp_davka_listek", "UZIV_RELDP_DAVKA", "PRAC_RELDP_LISTEK",
     "firma_id=firma_id ddavka_reldp_id=davka_reldp_id uzivatel_id=uzivatel_id", "0"},
    {"oid_stavmesdan", "ORGANIZACE", "STAV_MES_DAN", "firma_id=firma_id org_id=fuorg_id", "0"},
    {"stavm_mesdan", "STAV_MES", "STAV_MES_DAN", "firma_id=firma_id mesic=mesic", "0"},
    {"umedium_filtr", "UCETNI_MEDIUM", "FILTR_UMEDIA", "firma_id=firma_id umedium_id=umedium_id",
     "0"},
    {"rok_rozpoc_firma", "FIRMA", "STRED_ROZPOCET", "ffirma_id=firma_id", "0"},
    {"rok_rozpoc_stred", "STRED_CINZAK", "STRED_ROZPOCET",
     "firma_id=firma_id strcinzak_id=strcinzak_id", "0"},
    {"prac_uziv_data_ppomer", "PRAC", "UZIV_DATA_PPOMER",
     "firma_id=firma_id ppracovnik_id=pracovnik_id", "0"},
};

// The saved queries that both steps drop and make anew.
constexpr const char* kDotazyZrusit[] = {
    "VYBERFIRMY",    "VYBERPRACOVNIKY", "KROKUJPRACOVNIKY",
    "VYBERSESTAVY",  "VYBERUCMEDIA",    "VYBERPLMEDIA",
    "VYBERSBMEDIA",  "VYBERUTVARY",     "VSEST_VYPL_LISTKY_SORT",
    "VYBERRELDPDATA"};

// The fifth entry is a number kept as text, converted when the relation is made.
// organizace_pojistitel and adresa_pojistitel last only until the next step: UpgradeTo600 drops
// them, stops requiring org_id and adresa_id in POJISTITEL, and does not list the two relations in
// kRelace600.
const char* const kRelace504[][5] = {
    {"organizace_pojistitel", "ORGANIZACE", "POJISTITEL", "firma_id=firma_id org_id=org_id", "0"},
    {"adresa_pojistitel", "ADRESA", "POJISTITEL", "firma_id=firma_id adresa_id=adresa_id", "0"},
    {"prac_pojistitel", "PRAC", "POJISTITEL", "firma_id=firma_id ppracovnik_id=pracovnik_id", "0"},
    {"uzivc_adr_stat", "UZIV_CISELNIK", "ADRESA", "firma_id=firma_id uzc_kod=stat_kod", "0"},
    {"uzivc_org_okres", "UZIV_CISELNIK", "ORGANIZACE", "firma_id=firma_id uzc_kod=okres_kod", "2"},
    {"uzivc_org_stat", "UZIV_CISELNIK", "ORGANIZACE", "firma_id=firma_id uzc_kod=stat_kod", "0"},
};

} // namespace

// Makes the saved queries in one group under a phase heading of its own and returns the group's
// result, on which the calling step ends if it is false. It only creates: the caller must have
// dropped queries of the same names before, as both steps do in their first phase. Both also call
// it after their tables and indexes, so that the queries are made over the changed tables.
bool CKonverzeAccessDB::queryPhase504()
{
    showPhase(QStringLiteral("Vytváření pohledů..."));
    const CErDatabase db(&m_database);
    return standardGroup([&] {
        // Entry 0 is the name and entry 1 the SELECT. The queries read tables only, not one
        // another, so the order of the array is free. A query added to it has to be added to the
        // drops of both steps too.
        for (const auto& dotaz : kDotazy504)
            KonverzeDotaz(db, dotaz[0], dotaz[1]);
    });
}

// Its phases follow one another only on success, and the int parameter is unused. What ties them
// together is the replacement of ico_kod, dic and psc: the carriers are created with the other new
// columns, used and removed in the data phase, and only then are the relations made.
bool CKonverzeAccessDB::UpgradeTo504(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // Each drop in a group of its own inside one enclosing group: a stop is told by both.
    const bool zruseno = standardGroup([&] {
        // These ten names are spelled out here, while UpgradeTo600 takes the same ten from
        // kDotazyZrusit. A change of kDotazy504 therefore has to reach both lists, or
        // queryPhase504 would create a query whose name is still taken.
        for (const char* dotaz : {"VYBERFIRMY", "VYBERPRACOVNIKY", "KROKUJPRACOVNIKY",
                                  "VYBERSESTAVY", "VYBERUCMEDIA", "VYBERPLMEDIA", "VYBERSBMEDIA",
                                  "VYBERUTVARY", "VSEST_VYPL_LISTKY_SORT", "VYBERRELDPDATA"})
            innerGroup([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); });
        // Dropped because kNoveTabulky504 creates it again under this name; its rows are not kept.
        // The two other tables of that array are created without a drop.
        innerGroup([&] { db.DeleteTableDef(QStringLiteral("ZSEST_PLATBY_CR")); });
    });
    if (!zruseno)
        return false;

    // One group for the whole phase: an error that goes on leaves out all that follows.
    showPhase(QStringLiteral("Vytváření tabulek..."));
    const bool tabulky = standardGroup([&] {
        CErTableDef t;
        // True as the last argument means that the table is to be created; the next loop passes
        // false for tables that exist and only gain columns. New tables and new columns share one
        // table definition t, which the helper is given each time.
        for (const KonverzeTabulka& tabulka : kNoveTabulky504)
            KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, true);
        for (const KonverzeTabulka& tabulka : kNoveSloupce504)
            KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, false);
    });
    if (!tabulky)
        return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    if (!standardGroup([&] {
            // Firm, employee and cislo together identify a record here, so an employee can have
            // more than one insurer. The three indexes after it match the column pairs of the
            // three POJISTITEL relations.
            KonverzeIndex(db, "POJISTITEL", "XPKPOJISTITEL", true,
                          {"firma_id", "pracovnik_id", "cislo"});
            KonverzeIndex(db, "POJISTITEL", "XIF1POJISTITEL", false, {"firma_id", "pracovnik_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF2POJISTITEL", false, {"firma_id", "adresa_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF3POJISTITEL", false, {"firma_id", "org_id"});
            // These two cover columns that the table phase has just added to ORGANIZACE, so the
            // index phase cannot come before it. The values, 256 for both, arrive in the data
            // phase.
            KonverzeIndex(db, "ORGANIZACE", "XIF2ORGANIZACE", false, {"firma_id", "stat_kod"});
            KonverzeIndex(db, "ORGANIZACE", "XIF3ORGANIZACE", false, {"firma_id", "okres_kod"});
        }))
        return false;

    if (!queryPhase504())
        return false;

    // The identification numbers and postal codes come back in their new columns through the
    // temporary ones; a postal code of 0 or none stays empty.
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Runs a ready statement without values. A failure is seen only as an exception, and that
    // skips the rest of the phase, so a copy that fails is not followed by the drop of its source.
    const auto sql = [&](const char* prikaz) {
        m_database.Execute(CDaoSqlText(QString::fromLatin1(prikaz)));
    };
    // Takes a bare column name and drops the column in a group of its own. The definition is local
    // to the call, so it is read again after the changes made by earlier calls.
    const auto smazat = [&](const char* tabulka, const char* sloupec) {
        innerGroup([&] {
            CErTableDef t;
            db.OpenTableDef(t, QString::fromLatin1(tabulka));
            t.DeleteField(QString::fromLatin1(sloupec));
        });
    };
    // Takes a description with a type, such as psc:T11, not a bare name. Without a group of its
    // own, an exception from it reaches the group of the phase directly.
    const auto pridat = [&](const char* tabulka, const char* sloupec) {
        CErTableDef t;
        db.OpenTableDef(t, QString::fromLatin1(tabulka));
        t.CreateField(KonverzeSloupec(QString::fromLatin1(sloupec)));
    };
    if (!standardGroup([&] {
            // The copies to ico_kod35 and dic35 must stand before the two statements that set the
            // old columns to NULL. The starting values go to all rows, as there is no WHERE.
            for (const char* prikaz :
                 {"UPDATE PPOMER SET cizi_pojist_id = 0", "UPDATE ADRESA SET stat_kod = 256",
                  "UPDATE ORGANIZACE SET stat_kod = 256", "UPDATE ORGANIZACE SET okres_kod = 256",
                  "UPDATE ORGANIZACE SET ico_kod35 = ico_kod", "UPDATE ORGANIZACE SET dic35 = dic",
                  "UPDATE ORGANIZACE SET ico_kod = NULL", "UPDATE ORGANIZACE SET dic = NULL"})
                sql(prikaz);
            // From here to the drop of dic35 the columns are exchanged for T35 ones of the same
            // name. Between this drop and the copy back the numbers exist only in the carriers, so
            // the steps cannot be put in another order.
            smazat("ORGANIZACE", "ico_kod");
            smazat("ORGANIZACE", "dic");
            pridat("ORGANIZACE", "ico_kod:T35");
            pridat("ORGANIZACE", "dic:T35");
            sql("UPDATE ORGANIZACE SET ico_kod = ico_kod35");
            sql("UPDATE ORGANIZACE SET dic = dic35");
            sql("UPDATE ORGANIZACE SET ico_kod35 = NULL");
            sql("UPDATE ORGANIZACE SET dic35 = NULL");
            smazat("ORGANIZACE", "ico_kod35");
            smazat("ORGANIZACE", "dic35");
            // The postal code takes the same way, but through a numeric carrier: psc_numb is
            // declared L, so 60200 is held as a number until it is written to the new psc.
            sql("UPDATE ADRESA SET psc_numb = psc");
            sql("UPDATE ADRESA SET psc = NULL");
            smazat("ADRESA", "psc");
            pridat("ADRESA", "psc:T11");
            // The condition leaves out 0 and also NULL, since NULL <> 0 is not true in SQL.
            // Without it, an address without a postal code could come back with the code 0.
            sql("UPDATE ADRESA SET psc = psc_numb where psc_numb <> 0");
            sql("UPDATE ADRESA SET psc_numb = NULL");
            smazat("ADRESA", "psc_numb");
        }))
        return false;

    showPhase(QStringLiteral("Vytváření relací..."));
    // Last, because the tied columns have to exist and hold their values: stat_kod and okres_kod
    // were set in the data phase. The group's result is the result of the whole step.
    return standardGroup([&] {
        for (const auto& r : kRelace504)
            db.CreateRelation(KonverzeRelace(r[0], r[1], r[2], r[3], QByteArray(r[4]).toInt()));
    });
}

// Drops what is to change, adds columns and tables, builds the indexes, makes the queries,
// converts the data, and last removes the old columns and creates the relations. The int parameter
// is unused. Two things hold the order: columns that serve as a source, such as evid_cisloX and
// the tax figures in STAV_MES, may go only after dataPhase600, and a dropped index or relation can
// come back only when its new columns are in place.
bool CKonverzeAccessDB::UpgradeTo600(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // Here a drop is a whole group by itself and its false ends the step at once, unlike in
    // UpgradeTo504, where the drops share one enclosing group. The try covers what happens outside
    // the groups, above all the opening of a table in vTabulce: a CDaoException there ends the
    // step with false as well.
    try {
        for (const char* dotaz : kDotazyZrusit)
            if (!standardGroup([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); }))
                return false;
        // The same five tables stand at the end of kNoveTabulky600, from which the table phase
        // creates them again. Their rows are not carried over.
        for (const char* tabulka : {"ZSEST_NEM_DAVKY", "ZSEST_MLPRACOV", "ZSEST_MLPOMERY",
                                    "ZSEST_MLNEPRIT", "ZSEST_DAVKA_UCETNI"})
            if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
                return false;
        // Indexes and columns of a table opened first, outside the group.
        const auto vTabulce = [&](const char* tabulka,
                                  const std::function<void(CErTableDef&)>& zmena) {
            // A table that cannot be opened and a change that fails take different ways: an
            // exception from opening passes by the group and reaches the catch at the end of this
            // phase, while one from zmena is met by standardGroup, whose result is returned.
            CErTableDef t;
            db.OpenTableDef(t, QString::fromLatin1(tabulka));
            return standardGroup([&] { zmena(t); });
        };
        // The four indexes come back under the same names in the index phase, where that of
        // STAV_ZPS includes stan_pdoba and that of UZIV_RELDP_DAVKA includes uzivatel_id. The init
        // capture index = index is there because C++17 does not let a lambda capture a structured
        // binding directly.
        for (const auto& [tabulka, index] :
             {std::pair{"STAV_ZPS", "XPKSTAV_ZPS"}, std::pair{"STAV_ZPS", "XIF1STAV_ZPS"},
              std::pair{"UZIV_RELDP_DAVKA", "XPKUZIV_RELDP_DAVKA"},
              std::pair{"UZIV_RELDP_DAVKA", "XIF1UZIV_RELDP_DAVKA"}})
            if (!vTabulce(tabulka, [&, index = index](CErTableDef& t) {
                    t.DeleteIndex(QString::fromLatin1(index));
                }))
                return false;
        // These five columns of PPOMER_DOV_ROK go without their values being copied anywhere. The
        // table phase later adds jenodpr, uvsmrok and nekrnep to the same table.
        for (const char* sloupec :
             {"l_krackonrok", "l_proplkonrok", "l_vycerpkonrok", "l_dodatkonrok", "l_lonskakonrok"})
            if (!vTabulce("PPOMER_DOV_ROK",
                          [&](CErTableDef& t) { t.DeleteField(QString::fromLatin1(sloupec)); }))
                return false;
        // The relation is deleted through db, by name alone, so the lambda ignores the table it is
        // given; the table in the pair serves only to be opened first. Three of the six come back
        // from kRelace600 under the same name. The two POJISTITEL relations do not, and PRAC is
        // tied to PRAC_RELDP_LISTEK again under the name prac_ma_reldp_listek.
        for (const auto& [tabulka, relace] :
             {std::pair{"STAV_ZPS", "fid_stavzps"}, std::pair{"POJISTITEL", "adresa_pojistitel"},
              std::pair{"POJISTITEL", "organizace_pojistitel"},
              std::pair{"PRAC_RELDP_LISTEK", "prac_ma_reldp_prac"},
              std::pair{"PRAC_RELDP_LISTEK", "prac_reldp_listek_data"},
              std::pair{"PRAC_RELDP_LISTEK", "uziv_reldp_davka_listek"}})
            if (!vTabulce(tabulka, [&, relace = relace](CErTableDef&) {
                    db.DeleteRelation(QString::fromLatin1(relace));
                }))
                return false;
    } catch (const CDaoException&) {
        return false;
    }

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // One group: an error that goes on leaves every later column and table out.
    const auto prejmenovat = [](CErField pole, const char* nazev) {
        // A rename that fails is passed over, and the columns and tables after it are still made.
        // Only the rename itself is covered: the field is looked up by the caller before the
        // lambda starts, so an exception from GetField goes to the group of the phase.
        try {
            pole.Rename(QString::fromLatin1(nazev));
        } catch (const CDaoException&) {
        }
    };
    if (!standardGroup([&] {
            CErTableDef t;
            db.OpenTableDef(t, QStringLiteral("FIRMA"));
            // The column goes on under the name stat_limd, and no statement of this step gives it
            // other values. The new stat_ksml beside it is set to 0 in dataPhase600.
            prejmenovat(t.GetField(QStringLiteral("orop_org")), "stat_limd");
            t.CreateField(KonverzeSloupec(QStringLiteral("stat_ksml:L")));
            t.Close();
            for (const KonverzeTabulka& tabulka : kNoveSloupce600) {
                const QString nazev = QString::fromLatin1(tabulka.nazev);
                db.OpenTableDef(t, nazev);
                // Both renames have to come before CreateFields. The new evid_cislo:T50 needs the
                // name that the old column holds; dataPhase600 copies the values over from
                // evid_cisloX, and the last phase drops that column. prukaz_dic is only renamed,
                // and no copy follows.
                if (nazev == QLatin1String("PRAC")) {
                    prejmenovat(t.GetField(QStringLiteral("evid_cislo")), "evid_cisloX");
                    prejmenovat(t.GetField(QStringLiteral("prukaz_dic")), "cizinec_rc");
                }
                // The descriptions of a table are turned into fields first and then added in a
                // single CreateFields call, while t is still open from the renames above. For that
                // reason this loop does not use KonverzeTabulkaSloupce as the one for new tables
                // does.
                QList<CErField> pole;
                for (const QString& popis : KonverzeSloupce(tabulka.sloupce))
                    pole.append(KonverzeSloupec(popis));
                t.CreateFields(pole);
                if (nazev == QLatin1String("POJISTITEL")) {
                    // From now on an insurer may be recorded without an organisation or an
                    // address. This goes with the first phase, which dropped the two relations
                    // from POJISTITEL to ORGANIZACE and ADRESA for good.
                    t.GetField(QStringLiteral("org_id")).SetRequired(false);
                    t.GetField(QStringLiteral("adresa_id")).SetRequired(false);
                }
                t.Close();
            }
            // The new tables follow the new columns in the same group, so a failure in one of the
            // existing tables means that none of these is created. The five work tables among them
            // were dropped in the first phase.
            for (const KonverzeTabulka& tabulka : kNoveTabulky600)
                KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, true);
        }))
        return false;

    // The quota is kept per year only up to 2005, from now on per agreed working time too.
    showPhase(QStringLiteral("Vytváření indexů..."));
    if (!standardGroup([&] {
            // The rows have to be put right before the indexes of STAV_ZPS are built over them.
            // Years from 2006 on and the year 0 are deleted; 2005 itself stays.
            m_database.Execute(
                CDaoSqlText(QStringLiteral("DELETE FROM STAV_ZPS WHERE rok = 0 or rok > 2005")));
            // The rows that are left stand for a whole year, months 1 to 12, with a stan_pdoba of
            // 0. dataPhase600 relies on that 0: it picks these rows by it and adds a copy with the
            // firm's own value.
            m_database.Execute(CDaoSqlText(
                QStringLiteral("UPDATE STAV_ZPS SET stan_pdoba = 0, meszacat = 1, meskonec = 12")));
            // With stan_pdoba in the index, the row of 0 and its later copy differ in their key
            // although firm and year are the same. Without it the copies made in dataPhase600
            // would repeat an existing combination.
            KonverzeIndex(db, "STAV_ZPS", "XPKSTAV_ZPS", true, {"firma_id", "rok", "stan_pdoba"});
            KonverzeIndex(db, "STAV_ZPS", "XIF1STAV_ZPS", false, {"firma_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF4POJISTITEL", false, {"firma_id", "stat_kod"});
            KonverzeIndex(db, "PRAC", "XIF7PRAC", false, {"firma_id", "stat_narozeni"});
            KonverzeIndex(db, "PRIJMY", "XIF2PRIJMY", false, {"firma_id", "stat_rezident"});
            KonverzeIndex(db, "PRIJMY", "XIF3PRIJMY", false, {"firma_id", "rezidadr_id"});
            // uzivatel_id belongs in this index because the relation uziv_reldp_davka_listek ties
            // batches to slips by firm, batch and user together.
            KonverzeIndex(db, "UZIV_RELDP_DAVKA", "XPKUZIV_RELDP_DAVKA", true,
                          {"firma_id", "ddavka_reldp_id", "uzivatel_id"});
            KonverzeIndex(db, "UZIV_RELDP_DAVKA", "XIF1UZIV_RELDP_DAVKA", false,
                          {"firma_id", "uzivatel_id"});
            // The slip's side of that relation, over the same three columns in another order.
            // uzivatel_id is new in this table and is filled only in dataPhase600, so the index is
            // made before the values come.
            KonverzeIndex(db, "PRAC_RELDP_LISTEK", "XIF3PRAC_RELDP_LISTEK", false,
                          {"davka_reldp_id", "firma_id", "uzivatel_id"});
            KonverzeIndex(db, "PRAC_RELDP_LISTEK", "XIF4PRAC_RELDP_LISTEK", false,
                          {"firma_id", "pracovnik_id"});
            // The month's tax figures are told apart by fuorg_id besides the firm and the month,
            // so one month can have a row for each of several tax offices. The table is still
            // empty here; dataPhase600 puts in one office per firm, the fin_urad of STAV_KONFIG.
            KonverzeIndex(db, "STAV_MES_DAN", "XPKSTAV_MES_DAN", true,
                          {"firma_id", "mesic", "fuorg_id"});
            KonverzeIndex(db, "STAV_MES_DAN", "XIF1STAV_MES_DAN", false, {"firma_id", "mesic"});
            KonverzeIndex(db, "STAV_MES_DAN", "XIF2STAV_MES_DAN", false, {"firma_id", "fuorg_id"});
            KonverzeIndex(db, "FILTR_UMEDIA", "XPKFILTR_UMEDIA", true,
                          {"firma_id", "umedium_id", "filtr_id"});
            KonverzeIndex(db, "FILTR_UMEDIA", "XIF1FILTR_UMEDIA", false,
                          {"firma_id", "umedium_id"});
            KonverzeIndex(db, "STRED_ROZPOCET", "XPKSTRED_ROZPOCET", true,
                          {"firma_id", "rozpocet_id"});
            KonverzeIndex(db, "STRED_ROZPOCET", "XIF1STRED_ROZPOCET", false,
                          {"firma_id", "strcinzak_id"});
            KonverzeIndex(db, "STRED_ROZPOCET", "XIF2STRED_ROZPOCET", false, {"firma_id"});
            // Five columns are needed to tell rows apart: for one relation of an employee in one
            // month there can be several values, numbered by poradi.
            KonverzeIndex(db, "UZIV_DATA_PPOMER", "XPKUZIV_DATA_PPOMER", true,
                          {"firma_id", "pracovnik_id", "cislo_pp", "mesic", "poradi"});
            KonverzeIndex(db, "UZIV_DATA_PPOMER", "XIF2UZIV_DATA_PPOMER", false,
                          {"firma_id", "pracovnik_id"});
        }))
        return false;

    // The step's first phase dropped these queries; they are made again now that the columns and
    // indexes have changed, from the same array that UpgradeTo504 uses.
    if (!queryPhase504())
        return false;

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // dataPhase600 returns nothing, so the group can learn of trouble only from an exception. A
    // renumbering that stops early is not reported here, and the step goes on to the relations.
    if (!standardGroup([&] { dataPhase600(); }))
        return false;

    showPhase(QStringLiteral("Vytváření relací..."));
    return standardGroup([&] {
        // These columns were sources until now: dataPhase600 read evid_cisloX for PRAC and the six
        // tax columns of STAV_MES for STAV_MES_DAN. fpracdzam_fpd is not among the columns copied
        // between the quota rows, so nothing of it is kept.
        for (const auto& [tabulka, sloupec] :
             {std::pair{"PRAC", "evid_cisloX"}, std::pair{"STAV_ZPS", "fpracdzam_fpd"},
              std::pair{"STAV_MES", "vraceno_dan"}, std::pair{"STAV_MES", "vraceno_dansr"},
              std::pair{"STAV_MES", "prepldan"}, std::pair{"STAV_MES", "prepldanpo1"},
              std::pair{"STAV_MES", "prepldansr"}, std::pair{"STAV_MES", "prepldansrpo1"}}) {
            CErTableDef t;
            db.OpenTableDef(t, QString::fromLatin1(tabulka));
            // Only the drop is in a group of its own; the table is opened before it, in the group
            // of the phase, so an exception from opening leaves out the remaining drops and all
            // the relations.
            innerGroup([&, sloupec = sloupec] { t.DeleteField(QString::fromLatin1(sloupec)); });
        }
        // The relations come after the data because they tie columns that were empty or 0 until
        // dataPhase600 set them, such as stat_narozeni, stat_rezident and the uzivatel_id of the
        // slips.
        for (const auto& r : kRelace600)
            db.CreateRelation(KonverzeRelace(r[0], r[1], r[2], r[3], QByteArray(r[4]).toInt()));
    });
}

// Converts the rows to the new columns in four parts: starting values and split amounts, values
// worked out row by row, the deletion of component 3020, and the renumbering. It expects the
// columns and tables of the table phase, and STAV_ZPS rows with stan_pdoba = 0 from the index
// phase, and it still needs the old columns. It runs inside the caller's group; an exception from
// a statement skips all that follows. The parts build on each other, so new statements have to be
// placed with care.
void CKonverzeAccessDB::dataPhase600()
{
    const auto sql = [&](const QString& prikaz) { m_database.Execute(CDaoSqlText(prikaz)); };
    // Only rows with an odkud other than 0 are deleted for these four codes; those with 0 stay in
    // MZDA.
    for (const int kod : {6020, 6021, 6022, 6023})
        sql(QStringLiteral("DELETE FROM MZDA WHERE odkud <> 0 AND kod = ") + FormatInt(kod));
    // The columns new in this step get their values here, in all rows. For stat_narozeni and
    // stat_rezident the 0 is only a fallback that a later statement replaces where the firm has a
    // state in its code list. rezidadr_id gets NULL instead of 0, so that a row without such an
    // address does not name an address 0.
    for (const char* prikaz :
         {"UPDATE FIRMA  SET stat_ksml  = 0", "UPDATE STAV_KONFIG  SET dovjenodpr = 0",
          "UPDATE PRAC   SET evid_cislo = evid_cisloX",
          "UPDATE PRAC   SET duchod_vyp = 0, duchod_vek = 0, duchod_pos = 0",
          "UPDATE PRAC   SET dovjenodpr = 0,stat_narozeni = 0,person_info = 0",
          "UPDATE PRIJMY SET popl_sleva = 0, popl_bonus = 0", "UPDATE PRIJMY SET stat_rezident = 0",
          "UPDATE PRIJMY SET rezidadr_id = NULL"})
        sql(QString::fromLatin1(prikaz));
    // The report rows of component 6003 to their new labels, all in the new format.
    for (const auto& [stary, novy] :
         {std::pair{12204, 12219}, std::pair{12304, 12433}, std::pair{13004, 13075}})
        sql(QStringLiteral("UPDATE SESTAVY_UZIV  SET navesti_id = ") + FormatInt(novy) +
            QStringLiteral(", format = 68 WHERE navesti_id = ") + FormatInt(stary) +
            QStringLiteral(" AND kod_detail = 6003"));
    // This label keeps its number and only takes the new format, whatever its kod_detail, while
    // the three above are changed only for 6003. None of the new labels equals an old one of that
    // list, so a row is moved once at most.
    sql(QStringLiteral("UPDATE SESTAVY_UZIV  SET format = 68 WHERE navesti_id =  13033"));
    // The hundredths are taken before the amount is divided; the other way round they would be
    // gone. A zapvyd of 12345 gives zapdes 45*100 = 4500 and then becomes 123; with 0 or less it
    // stays undivided. For 6003 one column holds both remainders: hodnota 12345 and sazba 6789
    // give pocdal 4500 + 65536*8900 = 583274900, the amount's part in the low 16 bits and the
    // rate's above them. The INSERT copies each month's tax figures under the firm's fin_urad; a
    // firm without a STAV_KONFIG row gets none.
    for (const char* prikaz :
         {"UPDATE PPOMER_SUM SET rokd_nekratdov = 0, konh_odpracov = 0, konh_prescasc = 0, "
          "konh_odpracnh = 0, konh_prescsnh = 0",
          "UPDATE PPOMER_DOV SET nekrnep = 0",
          "UPDATE PPOMER_DOV_ROK SET jenodpr = 0, uvsmrok = 0, nekrnep = 0",
          "UPDATE NEPRIT SET zapdes = 0",
          // The earnings of an absence and the amount and rate of 6003 keep their hundredths
          // apart (SQLite divides integers towards zero and keeps the dividend's sign).
          "UPDATE NEPRIT SET zapdes = (zapvyd % 100)*100 WHERE zapvyd > 0",
          "UPDATE NEPRIT SET zapvyd = (zapvyd/100) WHERE zapvyd > 0",
          "UPDATE MZDA SET pocdal  = (hodnota % 100)*100 + 65536*((sazba % 100)*100) WHERE kod = "
          "6003",
          "UPDATE MZDA SET hodnota = (hodnota/100), sazba  = (sazba/100) WHERE kod = 6003",
          "INSERT INTO STAV_MES_DAN (firma_id, fuorg_id, mesic, "
          "vraceno_dan,vraceno_dansr,prepldan,prepldansr,prepldanpo1,prepldansrpo1) SELECT "
          "STAV_KONFIG.firma_id,fin_urad, mesic, "
          "vraceno_dan,vraceno_dansr,prepldan,prepldansr,prepldanpo1,prepldansrpo1 FROM STAV_MES, "
          "STAV_KONFIG WHERE STAV_KONFIG.firma_id = STAV_MES.firma_id "})
        sql(QString::fromLatin1(prikaz));

    const auto radky = [&](const char* dotaz, const std::function<void(QSqlQuery&)>& radek) {
        // The callback runs once per row, and not at all for an empty result. It reads the columns
        // by position, so the order of names in the SELECT and the numbers given to q.value have
        // to be changed together.
        QSqlQuery q = m_database.Run(CDaoSqlText(QString::fromLatin1(dotaz)));
        while (q.next())
            radek(q);
    };
    // Each firm's quota rows once more for the firm's working day length.
    radky("SELECT firma_id,pracden FROM STAV_KONFIG ", [&](QSqlQuery& q) {
        // Puts a second quota row beside the one of 0: with a pracden of 480, the row for firm 1
        // and 2004 with stan_pdoba 0 is joined by one for firm 1, 2004 and 480. Values are matched
        // to columns by position. The five zeros at the end belong to mzda1az3q_pm, rplatbakc_kc,
        // rozpoc_zam, rozpoc_plat and rozpoc_mimo, which are not copied, so that they stand in the
        // original row only.
        CDaoSqlText prikaz(QStringLiteral(
            "INSERT INTO STAV_ZPS (firma_id,rok,meszacat,meskonec,mzda1az3q_pm,rplatbakc_kc,"
            "rozpoc_zam,rozpoc_plat,rozpoc_mimo, stan_pdoba,fpracdhod_fpd,pocetprac_fpd, "
            "odprachod_ph, neodovhod_ph, neoprehod_ph, neonemhod_ph, odpraczps_ph, neodovzps_ph, "
            "neoprezps_ph, neonemzps_ph, odpracztp_ph, neodovztp_ph, neopreztp_ph, neonemztp_ph, "
            "pocetzame_ppz, pocetzzps_ppz, pocetzztp_ppz, pocetboda_bod, pocetbodb_bod,"
            "pocetbodc_bod)  SELECT firma_id,rok,meszacat,meskonec,0,0,0,0,0, "));
        // This value lands in stan_pdoba, the column that follows the five zeros. The text before
        // it ends with a comma and the text after it begins with one, so the number must stay
        // between them.
        prikaz.appendValue(q.value(1).toInt());
        // The hours and head counts are taken over as they are; the closing 0,0,0 are for
        // pocetboda_bod, pocetbodb_bod and pocetbodc_bod. The condition stan_pdoba = 0 limits the
        // source to the original rows, so a copy is not copied again.
        prikaz += QStringLiteral(
            ",fpracdhod_fpd,pocetprac_fpd, odprachod_ph, neodovhod_ph, neoprehod_ph, "
            "neonemhod_ph, odpraczps_ph, neodovzps_ph, neoprezps_ph, neonemzps_ph, odpracztp_ph, "
            "neodovztp_ph, neopreztp_ph, neonemztp_ph, pocetzame_ppz,pocetzzps_ppz,pocetzztp_ppz,"
            "0,0,0  FROM STAV_ZPS WHERE stan_pdoba = 0 AND firma_id = ");
        prikaz.appendValue(q.value(0).toInt());
        m_database.Execute(prikaz);
    });
    radky("SELECT ddavka_reldp_id,uzivatel_id FROM UZIV_RELDP_DAVKA ", [&](QSqlQuery& q) {
        // Gives the slips the user of their batch, which the relation uziv_reldp_davka_listek
        // needs, as it also ties uzivatel_id. Column 1 of the row is the user and column 0 the
        // batch. A slip whose davka_reldp_id matches no batch is left as it is.
        CDaoSqlText prikaz(QStringLiteral("UPDATE PRAC_RELDP_LISTEK SET uzivatel_id = "));
        prikaz.appendValue(q.value(1).toInt());
        prikaz += QStringLiteral(" WHERE PRAC_RELDP_LISTEK.davka_reldp_id = ");
        prikaz.appendValue(q.value(0).toInt());
        m_database.Execute(prikaz);
    });
    // The firm's first state of code list 2 as the country of birth and of residence.
    radky("SELECT firma_id, MIN(uzc_kod) AS kod_min FROM UZIV_CISELNIK WHERE uzc_ciselnik = 2 "
          "GROUP BY firma_id",
          [&](QSqlQuery& q) {
              for (const auto& [hlava, kde] :
                   {std::pair{"UPDATE PRAC   SET stat_narozeni = ", " WHERE PRAC.firma_id = "},
                    std::pair{"UPDATE PRIJMY SET stat_rezident = ", " WHERE PRIJMY.firma_id = "}}) {
                  // For a firm whose list 2 holds the codes 300, 256 and 310 the minimum is 256,
                  // and all its rows in PRAC and PRIJMY get it. A firm with no entry in that list
                  // forms no group in the SELECT, so its rows keep the 0 set earlier. The spaces
                  // at the ends of the two text pieces keep the numbers apart from the words.
                  CDaoSqlText prikaz(QString::fromLatin1(hlava));
                  prikaz.appendValue(q.value(1).toInt());
                  prikaz += QString::fromLatin1(kde);
                  prikaz.appendValue(q.value(0).toInt());
                  m_database.Execute(prikaz);
              }
          });
    // An insurer takes over the state of its address. The table name before stat_kod is needed,
    // since POJISTITEL now has a column of that name too. An insurer without a matching address
    // does not come out of the join, and no update reaches it.
    radky("SELECT POJISTITEL.pracovnik_id,cislo,ADRESA.stat_kod AS stat_kod FROM "
          "POJISTITEL,ADRESA WHERE ADRESA.adresa_id = POJISTITEL.adresa_id",
          [&](QSqlQuery& q) {
              CDaoSqlText prikaz(QStringLiteral("UPDATE POJISTITEL SET stat_kod = "));
              prikaz.appendValue(q.value(2).toInt());
              prikaz += QStringLiteral(" WHERE pracovnik_id = ");
              prikaz.appendValue(q.value(0).toInt());
              // The employee alone is not enough to find the row, as one employee can have several
              // insurers; cislo tells them apart, so that each gets the state of its own address.
              prikaz += QStringLiteral(" AND cislo = ");
              prikaz.appendValue(q.value(1).toInt());
              m_database.Execute(prikaz);
          });
    // Component 3020 is removed from the wages, the tax data and its descriptions before the
    // renumbering, because that moves 3009 to 3020. Rows left under the code would then be mixed
    // with those of another component. POPIS_SLOZKA, which calls the code ppsloz_kod, comes after
    // its two companion tables.
    for (const char* prikaz :
         {"DELETE FROM MZDA WHERE kod = 3020", "DELETE FROM DAN  WHERE kod = 3020",
          "DELETE FROM POPIS_SLOZKA_H WHERE psloz_kod = 3020",
          "DELETE FROM POPIS_SLOZKA_T WHERE psloz_kod = 3020",
          "DELETE FROM POPIS_SLOZKA   WHERE ppsloz_kod= 3020"})
        sql(QString::fromLatin1(prikaz));

    // The employer's insurance components renumbered, each move freeing the code a later one
    // takes; a move that fails ends the renumbering (and the phase, which still succeeds).
    const auto dolu = [&](int od, int po, int posun) {
        // The highest code goes first so that a move finds its target vacated. With dolu(3007,
        // 3001, 1), 3007 goes to 3008, then 3006 to 3007, down to 3001 to 3002; counted upwards,
        // 3001 would run into 3002 while that is still in use.
        for (int kod = od; kod >= po; --kod)
            if (!RenumberSlozkaMzdaDan(kod, kod + posun))
                return false;
        return true;
    };
    // For moves that have no common shift. The six given to it take 3040 to 3045 out of the way to
    // codes from 3055 to 3086. The last, 3040 to 3055, is what lets the following dolu put 3032 on
    // 3040.
    const auto dvojice = [&](std::initializer_list<std::pair<int, int>> presuny) {
        // Runs the pairs in the order they are written and stops at the first failure. With the
        // present six the order is free, as no target is also a source; a pair that takes
        // another's old code would have to stand after it.
        for (const auto& [stary, novy] : presuny)
            if (!RenumberSlozkaMzdaDan(stary, novy))
                return false;
        // The chain goes on only while its calls give true. 3027 to 3032 become 3035 to 3040, 3024
        // to 3026 are merged into 3034, and 3021 to 3023 become 3031 to 3033. That vacates 3021 to
        // 3030, so 3009 to 3019 can become 3020 to 3030. Now 3011 is free for 3050, 3010 for the
        // split of 3008, and 3009 for 3008 itself. Last, 3001 to 3007 move up by one, which frees
        // 3001 for the split of 3000.
        return true;
    };
    (void)(dolu(6112, 6110, 10) &&
           dvojice({{3045, 3086},
                    {3044, 3085},
                    {3043, 3075},
                    {3042, 3066},
                    {3041, 3065},
                    {3040, 3055}}) &&
           dolu(3032, 3027, 8) && MergeSlozkaDan(3024, 3034, 3) &&
           MergeSlozkaDanItems(3025, 3034, 4) && MergeSlozkaDanItems(3026, 3034, 5) &&
           dolu(3023, 3021, 10) && dolu(3019, 3009, 11) && RenumberSlozkaMzdaDan(3050, 3011) &&
           SplitSlozkaByInformace(3008, 4, 3010) && RenumberSlozkaMzdaDan(3008, 3009) &&
           dolu(3007, 3001, 1) && SplitSlozkaByInformace(3000, 4, 3001));
}
