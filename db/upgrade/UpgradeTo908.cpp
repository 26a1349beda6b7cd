// The step to 9.08: the social-insurance overview and the three work tables of the earnings
// confirmation in this version's layout, two new work tables, the wage items' statistics code
// of this version and the report settings' export path widened.

#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <span>

namespace {

// The order counts: UpgradeTo908 drops the first four entries and makes all six, so a table that
// is only to be made belongs after those four. Compared with the step to 9.06, ZSEST_PREHL_SOCP
// gains koef_den, and nemppoj_pojist_slv gives way to nempmes_pojist_slv, nempmim_pojist_slv,
// nempmes_oprava_slv and nempmim_oprava_slv.
const KonverzeTabulka kNoveTabulky908[] = {
    {"ZSEST_PREHL_SOCP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I kod_data:I socsprava_id:L info_org:L "
     "uplne_jmeno:T255 rodne_cislo:T11 druh_cinnosti:B popis_prac_pom:T255 ucast_poj:O nem_poj:O "
     "duch_poj:O max_poj:O malkrat:B ppom_stav:I koef_poj:B koef_den:B nemppoj_zap_prijem:L "
     "nemppoj_pojist_org:L nemppoj_pojist_zam:L nempmes_pojist_slv:L nempmim_pojist_slv:L "
     "nempmes_oprava_slv:L nempmim_oprava_slv:L duchpoj_zap_prijem:L duchpoj_pojist_org:L "
     "duchpoj_pojist_zam:L nahrmzdy_kc:L vyl_doby:I absence:I nemoc_dny:I nemoc_kc:L "
     "osetrovani_dny:I osetrovani_kc:L materstvi_kc:L materstvi_n:I vyrovnani_kc:L "
     "vyrovnani_n:I"},
    {"ZSEST_POT313_VEDL",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L pomer_id:I zdrav_poj:T255 pomer:I~ "
     "ukonceni:O~ zamestnani:T255 kvalifikace:T255 vzdelani:T255"},
    {"ZSEST_POT313_NESCH",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L pomer_id:I nesch_od:D nesch_do:D "
     "pocet_dnu:I? druh:T255"},
    {"ZSEST_POT313_POHL",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L pomer_id:I tabulka:I poradi:T255 "
     "druh:T255 bezne_mesicni:L? dluzne:L? srazeno:L? ve_prospech:T255 celkem:L? splatka:L? "
     "splaceno:L? rozhodnuti:T255"},
    {"ZSEST_PRILOHA_SOCP",
     "firma_id:L uzivatel_id:L socsprava_id:L info_org:L mim_obdobi_slv:I mim_pocetz_slv:L "
     "mim_pojist_slv:L mim_oprava_slv:L"},
    {"ZSEST_SLEVY_SOCP",
     "firma_id:L uzivatel_id:L kod_data:I vtrideni:T255 socsprava_id:L pracovnik_id:L "
     "uplne_jmeno:T255 rodne_cislo:T11 pocet_zzamest:I pocet_zames25:I pocet_zames33:I "
     "pocet_bezslev:I sumar_poznvse:L sumar_poznjed:L sumar_vymzakl:L vypoc_rzaklad:L "
     "maxim_slevasp:L uplat_slevasp:L oprav_slevasp:L vypoc_sleva25:L vypoc_sleva33:L "
     "vzakl_sleva25:L vzakl_sleva33:L sleva_sleva25:L sleva_sleva33:L"},
};

} // namespace

bool CKonverzeAccessDB::UpgradeTo908(int)
{
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // Only the four work tables of the older layout go; the two new ones are not dropped.
    if (!dropTables(std::span(kNoveTabulky908).first(4)))
        return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // Here false adds infstat104 to the existing table, and the data section below fills it. The
    // widening of exp_cesta is begun here and ended by finishWidenedColumn, with the same helper
    // name exp_cesta_null in both calls.
    if (!tableGroup(QStringLiteral("POPIS_SLOZKA_H"), "infstat104:L", false) ||
        !widenTextColumn(QStringLiteral("SESTAVY_ULST"), QStringLiteral("exp_cesta"),
                         QStringLiteral("exp_cesta_null")) ||
        !tableGroups(kNoveTabulky908, true))
        return false;

    indexAndViewPhasesWithoutChanges();

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    bool vysledek = true;
    // Commits the new layout and begins a transaction for the data. A rollback after this point
    // takes back the data changes but not the tables and columns made above.
    CommitTrans();
    BeginTrans();
    // There is no condition, so every row takes over its infstatist; where that is null, the new
    // column becomes null too.
    dataSection(vysledek, [&] {
        return sectionStatement("UPDATE POPIS_SLOZKA_H SET infstat104 = infstatist");
    });
    finishWidenedColumn(vysledek, QStringLiteral("SESTAVY_ULST"), QStringLiteral("exp_cesta"),
                        QStringLiteral("exp_cesta_null"));
    // Covers both the copy and the widening; a failure in either ends the step before the relation
    // phase.
    if (!vysledek)
        return false;

    beginRelationPhase();
    return true;
}
