#pragma once

#include <QtGlobal>

// The holiday figures of one relation month, widened to 32 bits. Counts are in half days
// (21 is 10.5 days); the comments name the value codes under which they are listed.
class CAoDovMesic
{
public:
    void Clear() { *this = CAoDovMesic(); }

    // Takes the figures of a stored monthly holiday row, whose members carry the column names
    // of PPOMER_DOV: thirteen signed 16-bit counts, plat_praxe and plat_pstup.
    template <class Radek> void SetFromRadek(const Radek& radek)
    {
        letosni = radek.letosni;
        dletosni = radek.dletosni;
        lonska = radek.lonska;
        predlon = radek.predlon;
        kraceno = radek.kraceno;
        kracnep = radek.kracnep;
        nekrnep = radek.nekrnep;
        dkraceno = radek.dkraceno;
        jina = radek.jina;
        vycervmes = radek.vycervmes;
        proplvmes = radek.proplvmes;
        vracevmes = radek.vracevmes;
        kracvmes = radek.kracvmes;
        plat_praxe = radek.plat_praxe;
        plat_pstup = radek.plat_pstup;
    }

    qint32 letosni = 0;     // 50 this year's holiday
    qint32 dletosni = 0;    // 51 additional holiday
    qint32 lonska = 0;      // 52 last year's holiday
    qint32 predlon = 0;     // 53 holiday of the year before last
    qint32 kraceno = 0;     // 54 this year's holiday reduced for the length of the relation
    qint32 kracnep = 0;     // 55 days reduced for time not worked
    qint32 nekrnep = 0;     // 56 holiday days not to be reduced
    qint32 dkraceno = 0;    // 57 additional holiday reduced for the length of the relation
    qint32 jina = 0;        // 58 other holiday
    qint32 vycervmes = 0;   // 59 holiday taken
    qint32 proplvmes = 0;   // 60 holiday paid out
    qint32 vracevmes = 0;   // 62 holiday returned
    qint32 kracvmes = 0;    // 61 holiday reduction
    quint16 plat_praxe = 0; // 63 total practice
    quint8 plat_pstup = 0;  // 64 salary grade
};
