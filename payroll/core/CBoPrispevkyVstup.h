#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <memory>

class CAoDanRok;
class CBoPomerMesRozhodnuti;
class CBoSlozkyStav;

// What the employee month's contribution and loan steps read besides the month itself.
struct CBoPrispevkyVstup
{
    // The catalogue that gives each component its calculation method; without one no item is
    // a contribution or a loan.
    const CBoSlozkyStav* slozky = nullptr;
    // The current period: a month before it is past and keeps its stored results.
    CAoObdobi aktualni;
    // The employee's tax record of the month's year (its year-to-date employer contributions
    // to pension and life insurance, whole crowns); null when the store has none.
    const CAoDanRok* danRok = nullptr;
    // Holds the record `danRok` points to when it is a sum made for the month (shared, so that
    // a copy of the input points to a living record).
    std::shared_ptr<const CAoDanRok> danRokSoucet;
    // The firm's second pay day (day of the month) and whether its pay falls in the month.
    quint8 denVyplatyPred = 0;
    bool vyplataPredVMesici = false;
    // The relation months' bases; without it every base is 0.
    CBoPomerMesRozhodnuti* rozhodnuti = nullptr;
};
