/*
 * Ties three recordsets to one database and its workspace; closing runs from the recordsets
 * through the database to the workspace, and the closing methods leave the objects allocated.
 */
#include "db/CDaoZulpasDbs.h"

#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/StavRecordsets.h"
#include "db/recordsets/VyberPracovnikuRecordsets.h"
#include "db/recordsets/ZsestVyuctZmeny.h"

// The recordsets take the address of m_database, so that member must stay declared before them.
CDaoZulpasDbs::CDaoZulpasDbs()
    : m_krokujPrac(std::make_unique<CDaoKrokujAllPrac>(&m_database)),
      m_stavDatabaze(std::make_unique<CDaoStavDatabaze>(&m_database)),
      m_vyuctZmeny(std::make_unique<CDaoSestRadky<VazbaVyuctZmeny>>(&m_database))
{
}

CDaoZulpasDbs::~CDaoZulpasDbs()
{
    // Reverse order of construction: the recordsets, then the database and the workspace.
    m_vyuctZmeny.reset();
    m_stavDatabaze.reset();
    m_krokujPrac.reset();
    m_database.Close();
}

void CDaoZulpasDbs::Close()
{
    if (m_krokujPrac->IsOpen())
        m_krokujPrac->Close();
    if (m_stavDatabaze->IsOpen())
        m_stavDatabaze->Close();
    if (m_database.IsOpen())
        m_database.Close();
}

void CDaoZulpasDbs::CloseWorkspace()
{
    if (m_workspace.IsOpen())
        m_workspace.Close();
}

void CDaoZulpasDbs::CloseAll()
{
    // The database was built on the workspace, so it closes first.
    Close();
    CloseWorkspace();
}
