#pragma once

#include "db/recordsets/ZsestZmenyZP.h"
#include "platform/COleDateTime.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class CAoHlaseniZPS;
class CBoZdrojeTovarna;
class IVolbyZdroju;

// The notices of health-insurer changes (data code 21): the employees' health-insurer
// notices of the run's month, or of a chosen date interval, as rows of the insurers' notice
// form, stored for the firm and user when the run ends.
class CBoZdrojZmenyZP : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 21;

    // Asks `volby` for the interval unless a period-processing job runs or there is none.
    CBoZdrojZmenyZP(CDBSestavy* sestavy, const CAoZdrojParam& param, IVolbyZdroju* volby);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    // Replaces the firm's and user's rows by the rows of this run.
    void FlushData() override;

    const COleDateTime& GetDatumOd() const { return m_datumOd; }
    const COleDateTime& GetDatumDo() const { return m_datumDo; }
    const std::vector<CAoZmenaZP>& GetZmeny() const { return m_zmeny; }

    // The two-character change code of a notice's `kod`: the first pair of the kind's code for
    // the start of a change (high byte 1), the second for its end (2), "3?" for another high
    // byte. Kind 7 depends on the citizenship: `eu` a member state of the European Union in the
    // report year, `vytvoreno` an insured number made by the program.
    static QString GetKodZmeny(quint16 kod, bool eu, bool vytvoreno);

private:
    void pridatZmenu(const CAoHlaseniZPS& hlaseni);

    // The store of the run's notices, over the report data service the source was given.
    std::optional<CDBSestavyZmenyZP> m_uloziste;
    std::vector<CAoZmenaZP> m_zmeny;
    COleDateTime m_datumOd;
    COleDateTime m_datumDo;
    // The notices already taken (employee, month, number): a run over several months meets
    // the notices of an interval in each of them.
    std::set<std::tuple<qint32, quint16, quint8>> m_prevzate;
};

// The yearly report on the mandatory share of disabled employees (data code 24): only its
// year is chosen, when it is made.
class CBoZdrojOznamZPS : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 24;

    CBoZdrojOznamZPS(CDBSestavy* sestavy, const CAoZdrojParam& param, IVolbyZdroju* volby);
};

// Registers the makers of the health-insurer notice sources, with the provider of their
// options (none: the defaults).
void RegisterZdrojeZmenZP(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
