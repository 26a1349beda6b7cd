/*
 * Maps region codes by prefix and last character and hands back whatever matches no rule. No
 * result is itself remapped, so converting a code twice is harmless.
 */
#include "payroll/rules/NutsLau.h"

QString NutsToLau1(const QString& nuts)
{
    static const QString kPraha = QStringLiteral("CZ010");
    if (nuts == kPraha)
        return QStringLiteral("CZ0100");
    // The size test comes first so that at(5) exists. CZ0100 ends in 0, misses the range and is
    // returned as it is.
    if (nuts.size() == 6 && nuts.startsWith(kPraha)) {
        const QChar c = nuts.at(5);
        if ((c >= QLatin1Char('1') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return QStringLiteral("CZ0100");
    }
    // CZ0611-CZ0615 become CZ0631-CZ0635, CZ0621-CZ0627 become CZ0641-CZ0647.
    if (nuts.size() == 6 && nuts.startsWith(QLatin1String("CZ06"))) {
        const QChar kraj = nuts.at(4);
        const QChar okres = nuts.at(5);
        if (kraj == QLatin1Char('1') && okres >= QLatin1Char('1') && okres <= QLatin1Char('5'))
            return QStringLiteral("CZ063") + okres;
        if (kraj == QLatin1Char('2') && okres >= QLatin1Char('1') && okres <= QLatin1Char('7'))
            return QStringLiteral("CZ064") + okres;
    }
    return nuts;
}
