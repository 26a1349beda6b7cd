// Display texts of the values of wage items: each calculation method's layout says which value
// field plays which role and in which form it is shown (amounts, days and half days, hours,
// rates, packed dates, tariff classes, currencies).

#include "common/CAoObdobi.h"
#include "common/CAoParamDDX.h"
#include "common/CBoNeprS.h"
#include "common/CBoObdobiVUziti.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <cstdlib>

namespace {

// Roles of the value fields in a layout.
constexpr quint32 hodnotyRolePocet = 1;
// Roles are what the methods below pass to GetPoleDruhu; the masks it returns are what
// FormatHodnota switches on. The two sets reuse the same numbers, so 8 as a role and 8 as a mask
// are unrelated.
constexpr quint32 hodnotyRoleSazba = 2;
constexpr quint32 hodnotyRoleSoucet = 4;
// The methods that unpack this role take the low 16 bits of the value and read them as signed.
constexpr quint32 hodnotyRoleDolni = 8;
// The packed counterpart of the role above: the high 16 bits, taken with a shift by 16.
constexpr quint32 hodnotyRoleHorni = 16;
constexpr quint32 hodnotyRoleCastka = 32;
constexpr quint32 hodnotyRoleJednotky = 128;

QString hodnotyText(int id, std::initializer_list<platform::PrintfArg> args)
{
    return platform::formatPrintf(platform::tr(id), args);
}

// The id of the short text comes before that of the long one, and both are plain ints, so a swap
// still compiles. Both texts get the same arguments and must agree on their number and order.
QString hodnotyKratce(bool kratce, int kratky, int dlouhy,
                      std::initializer_list<platform::PrintfArg> args)
{
    return hodnotyText(kratce ? kratky : dlouhy, args);
}

// The "(-)" marker of a negative value whose form shows no sign.
QString hodnotyZaporne(const QString& text)
{
    return hodnotyText(3040, {text});
}

// A whole or half day count: "n,5 days" for odd half-day counts.
QString hodnotyPuldny(qint64 puldny, qint64 dny, bool kratce)
{
    // puldny serves only for its parity; the caller does the halving and passes the whole days in
    // dny. So 7 and 3 pick the half-day text with 3, while 8 and 4 pick the whole-day text with 4.
    // The test is != 0 because the remainder of a negative odd count is -1, not 1.
    if (puldny % 2 != 0)
        return hodnotyKratce(kratce, 3018, 3021, {double(dny)});
    return hodnotyKratce(kratce, 3017, 3020, {double(dny)});
}

// Crowns and hundredths without grouping and without trailing zeros of the hundredths, the
// form in which the framework turned a currency value into text.
QString hodnotyMena(qint64 halere)
{
    // 1200 gives "12", 1250 gives "12,5" and 1205 gives "12,05": the tens digit is written even
    // when it is 0, the units digit only when it is not. FormatHodnota passes a magnitude here, so
    // its negative values get the "(-)" marker instead of the minus.
    QString text = QString::number(std::llabs(halere) / 100);
    const int zbytek = int(std::llabs(halere) % 100);
    if (zbytek != 0) {
        text += u',' + QString::number(zbytek / 10);
        if (zbytek % 10 != 0)
            text += QString::number(zbytek % 10);
    }
    return halere < 0 ? u'-' + text : text;
}

// The day count moved one towards zero for a partly worked day.
qint32 hodnotyKNule(qint32 n)
{
    return n < 0 ? n + 1 : n - 1;
}

QString hodnotyDnyMinuty(bool kratce, qint32 dny, qint32 minuty1, qint32 minuty2, bool dvojite)
{
    // dvojite selects the texts with two hour and minute pairs; without it minuty2 is ignored.
    // Minutes are split by 60, so 135 becomes 2 and 15.
    if (dvojite)
        return hodnotyKratce(kratce, 3044, 3043,
                             {double(dny), double(minuty1 / 60), qint64(minuty1 % 60),
                              double(minuty2 / 60), qint64(minuty2 % 60)});
    return hodnotyKratce(kratce, 3016, 3008,
                         {double(dny), double(minuty1 / 60), qint64(minuty1 % 60)});
}

} // namespace

CAoObdobi CBoSlozkyStav::obdobiVUziti() const
{
    // Without a period object the result is a default-constructed period, so callers need no null
    // check of their own.
    return m_pObdobi ? m_pObdobi->GetObdobiVUziti() : CAoObdobi();
}

// ---- explanation texts of a method ----

namespace {

// One line of a method's explanation text, counted from 0. An unknown method, a textId of 0 and a
// line past the end of the text all give an empty string, the last because QStringList::value
// tolerates an index out of range.
QString hodnotyRadekVysvetleni(const std::map<quint8, CAoRozlozeni>& rozlozeni, quint8 vypocet,
                               int radek)
{
    const auto it = rozlozeni.find(vypocet);
    if (it == rozlozeni.end() || it->second.textId == 0)
        return {};
    return platform::tr(it->second.textId).split(u'\n').value(radek);
}

} // namespace

// The unit is the first line of the explanation text and GetRozlozeniZadani reads the second, so
// the order of lines in the string table must be kept.
QString CBoSlozkyStav::GetRozlozeniJednotka(quint8 vypocet) const
{
    return hodnotyRadekVysvetleni(m_rozlozeni, vypocet, 0);
}

void CBoSlozkyStav::GetRozlozeniZadani(quint8 vypocet, QString& text) const
{
    text = hodnotyRadekVysvetleni(m_rozlozeni, vypocet, 1);
}

void CBoSlozkyStav::GetRozlozeniNapoveda(quint8 vypocet, QString& text) const
{
    const auto it = m_rozlozeni.find(vypocet);
    // The help text lies 500 ids above the explanation text, so a textId of 2100 reads text 2600.
    // The test for 0 keeps a method without a text from reading text 500.
    text = it == m_rozlozeni.end() || it->second.textId == 0
               ? QString()
               : platform::tr(it->second.textId + 500);
}

// ---- single values ----

void CBoSlozkyStav::FormatHodnota(QString& text, quint32 maska, qint32 hodnota, bool kratce) const
{
    // Widened to 64 bits first, because the magnitude of the lowest qint32 does not fit in 32
    // bits.
    const qint64 v = std::llabs(qint64(hodnota));
    // Stays true for the forms built from the magnitude v, which would otherwise lose the sign;
    // the cases that pass the signed hodnota on to an amount function turn it off.
    bool znacka = true;
    switch (maska) {
    // Mask 0 means that the layout has no such field. It gives an empty text, so a caller may pass
    // the result of GetPoleDruhu on without testing it.
    case 0:
        text.clear();
        znacka = false;
        break;
    case 1:
        text = hodnotyKratce(kratce, 3010, 3007, {v});
        break;
    case 2:
        // The value counts half days: 7 shows as 3 and a half, 8 as 4.
        text = hodnotyPuldny(v, v / 2, kratce);
        // Half a day alone reads "půl dne", not "0 a půl dne".
        if (v % 2 != 0 && v / 2 == 0)
            text.remove(QStringLiteral("0 a "));
        break;
    case 4:
    case 0x80000:
    case 0x200000:
    case 0x40000000:
    case 0x80000000:
        text = FormatCastka(hodnota) + u' ';
        znacka = false;
        break;
    case 8:
    case 16: {
        // The value is in minutes, so 135 is 2 hours and 15 minutes. The form comes from
        // m_pParamDDX, or from default parameters when there are none.
        const COleTimeSpan cas(qint32(v / 60), qint32(v % 60));
        text = cas.FormatHodiny(m_pParamDDX ? *m_pParamDDX : CAoParamDDX());
        break;
    }
    case 32:
    case 0x100000:
        text = FormatCastkaHal(hodnota) + u' ';
        znacka = false;
        break;
    case 64:
        // The stored value is in hundredths, here and in the next two cases: 1250 is shown as
        // 12.5.
        text = hodnotyText(3003, {double(v) / 100.0});
        break;
    case 128:
        text = hodnotyKratce(kratce, 3014, 3005, {double(v) / 100.0});
        break;
    case 256:
        text = hodnotyKratce(kratce, 3013, 3004, {double(v) / 100.0});
        break;
    case 512:
    case 0x40000:
    case 0x20000000:
        text = FormatCastkaHal2(qint32(v)) + u' ';
        break;
    case 1024: {
        COleDateTime datum;
        // A packed date has the year in the low 16 bits, the month in the next 8 and the day in
        // the top 8. 15 March 2008 is 15 * 16777216 + 3 * 65536 + 2008 = 251856856. A day of at
        // most 31 leaves the sign bit clear, so working on the magnitude does not disturb a valid
        // date.
        if (datum.SetDate(int(v & 0xFFFF), int((v >> 16) & 0xFF), int((v >> 24) & 0xFF)) != 0)
            text = FormatDatum(datum);
        else
            text.clear();
        break;
    }
    case 2048:
    case 4096:
        text = hodnotyKratce(kratce, 3012, 3002, {double(v)});
        break;
    case 8192:
        text = hodnotyText(3023, {v});
        break;
    case 0x4000: {
        const quint8 mesic = m_pAktualni ? m_pAktualni->mesic : 0;
        // Two numbers come from the value, its lowest byte and the byte above it. The third is the
        // month of m_pAktualni, or 0 when that is not set.
        text = hodnotyText(3006, {double(v & 0xFF), double((v >> 8) & 0xFF), double(mesic)});
        break;
    }
    case 0x8000:
        // Uses the same texts as mask 128, but the value is in whole units and is not divided by
        // 100.
        text = hodnotyKratce(kratce, 3014, 3005, {double(v)});
        break;
    case 0x10000:
        text = hodnotyText(3022, {qint64(v & 0xFF), qint64((v >> 8) & 0x0F)});
        break;
    case 0x20000:
    case 0x10000000:
        text = hodnotyKratce(kratce, 3017, 3020, {double(v)});
        break;
    case 0x400000: {
        QString kod;
        QString nazev;
        // Without the catalogue, or when the lookup fails, the text is empty; the currency case
        // below works the same way.
        if (!m_pValuty || !m_pValuty->GetZemeText(qint16(v), kod, nazev))
            kod.clear();
        text = kod;
        break;
    }
    case 0x800000: {
        QString zkratka;
        QString nazev;
        if (!m_pValuty || !m_pValuty->GetValutaText(quint16(v), zkratka, nazev))
            zkratka.clear();
        text = zkratka;
        break;
    }
    case 0x1000000:
        // text is not written here, so a caller that starts with a fresh QString gets an empty
        // one.
        break;
    case 0x4000000:
        text = FormatCastkaHal(hodnota) + QStringLiteral(" LK");
        znacka = false;
        break;
    case 0x8000000:
        text = FormatCastka(hodnota) + QStringLiteral(" LK");
        znacka = false;
        break;
    default:
        text = hodnotyMena(v);
        break;
    }
    // Runs once, after the form is complete. Empty texts are skipped so that a failed lookup does
    // not show as a bare marker.
    if (znacka && hodnota < 0 && !text.isEmpty())
        text = hodnotyZaporne(text);
}

void CBoSlozkyStav::FormatHodnotaObdobi(QString& text, quint32 maska, qint32 hodnota,
                                        const CAoObdobi& obdobi, bool kratce) const
{
    // Only these three masks depend on the year; the rest are handed to FormatHodnota unchanged.
    if (maska != 512 && maska != 0x40000 && maska != 0x20000000) {
        FormatHodnota(text, maska, hodnota, kratce);
        return;
    }
    const qint32 v = qint32(std::llabs(qint64(hodnota)));
    // The year 2008 gets FormatCastkaHal2, the function FormatHodnota uses for these masks, and
    // other years get FormatCastkaHal. Both work on the magnitude, so the sign is added as a
    // marker afterwards.
    text = (obdobi.rok == 2008 ? FormatCastkaHal2(v) : FormatCastkaHal(v)) + u' ';
    if (hodnota < 0 && !text.isEmpty())
        text = hodnotyZaporne(text);
}

void CBoSlozkyStav::FormatHodnotaDatum(QString& text, quint32, const COleDateTime& datum)
{
    text = FormatDatum(datum);
}

// minuty1 and minuty2 are the minutes of the first and the last day, and a negative number means
// not given. Day counts lose the partly worked days, or half of each, depending on the mask; other
// masks ignore the minutes.
void CBoSlozkyStav::FormatHodnotaDny(QString& text, quint32 maska, qint32 hodnota, qint16 minuty1,
                                     qint16 minuty2, bool kratce) const
{
    switch (maska) {
    case 2048:
    case 4096: {
        // Whole days exclude the partly worked first and last day, shown as hours instead.
        const int od = maska == 4096 ? 0 : 1;
        // With mask 2048 a day needs at least 1 minute to be taken off; with 4096 a given 0 is
        // enough. For 5 days with 240 and 0 minutes, 2048 gives 4 days and 4:00, while 4096 gives
        // 3 days and 4:00.
        qint32 n = hodnota;
        qint32 m1 = 0;
        qint32 m2 = 0;
        if (minuty1 >= od) {
            n = hodnotyKNule(n);
            m1 = minuty1;
        }
        if (minuty2 >= od) {
            n = hodnotyKNule(n);
            m2 = minuty2;
        }
        // The text with two times is used only when the last day has minutes; it then also shows
        // 0:00 for a first day without any.
        text = hodnotyDnyMinuty(kratce, n, m1, m2, m2 != 0);
        break;
    }
    case 2:
    case 0x10000000: {
        // Both masks are brought to half days, since here a partly worked day takes off half a
        // day. For mask 0x10000000, 5 days are 10 halves: one partly worked day leaves 9, shown as
        // 4 and a half, and two leave 8, shown as 4.
        qint64 puldny = maska == 2 ? qint64(hodnota) : 2 * qint64(hodnota);
        const int krok = hodnota < 0 ? 1 : -1;
        if (minuty1 >= 1)
            puldny += krok;
        if (minuty2 >= 1)
            puldny += krok;
        text = hodnotyPuldny(puldny, puldny / 2, kratce);
        break;
    }
    default:
        FormatHodnota(text, maska, hodnota, kratce);
        break;
    }
}

// ---- values by role ----

QString CBoSlozkyStav::FormatHodnotaPole(quint8 vypocet, qint32 hodnota, bool kratce) const
{
    // The rate field decides the form and the sum field is the fallback. If the layout has
    // neither, the mask stays 0 and the text comes out empty.
    quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleSazba);
    if (maska == 0)
        maska = GetPoleDruhu(vypocet, hodnotyRoleSoucet);
    QString text;
    FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

QString CBoSlozkyStav::FormatHodnotaPoleNeskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                                 bool kratce) const
{
    return skryt ? QString() : FormatHodnotaPole(vypocet, hodnota, kratce);
}

QString CBoSlozkyStav::FormatHodnotaSoucet(quint8 vypocet, qint32 hodnota1, qint32 hodnota2,
                                           bool kratce) const
{
    return FormatHodnotaSoucetObdobi(vypocet, hodnota1, hodnota2, CAoObdobi(), kratce);
}

// With a sum field the two values are added and shown in its form. Without one hodnota1 is not
// shown at all: hodnota2 appears in the form of the units field, or else of the rate field.
QString CBoSlozkyStav::FormatHodnotaSoucetObdobi(quint8 vypocet, qint32 hodnota1, qint32 hodnota2,
                                                 const CAoObdobi& obdobi, bool kratce) const
{
    // Without a period the amounts of hundredths take the form of every year but 2008, the
    // same as FormatHodnota gives them.
    const auto format = [&](quint32 maska, qint32 hodnota) {
        QString text;
        // A year of 0 stands for "no period given".
        if (obdobi.rok == 0)
            FormatHodnota(text, maska, hodnota, kratce);
        else
            FormatHodnotaObdobi(text, maska, hodnota, obdobi, kratce);
        return text;
    };
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleSoucet))
        return format(maska, qint32(qint64(hodnota1) + hodnota2));
    quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleJednotky);
    if (maska == 0)
        maska = GetPoleDruhu(vypocet, hodnotyRoleSazba);
    return format(maska, hodnota2);
}

// Shows one field only, the first the layout has in the order sum, low half, high half, count;
// with none of them the text is empty. For 196613, which is 3 * 65536 + 5, a low-half field shows
// 5 and a high-half field shows 3. The qint16 cast keeps the sign of the low half: 0xFFFE is -2,
// not 65534.
QString CBoSlozkyStav::FormatHodnotaHlavni(quint8 vypocet, qint32 hodnota, bool kratce) const
{
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleSoucet))
        FormatHodnota(text, maska, hodnota, kratce);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleDolni))
        FormatHodnota(text, maska, qint16(hodnota & 0xFFFF), kratce);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleHorni))
        FormatHodnota(text, maska, hodnota >> 16, kratce);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRolePocet))
        FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

// Tries the roles in the same order as FormatHodnotaHlavni, so a change of order belongs in both.
// The period comes from the integer date, and the long form is used throughout.
QString CBoSlozkyStav::FormatHodnotaHlavniObdobi(quint8 vypocet, qint32 hodnota, qint32 datum) const
{
    CAoObdobi obdobi;
    obdobi.SetFromDatumInt(datum);
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleSoucet))
        FormatHodnotaObdobi(text, maska, hodnota, obdobi, false);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleDolni))
        FormatHodnotaObdobi(text, maska, qint16(hodnota & 0xFFFF), obdobi, false);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleHorni))
        FormatHodnotaObdobi(text, maska, hodnota >> 16, obdobi, false);
    else if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRolePocet))
        FormatHodnotaObdobi(text, maska, hodnota, obdobi, false);
    return text;
}

QString CBoSlozkyStav::FormatHodnotaHlavniNeskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                                   bool kratce) const
{
    return skryt ? QString() : FormatHodnotaHlavni(vypocet, hodnota, kratce);
}

namespace {

// The parts of a count as the layout's count fields show them: the whole count, its high half
// and its low half, appended; `format` writes one part by its field mask.
template <typename Format>
QString hodnotyPocetCasti(const CBoSlozkyStav& stav, quint8 vypocet, qint32 pocjed, Format format)
{
    // Unlike FormatHodnotaHlavni this shows each of the three fields the layout has, one after
    // another. 196613 in a layout with both half fields gives the text for 3 followed by the text
    // for 5. No separator is put between the parts.
    QString text;
    if (const quint32 maska = stav.GetPoleDruhu(vypocet, hodnotyRolePocet))
        text += format(maska, pocjed);
    if (const quint32 maska = stav.GetPoleDruhu(vypocet, hodnotyRoleHorni))
        text += format(maska, pocjed >> 16);
    if (const quint32 maska = stav.GetPoleDruhu(vypocet, hodnotyRoleDolni))
        text += format(maska, qint32(qint16(pocjed & 0xFFFF)));
    return text;
}

} // namespace

QString CBoSlozkyStav::FormatPocetJednotek(quint8 vypocet, qint32 pocjed, bool kratce) const
{
    return hodnotyPocetCasti(*this, vypocet, pocjed, [&](quint32 maska, qint32 hodnota) {
        QString cast;
        FormatHodnota(cast, maska, hodnota, kratce);
        return cast;
    });
}

QString CBoSlozkyStav::FormatPocetJednotekObdobi(quint8 vypocet, qint32 pocjed,
                                                 const CAoObdobi& obdobi) const
{
    // The same parts as in FormatPocetJednotek, but amounts follow the year of the period and the
    // long form is fixed.
    return hodnotyPocetCasti(*this, vypocet, pocjed, [&](quint32 maska, qint32 hodnota) {
        QString cast;
        FormatHodnotaObdobi(cast, maska, hodnota, obdobi, false);
        return cast;
    });
}

QString CBoSlozkyStav::FormatZaklad(quint8 vypocet, qint32 hodnota1, qint32 hodnota2) const
{
    // A tax or insurance base: the two values together where the layout has a sum field, else
    // the second one in its base field.
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleSoucet)) {
        QString text;
        // The addition is done in 64 bits, so that CheckedInt32 receives the true sum and not one
        // that has already overflowed.
        FormatHodnota(text, maska, CheckedInt32(qint64(hodnota1) + hodnota2), false);
        return text;
    }
    return FormatHodnotaRole10000000(vypocet, hodnota2, false);
}

QString CBoSlozkyStav::FormatHodnotaRole8000000(quint8 vypocet, qint32 hodnota, bool kratce) const
{
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, 0x8000000))
        FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

QString CBoSlozkyStav::FormatHodnotaRole8000000Neskryte(quint8 vypocet, qint32 hodnota, bool skryt,
                                                        bool kratce) const
{
    return skryt ? QString() : FormatHodnotaRole8000000(vypocet, hodnota, kratce);
}

QString CBoSlozkyStav::FormatHodnotaRole10000000(quint8 vypocet, qint32 hodnota, bool kratce) const
{
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, 0x10000000))
        FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

QString CBoSlozkyStav::FormatDnyRole10(quint8 vypocet, qint32 hodnota, qint16 minuty1,
                                       qint16 minuty2, bool kratce) const
{
    QString text;
    const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleHorni);
    if (maska == 0)
        return text;
    // Only when both minutes are missing is the plain form used. One missing value is fine, since
    // FormatHodnotaDny passes over negative minutes. The branch matters even for zeros: with mask
    // 2048, minutes of -1 and -1 give a bare day count, while 0 and 0 give the text with days and
    // hours.
    if (minuty1 < 0 && minuty2 < 0)
        FormatHodnota(text, maska, hodnota >> 16, kratce);
    else
        FormatHodnotaDny(text, maska, hodnota >> 16, minuty1, minuty2, kratce);
    return text;
}

// The counterpart of FormatDnyRole10 for layouts that keep the days in the low half of the value;
// the two treat the minutes alike.
QString CBoSlozkyStav::FormatDnyRole8(quint8 vypocet, qint32 hodnota, qint16 minuty1,
                                      qint16 minuty2, bool kratce) const
{
    QString text;
    const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleDolni);
    if (maska == 0)
        return text;
    const qint32 dolni = qint16(hodnota & 0xFFFF);
    if (minuty1 < 0 && minuty2 < 0)
        FormatHodnota(text, maska, dolni, kratce);
    else
        FormatHodnotaDny(text, maska, dolni, minuty1, minuty2, kratce);
    return text;
}

QString CBoSlozkyStav::FormatDnyRole8Soucet(quint8 vypocet, qint32 hodnota, qint32 dalsi,
                                            qint16 minuty1, qint16 minuty2, bool kratce) const
{
    const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleDolni);
    if (maska == 0)
        return {};
    // The extra word packs the days or shifts counted (high half) with their minutes (low
    // half); the field shows the low half alone, as it shows the low half of the value.
    const qint16 dolni = qint16(dalsi & 0xFFFF);
    const qint16 horni = qint16((dalsi >> 16) & 0xFFFF);
    // Only an extra word of 0 falls back to the value itself. Otherwise the value and both minutes
    // are left out: a dalsi of 131162, which is 2 * 65536 + 90, shows 90.
    if (dolni == 0 && horni == 0)
        return FormatDnyRole8(vypocet, hodnota, minuty1, minuty2, kratce);
    QString text;
    FormatHodnota(text, maska, dolni, kratce);
    return text;
}

// The method decides where the days lie: in the high half of hodnota for the first group, in the
// low half by default. hodnota2 plays a part only for INT_NES07_MINZK, as the extra word of
// FormatDnyRole8Soucet.
void CBoSlozkyStav::FormatHodnotaNepr(QString& text, quint8 vypocet, qint32 hodnota,
                                      qint32 hodnota2, qint16 minuty1, qint16 minuty2,
                                      bool kratce) const
{
    switch (vypocet) {
    case Vypocet::INT_DAV_MINZ:
    case Vypocet::INT_DAV_MINNE:
    case Vypocet::INT_RODP_MINNE:
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_KAR07_MINZK:
    case Vypocet::INT_MAT07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
    case Vypocet::INT_RODO_MINNE:
        text = FormatDnyRole10(vypocet, hodnota, minuty1, minuty2, kratce);
        break;
    case Vypocet::INT_NES07_MINZK:
        text = FormatDnyRole8Soucet(vypocet, hodnota, hodnota2, minuty1, minuty2, kratce);
        break;
    default:
        text = FormatDnyRole8(vypocet, hodnota, minuty1, minuty2, kratce);
        break;
    }
}

void CBoSlozkyStav::FormatHodnotaNeprNeskryte(QString& text, quint8 vypocet, qint32 hodnota,
                                              qint32 hodnota2, qint16 minuty1, qint16 minuty2,
                                              bool skryt, bool kratce) const
{
    // text belongs to the caller, so a hidden value must clear it or the previous text would
    // remain on show.
    if (skryt)
        text.clear();
    else
        FormatHodnotaNepr(text, vypocet, hodnota, hodnota2, minuty1, minuty2, kratce);
}

void CBoSlozkyStav::FormatHodnotaNepr(QString& text, quint8 vypocet, const CBoNeprS& neprit,
                                      qint16 minuty1, qint16 minuty2, bool kratce) const
{
    // pocjed is the packed value and pocdal the extra word; their order matters, since both are
    // passed on as qint32.
    FormatHodnotaNepr(text, vypocet, neprit.pocjed, neprit.pocdal, minuty1, minuty2, kratce);
}

void CBoSlozkyStav::FormatHodnotaNeprNeskryte(QString& text, quint8 vypocet, const CBoNeprS& neprit,
                                              qint16 minuty1, qint16 minuty2, bool skryt,
                                              bool kratce) const
{
    FormatHodnotaNeprNeskryte(text, vypocet, neprit.pocjed, neprit.pocdal, minuty1, minuty2, skryt,
                              kratce);
}

QString CBoSlozkyStav::FormatHodnotaPole2(quint8 vypocet, qint32 hodnota, bool kratce) const
{
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleCastka))
        FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

QString CBoSlozkyStav::FormatDatumRole20(quint8 vypocet, const COleDateTime& datum, bool) const
{
    // The layout field only decides whether a date is shown. Its mask does not affect the form,
    // which is FormatDatum's throughout.
    return GetPoleDruhu(vypocet, hodnotyRoleCastka) != 0 ? FormatDatum(datum) : QString();
}

// ---- days and hours ----

QString CBoSlozkyStav::FormatDnyHodiny(qint16 dny, qint16 minuty, bool kratce)
{
    // Minutes above 0 mean that one of the days was only partly worked, so it leaves the count and
    // appears as time. For -3 days and 90 minutes, n becomes -2 and the text has 2 days, 1:30 and
    // a closing " (-)".
    qint32 n = dny;
    if (minuty > 0)
        n = hodnotyKNule(n);
    QString text = minuty < 1 ? hodnotyKratce(kratce, 3019, 3009, {double(std::abs(n))})
                              : hodnotyDnyMinuty(kratce, std::abs(n), minuty, 0, false);
    if (n < 0)
        text += QStringLiteral(" (-)");
    return text;
}

// Here minutes of 0 already take a day off and only a negative number leaves the count alone,
// unlike in FormatDnyHodiny, where they must be above 0. 5 days with 240 and 120 minutes give 3
// days, 4:00 and 2:00; 5 days with 0 and -1 give 4 days without a time.
QString CBoSlozkyStav::FormatDnyHodiny2(qint16 dny, qint16 minuty1, qint16 minuty2, bool plus,
                                        bool kratce)
{
    qint32 n = dny;
    if (minuty1 >= 0)
        n = hodnotyKNule(n);
    // A count that is not given (negative) shows as 0.
    const qint32 m1 = minuty1 < 0 ? 0 : minuty1;
    const qint32 m2 = minuty2 < 0 ? 0 : minuty2;
    // Tests minuty2 and not m2, because in m2 a missing count and a given 0 look the same.
    if (minuty2 >= 0)
        n = hodnotyKNule(n);
    QString text;
    if (m2 != 0)
        text = hodnotyDnyMinuty(kratce, std::abs(n), m1, m2, true);
    else if (minuty1 < 1)
        text = hodnotyKratce(kratce, 3019, 3009, {double(std::abs(n))});
    else
        text = hodnotyDnyMinuty(kratce, std::abs(n), m1, 0, false);
    // The sign is that of the reduced count, and a result of 0 gets no marker even with plus set.
    if (n < 0)
        text += QStringLiteral(" (-)");
    else if (plus && n > 0)
        text += QStringLiteral(" (+)");
    return text;
}

QString CBoSlozkyStav::FormatCasMetody(quint8 vypocet, qint32 minuty, qint16 minuty1,
                                       qint16 minuty2, bool kratce) const
{
    QString text;
    // The value is shown as passed, although the role is that of the low half: the caller must
    // have unpacked it already. The same holds for FormatHodnotaMetody and the high half.
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleDolni))
        FormatHodnotaDny(text, maska, minuty, minuty1, minuty2, kratce);
    return text;
}

QString CBoSlozkyStav::FormatHodnotaMetody(quint8 vypocet, qint16 hodnota, bool kratce) const
{
    QString text;
    if (const quint32 maska = GetPoleDruhu(vypocet, hodnotyRoleHorni))
        FormatHodnota(text, maska, hodnota, kratce);
    return text;
}

// ---- the twelve months before the period in use ----

namespace {

// The year of a month of the window that ends with the month before the period in use.
quint16 hodnotyRokZpet(const CAoObdobi& obdobi, quint8 mesic)
{
    // The month of the period itself counts as last year's, because the window ends just before
    // it. For May 2009, months 5 to 12 belong to 2008 and months 1 to 4 to 2009; for a January
    // period all twelve fall in the year before.
    return mesic >= obdobi.mesic ? quint16(obdobi.rok - 1) : obdobi.rok;
}

} // namespace

QString CBoSlozkyStav::FormatMesicZpet(quint8 mesic) const
{
    // Month 0 means no month and gives an empty text. With May 2009 in use, month 5 reads
    // "5/2008".
    if (mesic == 0)
        return {};
    return platform::formatPrintf(u"%d/%d",
                                  {qint64(mesic), qint64(hodnotyRokZpet(obdobiVUziti(), mesic))});
}

COleDateTime CBoSlozkyStav::GetDatumMesicZpet(quint8 mesic) const
{
    COleDateTime datum;
    // Month 0 gives a date marked as null, matching the empty text of FormatMesicZpet; other
    // months give their first day.
    if (mesic == 0) {
        datum.SetStatus(COleDateTime::null);
        return datum;
    }
    datum.SetDate(hodnotyRokZpet(obdobiVUziti(), mesic), mesic, 1);
    return datum;
}
