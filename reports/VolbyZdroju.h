#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <map>

// Where the insurance sources get the options of their run: in the program from their
// dialogs; while a period-processing job runs, and in a run without a provider, a source keeps
// the defaults of its report.
class IVolbyZdroju
{
public:
    virtual ~IVolbyZdroju() = default;

    // The interval of the health-insurer change notices: both dates empty for the whole month
    // of the run. The dates come in empty; false when the user cancels.
    virtual bool ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_) = 0;
    // One of the offered periods (a year: key the year; a quarter: key year x 65536 +
    // quarter) under the caption; returns the chosen key.
    virtual qint32 ZvolitObdobiPrijSSP(const QString& titulek,
                                       const std::map<qint32, QString>& obdobi) = 0;
};

// What the interval dialog checks of the chosen dates, for chosen and for given values alike:
// in interval mode at least one date must be valid (false otherwise); two valid dates in the
// wrong order are swapped.
bool UpravitIntervalZmenZP(bool interval, COleDateTime& od, COleDateTime& do_);

// The key a period dialog offers first: the highest one; 0 for an empty list.
qint32 GetVychoziObdobiPrijSSP(const std::map<qint32, QString>& obdobi);
