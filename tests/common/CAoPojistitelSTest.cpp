/*
 * Checks a registration with an insurer: its equality, its numbering and the source of its
 * country. The country is looked for in the insurer's address, then in the insurer itself and last
 * in the registration, and the first one specified wins. Insurers and code texts come from a fake
 * cache.
 */
#include "common/CAoPojistitelS.h"

#include "DataCacheFake.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

CAoOrganAdresa Pojistitel(quint16 statOrganizace, quint16 statAdresy)
{
    CAoAdresa adresa;
    adresa.stat_kod = statAdresy;
    return CAoOrganAdresa(12, 0, {}, u"POJ"_qs, u"Pojišťovna"_qs, {}, {}, {}, statOrganizace,
                          adresa);
}

} // namespace

TEST(CAoPojistitelSTest, ConstructionEqualityAndNumbering)
{
    const CAoPojistitelS prazdny;
    EXPECT_EQ(prazdny.stat_kod, 0);
    EXPECT_EQ(prazdny.plati_od.GetStatus(), COleDateTime::null);

    const CAoPojistitelS a(1, 512, 0, 7, u"123"_qs, 1, 2, 3, 4, 5, 6, 7, 8, InitDatum(2009, 1, 1),
                           InitDatumNull());
    CAoPojistitelS b = a;
    EXPECT_TRUE(a.IsEqual(b));
    // A date that is not valid counts as the empty date.
    b.plati_do.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(a.IsEqual(b));
    b.plati_od = InitDatum(2009, 1, 2);
    EXPECT_FALSE(a.IsEqual(b));
    // Starting again from a copy leaves the number text as the only difference.
    b = a;
    b.cislo_poj = u"124"_qs;
    EXPECT_FALSE(a.IsEqual(b));

    b.Set(513, 1, 2, u"9"_qs, 0, 0, 0, 0, 0, 0, 0, 0, InitDatumNull(), InitDatumNull());
    // Set takes no sequence number, so the 1 copied from a survives.
    EXPECT_EQ(b.cislo, 1);
    EXPECT_EQ(b.stat_kod, 513);
    CAoPojistitelS novy;
    // The new row gets its predecessor's number plus one.
    novy.AssignCislo(&b);
    EXPECT_EQ(novy.cislo, 2);
}

TEST(CAoPojistitelSTest, CountryFromInsurerAddressInsurerOrRegistration)
{
    DataCacheFake cache;
    // Code 512 means not specified: it has a text but no abbreviation, and the search passes over
    // it.
    cache.polozky = {{512, u"<nezadáno>"_qs},
                     {520, u"Německo;DE"_qs},
                     {530, u"Rakousko;AT"_qs},
                     {540, u"Slovensko;SK"_qs}};
    cache.zkratky = {{520, u"DE"_qs}, {530, u"AT"_qs}, {540, u"SK"_qs}};
    cache.organizace.insert(1, Pojistitel(520, 512));
    cache.organizace.insert(2, Pojistitel(520, 530));
    cache.organizace.insert(3, Pojistitel(512, 512));

    CAoPojistitelS registrace;
    registrace.stat_kod = 540;
    registrace.org_id = 1;
    EXPECT_EQ(registrace.FormatStat(cache), u"Německo;DE"_qs);
    EXPECT_EQ(registrace.FormatStatZkratka(cache), u"DE"_qs);
    // The address's 530 wins over the insurer's own 520.
    registrace.org_id = 2;
    EXPECT_EQ(registrace.FormatStatZkratka(cache), u"AT"_qs);
    registrace.org_id = 3;
    EXPECT_EQ(registrace.FormatStatZkratka(cache), u"SK"_qs);
    registrace.org_id = 99; // not in the cache
    EXPECT_EQ(registrace.FormatStatZkratka(cache), u"SK"_qs);

    // With no insurer and an unspecified code the abbreviation is empty, while the full text is
    // still the entry of 512.
    registrace.org_id = 0;
    registrace.stat_kod = 512;
    EXPECT_TRUE(registrace.FormatStatZkratka(cache).isEmpty());
    EXPECT_EQ(registrace.FormatStat(cache), u"<nezadáno>"_qs);
}
