/*
 * Computes the discount from rates that are nonzero in 2009 alone. The eligibility test covers
 * another span and the calculation does not consult it, so a nonzero amount does not by itself
 * mean that the month may claim the discount. No state is kept between calls.
 */
#include "payroll/rules/SlevaPojistneho.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "payroll/rules/PojistneZamestnavatele.h"

#include <algorithm>

namespace {

// The discount months run from January to December 2009, told apart at August.
bool jeRokSlevy(const CAoObdobi& obdobi)
{
    return JeRok2009PredSrpnem(obdobi) || JeRok2009OdSrpna(obdobi);
}

} // namespace

qint64 SlevaSPMaxZaklad(const CAoObdobi& obdobi)
{
    return jeRokSlevy(obdobi) ? 27100 : 0;
}

qint32 SlevaSPSazba(const CAoObdobi& obdobi)
{
    return jeRokSlevy(obdobi) ? 330 : 0;
}

qint32 SlevaSPMaxSazba(const CAoObdobi& obdobi)
{
    return jeRokSlevy(obdobi) ? 2500 : 0;
}

bool JeObdobiSlevyPojistneho(const CAoObdobi& obdobi)
{
    return !obdobi.IsBefore(CAoObdobi(8, 2009)) && obdobi.GetRok() <= 2010;
}

qint64 ComputeSlevaPojistneho(qint64 a, qint64 b, const CAoObdobi& obdobi)
{
    const qint64 x1 = NasobekSazbyNahoru(std::max<qint64>(a, 0), SlevaSPSazba(obdobi));
    const qint64 x2 = NasobekSazbyNahoru(std::max<qint64>(b, 0), SlevaSPMaxSazba(obdobi));
    // Both amounts are whole crowns, hence the factor: x1 = 660 and x2 = 500 give 50000.
    return 100 * (x1 < x2 ? x1 : x2);
}
