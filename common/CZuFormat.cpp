/*
 * Turns values held as QVariant into the text that a numeric format code asks for. The constructor
 * builds a catalogue of kinds, codes and names, which ZacniDruh and DalsiFormat walk with a cursor
 * kept in the object. FormatHodnota tries the date patterns first and then its own switch; some
 * numeric codes go on to FormatCislo, which FormatKcHal uses too. The conversion helpers return a
 * value or throw CZuFormatError, so the formatters hold no error handling of their own.
 * SloucitPolozkyVety stands apart and changes the code of an item by the constant that follows it.
 */
#include "common/CZuFormat.h"

#include "common/CAoVetnaPolozkaFormat.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/Transliterace.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kNazevDruhu = 6221;
constexpr int kNenalezenPopis = 3149;
constexpr int kNe = 3145;
constexpr int kAno = 3146;
constexpr int kN = 3147;
constexpr int kA = 3148;

struct Druh
{
    int druh;
    std::vector<int> kody;
};

const std::vector<Druh>& druhy()
{
    static const std::vector<Druh> kDruhy = {
        {1, {1, 36, 66, 67}},
        {2, {2, 9, 10, 32, 41, 29, 4, 5, 12, 55, 31, 11, 48}},
        {3, {2, 58, 3, 46, 4, 5}},
        {4, {2, 59, 6, 47, 7, 8}},
        {5, {9, 2, 29, 35, 33, 34, 56, 57}},
        {6, {10, 2, 32, 41, 4, 5}},
        {7, {12, 55, 31, 2, 11, 48}},
        {8, {30, 58, 13, 2, 4, 5}},
        {9, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
             26, 62, 27, 28, 37, 38, 39, 40, 53, 54, 69}},
        {10, {42, 43, 44}},
        {11, {45, 50, 68, 51, 52}},
        {12, {49}},
    };
    return kDruhy;
}

// The string-table id of each code's name.
constexpr std::pair<int, int> kNazvyFormatu[] = {
    {1, 3101},  {2, 3102},  {3, 3103},  {4, 3106},  {5, 3107},  {6, 3108},  {7, 3109},  {8, 3110},
    {9, 3111},  {10, 3113}, {11, 3116}, {12, 3117}, {13, 3119}, {14, 3120}, {15, 3121}, {16, 3122},
    {17, 3123}, {18, 3124}, {19, 3125}, {20, 3126}, {21, 3127}, {22, 3128}, {23, 3129}, {24, 3130},
    {25, 3131}, {26, 3132}, {27, 3133}, {28, 3134}, {29, 3139}, {30, 3140}, {31, 3118}, {32, 3114},
    {33, 3104}, {34, 3105}, {35, 3112}, {36, 3141}, {37, 3135}, {38, 3136}, {39, 3137}, {40, 3138},
    {41, 3115}, {42, 3142}, {43, 3143}, {45, 3144}, {46, 3150}, {47, 3150}, {48, 3151}, {49, 3152},
    {50, 3153}, {51, 3154}, {52, 3155}, {53, 3156}, {54, 3157}, {55, 3158}, {56, 3159}, {57, 3160},
    {58, 3161}, {59, 3161}, {62, 3162}, {63, 3163}, {64, 3164}, {65, 3165}, {66, 3166}, {67, 3167},
    {68, 3168}, {69, 3169},
};

// The date patterns of the pattern codes.
const char* vzorDatumu(int kod)
{
    switch (kod) {
    case 15:
        return "%d";
    case 16:
        return "%m";
    case 17:
        return "%y";
    case 18:
        return "%Y";
    case 19:
        return "%d%m";
    case 20:
        return "%m%d";
    case 21:
        return "%d.%m";
    case 22:
        return "%m.%d";
    case 23:
        return "%d%m%y";
    case 24:
        return "%d.%m.%y";
    case 25:
        return "%d%m%Y";
    case 26:
        return "%d.%m.%Y";
    case 27:
        return "%y%m";
    case 28:
        return "%y%m%d";
    case 37:
        return "%Y%m%d";
    case 38:
        return "%d %m";
    case 39:
        return "%d %m %y";
    case 40:
        return "%d %m %Y";
    case 53:
        return "%Y-%m-%d";
    case 54:
        return "%Y-%m-%dT%H:%M:%S";
    case 62:
        return "%m/%Y";
    default:
        return nullptr;
    }
}

bool isEmpty(const QVariant& hodnota)
{
    // A non-null text without characters is not empty here, so a numeric code ends in
    // conversionError for it.
    return !hodnota.isValid() || hodnota.isNull();
}

// Does not return, which is why the helpers below can end in it without a return statement.
[[noreturn]] void conversionError(const QVariant& hodnota, const char* cil)
{
    throw CZuFormatError(QStringLiteral("Hodnotu \"%1\" nelze převést na %2.")
                             .arg(hodnota.toString(), QString::fromUtf8(cil))
                             .toStdString());
}

bool isDatum(const QVariant& hodnota)
{
    return hodnota.metaType() == QMetaType::fromType<COleDateTime>();
}

bool isNumeric(const QVariant& hodnota)
{
    switch (hodnota.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

double toReal(const QVariant& hodnota)
{
    if (isNumeric(hodnota))
        return hodnota.toDouble();
    if (isDatum(hodnota))
        return hodnota.value<COleDateTime>().GetValue();
    if (hodnota.typeId() == QMetaType::QString) {
        // Numbers typed or stored as text, with either decimal separator.
        QString text = hodnota.toString().trimmed();
        text.replace(u',', u'.');
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            return value;
    }
    conversionError(hodnota, "číslo");
}

qint32 toInt(const QVariant& hodnota)
{
    const double value = toReal(hodnota);
    // The framework's conversion of a real number rounds to the nearest, halves to even.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // the cast below is undefined outside the range.
    if (!(rounded >= std::numeric_limits<qint32>::min() &&
          rounded <= std::numeric_limits<qint32>::max()))
        conversionError(hodnota, "celé číslo");
    return static_cast<qint32>(rounded);
}

bool toBool(const QVariant& hodnota)
{
    if (isNumeric(hodnota))
        return hodnota.toDouble() != 0.0;
    if (hodnota.typeId() == QMetaType::QString) {
        const QString text = hodnota.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
    }
    // Other texts must be numbers: "2" is true, "0" false, and a word ends in conversionError.
    return toReal(hodnota) != 0.0;
}

COleDateTime toDatum(const QVariant& hodnota)
{
    if (isDatum(hodnota))
        return hodnota.value<COleDateTime>();
    // A number is a count of days since 30 December 1899, with the time of day as the fraction:
    // 1.5 is noon on 31 December 1899.
    if (isNumeric(hodnota))
        return COleDateTime(hodnota.toDouble());
    QDateTime dateTime;
    if (hodnota.typeId() == QMetaType::QDate)
        dateTime = QDateTime(hodnota.toDate(), QTime(0, 0));
    else if (hodnota.typeId() == QMetaType::QDateTime)
        dateTime = hodnota.toDateTime();
    else if (hodnota.typeId() == QMetaType::QString)
        // Dates of the database as ISO text ("2009-03-05" or with the time of day).
        dateTime =
            QDateTime::fromString(hodnota.toString().trimmed().replace(u' ', u'T'), Qt::ISODate);
    if (dateTime.isValid()) {
        const QDate date = dateTime.date();
        const QTime time = dateTime.time();
        return COleDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                            time.second());
    }
    // Text that is not ISO gets a second try with the parser of COleDateTime; an invalid QDate or
    // QDateTime goes straight to the error.
    if (hodnota.typeId() == QMetaType::QString) {
        COleDateTime datum;
        if (datum.ParseDateTime(hodnota.toString().trimmed()))
            return datum;
    }
    conversionError(hodnota, "datum");
}

// The value as the framework turns it into text: numbers as written, reals with up to 15
// significant digits and the decimal comma.
QString toText(const QVariant& hodnota)
{
    switch (hodnota.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return platform::formatPrintf(u"%.15g", {hodnota.toDouble()});
    case QMetaType::Bool:
        return hodnota.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    if (isDatum(hodnota))
        return FormatDatum(hodnota.value<COleDateTime>()).trimmed();
    return hodnota.toString();
}

QString printfReal(const char16_t* format, double value)
{
    return platform::formatPrintf(format, {value});
}

// "%.Nf" in the Czech C locale, then the decimal separator replaced as the code wants.
QString desetinne(const char16_t* format, double value, QChar oddelovac)
{
    QString text = printfReal(format, value);
    text.replace(oddelovac == u'.' ? u',' : u'.', oddelovac);
    return text;
}

// "%d,%02d" of hours and hundredths of an hour (truncated), the sign in front.
QString hodinyDesetinne(qint32 minuty, const QString& oddelovac)
{
    // 400 minutes are 6 hours and 40 * 100 / 60 = 66 hundredths, "6,66". The sign is put in front
    // by hand because -30 minutes have 0 hours, which could not carry it: "-0,50".
    const qint64 absolutne = std::llabs(minuty);
    const QString text = QString::number(absolutne / 60) + oddelovac +
                         QStringLiteral("%1").arg((absolutne % 60) * 100 / 60, 2, 10, QChar(u'0'));
    return minuty < 0 ? u'-' + text : text;
}

QString castkaKcHal(qint32 halere)
{
    return FormatCastkaKcHal2(halere / 100, halere % 100);
}

QString cislo(qint64 value)
{
    return QString::number(value);
}

} // namespace

CZuFormat::CZuFormat()
{
    for (const Druh& druh : druhy()) {
        for (int kod : druh.kody)
            PridejFormat(druh.druh, kod);
    }
    for (const auto& [kod, id] : kNazvyFormatu)
        NastavNazev(kod, platform::tr(id));
    NastavNazev(44, QStringLiteral("1/0"));
}

void CZuFormat::PridejFormat(int druh, int kod)
{
    // The list stays sorted by kind and upper_bound puts the new code behind those of its kind,
    // which keeps the order of adding. An insertion in front of m_pozice shifts the entries under
    // a running walk, so a code would come out twice.
    const auto za =
        std::upper_bound(m_druhy.begin(), m_druhy.end(), druh,
                         [](int value, const auto& pair) { return value < pair.first; });
    m_druhy.insert(za, {druh, kod});
}

void CZuFormat::NastavNazev(int kod, const QString& nazev)
{
    m_nazvy[kod] = nazev;
}

QString CZuFormat::GetNazevDruhu(int druh) const
{
    return platform::tr(kNazevDruhu + druh);
}

// Must come before a walk with DalsiFormat; -1 selects every kind, and a code that belongs to
// several then comes once for each.
void CZuFormat::ZacniDruh(int druh)
{
    m_iDruh = druh;
    m_pozice = 0;
}

bool CZuFormat::DalsiFormat(int& kod)
{
    // The cursor moves past entries of other kinds as well, and at the end it stays there, so
    // further calls keep giving 0 and false until ZacniDruh starts again.
    while (m_pozice < m_druhy.size()) {
        const auto& [druh, dalsi] = m_druhy[m_pozice++];
        if (m_iDruh == -1 || druh == m_iDruh) {
            kod = dalsi;
            return true;
        }
    }
    kod = 0;
    return false;
}

QString CZuFormat::GetNazevFormatu(int kod) const
{
    const auto found = m_nazvy.find(kod);
    if (found != m_nazvy.end())
        return found->second;
    return platform::tr(kNenalezenPopis) + QString::number(kod);
}

void CZuFormat::FormatDatumVzor(QString& text, const QString& vzor, const QVariant& hodnota)
{
    text.clear();
    if (isEmpty(hodnota))
        return;
    const COleDateTime datum = toDatum(hodnota);
    // An invalid or null date leaves the text empty, and so does the value 0.0, midnight on 30
    // December 1899, which the empty time holds.
    if (datum.GetStatus() == COleDateTime::valid && datum.GetValue() != 0.0)
        text = datum.Format(vzor);
}

QString CZuFormat::FormatHodnota(int kod, const QVariant& hodnota) const
{
    if (isEmpty(hodnota))
        return {};
    if (const char* vzor = vzorDatumu(kod)) {
        QString text;
        FormatDatumVzor(text, QString::fromLatin1(vzor), hodnota);
        return text;
    }
    switch (kod) {
    case 1:
        return toText(hodnota);
    case 2:
        return toText(hodnota);
    case 3:
        return FormatCastkaHal2(toInt(hodnota));
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 45:
    case 50:
    case 68:
        // The value goes on as a real number, not rounded by toInt first. For 12345, code 4 gives
        // "123.45", 5 gives "123,45" and 8 gives "12,345".
        return FormatCislo(kod, toReal(hodnota));
    case 9:
        return FormatCastka(toInt(hodnota));
    case 10:
        return castkaKcHal(RoundToInt(toReal(hodnota)));
    case 11: {
        COleTimeSpan span;
        // -1 is the empty span and prints as an empty text; for other values m_param chooses
        // between hours with minutes and decimal hours.
        span.SetMinuty(toInt(hodnota));
        return span.FormatHodiny(m_param);
    }
    case 12:
        return hodinyDesetinne(toInt(hodnota), QStringLiteral(","));
    case 13: {
        const qint32 v = toInt(hodnota);
        const qint64 absolutne = std::llabs(v);
        const QString text = QString::number(absolutne / 100) + u',' +
                             QStringLiteral("%1").arg(absolutne % 100, 2, 10, QChar(u'0'));
        return v < 0 ? u'-' + text : text;
    }
    case 14:
        return FormatDatum(toDatum(hodnota));
    case 29:
        return cislo(qint64(toInt(hodnota)) * 100);
    case 30:
    case 41:
    case 46:
        // Integer division cuts the rest off towards zero, 199 to 1 and -199 to -1; FormatCislo
        // passes 1.99 to RoundToInt for 41 and 46 instead.
        return cislo(toInt(hodnota) / 100);
    case 31:
        return hodinyDesetinne(toInt(hodnota), QString());
    case 32:
        return FormatCastkaHal(toInt(hodnota));
    case 33:
        return cislo(std::llabs(toInt(hodnota)));
    case 34:
        return cislo(std::llabs(qint64(toInt(hodnota)) * 100));
    case 35:
        return FormatCastka(static_cast<qint32>(std::llabs(toInt(hodnota))));
    case 36:
        return toText(hodnota).toUpper();
    case 42:
        return platform::tr(toBool(hodnota) ? kAno : kNe);
    case 43:
        return platform::tr(toBool(hodnota) ? kA : kN);
    case 44:
        return toBool(hodnota) ? QStringLiteral("1") : QStringLiteral("0");
    case 47:
        return cislo(toInt(hodnota) / 1000);
    case 48:
        return cislo(toInt(hodnota) / 60);
    case 51:
        return cislo(CeilAbs(toReal(hodnota)));
    case 52:
        return cislo(RoundToInt(toReal(hodnota)));
    case 55:
        return hodinyDesetinne(toInt(hodnota), QStringLiteral("."));
    case 56:
        return desetinne(u"%.2f", toInt(hodnota), u'.');
    case 57:
        return desetinne(u"%.2f", toInt(hodnota), u',');
    case 58:
        // 100.0 keeps the fraction for CeilAbs; integer division would have cut 101 / 100 down to
        // 1 beforehand.
        return cislo(CeilAbs(toInt(hodnota) / 100.0));
    case 59:
        return cislo(CeilAbs(toInt(hodnota) / 1000.0));
    case 66:
        return FilterAlfanumericke(toText(hodnota));
    case 67:
        return FilterAlfanumericke(toText(hodnota).toUpper());
    case 69:
        return LongToString(GetDatumInt(toDatum(hodnota)));
    default:
        // 49 (an XML element has no text of its own), the unused codes and unknown codes.
        return {};
    }
}

// The form for real values. A code without a case here gives an empty text, even one that
// FormatHodnota knows, such as 12 or 42.
QString CZuFormat::FormatCislo(int kod, const QVariant& hodnota) const
{
    if (isEmpty(hodnota))
        return {};
    const auto n = [](double value) { return RoundToInt(value); };
    switch (kod) {
    case 1:
    case 2:
        // Made a double first, so that a number held as text takes the 15-digit route of toText:
        // "1.50" prints as 1,5.
        return toText(QVariant(toReal(hodnota)));
    case 3:
    case 10:
        return castkaKcHal(n(toReal(hodnota)));
    case 4:
        return desetinne(u"%.2f", toReal(hodnota) / 100, u'.');
    case 5:
        return desetinne(u"%.2f", toReal(hodnota) / 100, u',');
    case 6:
    case 7:
        return desetinne(u"%.3f", toReal(hodnota) / 1000, u'.');
    case 8:
        return desetinne(u"%.3f", toReal(hodnota) / 1000, u',');
    case 9:
        return FormatCastka(n(toReal(hodnota)));
    case 29:
        return cislo(qint64(n(toReal(hodnota))) * 100);
    case 32:
        return FormatCastkaHal(n(toReal(hodnota)));
    case 33:
        return cislo(std::llabs(n(toReal(hodnota) / 100)));
    case 34:
        return cislo(std::llabs(qint64(n(toReal(hodnota))) * 100));
    case 35:
        return FormatCastka(static_cast<qint32>(std::llabs(n(toReal(hodnota)))));
    case 41:
    case 46:
        return cislo(n(toReal(hodnota) / 100));
    case 47:
        return cislo(n(toReal(hodnota) / 1000));
    case 45:
        return printfReal(u"%f", toReal(hodnota));
    case 50:
        return printfReal(u"%.6f", toReal(hodnota));
    case 68:
        return printfReal(u"%.4f", toReal(hodnota));
    case 51:
        return cislo(CeilAbs(toReal(hodnota)));
    case 52:
        return cislo(n(toReal(hodnota)));
    default:
        return {};
    }
}

QString CZuFormat::FormatKcHal(int kod, qint32 koruny, qint32 halere) const
{
    // Summed as a double, where koruny * 100 cannot overflow. Both parts must have the same sign:
    // 12 and 34 make 1234, which code 5 prints as "12,34", and -12 goes with -34.
    return FormatCislo(kod, QVariant(double(koruny) * 100 + halere));
}

// Adapts the code of a numeric item to the constant behind it and takes a constant of zero
// decimals into the item. True means that the width and flags of `dalsi` are now part of
// `polozka`. The code can change even when the answer is false, and a second call can change it
// again (29 becomes 2, then 41 when no such constant follows), so call it once per item.
bool SloucitPolozkyVety(CAoVetnaPolozkaFormat& polozka, const CAoVetnaPolozkaFormat* dalsi)
{
    constexpr qint32 kCiselnaNavesti[] = {14, 16, 60, 107, 108};
    // The flags that the merged item takes over from the constant.
    constexpr quint16 kPrevzatePriznaky = 0x0081;
    if (std::find(std::begin(kCiselnaNavesti), std::end(kCiselnaNavesti), polozka.m_lNavesti) ==
        std::end(kCiselnaNavesti))
        return false;
    // Stays empty without a following constant. Since merging needs a text match, `dalsi` is known
    // to be non-null where its fields are read at the end.
    QString text;
    if (dalsi && dalsi->m_lNavesti == CAoVetnaPolozkaFormat::kNavestiKonstanta)
        text = dalsi->m_sText;
    bool sloucit = false;
    quint8& format = polozka.m_bFormat;
    switch (format) {
    case 2:
    case 33:
        // For a value of 12345, ".00" selects 4 and "123.45", ",00" selects 5 and "123,45", "00"
        // keeps the code and gives "12345" for 2, and without such a constant 41 leaves "123".
        sloucit = text == u".00" || text == u",00" || text == u"00";
        if (text == u".00")
            format = 4;
        else if (text == u",00")
            format = 5;
        else if (!sloucit)
            format = 41;
        break;
    case 9:
    case 35:
        sloucit = text == u".00" || text == u",00" || text == u"00";
        // As above with other codes: "00" leads to the plain digits of 2 or 33, a separator with
        // zeros to 10, anything else to 32.
        if (text == u"00")
            format = format == 9 ? 2 : 33;
        else if (sloucit)
            format = 10;
        else
            format = 32;
        break;
    case 29:
        // 29 multiplies by 100 in FormatHodnota and 2 does not; 34 and 33 differ there in the same
        // way. The constant is not looked at here.
        format = 2;
        break;
    case 34:
        format = 33;
        break;
    default:
        break;
    }
    if (!sloucit)
        return false;
    polozka.m_wSirka = quint16(polozka.m_wSirka + dalsi->m_wSirka);
    // The two bits of the mask come from the constant and the rest stay: 0x0003 with 0x0080 gives
    // 0x0082.
    polozka.m_wPriznaky = quint16((polozka.m_wPriznaky & ~kPrevzatePriznaky) |
                                  (dalsi->m_wPriznaky & kPrevzatePriznaky));
    return true;
}
