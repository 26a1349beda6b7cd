// The firm's data updates after an upgrade of the data set: which versions run them, the
// version the firm carries while its employees are still to be recalculated, and what a
// cancelled recalculation leaves.

#include "KonfiguraceTestSupport.h"
#include "PoUpgradeZaznam.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSberneMedium.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

class PoUpgradeTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        KonfiguraceTest::SetUp();
        exec("INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (1, 'Pila', 600)");
        exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
             "(1, 7, 'ADAM', 4)");
    }
    qint32 verze() { return value(QStringLiteral("SELECT verze FROM FIRMA")).toInt(); }
    // The firm's own organisation (Brno, number 12345678) and its workplace number 3.
    void vlastniOrganizace()
    {
        CAoOrganizace firma;
        firma.druh = CAoOrganizace::kFirma;
        firma.nazev = QStringLiteral("Pila");
        firma.misto = QStringLiteral("Brno");
        firma.ico_kod = QStringLiteral("12345678");
        sluzby.organizace =
            data.InsertOrganizace(1, false, false, firma, 0, CAoAdresa(), CAoBankSpojeni());
        ASSERT_GT(sluzby.organizace, 0);
        sluzby.cisloPrac = 3;
        // The period state of the opened firm holds the same.
        stav.firma = 1;
        stav.org = sluzby.organizace;
        stav.cisloPrac = 3;
    }
    void nastavVerzi(qint32 v) { exec(QStringLiteral("UPDATE FIRMA SET verze=%1").arg(v)); }

    PoUpgradeZaznam sluzby;
};

} // namespace

// Equal versions need nothing; a firm older than 5.00 or newer than the program is refused;
// none of them touches the firm.
TEST_F(PoUpgradeTest, RefusedAndFinishedPairsTouchNothing)
{
    struct Pripad
    {
        qint32 stara, nova;
        int vysledek;
    };
    for (const Pripad& p : {Pripad{1000, 1000, 1}, Pripad{499, 1000, 0}, Pripad{1001, 1000, 0}}) {
        nastavVerzi(p.stara);
        EXPECT_EQ(data.RunPostUpgrade(p.stara, p.nova, true, sluzby), p.vysledek) << p.stara;
        EXPECT_EQ(verze(), p.stara);
    }
    EXPECT_TRUE(sluzby.volani.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SESTAVY_LST")), 0);
}

// Without the recalculation a firm of 6.00 is updated and ends at 10.00 at once: its holidays
// of 2010 written afresh, the built-in reports registered, the firm read again.
TEST_F(PoUpgradeTest, WithoutRecalculationTheFirmEndsAtTheProgramsVersion)
{
    EXPECT_EQ(data.RunPostUpgrade(600, 1000, false, sluzby), 1);
    EXPECT_EQ(sluzby.volani, (QStringList{"kategorie", "svatky 2010", "verze 1000", "nacti",
                                          "pruchod 806", "pruchod 908", "pruchod 1000"}));
    EXPECT_EQ(verze(), 1000);
    EXPECT_GT(count(QStringLiteral("SESTAVY_LST"), QStringLiteral("firma_id=1")), 0);
    EXPECT_GT(count(QStringLiteral("SESTAVY_ULST"), QStringLiteral("uzivatel_id=7")), 0);
}

// With the recalculation the firm carries 9.99 until every employee is recalculated; finished
// it is 10.00, cancelled it stays 9.99, and the next login only recalculates (no updates
// again), still from 8.04, which the data set's settings keep until the recalculation ends.
// Before 2006 no holidays are generated. The set-up stage in the high word stays.
TEST_F(PoUpgradeTest, TheFirmCarriesNineNineNineUntilTheRecalculationEnds)
{
    const qint32 etapa = 3 << 16;
    nastavVerzi(etapa | 804);
    sluzby.rok = 2005;
    sluzby.dokoncit = false;
    EXPECT_EQ(data.RunPostUpgrade(etapa | 804, 1000, true, sluzby), 0);
    EXPECT_EQ(sluzby.volani,
              (QStringList{"kategorie", QStringLiteral("verze %1").arg(etapa | 999), "nacti",
                           "pruchod 806", "pruchod 908", "pruchod 1000", "prepocet 804 1000"}));
    EXPECT_EQ(verze(), etapa | 999);
    EXPECT_EQ(sluzby.predPrepoctem, 804);

    sluzby.volani.clear();
    EXPECT_EQ(data.RunPostUpgrade(etapa | 999, 1000, true, sluzby), 0);
    EXPECT_EQ(sluzby.volani, QStringList{"prepocet 804 1000"});
    sluzby.volani.clear();
    sluzby.dokoncit = true;
    EXPECT_EQ(data.RunPostUpgrade(etapa | 999, 1000, true, sluzby), 1);
    EXPECT_EQ(sluzby.volani,
              (QStringList{"prepocet 804 1000", QStringLiteral("verze %1").arg(etapa | 1000)}));
    EXPECT_EQ(verze(), etapa | 1000);
    EXPECT_EQ(sluzby.predPrepoctem, std::nullopt);

    // Without a kept version (settings that cannot be written) the recalculation goes on from
    // 9.99; a kept version that is no older one is not believed.
    for (const std::optional<qint32> kept :
         {std::optional<qint32>(), std::optional<qint32>(999), std::optional<qint32>(1000)}) {
        nastavVerzi(999);
        sluzby.predPrepoctem = kept;
        sluzby.volani.clear();
        EXPECT_EQ(data.RunPostUpgrade(999, 1000, true, sluzby), 1);
        EXPECT_EQ(sluzby.volani.value(0), QStringLiteral("prepocet 999 1000"));
    }
}

// Before 8.00 the employer's contributions of the methods 'W' and 'X' lose their last month in
// every month and employee; other deductions keep it. Each update leaves its statement trace,
// readable by the owner only.
TEST_F(PoUpgradeTest, BeforeEightHundredTheEmployersContributionsLoseTheirLastMonth)
{
    nastavVerzi(702);
    exec("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, odkud, kod, cislo, posledni_mesic, "
         "posledni_rok) VALUES (1, 10, 2561, 0, 4010, 1, 6, 2010), (1, 11, 2562, 0, 4010, 1, 9, "
         "2011), (1, 10, 2561, 0, 5010, 1, 7, 2010)");
    EXPECT_EQ(data.RunPostUpgrade(702, 1000, false, sluzby), 1);
    EXPECT_EQ(count(QStringLiteral("SRAZKA"), QStringLiteral("kod=4010 AND posledni_mesic=0")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT sum(posledni_rok) FROM SRAZKA WHERE kod=4010")).toInt(),
              4021);
    EXPECT_EQ(value(QStringLiteral("SELECT posledni_mesic FROM SRAZKA WHERE kod=5010")).toInt(), 7);
    for (const char* soubor : {"konvpdata702_800.txt", "konvpdata702_806.txt",
                               "konvpdata702_908.txt", "konvpdata702_1000.txt"}) {
        const QFileInfo trace(QFileInfo(path).dir().filePath(QLatin1String(soubor)));
        ASSERT_TRUE(trace.exists()) << soubor;
        EXPECT_EQ(trace.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions());
    }
    // The statements are traced without their values: the component's code and the month
    // written are bound, not in the text.
    QFile trace(QFileInfo(path).dir().filePath(QStringLiteral("konvpdata702_800.txt")));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("UPDATE SRAZKA SET posledni_mesic=?")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u'?')) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("4010"))) << text.toStdString();
}

// A firm of 8.05 gets the components of 8.06, 9.00 and 9.08 it lacks, each from the built-in
// definition with the method, the added bits and the accounts of its table: sickness 2300 of
// the 2009 rules (method 191, 0x0100 | 0x81, the accounts of 2400), the wage-loss compensation
// 2211 (tax bit 0x01 added, debit of 2000, credit of 2400), the accounted base 6015. A
// definition the firm has keeps its texts; the old premium overview list 80 goes.
TEST_F(PoUpgradeTest, AFirmOfEightFiveGetsTheComponentsItLacksAndKeepsItsOwn)
{
    nastavVerzi(805);
    exec("INSERT INTO POPIS_SLOZKA (firma_id, ppsloz_kod) VALUES (1, 2301)");
    exec("INSERT INTO POPIS_SLOZKA_T (firma_id, psloz_kod, jazyk, nazev) VALUES "
         "(1, 2301, 1, 'Úraz po našem')");
    exec("INSERT INTO SESTAVY_FILTR (kod_lst, firma_id, poradi, typ_filtru, typ_vyberu, kategorie, "
         "druh) VALUES (80, 1, 1, 0, 777, 0, 0)");
    EXPECT_EQ(data.RunPostUpgrade(805, 1000, false, sluzby), 1);
    const auto radek = [&](int kod) {
        return value(QStringLiteral(
                         "SELECT vypocet || ' ' || danzapocet || ' ' || informace || ' "
                         "' || infsumace || ' ' || infkategor || ' ' || ifnull(dat_ucet_kod, 0) "
                         "|| ' ' || ifnull(dal_ucet_kod, 0) FROM POPIS_SLOZKA_H WHERE "
                         "firma_id=1 AND psloz_kod=%1")
                         .arg(kod))
            .toString();
    };
    EXPECT_EQ(radek(2300), QStringLiteral("191 64 385 53 2 24000 24001"));
    EXPECT_EQ(radek(2211), QStringLiteral("196 65 384 53 2 20000 24001"));
    EXPECT_EQ(radek(6015), QStringLiteral("0 64 384 53 2 0 0"));
    EXPECT_EQ(radek(2504), QStringLiteral("199 64 385 53 2 0 0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT zkratka FROM POPIS_SLOZKA_T WHERE psloz_kod=2300")).toString(),
        QStringLiteral("Nemoc"));
    EXPECT_EQ(radek(2301), QString());
    EXPECT_EQ(
        value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE psloz_kod=2301")).toString(),
        QStringLiteral("Úraz po našem"));
    EXPECT_EQ(
        count(QStringLiteral("SESTAVY_FILTR"), QStringLiteral("kod_lst=80 AND typ_vyberu=777")), 0);
}

// The updates that create components show the wait cursor while they write them: each of the
// four (8.06, 9.00, 9.02, 9.08) begins it once and ends it, the media update of 10.00 begins it
// afresh for its media, its components and its lists (three times), and no component of theirs
// is created without it.
TEST_F(PoUpgradeTest, TheComponentUpdatesWriteUnderTheWaitCursor)
{
    ASSERT_NO_FATAL_FAILURE(vlastniOrganizace());
    struct Pripad
    {
        const char* nazev;
        int zapnuti;
        std::function<void()> update;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {"806", 1, [&] { data.FixDataBefore806Components(805, 1000, sluzby); }},
             {"900", 1, [&] { data.FixDataBefore900Components(899, 1000, sluzby); }},
             {"902", 1, [&] { data.FixDataBefore902(901, 1000, sluzby, std::nullopt); }},
             {"908", 1, [&] { data.FixDataBefore908Components(907, 1000, sluzby); }},
             {"1000", 3, [&] { data.FixDataBefore1000Media(910, 1000, sluzby); }}}) {
        SCOPED_TRACE(p.nazev);
        sluzby.zapnutiKurzoru = sluzby.vychoziSKurzorem = sluzby.vychoziBezKurzoru = 0;
        p.update();
        EXPECT_EQ(sluzby.zapnutiKurzoru, p.zapnuti);
        EXPECT_EQ(sluzby.kurzor, 0);
        EXPECT_GT(sluzby.vychoziSKurzorem, 0);
        EXPECT_EQ(sluzby.vychoziBezKurzoru, 0);
    }
}

// The code lists' keys of 7.04, the deductions' reset of 8.00 and the three employee passes
// show the wait cursor for their span, the passes under their own windows too; a stored
// version at or above an update's runs nothing of it.
TEST_F(PoUpgradeTest, TheCodeListKeysTheDeductionResetAndTheEmployeePassesRunUnderTheWaitCursor)
{
    // (update, times the cursor is begun, passes run under it)
    for (const auto& [nazev, update, zapnuti, pruchodu] :
         std::vector<std::tuple<const char*, std::function<void()>, int, int>>{
             {"704", [&] { data.FixDataBefore704CodeListTexts(702, 1000, 1, sluzby); }, 1, 0},
             {"800", [&] { data.FixDataBefore800Items(702, 1000, sluzby); }, 1, 0},
             {"806", [&] { data.FixDataBefore806Employees(805, 1000, sluzby); }, 1, 1},
             {"908", [&] { data.FixDataBefore908Employees(807, 1000, sluzby); }, 1, 1},
             {"1000", [&] { data.FixDataBefore1000Employees(999, 1000, sluzby); }, 1, 1},
             {"908 at 908", [&] { data.FixDataBefore908Employees(908, 1000, sluzby); }, 0, 0}}) {
        SCOPED_TRACE(nazev);
        sluzby.zapnutiKurzoru = sluzby.pruchodySKurzorem = 0;
        update();
        EXPECT_EQ(sluzby.zapnutiKurzoru, zapnuti);
        EXPECT_EQ(sluzby.kurzor, 0);
        EXPECT_EQ(sluzby.pruchodySKurzorem, pruchodu);
    }
}

// A firm of 9.01 receives the tariff editions of April, June and July 2009 in turn. Its open
// table of type 1 from 2008 ends on 31 March 2009; the April table of class 1 ends on 31 May
// when the June edition takes over (6 550 in grade 1); July adds the increase levels 104 and
// 102 (class 16 grade 12: 39 110). Every row carries the practice row and the class's
// guaranteed wages. A table of the clerk's own type 3 stays open, also from a later date.
TEST_F(PoUpgradeTest, ATariffEditionIsWrittenUnderAWindowThatNamesTheFirmAndEachClass)
{
    // From 9.05 only the edition of July 2009 is due: two tables (1/104 and 2/102), each of
    // the classes T 01 and T 16, so four steps of a window set for sixteen.
    nastavVerzi(905);
    EXPECT_EQ(data.RunPostUpgrade(905, 1000, false, sluzby), 1);
    const QString trida01 = QStringLiteral("Import tarifní třídy (T 01)");
    const QString trida16 = QStringLiteral("Import tarifní třídy (T 16)");
    EXPECT_EQ(sluzby.prubehy, (QStringList{"create 5161 Pila", "Import tabulek tarifních platů",
                                           "range 0-16", "wait", trida01, "step", trida16, "step",
                                           trida01, "step", trida16, "step", "end wait"}));
}

TEST_F(PoUpgradeTest, AFirmOfNineOneReceivesTheTariffEditionsOf2009InTurn)
{
    nastavVerzi(901);
    exec("INSERT INTO TARIFNI_TRIDA (firma_id, ttrida_id) VALUES (1, 257), (1, 769)");
    exec("INSERT INTO TARIFNI_TRIDA_H (firma_id, trida_id, trida_zvys, trida_typ, platnost_od, "
         "tt_stupen01) VALUES (1, 257, 0, 1, '2008-01-01', 5000), "
         "(1, 769, 0, 3, '2008-01-01', 4000), (1, 769, 0, 3, '2009-08-01', 4100)");
    sluzby.tarify.tridy = {257, 769};
    EXPECT_EQ(data.RunPostUpgrade(901, 1000, false, sluzby), 1);
    const auto radky = [&](int trida, int zvys) {
        const QString r =
            value(QStringLiteral(
                      "SELECT group_concat(r, '|') FROM (SELECT date(platnost_od) || ' ' || "
                      "ifnull(date(platnost_do), '-') || ' ' || tt_stupen01 || ' ' || "
                      "ifnull(tt_stupen12, 0) || ' ' || ifnull(tt_stpraxe11, 0) || ' ' || "
                      "ifnull(tt_stpraxe12, 0) || ' ' || ifnull(tt_minimMES, 0) || ' ' || "
                      "ifnull(tt_minimHOD, 0) AS r FROM TARIFNI_TRIDA_H WHERE trida_id=%1 AND "
                      "trida_zvys=%2 ORDER BY platnost_od)")
                      .arg(trida)
                      .arg(zvys))
                .toString();
        return r.isEmpty() ? QStringList() : r.split(u'|');
    };
    EXPECT_EQ(radky(257, 0), (QStringList{"2008-01-01 2009-03-31 5000 0 0 0 0 0",
                                          "2009-04-01 2009-05-31 6320 9530 32 0 1000 10",
                                          "2009-06-01 - 6550 9870 32 0 1000 10"}));
    EXPECT_EQ(radky(257, 104), (QStringList{"2009-07-01 - 7680 11580 32 0 1000 10"}));
    EXPECT_EQ(radky(528, 102), (QStringList{"2009-07-01 - 26040 39110 32 0 16000 160"}));
    EXPECT_EQ(radky(1030, 0), (QStringList{"2009-06-01 - 15520 23710 32 0 6000 60"}));
    EXPECT_EQ(radky(769, 0).size(), 2);
    EXPECT_EQ(count(QStringLiteral("TARIFNI_TRIDA_H"),
                    QStringLiteral("trida_id=769 AND platnost_do IS NULL")),
              2);
    EXPECT_EQ(value(QStringLiteral("SELECT tt_nazev || '|' || tt_stupen FROM TARIFNI_TRIDA_T "
                                   "WHERE trida_id=528"))
                  .toString(),
              QStringLiteral("T 16|St. "));
    EXPECT_EQ(sluzby.nacteniTarifu, 3);
    // The components of 9.02 came with the first edition.
    EXPECT_EQ(count(QStringLiteral("POPIS_SLOZKA_H"), QStringLiteral("psloz_kod=2230")), 1);
}

// A firm of 5.03 beside another firm of the same data set: its kinds of relation 20 and 49 go
// up by twenty, 70 becomes 90, 50 and 69 stay; its organisations and addresses take the state
// code 512, the other firm's keep theirs. The later corrections follow: corrections of other
// months of 3000 to 3002 go, the month's own stay; the bank code 0400 becomes 2700 for bank
// connections and for banks (kind 5) only; the yes/no settings take one bit each (0x30 of
// the tariff setting is yes, 0x20 no); the accounting media take the new cost source.
TEST_F(PoUpgradeTest, AFirmOfFiveThreeHasItsOwnDataCorrectedAndNoOtherFirms)
{
    nastavVerzi(503);
    exec("INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (2, 'Jiná', 503)");
    exec("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, druh) VALUES (1, 1, 1, 20), "
         "(1, 1, 2, 49), (1, 1, 3, 50), (1, 1, 4, 69), (1, 1, 5, 70), (2, 1, 1, 70)");
    exec("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod, stat_kod) VALUES "
         "(1, 1, 5, 'Banka', '0400', 0), (1, 2, 2, 'Pojišťovna', '0400', 0), "
         "(2, 3, 5, 'Banka', '0400', 0)");
    exec("INSERT INTO ADRESA (firma_id, adresa_id, stat_kod) VALUES (1, 1, 0), (2, 2, 0)");
    exec("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, ucet, ustav) VALUES (1, 1, '123', '0400'), "
         "(2, 2, '456', '0400')");
    exec("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, cislo_pp, odkud, kod, cislo) VALUES "
         "(1, 1, 2561, 1, 0, 3000, 1), (1, 1, 2561, 1, 3, 3000, 1), (1, 1, 2561, 1, 3, 3002, 1), "
         "(1, 1, 2561, 1, 3, 3010, 1)");
    exec("INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, slozka_mkod, nekratit_pvq, "
         "skutecne_ppv, neprepoc_ppv, kontrola_dob) VALUES (1, 1, 2010, 3, 48, 16, 2, 0)");
    exec("INSERT INTO UCETNI_MEDIUM (firma_id, umedium_id, korekce_zdr) VALUES (1, 1, 0)");
    EXPECT_EQ(data.RunPostUpgrade(503, 1000, false, sluzby), 1);

    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(druh, ' ') FROM (SELECT druh FROM PPOMER "
                                   "WHERE firma_id=1 ORDER BY cislo_pp)"))
                  .toString(),
              QStringLiteral("40 69 50 69 90"));
    EXPECT_EQ(value(QStringLiteral("SELECT druh FROM PPOMER WHERE firma_id=2")).toInt(), 70);
    // With the insurers 228 and 205 the updates of 9.02 and 9.10 add.
    EXPECT_EQ(count(QStringLiteral("ORGANIZACE"), QStringLiteral("stat_kod=512")), 4);
    EXPECT_EQ(count(QStringLiteral("ADRESA"), QStringLiteral("firma_id=2 AND stat_kod=0")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ico_kod, ' ') FROM (SELECT ico_kod FROM "
                                   "ORGANIZACE ORDER BY org_id)"))
                  .toString(),
              QStringLiteral("2700 0400 0400 228 205"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ustav, ' ') FROM (SELECT ustav FROM "
                                   "BANK_SPOJ ORDER BY bspoj_id)"))
                  .toString(),
              QStringLiteral("2700 0400 0300 0300"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(odkud || '/' || kod, ' ') FROM (SELECT * "
                                   "FROM MZDA ORDER BY odkud, kod)"))
                  .toString(),
              QStringLiteral("0/3000 3/3010"));
    EXPECT_EQ(value(QStringLiteral("SELECT slozka_mkod || nekratit_pvq || skutecne_ppv || "
                                   "neprepoc_ppv || kontrola_dob FROM STAV_KONFIG"))
                  .toString(),
              QStringLiteral("11010"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UCETNI_MEDIUM u JOIN STRED_CINZAK s ON "
                                   "s.strcinzak_id = u.korekce_zdr AND s.firma_id = 1 WHERE "
                                   "s.nazev = 'Zdroj1' AND s.ucetni_kod = '3100'"))
                  .toInt(),
              1);
    EXPECT_EQ(count(QStringLiteral("POPIS_SLOZKA_H"), QStringLiteral("psloz_kod IN (1120, 1108)")),
              2);
}

// A firm of 6.99: its pension component 4020 is renamed in both languages it keeps; 3000 keeps
// the high bits of its word and takes the built-in low ones (0x0181); 3003, created, ends with
// the built-in word alone (0x01); 3009, which 7.00 does not create, stays missing; the tariff
// table of 2007 starts on 1 January 2007 (class 1 grade 1: 5 460).
TEST_F(PoUpgradeTest, AFirmOfSixNineNineGetsTheComponentsAndTariffsOfSevenHundred)
{
    nastavVerzi(699);
    exec("INSERT INTO POPIS_SLOZKA (firma_id, ppsloz_kod) VALUES (1, 3000), (1, 4020)");
    exec("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet, informace) VALUES "
         "(1, 3000, 109, 385), (1, 4020, 85, 2)");
    exec("INSERT INTO POPIS_SLOZKA_T (firma_id, psloz_kod, jazyk, nazev, zkratka) VALUES "
         "(1, 4020, 1, 'Penzijko', 'PP'), (1, 4020, 2, 'Pension', 'P')");
    EXPECT_EQ(data.RunPostUpgrade(699, 1000, false, sluzby), 1);
    const auto informace = [&](int kod) {
        return value(
            QStringLiteral("SELECT informace FROM POPIS_SLOZKA_H WHERE psloz_kod=%1").arg(kod));
    };
    EXPECT_EQ(informace(3000).toInt(), 0x0181);
    EXPECT_EQ(informace(3003).toInt(), 0x01);
    EXPECT_FALSE(informace(3009).isValid());
    EXPECT_EQ(count(QStringLiteral("POPIS_SLOZKA_T"),
                    QStringLiteral("psloz_kod=4020 AND nazev='Penzijní připojištění' AND "
                                   "zkratka='Penzijní připojištění'")),
              2);
    EXPECT_EQ(value(QStringLiteral("SELECT tt_stupen01 FROM TARIFNI_TRIDA_H WHERE trida_id=257 "
                                   "AND trida_zvys=0 AND date(platnost_od)='2007-01-01'"))
                  .toInt(),
              5460);
}

// A firm of 5.99 with three users, one of them with his report lock already: three report
// locks (kind 400); its 3026 keeps its
// definition and takes the new texts; 3037 counts by method 102; the employer's payment 6120
// gains bit 8 (0x81 → 0x89), the created cost 6110 is not marked; the 2006 table carries no
// guaranteed wage (class 1 grade 1: 5 120).
TEST_F(PoUpgradeTest, AFirmOfFiveNineNineGetsItsLocksComponentsAndTheTableOf2006)
{
    nastavVerzi(599);
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
         "(1, 8, 'BERTA', 0), (1, 9, 'CYRIL', 0)");
    // BERTA has her report lock already: she keeps the one row.
    exec("INSERT INTO STAV_SEMAFOR (firma_id, uzivatel_id, semaf_type, semaf_flag, server_sid, "
         "serial_num, pracov_id) VALUES (1, 8, 400, 0, 0, 1, 0)");
    exec("INSERT INTO POPIS_SLOZKA (firma_id, ppsloz_kod) VALUES (1, 3026), (1, 3037), "
         "(1, 6120)");
    exec("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet, informace) VALUES "
         "(1, 3026, 55, 0), (1, 3037, 40, 0), (1, 6120, 0, 129)");
    exec("INSERT INTO POPIS_SLOZKA_T (firma_id, psloz_kod, jazyk, nazev) VALUES "
         "(1, 3026, 1, 'Staré')");
    EXPECT_EQ(data.RunPostUpgrade(599, 1000, false, sluzby), 1);
    EXPECT_EQ(count(QStringLiteral("STAV_SEMAFOR"), QStringLiteral("semaf_type=400")), 3);
    const auto pole = [&](const char* sloupec, int kod) {
        return value(QStringLiteral("SELECT %1 FROM POPIS_SLOZKA_H WHERE psloz_kod=%2")
                         .arg(QLatin1String(sloupec))
                         .arg(kod))
            .toInt();
    };
    EXPECT_EQ(pole("vypocet", 3026), 55);
    EXPECT_EQ(
        value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE psloz_kod=3026")).toString(),
        QStringLiteral("Přeplatek zdr.pojištění z minulosti"));
    EXPECT_EQ(pole("vypocet", 3037), 102);
    EXPECT_EQ(pole("informace", 6120), 0x89);
    EXPECT_EQ(pole("informace", 6110) & 0x08, 0);
    EXPECT_EQ(pole("vypocet", 3060), 116);
    EXPECT_EQ(value(QStringLiteral("SELECT tt_stupen01 || ' ' || ifnull(tt_minimMES, 0) FROM "
                                   "TARIFNI_TRIDA_H WHERE trida_id=1 AND date(platnost_od)="
                                   "'2006-01-01'"))
                  .toString(),
              QStringLiteral("5120 0"));
}

// Rights of the users of older data sets: from 6.50 a user of the whole firm with the bit of
// chosen units (0x18) loses its restriction mask and the bit of units (0x10); from 7.02 only
// that bit goes, so a user of units alone (0x08) keeps its rights and its mask.
TEST_F(PoUpgradeTest, UsersOfOlderDataSetsLoseTheRightsThatNoLongerMeanAnything)
{
    for (const auto& [stara, prava, omezeni, ocekavanaPrava, ocekavaneOmezeni] :
         std::vector<std::tuple<qint32, int, int, int, int>>{
             {650, 0x18, 5, 0x10, 0}, {702, 0x08, 5, 0x08, 5}, {702, 0x18, 5, 0x10, 5}}) {
        exec(QStringLiteral("UPDATE UZIVATEL SET uzivfunkce=%1, uzivfunkce_omez=%2 WHERE "
                            "uuzivatel_id=7")
                 .arg(prava)
                 .arg(omezeni));
        nastavVerzi(stara);
        EXPECT_EQ(data.RunPostUpgrade(stara, 1000, false, sluzby), 1);
        EXPECT_EQ(
            value(QStringLiteral("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=7")).toInt(),
            ocekavanaPrava)
            << stara;
        EXPECT_EQ(value(QStringLiteral("SELECT uzivfunkce_omez FROM UZIVATEL WHERE uuzivatel_id=7"))
                      .toInt(),
                  ocekavaneOmezeni)
            << stara;
    }
}

// Before 7.04 the code lists' key column takes the statistics text; in list 2 only its part
// before the first ";".
TEST_F(PoUpgradeTest, TheCodeListsKeyIsTakenFromTheStatisticsText)
{
    exec("INSERT INTO UZIV_CISELNIK (firma_id, uzc_ciselnik, uzc_kod, uzc_text, uzc_stat, "
         "czm_vkod, zruseno) VALUES (1, 2, 1, 'Dělník', '7212;A', '', 0), "
         "(1, 2, 2, 'Mistr', '3122', '', 0), (1, 5, 1, 'Jiný', 'X;Y', '', 0)");
    EXPECT_EQ(data.RunPostUpgrade(702, 1000, false, sluzby), 1);
    const auto klic = [&](int ciselnik, int kod) {
        return value(QStringLiteral("SELECT czm_vkod FROM UZIV_CISELNIK WHERE uzc_ciselnik=%1 "
                                    "AND uzc_kod=%2")
                         .arg(ciselnik)
                         .arg(kod))
            .toString();
    };
    EXPECT_EQ(klic(2, 1), QStringLiteral("7212"));
    EXPECT_EQ(klic(2, 2), QStringLiteral("3122"));
    EXPECT_EQ(klic(5, 1), QStringLiteral("X;Y"));
}

// Before 9.10 the firm gets the health insurer 205 with its address in Ostrava and its bank
// connection, whose variable symbol is the firm's eight-digit number followed by the firm's
// number 03; every insurer takes the state code 512. The components of 9.10 and the holiday
// components of the agreements outside employment (10.00) are created.
TEST_F(PoUpgradeTest, BeforeNineTenTheFirmGetsTheInsurerTwoOFiveAndItsComponents)
{
    ASSERT_NO_FATAL_FAILURE(vlastniOrganizace());
    nastavVerzi(909);
    EXPECT_EQ(data.RunPostUpgrade(909, 1000, false, sluzby), 1);

    const QString kde = QStringLiteral("druh=2 AND ico_kod='205'");
    ASSERT_EQ(count(QStringLiteral("ORGANIZACE"), kde), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT nazev || '|' || zkratka || '|' || misto || '|' || "
                                   "stat_kod || '|' || okres_kod FROM ORGANIZACE WHERE ") +
                    kde)
                  .toString(),
              QStringLiteral("Česká průmyslová zdravotní pojišťovna|ČPZP|Brno|512|4608"));
    EXPECT_EQ(count(QStringLiteral("ADRESA"),
                    QStringLiteral("obec='Ostrava' AND ulice='Jeremenkova' AND psc='70300'")),
              1);
    EXPECT_EQ(count(QStringLiteral("BANK_SPOJ"),
                    QStringLiteral("ucet='508090' AND ustav='0300' AND konsymb='0558' AND "
                                   "varsymb='1234567803'")),
              1);
    for (const int kod : {1023, 1520, 2034, 2900, 2904, 2910, 2911, 2912, 2914, 2915})
        EXPECT_EQ(count(QStringLiteral("POPIS_SLOZKA"),
                        QStringLiteral("firma_id=1 AND ppsloz_kod=%1").arg(kod)),
                  1)
            << kod;
    // The extra teaching (1520) starts with its rate of 200 %, in hundredths; the others none.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(psloz_kod || ':' || default_sazba) FROM "
                                   "(SELECT psloz_kod, default_sazba FROM POPIS_SLOZKA_H WHERE "
                                   "firma_id=1 AND psloz_kod IN (1023, 1520, 2034) ORDER BY "
                                   "psloz_kod)"))
                  .toString(),
              QStringLiteral("1023:0,1520:20000,2034:0"));
}

// Before 10.00 a collecting medium's report-list entry held the whole path of its file; from
// 10.00 the medium keeps the file name and the entry only the extension: "C:\EXPORT\VYPL.TXT"
// becomes the name "VYPL" and the entry "TXT" with an empty second line; a file without an
// extension keeps its name and an empty extension. A medium that only another user's report
// list shows is converted as well.
TEST_F(PoUpgradeTest, BeforeTenHundredACollectingMediumKeepsItsFileNameAndTheEntryItsExtension)
{
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
         "(1, 8, 'BORIS', 4)");
    stav.uzivatel = 7;
    for (const QString& cesta : {QStringLiteral("C:\\EXPORT\\VYPL.TXT"), QStringLiteral("DAVKA"),
                                 QStringLiteral("E:\\DAVKY\\MZDY.KPC")}) {
        CAoSberneMedium m;
        m.nazev = QStringLiteral("Spořitelna ") + cesta.left(1);
        m.soubor1 = cesta;
        ASSERT_NE(data.InsertSberneMedium(m), 0);
    }
    ASSERT_EQ(count(QStringLiteral("SESTAVY_ULST u JOIN SESTAVY_LST l ON l.kod_lst = u.kod_lst"),
                    QStringLiteral("l.nazev = 'Spořitelna E'")),
              2);
    exec("DELETE FROM SESTAVY_ULST WHERE uzivatel_id = 7 AND kod_lst IN (SELECT kod_lst FROM "
         "SESTAVY_LST WHERE nazev = 'Spořitelna E')");
    nastavVerzi(910);
    EXPECT_EQ(data.RunPostUpgrade(910, 1000, false, sluzby), 1);
    const auto medium = [&](const QString& nazev) {
        return value(QStringLiteral("SELECT m.soub_txt1 || '|' || l.soubor FROM SBERNE_MEDIUM m "
                                    "JOIN SESTAVY_LST l ON l.subjekt_id = m.smedium_id AND "
                                    "l.typ_lst = 2 AND l.firma_id = m.firma_id WHERE l.nazev='%1'")
                         .arg(nazev))
            .toString();
    };
    EXPECT_EQ(medium(QStringLiteral("Spořitelna C")), QStringLiteral("VYPL|TXT\n"));
    EXPECT_EQ(medium(QStringLiteral("Spořitelna D")), QStringLiteral("DAVKA|\n"));
    EXPECT_EQ(medium(QStringLiteral("Spořitelna E")), QStringLiteral("MZDY|KPC\n"));
}

// Before 10.00 the discount list 94 takes its print options from the logged-in user's stored
// selection (halves 1 and 3) without the option 0x02: 65 537; list 98, of which the user has
// no selection, keeps its own.
TEST_F(PoUpgradeTest, BeforeTenHundredTheDiscountListsLoseTheirSecondPrintOption)
{
    exec("INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst, tisknout) VALUES "
         "(1, 7, 94, 0), (1, 7, 98, 7)");
    sluzby.tisknout[94] = (1 << 16) | 3;
    nastavVerzi(910);
    EXPECT_EQ(data.RunPostUpgrade(910, 1000, false, sluzby), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT tisknout FROM SESTAVY_ULST WHERE kod_lst=94")).toInt(),
              65537);
    EXPECT_EQ(value(QStringLiteral("SELECT tisknout FROM SESTAVY_ULST WHERE kod_lst=98")).toInt(),
              7);
}

// A firm of 6.50 has its code lists brought to the built-in items, each update writing its own
// changes: before 7.00 the family statuses (13) and registrations (3: 50-54) it takes over are
// marked; a built-in item keeps its id and takes the built-in texts, one the firm lacks is
// added, one of the firm's own goes (cancelled instead while an employee uses it), a cancelled
// one stays. Before 8.00 the end reason 10 "22" gets the new item 11 "25", and the firm's own
// kind 21 goes. Countries beyond 50 and the other firm's items are not touched.
TEST_F(PoUpgradeTest, TheCodeListsOfAnOlderFirmBecomeTheBuiltInOnes)
{
    nastavVerzi(650);
    const auto kod = [](int druh, int cislo) { return druh * 256 + cislo; };
    exec(QStringLiteral(
             "INSERT INTO UZIV_CISELNIK (firma_id, uzc_ciselnik, uzc_kod, uzc_text, uzc_stat, "
             "czm_vkod, zruseno) VALUES (1, 13, %1, 'vlastní rozvod', '9', '9', 0), "
             "(1, 13, %2, 'vlastní devět', '9', '9', 0), (1, 13, %3, 'používaný', '8', '8', 0), "
             "(1, 13, %4, 'zrušený', '7', '7', 1), (1, 2, %5, 'Atlantida', 'AT;999', 'AT', 0), "
             "(1, 6, %6, 'hrubé porušení', '22;x', '22', 0), (1, 21, %7, 'starý důvod', '1', "
             "'1', 0), (1, 3, %8, 'můj registr', '0', '0', 0), (2, 13, %2, 'jiná firma', '9', "
             "'9', 0)")
             .arg(kod(13, 3))
             .arg(kod(13, 9))
             .arg(kod(13, 8))
             .arg(kod(13, 7))
             .arg(kod(2, 60))
             .arg(kod(6, 10))
             .arg(kod(21, 200))
             .arg(kod(3, 50)));
    exec(QStringLiteral("INSERT INTO PRAC (firma_id, ppracovnik_id, rodst_kod) VALUES (1, 1, %1)")
             .arg(kod(13, 8)));
    EXPECT_EQ(data.RunPostUpgrade(650, 1000, false, sluzby), 1);
    const auto polozka = [&](int firma, int druh, int cislo) {
        return value(QStringLiteral("SELECT uzc_text || '|' || uzc_stat || '|' || zruseno FROM "
                                    "UZIV_CISELNIK WHERE firma_id=%1 AND uzc_kod=%2")
                         .arg(firma)
                         .arg(kod(druh, cislo)))
            .toString();
    };
    EXPECT_EQ(polozka(1, 13, 3), QStringLiteral("Rozvedený(á)|4|0"));
    EXPECT_EQ(polozka(1, 13, 5), QStringLiteral("Druh/družka|6|0"));
    EXPECT_EQ(polozka(1, 13, 9), QString());
    EXPECT_EQ(polozka(1, 13, 8), QStringLiteral("používaný|8|1"));
    EXPECT_EQ(polozka(1, 13, 7), QStringLiteral("zrušený|7|1"));
    EXPECT_EQ(polozka(1, 3, 50), QStringLiteral("Registr - nepobírá|0|0"));
    EXPECT_EQ(polozka(1, 2, 60), QStringLiteral("Atlantida|AT;999|0"));
    EXPECT_EQ(polozka(1, 6, 11),
              QStringLiteral("porušení povinnosti, zvlášť hrubým způsobem|25|0"));
    EXPECT_EQ(polozka(1, 21, 200), QString());
    EXPECT_EQ(polozka(1, 21, 0), QStringLiteral("<nezadáno>|0|0"));
    EXPECT_EQ(polozka(1, 21, 11), QStringLiteral("Mateřské školy|11|0"));
    EXPECT_EQ(polozka(1, 4, 1), QStringLiteral("pracovní poměr|1|0"));
    EXPECT_EQ(polozka(2, 13, 9), QStringLiteral("jiná firma|9|0"));
    // A second run finds nothing left to change.
    const qint32 pocet = count(QStringLiteral("UZIV_CISELNIK"), QStringLiteral("firma_id=1"));
    nastavVerzi(650);
    EXPECT_EQ(data.RunPostUpgrade(650, 1000, false, sluzby), 1);
    EXPECT_EQ(count(QStringLiteral("UZIV_CISELNIK"), QStringLiteral("firma_id=1")), pocet);
    EXPECT_EQ(polozka(1, 13, 8), QStringLiteral("používaný|8|1"));
}

// Before 9.02 the clerk is asked for the categories of the compensations during incapacity
// before the run's transaction opens (ahead of everything the run does), and the chosen bits
// alone (0x02 | 0x08 of 0x4A) are written; the firm gets the insurer MÉDIA (228) with its
// address and bank connection, its variable symbol the firm's number followed by its workplace
// number 03 (its state code 513 becomes 512 with every insurer's at 9.10). Cancelled, nothing is
// written; from 9.02 nothing is asked and no insurer added.
TEST_F(PoUpgradeTest, BeforeNineTwoTheClerkIsAskedFirstAndTheFirmGetsTheInsurerMedia)
{
    ASSERT_NO_FATAL_FAILURE(vlastniOrganizace());
    const QString kde = QStringLiteral("druh=2 AND ico_kod='228'");
    for (const auto& [stara, kategorie, otazka, ulozeno, pojistoven] :
         std::vector<std::tuple<qint32, std::optional<qint32>, bool, QString, int>>{
             {901, 0x4A, true, QStringLiteral("uloz kategorie 10"), 1},
             {901, std::nullopt, true, QString(), 2},
             {902, 0x4A, false, QString(), 2}}) {
        sluzby.volani.clear();
        sluzby.kategorie = kategorie;
        nastavVerzi(stara);
        EXPECT_EQ(data.RunPostUpgrade(stara, 1000, false, sluzby), 1);
        EXPECT_EQ(sluzby.volani.value(0) == QStringLiteral("kategorie"), otazka) << stara;
        EXPECT_EQ(sluzby.volani.count(QStringLiteral("kategorie")), otazka ? 1 : 0);
        const QStringList zapisy = sluzby.volani.filter(QStringLiteral("uloz kategorie"));
        EXPECT_EQ(zapisy.join(u','), ulozeno) << stara;
        EXPECT_EQ(count(QStringLiteral("ORGANIZACE"), kde), pojistoven) << stara;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT nazev || '|' || zkratka || '|' || misto || '|' || "
                                   "okres_kod FROM ORGANIZACE WHERE ") +
                    kde)
                  .toString(),
              QStringLiteral("Zdravotní pojišťovna MÉDIA|MÉDIA ZP|Brno|4608"));
    EXPECT_EQ(count(QStringLiteral("ADRESA"),
                    QStringLiteral("stat_kod=512 AND obec='Praha 1' AND cast_obce='Nové Město' "
                                   "AND ulice='Na Poříčí' AND cisdom_typ=1 AND cisdom_hod=1079 "
                                   "AND cisor_hod=3 AND cisor_pis='a' AND psc='11000' AND "
                                   "nazev_posty='Praha 1'")),
              2);
    EXPECT_EQ(count(QStringLiteral("BANK_SPOJ"),
                    QStringLiteral("ucet='227830092' AND ustav='0300' AND konsymb='0558' AND "
                                   "varsymb='1234567803'")),
              2);
}
