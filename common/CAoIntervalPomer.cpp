#include "common/CAoIntervalPomer.h"

// Start ascending with an empty start first, then the end by the given order, then kind and
// relation number ascending.
static bool isIntervalLess(const CAoIntervalPomer& a, const CAoIntervalPomer& b,
                           bool (*konecDrive)(const COleDateTime&, const COleDateTime&))
{
    if (!IsDatumEqual(a.datumOd, b.datumOd))
        return IsDatumLessOd(a.datumOd, b.datumOd);
    if (!IsDatumEqual(a.datumDo, b.datumDo))
        return konecDrive(a.datumDo, b.datumDo);
    if (a.druh != b.druh)
        return a.druh < b.druh;
    return a.cisloPp < b.cisloPp;
}

bool IsIntervalLess(const CAoIntervalPomer& a, const CAoIntervalPomer& b)
{
    return isIntervalLess(a, b, IsDatumBeforeDo);
}

bool IsIntervalLessKonecSestupne(const CAoIntervalPomer& a, const CAoIntervalPomer& b)
{
    return isIntervalLess(a, b, IsDatumAfterDo);
}
