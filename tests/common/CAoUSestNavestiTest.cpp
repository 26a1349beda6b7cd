/*
 * Tests the built-in label catalogue CAoUSestNavesti and the user label CAoNavestiUziv. The
 * catalogue maps an id to its value kind, summary, level and group bits; ids are normalised before
 * a lookup, so a short id and its full form reach the same entry. Descriptions, group names and
 * the code checks are static and work without a catalogue object. The user label tests follow one
 * label through its number range, its exchange line, copying and resetting.
 */
#include "common/CAoUSestNavesti.h"

#include "common/CAoNavestiUziv.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(CAoUSestNavestiTest, HoldsTheBuiltInLabels)
{
    const CAoUSestNavesti katalog;
    EXPECT_EQ(katalog.GetPolozky().size(), 900u);
    int zaporne = 0;
    QSet<quint32> jednotliveBity;
    for (const auto& [id, polozka] : katalog.GetPolozky()) {
        // The id is held twice, as the key and inside the entry, and the two must not drift apart.
        EXPECT_EQ(polozka.id, id);
        EXPECT_GE(polozka.druh, 1);
        EXPECT_LE(polozka.druh, 12);
        EXPECT_TRUE(polozka.souhrn >= 1 && polozka.souhrn <= 3) << id;
        // No built-in label is listed under "Mzdové složky" or "Nemocenské dávky".
        EXPECT_EQ(polozka.skupiny & (16u | 64u), 0u) << id;
        if (id < 0) {
            ++zaporne;
        } else {
            // An id of 0 would land in this branch and fail, since it lies outside the three
            // ranges.
            EXPECT_TRUE((id >= 12001 && id <= 13150) || (id >= 14000 && id <= 14010) ||
                        (id >= 17012 && id <= 18144))
                << id;
        }
        // Every positive label has its description in the string table.
        if (id > 0) {
            EXPECT_FALSE(CAoUSestNavesti::GetPopis(id).isEmpty()) << id;
        }
    }
    // Of the 900 entries 45 are negative, which leaves 855 positive ones.
    EXPECT_EQ(zaporne, 45);
}

TEST(CAoUSestNavestiTest, FindsEntriesByNormalisedId)
{
    const CAoUSestNavesti katalog;
    struct Pripad
    {
        qint32 id;
        qint32 nalezeno; // 0 when the catalogue has no entry
        quint8 druh, souhrn, uroven;
        quint32 skupiny;
    };
    // Id 193 must find 12193. The sign is part of the key: 12203 and -12203 are separate entries
    // with different groups. Group values are sums of bits, as in 130 = 128 + 2. An id without an
    // entry, such as 12206, has to give a null pointer.
    const Pripad pripady[] = {
        {193, 12193, 2, 1, 1, 1},         {12193, 12193, 2, 1, 1, 1},
        {12203, 12203, 5, 2, 2, 1024},    {-12203, -12203, 5, 2, 2, 2},
        {-12303, -12303, 5, 2, 8, 8},     {12547, 12547, 11, 2, 8, 8},
        {12550, 12550, 7, 2, 8, 8}, // day 1 of the calendar family
        {12640, 12640, 7, 2, 8, 8}, // day 31 worked for the disabled quota
        {12641, 12641, 5, 2, 2, 130},     {12078, 12078, 3, 1, 8, 40},
        {14010, 14010, 12, 3, 64, 65536}, {18144, 18144, 5, 2, 8, 32768},
        {12206, 0, 0, 0, 0, 0},           {999999, 0, 0, 0, 0, 0},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.id);
        const CAoUSestNavesti::Polozka* polozka = katalog.FindPolozka(pripad.id);
        if (pripad.nalezeno == 0) {
            EXPECT_EQ(polozka, nullptr);
            continue;
        }
        // ASSERT leaves the test at once, because the lines below would read through a null
        // pointer; the rows after it are then not run.
        ASSERT_NE(polozka, nullptr);
        EXPECT_EQ(polozka->id, pripad.nalezeno);
        EXPECT_EQ(polozka->druh, pripad.druh);
        EXPECT_EQ(polozka->souhrn, pripad.souhrn);
        EXPECT_EQ(polozka->uroven, pripad.uroven);
        EXPECT_EQ(polozka->skupiny, pripad.skupiny);
    }
    // A short id moves into the label range once; a negative id (a user label) keeps its sign
    // and value, so a column read back and normalised again keeps its id.
    const struct
    {
        qint32 id, normalni;
    } ids[] = {{0, 12000},   {193, 12193},     {11999, 23999},   {12000, 12000}, {-193, -193},
               {-120, -120}, {-12193, -12193}, {-12001, -12001}, {13000, 13000}};
    for (const auto& p : ids) {
        EXPECT_EQ(CAoUSestNavesti::NormalizeId(p.id), p.normalni) << p.id;
        // Normalising a second time must change nothing, since an id may pass through here more
        // than once.
        EXPECT_EQ(CAoUSestNavesti::NormalizeId(p.normalni), p.normalni) << p.id;
    }
}

TEST(CAoUSestNavestiTest, DescriptionsAndGroupNames)
{
    EXPECT_EQ(CAoUSestNavesti::GetPopis(193), u"Číslo řádku"_qs);
    // A negative id gets the description of its positive counterpart behind a fixed prefix.
    EXPECT_EQ(CAoUSestNavesti::GetPopis(-12303),
              u"Uživatelské návěští - Výsledek výpočtu dle kódu [Kč]"_qs);
    // The day is padded to two places, so day 1 has two blanks before it and day 31 has one. The
    // day follows from the id: 12550 is day 1 of its family.
    EXPECT_EQ(CAoUSestNavesti::GetPopis(12550), u"Odpracováno z kalendáře  1.den"_qs);
    EXPECT_EQ(CAoUSestNavesti::GetPopis(12530), u"Úvazek z kalendáře 31.den"_qs);
    EXPECT_EQ(CAoUSestNavesti::GetPopis(12547),
              u"Výsledek výpočtu-ev.stav dle kódu [des.číslo]"_qs);
    // Texts keep their blanks as the string table has them.
    EXPECT_EQ(CAoUSestNavesti::GetPopis(12326), u"Vyjmutí z evidence - začátek "_qs);
    // The description does not consult the catalogue: an id without text stays empty.
    EXPECT_EQ(CAoUSestNavesti::GetPopis(-12206), u"Uživatelské návěští - "_qs);

    EXPECT_EQ(CAoUSestNavesti::GetNazevSkupiny(1), u"Firma"_qs);
    EXPECT_EQ(CAoUSestNavesti::GetNazevSkupiny(4096), u"Položka hodnoty"_qs);
    EXPECT_EQ(CAoUSestNavesti::GetNazevSkupiny(65536), u"prvky souboru XML"_qs);
    // A name belongs to a single bit. 513 is 512 + 1, two bits together, and 131072 is the bit
    // after the last named one, so neither has a name.
    EXPECT_TRUE(CAoUSestNavesti::GetNazevSkupiny(513).isEmpty());
    EXPECT_TRUE(CAoUSestNavesti::GetNazevSkupiny(0).isEmpty());
    EXPECT_TRUE(CAoUSestNavesti::GetNazevSkupiny(131072).isEmpty());
}

TEST(CAoUSestNavestiTest, ValueKindsAndCodedLabels)
{
    for (int druh = 1; druh <= 12; ++druh)
        EXPECT_EQ(CAoUSestNavesti::IsCiselnyDruh(druh), druh >= 2 && druh <= 8) << druh;

    // The check ignores the sign and accepts short ids: -12689 counts like its positive form and
    // 214 like 12214.
    for (qint32 id : {12200, 12206, 12210, 12214, 12219, -12689, 12357, 12433, 12535, 12541, 12547,
                      12582, 12589, 12694, 214})
        EXPECT_TRUE(CAoUSestNavesti::IsSKodem(id)) << id;
    // Some of these lie between coded ids, for example 12211 between 12210 and 12214, so the coded
    // labels are not one continuous range.
    for (qint32 id : {12211, 12311, 12534, 12548, 12584, 12690, 14000})
        EXPECT_TRUE(CAoUSestNavesti::IsBezKodu(id)) << id;
}

TEST(CAoUSestNavestiTest, UserLabelRangeAndExchangeLine)
{
    const struct
    {
        qint16 kod;
        bool dolniRada;
        // The record code does not simply follow dolni_rada: 0 and -5 are outside the lower
        // series, yet they are written as @290 like 1 to 1999. From 2000 on the code is @280.
        const char16_t* zaznam;
    } pripady[] = {{1999, true, u"@290"},
                   {2000, false, u"@280"},
                   {0, false, u"@290"},
                   {-5, false, u"@290"},
                   {1, true, u"@290"}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.kod);
        CAoNavestiUziv navesti(pripad.kod);
        EXPECT_EQ(navesti.dolni_rada, pripad.dolniRada);
        navesti.nazev = u"Prémie"_qs;
        // Line breaks of both styles are removed without putting a blank in their place, which
        // keeps the record on one line and joins the words.
        navesti.poznamka = u"první\r\ndruhá\nřádka"_qs;
        EXPECT_EQ(navesti.FormatVeta(),
                  QString::fromUtf16(pripad.zaznam) + u"||Prémie|prvnídruhářádka|\r\n"_qs);
    }
}

TEST(CAoUSestNavestiTest, UserLabelFromExchangeRecordAndReset)
{
    // The label stores filters of a type chosen by the caller, so a small local struct is enough
    // to test it.
    struct Filtry
    {
        int pocet = 0;
    };
    CAoNavestiUziv navesti(2005);
    navesti.GetFiltry<Filtry>().pocet = 3;
    CAoNavestiUziv kopie = navesti;
    // GetFiltry returns a reference, so this writes into the copy; the original must still hold 3.
    kopie.GetFiltry<Filtry>().pocet = 4;
    EXPECT_EQ(navesti.GetFiltry<Filtry>().pocet, 3); // the copy took its own filters

    // Name and note are taken from the third and fourth parts. The label's own number and filters
    // stay, so the record code at the front does not renumber it.
    navesti.SetFromVeta({u"@280"_qs, QString(), u"Odměny"_qs, u"poznámka"_qs});
    EXPECT_EQ(navesti.nazev, u"Odměny"_qs);
    EXPECT_EQ(navesti.poznamka, u"poznámka"_qs);
    EXPECT_EQ(navesti.kod_navesti, 2005);
    EXPECT_EQ(navesti.GetFiltry<Filtry>().pocet, 3);
    // A record that ends after the name is accepted, and the missing note clears the old one
    // instead of leaving it.
    navesti.SetFromVeta({u"@280"_qs, QString(), u"Jen název"_qs});
    EXPECT_EQ(navesti.nazev, u"Jen název"_qs);
    EXPECT_TRUE(navesti.poznamka.isEmpty());

    // Init starts the label afresh under a new number: 15 falls into the lower series, and the
    // name and filters return to their defaults.
    navesti.Init(15);
    EXPECT_EQ(navesti.kod_navesti, 15);
    EXPECT_TRUE(navesti.dolni_rada);
    EXPECT_TRUE(navesti.nazev.isEmpty());
    EXPECT_EQ(navesti.GetFiltry<Filtry>().pocet, 0);
}
