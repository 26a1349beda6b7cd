#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QtGlobal>

// What the seven pages of the wage-component definition sheet share: the code shown (0 for a
// new component and for group settings) and how many stored month rows of the firm carry it.
// A positive count marks the component as in use, so its calculation and tax stay locked.
class CAoSlozPopisData
{
public:
    CAoSlozPopisData() = default;
    CAoSlozPopisData(const CAoSlozPopisData&) = delete;
    CAoSlozPopisData& operator=(const CAoSlozPopisData&) = delete;
    virtual ~CAoSlozPopisData() = default;

    void Clear();
    // Takes the code and counts its uses in the context's firm (0 when the count fails, so that
    // a database fault never locks the component).
    void LoadPouziti(quint16 kod, const CBoFormKontext& kontext);

    bool IsPouzita() const { return m_pouziti > 0; }

    quint16 m_kod = 0;
    qint32 m_pouziti = 0;
};
