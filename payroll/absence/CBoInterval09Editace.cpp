// Editing of a 2009 interval field by field, and the check of the whole interval.

#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/absence/CBoInterval09Vazby.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTimeInline.h"

namespace {

// Codes of two kinds share this list. Those from 14990 up refuse the edit and are returned as they
// are; those below, 10070 to 10127 here, are only recorded through Varovani, and the caller then
// gets the position of the record instead of the code.
constexpr qint32 kEdit09JenCteni = 15100;
constexpr qint32 kEdit09PredMesicem = 15200;
constexpr qint32 kEdit09PresMesic = 15202;
constexpr qint32 kEdit09Kolize = 15204;
constexpr qint32 kEdit09BezIntervalu = 15206;
constexpr qint32 kEdit09KladneDny = 15207;
constexpr qint32 kEdit09UvazekZac = 15208;
constexpr qint32 kEdit09UvazekKon = 15209;
constexpr qint32 kEdit09UvazekOba = 15210;
constexpr qint32 kEdit09CasZac = 15214;
constexpr qint32 kEdit09CasKon = 15216;
constexpr qint32 kEdit09PresahZac = 15218;
constexpr qint32 kEdit09PresahKon = 15219;
constexpr qint32 kEdit09ZacPredPomerem = 15224;
constexpr qint32 kEdit09KonPredPomerem = 15225;
constexpr qint32 kEdit09Vydelek = 15231;
constexpr qint32 kEdit09ZacPoPomeru = 15232;
constexpr qint32 kEdit09KonPoPomeru = 15233;
constexpr qint32 kEdit09PredDny = 15246;
constexpr qint32 kEdit09Osetrovani = 15247;
constexpr qint32 kEdit09NadPrumer = 15248;
constexpr qint32 kEdit09NadVydelek = 15249;
constexpr qint32 kEdit09PorodPred = 15253;
constexpr qint32 kEdit09PorodPres = 15254;
constexpr qint32 kEdit09PorodMimo = 15255;
constexpr qint32 kEdit09OchrZac = 10070;
constexpr qint32 kEdit09OchrKon = 10071;
constexpr qint32 kEdit09DokladNemoc = 10119;
constexpr qint32 kEdit09Doklad = 10120;
constexpr qint32 kEdit09NahradaMax = 10121;
constexpr qint32 kEdit09KolizeDotaz = 10123;
constexpr qint32 kEdit09UvazekZacDotaz = 10125;
constexpr qint32 kEdit09UvazekKonDotaz = 10126;
constexpr qint32 kEdit09UvazekObaDotaz = 10127;

bool Edit09Platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Splits collision results into refusals and mere warnings: 15204 stops the edit, while 10123 lets
// it go on with a warning.
bool Edit09Chyba(qint32 kod)
{
    return kod >= 14990;
}

bool Edit09Nemoc(quint8 metoda)
{
    return metoda == Vypocet::INT_DAV07_MINZK || metoda == Vypocet::INT_KAR07_MINZK ||
           metoda == Vypocet::INT_NUR07_MINZK;
}

// Null when the interval has no relation month; the two relation checks below then answer false,
// so a missing relation restricts nothing.
const CAoPracPomerS* Edit09Pomer(const CBoInterval09& i)
{
    return i.m_pomerMes ? i.m_pomerMes->GetPomer() : nullptr;
}

// A relation without a valid start date sets no lower limit. The start day itself is allowed,
// since the comparison is strict.
bool Edit09PredZacatkemPomeru(const CBoInterval09& i, const COleDateTime& datum)
{
    const CAoPracPomerS* pomer = Edit09Pomer(i);
    return pomer && Edit09Platne(pomer->praczac) && datum < pomer->praczac;
}

// A relation without a valid end date is open-ended, and its last day still counts as inside.
bool Edit09PoKonciPomeru(const CBoInterval09& i, const COleDateTime& datum)
{
    const CAoPracPomerS* pomer = Edit09Pomer(i);
    return pomer && Edit09Platne(pomer->prackon) && datum > pomer->prackon;
}

// Counts both end days, so the 3rd to the 5th gives 3 and a single day gives 1. The setters below
// use the inverse, adding or subtracting the count less one.
qint32 Edit09DnyMezi(const COleDateTime& od, const COleDateTime& do_)
{
    return GetRozdilDnu(do_, od) + 1;
}

} // namespace

// Records a warning in the payroll engine's list and returns the length of the list after the
// addition, which is the warning's position counted from 1. Callers pass this on as their result,
// so a caller of a setter sees a small number for a warning and a code from 15100 up for a
// refusal. Without a context nothing is recorded and 0 comes back.
qint32 CBoInterval09::Varovani(qint32 id) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return 0;
    std::vector<qint32>& seznam = kontext->GetCasovyStav().GetMzdyStrojRef().GetVarovani();
    seznam.push_back(id);
    return static_cast<quint8>(seznam.size());
}

// Returns the raw code of the relation month's check, which callers must sort with Edit09Chyba. An
// interval not yet bound to a month and a relation gives 0, the same as no collision.
qint32 CBoInterval09::KontrolaKolize(const COleDateTime& od, const COleDateTime& do_)
{
    if (!m_pomerMes || !m_pracMes)
        return 0;
    // Object number 0 stands for an interval that has no stored item yet.
    const quint16 cisloObj = m_neprit ? m_neprit->GetCisloObj() : quint16(0);
    // The day times go in the order 0, 2, 1, 3: the first value of both end days, then the second
    // value of both. In the array itself, 0 and 1 belong to the first day and 2 and 3 to the last.
    return m_pomerMes->KontrolaIntervalu(*m_pracMes, GetMesic(), m_kod, cisloObj, od, do_,
                                         m_casyDne[0], m_casyDne[2], m_casyDne[1], m_casyDne[3],
                                         &m_kolizeOd, &m_kolizeDo);
}

// Checks the absence minutes of the first day against its two day times. With m_casyDne[0] = 480
// and m_casyDne[1] = 240, 500 gives 15218, 300 gives 15208 and 200 passes; -1, the whole day, is
// taken as 480 and gives 15208 as well.
qint32 CBoInterval09::KontrolaUvazekZac(qint16 cas) const
{
    // No absence minutes on that day can exceed nothing, so 0 passes whatever the day times are.
    if (cas == 0)
        return 0;
    if (cas != -1 && cas > m_casyDne[0])
        return kEdit09PresahZac;
    const qint16 t = cas == -1 ? m_casyDne[0] : cas;
    return t > m_casyDne[1] ? kEdit09UvazekZac : 0;
}

// The same check as for the first day, made on the last day's pair, m_casyDne[2] and m_casyDne[3].
qint32 CBoInterval09::KontrolaUvazekKon(qint16 cas) const
{
    if (cas == 0)
        return 0;
    if (cas != -1 && cas > m_casyDne[2])
        return kEdit09PresahKon;
    const qint16 t = cas == -1 ? m_casyDne[2] : cas;
    return t > m_casyDne[3] ? kEdit09UvazekKon : 0;
}

// Decides whether an absence may begin after the relation has ended: yes for the three sickness
// methods and for INT_MAT07_MINZK. SetZacatek asks this only when m_nenavazuje is set.
bool CBoInterval09::IsOchrannaLhutaZacatek() const
{
    const quint8 m = GetMetoda();
    return Edit09Nemoc(m) || m == Vypocet::INT_MAT07_MINZK;
}

// The counterpart for the end date, which goes by the whole Davka09 group and not by the list used
// for the start.
bool CBoInterval09::IsOchrannaLhutaKonec() const
{
    const quint8 m = GetMetoda();
    return IsVypocet(m, VypocetSkupina::Davka09);
}

// Tries the new start on local values and writes the fields only after the last check, so a
// refused date leaves the interval as it was. If several warnings arise, each is recorded but only
// the position of the last one is returned.
qint32 CBoInterval09::SetZacatek(const COleDateTime& datum)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    const CAoObdobi mesic = GetMesic();
    if (IsDatumBeforeObdobi(datum, mesic))
        return kEdit09PredMesicem;
    // The upper bound of the month holds only in a past period; otherwise the interval may run
    // beyond the month's end.
    if (IsMinulost() && IsDatumAfterObdobi(datum, mesic))
        return kEdit09PresMesic;
    if (Edit09PredZacatkemPomeru(*this, datum))
        return kEdit09ZacPredPomerem;
    qint32 vysledek = 0;
    if (Edit09PoKonciPomeru(*this, datum)) {
        // A start after the end of the relation is refused only for an interval marked as not
        // continuing another. One that may continue gets the warning instead.
        if (m_nenavazuje && !IsOchrannaLhutaZacatek())
            return kEdit09ZacPoPomeru;
        vysledek = Varovani(kEdit09OchrZac);
    }
    COleDateTime konec;
    if (!Edit09Platne(m_konec)) {
        // With neither an end nor a day count there is no interval to check yet, so the start is
        // just kept. SetKonec or SetPocetDnu completes the pair later and runs the collision check
        // then.
        if (m_kalDny == 0) {
            m_zacatek = datum;
            return vysledek;
        }
        // The day count entered earlier yields the end: a start on the 10th with 5 days ends on
        // the 14th.
        konec = PlusDny(datum, m_kalDny - 1);
        if (IsMinulost() && IsDatumAfterObdobi(konec, mesic))
            return kEdit09PresMesic;
        if (Edit09PoKonciPomeru(*this, konec)) {
            if (!IsOchrannaLhutaKonec())
                return kEdit09KonPoPomeru;
            vysledek = Varovani(kEdit09OchrKon);
        }
    } else {
        // A start moved behind the current end pulls the end along and leaves a one-day interval,
        // so the start never lies after the end.
        konec = datum > m_konec ? datum : m_konec;
    }
    const qint32 kolize = KontrolaKolize(datum, konec);
    if (Edit09Chyba(kolize))
        return kolize;
    if (kolize != 0)
        vysledek = Varovani(kolize);
    m_zacatek = datum;
    m_konec = konec;
    // Derived again from the dates, because a changed start with a kept end changes the number of
    // days.
    m_kalDny = static_cast<quint16>(Edit09DnyMezi(m_zacatek, m_konec));
    Interval09Vazby::Prepocti(*this);
    return vysledek;
}

// Mirrors SetZacatek: the missing start is derived from the day count, all checks run on local
// values, and the fields change only when nothing refuses the date.
qint32 CBoInterval09::SetKonec(const COleDateTime& datum)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    const CAoObdobi mesic = GetMesic();
    if (IsDatumBeforeObdobi(datum, mesic))
        return kEdit09PredMesicem;
    if (IsMinulost() && IsDatumAfterObdobi(datum, mesic))
        return kEdit09PresMesic;
    if (Edit09PredZacatkemPomeru(*this, datum))
        return kEdit09KonPredPomerem;
    qint32 vysledek = 0;
    if (Edit09PoKonciPomeru(*this, datum)) {
        if (!IsOchrannaLhutaKonec())
            return kEdit09KonPoPomeru;
        vysledek = Varovani(kEdit09OchrKon);
    }
    COleDateTime zacatek;
    if (!Edit09Platne(m_zacatek)) {
        // The end alone cannot be checked for collisions; it waits for a start or a day count.
        if (m_kalDny == 0) {
            m_konec = datum;
            return vysledek;
        }
        // An end on the 14th with 5 days gives a start on the 10th. This derived start must pass
        // the month and relation limits too, as the user never entered it.
        zacatek = SubtractDny(datum, m_kalDny - 1);
        if (IsDatumBeforeObdobi(zacatek, mesic))
            return kEdit09PredMesicem;
        if (Edit09PredZacatkemPomeru(*this, zacatek))
            return kEdit09ZacPredPomerem;
    } else {
        // An end set before the current start moves the start back with it, again leaving a single
        // day.
        zacatek = m_zacatek < datum ? m_zacatek : datum;
    }
    const qint32 kolize = KontrolaKolize(zacatek, datum);
    if (Edit09Chyba(kolize))
        return kolize;
    if (kolize != 0)
        vysledek = Varovani(kolize);
    m_zacatek = zacatek;
    m_konec = datum;
    m_kalDny = static_cast<quint16>(Edit09DnyMezi(m_zacatek, m_konec));
    Interval09Vazby::Prepocti(*this);
    return vysledek;
}

// Sets the length and moves one end to fit. A valid start stays fixed and the end moves, even if
// an end was already given; only when the start is missing is it counted back from the end.
qint32 CBoInterval09::SetPocetDnu(quint16 n)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    if (n == 0)
        return kEdit09KladneDny;
    const bool maZacatek = Edit09Platne(m_zacatek);
    const bool maKonec = Edit09Platne(m_konec);
    // Without any date the count is only remembered, for SetZacatek or SetKonec to derive the
    // other end from.
    if (!maZacatek && !maKonec) {
        m_kalDny = n;
        return 0;
    }
    const CAoObdobi mesic = GetMesic();
    qint32 vysledek = 0;
    COleDateTime zacatek = m_zacatek;
    COleDateTime konec = m_konec;
    if (!maZacatek) {
        // The count includes both end days: an end on the 12th with n = 3 gives a start on the
        // 10th. The check for n = 0 above keeps n - 1 from going negative.
        zacatek = SubtractDny(m_konec, n - 1);
        if (IsDatumBeforeObdobi(zacatek, mesic))
            return kEdit09PredMesicem;
        if (Edit09PredZacatkemPomeru(*this, zacatek))
            return kEdit09ZacPredPomerem;
    } else {
        konec = PlusDny(m_zacatek, n - 1);
        if (IsMinulost() && IsDatumAfterObdobi(konec, mesic))
            return kEdit09PresMesic;
        if (Edit09PredZacatkemPomeru(*this, konec))
            return kEdit09KonPredPomerem;
        if (Edit09PoKonciPomeru(*this, konec)) {
            if (!IsOchrannaLhutaKonec())
                return kEdit09KonPoPomeru;
            vysledek = Varovani(kEdit09OchrKon);
        }
    }
    const qint32 kolize = KontrolaKolize(zacatek, konec);
    if (Edit09Chyba(kolize))
        return kolize;
    if (kolize != 0)
        vysledek = Varovani(kolize);
    m_zacatek = zacatek;
    m_konec = konec;
    m_kalDny = n;
    Interval09Vazby::Prepocti(*this);
    return vysledek;
}

// Like the dates, the preceding days go through Prepocti, while the other fields below use Rozloz
// or no recalculation. The relation to the preceding working days is not tested here but in a full
// Kontrola, so the two counts can be entered in either order.
qint32 CBoInterval09::SetPredKalDny(quint16 n)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    m_predKalDny = n;
    Interval09Vazby::Prepocti(*this);
    return 0;
}

qint32 CBoInterval09::SetPredPracDny(quint16 n)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    m_predPracDny = n;
    Interval09Vazby::Prepocti(*this);
    return 0;
}

namespace {

// The worked time of a first or last day turned into the absence time of that day; for codes
// 2300 to 2499 0 worked minutes mean the whole day absent.
qint32 Edit09Nepritomnost(const CBoInterval09& i, const COleDateTime& den, qint16 t, qint32 presah,
                          qint16& nepritomnost)
{
    // Codes outside 2300 to 2499 and the value -1 pass through unchanged; for those codes the
    // entered minutes already are the stored ones.
    nepritomnost = t;
    if (t == -1 || i.m_kod < 2300 || i.m_kod > 2499)
        return 0;
    if (t == 0) {
        nepritomnost = -1;
        return 0;
    }
    // For a day of 480 minutes, 120 worked give 360 absent, 480 worked give 0 and 500 are refused
    // with `presah`. Without a relation month the day has 0 minutes, so any positive entry is
    // refused.
    const qint32 minutyDne = i.m_pomerMes ? i.m_pomerMes->GetHodinyDne(den, i.m_kod) : 0;
    if (t > minutyDne)
        return presah;
    nepritomnost = static_cast<qint16>(minutyDne - t);
    return 0;
}

// Sets the minutes worked on the first (`prvni`) or last day of the interval: the absence
// minutes of that day follow from them; the collision of the interval is checked and warned of,
// and the working-time check of that day decides.
qint32 Edit09SetOdprac(CBoInterval09& i, qint16 t, bool prvni)
{
    if (!Edit09Platne(i.m_zacatek) || !Edit09Platne(i.m_konec))
        return kEdit09BezIntervalu;
    // Any negative entry means that no worked time is given, so it is brought to the one value -1
    // the later tests look for.
    if (t < 0)
        t = -1;
    // Worked minutes may be entered only for a day on which the interval allows part of a day;
    // clearing them with -1 is possible in any case.
    if (!(prvni ? i.m_casZacPovolen : i.m_casKonPovolen) && t != -1)
        return prvni ? kEdit09CasZac : kEdit09CasKon;
    qint16 cas = -1;
    if (const qint32 chyba = Edit09Nepritomnost(i, prvni ? i.m_zacatek : i.m_konec, t,
                                                prvni ? kEdit09PresahZac : kEdit09PresahKon, cas))
        return chyba;
    qint32 vysledek = 0;
    const qint32 kolize = i.KontrolaKolize(i.m_zacatek, i.m_konec);
    if (Edit09Chyba(kolize))
        return kolize;
    if (kolize != 0)
        vysledek = i.Varovani(kolize);
    // An absence as long as the day is stored as -1, the mark of a whole day: 480 on a 480-minute
    // day becomes -1. The test for 0 keeps a day without working time from turning no absence into
    // a whole-day one.
    if (cas != 0 && cas == i.m_casyDne[prvni ? 0 : 2])
        cas = -1;
    if (const qint32 chyba = prvni ? i.KontrolaUvazekZac(cas) : i.KontrolaUvazekKon(cas))
        return chyba;
    (prvni ? i.m_minZac : i.m_minKon) = cas;
    Interval09Vazby::Rozloz(i);
    return vysledek;
}

} // namespace

qint32 CBoInterval09::SetOdpracZac(qint16 t)
{
    return Edit09SetOdprac(*this, t, true);
}

qint32 CBoInterval09::SetOdpracKon(qint16 t)
{
    return Edit09SetOdprac(*this, t, false);
}

// An invalid date clears the stored one. A valid date must respect the month, and must lie within
// the interval once both its ends are known; before that the interval test is left out.
qint32 CBoInterval09::SetDatumPorodu(const COleDateTime& datum)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    if (Edit09Platne(datum)) {
        const CAoObdobi mesic = GetMesic();
        if (IsDatumBeforeObdobi(datum, mesic))
            return kEdit09PorodPred;
        if (IsMinulost() && IsDatumAfterObdobi(datum, mesic))
            return kEdit09PorodPres;
        if (Edit09Platne(m_zacatek) && Edit09Platne(m_konec) &&
            (datum < m_zacatek || datum > m_konec))
            return kEdit09PorodMimo;
        // Kept as a whole-day number, with 0 for no date; GetDatumPorodu turns it back.
        m_datumPorodu = static_cast<quint32>(GetDatumInt(datum));
    } else {
        m_datumPorodu = 0;
    }
    return 0;
}

namespace {

// Common path of the plain setters: refuses a read-only interval, narrows the value to the field's
// type and, if `rozlozit` is set, recalculates. Fields passed with false are stored without any
// recalculation.
template <typename T, typename V>
qint32 Edit09Uloz(CBoInterval09& i, T& pole, V hodnota, bool rozlozit)
{
    if (i.m_jenCteni)
        return kEdit09JenCteni;
    pole = static_cast<T>(hodnota);
    if (rozlozit)
        Interval09Vazby::Rozloz(i);
    return 0;
}

} // namespace

qint32 CBoInterval09::SetHlaseniK(bool value)
{
    return Edit09Uloz(*this, m_hlaseniK, value ? 1 : 0, true);
}

qint32 CBoInterval09::SetNenavazuje(bool value)
{
    return Edit09Uloz(*this, m_nenavazuje, value ? 1 : 0, true);
}

qint32 CBoInterval09::SetNovyPripad(bool value)
{
    m_novyPripad = value ? 1 : 0;
    return 0;
}

qint32 CBoInterval09::SetPriznak4(bool value)
{
    return Edit09Uloz(*this, m_priznak4, value ? 1 : 0, false);
}

qint32 CBoInterval09::SetSazba(quint32 value)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    // The value 0xFFFFFFFF means that no rate is entered. The flag must be set before Rozloz,
    // which works on the interval's fields.
    m_sazbaZadana = value != 0xFFFFFFFFu ? 1 : 0;
    m_sazba = value;
    Interval09Vazby::Rozloz(*this);
    return 0;
}

qint32 CBoInterval09::SetDruh(qint32 value)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    // The comparison with -1 is made after narrowing to 16 bits, so 0xFFFFFFFF arrives as -1 and
    // counts as not entered.
    m_druh = static_cast<qint16>(value);
    m_druhZadan = m_druh != -1 ? 1 : 0;
    Interval09Vazby::Rozloz(*this);
    return 0;
}

qint32 CBoInterval09::SetNahradaCelkem(bool zadano, qint32 castka)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    qint32 vysledek = 0;
    // A positive amount is accepted but warned of; 0 passes silently.
    if (zadano && castka > 0)
        vysledek = Varovani(kEdit09NahradaMax);
    if (zadano) {
        m_nahradaCelkemZadana = 1;
        m_nahradaCelkem = castka;
    } else if (m_nahradaCelkemZadana) {
        m_nahradaCelkemZadana = 0;
        m_nahradaCelkem = -1;
    }
    Interval09Vazby::Rozloz(*this);
    return vysledek;
}

// Both limits are tested before anything is written. A value of -1 in m_vydelek or m_prumer means
// unknown and switches its test off: with m_prumer at 15000, 15001 gives 15248 and 15000 passes. A
// full Kontrola repeats the tests for the sickness methods, because the earnings may change after
// the compensation was entered.
qint32 CBoInterval09::SetNahradaHod(bool zadano, qint32 castka)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    if (zadano) {
        if (m_vydelekZadan && m_vydelek != -1 && m_vydelek < castka)
            return kEdit09NadVydelek;
        if (m_prumer != -1 && m_prumer < castka)
            return kEdit09NadPrumer;
        m_nahradaHodZadana = 1;
        m_nahradaHod = castka;
    } else if (m_nahradaHodZadana) {
        m_nahradaHodZadana = 0;
        m_nahradaHod = -1;
    }
    Interval09Vazby::Rozloz(*this);
    return 0;
}

// The hour pair travels as one packed 32-bit number and is stored without being taken apart; -1
// marks it as withdrawn.
qint32 CBoInterval09::SetHodinyNahrady(bool zadano, qint32 dvojice)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    if (zadano) {
        m_hodinyZadany = 1;
        m_hodinyNahrady = dvojice;
    } else if (m_hodinyZadany) {
        m_hodinyZadany = 0;
        m_hodinyNahrady = -1;
    }
    Interval09Vazby::Rozloz(*this);
    return 0;
}

qint32 CBoInterval09::SetPriznak100(quint32 value)
{
    return Edit09Uloz(*this, m_priznak100, value, true);
}

qint32 CBoInterval09::SetNeplatitNahradu(bool value)
{
    return Edit09Uloz(*this, m_neplatitNahradu, value ? 1 : 0, true);
}

qint32 CBoInterval09::SetNevylouceno(bool value)
{
    return Edit09Uloz(*this, m_nevylouceno, value ? 1 : 0, true);
}

qint32 CBoInterval09::SetOsamely(bool value)
{
    return Edit09Uloz(*this, m_osamely, value ? 1 : 0, true);
}

qint32 CBoInterval09::SetDokladAuto(bool value)
{
    return Edit09Uloz(*this, m_dokladAuto, value ? 1 : 0, false);
}

qint32 CBoInterval09::SetDokladCislo(quint32 value)
{
    return Edit09Uloz(*this, m_dokladCislo, value, false);
}

qint32 CBoInterval09::SetRozhodnuti(const QString& value)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    m_rozhodnuti = value;
    return 0;
}

qint32 CBoInterval09::SetZdroj(qint32 value)
{
    return Edit09Uloz(*this, m_zdroj, value, false);
}

qint32 CBoInterval09::SetStredisko(qint32 value)
{
    return Edit09Uloz(*this, m_stredisko, value, false);
}

qint32 CBoInterval09::SetCinnost(qint32 value)
{
    return Edit09Uloz(*this, m_cinnost, value, false);
}

qint32 CBoInterval09::SetZakazka(qint32 value)
{
    return Edit09Uloz(*this, m_zakazka, value, false);
}

qint32 CBoInterval09::SetVydelek(bool zadano, qint32 castka)
{
    if (m_jenCteni)
        return kEdit09JenCteni;
    if (zadano) {
        if (castka < 0)
            return kEdit09Vydelek;
        m_vydelekZadan = 1;
        m_vydelek = castka;
    } else if (m_vydelekZadan) {
        // Only the flag is cleared and the old amount stays in m_vydelek, so readers must look at
        // m_vydelekZadan first, as SetNahradaHod does.
        m_vydelekZadan = 0;
        Interval09Vazby::Rozloz(*this);
    }
    return 0;
}

// Turns the stored absence minutes back into worked ones, the reverse of Edit09Nepritomnost: 360
// absent on a 480-minute day read as 120. A whole-day absence returns -1, so an entry of 0 worked
// minutes under codes 2300 to 2499 also reads back as -1.
qint16 CBoInterval09::GetOdpracZac() const
{
    if (m_minZac < 0)
        return -1;
    if (m_kod >= 2300 && m_kod <= 2499 && m_pomerMes)
        return static_cast<qint16>(m_pomerMes->GetHodinyDne(m_zacatek, m_kod) - m_minZac);
    return m_minZac;
}

qint16 CBoInterval09::GetOdpracKon() const
{
    if (m_minKon < 0)
        return -1;
    if (m_kod >= 2300 && m_kod <= 2499 && m_pomerMes)
        return static_cast<qint16>(m_pomerMes->GetHodinyDne(m_konec, m_kod) - m_minKon);
    return m_minKon;
}

// A read-only interval lets the pair through even without the entitlement, so what a stored item
// carries can still be shown.
bool CBoInterval09::IsHodinyNahradyMozne() const
{
    return Edit09Nemoc(GetMetoda()) && (m_pomerNarok != 0 || m_jenCteni != 0);
}

// True in either of two cases: the preceding part runs straight into this one, or the interval
// starts on the first day of the month in which the context's data begin.
bool CBoInterval09::IsNavazujeMozne() const
{
    if (!Edit09Nemoc(GetMetoda()))
        return false;
    // The join needs the same code, a whole first day and no gap: a part ending on the 14th joins
    // a start on the 15th. Worked time on the first day breaks it, as does m_nenavazuje.
    if (m_predchozi.IsPlatna() && Edit09Platne(m_predchozi.konec) && Edit09Platne(m_zacatek) &&
        IsDatumEqual(PlusDny(m_predchozi.konec, 1), m_zacatek) && m_minZac == -1 &&
        m_nenavazuje == 0 && m_predchozi.kod == m_kod)
        return true;
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !Edit09Platne(m_zacatek))
        return false;
    // An earlier absence could lie before the period the context starts with and so cannot be
    // looked up; a start on its very first day therefore counts as possibly continuing.
    const CAoObdobi& prvni = kontext->GetObdobiDatZacatek();
    return m_zacatek.GetDay() == 1 && m_zacatek.GetMonth() == prvni.mesic &&
           m_zacatek.GetYear() == prvni.rok;
}

// Without a relation month the count is 0, not an error.
qint16 CBoInterval09::GetPracovniDny(quint16 kodSlozky, const COleDateTime& od,
                                     const COleDateTime& do_) const
{
    return m_pomerMes ? static_cast<qint16>(m_pomerMes->GetPocetPracDnu(od, do_, kodSlozky))
                      : qint16(0);
}

qint16 CBoInterval09::GetPracovniDny(const COleDateTime& od, const COleDateTime& do_) const
{
    return GetPracovniDny(m_kod, od, do_);
}

// Checks the interval as a whole, as the setters test only what they change. The collision and
// day-time checks run every time; the missing document, the preceding days, the day limit and the
// compensation are looked at only when `uplna` is set. The result is 0, the position of the last
// warning, or the code of the first refusal.
qint32 CBoInterval09::Kontrola(bool uplna)
{
    if (!Edit09Platne(m_zacatek) || !Edit09Platne(m_konec))
        return kEdit09BezIntervalu;
    qint32 vysledek = 0;
    const qint32 kolize = KontrolaKolize(m_zacatek, m_konec);
    if (Edit09Chyba(kolize))
        return kolize;
    if (kolize != 0)
        vysledek = Varovani(kolize);
    // Compares the raw code in `kolize`, not `vysledek`, which by now holds a position in the
    // warning list.
    const bool dotazy = kolize == kEdit09KolizeDotaz || kolize == kEdit09UvazekZacDotaz ||
                        kolize == kEdit09UvazekKonDotaz || kolize == kEdit09UvazekObaDotaz;
    // Both end days are evaluated before the loop starts, and a refusal on the first day returns
    // before the last one is considered.
    for (const qint32 uvazek : {KontrolaUvazekZac(m_minZac), KontrolaUvazekKon(m_minKon)}) {
        if (uvazek == 0)
            continue;
        // When the collision check already answered with a question, a day-time refusal is
        // softened to its question too: 15208 becomes 10125 and is recorded. Codes without a
        // counterpart, such as 15218, keep `dotaz` at 0 and still refuse.
        qint32 dotaz = 0;
        if (dotazy) {
            switch (uvazek) {
            case kEdit09Kolize:
                dotaz = kEdit09KolizeDotaz;
                break;
            case kEdit09UvazekZac:
                dotaz = kEdit09UvazekZacDotaz;
                break;
            case kEdit09UvazekKon:
                dotaz = kEdit09UvazekKonDotaz;
                break;
            case kEdit09UvazekOba:
                dotaz = kEdit09UvazekObaDotaz;
                break;
            default:
                break;
            }
        }
        if (dotaz == 0)
            return uvazek;
        vysledek = Varovani(dotaz);
    }
    const quint8 metoda = GetMetoda();
    // No document means that neither automatic numbering is on nor a number entered; 0xFFFFFFFF is
    // the empty number.
    const bool bezDokladu = uplna && !m_dokladAuto && m_dokladCislo == 0xFFFFFFFFu;
    if (metoda == Vypocet::INT_OCR07_MINZK) {
        if (bezDokladu)
            vysledek = Varovani(kEdit09Doklad);
        // The limit covers the preceding days and this interval together: 4 earlier days and 6 new
        // ones make 10, refused against 9 but accepted with m_osamely set, where up to 16 pass.
        if (uplna && m_sazbaZadana && m_sazba == 6000 &&
            m_predKalDny + m_kalDny > (m_osamely ? 16 : 9))
            return kEdit09Osetrovani;
        // Working days are a part of the calendar days, so more of them than calendar days means a
        // wrong entry.
        if (uplna && m_predPracDny > m_predKalDny)
            return kEdit09PredDny;
    } else if (metoda == Vypocet::INT_MAT07_MINZK) {
        if (bezDokladu)
            vysledek = Varovani(kEdit09Doklad);
    } else if (Edit09Nemoc(metoda)) {
        if (bezDokladu)
            vysledek = Varovani(kEdit09DokladNemoc);
        if (uplna && m_predPracDny > m_predKalDny)
            return kEdit09PredDny;
        // Repeats the limits of SetNahradaHod for values that were loaded or changed in another
        // order.
        if (uplna && m_nahradaHodZadana) {
            if (m_vydelekZadan && m_vydelek != -1 && m_vydelek < m_nahradaHod)
                return kEdit09NadVydelek;
            if (m_prumer != -1 && m_prumer < m_nahradaHod)
                return kEdit09NadPrumer;
        }
        if (uplna && m_nahradaCelkemZadana && m_nahradaCelkem > 0)
            vysledek = Varovani(kEdit09NahradaMax);
    }
    return vysledek;
}
