/*
 * Subtracts split amounts and orders composite keys, comparing a later field only when the earlier
 * ones are equal.
 */
#include "common/Utility.h"

#include "platform/CodePage.h"

#include <tuple>

KcHal SubCastkaKcHal(const KcHal& a, const KcHal& b)
{
    return {a.first - b.first, a.second - b.second};
}

bool IsTrojiceShortLess(const TrojiceShort& a, const TrojiceShort& b)
{
    // The first difference decides: (1, 9, 9) comes before (2, 0, 0).
    return std::tie(a.prvni, a.druhe, a.treti) < std::tie(b.prvni, b.druhe, b.treti);
}

bool IsTrojiceLongLess(const TrojiceLong& a, const TrojiceLong& b)
{
    return std::tie(a.prvni, a.druhe, a.treti) < std::tie(b.prvni, b.druhe, b.treti);
}

bool IsCisloTextLess(const CisloText& a, const CisloText& b)
{
    if (a.cislo != b.cislo)
        return a.cislo < b.cislo;
    // Texts are ordered by their bytes in the program's code page, as the stored keys were.
    const QByteArray first = platform::encode(a.text, platform::CodePage::Windows1250);
    const QByteArray second = platform::encode(b.text, platform::CodePage::Windows1250);
    // Byte order puts "Z" before "a", and "Č" after "z" because its byte lies above 0x7F.
    return first < second;
}
