#pragma once

#include "common/CAoParamDDX.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/CAoSvatek.h"
#include "payroll/CBoSez1.h"

#include <QtGlobal>

// The firm configuration held by the period state: the settings, the firm's public holidays
// in ascending date order and the date parameters of the forms, bound to the period in use.
class CAoStavKonfig : public CAoStavKonfigHodnoty
{
public:
    // Bit of `informace` that allows a decisive period of average earnings other than the
    // quarter.
    static constexpr qint32 kJineRozhodneObdobi = 0x10;

    CAoStavKonfig() = default;
    CAoStavKonfig(const CAoStavKonfig&) = default;
    CAoStavKonfig& operator=(const CAoStavKonfig&) = default;
    ~CAoStavKonfig() = default;

    // Every setting; the decisive period becomes 0 unless the information bit 0x10 is set.
    void SetAll(const CAoStavKonfigHodnoty& hodnoty);
    // The information bits with the same rule.
    void SetInformace(qint32 bity);

    void ClearSvatky() { m_svatky.Clear(); }
    // Puts a holiday in its date order; a date held already keeps its entry and mark.
    void AddSvatek(const COleDateTime& datum, quint8 velikonoce);
    // Whether the date is valid and is one of the firm's holidays.
    bool IsSvatek(const COleDateTime& datum) const;
    const CBoSez1<CAoSvatek>& GetSvatky() const { return m_svatky; }

    CAoParamCasovyStavDDX& GetParamDDX() { return m_paramDDX; }
    const CAoParamCasovyStavDDX& GetParamDDX() const { return m_paramDDX; }

private:
    CBoSez1<CAoSvatek> m_svatky;
    CAoParamCasovyStavDDX m_paramDDX;
};
