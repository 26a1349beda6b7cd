/*
 * Small conversions for the employee month: the last day of a period, a four-digit code text, and
 * a dense index for sparse kind numbers.
 */
#include "payroll/employee/PracMesPomucky.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

COleDateTime GetKonecMesice(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                     quint16(GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok())));
}

QString FormatKod4(qint32 cislo)
{
    QString text = QString::asprintf("%4.4li", long(cislo));
    // Zero never appears as "0000": 7 gives "0007", but 0 gives "1111", the same as 1111.
    if (text == QLatin1String("0000"))
        text = QStringLiteral("1111");
    return text;
}

int GetDruhIndex(int druh)
{
    switch (druh) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 10:
        return 3;
    case 11:
        return 4;
    case 40:
        return 5;
    case 41:
        return 6;
    case 50:
        return 7;
    default:
        return 0;
    }
}
