// The step to 10.00: rate columns on the monthly items, the collecting media's file columns,
// the report work tables of this version, and the report definitions moved into one range of
// codes per report type.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"
#include "db/upgrade/UpgradeDatabase.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <map>
#include <set>
#include <utility>

namespace {

// A table of this step: its name and its columns (see KonverzeSloupce.h).
struct Tabulka1000
{
    // Read with fromLatin1, so it must stay plain ASCII. The same name is used for the drop, for
    // the create or open, and for the progress detail.
    const char* nazev;
    // Entries of the form name:type, parted by single spaces; tablePhase1000 makes one field of
    // each. A text split over several literals is joined by the compiler with nothing between, so
    // every piece but the last must end in a space, as "soub_txt2:T15 " does before
    // "soub_txt3:T15".
    const char* sloupce;
};

// These tables must exist already: they are opened, not created, and keep their rows. The new
// number columns get 0 in dataPhase1000, while the soub_txt columns are not written by this step.
// Two of the queries in kDotazy1000 select filtr_zobr and the soub columns, so the columns have to
// be there before the queries are of use.
const Tabulka1000 kNoveSloupce1000[] = {
    {"MZDA", "sazba_mes:L sazba_hod:L sazba_ext:L"},
    {"DAN", "sazba_mes:L sazba_hod:L sazba_ext:L"},
    {"SRAZKA", "sazba_mes:L sazba_hod:L sazba_ext:L"},
    {"SBERNE_MEDIUM", "soub_cis1:B soub_cis2:B soub_cis3:B soub_txt1:T15 soub_txt2:T15 "
                      "soub_txt3:T15"},
    {"SESTAVY_ULST", "filtr_zobr:B"},
};

// The list serves twice: dropPhase1000 drops each table named here and tablePhase1000 creates it
// again empty. Never add a table whose rows have to survive the step.
const Tabulka1000 kNoveTabulky1000[] = {
    {"ZSEST_DAVKA_UCETNI",
     "firma_id:L uzivatel_id:L umedium_id:L ucetni_mes:B ucetni_rok:I gener_mes:B gener_rok:I "
     "doklad_text:T255 doklad_cislo:L doklad_druh:T255 doklad_den:D splatnost:D "
     "uctovani_klic:T255 ukontace_typ:T255 mducet_skup:T255 mducet_synt:T255 mducet_anal:T255 "
     "dalucet_skup:T255 dalucet_synt:T255 dalucet_anal:T255 castka_mddal:L znam_mddal:T255 "
     "mena_kod:T255 rozp_kapitola:T255 rozp_paragraf:T255 rozp_polozka:T255 rozp_podpoloz:T255 "
     "rozp_zazpoloz:T255 rozp_ucelzdroj:T255 rozp_kompetent:T255 rozp_akce:T255 zdroj:T255 "
     "stredisko:T255 cinnost:T255 zakazka:T255 divize:T255 prac_usek:T255 uplne_jmeno:T255 "
     "osobni_cislo:T255 evid_cislo:T255 radek_text:T255 banka_text:T255 uhrada_typ:T255"},
    {"ZSEST_DPZVD2_VETAD",
     "firma_id:L uzivatel_id:L rok:I vyuctgr:B fuorg_id:L zdobd_od:D! zdobd_do:D! poc_zam1:I "
     "poc_zam2:I poc_zam3:I poc_zam4:I poc_zam5:I poc_zam6:I poc_zam7:I poc_zam8:I poc_zam9:I "
     "poc_zam10:I poc_zam11:I poc_zam12:I kc_dpzi04:L kc_dpzi4a:L"},
    {"ZSEST_PREHVYUCTFIN",
     "firma_id:L kod_data:I uzivatel_id:L mesic:I pracovnik_id:L pomer_id:I skupina:I poradi:L "
     "format_hod:I format_rad:I kod:L popis_text:T255 hodnota_numb:L hodnota_text:T255 "
     "ucetmad_text:T255 ucetdal_text:T255"},
    {"ZSEST_ZAD_NEM", kSloupceZadNem},
    {"ZSEST_ZAD_NEM_NESCH", kSloupceZadNemNesch},
    {"ZSEST_ZAD_NEM_ROZHOBD", kSloupceZadNemRozhobd},
    {"ZSEST_POT_VPT",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I cislo_obj:I uplne_jmeno:T255 "
     "cislo_socpoj:T50 dat_zacatek_nesch:D dat_zamest_zac:D dat_zamest_kon:D kod_zamest_cinn:B "
     "kod_neprit:I cis_rozhod:T255 trideni:T255"},
    {"ZSEST_POT_VPT_ROZHOBD", kSloupceZadNemRozhobd},
    {"ZSEST_PRIJEM_SSP",
     "firma_id:L uzivatel_id:L kod_lst:I pracovnik_id:L rok:I ctvrtleti:B uplne_jmeno:T255 "
     "texty:T255 utvar_nazev:T255 pomer_text:T50 prijem_hrmes:L prijem_dalsi:L "
     "prijem_cistmes:L dnp_pohyblive:L nahrzp:L"},
    {"ZSEST_PREHL_ZDRP",
     "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I kod_data:I zdrpojist_id:L info_org:L "
     "uplne_jmeno:T255 rodne_cislo:T11 druh_cinnosti:B popis_prac_pom:T255 ucast_poj:O "
     "zdr_poj:O max_poj:O maldoh:B platiStat:L ppom_stav:I koef_poj:B koef_den:B zap_prijem:L "
     "pojist_org:L pojist_zam:L"},
    {"ZSEST_ZADOST_BONUSMR",
     "firma_id:L uzivatel_id:L rok:I vyuctgr:B fuorg_id:L mesic:I zal_prep_sl:L zal_preplat:L "
     "zal_prep_zc:L zal_prep_ms:L sra_preplat:L zal_vrac_sl:L zal_vraceno:L zal_vrac_zc:L "
     "zal_vrac_ms:L sra_vraceno:L zal_predb_r:L zal_bonus_r:L zal_predb_m:L zal_bonus_m:L "
     "zal_dat_vyp:D sra_dat_vyp:D"},
    {"ZSEST_POTVVRZ_OSR111",
     "firma_id:L uzivatel_id:L pracovnik_id:L ppomer_id:I mesic:I pocdnu_odpr2:L pocdnu_neo3n:L "
     "pocdnu_neo3d:L pocdnu_neo3a:L pocdnu_neo3z:L pochod_pres4:L hrmzda_zakl5:L hrmzda_prip6:L "
     "hrmzda_osts7:L hrnahr_mzdy8:L odmena_ppoh9:L davnem_poj11:L dan_zaloha12:L "
     "poj_socpoj13:L poj_zdrpoj14:L prum_cistm16:L sloz_delsi17:L cest_nahrd18:L "
     "ostatni_pl19:L ostatni_sr20:L"},
};

// Pairs of query name and SELECT text. dropPhase1000 names the same queries in a list of its own,
// so a query added here belongs there too. The last two sum the same rows, the first of them by
// skupina and the second across it: values 100 in skupina 1 and 50 in skupina 2 under one kod give
// 100 and 50 in the first, 150 in the second.
const char* const kDotazy1000[][2] = {
    {"VYBERSESTAVY",
     "SELECT [SLST].[firma_id] AS [firma_id], [SLST].[kod_lst] AS [kod_lst], [SLST].[kod_data] "
     "AS [kod_data],   [SLST].[druh] AS [druh], [SLST].[typ_lst] AS [typ_lst], [SLST].[trideni] "
     "AS [trideni], [SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor],   [SLST].[skupina] AS "
     "[skupina], [SLST].[subjekt_id] AS [subjekt_id], [SLST].[informace] AS [informace],   "
     "[UZ].[uuzivatel_id] AS [uuzivatel_id], [UZ].[sestavy_id] AS [usestavy_id], "
     "[UDATA].[vytvor_dat] AS [vytvor_dat],   [UDATA].[vyuct_dat] AS [vyuct_dat], "
     "[UDATA].[mesic_od] AS [mesic_od], [UDATA].[mesic_do] AS [mesic_do],   [UDATA].[rok] AS "
     "[rok], [UDATA].[vytvor_txt] AS [vytvor_txt], [ULST].[tisknout] AS [tisknout],   "
     "[ULST].[sestavy_id] AS [sestavy_id], [ULST].[pg_margins] AS [pg_margins], [ULST].[papir] "
     "AS [papir],   [ULST].[tridit] AS [tridit], [ULST].[exp_cesta] AS [exp_cesta], "
     "[ULST].[lst_param] AS [lst_param],   [ULST].[txt_param] AS [txt_param], "
     "[ULST].[msg_param] AS [msg_param], [ULST].[filtr_zobr] AS [filtr_zobr]  FROM "
     "[SESTAVY_LST] [SLST], [SESTAVY_UDATA] [UDATA], [SESTAVY_ULST] [ULST], [UZIVATEL] [UZ]  "
     "WHERE SLST.firma_id = UZ.firma_id AND UDATA.firma_id = SLST.firma_id   AND "
     "UDATA.uzivatel_id = UZ.uuzivatel_id AND   UDATA.kod_data = SLST.kod_data AND "
     "ULST.firma_id = SLST.firma_id AND   ULST.uzivatel_id = UZ.uuzivatel_id AND ULST.kod_lst = "
     "SLST.kod_lst"},
    {"VYBERSBMEDIA",
     "SELECT [SM].[firma_id] AS [firma_id], [SM].[smedium_id] AS [smedium_id],   "
     "[SM].[info_medium] AS [info_medium], [SM].[nazev_klienta] AS [nazev_klienta],   "
     "[SM].[soubor_start] AS [soubor_start], [SM].[soubor_stop] AS [soubor_stop], "
     "[SM].[soubor_next] AS [soubor_next],   [SM].[soub_cis1] AS [soub_cis1], [SM].[soub_cis2] "
     "AS [soub_cis2], [SM].[soub_cis3] AS [soub_cis3],   [SM].[soub_txt1] AS [soub_txt1], "
     "[SM].[soub_txt2] AS [soub_txt2], [SM].[soub_txt3] AS [soub_txt3],   [SM].[datum_predani] "
     "AS [datum_predani], [SM].[datum_transakce] AS [datum_transakce], [SM].[datum_splatnosti] "
     "AS [datum_splatnosti],   [SM].[datum_prevodu] AS [datum_prevodu], [SM].[datum_popprev] AS "
     "[datum_popprev], [SM].[bezny_bkspoj_id] AS [bezny_bkspoj_id],   [SM].[debet_bkspoj_id] AS "
     "[debet_bkspoj_id], [SM].[cpopl_bkspoj_id] AS [cpopl_bkspoj_id], [SM].[dpopl_bkspoj_id] AS "
     "[dpopl_bkspoj_id],   [SM].[par_kod_obr11] AS [par_kod_obr11], [SM].[par_kod_obr32] AS "
     "[par_kod_obr32], [SM].[crc] AS [crc],   [SM].[prior_prevodu] AS [prior_prevodu], "
     "[SM].[prior_popprev] AS [prior_popprev], [SM].[cislo_klienta] AS [cislo_klienta],   "
     "[SM].[telefon] AS [telefon], [SM].[ucet_dal] AS [ucet_dal], [SM].[ucet_md] AS [ucet_md],   "
     "[SM].[ucetni_zdr] AS [ucetni_zdr], [SM].[ucetni_str] AS [ucetni_str], [SM].[ucetni_zak] AS "
     "[ucetni_zak], [SM].[ucetni_cin] AS [ucetni_cin],   [SM].[prijem_id] AS [prijem_id], "
     "[SLST].[nazev] AS [nazev], [SLST].[soubor] AS [soubor], [SLST].[trideni] AS [trideni], "
     "[SLST].[kod_lst] AS [kod_lst],  [SLST].[kod_data] AS [kod_data], [ULST].[uzivatel_id] AS "
     "[uzivatel_id], [ULST].[sestavy_id] AS [sestavy_id], [ULST].[exp_cesta] AS [exp_cesta]  "
     "FROM [SBERNE_MEDIUM] [SM], [SESTAVY_LST] [SLST], [SESTAVY_ULST] [ULST]  WHERE SM.firma_id "
     "= SLST.firma_id and SM.smedium_id = SLST.subjekt_id and SLST.typ_lst = 2 and SLST.kod_lst "
     "= ULST.kod_lst"},
    {"VSEST_HODNVYUCTFIN",
     "SELECT [VFIN].[firma_id] AS [firma_id], [VFIN].[kod_data] AS [kod_data], "
     "[VFIN].[uzivatel_id] AS [uzivatel_id], [VFIN].[skupina] AS [skupina], [VFIN].[kod] AS "
     "[kod], SUM([VFIN].[hodnota_numb]) AS [hodnota_numb]  FROM [ZSEST_PREHVYUCTFIN] [VFIN]  "
     "WHERE VFIN.mesic <> 0 AND VFIN.poradi = 0  GROUP BY firma_id, kod_data, uzivatel_id, "
     "skupina, kod"},
    {"VSEST_CELKVYUCTFIN",
     "SELECT [VFIN].[firma_id] AS [firma_id], [VFIN].[kod_data] AS [kod_data], "
     "[VFIN].[uzivatel_id] AS [uzivatel_id], [VFIN].[kod] AS [kod], SUM([VFIN].[hodnota_numb]) "
     "AS [hodnota_numb]  FROM [ZSEST_PREHVYUCTFIN] [VFIN]  WHERE VFIN.mesic <> 0 AND "
     "VFIN.poradi = 0  GROUP BY firma_id, kod_data, uzivatel_id, kod"},
};

// The relations from the report definitions: the referenced table is always SESTAVY_LST.
const char* const kRelace1000[][2] = {
    {"slst_ulst", "SESTAVY_ULST"},
    {"slst_usest", "SESTAVY_UZIV"},
    {"slst_filtr", "SESTAVY_FILTR"},
};

// The first report code of a type goes to its target; the others of that type follow by the
// same amount, and for some types their data codes too.
struct Rozsah1000
{
    // Compared with typ_lst of SESTAVY_LST.
    int typ;
    // The kod_lst that the first definition of the type receives.
    int cil;
    // When true, kod_data moves by the same amount as kod_lst, in the definitions and in
    // SESTAVY_UDATA.
    bool kodData;
};

// A type that is not listed, such as 7, keeps its codes. The nearest targets lie 1000 apart
// (10000, 11000, 12000), so the codes of one type must span less than 1000 to stay clear of the
// next range; nothing here checks that.
const Rozsah1000 kRozsahy1000[] = {
    {1, 17000, true}, {2, 15000, false}, {3, 16000, false}, {4, 5000, true},
    {5, 12000, true}, {6, 10000, false}, {8, 11000, true},
};

// The pointer leads into the constant table and stays valid for the whole run. Null means that the
// type has no range, and the caller must test for it.
const Rozsah1000* rozsah1000(int typ)
{
    for (const Rozsah1000& r : kRozsahy1000)
        if (r.typ == typ)
            return &r;
    return nullptr;
}

// Picks a report by its code before the move. The firm is part of the condition because two firms
// may use the same code. The text starts with a space so that it can follow a SET clause directly.
QString kdeKodFirmy1000(int kod, int firma)
{
    return QStringLiteral(" WHERE kod_lst = ") + FormatInt(kod) +
           QStringLiteral(" AND firma_id =  ") + FormatInt(firma);
}

} // namespace

bool CKonverzeAccessDB::SetColumnBatched(const QString& tabulka, const QString& sloupec,
                                         qint32 hodnota)
{
    // The one-element list is spelled out so that the call goes to the list overload and not back
    // to this one.
    return SetColumnBatched(tabulka, QStringList{sloupec}, hodnota);
}

bool CKonverzeAccessDB::SetColumnBatched(const QString& tabulka, const QStringList& sloupce,
                                         qint32 hodnota)
{
    // The pass gets a transaction of its own, which is still open when the method returns, on
    // success as on the early return. The caller ends it with its next CommitTrans, as
    // dataPhase1000 does.
    CommitTrans();
    BeginTrans();
    try {
        // Both cases return true without an UPDATE, so true means that nothing is left to write,
        // not that rows were changed. The row test is made only when the first one says no.
        if (holdsValue(tabulka, sloupce, hodnota) || !hasRows(tabulka))
            return true;
        // The columns share one pass over the table's rows, and only a row that does not hold
        // the value yet is written.
        m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE ") + tabulka +
                                       QStringLiteral(" SET ") + setToValue(sloupce, hodnota) +
                                       QStringLiteral(" WHERE ") + notYetValue(sloupce, hodnota)));
    } catch (const CDaoException& e) {
        // The exception ends here; the caller sees only the bool that passFailed makes of it.
        return passFailed(e);
    }
    return true;
}

// Clears the names that the later phases create again, so it has to run first. It also takes away
// the relations on kod_lst, without which dataPhase1000 can renumber definitions and settings in
// separate statements.
bool CKonverzeAccessDB::dropPhase1000()
{
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    const CErDatabase db(&m_database);
    // What an older version never had is not there to drop: every error of a drop passes.
    const auto zrusit = [](const std::function<void()>& prikaz) {
        try {
            prikaz();
        } catch (const CDaoException&) {
        }
    };
    // Queries go before tables, since two of them read ZSEST_PREHVYUCTFIN, which the next loop
    // drops.
    for (const char* dotaz :
         {"VYBERSESTAVY", "VYBERSBMEDIA", "VSEST_HODNVYUCTFIN", "VSEST_CELKVYUCTFIN"})
        zrusit([&] { db.DeleteQueryDef(QString::fromLatin1(dotaz)); });
    for (const Tabulka1000& tabulka : kNoveTabulky1000)
        zrusit([&] { db.DeleteTableDef(QString::fromLatin1(tabulka.nazev)); });
    // Opening the table stands outside zrusit: an error there ends the phase with false, while an
    // error in deleting the relation itself is passed over.
    try {
        for (const auto& relace : kRelace1000) {
            CErTableDef cizi;
            db.OpenTableDef(cizi, QString::fromLatin1(relace[1]));
            zrusit([&] { db.DeleteRelation(QString::fromLatin1(relace[0])); });
        }
    } catch (const CDaoException&) {
        return false;
    }
    return true;
}

// Relies on dropPhase1000 having removed the work tables. The first table whose group fails ends
// the phase, and the ones after it are not tried.
bool CKonverzeAccessDB::tablePhase1000()
{
    showPhase(QStringLiteral("Vytváření tabulek..."));
    const CErDatabase db(&m_database);
    // The existing tables gain their columns first, then the work tables come anew.
    const auto skupina = [&](const Tabulka1000& tabulka, bool nova) {
        CErTableDef t;
        return standardGroup([&] {
            const QString nazev = QString::fromLatin1(tabulka.nazev);
            // The last two work tables keep the detail of the one before them.
            if (nazev != QLatin1String("ZSEST_ZADOST_BONUSMR") &&
                nazev != QLatin1String("ZSEST_POTVVRZ_OSR111"))
                m_zpravy.ShowDetail(nazev);
            // nova is the only difference between the two lists; from here on a created and an
            // opened table are handled alike.
            if (nova)
                db.CreateTableDef(t, nazev);
            else
                db.OpenTableDef(t, nazev);
            // The fields are gathered first and handed over in one CreateFields call: "sazba_mes:L
            // sazba_hod:L sazba_ext:L" becomes a list of three.
            QList<CErField> pole;
            for (const QString& popis : KonverzeSloupce(tabulka.sloupce))
                pole.append(KonverzeSloupec(popis));
            t.CreateFields(pole);
            t.Close();
        });
    };
    for (const Tabulka1000& tabulka : kNoveSloupce1000)
        if (!skupina(tabulka, false))
            return false;
    for (const Tabulka1000& tabulka : kNoveTabulky1000)
        if (!skupina(tabulka, true))
            return false;
    return true;
}

// Fills the new columns, removes settings without a definition and renumbers the reports. A false
// result keeps UpgradeTo1000 from going on to the relations.
bool CKonverzeAccessDB::dataPhase1000()
{
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Only ever changes from true to false, so a later section that succeeds cannot hide an
    // earlier failure.
    bool vysledek = true;
    // A section ends at its first error that stops; the phase still runs the rest.
    const auto sekce = [&](bool probehla) {
        if (!probehla)
            vysledek = false;
    };
    const auto prikaz = [&](const QString& sql) {
        return standardGroup([&] { m_database.Execute(CDaoSqlText(sql)); });
    };
    // The second UPDATE runs only if the first one succeeded. Neither has a condition, so every
    // row is set to 0.
    sekce(prikaz(QStringLiteral(
              "UPDATE SBERNE_MEDIUM SET soub_cis1 = 0, soub_cis2 = 0, soub_cis3 = 0")) &&
          prikaz(QStringLiteral("UPDATE SESTAVY_ULST SET filtr_zobr = 0")));
    for (const char* tabulka : {"MZDA", "DAN", "SRAZKA"}) {
        CommitTrans();
        BeginTrans();
        const QString nazev = QString::fromLatin1(tabulka);
        // Called without prikaz, because SetColumnBatched catches its database errors itself. The
        // three columns of a table go in one call and so share one UPDATE.
        sekce(SetColumnBatched(nazev,
                               QStringList{QStringLiteral("sazba_mes"), QStringLiteral("sazba_hod"),
                                           QStringLiteral("sazba_ext")},
                               0));
    }
    // Ends the transaction that the last SetColumnBatched left open, so that the report work
    // starts in a new one.
    CommitTrans();
    BeginTrans();

    // The users' settings of a report that has no definition go, for every user of the firm.
    sekce(deleteUndefinedReports1000(QStringLiteral("SESTAVY_ULST")));
    CommitTrans();
    BeginTrans();

    struct Definice
    {
        // Both values as they were read; kodData stays the old data code even after the rows have
        // been moved.
        int kodData, typ;
    };
    // Keyed by firm and kod_lst, and this key sets the order of the walk, not the ORDER BY of the
    // query: firms ascending, codes ascending within a firm. The first definition met of a type is
    // therefore the lowest code in the lowest firm that has that type.
    std::map<std::pair<int, int>, Definice> definice;
    {
        // The block around the query ends the reading before the statements below change the same
        // table. Definitions with typ_lst 0 or NULL are not read and keep their codes.
        QSqlQuery lst = m_database.Run(
            CDaoSqlText(QStringLiteral("SELECT firma_id, kod_lst, kod_data, typ_lst FROM "
                                       "SESTAVY_LST WHERE typ_lst <> 0 ORDER BY firma_id, "
                                       "kod_data, kod_lst")));
        while (lst.next())
            definice[{lst.value(0).toInt(), lst.value(1).toInt()}] = {lst.value(2).toInt(),
                                                                      lst.value(3).toInt()};
    }
    // The walk works with the codes as they were read, not as earlier statements left them.
    // Stopped halfway it would leave a report's settings under another code than its
    // definition: any error (a moved code meeting one in use) stops the step.
    const bool prisne = std::exchange(m_prisne, true);
    const bool precislovano = standardGroup([&] {
        // Holds the amount by type alone, so all firms share it. If firm 1 has type 1 codes 101
        // and 102, the amount is 17000 - 101 = 16899 and they become 17000 and 17001; code 102 in
        // firm 2 becomes 17001 as well, so a report with equal codes in two firms keeps equal
        // codes.
        std::map<int, int> posun;
        for (const auto& [klic, d] : definice) {
            const Rozsah1000* rozsah = rozsah1000(d.typ);
            if (!rozsah)
                continue;
            // The first definition of a type the walk meets fixes the type's amount.
            const int s = posun.emplace(d.typ, rozsah->cil - klic.second).first->second;
            // The first code already stands on its target, so the whole type stays where it is,
            // data codes included.
            if (s == 0)
                continue;
            const int firma = klic.first, kod = klic.second;
            // The definition and the rows that refer to it move by the same old code and firm.
            // Between these statements they disagree, which the relations dropped earlier would
            // not have to allow.
            for (const char* tabulka :
                 {"SESTAVY_LST", "SESTAVY_ULST", "SESTAVY_UZIV", "SESTAVY_FILTR"})
                m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE ") + QLatin1String(tabulka) +
                                               QStringLiteral(" SET kod_lst = ") +
                                               FormatInt(kod + s) + kdeKodFirmy1000(kod, firma)));
            // For types 2, 3 and 6 the data code stays as it was.
            if (!rozsah->kodData)
                continue;
            // The amount is that of the report code: with 16899, data code 11 becomes 16910. The
            // condition names the firm and the old data code but not the type, so every definition
            // in the firm that shares the code moves along, whatever its type.
            for (const char* tabulka : {"SESTAVY_LST", "SESTAVY_UDATA"})
                m_database.Execute(
                    CDaoSqlText(QStringLiteral("UPDATE ") + QLatin1String(tabulka) +
                                QStringLiteral(" SET kod_data = ") + FormatInt(d.kodData + s) +
                                QStringLiteral(" WHERE kod_data = ") + FormatInt(d.kodData) +
                                QStringLiteral(" AND firma_id =  ") + FormatInt(firma)));
        }
    });
    // Put back before the next group, so that strictness covers the renumbering alone.
    m_prisne = prisne;
    // Skipped when the renumbering failed. Coming after the walk, it changes only rows that still
    // hold 99; a data code 99 that the walk has moved no longer matches.
    sekce(precislovano && standardGroup([&] {
              m_database.Execute(CDaoSqlText(
                  QStringLiteral("UPDATE SESTAVY_LST SET kod_data = 25000 WHERE kod_data = 99")));
              // Must match the change in SESTAVY_LST: VYBERSESTAVY joins the two tables on
              // kod_data, and a report changed in only one of them would drop out of its result.
              m_database.Execute(CDaoSqlText(
                  QStringLiteral("UPDATE SESTAVY_UDATA SET kod_data = 25000 WHERE kod_data = 99")));
          }));
    return vysledek;
}

// Makes the relations that dropPhase1000 removed, now over the final codes.
bool CKonverzeAccessDB::relationPhase1000()
{
    showPhase(QStringLiteral("Vytváření relací..."));
    CommitTrans();
    BeginTrans();
    // Runs after the renumbering, so it meets only rows that hold these numbers at that point. A
    // failure does not stop the relations from being made; it is kept and returned at the end.
    const bool smazano = deleteRecords({"DELETE FROM SESTAVY_UDATA WHERE kod_data = 19",
                                        "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 26",
                                        "DELETE FROM SESTAVY_LST   WHERE kod_data = 19",
                                        "DELETE FROM SESTAVY_UDATA WHERE kod_data = 27",
                                        "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 35",
                                        "DELETE FROM SESTAVY_ULST  WHERE kod_lst  = 36",
                                        "DELETE FROM SESTAVY_LST   WHERE kod_data = 27"});
    CommitTrans();
    BeginTrans();
    // Rows that lost their definition would make a relation fail: they go first, logged. Any
    // other failure of a relation stops the step with the triage's message.
    const CErDatabase db(&m_database);
    // All three tables are cleared before the first relation is made. SESTAVY_ULST is gone through
    // a second time because the deletes above may have removed definitions that its rows refer to.
    for (const auto& r : kRelace1000)
        if (!deleteUndefinedReports1000(QString::fromLatin1(r[1])))
            return false;
    try {
        for (const auto& r : kRelace1000) {
            // A new object on each pass, so that the fields of one relation are not carried into
            // the next.
            CErRelation relace;
            relace.m_strName = QString::fromLatin1(r[0]);
            relace.m_strTable = QStringLiteral("SESTAVY_LST");
            relace.m_strForeignTable = QString::fromLatin1(r[1]);
            // Both columns are needed, since a report code names a definition only within its
            // firm.
            relace.AddField(QStringLiteral("firma_id"), QStringLiteral("firma_id"));
            relace.AddField(QStringLiteral("kod_lst"), QStringLiteral("kod_lst"));
            db.CreateRelation(relace);
        }
    } catch (const CDaoException& e) {
        // Called for its handling of the error; whatever it returns, the step stops.
        CheckDaoError(e, m_aktualni, m_cilova, false, true);
        return false;
    }
    return smazano;
}

// Removes the rows of the given table whose firm and report code have no row in SESTAVY_LST, and
// logs them by group. Returns true also when there were none.
bool CKonverzeAccessDB::deleteUndefinedReports1000(const QString& tabulka)
{
    // One condition serves the count and the delete, so what is logged is what goes. The table
    // name is put into the text as it is and must be a plain name from the code. A row with NULL
    // in firma_id or kod_lst equals no definition and therefore counts as undefined.
    const QString bezDefinice = QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM SESTAVY_LST "
                                               "WHERE SESTAVY_LST.firma_id = ") +
                                tabulka + QStringLiteral(".firma_id AND SESTAVY_LST.kod_lst = ") +
                                tabulka + QStringLiteral(".kod_lst)");
    // One line for each pair of firm and code, not for each row: five rows of firm 1 with code 26
    // give a single line ending in 4 fewer words than rows, namely the count 5.
    QStringList zaznam;
    try {
        QSqlQuery skupiny = m_database.Run(CDaoSqlText(
            QStringLiteral("SELECT firma_id, kod_lst, count(*) FROM ") + tabulka + bezDefinice +
            QStringLiteral(" GROUP BY firma_id, kod_lst ORDER BY "
                           "firma_id, kod_lst")));
        while (skupiny.next())
            zaznam.append(QStringLiteral("%1: firma %2, sestava %3: odstraněno řádků bez definice "
                                         "sestavy: %4")
                              .arg(tabulka, skupiny.value(0).toString(),
                                   skupiny.value(1).toString(), skupiny.value(2).toString()));
        // Written to the log first: a row goes only once it is told of.
        if (!zaznam.isEmpty()) {
            // If writing the log throws, the delete below is not reached and the rows stay.
            ZapsatLogKonverze(m_database, QString::fromLatin1(kLogKonverze1000), zaznam);
            m_database.Execute(CDaoSqlText(QStringLiteral("DELETE FROM ") + tabulka + bezDefinice));
        }
    } catch (const CDaoException& e) {
        // Whatever the triage says, rows left would refuse the relation.
        CheckDaoError(e, m_aktualni, m_cilova, false, true);
        return false;
    }
    return true;
}

// Runs the phases in a fixed order and stops at the first that returns false. The int argument is
// not used.
bool CKonverzeAccessDB::UpgradeTo1000(int)
{
    if (!dropPhase1000() || !tablePhase1000())
        return false;
    showPhase(QStringLiteral("Vytváření indexů..."));
    const CErDatabase db(&m_database);
    // Makes the primary key of PRAC_NEPRIT from firma_id, pracovnik_id and cislo, in this order.
    // Rows that repeat the three values would break it.
    if (!standardGroup([&] {
            CErTableDef t;
            db.OpenTableDef(t, QStringLiteral("PRAC_NEPRIT"));
            CErIndex index = CErTableDef::MakeIndex(QStringLiteral("XPKPRAC_NEPRIT"));
            index.m_bPrimary = true;
            for (const char* pole : {"firma_id", "pracovnik_id", "cislo"})
                index.AddField(index.MakeField(QString::fromLatin1(pole)));
            t.CreateIndex(index);
            t.Close();
        }))
        return false;
    showPhase(QStringLiteral("Vytváření pohledů..."));
    // Comes after tablePhase1000, because the queries select columns and a table that it adds.
    for (const auto& dotaz : kDotazy1000)
        if (!standardGroup([&] { KonverzeDotaz(db, dotaz[0], dotaz[1]); }))
            return false;
    // The order matters: codes are final before the relations tie them together, and the alignment
    // comes last because it compares and rebuilds tables as all the other phases left them.
    return dataPhase1000() && relationPhase1000() && alignPhase1000();
}
