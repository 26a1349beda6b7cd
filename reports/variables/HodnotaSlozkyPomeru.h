#pragma once

// Values of one employment relation for the insurance overviews: the relation's share of one
// insured person for a health insurer and its special health participation.

#include "payroll/core/CBoMzdyStroj.h"

#include <QtGlobal>
#include <list>

class CAoObdobi;
class CBoNeprS;
class CBoPomerMes;
class CBoSlozkyStav;

// The relation's share of one insured person for the insurer in the month, scaled by 10 to the
// power of `desetinnych` (with 2, 100 is one person): the days of the month on which the
// relation is health insured (its insured interval, participation in the chosen employee month,
// the insurer the employee month names), each day divided among the employee's relations
// insured on it, over the days of the month, rounded half away from zero. 0 for another
// insurer, a position that is not valid or no open employee.
qint32 GetKoefPojisteniZdr(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, qint32 zdravpoj,
                           CBoMzdyStroj::PomerPos pomer, bool prvni, int desetinnych);

// Whether the relation month is in the special health participation: its working-time item
// 6000 carries flag 0x400, the month takes part in health insurance, and the item's second
// (employee-only) flag 0x02 is clear.
bool IsZvlastniUcastZdr(const CBoPomerMes& pomerMes);

// The relation's insured-days coefficient of social insurance in the month: 100 x the days of
// the month on which the relation is sickness insured (from the start of its sickness
// insurance to the end of work, the month taking part in social insurance) over the days of
// the month, rounded half away from zero. 0 for a position that is not valid or no open
// employee. With `zdravotni` the days of health insurance instead (from its start to the end of
// work, the relation taking part in health insurance in the employee month).
qint32 GetKoefPojisteni(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CBoMzdyStroj::PomerPos pomer,
                        bool prvni, bool zdravotni = false);
// 100 when the relation is so insured on a day of the month other than its last, else 0.
qint32 GetKoefDnu(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CBoMzdyStroj::PomerPos pomer,
                  bool prvni, bool zdravotni = false);

// Whether the relation month is in the special social participation: its working-time item
// 6000 carries flag 0x200 and its second flag word lacks 0x01; the pension form also takes
// part in pension insurance without sickness insurance.
bool IsZvlastniUcastSoc(const CBoPomerMes& pomerMes);
bool IsZvlastniUcastDuch(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi);

// The benefit figures of a relation month for the social-insurance overviews.
// The days of the absence items of the codes that count: lacking flag 0x04, with an amount,
// their day count in the high half of the second count; any origin.
qint32 SumaDnuNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 od, quint16 do_);
// The amounts of the absence items of the codes, of any origin or only the month's own.
qint32 SumaCastekNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 od, quint16 do_,
                               bool jenVlastni);
// The amounts of the benefits paid by the insurance (calculation methods 29, 61 and 62) among
// the month's absence items and its group-2 wage items, of any origin.
qint32 SumaDavekMetod(const CBoPomerMes& mes, const CBoSlozkyStav& slozky);

// The relation month's daily base of the period for the benefit lists, in ten-thousandths of a
// crown: its monthly wage base (the base of its overtime, hundredths) scaled by the working-time
// ratio and divided by the day count, rounded half away from zero; -1 without a catalogue or
// for no days.
qint64 GetDenniZakladPomeru(const CBoPomerMes& mes, const CAoObdobi& obdobi, double pomer,
                            qint32 dny);
