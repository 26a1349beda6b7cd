#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

class CAoPracPomerS;

// The payroll engine as the data-access object's bulk runs drive it: open one employee after
// another, let the engine recompute and compute it or change its relations, and close it,
// which saves. The engine implements it, so that the data layer does not reach up to the
// payroll library.
// Breaks the cycle db -> payroll: the data-access object's bulk runs drive the engine above it.
class CDaoMzdyStroj
{
public:
    virtual ~CDaoMzdyStroj() = default;

    // Opens the employee, taking its lock unless `readOnly`: 0 when it is open, else the reason
    // it cannot be opened (for example because another user holds the lock); the engine then
    // has nobody open.
    virtual int OpenPracovnik(qint32 pracovnik, bool readOnly) = 0;
    // Saves what changed (not after a read-only open), releases the lock and clears the open
    // employee.
    virtual void ClosePracovnik() = 0;
    // The string-table format `formatId` with the open employee's id, name and the name of the
    // department assigned in the chosen employee month.
    virtual QString FormatPracovnik(int formatId) = 0;
    // The same text for a progress message set lazily: what it needs is taken now, the text is
    // made when it is called, the same after the employee is closed.
    virtual std::function<QString()> ZpravaPracovnika(int formatId)
    {
        return [text = FormatPracovnik(formatId)] { return text; };
    }

    // Recomputes and stores the open employee's past months of the 12-month window that ends
    // with the current period, up to the month before the current one.
    virtual void PrepocetMesicuOkna() = 0;
    // Recomputes and stores the open employee's past months from `od` (the engine's default
    // start without one) up to the month before the current one.
    virtual void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) = 0;
    // The employee month the engine works on (the current one unless a past period is
    // selected) computes itself.
    virtual void ComputeMzda() = 0;

    // The open employee's relations that have a relation month in the chosen employee month,
    // in relation-number order; the engine's working records, valid until the employee is
    // closed.
    virtual std::vector<CAoPracPomerS*> GetPomeryMes() = 0;
    // Recomputes the relation's holiday rows after its entitlement was set: the row of the
    // month's year from the entitlement `narok` (half days), while the row of the current year
    // takes `druhaHodnota`.
    virtual void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) = 0;
};
