#pragma once

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"

#include <memory>

class CDaoKrokujAllPrac;
class CDaoStavDatabaze;
template <class Vazba> class CDaoSestRadky;
struct VazbaVyuctZmeny;

// The connection of one open data set: its workspace, its database and the three recordsets
// kept for the life of the data set (the employee stepping view, the database state and the
// message list), which their users open and close.
class CDaoZulpasDbs
{
public:
    CDaoZulpasDbs();
    ~CDaoZulpasDbs();
    CDaoZulpasDbs(const CDaoZulpasDbs&) = delete;
    CDaoZulpasDbs& operator=(const CDaoZulpasDbs&) = delete;

    // Starts the database engine; Qt's drivers need no start, so nothing is done.
    static void InitDao() {}

    // Closes the stepping view, the database state recordset and the database, each when open.
    void Close();
    void CloseWorkspace();
    void CloseAll();

    CDaoODBCWorkspace& GetWorkspace() { return m_workspace; }
    CDaoODBCDatabase& GetDatabase() { return m_database; }
    CDaoKrokujAllPrac& GetKrokujPrac() { return *m_krokujPrac; }
    CDaoStavDatabaze& GetStavDatabaze() { return *m_stavDatabaze; }
    CDaoSestRadky<VazbaVyuctZmeny>& GetVyuctZmeny() { return *m_vyuctZmeny; }

private:
    CDaoODBCWorkspace m_workspace;
    CDaoODBCDatabase m_database{&m_workspace};
    std::unique_ptr<CDaoKrokujAllPrac> m_krokujPrac;
    std::unique_ptr<CDaoStavDatabaze> m_stavDatabaze;
    std::unique_ptr<CDaoSestRadky<VazbaVyuctZmeny>> m_vyuctZmeny;
};
