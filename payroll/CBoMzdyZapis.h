#pragma once

#include <QtGlobal>
#include <list>
#include <optional>

class CBoMzdaS;

// Writes the changes of an employee's wage items that the save walk (SaveMzdyRozdil) finds
// between an item list and its reference copy: an item only in the list is inserted, a
// changed one updated, one only in the copy deleted.
//
// Where a change goes depends on the month and the origin the writer is made for:
// - a month (period key) given, or month 0 and origin 0 (the current period of the period
//   state): the row of that month in MZDA (the items of the relation `cisloPp`) or DAN (the
//   employee's own items, without a relation), in the open firm;
// - month 0 and origin 1 to 12 (the changes of that earlier month of the year): nothing is
//   written; the change becomes a correction item of that origin in the list `opravy` (the
//   current month's): the inserted item, the difference new - old, or the negated removed
//   item (RozdilPolozek.h), unless the list already holds an item of the same key;
// - month 0 and any other origin: nothing.
//
// Each row write runs in a transaction scope of the period state's data-access object: inside
// the caller's scope it joins the caller's transaction, so that a failing write rolls back the
// whole save and leaves the data as they were.
class CBoMzdyZapis
{
public:
    CBoMzdyZapis(qint32 pracovnik, quint16 mesic, quint8 odkud,
                 std::optional<quint16> cisloPp = std::nullopt,
                 std::list<CBoMzdaS>* opravy = nullptr)
        : m_pracovnik(pracovnik), m_mesic(mesic), m_odkud(odkud), m_cisloPp(cisloPp),
          m_opravy(opravy)
    {
    }

    void DbInsert(const CBoMzdaS& polozka);
    void DbUpdate(const CBoMzdaS& polozka, const CBoMzdaS& stara);
    void DbDelete(const CBoMzdaS& stara);

    // The writer operations that SaveMzdyRozdil calls.
    void Insert(const CBoMzdaS& polozka) { DbInsert(polozka); }
    void Update(const CBoMzdaS& polozka, const CBoMzdaS& stara) { DbUpdate(polozka, stara); }
    void Delete(const CBoMzdaS& stara) { DbDelete(stara); }

private:
    enum class Cesta
    {
        Radek,
        Oprava,
        Nic,
    };
    Cesta cesta() const;
    quint16 obdobiKod() const;
    // Inserts the correction item unless the list has its key; throws std::logic_error when
    // the writer was made without a list.
    void vlozOpravu(const CBoMzdaS& oprava);

    qint32 m_pracovnik;
    quint16 m_mesic;
    quint8 m_odkud;
    std::optional<quint16> m_cisloPp;
    std::list<CBoMzdaS>* m_opravy;
};
