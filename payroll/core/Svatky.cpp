#include "payroll/core/Svatky.h"

#include "common/Datum.h"

#include <algorithm>

namespace {

// The fixed statutory holidays and the first year each of them is generated for.
struct CAoPevnySvatek
{
    quint8 den;
    quint8 mesic;
    quint16 odRoku;
};

// 28 September and 17 November became holidays in 2000; 28 October was one before.
constexpr CAoPevnySvatek kPevneSvatky[] = {
    {1, 1, 0},   {1, 5, 0},      {8, 5, 0},   {5, 7, 0},   {6, 7, 0},   {28, 9, 2000},
    {28, 10, 0}, {17, 11, 2000}, {24, 12, 0}, {25, 12, 0}, {26, 12, 0},
};
// Good Friday is a holiday from 2016 on; it moves with Easter as Easter Monday does.
constexpr int kVelkyPatekOdRoku = 2016;

bool jePlatneDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime neplatneSvatekDatum()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::invalid);
    return datum;
}

} // namespace

COleDateTime ComputeVelikonocniPondeli(int rok)
{
    const int c = rok / 100;
    const int g = rok % 19;
    const int k = (c - 17) / 25;
    int i = (c - c / 4 - (c - k) / 3 + 19 * g + 15) % 30;
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - g) / 11));
    const int j = (rok + rok / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int mesic = 3 + (l + 40) / 44;
    const int den = l + 28 - 31 * (mesic / 4);
    return PlusDny(InitDatum(quint16(rok), quint16(mesic), quint16(den)), 1);
}

void AddSvatekDoSeznamu(CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum, quint8 velikonoce)
{
    auto misto = svatky.begin();
    while (misto != svatky.end() && misto->datum < datum)
        ++misto;
    if (misto != svatky.end() && misto->datum == datum)
        return;
    svatky.Insert(misto, CAoSvatek{datum, velikonoce});
}

CBoSez1<CAoSvatek> GetStatniSvatkyRoku(int rok)
{
    const COleDateTime velikonoce = ComputeVelikonocniPondeli(rok);
    CBoSez1<CAoSvatek> svatky;
    for (const CAoPevnySvatek& svatek : kPevneSvatky) {
        if (rok < svatek.odRoku)
            continue;
        const COleDateTime datum = InitDatum(quint16(rok), svatek.mesic, svatek.den);
        AddSvatekDoSeznamu(svatky, datum, datum == velikonoce ? 2 : 0);
    }
    AddSvatekDoSeznamu(svatky, velikonoce, 1);
    if (rok >= kVelkyPatekOdRoku)
        AddSvatekDoSeznamu(svatky, PlusDny(velikonoce, -3), 1);
    return svatky;
}

bool IsSvatekVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum)
{
    if (!jePlatneDatum(datum))
        return false;
    for (const CAoSvatek& svatek : svatky) {
        if (svatek.datum == datum)
            return true;
        if (datum < svatek.datum)
            break;
    }
    return false;
}

bool IsPracovniDenVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum)
{
    return jePlatneDatum(datum) && GetDenTydne(datum) <= 5 && !IsSvatekVSeznamu(svatky, datum);
}

COleDateTime GetPristiVsedniDen(const COleDateTime& datum)
{
    if (!jePlatneDatum(datum))
        return neplatneSvatekDatum();
    COleDateTime den = datum;
    while (GetDenTydne(den) > 5)
        AddDny(den, 1);
    return den;
}

COleDateTime GetPristiPracovniDen(const COleDateTime& datum)
{
    if (!jePlatneDatum(datum))
        return neplatneSvatekDatum();
    // Only the holidays of the date's own year count, also when the search passes New Year.
    const CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(datum.GetYear());
    COleDateTime den = datum;
    while (!IsPracovniDenVSeznamu(svatky, den))
        AddDny(den, 1);
    return den;
}

bool GenerujSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok, bool vzdy)
{
    bool odebrano = false;
    for (auto it = svatky.begin(); it != svatky.end();) {
        if (it->datum.GetYear() == rok) {
            it = svatky.Erase(it);
            odebrano = true;
        } else {
            ++it;
        }
    }
    if (!odebrano && !vzdy)
        return false;
    for (const CAoSvatek& svatek : GetStatniSvatkyRoku(rok))
        AddSvatekDoSeznamu(svatky, svatek.datum, svatek.velikonoce);
    return true;
}

void PrevezmiSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok)
{
    if (svatky.IsEmpty()) {
        GenerujSvatkyRokuVSeznamu(svatky, rok, true);
        return;
    }
    const COleDateTime velikonoce = ComputeVelikonocniPondeli(rok);
    int posledniRok = 0;
    for (const CAoSvatek& svatek : svatky)
        posledniRok = std::max(posledniRok, svatek.datum.GetYear());
    CBoSez1<CAoSvatek> prevzate;
    for (const CAoSvatek& svatek : svatky) {
        if (svatek.datum.GetYear() != posledniRok || svatek.velikonoce == 1)
            continue;
        const COleDateTime datum = InitDatum(quint16(rok), quint16(svatek.datum.GetMonth()),
                                             quint16(svatek.datum.GetDay()));
        if (jePlatneDatum(datum))
            AddSvatekDoSeznamu(prevzate, datum, datum == velikonoce ? 2 : 0);
    }
    bool velikonoceVzaty = false;
    for (const CAoSvatek& svatek : prevzate) {
        AddSvatekDoSeznamu(svatky, svatek.datum, svatek.velikonoce);
        velikonoceVzaty = velikonoceVzaty || svatek.datum == velikonoce;
    }
    if (!velikonoceVzaty)
        AddSvatekDoSeznamu(svatky, velikonoce, 1);
    // Holidays that move with Easter are not copied from the earlier year.
    if (rok >= kVelkyPatekOdRoku)
        AddSvatekDoSeznamu(svatky, PlusDny(velikonoce, -3), 1);
}
