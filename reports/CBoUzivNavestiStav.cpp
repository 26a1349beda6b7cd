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

} // namespace

bool CBoUzivNavesti::GetHodnotaPracovnikStav(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoObdobi& obdobi = GetObdobi();
    const bool q = GetMesicFlag(a.seznam, m_mesicFlag);
    const CAoVyberMesice vyber = a.seznam == 2 ? CAoVyberMesice{false, true} : CAoVyberMesice{q};
    if (id == 12150 || (id >= 12461 && id <= 12467)) {
        const qint32 stav = stroj.GetStavPomeruObdobi(obdobi);
        if (id == 12150) {
            v = stav;
            return true;
        }
        static constexpr qint32 kStavy[] = {-2, -1, 0, 1, 2, 3, -3};
        m_pracCislo = stav == kStavy[id - 12461] ? 1 : 0;
        v = m_pracCislo;
        return true;
    }
    switch (id) {
    case 12470:
    case 12471: {
        qint32 hodnota = 0;
        for (const CAoPracPomerS& pomer : stroj.m_pomery) {
            const COleDateTime& datum = id == 12470 ? pomer.praczac : pomer.prackon;
            if (datum.GetStatus() == COleDateTime::valid && IsDatumInObdobi(datum, obdobi))
                hodnota = 1;
        }
        m_pracCislo = hodnota;
        v = hodnota;
        return true;
    }
    case 12119:
        v = qint32(HasDataPracovnik(stroj, m_mesicFlag) ? 1 : 0);
        return true;
    case 13144:
    case 13145: {
        qint32 hodnota = 0;
        if (const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam)) {
            const auto& seznam = id == 13144 ? mesic->m_srazky : mesic->m_zalohy;
            const quint16 kod = id == 13144 ? 5099 : 4004;
            for (const CBoSrazkaS& p : seznam) {
                if (p.odkud != 0 || p.kod != kod)
                    continue;
                hodnota = id == 13144 ? (p.hodnota == 0 && p.pocjed < 0 ? 1 : 0)
                                      : (p.hodnota != 0 ? 1 : 0);
                break;
            }
        }
        v = hodnota;
        return true;
    }
    case 12409:
    case 12411:
        v = GetKoefEvidStavu(stroj, id == 12409, vyber, nullptr);
        return true;
    case 12410:
        v = GetKoefNemPojisteni(stroj, q);
        return true;
    case 12412:
    case 12431: {
        // Counted on the last day of the period while present in the relation that runs to it.
        CBoPracMes* mesic =
            a.seznam == 2 ? stroj.GetPracMes(false, nullptr, true) : stroj.GetPracMes(q);
        bool pocitan = false;
        for (auto pos = stroj.m_pomery.begin(); mesic && pos != stroj.m_pomery.end() && !pocitan;
             ++pos) {
            if (id == 12412 && (IsPomerPriznak4(*pos) || pos->IsDohodaPracCinnost()))
                continue;
            const CBoPomerMes* mes = FindPomerMesPomeru(*mesic, pos);
            if (!mes)
                continue;
            pocitan = IsPritomenPosledniDen(*pos, *mes, obdobi);
        }
        v = qint32(pocitan ? 1000 : 0);
        return true;
    }
    default:
        return false;
    }
}

bool CBoUzivNavesti::GetHodnotaPracovnikUtvar(CAoHodnotaNavesti& v, qint32 id,
                                              const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    switch (id) {
    case 12003:
    case 12116:
    case 12137: {
        // The department of the current month whatever the list selector.
        const CBoPracMes* mesic = stroj.GetPracMes(true);
        m_pracCislo = mesic ? mesic->GetUtvar() : 0;
        if (id == 12003)
            v = data ? data->GetUtvarUcetniKodCast(m_pracCislo) : QString();
        else
            v = nebNezadano(data ? data->LookupUtvarText(m_pracCislo) : QString());
        return true;
    }
    case 12138:
    case 12283:
    case 12159:
    case 12160:
    case 12161: {
        quint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        if (const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam))
            mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
        QString text;
        switch (id) {
        case 12138:
            m_pracCislo = stred;
            text = nebNezadano(data ? data->GetStredText(stred) : QString());
            break;
        case 12283:
            m_pracCislo = qint32(zdroj);
            text = nebNezadano(data ? data->GetZdrojText(qint32(zdroj)) : QString());
            break;
        case 12159:
            m_pracCislo = stred;
            text = data ? data->LookupDivizeText(data->LookupStredDivizeId(stred)) : QString();
            break;
        case 12160:
            m_pracCislo = cinnost;
            text = data ? data->GetCinnostText(cinnost) : QString();
            break;
        default:
            m_pracCislo = qint32(zakazka);
            text = data ? data->GetZakazkaText(qint32(zakazka)) : QString();
            break;
        }
        v = text;
        return true;
    }
    case 13111:
    case 13112:
    case 13113:
    case 13115: {
        qint32 utvar = 0;
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        const CBoMzdaS* polozka = mesic ? mesic->GetZarazeniUtvar(utvar) : nullptr;
        if (!polozka) {
            v = id == 13115 ? platform::tr(kNezadano) : QString();
            return true;
        }
        const qint32 d1 = polozka->sazba;
        const qint32 d2 = polozka->hodnota;
        const bool prechod = (polozka->informace & 0x0200) != 0;
        const auto nazev = [&](qint32 d) {
            return nebNezadano(data ? data->LookupUtvarText(d) : QString());
        };
        switch (id) {
        case 13111:
            v = nazev(d1);
            break;
        case 13112:
            v = nazev(d2);
            break;
        case 13113:
            v = nazev(prechod ? d2 : d1);
            break;
        default: {
            // The cash desk is the department named "Pokladna"; 0 in a firm without one.
            const qint32 pokladna = data ? data->FindUtvarId(QStringLiteral("Pokladna")) : 0;
            v = trasaUtvaru(GetCasovyStav(), d1, d2, pokladna, prechod);
            break;
        }
        }
        return true;
    }
    default:
        return false;
    }
}
