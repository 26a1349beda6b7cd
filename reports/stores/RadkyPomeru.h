#pragma once

// Reading back the work tables kept one row per employee and relation (the notices and the
// register of the social security administration).

#include "db/CDaoSqlText.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CDaoODBCDatabase;

// The row of the employee's relation among those the filter selects, handed to `cist`; with
// several rows the last one wins. False without one.
template <class Recordset, class Cist>
bool NacistRadekPomeru(CDaoODBCDatabase* database, CDaoSqlText filtr, qint32 pracovnik,
                       quint16 pomer, Cist&& cist)
{
    Recordset rs(database);
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(static_cast<qint32>(pomer));
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("pracovnik_id, pomer_id");
    rs.Open();
    bool nalezen = false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        cist(rs);
        nalezen = true;
    }
    rs.Close();
    return nalezen;
}

// The employee and relation of every row the filter selects, in the order given.
template <class Recordset>
void ListPomeru(CDaoODBCDatabase* database, const CDaoSqlText& filtr, const QString& poradi,
                std::vector<std::pair<qint32, quint16>>& klice)
{
    klice.clear();
    Recordset rs(database);
    rs.m_strFilter = filtr;
    rs.m_strSort = poradi;
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        klice.emplace_back(rs.m_pracovnik_id, static_cast<quint16>(rs.m_pomer_id));
    rs.Close();
}
