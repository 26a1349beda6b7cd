// Adding, changing, finding and removing the absences of a relation month, and splitting the
// other absences again after one of them changed, so that absences that depend on each other
// (a sickness and the compensation that follows it) are recomputed together.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the absence list of a relation month consistent while items are added, changed and
// removed. The parts of one interval share an interval number, so removal works on that number
// instead of on a single item, and can hand freed part numbers and used leave back. When asked to,
// removal then has the remaining own intervals split again, one at a time, by the step object
// passed in. Adding and changing share one routine that fills the fields, and they start no new
// splitting themselves.
void nepritomnostiNastav(CBoNeprS& n, const COleDateTime& zacatek, qint16 minzac,
                         const COleDateTime& konec, qint16 minkon, qint64 zapVydelek,
                         qint32 dokladCislo, qint32 dokladMater, qint16 procKratit,
                         const CBoMzdaS& h, qint16 pracDny, qint16 predkalDny, qint16 predpracDny,
                         quint16 infstatis, const QString& dokladList)
{
    n.SetAll(h.hodnota, h.sazba, h.pocjed, h.pocdal, h.sazba_mes, h.sazba_hod, h.sazba_ext,
             h.informace, h.relace_info, h.infoauto, h.cislo_zdroj, h.cislo_stred, h.cislo_cinnost,
             h.cislo_zakazka);
    // The interval number is set apart from SetAll and comes from the passed values, while
    // `odkud`, `kod` and `cislo` of the item stay untouched.
    n.cislo_obj = h.cislo_obj;
    n.zacatek = zacatek;
    n.minzac = minzac;
    n.konec = konec;
    n.minkon = minkon;
    n.SetZapVydelek(zapVydelek);
    n.doklad_cislo = dokladCislo;
    n.doklad_mater = dokladMater;
    n.proc_kratit = procKratit;
    n.prac_dny = pracDny;
    n.predkal_dny = predkalDny;
    n.predprac_dny = predpracDny;
    n.infstatis = infstatis;
    n.doklad_list = dokladList;
}

// Leave taken back from the counter its first day belongs to: a year before the current one
// the previous year's, a later month of the current year the later months', else the counter
// up to the current month.
void nepritomnostiVratDovolenou(const CBoMesicKontext* kontext, CAoPracPomerS& pomer,
                                const CBoNeprS& n)
{
    // Only the two leave computations below use the counters; an item with another computation
    // leaves the relation unchanged.
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(n.kod);
    if (vypocet != Vypocet::INT_DOV_MINZKPUL && vypocet != Vypocet::INT_KRATD_MINZKPUL)
        return;
    const CAoObdobi& aktualni = kontext->GetAktualniObdobi();
    // The first day alone decides, so leave that runs over the end of a month or year goes back
    // whole to one counter. With 5/2010 as the current month, a start in 12/2009 lowers last
    // year's counter, 7/2010 the later one and 3/2010 this year's.
    const CAoObdobi obdobi = CAoObdobi::InitFromDatum(n.zacatek);
    if (obdobi.rok < aktualni.rok)
        pomer.SetDovCerpanoLoni(qint16(pomer.GetLVycerppocmes() - n.sazba));
    else if (obdobi.IsAfter(aktualni))
        pomer.SetDovCerpanoPozdeji(qint16(qint16(pomer.GetVycerpbudouc()) - n.sazba));
    else
        pomer.SetDovCerpanoLetos(qint16(pomer.GetVycerppocmes() - n.sazba));
}

} // namespace

// The origin, code and number come from the last three arguments, not from `hodnoty`, which
// supplies the amounts and the interval number. The returned reference is the one AddNeprit gives.
CBoNeprS& CBoPomerMes::PridejNepr(const COleDateTime& zacatek, qint16 minzac,
                                  const COleDateTime& konec, qint16 minkon, qint64 zapVydelek,
                                  qint32 dokladCislo, qint32 dokladMater, qint16 procKratit,
                                  const CBoMzdaS& hodnoty, qint16 pracDny, qint16 predkalDny,
                                  qint16 predpracDny, quint16 infstatis, const QString& dokladList,
                                  quint8 odkud, quint16 kod, quint8 cislo)
{
    // On a one-day absence a lone end minute is moved to the start: minutes -1 and 240 are stored
    // as 240 and -1, so a one-day part has one form only.
    if (minzac == -1 && minkon != -1 && IsDatumEqual(zacatek, konec)) {
        minzac = minkon;
        minkon = -1;
    }
    // The item's constructor refuses a code outside the item groups before anything is added.
    CBoNeprS neprit(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, cislo));
    nepritomnostiNastav(neprit, zacatek, minzac, konec, minkon, zapVydelek, dokladCislo,
                        dokladMater, procKratit, hodnoty, pracDny, predkalDny, predpracDny,
                        infstatis, dokladList);
    return AddNeprit(neprit);
}

// Rewrites the item in place, without moving it in the list or splitting others. The interval
// number is overwritten too, so `hodnoty` must carry the old one if the item is to stay in its
// interval. The one-day minute shift of PridejNepr is not applied here.
void CBoPomerMes::ZmenNepr(CBoNeprS& neprit, const COleDateTime& zacatek, qint16 minzac,
                           const COleDateTime& konec, qint16 minkon, qint64 zapVydelek,
                           qint32 dokladCislo, qint32 dokladMater, qint16 procKratit,
                           const CBoMzdaS& hodnoty, qint16 pracDny, qint16 predkalDny,
                           qint16 predpracDny, quint16 infstatis, const QString& dokladList)
{
    nepritomnostiNastav(neprit, zacatek, minzac, konec, minkon, zapVydelek, dokladCislo,
                        dokladMater, procKratit, hodnoty, pracDny, predkalDny, predpracDny,
                        infstatis, dokladList);
}

// Gives the first match in list order, or null. Number 0 stands for any number, and the pointer
// refers to the item inside the list, so it ends with that item's removal.
CBoNeprS* CBoPomerMes::FindNepr(quint8 odkud, quint16 kod, quint8 cislo)
{
    for (CBoNeprS& n : m_neprit) {
        if (n.odkud == odkud && n.kod == kod && (cislo == 0 || n.cislo == cislo))
            return &n;
    }
    return nullptr;
}

// Removes the whole interval of the item, not just the item passed. With interval number 0 nothing
// is removed, yet the other absences are still split again if `rozdelit` is set.
void CBoPomerMes::OdeberNepr(CBoPracMes& pracMes, const CBoNeprS& neprit, VolnaCisla* volna,
                             bool rozdelit, CBoMzdyStrojKroky* kroky)
{
    if (volna) {
        volna->kod2210.clear();
        volna->ostatni.clear();
    }
    // The item may be one of those removed.
    const quint16 n = neprit.cislo_obj;
    const quint16 k = neprit.kod;
    if (n != 0) {
        for (auto it = m_neprit.begin(); it != m_neprit.end();) {
            // The iterator steps on before the erase, which would otherwise invalidate it.
            const auto aktualni = it++;
            if (aktualni->odkud != 0 || aktualni->cislo_obj != n)
                continue;
            // Freed numbers are collected in list order, those of code 2210 apart from the rest.
            if (volna)
                (aktualni->kod == 2210 ? volna->kod2210 : volna->ostatni)
                    .push_back(aktualni->cislo);
            // The leave must go back before the erase, because the amount and the first day are
            // read from the item itself.
            if (m_pomer)
                nepritomnostiVratDovolenou(FindKontext(), *m_pomer, *aktualni);
            m_neprit.erase(aktualni);
        }
        // The further 2xxx items of the interval (the wage-item list holds them here).
        for (auto it = m_mzdy.begin(); it != m_mzdy.end();) {
            const auto aktualni = it++;
            // The integer division picks codes 2000 to 2999. These items add nothing to the freed
            // numbers and return no leave.
            if (aktualni->odkud == 0 && aktualni->kod / 1000 == 2 && aktualni->cislo_obj == n)
                m_mzdy.erase(aktualni);
        }
    }
    if (rozdelit)
        RozdelOstatni(pracMes, k, n, kroky);
}

// Unlike OdeberNepr, this removal changes neither the leave counters nor the wage list.
void CBoPomerMes::OdeberNepr09(CBoPracMes& pracMes, const CBoNeprS& neprit, VolnaCisla* volna,
                               bool rozdelit, CBoMzdyStrojKroky* kroky)
{
    // The 2009 engine keeps one store of freed numbers, for the parts of its own code.
    if (volna)
        volna->ostatni.clear();
    const quint16 n = neprit.cislo_obj;
    const quint16 k = neprit.kod;
    for (auto it = m_neprit.begin(); it != m_neprit.end();) {
        const auto aktualni = it++;
        if (aktualni->odkud != 0 || aktualni->cislo_obj != n)
            continue;
        // Parts of another code in the same interval are removed as well, but their numbers are
        // not reported.
        if (volna && aktualni->kod == k)
            volna->ostatni.push_back(aktualni->cislo);
        m_neprit.erase(aktualni);
    }
    if (rozdelit)
        RozdelOstatni09(pracMes, k, n, kroky);
}

// Goes by the interval number alone, whatever the origin, and neither returns leave nor splits
// anything again.
void CBoPomerMes::OdeberNeprInterval(CBoPracMes&, const CBoNeprS& neprit)
{
    // The number is copied first and captured by value, since `neprit` may itself be erased during
    // the walk.
    const quint16 n = neprit.cislo_obj;
    m_neprit.remove_if([n](const CBoNeprS& x) { return x.cislo_obj == n; });
}

namespace {

// Splits every own interval of the relation month once, except those already handled, taking
// the walk order anew after each split (the split changes the absences).
template <class Rozdelit, class Test>
void nepritomnostiRozdelVse(CBoPomerMes& mes, quint16 cisloObj, Test rozdelitKod, Rozdelit rozdel)
{
    // Starting with the number of the interval just changed keeps that one from being split again.
    // With intervals 1, 2 and 3 and a change in 2, only 1 and 3 are visited.
    std::vector<quint16> hotove{cisloObj};
    for (;;) {
        // The pointers are fetched anew in each pass because a split may have erased the items the
        // old ones pointed to.
        const std::vector<CBoNeprS*> poradi = PomerMesNeprit::GetPoradi(mes.m_neprit);
        CBoNeprS* dalsi = nullptr;
        for (CBoNeprS* n : poradi) {
            if (n->odkud != 0 ||
                std::find(hotove.begin(), hotove.end(), n->cislo_obj) != hotove.end())
                continue;
            dalsi = n;
            break;
        }
        if (!dalsi)
            return;
        // The number is noted before the split, as the item may be gone afterwards, and before the
        // code test, so that a skipped interval is not picked again and the loop can end.
        hotove.push_back(dalsi->cislo_obj);
        if (rozdelitKod(dalsi->kod))
            rozdel(*dalsi);
    }
}

} // namespace

// A removed code that is not an interval component leaves the others as they are. Without `kroky`
// the walk runs but changes nothing.
void CBoPomerMes::RozdelOstatni(CBoPracMes& pracMes, quint16 kod, quint16 cisloObj,
                                CBoMzdyStrojKroky* kroky)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    if (!IsIntervalovaSlozka(slozky, kod))
        return;
    nepritomnostiRozdelVse(
        *this, cisloObj, [&slozky](quint16 k) { return IsIntervalovaSlozkaBezKraceni(slozky, k); },
        [&](CBoNeprS& n) {
            if (kroky)
                kroky->RozdelNepritomnost(*this, n, false, pracMes);
        });
}

// Here only code 2300 affects others, and only intervals of that code are split again.
void CBoPomerMes::RozdelOstatni09(CBoPracMes& pracMes, quint16 kod, quint16 cisloObj,
                                  CBoMzdyStrojKroky* kroky)
{
    if (kod != 2300)
        return;
    nepritomnostiRozdelVse(
        *this, cisloObj, [](quint16 k) { return k == 2300; },
        [&](CBoNeprS& n) {
            if (kroky)
                kroky->RozdelNepritomnost(*this, n, true, pracMes);
        });
}

void CBoPomerMes::OdeberMzdy0()
{
    // The walk stops at the first item of another origin, so it relies on the origin 0 items
    // standing first in the list. Among them, codes from 2000 up are kept.
    for (auto it = m_mzdy.begin(); it != m_mzdy.end() && it->odkud == 0;) {
        if (it->kod < 2000)
            it = m_mzdy.erase(it);
        else
            ++it;
    }
}
