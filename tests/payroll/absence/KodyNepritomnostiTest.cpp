/*
 * Checks the functions that sort absence codes into groups, classes and permitted overlaps. Some
 * judge by the number alone; the others also look up the code's method in the CBoSlozkyStav passed
 * to them, so a test first enters the methods it needs through the fixture and then asks. Codes
 * left without an entry show what the number decides by itself.
 */
#include "payroll/absence/KodyNepritomnosti.h"

#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

// A catalogue where the codes named get the methods given; every other code has none.
class KodyNepritomnostiTest : public testing::Test
{
protected:
    // Has to run before the question that depends on it, because the functions take the catalogue
    // as it stands at the call. A test interested in the summing bits alone passes 0 as the
    // method.
    void metoda(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        slozky.SetPopis(kod, popis);
    }

    // GoogleTest builds a new fixture object for every TEST_F, so no method entered in one test
    // reaches another: 2001 has a method in some tests and none in others.
    CBoSlozkyStav slozky;
};

} // namespace

TEST_F(KodyNepritomnostiTest, CodeRangesWithoutMethods)
{
    // The catalogue stays empty through the whole sweep, so the expected ranges are those given by
    // the numbers. Walking every code from 2000 to 2599 also catches a range that is one code too
    // wide or too narrow.
    for (quint16 kod = 2000; kod < 2600; ++kod) {
        SCOPED_TRACE(kod);
        const bool nahrada = (kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233);
        EXPECT_EQ(IsNahradaNeboDavka09(kod),
                  nahrada || (kod >= 2300 && kod <= 2306) || kod == 2350);
        EXPECT_EQ(IsIntervalovaSlozka(slozky, kod),
                  kod == 2210 || (kod >= 2400 && kod <= 2407) || kod == 2450);
        // The expected set differs from the one above in a single code, 2407.
        EXPECT_EQ(IsIntervalovaSlozkaBezKraceni(slozky, kod),
                  kod == 2210 || (kod >= 2400 && kod <= 2406) || kod == 2450);
        // The hundreds digit: 2502 / 100 is 25, and 25 % 10 is 5. 2502 and 2503 are taken out of
        // group 5 even so; they answer to IsRodicovskyPriPraci instead.
        const quint16 h = kod / 100 % 10;
        EXPECT_EQ(IsSkupina1nebo5(kod), (h == 1 || h == 5) && kod != 2502 && kod != 2503);
    }
    EXPECT_TRUE(IsRodicovskyPriPraci(2502));
    EXPECT_TRUE(IsRodicovskyPriPraci(2503));
    EXPECT_FALSE(IsRodicovskyPriPraci(2504));
    EXPECT_TRUE(IsNemoc09(2300));
    EXPECT_FALSE(IsNemoc09(2400));
}

TEST_F(KodyNepritomnostiTest, SicknessCodesOfTheOldLaw)
{
    EXPECT_EQ(MapNemocNa09(2400), 2300);
    EXPECT_EQ(MapNemocNa09(2406), 2306);
    EXPECT_EQ(MapNemocNa09(2450), 2350);
    // The mapping lowers 2400 to 2406 and 2450 by 100. 2407 has no counterpart, and 2300 is
    // already a new code, so both come back unchanged.
    EXPECT_EQ(MapNemocNa09(2407), 2407);
    EXPECT_EQ(MapNemocNa09(2300), 2300);

    // The change falls between December 2007 and January 2008, and the period asked about decides,
    // not the code alone.
    EXPECT_FALSE(IsNemocDo2008OdRoku2008(2401, CAoObdobi(12, 2007)));
    EXPECT_TRUE(IsNemocDo2008OdRoku2008(2401, CAoObdobi(1, 2008)));
    EXPECT_FALSE(IsNemocDo2008OdRoku2008(2407, CAoObdobi(1, 2008)));

    EXPECT_TRUE(IsObeNemocDo2008(2400, 2450));
    // 2406 does not pair here, although MapNemocNa09 treats it like its neighbours.
    EXPECT_FALSE(IsObeNemocDo2008(2400, 2406));
    // 2450 belongs to both pairings: with 2400 as a sickness code and with 2504 as a parental one.
    // 2502 is left out, as it is from group 5.
    EXPECT_TRUE(IsObeRodicovske(2450, 2504));
    EXPECT_FALSE(IsObeRodicovske(2500, 2502));
}

TEST_F(KodyNepritomnostiTest, PredicatesByMethod)
{
    metoda(2001, Vypocet::INT_DOV_MINZKPUL);
    metoda(2002, Vypocet::INT_KRATD_MINZKPUL);
    metoda(2005, Vypocet::INT_NAHR_MINZK);
    metoda(2008, Vypocet::INT_NAHR_MINZK);
    metoda(2020, Vypocet::INT_ZTR06_MINZ);
    metoda(2021, Vypocet::INT_NEPL_MINZK);
    metoda(2022, Vypocet::INT_ZTR07_MINZK);
    metoda(2407, Vypocet::INT_ZTR06_MINZ);
    metoda(2040, Vypocet::INT_VOJ_MINNE);
    metoda(2041, Vypocet::INT_VOJPR_MINNE);
    metoda(2060, Vypocet::INT_DAV07_MINZK);
    metoda(2061, Vypocet::INT_OCR07_MINZK);
    metoda(2062, Vypocet::INT_KAR07_MINZK);
    metoda(2063, Vypocet::INT_MAT07_MINZK);
    metoda(2064, Vypocet::INT_NUR07_MINZK);

    EXPECT_TRUE(IsPolovicniNahrada(slozky, 2001));
    EXPECT_TRUE(IsPolovicniNahrada(slozky, 2002));
    EXPECT_TRUE(IsPolovicniNahrada(slozky, 2005));
    // 2005 and 2008 have the same method, so here the code has a say as well: the method makes
    // 2005 a half compensation but not 2008.
    EXPECT_FALSE(IsPolovicniNahrada(slozky, 2008));

    EXPECT_TRUE(IsZtrataNaVydelku(slozky, 2020));
    EXPECT_TRUE(IsZtrataNaVydelku(slozky, 2021));
    EXPECT_TRUE(IsZtrataNaVydelku(slozky, 2022));
    // 2407 has the method that makes 2020 a loss of earnings, yet its number keeps it out.
    EXPECT_FALSE(IsZtrataNaVydelku(slozky, 2407));
    EXPECT_FALSE(IsZtrataNaVydelku(slozky, 2005));

    // 2040 and 2041 lie outside the numeric ranges of the sweep above; it is their method that
    // makes them interval items.
    EXPECT_TRUE(IsIntervalovaSlozka(slozky, 2040));
    EXPECT_TRUE(IsIntervalovaSlozkaBezKraceni(slozky, 2041));

    for (quint16 kod : {2060, 2061, 2062, 2063, 2064})
        EXPECT_TRUE(IsNemocDavka07(slozky, kod)) << kod;
    EXPECT_FALSE(IsNemocDavka07(slozky, 2022));
    // Not the opposite of IsNemocDavka07: 2061 and 2063 satisfy both. The methods of 2060, 2062
    // and 2064 give false, while 2999, with no method at all, gives true.
    EXPECT_FALSE(IsMimoNemocDavku07(slozky, 2060));
    EXPECT_TRUE(IsMimoNemocDavku07(slozky, 2061));
    EXPECT_FALSE(IsMimoNemocDavku07(slozky, 2062));
    EXPECT_TRUE(IsMimoNemocDavku07(slozky, 2063));
    EXPECT_FALSE(IsMimoNemocDavku07(slozky, 2064));
    EXPECT_TRUE(IsMimoNemocDavku07(slozky, 2999));
}

TEST_F(KodyNepritomnostiTest, AbsenceClassesAndTheirComparison)
{
    metoda(2020, Vypocet::INT_ZTR06_MINZ);
    metoda(2040, Vypocet::INT_VOJ_MINNE);
    metoda(2077, Vypocet::INT_PROCNAHR_MINNE);
    metoda(2078, Vypocet::INT_KC_MINNE);
    metoda(2079, Vypocet::INT_NEPL_MINNE);
    // The hundreds digit decides before the method.
    metoda(2405, Vypocet::INT_KC_MINNE);
    struct Case
    {
        quint16 kod;
        quint8 trida;
    };
    // 2405 and 2078 share a method but get 1 and 0, since the digit 4 settles 2405 first. 2001 has
    // no method in this test and falls to class 3, the same as the 23xx codes.
    const Case cases[] = {{2407, 0}, {2405, 1}, {2450, 1}, {2300, 3}, {2350, 3}, {2500, 0},
                          {2020, 1}, {2040, 0}, {2077, 0}, {2078, 0}, {2079, 0}, {2001, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(GetTridaNepritomnosti(slozky, c.kod), c.trida) << c.kod;

    // The result tells how the two classes meet. With class 1 against class 3 it is the position
    // of the class 1 code, 1 or 2. Two different codes of class 3 give 3. Equal codes, two of
    // class 1 (2405 and 2401) or a class 0 on one side give 0.
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2300, 2300), 0);
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2405, 2300), 1);
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2300, 2405), 2);
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2300, 2301), 3);
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2405, 2401), 0);
    EXPECT_EQ(PorovnejTridyNepritomnosti(slozky, 2500, 2300), 0);
}

TEST_F(KodyNepritomnostiTest, GroupsThatMayContinueEachOther)
{
    metoda(2040, Vypocet::INT_VOJ_MINNE);
    metoda(2041, Vypocet::INT_VOJPR_MINNE);
    // 2400 and 2405 may continue each other, 2406 continues itself, and 2450 does not join 2400.
    // 2040 and 2041 are joined through their methods, which differ from each other.
    EXPECT_TRUE(IsStejnaSkupinaDo2008(slozky, 2400, 2405));
    EXPECT_FALSE(IsStejnaSkupinaDo2008(slozky, 2400, 2406));
    EXPECT_TRUE(IsStejnaSkupinaDo2008(slozky, 2406, 2406));
    EXPECT_FALSE(IsStejnaSkupinaDo2008(slozky, 2450, 2400));
    EXPECT_TRUE(IsStejnaSkupinaDo2008(slozky, 2040, 2041));
    EXPECT_FALSE(IsStejnaSkupinaDo2008(slozky, 2040, 2001));

    EXPECT_TRUE(IsStejnaSkupina09(2300, 2305));
    EXPECT_FALSE(IsStejnaSkupina09(2300, 2306));
    EXPECT_TRUE(IsStejnaSkupina09(2350, 2350));
    // Equal codes are not enough: 2400 is outside the 23xx codes this function knows.
    // IsStejnyKodNahrady below refuses it in the same way.
    EXPECT_FALSE(IsStejnaSkupina09(2400, 2400));

    EXPECT_TRUE(IsStejnyKodNahrady(2031, 2031));
    EXPECT_FALSE(IsStejnyKodNahrady(2031, 2032));
    EXPECT_FALSE(IsStejnyKodNahrady(2400, 2400));

    // Bit 0x08 has to be set in both words: 0x0c is 0x08 + 0x04 and passes, 0x04 alone does not.
    metoda(2001, 0, 0x08);
    metoda(2002, 0, 0x0c);
    metoda(2003, 0, 0x04);
    EXPECT_TRUE(IsObeSumace8(slozky, 2001, 2002));
    EXPECT_FALSE(IsObeSumace8(slozky, 2001, 2003));
}

TEST_F(KodyNepritomnostiTest, OverlapsWithoutMethods)
{
    struct Case
    {
        quint16 a, b;
        bool pripustny;
    };
    // Several pairs appear in both orders, such as 2502 with 2300 and 2400 with 2407, because the
    // answer must not depend on which absence comes first. 2407 may overlap other codes here but
    // not itself.
    const Case cases[] = {
        {2502, 2300, true},  {2502, 2504, false}, {2503, 2499, true}, {2300, 2502, true},
        {2302, 2503, true},  {2302, 2300, false}, {2402, 2407, true}, {2404, 2300, false},
        {2400, 2407, true},  {2405, 2402, false}, {2407, 2400, true}, {2407, 2407, false},
        {2006, 2402, false}, {2006, 2300, false}, {2006, 2407, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPrekryvPripustny(slozky, c.a, c.b), c.pripustny) << c.a << " " << c.b;
}

TEST_F(KodyNepritomnostiTest, OverlapsWithMethods)
{
    metoda(2001, Vypocet::INT_DOV_MINZKPUL);
    metoda(2007, Vypocet::INT_SV_MINZK);
    metoda(2020, Vypocet::INT_ZTR06_MINZ);
    metoda(2022, Vypocet::INT_ZTR07_MINZK);
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2007, 2001));
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2001, 2007)); // tried swapped
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2020, 2404));
    // The method of 2020 admits 2404 but not 2400; that of 2022 admits 2304 but not 2300. The
    // partner's code therefore matters as much as the method.
    EXPECT_FALSE(IsPrekryvPripustny(slozky, 2020, 2400));
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2022, 2304));
    EXPECT_FALSE(IsPrekryvPripustny(slozky, 2022, 2300));
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2402, 2020));
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2302, 2022));
    // 2006 and 2402: tried as 2402 and 2006 once, which 2006's method 67 admits.
    metoda(2006, Vypocet::INT_ZTR06_MINZ);
    EXPECT_TRUE(IsPrekryvPripustny(slozky, 2006, 2402));
}

TEST_F(KodyNepritomnostiTest, ChoiceByMethodAndItemClass)
{
    metoda(2020, Vypocet::INT_ZTR06_MINZ);
    metoda(2021, Vypocet::INT_ZTR06_MINZ);
    // The last value, 7, is chosen when exactly one of the two codes has the method, whichever
    // side it is on. Both or neither give 5.
    EXPECT_EQ(VyberPodleMetody(slozky, 2020, 2001, Vypocet::INT_ZTR06_MINZ, 5, 7), 7);
    EXPECT_EQ(VyberPodleMetody(slozky, 2001, 2020, Vypocet::INT_ZTR06_MINZ, 5, 7), 7);
    EXPECT_EQ(VyberPodleMetody(slozky, 2020, 2021, Vypocet::INT_ZTR06_MINZ, 5, 7), 5);
    EXPECT_EQ(VyberPodleMetody(slozky, 2001, 2002, Vypocet::INT_ZTR06_MINZ, 5, 7), 5);

    struct Case
    {
        quint16 kod;
        quint8 trida;
    };
    const Case cases[] = {{2006, 1}, {2010, 1}, {2100, 1}, {2107, 1}, {2108, 0}, {2400, 3},
                          {2406, 3}, {2407, 0}, {2450, 3}, {2500, 2}, {2504, 2}, {2502, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetTridaPolozky(slozky, 0, c.kod, 0x04), c.trida) << c.kod;

    // A benefit the relation kind receives as such, marked in the item's information word.
    metoda(2400, Vypocet::INT_DAV_MINZ);
    // Relation kind 5 and bit 0x04 are both needed for class 0. Without the bit, or with kind 1,
    // 2400 keeps the class 3 it has in the table.
    EXPECT_EQ(GetTridaPolozky(slozky, 5, 2400, 0x04), 0);
    EXPECT_EQ(GetTridaPolozky(slozky, 5, 2400, 0x00), 3);
    EXPECT_EQ(GetTridaPolozky(slozky, 1, 2400, 0x04), 3);
}
