#include "db/CDaoTransactionScope.h"

#include "db/CDaoException.h"
#include "db/CDaoZulpasSQL.h"

namespace {

[[noreturn]] void rolledBack()
{
    throw CDaoException(CDaoException::kRolledBack, QStringLiteral("Transaction"),
                        QStringLiteral("The transaction was rolled back by an inner operation; "
                                       "nothing of this operation was saved."));
}

} // namespace

void CDaoTransactionScope::AddTransRef()
{
    ++m_depth;
}

void CDaoTransactionScope::BeginTrans()
{
    if (m_abandoned != 0)
        rolledBack();
    if (m_open)
        return;
    m_sql.BeginTransaction();
    m_open = 1;
}

void CDaoTransactionScope::CommitTrans()
{
    if (m_depth == 0) {
        if (m_abandoned == 0)
            return;
        --m_abandoned;
        rolledBack();
    }
    --m_depth;
    if (m_depth == 0 && m_open) {
        // A failed commit raises before the flag is cleared: the transaction is still open.
        m_sql.CommitTransaction();
        m_open = 0;
    }
}

void CDaoTransactionScope::RollbackTrans()
{
    if (m_depth == 0) {
        if (m_abandoned != 0)
            --m_abandoned;
    } else {
        m_abandoned = quint16(m_abandoned + m_depth - 1);
        m_depth = 0;
    }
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
