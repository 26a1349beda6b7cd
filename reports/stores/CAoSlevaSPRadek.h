#pragma once

#include <QString>
#include <QtGlobal>

// One employee's row of the list of insured with the social-insurance premium discount (also
// the totals of an office). Amounts in hundredths.
struct CAoSlevaSPRadek
{
    QString uplne_jmeno;
    QString rodne_cislo;
    qint16 pocet_zzamest = 0;
    qint16 pocet_zames25 = 0;
    qint16 pocet_zames33 = 0;
    qint16 pocet_bezslev = 0;
    qint32 sumar_poznvse = 0;
    qint32 sumar_poznjed = 0;
    qint32 sumar_vymzakl = 0;
    qint32 vypoc_rzaklad = 0;
    qint32 maxim_slevasp = 0;
    qint32 uplat_slevasp = 0;
    qint32 oprav_slevasp = 0;
    qint32 vypoc_sleva25 = 0;
    qint32 vypoc_sleva33 = 0;
    qint32 vzakl_sleva25 = 0;
    qint32 vzakl_sleva33 = 0;
    qint32 sleva_sleva25 = 0;
    qint32 sleva_sleva33 = 0;

    void Clear() { *this = CAoSlevaSPRadek(); }
};
