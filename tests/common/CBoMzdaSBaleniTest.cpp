// The packed layouts of particular wage items and the arithmetic on 16-bit halves.

#include "common/CBoMzdaS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/PulSlova.h"
#include "platform/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

// A packed date of a value field; 0 (the empty date) for day 0.
qint32 baleniDatum(int den, int mesic, int rok)
{
    // The day takes the top byte, the month the next one and the year the low 16 bits, so 10 March
    // 2009 becomes 0x0A0307D9. A day of at most 31 never reaches the sign bit.
    return den == 0 ? 0 : qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

COleDateTime baleniDen(int den, int mesic, int rok)
{
    // Day 0 gives the null date here as it gives 0 in the packed form, so one notation describes
    // an absent date on both sides of a comparison.
    return den == 0 ? InitDatumNull() : InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// A default-constructed value has day 0 and therefore means no date, that is, an open limit.
struct BaleniDatum
{
    int den = 0, mesic = 0, rok = 0;
};

// An item 3014 with its first interval and, when `druhy` is set, its second.
CBoMzdaS baleniStatniPojisteni(BaleniDatum od1, BaleniDatum do1, bool druhy = false,
                               BaleniDatum od2 = {}, BaleniDatum do2 = {})
{
    // The first interval runs from cislo_stred to hodnota, the second from cislo_cinnost to
    // cislo_zakazka. The last field is unsigned, hence the extra cast.
    CBoMzdaS p;
    p.kod = 3014;
    p.cislo = 1;
    p.cislo_stred = baleniDatum(od1.den, od1.mesic, od1.rok);
    p.hodnota = baleniDatum(do1.den, do1.mesic, do1.rok);
    p.cislo_cinnost = baleniDatum(od2.den, od2.mesic, od2.rok);
    p.cislo_zakazka = quint32(baleniDatum(do2.den, do2.mesic, do2.rok));
    // The flag of the second interval lies in bits 8 to 15; the low byte does not count.
    p.sazba = druhy ? 0x0100 : 0x00FF;
    return p;
}

COleDateTime baleniDen(const BaleniDatum& d)
{
    return baleniDen(d.den, d.mesic, d.rok);
}

} // namespace

TEST(CBoMzdaSBaleniTest, StatePaidHealthInsuranceAppliesInTheMonth)
{
    const BaleniDatum zadne;
    // The item holds the insured intervals, while zacatek, zacatek2 and konec bound the
    // employment. For 2009 one shared day is enough; for 2004 the whole employed part of the month
    // must be covered. A second start replaces the first: with 20 March and 15 February the part
    // begins on 1 March, so insurance from 10 March fails, but with a second start on 12 March it
    // passes. Intervals ending on the 15th and starting on the 16th join up; ending on the 14th
    // leaves the 15th bare.
    const struct
    {
        const char* popis;
        CBoMzdaS polozka;
        int mesic, rok;
        BaleniDatum zacatek, zacatek2, konec;
        bool plati;
    } cases[] = {
        {"from 2005 an overlap suffices",
         baleniStatniPojisteni({10, 3, 2009}, zadne),
         3,
         2009,
         {1, 1, 2008},
         zadne,
         zadne,
         true},
        {"no overlap",
         baleniStatniPojisteni({1, 1, 2009}, {28, 2, 2009}),
         3,
         2009,
         {1, 1, 2008},
         zadne,
         zadne,
         false},
        {"the second interval overlaps",
         baleniStatniPojisteni({1, 1, 2009}, {28, 2, 2009}, true, {31, 3, 2009}, zadne),
         3,
         2009,
         {1, 1, 2008},
         zadne,
         zadne,
         true},
        {"the second interval without its flag",
         baleniStatniPojisteni({1, 1, 2009}, {28, 2, 2009}, false, {31, 3, 2009}, zadne),
         3,
         2009,
         {1, 1, 2008},
         zadne,
         zadne,
         false},
        {"the employment ended before the interval",
         baleniStatniPojisteni({25, 3, 2009}, zadne),
         3,
         2009,
         {1, 1, 2008},
         zadne,
         {20, 3, 2009},
         false},
        {"up to 2004 the first days are not covered",
         baleniStatniPojisteni({10, 3, 2004}, zadne),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         false},
        {"the employment began on the 10th",
         baleniStatniPojisteni({10, 3, 2004}, zadne),
         3,
         2004,
         {10, 3, 2004},
         zadne,
         zadne,
         true},
        {"the employment ends with the interval",
         baleniStatniPojisteni({1, 3, 2004}, {20, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         {20, 3, 2004},
         true},
        {"the employment ends after the interval",
         baleniStatniPojisteni({1, 3, 2004}, {20, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         {21, 3, 2004},
         false},
        {"a second start in February: the part begins on 1 March",
         baleniStatniPojisteni({10, 3, 2004}, zadne),
         3,
         2004,
         {20, 3, 2004},
         {15, 2, 2004},
         zadne,
         false},
        {"the second start within the month takes precedence",
         baleniStatniPojisteni({10, 3, 2004}, zadne),
         3,
         2004,
         {1, 1, 2000},
         {12, 3, 2004},
         zadne,
         true},
        {"intervals that touch are joined",
         baleniStatniPojisteni({1, 3, 2004}, {15, 3, 2004}, true, {16, 3, 2004}, {31, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         true},
        {"a day between them is not covered",
         baleniStatniPojisteni({1, 3, 2004}, {14, 3, 2004}, true, {16, 3, 2004}, {31, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         false},
        {"touching intervals without the flag",
         baleniStatniPojisteni({1, 3, 2004}, {15, 3, 2004}, false, {16, 3, 2004}, {31, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         false},
        {"the second interval first",
         baleniStatniPojisteni({16, 3, 2004}, {31, 3, 2004}, true, {1, 3, 2004}, {15, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         true},
        {"the first from an open start",
         baleniStatniPojisteni(zadne, {15, 3, 2004}, true, {16, 3, 2004}, {31, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         true},
        {"the second from an open start, the first to an open end",
         baleniStatniPojisteni({16, 3, 2004}, zadne, true, zadne, {15, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         true},
        {"both from an open start",
         baleniStatniPojisteni(zadne, {10, 3, 2004}, true, zadne, {20, 3, 2004}),
         3,
         2004,
         {1, 1, 2000},
         zadne,
         zadne,
         false},
    };
    for (const auto& c : cases) {
        // The description is attached to a failure, since the loop would otherwise not tell which
        // case broke.
        SCOPED_TRACE(c.popis);
        EXPECT_EQ(c.polozka.PlatiVObdobi(CAoObdobi(quint8(c.mesic), quint16(c.rok)),
                                         baleniDen(c.zacatek), baleniDen(c.zacatek2),
                                         baleniDen(c.konec)),
                  c.plati);
    }
}

TEST(CBoMzdaSBaleniTest, CoverageAndOverlapOfOneInterval)
{
    const CAoObdobi brezen(3, 2009);
    const COleDateTime zadne = InitDatumNull();
    const COleDateTime zacatek = baleniDen(5, 3, 2009);
    const COleDateTime konec = baleniDen(25, 3, 2009);
    // The employed part runs from 5 to 25 March.
    EXPECT_TRUE(
        CBoMzdaS::PokryvaObdobi(brezen, baleniDen(5, 3, 2009), konec, zacatek, zadne, konec));
    // Starting on the 6th leaves the 5th, an employed day, uncovered.
    EXPECT_FALSE(
        CBoMzdaS::PokryvaObdobi(brezen, baleniDen(6, 3, 2009), zadne, zacatek, zadne, konec));
    EXPECT_FALSE(
        CBoMzdaS::PokryvaObdobi(brezen, zadne, baleniDen(24, 3, 2009), zacatek, zadne, konec));
    // Both limits are inclusive, so sharing only the 25th is already an overlap; starting on the
    // 26th shares nothing.
    EXPECT_TRUE(
        CBoMzdaS::ZasahujeDoObdobi(brezen, baleniDen(25, 3, 2009), zadne, zacatek, zadne, konec));
    EXPECT_FALSE(
        CBoMzdaS::ZasahujeDoObdobi(brezen, baleniDen(26, 3, 2009), zadne, zacatek, zadne, konec));
    EXPECT_TRUE(
        CBoMzdaS::ZasahujeDoObdobi(brezen, zadne, baleniDen(5, 3, 2009), zacatek, zadne, konec));
    EXPECT_FALSE(
        CBoMzdaS::ZasahujeDoObdobi(brezen, zadne, baleniDen(4, 3, 2009), zacatek, zadne, konec));
    // A start and an end outside the month leave the whole month.
    EXPECT_TRUE(CBoMzdaS::PokryvaObdobi(brezen, baleniDen(1, 3, 2009), baleniDen(31, 3, 2009),
                                        baleniDen(1, 1, 2009), zadne, baleniDen(1, 4, 2009)));
    // Employment from 1 January to 1 April covers all of March, so a start on the 2nd misses the
    // 1st.
    EXPECT_FALSE(CBoMzdaS::PokryvaObdobi(brezen, baleniDen(2, 3, 2009), zadne,
                                         baleniDen(1, 1, 2009), zadne, baleniDen(1, 4, 2009)));
}

TEST(CBoMzdaSBaleniTest, YearCountersKeepTwelveMonthsInHalves)
{
    CBoMzdaS rok;
    // The even month is written first so that the negative odd month beside it is put to the test.
    // -5 is 0xFFFB in the low half, and its sign must not spill over: the high half has to stay 7,
    // not become 6.
    rok.SetMesicHodnota(4, 7);
    rok.SetMesicHodnota(3, -5);
    EXPECT_EQ(rok.GetMesicHodnota(3), -5);
    EXPECT_EQ(rok.GetMesicHodnota(4), 7);
    EXPECT_EQ(rok.pocjed, qint32(0x0007FFFB));

    // Every third month is negative, which places negative counts in low halves (3 and 9) as well
    // as high ones (6 and 12). Reading them back therefore needs sign extension in both positions.
    for (int m = 1; m <= 12; ++m)
        rok.SetMesicHodnota(m, m % 3 == 0 ? -m : m * 100);
    // The field of each pair of months, low half the odd month.
    EXPECT_EQ(rok.sazba, SlozPulky(200, 100));
    EXPECT_EQ(rok.pocjed, SlozPulky(400, -3));
    EXPECT_EQ(rok.hodnota, SlozPulky(-6, 500));
    EXPECT_EQ(rok.cislo_stred, SlozPulky(800, 700));
    EXPECT_EQ(rok.cislo_cinnost, SlozPulky(1000, -9));
    EXPECT_EQ(rok.cislo_zakazka, quint32(SlozPulky(-12, 1100)));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(rok.GetMesicHodnota(m), m % 3 == 0 ? -m : m * 100) << m;
    // The low 16 bits are stored.
    rok.SetMesicHodnota(1, 0x10005);
    EXPECT_EQ(rok.GetMesicHodnota(1), 5);

    // Both ends of the range are included: months 2, 3 and 4 give 597.
    EXPECT_EQ(rok.GetSoucetMesicu(2, 4), 200 - 3 + 400);
    // January enters as 5, the value left after the cut to 16 bits, and the year comes to 4675.
    const qint32 soucet = 5 + 200 - 3 + 400 + 500 - 6 + 700 + 800 - 9 + 1000 + 1100 - 12;
    EXPECT_EQ(rok.GetRokSoucet(), soucet);
    // Month 0 reads as the whole year.
    EXPECT_EQ(rok.GetMesicHodnota(0), soucet);
    // An end past December is cut to 12, leaving 1100 - 12 = 1088.
    EXPECT_EQ(rok.GetSoucetMesicu(11, 20), 1100 - 12);
    EXPECT_EQ(rok.GetSoucetMesicu(4, 2), 0);
    // A start below 1 is not raised to January; the result is 0, as for a reversed range or one
    // wholly past December.
    EXPECT_EQ(rok.GetSoucetMesicu(0, 5), 0);
    EXPECT_EQ(rok.GetSoucetMesicu(13, 14), 0);
    EXPECT_EQ(rok.GetMesicHodnota(13), 0);
    EXPECT_EQ(rok.GetMesicHodnota(-1), 0);

    // Writing differs from reading: month 0 reads as the year's sum, but a write to it is ignored
    // like one to month 13. The copy shows that no field changed.
    const CBoMzdaS pred = rok;
    rok.SetMesicHodnota(0, 9);
    rok.SetMesicHodnota(13, 9);
    EXPECT_TRUE(rok.IsEqualAll(pred));
}

TEST(CBoMzdaSBaleniTest, AYearIsEmptyWhenItsCountsAndSourceAreZero)
{
    CBoMzdaS rok;
    // Fields that hold no count do not count.
    rok.pocdal = 5;
    rok.sazba_mes = 5;
    rok.informace = 1;
    EXPECT_TRUE(rok.IsRokPrazdny());
    rok.SetMesicHodnota(12, -1);
    EXPECT_FALSE(rok.IsRokPrazdny());
    rok.SetMesicHodnota(12, 0);
    EXPECT_TRUE(rok.IsRokPrazdny());
    // The low 16 bits of this value are zero, so the source must be tested over its full width and
    // not as a half.
    rok.cislo_zdroj = 0x10000;
    EXPECT_FALSE(rok.IsRokPrazdny());
}

TEST(CBoMzdaSBaleniTest, BaseAndDifferencePairs)
{
    CBoMzdaS p;
    // With false the value is stored as the base and with true as its difference from that base,
    // so the base has to be set first. 700 over a base of 500 stores 200.
    p.SetZakladDal(false, 500);
    EXPECT_EQ(p.pocdal, 500);
    EXPECT_EQ(p.hodnota, 0);
    p.SetZakladDal(true, 700);
    EXPECT_EQ(p.hodnota, 200);
    EXPECT_EQ(p.pocdal, 500);
    // A second difference is again taken from the base, 300 - 500 = -200, and does not build on
    // the earlier 200.
    p.SetZakladDal(true, 300);
    EXPECT_EQ(p.hodnota, -200);

    p.SetZakladJed(false, 1000);
    p.SetZakladJed(true, 900);
    EXPECT_EQ(p.pocjed, 1000);
    EXPECT_EQ(p.sazba, -100);
    p.SetZakladZdroj(false, -40);
    p.SetZakladZdroj(true, 60);
    // The source field is unsigned, so a negative base shows only after the cast. The difference
    // is still signed arithmetic: 60 - (-40) = 100.
    EXPECT_EQ(qint32(p.cislo_zdroj), -40);
    EXPECT_EQ(p.cislo_stred, 100);
    // A new base clears its difference.
    p.SetZakladJed(false, 5);
    EXPECT_EQ(p.pocjed, 5);
    EXPECT_EQ(p.sazba, 0);
    // Resetting the base of one pair leaves the difference of another pair alone.
    EXPECT_EQ(p.hodnota, -200);
    // A difference its 32 bits cannot hold is refused and changes nothing.
    p.SetZakladZdroj(false, -2000000000);
    // 2000000000 - (-2000000000) is 4000000000, beyond the signed limit of 2147483647. The
    // difference stays at the 0 that the new base has just put there, so the exception comes
    // before any write.
    EXPECT_THROW(p.SetZakladZdroj(true, 2000000000), CZulpasException);
    EXPECT_EQ(p.cislo_stred, 0);
}

TEST(CBoMzdaSBaleniTest, AnItemCarriesValuesBesidesTheBase)
{
    // Each pair's base alone: a value only when the base counts.
    CBoMzdaS jed;
    jed.pocjed = 1;
    EXPECT_FALSE(jed.MaHodnotyJed(false));
    EXPECT_TRUE(jed.MaHodnotyJed(true));
    CBoMzdaS dal;
    dal.pocdal = 1;
    EXPECT_FALSE(dal.MaHodnotyDal(false));
    EXPECT_TRUE(dal.MaHodnotyDal(true));
    CBoMzdaS zdroj;
    zdroj.cislo_zdroj = 1;
    EXPECT_FALSE(zdroj.MaHodnotyZdroj(false));
    EXPECT_TRUE(zdroj.MaHodnotyZdroj(true));

    // Which other fields keep an item alive, by pair.
    const struct
    {
        // A pointer to member lets one loop set a single field per case. A pair ignores its own
        // base and difference: pocjed and sazba for Jed, pocdal and hodnota for Dal, cislo_stred
        // for Zdroj. cislo_cinnost counts for all three, sazba_mes for none.
        qint32 CBoMzdaS::*pole;
        bool jed, dal, zdroj;
    } cases[] = {
        {&CBoMzdaS::hodnota, true, false, true},     {&CBoMzdaS::sazba, false, true, true},
        {&CBoMzdaS::pocjed, false, true, true},      {&CBoMzdaS::pocdal, true, false, true},
        {&CBoMzdaS::cislo_stred, true, true, false}, {&CBoMzdaS::cislo_cinnost, true, true, true},
        {&CBoMzdaS::sazba_mes, false, false, false},
    };
    for (const auto& c : cases) {
        CBoMzdaS p;
        // A negative value shows that the test is for nonzero, not for greater than zero.
        p.*c.pole = -1;
        EXPECT_EQ(p.MaHodnotyJed(false), c.jed);
        EXPECT_EQ(p.MaHodnotyDal(false), c.dal);
        EXPECT_EQ(p.MaHodnotyZdroj(false), c.zdroj);
    }
    // This field is unsigned and does not fit the table's pointer type, so it is checked
    // separately.
    CBoMzdaS zakazka;
    zakazka.cislo_zakazka = 1;
    EXPECT_TRUE(zakazka.MaHodnotyJed(false));
    EXPECT_TRUE(zakazka.MaHodnotyDal(false));
    EXPECT_TRUE(zakazka.MaHodnotyZdroj(false));
    // The source base, ignored by its own pair above, does count for the other two.
    EXPECT_TRUE(zdroj.MaHodnotyJed(false));
    EXPECT_TRUE(zdroj.MaHodnotyDal(false));
}

TEST(CBoMzdaSBaleniTest, CountChosenByInformationFlags)
{
    // In these cases the rate matters only with 0x0010 set and 0x0020 clear; otherwise the result
    // is pocjed. Adding 0x0002 takes the rate as it stands, 10 against 5, and without it the
    // smaller of the two wins. 0x0004 makes no difference.
    const struct
    {
        quint16 informace;
        qint32 sazba, pocjed, vysledek;
    } cases[] = {
        {0x0012, 10, 5, 10}, // the rate whatever its size
        {0x0010, 3, 5, 3},   // the smaller rate
        {0x0010, 7, 5, 5},   {0x0010, 5, 5, 5}, {0x0014, 7, 5, 5},
        {0x0030, 3, 5, 5},   {0x0022, 3, 5, 5}, {0x0000, 3, 5, 5},
    };
    for (const auto& c : cases) {
        CBoMzdaS p;
        p.informace = c.informace;
        p.sazba = c.sazba;
        p.pocjed = c.pocjed;
        EXPECT_EQ(p.GetPocetOmezeny(), c.vysledek) << std::hex << c.informace;
    }
}

TEST(PulSlovaTest, HalvesAreAddedAndSubtractedWithoutCarry)
{
    // SlozPulky takes the high half first, so a is 0x00010002 and b is 0x00020001. Subtracting b
    // makes the high half negative, subtracting a the low one.
    const qint32 a = SlozPulky(1, 2);
    const qint32 b = SlozPulky(2, 1);
    EXPECT_EQ(HorniPulka(PulSlovaRozdil(a, b)), -1);
    EXPECT_EQ(DolniPulka(PulSlovaRozdil(a, b)), 1);
    // A borrow in the low half does not reach the high one.
    EXPECT_EQ(PulSlovaRozdil(b, a), SlozPulky(1, -1));
    // Plain subtraction gives 0x0000FFFF, its high half lowered by the borrow, whereas the
    // separate halves give 0x0001FFFF.
    EXPECT_NE(PulSlovaRozdil(b, a), b - a);

    const struct
    {
        // The operations named for one half differ in where the other half comes from. The Plus
        // ones keep that of the first operand, a, while RozdilDolni has the 2 of b in its high
        // half. Swapping arguments therefore changes more than a sign.
        qint32 (*operace)(qint32, qint32);
        const char* nazev;
        qint32 horni, dolni;
    } cases[] = {
        {PulSlovaSoucet, "Soucet", 3, 3},           {PulSlovaRozdilHorni, "RozdilHorni", -1, 1},
        {PulSlovaRozdilDolni, "RozdilDolni", 2, 1}, {PulSlovaPlusHorni, "PlusHorni", 3, 2},
        {PulSlovaPlusDolni, "PlusDolni", 1, 3},
    };
    for (const auto& c : cases) {
        const qint32 v = c.operace(a, b);
        EXPECT_EQ(HorniPulka(v), c.horni) << c.nazev;
        EXPECT_EQ(DolniPulka(v), c.dolni) << c.nazev;
    }
    // Each half wraps on its own.
    EXPECT_EQ(PulSlovaSoucet(SlozPulky(0, 0x7FFF), SlozPulky(0, 1)), SlozPulky(0, -32768));
    // -32768 - 1 wraps to 32767 within the high half; as a plain signed 32-bit subtraction this
    // would overflow.
    EXPECT_EQ(PulSlovaRozdil(SlozPulky(-32768, 0), SlozPulky(1, 0)), SlozPulky(32767, 0));

    EXPECT_TRUE(IsPulSlovaNulove(0, 0, 0, 0, 0, 0, 0));
    // A value in the high half alone, in the last argument, is enough to make the set nonzero.
    EXPECT_FALSE(IsPulSlovaNulove(0, 0, 0, 0, 0, 0, SlozPulky(1, 0)));
    EXPECT_FALSE(IsPulSlovaNulove(1, 0, 0, 0, 0, 0, 0));
}
