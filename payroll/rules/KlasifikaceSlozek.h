#pragma once

#include <QtGlobal>

class CBoSlozkyStav;

// What kind of wage component a code is, for the absence processing and for the columns of the
// court-inquiry earnings confirmation: by fixed code lists, by the code's class (code / 100)
// and by the calculation method that the catalogue holds for it: the catalogue of the firm
// whose item is classified, which the caller hands in.

// Absence kinds.
bool IsNepritomnost(const CBoSlozkyStav& stav, quint16 kod);
bool IsDavkaNemocenska(const CBoSlozkyStav& stav, quint16 kod);
bool IsPuldenni(const CBoSlozkyStav& stav, quint16 kod);
bool IsOmluvenaNepritomnost(const CBoSlozkyStav& stav, quint16 kod);
bool IsNeomluvenaAbsence(quint16 kod);

// Columns of the court-inquiry confirmation. The source books an item in the column of the
// first test that holds, in this order; the quarterly column is booked besides.
bool IsOsrPohotovost(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrNahrada(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrDoplatekPremie(quint16 kod);
bool IsOsrPriplatek(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrMzda(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrDavka(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrDan(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrSocialni(quint16 kod);
bool IsOsrZdravotni(quint16 kod);
bool IsOsrOstatni(quint16 kod);
bool IsOsrSrazka(const CBoSlozkyStav& stav, quint16 kod);
bool IsOsrCtvrtletni(const CBoSlozkyStav& stav, quint16 kod);
