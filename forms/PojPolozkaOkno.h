#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;
class QGridLayout;
class QWidget;

// Shared by the small insurance item dialogs: the template of a code (`sablona` when the code
// has the calculation method `vypocet` in the context's catalogue, the plain tax template
// otherwise), a read-only whole number row, and the title "caption / component name".
int PojPolozkaSablona(const CBoFormKontext& kontext, quint16 kod, int vypocet, int sablona);
void PojPolozkaRadek(QWidget* okno, QGridLayout* mrizka, const QString& popis, int id,
                     bool jenCteni);
void PojPolozkaTitulek(const CBoFormKontext& kontext, QWidget* okno, const QString& titulek,
                       quint16 kod);
