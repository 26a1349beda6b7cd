// The salary-statistics survey's codes of one employment relation that the relation family
// itself does not know: occupation, status in employment, salary class and tariffs, working
// time, length of employment and place of work.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavStat.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/SlozkaValue.h"
#include "reports/variables/StatKodyPomeru.h"

#include <algorithm>

namespace {

// The statistics masks of the survey's tariff and its bonuses.
constexpr quint32 kMaskaTarif = 32;
// The list of the tariff-raise kinds among the user code lists.
constexpr quint16 kCiselnikDruhTarifu = 12;
// The calculation method of a salary tariff item.
constexpr quint8 kVypocetTarif = 32;

} // namespace

bool CBoUzivNavesti::GetStatHodnotaPomer(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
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
    const CBoMesicKontext& kontext = GetKontext();
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    const auto zkratka = [&](quint16 kod) {
        return data ? data->GetUzivCiselnikZkratka(firma, kod) : QString();
    };
    // A tariff sum of the month's own items; a salary without a tariff leaves the value empty.
    const auto kladne = [&](qint32 hodnota) {
        if (hodnota > 0)
            v = hodnota;
        return true;
    };
    const auto posledniDen = [&] {
        return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
    };
    switch (id) {
    case 17013:
        v = pomer.GetKzam().trimmed();
        return true;
    case 17091:
        v = GetKodPostaveni(pomer, obdobi);
        return true;
    case 17125: {
        const quint8 tarif = mes.GetTarifKod();
        v = qint32((pomer.GetPlzakKod() & 0xFF) == 2 || tarif == 25 || tarif == 103 ? 1 : 2);
        return true;
    }
    case 17127:
        return kladne(qint32(mes.GetPlatovaTrida(kontext.GetSlozkyStav(), kVypocetTarif,
                                                 kVypocetTarif, true, obdobi)));
    case 17128:
        return kladne(qint32(mes.GetPlatovyStupen(kontext.GetSlozkyStav(), kVypocetTarif,
                                                  kVypocetTarif, true, obdobi)));
    case 17129:
        v = zkratka(quint16(kCiselnikDruhTarifu * 256 + mes.GetTarifKod()));
        return true;
    case 17130:
        v = QString(zkratka(pomer.GetPpracKod()) + u'0');
        return true;
    case 17131:
        v = std::min(std::max<qint32>(mes.GetUvazekTydne(), 0),
                     std::max<qint32>(mes.GetStanPracDobaTydne(obdobi), 0));
        return true;
    case 17138:
        return kladne(SumTarifPomer(kMaskaTarif, stroj, mes, true));
    case 17139:
    case 17140:
    case 17141:
    case 17142:
    case 17143: {
        // A bonus shows beside a tariff, also when it is 0; without either it stays empty.
        const qint32 priplatek = SumTarifPomer(1u << (id - 17139), stroj, mes, true);
        if (priplatek > 0 || SumTarifPomer(kMaskaTarif, stroj, mes, true) > 0)
            v = priplatek;
        return true;
    }
    case 17165: {
        const CBoMzdaS* prumer = mes.FindMzdaPlat(false, nullptr, obdobi, false);
        m_pracCislo = prumer ? std::max<qint32>(prumer->hodnota, 0) : 0;
        v = m_pracCislo;
        return true;
    }
    case 17216:
        v = qint32(0);
        return true;
    case 17225: {
        const COleDateTime konec =
            pomer.prackon.GetStatus() == COleDateTime::valid ? pomer.prackon : posledniDen();
        v = GetDobaLetSetiny(pomer.praczac, konec);
        return true;
    }
    case 17690: {
        // The firm's place of work of the report's year, unless the employee's department of
        // the month has one of its own.
        const CBoCasovyStav* stav = GetCasovyStav();
        if (const CAoStavStat* stat = stav ? stav->GetStavStatRef().Find(obdobi.rok) : nullptr)
            v = NormalizujNutsKod(stat->GetHodnoty().texty.stat_nuts);
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        const CAoUtvaryInfo* utvar = data && mesic ? data->FindUtvar(mesic->GetUtvar()) : nullptr;
        if (utvar && !GetUtvarNutsKod(*utvar).isEmpty())
            v = GetUtvarNutsKod(*utvar);
        return true;
    }
    case 18126:
        v = QString::asprintf("%7.7li-%2.2d", long(stroj.m_pracovnik.ppracovnik_id),
                              int(pomer.cislo_pp));
        return true;
    default:
        return false;
    }
}
