// The first step of the chain, from 5.00 to 5.04, on a real SQLite file brought to 5.00 by the
// test: the insurers' table with its keys and relations, the registration and payments work
// tables, the countries and districts, the wider identification numbers, postal codes as text
// and the saved queries anew.

#include "KonverzeTestData.h"

namespace {

constexpr const char* kDotazy500[] = {
    "VYBERFIRMY",   "VYBERPRACOVNIKY", "KROKUJPRACOVNIKY",       "VYBERSESTAVY",   "VYBERUCMEDIA",
    "VYBERPLMEDIA", "VYBERSBMEDIA",    "VSEST_VYPL_LISTKY_SORT", "VYBERRELDPDATA", "VYBERUTVARY"};

struct Data500 : KonverzeData
{
    explicit Data500(int verze = 500)
    {
        zakladniTabulky();
        tabulka("ADRESA", "firma_id:L adresa_id:L org_id:L psc:L?");
        tabulka("ORGANIZACE", "firma_id:L org_id:L druh:I nazev:T50 ico_kod:T12 dic:T14 misto:T50");
        tabulka("PRAC", "firma_id:L ppracovnik_id:L");
        tabulka("PPOMER", "firma_id:L pracovnik_id:L");
        tabulka("ZSEST_PLATBY_CR", "firma_id:L uzivatel_id:L castka:L");
        // The saved queries of 5.00 name the columns the step widens.
        for (const char* dotaz : kDotazy500)
            exec(QStringLiteral("CREATE VIEW %1 AS SELECT ico_kod, dic FROM ORGANIZACE")
                     .arg(QLatin1String(dotaz)));
        exec(QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (%1)").arg(verze));
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO UZIV_CISELNIK VALUES (1, 256, 1, NULL, 0, 'Česká republika')");
        exec("INSERT INTO ORGANIZACE VALUES (1, 1, 1, 'Pila', '12345678', 'CZ12345678', 'Brno'), "
             "(1, 2, 7, 'VZP', NULL, NULL, 'Praha')");
        exec("INSERT INTO ADRESA VALUES (1, 1, 1, 11000), (1, 2, 2, 0), (1, 3, 2, NULL)");
        exec("INSERT INTO PPOMER VALUES (1, 7)");
    }
};

} // namespace

TEST(KonverzeNa504Test, ADataSetOfFiveHundredGainsItsInsurersCountriesWiderNumbersAndQueries)
{
    RecordingHandler handler;
    Data500 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(500, 504));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 504);
    ASSERT_EQ(zpravy.faze.size(), 6);
    EXPECT_EQ(zpravy.faze.at(0),
              QStringLiteral("(5.00) na verzi  (5.04)|Rušení tabulek, relací..."));

    EXPECT_EQ(data.rows("SELECT adresa_id, stat_kod, psc, typeof(psc) FROM ADRESA ORDER BY 1"),
              (QStringList{"1 256 11000 text", "2 256 - null", "3 256 - null"}));
    EXPECT_EQ(data.sloupec("ADRESA", "psc"), QStringLiteral("psc VARCHAR(11) 0 -"));
    EXPECT_TRUE(data.sloupec("ADRESA", "psc_numb").isEmpty());
    EXPECT_EQ(data.rows("SELECT org_id, ico_kod, dic, stat_kod, okres_kod FROM ORGANIZACE ORDER "
                        "BY 1"),
              (QStringList{"1 12345678 CZ12345678 256 256", "2 - - 256 256"}));
    EXPECT_EQ(data.sloupec("ORGANIZACE", "ico_kod"), QStringLiteral("ico_kod VARCHAR(35) 0 -"));
    EXPECT_TRUE(data.sloupec("ORGANIZACE", "ico_kod35").isEmpty());
    EXPECT_TRUE(data.sloupec("ORGANIZACE", "dic35").isEmpty());
    EXPECT_EQ(data.rows("SELECT cizi_pojist_id FROM PPOMER"), QStringList{"0"});
    EXPECT_EQ(data.sloupec("PRAC", "duchod_pobn"), QStringLiteral("duchod_pobn DATETIME 0 -"));

    EXPECT_EQ(data.pocetSloupcu("POJISTITEL"), 8);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_REGISTRCSSZ"), 55);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_PLATBY_CR"), 51);
    EXPECT_EQ(data.rows("SELECT name, \"unique\" FROM pragma_index_list('POJISTITEL') ORDER BY "
                        "name"),
              (QStringList{"XIF1POJISTITEL 0", "XIF2POJISTITEL 0", "XIF3POJISTITEL 0",
                           "XPKPOJISTITEL 1"}));
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_list('ORGANIZACE') ORDER BY name"),
              (QStringList{"XIF2ORGANIZACE", "XIF3ORGANIZACE"}));
    EXPECT_EQ(data.rows("SELECT nazev, atributy FROM ER_RELACE ORDER BY nazev"),
              (QStringList{"adresa_pojistitel 0", "organizace_pojistitel 0", "prac_pojistitel 0",
                           "uzivc_adr_stat 0", "uzivc_org_okres 2", "uzivc_org_stat 0"}));
    // The new texts of the saved queries; the firms' list reads the wider columns.
    EXPECT_TRUE(data.rows("SELECT sql FROM sqlite_master WHERE name = 'VYBERFIRMY'")
                    .value(0)
                    .contains(QLatin1String("[ORGANIZACE].[ico_kod] AS [ico_kod]")));
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE type = 'view'"),
              QStringList{"10"});
}

// 5.02 runs the step as 5.00 does; a registration table that is there already is kept as it
// is while the rest is made. A saved query that is not there to drop is told twice (by its own
// group and the enclosing one) and leaves the data set at its version.
TEST(KonverzeNa504Test, AnExistingRegistrationTableIsKeptAndAMissingQueryStopsTheStep)
{
    {
        RecordingHandler handler;
        Data500 data(502);
        data.tabulka("ZSEST_REGISTRCSSZ", "firma_id:L uzivatel_id:L");
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        ASSERT_TRUE(konverze.Convert(502, 504));
        EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
        EXPECT_EQ(zpravy.faze.at(0).left(6), QStringLiteral("(5.02)"));
        EXPECT_EQ(data.pocetSloupcu("ZSEST_REGISTRCSSZ"), 2);
        EXPECT_EQ(data.pocetSloupcu("ZSEST_PLATBY_CR"), 51);
    }
    RecordingHandler handler;
    Data500 data;
    data.exec("DROP VIEW VYBERUTVARY");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_FALSE(konverze.Convert(500, 504));
    EXPECT_EQ(zpravy.kody, (QStringList{"3265", "3265"}));
    EXPECT_EQ(data.verze(), 500);
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE type = 'view'"),
              QStringList{"9"});
    EXPECT_EQ(data.sloupec("ORGANIZACE", "ico_kod"), QStringLiteral("ico_kod VARCHAR(12) 0 -"));
}
