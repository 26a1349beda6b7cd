#pragma once

#include "db/recordsets/CAoPraxeRadek.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyPraxe.h"

#include <QtGlobal>
#include <optional>
#include <set>

class CBoZdrojeTovarna;

// The record of counted practice (data code 43): the earlier-practice records of every
// relation of the selected employees, with the texts the printed record shows beside them.
// They are written once per employee and run, as the employee is walked.
class CBoZdrojPraxe : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 43;

    CBoZdrojPraxe(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

private:
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPraxe> m_uloziste;
    std::set<qint32> m_hotovi;
};

void RegisterZdrojPraxe(CBoZdrojeTovarna& tovarna);
