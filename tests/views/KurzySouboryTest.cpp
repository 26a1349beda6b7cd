/*
 * Checks how monthly exchange rates (records @231) and country coefficients (records @241) are
 * formatted as text lines, written to a file and imported back. The fixture stores two currencies
 * and one country for March 2009, and the tests then compare exported lines, log entries, table
 * row counts and the values held in the currency state. An import is judged against the current
 * month unless a date range is passed, so a test that changes the month affects which records are
 * taken. The log collects entries across imports within a test, so its entries are checked right
 * after the import that wrote them.
 */
#include "ParamFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/CListRows.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"
#include "tests/app/ZaznamPrubehu.h"
#include "views/CBoKurzySoubory.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The arguments are month, then year. The fixture's records belong to March; April serves as a
// current month that does not match them.
const CAoObdobi kSouboryBrezen(3, 2009);
const CAoObdobi kSouboryDuben(4, 2009);

class KurzySouboryTest : public ParamTest
{
protected:
    // Order matters: the euro is stored first because its code goes into the country below. The
    // tests also rely on the resulting codes and order: the forint is read by the literal code 2,
    // and the next new currency is expected to get 3. A currency added here would shift both.
    void SetUp() override
    {
        ParamTest::SetUp();
        euro = Valuta("EUR", "Euro", 26.5, 0, kSouboryBrezen);
        // 7,123456 for 100 forints.
        Valuta("HUF", "forint", 7.123456, 2, kSouboryBrezen);
        // The last two figures are the coefficient and the relation. 1,25 / 26,5 would give about
        // 0,0472, so finding 0,05 in the export shows that the stored relation is written, not one
        // computed anew.
        Zeme("Německo", "Berlín", euro, 1.25, 0.05, kSouboryBrezen);
    }

    // Writes the lines to a file and imports that file into the shared log. With both dates left
    // null there is no range, and the current month decides which records are taken.
    CBoKurzySoubory::Vysledek Importovat(CBoKurzySoubory::Druh druh, const QStringList& radky,
                                         const COleDateTime& od = InitDatumNull(),
                                         const COleDateTime& doDatum = InitDatumNull())
    {
        QFile soubor(Soubor(QStringLiteral("vstup.txt"), radky));
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns a result.
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return CBoKurzySoubory::Import(druh, soubor, log, od, doDatum, CBoFormKontext(casovyStav));
    }

    // Reached through the program-wide state on each call, so the checks read what is there after
    // an import instead of a copy taken before it.
    CBoValutyStav& Valuty() { return CBoCasovyStav::ProgramovyStav()->GetValutyStav(); }

    quint16 euro = 0;
    // Not cleared between imports; a test that needs to count the entries of a later import has to
    // replace it first.
    CAoImportLog log;
};

// Month 3 of 2009 gives 032009 in the file name. The forint is quoted for 100 units, so 7,123456
// is written as 7123456 beside the unit count 100.
TEST_F(KurzySouboryTest, ExportLinesCarryTheMonthsLastDayAndItsValues)
{
    EXPECT_EQ(CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKurzy, "/a/", kSouboryBrezen),
              "/a/KV032009.TXT");
    EXPECT_EQ(CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKoeficienty, "/a/", kSouboryBrezen),
              "/a/PK032009.TXT");
    // The rate as millionths of the quoted units (26,5 x 1 000 000), the units as pieces.
    EXPECT_EQ(CBoKurzySoubory::RadkyKurzu(Valuty(), kSouboryBrezen),
              QStringList({"@231|20090331||Euro|1|EUR|26500000|",
                           "@231|20090331||forint|100|HUF|7123456|"}));
    EXPECT_EQ(CBoKurzySoubory::RadkyKoeficientu(Valuty(), kSouboryBrezen),
              QStringList({"@241|20090331|Německo|Berlín|EUR|1,25000000|0,05000000|"}));
    // A month without values: one unit, rate and figures 0; February has 28 days.
    EXPECT_EQ(CBoKurzySoubory::RadkyKurzu(Valuty(), CAoObdobi(2, 2009)).first(),
              "@231|20090228||Euro|1|EUR|0|");
    EXPECT_EQ(CBoKurzySoubory::RadkyKoeficientu(Valuty(), CAoObdobi(2, 2009)).first(),
              "@241|20090228|Německo|Berlín|EUR|0,00000000|0,00000000|");
}

TEST_F(KurzySouboryTest, AnExportedFileImportsBackUnchangedInTheSameMonth)
{
    // A name holding the separator and a line break travels escaped.
    Zeme("Korea|Jižní\nrepublika", "Soul", euro, 2.0, 0.075471, kSouboryBrezen);
    const QString kv = CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKurzy, slozka.path() + u'/',
                                                     kSouboryBrezen);
    const QString pk = CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKoeficienty,
                                                     slozka.path() + u'/', kSouboryBrezen);
    ASSERT_TRUE(CBoKurzySoubory::Zapsat(kv, CBoKurzySoubory::RadkyKurzu(Valuty(), kSouboryBrezen)));
    ASSERT_TRUE(
        CBoKurzySoubory::Zapsat(pk, CBoKurzySoubory::RadkyKoeficientu(Valuty(), kSouboryBrezen)));
    // The separator is written as \| and the line break as a backslash and the letter n; the C++
    // literal doubles each backslash. A raw line break would split the record into two lines.
    EXPECT_EQ(Radky(pk).last(), "@241|20090331|Korea\\|Jižní\\nrepublika|Soul|EUR|2,00000000|"
                                "0,07547100|");
    // Counted before the imports: the same sum afterwards shows that no second monthly row was
    // stored beside an existing one.
    const int mesicu = Pocet("VALUTA_KURZ_MES") + Pocet("ZEME_PLATKOEF_MES");

    QFile kurzy(kv);
    ASSERT_TRUE(kurzy.open(QIODevice::ReadOnly));
    const auto vysledek =
        CBoKurzySoubory::Import(CBoKurzySoubory::kKurzy, kurzy, log, InitDatumNull(),
                                InitDatumNull(), CBoFormKontext(casovyStav));
    EXPECT_EQ(vysledek.prevzato, 2);
    EXPECT_FALSE(vysledek.problem);
    ASSERT_EQ(log.GetRadky().size(), 2);
    // An accepted record leaves one log entry, the line itself after the OK mark, hence two
    // entries for two currencies.
    EXPECT_EQ(log.GetRadky()[0], ">>>OK:      \t@231|20090331||Euro|1|EUR|26500000|");

    QFile koeficienty(pk);
    ASSERT_TRUE(koeficienty.open(QIODevice::ReadOnly));
    const auto zeme =
        CBoKurzySoubory::Import(CBoKurzySoubory::kKoeficienty, koeficienty, log, InitDatumNull(),
                                InitDatumNull(), CBoFormKontext(casovyStav));
    EXPECT_EQ(zeme.prevzato, 2);
    // The same countries and values: nothing new was made.
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF"), 2);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES") + Pocet("ZEME_PLATKOEF_MES"), mesicu);
    EXPECT_EQ(Valuty().FindZemeByName("Korea|Jižní\nrepublika", "Soul"), 2);
    EXPECT_DOUBLE_EQ(Valuty().GetKurz(euro, kSouboryBrezen), 26.5);
}

// A coefficient or relation with more decimals than the usual eight is written with the ones
// it needs, so that the file read back keeps the stored value instead of the rounded one.
TEST_F(KurzySouboryTest, ACoefficientWithMoreThanEightDecimalsComesBackUnchanged)
{
    Zeme("Japonsko", "Tokio", euro, 1.123456789012, 0.000000001, kSouboryBrezen);
    const QString pk = CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKoeficienty,
                                                     slozka.path() + u'/', kSouboryBrezen);
    ASSERT_TRUE(
        CBoKurzySoubory::Zapsat(pk, CBoKurzySoubory::RadkyKoeficientu(Valuty(), kSouboryBrezen)));
    EXPECT_EQ(Radky(pk).last(), "@241|20090331|Japonsko|Tokio|EUR|1,123456789012|0,000000001|");
    QFile koeficienty(pk);
    ASSERT_TRUE(koeficienty.open(QIODevice::ReadOnly));
    EXPECT_EQ(CBoKurzySoubory::Import(CBoKurzySoubory::kKoeficienty, koeficienty, log,
                                      InitDatumNull(), InitDatumNull(), CBoFormKontext(casovyStav))
                  .prevzato,
              2);
    CAoZemePKInfo zeme;
    ASSERT_TRUE(Valuty().FindZeme(Valuty().FindZemeByName("Japonsko", "Tokio"), zeme));
    const quint16 mesic = GetObdobiKod(kSouboryBrezen);
    // Exact equality on purpose: the decimals written must read back to the very same double,
    // which a tolerant comparison would not prove.
    EXPECT_EQ(zeme.GetKoef(mesic), 1.123456789012);
    EXPECT_EQ(zeme.GetRelace(mesic), 0.000000001);
}

TEST_F(KurzySouboryTest, RecordsOfAnotherMonthAreLoggedAndNothingIsTaken)
{
    // The lines are made while March is still current and carry the date 20090331; the month is
    // changed afterwards.
    const QStringList radky = CBoKurzySoubory::RadkyKurzu(Valuty(), kSouboryBrezen);
    NastavitMesic(kSouboryDuben);
    const auto vysledek = Importovat(CBoKurzySoubory::kKurzy, radky);
    EXPECT_EQ(vysledek.prevzato, 0);
    // Not a problem of the file: no final message is due for it.
    EXPECT_FALSE(vysledek.problem);
    // Two entries for each of the two refused records: the reason, then the record itself.
    ASSERT_EQ(log.GetRadky().size(), 4);
    EXPECT_EQ(log.GetRadky()[0],
              ">>>Error:   \tDatum valutových kurzů není shodné s počítaným obdobím!");
    EXPECT_EQ(log.GetRadky()[1], ">>>Error:   \t" + radky[0]);

    // A range that holds March lets them in even while April is current.
    log = CAoImportLog();
    // The records are dated March 31, the range's last day, so this also shows that the upper end
    // belongs to the range.
    const auto vRozsahu =
        Importovat(CBoKurzySoubory::kKurzy, radky, InitDatum(2009, 3, 1), InitDatum(2009, 3, 31));
    EXPECT_EQ(vRozsahu.prevzato, 2);
}

TEST_F(KurzySouboryTest, ANewAbbreviationMakesANewCurrencyWithTheNextCode)
{
    // 25500000 millionths are 25,5 for 100 yen. Neither the abbreviation nor the name is known, so
    // a currency is added after codes 1 and 2.
    const auto vysledek =
        Importovat(CBoKurzySoubory::kKurzy, {"@231|20090331||Jen|100|JPY|25500000|"});
    EXPECT_EQ(vysledek.prevzato, 1);
    const quint16 jen = Valuty().FindValutaByZkodNazev("JPY", "Jen");
    EXPECT_EQ(jen, 3);
    CListRows radky(4);
    Valuty().FillKurzyList(&radky, -1, kSouboryBrezen);
    // Looks the row up by the currency code kept as its item data, so the test does not depend on
    // the list's order. A missing row gives -1, and the assertion below stops before it is used as
    // an index.
    const int radek = [&] {
        for (int i = 0; i < radky.RowCount(); ++i)
            if (radky.ItemData(i) == jen)
                return i;
        return -1;
    }();
    ASSERT_GE(radek, 0);
    EXPECT_EQ(radky.Text(radek, 2), "25,500000");
    EXPECT_EQ(radky.Text(radek, 3), "100");
}

TEST_F(KurzySouboryTest, FaultyAndRefusedRecordsAreLoggedAndReadingGoesOn)
{
    const auto vysledek =
        Importovat(CBoKurzySoubory::kKurzy,
                   {"@231|20090331||Euro|1|EUR|26500000|x|", // eight fields
                    "@241|20090331|Německo|Berlín|EUR|1,25|0,05|",
                    // A rate of 0 is refused by the controller.
                    "@231|20090331||Euro|1|EUR|0|", "@231|20090331||forint|100|HUF|7500000|"});
    EXPECT_EQ(vysledek.prevzato, 1);
    EXPECT_TRUE(vysledek.problem);
    const QStringList& radky = log.GetRadky();
    // Three refused records leave two entries each and the accepted one a single entry: 3 x 2 + 1
    // = 7. That is why the messages stand at 0, 2 and 4 and the OK line at 6.
    ASSERT_EQ(radky.size(), 7);
    EXPECT_EQ(radky[0], ">>>Error:   \tChybný počet parametrů v řádce (1)!");
    EXPECT_EQ(radky[2], ">>>Error:   \tNeznámý typ sekce!");
    EXPECT_EQ(radky[4], ">>>Error:   \tNení zadaný kurz!");
    EXPECT_EQ(radky[6], ">>>OK:      \t@231|20090331||forint|100|HUF|7500000|");
    // The rate is returned for one unit: 7,5 for 100 forints is 0,075. The euro keeps 26,5 because
    // its records were refused.
    EXPECT_DOUBLE_EQ(Valuty().GetKurz(2, kSouboryBrezen), 0.075);
    EXPECT_DOUBLE_EQ(Valuty().GetKurz(euro, kSouboryBrezen), 26.5);
}

// The progress window names each record of the kind as it is read and its bar stands where the
// reading is: a foreign record shows nothing, and the bar reaches the file's end.
TEST_F(KurzySouboryTest, TheProgressNamesEachRecordAndRunsOverTheFilesLength)
{
    const QStringList radky = {
        "@231|20090331||Euro|1|EUR|26500000|x|", "@241|20090331|Německo|Berlín|EUR|1,25|0,05|",
        "@231|20090331||Euro|1|EUR|0|", "@231|20090331||forint|100|HUF|7500000|"};
    QFile soubor(Soubor(QStringLiteral("vstup.txt"), radky));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const int delka = int(soubor.size());
    QStringList zaznam;
    ZaznamKrokuPrubehu prubeh(zaznam);
    CBoKurzySoubory::Import(CBoKurzySoubory::kKurzy, soubor, log, InitDatumNull(), InitDatumNull(),
                            CBoFormKontext(casovyStav), &prubeh);
    // One byte a character in the file's code page; each line ends in CR LF.
    const auto bajtu = [&](int radek) { return int(radky[radek].size()) + 2; };
    EXPECT_EQ(
        zaznam,
        QStringList({QStringLiteral("range 0 %1").arg(delka), "msg Importuje se - EUR (Euro)",
                     QStringLiteral("step %1").arg(bajtu(0)), "msg Importuje se - EUR (Euro)",
                     QStringLiteral("step %1").arg(bajtu(1) + bajtu(2)),
                     "msg Importuje se - HUF (forint)", QStringLiteral("step %1").arg(bajtu(3))}));
    EXPECT_EQ(bajtu(0) + bajtu(1) + bajtu(2) + bajtu(3), delka);
}

TEST_F(KurzySouboryTest, TheHomeCountryWithABlankAfterItsCityIsImportedOntoItsOwnRow)
{
    // A new firm's home country: "Česká republika" with the city "Praha " (a blank after it).
    const quint16 koruna = Valuta("CZK", "Koruna česká", 1.0, 0, kSouboryBrezen);
    const quint16 domov =
        Zeme(platform::tr(5997), platform::tr(1294), koruna, 1.0, 1.0, kSouboryBrezen);
    // A precondition of the test: without the blank at the end, the lookups below would match
    // trivially and prove nothing.
    ASSERT_EQ(platform::tr(1294), "Praha ");
    const int zemi = Pocet("ZEME_PLATKOEF");

    // A file of the authority names the city without the blank.
    Importovat(CBoKurzySoubory::kKoeficienty,
               {"@241|20090331|Česká republika|Praha|CZK|1,00000000|1,00000000|"});
    EXPECT_EQ(Pocet("ZEME_PLATKOEF"), zemi);
    EXPECT_EQ(Valuty().FindZemeByName(QStringLiteral("Česká republika"), QStringLiteral("Praha")),
              domov);

    // The program's own export imports back onto the same rows, twice over.
    const QString pk = CBoKurzySoubory::CestaSouboru(CBoKurzySoubory::kKoeficienty,
                                                     slozka.path() + u'/', kSouboryBrezen);
    // The second round exports what the first import left behind, so a change made by importing
    // would show up there as an extra row or a different count.
    for (int kolo = 0; kolo < 2; ++kolo) {
        ASSERT_TRUE(CBoKurzySoubory::Zapsat(
            pk, CBoKurzySoubory::RadkyKoeficientu(Valuty(), kSouboryBrezen)));
        QFile soubor(pk);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        const auto vysledek =
            CBoKurzySoubory::Import(CBoKurzySoubory::kKoeficienty, soubor, log, InitDatumNull(),
                                    InitDatumNull(), CBoFormKontext(casovyStav));
        EXPECT_EQ(vysledek.prevzato, 2);
        EXPECT_EQ(Pocet("ZEME_PLATKOEF"), zemi);
    }
    EXPECT_EQ(
        Pocet(QStringLiteral("ZEME_PLATKOEF"), QStringLiteral("zeme_nazev = 'Česká republika'")),
        1);
    // The city keeps its blank: the imports changed nothing of the country's own row.
    EXPECT_EQ(Pocet(QStringLiteral("ZEME_PLATKOEF"),
                    QStringLiteral("mesto_nazev = 'Praha ' AND zeme_nazev = 'Česká republika'")),
              1);
}

// These records end after the coefficient, and the missing relation field does not make them
// faulty. The divisor is the euro's March rate from the fixture.
TEST_F(KurzySouboryTest, AMissingRelationIsComputedFromTheRateOfTheMonth)
{
    // 1,325 / 26,5 = 0,05; the coefficient with a decimal point reads the same.
    Importovat(CBoKurzySoubory::kKoeficienty,
               {"@241|20090331|Rakousko|Vídeň|EUR|1,325|", "@241|20090331|Itálie|Řím|EUR|1.325|"});
    const quint16 rakousko = Valuty().FindZemeByName("Rakousko", "Vídeň");
    const quint16 italie = Valuty().FindZemeByName("Itálie", "Řím");
    // Code 0 means the country was not found; stopping here keeps the checks below from reading an
    // empty record.
    ASSERT_NE(rakousko, 0);
    ASSERT_NE(italie, 0);
    CAoZemePKInfo a;
    CAoZemePKInfo b;
    ASSERT_TRUE(Valuty().FindZeme(rakousko, a));
    ASSERT_TRUE(Valuty().FindZeme(italie, b));
    const quint16 mesic = GetObdobiKod(kSouboryBrezen);
    EXPECT_DOUBLE_EQ(a.GetRelace(mesic), 0.05);
    EXPECT_DOUBLE_EQ(a.GetKoef(mesic), 1.325);
    EXPECT_DOUBLE_EQ(b.GetKoef(mesic), 1.325);
}

} // namespace
