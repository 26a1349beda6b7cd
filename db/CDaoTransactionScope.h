#pragma once

#include <QtGlobal>

class CDaoZulpasSQL;

// The nesting of transaction scopes of one program run: a counter of open scopes and whether
// the database transaction was begun through them. The database transaction is begun lazily by
// the first write and committed only when the outermost scope is left; the database never sees
// nested transactions. The period state reaches it through the data-access object.
class CDaoTransactionScope
{
public:
    explicit CDaoTransactionScope(CDaoZulpasSQL& sql) : m_sql(sql) {}
    CDaoTransactionScope(const CDaoTransactionScope&) = delete;
    CDaoTransactionScope& operator=(const CDaoTransactionScope&) = delete;

    // Opens a scope; begins nothing in the database.
    void AddTransRef();
    // Begins the database transaction unless it is begun already.
    void BeginTrans();
    // Leaves a scope; leaving the outermost one commits a begun transaction. Nothing at depth 0.
    void CommitTrans();
    // Drops every scope and rolls back a begun transaction.
    void RollbackTrans();
    // At depth 0: rolls back (whether or not a transaction was begun through the scopes).
    void RollbackIfIdle();

    // Back to idle without any database call (the data set was closed).
    void Reset()
    {
        m_depth = 0;
        m_open = 0;
    }

    quint16 GetDepth() const { return m_depth; }
    bool IsTransactionOpen() const { return m_open != 0; }

private:
    CDaoZulpasSQL& m_sql;
    quint16 m_depth = 0;
    qint32 m_open = 0;
};
