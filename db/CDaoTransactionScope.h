#pragma once

#include <QtGlobal>

class CDaoZulpasSQL;

// The nesting of transaction scopes of one program run: a counter of open scopes and whether
// the database transaction was begun through them. The database transaction is begun lazily by
// the first write and committed only when the outermost scope is left; the database never sees
// nested transactions. The period state reaches it through the data-access object.
//
// A rollback inside nested scopes ends the whole transaction. The enclosing scopes are still
// open in their callers' eyes, so they are remembered as abandoned: until each of them is left,
// nothing more is begun (BeginTrans raises) and leaving one by CommitTrans raises, so that no
// caller believes its work was committed and no write runs outside a scope unnoticed.
//
// A savepoint scope (one at a time) keeps a failure inside it from ending the whole transaction:
// a rollback beneath it rolls back only to the savepoint; the scopes between count as abandoned
// until they are left, and the savepoint scope is then left by rolling back to it. Many units of
// work (employees of a pay run) can so share one commit and still fail one by one.
class CDaoTransactionScope
{
public:
    explicit CDaoTransactionScope(CDaoZulpasSQL& sql) : m_sql(sql) {}
    CDaoTransactionScope(const CDaoTransactionScope&) = delete;
    CDaoTransactionScope& operator=(const CDaoTransactionScope&) = delete;

    // Opens a scope; begins nothing in the database.
    void AddTransRef();
    // Begins the database transaction unless it is begun already. Raises CDaoException while
    // abandoned scopes are open, when the SQL object's entry check refuses it, and when the
    // database refuses the transaction.
    void BeginTrans();
    // Leaves a scope; leaving the outermost one commits a begun transaction. Nothing at depth 0,
    // except when an abandoned scope is left: that one raises CDaoException, nothing committed.
    void CommitTrans();
    // Drops every scope and rolls back a begun transaction; the enclosing scopes count as
    // abandoned. At depth 0 it leaves one abandoned scope.
    void RollbackTrans();
    // Like RollbackTrans, but also beneath a savepoint the whole transaction goes (a failure that
    // ends the program leaves no transaction open behind its report).
    void RollbackWhole();
    // At depth 0: rolls back (whether or not a transaction was begun through the scopes).
    void RollbackIfIdle();

    // Opens a scope, begins the transaction and sets the savepoint. Raises CDaoException like
    // BeginTrans, and std::logic_error when a savepoint scope is open already.
    void BeginSavepoint();
    // Leaves the savepoint scope keeping its work (committed with the transaction). When a
    // rollback beneath it undid part of that work, it rolls back to the savepoint and raises.
    void ReleaseSavepoint();
    // Leaves the savepoint scope undoing its work; the transaction goes on. When the whole
    // transaction was rolled back meanwhile, it is left as an abandoned scope.
    void RollbackSavepoint();
    bool IsInSavepoint() const { return m_savepoint != 0; }

    // Back to idle without any database call (the data set was closed).
    void Reset()
    {
        m_depth = 0;
        m_open = 0;
        m_abandoned = 0;
        m_savepoint = 0;
        m_savepointLost = false;
    }

    quint16 GetDepth() const { return m_depth; }
    bool IsTransactionOpen() const { return m_open != 0; }
    // Scopes whose transaction was rolled back beneath them and which are not left yet.
    quint16 GetAbandonedScopes() const { return m_abandoned; }

private:
    CDaoZulpasSQL& m_sql;
    quint16 m_depth = 0;
    qint32 m_open = 0;
    quint16 m_abandoned = 0;
    // The depth of the open savepoint scope; 0 when there is none.
    quint16 m_savepoint = 0;
    // A rollback beneath the savepoint undid part of its work.
    bool m_savepointLost = false;
};
