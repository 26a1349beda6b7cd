// Wage compensation for the employer period of an incapacity for work (from 2009): for each
// benefit absence of the employer period a waiting part and a paid part, each an absence item of
// method 190 with its percentage and its days and minutes; the amounts are priced afterwards.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprNavazS.h"
#include "common/CBoNeprNavazSeznam.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/PoziceIntervalu.h"

#include <algorithm>
#include <vector>

namespace {

// Splits each insured benefit absence of the employer period into a waiting item and a paid item,
// walking the absence day by day. RozdelNahradyPN goes through the month's absences in date order,
// picks the waiting days and two rates by calculation method, and lets VytvorNahradyPN build the
// items, which join the month's list only after the loop. The GetPredchozi methods find the run
// ending the day before, which supplies the days and minutes already waited out and the insurance
// mark. Results are written back into the absence, and later absences read them, so the date order
// matters. OdeberNahradyPN takes the built items out again.
constexpr quint16 kNahradyBezNavaznosti = 0x0002;
// The bit is negative: set means that the absence is not insured and gets no compensation.
constexpr quint16 kNahradyMimoPojisteni = 0x0004;
constexpr quint16 kNahradyObdobiZamestnavatele = 0x0800;
// With this bit the minutes of both parts come typed in doklad_mater instead of being summed from
// the days.
constexpr quint16 kNahradyMinutyVDokladu = 0x1000;
// Equals three shifts of 480 minutes, the most that the waiting period can take from 9 October
// 2009.
constexpr qint32 kNahradyMinutDne = 1440;

// The context must exist here, while nahradyKod also accepts a null one.
quint8 nahradyPNVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

bool nahradyDavka09(const CBoMesicKontext* kontext, quint16 kod)
{
    return IsNemocDavka07(kontext->GetSlozkyStav(), kod);
}

// The employer period of an incapacity (the interval engine marks its parts).
bool nahradyObdobiZamestnavatele(const CBoNeprS& n)
{
    return (n.informace & kNahradyObdobiZamestnavatele) != 0;
}

bool nahradyPrazdna(const CBoNeprS& n)
{
    return n.kod == 0;
}

quint8 nahradyZakon(const CAoPracPomerS* pomer)
{
    return pomer ? pomer->GetPlatovyZakon() : 0;
}

// From 9 October 2009 the waiting period is three shifts' worth of minutes at most, and
// quarantine has none.
const COleDateTime& nahradyZmena2009()
{
    static const COleDateTime datum = InitDatum(2009, 10, 9);
    return datum;
}

COleDateTime nahradyPrvniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, 1);
}

// The compensation code of the relation in the month: by the kind of relation and its law
// code, with the month's category bit choosing the 22xx code.
quint16 nahradyKod(const CBoMesicKontext* kontext, const CAoPracPomerS* pomer,
                   const CAoObdobi& obdobi)
{
    // Without a context no category bit is set, so the result stays a 20xx code.
    qint32 informace = 0;
    if (kontext)
        informace = kontext->GetStavMes().GetHodnoty(obdobi).informace;
    const quint8 zakon = nahradyZakon(pomer);
    quint16 kod = 2030;
    qint32 bit = 0x0002;
    // The agreement test comes before the law codes and wins over them. Each kind has its own bit:
    // law code 6 with bit 0x0008 set gives 2032 + 200 = 2232, and with only 0x0002 set it stays
    // 2032.
    if (pomer && pomer->IsDohoda(obdobi)) {
        kod = 2031;
        bit = 0x0004;
    } else if (zakon == 6 || zakon == 10) {
        kod = 2032;
        bit = 0x0008;
    } else if (zakon == 9) {
        kod = 2033;
        bit = 0x0010;
    }
    return (informace & bit) ? quint16(kod + 200) : kod;
}

// A compensation item's minutes, counted as paid or as at zero rate by its percentage.
qint32 nahradyMinuty(const CBoNeprS& x)
{
    // pocjed packs days in the upper 16 bits and minutes in the lower 16. The lower half is read
    // as signed, so the minutes have to stay under 32768.
    return qint16(x.pocjed & 0xFFFF);
}

// In a run returned by GetPredchoziNahrada the two cost numbers are reused as minute counters:
// cislo_stred for items with a rate, cislo_zdroj for items at zero rate. This may be done only on
// the run's copy, because in a real item the same fields hold the cost allocation.
void nahradyNastavCitac(CBoNeprS& r, const CBoNeprS& x)
{
    r.cislo_stred = x.sazba != 0 ? nahradyMinuty(x) : 0;
    r.cislo_zdroj = x.sazba != 0 ? 0 : quint32(nahradyMinuty(x));
}

void nahradyPridejCitac(CBoNeprS& r, const CBoNeprS& x)
{
    if (x.sazba != 0)
        r.cislo_stred += nahradyMinuty(x);
    else
        r.cislo_zdroj = quint32(qint32(r.cislo_zdroj) + nahradyMinuty(x));
}

// One part of the absence: its days, counted days and minutes.
struct NahradyCast
{
    COleDateTime prvni = InitDatumNull();
    COleDateTime posledni = InitDatumNull();
    // Calendar days of the part, including those without work. pocitaneDny holds only the days
    // that count towards the waiting period, and the two Procento fields only what falls under a
    // non-zero rate.
    qint32 dny = 0;
    qint32 pocitaneDny = 0;
    qint32 pocitaneDnyProcento = 0;
    qint32 minuty = 0;
    qint32 minutyProcento = 0;

    // Days have to arrive in ascending order, since the first call fixes the start and each later
    // one moves the end.
    void Den(const COleDateTime& d)
    {
        if (!PomerMesNeprit::IsPlatne(prvni))
            prvni = d;
        posledni = d;
        ++dny;
    }
};

// Builds one compensation item from the absence `a` and one part of it. Cost allocation, marks and
// document fields are copied from the absence; dates, days and minutes come from the part.
CBoNeprS nahradyPolozka(const CBoNeprS& a, quint16 kod, qint32 procento, const NahradyCast& cast,
                        const COleDateTime& konecPruchodu)
{
    CBoNeprS n;
    n.odkud = 0;
    n.kod = kod;
    n.cislo = 0;
    n.hodnota = 0;
    n.sazba = procento;
    // Days go to the upper half and minutes to the lower: 14 days with 2400 minutes give 14 *
    // 65536 + 2400 = 919904. Minutes beyond 16 bits would spill into the days.
    n.pocjed = cast.dny * 65536 + cast.minuty;
    n.pocdal = cast.pocitaneDnyProcento * 65536 + cast.minutyProcento;
    n.prac_dny = qint16(cast.pocitaneDny);
    n.predkal_dny = 0;
    n.predprac_dny = 0;
    n.sazba_mes = 0;
    n.sazba_ext = 0;
    n.sazba_hod = a.sazba_hod;
    n.cislo_obj = a.cislo_obj;
    n.informace = a.informace;
    n.relace_info = a.relace_info;
    n.infstatis = a.infstatis;
    n.SetCislaNakladu(a.cislo_zdroj, a.cislo_stred, a.cislo_cinnost, a.cislo_zakazka);
    n.zapvyd = a.zapvyd;
    n.zapdes = a.zapvyd < 0 ? 0 : a.zapdes;
    n.doklad_cislo = a.doklad_cislo;
    n.doklad_mater = a.doklad_mater;
    n.proc_kratit = a.proc_kratit;
    n.doklad_list = a.doklad_list;
    n.zacatek = cast.prvni;
    n.konec = cast.posledni;
    const bool odZacatku = IsDatumEqual(cast.prvni, a.zacatek);
    // Partial-day minutes belong to the edges of the whole absence. A part that starts or ends
    // inside it has full days there, marked by -1.
    n.minzac = odZacatku ? a.minzac : qint16(-1);
    n.minkon = IsDatumEqual(cast.posledni, konecPruchodu) ? a.minkon : qint16(-1);
    // A one-day part keeps its partial minutes in minzac; GetMinMzdaPomerna likewise looks at
    // minkon only when the first and last day differ.
    if (n.minzac == -1 && n.minkon != -1 && IsDatumEqual(n.zacatek, n.konec)) {
        n.minzac = n.minkon;
        n.minkon = -1;
    }
    n.infoauto = odZacatku ? a.infoauto : quint16(a.infoauto & ~0x0002);
    return n;
}

// The absence run directly before `neprit` in the month: the carried-over absence `prenos`
// when it has the same compensation code `kod`, then the month's absences that `patri` admits,
// in date order up to the day before `neprit`, joined while they continue each other (`spoj`
// joins one more, `zacni` starts a new run); empty when the run found does not end the day
// before.
template <class Patri, class Spoj, class Zacni>
CBoNeprS nahradyPredchoziBeh(const std::list<CBoNeprS>& neprity, const CBoNeprS& neprit,
                             const std::optional<CBoNeprS>& prenos, quint16 kod,
                             const CAoObdobi& obdobi, Patri patri, Spoj spoj, Zacni zacni)
{
    if (neprit.informace & kNahradyBezNavaznosti)
        return CBoNeprS();
    CBoNeprS r;
    // `kod` filters only the carried-over absence. Items of the month are compared with the run
    // built so far, so the returned run may have a different code.
    if (prenos && IsStejnyKodNahrady(prenos->kod, kod))
        r = *prenos;
    // Nothing in the month can precede an absence starting on its first day, so the carried-over
    // one is returned as it is, without a check of its end date.
    if (IsDatumEqual(neprit.zacatek, nahradyPrvniDen(obdobi)) ||
        !PomerMesNeprit::IsPlatne(neprit.zacatek))
        return r;
    const COleDateTime den = SubtractDny(neprit.zacatek, 1);
    for (const CBoNeprS* x : PomerMesNeprit::GetPoradi(neprity)) {
        if (IsDatumBeforeObdobi(x->zacatek, obdobi))
            continue;
        // Stopping here relies on the items being ordered by their first day.
        if (IsDatumGreaterOd(x->zacatek, den))
            break;
        if (!patri(*x))
            continue;
        if (!nahradyPrazdna(r) && IsStejnyKodNahrady(x->kod, r.kod) &&
            (x->cislo_obj == r.cislo_obj || r.IsPokracovani(*x)))
            spoj(r, *x);
        else
            zacni(r, *x);
    }
    // For an absence starting on the 15th the run has to end on the 14th; one ending on the 12th
    // leaves a gap and does not count as preceding.
    if (!nahradyPrazdna(r) && !IsDatumEqual(r.konec, den))
        return CBoNeprS();
    return r;
}

} // namespace

// Rates are in hundredths of a percent, so 6000 is 60 %. Law code 7 gets three zeros, on which
// VytvorNahradyPN stops without creating items.
void CBoPomerMes::GetParametryNemoc(const COleDateTime&, quint16& cekaci, qint32& procA,
                                    qint32& procB) const
{
    const bool pestoun = nahradyZakon(m_pomer) == 7;
    cekaci = pestoun ? 0 : 3;
    procA = 0;
    procB = pestoun ? 0 : 6000;
}

void CBoPomerMes::GetParametryKarantena(const COleDateTime& datum, quint16& cekaci, qint32& procA,
                                        qint32& procB) const
{
    if (nahradyZakon(m_pomer) == 7) {
        cekaci = 0;
        procA = procB = 0;
        return;
    }
    // The caller passes the first day of the month in which the run began, so a run from October
    // 2009 still gets 3 here. VytvorNahradyPN then treats its days from the 9th on as paid
    // regardless.
    cekaci = IsDatumLessOd(datum, nahradyZmena2009()) ? 3 : 0;
    procA = 2500;
    procB = 6000;
}

void CBoPomerMes::GetParametryUraz(const COleDateTime&, quint16& cekaci, qint32& procA,
                                   qint32& procB) const
{
    const quint8 zakon = nahradyZakon(m_pomer);
    cekaci = 0;
    procA = 0;
    // These law codes are compensated at 100 % from the first day, with no waiting part.
    if (zakon == 6 || zakon == 9 || zakon == 10) {
        procB = 10000;
    } else if (zakon == 7) {
        procB = 0;
    } else {
        cekaci = 3;
        procB = 6000;
    }
}

CBoNeprS CBoPomerMes::GetPredchoziNepr(const CBoNeprS& neprit, const CAoObdobi& obdobi) const
{
    return nahradyPredchoziBeh(
        m_neprit, neprit, m_pNavazNepr, neprit.kod, obdobi,
        [this](const CBoNeprS& x) { return nahradyDavka09(FindKontext(), x.kod); },
        [](CBoNeprS& r, const CBoNeprS& x) { r.Prodluz(x); },
        [](CBoNeprS& r, const CBoNeprS& x) { r = x; });
}

// Works like GetPredchoziNepr but over the compensation items, and also sums their minutes. A
// carried-over item enters without nahradyNastavCitac, so its cislo_zdroj must already hold the
// zero-rate minutes.
CBoNeprS CBoPomerMes::GetPredchoziNahrada(const CBoNeprS& neprit, quint16 kod,
                                          const CAoObdobi& obdobi) const
{
    return nahradyPredchoziBeh(
        m_neprit, neprit, m_pNavazNepr190, kod, obdobi,
        [this](const CBoNeprS& x) {
            return nahradyPNVypocet(FindKontext(), x.kod) == Vypocet::INT_NES07_MINZK;
        },
        [](CBoNeprS& r, const CBoNeprS& x) {
            r.Prodluz(x);
            nahradyPridejCitac(r, x);
        },
        [](CBoNeprS& r, const CBoNeprS& x) {
            r = x;
            nahradyNastavCitac(r, x);
        });
}

// Looks for the directly preceding absence in the stored records instead of the month's list.
// Records of months after the current one are skipped, and records are joined only when one
// continues the other; the run found must end the day before `neprit`.
CBoNeprNavazS CBoPomerMes::GetPredchoziNeprDb(const CBoNeprS& neprit) const
{
    CDaoZulpasDataPracovnik* data =
        FindKontext() ? GetKontext().GetData<CDaoZulpasDataPracovnik>() : nullptr;
    if ((neprit.informace & kNahradyBezNavaznosti) || !m_pomer || !data ||
        !PomerMesNeprit::IsPlatne(neprit.zacatek))
        return {};
    CBoNeprNavazSeznam seznam;
    const CBoMzdyStroj* stroj = FindStroj();
    data->LoadNepritNavaz(GetKontext().GetFirmaId(), stroj ? stroj->GetPracovnikId() : 0,
                          m_pomer->cislo_pp, neprit.kod, seznam);
    const CAoObdobi& aktualni = GetKontext().GetAktualniObdobi();
    const COleDateTime den = SubtractDny(neprit.zacatek, 1);
    CBoNeprNavazS r;
    for (const CBoNeprNavazS& x : seznam) {
        if (ObdobiFromKod(x.mesic).IsAfter(aktualni))
            continue;
        // The early exit needs the records sorted by their first day.
        if (IsDatumGreaterOd(x.zacatek, den))
            break;
        if (!nahradyDavka09(FindKontext(), x.kod))
            continue;
        if (nahradyPrazdna(r) || !IsStejnyKodNahrady(x.kod, r.kod))
            r = x;
        else if (r.IsPokracovani(x))
            r.Prodluz(x);
        else
            r = x;
    }
    if (!nahradyPrazdna(r) && !IsDatumEqual(r.konec, den))
        return {};
    return r;
}

// An absence directly following another benefit absence inherits its insurance mark; only one
// without a predecessor is judged by the month itself. This keeps a continuous incapacity insured
// or uninsured throughout.
void CBoPomerMes::NastavPojisteniPN(const CAoObdobi& obdobi, CBoNeprS& neprit) const
{
    const CBoNeprS predchozi = GetPredchoziNepr(neprit, obdobi);
    const bool pojisten = nahradyPrazdna(predchozi)
                              ? PomerMesNeprit::IsMesicNemoc(*this)
                              : !(predchozi.informace & kNahradyMimoPojisteni);
    neprit.informace = quint16((neprit.informace & ~kNahradyMimoPojisteni) |
                               (pojisten ? 0 : kNahradyMimoPojisteni));
    if (!nahradyObdobiZamestnavatele(neprit) || !pojisten)
        neprit.prac_dny = 0;
}

void CBoPomerMes::VytvorNahradyPN(const CAoObdobi& obdobi, CBoNeprS& a, quint16 cekaci,
                                  qint32 procA, qint32 procB, std::vector<CBoNeprS>& nahrady) const
{
    const quint16 kod = nahradyKod(FindKontext(), m_pomer, obdobi);
    const CBoNeprS p = GetPredchoziNepr(a, obdobi);
    const bool pojisten = nahradyPrazdna(p) ? PomerMesNeprit::IsMesicNemoc(*this)
                                            : !(p.informace & kNahradyMimoPojisteni);
    // The mark is written into the absence in the month's list, where GetPredchoziNepr finds it
    // for the absence that follows.
    a.informace =
        quint16((a.informace & ~kNahradyMimoPojisteni) | (pojisten ? 0 : kNahradyMimoPojisteni));
    const bool karantena = nahradyPNVypocet(FindKontext(), a.kod) == Vypocet::INT_KAR07_MINZK;
    if (!nahradyObdobiZamestnavatele(a) || (cekaci == 0 && procA == 0 && procB == 0) || !pojisten) {
        a.prac_dny = 0;
        return;
    }
    const bool vDokladu = (a.informace & kNahradyMinutyVDokladu) != 0;
    // A relation without a schedule (an agreement) has no minutes on any day: the clerk types
    // the hours of both parts, and the days are counted by the firm's working days, so the
    // paid part begins after the waiting days instead of the hours typed for it being lost.
    quint8 rozvrh = 0;
    GetUvazek(&rozvrh);
    const CBoMesicKontext* kontext = FindKontext();
    // When this is false, jePracovni returns false for every day and only the minutes or the law
    // code decide which days count.
    const bool poPracovnichDnech = vDokladu && rozvrh == 50 && kontext;
    const auto jePracovni = [&](const COleDateTime& den) {
        return poPracovnichDnech && IsPoPa(den) && !kontext->GetKonfig().IsSvatek(den);
    };
    // `k` is the number of counted days already used up. An absence with its own predkal_dny
    // brings the number along; otherwise it comes from the preceding run. With 2 days used and 3
    // waiting days, one is left.
    qint32 k =
        a.predkal_dny != 0 ? a.predprac_dny : (nahradyPrazdna(p) ? 0 : p.prac_dny + p.predprac_dny);
    if (poPracovnichDnech && a.predkal_dny == 0 && !nahradyPrazdna(p)) {
        // The incapacity continued from the month before waited out its days there, which
        // the days without minutes did not count.
        qint32 pred = 0;
        for (COleDateTime den = p.zacatek; IsDatumLessOd(den, a.zacatek); den = PlusDny(den, 1))
            pred += jePracovni(den) ? 1 : 0;
        k = std::max(k, pred);
    }
    const CBoNeprS predchoziNahrada = GetPredchoziNahrada(a, kod, obdobi);
    // Waiting minutes already used by the preceding compensation items; they count towards the
    // 1440-minute limit below.
    const qint32 vycerpano =
        nahradyPrazdna(predchoziNahrada) ? 0 : qint16(predchoziNahrada.cislo_zdroj & 0xFFFF);

    NahradyCast cekaciCast;
    NahradyCast placenaCast;
    if (vDokladu) {
        // The upper half holds the typed waiting minutes and the lower half the paid ones: 1440 *
        // 65536 + 2400 = 94374240 gives 1440 and 2400. A value up to 65535 has no waiting minutes.
        if (a.doklad_mater > 65535) {
            cekaciCast.minuty = qint32(quint32(a.doklad_mater) >> 16);
            if (procA > 0)
                cekaciCast.minutyProcento = cekaciCast.minuty;
        }
        const qint32 placene = qint16(a.doklad_mater & 0xFFFF);
        if (placene > 0) {
            placenaCast.minuty = placene;
            if (procB > 0)
                placenaCast.minutyProcento = placene;
        }
    }

    COleDateTime den = a.zacatek;
    // A first day that was worked in full has no absence minutes. Skipping it keeps it out of both
    // parts, and under law codes 9 and 10 keeps it from using up a waiting day.
    if (a.minzac != -1 && k == 0 && PomerMesNeprit::GetMinutyNepritDne(*this, a, den) == 0)
        den = PlusDny(den, 1);
    COleDateTime konec = a.konec;
    // No compensation runs past the end of the relation; the shortened end also decides whether
    // the last part keeps minkon.
    if (m_pomer && PomerMesNeprit::IsPlatne(m_pomer->prackon) &&
        IsDatumLessDo(m_pomer->prackon, konec))
        konec = m_pomer->prackon;
    if (!PomerMesNeprit::IsPlatne(den) || !PomerMesNeprit::IsPlatne(konec))
        return;

    const quint8 zakon = nahradyZakon(m_pomer);
    bool placenaZacala = false;
    for (; !IsDatumGreaterOd(den, konec); den = PlusDny(den, 1)) {
        const qint32 m = PomerMesNeprit::GetMinutyNepritDne(*this, a, den);
        // Law codes 9 and 10 count calendar days, the others only days with minutes or, for typed
        // hours, working days. With a Monday to Friday schedule and an absence from Friday, the
        // three waiting days are Friday, Monday and Tuesday; the weekend lies in the waiting part
        // uncounted.
        const bool pocita = zakon == 9 || zakon == 10 || m > 0 || jePracovni(den);
        qint32 wm = 0;
        qint32 pm = 0;
        bool cekaciDen = false;
        bool placenyDen = false;
        const bool poZmene = !IsDatumLessOd(den, nahradyZmena2009());
        if (karantena && poZmene) {
            placenyDen = true;
            pm = m;
        } else if (k < cekaci) {
            wm = m;
            if (poZmene) {
                // Only minutes above the limit move to the paid part. With shifts of 660 minutes
                // the third day reaches 1980, so 540 are paid and 120 remain waiting. With shifts
                // of 720 it reaches 2160 and the whole day is paid, although only two days were
                // waited.
                const qint32 n = qint16(vycerpano + cekaciCast.minuty + wm);
                if (n >= kNahradyMinutDne) {
                    pm = std::min(wm, n - kNahradyMinutDne);
                    if (pm > 0)
                        wm -= pm;
                }
            }
            if (m > 0 && wm == 0 && pm > 0) {
                placenyDen = true;
            } else if (m > 0 && wm > 0 && pm > 0) {
                // The limit falls inside this shift, so the day belongs to both parts: it ends the
                // waiting item and starts the paid one.
                cekaciDen = placenyDen = true;
            } else if (placenaZacala) {
                // A day without minutes stays with the part already running, so a free day after
                // the start of the paid part does not fall back into waiting.
                placenyDen = true;
            } else {
                cekaciDen = true;
            }
        } else {
            placenyDen = true;
            pm = m;
        }
        // Raised only after the day has been assigned: with three waiting days, the counted days
        // meet k = 0, 1 and 2 and the fourth is paid.
        if (pocita)
            ++k;
        if (cekaciDen) {
            cekaciCast.Den(den);
            if (pocita) {
                ++cekaciCast.pocitaneDny;
                if (procA > 0)
                    ++cekaciCast.pocitaneDnyProcento;
                // Typed minutes were put into the part before the loop; adding the day's minutes
                // would count them twice.
                if (!vDokladu) {
                    cekaciCast.minuty += wm;
                    if (procA > 0)
                        cekaciCast.minutyProcento += wm;
                }
            }
        }
        if (placenyDen) {
            placenaZacala = true;
            placenaCast.Den(den);
            if (pocita) {
                ++placenaCast.pocitaneDny;
                if (procB > 0)
                    ++placenaCast.pocitaneDnyProcento;
                if (!vDokladu) {
                    placenaCast.minuty += pm;
                    if (procB > 0)
                        placenaCast.minutyProcento += pm;
                }
            }
        }
    }
    // A part without a single day yields no item, even if minutes were typed for it.
    if (cekaciCast.dny > 0)
        nahrady.push_back(nahradyPolozka(a, kod, procA, cekaciCast, konec));
    if (placenaCast.dny > 0)
        nahrady.push_back(nahradyPolozka(a, kod, procB, placenaCast, konec));
    // The next absence in the run reads this through GetPredchoziNepr as its days already used.
    a.prac_dny = qint16(cekaciCast.pocitaneDny + placenaCast.pocitaneDny);
}

void CBoPomerMes::OdeberNahradyPN(const CAoObdobi& obdobi)
{
    for (const CBoNeprS* n : PomerMesNeprit::GetPoradi(m_neprit)) {
        if (IsDatumBeforeObdobi(n->zacatek, obdobi))
            continue;
        if (PomerMesNeprit::IsPlatne(n->konec) && IsDatumAfterObdobi(n->konec, obdobi))
            break;
        if (n->odkud == 0 && nahradyPNVypocet(FindKontext(), n->kod) == Vypocet::INT_NES07_MINZK) {
            // The item is matched by address, so an equal item elsewhere in the list stays. The
            // std::list keeps its other nodes in place, which leaves the remaining pointers
            // usable.
            m_neprit.remove_if([n](const CBoNeprS& x) { return &x == n; });
        }
    }
}

void CBoPomerMes::RozdelNahradyPN(const CAoObdobi& obdobi)
{
    if (m_neprit.empty())
        return;
    std::vector<CBoNeprS> nahrady;
    const COleDateTime prvniDen = nahradyPrvniDen(obdobi);
    for (CBoNeprS* a : PomerMesNeprit::GetPoradi(m_neprit)) {
        if (IsDatumBeforeObdobi(a->zacatek, obdobi))
            continue;
        if (PomerMesNeprit::IsPlatne(a->konec) && IsDatumAfterObdobi(a->konec, obdobi))
            break;
        // Only items with odkud 0 are split, the same ones that OdeberNahradyPN can remove.
        if (a->odkud != 0)
            continue;
        quint16 cekaci = 0;
        qint32 procA = 0;
        qint32 procB = 0;
        switch (nahradyPNVypocet(FindKontext(), a->kod)) {
        case Vypocet::INT_DAV07_MINZK:
            if (!nahradyObdobiZamestnavatele(*a)) {
                NastavPojisteniPN(obdobi, *a);
                break;
            }
            GetParametryNemoc(prvniDen, cekaci, procA, procB);
            VytvorNahradyPN(obdobi, *a, cekaci, procA, procB, nahrady);
            break;
        case Vypocet::INT_KAR07_MINZK:
            // Outside the employer period no compensation arises, but the insurance mark still has
            // to be set for the absences that follow.
            if (!nahradyObdobiZamestnavatele(*a)) {
                NastavPojisteniPN(obdobi, *a);
                break;
            }
            {
                // The waiting days depend on when the incapacity began, not on the current month,
                // so the start of the preceding run is used if there is one.
                const CBoNeprS p = GetPredchoziNepr(*a, obdobi);
                const CAoObdobi start =
                    nahradyPrazdna(p) ? obdobi : CAoObdobi::InitFromDatum(p.zacatek);
                GetParametryKarantena(nahradyPrvniDen(start), cekaci, procA, procB);
            }
            VytvorNahradyPN(obdobi, *a, cekaci, procA, procB, nahrady);
            break;
        case Vypocet::INT_NUR07_MINZK:
            if (!nahradyObdobiZamestnavatele(*a)) {
                NastavPojisteniPN(obdobi, *a);
                break;
            }
            GetParametryUraz(prvniDen, cekaci, procA, procB);
            VytvorNahradyPN(obdobi, *a, cekaci, procA, procB, nahrady);
            break;
        case Vypocet::INT_OCR07_MINZK:
        case Vypocet::INT_MAT07_MINZK:
            NastavPojisteniPN(obdobi, *a);
            break;
        default:
            break;
        }
    }
    // Adding only now keeps the list unchanged while its absences are being walked and searched
    // for predecessors.
    for (const CBoNeprS& n : nahrady)
        AddNeprit(n);
}
