#include "common/MesicniPriznaky.h"

namespace {

int priznakMesice(qint32 maska, int mesic)
{
    return int((quint32(maska) >> (2 * mesic - 2)) & 3u);
}

qint32 priznakNastav(qint32 maska, int mesic, int hodnota)
{
    const int posun = 2 * mesic - 2;
    return qint32((quint32(maska) & ~(3u << posun)) | ((quint32(hodnota) & 3u) << posun));
}

} // namespace

qint32 SetMesicniPriznaky(qint32 maska, int od, int doMesice, int hodnota)
{
    for (int mesic = od; mesic <= doMesice; ++mesic)
        maska = priznakNastav(maska, mesic, hodnota);
    return maska;
}

qint32 CombineMesicniPriznaky(qint32 a, qint32 b)
{
    qint32 vysledek = 0;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const int x = priznakMesice(a, mesic);
        const int y = priznakMesice(b, mesic);
        const bool jenX = x >= 2 && y < 2;
        const bool jenY = y >= 2 && x < 2;
        vysledek = priznakNastav(vysledek, mesic, jenX ? x : (jenY ? y : (x | y)));
    }
    return vysledek;
}

bool HasCommonMonth(qint32 a, qint32 b)
{
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (priznakMesice(a, mesic) != 0 && priznakMesice(b, mesic) != 0)
            return true;
    return false;
}

int LastMonthWithBits(qint32 maska, int od, int bity)
{
    int mesic = od;
    while (mesic <= 12 && (priznakMesice(maska, mesic) & bity) == bity)
        ++mesic;
    return mesic - 1;
}
