/*
 * Checks how wage component codes are classified, first as kinds of absence and then as columns of
 * a court confirmation. Most predicates take the component state besides the code, since a stored
 * definition's calculation kind can change the answer, and the rest judge by the code alone. A
 * test therefore registers its definitions before it asks, and codes left undefined show what the
 * number by itself decides.
 */
#include "payroll/rules/KlasifikaceSlozek.h"

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class KlasifikaceSlozekTest : public testing::Test
{
protected:
    // Stores a definition in which just the calculation kind is set; the other fields keep their
    // defaults.
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.SetPopis(kod, popis);
    }

    // The test framework builds a new fixture for each test, so definitions from one test don't
    // reach the other.
    CBoSlozkyStav stav;
};

} // namespace

TEST_F(KlasifikaceSlozekTest, AbsenceKinds)
{
    definuj(2003, Vypocet::INT_ZTR06_MINZ);
    definuj(2004, Vypocet::INT_EVIDD_MINZK);
    definuj(2005, Vypocet::INT_DOV_MINZKPUL);
    definuj(2008, Vypocet::INT_SV_MINZK);
    definuj(2009, Vypocet::INT_KC_MINZK);
    definuj(2012, Vypocet::INT_DAV07_MINZK);
    definuj(2407, Vypocet::INT_DAV_MINNE);
    definuj(2107, Vypocet::INT_NEPL_MINZK);
    struct Case
    {
        quint16 kod;
        bool nepritomnost, davka, puldenni, omluvena;
    };
    // A definition can take a code out of the absences: 2407 is defined and is none, while 2450
    // has no definition and counts as a sickness benefit. The excused kind is reached both ways,
    // by the definition of 2008 and by the bare number of 2010.
    const Case cases[] = {
        {2100, true, false, false, false}, // without definition
        {2003, false, false, false, false}, {2004, false, false, false, false},
        {2005, true, false, true, false},   {2008, true, false, false, true},
        {2009, true, false, false, false},  {2012, true, true, false, false},
        {2010, true, false, false, true},   {2107, true, false, false, false},
        {2407, false, false, false, false}, {2450, true, true, false, false},
        {2502, false, false, false, false}, {2504, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(IsNepritomnost(stav, c.kod), c.nepritomnost);
        EXPECT_EQ(IsDavkaNemocenska(stav, c.kod), c.davka);
        EXPECT_EQ(IsPuldenni(stav, c.kod), c.puldenni);
        EXPECT_EQ(IsOmluvenaNepritomnost(stav, c.kod), c.omluvena);
    }
    // This predicate gets no state, so the definition given to 2107 above has no influence on it.
    EXPECT_TRUE(IsNeomluvenaAbsence(2011));
    EXPECT_TRUE(IsNeomluvenaAbsence(2107));
    EXPECT_FALSE(IsNeomluvenaAbsence(2010));
}

TEST_F(KlasifikaceSlozekTest, CourtConfirmationColumns)
{
    definuj(1520, Vypocet::POHOTNA_PROC_HOD);
    definuj(1000, Vypocet::KCS_MES);
    definuj(1001, Vypocet::KCS_CTVRTL);
    definuj(2050, Vypocet::INT_NES07_MINZK);
    definuj(3008, Vypocet::DANE_ZALOHA);
    definuj(5010, Vypocet::SRAZKY_SRAZKAOSR);

    // The column of the first test that holds, in the order the confirmation tests them.
    const auto sloupec = [this](quint16 kod) -> QString {
        if (IsOsrPohotovost(stav, kod))
            return "pohotovost";
        if (IsOsrNahrada(stav, kod))
            return "nahrada";
        if (IsOsrDoplatekPremie(kod))
            return "doplatek";
        if (IsOsrPriplatek(stav, kod))
            return "priplatek";
        if (IsOsrMzda(stav, kod))
            return "mzda";
        if (IsOsrDavka(stav, kod))
            return "davka";
        if (IsOsrDan(stav, kod))
            return "dan";
        if (IsOsrSocialni(kod))
            return "socialni";
        if (IsOsrZdravotni(kod))
            return "zdravotni";
        if (IsOsrOstatni(kod))
            return "ostatni";
        if (IsOsrSrazka(stav, kod))
            return "srazka";
        // An empty text means that no column takes the code, as for 4000 and 5004.
        return "";
    };
    struct Case
    {
        quint16 kod;
        QString sloupec;
    };
    // Neighbouring codes mark the borders: 1101 is wage but 1102 goes to the others, and 2610 is a
    // compensation but 2611 a benefit. Codes such as 1508 and 3070 find their column without a
    // definition, next to 1520 and 3008, which have one.
    const Case cases[] = {
        {1508, "pohotovost"}, {1520, "pohotovost"}, {1512, "priplatek"}, {1000, "mzda"},
        {1101, "mzda"},       {1102, "ostatni"},    {1120, "mzda"},      {1650, "doplatek"},
        {1750, "doplatek"},   {1850, "ostatni"},    {1950, "ostatni"},   {2010, "nahrada"},
        {2150, "nahrada"},    {2050, "davka"},      {2610, "nahrada"},   {2611, "davka"},
        {2250, "ostatni"},    {2350, "davka"},      {2450, "davka"},     {2850, "davka"},
        {2750, "ostatni"},    {2711, "davka"},      {3008, "dan"},       {3070, "dan"},
        {3016, "socialni"},   {3019, "socialni"},   {3025, "zdravotni"}, {5002, "srazka"},
        {5010, "srazka"},     {5004, ""},           {4000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sloupec(c.kod), c.sloupec) << c.kod;

    EXPECT_TRUE(IsOsrCtvrtletni(stav, 1001));
    EXPECT_TRUE(IsOsrMzda(stav, 1001)); // the quarterly column is booked besides
    EXPECT_FALSE(IsOsrCtvrtletni(stav, 1000));
}
