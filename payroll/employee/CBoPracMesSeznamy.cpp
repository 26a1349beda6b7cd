/*
 * Adds, removes and looks up wage items and absences of the employee month and its relation
 * months. The thousands of an item's code decide which list it belongs to. Methods given a
 * `prepocet` run ComputeMzda after the change, and the adding ones then return null instead of a
 * pointer to the new item. The getters at the end find a relation month by number and answer null
 * or 0 when there is none.
 */
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The list of a relation month that holds items of the code's group.
// The relation month's list that holds a wage item of the code, as the relation month files
// it: results 3xxx, month items 6xxx, wage items otherwise. The 2xxx wage items (paid-out
// leave, compensations) live among the wage items; the absences are a list of their own.
std::list<CBoMzdaS>& seznamyPomeru(CBoPomerMes& pomerMes, quint16 kod)
{
    switch (kod / 1000) {
    case 3:
        return pomerMes.m_vysledky;
    case 6:
        return pomerMes.m_polozky;
    default:
        return pomerMes.m_mzdy;
    }
}

// Erases the first match and returns at once, as the iterator is no longer valid after the erase.
// The callers pass a key with just `odkud`, `kod` and `cislo` filled in.
template <class List> void seznamyOdeber(List& seznam, const CBoMzdaS& polozka)
{
    for (auto it = seznam.begin(); it != seznam.end(); ++it) {
        if (it->IsEqual(polozka)) {
            seznam.erase(it);
            return;
        }
    }
}

qint64 seznamyOrg(const CBoPomerMes* pomerMes, quint16 kod, bool vse)
{
    if (!pomerMes)
        return 0;
    qint64 suma = 0;
    for (const CBoMzdaS& p : pomerMes->m_polozky) {
        // Without `vse` the sum covers the leading own items only and relies on them standing
        // before the carried ones.
        if (!vse && p.odkud != 0)
            break;
        if (p.kod == kod)
            suma += p.sazba;
    }
    return suma;
}

} // namespace

// Only codes 3xxx and 6xxx are stored at month level; for other codes nothing is inserted and the
// result is null, yet a given `prepocet` still runs.
CBoMzdaS* CBoPracMes::AddMzda(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
                              qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext,
                              quint16 informace, qint16 relace_info, quint16 infoauto,
                              quint32 cislo_zdroj, qint32 cislo_stred, qint32 cislo_cinnost,
                              quint32 cislo_zakazka, quint16 kod, quint8 odkud, quint16 cislo_obj,
                              quint8 cislo, CBoMzdyStrojKroky* prepocet)
{
    CBoMzdaS* vysledek = nullptr;
    if (kod / 1000 == 3 || kod / 1000 == 6) {
        // The constructor takes `cislo_obj` before `informace` and `odkud` before `kod`, unlike
        // this method's parameters. Integers convert silently, so a swapped pair would still
        // compile.
        CBoMzdaS polozka(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext, cislo_obj,
                         informace, relace_info, infoauto, cislo_zdroj, cislo_stred, cislo_cinnost,
                         cislo_zakazka, odkud, kod, cislo);
        vysledek = InsertPolozka(polozka);
    }
    // The recomputation works on the month's lists, so no pointer to the item is handed out after
    // it.
    if (prepocet) {
        ComputeMzda(*prepocet, 0);
        return nullptr;
    }
    return vysledek;
}

// A code outside 3xxx and 6xxx removes nothing, but the recomputation still runs if asked for.
void CBoPracMes::RemoveMzda(const CBoMzdaS& polozka, CBoMzdyStrojKroky* prepocet)
{
    // A copy of the key: the item may be the one removed.
    CBoMzdaS klic;
    klic.odkud = polozka.odkud;
    klic.kod = polozka.kod;
    klic.cislo = polozka.cislo;
    if (klic.kod / 1000 == 3)
        seznamyOdeber(m_dane, klic);
    else if (klic.kod / 1000 == 6)
        seznamyOdeber(m_zarazeni, klic);
    if (prepocet)
        ComputeMzda(*prepocet, 0);
}

// With the end position nothing is added and nothing recomputed. Otherwise null means that the
// recomputation ran, not that the insertion failed.
CBoMzdaS* CBoPracMes::AddPomerMzda(Pomery::iterator pozice, const CBoMzdaS& polozka,
                                   CBoMzdyStrojKroky* prepocet)
{
    if (pozice == m_pomery.end())
        return nullptr;
    CBoMzdaS* vysledek = &pozice->AddPolozka(polozka);
    if (prepocet) {
        ComputeMzda(*prepocet, 0);
        return nullptr;
    }
    return vysledek;
}

void CBoPracMes::RemovePomerMzda(Pomery::iterator pozice, const CBoMzdaS& polozka,
                                 CBoMzdyStrojKroky* prepocet)
{
    if (pozice == m_pomery.end())
        return;
    // The key is copied first because `polozka` may refer to the very item that is erased.
    CBoMzdaS klic;
    klic.odkud = polozka.odkud;
    klic.kod = polozka.kod;
    klic.cislo = polozka.cislo;
    seznamyOdeber(seznamyPomeru(*pozice, klic.kod), klic);
    if (prepocet)
        ComputeMzda(*prepocet, 0);
}

CBoNeprS* CBoPracMes::AddPomerNepr(Pomery::iterator pozice, const CBoNeprS& neprit,
                                   CBoMzdyStrojKroky* prepocet)
{
    if (pozice == m_pomery.end())
        return nullptr;
    CBoNeprS* vysledek = &pozice->AddNeprit(neprit);
    if (prepocet) {
        ComputeMzda(*prepocet, 0);
        return nullptr;
    }
    return vysledek;
}

// Null both when the month has no such relation and when its relation month has no record.
const CAoPracPomerS* CBoPracMes::FindPomerZaznam(quint16 cisloPp) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? pomerMes->GetPomer() : nullptr;
}

// Gives the same result as FindPomerZaznam, null included, so callers must still test it.
const CAoPracPomerS* CBoPracMes::FindPomerZaznamChk(quint16 cisloPp) const
{
    return FindPomerZaznam(cisloPp);
}

// A result of 0 can also mean that the relation is not in the month; the same holds for the two
// getters below.
qint64 CBoPracMes::GetPomerZakladSoc(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? pomerMes->GetZakladSocPrisp(m_obdobi, sPrispevky) : 0;
}

qint64 CBoPracMes::GetPomerZakladDuch(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? pomerMes->GetZakladDuchPrisp(m_obdobi, sPrispevky) : 0;
}

qint64 CBoPracMes::GetPomerZakladZdr(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? pomerMes->GetZakladZdrPrisp(m_obdobi, sPrispevky) : 0;
}

// Sums `sazba` of the relation's 6006 items; `vse` also takes those carried from other months. The
// next two do so for 6007 and 6008.
qint64 CBoPracMes::GetPomerPojisteniSocOrg(quint16 cisloPp, bool vse) const
{
    return seznamyOrg(FindPomer(cisloPp), 6006, vse);
}

qint64 CBoPracMes::GetPomerPojisteniDuchOrg(quint16 cisloPp, bool vse) const
{
    return seznamyOrg(FindPomer(cisloPp), 6007, vse);
}

qint64 CBoPracMes::GetPomerPojisteniZdrOrg(quint16 cisloPp, bool vse) const
{
    return seznamyOrg(FindPomer(cisloPp), 6008, vse);
}
