/*
 * Decides, for one relation month, how many minutes an absence takes from a given day and in what
 * order absences are walked. The day questions start from item 6000, read by GetUvazek, and from
 * the relation's shift calendar; the item's kind and the presence of that calendar choose between
 * agreed daily minutes and calendar minutes. The calculation method of a component code, looked up
 * through the month's context, then switches on the every-day rule, the leave rule for public
 * holidays and the sickness test. Nothing is cached, so each call reads the month as it stands at
 * that moment.
 */
#include "payroll/absence/PomerMesNeprit.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

bool pomerMesNepritPoradiDavka(quint16 kod)
{
    return (kod >= 2300 && kod <= 2599) || (kod >= 2800 && kod <= 2899);
}

bool pomerMesNepritPoradiNahrada(quint16 kod)
{
    return (kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233);
}

// The first calendar with `odkud` 0 and code 1 wins. The pointer leads into the month's own
// container, so it must not outlive a change to `m_kalendare`; callers handle null as having no
// calendar.
const CAoPomerKalendarS* pomerMesNepritKalendar(const CBoPomerMes& mes)
{
    for (const CAoPomerKalendarS& k : mes.m_kalendare) {
        if (k.odkud == 0 && k.kod == 1)
            return &k;
    }
    return nullptr;
}

// The calendar's minutes of a date of its month; 0 for a date of another month (a record
// without its month is taken for the date's).
qint32 pomerMesNepritKalendarDne(const CAoPomerKalendarS& k, const COleDateTime& den)
{
    if (!PomerMesNeprit::IsPlatne(den) || (k.obdobi.mesic != 0 && !IsDatumInObdobi(den, k.obdobi)))
        return 0;
    // Days count from 1 and the array from 0, so the 15th reads element 14. The validity test
    // above has to come first, because the day is used as an index.
    return k.minden[std::size_t(den.GetDay() - 1)];
}

bool pomerMesNepritPoPa(const COleDateTime& den)
{
    return PomerMesNeprit::IsPlatne(den) && GetDenTydne(den) <= 5;
}

// Leave is not taken on a public holiday.
bool pomerMesNepritDovolena(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(kod);
    // The third method counts as leave for code 2005 alone; other codes with that method keep
    // their minutes on a public holiday.
    return vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL ||
           (vypocet == Vypocet::INT_NAHR_MINZK && kod == 2005);
}

bool pomerMesNepritSvatekVolba(const PomerMesNeprit::Uvazek& u, bool kalendar)
{
    // With option bit 0x01, kinds 2, 10, 11 and 12 that have a calendar are exempt from the
    // holiday rule, and the calendar's minutes decide on a holiday too.
    const bool kalendarovy = u.druh == 2 || u.druh == 10 || u.druh == 11 || u.druh == 12;
    return (u.volby & 0x01) && kalendarovy && kalendar;
}

bool pomerMesNepritVPomeru(const CBoPomerMes& mes, const COleDateTime& den)
{
    const CAoPracPomerS* pomer = mes.GetPomer();
    // Without a relation record there are no bounds to test, so every date counts as inside.
    if (!pomer)
        return true;
    return !IsDatumLessOd(den, pomer->praczac) && !IsDatumGreaterDo(den, pomer->prackon);
}

} // namespace

namespace PomerMesNeprit {

bool IsPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool IsNemoc(const CBoMesicKontext* kontext, const CBoNeprS& n)
{
    if (n.odkud != 0)
        return false;
    switch (kontext->GetSlozkyStav().GetVypocet(n.kod)) {
    case Vypocet::INT_DAV_MINZ:
        // These two codes share the method with the older sickness codes and can be told apart
        // only by their number.
        return n.kod != 2406 && n.kod != 2450;
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
        return true;
    default:
        return false;
    }
}

bool IsNavazujiciNemoc(const CBoNeprS& drivejsi, const CBoNeprS& pozdejsi)
{
    // An item ending on 10 March is continued by one starting on 11 March with `minzac` -1. A
    // start with minutes of its own breaks the chain, as does an empty date on either side.
    return IsPlatne(drivejsi.konec) && IsPlatne(pozdejsi.zacatek) &&
           GetRozdilDnu(pozdejsi.zacatek, drivejsi.konec) == 1 && pozdejsi.minzac == -1 &&
           pozdejsi.kod == drivejsi.kod &&
           ((pozdejsi.informace & 0x0002) == 0 || pozdejsi.cislo_obj == drivejsi.cislo_obj);
}

bool IsPo(const CBoNeprS& a, const CBoNeprS& b)
{
    if (!IsDatumEqual(a.zacatek, b.zacatek))
        return IsDatumGreaterOd(a.zacatek, b.zacatek);
    // This test must precede the comparison of last days: a benefit ending on the 20th still goes
    // before a compensation ending on the 14th when both start on the same day.
    if (pomerMesNepritPoradiDavka(a.kod) && pomerMesNepritPoradiNahrada(b.kod))
        return false;
    if (pomerMesNepritPoradiNahrada(a.kod) && pomerMesNepritPoradiDavka(b.kod))
        return true;
    if (IsDatumEqual(a.konec, b.konec))
        return a.CBoMzdaS::IsAfter(b);
    return IsDatumGreaterDo(a.konec, b.konec);
}

std::vector<CBoNeprS*> GetPoradi(std::list<CBoNeprS>& polozky)
{
    std::vector<CBoNeprS*> index;
    index.reserve(polozky.size());
    for (CBoNeprS& n : polozky) {
        auto it = index.begin();
        // The new item goes in front of the first one that sorts after it, so it lands behind its
        // equals. The index holds pointers to list nodes, which stay valid until the item itself
        // is erased.
        while (it != index.end() && !IsPo(**it, n))
            ++it;
        index.insert(it, &n);
    }
    return index;
}

std::vector<const CBoNeprS*> GetPoradi(const std::list<CBoNeprS>& polozky)
{
    // The cast only lets the other overload do the sorting; it does not change the items, and the
    // pointers are handed back as const.
    auto& seznam = const_cast<std::list<CBoNeprS>&>(polozky);
    const std::vector<CBoNeprS*> index = GetPoradi(seznam);
    return {index.begin(), index.end()};
}

Uvazek GetUvazek(const CBoPomerMes& mes)
{
    Uvazek u;
    const CBoMzdaS* p = mes.FindPolozka6000();
    if (!p)
        return u;
    u.polozka = true;
    // For `pocjed` 0x00020001 the kind is 2 and the options byte 1. The unsigned cast keeps a
    // negative value from spreading its sign in the shift.
    u.druh = quint8((quint32(p->pocjed) >> 16) & 0xFF);
    u.volby = quint8(p->pocjed & 0xFF);
    u.denne = p->sazba;
    if (u.druh == 2 && u.denne == 0) {
        if (const CAoPomerKalendarS* k = pomerMesNepritKalendar(mes)) {
            qint32 tyden = 0;
            for (int i = 0; i < 7; ++i)
                tyden += k->minsmena[std::size_t(i)];
            // Kind 2 without agreed minutes takes a fifth of the calendar's seven shift days: five
            // shifts of 480 make 2400, hence 480 a day. The division drops any remainder.
            u.denne = tyden / 5;
        }
    }
    return u;
}

bool IsKazdyDen(const CBoPomerMes& mes, quint16 kod)
{
    const CAoPracPomerS* pomer = mes.GetPomer();
    const quint8 zakon = pomer ? pomer->GetPlatovyZakon() : 0;
    if (zakon != 5 && zakon != 8)
        return false;
    switch (mes.GetKontext().GetSlozkyStav().GetVypocet(kod)) {
    case Vypocet::INT_DOV_MINZKPUL:
    case Vypocet::INT_SV_MINZK:
    case Vypocet::INT_NAHR_MINZK:
    case Vypocet::INT_PROCNAHR_MINZK:
    case Vypocet::INT_KC_MINZK:
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_PROCNAHR_MINNE:
    case Vypocet::INT_KC_MINNE:
    case Vypocet::INT_NEPL_MINNE:
    case Vypocet::INT_KRATD_MINZKPUL:
    case Vypocet::INTNAHR_PLAT_MINZK:
        return true;
    default:
        return false;
    }
}

qint32 GetHodinyDne(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod)
{
    const Uvazek u = GetUvazek(mes);
    // Without item 6000 the kind and the minutes are both 0, so this branch answers 0. The whole
    // `||` expression is the condition of the `?:`.
    if (u.druh == 0 || u.druh == 1)
        return IsKazdyDen(mes, kod) || pomerMesNepritPoPa(den) ? u.denne : 0;
    const CAoPomerKalendarS* k = pomerMesNepritKalendar(mes);
    return k ? pomerMesNepritKalendarDne(*k, den) : 0;
}

bool IsPracDen(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod)
{
    const Uvazek u = GetUvazek(mes);
    const CAoPomerKalendarS* k = pomerMesNepritKalendar(mes);
    const bool kazdyDen = IsKazdyDen(mes, kod);
    if (pomerMesNepritDovolena(mes.FindKontext(), kod) &&
        !pomerMesNepritSvatekVolba(u, k != nullptr) && mes.GetKontext().GetKonfig().IsSvatek(den))
        return false;
    if (!pomerMesNepritVPomeru(mes, den))
        return false;
    // A calendar decides here whatever the kind, whereas GetHodinyDne turns to it only for kinds
    // other than 0 and 1. Under the every-day rule even a date with 0 calendar minutes is a
    // working day.
    if (k)
        return kazdyDen || pomerMesNepritKalendarDne(*k, den) > 0;
    // The other kinds need a calendar to know their days, so without one no date qualifies, not
    // even under the every-day rule.
    if (u.druh != 0 && u.druh != 1)
        return false;
    return kazdyDen || pomerMesNepritPoPa(den);
}

qint32 GetMinutyNepritDne(const CBoPomerMes& mes, const CBoNeprS& neprit, const COleDateTime& den)
{
    if (!IsPlatne(den) || IsDatumLessOd(den, neprit.zacatek) ||
        IsDatumGreaterDo(den, neprit.konec) || !pomerMesNepritVPomeru(mes, den) ||
        IsKazdyDen(mes, neprit.kod))
        return 0;
    const Uvazek u = GetUvazek(mes);
    const CAoPomerKalendarS* k = pomerMesNepritKalendar(mes);
    // The holiday test stands before the first and last day tests, so leave beginning on a public
    // holiday yields 0 even with `minzac` set.
    if (pomerMesNepritDovolena(mes.FindKontext(), neprit.kod) &&
        !pomerMesNepritSvatekVolba(u, k != nullptr) && mes.GetKontext().GetKonfig().IsSvatek(den))
        return 0;
    // The value -1 means that the day has no minutes of its own and takes the full day below. For
    // an absence of a single day with both values set, `minzac` wins.
    if (IsDatumEqual(den, neprit.zacatek) && neprit.minzac != -1)
        return neprit.minzac;
    if (IsDatumEqual(den, neprit.konec) && neprit.minkon != -1)
        return neprit.minkon;
    return GetHodinyDne(mes, den, neprit.kod);
}

quint16 GetNoveCisloObj(const CBoPomerMes& mes)
{
    quint16 n = 1;
    for (const CBoNeprS& p : mes.m_neprit) {
        // The loop relies on own items standing at the front of the list; it stops at the first
        // foreign one. Own numbers 1, 4 and 2 give 5, so gaps are not filled.
        if (p.odkud != 0)
            break;
        if (p.cislo_obj >= n)
            n = quint16(p.cislo_obj + 1);
    }
    return n;
}

bool IsMesicNemoc(const CBoPomerMes& mes)
{
    const CBoMzdaS* p = mes.FindPolozka6000();
    return p && (p->informace & 0x0200) && mes.IsPojNemoc();
}

} // namespace PomerMesNeprit
