/*
 * Does the month arithmetic, date conversions, validity tests and texts of a processed month. A
 * date is first reduced to its month and year, an unusable one to the empty period 0/0, and the
 * date tests then compare periods, so the day plays no part. Three tests of a usable month stand
 * side by side: IsPlatnyMesic looks at the month alone, IsPlatneObdobi also wants a year after
 * 1990 and guards the texts, and IsObdobiVKodu wants a year that the period code can hold.
 */
#include "common/CAoObdobi.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kIdsFormatObdobiLomeno = 5407; // "%2.0f/%4.0f"
constexpr int kIdsLeden = 5246;              // month names follow, January to December

// The quarter 1 to 4 of a month, 0 for a month outside 1 to 12.
int quarterOf(quint8 month)
{
    // The range test is needed because month 0 would otherwise count as quarter 1: -1 / 3 is 0 in
    // integer division.
    return month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : 0;
}

} // namespace

CAoObdobi CAoObdobi::InitFromDatum(const COleDateTime& datum)
{
    // Read straight from the date: the computation takes the month of a great many dates.
    int year = -1;
    int month = -1;
    if (!datum.GetYearMonth(year, month))
        return {};
    return {static_cast<quint8>(month), static_cast<quint16>(year)};
}

// For 20090315 the year is 2009, and the remainder 315 divided by 100 gives month 3.
void CAoObdobi::SetFromDatumInt(qint32 datum)
{
    rok = static_cast<quint16>(datum / 10000);
    mesic = static_cast<quint8>(datum % 10000 / 100);
}

void CAoObdobi::SetFromDatum(const COleDateTime& datum)
{
    // The year and month converted at once: the computation takes the month of a great many
    // dates.
    int year = -1;
    int month = -1;
    if (!datum.GetYearMonth(year, month)) {
        // Without the clearing an unusable date would leave the previous month in place.
        Clear();
        return;
    }
    Set(static_cast<quint8>(month), static_cast<quint16>(year));
}

void CAoObdobi::AddMesice(int n)
{
    // From 11/2008 three months on: 11 + 3 = 14, which becomes month 2 with the year raised once.
    // The sign of n is dropped, so a negative n also moves forward.
    const int month = mesic + std::abs(n);
    if (month <= 12) {
        mesic = static_cast<quint8>(month);
        return;
    }
    mesic = static_cast<quint8>(month - 12);
    ++rok;
}

void CAoObdobi::SubMesice(int n)
{
    const int month = mesic - std::abs(n);
    if (month >= 1) {
        mesic = static_cast<quint8>(month);
        return;
    }
    // Here month is 0 or less: 2 - 3 = -1 gives 12 - 1 = 11, and 0 gives December.
    mesic = static_cast<quint8>(12 - std::abs(month));
    --rok;
}

CAoObdobi CAoObdobi::GetPlusMesice(int n) const
{
    CAoObdobi result(*this);
    // Single steps carry across as many years as needed, unlike AddMesice.
    for (int step = 0; step < n; ++step)
        result.Next();
    return result;
}

CAoObdobi CAoObdobi::GetMinusMesice(int n) const
{
    CAoObdobi result(*this);
    for (int step = 0; step < n; ++step)
        result.Prev();
    return result;
}

CAoObdobi CAoObdobi::GetMinulyMesic(quint8 m) const
{
    if (m == 0)
        return *this;
    // An equal month falls to the year before: for 3/2009, m = 3 gives 3/2008 while m = 2 gives
    // 2/2009.
    if (m < mesic)
        return CAoObdobi(m, rok);
    return CAoObdobi(m, static_cast<quint16>(rok - 1));
}

quint8 CAoObdobi::GetPrvniMesicPololeti() const
{
    return mesic <= 6 ? 1 : 7;
}

quint8 CAoObdobi::GetPrvniMesicCtvrtleti() const
{
    // Integer division falls back to the start of the quarter: month 8 gives 7 / 3 * 3 + 1 = 7.
    return mesic <= 1 ? 1 : static_cast<quint8>((mesic - 1) / 3 * 3 + 1);
}

CAoObdobi CAoObdobi::GetZacatekCtvrtleti() const
{
    return CAoObdobi(GetPrvniMesicCtvrtleti(), rok);
}

quint8 CAoObdobi::GetRozdilCtvrtleti(const CAoObdobi& b) const
{
    const CAoObdobi& later = IsAfter(b) ? *this : b;
    const CAoObdobi& earlier = IsAfter(b) ? b : *this;
    // Putting the later period first keeps the difference from going negative in an unsigned
    // result: 11/2008 and 2/2009 give 4 * 1 + 1 - 4 = 1.
    return static_cast<quint8>(4 * (later.rok - earlier.rok) + quarterOf(later.mesic) -
                               quarterOf(earlier.mesic));
}

bool CAoObdobi::IsEqualDatum(const COleDateTime& d) const
{
    return IsEqual(GetObdobiDatumu(d));
}

bool CAoObdobi::IsAfterDatum(const COleDateTime& d) const
{
    return IsAfter(GetObdobiDatumu(d));
}

bool CAoObdobi::IsBeforeDatum(const COleDateTime& d) const
{
    return IsBefore(GetObdobiDatumu(d));
}

QString CAoObdobi::Format() const
{
    if (!IsPlatneObdobi(*this))
        return {};
    // The format's %f conversions take floating-point values, hence the casts.
    return platform::formatPrintf(platform::tr(kIdsFormatObdobiLomeno),
                                  {double(mesic), double(rok)});
}

QString CAoObdobi::FormatRokMesic(const QString& separator) const
{
    if (!IsPlatneObdobi(*this))
        return {};
    return platform::formatPrintf(u"%4.4i%s%2.2i", {qint64(rok), separator, qint64(mesic)});
}

QString CAoObdobi::FormatNazevMesice(quint16 mode, quint8 jazyk,
                                     const platform::StringTables* modul) const
{
    return formatNazev(false, mode, jazyk, modul);
}

QString CAoObdobi::FormatRokNazevMesice(quint16 mode, quint8 jazyk,
                                        const platform::StringTables* modul) const
{
    return formatNazev(true, mode, jazyk, modul);
}

QString CAoObdobi::formatNazev(bool rokPrvni, quint16 mode, quint8 jazyk,
                               const platform::StringTables* modul) const
{
    if (!IsPlatneObdobi(*this))
        return {};
    QString nazev;
    // The month names have consecutive string numbers, so March is 5246 + 2; the validity test
    // above keeps the number within the twelve.
    LoadStringJazyk(nazev, kIdsLeden + mesic - 1, jazyk, modul);
    // Mode 0: the name alone; 1: always with the year; else a reference year to leave out.
    if (mode == 0 || (mode != 1 && mode == rok))
        return nazev;
    if (rokPrvni)
        return platform::formatPrintf(u"%4i\t%s", {qint64(rok), nazev});
    return platform::formatPrintf(u"%s %4i", {nazev, qint64(rok)});
}

CAoObdobi GetObdobiDatumu(const COleDateTime& datum)
{
    return CAoObdobi::InitFromDatum(datum);
}

quint16 GetObdobiKodDatumu(const COleDateTime& datum)
{
    // The code of a real month is at least 1, so 0 is free to mean no date.
    if (datum.GetStatus() != COleDateTime::valid)
        return 0;
    return GetObdobiKod(GetObdobiDatumu(datum));
}

bool IsObdobiVKodu(const CAoObdobi& obdobi)
{
    // The year is bounded as well because 3/1999 would be coded as 9903 and read back as 3/2099.
    return obdobi.mesic >= 1 && obdobi.mesic <= 12 && obdobi.rok >= 2000 && obdobi.rok <= 2099;
}

void OverObdobiVKodu(const CAoObdobi& obdobi)
{
    if (IsObdobiVKodu(obdobi))
        return;
    throw std::runtime_error(QStringLiteral("Měsíc %1/%2 nelze zpracovat: program vede mzdy jen "
                                            "za měsíce let 2000 až 2099.")
                                 .arg(obdobi.mesic)
                                 .arg(obdobi.rok)
                                 .toStdString());
}

quint8 GetCtvrtleti(quint8 mesic)
{
    return static_cast<quint8>((mesic - 1) / 3 + 1);
}

int GetPocetDnu(quint8 mesic, quint16 rok)
{
    // The months of the years a date can have; their first day is not made to tell it.
    if (mesic == 0 || mesic > 12 || rok < kPrvniRokDatumu || rok > kPosledniRokDatumu)
        return 0;
    return GetPocetDnuMesice(rok, mesic);
}

bool IsDatumInObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    return GetObdobiDatumu(d).IsEqual(p);
}

bool IsDatumNotInObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    return !IsDatumInObdobi(d, p);
}

bool IsDatumAfterObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    return GetObdobiDatumu(d).IsAfter(p);
}

bool IsDatumBeforeObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    return GetObdobiDatumu(d).IsBefore(p);
}

bool IsDatumNotBeforeObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    // An empty date lies before every valid period, so it fails this test but passes
    // IsDatumNotAfterObdobi.
    return !IsDatumBeforeObdobi(d, p);
}

bool IsDatumNotAfterObdobi(const COleDateTime& d, const CAoObdobi& p)
{
    return !IsDatumAfterObdobi(d, p);
}

bool IsPlatneObdobi(const CAoObdobi& p)
{
    return IsPlatnyMesic(p) && p.rok > 1990;
}

bool IsPlatnyMesic(const CAoObdobi& p)
{
    return p.mesic >= 1 && p.mesic <= 12;
}

bool JeRok2009PredSrpnem(const CAoObdobi& p)
{
    return p.rok == 2009 && p.IsBefore(CAoObdobi(8, 2009));
}

bool JeRok2009OdSrpna(const CAoObdobi& p)
{
    // The first condition alone would also accept every later year; the second ends the span with
    // 2009.
    return !p.IsBefore(CAoObdobi(8, 2009)) && p.rok <= 2009;
}
