/*
 * Turns wage item values into row values for the month tables' statements.
 */
#include "db/MzdaRadek.h"

#include "db/DaoValues.h"
#include "platform/COleDateTime.h"

void AddNakladyMzdy(CDaoRowValues& hodnoty, const CBoMzdaS& p)
{
    // The casts keep all 32 bits: 4294967295 is written as -1, and MzdaZRadku's quint32 cast
    // restores it.
    hodnoty.Long("cislo_zdroj", qint32(p.cislo_zdroj))
        .Long("cislo_stred", p.cislo_stred)
        .Long("cislo_cinnost", p.cislo_cinnost)
        .Long("cislo_zakazka", qint32(p.cislo_zakazka));
}

QVariant HodnotaDatumu(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? DateToVariant(datum) : QVariant();
}
