/*
 * Turns the open employee's relations into present days, headcount coefficients and shares for one
 * month. evidUsek cuts a relation to its stretch of the month, IsPritomen tests single days of it,
 * and the results land in 31-slot arrays where day d sits at index d - 1. The functions that take
 * a position fill those arrays through evidPritomne or evidRozdel, while the headcounts filtered
 * by a relation number mostly walk the relations through evidProjdi with a callback for each day.
 * Dates are compared as YYYYMMDD integers, so dividing by 100 leaves the month and the remainder
 * is the day. The employee must be open and the month found before relations are read; otherwise
 * the figures come out as 0 or -1.
 */
#include "reports/variables/EvidencniStav.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/PracovniDoba.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/PredikatyPolozek.h"
#include "reports/variables/UcastPojisteni.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using DnyMesiceEvid = std::array<int, 31>;

// Scale of the fixed-point results: 2 gives 100.0, 3 gives 1000.0. It stays a double so that the
// products and divisions built on it keep their fraction until the final rounding.
double evidMocnina(int desetiny)
{
    return std::pow(10.0, desetiny);
}

// The date as a YYYYMMDD integer, day 5 of March 2024 being 20240305. Callers also pass day 0,
// which is no date but gives 20240300, and dividing that by 100 yields 202403 for comparing
// months.
qint32 evidDatumMesice(const CAoObdobi& obdobi, int den)
{
    return qint32(obdobi.GetRok()) * 10000 + qint32(obdobi.GetMesic()) * 100 + den;
}

COleDateTime evidDen(const CAoObdobi& obdobi, int den)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
}

// The first and last day of the relation's stretch in the month; false without one. With
// `stav` the relation must also touch the month by its registration; with `nemPoj` a start in
// the month is taken from the sickness-insurance start, and an empty one gives no stretch.
bool evidUsek(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, bool nemPoj, int& prvni,
              int& posledni, bool stav = true)
{
    if (stav && pomer.GetStavEvidObdobi(obdobi) < 0)
        return false;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    const qint32 zacatekMesice = evidDatumMesice(obdobi, 1);
    const qint32 konecMesice = evidDatumMesice(obdobi, dnu);
    // Both bounds are written while the tests still run, so a caller may use them only after a
    // true result. For a start on 20240310, a sickness-insurance start on 20240315 and an end on
    // 20240320, the stretch is 10 to 20, or 15 to 20 with `nemPoj`.
    prvni = 1;
    const qint32 zacatek = GetDatumInt(pomer.praczac);
    if (zacatek > konecMesice)
        return false;
    // Only a start inside the month is replaced by the sickness-insurance start. A relation begun
    // earlier, or one whose start converts to 0, keeps the 1st whatever its insurance start is.
    if (zacatek >= zacatekMesice) {
        const qint32 od = nemPoj ? GetDatumInt(pomer.nempzac) : zacatek;
        if (od == 0 || od > konecMesice)
            return false;
        // An insurance start before the month is cut to the 1st; without this its day number,
        // taken from another month, would pass for a day of this one.
        prvni = od < zacatekMesice ? 1 : od % 100;
    }
    posledni = dnu;
    const qint32 konec = GetDatumInt(pomer.prackon);
    if (konec != 0 && konec < konecMesice) {
        if (konec < zacatekMesice)
            return false;
        posledni = konec % 100;
    }
    // The bounds can cross when the insurance start lies after the end of the relation, as with 15
    // and 12; that counts as no stretch.
    return posledni >= prvni;
}

// Agreements on work activity and relations outside the registered headcount.
bool evidVynechany(const CAoPracPomerS& pomer)
{
    return IsPomerPriznak4(pomer) || pomer.IsDohodaPracCinnost();
}

// The present days of the relation's stretch, counted into `dny` (one per day); false without
// a stretch. A missing relation month has no present day.
bool evidPritomne(const CAoPracPomerS& pomer, const CBoPomerMes* pomerMes, const CAoObdobi& obdobi,
                  bool osvobozeni, bool nemPoj, bool nepritomnost, DnyMesiceEvid& dny)
{
    int prvni = 0;
    int posledni = 0;
    if (!evidUsek(pomer, obdobi, nemPoj, prvni, posledni))
        return false;
    if (!pomerMes)
        return true;
    // Days are added to what `dny` already holds, so evidRozdel can gather several relations in
    // one array. The caller has to start from a zeroed array.
    for (int d = prvni; d <= posledni; ++d)
        if (IsPritomen(*pomerMes, evidDen(obdobi, d), osvobozeni, nepritomnost))
            ++dny[size_t(d - 1)];
    return true;
}

// The chosen employee month with the month of one relation in it. `mesic` is null when the
// employee is not open or the month is not found; `pomerMes` may be null beside a valid `mesic`,
// so the two need separate tests.
struct EvidMesic
{
    CBoPracMes* mesic = nullptr;
    const CBoPomerMes* pomerMes = nullptr;
};

EvidMesic evidMesic(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, CAoVyberMesice vyber)
{
    EvidMesic m;
    if (!stroj.IsOtevren())
        return m;
    m.mesic = stroj.GetPracMes(vyber.prvni, nullptr, vyber.druhy);
    // The position is tested first because FindPomerMesPomeru reads the relation's number through
    // it, which the end position does not allow.
    if (m.mesic && stroj.IsPomerPos(pomer))
        m.pomerMes = FindPomerMesPomeru(*m.mesic, pomer);
    return m;
}

// The present days of the relation at the position and of the others on each day, for the
// day shares; the end position counts every relation as its own.
struct EvidRozdeleni
{
    DnyMesiceEvid vlastni{};
    DnyMesiceEvid ostatni{};
    // Points at the period inside the employee month and is set by evidRozdel; read it only after
    // that function has returned true.
    const CAoObdobi* obdobi = nullptr;
};

// Splits the present days of the current month between the relation asked for and the rest. A
// relation left out by `vynechat` enters neither side, so it does not lower the share of the
// others either.
bool evidRozdel(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool vynechat, bool nemPoj,
                EvidRozdeleni& r)
{
    if (!stroj.IsOtevren())
        return false;
    CBoPracMes* mesic = stroj.GetPracMes();
    if (!mesic)
        return false;
    r.obdobi = &mesic->GetObdobi();
    const bool vsechny = !stroj.IsPomerPos(pomer);
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        if (vynechat && evidVynechany(*pos))
            continue;
        // `vsechny` has to come first: it stops the end position from being dereferenced.
        const bool vlastni = vsechny || pos->cislo_pp == pomer->cislo_pp;
        // The result can be ignored because a relation without a stretch adds nothing. Absences
        // are applied here, without the exemptions that `osvobozeni` would bring.
        evidPritomne(*pos, FindPomerMesPomeru(*mesic, pos), *r.obdobi, false, nemPoj, true,
                     vlastni ? r.vlastni : r.ostatni);
    }
    return true;
}

// One day's share, left unrounded so that a month's sum is rounded only once. One own relation
// beside two others at scale 100 gives 33.33. The test for an own presence also keeps a day with
// nobody present from dividing 0 by 0.
double evidPodil(const EvidRozdeleni& r, size_t i, double mocnina)
{
    return r.vlastni[i] > 0 ? r.vlastni[i] * mocnina / (r.vlastni[i] + r.ostatni[i]) : 0.0;
}

// The relations a headcount walks, with the relation month of each in the chosen month (null
// when it has none) and its stretch; `nemPoj` starts a stretch in the month at the sickness-
// insurance start.
template <class Fn>
const CAoObdobi* evidProjdi(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber, bool nemPoj,
                            bool sMesicem, Fn&& den)
{
    if (!stroj.IsOtevren())
        return nullptr;
    CBoPracMes* mesic = stroj.GetPracMes(vyber.prvni, nullptr, vyber.druhy);
    if (!mesic)
        return nullptr;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // State -2 is dropped here and evidUsek is then called with `stav` false, so other
        // negative states can still pass if the dates give a stretch. evidPritomne is stricter and
        // refuses any negative state.
        if (pos->GetStavEvidObdobi(obdobi) == -2)
            continue;
        const CBoPomerMes* pomerMes = FindPomerMesPomeru(*mesic, pos);
        // The callback can receive a null relation month only when both flags are clear. A
        // callback that dereferences it without a test, as in GetPocetDnuKodu, must ask for
        // `sMesicem`.
        if ((vynechat || sMesicem) && !pomerMes)
            continue;
        if (vynechat && evidVynechany(*pos))
            continue;
        int prvni = 0;
        int posledni = 0;
        if (!evidUsek(*pos, obdobi, nemPoj, prvni, posledni, false))
            continue;
        // Relations come in list order and the days of each in ascending order. GetPocetDnuKodu
        // depends on this, since a later relation overwrites an earlier one there.
        for (int d = prvni; d <= posledni; ++d)
            den(pos, pomerMes, mesic, evidDen(obdobi, d), size_t(d - 1));
    }
    return &mesic->GetObdobi();
}

// False for a null `pomer`, so the callers' own-relation arrays then stay empty and they read the
// arrays for the whole employee instead.
bool evidFiltr(const quint16* pomer, CBoMzdyStroj::PomerPos pos)
{
    return pomer && *pomer == pos->cislo_pp;
}

int evidDnuMesice(const CAoObdobi& obdobi)
{
    return GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
}

} // namespace

bool IsPomerPriznak4(const CAoPracPomerS& pomer)
{
    return (pomer.zapoc_trvale & 0x0004) != 0;
}

// Goes through the absences until one makes the day absent; one that does not qualify is passed
// over, so an overlapping one can still decide. Without a context the components' masks cannot be
// read and the day counts as present.
bool IsPritomen(const CBoPomerMes& pomerMes, const COleDateTime& den, bool osvobozeni,
                bool nepritomnost)
{
    if (!nepritomnost)
        return true;
    const CBoMesicKontext* kontext = pomerMes.FindKontext();
    if (!kontext)
        return true;
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    const qint32 datum = GetDatumInt(den);
    const qint32 mesic = datum / 100;
    for (const CBoNeprS& n : pomerMes.m_neprit) {
        // The absence must begin in the month of the tested day. One begun on 20240228 and running
        // to 20240305 leaves 20240303 present unless another entry covers it.
        if (n.odkud != 0 || GetDatumInt(n.zacatek) / 100 != mesic)
            continue;
        const qint32 konec = GetDatumInt(n.konec);
        // An end that converts to 0 means the entry covers no day at all, not that it runs on
        // without limit.
        if (datum < GetDatumInt(n.zacatek) || konec == 0 || datum > konec)
            continue;
        const quint32 sumace = slozky.GetInfSumace(n.kod);
        if (!(sumace & 0x08))
            continue;
        // Reached only by components that have bit 0x08. A mask of 0x28 therefore makes the day
        // absent in the ordinary count and leaves it present with `osvobozeni`.
        if (osvobozeni && ((sumace & 0x20) || n.kod == 2500 || n.kod == 2501 || n.kod == 2504))
            continue;
        return false;
    }
    return true;
}

// Looks the relation up by its number and reads that number through the position, so the end
// position must not be passed in.
CBoPomerMes* FindPomerMesPomeru(CBoPracMes& mesic, CBoMzdyStroj::PomerPos pomer)
{
    return mesic.FindPomer(pomer->cislo_pp);
}

qint32 GetPosledniDenEvid(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool vynechat,
                          bool nemPoj)
{
    const EvidMesic m = evidMesic(stroj, pomer, {});
    if (!m.mesic || !stroj.IsPomerPos(pomer) || (vynechat && evidVynechany(*pomer)))
        return -1;
    DnyMesiceEvid dny{};
    const CAoObdobi& obdobi = m.mesic->GetObdobi();
    if (!evidPritomne(*pomer, m.pomerMes, obdobi, false, nemPoj, true, dny))
        return -1;
    // Searches backwards from the month's end, so the first hit is the result. In a 31-day month
    // with an absence from the 28th to the 31st, the 27th is returned.
    for (int d = evidDnuMesice(obdobi); d >= 1; --d)
        if (dny[size_t(d - 1)] > 0)
            return evidDatumMesice(obdobi, d);
    return -1;
}

namespace {

// GetKoefEvidPomer before rounding.
double evidKoefPomeru(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool osvobozeni,
                      bool nemPoj, bool nepritomnost, int desetiny, CAoVyberMesice vyber,
                      const std::optional<COleDateTime>& den)
{
    const EvidMesic m = evidMesic(stroj, pomer, vyber);
    // With the end position there is no single relation to measure, so the result is 0; unlike in
    // evidRozdel, it does not stand for the whole employee.
    if (!m.mesic || !stroj.IsPomerPos(pomer))
        return 0;
    const CAoObdobi& obdobi = m.mesic->GetObdobi();
    DnyMesiceEvid dny{};
    if (!evidPritomne(*pomer, m.pomerMes, obdobi, osvobozeni, nemPoj, nepritomnost, dny))
        return 0;
    if (den) {
        const qint32 datum = GetDatumInt(*den);
        // The month must match before the day becomes an index, otherwise a date from another
        // month would read this month's slot for the same day number.
        if (datum / 100 != evidDatumMesice(obdobi, 0) / 100)
            return 0;
        return dny[size_t(datum % 100 - 1)] > 0 ? evidMocnina(desetiny) : 0;
    }
    int pritomno = 0;
    for (const int d : dny)
        pritomno += d > 0 ? 1 : 0;
    // 20 present days of 30 with three decimals give 666.67, handed on unrounded because
    // GetKoefEvidPomerPodil still divides it.
    return pritomno * evidMocnina(desetiny) / evidDnuMesice(obdobi);
}

} // namespace

qint32 GetKoefEvidPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool osvobozeni,
                        bool nemPoj, bool nepritomnost, int desetiny, CAoVyberMesice vyber,
                        const std::optional<COleDateTime>& den)
{
    return RoundToInt(
        evidKoefPomeru(stroj, pomer, osvobozeni, nemPoj, nepritomnost, desetiny, vyber, den));
}

// The divisor counts the relations with a stretch in the month, whether or not they have a present
// day. Dividing before rounding matters: 666.67 over two relations gives 333, while a rounded 667
// would give 333.5 and so 334.
qint32 GetKoefEvidPomerPodil(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool osvobozeni,
                             bool nemPoj, bool nepritomnost, int desetiny, CAoVyberMesice vyber,
                             const std::optional<COleDateTime>& den)
{
    const double koef =
        evidKoefPomeru(stroj, pomer, osvobozeni, nemPoj, nepritomnost, desetiny, vyber, den);
    CBoPracMes* mesic =
        stroj.IsOtevren() ? stroj.GetPracMes(vyber.prvni, nullptr, vyber.druhy) : nullptr;
    if (!mesic)
        return 0;
    int pocet = 0;
    for (const CAoPracPomerS& p : stroj.m_pomery) {
        int prvni = 0;
        int posledni = 0;
        pocet += evidUsek(p, mesic->GetObdobi(), nemPoj, prvni, posledni) ? 1 : 0;
    }
    return pocet == 0 ? 0 : RoundToInt(koef / pocet);
}

// Adds up the daily shares and divides by the calendar days. With three decimals, a relation
// present on all 30 days beside another present on 10 of them gives (20 x 1000 + 10 x 500) / 30 =
// 833.
qint32 GetKoefEvidPodilDny(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool vynechat,
                           bool nemPoj, int desetiny)
{
    EvidRozdeleni r;
    if (!evidRozdel(stroj, pomer, vynechat, nemPoj, r))
        return 0;
    const double mocnina = evidMocnina(desetiny);
    double suma = 0;
    for (size_t i = 0; i < r.vlastni.size(); ++i)
        suma += evidPodil(r, i, mocnina);
    return RoundToInt(suma / evidDnuMesice(*r.obdobi));
}

qint32 GetPodilDne(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, const COleDateTime& den,
                   bool vynechat, bool nemPoj, int desetiny)
{
    EvidRozdeleni r;
    if (!evidRozdel(stroj, pomer, vynechat, nemPoj, r))
        return 0;
    const qint32 datum = GetDatumInt(den);
    // Guards the index below: the arrays describe only the month that was read, so a date outside
    // it has no share.
    if (datum / 100 != evidDatumMesice(*r.obdobi, 0) / 100)
        return 0;
    return RoundToInt(evidPodil(r, size_t(datum % 100 - 1), evidMocnina(desetiny)));
}

bool HasNepritomnostKodDne(const COleDateTime& den, const std::list<CBoNeprS>& neprit, quint16 kod)
{
    const qint32 datum = GetDatumInt(den);
    // The absence must begin in the month of `den`, as in IsPritomen, but here the code alone
    // decides and the component's mask plays no part. An end of 0 lies below any real date, so
    // such an entry covers nothing.
    for (const CBoNeprS& n : neprit)
        if (n.kod == kod && n.odkud == 0 && GetDatumInt(n.zacatek) / 100 == datum / 100 &&
            GetDatumInt(n.zacatek) <= datum && datum <= GetDatumInt(n.konec))
            return true;
    return false;
}

qint32 GetPodilDneNepritomnost(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer,
                               const COleDateTime& den, quint16 kod, int desetiny)
{
    CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
    if (!mesic)
        return 0;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    const qint32 datum = GetDatumInt(den);
    if (datum / 100 != evidDatumMesice(obdobi, 0) / 100)
        return 0;
    const bool vsechny = !stroj.IsPomerPos(pomer);
    int vlastni = 0;
    int ostatni = 0;
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        int prvni = 0;
        int posledni = 0;
        const CBoPomerMes* pomerMes = FindPomerMesPomeru(*mesic, pos);
        // The order of the tests matters: the missing month is ruled out before its absences are
        // read, and evidUsek must fill the bounds before the day is compared with them.
        if (!pomerMes || !evidUsek(*pos, obdobi, false, prvni, posledni) || datum % 100 < prvni ||
            datum % 100 > posledni || !HasNepritomnostKodDne(den, pomerMes->m_neprit, kod))
            continue;
        ++(vsechny || pos->cislo_pp == pomer->cislo_pp ? vlastni : ostatni);
    }
    // Counts relations, not days: one own relation and two others with the same code on that day
    // give 33 at two decimals. Without an own one the result is 0, which also avoids dividing by
    // zero.
    return vlastni > 0 ? RoundToInt(vlastni * evidMocnina(desetiny) / (vlastni + ostatni)) : 0;
}

qint32 GetPodilZdrPojisteni(CBoMzdyStroj& stroj, qint32 pojistovna, CBoMzdyStroj::PomerPos pomer,
                            int desetiny)
{
    CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
    if (!mesic)
        return 0;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    const bool vsechny = !stroj.IsPomerPos(pomer);
    DnyMesiceEvid vlastni{};
    DnyMesiceEvid ostatni{};
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // A relation with a month of its own must take part in health insurance in it.
        if (const CBoPomerMes* pomerMes = FindPomerMesPomeru(*mesic, pos);
            pomerMes && !pomerMes->IsUcastZdrMesice(obdobi, mesic))
            continue;
        int prvni = 0;
        int posledni = 0;
        if (!evidUsek(*pos, obdobi, false, prvni, posledni))
            continue;
        DnyMesiceEvid& dny = vsechny || pos->cislo_pp == pomer->cislo_pp ? vlastni : ostatni;
        for (int den = prvni; den <= posledni; ++den) {
            const COleDateTime datum = evidDen(obdobi, den);
            // Registration is asked of the employee, not of the relation, so the relation's
            // stretch only chooses which days are asked about. Absences do not matter here.
            if (pojistovna == 0 ? stroj.IsRegisteredAt(datum, true)
                                : stroj.IsRegisteredWithInsurerAt(pojistovna, datum, true))
                ++dny[size_t(den - 1)];
        }
    }
    // The relation's part of the registration is shared with the most relations registered
    // beside it on any one day.
    const int vlastniPodil =
        std::any_of(vlastni.begin(), vlastni.end(), [](int d) { return d > 0; }) ? 1 : 0;
    const int ostatniNejvic = *std::max_element(ostatni.begin(), ostatni.end());
    // The own side counts as 1 however many relations or days it holds. With at most two others on
    // one day and two decimals, the share is 100 x 1 / (1 + 2) = 33. With the end position nothing
    // falls on the other side, so any registered day gives the full 10^n.
    if (vlastniPodil == 0)
        return 0;
    return RoundToInt(evidMocnina(desetiny) * vlastniPodil / (vlastniPodil + ostatniNejvic));
}

qint32 GetDnyEvidPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool nemPoj)
{
    const EvidMesic m = evidMesic(stroj, pomer, {});
    if (!m.mesic || !stroj.IsPomerPos(pomer))
        return 0;
    DnyMesiceEvid dny{};
    // The result is not needed: without a stretch or a relation month the array stays zero and so
    // does the figure. 21 present days are returned as 2100.
    evidPritomne(*pomer, m.pomerMes, m.mesic->GetObdobi(), false, nemPoj, true, dny);
    qint32 pritomno = 0;
    for (const int d : dny)
        pritomno += d > 0 ? 1 : 0;
    return pritomno * 100;
}

// Unlike evidUsek it looks neither at the registration state nor at the sickness-insurance start.
// A relation from the 10th to the 20th gives 20 - 10 + 1 = 11 days.
qint32 GetDnyPomeruVMesici(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    const int dnu = evidDnuMesice(obdobi);
    const qint32 zacatekMesice = evidDatumMesice(obdobi, 1);
    const qint32 konecMesice = evidDatumMesice(obdobi, dnu);
    qint32 od = GetDatumInt(pomer.praczac);
    qint32 do_ = GetDatumInt(pomer.prackon);
    if (od == 0 || od < zacatekMesice)
        od = zacatekMesice;
    if (do_ == 0 || do_ > konecMesice)
        do_ = konecMesice;
    // A start after the month and an end before it are left uncut above so that they are caught
    // here. Beyond this point both dates lie in the same month and their day numbers can be
    // subtracted.
    if (od > konecMesice || do_ < zacatekMesice)
        return 0;
    return do_ % 100 - od % 100 + 1;
}

qint32 GetKodDne(const COleDateTime& den, const CBoPomerMes& pomerMes)
{
    quint8 druh = 0;
    quint8 volby = 0;
    pomerMes.GetUvazek(&druh, nullptr, nullptr, nullptr, &volby);
    // Both the option flag and a special kind of schedule are needed; together they keep a firm
    // public holiday from being reported as 12594 further down.
    const bool zvlastni = HasPriznak1(volby) && IsRozvrhZvlastni(druh);
    const CBoMesicKontext* kontext = pomerMes.FindKontext();
    const qint32 datum = GetDatumInt(den);
    // Without a context the absences are not examined and no public holiday is recognised, so the
    // day can only be 0 or 12591.
    if (kontext) {
        const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
        struct DruhDne
        {
            bool (*test)(const CBoSlozkyStav&, const CBoMzdaS&);
            qint32 kod;
        };
        // The order is part of the rule: when several tests accept the same absence, the first row
        // gives the code.
        static constexpr DruhDne kDruhyDnu[] = {
            {IsDnyDovolena, 12592},  {IsDnySvatek, 12594},  {IsDnyNemoc, 12595},
            {IsDnyOcr, 12596},       {IsDnyAbsence, 12597}, {IsDnyPrekazkyOrg, 12602},
            {IsDnyNeplacene, 12598}, {IsDnyOstatni, 12599},
        };
        for (const CBoNeprS& n : pomerMes.m_neprit) {
            if (n.odkud != 0 || GetDatumInt(n.zacatek) / 100 != datum / 100 ||
                datum < GetDatumInt(n.zacatek) || datum > GetDatumInt(n.konec) ||
                !pomerMes.IsPracDen(den, n.kod))
                continue;
            const qint32 hodiny = pomerMes.GetHodinyDne(den, n.kod);
            const qint32 minuty = n.GetMinutyDne(den, hodiny, slozky.GetVypocet(n.kod));
            // Both values are in the same unit despite the name `hodiny`. An obstacle taking 480
            // of 480 returns 12593 at once; one taking 240 of 480 goes on to the table and gets a
            // code only if a test there accepts it.
            if (IsDnyPrekazky(slozky, n) && minuty != 0 && minuty == hodiny)
                return 12593;
            if (minuty == 0 || hodiny <= 0)
                continue;
            for (const DruhDne& d : kDruhyDnu)
                if (d.test(slozky, n))
                    return d.kod;
        }
    }
    // Tested before the public holiday, so a holiday on a day without working time gives 0, not
    // 12594.
    if (pomerMes.GetHodinyDne(den, 0) < 1)
        return 0;
    if (!zvlastni && kontext && kontext->GetKonfig().IsSvatek(den))
        return 12594;
    return 12591;
}

qint32 GetPocetDnuKodu(CBoMzdyStroj& stroj, qint32 kodDne, bool vynechat, CAoVyberMesice vyber,
                       const quint16* pomer)
{
    std::array<qint32, 31> vse{};
    std::array<qint32, 31> vlastni{};
    evidProjdi(stroj, vynechat, vyber, true, true,
               [&](CBoMzdyStroj::PomerPos pos, const CBoPomerMes* pomerMes, CBoPracMes*,
                   const COleDateTime& den, size_t i) {
                   const qint32 kod = GetKodDne(den, *pomerMes);
                   // Assigned, not added: a later relation replaces the earlier code even with 0.
                   // If one relation gives 12591 and the next gives 0 for the same day, the
                   // employee's day is 0.
                   vse[i] = kod;
                   if (evidFiltr(pomer, pos))
                       vlastni[i] = kod;
               });
    qint32 pocet = 0;
    // Days that no relation reached still hold 0, the same value GetKodDne gives a day without
    // working time, so asking for code 0 counts both.
    for (const qint32 kod : pomer ? vlastni : vse)
        pocet += kod == kodDne ? 1 : 0;
    return pocet;
}

qint32 GetPocetPracDnu(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                       const quint16* pomer)
{
    DnyMesiceEvid vse{};
    DnyMesiceEvid vlastni{};
    evidProjdi(stroj, vynechat, vyber, false, false,
               [&](CBoMzdyStroj::PomerPos pos, const CBoPomerMes*, CBoPracMes* mesic,
                   const COleDateTime& den, size_t i) {
                   // The schedule alone decides, so a day covered by an absence is not excluded
                   // here by IsPritomen. A day scheduled in two relations still counts once,
                   // because the total below only asks whether a slot is above zero.
                   const bool planovano = stroj.GetPomerMinutyDne(pos, den, false, mesic) > 0;
                   vse[i] += planovano ? 1 : 0;
                   if (evidFiltr(pomer, pos))
                       vlastni[i] = planovano ? 1 : 0;
               });
    const DnyMesiceEvid& dny = pomer ? vlastni : vse;
    qint32 pocet = 0;
    for (const int d : dny)
        pocet += d > 0 ? 1 : 0;
    return pocet;
}

qint32 GetKoefEvidStavu(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                        const quint16* pomer)
{
    DnyMesiceEvid vse{};
    DnyMesiceEvid vlastni{};
    const CAoObdobi* obdobi =
        evidProjdi(stroj, vynechat, vyber, false, false,
                   [&](CBoMzdyStroj::PomerPos pos, const CBoPomerMes* pomerMes, CBoPracMes*,
                       const COleDateTime& den, size_t i) {
                       if (!pomerMes || !IsPritomen(*pomerMes, den, false, true))
                           return;
                       // Every walked relation is counted even when `pomer` names one, since this
                       // is the divisor of that relation's daily share.
                       ++vse[i];
                       if (evidFiltr(pomer, pos))
                           ++vlastni[i];
                   });
    if (!obdobi)
        return 0;
    double suma = 0;
    for (size_t i = 0; i < vse.size(); ++i)
        if (vse[i] > 0)
            suma += pomer ? double(vlastni[i]) / vse[i] : 1.0;
    return RoundToInt(1000.0 * suma / evidDnuMesice(*obdobi));
}

qint32 GetKoefEvidPracDny(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                          const quint16* pomer)
{
    DnyMesiceEvid pritomneVse{};
    DnyMesiceEvid planovaneVse{};
    DnyMesiceEvid pritomneVlastni{};
    DnyMesiceEvid planovaneVlastni{};
    const CAoObdobi* obdobi =
        evidProjdi(stroj, vynechat, vyber, false, false,
                   [&](CBoMzdyStroj::PomerPos pos, const CBoPomerMes* pomerMes, CBoPracMes* mesic,
                       const COleDateTime& den, size_t i) {
                       const bool planovano = stroj.GetPomerMinutyDne(pos, den, false, mesic) > 0;
                       // Presence counts only on a scheduled day. A relation without a relation
                       // month is never present, yet its scheduled days still enter the divisor
                       // and lower the result.
                       const bool pritomen =
                           planovano && pomerMes && IsPritomen(*pomerMes, den, false, true);
                       pritomneVse[i] += pritomen ? 1 : 0;
                       planovaneVse[i] += planovano ? 1 : 0;
                       if (evidFiltr(pomer, pos)) {
                           pritomneVlastni[i] += pritomen ? 1 : 0;
                           planovaneVlastni[i] = planovano ? 1 : 0;
                       }
                   });
    if (!obdobi)
        return 0;
    double suma = 0;
    int planovano = 0;
    for (size_t i = 0; i < pritomneVse.size(); ++i) {
        if (pritomneVse[i] > 0)
            suma += pomer ? double(pritomneVlastni[i]) / pritomneVse[i] : 1.0;
        // The divisor follows the same choice as the sum: the relation's own scheduled days, or
        // the days scheduled in at least one relation. With 20 own scheduled days, 10 of them
        // shared with another present relation, the result is 1000 x 15 / 20 = 750.
        planovano += (pomer ? planovaneVlastni[i] : planovaneVse[i]) > 0 ? 1 : 0;
    }
    // A month without a scheduled day has no working-day headcount.
    return planovano == 0 ? 0 : RoundToInt(1000.0 * suma / planovano);
}

qint32 GetKoefEvidPrepocteny(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                             const quint16* pomer)
{
    if (!pomer || !stroj.IsOtevren())
        return 0;
    const CBoMzdyStroj::PomerPos pos = stroj.FindPomer(*pomer);
    CBoPracMes* mesic = stroj.GetPracMes(vyber.prvni, nullptr, vyber.druhy);
    if (!mesic || !stroj.IsPomerPos(pos))
        return 0;
    // Starts from the already rounded per mille: 750 becomes 0.75, and half of the full working
    // time turns it into 375. The overlap with other relations is thus settled before the working
    // time is applied.
    const double koef = GetKoefEvidStavu(stroj, vynechat, vyber, pomer) / 1000.0;
    return RoundToInt(PrepocetUvazkem(koef, FindPomerMesPomeru(*mesic, pos), mesic->GetObdobi()) *
                      1000.0);
}

qint32 GetKoefNemPojisteni(CBoMzdyStroj& stroj, bool prvni)
{
    CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes(prvni) : nullptr;
    if (!mesic)
        return 0;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    const int dnu = evidDnuMesice(obdobi);
    const qint32 zacatekMesice = evidDatumMesice(obdobi, 1);
    DnyMesiceEvid oznaceno{};
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        CBoPomerMes* pomerMes = stroj.FindPomerMes(pos, prvni);
        if (!pomerMes || pos->GetStavEvidObdobi(obdobi) == -2 || pos->IsDohodaProvedeni(obdobi) ||
            !pomerMes->IsUcastZdr())
            continue;
        // The last day to be marked, taken from the relation's end when that falls in the month.
        // The start date is not consulted here; the first marked day follows from the
        // sickness-insurance start alone.
        int konec = dnu;
        const qint32 konecPomeru = GetDatumInt(pos->prackon);
        if (konecPomeru != 0 && konecPomeru < evidDatumMesice(obdobi, dnu)) {
            if (konecPomeru < zacatekMesice)
                continue;
            konec = konecPomeru % 100;
        }
        if (pos->IsDohodaNepravidelna()) {
            bool prijem = false;
            // One item that counts towards tax under this test and has a non-zero amount is
            // enough. Without a context no item can qualify, and only a sickness benefit can still
            // let the agreement count.
            if (const CBoMesicKontext* kontext = pomerMes->FindKontext())
                for (const CBoMzdaS& m : stroj.GetPomerMzdy(*pomerMes))
                    prijem = prijem ||
                             (kontext->GetSlozkyStav().IsDanZapocet08(m.kod) && m.hodnota != 0);
            // An agreement ending on the 8th is skipped and one ending on the 9th goes on to the
            // income test. The benefits are looked up only when no income was found.
            if (konec <= 8 || !(prijem || HasNepritomnostDavky(stroj, pos, prvni)))
                continue;
        }
        const qint32 nemPoj = GetDatumInt(pos->nempzac);
        for (int d = 1; d <= konec; ++d)
            if (evidDatumMesice(obdobi, d) >= nemPoj)
                oznaceno[size_t(d - 1)] = 1;
    }
    int dny = 0;
    for (const int d : oznaceno)
        dny += d;
    // Integer division drops the fraction: 20 marked days of 31 give 645.
    return 1000 * dny / dnu;
}

double PrepocetUvazkem(double koeficient, const CBoPomerMes* pomerMes, const CAoObdobi& obdobi)
{
    if (!pomerMes)
        return 0;
    quint8 druh = 0;
    qint32 rezim = 0;
    qint32 uvazek = 0;
    pomerMes->GetUvazek(&druh, &rezim, &uvazek);
    qint32 plny = rezim;
    qint32 sjednany = uvazek;
    // For kinds 40 and 41 the two values read from the working-time item are used as they stand;
    // for the others both are replaced by weekly times, with negative results raised to 0.
    if (druh != 40 && druh != 41) {
        // The agreed week follows the relation's schedule (a shift calendar's own days), not
        // five times its daily value.
        plny = std::max<qint32>(pomerMes->GetStanPracDobaTydne(obdobi), 0);
        sjednany = std::max<qint32>(pomerMes->GetTydenniPracDoba(obdobi), 0);
    }
    // Multiplying the double first keeps the division in floating point: 1.0 x 20 / 40 is 0.5,
    // whereas 20 / 40 in integers would be 0. A full time of 0 gives 0 instead of a division by
    // zero.
    return plny == 0 ? 0 : koeficient * sjednany / plny;
}

bool CBoUzivNavesti::IsPomerVeStavu(CBoMzdyStroj& stroj, std::list<CAoPracPomerS>::iterator pomer,
                                    bool vynechat, bool nemPoj, int desetiny)
{
    // An excluded relation is refused whatever `vynechat` says; the flag only decides whether such
    // relations take a share from the others in the call below.
    if (!stroj.IsPomerPos(pomer) || evidVynechany(*pomer))
        return false;
    // The test is made on the rounded figure, so `desetiny` affects the answer: a relation present
    // alone on 10 of 30 days gives 0.33, which is 0 and false with no decimals but 33 and true
    // with two.
    return GetKoefEvidPodilDny(stroj, pomer, vynechat, nemPoj, desetiny) != 0;
}

bool IsPritomenPosledniDen(const CAoPracPomerS& pomer, const CBoPomerMes& mes,
                           const CAoObdobi& obdobi)
{
    const COleDateTime posledni =
        InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
    // In states 0 and 1 presence on the last day is enough. In states 2 and 3 the end date must
    // also be valid and fall exactly on that day, so a relation ending on the 30th of a 31-day
    // month fails. Any other state is refused without looking at absences.
    switch (pomer.GetStavObdobi(obdobi)) {
    case 0:
    case 1:
        return IsPritomen(mes, posledni, false, true);
    case 2:
    case 3:
        return pomer.prackon.GetStatus() == COleDateTime::valid &&
               IsDatumEqual(pomer.prackon, posledni) && IsPritomen(mes, posledni, false, true);
    default:
        return false;
    }
}
