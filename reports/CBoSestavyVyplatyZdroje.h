#pragma once

#include "payroll/jobs/CBoVyplataZpracovani.h"

#include <QStringList>
#include <utility>

class CBoCasovyStav;
class CBoPrubehSeZrusenim;
class CBoZdrojeStroj;
class CBoZdrojeTovarna;
class CDBSestavy;

// The report steps of the pay-out job run through the report-run manager: each step adds the
// user's definitions marked for it and runs them over the firm's employees.
class CBoSestavyVyplatyZdroje : public CBoSestavyVyplaty
{
public:
    CBoSestavyVyplatyZdroje(CBoCasovyStav& stav, CDBSestavy* sestavy, CBoZdrojeStroj& stroj)
        : m_stav(stav), m_sestavy(sestavy), m_stroj(stroj)
    {
    }

    void SetTovarna(const CBoZdrojeTovarna* tovarna) { m_tovarna = tovarna; }
    void SetPrubeh(CBoPrubehSeZrusenim* prubeh) { m_prubeh = prubeh; }

    bool Spustit(Vyber vyber, const CAoObdobi& obdobi, const std::array<int, 4>& args) override;
    QStringList TakeZpravy() override { return std::exchange(m_zpravy, {}); }
    bool IsZruseno() const override { return m_zruseno; }

private:
    CBoCasovyStav& m_stav;
    CDBSestavy* m_sestavy = nullptr;
    CBoZdrojeStroj& m_stroj;
    const CBoZdrojeTovarna* m_tovarna = nullptr;
    CBoPrubehSeZrusenim* m_prubeh = nullptr;
    QStringList m_zpravy;
    bool m_zruseno = false;
};
