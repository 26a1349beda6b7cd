#pragma once

// A report work table described once. Its row binding names every column of the table, in the
// table's column order, with its type, its text width and the value a row writes to it (a
// member of the row struct, a value of the run):
//
//   struct VazbaDanPrijmy
//   {
//       static constexpr const char* kTabulka = "ZSEST_DAN_PRIJMY";
//       using Zapis = CAoDanPrijmyData;
//       template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
//       {
//           p(Zsest::Long("firma_id"), k.firmaId);
//           p(Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
//           ...
//       }
//   };
//
// From that one walk come the table's columns in the schema (Zsest::Sloupce), its recordset
// (CDaoSestTabulka, db/recordsets/CDaoSestTabulka.h), the INSERT of its rows and their values and
// the read of a row back into the members (reports/stores/SestavyTabulka.h). A column that the
// table keeps but no row writes is named `.BezZapisu()`: it is in the schema and read back, and
// left out of the INSERT.

#include "common/TruncateText.h"
#include "db/CDaoColumnType.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <type_traits>

// What a row takes from the run rather than from its source: the report user, whose rows
// these are, the firm and the data code of the store.
struct SestavyKontext
{
    qint32 firmaId = 0;
    qint32 uzivatelId = 0;
    quint16 kodData = 0;
};

// One column of a work table: its name, its type, its text width (0 for other types) and
// whether a row writes it. Passes that need the name only take it as a `const char*`.
struct CDaoSloupec
{
    const char* nazev;
    CDaoColumnType typ;
    int sirka = 0;
    bool zapis = true;

    constexpr operator const char*() const { return nazev; }
    constexpr CDaoSloupec BezZapisu() const { return {nazev, typ, sirka, false}; }
};

namespace Zsest {

// The maker of the columns of one type: Zsest::Long("firma_id").
template <CDaoColumnType T> struct Typ
{
    constexpr CDaoSloupec operator()(const char* nazev) const { return {nazev, T}; }
};
inline constexpr Typ<CDaoColumnType::Long> Long{};
inline constexpr Typ<CDaoColumnType::Short> Short{};
inline constexpr Typ<CDaoColumnType::Byte> Byte{};
inline constexpr Typ<CDaoColumnType::Bool> Bool{};
inline constexpr Typ<CDaoColumnType::Double> Double{};
inline constexpr Typ<CDaoColumnType::Currency> Currency{};
inline constexpr Typ<CDaoColumnType::DateTime> Datum{};
inline constexpr Typ<CDaoColumnType::Memo> Memo{};
// A text column cut to its width.
constexpr CDaoSloupec Text(const char* nazev, int sirka)
{
    return {nazev, CDaoColumnType::Text, sirka};
}

// The walk that gathers the columns of a table as the schema keeps them.
struct Popis
{
    QList<CDaoColumnInfo> sloupce;
    template <class T> void operator()(const CDaoSloupec& sloupec, const T&)
    {
        sloupce.append({QString::fromLatin1(sloupec.nazev), sloupec.typ, sloupec.sirka});
    }
};

// The columns of the binding's table, in its order.
template <class Vazba> QList<CDaoColumnInfo> Sloupce()
{
    Popis pruchod;
    Vazba()(pruchod, typename Vazba::Zapis{}, SestavyKontext{});
    return pruchod.sloupce;
}

// A column written as `zapis` turns the member (a text cut, a number narrowed), read into the
// member as it stands.
template <class Pruchod, class S, class T, class F>
void Upraveny(Pruchod& p, const S& sloupec, T& hodnota, F zapis)
{
    if constexpr (std::is_const_v<T>)
        p(sloupec, zapis(hodnota));
    else
        p(sloupec, hodnota);
}

// A text written cut to `sirka` characters, read as it stands.
template <class Pruchod, class S, class T>
void TextDoSirky(Pruchod& p, const S& sloupec, T& text, qsizetype sirka)
{
    if constexpr (std::is_const_v<T>)
        p(sloupec, text.left(sirka));
    else
        p(sloupec, text);
}

// The same cut to the column's own width.
template <class Pruchod, class T> void TextDoSirky(Pruchod& p, const CDaoSloupec& sloupec, T& text)
{
    TextDoSirky(p, sloupec, text, sloupec.sirka);
}

// A text written as TruncateText cuts it to `sirka` characters (its last ones "..."), read as
// it stands.
template <class Pruchod, class S, class T>
void Zkraceny(Pruchod& p, const S& sloupec, T& text, int sirka)
{
    if constexpr (std::is_const_v<T>)
        p(sloupec, TruncateText(text, sirka));
    else
        p(sloupec, text);
}

// The same cut to the column's own width, the usual case.
template <class Pruchod, class T> void Zkraceny(Pruchod& p, const CDaoSloupec& sloupec, T& text)
{
    Zkraceny(p, sloupec, text, sloupec.sirka);
}

// A number kept in a short column (one above 32767 stored as its negative), read back as
// the number it was.
template <class Pruchod, class T> void KratkeCislo(Pruchod& p, const CDaoSloupec& sloupec, T& cislo)
{
    Upraveny(p, sloupec, cislo, [](quint16 c) { return static_cast<qint16>(c); });
}

} // namespace Zsest
