// The sum of a relation's result rows over a span of months.

#include "common/CAoPomerMesSuma.h"

#include "common/CAoObdobi.h"
#include "common/CAoPomerMesS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

void CAoPomerMesSuma::Pricti(const CAoPomerMesS& radek)
{
    for (int kod = 1; kod <= 12; ++kod)
        zaklady[kod - 1] += radek.GetHodnota(kod);
    // The latest positive earnings win; a month without them keeps the earlier value.
    if (radek.rodd_zapocvyd > 0)
        zapocVydelek = radek.rodd_zapocvyd;
    if (radek.rodd_posledden > 0) {
        const COleDateTime den =
            InitDatum(quint16(2000 + radek.mesic / 100), quint16(radek.mesic % 100),
                      quint16(radek.rodd_posledden));
        posledniDen = den.GetStatus() == COleDateTime::valid ? GetDatumInt(den) : 0;
    }
    for (int kod = 15; kod <= 29; ++kod)
        dalsi[kod - 15] += radek.GetHodnota(kod);
}

CAoPomerMesSuma CAoPomerMesSuma::Secti(const CAoPomerMesS& radek) const
{
    CAoPomerMesSuma suma = *this;
    suma.Pricti(radek);
    return suma;
}

qint32 CAoPomerMesSuma::GetHodnota(int kod) const
{
    if (kod >= 1 && kod <= 12)
        return zaklady[kod - 1];
    if (kod == 13)
        return zapocVydelek < 0 ? -1 : qint32(zapocVydelek / 10000);
    if (kod == 14)
        return posledniDen;
    if (kod >= 15 && kod <= 29)
        return dalsi[kod - 15];
    return 0;
}

qint64 CAoPomerMesSuma::GetHodnota64(int kod) const
{
    return kod == 13 ? zapocVydelek : 0;
}

QString CAoPomerMesSuma::FormatHodnota(int kod) const
{
    if (kod == 13)
        return CAoPomerMesS::FormatHodnota64Kodu(13, zapocVydelek);
    return FormatSumaKodu(kod, GetHodnota(kod));
}

QString CAoPomerMesSuma::FormatSumaKodu(int kod, qint32 hodnota)
{
    if (kod != 14)
        return CAoPomerMesS::FormatKodu(kod, hodnota);
    if (hodnota <= 0)
        return QString();
    const COleDateTime den = InitDatumFromInt(hodnota);
    return den.GetStatus() == COleDateTime::valid ? FormatDatum(den) : QString();
}
