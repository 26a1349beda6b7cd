/*
 * Answers questions about one relation's absences in a month: amounts and tests for a code, day
 * counts, and whether an absence starts, continues or opens a new case. The functions that take a
 * list or a relation month do the work; those that take the engine and a position find the
 * relation first and give 0 or false when there is none. Starts and continuations are judged with
 * the help of the absence carried over from the previous month. Several loops stop at the first
 * item whose origin is not 0, so own items must come first in the list.
 */
#include "reports/variables/NepritomnostiPomeru.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"

#include <cstddef>

namespace {

constexpr quint16 kMaterska = 2450;
constexpr quint16 kRodicovska = 2500;

bool nepritVMesici(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    return datum.GetStatus() == COleDateTime::valid && datum.GetMonth() == obdobi.GetMesic() &&
           datum.GetYear() == obdobi.GetRok();
}

// The calendar days of an item, from its from date to its to date (a day without a to date).
qint32 nepritKalendarniDny(const CBoNeprS& p)
{
    if (p.zacatek.GetStatus() != COleDateTime::valid || p.konec.GetStatus() != COleDateTime::valid)
        return 1;
    return GetRozdilDnu(p.konec, p.zacatek) + 1;
}

// Both pointers lead into the month that GetPracMes returns, so they must not outlive it. The
// period is set on success alone, so callers must test the list before they read *obdobi.
const std::list<CBoNeprS>* nepritSeznam(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                                        bool mesicFlag, const CAoObdobi** obdobi = nullptr)
{
    if (!stroj.IsPomerPos(pos))
        return nullptr;
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pos->cislo_pp) : nullptr;
    if (!pomerMes)
        return nullptr;
    if (obdobi)
        *obdobi = &mesic->GetObdobi();
    return &pomerMes->m_neprit;
}

} // namespace

qint32 GetCastkaKodu(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh)
{
    qint32 suma = 0;
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && MatchDruhFiltr(p.odkud, rezim, druh))
            suma += p.hodnota;
    return suma;
}

// An item with amount 0 still counts here, so this can be true where GetCastkaKodu gives 0.
bool HasKodNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh)
{
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && MatchDruhFiltr(p.odkud, rezim, druh))
            return true;
    return false;
}

bool IsKodDoKonce(const std::list<CBoNeprS>& neprit, quint16 kod, const CAoObdobi& obdobi)
{
    const int posledni = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && p.konec.GetStatus() == COleDateTime::valid &&
            p.konec.GetDay() == posledni)
            return true;
    return false;
}

bool HasNepritomnost20Dne(const COleDateTime& datum, const std::list<CBoNeprS>& neprit,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky)
{
    for (const CBoNeprS& p : neprit) {
        if (p.odkud != 0 || !(slozky.GetInfSumace(p.kod) & 0x20) ||
            !nepritVMesici(p.zacatek, obdobi))
            continue;
        // Both ends are inclusive, and an item without a valid end covers each later date: one
        // from the 10th with no end covers the 25th.
        if (!(datum < p.zacatek) &&
            (p.konec.GetStatus() != COleDateTime::valid || !(p.konec < datum)))
            return true;
    }
    return false;
}

qint32 GetDnyNepritomnostiMaska(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                                quint8 druh, const COleDateTime& konecPomeru)
{
    const bool konciVMesici = nepritVMesici(konecPomeru, obdobi);
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (!nepritVMesici(p.zacatek, obdobi) || !MatchDruhFiltr(p.odkud, rezim, druh) ||
            !(slozky.GetInfSumace(p.kod) & maska))
            continue;
        const int od = p.zacatek.GetDay();
        int doDne = p.konec.GetStatus() == COleDateTime::valid ? p.konec.GetDay() : od;
        if (konciVMesici) {
            // An item from the 10th to the 20th gives 6 days when the relation ends on the 15th.
            // One that begins after the end is skipped, since it would otherwise take days off the
            // sum: an end on the 5th would give 5 - 10 + 1 = -4.
            if (konecPomeru.GetDay() < od)
                continue;
            doDne = qMin(doDne, konecPomeru.GetDay());
        }
        dny += doDne - od + 1;
    }
    return dny;
}

qint32 GetDnyNepritomnostiOdDo(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                               const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                               quint8 druh, const COleDateTime& od, const COleDateTime& do_,
                               bool celeDny)
{
    // A limit clips a date of its own month and year; any other limit leaves the date as it
    // stands. With a window from the 10th to the 31st, an item from the 5th to the 20th counts 11
    // days.
    const auto stejnyMesic = [](const COleDateTime& a, const COleDateTime& b) {
        return a.GetStatus() == COleDateTime::valid && a.GetYear() == b.GetYear() &&
               a.GetMonth() == b.GetMonth();
    };
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (!nepritVMesici(p.zacatek, obdobi) || !MatchDruhFiltr(p.odkud, rezim, druh) ||
            !(slozky.GetInfSumace(p.kod) & maska))
            continue;
        COleDateTime zacatek = p.zacatek;
        if (stejnyMesic(od, zacatek) && zacatek < od)
            zacatek = od;
        COleDateTime konec = p.konec.GetStatus() == COleDateTime::valid ? p.konec : p.zacatek;
        if (stejnyMesic(do_, konec) && do_ < konec)
            konec = do_;
        if (konec < zacatek)
            continue;
        qint32 d = konec.GetDay() - zacatek.GetDay() + 1;
        // An item from the 5th to the 7th with minutes at both ends gives 3 - 1 - 1 = 1 day. For
        // an item of one day the end minutes are ignored, so minutes at both ends give 0 and not
        // -1.
        if (celeDny) {
            if (p.minzac > 0)
                --d;
            if (p.minkon > 0 && !(p.zacatek == p.konec))
                --d;
        }
        dny += d;
    }
    return dny;
}

// The rows follow the order of DruhPN, so a change to the enum needs the same change here. 2402
// gives column 2, which is true for Vse, PracovniUraz and PracovniUrazNad3Dny. The last two have
// equal rows because the length of a run is judged in GetPocetNovychPripaduPN.
bool JeKodDruhuPN(DruhPN druh, quint16 kod)
{
    // The codes of each kind, among 2300-2304 and 2400-2404 (by the last digit).
    constexpr bool kKody[][5] = {
        {true, true, true, true, true},     {true, false, false, false, true},
        {false, false, false, false, true}, {false, false, true, false, false},
        {false, false, true, false, false}, {false, true, false, true, false}};
    // The range test also guards the table: 2305 would give column 5, past the end of a row.
    if (!((kod >= 2300 && kod <= 2304) || (kod >= 2400 && kod <= 2404)))
        return false;
    return kKody[std::size_t(druh)][kod % 100];
}

qint32 GetDnyPN(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi, DruhPN druh)
{
    // The relation month also holds the parts of a long absence in the months after it: only
    // those beginning in the month count.
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (p.odkud != 0)
            break;
        if (nepritVMesici(p.zacatek, obdobi) && JeKodDruhuPN(druh, p.kod))
            dny += nepritKalendarniDny(p);
    }
    return dny;
}

qint32 GetCastkaMaterske(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                         bool mesicFlag)
{
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag);
    return neprit ? GetCastkaKodu(*neprit, kMaterska, rezim, druh) : 0;
}

bool HasMaterska(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                 bool mesicFlag)
{
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag);
    return neprit && HasKodNepritomnosti(*neprit, kMaterska, rezim, druh);
}

bool IsMaterskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag, &obdobi);
    return neprit && IsKodDoKonce(*neprit, kMaterska, *obdobi);
}

bool IsRodicovskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag, &obdobi);
    return neprit && IsKodDoKonce(*neprit, kRodicovska, *obdobi);
}

qint32 GetDnyPN(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag, DruhPN druh)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag, &obdobi);
    return neprit ? GetDnyPN(*neprit, *obdobi, druh) : 0;
}

// ---- the absence carried over from the previous month ----

namespace {

bool nepritPrvniDen(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid && datum.GetDay() == 1;
}

COleDateTime nepritDenPred(const COleDateTime& datum)
{
    return SubtractDny(datum, 1);
}

// The same lookup as nepritSeznam, but it gives the whole relation month, which also holds the
// carried absence.
const CBoPomerMes* nepritPomerMes(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    if (!stroj.IsPomerPos(pos))
        return nullptr;
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    return mesic ? mesic->FindPomer(pos->cislo_pp) : nullptr;
}

// The run of a work injury that ends on the month's last day goes on in the next month by items
// 2402 of the same certificate: whether the days of both come to more than 4.
bool nepritUrazPokracuje(CBoMzdyStroj& stroj, quint16 cisloPp, const CBoNeprS& uraz, qint32 dny)
{
    const CBoMesicKontext* kontext = stroj.FindKontext();
    if (!kontext)
        return false;
    const CAoObdobi obdobi = kontext->GetObdobi();
    const CAoObdobi aktualni = kontext->GetAktualniObdobi();
    if (!obdobi.IsBefore(aktualni))
        return false;
    const CAoObdobi dalsi = obdobi.GetNext();
    // Declared outside the branch because mesic may point to it until the function returns. The
    // current month is taken from the engine, and an earlier one is loaded into this temporary.
    CBoPracMes docasny(dalsi);
    const CBoPracMes* mesic = nullptr;
    if (dalsi.IsEqual(aktualni))
        mesic = &stroj.m_mesic;
    else if (stroj.LoadPracMes(docasny, dalsi))
        mesic = &docasny;
    const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(cisloPp) : nullptr;
    if (!pomerMes)
        return false;
    // The expected start moves on with each accepted item, so the items must stand in date order.
    // An injury on 29 and 30 June brings 2 days; an item from 1 to 3 July makes it 5 and the
    // answer true. An item without a valid end counts as one day and closes the chain, since no
    // next start follows from it.
    COleDateTime den = PlusDny(uraz.konec, 1);
    for (const CBoNeprS& p : pomerMes->m_neprit) {
        if (p.odkud != 0)
            break;
        if (p.kod != 2402 || !(p.zacatek == den) || (p.informace & 0x02) ||
            p.doklad_cislo != uraz.doklad_cislo)
            continue;
        dny += nepritKalendarniDny(p);
        if (dny > 4)
            return true;
        if (p.konec.GetStatus() != COleDateTime::valid)
            break;
        den = PlusDny(p.konec, 1);
    }
    return false;
}

} // namespace

const CBoNeprS* GetPredchoziNepritomnost(const CBoPomerMes& mes)
{
    return mes.m_pNavazNepr ? &*mes.m_pNavazNepr : nullptr;
}

bool IsKodNemociNavaznost(quint16 kod)
{
    return (kod >= 2300 && kod <= 2305) || kod == 2350 || (kod >= 2400 && kod <= 2405) ||
           kod == 2450;
}

// The code alone is compared with the carried absence, not the dates: with 2400 carried over, an
// item 2400 is not new, while an item 2401 is.
bool IsNovaNemoc(const CBoPomerMes& mes, const CAoObdobi& obdobi)
{
    const CBoNeprS* predchozi = GetPredchoziNepritomnost(mes);
    for (const CBoNeprS& p : mes.m_neprit)
        if (p.odkud == 0 && nepritVMesici(p.zacatek, obdobi) && IsKodNemociNavaznost(p.kod) &&
            (!predchozi || predchozi->kod != p.kod))
            return true;
    return false;
}

bool IsKodZacatek(const CBoPomerMes& mes, const CAoObdobi& obdobi, quint16 kod, quint8 rezim,
                  quint8 druh)
{
    const CBoNeprS* predchozi = GetPredchoziNepritomnost(mes);
    for (const CBoNeprS& p : mes.m_neprit) {
        if (p.kod != kod || !MatchDruhFiltr(p.odkud, rezim, druh) ||
            !nepritVMesici(p.zacatek, obdobi))
            continue;
        // Unlike in IsNovaNemoc, a start after the 1st counts even when the carried absence has
        // the same code.
        if (!nepritPrvniDen(p.zacatek) || !predchozi || predchozi->kod != kod)
            return true;
    }
    return false;
}

bool IsOcrZacatek(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                  bool mesicFlag)
{
    const CBoPomerMes* mes = nepritPomerMes(stroj, pos, mesicFlag);
    const CBoMesicKontext* kontext = stroj.FindKontext();
    // The period comes from the month context, whereas IsMaterskaZacatek takes it from the month
    // that mesicFlag picks.
    return mes && kontext && IsKodZacatek(*mes, kontext->GetObdobi(), 2406, rezim, druh);
}

bool IsMaterskaZacatek(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                       bool mesicFlag)
{
    const CAoObdobi* obdobi = nullptr;
    if (!nepritSeznam(stroj, pos, mesicFlag, &obdobi))
        return false;
    const CBoPomerMes* mes = nepritPomerMes(stroj, pos, mesicFlag);
    return mes && IsKodZacatek(*mes, *obdobi, kMaterska, rezim, druh);
}

qint32 GetDnyNemocMesic(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                        const CBoSlozkyStav& slozky, const CAoPracPomerS& pomer,
                        bool zacatekNemocenske)
{
    const qint32 dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // Items are cut at the relation's end, so an absence that begins after prackon in the same
    // month does not bring in the whole month.
    if (!zacatekNemocenske)
        return GetDnyNepritomnostiMaska(neprit, obdobi, slozky, 0x20, 0, 0, pomer.prackon) >= 1
                   ? dnu
                   : 0;
    if (!nepritVMesici(pomer.praczac, obdobi))
        return dnu;
    // The month alone is compared: a start of insurance in the same month of another year
    // counts as this one.
    const COleDateTime& nemocenske = pomer.nempzac;
    if (nemocenske.GetStatus() != COleDateTime::valid || nemocenske.GetMonth() != obdobi.GetMesic())
        return 0;
    // A start on the 12th of a 30-day month gives 30 - 12 + 1 = 19 days.
    return dnu - nemocenske.GetDay() + 1;
}

qint32 GetDnyNemocMesic(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool zacatekNemocenske)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, true, &obdobi);
    const CBoMesicKontext* kontext = stroj.FindKontext();
    if (!neprit || !kontext)
        return 0;
    return GetDnyNemocMesic(*neprit, *obdobi, kontext->GetSlozkyStav(), *pos, zacatekNemocenske);
}

bool IsParKoduNemoci(const CBoSlozkyStav& slozky, quint16 a, quint16 b)
{
    const auto v = [](quint16 kod, quint16 od, quint16 po) { return kod >= od && kod <= po; };
    // A code in 2300-2305 settles the matter at once: 2301 with 2305 is a pair, 2304 with 2404 is
    // not. Where just one code lies in 2400-2405, the calculation methods below decide.
    if (v(a, 2300, 2305) || v(b, 2300, 2305))
        return v(a, 2300, 2305) && v(b, 2300, 2305);
    if (a == 2350 || b == 2350 || a == 2450 || b == 2450)
        return a == b;
    if (v(a, 2400, 2405) && v(b, 2400, 2405))
        return true;
    const quint8 va = slozky.GetVypocet(a);
    const quint8 vb = slozky.GetVypocet(b);
    return (va == 68 || va == 69) && (vb == 68 || vb == 69);
}

bool IsNavazujiciNemoc(const CBoPomerMes& mes, const CBoNeprS& n, const CBoSlozkyStav& slozky)
{
    if (!IsKodNemociNavaznost(n.kod) || n.zacatek.GetStatus() != COleDateTime::valid)
        return false;
    const COleDateTime den = nepritDenPred(n.zacatek);
    // For an item from the 1st the day before lies in the previous month, so the carried absence
    // is asked. Bit 0x02 of informace rules out a continuation here, while within the month it
    // demands the same cislo_obj.
    if (nepritPrvniDen(n.zacatek)) {
        const CBoNeprS* p = GetPredchoziNepritomnost(mes);
        return p && IsParKoduNemoci(slozky, p->kod, n.kod) && !(n.informace & 0x02) &&
               p->konec == den;
    }
    for (const CBoNeprS& p : mes.m_neprit) {
        if (!IsParKoduNemoci(slozky, p.kod, n.kod) ||
            ((n.informace & 0x02) && p.cislo_obj != n.cislo_obj))
            continue;
        // Within the month an adjoining end is not enough, as the item must also carry -1 in
        // minzac. With it, an item from the 11th continues one that ended on the 10th.
        if (p.konec.GetStatus() == COleDateTime::valid && p.konec == den && n.minzac == -1)
            return true;
    }
    return false;
}

qint32 GetPocetNovychPripaduPN(const CBoPomerMes& mes, DruhPN druh, CBoMzdyStroj* stroj,
                               const CAoObdobi& obdobi, const CAoObdobi& prvniObdobi)
{
    // As in GetDnyPN, the parts of the months after the period in use are not its cases.
    const CBoNeprS* predchozi = GetPredchoziNepritomnost(mes);
    const COleDateTime prvniDat = prvniObdobi.GetRok() != 0
                                      ? InitDatum(prvniObdobi.rok, prvniObdobi.mesic, 1)
                                      : COleDateTime();
    qint32 pocet = 0;
    // Used for PracovniUrazNad3Dny: true while the current run has not been counted, so a run of
    // several items adds one case, at the item where its days reach 5.
    bool ceka = true;
    for (const CBoNeprS& n : mes.m_neprit) {
        if (n.odkud != 0)
            break;
        if (!JeKodDruhuPN(druh, n.kod) || !nepritVMesici(n.zacatek, obdobi))
            continue;
        qint32 dny = nepritKalendarniDny(n);
        const COleDateTime pred = nepritDenPred(n.zacatek);
        bool pokracuje = false;
        // Without this an item from the 1st does not count as a continuation, and a later one
        // continues just an item with the same cislo_obj.
        const bool vlastniPripad = (n.GetRelaceInfo() & 0x01) == 0;
        if (nepritPrvniDen(n.zacatek)) {
            if (predchozi) {
                if (predchozi->kod == n.kod && !(n.informace & 0x02) && predchozi->konec == pred &&
                    vlastniPripad) {
                    // The case began in an earlier month. Its days are dropped and ceka is
                    // cleared, so that a later item bringing the run to 5 days is not counted
                    // here.
                    pokracuje = true;
                    dny = 0;
                    ceka = false;
                }
            } else if (prvniDat.GetStatus() == COleDateTime::valid && n.zacatek == prvniDat &&
                       vlastniPripad) {
                // The case began before the program's data.
                pokracuje = true;
                dny = 0;
                ceka = false;
            } else {
                ceka = true;
            }
        } else {
            for (const CBoNeprS& l : mes.m_neprit) {
                if (l.odkud != 0)
                    break;
                if (l.kod != n.kod || ((n.informace & 0x02) && l.cislo_obj != n.cislo_obj) ||
                    l.konec.GetStatus() != COleDateTime::valid || !(l.konec == pred))
                    continue;
                if (n.minzac == -1 && (l.cislo_obj == n.cislo_obj || vlastniPripad)) {
                    pokracuje = true;
                    // An injury from the 3rd to the 5th and its continuation from the 6th to the
                    // 8th make 3 + 3 = 6 days, so the second item brings the case.
                    dny += nepritKalendarniDny(l);
                }
                // The first item that ends on the day before settles the question, whether or not
                // it was accepted.
                break;
            }
            if (!pokracuje)
                ceka = true;
        }
        // For the other kinds each item that continues nothing is one case, whatever its length.
        if (druh != DruhPN::PracovniUrazNad3Dny) {
            pocet += pokracuje ? 0 : 1;
            continue;
        }
        if (dny >= 5 && ceka) {
            ++pocet;
            // A run still short of 5 days on the last day of its month may reach them in the next,
            // as one from 28 to 30 June does with 2 more days. Without an engine it is not
            // followed and adds no case.
            ceka = false;
        } else if (dny < 5 && stroj && n.konec.GetStatus() == COleDateTime::valid &&
                   n.konec.GetDay() == GetPocetDnu(n.konec.GetMonth(), n.konec.GetYear()) &&
                   mes.GetPomer() &&
                   nepritUrazPokracuje(*stroj, mes.GetPomer()->cislo_pp, n, dny)) {
            ++pocet;
            ceka = false;
        }
    }
    return pocet;
}
