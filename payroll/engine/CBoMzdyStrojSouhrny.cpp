// The months before a month that its computation takes over from.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/engine/UlozenyMesic.h"

#include <algorithm>

namespace {

// How far after a past month the current month may lie for its items to count in it.
constexpr int kSouhrnyMesicuHistorie = 12;

// Of the month before P a month takes over only what runs on through an absence of P to P's
// last day: every step reads P's absences and nothing else of what P took over itself. A P
// without any absence hands on the same with or without the month before it.
bool souhrnyMaNepritomnost(const CBoPracMes& mesic)
{
    return std::any_of(mesic.m_pomery.begin(), mesic.m_pomery.end(),
                       [](const CBoPomerMes& pomer) { return !pomer.m_neprit.empty(); });
}

} // namespace

void CBoMzdyStroj::NastavPredchozi(CBoPracMes& mesic, bool zHistorie, int argument)
{
    const CBoMesicKontext* kontext = FindKontext();
    // A past month of the open employee as the stored months give it; false when the period
    // is not one (current or later, before the kept data, no relation in it).
    auto sestav = [&](CBoPracMes& cil, const CAoObdobi& obdobi) {
        if (!kontext)
            return false;
        if (!zHistorie)
            return LoadPracMes(cil, obdobi);
        if (!LoadHistorii(cil, obdobi))
            return false;
        if (GetKontext().GetAktualniObdobi().GetRozdilMesicu(obdobi) <= kSouhrnyMesicuHistorie)
            ZapoctiRozdily(cil, m_mesic, false);
        return true;
    };
    // Reads into the cache what building the month would read, the month itself not built.
    auto nacist = [&](const CAoObdobi& obdobi) {
        if (!kontext || !UlozenyMesic(*this, obdobi) || !zHistorie)
            return;
        const CAoObdobi aktualni = GetKontext().GetAktualniObdobi();
        for (CAoObdobi dalsi = obdobi.GetNext();
             dalsi.IsBefore(aktualni) && dalsi.GetRozdilMesicu(obdobi) <= kSouhrnyMesicuHistorie;
             dalsi.Next())
            if (!FindCacheMes(dalsi))
                UlozenyMesic(*this, dalsi);
    };

    // Whether building P from history would leave what it reads as stored: none of the
    // months merged into it holds an item of P's month (each read into the cache as the
    // building reads it).
    auto bezZmen = [&](const CAoObdobi& obdobi) {
        const CAoObdobi aktualni = GetKontext().GetAktualniObdobi();
        for (CAoObdobi dalsi = obdobi.GetNext();
             dalsi.IsBefore(aktualni) && dalsi.GetRozdilMesicu(obdobi) <= kSouhrnyMesicuHistorie;
             dalsi.Next()) {
            const CBoPracMes* pozdejsi = FindCacheMes(dalsi);
            if (!pozdejsi)
                pozdejsi = UlozenyMesic(*this, dalsi);
            if (pozdejsi && MaRozdily(*pozdejsi, obdobi.mesic))
                return false;
        }
        return aktualni.GetRozdilMesicu(obdobi) > kSouhrnyMesicuHistorie ||
               !MaRozdily(m_mesic, obdobi.mesic);
    };

    const CAoObdobi p = mesic.GetObdobi().GetPrev();
    const CAoObdobi pp = p.GetPrev();
    // What is known of the stored rows of P and the month before it, asked once for both where
    // neither is kept yet: only reads come between the two reads below.
    const RadkyMesice radky = kontext && !m_jenProCteni && !FindCacheMes(p) && !FindCacheMes(pp)
                                  ? RadkyMinulychMesicu(*this, pp, p)
                                  : RadkyMesice::Zjistit;
    const CBoPracMes* ulozeny = kontext ? UlozenyMesic(*this, p, radky) : nullptr;
    if (!ulozeny) {
        mesic.NavazatPredchozi(nullptr, argument, m_vlastniKroky.get());
        return;
    }
    // A P without absences that its building would not change is read in place, the month
    // before it not built at all.
    if (!souhrnyMaNepritomnost(*ulozeny) && (!zHistorie || bezZmen(p))) {
        // Only the month before P is left to read: the months after it that the building
        // would read are P itself and those after P that the test of changes has just read
        // (a month that cannot be read stays so when asked again).
        UlozenyMesic(*this, pp, radky);
        mesic.NavazatPredchozi(ulozeny, argument, m_vlastniKroky.get());
        return;
    }
    CBoPracMes predchozi(p);
    sestav(predchozi, p);
    if (souhrnyMaNepritomnost(predchozi)) {
        CBoPracMes predPredchozi(pp);
        predchozi.NavazatPredchoziCast(sestav(predPredchozi, pp) ? &predPredchozi : nullptr, 0);
    } else {
        nacist(pp);
    }
    mesic.NavazatPredchozi(&predchozi, argument, m_vlastniKroky.get());
}
