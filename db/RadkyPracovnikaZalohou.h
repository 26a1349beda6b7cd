#pragma once

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasData.h"

#include <QtGlobal>

// Whether the full load of an employee's rows reads them row by row: so when no block of
// employees reads them ahead (CDaoZdrojRadku), as then each of them is stepped to once from
// the database and made into its record at once, with no row of values gathered first.
inline bool CistPoRadcichBezBloku(CDaoZulpasData& data)
{
    return data.GetDatabase().GetZdrojRadku() == nullptr;
}

// Hands each of the employee's rows of the table (by its "pracovnik_id") to `pridat`, read
// through the table's binding (`poRadcich` straight from the database, one row at a time);
// where that read cannot serve, through the recordset `Rs` read by the binding alone.
template <class Rs, class Tabulka, class Pridat>
void NactiRadkyPracovnika(CDaoZulpasData& data, const Tabulka& tabulka, qint32 firma,
                          qint32 pracovnik, bool poRadcich, const Pridat& pridat)
{
    if (poRadcich ? tabulka.NactiPracovnikaPoRadcich(data, "pracovnik_id", firma, pracovnik, pridat)
                  : tabulka.NactiPracovnika(data, "pracovnik_id", firma, pracovnik, pridat))
        return;
    Rs rs(&data.GetDatabase());
    rs.SetJenHodnoty(true);
    data.OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext())
        pridat(tabulka.Nacti(rs));
    rs.Close();
}
