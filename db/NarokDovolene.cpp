/*
 * Turns a count of half days into whole days plus an optional half, and puts that text into the
 * bulk-setting question.
 */
#include "db/NarokDovolene.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextDny = 3020;
constexpr int kTextPulDne = 3021;
constexpr int kTextDotaz = 5398;

} // namespace

QString FormatNarokDovolene(qint16 pulDny)
{
    const int dny = pulDny / 2; // toward zero
    if (pulDny % 2 == 0)
        return platform::formatPrintf(platform::tr(kTextDny), {double(dny)});
    QString text = platform::formatPrintf(platform::tr(kTextPulDne), {double(dny)});
    // For 1 the quotient is 0 with a remainder, so the zero part is cut; 41 gives 20 and keeps its
    // number.
    if (dny == 0)
        text.remove(QStringLiteral("0 a "));
    return text;
}

QString FormatNarokDovoleneDotaz(bool vybrani, qint16 pulDny)
{
    const QString rozsah = vybrani ? QStringLiteral("VYBRANÝCH") : QStringLiteral("VŠECH");
    return platform::formatPrintf(platform::tr(kTextDotaz), {rozsah, FormatNarokDovolene(pulDny)});
}
