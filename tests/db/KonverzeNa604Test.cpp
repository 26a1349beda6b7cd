// The step from 6.02 to 6.04 on a real SQLite file brought to 6.02 by the test: the relation
// sums' reduction columns with their values and the two insurance work tables anew.

#include "KonverzeTestData.h"

namespace {

struct Data602 : KonverzeData
{
    Data602()
    {
        zakladniTabulky();
        tabulka("PPOMER_SUM", "firma_id:L pracovnik_id:L rok:I");
        tabulka("ZSEST_SOCIAL", "firma_id:L uzivatel_id:L text:T50");
        tabulka("ZSEST_ZDRAV", "firma_id:L uzivatel_id:L text:T50");
        exec("INSERT INTO STAV_DATABAZE VALUES (602)");
        exec("INSERT INTO PPOMER_SUM VALUES (1, 7, 2005), (1, 8, 2005)");
    }
};

} // namespace

TEST(KonverzeNa604Test, TheRelationSumsGainTheirReductionsAndTheInsuranceTablesComeAnew)
{
    RecordingHandler handler;
    Data602 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(602, 604));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 604);
    EXPECT_EQ(zpravy.faze.size(), 6);
    EXPECT_TRUE(zpravy.detaily.isEmpty());
    EXPECT_EQ(data.rows("SELECT mzvd_kratitnh, mzvp_kratitnh FROM PPOMER_SUM"),
              (QStringList{"0 0", "0 0"}));
    EXPECT_EQ(data.sloupec("PPOMER_SUM", "mzvp_kratitnh"), QStringLiteral("mzvp_kratitnh INT 1 0"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_SOCIAL"), 27);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZDRAV"), 14);
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('ZSEST_SOCIAL') WHERE cid IN (4, 26)"),
              (QStringList{"rodne_cislo", "davka_f_kc"}));
    EXPECT_EQ(data.sloupec("ZSEST_ZDRAV", "uplne_jmeno"),
              QStringLiteral("uplne_jmeno VARCHAR(255) 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_ZDRAV", "duvod"), QStringLiteral("duvod VARCHAR(70) 0 -"));
    EXPECT_EQ(data.sloupec("ZSEST_ZDRAV", "ucast_poj"), QStringLiteral("ucast_poj BOOLEAN 1 0"));
}

// A work table that is not there to drop stops the step with the not-found error; the data
// set keeps 6.02 with its tables as they were.
TEST(KonverzeNa604Test, AMissingWorkTableStopsTheStepAtSixTwo)
{
    RecordingHandler handler;
    Data602 data;
    data.exec("DROP TABLE ZSEST_ZDRAV");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_FALSE(konverze.Convert(602, 604));
    EXPECT_EQ(zpravy.kody, QStringList{"3265"});
    EXPECT_EQ(data.verze(), 602);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_SOCIAL"), 3);
    EXPECT_TRUE(data.sloupec("PPOMER_SUM", "mzvd_kratitnh").isEmpty());
}
