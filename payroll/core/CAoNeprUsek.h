#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

class CBoInterval;
class CBoNeprS;

// Law markers of an absence flag word: a benefit that continues one of 2003 or one of 2004 to
// 2007, and the reduced (90 %) daily assessment base.
bool IsNeprUsekNavazuje2003(quint16 priznaky);
bool IsNeprUsekNavazuje2007(quint16 priznaky);
bool IsNeprUsekSnizenyZaklad(quint16 priznaky);

// One step of a benefit-rate schedule.
class CAoSazbaUsek
{
public:
    CAoSazbaUsek() = default;
    CAoSazbaUsek(qint16 dny, qint32 sazba, qint16 priznaky, qint16 rezerva = 0)
        : sazba(sazba), dny(dny), priznaky(priznaky), rezerva(rezerva)
    {
    }

    void Clear() { *this = CAoSazbaUsek(); }
    void Set(qint16 dny_, qint32 sazba_, qint16 priznaky_, qint16 rezerva_ = 0)
    {
        *this = CAoSazbaUsek(dny_, sazba_, priznaky_, rezerva_);
    }
    bool operator==(const CAoSazbaUsek& other) const = default;

    bool IsNavazuje2003() const { return IsNeprUsekNavazuje2003(quint16(priznaky)); }
    bool IsNavazuje2007() const { return IsNeprUsekNavazuje2007(quint16(priznaky)); }
    bool IsSnizenyZaklad() const { return IsNeprUsekSnizenyZaklad(quint16(priznaky)); }

    qint32 sazba = 0; // hundredths of a per cent; -1 the interval's own rate
    qint16 dny = 0;   // 0 all remaining days
    qint16 priznaky = 0;
    qint16 rezerva = 0;
};

// A run of absence days with one rate: a split part of an interval, or the absence that
// precedes or follows it. Empty while its first day is not a valid date.
class CAoNeprUsek
{
public:
    CAoNeprUsek() = default;

    // Both dates empty with value 0, every number 0.
    void Clear();
    // Only the dates' status empty, every number 0.
    void ClearStatus();
    void Set(qint16 kod, const COleDateTime& od, const COleDateTime& do_, quint16 dny, qint32 sazba,
             quint16 priznaky, qint16 statistika, qint16 cisloObj, bool nenavazuje);
    // The day count taken from the dates.
    void Set(qint16 kod, const COleDateTime& od, const COleDateTime& do_, qint32 sazba,
             quint16 priznaky, qint16 statistika, qint16 cisloObj, bool nenavazuje);
    void SetFromNepr(const CBoNeprS& neprit);
    // An empty date counts the days to the end of the first day's month.
    void SetDo(const COleDateTime& datum);
    void SetDoNepr(const CBoNeprS& neprit);
    void SetOd(const COleDateTime& datum);
    // The run as a stored absence item of origin 0.
    CBoNeprS GetNepr() const;

    bool operator==(const CAoNeprUsek& other) const;

    bool IsExistuje() const { return od.GetStatus() == COleDateTime::valid; }
    bool IsNavazuje2003() const { return IsNeprUsekNavazuje2003(priznaky); }
    bool IsNavazuje2007() const { return IsNeprUsekNavazuje2007(priznaky); }
    bool IsSnizenyZaklad() const { return IsNeprUsekSnizenyZaklad(priznaky); }

    bool IsPokracujeNepr(const CBoNeprS& neprit) const;
    bool IsNavazujeNepr(const CBoNeprS& neprit) const;
    bool IsStejnaSazbaNepr(const CBoNeprS& neprit) const;
    bool IsPokracujeStejne(const CBoNeprS& neprit) const;
    bool IsStejnyDruh(const CBoNeprS& neprit) const;

    bool IsPredchaziIntervalu(const CBoInterval& interval) const;
    bool IsNavazujeInterval(const CBoInterval& interval) const;
    bool IsStejnaSazbaIntervalu(const CBoInterval& interval) const;
    bool IsPokracujeIntervalStejne(const CBoInterval& interval) const;

    bool IsShodaSazby(const CAoSazbaUsek& krok) const;

    qint16 kod = 0;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    quint16 dny = 0;
    qint32 sazba = 0;
    quint16 priznaky = 0;
    qint16 statistika = 0;
    bool nenavazuje = false;
    qint16 cisloObj = 0;
};
