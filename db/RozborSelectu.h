#pragma once

#include <QStringView>
#include <optional>

// The shapes of select the block of employees answers, told from a statement's text. The parts
// are views of the text they were told from.

// A select of the bound columns of one table by the firm, the employee and perhaps the month,
// without an order of its own:
// "SELECT <columns> FROM <table> WHERE [firma_id]=? AND [pracovnik_id]=? [AND [mesic]=?]",
// the words in any letter case ("[ppracovnik_id]" for the employee too).
struct SelectPracovnika
{
    QStringView sloupce;           // the list of columns
    QStringView tabulka;           // the table as the statement names it (in brackets or not)
    QStringView jmeno;             // the table's name without brackets
    QStringView sloupecPracovnika; // the employee's column in its brackets
    bool mesic = false;            // also by the month

    bool operator==(const SelectPracovnika&) const = default;
};
std::optional<SelectPracovnika> RozborSelectuPracovnika(QStringView text);

// A select of one table's rows without functions, subqueries or texts of its own:
// "SELECT <columns> FROM <table> [WHERE ...] [ORDER BY <columns>]"; the table's name without
// brackets.
std::optional<QStringView> RozborSelectuTabulky(QStringView text);
