// The employee-level report variables of the employee's standing in the period (the state of
// the relations, starts and ends, overpayments, the headcounts) and of the departments and the
// accounting assignment of the month.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/DataMesice.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/SlozkaValue.h"

#include <array>

namespace {

constexpr int kNezadano = 6528;

QString nebNezadano(const QString& text)
{
    return text.isEmpty() ? platform::tr(kNezadano) : text;
}

// The route of a department change between the cash desk (POK), the departments of group 1
// (UST) and the others (ZAH); with `prechod` the change is a transition.
QString trasaUtvaru(const CBoCasovyStav* stav, qint32 d1, qint32 d2, qint32 pokladna, bool prechod)
{
    const bool g1 = stav && stav->IsUtvarSkupina1(d1);
    const bool g2 = stav && stav->IsUtvarSkupina1(d2);
    const auto druh = [&](qint32 d, bool g) {
        return d == pokladna ? QStringLiteral("POK")
               : g           ? QStringLiteral("UST")
                             : QStringLiteral("ZAH");
    };
    if (d1 == d2) {
        const QString jeden = druh(d1, g1);
        return prechod ? QLatin1Char('<') + jeden + QLatin1Char('>') : jeden;
    }
    // A route from or to the cash desk names the other end by its group alone.
    const QString od = d1 == pokladna ? QStringLiteral("POK")
                       : g1           ? QStringLiteral("UST")
                                      : QStringLiteral("ZAH");
    const QString kam = d1 == pokladna   ? (g2 ? QStringLiteral("UST") : QStringLiteral("ZAH"))
                        : d2 == pokladna ? QStringLiteral("POK")
                        : g2             ? QStringLiteral("UST")
                                         : QStringLiteral("ZAH");
    return od + (prechod ? QStringLiteral("->") : QStringLiteral("-")) + kam;
}

// The employee month the column's list selector chooses, for the headcounts.
CAoVyberMesice vyberMesice(quint16 seznam, bool q)
{
    return seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q};
}

} // namespace

bool CBoUzivNavesti::GetHodnotaPracovnikStav(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    StavPracovnika s{*this, v, id, a, *a.stroj};
    return GetHodnotaRadku(GetRadkyStavPracovnika(), s) ||
           GetHodnotaRadku(GetRadkyUtvaruPracovnika(), s);
}

std::span<const CBoUzivNavesti::RadekPracovnika> CBoUzivNavesti::GetRadkyStavPracovnika()
{
    using S = StavPracovnika;
    // The state of the relations against the period (12150), and whether it is one given
    // state (12461 to 12467).
    constexpr auto stavPomeru = [](S& s) {
        const qint32 stav = s.stroj.GetStavPomeruObdobi(s.n.GetObdobi());
        if (s.id == 12150) {
            s.v = stav;
            return true;
        }
        static constexpr qint32 kStavy[] = {-2, -1, 0, 1, 2, 3, -3};
        s.n.m_pracCislo = stav == kStavy[s.id - 12461] ? 1 : 0;
        s.v = s.n.m_pracCislo;
        return true;
    };
    // Whether a relation began (12470) or ended (12471) in the period.
    constexpr auto zacatekKonec = [](S& s) {
        const CAoObdobi& obdobi = s.n.GetObdobi();
        qint32 hodnota = 0;
        for (const CAoPracPomerS& pomer : s.stroj.m_pomery) {
            const COleDateTime& datum = s.id == 12470 ? pomer.praczac : pomer.prackon;
            if (datum.GetStatus() == COleDateTime::valid && IsDatumInObdobi(datum, obdobi))
                hodnota = 1;
        }
        s.n.m_pracCislo = hodnota;
        s.v = hodnota;
        return true;
    };
    // The month's pay-out without an amount (13144) and its advance (13145).
    constexpr auto vyplata = [](S& s) {
        qint32 hodnota = 0;
        if (const CBoPracMes* mesic = VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam)) {
            const auto& seznam = s.id == 13144 ? mesic->m_srazky : mesic->m_zalohy;
            const quint16 kod = s.id == 13144 ? 5099 : 4004;
            for (const CBoSrazkaS& p : seznam) {
                if (p.odkud != 0 || p.kod != kod)
                    continue;
                hodnota = s.id == 13144 ? (p.hodnota == 0 && p.pocjed < 0 ? 1 : 0)
                                        : (p.hodnota != 0 ? 1 : 0);
                break;
            }
        }
        s.v = hodnota;
        return true;
    };
    constexpr auto evidStav = [](S& s) {
        const bool q = GetMesicFlag(s.a.seznam, s.n.m_mesicFlag);
        s.v = GetKoefEvidStavu(s.stroj, s.id == 12409, vyberMesice(s.a.seznam, q), nullptr);
        return true;
    };
    // Counted on the last day of the period while present in the relation that runs to it.
    constexpr auto posledniDen = [](S& s) {
        CBoMzdyStroj& stroj = s.stroj;
        const bool q = GetMesicFlag(s.a.seznam, s.n.m_mesicFlag);
        CBoPracMes* mesic =
            s.a.seznam == 2 ? stroj.GetPracMes(false, nullptr, true) : stroj.GetPracMes(q);
        bool pocitan = false;
        for (auto pos = stroj.m_pomery.begin(); mesic && pos != stroj.m_pomery.end() && !pocitan;
             ++pos) {
            if (s.id == 12412 && (IsPomerPriznak4(*pos) || pos->IsDohodaPracCinnost()))
                continue;
            const CBoPomerMes* mes = FindPomerMesPomeru(*mesic, pos);
            if (!mes)
                continue;
            pocitan = IsPritomenPosledniDen(*pos, *mes, s.n.GetObdobi());
        }
        s.v = qint32(pocitan ? 1000 : 0);
        return true;
    };
    static constexpr auto radky = std::to_array<RadekPracovnika>({
        {12119,
         [](S& s) {
             s.v = qint32(HasDataPracovnik(s.stroj, s.n.m_mesicFlag) ? 1 : 0);
             return true;
         }},
        {12150, stavPomeru},
        {12409, evidStav},
        {12410,
         [](S& s) {
             s.v = GetKoefNemPojisteni(s.stroj, GetMesicFlag(s.a.seznam, s.n.m_mesicFlag));
             return true;
         }},
        {12411, evidStav},
        {12412, posledniDen},
        {12431, posledniDen},
        {12461, stavPomeru},
        {12462, stavPomeru},
        {12463, stavPomeru},
        {12464, stavPomeru},
        {12465, stavPomeru},
        {12466, stavPomeru},
        {12467, stavPomeru},
        {12470, zacatekKonec},
        {12471, zacatekKonec},
        {13144, vyplata},
        {13145, vyplata},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

std::span<const CBoUzivNavesti::RadekPracovnika> CBoUzivNavesti::GetRadkyUtvaruPracovnika()
{
    using S = StavPracovnika;
    // The department of the current month whatever the list selector.
    constexpr auto utvar = [](S& s) {
        CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
        const CBoPracMes* mesic = s.stroj.GetPracMes(true);
        s.n.m_pracCislo = mesic ? mesic->GetUtvar() : 0;
        if (s.id == 12003)
            s.v = data ? data->GetUtvarUcetniKodCast(s.n.m_pracCislo) : QString();
        else
            s.v = nebNezadano(data ? data->LookupUtvarText(s.n.m_pracCislo) : QString());
        return true;
    };
    // The accounting assignment of the month the list selector chooses.
    constexpr auto zarazeni = [](S& s) {
        CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
        quint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        if (const CBoPracMes* mesic = VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam))
            mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
        qint32& cislo = s.n.m_pracCislo;
        QString text;
        if (s.id == 12138) {
            cislo = stred;
            text = nebNezadano(data ? data->GetStredText(stred) : QString());
        } else if (s.id == 12283) {
            cislo = qint32(zdroj);
            text = nebNezadano(data ? data->GetZdrojText(qint32(zdroj)) : QString());
        } else if (s.id == 12159) {
            cislo = stred;
            text = data ? data->LookupDivizeText(data->LookupStredDivizeId(stred)) : QString();
        } else if (s.id == 12160) {
            cislo = cinnost;
            text = data ? data->GetCinnostText(cinnost) : QString();
        } else {
            cislo = qint32(zakazka);
            text = data ? data->GetZakazkaText(qint32(zakazka)) : QString();
        }
        s.v = text;
        return true;
    };
    // The department change of the month: its first and second department, the one in force
    // and its route.
    constexpr auto zmena = [](S& s) {
        CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
        qint32 utvar = 0;
        const CBoPracMes* mesic = VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam);
        const CBoMzdaS* polozka = mesic ? mesic->GetZarazeniUtvar(utvar) : nullptr;
        if (!polozka) {
            s.v = s.id == 13115 ? platform::tr(kNezadano) : QString();
            return true;
        }
        const qint32 d1 = polozka->sazba;
        const qint32 d2 = polozka->hodnota;
        const bool prechod = (polozka->informace & 0x0200) != 0;
        const auto nazev = [&](qint32 d) {
            return nebNezadano(data ? data->LookupUtvarText(d) : QString());
        };
        if (s.id == 13111) {
            s.v = nazev(d1);
        } else if (s.id == 13112) {
            s.v = nazev(d2);
        } else if (s.id == 13113) {
            s.v = nazev(prechod ? d2 : d1);
        } else {
            // The cash desk is the department named "Pokladna"; 0 in a firm without one.
            const qint32 pokladna = data ? data->FindUtvarId(QStringLiteral("Pokladna")) : 0;
            s.v = trasaUtvaru(s.n.GetCasovyStav(), d1, d2, pokladna, prechod);
        }
        return true;
    };
    static constexpr auto radky = std::to_array<RadekPracovnika>({
        {12003, utvar},
        {12116, utvar},
        {12137, utvar},
        {12138, zarazeni},
        {12159, zarazeni},
        {12160, zarazeni},
        {12161, zarazeni},
        {12283, zarazeni},
        {13111, zmena},
        {13112, zmena},
        {13113, zmena},
        {13115, zmena},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
