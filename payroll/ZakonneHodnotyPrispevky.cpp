/*
 * Picks one of two constant limit sets by the period's year band; the returned reference stays
 * valid throughout the run.
 */
#include "payroll/ZakonneHodnotyPrispevky.h"

#include "payroll/ZakonneHodnoty.h"

namespace {

constexpr CAoLimityPrispevku kLimityPrispevkuDo2007{0, 500, 12000, 300, 8000};
constexpr CAoLimityPrispevku kLimityPrispevkuOd2008{24000, 0, 0, 0, 0};

} // namespace

const CAoLimityPrispevku& GetLimityPrispevku(const CAoObdobi& obdobi)
{
    switch (GetPasmoRoku(obdobi.GetRok())) {
    case CAoPasmoRoku::Do2007:
        return kLimityPrispevkuDo2007;
    case CAoPasmoRoku::Rok2008:
    case CAoPasmoRoku::Od2009:
        break;
    }
    // Both bands from 2008 on leave the switch and share this set.
    return kLimityPrispevkuOd2008;
}
