#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The one-character codes of the two statutory code tables of relation kinds, the translation
// between the tables, the kind predicates and the texts and flags that show an employee's
// insurance participation. The texts of the kinds themselves are in common/DruhPomeru.h.
//
// The code predicates compare the byte as given; callers that hold a stored code reduce it
// modulo 50 first (CAoPracPomerS::GetDruh, GetDruh07).

// One-character code of the table valid up to 2008 (code modulo 50): "0" to "9", "A" to "K"
// for 10 to 20, "T" for 21, "Z" for 22, "X" for 40; any other code an empty text.
QString FormatKodDruhu(quint8 kod);
// One-character code of the table valid from 2009 (code modulo 50): "1" to "6", "A" to "P" for
// 7 to 22, "R" for 23, "S" for 24, "X" for 40; any other code an empty text.
QString FormatKodCinnosti09(quint8 kod);
// The text or the one-character code of a code in the table of the period.
QString FormatDruhTextObdobi(const CAoObdobi& obdobi, quint8 kod);
QString FormatKodCinnostiObdobi(const CAoObdobi& obdobi, quint8 kod);
// The text of the new code from 2009, else of the old code.
QString FormatDruhTextObdobi2(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);

// Translation between the tables; the maps are not inverse to each other. A code outside a
// table gives the first relation of the other table.
quint8 MapDruhNaDruh09(quint8 druh);
quint8 MapDruh09NaDruh(quint8 druh09);

// Predicates of the table valid up to 2008.
bool IsDohodaDo2008(quint8 druh);
bool IsDohodaNeboVypomocDo2008(quint8 druh);
bool IsVypomocDo2008(quint8 druh);
bool IsPomerDo2008(quint8 druh);
// Predicates of the table valid from 2009.
bool IsDohoda09(quint8 druh09);
bool IsPomer09(quint8 druh09);
bool IsPomerNeboClen09(quint8 druh09);
bool IsDohodaNeboDobrovolnik09(quint8 druh09);
bool IsClenNeboSpolecnik09(quint8 druh09);
bool IsDohodaNeboClen09(quint8 druh09);
// Predicates that apply the table of the period: the new code from 2009, else the old one.
bool IsPomerObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);
bool IsDohodaObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);
bool IsDohodaNeboVypomocObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);
bool IsBezUcastiObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);
bool IsClenNeboSpolecnikObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);
bool IsVypomocObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh09);

// Whether a relation from `od` to `do_` lasts longer than 14 days (both days counted); an
// end that is not valid (an open relation) counts as longer.
bool IsDobaDelsi14Dni(const COleDateTime& od, const COleDateTime& do_);

// The participation code 0 to 4 of the three participation bits 0x1, 0x2 and 0x4 (valid from
// 2009): neither 0x1 nor 0x2 gives 0, 0x1 and 0x2 give 3, 0x2 and 0x4 give 2, 0x2 alone 4,
// 0x1 without 0x2 gives 1.
quint8 MapTypUcastiKod(quint32 bity);
// Code 0 or 4; code 2 gives `priznak`.
bool IsUcastTyp0nebo4(quint32 bity, bool priznak);
bool IsUcastTyp1(quint32 bity);

// The four texts of the participation panel of the relation forms for participation type
// 0 to 4; another type empties all four.
void FormatUcastTexty(int typ, QString& prijem, QString& doba, QString& ucast, QString& stav,
                      bool ucastnil, bool prijemDostatecny, const COleDateTime& konec);
// The four flags of the same panel; another type sets the first three and clears `stav`.
void GetUcastPriznaky(int typ, bool& prijem, bool& doba, bool& ucast, bool& stav,
                      bool prijemDostatecny);
