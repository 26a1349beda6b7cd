#pragma once

#include <QtGlobal>

class CAoFiltrMedia;
class CAoFiltrPMedia;
class CAoPoplatek;
class CAoVetnaPolozka;

// Where the media records that write themselves (filters of collecting and payment media,
// fields of record layouts, fee rows) keep their rows. The data-access object provides it,
// so that the records reach the database without depending on the data library.
class CAoMediaStore
{
public:
    virtual ~CAoMediaStore() = default;

    // The firm whose rows the records are.
    virtual qint32 GetFirmaId() const = 0;
    // Begins the database transaction unless one is open; the caller's scope commits it.
    virtual void BeginTrans() = 0;

    // The new row's id where the program fixes it before the insert, else 0.
    virtual qint32 InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr) = 0;
    // Writes `filtr` into the row of `predchozi`.
    virtual void UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi,
                                  const CAoFiltrMedia& filtr) = 0;
    virtual void DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr) = 0;

    virtual qint32 InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr) = 0;
    virtual void UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                                   const CAoFiltrPMedia& filtr) = 0;
    virtual void DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr) = 0;

    virtual qint32 InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka) = 0;
    // Writes `polozka` into the row of `predchozi`.
    virtual void UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                                   const CAoVetnaPolozka& predchozi) = 0;
    virtual void DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka) = 0;

    virtual void InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek) = 0;
    virtual void UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek) = 0;
    virtual void DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek) = 0;
};
