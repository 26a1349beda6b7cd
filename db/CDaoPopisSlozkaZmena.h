#pragma once

#include <QtGlobal>

// What a bulk change of the wage-component definitions in a code range changes: which groups
// of values, and the masks and bits that change the information word and the summation bits.
// The new values themselves come with a definition record.
struct CDaoPopisSlozkaZmena
{
    bool informace = false;  // information word := (word AND NOT maska1) OR bity1
    bool rozpocet = false;   // the eight budget texts
    bool infstatist = false; // statistics bits
    bool infstat104 = false; // bits of the second statistics report
    bool sumace = false;     // word := (word AND NOT maska2) OR bity2, and the summation bits
    bool defaulty = false;   // default rate and default quantity
    quint16 maska1 = 0;
    quint16 bity1 = 0;
    quint16 maska2 = 0;
    quint16 bity2 = 0;
    quint32 maska3 = 0; // summation bits := (bits AND NOT maska3) OR bity3
    quint32 bity3 = 0;

    bool IsEmpty() const
    {
        return !informace && !rozpocet && !infstatist && !infstat104 && !sumace && !defaulty;
    }
};
