/*
 * Keeps one totals row per year, with its items per working time beneath it, and leaves changes of
 * values to the row's own setters. The methods that set a year find its row or create it and then
 * hand the values over through a lambda. Loading takes the same paths, so the items of a year may
 * arrive before its totals.
 */
#include "payroll/core/CBoStavZps.h"

#include "payroll/core/OdvodOZP.h"

void CBoStavZps::Vyprazdnit()
{
    for (CAoStavZpsSum& row : m_list)
        row.items.Clear();
    m_list.Clear();
}

void CBoStavZps::NacistRadek(bool store, quint16 rok, qint32 stan_pdoba,
                             const CAoStavZpsSum::Hodnoty& h)
{
    if (stan_pdoba != 0) {
        // A year already loaded keeps its values: rows come in the database's order.
        CAoStavZpsSum* row = Find(rok);
        // The year is looked up first because ZajistitRok would overwrite the average wage of an
        // existing row with 0. A missing year starts as a row in memory with wage 0, which the
        // record with key 0 later fills through SetRok.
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
    return InsertNew(store, Pridat(CAoStavZpsSum(rok, prumernaMzda)));
}

CAoStavZpsSum* CBoStavZps::SetRok(bool store, quint16 rok, const CAoStavZpsSum::Hodnoty& h)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) { row.SetAll(s, h); });
}

CAoStavZpsSum* CBoStavZps::SetRokBody(bool store, quint16 rok, qint32 prumernaMzda, qint32 nakupy,
                                      qint32 bodyNakupy)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) {
        row.SetPaymentParameters(s, prumernaMzda, nakupy, bodyNakupy);
    });
}

CAoStavZpsSum* CBoStavZps::SetRokHodiny(bool store, quint16 rok, quint8 meszacat, quint8 meskonec,
                                        qint32 fond, qint32 pocet, const Hodiny& hodiny,
                                        const Prumery& prumery)
{
    return SetOrCreate(store, rok, [&](CAoStavZpsSum& row, bool s) {
        row.SetHodiny(s, meszacat, meskonec, fond, pocet, hodiny, prumery);
    });
}

// The `clear` flag matters only for an existing row, since a created one has nothing to clear.
CAoStavZpsSum* CBoStavZps::ResetRok(bool store, quint16 rok, bool clear)
{
    if (CAoStavZpsSum* row = Find(rok)) {
        row->Reset(store, rok, clear);
        return row;
    }
    return InsertNew(store, Pridat(CAoStavZpsSum(rok, 0)));
}

CAoStavZpsSum* CBoStavZps::PrenestRok(bool store, quint16, quint16 novyRok)
{
    // The source year is ignored; a row the new year already has just gets its wage set again.
    return ZajistitRok(store, novyRok, GetZakladOdvoduOsobRoku(novyRok));
}

CAoStavZpsSum::Hodnoty CBoStavZps::GetRokHodnoty(quint16 rok) const
{
    const CAoStavZpsSum* row = Find(rok);
    return row ? row->GetHodnoty() : CAoStavZpsSum::Hodnoty();
}
