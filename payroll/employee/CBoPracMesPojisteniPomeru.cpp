/*
 * Runs the insurance calculation over the relations of one employee month from 2009 on, and
 * answers questions about its outcome. ComputePojisteniPomeru takes the lists m_ucastSoc and
 * m_ucastZdr, which must be filled beforehand, writes the shares for the three codes and then runs
 * the calculation steps, social and pension before health. The excess methods read the bases from
 * the relations' own result items 3016, 3019 and 3025 and use up the year's maximum in list order,
 * so the order of the two lists decides which relation carries an excess. The participation
 * lookups read the same lists, while FindNavazujiciPomer searches m_pomery for a relation to
 * follow on from.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>
#include <array>

namespace {

// Paired by index with the array PojPomeruPodily returns, so a code added or moved here needs the
// same change there.
constexpr std::array<quint16, 3> kPojPomeruKodyPodilu = {3000, 3001, 3002};

// The sum of `pocjed` of the relation month's own result items of the code.
qint64 PojPomeruZakladMesice(const CBoPomerMes& pomer, quint16 kod)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : pomer.m_vysledky) {
        // Own items (odkud 0) must lead the list: the sum ends at the first item from elsewhere,
        // and an own item behind it would not be counted.
        if (polozka.GetOdkud() != 0)
            break;
        if (polozka.GetKod() == kod)
            suma += polozka.GetPocJed();
    }
    return suma;
}

std::array<qint32, 3> PojPomeruPodily(const CAoPojPPInfo& info)
{
    // Same order as kPojPomeruKodyPodilu, since the callers match share and code by position.
    return {info.podil3000, info.podil3001, info.podil3002};
}

} // namespace

void CBoMzdyStrojKroky::ComputePojisteniPomeru(CBoPracMes& mesic)
{
    mesic.ComputePojisteniPomeru(*this);
}

void CBoPracMes::ComputePojisteniPomeru(CBoMzdyStrojKroky& kroky)
{
    const CAoObdobi& obdobi = GetObdobi();
    if (obdobi.GetRok() < 2009)
        return;
    const CAoObdobi aktualni = kroky.GetAktualniObdobi();
    // A past month is recomputed within the current year only. With March 2012 as the current
    // period, January 2012 is computed again and December 2011 keeps its results.
    if (IsMinulyMesic(*this, aktualni) && obdobi.GetRok() != aktualni.GetRok())
        return;

    using Krok = CBoMzdyStrojKroky::KrokPojisteni;
    // Runs one step over a whole list before returning, so calling it step by step finishes a step
    // for all relations before the next one starts. Entries without a relation month are passed
    // over.
    const auto krokSeznamu = [&](const Ucasti& seznam, Krok krok) {
        for (const CBoUcastPomeru& ucast : seznam) {
            if (ucast.pomerMes)
                kroky.ComputeKrokPojisteni(*ucast.pomerMes, krok, obdobi, *this);
        }
    };

    // The shares of all relations are written before any step runs, so the steps find them in
    // place.
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        if (!ucast.pomerMes)
            continue;
        const CAoPojPPInfo& info = ucast.info;
        const std::array<qint32, 3> podily = PojPomeruPodily(info);
        const bool soc = info.kod1 == 1 && info.kod3 == 1;
        // Social wins over pension, so a relation gets a share in at most one of them: codes 1, 1,
        // 1 count as social, 0, 1, 1 as pension, and 1, 0, 0 as neither.
        const bool duch = !soc && info.kod1 == 0 && info.kod2 == 1 && info.kod3 == 1;
        for (std::size_t i = 0; i < kPojPomeruKodyPodilu.size(); ++i) {
            const quint16 kod = kPojPomeruKodyPodilu[i];
            if (soc) {
                // The other insurance's share is set to zero explicitly; otherwise a recalculation
                // after the relation changed from one to the other could leave a share in both.
                kroky.SetPodilDuch(*ucast.pomerMes, kod, 0);
                kroky.SetPodilSoc(*ucast.pomerMes, kod, podily[i]);
            } else {
                kroky.SetPodilSoc(*ucast.pomerMes, kod, 0);
                // A relation in neither insurance also ends here and gets zero in both, which
                // clears shares from an earlier run.
                kroky.SetPodilDuch(*ucast.pomerMes, kod, duch ? podily[i] : 0);
            }
        }
    }
    // Three separate passes rather than one loop with six steps: a step that looks at other
    // relations then finds the previous step done for all of them, not just for those listed
    // earlier.
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        if (!ucast.pomerMes)
            continue;
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::SetSocPojistne, obdobi, *this);
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::SetDuchPojistne, obdobi, *this);
    }
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        if (!ucast.pomerMes)
            continue;
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::UpravSocPojistne, obdobi, *this);
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::UpravDuchPojistne, obdobi, *this);
    }
    // The limit comes last because it needs the finished bases: the maximum is shared, and what
    // one relation uses reduces the room for those after it.
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        if (!ucast.pomerMes)
            continue;
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::OmezSocMaxZaklad, obdobi, *this);
        kroky.ComputeKrokPojisteni(*ucast.pomerMes, Krok::OmezDuchMaxZaklad, obdobi, *this);
    }

    for (const CBoUcastPomeru& ucast : m_ucastZdr) {
        if (!ucast.pomerMes)
            continue;
        const CAoPojPPInfo& info = ucast.info;
        const std::array<qint32, 3> podily = PojPomeruPodily(info);
        // Health looks at kod2 and kod3 and ignores kod1. A relation that does not qualify still
        // has its three shares written, as zero, so no old share survives.
        const bool zdr = info.kod2 == 1 && info.kod3 == 1;
        for (std::size_t i = 0; i < kPojPomeruKodyPodilu.size(); ++i)
            kroky.SetPodilZdr(*ucast.pomerMes, kPojPomeruKodyPodilu[i], zdr ? podily[i] : 0);
    }
    // The array order is the calculation order, and each step covers the whole list before the
    // next begins.
    for (Krok krok : {Krok::SetZdrZaklady, Krok::UpravZdrPojistne, Krok::SetZdrZakladStat,
                      Krok::SetZdrMinZaklad, Krok::OmezZdrMaxZaklad})
        krokSeznamu(m_ucastZdr, krok);
}

// Gives the first entry with the number, or null. The pointer leads into m_ucastSoc, so it must
// not be kept across a change of that list.
const CBoUcastPomeru* CBoPracMes::FindUcastSoc(quint16 cisloPp) const
{
    const auto it =
        std::find_if(m_ucastSoc.begin(), m_ucastSoc.end(),
                     [cisloPp](const CBoUcastPomeru& u) { return u.info.cisloPp == cisloPp; });
    return it == m_ucastSoc.end() ? nullptr : &*it;
}

const CBoUcastPomeru* CBoPracMes::FindUcastZdr(quint16 cisloPp) const
{
    const auto it =
        std::find_if(m_ucastZdr.begin(), m_ucastZdr.end(),
                     [cisloPp](const CBoUcastPomeru& u) { return u.info.cisloPp == cisloPp; });
    return it == m_ucastZdr.end() ? nullptr : &*it;
}

bool CBoPracMes::IsUcastSocInfo(const CAoPojPPInfo& info)
{
    // kod3 is required and one of the other two is enough: 1, 0, 1 and 0, 1, 1 pass, 1, 1, 0 does
    // not.
    return (info.kod1 == 1 || info.kod2 == 1) && info.kod3 == 1;
}

bool CBoPracMes::IsUcastObeInfo(const CAoPojPPInfo& info)
{
    return info.kod1 == 1 && info.kod2 == 1 && info.kod3 == 1;
}

// False covers two cases, no entry for the relation and an entry whose codes do not qualify;
// FindUcastSoc tells them apart.
bool CBoPracMes::IsUcastSocRozhodnuta(quint16 cisloPp) const
{
    const CBoUcastPomeru* ucast = FindUcastSoc(cisloPp);
    return ucast && IsUcastSocInfo(ucast->info);
}

bool CBoPracMes::IsUcastZdrRozhodnuta(quint16 cisloPp) const
{
    const CBoUcastPomeru* ucast = FindUcastZdr(cisloPp);
    return ucast && ucast->info.kod2 == 1 && ucast->info.kod3 == 1;
}

qint64 CBoPracMes::SumMesRadkyPomeru(CBoMzdyStrojKroky& kroky, int vyber, int rok, int odMesice,
                                     int doMesice) const
{
    // An empty range is normal here: for January the callers ask for months 1 to 0, and nothing
    // has been used up yet.
    if (odMesice > doMesice)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomer : m_pomery) {
        if (pomer.GetPomer())
            suma += kroky.SumMesRadky(pomer, vyber, rok, odMesice, doMesice);
    }
    return suma;
}

namespace {

// Walks the list in order: each relation listed before the asked one uses up the room left
// under the maximum by its own base (`pouzito`); the asked relation gets the part of its base
// (`vlastni`) that does not fit. A relation without an entry has nothing above the maximum.
template <typename Vlastni, typename Pouzito>
qint32 PojPomeruPresah(const CBoPracMes& mesic, const CBoPracMes::Ucasti& seznam, qint64 predtim,
                       int rok, quint16 cisloPp, Vlastni vlastni, Pouzito pouzito)
{
    // Without a positive maximum for the year there is no limit, and so no excess.
    const qint32 maximum = GetMaxVymerovaciZaklad(rok);
    if (maximum <= 0)
        return 0;
    // The room starts as what the year's earlier months left over. CheckedInt32 guards the
    // narrowing, as the sums are kept in 64 bits.
    qint32 zbyva = GetZbyvajiciMaximum(maximum, CheckedInt32(predtim));
    for (const CBoUcastPomeru& ucast : seznam) {
        const CBoPomerMes* pomer = mesic.FindPomer(ucast.info.cisloPp);
        if (ucast.info.cisloPp == cisloPp) {
            const qint32 zaklad = pomer ? CheckedInt32(vlastni(*pomer)) : 0;
            if (zaklad <= 0)
                return 0;
            // If 40 of a base of 70 still fits, the excess is 30. The walk ends here, so relations
            // listed later have no influence on the result.
            return std::max(0, zaklad - OmezitMaximem(zbyva, zaklad));
        }
        const qint32 uzito = pomer ? CheckedInt32(pouzito(*pomer)) : 0;
        // A zero or negative base leaves the room as it is, so a correction in one relation does
        // not enlarge the maximum for the next.
        if (uzito > 0)
            zbyva = GetZbyvajiciMaximum(zbyva, uzito);
    }
    return 0;
}

} // namespace

qint32 CBoPracMes::GetPresahMaxZakladSoc(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                         quint16 cisloPp) const
{
    return presahSocialni(kroky, obdobi, cisloPp, 3016);
}

qint32 CBoPracMes::GetPresahMaxZakladDuch(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                          quint16 cisloPp) const
{
    return presahSocialni(kroky, obdobi, cisloPp, 3019);
}

// The social and the pension base share one maximum: both used-up sums count, and the
// relation's own base is that of `kod`.
qint32 CBoPracMes::presahSocialni(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                  quint16 cisloPp, quint16 kod) const
{
    const int rok = obdobi.GetRok();
    const int doMesice = obdobi.GetMesic() - 1;
    const qint64 predtim = SumMesRadkyPomeru(kroky, 1, rok, 1, doMesice) +
                           SumMesRadkyPomeru(kroky, 2, rok, 1, doMesice);
    // The two callbacks differ on purpose. A relation listed earlier with 30 in 3016 and 20 in
    // 3019 takes 50 from the room, while the asked relation is measured by the base of `kod`
    // alone.
    return PojPomeruPresah(
        *this, m_ucastSoc, predtim, rok, cisloPp,
        [kod](const CBoPomerMes& p) { return PojPomeruZakladMesice(p, kod); },
        [](const CBoPomerMes& p) {
            return PojPomeruZakladMesice(p, 3016) + PojPomeruZakladMesice(p, 3019);
        });
}

qint32 CBoPracMes::GetPresahMaxZakladZdr(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                         quint16 cisloPp) const
{
    const int rok = obdobi.GetRok();
    const qint64 predtim = SumMesRadkyPomeru(kroky, 3, rok, 1, obdobi.GetMesic() - 1);
    const auto zdr = [](const CBoPomerMes& p) { return PojPomeruZakladMesice(p, 3025); };
    // Health has a single base, so the same sum serves as the relation's own base and as the room
    // used by the earlier ones.
    return PojPomeruPresah(*this, m_ucastZdr, predtim, rok, cisloPp, zdr, zdr);
}

namespace {

// The end date moved six months on with its day number kept; a day the target month lacks
// gives a date that is not valid, which the comparisons take as an open limit.
COleDateTime PojPomeruKonecPlus6(const COleDateTime& konec)
{
    // An end on 15 October 2010 gives month 16, hence 15 April 2011. An end on 31 August 2010
    // would need 31 February 2011 and gives the date that is not valid.
    int rok = konec.GetYear();
    int mesic = konec.GetMonth() + 6;
    if (mesic > 12) {
        mesic -= 12;
        ++rok;
    }
    COleDateTime mez;
    mez.SetDate(rok, mesic, konec.GetDay());
    return mez;
}

} // namespace

bool CBoPracMes::FindNavazujiciPomer(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                     quint16 cisloPp, COleDateTime datum, bool& prvni,
                                     COleDateTime& zacatek, COleDateTime& konec) const
{
    // The outputs are reset before the search, so a false result leaves null dates and not the
    // caller's old values.
    prvni = false;
    zacatek = InitDatumNull();
    konec = InitDatumNull();
    if (datum.GetStatus() != COleDateTime::valid)
        datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);

    bool nalezen = false;
    // The loop does not stop at a match: with several fitting relations the last one in m_pomery
    // supplies the dates and `prvni`.
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->cislo_pp == cisloPp || IsDatumGreaterDo(pomer->praczac, datum))
            continue;
        // The follow-on checks are asked for the month in which the other relation ended, or for
        // the processed month while it has no valid end.
        CAoObdobi vztazne = obdobi;
        COleDateTime mez;
        if (pomer->prackon.GetStatus() != COleDateTime::valid) {
            // A relation without an end reaches to the last day of the processed month; one that
            // ended can be followed for six months more.
            mez = InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                            GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic()));
        } else {
            vztazne = CAoObdobi(pomer->prackon.GetMonth(), pomer->prackon.GetYear());
            mez = PojPomeruKonecPlus6(pomer->prackon);
        }
        if (IsDatumGreaterDo(datum, mez))
            continue;
        bool shoda = false;
        // `prvni` tells which check accepted the relation. The second check is asked only after
        // the first refused, and a later match overwrites the flag in either direction.
        if (kroky.IsUcastNavaz(*pomer, vztazne)) {
            prvni = true;
            shoda = true;
        } else if (kroky.IsUcastNavaz2(*pomer, vztazne)) {
            prvni = false;
            shoda = true;
        }
        if (shoda) {
            zacatek = pomer->praczac;
            // May be a date that is not valid, when the relation found has no end.
            konec = pomer->prackon;
            nalezen = true;
        }
    }
    return nalezen;
}
