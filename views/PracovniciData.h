#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <set>

class CAoObdobi;
class CDaoMzdyStroj;
class CDaoProgress;
class CBoFormKontext;

// What the employee windows read and change of the open firm's employees beyond one employee's
// forms, through the data services of the period state's data set.
namespace PracovniciData {

// The ids of every employee of the firm in the period.
std::set<qint32> Vsichni(const CBoFormKontext& kontext, const CAoObdobi& obdobi);
// Whether the employee is still one the user may see in the selection of the month.
bool JeVeVyberu(const CBoFormKontext& kontext, qint32 pracovnik);
// Whether the employee has no tax, wage, absence or deduction record from the month on.
bool BezZaznamuOd(const CBoFormKontext& kontext, qint32 pracovnik, quint16 mesic);
// Deletes the employee with all records in one transaction.
void Smazat(const CBoFormKontext& kontext, qint32 pracovnik);
// Sets the employee's computed period in one transaction.
void NastavitPocitaneObdobi(const CBoFormKontext& kontext, qint32 pracovnik,
                            const CAoObdobi& obdobi);
// Sets the leave entitlement of the chosen employees, asking through `otazka`; an employee for
// whom `smiZmenit` (asked with him open in the engine) says false is left as he is. The walk
// is one transaction: Cancel in `progress` rolls it back and raises CBoPraceZrusena.
void NastavitNarokDovolene(const CBoFormKontext& kontext, CDaoMzdyStroj& stroj,
                           CDaoProgress& progress, const std::set<qint32>& vyber, qint16 narok,
                           qint16 druhaHodnota, const std::function<bool(const QString&)>& otazka,
                           const std::function<bool()>& smiZmenit);

} // namespace PracovniciData
