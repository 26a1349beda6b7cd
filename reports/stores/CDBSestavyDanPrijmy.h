#pragma once

// The store of the confirmations of taxable income (ZSEST_DAN_PRIJMY): the rows of the last run
// of the firm and report user, per report kind.

#include "db/recordsets/ZsestDanPrijmy.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CDBSestavyDanPrijmy
{
public:
    explicit CDBSestavyDanPrijmy(CDBSestavy& rozsah);
    ~CDBSestavyDanPrijmy();

    // Replaces the firm's and report user's rows of every report kind with the run's rows,
    // all or none; the texts cut to their columns as the confirmation's fields are.
    void WriteDanPrijmy(const std::vector<CAoDanPrijmyData>& radky);
    // The open of a run's table: the firm's and user's rows of every report kind of an earlier run
    // deleted, so that a run that ends without its write (cancelled in its walk) leaves none for
    // the print and the exports; a failed delete is shown and the run goes on.
    void OpenDanPrijmy();
    // The employees of one report kind's rows, by name; their number.
    qint32 LoadDanPrijmyIds(std::vector<qint32>& ids, quint16 kodLst) const;
    // The row of the record's employee and the report kind; the record as it was without one.
    void LoadDanPrijmy(CAoDanPrijmyData& data, quint16 kodLst) const;

private:
    SestavyUlozisteZaklad m_zaklad;
};
