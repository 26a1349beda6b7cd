// The second run of the fixes of the data sets stored before 7.00: returned holiday in the
// relations' counters, the state-insured base of 2007, the salary-class type in the tariff
// positions, the average of the quarter's first month and the month rows that feed averages.

#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/KonverzeMesice.h"
#include "payroll/rules/VymZakladStat.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr quint16 kKonv700Prumer = 6002;

qint16 konv700Pricti(qint64 a, qint64 b)
{
    return qint16(std::clamp<qint64>(a + b, -32768, 32767));
}

// The days of returned holiday (method 37) of the month of the current year in the relation's
// counters: the current month's into the month counters, an earlier month's into the year's
// row; the items of another origin into the last year's figures.
void Konverze700Dovolena(CBoPomerMes& pm, const CAoObdobi& obdobi, const CAoObdobi& aktualni,
                         const CBoSlozkyStav& slozky)
{
    CAoPracPomerS* pomer = pm.GetPomer();
    if (!pomer || obdobi.GetRok() != aktualni.GetRok())
        return;
    const auto rok = pomer->dovRoky.find(obdobi.GetRok());
    if (rok == pomer->dovRoky.end())
        return;
    const auto pridej = [&](const CBoMzdaS& h) {
        if (slozky.GetVypocet(h.kod) != Vypocet::DOVVR_DNY_KC)
            return;
        const qint32 d = h.sazba;
        const bool vlastni = h.odkud == 0;
        if (obdobi == aktualni) {
            quint16& propl = vlastni ? pomer->proplpocmes : pomer->l_proplpocmes;
            quint16& vrac = vlastni ? pomer->vracpocmes : pomer->l_vracpocmes;
            propl = quint16(propl + d);
            vrac = quint16(vrac + d);
        } else {
            CAoPomerDovRok& r = rok->second;
            qint16& propl = vlastni ? r.proplzuctov : r.l_proplzuctov;
            qint16& vrac = vlastni ? r.vraczuctov : r.l_vraczuctov;
            propl = konv700Pricti(propl, d);
            vrac = konv700Pricti(vrac, d);
        }
    };
    for (const CBoNeprS& n : pm.m_neprit)
        pridej(n);
    for (const CBoMzdaS& m : pm.m_mzdy)
        if (m.kod / 1000 == 2)
            pridej(m);
}

void PrevedZakladStat2007(CBoPracMes& mesic)
{
    const CAoObdobi leden(1, 2007);
    PrevedZakladStat(mesic, leden, GetVymZakladStat(CAoObdobi(12, 2006)), GetVymZakladStat(leden));
}

// The current month's tariff items take the salary-class type into their positions (the
// class's high nibble); the quarter's first month has its average again.
void Konverze700Pomer(CBoPomerMes& pm, const CAoObdobi& obdobi, const CAoObdobi& aktualni,
                      const CBoSlozkyStav& slozky)
{
    if (obdobi.IsBefore(aktualni))
        return;
    quint8 typ = pm.GetPomer() ? pm.GetPomer()->platova_trtyp : 0;
    if (typ == 7)
        typ = obdobi.GetRok() >= 2007 ? 1 : 0;
    for (CBoMzdaS& w : pm.m_mzdy) {
        if (w.odkud != 0 || (w.informace & 0x0002) != 0 ||
            !IsVypocet(slozky.GetVypocet(w.kod), VypocetSkupina::Tarifni))
            continue;
        const quint32 pozice = quint32(w.pocjed) >> 16;
        const quint32 nova = (quint32(typ & 0x0F) << 12) | (pozice & 0x0FFF);
        w.pocjed = qint32((nova << 16) | (quint32(w.pocjed) & 0xFFFF));
    }
    if (obdobi.mesic % 3 != 1)
        return;
    std::optional<std::pair<qint32, bool>> pevny;
    for (const CBoMzdaS& p : pm.m_polozky) {
        if (p.odkud == 0 && p.kod == kKonv700Prumer) {
            if ((p.informace & 0x0004) != 0)
                pevny = std::pair(p.hodnota, (p.informace & 0x0010) != 0);
            break;
        }
    }
    pm.RestoreMzdaPlat2();
    if (!pm.FindOrComputeMzdaPlat(true, nullptr, nullptr, obdobi, false))
        pm.FillMzdaPlatMesic(obdobi, false);
    if (pevny)
        pm.SetMzdaPlatPevne(pevny->first, pevny->second);
}

// The month row's sums that feed the averages, from the month's items.
void Konverze700MesRadek(CBoPomerMes& pm, const CAoObdobi& obdobi, const CBoSlozkyStav& slozky)
{
    CAoPracPomerS* pomer = pm.GetPomer();
    if (!pomer)
        return;
    if (!IsEvidovanVObdobi(*pomer, obdobi))
        return;
    UpravMesRadek(*pomer, GetObdobiKod(obdobi), [&](CAoPomerMesS& radek) {
        radek.prum_sumames = qint32(pm.SumMesicniSazby(slozky, obdobi, false));
        radek.prum_sumafix = qint32(pm.SumOstatniVydelek(slozky, false));
    });
}

} // namespace

void CBoMzdyStroj::Konverze700()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren)
        return;
    SavePracovnik();
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    ProjdiMesiceOkna(*this, *kontext, [&](CBoPracMes& mesic, const CAoObdobi& p, bool) {
        for (CBoPomerMes& pm : mesic.m_pomery)
            Konverze700Dovolena(pm, p, aktualni, slozky);
    });
    // The relations with their holiday rows are saved here; the current month with the
    // employee.
    SavePracovnik();

    PrevedZakladStat2007(m_mesic);
    for (CBoPomerMes& pm : m_mesic.m_pomery)
        Konverze700Pomer(pm, aktualni, aktualni, slozky);
    ComputeMzda();
    for (CBoPomerMes& pm : m_mesic.m_pomery)
        Konverze700MesRadek(pm, aktualni, slozky);
}
