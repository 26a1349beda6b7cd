#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// What a collecting medium asks of the report source that runs it to compute its dates: which
// parts of the pay-out the run covers, the month state's and the firm configuration's pay-out
// dates, the working-day calendar and the firm-level due days of the liability configuration.
class CBoZdrojMedia
{
public:
    // The three pay-out dates of a month.
    enum class Vyplata
    {
        Zalohy,     // the advance pay-out
        Vyuctovani, // the settlement pay-out
        Vyuctovani1 // the first settlement pay-out
    };

    CBoZdrojMedia() = default;
    CBoZdrojMedia(const CBoZdrojMedia&) = delete;
    CBoZdrojMedia& operator=(const CBoZdrojMedia&) = delete;
    virtual ~CBoZdrojMedia() = default;

    // Whether the run covers the first and the second part of the pay-out.
    virtual bool IsBehCast1() const = 0;
    virtual bool IsBehCast2() const = 0;
    // The month state's date of the pay-out in the processed period, as stored (maybe empty).
    virtual COleDateTime GetDatumMesice(Vyplata vyplata) const = 0;
    // Whether the user works in a past period.
    virtual bool IsMinuleObdobi() const = 0;
    // The firm configuration's pay date of the current period, the pay date by the second
    // pay-day setting and the advance date.
    virtual COleDateTime GetDatumVyplatyKonfig() const = 0;
    virtual COleDateTime GetDatumVyplatyPredKonfig() const = 0;
    virtual COleDateTime GetDatumZalohyKonfig() const = 0;
    // The date moved by `n` working days (back when negative); an invalid date unchanged.
    virtual COleDateTime AddPracovniDny(const COleDateTime& datum, int n) const = 0;
    // The firm-level due days of a liability code in the payment configuration.
    virtual qint32 GetSplatDnyFirmy(quint16 kod) const = 0;
};
