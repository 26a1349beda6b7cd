// The step to 9.06: the assessment bases of the monthly employment records, the absences'
// serial number and document list, the report file names widened, six work tables of the
// sickness and earnings reports in this version's layout, and two retired reports removed.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

namespace {

const KonverzeTabulka kNoveSloupce906[] = {
    {"PRAC_NEPRIT", "cislo_ser:I"},
    {"PRAC_NEPRIT", "inforauto:I"},
    {"PPOMER", "pracvyp:D"},
    {"PPOMER_MES", "spoj_odvodzakl:L dpoj_odvodzakl:L zpoj_odvodzakl:L prum_rozhodzac:B"},
    {"STAV_KONFIG", "rozobdob_ppv:B"},
    {"NEPRIT", "doklad_list:T255"},
};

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
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    for (const KonverzeTabulka& tabulka : kNoveTabulky906)
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka.nazev)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    for (const KonverzeTabulka& tabulka : kNoveSloupce906)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, false))
            return false;
    if (!widenTextColumn(QStringLiteral("SESTAVY_LST"), QStringLiteral("soubor"),
                         QStringLiteral("soubor_12")))
        return false;
    for (const KonverzeTabulka& tabulka : kNoveTabulky906)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, true))
            return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    showPhase(QStringLiteral("Vytváření pohledů..."));

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    bool vysledek = true;
    dataSection(vysledek, [&] {
        return SetColumnValue(QStringLiteral("PRAC_NEPRIT"), QStringLiteral("cislo_ser"), 0) &&
               SetColumnValue(QStringLiteral("PRAC_NEPRIT"), QStringLiteral("inforauto"), 0);
    });
    dataSection(vysledek, [&] {
        return SetColumnValue(QStringLiteral("PPOMER_MES"), QStringLiteral("prum_rozhodzac"), 0);
    });
    dataSection(vysledek, [&] {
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
    dataSection(vysledek,
                [&] { return sectionStatement("UPDATE SESTAVY_LST SET soubor = soubor_12"); });
    dataSection(vysledek, [&] {
        CErTableDef t;
        db.OpenTableDef(t, QStringLiteral("SESTAVY_LST"));
        return standardGroup([&] { t.DeleteField(QStringLiteral("soubor_12")); });
    });
    if (!vysledek)
        return false;

    CommitTrans();
    BeginTrans();
    showPhase(QStringLiteral("Vytváření relací..."));
    m_zpravy.ShowDetail(QStringLiteral("MAZÁNÍ ZÁZNAMŮ"));
    return standardGroup([&] {
        for (const char* sql : {"DELETE FROM SESTAVY_UDATA WHERE kod_data = 36",
                                "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 54",
                                "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 55",
                                "DELETE FROM SESTAVY_LST   WHERE kod_data = 36",
                                "DELETE FROM SESTAVY_UDATA WHERE kod_data = 37",
                                "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 56",
                                "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 57",
                                "DELETE FROM SESTAVY_LST   WHERE kod_data = 37"})
            m_database.Execute(CDaoSqlText(QString::fromLatin1(sql)));
    });
}
