/*
 * Checks the record of named texts that fills document templates with data on the firm, the
 * employee and the employment relation. Each Fill method formats one group of source values into
 * its texts and leaves the other groups alone, and the texts are then read by enumerator or by
 * template property name. Because the groups share one record, the order of the Fill calls
 * matters: filling for the form empties month texts set before it. The last test covers the two
 * number formats, hours and coefficient, on their own.
 */
#include "common/CAoAutomatPrac.h"

#include "common/CAoParamDDX.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Automat = CAoAutomatPrac;

// Walks the enumerators by number, which relies on them running from 0 to PocetPolozek without
// gaps.
bool allEmpty(const CAoAutomatPrac& record)
{
    for (int i = 0; i < Automat::PocetPolozek; ++i) {
        if (!record.GetText(static_cast<Automat::Polozka>(i)).isEmpty())
            return false;
    }
    return true;
}

// A relation month with a tariff salary and half working time. The amounts are chosen so that each
// total shows which row it came from: 24500 + 2000 + 1500 + 0 + 800 = 28800 in full, and half of
// it, 14400, for the reduced time.
CAoAutomatPomerMesic mesicSTarifem()
{
    CAoAutomatPomerMesic mesic;
    mesic.denniDobaPomeru = 450;
    mesic.koeficientUvazku = 0.5;
    mesic.tydenniDobaRozvrhu = 1110;
    // The step text ends with a space because the number is appended to it directly, giving
    // "stupeň 4".
    mesic.tarif = CAoAutomatPomerMesic::Tarif{QStringLiteral("10. platová třída"),
                                              QStringLiteral("stupeň "), 4};
    mesic.castky = {24500, 2000, 1500, 0, 800};
    mesic.castkyUvazek = {12250, 1000, 750, 0, 400};
    return mesic;
}

TEST(CAoAutomatPracTest, FortyThreeNamedTextsStartAndEndEmpty)
{
    CAoAutomatPrac record;
    EXPECT_EQ(Automat::PocetPolozek, 43);
    EXPECT_TRUE(allEmpty(record));

    // The set drops duplicates, so 43 entries prove that no two texts share a name; a repeated
    // name could not be looked up reliably.
    QSet<QString> names;
    for (int i = 0; i < Automat::PocetPolozek; ++i)
        names.insert(Automat::GetNazev(static_cast<Automat::Polozka>(i)));
    EXPECT_EQ(names.size(), 43);
    EXPECT_EQ(Automat::GetNazev(Automat::ZulfirDenVzniku), QStringLiteral("ZULFIR_DENVZNIKU"));
    EXPECT_EQ(Automat::GetNazev(Automat::ZulpracAdresaP), QStringLiteral("ZULPRAC_ADRESAP"));
    EXPECT_EQ(Automat::GetNazev(Automat::ZulppomUvazKoeficient),
              QStringLiteral("ZULPPOM_UVAZKOEFICIENT"));
    EXPECT_EQ(Automat::GetNazev(Automat::ZulppomKcUvSoucet), QStringLiteral("ZULPPOM_KCUVSOUCET"));
    // The column name is the lower-case form of the text's name.
    EXPECT_EQ(Automat::GetSloupec(Automat::ZulfirNazev), QStringLiteral("zulfir_nazev"));

    record.FillPomerMesic(mesicSTarifem(), CAoParamDDX());
    record.SetText(Automat::ZulfirNazev, QStringLiteral("Firma"));
    // The copy must hold its own texts: clearing the original further down may not empty it.
    const CAoAutomatPrac copy = record;
    EXPECT_EQ(copy.GetText(Automat::ZulppomKcSoucet), record.GetText(Automat::ZulppomKcSoucet));
    EXPECT_EQ(copy.GetTextProNazev(QStringLiteral("ZULFIR_NAZEV")), QStringLiteral("Firma"));
    // A template property of another name is emptied.
    EXPECT_EQ(copy.GetTextProNazev(QStringLiteral("ZULFIR_NAZEV2")), QString());
    // Lookup by name respects case, so the column spelling does not find the text.
    EXPECT_EQ(copy.GetTextProNazev(QStringLiteral("zulfir_nazev")), QString());

    record.Clear();
    EXPECT_TRUE(allEmpty(record));
    EXPECT_FALSE(allEmpty(copy));
}

TEST(CAoAutomatPracTest, FirmEmployeeAndRelationTexts)
{
    CAoAutomatPrac record;
    record.FillFirma({COleDateTime(2009, 3, 1, 0, 0, 0), QStringLiteral("Kovo s.r.o."),
                      QStringLiteral("C 1234 vedená u KS v Brně"), QStringLiteral("12345678"),
                      QStringLiteral("CZ12345678"), QStringLiteral("Husova 5, 602 00 Brno"), 12,
                      0});
    // Day and month are padded with a space to two places, which gives the leading space here and
    // the one before the 3.
    EXPECT_EQ(record.GetText(Automat::ZulfirDenVzniku), QStringLiteral(" 1. 3.2009"));
    EXPECT_EQ(record.GetText(Automat::ZulfirAdresa), QStringLiteral("Husova 5, 602 00 Brno"));
    EXPECT_EQ(record.GetText(Automat::ZulfirDenVyuct1), QStringLiteral("12"));
    // A day of 0 is printed as a digit, not left empty.
    EXPECT_EQ(record.GetText(Automat::ZulfirDenVyuct2), QStringLiteral("0"));

    CAoAutomatPracovnik pracovnik;
    pracovnik.celeJmeno = QStringLiteral("Ing. Jana Nováková, Ph.D.");
    pracovnik.prijmeni = QStringLiteral("Nováková");
    pracovnik.rodneCislo = QStringLiteral("8555120012");
    pracovnik.narozen = COleDateTime(1985, 5, 12, 0, 0, 0);
    record.FillPracovnik(pracovnik);
    EXPECT_EQ(record.GetText(Automat::ZulpracRodneC), QStringLiteral("8555120012"));
    // The formatted variant puts a slash after the sixth digit; the plain one above keeps the
    // number as given.
    EXPECT_EQ(record.GetText(Automat::ZulpracRodneCF), QStringLiteral("855512/0012"));
    EXPECT_EQ(record.GetText(Automat::ZulpracNarozenD), QStringLiteral("12. 5.1985"));
    // The employee's addresses were not filled in, so their texts are empty.
    EXPECT_EQ(record.GetText(Automat::ZulpracAdresaT), QString());

    record.FillPomer({COleDateTime(2008, 1, 2, 0, 0, 0), COleDateTime(), QStringLiteral("2411"),
                      QStringLiteral("Účetní"), COleDateTime(2008, 1, 2, 0, 0, 0),
                      QStringLiteral("mzdová účetní")});
    EXPECT_EQ(record.GetText(Automat::ZulppomZacDatum), QStringLiteral(" 2. 1.2008"));
    // A default date, meaning no end of the relation, gives an empty text and not a formatted
    // date.
    EXPECT_EQ(record.GetText(Automat::ZulppomKonDatum), QString());
    EXPECT_EQ(record.GetText(Automat::ZulppomDruhPrace), QStringLiteral("mzdová účetní"));

    // The first place that is not empty wins. Here two are empty, so the third is used although
    // the firm's name follows; in the next call the first one is already filled.
    record.FillMistoPrace({QString(), QString(), QStringLiteral("Dílna, Brno"),
                           QStringLiteral("Kovo s.r.o."), QString()});
    EXPECT_EQ(record.GetText(Automat::ZulppomMistoPrac), QStringLiteral("Dílna, Brno"));
    record.FillMistoPrace({QStringLiteral("Údržba"), QStringLiteral("Dílna"), QString(),
                           QStringLiteral("Kovo s.r.o."), QString()});
    EXPECT_EQ(record.GetText(Automat::ZulppomMistoPrac), QStringLiteral("Údržba"));

    // Fills the month texts first, so that the loop below can show that filling for the form
    // empties them.
    record.FillPomerMesic(mesicSTarifem(), CAoParamDDX());
    record.FillPomerFormular(COleDateTime(2010, 7, 1, 0, 0, 0), COleDateTime(),
                             QStringLiteral("4110"), QStringLiteral("Pracovníci v administrativě"));
    // The start date of the form replaces the one FillPomer stored, 2 January 2008.
    EXPECT_EQ(record.GetText(Automat::ZulppomZacDatum), QStringLiteral(" 1. 7.2010"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKzamText),
              QStringLiteral("Pracovníci v administrativě"));
    // Covers the range from ZulppomDenNastup to the end, so the order of the enumerators matters:
    // a new text the form does fill must not be placed in this range.
    for (int i = Automat::ZulppomDenNastup; i < Automat::PocetPolozek; ++i)
        EXPECT_EQ(record.GetText(static_cast<Automat::Polozka>(i)), QString()) << i;
    // The firm's texts lie outside that range and must survive.
    EXPECT_EQ(record.GetText(Automat::ZulfirNazev), QStringLiteral("Kovo s.r.o."));
}

TEST(CAoAutomatPracTest, RelationMonthTexts)
{
    CAoAutomatPrac record;
    record.FillPomerMesic(mesicSTarifem(), CAoParamDDX());
    // The daily time counts for five days: 450 × 5 = 2250 minutes, that is 37.5 hours.
    EXPECT_EQ(record.GetText(Automat::ZulppomTydenDoba), QStringLiteral("37,50"));
    EXPECT_EQ(record.GetText(Automat::ZulppomUvazKoeficient), QStringLiteral("0,5"));
    // The weekly schedule is already a total and is only converted: 1110 / 60 = 18.5 hours.
    EXPECT_EQ(record.GetText(Automat::ZulppomUvazTydenHodin), QStringLiteral("18,50"));
    EXPECT_EQ(record.GetText(Automat::ZulppomPlatovaTrida), QStringLiteral("10. platová třída"));
    EXPECT_EQ(record.GetText(Automat::ZulppomPlatovyStupen), QStringLiteral("stupeň 4"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKcTarifPlat), QStringLiteral("24 500"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKcZvlastni), QStringLiteral("0"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKcSoucet), QStringLiteral("28 800"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKcUvTarifPlat), QStringLiteral("12 250"));
    EXPECT_EQ(record.GetText(Automat::ZulppomKcUvSoucet), QStringLiteral("14 400"));

    // No tariff salary: the bonuses count as 0; no tariff found: class and step empty;
    // no daily time anywhere: 8 hours a day; a negative schedule: 0.
    CAoAutomatPomerMesic bezTarifu;
    bezTarifu.koeficientUvazku = 1.0;
    bezTarifu.tydenniDobaRozvrhu = -60;
    // The first amount is the tariff salary. With 0 there the other four are ignored, so neither
    // they nor the total of 2000 + 1500 + 300 + 800 may appear.
    bezTarifu.castky = {0, 2000, 1500, 300, 800};
    // A negative tariff salary counts as none, so the 1000 behind it is dropped as well.
    bezTarifu.castkyUvazek = {-5, 1000, 0, 0, 0};
    record.FillPomerMesic(bezTarifu, CAoParamDDX());
    // No daily time is set, so 8 hours over five days make 40.
    EXPECT_EQ(record.GetText(Automat::ZulppomTydenDoba), QStringLiteral("40"));
    EXPECT_EQ(record.GetText(Automat::ZulppomUvazKoeficient), QStringLiteral("1"));
    EXPECT_EQ(record.GetText(Automat::ZulppomUvazTydenHodin), QStringLiteral("0"));
    EXPECT_EQ(record.GetText(Automat::ZulppomPlatovaTrida), QString());
    EXPECT_EQ(record.GetText(Automat::ZulppomPlatovyStupen), QString());
    // Runs over both rows of amounts and their totals, which therefore have to stay next to each
    // other in the enumeration.
    for (int i = Automat::ZulppomKcTarifPlat; i <= Automat::ZulppomKcUvSoucet; ++i)
        EXPECT_EQ(record.GetText(static_cast<Automat::Polozka>(i)), QStringLiteral("0")) << i;

    // With no time on the relation itself, this default takes precedence over the 8 hours: 420 × 5
    // = 2100 minutes, or 35 hours.
    bezTarifu.denniDobaVychozi = 420;
    record.FillPomerMesic(bezTarifu, CAoParamDDX());
    EXPECT_EQ(record.GetText(Automat::ZulppomTydenDoba), QStringLiteral("35"));
}

TEST(CAoAutomatPracTest, HoursAndCoefficientTexts)
{
    const CAoParamDDX param;
    // Whole hours are printed without decimals, other values with exactly two when the minutes
    // come out even in hundredths: 90 minutes are 1,50 and 6 minutes 0,10. A negative value keeps
    // its sign in both cases.
    const struct
    {
        qint32 minuty;
        const char* text;
    } hodiny[] = {{2400, "40"},   {2250, "37,50"}, {90, "1,50"}, {0, "0"},
                  {-90, "-1,50"}, {-120, "-2"},    {6, "0,10"}};
    for (const auto& row : hodiny) {
        SCOPED_TRACE(row.minuty);
        EXPECT_EQ(Automat::FormatHodiny(row.minuty, param), QString::fromUtf8(row.text));
    }
    // 65 minutes are neither whole hours nor hundredths: the time span's hours and minutes.
    EXPECT_TRUE(Automat::FormatHodiny(65, param).endsWith(QStringLiteral("1:05")));

    // At most four decimals are printed and trailing zeros are cut after the decimal comma only:
    // 0.3333333 becomes 0,3333, while 10 and 100 must keep their zeros.
    const struct
    {
        double koeficient;
        const char* text;
    } koeficienty[] = {{0.5, "0,5"},          {1.0, "1"},     {10.0, "10"},  {0.75, "0,75"},
                       {0.3333333, "0,3333"}, {1.25, "1,25"}, {100.0, "100"}};
    for (const auto& row : koeficienty) {
        SCOPED_TRACE(row.koeficient);
        EXPECT_EQ(Automat::FormatKoeficient(row.koeficient), QString::fromUtf8(row.text));
    }
}

} // namespace
