/*
 * Prepares the month for computation: settles the insurance dates of its relations and decides
 * which of them take part in social and health insurance. The decisions come from the object
 * passed in; the month walks its relations, collects the non-empty answers in lists and hands
 * those lists back to later decisions. The period selects either the social and health lists or
 * the three lists of 2008. Social and health entries point into m_pomery, so they are valid only
 * while those relation months exist. The marks in item 6000 are taken from these two lists and
 * therefore have to follow them.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/core/CBoPomerMesRozhodnuti.h"
#include "payroll/core/CBoPracMes.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Removes the relation month's own result items of the codes; the walk stops at the first
// item of another origin.
void pripravaDropVysledky(CBoPomerMes& pomerMes, quint16 od, quint16 doKodu)
{
    auto& vysledky = pomerMes.m_vysledky;
    // The iterator moves on only when nothing is erased, since erase already returns the next
    // item. Both ends of the code range are included.
    for (auto it = vysledky.begin(); it != vysledky.end() && it->odkud == 0;) {
        if (it->kod >= od && it->kod <= doKodu)
            it = vysledky.erase(it);
        else
            ++it;
    }
}

// Start dates in ascending order, an empty start after every real one.
qint64 pripravaKlicZacatku(const CBoPomerMes& pomerMes)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    const qint32 datum = pomer ? GetDatumInt(pomer->praczac) : 0;
    // A missing relation is treated like an empty start. The key is wider than the date, so its
    // maximum cannot meet a real date.
    return datum > 0 ? datum : std::numeric_limits<qint64>::max();
}

// Marks in the relation month's item 6000 that the month's lists decided the relation's social
// and health participation.
constexpr quint16 kPripravaSocRozhodnuto = 0x0200;
constexpr quint16 kPripravaZdrRozhodnuto = 0x0400;

// The relation month's entry in a participation list; null when it has none.
const CAoPojPPInfo* pripravaUcast(const CBoPracMes::Ucasti& seznam, const CBoPomerMes& pomerMes)
{
    // Entries are matched by the address of the relation month, not by its number, so the list
    // must have been built over these same objects.
    for (const CBoUcastPomeru& ucast : seznam) {
        if (ucast.pomerMes == &pomerMes)
            return &ucast.info;
    }
    return nullptr;
}

} // namespace

void CBoPracMes::PrepareMesic(bool tichy, CBoPomerMesRozhodnuti& rozhodnuti,
                              const CAoObdobi& aktualni)
{
    const bool zapsat = !tichy;
    // This runs for every period, even for one that builds no lists, and before any list asks for
    // a decision.
    PrepareUcastPomeru(rozhodnuti);
    switch (GetUcastPriprava(m_obdobi)) {
    case UcastPriprava::Seznamy2009:
        // A month of an earlier year keeps the lists its own year decided.
        if (IsMinulyMesic(*this, aktualni) && m_obdobi.GetRok() != aktualni.GetRok())
            return;
        // A past month of the current year still gets here and is decided anew; only a past month
        // of another year has returned, with its lists and marks untouched.
        BuildUcastSoc(false, zapsat, rozhodnuti);
        BuildUcastZdr(false, zapsat, rozhodnuti);
        MarkUcastPomeru(tichy);
        break;
    case UcastPriprava::Seznamy2008:
        Prepare2008Seznam1(0, rozhodnuti);
        Prepare2008Seznam2(0, rozhodnuti);
        Prepare2008Seznam3(0, rozhodnuti);
        break;
    case UcastPriprava::Zadne:
        break;
    }
}

void CBoPracMes::MarkUcastPomeru(bool tichy)
{
    for (CBoPomerMes& pomerMes : m_pomery) {
        CBoMzdaS* param = pomerMes.FindPolozka6000();
        if (!param)
            continue;
        // The quiet computation keeps what an earlier computation decided, but a month that
        // was never computed gets its decisions here, or it would stay without its premiums.
        if (!tichy)
            param->informace &= ~(kPripravaSocRozhodnuto | kPripravaZdrRozhodnuto);
        // Social participation needs kod3 and at least one of kod1 and kod2: 0, 1, 1 sets the
        // mark, 1, 1, 0 does not. In a quiet run bits are only added, so a mark already set
        // survives a negative decision.
        if (const CAoPojPPInfo* soc = pripravaUcast(m_ucastSoc, pomerMes);
            soc && (soc->kod1 == 1 || soc->kod2 == 1) && soc->kod3 == 1)
            param->informace |= kPripravaSocRozhodnuto;
        // Health participation looks at kod2 and kod3 alone. A relation month with no entry in the
        // list gets no mark.
        if (const CAoPojPPInfo* zdr = pripravaUcast(m_ucastZdr, pomerMes);
            zdr && zdr->kod2 == 1 && zdr->kod3 == 1)
            param->informace |= kPripravaZdrRozhodnuto;
    }
}

void CBoPracMes::PrepareUcastPomeru(CBoPomerMesRozhodnuti& rozhodnuti)
{
    for (CBoPomerMes& pomerMes : m_pomery)
        rozhodnuti.PrepareUcast(pomerMes, m_obdobi);
}

// Works in two passes unless jenPrvni is set. The first finds the candidates with all parts at
// zero; the second decides again, knowing the whole candidate list. With jenPrvni the full
// decision is taken at once, from the entries gathered so far, and the method ends there.
void CBoPracMes::BuildUcastSoc(bool jenPrvni, bool zapsat, CBoPomerMesRozhodnuti& rozhodnuti)
{
    m_ucastSoc.clear();
    qint32 podil3000 = 0;
    qint32 podil3001 = 0;
    qint32 podil3002 = 0;
    for (CBoPomerMes& pomerMes : m_pomery) {
        // The decision is reset for each relation month first, because the second pass writes only
        // to those that stay in the list.
        if (zapsat)
            rozhodnuti.SetUcastSoc1(pomerMes, false, m_obdobi);
        // The decision sees the entries of earlier relation months only; its own is added after
        // the call.
        const CAoPojPPInfo info =
            jenPrvni ? rozhodnuti.GetUcastSoc(pomerMes, m_ucastSoc, jenPrvni, podil3000, podil3001,
                                              podil3002, *this)
                     : rozhodnuti.GetUcastSocPrvni(pomerMes, m_ucastSoc, podil3000, podil3001,
                                                   podil3002, *this);
        if (!info.IsPrazdne())
            m_ucastSoc.push_back({info, &pomerMes});
    }
    if (jenPrvni)
        return;

    // The second pass knows every relation of the first and hands out the month's taxable
    // contribution parts in that order.
    const Ucasti prvni = std::move(m_ucastSoc);
    // A moved-from list has no guaranteed content, so it is cleared before the second pass fills
    // it.
    m_ucastSoc.clear();
    // The argument false limits the sums to the month's own items. The same three variables go
    // through all calls of the pass, so the order of the candidates matters.
    podil3000 = CheckedInt32(SumaPolozky3000(false));
    podil3001 = CheckedInt32(SumaPolozky3001(false));
    podil3002 = CheckedInt32(SumaPolozky3002(false));
    for (const CBoUcastPomeru& ucast : prvni) {
        const CAoPojPPInfo info = rozhodnuti.GetUcastSoc(*ucast.pomerMes, prvni, jenPrvni,
                                                         podil3000, podil3001, podil3002, *this);
        if (info.IsPrazdne())
            continue;
        m_ucastSoc.push_back({info, ucast.pomerMes});
        if (zapsat) {
            // Both results depend on kod3: with kod1 = 1, kod2 = 0 and kod3 = 1 the first is
            // written as true and the second as false.
            rozhodnuti.SetUcastSoc1(*ucast.pomerMes, info.kod1 == 1 && info.kod3 == 1, m_obdobi);
            rozhodnuti.SetUcastSoc2(*ucast.pomerMes, info.kod2 == 1 && info.kod3 == 1, m_obdobi);
        }
    }
}

// Follows the same two passes as BuildUcastSoc, but writes nothing to the relation months during
// the first one. With jenPrvni the flag zapsat therefore has no effect here.
void CBoPracMes::BuildUcastZdr(bool jenPrvni, bool zapsat, CBoPomerMesRozhodnuti& rozhodnuti)
{
    m_ucastZdr.clear();
    qint32 podil3000 = 0;
    qint32 podil3001 = 0;
    qint32 podil3002 = 0;
    for (CBoPomerMes& pomerMes : m_pomery) {
        const CAoPojPPInfo info =
            jenPrvni ? rozhodnuti.GetUcastZdr(pomerMes, m_ucastZdr, jenPrvni, podil3000, podil3001,
                                              podil3002, *this)
                     : rozhodnuti.GetUcastZdrPrvni(pomerMes, m_ucastZdr, podil3000, podil3001,
                                                   podil3002, *this);
        if (!info.IsPrazdne())
            m_ucastZdr.push_back({info, &pomerMes});
    }
    if (jenPrvni)
        return;

    const Ucasti prvni = std::move(m_ucastZdr);
    m_ucastZdr.clear();
    podil3000 = CheckedInt32(SumaPolozky3000(false));
    podil3001 = CheckedInt32(SumaPolozky3001(false));
    podil3002 = CheckedInt32(SumaPolozky3002(false));
    for (const CBoUcastPomeru& ucast : prvni) {
        const CAoPojPPInfo info = rozhodnuti.GetUcastZdr(*ucast.pomerMes, prvni, jenPrvni,
                                                         podil3000, podil3001, podil3002, *this);
        if (info.IsPrazdne())
            continue;
        m_ucastZdr.push_back({info, ucast.pomerMes});
        // One result is written for health, and kod3 alone decides it.
        if (zapsat)
            rozhodnuti.SetUcastZdr(*ucast.pomerMes, info.kod3 == 1, m_obdobi);
    }
}

void CBoPracMes::CreateMesic(bool tichy, CBoPomerMesRozhodnuti& rozhodnuti,
                             const CAoObdobi& aktualni)
{
    const bool minuly = IsMinulyMesic(*this, aktualni);
    std::map<qint64, CBoPomerMes*> podleZacatku;
    for (CBoPomerMes& pomerMes : m_pomery) {
        podleZacatku.emplace(pripravaKlicZacatku(pomerMes), &pomerMes);
        // The dates are first set in list order while the map is being filled; the loop below
        // repeats the call in order of start.
        rozhodnuti.InitPojistDatumy(pomerMes, m_obdobi, *this, minuly, tichy);
    }
    // The earlier relation's dates are settled before a later one looks at them.
    for (const auto& [zacatek, pomerMes] : podleZacatku)
        rozhodnuti.InitPojistDatumy(*pomerMes, m_obdobi, *this, minuly, tichy);
}

// Removes the own results 3015 to 3020 of every relation month. A quiet run leaves them standing.
void CBoPracMes::DropSocPolozky(bool tichy)
{
    if (tichy)
        return;
    for (CBoPomerMes& pomerMes : m_pomery)
        pripravaDropVysledky(pomerMes, 3015, 3020);
}

// The counterpart for the results 3021 to 3027, with the same exception for a quiet run.
void CBoPracMes::DropZdrPolozky(bool tichy)
{
    if (tichy)
        return;
    for (CBoPomerMes& pomerMes : m_pomery)
        pripravaDropVysledky(pomerMes, 3021, 3027);
}

namespace {

// The list is one of the month's own and is refilled in place, while the month itself goes into
// each decision. An earlier content is always dropped, even when no relation gives an entry.
void pripravaSeznam2008(CBoPracMes& mesic, CBoPracMes::Ucasti2008& seznam, int cislo, int priznak,
                        CBoPomerMesRozhodnuti& rozhodnuti)
{
    seznam.clear();
    for (CBoPomerMes& pomerMes : mesic.m_pomery) {
        const CAoPojPPInfo info = rozhodnuti.GetUcast2008(cislo, pomerMes, mesic, priznak);
        if (!info.IsPrazdne())
            seznam.push_back(info);
    }
}

const CAoPracPomerS* pripravaPrvniPomer(const CBoPracMes& mesic,
                                        const CBoPracMes::Ucasti2008& seznam)
{
    if (seznam.empty())
        return nullptr;
    // Entries of 2008 carry the relation's number instead of a pointer, so the relation month is
    // looked up again. The result is null for an empty list, an unknown number or a relation month
    // with no relation bound.
    const CBoPomerMes* pomerMes = mesic.FindPomer(seznam.front().cisloPp);
    return pomerMes ? pomerMes->GetPomer() : nullptr;
}

} // namespace

void CBoPracMes::Prepare2008Seznam1(int priznak, CBoPomerMesRozhodnuti& rozhodnuti)
{
    pripravaSeznam2008(*this, m_ucast2008Seznam1, 1, priznak, rozhodnuti);
}

void CBoPracMes::Prepare2008Seznam2(int priznak, CBoPomerMesRozhodnuti& rozhodnuti)
{
    pripravaSeznam2008(*this, m_ucast2008Seznam2, 2, priznak, rozhodnuti);
}

void CBoPracMes::Prepare2008Seznam3(int priznak, CBoPomerMesRozhodnuti& rozhodnuti)
{
    pripravaSeznam2008(*this, m_ucast2008Seznam3, 3, priznak, rozhodnuti);
}

// GetZdanPrispevky2008 grants the taxable contributions to this relation alone, so the order of
// the first list decides who gets them.
const CAoPracPomerS* CBoPracMes::GetPomer2008Seznam1() const
{
    return pripravaPrvniPomer(*this, m_ucast2008Seznam1);
}

const CAoPracPomerS* CBoPracMes::GetPomer2008Seznam2() const
{
    return pripravaPrvniPomer(*this, m_ucast2008Seznam2);
}

const CAoPracPomerS* CBoPracMes::GetPomer2008Seznam3() const
{
    return pripravaPrvniPomer(*this, m_ucast2008Seznam3);
}

void CBoPracMes::PrepareUcastSeznamy(int priznak, CBoPomerMesRozhodnuti& rozhodnuti)
{
    PrepareUcastSeznamy(priznak);
    switch (GetUcastPriprava(m_obdobi)) {
    case UcastPriprava::Seznamy2009:
        // A non-zero priznak means that decisions are written to the relation months. Unlike
        // PrepareMesic, this path neither skips past months of other years nor sets the marks in
        // item 6000.
        BuildUcastSoc(false, priznak != 0, rozhodnuti);
        BuildUcastZdr(false, priznak != 0, rozhodnuti);
        break;
    case UcastPriprava::Seznamy2008:
        // The lists of 2008 are built with 0 whatever priznak was passed in.
        Prepare2008Seznam1(0, rozhodnuti);
        Prepare2008Seznam2(0, rozhodnuti);
        Prepare2008Seznam3(0, rozhodnuti);
        break;
    case UcastPriprava::Zadne:
        break;
    }
}
