#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>

// The payroll engine and the period state as a recalculation request drives them.
class CAoPrepocetStroj
{
public:
    virtual ~CAoPrepocetStroj() = default;

    // An employee is open in the engine.
    virtual bool IsOtevren() const = 0;
    // The period of the engine's current employee month (the processed month).
    virtual CAoObdobi GetObdobiMesice() const = 0;
    // Computes the employee month that the period in use chooses.
    virtual void ComputeMzda() = 0;
    // The months of the recent window the period state offers, then the current month.
    virtual void PrepocetVse() = 0;
    // The first month the period state offers from `od` on, then the current month when
    // `aktualni` is set.
    virtual void PrepocetOdObdobi(const CAoObdobi& od, quint8 aktualni) = 0;
    // The period state.
    virtual CAoObdobi GetObdobi() const = 0;
    virtual bool IsObdobiDostupne(const CAoObdobi& obdobi) const = 0;
    virtual void SelectMinuleObdobi(const CAoObdobi& obdobi) = 0;
    virtual void ResetObdobi() = 0;
    virtual bool SetObdobi(const CAoObdobi& obdobi) = 0;
};

// The requests that tell the recalculation run over all employees which months of each
// employee to recompute, and the text the run shows meanwhile. A request is made on the stack
// by the command that runs it and keeps nothing between employees.
class CAoPracPrepocet
{
public:
    CAoPracPrepocet() = default;
    CAoPracPrepocet(const CAoPracPrepocet&) = default;
    CAoPracPrepocet& operator=(const CAoPracPrepocet&) = default;
    virtual ~CAoPracPrepocet() = default;

    // Applies the request to the open employee: 1 when applied, 0 when nobody is open. The
    // base computes the month of the period in use.
    virtual qint32 Execute(CAoPrepocetStroj& stroj);
    // The text of the progress window during the run; empty shows nothing.
    virtual QString GetText(const QString& nazevFirmy) const;
};

// Every month of the recent window the period state can select, then the current month.
class CAoPracPrMinVse : public CAoPracPrepocet
{
public:
    qint32 Execute(CAoPrepocetStroj& stroj) override;
};

// The months from a period on, and the current month when the flag is set.
class CAoPracPrepObdobi : public CAoPracPrepocet
{
public:
    CAoPracPrepObdobi(const CAoObdobi& obdobi, quint8 aktualni)
        : m_aktualni(aktualni), m_obdobi(obdobi)
    {
    }

    qint32 Execute(CAoPrepocetStroj& stroj) override;
    // "Čekejte, probíhá přepočet pracovníků firmy <firm>..., za období <month year>".
    QString GetText(const QString& nazevFirmy) const override;

    quint8 GetAktualni() const { return m_aktualni; }
    const CAoObdobi& GetObdobi() const { return m_obdobi; }

private:
    quint8 m_aktualni = 0;
    CAoObdobi m_obdobi;
};

// Every month from a period up to the current month, oldest first.
class CAoPracMMinPrep : public CAoPracPrepocet
{
public:
    explicit CAoPracMMinPrep(const CAoObdobi& obdobi) : m_obdobi(obdobi) {}

    // Oldest first, so that each month sees the stored results of the months before it; the
    // period in use is the same afterwards.
    qint32 Execute(CAoPrepocetStroj& stroj) override;

    const CAoObdobi& GetObdobi() const { return m_obdobi; }

private:
    CAoObdobi m_obdobi;
};

// A change that the settings-change run applies to each wage-component definition of the
// firm while it holds the definition's row open; the run ignores the result.
class CAoSlozPrepocet
{
public:
    CAoSlozPrepocet() = default;
    CAoSlozPrepocet(const CAoSlozPrepocet&) = default;
    CAoSlozPrepocet& operator=(const CAoSlozPrepocet&) = default;
    virtual ~CAoSlozPrepocet() = default;

    // The base changes nothing.
    virtual qint32 Execute(quint16 kodSlozky);
};
