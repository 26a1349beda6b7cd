/*
 * Sends each inserted, changed or removed deduction the way that cesta() picks: to the row writer,
 * as a correction item into the current month's list, or nowhere. Inserts become corrections
 * whatever their code, while changes and removals first pass the code test.
 */
#include "payroll/engine/CBoSrazkyZapis.h"

#include "common/CBoSrazkaS.h"
#include "db/CDaoMzdyZapis.h"

#include <stdexcept>

namespace {

// Only the month items carry a change or a removal of an earlier month's deduction.
bool srazkyZapisMesicni(quint16 kod)
{
    return kod >= 6000 && kod <= 6999;
}

} // namespace

void CBoSrazkyZapis::vlozOpravu(const CBoSrazkaS& srazka, bool oprava)
{
    // The list is optional in the constructor, so a writer made without one fails only when a
    // correction is due; row writes don't need it.
    if (!m_opravy)
        throw std::logic_error("a correction item needs the list of the current month");
    CBoSrazkaS kopie = srazka;
    kopie.odkud = odkud();
    // The copied item may arrive with the bit in either state, so both cases write it explicitly
    // and leave the other bits alone.
    if (oprava)
        kopie.informace |= kZapisOprava;
    else
        kopie.informace &= quint16(~kZapisOprava);
    InsertSrazka(*m_opravy, kopie);
}

void CBoSrazkyZapis::DbInsert(const CBoSrazkaS& srazka)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Insert(srazka); });
        break;
    case Cesta::Oprava:
        vlozOpravu(srazka, true);
        break;
    case Cesta::Nic:
        break;
    }
}

void CBoSrazkyZapis::DbUpdate(const CBoSrazkaS& srazka, const CBoSrazkaS& stara)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Update(srazka, stara); });
        break;
    case Cesta::Oprava:
        // A changed item of code 5999 adds nothing here; one of code 6000 is added with its new
        // values.
        if (srazkyZapisMesicni(srazka.kod))
            vlozOpravu(srazka, true);
        break;
    case Cesta::Nic:
        break;
    }
}

void CBoSrazkyZapis::DbDelete(const CBoSrazkaS& stara)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Delete(stara); });
        break;
    case Cesta::Oprava:
        if (srazkyZapisMesicni(stara.kod))
            vlozOpravu(stara, false);
        break;
    case Cesta::Nic:
        break;
    }
}
