#pragma once

// What the stores of the claims and confirmations share: removing a user's previous rows
// before a run's rows, and reading the months of a decisive period back.

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestZadNem.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyTabulka.h"

#include <QString>
#include <QtGlobal>
#include <map>

class CDaoODBCDatabase;

// Deletes the rows the filter selects; a failed delete has been shown and ends the write, so
// the previous rows stay whole.
template <class Recordset> void SmazatRadkyFiltru(Recordset&& rs, const CDaoSqlText& filtr)
{
    rs.m_strFilter = filtr;
    if (!rs.DeleteByFilter())
        throw CDaoException(CDaoException::kNotUpdatable, rs.GetDefaultSQL(),
                            QStringLiteral("The previous rows could not be removed."));
}

// The columns a claim's row and a confirmation's row share, into the claim data.
template <class Recordset> void NacistHlavuZadosti(const Recordset& rs, CBoNemDavkyRozh& z)
{
    z.m_uplneJmeno = rs.m_uplne_jmeno;
    z.m_prijmeni = rs.m_uplne_jmeno.section(u'\n', 0, 0);
    z.m_jmeno = rs.m_uplne_jmeno.section(u'\n', 1, 1);
    z.m_cisloSocPoj = rs.m_cislo_socpoj;
    z.m_zacatekNeschopnosti = rs.m_dat_zacatek_nesch;
    z.m_zacatekZamestnani = rs.m_dat_zamest_zac;
    z.m_konecZamestnani = rs.m_dat_zamest_kon;
    z.m_druhCinnosti = rs.m_kod_zamest_cinn;
    z.m_kodNepritomnosti = static_cast<quint16>(rs.m_kod_neprit);
    z.m_cisloRozhodnuti = rs.m_cis_rozhod;
}

// The columns of a decisive-period month that the claims' and the confirmations' month tables
// share (described with the claims' tables).
template <class Pruchod, class Kod, class Mesic>
void VazbaRozhObdMesice(Pruchod& p, Kod& kod, Mesic& mesic)
{
    Zsest::RozhObdMesic(p, kod, mesic);
}

struct RozhObdMesicZapis
{
    quint16 kod = 0;
    CAoRozhObdMes mesic;
};

// A month of the table that `VazbaZapisu` writes, read through the month's columns alone.
template <class VazbaZapisu> struct VazbaCteniRozhObd
{
    static constexpr const char* kTabulka = VazbaZapisu::kTabulka;
    using Zapis = RozhObdMesicZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&&) const
    {
        VazbaRozhObdMesice(p, r.kod, r.mesic);
    }
};

// The decisive-period months of the filter's rows by their period code, from the month table
// that `VazbaZapisu` writes.
template <class Recordset, class VazbaZapisu>
std::map<quint16, CAoRozhObdMes> NacistRozhObdMesice(CDaoODBCDatabase* database,
                                                     const CDaoSqlText& filtr)
{
    std::map<quint16, CAoRozhObdMes> mesice;
    Recordset rs(database);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("mes_ulozeni");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        RozhObdMesicZapis zapis;
        SestavyTabulka<VazbaCteniRozhObd<VazbaZapisu>>::Nacti(rs, zapis);
        mesice[zapis.kod] = zapis.mesic;
    }
    rs.Close();
    return mesice;
}
