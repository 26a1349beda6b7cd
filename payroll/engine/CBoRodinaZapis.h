#pragma once

#include "payroll/core/CBoMesicKontext.h"

#include <QtGlobal>

class CAoRodinaS;

// Writes the open employee's family members (table RODINA) for the engine's save walk: a
// new member is inserted, a changed one updated, a removed one deleted, in the firm and data
// set of the month context it is handed. Each write joins the period state's transaction scope
// (a failure rolls the whole save back).
//
// The database keeps the row of a member that a stored relief item of the employee names
// (codes 3036, 3038, 3039, 3048, 3053, 3063, 3065 in `cislo_stred`); the engine refuses to
// drop such a member from its list, so memory and database do not part.
class CBoRodinaZapis
{
public:
    CBoRodinaZapis(const CBoMesicKontext& kontext, qint32 pracovnik)
        : m_kontext(kontext), m_pracovnik(pracovnik)
    {
    }

    void Vloz(const CAoRodinaS& clen);
    void Uloz(const CAoRodinaS& clen);
    void Smaz(const CAoRodinaS& clen);

private:
    CBoMesicKontext m_kontext;
    qint32 m_pracovnik;
};
