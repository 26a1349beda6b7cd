// The steps from 8.00 to 8.06: new report work tables (credited practice, the quarterly labour
// statistics, the certificates of employment), two of them rebuilt in a newer layout, the
// statistics settings' fifth job-classification flag and the cost centre of three tax items.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

namespace {

// The report lines of the quarterly statistics, in the order the table has always had them.
constexpr const char* kRadkyP104 =
    "r0201 r0202 r0203 r0204 r0205 r0206 r0501 r0502 r0503 r0504 r0505 r0506 r0507 r0508 r0509 "
    "r0510 r0511 r0520 r0521 r0512 r0513 r0514 r0515 r0516 r0517 r0101 r0102 r0103 r0104 r0105 "
    "r0130 r0106 r0107 r0108 r0109 r0110 r0111 r0112 r0113 r0114 r0131 r0116 r0117 r0118 r0119 "
    "r0120 r0132 r0121 r0122 r0123 r0124 r0126 r0127 r0128 r0133 r0601 r0602 r0603 r0604 r0301 "
    "r0302 r0350 r0303 r0304 r0305 r0306 r0307 r0308 r0309 r0351 r0311 r0312 r0352 r0340 r0341 "
    "r0313 r0314 r0315 r0316 r0317 r0318 r0353 r0354 r0319 r0355 r0320 r0321 r0322 r0323 r0324 "
    "r0325 r0326 r0328 r0329 r0356 r0342 r0343 r0330 r0331 r0332 r0333 r0334 r0335 r0338 r0339";

// Each entry pairs a table name with one string of name:type items parted by spaces. The compiler
// joins the adjacent literals, so a piece that is continued has to end in a space, or its last
// column would run into the next one. The first two tables are dropped by UpgradeTo806 before it
// comes to this list; the other six are made without a drop.
const KonverzeTabulka kNoveTabulky806[] = {
    {"ZSEST_MLPOMERY",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I popis:T255 druh:T255 funkce:T255 "
     "praxe:T20 plat_trida:T15 plat_stupen:T15 zacatek:D ucast_nem_poj:D konec:D "
     "dny_neodprac:I dov_narok:I dov_dodat:I dov_letos:I dov_loni:I dov_predl:I dov_jina:I "
     "dov_kraceno:I dov_cerpano:I dov_placeno:I dov_zbyva:I kzam:T8 prac_pravni_vztah:T255 "
     "d_nastupu:T255 d_ukonceni:T255 t_doba:T255 kvalif:T255"},
    {"ZSEST_ZAPLIST_HLAV",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I vtrideni:T255 uplne_jmeno:T255! "
     "rodne_cislo:T12! datum_narozeni:D! adresa_cast1:T80 adresa_cast2:T80 zamest_od:D "
     "zamest_do:D d_ukonceni:T255 funkce:T255 kzam:T8 kvalif:T255 vzdelani:T255 zapoc_roky:I "
     "zapoc_dny:I zbyva_dovol:I zdrav_stav:T50 prum_hruba_mzda:L prum_cista_mzda:L "
     "duchod_pobira:D odstupne:L zdrav_poj1:T80 zdrav_poj2:T80 c_prukaz:T20 osobni_data:T255 "
     "poznamka:T255"},
    {"ZSEST_POTVRZ_HLAV",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L pomer_id:I zamest_od:D zamest_do:D "
     "vtrideni:T255 cislo_prukaz:T255 uplne_jmeno:T255! rodne_cislo:T12! datum_narozeni:D! "
     "adresa_cast1:T80 adresa_cast2:T80"},
    {"ZSEST_POT313_VEDL",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I zdrav_poj:T255 pomer:I ukonceni:O "
     "zamestnani:T255 kvalifikace:T255 vzdelani:T255"},
    {"ZSEST_POT313_NESCH",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I nesch_od:D nesch_do:D pocet_dnu:I "
     "druh:T255"},
    {"ZSEST_POT313_POHL",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I tabulka:I poradi:T255 druh:T255 "
     "bezne_mesicni:L dluzne:L srazeno:L ve_prospech:T255 celkem:L splatka:L splaceno:L "
     "rozhodnuti:T255"},
    {"ZSEST_POTVRZ_ZP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I pomer_pg:I vtrideni:T255 "
     "zdravA_kod:T255 zdravA_zak:L zdravA_poj:L zdravB_kod:T255 zdravB_zak:L zdravB_poj:L"},
    {"ZSEST_POTVRZ_SP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I pomer_pg:I vtrideni:T255 soc_kod:T255 "
     "soc_zak:L soc_poj:L"},
};

} // namespace

// Makes one work table and its index and gives up with false at the first group that reports
// failure, so the relation phase begins only when everything before it has passed. The int
// argument has no use here.
bool CKonverzeAccessDB::UpgradeTo802(int)
{
    const CErDatabase db(&m_database);
    const QString tabulka = QStringLiteral("ZSEST_PPOMER_PRAXE");
    showPhase(QStringLiteral("Rušení tabulek, relací..."));

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The last argument is true where a table is made and false where columns are added to an
    // existing one, as for STAV_STAT in UpgradeTo806.
    if (!tableGroup(tabulka,
                    "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I poradi:I "
                    "uplne_jmeno:T255 praxe_zac:D! praxe_kon:D! kraceni_kod:I delka_dny:I "
                    "kratit_vzdel:B trideni:T255",
                    true))
        return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    m_zpravy.ShowDetail(tabulka);
    // A table whose creation went wrong, and was passed over, gets no index either.
    if (db.Exists(QStringLiteral("table"), tabulka)) {
        const bool index = standardGroup([&] {
            CErTableDef t;
            db.OpenTableDef(t, tabulka);
            CErIndex novy = CErTableDef::MakeIndex(QStringLiteral("XIE1ZSEST_PPOMER_PRAXE"));
            // The order of this list is the column order of the index: a search by firma_id and
            // uzivatel_id alone can still seek in it, one by poradi alone can't.
            for (const char* pole :
                 {"firma_id", "uzivatel_id", "pracovnik_id", "pomer_id", "poradi"})
                novy.AddField(novy.MakeField(QString::fromLatin1(pole)));
            // The fields have to be in the index before this call, which creates it with the
            // columns it holds by then.
            t.CreateIndex(novy);
            t.Close();
        });
        if (!index)
            return false;
    }

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    beginRelationPhase();
    return true;
}

bool CKonverzeAccessDB::UpgradeTo804(int)
{
    showPhase(QStringLiteral("Rušení tabulek, relací..."));

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The join puts the type only between the names, so the last name needs its own: "r0201 r0202"
    // becomes "r0201:L r0202" and then "r0201:L r0202:L". The split keeps empty parts, so a
    // doubled or trailing space in kRadkyP104 would give a column without a name.
    const QString p104 = QStringLiteral("firma_id:L uzivatel_id:L druh_zar:I nazev_zar:T255 ") +
                         QString::fromLatin1(kRadkyP104).split(u' ').join(QStringLiteral(":L ")) +
                         QStringLiteral(":L");
    // The temporary byte array lives until the call returns, so the pointer is good for this call
    // only.
    if (!tableGroup(QStringLiteral("ZSEST_P104"), p104.toLatin1().constData(), true))
        return false;
    QString tarify = QStringLiteral("firma_id:L uzivatel_id:L radek:I");
    // The number is padded to two digits with a zero, which gives tt_stupen01 to tt_stupen16; each
    // item brings its own leading space.
    for (int stupen = 1; stupen <= 16; ++stupen)
        tarify += QStringLiteral(" tt_stupen%1:L").arg(stupen, 2, 10, QLatin1Char('0'));
    if (!tableGroup(QStringLiteral("ZSEST_P104_TAR"), tarify.toLatin1().constData(), true))
        return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    beginRelationPhase();
    return true;
}

// The order matters: the old layouts go before the tables of the same names are made, and
// stat_kzam5 is added to STAV_STAT before the data phase writes to it.
bool CKonverzeAccessDB::UpgradeTo806(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // The two tables come anew in their newer layout; a data set without them passes silently.
    for (const char* tabulka : {"ZSEST_MLPOMERY", "ZSEST_ZAPLIST_HLAV"})
        if (!lenientGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    if (!tableGroup(QStringLiteral("STAV_STAT"), "stat_kzam5:I", false))
        return false;
    for (const KonverzeTabulka& tabulka : kNoveTabulky806)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, true))
            return false;

    showPhase(QStringLiteral("Vytváření indexů..."));

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // One group without a triage: a failing statement fails the step silently, the second
    // does not run after a failing first.
    try {
        // Only the rows with these three codes change; each takes the value of its own pocdal,
        // which itself stays as it is.
        m_database.Execute(CDaoSqlText(
            QStringLiteral("UPDATE DAN SET cislo_stred = pocdal WHERE kod in (3005, 3006, 3007)")));
        // There is no condition, so every row already in STAV_STAT starts with 0 in the new
        // column.
        m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE STAV_STAT SET stat_kzam5 = 0")));
    } catch (const CDaoException&) {
        return false;
    }

    beginRelationPhase();
    return true;
}
