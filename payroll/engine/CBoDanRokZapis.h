#pragma once

#include <QtGlobal>

class CAoDanRok;

// Writes the open employee's yearly tax records (table PRIJMY) with their declaration items
// (table PROHLASENI) for the engine's save walk. Each write joins the period state's
// transaction scope (a failure rolls the whole save back).
class CBoDanRokZapis
{
public:
    explicit CBoDanRokZapis(qint32 pracovnik) : m_pracovnik(pracovnik) {}

    // The record's row, then every item.
    void DbInsert(const CAoDanRok& danRok);
    // The record's row, then the items against the reference record's items: new ones are
    // inserted, changed ones rewritten, missing ones deleted.
    void DbUpdate(const CAoDanRok& danRok, const CAoDanRok& reference);
    // Every item, then the record's row.
    void DbDelete(const CAoDanRok& danRok);

private:
    qint32 m_pracovnik;
};
