// The step to 8.00: the yearly statistics, defaults and quota tables, the monthly incomes and
// benefit incomes, the relations' quota and credited practice, the work tables of the payroll
// sheet, benefits, insurance overviews, certificates, payments and the tax settlement records;
// the wage components 3005 to 3086 renumbered, three derived and three moved to the tax items;
// the sources of the moved data dropped, relations, indexes and the saved queries anew.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

// The table phase's groups in order: a new table, or the columns of an existing one with the
// changes between them ("@old=new" renames, "%column" makes a column optional and lets it be
// empty).
const struct
{
    // Used both for creating or opening the table and as the detail shown while the group runs.
    // The seven ZSEST tables dropped at the start of the step appear here again as new ones, so a
    // name removed from this list would leave its table dropped without a successor.
    const char* nazev;
    // Chooses between CreateTableDef and OpenTableDef. With false the table is expected to exist
    // with its old columns, and the description lists just the changes; with true it has to list
    // the whole table.
    bool nova;
    // Read from left to right, and the order counts, because a change of kind between "%" and the
    // other forms closes the batch collected so far. Columns replaced by others are not removed
    // here: FIRMA, STAV_KONFIG and UCETNI_OSNOVA lose theirs in cleanupPhase800, after the data
    // phase has run.
    const char* sloupce;
} kTabulky800[] = {
    {"STAV_STAT", true,
     "firma_id:L rok:I stat_limd:B? stat_icz:T10 stat_mzak:B? stat_okec:T6 stat_nace:T10 "
     "stat_okres:I? stat_nuts:T10 stat_prfor:I? stat_utvar:T6 stat_vlast:B? stat_ksml:L "
     "rozpoc_zam:L rozpoc_plat:L rozpoc_mimo:L"},
    {"STAV_KONFIG", false,
     "org_plfksp:L nekratit_pvq:B skutecne_ppv:B neprepoc_ppv:B kontrola_dob:B"},
    {"STAV_DEFAULT", true,
     "firma_id:L rok:I velkaorg:O! pracdoba:I pracden:I pracmesic:L procnahrsv:I "
     "procprekorg:I prockooper:I procplfksp:I procdalsip:L smena_minut:I smena_procent:I "
     "limit_presc1:L limit_presc2:L limit_pohmimo:L limit_pohotna:L"},
    {"STAV_MES_DAN", false,
     "druh_org:B vraceno_rok:L preplrok:L preplrokpo1:L vraceno_slv:L preplslv:L "
     "preplslvpo1:L vraceno_mes:L preplmes:L preplmespo1:L vracdat_slv:D vracdat_dan:D "
     "vracdat_rok:D vracdat_mes:D vracdat_dansr:D"},
    {"DIVIZE_STRED", false, "druh_zar:I"},
    {"STRED_CINZAK", false, "druh_zar:I"},
    {"UTVAR", false, "zdroj_id:L? stred_id:L? cinn_id:L? zakaz_id:L? druh_zar:I"},
    {"FILTR_MEDIA", false, "filtr_zdr:L"},
    {"STAV_OZP", true,
     "firma_id:L rok:I stan_pdoba:L meszacat:B meskonec:B mzda1az3q_pm:L rplatbakc_kc:L "
     "fpracdhod_fpd:L pocetprac_fpd:L odprachod_ph:L neodovhod_ph:L neoprehod_ph:L "
     "neonemhod_ph:L odpraczps_ph:L neodovzps_ph:L neoprezps_ph:L neonemzps_ph:L "
     "odpracztp_ph:L neodovztp_ph:L neopreztp_ph:L neonemztp_ph:L pocetzame_ppz:L "
     "pocetzzps_ppz:L pocetzztp_ppz:L pocetboda_bod:L pocetbodb_bod:L pocetbodc_bod:L "
     "pocetkcsb_bod:L"},
    {"PRIJMY", false,
     "@prijem=zal_prijem @pojistne=zal_pojistne nez_prijem:L nez_pojistne:L "
     "sraz_prijem:L sraz_pojistne:L srazka:L @ppripoj=penzpoj penzppr:L zkousky:L "
     "osobaozp:B @zuctovat=zal_zuctovat sraz_zuctovat:O!"},
    {"PRIJMY_MES", true,
     "firma_id:L pracovnik_id:L mesic:I cislo_platce:B rok:I nez_prijem:L nez_pojistne:L "
     "zal_prijem:L zal_pojistne:L zaloha:L sraz_prijem:L sraz_pojistne:L srazka:L "
     "popl_sleva:L popl_bonus:L deti_sleva:L deti_bonus:L penzppr:L kzivppr:L"},
    {"PRIJMY_SSP", true,
     "firma_id:L pracovnik_id:L rok:I ctvrtleti:B mesic:I vzspoj:L prijem:L dnp:L "
     "nahrzp:L"},
    {"PPOMER_MES", false,
     "rodd_zapocvydl:L rodd_zapocvydw:I rodd_posledden:B prum_uvazekdny:B "
     "spoj_sumavzakl:L zpoj_sumavzakl:L"},
    {"PPOMER_DOV_ROK", false, "@dodatkova=dletuvaz pdodzac:D pdodkon:D ddvanact:B dkraceno:I"},
    {"PPOMER_DOV", false, "@dodatkova=dletosni dkraceno:I plat_praxe:I plat_pstup:B"},
    {"PPOMER_OZP", true,
     "firma_id:L pracovnik_id:L cislo_pp:I mesic:I stan_pdoba:L rok:I fpracdhod_fpd:L "
     "pocetprac_fpd:L odprachod_ph:L neodovhod_ph:L neoprehod_ph:L neonemhod_ph:L "
     "odpraczps_ph:L neodovzps_ph:L neoprezps_ph:L neonemzps_ph:L odpracztp_ph:L "
     "neodovztp_ph:L neopreztp_ph:L neonemztp_ph:L"},
    {"PPOMER_PRAXE", true,
     "firma_id:L pracovnik_id:L cislo_pp:I cislo:I zamestnavatel:T255 pozice:T80 "
     "kzam:T20 praxe_zac:D! praxe_kon:D! vzdel_kod:I kraceni_kod:I delka_dny:I "
     "kratit_vzdel:B"},
    {"POPIS_SLOZKA_H", false, "kontrola_info:L"},
    {"UCETNI_OSNOVA", false, "ucet_infow:I ucet_infor:I"},
    {"PLATBY_KONFIG", false, "ucetni_zdr:L"},
    {"PLATBY_UTVARY", false, "ucetni_zdr:L"},
    {"UCETNI_MEDIUM", false, "korekce_zdr:L"},
    {"SBERNE_MEDIUM", false, "ucetni_zdr:L?"},
    {"RODINA", false, "sniz_negmaska:L sniz_danrok_ztp:I sniz_danmes_ztp:B"},
    {"MZDA", false, "cislo_zdroj:L relace_info:I"},
    {"DAN", false, "cislo_zdroj:L relace_info:I"},
    {"NEPRIT", false, "cislo_zdroj:L relace_info:I"},
    {"SRAZKA", false, "cislo_zdroj:L relace_info:I"},
    {"UZIVATEL", false, "uzivfunkce_new:L uzivfunkce_del:L uzivfuncfg_new:L uzivfuncfg_del:L"},
    {"BANK_SPOJ", false, "iban:T40 bspoj_info:I %ucet %ustav %varsymb"},
    {"ZSEST_MLMESICE", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:L kod:I oprava:T20 mes1:T20 "
     "mes2:T20 mes3:T20 mes4:T20 mes5:T20 mes6:T20 mes7:T20 mes8:T20 mes9:T20 mes10:T20 "
     "mes11:T20 mes12:T20 celkem:T20"},
    {"ZSEST_MLPOMERY", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I popis:T31 druh:T31 funkce:T255 "
     "praxe:T20 plat_trida:T15 plat_stupen:T15 zacatek:D ucast_nem_poj:D konec:D "
     "dny_neodprac:I dov_narok:I dov_dodat:I dov_letos:I dov_loni:I dov_predl:I "
     "dov_jina:I dov_kraceno:I dov_cerpano:I dov_placeno:I dov_zbyva:I kzam:T8 "
     "prac_pravni_vztah:T40 d_nastupu:T50 d_ukonceni:T50 t_doba:T40 kvalif:T50"},
    {"ZSEST_NEM_DAVKY", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "socsprava_id:L utvar_id:L doklad:L nepr_od:D nepr_do:D dny:I dny_prac:I minuty:L "
     "zap_vyd:L zap_des:I sazba:L castka:L cast14:I redu90:I kod:I osobni_cislo:T12"},
    {"ZSEST_SOCIAL", true,
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L cislo_pp:I socsprava_id:L "
     "info_org:L uplne_jmeno:T255! rodne_cislo:T12! ucast_poj:O ppom_stav:I koef_poj:B "
     "druh_cinnosti:B zap_prijem:L pojist_org:L pojistne_zam:L vyl_doby:I absence:I "
     "nemoc_dny:I nemoc_kc:L osetrovani_dny:I osetrovani_kc:L materstvi_n:I "
     "materstvi_kc:L vyrovnani_n:I vyrovnani_kc:L davka_e_kod:I davka_e_kc:L "
     "davka_f_kod:I davka_f_kc:L"},
    {"ZSEST_ZDRAV", true,
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L cislo_pp:I ucast_poj:O "
     "ppom_stav:I koef_poj:B zdravpoj_id:L info_org:L uplne_jmeno:T255! rodne_cislo:T12! "
     "duvod:T70 zap_prijem:L plati_stat:L pojist_org:L pojistne_zam:L"},
    {"ZSEST_ZAPLIST_HLAV", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I vtrideni:T255 uplne_jmeno:T255! "
     "rodne_cislo:T12! datum_narozeni:D! adresa_cast1:T80 adresa_cast2:T80 zamest_od:D "
     "zamest_do:D d_ukonceni:T50 funkce:T255 kzam:T8 kvalif:T50 vzdelani:T50 "
     "zapoc_roky:I zapoc_dny:I zbyva_dovol:I zdrav_stav:T50 prum_hruba_mzda:L "
     "prum_cista_mzda:L duchod_pobira:D odstupne:L zdrav_poj1:T80 zdrav_poj2:T80 "
     "c_prukaz:T20 osobni_data:T255 poznamka:T255"},
    {"ZSEST_PLATBY_CR", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L uplne_jmeno:T255! rodne_cislo:T12 "
     "osobni_cislo:T12 evid_cislo:T20 utvar_nazev:T20 stred_nazev:T20 office_nazev:T20 "
     "kod:L zpusob:B sbmedium:L bkmedium:L platba:B mena:T3 priorita:I datum:D "
     "splatnost:D castka:L zbyva:L minule:L poplatky:L pobocka:T10 ucetni_klic:T255 "
     "ppo_skupina:T255 poz_vse:L poz_prikazy:L group_hprikazy:L poz_kontr_sez:L "
     "d_kratce:T20 d_bankakod:T20 d_bankabic:T20 d_bankaadr:T255 d_zadany_ucet:T20 "
     "d_pred:T6 d_ucet:T15 d_iban_ucet:T40 d_spec_symbol:T10 d_var_symbol:T10 "
     "d_nazev1_4:T255 c_kratce:T20 c_bankakod:T20 c_bankabic:T20 c_bankaadr:T255 "
     "c_zadany_ucet:T20 c_pred:T6 c_ucet:T15 c_iban_ucet:T40 c_spec_symbol:T10 "
     "c_var_symbol:T10 c_nazev1_4:T255 c_konst_symbol:T10 c_dom_cislo:T8 c_psc:T11 "
     "avizo1_4:T255 poznamka:T255"},
    {"ZSEST_DPZVD2_VETAD", true,
     "firma_id:L uzivatel_id:L rok:I vyuctgr:B fuorg_id:L zdobd_od:D! zdobd_do:D! "
     "poc_zam1:I poc_zam2:I poc_zam3:I poc_zam4:I poc_zam5:I poc_zam6:I poc_zam7:I "
     "poc_zam8:I poc_zam9:I poc_zam10:I poc_zam11:I poc_zam12:I"},
    {"ZSEST_DPZVD2_VETAO", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L mesic:I "
     "d_srazeno:D! kc_dpzi02:L kc_dpzi03:L kc_dpzi04:L kc_dpzi05:L kc_dpzi05a:L "
     "kc_dpzi05b:L kc_dpzi06:L kc_dpzi07:L kc_dpzi08:L d_odvedeno:D! kc_odvedeno:L"},
    {"ZSEST_DPZVS2_VETAO", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L mesic:I "
     "kc_dpzi01:L kc_dpzi02:L kc_dpzi03:L kc_dpzi04:L kc_dpzi05:L kc_dpzi06:L "
     "kc_dpzi07:L kc_dpzi08:L kc_dpzi09:L"},
    {"ZSEST_DPZVD2_VETAE", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L pr_opr:B "
     "mesic_nespr:I d_puvsraz:D mesic_opr:I d_dodsraz:D kc_castka:L"},
    {"ZSEST_DPZVS2_VETAE", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L pr_opr:B "
     "mesic_nespr:I d_puvsraz:D mesic_opr:I d_dodsraz:D kc_castka:L"},
    {"ZSEST_DPZVD2_VETAF", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L b_pr_opr:B "
     "b_mesic_nespr:I b_d_puvsraz:D b_mesic_opr:I b_d_dodsraz:D b_d_zadosti:D "
     "b_kc_castka:L"},
    {"ZSEST_DPZVD2_VETAG", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L mesic_06:I "
     "uhrnprepl_s:L uhrnprepl_b:L uhrnprepl_z:L d_zadosti_06:D"},
    {"ZSEST_DPZVD2_VETAB", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L naz_vykonu:T40 "
     "poc_zam:L naz_obce_zuj:T40 c_obce_zuj:T6 naz_zko:T23 c_zko:T20"},
    {"ZSEST_DPZVD2_VETAC", true,
     "firma_id:L uzivatel_id:L pracovnik_id:L rok:I vyuctgr:B fuorg_id:L k_stat:T20 "
     "prijmeni:T50 jmeno:T50 naz_obce:T50 ulice:T50 c_pop_or:T20 psc:T20 d_naroz:D "
     "dic:T50 rod_c:T20 c_pasu:T50 mes_zuct1:B mes_zuct2:B mes_zuct3:B mes_zuct4:B "
     "mes_zuct5:B mes_zuct6:B mes_zuct7:B mes_zuct8:B mes_zuct9:B mes_zuct10:B "
     "mes_zuct11:B mes_zuct12:B kc_prijmy:L kc_pojistne:L kc_zakldane:L kc_zalohy:L"},
};

// Pairs of name and text, passed on by queryPhase800. VSEST_SOCIAL joins ZSEST_SOCIAL with itself:
// rows with cislo_pp 0 act as totals for the person, the others as single relations. A person with
// rows 0, 1 and 2 gives two result rows, each with the sums of row 0; without a row 0 there is no
// result at all. The two media queries share SESTAVY_LST and are told apart by typ_lst, 2 for
// SBERNE_MEDIUM and 1 for UCETNI_MEDIUM.
const char* const kDotazy800[][2] = {
    {"VYBERPRACOVNIKY",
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
     "[vyuct_cast],  [UTVAR].[uutvar_id] AS [uutvar_id], [UTVAR].[utvnazev] AS "
     "[utvnazev],   [UTVAR].[zeme_cislo] AS [zeme_cislo], [UTVAR].[vyuctgr] AS [vyuctgr], "
     " [UTVAR].[zdroj_id] AS [utvar_zdroj], [UTVAR].[stred_id] AS [utvar_stred], "
     " [UTVAR].[cinn_id] AS [utvar_cinn], [UTVAR].[zakaz_id] AS [utvar_zakaz], "
     " [UZIVATEL].[uuzivatel_id] AS [uuzivatel_id], [UZIVATEL].[uzivjmeno] AS "
     "[uzivjmeno],  [UTVAR].[personal_id] AS [personal_id], [UTVAR].[prohlizet_id] AS "
     "[prohlizet_id], [UTVAR].[omezproh_id] AS [omezproh_id], [UTVAR].[referzp_id] AS "
     "[referzp_id],  [UPRES].[uutvar_id] AS [utpres_id], [UPRES].[utvnazev] AS "
     "[uprnazev],  [UPRES].[uzivatel_id] AS [uziv_pres],  [UPRES].[personal_id] AS "
     "[pers_pres], [UPRES].[prohlizet_id] AS [proh_pres], [UPRES].[omezproh_id] AS "
     "[omez_pres],  [UPRES].[referzp_id] AS [refz_pres],   [UPRES].[zdroj_id] AS "
     "[upres_zdroj], [UPRES].[stred_id] AS [upres_stred],  [UPRES].[cinn_id] AS "
     "[upres_cinn], [UPRES].[zakaz_id] AS [upres_zakaz],  [DAN_STRCZ].[cislo_zdroj] AS "
     "[cislo_zdroj], [DAN_STRCZ].[cislo_stred] AS [cislo_stred], "
     " [DAN_STRCZ].[cislo_cinnost] AS [cislo_cinnost], [DAN_STRCZ].[cislo_zakazka] AS "
     "[cislo_zakazka]  FROM [FIRMA], [PRAC], [PPOMER], [UTVAR], [UTVAR] [UPRES], "
     "[UZIVATEL], [DAN] [DAN_UTVAR], [DAN] [DAN_STRCZ]  WHERE PRAC.firma_id = "
     "PPOMER.firma_id  AND PRAC.ppracovnik_id = PPOMER.pracovnik_id AND FIRMA.ffirma_id = "
     "PPOMER.firma_id AND DAN_UTVAR.firma_id = PPOMER.firma_id AND DAN_UTVAR.pracovnik_id "
     "= PPOMER.pracovnik_id  AND UTVAR.firma_id = DAN_UTVAR.firma_id AND UTVAR.uutvar_id "
     "= DAN_UTVAR.sazba AND UPRES.firma_id = DAN_UTVAR.firma_id  AND UPRES.uutvar_id = "
     "DAN_UTVAR.hodnota AND UZIVATEL.firma_id = UTVAR.firma_id AND UZIVATEL.uuzivatel_id "
     "= UTVAR.uzivatel_id  AND DAN_UTVAR.odkud=0  AND DAN_UTVAR.kod=6100 AND "
     "DAN_UTVAR.cislo=1  AND DAN_STRCZ.firma_id = PPOMER.firma_id AND "
     "DAN_STRCZ.pracovnik_id = PPOMER.pracovnik_id  AND DAN_STRCZ.odkud = 0  AND "
     "DAN_STRCZ.kod = 6101 AND DAN_STRCZ.cislo = 1  AND DAN_STRCZ.mesic = DAN_UTVAR.mesic"},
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
     "[ucet_md],   [SM].[ucetni_zdr] AS [ucetni_zdr], [SM].[ucetni_str] AS [ucetni_str], "
     "[SM].[ucetni_cin] AS [ucetni_cin], [SM].[ucetni_zak] AS [ucetni_zak], "
     " [SM].[prijem_id] AS [prijem_id], [SLST].[nazev] AS [nazev], [SLST].[soubor] AS "
     "[soubor], [SLST].[kod_lst] AS [kod_lst],   [SLST].[kod_data] AS [kod_data], "
     "[ULST].[uzivatel_id] AS [uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], "
     "[ULST].[exp_cesta] AS [exp_cesta]  FROM [SBERNE_MEDIUM] [SM], [SESTAVY_LST] [SLST], "
     "[SESTAVY_ULST] [ULST]  WHERE SM.firma_id = SLST.firma_id and SM.smedium_id = "
     "SLST.subjekt_id and SLST.typ_lst = 2 and SLST.kod_lst = ULST.kod_lst"},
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
     "  [UM].[korekce_zdr] AS [korekce_zdr], [UM].[korekce_str] AS [korekce_str], "
     "[UM].[korekce_cin] AS [korekce_cin], [UM].[korekce_zak] AS [korekce_zak], "
     " [SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor], [SLST].[kod_lst] AS "
     "[kod_lst], [SLST].[kod_data] AS [kod_data],   [ULST].[uzivatel_id] AS "
     "[uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], [ULST].[exp_cesta] AS "
     "[exp_cesta]  FROM [UCETNI_MEDIUM] [UM], [SESTAVY_LST] [SLST], [SESTAVY_ULST] [ULST] "
     " WHERE UM.firma_id = SLST.firma_id and UM.umedium_id = SLST.subjekt_id and "
     "SLST.typ_lst = 1 and SLST.kod_lst = ULST.kod_lst"},
    {"VSEST_SOCIAL",
     "SELECT [PPOM].[firma_id] as [firma_id], [PPOM].[uzivatel_id] as [uzivatel_id], "
     "[PPOM].[kod_data] as [kod_data], [PPOM].[pracovnik_id] as [pracovnik_id], "
     "[PPOM].[cislo_pp] as [cislo_pp], [PPOM].[socsprava_id] as [socsprava_id], "
     "[PPOM].[info_org] as [info_org], [PPOM].[uplne_jmeno] as [uplne_jmeno], "
     "[PPOM].[rodne_cislo] as [rodne_cislo], [PPOM].[ucast_poj] as [ucast_poj], "
     "[PPOM].[ppom_stav] as [ppom_stav], [PPOM].[koef_poj] as [koef_poj], "
     "[PPOM].[druh_cinnosti] as [druh_cinnosti], [PPOM].[zap_prijem] as [zap_prijem], "
     "[PPOM].[pojist_org] as [pojist_org], [PPOM].[pojistne_zam] as [pojistne_zam], "
     "[PPOM].[vyl_doby] as [vyl_doby], [PPOM].[absence] as [absence], [PPOM].[nemoc_dny] "
     "as [nemoc_dny], [PPOM].[nemoc_kc] as [nemoc_kc], [PPOM].[osetrovani_dny] as "
     "[osetrovani_dny], [PPOM].[osetrovani_kc] as [osetrovani_kc], [PPOM].[materstvi_kc] "
     "as [materstvi_kc], [PPOM].[materstvi_n] as [materstvi_n], [PPOM].[vyrovnani_n] as "
     "[vyrovnani_n], [PPOM].[vyrovnani_kc] as [vyrovnani_kc], [PPOM].[davka_e_kod] as "
     "[davka_e_kod], [PPOM].[davka_e_kc] as [davka_e_kc], [PPOM].[davka_f_kod] as "
     "[davka_f_kod], [PPOM].[davka_f_kc] as [davka_f_kc], [PRAC].[druh_cinnosti] as "
     "[max_vymzakl], [PRAC].[zap_prijem] as [sum_prijem], [PRAC].[pojist_org] as "
     "[pojsum_org], [PRAC].[pojistne_zam] as [pojsum_zam]  FROM [ZSEST_SOCIAL] [PRAC], "
     "[ZSEST_SOCIAL] [PPOM]  WHERE PRAC.firma_id = PPOM.firma_id AND PRAC.uzivatel_id = "
     "PPOM.uzivatel_id  AND PRAC.kod_data = PPOM.kod_data  AND PRAC.pracovnik_id = "
     "PPOM.pracovnik_id AND PRAC.socsprava_id = PPOM.socsprava_id  AND PRAC.cislo_pp = 0 "
     "AND PPOM.cislo_pp <> 0"},
};

// The indexes of the index phase, one group per table.
const struct
{
    // May name a table this step made or one that was there before, such as ZSEST_UZIV_SEST, which
    // kTabulky800 does not list.
    const char* tabulka;
    // Index name first, then its fields separated by spaces. There is no flag for a primary index:
    // a name beginning with XPK makes it one, so the prefix is part of the meaning and renaming an
    // index can change its kind. The list only refers to its elements, which live as long as this
    // static table.
    std::initializer_list<std::pair<const char*, const char*>> indexy;
} kIndexy800[] = {
    {"STAV_STAT", {{"XPKSTAV_STAT", "firma_id rok"}}},
    {"STAV_DEFAULT", {{"XPKSTAV_DEFAULT", "firma_id rok"}}},
    {"UTVAR",
     {{"XIF4UTVAR", "zdroj_id firma_id"},
      {"XIF5UTVAR", "stred_id firma_id"},
      {"XIF6UTVAR", "cinn_id firma_id"},
      {"XIF7UTVAR", "zakaz_id firma_id"},
      {"XIF8UTVAR", "druh_zar firma_id"}}},
    {"DIVIZE_STRED", {{"XIF2DIVIZE_STRED", "druh_zar firma_id"}}},
    {"STRED_CINZAK", {{"XIF5STRED_CINZAK", "druh_zar firma_id"}}},
    {"STAV_OZP", {{"XPKSTAV_OZP", "firma_id rok stan_pdoba"}}},
    {"PRIJMY_MES", {{"XPKPRIJMY_MES", "firma_id pracovnik_id mesic cislo_platce"}}},
    {"PRIJMY_SSP", {{"XPKPRIJMY_SSP", "firma_id pracovnik_id mesic"}}},
    {"PPOMER_OZP", {{"XPKPPOMER_OZP", "firma_id pracovnik_id cislo_pp mesic stan_pdoba"}}},
    {"PPOMER_PRAXE",
     {{"XPKPPOMER_PRAXE", "firma_id pracovnik_id cislo_pp cislo"},
      {"XIF1PPOMER_PRAXE", "vzdel_kod firma_id"},
      {"XIF2PPOMER_PRAXE", "kraceni_kod firma_id"}}},
    {"ZSEST_UZIV_SEST",
     {{"XIF1ZSEST_UZIV_SEST", "firma_id uzivatel_id kod_lst cislo_radku"},
      {"XIF2ZSEST_UZIV_SEST", "firma_id uzivatel_id kod_lst typ_radku"}}},
};

// The relations of the clean-up phase, one group per foreign table.
const struct
{
    // Serves the progress detail alone. The tables that are really tied come from the description
    // in the next member, so a wrong name here would mislead the user but not change the relation.
    const char* detail;
    // Relation name first, then the description that relace800 takes apart. In each pair the
    // column of the primary table stands on the left: in "ffirma_id=firma_id" the first belongs to
    // FIRMA, the second to the foreign table. Relations with two or three pairs have to match on
    // all of them.
    std::initializer_list<std::pair<const char*, const char*>> relace;
} kRelace800[] = {
    {"STAV_STAT", {{"firma_stavstat", "FIRMA STAV_STAT 0 ffirma_id=firma_id"}}},
    {"STAV_DEFAULT", {{"firma_stavdefault", "FIRMA STAV_DEFAULT 0 ffirma_id=firma_id"}}},
    {"UTVAR",
     {{"zdroj_utvar", "STRED_CINZAK UTVAR 2 strcinzak_id=zdroj_id firma_id=firma_id"},
      {"stred_utvar", "STRED_CINZAK UTVAR 2 strcinzak_id=stred_id firma_id=firma_id"},
      {"cinn_utvar", "STRED_CINZAK UTVAR 2 strcinzak_id=cinn_id firma_id=firma_id"},
      {"zakaz_utvar", "STRED_CINZAK UTVAR 2 strcinzak_id=zakaz_id firma_id=firma_id"},
      {"zariz_utvar", "UZIV_CISELNIK UTVAR 2 uzc_kod=druh_zar firma_id=firma_id"}}},
    {"STRED_CINZAK",
     {{"zariz_strcz", "UZIV_CISELNIK STRED_CINZAK 2 uzc_kod=druh_zar firma_id=firma_id"}}},
    {"DIVIZE_STRED",
     {{"zariz_diviz", "UZIV_CISELNIK DIVIZE_STRED 2 uzc_kod=druh_zar firma_id=firma_id"}}},
    {"STAV_OZP", {{"firma_stavozp", "FIRMA STAV_OZP 0 ffirma_id=firma_id"}}},
    {"PPOMER_OZP",
     {{"ppomid_pozp",
       "PPOMER PPOMER_OZP 0 firma_id=firma_id pracovnik_id=pracovnik_id cislo_pp=cislo_pp"}}},
    {"PRIJMY_MES",
     {{"prac_prijmymes", "PRAC PRIJMY_MES 0 firma_id=firma_id ppracovnik_id=pracovnik_id"}}},
    {"PRIJMY_SSP",
     {{"prac_prijmyssp", "PRAC PRIJMY_SSP 0 firma_id=firma_id ppracovnik_id=pracovnik_id"}}},
    {"PPOMER_PRAXE",
     {{"praxe_ppomer",
       "PPOMER PPOMER_PRAXE 0 firma_id=firma_id pracovnik_id=pracovnik_id cislo_pp=cislo_pp"},
      {"praxe_vzdel", "UZIV_CISELNIK PPOMER_PRAXE 2 firma_id=firma_id uzc_kod=vzdel_kod"},
      {"praxe_kraceni", "UZIV_CISELNIK PPOMER_PRAXE 2 firma_id=firma_id uzc_kod=kraceni_kod"}}},
};

// A relation written "table foreignTable attributes pairs...".
CErRelation relace800(const char* nazev, const char* popis)
{
    // Expects exactly one space between the parts. Split keeps empty parts, so a doubled space
    // would shift the attributes and the pairs by one place, and a description with fewer than
    // three parts would go past the end of the list in at().
    const QStringList casti = QString::fromLatin1(popis).split(u' ');
    // For zdroj_utvar the call gets STRED_CINZAK, UTVAR, the pairs "strcinzak_id=zdroj_id
    // firma_id=firma_id" joined again from part 3 on, and the attributes 2. A part 2 that is not a
    // number would turn into 0 without notice. The byte arrays behind the pointers are temporaries
    // that last only to the end of this statement.
    return KonverzeRelace(nazev, casti.at(0).toLatin1().constData(),
                          casti.at(1).toLatin1().constData(),
                          casti.mid(3).join(u' ').toLatin1().constData(), casti.at(2).toInt());
}

} // namespace

// The drops and the table phase are done here, the rest in four phase methods called at the end.
// Every phase reports success as a bool, and the first false ends the step. Tables come first
// because the indexes, the moved data, the relations and the queries refer to the new columns.
bool CKonverzeAccessDB::UpgradeTo800(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // These seven come back from kTabulky800 with a new layout, so their old rows are given up. A
    // group per table means the first failure returns at once and leaves the following ones in
    // place. Without the drop, CreateTableDef would meet a table of the same name.
    for (const char* tabulka :
         {"ZSEST_MLMESICE", "ZSEST_MLPOMERY", "ZSEST_NEM_DAVKY", "ZSEST_ZAPLIST_HLAV",
          "ZSEST_PLATBY_CR", "ZSEST_SOCIAL", "ZSEST_ZDRAV"})
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
            return false;
    // The record sheets' old tables are gone in many data sets already.
    for (const char* tabulka : {"ELDP_CAS", "ELDP_RADKY"})
        if (!lenientGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
            return false;
    // The queries are dropped before the tables they read are changed. VYBERSBMEDIA, VYBERUCMEDIA
    // and VYBERPRACOVNIKY are made again in queryPhase800, the last phase, so a step that stops
    // halfway does not get as far as making them. VYBERUTVARY has no successor in kDotazy800.
    for (const char* dotaz : {"VYBERUTVARY", "VYBERSBMEDIA", "VYBERUCMEDIA", "VYBERPRACOVNIKY"})
        if (!standardGroup([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // A change the database refuses passes: only a missing column stops the step.
    const auto zmenit = [](const std::function<void()>& zmena) {
        // Only a CDaoException is looked at; an exception of another type goes straight through to
        // the group. The wrapper is handed on with the renames and with the columns made optional,
        // so its leniency holds for single changes and not for a whole table.
        try {
            zmena();
        } catch (const CDaoException& e) {
            // Just the first error code decides. The bare throw passes on the original exception
            // object, so the group around it sees the same error details as if nothing had been
            // caught here.
            if (e.GetFirstErrorCode() == CDaoException::kItemNotFound)
                throw;
        }
    };
    // One group per table, in the order of the array. A failure is reported under the name of the
    // table it belongs to, and the tables after it are not started.
    for (const auto& tabulka : kTabulky800) {
        const QString nazev = QString::fromLatin1(tabulka.nazev);
        const bool skupina = standardGroup([&] {
            m_zpravy.ShowDetail(nazev);
            // Declared inside the loop, so each table starts with a fresh definition and cannot
            // add columns to the table before it.
            CErTableDef t;
            // A new table exists only as a definition at this point; its columns follow through
            // the same path as the additions to an existing table, which is why one description
            // format does for both.
            if (tabulka.nova)
                db.CreateTableDef(t, nazev);
            else
                db.OpenTableDef(t, nazev);
            // A table that could not be opened is left out. The return leaves only the lambda, not
            // UpgradeTo800, so the loop goes on according to what the group yields.
            if (!t.IsAttached())
                return;
            // The columns renamed and added between two other changes go in together.
            // So do the columns made optional one after another (one rebuild of the table).
            QList<CErFieldChange> zmeny;
            // Of the two lists at most one holds anything at any time: a "%" entry empties zmeny
            // before it is added here, and another entry empties this list before it joins zmeny.
            // That is what keeps the changes in the order of the description.
            QStringList volne;
            // Carries out the batch collected so far. Both calls are made each time, one of them
            // with an empty list, so ChangeFields and MakeFieldsOptional have to accept that. The
            // lists are captured by reference and must be cleared, or the next batch would repeat
            // the changes already made.
            const auto pridat = [&] {
                t.ChangeFields(zmeny);
                zmeny.clear();
                t.MakeFieldsOptional(volne, zmenit);
                volne.clear();
            };
            // BANK_SPOJ shows both kinds of batch. The columns iban and bspoj_info collect in
            // zmeny, "%ucet" sends them off and starts the other list, "%ustav" and "%varsymb"
            // join it, and the call after the loop makes all three optional together.
            for (const QString& popis : KonverzeSloupce(tabulka.sloupce)) {
                if (popis.startsWith(u'%')) {
                    // Sends off pending renames and additions first. A column could thus be added
                    // or renamed and then made optional under its new name within one description.
                    if (!zmeny.isEmpty())
                        pridat();
                    volne.append(popis.mid(1));
                    continue;
                }
                // The same rule the other way round: once an ordinary entry follows, the optional
                // columns collected so far are done before it.
                if (!volne.isEmpty())
                    pridat();
                if (popis.startsWith(u'@')) {
                    // Only the name is set, the rest of the field stays as constructed, since a
                    // rename has no type or length of its own in the description.
                    CErField novy;
                    novy.m_strName = popis.section(u'=', 1);
                    // For "@prijem=zal_prijem" the section after the equals sign gives the new
                    // name zal_prijem, and the text without "@" up to that sign gives the old name
                    // prijem. The wrapper zmenit goes along, so a rename the database refuses does
                    // not stop the table, but one whose column is missing does.
                    zmeny.append({popis.mid(1).section(u'=', 0, 0), novy, zmenit});
                } else {
                    // The empty old name tells an addition from a rename. No wrapper is given with
                    // it, so the leniency of zmenit does not cover new columns.
                    zmeny.append({QString(), KonverzeSloupec(popis), {}});
                }
            }
            // The loop sends a batch off only when the kind changes, so the last one is still
            // waiting here. Without this call a table with plain columns only, like STAV_STAT,
            // would get none of them.
            pridat();
            t.Close();
        });
        if (!skupina)
            return false;
    }

    // The order is binding, and each phase starts only if the one before gave true. The data phase
    // runs while the old columns and tables are still there, and cleanupPhase800 then drops them.
    // A false from the clean-up also keeps the queries from being made, even when its relations
    // and indexes went through.
    return indexPhase800() && dataPhase800() && cleanupPhase800() && queryPhase800();
}

// Runs before the data phase, so rows written there already fall under the primary keys: a second
// STAV_STAT row for the same firma_id and rok is refused when written instead of making the key
// impossible to build later.
bool CKonverzeAccessDB::indexPhase800()
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Vytváření indexů..."));
    for (const auto& skupina : kIndexy800) {
        m_zpravy.ShowDetail(QString::fromLatin1(skupina.tabulka));
        if (!standardGroup([&] {
                // The prefix decides the kind: XPKSTAV_OZP becomes the primary index over
                // firma_id, rok and stan_pdoba, while XIF1ZSEST_UZIV_SEST becomes an ordinary one.
                // All indexes of a table share its group, so an exception at XIF5UTVAR leaves out
                // XIF6UTVAR to XIF8UTVAR as well.
                for (const auto& [nazev, pole] : skupina.indexy)
                    KonverzeIndex(db, skupina.tabulka, nazev, QByteArray(nazev).startsWith("XPK"),
                                  pole);
            }))
            return false;
    }
    return true;
}

// Failures are treated in two ways. A failed group for the old tables or columns only sets
// vysledek to false and the work goes on, while a failed relation or index returns at once. The
// method commits first, so it expects a transaction to be open when it is called, and it opens a
// new one after each commit.
bool CKonverzeAccessDB::cleanupPhase800()
{
    const CErDatabase db(&m_database);
    bool vysledek = true;
    showPhase(QStringLiteral("Úklid po konverzi tabulek..."));
    // Fixes the work of the table, index and data phases before anything old is dropped. A
    // rollback from here on undoes the clean-up but not the converted data.
    CommitTrans();
    BeginTrans();
    // The sources whose data went to the new tables; a missing one fails the step at the end
    // of the phase, after the relations and indexes were made.
    m_zpravy.ShowDetail(QStringLiteral("STAV_ZPS"));
    if (!standardGroup([&] { db.DeleteTableDef(QStringLiteral("STAV_ZPS")); }))
        vysledek = false;
    m_zpravy.ShowDetail(QStringLiteral("PRIJEM_SSP"));
    // The drop lies in two groups, so a stop is handled by the inner one before the outer one
    // decides about vysledek.
    if (!standardGroup(
            [&] { innerGroup([&] { db.DeleteTableDef(QStringLiteral("PRIJEM_SSP")); }); }))
        vysledek = false;
    // Shared by the three tables that lose columns. The names are gathered first and given to
    // DeleteFields in a single call, so the table is opened once for the whole list.
    const auto sloupce = [&](const char* tabulka, std::initializer_list<const char*> nazvy) {
        CErTableDef t;
        db.OpenTableDef(t, QString::fromLatin1(tabulka));
        QStringList jmena;
        for (const char* sloupec : nazvy)
            jmena.append(QString::fromLatin1(sloupec));
        // DeleteFields gets a callback that runs the deletion it is handed inside innerGroup. For
        // FIRMA and STAV_KONFIG this makes three levels: the column, the table and the standard
        // group around both.
        t.DeleteFields(jmena, [&](const std::function<void()>& sloupec) { innerGroup(sloupec); });
    };
    m_zpravy.ShowDetail(QStringLiteral("FIRMA"));
    // All ten columns have a namesake in STAV_STAT, which is kept per firma_id and rok instead of
    // once per firm. Dropping them is the point of no return for these values, so it has to stay
    // behind the data phase.
    if (!standardGroup([&] {
            innerGroup([&] {
                sloupce("FIRMA",
                        {"stat_vlast", "stat_mzak", "stat_limd", "stat_ksml", "stat_okres",
                         "stat_prfor", "stat_nuts", "stat_utvar", "stat_okec", "stat_icz"});
            });
        }))
        vysledek = false;
    m_zpravy.ShowDetail(QStringLiteral("STAV_KONFIG"));
    // Twelve of the fourteen names return unchanged in STAV_DEFAULT, where they are kept by year;
    // the two odprac_sm columns do not. The columns that the table phase added to STAV_KONFIG,
    // such as org_plfksp, are not in this list and stay.
    if (!standardGroup([&] {
            innerGroup([&] {
                sloupce("STAV_KONFIG", {"velkaorg", "pracden", "pracmesic", "procnahrsv",
                                        "procprekorg", "prockooper", "procdalsip", "procplfksp",
                                        "odprac_sm_minut", "odprac_sm_procent", "limit_presc1",
                                        "limit_presc2", "limit_pohmimo", "limit_pohotna"});
            });
        }))
        vysledek = false;
    // No table group here: a stop leaves the step.
    m_zpravy.ShowDetail(QStringLiteral("UCETNI_OSNOVA"));
    // The two columns go only now because the table phase has added ucet_infow and ucet_infor
    // beside them under other names.
    innerGroup([&] { sloupce("UCETNI_OSNOVA", {"ucet_info", "ucet_infr"}); });
    m_zpravy.ShowDetail(QStringLiteral("PRIJMY"));

    // Makes the drops final before the relations are started. If a relation fails, undoing the
    // open transaction does not bring the old columns back.
    CommitTrans();
    BeginTrans();
    showPhase(QStringLiteral("Vytváření relací..."));
    // One group per foreign table, so the five relations of UTVAR stand or fall by one result. A
    // failure here returns false at once instead of going through vysledek, and the search indexes
    // below are then not made.
    for (const auto& skupina : kRelace800) {
        m_zpravy.ShowDetail(QString::fromLatin1(skupina.detail));
        if (!standardGroup([&] {
                for (const auto& [nazev, popis] : skupina.relace)
                    db.CreateRelation(relace800(nazev, popis));
            }))
            return false;
    }
    // Closes the relations as a block of their own, so that trouble with a search index later does
    // not take them back.
    CommitTrans();
    BeginTrans();
    // Each tuple gives the detail to show, the table, the index name and the fields. Writing
    // std::tuple out turns the literals of different lengths into plain pointers, so all eight
    // elements have one type, which a braced list in a loop requires. A new line must keep to this
    // form.
    for (const auto& [detail, tabulka, nazev, pole] :
         {std::tuple{"PRAC", "PRAC", "XIF0VYBPRAC", "prijmeni"},
          std::tuple{"", "PRAC", "XIF1VYBPRAC", "prijmeni jmeno titul_pred titul_za rodne_cislo"},
          std::tuple{"", "PRAC", "XIF2VYBPRAC", "osobni_cislo"},
          std::tuple{"", "PPOMER", "XIF3VYBPPOMER", "praczac"},
          std::tuple{"", "PPOMER", "XIF4VYBPPOMER", "prackon"},
          std::tuple{"UTVAR", "UTVAR", "XIF1VYBUTVAR", "utvnazev"},
          std::tuple{"DIVIZE_STRED", "DIVIZE_STRED", "XIF1VYBDIVIZE_STRED", "diviznazev"},
          std::tuple{"STRED_CINZAK", "STRED_CINZAK", "XIF1VYBSTRED_CINZAK", "druh nazev"}}) {
        // Looks at the first character only. A tuple with an empty detail shows nothing new, so
        // the text of the tuple before it remains on display.
        if (*detail)
            m_zpravy.ShowDetail(QString::fromLatin1(detail));
        // The names come from a structured binding, which a lambda could not capture directly
        // before C++20; the copies under the same names get round that. The false passed to
        // KonverzeIndex makes these ordinary indexes, so equal surnames in PRAC are no obstacle.
        if (!standardGroup([&, tabulka = tabulka, nazev = nazev, pole = pole] {
                KonverzeIndex(db, tabulka, nazev, false, pole);
            }))
            return false;
        // Commits after each single index. If the fourth, XIF3VYBPPOMER, fails, the three on PRAC
        // are already kept, and the method returns with the transaction opened after the third.
        CommitTrans();
        BeginTrans();
    }
    // True only if the groups for the old tables and columns went through as well. With a failed
    // drop of STAV_ZPS, for example, the relations and indexes are made, yet the caller gets false
    // and skips queryPhase800.
    return vysledek;
}

// Stands last because the texts name columns that come from the table phase: UTVAR.zdroj_id,
// DAN.cislo_zdroj, SBERNE_MEDIUM.ucetni_zdr, UCETNI_MEDIUM.korekce_zdr and ZSEST_SOCIAL.cislo_pp.
// A column renamed in kTabulky800 has to be renamed in kDotazy800 too.
bool CKonverzeAccessDB::queryPhase800()
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Vytváření pohledů..."));
    for (const auto& dotaz : kDotazy800) {
        m_zpravy.ShowDetail(QString::fromLatin1(dotaz[0]));
        // Element 0 is the name and element 1 the text. Each query has its own group, and the
        // first failure returns, so the queries listed after it are not made.
        if (!standardGroup([&] { KonverzeDotaz(db, dotaz[0], dotaz[1]); }))
            return false;
    }
    return true;
}
