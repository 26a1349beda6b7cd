#pragma once

#include <QString>
#include <QtGlobal>

class CAoMediaStore;
struct CAoFiltrPlatba;

// One filter of a collecting medium (table FILTR_MEDIA): which payments the medium takes.
class CAoFiltrMedia
{
public:
    // The way of payment in the low four bits of `zpusob`.
    static constexpr qint32 kHotove = 0;
    static constexpr qint32 kNaAdresu = 2;
    static constexpr qint32 kNaUcet = 3;
    // Switches of the filter form, stored inverted: a set bit means the box is cleared.
    static constexpr qint32 kBezOstatnichSrazek = 0x10;
    static constexpr qint32 kBezPenzFondu = 0x20;
    static constexpr qint32 kBezZaloh = 0x40;
    static constexpr qint32 kBezOdvodu = 0x80;
    static constexpr qint32 kBezZivPojisteni = 0x100;
    static constexpr qint32 kBezExekuci = 0x200;
    static constexpr qint32 kBezVyzivneho = 0x400;
    static constexpr qint32 kBezSporeni = 0x800;
    static constexpr qint32 kBezPujcek = 0x1000;
    static constexpr qint32 kBezVyplat = 0x2000;
    static constexpr qint32 kNejenBankaSbernehoUctu = 0x4000;
    static constexpr qint32 kBezShodyDebetu = 0x8000;

    CAoFiltrMedia() = default;
    CAoFiltrMedia(qint32 filtr_id, qint32 smedium_id, qint32 zpusob, const QString& cislo_uctu,
                  const QString& varsymb, const QString& konsymb, const QString& specsymb,
                  const QString& popis, const QString& cislo_pobocky, qint32 filtr_utvar,
                  qint32 filtr_zdr, qint32 filtr_divize, qint32 filtr_str, qint32 filtr_cin,
                  qint32 filtr_zak, quint16 cislo);
    CAoFiltrMedia(const CAoFiltrMedia&) = default;
    CAoFiltrMedia& operator=(const CAoFiltrMedia&) = default;
    virtual ~CAoFiltrMedia() = default;

    bool IsEqual(const CAoFiltrMedia& other) const;
    // Numbers a new filter after the last one of its list.
    void Ocisluj(const CAoFiltrMedia* posledni);
    void SetHodnoty(qint32 zpusob, const QString& cislo_uctu, const QString& varsymb,
                    const QString& konsymb, const QString& specsymb, const QString& popis,
                    const QString& cislo_pobocky, qint32 filtr_utvar, qint32 filtr_zdr,
                    qint32 filtr_divize, qint32 filtr_str, qint32 filtr_cin, qint32 filtr_zak);

    QString FormatUcet() const;
    QString FormatZpusob() const;

    // Stores the filter as a new row; a filter without a medium takes `medium`. The id the
    // program fixed before the insert, else 0 (the database numbers the row).
    qint32 DbInsert(CAoMediaStore& store, qint32 medium);
    // Writes the filter into the row of `predchozi` (the filter as loaded).
    void DbUpdate(CAoMediaStore& store, const CAoFiltrMedia& predchozi) const;
    void DbDelete(CAoMediaStore& store) const;

    // Whether the filter assigns the payment to its medium (the medium's kind is the
    // caller's test).
    bool IsPlatbaShodna(const CAoFiltrPlatba& platba) const;

    quint16 cislo = 0;
    qint32 filtr_id = 0;
    qint32 smedium_id = 0;
    qint32 zpusob = 0;
    QString cislo_uctu;
    QString varsymb;
    QString konsymb;
    QString specsymb;
    QString popis;
    QString cislo_pobocky;
    qint32 filtr_utvar = 0;
    qint32 filtr_zdr = 0;
    qint32 filtr_divize = 0;
    qint32 filtr_str = 0;
    qint32 filtr_cin = 0;
    qint32 filtr_zak = 0;

private:
    bool IsKodPovolen(const CAoFiltrPlatba& platba) const;
    bool IsOrganizaceShodna(const CAoFiltrPlatba& platba) const;
    bool IsBankaShodna(const CAoFiltrPlatba& platba) const;
};
