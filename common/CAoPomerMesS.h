#pragma once

#include <QtGlobal>

// The results of one month of an employment relation (table PPOMER_MES): insurance bases,
// sickness and maternity assessment data and the figures of the average earnings. The
// maternity earnings are one value in ten-thousandths of a crown (-1 for none).
class CAoPomerMesS
{
public:
    bool IsEqual(const CAoPomerMesS& other) const { return *this == other; }
    bool operator==(const CAoPomerMesS&) const = default;

    quint16 mesic = 0; // period key; 0 while the row has no key
    qint32 spoj_sumavzakl = 0;
    qint32 dpoj_sumavzakl = 0;
    qint32 zpoj_sumavzakl = 0;
    qint32 spoj_odvodzakl = 0;
    qint32 dpoj_odvodzakl = 0;
    qint32 zpoj_odvodzakl = 0;
    qint32 spoj_sumasuper = 0;
    qint32 dpoj_sumasuper = 0;
    qint32 zpoj_sumasuper = 0;
    quint8 zapv_rozhoddny = 0;
    quint8 zapv_rozsobned = 0;
    qint32 zapv_vydelek = 0;
    qint64 rodd_zapocvyd = 0; // columns rodd_zapocvydl and rodd_zapocvydw
    quint8 rodd_posledden = 0;
    quint8 prum_rozhodzac = 0;
    quint8 prum_mesicdny = 0;
    quint8 prum_rozhoddny = 0;
    quint8 prum_uvazekdny = 0;
    quint8 prum_odpracdny = 0;
    qint16 prum_hrezimhod = 0;
    qint16 prum_uvazekhod = 0;
    qint16 prum_rozhodhod = 0;
    qint32 prum_vydelek = 0;
    qint32 prum_sumames = 0;
    qint32 prum_sumafix = 0;
    qint32 prum_plusq1 = 0;
    qint32 prum_plusq2 = 0;
    qint32 prum_plusq3 = 0;
    qint32 prum_plusq4 = 0;
};
