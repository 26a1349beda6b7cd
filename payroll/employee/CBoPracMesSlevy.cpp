/*
 * Computes the insurance discount items of an employee month and its relation months, with their
 * corrections. ComputeSlevyPojistne is the entry: it clears the items of a month that is not past,
 * then runs the ordinary discount (3100, corrections 3101) and the extraordinary one (3105,
 * corrections 3106). Figures of the relations are gathered into a map, turned into a month amount,
 * divided back among the relations and written by slevaNastav. A month computed afresh gets plain
 * values, while a past month keeps its stored values and receives the differences. The correction
 * steps then sum differences found on items carried from other months.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/SlevaPojistneho.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr quint16 kSlevaKod = 3100;
constexpr quint16 kSlevaOprava = 3101;
constexpr quint16 kSlevaMimoradna = 3105;
constexpr quint16 kSlevaMimoradnaOprava = 3106;

// a x b / c rounded half away from zero (c > 0).
qint64 slevaPodil(qint64 a, qint64 b, qint64 c)
{
    // The product must fit 64 bits. For 5 x 1 / 2 the quotient is 2 with remainder 1, and 2 x 1 >=
    // 2 lifts it to 3; -5 gives -3 in the same way.
    const qint64 citatel = a * b;
    qint64 podil = citatel / c;
    if (2 * std::abs(citatel % c) >= c)
        podil += citatel >= 0 ? 1 : -1;
    return podil;
}

// A relation runs on a day only when its start is known and not later and it has not ended.
bool slevaBezi(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    const qint8 stav = pomer.GetStavDne(den);
    return stav >= 0 && stav <= 3;
}

COleDateTime slevaKonecSrpna2009()
{
    return InitDatum(2009, 8, 31);
}

bool slevaSrpen2009(const CAoObdobi& obdobi)
{
    return obdobi.IsEqual(CAoObdobi(8, 2009));
}

// The last own item of the code in a list; null and zeros when none.
CBoMzdaS* slevaNajdi(std::list<CBoMzdaS>& seznam, quint16 kod, qint32& pocjed, qint32& stred,
                     qint32& zakazka)
{
    CBoMzdaS* nalezena = nullptr;
    // The walk does not stop at a hit, so the last match wins. The figures returned are those
    // stored before this run, which slevaNastav compares with the new ones.
    for (CBoMzdaS& p : seznam) {
        if (p.odkud == 0 && p.kod == kod)
            nalezena = &p;
    }
    pocjed = nalezena ? nalezena->pocjed : 0;
    stred = nalezena ? nalezena->cislo_stred : 0;
    zakazka = nalezena ? qint32(nalezena->cislo_zakazka) : 0;
    return nalezena;
}

// Items carried from other months (`odkud` not 0) stay, as the August sum and the corrections are
// built from them.
void slevaOdeber(std::list<CBoMzdaS>& seznam, quint16 kod)
{
    seznam.remove_if([kod](const CBoMzdaS& p) { return p.odkud == 0 && p.kod == kod; });
}

// The set rule of a discount item shared by the employee month and the relation months:
// `pridat` inserts a new item into the owner's list and returns it.
template <class Pridat>
CBoMzdaS* slevaNastav(std::list<CBoMzdaS>& seznam, Pridat pridat, bool narok, quint16 kod,
                      bool cerstve, CBoMzdaS* polozka, qint32 nevycerpano, qint32 pocjed,
                      qint32 stred, qint32 zakazka, qint32 novyPocjed, qint32 novyStred,
                      qint32 novaZakazka)
{
    bool ponechat = false;
    qint32 rozdilPocjed = 0, rozdilStred = 0, rozdilZakazka = 0;
    qint32 hodnotaPocjed = novyPocjed, hodnotaStred = novyStred, hodnotaZakazka = novaZakazka;
    // Afresh, the new figures become the stored values and the differences stay 0. Otherwise the
    // stored values remain and only the differences change: stored -1500 and new -1200 give
    // `pocjed` -1500 and `sazba` 300.
    if (cerstve) {
        ponechat = narok && (novyPocjed != 0 || novyStred != 0 || novaZakazka != 0);
    } else {
        ponechat = narok && (novyPocjed != pocjed || novyStred != stred || novaZakazka != zakazka);
        rozdilPocjed = novyPocjed - pocjed;
        rozdilStred = novyStred - stred;
        rozdilZakazka = novaZakazka - zakazka;
        hodnotaPocjed = pocjed;
        hodnotaStred = stred;
        hodnotaZakazka = zakazka;
    }
    const bool mela = pocjed != 0 || stred != 0 || zakazka != 0;
    // Without a claim or a change, an item whose stored figures are zero is erased. One with
    // stored figures is kept and rewritten below: when the new figure is 0, a stored -1500 gets
    // the difference 1500, which cancels it.
    if (!ponechat) {
        if (!polozka)
            return nullptr;
        if (!mela) {
            for (auto it = seznam.begin(); it != seznam.end(); ++it) {
                // Compares addresses, so exactly this item goes and not another with an equal key;
                // `polozka` must therefore come from `seznam`.
                if (&*it == polozka) {
                    seznam.erase(it);
                    break;
                }
            }
            return nullptr;
        }
    }
    if (!polozka) {
        // `odkud` 0 marks the item as the month's own, so that slevaNajdi finds it in the next
        // run. The item has no signed field for two of the figures: a negative one wraps in
        // quint32 and comes back through the cast to qint32.
        CBoMzdaS nova(0, rozdilPocjed, hodnotaPocjed, nevycerpano, 0, 0, 0, 0, 0, 0, 0,
                      quint32(rozdilStred), hodnotaStred, rozdilZakazka, quint32(hodnotaZakazka), 0,
                      kod, 1);
        return pridat(nova);
    }
    polozka->sazba = rozdilPocjed;
    polozka->pocjed = hodnotaPocjed;
    polozka->pocdal = nevycerpano;
    polozka->cislo_zdroj = quint32(rozdilStred);
    polozka->cislo_stred = hodnotaStred;
    polozka->cislo_cinnost = rozdilZakazka;
    polozka->cislo_zakazka = quint32(hodnotaZakazka);
    return polozka;
}

// Erasing works on `m_vysledky` directly, while a new item goes in through AddPolozka.
CBoMzdaS* slevaNastavPomer(CBoPomerMes& pomerMes, bool narok, quint16 kod, bool cerstve,
                           CBoMzdaS* polozka, qint32 nevycerpano, qint32 pocjed, qint32 stred,
                           qint32 zakazka, qint32 novyPocjed, qint32 novyStred, qint32 novaZakazka)
{
    return slevaNastav(
        pomerMes.m_vysledky,
        [&pomerMes](const CBoMzdaS& nova) { return &pomerMes.AddPolozka(nova); }, narok, kod,
        cerstve, polozka, nevycerpano, pocjed, stred, zakazka, novyPocjed, novyStred, novaZakazka);
}

// The relation month's own qualification: sickness insurance at home, not a small-scale
// employment; with `priznak` also the discount settings and the day of notice.
bool slevaNarokPomeru(const CBoPomerMes& pomerMes, bool priznak, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    if (!pomer || !pomerMes.IsPojNemoc() || pomerMes.IsZahrPojSoc())
        return false;
    // A setting not to claim beats a setting to claim, and the latter skips the small-scale,
    // no-claim and notice tests below.
    if (priznak) {
        if (pomerMes.IsSlevaNeuplatnit())
            return false;
        if (pomerMes.IsSlevaUplatnit())
            return true;
    }
    if (pomerMes.IsMalyRozsah(obdobi))
        return false;
    if (!priznak)
        return true;
    if (pomerMes.IsSlevaBezNaroku3Mesice() || pomerMes.IsSlevaBezNarokuVypoved())
        return false;
    // A day of notice blocks the claim unless it lies after the period; no valid day means no
    // notice.
    return pomer->pracvyp.GetStatus() != COleDateTime::valid ||
           IsDatumAfterObdobi(pomer->pracvyp, obdobi);
}

// The whole calendar month: a relation begun on its first day or ended on its last covers it
// as well as one that runs on past both ends.
bool slevaNarokCelyMesic(const CBoPomerMes& pomerMes, bool priznak, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    return pomer && pomer->IsCelyMesic(obdobi) && slevaNarokPomeru(pomerMes, priznak, obdobi);
}

} // namespace

void CBoPracMes::ComputeSlevyPojistne(qint32 vyplata, const SlevaKontext& kontext)
{
    // Runs only for payout 0; for another one the items stay as they are.
    if (vyplata != 0)
        return;
    // Clearing first makes a month that is not past start without stored figures. A past month
    // must keep its items, as the differences are measured against them.
    if (!IsMinulyMesic(*this, kontext.aktualni)) {
        RemoveSlevyPojistne();
        for (CBoPomerMes& pomerMes : m_pomery)
            pomerMes.SmazSlevyPojistneho();
    }
    if (JeObdobiSlevyPojistneho(kontext.aktualni)) {
        ComputeSleva(kontext);
        ComputeMimoradnaSleva(kontext);
    }
}

// The correction codes 3101 and 3106 are not removed here; ComputeOpravaSlevy rewrites or erases
// them.
void CBoPracMes::RemoveSlevyPojistne()
{
    slevaOdeber(m_dane, kSlevaKod);
    slevaOdeber(m_dane, kSlevaMimoradna);
}

CBoMzdaS* CBoPracMes::FindSlevaItem(quint16 kod, qint32& pocjed, qint32& stred, qint32& zakazka)
{
    return slevaNajdi(m_dane, kod, pocjed, stred, zakazka);
}

// The period is not used. The setting not to claim is tested before the setting to claim, and the
// latter skips only the last test.
bool CBoPracMes::IsNarokSlevaZaklad(const CAoPracPomerS& pomer, const CAoObdobi&) const
{
    if (IsPomerZahrSoc(pomer) || !IsPomerUcastNem(pomer))
        return false;
    if (IsPomerNeuplatnitSlevu(pomer))
        return false;
    if (IsPomerUplatnitSlevu(pomer))
        return true;
    return !IsPomerDruhUcasti1(pomer);
}

// A relation set to claim passes the basic test but must still pass these, unlike in
// slevaNarokPomeru, where that setting ends the checks.
bool CBoPracMes::IsNarokSleva(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const
{
    if (!IsNarokSlevaZaklad(pomer, obdobi))
        return false;
    if (IsPomerBezNarokuDelka(pomer) || IsPomerBezNarokuVypoved(pomer))
        return false;
    return pomer.pracvyp.GetStatus() != COleDateTime::valid ||
           IsDatumAfterObdobi(pomer.pracvyp, obdobi);
}

bool CBoPracMes::IsNarokSlevaMesic(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const
{
    return JeRok2009OdSrpna(obdobi) && pomer.IsCelyMesic(obdobi) && IsNarokSleva(pomer, obdobi);
}

// Needs a whole month in the part of 2009 before August and a relation that lasted to 31 August
// 2009, on top of the ordinary claim.
bool CBoPracMes::IsNarokMimoradnaSleva(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const
{
    return JeRok2009PredSrpnem(obdobi) && pomer.IsCelyMesic(obdobi) && pomer.IsTrval31082009() &&
           IsNarokSleva(pomer, obdobi);
}

// The Pos variants dereference the position untested, so it must not be the end.
bool CBoPracMes::IsNarokSlevaZakladPos(PomerPozice pozice, const CAoObdobi& obdobi) const
{
    return IsNarokSlevaZaklad(*pozice, obdobi);
}

bool CBoPracMes::IsNarokSlevaPos(PomerPozice pozice, const CAoObdobi& obdobi) const
{
    return IsNarokSleva(*pozice, obdobi);
}

bool CBoPracMes::IsNarokSlevaMesicPos(PomerPozice pozice, const CAoObdobi& obdobi) const
{
    return IsNarokSlevaMesic(*pozice, obdobi);
}

bool CBoPracMes::IsNarokMimoradnaSlevaPos(PomerPozice pozice, const CAoObdobi& obdobi) const
{
    return IsNarokMimoradnaSleva(*pozice, obdobi);
}

namespace {

// Walks the relations of the social participation list with a relation month; `soucet` picks
// the figure that is summed.
template <class Soucet>
qint64 slevaProjdi(const CBoPracMes& mesic, CBoPracMes::SlevaMapa* mapa,
                   const CBoPracMes::SlevaKontext& kontext, Soucet soucet)
{
    qint64 suma = 0;
    for (const CBoUcastPomeru& ucast : mesic.m_ucastSoc) {
        const CBoPomerMes* pomerMes = mesic.FindPomer(ucast.info.cisloPp);
        if (!pomerMes)
            continue;
        qint32 prvni = 0, druhy = 0, treti = 0;
        // Without the `udaje` callback the figures stay 0 and the relation is skipped. A relation
        // with only the second figure set is skipped too and does not enter the sum.
        if (kontext.udaje)
            kontext.udaje(*pomerMes, mesic.GetObdobi(), prvni, druhy, treti);
        if (prvni == 0 && treti == 0)
            continue;
        if (mapa) {
            CBoPracMes::SlevaPomeru zaznam;
            zaznam.prvni = prvni;
            zaznam.treti = treti;
            zaznam.druhy = druhy;
            // If a relation number occurs twice in the participation list, the map keeps the later
            // figures while the sum counts both.
            mapa->insert_or_assign(ucast.info.cisloPp, zaznam);
        }
        suma += soucet(prvni, druhy);
    }
    return suma;
}

} // namespace

// The map is optional; with null only the sum of the first figures is worked out.
qint64 CBoPracMes::SumSlevaPomery(SlevaMapa* mapa, const SlevaKontext& kontext) const
{
    return slevaProjdi(*this, mapa, kontext, [](qint32 prvni, qint32) { return prvni; });
}

qint64 CBoPracMes::SumSlevaPomery2(SlevaMapa* mapa, const SlevaKontext& kontext) const
{
    return slevaProjdi(*this, mapa, kontext, [](qint32, qint32 druhy) { return druhy; });
}

// One relation is enough: it must pass the basic test, run on 31 August 2009 and cover this whole
// month.
bool CBoPracMes::IsNarokMimoradnaSlevaPomer() const
{
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        const CBoPomerMes* pomerMes = FindPomer(ucast.info.cisloPp);
        if (!pomerMes || !pomerMes->GetPomer())
            continue;
        const CAoPracPomerS& pomer = *pomerMes->GetPomer();
        if (IsNarokSlevaZaklad(pomer, m_obdobi) && slevaBezi(pomer, slevaKonecSrpna2009()) &&
            pomer.IsCelyMesic(m_obdobi))
            return true;
    }
    return false;
}

qint64 CBoPracMes::SumMimoradnaSlevaPomery(SlevaMapa* mapa, const SlevaKontext& kontext) const
{
    // Without such a relation the map is left untouched, so a caller's empty map stays empty.
    if (!IsNarokMimoradnaSlevaPomer())
        return 0;
    return SumSlevaPomery(mapa, kontext);
}

bool CBoPracMes::ComputeSlevaCastka(const SlevaMapa& mapa, qint64& prvni, qint64& druhy,
                                    qint64& treti, qint64& nevycerpano, qint64& sleva) const
{
    prvni = druhy = treti = 0;
    for (const auto& [cislo, zaznam] : mapa) {
        prvni += zaznam.prvni;
        druhy += zaznam.druhy;
        treti += zaznam.treti;
    }
    // `nevycerpano` is what the bases leave of the limit: were the limit 27000, bases of 20000
    // would leave 7000. False means no base or nothing left, but the sums and `nevycerpano` are
    // set even then.
    const qint64 limit = SlevaSPMaxZaklad(m_obdobi);
    nevycerpano = std::max<qint64>(limit - prvni, 0);
    sleva = 0;
    if (prvni < 1 || nevycerpano < 1)
        return false;
    sleva = ComputeSlevaPojistneho(nevycerpano, druhy, m_obdobi);
    return true;
}

bool CBoPracMes::IsPomerTrvaKDatu(const CAoObdobi& obdobi, const COleDateTime& datum) const
{
    bool mesicKryt = false;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer)
            continue;
        const qint8 stav = pomer->GetStavObdobi(obdobi);
        if (stav >= 0 && stav <= 3)
            mesicKryt = true;
        // `mesicKryt` is not reset, so the relation that covers the period and the one that runs
        // on the day may differ, provided the covering one does not come later in the list.
        if (mesicKryt && slevaBezi(*pomer, datum))
            return true;
    }
    return false;
}

// `bezSlevy` in the context switches the claim off for the whole employee month.
bool CBoPracMes::IsNarokSlevaNekteryPomer(bool priznak, const SlevaKontext& kontext) const
{
    if (kontext.bezSlevy)
        return false;
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        const CBoPomerMes* pomerMes = FindPomer(ucast.info.cisloPp);
        if (pomerMes && slevaNarokCelyMesic(*pomerMes, priznak, m_obdobi))
            return true;
    }
    return false;
}

void CBoPracMes::RozdelSlevu(SlevaMapa& mapa, qint64 prvni, qint64 nevycerpano, qint64 sleva)
{
    // A zero total would make the divisor below zero.
    if (mapa.empty() || prvni == 0)
        return;
    qint64 zbyvaLimit = nevycerpano;
    qint64 zbyvaSleva = sleva;
    for (auto& [cislo, zaznam] : mapa) {
        zaznam.podilLimitu = qint32(slevaPodil(nevycerpano, zaznam.prvni, prvni));
        // The discount is shared in whole hundreds: 1000 over three equal bases of 10000 gives
        // 1000 x 10000 / 3000000 = 3.33, rounded to 3, so 300 each.
        zaznam.podilSlevy = qint32(slevaPodil(sleva, zaznam.prvni, prvni * 100) * 100);
        zbyvaLimit -= zaznam.podilLimitu;
        zbyvaSleva -= zaznam.podilSlevy;
    }
    // The first relation of the map takes the rounding remainder, so that the shares add up to the
    // month's figures. In the example above 100 is left and its share becomes 400; the remainder
    // may also be negative.
    SlevaPomeru& prvniZaznam = mapa.begin()->second;
    prvniZaznam.podilLimitu += qint32(zbyvaLimit);
    prvniZaznam.podilSlevy += qint32(zbyvaSleva);
}

CBoMzdaS* CBoPracMes::SetSlevaItem(bool narok, quint16 kod, bool cerstve, CBoMzdaS* polozka,
                                   qint32 nevycerpano, qint32 pocjed, qint32 stred, qint32 zakazka,
                                   qint32 novyPocjed, qint32 novyStred, qint32 novaZakazka)
{
    return slevaNastav(
        m_dane, [this](const CBoMzdaS& nova) { return InsertPolozka(nova); }, narok, kod, cerstve,
        polozka, nevycerpano, pocjed, stred, zakazka, novyPocjed, novyStred, novaZakazka);
}

// The corrections sum items carried from other months, not the own item set in the first step.
void CBoPracMes::ComputeSleva(const SlevaKontext& kontext)
{
    ComputeSlevaPolozky(kSlevaKod, JeRok2009OdSrpna(m_obdobi),
                        IsNarokSlevaNekteryPomer(true, kontext), kontext);
    ComputeOpravaSlevy(kSlevaKod, kSlevaOprava, kontext);
}

void CBoPracMes::ComputeMimoradnaSleva(const SlevaKontext& kontext)
{
    const bool obdobi = JeRok2009PredSrpnem(m_obdobi);
    // Two conditions for the month as a whole: a relation running on 31 August 2009 and a relation
    // with a claim for the whole month. They need not be met by the same one.
    const bool nekteryPomer = IsPomerTrvaKDatu(m_obdobi, slevaKonecSrpna2009()) &&
                              IsNarokSlevaNekteryPomer(true, kontext);
    // The steps test the period themselves: the first works on months before August 2009, the
    // second on August 2009 alone, and the third leaves August 2009 out.
    ComputeMimoradnaSlevaPolozky(kSlevaMimoradna, obdobi, nekteryPomer, kontext);
    SumMimoradnaSlevaSrpen(kSlevaMimoradna, kontext);
    ComputeOpravaSlevy(kSlevaMimoradna, kSlevaMimoradnaOprava, kontext);
}

void CBoPracMes::ComputeSlevaPolozky(quint16 kod, bool obdobi, bool nekteryPomer,
                                     const SlevaKontext& kontext)
{
    if (!JeRok2009OdSrpna(m_obdobi))
        return;
    SlevaMapa mapa;
    // Called for the map; the sum it returns is not needed.
    SumSlevaPomery(&mapa, kontext);
    const bool narok = obdobi && nekteryPomer;
    // The setters run even without a claim. Empty figures make them erase an existing item or
    // store the difference that cancels it, which returning here would not do.
    if (!narok)
        mapa.clear();
    const bool cerstve = !IsMinulyMesic(*this, kontext.aktualni);
    SetSlevaMzda(narok, mapa, kod, cerstve);
    SetSlevaPomery(narok, mapa, kod, cerstve);
}

void CBoPracMes::ComputeMimoradnaSlevaPolozky(quint16 kod, bool obdobi, bool nekteryPomer,
                                              const SlevaKontext& kontext)
{
    // The months before August get their items only as past months, while August 2009 or a later
    // month of the range is being processed.
    if (!JeRok2009OdSrpna(kontext.aktualni) || !obdobi || !IsMinulyMesic(*this, kontext.aktualni))
        return;
    SlevaMapa mapa;
    SumMimoradnaSlevaPomery(&mapa, kontext);
    if (!nekteryPomer)
        mapa.clear();
    // The months up to July are set afresh while August 2009 is processed and only take
    // differences when computed again later.
    const bool cerstve = slevaSrpen2009(kontext.aktualni);
    SetSlevaMzda(nekteryPomer, mapa, kod, cerstve);
    SetSlevaPomery(nekteryPomer, mapa, kod, cerstve);
}

// Packs the result into one item: the discount as a negative `pocjed`, the first figure in
// `cislo_stred`, the third in `cislo_zakazka` and the unused limit in `pocdal`.
void CBoPracMes::SetSlevaMzda(bool narok, const SlevaMapa& mapa, quint16 kod, bool cerstve)
{
    qint32 pocjed = 0, stred = 0, zakazka = 0;
    CBoMzdaS* polozka = FindSlevaItem(kod, pocjed, stred, zakazka);
    qint64 prvni = 0, druhy = 0, treti = 0, nevycerpano = 0, sleva = 0;
    const bool ma = narok && ComputeSlevaCastka(mapa, prvni, druhy, treti, nevycerpano, sleva);
    SetSlevaItem(ma, kod, cerstve, polozka, qint32(nevycerpano), pocjed, stred, zakazka,
                 qint32(-sleva), qint32(prvni), qint32(treti));
}

// Takes the map by value because RozdelSlevu writes the shares into it.
void CBoPracMes::SetSlevaPomery(bool narok, SlevaMapa mapa, quint16 kod, bool cerstve)
{
    qint64 prvni = 0, druhy = 0, treti = 0, nevycerpano = 0, sleva = 0;
    const bool ma = narok && ComputeSlevaCastka(mapa, prvni, druhy, treti, nevycerpano, sleva);
    RozdelSlevu(mapa, prvni, nevycerpano, sleva);
    for (CBoPomerMes& pomerMes : m_pomery) {
        qint32 pocjed = 0, stred = 0, zakazka = 0;
        CBoMzdaS* polozka = slevaNajdi(pomerMes.m_vysledky, kod, pocjed, stred, zakazka);
        SlevaPomeru zaznam;
        const auto it = mapa.find(pomerMes.GetCisloPomeru());
        if (it != mapa.end())
            zaznam = it->second;
        // The settings of the relation are left out here (`priznak` false); they were weighed when
        // the claim of the month was decided. `ma` ties the relation items to a discount of the
        // whole month.
        const bool narokPomeru = slevaNarokCelyMesic(pomerMes, false, m_obdobi) && ma;
        slevaNastavPomer(pomerMes, narokPomeru, kod, cerstve, polozka, zaznam.podilLimitu, pocjed,
                         stred, zakazka, -zaznam.podilSlevy, zaznam.prvni, zaznam.treti);
    }
}

// Fills the own item of August 2009 with the discounts carried to it from other months, for the
// employee month and for each relation month.
void CBoPracMes::SumMimoradnaSlevaSrpen(quint16 kod, const SlevaKontext& kontext)
{
    if (!JeRok2009OdSrpna(kontext.aktualni) || !slevaSrpen2009(m_obdobi))
        return;
    const bool cerstve = !IsMinulyMesic(*this, kontext.aktualni);
    SumMimoradnaSlevaSrpenMzda(kod, cerstve);
    SumMimoradnaSlevaSrpenPomery(kod, cerstve);
}

namespace {

// `pocjed` of the items of the code carried from other months, with whether there was one.
qint64 slevaSoucetPrenesenych(const std::list<CBoMzdaS>& seznam, quint16 kod, bool& nalezeno)
{
    qint64 suma = 0;
    nalezeno = false;
    for (const CBoMzdaS& p : seznam) {
        // `nalezeno` is kept apart from the sum because carried amounts can cancel out to 0.
        if (p.kod == kod && p.odkud != 0 && p.pocjed != 0) {
            suma += p.pocjed;
            nalezeno = true;
        }
    }
    return suma;
}

} // namespace

void CBoPracMes::SumMimoradnaSlevaSrpenMzda(quint16 kod, bool cerstve)
{
    bool nalezeno = false;
    const qint64 suma = slevaSoucetPrenesenych(m_dane, kod, nalezeno);
    qint32 pocjed = 0, stred = 0, zakazka = 0;
    CBoMzdaS* polozka = FindSlevaItem(kod, pocjed, stred, zakazka);
    // The carried sum arrives with its sign, negative for a discount, and is not negated again.
    SetSlevaItem(nalezeno, kod, cerstve, polozka, 0, pocjed, stred, zakazka, qint32(suma), 0, 0);
}

void CBoPracMes::SumMimoradnaSlevaSrpenPomery(quint16 kod, bool cerstve)
{
    for (CBoPomerMes& pomerMes : m_pomery) {
        bool nalezeno = false;
        const qint64 suma = slevaSoucetPrenesenych(pomerMes.m_vysledky, kod, nalezeno);
        qint32 pocjed = 0, stred = 0, zakazka = 0;
        CBoMzdaS* polozka = slevaNajdi(pomerMes.m_vysledky, kod, pocjed, stred, zakazka);
        slevaNastavPomer(pomerMes, nalezeno, kod, cerstve, polozka, 0, pocjed, stred, zakazka,
                         qint32(suma), 0, 0);
    }
}

void CBoPracMes::ComputeOpravaSlevy(quint16 kod, quint16 kodOpravy, const SlevaKontext& kontext)
{
    // August 2009 is left out for both kinds of discount.
    if (!JeObdobiSlevyPojistneho(kontext.aktualni) || slevaSrpen2009(m_obdobi))
        return;
    ComputeOpravaSlevyMzda(kod, kodOpravy);
    ComputeOpravaSlevyPomery(kod, kodOpravy);
}

void CBoPracMes::ComputeOpravaSlevyMzda(quint16 kod, quint16 kodOpravy)
{
    qint64 suma = 0;
    bool nalezeno = false;
    for (const CBoMzdaS& p : m_dane) {
        // Discounts are stored as negative amounts, so a positive difference means that a discount
        // became smaller: from -1500 to -1200 it is 300, and that 300 is summed here.
        if (p.kod == kod && p.odkud != 0 && p.sazba > 0) {
            suma += p.sazba;
            nalezeno = true;
        }
    }
    qint32 pocjed = 0, stred = 0, zakazka = 0;
    CBoMzdaS* polozka = FindSlevaItem(kodOpravy, pocjed, stred, zakazka);
    // With `cerstve` false the sum goes to `sazba` and `pocjed` of a new item stays 0. A repeated
    // run therefore measures against 0 again and replaces the sum instead of adding to it, and an
    // item no longer needed is erased.
    SetSlevaItem(nalezeno, kodOpravy, false, polozka, 0, pocjed, stred, zakazka, qint32(suma), 0,
                 0);
}

void CBoPracMes::ComputeOpravaSlevyPomery(quint16 kod, quint16 kodOpravy)
{
    // The month level decides which origins count. The relations then take their differences from
    // those origins with either sign, so relation amounts of 500 and -200 can match a month amount
    // of 300.
    std::set<quint8> puvody;
    for (const CBoMzdaS& p : m_dane) {
        if (p.kod == kod && p.odkud != 0 && p.sazba > 0)
            puvody.insert(p.odkud);
    }
    for (CBoPomerMes& pomerMes : m_pomery) {
        qint64 suma = 0;
        bool nalezeno = false;
        for (const CBoMzdaS& p : pomerMes.m_vysledky) {
            if (p.kod == kod && p.odkud != 0 && puvody.count(p.odkud)) {
                suma += p.sazba;
                nalezeno = true;
            }
        }
        qint32 pocjed = 0, stred = 0, zakazka = 0;
        CBoMzdaS* polozka = slevaNajdi(pomerMes.m_vysledky, kodOpravy, pocjed, stred, zakazka);
        slevaNastavPomer(pomerMes, nalezeno, kodOpravy, false, polozka, 0, pocjed, stred, zakazka,
                         qint32(suma), 0, 0);
    }
}
