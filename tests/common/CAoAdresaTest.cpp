/*
 * Pins down, character by character, the texts an address yields for one-line, postal-block, form
 * and export output, and then its comparison, numbering and field checks. Most tests build an
 * address with the helper Adresa, change single fields and format it again, so within a test the
 * later expectations depend on the earlier assignments. Export also needs the country code list,
 * which a fake cache supplies. The two field checks report into a warning list, and their return
 * value is either an error code or a number of pending warnings, so a list reused between calls
 * carries state from one to the next.
 */
#include "common/CAoAdresa.h"

#include "DataCacheFake.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoSeznamVarovani.h"
#include "common/KontrolaAdresy.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds an address with the country left unset, a number of the kCisloPopisne kind and the
// permanent flag off. The optional arguments come last here, while Set wants the orientation
// number and its letter before the postal code, so the two argument orders must not be mixed up.
CAoAdresa Adresa(const QString& obec, const QString& cast, const QString& ulice, quint16 cislo,
                 const QString& psc, const QString& posta = {}, quint16 orient = 0,
                 QChar pismeno = {})
{
    CAoAdresa adresa;
    adresa.Set(CAoAdresa::kStatNezadan, obec, cast, cislo, CAoAdresa::kCisloPopisne, ulice, orient,
               pismeno, psc, posta, false);
    return adresa;
}

} // namespace

TEST(CAoAdresaTest, DefaultAddressIsEmptyInEveryPlainForm)
{
    const CAoAdresa adresa;
    // 512 is the country code a default address carries; the export test relies on it to get the
    // domestic layout without a code list entry.
    EXPECT_EQ(adresa.stat_kod, 512);
    EXPECT_EQ(adresa.cisdom_typ, 1);
    for (const QString& text :
         {adresa.FormatCislo(), adresa.FormatCisloDomu(), adresa.FormatCisloJedno(),
          adresa.FormatObec(), adresa.FormatPscPosta(), adresa.FormatPscMisto(),
          adresa.GetNazevPosty(), adresa.FormatPosta(), adresa.FormatMisto(), adresa.FormatRadek(),
          adresa.FormatUlice(), adresa.FormatUlicePscObec(), adresa.FormatRadky(),
          adresa.FormatRadkyPsc()})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    // The block keeps its fixed characters when all fields are empty: the end of the empty street
    // line, the space between municipality and house number, and the line end before the postal
    // code.
    EXPECT_EQ(adresa.FormatBlok(), QStringLiteral("\n \n"));
    const DataCacheFake cache; // a default country never reaches the code list
    // The export form has five lines, each closed by a line end even when it is empty, so a reader
    // can rely on line positions.
    EXPECT_EQ(adresa.FormatRadkyExport(cache), QStringLiteral("\n\n\n\n\n"));
}

TEST(CAoAdresaTest, HouseNumberTexts)
{
    CAoAdresa adresa = Adresa(u"Praha"_qs, {}, u"Novodvorská"_qs, 12, {}, {}, 3, u'a');
    EXPECT_EQ(adresa.FormatCislo(), u"12/3a"_qs);
    adresa.cisdom_typ = CAoAdresa::kCisloEvidencni;
    adresa.cisdom_hod = 15;
    // The kCisloEvidencni kind puts "č.e." before the house number, and the orientation part 3a
    // still follows the slash.
    EXPECT_EQ(adresa.FormatCislo(), u"č.e.15/3a"_qs);
    // FormatCisloDomu leaves the prefix out but keeps both numbers, whereas FormatCisloJedno below
    // keeps the prefix and drops the orientation part.
    EXPECT_EQ(adresa.FormatCisloDomu(), u"15/3a"_qs);
    EXPECT_EQ(adresa.FormatCisloJedno(), u"č.e.15"_qs);
    // With house number 0 the orientation number stands alone. Neither the slash nor the "č.e."
    // prefix may appear, although the kind is still kCisloEvidencni.
    adresa.cisdom_hod = 0;
    adresa.cisor.Set(7, QChar());
    EXPECT_EQ(adresa.FormatCislo(), u"7"_qs);
    EXPECT_EQ(adresa.FormatCisloJedno(), u"7"_qs);
}

TEST(CAoAdresaTest, OneLineForms)
{
    const CAoAdresa sCasti =
        Adresa(u"Praha"_qs, u"Libuš"_qs, u"Novodvorská"_qs, 12, u"14200"_qs, {}, 3, u'a');
    EXPECT_EQ(sCasti.FormatMisto(), u"Praha, Libuš, Novodvorská 12/3a"_qs);
    // The argument true leaves out the municipality part, here Libuš.
    EXPECT_EQ(sCasti.FormatMisto(true), u"Praha, Novodvorská 12/3a"_qs);
    EXPECT_EQ(sCasti.FormatRadek(), u"Praha, Libuš, Novodvorská 12/3a, 142 00"_qs);
    // For FormatRadek the argument true drops the postal text at the end and keeps the part,
    // unlike the same argument of FormatMisto.
    EXPECT_EQ(sCasti.FormatRadek(true), u"Praha, Libuš, Novodvorská 12/3a"_qs);
    EXPECT_EQ(sCasti.FormatObec(), u"Praha-Libuš"_qs);

    const CAoAdresa sPostou =
        Adresa(u"Praha"_qs, {}, u"Novodvorská"_qs, 12, u"14200"_qs, u"Praha 4"_qs);
    EXPECT_EQ(sPostou.FormatRadek(), u"Praha, Novodvorská 12, 142 00 Praha 4"_qs);
    // This form prints the postal code as stored, 14200, while FormatRadek spaces it as 142 00.
    EXPECT_EQ(sPostou.FormatUlicePscObec(), u"Novodvorská 12, 14200, Praha"_qs);
    EXPECT_EQ(sPostou.GetNazevPosty(), u"Praha 4"_qs);

    // House number 0 prints nothing, but the space after the street stays, so the expected texts
    // below contain "Novodvorská " with its trailing space.
    const CAoAdresa bezCisla = Adresa(u"Praha"_qs, {}, u"Novodvorská"_qs, 0, u"14200"_qs);
    EXPECT_EQ(bezCisla.FormatMisto(), u"Praha, Novodvorská "_qs);
    EXPECT_EQ(bezCisla.FormatUlicePscObec(), u"Novodvorská , 14200, Praha"_qs);
}

TEST(CAoAdresaTest, PostalCodeSpacingAndPostOffice)
{
    CAoAdresa adresa = Adresa(u"Praha"_qs, {}, {}, 12, u"14200"_qs, u"Praha 4"_qs);
    EXPECT_EQ(adresa.FormatPscPosta(), u"142 00 Praha 4"_qs);
    // The second argument keeps the code as stored, without the space after the third digit; the
    // first one, used below, drops the post office name.
    EXPECT_EQ(adresa.FormatPscPosta(false, true), u"14200 Praha 4"_qs);
    EXPECT_EQ(adresa.FormatPscPosta(true), u"142 00"_qs);
    EXPECT_EQ(adresa.FormatPscMisto(), u"142 00 Praha 4"_qs);
    adresa.nazev_posty.clear();
    // Once the post office name is gone, the municipality takes its place after the code; with
    // true only the code remains.
    EXPECT_EQ(adresa.FormatPscMisto(), u"142 00 Praha"_qs);
    EXPECT_EQ(adresa.FormatPscMisto(true), u"142 00"_qs);

    // The place a postal code stands for needs a code of at least four leading digits.
    adresa.cast_obce = u"Praha"_qs;
    // FormatObec joins municipality and part even when they are the same, whereas FormatMisto
    // below prints a repeated name once and puts the number straight after it.
    EXPECT_EQ(adresa.FormatObec(), u"Praha-Praha"_qs);
    EXPECT_EQ(adresa.FormatPosta(), u"Praha-Praha"_qs);
    EXPECT_EQ(adresa.FormatMisto(), u"Praha 12"_qs);
    // The space cuts the leading digits to 142, three instead of the four needed, so the same
    // place yields no text.
    adresa.psc = u"142 00"_qs;
    EXPECT_TRUE(adresa.FormatPosta().isEmpty());
    // Without a municipality no postal text is printed.
    adresa.obec.clear();
    EXPECT_TRUE(adresa.FormatPscPosta().isEmpty());
    EXPECT_TRUE(adresa.FormatMisto().isEmpty());
    // The second argument lets the text be built without a municipality, from the part Praha and
    // the number 12.
    EXPECT_EQ(adresa.FormatMisto(false, true), u"Praha 12"_qs);
}

TEST(CAoAdresaTest, PostalBlock)
{
    const CAoAdresa sUlici = Adresa(u"Praha"_qs, u"Libuš"_qs, u"Novodvorská"_qs, 12, u"14200"_qs);
    EXPECT_EQ(sUlici.FormatBlok(), u"Novodvorská 12\nPraha, Libuš\n142 00"_qs);
    // Lines of the block are counted from 1, and a number past the last line gives an empty text.
    EXPECT_EQ(sUlici.GetRadekBloku(2), u"Praha, Libuš"_qs);
    EXPECT_EQ(sUlici.GetRadekBloku(3), u"142 00"_qs);
    EXPECT_TRUE(sUlici.GetRadekBloku(4).isEmpty());
    // The single-line variant joins the first two lines with a comma and leaves the postal line
    // out.
    EXPECT_EQ(sUlici.FormatBlokRadek(), u"Novodvorská 12, Praha, Libuš"_qs);

    // A part that names the municipality itself replaces the municipality line.
    EXPECT_EQ(Adresa(u"Praha"_qs, u"Praha 4"_qs, {}, 12, {}).FormatBlok(), u"Praha 4 12\n"_qs);
    EXPECT_EQ(Adresa(u"Praha"_qs, u"Praha 4"_qs, u"Novodvorská"_qs, 12, u"14200"_qs).FormatBlok(),
              u"Novodvorská 12\nPraha 4\n142 00"_qs);
    // With neither street nor part, the post office name stands in for the municipality and
    // appears again after the code.
    EXPECT_EQ(Adresa(u"Praha"_qs, {}, {}, 12, u"14200"_qs, u"Praha 4"_qs).FormatBlok(),
              u"Praha 4 12\n142 00 Praha 4"_qs);
    // With only a municipality the first line stays empty and the number moves to the second. A
    // part without a street, as in the next case, takes the first line together with the number
    // instead.
    EXPECT_EQ(Adresa(u"Lhota"_qs, {}, {}, 5, u"25001"_qs).FormatBlok(), u"\nLhota 5\n250 01"_qs);
    EXPECT_EQ(Adresa(u"Lhota"_qs, u"Dolní"_qs, {}, 5, u"25001"_qs).FormatBlok(),
              u"Dolní 5\nLhota\n250 01"_qs);
    // A street with no part: no dangling separator after the municipality.
    EXPECT_EQ(Adresa(u"Lhota"_qs, {}, u"Polní"_qs, 5, u"25001"_qs).FormatBlok(),
              u"Polní 5\nLhota\n250 01"_qs);
}

TEST(CAoAdresaTest, LineForms)
{
    // In these forms the number follows the name with no space, and the last line is closed by a
    // line end too.
    EXPECT_EQ(Adresa(u"Praha"_qs, {}, {}, 12, {}).FormatRadky(), u"Praha12\n"_qs);
    EXPECT_EQ(Adresa(u"Praha"_qs, u"Libuš"_qs, {}, 12, {}).FormatRadky(), u"Praha\nLibuš12\n"_qs);
    // Leaving out the part moves the number up to the municipality line, because it belongs to the
    // last name printed.
    EXPECT_EQ(Adresa(u"Praha"_qs, u"Libuš"_qs, {}, 12, {}).FormatRadky(true), u"Praha12\n"_qs);
    // A part equal to the municipality gets no line of its own.
    EXPECT_EQ(Adresa(u"Praha"_qs, u"Praha"_qs, u"Polní"_qs, 12, {}).FormatRadky(),
              u"Praha\nPolní12\n"_qs);
    EXPECT_EQ(Adresa(u"Praha"_qs, {}, u"Polní"_qs, 12, u"14200"_qs).FormatRadkyPsc(),
              u"Praha\nPolní12\n142 00\n"_qs);
    EXPECT_EQ(Adresa(u"Praha"_qs, {}, u"Polní"_qs, 12, u"14200"_qs).FormatRadkyPsc(true),
              u"Praha\nPolní12\n"_qs);
}

TEST(CAoAdresaTest, ExportLinesByCountry)
{
    DataCacheFake cache;
    // An entry holds the country's name and its short text, split by a semicolon; the export uses
    // the part behind it.
    cache.polozky.insert(540, u"Slovensko;SK"_qs);
    cache.polozky.insert(541, u"Česko;CZE"_qs);
    cache.polozky.insert(542, u"Česko;cze"_qs);

    CAoAdresa adresa = Adresa(u"Praha"_qs, {}, u"Novodvorská"_qs, 12, u"14200"_qs, u"Praha 4"_qs);
    EXPECT_EQ(adresa.FormatRadkyExport(cache), u"Novodvorská\n12\nPraha\nPraha 4\n14200\n"_qs);
    adresa.stat_kod = 541;
    EXPECT_EQ(adresa.FormatRadkyExport(cache), u"Novodvorská\n12\nPraha\nPraha 4\n14200\n"_qs);
    adresa.stat_kod = 540;
    // Abroad the fourth line stays empty and the fifth carries the country's short text in place
    // of the postal code.
    EXPECT_EQ(adresa.FormatRadkyExport(cache), u"Novodvorská\n12\nPraha\n\nSK\n"_qs);
    adresa.stat_kod = 542; // the short text is compared exactly
    EXPECT_EQ(adresa.FormatRadkyExport(cache), u"Novodvorská\n12\nPraha\n\ncze\n"_qs);

    // Domestic place line without a post office.
    CAoAdresa bezPosty = Adresa(u"Praha"_qs, u"Praha"_qs, {}, 12, u"14200"_qs);
    // The place line comes from municipality and part: equal names are printed once, different
    // ones are joined by a hyphen as in Praha-Libuš below.
    EXPECT_EQ(bezPosty.FormatRadkyExport(cache), u"\n12\nPraha\nPraha\n14200\n"_qs);
    bezPosty.cast_obce = u"Libuš"_qs;
    EXPECT_EQ(bezPosty.FormatRadkyExport(cache), u"\n12\nPraha\nPraha-Libuš\n14200\n"_qs);
    // A spaced code has too few leading digits to give a place, so that line is empty, yet the
    // code line still prints 14200 with the space removed.
    bezPosty.psc = u"142 00"_qs;
    EXPECT_EQ(bezPosty.FormatRadkyExport(cache), u"\n12\nPraha\n\n14200\n"_qs);
}

TEST(CAoAdresaTest, EqualityAndOrder)
{
    const CAoAdresa a = Adresa(u"Praha"_qs, {}, u"Novodvorská"_qs, 12, u"14200"_qs);
    CAoAdresa b = a;
    EXPECT_TRUE(a.IsEqual(b));
    // Comparison respects letter case, so a changed first letter already makes the addresses
    // differ.
    b.ulice = u"novodvorská"_qs;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    // The orientation letter counts even with number 0, and so does the permanent flag tested
    // next.
    b.cisor.Set(0, u'a');
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.trv_adr_prac = true;
    EXPECT_FALSE(a.IsEqual(b));

    // An address without a number sorts behind a numbered one, so new addresses end up last. The
    // order is strict: an address is not after itself.
    CAoAdresa tri = a, nula = a;
    tri.poradi = 3;
    EXPECT_TRUE(nula.IsAfter(tri));
    EXPECT_FALSE(tri.IsAfter(nula));
    EXPECT_FALSE(nula.IsAfter(nula));
    // The new number is that of the address passed in plus one, 3 + 1 = 4; with a null pointer an
    // unnumbered address starts at 1.
    nula.AssignPoradi(&tri);
    EXPECT_EQ(nula.poradi, 4);
    nula.AssignPoradi(nullptr); // a numbered address keeps its number
    EXPECT_EQ(nula.poradi, 4);
    CAoAdresa prvni;
    prvni.AssignPoradi(nullptr);
    EXPECT_EQ(prvni.poradi, 1);

    EXPECT_FALSE(CAoAdresa().MaObsah());
    // A postal code alone is enough for an address to count as filled.
    EXPECT_TRUE(Adresa({}, {}, {}, 0, u"14200"_qs).MaObsah());
}

namespace {

// Keeps the warning codes in order of arrival, so a test can compare both which warnings came and
// how many.
class SeznamVarovani : public CAoSeznamVarovani
{
public:
    // Returns the count with the new warning already included.
    int AddVarovani(int kod) override
    {
        kody.push_back(kod);
        return GetPocetVarovani();
    }
    int GetPocetVarovani() const override { return static_cast<int>(kody.size()); }
    std::vector<int> kody;
};

} // namespace

TEST(CAoAdresaTest, FormCheckOfAddressFields)
{
    using namespace KontrolaAdresyKod;
    // One row of the form check. The result is an error code, or else the number of warnings on
    // the list, 0 when there are none.
    struct Pripad
    {
        const char* nazev;
        CAoAdresaKontrola adresa;
        int vysledek;
        std::vector<int> varovani;
    };
    const QString obec = u"Praha"_qs, ulice = u"Polní"_qs;
    // Fields not named in a row stay unset, which is not the same as empty. The rows also fix
    // precedence: a capital letter without an orientation number reports the missing number, not
    // the letter's range.
    const Pripad pripady[] = {
        {"no municipality", {.obec = QString()}, kChybiObec, {}},
        {"municipality not given", {}, kChybiObec, {}},
        {"valid",
         {.obec = obec,
          .cisdom_hod = 12,
          .ulice = ulice,
          .cisor_hod = 3,
          .cisor_pis = u'a',
          .psc = u"14200"_qs},
         0,
         {}},
        {"orientation beyond 999",
         {.obec = obec, .ulice = ulice, .cisor_hod = 1000},
         kCisloOrientMimoRozsah,
         {}},
        {"orientation without street",
         {.obec = obec, .ulice = QString(), .cisor_hod = 5},
         kCisloOrientBezUlice,
         {}},
        {"capital letter",
         {.obec = obec, .ulice = ulice, .cisor_hod = 3, .cisor_pis = u'A'},
         kPismenoMimoRozsah,
         {}},
        {"letter without number",
         {.obec = obec, .ulice = ulice, .cisor_hod = 0, .cisor_pis = u'A'},
         kPismenoBezCisla,
         {}},
        {"house number out of range",
         {.obec = obec, .cisdom_hod = 10000},
         1,
         {kCisloDomuMimoRozsah}},
        {"postal code with leading zero", {.obec = obec, .psc = u"01234"_qs}, 1, {kPscMimoRozsah}},
        {"four digits do not parse", {.obec = obec, .psc = u"1234"_qs}, 0, {}},
        {"two warnings",
         {.obec = obec, .cisdom_hod = 0, .psc = u"01234"_qs},
         2,
         {kCisloDomuMimoRozsah, kPscMimoRozsah}},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        // Each row needs a fresh list, since warnings left from an earlier row would raise the
        // result.
        SeznamVarovani seznam;
        EXPECT_EQ(KontrolaAdresy(seznam, pripad.adresa), pripad.vysledek);
        EXPECT_EQ(seznam.kody, pripad.varovani);
    }

    // Warnings pending before the check count in its result.
    SeznamVarovani seznam;
    seznam.AddVarovani(10001);
    EXPECT_EQ(KontrolaAdresy(seznam, {.obec = obec}), 1);
}

// The engine check takes the stored address or null, a switch for the full check, the changed
// fields and a value to return when nothing is found. That last value is 7 in some calls, to tell
// it apart from the default 0.
TEST(CAoAdresaTest, EngineCheckOfAddressFields)
{
    using namespace KontrolaAdresyKod;
    SeznamVarovani seznam;
    CAoAdresa trvala = Adresa(u"Praha"_qs, {}, {}, 1, {});
    trvala.trv_adr_prac = true;

    // Without the full check a missing municipality and a stray orientation number pass.
    EXPECT_EQ(KontrolaAdresyStroje(seznam, nullptr, false, {}, 7), 7);
    EXPECT_EQ(
        KontrolaAdresyStroje(seznam, nullptr, false, {.obec = u"Praha"_qs, .cisor_hod = 5}, 7), 7);
    // A municipality that is given but empty is an error even without the full check; only one
    // left unset passes.
    EXPECT_EQ(KontrolaAdresyStroje(seznam, nullptr, false, {.obec = QString()}, 7), kChybiObec);
    EXPECT_EQ(KontrolaAdresyStroje(seznam, nullptr, true, {}, 7), kChybiObec);
    EXPECT_EQ(KontrolaAdresyStroje(seznam, nullptr, true, {.obec = u"Praha"_qs, .cisor_hod = 5}, 7),
              kCisloOrientBezUlice);

    // The permanent flag of a stored address.
    CAoAdresaKontrola zmena{.obec = u"Praha"_qs};
    // The change leaves the permanent flag unset while the stored address has it on, which the
    // full check reports as missing. An explicit false is reported as an attempt to cancel it, and
    // without the full check it passes.
    EXPECT_EQ(KontrolaAdresyStroje(seznam, &trvala, true, zmena), kChybiPriznakTrvale);
    zmena.trv_adr_prac = false;
    EXPECT_EQ(KontrolaAdresyStroje(seznam, &trvala, true, zmena), kTrvalouNelzeZrusit);
    EXPECT_EQ(KontrolaAdresyStroje(seznam, &trvala, false, zmena), 0);
    zmena.trv_adr_prac = true;
    EXPECT_EQ(KontrolaAdresyStroje(seznam, &trvala, true, zmena), 0);
    // The errors above came back as return values only; none was put on the list, so the count
    // below starts from 0.
    EXPECT_TRUE(seznam.kody.empty());

    // A warning makes the result the number pending on the engine's list, cut to a byte.
    for (int i = 0; i < 255; ++i)
        seznam.AddVarovani(10001);
    // The new warning is number 256, which cut to a byte gives 0; the next call makes it 257 and
    // returns 1. The passed 7 is not used once a warning was added.
    EXPECT_EQ(
        KontrolaAdresyStroje(seznam, nullptr, false, {.obec = u"Praha"_qs, .cisdom_hod = 0}, 7), 0);
    EXPECT_EQ(
        KontrolaAdresyStroje(seznam, nullptr, false, {.obec = u"Praha"_qs, .cisdom_hod = 0}, 7), 1);
}
