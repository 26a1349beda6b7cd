#pragma once

#include <QString>
#include <QVariant>
#include <array>

// The values a user gives for the placeholders ":1" to ":5" of a report's SQL query: a text, a
// number or nothing (an unused placeholder) each, bound to the statement as values, and whether
// the report's columns are to be rewritten by the query's.
struct CAoDotazHodnoty
{
    static constexpr int kPocet = 5;
    std::array<QVariant, kPocet> hodnoty;
    bool prepsat = false;
};

// What the SQL parameter window asks: a value for each placeholder ":1" to ":5" the statement
// uses, with a flag that takes the value as a text rather than a number, and whether the
// report's columns follow the query's. Confirming checks the values in order and that the
// statement stays a plain query.
class CBoKSqlParamWiz
{
public:
    static constexpr int kPocet = CAoDotazHodnoty::kPocet;
    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaChybiParametr = 253; // "Není zadán %d. parametr SQL příkazu!"
    static constexpr int kChybaSyntaxe = 15515;
    // A value that is to be bound as a number must be one.
    static constexpr int kChybaCislo = 16981;

    explicit CBoKSqlParamWiz(const QString& sql);

    const QString& GetSql() const { return m_sql; }
    // Whether the statement contains ":n" (n from 1 to 5).
    bool IsPouzity(int n) const { return n >= 1 && n <= kPocet && m_pouzity[n - 1]; }

    // 0 when the values and the statement pass; else the result code, with the number of the
    // parameter at fault in `parametr` (0 for the statement).
    int Potvrdit(int& parametr);
    // The values as the last successful Potvrdit took them; no values before.
    const CAoDotazHodnoty& GetVysledek() const { return m_vysledek; }

    std::array<QString, kPocet> m_hodnoty;
    std::array<bool, kPocet> m_text{};
    bool m_prepsat = false;

private:
    QString m_sql;
    std::array<bool, kPocet> m_pouzity{};
    CAoDotazHodnoty m_vysledek;
};
