// The summed relation variables of pay: the statistics' splits of a relation month's items by
// their components' statistics masks, the granted tariffs, the gross totals and the bases.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/DnyNepritomnosti.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/MinMzdaDane.h"
#include "reports/variables/PojistneRoku2008.h"
#include "reports/variables/PredikatyPolozek.h"
#include "reports/variables/SlozkaValue.h"
#include "reports/variables/UcastPojisteni.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>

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

// The statistics-survey fields that are sums of mask sums.
const MaskyNavesti kMaskyStat[] = {
    {17145, {32}},
    {17147, {64}},
    {17148, {128}},
    {17150, {2, 4, 1, 256, 512, 1024, 2048, 4096, 8, 16, 0x8000000, 8192}},
    {17151, {2}},
    {17152, {4}},
    {17153, {1}},
    {17154, {8}},
    {17155, {16}},
    {17156, {256, 1024, 4096, 0x8000000, 8192}},
    {17157, {0x8000}},
    {17158, {0x4000000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000}},
    {17159, {0x4000000}},
    {17160, {0x800000}},
    {17161, {0x4000}},
    {17162, {0x2000000}},
    {17163, {0x40000000}},
    {17239, {2048}},
    {17240, {512}},
};

// The wage, absence and compensation groups of the gross totals, less the compensations in
// incapacity and their settlements.
qint32 SumaPlatuBez(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                    const CAoVyberSlozky& w)
{
    qint32 suma = 0;
    for (const quint16 kod : {quint16(7100), quint16(7127), quint16(7201), quint16(7266)})
        suma += GetSlozkaValuePomerBez(obdobi, kIndexHodnota, kod, kBezVypoctu, kBezKodu, stroj,
                                       pos, w);
    return suma;
}

CAoVyberSlozky VyberCastky(quint8 rezim, bool mesicFlag, const CAoArgNavesti& a)
{
    CAoVyberSlozky w;
    w.rezim = rezim;
    w.mesicFlag = mesicFlag;
    w.mesic = quint8(qMin<quint16>(a.rozsah, 255));
    w.oprava = a.oprava;
    w.seznam = a.seznam;
    return w;
}

} // namespace

qint32 CBoUzivNavesti::GetSazbaStatPomer(int n, const CBoPomerMes& pomerMes) const
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    int pocet = 0;
    for (const CBoMzdaS& p : pomerMes.m_mzdy) {
        if ((p.odkud != 0 && m_pouzeVlastni) || (slozky.GetInfStatist(p.kod) & 8) == 0)
            continue;
        if (++pocet == n)
            return p.sazba / 100;
    }
    return 0;
}

QString CBoUzivNavesti::GetTextStatPomer(quint32 maska, const CBoPomerMes& pomerMes) const
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const auto plati = [&](const CBoMzdaS& p) {
        return (slozky.GetInfStatist(p.kod) & maska) != 0;
    };
    for (const std::list<CBoMzdaS>* polozky : {&pomerMes.m_mzdy, &pomerMes.m_polozky})
        for (const CBoMzdaS& p : *polozky)
            if (plati(p))
                return slozky.GetMnemo(p.kod);
    for (const CBoNeprS& p : pomerMes.m_neprit)
        if (plati(p))
            return slozky.GetMnemo(p.kod);
    return {};
}

QString CBoUzivNavesti::GetTextStatNPomer(int n, const CBoPomerMes& pomerMes) const
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    int pocet = 0;
    for (const CBoMzdaS& p : pomerMes.m_mzdy)
        if ((slozky.GetInfStatist(p.kod) & 8) != 0 && ++pocet == n)
            return slozky.GetMnemo(p.kod);
    return {};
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
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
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
    CAoVyberSlozky w = VyberCastky(rezimVolajiciho, m_mesicFlag, a);
    const auto castka = [&](quint16 kod) {
        return GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos, w);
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
        qint32 suma = SumaPlatuBez(obdobi, stroj, pos, w);
        // The natural benefits belong to the statistics' totals.
        if (id == 12415 || id == 12479 || id == 12480)
            suma += castka(7111);
        return cislo(suma);
    }
    case 12432:
        return cislo(castka(7100) + castka(7127));
    case 12078: {
        // The average hourly earnings of the current month's relation month, whichever month
        // the report reads; never below 0.
        CBoPomerMes* aktualni = stroj.m_mesic.FindPomer(pomer.cislo_pp);
        const CBoMzdaS* prumer =
            aktualni ? aktualni->FindMzdaPlat(false, nullptr, obdobi, false) : nullptr;
        return cislo(prumer ? std::max<qint32>(prumer->hodnota, 0) : 0);
    }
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
    case 13103:
    case 13105: {
        // The minimum wage of the time worked in the month and what the counted wages leave of
        // it; a past month takes the month's own data.
        const bool minuly = mes.IsObdobiPredAktualnim(obdobi);
        return cislo(id == 13103 ? mes.GetDoplatekMinMzdy(obdobi, 0, minuly)
                                 : mes.GetMinMzdaPlna(obdobi, 0, minuly));
    }
    case 13104:
        return cislo(qint32(mes.SumaDoMinMzdy()));
    case 12642:
        if (const std::optional<qint32> minimum = GetMinMzdaDan(obdobi))
            return cislo(*minimum);
        return true;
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
    // 2008 insured the employee's month as a whole: a relation's premiums and bases are its
    // shares of the month's, as the employee month splits them.
    if (obdobi.rok == 2008) {
        switch (id) {
        case 12112:
        case 12113:
        case 12114:
        case 12115:
        case 12184:
        case 12185:
        case 12095:
        case 12096: {
            const quint16 pp = pomer.cislo_pp;
            const quint16 sz = a.seznam;
            const auto socPrac = [&] { return GetSocPojPracovnik2008(stroj, pp, m_mesicFlag, sz); };
            const auto socOrg = [&] {
                return GetSocPojZamestnavatel2008(stroj, pp, m_mesicFlag, sz);
            };
            const auto zdrPrac = [&] { return GetZdrPojPracovnik2008(stroj, pp, m_mesicFlag, sz); };
            const auto zdrOrg = [&] {
                return GetZdrPojZamestnavatel2008(stroj, pp, m_mesicFlag, sz);
            };
            switch (id) {
            case 12112:
                return cislo(socPrac());
            case 12113:
                return cislo(socOrg());
            case 12114:
                return cislo(zdrPrac());
            case 12115:
                return cislo(zdrOrg());
            case 12184:
                return cislo(socPrac() + socOrg());
            case 12185:
                return cislo(zdrPrac() + zdrOrg());
            case 12095:
                return cislo(GetZdrPojZaklad2008(stroj, pp, m_mesicFlag, sz));
            default:
                return cislo(GetSocPojZaklad2008(stroj, pp, m_mesicFlag, sz));
            }
        }
        default:
            break;
        }
    }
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
    case 12276: {
        // The health base less the relation's top-up to the minimum base (3027); the months
        // before 2009 keep no relation's top-up.
        if (!od2009)
            return true;
        qint32 doplatek = 0;
        qint32 pojistne = 0;
        if (const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam))
            mesic->GetPomerZdrMin(pomer.cislo_pp, doplatek, pojistne);
        return cislo(zaklad(6008) - doplatek);
    }
    case 12277:
        // No minimum raises an employee's social base.
        if (!od2009)
            return true;
        return cislo(zaklad(6006));
    case 12460:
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
    case 12676:
        return cislo(pomer.IsTrval31082009() ? 1 : 0);
    case 12672:
        // The notice or the agreement to end; no value without one.
        if (pomer.pracvyp.GetStatus() == COleDateTime::valid)
            v = pomer.pracvyp;
        return true;
    case 12677:
        return cislo(pomer.IsVypovedPodana(obdobi) ? 1 : 0);
    case 12683:
    case 12684:
    case 12685: {
        // The employee month's premium discount when this relation claims it.
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        if (!mesic || !IsSlevaPomeru(*mesic, pomer, obdobi))
            return cislo(0);
        const CAoSlevaMesice sleva = GetSlevaMesice(*mesic);
        return cislo(id == 12683 ? sleva.zaklad : id == 12684 ? sleva.zakladSlevy : sleva.sleva);
    }
    case 12695:
    case 12696: {
        // The year's maximum base exceeded by the bases stored for January to the month.
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        CBoMzdyStrojKroky* kroky = stroj.GetKrokyVypoctu();
        if (!mesic || !kroky)
            return cislo(0);
        const qint64 suma =
            id == 12695 ? mesic->SumMesRadkyPomeru(*kroky, 1, obdobi.rok, 1, obdobi.mesic) +
                              mesic->SumMesRadkyPomeru(*kroky, 2, obdobi.rok, 1, obdobi.mesic)
                        : mesic->SumMesRadkyPomeru(*kroky, 3, obdobi.rok, 1, obdobi.mesic);
        // A year without a maximum is never above it.
        const qint64 maximum = GetMaxVymerovaciZaklad(obdobi.rok);
        return cislo(maximum > 0 && maximum < suma ? 1 : 0);
    }
    case 12697:
    case 12698:
    case 12699: {
        // The part of the relation's base above what the year's maximum leaves.
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        CBoMzdyStrojKroky* kroky = stroj.GetKrokyVypoctu();
        if (!mesic || !kroky)
            return cislo(0);
        if (id == 12697)
            return cislo(mesic->GetPresahMaxZakladSoc(*kroky, obdobi, pomer.cislo_pp));
        if (id == 12698)
            return cislo(mesic->GetPresahMaxZakladDuch(*kroky, obdobi, pomer.cislo_pp));
        return cislo(mesic->GetPresahMaxZakladZdr(*kroky, obdobi, pomer.cislo_pp));
    }
    case 12678:
    case 12679: {
        // The regular discount (from August 2009) and the extraordinary one (before it, for a
        // relation lasting to 31 August 2009), as the chosen employee month grants them.
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        const bool sleva = mesic && (id == 12678 ? mesic->IsNarokSlevaMesic(pomer, obdobi)
                                                 : mesic->IsNarokMimoradnaSleva(pomer, obdobi));
        return cislo(sleva ? 1 : 0);
    }
    default:
        return false;
    }
}

bool CBoUzivNavesti::GetStatHodnotaPomerSoucet(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    // The relation month of the employee month that the list selector chooses.
    const std::optional<PomerArgu> pomerArgu = FindPomerArgu(a);
    if (!pomerArgu)
        return false;
    const auto pos = pomerArgu->pos;
    const CAoArgNavesti& arg = pomerArgu->arg;
    CBoPomerMes& mes = *arg.pomerMes;
    const CAoPracPomerS& pomer = *pos;
    const CAoObdobi& obdobi = GetObdobi();
    const bool q = GetMesicFlag(a.seznam, m_mesicFlag);
    const CAoVyberMesice vyber = a.seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q};
    // Only the month's own items unless the column asks for the corrections.
    const quint8 rezim = (a.oprava == 1 || a.oprava == 4) ? 2 : 0;
    const bool vynechany = IsPomerPriznak4(pomer) || pomer.IsDohodaPracCinnost();
    const bool posledni = !vynechany && IsPritomenPosledniDen(pomer, mes, obdobi);
    const auto cislo = [&](qint32 hodnota) {
        m_pracCislo = hodnota;
        v = hodnota;
        return true;
    };

    for (const MaskyNavesti& m : kMaskyStat) {
        if (m.id != id)
            continue;
        qint32 suma = 0;
        // The additional salaries ended with 2004.
        if (id != 17160 || obdobi.rok < 2005)
            for (const quint32 maska : m.masky)
                suma += SumStatPomer(maska, stroj, mes);
        return cislo(suma);
    }
    const CAoVyberSlozky w = VyberCastky(rezim, m_mesicFlag, a);
    switch (id) {
    case 17012: {
        // Relations with a salary, a gross wage or a headcount share, other than the
        // employment type 7.
        bool nenulovy = false;
        for (const qint32 dotaz : {17144, 12051, 17136, 12080})
            nenulovy = nenulovy || VariantToLong(GetHodnotaPomerSoucet(dotaz, a)) != 0;
        return cislo(nenulovy && pomer.GetDruh() != 7 ? 1 : 0);
    }
    case 17114:
    case 17136:
        if (vynechany)
            return cislo(0);
        return cislo(RoundToInt(PrepocetUvazkem(
            GetKoefEvidPomer(stroj, pos, false, false, true, 3, vyber), &mes, obdobi)));
    case 17115: {
        const COleDateTime den =
            InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
        return cislo(posledni ? GetPodilDne(stroj, pos, den, true, false, 3) : 0);
    }
    case 18115:
        return cislo(posledni ? 1000 : 0);
    case 17137:
        return cislo(posledni ? 1 : 2);
    case 17118:
    case 17144:
    case 18118:
    case 18144:
        return cislo(SumaPlatuBez(obdobi, stroj, pos, VyberCastky(a.rezim, m_mesicFlag, a)));
    case 17133: {
        if (pomer.GetStavEvidObdobi(obdobi) < 0)
            return cislo(0);
        qint32 prescas = 0;
        mes.GetPrescasy(&prescas, nullptr, nullptr, nullptr, a.oprava != 2);
        return cislo(qMax<qint32>(prescas, 0));
    }
    case 17132: {
        // The time worked through the shift calendar with every overtime.
        if (pomer.GetStavEvidObdobi(obdobi) < 0)
            return cislo(0);
        std::array<qint32, 4> prescas{};
        mes.GetPrescasy(&prescas[0], &prescas[1], &prescas[2], &prescas[3], a.oprava != 2);
        const qint64 cas = qint64(mes.RozborDnu(obdobi).odpracovano) + prescas[0] + prescas[1] +
                           prescas[2] + prescas[3];
        return cislo(qint32(std::max<qint64>(cas, 0)));
    }
    case 17134: {
        // The absences compensated by pay, and the public holidays the calendar plans.
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        const qint64 cas =
            qint64(SumPolozkySlozky(obdobi, slozky, 3, mes.m_neprit, IsNahrazovanaNepritomnost,
                                    rezim, 0, quint8(qMin<quint16>(a.rozsah, 255)), a.oprava)) +
            mes.RozborDnu(obdobi).svatky;
        return cislo(qint32(std::max<qint64>(cas, 0)));
    }
    case 17219: {
        // The absence days of the relation's span, and the holiday and the public holidays
        // turned into days of the relation's daily working time.
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        int od = 0;
        int do_ = 0;
        GetRozpetiPomeru(pomer, obdobi, od, do_);
        const qint32 dny = GetDnyNepritomnostiRozpeti(
            mes, od, do_, mes.m_neprit, obdobi,
            [&slozky](const CBoNeprS& n) { return IsAbsenceStat(slozky, n); }, a.oprava);
        const qint64 cas =
            qint64(SumCasNepritomnostiObdobi(
                mes.m_neprit, obdobi, [&](const CBoNeprS& n) { return IsDovolena(slozky, n); },
                a.oprava)) +
            mes.RozborDnu(obdobi).svatky;
        const qint32 denne = mes.GetUvazekDenne();
        const qint32 dnyCasu = denne == 0 ? 0 : RoundToInt(double(cas) / double(denne));
        return cislo(100 * (dny + dnyCasu));
    }
    case 17146:
        return cislo(0);
    case 17135: {
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        const qint32 cas = SumCasNepritomnostiObdobi(
            mes.m_neprit, obdobi, [&](const CBoNeprS& n) { return IsDovolena(slozky, n); },
            a.oprava);
        return cislo(std::max(cas, 0));
    }
    case 17210: {
        int od = 0;
        int do_ = 0;
        GetRozpetiPomeru(pomer, obdobi, od, do_);
        const auto nemoc = [](const CBoNeprS& n) {
            return (n.kod >= 2400 && n.kod <= 2405) || (n.kod >= 2300 && n.kod <= 2305);
        };
        return cislo(
            100 * GetDnyNepritomnostiRozpeti(mes, od, do_, mes.m_neprit, obdobi, nemoc, a.oprava));
    }
    case 17166: {
        if (pomer.GetStavObdobi(obdobi) < 0)
            return cislo(0);
        const CBoPracMes* mesic = stroj.GetPracMes(q);
        CAoFiltrRozsahu filtr;
        filtr.od = 3035;
        filtr.do_ = 3039;
        filtr.rezim = 0;
        return cislo(mesic ? SumPolozkyRozsah(obdobi, kIndexHodnota, mesic->m_dane, filtr) : 0);
    }
    case 17167:
        return cislo(GetSlozkaValuePomer(obdobi, kIndexHodnota, 3025, stroj, pos, w));
    case 17168:
        return cislo(GetSlozkaValuePomer(obdobi, kIndexHodnota, 3016, stroj, pos, w));
    case 17218:
        return cislo(vynechany ? 0 : GetDnyEvidPomer(stroj, pos, false));
    case 17237:
    case 17238: {
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        static constexpr std::array<quint16, 2> kKodyNa = {1509, 1511};
        static constexpr std::array<quint16, 2> kKodyMimo = {1508, 1510};
        static constexpr std::array<int, 1> kVypoctyNa = {70};
        static constexpr std::array<int, 2> kVypoctyMimo = {124, 149};
        return cislo(id == 17237 ? SumPolozkyVypoctyKody(slozky, mes.m_mzdy, kIndexHodnota, kKodyNa,
                                                         kVypoctyNa, rezim, 0)
                                 : SumPolozkyVypoctyKody(slozky, mes.m_mzdy, kIndexHodnota,
                                                         kKodyMimo, kVypoctyMimo, rezim, 0));
    }
    default:
        return false;
    }
}
