// The decisive period of a sickness claim.

#include "payroll/absence/NemDavkyRozhObdobi.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>

namespace {

bool rozhObdPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool rozhObdVMesici(const COleDateTime& datum, const CAoObdobi& mesic)
{
    return rozhObdPlatne(datum) && datum.GetYear() == mesic.GetRok() &&
           datum.GetMonth() == mesic.GetMesic();
}

// Months compared by year, then month.
int rozhObdPorovnej(const COleDateTime& datum, const CAoObdobi& mesic)
{
    // Counts months in one sequence, so the turn of a year needs no special case: December 2008
    // gives 24108 and January 2009 gives 24109.
    const int a = datum.GetYear() * 12 + datum.GetMonth();
    const int b = mesic.GetRok() * 12 + mesic.GetMesic();
    return a < b ? -1 : (a > b ? 1 : 0);
}

qint32 rozhObdDnyMesice(const CAoObdobi& mesic)
{
    return GetPocetDnuMesice(mesic.GetRok(), mesic.GetMesic());
}

COleDateTime rozhObdPosledniDen(const CAoObdobi& mesic)
{
    return InitDatum(mesic.GetRok(), mesic.GetMesic(), quint16(rozhObdDnyMesice(mesic)));
}

bool rozhObdNavazuje(const NemDavkyRozhPomer& c)
{
    return !c.IsDruh7() && c.GetZacatek().GetYear() >= 2009;
}

} // namespace

void CAoRozhObdMes::Pricti(const CAoRozhObdMes& m)
{
    vydelek += m.vydelek;
    dny = qint16(dny + m.dny);
    vylouceno1 = qint16(vylouceno1 + m.vylouceno1);
    vylouceno2 = qint16(vylouceno2 + m.vylouceno2);
    vylouceno3 = qint16(vylouceno3 + m.vylouceno3);
}

void CAoRozhObdMes::Odecti(const CAoRozhObdMes& m)
{
    vydelek -= m.vydelek;
    dny = qint16(dny - m.dny);
    vylouceno1 = qint16(vylouceno1 - m.vylouceno1);
    vylouceno2 = qint16(vylouceno2 - m.vylouceno2);
    vylouceno3 = qint16(vylouceno3 - m.vylouceno3);
}

CAoRozhObdMes CAoRozhObdMes::Secti(const CAoRozhObdMes& m) const
{
    CAoRozhObdMes v = *this;
    v.Pricti(m);
    return v;
}

CAoRozhObdMes CAoRozhObdMes::Rozdil(const CAoRozhObdMes& m) const
{
    CAoRozhObdMes v = *this;
    v.Odecti(m);
    return v;
}

// Walks back month by month from the decisive month or the one before it, passing to a continued
// relation where the current one began. The first twelve months are used if their total is valid;
// otherwise they are dropped and the walk looks for an earlier calendar year with enough days. `c`
// and `f` end as the relation and month reached last, and the start of the period is taken from
// them.
NemDavkyRozhObdobi SpoctiRozhodneObdobiNemoc(const NemDavkyRozhPomer& pomer,
                                             const CAoObdobi& rozhodnyMesic, bool pravidla09,
                                             const COleDateTime& predDnem,
                                             const CAoObdobi& prvniZpracovany)
{
    NemDavkyRozhObdobi vysledek;
    vysledek.zacatekZamestnani = pomer.GetZacatek();
    if (rozhObdPlatne(pomer.GetZacatek()) && pomer.GetZacatek().GetYear() > 2008 &&
        !pomer.IsDruh7()) {
        // Each relation continued reaches back to the one before it.
        const NemDavkyRozhPomer* r = &pomer;
        while (const NemDavkyRozhPomer* p = r->GetPredchudce(rozhodnyMesic))
            r = p;
        vysledek.zacatekZamestnani = r->GetZacatek();
    }
    const NemDavkyRozhPomer* c = &pomer;
    // Takes one step only; the walk below passes to still earlier relations when it reaches their
    // start months.
    if (rozhObdVMesici(c->GetZacatek(), rozhodnyMesic) && c->GetZacatek().GetYear() > 2008 &&
        !c->IsDruh7()) {
        if (const NemDavkyRozhPomer* p = c->GetPredchudce(rozhodnyMesic))
            c = p;
    }

    const CAoObdobi leden09(1, 2009);
    const auto jeLeden09 = [&](const CAoObdobi& m) { return m == leden09; };
    CAoObdobi f = rozhodnyMesic;
    const bool pred2009 = rozhodnyMesic.GetRok() < 2009;
    // With a start in May 2010 and the decisive month March 2011, the period ends with February
    // 2011. Under `pravidla09` a decisive month up to January 2009 is itself the last month.
    if (rozhObdPlatne(c->GetZacatek()) && rozhObdPorovnej(c->GetZacatek(), f) < 0 &&
        !(pravidla09 && (pred2009 || jeLeden09(rozhodnyMesic))))
        f = f.GetPrev();
    vysledek.doDne = rozhObdPosledniDen(f);
    // Insurance that began in the month of the event has no calendar month before it: the
    // period ends on the day before the event (act 187/2006, section 18), not with the month.
    const bool bezMesicePred = f == rozhodnyMesic && rozhObdVMesici(c->GetZacatek(), f);
    // With a start on 3 March and `predDnem` on 17 March, the period ends on 17 March. If
    // `predDnem` lies before the start, the end of the month stays.
    if (bezMesicePred && rozhObdVMesici(predDnem, f) && !(predDnem < c->GetZacatek()))
        vysledek.doDne = predDnem;

    CAoRozhObdMes rok;
    quint16 rokRoku = 0;
    int i = 1;
    // A relation without a start has not begun: there is nothing to walk.
    while (rozhObdPlatne(c->GetZacatek()) && rozhObdPorovnej(c->GetZacatek(), rozhodnyMesic) <= 0) {
        CAoRozhObdMes e;
        e.vydelek = c->GetVydelek(f);
        e.vylouceno1 = qint16(c->GetVyloucDny(f));
        e.dny = qint16(std::max(0, rozhObdDnyMesice(f) - e.vylouceno1));

        // For kind 7 the first valid month found ends the walk. The null end date makes the last
        // step set the end to the close of the month in which the period starts.
        if (c->IsDruh7() && e.IsPlatny()) {
            vysledek.mesice.try_emplace(GetObdobiKod(f), e);
            vysledek.celkem.Pricti(e);
            vysledek.doDne = InitDatumNull();
            break;
        }
        if (i <= 12) {
            // The month may already hold the figures of the relation that continues this one, so
            // its old share leaves the total first. The days are then worked out anew from the
            // joint exclusions: in a 30-day month with 3 and 5 excluded days the result is 22, not
            // 27 + 25.
            CAoRozhObdMes& zaznam = vysledek.mesice[GetObdobiKod(f)];
            vysledek.celkem.Odecti(zaznam);
            zaznam.Pricti(e);
            zaznam.dny = qint16(std::max(0, rozhObdDnyMesice(f) - zaznam.vylouceno1));
            vysledek.celkem.Pricti(zaznam);
        }
        if (f.GetRok() < rozhodnyMesic.GetRok()) {
            if (f.GetMesic() == 12) {
                rok = CAoRozhObdMes();
                rokRoku = f.GetRok();
            }
            rok.Pricti(e);
            // A year counts only once the twelve-month attempt has failed. From February 2011 as
            // month 1, March 2010 is month 12 and January 2010 month 14, so all of 2010 can be
            // taken.
            if (f.GetMesic() == 1 && i > 12 && rok.IsAspon30())
                break;
        }
        if (i == 12) {
            if (vysledek.celkem.IsPlatny())
                break;
            // Year 0 means that no first processed month is given. Stopping here keeps the twelve
            // months although their total is not valid.
            if (prvniZpracovany.GetRok() != 0 && f.IsBefore(prvniZpracovany))
                break;
            vysledek.mesice.clear();
            vysledek.celkem = CAoRozhObdMes();
        }
        if (rozhObdVMesici(c->GetZacatek(), f)) {
            const NemDavkyRozhPomer* p =
                rozhObdNavazuje(*c) ? c->GetPredchudce(rozhodnyMesic) : nullptr;
            if (!p)
                break;
            // `i` stays as it is, because the month is the same and must not use up another of the
            // twelve.
            c = p; // the same month again, for the relation this one continues
            continue;
        }
        if (pravidla09 && jeLeden09(f))
            break;
        f = f.GetPrev();
        ++i;
    }

    // The months were dropped, so the year summed last stands in for them as a single entry whose
    // key has month 0.
    if (vysledek.mesice.empty() && rokRoku != 0) {
        vysledek.mesice.emplace(MakeObdobiKod(0, rokRoku), rok);
        vysledek.celkem = rok;
    }
    vysledek.od = c->GetZacatekVObdobi(f);
    if (!rozhObdPlatne(vysledek.od))
        vysledek.od = InitDatum(f.GetRok(), f.GetMesic(), 1);
    // Also catches an end that lies before the start, so the result does not carry a reversed
    // period.
    if (!rozhObdPlatne(vysledek.doDne) || GetRozdilDnu(vysledek.doDne, vysledek.od) < 0)
        vysledek.doDne = rozhObdPosledniDen(
            CAoObdobi(quint8(vysledek.od.GetMonth()), quint16(vysledek.od.GetYear())));
    return vysledek;
}
