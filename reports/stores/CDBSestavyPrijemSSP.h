#pragma once

// The store of the incomes for state social support (ZSEST_PRIJEM_SSP): the rows of the last run
// of the firm and report user per list code, and the periods of the firm's income records.

#include "db/recordsets/ZsestPrijemSSP.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <utility>
#include <vector>

class CDBSestavyPrijemSSP
{
public:
    explicit CDBSestavyPrijemSSP(CDBSestavy& rozsah);
    ~CDBSestavyPrijemSSP();

    // Replaces the rows of the list code by these, in one transaction: a row the database
    // refuses is shown and the others are written. Texts are cut to their columns (the
    // department to 25 characters, the four relation lines together to 50).
    void SavePrijemSSP(quint16 kodLst, const std::vector<CAoPrijemSSPRadek>& radky);
    // The rows of the list code by name, year and quarter.
    void LoadPrijemSSP(quint16 kodLst, std::vector<CAoPrijemSSPRadek>& radky) const;
    // The years, and the quarters (key year x 65536 + quarter), of the firm's income records,
    // each with an empty text.
    void LoadPrijmySSPRoky(std::map<qint32, QString>& roky) const;
    void LoadPrijmySSPCtvrtleti(std::map<qint32, QString>& ctvrtleti) const;
    // The employee's assessment base for state social support in the quarter.
    qint32 SumVzSpoj(quint16 rok, quint8 ctvrtleti, qint32 pracovnik) const;

private:
    CDaoSqlText prijemSSPFiltr(quint16 kodLst) const;
    // The select of the distinct `sloupce` of the firm's income records (PRIJMY_SSP).
    CDaoSqlText prijmySSPObdobi(const char* sloupce) const;

    SestavyUloziste<VazbaPrijemSSP> m_uloziste;
};
