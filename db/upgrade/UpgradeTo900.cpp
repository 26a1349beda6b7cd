// The step to 9.00: new columns on the users, units, employees, relations, their months,
// absences, deductions and work loads; the employees' absence records; wage-component short
// names widened to 35 characters; the absences' packed reduction split into its percentage and
// its working days; four unused wage components removed; the report work tables of the
// recapitulation, the payroll sheet, the pay slips, the social-security notices and overviews
// and the sickness benefit application, and the report and media lists' saved queries anew.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QSqlQuery>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

// The new columns of existing tables, in the order the step adds them.
const KonverzeTabulka kNoveSloupce900[] = {
    {"UZIVATEL", "prijmeni:T255 pjmeno:T255"},
    {"UTVAR", "informace:L"},
    {"PRAC", "duchod_eld:B"},
    {"PPOMER", "predpom:I priorit:I zapoc_mucast:I duchzac:D"},
    {"PPOMER_MES", "dpoj_sumavzakl:L spoj_sumasuper:L dpoj_sumasuper:L zpoj_sumasuper:L"},
    {"NEPRIT", "doklad_mater:L sazba_mes:L sazba_hod:L sazba_ext:L proc_kratit:I prac_dny:I "
               "predkal_dny:I predprac_dny:I"},
    {"SRAZKA", "exthod:L"},
    {"UVAZEK", "odkud:B kod:I"},
};

// Kept out of the list below because UpgradeTo900 makes it earlier, straight after the new
// columns. The relation made at the end of that step ties its firma_id and pracovnik_id to PRAC,
// so these two names have to agree with the ones given there.
const KonverzeTabulka kPracNeprit900 = {
    "PRAC_NEPRIT",
    "firma_id:L pracovnik_id:L cislo:I kod:I mesic:I cislo_pp:I cislo_obj:I hodnota:L "
    "informace:I zacat:D konec:D porod:D pocet_dny:I nazev_zam:T255 ickod_zam:T255 "
    "cisdoklad:T255"};

// The report work tables made anew (the first three) or for the first time.
const KonverzeTabulka kNoveTabulky900[] = {
    {"ZSEST_REKAPIT",
     "firma_id:L uzivatel_id:L kod_lst:I skupina:B kod:L poradi:L vyska:B text:T255"},
    {"ZSEST_MLMESICE",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:L kod:L oprava:T255 mes1:T255 mes2:T255 "
     "mes3:T255 mes4:T255 mes5:T255 mes6:T255 mes7:T255 mes8:T255 mes9:T255 mes10:T255 "
     "mes11:T255 mes12:T255 celkem:T255"},
    {"ZSEST_VYPL_LISTKY",
     "firma_id:L uzivatel_id:L pracovnik_id:L vlist_info:L radek:B typ:B text:T255"},
    {"ZSEST_OZNAM_SOCP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I uplne_jmeno:T255! dep_okres_kod:I "
     "ossznazev:T255 act_akce_kod:B fro_datum_platnosti:D dat_datum_vyplneni:D job_fro:D "
     "job_to:D sur_prijmeni:T50! ona_predchozi:T255 fir_jmeno:T50! tit_titul:T30 "
     "dat_narozeni:D bno_rodne_cislo:T10! nam_rodne_prijmeni:T50 cit_misto_narozeni:T50 "
     "mal_pohlavi_kod:T10 cnt_obcan_kod:T10 str_tp_ulice:T50 num_tp_cisdom:T12 cit_tp_obec:T50 "
     "pos_tp_posta:T5 pnu_tp_psc:T11 cnt_tp_stat_kod:T10 str_ka_ulice:T50 num_ka_cisdom:T12 "
     "cit_ka_obec:T50 pos_ka_posta:T5 pnu_ka_psc:T11 cnt_ka_stat_kod:T10 str_tpcr_ulice:T50 "
     "num_tpcr_cisdom:T12 cit_tpcr_obec:T50 pos_tpcr_posta:T5 pnu_tpcr_psc:T11 vs_varsymb:T10 "
     "nvs_novy_varsymb:T10 id_ico:T35 nam_nazev_zam:T255! rel_druhcin_kod:B per_stat_kod:T10 "
     "sme_zam_maly_rozsah:B typ_duchod_kod:I tak_duchod_pob_od:D cur_specifikace:B "
     "nam_cizpoj_nazev:T255 str_cizpoj_ulice:T50 num_cizpoj_cisdom:T12 cit_cizpoj_obec:T50 "
     "pnu_cizpoj_psc:T11 cnt_cizpoj_stat_kod:T10 id_cizpoj:T25 cnr_kod_zdrpoj:T10 "
     "nam_predchorg_nempoj:T255 nam_soucorg_nempoj:T255"},
    {"ZSEST_PREHL_SOCP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I kod_data:I socsprava_id:L info_org:L "
     "uplne_jmeno:T255 rodne_cislo:T11 druh_cinnosti:B popis_prac_pom:T255 ucast_poj:O "
     "nem_poj:O duch_poj:O max_poj:O malkrat:B ppom_stav:I koef_poj:B zap_prijem:L "
     "pojist_org:L pojist_zam:L duchpoj_zap_prijem:L duchpoj_pojist_org:L duchpoj_pojist_zam:L "
     "nahrmzdy_kc:L vyl_doby:I absence:I nemoc_dny:I nemoc_kc:L osetrovani_dny:I "
     "osetrovani_kc:L materstvi_kc:L materstvi_n:I vyrovnani_kc:L vyrovnani_n:I"},
    {"ZSEST_ZAD_NEM",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I uplne_jmeno:T255 cislo_socpoj:T50 "
     "druh_duchodu:I dat_duchod_pob:D dat_zacatek_nesch:D dat_zamest_zac:D dat_zamest_kon:D "
     "kod_zamest_cinn:B kod_neprit:I prac_dny:I zbyva_zac:I smena_zac:I obdobi_zac:D "
     "obdobi_kon:D trideni:T255"},
    {"ZSEST_ZAD_NEM_NESCH",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I nesch_kod:I nesch_druh:T255 "
     "nesch_zacatek:D nesch_konec:D poc_kaldnu:I poradi:I"},
    {"ZSEST_ZAD_NEM_ROZHOBD",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I zap_prijem:L obd_rozhod_dny:I "
     "vylouc_doby_01:I vylouc_doby_02:I vylouc_doby_03:I mes_ulozeni:I"},
};

// The saved queries in the order they are made; the drop phase deletes them in its own order.
const char* const kDotazy900[][2] = {
    {"VSEST_VYPL_LISTKY_SORT",
     "SELECT [ZSEST_VYPL_LISTKY].[firma_id] AS [firma_id], "
     "  [ZSEST_VYPL_LISTKY].[uzivatel_id] AS [uzivatel_id], "
     "[ZSEST_VYPL_LISTKY].[pracovnik_id] AS [pracovnik_id], "
     "[ZSEST_VYPL_LISTKY].[vlist_info] AS [vlist_info],   [ZSEST_VYPL_LISTKY].[radek] AS "
     "[radek], [ZSEST_VYPL_LISTKY].[typ] AS [typ], [ZSEST_VYPL_LISTKY].[text] AS [text], "
     "  [LISTKYP].[typ] AS [typ_pr], [LISTKYP].[text] AS [text_pr],   [LISTKYU].[typ] AS "
     "[typ_ut], [LISTKYU].[text] AS [text_ut]  FROM [ZSEST_VYPL_LISTKY], "
     "[ZSEST_VYPL_LISTKY] [LISTKYP], [ZSEST_VYPL_LISTKY] [LISTKYU]  WHERE "
     "ZSEST_VYPL_LISTKY.pracovnik_id = LISTKYP.pracovnik_id AND "
     "  ZSEST_VYPL_LISTKY.firma_id = LISTKYP.firma_id AND ZSEST_VYPL_LISTKY.uzivatel_id "
     "=LISTKYP.uzivatel_id   AND ZSEST_VYPL_LISTKY.pracovnik_id = LISTKYU.pracovnik_id AND "
     "ZSEST_VYPL_LISTKY.firma_id = LISTKYU.firma_id   AND ZSEST_VYPL_LISTKY.uzivatel_id = "
     "LISTKYU.uzivatel_id AND LISTKYP.typ=2 AND LISTKYU.typ=1"},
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
     "[UM].[korekce_zak] AS [korekce_zak], [UM].[korekce_cin] AS [korekce_cin], "
     "  [SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor], [SLST].[trideni] AS "
     "[trideni], [SLST].[kod_lst] AS [kod_lst], [SLST].[kod_data] AS [kod_data], "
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
     "[PM].[pol_txt3] AS [pol_txt3],   [PM].[soub_cis1] AS [soub_cis1], [PM].[soub_cis2] AS "
     "[soub_cis2], [PM].[soub_cis3] AS [soub_cis3],   [PM].[soub_txt1] AS [soub_txt1], "
     "[PM].[soub_txt2] AS [soub_txt2], [PM].[soub_txt3] AS [soub_txt3],   [PM].[mena] AS "
     "[mena], [PM].[ustav] AS [ustav], [PM].[cislo_pobocky] AS [cislo_pobocky], "
     "  [PM].[prideleny_kod] AS [prideleny_kod], [PM].[banka_id] AS [banka_id], "
     "[SLST].[nazev] AS [nazev],   [SLST].[soubor] AS [soubor], [SLST].[trideni] AS "
     "[trideni], [SLST].[kod_lst] AS [kod_lst], [SLST].[kod_data] AS [kod_data], "
     " [ULST].[uzivatel_id] AS [uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], "
     "[ULST].[exp_cesta] AS [exp_cesta]  FROM [PLATEBNI_MEDIUM] [PM], [SESTAVY_LST] [SLST], "
     "[SESTAVY_ULST] [ULST]  WHERE PM.firma_id = SLST.firma_id and PM.pmedium_id = "
     "SLST.subjekt_id and SLST.typ_lst = 3 and SLST.kod_lst = ULST.kod_lst"},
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
     "[SM].[crc] AS [crc],   [SM].[prior_prevodu] AS [prior_prevodu], [SM].[prior_popprev] "
     "AS [prior_popprev], [SM].[cislo_klienta] AS [cislo_klienta],   [SM].[telefon] AS "
     "[telefon], [SM].[ucet_dal] AS [ucet_dal], [SM].[ucet_md] AS [ucet_md], "
     "  [SM].[ucetni_zdr] AS [ucetni_zdr], [SM].[ucetni_str] AS [ucetni_str], "
     "[SM].[ucetni_zak] AS [ucetni_zak], [SM].[ucetni_cin] AS [ucetni_cin], "
     "  [SM].[prijem_id] AS [prijem_id], [SLST].[nazev] AS [nazev], [SLST].[soubor] AS "
     "[soubor], [SLST].[trideni] AS [trideni], [SLST].[kod_lst] AS [kod_lst], "
     " [SLST].[kod_data] AS [kod_data], [ULST].[uzivatel_id] AS [uzivatel_id], "
     "[ULST].[sestavy_id] AS [sestavy_id], [ULST].[exp_cesta] AS [exp_cesta]  FROM "
     "[SBERNE_MEDIUM] [SM], [SESTAVY_LST] [SLST], [SESTAVY_ULST] [ULST]  WHERE SM.firma_id "
     "= SLST.firma_id and SM.smedium_id = SLST.subjekt_id and SLST.typ_lst = 2 and "
     "SLST.kod_lst = ULST.kod_lst"},
    {"VYBERSESTAVY",
     "SELECT [SLST].[firma_id] AS [firma_id], [SLST].[kod_lst] AS [kod_lst], "
     "[SLST].[kod_data] AS [kod_data],   [SLST].[druh] AS [druh], [SLST].[typ_lst] AS "
     "[typ_lst], [SLST].[trideni] AS [trideni], [SLST].[nazev] AS [nazev], [SLST].[soubor] "
     "AS [soubor],   [SLST].[skupina] AS [skupina], [SLST].[subjekt_id] AS [subjekt_id], "
     "[SLST].[informace] AS [informace],   [UZ].[uuzivatel_id] AS [uuzivatel_id], "
     "[UZ].[sestavy_id] AS [usestavy_id], [UDATA].[vytvor_dat] AS [vytvor_dat], "
     "  [UDATA].[vyuct_dat] AS [vyuct_dat], [UDATA].[mesic_od] AS [mesic_od], "
     "[UDATA].[mesic_do] AS [mesic_do],   [UDATA].[rok] AS [rok], [UDATA].[vytvor_txt] AS "
     "[vytvor_txt], [ULST].[tisknout] AS [tisknout],   [ULST].[sestavy_id] AS [sestavy_id], "
     "[ULST].[pg_margins] AS [pg_margins], [ULST].[papir] AS [papir],   [ULST].[tridit] AS "
     "[tridit], [ULST].[exp_cesta] AS [exp_cesta], [ULST].[lst_param] AS [lst_param], "
     "  [ULST].[txt_param] AS [txt_param], [ULST].[msg_param] AS [msg_param]  FROM "
     "[SESTAVY_LST] [SLST], [SESTAVY_UDATA] [UDATA], [SESTAVY_ULST] [ULST], [UZIVATEL] [UZ] "
     " WHERE SLST.firma_id = UZ.firma_id AND UDATA.firma_id = SLST.firma_id   AND "
     "UDATA.uzivatel_id = UZ.uuzivatel_id AND   UDATA.kod_data = SLST.kod_data AND "
     "ULST.firma_id = SLST.firma_id AND   ULST.uzivatel_id = UZ.uuzivatel_id AND "
     "ULST.kod_lst = SLST.kod_lst"},
};

// The four numbers that replace the packed value: each half as it is, or less 65 536 where it
// would not fit a 16-bit column.
QString rozdelitPrikaz900(const QString& tabulka, const QString& cil, const QString& hodnota,
                          const QString& podminka, bool pres)
{
    // Builds one of the two statements for a half. With pres unset it takes values below 32768 as
    // they are; with pres set it takes those above 32767 less 65536, so 40000 is stored as -25536.
    // The two conditions exclude each other, so no row is written by both, and a null value meets
    // neither and leaves its row alone. The caller's condition goes in without brackets: an OR at
    // its top level would bind more weakly than the AND added here and let other rows in.
    return QStringLiteral("UPDATE ") + tabulka + QStringLiteral(" SET ") + cil +
           QStringLiteral(" = ") + (pres ? u'(' + hodnota + QStringLiteral(" - 65536)") : hodnota) +
           QStringLiteral(" WHERE ") + podminka + QStringLiteral(" AND ") + hodnota +
           (pres ? QStringLiteral(" > 32767 ") : QStringLiteral(" < 32768 "));
}

} // namespace

// Splits zdroj, which holds horni * 65536 + dolni, into two columns for the rows that meet
// podminka. A packed 1310770 is 20 * 65536 + 50, so dolni gets 50 and horni gets 20. The source is
// only read, so each of the four statements still sees the packed value. No matching row counts as
// success.
bool CKonverzeAccessDB::SplitPackedColumn(const QString& tabulka, const QString& zdroj,
                                          const QString& dolni, const QString& horni,
                                          const QString& podminka)
{
    // Closes the transaction open on entry and starts one for the split alone, so the caller must
    // have a transaction running. The new one is still open on return; in UpgradeTo900 the group
    // around the call commits it.
    CommitTrans();
    BeginTrans();
    // The remainder after division by 65536 is the low half, the truncated quotient below is the
    // high half. Both are written with Access's Mod and Fix and turned into SQLite's form just
    // before they run.
    const QString dolniSlovo = QStringLiteral("Fix(") + zdroj + QStringLiteral(" Mod 65536)");
    const QString horniCast = QStringLiteral("Fix(") + zdroj + QStringLiteral("/65536)");
    try {
        if (!hasRows(tabulka, podminka))
            return true;
        // SQLite divides integers towards zero and gives the remainder the dividend's sign,
        // as the truncation and the modulo of the packed value's arithmetic do.
        const auto sqlite = [](QString prikaz) {
            // "Fix(kratit Mod 65536)" becomes "(kratit % 65536)" and "Fix(kratit/65536)" becomes
            // "(kratit/65536)". Dropping Fix relies on the source holding integers, as SQLite
            // would keep the fraction of a real number. The replacement runs over the whole
            // statement, the caller's condition included, and heeds upper and lower case.
            return prikaz.replace(QLatin1String(" Mod "), QLatin1String(" % "))
                .replace(QLatin1String("Fix("), QLatin1String("("));
        };
        // Low half plain, low half reduced, then the same for the high half. An exception ends the
        // loop, so the statements after a failing one don't run.
        for (const auto& [cil, hodnota, pres] :
             {std::tuple{dolni, dolniSlovo, false}, std::tuple{dolni, dolniSlovo, true},
              std::tuple{horni, horniCast, false}, std::tuple{horni, horniCast, true}})
            m_database.Execute(
                CDaoSqlText(sqlite(rozdelitPrikaz900(tabulka, cil, hodnota, podminka, pres))));
    } catch (const CDaoException& e) {
        return passFailed(e);
    }
    return true;
}

// Runs in phases that build on each other: drops, tables and columns, saved queries, data, and
// last the relation. Up to the queries a group that reports failure ends the step at once. In the
// data phase failures are gathered in vysledek, so one bad table doesn't keep the others from
// being filled, and the step is judged only when that phase is over.
bool CKonverzeAccessDB::UpgradeTo900(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // Every object the step makes anew must be there: a missing one stops the step.
    for (const char* tabulka : {"ZSEST_REKAPIT", "ZSEST_MLMESICE", "ZSEST_VYPL_LISTKY"})
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
            return false;
    // These are the five names of kDotazy900, which have to be free again before the query phase
    // makes them anew.
    for (const char* dotaz :
         {"VSEST_VYPL_LISTKY_SORT", "VYBERSESTAVY", "VYBERUCMEDIA", "VYBERPLMEDIA", "VYBERSBMEDIA"})
        if (!standardGroup([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The data phase later gives most of these columns a starting value, so a column added here
    // usually needs a line there too. The columns prijmeni, pjmeno and duchzac get none;
    // proc_kratit and prac_dny are filled from the packed kratit.
    for (const KonverzeTabulka& tabulka : kNoveSloupce900)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, false))
            return false;
    if (!tableGroup(QString::fromLatin1(kPracNeprit900.nazev), kPracNeprit900.sloupce, true))
        return false;
    // From here until the end of the data phase the table has both columns: zkratka in the new
    // width of 35 and zkratka_25 with the old texts. The data phase copies the texts over and then
    // deletes zkratka_25.
    if (!widenTextColumn(QStringLiteral("POPIS_SLOZKA_T"), QStringLiteral("zkratka"),
                         QStringLiteral("zkratka_25"), 35))
        return false;
    // Has to come before the query phase: four of the saved queries select trideni from
    // SESTAVY_LST.
    if (!tableGroup(QStringLiteral("SESTAVY_LST"), "trideni:T255", false))
        return false;
    for (const KonverzeTabulka& tabulka : kNoveTabulky900)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, true))
            return false;

    showPhase(QStringLiteral("Vytváření indexů..."));

    showPhase(QStringLiteral("Vytváření pohledů..."));
    // All five queries form one group with a single result, so one that fails ends the loop and
    // the step.
    const bool dotazy = standardGroup([&] {
        // Each row holds the name and then the SELECT. The pay slip query joins ZSEST_VYPL_LISTKY
        // to itself twice, so each line also carries the texts of the same person's typ 2 and typ
        // 1 rows; a person who lacks either row yields no lines at all. The three media queries
        // differ in the typ_lst they ask for: 1 for UCETNI_MEDIUM, 3 for PLATEBNI_MEDIUM and 2 for
        // SBERNE_MEDIUM.
        for (const auto& dotaz : kDotazy900)
            KonverzeDotaz(db, dotaz[0], dotaz[1]);
    });
    if (!dotazy)
        return false;

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Commits the changes of structure, so that the data phase starts in a transaction of its own.
    CommitTrans();
    BeginTrans();
    DeleteSlozkyWithoutItems({2307, 2212, 2250, 2251});
    // The groups of the data phase: a failing one is passed over and fails the step at the
    // phase's end, after the others have run. A service that stops ends its group.
    bool vysledek = true;
    // Runs one piece of work and counts both a false result and a CDaoException as failure, unless
    // povinna is false, when neither counts. The commit follows in either case, so each group
    // begins with a fresh transaction.
    const auto skupina = [&](const std::function<bool()>& prace, bool povinna = true) {
        try {
            if (!prace() && povinna)
                vysledek = false;
        } catch (const CDaoException&) {
            if (povinna)
                vysledek = false;
        }
        CommitTrans();
        BeginTrans();
    };
    // Only prepares the work: the update runs when the returned function is called, by skupina or
    // by the second pair of brackets where two are chained. The value is 0 unless another is
    // given.
    const auto nula = [&](const char* tabulka, std::initializer_list<const char*> sloupce,
                          qint32 hodnota = 0) {
        // The names are copied because the array behind an initializer_list is gone by the time a
        // stored function might run. The table name is kept as a bare pointer, so it has to be a
        // literal or something else that outlives the call.
        QStringList jmena;
        for (const char* sloupec : sloupce)
            jmena.append(QString::fromLatin1(sloupec));
        return [this, tabulka, jmena, hodnota] {
            return SetColumnBatched(QString::fromLatin1(tabulka), jmena, hodnota);
        };
    };
    // Must run before zkratka_25 is deleted below, as this is where the old short names reach the
    // widened column.
    skupina([&] {
        m_database.Execute(
            CDaoSqlText(QStringLiteral("UPDATE POPIS_SLOZKA_T SET zkratka = zkratka_25")));
        return true;
    });
    // One group to a column here and in most lines below, so a failure in one leaves the next to
    // run in its own transaction.
    skupina(nula("UTVAR", {"informace"}));
    skupina(nula("PRAC", {"duchod_eld"}));
    skupina(nula("PPOMER", {"zapoc_mucast"}));
    skupina(nula("PPOMER", {"predpom"}));
    skupina(nula("PPOMER", {"priorit"}));
    skupina(nula("PPOMER_MES", {"dpoj_sumavzakl"}));
    skupina(nula("PPOMER_MES", {"spoj_sumasuper"}));
    skupina(nula("PPOMER_MES", {"dpoj_sumasuper"}));
    skupina(nula("PPOMER_MES", {"zpoj_sumasuper"}));
    skupina(nula("NEPRIT", {"doklad_mater"}));
    // The two other new number columns of NEPRIT, proc_kratit and prac_dny, are left out because
    // the split below fills them.
    skupina(nula("NEPRIT", {"sazba_mes", "sazba_hod", "sazba_ext", "predkal_dny", "predprac_dny"}));
    m_zpravy.ShowDetail(QStringLiteral("NEPRIT"));
    // The low half of kratit is the percentage and the high half the working days. Only rows with
    // kod below 3000 are split; in the others the two columns stay untouched.
    skupina([&] {
        return SplitPackedColumn(QStringLiteral("NEPRIT"), QStringLiteral("kratit"),
                                 QStringLiteral("proc_kratit"), QStringLiteral("prac_dny"),
                                 QStringLiteral("kod < 3000"));
    });
    skupina(nula("SRAZKA", {"exthod"}));
    // The && stops at a first false result, so odkud is set only after kod has been. New rows of
    // meaning start from 1 in kod and 0 in odkud.
    skupina([&] { return nula("UVAZEK", {"kod"}, 1)() && nula("UVAZEK", {"odkud"})(); });
    // Columns of earlier versions that a data set may lack: nothing fails here.
    skupina(
        [&] { return nula("BANK_SPOJ", {"bspoj_info"})() && nula("RODINA", {"sniz_negmaska"})(); },
        false);
    // Comes after the copy, which reads the column deleted here. An error in opening the table
    // reaches the catch, one in the deletion comes back as false from the group; either way the
    // step goes on to the check below.
    try {
        CErTableDef t;
        db.OpenTableDef(t, QStringLiteral("POPIS_SLOZKA_T"));
        if (!standardGroup([&] { t.DeleteField(QStringLiteral("zkratka_25")); }))
            vysledek = false;
    } catch (const CDaoException&) {
        vysledek = false;
    }
    // A failure in any required group of the data phase ends the step here, before the relation is
    // made.
    if (!vysledek)
        return false;

    beginRelationPhase();
    // Enforced; any error fails the step without a message.
    try {
        // Each pair names the column of PRAC first and that of PRAC_NEPRIT second, so
        // ppracovnik_id on the employee's side matches pracovnik_id in the absence records.
        // PRAC_NEPRIT was made earlier in this step and no statement here puts rows into it, so
        // there are none to break the rule when it comes into force.
        db.CreateRelation(KonverzeRelace("prac_pracneprit", "PRAC", "PRAC_NEPRIT",
                                         "firma_id=firma_id ppracovnik_id=pracovnik_id", 0));
    } catch (const CDaoException&) {
        return false;
    }
    return true;
}
