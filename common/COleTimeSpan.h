#pragma once

#include "platform/COleDateTime.h"
#include "platform/COleDateTimeSpan.h"

#include <QString>
#include <QtGlobal>

class CAoParamDDX;

// The program's time span: stored as minutes with -1 for empty (status null, value 0),
// typed and shown as hours and minutes or, for whole quarter hours where the exchange
// parameters allow it, as decimal hours.
class COleTimeSpan : public COleDateTimeSpan
{
public:
    // 0, valid.
    COleTimeSpan() = default;
    // hours / 24 + minutes / 1440 days; invalid beyond the span limit.
    COleTimeSpan(qint32 hours, qint32 minutes);
    ~COleTimeSpan() override = default;

    COleTimeSpan(const COleTimeSpan&) = default;
    COleTimeSpan& operator=(const COleTimeSpan&) = default;

    // -1 gives the empty span.
    void SetMinuty(qint32 minuty);
    // Whole minutes of the span; 0 when its whole days exceed 1, 31 or 366.
    qint32 GetMinutyDen() const;
    qint32 GetMinutyMesic() const;
    qint32 GetMinutyRok() const;

    // Typed hours: groups of at most L + 1 hour characters, hours taken modulo H + 1.
    void ParseHodiny(const QString& text, int groupLength, int maxHodin, const CAoParamDDX& param);
    void ParseHodinyDen(const QString& text, const CAoParamDDX& param);
    void ParseHodinyRok(const QString& text, const CAoParamDDX& param);

    // "  7:30" (string 5409) or "  7,50" (string 5410); empty when not valid.
    QString FormatHodiny(const CAoParamDDX& param) const;
    // " 7:30" (string 5070) or " 7,50" (string 5071); empty when not valid.
    QString FormatHodinyUzke(const CAoParamDDX& param) const;

private:
    QString formatHodiny(int idHodMin, int idDesetinne, const CAoParamDDX& param) const;
};

// A time of day: a COleDateTime on 30 December 1899, kept as minutes since midnight with -1 for
// empty (the empty time is 30 December 1899 00:00 with status null).
void SetCasMinuty(COleDateTime& cas, qint16 minuty);
qint16 GetCasMinuty(const COleDateTime& cas);
QString FormatCas(const COleDateTime& cas, const CAoParamDDX& param);
// The day form of the span parser; hour 24 gives an invalid time.
void ParseCas(COleDateTime& cas, const QString& text, const CAoParamDDX& param);
