/*
 * Composes an export file name from its pieces and replaces its separators in a fixed order before
 * the final cleaning.
 */
#include "export/StandardNazevSouboru.h"

#include "reports/CBoExportTxtInfo.h"

QString StandardNazevSouboru(const QString& zaklad, const QString& vyber, const QString& pripona)
{
    QString soubor = vyber.isEmpty() ? zaklad : zaklad + QLatin1Char('-') + vyber;
    soubor += pripona;
    soubor.replace(QStringLiteral("; "), QStringLiteral("-"));
    // Has to precede the blanks: "A - B" becomes "A_B", not "A_-_B".
    soubor.replace(QStringLiteral(" - "), QStringLiteral("_"));
    soubor.replace(QLatin1Char(' '), QLatin1Char('_'));
    soubor.replace(QLatin1Char('/'), QLatin1Char('_'));
    return CleanExportFileName(soubor);
}
