// Working time of a relation month: item 6000, its shift calendar, the working days and funds
// of the month, the minutes and days of its absences and the day counts built on them.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "payroll/absence/CBoNeprFiltr.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/rules/PracovniDny.h"
#include "payroll/rules/PracovniDoba.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Minutes of a day used when neither the relation nor the defaults give any: 480 minutes are 8
// hours.
constexpr qint32 kPracDobaVychozi = 480;
// The absence code handed to the day rules when the question is about leave in general and no
// particular absence is at hand.
constexpr quint16 kPracDobaDovolena = 2000;

using PracDobaDny = std::array<qint32, 31>;

bool pracDobaPlatne(const COleDateTime& d)
{
    // Null and invalid dates both fail here. The callers test with this before comparing, so that
    // a missing start or end reads as no limit and not as a very early date.
    return d.GetStatus() == COleDateTime::valid;
}

quint8 pracDobaVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // Without a context each code gets method 0, and pracDobaSumace likewise gives no bits, so the
    // rules built on them fall back to their plain case.
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
}

quint32 pracDobaSumace(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext ? kontext->GetSlozkyStav().GetInfSumace(kod) : 0;
}

bool pracDobaSvatek(const CBoMesicKontext* kontext, const COleDateTime& d)
{
    return kontext && pracDobaPlatne(d) && kontext->GetKonfig().IsSvatek(d);
}

// The shift calendar of the month: the calendar record of origin 0 and number 1.
const CAoPomerKalendarS* pracDobaKalendar(const CBoPomerMes& pm)
{
    for (const CAoPomerKalendarS& k : pm.m_kalendare) {
        if (k.odkud == 0 && k.kod == 1)
            return &k;
    }
    return nullptr;
}

// The calendar's minutes of any date: 0 before its month, the stored minutes in it, later the
// cycle continued from its start day.
qint32 pracDobaMinutyKalendare(const CAoPomerKalendarS& k, const COleDateTime& d)
{
    // A calendar whose year is 0 has no month of its own to count from, so it gives no minutes for
    // any date.
    if (!pracDobaPlatne(d) || k.obdobi.GetRok() == 0)
        return 0;
    const CAoObdobi obdobi = GetObdobiDatumu(d);
    if (obdobi.IsBefore(k.obdobi))
        return 0;
    if (obdobi.IsEqual(k.obdobi))
        return k.minden[std::size_t(d.GetDay() - 1)];
    // The stored cycle length is limited to the size of the shift array, and length 0 returns
    // before the modulo below would divide by it.
    const int delka = std::clamp(int(k.delkatur), 0, CAoPomerKalendarS::kDnuCyklu);
    if (delka == 0)
        return 0;
    // The start day is brought into the range 1 to the cycle length. With a length of 14, a start
    // of 28 leaves remainder 0 and becomes day 14, since a day 0 would not exist.
    int o = k.zactur % delka;
    if (o == 0)
        o = delka;
    const COleDateTime start = InitDatum(k.obdobi.GetRok(), k.obdobi.GetMesic(), quint16(o));
    const qint32 rozdil = GetRozdilDnu(d, start);
    // The second modulo keeps the index from going negative: a difference of -3 with length 7
    // gives -3, then 4. With start day 3 in a month of 30 days, the first of the next month is 28
    // days later and takes entry 0.
    return k.minsmena[std::size_t(((rozdil % delka) + delka) % delka)];
}

// Item 6000 unpacked by GetUvazek. Without the item polozka is null and the other fields stay 0,
// which the rules treat as the plain weekly kind.
struct PracDobaUvazek
{
    const CBoMzdaS* polozka = nullptr;
    // The kind of schedule. Kinds 0 and 1 follow Monday to Friday, 2, 10 and 11 read the shift
    // calendar, 40 and 41 hold minutes for a whole month, and 50 takes its figures from item 6001.
    quint8 rozvrh = 0;
    // Minutes of one day, except for the kinds 40 and 41, where GetFondRezimu returns the value as
    // the total of the month.
    qint32 rezim = 0;
    qint32 uvazek = 0;
    quint8 odmenovani = 0;
    // Bit 0x01 is the holiday option and bit 0x02 keeps the calendar's real minutes in place of a
    // fixed shift length; both are heeded through the two helpers below.
    quint8 volby = 0;
};

PracDobaUvazek pracDobaUvazek(const CBoPomerMes& pm)
{
    PracDobaUvazek u;
    u.polozka = pm.GetUvazek(&u.rozvrh, &u.rezim, &u.uvazek, &u.odmenovani, &u.volby);
    return u;
}

bool pracDobaZvlastni(quint8 rozvrh)
{
    return IsRozvrhZvlastni(rozvrh);
}

// Leave counted on a public holiday: option 0x01 with a calendar kind.
bool pracDobaVolbaSvatek(const PracDobaUvazek& u)
{
    return (u.volby & 0x01) != 0 && pracDobaZvlastni(u.rozvrh);
}

// Option 0x02 with a calendar kind. GetPulDnyDovolene then weighs leave by minutes, and
// pracDobaPravidla leaves the minutes of a day unscaled.
bool pracDobaVolbaRezim(const PracDobaUvazek& u)
{
    return (u.volby & 0x02) != 0 && pracDobaZvlastni(u.rozvrh);
}

quint8 pracDobaZakon(const CBoPomerMes& pm)
{
    return pm.GetPomer() ? pm.GetPomer()->GetPlatovyZakon() : 0;
}

// The component counts every calendar day: law codes 5 and 8 with the compensation methods.
bool pracDobaKazdyDen(const CBoPomerMes& pm, quint16 kod)
{
    const quint8 zakon = pracDobaZakon(pm);
    if (zakon != 5 && zakon != 8)
        return false;
    const quint8 v = pracDobaVypocet(pm.FindKontext(), kod);
    return IsVypocet(v, VypocetSkupina::NahradaVolna);
}

bool pracDobaDovolenaPravidlo(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 v = pracDobaVypocet(kontext, kod);
    // The compensation method follows the leave rule for code 2005 alone. Absences under this rule
    // skip public holidays unless option 0x01 is set.
    return IsVypocet(v, VypocetSkupina::Dovolena) || (v == Vypocet::INT_NAHR_MINZK && kod == 2005);
}

bool pracDobaPredZacatkem(const CBoPomerMes& pm, const COleDateTime& d)
{
    const CAoPracPomerS* p = pm.GetPomer();
    // No relation or no start date means no lower limit, so the day is not before the start.
    // pracDobaPoKonci treats a missing end the same way.
    return p && pracDobaPlatne(p->praczac) && d < p->praczac;
}

bool pracDobaPoKonci(const CBoPomerMes& pm, const COleDateTime& d)
{
    const CAoPracPomerS* p = pm.GetPomer();
    return p && pracDobaPlatne(p->prackon) && p->prackon < d;
}

// The relation's first and last day of the month: 32 and 0 when it does not reach into it.
void pracDobaOkno(const CBoPomerMes& pm, const CAoObdobi& obdobi, int& prvni, int& posledni)
{
    if (pm.GetPomer()) {
        pm.GetPomer()->GetDnyObdobi(obdobi, prvni, posledni);
        return;
    }
    // Without a relation the whole month counts as its window.
    prvni = 1;
    posledni = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
}

COleDateTime pracDobaDen(const CAoObdobi& obdobi, int den)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
}

// The calendar's minutes of the days `od` to `po` of the month, each as pracDobaMinutyKalendare
// gives it. In the calendar's own month a day's minutes are those stored for it. For a month
// after it the place in the shift cycle of the month's first day is found once and each further
// day of the month moves it by one (its midnights are consecutive day numbers); the days past
// the month's end and the other cases go through the day's own computation.
void pracDobaMinutyMesice(const CAoPomerKalendarS& k, const CAoObdobi& obdobi, int od, int po,
                          PracDobaDny& minuty)
{
    // The index into minuty is the day less one, so od must be at least 1 and po at most 31; the
    // callers clamp both. An empty window, 32 to 0, leaves the array untouched.
    const COleDateTime prvniDen = pracDobaDen(obdobi, 1);
    const int delka = std::clamp(int(k.delkatur), 0, CAoPomerKalendarS::kDnuCyklu);
    // A month whose first day is a real date of that month: its days are its real dates.
    const bool mesicDni = k.obdobi.GetRok() != 0 && pracDobaPlatne(prvniDen) &&
                          GetObdobiDatumu(prvniDen).IsEqual(obdobi);
    const int dnuMesice = mesicDni ? GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok()) : 0;
    // The short walk is for a month after the calendar's own. An earlier month has no minutes and
    // the calendar's month has stored ones, so neither may be taken from the cycle.
    bool poradi = delka != 0 && mesicDni && !obdobi.IsBefore(k.obdobi) && !obdobi.IsEqual(k.obdobi);
    qint32 rozdilPrvniho = 0;
    if (poradi) {
        int o = k.zactur % delka;
        if (o == 0)
            o = delka;
        const COleDateTime start = InitDatum(k.obdobi.GetRok(), k.obdobi.GetMesic(), quint16(o));
        rozdilPrvniho = GetRozdilDnu(prvniDen, start);
        // Far from the limit of a day difference, where the day's own computation gives 0.
        poradi = pracDobaPlatne(start) && std::abs(rozdilPrvniho) < 1000000;
    }
    // In the calendar's own month each of its days takes the minutes stored for it.
    const int vlastnichDnu = mesicDni && obdobi.IsEqual(k.obdobi) ? dnuMesice : 0;
    // One counter serves both loops: the cycle walk takes the days it can, and the second loop
    // goes on from the day where it stopped.
    int d = od;
    if (poradi && d >= 1) {
        // The place in the cycle of day d is (rozdilPrvniho + d - 1) modulo its length.
        int misto = ((rozdilPrvniho + d - 1) % delka + delka) % delka;
        for (; d <= std::min(po, dnuMesice); ++d) {
            minuty[std::size_t(d - 1)] = k.minsmena[std::size_t(misto)];
            // Stepping by one and wrapping at the cycle length gives the same place as a new
            // modulo: with length 7, place 6 is followed by 0.
            misto = misto + 1 == delka ? 0 : misto + 1;
        }
    }
    // If the cycle walk ran, only days past the month's end are left. If it did not, this loop
    // does the whole range.
    for (; d <= po; ++d) {
        qint32& den = minuty[std::size_t(d - 1)];
        if (d >= 1 && d <= vlastnichDnu)
            den = k.minden[std::size_t(d - 1)];
        else
            den = pracDobaMinutyKalendare(k, pracDobaDen(obdobi, d));
    }
}

// These absences take no minutes from the working time. GetMinutyNepritDatum applies the same
// test, so the figures of single days and of whole months agree on which absences count.
bool pracDobaVyloucenaMinuty(const CBoMesicKontext* kontext, const CBoNeprS& n)
{
    const quint8 v = pracDobaVypocet(kontext, n.kod);
    return n.kod == 2407 || n.kod == 2502 || n.kod == 2503 || v == Vypocet::INT_EVIDD_MINZK ||
           v == Vypocet::INT_ZTR06_MINZ || v == Vypocet::INT_ZTR07_MINZK;
}

// The own absences that begin and end within the month: the walk skips those begun earlier and
// ends at the first that ends later.
template <class F> void pracDobaOknoMesice(const CBoPomerMes& pm, const CAoObdobi& obdobi, F f)
{
    for (const CBoNeprS* n : pm.GetNepritPodleData()) {
        // Records of other origins are passed over before the date tests, so they cannot end the
        // walk.
        if (n->odkud != 0)
            continue;
        if (IsDatumBeforeObdobi(n->zacatek, obdobi))
            continue;
        // The early end relies on GetNepritPodleData returning the absences in date order.
        if (IsDatumAfterObdobi(n->konec, obdobi))
            break;
        f(*n);
    }
}

bool pracDobaVMesici(const CBoNeprS& n, const CAoObdobi& obdobi)
{
    // Both ends must be real dates in the month. The callers can then loop over plain day numbers
    // from start to end; an absence that crosses a month boundary fails the test.
    return pracDobaPlatne(n.zacatek) && pracDobaPlatne(n.konec) &&
           IsDatumInObdobi(n.zacatek, obdobi) && IsDatumInObdobi(n.konec, obdobi);
}

qint32 pracDobaRound(double x)
{
    // Halves are rounded away from zero, so 20.5 becomes 21 and -20.5 becomes -21.
    return qint32(std::llround(x));
}

// The minutes left to work and the absence minutes of each day of the month, as the
// relation-month computation fills them; `kalendar`, when given, gets the calendar's minutes of
// the relation's days of the month (the minutes left to work before the absences).
bool pracDobaNapln(const CBoPomerMes& pm, const CAoObdobi& obdobi, PracDobaDny& kPraci,
                   PracDobaDny& absence, PracDobaDny* kalendar = nullptr)
{
    // The arrays are cleared before the calendar is sought, so the caller has defined zeros even
    // when the result is false.
    kPraci.fill(0);
    absence.fill(0);
    if (kalendar)
        kalendar->fill(0);
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    if (!k)
        return false;
    int prvni = 0, posledni = 0;
    pracDobaOkno(pm, obdobi, prvni, posledni);
    // The window 32 to 0 of a relation outside the month becomes an empty range here, and the
    // array indexes stay within 0 to 30.
    pracDobaMinutyMesice(*k, obdobi, std::max(prvni, 1), std::min(posledni, 31), kPraci);
    if (kalendar)
        *kalendar = kPraci;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // The month's days are consecutive day numbers from its first; an absence gives minutes
    // only on the days from its start to its end (GetMinutyNepritDatum gives the others 0), so
    // the days before its start and after its end are passed over.
    const double prvniDen = dnu > 0 ? pracDobaDen(obdobi, 1).GetValue() : 0.0;
    for (const CBoNeprS& n : pm.m_neprit) {
        if (n.odkud != 0 || pracDobaVyloucenaMinuty(pm.FindKontext(), n) ||
            !pracDobaPlatne(n.zacatek))
            continue;
        const double zacatek = COleDateTime::toLinear(n.zacatek.GetValue());
        const bool konci = pracDobaPlatne(n.konec);
        const double konec = konci ? COleDateTime::toLinear(n.konec.GetValue()) : 0.0;
        for (int d = 1; d <= dnu; ++d) {
            const double den = prvniDen + (d - 1);
            if (den < zacatek)
                continue;
            // The days run upwards, so the first one past the end finishes this absence. Without
            // an end date it runs to the end of the month.
            if (konci && konec < den)
                break;
            const qint32 m = pm.GetMinutyNepritDatum(pracDobaDen(obdobi, d), n);
            if (m == 0)
                continue;
            std::size_t i = std::size_t(d - 1);
            // Overlapping absences cannot push the remaining minutes below 0, while the absence
            // total keeps them in full. With 480 planned and two absences of 300 the rest goes
            // 180, then 0, and the absence is 600.
            kPraci[i] = std::max(0, kPraci[i] - m);
            absence[i] += m;
        }
    }
    return true;
}

qint32 pracDobaPocdalPul(qint32 pocdal)
{
    // The upper 16 bits of the column count half-days. A count of 41 gives 20.5 and is rounded to
    // 21 days.
    const qint16 pul = qint16(quint32(pocdal) >> 16);
    return pracDobaRound(pul / 2.0);
}

const CBoMzdaS* pracDobaSouhrn(const CBoPomerMes& pm)
{
    // The summary is item 6001 with origin 0 and number 1. The schedule kind 50 has no day pattern
    // in these computations and takes its month totals from it.
    for (const CBoMzdaS& p : pm.m_polozky) {
        if (p.odkud == 0 && p.kod == 6001 && p.cislo == 1)
            return &p;
    }
    return nullptr;
}

} // namespace

// ---- item 6000 ----

const CBoMzdaS* CBoPomerMes::FindPolozka6000Odkud(quint8 odkud) const
{
    return FindPolozkaOdkud(6000, odkud);
}

const CBoMzdaS* CBoPomerMes::FindPolozkaOdkud(quint16 kod, quint8 odkud) const
{
    for (const CBoMzdaS& p : m_polozky) {
        // The items are in ascending order of origin, so none of the wanted origin can follow a
        // higher one.
        if (p.odkud > odkud)
            break;
        if (p.odkud == odkud && p.kod == kod)
            return &p;
    }
    return nullptr;
}

const CBoMzdaS* CBoPomerMes::GetUvazek(quint8* rozvrh, qint32* rezim, qint32* uvazek,
                                       quint8* odmenovani, quint8* volby) const
{
    const CBoMzdaS* p = FindPolozka6000();
    if (!p) {
        // Only the kind is written when item 6000 is missing. The other outputs keep what the
        // caller put there, which is why callers set them to 0 first.
        if (rozvrh)
            *rozvrh = 0;
        return nullptr;
    }
    const quint32 pocjed = quint32(p->pocjed);
    // One column carries three values: bits 16 to 23 the kind, 8 to 15 odmenovani and 0 to 7 the
    // options. 0x000B0301 means kind 11, odmenovani 3 and option 0x01.
    const quint8 druh = quint8((pocjed >> 16) & 0xFF);
    qint32 dohodnuto = p->sazba;
    // For kind 2 without agreed minutes the first seven days of the cycle are spread over five
    // days. Four shifts of 600 minutes make 2400, so 480 a day. Without a calendar the value stays
    // 0.
    if (druh == 2 && dohodnuto == 0) {
        if (const CAoPomerKalendarS* k = pracDobaKalendar(*this)) {
            qint32 tyden = 0;
            for (std::size_t d = 0; d < 7; ++d)
                tyden += k->minsmena[d];
            dohodnuto = tyden / 5;
        }
    }
    if (rozvrh)
        *rozvrh = druh;
    if (rezim)
        *rezim = p->hodnota;
    if (uvazek)
        *uvazek = dohodnuto;
    if (odmenovani)
        *odmenovani = quint8((pocjed >> 8) & 0xFF);
    if (volby)
        *volby = quint8(pocjed & 0xFF);
    return p;
}

const CBoMzdaS* CBoPomerMes::FindUvazek(quint8* rozvrh, qint32* rezim, qint32* uvazek,
                                        quint8* odmenovani, quint8* volby) const
{
    return GetUvazek(rozvrh, rezim, uvazek, odmenovani, volby);
}

qint32 CBoPomerMes::GetRezimDenne() const
{
    // The output is set to 0 beforehand because GetUvazek leaves it alone when there is no item.
    qint32 r = 0;
    return GetUvazek(nullptr, &r) ? r : 0;
}

qint32 CBoPomerMes::GetUvazekDenne() const
{
    qint32 u = 0;
    return GetUvazek(nullptr, nullptr, &u) ? u : 0;
}

qint32 CBoPomerMes::GetUvazekTydne() const
{
    // A week is taken as five days: 480 minutes a day make 2400.
    return GetUvazekDenne() * 5;
}

qint32 CBoPomerMes::GetStanPracDobaDenne(const CAoObdobi& obdobi) const
{
    quint8 druh = 0;
    qint32 rezim = 0;
    GetUvazek(&druh, &rezim);
    const qint32 stan = m_pomer ? m_pomer->stan_pdoba : 0;
    // The default depends on the year asked for; without a context the constant of 480 minutes
    // stands in for it.
    auto firemni = [this, &obdobi] {
        return FindKontext() ? qint32(GetKontext().GetStavDefault().GetPracDoba(obdobi.GetRok(),
                                                                                kPracDobaVychozi))
                             : kPracDobaVychozi;
    };
    qint32 vysledek = stan;
    if (stan == -2)
        vysledek = firemni();
    else if (stan == -1)
        vysledek = (druh == 40 || druh == 41) ? firemni() : rezim;
    // A result of 0 from any branch, including a missing relation, becomes 480, so callers never
    // get an empty day.
    return vysledek == 0 ? kPracDobaVychozi : vysledek;
}

qint32 CBoPomerMes::GetStanPracDobaTydne(const CAoObdobi& obdobi) const
{
    return GetStanPracDobaDenne(obdobi) * 5;
}

qint32 CBoPomerMes::GetTydenniPracDoba(const CAoObdobi& obdobi) const
{
    quint8 druh = 0;
    const CBoMzdaS* polozka = GetUvazek(&druh);
    CAoUvazekPolozka uvazek;
    uvazek.druh = druh;
    uvazek.hodnota = polozka ? polozka->hodnota : 0;
    uvazek.sazba = polozka ? polozka->sazba : 0;
    const CAoPomerKalendarS* kalendar = pracDobaKalendar(*this);
    TydenniRozvrh rozvrh{};
    if (kalendar) {
        // The leading days of the shift cycle are handed over as the week's schedule; without a
        // calendar a null pointer tells the rule that there is none.
        for (std::size_t d = 0; d < rozvrh.size(); ++d)
            rozvrh[d] = quint16(kalendar->minsmena[d]);
    }
    // The leading colons call the free function of the rules. Without them the name would mean
    // this method.
    return ::GetTydenniPracDoba(uvazek, kalendar ? &rozvrh : nullptr, GetStanPracDobaTydne(obdobi));
}

namespace {

// The ratio of the kinds 2 and 11 by their calendar: a divisor of 0 gives the neutral 1.0.
double pracDobaPodil(double citatel, double jmenovatel)
{
    // A zero divisor gives 1.0, so amounts multiplied by the ratio stay as they are.
    return jmenovatel == 0 ? 1.0 : citatel / jmenovatel;
}

double pracDobaPomer(const CBoPomerMes& pm, bool ctyriMista)
{
    PracDobaUvazek u = pracDobaUvazek(pm);
    if (!u.polozka)
        return 1.0;
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    // These sums are used only by kind 11 with a calendar whose cycle is not a week tied to week
    // days.
    qint64 f1 = 0, f2 = 0;
    for (const CBoMzdaS& p : pm.m_polozky) {
        if (p.odkud == 0 && p.kod == 6001 && p.cislo == 1) {
            f1 += p.sazba;
            f2 += p.cislo_stred;
        }
    }
    // The function reads the calendar without a test, so it may be called only in branches where k
    // is known to exist.
    auto cyklus = [k] {
        qint64 s = 0;
        for (int d = 0; d < std::min(int(k->delkatur), CAoPomerKalendarS::kDnuCyklu); ++d)
            s += k->minsmena[std::size_t(d)];
        return s;
    };
    // Kind 11 without a calendar is treated like kind 1, which also guarantees a calendar in the
    // later branch for kind 11.
    if (u.rozvrh == 1 || (u.rozvrh == 11 && !k)) {
        if (u.rezim == 0)
            return 1.0;
        // Integer division cuts the ratio to four places: 300 of 450 minutes gives 3000000 / 450 =
        // 6666, so 0.6666. The variant below keeps full precision. Other branches ignore
        // ctyriMista.
        if (ctyriMista)
            return double(qint64(u.uvazek) * 10000 / u.rezim) / 10000.0;
        return double(u.uvazek) / double(u.rezim);
    }
    // Half-time example: 1200 minutes in the cycle against 480 times 5 give 0.5.
    if (u.rozvrh == 2)
        return k ? pracDobaPodil(double(cyklus()), double(u.rezim) * 5) : 1.0;
    if (u.rozvrh == 11) {
        if (k->delkatur == 7 && k->vazanyNaDny)
            return pracDobaPodil(double(cyklus()), double(u.rezim) * 5);
        return pracDobaPodil(double(f1), double(f2));
    }
    return 1.0;
}

} // namespace

double CBoPomerMes::GetPomerUvazku() const
{
    return pracDobaPomer(*this, false);
}

double CBoPomerMes::GetPomerUvazku4() const
{
    return pracDobaPomer(*this, true);
}

namespace {

// GetHodinyDne for the days of a walk over a month: the schedule, the agreed minutes and the
// component's rule are read once. The relation month must not change while the walk lasts.
class PracDobaHodinyDnu
{
public:
    PracDobaHodinyDnu(const CBoPomerMes& pm, quint16 kod)
    {
        quint8 druh = 0;
        pm.GetUvazek(&druh, nullptr, &m_uvazek);
        // The kinds 0 and 1 need no calendar, so just one of the two following members is filled
        // and Den reads only that one.
        m_podleTydne = druh == 0 || druh == 1;
        if (m_podleTydne)
            m_kazdyDen = pracDobaKazdyDen(pm, kod);
        else
            m_kalendar = pracDobaKalendar(pm);
    }

    // GetHodinyDne(datum, kod); `denTydne` is GetDenTydne(datum) (Monday 1 ... Sunday 7, 0
    // when not a valid date), which a walk knows already.
    qint32 Den(const COleDateTime& datum, int denTydne) const
    {
        if (m_podleTydne) {
            const bool poPa = pracDobaPlatne(datum) && denTydne <= 5;
            // The condition covers both parts before the question mark: a component that counts
            // every calendar day gets the agreed minutes at weekends too, others only from Monday
            // to Friday.
            return m_kazdyDen || poPa ? m_uvazek : 0;
        }
        return m_kalendar ? pracDobaMinutyKalendare(*m_kalendar, datum) : 0;
    }

private:
    qint32 m_uvazek = 0;
    bool m_podleTydne = false;
    bool m_kazdyDen = false;
    const CAoPomerKalendarS* m_kalendar = nullptr;
};

} // namespace

qint32 CBoPomerMes::GetHodinyDne(const COleDateTime& datum, quint16 kod) const
{
    // This reads the schedule anew on each call. Loops over a month should keep one
    // PracDobaHodinyDnu instead, as GetFondVPomeru does.
    return PracDobaHodinyDnu(*this, kod).Den(datum, GetDenTydne(datum));
}

bool CBoPomerMes::IsPoPa(const COleDateTime& datum)
{
    // Only the day of the week is judged, so a public holiday on a Tuesday still counts.
    return pracDobaPlatne(datum) && GetDenTydne(datum) <= 5;
}

quint16 CBoPomerMes::GetPocetDnuPoPa(const CAoObdobi& obdobi)
{
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    if (dnu == 0)
        return 0;
    // A month with days has real dates: each day is one later in the week than the day before.
    return quint16(std::popcount(MaskaPoPa(GetDenTydne(pracDobaDen(obdobi, 1)) - 1, dnu)));
}

qint32 CBoPomerMes::GetFondPoPa(const CAoObdobi& obdobi, quint16 minuty)
{
    return qint32(GetPocetDnuPoPa(obdobi)) * minuty;
}

bool CBoPomerMes::IsObdobiPredAktualnim(const CAoObdobi& obdobi) const
{
    // Without a context there is no current month to compare with, and the answer is false.
    return FindKontext() && obdobi.IsBefore(GetKontext().GetAktualniObdobi());
}

// ---- working days and funds ----

namespace {

bool pracDobaPracDen(const CBoPomerMes& pm, const COleDateTime& datum, quint16 kod, bool poPa)
{
    const PracDobaUvazek u = pracDobaUvazek(pm);
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    const bool dovolena =
        pracDobaDovolenaPravidlo(pm.FindKontext(), kod) && !pracDobaVolbaSvatek(u);
    if (dovolena) {
        // For leave, one variant drops public holidays and the other drops weekends. On a holiday
        // Tuesday IsPracDen answers no, while IsPracDenPoPa goes on to the calendar; on a Saturday
        // with a shift it is the other way round.
        if (poPa ? !CBoPomerMes::IsPoPa(datum) : pracDobaSvatek(pm.FindKontext(), datum))
            return false;
    }
    if (pracDobaPredZacatkem(pm, datum) || pracDobaPoKonci(pm, datum))
        return false;
    const bool kazdyDen = pracDobaKazdyDen(pm, kod);
    // Where a calendar exists it decides for every schedule kind, so the Monday to Friday rule
    // below is reached only without one.
    if (k)
        return kazdyDen || pracDobaMinutyKalendare(*k, datum) != 0;
    // Kinds other than 0 and 1 depend on a calendar; lacking it, they have no working days at all.
    if (u.rozvrh != 0 && u.rozvrh != 1)
        return false;
    return kazdyDen || CBoPomerMes::IsPoPa(datum);
}

} // namespace

bool CBoPomerMes::IsPracDen(const COleDateTime& datum, quint16 kod) const
{
    return pracDobaPracDen(*this, datum, kod, false);
}

bool CBoPomerMes::IsPracDenPoPa(const COleDateTime& datum, quint16 kod) const
{
    return pracDobaPracDen(*this, datum, kod, true);
}

quint16 CBoPomerMes::GetPocetPracDnu(const COleDateTime& od, const COleDateTime& do_,
                                     quint16 kod) const
{
    quint16 n = 0;
    if (!pracDobaPlatne(od) || !pracDobaPlatne(do_))
        return 0;
    // Both ends are included, so equal dates test one day, and a start after the end tests none.
    for (COleDateTime d = od; !(do_ < d); AddDny(d, 1))
        n += IsPracDen(d, kod) ? 1 : 0;
    return n;
}

quint16 CBoPomerMes::GetPulDnyDovolene(const CAoObdobi& obdobi, COleDateTime od, qint16 minOd,
                                       COleDateTime do_, qint16 minDo) const
{
    // Only a real month limits the dates. With any other period the range is taken as given.
    if (obdobi.GetMesic() >= 1 && obdobi.GetMesic() <= 12 && obdobi.GetRok() > 1990) {
        const COleDateTime prvni = pracDobaDen(obdobi, 1);
        const COleDateTime posledni =
            pracDobaDen(obdobi, GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok()));
        if (od < prvni)
            od = prvni;
        if (posledni < do_)
            do_ = posledni;
    }
    const PracDobaUvazek u = pracDobaUvazek(*this);
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    // Here leave is weighed by shift minutes. Three shifts of 480 with a partial first day make
    // 1440 - 240 = 1200; divided by half a shift, 240, that gives 5 half-days.
    if (pracDobaVolbaRezim(u) && k) {
        qint64 suma = 0;
        for (COleDateTime d = od; pracDobaPlatne(d) && !(do_ < d); AddDny(d, 1)) {
            if (IsPracDen(d, kPracDobaDovolena))
                suma += GetHodinyDne(d, kPracDobaDovolena);
        }
        if (minOd != -1)
            suma -= GetHodinyDne(od, kPracDobaDovolena) / 2;
        if (minDo != -1)
            suma -= GetHodinyDne(do_, kPracDobaDovolena) / 2;
        // The fixed shift length goes before the daily minutes of the schedule. The halving is
        // done in integers, and a divisor of 0 yields 0 half-days.
        const qint32 delitel = (k->minpronepr != 0 ? k->minpronepr : u.rezim) / 2;
        return delitel == 0 ? 0 : quint16(suma / delitel);
    }
    // Without the option each working day is two half-days, and a given number of minutes at
    // either end, meaning other than -1, takes one off: three days with a partial start give 5.
    qint32 pul = 2 * GetPocetPracDnu(od, do_, kPracDobaDovolena);
    pul -= minOd != -1 ? 1 : 0;
    pul -= minDo != -1 ? 1 : 0;
    return quint16(pul);
}

quint8 CBoPomerMes::GetPocetDnuAbsence(int prvni, int posledni, const CAoObdobi& obdobi) const
{
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k)
        return 0;
    // A bound of 0 means the edge of the month. The range is then narrowed to the relation's own
    // days and to the 31 places of the arrays.
    if (prvni == 0)
        prvni = 1;
    if (posledni == 0)
        posledni = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    int od = 0, do_ = 0;
    pracDobaOkno(*this, obdobi, od, do_);
    prvni = std::max(prvni, od);
    posledni = std::min({posledni, do_, 31});
    quint8 n = 0;
    quint8 druh = 0;
    GetUvazek(&druh);
    // Kind 50 has no minutes for single days, so each day from Monday to Friday in the range is
    // counted.
    if (druh == 50) {
        for (int d = prvni; d <= posledni; ++d)
            n += IsPoPa(pracDobaDen(obdobi, d)) ? 1 : 0;
        return n;
    }
    // The array of remaining minutes is filled on demand and kept with the relation month. It has
    // to be asked for before the pointer is read, or the pointer may still be null.
    NaplnDnyPokudChybi(obdobi);
    const auto* kPraci = m_pDnyMinuty.Get();
    if (!kPraci)
        return 0;
    for (int d = prvni; d <= posledni; ++d) {
        const std::size_t i = std::size_t(d - 1);
        // A day counts only when it was planned and nothing of it is left to work. With 480
        // planned, an absence of 240 leaves 240 and the day does not count.
        n += (k->minden[i] != 0 && (*kPraci)[i] == 0) ? 1 : 0;
    }
    return n;
}

namespace {

// The minutes of the day for the component left after the month's absences on it.
qint32 pracDobaZbyva(const CBoPomerMes& pm, const COleDateTime& d, quint16 kod, bool bezSvatku)
{
    qint32 zbyva = pm.GetHodinyDne(d, kod);
    for (const CBoNeprS& n : pm.m_neprit) {
        // With bezSvatku the absence 2001 does not use up the day, so a day covered only by it
        // still has minutes left.
        if (pracDobaVyloucenaMinuty(pm.FindKontext(), n) || (bezSvatku && n.kod == 2001))
            continue;
        zbyva -= pm.GetMinutyNepritDatum(d, n);
    }
    // Absences that together exceed the day's plan leave 0, not a negative rest.
    return std::max(0, zbyva);
}

COleDateTime pracDobaVznik(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool jenStare)
{
    const CAoPracPomerS* p = pm.GetPomer();
    // A relation that began earlier, or has no start date, qualifies from the first of the month
    // without any search for a working day.
    if (!p || !pracDobaPlatne(p->praczac) || IsDatumBeforeObdobi(p->praczac, obdobi))
        return pracDobaDen(obdobi, 1);
    if (IsDatumAfterObdobi(p->praczac, obdobi))
        return InitDatumNull();
    const PracDobaUvazek u = pracDobaUvazek(pm);
    // In these cases no usable day plan is consulted, and the week days alone decide.
    const bool bezKalendare = u.odmenovani == 3 || u.odmenovani == 50 || u.rezim == 0;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // The rule from 2008 is for employment only: agreements, help and the other kinds that
    // are no employment keep the older rule.
    const bool nove = !jenStare && p->praczac.GetYear() >= 2008 && p->IsPracPomer(obdobi);
    // Under the older rule a start before 1996 is taken as it stands, even on a day off.
    if (!nove && p->praczac.GetYear() < 1996)
        return p->praczac;
    for (int d = p->praczac.GetDay(); d <= dnu; ++d) {
        const COleDateTime den = pracDobaDen(obdobi, d);
        bool plati = false;
        // The newer rule counts a public holiday from Monday to Friday as a possible first day: it
        // uses IsPracDenPoPa and does not let absence 2001 take up the day. The older rule below
        // excludes both.
        if (nove)
            plati = bezKalendare ? CBoPomerMes::IsPoPa(den)
                                 : pm.IsPracDenPoPa(den, kPracDobaDovolena) &&
                                       pracDobaZbyva(pm, den, kPracDobaDovolena, true) > 0;
        else
            plati = bezKalendare
                        ? CBoPomerMes::IsPoPa(den) && !pracDobaSvatek(pm.FindKontext(), den)
                        : pm.IsPracDen(den, kPracDobaDovolena) &&
                              pracDobaZbyva(pm, den, kPracDobaDovolena, false) > 0;
        if (plati)
            return den;
    }
    // When no day from the start to the month's end qualifies, the null date tells the caller so.
    return InitDatumNull();
}

} // namespace

COleDateTime CBoPomerMes::GetDenNastupu(const CAoObdobi& obdobi) const
{
    const CAoPracPomerS* p = GetPomer();
    const bool zacatek = p && pracDobaPlatne(p->praczac);
    if (zacatek && IsDatumAfterObdobi(p->praczac, obdobi))
        return InitDatumNull();
    // Unlike pracDobaVznik, a relation begun earlier is searched as well, from the first of the
    // month.
    const int prvni = zacatek && !IsDatumBeforeObdobi(p->praczac, obdobi) ? p->praczac.GetDay() : 1;
    const PracDobaUvazek u = pracDobaUvazek(*this);
    const bool bezKalendare = u.odmenovani == 3 || u.odmenovani == 50 || u.rezim == 0;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int d = prvni; d <= dnu; ++d) {
        const COleDateTime den = pracDobaDen(obdobi, d);
        // With a usable schedule the first day that still has minutes after its absences is taken,
        // so days wholly covered by leave or sickness are passed over.
        if (bezKalendare ? IsPoPa(den) && !pracDobaSvatek(FindKontext(), den)
                         : pracDobaZbyva(*this, den, kPracDobaDovolena, false) > 0)
            return den;
    }
    return InitDatumNull();
}

COleDateTime CBoPomerMes::GetDenVznikuUcasti(const CAoObdobi& obdobi) const
{
    return pracDobaVznik(*this, obdobi, false);
}

COleDateTime CBoPomerMes::GetDenVznikuUcasti07(const CAoObdobi& obdobi) const
{
    return pracDobaVznik(*this, obdobi, true);
}

quint16 CBoPomerMes::GetPocetDnuPoPaVPomeru(const CAoObdobi& obdobi) const
{
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    // IsPoPa of each day: a day that is no date has no day of the week (0).
    const DatumyMesice datumy(obdobi.GetRok(), obdobi.GetMesic());
    return quint16(datumy.PocetDnuPoPa(std::max(prvni, 1), posledni));
}

qint32 CBoPomerMes::GetFondVPomeru(const CAoObdobi& obdobi) const
{
    quint8 druh = 0;
    GetUvazek(&druh);
    // Kind 50 has no daily plan to add up, so its fund comes from item 6001.
    if (druh == 50) {
        qint32 suma = 0;
        for (const CBoMzdaS& p : m_polozky) {
            if (p.odkud == 0 && p.kod == 6001 && p.cislo == 1)
                suma += p.sazba;
        }
        return suma;
    }
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    qint32 suma = 0;
    const DatumyMesice datumy(obdobi.GetRok(), obdobi.GetMesic());
    // The planned minutes are added for the days within the relation; absences are not taken off.
    // The schedule is read once here and not for each day.
    const PracDobaHodinyDnu hodiny(*this, kPracDobaDovolena);
    for (int d = std::max(prvni, 1); d <= posledni; ++d)
        suma += hodiny.Den(datumy.Den(quint16(d)), datumy.DenTydne(quint16(d)));
    return suma;
}

namespace {

quint16 pracDobaSumaDnu(const CBoPomerMes& pm, int prvni, int posledni, bool kPraci, bool absence)
{
    // The arrays as the month's computation left them; none, no sum.
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    // Both arrays are read as they are and are not filled on demand here, unlike in
    // GetPocetDnuAbsence, so the month's computation has to run first.
    const auto* praci = pm.m_pDnyMinuty.Get();
    const auto* nepr = pm.m_pDnyHodnoty.Get();
    if (!k || !praci || !nepr)
        return 0;
    if (prvni == 0)
        prvni = 1;
    // An open upper bound means the last day of the calendar's own month, which is the month the
    // arrays belong to.
    if (posledni == 0)
        posledni = GetPocetDnu(k->obdobi.GetMesic(), k->obdobi.GetRok());
    quint16 suma = 0;
    for (int d = std::max(prvni, 1); d <= std::min(posledni, 31); ++d) {
        const std::size_t i = std::size_t(d - 1);
        suma += quint16((kPraci ? (*praci)[i] : 0) + (absence ? (*nepr)[i] : 0));
    }
    return suma;
}

} // namespace

quint16 CBoPomerMes::SumaMinutKPrace(int prvni, int posledni) const
{
    return pracDobaSumaDnu(*this, prvni, posledni, true, false);
}

quint16 CBoPomerMes::SumaMinutAbsence(int prvni, int posledni) const
{
    return pracDobaSumaDnu(*this, prvni, posledni, false, true);
}

quint16 CBoPomerMes::SumaMinutPolozky(const CBoMzdaS& polozka) const
{
    // The item carries its day range in the upper bytes: bits 16 to 23 the first day, 24 to 31 the
    // last. 0x0F030000 means days 3 to 15, and a byte of 0 means the edge of the month.
    const quint32 pocjed = quint32(polozka.pocjed);
    return pracDobaSumaDnu(*this, int((pocjed >> 16) & 0xFF), int((pocjed >> 24) & 0xFF), true,
                           true);
}

quint16 CBoPomerMes::SumaMinutRozsahu(const CBoMzdaS& polozka) const
{
    // Here the range sits in the low bytes of another column, the first day lowest: 0x0F03 again
    // means days 3 to 15.
    return pracDobaSumaDnu(*this, polozka.cislo_obj & 0xFF, (polozka.cislo_obj >> 8) & 0xFF, true,
                           true);
}

namespace {

void pracDobaDnyKalendare(const CAoPomerKalendarS& k, qint32& minuty, qint32& dny)
{
    minuty = dny = 0;
    // The whole stored month is added, without regard to the relation's first and last day or to
    // absences.
    for (quint16 m : k.minden) {
        minuty += m;
        dny += m != 0 ? 1 : 0;
    }
}

} // namespace

qint32 CBoPomerMes::GetFondRezimu(const CAoObdobi& obdobi, qint32* dny) const
{
    const PracDobaUvazek u = pracDobaUvazek(*this);
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    qint32 minuty = 0, pocet = 0;
    switch (u.rozvrh) {
    case 10:
        if (k)
            pracDobaDnyKalendare(*k, minuty, pocet);
        break;
    // Kind 11 counts days from Monday to Friday times rezim, although it has a calendar; 22 days
    // of 480 give 10560. The calendar serves only as a condition, and without it the fund is 0.
    case 11:
        if (k) {
            pocet = GetPocetDnuPoPa(obdobi);
            minuty = pocet * u.rezim;
        }
        break;
    // The stored value is the total of the month, and no day count can be derived, so the count
    // stays 0.
    case 40:
    case 41:
        minuty = u.rezim;
        break;
    case 50:
        if (const CBoMzdaS* s = pracDobaSouhrn(*this)) {
            minuty = s->hodnota;
            pocet = pracDobaPocdalPul(s->pocdal);
        }
        break;
    // Kind 2 falls in here as well, while GetFondUvazku reads the calendar for it.
    default:
        pocet = GetPocetDnuPoPa(obdobi);
        minuty = pocet * u.rezim;
        break;
    }
    if (dny)
        *dny = pocet;
    return minuty;
}

qint32 CBoPomerMes::GetFondUvazku(const CAoObdobi& obdobi, qint32* dny) const
{
    const PracDobaUvazek u = pracDobaUvazek(*this);
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    qint32 minuty = 0, pocet = 0;
    switch (u.rozvrh) {
    case 2:
    case 10:
    case 11:
        if (k)
            pracDobaDnyKalendare(*k, minuty, pocet);
        break;
    case 40:
    case 41:
        minuty = u.uvazek;
        break;
    case 50:
        // The agreed fund is taken from other parts of the same summary item than in
        // GetFondRezimu: sazba for the minutes and the low byte of pocdal for the half-days.
        if (const CBoMzdaS* s = pracDobaSouhrn(*this)) {
            minuty = s->sazba;
            // This count is cut and not rounded: 41 half-days give 20 days, where
            // pracDobaPocdalPul would give 21.
            pocet = (s->pocdal & 0xFF) / 2;
        }
        break;
    default:
        pocet = GetPocetDnuPoPa(obdobi);
        minuty = pocet * u.uvazek;
        break;
    }
    if (dny)
        *dny = pocet;
    return minuty;
}

qint32 CBoPomerMes::GetMinutyDneUvazku(const COleDateTime& datum) const
{
    if (!pracDobaPlatne(datum))
        return 0;
    const PracDobaUvazek u = pracDobaUvazek(*this);
    switch (u.rozvrh) {
    case 10:
    case 11: {
        const CAoPomerKalendarS* k = pracDobaKalendar(*this);
        // The minutes are picked by day number alone, so the date has to lie in the calendar's own
        // month.
        return k ? k->minden[std::size_t(datum.GetDay() - 1)] : 0;
    }
    case 40:
    case 41:
    case 50:
        // These kinds have no minutes for a single day.
        return 0;
    default:
        return IsPoPa(datum) ? u.uvazek : 0;
    }
}

qint32 CBoPomerMes::GetFondKalendare(qint32* dny) const
{
    qint32 minuty = 0, pocet = 0;
    if (const CAoPomerKalendarS* k = pracDobaKalendar(*this)) {
        pracDobaDnyKalendare(*k, minuty, pocet);
    } else {
        // Without a calendar only the month kinds still have a total to offer; for the others both
        // values stay 0.
        const PracDobaUvazek u = pracDobaUvazek(*this);
        if (u.rozvrh == 40 || u.rozvrh == 41)
            minuty = u.uvazek;
    }
    if (dny)
        *dny = pocet;
    return minuty;
}

// ---- absence time ----

bool CBoPomerMes::GetDnyKalendare(std::array<qint32, 31>& kPraci,
                                  std::array<qint32, 31>& absence) const
{
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k) {
        kPraci.fill(0);
        absence.fill(0);
        return false;
    }
    // The calendar's own month is used, so the minutes come from those stored for each day and not
    // from the continued cycle.
    return pracDobaNapln(*this, k->obdobi, kPraci, absence);
}

CBoPomerMes::RozborDnuCasy CBoPomerMes::RozborDnu(const CAoObdobi& obdobi) const
{
    RozborDnuCasy casy;
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    const CBoMesicKontext* kontext = FindKontext();
    // The split needs the holidays of the context and a calendar of exactly this month; otherwise
    // the untouched result is returned.
    if (!k || !kontext || !k->obdobi.IsEqual(obdobi))
        return casy;
    PracDobaDny kPraci{};
    PracDobaDny absence{};
    pracDobaNapln(*this, obdobi, kPraci, absence);
    std::array<bool, 31> svatek{};
    const CAoStavKonfig& konfig = kontext->GetKonfig();
    // FindSvatek continues after the holiday handed to it, so the loop visits the month's holidays
    // one after another until it gets null.
    for (const CAoSvatek* s = konfig.FindSvatek(obdobi); s; s = konfig.FindSvatek(obdobi, s))
        svatek[std::size_t(s->datum.GetDay() - 1)] = true;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (std::size_t d = 0; d < std::size_t(dnu); ++d) {
        // Each day goes wholly to one side, so the holiday and ordinary figures together give the
        // totals of pracDobaNapln.
        if (svatek[d]) {
            casy.svatky += kPraci[d];
            casy.absenceSvatky += absence[d];
        } else {
            casy.odpracovano += kPraci[d];
            casy.absence += absence[d];
        }
    }
    return casy;
}

qint32 CBoPomerMes::GetMinutyNepritDatum(const COleDateTime& datum, const CBoNeprS& n) const
{
    if (pracDobaVyloucenaMinuty(FindKontext(), n) || !pracDobaPlatne(datum) ||
        !pracDobaPlatne(n.zacatek))
        return 0;
    // A missing end date leaves the absence open, so later days still belong to it.
    if (datum < n.zacatek || (pracDobaPlatne(n.konec) && n.konec < datum))
        return 0;
    // The day has to be a working day for this very code: leave takes nothing on a public holiday
    // unless option 0x01 is set, while other codes may.
    if (!IsPracDen(datum, n.kod))
        return 0;
    const qint32 den = GetHodinyDne(datum, n.kod);
    // The value -1 means the whole day, and any other, 0 included, is taken as given. The start is
    // tested first, so an absence of one day uses minzac and its minkon is not read.
    if (datum == n.zacatek)
        return n.minzac == -1 ? den : n.minzac;
    if (pracDobaPlatne(n.konec) && datum == n.konec)
        return n.minkon == -1 ? den : n.minkon;
    return den;
}

namespace {

// What is decided once for an absence before its days are walked. It holds a pointer to the
// relation month's calendar and must not outlive it.
struct PracDobaNeprPravidla
{
    PracDobaUvazek u;
    const CAoPomerKalendarS* k = nullptr;
    bool dovolena = false; // skips public holidays
    bool kazdyDen = false; // every day contributes 0
    bool skalovat = false; // a fixed shift length rescales the day's minutes
};

PracDobaNeprPravidla pracDobaPravidla(const CBoPomerMes& pm, const CBoNeprS& n)
{
    PracDobaNeprPravidla r;
    r.u = pracDobaUvazek(pm);
    r.k = pracDobaKalendar(pm);
    r.dovolena = pracDobaDovolenaPravidlo(pm.FindKontext(), n.kod) && !pracDobaVolbaSvatek(r.u);
    const quint8 zakon = pracDobaZakon(pm);
    const quint8 v = pracDobaVypocet(pm.FindKontext(), n.kod);
    // Certain law codes combined with two benefit methods and bit 0x04 of the absence make it
    // contribute no minutes, just like the components that count every calendar day.
    const bool druhe = (zakon == 5 || zakon == 6 || zakon == 7 || zakon == 8 || zakon == 10) &&
                       (v == Vypocet::INT_DAV_MINZ || v == Vypocet::INT_DAV_MINNE) &&
                       (n.informace & 0x04) != 0;
    r.kazdyDen = pracDobaKazdyDen(pm, n.kod) || druhe;
    // Scaling needs a fixed shift length in the calendar and is switched off by option 0x02 and by
    // the three methods named here, which keep the real shift minutes.
    r.skalovat = r.k && r.k->minpronepr != 0 && !pracDobaVolbaRezim(r.u) &&
                 v != Vypocet::INT_DAV07_MINZK && v != Vypocet::INT_KAR07_MINZK &&
                 v != Vypocet::INT_NUR07_MINZK;
    return r;
}

// Given minutes of a partial day: rescaled to the fixed shift length where that applies; a day
// without calendar minutes is not rescaled.
qint32 pracDobaCastDne(const PracDobaNeprPravidla& r, qint32 minuty, qint32 kalendar)
{
    if (r.u.rozvrh == 0 || r.u.rozvrh == 1)
        return minuty;
    if (!r.k)
        return 0;
    // The part is brought to the scale of the fixed shift: 360 of 720 calendar minutes with a
    // fixed length of 480 give 360 * 480 / 720 = 240.
    if (r.skalovat && kalendar != 0)
        return pracDobaRound(double(minuty) * r.k->minpronepr / kalendar);
    return minuty;
}

qint32 pracDobaMinutyDne(const CBoMesicKontext* kontext, const PracDobaNeprPravidla& r,
                         const CBoNeprS& n, const COleDateTime& d)
{
    // The zero days are settled first, so minutes entered for a partial first or last day have no
    // effect on them.
    if (r.kazdyDen || (r.dovolena && pracDobaSvatek(kontext, d)))
        return 0;
    // The stored minutes are indexed by day number, so the day must belong to the calendar's
    // month.
    const qint32 kalendar = r.k ? r.k->minden[std::size_t(d.GetDay() - 1)] : 0;
    if (d == n.zacatek && n.minzac != -1)
        return pracDobaCastDne(r, n.minzac, kalendar);
    if (d == n.konec && n.minkon != -1)
        return pracDobaCastDne(r, n.minkon, kalendar);
    // A day with a shift counts as the fixed length where scaling applies, otherwise with its own
    // minutes; a day without a shift stays 0 in both cases.
    if (r.u.rozvrh != 0 && r.u.rozvrh != 1)
        return kalendar != 0 ? (r.skalovat ? r.k->minpronepr : kalendar) : 0;
    return CBoPomerMes::IsPoPa(d) ? r.u.uvazek : 0;
}

} // namespace

qint32 CBoPomerMes::GetMinutyNeprit(const CBoNeprS& n, const CAoObdobi& obdobi) const
{
    if (!pracDobaVMesici(n, obdobi))
        return 0;
    // The rules depend on the absence and not on the day, so they are worked out once before the
    // loop.
    const PracDobaNeprPravidla r = pracDobaPravidla(*this, n);
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    qint32 suma = 0;
    for (int d = n.zacatek.GetDay(); d <= n.konec.GetDay(); ++d) {
        // Days beyond the relation's last end the loop, while days before its first are only
        // skipped, since later ones may still count.
        if (d > posledni)
            break;
        if (d < prvni)
            continue;
        suma += pracDobaMinutyDne(FindKontext(), r, n, pracDobaDen(obdobi, d));
    }
    return suma;
}

qint32 CBoPomerMes::GetMinutyNepritDne(const CBoNeprS& n, const COleDateTime& datum,
                                       const CAoObdobi& obdobi) const
{
    if (!pracDobaVMesici(n, obdobi) || !pracDobaPlatne(datum) || datum < n.zacatek ||
        n.konec < datum)
        return 0;
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    if (datum.GetDay() < prvni || datum.GetDay() > posledni)
        return 0;
    // One day's share by the same rule as GetMinutyNeprit. It can differ from
    // GetMinutyNepritDatum, which does not scale to a fixed shift length.
    return pracDobaMinutyDne(FindKontext(), pracDobaPravidla(*this, n), n, datum);
}

qint32 CBoPomerMes::GetDnyNepritTisiciny(const CBoNeprS& n, int prvni, int posledni,
                                         const CAoObdobi& obdobi) const
{
    if (!pracDobaVMesici(n, obdobi))
        return 0;
    if (prvni == 0)
        prvni = 1;
    if (posledni == 0)
        posledni = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    int od = 0, do_ = 0;
    pracDobaOkno(*this, obdobi, od, do_);
    prvni = std::max(prvni, od);
    posledni = std::min(posledni, do_);
    const PracDobaNeprPravidla r = pracDobaPravidla(*this, n);
    const bool kalendarove = r.u.rozvrh != 0 && r.u.rozvrh != 1;
    qint32 s = 0, w = 0, suma = 0;
    for (int d = n.zacatek.GetDay(); d <= n.konec.GetDay() && d <= posledni; ++d) {
        const COleDateTime den = pracDobaDen(obdobi, d);
        if (d < prvni || (r.dovolena && pracDobaSvatek(FindKontext(), den)))
            continue;
        const qint32 kal = r.k ? r.k->minden[std::size_t(d - 1)] : 0;
        const bool poPa = IsPoPa(den);
        if (d == n.zacatek.GetDay() && n.minzac != -1)
            s = n.minzac;
        else if (d == n.konec.GetDay() && n.minkon != -1)
            s = n.minkon;
        else if (kalendarove && kal != 0)
            s = kal;
        else if (!kalendarove && poPa)
            s = r.u.uvazek;
        if (kal != 0)
            w = kal;
        else if (!kalendarove && poPa)
            w = r.u.uvazek;
        if (s == w)
            suma += 1000;
        else if (s != 0 && w != 0)
            suma += s * 1000 / w;
    }
    return suma;
}

qint32 CBoPomerMes::GetMinutyPulDnu(qint32 pulDny) const
{
    const PracDobaUvazek u = pracDobaUvazek(*this);
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    double den = 0;
    if (u.rozvrh == 0 || u.rozvrh == 1) {
        den = u.uvazek;
    } else if ((u.rozvrh == 2 || u.rozvrh == 10 || u.rozvrh == 11) && k) {
        // The kinds left out of both branches keep a day length of 0 and so give 0 minutes.
        if (k->minpronepr != 0 && (u.volby & 0x02) == 0) {
            den = k->minpronepr;
        } else {
            // Without a fixed length the average over the days with a shift is used. Four shifts
            // of 600 in a cycle of seven days give 600, not 342, because the free days are not
            // counted.
            qint64 suma = 0;
            int dnu = 0;
            for (int d = 0; d < std::min(int(k->delkatur), CAoPomerKalendarS::kDnuCyklu); ++d) {
                suma += k->minsmena[std::size_t(d)];
                dnu += k->minsmena[std::size_t(d)] != 0 ? 1 : 0;
            }
            den = dnu == 0 ? 0 : double(suma) / dnu;
        }
    }
    // The count is in half-days, hence the halving: 3 half-days of a 600-minute day give 900.
    // Rounding comes last, so an odd day length loses nothing before it.
    return pracDobaRound(pulDny * den / 2);
}

qint64 CBoPomerMes::SumaDovolenaNepr(const CAoObdobi& obdobi, bool vse) const
{
    auto dovolena = [this](const CBoNeprS& n) {
        const quint8 v = pracDobaVypocet(FindKontext(), n.kod);
        return IsVypocet(v, VypocetSkupina::Dovolena);
    };
    qint64 suma = 0;
    pracDobaOknoMesice(*this, obdobi, [&](const CBoNeprS& n) {
        if (dovolena(n))
            suma += n.sazba;
    });
    // The records of other origins are added without a date test, while the month's own ones must
    // lie within the month.
    if (vse) {
        for (const CBoNeprS& n : m_neprit) {
            if (n.odkud != 0 && dovolena(n))
                suma += n.sazba;
        }
    }
    return suma;
}

namespace {

qint64 pracDobaSumaMezd(const CBoPomerMes& pm, bool vse, std::initializer_list<quint8> metody)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : pm.m_mzdy) {
        if (p.kod < 2000 || p.kod > 2999)
            continue;
        // The wages are ordered by origin, so the first foreign one ends the sum when only the
        // month's own are wanted.
        if (!vse && p.odkud != 0)
            break;
        // The calculation method of the component selects the items, and the code range only
        // limits the search to absence pay.
        const quint8 v = pracDobaVypocet(pm.FindKontext(), p.kod);
        if (std::find(metody.begin(), metody.end(), v) != metody.end())
            suma += p.sazba;
    }
    return suma;
}

// The benefit category of an absence code: 0 sickness, 1 care, 2 maternity, 3 parental, -1
// none.
int pracDobaKategorie(quint16 kod)
{
    if ((kod >= 2300 && kod <= 2305) || (kod >= 2400 && kod <= 2405))
        return 0;
    if (kod == 2306 || kod == 2406)
        return 1;
    if (kod == 2350 || kod == 2450)
        return 2;
    if (kod == 2500 || kod == 2501 || kod == 2504)
        return 3;
    return -1;
}

} // namespace

qint64 CBoPomerMes::SumaDovolenaMzdy(const CAoObdobi&, bool vse) const
{
    // The period is not used: the sum covers the wages of this relation month. The numbers are
    // calculation methods and not absence codes.
    return pracDobaSumaMezd(*this, vse, {35, 36, 137, 144});
}

qint64 CBoPomerMes::SumaVracenaDovolena(const CAoObdobi&, bool vse) const
{
    return pracDobaSumaMezd(*this, vse, {37});
}

void CBoPomerMes::GetDnyDavek(const CAoObdobi& obdobi, quint8& nemoc, quint8& osetrovani,
                              quint8& materska, quint8& rodicovska) const
{
    // The order of the pointers has to match the category numbers of pracDobaKategorie, which are
    // used as the index.
    std::array<quint8*, 4> c{&nemoc, &osetrovani, &materska, &rodicovska};
    for (quint8* x : c)
        *x = 0;
    pracDobaOknoMesice(*this, obdobi, [&](const CBoNeprS& n) {
        const int i = pracDobaKategorie(n.kod);
        // The upper 16 bits of the column hold the days of the absence. A code without a category
        // gives -1 and has to be kept from the index.
        if (i >= 0)
            *c[std::size_t(i)] = quint8(*c[std::size_t(i)] + (quint32(n.pocjed) >> 16));
    });
}

void CBoPomerMes::GetMinutyDavek(const CAoObdobi& obdobi, quint16& nemoc, quint16& osetrovani,
                                 quint16& materska, quint16& rodicovska) const
{
    std::array<quint16*, 4> c{&nemoc, &osetrovani, &materska, &rodicovska};
    for (quint16* x : c)
        *x = 0;
    pracDobaOknoMesice(*this, obdobi, [&](const CBoNeprS& n) {
        const int i = pracDobaKategorie(n.kod);
        // The same categories are measured in minutes here, by the scaled rule of GetMinutyNeprit.
        if (i >= 0)
            *c[std::size_t(i)] = quint16(*c[std::size_t(i)] + GetMinutyNeprit(n, obdobi));
    });
}

qint32 CBoPomerMes::GetMinutyNeprEvid(const CAoObdobi& obdobi) const
{
    qint32 suma = 0;
    pracDobaOknoMesice(*this, obdobi, [&](const CBoNeprS& n) {
        // Absences with bit 0x08, code 2407 and the one method named here are left out; the others
        // add their minutes within the month.
        if ((pracDobaSumace(FindKontext(), n.kod) & 0x08) == 0 && n.kod != 2407 &&
            pracDobaVypocet(FindKontext(), n.kod) != Vypocet::INT_NES07_MINZK)
            suma += GetMinutyNeprit(n, obdobi);
    });
    return suma;
}

qint32 CBoPomerMes::GetStatNeprit(const CAoObdobi&, bool) const
{
    return 0;
}

void CBoPomerMes::GetStatNepritDvojice(qint32& prvni, qint32& druhy, const CAoObdobi&, bool) const
{
    prvni = druhy = 0;
}

namespace {

// Adds (or with `znamenko` -1 subtracts) the minutes of the filtered absences to the days of
// the month.
void pracDobaPridejMinuty(const CBoPomerMes& pm, const CAoObdobi& obdobi, const CBoNeprFiltr& f,
                          CBoPomerMes::DnyMinut& dny, int znamenko)
{
    // This serves all per-day minute arrays. Origins are not tested here: the filter alone decides
    // whether records of other origins take part.
    int prvni = 0, posledni = 0;
    pracDobaOkno(pm, obdobi, prvni, posledni);
    const PracDobaUvazek u = pracDobaUvazek(pm);
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    const bool tydenni = u.rozvrh == 0 || u.rozvrh == 1;
    const COleDateTime zacatekM = pracDobaDen(obdobi, 1);
    const COleDateTime konecM =
        pracDobaDen(obdobi, GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok()));
    for (const CBoNeprS* n : pm.GetNepritPodleData()) {
        // Absences need both dates and may reach in from other months, unlike in
        // pracDobaOknoMesice, which wants them wholly within the month.
        if (!pracDobaPlatne(n->zacatek) || !pracDobaPlatne(n->konec) || konecM < n->zacatek ||
            n->konec < zacatekM)
            continue;
        if (!f.Propusti(*n, pracDobaVypocet(pm.FindKontext(), n->kod),
                        pracDobaSumace(pm.FindKontext(), n->kod)))
            continue;
        // The dates are cut to the month only for the walk. The partial-day tests below compare
        // with the original dates, so minzac is used only if the real first day lies in this
        // month.
        const COleDateTime od = std::max(n->zacatek, zacatekM);
        const COleDateTime do_ = std::min(n->konec, konecM);
        for (COleDateTime d = od; !(do_ < d); AddDny(d, 1)) {
            // The working-day test depends on the code, so two absences on the same day may be
            // treated differently.
            if (!pm.IsPracDen(d, n->kod))
                continue;
            if (d.GetDay() > posledni)
                break;
            if (d.GetDay() < prvni)
                continue;
            qint32 m = 0;
            if (d == n->zacatek && n->minzac != -1)
                m = (tydenni || k) ? n->minzac : 0;
            else if (d == n->konec && n->minkon != -1)
                m = (tydenni || k) ? n->minkon : 0;
            else if (!tydenni)
                m = k ? pracDobaMinutyKalendare(*k, d) : 0;
            else
                m = CBoPomerMes::IsPoPa(d) ? u.uvazek : 0;
            qint16& den = dny[std::size_t(d.GetDay() - 1)];
            // The elements are signed, so subtracting more than a day holds leaves a negative
            // value and not a wrapped one.
            den = qint16(den + znamenko * m);
        }
    }
}

} // namespace

void CBoPomerMes::GetNepritMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                                     DnyMinut& dny) const
{
    dny.fill(0);
    // Clearing and adding are kept apart so that callers such as pracDobaMinutyVyberu can collect
    // several filters into one array through the adding method.
    AddNepritMinutyDnu(obdobi, filtr, dny);
}

void CBoPomerMes::AddNepritMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                                     DnyMinut& dny) const
{
    pracDobaPridejMinuty(*this, obdobi, filtr, dny, 1);
}

void CBoPomerMes::GetOdpracMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                                     DnyMinut& dny) const
{
    dny.fill(0);
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (k) {
        const int od = std::max(prvni, 1);
        const int po = std::min(posledni, GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok()));
        PracDobaDny kalendar{};
        pracDobaMinutyMesice(*k, obdobi, od, po, kalendar);
        // The plan is written first and the absences are taken off afterwards. No lower limit is
        // applied: 480 planned with two whole-day absences ends at -480, unlike in pracDobaNapln.
        for (int d = od; d <= po; ++d)
            dny[std::size_t(d - 1)] = qint16(kalendar[std::size_t(d - 1)]);
    }
    pracDobaPridejMinuty(*this, obdobi, filtr, dny, -1);
}

void CBoPomerMes::GetNepritDnyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                                  DnyMinut& dny) const
{
    dny.fill(0);
    AddNepritDnyDnu(obdobi, filtr, dny);
}

void CBoPomerMes::AddNepritDnyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                                  DnyMinut& dny) const
{
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (const CBoNeprS* n : GetNepritPodleData()) {
        if (!pracDobaPlatne(n->zacatek) || !pracDobaPlatne(n->konec) ||
            !filtr.Propusti(*n, pracDobaVypocet(FindKontext(), n->kod),
                            pracDobaSumace(FindKontext(), n->kod)))
            continue;
        for (int d = std::max(prvni, 1); d <= std::min(posledni, dnu); ++d) {
            const COleDateTime den = pracDobaDen(obdobi, d);
            // Each calendar day within the absence adds 1, free days included, so two absences
            // over the same day give 2.
            if (!(den < n->zacatek) && !(n->konec < den))
                dny[std::size_t(d - 1)] = qint16(dny[std::size_t(d - 1)] + 1);
        }
    }
}

bool CBoPomerMes::IsVEvidStavu(const COleDateTime& datum, bool striktne, bool evidence) const
{
    // When the record is not asked for, or no context can tell the component's bits, the day
    // counts as kept.
    if (!evidence || !FindKontext())
        return true;
    const CAoObdobi& aktualni = GetKontext().GetAktualniObdobi();
    for (const CBoNeprS& n : m_neprit) {
        // Only the month's own absences that begin in the context's current month are judged,
        // whatever month the asked date is in.
        if (n.odkud != 0 || !pracDobaPlatne(n.zacatek) || !IsDatumInObdobi(n.zacatek, aktualni))
            continue;
        if (datum < n.zacatek || (pracDobaPlatne(n.konec) && n.konec < datum))
            continue;
        const quint32 sumace = pracDobaSumace(FindKontext(), n.kod);
        if ((sumace & 0x08) == 0)
            continue;
        // With striktne an absence with bit 0x20 or one of these codes does not remove the
        // employee from the headcount, so the search goes on to the next one.
        if (striktne && ((sumace & 0x20) != 0 || n.kod == 2500 || n.kod == 2501 || n.kod == 2504))
            continue;
        return false;
    }
    return true;
}

bool CBoPomerMes::GetDenNepritRozpis(bool vse, const CAoObdobi& obdobi, const COleDateTime& datum,
                                     qint32& kPraci, qint32& absence, qint32& kalendar,
                                     std::map<quint16, qint32>* kody) const
{
    // The outputs are cleared first, so a false result still leaves zeros and an empty map.
    kPraci = absence = kalendar = 0;
    if (kody)
        kody->clear();
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k || !pracDobaPlatne(datum) || pracDobaPoKonci(*this, datum))
        return false;
    // The minutes to work of the day are its planned minutes on the relation's days, as the
    // certificates of worked days judge them: a day counts as worked while its absences do not
    // exceed its plan.
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, obdobi, prvni, posledni);
    const int den = datum.GetDay();
    const std::size_t i = std::size_t(den - 1);
    // The stored minutes are given even for a day outside the relation, while the minutes to work
    // are 0 there; callers can tell the two apart.
    kalendar = k->minden[i];
    kPraci = (den >= prvni && den <= posledni) ? pracDobaMinutyKalendare(*k, datum) : 0;
    for (const CBoNeprS& n : m_neprit) {
        if (!vse && n.odkud != 0)
            continue;
        if (pracDobaVyloucenaMinuty(FindKontext(), n) ||
            pracDobaVypocet(FindKontext(), n.kod) == Vypocet::INT_NES07_MINZK)
            continue;
        const qint32 m = GetMinutyNepritDatum(datum, n);
        absence += m;
        // Only absences that really take minutes on the day enter the map, so a reader of it can
        // take each code in it as present.
        if (kody && m != 0)
            (*kody)[n.kod] += m;
    }
    return true;
}

bool CBoPomerMes::HasDavkyNemPoj() const
{
    for (const CBoNeprS& n : m_neprit) {
        // An own absence of these codes is enough by itself; one from another origin must also
        // carry an amount.
        if (n.kod >= 2400 && n.kod <= 2599 && (n.odkud == 0 || n.hodnota != 0))
            return true;
    }
    for (const CBoMzdaS& p : m_mzdy) {
        if (p.kod >= 2800 && p.kod <= 2899 && p.hodnota != 0)
            return true;
    }
    return false;
}

// ---- day counts for the leave entitlement and the meal allowance ----

namespace {

// The absences that count as work for the leave entitlement (with `neomluvena` also the
// unexcused absence, which shortens the leave as well).
bool pracDobaJakoPrace(const CBoMesicKontext* kontext, const CBoNeprS& n, bool neomluvena)
{
    const quint8 v = pracDobaVypocet(kontext, n.kod);
    if (IsVypocet(v, VypocetSkupina::Dovolena) || v == Vypocet::INT_VOJCV_MINZK ||
        v == Vypocet::INT_NAHR_MINZK)
        return true;
    switch (n.kod) {
    case 2007:
    case 2001:
    case 2450:
    case 2350:
    case 2504:
    case 2402:
    case 2302:
    case 2404:
    case 2304:
        return true;
    // Only the count of reducing days treats this code as work, so that the same day is not held
    // against the leave once more there.
    case 2011:
        return neomluvena;
    default:
        return false;
    }
}

// The minutes of each day of the month taken by the absences of `vyber`, by the rule of the
// per-day arrays (each absence counted once).
template <class V>
CBoPomerMes::DnyMinut pracDobaMinutyVyberu(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool vse,
                                           V vyber)
{
    CBoPomerMes::DnyMinut dny{};
    // The filter picks absences by code and so takes all of one code together. Collecting each
    // code once keeps two absences of the same code from being added twice.
    std::vector<quint16> kody;
    for (const CBoNeprS& n : pm.m_neprit) {
        if (vyber(n) && std::find(kody.begin(), kody.end(), n.kod) == kody.end())
            kody.push_back(n.kod);
    }
    for (quint16 kod : kody) {
        CBoNeprFiltr f;
        f.vse = vse;
        f.rezim = 1;
        f.kod = kod;
        pm.AddNepritMinutyDnu(obdobi, f, dny);
    }
    return dny;
}

CBoPomerMes::DnyMinut pracDobaMinutyFiltru(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool vse,
                                           quint8 rezim, quint16 kod)
{
    CBoPomerMes::DnyMinut dny{};
    CBoNeprFiltr f;
    f.vse = vse;
    f.rezim = rezim;
    f.kod = kod;
    pm.GetNepritMinutyDnu(obdobi, f, dny);
    return dny;
}

// Kind 50 takes the worked half-days of the time summary.
bool pracDobaBezRezimu(const CBoPomerMes& pm, quint8& vysledek)
{
    quint8 druh = 0;
    pm.GetUvazek(&druh);
    if (druh != 50)
        return false;
    const CBoMzdaS* s = pm.GetOdpracovano(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    vysledek = s ? quint8(pracDobaPocdalPul(s->pocdal)) : 0;
    return true;
}

// Counts the relation's days of the month with calendar minutes C on which `plati` (worked
// minutes, C / 2, day) holds.
template <class P>
quint8 pracDobaPolovinySmen(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool svatkyBezMinut,
                            P plati)
{
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    if (!k)
        return 0;
    PracDobaDny praci{}, nepr{}, kalendar{};
    // The plan before absences is fetched along with the rest, since half of it is the measure for
    // the day.
    pracDobaNapln(pm, obdobi, praci, nepr, &kalendar);
    const PracDobaUvazek u = pracDobaUvazek(pm);
    int prvni = 0, posledni = 0;
    pracDobaOkno(pm, obdobi, prvni, posledni);
    const int od = std::max(prvni, 1);
    const int po = std::min(posledni, 31);
    // The month's holidays, when they take a day's calendar minutes, found at once.
    const CBoMesicKontext* kontext = pm.FindKontext();
    // Bit d - 1 of the mask stands for day d. With option 0x01 holidays are ordinary working days,
    // so the mask stays empty.
    const quint32 svatky = svatkyBezMinut && !pracDobaVolbaSvatek(u) && kontext
                               ? kontext->GetKonfig().GetSvatkyMesice(obdobi)
                               : 0;
    quint8 n = 0;
    for (int d = od; d <= po; ++d) {
        qint32 c = kalendar[std::size_t(d - 1)];
        // Only a day with calendar minutes has any to lose to a holiday.
        if (c != 0 && (svatky >> (d - 1) & 1U) != 0)
            c = 0;
        // The half is cut to whole minutes: a day of 455 minutes has the threshold 227. Days
        // without planned minutes are not offered to the condition.
        if (c != 0 && plati(praci[std::size_t(d - 1)], c / 2, d - 1))
            ++n;
    }
    return n;
}

} // namespace

quint8 CBoPomerMes::GetDnyOdpracDalsi(const CAoObdobi& obdobi, bool vse) const
{
    quint8 vysledek = 0;
    if (pracDobaBezRezimu(*this, vysledek))
        return vysledek;
    const DnyMinut l = pracDobaMinutyFiltru(*this, obdobi, vse, 2, 64);
    const DnyMinut h = pracDobaMinutyFiltru(*this, obdobi, vse, 1, 2001);
    const DnyMinut o = pracDobaMinutyFiltru(*this, obdobi, vse, 1, 2007);
    return pracDobaPolovinySmen(*this, obdobi, false, [&](qint32 prace, qint32 pul, int i) {
        const std::size_t j = std::size_t(i);
        // Work and each kind of absence are compared with the half one by one and not added. With
        // 480 planned, 120 worked and 120 of leave do not make the day count.
        return prace >= pul || l[j] >= pul || h[j] >= pul || o[j] >= pul;
    });
}

quint8 CBoPomerMes::GetDnyOdpracDovolena(const CAoObdobi& obdobi, bool vse) const
{
    quint8 vysledek = 0;
    if (pracDobaBezRezimu(*this, vysledek))
        return vysledek;
    const DnyMinut a = pracDobaMinutyVyberu(*this, obdobi, vse, [this](const CBoNeprS& n) {
        return pracDobaJakoPrace(FindKontext(), n, false);
    });
    return pracDobaPolovinySmen(*this, obdobi, false, [&](qint32 prace, qint32 pul, int i) {
        // Here the parts are added: 120 worked and 120 of counted absence reach the half of 480,
        // so the day counts.
        return prace + a[std::size_t(i)] >= pul;
    });
}

quint8 CBoPomerMes::GetDnyKratitDovolenou(const CAoObdobi& obdobi, bool vse) const
{
    const DnyMinut a = pracDobaMinutyVyberu(*this, obdobi, vse, [this](const CBoNeprS& n) {
        return pracDobaJakoPrace(FindKontext(), n, true);
    });
    return pracDobaPolovinySmen(*this, obdobi, true, [&](qint32 prace, qint32 pul, int i) {
        // The opposite test of the worked-day count, but over a wider choice of absences and
        // without public holidays. The two counts therefore need not add up to the number of
        // shifts.
        return prace + a[std::size_t(i)] < pul;
    });
}

qint64 CBoPomerMes::SumaSluzebniCesty(const CAoObdobi&, bool vse) const
{
    return pracDobaSumaMezd(*this, vse, {143});
}

quint8 CBoPomerMes::GetPocetOdpracSmen(int prvni, int posledni, quint16 minut, quint16 procent,
                                       const CAoObdobi& obdobi, bool vsechnyDny) const
{
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k)
        return 0;
    const PracDobaUvazek u = pracDobaUvazek(*this);
    if (prvni == 0)
        prvni = 1;
    if (posledni == 0)
        posledni = GetPocetDnu(k->obdobi.GetMesic(), k->obdobi.GetRok());
    int od = 0, do_ = 0;
    pracDobaOkno(*this, obdobi, od, do_);
    prvni = std::max(prvni, od);
    posledni = std::min({posledni, do_, 31});
    NaplnDnyPokudChybi(obdobi);
    const auto* praci = m_pDnyMinuty.Get();
    // Kind 50 goes on without the array because it counts days from Monday to Friday and never
    // reads it.
    if (!praci && u.rozvrh != 50)
        return 0;
    quint32 n = 0;
    for (int d = prvni; d <= posledni; ++d) {
        const COleDateTime den = pracDobaDen(obdobi, d);
        if (!vsechnyDny && !pracDobaVolbaSvatek(u) && pracDobaSvatek(FindKontext(), den))
            continue;
        if (u.rozvrh == 50) {
            n += IsPoPa(den) ? 1 : 0;
            continue;
        }
        const qint32 prace = (*praci)[std::size_t(d - 1)];
        qint32 prah = 0;
        // A threshold in minutes goes before one in percent. The percentage is in hundredths: 5000
        // of a 480-minute shift gives 5000 * 480 / 10000 = 240. With neither given, any worked
        // minute is enough.
        if (minut != 0)
            prah = minut;
        else if (procent != 0)
            prah = pracDobaRound(double(procent) * k->minden[std::size_t(d - 1)] / 10000.0);
        n += (prace != 0 && prace >= prah) ? 1 : 0;
    }
    return quint8(n & 0xFF);
}

void CBoPomerMes::AddDnyOdpracNorma(int prvni, int posledni, std::array<qint32, 31>& odpracovano,
                                    std::array<qint32, 31>& norma, const CAoObdobi& obdobi) const
{
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k)
        return;
    int od = 0, do_ = 0;
    pracDobaOkno(*this, obdobi, od, do_);
    if (prvni != 0)
        od = std::max(od, prvni);
    if (posledni != 0)
        do_ = std::min(do_, posledni);
    NaplnDnyPokudChybi(obdobi);
    const auto* praci = m_pDnyMinuty.Get();
    for (int d = std::max(od, 1); d <= std::min(do_, 31); ++d) {
        const std::size_t i = std::size_t(d - 1);
        // The values are added to what the caller passed in, so several relation months can be
        // collected in the same arrays; clearing them is the caller's part.
        odpracovano[i] += praci ? (*praci)[i] : 0;
        norma[i] += k->minden[i];
    }
}

quint8 CBoPomerMes::GetDnyStravne(const CAoObdobi& obdobi, bool vse) const
{
    quint16 minut = 0, procent = 0;
    if (FindKontext()) {
        minut = GetKontext().GetStavDefault().GetSmenaMinut(obdobi.GetRok(), 0);
        procent = GetKontext().GetStavDefault().GetSmenaProcent(obdobi.GetRok(), 0);
    }
    quint8 vysledek = 0;
    // Kind 50 returns its worked days here, so neither the thresholds nor the business trips apply
    // to it.
    if (pracDobaBezRezimu(*this, vysledek))
        return vysledek;
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    const int dnu = k ? GetPocetDnu(k->obdobi.GetMesic(), k->obdobi.GetRok()) : 0;
    const qint64 smen = GetPocetOdpracSmen(1, dnu, minut, procent, obdobi, false);
    const qint64 cesty = SumaSluzebniCesty(obdobi, vse);
    // The trips are halved before they are taken off: 20 shifts and a sum of 3 give 20 - 1 = 19.
    // The limits keep a surplus of trips from wrapping round in the 8-bit result.
    return quint8(std::clamp<qint64>(smen - cesty / 2, 0, 255));
}

// ---- sickness-benefit days and leave half-days ----

namespace {

qint64 pracDobaDovolenaPul(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool vse)
{
    qint64 suma = 0;
    for (const CBoNeprS& n : pm.m_neprit) {
        // The early end needs the absences in ascending order of origin.
        if (!vse && n.odkud != 0)
            break;
        const quint8 v = pracDobaVypocet(pm.FindKontext(), n.kod);
        // Only leave that begins in the month and carries bit 0x100 counts, and its sazba is
        // added.
        if (pracDobaPlatne(n.zacatek) && IsDatumInObdobi(n.zacatek, obdobi) &&
            IsVypocet(v, VypocetSkupina::Dovolena) && (n.informace & 0x100) != 0)
            suma += n.sazba;
    }
    return suma;
}

} // namespace

qint32 CBoPomerMes::GetDnyDavekNemoc(const CAoObdobi& obdobi, const CBoPracMes*,
                                     bool ochranna) const
{
    qint32 dny = 0;
    const CAoPracPomerS* p = m_pomer;
    for (const CBoNeprS& n : m_neprit) {
        // An absence belongs to the month in which it begins. Bit 0x20 of the component selects
        // the ones wanted here.
        if (!pracDobaPlatne(n.zacatek) || !IsDatumInObdobi(n.zacatek, obdobi) ||
            (pracDobaSumace(FindKontext(), n.kod) & 0x20) == 0)
            continue;
        const quint8 v = pracDobaVypocet(FindKontext(), n.kod);
        const bool davka = v == Vypocet::INT_DAV_MINZ || v == Vypocet::INT_DAV_MINNE ||
                           v == Vypocet::INT_DAV07_MINZK || v == Vypocet::INT_NUR07_MINZK;
        // These codes are left out only when a benefit method pays them; under another method they
        // are still counted.
        if (davka &&
            (n.kod == 2406 || n.kod == 2306 || n.kod == 2405 || n.kod == 2450 || n.kod == 2350))
            continue;
        COleDateTime od = n.zacatek;
        // The first day of a new incapacity is left out; one continuing an absence (of this
        // month or carried from the month before) counts from its first day.
        if ((n.infoauto & 0x2) != 0 && GetPredchoziNepr(n, obdobi).kod == 0)
            AddDny(od, 1);
        // An open absence counts as a single day. A new incapacity from the 5th to the 10th starts
        // at the 6th and gives 5 days; one that ends on its first day gives none.
        const COleDateTime do_ = pracDobaPlatne(n.konec) ? n.konec : od;
        for (COleDateTime d = od; !(do_ < d); AddDny(d, 1)) {
            if (!ochranna)
                ++dny;
            else if (p && pracDobaPlatne(p->prackon) && p->prackon < d)
                ++dny;
        }
    }
    return dny;
}

qint64 CBoPomerMes::SumaDovolenaPul(const CAoObdobi& obdobi, bool vse) const
{
    return pracDobaDovolenaPul(*this, obdobi, vse);
}

qint64 CBoPomerMes::SumaDovolenaPulMesic(const CAoObdobi&, const CAoObdobi& obdobiB, bool vse) const
{
    // The second month decides; the first is not used.
    return pracDobaDovolenaPul(*this, obdobiB, vse);
}

// ---- worked days and dominant-absence days ----

namespace {

// The class of an absence code: 1 sickness and maternity, 2 leave, 3 other obstacles, 4
// unexcused absence, 0 none.
int pracDobaTrida(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 v = pracDobaVypocet(kontext, kod);
    // The order of the tests matters: these codes are settled as class 1 before their methods are
    // looked at.
    if (kod == 2450 || kod == 2504 || v == Vypocet::INT_DAV_MINZ ||
        IsVypocet(v, VypocetSkupina::Davka09))
        return 1;
    if (IsVypocet(v, VypocetSkupina::Dovolena))
        return 2;
    if (kod == 2010)
        return 3;
    // The two codes of class 4 are kept out of the method test, since one of the listed methods
    // would otherwise put them in class 3.
    if (kod != 2011 && kod != 2107) {
        for (quint8 m : {65, 66, 68, 69, 73, 74, 76, 78, 79}) {
            if (v == m)
                return 3;
        }
    }
    if (kod == 2011 || kod == 2107)
        return 4;
    return 0;
}

// -1 a worked day, 1 to 4 the prevailing class of a day not worked, 0 neither.
template <class F> void pracDobaDnyTrid(const CBoPomerMes& pm, const CAoObdobi& obdobi, F f)
{
    int prvni = 0, posledni = 0;
    pracDobaOkno(pm, obdobi, prvni, posledni);
    for (int d = std::max(prvni, 1); d <= std::min(posledni, 31); ++d) {
        qint32 w = 0, a = 0, k = 0;
        std::map<quint16, qint32> kody;
        // The callback is called once for each day of the window, also for days without usable
        // data, so the caller needs to handle 0.
        if (!pm.GetDenNepritRozpis(false, obdobi, pracDobaDen(obdobi, d), w, a, k, &kody)) {
            f(0);
            continue;
        }
        if (k > 0 && w > 0 && (a == 0 || w >= a)) {
            f(-1);
            continue;
        }
        if (a <= 0 || k <= 0) {
            f(0);
            continue;
        }
        std::array<qint64, 5> tridy{};
        // Codes without a class gather in place 0, which the search below does not visit, so they
        // can never prevail.
        for (const auto& [kod, m] : kody)
            tridy[std::size_t(pracDobaTrida(pm.FindKontext(), kod))] += m;
        int vitez = 0;
        for (int t = 1; t <= 4; ++t) {
            // A later class must be strictly greater to win. With 240 minutes each in classes 1
            // and 3 the day goes to class 1.
            if (tridy[std::size_t(t)] > 0 &&
                (vitez == 0 || tridy[std::size_t(t)] > tridy[std::size_t(vitez)]))
                vitez = t;
        }
        f(vitez);
    }
}

} // namespace

int CBoPomerMes::GetPocetOdpracDnu(const CAoObdobi& obdobi) const
{
    int n = 0;
    pracDobaDnyTrid(*this, obdobi, [&n](int t) { n += t == -1 ? 1 : 0; });
    return n;
}

int CBoPomerMes::GetDnyTridyNeprit(const CAoObdobi& obdobi, int trida) const
{
    int n = 0;
    // The test for a positive class keeps a question for 0 or -1 from counting unclassed or worked
    // days.
    pracDobaDnyTrid(*this, obdobi, [&n, trida](int t) { n += t == trida && trida > 0 ? 1 : 0; });
    return n;
}

// ---- per-day funds for the reports ----

namespace {

// Chooses where pracDobaFondDny takes a day's minutes from and how it builds the total.
enum class PracDobaFond
{
    Rezim,
    Kalendar,
    StanPracDoba
};

// The relation keeps the employee in the headcount on the day.
bool pracDobaEvidDen(const CBoPomerMes& pm, const COleDateTime& den)
{
    return pm.IsVEvidStavu(den, false, true);
}

bool pracDobaMimoEvidenci(const CBoPomerMes& pm)
{
    const CAoPracPomerS* p = pm.GetPomer();
    // Such relations never count in the headcount funds, whatever the day.
    return p && ((p->zapoc_trvale & 0x04) != 0 || p->IsDohodaPracCinnost());
}

quint8 pracDobaFondDny(const CBoPomerMes& pm, const CAoObdobi& obdobi, qint32& celkem,
                       CBoPomerMes::FondDny& dny, PracDobaFond druhFondu, bool vPomeru,
                       bool evidence)
{
    const PracDobaUvazek u = pracDobaUvazek(pm);
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    const bool mesicni = u.rozvrh == 40 || u.rozvrh == 41;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    int prvni = 1, posledni = dnu;
    if (vPomeru)
        pracDobaOkno(pm, obdobi, prvni, posledni);
    const bool zadny = vPomeru && evidence && pracDobaMimoEvidenci(pm);
    const qint32 stan =
        druhFondu == PracDobaFond::StanPracDoba ? pm.GetStanPracDobaDenne(obdobi) : 0;
    // For the calendar fund the total is added to and not reset, so the caller sets it before the
    // first call. The other two kinds replace it.
    if (druhFondu != PracDobaFond::Kalendar)
        celkem = 0;
    qint32 dnuKalendare = 0;
    quint32 pocet = 0;
    // The calendar's minutes of the whole month at once; the days of a month that has them are
    // real dates, each the day after the one before.
    PracDobaDny kalendar{};
    // The array is filled only where it is read; the month kinds and the fund of the set working
    // time leave it at zeros.
    if (k && dnu > 0 && druhFondu != PracDobaFond::StanPracDoba && !mesicni)
        pracDobaMinutyMesice(*k, obdobi, 1, dnu, kalendar);
    const COleDateTime prvniDen = pracDobaDen(obdobi, 1);
    for (int d = 1; d <= dnu; ++d) {
        const COleDateTime den = PlusDny(prvniDen, d - 1);
        // A day that is left out keeps the value the caller's array already holds.
        if (vPomeru &&
            (zadny || d < prvni || d > posledni || (evidence && !pracDobaEvidDen(pm, den))))
            continue;
        quint16& hodnota = dny[std::size_t(d - 1)];
        if (druhFondu == PracDobaFond::StanPracDoba) {
            hodnota = 0;
            if (CBoPomerMes::IsPoPa(den)) {
                hodnota = quint16(stan);
                ++pocet;
            }
            continue;
        }
        // The kinds 40 and 41 have no daily minutes, so the day is set to 0, but days from Monday
        // to Friday are still counted.
        if (mesicni) {
            hodnota = 0;
            pocet += CBoPomerMes::IsPoPa(den) ? 1 : 0;
            continue;
        }
        const qint32 kal = kalendar[std::size_t(d - 1)];
        if (druhFondu == PracDobaFond::Rezim) {
            // The greater value is kept, so calls for several relations give a day's longest
            // shift: 300 and then 480 leave 480. The calendar fund adds them up to 780 instead.
            hodnota = quint16(std::max<qint32>(hodnota, kal));
            dnuKalendare += kal != 0 ? 1 : 0;
        } else {
            hodnota = quint16(hodnota + kal);
            celkem += kal;
        }
        // The count looks at the merged value, so a day filled by an earlier call counts even if
        // this calendar gives it nothing.
        pocet += hodnota != 0 ? 1 : 0;
    }
    switch (druhFondu) {
    case PracDobaFond::Rezim:
        // The total is the number of this calendar's shift days times the daily minutes and not
        // the sum of the day values; a month kind has its total stored.
        celkem = mesicni ? u.rezim : dnuKalendare * u.rezim;
        break;
    case PracDobaFond::Kalendar:
        // A month kind has no calendar minutes to add; only the fund of the relation's own
        // days takes the agreed minutes of the month as its total.
        if (mesicni && vPomeru)
            celkem = u.uvazek;
        break;
    case PracDobaFond::StanPracDoba:
        celkem = qint32(pocet) * stan;
        break;
    }
    return quint8(pocet & 0xFF);
}

} // namespace

quint8 CBoPomerMes::GetFondRezimuDny(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::Rezim, false, false);
}

quint8 CBoPomerMes::GetFondKalendareDny(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::Kalendar, false, false);
}

quint8 CBoPomerMes::GetFondStanPracDoby(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::StanPracDoba, false, false);
}

quint8 CBoPomerMes::GetFondRezimuEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                                      bool evidence) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::Rezim, true, evidence);
}

quint8 CBoPomerMes::GetFondKalendareEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                                         bool evidence) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::Kalendar, true, evidence);
}

quint8 CBoPomerMes::GetFondStanPracDobyEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                                            bool evidence) const
{
    return pracDobaFondDny(*this, obdobi, celkem, dny, PracDobaFond::StanPracDoba, true, evidence);
}

// ---- absences in the following month and the day split ----

qint32 CBoPomerMes::GetMinutyNepritDalsiMes(const CBoNeprS& n, const CAoObdobi& obdobi) const
{
    if (!pracDobaPlatne(n.zacatek) || !pracDobaPlatne(n.konec))
        return 0;
    const CAoObdobi dalsi = obdobi.GetNext();
    int prvni = 0, posledni = 0;
    pracDobaOkno(*this, dalsi, prvni, posledni);
    const PracDobaNeprPravidla r = pracDobaPravidla(*this, n);
    const int delka = r.k ? std::clamp(int(r.k->delkatur), 0, CAoPomerKalendarS::kDnuCyklu) : 0;
    int posun = 1;
    if (delka > 0) {
        const int dnuKalendare = GetPocetDnu(r.k->obdobi.GetMesic(), r.k->obdobi.GetRok());
        // This finds the place of the next month's days in the cycle, taking the calendar's month
        // as the one just before. With 30 days, start day 3 and length 7, 27 leaves 6, the shift
        // is 1, and the first day takes entry 0.
        posun = delka - (((dnuKalendare - r.k->zactur) % delka) + delka) % delka;
    }
    const bool tydenni = r.u.rozvrh == 0 || r.u.rozvrh == 1;
    const int dnuDalsi = GetPocetDnu(dalsi.GetMesic(), dalsi.GetRok());
    qint32 suma = 0;
    // Only the day numbers of the absence are used, so it is meant to lie in the month after
    // obdobi. The bounds keep the loop within the relation and the month.
    for (int d = std::max(n.zacatek.GetDay(), prvni);
         d <= std::min({n.konec.GetDay(), posledni, dnuDalsi}); ++d) {
        if (tydenni) {
            suma += IsPoPa(pracDobaDen(dalsi, d)) ? r.u.uvazek : 0;
        } else if (delka > 0) {
            // The double modulo keeps the index valid for days before the shift value, where d -
            // posun is negative.
            const qint32 m = r.k->minsmena[std::size_t((((d - posun) % delka) + delka) % delka)];
            if (m != 0)
                suma += r.skalovat ? r.k->minpronepr : m;
        }
    }
    return suma;
}

void CBoPomerMes::GetDenRozpis(const COleDateTime& datum, const CAoObdobi& obdobi, bool evidence,
                               Rozpis& rozpis, bool vse) const
{
    rozpis = Rozpis{};
    const CAoPomerKalendarS* k = pracDobaKalendar(*this);
    if (!k || !pracDobaPlatne(datum) || pracDobaPoKonci(*this, datum))
        return;
    if (evidence && (pracDobaMimoEvidenci(*this) || !IsVEvidStavu(datum, false, true)))
        return;
    // The remaining minutes have to be filled before the pointer is read; the planned minutes come
    // straight from the calendar.
    NaplnDnyPokudChybi(obdobi);
    const auto* praci = m_pDnyMinuty.Get();
    if (!praci)
        return;
    const std::size_t i = std::size_t(datum.GetDay() - 1);
    // One test chooses the column for all three figures, so a day lands wholly in the ordinary or
    // in the holiday part. With option 0x01 holidays count as ordinary days.
    const bool bezny =
        pracDobaVolbaSvatek(pracDobaUvazek(*this)) || !pracDobaSvatek(FindKontext(), datum);
    (bezny ? rozpis.kPraci : rozpis.svatekKPraci) = (*praci)[i];
    (bezny ? rozpis.kalendar : rozpis.svatekKalendar) = k->minden[i];
    for (const CBoNeprS& n : m_neprit) {
        if ((!vse && n.odkud != 0) ||
            pracDobaVypocet(FindKontext(), n.kod) == Vypocet::INT_NES07_MINZK)
            continue;
        (bezny ? rozpis.absence : rozpis.svatekAbsence) += GetMinutyNepritDatum(datum, n);
    }
}

void CBoPomerMes::GetMesicRozpis(const CAoObdobi& obdobi, bool evidence, Rozpis& rozpis,
                                 bool vse) const
{
    rozpis = Rozpis{};
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int d = 1; d <= dnu; ++d) {
        Rozpis den;
        GetDenRozpis(pracDobaDen(obdobi, d), obdobi, evidence, den, vse);
        rozpis.kPraci += den.kPraci;
        rozpis.kalendar += den.kalendar;
        rozpis.absence += den.absence;
        rozpis.svatekKPraci += den.svatekKPraci;
        rozpis.svatekKalendar += den.svatekKalendar;
        rozpis.svatekAbsence += den.svatekAbsence;
    }
    const quint8 odmenovani = pracDobaUvazek(*this).odmenovani;
    // For these values of odmenovani the worked time comes from GetOdpracovano and not from the
    // calendar. The holiday part is taken off so that both parts together give the worked total:
    // 9600 with 480 on holidays leaves 9120.
    if (odmenovani == 1 || odmenovani == 3 || odmenovani == 50) {
        qint32 odpracovano = 0;
        GetOdpracovano(&odpracovano, nullptr, nullptr, nullptr, nullptr, nullptr, vse);
        rozpis.kPraci = odpracovano - rozpis.svatekKPraci;
    }
}

// ---- leave day counts of another month ----

namespace {

// The days of the month worked for the leave (`odpracovano`, at least half of the day's
// calendar minutes worked or spent on absences that count as work) and the days that reduce it
// (`kratit`, less than half so, the public holidays left out unless the working time works
// them, the unexcused absence counting as work). Only the counts asked for are worked out; the
// estimate asks for both of every later month, and both walk the same calendar and absences.
CBoPomerMes::DnyDovolenaOdhad pracDobaPolovinyMesice(const CBoPomerMes& pm, const CAoObdobi& obdobi,
                                                     bool vse, bool odpracovano, bool kratit)
{
    CBoPomerMes::DnyDovolenaOdhad vysledek;
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    if (!k)
        return vysledek;
    const auto jakoPrace = [&pm, &obdobi, vse](bool neomluvena) {
        return pracDobaMinutyVyberu(pm, obdobi, vse, [&pm, neomluvena](const CBoNeprS& n) {
            return pracDobaJakoPrace(pm.FindKontext(), n, neomluvena);
        });
    };
    const CBoPomerMes::DnyMinut aOdprac = odpracovano ? jakoPrace(false) : CBoPomerMes::DnyMinut{};
    // The reducing days' selection differs only by an unexcused absence that does not count as
    // work otherwise; without one it takes the same absences in the same order.
    const bool jinyVyber =
        odpracovano && kratit &&
        std::any_of(pm.m_neprit.begin(), pm.m_neprit.end(), [&pm](const CBoNeprS& n) {
            return pracDobaJakoPrace(pm.FindKontext(), n, true) &&
                   !pracDobaJakoPrace(pm.FindKontext(), n, false);
        });
    // When the choice of absences is the same, the array is reused; otherwise it is worked out
    // with the unexcused absence included.
    const CBoPomerMes::DnyMinut aKratit = !kratit                     ? CBoPomerMes::DnyMinut{}
                                          : odpracovano && !jinyVyber ? aOdprac
                                                                      : jakoPrace(true);
    const PracDobaUvazek u = pracDobaUvazek(pm);
    int prvni = 0, posledni = 0;
    pracDobaOkno(pm, obdobi, prvni, posledni);
    const int od = std::max(prvni, 1);
    const int po = std::min(posledni, 31);
    // The calendar's minutes of the days by one walk of the shift cycle, and the month's
    // holidays found at once: the estimate runs for every later month of the year.
    PracDobaDny kalendar{};
    pracDobaMinutyMesice(*k, obdobi, od, po, kalendar);
    // The minutes left to work, as GetOdpracMinutyDnu gives them, from the same walk: the
    // calendar's minutes of the relation's days of the month less all the absences.
    CBoNeprFiltr vsechny;
    vsechny.vse = vse;
    CBoPomerMes::DnyMinut prace{};
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int d = od; d <= std::min(po, dnu); ++d)
        prace[std::size_t(d - 1)] = qint16(kalendar[std::size_t(d - 1)]);
    // The values may go below 0 where absences overlap. The arrays of absences that count as work
    // are added back below, so a day wholly on leave returns from 0 to its full 480.
    pracDobaPridejMinuty(pm, obdobi, vsechny, prace, -1);
    const CBoMesicKontext* kontext = pm.FindKontext();
    const quint32 svatky = kratit && !pracDobaVolbaSvatek(u) && kontext
                               ? kontext->GetKonfig().GetSvatkyMesice(obdobi)
                               : 0;
    for (int d = od; d <= po; ++d) {
        const std::size_t i = std::size_t(d - 1);
        const qint32 c = kalendar[i];
        // Days without a shift are left out first, since their half would be 0 and any value from
        // 0 up would count as worked.
        if (c == 0)
            continue;
        if (odpracovano && qint32(prace[i]) + aOdprac[i] >= c / 2)
            ++vysledek.odpracovano;
        // Holidays are masked only for the reducing days; the worked days above count them like
        // others.
        if (kratit && (svatky >> (d - 1) & 1U) == 0 && qint32(prace[i]) + aKratit[i] < c / 2)
            ++vysledek.kratit;
    }
    return vysledek;
}

} // namespace

quint8 CBoPomerMes::GetDnyOdpracDovolenaMesic(const CAoObdobi&, const CAoObdobi& obdobiB,
                                              bool vse) const
{
    // The first period is not used: the calendar cycle is continued into the second one.
    return pracDobaPolovinyMesice(*this, obdobiB, vse, true, false).odpracovano;
}

quint8 CBoPomerMes::GetDnyKratitDovolenouMesic(const CAoObdobi&, const CAoObdobi& obdobiB,
                                               bool vse) const
{
    return pracDobaPolovinyMesice(*this, obdobiB, vse, false, true).kratit;
}

CBoPomerMes::DnyDovolenaOdhad CBoPomerMes::GetDnyDovolenaMesic(const CAoObdobi& obdobiB,
                                                               bool vse) const
{
    return pracDobaPolovinyMesice(*this, obdobiB, vse, true, true);
}

// ---- days excluded from the averaging period ----

namespace {

// The relation month's social-insurance assessment base of the month: the items 1120 of a
// foster parent, else the base 3015 (with the relation's share of the contributions before
// 2009).
qint64 pracDobaVymerZakladSoc(const CBoPomerMes& pm, const CAoObdobi& obdobi)
{
    if (pracDobaZakon(pm) == 7) {
        qint64 suma = 0;
        for (const CBoMzdaS& p : pm.m_mzdy) {
            // Only the month's own items count here; those of other origins are passed over.
            if (p.odkud == 0 && p.kod == 1120)
                suma += p.hodnota;
        }
        return suma;
    }
    return obdobi.GetRok() < 2009 ? pm.GetZakladSoc(obdobi, true)
                                  : pm.GetZakladSocPrisp(obdobi, false);
}

bool pracDobaOdkudFiltr(quint8 odkud, quint8 hodnota, quint8 rezim)
{
    switch (rezim) {
    case 0:
        return odkud == hodnota;
    case 1:
        // Mode 0 wants exactly the given origin, mode 1 that origin or a later one, and any other
        // mode lets everything through.
        return odkud >= hodnota;
    default:
        return true;
    }
}

qint32 pracDobaVyloucene(const CBoPomerMes& pm, const CAoObdobi& obdobi, bool filtr, quint8 odkud,
                         quint8 rezim)
{
    const CAoPracPomerS* p = pm.GetPomer();
    const COleDateTime nempzac = p ? p->nempzac : InitDatumNull();
    const COleDateTime prackon = p ? p->prackon : InitDatumNull();
    const COleDateTime praczac = p ? p->praczac : InitDatumNull();
    const CAoPomerKalendarS* k = pracDobaKalendar(pm);
    PracDobaDny praci{}, nepr{};
    const bool dny = pracDobaNapln(pm, obdobi, praci, nepr);

    CBoPomerMes::DnyMinut dovolena{};
    // Three selections are added into one array of minutes. A day with any of them is treated
    // below like a day with work left and is not counted as excluded.
    for (const auto& [r, kod] : {std::pair<quint8, quint16>{2, 64}, {2, 139}, {1, 2001}}) {
        CBoNeprFiltr f;
        f.rezim = r;
        f.kod = kod;
        pm.AddNepritMinutyDnu(obdobi, f, dovolena);
    }

    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    int od = 1, do_ = dnu;
    if (pracDobaPlatne(praczac) && IsDatumInObdobi(praczac, obdobi))
        od = std::max(od, praczac.GetDay());
    if (pracDobaPlatne(nempzac) && IsDatumInObdobi(nempzac, obdobi))
        od = std::max(od, nempzac.GetDay());
    if (pracDobaPlatne(prackon) && IsDatumInObdobi(prackon, obdobi))
        do_ = std::min(do_, prackon.GetDay());
    // The days of the month that the relation can cover at all: a start on the 10th of a 30-day
    // month gives 21. A start after the end gives 0.
    const qint32 rozpeti = std::max(0, do_ - od + 1);

    qint32 pocet = 0, pocetDoKonce = 0;
    for (const CBoNeprS& n : pm.m_neprit) {
        if (!pracDobaPlatne(n.zacatek) || !IsDatumInObdobi(n.zacatek, obdobi))
            continue;
        if (filtr && !pracDobaOdkudFiltr(n.odkud, odkud, rezim))
            continue;
        const quint32 sumace = pracDobaSumace(pm.FindKontext(), n.kod);
        // Bit 0x04 marks the components whose days can be excluded.
        if ((sumace & 0x04) == 0)
            continue;
        const quint8 v = pracDobaVypocet(pm.FindKontext(), n.kod);
        if (v == Vypocet::INT_DAV_MINZ || v == Vypocet::INT_DAV_MINNE ||
            v == Vypocet::INT_DAV07_MINZK || v == Vypocet::INT_NUR07_MINZK) {
            if ((n.informace & 0x04) != 0)
                continue;
            // These conditions apply only to benefit absences without a rate; one with a rate goes
            // on to be counted.
            if (n.sazba == 0) {
                if (n.zacatek.GetYear() < 2008)
                    continue;
                if (n.kod == 2406 || ((n.informace & 0x1400) == 0x1400) ||
                    ((n.informace & 0x2400) == 0x2400))
                    continue;
            }
        }
        const CAoObdobi mesic = GetObdobiDatumu(n.zacatek);
        int prvni = n.zacatek.GetDay();
        int posledni = pracDobaPlatne(n.konec) && IsDatumInObdobi(n.konec, mesic)
                           ? n.konec.GetDay()
                           : GetPocetDnu(mesic.GetMesic(), mesic.GetRok());
        if (pracDobaPlatne(nempzac) && IsDatumInObdobi(nempzac, mesic)) {
            prvni = std::max(prvni, nempzac.GetDay());
        } else if (pracDobaPlatne(nempzac) && IsDatumAfterObdobi(nempzac, mesic)) {
            pocet = pocetDoKonce = 0;
            continue;
        }
        // Absences with bit 0x20 may run past the relation's end, while the others are cut there
        // or dropped.
        if ((sumace & 0x20) == 0 && pracDobaPlatne(prackon)) {
            if (IsDatumInObdobi(prackon, mesic)) {
                posledni = std::min(posledni, prackon.GetDay());
            } else if (IsDatumBeforeObdobi(prackon, mesic)) {
                pocet = pocetDoKonce = 0;
                continue;
            }
        }
        // The second count stops at the relation's end in the item's month.
        int konecPomeru = posledni;
        if (pracDobaPlatne(prackon)) {
            if (IsDatumInObdobi(prackon, mesic))
                konecPomeru = prackon.GetDay();
            else if (IsDatumBeforeObdobi(prackon, mesic))
                konecPomeru = 0;
        }
        // The shift is done unsigned and the result is turned back into a signed 16-bit number, so
        // negative day counts of corrections survive.
        const qint16 dnyPolozky = qint16(quint32(n.pocjed) >> 16);
        for (int d = prvni; d <= posledni && d <= 31; ++d) {
            const std::size_t i = std::size_t(d - 1);
            qint32 m = dovolena[i];
            if (k && dny)
                m += praci[i];
            int zmena = 0;
            // A day is excluded when the item has days and neither work nor leave is left on it. A
            // negative item takes a day off instead, which lets a correction cancel days counted
            // from an earlier record.
            if (dnyPolozky >= 1 && m == 0)
                zmena = 1;
            else if (n.pocjed < 0)
                zmena = -1;
            pocet += zmena;
            if (d <= konecPomeru)
                pocetDoKonce += zmena;
        }
    }
    // The filtered count is compared without the days after the relation's end, since the span
    // does not contain them either.
    const qint32 porovnat = filtr ? pocetDoKonce : pocet;
    // If the whole span would be excluded but the month still has an assessment base, nothing is
    // excluded; otherwise that base would stand against no days at all.
    if (porovnat == rozpeti && pracDobaVymerZakladSoc(pm, obdobi) > 0)
        return 0;
    return pocet;
}

} // namespace

qint32 CBoPomerMes::GetDnyVyloucene(const CAoObdobi& obdobi, const CBoPracMes*) const
{
    // From 2009 on this figure is 0. GetDnyVylouceneFiltr has no such limit and computes for any
    // year.
    if (obdobi.GetRok() >= 2009)
        return 0;
    return pracDobaVyloucene(*this, obdobi, false, 0, 0);
}

qint32 CBoPomerMes::GetDnyVylouceneFiltr(const CAoObdobi& obdobi, const CBoPracMes*, quint8 odkud,
                                         quint8 rezim) const
{
    return pracDobaVyloucene(*this, obdobi, true, odkud, rezim);
}
