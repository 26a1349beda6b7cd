/*
 * Holds the rules for report options that need no dialog to be applied.
 */
#include "reports/VolbyZdroju.h"

#include <utility>

namespace {

bool isPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

bool UpravitIntervalZmenZP(bool interval, COleDateTime& od, COleDateTime& do_)
{
    // Outside interval mode two empty dates are accepted.
    if (interval && !isPlatne(od) && !isPlatne(do_))
        return false;
    if (isPlatne(od) && isPlatne(do_) && do_ < od)
        std::swap(od, do_);
    return true;
}

qint32 GetVychoziObdobiPrijSSP(const std::map<qint32, QString>& obdobi)
{
    // The map is sorted by key, so its last entry has the highest one; rbegin may be read only
    // when the map is not empty.
    return obdobi.empty() ? 0 : obdobi.rbegin()->first;
}

CAoVolbyOznamSocp CAoVolbyOznamSocp::Vychozi()
{
    CAoVolbyOznamSocp v;
    v.polozky.fill(true);
    v.polozky[0] = false;
    return v;
}

void CAoVolbyOznamSocp::SetPolozkyDialogu(const std::array<bool, kPolozekDialogu>& boxy)
{
    for (int i = 0; i < kPolozekDialogu; ++i)
        polozky[i < 23 ? i : i + 1] = boxy[i];
    // Must follow the loop, which sets flag 29 from box 28 and leaves flag 23 untouched.
    polozky[23] = polozky[29];
}

bool CAoVolbyOznamSocp::IsPlatnaAkce(quint8 akce)
{
    return (akce >= 1 && akce <= 10 && akce != 4) || akce == 12;
}
