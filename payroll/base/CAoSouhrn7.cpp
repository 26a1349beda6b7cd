/*
 * Accumulates totals field by field, either by adding a whole record or by adding the difference
 * between a new and an old one. The larger records pass the work on to their seven-total parts, so
 * the arithmetic stays in one place.
 */
#include "payroll/base/CAoSouhrn7.h"

void CAoSouhrn7::Add(const CAoSouhrn7& other)
{
    for (std::size_t i = 0; i < hodnoty.size(); ++i)
        hodnoty[i] += other.hodnoty[i];
}

void CAoSouhrn7::AddRozdil(const CAoSouhrn7& nove, const CAoSouhrn7& stare)
{
    // A total of 100 with new 30 and old 20 becomes 110, so a changed source is corrected without
    // summing everything again.
    for (std::size_t i = 0; i < hodnoty.size(); ++i)
        hodnoty[i] += nove.hodnoty[i] - stare.hodnoty[i];
}

void CAoSouhrn7::AddRozdilKlic(const CAoSouhrn7& nove, const CAoSouhrn7& stare)
{
    // Indexes 0 and 4 are the first and fifth totals; the other five keep their values.
    hodnoty[0] += nove.hodnoty[0] - stare.hodnoty[0];
    hodnoty[4] += nove.hodnoty[4] - stare.hodnoty[4];
}

void CAoSouhrn7Par::Clear()
{
    prvni.Clear();
    druhy.Clear();
}

void CAoSouhrn7Par::AddRozdil(const CAoSouhrn7Par& nove, const CAoSouhrn7Par& stare)
{
    prvni.AddRozdil(nove.prvni, stare.prvni);
    druhy.AddRozdil(nove.druhy, stare.druhy);
}

void CAoSouhrn7Par::AddRozdilKlic(const CAoSouhrn7Par& nove, const CAoSouhrn7Par& stare)
{
    prvni.AddRozdilKlic(nove.prvni, stare.prvni);
    druhy.AddRozdilKlic(nove.druhy, stare.druhy);
}

qint64 CAoSouhrn7Par::GetSoucet5() const
{
    return prvni.hodnoty[4] + druhy.hodnoty[4];
}

void CAoSouhrn9::Clear()
{
    souhrn.Clear();
    dalsi1 = 0;
    dalsi2 = 0;
}

qint64 CAoSouhrn9::Add(const CAoSouhrn9& other)
{
    // The two extra totals lie outside the array, so they need their own additions.
    souhrn.Add(other.souhrn);
    dalsi1 += other.dalsi1;
    dalsi2 += other.dalsi2;
    return dalsi2;
}
