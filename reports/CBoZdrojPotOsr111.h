#pragma once

#include "db/recordsets/CAoPotOsr111Mesic.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CBoSlozkyStav;
class CBoZdrojeTovarna;

// The employer's answer to a court's inquiry about an employee's earnings (data code 68): a
// row per processed month of the days, overtime and the wage items sorted into the form's
// rows, and a head per employee, written when the employee is finished.
class CBoZdrojPotOsr111 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 68;

    CBoZdrojPotOsr111(CDBSestavy* sestavy, const CAoZdrojParam& param);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    // Adds an item's amount to the form's row its component belongs to; the employee's own
    // insurance items (relation 0) count only for the longer-than-a-month row.
    static void AddPolozka(const CBoSlozkyStav& slozky, quint16 kod, qint32 castka, quint16 pomer,
                           CAoPotOsr111Mesic& radek);

private:
    std::vector<CAoPotOsr111Mesic> m_mesice;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPotvrzeni> m_uloziste;
};

void RegisterZdrojPotOsr111(CBoZdrojeTovarna& tovarna);
