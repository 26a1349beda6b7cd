#pragma once

#include "common/CZuFormat.h"
#include "platform/COleDateTime.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QVariant>

class CAoVetnaPolozka;

// The value of a medium field code before it is formatted, with the kind it is formatted as.
struct CAoHodnotaPole
{
    enum Druh
    {
        Zadna,
        Text,
        Cislo,
        Castka,
        Datum,
        DatumCas,
        Neformatovana
    };
    Druh druh = Zadna;
    QVariant hodnota;

    static CAoHodnotaPole Textu(const QString& text) { return {Text, QVariant(text)}; }
    static CAoHodnotaPole Cisla(qint32 cislo) { return {Cislo, QVariant(cislo)}; }
    static CAoHodnotaPole Datumu(const COleDateTime& datum)
    {
        return {Datum, QVariant::fromValue(datum)};
    }
};

// Line `index` (from 0) of a text of lines separated by "\n"; empty when it has fewer.
QString RadekPole(const QString& text, int index);

// The value of the codes that read the payment row alone and mean the same in the payment and
// the collecting media: currency, payment kind, rest, fee, dates, the payee's and the payer's
// names, accounts and symbols, branch, advice lines, the employee's name, unit and numbers,
// the codes and media ids of the row. Other codes give no value (`Zadna`).
CAoHodnotaPole HodnotaPlatby(const CAoPlatbaRadek& platba, qint32 kod);

// The value formatted by the field's format code; an invalid date gives an empty text. A
// value the format cannot show stops the export (CBoExportChyba naming the field).
QString FormatHodnotaPole(const CZuFormat& formaty, int format, const CAoHodnotaPole& hodnota,
                          const QString& nadpis);

// A formatted value as the medium's field writes it: padded to its width for a fixed-length
// field (else cut to the width when one is set), after the field's label unless the label is
// a constant, in quotes when the field says so.
QString TextPoleMedia(const CAoVetnaPolozka& polozka, const QString& hodnota);
