#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class CAoPracNepritS;

// An earlier incapacity for work stated in a sickness claim: one run of absence records of an
// incapacity code, cut to the days that count towards the support period.
struct CAoPredchNesch
{
    CAoPredchNesch() = default;
    // The code, its catalogue name, the dates and the calendar days of the record.
    CAoPredchNesch(const CAoPracNepritS& zaznam, const QString& nazevKodu);
    bool operator==(const CAoPredchNesch&) const = default;

    // Merges another incapacity into this one: no code and no name, the earlier start and the
    // later end (an empty start counts as the earliest, an empty end as the latest), days
    // added.
    void Sluc(const CAoPredchNesch& dalsi);

    qint16 kod = 0;
    QString nazev;
    COleDateTime od = InitPredchNeschDatum();
    COleDateTime doDne = InitPredchNeschDatum();
    qint32 dny = 0;

private:
    static COleDateTime InitPredchNeschDatum();
};

// The earlier incapacities of a claim. `zaznamy` are the employee's absence records in date
// order; they are walked latest first. `predDnem` is the day before the incapacity case began,
// `zacatekNeschopnosti` the incapacity start of the claim. Runs of touching or overlapping records
// are merged; only runs of incapacity codes within the 380 days before `predDnem` are listed,
// cut to the last 380 days. `nazevKodu` gives the catalogue name of a code.
std::vector<CAoPredchNesch>
SpoctiPredchoziNeschopnosti(const std::vector<CAoPracNepritS>& zaznamy,
                            const COleDateTime& predDnem, const COleDateTime& zacatekNeschopnosti,
                            const std::function<QString(quint16)>& nazevKodu);
