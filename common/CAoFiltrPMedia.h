#pragma once

#include <QString>
#include <QtGlobal>

class CAoMediaStore;
struct CAoFiltrPlatba;

// One filter of a payment medium (table FILTR_PMEDIA): which bank payments the medium takes.
class CAoFiltrPMedia
{
public:
    // The priority code in the low 16 bits of `zpusob`; any priority.
    static constexpr qint32 kPrioritaNezadana = 100;
    // Switches of the filter form, stored inverted: a set bit means the box is cleared.
    static constexpr qint32 kBezZaloh = 0x10000;
    static constexpr qint32 kBezPenzFondu = 0x20000;
    static constexpr qint32 kBezZivPojisteni = 0x40000;
    static constexpr qint32 kBezExekuci = 0x80000;
    static constexpr qint32 kBezVyzivneho = 0x100000;
    static constexpr qint32 kBezPujcek = 0x200000;
    static constexpr qint32 kBezSporeni = 0x400000;
    static constexpr qint32 kBezOstatnichSrazek = 0x800000;
    static constexpr qint32 kBezVyplat = 0x1000000;
    static constexpr qint32 kBezOdvodu = 0x2000000;

    CAoFiltrPMedia() = default;
    CAoFiltrPMedia(qint32 filtr_id, qint32 pmedium_id, qint32 zpusob, const QString& cislo_uctu,
                   const QString& varsymb, const QString& konsymb, const QString& specsymb,
                   const QString& popis, const QString& cislo_pobocky, quint16 cislo);
    CAoFiltrPMedia(const CAoFiltrPMedia&) = default;
    CAoFiltrPMedia& operator=(const CAoFiltrPMedia&) = default;
    virtual ~CAoFiltrPMedia() = default;

    bool IsEqual(const CAoFiltrPMedia& other) const;
    // Numbers a new filter after the last one of its list.
    void Ocisluj(const CAoFiltrPMedia* posledni);
    void SetHodnoty(qint32 zpusob, const QString& cislo_uctu, const QString& varsymb,
                    const QString& konsymb, const QString& specsymb, const QString& popis,
                    const QString& cislo_pobocky);

    QString FormatUcet() const;
    QString FormatPriorita() const;
    int GetPriorita() const { return zpusob & 0xFFFF; }

    // Stores the filter as a new row; a filter without a medium takes `medium`. The id the
    // program fixed before the insert, else 0 (the database numbers the row).
    qint32 DbInsert(CAoMediaStore& store, qint32 medium);
    // Writes the filter into the row of `predchozi` (the filter as loaded).
    void DbUpdate(CAoMediaStore& store, const CAoFiltrPMedia& predchozi) const;
    void DbDelete(CAoMediaStore& store) const;

    // Whether the filter assigns the payment to its medium (the medium's kind is the
    // caller's test).
    bool IsPlatbaShodna(const CAoFiltrPlatba& platba) const;

    quint16 cislo = 0;
    qint32 filtr_id = 0;
    qint32 pmedium_id = 0;
    qint32 zpusob = 0;
    QString cislo_uctu;
    QString varsymb;
    QString konsymb;
    QString specsymb;
    QString popis;
    QString cislo_pobocky; // bank code

private:
    bool IsKodPovolen(const CAoFiltrPlatba& platba) const;
};
