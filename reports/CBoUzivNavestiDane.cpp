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

bool CBoUzivNavesti::GetHodnotaPracovnikDan(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoObdobi& obdobi = GetObdobi();
    const CAoVyberSlozky vyber = GetVyber(a);
    CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
    const auto c = [&](quint16 kod, int index) {
        return GetSlozkaValue(obdobi, index, true, true, kod, stroj, vyber);
    };
    // The amounts of the month's tax items of the code range, of the centre number `n` (0 any).
    const auto s = [&](quint16 od, quint16 do_, qint32 n, int index = kIndexHodnota) {
        if (!mesic)
            return qint32(0);
        CAoFiltrRozsahu filtr;
        filtr.od = od;
        filtr.do_ = do_;
        filtr.rezim = vyber.rezim;
        filtr.mesic = vyber.mesic;
        filtr.oprava = a.oprava;
        filtr.stred = n;
        return SumPolozkyRozsah(obdobi, index, mesic->m_dane, filtr);
    };
    const auto cislo = [&](qint32 hodnota) {
        m_pracCislo = hodnota;
        v = hodnota;
        return true;
    };
    switch (id) {
    case 12083:
        return cislo(s(3035, 3039, 0));
    case 12084:
        return cislo(s(3035, 3035, 0));
    case 12085:
        return cislo(s(3036, 3036, 0));
    case 12086:
        return cislo(s(3048, 3048, 0));
    case 12087:
    case 12088:
    case 12089:
        return cislo(s(3049, 3049, id - 12084));
    case 12196:
    case 12197:
    case 12198:
        return cislo(s(3037, 3037, id - 12193));
    case 12702:
    case 12703:
    case 12704:
        return cislo(s(3082, 3082, id - 12699));
    case 12705:
    case 12706:
    case 12707:
        return cislo(s(3062, 3062, id - 12702));
    case 12090:
        return cislo(s(3038, 3038, 0));
    case 12708:
        return cislo(s(3063, 3063, 0));
    case 12092:
        return cislo(s(3039, 3039, 0));
    case 12093: {
        // The month's own advance tax, whatever the column's correction selector asks.
        qint32 suma = 0;
        if (mesic) {
            for (const quint16 kod : {quint16(3008), quint16(3010)}) {
                CAoFiltrRozsahu filtr;
                filtr.od = filtr.do_ = kod;
                filtr.rezim = 0;
                suma += SumPolozkyRozsah(obdobi, kIndexHodnota, mesic->m_dane, filtr);
            }
        }
        return cislo(suma);
    }
    case 12109:
        return cislo(c(3008, 1) + c(3010, 1) + c(3013, 1));
    case 12110:
        return cislo(c(3009, 1) + c(3011, 1) + c(3012, 1));
    case 12111:
        return cislo(c(3008, 2) + c(3008, 0));
    case 12117:
        return cislo(c(3009, 2) + c(3012, 2));
    case 12171:
        return cislo(c(3004, 0));
    case 12603:
        return cislo(c(3055, 0));
    case 12660:
        return cislo(c(3056, 0));
    case 12609:
        return cislo(c(3060, 1) + c(3062, 1) + c(3063, 1));
    case 12604:
        return cislo(c(3065, 1));
    case 12643:
        return cislo(c(3070, 1));
    case 12605:
        return cislo(c(3075, 1));
    case 12607:
        return cislo(c(3076, 1));
    case 12644:
        return cislo(c(3008, 1) + c(3010, 1) + c(3070, 1));
    case 12606:
        return cislo(c(3008, 1) + c(3010, 1) + c(3070, 1) + c(3075, 1));
    case 12608:
        return cislo(c(3008, 1) + c(3010, 1) + c(3070, 1) + c(3075, 1) + c(3076, 1));
    case 12186:
    case 12187:
        return cislo(s(quint16(id - 9186), quint16(id - 9186), 0, kIndexSazba));
    case 12188:
    case 12189:
        return cislo(s(quint16(id - 9188), quint16(id - 9188), 0, kIndexPocJed));
    case 12235: {
        const CBoMzdaS* p = danovaPolozka(mesic, 3003);
        v = p ? p->sazba : qint32(1);
        return true;
    }
    case 12236:
        v = qint32(danovaPolozka(mesic, 3035) || danovaPolozka(mesic, 3060) ? 1 : 0);
        return true;
    case 12237:
    case 12238:
    case 12239: {
        // The later item of the two decides the degree.
        const qint32 stupen = id - 12234;
        qint32 hodnota = 0;
        if (const CBoMzdaS* p = danovaPolozka(mesic, 3037))
            hodnota = stupenUlevy(p, stupen);
        if (const CBoMzdaS* p = danovaPolozka(mesic, 3062))
            hodnota = stupenUlevy(p, stupen);
        v = hodnota;
        return true;
    }
    case 12659: {
        qint32 hodnota = 0;
        if (mesic) {
            for (const CBoMzdaS& p : mesic->m_dane) {
                if (p.kod != 3003 || !MatchOprava(p, a.oprava) ||
                    !MatchDruhFiltrPolozky(p, vyber.rezim, 0))
                    continue;
                hodnota = p.sazba == 0 ? 1 : 2;
                break;
            }
        }
        v = hodnota;
        return true;
    }
    case 12215:
        return cislo(0);
    case 12641:
        // Without an employee month there is no month to tax.
        if (const std::optional<qint32> minimum = GetMinMzdaDan(obdobi); minimum && mesic)
            return cislo(*minimum);
        return true;
    case 12091: {
        // Without last year's row there were no gifts.
        const CAoDanRok* rok = stroj.GetDanRok(quint16(obdobi.rok - 1));
        v = rok ? rok->dar : qint32(0);
        return true;
    }
    case 12192: {
        const CAoDanRok* rok = stroj.GetDanRok(quint16(obdobi.rok - 1));
        return cislo(rok && rok->zal_zuctovat ? 1 : 0);
    }
    default:
        break;
    }

    // The foreign tax resident: the year row of the period, else the employee's own data.
    if (id >= 12645 && id <= 12652) {
        const CAoDanRok* rok = stroj.GetDanRok(obdobi.rok);
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        const qint32 firma = GetKontext().GetFirmaId();
        QString text;
        switch (id) {
        case 12645: {
            const qint16 stat = rok ? rok->stat_rezident : qint16(stroj.m_pracovnik.obcan_kod);
            text = data ? data->GetUzivCiselnikZkratka(firma, quint16(stat)) : QString();
            break;
        }
        case 12646:
            text = rok ? rok->dic_drezid : QString();
            break;
        case 12647:
        case 12648:
            if (const CAoAdresa* adresa = adresaRezidenta(stroj, rok))
                text = id == 12647 ? adresa->FormatRadek() : adresa->obec;
            break;
        case 12649:
        case 12650:
        case 12651:
            if (const CAoAdresa* adresa = stroj.GetAdresaRezid(obdobi))
                text = id == 12649   ? adresa->ulice
                       : id == 12650 ? adresa->FormatCisloJedno()
                                     : FormatPsc(adresa->psc);
            break;
        case 12652:
            text = stroj.m_pracovnik.cizinec_rc;
            if (text.isEmpty())
                text = stroj.m_pracovnik.GetRodneCisloText();
            break;
        default:
            break;
        }
        v = text;
        return true;
    }
    return false;
}

bool CBoUzivNavesti::GetHodnotaPracovnikPojisteni(CAoHodnotaNavesti& v, qint32 id,
                                                  const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoObdobi& obdobi = GetObdobi();
    const CAoVyberSlozky vyber = GetVyber(a);
    CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
    // The engine keeps the employer's premiums in the relation months in every year, so the
    // employee's values read both the employee's and the relations' items.
    const auto c = [&](quint16 kod, int index, const CAoVyberSlozky& w) {
        return GetSlozkaValue(obdobi, index, true, true, kod, stroj, w);
    };
    const bool vse = vyber.rezim != 0;
    struct Souhrn
    {
        qint64 out1 = 0, out2 = 0, out3 = 0, out4 = 0, out5 = 0;
    };
    const auto souhrn = [&]() {
        Souhrn s;
        if (mesic)
            GetMesicniSouhrn(stroj, &s.out1, &s.out2, &s.out3, &s.out4, &s.out5, vse, false, mesic);
        return s;
    };
    const auto nemocenske = [&]() {
        return GetNemocenskeDavky(obdobi, stroj, GetMesicFlag(a.seznam, m_mesicFlag), vyber.rezim,
                                  0);
    };
    // The top-up of the health base to the minimum base: the month's item 3027 in 2008, the
    // relation months' items 3027 from 2009; before 2008 the months keep none.
    const auto dorovnani = [&]() {
        qint32 a = 0;
        qint32 b = 0;
        if (!mesic || obdobi.rok < 2008)
            return qint64(0);
        if (obdobi.rok == 2008) {
            mesic->GetZdrMinZaklad(a, b);
            return qint64(a);
        }
        qint64 suma = 0;
        for (const CBoPomerMes& pm : mesic->m_pomery) {
            mesic->GetPomerZdrMin(pm.GetCisloPomeru(), a, b);
            suma += a;
        }
        return suma;
    };
    switch (id) {
    case 12285:
        v = c(6008, kIndexSazba, vyber);
        return true;
    case 12286:
        v = c(6006, kIndexSazba, vyber);
        return true;
    case 12291:
        v = c(3016, kIndexHodnota, vyber);
        return true;
    case 12292:
        v = c(6006, kIndexHodnota, vyber);
        return true;
    case 12289:
        v = c(3016, kIndexHodnota, vyber) + c(6006, kIndexHodnota, vyber);
        return true;
    case 12293:
        v = c(3025, kIndexHodnota, vyber);
        return true;
    case 12294:
        v = c(6008, kIndexHodnota, vyber);
        return true;
    case 12290:
        v = c(3025, kIndexHodnota, vyber) + c(6008, kIndexHodnota, vyber);
        return true;
    case 12108:
        v = qint32(souhrn().out4);
        return true;
    case 12680:
    case 12681:
    case 12682: {
        // The premium discount when a relation of the employee claims it.
        bool narok = false;
        for (const CAoPracPomerS& pomer : stroj.m_pomery)
            narok = narok || (mesic && IsSlevaPomeru(*mesic, pomer, obdobi));
        const CAoSlevaMesice sleva = narok ? GetSlevaMesice(*mesic) : CAoSlevaMesice{};
        v = id == 12680 ? sleva.zaklad : id == 12681 ? sleva.zakladSlevy : sleva.sleva;
        return true;
    }
    case 13101:
        if (mesic && obdobi.rok >= 2008)
            v = qint32(dorovnani());
        return true;
    case 12287:
        // The health base less what raised it to the minimum base.
        v = c(6008, kIndexSazba, vyber) - qint32(dorovnani());
        return true;
    case 12288:
        // No minimum raises an employee's social base.
        v = c(6006, kIndexSazba, vyber);
        return true;
    case 12230: {
        // The settled net wage less the severance pay of the relations begun by the period.
        qint64 odstupne = 0;
        if (mesic) {
            for (const CBoPomerMes& pm : mesic->m_pomery) {
                const CAoPracPomerS* pomer = pm.GetPomer();
                if (!pomer || pomer->GetStavObdobi(obdobi) == -2)
                    continue;
                for (const CBoMzdaS& p : pm.m_mzdy)
                    if (p.kod == 1805 && (vse || p.odkud == 0))
                        odstupne += p.hodnota;
            }
        }
        const Souhrn s = souhrn();
        v = qint32(s.out4 - s.out3 - odstupne);
        return true;
    }
    case 13107:
        v = nemocenske();
        return true;
    case 13106: {
        const Souhrn s = souhrn();
        v = qint32(s.out4 + s.out2 + nemocenske());
        return true;
    }
    case 12297: {
        const Souhrn s = souhrn();
        const qint64 polovina = RoundKoruny(double(s.out2) * 100.0 / 2.0);
        const qint64 h = s.out2 - polovina;
        const qint64 e = c(6006, kIndexHodnota, vyber) + c(6007, kIndexHodnota, vyber) +
                         c(6008, kIndexHodnota, vyber);
        qint64 w = 0;
        if (mesic) {
            const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
            for (const CBoSrazkaS& p : mesic->m_zalohy) {
                const quint8 vypocet = slozky.GetVypocet(p.kod);
                if ((vypocet == 'W' || vypocet == 'X') && p.pocjed != 0)
                    w += p.pocjed / 100;
            }
        }
        // The premium discounts count only the month's own items.
        CAoVyberSlozky vlastni = vyber;
        vlastni.rezim = 0;
        const auto d = [&](quint16 a1, quint16 a2) {
            return GetSlozkaValue(obdobi, kIndexPocJed, true, false, a1, stroj, vlastni) +
                   GetSlozkaValue(obdobi, kIndexSazba, true, false, a2, stroj, vlastni);
        };
        const qint64 hodnota = s.out1 + h + e + w + RoundToInt(d(3100, 3101) / 100.0) +
                               RoundToInt(d(3105, 3106) / 100.0);
        m_pracCislo = qint32(hodnota);
        v = qint32(hodnota);
        return true;
    }
    case 12256: {
        QString cislo;
        if (mesic)
            mesic->GetCisloPojistence(cislo);
        v = cislo;
        return true;
    }
    case 12257:
    case 12139: {
        qint32 org = 0;
        QString cislo;
        bool cizinec = false;
        if (mesic)
            mesic->GetZarazeniInfo(org, cislo, cizinec);
        m_pracCislo = org;
        if (id == 12257) {
            v = qint32(cizinec ? 1 : 0);
            return true;
        }
        // The insurer's code; empty when the organisation is not found.
        CAoOrganizace organizace;
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        if (data && org != 0 &&
            data->LoadOrganizace(GetKontext().GetFirmaId(), org, &organizace) != 0)
            v = organizace.ico_kod;
        else
            v = QString();
        return true;
    }
    case 13102: {
        // A pensioner under 65 within two years of the pension's entitlement whose earnings of
        // the complete relations are over 8 200 Kč.
        const CAoPracovnik& p = stroj.m_pracovnik;
        const COleDateTime posledni =
            InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
        bool prekroceno = false;
        m_pracCislo = 0;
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
                        suma += GetSlozkaValuePomer(obdobi, kIndexHodnota, kod, stroj, pos, vyber);
                }
                // The sickness benefits cover every relation already: they count once.
                if (uplny)
                    suma += nemocenske();
                m_pracCislo = qint32(suma);
                prekroceno = suma > 8200;
            }
        }
        v = platform::tr(prekroceno ? 6183 : 6184);
        return true;
    }
    case 12532: {
        QString cislo;
        if (mesic)
            mesic->GetCisloPojistenceSoc(cislo);
        v = cislo;
        return true;
    }
    default:
        return false;
    }
}
