/*
 * Declares the adapter through which code that knows just the abstract record store writes to the
 * database. It holds no state beyond a reference to the data-access object, and the firm is
 * supplied inside rather than by the caller.
 */
#pragma once

#include "common/CAoUlozisteZaznamu.h"

class CDaoZulpasData;

// The rows of the open employee's records, written by the document's data-access object in
// its open firm.
class CDaoUlozisteZaznamu : public CAoUlozisteZaznamu
{
public:
    explicit CDaoUlozisteZaznamu(CDaoZulpasData& data) : m_data(data) {}

    qint32 InsertAdresa(qint32 pracovnik, const CAoAdresa& adresa) override;
    void UpdateAdresa(const CAoAdresa& adresa) override;
    void DeleteAdresa(const CAoAdresa& adresa) override;
    qint32 InsertBankSpoj(qint32 pracovnik, const CAoBankSpojeni& spojeni) override;
    void UpdateBankSpoj(const CAoBankSpojeni& spojeni) override;
    void DeleteBankSpoj(const CAoBankSpojeni& spojeni) override;
    void InsertPojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) override;
    void UpdatePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) override;
    void DeletePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel) override;
    void InsertOsdata(qint32 pracovnik, CAoPerson& person) override;
    void UpdateOsdata(qint32 pracovnik, const CAoPerson& person) override;

private:
    qint32 firma() const;

    // Held by reference and not owned: the data object must outlive this store.
    CDaoZulpasData& m_data;
};
