#pragma once

#include "db/CDaoException.h"
#include "db/CDaoTransactionScope.h"

#include <exception>

// The rollback of a guard left without commit. The end of the program is never swallowed;
// while another exception unwinds (`uncaught` tells) it cannot be raised, and that exception
// ends the operation anyway. Any other failure is dropped: the one that unwinds through the
// guard is the one the user is told of.
template <class Rollback> void RollbackOnLeave(Rollback rollback, int uncaught)
{
    try {
        rollback();
    } catch (const CDaoProgramEnd&) {
        if (std::uncaught_exceptions() == uncaught)
            throw;
    } catch (...) {
    }
}

// One transaction scope of a data service: entering raises the depth and begins the lazy
// transaction, Commit leaves the scope (committing when it is the outermost). A guard left
// without Commit, by an exception or an early return, rolls everything back, so that a
// failure in the middle leaves the database as it was.
//
// When an inner operation rolled the transaction back, Commit raises CDaoException: the work of
// this scope is gone and its caller must not go on as if it were saved.
class CDaoTransScopeGuard
{
public:
    explicit CDaoTransScopeGuard(CDaoTransactionScope& scope) : m_scope(scope)
    {
        m_scope.AddTransRef();
        try {
            m_scope.BeginTrans();
        } catch (...) {
            // No scope was entered: leave the depth as it was.
            m_scope.RollbackTrans();
            throw;
        }
    }
    ~CDaoTransScopeGuard() noexcept(false)
    {
        if (!m_done)
            RollbackOnLeave([this] { m_scope.RollbackTrans(); }, m_uncaught);
    }
    CDaoTransScopeGuard(const CDaoTransScopeGuard&) = delete;
    CDaoTransScopeGuard& operator=(const CDaoTransScopeGuard&) = delete;

    void Commit()
    {
        // Depth 0 here means that this scope was abandoned by a rollback beneath it: leaving it
        // raises, and the scope is left all the same.
        if (m_scope.GetDepth() == 0)
            m_done = true;
        // A commit that fails leaves the guard armed, so the transaction is rolled back.
        m_scope.CommitTrans();
        m_done = true;
    }

private:
    CDaoTransactionScope& m_scope;
    bool m_done = false;
    int m_uncaught = std::uncaught_exceptions();
};

// One unit of work inside an enclosing scope's transaction, at a savepoint: Commit keeps its
// work for the enclosing commit; a guard left without Commit undoes only this unit's work and
// the transaction goes on.
class CDaoSavepointGuard
{
public:
    explicit CDaoSavepointGuard(CDaoTransactionScope& scope) : m_scope(scope)
    {
        m_scope.BeginSavepoint();
    }
    ~CDaoSavepointGuard() noexcept(false)
    {
        if (!m_done)
            RollbackOnLeave([this] { m_scope.RollbackSavepoint(); }, m_uncaught);
    }
    CDaoSavepointGuard(const CDaoSavepointGuard&) = delete;
    CDaoSavepointGuard& operator=(const CDaoSavepointGuard&) = delete;

    void Commit()
    {
        // A release that raises because the work was undone beneath leaves the scope all the
        // same; one that fails otherwise leaves the guard armed.
        try {
            m_scope.ReleaseSavepoint();
        } catch (const CDaoException& e) {
            if (e.GetFirstErrorCode() == CDaoException::kRolledBack)
                m_done = true;
            throw;
        }
        m_done = true;
    }

private:
    CDaoTransactionScope& m_scope;
    bool m_done = false;
    int m_uncaught = std::uncaught_exceptions();
};
