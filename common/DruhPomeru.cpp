#include "common/DruhPomeru.h"

#include "common/CAoObdobi.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextDruh0 = 11709;
constexpr int kTextDruhX = 11749;
constexpr int kTextPracovniPomer = 11822;
constexpr int kTextCinnostX = 11863;
constexpr quint8 kDruhDohodaProvedeni = 40;

} // namespace

bool IsObdobiOd2009(const CAoObdobi& obdobi)
{
    // A period without a valid month has no first day and keeps the older table.
    return obdobi.GetMesic() >= 1 && obdobi.GetMesic() <= 12 && obdobi.GetRok() >= 2009;
}

QString FormatDruhText(quint8 kod)
{
    if (kod <= 22)
        return platform::tr(kTextDruh0 + kod);
    return platform::tr(kod == kDruhDohodaProvedeni ? kTextDruhX : kTextDruh0);
}

QString FormatDruhCinnostiText(quint8 kod)
{
    if (kod >= 1 && kod <= 24)
        return platform::tr(kTextPracovniPomer + kod);
    return platform::tr(kod == kDruhDohodaProvedeni ? kTextCinnostX : kTextPracovniPomer);
}

QString FormatDruhObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh07)
{
    return IsObdobiOd2009(obdobi) ? FormatDruhCinnostiText(quint8(druh07 % 50))
                                  : FormatDruhText(quint8(druh % 50));
}
