#pragma once

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"

#include <QtGlobal>
#include <list>

class CBoPomerMes;
class CBoPracMes;

// The parts of the taxable base that one relation month's item lists give. Which items count
// and how the insurance flags change them is the relation month's own rule; the employee month
// only chooses the relations, the flags and the order in which the parts are asked for, and
// adds them up.
class CBoZakladDaneCasti
{
public:
    virtual ~CBoZakladDaneCasti() = default;

    // The list's contribution to the taxable base, in hundredths. `soc`: the relation takes
    // part in social insurance; `druh`: 1 when it takes part in pension insurance only, else 0;
    // `zdr`: it takes part in health insurance.
    virtual qint64 GetZakladDaneCast(const CBoPomerMes& pomerMes, const std::list<CBoMzdaS>& seznam,
                                     const CBoPracMes& mesic, bool soc, quint8 druh, bool zdr) = 0;
    virtual qint64 GetZakladDaneCast(const CBoPomerMes& pomerMes, const std::list<CBoNeprS>& seznam,
                                     const CBoPracMes& mesic, bool soc, quint8 druh, bool zdr) = 0;
};
