#pragma once

// The store of the health-insurance overview (ZSEST_ZDRAV): the rows of the last run of the
// firm, report user and data code, read by the printed overview and the insurers' exports.

#include "db/recordsets/ZsestZdrav.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavyZdrav
{
public:
    explicit CDBSestavyZdrav(CDBSestavy& rozsah);
    ~CDBSestavyZdrav();

    // Replaces the rows of the firm, user and data code by these, in one transaction: a row
    // that cannot be written fails the whole write (CDaoException) and the previous rows stay.
    // The insurance number is kept whole, without a slash.
    void WriteZdrav(quint16 kodData, const std::vector<CAoZdravRadek>& radky);
    // The open of a run's table: the firm's and user's rows of the data code of an earlier run
    // deleted, so that a run that ends without its write (cancelled in its walk) leaves none for
    // the print and the exports; a failed delete is shown and the run goes on.
    void OpenZdrav(quint16 kodData);
    // The rows of the firm, user and data code by employee and relation.
    void ReadZdrav(quint16 kodData, std::vector<CAoZdravRadek>& radky) const;
    // The insurers of the rows (of one linked organisation when `organizace` is not negative,
    // of one employee when `pracovnik` is not 0), by their code, name and id.
    void GetZdravPojistovny(quint16 kodData, qint32 organizace, std::vector<qint32>& pojistovny,
                            qint32 pracovnik) const;
    // The insured persons of the insurer (the coefficients' sum in persons, rounded up), the
    // sum of their bases and of both premiums, over every row of the insurer.
    void SumZdravPojistovna(quint16 kodData, qint32 pojistovna, qint32 pracovnik, qint32& pocet,
                            qint32& zaklady, qint32& pojistne) const;
    // The insurer's rows that take part or carry a premium, by name and relation.
    void GetZdravRadky(quint16 kodData, std::vector<CAoZdravRadek>& radky, qint32 pojistovna,
                       qint32 pracovnik) const;

private:
    // The rows of the data code, of one insurer (when not negative) and one employee (when
    // not 0).
    CDaoSqlText filtr(quint16 kodData, qint32 pojistovna, qint32 pracovnik) const;

    SestavyUloziste<VazbaZdrav> m_uloziste;
};
