#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

struct CAoFiltrPlatba;

// The rules that the filters of collecting and payment media share when they test a payment.

// The groups of payments that a filter's boxes select.
enum class SkupinaPlatby
{
    Zadna,
    Ostatni,
    PenzFondy,
    Zalohy,
    Odvody,
    ZivPojisteni,
    Exekuce,
    Vyzivne,
    Sporeni,
    Pujcky,
    Vyplaty,
};

// The group of a payment by its wage-component code, for a code that the box table does not
// name by the calculation method of its component (85 and 86, with `metodyZamestnavatele`
// also 87 and 88), else 5004 to 5096 as other deductions, else `zbyvajici`.
SkupinaPlatby GetSkupinaPlatby(quint16 kod, quint8 vypocet, bool metodyZamestnavatele,
                               SkupinaPlatby zbyvajici);

// The bits of a filter's way word that clear the boxes of the groups, in the order of
// SkupinaPlatby from Ostatni on.
using BityBoxu = std::array<qint32, 10>;
// The bit of the group's box; 0 for Zadna.
qint32 GetBitBoxu(SkupinaPlatby skupina, const BityBoxu& bity);

// A filter text matches when empty or equal to the item's text, both trimmed of blanks.
bool IsFiltrTextShodny(const QString& filtr, const QString& polozka);

// The account pattern: 6 prefix and 10 number positions, a blank matching any character.
bool IsVzorUctuShodny(const QString& vzor, const QString& predcisli, const QString& cislo);

// The bank code left-padded with zeros to four characters.
QString DoplnUstav(const QString& ustav);

// The account pattern for display: prefix part, " - ", number part, blanks shown as "_".
QString FormatVzorUctu(const QString& vzor);

// The three payment symbols of a bank filter against those of the payment.
bool IsSymbolyShodne(const QString& varsymb, const QString& konsymb, const QString& specsymb,
                     const CAoFiltrPlatba& platba);

// The way word and the six texts that both kinds of media filters carry.
template <class Filtr>
void SetSpolecneHodnoty(Filtr& filtr, qint32 zpusob, const QString& cislo_uctu,
                        const QString& varsymb, const QString& konsymb, const QString& specsymb,
                        const QString& popis, const QString& cislo_pobocky)
{
    filtr.zpusob = zpusob;
    filtr.cislo_uctu = cislo_uctu;
    filtr.varsymb = varsymb;
    filtr.konsymb = konsymb;
    filtr.specsymb = specsymb;
    filtr.popis = popis;
    filtr.cislo_pobocky = cislo_pobocky;
}

// Number, id, way word and texts of two filters of one kind are equal (texts exactly).
template <class Filtr> bool IsSpolecneShodne(const Filtr& a, const Filtr& b)
{
    return a.cislo == b.cislo && a.filtr_id == b.filtr_id && a.zpusob == b.zpusob &&
           a.cislo_uctu == b.cislo_uctu && a.varsymb == b.varsymb && a.konsymb == b.konsymb &&
           a.specsymb == b.specsymb && a.popis == b.popis && a.cislo_pobocky == b.cislo_pobocky;
}
