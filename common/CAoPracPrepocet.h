#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>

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

    // The text of the progress window during the run; empty shows nothing.
    virtual QString GetText(const QString& nazevFirmy) const;
};

// Every month of the recent window the period state can select, then the current month.
class CAoPracPrMinVse : public CAoPracPrepocet
{
};

// The months from a period on, and the current month when the flag is set.
class CAoPracPrepObdobi : public CAoPracPrepocet
{
public:
    CAoPracPrepObdobi(const CAoObdobi& obdobi, quint8 aktualni)
        : m_aktualni(aktualni), m_obdobi(obdobi)
    {
    }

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
