// The summed relation variables of pay: the statistics' splits of a relation month's items by
// their components' statistics masks, the granted tariffs, the gross totals and the bases.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/SlozkaValue.h"

#include <array>
#include <initializer_list>

namespace {

// The statistics masks whose sums make the variable, one sum per mask (an item with two of
// the bits counts twice).
struct MaskyNavesti
{
    qint32 id;
    std::initializer_list<quint32> masky;
};

const MaskyNavesti kMasky[] = {
    {12052, {32, 64}},
    {12053, {64, 2048}},
    {12054, {128}},
    {12055, {2, 4, 1, 256, 512, 1024, 2048, 4096, 8, 16, 0x4000, 8192}},
    {12056, {2}},
    {12057, {4}},
    {12058, {1}},
    {12059, {256}},
    {12060, {512}},
    {12061, {1024}},
    {12062, {4096}},
    {12063, {8}},
    {12064, {16}},
    {12065, {8192}},
    {12066, {0x4000}},
    {12067, {0x8000}},
    {12068, {0x4000000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000}},
    {12069, {0x4000000}},
    {12070, {0x20000}},
    {12071, {0x80000}},
    {12072, {0x100000}},
    {12073, {0x200000}},
    {12074, {0x400000}},
    {12075, {0x800000}},
    {12076, {0x40000000}},
    {12077, {0x1000000}},
    {12103, {2048}},
    {12104, {0x10000}},
    {12105, {0x40000}},
    {12106, {0x2000000}},
    {12131, {0x8000000}},
    {12133, {0x10000000}},
    {12134, {0x20000000}},
    {12170, {64}},
    {12319, {0x80000000}},
    {12664, {0x1000000}},
    {13114, {0x8000, 0x800000}},
};

// The granted components: the tariffs of the items of the masks.
struct TarifNavesti
{
    qint32 id;
    std::initializer_list<quint32> masky;
};

const TarifNavesti kTarify[] = {
    {12038, {32}}, {12039, {1}},    {12041, {2}}, {12042, {4}},
    {12049, {16}}, {12168, {2, 4}}, {12169, {8}}, {12191, {4096}},
};

// The calculation methods of the hourly basic wages that the overtime base sums.
constexpr std::array<int, 20> kVypoctyPrescasu = {2,  3,  6,  7,  10, 11, 44,  45,  46,  47,
                                                  48, 49, 53, 54, 55, 56, 154, 155, 156, 157};

// The compensations and settlements the gross totals leave out.
constexpr std::array<quint8, 1> kBezVypoctu = {190};
constexpr std::array<quint16, 16> kBezKodu = {2607, 2608, 2609, 2610, 2611, 2612, 2613, 2614,
                                              2620, 2621, 2622, 2623, 2707, 2709, 2711, 2713};

} // namespace

qint32 CBoUzivNavesti::GetSazbaStatPomer(int n, const CBoPomerMes& pomerMes) const
{
    const CBoSlozkyStav& slozky = CBoCasovyStav::GetSlozkyStav();
    int pocet = 0;
    for (const CBoMzdaS& p : pomerMes.m_mzdy) {
        if ((p.odkud != 0 && m_pouzeVlastni) || (slozky.GetInfStatist(p.kod) & 8) == 0)
            continue;
        if (++pocet == n)
            return p.sazba / 100;
    }
    return 0;
}

bool CBoUzivNavesti::GetHodnotaPomerSoucetMzda(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a,
                                               std::list<CAoPracPomerS>::iterator pos,
                                               quint8 rezimVolajiciho)
{
    CBoMzdyStroj& stroj = *a.stroj;
    CBoPomerMes& mes = *a.pomerMes;
    const CAoPracPomerS& pomer = *pos;
    const CAoObdobi& obdobi = GetObdobi();
    const bool q = GetMesicFlag(a.seznam, m_mesicFlag);
    const CAoVyberMesice vyber = a.seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q};
    const CBoSlozkyStav& slozky = CBoCasovyStav::GetSlozkyStav();
    const auto cislo = [&](qint32 hodnota) {
        m_pracCislo = hodnota;
        v = hodnota;
        return true;
    };
    const auto vEvidenci = [&]() { return GetKoefEvidStavu(stroj, true, vyber, nullptr) > 0; };

    for (const MaskyNavesti& m : kMasky) {
        if (m.id != id)
            continue;
        bool plati = true;
        if (id == 12075)
            plati = obdobi.rok < 2005; // the additional salaries ended with 2004
        else if (id == 12664)
            plati =
                obdobi.rok >= 2009 ? pomer.IsDohodaPracCinnost09() : pomer.IsDohodaPracCinnost();
        else if (id == 13114)
            plati = vEvidenci();
        qint32 suma = 0;
        if (plati)
            for (const quint32 maska : m.masky)
                suma += SumStatPomer(maska, stroj, mes);
        return cislo(suma);
    }
    for (const TarifNavesti& t : kTarify) {
        if (t.id != id)
            continue;
        qint32 suma = 0;
        for (const quint32 maska : t.masky)
            suma += SumTarifPomer(maska, stroj, mes, false);
        return cislo(suma);
    }

    // The amounts of a code or code group of the relation month with the caller's origin mode.
    CAoVyberSlozky w;
    w.rezim = rezimVolajiciho;
    w.mesicFlag = m_mesicFlag;
    w.mesic = quint8(qMin<quint16>(a.rozsah, 255));
    w.oprava = a.oprava;
    w.seznam = a.seznam;
    const auto castka = [&](quint16 kod) {
        return GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos, w);
    };
    const auto castkaBez = [&](quint16 kod) {
        return GetSlozkaValuePomerBez(obdobi, kIndexHodnota, kod, kBezVypoctu, kBezKodu, stroj, pos,
                                      w);
    };
    switch (id) {
    case 12044:
    case 12046:
    case 12048:
        return cislo(GetSazbaStatPomer((id - 12042) / 2, mes));
    case 12050:
        return cislo(2);
    case 12051:
    case 12415:
    case 12479:
    case 12480:
    case 13146: {
        bool plati = true;
        if (id == 12051)
            plati = !IsPomerPriznak4(pomer) && !pomer.IsDohodaPracCinnost();
        else if (id == 12415)
            plati = vEvidenci();
        else if (id == 12479)
            plati = !IsPomerPriznak4(pomer);
        if (!plati)
            return cislo(0);
        qint32 suma = castkaBez(7100) + castkaBez(7127) + castkaBez(7201) + castkaBez(7266);
        // The natural benefits belong to the statistics' totals.
        if (id == 12415 || id == 12479 || id == 12480)
            suma += castka(7111);
        return cislo(suma);
    }
    case 12432:
        return cislo(castka(7100) + castka(7127));
    case 12320: {
        // Mask 32 of the wage items of codes 1200 to 1399.
        qint32 suma = 0;
        for (const CBoMzdaS& p : mes.m_mzdy) {
            const int stovky = p.kod / 100 % 10;
            if (p.kod / 1000 != 1 || (stovky != 2 && stovky != 3))
                continue;
            if ((p.odkud == 0 || !m_pouzeVlastni) && (slozky.GetInfStatist(p.kod) & 32) != 0)
                suma += p.hodnota;
        }
        return cislo(suma);
    }
    case 12335:
        return cislo(SumPolozkyVypocty(slozky, mes.m_mzdy, kIndexHodnota, kVypoctyPrescasu, 2, 0));
    case 12398:
        return cislo(RoundKoruny(double(mes.ZakladDalsiPlat(slozky, obdobi))));
    default:
        break;
    }

    // The premiums and their bases: the amounts (and the rate field, which holds the base of
    // the employer's premiums) of the relation month's items of any origin.
    w.rezim = 2;
    const auto premie = [&](quint16 kod) { return castka(kod); };
    const auto zaklad = [&](quint16 kod) {
        return GetSlozkaValuePomer(obdobi, kIndexSazba, kod, stroj, pos, w);
    };
    const bool od2009 = obdobi.rok >= 2009;
    switch (id) {
    case 12112:
        return cislo(premie(3016));
    case 12113:
        return cislo(premie(6006));
    case 12114:
        return cislo(premie(3025));
    case 12115:
        return cislo(premie(6008));
    case 12184:
        return cislo(premie(3016) + premie(6006));
    case 12185:
        return cislo(premie(3025) + premie(6008));
    case 13108:
        return cislo(premie(3016) + premie(3025));
    case 12095:
        return cislo(zaklad(6008));
    case 12096:
        return cislo(zaklad(6006));
    case 12299:
        return cislo(od2009 ? zaklad(6007) : 0);
    case 12473:
        return cislo(od2009 ? premie(3019) : 0);
    case 12474:
        return cislo(od2009 ? premie(6007) : 0);
    case 12475:
        return cislo(od2009 ? premie(3019) + premie(6007) : 0);
    // The conditions of the premium discounts of 2009.
    case 12668:
        return cislo(mes.IsSlevaNeuplatnit() ? 1 : 0);
    case 12669:
        return cislo(mes.IsSlevaUplatnit() ? 1 : 0);
    case 12670:
        return cislo(mes.IsSlevaBezNaroku3Mesice() ? 1 : 0);
    case 12671:
        return cislo(mes.IsSlevaBezNarokuVypoved() ? 1 : 0);
    case 12673:
        return cislo(mes.IsMalyRozsah(obdobi) ? 1 : 0);
    case 12675:
        return cislo(pomer.IsCelyMesic(obdobi) ? 1 : 0);
    default:
        return false;
    }
}
