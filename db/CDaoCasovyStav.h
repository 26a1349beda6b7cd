#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>

class CAoPracovnik;
class CAoSestParam;
class COleDateTime;

// The period state as the data-access object sees it: the open firm, the logged-in user, the
// periods and the firm configuration. The period state implements it and hands itself to the
// data-access object when a firm is opened, so that the data layer can work "in the current
// firm" without reaching up to the payroll library.
// Breaks the cycle db -> payroll: the period state (payroll) hands itself to the data layer.
class CDaoCasovyStav
{
public:
    virtual ~CDaoCasovyStav() = default;

    // -- the open firm --
    virtual qint32 GetFirmaId() const = 0;
    // The firm's name (progress-window titles).
    virtual QString GetFirmaNazev() const = 0;
    // The firm's own organisation record (kind 1); 0 when it has none.
    virtual qint32 GetFirmaOrgId() const = 0;
    // FIRMA [cislo_prac] of the open firm.
    virtual qint16 GetCisloPrac() const = 0;
    // The information word of the firm configuration (STAV_KONFIG.informace).
    virtual qint32 GetKonfigInformace() const = 0;

    // -- the logged-in user --
    virtual qint32 GetUzivatelId() const = 0;
    virtual quint32 GetUzivatelPrava() const = 0;
    // The user's language: 1 Czech, 2 English, 3 German.
    virtual quint8 GetJazyk() const = 0;
    // The user's loaded settings of a report; null when there are none.
    virtual const CAoSestParam* FindUzivNastaveni(quint16 kodLst) const = 0;

    // -- the periods --
    // The processed period.
    virtual CAoObdobi GetAktualniObdobi() const = 0;
    // Set while the processed period is moved one month ahead for the open employee.
    virtual bool IsObdobiPosunuto() const = 0;
    // The period in use: the displayed past period when one is displayed, else the processed
    // period.
    virtual CAoObdobi GetObdobi() const = 0;
    // The settlement date of a month's state (null when the month has no row or no date).
    virtual COleDateTime GetDatumVyuctovani(const CAoObdobi& obdobi) const = 0;

    // -- the payroll engine --
    // The master record of the employee open in the payroll engine; null when none is open.
    virtual const CAoPracovnik* GetOtevrenyPracovnik() const = 0;
};
