#include "db/CDaoTransactionScope.h"

#include "db/CDaoZulpasSQL.h"

void CDaoTransactionScope::AddTransRef()
{
    ++m_depth;
}

void CDaoTransactionScope::BeginTrans()
{
    if (m_open)
        return;
    m_sql.BeginTransaction();
    m_open = 1;
}

void CDaoTransactionScope::CommitTrans()
{
    if (m_depth == 0)
        return;
    --m_depth;
    if (m_depth == 0 && m_open) {
        // A failed commit raises before the flag is cleared: the transaction is still open.
        m_sql.CommitTransaction();
        m_open = 0;
    }
}

void CDaoTransactionScope::RollbackTrans()
{
    m_depth = 0;
    if (m_open) {
        m_open = 0;
        m_sql.RollbackTransaction();
    }
}

void CDaoTransactionScope::RollbackIfIdle()
{
    if (m_depth != 0)
        return;
    m_open = 0;
    m_sql.RollbackTransaction();
}
