#include "forms/defaults/InitSestavyFirmy.h"

#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/VestaveneSestavy.h"
#include "forms/defaults/NovaFirmaPrubeh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"

#include <vector>

namespace {

constexpr int kPopisSestav = 6182; // "Zakládání uživatelů programu."

// The report kinds in the order they are set up; 19 and 34 are no longer built in and are
// skipped.
constexpr quint16 kDruhy[] = {
    1,  2,  3,  4,  5,  50, 51, 53, 6,  52, 8,  58, 7,  59, 60, 61, 62, 63, 54,  55,  56,  57, 9,
    10, 11, 12, 13, 14, 22, 23, 15, 16, 33, 20, 21, 17, 37, 18, 19, 34, 38, 45,  39,  46,  24, 25,
    48, 47, 27, 28, 31, 43, 44, 41, 42, 64, 65, 66, 67, 68, 69, 70, 71, 49, 75,  76,  77,  78, 79,
    80, 92, 96, 97, 82, 81, 90, 83, 85, 86, 87, 84, 91, 93, 94, 98, 95, 99, 100, 101, 102, 72, 73};

} // namespace

void InitSestavyFirmy(const CBoFormKontext& kontext, qint32 firma, const QString& nazev)
{
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    NovaFirmaPrubeh prubeh(nazev);
    CDaoVestaveneSestavy katalog;
    data.FillBuiltinSestavy(katalog, false);
    std::vector<qint32> uzivatele;
    data.LoadUzivatelIds(firma, uzivatele);
    prubeh.Spustit({{kPopisSestav, [&] {
                         for (quint16 druh : kDruhy)
                             data.RegisterBuiltinSestava(firma, uzivatele, katalog, druh);
                     }}});
}
