#pragma once

#include <QString>
#include <QtGlobal>

// The packed numbers of the salary tariff tables.
//
// A table identifier holds the table type in its high byte and the table number in its low
// byte. An employee's tariff code holds the table number in bits 0 to 7, the grade in bits 8 to
// 11 and the table type in bits 12 to 15, so only grades 1 to 15 survive packing.

quint16 MakeKodTarifu(quint8 typ, quint8 cislo, quint8 stupen);
// The tariff code of a table and grade.
quint16 MakeKodZTridy(quint16 tridaId, quint8 stupen);
quint8 GetKodTypu(quint16 kod);
quint8 GetKodStupne(quint16 kod);
quint8 GetKodCisla(quint16 kod);
// The table identifier of a tariff code: the number kept, the type moved to bits 8 to 11.
quint16 GetKodBezSkupiny(quint16 kod);

quint16 MakeTridaId(quint8 cislo, quint8 typ);
quint8 GetTridaTyp(quint16 tridaId);
quint8 GetTridaCislo(quint16 tridaId);

// The table number in a table's name: the first blank-separated word (or "+"-separated part)
// that begins with a digit and gives a number above 0, cut to 8 bits; 0 when none does.
quint8 ParseCisloZaMezerou(const QString& text);
quint8 ParseCisloZaPlus(const QString& text);
