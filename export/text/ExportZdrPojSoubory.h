#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CDBSestavy;

// What the health insurers' text files share: their names from the variable symbol of the
// firm's bank connection to the insurer, the insurer's folder, the month's folder, and a
// staging folder in which a run's files are complete before they replace an earlier run's.
namespace ExportZdrPoj {

// "%08s.%02d": the symbol's first 8 characters (left-padded with "0" when shorter), then the
// number after its eighth character, or the workplace number when it has no more.
QString NazevSouboru(const QString& varsymb, int pracoviste);
// The employer's default name: the last 8 characters of "00000000" and its number, a point and
// the workplace number.
QString NazevZamestnavatele(const QString& ico, int pracoviste);
// The insurer's folder: number, short name and place, and its id in brackets, cleaned so that
// it stays one folder name.
QString SlozkaPojistovny(CDBSestavy& data, qint32 pojistovna);
// "YYYY-MM" of the period; empty for a month outside 1 to 12 or a year not after 1990.
QString Mesic(const CAoObdobi& obdobi);
// The variable symbol of the firm's bank connection to the insurer; empty without one.
QString VarSymbol(CDBSestavy& data, qint32 pojistovna);
// The firm's workplace number and its own organisation's number.
int Pracoviste(CDBSestavy& data);
QString IcoFirmy(CDBSestavy& data);
// printf's "%0*d": the sign, then zeros to the width.
QString CisloNuly(qint64 cislo, int sirka);

} // namespace ExportZdrPoj
