/*
 * Tests the display texts of organisations, alone and with an address, and the splitting of an
 * account row. The kind of organisation steers the result: only a firm flagged as a natural person
 * has its stored name rearranged, and the kind also decides whether a code appears with the name.
 */
#include "common/CAoOrganizace.h"

#include "common/CAoOrganAdresa.h"
#include "common/CAoUcet.h"

#include <gtest/gtest.h>

namespace {

CAoOrganizace Firma(const QString& nazev, qint32 info = CAoOrganizace::kFyzickaOsoba,
                    quint8 druh = CAoOrganizace::kFirma)
{
    return CAoOrganizace(druh, info, {}, {}, nazev, {}, {}, {}, 512);
}

} // namespace

TEST(CAoOrganizaceTest, NaturalPersonFirmShowsNameInReadingOrder)
{
    // The stored order is surname, given name, title, split at semicolons and shown in reverse.
    // Without semicolons the whole text counts as the surname. An empty surname leaves the joining
    // blank at the end, as after Ing. Jan.
    const struct
    {
        const char16_t* nazev;
        const char16_t* zobrazeno;
    } pripady[] = {
        {u"Novák;Jan;Ing.", u"Ing. Jan Novák"},
        {u"Novák;Jan;", u"Jan Novák"},
        {u"Novák", u"Novák"},
        {u";Jan;Ing.", u"Ing. Jan "},
        {u" Novák ;;", u"Novák"},
        {u"Novák Jan", u"Novák Jan"},
    };
    for (const auto& pripad : pripady) {
        const CAoOrganizace firma = Firma(QString::fromUtf16(pripad.nazev));
        EXPECT_EQ(firma.GetNazev(), QString::fromUtf16(pripad.zobrazeno))
            << firma.nazev.toStdString();
    }
    const CAoOrganizace osoba = Firma(u"Novák;Jan;Ing."_qs);
    EXPECT_EQ(osoba.GetPrijmeni(), u"Novák"_qs);
    EXPECT_EQ(osoba.GetJmeno(), u"Jan"_qs);
    EXPECT_EQ(osoba.GetTitul(), u"Ing."_qs);
    EXPECT_TRUE(Firma(u"Novák Jan"_qs).GetJmeno().isEmpty());

    // Any other kind, or a firm without the flag, shows its name as stored.
    EXPECT_EQ(Firma(u"Novák;Jan;Ing."_qs, 1).GetNazev(), u"Novák;Jan;Ing."_qs);
    EXPECT_EQ(Firma(u"Novák;Jan;Ing."_qs, 2, 9).GetNazev(), u"Novák;Jan;Ing."_qs);
    // The flag is tested as a bit: 6 = 4 + 2 contains it, while the 1 above does not.
    EXPECT_EQ(Firma(u"Novák;Jan;Ing."_qs, 6).GetNazev(), u"Ing. Jan Novák"_qs);
}

TEST(CAoOrganizaceTest, ShortTextsOfOrganisationsByKind)
{
    CAoAdresa adresa;
    adresa.Set(512, u"Praha"_qs, {}, 12, 1, u"Orlická"_qs, 0, QChar(), u"13000"_qs, {}, false);
    const CAoOrganAdresa pojistovna(2, 0, {}, u"VZP"_qs, u"Všeobecná zdravotní pojišťovna"_qs,
                                    u"Praha 3"_qs, u"111"_qs, {}, 512, adresa);
    // Kind 2 puts the code in brackets before the name. Kind 3 further down gives the bare code in
    // FormatKod and leaves it out of FormatNazevMisto.
    EXPECT_EQ(pojistovna.FormatNazevMisto(),
              u"(111) Všeobecná zdravotní pojišťovna; Praha, Orlická 12"_qs);
    EXPECT_EQ(pojistovna.FormatKod(), u"(111) VZP"_qs);
    EXPECT_EQ(pojistovna.FormatKodMisto(), u"(111) VZP; Praha, Orlická 12"_qs);
    // GetMisto returns the organisation's own stored place, whereas FormatMistoAdresy builds its
    // text from the address, so the two may differ.
    EXPECT_EQ(pojistovna.GetMisto(), u"Praha 3"_qs);
    EXPECT_EQ(pojistovna.FormatMistoAdresy(), u"Praha, Orlická 12"_qs);

    const CAoOrganAdresa ossz(3, 0, {}, u"PSSZ"_qs, u"Pražská správa"_qs, {}, u"22"_qs, {}, 512,
                              adresa);
    EXPECT_EQ(ossz.FormatKod(), u"22"_qs);
    EXPECT_EQ(ossz.FormatNazevMisto(), u"Pražská správa; Praha, Orlická 12"_qs);

    const CAoOrganAdresa banka(5, 0, {}, u"ČS"_qs, u"Česká spořitelna"_qs, {}, {}, {}, 512,
                               CAoAdresa());
    // The separator stays even when the address is empty.
    EXPECT_EQ(banka.FormatKodMisto(), u"Česká spořitelna; "_qs);

    const CAoOrganAdresa prazdna;
    // A default address is not all zeros: its stat_kod starts at 512.
    EXPECT_EQ(prazdna.adresa.stat_kod, 512);
    EXPECT_EQ(prazdna.adresa.cisdom_typ, 0);
    EXPECT_EQ(prazdna.organizace.druh, 0);
}

TEST(CAoOrganizaceTest, AccountRowSplitsItsText)
{
    // The text column carries six parts separated by newlines, five texts and then a number, so 42
    // ends up in cislo. A row with fewer parts, like the next one, leaves the remaining texts
    // empty and cislo 0.
    const CAoUcet plny =
        CAoUcet::FromRadek(u"52"_qs, u"521"_qs, u"100"_qs, u"Mzdy\nt1\nt2\nt3\nt4\n42"_qs, 3, 1,
                           0x10, 0, 0x80, u"s1"_qs, {}, {}, u"a1"_qs, {}, {});
    EXPECT_EQ(plny.text0, u"Mzdy"_qs);
    EXPECT_EQ(plny.text1, u"t1"_qs);
    EXPECT_EQ(plny.text4, u"t4"_qs);
    EXPECT_EQ(plny.cislo, 42);
    EXPECT_EQ(plny.ucet_inf1, 0x10);
    EXPECT_EQ(plny.ucet_syn1, u"s1"_qs);
    EXPECT_EQ(plny.ucet_ana1, u"a1"_qs);

    const CAoUcet kratky = CAoUcet::FromRadek({}, u"521"_qs, {}, u"Mzdy\nt1"_qs, 0, 0, 0, 0, 0, {},
                                              {}, {}, {}, {}, {});
    EXPECT_EQ(kratky.text0, u"Mzdy"_qs);
    EXPECT_EQ(kratky.text1, u"t1"_qs);
    EXPECT_TRUE(kratky.text2.isEmpty());
    EXPECT_TRUE(kratky.text4.isEmpty());
    EXPECT_EQ(kratky.cislo, 0);

    const CAoUcet kopie(plny);
    EXPECT_EQ(kopie.ucet_synt, u"521"_qs);
    EXPECT_EQ(kopie.ucet_inf3, 0x80);
    EXPECT_EQ(kopie.cislo, 42);
}
