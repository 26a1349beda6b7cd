/*
 * Turns each insert, update or delete of a wage item into either a database row write or a
 * correction item in the current month's list. The three Db methods share one pattern: cesta()
 * picks the route from the month and origin fixed at construction, then the change goes through
 * zapisRadku, goes through vlozOpravu, or is dropped.
 */
#include "payroll/CBoMzdyZapis.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoMzdyZapis.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "payroll/CBoCasovyStav.h"
#include "payroll/RozdilPolozek.h"

#include <stdexcept>

namespace {

// The information bit of a correction item made for an inserted or changed item.
constexpr quint16 kZapisOprava = 0x0001;

// One row write of the employee's items of the month in the open firm, in a transaction scope
// of the period state's data.
template <class Zapis>
void zapisRadku(qint32 pracovnik, quint16 mesic, std::optional<quint16> cisloPp, Zapis&& zapis)
{
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    // The test is for presence, not value, so a relation number of 0 still selects the relation's
    // rows.
    CDaoMzdyZapis radky = cisloPp ? CDaoMzdyZapis(data, firma, pracovnik, mesic, *cisloPp)
                                  : CDaoMzdyZapis(data, firma, pracovnik, mesic);
    CDaoTransScopeGuard scope(data.GetTransScope());
    zapis(radky);
    // Reached only when the write did not throw; an exception leaves the scope uncommitted.
    scope.Commit();
}

quint8 zapisVypocet(quint16 kod)
{
    return CBoCasovyStav::GetSlozkyStav().GetVypocet(kod);
}

} // namespace

CBoMzdyZapis::Cesta CBoMzdyZapis::cesta() const
{
    // A given month wins over the origin: month set with origin 3 writes a row, month 0 with
    // origin 3 makes a correction.
    if (m_mesic != 0 || m_odkud == 0)
        return Cesta::Radek;
    if (m_odkud <= 12)
        return Cesta::Oprava;
    return Cesta::Nic;
}

quint16 CBoMzdyZapis::obdobiKod() const
{
    if (m_mesic != 0)
        return m_mesic;
    const CAoObdobi& aktualni = CBoCasovyStav::GetAktualniObdobi();
    return MakeObdobiKod(aktualni.mesic, aktualni.rok);
}

void CBoMzdyZapis::vlozOpravu(const CBoMzdaS& oprava)
{
    // Checked only here, so a writer without a list still serves row writes and ignored changes.
    if (!m_opravy)
        throw std::logic_error("a correction item needs the list of the current month");
    InsertMzda(*m_opravy, oprava);
}

void CBoMzdyZapis::DbInsert(const CBoMzdaS& polozka)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku(m_pracovnik, obdobiKod(), m_cisloPp,
                   [&](CDaoMzdyZapis& radky) { radky.Insert(polozka); });
        break;
    case Cesta::Oprava: {
        // Origin and flag are changed on a copy; the caller's item keeps its own.
        CBoMzdaS oprava = polozka;
        oprava.odkud = m_odkud;
        oprava.informace |= kZapisOprava;
        vlozOpravu(oprava);
        break;
    }
    case Cesta::Nic:
        break;
    }
}

void CBoMzdyZapis::DbUpdate(const CBoMzdaS& polozka, const CBoMzdaS& stara)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku(m_pracovnik, obdobiKod(), m_cisloPp,
                   [&](CDaoMzdyZapis& radky) { radky.Update(polozka, stara); });
        break;
    case Cesta::Oprava: {
        // The calculation method of the item's code is passed along because the difference depends
        // on it.
        CBoMzdaS oprava = RozdilPolozek(polozka, stara, zapisVypocet(polozka.kod));
        oprava.odkud = m_odkud;
        oprava.informace |= kZapisOprava;
        vlozOpravu(oprava);
        break;
    }
    case Cesta::Nic:
        break;
    }
}

void CBoMzdyZapis::DbDelete(const CBoMzdaS& stara)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku(m_pracovnik, obdobiKod(), m_cisloPp,
                   [&](CDaoMzdyZapis& radky) { radky.Delete(stara); });
        break;
    case Cesta::Oprava: {
        CBoMzdaS oprava = ZapornaPolozka(stara, zapisVypocet(stara.kod));
        oprava.odkud = m_odkud;
        // A removal's correction must not carry the insert/change mark, so a bit taken over from
        // the old item is cleared.
        oprava.informace &= quint16(~kZapisOprava);
        vlozOpravu(oprava);
        break;
    }
    case Cesta::Nic:
        break;
    }
}
