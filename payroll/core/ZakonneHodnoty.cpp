/*
 * Answers questions about statutory payroll amounts from one constant table whose rows are sorted
 * by the date they take effect. A date, a year or a period is turned into a YYYYMMDD key, and a
 * binary search picks the row in force; the getters then return a field of that row, sometimes
 * scaled. The insurance and fund computations multiply an amount by a rate per ten thousand in
 * 64-bit integers and round in their own ways, with the rate coming from the table or from the
 * firm's default rows. References and pointers into the program's own table stay valid for the
 * whole run, as its rows are static and never change.
 */
#include "payroll/core/ZakonneHodnoty.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/core/CBoStavDefault.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

namespace {

// Income-tax scales: limits in crowns, rates per thousand, fixed amounts in crowns, cuts.
constexpr CAoDanovaStupnice kStupnice1993{5,
                                          {91440, 183000, 274200, 822600},
                                          {150, 200, 250, 320, 400},
                                          {0, 13716, 32028, 54828, 230316},
                                          {1, 1, 1, 1, 10}};
// A fixed amount is the tax on everything below its band, so limits, rates and fixed amounts must
// change together. Here 102000 at 150 per thousand gives 15300, and the next 102000 at 200 adds
// 20400, which makes 35700.
constexpr CAoDanovaStupnice kStupnice1999{5,
                                          {102000, 204000, 312000, 1104000},
                                          {150, 200, 250, 320, 400},
                                          {0, 15300, 35700, 62700, 316140},
                                          {1, 1, 1, 1, 10}};
// The cut of 100 in the top band makes the tax move in steps: a base of 312150 is 3121 hundreds,
// one above the limit's 3120, so the tax is 1 x 320 x 100 / 1000 + 62700 = 62732.
constexpr CAoDanovaStupnice kStupnice2000{
    4, {102000, 204000, 312000}, {150, 200, 250, 320}, {0, 15300, 35700, 62700}, {1, 1, 1, 100}};
constexpr CAoDanovaStupnice kStupnice2001{
    4, {109200, 218400, 331200}, {150, 200, 250, 320}, {0, 16380, 38220, 66420}, {1, 1, 1, 100}};
constexpr CAoDanovaStupnice kStupnice2006{
    4, {121200, 218400, 331200}, {120, 190, 250, 320}, {0, 14544, 33012, 61212}, {1, 1, 1, 100}};
// A single band needs no upper limit and has nothing below it, so the fixed amount is 0 and a base
// of 1000 gives 150.
constexpr CAoDanovaStupnice kStupnice2008{1, {}, {150}, {0}, {1}};

using PasmoZakona = CAoPasmoRoku;

// clang-format off
// Columns: valid from, band | minimum wage monthly, hourly | levy base | annual reduction
// thresholds | daily thresholds | hourly thresholds | subsistence minimum, housing |
// sickness and employment-policy parts, employer then employee | participation thresholds |
// maximum assessment base | tax scale, flagged scale, not-signed limit and rate, interest
// allowance limit | withholding limit, bonus minimum and maximum | deduction rule (thirds), protected and per-dependant per cent, limit
// per thousand | month computation: employer contributions taxed, employee insurance rate (social
// and health), further share of the net-to-gross first guess | employer contribution limits:
// common limit, pension exempt share, life exempt limit, pension cost share, life cost limit |
// disabled quota: share per cent, employees up to which none is required (hundredths), levy
// per missing employee in tenths of the base, purchases count.
const CAoZakonneHodnoty kTabulka[] = {
    {0,        PasmoZakona::Do2007,  3250, 1800, 0,       360, 540, {},                {},                    2130, 1300, 330, 320, 110, 40, 0,    0,    0,       &kStupnice1993, &kStupnice1993, 2280000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {19990101, PasmoZakona::Do2007,  3250, 1800, 0,       360, 540, {},                {},                    2130, 1300, 330, 320, 110, 40, 0,    0,    0,       &kStupnice1999, &kStupnice1999, 2550000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {19990701, PasmoZakona::Do2007,  3600, 2000, 0,       360, 540, {},                {},                    2130, 1300, 330, 320, 110, 40, 0,    0,    0,       &kStupnice1999, &kStupnice1999, 2550000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20000101, PasmoZakona::Do2007,  4000, 2230, 1295800, 400, 590, {},                {},                    2130, 1300, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2000, &kStupnice1999, 2550000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20000401, PasmoZakona::Do2007,  4000, 2230, 1295800, 400, 590, {},                {},                    2190, 1580, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2000, &kStupnice1999, 2550000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20000701, PasmoZakona::Do2007,  4500, 2500, 1295800, 400, 590, {},                {},                    2190, 1580, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2000, &kStupnice1999, 2550000, 20, 25000, 2000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20010101, PasmoZakona::Do2007,  5000, 3000, 1414400, 430, 630, {},                {},                    2190, 1580, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 3000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20011001, PasmoZakona::Do2007,  5000, 3000, 1414400, 430, 630, {},                {},                    2320, 1780, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 3000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {5, 2000, 5,  false}},
    {20020101, PasmoZakona::Do2007,  5700, 3390, 1517200, 480, 690, {},                {},                    2320, 1780, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 3000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 15, false}},
    {20030101, PasmoZakona::Do2007,  6200, 3690, 1632100, 480, 690, {},                {},                    2320, 1780, 330, 320, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 3000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 15, false}},
    {20040101, PasmoZakona::Do2007,  6700, 3960, 1741800, 480, 690, {},                {},                    2320, 1780, 330, 120, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 5000, 0,  0,    false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 15, false}},
    {20050101, PasmoZakona::Do2007,  7185, 4250, 1842100, 480, 690, {},                {},                    2360, 1940, 330, 120, 110, 40, 0,    0,    0,       &kStupnice2001, &kStupnice2001, 2730000, 20, 25000, 5000, 50, 2500, false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 25, false}},
    {20060101, PasmoZakona::Do2007,  7570, 4470, 1963500, 510, 730, {},                {},                    2400, 2020, 330, 120, 110, 40, 0,    0,    0,       &kStupnice2006, &kStupnice2006, 3100000, 20, 0,     5000, 50, 2500, false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 25, true}},
    {20060701, PasmoZakona::Do2007,  7955, 4810, 1963500, 510, 730, {},                {},                    2400, 2020, 330, 120, 110, 40, 0,    0,    0,       &kStupnice2006, &kStupnice2006, 3100000, 20, 0,     5000, 50, 2500, false, 62, 25, 1500, {false, 800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 25, true}},
    {20070101, PasmoZakona::Do2007,  8000, 4810, 2111900, 550, 790, {},                {},                    3126, 2659, 330, 120, 110, 40, 0,    0,    0,       &kStupnice2006, &kStupnice2006, 3100000, 20, 0,     5000, 50, 2500, true,  0,  0,  1000, {true,  800 + 450, 4000}, {0,     500, 12000, 300, 8000}, {4, 2500, 25, true}},
    {20080101, PasmoZakona::Rok2008, 8000, 4810, 2294200, 550, 790, {},                {},                    3126, 3155, 330, 120, 110, 40, 0,    0,    1034880, &kStupnice2008, &kStupnice2008, 0,       0,  0,     5000, 50, 4350, true,  0,  0,  1000, {true,  800 + 450, 6000}, {24000, 0,   0,     0,   0},    {4, 2500, 25, true}},
    {20090101, PasmoZakona::Od2009,  8000, 4810, 2289600, 610, 870, {786, 1178, 2356}, {13755, 20615, 41230}, 3126, 3804, 230, 120, 0,   0,  2000, 5900, 1130640, &kStupnice2008, &kStupnice2008, 0,       0,  0,     5000, 50, 4350, true,  0,  0,  1000, {true,  650 + 450, 6000}, {24000, 0,   0,     0,   0},    {4, 2500, 25, true}},
    {20100101, PasmoZakona::Od2009,  8000, 4810, 0,       610, 870, {791, 1186, 2371}, {13843, 20755, 41493}, 3126, 4598, 230, 120, 0,   0,  2000, 6000, 1707048, &kStupnice2008, &kStupnice2008, 0,       0,  0,     5000, 50, 4350, true,  0,  0,  1000, {true,  650 + 450, 6000}, {24000, 0,   0,     0,   0},    {4, 2500, 25, true}},
    {20110101, PasmoZakona::Od2009,  8000, 4810, 0,       610, 870, {838, 1257, 2514}, {14665, 21998, 43995}, 3126, 4597, 230, 120, 0,   0,  2000, 6000, 1781280, &kStupnice2008, &kStupnice2008, 0,       0,  0,     5000, 50, 4350, true,  0,  0,  1000, {true,  650 + 450, 6000}, {24000, 0,   0,     0,   0},    {4, 2500, 25, true}},
};
// clang-format on

// The employer's period of an incapacity, by the day the incapacity began (YYYYMMDD): 14
// calendar days from 2009; act 347/2010 Coll. gave 21 to an incapacity that began from 1 January
// 2011 to 31 December 2013 (Labour Code section 192 (1) and section 301a).
struct CAoDnyNahrady
{
    qint32 platnostOd;
    qint16 dny;
};
// The first row must start at 0 and the rows must ascend: the search in GetDnyNahradyNeschopnosti
// steps back one row without checking that there is one.
constexpr CAoDnyNahrady kDnyNahrady[] = {{0, 14}, {20110101, 21}, {20140101, 14}};

// The last row of the table that took effect on or before the key; the oldest before it.
const CAoZakonneHodnoty& radekKlice(std::span<const CAoZakonneHodnoty> tabulka, qint32 klic)
{
    // Finds the first row that starts after the key, so the row before it is the one in force. Key
    // 20060615 stops at 20060701 and yields the row of 20060101, while key 20060701 already yields
    // its own row. The search relies on ascending start dates.
    const auto za = std::upper_bound(
        tabulka.begin(), tabulka.end(), klic,
        [](qint32 k, const CAoZakonneHodnoty& radek) { return k < radek.platnostOd; });
    // A table handed in by a caller may begin later than the key, and then its oldest row answers.
    // The table must hold at least one row.
    return za == tabulka.begin() ? tabulka.front() : *(za - 1);
}

const CAoZakonneHodnoty& radekKlice(qint32 klic)
{
    return radekKlice(kTabulka, klic);
}

const CAoZakonneHodnoty& radekObdobi(const CAoObdobi& obdobi)
{
    return GetZakonneHodnotyMesice(obdobi);
}

// The row of the first day of the period, or none for a period that forms no date.
const CAoZakonneHodnoty* radekPrvnihoDne(const CAoObdobi& obdobi)
{
    // Unlike radekObdobi, which falls back to an existing row, this reports a period that is no
    // date as null, and the daily and hourly thresholds turn that into 0.
    const COleDateTime prvni = InitDatum(obdobi.rok, obdobi.mesic, 1);
    if (prvni.GetStatus() != COleDateTime::valid)
        return nullptr;
    return &GetZakonneHodnoty(prvni);
}

// amount x rate / 10000, rounded away from zero at the hundredth of the unit and again at the
// unit.
qint32 castPojistneho(qint32 castka, quint16 sazba)
{
    // The product is in ten-thousandths of the unit, and each step rounds up in magnitude and
    // drops two digits. An amount of 10001 at rate 110 gives 1100110, then 11002, then 111. The
    // product is taken in 64 bits because at rate 330 an amount of about 6.5 million would already
    // exceed 32 bits.
    const qint64 soucin = CeilKorunyHal(qint64(castka) * sazba) / 100;
    return static_cast<qint32>(CeilKorunyHal(soucin) / 100);
}

quint16 sazbaStavDefault(const CBoStavDefault& stav, const CAoObdobi& obdobi, bool kooperace)
{
    // The month is not passed on, so every month of a year gets the same rate.
    return kooperace ? stav.GetProcKooper(obdobi.rok, 0) : stav.GetProcPlFksp(obdobi.rok, 0);
}

qint64 denniHranice(const CAoObdobi& obdobi, int i)
{
    const CAoZakonneHodnoty* radek = radekPrvnihoDne(obdobi);
    // Whole crowns become currency values here: 786 gives 7860000. A 0 can mean either a period
    // without a date or a row from before 2009, whose thresholds are empty.
    return radek ? qint64(radek->denniRedukcniHranice[i]) * 10000 : 0;
}

qint32 hodHranice(const CAoObdobi& obdobi, int i)
{
    const CAoZakonneHodnoty* radek = radekPrvnihoDne(obdobi);
    // These thresholds stay in hundredths with no scaling, so 13755 means 137.55 and must not be
    // mixed with the daily values.
    return radek ? radek->hodRedukcniHranice[i] : 0;
}

} // namespace

const CAoZakonneHodnoty& GetZakonneHodnoty(const COleDateTime& datum)
{
    // An invalid date has no usable key. Answering with the oldest row means that callers get a
    // reference in every case and need no check of their own.
    if (datum.GetStatus() != COleDateTime::valid)
        return kTabulka[0];
    return radekKlice(GetDatumInt(datum));
}

const CAoZakonneHodnoty& GetZakonneHodnotyRoku(int rok)
{
    if (rok <= 0)
        return kTabulka[0];
    // The computation asks for the year's row at many of its steps: the rows of the years
    // around the table's are looked up once, the others each time.
    constexpr int kPrvniRok = 1990;
    constexpr int kRoku = 160;
    // Built on the first call and shared afterwards; the language guarantees that this happens
    // once even when threads arrive together. It stores pointers to table rows, not copies, and
    // none is null because the search ends on a row for every key.
    static const std::array<const CAoZakonneHodnoty*, kRoku> roky = [] {
        std::array<const CAoZakonneHodnoty*, kRoku> radky{};
        for (int i = 0; i < kRoku; ++i)
            radky[std::size_t(i)] = &radekKlice((kPrvniRok + i) * 10000 + 101);
        return radky;
    }();
    // The array covers 1990 to 2149, and the bounds check keeps the index inside it. A year
    // outside goes through the same search with the same kind of key, so the cache changes the
    // cost and not the answer.
    if (rok >= kPrvniRok && rok < kPrvniRok + kRoku)
        return *roky[std::size_t(rok - kPrvniRok)];
    // The key is 1 January, so a row that starts later in the year is passed over: 2006 gives the
    // minimum wage 7570, although 7955 applies from July.
    return radekKlice(rok * 10000 + 101);
}

const CAoZakonneHodnoty& GetZakonneHodnotyMesice(std::span<const CAoZakonneHodnoty> tabulka,
                                                 const CAoObdobi& obdobi)
{
    // A period of month 0 forms no date: it keeps the row of its year.
    const int mesic = obdobi.mesic >= 1 && obdobi.mesic <= 12 ? obdobi.mesic : 1;
    // The key is the first day of the month, so a row reaches the month it opens: July 2006 finds
    // the row of 20060701, June 2006 that of 20060101. A row starting in mid-month would first
    // count in the following month.
    return radekKlice(tabulka, qint32(obdobi.rok) * 10000 + mesic * 100 + 1);
}

const CAoZakonneHodnoty& GetZakonneHodnotyMesice(const CAoObdobi& obdobi)
{
    if (obdobi.rok == 0)
        return kTabulka[0];
    return GetZakonneHodnotyMesice(kTabulka, obdobi);
}

int GetZakonneHodnotyPosledniRok()
{
    // Relies on the newest row being last; 20110101 / 10000 gives 2011, and appending a row moves
    // the result without a change here.
    return std::end(kTabulka)[-1].platnostOd / 10000;
}

const CAoZakonneHodnoty* GetZakonneHodnotyTabulka(int& pocet)
{
    // The count is an output, and the caller needs it because the returned pointer carries no
    // length.
    pocet = int(std::size(kTabulka));
    return kTabulka;
}

CAoPasmoRoku GetPasmoRoku(int rok)
{
    return GetZakonneHodnotyRoku(rok).pasmo;
}

qint32 GetMinimalniMzda(const COleDateTime& datum)
{
    // The exact day decides, unlike in the lookups by year: 30 June 2006 gives 7570 and 1 July
    // 2006 gives 7955.
    return GetZakonneHodnoty(datum).minimalniMzda;
}

qint32 GetMinimalniMzdaHod(const COleDateTime& datum)
{
    return GetZakonneHodnoty(datum).minimalniMzdaHod;
}

double GetMinimalniMzdaUvazek(const CAoObdobi& obdobi, qint32 uvazek)
{
    // If the period forms no valid date, the oldest row supplies the wage, so the result is not 0.
    const qint32 mzda = GetMinimalniMzda(InitDatum(obdobi.rok, obdobi.mesic, 1));
    const double podil = mzda * (uvazek / 10000.0);
    // A ratio of 0 is taken as not given and yields the full wage. In 2008 a ratio of 5000 gives
    // 4000, while a ratio of 0 gives 8000.
    return podil > 0 ? podil : double(mzda);
}

qint32 GetMinimalniMzdaUvazekKc(const CAoObdobi& obdobi, qint32 uvazek)
{
    // The fraction survives until this point because the ratio is divided as a double: 7185 at
    // 7500 is 5388.75, which becomes 5389.
    return CeilAbs(GetMinimalniMzdaUvazek(obdobi, uvazek));
}

qint64 GetRedukcniHranice1(const CAoObdobi& obdobi)
{
    // This goes through radekObdobi, so an empty period gives the oldest row's threshold, 360 x
    // 10000, and not 0 as the daily thresholds do.
    return qint64(radekObdobi(obdobi).redukcniHranice1) * 10000;
}

qint64 GetRedukcniHranice2(const CAoObdobi& obdobi)
{
    return qint64(radekObdobi(obdobi).redukcniHranice2) * 10000;
}

qint64 GetDenniRedukcniHranice(const CAoObdobi& obdobi)
{
    // The index counts from 0 while the function names count from 1, so the first threshold is
    // element 0 and the third is element 2.
    return denniHranice(obdobi, 0);
}

qint64 GetDenniRedukcniHranice2(const CAoObdobi& obdobi)
{
    return denniHranice(obdobi, 1);
}

qint64 GetDenniRedukcniHranice3(const CAoObdobi& obdobi)
{
    return denniHranice(obdobi, 2);
}

qint32 GetHodRedukcniHranice1(const CAoObdobi& obdobi)
{
    return hodHranice(obdobi, 0);
}

qint32 GetHodRedukcniHranice2(const CAoObdobi& obdobi)
{
    return hodHranice(obdobi, 1);
}

qint32 GetHodRedukcniHranice3(const CAoObdobi& obdobi)
{
    return hodHranice(obdobi, 2);
}

qint32 GetZivotniMinimum(const COleDateTime& datum)
{
    return GetZakonneHodnoty(datum).zivotniMinimum;
}

qint32 GetNakladyNaBydleni(const COleDateTime& datum)
{
    return GetZakonneHodnoty(datum).nakladyNaBydleni;
}

qint32 GetZivotniMinimumSBydlenim(const COleDateTime& datum)
{
    // One lookup serves both parts, so they come from the same row; in 2011 the sum is 3126 + 4597
    // = 7723.
    const CAoZakonneHodnoty& radek = GetZakonneHodnoty(datum);
    return radek.zivotniMinimum + radek.nakladyNaBydleni;
}

qint32 ComputeNemocPojZamestnavatel(qint32 castka, const CAoObdobi& obdobi)
{
    return castPojistneho(castka, radekObdobi(obdobi).nemocPojZamestnavatel);
}

qint32 ComputeNemocPojZamestnanec(qint32 castka, const CAoObdobi& obdobi)
{
    // The rows from 2009 on carry rate 0 for the employee's part, so the result is then 0 whatever
    // the amount. In 2008 an amount of 20001 at rate 110 gives 220.011, which becomes 221.
    return castPojistneho(castka, radekObdobi(obdobi).nemocPojZamestnanec);
}

qint32 ComputeStatPolitikaZamestnavatel(qint32 castka, const CAoObdobi& obdobi)
{
    return castPojistneho(castka, radekObdobi(obdobi).statPolitikaZamestnavatel);
}

qint32 ComputeStatPolitikaZamestnanec(qint32 castka, const CAoObdobi& obdobi)
{
    return castPojistneho(castka, radekObdobi(obdobi).statPolitikaZamestnanec);
}

qint32 ComputePojisteniOdpovednostiSazbou(qint32 castka, quint16 sazba, bool sMinimem)
{
    // Must precede the minimum below, or a rate of 0 would be charged 100.
    if (sMinimem && sazba == 0)
        return 0;
    // Clamping at 0 also keeps the rounding correct, since adding 9999 rounds up for values that
    // are not negative. With the minimum and a rate above 0, a zero or negative amount still costs
    // 100.
    const qint64 zaklad = std::max<qint64>(castka, 0);
    // Rounded up to a whole unit: amount x rate / 10000.
    const qint64 pojistne = (zaklad * sazba + 9999) / 10000;
    // An amount of 12345 at rate 42 gives 51.849, rounded up to 52; with the minimum it becomes
    // 100, without it 52 is returned.
    if (sMinimem && pojistne < 100)
        return 100;
    return static_cast<qint32>(pojistne);
}

qint32 ComputePojisteniOdpovednosti(const CBoStavDefault& stav, qint32 castka,
                                    const CAoObdobi& obdobi, bool sMinimem)
{
    // The true selects the accident-insurance rate in sazbaStavDefault; the fund contribution
    // below passes false to the same helper.
    return ComputePojisteniOdpovednostiSazbou(castka, sazbaStavDefault(stav, obdobi, true),
                                              sMinimem);
}

qint32 ComputePojisteniOdpovednostiBezMinima(const CBoStavDefault& stav, qint32 castka,
                                             const CAoObdobi& obdobi)
{
    return ComputePojisteniOdpovednosti(stav, castka, obdobi, false);
}

qint32 ComputePojisteniOdpovednostiSMinimem(const CBoStavDefault& stav, qint32 castka,
                                            const CAoObdobi& obdobi)
{
    return ComputePojisteniOdpovednosti(stav, castka, obdobi, true);
}

qint32 ComputePrispevekFkspSazbou(qint32 castka, quint16 sazba, bool omezeny, bool zaporne)
{
    if (omezeny && sazba == 0)
        return 0;
    const qint64 zaklad = (castka < 0 && !zaporne) ? 0 : castka;
    // Half away from zero to a whole unit.
    const qint64 soucin = zaklad * sazba;
    // Integer division drops the fraction towards zero, so the half is added with the sign of the
    // product. At rate 200, 1225 gives 24.5 and becomes 25, and -1225 becomes -25.
    const qint64 prispevek = soucin >= 0 ? (soucin + 5000) / 10000 : (soucin - 5000) / 10000;
    // The bound wins over the permission for negative amounts: with both flags set, the -25 above
    // is returned as 0.
    if (omezeny && prispevek < 0)
        return 0;
    return static_cast<qint32>(prispevek);
}

qint32 ComputePrispevekFksp(const CBoStavDefault& stav, qint32 castka, const CAoObdobi& obdobi,
                            bool omezeny, bool zaporne)
{
    return ComputePrispevekFkspSazbou(castka, sazbaStavDefault(stav, obdobi, false), omezeny,
                                      zaporne);
}

qint32 ComputePrispevekFkspOmezeny(const CBoStavDefault& stav, qint32 castka,
                                   const CAoObdobi& obdobi)
{
    // Negative amounts are already taken as 0 on the way in, so a correction below zero yields no
    // negative contribution here.
    return ComputePrispevekFksp(stav, castka, obdobi, true, false);
}

bool IsPrijemUcastiDohody(qint32 prijem, const CAoObdobi& obdobi)
{
    // Income equal to the threshold counts, so 2000 is enough in 2009. The rows before 2009 hold
    // 0, so there even an income of 0 passes and only a negative one fails.
    return prijem >= radekObdobi(obdobi).prijemUcastiDohody;
}

bool IsPrijemUcastiMinimalni(qint32 prijem, const CAoObdobi& obdobi)
{
    return prijem >= radekObdobi(obdobi).prijemUcastiMinimalni;
}

qint32 GetMaxVymerovaciZaklad(int rok)
{
    // A result of 0 means that there is no cap, as in 2007, so a caller must test for it before
    // limiting a sum; 2008 gives 1034880.
    return GetZakonneHodnotyRoku(rok).maxVymerovaciZaklad;
}

const CAoPravidlaVypoctuMesice& GetPravidlaVypoctuMesice(int rok)
{
    return GetZakonneHodnotyRoku(rok).vypocetMesice;
}

const CAoLimityPrispevku& GetLimityPrispevku(const CAoObdobi& obdobi)
{
    // Looked up by period while the month rules and the quota go by year, so a row starting in
    // mid-year would change these limits from its month on.
    return radekObdobi(obdobi).limityPrispevku;
}

const CAoZakonneHodnotyOZP& GetZakonneHodnotyOZP(int rok)
{
    return GetZakonneHodnotyRoku(rok).kvotaOZP;
}

int GetPocetDnuRoku(int rok)
{
    // February decides: 28 days give 365, and any other length gives 366.
    return GetPocetDnuMesice(rok, 2) == 28 ? 365 : 366;
}

qint16 GetDnyNahradyNeschopnosti(const COleDateTime& zacatek)
{
    // Without a valid start the oldest row answers, which is 14 days.
    if (zacatek.GetStatus() != COleDateTime::valid)
        return kDnyNahrady[0].dny;
    const qint32 klic = GetDatumInt(zacatek);
    // The start of the incapacity is the key, not the month being computed. A start on 20131231
    // stops at the row of 20140101 and steps back to 21 days; a start on 20140101 runs to the end
    // of the table and steps back to 14.
    const auto za =
        std::upper_bound(std::begin(kDnyNahrady), std::end(kDnyNahrady), klic,
                         [](qint32 k, const CAoDnyNahrady& radek) { return k < radek.platnostOd; });
    return (za - 1)->dny;
}
