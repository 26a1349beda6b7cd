#pragma once

#include "db/CDaoFieldExchange.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The column descriptions of recordset bindings, built once per binding shape and shared.
//
// Every open of a recordset needs its column list and the column part of its SELECT; building
// them (a text per column) on each open cost a large share of reading an employee. A recordset
// class binds the same columns on every open, so the texts are kept, keyed by the bindings
// themselves (name, type, width in order): a class whose bindings vary (fewer columns on some
// database kinds) gets a description per shape, never another shape's.
class CDaoColumnCache
{
public:
    struct Columns
    {
        QList<CDaoColumnInfo> columns;
        QString selectList;         // "[a],[b],..." in binding order; empty without bindings
        QList<QByteArray> keyTexts; // the column texts the cache key points at
    };

    // The description of `bindings`, built on its first request in this thread.
    static const Columns& lookup(const std::vector<CDaoFieldExchange::Binding>& bindings);
    // How many shapes this thread keeps.
    static qsizetype size();
};
