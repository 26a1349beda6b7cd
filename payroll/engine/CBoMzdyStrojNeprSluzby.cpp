// The payroll engine's doors to the absences of a relation: look-up and deletion.

#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The relation month of the relation number in the chosen employee month; null when either
// is missing.
CBoPomerMes* neprSluzbyPomerMes(CBoMzdyStroj& stroj, quint16 cisloPp, CBoPracMes*& mesic,
                                CBoPracMes* dany)
{
    mesic = stroj.GetPracMes(false, dany);
    if (!mesic)
        return nullptr;
    const CBoMzdyStroj::PomerPos pos = stroj.FindPomer(cisloPp);
    if (!stroj.IsPomerPos(pos))
        return nullptr;
    return stroj.FindPomerMes(pos, false, mesic);
}

} // namespace

bool CBoMzdyStroj::IsNeprPomer(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                               CBoPracMes* dany)
{
    CBoPracMes* mesic = nullptr;
    CBoPomerMes* pomer = neprSluzbyPomerMes(*this, cisloPp, mesic, dany);
    return pomer && pomer->FindNepr(odkud, kod, cislo);
}

qint32 CBoMzdyStroj::KontrolaDeleteNepr(PomerPos, const CBoNeprS&, CBoPracMes*)
{
    return 0;
}

namespace {

enum class NeprSluzbyPravidla
{
    Starsi,
    Od2009,
};

qint32 neprSluzbyDelete(CBoMzdyStroj& stroj, quint16 cisloPp, quint8 odkud, quint16 kod,
                        quint8 cislo, bool kontrola, CBoPracMes* dany, NeprSluzbyPravidla pravidla)
{
    CBoPracMes* mesic = nullptr;
    CBoPomerMes* pomer = neprSluzbyPomerMes(stroj, cisloPp, mesic, dany);
    const CBoNeprS* nalezena = pomer ? pomer->FindNepr(odkud, kod, cislo) : nullptr;
    if (!nalezena)
        return 0;
    if (kontrola) {
        const qint32 odpoved = stroj.KontrolaDeleteNepr(stroj.FindPomer(cisloPp), *nalezena, mesic);
        if (odpoved != 0)
            return odpoved;
    }
    // The removal takes the item out of the list: keep a copy of its key.
    const CBoNeprS neprit = *nalezena;
    CBoMzdyStrojKroky* kroky = stroj.GetKrokyVypoctu();
    if (pravidla == NeprSluzbyPravidla::Od2009)
        pomer->OdeberNepr09(*mesic, neprit, nullptr, true, kroky);
    else
        pomer->OdeberNepr(*mesic, neprit, nullptr, true, kroky);
    stroj.PrepocetDane(mesic);
    return 0;
}

} // namespace

qint32 CBoMzdyStroj::DeleteNeprPomer(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                                     bool kontrola, CBoPracMes* dany)
{
    return neprSluzbyDelete(*this, cisloPp, odkud, kod, cislo, kontrola, dany,
                            NeprSluzbyPravidla::Starsi);
}

qint32 CBoMzdyStroj::DeleteNeprPomer09(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                                       bool kontrola, CBoPracMes* dany)
{
    return neprSluzbyDelete(*this, cisloPp, odkud, kod, cislo, kontrola, dany,
                            NeprSluzbyPravidla::Od2009);
}

qint32 CBoMzdyStroj::DeleteNeprPomerKody(PomerPos pomerPos,
                                         const std::function<bool(quint16)>& filtr,
                                         CBoPracMes* dany)
{
    if (!IsPomerPos(pomerPos) || !filtr)
        return 0;
    const quint16 cisloPp = pomerPos->cislo_pp;
    CBoPracMes* mesic = GetPracMes(false, dany);
    qint32 vysledek = 0;
    // Items that could not be removed (a deletion refused, or an item without an interval
    // that the removal leaves in place) are passed over from then on, so that the walk ends.
    std::size_t preskocit = 0;
    for (;;) {
        CBoPomerMes* pomer = mesic ? FindPomerMes(pomerPos, false, mesic) : nullptr;
        if (!pomer)
            return vysledek;
        std::size_t poradi = 0;
        const CBoNeprS* vybrana = nullptr;
        for (const CBoNeprS& n : pomer->m_neprit) {
            if (n.odkud != 0)
                break;
            if (!filtr(n.kod))
                continue;
            if (poradi++ < preskocit)
                continue;
            vybrana = &n;
            break;
        }
        if (!vybrana)
            return vysledek;
        const quint8 odkud = vybrana->odkud;
        const quint16 kod = vybrana->kod;
        const quint8 cislo = vybrana->cislo;
        const std::size_t pred = pomer->m_neprit.size();
        vysledek = DeleteNeprPomer(cisloPp, odkud, kod, cislo, true, mesic);
        if (vysledek >= 14999) {
            ++preskocit;
            continue;
        }
        if (vysledek != 0)
            vysledek = DeleteNeprPomer(cisloPp, odkud, kod, cislo, false, mesic);
        CBoPomerMes* po = FindPomerMes(pomerPos, false, mesic);
        if (po && po->m_neprit.size() >= pred && po->FindNepr(odkud, kod, cislo))
            ++preskocit;
    }
}
