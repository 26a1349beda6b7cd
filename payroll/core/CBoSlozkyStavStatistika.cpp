// The categories of pay of the statutory wage statistics, and the category masks that the
// four statistics recalculations give a component nobody has classified.

#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <initializer_list>

namespace {

// One category: the id of its text and its single bit in a category mask.
struct StatKategorie
{
    qint32 text;
    quint32 bit;
};

// The position is the index the two getters below take, and it is independent of the bit: index 0
// is bit 29. Text and bit do belong together, the text id being 4530 plus the bit number, so 4544
// goes with bit 14, 0x4000. Each of the 32 bits occurs once.
constexpr std::array<StatKategorie, 32> statKategorie = {{
    {4559, 0x20000000}, {4535, 0x20},      {4536, 0x40},    {4530, 0x1},      {4531, 0x2},
    {4532, 0x4},        {4533, 0x8},       {4534, 0x10},    {4553, 0x800000}, {4544, 0x4000},
    {4537, 0x80},       {4555, 0x2000000}, {4541, 0x800},   {4540, 0x400},    {4539, 0x200},
    {4538, 0x100},      {4557, 0x8000000}, {4542, 0x1000},  {4543, 0x2000},   {4545, 0x8000},
    {4561, 0x80000000}, {4556, 0x4000000}, {4547, 0x20000}, {4549, 0x80000},  {4550, 0x100000},
    {4548, 0x40000},    {4551, 0x200000},  {4546, 0x10000}, {4552, 0x400000}, {4558, 0x10000000},
    {4560, 0x40000000}, {4554, 0x1000000},
}};

// Only one supplement and one compensation at a time.
constexpr quint32 statPriplatky = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x100 | 0x200 | 0x400 | 0x800 |
                                  0x1000 | 0x2000 | 0x4000 | 0x8000000 | 0x80000000;
// Shares no bit with statPriplatky, so replacing a compensation leaves a chosen supplement alone
// and the other way round.
constexpr quint32 statNahrady =
    0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x100000 | 0x200000 | 0x400000 | 0x4000000;

// Both ends belong to the range; a single code is written with itself as both ends.
struct StatRozsah
{
    qint32 od;
    qint32 do_;
};

struct StatRadek
{
    quint32 maska;
    // The list does not own its ranges. The tables are written directly in the calls of
    // statHledej, so a row must not be kept after the call.
    std::initializer_list<StatRozsah> kody;
};

// The first row with a range around the code decides. The result 0 means that no row matched, so a
// table cannot express a deliberate 0; such codes need a test of their own, as in
// GetDefaultStatROPO.
quint32 statHledej(std::initializer_list<StatRadek> tabulka, qint32 kod)
{
    for (const StatRadek& radek : tabulka) {
        for (const StatRozsah& r : radek.kody) {
            if (kod >= r.od && kod <= r.do_)
                return radek.maska;
        }
    }
    return 0;
}

} // namespace

qint32 CBoSlozkyStav::GetStatKategorieText(int index)
{
    // An index out of range gives 4530, which is also the text of bit 0x1, so the text does not
    // reveal a bad index; GetStatKategorieBit does, with 0.
    return index >= 0 && index < int(statKategorie.size()) ? statKategorie[index].text : 4530;
}

quint32 CBoSlozkyStav::GetStatKategorieBit(int index)
{
    return index >= 0 && index < int(statKategorie.size()) ? statKategorie[index].bit : 0;
}

// Returns the new mask and expects a single category in bit. Adding 0x4 to 0x20000001 first clears
// the supplement 0x1 and gives 0x20000004; a category outside both groups is simply added.
quint32 CBoSlozkyStav::PridejStatKategorii(quint32 maska, quint32 bit)
{
    if (bit & statPriplatky)
        maska &= ~statPriplatky;
    if (bit & statNahrady)
        maska &= ~statNahrady;
    return maska | bit;
}

// The ranges do not overlap, so the order of the rows is free. Codes 1000 to 1899 all get a mask,
// those up to 1499 with 0x20000000 in it; gaps such as 2200 to 2599 give 0. The masks bypass
// PridejStatKategorii, so a new row must itself keep to one supplement and one compensation.
quint32 CBoSlozkyStav::GetDefaultStatPAMID(qint32 kod)
{
    return statHledej(
        {
            {0x20000020, {{1000, 1000}, {1002, 1004}, {1018, 1019}, {1200, 1208}, {1400, 1401}}},
            {0x20000001, {{1001, 1001}, {1209, 1215}, {1402, 1406}}},
            {0x20000040, {{1005, 1008}}},
            {0x20000002, {{1009, 1009}}},
            {0x20000004, {{1010, 1011}}},
            {0x20001000, {{1012, 1012}}},
            {0x20000008, {{1013, 1013}, {1016, 1016}}},
            {0x20000010, {{1014, 1014}}},
            {0x20002000, {{1015, 1015}}},
            {0x20800000, {{1017, 1017}}},
            {0x20000000, {{1020, 1199}, {1216, 1299}, {1324, 1399}, {1415, 1499}}},
            {0x20000060, {{1300, 1323}, {1407, 1414}}},
            {0x400, {{1500, 1500}}},
            {0x200, {{1501, 1501}}},
            {0x100, {{1503, 1503}}},
            {0x800, {{1504, 1507}}},
            {0x4000, {{1508, 1511}, {1517, 1518}}},
            {0x2, {{1514, 1514}}},
            {0x4, {{1515, 1515}}},
            {0x8000000, {{1516, 1516}}},
            {0x2000, {{1502, 1502}, {1512, 1513}, {1519, 1600}, {1602, 1608}, {1610, 1699}}},
            {0x2002000, {{1601, 1601}}},
            {0x1000, {{1609, 1609}}},
            {0x8000, {{1700, 1799}}},
            {0x1000000, {{1800, 1899}, {2900, 2909}, {2913, 2913}, {2916, 2999}}},
            {0x5000000, {{2910, 2912}, {2914, 2915}}},
            {0x4000000, {{2000, 2000}, {2600, 2602}, {2604, 2605}}},
            {0x40000, {{2001, 2001}}},
            {0x80000, {{2002, 2002}}},
            {0x100000, {{2003, 2003}}},
            {0x200000, {{2007, 2007}}},
            {0x400000,
             {{2004, 2006},
              {2008, 2199},
              {2603, 2603},
              {2606, 2606},
              {2615, 2619},
              {2624, 2699},
              {2702, 2703}}},
        },
        kod);
}

// Uses the PAMID defaults except for the codes handled here: 1300 gets 0x20000040 instead of
// 0x20000060, and 2901 gets 0x400000 instead of 0x1000000.
quint32 CBoSlozkyStav::GetDefaultStatROPO(qint32 kod)
{
    const quint32 odchylka = statHledej(
        {
            {0x20002000, {{1023, 1023}}},
            {0x20000040, {{1300, 1323}, {1407, 1414}}},
            {0x2000, {{1516, 1516}}},
            {0x1000000, {{2900, 2900}, {2904, 2904}, {2910, 2912}, {2914, 2915}}},
            {0x400000, {{2901, 2903}, {2905, 2909}, {2913, 2913}, {2916, 2999}}},
        },
        kod);
    if (odchylka != 0)
        return odchylka;
    // Must come before the fallback, whose range 2008 to 2199 would give these codes 0x400000.
    if (kod >= 2030 && kod <= 2033)
        return 0;
    return GetDefaultStatPAMID(kod);
}

// Has a complete table of its own and no fallback to PAMID: 1004 gives 0 here but 0x20000020
// there.
quint32 CBoSlozkyStav::GetDefaultStatISP(qint32 kod)
{
    return statHledej(
        {
            {0x20000020, {{1000, 1000}, {1002, 1003}}},
            {0x20000001, {{1001, 1001}}},
            {0x20000040, {{1005, 1008}}},
            {0x20000002, {{1009, 1009}}},
            {0x20000004, {{1010, 1011}}},
            {0x20001000, {{1012, 1012}}},
            {0x20000008, {{1013, 1013}, {1015, 1016}}},
            {0x20000010, {{1014, 1014}}},
            {0x800000, {{1017, 1017}}},
            {0x2000, {{1023, 1023}, {1520, 1520}}},
            {0x10000400, {{1500, 1500}}},
            {0x10000200, {{1501, 1501}}},
            {0x10002000, {{1502, 1502}, {1601, 1611}}},
            {0x10000100, {{1503, 1503}}},
            {0x800, {{1504, 1507}}},
            {0x4000, {{1508, 1511}, {1517, 1518}}},
            {0x10001000, {{1512, 1512}, {1519, 1519}}},
            {0x18000000, {{1513, 1513}, {1516, 1516}}},
            {0x10802000, {{1514, 1515}}},
            {0x12000000, {{1600, 1600}}},
            {0x8000, {{1700, 1712}}},
            {0x80008000, {{1713, 1715}}},
            {0x1000000, {{1800, 1814}, {2900, 2900}, {2904, 2904}, {2910, 2912}, {2914, 2915}}},
            {0x4000000, {{2000, 2000}, {2600, 2602}, {2604, 2605}}},
            {0x40000, {{2001, 2001}}},
            {0x80000, {{2002, 2002}}},
            {0x100000, {{2003, 2003}}},
            {0x20000, {{2004, 2004}}},
            {0x400000, {{2005, 2006}, {2100, 2104}, {2606, 2606}, {2702, 2703}}},
            {0x200000, {{2007, 2007}}},
        },
        kod);
}

// Replaces the ISP default of two codes: 1023 has 0x2000 there and gains 0x800000, while 1520
// changes from 0x2000 to 0x10.
quint32 CBoSlozkyStav::GetDefaultStatP104(qint32 kod)
{
    if (kod == 1023)
        return 0x802000;
    if (kod == 1520)
        return 0x10;
    return GetDefaultStatISP(kod);
}
