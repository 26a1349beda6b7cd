/*
 * Turns each insert, update or delete of a wage item into a row operation, a correction item in
 * the current month's list, or nothing, as cesta() decides. The save walk drives it with the
 * differences between two item lists. Where the items go to rows, UlozitRozdil puts a collecting
 * writer between the walk and the rows, which holds back inserts until the next update, the next
 * delete or the end of the walk.
 */
#include "payroll/relation/CBoMzdyZapis.h"

#include "common/CBoMzdaS.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoMzdyZapis.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RozdilPolozek.h"

#include <functional>
#include <stdexcept>
#include <vector>

quint8 CBoMzdyZapis::vypocet(quint16 kod) const
{
    return kontext().GetSlozkyStav().GetVypocet(kod);
}

void CBoMzdyZapis::vlozOpravu(const CBoMzdaS& oprava)
{
    if (!m_opravy)
        throw std::logic_error("a correction item needs the list of the current month");
    InsertMzda(*m_opravy, oprava);
}

void CBoMzdyZapis::DbInsert(const CBoMzdaS& polozka)
{
    switch (cesta()) {
    case Cesta::Radek:
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Insert(polozka); });
        break;
    case Cesta::Oprava: {
        CBoMzdaS oprava = polozka;
        oprava.odkud = odkud();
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
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Update(polozka, stara); });
        break;
    case Cesta::Oprava: {
        CBoMzdaS oprava = RozdilPolozek(polozka, stara, vypocet(polozka.kod));
        oprava.odkud = odkud();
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
        zapisRadku([&](CDaoMzdyZapis& radky) { radky.Delete(stara); });
        break;
    case Cesta::Oprava: {
        CBoMzdaS oprava = ZapornaPolozka(stara, vypocet(stara.kod));
        oprava.odkud = odkud();
        // The negated item carries the flag cleared, while the corrections of an insert and an
        // update carry it set.
        oprava.informace &= quint16(~kZapisOprava);
        vlozOpravu(oprava);
        break;
    }
    case Cesta::Nic:
        break;
    }
}

namespace {

// The writer SaveMzdyRozdil is handed: the inserts noted until an update, a delete or the
// walk's end stores them.
class ZapisVlozeniNajednou
{
public:
    ZapisVlozeniNajednou(CBoMzdyZapis& zapis, std::function<void()> vlozit)
        : m_zapis(zapis), m_vlozit(std::move(vlozit))
    {
    }
    // Only the address is kept, so the item must stay in place until the next flush.
    void Insert(const CBoMzdaS& polozka) { m_nove.push_back(&polozka); }
    void Update(const CBoMzdaS& polozka, const CBoMzdaS& stara)
    {
        // Inserts noted earlier go out first, which keeps the stored order that of the walk.
        m_vlozit();
        m_zapis.DbUpdate(polozka, stara);
    }
    void Delete(const CBoMzdaS& stara)
    {
        m_vlozit();
        m_zapis.DbDelete(stara);
    }
    std::vector<const CBoMzdaS*>& Nove() { return m_nove; }

private:
    CBoMzdyZapis& m_zapis;
    std::function<void()> m_vlozit;
    std::vector<const CBoMzdaS*> m_nove;
};

} // namespace

void CBoMzdyZapis::UlozitRozdil(const std::list<CBoMzdaS>& polozky,
                                const std::list<CBoMzdaS>& reference)
{
    if (cesta() != Cesta::Radek) {
        SaveMzdyRozdil(polozky, reference, *this);
        return;
    }
    // The flush needs the writer's list and the writer needs the flush, so the pointer is filled
    // in once the writer exists and before the walk can call either.
    std::vector<const CBoMzdaS*>* nove = nullptr;
    const auto vlozit = [&] {
        if (nove->size() == 1)
            zapisRadku([&](CDaoMzdyZapis& radky) { radky.Insert(*nove->front()); });
        else if (!nove->empty())
            zapisRadku([&](CDaoMzdyZapis& radky) { radky.Insert(*nove); });
        nove->clear();
    };
    ZapisVlozeniNajednou zapis(*this, vlozit);
    nove = &zapis.Nove();
    SaveMzdyRozdil(polozky, reference, zapis);
    // Inserts after the last update or delete are still waiting here and would otherwise be lost.
    vlozit();
}
