#include "common/Datum.h"

#include "common/CAoIntervalPomer.h"
#include "common/DayFraction.h"
#include "common/Money.h"
#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kIdsFormatDatum = 5403;         // "%2.0f.%2.0f.%4.0f"
constexpr int kIdsFormatDatumObracene = 5404; // "%2.0f.%2.0f.%2.0f"
constexpr int kIdsFormatDenMesic = 5405;      // "%02.0f.%02.0f."
constexpr int kIdsFormatObdobiTecka = 5406;   // "%2.0f.%4.0f"
constexpr int kIdsFormatObdobi = 5407;        // "%2.0f/%4.0f"
constexpr int kIdsFormatDatumISO = 6405;      // "%Y-%m-%d"

inline bool isValid(const COleDateTime& datum)
{
    return datum.IsValidDate();
}

// A valid date whose value is not 0.0: 30 December 1899 stands for "no date" in some texts.
bool isShown(const COleDateTime& datum)
{
    return isValid(datum) && datum.GetValue() != 0.0;
}

// The C library's atoi: leading blanks, an optional sign, the digits that follow.
int leadingNumber(QStringView text)
{
    qsizetype index = 0;
    while (index < text.size() && text[index].isSpace())
        ++index;
    const bool negative = index < text.size() && text[index] == u'-';
    if (index < text.size() && (text[index] == u'-' || text[index] == u'+'))
        ++index;
    int value = 0;
    for (; index < text.size() && text[index] >= u'0' && text[index] <= u'9'; ++index)
        value = value * 10 + (text[index].unicode() - u'0');
    return negative ? -value : value;
}

// A date text: the string's number form filled with the parts as floating values.
QString formatParts(int id, int first, int second)
{
    return platform::formatPrintf(platform::tr(id), {double(first), double(second)});
}

QString formatParts(int id, int first, int second, int third)
{
    return platform::formatPrintf(platform::tr(id), {double(first), double(second), double(third)});
}

// The date text of the format "%2.0f.%2.0f.%4.0f" written straight: each part right-aligned
// in its width, as the general formatting writes a whole number. Dates are shown in every
// list row, and the general formatting of three floating values costs several thousand
// instructions a date.
constexpr char16_t kFormatDatum[] = u"%2.0f.%2.0f.%4.0f";

QString datumPrimo(int den, int mesic, int rok)
{
    QString text(10, Qt::Uninitialized);
    char16_t* znak = reinterpret_cast<char16_t*>(text.data());
    const auto dve = [&znak](int cislo) {
        *znak++ = cislo < 10 ? u' ' : char16_t(u'0' + cislo / 10);
        *znak++ = char16_t(u'0' + cislo % 10);
    };
    dve(den);
    *znak++ = u'.';
    dve(mesic);
    *znak++ = u'.';
    for (int delitel = 1000; delitel > 0; delitel /= 10)
        *znak++ = rok < delitel && delitel > 1 ? u' ' : char16_t(u'0' + rok / delitel % 10);
    return text;
}

} // namespace

COleDateTime InitDatumNull()
{
    COleDateTime datum(DATE(0.0));
    datum.SetStatus(COleDateTime::null);
    return datum;
}

COleDateTime InitDatumFromInt(qint32 datum)
{
    COleDateTime result = InitDatumNull();
    SetDatumFromInt(result, datum);
    return result;
}

void SetDatumFromInt(COleDateTime& datum, qint32 value)
{
    if (value == 0) {
        datum.SetStatus(COleDateTime::null);
        return;
    }
    datum.SetDate(value / 10000, value % 10000 / 100, value % 100);
}

void SetDatumFromText(COleDateTime& datum, const QString& text)
{
    QString digits = text;
    digits.remove(u' ');
    if (digits.isEmpty()) {
        datum.SetStatus(COleDateTime::null);
        return;
    }
    const QStringView view(digits);
    datum.SetDate(leadingNumber(view.left(4)), leadingNumber(view.mid(4, 2)),
                  leadingNumber(view.mid(6, 2)));
}

COleDateTime InitDatumFromDate(DATE value)
{
    return COleDateTime(value);
}

COleDateTime InitDatumFromTime(std::time_t time)
{
    return COleDateTime(time);
}

void SetDatumFromTime(COleDateTime& datum, std::time_t time)
{
    datum.SetFromTime(time);
}

void SetDnes(COleDateTime& datum)
{
    const QDate today = QDate::currentDate();
    datum.SetDate(today.year(), today.month(), today.day());
}

void SetDatumNormalized(COleDateTime& datum, int rok, int mesic, int den)
{
    rok = std::max(rok, 1900);
    mesic = std::max(mesic, 1);
    while (mesic > 12) {
        mesic -= 12;
        ++rok;
    }
    den = std::clamp(den, 1, std::max(GetPocetDnuMesice(rok, mesic), 1));
    datum.SetDate(rok, mesic, den);
}

void NormalizeDatum(COleDateTime& datum)
{
    // A date that is not valid reads -1 for every part and so becomes 1 January 1900.
    const bool valid = isValid(datum);
    SetDatumNormalized(datum, valid ? datum.GetYear() : -1, valid ? datum.GetMonth() : -1,
                       valid ? datum.GetDay() : -1);
}

qint32 GetDatumInt(const COleDateTime& datum)
{
    if (!isValid(datum))
        return 0;
    return datum.GetYear() * 10000 + datum.GetMonth() * 100 + datum.GetDay();
}

int GetPocetDnuMesiceDatumu(const COleDateTime& datum)
{
    if (!isValid(datum))
        return 0;
    return GetPocetDnuMesice(datum.GetYear(), datum.GetMonth());
}

int GetPocetDnuMesice(int rok, int mesic)
{
    switch (mesic) {
    case 2:
        // A leap year of the Gregorian calendar, counted back before 1582 as the dates are;
        // outside the years of dates there is no 29 February.
        return rok >= kPrvniRokDatumu && rok <= kPosledniRokDatumu &&
                       ((rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0)
                   ? 29
                   : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return 0;
    }
}

int GetDenTydneNedele(const COleDateTime& datum)
{
    return isValid(datum) ? datum.GetDayOfWeek() : 0;
}

int GetRozdilLetSetiny(const COleDateTime& od, const COleDateTime& do_)
{
    // Only real dates have years to count; a date that turns invalid on the way would
    // otherwise count as an open start and never end the loop.
    if (!isValid(od) || !isValid(do_))
        return 0;
    const COleDateTime konec = PlusDny(do_, 1);
    int pocet = 0;
    COleDateTime bezici = od;
    while (isValid(bezici) && IsDatumLessEqualOd(bezici, konec)) {
        SetDatumNormalized(bezici, bezici.GetYear() + 1, bezici.GetMonth(), bezici.GetDay());
        ++pocet;
    }
    COleDateTime vyroci = od;
    SetDatumNormalized(vyroci, od.GetYear() + pocet - 1, od.GetMonth(), od.GetDay());
    return CeilAbs((pocet - 1) * 100.0 + GetRozdilDnu(konec, vyroci) * 100.0 / 365.0);
}

void SubDny(COleDateTime& datum, qint32 n)
{
    AddDny(datum, -n);
}

COleDateTime PlusDny(const COleDateTime& datum, qint32 n)
{
    COleDateTime result(datum.GetValue());
    AddDny(result, n);
    return result;
}

COleDateTime SubtractDny(const COleDateTime& datum, qint32 n)
{
    return PlusDny(datum, -n);
}

COleDateTime PostIncDatum(COleDateTime& datum)
{
    const COleDateTime previous = datum;
    AddDny(datum, 1);
    return previous;
}

COleDateTime PostDecDatum(COleDateTime& datum)
{
    const COleDateTime previous = datum;
    AddDny(datum, -1);
    return previous;
}

COleDateTime& PreDecDatum(COleDateTime& datum)
{
    AddDny(datum, -1);
    return datum;
}

qint32 GetRozdilDnu(const COleDateTime& a, const COleDateTime& b)
{
    const double days = COleDateTime::toLinear(a.GetValue()) - COleDateTime::toLinear(b.GetValue());
    if (std::fabs(days) > COleDateTimeSpan::kMaxDays)
        return 0;
    return static_cast<qint32>(days > 0 ? days + kHalfSecond : days - kHalfSecond);
}

QString FormatDatum(const COleDateTime& datum)
{
    if (!isShown(datum))
        return {};
    const QString format = platform::tr(kIdsFormatDatum);
    if (format == QStringView(kFormatDatum))
        return datumPrimo(datum.GetDay(), datum.GetMonth(), datum.GetYear());
    return platform::formatPrintf(
        format, {double(datum.GetDay()), double(datum.GetMonth()), double(datum.GetYear())});
}

QString FormatDenMesic(const COleDateTime& datum)
{
    if (!isValid(datum))
        return {};
    return formatParts(kIdsFormatDenMesic, datum.GetDay(), datum.GetMonth());
}

QString FormatDatumISO(const COleDateTime& datum)
{
    if (!isShown(datum))
        return {};
    return datum.Format(platform::tr(kIdsFormatDatumISO));
}

QString FormatDatumObracene(const COleDateTime& datum)
{
    if (!isShown(datum))
        return {};
    return formatParts(kIdsFormatDatumObracene, datum.GetYear(), datum.GetMonth(), datum.GetDay());
}

QString FormatObdobiDatumu(const COleDateTime& datum)
{
    if (!isValid(datum))
        return {};
    return formatParts(kIdsFormatObdobi, datum.GetMonth(), datum.GetYear());
}

QString FormatObdobiDatumuTecka(const COleDateTime& datum)
{
    if (!isValid(datum))
        return {};
    return formatParts(kIdsFormatObdobiTecka, datum.GetMonth(), datum.GetYear());
}

// Start ascending with an empty start first, then the end by the given order, then kind and
// relation number ascending.
static bool isIntervalLess(const CAoIntervalPomer& a, const CAoIntervalPomer& b,
                           bool (*konecDrive)(const COleDateTime&, const COleDateTime&))
{
    if (!IsDatumEqual(a.datumOd, b.datumOd))
        return IsDatumLessOd(a.datumOd, b.datumOd);
    if (!IsDatumEqual(a.datumDo, b.datumDo))
        return konecDrive(a.datumDo, b.datumDo);
    if (a.druh != b.druh)
        return a.druh < b.druh;
    return a.cisloPp < b.cisloPp;
}

bool IsIntervalLess(const CAoIntervalPomer& a, const CAoIntervalPomer& b)
{
    return isIntervalLess(a, b, IsDatumBeforeDo);
}

bool IsIntervalLessKonecSestupne(const CAoIntervalPomer& a, const CAoIntervalPomer& b)
{
    return isIntervalLess(a, b, IsDatumAfterDo);
}
