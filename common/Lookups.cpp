#include "common/Lookups.h"

#include "common/CAoObdobi.h"

#include <QStringList>

bool IsPosunKod(int kod)
{
    return kod == NAV_DALSI || kod == NAV_PREDCHOZI;
}

bool IsPosunNeboOkKod(int kod)
{
    return kod == NAV_OK || IsPosunKod(kod);
}

bool IsPosunOkNeboTiskKod(int kod)
{
    return kod == NAV_TISK || IsPosunNeboOkKod(kod);
}

int GetCisloCtvrtleti(int mesic)
{
    const int month = mesic & 0xFF;
    return month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : 0;
}

int GetCtvrtletiZacatek(int mesic)
{
    switch (mesic & 0xFF) {
    case 1:
        return 1;
    case 4:
        return 2;
    case 7:
        return 3;
    case 10:
        return 4;
    default:
        return 0;
    }
}

bool IsStatEU(const QString& text, const CAoObdobi& obdobi)
{
    static const QStringList kClenove = {
        QStringLiteral("CZ"), QStringLiteral("DK"), QStringLiteral("FR"), QStringLiteral("IE"),
        QStringLiteral("IT"), QStringLiteral("LT"), QStringLiteral("LV"), QStringLiteral("HU"),
        QStringLiteral("DE"), QStringLiteral("NL"), QStringLiteral("PL"), QStringLiteral("AT"),
        QStringLiteral("SK"), QStringLiteral("SI"), QStringLiteral("ES"), QStringLiteral("SE"),
        QStringLiteral("GB"), QStringLiteral("UK"), QStringLiteral("BE"), QStringLiteral("EE"),
        QStringLiteral("FI"), QStringLiteral("CY"), QStringLiteral("LU"), QStringLiteral("MT"),
        QStringLiteral("PT"), QStringLiteral("GR")};
    // Members from 2007.
    static const QStringList kClenoveOd2007 = {QStringLiteral("RO"), QStringLiteral("BG")};

    const QString kod = text.section(u';', 0, 0);
    return kClenove.contains(kod) || (obdobi.rok > 2006 && kClenoveOd2007.contains(kod));
}
