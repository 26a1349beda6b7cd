// The step to 7.00: the messages of a period (table STAV_MESSAGE), the tariff classes' raise
// step in their key, settings and information columns on many tables, the holiday dates moved
// from the relation to its holiday years, the bank variable symbol as the short name of
// insurers and offices, and the wage components laid out in their new code ranges, with the
// employer's counterparts of the deductions that have one.

#include "common/VypocetCisla.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QSqlQuery>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Kept apart from kSloupce700, where the nullptr in the STAV_MESSAGE entry tells the table loop to
// take this list and to create the table instead of extending one.
constexpr const char* kStavMessage700 =
    "firma_id:L cislo:I typ_mssg:I platnost:I plati_od:D plati_do:D msg_title:T255 "
    "msg_text:T255 uzivatel_id:L~";

// The table phase's groups in order; the message table (no columns given) is new.
const KonverzeTabulka kSloupce700[] = {
    {"FIRMA", "sest_textoou:T255"},
    {"TARIFNI_TRIDA_H", "trida_zvys:B tt_minimMES:L tt_minimHOD:L"},
    {"STAV_MESSAGE", nullptr},
    {"STAV_KONFIG", "informace:L"},
    {"STAV_MES", "informace:L"},
    {"UZIVATEL",
     "uziv_param_info:L uzivfunkce_omez:L uzivfunkce_edit:L uzivfuncfg_omez:L uzivfuncfg_edit:L"},
    {"ORGANIZACE", "info_org:L"},
    {"POJISTITEL",
     "druh_cssz:B info_cssz:L nepritkod:I~ pocjed:L sazba:L hodnota:L zdrav_kod:I zpsst_kod:I"},
    {"HLASENI_ZP", "plati_od:D plati_do:D pocjed:L sazba:L hodnota:L"},
    {"PRIJEM_SSP", "nahrzp:L"},
    {"PPOMER",
     "druh07:B zapoc_mesice:I zapoc_trvale:I flg_dovolena:I zdrpzac:D vracpocmes:I l_vracpocmes:I"},
    {"PPOMER_DOV", "vracevmes:I"},
    {"PPOMER_MES", "prum_sumames:L prum_sumafix:L"},
    {"PPOMER_DOV_ROK", "flg_dovolena:I pdovzac:D pdovkon:D vraczuctov:I l_vraczuctov:I"},
    {"MZDA", "infoauto:I"},
    {"DAN", "infoauto:I"},
    {"NEPRIT", "infoauto:I"},
    {"SRAZKA", "infoauto:I"},
    {"ZSEST_PRIJEM_SSP", "nahrzp:L"},
    {"ZSEST_ZMENY_ZP", "mesic:I"},
    {"ZSEST_SOCIAL", "ppom_stav:I"},
    {"ZSEST_ZDRAV", "ppom_stav:I"},
};

// DAN is joined twice for the same month: the 6100 row gives two unit ids, sazba for UTVAR and
// hodnota for UPRES, and the 6101 row gives the cislo_ columns. All joins are inner, so a month
// without both rows drops out. DAN is matched by firm and employee but not by cislo_pp, so an
// employee with two relations gets both for each such month. PPOMER.druh07 is new in this step,
// hence the query is rebuilt after the columns.
constexpr const char* kVyberPracovniky700 =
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
    "[PPOMER].[kzam] AS [kzam],   [PPOMER].[funkce] AS [funkce], [PPOMER].[platova_trida] "
    "AS [platova_trida], [PPOMER].[platovy_stupen] AS [platovy_stupen], "
    "  [PPOMER].[praxe_roku] AS [praxe_roku], [PPOMER].[praxe_dnu] AS [praxe_dnu], "
    "[DAN_UTVAR].[mesic] AS [mesic],   [DAN_UTVAR].[informace] AS [vyuct_cast], "
    "[UTVAR].[uutvar_id] AS [uutvar_id], [UTVAR].[utvnazev] AS [utvnazev], "
    "  [UTVAR].[zeme_cislo] AS [zeme_cislo], [UTVAR].[vyuctgr] AS [vyuctgr], "
    "[UZIVATEL].[uuzivatel_id] AS [uuzivatel_id],   [UZIVATEL].[uzivjmeno] AS [uzivjmeno], "
    "[UTVAR].[personal_id] AS [personal_id], [UTVAR].[prohlizet_id] AS [prohlizet_id], "
    "  [UTVAR].[omezproh_id] AS [omezproh_id], [UPRES].[uutvar_id] AS [utvar_pres], "
    "[UPRES].[utvnazev] AS [utnaz_pres],   [UPRES].[uzivatel_id] AS [uziv_pres], "
    "[UPRES].[personal_id] AS [pers_pres], [UPRES].[prohlizet_id] AS [proh_pres], "
    "  [UPRES].[omezproh_id] AS [omez_pres], [DAN_STRCZ].[cislo_stred] AS [cislo_stred], "
    "[DAN_STRCZ].[cislo_cinnost] AS [cislo_cinnost],   [DAN_STRCZ].[cislo_zakazka] AS "
    "[cislo_zakazka]  FROM [FIRMA], [PRAC], [PPOMER], [UTVAR], [UTVAR] [UPRES], "
    "[UZIVATEL], [DAN] [DAN_UTVAR], [DAN] [DAN_STRCZ]  WHERE          PRAC.firma_id = "
    "PPOMER.firma_id  AND PRAC.ppracovnik_id = PPOMER.pracovnik_id AND FIRMA.ffirma_id = "
    "PPOMER.firma_id AND DAN_UTVAR.firma_id = PPOMER.firma_id AND DAN_UTVAR.pracovnik_id = "
    "PPOMER.pracovnik_id  AND UTVAR.firma_id = DAN_UTVAR.firma_id AND UTVAR.uutvar_id = "
    "DAN_UTVAR.sazba AND UPRES.firma_id = DAN_UTVAR.firma_id  AND UPRES.uutvar_id = "
    "DAN_UTVAR.hodnota AND UZIVATEL.firma_id = UTVAR.firma_id AND UZIVATEL.uuzivatel_id = "
    "UTVAR.uzivatel_id  AND DAN_UTVAR.odkud=0  AND DAN_UTVAR.kod=6100 AND "
    "DAN_UTVAR.cislo=1  AND DAN_STRCZ.firma_id = PPOMER.firma_id AND "
    "DAN_STRCZ.pracovnik_id = PPOMER.pracovnik_id  AND DAN_STRCZ.odkud = 0  AND "
    "DAN_STRCZ.kod = 6101 AND DAN_STRCZ.cislo = 1  AND DAN_STRCZ.mesic = DAN_UTVAR.mesic";

// The first statements of the data phase; the work load rule (index 11) only below 6.06.
const char* const kNuly700[] = {
    "UPDATE STAV_KONFIG SET informace =  0",
    "UPDATE TARIFNI_TRIDA_H SET trida_zvys = 0, tt_minimMES =  0, tt_minimHOD =  0",
    "UPDATE UZIVATEL    SET uziv_param_info =  0, uzivfunkce_omez = 0, uzivfunkce_edit = 0",
    "UPDATE STAV_MES    SET informace =  0",
    "UPDATE ORGANIZACE  SET info_org  =  0",
    "UPDATE POJISTITEL  SET info_cssz =  0",
    "UPDATE POJISTITEL  SET druh_cssz = 10",
    "UPDATE POJISTITEL  SET zdrav_kod = 256",
    "UPDATE POJISTITEL  SET zpsst_kod = 3840",
    "UPDATE POJISTITEL  SET nepritkod = null",
    "UPDATE PPOMER SET druh07 = druh, zapoc_mesice = soc_zdr_dan, zdrpzac = nempzac",
    "UPDATE PPOMER SET zapoc_trvale = 0",
    "UPDATE PPOMER SET flg_dovolena = 0",
    "UPDATE PPOMER SET vracpocmes = 0, l_vracpocmes = 0",
    "UPDATE PPOMER_DOV SET vracevmes = 0",
    "UPDATE PPOMER_MES SET prum_sumames = 0, prum_sumafix = 0",
    "UPDATE PPOMER_DOV_ROK SET flg_dovolena = uzavreno",
    "UPDATE PPOMER_DOV_ROK SET flg_dovolena = flg_dovolena+4 WHERE jenodpr <> 0",
    "UPDATE PPOMER_DOV_ROK SET jenodpr = 0",
    "UPDATE PPOMER_DOV_ROK SET vraczuctov = 0, l_vraczuctov = 0",
};
// Position in kNuly700 counted from 0. A statement put in or taken out above it shifts the
// position, and the version test in dataPhase700 would then hit a different statement.
constexpr int kZapocTrvale700 = 11;

// Each row holds the relation's name, the two tables, the column pairs and the attribute number as
// text. UpgradeTo700 addresses the rows by index, so a row added in the middle changes the bounds
// used there.
const char* const kRelace700[][5] = {
    {"firma_stavmsg", "FIRMA", "STAV_MESSAGE", "ffirma_id=firma_id", "0"},
    {"uzivat_stavmsg", "UZIVATEL", "STAV_MESSAGE", "firma_id=firma_id uuzivatel_id=uzivatel_id",
     "2"},
    {"tart_h", "TARIFNI_TRIDA", "TARIFNI_TRIDA_H", "firma_id=firma_id ttrida_id=trida_id", "0"},
    {"cssz_zpsst", "UZIV_CISELNIK", "POJISTITEL", "firma_id=firma_id uzc_kod=zpsst_kod", "2"},
    {"cssz_zdrav", "UZIV_CISELNIK", "POJISTITEL", "firma_id=firma_id uzc_kod=zdrav_kod", "2"},
    {"cssz_neprit", "POPIS_SLOZKA", "POJISTITEL", "firma_id=firma_id ppsloz_kod=nepritkod", "2"},
};

} // namespace

// A database at 606 first gets the 6.04 step's columns and work tables; any other version goes
// straight to 7.00. verze is handed on unchanged, so dataPhase700 still sees 606 and leaves the
// zapoc_trvale statement out.
bool CKonverzeAccessDB::UpgradeTo700Link(int verze)
{
    if (verze == 606 && !UpgradeTo604(verze))
        return false;
    return UpgradeTo700(verze);
}

// A failure up to the saved query ends the step at once. The result of the data phase is only
// kept: the table relations are still created after it, and it is returned at the end.
bool CKonverzeAccessDB::UpgradeTo700(int verze)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // The saved query outside the phase's own handling: a stop there ends the upgrade.
    m_zpravy.ShowDetail(QStringLiteral("VYBERPRACOVNIKY"));
    // A true from CheckDaoError lets the step go on. Otherwise the exception leaves this method,
    // unlike the failures below, which come back as false.
    try {
        db.DeleteQueryDef(QStringLiteral("VYBERPRACOVNIKY"));
    } catch (const CDaoException& e) {
        if (!CheckDaoError(e, m_aktualni, m_cilova, false, true))
            throw;
    }
    m_zpravy.ShowDetail(QStringLiteral("ZSEST_MLPOMERY"));
    m_zpravy.ShowDetail(QStringLiteral("TARIFNI_TRIDA_H"));
    // OpenTableDef runs outside standardGroup, so the catch below turns its exception into false.
    // The relation and the index are removed because both are made again later under the same
    // names, the index with trida_zvys among its columns.
    try {
        CErTableDef t;
        db.OpenTableDef(t, QStringLiteral("TARIFNI_TRIDA_H"));
        if (!standardGroup([&] { db.DeleteRelation(QStringLiteral("tart_h")); }))
            return false;
        db.OpenTableDef(t, QStringLiteral("TARIFNI_TRIDA_H"));
        if (!standardGroup([&] { t.DeleteIndex(QStringLiteral("XPKTARIFNI_TRIDA_H")); }))
            return false;
    } catch (const CDaoException&) {
        return false;
    }

    showPhase(QStringLiteral("Vytváření tabulek..."));
    for (const KonverzeTabulka& tabulka : kSloupce700) {
        const bool nova = !tabulka.sloupce;
        if (!tableGroup(QString::fromLatin1(tabulka.nazev),
                        nova ? kStavMessage700 : tabulka.sloupce, nova))
            return false;
    }

    showPhase(QStringLiteral("Vytváření indexů..."));
    m_zpravy.ShowDetail(QStringLiteral("TARIFNI_TRIDA_H"));
    if (!standardGroup([&] {
            // Rows already there need a value in trida_zvys before it becomes part of the key.
            // With it in the key, one class can have several rows with the same platnost_od, for
            // example one with step 0 and one with step 1.
            m_database.Execute(
                CDaoSqlText(QStringLiteral("UPDATE TARIFNI_TRIDA_H SET trida_zvys = 0")));
            KonverzeIndex(db, "TARIFNI_TRIDA_H", "XPKTARIFNI_TRIDA_H", true,
                          {"firma_id", "trida_id", "trida_zvys", "platnost_od"});
            KonverzeIndex(db, "STAV_MESSAGE", "XPKSTAV_MESSAGE", true, {"firma_id", "cislo"});
            KonverzeIndex(db, "STAV_MESSAGE", "XIF1STAV_MESSAGE", false, {"firma_id"});
            KonverzeIndex(db, "STAV_MESSAGE", "XIF2STAV_MESSAGE", false,
                          {"firma_id", "uzivatel_id"});
        }))
        return false;
    m_zpravy.ShowDetail(QStringLiteral("POJISTITEL"));
    if (!standardGroup([&] {
            KonverzeIndex(db, "POJISTITEL", "XIF5POJISTITEL", false, {"zdrav_kod", "firma_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF6POJISTITEL", false, {"zpsst_kod", "firma_id"});
            KonverzeIndex(db, "POJISTITEL", "XIF7POJISTITEL", false, {"nepritkod", "firma_id"});
        }))
        return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    m_zpravy.ShowDetail(QStringLiteral("VYBERPRACOVNIKY"));
    if (!standardGroup([&] { KonverzeDotaz(db, "VYBERPRACOVNIKY", kVyberPracovniky700); }))
        return false;

    const bool data = dataPhase700(verze);

    showPhase(QStringLiteral("Vytváření relací..."));
    // Each triple gives the name to show and a half-open index range in kRelace700: 3 and 6 mean
    // rows 3, 4 and 5.
    for (const auto& [detail, od, po] :
         {std::tuple{"STAV_MESSAGE", 0, 3}, std::tuple{"POJISTITEL", 3, 6}}) {
        m_zpravy.ShowDetail(QString::fromLatin1(detail));
        // od and po are copied by init-capture because C++17 does not let a lambda capture
        // structured bindings directly.
        if (!standardGroup([&, od = od, po = po] {
                for (int i = od; i < po; ++i) {
                    const auto& r = kRelace700[i];
                    db.CreateRelation(
                        KonverzeRelace(r[0], r[1], r[2], r[3], QByteArray(r[4]).toInt()));
                }
            }))
            return false;
    }
    return data;
}

// vysledek gathers failures without stopping: a failed section 1 still lets section 2 run, and an
// error in one group of section 3 still lets the next start. A false from the renumbering itself
// ends the method early with the result gathered so far. A transaction must be open on entry,
// since the first CommitTrans comes before any BeginTrans.
bool CKonverzeAccessDB::dataPhase700(int verze)
{
    bool vysledek = true;
    // Section 1: the new columns' values, the holiday dates and the short names.
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    const auto sekce1 = [&] {
        m_zpravy.ShowDetail(QStringLiteral("STAV_KONFIG"));
        if (!standardGroup([&] {
                // The array order matters for PPOMER_DOV_ROK: flg_dovolena first takes uzavreno,
                // then gains 4 where jenodpr is not 0, and only then is jenodpr cleared. With
                // uzavreno 1 and jenodpr 1 the result is 5; clearing jenodpr earlier would leave
                // it at 1.
                for (int i = 0; i < int(std::size(kNuly700)); ++i)
                    if (i != kZapocTrvale700 || verze < 606)
                        m_database.Execute(CDaoSqlText(QString::fromLatin1(kNuly700[i])));
            }))
            return false;
        // What is done so far is made permanent here, so a failure in the tables below cannot undo
        // it. The loop does the same after each table: an error in NEPRIT leaves MZDA and DAN
        // done.
        CommitTrans();
        BeginTrans();
        for (const char* tabulka : {"MZDA", "DAN", "NEPRIT", "SRAZKA"}) {
            m_zpravy.ShowDetail(QString::fromLatin1(tabulka));
            // The service tells a stop itself; it ends the section like the group's own.
            bool zastaveno = false;
            if (!standardGroup([&] {
                    zastaveno = !SetColumnBatched(QString::fromLatin1(tabulka),
                                                  QStringLiteral("infoauto"), 0);
                }) ||
                zastaveno)
                return false;
            CommitTrans();
            BeginTrans();
        }
        // Each holiday year of a relation takes the relation's two holiday dates, as stored.
        m_zpravy.ShowDetail(QStringLiteral("PPOMER"));
        // Hands each row to the callback while the query is still open, so the updates run between
        // reads. Neither update writes a column that its own SELECT reads or filters on.
        const auto radky = [&](const QString& sql, const std::function<void(QSqlQuery&)>& radek) {
            QSqlQuery q = m_database.Run(CDaoSqlText(sql));
            while (q.next())
                radek(q);
        };
        if (!standardGroup([&] {
                radky(QStringLiteral("SELECT firma_id,pracovnik_id,cislo_pp,pdovzac,pdovkon FROM "
                                     "PPOMER "),
                      [&](QSqlQuery& q) {
                          // The WHERE names firm, employee and relation but no year, so a relation
                          // with three holiday years gets the same two dates in all three rows.
                          // The value indexes follow the SELECT's column order.
                          CDaoSqlText sql(QStringLiteral("UPDATE PPOMER_DOV_ROK SET pdovzac = "));
                          sql.appendValue(q.value(3));
                          sql += QStringLiteral(",pdovkon = ");
                          sql.appendValue(q.value(4));
                          sql += QStringLiteral(" WHERE firma_id = ");
                          sql.appendValue(q.value(0));
                          sql += QStringLiteral(" AND pracovnik_id = ");
                          sql.appendValue(q.value(1));
                          sql += QStringLiteral(" AND cislo_pp = ");
                          sql.appendValue(q.value(2));
                          m_database.Execute(sql);
                      });
            }))
            return false;
        // The dates are cleared in a second group because the copying reads them from here. A
        // false from the first group returns before this point, and the dates stay in PPOMER.
        if (!standardGroup([&] {
                m_database.Execute(CDaoSqlText(
                    QStringLiteral("UPDATE PPOMER SET pdovzac = NULL, pdovkon = NULL")));
            }))
            return false;
        // Insurers and offices of kinds 7 and 11 are told apart by their variable symbol; the
        // connection read last decides.
        m_zpravy.ShowDetail(QStringLiteral("ORGANIZACE"));
        if (!standardGroup([&] {
                radky(QStringLiteral("SELECT O.firma_id,O.org_id,B.varsymb FROM ORGANIZACE "
                                     "O,BANK_SPOJ B where O.firma_id = B.firma_id AND O.org_id = "
                                     "B.org_id AND (O.druh = 7 OR O.druh = 11) "),
                      [&](QSqlQuery& q) {
                          CDaoSqlText sql(QStringLiteral("UPDATE ORGANIZACE SET zkratka = "));
                          // A missing variable symbol is written as empty text. An organisation
                          // without a row in BANK_SPOJ is not in the join and keeps its zkratka.
                          sql.appendValue(q.value(2).isNull() ? QStringLiteral("")
                                                              : q.value(2).toString());
                          sql += QStringLiteral(" WHERE firma_id = ");
                          sql.appendValue(q.value(0));
                          sql += QStringLiteral(" AND org_id = ");
                          sql.appendValue(q.value(1));
                          m_database.Execute(sql);
                      });
            }))
            return false;
        return true;
    };
    try {
        if (!sekce1())
            vysledek = false;
    } catch (const CDaoException&) {
        vysledek = false;
    }

    // Section 2: the deductions' new codes and the employer's counterparts.
    showPhase(QStringLiteral("Vytváření složek..."));
    m_zpravy.ShowDetail(QStringLiteral("ODVODY"));
    try {
        CommitTrans();
        BeginTrans();
        bool konec = false;
        if (!standardGroup([&] {
                // 4050 and 4051 move first for two reasons: the splits below work from the new
                // codes 4020 and 4025, and zamestnavatelFirem700 looks at codes from 4040 up,
                // where the old ones would still be found. The new codes lie below 4040 and are
                // not split again there.
                if (!RenumberSlozkaSrazka(4050, 4020) || !RenumberSlozkaSrazka(4051, 4025)) {
                    konec = true;
                    return;
                }
                SplitPrispevekFromSrazka(4020, 4021, 87);
                SplitPrispevekFromSrazka(4025, 4026, 88);
                zamestnavatelFirem700();
            }))
            vysledek = false;
        if (konec)
            return vysledek;
    } catch (const CDaoException&) {
        vysledek = false;
    }

    // Section 3: the wage, compensation, absence and other components in their new ranges,
    // strictly in this order (each move frees the code a later one takes).
    const auto posun = [&](const char* detail, bool triaz,
                           const std::function<bool()>& presuny) -> bool {
        showPhase(QStringLiteral("Posun složek..."));
        m_zpravy.ShowDetail(QString::fromUtf8(detail));
        // Stays true when an exception cuts presuny short: the failure is recorded in vysledek,
        // but the next group still starts. Only a false returned by presuny stops the series.
        bool dal = true;
        try {
            CommitTrans();
            BeginTrans();
            const auto prace = [&] { dal = presuny(); };
            if (triaz) {
                if (!standardGroup(prace))
                    vysledek = false;
            } else {
                prace();
            }
        } catch (const CDaoException&) {
            vysledek = false;
        }
        return dal;
    };
    const auto presunout = [&](std::initializer_list<std::pair<int, int>> dvojice,
                               bool (CKonverzeAccessDB::*presun)(int, int)) {
        for (const auto& [stary, novy] : dvojice)
            if (!(this->*presun)(stary, novy))
                return false;
        return true;
    };
    // Shifts a whole range from its top code down, both ends included: nahoru(2599, 2500, 300)
    // moves 2599 to 2899 first and 2500 to 2800 last.
    const auto nahoru = [&](int od, int po, int posunuti) {
        for (int kod = od; kod >= po; --kod)
            if (!RenumberSlozkaMzdaDan(kod, kod + posunuti))
                return false;
        return true;
    };
    constexpr auto mzda = &CKonverzeAccessDB::RenumberSlozkaMzdaDan;
    constexpr auto neprit = &CKonverzeAccessDB::RenumberSlozkaNeprit;
    if (!posun("MZDA - POJISTNÉ", false, [&] {
            // 3008 goes to 3016 before 3009 takes 3008, and 3007 goes to 3015 before 3006 takes
            // 3007; in reverse, two components would meet under one code. The range shift that
            // follows empties 2500 to 2599 for the NEPRIT group.
            return presunout({{3011, 3018},
                              {3010, 3017},
                              {3008, 3016},
                              {3007, 3015},
                              {3009, 3008},
                              {3006, 3007}},
                             mzda) &&
                   nahoru(2599, 2500, 300);
        }))
        return vysledek;
    if (!posun("MZDA - NÁHRADY", false, [&] {
            // The twelve codes 2400 to 2411 get places of their own first. The shift by 200 then
            // in effect moves only 2412 to 2499, to 2612 to 2699, clear of the 2600 to 2606 just
            // filled. This also empties 2400 to 2499 for the NEPRIT group.
            return presunout({{2403, 2700},
                              {2404, 2701},
                              {2405, 2702},
                              {2406, 2703},
                              {2409, 2704},
                              {2400, 2600},
                              {2401, 2601},
                              {2402, 2602},
                              {2407, 2606},
                              {2408, 2603},
                              {2410, 2604},
                              {2411, 2605}},
                             mzda) &&
                   nahoru(2499, 2400, 200);
        }))
        return vysledek;
    if (!posun("NEPRIT", false, [&] {
            // These targets, and 2400 to 2407 in the loop below, were emptied by the two MZDA
            // groups before, so this group cannot run ahead of them.
            if (!presunout({{2301, 2500}, {2302, 2501}, {2303, 2502}, {2304, 2503}, {2300, 2450}},
                           neprit))
                return false;
            for (int i = 0; i <= 7; ++i)
                if (!RenumberSlozkaNeprit(2200 + i, 2400 + i))
                    return false;
            DeleteSlozkaWithoutItems(2009);
            return RenumberSlozkaNeprit(2008, 2210);
        }))
        return vysledek;
    posun("MZDA - DALSI", true, [&] {
        if (!presunout({{6024, 6070}, {6025, 6071}, {6026, 6072}}, mzda))
            return false;
        // Empties 6019 to 6023, on which the last list depends: it puts 6011 into 6023 and so on
        // down to 6008 into 6020. Its final pair puts 6007 into 6008, free only since the pair
        // before it.
        for (int i = 0; i <= 4; ++i)
            if (!RenumberSlozkaMzdaDan(6019 + i, 6060 + i))
                return false;
        for (int i = 0; i <= 6; ++i)
            if (!RenumberSlozkaMzdaDan(6012 + i, 6050 + i))
                return false;
        return presunout({{6011, 6023}, {6010, 6022}, {6009, 6021}, {6008, 6020}, {6007, 6008}},
                         mzda);
    });
    return vysledek;
}

// Reads the components, assigns the counterpart codes and only then creates the counterparts. The
// query ends with its block before the first split, so rows added by the splits never enter the
// selection.
void CKonverzeAccessDB::zamestnavatelFirem700()
{
    // Each firm's deduction components of kinds U and V (85, 86) between 4040 and 4999 get the
    // first free code ten or more above them, below the code's thousand plus 90.
    std::map<std::pair<qint32, int>, int> druhy;
    {
        QSqlQuery q = m_database.Run(CDaoSqlText(QStringLiteral(
            "SELECT firma_id,psloz_kod,vypocet FROM POPIS_SLOZKA_H where psloz_kod BETWEEN 4040 "
            "AND 4999")));
        while (q.next()) {
            const int vypocet = q.value(2).toInt();
            // For several rows with the same firm and code, emplace keeps the first one read.
            // Components of other kinds are stored with 0, which the assignment loop skips.
            druhy.emplace(std::pair{q.value(0).toInt(), q.value(1).toInt()},
                          vypocet == Vypocet::POHLED_PENZPRAC || vypocet == Vypocet::POHLED_ZIVPPRAC
                              ? vypocet
                              : 0);
        }
    }
    std::set<std::pair<qint32, int>> obsazene;
    std::map<std::pair<qint32, int>, std::pair<int, int>> prirazeni;
    for (const auto& [klic, vypocet] : druhy) {
        obsazene.insert(klic);
        if (vypocet == 0)
            continue;
        const auto& [firma, kod] = klic;
        // The upper bound is the code rounded down to its thousand plus 90, not included: 4040
        // tries 4050 to 4089. From 4080 up the start is already at or past 4090, so such a
        // component gets no counterpart.
        for (int kandidat = kod + 10; kandidat < kod / 1000 * 1000 + 90; ++kandidat) {
            if (obsazene.insert({firma, kandidat}).second) {
                prirazeni[{firma, kandidat}] = {kod, vypocet};
                break;
            }
        }
    }
    // Only the two kinds named above reach prirazeni, so what is not 85 is 86. The counterparts
    // get the same kinds 87 and 88 that dataPhase700 passes for 4021 and 4026.
    for (const auto& [klic, puvodni] : prirazeni)
        SplitPrispevekFromSrazkaFirma(klic.first, puvodni.first, klic.second,
                                      puvodni.second == 85 ? 87 : 88);
}
