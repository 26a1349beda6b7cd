// The derived state that the editing and the loading of a 2009 interval refresh. The
// engine's fields go to the phase computation as one plain state; what it computes (the time
// permissions, the month part, the neighbour summaries, the phases and the parts) comes back
// into the engine. Without a relation month there is nothing to compute against and the
// derived state is emptied.

#include "payroll/absence/CBoInterval09Vazby.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/Interval09Rozklad.h"

namespace Interval09Vazby {

namespace {

// Takes a one-way snapshot: the plain state is a copy, so what a computation changes in it reaches
// the interval only through the fields the caller writes back. Integer flags become bools by a
// test against 0. The neighbour summaries and the parts are not copied in, since they are results.
interval09::Stav vazby09Stav(const CBoInterval09& i)
{
    interval09::Stav s;
    s.kod = i.m_kod;
    s.vypocet = i.GetMetoda();
    // The neighbour searches take this snapshot before they test the relation month, so a null
    // month or relation must be survivable here; the pay-law code is then 0.
    const CAoPracPomerS* pomer = i.m_pomerMes ? i.m_pomerMes->GetPomer() : nullptr;
    s.plzakKod = pomer ? pomer->GetPlatovyZakon() : quint8(0);
    s.mesic = i.GetMesic();
    s.od = i.m_zacatek;
    s.minZac = i.m_minZac;
    s.doDne = i.m_konec;
    s.minKon = i.m_minKon;
    s.predKalDny = i.m_predKalDny;
    s.predPracDny = i.m_predPracDny;
    s.nenavazuje = i.m_nenavazuje != 0;
    s.sazbaZadana = i.m_sazbaZadana != 0;
    s.sazba = static_cast<qint32>(i.m_sazba);
    s.druhZadan = i.m_druhZadan != 0;
    s.druh = i.m_druh;
    s.nevylouceno = i.m_nevylouceno != 0;
    s.neplatitNahradu = i.m_neplatitNahradu != 0;
    s.prvniDenNepocitan = i.m_prvniDenNepocitan != 0;
    s.nahradaCelkemZadana = i.m_nahradaCelkemZadana != 0;
    s.nahradaCelkem = i.m_nahradaCelkem;
    s.nahradaHodZadana = i.m_nahradaHodZadana != 0;
    s.nahradaHod = i.m_nahradaHod;
    s.hodinyZadany = i.m_hodinyZadany != 0;
    s.hodiny = i.m_hodinyNahrady;
    s.vydelekZadan = i.m_vydelekZadan != 0;
    s.vydelek = i.m_vydelek;
    s.osamely = i.m_osamely != 0;
    s.dokladAuto = i.m_dokladAuto != 0;
    s.dokladCislo = static_cast<qint32>(i.m_dokladCislo);
    s.zdroj = quint32(i.m_zdroj);
    s.stredisko = i.m_stredisko;
    s.cinnost = i.m_cinnost;
    s.zakazka = quint32(i.m_zakazka);
    s.rozhodnuti = i.m_rozhodnuti;
    s.hlaseniK = i.m_hlaseniK != 0;
    s.novyPripad = i.m_novyPripad != 0;
    s.datumPorodu = static_cast<qint32>(i.m_datumPorodu);
    s.cisloObj = quint16(i.m_cisloObj);
    // The month part and the permissions travel in as well, so a later step of Prepocti sees what
    // the earlier steps wrote to the interval.
    s.mesicOd = i.m_mesicOd;
    s.mesicDo = i.m_mesicDo;
    s.mesicPracDny = i.m_mesicPracDny;
    s.povolenCasZac = i.m_casZacPovolen != 0;
    s.povolenCasKon = i.m_casKonPovolen != 0;
    return s;
}

// The items of the summary's code that lie inside it: the carried absence and the month's own.
template <typename F> void vazby09Polozky(const CBoPomerMes& pomer, const interval09::Cast& c, F f)
{
    // Both ends must fit: for a summary of 5 to 12 March an item of 5 to 8 March counts, one of 11
    // to 14 March does not. The start's status is tested before any date is compared.
    auto uvnitr = [&c](const CBoNeprS& n) {
        return n.kod == c.kod && n.zacatek.GetStatus() == COleDateTime::valid &&
               !(n.zacatek < c.od) && !(c.doDne < n.konec);
    };
    // The carried absence goes first. The callback in vazby09Souhrn keeps the last value it sees,
    // so this order lets the month's own items override it.
    if (pomer.m_pNavazNepr && uvnitr(*pomer.m_pNavazNepr))
        f(*pomer.m_pNavazNepr);
    // Of the month's list, items with a nonzero odkud are passed over.
    for (const CBoNeprS& n : pomer.m_neprit)
        if (n.odkud == 0 && uvnitr(n))
            f(n);
}

// A summary of neighbouring absences: its working days and the last birth date its items
// carry come from the items it covers.
CAoIntervalCast vazby09Souhrn(CBoInterval09& i, const interval09::Cast& c)
{
    // The summary is tied to the interval and cleared first, so an absent neighbour returns as an
    // emptied summary.
    CAoIntervalCast r(&i);
    r.ClearVse();
    if (!c.IsPlatna())
        return r;
    qint16 pracDny = 0;
    quint32 doklad = 0;
    quint32 nenavazuje = 0;
    if (i.m_pomerMes) {
        vazby09Polozky(*i.m_pomerMes, c, [&](const CBoNeprS& n) {
            pracDny = qint16(pracDny + n.prac_dny);
            // A later item without a positive value does not erase the one already found.
            if (n.doklad_mater > 0)
                doklad = quint32(n.doklad_mater);
            // Assigned, not accumulated: the last item visited decides the marker.
            nenavazuje = (n.informace & 0x0002) ? 1u : 0u;
        });
    }
    // Both end days count, hence the + 1: 10 to 12 March differ by 2 and make 3 days.
    r.SetAll(c.kod, c.od, c.minZac, c.doDne, c.minKon, pracDny,
             qint16(GetRozdilDnu(c.doDne, c.od) + 1), c.druh, quint32(c.sazba), doklad, c.informace,
             c.infoauto, c.infstatis, qint16(c.cisloObj), nenavazuje, c.casy);
    return r;
}

CAoIntervalCast vazby09Cast(CBoInterval09& i, const interval09::Cast& c)
{
    // A part carries -1 in place of both times, unlike a summary, which takes them from the
    // computed piece.
    CAoIntervalCast r(&i);
    r.SetAllDny(c.kod, c.od, -1, c.doDne, -1, c.druh, quint32(c.sazba), c.informace, c.infoauto,
                c.infstatis);
    r.cisloObj = qint16(c.cisloObj);
    return r;
}

void vazby09Predchozi(CBoInterval09& i, const interval09::Stav& s)
{
    i.m_predchozi = vazby09Souhrn(i, s.predchozi);
    // Derived from the summary just stored, so the two must be refreshed together.
    i.m_bezPredchozihoPorodu = i.m_predchozi.dokladDatum == 0 ? 1 : 0;
}

void vazby09Nasledujici(CBoInterval09& i, const interval09::Stav& s)
{
    i.m_nasledujici = vazby09Souhrn(i, s.nasledujici);
}

} // namespace

void Prepocti(CBoInterval09& interval)
{
    // The order matters. This step may change m_minZac and m_minKon, and the next one sets the
    // month part; Rozloz takes its own snapshot afterwards and so works with both.
    NastavCasDne(interval);
    SpoctiMesic(interval);
    Rozloz(interval);
}

void Rozloz(CBoInterval09& interval)
{
    if (!interval.m_pomerMes) {
        interval.m_predchozi.ClearVse();
        interval.m_nasledujici.ClearVse();
        interval.m_bezPredchozihoPorodu = 1;
        interval.m_casti.clear();
        // Earnings flagged by m_vydelekZadan survive the emptying; others fall back to -1.
        if (!interval.m_vydelekZadan)
            interval.m_vydelek = -1;
        return;
    }
    interval09::Stav s = vazby09Stav(interval);
    interval09::Rozloz(s, *interval.m_pomerMes);
    vazby09Predchozi(interval, s);
    vazby09Nasledujici(interval, s);
    // Parts are appended below, so the old ones must go first or a repeated call would double
    // them.
    interval.m_casti.clear();
    for (const interval09::Cast& c : s.casti)
        interval.m_casti.push_back(vazby09Cast(interval, c));
    // The computation may settle these two as well, so they are taken back along with the parts.
    interval.m_prvniDenNepocitan = s.prvniDenNepocitan ? 1 : 0;
    interval.m_vydelek = s.vydelek;
}

void NastavCasDne(CBoInterval09& interval)
{
    if (!interval.m_pomerMes) {
        interval.m_casZacPovolen = 0;
        interval.m_casKonPovolen = 0;
        // Without permissions no time may remain, so both go back to -1.
        interval.m_minZac = -1;
        interval.m_minKon = -1;
        return;
    }
    interval09::Stav s = vazby09Stav(interval);
    interval09::NastavCasDne(s, *interval.m_pomerMes);
    interval.m_casZacPovolen = s.povolenCasZac ? 1 : 0;
    interval.m_casKonPovolen = s.povolenCasKon ? 1 : 0;
    // The times are taken back with the permissions, so that the two stay in step.
    interval.m_minZac = s.minZac;
    interval.m_minKon = s.minKon;
}

void SpoctiMesic(CBoInterval09& interval)
{
    if (!interval.m_pomerMes) {
        interval.m_mesicOd = InitDatumNull();
        interval.m_mesicDo = InitDatumNull();
        interval.m_mesicPracDny = 0;
        return;
    }
    interval09::Stav s = vazby09Stav(interval);
    interval09::SpoctiMesic(s, *interval.m_pomerMes);
    interval.m_mesicOd = s.mesicOd;
    interval.m_mesicDo = s.mesicDo;
    interval.m_mesicPracDny = s.mesicPracDny;
}

void NajdiPredchozi(CBoInterval09& interval)
{
    interval09::Stav s = vazby09Stav(interval);
    if (interval.m_pomerMes)
        interval09::NajdiPredchozi(s, *interval.m_pomerMes);
    // Written even without a relation month, so a summary from an earlier call cannot linger. The
    // parts are not refreshed here; that takes Rozloz.
    vazby09Predchozi(interval, s);
}

void NajdiNasledujici(CBoInterval09& interval)
{
    interval09::Stav s = vazby09Stav(interval);
    if (interval.m_pomerMes)
        interval09::NajdiNasledujici(s, *interval.m_pomerMes);
    // Same pattern as for the preceding side, but no further flag depends on this summary.
    vazby09Nasledujici(interval, s);
}

} // namespace Interval09Vazby
