#pragma once

#include "payroll/core/CBoFormKontext.h"

// The form context a window holds: what it shows of the open data set (the firm, the month, the
// engine, the data services, the user's rights) it takes from here, never from the period state
// itself. A window is handed its context when it is built, by the window that opens it.
class CUiKontextOkna
{
public:
    const CBoFormKontext& Kontext() const { return m_kontext; }

protected:
    explicit CUiKontextOkna(const CBoFormKontext& kontext) : m_kontext(kontext) {}
    ~CUiKontextOkna() = default;

private:
    CBoFormKontext m_kontext;
};
