#pragma once

// On which days of the month an employment relation of the open employee counts as present,
// and the headcount figures built on them: the last day in the headcount, the present days,
// the relation's coefficient and its share when the employee's relations overlap, and the
// average-headcount coefficients over calendar days and over scheduled working days. Reports
// of the headcount and the insurance statements read them; nothing here writes.
//
// The month is always the period of the employee month read. The stretch of a relation is the
// part of the month from the 1st (or its start date, with the sickness-start option its
// sickness-insurance start, when that lies in the month) to the last day or its earlier end.
// A present day of the stretch is one that no own absence of the month covers whose component
// counts the day as absent (summation-mask bit 0x08). Fractions are integers scaled by 10^n,
// rounded half away from zero.

#include "payroll/core/CBoMzdyStroj.h"

#include <list>
#include <optional>

class CAoObdobi;
class CAoPracPomerS;
class CBoNeprS;
class CBoPomerMes;
class CBoPracMes;
class COleDateTime;

// The employee month a figure reads: both clear the current month (or the selected past
// period's month), as GetPracMes chooses.
struct CAoVyberMesice
{
    bool prvni = false;
    bool druhy = false;
};

// The relation is marked as an activity outside the registered headcount.
bool IsPomerPriznak4(const CAoPracPomerS& pomer);

// Whether the date is a present day of the relation month. With `nepritomnost` clear every
// day is; with it set, an own absence beginning in the month whose component has summation-mask
// bit 0x08 makes the days it covers absent; with `osvobozeni` also set, components with bit
// 0x20 and the codes 2500, 2501 and 2504 do not.
bool IsPritomen(const CBoPomerMes& pomerMes, const COleDateTime& den, bool osvobozeni,
                bool nepritomnost);

// The last-day test of the headcounts: the relation runs to the last day of the period's month
// (or ends on it) and is present on it in its relation month.
bool IsPritomenPosledniDen(const CAoPracPomerS& pomer, const CBoPomerMes& pomerMes,
                           const CAoObdobi& obdobi);

// The relation month of the relation at the position, null without one.
CBoPomerMes* FindPomerMesPomeru(CBoPracMes& mesic, CBoMzdyStroj::PomerPos pomer);

// Date of the last present day (YYYYMMDD); -1 for a relation left out (with `vynechat`: an
// activity outside the headcount or an agreement on work activity), without a stretch or
// without a present day.
qint32 GetPosledniDenEvid(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool vynechat,
                          bool nemPoj);

// Present days x 10^n / days of the month; with a date 10^n when it is a present day of the
// stretch, else 0.
qint32 GetKoefEvidPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool osvobozeni,
                        bool nemPoj, bool nepritomnost, int desetiny, CAoVyberMesice vyber = {},
                        const std::optional<COleDateTime>& den = std::nullopt);
// The same, divided before rounding by the number of the employee's relations with a stretch.
qint32 GetKoefEvidPomerPodil(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool osvobozeni,
                             bool nemPoj, bool nepritomnost, int desetiny,
                             CAoVyberMesice vyber = {},
                             const std::optional<COleDateTime>& den = std::nullopt);
// The relation's share of the month's present days among the employee's relations present on
// the same days; the end position counts every relation as its own (the employee's share).
qint32 GetKoefEvidPodilDny(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool vynechat,
                           bool nemPoj, int desetiny);
// The relation's share of one day among the employee's relations present on it.
qint32 GetPodilDne(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, const COleDateTime& den,
                   bool vynechat, bool nemPoj, int desetiny);
// Whether an own absence of the code beginning in the date's month covers the date.
bool HasNepritomnostKodDne(const COleDateTime& den, const std::list<CBoNeprS>& neprit, quint16 kod);
// The relation's share of one day among the employee's relations (stretches from their start
// dates) that have an absence of the code on it.
qint32 GetPodilDneNepritomnost(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer,
                               const COleDateTime& den, quint16 kod, int desetiny);
// The relation's share of the employee's health-insurance registration in the month: 10^n
// when it alone is registered on its days (with insurer `pojistovna`, or any with 0), shared
// with the most other relations registered on one day beside it; relations with a month that
// takes no part in health insurance do not count. The end position counts every relation.
qint32 GetPodilZdrPojisteni(CBoMzdyStroj& stroj, qint32 pojistovna, CBoMzdyStroj::PomerPos pomer,
                            int desetiny);
// Present days x 100.
qint32 GetDnyEvidPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, bool nemPoj);
// Calendar days of the relation within the month from its start and end dates alone (an
// empty start counts as the 1st, an empty end as the last day).
qint32 GetDnyPomeruVMesici(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

// The employee's relations walked for a headcount: those begun by the month; with `vynechat`
// only those with a relation month that are neither outside the headcount nor agreements on
// work activity. `pomer` null stands for the whole employee, a number for that one relation.

// The kind of the day for the relation, named by the id of the variable that counts it: the
// first own absence of the month covering the day that its kind's test accepts with time on
// the day (12593 a compensated obstacle only when it covers the day's whole time, 12592
// holiday, 12594 public holiday, 12595 sickness, 12596 care for a family member, 12597
// unexcused absence, 12602 an obstacle on the employer's side, 12598 unpaid leave, 12599 other
// time not worked); else 0 for a day without working time, 12594 for a firm public holiday
// outside a special schedule, 12591 a worked day.
qint32 GetKodDne(const COleDateTime& den, const CBoPomerMes& pomerMes);
// Days of the month of that kind; the stretch of a relation beginning in the month starts at
// its sickness-insurance start, and on a day of several relations the later one decides.
qint32 GetPocetDnuKodu(CBoMzdyStroj& stroj, qint32 kodDne, bool vynechat, CAoVyberMesice vyber,
                       const quint16* pomer);
// Days of the month with scheduled working time.
qint32 GetPocetPracDnu(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                       const quint16* pomer);
// Average-headcount coefficient in per mille over the calendar days of the month.
qint32 GetKoefEvidStavu(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                        const quint16* pomer);
// Average-headcount coefficient in per mille over the scheduled working days; 0 when no day
// is scheduled.
qint32 GetKoefEvidPracDny(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                          const quint16* pomer);
// GetKoefEvidStavu of the relation converted by its working time, in per mille; 0 without a
// relation.
qint32 GetKoefEvidPrepocteny(CBoMzdyStroj& stroj, bool vynechat, CAoVyberMesice vyber,
                             const quint16* pomer);
// Per mille of the month's days (truncated) covered from its sickness-insurance start by a
// relation with a relation month that takes part in health insurance and is not an agreement
// to complete a job; an irregular agreement counts only when it reaches past the 8th and has a
// taxed item with an amount or a sickness benefit in the month.
qint32 GetKoefNemPojisteni(CBoMzdyStroj& stroj, bool prvni);
// The coefficient times the relation's agreed weekly working time over the full weekly
// working time (for the kinds 40 and 41 the two values of its working-time item); 0 without a
// relation month or a full time.
double PrepocetUvazkem(double koeficient, const CBoPomerMes* pomerMes, const CAoObdobi& obdobi);
