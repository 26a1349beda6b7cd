/*
 * Checks a person record: defaults and equality, what a later Set leaves alone, the
 * driving-licence bits and the texts found for codes. Each test builds its own record, while the
 * steps within a test build on each other. Education texts come from a fake cache filled on the
 * spot; telephone texts come from a static method that needs none.
 */
#include "common/CAoPerson.h"

#include "DataCacheFake.h"

#include <gtest/gtest.h>

TEST(CAoPersonTest, DefaultsAndEquality)
{
    CAoPerson osoba;
    EXPECT_EQ(osoba.osd_vzdel_kod, 3584);
    EXPECT_EQ(osoba.osd_oborv_kod, 4096);
    EXPECT_FALSE(osoba.ulozeno);
    CAoPerson ulozena = osoba;
    ulozena.ulozeno = true;
    EXPECT_FALSE(osoba.IsEqual(ulozena));
    // Copying again drops the changed ulozeno, so the work mail is the only difference left.
    ulozena = osoba;
    ulozena.pracemail = u"jan@firma.cz"_qs;
    EXPECT_FALSE(osoba.IsEqual(ulozena));
    ulozena.Clear();
    EXPECT_TRUE(osoba.IsEqual(ulozena));
}

TEST(CAoPersonTest, SetKeepsNoteAndAppendJoinsDirectly)
{
    CAoPerson osoba(3590, 4100, u"KKOV"_qs, 0, u"123"_qs, 3, {}, 0, 1, true, 17, u"/data/x"_qs,
                    u"Poznámka"_qs, u"mail"_qs, u"cert"_qs, u"Nováková"_qs, true);
    // Set takes no note, mail, certificate or saved flag, so these keep their constructor values.
    osoba.Set(3585, 4097, {}, 0, u"456"_qs, 1, u"789"_qs, 4, 0, false, 0, {}, {});
    EXPECT_EQ(osoba.poznamka, u"Poznámka"_qs);
    EXPECT_EQ(osoba.pracemail, u"mail"_qs);
    EXPECT_EQ(osoba.praccertp, u"cert"_qs);
    EXPECT_TRUE(osoba.ulozeno);
    EXPECT_EQ(osoba.osd_telefon1, u"456"_qs);
    EXPECT_TRUE(osoba.predchozi.isEmpty());

    osoba.SetPoznamka(u" dodatek"_qs, true);
    EXPECT_EQ(osoba.poznamka, u"Poznámka dodatek"_qs);
    osoba.SetPoznamka(u"nová"_qs, false);
    EXPECT_EQ(osoba.poznamka, u"nová"_qs);
}

TEST(CAoPersonTest, DrivingLicenceGroups)
{
    CAoPerson osoba;
    EXPECT_EQ(osoba.SetSkupRidic(true, false, false, false, false, true), 33);
    EXPECT_EQ(osoba.IsSkupT(), 1);
    EXPECT_EQ(osoba.IsSkupA(), 1);
    EXPECT_EQ(osoba.IsSkupB(), 0);
    // The new flags replace the old ones: 2 + 4 + 8 + 16 = 30, with the earlier 1 and 32 gone.
    EXPECT_EQ(osoba.SetSkupRidic(false, true, true, true, true, false), 30);
    EXPECT_EQ(osoba.IsSkupA(), 0);
    EXPECT_EQ(osoba.IsSkupE(), 1);
}

TEST(CAoPersonTest, EducationAndTelephoneTexts)
{
    DataCacheFake cache;
    cache.polozky.insert(3585, u"Základní"_qs);
    cache.polozky.insert(3590, u"Vysokoškolské"_qs);
    CAoPerson osoba;
    osoba.osd_vzdel_kod = 3590;
    EXPECT_EQ(osoba.FormatVzdelani(cache), u"Vysokoškolské"_qs);
    // A code passed in wins over the record's own 3590.
    EXPECT_EQ(osoba.FormatVzdelani(cache, 3585), u"Základní"_qs);
    EXPECT_TRUE(osoba.FormatVzdelani(cache, 3599).isEmpty());

    EXPECT_EQ(CAoPerson::FormatTypTelefonu(1), u"Osobní"_qs);
    EXPECT_EQ(CAoPerson::FormatTypTelefonu(7), u"telefon na přechodné adrese"_qs);
    EXPECT_TRUE(CAoPerson::FormatTypTelefonu(0).isEmpty());
    EXPECT_TRUE(CAoPerson::FormatTypTelefonu(8).isEmpty());
}
