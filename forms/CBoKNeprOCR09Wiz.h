#pragma once

#include "common/CAoVeta.h"
#include "forms/CBoKNepr09Zaklad.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportLog;
class CBoInterval09;

// The controller of one absence for the care of a family member (care benefit) of the open
// employee's month under the sickness-insurance rules valid from 2009. A thin adaptor over the
// payroll engine's 2009 interval, as the sickness controller is; the form adds the lone-worker
// flag (care benefit for 16 days instead of 9), the days of care before the start and the care
// type: unspecified (the engine splits the benefit days from the rest), drawing the benefit, or
// an unpaid period. Saving writes the absence into the relation month and recomputes it.
class CBoKNeprOCR09Wiz : public CBoKNepr09Zaklad
{
public:
    // The care types the form offers.
    static constexpr qint32 kTypNespecifikovano = -1;
    static constexpr qint32 kTypDavky = 6000;
    static constexpr qint32 kTypNeplacene = 0;
    // Any other care type is refused: the engine knows no benefit phase for it.
    static constexpr int kChybaTypOcr = 15256;

    CBoKNeprOCR09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    // Loads one absence-interval record of an exchange file (relation, component, dates,
    // worked times of the first and last day, care type, document number, cost centre,
    // activity, job order) into a new interval. A relation or component the record does not
    // name leaves no interval (0; Validate then reports it); an error of the interval, or a
    // care type the form does not offer, ends the import with it.
    int ImportInterval(const CAoVeta& veta);
    // Replaces the month's entered care absences of the record's relation by those its days
    // make, logged line by line; true when an error was logged.

    void SetDefaults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The field operations: each stores the entered value and hands it to the interval. A
    // date, length or time that did not change is not handed again, so that refilling the
    // form neither repeats the interval's checks nor queues their questions twice.
    int ZmenDnyPred(quint16 dny);
    int ZmenOsamely(bool priznak);
    // A type other than the three offered is refused with 15256; the field keeps its value.
    int ZmenTypOcr(qint32 typ);

    static bool IsTypOcr(qint32 typ);

    qint32 m_osamely = 0;
    quint16 m_dnyPred = 0;
    qint32 m_typOcr = kTypNespecifikovano;

private:
    int PredejTypOcr();
};
