#pragma once

// The store of the annual tax computation (ZSEST_VYP_DANE; no data code): the computations of
// the last run of the firm and report user.

#include "db/recordsets/ZsestVypDane.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

template <class Vazba> class CDaoSestTabulka;

class CDBSestavyVypDane
{
public:
    explicit CDBSestavyVypDane(CDBSestavy& rozsah);
    ~CDBSestavyVypDane();

    // Replaces the firm's and report user's rows with the run's computations, row by row: a
    // row the database refuses is shown and the others are written. The taxpayer and amount
    // texts are kept whole.
    void WriteVypDane(const std::vector<CAoVypDaneRadek>& radky);
    void BeginVypDane();
    void InsertVypDane(const CAoVypDaneRadek& radek);
    void CloseVypDane();
    // The employees by full name.
    void ListVypDanePracovnici(std::vector<qint32>& pracovnici) const;
    // Fills the row of its employee; without one the row stays.
    void ReadVypDane(CAoVypDaneRadek& radek) const;

private:
    std::unique_ptr<CDaoSestTabulka<VazbaVypDane>> m_vypDane;

    SestavyUlozisteZaklad m_zaklad;
};
