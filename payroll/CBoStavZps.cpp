/*
 * Keeps one quota row per year with its items. AddLoaded sorts loaded records into totals and
 * items, while the other methods find or create the year's row, and ZajistitRok and ResetRok
 * insert a new one only with `store`.
 */
#include "payroll/CBoStavZps.h"

#include "payroll/OdvodOZP.h"

void CBoStavZps::AddLoaded(bool store, quint16 rok, qint32 stan_pdoba,
                           const CAoStavZpsSum::Hodnoty& h)
{
    if (stan_pdoba != 0) {
        // A year already loaded keeps its values: rows come in the database's order.
        CAoStavZpsSum* row = Find(rok);
        // Find comes first because ZajistitRok would overwrite an existing year's average wage
        // with 0. An item arriving before its totals gets a row in memory only, which SetRok fills
        // when key 0 comes.
        if (row == nullptr)
            row = ZajistitRok(false, rok, 0);
        row->SetItem(store, stan_pdoba, h.meszacat, h.meskonec, h.fpracdhod_fpd, h.pocetprac_fpd,
                     h.hodiny, h.prumery);
    } else {
        SetRok(store, rok, h);
    }
}

CAoStavZpsSum* CBoStavZps::ZajistitRok(bool store, quint16 rok, qint32 prumernaMzda)
{
    if (CAoStavZpsSum* row = Find(rok)) {
        row->SetAverageWage(store, prumernaMzda);
        return row;
    }
    CAoStavZpsSum* row = m_list.Add(CAoStavZpsSum(rok, prumernaMzda));
    if (store)
        row->Add(nullptr);
    return row;
}

CAoStavZpsSum* CBoStavZps::SetRok(bool store, quint16 rok, const CAoStavZpsSum::Hodnoty& h)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) { row.SetAll(s, h); });
}

CAoStavZpsSum* CBoStavZps::ResetRok(bool store, quint16 rok, bool clear)
{
    if (CAoStavZpsSum* row = Find(rok)) {
        row->Reset(store, rok, clear);
        return row;
    }
    CAoStavZpsSum* row = m_list.Add(CAoStavZpsSum(rok, 0));
    if (store)
        row->Add(nullptr);
    return row;
}

CAoStavZpsSum* CBoStavZps::PrenestRok(bool store, quint16, quint16 novyRok)
{
    return ZajistitRok(store, novyRok, GetZakladOdvoduOsobRoku(novyRok));
}
