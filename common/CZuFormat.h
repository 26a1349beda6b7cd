#pragma once

#include "common/CAoParamDDX.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

struct CAoVetnaPolozkaFormat;

// A value that cannot be converted to the type its format code needs (a text under a numeric
// code, for example).
class CZuFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The catalogue of value formats of the user-defined reports, the media record layouts and the
// exports: every value has a kind (1 text, 2 whole number, 3 number x 100, 4 number x 1000,
// 5 whole crowns, 6 hundredths, 7 minutes, 8 days x 100, 9 date, 10 logical value, 11 real
// number, 12 XML element), and each kind allows a list of format codes (1 to 69) that turn the
// value into its text.
class CZuFormat
{
public:
    CZuFormat();
    virtual ~CZuFormat() = default;
    CZuFormat(const CZuFormat&) = default;
    CZuFormat& operator=(const CZuFormat&) = default;

    void PridejFormat(int druh, int kod);
    void NastavNazev(int kod, const QString& nazev);

    // String 6221 + kind.
    QString GetNazevDruhu(int druh) const;

    // Lists the codes of a kind (-1: of every kind) in their order: ZacniDruh, then DalsiFormat
    // until it returns false (with 0).
    void ZacniDruh(int druh);
    bool DalsiFormat(int& kod);

    // The code's name; "Nenalezen popis pro formát číslo " and the code for unknown codes.
    QString GetNazevFormatu(int kod) const;

    // The value's text by the code; empty for an empty value, for codes 49, 60 to 65 and codes
    // outside 1 to 69. Throws CZuFormatError when the value cannot be converted.
    QString FormatHodnota(int kod, const QVariant& hodnota) const;
    // The text of a numeric value held as a real number, for the numeric codes only.
    QString FormatCislo(int kod, const QVariant& hodnota) const;
    // FormatCislo of koruny x 100 + halere.
    QString FormatKcHal(int kod, qint32 koruny, qint32 halere) const;
    // The value as a date formatted by the pattern ("%d.%m.%Y"); empty when it is not a valid
    // date or is the zero date.
    static void FormatDatumVzor(QString& text, const QString& vzor, const QVariant& hodnota);

    // The hours texts of code 11 follow these exchange parameters (the period state's).
    void SetParamDDX(const CAoParamDDX& param) { m_param = param; }
    const CAoParamDDX& GetParamDDX() const { return m_param; }

private:
    // (kind, code), ordered by kind and within a kind by registration.
    std::vector<std::pair<int, int>> m_druhy;
    std::map<int, QString> m_nazvy;
    int m_iDruh = -1;
    std::size_t m_pozice = 0;
    CAoParamDDX m_param;
};

// Merges a number item of a media record layout (labels 14, 16, 60, 107 and 108) with the
// constant that follows it and gives its decimal part, adjusting the item's format code.
// True when merged: the item then covers the constant's width and flags 0 and 7, and the
// caller drops the constant. `dalsi` is null when the item is the last one.
bool SloucitPolozkyVety(CAoVetnaPolozkaFormat& polozka, const CAoVetnaPolozkaFormat* dalsi);
