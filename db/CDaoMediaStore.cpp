/*
 * Passes the media records' storage calls on to one data-access object, adding no check, cache or
 * error handling, so a result or an exception from below reaches the caller as it is. The row
 * calls take the firm as an argument and do not compare it with the one GetFirmaId gives.
 * BeginTrans is a separate call: no row operation here starts a transaction by itself.
 */
#include "db/CDaoMediaStore.h"

#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"

qint32 CDaoMediaStore::GetFirmaId() const
{
    return MediaFirma(m_data);
}

void CDaoMediaStore::BeginTrans()
{
    // Only the start is offered here; ending the transaction is left to whoever works with the
    // same scope of the data object.
    m_data.GetTransScope().BeginTrans();
}

qint32 CDaoMediaStore::InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    return m_data.InsertFiltrMedia(firma, filtr);
}

void CDaoMediaStore::UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi,
                                      const CAoFiltrMedia& filtr)
{
    // The previous state goes before the new one. Both have the same type, so swapped arguments
    // would still compile.
    m_data.UpdateFiltrMedia(firma, predchozi, filtr);
}

void CDaoMediaStore::DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    m_data.DeleteFiltrMedia(firma, filtr);
}

qint32 CDaoMediaStore::InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    return m_data.InsertFiltrPMedia(firma, filtr);
}

void CDaoMediaStore::UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                                       const CAoFiltrPMedia& filtr)
{
    m_data.UpdateFiltrPMedia(firma, predchozi, filtr);
}

void CDaoMediaStore::DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    m_data.DeleteFiltrPMedia(firma, filtr);
}

qint32 CDaoMediaStore::InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    return m_data.InsertDetailMedia(firma, polozka);
}

void CDaoMediaStore::UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                                       const CAoVetnaPolozka& predchozi)
{
    // Here the new state comes first and the previous one second, the reverse of the two filter
    // updates.
    m_data.UpdateDetailMedia(firma, polozka, predchozi);
}

void CDaoMediaStore::DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    m_data.DeleteDetailMedia(firma, polozka);
}

void CDaoMediaStore::InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    m_data.InsertPoplatek(firma, poplatek);
}

void CDaoMediaStore::UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    m_data.UpdatePoplatek(firma, poplatek);
}

void CDaoMediaStore::DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    m_data.DeletePoplatek(firma, poplatek);
}
