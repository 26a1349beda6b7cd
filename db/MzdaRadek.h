#pragma once

// The columns that the wage item shares between the month tables MZDA, DAN, NEPRIT and
// SRAZKA: reading a row's values into an item and writing an item's values into a statement.

#include "common/CBoMzdaS.h"
#include "db/CDaoRowMapper.h"

#include <QStringList>
#include <QVariantList>

class COleDateTime;

// The fifteen value columns in the order of MZDA and DAN: hodnota, sazba, pocjed, pocdal,
// sazba_mes, sazba_hod, sazba_ext, cislo_obj, informace, infoauto, relace_info and the four
// cost numbers; and the item's values in that order.
const QStringList& SloupceHodnotMzdy();
void AddHodnotyMzdy(QVariantList& hodnoty, const CBoMzdaS& polozka);
// The four cost numbers cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka.
void AddNakladyMzdy(CDaoRowValues& hodnoty, const CBoMzdaS& polozka);
void AddNakladyMzdy(QVariantList& hodnoty, const CBoMzdaS& polozka);
// The key of a DELETE from the key columns and their numeric values.
CDaoRowValues KlicRadku(const QStringList& sloupce, const QVariantList& hodnoty);
// A date as a row value: the date, or NULL for an empty or invalid one.
QVariant HodnotaDatumu(const COleDateTime& datum);

// The item of the current row of a month-table recordset (members named by the columns).
// Throws CZulpasException for a code that no item may have.
template <class Radek> CBoMzdaS MzdaZRadku(const Radek& rs)
{
    return CBoMzdaS(rs.m_hodnota, rs.m_sazba, rs.m_pocjed, rs.m_pocdal, rs.m_sazba_mes,
                    rs.m_sazba_hod, rs.m_sazba_ext, quint16(rs.m_cislo_obj),
                    quint16(rs.m_informace), rs.m_relace_info, quint16(rs.m_infoauto),
                    quint32(rs.m_cislo_zdroj), rs.m_cislo_stred, rs.m_cislo_cinnost,
                    quint32(rs.m_cislo_zakazka), rs.m_odkud, quint16(rs.m_kod), rs.m_cislo);
}
