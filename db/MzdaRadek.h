#pragma once

// The columns that the wage item shares between the month tables MZDA, DAN, NEPRIT and
// SRAZKA: reading a row's values into an item and writing an item's values into a statement.

#include "common/CBoMzdaS.h"
#include "db/CDaoRowMapper.h"

#include <QVariant>
#include <QVariantList>

class COleDateTime;

// The wage item's columns that MZDA, DAN, NEPRIT and SRAZKA share, as a row binding (see
// CDaoTabulka.h): the item's own key (odkud, kod, cislo), its values and the four cost numbers.
struct VazbaMzdy
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("odkud", r.odkud);
        p("kod", r.kod);
        p("cislo", r.cislo);
        p("hodnota", r.hodnota);
        p("sazba", r.sazba);
        p("pocjed", r.pocjed);
        p("pocdal", r.pocdal);
        p("sazba_mes", r.sazba_mes);
        p("sazba_hod", r.sazba_hod);
        p("sazba_ext", r.sazba_ext);
        p("cislo_obj", r.cislo_obj);
        p("informace", r.informace);
        p("infoauto", r.infoauto);
        p("relace_info", r.relace_info);
        p("cislo_zdroj", r.cislo_zdroj);
        p("cislo_stred", r.cislo_stred);
        p("cislo_cinnost", r.cislo_cinnost);
        p("cislo_zakazka", r.cislo_zakazka);
    }
};

// The leading key of a relation month's items: firma_id, pracovnik_id, cislo_pp, mesic.
inline QVariantList KlicMesicePomeru(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic)
{
    return {firma, pracovnik, int(cisloPp), int(mesic)};
}

// The four cost numbers cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka.
void AddNakladyMzdy(CDaoRowValues& hodnoty, const CBoMzdaS& polozka);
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
