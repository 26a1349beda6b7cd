#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One health-insurer change notice of an employee (table HLASENI_ZP): `kod` holds the kind in
// its low byte and the phase (1 start, 2 end) in its high byte.
class CAoHlaseniZPS
{
public:
    CAoHlaseniZPS() = default;
    virtual ~CAoHlaseniZPS() = default;
    CAoHlaseniZPS(const CAoHlaseniZPS&) = default;
    CAoHlaseniZPS& operator=(const CAoHlaseniZPS&) = default;

    bool IsEqual(const CAoHlaseniZPS& other) const;

    quint16 mesic = 0; // period key of the month the notice belongs to
    quint8 cislo = 0;
    COleDateTime datum = InitDatumNull();
    quint16 kod = 0;
    QString cislo_pojist;
    quint8 cizin_pojist = 0;
    QString cislo_pojist1;
    quint8 cizin_pojist1 = 255;
    qint32 zdravpoj_id = 0;
    quint16 informace = 0;
    COleDateTime plati_od = InitDatumNull();
    COleDateTime plati_do = InitDatumNull();
    qint32 pocjed = 0;
    qint32 sazba = 0;
    qint32 hodnota = 0;
    quint16 mesic_zad = 0; // period key of the month the notice was made in
    quint8 zruseno = 0;

    // ---- ordering, numbering and kinds ----
    // The kind in the low byte of `kod` and the phase (1 start, 2 end) in its high byte.
    quint8 GetDruh() const { return quint8(kod & 0xFF); }
    quint8 GetFaze() const { return quint8(kod >> 8); }
    // The group that orders notices of one day: registrations first (1), then the other
    // starts (3, benefits in the protective period 4), the ends (7, benefits 6) and the
    // deregistrations last (9); kind 50 is group 0.
    quint8 GetGroup() const;
    // The same notice: the same number and period key.
    bool IsSameKey(const CAoHlaseniZPS& other) const;
    // Number order with number 0 last: an unnumbered notice comes after every numbered one.
    bool IsNumberAfter(const CAoHlaseniZPS& other) const;
    // An unnumbered notice takes the predecessor's number + 1, or 1 without a predecessor.
    void NumberFrom(const CAoHlaseniZPS* predchozi);
    // Display order: event date (an empty date first), group, insurer, number.
    bool IsAfter(const CAoHlaseniZPS& other) const;
    void SetInfoBit2(bool zapnout);
    void SetCancelled(bool zrusit) { zruseno = zrusit ? 1 : 0; }
};

// The two-character action code of a notice kind: part 1 the start, part 2 the end ("0P" and
// "9O" for a registration); "3?" and "7?" for an unknown kind, empty for any other part.
QString GetActionCode(quint8 druh, int cast);
// The report category of a notice kind: 1 -> 1, 2 -> 2, 3 and 4 -> 3, 5 -> 9, 6 -> 4, 8 -> 5,
// any other 0.
quint8 GetReportCategory(quint8 druh);
// The notice kind of a state-insured category 1 to 10 of item 3014: 1 -> 1, 2 -> 2, 3 and 4
// -> 3, 5 -> 9, 6 -> 4, 8 -> 5; 0 (no notice) for any other category.
quint8 MapKategorieHlaseni(quint8 kategorie);
