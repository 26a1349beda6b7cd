/*
 * Forwards each record write to the matching call of the data-access object and puts the current
 * firm's id in front of the arguments. Callers therefore name at most the employee and the record,
 * while the choice of firm stays in one helper. Nothing is cached or caught here, so whatever the
 * data object raises reaches the caller.
 */
#include "db/CDaoUlozisteZaznamu.h"

#include "db/CDaoZulpasData.h"

// Asked anew for each write, so a change of the current firm takes effect with the next call.
qint32 CDaoUlozisteZaznamu::firma() const
{
    return m_data.GetAktualniFirmaId();
}

qint32 CDaoUlozisteZaznamu::InsertAdresa(qint32 pracovnik, const CAoAdresa& adresa)
{
    return m_data.InsertAdresaPrac(firma(), pracovnik, adresa);
}

void CDaoUlozisteZaznamu::UpdateAdresa(const CAoAdresa& adresa)
{
    m_data.UpdateAdresa(firma(), adresa);
}

void CDaoUlozisteZaznamu::DeleteAdresa(const CAoAdresa& adresa)
{
    m_data.DeleteAdresa(firma(), adresa);
}

qint32 CDaoUlozisteZaznamu::InsertBankSpoj(qint32 pracovnik, const CAoBankSpojeni& spojeni)
{
    return m_data.InsertBankSpojPrac(firma(), pracovnik, spojeni);
}

void CDaoUlozisteZaznamu::UpdateBankSpoj(const CAoBankSpojeni& spojeni)
{
    m_data.UpdateBankSpoj(firma(), spojeni);
}

void CDaoUlozisteZaznamu::DeleteBankSpoj(const CAoBankSpojeni& spojeni)
{
    m_data.DeleteBankSpoj(firma(), spojeni);
}

void CDaoUlozisteZaznamu::InsertPojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel)
{
    m_data.InsertPojistitel(firma(), pracovnik, pojistitel);
}

void CDaoUlozisteZaznamu::UpdatePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel)
{
    m_data.UpdatePojistitel(firma(), pracovnik, pojistitel);
}

void CDaoUlozisteZaznamu::DeletePojistitel(qint32 pracovnik, const CAoPojistitelS& pojistitel)
{
    m_data.DeletePojistitel(firma(), pracovnik, pojistitel);
}

// The person is handed on as a modifiable reference, unlike in UpdateOsdata, so the data object
// can write into the caller's record.
void CDaoUlozisteZaznamu::InsertOsdata(qint32 pracovnik, CAoPerson& person)
{
    m_data.InsertOsdata(firma(), pracovnik, person);
}

void CDaoUlozisteZaznamu::UpdateOsdata(qint32 pracovnik, const CAoPerson& person)
{
    m_data.UpdateOsdata(firma(), pracovnik, person);
}
