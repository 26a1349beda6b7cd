/*
 * Works out health contribution parts of single wage items and the totals of item values, each at
 * several levels. The relation month does the filtering on its own item lists, and the worker
 * month adds up its relation months. The engine picks a worker month and totals only the relations
 * in its own list. None of these methods changes a stored item.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The month has the insurance item of the code with exactly the origin, and the wage item is
// of that origin.
bool pojFinPlati(const std::list<CBoMzdaS>& polozky, quint16 kod, quint8 odkud,
                 const CBoMzdaS& polozka)
{
    if (polozka.odkud != odkud)
        return false;
    for (const CBoMzdaS& p : polozky) {
        if (p.kod == kod && p.odkud == odkud)
            return true;
    }
    return false;
}

// The health part of one wage item for the two flag groups of the overview.
qint32 pojFinZdrCast(const std::list<CBoMzdaS>& polozky, const CAoObdobi& obdobi, quint8 odkud,
                     const CBoMzdaS& polozka, const CBoSlozkyStav& slozky, quint16 zapnuto,
                     quint16 vypnuto)
{
    // A relation month whose own items lack a 6008 of this origin gives 0, so the worker month can
    // offer the same item to each of its relations.
    if (!pojFinPlati(polozky, 6008, odkud, polozka))
        return 0;
    // One bit of zapnuto is enough to let the item in, and one bit of vypnuto is enough to drop
    // it.
    if ((polozka.informace & zapnuto) == 0 || (polozka.informace & vypnuto) != 0)
        return 0;
    CAoObdobi vlastni;
    polozka.GetObdobi(vlastni);
    // An item of a later period than the one asked for gives nothing; an own period that fails
    // IsPlatnyMesic is not compared and passes.
    if (IsPlatnyMesic(vlastni) && vlastni.IsAfter(obdobi))
        return 0;
    switch (slozky.GetVypocet(polozka.kod)) {
    case Vypocet::DANE_DOPL_POJ:
        // The division drops the remainder: a rate of 1250 gives 12.
        return polozka.sazba / 100;
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_NEPL_MINNE:
        return polozka.sazba;
    default:
        return 0;
    }
}

bool pojFinVynechany(quint16 kod, const CBoSlozkyStav& slozky)
{
    switch (kod) {
    case 2607:
    case 2609:
    case 2610:
    case 2611:
    case 2613:
    case 2621:
    case 2707:
    case 2709:
    case 2711:
    case 2713:
        return true;
    default:
        return slozky.GetVypocet(kod) == Vypocet::INT_NES07_MINZK;
    }
}

// The predicate gets the hundreds digit of the code and returns true to skip the item: 2850 % 1000
// = 850, and 850 / 100 = 8.
template <class Seznam, class Vynech>
qint64 pojFinSuma(const Seznam& seznam, const CBoSlozkyStav& slozky, Vynech vynechPodskupinu)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : seznam) {
        if (pojFinVynechany(p.kod, slozky) || vynechPodskupinu((p.kod % 1000) / 100))
            continue;
        suma += p.hodnota;
    }
    return suma;
}

} // namespace

// Groups A and B swap the same two masks, so an item with both 0x0400 and 0x0010 set counts in
// neither.
qint32 CBoPomerMes::GetPolozkaZdrPojOrgA(const CAoObdobi& obdobi, quint8 odkud,
                                         const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const
{
    return pojFinZdrCast(m_polozky, obdobi, odkud, polozka, slozky, 0x0400, 0x0010);
}

qint32 CBoPomerMes::GetPolozkaZdrPojOrgB(const CAoObdobi& obdobi, quint8 odkud,
                                         const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const
{
    return pojFinZdrCast(m_polozky, obdobi, odkud, polozka, slozky, 0x0010, 0x0400);
}

qint64 CBoPomerMes::SumaHodnotFin(const CBoSlozkyStav& slozky) const
{
    // Each list skips its own hundreds digits: code 2850 is left out of m_mzdy and m_vysledky but
    // can count in m_neprit.
    return pojFinSuma(m_mzdy, slozky, [](int h) { return h == 1 || h == 8 || h == 9; }) +
           pojFinSuma(m_neprit, slozky,
                      [](int h) { return h == 2 || h == 3 || h == 4 || h == 5 || h == 9; }) +
           pojFinSuma(m_vysledky, slozky, [](int h) { return h == 7 || h == 8; });
}

qint32 CBoPomerMes::GetPomernaCastka(qint64 a, qint64 b, qint32 /*nepouzito*/) const
{
    // The agreed working time of the month's own time summary.
    qint32 d = 0;
    GetOdpracovano(nullptr, &d, nullptr, nullptr, nullptr, nullptr);
    // Without agreed time there is nothing to divide by, so the share is 0.
    if (d == 0)
        return 0;
    // a x b / d is in hundredths; whole crowns, half away from zero.
    return CheckedInt32(DeleniZaokr(a * b, qint64(d) * 100));
}

qint32 CBoPracMes::GetPolozkaZdrPojOrgA(const CAoObdobi& obdobi, quint8 odkud,
                                        const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetPolozkaZdrPojOrgA(obdobi, odkud, polozka, slozky);
    // The sum runs in 64 bits and is narrowed once, at the end.
    return CheckedInt32(suma);
}

qint32 CBoPracMes::GetPolozkaZdrPojOrgB(const CAoObdobi& obdobi, quint8 odkud,
                                        const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetPolozkaZdrPojOrgB(obdobi, odkud, polozka, slozky);
    return CheckedInt32(suma);
}

qint64 CBoPracMes::SumaHodnotFin(const CBoSlozkyStav& slozky) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.SumaHodnotFin(slozky);
    return suma;
}

qint64 CBoMzdyStroj::SumaHodnotFin(bool prvni, CBoPracMes* dany, bool druhy)
{
    const CBoPracMes* mesic = GetPracMes(prvni, dany, druhy);
    if (!mesic)
        return 0;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint64 suma = 0;
    // Relations are matched by cislo_pp; one that the chosen month lacks adds nothing.
    for (const CAoPracPomerS& pomer : m_pomery) {
        if (const CBoPomerMes* pomerMes = mesic->FindPomer(pomer.cislo_pp))
            suma += pomerMes->SumaHodnotFin(slozky);
    }
    return suma;
}
