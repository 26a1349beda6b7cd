// The salary-statistics survey's codes of one employment relation that the relation family
// itself does not know: occupation, status in employment, salary class and tariffs, working
// time, length of employment and place of work.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/SlozkaValue.h"
#include "reports/variables/StatKodyPomeru.h"

#include <algorithm>
#include <array>

namespace {

// The statistics masks of the survey's tariff and its bonuses.
constexpr quint32 kMaskaTarif = 32;
// The list of the tariff-raise kinds among the user code lists.
constexpr quint16 kCiselnikDruhTarifu = 12;
// The calculation method of a salary tariff item.
constexpr quint8 kVypocetTarif = 32;

} // namespace

// What the survey's codes of a relation share: the evaluator, the value being given, the
// variable, the column's arguments, the engine, the relation and the relation month that the
// list selector chooses.
struct CBoUzivNavesti::StavStatPomeru
{
    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoArgNavesti& a;
    CBoMzdyStroj& stroj;
    const CAoPracPomerS& pomer;
    CBoPomerMes& mes;
    CAoObdobi obdobi;

    const CBoMesicKontext& GetKontext() const { return n.GetKontext(); }
    QString GetZkratka(quint16 kod) const
    {
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        return data ? data->GetUzivCiselnikZkratka(GetKontext().GetFirmaId(), kod) : QString();
    }
    // A tariff sum of the month's own items; a salary without a tariff leaves the value empty.
    bool SetKladne(qint32 hodnota)
    {
        if (hodnota > 0)
            v = hodnota;
        return true;
    }
};

bool CBoUzivNavesti::GetStatHodnotaPomer(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    // The relation month of the employee month that the list selector chooses.
    const std::optional<PomerArgu> pomerArgu = FindPomerArgu(a);
    if (!pomerArgu)
        return false;
    StavStatPomeru s{*this,      v, id, a, *a.stroj, *pomerArgu->pos, *pomerArgu->arg.pomerMes,
                     GetObdobi()};
    return GetHodnotaRadku(GetRadkyStatPomeru(), s);
}

std::span<const CBoUzivNavesti::RadekStatPomeru> CBoUzivNavesti::GetRadkyStatPomeru()
{
    using S = StavStatPomeru;
    // A bonus shows beside a tariff, also when it is 0; without either it stays empty.
    constexpr auto priplatek = [](S& s) {
        const qint32 priplatek = s.n.SumTarifPomer(1u << (s.id - 17139), s.stroj, s.mes, true);
        if (priplatek > 0 || s.n.SumTarifPomer(kMaskaTarif, s.stroj, s.mes, true) > 0)
            s.v = priplatek;
        return true;
    };
    static constexpr auto radky = std::to_array<RadekStatPomeru>({
        {17013,
         [](S& s) {
             s.v = s.pomer.GetKzam().trimmed();
             return true;
         }},
        {17091,
         [](S& s) {
             s.v = GetKodPostaveni(s.pomer, s.obdobi);
             return true;
         }},
        {17125,
         [](S& s) {
             const quint8 tarif = s.mes.GetTarifKod();
             s.v =
                 qint32((s.pomer.GetPlzakKod() & 0xFF) == 2 || tarif == 25 || tarif == 103 ? 1 : 2);
             return true;
         }},
        {17127,
         [](S& s) {
             return s.SetKladne(qint32(s.mes.GetPlatovaTrida(
                 s.GetKontext().GetSlozkyStav(), kVypocetTarif, kVypocetTarif, true, s.obdobi)));
         }},
        {17128,
         [](S& s) {
             return s.SetKladne(qint32(s.mes.GetPlatovyStupen(
                 s.GetKontext().GetSlozkyStav(), kVypocetTarif, kVypocetTarif, true, s.obdobi)));
         }},
        {17129,
         [](S& s) {
             s.v = s.GetZkratka(quint16(kCiselnikDruhTarifu * 256 + s.mes.GetTarifKod()));
             return true;
         }},
        {17130,
         [](S& s) {
             s.v = QString(s.GetZkratka(s.pomer.GetPpracKod()) + u'0');
             return true;
         }},
        {17131,
         [](S& s) {
             s.v = std::min(std::max<qint32>(s.mes.GetTydenniPracDoba(s.obdobi), 0),
                            std::max<qint32>(s.mes.GetStanPracDobaTydne(s.obdobi), 0));
             return true;
         }},
        {17138,
         [](S& s) { return s.SetKladne(s.n.SumTarifPomer(kMaskaTarif, s.stroj, s.mes, true)); }},
        {17139, priplatek},
        {17140, priplatek},
        {17141, priplatek},
        {17142, priplatek},
        {17143, priplatek},
        {17165,
         [](S& s) {
             const CBoMzdaS* prumer = s.mes.FindMzdaPlat(false, nullptr, s.obdobi, false);
             s.n.m_pracCislo = prumer ? std::max<qint32>(prumer->hodnota, 0) : 0;
             s.v = s.n.m_pracCislo;
             return true;
         }},
        {17216,
         [](S& s) {
             s.v = qint32(0);
             return true;
         }},
        {17225,
         [](S& s) {
             const CAoObdobi& obdobi = s.obdobi;
             const COleDateTime konec =
                 s.pomer.prackon.GetStatus() == COleDateTime::valid
                     ? s.pomer.prackon
                     : InitDatum(obdobi.rok, obdobi.mesic,
                                 quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
             s.v = GetDobaLetSetiny(s.pomer.praczac, konec);
             return true;
         }},
        {17690,
         [](S& s) {
             // The firm's place of work of the report's year, unless the employee's department
             // of the month has one of its own.
             const CBoCasovyStav* stav = s.n.GetCasovyStav();
             if (const CAoStavStat* stat =
                     stav ? stav->GetStavStatRef().Find(s.obdobi.rok) : nullptr)
                 s.v = PrevedKodOkresu(stat->GetHodnoty().texty.stat_nuts);
             CDaoZulpasDataFirma* data = s.GetKontext().GetData<CDaoZulpasDataFirma>();
             const CBoPracMes* mesic = VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam);
             const CAoUtvaryInfo* utvar =
                 data && mesic ? data->FindUtvar(mesic->GetUtvar()) : nullptr;
             if (utvar && !GetUtvarNutsKod(*utvar).isEmpty())
                 s.v = GetUtvarNutsKod(*utvar);
             return true;
         }},
        {18126,
         [](S& s) {
             s.v = QString::asprintf("%7.7li-%2.2d", long(s.stroj.m_pracovnik.ppracovnik_id),
                                     int(s.pomer.cislo_pp));
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
