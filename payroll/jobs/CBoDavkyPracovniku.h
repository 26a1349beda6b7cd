#pragma once

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoTransactionScope.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

// The employees of a walk in batches: one transaction for every `velikost` employees, or for
// the employees done within `nejdeleMs` milliseconds, each employee at a savepoint of its own,
// so that a failing employee undoes only itself, a commit costs once per batch, not once per
// employee, and a killed program loses at most the batch not yet committed. `ulozitZnacku`
// writes the job's mark into each batch just before its commit.
class CBoDavkyPracovniku
{
public:
    // No batch limit by time.
    static constexpr qint64 kBezCasu = 0;

    CBoDavkyPracovniku(CDaoTransactionScope& scope, qint32 velikost, qint64 nejdeleMs = kBezCasu,
                       std::function<void()> ulozitZnacku = {});

    // Runs one employee's work at its savepoint and commits the batch once it is full; what it
    // raises comes out after only its own work is undone (or, raised by the batch's commit,
    // with the whole batch undone). True when the batch was committed after this employee.
    template <class Prace> bool Pracovnik(Prace&& prace)
    {
        Jednotka(std::forward<Prace>(prace));
        if (!IsPlna())
            return false;
        Commit();
        return true;
    }
    // Runs one employee's work at its savepoint in the open batch (beginning one), without
    // committing it.
    template <class Prace> void Jednotka(Prace&& prace)
    {
        if (!m_transakce) {
            m_transakce.emplace(m_scope);
            m_odZacatku.start();
        }
        {
            CDaoSavepointGuard jednotka(m_scope);
            prace();
            jednotka.Commit();
        }
        ++m_pocet;
    }
    // Whether the open batch has its employees or its time.
    bool IsPlna() const
    {
        return m_transakce && (m_pocet >= m_velikost ||
                               (m_nejdeleMs != kBezCasu && m_odZacatku.elapsed() >= m_nejdeleMs));
    }
    // Whether a failure took the whole batch with it (the savepoint could not be reached): the
    // walk must not go on as if the batch's employees were settled.
    bool IsZtracena() const { return m_transakce && !m_scope.IsTransactionOpen(); }
    // Writes the mark and commits the employees so far; a commit that fails raises with the
    // batch rolled back.
    void Commit();
    // Drops a lost batch's transaction scope, so that the next employee begins a new batch.
    void Opustit();

private:
    CDaoTransactionScope& m_scope;
    qint32 m_velikost;
    qint64 m_nejdeleMs;
    std::function<void()> m_ulozitZnacku;
    std::optional<CDaoTransScopeGuard> m_transakce;
    QElapsedTimer m_odZacatku;
    qint32 m_pocet = 0;
};
