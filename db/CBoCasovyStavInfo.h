#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>

// What the employee selection and the department operations of the data-access object read of
// the period state: the open firm, the periods, the logged-in user and the firm configuration.
// The period state implements it and hands itself to the data-access object.
class CBoCasovyStavInfo
{
public:
    virtual ~CBoCasovyStavInfo() = default;

    virtual qint32 GetFirmaId() const = 0;
    // The processed period.
    virtual CAoObdobi GetAktualniObdobi() const = 0;
    // Set while the processed period is moved one month ahead for the open employee.
    virtual bool IsObdobiPosunuto() const = 0;
    // The period in use: the displayed past period when one is displayed, else the processed
    // period.
    virtual CAoObdobi GetObdobi() const = 0;
    // The logged-in user's id and rights word.
    virtual qint32 GetUzivatelId() const = 0;
    virtual quint32 GetUzivatelPrava() const = 0;
    // The information word of the firm configuration (STAV_KONFIG.informace).
    virtual qint32 GetKonfigInformace() const = 0;
};
