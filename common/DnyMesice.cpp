#include "common/DnyMesice.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>

namespace {

constexpr int kDnyMesiceDnu = 31;
constexpr int kDnyMesiceCyklus = 28;

} // namespace

void NulujDny16(quint16* dny)
{
    std::fill_n(dny, kDnyMesiceDnu, quint16(0));
}

void NulujDny8(quint8* dny)
{
    std::fill_n(dny, kDnyMesiceDnu, quint8(0));
}

void KopirujDny16(quint16* cil, const quint16* zdroj)
{
    std::copy_n(zdroj, kDnyMesiceDnu, cil);
}

qint32 SumaDny16(const quint16* dny)
{
    return SumaDnuOdDo(0, kDnyMesiceDnu - 1, dny);
}

qint32 PrictiDny16(quint16* prvni, const quint16* druhe)
{
    qint32 suma = 0;
    for (int i = 0; i < kDnyMesiceDnu; ++i) {
        prvni[i] = quint16(prvni[i] + druhe[i]);
        suma += prvni[i];
    }
    return suma;
}

qint32 SumaCyklu28(const quint16* cyklus)
{
    qint32 suma = 0;
    for (int i = 0; i < kDnyMesiceCyklus; ++i)
        suma += cyklus[i];
    return suma;
}

qint32 SumaDnuOdDo(int od, int doDne, const quint16* dny)
{
    qint32 suma = 0;
    for (int i = std::max(od, 0); i <= std::min(doDne, kDnyMesiceDnu - 1); ++i)
        suma += dny[i];
    return suma;
}

void OrizniNaMesic(COleDateTime& od, COleDateTime& doDne, const COleDateTime& zacatek,
                   const COleDateTime& konec, const CAoObdobi& obdobi)
{
    const COleDateTime prvni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    const COleDateTime posledni =
        InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                  quint16(GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok())));
    const bool sZacatkem = zacatek.GetStatus() == COleDateTime::valid;
    const bool sKoncem = konec.GetStatus() == COleDateTime::valid;
    od = sZacatkem && GetDatumInt(zacatek) > GetDatumInt(prvni) ? zacatek : prvni;
    doDne = sKoncem && GetDatumInt(konec) < GetDatumInt(posledni) ? konec : posledni;
}
