/*
 * Computes the practice once and writes the same date, years and days to both credits, with the
 * years narrowed to 8 bits and the days to 16.
 */
#include "payroll/rules/PracovnikZapocet.h"

#include "common/CAoPracovnik.h"
#include "payroll/core/PoziceIntervalu.h"

void SetZapocetDoKonceRoku(CAoPracovnik& pracovnik, const CAoObdobi& aktualni)
{
    COleDateTime konecRoku;
    int roky = 0;
    int dny = 0;
    GetPraxeOd18KeKonciRoku(aktualni, pracovnik.datum_narozeni, konecRoku, roky, dny);
    pracovnik.SetZapocetPuvodni(konecRoku, quint8(roky), qint16(dny));
    pracovnik.SetZapocet(konecRoku, quint8(roky), qint16(dny));
}
