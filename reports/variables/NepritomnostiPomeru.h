#pragma once

// Absence items of one relation month: maternity and parental leave tests, day counts of the
// absences of the month by summation mask, and the calendar days of incapacity for work that
// the labour statistics count. The list forms take the relation month's absence list; the
// engine forms find it for the relation in the month that the month flag chooses.

#include "payroll/core/CBoMzdyStroj.h"

#include <list>

class CAoObdobi;
class CAoPracPomerS;
class CBoNeprS;
class CBoPomerMes;
class CBoSlozkyStav;
class COleDateTime;

// The amounts of the items of the code that pass the origin filter, and whether there is one.
qint32 GetCastkaKodu(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh);
bool HasKodNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh);
// Whether an item of the code ends on the last day of the period's month.
bool IsKodDoKonce(const std::list<CBoNeprS>& neprit, quint16 kod, const CAoObdobi& obdobi);
// Whether an own item of summation-mask bit 0x20 beginning in the month covers the date.
bool HasNepritomnost20Dne(const COleDateTime& datum, const std::list<CBoNeprS>& neprit,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky);
// Calendar days of the items beginning in the month that pass the origin filter and share a
// bit of the summation mask, cut at the relation's end date when it lies in the month.
qint32 GetDnyNepritomnostiMaska(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                                quint8 druh, const COleDateTime& konecPomeru);
// The same, each item clipped to the window (an end not valid leaves that side open); with
// `celeDny` a day less for start minutes and one more for end minutes of an item of more than
// one day.
qint32 GetDnyNepritomnostiOdDo(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                               const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                               quint8 druh, const COleDateTime& od, const COleDateTime& do_,
                               bool celeDny = false);
// The kinds of incapacity for work the sickness variables count, by their items' codes:
// all of them (2300-2304, 2400-2404), sickness (2300, 2304, 2400, 2404), occupational disease
// (2304, 2404), work injury (2302, 2402) and other injury (2301, 2303, 2401, 2403); a work
// injury of more than 3 days counts the work injuries whose run is longer.
enum class DruhPN : quint8
{
    Vse,
    Nemoc,
    NemocZPovolani,
    PracovniUraz,
    PracovniUrazNad3Dny,
    OstatniUraz
};
bool JeKodDruhuPN(DruhPN druh, quint16 kod);
// Calendar days of incapacity of the kind (own items at the head of the list, beginning in the
// period's month).
qint32 GetDnyPN(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi, DruhPN druh);

// The engine forms for the relation at the position.
qint32 GetCastkaMaterske(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                         bool mesicFlag);
bool HasMaterska(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                 bool mesicFlag);
bool IsMaterskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
bool IsRodicovskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
qint32 GetDnyPN(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag, DruhPN druh);

// The absence of the previous month that ran to its last day, as the relation month carries it
// over; null when there is none.
const CBoNeprS* GetPredchoziNepritomnost(const CBoPomerMes& mes);
// The sickness codes whose continuation the reports follow: 2300 to 2305, 2350, 2400 to 2405,
// 2450.
bool IsKodNemociNavaznost(quint16 kod);
// An own sickness item of those codes that does not go on from the carried absence of the same
// code.
bool IsNovaNemoc(const CBoPomerMes& mes, const CAoObdobi& obdobi);
// An item of the code (origin filter) begins in the month: it does not start on the 1st, or it
// does and the carried absence is missing or of another code.
bool IsKodZacatek(const CBoPomerMes& mes, const CAoObdobi& obdobi, quint16 kod, quint8 rezim,
                  quint8 druh);
bool IsOcrZacatek(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                  bool mesicFlag);
// The same for the maternity benefit (2450), in the month of the relation month chosen.
bool IsMaterskaZacatek(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                       bool mesicFlag);
// The days of the month counted for sickness insurance: without `zacatekNemocenske` the whole
// month when an own item of summation-mask bit 0x20 begins in it, else none; with it the days
// from the start of sickness insurance when the relation begins in the month (none when that
// start lies in another month), else the whole month.
qint32 GetDnyNemocMesic(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                        const CBoSlozkyStav& slozky, const CAoPracPomerS& pomer,
                        bool zacatekNemocenske);
qint32 GetDnyNemocMesic(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool zacatekNemocenske);
// Whether two sickness codes continue one another: within 2300-2305, within 2400-2405, 2350
// and 2450 each only with itself, two military-service components (methods 68, 69).
bool IsParKoduNemoci(const CBoSlozkyStav& slozky, quint16 a, quint16 b);
// The sickness item goes on from the day before its start: the carried absence for an item from
// the 1st, else an item of the month.
bool IsNavazujiciNemoc(const CBoPomerMes& mes, const CBoNeprS& n, const CBoSlozkyStav& slozky);
// The incapacity cases of the kind that begin in the relation month (own items at the head of
// the list); for a work injury of more than 3 days a run ending on the month's last day is
// followed into the next month through `stroj` when the month is a past one. `obdobi` is the
// period in use, `prvni` the first of the data set.
qint32 GetPocetNovychPripaduPN(const CBoPomerMes& mes, DruhPN druh, CBoMzdyStroj* stroj,
                               const CAoObdobi& obdobi, const CAoObdobi& prvni);
