#pragma once

// What the stores of the claims and confirmations share: removing a user's previous rows
// before a run's rows, and reading the months of a decisive period back.

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"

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

// The decisive-period months of the filter's rows by their period code.
template <class Recordset>
std::map<quint16, CAoRozhObdMes> NacistRozhObdMesice(CDaoODBCDatabase* database,
                                                     const CDaoSqlText& filtr)
{
    std::map<quint16, CAoRozhObdMes> mesice;
    Recordset rs(database);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("mes_ulozeni");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoRozhObdMes mesic;
        mesic.vydelek = rs.m_zap_prijem;
        mesic.dny = rs.m_obd_rozhod_dny;
        mesic.vylouceno1 = rs.m_vylouc_doby_01;
        mesic.vylouceno2 = rs.m_vylouc_doby_02;
        mesic.vylouceno3 = rs.m_vylouc_doby_03;
        mesice[static_cast<quint16>(rs.m_mes_ulozeni)] = mesic;
    }
    rs.Close();
    return mesice;
}
