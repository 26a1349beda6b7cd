/*
 * Counts how many stored rows of the firm use a wage component, under a wait cursor.
 */
#include "forms/CAoSlozPopisData.h"

#include "db/CDaoZulpasDataFirma.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// The wait cursor while the month tables are counted, where there is a screen to show it on.
class CekaciKurzor
{
public:
    // The cast gives null for a console application or none, and both cursor calls are then
    // skipped.
    CekaciKurzor() : m_bAktivni(qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        if (m_bAktivni)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    CekaciKurzor(const CekaciKurzor&) = delete;
    CekaciKurzor& operator=(const CekaciKurzor&) = delete;
    ~CekaciKurzor()
    {
        // Qt stacks override cursors, so the one set needs one restore, on an early return too.
        if (m_bAktivni)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_bAktivni = false;
};

} // namespace

void CAoSlozPopisData::Clear()
{
    m_kod = 0;
    m_pouziti = 0;
}

void CAoSlozPopisData::LoadPouziti(quint16 kod, const CBoFormKontext& kontext)
{
    const CekaciKurzor kurzor;
    // Both are set before the early return, so no count of an earlier code survives.
    m_kod = kod;
    m_pouziti = 0;
    if (!kontext.GetCasovyStav() || !kontext.GetData())
        return;
    // A negative result becomes 0: -1 gives 0 and IsPouzita is false, 5 stays 5.
    m_pouziti = qMax(0, kontext.GetData<CDaoZulpasDataFirma>()->CountPopisSlozkaUsage(
                            kontext.GetFirmaId(), kod));
}
