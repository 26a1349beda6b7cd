// The employee-level report variables of income tax and insurance: the month's tax items, the
// declaration and its reliefs, the data of a foreign tax resident, the insurance bases and
// premiums, the net wage and the employer's wage costs.

#include "common/CAoAdresa.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/MesicniSouhrn.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/KategorieSoucty.h"
#include "reports/variables/MinMzdaDane.h"
#include "reports/variables/SlozkaValue.h"
#include "reports/variables/UcastPojisteni.h"

#include <array>
#include <optional>

namespace {

// The first own item of the code in the employee's tax and insurance items (any number).
const CBoMzdaS* danovaPolozka(const CBoPracMes* mesic, quint16 kod)
{
    if (!mesic)
        return nullptr;
    for (const CBoMzdaS& p : mesic->m_dane)
        if (p.odkud == 0 && p.kod == kod)
            return &p;
    return nullptr;
}

// The disability degree of a relief item by its centre number: 3 first and second degree,
// 4 third degree, 5 the holder of the ZTP/P card.
qint32 stupenUlevy(const CBoMzdaS* polozka, qint32 stupen)
{
    return polozka && polozka->cislo_stred == stupen ? 1 : 0;
}

// The address the tax-residence row of the year links to (none when the link finds none),
// without a row the permanent address.
const CAoAdresa* adresaRezidenta(CBoMzdyStroj& stroj, const CAoDanRok* rok)
{
    if (!rok)
        return stroj.FindAdresaTrvala();
    if (rok->rezidadr_id == 0)
        return nullptr;
    const auto pos = stroj.FindAdresaPos(rok->rezidadr_id);
    return pos != stroj.m_adresy.end() ? &*pos : nullptr;
}

} // namespace

// What the employee's tax and insurance variables share: the evaluator, the value being given,
// the variable, the column's arguments (with the origin mode of the employee's results), the
// engine, the period, which items the component getters count and the employee month the list
// selector chooses.
struct CBoUzivNavesti::StavDane
{
    StavDane(CBoUzivNavesti& n, CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
        : n(n), v(v), id(id), a(a), stroj(*a.stroj), obdobi(n.GetObdobi()), vyber(n.GetVyber(a)),
          mesic(VyberPracMes(stroj, n.m_mesicFlag, a.seznam))
    {
    }

    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoArgNavesti& a;
    CBoMzdyStroj& stroj;
    CAoObdobi obdobi;
    CAoVyberSlozky vyber;
    CBoPracMes* mesic;

    // The value, kept also as the last computed number.
    bool Cislo(qint32 hodnota)
    {
        n.m_pracCislo = hodnota;
        v = hodnota;
        return true;
    }
    // The value of a component for the employee, the relations' items included.
    qint32 C(quint16 kod, int index) const
    {
        return GetSlozkaValue(obdobi, index, true, true, kod, stroj, vyber);
    }
    // An insurance figure of the employee: up to 2008 the employer's premiums and their bases
    // are items of the employee month. From 2009 the relation months hold them and the
    // employee's own item 6006 keeps the base alone, so the relations' items are read.
    qint32 CPojisteni(quint16 kod, int index) const
    {
        return GetSlozkaValue(obdobi, index, true, obdobi.rok >= 2009, kod, stroj, vyber);
    }
    // The amounts of the month's tax items of the code range, of the centre number `stred` (0
    // any).
    qint32 SumaDani(quint16 od, quint16 do_, qint32 stred, int index = kIndexHodnota) const
    {
        if (!mesic)
            return 0;
        CAoFiltrRozsahu filtr;
        filtr.od = od;
        filtr.do_ = do_;
        filtr.rezim = vyber.rezim;
        filtr.mesic = vyber.mesic;
        filtr.oprava = a.oprava;
        filtr.stred = stred;
        return SumPolozkyRozsah(obdobi, index, mesic->m_dane, filtr);
    }
    bool IsVse() const { return vyber.rezim != 0; }
    // The month's summary of the wage: gross, insurance, net and the like.
    struct Souhrn
    {
        qint64 out1 = 0, out2 = 0, out3 = 0, out4 = 0, out5 = 0;
    };
    Souhrn GetSouhrn() const
    {
        Souhrn s;
        if (mesic)
            GetMesicniSouhrn(stroj, &s.out1, &s.out2, &s.out3, &s.out4, &s.out5, IsVse(), false,
                             mesic);
        return s;
    }
    qint32 GetNemocenske() const
    {
        return GetNemocenskeDavky(obdobi, stroj, GetMesicFlag(a.seznam, n.m_mesicFlag), vyber.rezim,
                                  0);
    }
    // The top-up of the health base to the minimum base: the month's item 3027 in 2008, the
    // relation months' items 3027 from 2009; before 2008 the months keep none.
    qint64 GetDorovnani() const
    {
        qint32 doplatek = 0;
        qint32 pojistne = 0;
        if (!mesic || obdobi.rok < 2008)
            return 0;
        if (obdobi.rok == 2008) {
            mesic->GetZdrMinZaklad(doplatek, pojistne);
            return doplatek;
        }
        qint64 suma = 0;
        for (const CBoPomerMes& pm : mesic->m_pomery) {
            mesic->GetPomerZdrMin(pm.GetCisloPomeru(), doplatek, pojistne);
            suma += doplatek;
        }
        return suma;
    }
};

bool CBoUzivNavesti::GetHodnotaPracovnikDan(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    return GetHodnotaRadku(GetRadkyDane(), id, [&] { return StavDane(*this, v, id, a); });
}

bool CBoUzivNavesti::GetHodnotaPracovnikPojisteni(CAoHodnotaNavesti& v, qint32 id,
                                                  const CAoArgNavesti& a)
{
    return GetHodnotaRadku(GetRadkyPojisteni(), id, [&] { return StavDane(*this, v, id, a); });
}

std::span<const CBoUzivNavesti::RadekDane> CBoUzivNavesti::GetRadkyDane()
{
    using S = StavDane;
    // The items of the reliefs by the centre number of their degree.
    constexpr auto ulevy3049 = [](S& s) { return s.Cislo(s.SumaDani(3049, 3049, s.id - 12084)); };
    constexpr auto ulevy3037 = [](S& s) { return s.Cislo(s.SumaDani(3037, 3037, s.id - 12193)); };
    constexpr auto ulevy3082 = [](S& s) { return s.Cislo(s.SumaDani(3082, 3082, s.id - 12699)); };
    constexpr auto ulevy3062 = [](S& s) { return s.Cislo(s.SumaDani(3062, 3062, s.id - 12702)); };
    constexpr auto sazba = [](S& s) {
        const quint16 kod = quint16(s.id - 9186);
        return s.Cislo(s.SumaDani(kod, kod, 0, kIndexSazba));
    };
    constexpr auto jednotky = [](S& s) {
        const quint16 kod = quint16(s.id - 9188);
        return s.Cislo(s.SumaDani(kod, kod, 0, kIndexPocJed));
    };
    // The disability degree of the relief; the later item of the two decides.
    constexpr auto stupen = [](S& s) {
        const qint32 stupen = s.id - 12234;
        qint32 hodnota = 0;
        if (const CBoMzdaS* p = danovaPolozka(s.mesic, 3037))
            hodnota = stupenUlevy(p, stupen);
        if (const CBoMzdaS* p = danovaPolozka(s.mesic, 3062))
            hodnota = stupenUlevy(p, stupen);
        s.v = hodnota;
        return true;
    };
    // The foreign tax resident: the year row of the period, else the employee's own data.
    constexpr auto rezident = [](S& s) {
        CBoMzdyStroj& stroj = s.stroj;
        const CAoDanRok* rok = stroj.GetDanRok(s.obdobi.rok);
        QString text;
        if (s.id == 12645) {
            CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
            const qint16 stat = rok ? rok->stat_rezident : qint16(stroj.m_pracovnik.obcan_kod);
            text = data ? data->GetUzivCiselnikZkratka(s.n.GetKontext().GetFirmaId(), quint16(stat))
                        : QString();
        } else if (s.id == 12646) {
            text = rok ? rok->dic_drezid : QString();
        } else if (s.id == 12647 || s.id == 12648) {
            if (const CAoAdresa* adresa = adresaRezidenta(stroj, rok))
                text = s.id == 12647 ? adresa->FormatRadek() : adresa->obec;
        } else if (s.id == 12652) {
            text = stroj.m_pracovnik.cizinec_rc;
            if (text.isEmpty())
                text = stroj.m_pracovnik.GetRodneCisloText();
        } else if (const CAoAdresa* adresa = stroj.GetAdresaRezid(s.obdobi)) {
            text = s.id == 12649   ? adresa->ulice
                   : s.id == 12650 ? adresa->FormatCisloJedno()
                                   : FormatPsc(adresa->psc);
        }
        s.v = text;
        return true;
    };
    static constexpr auto radky = std::to_array<RadekDane>({
        {12083, [](S& s) { return s.Cislo(s.SumaDani(3035, 3039, 0)); }},
        {12084, [](S& s) { return s.Cislo(s.SumaDani(3035, 3035, 0)); }},
        {12085, [](S& s) { return s.Cislo(s.SumaDani(3036, 3036, 0)); }},
        {12086, [](S& s) { return s.Cislo(s.SumaDani(3048, 3048, 0)); }},
        {12087, ulevy3049},
        {12088, ulevy3049},
        {12089, ulevy3049},
        {12090, [](S& s) { return s.Cislo(s.SumaDani(3038, 3038, 0)); }},
        {12091,
         [](S& s) {
             // Without last year's row there were no gifts.
             const CAoDanRok* rok = s.stroj.GetDanRok(quint16(s.obdobi.rok - 1));
             s.v = rok ? rok->dar : qint32(0);
             return true;
         }},
        {12092, [](S& s) { return s.Cislo(s.SumaDani(3039, 3039, 0)); }},
        {12093,
         [](S& s) {
             // The month's own advance tax, whatever the column's correction selector asks.
             qint32 suma = 0;
             if (s.mesic) {
                 for (const quint16 kod : {quint16(3008), quint16(3010)}) {
                     CAoFiltrRozsahu filtr;
                     filtr.od = filtr.do_ = kod;
                     filtr.rezim = 0;
                     suma += SumPolozkyRozsah(s.obdobi, kIndexHodnota, s.mesic->m_dane, filtr);
                 }
             }
             return s.Cislo(suma);
         }},
        {12109, [](S& s) { return s.Cislo(s.C(3008, 1) + s.C(3010, 1) + s.C(3013, 1)); }},
        {12110, [](S& s) { return s.Cislo(s.C(3009, 1) + s.C(3011, 1) + s.C(3012, 1)); }},
        {12111, [](S& s) { return s.Cislo(s.C(3008, 2) + s.C(3008, 0)); }},
        {12117, [](S& s) { return s.Cislo(s.C(3009, 2) + s.C(3012, 2)); }},
        {12171, [](S& s) { return s.Cislo(s.C(3004, 0)); }},
        {12186, sazba},
        {12187, sazba},
        {12188, jednotky},
        {12189, jednotky},
        {12192,
         [](S& s) {
             const CAoDanRok* rok = s.stroj.GetDanRok(quint16(s.obdobi.rok - 1));
             return s.Cislo(rok && rok->zal_zuctovat ? 1 : 0);
         }},
        {12196, ulevy3037},
        {12197, ulevy3037},
        {12198, ulevy3037},
        {12215, [](S& s) { return s.Cislo(0); }},
        {12235,
         [](S& s) {
             const CBoMzdaS* p = danovaPolozka(s.mesic, 3003);
             s.v = p ? p->sazba : qint32(1);
             return true;
         }},
        {12236,
         [](S& s) {
             s.v = qint32(danovaPolozka(s.mesic, 3035) || danovaPolozka(s.mesic, 3060) ? 1 : 0);
             return true;
         }},
        {12237, stupen},
        {12238, stupen},
        {12239, stupen},
        {12603, [](S& s) { return s.Cislo(s.C(3055, 0)); }},
        {12604, [](S& s) { return s.Cislo(s.C(3065, 1)); }},
        {12605, [](S& s) { return s.Cislo(s.C(3075, 1)); }},
        {12606,
         [](S& s) { return s.Cislo(s.C(3008, 1) + s.C(3010, 1) + s.C(3070, 1) + s.C(3075, 1)); }},
        {12607, [](S& s) { return s.Cislo(s.C(3076, 1)); }},
        {12608,
         [](S& s) {
             return s.Cislo(s.C(3008, 1) + s.C(3010, 1) + s.C(3070, 1) + s.C(3075, 1) +
                            s.C(3076, 1));
         }},
        {12609, [](S& s) { return s.Cislo(s.C(3060, 1) + s.C(3062, 1) + s.C(3063, 1)); }},
        {12641,
         [](S& s) {
             // Without an employee month there is no month to tax.
             if (const std::optional<qint32> minimum = GetMinMzdaDan(s.obdobi); minimum && s.mesic)
                 return s.Cislo(*minimum);
             return true;
         }},
        {12643, [](S& s) { return s.Cislo(s.C(3070, 1)); }},
        {12644, [](S& s) { return s.Cislo(s.C(3008, 1) + s.C(3010, 1) + s.C(3070, 1)); }},
        {12645, rezident},
        {12646, rezident},
        {12647, rezident},
        {12648, rezident},
        {12649, rezident},
        {12650, rezident},
        {12651, rezident},
        {12652, rezident},
        {12659,
         [](S& s) {
             qint32 hodnota = 0;
             if (s.mesic) {
                 for (const CBoMzdaS& p : s.mesic->m_dane) {
                     if (p.kod != 3003 || !MatchOprava(p, s.a.oprava) ||
                         !MatchDruhFiltrPolozky(p, s.vyber.rezim, 0))
                         continue;
                     hodnota = p.sazba == 0 ? 1 : 2;
                     break;
                 }
             }
             s.v = hodnota;
             return true;
         }},
        {12660, [](S& s) { return s.Cislo(s.C(3056, 0)); }},
        {12702, ulevy3082},
        {12703, ulevy3082},
        {12704, ulevy3082},
        {12705, ulevy3062},
        {12706, ulevy3062},
        {12707, ulevy3062},
        {12708, [](S& s) { return s.Cislo(s.SumaDani(3063, 3063, 0)); }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

std::span<const CBoUzivNavesti::RadekDane> CBoUzivNavesti::GetRadkyPojisteni()
{
    using S = StavDane;
    constexpr auto sleva = [](S& s) {
        // The premium discount when a relation of the employee claims it.
        bool narok = false;
        for (const CAoPracPomerS& pomer : s.stroj.m_pomery)
            narok = narok || (s.mesic && IsSlevaPomeru(*s.mesic, pomer, s.obdobi));
        const CAoSlevaMesice sleva = narok ? GetSlevaMesice(*s.mesic) : CAoSlevaMesice{};
        s.v = s.id == 12680 ? sleva.zaklad : s.id == 12681 ? sleva.zakladSlevy : sleva.sleva;
        return true;
    };
    constexpr auto zarazeni = [](S& s) {
        qint32 org = 0;
        QString cislo;
        bool cizinec = false;
        if (s.mesic)
            s.mesic->GetZarazeniInfo(org, cislo, cizinec);
        s.n.m_pracCislo = org;
        if (s.id == 12257) {
            s.v = qint32(cizinec ? 1 : 0);
            return true;
        }
        // The insurer's code; empty when the organisation is not found.
        CAoOrganizace organizace;
        CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
        if (data && org != 0 &&
            data->LoadOrganizace(s.n.GetKontext().GetFirmaId(), org, &organizace) != 0)
            s.v = organizace.ico_kod;
        else
            s.v = QString();
        return true;
    };
    // No minimum raises an employee's social base.
    constexpr auto socialniZaklad = [](S& s) {
        s.v = s.CPojisteni(6006, kIndexSazba);
        return true;
    };
    static constexpr auto radky = std::to_array<RadekDane>({
        {12108,
         [](S& s) {
             s.v = qint32(s.GetSouhrn().out4);
             return true;
         }},
        {12139, zarazeni},
        {12230,
         [](S& s) {
             // The settled net wage less the severance pay of the relations begun by the
             // period.
             qint64 odstupne = 0;
             if (s.mesic) {
                 for (const CBoPomerMes& pm : s.mesic->m_pomery) {
                     const CAoPracPomerS* pomer = pm.GetPomer();
                     if (!pomer || pomer->GetStavObdobi(s.obdobi) == -2)
                         continue;
                     for (const CBoMzdaS& p : pm.m_mzdy)
                         if (p.kod == 1805 && (s.IsVse() || p.odkud == 0))
                             odstupne += p.hodnota;
                 }
             }
             const S::Souhrn souhrn = s.GetSouhrn();
             s.v = qint32(souhrn.out4 - souhrn.out3 - odstupne);
             return true;
         }},
        {12256,
         [](S& s) {
             QString cislo;
             if (s.mesic)
                 s.mesic->GetCisloPojistence(cislo);
             s.v = cislo;
             return true;
         }},
        {12257, zarazeni},
        {12285,
         [](S& s) {
             s.v = s.CPojisteni(6008, kIndexSazba);
             return true;
         }},
        {12286, socialniZaklad},
        {12287,
         [](S& s) {
             // The health base less what raised it to the minimum base.
             s.v = s.CPojisteni(6008, kIndexSazba) - qint32(s.GetDorovnani());
             return true;
         }},
        {12288, socialniZaklad},
        {12289,
         [](S& s) {
             s.v = s.CPojisteni(3016, kIndexHodnota) + s.CPojisteni(6006, kIndexHodnota);
             return true;
         }},
        {12290,
         [](S& s) {
             s.v = s.CPojisteni(3025, kIndexHodnota) + s.CPojisteni(6008, kIndexHodnota);
             return true;
         }},
        {12291,
         [](S& s) {
             s.v = s.CPojisteni(3016, kIndexHodnota);
             return true;
         }},
        {12292,
         [](S& s) {
             s.v = s.CPojisteni(6006, kIndexHodnota);
             return true;
         }},
        {12293,
         [](S& s) {
             s.v = s.CPojisteni(3025, kIndexHodnota);
             return true;
         }},
        {12294,
         [](S& s) {
             s.v = s.CPojisteni(6008, kIndexHodnota);
             return true;
         }},
        {12297,
         [](S& s) {
             const S::Souhrn souhrn = s.GetSouhrn();
             const qint64 polovina = RoundKoruny(double(souhrn.out2) * 100.0 / 2.0);
             const qint64 h = souhrn.out2 - polovina;
             // The employer's premiums: the employee month's items in 2008, the relation
             // months' in the other years.
             const bool pomery = s.obdobi.rok != 2008;
             qint64 e = 0;
             for (const quint16 kod : {quint16(6006), quint16(6007), quint16(6008)})
                 e += GetSlozkaValue(s.obdobi, kIndexHodnota, true, pomery, kod, s.stroj, s.vyber);
             qint64 w = 0;
             if (s.mesic) {
                 const CBoSlozkyStav& slozky = s.n.GetKontext().GetSlozkyStav();
                 for (const CBoSrazkaS& p : s.mesic->m_zalohy) {
                     const quint8 vypocet = slozky.GetVypocet(p.kod);
                     if ((vypocet == 'W' || vypocet == 'X') && p.pocjed != 0)
                         w += p.pocjed / 100;
                 }
             }
             // The premium discounts count only the month's own items.
             CAoVyberSlozky vlastni = s.vyber;
             vlastni.rezim = 0;
             const auto d = [&](quint16 a1, quint16 a2) {
                 return GetSlozkaValue(s.obdobi, kIndexPocJed, true, false, a1, s.stroj, vlastni) +
                        GetSlozkaValue(s.obdobi, kIndexSazba, true, false, a2, s.stroj, vlastni);
             };
             const qint64 hodnota = souhrn.out1 + h + e + w + RoundToInt(d(3100, 3101) / 100.0) +
                                    RoundToInt(d(3105, 3106) / 100.0);
             s.n.m_pracCislo = qint32(hodnota);
             s.v = qint32(hodnota);
             return true;
         }},
        {12532,
         [](S& s) {
             QString cislo;
             if (s.mesic)
                 s.mesic->GetCisloPojistenceSoc(cislo);
             s.v = cislo;
             return true;
         }},
        {12680, sleva},
        {12681, sleva},
        {12682, sleva},
        {13101,
         [](S& s) {
             // A month of the years before the minimum base has no top-up: 0, not an empty
             // column.
             s.v = qint32(s.GetDorovnani());
             return true;
         }},
        {13102,
         [](S& s) {
             // A pensioner under 65 within two years of the pension's entitlement whose
             // earnings of the complete relations are over 8 200 Kč.
             CBoMzdyStroj& stroj = s.stroj;
             const CAoObdobi& obdobi = s.obdobi;
             const CAoPracovnik& p = stroj.m_pracovnik;
             const COleDateTime posledni = InitDatum(
                 obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
             bool prekroceno = false;
             s.n.m_pracCislo = 0;
             if (p.duchod_nar.GetStatus() == COleDateTime::valid &&
                 p.datum_narozeni.GetStatus() == COleDateTime::valid) {
                 const double vek = GetRozdilDnu(posledni, p.datum_narozeni) / 365.0;
                 const qint32 dny = GetRozdilDnu(posledni, p.duchod_nar);
                 if (vek < 65.0 && dny >= 0 && dny < 730) {
                     qint64 suma = 0;
                     bool uplny = false;
                     for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
                         if (pos->logicky_neuplny != 0)
                             continue;
                         uplny = true;
                         for (const quint16 kod : {quint16(7100), quint16(7127), quint16(7201),
                                                   quint16(7266), quint16(7291)})
                             suma += GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos,
                                                         s.vyber);
                     }
                     // The sickness benefits cover every relation already: they count once.
                     if (uplny)
                         suma += s.GetNemocenske();
                     s.n.m_pracCislo = qint32(suma);
                     prekroceno = suma > 8200;
                 }
             }
             s.v = platform::tr(prekroceno ? 6183 : 6184);
             return true;
         }},
        {13106,
         [](S& s) {
             const S::Souhrn souhrn = s.GetSouhrn();
             s.v = qint32(souhrn.out4 + souhrn.out2 + s.GetNemocenske());
             return true;
         }},
        {13107,
         [](S& s) {
             s.v = s.GetNemocenske();
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
