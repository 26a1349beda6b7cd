/*
 * Reads the insurer data from a month into editable fields, derives the month and date of a change
 * from them, and hands the result to the payroll engine. Nacist fills the fields, IsPotvrzeniMozne
 * judges them and Ulozit passes them on without judging them again, so the caller asks first.
 */
#include "views/CBoZpojZmena.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The positions of a relation against a month that propose its start: it begins in the month.
bool zpojZacinaVMesici(qint8 stav)
{
    return stav == 1 || stav == 3;
}

} // namespace

void CBoZpojZmena::Nacist(const CBoPracMes& mesic)
{
    const CBoMzdaS* pojistovna1 = nullptr;
    const CBoMzdaS* pojistovna2 = nullptr;
    mesic.FindZdrPojPolozky(pojistovna1, pojistovna2);
    // The second item takes precedence over the first; when neither names an insurer, the fields
    // keep their values.
    const CBoMzdaS* polozka = pojistovna2 ? pojistovna2 : pojistovna1;
    if (!polozka || polozka->pocjed == 0)
        return;
    m_pojistovna = polozka->pocjed;
    QString cislo;
    bool druh = false;
    bool konec = false;
    bool zacatek = false;
    bool tentoMesic = false;
    if (pojistovna2)
        mesic.GetZdrPojStav2(0, m_pojistovna, cislo, druh, konec, zacatek, tentoMesic);
    else
        mesic.GetZdrPojStav1(0, m_pojistovna, cislo, druh, konec, zacatek);
    m_cislo = cislo;
    m_druh = druh ? kDruhCizinec : kDruhObcan;
    // Only the second item's reading sets tentoMesic, so without that item the start is the next
    // month.
    m_zacatek = tentoMesic ? kOdTohoMesice : kOdDalsihoMesice;
}

CAoObdobi CBoZpojZmena::GetMesicZmeny(const CAoObdobi& zpracovavany) const
{
    return m_zacatek == kOdDalsihoMesice ? zpracovavany.GetNext() : zpracovavany;
}

COleDateTime CBoZpojZmena::GetDatumZmeny(const std::list<CAoPracPomerS>& pomery,
                                         const CAoObdobi& mesic)
{
    const COleDateTime prvni = InitDatum(mesic.rok, mesic.mesic, 1);
    COleDateTime navrh;
    bool navrzeno = false;
    for (const CAoPracPomerS& pomer : pomery) {
        const qint8 stav = pomer.GetStavObdobi(mesic);
        // State 0 settles the date at once, even when an earlier relation has already proposed a
        // later day.
        if (stav == 0)
            return prvni;
        if (!zpojZacinaVMesici(stav))
            continue;
        // Starts on the 17th and then the 5th leave the 5th; the flag marks that `navrh` holds a
        // real date.
        if (!navrzeno || IsDatumGreaterDo(navrh, pomer.praczac)) {
            navrh = pomer.praczac;
            navrzeno = true;
        }
    }
    return navrzeno ? navrh : prvni;
}

bool CBoZpojZmena::IsPotvrzeniMozne() const
{
    return m_pojistovna != 0 && (m_druh == kDruhObcan || !m_cislo.isEmpty());
}

bool CBoZpojZmena::Ulozit(CBoMzdyStroj& stroj) const
{
    return stroj.SetZdravPojZmena(m_pojistovna, m_cislo, m_druh == kDruhCizinec,
                                  m_zacatek == kOdTohoMesice, true);
}
