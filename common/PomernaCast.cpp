#include "common/PomernaCast.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>

namespace {

bool JePlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

const COleDateTime& PlatneNeboVychozi(const COleDateTime& datum, const COleDateTime& vychozi)
{
    return JePlatne(datum) ? datum : vychozi;
}

qint32 Den(quint16 rok, int mesic, int den)
{
    return rok * 10000 + mesic * 100 + den;
}

bool JePoslednimDnemMesice(const COleDateTime& datum)
{
    return datum.GetDay() == GetPocetDnuMesiceDatumu(datum);
}

} // namespace

int GetPocetMesicuVRoce(quint16 rok, const COleDateTime& vychoziOd, const COleDateTime& vychoziDo,
                        const COleDateTime& od, const COleDateTime& do_)
{
    if (JePlatne(od) && JePlatne(do_) && IsDatumLessDo(do_, od))
        return 0;
    const COleDateTime& zacatek = PlatneNeboVychozi(od, vychoziOd);
    if (!JePlatne(zacatek))
        return 0;
    const COleDateTime& konec = PlatneNeboVychozi(do_, vychoziDo);
    const bool konecPlatny = JePlatne(konec);
    const qint32 zacatekInt = GetDatumInt(zacatek);
    const qint32 konecInt = konecPlatny ? GetDatumInt(konec) : 0;

    // A range that ends before the last day of January or starts after the first day of
    // December holds no whole month of the year.
    if (konecPlatny && konecInt < Den(rok, 1, 31))
        return 0;
    if (zacatekInt > Den(rok, 12, 1))
        return 0;

    int pocet = 12;
    if (konecPlatny && konecInt < Den(rok, 12, 31)) {
        pocet = konec.GetMonth();
        if (!JePoslednimDnemMesice(konec))
            --pocet;
    }
    if (zacatekInt > Den(rok, 1, 1)) {
        pocet -= zacatek.GetMonth();
        if (zacatek.GetDay() == 1)
            ++pocet;
        else if (konecPlatny && konec.GetYear() == zacatek.GetYear() &&
                 konec.GetMonth() == zacatek.GetMonth() && !JePoslednimDnemMesice(konec))
            ++pocet;
    }
    return std::clamp(pocet, 0, 12);
}

quint16 GetPomernaCast(quint16 hodnota, quint8 mesice)
{
    if (mesice == 0)
        return 0;
    if (mesice >= 12)
        return hodnota;
    const quint32 soucin = quint32(hodnota) * mesice;
    quint32 podil = soucin / 12;
    if (soucin % 12 > 6) // more than one half
        ++podil;
    return static_cast<quint16>(podil);
}

quint16 GetKraceniZaMesice(quint16 hodnota, quint8 mesice)
{
    return static_cast<quint16>(hodnota - GetPomernaCast(hodnota, mesice));
}

quint16 GetPomernaCastZaRok(quint16 hodnota, quint16 rok, const COleDateTime& vychoziOd,
                            const COleDateTime& vychoziDo, const COleDateTime& od,
                            const COleDateTime& do_)
{
    const int mesice = GetPocetMesicuVRoce(rok, vychoziOd, vychoziDo, od, do_);
    return GetPomernaCast(hodnota, static_cast<quint8>(mesice));
}

quint16 GetKraceniZaRok(quint16 hodnota, quint16 rok, const COleDateTime& vychoziOd,
                        const COleDateTime& vychoziDo, const COleDateTime& od,
                        const COleDateTime& do_)
{
    const int mesice = GetPocetMesicuVRoce(rok, vychoziOd, vychoziDo, od, do_);
    return GetKraceniZaMesice(hodnota, static_cast<quint8>(mesice));
}
