#pragma once

// The store of the certificates for the health insurers (ZSEST_POTVRZ_ZP) and of the social
// insurance bases (ZSEST_POTVRZ_SP), read back per relation and page, and of the income
// documents for state social support (ZSEST_POTVDAV_SSP), per the report's list code; all per
// firm and report user.

#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>
#include <vector>

class CDBSestavyPotvrz
{
public:
    explicit CDBSestavyPotvrz(CDBSestavy& rozsah);
    ~CDBSestavyPotvrz();

    // The opens of a run's tables: the firm's and user's rows of an earlier run deleted (of the
    // list code for the income documents), so that a run that ends without its write (cancelled
    // in its walk) leaves none to print; a failed delete is shown and the run goes on.
    void OpenPotvrzZP();
    void OpenPotvrzSP();
    void OpenPotvDavSSP(quint16 kodLst);
    // An employee's rows added to the run's: a row the database refuses is shown and the others
    // are written.
    void WritePotvrzZP(const std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>>& radky);
    void WritePotvrzSP(const std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>>& radky);
    // The page of the employee's relation, emptied first; false without one.
    bool LoadPotvrzZP(qint32 pracovnik, qint16 pomer, qint16 stranka, CAoPotvrzZPRadek& radek);
    bool LoadPotvrzSP(qint32 pracovnik, qint16 pomer, qint16 stranka, CAoPotvrzSPRadek& radek);
    // The (employee, relation, page) of every page, of the social insurance bases' table or of
    // the health insurers', of one employee when `pracovnik` is not 0, by the sort texts in
    // Czech order.
    std::vector<std::array<qint32, 3>> ListPotvrzStranky(bool socialni, qint32 pracovnik);

    // Rows of the list code (employee and period) added to the run's: a row the database
    // refuses is shown and the others are written.
    void WritePotvDavSSP(quint16 kodLst,
                         const std::vector<std::pair<qint32, CAoPotvDavSSPRadek>>& radky);
    // The employee's periods by their start; the first of them (emptied first, false without
    // one).
    void LoadPotvDavSSP(qint32 pracovnik, quint16 kodLst, std::vector<CAoPotvDavSSPRadek>& radky);
    bool LoadPotvDavSSPFirst(qint32 pracovnik, quint16 kodLst, CAoPotvDavSSPRadek& radek);
    // The employees of the list code by surname and first name in Czech order.
    void LoadPotvDavSSPPracovnici(quint16 kodLst, std::vector<qint32>& pracovnici);

private:
    CDaoSqlText potvrzFiltr(qint32 pracovnik, qint16 pomer, qint16 stranka) const;
    CDaoSqlText potvDavSSPFiltr(quint16 kodLst, qint32 pracovnik) const;

    SestavyUlozisteZaklad m_zaklad;
};
