#pragma once

// Absence items of one relation month: maternity and parental leave tests, day counts of the
// absences of the month by summation mask, and the calendar days of incapacity for work that
// the labour statistics count. The list forms take the relation month's absence list; the
// engine forms find it for the relation in the month that the month flag chooses.

#include "payroll/core/CBoMzdyStroj.h"

#include <list>

class CAoObdobi;
class CBoNeprS;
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
// Calendar days of incapacity of the kinds of the variable 12422 to 12426 (own items at the
// head of the list); 0 for another id.
qint32 GetDnyPN(const std::list<CBoNeprS>& neprit, qint32 id);

// The engine forms for the relation at the position.
qint32 GetCastkaMaterske(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                         bool mesicFlag);
bool HasMaterska(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                 bool mesicFlag);
bool IsMaterskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
bool IsRodicovskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
qint32 GetDnyPN(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag, qint32 id);
