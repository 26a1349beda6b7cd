#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/CAoPrijemSSPRadek.h"
#include "platform/COleDateTime.h"
#include "reports/CBoZdroj.h"
#include "reports/PrijmySSPRadek.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CBoZdrojeTovarna;
class IVolbyZdroju;

// The common part of the income confirmations for state social support: a row per employee
// kept in run order and written under the report's code in the run's finishing step, all in
// one transaction in place of the previous run's.
class CBoZdrojPrijmySSPZaklad : public CBoZdroj
{
public:
    using CBoZdroj::CBoZdroj;

    void FlushData() override;
    // The rows come from the stored incomes or the month the period ends with.
    bool IsJenPosledniMesic() const override { return true; }
    const std::vector<CAoPrijemSSPRadek>& GetRadky() const { return m_radky; }

protected:
    // The department's name of the open employee (report variable 12116).
    QString GetUtvar();
    // No selection of units applies (it reads the months as computed).
    bool BezVyberuJednotek() const;
    // The finishing step's start: whether the employee's last month is to be worked on.
    bool ZacitFinish();
    // The year or quarter of the run: through the provider's dialog over the stored incomes'
    // periods, else the default; none chosen cancels the source.
    void ZvolitObdobi(IVolbyZdroju* volby, bool ctvrtleti);

    std::vector<CAoPrijemSSPRadek> m_radky;
};

// The confirmation of a calendar year's incomes (data code 17) from the stored monthly
// incomes (PRIJMY_SSP).
class CBoZdrojPrijmySSP : public CBoZdrojPrijmySSPZaklad
{
public:
    static constexpr quint16 kKodData = 17;

    CBoZdrojPrijmySSP(CDBSestavy* sestavy, const CAoZdrojParam& param, IVolbyZdroju* volby);
    void Finish() override;
    // Its rows come from the stored incomes, the relations and the last month's department.
    bool IsZuzeneCteni() const override { return BezVyberuJednotek(); }

    // The months of the year: to December, in the current year to the month before it.
    static std::pair<CAoObdobi, CAoObdobi> ObdobiRoku(int rok, const CAoObdobi& aktualni);
    // The yearly interval from the relations (start, end) and the months with incomes.
    struct Interval
    {
        COleDateTime od;
        COleDateTime po;
    };
    static Interval
    SpocitatInterval(int rok, const COleDateTime& f, const COleDateTime& l,
                     const std::vector<std::pair<COleDateTime, COleDateTime>>& pomery,
                     const std::vector<quint16>& mesiceSPrijmem);

private:
    // The last employee's inputs of the interval (year, period, relations' dates, months with
    // incomes) and its two texts: the employees of a firm mostly share them, and working out
    // and writing the dates cost more than the rest of the row.
    std::vector<double> m_posledniVstup;
    PrijmySSPObdobi m_posledniObdobi;
    // The buffers of an employee's inputs, kept for the next employee.
    std::vector<double> m_vstup;
    std::vector<std::pair<COleDateTime, COleDateTime>> m_pomeryVstupu;
    std::vector<quint16> m_mesiceVstupu;
};

// The confirmation of a calendar quarter's incomes (data code 18) from the same records.
class CBoZdrojPrijmySSPctvrt : public CBoZdrojPrijmySSPZaklad
{
public:
    static constexpr quint16 kKodData = 18;

    CBoZdrojPrijmySSPctvrt(CDBSestavy* sestavy, const CAoZdrojParam& param, IVolbyZdroju* volby);
    void Finish() override;
    bool IsZuzeneCteni() const override { return BezVyberuJednotek(); }

    static std::pair<CAoObdobi, CAoObdobi> ObdobiCtvrtleti(int rok, int ctvrtleti,
                                                           const CAoObdobi& aktualni);
};

// The confirmation of one month's incomes (data code 39) from the computed employee month.
class CBoZdrojPrijmySSPmes : public CBoZdrojPrijmySSPZaklad
{
public:
    static constexpr quint16 kKodData = 39;

    using CBoZdrojPrijmySSPZaklad::CBoZdrojPrijmySSPZaklad;
    void Finish() override;
};

// Registers the three with the provider of their period dialog (null: the defaults).
void RegisterZdrojePrijmySSP(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
