#pragma once

// The one way the report data service replaces a run's rows of a work table.

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

template <class Vazba, class Recordset>
void CDBSestavy::nahraditRadky(const CDaoSqlText& filtr,
                               const std::vector<typename Vazba::Zapis>& radky, quint16 kodData)
{
    static const SestavyTabulka<Vazba> tabulka;
    CDaoTransScopeGuard scope(m_data->GetTransScope());
    Recordset rs(m_database);
    rs.m_strFilter = filtr;
    rs.DeleteByFilter();
    rs.Open();
    for (const typename Vazba::Zapis& radek : radky) {
        PozadovatZapis(rs);
        zapsatRadek(tabulka, radek, kodData);
    }
    rs.Close();
    scope.Commit();
}
