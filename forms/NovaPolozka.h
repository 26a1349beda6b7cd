#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QtGlobal>

class QWidget;

// The monthly form that a new item of a wage component opens, chosen from the code's
// thousands group, its hundreds digit and the component's calculation method.
enum class NovaPolozkaFormular
{
    Zadny,          // no form takes the code
    Mzda,           // wage item dialog
    Nepritomnost,   // an absence dialog (the 2009 rules' or the older ones, by the method)
    PojistnePomeru, // the relation's social and health insurance item
    ZakladPomeru,   // the relation's insurance base correction
    RocniZuctovani, // the annual tax settlement sheet
    DanPoj,         // monthly tax and insurance item dialog
    Srazka,         // deduction property sheet
};

// `sPomerem`: an employment relation is chosen for the item.
NovaPolozkaFormular UrcitFormularPolozky(quint16 kod, quint8 vypocet, bool sPomerem);

// The document's command for a new item of component `kod` (command id minus 50000) of
// relation `cisloPp` (0 none) of the employee open in the context's engine: opens the form the
// table names and commits it when confirmed. The form's end code; 0 when no form opens (no
// employee open, a code no form takes, a relation the engine does not hold).
int OtevritNovouPolozku(quint16 kod, quint16 cisloPp, QWidget* parent,
                        const CBoFormKontext& kontext);
