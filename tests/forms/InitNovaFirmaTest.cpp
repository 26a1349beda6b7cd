#include "forms/defaults/InitNovaFirma.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataServicesFixture.h"
#include "forms/defaults/InitFirmaZaklad.h"
#include "forms/defaults/InitSestavyFirmy.h"
#include "forms/defaults/InitTarifniTridy.h"
#include "forms/defaults/NovaFirmaPrubeh.h"
#include "forms/defaults/TarifniVydani.h"
#include "forms/defaults/VychoziOrganizace.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/StavProgramu.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// An empty data set with the period state of a program that has no firm open; the new firm is
// made by the set-up alone.
class NovaFirmaTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.ResetBezFirmy();
    }

    void zalozit(const QString& ico = QStringLiteral("12345678"), quint8 pocitanyMesic = 1,
                 quint16 pocitanyRok = 2010, quint16 zacatekRok = 2010)
    {
        InitNovaFirma(CBoFormKontext(casovyStav), ico, QStringLiteral("Pila"),
                      QStringLiteral("Brno"), QStringLiteral("C 1234"), 0, 1, 1, zacatekRok,
                      pocitanyMesic, pocitanyRok);
    }

    QString text(const QString& sql) { return Value(sql).toString(); }
    qint32 cislo(const QString& sql) { return Value(sql).toInt(); }

    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(NovaFirmaTest, WritesTheBaseRecordsOfTheFirm)
{
    zalozit();
    const qint32 firma = cislo("SELECT ffirma_id FROM FIRMA");
    EXPECT_EQ(Pocet("FIRMA"), 1);
    EXPECT_EQ(text("SELECT firnazev || '/' || zap_obchrej FROM FIRMA"), "Pila/C 1234");
    // The low word is the data version of the program's data sets, 1000 (10.00), which the
    // login compares a firm's version with; set-up stage 1 above it.
    EXPECT_EQ(cislo("SELECT verze FROM FIRMA"), 0x10000 | 1000);

    EXPECT_EQ(text("SELECT meszacatek || '/' || rokzacatek || ' ' || pocitanymes || '/' || "
                   "pocitanyrok FROM STAV_KONFIG"),
              "1/2010 1/2010");
    // The per-year rows are those of the year before the start.
    for (const QString tabulka : {"STAV_DEFAULT", "STAV_STAT", "STAV_OZP"})
        EXPECT_EQ(Pocet(tabulka, "rok = 2009"), 1) << tabulka.toStdString();
    EXPECT_EQ(cislo("SELECT velkaorg FROM STAV_DEFAULT"), 1);
    // The computed month January 2010: key 10 x 100 + 1.
    EXPECT_EQ(text("SELECT mesic || ' ' || proczivnakl_norm || ' ' || proczivnakl_sml FROM "
                   "STAV_MES"),
              "1001 5200 3400");

    // Nine fixed holidays, 28 October and 17 November (from 2000), and Easter Monday: Easter
    // Sunday 2010 was 4 April.
    EXPECT_EQ(Pocet("SVATEK"), 12);
    EXPECT_EQ(text("SELECT substr(datum, 1, 10) FROM SVATEK WHERE velikonoce = 1"), "2010-04-05");

    EXPECT_EQ(text("SELECT uzivjmeno || ' ' || uzivfunkce FROM UZIVATEL"), "Vedoucí 6");
    const qint32 uzivatel = cislo("SELECT uuzivatel_id FROM UZIVATEL");
    EXPECT_EQ(casovyStav.GetUzivatelRef().GetId(), uzivatel);

    // The code lists in their ISPV edition, which also drops the row of list 0 that the base
    // records wrote; list 10 has no built-in items.
    EXPECT_EQ(Pocet("UZIV_CISELNIK"), 649);
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_ciselnik IN (0, 10)"), 0);
    EXPECT_EQ(text("SELECT uzc_stat FROM UZIV_CISELNIK WHERE uzc_kod = 16 * 256"), "00");

    EXPECT_EQ(text("SELECT diviznazev || ' ' || ucetni_kod FROM DIVIZE_STRED"), "Pila 0001");
    EXPECT_EQ(text("SELECT group_concat(druh || ':' || nazev || ':' || ucetni_kod || ':' || "
                   "ifnull(divize_id, 'null'), ' ') FROM (SELECT * FROM STRED_CINZAK ORDER BY "
                   "druh)"),
              QStringLiteral("100:Středisko1:0100:%1 101:Činnost1:1100:null "
                             "102:Zakázka1:2100:null 110:Zdroj1:3100:null")
                  .arg(cislo("SELECT ddivize_id FROM DIVIZE_STRED")));
    // The rate 1 in millionths, for the start month.
    EXPECT_EQ(text("SELECT valuta_zkod || ' ' || mesic || ' ' || valuta_kurz FROM VALUTA_KURZ "
                   "JOIN VALUTA_KURZ_MES ON valuta_cislo = vvaluta_cislo"),
              "CZK 1001 1000000");
    EXPECT_EQ(text("SELECT zeme_nazev || '|' || mesto_nazev FROM ZEME_PLATKOEF"),
              "Česká republika|Praha ");
    EXPECT_EQ(text("SELECT utvnazev || ' ' || uzivatel_id || ' ' || zeme_cislo FROM UTVAR"),
              QStringLiteral("Útvar1 %1 1").arg(uzivatel));

    // Sixteen liabilities; the quarterly insurance, the disabled-persons levy and the fund are
    // not paid (method 3), the others from the main account (1).
    EXPECT_EQ(Pocet("PLATBY_KONFIG"), 16);
    EXPECT_EQ(text("SELECT group_concat(platba_kod) FROM PLATBY_KONFIG WHERE platba_zpusob = 3"),
              "3002,3003,3004");
    EXPECT_EQ(Pocet("PLATBY_KONFIG", "platba_zpusob = 1"), 13);
    EXPECT_EQ(firma, casovyStav.GetFirma());
}

// The firm's text for the footers of its reports comes with its configuration: a new firm has
// none, so a text of the firm open before does not stay; opening the firm again reads the
// stored one.
TEST_F(NovaFirmaTest, TheReportTextIsTheNewFirms)
{
    zalozit();
    const qint32 prvni = cislo("SELECT ffirma_id FROM FIRMA");
    Exec(QStringLiteral("UPDATE FIRMA SET sest_textoou = 'Osobní údaje Pily' WHERE ffirma_id = %1")
             .arg(prvni));
    ASSERT_GE(casovyStav.OpenFirma(prvni, QStringLiteral("Pila"), QStringLiteral("C 1234"),
                                   0x10000 | 1000, 0),
              0);
    EXPECT_EQ(casovyStav.GetSestParam().GetTextOOU(), QStringLiteral("Osobní údaje Pily"));

    casovyStav.ResetBezFirmy();
    InitNovaFirma(CBoFormKontext(casovyStav), QStringLiteral("87654321"), QStringLiteral("Kovárna"),
                  QStringLiteral("Tábor"), QString(), 0, 1, 1, 2010, 1, 2010);
    EXPECT_NE(casovyStav.GetFirma(), prvni);
    EXPECT_TRUE(casovyStav.GetSestParam().GetTextOOU().isEmpty());
}

TEST_F(NovaFirmaTest, TheBaseRecordsWriteItemZeroOfTheLists)
{
    Ulozit([&] {
        InitFirmaZaklad(CBoFormKontext(casovyStav), QStringLiteral("Pila"), {}, 0, 1, 1, 2010, 1,
                        2010);
    });
    // Lists 0 to 21 but 10; list 16 has the state code "00".
    EXPECT_EQ(Pocet("UZIV_CISELNIK"), 21);
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_ciselnik = 10"), 0);
    EXPECT_EQ(text("SELECT uzc_kod || ' ' || uzc_stat FROM UZIV_CISELNIK WHERE uzc_ciselnik = 16"),
              "4096 00");
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = uzc_ciselnik * 256 AND uzc_text = '<nezadáno>' "
                                     "AND uzc_stat = '0' AND zruseno = 0"),
              20);
    // The firm is not opened yet: the period state holds its start period.
    EXPECT_EQ(casovyStav.GetAktualni().GetRok(), 2010);
}

TEST_F(NovaFirmaTest, WritesTheBuiltInWageComponents)
{
    zalozit();
    for (const QString tabulka : {"POPIS_SLOZKA", "POPIS_SLOZKA_H", "POPIS_SLOZKA_T"})
        EXPECT_EQ(Pocet(tabulka), 384) << tabulka.toStdString();
    EXPECT_EQ(Pocet("POPIS_SLOZKA_T", "jazyk = 1 AND zkrklav IS NULL AND mnemo IS NULL AND "
                                      "popis IS NULL"),
              384);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "dat_ucet_kod IS NULL AND dal_ucet_kod IS NULL AND "
                                      "infstatist = 0 AND infstat104 = 0 AND "
                                      "rozp_kapitola IS NULL AND rozp_akce IS NULL"),
              384);
    // Texts of codes that a new firm does not get.
    EXPECT_EQ(Pocet("POPIS_SLOZKA", "ppsloz_kod IN (2013, 2100, 2101, 3061, 6050, 6070)"), 0);

    // Code 1000: tax 0x40 | 0x39 = 0x79; information 0x19 | 0x81 = 0x99; summation 0x40 |
    // 0x80 | 0x100 | 0x200 | 0x1000 | 0x400 = 0x17C0.
    EXPECT_EQ(text("SELECT vypocet || ' ' || danzapocet || ' ' || informace || ' ' || infsumace "
                   "|| ' ' || infkategor || ' ' || sazbaproc || ' ' || default_sazba FROM "
                   "POPIS_SLOZKA_H WHERE psloz_kod = 1000"),
              QStringLiteral("1 %1 %2 %3 0 0 0").arg(0x79).arg(0x99).arg(0x17C0));
    EXPECT_EQ(text("SELECT nazev || '|' || zkratka FROM POPIS_SLOZKA_T WHERE psloz_kod = 1000"),
              "Základní plat|Základní plat");
    // 1120: no sickness-benefit income, not taxed, social and health insurance.
    EXPECT_EQ(cislo("SELECT danzapocet FROM POPIS_SLOZKA_H WHERE psloz_kod = 1120"), 0x18);
    // The wage compensation of an incapacity's first days, 2030-2033 and 2230-2233, is taxed
    // at the basic rate (0x01) without social (0x08) or health (0x10) insurance, and counts
    // for sickness benefits (0x40): 0x41 each.
    EXPECT_EQ(text("SELECT group_concat(psloz_kod || ':' || danzapocet) FROM (SELECT psloz_kod, "
                   "danzapocet FROM POPIS_SLOZKA_H WHERE psloz_kod BETWEEN 2030 AND 2033 OR "
                   "psloz_kod BETWEEN 2230 AND 2233 ORDER BY psloz_kod)"),
              "2030:65,2031:65,2032:65,2033:65,2230:65,2231:65,2232:65,2233:65");
    EXPECT_EQ(text("SELECT group_concat(psloz_kod) FROM POPIS_SLOZKA_H WHERE default_sazba <> 0"),
              "1520");
    EXPECT_EQ(cislo("SELECT default_sazba FROM POPIS_SLOZKA_H WHERE psloz_kod = 1520"), 20000);
    // No stored method yet: overtime (method 2) counts into the minimum wage all the same; in
    // 2010 the codes 1800 to 1899 but 1805 do, 1501 does not.
    const QString mzda = QStringLiteral("(infsumace & 128) <> 0 AND psloz_kod = ");
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", mzda + "1005"), 1);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", mzda + "1800"), 1);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", mzda + "1805"), 0);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", mzda + "1501"), 0);
    // The catalogue holds what was written.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetVypocet(1002), 32);
}

TEST_F(NovaFirmaTest, ReportsForEveryUser)
{
    zalozit();
    EXPECT_EQ(Pocet("SESTAVY_LST"), 90);
    EXPECT_EQ(Pocet("SESTAVY_LST", "kod_lst IN (19, 34)"), 0);
    // The blank older edition of the tax settlement's form is among them, to be printed.
    EXPECT_EQ(text("SELECT kod_data || ' ' || nazev FROM SESTAVY_LST WHERE kod_lst = 64"),
              "64 Vyúčtování daně z příjmů fyzických osob ze závislé činnosti / vzor č. 12 - "
              "(Prázdný formulář)");
    EXPECT_EQ(Pocet("SESTAVY_ULST"), 90);
    EXPECT_EQ(Pocet("SESTAVY_UDATA"), cislo("SELECT count(DISTINCT kod_data) FROM SESTAVY_LST"));
}

TEST_F(NovaFirmaTest, RunningTheReportsAgainOnlyAddsTheNewUsersRows)
{
    zalozit();
    const qint32 firma = casovyStav.GetFirma();
    CDaoZulpasDataPrihlaseni::NovyUzivatel druhy;
    druhy.bezSestav = true;
    druhy.firma = firma;
    druhy.jmeno = QStringLiteral("Mzdová účetní");
    Ulozit([&] { ASSERT_NE(data.InsertUzivatel(druhy), 0); });
    Ulozit([&] { InitSestavyFirmy(CBoFormKontext(casovyStav), firma, QStringLiteral("Pila")); });
    EXPECT_EQ(Pocet("SESTAVY_LST"), 90);
    EXPECT_EQ(Pocet("SESTAVY_ULST"), 90 * 2);
    EXPECT_EQ(Pocet("SESTAVY_UDATA"),
              2 * cislo("SELECT count(DISTINCT kod_data) FROM SESTAVY_LST"));
}

TEST_F(NovaFirmaTest, TariffEditionsByStartYear)
{
    // A reload, then each edition with its reloads: 2 for editions 1 to 5, 3 from 6 on.
    EXPECT_EQ(PocetKrokuTarifu(2000), 1 + 5 * 2 + 14 * 3);
    EXPECT_EQ(PocetKrokuTarifu(1999), 53);
    EXPECT_EQ(PocetKrokuTarifu(2001), 1 + 4 * 2 + 14 * 3);
    EXPECT_EQ(PocetKrokuTarifu(2007), 1 + 12 * 3);
    EXPECT_EQ(PocetKrokuTarifu(2012), 37);

    // Derived editions: multiplied and rounded up to tens (3250 x 1.06 = 3445 -> 3450).
    const std::vector<TarifniVydani>& v = GetTarifniVydani();
    ASSERT_EQ(v.size(), 19u);
    EXPECT_EQ(v[1].castky.at(1), (TarifniCastky{3450, 3600, 3770, 3930, 4090, 4240, 4430, 4590,
                                                4760, 4940, 5110, 5280}));
    EXPECT_EQ(v[6].castky.at(1), (TarifniCastky{5120, 5330, 5540, 5750, 5980, 6210, 6460, 6700,
                                                6980, 7250, 7530, 7830}));
    EXPECT_EQ(v[13].castky.at(1), (TarifniCastky{6550, 6790, 7050, 7320, 7600, 7890, 8190, 8500,
                                                 8820, 9150, 9510, 9870}));
    EXPECT_EQ(v[16].castky.at(1), (TarifniCastky{9670, 10050, 10460, 10860, 11300, 11740, 12200,
                                                 12680, 13180, 13700, 14240, 14810}));
    EXPECT_EQ(v[17].castky.at(1), (TarifniCastky{7680, 7970, 8260, 8570, 8920, 9260, 9610, 9970,
                                                 10340, 10750, 11150, 11580}));
    EXPECT_EQ(NasobitTarif(1000, 10350), 1040); // 1035 -> 1040
    EXPECT_EQ(NasobitTarif(2000, 10350), 2070); // 2070 stays

    zalozit();
    // Editions 8 to 19, each with the two classes whose amounts are built in.
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 12 * 2);
    EXPECT_EQ(Pocet("TARIFNI_TRIDA"), 6); // type 1, 2 and 4, two classes each
    EXPECT_EQ(text("SELECT tt_nazev || '|' || tt_stupen FROM TARIFNI_TRIDA_T WHERE trida_id = "
                   "256 + 16"),
              "T 16|St. ");
    const QString tarif = QStringLiteral(
        "SELECT tt_stupen01 || ' ' || tt_stupen12 || ' ' || tt_stupen13 || ' ' || tt_minimMES || "
        "' ' || tt_minimHOD || ' ' || tt_stpraxe01 || ' ' || tt_stpraxe11 || ' ' || tt_stpraxe12 "
        "|| ' ' || ifnull(substr(platnost_do, 1, 10), '-') FROM TARIFNI_TRIDA_H WHERE ");
    // Type 1 class 1 of 1.6.2009 (edition 11 x 1.035), guaranteed wage of classes 1 and 2.
    EXPECT_EQ(text(tarif + "trida_id = 257 AND trida_zvys = 0 AND platnost_od LIKE '2009-06-01%'"),
              "6550 9870 0 8000 4810 1 32 0 -");
    // The increase 102 of 2007 ends on 31.3.2009; the class 16 minimum is that of class 16.
    EXPECT_EQ(text(tarif + "trida_id = 272 AND trida_zvys = 102"),
              "21440 32220 0 16100 9620 1 32 0 2009-03-31");
    // 1.1.2007, 1.4.2009 and 1.6.2009 of increase 0 follow each other.
    EXPECT_EQ(text("SELECT group_concat(substr(platnost_do, 1, 10)) FROM (SELECT platnost_do FROM "
                   "TARIFNI_TRIDA_H WHERE trida_id = 257 AND trida_zvys = 0 ORDER BY "
                   "platnost_od)"),
              "2009-03-31,2009-05-31");
    // Church tables (type 4) carry no minimum.
    EXPECT_EQ(text(tarif + "trida_id = 1030 AND platnost_od LIKE '2007%'"),
              "14990 22900 0 0 0 1 32 0 2009-05-31");
}

TEST_F(NovaFirmaTest, AFirmStartingIn2000GetsEveryEdition)
{
    zalozit(QStringLiteral("12345678"), 1, 2000, 2000);
    // Two classes of each edition, and all twelve of the 2003 table (decree 583/2002).
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 19 * 2 + 10);
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H", "platnost_od LIKE '2003-01-01%'"), 12);
    // Class 5 of 2003: 6210 in step 1, 9500 in step 12, as the decree's table gives them.
    EXPECT_EQ(text("SELECT tt_stupen01 || ' ' || tt_stupen12 FROM TARIFNI_TRIDA_H WHERE "
                   "trida_id = 5 AND platnost_od LIKE '2003-01-01%'"),
              "6210 9500");
    // Type 0: 1.1.2000 ends the day before 1.1.2001.
    EXPECT_EQ(text("SELECT substr(platnost_do, 1, 10) FROM TARIFNI_TRIDA_H WHERE trida_id = 1 "
                   "AND platnost_od LIKE '2000-01-01%'"),
              "2000-12-31");
    // Before 2007 the codes 1800 to 1899 do not count into the minimum wage and 1501 does.
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "(infsumace & 128) <> 0 AND psloz_kod IN (1800, 1501)"), 1);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "(infsumace & 128) <> 0 AND psloz_kod = 1501"), 1);
}

// Good Friday is a statutory holiday from 2016 on: a firm starting then gets it beside Easter
// Monday, as the engine's holiday lists have it. Easter Sunday 2016 was 27 March, so Good
// Friday is 25 March and Easter Monday 28 March; with the eleven fixed dates 13 rows.
TEST_F(NovaFirmaTest, AFirmStartingIn2016GetsGoodFriday)
{
    zalozit(QStringLiteral("12345678"), 1, 2016, 2016);
    EXPECT_EQ(Pocet("SVATEK"), 13);
    EXPECT_EQ(text("SELECT group_concat(den) FROM (SELECT substr(datum, 1, 10) AS den FROM SVATEK "
                   "WHERE velikonoce = 1 ORDER BY datum)"),
              "2016-03-25,2016-03-28");
}

TEST(StatutarniTarifyTest, ReadsWholeRowsAndPassesOverTheRest)
{
    TempFolder slozka;
    const QString cesta = slozka.path() + QStringLiteral("/tarify.tsv");
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("# comment\n"
                 "4\t2003-01-01\t2\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"
                 "4\t2003-01-01\t3\t1\t2\t3\n"                                // short
                 "4\t2003-01\t4\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"     // date
                 "4\t2003-01-01\t5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\tx\n"); // amount
    soubor.close();
    const std::vector<StatutarniTarif> radky = NacistStatutarniTarify(cesta);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].vydani, 4);
    EXPECT_EQ(radky[0].trida, 2);
    EXPECT_EQ(radky[0].castky[11], 12);
    EXPECT_TRUE(NacistStatutarniTarify(slozka.path() + QStringLiteral("/none.tsv")).empty());
    // The program's own file: edition 4 is whole, and its first and last classes agree with
    // the rows built into the program.
    const std::vector<TarifniVydani>& v = GetTarifniVydani();
    EXPECT_EQ(v[3].castky.size(), 12u);
    EXPECT_EQ(v[3].castky.at(1)[0], 4240);
    EXPECT_EQ(v[3].castky.at(12)[11], 20070);
    EXPECT_EQ(v[0].castky.size(), 2u); // the 2000 table could not be sourced
}

TEST_F(NovaFirmaTest, DefaultOrganisations)
{
    zalozit();
    EXPECT_EQ(Pocet("ORGANIZACE"), 14);
    EXPECT_EQ(Pocet("ORGANIZACE", "druh = 2"), 12);
    const QString symbol = QStringLiteral(
        "SELECT group_concat(DISTINCT b.varsymb) FROM ORGANIZACE o JOIN BANK_SPOJ b ON "
        "b.org_id = o.org_id WHERE o.druh ");
    // An 8-character number: the insurers get the workplace number 00 appended.
    EXPECT_EQ(text(symbol + "= 2"), "1234567800");
    EXPECT_EQ(text(symbol + "IN (6, 10)"), "12345678");
    EXPECT_EQ(text("SELECT nazev || '|' || misto || '|' || ifnull(zkratka, '') || '|' || "
                   "ifnull(ico_kod, '') || '|' || stat_kod || '|' || okres_kod FROM ORGANIZACE "
                   "WHERE druh = 10"),
              "Úřad práce|Brno|||512|4608");
    EXPECT_EQ(text("SELECT zkratka || '|' || ico_kod || '|' || stat_kod FROM ORGANIZACE WHERE "
                   "nazev = 'Všeobecná zdravotní pojišťovna ČR'"),
              "VZP|111|513");
    // Two insurers share the code 205.
    EXPECT_EQ(Pocet("ORGANIZACE", "ico_kod = '205'"), 2);
    // The configuration points at the accident insurer and the labour office.
    EXPECT_EQ(cislo("SELECT poj_kooper FROM STAV_KONFIG"),
              cislo("SELECT org_id FROM ORGANIZACE WHERE druh = 6"));
    EXPECT_EQ(cislo("SELECT zps_odvody FROM STAV_KONFIG"),
              cislo("SELECT org_id FROM ORGANIZACE WHERE druh = 10"));
    EXPECT_EQ(Pocet("STAV_KONFIG", "fin_urad IS NULL AND zdr_pojist IS NULL"), 1);
    // The accident insurer's address, with the blank of "Praha ".
    EXPECT_EQ(text("SELECT a.obec || '|' || a.ulice || '|' || a.nazev_posty FROM ORGANIZACE o "
                   "JOIN ADRESA a ON a.org_id = o.org_id WHERE o.druh = 6"),
              "Praha |Nám. I.P.Pavlova|Praha 2");
    // The constant symbol of the Interior Ministry's insurer has three characters.
    EXPECT_EQ(text("SELECT b.konsymb FROM ORGANIZACE o JOIN BANK_SPOJ b ON b.org_id = o.org_id "
                   "WHERE o.zkratka = 'ZPMV'"),
              "558");
    // Not cancelled in January 2010's view? Cancelled on 30.9.2009, so marked.
    EXPECT_TRUE(text("SELECT nazev FROM ORGANIZACE WHERE zkratka = 'HZamP'")
                    .startsWith(QStringLiteral("(zrušeno k ")));
    EXPECT_TRUE(text("SELECT nazev FROM ORGANIZACE WHERE zkratka = 'ČNZP'")
                    .endsWith(QStringLiteral(") Česká národní zdravotní pojišťovna")));
}

TEST_F(NovaFirmaTest, InsurersCancelledLaterKeepTheirNames)
{
    zalozit(QString(), 9, 2009, 2009);
    EXPECT_EQ(text("SELECT nazev FROM ORGANIZACE WHERE zkratka = 'HZamP'"),
              "Hutnická zaměstnanecká pojišťovna");
    // No company number: every symbol is eight zeros.
    EXPECT_EQ(text("SELECT group_concat(DISTINCT varsymb) FROM BANK_SPOJ"), "00000000");
}

TEST_F(NovaFirmaTest, VariableSymbols)
{
    struct Pripad
    {
        const char* ico;
        quint8 druh;
        quint16 cisloPrac;
        const char* symbol;
    } const pripady[] = {
        {"", 2, 0, "00000000"},           {"", 10, 0, "00000000"},
        {"12345678", 2, 3, "1234567803"}, {"12345678", 6, 3, "12345678"},
        {"123456789", 2, 3, "123456789"}, {"12345678901", 10, 0, "1234567890"},
        {"1234", 2, 12, "123412"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(VariabilniSymbol(QString::fromLatin1(p.ico), p.druh, p.cisloPrac),
                  QString::fromLatin1(p.symbol))
            << p.ico << " " << int(p.druh);
}

TEST_F(NovaFirmaTest, TheFirmsOwnRecordGivesNumberAndPlace)
{
    // The data set's first firm gets id 1; its own record exists before the set-up runs.
    CAoOrganizace vlastni;
    vlastni.druh = CAoOrganizace::kFirma;
    vlastni.nazev = QStringLiteral("Pila a.s.");
    vlastni.misto = QStringLiteral("Zlín");
    vlastni.ico_kod = QStringLiteral("87654321");
    Ulozit([&] {
        ASSERT_NE(
            data.InsertOrganizace(1, true, true, vlastni, 4608, CAoAdresa(), CAoBankSpojeni()), 0);
    });
    zalozit();
    ASSERT_EQ(cislo("SELECT ffirma_id FROM FIRMA"), 1);
    EXPECT_EQ(Pocet("ORGANIZACE", "druh <> 1 AND misto = 'Zlín'"), 14);
    EXPECT_EQ(text("SELECT group_concat(DISTINCT b.varsymb) FROM ORGANIZACE o JOIN BANK_SPOJ b ON "
                   "b.org_id = o.org_id WHERE o.druh = 2"),
              "8765432100");
}

TEST_F(NovaFirmaTest, AFailureInALateStepLeavesNoFirm)
{
    // The version stamp is the last write.
    Exec("CREATE TRIGGER odmitnout BEFORE UPDATE OF verze ON FIRMA BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(zalozit());
    for (const QString tabulka : {"FIRMA", "STAV_KONFIG", "UZIVATEL", "POPIS_SLOZKA", "ORGANIZACE",
                                  "TARIFNI_TRIDA_H", "SESTAVY_LST", "PLATBY_KONFIG", "SVATEK"})
        EXPECT_EQ(Pocet(tabulka), 0) << tabulka.toStdString();
    EXPECT_EQ(casovyStav.GetFirma(), 0);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
}

} // namespace

namespace {

// The progress convention of every stage: the steps are counted first, then worked in order,
// each showing its label once its work is done.
TEST(NovaFirmaPrubehTest, CountsTheStepsThenWorksEachOnce)
{
    QStringList denik;
    {
        NovaFirmaPrubeh prubeh(QStringLiteral("Pila"));
        EXPECT_EQ(prubeh.GetOkno().GetCaption(),
                  QStringLiteral("Čekejte, probíhá počáteční nastavení údajů firmy Pila."));
        EXPECT_EQ(prubeh.GetOkno().GetMessage(),
                  QStringLiteral("Nastavení složek mzdy pro firmu!"));
        const auto krok = [&](const QString& jmeno) {
            return [&denik, &prubeh, jmeno] {
                // While a step works, the bar is sized for all three and the label of the
                // step before it is shown.
                denik << QStringLiteral("%1 %2/%3 %4")
                             .arg(jmeno)
                             .arg(prubeh.GetOkno().GetPos())
                             .arg(prubeh.GetOkno().GetUpper())
                             .arg(prubeh.GetOkno().GetMessage());
            };
        };
        prubeh.Spustit({{6178, krok("a")}, {6180, krok("b")}, {6182, krok("c")}});
        EXPECT_EQ(prubeh.GetOkno().GetPos(), 3);
        EXPECT_EQ(prubeh.GetOkno().GetMessage(), QStringLiteral("Zakládání uživatelů programu."));
    }
    EXPECT_EQ(denik,
              (QStringList{"a 0/3 Nastavení složek mzdy pro firmu!", "b 1/3 Zakládání nové firmy.",
                           "c 2/3 Zakládání konfiguračních parametrů."}));
}

} // namespace
