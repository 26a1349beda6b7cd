/*
 * Keeps the employee's list of insurance registrations in order of their numbers and guards it
 * against duplicate numbers and against deleting a record still in use. New records go through one
 * insert routine, which finds the place and assigns a number where none is given. Changes are made
 * in place, and a deletion first checks the work relations for a reference to the record.
 */
#include "common/CAoPojistitelS.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <algorithm>
#include <iterator>

namespace {

// The list's order: by number, 0 after every other number.
bool pojistitelZa(quint16 cislo, quint16 nove)
{
    // True if the record numbered cislo belongs after the new one. For a new number 0 it is false
    // throughout, so such a record goes to the end of the list.
    if (cislo == 0)
        return nove != 0;
    return nove != 0 && cislo > nove;
}

} // namespace

// Returns the inserted record, or the existing one, unchanged, if the number is already taken.
// With 1, 3 and 5 in the list, a new 4 goes before 5, a new 3 returns the present 3, and a new 0
// becomes 6.
CBoMzdyStroj::Pojistitele::iterator CBoMzdyStroj::InsertPojistitel(const CAoPojistitelS& pojistitel)
{
    CAoPojistitelS novy = pojistitel;
    auto pozice =
        std::find_if(m_pojistitele.begin(), m_pojistitele.end(),
                     [&](const CAoPojistitelS& r) { return pojistitelZa(r.cislo, novy.cislo); });
    if (pozice == m_pojistitele.end()) {
        if (novy.cislo == 0)
            novy.cislo = m_pojistitele.empty() ? 1 : quint16(m_pojistitele.back().cislo + 1);
        if (!m_pojistitele.empty() && m_pojistitele.back().cislo == novy.cislo)
            return std::prev(m_pojistitele.end());
    } else if (pozice != m_pojistitele.begin() && std::prev(pozice)->cislo == novy.cislo) {
        // The search stops at the first larger number, so a duplicate can only stand directly
        // before that place.
        return std::prev(pozice);
    }
    return m_pojistitele.insert(pozice, novy);
}

void CBoMzdyStroj::AddPojistitel(quint16& cislo, quint16 stat_kod, qint32 adresa_id, qint32 org_id,
                                 const QString& cislo_poj, qint16 druh_cssz, qint16 info_cssz,
                                 qint16 nepritkod, qint32 pocjed, qint32 sazba, qint32 hodnota,
                                 qint16 zdrav_kod, qint16 zpsst_kod, const COleDateTime& plati_od,
                                 const COleDateTime& plati_do, bool prepocet)
{
    CAoPojistitelS novy;
    novy.Set(stat_kod, adresa_id, org_id, cislo_poj, druh_cssz, info_cssz, nepritkod, pocjed, sazba,
             hodnota, zdrav_kod, zpsst_kod, plati_od, plati_do);
    // Zero asks the insert for a new number, which the caller gets back through cislo.
    novy.cislo = 0;
    cislo = InsertPojistitel(novy)->cislo;
    if (!prepocet)
        return;
    // The wage is recalculated only when both a month and the calculation steps are at hand; the
    // record stays added either way.
    if (CBoPracMes* mesic = GetPracMes(); mesic && GetKrokyVypoctu())
        mesic->ComputeMzda(*GetKrokyVypoctu(), 0);
}

// The number is not among the arguments, so the record keeps its place in the list. No
// recalculation is started here.
int CBoMzdyStroj::UpdatePojistitel(CAoPojistitelS& pojistitel, quint16 stat_kod, qint32 adresa_id,
                                   qint32 org_id, const QString& cislo_poj, qint16 druh_cssz,
                                   qint16 info_cssz, qint16 nepritkod, qint32 pocjed, qint32 sazba,
                                   qint32 hodnota, qint16 zdrav_kod, qint16 zpsst_kod,
                                   const COleDateTime& plati_od, const COleDateTime& plati_do)
{
    pojistitel.Set(stat_kod, adresa_id, org_id, cislo_poj, druh_cssz, info_cssz, nepritkod, pocjed,
                   sazba, hodnota, zdrav_kod, zpsst_kod, plati_od, plati_do);
    return 0;
}

int CBoMzdyStroj::IsPojistitelPouzit(Pojistitele::const_iterator pozice) const
{
    for (const CAoPracPomerS& pomer : m_pomery)
        if (pomer.GetCiziPojistId() == pozice->cislo)
            return kPojistitelPouzit;
    return 0;
}

// The iterator must point to a record, since its number is read before anything else. If a
// relation refers to that number, the nonzero code is returned and the list stays as it was.
int CBoMzdyStroj::DeletePojistitel(Pojistitele::iterator pozice)
{
    if (const int kod = IsPojistitelPouzit(pozice))
        return kod;
    m_pojistitele.erase(pozice);
    return 0;
}

// Gives end() for an unknown number; check for it before passing the result to DeletePojistitel.
CBoMzdyStroj::Pojistitele::iterator CBoMzdyStroj::FindPojistitel(quint16 cislo)
{
    return std::find_if(m_pojistitele.begin(), m_pojistitele.end(),
                        [&](const CAoPojistitelS& r) { return r.cislo == cislo; });
}
