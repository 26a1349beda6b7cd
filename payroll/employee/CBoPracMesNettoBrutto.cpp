#include "common/CZulpasException.h"
#include "common/Money.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/employee/HledaniHrube.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Calculation methods of the target items that request a net income rather than a net wage.
constexpr quint8 kNettoBruttoPrijem = 31;
constexpr quint8 kNettoBruttoPrijemValuta = 153;
// Every tenth interpolation step bisects instead.
constexpr int kNettoBruttoKrokPuleni = 10;
// Single steps of the whole-hundreds correction.
constexpr int kNettoBruttoMaxKorekci = 100;
constexpr qint32 kNettoBruttoKod3008 = 3008;

// a / b rounded half away from zero; b > 0.
qint64 nettoBruttoDelZaokr(qint64 a, qint64 b)
{
    const qint64 podil = (2 * std::llabs(a) + b) / (2 * b);
    return a < 0 ? -podil : podil;
}

// The trial passes of one search: each runs a full pass with the trial gross and gives the
// month's net; none once the bound of passes is spent or the gross leaves the range of an
// amount.
class NettoBruttoPruchody
{
public:
    NettoBruttoPruchody(CBoPruchodHledani& pruchod, int limit) : m_pruchod(pruchod), m_limit(limit)
    {
    }

    std::optional<qint64> cista(qint64 hruba)
    {
        if (m_limit <= 0 || hruba < std::numeric_limits<qint32>::min() ||
            hruba > std::numeric_limits<qint32>::max())
            return std::nullopt;
        --m_limit;
        const qint64 vysledek = bezLimitu(hruba);
        if (m_preteceni)
            return std::nullopt;
        return vysledek;
    }

    // A pass the bound does not count (the correction and the final steps have their own).
    // A trial gross whose month leaves the range of an amount (a super-gross or a premium
    // beyond 32 bits) ends the search: the month is computed again with the last trial that
    // could be computed, so it is never left half-made.
    qint64 bezLimitu(qint64 hruba)
    {
        ++m_pocet;
        const qint32 zkusebni = static_cast<qint32>(std::clamp<qint64>(
            hruba, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
        try {
            m_posledniCista = m_pruchod.Spocti(zkusebni);
            m_posledniHruba = zkusebni;
        } catch (const CZulpasException&) {
            m_preteceni = true;
            m_posledniCista = m_pruchod.Spocti(m_posledniHruba);
        }
        return m_posledniCista;
    }

    // True once a trial could not be computed.
    bool preteceni() const { return m_preteceni; }

    std::optional<qint64> zakladDane() const { return m_pruchod.GetZakladDane(); }

    int pocet() const { return m_pocet; }
    qint32 posledniHruba() const { return m_posledniHruba; }
    qint64 posledniCista() const { return m_posledniCista; }

private:
    CBoPruchodHledani& m_pruchod;
    int m_limit;
    int m_pocet = 0;
    qint32 m_posledniHruba = 0;
    qint64 m_posledniCista = 0;
    bool m_preteceni = false;
};

// A trial of the search on the employee month: the pass over its relations with the trial
// gross handed to the relation that requests the net.
class NettoBruttoPruchodMesice : public CBoPruchodHledani
{
public:
    NettoBruttoPruchodMesice(CBoPracMes& mesic, CBoMzdyStrojKroky& kroky,
                             CBoPozadavekPruchodu& pozadavek)
        : m_mesic(mesic), m_kroky(kroky), m_pozadavek(pozadavek)
    {
    }

    qint64 Spocti(qint32 hruba) override
    {
        m_pozadavek.zkusebniHruba = hruba;
        m_mesic.ComputePruchod(m_kroky, m_pozadavek);
        return m_mesic.GetCistaMzda(m_kroky, m_pozadavek.druhCile);
    }

    std::optional<qint64> GetZakladDane() const override
    {
        const CBoMzdaS* polozka = m_mesic.FindPolozka(0, kNettoBruttoKod3008, 1);
        if (!polozka)
            return std::nullopt;
        return CeilKorunyInt64(qint64(polozka->sazba) + polozka->pocjed);
    }

private:
    CBoPracMes& m_mesic;
    CBoMzdyStrojKroky& m_kroky;
    CBoPozadavekPruchodu& m_pozadavek;
};

struct NettoBruttoMeze
{
    qint64 dolni = 0;
    qint64 cistaDolni = 0;
    qint64 horni = 0;
    qint64 cistaHorni = 0;
};

// Interpolation between the bounds until the high bound's net is not above the target; every
// tenth step bisects, and stops when the bounds are one unit apart. The first interpolation
// aims at half the gap (`pul`). False when the bound of passes is spent.
bool nettoBruttoInterpoluj(NettoBruttoPruchody& pruchody, NettoBruttoMeze& m, qint64 cil, bool pul)
{
    int krok = 0;
    while (m.cistaHorni > cil) {
        ++krok;
        qint64 hruba = 0;
        if (krok % kNettoBruttoKrokPuleni != 0) {
            const qint64 jmenovatel = (pul ? 2 : 1) * (m.cistaHorni - m.cistaDolni);
            if (jmenovatel <= 0)
                return false;
            hruba = m.dolni +
                    nettoBruttoDelZaokr((cil - m.cistaDolni) * (m.horni - m.dolni), jmenovatel);
        } else {
            const qint64 rozdil = m.horni - m.dolni;
            if ((pul ? rozdil : std::llabs(rozdil)) == 1)
                break;
            hruba = nettoBruttoDelZaokr(m.horni + m.dolni, 2);
        }
        const std::optional<qint64> cista = pruchody.cista(hruba);
        if (!cista)
            return false;
        if (*cista < cil) {
            m.dolni = hruba;
            m.cistaDolni = *cista;
        } else {
            m.horni = hruba;
            m.cistaHorni = *cista;
        }
    }
    return true;
}

} // namespace

qint32 CBoPracMes::GetCistaMzdaZeSouctu(const CBoMesicSoucty& soucty, quint8 druhCile)
{
    qint64 cista = soucty.cista;
    if (druhCile == kNettoBruttoPrijem || druhCile == kNettoBruttoPrijemValuta)
        cista += soucty.naturalni + soucty.nepenezniBezX;
    return static_cast<qint32>(cista);
}

qint32 CBoPracMes::GetCistaMzda(CBoMzdyStrojKroky& kroky, quint8 druhCile) const
{
    CBoMesicSoucty soucty;
    kroky.GetMesicSoucty(*this, false, soucty);
    return GetCistaMzdaZeSouctu(soucty, druhCile);
}

qint32 CBoPracMes::GetCistaMzda(qint32& cista, quint8 druhCile) const
{
    CBoMesicSoucty soucty;
    ComputeMesicSoucty(0, soucty, false);
    cista = GetCistaMzdaZeSouctu(soucty, druhCile);
    return cista;
}

CBoPracMes::CBoHledaniHrube CBoPracMes::ComputeHrubaZCiste(CBoMzdyStrojKroky& kroky,
                                                           CBoPozadavekPruchodu& pozadavek,
                                                           qint32 cil, qint32 cista0)
{
    NettoBruttoPruchodMesice pruchod(*this, kroky, pozadavek);
    return HledatHrubouZCiste(pruchod, m_obdobi.GetRok(), cil, cista0);
}

CBoPracMes::CBoHledaniHrube HledatHrubouZCiste(CBoPruchodHledani& pruchod, quint16 rok, qint32 cil,
                                               qint32 cista0)
{
    const CAoPravidlaVypoctuMesice& pravidla = GetPravidlaVypoctuMesice(rok);
    const qint64 sazba = pravidla.sazbaPojistnehoZam;
    NettoBruttoPruchody pruchody(pruchod, CBoPracMes::kMaxPruchoduHledani);

    using StavHledaniHrube = CBoPracMes::StavHledaniHrube;
    CBoPracMes::CBoHledaniHrube vysledek;
    vysledek.cil = cil;
    const auto konec = [&](StavHledaniHrube stav) {
        vysledek.stav = stav;
        vysledek.pocetPruchodu = pruchody.pocet();
        vysledek.hruba = pruchody.posledniHruba();
        vysledek.cista = static_cast<qint32>(pruchody.posledniCista());
        return vysledek;
    };

    // Bracket: the first high bound guesses the gross from the share of it that remains net.
    NettoBruttoMeze m;
    m.dolni = 0;
    m.cistaDolni = cista0;
    const qint64 zbyvaPromile = 10000 - sazba - pravidla.podilOdhaduDane;
    m.horni = zbyvaPromile > 0 ? nettoBruttoDelZaokr((qint64(cil) - cista0) * 10000, zbyvaPromile)
                               : qint64(cil) - cista0;
    std::optional<qint64> cista = pruchody.cista(m.horni);
    if (!cista)
        return konec(StavHledaniHrube::Nekonverguje);
    m.cistaHorni = *cista;
    while (m.cistaHorni < cil) {
        m.dolni = m.horni;
        m.cistaDolni = m.cistaHorni;
        m.horni += 2 * (cil - m.cistaHorni);
        cista = pruchody.cista(m.horni);
        if (!cista)
            return konec(StavHledaniHrube::Nekonverguje);
        m.cistaHorni = *cista;
    }
    if (!nettoBruttoInterpoluj(pruchody, m, cil, true))
        return konec(StavHledaniHrube::Nekonverguje);

    // The advance tax base should fall on whole hundreds of crowns: step the gross until it
    // does, then find the net again from there.
    if (const std::optional<qint64> zaklad0 = pruchody.zakladDane()) {
        const qint64 zbytek = *zaklad0 % 100;
        if (*zaklad0 > 100 && zbytek != 0) {
            const qint64 chteny = *zaklad0 - zbytek;
            qint64 hruba = m.horni - (zbytek * 10000 / (10000 - sazba) - 1);
            for (int i = 0; i < kNettoBruttoMaxKorekci; ++i) {
                if (hruba < std::numeric_limits<qint32>::min() ||
                    hruba > std::numeric_limits<qint32>::max())
                    return konec(StavHledaniHrube::Nekonverguje);
                pruchody.bezLimitu(hruba);
                if (pruchody.preteceni())
                    return konec(StavHledaniHrube::Nekonverguje);
                const std::optional<qint64> zaklad = pruchody.zakladDane();
                if (!zaklad || *zaklad == chteny)
                    break;
                hruba += *zaklad > chteny ? -1 : 1;
            }
            const qint64 n = pruchody.posledniCista();
            if (n > cil) {
                m.horni = hruba;
                m.cistaHorni = n;
                if (m.dolni > m.horni) {
                    m.dolni = 0;
                    m.cistaDolni = cista0;
                }
                if (!nettoBruttoInterpoluj(pruchody, m, cil, false))
                    return konec(StavHledaniHrube::Nekonverguje);
            } else if (n == cil) {
                m.horni = hruba;
            }
        }
    }

    // Last, one and two units below the high bound may give the same net.
    const qint64 horni0 = m.horni;
    if (pruchody.bezLimitu(horni0 - 1) == cil)
        m.horni = horni0 - 1;
    if (pruchody.bezLimitu(horni0 - 2) != cil)
        pruchody.bezLimitu(m.horni);
    return konec(pruchody.preteceni() ? StavHledaniHrube::Nekonverguje
                                      : StavHledaniHrube::Dokonceno);
}
