// The earlier incapacities of a sickness claim, from the employee's absence records.

#include "payroll/absence/NemDavkyPredchNesch.h"

#include "common/CAoPracNepritS.h"
#include "common/Datum.h"

namespace {

// The support period looks back 380 days: the day before the case and the 379 days before it.
constexpr qint32 kPredchNeschDnyZpet = 379;
// A record that ended 381 or more days before `predDnem` stops the search; one that ended exactly
// 380 days before is still examined.
constexpr qint32 kPredchNeschKonecHledani = 380;

bool predchNeschPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool predchNeschKodNeschopnosti(quint16 kod)
{
    // 2305, 2306, 2405 and 2406 fall outside, so a run with such a code is merged but not listed.
    return (kod >= 2300 && kod <= 2304) || (kod >= 2400 && kod <= 2404);
}

// True when `a` lies after `b`; an invalid date never does.
bool predchNeschPo(const COleDateTime& a, const COleDateTime& b)
{
    return predchNeschPlatne(a) && predchNeschPlatne(b) && GetRozdilDnu(a, b) > 0;
}

bool predchNeschOdDo(const COleDateTime& a, const COleDateTime& b)
{
    return predchNeschPlatne(a) && predchNeschPlatne(b) && GetRozdilDnu(a, b) >= 0;
}

} // namespace

CAoPredchNesch::CAoPredchNesch(const CAoPracNepritS& zaznam, const QString& nazevKodu)
    : kod(qint16(zaznam.kod)), nazev(nazevKodu), od(zaznam.zacat), doDne(zaznam.konec),
      dny(zaznam.pocet_dny)
{
}

COleDateTime CAoPredchNesch::InitPredchNeschDatum()
{
    return InitDatumNull();
}

// The day count is the sum of both counts and is not derived from the merged dates. Merging 1 to 5
// March with 10 to 12 March gives 1 to 12 March with 5 + 3 = 8 days.
void CAoPredchNesch::Sluc(const CAoPredchNesch& dalsi)
{
    kod = 0;
    nazev.clear();
    if (predchNeschPlatne(od) && (!predchNeschPlatne(dalsi.od) || predchNeschPo(od, dalsi.od)))
        od = dalsi.od;
    if (predchNeschPlatne(doDne) &&
        (!predchNeschPlatne(dalsi.doDne) || predchNeschPo(dalsi.doDne, doDne)))
        doDne = dalsi.doDne;
    dny += dalsi.dny;
}

std::vector<CAoPredchNesch>
SpoctiPredchoziNeschopnosti(const std::vector<CAoPracNepritS>& zaznamy,
                            const COleDateTime& predDnem, const COleDateTime& zacatekNeschopnosti,
                            const std::function<QString(quint16)>& nazevKodu)
{
    std::vector<CAoPredchNesch> seznam;
    if (!predchNeschPlatne(predDnem))
        return seznam;
    // First day of the window, counted inclusively: for 31 December 2010 it is 17 December 2009,
    // and both ends together span 380 days.
    const COleDateTime hranice = PlusDny(predDnem, -kPredchNeschDnyZpet);
    // A record that starts on or after the claim's incapacity belongs to the case itself.
    const auto patriKPripadu = [&](const CAoPracNepritS& z) {
        return predchNeschOdDo(z.GetSkutecnyZacatek(), zacatekNeschopnosti);
    };

    CAoPracNepritS beh; // the current run; no start until the first run is taken
    int i = int(zaznamy.size()) - 1;
    while (i >= 0) {
        const CAoPracNepritS& z = zaznamy[size_t(i)];
        const COleDateTime zacatek = z.GetSkutecnyZacatek();
        // An invalid end date passes this test and the next one, so a record without an end stays
        // in the walk.
        if (predchNeschPo(zacatek, predDnem) || predchNeschPo(z.konec, predDnem) ||
            patriKPripadu(z)) {
            --i;
            continue;
        }
        if (predchNeschPlatne(z.konec) &&
            GetRozdilDnu(predDnem, z.konec) > kPredchNeschKonecHledani)
            break;
        const COleDateTime behZacatek = beh.GetSkutecnyZacatek();
        // `beh` still holds the run handled last, perhaps already cut to the window. A record
        // starting before the window is therefore measured from the window's first day; otherwise
        // it would look older than the cut run and be listed a second time.
        if (predchNeschKodNeschopnosti(z.kod) && predchNeschPlatne(behZacatek)) {
            COleDateTime od = zacatek;
            if (predchNeschOdDo(hranice, zacatek) && !predchNeschPo(hranice, beh.konec))
                od = hranice;
            if (predchNeschOdDo(od, behZacatek)) {
                --i; // the run already reaches back over this record
                continue;
            }
        }

        beh = z;
        int j = i - 1;
        for (; j >= 0; --j) {
            const CAoPracNepritS& d = zaznamy[size_t(j)];
            if (patriKPripadu(d))
                break;
            // A record that the run directly follows shares no day with it, so the day counts are
            // added. In the overlapping cases below only a date is moved, as adding the counts
            // would count the shared days twice.
            if (d.IsNasledovan(beh)) {
                beh.zacat = d.zacat;
                beh.pocet_dny = quint16(beh.pocet_dny + d.pocet_dny);
            } else if (d.IsZacatekUvnitr(beh)) {
                beh.SetZacatek(d.zacat, 0);
            } else if (d.IsKonecUvnitr(beh)) {
                beh.SetKonec(d.konec, 0);
            } else {
                break;
            }
        }
        // Continues at the first record not merged. This comes before the code test, so the
        // records of a run that is not listed are used up as well.
        i = j;

        if (!predchNeschKodNeschopnosti(beh.kod))
            continue;
        const COleDateTime od = beh.GetSkutecnyZacatek();
        // Inclusive count: a start 379 days back gives 380 and is cut to the same day, which
        // changes no date. A run that ended before the window is dropped, since cutting it would
        // put its start after its end.
        if (predchNeschPlatne(od) && GetRozdilDnu(predDnem, od) + 1 > kPredchNeschDnyZpet) {
            if (predchNeschPo(hranice, beh.konec))
                continue;
            beh.SetZacatek(hranice, 0);
        }
        if (beh.pocet_dny == 0)
            continue;
        seznam.emplace_back(beh, nazevKodu ? nazevKodu(beh.kod) : QString());
    }
    return seznam;
}
