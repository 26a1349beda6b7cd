// The data of a data set of 7.04 to 7.99 carried into the layout of 8.00: the yearly tables
// from the quota, the firm's statistics and the settings; the monthly benefit incomes from the
// quarterly ones; the first values of the new columns; the wage components renumbered, derived
// and moved; the country name shortened. Five sections, each tried even when one before
// stopped.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CKonverzeAccessDB.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

// A number as written into a statement: its value, or nothing for an empty one.
QVariant cislo800(const QVariant& hodnota)
{
    // An invalid QVariant counts as null too, so a column that the query did not return ends up as
    // an empty value here instead of stopping the step. A text that is not a number converts to 0.
    return hodnota.isNull() ? QVariant() : QVariant(hodnota.toLongLong());
}

// Leaves a section after a group that the triage stopped (its message already shown).
struct SekceZastavena800
{
};

// A text as written into a statement: an empty one is the empty text.
QVariant text800(const QVariant& hodnota)
{
    // Null turns into '' so that the text columns filled from here hold no NULL, unlike the number
    // columns, where cislo800 keeps the empty value.
    return hodnota.isNull() ? QVariant(QStringLiteral("")) : QVariant(hodnota.toString());
}

} // namespace

// Runs the sections one after another and returns false when an exception ended at least one of
// them. The first transaction call is a commit, so a transaction is expected to be open on entry;
// the normal path leaves a new one open on return. Because of the commits in between, work done
// before a stop is not undone as a whole.
bool CKonverzeAccessDB::dataPhase800()
{
    // The data of this step are strict too: no section is left half done with success.
    struct Prisne
    {
        // A reference to the member itself: the assignment in the initializer yields m_prisne as
        // an lvalue, so one expression both raises the flag and binds it.
        bool& prisne;
        // Lowers the flag on each way out, also when an exception that no section catches leaves
        // the method. It sets false and does not bring back an earlier value, so a caller that had
        // the flag raised finds it lowered.
        ~Prisne() { prisne = false; }
    } prisne{m_prisne = true};
    // Cleared by the two handlers in sekce and nowhere else; a move that merely returns false does
    // not touch it.
    bool vysledek = true;
    // Set when a component move returns false. From then on sekce skips its work, while the result
    // of the phase stays as it was: a failed move and a stopped section are two different
    // outcomes.
    bool konec = false;
    // Errors of the statement leave as exceptions; inside a group they pass through standardGroup,
    // outside one they go straight to sekce.
    const auto sql = [&](const QString& prikaz) { m_database.Execute(CDaoSqlText(prikaz)); };
    // Runs one unit of work under standardGroup. A false from it becomes an exception, because the
    // groups are nested lambdas and a plain return would end just the innermost one and let the
    // next group start.
    const auto skupina = [&](const char* detail, const std::function<void()>& prace) {
        // An empty name leaves the detail on display unchanged, which suits sections that have
        // already shown their own text.
        if (*detail)
            m_zpravy.ShowDetail(QString::fromLatin1(detail));
        if (!standardGroup(prace))
            throw SekceZastavena800{};
    };
    // Hands the rows to the callback one at a time; false from the callback ends the walk without
    // an error. The query stays open while the callback runs its own statements.
    const auto radky = [&](const QString& dotaz, const std::function<bool(QSqlQuery&)>& radek) {
        QSqlQuery q = m_database.Run(CDaoSqlText(dotaz));
        while (q.next())
            if (!radek(q))
                return;
    };
    // Gives the first column of the first row. No row gives an invalid QVariant, whereas MAX over
    // no rows still gives one row holding null, which toInt reads as 0. The callers rely on that
    // difference.
    const auto jedna = [&](const QString& dotaz) {
        QSqlQuery q = m_database.Run(CDaoSqlText(dotaz));
        return q.next() ? q.value(0) : QVariant();
    };
    // A stop inside a section ends that section and fails the phase; the next one still runs.
    const auto sekce = [&](const std::function<void()>& prace) {
        // Checked on entry, so a section that sets konec itself still runs to its own end.
        if (konec)
            return;
        // Just the two expected kinds of exception are turned into a failed result; others pass
        // through to the caller of the phase.
        try {
            prace();
        } catch (const SekceZastavena800&) {
            vysledek = false;
        } catch (const CDaoException&) {
            vysledek = false;
        }
    };

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // The order of the groups matters in places, since later ones read what earlier ones wrote. A
    // stop in one group leaves out all the groups after it in this section.
    sekce([&] {
        skupina("HLASENI_ZP", [&] {
            sql(QStringLiteral("UPDATE HLASENI_ZP SET hodnota = 0, sazba = 0, pocjed = 0"));
        });
        // This has to come before the PRIJMY_SSP group below, which copies nahrzp out of this
        // table.
        skupina("PRIJEM_SSP", [&] { sql(QStringLiteral("UPDATE PRIJEM_SSP SET nahrzp = 0")); });
        skupina("STRED_CINZAK", [&] {
            // Restricted to NULL so that amounts already entered are kept.
            sql(QStringLiteral("UPDATE STRED_CINZAK SET bezny_dal = 0 WHERE bezny_dal is NULL"));
            sql(QStringLiteral("UPDATE STRED_CINZAK SET bezny_md  = 0 WHERE bezny_md  is NULL"));
        });
        skupina("STRED_CINZAK",
                [&] { sql(QStringLiteral("UPDATE STRED_CINZAK SET druh_zar = 0")); });
        skupina("DIVIZE_STRED",
                [&] { sql(QStringLiteral("UPDATE DIVIZE_STRED SET druh_zar = 0")); });
        // One old setting, slozka_mkod, gives the starting value of four new ones, so a firm
        // begins with all four alike.
        skupina("STAV_KONFIG", [&] {
            sql(QStringLiteral("UPDATE STAV_KONFIG SET org_plfksp = 0, nekratit_pvq = slozka_mkod, "
                               "skutecne_ppv = slozka_mkod, neprepoc_ppv = slozka_mkod, "
                               "kontrola_dob = slozka_mkod "));
        });
        // The statistics per year from the quota's years, with the current year added, and
        // the firm's statistical values on every year.
        skupina("STAV_STAT", [&] {
            // Taking the rows with stan_pdoba = 0 alone leaves the other periods of a year out of
            // the yearly table. The current year may still be missing afterwards; the walk over
            // the firms adds it.
            sql(QStringLiteral("INSERT INTO STAV_STAT (firma_id,rok,stat_nace, rozpoc_zam,"
                               "rozpoc_plat,rozpoc_mimo ) SELECT firma_id,rok,NULL,rozpoc_zam,"
                               "rozpoc_plat,rozpoc_mimo FROM STAV_ZPS WHERE stan_pdoba = 0 AND "
                               "rok > 1900"));
            radky(QStringLiteral("SELECT ffirma_id,stat_okec, stat_vlast,stat_mzak,stat_limd,"
                                 "stat_ksml,stat_okres,stat_prfor, stat_nuts,stat_utvar,stat_icz "
                                 "FROM FIRMA"),
                  [&](QSqlQuery& q) {
                      const int firma = q.value(0).toInt();
                      // Has to be read after the insert above. A firm with no year in the quota
                      // gets 0 here, which is below any real computing year, so its current year
                      // is added.
                      const int maxRok = jedna(QStringLiteral("SELECT MAX(rok) AS max_rok FROM "
                                                              "STAV_STAT WHERE firma_id = ") +
                                               FormatInt(firma))
                                             .toInt();
                      // With quota years up to 2007 and a computing year of 2008, 2007 < 2008 adds
                      // the row for 2008; if 2008 is already there, 2008 < 2008 is false and no
                      // duplicate arises. Years lying between the two are not filled in.
                      const QVariant rok = jedna(
                          QStringLiteral("SELECT pocitanyrok FROM STAV_KONFIG WHERE firma_id = ") +
                          FormatInt(firma));
                      // A firm without its settings has no computing year: that is told as
                      // the row not found, and the firm still gets its statistics on the years
                      // it has, as the firms after it do. Ending the walk there would lose
                      // their statistics for good, the firm's columns being dropped later in
                      // this step.
                      if (!rok.isValid()) {
                          if (!CheckDaoError(CDaoException(CDaoException::kNoCurrentRecord,
                                                           QStringLiteral("Recordset"),
                                                           QStringLiteral("No current record.")),
                                             m_aktualni, m_cilova, false, true))
                              throw SekceZastavena800{};
                      } else if (maxRok < rok.toInt())
                          sql(QStringLiteral("INSERT INTO STAV_STAT (firma_id,rok,stat_nace,"
                                             "rozpoc_zam,rozpoc_plat,rozpoc_mimo) VALUES (") +
                              FormatInt(firma) + u',' + FormatInt(rok.toInt()) +
                              QStringLiteral(", NULL, 0, 0, 0)"));
                      // The statement is built after the current year was added, so that the new
                      // row gets the values as well. It has no condition on the year: all years of
                      // the firm receive the same values.
                      CDaoSqlText prikaz(QStringLiteral("UPDATE STAV_STAT SET "));
                      // The names serve both as the columns read from FIRMA and as the columns
                      // written to STAV_STAT, so a name added here must exist in both tables and
                      // in the SELECT above.
                      const char* const cisla[] = {"stat_vlast", "stat_mzak",  "stat_limd",
                                                   "stat_ksml",  "stat_okres", "stat_prfor"};
                      const char* const texty[] = {"stat_nuts", "stat_utvar", "stat_okec",
                                                   "stat_icz"};
                      bool prvni = true;
                      // Adds one assignment and puts the comma before each but the first, so the
                      // two loops can share the list without knowing which of them began it.
                      const auto pridat = [&](const char* sloupec, const QVariant& hodnota) {
                          prikaz += QString::fromLatin1(prvni ? "" : ", ") +
                                    QString::fromLatin1(sloupec) + QStringLiteral(" = ");
                          prikaz.appendValue(hodnota);
                          prvni = false;
                      };
                      for (const char* sloupec : cisla)
                          pridat(sloupec, cislo800(q.value(QString::fromLatin1(sloupec))));
                      for (const char* sloupec : texty)
                          pridat(sloupec, text800(q.value(QString::fromLatin1(sloupec))));
                      prikaz += QStringLiteral(" WHERE firma_id = ");
                      prikaz.appendValue(firma);
                      m_database.Execute(prikaz);
                      return true;
                  });
        });
        // The settings per year likewise; the agreed time takes the working day's length.
        skupina("STAV_DEFAULT", [&] {
            // The same choice of years as for STAV_STAT; the remaining columns stay unset until
            // the UPDATE below.
            sql(QStringLiteral("INSERT INTO STAV_DEFAULT (firma_id,rok)  SELECT firma_id,rok FROM "
                               "STAV_ZPS WHERE stan_pdoba = 0 AND rok > 1900"));
            radky(QStringLiteral("SELECT firma_id,pocitanyrok, velkaorg,pracden,pracmesic, "
                                 "procnahrsv,procprekorg,prockooper,procdalsip,procplfksp, "
                                 "odprac_sm_minut,odprac_sm_procent, limit_presc1,limit_presc2,"
                                 "limit_pohmimo,limit_pohotna FROM STAV_KONFIG"),
                  [&](QSqlQuery& q) {
                      const int firma = q.value(0).toInt();
                      const int maxRok = jedna(QStringLiteral("SELECT MAX(rok) AS max_rok FROM "
                                                              "STAV_DEFAULT WHERE firma_id = ") +
                                               FormatInt(firma))
                                             .toInt();
                      // The firms come from STAV_KONFIG itself here, so the case of a firm without
                      // settings cannot occur. An empty pocitanyrok reads as 0 and adds no row, as
                      // 0 is not below 0.
                      if (maxRok < q.value(1).toInt())
                          sql(QStringLiteral("INSERT INTO STAV_DEFAULT (firma_id,rok) VALUES (") +
                              FormatInt(firma) + u',' + FormatInt(q.value(1).toInt()) + u')');
                      CDaoSqlText prikaz(QStringLiteral("UPDATE STAV_DEFAULT SET "));
                      // Pairs of target column and source column. The source pracden appears
                      // twice, for pracdoba and for pracden, and the two smena columns take the
                      // odprac_sm values; the rest keep their names.
                      const std::pair<const char*, const char*> sloupce[] = {
                          {"velkaorg", "velkaorg"},
                          {"pracdoba", "pracden"},
                          {"pracden", "pracden"},
                          {"pracmesic", "pracmesic"},
                          {"procnahrsv", "procnahrsv"},
                          {"procprekorg", "procprekorg"},
                          {"prockooper", "prockooper"},
                          {"procdalsip", "procdalsip"},
                          {"procplfksp", "procplfksp"},
                          {"smena_minut", "odprac_sm_minut"},
                          {"smena_procent", "odprac_sm_procent"},
                          {"limit_presc1", "limit_presc1"},
                          {"limit_presc2", "limit_presc2"},
                          {"limit_pohmimo", "limit_pohmimo"},
                          {"limit_pohotna", "limit_pohotna"}};
                      bool prvni = true;
                      for (const auto& [cil, zdroj] : sloupce) {
                          prikaz += QString::fromLatin1(prvni ? "" : ", ") +
                                    QString::fromLatin1(cil) + QStringLiteral(" = ");
                          prikaz.appendValue(cislo800(q.value(QString::fromLatin1(zdroj))));
                          prvni = false;
                      }
                      prikaz += QStringLiteral(" WHERE firma_id = ");
                      prikaz.appendValue(firma);
                      // Written to all years of the firm, so past years start with the present
                      // settings too.
                      m_database.Execute(prikaz);
                      return true;
                  });
        });
        skupina("STAV_OZP", [&] {
            // Unlike the two yearly tables, all periods are copied, with stan_pdoba carried along.
            // The two column lists match by position, so a column must be added at the same place
            // in both; pocetkcsb_bod has no source and starts at 0.
            sql(QStringLiteral(
                "INSERT INTO STAV_OZP (firma_id,rok,stan_pdoba,meszacat,meskonec, mzda1az3q_pm,"
                "rplatbakc_kc,fpracdhod_fpd,pocetprac_fpd,odprachod_ph,neodovhod_ph,neoprehod_ph,"
                "neonemhod_ph,odpraczps_ph,neodovzps_ph,neoprezps_ph,neonemzps_ph, odpracztp_ph,"
                "neodovztp_ph,neopreztp_ph,neonemztp_ph, pocetzame_ppz,pocetzzps_ppz,pocetzztp_ppz,"
                "pocetboda_bod,pocetbodb_bod,pocetbodc_bod,pocetkcsb_bod ) SELECT firma_id,rok,"
                "stan_pdoba,meszacat,meskonec, mzda1az3q_pm,rplatbakc_kc,fpracdhod_fpd,"
                "pocetprac_fpd,odprachod_ph,neodovhod_ph,neoprehod_ph,neonemhod_ph,odpraczps_ph,"
                "neodovzps_ph,neoprezps_ph,neonemzps_ph, odpracztp_ph,neodovztp_ph,neopreztp_ph,"
                "neonemztp_ph, pocetzame_ppz,pocetzzps_ppz,pocetzztp_ppz,pocetboda_bod,"
                "pocetbodb_bod,pocetbodc_bod,0 FROM STAV_ZPS WHERE rok > 1900"));
        });
        skupina("STAV_MES_DAN", [&] {
            sql(QStringLiteral(
                "UPDATE STAV_MES_DAN SET druh_org = 4, vracdat_slv = NULL, vracdat_dan = NULL, "
                "vracdat_rok = NULL, vracdat_mes = NULL, vracdat_dansr = NULL, vraceno_slv = 0, "
                "preplslv = 0, preplslvpo1 = 0,  vraceno_rok = 0, preplrok = 0, preplrokpo1 = 0,  "
                "vraceno_mes = 0, preplmes = 0, preplmespo1 = 0"));
        });
        // The statement is captured by an initializer because a structured binding cannot be
        // captured directly before C++20. Two values here are not plain blanks: prum_uvazekdny
        // starts from prum_rozhoddny, and ddvanact starts at the full 12.
        for (const auto& [tabulka, prikaz] :
             {std::pair{"UTVAR", "UPDATE UTVAR SET zdroj_id = NULL, stred_id = NULL, cinn_id = "
                                 "NULL, zakaz_id = NULL, druh_zar = 0"},
              std::pair{"PPOMER_MES",
                        "UPDATE PPOMER_MES SET prum_uvazekdny = prum_rozhoddny, rodd_zapocvydl = "
                        "0, rodd_zapocvydw = 0, rodd_posledden = 0, spoj_sumavzakl = 0, "
                        "zpoj_sumavzakl = 0"},
              std::pair{"PPOMER_DOV_ROK", "UPDATE PPOMER_DOV_ROK SET pdodzac = NULL, pdodkon = "
                                          "NULL, ddvanact = 12, dkraceno = 0"},
              std::pair{"PPOMER_DOV",
                        "UPDATE PPOMER_DOV SET dkraceno = 0, plat_praxe = 0, plat_pstup = 0"}})
            skupina(tabulka, [&, prikaz = prikaz] { sql(QString::fromLatin1(prikaz)); });
        m_zpravy.ShowDetail(QStringLiteral("PPOMER_OZP"));
        // The yearly incomes: the new sums start at 0, the premium comes in hundredths.
        skupina("PRIJMY", [&] {
            // The grouping yields each year once, so the statements below reach a row a single
            // time.
            radky(QStringLiteral("SELECT rok FROM PRIJMY GROUP BY rok"), [&](QSqlQuery& q) {
                const QString rok = FormatInt(q.value(0).toInt());
                sql(QStringLiteral("UPDATE PRIJMY SET nez_prijem = 0, nez_pojistne = 0, "
                                   "sraz_prijem = 0, sraz_pojistne = 0, srazka = 0, penzppr = 0, "
                                   "sraz_zuctovat = 0, zkousky = 0, osobaozp = 0 WHERE rok = ") +
                    rok);
                // Not repeatable: 1234 becomes 123400, and a second run over the same year would
                // multiply it again.
                sql(QStringLiteral(
                        "UPDATE PRIJMY SET zal_pojistne = zal_pojistne*100 WHERE rok = ") +
                    rok);
                return true;
            });
        });
        m_zpravy.ShowDetail(QStringLiteral("PRIJMY_MES"));
        // A quarter's benefit income becomes the income of the quarter's first month.
        skupina("PRIJMY_SSP", [&] {
            // The month is keyed as the last two digits of the year times 100 plus the month. The
            // third quarter of 2007 gives 7*100 + ((3-1)*3 + 1) = 707, July 2007.
            sql(QStringLiteral("INSERT INTO PRIJMY_SSP (firma_id,pracovnik_id,mesic,rok,ctvrtleti,"
                               "vzspoj,prijem,dnp,nahrzp ) SELECT firma_id,pracovnik_id,(rok % "
                               "100)*100+(((ctvrtleti-1)*3)+1), rok,ctvrtleti,vzspoj,prijem,dnp,"
                               "nahrzp FROM PRIJEM_SSP"));
        });
        // Most of these are starting zeros, but UCETNI_OSNOVA copies its two existing columns into
        // the new ones, and SBERNE_MEDIUM starts as NULL where its neighbours start at 0.
        for (const auto& [tabulka, prikaz] :
             {std::pair{"POPIS_SLOZKA_H", "UPDATE POPIS_SLOZKA_H SET kontrola_info = 0"},
              std::pair{"UCETNI_OSNOVA",
                        "UPDATE UCETNI_OSNOVA SET ucet_infow = ucet_info, ucet_infor = ucet_infr"},
              std::pair{"PLATBY_KONFIG", "UPDATE PLATBY_KONFIG SET ucetni_zdr = 0"},
              std::pair{"PLATBY_UTVARY", "UPDATE PLATBY_UTVARY SET ucetni_zdr = 0"},
              std::pair{"UCETNI_MEDIUM", "UPDATE UCETNI_MEDIUM SET korekce_zdr = 0"},
              std::pair{"SBERNE_MEDIUM", "UPDATE SBERNE_MEDIUM SET ucetni_zdr = NULL"},
              std::pair{"FILTR_MEDIA", "UPDATE FILTR_MEDIA SET filtr_zdr = 0"}})
            skupina(tabulka, [&, prikaz = prikaz] { sql(QString::fromLatin1(prikaz)); });
        skupina("RODINA", [&] {
            // Zero goes to all rows first, then the rows with pomer = 2 take over the existing
            // amounts. In the opposite order the zeros would wipe those amounts out.
            for (const char* prikaz :
                 {"UPDATE RODINA SET sniz_danrok_ztp = 0", "UPDATE RODINA SET sniz_danmes_ztp = 0",
                  "UPDATE RODINA SET sniz_danrok_ztp = sniz_danrok WHERE pomer = 2",
                  "UPDATE RODINA SET sniz_danmes_ztp = sniz_danmes WHERE pomer = 2"})
                sql(QString::fromLatin1(prikaz));
        });
        // Closes the work of the groups so far, so a later stop cannot take it back, and gives the
        // deletion below a transaction of its own.
        CommitTrans();
        BeginTrans();
        DeleteSlozkaWithoutItems(2211);
        CommitTrans();
        // The batched updates start after the commit above, with no transaction of this section
        // open; a new one is begun after the loop for the groups that remain.
        for (const char* tabulka : {"MZDA", "NEPRIT", "DAN", "SRAZKA"}) {
            m_zpravy.ShowDetail(QString::fromLatin1(tabulka));
            UpdateAllBatched(
                QString::fromLatin1(tabulka),
                QStringList{QStringLiteral("cislo_zdroj"), QStringLiteral("relace_info")}, 0);
        }
        BeginTrans();
        skupina("UZIVATEL", [&] {
            for (const char* sloupec :
                 {"uzivfunkce_new", "uzivfunkce_del", "uzivfuncfg_new", "uzivfuncfg_del"})
                sql(QStringLiteral("UPDATE UZIVATEL SET ") + QString::fromLatin1(sloupec) +
                    QStringLiteral(" = 0"));
        });
        skupina("HLASENI_ZP", [&] {
            sql(QStringLiteral("UPDATE HLASENI_ZP SET hodnota = 0, sazba = 0, pocjed = 0"));
        });
    });

    // The employer's insurance components renumbered, each move freeing the code a later one
    // takes; a move that fails leaves the rest of the phase out, and the step goes on.
    showPhase(QStringLiteral("Posun složek..."));
    m_zpravy.ShowDetail(QStringLiteral("MZDA - POJISTNÉ"));
    sekce([&] {
        CommitTrans();
        BeginTrans();
        skupina("", [&] {
            // Moves a block of codes upwards, starting from its highest code. For 3086 to 3050 by
            // 10, 3086 goes to 3096 first, and when 3076 moves to 3086 that code is already free;
            // going upwards, 3050 would land on 3060 while it was still in use. The first failure
            // ends the block.
            const auto dolu = [&](int od, int po, int posun) {
                for (int kod = od; kod >= po; --kod)
                    if (!RenumberSlozkaMzdaDan(kod, kod + posun))
                        return false;
                return true;
            };
            // The order is a chain and must not be sorted: 3011 goes to 3020, then 3027 takes
            // 3011, 3018 takes 3027, 3009 takes 3018, 3025 takes 3009, 3016 takes 3025 and 3007
            // takes 3016. The first five targets, 3020 to 3024, are free because the blocks were
            // moved beforehand.
            const std::pair<int, int> dvojice[] = {
                {3011, 3020}, {3012, 3021}, {3013, 3022}, {3014, 3023}, {3015, 3024},
                {3029, 3013}, {3028, 3012}, {3027, 3011}, {3006, 3015}, {3010, 3019},
                {3026, 3010}, {3018, 3027}, {3009, 3018}, {3025, 3009}, {3017, 3026},
                {3008, 3017}, {3016, 3025}, {3007, 3016}, {3005, 3008}, {1108, 1115}};
            const auto presuny = [&] {
                for (const auto& [stary, novy] : dvojice)
                    if (!RenumberSlozkaMzdaDan(stary, novy))
                        return false;
                return true;
            };
            // The blocks go from the top: the second lands on 3045 to 3056, partly vacated by the
            // first, and the third on 3035 to 3039, vacated by the second. The && stops at the
            // first false. The copy and the splits use the new numbers, so 3024 is the former 3015
            // and 3016 the former 3007.
            konec = !(dolu(3086, 3050, 10) && dolu(3041, 3030, 15) && dolu(3024, 3020, 15) &&
                      presuny() && CopySlozkaDan(3024, 3014) && SplitSlozkaDan(3016, 6006) &&
                      SplitSlozkaDan(3019, 6007) && SplitSlozkaDan(3025, 6008));
        });
    });

    // The overpayments live among the tax items from 2008 on: a firm's items of the months
    // from its computing month on move, those of the months it has already closed stay.
    showPhase(QStringLiteral("Posun složek..."));
    sekce([&] {
        m_zpravy.ShowDetail(QStringLiteral("DAN - Přeplatky"));
        // Ends the open transaction, since each firm below gets its own.
        CommitTrans();
        skupina("", [&] {
            radky(QStringLiteral("SELECT firma_id,pocitanymes,pocitanyrok FROM STAV_KONFIG"),
                  [&](QSqlQuery& q) {
                      // The month key before January 2008 is the least.
                      constexpr int kPred2008 = 800;
                      // The same month key as in PRIJMY_SSP: March 2008 gives 3 + 100*8 = 803.
                      const int mesic =
                          qint16(q.value(1).toInt()) + 100 * (qint16(q.value(2).toInt()) % 100);
                      // A firm computing November 2007 has the key 711 and is raised to 800, so
                      // its move starts with January 2008, key 801. A firm at 803 keeps 803.
                      const int od = std::max(mesic, kPred2008);
                      BeginTrans();
                      // These are the codes after the renumbering, so this section depends on the
                      // previous one having run.
                      for (const int kod : {3017, 3020, 3026})
                          if (!MoveSlozkaMzdaToDan(kod, q.value(0).toInt(), od)) {
                              // Ends the walk over the firms and leaves out the sections that
                              // follow. Firms handled earlier stay moved, as their transactions
                              // are already committed.
                              konec = true;
                              return false;
                          }
                      CommitTrans();
                      return true;
                  });
        });
        // Opens a transaction again, as the next section begins its statement with a commit.
        BeginTrans();
    });

    showPhase(QStringLiteral("Aktualizace složek..."));
    sekce([&] {
        m_zpravy.ShowDetail(QStringLiteral("DAN - PŘÍJEM"));
        skupina("", [&] {
            // The codes are the new ones again. Each text is a list of assignments that is taken
            // apart at commas and at the first equals sign, so an expression containing a comma
            // would break the combined statement.
            const std::pair<const char*, int> prevody[] = {
                {"pocjed = pocjed*100, pocdal = pocdal*100", 3004},
                {"pocjed = pocjed*100, sazba  = sazba *100", 3008},
                {"pocjed = pocjed*100", 3009},
                {"pocjed = pocjed*100", 3012},
                {"hodnota = 0, pocjed = pocjed*100", 3045},
                {"sazba = 0", 3016},
                {"sazba = 0", 3019},
                {"sazba = 0", 3025}};
            // All the codes in one pass over the items, each row written once with what its
            // code's assignments give; where that statement fails (it changed nothing), each
            // code in turn, so the error reaches the triage as it did.
            std::vector<QString> sloupce;
            // Collects the WHEN branches per column, while sloupce keeps the columns in the order
            // they first appear. For sazba this gives 3008 THEN sazba *100, and 0 for 3016, 3019
            // and 3025.
            std::map<QString, QStringList> vetve;
            QStringList kody;
            for (const auto& [prirazeni, kod] : prevody) {
                kody.append(FormatInt(kod));
                for (const QString& p : QString::fromLatin1(prirazeni).split(u',')) {
                    const QString sloupec = p.section(u'=', 0, 0).trimmed();
                    // Has to be tested before the append below, because the operator[] there
                    // creates the entry and the column would then never reach the list.
                    if (!vetve.count(sloupec))
                        sloupce.push_back(sloupec);
                    vetve[sloupec].append(QStringLiteral(" WHEN ") + FormatInt(kod) +
                                          QStringLiteral(" THEN ") + p.section(u'=', 1).trimmed());
                }
            }
            // Only a row that the assignments change is written: the columns are integer
            // columns, where a value IS what the assignment gives only if the assignment would
            // store it as it stands (NULL stays NULL, 0 times 100 stays 0).
            QStringList sady, stejne;
            for (const QString& sloupec : sloupce) {
                // The ELSE branch returns the column itself: a row of code 3004 takes part because
                // of pocjed and pocdal, and its sazba and hodnota must come out unchanged.
                const QString hodnota = QStringLiteral("CASE kod") +
                                        vetve[sloupec].join(QString()) + QStringLiteral(" ELSE ") +
                                        sloupec + QStringLiteral(" END");
                sady.append(sloupec + QStringLiteral(" = ") + hodnota);
                stejne.append(sloupec + QStringLiteral(" IS (") + hodnota + u')');
            }
            try {
                // Earlier work is committed first, so the combined statement runs in a transaction
                // of its own. Both calls stand inside the try, so a failure in them also leads to
                // the code by code way.
                CommitTrans();
                BeginTrans();
                // The right sides see the row as it was before the statement, so the assignments
                // do not affect one another. NOT around the joined comparisons selects a row as
                // soon as one column would differ.
                sql(QStringLiteral("UPDATE DAN SET ") + sady.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE kod IN (") + kody.join(u',') +
                    QStringLiteral(") AND NOT (") + stejne.join(QStringLiteral(" AND ")) + u')');
                // Leaves the group after success. Falling through to the loop below would multiply
                // the same amounts by 100 a second time.
                return;
            } catch (const CDaoException&) {
            }
            // Reached only after the combined statement threw. An exception from here is no longer
            // swallowed and goes on to standardGroup.
            for (const auto& [prirazeni, kod] : prevody)
                UpdateWhereBatched(QStringLiteral("DAN"), QString::fromLatin1(prirazeni),
                                   QStringLiteral("kod = ") + FormatInt(kod));
        });
    });

    showPhase(QStringLiteral("ZEME_PLATKOEF"));
    sekce([&] {
        m_zpravy.ShowDetail(QStringLiteral("ZEME_PLATKOEF - Česká republika"));
        CommitTrans();
        BeginTrans();
        skupina("", [&] {
            // The condition on the old name leaves a name that the user has changed as it is, and
            // a repeated run finds nothing to do.
            sql(QStringLiteral("UPDATE ZEME_PLATKOEF SET zeme_nazev = 'ČR' WHERE zzeme_cislo = 1 "
                               "AND zeme_nazev = 'Česká republika' "));
        });
    });
    // Still true when a component move returned false and the later sections were skipped; false
    // means that at least one section ended by an exception.
    return vysledek;
}
