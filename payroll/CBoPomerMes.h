#pragma once

#include "common/CAoPomerKalendarS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"

#include <QtGlobal>
#include <list>

class CAoPracPomerS;

// The month of one employment relation inside the employee month: the relation record it
// belongs to and its ordered item lists. The employee month holds, copies, searches and
// clears relation months through what is here; the relation month's own computations (its
// pass, participation, bases and completion steps) are added to this class by the relation
// month's subsystem.
class CBoPomerMes
{
public:
    CBoPomerMes() = default;
    explicit CBoPomerMes(CAoPracPomerS* pomer) : m_pomer(pomer) {}

    // The relation record; not owned, it belongs to the payroll engine's list of the open
    // employee's relations (or to its reference copy). Null when the month is bound to none.
    CAoPracPomerS* GetPomer() const { return m_pomer; }
    void SetPomer(CAoPracPomerS* pomer) { m_pomer = pomer; }
    // The relation number of the record; 0 without a record.
    quint16 GetCisloPomeru() const;

    // The month's own item 6000 ("Pracovní režim a úvazek"): the first of code 6000 among the
    // leading items of origin 0 of the month items; null when there is none.
    const CBoMzdaS* GetParamPolozka() const;
    CBoMzdaS* GetParamPolozka();

    // A loaded MZDA row: codes 3000 to 3999 go to the result items, 6000 to 6999 to the month
    // items, every other code to the wage items; inserted in order (numbered when it has no
    // number). Returns the item in its list.
    CBoMzdaS& AddPolozka(const CBoMzdaS& polozka);
    CBoNeprS& AddNeprit(const CBoNeprS& neprit);
    // Fills the calendar of the same origin and number, or adds it.
    CAoPomerKalendarS& AddUvazek(const CAoPomerKalendarS& kalendar);

    // The item of the origin and code in the list of the code's thousands group (1xxx wage
    // items, 2xxx absences, 3xxx results, 6xxx month items): the first in list order whose
    // origin and code are equal, with number 0 standing for any sequence number. Null for any
    // other group and when none matches.
    CBoMzdaS* FindPolozka(quint8 odkud, quint16 kod, quint8 cislo);

    // Removes from the five lists every item and calendar whose origin lies in od to doOdkud.
    void DropPolozkyOdkud(quint8 od, quint8 doOdkud);

    // The item lists, each in the order of CBoMzdaS::IsAfter.
    std::list<CBoMzdaS> m_mzdy;               // wage items
    std::list<CBoNeprS> m_neprit;             // absence items
    std::list<CBoMzdaS> m_vysledky;           // tax and insurance result items (3xxx)
    std::list<CBoMzdaS> m_polozky;            // month items (6xxx)
    std::list<CAoPomerKalendarS> m_kalendare; // calendars, by origin and number

private:
    CAoPracPomerS* m_pomer = nullptr;
};
