#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/PoziceIntervalu.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/PraxeNormalizace.h"

#include <algorithm>
#include <vector>

namespace {

bool praxePlatny(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// One relation's days inside the window, both ends as dates; an empty end is open.
struct PraxeUsek
{
    COleDateTime od;
    COleDateTime do_;
};

} // namespace

void NormalizePraxe(const CAoObdobi& obdobi, int& roky, int& dny)
{
    if (roky == -1)
        roky = 0;
    if (dny == -1)
        dny = 0;
    int rok = obdobi.mesic == 1 ? obdobi.rok - 1 : obdobi.rok;
    while (dny >= GetPocetDnuRoku(rok)) {
        ++roky;
        dny -= GetPocetDnuRoku(rok);
        --rok;
    }
}

void NormalizePraxe(const CAoObdobi& obdobi, quint8& roky, qint16& dny)
{
    int r = roky == 0xFF ? -1 : roky;
    int d = dny;
    NormalizePraxe(obdobi, r, d);
    roky = quint8(r);
    dny = qint16(d);
}

bool CBoMzdyStroj::GetDatumZapoctuRoku(quint16 rok, COleDateTime& datum) const
{
    const COleDateTime konec = GetKonecPomeru();
    if (praxePlatny(konec) && konec.GetYear() == rok) {
        datum = konec;
        return true;
    }
    if (praxePlatny(konec) && konec.GetYear() < rok) {
        datum = InitDatumNull();
        datum.SetStatus(COleDateTime::invalid);
        return false;
    }
    datum = InitDatum(rok, 12, 31);
    return true;
}

// The first employed span inside the window: from the earliest day on which a relation runs
// there, through every relation that overlaps or directly follows the span so far. Days
// between relations are not employment, so a gap ends the span; the caller continues after
// it.
bool CBoMzdyStroj::NajdiIntervalZamestnani(const COleDateTime& od, const COleDateTime& do_,
                                           COleDateTime& zacatek, COleDateTime& konec,
                                           bool preskocit) const
{
    zacatek = InitDatumNull();
    konec = InitDatumNull();
    std::vector<PraxeUsek> useky;
    for (const CAoPracPomerS& p : m_pomery) {
        if (preskocit && (p.flg_dovolena & 0x01) != 0)
            continue;
        // Not counted: a start after the window or an end before it.
        if (praxePlatny(do_) && praxePlatny(p.praczac) && p.praczac > do_)
            continue;
        if (praxePlatny(od) && praxePlatny(p.prackon) && p.prackon < od)
            continue;
        PraxeUsek u{p.praczac, p.prackon};
        if (praxePlatny(od) && IsDatumLessOd(u.od, od))
            u.od = od;
        if (praxePlatny(do_) && IsDatumGreaterDo(u.do_, do_))
            u.do_ = do_;
        useky.push_back(u);
    }
    if (useky.empty())
        return false;
    std::sort(useky.begin(), useky.end(),
              [](const PraxeUsek& a, const PraxeUsek& b) { return IsDatumLessOd(a.od, b.od); });
    zacatek = useky.front().od;
    konec = useky.front().do_;
    for (auto it = std::next(useky.begin()); it != useky.end(); ++it) {
        if (!praxePlatny(konec))
            break; // an open span takes in everything after it
        if (IsDatumGreaterOd(it->od, PlusDny(konec, 1)))
            break;
        if (IsDatumGreaterDo(it->do_, konec))
            konec = it->do_;
    }
    return praxePlatny(zacatek);
}

void CBoMzdyStroj::PrenesPraxi(const COleDateTime& od, int roky, int dny, const COleDateTime& do_,
                               int& rokyDo, int& dnyDo) const
{
    rokyDo = roky == -1 ? 0 : roky;
    dnyDo = dny == -1 ? 0 : dny;
    if (IsDatumEqual(od, do_))
        return;
    // Forward the spans are added, backward taken away; either way one span at a time, so
    // that the days between two relations are not counted.
    const bool dopredu = IsDatumLessDo(od, do_);
    const COleDateTime oknoDo = dopredu ? do_ : od;
    COleDateTime dalsi = PlusDny(dopredu ? od : do_, 1);
    if (!praxePlatny(dopredu ? od : do_))
        dalsi = InitDatumNull();
    COleDateTime zacatek;
    COleDateTime konec;
    while (NajdiIntervalZamestnani(dalsi, oknoDo, zacatek, konec)) {
        if (dopredu)
            PricistRokyADny(rokyDo, dnyDo, zacatek, konec);
        else
            PricistRokyADny(rokyDo, dnyDo, konec, zacatek);
        if (!praxePlatny(konec))
            break;
        dalsi = PlusDny(konec, 1);
        if (praxePlatny(oknoDo) && dalsi > oknoDo)
            break;
    }
    if (praxePlatny(do_))
        NormalizovatRokyADny(do_, rokyDo, dnyDo);
}

void CBoMzdyStroj::GetZapocetLet(quint16 rok, const COleDateTime& datum, int roky, int dny,
                                 COleDateTime& datumDo, int& rokyDo, int& dnyDo) const
{
    datumDo = datum;
    rokyDo = roky;
    dnyDo = dny;
    if (!praxePlatny(datum)) {
        datumDo = InitDatumNull();
        return;
    }
    if (!IsOtevren())
        return;
    const COleDateTime konec = GetKonecPomeru();
    if (praxePlatny(konec) && konec.GetYear() < rok)
        return;
    const COleDateTime cil =
        praxePlatny(konec) && konec.GetYear() == rok ? konec : InitDatum(rok, 12, 31);
    PrenesPraxi(datum, roky, dny, cil, rokyDo, dnyDo);
    datumDo = cil;
}

bool CBoMzdyStroj::GetPraxeKKonciPomeru(PomerPos pos, int& roky, int& dny) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext == nullptr || pos == m_pomery.end() || !praxePlatny(pos->prackon))
        return false;
    if (IsDatumBeforeObdobi(pos->prackon, GetKontext().GetObdobiOd12()))
        return false;
    PrenesPraxi(m_pracovnik.zapocet_datum, m_pracovnik.zapocet_roku, m_pracovnik.zapocet_dnu,
                pos->prackon, roky, dny);
    return true;
}

void CBoMzdyStroj::GetPraxeKonecRoku(quint16 rok, const COleDateTime& datum, quint8 roky,
                                     qint16 dny, COleDateTime& datumDo, quint8& rokyDo,
                                     qint16& dnyDo) const
{
    datumDo = datum;
    rokyDo = roky;
    dnyDo = dny;
    if (m_pomery.empty())
        return;
    const COleDateTime konec = GetKonecPomeru();
    const COleDateTime koncovy =
        praxePlatny(konec) && konec.GetYear() <= rok ? konec : InitDatum(rok, 12, 31);
    // Practice counted to no date lies before every date: all the employment up to the end
    // date is carried, from the day before the earliest start on.
    COleDateTime od = datum;
    if (!praxePlatny(datum)) {
        for (const CAoPracPomerS& p : m_pomery)
            if (praxePlatny(p.praczac) && (!praxePlatny(od) || p.praczac < od))
                od = p.praczac;
        if (!praxePlatny(od))
            return;
        od = PlusDny(od, -1);
    }
    if (!(koncovy > od))
        return;
    int r = 0;
    int d = 0;
    PrenesPraxi(od, roky, dny, koncovy, r, d);
    datumDo = koncovy;
    rokyDo = quint8(r);
    dnyDo = qint16(d);
}
