/*
 * Forwards inserting, updating and deleting a registration to the record store, handing over the
 * employee's id and the whole registration.
 */
#include "common/CAoPojistitelS.h"
#include "common/CAoUlozisteZaznamu.h"

void CAoPojistitelS::DbInsert(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const
{
    uloziste.InsertPojistitel(pracovnik, *this);
}

void CAoPojistitelS::DbSave(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const
{
    uloziste.UpdatePojistitel(pracovnik, *this);
}

void CAoPojistitelS::DbDelete(CAoUlozisteZaznamu& uloziste, qint32 pracovnik) const
{
    uloziste.DeletePojistitel(pracovnik, *this);
}
