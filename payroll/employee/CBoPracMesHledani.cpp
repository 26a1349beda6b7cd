/*
 * Looks up an employee's relation months by relation number and answers questions about them:
 * regime, workload, flags shared by the relations, and whether one relation follows another. The
 * queries start from a CAoPracPomerS record or a number and go through FindPomer to the month's
 * own entry, whose item 6000 takes precedence over the record where it exists. CopyPomery replaces
 * the whole list in m_pomery that the IsVsechny checks walk.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/DruhPomeruKody.h"

namespace {

constexpr quint8 kPracMesHledaniDohodaProvedeni = 40;

// A month without a record counts as not begun, so callers may dereference GetPomer() once this
// has returned true.
bool pracMesHledaniZahajen(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    return pomer && pomer->GetStavObdobi(obdobi) != -2;
}

bool pracMesHledaniPlatny(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool pracMesHledaniDohodaProvedeni(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pomer.GetDruhKod(obdobi) == kPracMesHledaniDohodaProvedeni;
}

} // namespace

CBoPomerMes* CBoPracMes::FindPomerChk(quint16 cisloPp)
{
    return FindPomer(cisloPp);
}

CBoPracMes::Pomery::iterator CBoPracMes::FindPomerIterChk(quint16 cisloPp)
{
    return FindPomerIter(cisloPp);
}

void CBoPracMes::CopyPomery(const Pomery& zdroj, std::span<CAoPracPomerS> pomery)
{
    // Built aside first: `zdroj` may be this month's own list.
    Pomery kopie;
    for (const CBoPomerMes& pomerMes : zdroj) {
        // Only the low byte of the number is compared, so 0x0103 matches a record numbered 3.
        const quint8 cislo = quint8(pomerMes.GetCisloPomeru() & 0xFF);
        CAoPracPomerS* zaznam = nullptr;
        for (CAoPracPomerS& pomer : pomery) {
            if (pomer.cislo_pp == cislo) {
                zaznam = &pomer;
                break;
            }
        }
        kopie.push_back(pomerMes);
        // With no matching record the copy gets null rather than the source's pointer; the
        // IsVsechny checks then skip it.
        kopie.back().SetPomer(zaznam);
    }
    m_pomery = std::move(kopie);
    PredejStroj();
}

quint16 CBoPracMes::GetRezimPomeru(const CAoPracPomerS& pomer) const
{
    const CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        return pomer.tarzv_kod;
    // The third byte of `pocdal` becomes the low byte of the result: 0x00050000 gives 0x0C05.
    // Without the item, the low byte of `tarzv_kod` takes its place.
    if (const CBoMzdaS* uvazek = pomerMes->FindPolozka6000())
        return quint16(0x0C00 + ((quint32(uvazek->pocdal) >> 16) & 0xFF));
    return quint16(0x0C00 + (pomer.tarzv_kod & 0xFF));
}

double CBoPracMes::GetUvazekPomeru(const CAoPracPomerS& pomer) const
{
    const CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    const CBoMzdaS* uvazek = pomerMes ? pomerMes->FindPolozka6000() : nullptr;
    // The rate is held in hundredths, so 4000 reads as 40.0; a missing month or item reads as 0.
    return uvazek ? uvazek->sazba_hod / 100.0 : 0.0;
}

void CBoPracMes::SetUvazekPomeru(quint16 cisloPp, double uvazek)
{
    CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (CBoMzdaS* polozka = pomerMes ? pomerMes->FindPolozka6000() : nullptr)
        polozka->SetSazbaHodKc(uvazek);
}

// Relations that have not begun are passed over, so an empty list, or one with none begun, yields
// true.
bool CBoPracMes::IsVsechnyPomeryKod7() const
{
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pracMesHledaniZahajen(pomerMes, m_obdobi) &&
            pomerMes.GetPomer()->GetPlatovyZakon() != 7)
            return false;
    }
    return true;
}

bool CBoPracMes::IsVsechnyPomeryPriznak80() const
{
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pracMesHledaniZahajen(pomerMes, m_obdobi) && !pomerMes.IsVyloucenDruh(1))
            return false;
    }
    return true;
}

bool CBoPracMes::IsVsechnyPomeryPriznak100() const
{
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pracMesHledaniZahajen(pomerMes, m_obdobi) && !pomerMes.IsVyloucenDruh(2))
            return false;
    }
    return true;
}

bool CBoPracMes::IsVsechnyPomeryPriznak200() const
{
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pracMesHledaniZahajen(pomerMes, m_obdobi) && !pomerMes.IsVyloucenDruh(3))
            return false;
    }
    return true;
}

// The order of arguments matters: `druhy` must start the day after `prvni` ends, as with an end on
// 31 March and a start on 1 April.
bool CBoPracMes::IsNavazujiciPomer(const CAoPracPomerS& prvni, const CAoPracPomerS& druhy) const
{
    const CBoPomerMes* mesPrvni = FindPomer(prvni.cislo_pp);
    const CBoPomerMes* mesDruhy = FindPomer(druhy.cislo_pp);
    if (!mesPrvni || !mesDruhy || prvni.cislo_pp == druhy.cislo_pp)
        return false;
    if (m_obdobi.GetRok() > 2008 &&
        (mesPrvni->IsMalyRozsah(m_obdobi) || mesDruhy->IsMalyRozsah(m_obdobi)))
        return false;

    // An empty start lies before any month, so it never continues anything from 2009.
    if (!pracMesHledaniPlatny(druhy.praczac))
        return false;
    const COleDateTime den = SubtractDny(druhy.praczac, 1);
    const CAoObdobi obdobiZacatku = GetObdobiDatumu(druhy.praczac);
    const CAoObdobi obdobiDne = GetObdobiDatumu(den);
    // Both days must lie in 2009 or later: a start on 1 January 2009 fails because the day before
    // belongs to 2008.
    if (obdobiZacatku.GetRok() < 2009 || obdobiDne.GetRok() < 2009)
        return false;
    if (!pracMesHledaniPlatny(prvni.prackon) || GetDatumInt(prvni.prackon) != GetDatumInt(den))
        return false;
    // Each relation's kind is read for the month of its own boundary day, not for m_obdobi, since
    // the kind is looked up by period.
    if (pracMesHledaniDohodaProvedeni(druhy, obdobiZacatku) ||
        pracMesHledaniDohodaProvedeni(prvni, obdobiDne))
        return false;

    const quint8 a = prvni.GetDruh07();
    const quint8 b = druhy.GetDruh07();
    if ((IsPomer09(a) && IsPomer09(b)) || (IsDohoda09(a) && IsDohoda09(b)))
        return true;
    // Kinds outside both groups, or split between them, still match when they are equal.
    return a == b;
}
