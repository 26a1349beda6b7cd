#include "payroll/jobs/CBoDavkyPracovniku.h"

#include <algorithm>
#include <utility>

CBoDavkyPracovniku::CBoDavkyPracovniku(CDaoTransactionScope& scope, qint32 velikost,
                                       qint64 nejdeleMs, std::function<void()> ulozitZnacku)
    : m_scope(scope), m_velikost(std::max(1, velikost)), m_nejdeleMs(nejdeleMs),
      m_ulozitZnacku(std::move(ulozitZnacku))
{
}

void CBoDavkyPracovniku::Commit()
{
    m_pocet = 0;
    if (!m_transakce)
        return;
    try {
        if (m_ulozitZnacku)
            m_ulozitZnacku();
        m_transakce->Commit();
    } catch (...) {
        // The guard, still armed, rolls the batch back as it goes: nothing of it stays, and
        // the next employee begins a new batch.
        m_transakce.reset();
        throw;
    }
    m_transakce.reset();
}

void CBoDavkyPracovniku::Opustit()
{
    m_pocet = 0;
    m_transakce.reset();
}
