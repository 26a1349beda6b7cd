/*
 * Keeps payment settings in two maps and resolves each field through a chain of fall-backs. A
 * look-up by payee first searches the unit entries for a key, then goes on as a unit look-up, or
 * as a firm look-up when no unit matches. A unit look-up in turn passes to the firm when the unit
 * has no entry or its field defers, and the firm look-up ends at a default. Fields are resolved
 * one at a time, so the answers for one unit can come partly from its own entry and partly from
 * the firm's.
 */
#include "common/CBoPlatbyKonfig.h"

#include <functional>

void CBoPlatbyKonfig::Clear()
{
    m_firma.clear();
    m_utvary.clear();
}

void CBoPlatbyKonfig::SetPlatbaFirmy(quint16 kod, const CAoPlatbaKonfig& platba)
{
    m_firma[kod] = platba;
}

void CBoPlatbyKonfig::SetPlatbaUtvaru(quint16 kod, qint32 utvar, const CAoPlatbaKonfig& platba)
{
    m_utvary[CAoTLong<quint16>(kod, utvar)] = platba;
}

// The pointer leads into the map itself. It outlives the storing of other codes, and a new entry
// for the same code shows through it, but Clear ends it.
const CAoPlatbaKonfig* CBoPlatbyKonfig::FindPlatbaFirmy(quint16 kod) const
{
    const auto it = m_firma.find(kod);
    return it == m_firma.end() ? nullptr : &it->second;
}

const CAoPlatbaKonfig* CBoPlatbyKonfig::FindPlatbaUtvaru(quint16 kod, qint32 utvar) const
{
    const auto it = m_utvary.find(CAoTLong<quint16>(kod, utvar));
    return it == m_utvary.end() ? nullptr : &it->second;
}

namespace {

using K = CBoPlatbyKonfig;
using P = CAoPlatbaKonfig;

// A field of the firm's entry of the code, `vychozi` without one.
template <class V, class Pole> V zFirmy(const K& k, quint16 kod, Pole P::*pole, V vychozi)
{
    // V is taken from the type of `vychozi`, which is why the callers write typed defaults such as
    // quint16(0); the field is converted to it.
    const P* p = k.FindPlatbaFirmy(kod);
    return p ? V(p->*pole) : vychozi;
}

// A field of the unit's entry, unless the unit has none or `vlastni` says that it defers to
// the firm; then the firm look-up.
template <class V, class Pole, class Vlastni>
V zUtvaru(const K& k, quint16 kod, qint32 utvar, Pole P::*pole, V (K::*firma)(quint16) const,
          Vlastni vlastni)
{
    // `vlastni` runs only on an existing entry. The fall-back is a member function of the firm, so
    // its default holds for units as well.
    const P* p = k.FindPlatbaUtvaru(kod, utvar);
    return p && vlastni(*p) ? V(p->*pole) : (k.*firma)(kod);
}

bool maZpusob(const P& p)
{
    return p.platba_zpusob != K::kPodleFirmy;
}

} // namespace

// ---- the firm ----

qint32 K::GetBankSpojFirmy(quint16 kod, qint32 vychozi) const
{
    const P* p = FindPlatbaFirmy(kod);
    // The stored connection counts only with method 2; under another method `bspoj_id` is ignored
    // and the caller's default returned.
    return p && p->platba_zpusob == 2 ? p->bspoj_id : vychozi;
}

qint32 K::GetOrgFirmy(quint16 kod, qint32 vychozi) const
{
    const P* p = FindPlatbaFirmy(kod);
    // An `org_id` of 0 means no payee, so an existing entry can still lead to the default.
    return p && p->org_id != 0 ? p->org_id : vychozi;
}

quint8 K::GetZpusobFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::platba_zpusob, quint8(1));
}

qint32 K::GetSplatDnyFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::splat_dny, qint32(0));
}

quint16 K::GetPrioritaFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::platba_priorita, quint16(0));
}

QString K::GetUstavFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ustav, QString());
}

QString K::GetUcetFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ucet, QString());
}

qint32 K::GetUcetniZdrFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ucetni_zdr, qint32(0));
}

qint32 K::GetUcetniStrFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ucetni_str, qint32(0));
}

qint32 K::GetUcetniCinFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ucetni_cin, qint32(0));
}

qint32 K::GetUcetniZakFirmy(quint16 kod) const
{
    return zFirmy(*this, kod, &P::ucetni_zak, qint32(0));
}

// ---- a unit ----

qint32 K::GetBankSpojUtvaru(quint16 kod, qint32 utvar, qint32 vychozi) const
{
    const P* p = FindPlatbaUtvaru(kod, utvar);
    if (!p)
        return GetBankSpojFirmy(kod, vychozi);
    // Methods 1 and 3 end at the caller's default without asking the firm. With a firm entry of
    // method 2 and connection 7 and a default of 5, a unit with method 1 gets 5, while one with
    // method 100 gets 7.
    switch (p->platba_zpusob) {
    case 1:
    case 3:
        return vychozi;
    case 2:
        return p->bspoj_id;
    default:
        return GetBankSpojFirmy(kod, vychozi);
    }
}

qint32 K::GetOrgUtvaru(quint16 kod, qint32 utvar, qint32 vychozi) const
{
    const P* p = FindPlatbaUtvaru(kod, utvar);
    // Three levels, each passed over when its payee is 0: the unit, the firm, the caller's
    // default. The unit's method plays no part.
    return p && p->org_id != 0 ? p->org_id : GetOrgFirmy(kod, vychozi);
}

quint8 K::GetZpusobUtvaru(quint16 kod, qint32 utvar) const
{
    return zUtvaru(*this, kod, utvar, &P::platba_zpusob, &K::GetZpusobFirmy, maZpusob);
}

qint32 K::GetSplatDnyUtvaru(quint16 kod, qint32 utvar) const
{
    // Here 0 is a value of the unit's own, due days of zero; only 100 hands over to the firm, so
    // 100 cannot be used as a real number of days.
    return zUtvaru(*this, kod, utvar, &P::splat_dny, &K::GetSplatDnyFirmy,
                   [](const P& p) { return p.splat_dny != kPodleFirmy; });
}

quint16 K::GetPrioritaUtvaru(quint16 kod, qint32 utvar) const
{
    // As with the due days, a priority of 0 is the unit's own and does not fall back.
    return zUtvaru(*this, kod, utvar, &P::platba_priorita, &K::GetPrioritaFirmy,
                   [](const P& p) { return p.platba_priorita != kPodleFirmy; });
}

// The texts go with the unit's method alone: a unit paying from the main account has none.
QString K::GetUstavUtvaru(quint16 kod, qint32 utvar) const
{
    // The method is tested, not the text: a unit with its own method and an empty text returns the
    // empty text, not the firm's.
    return zUtvaru(*this, kod, utvar, &P::ustav, &K::GetUstavFirmy, maZpusob);
}

QString K::GetUcetUtvaru(quint16 kod, qint32 utvar) const
{
    // The same test as for `ustav`, so both texts come from the same entry and never mix unit and
    // firm.
    return zUtvaru(*this, kod, utvar, &P::ucet, &K::GetUcetFirmy, maZpusob);
}

qint32 K::GetUcetniZdrUtvaru(quint16 kod, qint32 utvar) const
{
    // For the cost objects 0 is the marker, so a unit cannot replace the firm's value by 0.
    return zUtvaru(*this, kod, utvar, &P::ucetni_zdr, &K::GetUcetniZdrFirmy,
                   [](const P& p) { return p.ucetni_zdr != 0; });
}

qint32 K::GetUcetniStrUtvaru(quint16 kod, qint32 utvar) const
{
    // Each cost object is tested on its own: a unit that sets only `ucetni_str` still takes
    // `ucetni_cin` and `ucetni_zak` from the firm.
    return zUtvaru(*this, kod, utvar, &P::ucetni_str, &K::GetUcetniStrFirmy,
                   [](const P& p) { return p.ucetni_str != 0; });
}

qint32 K::GetUcetniCinUtvaru(quint16 kod, qint32 utvar) const
{
    return zUtvaru(*this, kod, utvar, &P::ucetni_cin, &K::GetUcetniCinFirmy,
                   [](const P& p) { return p.ucetni_cin != 0; });
}

qint32 K::GetUcetniZakUtvaru(quint16 kod, qint32 utvar) const
{
    return zUtvaru(*this, kod, utvar, &P::ucetni_zak, &K::GetUcetniZakFirmy,
                   [](const P& p) { return p.ucetni_zak != 0; });
}

// ---- by payee ----

CAoTLong<quint16> K::FindUtvarPrijemce(quint16 kod, qint32 prijemce) const
{
    // Goes through the unit entries in key order and stops at the first match, so when units 5 and
    // 9 of one code share a payee, unit 5 answers. The firm's own payee is not compared.
    for (const auto& [klic, platba] : m_utvary)
        if (klic.GetHodnota() == kod && platba.org_id == prijemce)
            return klic;
    return {};
}

namespace {

// The unit look-up of the unit that has the payee, else the firm look-up of the code; `dalsi`
// (the default of a look-up that has one) goes to both.
template <class Utvar, class Firma, class... Dalsi>
auto podlePrijemce(const CBoPlatbyKonfig& k, quint16 kod, qint32 prijemce, Utvar utvar, Firma firma,
                   Dalsi... dalsi)
{
    const CAoTLong<quint16> klic = k.FindUtvarPrijemce(kod, prijemce);
    // Code 0 serves as the sign of no match, so payment codes must not be 0. Both look-ups have to
    // return the same type, and the empty pack lets look-ups without a default share this path.
    return klic.GetHodnota() != 0
               ? std::invoke(utvar, k, klic.GetHodnota(), klic.GetCislo(), dalsi...)
               : std::invoke(firma, k, kod, dalsi...);
}

} // namespace

qint32 K::GetBankSpojPrijemce(quint16 kod, qint32 prijemce, qint32 vychozi) const
{
    // `vychozi` can come back even when a unit was found, for instance when that unit pays by
    // method 1.
    return podlePrijemce(*this, kod, prijemce, &K::GetBankSpojUtvaru, &K::GetBankSpojFirmy,
                         vychozi);
}

qint32 K::GetOrgPrijemce(quint16 kod, qint32 prijemce, qint32 vychozi) const
{
    // When a unit is found for a nonzero payee, the result is `prijemce` itself, since the entry
    // was picked by its `org_id`. Otherwise the firm's payee or the default comes back.
    return podlePrijemce(*this, kod, prijemce, &K::GetOrgUtvaru, &K::GetOrgFirmy, vychozi);
}

quint8 K::GetZpusobPrijemce(quint16 kod, qint32 prijemce) const
{
    // Finding the unit does not settle the method: if its entry holds 100, the firm's method is
    // returned.
    return podlePrijemce(*this, kod, prijemce, &K::GetZpusobUtvaru, &K::GetZpusobFirmy);
}

qint32 K::GetSplatDnyPrijemce(quint16 kod, qint32 prijemce) const
{
    return podlePrijemce(*this, kod, prijemce, &K::GetSplatDnyUtvaru, &K::GetSplatDnyFirmy);
}

quint16 K::GetPrioritaPrijemce(quint16 kod, qint32 prijemce) const
{
    return podlePrijemce(*this, kod, prijemce, &K::GetPrioritaUtvaru, &K::GetPrioritaFirmy);
}

QString K::GetUstavPrijemce(quint16 kod, qint32 prijemce) const
{
    // A found unit that defers in its method yields the firm's text, although the payee is the
    // unit's.
    return podlePrijemce(*this, kod, prijemce, &K::GetUstavUtvaru, &K::GetUstavFirmy);
}

QString K::GetUcetPrijemce(quint16 kod, qint32 prijemce) const
{
    return podlePrijemce(*this, kod, prijemce, &K::GetUcetUtvaru, &K::GetUcetFirmy);
}

qint32 K::GetUcetniStrPrijemce(quint16 kod, qint32 prijemce) const
{
    // The unit's 0 still defers to the firm after the search by payee, as in the two look-ups
    // below.
    return podlePrijemce(*this, kod, prijemce, &K::GetUcetniStrUtvaru, &K::GetUcetniStrFirmy);
}

qint32 K::GetUcetniCinPrijemce(quint16 kod, qint32 prijemce) const
{
    return podlePrijemce(*this, kod, prijemce, &K::GetUcetniCinUtvaru, &K::GetUcetniCinFirmy);
}

qint32 K::GetUcetniZakPrijemce(quint16 kod, qint32 prijemce) const
{
    return podlePrijemce(*this, kod, prijemce, &K::GetUcetniZakUtvaru, &K::GetUcetniZakFirmy);
}
