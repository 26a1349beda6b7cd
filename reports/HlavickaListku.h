#pragma once

#include <QString>

class CAoSestStrana;
struct CAoTiskInfo;

// The texts of the page header of a printed pay slip.
struct CAoHlavickaListku
{
    QString firma;  // the firm's organisation text
    QString titul;  // "Výplatní lístek"
    QString obdobi; // "Za období:" and the period
    QString stav;   // the month's settlement date, else "KONTROLNÍ TISK"
};

// Draws the page header of a printed pay slip at the top of the page's drawing area: the firm
// and the title, a rule, the period and the state of the month, and at the foot of the page
// its number (a slip prints on one page) with the date of printing. Returns the top of the
// page body below the header.
int KreslitHlavickuListku(CAoSestStrana& strana, const CAoTiskInfo& info,
                          const CAoHlavickaListku& texty);
