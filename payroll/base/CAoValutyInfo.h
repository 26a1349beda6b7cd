#pragma once

#include "payroll/base/CAoMesValutyInfo.h"

#include <QtGlobal>
#include <map>

// The monthly exchange rates of one currency by period key.
class CAoValutyInfo
{
public:
    CAoValutyInfo() = default;
    CAoValutyInfo(const CAoValutyInfo&) = default;
    CAoValutyInfo& operator=(const CAoValutyInfo&) = default;
    virtual ~CAoValutyInfo() = default;

    // Inserts the month or overwrites its exponent and rate; true when the month was new.
    bool SetKurz(quint16 mesic, quint8 jednotky, qint32 kurz);
    // The price of one unit in crowns; 0 when the month has no rate.
    double GetKurz(quint16 mesic) const;
    // The stored rate and exponent; 0 when the month has no rate.
    qint32 GetKurzCislo(quint16 mesic) const;
    quint8 GetJedn(quint16 mesic) const;
    const std::map<quint16, CAoMesValutyInfo>& GetMesice() const { return m_mesice; }

private:
    const CAoMesValutyInfo* mesic(quint16 mesic) const;

    std::map<quint16, CAoMesValutyInfo> m_mesice;
};
