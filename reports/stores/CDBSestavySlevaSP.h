#pragma once

// The store of the social-insurance premium discount (ZSEST_SLEVY_SOCP): one row per employee and
// social security office, read office by office with the office totals.

#include "db/recordsets/ZsestSlevaSP.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

template <class Vazba> class CDaoSestTabulka;

class CDBSestavySlevaSP
{
public:
    explicit CDBSestavySlevaSP(CDBSestavy& rozsah);
    ~CDBSestavySlevaSP();

    using SlevaSPZapis = ::SlevaSPZapis;
    // Replaces the firm's and user's rows of the data code by the rows of a run, in one
    // transaction: a failed write leaves the previous rows and is passed on.
    void WriteSlevaSP(quint16 kodData, const std::vector<SlevaSPZapis>& radky);
    void CreateSlevaSP();
    // Nothing without a created store.
    void BeginSlevaSP(quint16 kodData);
    void EndSlevaSP(quint16 kodData) { Q_UNUSED(kodData); }
    void CloseSlevaSP();
    // One employee's row of an office, ordered later by `trideni`; nothing without a store.
    void InsertSlevaSP(quint16 kodData, qint32 sprava, qint32 pracovnik, const CAoSlevaSPRadek& r,
                       const QString& trideni);
    void ListSlevaSPSpravy(quint16 kodData, std::vector<qint32>& spravy) const;
    // The discount flags: "with" alone takes the rows with discount, "without" alone those
    // without; both or neither take every row of the office.
    void CountSlevaSP(quint16 kodData, qint32 sprava, qint32& pocet, bool seSlevou,
                      bool bezSlevy) const;
    // Skips `preskocit` rows (in the source's order) and reads at most `cist`.
    void ReadSlevaSP(quint16 kodData, qint32 sprava, std::vector<CAoSlevaSPRadek>& radky,
                     int preskocit, int cist, bool seSlevou, bool bezSlevy) const;
    // The office's totals; names and the two summary values stay empty.
    void SumSlevaSP(quint16 kodData, qint32 sprava, CAoSlevaSPRadek& soucet, bool seSlevou,
                    bool bezSlevy) const;

private:
    CDaoSqlText slevaSPVyber(quint16 kodData, qint32 sprava, bool seSlevou, bool bezSlevy) const;
    std::unique_ptr<CDaoSestTabulka<VazbaSlevaSP>> m_slevaSP;

    SestavyUlozisteZaklad m_zaklad;
};
