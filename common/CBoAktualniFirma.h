#pragma once

#include <QtGlobal>

// What the data services below the period state need to know of it: the open firm, the
// firm's own organisation record (kind 1) and the logged-in user. The period state implements
// it, so that the data-access object can work "in the current firm" without reaching up to
// the payroll library.
class CBoAktualniFirma
{
public:
    virtual ~CBoAktualniFirma() = default;

    virtual qint32 GetFirmaId() const = 0;
    // 0 when the firm has no organisation record of its own.
    virtual qint32 GetFirmaOrgId() const = 0;
    virtual qint32 GetUzivatelId() const = 0;
};
