/*
 * Checks the holder of currencies and countries with their monthly rates and coefficients. Entries
 * are added under a number, monthly values are attached by month code, and conversions, look-ups,
 * texts and list fillers read what is held. A country refers to its currency by number, so its
 * texts and list rows draw on both. The last argument of the adding and setting calls decides
 * whether a change is also written to the tables; the in-memory tests pass false, the database
 * tests compare both ways and load the tables into a second object.
 */
#include "payroll/core/CBoValutyStav.h"

#include "common/CAoObdobi.h"
#include "common/CItemList.h"
#include "common/CListRows.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

const CAoObdobi kBrezen(3, 2010);
// The same month as kBrezen in coded form, year 10 and month 03; the database test finds April
// 2010 as 1004.
const quint16 kBrezenKod = 1003;

// The texts of a list row, column by column.
QStringList radek(const CListRows& list, int row, int columns)
{
    QStringList texty;
    for (int column = 0; column < columns; ++column)
        texty << list.Text(row, column);
    return texty;
}

} // namespace

TEST(CBoValutyStavTest, PricesAndConversions)
{
    CBoValutyStav stav;
    stav.AddValuta(1, "EUR", "euro", false);
    // A rate is held in millionths, and the unit argument is a power of ten to divide by: 26465000
    // with unit 0 is 26.465, with unit 2 it is 0.26465.
    stav.SetValutaMes(1, kBrezenKod, 0, 26465000, false);
    stav.AddValuta(2, "HUF", "forint", false);
    stav.SetValutaMes(2, kBrezenKod, 2, 26465000, false);
    stav.AddValuta(3, "XPL", "půlka", false);
    stav.SetValutaMes(3, kBrezenKod, 0, 500000, false);
    stav.AddValuta(4, "XXX", "bez kurzu", false);

    EXPECT_DOUBLE_EQ(stav.GetKurz(1, kBrezen), 26.465);
    EXPECT_DOUBLE_EQ(stav.GetKurz(2, kBrezen), 0.26465);
    EXPECT_EQ(stav.PrepocetNaKc(1, kBrezen, 1000), 26465);
    // Halves round away from zero on both sides: -3 x 0.5 = -1.5 becomes -2, and 1.5 becomes 2.
    EXPECT_EQ(stav.PrepocetNaKc(3, kBrezen, -3), -2);
    EXPECT_EQ(stav.PrepocetNaKc(3, kBrezen, 3), 2);
    EXPECT_EQ(stav.PrepocetNaKc(4, kBrezen, 1000), 0); // known, no rate of the month
    EXPECT_EQ(stav.PrepocetNaKc(1, CAoObdobi(4, 2010), 1000), 0);
    // An unknown currency passes the amount through unchanged, while a known one without a rate
    // for the month gives 0. Callers can't treat the two cases alike.
    EXPECT_EQ(stav.PrepocetNaKc(9, kBrezen, 1234), 1234); // unknown currency
    EXPECT_EQ(stav.PrepocetZKc(1, kBrezen, 26465), 1000);
    EXPECT_EQ(stav.PrepocetZKc(9, kBrezen, 1234), 1234);
    EXPECT_EQ(stav.PrepocetZKc(4, kBrezen, 1234), 0); // no rate to divide by
    EXPECT_DOUBLE_EQ(stav.GetKurz(9, kBrezen), 0.0);

    CAoValutyInfo info;
    ASSERT_TRUE(stav.GetValutaInfo(2, info));
    EXPECT_EQ(info.GetJedn(kBrezenKod), 2);
    EXPECT_EQ(info.GetKurzCislo(kBrezenKod), 26465000);
    EXPECT_FALSE(stav.GetValutaInfo(9, info));
}

TEST(CBoValutyStavTest, CurrencyLookUps)
{
    CBoValutyStav stav;
    stav.AddValuta(2, "USD", "Dolar", false);
    stav.AddValuta(5, "EUR", "euro", false);
    stav.AddValuta(3, "EUR", "euro (staré)", false);
    stav.AddValuta(5, "GBP", "libra", false);      // the held entry stays
    stav.SetValutaMes(7, kBrezenKod, 0, 1, false); // rates without texts

    QString zkratka = "x", nazev = "y";
    ASSERT_TRUE(stav.GetValutaText(5, zkratka, nazev));
    EXPECT_EQ(zkratka, "EUR");
    EXPECT_EQ(nazev, "euro");
    EXPECT_FALSE(stav.GetValutaText(7, zkratka, nazev));
    EXPECT_EQ(zkratka, "EUR"); // untouched
    // Two currencies share the code EUR; the lower number 3 is returned although 5 was added
    // first.
    EXPECT_EQ(stav.FindValutaByZkod("EUR"), 3);
    EXPECT_EQ(stav.FindValutaByZkod("eur"), 0);
    EXPECT_EQ(stav.FindValutaByZkod(""), 0);
    EXPECT_EQ(stav.FindValutaByZkodNazev("EUR", "euro"), 5);
    // An empty name is compared as it is and does not stand for any name.
    EXPECT_EQ(stav.FindValutaByZkodNazev("EUR", ""), 0);
    // Number 7 has a monthly rate but no texts, so it counts neither here nor among the three
    // combo items.
    EXPECT_EQ(stav.GetMaxValutaCislo(), 5);
    EXPECT_EQ(stav.GetValutaText(qint16(2)), "USD");

    CItemList combo;
    EXPECT_EQ(stav.FillValutaCombo(&combo), 3);
    EXPECT_EQ(combo.Text(0), "USD (Dolar)");
    // Items follow the currency number (2, 3, 5), not the order of adding.
    EXPECT_EQ(combo.Code(2), 5u);

    // A copy keeps what the state held when it was made.
    const CBoValutyStav kopie(stav);
    // Emptying the source must leave the copy, made just before, untouched.
    stav.Reset();
    EXPECT_EQ(stav.GetMaxValutaCislo(), 0);
    EXPECT_EQ(kopie.GetMaxValutaCislo(), 5);
    EXPECT_EQ(kopie.FindValutaByZkodNazev("EUR", "euro"), 5);
}

TEST(CBoValutyStavTest, RateListInNameOrder)
{
    CBoValutyStav stav;
    stav.AddValuta(1, "EUR", "euro", false);
    stav.AddValuta(2, "USD", "Dolar", false);
    stav.AddValuta(3, "XEU", "EURO", false); // the same name in other case: one row
    stav.SetValutaMes(1, kBrezenKod, 0, 26465000, false);
    stav.SetValutaMes(2, kBrezenKod, 2, 1850000000, false);

    CListRows list(4);
    // Three currencies are held but EURO shares its row with euro, and that row keeps number 1 as
    // its item data.
    ASSERT_EQ(stav.FillKurzyList(&list, 4, kBrezen), 2);
    // The list shows the rate as entered, for 100 units (ten to the power 2), whereas GetKurz
    // would divide it down to 18.5.
    EXPECT_EQ(radek(list, 0, 4), QStringList({"USD", "Dolar", "1850,000000", "100"}));
    EXPECT_EQ(radek(list, 1, 4), QStringList({"EUR", "euro", "26,465000", "1"}));
    EXPECT_EQ(list.ItemData(1), 1);

    CListRows duben(4);
    stav.FillKurzyList(&duben, 4, CAoObdobi(4, 2010));
    // Without a rate for the month the unit falls back to 1 as well, so the 100 from March is not
    // carried along.
    EXPECT_EQ(radek(duben, 0, 4), QStringList({"USD", "Dolar", "0,000000", "1"}));
}

TEST(CBoValutyStavTest, CountriesAndTheirTexts)
{
    CBoValutyStav stav;
    stav.AddValuta(1, "EUR", "euro", false);
    stav.SetValutaMes(1, kBrezenKod, 0, 26465000, false);
    stav.AddZeme(4, "Německo", "Berlín", 1, false);
    stav.AddZeme(2, "Rakousko", "", 1, false);
    stav.AddZeme(7, "Lichtenštejn", "Vaduz", 9, false);
    stav.SetZemeMes(4, kBrezenKod, 1.25, 0.5, false);
    stav.SetZemeMes(8, kBrezenKod, 1.0, 1.0, false); // a country not held

    // The city's brackets are left out when there is no city, and a currency that is not held
    // leaves the angle brackets empty, as for country 7.
    EXPECT_EQ(stav.GetZemeTextFull(4, false), "Německo [Berlín] /<EUR>");
    EXPECT_EQ(stav.GetZemeTextFull(2, false), "Rakousko /<EUR>");
    // With true the name is cut to 10 characters.
    EXPECT_EQ(stav.GetZemeTextFull(7, true), "Lichtenšte [Vaduz] /<>");
    EXPECT_EQ(stav.GetZemeTextFull(8, false), "");
    // The short text pads the name to 20 characters so that the cities line up; the slash is added
    // only with a city.
    EXPECT_EQ(stav.GetZemeTextShort(2, false), "Rakousko            ");
    EXPECT_EQ(stav.GetZemeTextShort(4, false), "Německo             /Berlín");
    EXPECT_EQ(stav.GetZemeTextShort(7, true), "Lichtenšte          /Vaduz");

    QString nazev = "x", mesto = "y";
    EXPECT_FALSE(stav.GetZemeText(8, nazev, mesto));
    // A failed country look-up empties both texts, unlike GetValutaText, which leaves them as they
    // were.
    EXPECT_TRUE(nazev.isEmpty() && mesto.isEmpty());
    EXPECT_TRUE(stav.GetZemeText(4, nazev, mesto));
    EXPECT_EQ(mesto, "Berlín");
    EXPECT_EQ(stav.FindZemeValuta(4), 1);
    // An empty city matches a country that has one, but a different city does not match.
    EXPECT_EQ(stav.FindZemeByName("Německo", ""), 4);
    EXPECT_EQ(stav.FindZemeByName("Německo", "Mnichov"), 0);
    EXPECT_EQ(stav.GetMaxZemeCislo(), 7);
    // Currency 1 is used by countries 4 and 2, so it is not free; nothing refers to 2.
    EXPECT_FALSE(stav.IsValutaFree(1));
    EXPECT_TRUE(stav.IsValutaFree(2));

    CAoZemePKInfo zeme;
    ASSERT_TRUE(stav.FindZeme(4, zeme));
    EXPECT_DOUBLE_EQ(zeme.GetKoef(kBrezenKod), 1.25);
    EXPECT_DOUBLE_EQ(zeme.GetRelace(kBrezenKod + 1), 0.0);
    EXPECT_FALSE(stav.FindZeme(8, zeme));

    CListRows list(6);
    ASSERT_EQ(stav.FillZemeList(&list, 1, kBrezen), 3);
    // Rows are in name order, so Německo follows Lichtenštejn, while the combo further down starts
    // with Rakousko, the lowest number.
    EXPECT_EQ(radek(list, 1, 6),
              QStringList({"Německo", "Berlín", "1,250000", "euro", "26,465000", "0,500000"}));
    EXPECT_EQ(radek(list, 0, 1), QStringList({"Lichtenštejn"}));

    CItemList jedna;
    CBoValutyStav jednaZeme;
    jednaZeme.AddZeme(9, "Polsko", "", 0, false);
    // With a single country its number is returned, so it can be taken without asking; with more
    // the result is 0 and the list is there to choose from.
    EXPECT_EQ(jednaZeme.FillZemeListBox(&jedna), 9);
    CItemList vice;
    EXPECT_EQ(stav.FillZemeListBox(&vice), 0);
    EXPECT_EQ(vice.Count(), 3);
    CItemList combo;
    EXPECT_EQ(stav.FillZemeCombo(&combo), 3);
    EXPECT_EQ(combo.Text(0), "Rakousko /<EUR>");
}

// Sets up a firm's state on the test database and a currency state built on it. Members are
// constructed in the order of declaration, so casovyStav has to stay above stav, which takes it in
// its initialiser. The firm is chosen in SetUp, after both exist.
class CBoValutyStavDbTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
    }

    StavProgramu casovyStav{&DataCelek(data)};
    CBoValutyStav stav{casovyStav};
};

TEST_F(CBoValutyStavDbTest, StoredChangesReachTheTablesAndLoadBack)
{
    Ulozit([&] {
        stav.AddValuta(1, "EUR", "euro", true);
        stav.AddValuta(1, "EUR", "euro", true); // held already: no second row
        stav.SetValutaMes(1, kBrezenKod, 0, 26465000, true);
        // The same currency and month again overwrites the stored row: one row remains, with
        // 26500000.
        stav.SetValutaMes(1, kBrezenKod, 0, 26500000, true);
        stav.AddValuta(2, "USD", "dolar", true);
        stav.UpdateValutaText(2, "USD", "Dolar");
        stav.AddZeme(4, "Německo", "Berlín", 1, true);
        stav.SetZemeMes(4, kBrezenKod, 1.25, 0.5, true);
    });
    ASSERT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES"), 1);
    EXPECT_EQ(Value("SELECT valuta_kurz FROM VALUTA_KURZ_MES").toInt(), 26500000);
    EXPECT_EQ(Value("SELECT valuta_nazev FROM VALUTA_KURZ WHERE vvaluta_cislo = 2").toString(),
              "Dolar");

    Ulozit([&] {
        // Currency 2 has no March rate and still gets an April row.
        stav.CarryOverKurzy(kBrezen, CAoObdobi(4, 2010));
        stav.CarryOverKoeficienty(kBrezen, CAoObdobi(4, 2010));
    });
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "mesic = 1004 AND valuta_kurz = 26500000"), 1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "mesic = 1004 AND valuta_cislo = 2"), 1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "mesic = 1004 AND plat_koef = 1.25"), 1);

    // A fresh object, so the values below can come only from the tables: 100 x 26.5 = 2650.
    CBoValutyStav nacteny(casovyStav);
    nacteny.Load();
    EXPECT_EQ(nacteny.PrepocetNaKc(1, CAoObdobi(4, 2010), 100), 2650);
    EXPECT_EQ(nacteny.GetZemeTextFull(4, false), "Německo [Berlín] /<EUR>");
    CAoZemePKInfo zeme;
    ASSERT_TRUE(nacteny.FindZeme(4, zeme));
    EXPECT_DOUBLE_EQ(zeme.GetRelace(1004), 0.5);

    Ulozit([&] {
        // The country goes first because it refers to currency 1. Both deletions take the monthly
        // rows along.
        stav.DeleteZeme(4);
        stav.DeleteValuta(1);
    });
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1"), 0);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF") + Pocet("ZEME_PLATKOEF_MES"), 0);
    CAoValutyInfo info;
    EXPECT_FALSE(stav.GetValutaInfo(1, info));
}

TEST_F(CBoValutyStavDbTest, ChangesWithoutTheSaveFlagStayInMemory)
{
    Ulozit([&] {
        stav.AddValuta(1, "EUR", "euro", false);
        stav.SetValutaMes(1, kBrezenKod, 0, 26465000, false);
        stav.AddZeme(4, "Německo", "", 1, false);
    });
    // Counts can't be negative, so a sum of 0 proves the three tables empty.
    EXPECT_EQ(Pocet("VALUTA_KURZ") + Pocet("VALUTA_KURZ_MES") + Pocet("ZEME_PLATKOEF"), 0);
}
