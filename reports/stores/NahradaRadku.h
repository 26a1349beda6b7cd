/*
 * Defines two CDBSestavy member templates that work on the table named by their Vazba parameter; a
 * source that instantiates them needs these bodies, so it includes this header.
 */
#pragma once

// The one way the report data service replaces a run's rows of a work table, and reads them
// back.

#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

#include <utility>

template <class Vazba, class Recordset>
void CDBSestavy::nahraditRadky(const CDaoSqlText& filtr,
                               const std::vector<typename Vazba::Zapis>& radky, quint16 kodData)
{
    static const SestavyTabulka<Vazba> tabulka;
    // Opened before the delete, so that the removal and the new rows stand under one Commit; an
    // exception on the way skips it. An empty list is valid and just removes the old rows.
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

template <class Vazba>
void CDBSestavy::nacistRadky(quint16 kodData, const QString& trideni,
                             std::vector<typename Vazba::Zapis>& radky)
{
    radky.clear();
    CDaoSqlText sql(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(Vazba::kTabulka) +
                    QStringLiteral(" WHERE "));
    sql += StoreVyber(kodData);
    CDaoODBCRecordset rs(m_database);
    // The sort has to be set before OpenSQL, as the statement itself carries no ORDER BY.
    rs.m_strSort = trideni;
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        typename Vazba::Zapis radek;
        SestavyTabulka<Vazba>::Nacti(rs, radek);
        radky.push_back(std::move(radek));
    }
}
