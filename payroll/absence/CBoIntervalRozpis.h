#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <functional>
#include <vector>

class CBoNeprS;
class CBoPomerMes;
class CAoObdobi;

// How an absence interval under the sickness rules before 2009 is paid: the absences of the
// same case directly before and after it, the benefit-rate schedule of the case by law
// version, the days the case has already used, and the split of the interval into parts, one
// per schedule step and month. The older-rules interval engine hands its interval in as a
// `Interval` and keeps the runs and parts it gets back.
namespace IntervalStaryRozpis {

// Law markers of a flag word.
bool IsNavaz2003(quint16 priznaky);     // 0x1000 without 0x0400, or 0x2000 without 0x0400
bool IsNavaz2007(quint16 priznaky);     // 0x1000 with 0x0400, or 0x2000 with 0x0400
bool IsKracenyZaklad(quint16 priznaky); // 0x0800

// A run of absence days with one rate; empty when the from date is not valid.
struct Usek
{
    qint16 kod = 0;
    COleDateTime od;
    COleDateTime do_;
    quint16 dny = 0;
    qint32 sazba = -1;
    quint16 priznaky = 0;
    qint16 statis = 0;
    qint32 nenavazuje = 0;
    qint16 cisloObj = 0;

    bool IsPlatny() const;
    // The run of one absence item, with the law marker of its start year for the sickness
    // codes.
    static Usek ZNepr(const CBoNeprS& polozka);
    bool operator==(const Usek& other) const;
};

// One step of a benefit-rate schedule.
struct Sazba
{
    qint32 sazba = -1; // -1: the interval's own rate
    qint16 dny = 0;    // 0: all remaining days
    qint16 priznaky = 0;
    bool operator==(const Sazba& other) const = default;
};

// The interval as the split needs it.
struct Interval
{
    quint16 kod = 0;
    quint8 metoda = 0; // calculation method of the code
    COleDateTime od;
    qint16 minOd = -1; // -1: the first day is whole
    COleDateTime do_;
    qint16 minDo = -1;
    // The part in the first month; empty when the interval starts after the month.
    COleDateTime mesicOd;
    COleDateTime mesicDo;
    quint16 mesicDny = 0;
    // The first and the last day may carry a partial time.
    qint32 prvniCastecny = 0;
    qint32 posledniCastecny = 0;
    qint32 nenavazuje = 0;
    qint32 sazbaZadana = 0;
    qint32 sazba = -1;
    qint32 kracenyZaklad = 0;
    qint32 osamely = 0;
    qint32 navaz2003 = 0;         // entered
    qint32 navaz2003Prevzato = 0; // taken over from the preceding run
    qint32 navaz2007 = 0;
    qint32 navaz2007Prevzato = 0;
    quint16 plzakKod = 0; // pay-law code of the relation
    Usek predchozi2;      // second preceding run
    Usek predchozi;
    Usek nasledujici;
};

// Codes 2400 to 2405 together; 2406 and 2450 each alone; components of the methods 68 and 69
// together (by the method given for each code).
bool IsStejnyPripad(quint16 kodA, quint8 metodaA, quint16 kodB, quint8 metodaB);

// The preceding run continues into the interval: it ends the day before the start, the
// first day is whole and the interval is marked as a continuation.
bool IsNavazuje(const Interval& interval);

// Which of the first and last day may carry a partial time; a time that may not be carried
// becomes -1 (whole day).
void NaplnCastecneDny(Interval& interval, const CBoPomerMes& pomerMes, const CAoObdobi& obdobi);
// The part of the interval in its first month and its counted days.
void NaplnMesic(Interval& interval, const CBoPomerMes& pomerMes, const CAoObdobi& obdobi);

// 0 no schedule, 1 a one-rate schedule, 2 a stepped schedule.
int NaplnSazby(const Interval& interval, std::vector<Sazba>& sazby);

// The runs before and after the interval, from the relation month's absences of the month
// `obdobi` (and its carried absences), and the law markers taken over from them. `metoda`
// gives the calculation method of a code; `cisloObj` is the interval's case number.
using MetodaKodu = std::function<quint8(quint16 kod)>;
void NajdiPredchozi(Interval& interval, const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                    quint16 cisloObj, MetodaKodu metoda);
void NajdiNasledujici(Interval& interval, const CBoPomerMes& pomerMes, quint16 cisloObj,
                      MetodaKodu metoda);

// Steps 2 to 4 of the recompute: the schedule, the days the case has used and the parts.
// `vydelekPrevzat` reports whether countable earnings are taken over from the preceding run.
std::vector<Usek> Rozloz(const Interval& interval, bool* vydelekPrevzat = nullptr);

// The whole recompute: the neighbouring runs, then the schedule and the parts.
std::vector<Usek> Prepocti(Interval& interval, const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                           quint16 cisloObj, MetodaKodu metoda, bool* vydelekPrevzat = nullptr);

} // namespace IntervalStaryRozpis
