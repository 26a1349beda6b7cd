// The relation's holiday figures that the month computation and the reports read under the
// names of the holiday row's words.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"

qint16 CAoPracPomerS::ComputeDovRok(const CAoObdobi& obdobi) const
{
    // The open period's movements count, so the days an item of this month pays out already
    // stand against the remainder.
    return GetDovZbyvaLoniMes(obdobi);
}

qint16 CAoPracPomerS::GetDovRokPole44(const CAoObdobi& obdobi) const
{
    return GetDovRokLLonsuznana(obdobi);
}

qint16 CAoPracPomerS::GetDovRokPole43(const CAoObdobi& obdobi) const
{
    return GetDovRokLLonspreved(obdobi);
}

qint16 CAoPracPomerS::GetDovRokPole33(const CAoObdobi& obdobi) const
{
    return GetDovRokJina(obdobi);
}
