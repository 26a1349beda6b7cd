#pragma once

// The rows of a report work table written through the schema description. A table's row
// binding names each column once with the value a row writes to it:
//
//   struct VazbaPrehlZdrp
//   {
//       static constexpr const char* kTabulka = "ZSEST_PREHL_ZDRP";
//       template <class Pruchod>
//       void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
//       {
//           p("firma_id", r.firmaId);
//           p("uzivatel_id", k.uzivatelId);
//           ...
//       }
//   };
//
// A table described once (db/recordsets/ZsestPopis.h) names each column with its type and
// width as well, `p(Zsest::Long("firma_id"), k.firmaId)`: its INSERT takes the widths from the
// description and leaves out the columns no row writes. The other bindings' columns are
// checked against the table's schema once. The INSERT is composed once per table and run (a
// placeholder for each column), and each row's values are bound: a number as a number, an
// empty text and an invalid date as NULL.
//
// A binding whose row the store also reads back takes the row and the run by forwarding
// references (`Z&& r, K&& k`): the same column list then reads a row into the members, the
// run's columns into a context of no further use (SestavyTabulka::Nacti).

#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoVazbaRadkuSloupce.h"
#include "db/CDaoZapisRadku.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

class CDaoODBCDatabase;
class CDaoODBCRecordset;

namespace SestavyVazba {

// The values of a row by their own types; the server kinds get from them the QVariants they
// take (CDaoHodnotaZapisu::JakoVariant).
struct Hodnoty
{
    int druhDatabaze = 1;
    CDaoPridavaniHodnot hodnoty;
    void operator()(const char*, const QString& text);
    void operator()(const char*, const COleDateTime& datum);
    // A value stored as it is (NULL as an invalid QVariant).
    void operator()(const char*, const QVariant& hodnota) { hodnoty(hodnota); }
    // A described column: its value unless no row writes it.
    template <class T> void operator()(const CDaoSloupec& sloupec, const T& hodnota)
    {
        if (sloupec.zapis)
            (*this)(sloupec.nazev, hodnota);
    }
    template <class T> void operator()(const char*, const T& cislo)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "a column of 32 bits or fewer");
        hodnoty(qint32(cislo));
    }
};

// The written-and-read column helpers of the descriptions (db/recordsets/ZsestPopis.h).
using Zsest::TextDoSirky;
using Zsest::Upraveny;

// The columns a row writes, in the binding's order (a described column left out when no row
// writes it).
struct Zapisovane
{
    QStringList sloupce;
    std::vector<int> sirky; // of the described columns, each text's width, 0 for other types
    bool popsane = true;    // every column described
    template <class T> void operator()(const char* sloupec, const T&)
    {
        sloupce.append(QString::fromLatin1(sloupec));
        popsane = false;
    }
    template <class T> void operator()(const CDaoSloupec& sloupec, const T&)
    {
        if (!sloupec.zapis)
            return;
        sloupce.append(QString::fromLatin1(sloupec.nazev));
        sirky.push_back(sloupec.typ == CDaoColumnType::Text ? sloupec.sirka : 0);
    }
};

} // namespace SestavyVazba

// A write slot of a store must be open for writing (CDaoException otherwise, as a write to a
// recordset that is not).
void PozadovatZapis(const CDaoODBCRecordset& slot);

// The INSERT of a table and its columns, composed once. Raises std::logic_error when the table
// or a column is not in the schema.
class SestavyVlozeni
{
public:
    SestavyVlozeni(const QString& tabulka, const QStringList& sloupce);
    // The INSERT of a described table: the text widths of its columns (0 where there is none)
    // are the description's, not looked up in the schema.
    SestavyVlozeni(const QString& tabulka, const QStringList& sloupce, std::vector<int> sirky);

    // "INSERT INTO <table> (<columns>) VALUES (" and the whole statement with a "?" for each
    // column.
    const QString& GetHlava() const { return m_hlava; }
    const QString& GetPrikaz() const { return m_prikaz; }

    // Runs the INSERT of one row: prepared, the values bound, on the desktop kind; composed
    // with the values as literals on the server kinds. A failure is passed on (CDaoException).
    void Zapsat(CDaoODBCDatabase& database, const CDaoRadekZapisu& hodnoty) const;
    // The width rule of every write first: a text wider than its column is refused with
    // CDaoException (the field too small), nothing is written.
    void ZapsatVeSirce(CDaoODBCDatabase& database, const CDaoRadekZapisu& hodnoty) const;

    // The rows one INSERT of the desktop kind writes together (1 where the table's columns
    // leave room for one row only): a statement run once per row cost the database more
    // than the row's own insertion.
    std::size_t GetRadkuDavky() const { return m_radkuDavky; }
    // The values one row of the INSERT binds.
    std::size_t GetHodnotRadku() const { return std::size_t(m_sloupce.size()); }
    // Writes GetRadkuDavky() rows in one prepared INSERT on the desktop kind, their values
    // one row after the other, in their order; every row's texts pass the width rule first.
    void ZapsatDavkuVeSirce(CDaoODBCDatabase& database, const CDaoRadekZapisu& hodnoty) const;

private:
    void slozit();
    // The width rule over the rows of `hodnoty` (a multiple of the columns).
    void zkontrolovatSirky(const CDaoRadekZapisu& hodnoty) const;

    QString m_tabulka;
    QStringList m_sloupce;
    std::vector<int> m_sirky; // the text width of each column, 0 where there is none
    // The columns with a width, in their order: the rule has nothing to check in the others,
    // and most columns of a work table are numbers.
    std::vector<qsizetype> m_sirokeSloupce;
    QString m_hlava;
    QString m_prikaz;
    // The same INSERT of one row as the block of employees read ahead is told of it.
    CDaoZapisRadku m_zapis;
    std::size_t m_radkuDavky = 1;
    QString m_prikazDavky; // the INSERT of m_radkuDavky rows
};

template <class Vazba> class SestavyTabulka
{
public:
    using Zapis = typename Vazba::Zapis;

    SestavyTabulka() : m_vlozeni(vlozeni()) {}

    const SestavyVlozeni& GetVlozeni() const { return m_vlozeni; }

    CDaoRadekZapisu Hodnoty(int druhDatabaze, const Zapis& radek,
                            const SestavyKontext& kontext) const
    {
        CDaoRadekZapisu hodnoty;
        Pripojit(druhDatabaze, radek, kontext, hodnoty);
        return hodnoty;
    }
    // The same values in `hodnoty`, whose room is kept: a writer of row after row allocates
    // the row once.
    void Hodnoty(int druhDatabaze, const Zapis& radek, const SestavyKontext& kontext,
                 CDaoRadekZapisu& hodnoty) const
    {
        hodnoty.clear();
        Pripojit(druhDatabaze, radek, kontext, hodnoty);
    }
    // The same values after those `hodnoty` holds: the rows of one INSERT are made one after
    // the other in its one list, none in a list of its own first.
    void Pripojit(int druhDatabaze, const Zapis& radek, const SestavyKontext& kontext,
                  CDaoRadekZapisu& hodnoty) const
    {
        SestavyVazba::Hodnoty pruchod{druhDatabaze, {std::move(hodnoty), std::size_t(m_pocet)}};
        Vazba()(pruchod, radek, kontext);
        hodnoty = pruchod.hodnoty.Vzit();
    }

    // The bound members of `radek` from the current row of an open recordset of the table,
    // each value converted as the schema types its column (defined in SestavyCteni.h).
    static void Nacti(const CDaoODBCRecordset& rs, Zapis& radek);

    // The columns the INSERT writes.
    static QStringList sloupce()
    {
        SestavyVazba::Zapisovane pruchod;
        Vazba()(pruchod, Zapis{}, SestavyKontext{});
        return pruchod.sloupce;
    }
    // Every column the binding names, as a row is read back.
    static QStringList cteneSloupce()
    {
        CDaoVazbaRadku::Sloupce pruchod;
        Vazba()(pruchod, Zapis{}, SestavyKontext{});
        return pruchod.sloupce;
    }

private:
    // A described table's INSERT takes its widths from the description.
    static SestavyVlozeni vlozeni()
    {
        SestavyVazba::Zapisovane pruchod;
        Vazba()(pruchod, Zapis{}, SestavyKontext{});
        const QString tabulka = QString::fromLatin1(Vazba::kTabulka);
        if (pruchod.popsane)
            return SestavyVlozeni(tabulka, pruchod.sloupce, std::move(pruchod.sirky));
        return SestavyVlozeni(tabulka, pruchod.sloupce);
    }

    SestavyVlozeni m_vlozeni;
    qsizetype m_pocet = sloupce().size();
};
