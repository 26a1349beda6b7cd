/*
 * Finds, calculates, fixes and hides items 6002 and 6003 in the item list of a relation month.
 * Lookups share one search that relies on the list being ordered, and the Find methods pass on to
 * a calculation when no usable value is stored. For item 6002 the calculation picks a reference
 * period, then either takes over last month's figures or sums the month rows, divides earnings by
 * minutes and may raise the result to the minimum wage. The flags in `informace` steer all this:
 * they tell later calls whether a value is stored, fixed by hand or parked. The end of the code
 * counts days worked and planned minutes per day, which feed the same sums.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/relation/CBoPomerMesPrumeryPomucky.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Items 6002 and 6003 of the relation month and the average hourly earnings of item 6002.

namespace {

constexpr quint16 kPrumeryKod6002 = 6002;
constexpr quint16 kPrumeryKod6003 = 6003;
// Set while the user's own amount stands in `hodnota`; ComputeMzdaPlat then refreshes the other
// figures and leaves that amount alone.
constexpr quint16 kPrumeryPevne = 0x0004;
constexpr quint16 kPrumeryPevneDrzet = 0x0010;
// Marks a value that is already worked out: FindMzdaPlat and FindMzdaSazba calculate again while
// this bit is missing, so a writer that omits it causes a new calculation at the next lookup.
constexpr quint16 kPrumeryUlozeneObdobi = 0x0002;
constexpr quint16 kPrumeryVypocteno = 0x0100;
// A parked item stays in the list but is skipped by prumeryViditelna, so the lookups behave as if
// it were not there until prumeryObnov clears the bit.
constexpr quint16 kPrumeryOdlozeno = 0x0200;
constexpr quint16 kPrumeryVlastniObdobi = 0x0040;

bool prumeryPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The first item of the code among the leading items of origin 0 that passes the test.
template <typename Test>
CBoMzdaS* prumeryNajdi(std::list<CBoMzdaS>& polozky, quint16 kod, Test test)
{
    // The early exit needs the list ordered with origin 0 first and codes rising within it. An
    // item inserted out of that order would hide everything behind it from this search.
    for (CBoMzdaS& p : polozky) {
        if (p.odkud != 0 || p.kod > kod)
            break;
        if (p.kod == kod && test(p))
            return &p;
    }
    return nullptr;
}

CBoMzdaS* prumeryViditelna(std::list<CBoMzdaS>& polozky, quint16 kod)
{
    return prumeryNajdi(polozky, kod,
                        [](const CBoMzdaS& p) { return (p.informace & kPrumeryOdlozeno) == 0; });
}

// The four-decimal value of item 6003: whole crowns and the low word of `pocdal`.
qint64 prumeryHodnota4(const CBoMzdaS& p)
{
    // -1 stands for "no value" and cannot clash with a real one, which is 0 or more. Otherwise 125
    // crowns with 5000 in the low word give 1255000, that is 125.5000.
    if (p.hodnota < 0)
        return -1;
    return qint64(p.hodnota) * 10000 + (quint32(p.pocdal) & 0xFFFF);
}

void prumerySetHodnota4(CBoMzdaS& p, qint64 hodnota, quint16 informace)
{
    // The high word of `pocdal` belongs to something else and is kept in both branches. The
    // remainder is at most 9999, so it fits the low word: 1255000 is split into 125 and 5000, the
    // reverse of prumeryHodnota4.
    if (hodnota < 0) {
        p.hodnota = -1;
        p.pocdal = qint32(quint32(p.pocdal) & 0xFFFF0000u);
    } else {
        p.hodnota = qint32(hodnota / 10000);
        p.pocdal = qint32((quint32(p.pocdal) & 0xFFFF0000u) | quint32(hodnota % 10000));
    }
    p.informace = informace;
}

CBoMzdaS prumeryNovaPolozka(quint16 kod)
{
    CBoMzdaS p;
    p.odkud = 0;
    p.kod = kod;
    p.cislo = 0; // numbered on insertion
    return p;
}

// The options of a custom reference period of the firm; none without a period state.
int prumeryMesicuFirmy(const CBoMesicKontext* kontext)
{
    return kontext ? kontext->GetKonfig().rozobdob_ppv : 0;
}

bool prumerySkutecne(const CBoMesicKontext* kontext)
{
    return kontext && kontext->GetKonfig().skutecne_ppv != 0;
}

bool prumeryPredAktualnim(const CBoMesicKontext* kontext, const CAoObdobi& obdobi)
{
    return kontext && obdobi.IsBefore(kontext->GetAktualniObdobi());
}

const CBoSlozkyStav* prumerySlozky(const CBoMesicKontext* kontext)
{
    return kontext ? &kontext->GetSlozkyStav() : nullptr;
}

// How the reference period is chosen: whether it is a custom one, its length in months, its
// offset, and the same choice packed into one word as the item stores it in `cislo_zdroj`.
struct PrumeryVolby
{
    bool vlastni = false;
    int mesicu = 0;
    int odstup = 1;
    quint32 slovo = 0;
};

// An existing item decides for itself, so a later change of the firm's setting does not move its
// period. Without an item the firm's setting applies, and 0 months there means no custom period.
PrumeryVolby prumeryVolby(const CBoMesicKontext* kontext, const CBoMzdaS* polozka)
{
    PrumeryVolby v;
    if (polozka) {
        v.vlastni = (polozka->informace & kPrumeryVlastniObdobi) != 0;
        v.mesicu = int(polozka->cislo_zdroj & 0xFF);
        v.odstup = int((polozka->cislo_zdroj >> 16) & 0xFF);
        v.slovo = polozka->cislo_zdroj;
    } else {
        v.mesicu = prumeryMesicuFirmy(kontext);
        v.vlastni = v.mesicu != 0;
        v.odstup = 1;
        // Packs the months into the low byte and the offset 1 into bits 16-23, the layout read
        // back above. Twelve months give 0x0001000C. Each part has one byte, so its range is 0 to
        // 255.
        v.slovo = quint32(v.mesicu) + 0x10000u;
    }
    return v;
}

// The item of 6000: the working-time kind (bits 16-23 of `pocjed`) and the remuneration kind
// (bits 8-15).
int prumeryRozvrh(const CBoMzdaS* p)
{
    // A missing item 6000 reads as kind 0, which the callers below treat like kind 1, the week
    // schedule.
    return p ? int((quint32(p->pocjed) >> 16) & 0xFF) : 0;
}

int prumeryOdmenovani(const CBoMzdaS* p)
{
    return p ? int((quint32(p->pocjed) >> 8) & 0xFF) : 0;
}

int prumeryPracovniDny(const CAoObdobi& m)
{
    // Monday to Friday are 2 to 6 of DenTydneNedele, 1 to 5 of DenTydne, for every day.
    const DatumyMesice datumy(m.rok, m.mesic);
    return datumy.PocetDnuPoPa(1, GetPocetDnu(m.mesic, m.rok));
}

COleDateTime prumeryPrvniDen(const CAoObdobi& m)
{
    return InitDatum(m.rok, m.mesic, 1);
}

COleDateTime prumeryPosledniDen(const CAoObdobi& m)
{
    return InitDatum(m.rok, m.mesic, quint16(GetPocetDnu(m.mesic, m.rok)));
}

// Packs a date as year in the low word, month in bits 16-23 and day in bits 24-31; 31 March 2024
// becomes 0x1F0307E8. With the day on top the words do not sort by time, so compare them for
// equality only. An invalid date gives 0.
qint32 prumeryDatumSlovo(const COleDateTime& d)
{
    if (!prumeryPlatne(d))
        return 0;
    return qint32(quint32(d.GetYear()) | (quint32(d.GetMonth()) << 16) |
                  (quint32(d.GetDay()) << 24));
}

// The previous month's average over the same reference period, taken over so that the average
// stays as it was while the period does not change; without the user's fixing and the
// on-demand marks.
const CBoMzdaS* prumeryPrevzeti(const std::optional<CBoMzdaS>& predchozi, const COleDateTime& prvni,
                                const COleDateTime& posledni)
{
    if (!predchozi || predchozi->cislo_stred != prumeryDatumSlovo(prvni) ||
        predchozi->cislo_cinnost != prumeryDatumSlovo(posledni))
        return nullptr;
    // The pointer leads into the caller's optional, so it holds only as long as that value is
    // neither reset nor replaced.
    return &*predchozi;
}

// The figures of an average taken over: the average, earnings, credited bonuses, divisor
// minutes, days worked and the flags.
void prumeryPrevezmi(const CBoMzdaS& p, qint32& prumer, qint64& vydelek, double& pripocty,
                     qint64& minut, qint32& dny, quint16& priznaky)
{
    // Takes `sazba`, the calculated average, and not `hodnota`, which may be last month's amount
    // fixed by the user. The earnings are stored multiplied by 100, hence the division on the next
    // line.
    prumer = p.sazba;
    vydelek = p.pocjed / 100;
    pripocty = p.pocdal;
    minut = qint64(p.cislo_zakazka);
    dny = p.cislo_obj;
    priznaky = quint16(p.informace & ~(kPrumeryPevne | kPrumeryPevneDrzet | 0x0020));
}

// Crowns over minutes become hundredths of a crown per hour: 60 minutes times 100 is the 6000.
// Earnings of 30000 over 10080 minutes give 17857, or 178.57 an hour. The divisor must not be
// zero, which callers have to settle first.
qint32 prumeryPodil(double citatel, qint64 delitel)
{
    return RoundToInt(citatel * 6000.0 / double(delitel));
}

// The floor of the average: the minimum wage for the relation's share of it.
qint32 prumeryMinimum(const CBoPomerMes& mes, const CAoObdobi& obdobi, const COleDateTime& posledni,
                      bool minuly)
{
    // The share is counted so that 10000 is the whole, which is why the hourly branches divide by
    // 10000.
    const qint32 podil = mes.GetProcMM(minuly);
    if (obdobi.rok > 2006) {
        // The hourly minimum is scaled from an eight-hour day (480 minutes) to the standard day,
        // so a shorter day raises it. With 450 minutes and a minimum of 10000 this gives 10667,
        // and a share of 7500 then makes 8000. From 2007 the rate is the one valid on the first
        // day of the month, before that the one at the end of the reference period.
        const qint32 hod = RoundToInt(480.0 * GetMinimalniMzdaHod(prumeryPrvniDen(obdobi)) /
                                      double(mes.GetStanPracDobaDenne(obdobi)));
        return RoundToInt(double(hod) * podil / 10000.0);
    }
    const int odmenovani = prumeryOdmenovani(mes.FindPolozka6000());
    if (odmenovani == 1 || odmenovani == 3 || odmenovani == 50)
        return RoundToInt(double(GetMinimalniMzdaHod(posledni)) * podil / 10000.0);
    const qint64 minutMesice =
        qint64(prumeryPracovniDny(GetObdobiDatumu(posledni))) * mes.GetStanPracDobaDenne(obdobi);
    // A month without planned minutes has no hourly equivalent of the monthly minimum; 0 means no
    // floor and avoids dividing by zero.
    if (minutMesice == 0)
        return 0;
    // The factor 60/100 is the 6000 of prumeryPodil divided by the 10000 of the share, so the
    // monthly minimum also ends up in hundredths per hour.
    return RoundToInt(double(GetMinimalniMzda(posledni)) * podil * 60.0 / 100.0 /
                      double(minutMesice));
}

// Credited bonuses of a reference period from its row sums.
double prumeryPripocty(const CBoPomerMes::SumyPrumeru& s)
{
    double u = double(s.pripocty);
    // Cuts the bonuses twice, by days and then by minutes. A bonus of 9000 with 50 of 60 days
    // becomes 7500, and with 27000 of 30000 minutes 6750. The minimum keeps either ratio at 1 at
    // most, so overtime does not inflate the bonus; without planned days or minutes the bonus
    // stays whole.
    if (s.dnyPracovni > 0 && s.uvazekMinut > 0) {
        u = u * std::min(s.rozhodDny, s.dnyPracovni) / s.dnyPracovni;
        u = u * std::min(s.rozhodMinut, s.uvazekMinut) / s.uvazekMinut;
    }
    return u;
}

bool prumeryMetodaZPrumeru(quint8 vypocet)
{
    // Components calculated by these methods are left out of SumVydelekBezPrumeru and
    // SumOstatniVydelek. A new method that pays from the average belongs in this list, otherwise
    // the average would feed on itself.
    switch (vypocet) {
    case Vypocet::PROC_ODPRUMV:
    case Vypocet::PROC_PRUMV:
    case Vypocet::PRPROC_PRUMV:
    case Vypocet::PROC_NEODPRUMV:
    case Vypocet::POHOTMI_PROC_PRUMV:
    case Vypocet::PROC_PRES_PRUMV:
    case Vypocet::PROC_NAD_PRUMV:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- items 6002 and 6003 ----

CBoMzdaS* CBoPomerMes::GetMzdaPlat()
{
    return prumeryViditelna(m_polozky, kPrumeryKod6002);
}

CBoMzdaS* CBoPomerMes::GetMzdaSazba()
{
    return prumeryViditelna(m_polozky, kPrumeryKod6003);
}

// Unlike GetMzdaPlat this also returns a parked item, so a caller that is going to rewrite the
// item does not add a second one beside it.
CBoMzdaS* CBoPomerMes::GetMzdaPlatAny()
{
    return prumeryNajdi(m_polozky, kPrumeryKod6002, [](const CBoMzdaS&) { return true; });
}

CBoMzdaS* CBoPomerMes::GetMzdaPlat2()
{
    return prumeryNajdi(m_polozky, kPrumeryKod6002, [](const CBoMzdaS& p) { return p.cislo == 2; });
}

CBoMzdaS* CBoPomerMes::GetMzdaSazba2()
{
    return prumeryNajdi(m_polozky, kPrumeryKod6003, [](const CBoMzdaS& p) { return p.cislo == 2; });
}

// Gives the stored amount at once and calculates when there is no visible item or its value is not
// marked as stored. If the calculation cannot find a period, `prumer` keeps what was stored. The
// result is the item found before the calculation, so an item added by it has to be looked up
// again.
CBoMzdaS* CBoPomerMes::FindMzdaPlat(bool pocitat, qint32* prumer, const CAoObdobi& obdobi,
                                    bool ulozit)
{
    if (prumer)
        *prumer = 0;
    CBoMzdaS* p = GetMzdaPlat();
    if (p && prumer)
        *prumer = p->hodnota;
    if (pocitat && (!p || (p->informace & kPrumeryUlozeneObdobi) == 0))
        ComputeMzdaPlat(p, prumer, obdobi, ulozit);
    return p;
}

CBoMzdaS* CBoPomerMes::FindMzdaSazba(bool pocitat, qint64* zaklad, const CAoObdobi& obdobi,
                                     bool ctyri, bool ulozit)
{
    if (zaklad)
        *zaklad = 0;
    CBoMzdaS* p = GetMzdaSazba();
    if (p && zaklad)
        *zaklad = prumeryHodnota4(*p);
    if (pocitat && (!p || (p->informace & kPrumeryUlozeneObdobi) == 0))
        ComputeMzdaSazba(p, zaklad, obdobi, ctyri, nullptr, ulozit);
    return p;
}

// Calculates only when no visible item exists; unlike FindMzdaPlat it accepts an item that lacks
// the stored mark. `druha` is a further item that receives the same calculated figures.
CBoMzdaS* CBoPomerMes::FindOrComputeMzdaPlat(bool pocitat, CBoMzdaS* druha, qint32* prumer,
                                             const CAoObdobi& obdobi, bool ulozit)
{
    if (prumer)
        *prumer = 0;
    CBoMzdaS* p = GetMzdaPlat();
    if (p && prumer)
        *prumer = p->hodnota;
    if (pocitat && !p)
        ComputeMzdaPlat(nullptr, prumer, obdobi, ulozit, druha);
    return p;
}

CBoMzdaS* CBoPomerMes::FindOrComputeMzdaSazba(bool pocitat, qint64* zaklad, const CAoObdobi& obdobi,
                                              bool ctyri, bool ulozit)
{
    if (zaklad)
        *zaklad = 0;
    CBoMzdaS* p = GetMzdaSazba();
    if (p && zaklad)
        *zaklad = prumeryHodnota4(*p);
    if (pocitat && !p)
        ComputeMzdaSazba(nullptr, zaklad, obdobi, ctyri, nullptr, ulozit);
    return p;
}

void CBoPomerMes::SetMzdaPlatPevne(qint32 castka, bool drzet)
{
    // Only `hodnota` changes, so the calculated average stays readable in `sazba`. The hold mark
    // is decided when the item is first fixed; on an item already fixed `drzet` has no effect.
    if (CBoMzdaS* p = GetMzdaPlat()) {
        p->hodnota = castka;
        if ((p->informace & kPrumeryPevne) == 0)
            p->informace |= kPrumeryPevne | (drzet ? kPrumeryPevneDrzet : 0);
        return;
    }
    CBoMzdaS nova = prumeryNovaPolozka(kPrumeryKod6002);
    nova.hodnota = castka;
    // Both values contain the fixed mark 0x0004, and 0x0094 adds the hold mark 0x0010. The stored
    // mark 0x0002 is absent, so the next FindMzdaPlat with calculation still fills in the average
    // while the fixed amount stays.
    nova.informace = drzet ? 0x0094 : 0x0084;
    AddPolozka(nova);
}

void CBoPomerMes::SetMzdaSazbaPevne(qint64 hodnota, bool drzet)
{
    if (CBoMzdaS* p = GetMzdaSazba()) {
        // The flags are worked out first because prumerySetHodnota4 replaces `informace` as a
        // whole. As with item 6002, the hold mark is added only together with the first fixing.
        quint16 informace = p->informace;
        if ((informace & kPrumeryPevne) == 0)
            informace |= kPrumeryPevne | (drzet ? kPrumeryPevneDrzet : 0);
        prumerySetHodnota4(*p, hodnota, informace);
        return;
    }
    CBoMzdaS nova = prumeryNovaPolozka(kPrumeryKod6003);
    nova.hodnota = hodnota < 0 ? -1 : qint32(hodnota / 10000);
    nova.pocdal = hodnota < 0 ? 0 : qint32(hodnota % 10000);
    nova.informace = drzet ? 0x0094 : 0x0084;
    AddPolozka(nova);
}

namespace {

// Hides the item numbered 2, so that the visible lookups fall back to another item of the code or
// find none and calculate one. Does nothing when there is no such item.
void prumeryOdloz(std::list<CBoMzdaS>& polozky, quint16 kod)
{
    if (CBoMzdaS* p = prumeryNajdi(polozky, kod, [](const CBoMzdaS& x) { return x.cislo == 2; }))
        p->informace |= kPrumeryOdlozeno;
}

void prumeryObnov(std::list<CBoMzdaS>& polozky, quint16 kod)
{
    // Collects both candidates before changing anything, because the parked item takes precedence
    // wherever it stands in the list. Erasing after the loop also keeps the loop's iterator valid.
    CBoMzdaS* odlozena = nullptr;
    auto vypoctena = polozky.end();
    for (auto it = polozky.begin(); it != polozky.end(); ++it) {
        if (it->odkud != 0 || it->kod > kod)
            break;
        if (it->kod != kod)
            continue;
        if (it->cislo == 2 && (it->informace & kPrumeryOdlozeno))
            odlozena = &*it;
        if (it->cislo == 1 && (it->informace & kPrumeryVypocteno))
            vypoctena = it;
    }
    // A parked item 2 is simply made visible again. Only when none is parked does the calculated
    // item 1 go, and pointers to that item are invalid afterwards.
    if (odlozena)
        odlozena->informace &= quint16(~kPrumeryOdlozeno);
    else if (vypoctena != polozky.end())
        polozky.erase(vypoctena);
}

} // namespace

void CBoPomerMes::ParkMzdaPlat2()
{
    prumeryOdloz(m_polozky, kPrumeryKod6002);
}

void CBoPomerMes::ParkMzdaSazba2()
{
    prumeryOdloz(m_polozky, kPrumeryKod6003);
}

void CBoPomerMes::RestoreMzdaPlat2()
{
    prumeryObnov(m_polozky, kPrumeryKod6002);
}

void CBoPomerMes::RestoreMzdaSazba2()
{
    prumeryObnov(m_polozky, kPrumeryKod6003);
}

// ---- month figures ----

CBoPomerMes::SumyPrumeru CBoPomerMes::SumPrumerRadky(const COleDateTime& prvni,
                                                     const COleDateTime& posledni,
                                                     bool vlastni) const
{
    SumyPrumeru s;
    // Without a relation or with an invalid bound there is nothing to sum. Callers see zero
    // minutes and take their branch for a period without work.
    if (!m_pomer || !prumeryPlatne(prvni) || !prumeryPlatne(posledni))
        return s;
    const CAoObdobi od = GetObdobiDatumu(prvni);
    const CAoObdobi doObd = GetObdobiDatumu(posledni);
    if (vlastni) {
        // A custom period may span several quarters, so the quarterly bonuses are fetched once per
        // quarter: at its last month, or at the end of the period. February to July asks in March,
        // June and July.
        for (CAoObdobi m = od; !m.IsAfter(doObd); m.Next()) {
            s.dnyPracovni += prumeryPracovniDny(m);
            if (m.IsEqual(doObd) || m.mesic % 3 == 0)
                s.pripocty += m_pomer->SumPrumPlusCtvrtleti(m);
        }
    } else {
        // The ordinary period counts the working days of the whole quarter even if it begins later
        // within it. For somebody who started mid-quarter the days from the rows are then fewer,
        // and prumeryPripocty reduces the bonus accordingly.
        CAoObdobi m = doObd.GetZacatekCtvrtleti();
        for (int i = 0; i < 3; ++i, m.Next())
            s.dnyPracovni += prumeryPracovniDny(m);
        s.pripocty = m_pomer->SumPrumPlusCtvrtleti(doObd);
    }
    // Adds the stored rows of the months from the first to the last inclusive. A month without a
    // row adds nothing, and the bounds count as whole months whatever their day.
    for (const auto& [klic, r] : m_pomer->mesRadky) {
        const CAoObdobi m = ObdobiFromKod(klic);
        if (m.IsBefore(od) || m.IsAfter(doObd))
            continue;
        s.vydelek += r.prum_vydelek;
        s.sumaMes += r.prum_sumames;
        s.sumaFix += r.prum_sumafix;
        s.rozhodDny += r.prum_rozhoddny;
        s.odpracDny += r.prum_odpracdny;
        s.uvazekMinut += r.prum_uvazekhod;
        s.rozhodMinut += r.prum_rozhodhod;
    }
    return s;
}

// Builds the sums from the current month's items instead of stored rows. The two dates go in and
// out: a valid one is kept, an invalid one becomes the first or last day of the month. Without a
// context the money sums and days stay zero while the minutes are still filled.
CBoPomerMes::SumyPrumeru CBoPomerMes::GetPrumerMesic(const CAoObdobi& obdobi, COleDateTime& prvni,
                                                     COleDateTime& posledni) const
{
    if (!prumeryPlatne(prvni))
        prvni = prumeryPrvniDen(obdobi);
    if (!prumeryPlatne(posledni))
        posledni = prumeryPosledniDen(obdobi);
    SumyPrumeru s;
    if (const CBoSlozkyStav* slozky = prumerySlozky(FindKontext())) {
        s.vydelek = SumVydelekBezPrumeru(*slozky, false);
        s.sumaMes = SumMesicniSazby(*slozky, obdobi, false);
        s.sumaFix = SumOstatniVydelek(*slozky, false);
        s.odpracDny = GetOdpracovaneDny(*slozky, obdobi);
    }
    qint32 odpracovano = 0;
    qint32 uvazek = 0;
    GetOdpracovano(&odpracovano, &uvazek, nullptr, nullptr, nullptr, nullptr);
    qint32 prescasy = 0;
    GetPrescasy(&prescasy, nullptr, nullptr, nullptr);
    // Holidays counted among the minutes but not worked are taken off, not below zero, and
    // overtime is added afterwards so that this limit cannot swallow it. For example 10080 less
    // 480 plus 120 gives 9720.
    s.rozhodMinut =
        odpracovano != 0 ? std::max(odpracovano - GetMinutySvatkuNeodpracovanych(obdobi), 0) : 0;
    s.rozhodMinut += prescasy;
    s.uvazekMinut = uvazek;
    return s;
}

bool CBoPomerMes::IsVydelekProPrumer(const CBoSlozkyStav& slozky, quint16 kod) const
{
    if (slozky.IsDanZapocet20(kod))
        return true;
    // "Dohody" 1800 to 1803, 1807 and 1808: the agreements' pay without the catalogue's mark
    // (1804 to 1806 are no agreement's pay).
    const bool odmenaZDohody = (kod >= 1800 && kod <= 1803) || kod == 1807 || kod == 1808;
    const CBoMesicKontext* kontext = FindKontext();
    // The listed codes count only when the relation really is an agreement in the period of the
    // context; in another relation they need the catalogue's mark.
    return odmenaZDohody && kontext && GetPomer() && GetPomer()->IsDohoda(kontext->GetObdobi());
}

qint64 CBoPomerMes::SumVydelekPrumer(const CBoSlozkyStav& slozky, bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        // Codes 1000 to 1999 are considered. Without `vse` only items of origin 0 are added.
        if (p.kod / 1000 == 1 && (vse || p.odkud == 0) && IsVydelekProPrumer(slozky, p.kod))
            suma += p.hodnota;
    }
    return suma;
}

qint64 CBoPomerMes::SumVydelekBezPrumeru(const CBoSlozkyStav& slozky, bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        if (p.kod / 1000 == 1 && (vse || p.odkud == 0) && IsVydelekProPrumer(slozky, p.kod) &&
            !prumeryMetodaZPrumeru(slozky.GetVypocet(p.kod)))
            suma += p.hodnota;
    }
    return suma;
}

qint64 CBoPomerMes::SumMesicniSazby(const CBoSlozkyStav& slozky, const CAoObdobi& /*obdobi*/,
                                    bool vse) const
{
    const double pomer = GetPomerUvazku();
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        // Adds the rate and not the amount paid, so absence in the month does not lower the sum.
        // Each item is rounded on its own before adding.
        if (p.kod / 1000 == 1 && (vse || p.odkud == 0) && IsVydelekProPrumer(slozky, p.kod) &&
            IsMesicniVypocet(slozky.GetVypocet(p.kod)))
            suma += RoundToInt(p.sazba * pomer / 100.0);
    }
    return suma;
}

qint64 CBoPomerMes::SumOstatniVydelek(const CBoSlozkyStav& slozky, bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        if (p.kod / 1000 != 1 || !(vse || p.odkud == 0) || !IsVydelekProPrumer(slozky, p.kod))
            continue;
        const quint8 vypocet = slozky.GetVypocet(p.kod);
        // The complement of SumMesicniSazby: an item with a monthly method is counted there by its
        // rate, other items here by amount. No item enters both sums, so they can be added
        // together.
        if (!IsMesicniVypocet(vypocet) && !prumeryMetodaZPrumeru(vypocet))
            suma += p.hodnota;
    }
    return suma;
}

CBoPomerMes::PravdepodobnyMesic CBoPomerMes::GetPravdepodobnyMesic(const CAoObdobi& obdobi,
                                                                   const SumyPrumeru& s) const
{
    PravdepodobnyMesic p;
    const Fond f = GetFond(obdobi);
    // The estimate needs a monthly rate and planned minutes both in the month and in the relation;
    // the test also guards the division below.
    if (s.sumaMes <= 0 || f.mesic <= 0 || f.vPomeru <= 0)
        return p;
    qint32 prescasy = 0;
    GetPrescasy(&prescasy, nullptr, nullptr, nullptr);
    // A public holiday is paid by the monthly rate but is no time worked.
    p.minut = std::max(f.vPomeru - f.svatkyVPomeruVse, 0) + prescasy;
    // Monthly rates are cut to the part of the month covered by the relation, other earnings are
    // taken whole. A rate of 30000 with 5040 of 10080 minutes and 1000 of other earnings gives
    // 16000.
    p.vydelek = double(s.sumaMes) * f.vPomeru / f.mesic + double(s.sumaFix);
    return p;
}

// ---- item 6002 ----

CBoMzdaS* CBoPomerMes::ComputeMzdaPlat(CBoMzdaS* polozka, qint32* prumer, const CAoObdobi& obdobi,
                                       bool ulozit, CBoMzdaS* druha)
{
    // Without a relation, or without a reference period further down, the item and `prumer` stay
    // untouched.
    if (!m_pomer)
        return polozka;
    // The month in which the average applies.
    const CAoObdobi x = GetObdobiDatumu(m_pomer->praczac).GetZacatekCtvrtleti();
    const CAoObdobi y = obdobi.GetZacatekCtvrtleti();
    CAoObdobi r;
    // In the quarter in which the relation began the period is sought for the following month: a
    // start on 10 February makes March ask for April. Otherwise, from 2007 on, the first month of
    // the quarter decides, so May asks for April. Before 2007 only the first month of a quarter
    // moves on by one.
    if (prumeryPlatne(m_pomer->praczac) && x.IsEqual(y))
        r = obdobi.GetNext();
    else if (obdobi.rok >= 2007)
        r = y;
    else
        r = obdobi.mesic % 3 == 1 ? obdobi.GetNext() : obdobi;

    const PrumeryVolby volby = prumeryVolby(FindKontext(), polozka);
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiPrumer(r, prvni, posledni, volby.vlastni, volby.mesicu,
                                          volby.odstup))
        return polozka;

    // Contains the stored mark 0x0002, which stops FindMzdaPlat from calculating again, and the
    // calculated mark 0x0100, by which prumeryObnov recognises an item it may erase. An average
    // taken over replaces this value with its own flags.
    quint16 priznaky = 0x01AA;
    double pripocty = 0.0;
    qint64 vydelek = 0;
    qint64 delitel = 0;
    qint32 dny = 0;
    qint32 vypocet = 0;
    bool minimum = false;
    // The first month of a quarter (1, 4, 7, 10) calculates anew; the other months may reuse last
    // month's figures if both bounds of the period agree.
    const CBoMzdaS* prevzata =
        obdobi.mesic % 3 != 1 ? prumeryPrevzeti(m_pMzda6002Pred, prvni, posledni) : nullptr;
    // The month's own figures: the probable earnings of a relation whose reference period
    // begins in the month.
    auto zMesice = [&] {
        const SumyPrumeru s = GetPrumerMesic(obdobi, prvni, posledni);
        dny = s.odpracDny;
        const PravdepodobnyMesic p = GetPravdepodobnyMesic(obdobi, s);
        if (p.minut > s.rozhodMinut) {
            // Absences cut the first month short, or took all of it: the probable earnings are
            // what the month would obviously have paid, its monthly rates for the relation's
            // days and the other earnings, over the minutes it would have been worked.
            vydelek = RoundToInt(p.vydelek);
            delitel = p.minut;
            vypocet = prumeryPodil(p.vydelek, delitel);
        } else if (s.rozhodMinut != 0) {
            vydelek = s.vydelek;
            delitel = s.rozhodMinut;
            vypocet = delitel > 0 ? prumeryPodil(double(vydelek), delitel) : 0;
        } else {
            // No time was worked and no better estimate exists: the full rates and other earnings
            // are divided by the planned minutes.
            vydelek = s.sumaMes + s.sumaFix;
            delitel = s.uvazekMinut;
            vypocet = delitel > 0 ? prumeryPodil(double(vydelek), delitel) : 0;
        }
        // The floor is applied only where there was something to divide by; a month without
        // minutes keeps the average 0.
        minimum = delitel != 0;
    };
    if (prevzata) {
        prumeryPrevezmi(*prevzata, vypocet, vydelek, pripocty, delitel, dny, priznaky);
    } else if (IsDatumInObdobi(prvni, obdobi)) {
        zMesice();
    } else {
        // The month being calculated must not count towards its own average, so a period reaching
        // into it ends with the previous month. The shortened end is also what gets stored in the
        // item.
        if (IsDatumInObdobi(posledni, obdobi))
            posledni = prumeryPosledniDen(obdobi.GetPrev());
        SumyPrumeru s = SumPrumerRadky(prvni, posledni, volby.vlastni);
        if (s.rozhodMinut <= 0 && s.uvazekMinut <= 0 && obdobi.rok >= 2007 &&
            prumeryPlatne(m_pomer->evidzac) && posledni < m_pomer->evidzac) {
            // The reference period lies before the relation's processing here, which keeps
            // none of its months: the probable earnings are the month's own, as for a
            // relation begun in the month, rather than an average of nothing.
            zMesice();
        } else if (s.rozhodMinut > 0) {
            pripocty = prumeryPripocty(s);
            vydelek = s.vydelek;
            delitel = s.rozhodMinut;
            dny = s.odpracDny;
            vypocet = prumeryPodil(double(vydelek) + pripocty, delitel);
        } else {
            // Before 2007 a period without worked minutes is replaced by the month itself. The
            // dates are emptied first because GetPrumerMesic fills in only invalid ones; with the
            // old dates the item would record the wrong period. From 2007 the sums of the period
            // stay in use.
            if (obdobi.rok < 2007) {
                prvni = InitDatumNull();
                posledni = InitDatumNull();
                s = GetPrumerMesic(obdobi, prvni, posledni);
            }
            vydelek = s.sumaMes + s.sumaFix;
            delitel = s.uvazekMinut;
            dny = s.odpracDny;
            vypocet = delitel > 0 ? prumeryPodil(double(vydelek), delitel) : 0;
        }
        minimum = delitel > 0;
    }
    // Skipped when the firm uses actual averages, and for an average taken over, where `minimum`
    // stays false.
    if (minimum && !prumerySkutecne(FindKontext()))
        vypocet = std::max(vypocet, prumeryMinimum(*this, obdobi, posledni,
                                                   prumeryPredAktualnim(FindKontext(), obdobi)));

    // A negative average (earnings taken back) is stored as 0 in both the computed and the
    // effective amount, so that nothing reads a negative hourly rate from the item.
    const qint32 kladny = std::max(vypocet, 0);
    if (volby.vlastni)
        priznaky |= kPrumeryVlastniObdobi;
    // For a fixed item `prumer` is left as it is; FindMzdaPlat has already put the fixed amount
    // there.
    const bool pevne = polozka && (polozka->informace & kPrumeryPevne);
    if (prumer && !pevne)
        *prumer = kladny;

    // Writes the whole result, including the period bounds that next month's prumeryPrevzeti
    // compares. `hodnota` is the amount in force and survives if fixed, `sazba` is replaced
    // regardless. Earnings are kept in hundredths in 32 bits, which gives room up to 21474836
    // crowns.
    auto zapis = [&](CBoMzdaS& p, bool zachovatPevne, quint16 informace) {
        if (!(zachovatPevne && (p.informace & kPrumeryPevne)))
            p.hodnota = kladny;
        p.sazba = kladny;
        p.pocjed = qint32(vydelek * 100);
        p.pocdal = RoundToInt(pripocty);
        p.informace = informace;
        p.cislo_stred = prumeryDatumSlovo(prvni);
        p.cislo_cinnost = prumeryDatumSlovo(posledni);
        p.cislo_zakazka = quint32(delitel);
        p.cislo_obj = quint16(dny);
    };
    if (ulozit) {
        // An existing item keeps its earlier flags and its period word, from which the choice was
        // read. A new one gets the word here, so that later calculations repeat the same choice.
        if (polozka) {
            zapis(*polozka, true, polozka->informace | priznaky);
        } else {
            CBoMzdaS nova = prumeryNovaPolozka(kPrumeryKod6002);
            zapis(nova, false, priznaky);
            nova.cislo_zdroj = volby.slovo;
            AddPolozka(nova);
        }
    }
    // The second item is filled even when `ulozit` is false, since the caller owns it and asked
    // for it explicitly.
    if (druha) {
        zapis(*druha, true, druha->informace | priznaky);
        druha->cislo_zdroj = volby.slovo;
    }
    return polozka;
}

qint32 CBoPomerMes::FillMzdaPlat(CBoMzdaS* polozka, const CAoObdobi& obdobi,
                                 const CAoObdobi& konecUlozeny, bool vlastni, int mesicu,
                                 int odstup, bool nezapisovat, bool minuly)
{
    if (!m_pomer)
        return 0;
    const qint32 prah = obdobi.rok >= 2007 ? 21 : 22;
    CAoObdobi r = obdobi;
    // An ordinary period follows on from the stored end if there is a plausible one, month 1 to 12
    // and year after 1990. A custom period is derived from the month itself.
    if (!vlastni && konecUlozeny.mesic >= 1 && konecUlozeny.mesic <= 12 && konecUlozeny.rok > 1990)
        r = konecUlozeny.GetNext();
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiPrumer(r, prvni, posledni, vlastni, mesicu, odstup))
        return 0;

    bool spocteno = false;
    qint32 prumer = 0;
    double pripocty = 0.0;
    quint16 priznaky = 0;
    qint64 vydelek = 0;
    qint64 minut = 0;
    qint32 dny = 0;
    // A custom period with offset 1 is calculated anew each month. With another offset last
    // month's figures may serve, as in the later months of a quarter for the ordinary period.
    const bool prevzit = vlastni ? odstup != 1 : obdobi.mesic % 3 != 1;
    if (const CBoMzdaS* p = prevzit ? prumeryPrevzeti(m_pMzda6002Pred, prvni, posledni) : nullptr) {
        // A value taken over is not raised to the minimum again.
        prumeryPrevezmi(*p, prumer, vydelek, pripocty, minut, dny, priznaky);
        spocteno = true;
    } else {
        const SumyPrumeru s = SumPrumerRadky(prvni, posledni, vlastni);
        if (s.rozhodMinut > 0) {
            pripocty = prumeryPripocty(s);
            prumer = prumeryPodil(double(s.vydelek) + pripocty, s.rozhodMinut);
            // The two values differ in the bit 0x0008, set when fewer days were worked than the
            // threshold: in 2007 and later 21 days give 0x0182 and 20 days 0x018A.
            priznaky = s.odpracDny >= prah ? 0x0182 : 0x018A;
            vydelek = s.vydelek;
            minut = s.rozhodMinut;
            dny = s.odpracDny;
            spocteno = true;
        }
        // Applies even when no minutes were worked. The minimum is then returned, but `spocteno`
        // stays false and nothing is written.
        if (!prumerySkutecne(FindKontext()))
            prumer = std::max(prumer, prumeryMinimum(*this, obdobi, posledni, minuly));
    }
    if (vlastni)
        priznaky |= kPrumeryVlastniObdobi;
    // The same layout as in prumeryVolby: 12 months with offset 3 give 0x0003000C.
    const quint32 slovo = vlastni ? quint32(mesicu) + quint32(odstup) * 65536u : 0u;

    // A zero average of an ordinary period is not written; a custom period stores it, so that its
    // choice in `cislo_zdroj` is kept.
    if (spocteno && !nezapisovat && !(prumer == 0 && !vlastni)) {
        CBoMzdaS nova = prumeryNovaPolozka(kPrumeryKod6002);
        CBoMzdaS& p = polozka ? *polozka : nova;
        // The item is rewritten as a whole, flags included. Unlike ComputeMzdaPlat, this keeps
        // neither a fixed amount nor the parked mark.
        p.hodnota = prumer;
        p.sazba = prumer;
        p.pocjed = qint32(vydelek * 100);
        p.pocdal = RoundToInt(pripocty);
        p.informace = priznaky;
        p.infoauto = 0;
        p.relace_info = 0;
        p.cislo_zdroj = slovo;
        p.cislo_stred = prumeryDatumSlovo(prvni);
        p.cislo_cinnost = prumeryDatumSlovo(posledni);
        p.cislo_zakazka = quint32(minut);
        p.cislo_obj = quint16(dny);
        if (!polozka)
            AddPolozka(nova);
    }
    return prumer;
}

qint32 CBoPomerMes::FillMzdaPlatMesic(const CAoObdobi& obdobi, bool dalsi)
{
    if (!m_pomer)
        return 0;
    const qint8 stav = m_pomer->GetStavObdobi(obdobi);
    if (stav == -2)
        return 0;
    // State -1 is accepted only if the relation ended on the last day of the previous month: an
    // end on 31 March still gives an average for April.
    if (stav == -1 && !(prumeryPlatne(m_pomer->prackon) &&
                        m_pomer->prackon == prumeryPosledniDen(obdobi.GetPrev())))
        return 0;
    const CAoObdobi mesic = dalsi ? obdobi.GetNext() : obdobi;
    CBoMzdaS* polozka = GetMzdaPlatAny();
    const PrumeryVolby volby = prumeryVolby(FindKontext(), polozka);
    // `dalsi` also serves as the ban on writing: the average for the next month is only returned,
    // so that it does not overwrite this month's item.
    return FillMzdaPlat(polozka, mesic, CAoObdobi(), volby.vlastni, volby.mesicu, volby.odstup,
                        dalsi, false);
}

namespace {

// Planned minutes of a day without a component: the agreed daily minutes on Monday to Friday
// for the week kinds (and without item 6000), the shift calendar's minutes for the calendar
// kinds, none for the month kinds and without working time.
// `p6000` is the month's item 6000 (FindPolozka6000) and `denTydneNedele` the day's
// GetDayOfWeek, both of which the walk over the days has at hand.
qint32 prumeryMinutyDne(const CBoPomerMes& mes, const CBoMzdaS* p6000, const COleDateTime& den,
                        int denTydneNedele)
{
    const int rozvrh = prumeryRozvrh(p6000);
    if (rozvrh == 0 || rozvrh == 1) {
        const int t = denTydneNedele;
        // Days run from Sunday as 1, so 2 to 6 are Monday to Friday. A missing item 6000 also
        // arrives here, its kind being 0, and gives 0 minutes.
        return p6000 && t >= 2 && t <= 6 ? p6000->sazba : 0;
    }
    if (rozvrh == 40 || rozvrh == 41 || rozvrh == 50)
        return 0;
    for (const CAoPomerKalendarS& k : mes.m_kalendare) {
        // The calendar is indexed by the day alone, so `den` must lie in the relation's month.
        if (k.odkud == 0 && k.kod == 1)
            return k.minden[std::size_t(den.GetDay() - 1)];
    }
    return 0;
}

bool prumeryKazdyDen(quint16 zakon, quint8 vypocet)
{
    // Under these two kinds of pay law, components of this group run through every day of the
    // week. HodinyDnu then gives minutes on weekends too, and GetOdpracovaneDny does not take such
    // absences off.
    if (zakon != 5 && zakon != 8)
        return false;
    return IsVypocet(vypocet, VypocetSkupina::NahradaVolna);
}

} // namespace

qint16 CBoPomerMes::GetOdpracovaneDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const
{
    const CBoMzdaS* p6000 = FindPolozka6000();
    if (p6000 && prumeryRozvrh(p6000) == 50) {
        const CBoMzdaS* souhrn = FindOdpracovano();
        if (!souhrn)
            return 0;
        // For this kind the days come from the summary item, whose high word holds half days.
        // Halves are rounded away from zero: 41 becomes 21 and -41 becomes -21.
        const qint16 pul = qint16(quint32(souhrn->pocdal) >> 16);
        return qint16(pul >= 0 ? (pul + 1) / 2 : (pul - 1) / 2);
    }
    if (!m_pomer)
        return 0;
    int prvni = 0;
    int posledni = 0;
    GetDnyObdobiPomeru(obdobi, prvni, posledni);
    if (prvni > posledni)
        return 0;
    const quint16 zakon = m_pomer->GetPlatovyZakon();
    qint16 dny = 0;
    // Walks the days and the absences together. This requires `m_neprit` ordered by start; `start`
    // moves past absences that are over, so they are not gone through again for each day.
    auto start = m_neprit.begin();
    const DatumyMesice datumy(obdobi.rok, obdobi.mesic);
    for (int d = prvni; d <= posledni; ++d) {
        const COleDateTime den = datumy.Den(quint16(d));
        qint32 h = prumeryMinutyDne(*this, p6000, den, datumy.DenTydneNedele(quint16(d)));
        if (h > 0) {
            bool prvniNeskonceny = false;
            for (auto it = start; it != m_neprit.end(); ++it) {
                const CBoNeprS& n = *it;
                const quint8 vypocet = slozky.GetVypocet(n.kod);
                // The tests down to the comparison of dates do not depend on the day, so an
                // absence passed over here is passed over on every day and `start` may safely jump
                // it.
                if (prumeryKazdyDen(zakon, vypocet))
                    continue;
                if ((vypocet == Vypocet::INT_DAV_MINZ || vypocet == Vypocet::INT_DAV_MINNE) &&
                    (zakon == 5 || zakon == 6 || zakon == 7 || zakon == 8 || zakon == 10) &&
                    (n.informace & 0x0004))
                    continue;
                if (vypocet == Vypocet::INT_EVIDD_MINZK || vypocet == Vypocet::INT_ZTR06_MINZ ||
                    vypocet == Vypocet::INT_ZTR07_MINZK || n.kod == 2407 || n.kod == 2502 ||
                    n.kod == 2503)
                    continue;
                if (n.konec < den) {
                    // Ended before this day: later days need not look at it again.
                    if (!prvniNeskonceny)
                        start = std::next(it);
                    continue;
                }
                prvniNeskonceny = true;
                // The absences are ordered by start, so the rest begin later still.
                if (den < n.zacatek)
                    break;
                const bool jePrvni = n.zacatek == den;
                const bool jePosledni = n.konec == den;
                // A day strictly inside the absence is lost whole. On its first or last day only
                // the given minutes are taken off, -1 meaning the entire day; if it starts and
                // ends on one day, `minzac` counts.
                if (!jePrvni && !jePosledni) {
                    h = 0;
                    break;
                }
                const qint16 minuty = jePrvni ? n.minzac : n.minkon;
                h = minuty == -1 ? 0 : h - minuty;
            }
        }
        // Whatever remains makes a full day. Of 480 minutes, one absence of 240 still leaves a day
        // worked, two such absences do not.
        if (h > 0)
            ++dny;
    }
    return dny;
}

namespace PomerPrumery {

// Looks up once what does not change from day to day for the component `kod`, so that Den can be
// called cheaply in a loop. For calendar kinds it stops early, because Den then reads the calendar
// and ignores the remaining fields.
HodinyDnu::HodinyDnu(const CBoPomerMes& mes, quint16 kod) : m_mes(mes)
{
    const CBoMzdaS* p6000 = mes.FindPolozka6000();
    const int rozvrh = prumeryRozvrh(p6000);
    m_podleTydne = rozvrh == 0 || rozvrh == 1;
    if (!m_podleTydne)
        return;
    m_uvazek = p6000 ? p6000->sazba : 0;
    const quint16 zakon = mes.GetPomer() ? mes.GetPomer()->GetPlatovyZakon() : 0;
    const quint8 vypocet = mes.FindKontext() ? mes.GetKontext().GetSlozkyStav().GetVypocet(kod) : 0;
    m_kazdyDen = prumeryKazdyDen(zakon, vypocet);
}

// `denTydneNedele` must be the weekday of `den`, with Sunday as 1; it is passed in because callers
// walking a month already have it. An invalid date gives 0.
qint32 HodinyDnu::Den(const COleDateTime& den, int denTydneNedele) const
{
    if (den.GetStatus() != COleDateTime::valid)
        return 0;
    if (m_podleTydne)
        return m_kazdyDen || (denTydneNedele >= 2 && denTydneNedele <= 6) ? m_uvazek : 0;
    for (const CAoPomerKalendarS& k : m_mes.m_kalendare) {
        // The calendar has to belong to the period of the date, so a day outside its month gives 0
        // and not the minutes of the same day number in another month.
        if (k.odkud == 0 && k.kod == 1 && k.obdobi.IsEqualDatum(den))
            return k.minden[std::size_t(den.GetDay() - 1)];
    }
    return 0;
}

// For a single day. It prepares a HodinyDnu on each call, so a loop over days should keep one
// HodinyDnu and call its Den.
qint32 HodinyDne(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod)
{
    if (den.GetStatus() != COleDateTime::valid)
        return 0;
    return HodinyDnu(mes, kod).Den(den, den.GetDayOfWeek());
}

} // namespace PomerPrumery
