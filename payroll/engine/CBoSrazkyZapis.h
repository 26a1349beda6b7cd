#pragma once

#include "payroll/core/CBoZapisPolozek.h"

#include <list>

class CBoSrazkaS;

// Writes the changes of an employee's deductions (advances, contributions, deductions and the
// amount to pay out) that the save walk (SaveMzdyRozdil) finds between a deduction list and
// its reference copy.
//
// Where a change goes is decided as CBoZapisPolozek says: a row goes to SRAZKA, by the
// employee and the month (a deduction belongs to no relation); `exthod` is never written. A
// change of an earlier month adds a copy of the item with that origin to the list `opravy`
// (the current month's), unless the list already holds an item of the same key; no
// difference is formed:
// - an inserted item, of any code, with the correction bit set;
// - a changed item of a code 6000 to 6999, the new one with the bit set;
// - a removed item of a code 6000 to 6999, with the bit cleared;
// the changes and removals of other codes leave the list as it is.
class CBoSrazkyZapis : private CBoZapisPolozek
{
public:
    CBoSrazkyZapis(qint32 pracovnik, quint16 mesic, quint8 odkud,
                   std::list<CBoSrazkaS>* opravy = nullptr,
                   const CBoMesicKontext* kontext = nullptr)
        : CBoZapisPolozek(pracovnik, mesic, odkud, std::nullopt, kontext), m_opravy(opravy)
    {
    }

    void DbInsert(const CBoSrazkaS& srazka);
    void DbUpdate(const CBoSrazkaS& srazka, const CBoSrazkaS& stara);
    void DbDelete(const CBoSrazkaS& stara);

    // The writer operations that SaveMzdyRozdil calls.
    void Insert(const CBoSrazkaS& srazka) { DbInsert(srazka); }
    void Update(const CBoSrazkaS& srazka, const CBoSrazkaS& stara) { DbUpdate(srazka, stara); }
    void Delete(const CBoSrazkaS& stara) { DbDelete(stara); }

private:
    // Inserts a copy of the item with the writer's origin and the correction bit set or
    // cleared, unless the list has its key; throws std::logic_error when the writer was made
    // without a list.
    void vlozOpravu(const CBoSrazkaS& srazka, bool oprava);

    std::list<CBoSrazkaS>* m_opravy;
};
