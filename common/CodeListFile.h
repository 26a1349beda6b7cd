#pragma once

#include <QString>

// The text of one code in an authorities' code-list file (job classifications, education,
// economic activities, regions: "KOD" and "TEXT"; tax offices: "NO_FO" and "NAZEV", flat).
// Each look-up loads the file afresh. Empty when the code is empty, the file does not load or
// is not a code list, or no item has the code.
QString FindCodeListText(const QString& filePath, const QString& code,
                         const QString& codeAttribute = QStringLiteral("KOD"),
                         const QString& textAttribute = QStringLiteral("TEXT"),
                         bool descend = true);

// The "TEXT" of the code in the code-list file of that name in the code-list folder (as
// "czNuts.xml" for the territorial units); empty as FindCodeListText says.
QString GetCiselnikText(const QString& soubor, const QString& kod);
