#include "payroll/relation/CBoMzdyZapis.h"

#include "common/CBoMzdaS.h"
#include "db/CDaoMzdyZapis.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RozdilPolozek.h"

#include <stdexcept>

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
        oprava.informace &= quint16(~kZapisOprava);
        vlozOpravu(oprava);
        break;
    }
    case Cesta::Nic:
        break;
    }
}
