#pragma once

#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"

#include <QtGlobal>
#include <array>
#include <optional>

class CAoMediaStore;
class CDaoZulpasDataMedia;
class CBoFormKontext;

// The record layout of one collecting medium as the layout list edits it: per section (1 the
// header record, 2 the body record, 3 the closing record) the items as loaded and a working
// copy, numbered 1, 2, 3 ... without gaps, and an item copied for pasting. Changes stay in the
// working copies until they are saved; the save writes only what differs from what was loaded.
class CBoVetnePolozky
{
public:
    static constexpr int kSkupin = 3;
    // The order number is a byte.
    static constexpr int kMaxPolozek = 255;

    // Reads the layout of the medium (collecting media); the number of items read.
    int Load(CDaoZulpasDataMedia& data, qint32 firma, qint32 medium);
    // The same of the open firm's data set; none without an open firm.
    int Load(const CBoFormKontext& kontext, qint32 medium);

    qint32 GetMedium() const { return m_medium; }
    // The working items of a section (1 to 3).
    const CBoVector<CAoVetnaPolozka>& Polozky(quint8 skupina) const;
    const CAoVetnaPolozka* Najit(quint8 skupina, quint8 poradi) const;

    // Inserts before the first item whose order is equal or greater (at the end when none);
    // the items after it move one down. False when the section is full.
    bool Vlozit(const CAoVetnaPolozka& polozka);
    // Removes the item; the items after it move one up.
    bool Odebrat(quint8 skupina, quint8 poradi);
    // The item takes the order `na`; the items between move.
    bool Presunout(quint8 skupina, quint8 od, quint8 na);
    // The item at `poradi` takes the values of `upravena` and moves to its order number.
    bool Zmenit(quint8 skupina, quint8 poradi, const CAoVetnaPolozka& upravena);
    // The group's count of items + 1: the number a new item at its end gets.
    int GetDalsiCislo(quint8 skupina) const { return int(Polozky(skupina).GetSize()) + 1; }
    // Every group replaced by the default layout of a collecting medium of kind `druh`.
    void Prednastavit(int druh);

    // The item kept for pasting (all its fields).
    bool Kopirovat(quint8 skupina, quint8 poradi);
    bool MaSchranku() const { return m_schranka.has_value(); }
    // A copy of the kept item at the end of its section; false when none is kept or the
    // section is full.
    bool Vlozit();

    bool IsZmeneno() const;
    // Writes the differences of every section through the store, in the caller's transaction.
    // Rows written for new items get their ids in the table only: editing goes on after a
    // new Load.
    void Ulozit(CAoMediaStore& store);

private:
    CBoVector<CAoVetnaPolozka>& pracovni(quint8 skupina);
    static bool platnaSkupina(quint8 skupina) { return skupina >= 1 && skupina <= kSkupin; }

    qint32 m_medium = 0;
    std::array<CBoVector<CAoVetnaPolozka>, kSkupin> m_nactene;
    std::array<CBoVector<CAoVetnaPolozka>, kSkupin> m_pracovni;
    std::optional<CAoVetnaPolozka> m_schranka;
};
