#pragma once

// The read of a report work table composed from the schema description: the columns and the
// aggregates a store asks for, each column checked against the table's columns, then the
// store's condition (its values bound), grouping and order. A store says what it reads, not
// how the statement is spelled:
//
//   SestavyDotaz(VazbaZmenyZP::kTabulka)
//       .Sloupec("zdravpoj_id").Sloupec("mesic").Pocet("pocet")
//       .Kde(filtr).Seskupit({"zdravpoj_id", "mesic"}).Seradit("1, 2");
//
// Without columns the statement reads every column of the table. A derived table counts or
// adds up the rows of another read (SestavyDotaz::Nad).

#include "db/CDaoSqlText.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

class SestavyDotaz
{
public:
    // Raises std::logic_error when the table (or view) is not in the schema.
    explicit SestavyDotaz(const char* tabulka);
    // The read over the rows of `vnitrni` as a derived table (its columns are the names the
    // inner read gives them); `druhDatabaze` spells the derived table's end for its kind.
    static SestavyDotaz Nad(const SestavyDotaz& vnitrni, int druhDatabaze);

    // A column, under `jmeno` when given. Raises std::logic_error for a column the table does
    // not have.
    SestavyDotaz& Sloupec(const char* sloupec, const char* jmeno = nullptr);
    SestavyDotaz& Sloupce(std::initializer_list<const char*> sloupce);
    // The number of rows (of the rows where the column is not NULL), the sum, the largest and
    // the smallest value of a column, each under its name.
    SestavyDotaz& Pocet(const char* jmeno, const char* sloupec = nullptr);
    SestavyDotaz& Soucet(const char* sloupec, const char* jmeno);
    SestavyDotaz& Nejvetsi(const char* sloupec, const char* jmeno);
    SestavyDotaz& Nejmensi(const char* sloupec, const char* jmeno);
    // The condition of the rows read, its values bound; several conditions are joined by
    // "AND".
    SestavyDotaz& Kde(const CDaoSqlText& podminka);
    SestavyDotaz& Seskupit(std::initializer_list<const char*> sloupce);
    // The order (column names or positions) the database gives the rows in.
    SestavyDotaz& Seradit(const QString& trideni);

    CDaoSqlText Text() const;

private:
    SestavyDotaz() = default;
    QString sloupec(const char* nazev) const;
    bool maSloupec(const QString& nazev) const;

    QString m_tabulka;
    // The inner read of a derived table and its end.
    std::shared_ptr<const SestavyDotaz> m_vnitrni;
    QString m_konecVnitrniho;
    QStringList m_vyrazy;
    CDaoSqlText m_podminka;
    QStringList m_skupiny;
    QString m_trideni;
};
