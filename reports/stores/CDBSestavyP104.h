#pragma once

// The store of the quarterly P1-04 statistics (ZSEST_P104 and ZSEST_P104_TAR), one set of
// rows per firm and report user.

#include "db/recordsets/ZsestP104.h"
#include "reports/stores/SestavyUloziste.h"

#include <vector>

class CDBSestavyP104
{
public:
    explicit CDBSestavyP104(CDBSestavy& rozsah);
    ~CDBSestavyP104();

    // The opens of a run's tables: the firm's and user's rows of an earlier run deleted, so that
    // a run that ends without its write (cancelled in its walk) leaves none for the export to
    // take; a failed delete is shown and the run goes on.
    void OpenP104();
    void OpenP104Tar();
    // Replaces the firm's and user's rows of both tables with the run's, all or none: every
    // tariff row, and a facility kind's row unless all its values are 0.
    void WriteP104(const std::vector<CAoP104Radek>& radky,
                   const std::vector<CAoP104TarRadek>& tarify);
    void ReadP104(std::vector<CAoP104Radek>& radky, std::vector<CAoP104TarRadek>& tarify) const;

private:
    SestavyUloziste<VazbaP104> m_zarizeni;
    SestavyUloziste<VazbaP104Tar> m_tarify;
};
