/*
 * Picks the row operation for a record from the record's own state and hands new ids back to the
 * caller's object.
 */
#include "common/CAoUlozisteZaznamu.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoPerson.h"

qint32 CAoUlozisteZaznamu::DbInsert(qint32 pracovnik, CAoAdresa& adresa)
{
    adresa.adresa_id = InsertAdresa(pracovnik, adresa);
    return adresa.adresa_id;
}

void CAoUlozisteZaznamu::DbSave(const CAoAdresa& adresa)
{
    if (adresa.MaObsah())
        UpdateAdresa(adresa);
    else
        DeleteAdresa(adresa);
}

qint32 CAoUlozisteZaznamu::DbInsert(qint32 pracovnik, CAoBankSpojeni& spojeni)
{
    spojeni.bspoj_id = InsertBankSpoj(pracovnik, spojeni);
    return spojeni.bspoj_id;
}

void CAoUlozisteZaznamu::DbSave(qint32 pracovnik, CAoPerson& person)
{
    // Relies on InsertOsdata marking the record stored; otherwise a second save would insert the
    // same person again.
    if (person.ulozeno)
        UpdateOsdata(pracovnik, person);
    else
        InsertOsdata(pracovnik, person);
}
