/*
 * Reads and writes parameter texts by line position alone, so the writer's order of calls must
 * match the line numbers the reader asks for.
 */
#include "reports/SestParRadky.h"

#include "common/TextUtils.h"

namespace {
constexpr QChar kKonecRadku = QLatin1Char('\n');
}

QString SestParText(QStringView text, int radek)
{
    return GetSubString(text, radek, kKonecRadku);
}

qint32 SestParCislo(QStringView text, int radek, qint32 vychozi)
{
    return GetSubStringLong(text, radek, kKonecRadku, vychozi);
}

// Compares text, not a number: a line of 00 also counts as set.
bool SestParPriznakKromeNuly(QStringView text, int radek)
{
    return SestParText(text, radek) != QStringLiteral("0");
}

bool SestParPriznakJenJedna(QStringView text, int radek)
{
    return SestParText(text, radek) == QStringLiteral("1");
}

SestParZapis& SestParZapis::Cislo(qint32 cislo)
{
    m_text += LongToString(cislo) + kKonecRadku;
    return *this;
}

SestParZapis& SestParZapis::Priznak(bool zapnuto)
{
    m_text += zapnuto ? QStringLiteral("1\n") : QStringLiteral("0\n");
    return *this;
}

// A line feed inside `text` would shift the number of each later line.
SestParZapis& SestParZapis::Text(const QString& text)
{
    m_text += text + kKonecRadku;
    return *this;
}
