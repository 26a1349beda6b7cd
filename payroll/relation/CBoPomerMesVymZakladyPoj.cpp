/*
 * Adds up a month's social and health bases from wage items and absences and keeps them as result
 * items 3015, 3018, 3021, 3022 and 3023. SpoctiVymZaklady drives this: it sorts the existing
 * result items by origin, sums the origin-0 amounts, then writes or removes the items in two
 * passes. For a month before the current one the change goes to `sazba` as a difference; otherwise
 * the base itself goes to `pocjed`. Walks limited to one origin need lists in rising order of
 * origin. The maternity getters at the end only read the absence list.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <array>
#include <list>

// The wage list holds the wage items (1xxx) and the compensation items (2xxx) together, in
// the order of origin and code, so one walk over it covers both.

namespace {

// Health-base split by the item's flags word: worker-only 0x0400 alone, employer-only 0x0010
// alone.
constexpr quint16 kVymZakPojPracovnik = 0x0400;
constexpr quint16 kVymZakPojZamestnavatel = 0x0010;

// A relation without GetPomer() counts as not having law code 7, so the callers need no null check
// of their own.
bool vymZakPojPestoun(const CBoPomerMes& pm)
{
    return pm.GetPomer() && pm.GetPomer()->GetPlatovyZakon() == 7;
}

// Walks the items of one origin (0: the leading run; else skips lower origins and stops
// beyond) or of every origin.
template <class Seznam, class Funkce>
void vymZakPojPuvod(const Seznam& seznam, bool vse, quint8 odkud, Funkce f)
{
    for (const auto& polozka : seznam) {
        // With `vse` set, `odkud` is ignored. Otherwise, for origins 0, 0, 3, 5 and a wanted 3,
        // the walk skips two items, takes one and stops at 5; an unsorted list would end it too
        // early.
        if (!vse) {
            if (polozka.odkud < odkud)
                continue;
            if (polozka.odkud > odkud)
                break;
        }
        f(polozka);
    }
}

// An absence counts when it does not begin after the month asked for.
bool vymZakPojNeprVMesici(const CBoNeprS& neprit, const CAoObdobi& obdobi)
{
    CAoObdobi obdobiNepr;
    neprit.GetObdobi(obdobiNepr);
    return !obdobi.IsBefore(obdobiNepr);
}

qint64 vymZakPojSocMzdy(const CBoPomerMes& pm, const std::list<CBoMzdaS>& seznam,
                        const CBoSlozkyStav& slozky, bool vse, quint8 odkud, bool jen0Pestoun)
{
    const bool pestoun = vymZakPojPestoun(pm);
    qint64 suma = 0;
    vymZakPojPuvod(seznam, vse, odkud, [&](const CBoMzdaS& p) {
        // Under law code 7 code 1120 alone counts, and `jen0Pestoun` narrows it further to origin
        // 0. Other relations are not touched by that flag.
        if (pestoun && (p.kod != 1120 || (jen0Pestoun && p.odkud != 0)))
            return;
        if (slozky.IsDanZapocet08(p.kod))
            suma += p.hodnota;
    });
    return suma;
}

qint64 vymZakPojSocNepr(const CBoPomerMes& pm, const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                        bool vse, quint8 odkud)
{
    // Under law code 7 absences add nothing to the social base.
    if (vymZakPojPestoun(pm))
        return 0;
    qint64 suma = 0;
    vymZakPojPuvod(pm.m_neprit, vse, odkud, [&](const CBoNeprS& n) {
        if (vymZakPojNeprVMesici(n, obdobi) && slozky.IsDanZapocet08(n.kod))
            suma += n.hodnota;
    });
    return suma;
}

void vymZakPojRozdel(quint16 informace, qint64 castka, qint64& pracovnik, qint64& zamestnavatel)
{
    // The two bits are exclusive: 0x0400 goes to the worker and 0x0010 to the employer, while
    // 0x0410 or neither bit goes to no one. Such an amount still stays in the total that the
    // caller keeps.
    const bool p = informace & kVymZakPojPracovnik;
    const bool z = informace & kVymZakPojZamestnavatel;
    if (p && !z)
        pracovnik += castka;
    else if (z && !p)
        zamestnavatel += castka;
}

bool vymZakPojNeplaceno(quint8 vypocet)
{
    return vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE;
}

} // namespace

void CBoPomerMes::SumaSocZakladPuvod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                     quint8 odkud, qint64& suma) const
{
    // Without social insurance the caller's running total is reset to 0, not left as it was.
    // Otherwise amounts are added to it, so a caller who wants this origin alone must pass in 0.
    if (!IsPojSoc()) {
        suma = 0;
        return;
    }
    suma += vymZakPojSocMzdy(*this, m_mzdy, slozky, false, odkud, false);
    suma += vymZakPojSocNepr(*this, slozky, obdobi, false, odkud);
}

void CBoPomerMes::SumaSocZaklad(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                qint64& suma) const
{
    if (!IsPojSoc()) {
        suma = 0;
        return;
    }
    suma += vymZakPojSocMzdy(*this, m_mzdy, slozky, true, 0, false);
    suma += vymZakPojSocNepr(*this, slozky, obdobi, true, 0);
}

void CBoPomerMes::SumaSocZakladPuvod0(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                      qint64& suma) const
{
    if (!IsPojSoc()) {
        suma = 0;
        return;
    }
    // The last argument is the sole difference from SumaSocZaklad: under law code 7, wage items of
    // other origins drop out.
    suma += vymZakPojSocMzdy(*this, m_mzdy, slozky, true, 0, true);
    suma += vymZakPojSocNepr(*this, slozky, obdobi, true, 0);
}

void CBoPomerMes::SumaZdrZakladPuvod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                     quint8 odkud, qint64& suma, qint64& pracovnik,
                                     qint64& zamestnavatel) const
{
    // All three totals are cleared, including what the caller had gathered before the call.
    if (!IsUcastZdr()) {
        suma = 0;
        pracovnik = 0;
        zamestnavatel = 0;
        return;
    }
    const auto mzdy = [&](const std::list<CBoMzdaS>& seznam) {
        vymZakPojPuvod(seznam, false, odkud, [&](const CBoMzdaS& p) {
            // The top-up items are left out here because the next walk counts them by `sazba`;
            // taking them in both would count them twice.
            if (slozky.GetVypocet(p.kod) != Vypocet::DANE_DOPL_POJ && slozky.IsDanZapocet10(p.kod))
                suma += p.hodnota;
        });
    };
    mzdy(m_mzdy);
    // Supplementary payments of insurance count a hundredth of their `sazba`.
    vymZakPojPuvod(m_mzdy, false, odkud, [&](const CBoMzdaS& p) {
        if (p.kod >= 2000 || slozky.GetVypocet(p.kod) != Vypocet::DANE_DOPL_POJ)
            return;
        // Whole-number division drops the remainder, so a `sazba` of 12399 adds 123.
        const qint64 castka = p.sazba / 100;
        suma += castka;
        vymZakPojRozdel(p.informace, castka, pracovnik, zamestnavatel);
    });
    vymZakPojPuvod(m_neprit, false, odkud, [&](const CBoNeprS& n) {
        if (!vymZakPojNeprVMesici(n, obdobi))
            return;
        // These absences count by `sazba` without asking IsDanZapocet10, and they alone among the
        // absences feed the worker and employer parts.
        if (vymZakPojNeplaceno(slozky.GetVypocet(n.kod))) {
            suma += n.sazba;
            vymZakPojRozdel(n.informace, n.sazba, pracovnik, zamestnavatel);
        } else if (slozky.IsDanZapocet10(n.kod)) {
            suma += n.hodnota;
        }
    });
}

// Covers items of every origin and does not ask IsUcastZdr, unlike SumaZdrZakladPuvod. The top-up
// items are left out entirely, but unpaid absences still count by `sazba`.
qint64 CBoPomerMes::SumaZdrZakladBezDoplatku(const CBoSlozkyStav& slozky,
                                             const CAoObdobi& obdobi) const
{
    qint64 suma = 0;
    const auto mzdy = [&](const std::list<CBoMzdaS>& seznam) {
        for (const CBoMzdaS& p : seznam) {
            if (slozky.GetVypocet(p.kod) != Vypocet::DANE_DOPL_POJ && slozky.IsDanZapocet10(p.kod))
                suma += p.hodnota;
        }
    };
    mzdy(m_mzdy);
    for (const CBoNeprS& n : m_neprit) {
        if (!vymZakPojNeprVMesici(n, obdobi))
            continue;
        if (vymZakPojNeplaceno(slozky.GetVypocet(n.kod)))
            suma += n.sazba;
        else if (slozky.IsDanZapocet10(n.kod))
            suma += n.hodnota;
    }
    return suma;
}

// ---- the base items 3015, 3018, 3021, 3022, 3023 ----

void CBoPomerMes::SpoctiVymZaklady(const CAoObdobi& obdobi)
{
    // Without a context the bases are computed against a default-constructed component state.
    if (FindKontext()) {
        SpoctiVymZaklady(GetKontext().GetSlozkyStav(), obdobi);
    } else {
        const CBoSlozkyStav prazdny;
        SpoctiVymZaklady(prazdny, obdobi);
    }
}

void CBoPomerMes::TridVymZaklad(const CAoObdobi& obdobi, CBoMzdaS& polozka, qint64& vynechanoSazba,
                                qint64& vynechanoStred, bool& jiny, qint64& sumaSazba,
                                qint64& sumaStred, CBoMzdaS*& vlastni) const
{
    if (polozka.odkud == 0) {
        // If several origin-0 items share a code, the last one in the list is kept as the month's
        // own.
        vlastni = &polozka;
        return;
    }
    // From 2009 a value carried from a month before this one is already in its own month.
    if (polozka.odkud < obdobi.GetMesic() && obdobi.GetRok() > 2008) {
        vynechanoSazba += polozka.sazba;
        vynechanoStred += polozka.cislo_stred;
        return;
    }
    sumaSazba += polozka.sazba;
    sumaStred += polozka.cislo_stred;
    jiny = true;
}

namespace {

constexpr std::array<quint16, 5> kVymZakPojKody = {3015, 3018, 3021, 3022, 3023};

// Limits the value to the 32-bit range instead of letting it wrap: 3000000000 becomes 2147483647.
qint32 vymZakPojCislo(qint64 v)
{
    return qint32(std::clamp<qint64>(v, INT32_MIN, INT32_MAX));
}

void vymZakPojOdeber(std::list<CBoMzdaS>& seznam, const CBoMzdaS* polozka)
{
    // Removes the first item that IsEqual matches, not the one at the given address. The caller
    // must drop its pointer afterwards.
    for (auto it = seznam.begin(); it != seznam.end(); ++it) {
        if (it->IsEqual(*polozka)) {
            seznam.erase(it);
            return;
        }
    }
}

CBoMzdaS vymZakPojNova(quint16 kod)
{
    CBoMzdaS p;
    p.kod = kod;
    p.cislo = 1;
    return p;
}

} // namespace

void CBoPomerMes::SpoctiVymZaklady(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi)
{
    struct Kod
    {
        CBoMzdaS* vlastni = nullptr;
        bool jiny = false;
        qint64 sumaSazba = 0;
        qint64 sumaStred = 0;
        qint64 vynechanoSazba = 0;
        qint64 vynechanoStred = 0;
        qint64 hodnota = 0;
    };
    // Runs parallel to kVymZakPojKody: index 0 is 3015, 1 is 3018, 2 is 3021, 3 is 3022 and 4 is
    // 3023.
    std::array<Kod, 5> kody{};
    // The pointers collected here stay valid while other items are added or erased, because the
    // results are a std::list; a vector would break the passes below.
    for (CBoMzdaS& p : m_vysledky) {
        for (size_t i = 0; i < kVymZakPojKody.size(); ++i) {
            if (p.kod == kVymZakPojKody[i]) {
                Kod& k = kody[i];
                TridVymZaklad(obdobi, p, k.vynechanoSazba, k.vynechanoStred, k.jiny, k.sumaSazba,
                              k.sumaStred, k.vlastni);
            }
        }
    }

    qint64 soc = 0;
    SumaSocZakladPuvod(slozky, obdobi, 0, soc);
    // The social base goes to 3015 or 3018, never to both. The code that does not get it keeps a
    // base of 0, so its old item is removed or corrected below.
    if (IsUcastSoc(obdobi))
        kody[0].hodnota = soc;
    else if (IsUcastJenDuchodove(obdobi))
        kody[1].hodnota = soc;
    qint64 zdr = 0;
    qint64 pracovnik = 0;
    qint64 zamestnavatel = 0;
    SumaZdrZakladPuvod(slozky, obdobi, 0, zdr, pracovnik, zamestnavatel);
    kody[2].hodnota = zdr;
    kody[3].hodnota = pracovnik;
    kody[4].hodnota = zamestnavatel;

    const bool minuly = IsObdobiPredAktualnim(obdobi);
    // This pass must come first: outside past months it clears `hodnota` and `cislo_cinnost`,
    // which the second pass fills from items of other origins.
    for (size_t i = 0; i < kody.size(); ++i)
        kody[i].vlastni =
            NastavVymZaklad(minuly, kVymZakPojKody[i], kody[i].vlastni, kody[i].hodnota);
    for (size_t i = 0; i < kody.size(); ++i)
        kody[i].vlastni =
            NastavVymZakladJinyPuvod(minuly, kVymZakPojKody[i], kody[i].vlastni, kody[i].jiny,
                                     kody[i].sumaSazba, kody[i].sumaStred);
}

// Stores the base in the month's own item and returns the item now in the list, or null when none
// is needed. Callers must go on with the returned pointer, as the old one may have been erased.
CBoMzdaS* CBoPomerMes::NastavVymZaklad(bool minuly, quint16 kod, CBoMzdaS* polozka, qint64 zaklad)
{
    if (!minuly) {
        if (polozka) {
            // A non-zero `pocdal` keeps the item alive even with no base, since that field is set
            // by NastavVymZakladPocDal and is not rewritten here.
            if (polozka->pocdal == 0 && zaklad == 0) {
                vymZakPojOdeber(m_vysledky, polozka);
                return nullptr;
            }
            polozka->hodnota = 0;
            polozka->sazba = 0;
            polozka->pocjed = vymZakPojCislo(zaklad);
            polozka->cislo_stred = 0;
            polozka->cislo_cinnost = 0;
            return polozka;
        }
        if (zaklad == 0)
            return nullptr;
        CBoMzdaS nova = vymZakPojNova(kod);
        nova.pocjed = vymZakPojCislo(zaklad);
        return &AddPolozka(nova);
    }
    if (polozka) {
        // An item of a past month goes only when none of its stored amounts would be lost; `sazba`
        // is not tested because it is recomputed anyway.
        if (polozka->pocjed == 0 && polozka->hodnota == 0 && polozka->pocdal == 0 &&
            polozka->cislo_stred == 0 && polozka->cislo_cinnost == 0 && zaklad == 0) {
            vymZakPojOdeber(m_vysledky, polozka);
            return nullptr;
        }
        // The amount once stored in `pocjed` stays and only the change is noted: 20000 stored and
        // 20500 now gives 500, and a base now 0 gives -20000.
        polozka->sazba = vymZakPojCislo(zaklad - polozka->pocjed);
        return polozka;
    }
    if (zaklad == 0)
        return nullptr;
    // Nothing was stored for that month, so the whole base is the difference.
    CBoMzdaS nova = vymZakPojNova(kod);
    nova.sazba = vymZakPojCislo(zaklad);
    return &AddPolozka(nova);
}

CBoMzdaS* CBoPomerMes::NastavVymZakladJinyPuvod(bool minuly, quint16 kod, CBoMzdaS* polozka,
                                                bool jiny, qint64 sumaSazba, qint64 sumaStred)
{
    // Past months take no sums from other origins.
    if (minuly)
        return polozka;
    // Clears sums left from an earlier run when no item of another origin remains.
    if (!jiny) {
        if (polozka) {
            polozka->hodnota = 0;
            polozka->cislo_cinnost = 0;
        }
        return polozka;
    }
    if (polozka) {
        // The own item gathers the differences of the other items: their `sazba` total goes to
        // `hodnota`, their `cislo_stred` total to `cislo_cinnost`.
        polozka->hodnota = vymZakPojCislo(sumaSazba);
        polozka->cislo_cinnost = vymZakPojCislo(sumaStred);
        return polozka;
    }
    // Sums that cancel out, such as 500 and -500, do not create a new item.
    if (sumaSazba == 0 && sumaStred == 0)
        return nullptr;
    CBoMzdaS nova = vymZakPojNova(kod);
    nova.hodnota = vymZakPojCislo(sumaSazba);
    nova.cislo_cinnost = vymZakPojCislo(sumaStred);
    return &AddPolozka(nova);
}

// Writes `pocdal` alone and leaves the base fields as they are. A zero amount removes an item
// whose `hodnota`, `sazba` and `pocjed` are zero too, and never creates a new one.
CBoMzdaS* CBoPomerMes::NastavVymZakladPocDal(quint16 kod, CBoMzdaS* polozka, qint64 hodnota)
{
    if (polozka) {
        if (polozka->hodnota == 0 && polozka->sazba == 0 && polozka->pocjed == 0 && hodnota == 0) {
            vymZakPojOdeber(m_vysledky, polozka);
            return nullptr;
        }
        polozka->pocdal = vymZakPojCislo(hodnota);
        return polozka;
    }
    if (hodnota == 0)
        return nullptr;
    CBoMzdaS nova = vymZakPojNova(kod);
    nova.pocdal = vymZakPojCislo(hodnota);
    return &AddPolozka(nova);
}

// ---- maternity of the month ----

namespace {

const CBoNeprS* materstviPosledni(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi)
{
    const CBoNeprS* posledni = nullptr;
    for (const CBoNeprS& n : neprit) {
        // The last match in list order wins, not the one with the latest end. The returned pointer
        // is good only while the absence list is unchanged.
        if (n.kod == 2450 && n.odkud == 0 && IsDatumInObdobi(n.konec, obdobi))
            posledni = &n;
    }
    return posledni;
}

} // namespace

qint64 CBoPomerMes::GetMaterstviHodnota(const CAoObdobi& obdobi) const
{
    const CBoNeprS* n = materstviPosledni(m_neprit, obdobi);
    return n ? n->GetZapVydelek() : 0;
}

quint8 CBoPomerMes::GetMaterstviDenKonce(const CAoObdobi& obdobi) const
{
    const CBoNeprS* n = materstviPosledni(m_neprit, obdobi);
    // The validity check comes before GetDay, and 0 stands for no such absence, which no real day
    // number can be.
    return n && n->konec.GetStatus() == COleDateTime::valid ? quint8(n->konec.GetDay()) : 0;
}
