#pragma once

// The value of one wage component for the open employee of the payroll engine in the month
// that the report asks for: the sum of one value of the component's items in the lists where
// items of its code live, for the employee month or for one employment relation. Report
// variables, payroll documents, pay slips, insurance and certificate sources read them.

#include "payroll/core/CBoMzdyStroj.h"

#include <QtGlobal>
#include <span>

class CAoObdobi;
class CBoPracMes;

// Which items count and in which month: the origin filter (MatchDruhFiltr's mode and value),
// the month flag of CBoMzdyStroj::GetPracMes, the month selector of the year totals (the
// period-range code), the correction selector (2 own items, 4 corrections) and the list
// selector (1, 2 and 4 the first, second and third history month of a past period).
struct CAoVyberSlozky
{
    quint8 rezim = 2;
    quint8 druh = 0;
    bool mesicFlag = false;
    quint8 mesic = 0;
    quint16 oprava = 0;
    quint16 seznam = 0;
};

// The employee month that the list selector picks.
CBoPracMes* VyberPracMes(CBoMzdyStroj& stroj, bool mesicFlag, quint16 seznam);

// The value of the code for the employee: wages and absences summed over every relation, the
// tax and insurance items and the 6xxx items from the employee's lists or the relations' by
// the two flags, the 4xxx and 5xxx items from the employee's lists; other codes (7xxx ranges
// among them) give 0.
qint32 GetSlozkaValue(const CAoObdobi& obdobi, int index, bool zamestnanec, bool pomer, quint16 kod,
                      CBoMzdyStroj& stroj, const CAoVyberSlozky& vyber);
double GetSlozkaValueDes(const CAoObdobi& obdobi, int index, bool zamestnanec, bool pomer,
                         quint16 kod, CBoMzdyStroj& stroj, const CAoVyberSlozky& vyber);

// The value of the code or the code range (7HTU) for one relation of the open employee.
qint32 GetSlozkaValuePomer(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                           CBoMzdyStroj::PomerPos pos, const CAoVyberSlozky& vyber);
double GetSlozkaValuePomerDes(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                              CBoMzdyStroj::PomerPos pos, const CAoVyberSlozky& vyber);
// The same, leaving out the items of the listed calculation methods and codes.
qint32 GetSlozkaValuePomerBez(const CAoObdobi& obdobi, int index, quint16 kod,
                              std::span<const quint8> bezVypoctu, std::span<const quint16> bezKodu,
                              CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                              const CAoVyberSlozky& vyber);

// GetSlozkaValuePomer summed over every relation of the open employee.
qint32 SumSlozkaValuePomery(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                            const CAoVyberSlozky& vyber);
double SumSlozkaValuePomeryDes(const CAoObdobi& obdobi, int index, quint16 kod, CBoMzdyStroj& stroj,
                               const CAoVyberSlozky& vyber);
