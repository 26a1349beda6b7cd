#pragma once

// The store of the record of counted practice (ZSEST_PPOMER_PRAXE): the rows of the last run of
// the firm and report user, read back whole by the printout and per relation.

#include "db/recordsets/ZsestPraxe.h"
#include "reports/stores/SestavyUloziste.h"

#include <QtGlobal>
#include <vector>

class CDBSestavyPraxe
{
public:
    explicit CDBSestavyPraxe(CDBSestavy& rozsah);
    ~CDBSestavyPraxe();

    // The open of a run's table: the firm's and user's rows of an earlier run deleted, so that a
    // run cancelled in its walk leaves none of them to print; a failed delete is shown and the
    // run goes on.
    void OpenPraxe();
    // Rows added to the run's: a row the database refuses is shown and the others are written.
    void WritePraxe(const std::vector<CAoPraxeRadek>& radky);
    // The rows by sort text, employee, relation and order.
    void LoadPraxe(std::vector<CAoPraxeRadek>& radky) const;
    // The rows of one relation by order, appended to what the list holds.
    void ReadPPomerPraxe(qint32 pracovnik, quint16 pomer, std::vector<CAoPraxeRadek>& radky) const;

private:
    SestavyUloziste<VazbaPraxe> m_uloziste;
};
