#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QtGlobal>

class CBoMzdyStroj;
class CBoNeprS;
class CBoSlozkyStav;
class QWidget;

// Opens the absence dialog that the component's calculation method calls for (sickness, care
// or maternity of the 2009 rules, else the dialog of the older rules) on the absence `neprit`
// of relation `cisloPP`, or on a new one when it is null, and commits the controller when the
// dialog ends with the confirmation, a record-browsing button or the attachment button.
// `jenCteni` opens it read-only; the context's catalogue tells the method. Returns the dialog's end
// code, or the payroll engine's error when it could not prepare the absence (no dialog opens then;
// the caller reports it).
int OtevriNepritomnost(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit,
                       bool jenCteni, QWidget* parent, const CBoFormKontext& kontext);

// Removes the absence of relation `cisloPP` as the monthly lists remove it: a sickness of the
// 2009 rules with the parts of its case, any other absence with its series taken apart.
// The catalogue `slozky` tells the 2009 sickness. `kontrola` checks first and returns the engine's
// refusal or warning without removing.
qint32 SmazatNepritomnost(CBoMzdyStroj& stroj, const CBoSlozkyStav& slozky, quint16 cisloPP,
                          quint8 odkud, quint16 kod, quint8 cislo, bool kontrola);

// Shows the absence `neprit` of relation `cisloPP` in its dialog in delete mode; when the clerk
// confirms the removal the absence is removed as above, a refusal or warning reported through
// the dialog. Returns the dialog's end code (101 for a confirmed removal), or the payroll
// engine's error when it could not prepare the absence.
int SmazatNepritomnostFormularem(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP,
                                 CBoNeprS& neprit, QWidget* parent, const CBoFormKontext& kontext);
