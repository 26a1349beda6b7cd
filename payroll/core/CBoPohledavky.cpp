/*
 * Collects the month's court-ordered claims and divides the seizable part of the net wage among
 * them. Pridej fills the list, then Rozdel forms two pools: the second third plus the part above
 * the limit serves maintenance and priority claims, and the first third plus unused excess serves
 * what is still unpaid. Every grant goes through Prirad, which books it in the item's hodnota and
 * takes it from pool and remainder together. Rozdel adds to hodnota and overwrites m_osob, so a
 * filled object serves one division.
 */
#include "payroll/core/CBoPohledavky.h"

#include "common/CAoObdobi.h"
#include "common/Money.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "platform/COleDateTime.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

qint64 pohledavkyZaokr(double x)
{
    return RoundToInt64(x);
}

qint64 pohledavkyZbyva(const CAoPohledavka<CBoSrazkaS>& p)
{
    return qint64(p.castka) - p.srazka->hodnota;
}

} // namespace

CBoPohledavky::CBoPohledavky(std::function<CAoObdobi()> obdobiVyplaty)
    : m_obdobiVyplaty(std::move(obdobiVyplaty))
{
}

qint32 CBoPohledavky::GetCastkaMesic(const CBoSrazkaS& srazka)
{
    // With flags 0x14, sazba 500 and pocjed 2000 give 500, but sazba 3000 gives 2000; with 0x12
    // sazba applies even above pocjed.
    if ((srazka.informace & 0x30) == 0x10 &&
        (GetDruh(srazka) == kBezneVyzivne || srazka.sazba < srazka.pocjed))
        return srazka.sazba;
    return srazka.pocjed;
}

void CBoPohledavky::Pridej(CBoSrazkaS& srazka, int osob, quint16 maska)
{
    // The highest count is kept, not the sum: claims entered with 2 and 3 dependants give 3.
    m_osob = std::max(m_osob, osob);
    // The deduction form keeps the claim's monthly amount and its total in whole crowns, as the
    // net wage that is seized.
    CAoPohledavka<CBoSrazkaS> p{GetCastkaMesic(srazka), &srazka};
    const auto pozice = m_seznam.Insert(p);
    if (pozice->srazka == &srazka)
        m_masky.push_back(maska);
    // Must start at zero, because pohledavkyZbyva subtracts it and Prirad adds to it across both
    // pools.
    srazka.hodnota = 0;
}

qint64 CBoPohledavky::Prirad(CAoPohledavka<CBoSrazkaS>& p, qint64 castka, qint64& fond,
                             qint64& zbyva)
{
    // The grant may be smaller than asked, so callers must sum the returned value; a negative pool
    // grants nothing.
    castka = std::clamp<qint64>(castka, 0, std::max<qint64>(fond, 0));
    p.srazka->hodnota = CheckedInt32(p.srazka->hodnota + castka);
    fond -= castka;
    zbyva -= castka;
    return castka;
}

void CBoPohledavky::PodleData(bool jenPrednostni, qint64& fond, qint64& zbyva, qint64* zabaveno)
{
    // Claims of one order date share the pool in proportion to what remains of them.
    std::map<qint32, std::vector<CAoPohledavka<CBoSrazkaS>*>> skupiny;
    for (CAoPohledavka<CBoSrazkaS>& p : m_seznam) {
        if (jenPrednostni && GetDruh(*p.srazka) != kPrednostni)
            continue;
        if (pohledavkyZbyva(p) > 0)
            skupiny[p.srazka->pocdal].push_back(&p);
    }
    // The map runs in ascending pocdal, so a lower value is served before a higher one sees the
    // pool.
    for (auto& [datum, clenove] : skupiny) {
        qint64 g = 0;
        for (const auto* p : clenove)
            g += pohledavkyZbyva(*p);
        for (auto* p : clenove) {
            const qint64 x = pohledavkyZbyva(*p);
            qint64 grant = 0;
            if (g == x)
                grant = x;
            else if (g != 0)
                grant = std::min<qint64>(x, pohledavkyZaokr(double(fond) * double(x) / double(g)));
            // Pool and g shrink together, so the last claim takes the rounding rest: 100 over
            // remainders 100 and 200 gives 33, then 67.
            g -= x;
            grant = Prirad(*p, grant, fond, zbyva);
            if (zabaveno)
                *zabaveno += grant;
        }
    }
}

qint64 CBoPohledavky::Rozdel(const CAoObdobi& obdobi, qint64 zbyva, qint64 net)
{
    if (m_seznam.IsEmpty())
        return zbyva;

    qint64 c = 0;
    qint64 r = 0;
    qint64 s = 0;
    for (const auto& p : m_seznam) {
        if (GetDruh(*p.srazka) == kBezneVyzivne)
            c += p.castka;
        else if (GetDruh(*p.srazka) == kDluzneVyzivne) {
            r += p.castka;
            s += p.srazka->sazba;
        }
    }

    // The entitled person of a claim is not counted among the dependants.
    std::array<bool, 8> znacky{};
    for (int i = 0; i < 8; ++i)
        znacky[i] = i < m_osob;
    for (quint16 maska : m_masky) {
        for (int i = 0; i < 8; ++i) {
            if (maska & (1u << i))
                znacky[i] = false;
        }
    }
    // Masks cover only the first eight dependants; 10 dependants with one entitled give 2 + 7 = 9.
    m_osob = std::max(m_osob - 8, 0) + int(std::count(znacky.begin(), znacky.end(), true));

    CAoObdobi pravidla = obdobi;
    // November 2008 paid in December 2008 uses December's rules; December 2008 paid in January
    // 2009 keeps its own month.
    if (obdobi.GetRok() < 2009 && m_obdobiVyplaty) {
        const CAoObdobi vyplata = m_obdobiVyplaty();
        if (vyplata.GetRok() != 0 && vyplata.GetRok() < 2009)
            pravidla = vyplata;
    }
    const COleDateTime datum(pravidla.GetRok(), pravidla.GetMesic(), 1, 0, 0, 0);

    net = std::max<qint64>(net, 0);
    const qint64 nezabavitelna = ComputeNezabavitelnaCastka(datum, m_osob);
    const qint32 zabavitelna = CheckedInt32(std::max<qint64>(net - nezabavitelna, 0));
    const qint64 t = GetTretinaSrazek(datum, zabavitelna);
    const qint64 x = GetNadHraniciSrazek(datum, zabavitelna);

    qint64 p2 = t + x;
    qint64 f = 0;

    // Maintenance first, from the second third and the excess.
    if (p2 < c) {
        const double pomer = double(p2) / double(c);
        for (auto& p : m_seznam) {
            if (GetDruh(*p.srazka) == kBezneVyzivne)
                f += Prirad(p, std::min<qint64>(pohledavkyZaokr(p.castka * pomer), p2), p2, zbyva);
        }
    } else if (p2 < c + r) {
        for (auto& p : m_seznam) {
            if (GetDruh(*p.srazka) == kBezneVyzivne)
                f += Prirad(p, p.castka, p2, zbyva);
        }
        for (auto& p : m_seznam) {
            if (GetDruh(*p.srazka) != kDluzneVyzivne)
                continue;
            // Both p2 and s shrink, so what a capped claim leaves passes to later ones: 300 at
            // rates 100 and 200, the first owed only 40, offers the second 260.
            const qint64 g =
                s < 1 ? p2 : pohledavkyZaokr(double(p2) * double(p.srazka->sazba) / double(s));
            f += Prirad(p, std::min<qint64>(p.castka, g), p2, zbyva);
            s = std::max<qint64>(s - p.srazka->sazba, 0);
        }
    } else if (c + r > 0) {
        for (auto& p : m_seznam) {
            const quint16 druh = GetDruh(*p.srazka);
            if (druh == kBezneVyzivne || druh == kDluzneVyzivne)
                f += Prirad(p, p.castka, p2, zbyva);
        }
    }

    PodleData(true, p2, zbyva, &f);

    // The first third, with the excess that maintenance and priority claims left unused.
    qint64 p1 = t + std::max<qint64>(x - std::max<qint64>(f - t, 0), 0);
    PodleData(false, p1, zbyva, nullptr);
    return zbyva;
}
