#include "forms/MediaCasti.h"

#include "forms/CAoKontrolaData.h"

void UvolnitCast(quint8 zvoleny, quint8& prvni, quint8& druhy)
{
    if (prvni == zvoleny)
        prvni = 0;
    else if (druhy == zvoleny)
        druhy = 0;
}

int ZmenaCasti(CAoKontrolaData& wiz, int smer, CAoKontrolaPrvek& hodnota, int typ,
               const KontrolaPole& pole, quint8& zvoleny, quint8& prvni, quint8& druhy)
{
    if (wiz.ExchangeValue(smer, hodnota, typ, pole))
        UvolnitCast(zvoleny, prvni, druhy);
    return 0;
}
