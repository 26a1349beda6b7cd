#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CBoSlozkyStav;
class CBoStavDefault;

// Row codes of the recapitulation and of the annual payroll sheet. The families: component
// codes 1000-6299; 7xyz the subtotal of components x000+y00 to x000+z99 (8xyz, 9xyz, 10xyz the
// same in the month, from the previous month and a third variant); 30000-30999 special rows
// (31xxx-33xxx their variants); 11000-21999 the repeated blocks of insurers, offices and funds;
// 35000-35999 absence hours and block captions; 36000-36213 totals and headings; 50000-57000 a
// component from the previous month.

// The subtotal code of the components `prvni` to `posledni`, into `kod`; gives the last
// hundreds digit.
int KodRozsahuSlozek(qint32 prvni, qint32 posledni, qint32& kod);
// The components a subtotal code 7xyz covers; any other code covers itself.
void RozsahSlozek(qint32 kod, qint32& od, qint32& po);
// The hundreds group 8xyy of a component, 9xyy for the previous month.
qint32 KodSkupinySlozky(qint32 kod, bool minulyMesic);
// Groups shown together (time wages 12xx and 13xx, ...) take one code.
qint32 SlucSkupinyKod(qint32 kod);
// The class total 8x09 (8108 wages, 8290 compensations, 8293 other personal costs), 9x09 for
// the previous month.
qint32 KodTridySlozky(qint32 kod, bool minulyMesic);
// The code that carries the caption or catalogue entry of a row; 0 for a code of no family.
qint32 NormalizeRekapKod(qint32 kod);
// The program text of `id`, "Bez txt <id>" when there is none.
void LoadRekapText(QString& text, int id);
// The caption of a row code for the year of the report; `kratce` takes the components'
// abbreviations instead of their names. The components come from the firm's catalogue.
QString FormatRekapKodText(const CBoSlozkyStav& slozky, qint32 kod, quint16 rok, bool kratce);
// The caption of a row in the text exports: the short caption below 10000, then the collecting
// media and their fees.
QString FormatExportKodText(const CBoSlozkyStav& slozky, qint32 kod, quint16 rok);
// The printed text of a payroll-sheet value, at most 20 characters.
QString FormatMzdListHodnota(quint16 rok, qint32 kod, qint32 hodnota, qint32 druha);
// As FormatMzdListHodnota, empty for the rows that print no value in their line.
QString FormatMzdListHodnotaRadku(quint16 rok, qint32 kod, qint32 hodnota);
// Percentages of the year's defaults (0 without a row of the year): the cooperative members'
// levy and the contribution to the cultural and social needs fund.
quint16 GetProcKooperRoku(const CBoStavDefault& defaulty, const CAoObdobi& obdobi);
quint16 GetProcPlFkspRoku(const CBoStavDefault& defaulty, const CAoObdobi& obdobi);
