// The summed relation variables of pay: the statistics' splits of a relation month's items by
// their components' statistics masks, the granted tariffs, the gross totals and the bases.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/CBoUzivNavestiPomerMes.h"
#include "reports/variables/DnyNepritomnosti.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/MinMzdaDane.h"
#include "reports/variables/PojistneRoku2008.h"
#include "reports/variables/PredikatyPolozek.h"
#include "reports/variables/PrumerCisty.h"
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
const MaskyNavesti kTarify[] = {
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

// The masks of the variable in one of the tables; none for a variable it does not list.
template <std::size_t N>
std::initializer_list<quint32> GetMaskyNavesti(const MaskyNavesti (&tabulka)[N], qint32 id)
{
    for (const MaskyNavesti& m : tabulka)
        if (m.id == id)
            return m.masky;
    return {};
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

// What the pay variables of a relation month share besides the month's common state: which
// amounts the code sums take (the caller's origin mode, the premiums and their bases any
// origin).
struct CBoUzivNavesti::StavPlatu : StavPomerMes
{
    StavPlatu(CBoUzivNavesti& n, CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
              CBoMzdyStroj::PomerPos pos, quint8 rezimVolajiciho)
        : StavPomerMes(n, v, id, a, pos, *a.pomerMes),
          w(VyberCastky(rezimVolajiciho, n.m_mesicFlag, a)), wVse(VyberCastky(2, n.m_mesicFlag, a))
    {
    }

    CAoVyberSlozky w;
    CAoVyberSlozky wVse;

    // A test of the relation month as 1 or 0.
    bool Ano(bool plati) { return Cislo(plati ? 1 : 0); }
    bool IsVEvidenci() const { return GetKoefEvidStavu(stroj, true, vyber, nullptr) > 0; }
    // The amounts of a code or code group of the relation month with the caller's origin mode.
    qint32 Castka(quint16 kod) const
    {
        return GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos, w);
    }
    // The premiums and their bases: the amounts (and the rate field, which holds the base of
    // the employer's premiums) of the relation month's items of any origin.
    qint32 Premie(quint16 kod) const
    {
        return GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos, wVse);
    }
    qint32 Zaklad(quint16 kod) const
    {
        return GetSlozkaValuePomer(obdobi, kIndexSazba, kod, stroj, pos, wVse);
    }
    bool IsOd2009() const { return obdobi.rok >= 2009; }
    const CBoPracMes* GetPracMes() const { return VyberPracMes(stroj, n.m_mesicFlag, a.seznam); }
    // 2008 insured the employee's month as a whole: a relation's premiums and bases are its
    // shares of the month's, as the employee month splits them.
    bool Je2008() const { return obdobi.rok == 2008; }
    using Podil = qint32 (*)(CBoMzdyStroj&, quint16, bool, quint16);
    qint32 Podil2008(Podil podil) const
    {
        return podil(stroj, pomer.cislo_pp, n.m_mesicFlag, a.seznam);
    }
};

bool CBoUzivNavesti::GetHodnotaPomerSoucetMzda(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a,
                                               std::list<CAoPracPomerS>::iterator pos,
                                               quint8 rezimVolajiciho)
{
    return GetHodnotaRadku(GetRadkyPlatu(), id,
                           [&] { return StavPlatu(*this, v, id, a, pos, rezimVolajiciho); });
}

std::span<const CBoUzivNavesti::RadekPlatu> CBoUzivNavesti::GetRadkyPlatu()
{
    using S = StavPlatu;
    // The sums of the statistics masks of the variable, one sum per mask (an item with two of
    // the bits counts twice): the additional salaries ended with 2004, 12664 counts only an
    // agreement on work activity, 13114 only a relation month in the headcount.
    constexpr auto masky = [](S& s) {
        bool plati = true;
        if (s.id == 12075)
            plati = s.obdobi.rok < 2005;
        else if (s.id == 12664)
            plati = s.obdobi.rok >= 2009 ? s.pomer.IsDohodaPracCinnost09()
                                         : s.pomer.IsDohodaPracCinnost();
        else if (s.id == 13114)
            plati = s.IsVEvidenci();
        qint32 suma = 0;
        if (plati)
            for (const quint32 maska : GetMaskyNavesti(kMasky, s.id))
                suma += s.n.SumStatPomer(maska, s.stroj, s.mes);
        return s.Cislo(suma);
    };
    // The granted components: the tariffs of the items of the masks.
    constexpr auto tarify = [](S& s) {
        qint32 suma = 0;
        for (const quint32 maska : GetMaskyNavesti(kTarify, s.id))
            suma += s.n.SumTarifPomer(maska, s.stroj, s.mes, false);
        return s.Cislo(suma);
    };
    // The gross totals: of a relation counted in the headcounts (12051), in the headcount of
    // the month (12415), within the registered headcount (12479), or any (12480, 13146); those
    // of the statistics with the natural benefits.
    constexpr auto hrubaMzda = [](S& s) {
        bool plati = true;
        if (s.id == 12051)
            plati = !IsPomerPriznak4(s.pomer) && !s.pomer.IsDohodaPracCinnost();
        else if (s.id == 12415)
            plati = s.IsVEvidenci();
        else if (s.id == 12479)
            plati = !IsPomerPriznak4(s.pomer);
        if (!plati)
            return s.Cislo(0);
        qint32 suma = SumaPlatuBez(s.obdobi, s.stroj, s.pos, s.w);
        if (s.id == 12415 || s.id == 12479 || s.id == 12480)
            suma += s.Castka(7111);
        return s.Cislo(suma);
    };
    // The relation's averages of the month for the labour office (hundredths of a crown): the
    // net month (12165), the net hour (12657) and the gross month (12658), read in the employee
    // month of the month flag 0, whichever month the column names.
    constexpr auto prumer = [](S& s) {
        CBoPracMes* mesic = s.stroj.GetPracMes(false);
        CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(s.pomer.cislo_pp) : nullptr;
        if (!pomerMes)
            return s.Cislo(0);
        if (s.id == 12165)
            return s.Cislo(GetPrumerCistyMesicni(*mesic, *pomerMes, s.obdobi) * 100);
        if (s.id == 12657)
            return s.Cislo(GetPrumerCistyHodinovy(*mesic, *pomerMes, s.obdobi));
        return s.Cislo(pomerMes->GetPrumerHrubyMesic(nullptr, s.obdobi) * 100);
    };
    // The minimum wage of the time worked in the month and what the counted wages leave of it;
    // a past month takes the month's own data.
    constexpr auto minMzda = [](S& s) {
        const bool minuly = s.mes.IsObdobiPredAktualnim(s.obdobi);
        return s.Cislo(s.id == 13103 ? s.mes.GetDoplatekMinMzdy(s.obdobi, 0, minuly)
                                     : s.mes.GetMinMzdaPlna(s.obdobi, 0, minuly));
    };
    // The employee month's premium discount when this relation claims it.
    constexpr auto sleva = [](S& s) {
        const CBoPracMes* mesic = s.GetPracMes();
        if (!mesic || !IsSlevaPomeru(*mesic, s.pomer, s.obdobi))
            return s.Cislo(0);
        const CAoSlevaMesice sleva = GetSlevaMesice(*mesic);
        return s.Cislo(s.id == 12683   ? sleva.zaklad
                       : s.id == 12684 ? sleva.zakladSlevy
                                       : sleva.sleva);
    };
    // The year's maximum base exceeded by the bases stored for January to the month.
    constexpr auto nadMaximem = [](S& s) {
        const CBoPracMes* mesic = s.GetPracMes();
        CBoMzdyStrojKroky* kroky = s.stroj.GetKrokyVypoctu();
        if (!mesic || !kroky)
            return s.Cislo(0);
        const CAoObdobi& obdobi = s.obdobi;
        const qint64 suma =
            s.id == 12695 ? mesic->SumMesRadkyPomeru(*kroky, 1, obdobi.rok, 1, obdobi.mesic) +
                                mesic->SumMesRadkyPomeru(*kroky, 2, obdobi.rok, 1, obdobi.mesic)
                          : mesic->SumMesRadkyPomeru(*kroky, 3, obdobi.rok, 1, obdobi.mesic);
        // A year without a maximum is never above it.
        const qint64 maximum = GetMaxVymerovaciZaklad(obdobi.rok);
        return s.Cislo(maximum > 0 && maximum < suma ? 1 : 0);
    };
    // The part of the relation's base above what the year's maximum leaves.
    constexpr auto presah = [](S& s) {
        const CBoPracMes* mesic = s.GetPracMes();
        CBoMzdyStrojKroky* kroky = s.stroj.GetKrokyVypoctu();
        if (!mesic || !kroky)
            return s.Cislo(0);
        const quint16 pp = s.pomer.cislo_pp;
        if (s.id == 12697)
            return s.Cislo(mesic->GetPresahMaxZakladSoc(*kroky, s.obdobi, pp));
        if (s.id == 12698)
            return s.Cislo(mesic->GetPresahMaxZakladDuch(*kroky, s.obdobi, pp));
        return s.Cislo(mesic->GetPresahMaxZakladZdr(*kroky, s.obdobi, pp));
    };
    // The regular discount (from August 2009) and the extraordinary one (before it, for a
    // relation lasting to 31 August 2009), as the chosen employee month grants them.
    constexpr auto narokSlevy = [](S& s) {
        const CBoPracMes* mesic = s.GetPracMes();
        const bool sleva =
            mesic && (s.id == 12678 ? mesic->IsNarokSlevaMesic(s.pomer, s.obdobi)
                                    : mesic->IsNarokMimoradnaSleva(s.pomer, s.obdobi));
        return s.Cislo(sleva ? 1 : 0);
    };
    constexpr auto sazbaStat = [](S& s) {
        return s.Cislo(s.n.GetSazbaStatPomer((s.id - 12042) / 2, s.mes));
    };
    static constexpr auto radky = std::to_array<RadekPlatu>({
        {12038, tarify},
        {12039, tarify},
        {12041, tarify},
        {12042, tarify},
        {12044, sazbaStat},
        {12046, sazbaStat},
        {12048, sazbaStat},
        {12049, tarify},
        {12050, [](S& s) { return s.Cislo(2); }},
        {12051, hrubaMzda},
        {12052, masky},
        {12053, masky},
        {12054, masky},
        {12055, masky},
        {12056, masky},
        {12057, masky},
        {12058, masky},
        {12059, masky},
        {12060, masky},
        {12061, masky},
        {12062, masky},
        {12063, masky},
        {12064, masky},
        {12065, masky},
        {12066, masky},
        {12067, masky},
        {12068, masky},
        {12069, masky},
        {12070, masky},
        {12071, masky},
        {12072, masky},
        {12073, masky},
        {12074, masky},
        {12075, masky},
        {12076, masky},
        {12077, masky},
        {12078,
         [](S& s) {
             // The average hourly earnings of the current month's relation month, whichever
             // month the report reads; never below 0.
             CBoPomerMes* aktualni = s.stroj.m_mesic.FindPomer(s.pomer.cislo_pp);
             const CBoMzdaS* prumer =
                 aktualni ? aktualni->FindMzdaPlat(false, nullptr, s.obdobi, false) : nullptr;
             return s.Cislo(prumer ? std::max<qint32>(prumer->hodnota, 0) : 0);
         }},
        {12095,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetZdrPojZaklad2008) : s.Zaklad(6008));
         }},
        {12096,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetSocPojZaklad2008) : s.Zaklad(6006));
         }},
        {12103, masky},
        {12104, masky},
        {12105, masky},
        {12106, masky},
        {12107,
         [](S& s) {
             // The accounted gross wage of the relation month: the first of its partial sums,
             // which the employee month's accounted gross adds up over its relations.
             std::array<qint64, 8> t{};
             s.mes.RozdelPrijmy(s.slozky, 0, t, s.obdobi, s.a.oprava == 1 || s.a.oprava == 4);
             return s.Cislo(qint32(t[0]));
         }},
        {12112,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetSocPojPracovnik2008) : s.Premie(3016));
         }},
        {12113,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetSocPojZamestnavatel2008) : s.Premie(6006));
         }},
        {12114,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetZdrPojPracovnik2008) : s.Premie(3025));
         }},
        {12115,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetZdrPojZamestnavatel2008) : s.Premie(6008));
         }},
        {12131, masky},
        {12133, masky},
        {12134, masky},
        {12165, prumer},
        {12168, tarify},
        {12169, tarify},
        {12170, masky},
        {12184,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetSocPojPracovnik2008) +
                                             s.Podil2008(GetSocPojZamestnavatel2008)
                                       : s.Premie(3016) + s.Premie(6006));
         }},
        {12185,
         [](S& s) {
             return s.Cislo(s.Je2008() ? s.Podil2008(GetZdrPojPracovnik2008) +
                                             s.Podil2008(GetZdrPojZamestnavatel2008)
                                       : s.Premie(3025) + s.Premie(6008));
         }},
        {12191, tarify},
        // The supplementary entitlements of the additional salary of 2004 give no value.
        {12194, [](S&) { return true; }},
        {12199, [](S&) { return true; }},
        {12276,
         [](S& s) {
             // The health base less the relation's top-up to the minimum base (3027); up to
             // 2008 the relation's base item 3021 holds the base before the raise.
             if (!s.IsOd2009())
                 return s.Cislo(CheckedInt32(s.mes.GetZakladZdr(s.obdobi, false)));
             qint32 doplatek = 0;
             qint32 pojistne = 0;
             if (const CBoPracMes* mesic = s.GetPracMes())
                 mesic->GetPomerZdrMin(s.pomer.cislo_pp, doplatek, pojistne);
             return s.Cislo(s.Zaklad(6008) - doplatek);
         }},
        {12277,
         [](S& s) {
             // No minimum raises an employee's social base; up to 2008 the relation's base
             // item 3015 holds it.
             if (!s.IsOd2009())
                 return s.Cislo(CheckedInt32(s.mes.GetZakladSoc(s.obdobi, false)));
             return s.Cislo(s.Zaklad(6006));
         }},
        {12299, [](S& s) { return s.Cislo(s.IsOd2009() ? s.Zaklad(6007) : 0); }},
        {12319, masky},
        {12320,
         [](S& s) {
             // Mask 32 of the wage items of codes 1200 to 1399.
             qint32 suma = 0;
             for (const CBoMzdaS& p : s.mes.m_mzdy) {
                 const int stovky = p.kod / 100 % 10;
                 if (p.kod / 1000 != 1 || (stovky != 2 && stovky != 3))
                     continue;
                 if ((p.odkud == 0 || !s.n.m_pouzeVlastni) &&
                     (s.slozky.GetInfStatist(p.kod) & 32) != 0)
                     suma += p.hodnota;
             }
             return s.Cislo(suma);
         }},
        {12335,
         [](S& s) {
             return s.Cislo(
                 SumPolozkyVypocty(s.slozky, s.mes.m_mzdy, kIndexHodnota, kVypoctyPrescasu, 2, 0));
         }},
        {12398,
         [](S& s) {
             return s.Cislo(RoundKoruny(double(s.mes.ZakladDalsiPlat(s.slozky, s.obdobi))));
         }},
        {12415, hrubaMzda},
        {12432, [](S& s) { return s.Cislo(s.Castka(7100) + s.Castka(7127)); }},
        {12460, [](S& s) { return s.Cislo(s.IsOd2009() ? s.Zaklad(6007) : 0); }},
        {12473, [](S& s) { return s.Cislo(s.IsOd2009() ? s.Premie(3019) : 0); }},
        {12474, [](S& s) { return s.Cislo(s.IsOd2009() ? s.Premie(6007) : 0); }},
        {12475, [](S& s) { return s.Cislo(s.IsOd2009() ? s.Premie(3019) + s.Premie(6007) : 0); }},
        {12479, hrubaMzda},
        {12480, hrubaMzda},
        {12642,
         [](S& s) {
             if (const std::optional<qint32> minimum = GetMinMzdaDan(s.obdobi))
                 return s.Cislo(*minimum);
             return true;
         }},
        {12657, prumer},
        {12658, prumer},
        {12664, masky},
        {12668, [](S& s) { return s.Ano(s.mes.IsSlevaNeuplatnit()); }},
        {12669, [](S& s) { return s.Ano(s.mes.IsSlevaUplatnit()); }},
        {12670, [](S& s) { return s.Ano(s.mes.IsSlevaBezNaroku3Mesice()); }},
        {12671, [](S& s) { return s.Ano(s.mes.IsSlevaBezNarokuVypoved()); }},
        {12672,
         [](S& s) {
             // The notice or the agreement to end; no value without one.
             if (s.pomer.pracvyp.GetStatus() == COleDateTime::valid)
                 s.v = s.pomer.pracvyp;
             return true;
         }},
        {12673, [](S& s) { return s.Ano(s.mes.IsMalyRozsah(s.obdobi)); }},
        {12675, [](S& s) { return s.Ano(s.pomer.IsCelyMesic(s.obdobi)); }},
        {12676, [](S& s) { return s.Ano(s.pomer.IsTrval31082009()); }},
        {12677, [](S& s) { return s.Ano(s.pomer.IsVypovedPodana(s.obdobi)); }},
        {12678, narokSlevy},
        {12679, narokSlevy},
        {12683, sleva},
        {12684, sleva},
        {12685, sleva},
        {12695, nadMaximem},
        {12696, nadMaximem},
        {12697, presah},
        {12698, presah},
        {12699, presah},
        {13103, minMzda},
        {13104, [](S& s) { return s.Cislo(qint32(s.mes.SumaDoMinMzdy())); }},
        {13105, minMzda},
        {13108, [](S& s) { return s.Cislo(s.Premie(3016) + s.Premie(3025)); }},
        {13114, masky},
        {13146, hrubaMzda},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

// What the salary-statistics survey's fields of a relation share besides the month's common
// state (of the relation month the list selector chooses): those arguments, which items count
// (only the month's own unless the column asks for the corrections) and whether the relation
// is left out of the headcounts.
struct CBoUzivNavesti::StavStatSouctu : StavPomerMes
{
    StavStatSouctu(CBoUzivNavesti& n, CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
                   const PomerArgu& pomerArgu)
        : StavPomerMes(n, v, id, a, pomerArgu.pos, *pomerArgu.arg.pomerMes), arg(pomerArgu.arg),
          rezim((a.oprava == 1 || a.oprava == 4) ? 2 : 0),
          vynechany(IsPomerPriznak4(pomer) || pomer.IsDohodaPracCinnost())
    {
    }

    const CAoArgNavesti& arg;
    quint8 rezim;
    bool vynechany;

    // Present on the last day of the period in a relation counted in the headcounts.
    bool IsPosledni() const { return !vynechany && IsPritomenPosledniDen(pomer, mes, obdobi); }
    qint32 Castka(quint16 kod) const
    {
        return GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos,
                                   VyberCastky(rezim, n.m_mesicFlag, a));
    }
    // The absence days within the relation's span that the test accepts, in hundredths.
    template <class Test> qint32 DnyVRozpeti(Test test) const
    {
        int od = 0;
        int do_ = 0;
        GetRozpetiPomeru(pomer, obdobi, od, do_);
        return 100 * GetDnyNepritomnostiRozpeti(mes, od, do_, mes.m_neprit, obdobi, test, a.oprava);
    }
    qint32 CasDovolene() const
    {
        return SumCasNepritomnostiObdobi(
            mes.m_neprit, obdobi, [&](const CBoNeprS& n) { return IsDovolena(slozky, n); },
            a.oprava);
    }
};

bool CBoUzivNavesti::GetStatHodnotaPomerSoucet(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a)
{
    // The relation month of the employee month that the list selector chooses.
    const std::optional<PomerArgu> pomerArgu = FindPomerArgu(a);
    return pomerArgu && GetHodnotaRadku(GetRadkyStatSouctu(), id, [&] {
               return StavStatSouctu(*this, v, id, a, *pomerArgu);
           });
}

std::span<const CBoUzivNavesti::RadekStatSouctu> CBoUzivNavesti::GetRadkyStatSouctu()
{
    using S = StavStatSouctu;
    // The sums of the statistics masks of the field; the additional salaries ended with 2004.
    constexpr auto masky = [](S& s) {
        qint32 suma = 0;
        if (s.id != 17160 || s.obdobi.rok < 2005)
            for (const quint32 maska : GetMaskyNavesti(kMaskyStat, s.id))
                suma += s.n.SumStatPomer(maska, s.stroj, s.mes);
        return s.Cislo(suma);
    };
    constexpr auto prepocteny = [](S& s) {
        if (s.vynechany)
            return s.Cislo(0);
        return s.Cislo(RoundToInt(PrepocetUvazkem(
            GetKoefEvidPomer(s.stroj, s.pos, false, false, true, 3, s.vyber), &s.mes, s.obdobi)));
    };
    constexpr auto hrubaMzda = [](S& s) {
        return s.Cislo(
            SumaPlatuBez(s.obdobi, s.stroj, s.pos, VyberCastky(s.a.rezim, s.n.m_mesicFlag, s.a)));
    };
    constexpr auto priplatky = [](S& s) {
        static constexpr std::array<quint16, 2> kKodyNa = {1509, 1511};
        static constexpr std::array<quint16, 2> kKodyMimo = {1508, 1510};
        static constexpr std::array<int, 1> kVypoctyNa = {70};
        static constexpr std::array<int, 2> kVypoctyMimo = {124, 149};
        const CBoSlozkyStav& slozky = s.slozky;
        return s.Cislo(s.id == 17237 ? SumPolozkyVypoctyKody(slozky, s.mes.m_mzdy, kIndexHodnota,
                                                             kKodyNa, kVypoctyNa, s.rezim, 0)
                                     : SumPolozkyVypoctyKody(slozky, s.mes.m_mzdy, kIndexHodnota,
                                                             kKodyMimo, kVypoctyMimo, s.rezim, 0));
    };
    static constexpr auto radky = SpojRadky(
        RadkyRozsahu<17150, 17163, S>(masky),
        std::to_array<RadekStatSouctu>({
            {17012,
             [](S& s) {
                 // Relations with a salary, a gross wage or a headcount share, other than the
                 // employment type 7.
                 bool nenulovy = false;
                 for (const qint32 dotaz : {17144, 12051, 17136, 12080})
                     nenulovy =
                         nenulovy || VariantToLong(s.n.GetHodnotaPomerSoucet(dotaz, s.a)) != 0;
                 return s.Cislo(nenulovy && s.pomer.GetDruh() != 7 ? 1 : 0);
             }},
            {17114, prepocteny},
            {17115,
             [](S& s) {
                 const CAoObdobi& obdobi = s.obdobi;
                 const COleDateTime den = InitDatum(obdobi.rok, obdobi.mesic,
                                                    quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
                 return s.Cislo(s.IsPosledni() ? GetPodilDne(s.stroj, s.pos, den, true, false, 3)
                                               : 0);
             }},
            {17118, hrubaMzda},
            {17132,
             [](S& s) {
                 // The time worked through the shift calendar with every overtime.
                 if (s.pomer.GetStavEvidObdobi(s.obdobi) < 0)
                     return s.Cislo(0);
                 std::array<qint32, 4> prescas{};
                 s.mes.GetPrescasy(&prescas[0], &prescas[1], &prescas[2], &prescas[3],
                                   s.a.oprava != 2);
                 const qint64 cas = qint64(s.mes.RozborDnu(s.obdobi).odpracovano) + prescas[0] +
                                    prescas[1] + prescas[2] + prescas[3];
                 return s.Cislo(qint32(std::max<qint64>(cas, 0)));
             }},
            {17133,
             [](S& s) {
                 if (s.pomer.GetStavEvidObdobi(s.obdobi) < 0)
                     return s.Cislo(0);
                 qint32 prescas = 0;
                 s.mes.GetPrescasy(&prescas, nullptr, nullptr, nullptr, s.a.oprava != 2);
                 return s.Cislo(qMax<qint32>(prescas, 0));
             }},
            {17134,
             [](S& s) {
                 // The absences compensated by pay, and the public holidays the calendar plans.
                 const qint64 cas =
                     qint64(SumPolozkySlozky(s.obdobi, s.slozky, 3, s.mes.m_neprit,
                                             IsNahrazovanaNepritomnost, s.rezim, 0,
                                             quint8(qMin<quint16>(s.a.rozsah, 255)), s.a.oprava)) +
                     s.mes.RozborDnu(s.obdobi).svatky;
                 return s.Cislo(qint32(std::max<qint64>(cas, 0)));
             }},
            {17135, [](S& s) { return s.Cislo(std::max(s.CasDovolene(), 0)); }},
            {17136, prepocteny},
            {17137, [](S& s) { return s.Cislo(s.IsPosledni() ? 1 : 2); }},
            {17144, hrubaMzda},
            {17145, masky},
            {17146, [](S& s) { return s.Cislo(0); }},
            {17147, masky},
            {17148, masky},
            {17166,
             [](S& s) {
                 if (s.pomer.GetStavObdobi(s.obdobi) < 0)
                     return s.Cislo(0);
                 const CBoPracMes* mesic = s.stroj.GetPracMes(s.q);
                 CAoFiltrRozsahu filtr;
                 filtr.od = 3035;
                 filtr.do_ = 3039;
                 filtr.rezim = 0;
                 return s.Cislo(
                     mesic ? SumPolozkyRozsah(s.obdobi, kIndexHodnota, mesic->m_dane, filtr) : 0);
             }},
            {17167, [](S& s) { return s.Cislo(s.Castka(3025)); }},
            {17168, [](S& s) { return s.Cislo(s.Castka(3016)); }},
            {17210,
             [](S& s) {
                 return s.Cislo(s.DnyVRozpeti([](const CBoNeprS& n) {
                     return (n.kod >= 2400 && n.kod <= 2405) || (n.kod >= 2300 && n.kod <= 2305);
                 }));
             }},
            {17218,
             [](S& s) {
                 return s.Cislo(s.vynechany ? 0 : GetDnyEvidPomer(s.stroj, s.pos, false));
             }},
            {17219,
             [](S& s) {
                 // The absence days of the relation's span, and the holiday and the public
                 // holidays turned into days of the relation's daily working time.
                 const CBoSlozkyStav& slozky = s.slozky;
                 const qint32 dny = s.DnyVRozpeti(
                     [&slozky](const CBoNeprS& n) { return IsAbsenceStat(slozky, n); });
                 const qint64 cas = qint64(s.CasDovolene()) + s.mes.RozborDnu(s.obdobi).svatky;
                 const qint32 denne = s.mes.GetUvazekDenne();
                 const qint32 dnyCasu = denne == 0 ? 0 : RoundToInt(double(cas) / double(denne));
                 return s.Cislo(dny + 100 * dnyCasu);
             }},
            {17237, priplatky},
            {17238, priplatky},
            {17239, masky},
            {17240, masky},
            {18115, [](S& s) { return s.Cislo(s.IsPosledni() ? 1000 : 0); }},
            {18118, hrubaMzda},
            {18144, hrubaMzda},
        }));
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
