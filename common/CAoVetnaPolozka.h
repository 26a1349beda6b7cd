#pragma once

#include "common/CAoVecBaseItem.h"
#include "common/CAoVetnaPolozkaFormat.h"

#include <QString>
#include <QtGlobal>

class CAoMediaStore;
template <class T> class CBoVector;

// One field of a medium's record layout (a row of table DETAIL_MEDIA): its position in the
// header, detail or footer record, the label of the value it carries, its widths, format and
// heading. The inherited order number is `poradi`; the label, export width, flag word, format
// code and format text are the part the value formats merge (CAoVetnaPolozkaFormat).
class CAoVetnaPolozka : public CAoVecBaseItem, public CAoVetnaPolozkaFormat
{
public:
    // Groups of a layout.
    static constexpr quint8 kHlavicka = 1;
    static constexpr quint8 kDetail = 2;
    static constexpr quint8 kPata = 3;
    // Kinds of medium, each naming the column that holds the medium's id.
    static constexpr qint32 kSberneMedium = 1;   // smedium_id
    static constexpr qint32 kUcetniMedium = 2;   // umedium_id
    static constexpr qint32 kPlatebniMedium = 3; // pmedium_id

    CAoVetnaPolozka() = default;
    CAoVetnaPolozka(qint32 detail_id, qint32 medium_id, quint8 skupina, quint8 poradi,
                    qint32 navesti, quint16 info, quint16 sirka_exp, quint16 sirka_op,
                    quint8 format_typ, const QString& format_str, const QString& nadpis,
                    qint32 druh_media);
    CAoVetnaPolozka(const CAoVetnaPolozka&) = default;
    CAoVetnaPolozka& operator=(const CAoVetnaPolozka&) = default;
    ~CAoVetnaPolozka() override = default;

    // Every member equal, the texts compared exactly.
    bool IsEqual(const CAoVetnaPolozka& other) const;
    bool operator==(const CAoVetnaPolozka& other) const { return IsEqual(other); }

    // A new field of the form: every member but the row id.
    void Set(qint32 medium_id, quint8 skupina, quint8 poradi, qint32 navesti, quint16 info,
             quint16 sirka_exp, quint16 sirka_op, quint8 format_typ, const QString& format_str,
             const QString& nadpis, qint32 druh_media);
    // An edited field: the row, the medium, the group and the kind stay.
    void SetHodnoty(quint8 poradi, qint32 navesti, quint16 info, quint16 sirka_exp,
                    quint16 sirka_op, quint8 format_typ, const QString& format_str,
                    const QString& nadpis);

    // The flag word: bit 0 CR LF after the field, bit 1 fixed length, bits 2-3 the column's
    // alignment in print, bits 4-6 the alignment in the file, bit 7 no separator after the
    // field, bit 8 the field in quotes.
    int IsCrLf() const { return m_wPriznaky & 0x001 ? 1 : 0; }
    int IsPevnaDelka() const { return m_wPriznaky & 0x002 ? 1 : 0; }
    int GetZarovnaniSloupce() const { return (m_wPriznaky >> 2) & 0x3; }
    int GetZarovnaniExportu() const { return (m_wPriznaky >> 4) & 0x7; }
    int IsBezOddelovace() const { return m_wPriznaky & 0x080 ? 1 : 0; }
    int IsUvozovky() const { return m_wPriznaky & 0x100 ? 1 : 0; }
    // Builds the flag word from its parts (the alignments or-ed in as given) and keeps it.
    quint16 SetInfo(bool crLf, bool pevnaDelka, int zarovnaniSloupce, int zarovnaniExportu,
                    bool bezOddelovace, bool uvozovky);

    // Stores the field as a new row; the id the program fixed before the insert, else 0 (the
    // id is not written back into the field).
    qint32 DbInsert(CAoMediaStore& store) const;
    // Writes the field into the row of `predchozi`, or into its own row when none is given.
    void DbUpdate(CAoMediaStore& store, const CAoVetnaPolozka* predchozi = nullptr) const;
    void DbDelete(CAoMediaStore& store) const;

    qint32 m_lDetailId = 0;  // detail_id; 0 for a field not stored yet
    qint32 m_lMediumId = 0;  // the owning medium
    quint8 m_bSkupina = 0;   // skupina: 1 header, 2 detail, 3 footer
    quint16 m_wSirkaOp = 0;  // sirka_op: width of the column on screen and in print
    QString m_sNadpis;       // nadpis: the column's heading
    qint32 m_lDruhMedia = 0; // kSberneMedium, kUcetniMedium or kPlatebniMedium (not stored)
};

// Writes what distinguishes the edited layout group from the group as loaded, row by row in
// position: a changed item is written into the loaded row at its place, items beyond the
// loaded ones are inserted, loaded rows beyond the edited ones are deleted. The caller holds
// the transaction scope.
void SaveChanges(const CBoVector<CAoVetnaPolozka>& upravene,
                 const CBoVector<CAoVetnaPolozka>& nactene, CAoMediaStore& store);
