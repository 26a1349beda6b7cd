#pragma once

// The store of the accounting batch of an accounting medium (ZSEST_DAVKA_UCETNI): the rows of a
// finished run per firm, report user and medium.

#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CAoObdobi;
class CAoUcetniMedium;
struct CAoUcetniZapis;
struct CAoUcetniDavkaRadek;

class CDBSestavyDavkaUcetni
{
public:
    explicit CDBSestavyDavkaUcetni(CDBSestavy& rozsah);
    ~CDBSestavyDavkaUcetni();

    // Appends one posting's row to the medium's batch, each value bound: a row of amount 0 is
    // skipped, and in the bank mode one with a negative amount. `obdobi` is the period in use.
    // A row the database refuses is shown and the run goes on with the next posting.
    void WriteDavkaUcetni(const CAoUcetniZapis& zapis, const CAoUcetniMedium& medium,
                          const CAoObdobi& obdobi);
    // The open of a run's table: the firm's and user's rows of the medium of an earlier run
    // deleted, so that the batch holds only the rows of this run; a failed delete is shown and
    // the run goes on.
    void OpenDavkaUcetni(qint32 umediumId);
    // The medium's batch of the firm and user in ascending document number.
    void ReadDavkaUcetni(qint32 umediumId, std::vector<CAoUcetniDavkaRadek>& radky) const;

private:
    SestavyUlozisteZaklad m_zaklad;
};
