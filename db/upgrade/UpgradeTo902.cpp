// The step to 9.02: the work tables of the 2009 reports, the stored 2009 pension-insurance
// record sheets with their keys, saved queries and relations, the sickness benefit
// application's work tables anew, and the cost objects' kind index and relation defined again.
// Also the rebuild of those tables and queries on a data set of 9.00 or 9.01, which makes them
// as this step does; the step then finds them there and keeps them.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QByteArray>
#include <QList>
#include <functional>

namespace {

// The personal part of a record sheet after its employee (and batch) columns.
constexpr const char* kReldp902Osoba =
    "sprava_id:L eldp_rok:I eldp_oprava:D prijmeni:T255 jmeno:T255 titul:T50 "
    "rodne_prijmeni:T255 datum_narozeni:D rodne_cislo:T12 ulice:T255 cislo_domu:T50 obec:T255 "
    "posta:T50 psc:T10 stat:T2 misto_narozeni:T255";

// An insurance line of a record sheet after its employee, relation (and batch) columns.
QByteArray reldp902Radek()
{
    // Each word is a column name, a colon and a kind letter, and T carries its width. The text
    // ends without a space, so whatever is appended below has to begin with one.
    QByteArray sloupce = "sprava_id:L eldp_typ:I stranka:L radek:L kod:T3 maly_rozsah:O "
                         "cinn_od:D cinn_do:D dny:I vyd_cinn_od:D";
    for (int i = 1; i <= 12; ++i)
        sloupce += " s" + QByteArray::number(i) + ":O";
    sloupce += " s1_12:O";
    // Three columns for each number, side by side: for 1 they are vylouc_doby1:I, vymer_zaklad1:L
    // and doby_odecet1:I. With the ten columns of the first text, s1 to s12 and s1_12, a line
    // comes to 59 columns before the caller's own prefix. VYBERRELDP09DATA selects these columns
    // by name, so a change here has to be matched there.
    for (int i = 1; i <= 12; ++i) {
        const QByteArray n = QByteArray::number(i);
        sloupce += " vylouc_doby" + n + ":I vymer_zaklad" + n + ":L doby_odecet" + n + ":I";
    }
    return sloupce;
}

// One table to make. sloupce owns its text because part of it is put together at run time; a
// pointer from its constData() is good only while the list holding the entry lives.
struct Tabulka902
{
    const char* nazev;
    QByteArray sloupce;
};

// The new tables in the order they are made.
QList<Tabulka902> noveTabulky902()
{
    // Ends with a space, so column texts can be added to it directly. kSloupceZadNemNesch and
    // kSloupceZadNemRozhobd are taken whole, without this prefix; the step to 9.06 uses them too,
    // so an edit to them changes both steps.
    const QByteArray zamestnanec = "firma_id:L uzivatel_id:L pracovnik_id:L ";
    return {
        {"ZSEST_POTVDAV_SSP",
         zamestnanec + "kod_lst:I jmeno:T255 prijmeni:T255 rod_prijm:T255 titul:T50 "
                       "rodne_cislo:T12 dateOd:D dateDo:D ctvrtleti:B zdanit_prij_zavcin:L "
                       "prij_uziv_vozidla:L nahrada_mzdy:L prij_pracnesch:L davky_nempoj:L "
                       "odpocet_soczab:L odpocet_dane_zprijmu:L"},
        {"ZSEST_RELDP09_PRAC", zamestnanec + kReldp902Osoba},
        {"ZSEST_RELDP09_POJ", zamestnanec + "pomer_id:L " + reldp902Radek()},
        {"ZSEST_NEM_DAVKY_09",
         zamestnanec + "rodne_cislo:T12 uplne_jmeno:T255 socsprava_id:L utvar_id:L stred_id:L "
                       "doklad:T255 nepr_od:D nepr_do:D dny:I dny_prac:I minuty:L minzac:L "
                       "minkon:L zap_vyd:L zap_des:I sazba:L castka:L vym_zaklad:L kod:I "
                       "osobni_cislo:T12 varsymb:T12 skupina:B"},
        {"ZSEST_ZAD_NEM",
         zamestnanec + "pomer_id:I cislo_obj:I uplne_jmeno:T255 cislo_socpoj:T50 "
                       "druh_duchodu:I dat_duchod_pob:D dat_zacatek_nesch:D dat_zamest_zac:D "
                       "dat_zamest_kon:D kod_zamest_cinn:B kod_neprit:I prac_dny:I zbyva_zac:I "
                       "smena_zac:I obdobi_zac:D obdobi_kon:D trideni:T255"},
        {"ZSEST_ZAD_NEM_NESCH", kSloupceZadNemNesch},
        {"ZSEST_ZAD_NEM_ROZHOBD", kSloupceZadNemRozhobd},
        {"PRAC_RELDP09_DATA_PRAC", zamestnanec + "davka_reldp_id:L " + kReldp902Osoba},
        {"PRAC_RELDP09_DATA_POJ", zamestnanec + "pomer_id:L davka_reldp_id:L " + reldp902Radek()},
    };
}

// Table, index, primary, fields.
struct Index902
{
    const char* tabulka;
    const char* nazev;
    bool primarni;
    // Field names parted by single spaces, in the order they take in the index.
    const char* pole;
};

// The key of PRAC_RELDP09_DATA_PRAC allows one personal part for each set of its five fields. The
// key of PRAC_RELDP09_DATA_POJ adds pomer_id, stranka and radek, so two lines of one sheet may
// differ in radek alone. The relation prac_reldp_prac_poj pairs the same five fields, so a change
// of the first key concerns it as well.
const Index902 kIndexyReldp902[] = {
    {"PRAC_RELDP09_DATA_PRAC", "XPKPRAC_RELDP09_DATA_PRAC", true,
     "firma_id uzivatel_id pracovnik_id davka_reldp_id sprava_id"},
    {"PRAC_RELDP09_DATA_PRAC", "XIF1PRAC_RELDP09_DATA_PRAC", false,
     "firma_id davka_reldp_id uzivatel_id"},
    {"PRAC_RELDP09_DATA_PRAC", "XIF2PRAC_RELDP09_DATA_PRAC", false, "firma_id pracovnik_id"},
    {"PRAC_RELDP09_DATA_POJ", "XPKPRAC_RELDP09_DATA_POJ", true,
     "firma_id uzivatel_id pracovnik_id davka_reldp_id sprava_id pomer_id stranka radek"},
    {"PRAC_RELDP09_DATA_POJ", "XIF1PRAC_RELDP09_DATA_POJ", false,
     "firma_id uzivatel_id pracovnik_id"},
};

// Name and text of each query. VYBERRELDP09DATA joins by equality, so a sheet with three insurance
// lines gives three rows with the personal columns repeated, and a sheet without lines gives none.
// The other two give one row for a batch: if it has sheets of 2009 and 2010, MAX shows 2010. The
// batch number is called ddavka_reldp_id in the first result and davka_reldp_id in the other two.
const char* const kDotazy902[][2] = {
    {"VYBERRELDP09DATA",
     "SELECT [UD].[firma_id] AS [firma_id], [UD].[ddavka_reldp_id] AS [ddavka_reldp_id],  "
     "[UD].[uzivatel_id] AS [uzivatel_id], [UD].[vydano_dat] AS [vydano_dat], "
     "[UD].[info_davka] AS [info_davka],  [EPRAC].[pracovnik_id] AS [pracovnik_id], "
     "[EPRAC].[sprava_id] AS [sprava_id], [EPRAC].[eldp_rok] AS [eldp_rok],  "
     "[EPRAC].[eldp_oprava] AS [eldp_oprava], [EPRAC].[prijmeni] AS [prijmeni],  "
     "[EPRAC].[jmeno] AS [jmeno], [EPRAC].[titul] AS [titul], [EPRAC].[rodne_prijmeni] AS "
     "[rodne_prijmeni],   [EPRAC].[datum_narozeni] AS [datum_narozeni], [EPRAC].[rodne_cislo] "
     "AS [rodne_cislo], [EPRAC].[ulice] AS [ulice],  [EPRAC].[cislo_domu] AS [cislo_domu], "
     "[EPRAC].[obec] AS [obec], [EPRAC].[posta] AS [posta], [EPRAC].[psc] AS [psc],  "
     "[EPRAC].[stat] AS [stat], [EPRAC].[misto_narozeni] AS [misto_narozeni],  "
     "[EPOJ].[pomer_id] AS [pomer_id], [EPOJ].[eldp_typ] AS [eldp_typ], [EPOJ].[stranka] AS "
     "[stranka], [EPOJ].[radek] AS [radek],  [EPOJ].[kod] AS [kod], [EPOJ].[maly_rozsah] AS "
     "[maly_rozsah], [EPOJ].[cinn_od] AS [cinn_od], [EPOJ].[cinn_do] AS [cinn_do], "
     "[EPOJ].[dny] AS [dny],  [EPOJ].[vyd_cinn_od] AS [vyd_cinn_od], [EPOJ].[s1] AS [s1], "
     "[EPOJ].[s2] AS [s2], [EPOJ].[s3] AS [s3],  [EPOJ].[s4] AS [s4], [EPOJ].[s5] AS [s5], "
     "[EPOJ].[s6] AS [s6], [EPOJ].[s7] AS [s7], [EPOJ].[s8] AS [s8],  [EPOJ].[s9] AS [s9], "
     "[EPOJ].[s10] AS [s10], [EPOJ].[s11] AS [s11], [EPOJ].[s12] AS [s12], [EPOJ].[s1_12] AS "
     "[s1_12],  [EPOJ].[vylouc_doby1] AS [vylouc_doby1], [EPOJ].[vymer_zaklad1] AS "
     "[vymer_zaklad1], [EPOJ].[doby_odecet1] AS [doby_odecet1],  [EPOJ].[vylouc_doby2] AS "
     "[vylouc_doby2], [EPOJ].[vymer_zaklad2] AS [vymer_zaklad2], [EPOJ].[doby_odecet2] AS "
     "[doby_odecet2],  [EPOJ].[vylouc_doby3] AS [vylouc_doby3], [EPOJ].[vymer_zaklad3] AS "
     "[vymer_zaklad3], [EPOJ].[doby_odecet3] AS [doby_odecet3],  [EPOJ].[vylouc_doby4] AS "
     "[vylouc_doby4], [EPOJ].[vymer_zaklad4] AS [vymer_zaklad4], [EPOJ].[doby_odecet4] AS "
     "[doby_odecet4],  [EPOJ].[vylouc_doby5] AS [vylouc_doby5], [EPOJ].[vymer_zaklad5] AS "
     "[vymer_zaklad5], [EPOJ].[doby_odecet5] AS [doby_odecet5],  [EPOJ].[vylouc_doby6] AS "
     "[vylouc_doby6], [EPOJ].[vymer_zaklad6] AS [vymer_zaklad6], [EPOJ].[doby_odecet6] AS "
     "[doby_odecet6],  [EPOJ].[vylouc_doby7] AS [vylouc_doby7], [EPOJ].[vymer_zaklad7] AS "
     "[vymer_zaklad7], [EPOJ].[doby_odecet7] AS [doby_odecet7],  [EPOJ].[vylouc_doby8] AS "
     "[vylouc_doby8], [EPOJ].[vymer_zaklad8] AS [vymer_zaklad8], [EPOJ].[doby_odecet8] AS "
     "[doby_odecet8],  [EPOJ].[vylouc_doby9] AS [vylouc_doby9], [EPOJ].[vymer_zaklad9] AS "
     "[vymer_zaklad9], [EPOJ].[doby_odecet9] AS [doby_odecet9],  [EPOJ].[vylouc_doby10] AS "
     "[vylouc_doby10], [EPOJ].[vymer_zaklad10] AS [vymer_zaklad10], [EPOJ].[doby_odecet10] AS "
     "[doby_odecet10],  [EPOJ].[vylouc_doby11] AS [vylouc_doby11], [EPOJ].[vymer_zaklad11] AS "
     "[vymer_zaklad11], [EPOJ].[doby_odecet11] AS [doby_odecet11],  [EPOJ].[vylouc_doby12] AS "
     "[vylouc_doby12], [EPOJ].[vymer_zaklad12] AS [vymer_zaklad12], [EPOJ].[doby_odecet12] AS "
     "[doby_odecet12]   FROM [UZIV_RELDP_DAVKA] [UD], [PRAC_RELDP09_DATA_PRAC] [EPRAC], "
     "[PRAC_RELDP09_DATA_POJ] [EPOJ]  WHERE UD.firma_id = EPRAC.firma_id AND UD.firma_id = "
     "EPOJ.firma_id AND  UD.ddavka_reldp_id = EPRAC.davka_reldp_id AND UD.ddavka_reldp_id = "
     "EPOJ.davka_reldp_id AND  UD.uzivatel_id = EPRAC.uzivatel_id AND UD.uzivatel_id = "
     "EPOJ.uzivatel_id AND  EPRAC.pracovnik_id = EPOJ.pracovnik_id AND  EPRAC.sprava_id = "
     "EPOJ.sprava_id "},
    {"VYBERRELDPDAVKA",
     "SELECT [UD].[firma_id] AS [firma_id], [UD].[ddavka_reldp_id] AS [davka_reldp_id],  "
     "[UD].[uzivatel_id] AS [uzivatel_id], MAX([UD].[vydano_dat]) AS [vydano_dat], "
     "MAX([UD].[info_davka]) AS [info_davka],  MAX([PL].[eldprok]) AS [eldprok]  FROM "
     "[UZIV_RELDP_DAVKA] [UD], [PRAC_RELDP_LISTEK] [PL]  WHERE UD.firma_id = PL.firma_id AND "
     "UD.ddavka_reldp_id = PL.davka_reldp_id AND UD.uzivatel_id = PL.uzivatel_id  GROUP BY "
     "UD.firma_id, UD.ddavka_reldp_id, UD.uzivatel_id "},
    {"VYBERRELDP09DAVKA",
     "SELECT [UD].[firma_id] AS [firma_id], [UD].[ddavka_reldp_id] AS [davka_reldp_id],  "
     "[UD].[uzivatel_id] AS [uzivatel_id], MAX([UD].[vydano_dat]) AS [vydano_dat], "
     "MAX([UD].[info_davka]) AS [info_davka],  MAX([PP].[eldp_rok]) AS [eldp_rok]  FROM "
     "[UZIV_RELDP_DAVKA] [UD], [PRAC_RELDP09_DATA_PRAC] [PP]  WHERE UD.firma_id = PP.firma_id "
     "AND UD.ddavka_reldp_id = PP.davka_reldp_id AND UD.uzivatel_id = PP.uzivatel_id  GROUP "
     "BY UD.firma_id, UD.ddavka_reldp_id, UD.uzivatel_id "},
};

// Name, referenced table, foreign table, field pairs as "referenced=foreign".
const char* const kRelace902[][4] = {
    {"zariz_strcz", "UZIV_CISELNIK", "STRED_CINZAK", "firma_id=firma_id uzc_kod=druh_zar"},
    {"prac_ma_reldp_prac", "PRAC", "PRAC_RELDP09_DATA_PRAC",
     "firma_id=firma_id ppracovnik_id=pracovnik_id"},
    {"prac_reldp_prac_poj", "PRAC_RELDP09_DATA_PRAC", "PRAC_RELDP09_DATA_POJ",
     "firma_id=firma_id uzivatel_id=uzivatel_id pracovnik_id=pracovnik_id "
     "davka_reldp_id=davka_reldp_id sprava_id=sprava_id"},
    {"uziv_reldp_prac", "UZIV_RELDP_DAVKA", "PRAC_RELDP09_DATA_PRAC",
     "firma_id=firma_id ddavka_reldp_id=davka_reldp_id uzivatel_id=uzivatel_id"},
};

// Completes the index with its primary flag and fields before adding it to the opened table.
// Nothing is caught here: an error goes up to the standardGroup that runs the call.
void vytvorIndex902(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                    const char* pole)
{
    CErTableDef t;
    db.OpenTableDef(t, QString::fromLatin1(tabulka));
    CErIndex index = CErTableDef::MakeIndex(QString::fromLatin1(nazev));
    index.m_bPrimary = primarni;
    // The split keeps empty parts, so a double or trailing space in pole would ask for a field
    // with an empty name.
    for (const QString& p : QString::fromLatin1(pole).split(u' '))
        index.AddField(index.MakeField(p));
    t.CreateIndex(index);
    t.Close();
}

// The three batch queries, in order; one that is there already keeps its text.
void vytvorDotazy902(const CErDatabase& db)
{
    for (const auto& dotaz : kDotazy902)
        KonverzeDotaz(db, dotaz[0], dotaz[1]);
}

} // namespace

// The order of the phases is fixed: indexes and queries need the tables, and the relations need
// the tables and the earlier drop of zariz_strcz. The first phase that fails returns false and
// leaves the later ones out.
bool CKonverzeAccessDB::UpgradeTo902(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // What a data set never had is not there to drop: the drops' errors pass unseen.
    const auto zrusit = [](const std::function<void()>& prikaz) {
        try {
            prikaz();
        } catch (const CDaoException&) {
        }
    };
    // These three are made again below in this step's layout. The other six tables of
    // noveTabulky902 are left standing: after Rebuild900 they already have the wanted layout, and
    // dropping the two PRAC_RELDP09_DATA tables would lose the sheets stored in them.
    for (const char* tabulka : {"ZSEST_ZAD_NEM", "ZSEST_ZAD_NEM_NESCH", "ZSEST_ZAD_NEM_ROZHOBD"})
        zrusit([&] { db.DeleteTableDef(QString::fromLatin1(tabulka)); });
    try {
        const QString stredisko = QStringLiteral("STRED_CINZAK");
        CErTableDef t;
        db.OpenTableDef(t, stredisko);
        // The relation goes before the index: both lie on druh_zar, and Access refuses to delete
        // an index that a relation still uses.
        zrusit([&] { db.DeleteRelation(QStringLiteral("zariz_strcz")); });
        // Opened again so that DeleteIndex works on a definition read after the relation was
        // dropped.
        db.OpenTableDef(t, stredisko);
        zrusit([&] { t.DeleteIndex(QStringLiteral("XIF5STRED_CINZAK")); });
    } catch (const CDaoException&) {
        // Only the two openings of STRED_CINZAK can bring a CDaoException here, since zrusit holds
        // back those of the drops.
        return false;
    }

    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The temporary list lives as long as the loop, which keeps the pointer from constData() valid
    // during the call. The last argument is true for a whole new table; the later steps pass false
    // where they add columns to an existing one.
    for (const Tabulka902& tabulka : noveTabulky902())
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce.constData(), true))
            return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    if (!standardGroup([&] {
            m_zpravy.ShowDetail(QStringLiteral("STRED_CINZAK"));
            vytvorIndex902(db, "STRED_CINZAK", "XIF5STRED_CINZAK", false, "firma_id druh_zar");
        }))
        return false;
    // One group: an index that stops with an error leaves the later ones out.
    if (!standardGroup([&] {
            m_zpravy.ShowDetail(QStringLiteral("PRAC_RELDP09_DATA_PRAC"));
            for (const Index902& index : kIndexyReldp902)
                vytvorIndex902(db, index.tabulka, index.nazev, index.primarni, index.pole);
        }))
        return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    // Comes after the tables, because two of the three queries select from the PRAC_RELDP09_DATA
    // tables made above.
    if (!standardGroup([&] { vytvorDotazy902(db); }))
        return false;

    dataPhaseWithoutChanges();
    beginRelationPhase();
    // Not enforced; a relation of that name already there fails the step without a message.
    try {
        // The 5.00 base also has a relation called prac_ma_reldp_prac, there leading to
        // PRAC_RELDP_LISTEK. It has to be gone before this loop runs, or the name is taken.
        for (const auto& r : kRelace902)
            db.CreateRelation(KonverzeRelace(r[0], r[1], r[2], r[3], 2));
    } catch (const CDaoException&) {
        return false;
    }
    return true;
}

// Drops all nine tables and three queries and makes them again; the rows go with the tables,
// stored sheets included. Indexes and relations are not made here but by the step to 9.02, on the
// tables it then finds.
bool CKonverzeAccessDB::Rebuild900(int)
{
    const CErDatabase db(&m_database);
    // Only a table or query that is not there passes; any other error stops the rebuild with
    // the triage's message, and the caller's rollback gives the data set back as it was (a
    // table dropped and not made again would lose the reports' data without a word).
    const auto zrusit = [&](const std::function<void()>& prikaz) {
        try {
            prikaz();
        } catch (const CDaoException& e) {
            // The result decides: true lets the error pass and the rebuild goes on, false ends it.
            // A caller of zrusit therefore has to test what it returns.
            return CheckDaoError(e, m_aktualni, m_cilova, true, false);
        }
        return true;
    };
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    const QList<Tabulka902> tabulky = noveTabulky902();
    for (const Tabulka902& tabulka : tabulky)
        if (!zrusit([&] { db.DeleteTableDef(QString::fromLatin1(tabulka.nazev)); }))
            return false;
    // KonverzeDotaz keeps the text of a query that exists, so without this drop an older text
    // would stay.
    for (const auto& dotaz : kDotazy902)
        if (!zrusit([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz[0])); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    for (const Tabulka902& tabulka : tabulky)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce.constData(), true))
            return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    if (!standardGroup([&] { vytvorDotazy902(db); }))
        return false;

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Makes the rebuild permanent and opens a new transaction for what the caller does next. The
    // returns of false all come before this commit, so that the caller's rollback can still take
    // the rebuild back.
    CommitTrans();
    BeginTrans();
    return true;
}
