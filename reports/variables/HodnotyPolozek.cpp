#include "reports/variables/HodnotyPolozek.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"

#include <array>

namespace {

// A signed 16-bit half of a field: month m of a year total (odd months the low half).
qint32 hodnotyPulka(qint32 v, int m)
{
    return qint16(m % 2 == 1 ? quint32(v) & 0xFFFF : quint32(v) >> 16);
}

} // namespace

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
    default:
        return 0;
    }
}

qint32 GetRokHodnota(const CBoMzdaS& p, int mesic)
{
    const std::array<qint32, 6> pole{p.sazba,       p.pocjed,        p.hodnota,
                                     p.cislo_stred, p.cislo_cinnost, qint32(p.cislo_zakazka)};
    const auto mesicni = [&pole](int m) { return hodnotyPulka(pole[size_t((m - 1) / 2)], m); };
    if (mesic >= 1 && mesic <= 12)
        return mesicni(mesic);
    if (mesic != 0)
        return 0;
    qint32 suma = 0;
    for (int m = 1; m <= 12; ++m)
        suma += mesicni(m);
    return suma;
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
    return qint64(p.hodnota) * 10000 + (quint32(p.pocdal) & 0xFFFF);
}

qint64 GetSazbaDes(const CBoMzdaS& p)
{
    if (p.sazba < 0)
        return -1;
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
    if (p.kod < f.od || p.kod > f.do_)
        return false;
    if (!MatchOprava(p, f.oprava) || !MatchDruhFiltr(p.odkud, f.rezim, f.druh))
        return false;
    if (f.stred != 0 && f.stred != p.cislo_stred)
        return false;
    if (f.cinnost != 0 && f.cinnost != p.cislo_cinnost)
        return false;
    return f.zakazka == 0 || f.zakazka == p.cislo_zakazka;
}
