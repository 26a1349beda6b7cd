#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

class CBoObdobiVUziti;

// Options of value exchange with dialog controls: how times are shown and typed, and the
// default date that completes a partly typed date. Copied by value; the period state holds
// one and every form controller a copy.
class CAoParamDDX
{
public:
    // Hours and minutes, the separator does not decide the form.
    CAoParamDDX() = default;
    CAoParamDDX(qint32 hodMin, qint32 oddelovacUrcujeTvar)
        : bHodMin(hodMin), bOddelovacUrcujeTvar(oddelovacUrcujeTvar)
    {
    }
    CAoParamDDX(const CAoParamDDX&) = default;
    CAoParamDDX& operator=(const CAoParamDDX&) = default;

    // Fills `datum` with the date that completes a partly typed date: today at 00:00 here.
    // Returns whether that date is valid.
    virtual bool GetDefaultDatum(COleDateTime& datum) const;

    virtual ~CAoParamDDX() = default;

    // 1: times are shown as hours:minutes; 0: whole quarter hours as decimal hours.
    qint32 bHodMin = 1;
    // When set, the separator typed inside a time decides its form ("," "." decimal hours,
    // "-" ":" hours:minutes).
    qint32 bOddelovacUrcujeTvar = 0;
};

// The exchange parameters of the forms: a typed day alone is completed with the month and year
// being processed, the first day of the period in use at 00:00. Without a period source it
// falls back to today, as the base does.
class CAoParamCasovyStavDDX : public CAoParamDDX
{
public:
    CAoParamCasovyStavDDX() = default;
    explicit CAoParamCasovyStavDDX(const CBoObdobiVUziti* obdobi, qint32 hodMin = 1,
                                   qint32 oddelovacUrcujeTvar = 0)
        : CAoParamDDX(hodMin, oddelovacUrcujeTvar), m_pObdobi(obdobi)
    {
    }

    bool GetDefaultDatum(COleDateTime& datum) const override;

    // The period state that gives the period in use; it must outlive this object and its copies.
    void SetObdobiVUziti(const CBoObdobiVUziti* obdobi) { m_pObdobi = obdobi; }
    const CBoObdobiVUziti* GetObdobiVUziti() const { return m_pObdobi; }

private:
    const CBoObdobiVUziti* m_pObdobi = nullptr;
};
