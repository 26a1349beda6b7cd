#pragma once

#include "db/CDaoTransactionScope.h"

// One transaction scope of a data service: entering raises the depth and begins the lazy
// transaction, Commit leaves the scope (committing when it is the outermost). A guard left
// without Commit, by an exception or an early return, rolls everything back, so that a
// failure in the middle leaves the database as it was.
class CDaoTransScopeGuard
{
public:
    explicit CDaoTransScopeGuard(CDaoTransactionScope& scope) : m_scope(scope)
    {
        m_scope.AddTransRef();
        m_scope.BeginTrans();
    }
    ~CDaoTransScopeGuard()
    {
        if (m_done)
            return;
        try {
            m_scope.RollbackTrans();
        } catch (...) {
            // The failure that unwinds through here is the one the user is told of.
        }
    }
    CDaoTransScopeGuard(const CDaoTransScopeGuard&) = delete;
    CDaoTransScopeGuard& operator=(const CDaoTransScopeGuard&) = delete;

    void Commit()
    {
        // A commit that fails leaves the guard armed, so the transaction is rolled back.
        m_scope.CommitTrans();
        m_done = true;
    }

private:
    CDaoTransactionScope& m_scope;
    bool m_done = false;
};
