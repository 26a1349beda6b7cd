#include "db/CDaoTransactionScope.h"

#include "db/CDaoException.h"
#include "db/CDaoZulpasSQL.h"

#include <stdexcept>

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
    // Nothing more begins in a unit whose work was rolled back beneath it either.
    if (m_abandoned != 0 || m_savepointLost)
        rolledBack();
    if (m_open)
        return;
    // Once per transaction, not per write in it; a refusal leaves nothing begun.
    m_sql.CheckTransactionEntry();
    m_sql.BeginTransaction();
    m_open = 1;
}

void CDaoTransactionScope::CommitTrans()
{
    // Inside a savepoint the savepoint scope is the bottom the abandoned scopes fall to.
    if (m_depth == m_savepoint) {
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
    if (m_savepoint != 0 && m_depth > m_savepoint && m_open) {
        // A failure beneath the savepoint undoes only the savepoint's work.
        try {
            m_sql.RollbackToSavepoint();
            m_abandoned = quint16(m_abandoned + m_depth - 1 - m_savepoint);
            m_depth = m_savepoint;
            m_savepointLost = true;
            return;
        } catch (const CDaoProgramEnd&) {
            throw;
        } catch (const std::exception&) {
            // The savepoint is out of reach: the whole transaction goes.
        }
    }
    if (m_savepoint != 0 && m_depth == m_savepoint && m_abandoned != 0) {
        // An abandoned scope inside the savepoint is left; its work is undone already.
        --m_abandoned;
        return;
    }
    m_savepoint = 0;
    m_savepointLost = false;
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

void CDaoTransactionScope::RollbackWhole()
{
    m_savepoint = 0;
    m_savepointLost = false;
    RollbackTrans();
}

void CDaoTransactionScope::RollbackIfIdle()
{
    if (m_depth != 0)
        return;
    m_open = 0;
    m_sql.RollbackTransaction();
}

void CDaoTransactionScope::BeginSavepoint()
{
    if (m_savepoint != 0)
        throw std::logic_error("a savepoint scope is open already");
    AddTransRef();
    try {
        BeginTrans();
        m_sql.SetSavepoint();
    } catch (...) {
        RollbackTrans();
        throw;
    }
    m_savepoint = m_depth;
    m_savepointLost = false;
}

void CDaoTransactionScope::ReleaseSavepoint()
{
    if (m_savepoint == 0 || m_depth != m_savepoint) {
        // The whole transaction was rolled back beneath: this scope is an abandoned one.
        CommitTrans();
        return;
    }
    if (m_savepointLost) {
        RollbackSavepoint();
        rolledBack();
    }
    m_sql.ReleaseSavepoint();
    m_savepoint = 0;
    --m_depth;
    if (m_depth == 0 && m_open) {
        m_sql.CommitTransaction();
        m_open = 0;
    }
}

void CDaoTransactionScope::RollbackSavepoint()
{
    if (m_savepoint == 0 || m_depth != m_savepoint) {
        RollbackTrans();
        return;
    }
    m_savepoint = 0;
    m_savepointLost = false;
    try {
        m_sql.RollbackToSavepoint();
        m_sql.ReleaseSavepoint();
    } catch (const CDaoProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        // The savepoint is out of reach: the whole transaction goes.
        RollbackTrans();
        throw;
    }
    --m_depth;
    if (m_depth == 0 && m_open) {
        m_sql.CommitTransaction();
        m_open = 0;
    }
}
