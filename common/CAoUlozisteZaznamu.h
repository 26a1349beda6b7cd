#pragma once

#include <QtGlobal>

class CAoAdresa;
class CAoBankSpojeni;
class CAoPerson;
class CAoPojistitelS;

// Where the records of the open employee store themselves: the rows of ADRESA, BANK_SPOJ,
// POJISTITEL and OSDATA in the current firm. The document's data-access object implements the
// row operations; each begins the database transaction lazily, so a run of them joins the
// caller's transaction scope. The Db... operations add the records' own storage rules; a
// connection is saved with UpdateBankSpoj whatever its content, and deleted rows go through the
// Delete... operations directly.
class CAoUlozisteZaznamu
{
public:
    virtual ~CAoUlozisteZaznamu() = default;

    // The new row's id; 0 when the database refused the row (the error is shown).
    virtual qint32 InsertAdresa(qint32 pracovnik, const CAoAdresa& adresa) = 0;
    virtual void UpdateAdresa(const CAoAdresa& adresa) = 0;
    virtual void DeleteAdresa(const CAoAdresa& adresa) = 0;
    // The new row's id; 0 when the database refused the row (the error is shown).
    virtual qint32 InsertBankSpoj(qint32 pracovnik, const CAoBankSpojeni& spojeni) = 0;
    virtual void UpdateBankSpoj(const CAoBankSpojeni& spojeni) = 0;
    virtual void DeleteBankSpoj(const CAoBankSpojeni& spojeni) = 0;
    virtual void InsertPojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) = 0;
    virtual void UpdatePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) = 0;
    virtual void DeletePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) = 0;
    // Marks the record stored.
    virtual void InsertOsdata(qint32 pracovnik, CAoPerson& person) = 0;
    virtual void UpdateOsdata(qint32 pracovnik, const CAoPerson& person) = 0;

    // Inserts the address for the employee and takes the new id (0 when it failed), which
    // is also returned.
    qint32 DbInsert(qint32 pracovnik, CAoAdresa& adresa);
    // An address with content is updated; one whose main fields are all empty is deleted.
    void DbSave(const CAoAdresa& adresa);

    // Inserts the connection for the employee and takes the new id (0 when it failed), which
    // is also returned.
    qint32 DbInsert(qint32 pracovnik, CAoBankSpojeni& spojeni);

    // Updates the employee's row when the record was stored before, else inserts it.
    void DbSave(qint32 pracovnik, CAoPerson& person);
};
