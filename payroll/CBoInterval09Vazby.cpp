// The derived state that the editing and the loading of a 2009 interval refresh. The time
// permissions and the month part are computed here; the neighbour summaries and the split into
// benefit phases belong to the phase computation, which plugs in through Rozloz,
// NajdiPredchozi and NajdiNasledujici.

#include "payroll/CBoInterval09Vazby.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "payroll/CBoInterval09.h"
#include "payroll/CBoPomerMes.h"
#include "payroll/PomerMesNeprit.h"

namespace Interval09Vazby {

// Call this after changing the start, end, code or relation of an interval, since the fields
// computed below are stored and do not follow such changes by themselves.
void Prepocti(CBoInterval09& interval)
{
    NastavCasDne(interval);
    SpoctiMesic(interval);
    Rozloz(interval);
}

// Both neighbour summaries are refreshed, and an m_vydelek that was not entered by hand, as
// m_vydelekZadan tells, goes back to -1.
void Rozloz(CBoInterval09& interval)
{
    NajdiPredchozi(interval);
    NajdiNasledujici(interval);
    if (!interval.m_vydelekZadan)
        interval.m_vydelek = -1;
}

// Both permissions start at 0 and need a relation, a start within the interval's month and a code
// from 2300 to 2399. The end must also be a working day in the start's month but not the same day:
// a one-day interval can permit only the start, and so can one running from March into April.
void NastavCasDne(CBoInterval09& interval)
{
    interval.m_casZacPovolen = 0;
    interval.m_casKonPovolen = 0;
    const COleDateTime& od = interval.m_zacatek;
    const COleDateTime& do_ = interval.m_konec;
    if (interval.m_pomerMes && PomerMesNeprit::IsPlatne(od) &&
        IsDatumInObdobi(od, interval.GetMesic()) && interval.m_kod >= 2300 &&
        interval.m_kod <= 2399) {
        const CBoPomerMes& mes = *interval.m_pomerMes;
        interval.m_casZacPovolen = PomerMesNeprit::IsPracDen(mes, od, interval.m_kod) ? 1 : 0;
        interval.m_casKonPovolen =
            (PomerMesNeprit::IsPlatne(do_) && PomerMesNeprit::IsPracDen(mes, do_, interval.m_kod) &&
             !IsDatumEqual(od, do_) && od.GetYear() == do_.GetYear() &&
             od.GetMonth() == do_.GetMonth())
                ? 1
                : 0;
    }
    // Without permission a value set earlier is discarded, so none lingers after the dates or the
    // code change.
    if (!interval.m_casZacPovolen)
        interval.m_minZac = -1;
    if (!interval.m_casKonPovolen)
        interval.m_minKon = -1;
}

// The part always lies in the month of the start: 20 March to 5 April gives 20 to 31 March, and so
// does a missing end. Only a start after the interval's month is refused; an earlier one yields
// the part of its own month.
void SpoctiMesic(CBoInterval09& interval)
{
    const COleDateTime& od = interval.m_zacatek;
    const COleDateTime& do_ = interval.m_konec;
    if (!PomerMesNeprit::IsPlatne(od) || IsDatumAfterObdobi(od, interval.GetMesic())) {
        interval.m_mesicOd = InitDatumNull();
        interval.m_mesicDo = InitDatumNull();
        interval.m_mesicPracDny = 0;
        return;
    }
    interval.m_mesicOd = od;
    if (PomerMesNeprit::IsPlatne(do_) && do_.GetYear() == od.GetYear() &&
        do_.GetMonth() == od.GetMonth())
        interval.m_mesicDo = do_;
    else
        interval.m_mesicDo = InitDatum(od.GetYear(), od.GetMonth(), GetPocetDnuMesiceDatumu(od));
    // Without a relation there is nothing to count working days with, so the result is 0.
    interval.m_mesicPracDny = interval.m_pomerMes
                                  ? static_cast<qint16>(interval.m_pomerMes->GetPocetPracDnu(
                                        interval.m_mesicOd, interval.m_mesicDo, interval.m_kod))
                                  : qint16(0);
}

void NajdiPredchozi(CBoInterval09& interval)
{
    interval.m_predchozi.ClearVse();
    // The flag is read from the summary after clearing, so an older document date cannot affect
    // it.
    interval.m_bezPredchozihoPorodu = interval.m_predchozi.dokladDatum == 0 ? 1 : 0;
}

void NajdiNasledujici(CBoInterval09& interval)
{
    interval.m_nasledujici.ClearVse();
}

} // namespace Interval09Vazby
