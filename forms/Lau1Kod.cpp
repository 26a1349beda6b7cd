#include "forms/Lau1Kod.h"

#include <QLatin1StringView>

namespace {

bool vRozsahu(const QString& text, QLatin1StringView od, QLatin1StringView po)
{
    return text.size() == od.size() && text >= od && text <= po;
}

} // namespace

QString GetLau1Kod(const QString& nuts)
{
    // Prague's districts were one LAU1 region; Brno's were renumbered from 61x and 62x to 63x
    // and 64x.
    if (nuts == QLatin1StringView("CZ010") ||
        vRozsahu(nuts, QLatin1StringView("CZ0101"), QLatin1StringView("CZ010F")))
        return QStringLiteral("CZ0100");
    if (vRozsahu(nuts, QLatin1StringView("CZ0611"), QLatin1StringView("CZ0615")))
        return QStringLiteral("CZ063") + nuts.back();
    if (vRozsahu(nuts, QLatin1StringView("CZ0621"), QLatin1StringView("CZ0627")))
        return QStringLiteral("CZ064") + nuts.back();
    return nuts;
}
