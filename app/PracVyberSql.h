#pragma once

#include "db/CDaoSqlText.h"

#include <QString>
#include <QtGlobal>

class CAoPracVyberFiltr;
class CBoDatabaseCache;
class CDaoSqlComposer;

// The sort of the employee selection for a sort kind (0 to 5; others sort as 0); with
// `descending` the first key (for kind 0 every key) gets " DESC".
QString BuildPracVyberOrder(const CDaoSqlComposer& composer, int tridit, bool descending);

// A list condition "column IN (...)" (or "NOT IN" when negated) from a text of items
// separated by commas or blanks. Personal numbers are texts; record ids must be whole
// numbers. Every item is bound. False with `chyba` set to the first item that is not
// acceptable; an empty list gives an empty condition and true.
bool BuildPracVyberCisla(const QString& seznam, const QString& column, bool cisla, bool negace,
                         CDaoSqlText& podminka, QString* chyba = nullptr);

// The condition of the pre-selection, criteria joined by " AND " (empty when none narrows);
// `po2008` picks the kind column of 2009 on. False, with the offending item in `chyba`, when
// a list of numbers holds something else.
bool BuildPracVyberWhere(const CDaoSqlComposer& composer, const CAoPracVyberFiltr& filtr,
                         bool po2008, CDaoSqlText& podminka, QString* chyba = nullptr);

// The pre-selection's condition as text, its values written in where the statement binds
// them (texts in quotes): the description of a run for the selected employees. Empty when no
// criterion narrows or a list of numbers holds something else.
QString PracVyberText(const CDaoSqlComposer& composer, const CAoPracVyberFiltr& filtr, bool po2008);

// The selection in the order of the personal number as a number (sort kind 3): recordsets take
// only column names as their order, so the rows are read sorted as text and put in numeric
// order here, each employee's further rows staying after its first; personal numbers that are
// not numbers follow, as text. The first entry becomes the current one.
void SortPracVyberCisla(CBoDatabaseCache& vyber, bool descending);
