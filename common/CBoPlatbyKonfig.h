#pragma once

#include "common/CAoPlatbaKonfig.h"
#include "common/CAoTLong.h"

#include <QtGlobal>
#include <map>

// The payment configuration of the open firm in memory: one entry per payment code for the
// firm and one per payment code and unit where the unit deviates from the firm.
class CBoPlatbyKonfig
{
public:
    using PlatbyFirmy = std::map<quint16, CAoPlatbaKonfig>;
    using PlatbyUtvaru = std::map<CAoTLong<quint16>, CAoPlatbaKonfig>; // (code, unit)

    CBoPlatbyKonfig() = default;
    CBoPlatbyKonfig(const CBoPlatbyKonfig&) = default;
    CBoPlatbyKonfig& operator=(const CBoPlatbyKonfig&) = default;
    virtual ~CBoPlatbyKonfig() = default;

    void Clear();
    // Stores the entry, replacing one already there.
    void SetPlatbaFirmy(quint16 kod, const CAoPlatbaKonfig& platba);
    void SetPlatbaUtvaru(quint16 kod, qint32 utvar, const CAoPlatbaKonfig& platba);

    // The stored entry; null when there is none.
    const CAoPlatbaKonfig* FindPlatbaFirmy(quint16 kod) const;
    const CAoPlatbaKonfig* FindPlatbaUtvaru(quint16 kod, qint32 utvar) const;
    // The organisation a payment of the department goes to: the department's own entry, else
    // the firm's, else `vychozi` (an entry without an organisation counts as none).
    qint32 GetOrganizace(quint16 kod, qint32 utvar, qint32 vychozi) const;

    const PlatbyFirmy& GetPlatbyFirmy() const { return m_firma; }
    const PlatbyUtvaru& GetPlatbyUtvaru() const { return m_utvary; }

private:
    PlatbyFirmy m_firma;
    PlatbyUtvaru m_utvary;
};
