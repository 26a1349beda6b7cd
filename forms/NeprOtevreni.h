#pragma once

#include <QtGlobal>

class CBoMzdyStroj;
class CBoNeprS;
class QWidget;

// Opens the absence dialog that the component's calculation method calls for (sickness, care
// or maternity of the 2009 rules, else the dialog of the older rules) on the absence `neprit`
// of relation `cisloPP`, or on a new one when it is null, and commits the controller when the
// dialog ends with the confirmation, a record-browsing button or the attachment button.
// `jenCteni` opens it read-only. Returns the dialog's end code, or the payroll engine's error
// when it could not prepare the absence (no dialog opens then; the caller reports it).
int OtevriNepritomnost(CBoMzdyStroj& stroj, quint16 kod, quint16 cisloPP, CBoNeprS* neprit,
                       bool jenCteni, QWidget* parent);
