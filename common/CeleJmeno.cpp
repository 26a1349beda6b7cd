/*
 * Builds display names from trimmed parts, so a title made only of blanks counts as missing;
 * FormatJmenoSTituly takes its titles from FormatTituly.
 */
#include "common/CeleJmeno.h"

QString FormatTituly(const QString& titulPred, const QString& titulZa)
{
    const QString pred = titulPred.trimmed();
    const QString za = titulZa.trimmed();
    if (!pred.isEmpty() && !za.isEmpty())
        return pred + u", " + za;
    // At least one side is empty here, so plain joining leaves no stray comma.
    return pred + za;
}

QString FormatJmenoSTituly(const QString& prijmeni, const QString& jmeno, const QString& titulPred,
                           const QString& titulZa)
{
    QString text = prijmeni.trimmed() + u' ' + jmeno.trimmed();
    const QString tituly = FormatTituly(titulPred, titulZa);
    if (!tituly.isEmpty())
        text += u' ' + tituly;
    return text;
}
