#pragma once

#include "reports/CBoZdroj.h"
#include "reports/stores/CAoPotVptZapis.h"

#include <QtGlobal>
#include <map>
#include <vector>

class CBoZdrojeTovarna;

// The confirmation for the compensatory allowance in pregnancy and maternity (data code 67): for
// every allowance item (code 2800) of a relation in a processed month, one object with the
// employee's and the employment's data and the month's income and counted days, written as the
// month is walked.
class CBoZdrojPotVpTehMat : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 67;
    static constexpr quint16 kKodPrispevku = 2800;

    CBoZdrojPotVpTehMat(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

private:
    // The last object number of each relation of the open employee: a relation's objects are
    // numbered across the run's months, so each month's confirmation stays its own.
    std::map<std::pair<qint32, quint16>, quint16> m_cisla;
};

void RegisterZdrojPotVpTehMat(CBoZdrojeTovarna& tovarna);
