#pragma once

#include <QtGlobal>

// What the data services need to know of the period state: the firm that is open and the
// firm's workplace number. The period state implements it, so that the data-access object can
// work on the current firm without reaching up to the payroll library.
class CBoFirmaVUziti
{
public:
    virtual ~CBoFirmaVUziti() = default;

    virtual qint32 GetFirmaId() const = 0;
    // FIRMA [cislo_prac] of the open firm.
    virtual qint16 GetCisloPrac() const = 0;
};
