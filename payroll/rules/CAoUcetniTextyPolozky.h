#pragma once

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CDaoZulpasDataFirma;

// The two texts of an item that the posting lines of the accounting and the payroll document
// sources print: the text of the user code-list entry whose identifier the item carries in
// `cislo_obj`, and the item's own text (the note of a deduction; a plain wage item has none).
class CAoUcetniTextyPolozky
{
public:
    // No item: two empty texts.
    CAoUcetniTextyPolozky() = default;
    // The code-list text is read through the data-access object for the firm; it is empty when
    // the entry does not exist or `data` is null. A null item gives two empty texts.
    CAoUcetniTextyPolozky(CDaoZulpasDataFirma* data, qint32 firma, const CBoMzdaS* polozka);

    QString ciselnik; // the code-list entry's text
    QString text;     // the item's own text
};
