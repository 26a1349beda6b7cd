#pragma once

#include "common/CAoVeta.h"
#include "forms/CBoKNepr09Zaklad.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportLog;
class CBoInterval09;

// The controller of one maternity absence of the open employee's month under the
// sickness-insurance rules valid from 2009. A thin adaptor over the payroll engine's 2009
// interval, as the sickness controller is: every entered value goes to the interval, which
// checks it; the form adds the actual date of birth and a choice of the benefit period in
// weeks (14, 22, 28, 31 or 37), which sets the interval's calendar days. Saving writes the
// absence into the relation month and recomputes the month. The interval belongs to the
// engine.
class CBoKNeprMAT09Wiz : public CBoKNepr09Zaklad
{
public:
    CBoKNeprMAT09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    // Loads one absence-interval record of an exchange file (relation, component, dates,
    // worked times of the first and last day, document number, cost centre, activity, job
    // order) into a new interval. A relation or component the record does not name leaves no
    // interval (0; Validate then reports it); an error of the interval ends the import with it.
    int ImportInterval(const CAoVeta& veta);
    // Replaces the month's entered maternity absences of the record's relation by those its
    // days make, logged line by line; true when an error was logged.

    void SetDefaults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The field operations: each stores the entered value and hands it to the interval. A
    // date, length or time that did not change is not handed again, so that refilling the
    // form neither repeats the interval's checks nor queues their questions twice.
    int ZmenDatumPorodu(const COleDateTime& datum);
    // Weeks 0 ("Počet dnů") leave the days as they are.
    int ZmenTydny(quint16 tydny);

    COleDateTime m_datumPorodu;
    quint16 m_tydny = 0;

private:
};
