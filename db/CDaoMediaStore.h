/*
 * Binds the media storage interface to a data-access object it borrows, so that code written
 * against CAoMediaStore needs no knowledge of CDaoZulpasData.
 */
#pragma once

#include "common/CAoMediaStore.h"

// A declaration is enough because the header only holds and takes a reference; the source file
// includes the full class.
class CDaoZulpasData;

// The media records' storage on a data-access object: the current firm of its period state,
// its lazy transaction and its media row operations.
class CDaoMediaStore : public CAoMediaStore
{
public:
    // Stores the reference and does nothing else. Being explicit, it keeps a data object from
    // turning silently into a store.
    explicit CDaoMediaStore(CDaoZulpasData& data) : m_data(data) {}

    qint32 GetFirmaId() const override;
    void BeginTrans() override;

    qint32 InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr) override;
    void UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi,
                          const CAoFiltrMedia& filtr) override;
    void DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr) override;

    qint32 InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr) override;
    void UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                           const CAoFiltrPMedia& filtr) override;
    void DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr) override;

    qint32 InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka) override;
    void UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                           const CAoVetnaPolozka& predchozi) override;
    void DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka) override;

    void InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek) override;
    void UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek) override;
    void DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek) override;

private:
    // Not owned: the data object must outlive this store. As a reference it cannot be rebound, so
    // a store cannot be assigned to another.
    CDaoZulpasData& m_data;
};
