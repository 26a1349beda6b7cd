// The step to 9.06: the assessment bases of the monthly employment records, the absences'
// serial number and document list, the report file names widened, six work tables of the
// sickness and earnings reports in this version's layout, and two retired reports removed.

#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

namespace {

// Columns added to tables that stay. Most get their first value in the data phase below, but
// pracvyp and doklad_list are not filled there. A table may stand here more than once, as
// PRAC_NEPRIT does.
const KonverzeTabulka kNoveSloupce906[] = {
    {"PRAC_NEPRIT", "cislo_ser:I"},
    {"PRAC_NEPRIT", "inforauto:I"},
    {"PPOMER", "pracvyp:D"},
    {"PPOMER_MES", "spoj_odvodzakl:L dpoj_odvodzakl:L zpoj_odvodzakl:L prum_rozhodzac:B"},
    {"STAV_KONFIG", "rozobdob_ppv:B"},
    {"NEPRIT", "doklad_list:T255"},
};

// Serves the drop and the creation alike, so the rows of a table listed here are lost in this
// step.
const KonverzeTabulka kNoveTabulky906[] = {
    {"ZSEST_PREHL_SOCP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I kod_data:I socsprava_id:L info_org:L "
     "uplne_jmeno:T255 rodne_cislo:T11 druh_cinnosti:B popis_prac_pom:T255 ucast_poj:O "
     "nem_poj:O "
     "duch_poj:O max_poj:O malkrat:B ppom_stav:I koef_poj:B nemppoj_zap_prijem:L "
     "nemppoj_pojist_org:L nemppoj_pojist_zam:L nemppoj_pojist_slv:L duchpoj_zap_prijem:L "
     "duchpoj_pojist_org:L duchpoj_pojist_zam:L nahrmzdy_kc:L vyl_doby:I absence:I nemoc_dny:I "
     "nemoc_kc:L osetrovani_dny:I osetrovani_kc:L materstvi_kc:L materstvi_n:I vyrovnani_kc:L "
     "vyrovnani_n:I"},
    {"ZSEST_ZAD_NEM", kSloupceZadNem},
    {"ZSEST_ZAD_NEM_NESCH", kSloupceZadNemNesch},
    {"ZSEST_ZAD_NEM_ROZHOBD", kSloupceZadNemRozhobd},
    {"ZSEST_NEM_DAVKY_09",
     "firma_id:L uzivatel_id:L pracovnik_id:L rodne_cislo:T12 uplne_jmeno:T255 "
     "nazev_utvaru:T255 socsprava_id:L utvar_id:L stred_id:L doklad:T255 nepr_od:D nepr_do:D "
     "dny:I dny_prac:I minuty:L minzac:L minkon:L zap_vyd:L zap_des:I sazba:L castka:L "
     "vym_zaklad:L kod:I osobni_cislo:T12 varsymb:T12 skupina:B"},
    {"ZSEST_POTVRZ_HLAV",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L pomer_id:I zamest_od:D zamest_do:D "
     "vtrideni:T255 cislo_prukaz:T255 uplne_jmeno:T255! rodne_cislo:T12! nazev_utvaru:T255 "
     "datum_narozeni:D! adresa_cast1:T80 adresa_cast2:T80"},
};

} // namespace

bool CKonverzeAccessDB::UpgradeTo906(int)
{
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    if (!dropTables(kNoveTabulky906))
        return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The chain stops at the first failure. widenTextColumn is the first half of widening soubor;
    // finishWidenedColumn ends it after the data sections and has to be given the same three
    // names.
    if (!tableGroups(kNoveSloupce906, false) ||
        !widenTextColumn(QStringLiteral("SESTAVY_LST"), QStringLiteral("soubor"),
                         QStringLiteral("soubor_12")) ||
        !tableGroups(kNoveTabulky906, true))
        return false;

    indexAndViewPhasesWithoutChanges();

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Shared by the data sections and finishWidenedColumn, and tested once after them.
    bool vysledek = true;
    // Puts 0 into both new columns; the second update is started only when the first has
    // succeeded.
    dataSection(vysledek, [&] {
        return SetColumnBatched(QStringLiteral("PRAC_NEPRIT"), QStringLiteral("cislo_ser"), 0) &&
               SetColumnBatched(QStringLiteral("PRAC_NEPRIT"), QStringLiteral("inforauto"), 0);
    });
    dataSection(vysledek, [&] {
        return SetColumnBatched(QStringLiteral("PPOMER_MES"), QStringLiteral("prum_rozhodzac"), 0);
    });
    dataSection(vysledek, [&] {
        // For spoj the statement sets spoj_odvodzakl = spoj_sumavzakl, and likewise for dpoj and
        // zpoj. Rows whose pracovnik_id is 0 or null do not meet the condition and keep what the
        // new column was created with.
        for (const char* pojisteni : {"spoj", "dpoj", "zpoj"}) {
            const QString p = QString::fromLatin1(pojisteni);
            if (!UpdateWhereBatched(QStringLiteral("PPOMER_MES"),
                                    p + QStringLiteral("_odvodzakl = ") + p +
                                        QStringLiteral("_sumavzakl"),
                                    QStringLiteral("pracovnik_id <> 0")))
                return false;
        }
        return true;
    });
    dataSection(vysledek,
                [&] { return sectionStatement("UPDATE STAV_KONFIG SET rozobdob_ppv  = 0"); });
    finishWidenedColumn(vysledek, QStringLiteral("SESTAVY_LST"), QStringLiteral("soubor"),
                        QStringLiteral("soubor_12"));
    if (!vysledek)
        return false;

    beginRelationPhase();
    // The first four statements belong to kod_data 36 with the lists 54 and 55, the other four to
    // 37 with 56 and 57. In each group the SESTAVY_LST row goes last, so deletions that break off
    // do not leave the dependent rows behind without it. Their outcome is the outcome of the step.
    return deleteRecords({"DELETE FROM SESTAVY_UDATA WHERE kod_data = 36",
                          "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 54",
                          "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 55",
                          "DELETE FROM SESTAVY_LST   WHERE kod_data = 36",
                          "DELETE FROM SESTAVY_UDATA WHERE kod_data = 37",
                          "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 56",
                          "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 57",
                          "DELETE FROM SESTAVY_LST   WHERE kod_data = 37"});
}
