/*
 * Builds the path of the report's text file from the first line of its name, trimmed.
 */
#include "reports/CBoUzivSestZapis.h"

#include "common/NazevSouboru.h"

QString CBoUzivSestZapis::CestaSouboru(const QString& slozka, const QString& nazevSestavy)
{
    const QString nazev = nazevSestavy.section(QLatin1Char('\n'), 0, 0).trimmed();
    return NazevSouboru::VeSlozce(slozka, nazev, QStringLiteral(".txt"));
}
