// The sums of the user-label variables: the values of the items that the owning user report's
// item filter accepts, over the employee's lists and the relation months.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/SlozkaValue.h"

namespace {

// Before 2008 the premiums were not items of the employee's lists of their own.
bool IsVynechanaPolozka(quint16 kod, quint16 rok)
{
    // From 2008 on the codes below go through the filter like the others. For 2007 an item 6007 is
    // dropped, for 2008 it is kept if the filter accepts it.
    if (rok > 2007)
        return false;
    return (kod >= 6006 && kod <= 6008) || kod == 3016 || kod == 3019 || kod == 3025;
}

// The units rule of variable 12309: the value as it is when the method's layout has the units
// field, a hundred times it when it has the field of mask 0x8000, else nothing.
qint64 JednotkyFiltru(qint32 id, const CBoSlozkyStav& slozky, const CBoMzdaS& p, qint64 hodnota)
{
    // The other variables keep the value unchanged, so the method's layout matters for 12309
    // alone.
    if (id != 12309)
        return hodnota;
    const quint8 vypocet = slozky.GetVypocet(p.kod);
    // The 0x80 test comes first and wins when a method has both fields. With only the 0x8000 field
    // a value of 3 counts as 300.
    if (slozky.GetDruhPole(vypocet, 0x80) != 0)
        return hodnota;
    if (slozky.GetDruhPole(vypocet, 0x8000) != 0)
        return hodnota * 100;
    return 0;
}

} // namespace

// Adds up the employee's own four lists, leaving the relations' items to SumFiltrRelace. The
// filter and the engine are dereferenced untested here, so the callers check both for null and
// pass the id already without its sign.
template <class Hodnota>
auto CBoUzivNavesti::SumFiltrZamestnance(qint32 id, const CAoArgNavesti& a, Hodnota&& hodnota)
{
    // The sum takes the callback's return type, qint32 or double, and starts at zero, which is
    // also the result without an employee month.
    decltype(hodnota(std::declval<const CBoMzdaS&>(), 0u)) suma{};
    CBoPracMes* mesic = VyberPracMes(*a.stroj, m_mesicFlag, a.seznam);
    if (!mesic)
        return suma;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const quint16 rok = GetObdobi().rok;
    const auto pridej = [&](const CBoMzdaS& p, bool jednotky) {
        // The year rule applies to these employee lists only; SumFiltrRelace has no such test.
        if (IsVynechanaPolozka(p.kod, rok) || !m_filtrPolozek->TestPolozka(p, p.kod, slozky))
            return;
        // The mask tells the callback what to read from the item for this variable; 0 means the
        // item's code does not belong to it.
        const quint32 maska = slozky.GetDruhNavesti(p.kod, id);
        if (maska == 0)
            return;
        const auto v = hodnota(p, maska);
        suma +=
            (jednotky && id == 12309) ? decltype(v)(JednotkyFiltru(id, slozky, p, qint64(v))) : v;
    };
    for (const CBoMzdaS& p : mesic->m_zarazeni)
        pridej(p, false);
    for (const CBoMzdaS& p : mesic->m_dane)
        pridej(p, false);
    for (const CBoSrazkaS& p : mesic->m_zalohy)
        pridej(p, false);
    // Of the four lists only this one follows the units rule of 12309; the lists above add their
    // values as they are.
    for (const CBoSrazkaS& p : mesic->m_srazky)
        pridej(p, true);
    return suma;
}

// Adds up one relation's four lists. The passed month mainly identifies the relation; a relation
// without a record, not found in the engine, or in state -2 for the period gives zero.
template <class Hodnota>
auto CBoUzivNavesti::SumFiltrRelace(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes,
                                    Hodnota&& hodnota)
{
    decltype(hodnota(std::declval<const CBoMzdaS&>(), 0u)) suma{};
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoPracPomerS* zaznam = pomerMes.GetPomer();
    if (!zaznam)
        return suma;
    const auto pos = stroj.FindPomer(zaznam->cislo_pp);
    if (!stroj.IsPomerPos(pos) || pos->GetStavObdobi(GetObdobi()) == -2)
        return suma;
    // The relation's month in the employee month that the list selector chooses.
    CBoPomerMes* mes = &pomerMes;
    // The passed month stays in use when the selector yields no employee month or the chosen one
    // lacks this relation.
    if (CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam))
        if (CBoPomerMes* zvoleny = FindPomerMesPomeru(*mesic, pos))
            mes = zvoleny;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const auto pridej = [&](const CBoMzdaS& p, bool jednotky) {
        // The filter gets the relation's position besides the item, which the employee's lists
        // cannot supply.
        if (!m_filtrPolozek->TestPolozkaPomeru(p, p.kod, stroj, pos))
            return;
        const quint32 maska = slozky.GetDruhNavesti(p.kod, id);
        if (maska == 0)
            return;
        const auto v = hodnota(p, maska);
        suma +=
            (jednotky && id == 12309) ? decltype(v)(JednotkyFiltru(id, slozky, p, qint64(v))) : v;
    };
    // Only the wage items follow the units rule of 12309 here.
    for (const CBoMzdaS& p : mes->m_mzdy)
        pridej(p, true);
    for (const CBoMzdaS& p : mes->m_polozky)
        pridej(p, false);
    for (const CBoMzdaS& p : mes->m_vysledky)
        pridej(p, false);
    for (const CBoNeprS& p : mes->m_neprit)
        pridej(p, false);
    return suma;
}

// The employee's lists count once, then each relation with a month in the chosen employee month
// adds its own items.
qint32 CBoUzivNavesti::SumFiltrPrac(qint32 id, const CAoArgNavesti& a)
{
    if (!m_filtrPolozek || !a.stroj)
        return 0;
    // A negative id means the same variable: -12309 is summed as 12309. The sign must go before
    // the id is looked up or compared.
    id = id < 0 ? -id : id;
    const auto hodnota = [&](const CBoMzdaS& p, quint32 maska) {
        return GetHodnotaPolozky(maska, p, a.oprava);
    };
    qint32 suma = SumFiltrZamestnance(id, a, hodnota);
    CBoMzdyStroj& stroj = *a.stroj;
    CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
    for (auto pos = stroj.m_pomery.begin(); mesic && pos != stroj.m_pomery.end(); ++pos)
        if (CBoPomerMes* mes = FindPomerMesPomeru(*mesic, pos))
            suma += SumFiltrRelace(id, a, *mes, hodnota);
    return suma;
}

// With jenPomer the employee's lists stay out, so a caller adding up several relations does not
// count them once per relation.
qint32 CBoUzivNavesti::SumFiltrPomer(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes,
                                     bool jenPomer)
{
    if (!m_filtrPolozek || !a.stroj)
        return 0;
    id = id < 0 ? -id : id;
    const auto hodnota = [&](const CBoMzdaS& p, quint32 maska) {
        return GetHodnotaPolozky(maska, p, a.oprava);
    };
    return (jenPomer ? 0 : SumFiltrZamestnance(id, a, hodnota)) +
           SumFiltrRelace(id, a, pomerMes, hodnota);
}

// Takes the same path as SumFiltrPomer but sums doubles, and its callback does not receive the
// column's correction selector.
double CBoUzivNavesti::SumFiltrPomerDes(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes,
                                        bool jenPomer)
{
    if (!m_filtrPolozek || !a.stroj)
        return 0.0;
    id = id < 0 ? -id : id;
    const auto hodnota = [&](const CBoMzdaS& p, quint32 maska) {
        return GetHodnotaPolozkyDes(maska, p);
    };
    return (jenPomer ? 0.0 : SumFiltrZamestnance(id, a, hodnota)) +
           SumFiltrRelace(id, a, pomerMes, hodnota);
}
