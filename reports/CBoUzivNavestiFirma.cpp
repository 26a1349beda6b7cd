// The firm-level report variables: the firm's organisation, the processed period, the year's
// statistical settings and working-time limits, and a few constants.

#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavStat.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/UvodniCislo.h"
#include "reports/variables/StatKodyPomeru.h"

namespace {

const CAoOrganAdresa* organizaceFirmy(const CBoMesicKontext& kontext)
{
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 org = kontext.GetCasovyStav().GetOrganizaceId();
    return data && org != 0 ? data->FindOrganAdresa(org) : nullptr;
}

QString dvaZnaky(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char(' '));
}

} // namespace

bool CBoUzivNavesti::GetHodnotaFirmaUziv(CAoHodnotaNavesti& v, qint32 id)
{
    const CAoObdobi& obdobi = GetObdobi();
    const quint16 rok = obdobi.rok;
    const CBoCasovyStav* stav = GetCasovyStav();
    const quint16 zarizeni = stav ? stav->GetCisloPrac() : 0;
    const CAoStavStat* stat = stav ? stav->GetStavStatRef().Find(rok) : nullptr;
    const auto organizace = [&]() -> const CAoOrganAdresa* {
        m_pracCislo = GetCasovyStav()->GetOrganizaceId();
        return organizaceFirmy(GetKontext());
    };
    switch (id) {
    case 12001:
        if (const CAoOrganAdresa* o = organizace())
            v = o->organizace.ico_kod;
        return true;
    case 12002:
        v = QString(dvaZnaky(rok % 100) + dvaZnaky(obdobi.mesic));
        return true;
    case 12016:
        v = qint32(zarizeni);
        return true;
    case 12129:
        v = QString::number(zarizeni).rightJustified(2, QLatin1Char('0'));
        return true;
    case 12098:
        if (stat)
            v = stat->GetHodnoty().kody.stat_okres;
        return true;
    case 12166:
        if (stat)
            v = stat->GetHodnoty().texty.stat_icz;
        return true;
    case 12167:
        if (stat)
            v = qint32(stat->GetHodnoty().kody.stat_mzak);
        return true;
    case 13125:
        if (stat)
            v = stat->GetHodnoty().texty.stat_utvar;
        return true;
    case 13126:
        if (stat)
            v = stat->GetHodnoty().texty.stat_okec;
        return true;
    case 13127:
        if (stat)
            v = stat->GetHodnoty().kody.stat_vlast;
        return true;
    case 13128:
        if (stat)
            v = stat->GetHodnoty().kody.stat_ksml;
        return true;
    case 13129:
        if (stat)
            v = QString(stat->GetHodnoty().kody.stat_mzak == 1 ? QStringLiteral("P")
                                                               : QStringLiteral("M"));
        return true;
    case 12099:
        v = m_vytvoreno;
        return true;
    case 12100:
        v = InitDatum(rok, obdobi.mesic, quint16(GetPocetDnuMesice(rok, obdobi.mesic)));
        return true;
    case 12476:
        v = InitDatum(rok, obdobi.mesic, 1);
        return true;
    case 12130:
        v = QString();
        return true;
    case 12172:
    case 12173:
    case 12174:
    case 12175: {
        if (!stav) {
            v = qint32(0);
            return true;
        }
        const CBoStavDefault& d = GetKontext().GetStavDefault();
        v = id == 12172   ? d.GetLimitPresc1(rok, 0)
            : id == 12173 ? d.GetLimitPresc2(rok, 0)
            : id == 12174 ? d.GetLimitPohotna(rok, 0)
                          : d.GetLimitPohMimo(rok, 0);
        return true;
    }
    case 12179:
        v = qint32(1);
        return true;
    case 12193:
        m_pracCislo = 0;
        v = qint32(0);
        return true;
    case 12395:
        v = m_konstanta;
        return true;
    case 12653:
    case 13130:
    case 13131:
    case 13132:
    case 13133:
    case 13134: {
        const CAoOrganAdresa* o = organizace();
        if (!o)
            return true;
        const CAoAdresa& a = o->adresa;
        switch (id) {
        case 12653:
            v = QString(a.ulice + QLatin1Char(' ') + a.FormatCisloJedno());
            break;
        case 13130:
            v = o->organizace.GetNazev();
            break;
        case 13131:
            v = a.ulice;
            break;
        case 13132:
            v = a.FormatCisloJedno();
            break;
        case 13133:
            v = a.FormatObec();
            break;
        default:
            v = a.GetPsc();
            break;
        }
        return true;
    }
    default:
        return false;
    }
}

bool CBoUzivNavesti::GetStatHodnotaFirma(CAoHodnotaNavesti& v, qint32 id)
{
    const CBoCasovyStav* stav = GetCasovyStav();
    // The report's year: the source's last month's year, else the period in use.
    const quint16 rok = GetObdobi().rok;
    const CAoStavStat* stat = stav ? stav->GetStavStatRef().Find(rok) : nullptr;
    switch (id) {
    case 17017:
        m_pracCislo = GetCasovyStav()->GetOrganizaceId();
        if (const CAoOrganAdresa* o = organizaceFirmy(GetKontext()))
            v = o->organizace.ico_kod;
        return true;
    case 17019: {
        QString text;
        if (stat) {
            if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>())
                text = data->GetUzivCiselnikZkratka(GetKontext().GetFirmaId(),
                                                    quint16(stat->GetHodnoty().kody.stat_prfor));
            // An abbreviation that does not begin with a number other than 0 is no code.
            if (uvodniCislo(text) == 0)
                text = QStringLiteral("000");
        }
        v = text;
        return true;
    }
    case 17110:
        v = m_vytvoreno;
        return true;
    case 17113: {
        const quint16 zarizeni = stav ? stav->GetCisloPrac() : 0;
        v = zarizeni == 0 ? QString() : QString::number(zarizeni).left(10);
        return true;
    }
    case 17116:
        v = stat ? stat->GetHodnoty().rozpocet.rozpoc_zam : qint32(0);
        return true;
    case 17119:
        v = stat ? stat->GetHodnoty().rozpocet.rozpoc_mimo : qint32(0);
        return true;
    case 17123:
        v = stat ? stat->GetHodnoty().rozpocet.rozpoc_plat : qint32(0);
        return true;
    case 17179:
        if (stat)
            v = NormalizujNutsKod(stat->GetHodnoty().texty.stat_nuts);
        return true;
    case 17226: {
        if (!m_maMesice)
            return false;
        const int od = qBound(1, m_mesicOd, 12);
        const int do_ = qBound(od, qMin(m_mesicDo, 12), 12);
        v = QStringLiteral("%1-%2").arg(od).arg(do_);
        return true;
    }
    default:
        return false;
    }
}
