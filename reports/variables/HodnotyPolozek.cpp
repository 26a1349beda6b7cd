/*
 * Reads single figures out of a month item and tests items against filters, as the building blocks
 * of the sum templates in the header. Some fields pack two figures into their 16-bit halves, so
 * the readers here mask or shift them apart.
 */
#include "reports/variables/HodnotyPolozek.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"

qint32 GetHodnotaIndexu(const CBoMzdaS& p, int index)
{
    switch (index) {
    case 0:
        return p.sazba;
    case 1:
        return p.hodnota;
    case 2:
        return p.pocjed;
    case 3:
        return p.GetHodnota(0x8);
    case 4:
        return p.GetHodnota(0x10);
    case 5:
        return p.GetHodnota(0x80);
    case 6:
        return p.GetHodnota(0x100);
    case 7:
        return p.GetHodnota(0x100000);
    case 8:
        return p.GetHodnota(0x200000);
    case 10:
        return p.cislo;
    case 11:
        return p.pocdal;
    case 12:
        return p.GetHodnota(512);
    case 13:
        return p.GetHodnota(0x10000000);
    case 14:
        return p.GetHodnota(1024);
    case 15:
        return p.GetHodnota(2048);
    // Index 9 ends here too, because a year total also needs a period and a month;
    // SumPolozkySlozky sends it to GetRokHodnotaObdobi instead.
    default:
        return 0;
    }
}

qint32 GetRokHodnota(const CBoMzdaS& p, int mesic)
{
    // The sign is tested before the cast, which would turn -1 into 65535.
    return mesic < 0 ? 0 : SumaRocnichPocitadel(p, quint16(mesic));
}

qint32 GetRokHodnotaObdobi(const CBoMzdaS& p, const CAoObdobi& obdobi, quint8 mesic)
{
    if (p.cislo != GetRokYY(obdobi.GetRok()))
        return 0;
    return GetRokHodnota(p, mesic);
}

qint64 GetHodnotaDes(const CBoMzdaS& p)
{
    if (p.hodnota < 0)
        return -1;
    // Amount 125 with 5000 in the low half gives 1255000, that is 125.5. Widening to 64 bits comes
    // first, as amounts above 214748 would overflow 32 bits.
    return qint64(p.hodnota) * 10000 + (quint32(p.pocdal) & 0xFFFF);
}

qint64 GetSazbaDes(const CBoMzdaS& p)
{
    if (p.sazba < 0)
        return -1;
    // The unsigned cast keeps the shift from spreading a sign bit into the fraction.
    return qint64(p.sazba) * 10000 + (quint32(p.pocdal) >> 16);
}

bool MatchOprava(const CBoMzdaS& p, quint16 oprava)
{
    if (oprava == 2)
        return p.odkud == 0;
    if (oprava == 4)
        return p.odkud != 0;
    return true;
}

void GetRozsahKodu(quint16 kod, quint16& od, quint16& do_)
{
    if (kod / 1000 != 7) {
        od = do_ = kod;
        return;
    }
    // For 7266 the digits are 2, 6 and 6, giving 2600 to 2699. A last digit below the tens digit
    // gives an empty range.
    const quint16 h = kod / 100 % 10;
    const quint16 t = kod / 10 % 10;
    const quint16 u = kod % 10;
    od = quint16(h * 1000 + t * 100);
    do_ = quint16(h * 1000 + u * 100 + 99);
}

bool MatchDruhFiltrPolozky(const CBoMzdaS& p, quint8 rezim, quint8 druh)
{
    return MatchDruhFiltr(p.odkud, rezim, druh);
}

int GetVypocetPolozky(const CBoSlozkyStav& slozky, const CBoMzdaS& p)
{
    return slozky.GetVypocet(p.kod);
}

bool MatchFiltrRozsahu(const CBoMzdaS& p, const CAoFiltrRozsahu& f)
{
    // The month selector of the filter is not passed on, so it plays no part in whether an item
    // matches.
    return IsSlozkaSumy(p, f.od, f.do_, f.rezim, f.druh, f.oprava, f.stred, f.cinnost,
                        static_cast<qint32>(f.zakazka));
}
