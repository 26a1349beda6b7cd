#pragma once

// A relation's average net earnings of the employee's month, as the labour office is given
// them: the average gross month less the employee's premiums and the tax it would bear, with the
// month's reliefs under a signed declaration, else with the tax withheld.

#include <QtGlobal>

class CAoObdobi;
class CBoPomerMes;
class CBoPracMes;

// The average net monthly earnings of the relation month in whole crowns.
qint32 GetPrumerCistyMesicni(const CBoPracMes& mesic, CBoPomerMes& pomer, const CAoObdobi& obdobi);
// The same month divided by the relation's average monthly hours, in hundredths of a crown.
qint32 GetPrumerCistyHodinovy(const CBoPracMes& mesic, CBoPomerMes& pomer, const CAoObdobi& obdobi);
