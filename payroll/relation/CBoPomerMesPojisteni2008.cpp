/*
 * Calculates, stores and reads back the social and health insurance items of one relation for one
 * month, chiefly by the rules for years before 2008, and for 2008 drops the premium items instead.
 * Bases come from the items 3015 and 3021 to 3023 plus the contributions 3000 to 3002, so those
 * must be in place before the premiums are worked out. The Spocti methods sum them and hand the
 * totals to NastavSocPojistne or NastavZdrPojistne, which maintain the employee items 3016 and
 * 3025, looked up in m_vysledky, and the employer items 6006 and 6008, looked up in m_polozky.
 * Overpayments (3017, 3026), the state part (3024) and the minimum base (3027) adjust the base on
 * the way. The health methods up to 2007 reduce a shared `statni` amount passed by reference, so
 * the order of calls matters. The last methods turn the items 6015 into the accounted bases of the
 * month.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "payroll/core/CBoPomerMes.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <list>
#include <map>

namespace {

// Rates of the years up to 2008, per ten thousand.
constexpr qint64 kPoj2008SocZam = 800;
constexpr qint64 kPoj2008SocOrg = 2600;
// The whole health premium; NastavZdrPojistne splits it, a third to the employee and two thirds to
// the employer on the common base.
constexpr qint64 kPoj2008Zdr = 1350;

// Premium flag of the items 3016 and 3025: the base may go negative.
constexpr quint16 kPoj2008Zaporne = 0x0002;
// Flag of a new minimum-base item 3027.
constexpr quint16 kPoj2008MinZaklad = 0x0400;

// x / d rounded up in magnitude (away from zero); d > 0.
qint64 poj2008DelNahoru(qint64 x, qint64 d)
{
    // Integer division truncates towards zero, so d - 1 is added to the magnitude first: 7 / 3
    // gives 3 and -7 / 3 gives -3. A refund thus mirrors the premium it cancels.
    return x >= 0 ? (x + d - 1) / d : -((-x + d - 1) / d);
}

// A premium of a base at a rate per ten thousand: rounded up in magnitude to hundredths of
// the base's unit first, then to the unit.
qint64 poj2008Pojistne(qint64 zaklad, qint64 sazba)
{
    // A base of 1001 at 800 gives 800800, then 8008, then 81. The product is taken in 64 bits, so
    // a 32-bit base cannot overflow it.
    return poj2008DelNahoru(poj2008DelNahoru(zaklad * sazba, 100), 100);
}

// Item fields are 32-bit while the arithmetic is 64-bit; a result out of range sticks at the
// nearest limit instead of wrapping round.
qint32 poj2008Cislo(qint64 v)
{
    return qint32(std::clamp<qint64>(v, INT32_MIN, INT32_MAX));
}

// The own items (origin 0) lead the list; a walk over them stops at the first other origin.
template <class Seznam, class Funkce> void poj2008Vlastni(Seznam& seznam, Funkce f)
{
    // The callback returns false to end the walk early. It must not erase items, because the range
    // loop still holds an iterator into the list.
    for (auto& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (!f(polozka))
            break;
    }
}

// Last own item with the code, or nullptr. The decltype makes the pointer const for a const list;
// it is not evaluated, so an empty list is fine.
template <class Seznam> auto* poj2008Posledni(Seznam& seznam, quint16 kod)
{
    decltype(&seznam.front()) nalez = nullptr;
    poj2008Vlastni(seznam, [&](auto& p) {
        if (p.kod == kod)
            nalez = &p;
        return true;
    });
    return nalez;
}

// First own item with the code, or nullptr. It differs from poj2008Posledni only when a code
// occurs more than once among the own items.
template <class Seznam> auto* poj2008Prvni(Seznam& seznam, quint16 kod)
{
    decltype(&seznam.front()) nalez = nullptr;
    poj2008Vlastni(seznam, [&](auto& p) {
        if (p.kod == kod) {
            nalez = &p;
            return false;
        }
        return true;
    });
    return nalez;
}

// The last premium item before the first overpayment item, and that overpayment item.
CBoMzdaS* poj2008PojistneAPreplatek(std::list<CBoMzdaS>& seznam, quint16 kodPoj,
                                    quint16 kodPreplatek, CBoMzdaS** preplatek)
{
    CBoMzdaS* pojistne = nullptr;
    CBoMzdaS* nalez = nullptr;
    // The walk ends at the first overpayment item, so a premium item standing behind it is not
    // seen. Without an overpayment item the last own premium item is returned and *preplatek
    // becomes nullptr.
    poj2008Vlastni(seznam, [&](CBoMzdaS& p) {
        if (p.kod == kodPreplatek) {
            nalez = &p;
            return false;
        }
        if (p.kod == kodPoj)
            pojistne = &p;
        return true;
    });
    if (preplatek)
        *preplatek = nalez;
    return pojistne;
}

// Removes the first item that IsEqual matches with `polozka`; null is accepted, so callers can
// pass a look-up result straight in. The pointer usually points into this same list, so it must
// not be used after the call.
void poj2008Odeber(std::list<CBoMzdaS>& seznam, const CBoMzdaS* polozka)
{
    if (!polozka)
        return;
    auto it = std::find_if(seznam.begin(), seznam.end(),
                           [polozka](const CBoMzdaS& p) { return p.IsEqual(*polozka); });
    if (it != seznam.end())
        seznam.erase(it);
}

CBoMzdaS poj2008Nova(quint16 kod)
{
    CBoMzdaS p;
    p.odkud = 0;
    p.kod = kod;
    p.cislo = 1;
    return p;
}

} // namespace

// ---- employer contributions 3000 to 3002 ----

void CBoPomerMes::ZrusMzdu(quint16 kod, quint8 odkud)
{
    // end() stands for "not found". Only the last match is erased, and the erasing waits until the
    // loop is over so that the iteration is not disturbed.
    auto posledni = m_vysledky.end();
    for (auto it = m_vysledky.begin(); it != m_vysledky.end(); ++it) {
        if (it->kod == kod && it->odkud == odkud)
            posledni = it;
    }
    if (posledni != m_vysledky.end())
        m_vysledky.erase(posledni);
}

namespace {

// Writes one part of a contribution item; `cast` picks the part, `ostatni` the other two.
template <class Cast, class Ostatni>
CBoMzdaS* poj2008NastavPrispevek(CBoPomerMes& pm, CBoMzdaS* polozka, quint16 kod, qint64 v,
                                 Cast cast, Ostatni ostatni)
{
    // A missing item is created only for a positive amount, so zero contributions leave no empty
    // items behind.
    if (!polozka) {
        if (v <= 0)
            return nullptr;
        CBoMzdaS nova = poj2008Nova(kod);
        cast(nova) = poj2008Cislo(v);
        return &pm.AddPolozka(nova);
    }
    // An item is dropped only when the two other parts are empty too; otherwise it stays and just
    // this part is overwritten. The returned nullptr tells the caller that the old pointer is
    // gone.
    if (v <= 0 && ostatni(*polozka) == 0) {
        poj2008Odeber(pm.m_vysledky, polozka);
        return nullptr;
    }
    polozka->hodnota = 0;
    cast(*polozka) = poj2008Cislo(v);
    polozka->cislo_zdroj = 0;
    return polozka;
}

// With `vse` the whole list is summed, otherwise just the leading own items, which is why the loop
// can stop at the first other origin.
qint64 poj2008SumaPrispevku(const std::list<CBoMzdaS>& seznam, bool vse, qint32 CBoMzdaS::*pole)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : seznam) {
        if (!vse && p.odkud != 0)
            break;
        if (p.kod >= 3000 && p.kod <= 3002)
            suma += p.*pole;
    }
    return suma;
}

} // namespace

CBoMzdaS* CBoPomerMes::NastavPrispevekPocJed(CBoMzdaS* polozka, quint16 kod, qint64 hodnota)
{
    // `ostatni` counts the non-zero parts rather than adding their values, so that parts of 5 and
    // -5 do not cancel out and get the item deleted.
    return poj2008NastavPrispevek(
        *this, polozka, kod, hodnota, [](CBoMzdaS& p) -> qint32& { return p.pocjed; },
        [](const CBoMzdaS& p) { return qint64(p.sazba != 0) + (p.pocdal != 0); });
}

CBoMzdaS* CBoPomerMes::NastavPrispevekSazba(CBoMzdaS* polozka, quint16 kod, qint64 hodnota)
{
    return poj2008NastavPrispevek(
        *this, polozka, kod, hodnota, [](CBoMzdaS& p) -> qint32& { return p.sazba; },
        [](const CBoMzdaS& p) { return qint64(p.pocjed != 0) + (p.pocdal != 0); });
}

CBoMzdaS* CBoPomerMes::NastavPrispevekPocDal(CBoMzdaS* polozka, quint16 kod, qint64 hodnota)
{
    return poj2008NastavPrispevek(
        *this, polozka, kod, hodnota, [](CBoMzdaS& p) -> qint32& { return p.pocdal; },
        [](const CBoMzdaS& p) { return qint64(p.pocjed != 0) + (p.sazba != 0); });
}

void CBoPomerMes::NastavPrispevkySoc(const CAoObdobi& obdobi, qint64 a, qint64 b, qint64 c)
{
    // Contributions of a month before the current one are left as they are.
    if (IsObdobiPredAktualnim(obdobi))
        return;
    const qint64 castky[3] = {a, b, c};
    const bool socialni = obdobi.GetRok() < 2008 && IsUcastSoc(obdobi);
    for (int i = 0; i < 3; ++i) {
        const quint16 kod = quint16(3000 + i);
        // The item is looked up anew for every code, since the step before may have added or
        // erased one.
        CBoMzdaS* polozka = poj2008Posledni(m_vysledky, kod);
        if (socialni)
            NastavPrispevekPocJed(polozka, kod, castky[i]);
        else
            NastavPrispevekSazba(polozka, kod, 0);
    }
}

void CBoPomerMes::NastavPrispevkyZdr(const CAoObdobi& obdobi, qint64 a, qint64 b, qint64 c)
{
    // Without participation in health insurance nothing is written, and parts stored earlier are
    // not cleared either.
    if (IsObdobiPredAktualnim(obdobi) || !IsUcastZdr())
        return;
    const qint64 castky[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const quint16 kod = quint16(3000 + i);
        NastavPrispevekPocDal(poj2008Posledni(m_vysledky, kod), kod, castky[i]);
    }
}

qint64 CBoPomerMes::SumaPrispevkyPocJed(bool vse) const
{
    return poj2008SumaPrispevku(m_vysledky, vse, &CBoMzdaS::pocjed);
}

qint64 CBoPomerMes::SumaPrispevkySazba(bool vse) const
{
    return poj2008SumaPrispevku(m_vysledky, vse, &CBoMzdaS::sazba);
}

qint64 CBoPomerMes::SumaPrispevkyPocDal(bool vse) const
{
    return poj2008SumaPrispevku(m_vysledky, vse, &CBoMzdaS::pocdal);
}

// ---- look-ups and sums of the insurance items ----

CBoMzdaS* CBoPomerMes::FindSocPojistne(CBoMzdaS** preplatek)
{
    return poj2008PojistneAPreplatek(m_vysledky, 3016, 3017, preplatek);
}

CBoMzdaS* CBoPomerMes::FindSocPojistneOrg()
{
    return poj2008Prvni(m_polozky, 6006);
}

CBoMzdaS* CBoPomerMes::FindDuchPojistne(CBoMzdaS** preplatek)
{
    return poj2008PojistneAPreplatek(m_vysledky, 3019, 3020, preplatek);
}

CBoMzdaS* CBoPomerMes::FindDuchPojistneOrg()
{
    return poj2008Prvni(m_polozky, 6007);
}

CBoMzdaS* CBoPomerMes::FindZdrPojistne(CBoMzdaS** preplatek)
{
    return poj2008PojistneAPreplatek(m_vysledky, 3025, 3026, preplatek);
}

CBoMzdaS* CBoPomerMes::FindZdrPojistneOrg()
{
    return poj2008Prvni(m_polozky, 6008);
}

namespace {

// Fills both outputs even when there is no item, then with 0, so callers may use a and b without
// testing the returned pointer. `sPocDal` adds pocdal to a, which is wanted for the base items
// 3015 and 3021 but not for 3024 and 3027.
const CBoMzdaS* poj2008Dvojice(const std::list<CBoMzdaS>& seznam, quint16 kod, qint64& a, qint64& b,
                               bool sPocDal)
{
    const CBoMzdaS* p = poj2008Posledni(seznam, kod);
    a = p ? qint64(p->pocjed) + (sPocDal ? p->pocdal : 0) : 0;
    b = p ? p->hodnota : 0;
    return p;
}

const CBoMzdaS* poj2008Preplatek09(const std::list<CBoMzdaS>& seznam, const CAoObdobi& obdobi)
{
    // The three GetPreplatek methods, which read the used amounts from sazba, cislo_stred and
    // cislo_zakazka, are meant for 2009 and later; an earlier year is a caller's error and raises
    // an exception.
    if (obdobi.GetRok() < 2009)
        ThrowZulpasException();
    const CBoMzdaS* nalez = nullptr;
    // Unlike the other look-ups this one walks items of all origins, and the last 3026 wins.
    for (const CBoMzdaS& p : seznam) {
        if (p.kod == 3026)
            nalez = &p;
    }
    return nalez;
}

} // namespace

const CBoMzdaS* CBoPomerMes::FindStatniZaklad(const CAoObdobi&, qint64& a, qint64& b) const
{
    return poj2008Dvojice(m_vysledky, 3024, a, b, false);
}

const CBoMzdaS* CBoPomerMes::FindMinZdrZaklad(const CAoObdobi&, qint64& a, qint64& b) const
{
    return poj2008Dvojice(m_vysledky, 3027, a, b, false);
}

const CBoMzdaS* CBoPomerMes::FindSocZaklad(const CAoObdobi&, qint64& a, qint64& b) const
{
    return poj2008Dvojice(m_vysledky, 3015, a, b, true);
}

const CBoMzdaS* CBoPomerMes::FindZdrZaklad(const CAoObdobi&, qint64& a, qint64& b) const
{
    return poj2008Dvojice(m_vysledky, 3021, a, b, true);
}

const CBoMzdaS* CBoPomerMes::GetPreplatekZdr(const CAoObdobi& obdobi, qint64& hodnota) const
{
    const CBoMzdaS* p = poj2008Preplatek09(m_vysledky, obdobi);
    hodnota = p ? p->sazba : 0;
    return p;
}

const CBoMzdaS* CBoPomerMes::GetPreplatekZdrPrac(const CAoObdobi& obdobi, qint64& hodnota) const
{
    const CBoMzdaS* p = poj2008Preplatek09(m_vysledky, obdobi);
    hodnota = p ? p->cislo_stred : 0;
    return p;
}

const CBoMzdaS* CBoPomerMes::GetPreplatekZdrZam(const CAoObdobi& obdobi, qint64& hodnota) const
{
    const CBoMzdaS* p = poj2008Preplatek09(m_vysledky, obdobi);
    hodnota = p ? qint64(p->cislo_zakazka) : 0;
    return p;
}

namespace {

template <class Pole> qint64 poj2008Suma(const std::list<CBoMzdaS>& seznam, quint16 kod, Pole f)
{
    // Adds in 64 bits over the own items only; the result is narrowed by a plain cast, not clamped
    // as in poj2008Cislo.
    qint64 suma = 0;
    poj2008Vlastni(seznam, [&](const CBoMzdaS& p) {
        if (p.kod == kod)
            suma += f(p);
        return true;
    });
    // Sums of single codes are 32-bit figures.
    return qint32(suma);
}

} // namespace

qint64 CBoPomerMes::SumaZakladCelkem(const CAoObdobi&, quint16 kod) const
{
    return poj2008Suma(m_vysledky, kod, [](const CBoMzdaS& p) {
        return qint64(p.hodnota) + p.pocjed + p.pocdal + p.cislo_cinnost;
    });
}

// The part that GetZdrZakladyCasti takes from 3022 and 3023 to add to the total of 3021.
qint64 CBoPomerMes::SumaZakladDodatek(const CAoObdobi&, quint16 kod) const
{
    return poj2008Suma(m_vysledky, kod,
                       [](const CBoMzdaS& p) { return qint64(p.pocdal) + p.cislo_cinnost; });
}

// Takes sazba and cislo_stred where SumaZakladCelkem takes hodnota and cislo_cinnost; `sDodatky`
// adds those two as well, so the result then covers all six fields.
qint64 CBoPomerMes::SumaZakladRozdil(const CAoObdobi&, quint16 kod, bool sDodatky) const
{
    return poj2008Suma(m_vysledky, kod, [sDodatky](const CBoMzdaS& p) {
        qint64 v = qint64(p.sazba) + p.pocjed + p.pocdal + p.cislo_stred;
        if (sDodatky)
            v += qint64(p.hodnota) + p.cislo_cinnost;
        return v;
    });
}

qint64 CBoPomerMes::SumaZakladDodatekRozdil(const CAoObdobi&, quint16 kod, bool sDodatky) const
{
    return poj2008Suma(m_vysledky, kod, [sDodatky](const CBoMzdaS& p) {
        return qint64(p.pocdal) + p.cislo_stred + (sDodatky ? p.cislo_cinnost : 0);
    });
}

qint64 CBoPomerMes::SumaZakladZdrDruh(const CAoObdobi&, quint16 kod) const
{
    // The relation may be missing, hence the null test; without one the sum includes hodnota and
    // cislo_cinnost.
    const bool pestoun = GetPomer() && GetPomer()->GetPlatovyZakon() == 7;
    return poj2008Suma(m_vysledky, kod, [pestoun](const CBoMzdaS& p) {
        qint64 v = qint64(p.pocjed) + p.pocdal;
        if (!pestoun)
            v += qint64(p.hodnota) + p.cislo_cinnost;
        return v;
    });
}

qint64 CBoPomerMes::SumaStatniZaklad(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_vysledky) {
        if (!vse && p.odkud != 0)
            break;
        if (p.kod == 3024)
            suma += p.pocjed;
    }
    return suma;
}

qint64 CBoPomerMes::SumaMinZdrZaklad(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_vysledky) {
        if (!vse && p.odkud != 0)
            break;
        if (p.kod == 3027)
            suma += p.pocjed;
    }
    return suma;
}

// Reads back what NastavSocPojistne stored: the base after the overpayment from sazba of 6006, the
// employee premium from hodnota of 3016. From 2008 on both results are 0, whatever items exist.
qint64 CBoPomerMes::GetSocPojistne(const CAoObdobi& obdobi, qint64* zaklad) const
{
    if (zaklad)
        *zaklad = 0;
    if (obdobi.GetRok() >= 2008)
        return 0;
    const CBoMzdaS* org = poj2008Prvni(m_polozky, 6006);
    if (zaklad && org)
        *zaklad = org->sazba;
    const CBoMzdaS* poj = poj2008Prvni(m_vysledky, 3016);
    return poj ? poj->hodnota : 0;
}

qint64 CBoPomerMes::GetZdrPojistne(const CAoObdobi& obdobi, qint64* zaklad,
                                   qint64* pojistneOrg) const
{
    if (zaklad)
        *zaklad = 0;
    if (pojistneOrg)
        *pojistneOrg = 0;
    if (obdobi.GetRok() >= 2008)
        return 0;
    // In 6008 sazba is the base and hodnota the employer's share. Both outputs were zeroed above,
    // so a missing item reads as 0.
    if (const CBoMzdaS* org = poj2008Prvni(m_polozky, 6008)) {
        if (zaklad)
            *zaklad = org->sazba;
        if (pojistneOrg)
            *pojistneOrg = org->hodnota;
    }
    const CBoMzdaS* poj = poj2008Prvni(m_vysledky, 3025);
    return poj ? poj->hodnota : 0;
}

// Returns how much of the overpayment the base can absorb and records it in sazba; the base itself
// is passed by value and the caller has to reduce it. With `omezit`, an overpayment of 500 against
// a base of 300 uses 300, and against a negative base 0; without it the full 500 is used.
qint64 CBoPomerMes::UplatniPreplatek(const CAoObdobi&, quint16 kod, bool& nalezeno, bool omezit,
                                     qint64 zaklad)
{
    CBoMzdaS* p = poj2008Prvni(m_vysledky, kod);
    if (!p) {
        nalezeno = false;
        return 0;
    }
    nalezeno = true;
    const qint64 o = p->pocjed;
    qint64 pouzito = o;
    if (zaklad - o < 0 && omezit)
        pouzito = zaklad >= 0 ? zaklad : 0;
    p->sazba = poj2008Cislo(pouzito);
    return pouzito;
}

namespace {

// Sets one part of an overpayment off against its base; the used part.
qint64 poj2008Zapocti(qint64 cast, qint64& zaklad, bool omezit)
{
    // A part that is not positive, or a base already below zero under the limit, leaves the base
    // untouched. Otherwise 500 against 300 returns 300 and leaves 0 with `omezit`, or returns 500
    // and leaves -200 without.
    if (cast <= 0 || (zaklad < 0 && omezit))
        return 0;
    const qint64 pred = zaklad;
    zaklad -= cast;
    if (omezit && zaklad < 0) {
        zaklad = 0;
        return std::max<qint64>(pred, 0);
    }
    return cast;
}

} // namespace

qint64 CBoPomerMes::UplatniPreplatekZdr(const CAoObdobi&, quint16 kod, bool& nalezeno, bool omezit,
                                        qint64& spolecny, qint64& pracovnik, qint64& zamestnavatel)
{
    CBoMzdaS* p = poj2008Prvni(m_vysledky, kod);
    if (!p) {
        nalezeno = false;
        return 0;
    }
    nalezeno = true;
    const qint64 w = p->pocdal;
    const qint64 e = p->cislo_cinnost;
    // pocjed holds the whole overpayment, of which pocdal belongs to the employee and
    // cislo_cinnost to the employer; the rest is common. With 1000, 200 and 100 the common part is
    // 700. Each part is set off only against its own base, so a surplus in one does not spill over
    // into another.
    const qint64 c = qint64(p->pocjed) - w - e;
    const qint64 uw = poj2008Zapocti(w, pracovnik, omezit);
    const qint64 ue = poj2008Zapocti(e, zamestnavatel, omezit);
    const qint64 uc = poj2008Zapocti(c, spolecny, omezit);
    p->sazba = poj2008Cislo(uc + uw + ue);
    p->cislo_stred = poj2008Cislo(uw);
    p->cislo_zakazka = quint32(poj2008Cislo(ue));
    return uc + uw + ue;
}

// ---- social insurance per relation up to 2007 ----

void CBoPomerMes::SpoctiSocPojistne(const CAoObdobi& obdobi, const CBoPracMes&)
{
    if (obdobi.GetRok() >= 2008 || IsObdobiPredAktualnim(obdobi))
        return;
    // The base is the full total of 3015 plus the pocjed contributions, so NastavPrispevkySoc has
    // to run first.
    NastavSocPojistne(SumaZakladCelkem(obdobi, 3015) + SumaPrispevkyPocJed(false), obdobi);
}

// Stores the premiums on the base `a` less the overpayment. For a = 10000 and an overpayment of
// 2000 the base is 8000, the employee pays 640 and the employer 2080. Item 3016 keeps the base
// before the overpayment (10000), item 6006 the one after it (8000).
void CBoPomerMes::NastavSocPojistne(qint64 a, const CAoObdobi& obdobi)
{
    CBoMzdaS* i17 = nullptr;
    CBoMzdaS* i16 = FindSocPojistne(&i17);
    CBoMzdaS* i6 = FindSocPojistneOrg();
    const bool zaporne = i16 && (i16->informace & kPoj2008Zaporne);
    // Extras kept in 3016 are read before anything is rewritten: e is added to the employee's
    // premium, f to the employer's.
    const qint64 e = i16 ? i16->sazba : 0;
    const qint64 f = i16 ? i16->pocdal : 0;

    qint64 b = a;
    if (i17) {
        const qint64 o = i17->pocjed;
        b = a - o;
        // Where the base may not go negative, only as much of the overpayment counts as used as
        // the base covers: a = 300 with 500 overpaid records 300. With the flag set all 500 is
        // used and b becomes -200.
        const qint64 pouzito = (b < 0 && !zaporne) ? std::max<qint64>(a, 0) : o;
        i17->sazba = poj2008Cislo(pouzito);
    }
    if (b < 0 && !zaporne)
        b = 0;

    if (b != 0) {
        const qint64 g = poj2008Pojistne(b, kPoj2008SocZam);
        const qint64 h = poj2008Pojistne(b, kPoj2008SocOrg);
        if (i16) {
            i16->hodnota = poj2008Cislo(e + g);
            i16->pocjed = poj2008Cislo(a);
        } else {
            CBoMzdaS nova = poj2008Nova(3016);
            nova.hodnota = poj2008Cislo(g);
            nova.pocjed = poj2008Cislo(a);
            AddPolozka(nova);
        }
        if (i6) {
            i6->hodnota = poj2008Cislo(f + h);
            i6->sazba = poj2008Cislo(b);
            i6->pocjed = 0;
            i6->pocdal = 0;
        } else {
            CBoMzdaS nova = poj2008Nova(6006);
            nova.hodnota = poj2008Cislo(f + h);
            nova.sazba = poj2008Cislo(b);
            AddPolozka(nova);
        }
        return;
    }

    // No base is left to charge. Item 3016 still stays, with a zero premium, while participation
    // lasts and there is something to show: an extra, a base fully eaten by the overpayment, or
    // the overpayment item itself. The employer item 6006 goes in every case.
    const bool ucast = IsUcastSoc(obdobi);
    if (i16) {
        if ((i16->sazba == 0 && a == 0 && i16->cislo_stred == 0 && !i17) || !ucast) {
            poj2008Odeber(m_vysledky, i16);
        } else {
            i16->hodnota = 0;
            i16->pocjed = poj2008Cislo(a);
        }
    } else if ((a != 0 || i17) && ucast) {
        CBoMzdaS nova = poj2008Nova(3016);
        nova.pocjed = poj2008Cislo(a);
        AddPolozka(nova);
    }
    poj2008Odeber(m_polozky, i6);
}

void CBoPomerMes::ZrusSocPojistne08(const CAoObdobi& obdobi, const CBoPracMes&)
{
    if (obdobi.GetRok() == 2008 && !IsObdobiPredAktualnim(obdobi))
        ZrusSocPojistne();
}

void CBoPomerMes::ZrusSocPojistne()
{
    // Either item may be missing; poj2008Odeber ignores a null pointer.
    poj2008Odeber(m_vysledky, FindSocPojistne());
    poj2008Odeber(m_polozky, FindSocPojistneOrg());
}

// ---- health insurance per relation up to 2007 ----

void CBoPomerMes::GetZdrZakladyCasti(const CAoObdobi& obdobi, qint64& plny21, qint64& plny22,
                                     qint64& plny23, qint64& dodatek22, qint64& dodatek23) const
{
    // The total handed on later is plny21 + dodatek22 + dodatek23, while plny22 and plny23 enter
    // as the employee's and the employer's own parts of that total.
    plny21 = SumaZakladCelkem(obdobi, 3021);
    plny22 = SumaZakladCelkem(obdobi, 3022);
    plny23 = SumaZakladCelkem(obdobi, 3023);
    dodatek22 = SumaZakladDodatek(obdobi, 3022);
    dodatek23 = SumaZakladDodatek(obdobi, 3023);
}

// Rebuilds the base as it was before the state part, the minimum and the overpayment were applied.
// Up to 2007 it works backwards from 6008: a base of 10000 with state part 3000, minimum 500 and
// 200 of overpayment used is stored as 7300, and 7300 + 200 + 3000 - 500 gives 10000 again.
qint64 CBoPomerMes::GetZdrZaklad(const CAoObdobi& obdobi, bool sDodatky) const
{
    qint64 s21 = 0;
    qint64 h21 = 0;
    qint64 statni = 0;
    qint64 minimum = 0;
    qint64 preplatek = 0;
    // Values are assigned, not added, so with several own items of one code the last one counts.
    poj2008Vlastni(m_vysledky, [&](const CBoMzdaS& p) {
        if (p.kod == 3021) {
            s21 = qint64(p.pocjed) + p.pocdal;
            h21 = qint64(p.hodnota) + (sDodatky ? p.cislo_cinnost : 0);
        } else if (p.kod == 3024) {
            statni = qint64(p.pocjed) + p.hodnota;
        } else if (p.kod == 3027) {
            minimum = qint64(p.pocjed) + p.hodnota;
        } else if (p.kod == 3026) {
            preplatek = p.sazba;
        }
        return true;
    });
    qint64 x = 0;
    qint64 y = 0;
    if (sDodatky && GetPomer() && GetPomer()->GetPlatovyZakon() == 7) {
        x = SumaZakladRozdil(obdobi, 3021, false) + SumaZakladDodatekRozdil(obdobi, 3022, false);
        y = SumaZakladDodatekRozdil(obdobi, 3023, false);
    } else if (obdobi.GetRok() >= 2008) {
        x = h21;
        y = s21;
    } else {
        const CBoMzdaS* org = poj2008Prvni(m_polozky, 6008);
        x = org ? org->sazba : 0;
        y = preplatek;
    }
    return x + y + statni - minimum;
}

// Adds the health contributions and then takes off the state part. `statni` is the amount still
// available and goes down by what is used: a sum of 2000 against 3000 returns 0 and leaves 1000
// for the next call. From 2008 on nothing is taken off.
qint64 CBoPomerMes::OdectiStatniZaklad(qint64 zaklad, qint64& statni, const CAoObdobi& obdobi) const
{
    qint64 suma = zaklad;
    for (quint16 kod = 3000; kod <= 3002; ++kod) {
        const CBoMzdaS* posledni = nullptr;
        // Walks items of all origins, not just the own ones, and takes the last one of each
        // contribution code.
        for (const CBoMzdaS& p : m_vysledky) {
            if (p.kod == kod)
                posledni = &p;
        }
        if (posledni)
            suma += posledni->pocdal;
    }
    if (obdobi.GetRok() < 2008 && statni > 0 && suma > 0) {
        const qint64 s = std::min(suma, statni);
        statni -= s;
        return suma - s;
    }
    return suma;
}

qint64 CBoPomerMes::SpoctiZdrZakladDane(const CAoObdobi& obdobi, const CBoPracMes&, qint64& statni)
{
    if (obdobi.GetRok() >= 2008)
        return 0;
    // A month that is not before the current one is worked out from its base items; a past month
    // goes through GetZdrZaklad, which reads the stored results.
    if (!IsObdobiPredAktualnim(obdobi))
        return OdectiStatniZaklad(SumaZakladRozdil(obdobi, 3021, false) +
                                      SumaZakladDodatekRozdil(obdobi, 3022, false) +
                                      SumaZakladDodatekRozdil(obdobi, 3023, false),
                                  statni, obdobi);
    if (!IsUcastZdr())
        return 0;
    qint64 b = GetZdrZaklad(obdobi, true);
    if (statni > 0 && b > 0) {
        const qint64 s = std::min(b, statni);
        statni -= s;
        b -= s;
    }
    return b;
}

// Returns the health base after the state part. For a month not before the current one it also
// writes the premiums through NastavZdrPojistne; for a past month the premium items stay as they
// are.
qint64 CBoPomerMes::SpoctiZdrPojistne(const CAoObdobi& obdobi, const CBoPracMes&, qint64& statni,
                                      qint64 minimum)
{
    if (obdobi.GetRok() >= 2008)
        return 0;
    if (!IsObdobiPredAktualnim(obdobi)) {
        qint64 p21, p22, p23, d22, d23;
        GetZdrZakladyCasti(obdobi, p21, p22, p23, d22, d23);
        return NastavZdrPojistne(p21 + d22 + d23, p22, p23, statni, minimum, obdobi);
    }
    // A past month records only the changes of the state and minimum parts.
    if (!IsUcastZdr())
        return 0;
    const qint64 b = GetZdrZaklad(obdobi, false);
    qint64 s = 0;
    if (statni > 0 && b > 0) {
        s = std::min(b, statni);
        statni -= s;
    }
    CBoMzdaS* i24 = poj2008Posledni(m_vysledky, 3024);
    // pocjed holds the state part already recorded and sazba receives only the change against it:
    // 3000 recorded and 2500 now gives -500. If nothing changed, an item without other values is
    // removed and any other has its sazba cleared.
    qint64 d = s - (i24 ? i24->pocjed : 0);
    if (d != 0) {
        if (i24) {
            i24->sazba = poj2008Cislo(d);
        } else {
            CBoMzdaS nova = poj2008Nova(3024);
            nova.sazba = poj2008Cislo(d);
            AddPolozka(nova);
        }
    } else if (i24) {
        if (i24->hodnota == 0 && i24->pocjed == 0)
            poj2008Odeber(m_vysledky, i24);
        else
            i24->sazba = 0;
    }
    const qint64 m = IsMinZP(true) ? minimum : 0;
    CBoMzdaS* i27 = poj2008Posledni(m_vysledky, 3027);
    // The same bookkeeping for the minimum base; a negative minimum counts as 0, so a recorded 500
    // that no longer applies is stored as -500.
    d = std::max<qint64>(m, 0) - (i27 ? i27->pocjed : 0);
    if (d != 0) {
        if (i27) {
            i27->sazba = poj2008Cislo(d);
        } else {
            CBoMzdaS nova = poj2008Nova(3027);
            nova.sazba = poj2008Cislo(d);
            nova.informace = kPoj2008MinZaklad;
            AddPolozka(nova);
        }
    } else if (i27) {
        if (i27->hodnota == 0 && i27->pocjed == 0 && i27->pocdal == 0)
            poj2008Odeber(m_vysledky, i27);
        else
            i27->sazba = 0;
    }
    return b - s;
}

namespace {

// Writes `hodnota` of the state-part or minimum-base item from the parts of other origin.
void poj2008JinyPuvod(CBoPomerMes& pm, quint16 kod, bool jiny, qint64 hodnota, quint16 informace)
{
    CBoMzdaS* p = poj2008Posledni(pm.m_vysledky, kod);
    // Without items of other origin an old figure is reset and nothing is created. With them an
    // existing item is overwritten even by 0, but a new one is made only for a non-zero figure.
    if (!jiny) {
        if (p)
            p->hodnota = 0;
        return;
    }
    if (p) {
        p->hodnota = poj2008Cislo(hodnota);
    } else if (hodnota != 0) {
        CBoMzdaS nova = poj2008Nova(kod);
        nova.hodnota = poj2008Cislo(hodnota);
        nova.informace = informace;
        pm.AddPolozka(nova);
    }
}

// Sets the item's month value `pocjed` (other values 0 but `informace`), creating it.
void poj2008Mesicni(CBoPomerMes& pm, quint16 kod, qint64 hodnota, quint16 informace)
{
    CBoMzdaS* p = poj2008Posledni(pm.m_vysledky, kod);
    if (!p) {
        CBoMzdaS nova = poj2008Nova(kod);
        nova.informace = informace;
        p = &pm.AddPolozka(nova);
    }
    p->hodnota = 0;
    p->sazba = 0;
    p->pocjed = poj2008Cislo(hodnota);
    p->pocdal = 0;
}

} // namespace

// Works out the health premium from the total base `a`, of which `b` is the employee's own part
// and `c` the employer's. From step 2 on w is the running total, t the employee's part, u the
// employer's and v = w - t - u the common rest. Returns the base after contributions and the state
// part, before the minimum and the later corrections.
qint64 CBoPomerMes::NastavZdrPojistne(qint64 a, qint64 b, qint64 c, qint64& statni, qint64 m,
                                      const CAoObdobi& obdobi)
{
    const bool minuly = IsObdobiPredAktualnim(obdobi);
    const bool ucast = IsUcastZdr();

    // Step 1: parts of other origin and the own items.
    qint64 s24 = 0;
    qint64 s27 = 0;
    // The flags record that such items exist, even if their changes add up to 0, because
    // poj2008JinyPuvod must then still write the figure.
    bool f24 = false;
    bool f27 = false;
    for (const CBoMzdaS& p : m_vysledky) {
        if (p.odkud == 0)
            continue;
        if (p.kod == 3024) {
            s24 += p.sazba;
            f24 = true;
        } else if (p.kod == 3027) {
            s27 += p.sazba;
            f27 = true;
        }
    }
    qint64 prispevky = 0;
    for (quint16 kod = 3000; kod <= 3002; ++kod) {
        if (const CBoMzdaS* p = poj2008Posledni(m_vysledky, kod))
            prispevky += p->pocdal;
    }

    // Step 2 and 3.
    const qint64 o = a + prispevky;
    qint64 w = o;
    qint64 t = b;
    qint64 u = c;
    CBoMzdaS* i25 = poj2008Posledni(m_vysledky, 3025);
    // k means that bases are held at zero. It is off only when the present 3025 carries the flag
    // for negative bases and there is participation.
    bool k = !(i25 && (i25->informace & kPoj2008Zaporne) && ucast);
    // e1 is an extra to the employee's premium, e2 one to the employer's. They are saved now
    // because 3025 is looked up again and rewritten later.
    const qint64 e1 = i25 ? i25->sazba : 0;
    const qint64 e2 = i25 ? i25->pocdal : 0;

    // Step 4: the state part.
    if (statni > 0 && w > 0) {
        // At most the whole positive base is covered; the rest of `statni` remains for the caller.
        const qint64 s = std::min(w, statni);
        statni -= s;
        w -= s;
        poj2008Mesicni(*this, 3024, s, 0);
    } else {
        poj2008Odeber(m_vysledky, poj2008Posledni(m_vysledky, 3024));
    }

    // Step 5 and 6.
    const qint64 vysledek = w;
    qint64 v = w - t - u;
    if (!(ucast && IsMinZP(minuly)))
        m = 0;
    if (m > 0) {
        // The minimum goes into both the total and the employee's part, so the common part does
        // not change and the employee bears the full rate on it.
        w += m;
        t += m;
        poj2008Mesicni(*this, 3027, m, kPoj2008MinZaklad);
    } else {
        poj2008Odeber(m_vysledky, poj2008Posledni(m_vysledky, 3027));
    }

    // Step 7 and 8: parts of other origin.
    qint64 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Changes that raise the base (a smaller state part, a larger minimum) come before those that
    // lower it, so that the zero limit bites as late as possible. Since s24 is either negative or
    // positive, at most one of x1 and x2 is non-zero; the same holds for y1 and y2.
    if (f24 && s24 < 0) {
        w -= s24;
        x1 = s24;
    }
    if (f27 && s27 > 0) {
        t += s27;
        w += s27;
        y1 = s27;
    }
    if (f24 && s24 > 0 && (w >= 0 || !k)) {
        const qint64 pred = w;
        w -= s24;
        // Only the part that the base could absorb is recorded: w = 300 with a change of 500 gives
        // x2 = 300 and w = 0.
        if (w < 0 && k) {
            x2 = std::max<qint64>(pred, 0);
            w = 0;
        } else {
            x2 = s24;
        }
    }
    // The common part has to be taken afresh after the state changes. The smaller minimum below
    // lowers t and w by the same amount, so v stays valid afterwards.
    v = w - t - u;
    if (f27 && s27 < 0 && (t >= 0 || !k)) {
        const qint64 pred = t;
        t += s27;
        // Mirrors the limit above for the employee's part: t = 200 with a change of -500 records
        // -200 and leaves 0.
        if (t < 0 && k) {
            y2 = -std::max<qint64>(pred, 0);
            t = 0;
        } else {
            y2 = s27;
        }
        w += y2;
    }

    // Step 9: the overpayment.
    qint64 uw = 0, ue = 0, uc = 0;
    CBoMzdaS* i26 = poj2008Posledni(m_vysledky, 3026);
    if (i26) {
        // The three parts of the overpayment are set off against their own bases, as in
        // UplatniPreplatekZdr, but the amounts are written back only after the other items have
        // been updated.
        uw = poj2008Zapocti(i26->pocdal, t, k);
        ue = poj2008Zapocti(i26->cislo_cinnost, u, k);
        uc = poj2008Zapocti(qint64(i26->pocjed) - i26->pocdal - i26->cislo_cinnost, v, k);
    }

    // Step 10 and 11.
    poj2008JinyPuvod(*this, 3024, f24, x1 + x2, 0);
    poj2008JinyPuvod(*this, 3027, f27, y1 + y2, kPoj2008MinZaklad);
    if (i26) {
        // poj2008JinyPuvod may have added items, so the overpayment item is fetched again before
        // it is written.
        i26 = poj2008Posledni(m_vysledky, 3026);
        i26->sazba = poj2008Cislo(uc + uw + ue);
        i26->cislo_stred = poj2008Cislo(uw);
        i26->cislo_zakazka = quint32(poj2008Cislo(ue));
    }

    // Step 12: negative parts stay only where the premiums with the extras do not go below 0.
    if (k && (v < 0 || t < 0 || u < 0)) {
        // For v = -1000, t = 3000 and u = 0 the sum 2000 gives 270, so the negative part is kept.
        // With t = 0 the result is -135, and v is raised to 0 unless the extras amount to at least
        // 135.
        const qint64 mm = poj2008DelNahoru((v + t + u) * kPoj2008Zdr, 10000);
        if (mm + e2 + e1 >= 0)
            k = false;
    }
    if (k) {
        v = std::max<qint64>(v, 0);
        t = std::max<qint64>(t, 0);
        u = std::max<qint64>(u, 0);
    }

    // Step 13 to 15. The items may have moved in the lists: look them up again.
    w = v + t + u;
    i25 = poj2008Posledni(m_vysledky, 3025);
    CBoMzdaS* i8 = poj2008Prvni(m_polozky, 6008);
    // The parts are tested as well as the sum: v = 100 with t = -100 adds up to 0 but still moves
    // premium between employee and employer.
    if (w != 0 || v != 0 || t != 0 || u != 0) {
        // A common base of 10000 gives p = 1350, of which r = 450. If 1000 of it is the employee's
        // own part, r = 540 (a third of 1215 plus 135); if 1000 is the employer's, r = 405. The
        // employer gets p - r, so the two shares always add up to p despite the rounding.
        qint64 p = poj2008DelNahoru(w * kPoj2008Zdr, 10000);
        // The employee pays a third of the premium on the common base, the whole rate on his
        // own part and nothing on the employer's part; in exact integers:
        // (P * 10000 / 3 - u * 450 + t * 900) / 10000 = (P * 10000 - 3 * 450 u + 3 * 900 t) /
        // 30000.
        qint64 r = poj2008DelNahoru(p * 10000 - 3 * 450 * u + 3 * 900 * t, 30000);
        // Extras are added only after the split, so that the third is not taken from them.
        p += e2 + e1;
        r += e1;
        // With only the employer's part left the employee pays nothing. Rounding alone could give
        // him 1: u = 1001 makes p = 136, and the formula leaves 8650 / 30000, which rounds up to
        // 1.
        if (w == u && t == 0)
            r = 0;
        if (i25) {
            i25->hodnota = poj2008Cislo(r);
            i25->pocjed = poj2008Cislo(o);
        } else {
            CBoMzdaS nova = poj2008Nova(3025);
            nova.hodnota = poj2008Cislo(r);
            nova.pocjed = poj2008Cislo(o);
            AddPolozka(nova);
        }
        if (!i8)
            i8 = &AddPolozka(poj2008Nova(6008));
        // In 6008 hodnota is the employer's share, pocjed the whole premium, sazba the charged
        // base, and cislo_stred and cislo_cinnost the two own parts. GetZdrPojistne and
        // GetZdrZaklad rely on this layout.
        i8->hodnota = poj2008Cislo(p - r);
        i8->sazba = poj2008Cislo(w);
        i8->pocjed = poj2008Cislo(p);
        i8->pocdal = 0;
        i8->cislo_stred = poj2008Cislo(t);
        i8->cislo_cinnost = poj2008Cislo(u);
        return vysledek;
    }

    // Nothing is left to charge. As with social insurance, 3025 survives with a zero premium only
    // while there is participation and a base, an extra or an overpayment to show; 6008 is always
    // removed.
    const bool ma26 = poj2008Posledni(m_vysledky, 3026) != nullptr;
    if (i25) {
        if (i25->sazba == 0 && i25->cislo_stred == 0 && o == 0 && !ma26) {
            poj2008Odeber(m_vysledky, i25);
        } else if (ucast) {
            i25->hodnota = 0;
            i25->pocjed = poj2008Cislo(o);
        } else {
            poj2008Odeber(m_vysledky, i25);
        }
    } else if ((o != 0 || ma26) && ucast) {
        CBoMzdaS nova = poj2008Nova(3025);
        nova.pocjed = poj2008Cislo(o);
        AddPolozka(nova);
    }
    poj2008Odeber(m_polozky, poj2008Prvni(m_polozky, 6008));
    return vysledek;
}

qint64 CBoPomerMes::ZrusZdrPojistne(qint64 zaklad)
{
    poj2008Odeber(m_vysledky, FindZdrPojistne());
    poj2008Odeber(m_polozky, FindZdrPojistneOrg());
    // The items go, but the base with the health contributions is still returned, as the caller
    // needs it.
    return zaklad + SumaPrispevkyPocDal(false);
}

qint64 CBoPomerMes::SpoctiZdrPojistne08(const CAoObdobi& obdobi, const CBoPracMes&)
{
    // A past month is only read, through GetZdrZaklad; the premium items are dropped just for the
    // other months.
    if (IsObdobiPredAktualnim(obdobi))
        return IsUcastZdr() ? GetZdrZaklad(obdobi, false) : 0;
    qint64 p21, p22, p23, d22, d23;
    GetZdrZakladyCasti(obdobi, p21, p22, p23, d22, d23);
    return ZrusZdrPojistne(p21 + d22 + d23);
}

qint64 CBoPomerMes::SpoctiZdrZakladDane08(const CAoObdobi& obdobi, const CBoPracMes&)
{
    if (IsObdobiPredAktualnim(obdobi))
        return IsUcastZdr() ? GetZdrZaklad(obdobi, true) : 0;
    return ZdrZakladDane08(SumaZakladRozdil(obdobi, 3021, false) +
                           SumaZakladDodatekRozdil(obdobi, 3022, false) +
                           SumaZakladDodatekRozdil(obdobi, 3023, false));
}

qint64 CBoPomerMes::ZdrZakladDane08(qint64 zaklad) const
{
    return PrictiPrispevkyZdr(zaklad);
}

qint64 CBoPomerMes::PrictiPrispevkyZdr(qint64 zaklad) const
{
    return zaklad + SumaPrispevkyPocDal(false);
}

// ---- accounted social-insurance bases of the month ----

bool CBoPomerMes::IsZuctSoc(bool striktne, const CAoObdobi& obdobi, const CBoPracMes&) const
{
    if (!IsUcastSocBezVyjimky(obdobi) || IsMalyRozsah(obdobi))
        return false;
    if (!striktne)
        return true;
    if (IsSlevaNeuplatnit())
        return false;
    if (IsSlevaUplatnit())
        return true;
    if (IsSlevaBezNaroku3Mesice() || IsSlevaBezNarokuVypoved())
        return false;
    // The date counts only if it is valid and non-zero; month and year are read after this test.
    // Without a date there is no limit, with one only months before the month of pracvyp qualify.
    if (!m_pomer || m_pomer->pracvyp.GetStatus() != COleDateTime::valid ||
        GetDatumInt(m_pomer->pracvyp) == 0)
        return true;
    const CAoObdobi vypoved(quint8(m_pomer->pracvyp.GetMonth()),
                            quint16(m_pomer->pracvyp.GetYear()));
    return obdobi.IsBefore(vypoved);
}

bool CBoPomerMes::IsZuctSocCelyMesic(bool striktne, const CAoObdobi& obdobi,
                                     const CBoPracMes& pracMes) const
{
    return m_pomer && m_pomer->IsCelyMesic(obdobi) && IsZuctSoc(striktne, obdobi, pracMes);
}

namespace {

struct ZuctRozdil
{
    qint64 a = 0; // pension-base difference (pair A)
    qint64 b = 0; // wage difference (pair B)
};

// Running totals; GetZuctZakladSoc returns c as zaklad, a as pojistne and b as mzdy.
struct ZuctVysledek
{
    qint64 c = 0;
    qint64 a = 0;
    qint64 b = 0;
};

// The month's own share of a positive base difference; false means that a was not positive and the
// negative rule should be tried. For a = 500 and b = 200 it adds 300 to c and a; for b = -200 it
// adds 500 to all three totals.
bool zuctPravidloP(ZuctVysledek& v, qint64 a, qint64 b)
{
    if (a <= 0)
        return false;
    if (b >= 0) {
        const qint64 x = std::max<qint64>(a - b, 0);
        v.c += x;
        v.a += x;
    } else {
        v.c += a;
        v.a += a;
        v.b += a;
    }
    return true;
}

// The counterpart for a negative difference. For a = -500 and b = -200 all three totals get -300,
// for b = 200 they get -500; when b is lower than a nothing is added.
bool zuctPravidloN(ZuctVysledek& v, qint64 a, qint64 b)
{
    if (a >= 0)
        return false;
    if (b >= 0) {
        v.c += a;
        v.a += a;
        v.b += a;
    } else {
        const qint64 x = std::min<qint64>(a - b, 0);
        v.c += x;
        v.a += x;
        v.b += x;
    }
    return true;
}

// Gives what zuctPravidloP leaves out, so the two together add up to exactly a and b. For a = 500
// and b = 200 it adds 200 to all totals, which with the 300 above makes 500; for b = -200 it adds
// only -700 to the wages, against the 500 above. Change both rules together.
bool zuctPravidloPm(ZuctVysledek& v, qint64 a, qint64 b)
{
    if (a <= 0)
        return false;
    if (b >= 0) {
        const qint64 x = a - std::max<qint64>(a - b, 0);
        v.c += x;
        v.a += x;
        v.b += b;
    } else {
        v.b += b - a;
    }
    return true;
}

// Completes zuctPravidloN in the same way: for a = -500 and b = -200, m is -300, so c and a get
// -200 and the wages 100, which makes -500 and -200 in total.
bool zuctPravidloNm(ZuctVysledek& v, qint64 a, qint64 b)
{
    if (a >= 0)
        return false;
    if (b >= 0) {
        v.b += b - a;
    } else {
        const qint64 m = std::min<qint64>(a - b, 0);
        v.c += a - m;
        v.a += a - m;
        v.b += b - m;
    }
    return true;
}

} // namespace

// All outputs are zeroed first, so a month that is not accounted, a missing relation or a negative
// period state yields three zeros.
void CBoPomerMes::GetZuctZakladSoc(const CAoObdobi& obdobi, const CBoPracMes& pracMes,
                                   qint64& zaklad, qint64& pojistne, qint64& mzdy) const
{
    zaklad = 0;
    pojistne = 0;
    mzdy = 0;
    if (!IsZuctSoc(false, obdobi, pracMes) || !m_pomer || m_pomer->GetStavObdobi(obdobi) < 0)
        return;
    ZuctVysledek v;
    ZuctRozdil vlastni;
    std::map<int, ZuctRozdil> dalsi;
    for (const CBoMzdaS& p : m_polozky) {
        // Here the origin is used as a month number, 0 being the own month; anything above 12 is
        // skipped. The loop runs over the whole list because items of other origin are wanted too.
        if (p.kod != 6015 || p.odkud > 12)
            continue;
        if (p.odkud == 0) {
            v.c += qint64(p.cislo_zdroj);
            v.a += p.pocjed;
            v.b += p.pocdal;
            vlastni.a += p.sazba;
            vlastni.b += p.hodnota;
            continue;
        }
        // A month before the processed one is of the same year, any other of the year before.
        const int rok = p.odkud < obdobi.GetMesic() ? obdobi.GetRok() : obdobi.GetRok() - 1;
        // Processing March 2008, origin 2 becomes 200802 and origin 11 becomes 200711. Differences
        // are first summed by month, because the rules treat positive and negative amounts
        // differently and would give another result item by item.
        ZuctRozdil& r = dalsi[rok * 100 + p.odkud];
        r.a += p.sazba;
        r.b += p.hodnota;
    }
    // The negative rule runs only if the positive one did not apply. With a difference of 0 in the
    // pension base neither applies, and the wage difference adds nothing.
    if (!zuctPravidloP(v, vlastni.a, vlastni.b))
        zuctPravidloN(v, vlastni.a, vlastni.b);
    for (const auto& [klic, r] : dalsi) {
        if (!zuctPravidloPm(v, r.a, r.b))
            zuctPravidloNm(v, r.a, r.b);
    }
    zaklad = v.c;
    pojistne = v.a;
    mzdy = v.b;
}
