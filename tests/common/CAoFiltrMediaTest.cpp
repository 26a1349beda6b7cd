/*
 * Checks how payment filters number, print and compare themselves and which payments they accept.
 * Matching is table driven: each row takes a fresh filter and the payment of BankovniPlatba, its
 * lambda changes one or both, and IsPlatbaShodna must give the expected verdict. A filter packs
 * its way or priority together with switch bits in zpusob, so or-ing adds a switch while plain
 * assignment replaces everything.
 */
#include "common/CAoFiltrMedia.h"

#include "common/CAoFiltrPMedia.h"
#include "common/CAoFiltrPlatba.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A bank payment of a wage: account 19-2000145399 at bank 0800, offered to a medium at 0800.
CAoFiltrPlatba BankovniPlatba()
{
    CAoFiltrPlatba platba;
    platba.kod = 5099;
    platba.druh_platby = 3;
    platba.priorita = 15;
    // Three digits here against four in ustav_media: the row with an untouched filter still
    // expects a match, so bank codes have to compare equal with and without the leading zero.
    platba.ustav = u"800"_qs;
    platba.predcisli = u"19"_qs;
    platba.cislo_uctu = u"2000145399"_qs;
    platba.varsymb = u"123"_qs;
    platba.konsymb = u"0138"_qs;
    platba.ucetni_kod_utvaru = u"100"_qs;
    platba.mnemo_kod = u"VYPL"_qs;
    platba.utvar_id = 5;
    platba.ustav_media = u"0800"_qs;
    return platba;
}

CAoFiltrMedia Filtr(qint32 zpusob)
{
    CAoFiltrMedia filtr;
    filtr.zpusob = zpusob;
    return filtr;
}

struct Pripad
{
    const char* nazev;
    std::function<void(CAoFiltrMedia&, CAoFiltrPlatba&)> uprav;
    bool shoda;
};

} // namespace

TEST(CAoFiltrMediaTest, NumberingTextsAndEquality)
{
    CAoFiltrMedia sedm;
    sedm.cislo = 7;
    CAoFiltrMedia novy;
    // The new record follows the given one, 7 + 1 = 8. With nothing before it a fresh record
    // becomes 1, while one already holding 3 keeps its number.
    novy.Ocisluj(&sedm);
    EXPECT_EQ(novy.cislo, 8);
    CAoFiltrMedia prvni;
    prvni.Ocisluj(nullptr);
    EXPECT_EQ(prvni.cislo, 1);
    CAoFiltrPMedia tri;
    tri.cislo = 3;
    tri.Ocisluj(nullptr);
    EXPECT_EQ(tri.cislo, 3);

    CAoFiltrMedia ucet = Filtr(CAoFiltrMedia::kNaUcet);
    // The text is a mask of sixteen positions, six for the prefix and ten for the number. Blanks
    // print as underscores, so a gap stays visible instead of shifting the digits.
    ucet.cislo_uctu = u"      1234567890"_qs;
    EXPECT_EQ(ucet.FormatUcet(), u"______ - 1234567890"_qs);
    ucet.cislo_uctu = u"19    2000 45399"_qs;
    EXPECT_EQ(ucet.FormatUcet(), u"19____ - 2000_45399"_qs);
    EXPECT_EQ(ucet.FormatZpusob(), u"Na bankovní účet"_qs);
    EXPECT_EQ(Filtr(CAoFiltrMedia::kNaAdresu | CAoFiltrMedia::kBezZaloh).FormatZpusob(),
              u"Na adresu"_qs);
    EXPECT_EQ(Filtr(0).FormatZpusob(), u"Hotově"_qs);
    EXPECT_EQ(Filtr(5).FormatZpusob(), u"Hotově"_qs);

    CAoFiltrPMedia priorita;
    for (const auto& [kod, text] :
         {std::pair{100, u"<nezadáno>"_qs}, std::pair{15, u"Priorita [FIRMA]"_qs},
          std::pair{14, u"Priorita [1]"_qs}, std::pair{0, u"Priorita [15]"_qs},
          std::pair{40, QString()}}) {
        // The added bit shows that switches are masked off before the priority is read. Codes
        // below 15 count backwards, 15 - 14 = 1 and 15 - 0 = 15; 40 is no priority and prints
        // nothing.
        priorita.zpusob = kod | CAoFiltrPMedia::kBezZaloh;
        EXPECT_EQ(priorita.FormatPriorita(), text) << kod;
    }

    const CAoFiltrMedia a(12, 3, 3, u"      1234567890"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"Mzdy"_qs,
                          u"01"_qs, 1, 2, 3, 4, 5, 6, 1);
    CAoFiltrMedia b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.cislo = 2;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.popis = u"mzdy"_qs;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    // filtr_zdr counts for equality although matching ignores it, so the two comparisons cannot
    // stand in for each other.
    b.filtr_zdr = 9;
    EXPECT_FALSE(a.IsEqual(b));
    const CAoFiltrPMedia c(12, 3, 3, {}, {}, {}, {}, u"Banka"_qs, u"0800"_qs, 1);
    CAoFiltrPMedia d = c;
    d.cislo = 0;
    EXPECT_FALSE(c.IsEqual(d));
}

// An account mask is laid over the prefix, right-aligned in six positions, and the number after
// it. Blanks and missing positions accept any digit, so six blanks and 20 match 2000145399 by its
// first two digits, while a mask ending in 8 fails on the last.
TEST(CAoFiltrMediaTest, CollectingMediumFilterMatching)
{
    using F = CAoFiltrMedia;
    // The kBez bits work backwards: with none set every box is ticked, and setting one clears its
    // box. The starting payment, code 5099, falls in the box that kBezVyplat clears, so clearing
    // another box leaves it accepted.
    const Pripad pripady[] = {
        {"empty bank filter takes every bank payment", [](F&, CAoFiltrPlatba&) {}, true},
        {"payment kind 5", [](F&, CAoFiltrPlatba& p) { p.druh_platby = 5; }, true},
        {"cash payment", [](F&, CAoFiltrPlatba& p) { p.druh_platby = 0; }, false},
        {"box cleared", [](F& f, CAoFiltrPlatba&) { f.zpusob |= F::kBezVyplat; }, false},
        {"another box cleared", [](F& f, CAoFiltrPlatba&) { f.zpusob |= F::kBezZaloh; }, true},
        {"other bank", [](F&, CAoFiltrPlatba& p) { p.ustav = u"0100"_qs; }, false},
        {"other bank allowed",
         [](F& f, CAoFiltrPlatba& p) {
             f.zpusob |= F::kNejenBankaSbernehoUctu;
             p.ustav = u"0100"_qs;
         },
         true},
        {"unknown account kind at a type 1 medium",
         [](F&, CAoFiltrPlatba& p) {
             // At a type 1 medium the account number itself can rule the payment out. This row and
             // the next differ only in its last digit: 5 is refused, 0 accepted.
             p.medium_typ1 = true;
             p.cislo_uctu = u"2000145395"_qs;
         },
         false},
        {"known account kind at a type 1 medium",
         [](F&, CAoFiltrPlatba& p) {
             p.medium_typ1 = true;
             p.cislo_uctu = u"2000145390"_qs;
         },
         true},
        {"debit accounts differ", [](F&, CAoFiltrPlatba& p) { p.medium_shodny_debet = true; },
         false},
        {"debit accounts differ, switch cleared",
         [](F& f, CAoFiltrPlatba& p) {
             f.zpusob |= F::kBezShodyDebetu;
             p.medium_shodny_debet = true;
         },
         true},
        {"symbols trimmed",
         [](F& f, CAoFiltrPlatba&) {
             // Blanks around 123 are dropped before comparing; a symbol left empty in the filter
             // asks for nothing.
             f.varsymb = u" 123 "_qs;
             f.konsymb = u"0138"_qs;
         },
         true},
        {"symbol differs", [](F& f, CAoFiltrPlatba&) { f.specsymb = u"9"_qs; }, false},
        {"account pattern", [](F& f, CAoFiltrPlatba&) { f.cislo_uctu = u"    192000145399"_qs; },
         true},
        {"account pattern with blanks",
         [](F& f, CAoFiltrPlatba&) { f.cislo_uctu = u"      20"_qs; }, true},
        {"account pattern differs",
         [](F& f, CAoFiltrPlatba&) { f.cislo_uctu = u"    192000145398"_qs; }, false},
        {"unit required", [](F& f, CAoFiltrPlatba&) { f.filtr_utvar = 5; }, true},
        {"other unit required", [](F& f, CAoFiltrPlatba&) { f.filtr_utvar = 6; }, false},
        {"source is not compared", [](F& f, CAoFiltrPlatba&) { f.filtr_zdr = 9; }, true},
        {"order required", [](F& f, CAoFiltrPlatba&) { f.filtr_zak = 2; }, false},
        {"pension fund by method",
         [](F&, CAoFiltrPlatba& p) {
             // Code 4100 belongs to no box by itself, and the row without a calculation method is
             // refused. Method 87 puts the payment in the pension fund box, so kBezPenzFondu then
             // decides about it.
             p.kod = 4100;
             p.vypocet = 87;
         },
         true},
        {"pension fund box cleared",
         [](F& f, CAoFiltrPlatba& p) {
             f.zpusob |= F::kBezPenzFondu;
             p.kod = 4100;
             p.vypocet = 87;
         },
         false},
        {"code in no box", [](F&, CAoFiltrPlatba& p) { p.kod = 4100; }, false},
        {"other deduction", [](F&, CAoFiltrPlatba& p) { p.kod = 5050; }, true},
        {"remittance", [](F&, CAoFiltrPlatba& p) { p.kod = 3016; }, true},
        {"unknown way", [](F& f, CAoFiltrPlatba&) { f.zpusob = 7; }, false},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        CAoFiltrMedia filtr = Filtr(CAoFiltrMedia::kNaUcet);
        CAoFiltrPlatba platba = BankovniPlatba();
        pripad.uprav(filtr, platba);
        EXPECT_EQ(filtr.IsPlatbaShodna(platba), pripad.shoda);
    }
}

TEST(CAoFiltrMediaTest, CashAndPostalFilterMatching)
{
    using F = CAoFiltrMedia;
    const Pripad pripady[] = {
        {"cash", [](F&, CAoFiltrPlatba&) {}, true},
        {"unit code and mnemonic",
         [](F& f, CAoFiltrPlatba&) {
             // In a cash filter the symbol fields hold other things: konsymb is compared with the
             // payment's ucetni_kod_utvaru and varsymb with its mnemo_kod. Trailing blanks are
             // dropped, but case counts, so vypl does not match VYPL.
             f.konsymb = u"100 "_qs;
             f.varsymb = u"VYPL"_qs;
         },
         true},
        {"other unit code", [](F& f, CAoFiltrPlatba&) { f.konsymb = u"101"_qs; }, false},
        {"other mnemonic", [](F& f, CAoFiltrPlatba&) { f.varsymb = u"vypl"_qs; }, false},
        {"bank payment", [](F&, CAoFiltrPlatba& p) { p.druh_platby = 3; }, false},
        {"postal filter, postal payment",
         [](F& f, CAoFiltrPlatba& p) {
             f.zpusob = F::kNaAdresu;
             p.druh_platby = 6;
         },
         true},
        {"postal filter, cash payment", [](F& f, CAoFiltrPlatba&) { f.zpusob = F::kNaAdresu; },
         false},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        CAoFiltrMedia filtr = Filtr(CAoFiltrMedia::kHotove);
        CAoFiltrPlatba platba = BankovniPlatba();
        // Set before the lambda runs, so that a row can still choose another kind of payment.
        platba.druh_platby = 0;
        pripad.uprav(filtr, platba);
        EXPECT_EQ(filtr.IsPlatbaShodna(platba), pripad.shoda);
    }
}

// CAoFiltrPMedia sorts payments differently from CAoFiltrMedia. Code 4100 with method 87 counts as
// a remittance here and is stopped by kBezOdvodu, whereas method 85 makes it a pension fund
// payment that this bit leaves alone. The mask 000019 matches prefix 19 filled with zeros to six
// digits.
TEST(CAoFiltrMediaTest, PaymentMediumFilterMatching)
{
    using P = CAoFiltrPMedia;
    const struct
    {
        const char* nazev;
        std::function<void(P&, CAoFiltrPlatba&)> uprav;
        bool shoda;
    } pripady[] = {
        {"any priority", [](P&, CAoFiltrPlatba&) {}, true},
        {"same priority", [](P& f, CAoFiltrPlatba&) { f.zpusob = 15; }, true},
        {"other priority", [](P& f, CAoFiltrPlatba&) { f.zpusob = 14; }, false},
        {"payment order", [](P&, CAoFiltrPlatba& p) { p.druh_platby = 100; }, true},
        {"postal payment", [](P&, CAoFiltrPlatba& p) { p.druh_platby = 2; }, false},
        {"bank code padded", [](P& f, CAoFiltrPlatba&) { f.cislo_pobocky = u"0800"_qs; }, true},
        {"other bank code", [](P& f, CAoFiltrPlatba&) { f.cislo_pobocky = u"0100"_qs; }, false},
        {"pay-outs cleared", [](P& f, CAoFiltrPlatba&) { f.zpusob |= P::kBezVyplat; }, false},
        {"unnamed code counts as remittance",
         [](P& f, CAoFiltrPlatba& p) {
             f.zpusob |= P::kBezOdvodu;
             p.kod = 4100;
             p.vypocet = 87;
         },
         false},
        {"pension fund by method 85",
         [](P& f, CAoFiltrPlatba& p) {
             f.zpusob |= P::kBezOdvodu;
             p.kod = 4100;
             p.vypocet = 85;
         },
         true},
        {"account pattern", [](P& f, CAoFiltrPlatba&) { f.cislo_uctu = u"000019"_qs; }, true},
        {"symbol differs", [](P& f, CAoFiltrPlatba&) { f.varsymb = u"124"_qs; }, false},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        P filtr;
        // Stands for no chosen priority and so accepts the payment's 15. Rows that assign 15 or 14
        // replace it and then demand exactly that priority.
        filtr.zpusob = P::kPrioritaNezadana;
        CAoFiltrPlatba platba = BankovniPlatba();
        pripad.uprav(filtr, platba);
        EXPECT_EQ(filtr.IsPlatbaShodna(platba), pripad.shoda);
    }
}
