/*
 * Fills period marks by formatting the first day of the period once for each kind of mark; a text
 * without a plus sign is left before any date is made.
 */
#include "common/ObdobiZnacky.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <utility>

void ReplaceObdobiZnacky(const CAoObdobi& obdobi, QString& text)
{
    if (!text.contains(u'+'))
        return;
    const COleDateTime prvniDen = InitDatum(obdobi.rok, obdobi.mesic, 1);
    const bool platne = prvniDen.GetStatus() == COleDateTime::valid;
    const auto cast = [&](const char* format) {
        return platne ? prvniDen.Format(QString::fromLatin1(format)) : QString();
    };
    // Longer marks first, so that "+R00MM" is not taken for "+R00" followed by "MM".
    const std::pair<const char*, const char*> znacky[] = {
        {"+R00MM", "%Y%m"}, {"+MRR00", "%m%Y"}, {"+RMM", "%y%m"}, {"+R00", "%Y"},
        {"+MRR", "%m%y"},   {"+R", "%y"},       {"+M", "%m"},
    };
    // For March 2009, +RMM becomes 0903 and +MRR becomes 0309.
    for (const auto& [znacka, format] : znacky)
        text.replace(QString::fromLatin1(znacka), cast(format));
}
