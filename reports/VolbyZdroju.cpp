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
    if (interval && !isPlatne(od) && !isPlatne(do_))
        return false;
    if (isPlatne(od) && isPlatne(do_) && do_ < od)
        std::swap(od, do_);
    return true;
}

qint32 GetVychoziObdobiPrijSSP(const std::map<qint32, QString>& obdobi)
{
    return obdobi.empty() ? 0 : obdobi.rbegin()->first;
}
