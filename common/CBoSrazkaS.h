#pragma once

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"

#include <QString>

// An advance, deduction or payment item of the employee month (table SRAZKA): a wage item
// with the last period of the deduction, the way of payment with the record paid to, two
// further amounts and a three-line note.
class CBoSrazkaS : public CBoMzdaS
{
public:
    CBoSrazkaS() = default;
    // The wage item with empty deduction fields.
    explicit CBoSrazkaS(const CBoMzdaS& mzda) : CBoMzdaS(mzda) {}
    CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod, qint32 exthod,
               const QString& poznamka, const CBoMzdaS& mzda);

    // Every field, the deduction's own ones included.
    bool IsEqualAll(const CBoSrazkaS& other) const;
    void SetZpusob(quint8 zpusob, qint32 cil);

    CAoObdobi posledni; // posledni_mesic, posledni_rok
    quint8 zpusob = 0;
    qint32 cil = 0; // adresa_id, bspoj_id or org_id by `zpusob`
    qint32 minhod = 0;
    qint32 exthod = 0; // loaded with the row, never written by the item's own writers
    QString poznamka;
};
