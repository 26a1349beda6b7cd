#pragma once

#include "payroll/core/CBoZapisPolozek.h"

#include <list>

class CBoMesicKontext;
class CBoMzdaS;

// Writes the changes of an employee's wage items that the save walk (SaveMzdyRozdil) finds
// between an item list and its reference copy: an item only in the list is inserted, a
// changed one updated, one only in the copy deleted.
//
// Where a change goes is decided as CBoZapisPolozek says: a row goes to MZDA (the items of
// the relation `cisloPp`) or DAN (the employee's own items, without a relation); a change of
// an earlier month becomes a correction item of that origin in the list `opravy` (the current
// month's): the inserted item, the difference new - old, or the negated removed item
// (RozdilPolozek.h), unless the list already holds an item of the same key.
class CBoMzdyZapis : private CBoZapisPolozek
{
public:
    CBoMzdyZapis(qint32 pracovnik, quint16 mesic, quint8 odkud,
                 std::optional<quint16> cisloPp = std::nullopt,
                 std::list<CBoMzdaS>* opravy = nullptr, const CBoMesicKontext* kontext = nullptr)
        : CBoZapisPolozek(pracovnik, mesic, odkud, cisloPp, kontext), m_opravy(opravy)
    {
    }

    void DbInsert(const CBoMzdaS& polozka);
    void DbUpdate(const CBoMzdaS& polozka, const CBoMzdaS& stara);
    void DbDelete(const CBoMzdaS& stara);

    // The walk of SaveMzdyRozdil over `polozky` against `reference`, the inserts that follow
    // one another in it stored together: where the items go to rows, by one statement, which
    // SQLite runs in less time than a statement for each row.
    void UlozitRozdil(const std::list<CBoMzdaS>& polozky, const std::list<CBoMzdaS>& reference);

    // The writer operations that SaveMzdyRozdil calls.
    void Insert(const CBoMzdaS& polozka) { DbInsert(polozka); }
    void Update(const CBoMzdaS& polozka, const CBoMzdaS& stara) { DbUpdate(polozka, stara); }
    void Delete(const CBoMzdaS& stara) { DbDelete(stara); }

private:
    // Inserts the correction item unless the list has its key; throws std::logic_error when
    // the writer was made without a list.
    void vlozOpravu(const CBoMzdaS& oprava);
    quint8 vypocet(quint16 kod) const;

    std::list<CBoMzdaS>* m_opravy;
};
