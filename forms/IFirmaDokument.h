#pragma once

#include <QString>

// What the firm's forms ask of the application's document without knowing it: the guided
// new-firm sequence, the firm import and the report data. The document registers itself here
// when it is built.
class IFirmaDokument
{
public:
    virtual ~IFirmaDokument() = default;
    // Whether no guided sequence runs (step code 'd' or 'e').
    virtual bool IsStepSequenceEnded() const = 0;
    // 'P' to 'Q' ... 'X' to 'e'; the previous code.
    virtual char AdvanceStep() = 0;
    // The period state holds another firm (or none): the views follow.
    virtual void NotifyFirmaChanged() = 0;
    // Imports an exchange text file (its firm and employee records) into the open firm, with
    // its log beside it.
    virtual void ImportDatFirmy(const QString& cesta) = 0;
    // The report data attached again to the open firm and user.
    virtual void ResetReportData() = 0;
    // The user logs in again (the firm is opened anew).
    virtual void PrihlasitZnovu() = 0;
};

// The registered document; none until the application registers one.
IFirmaDokument* GetFirmaDokument();
void SetFirmaDokument(IFirmaDokument* dokument);
