#pragma once

#include "common/CAoPlatbaKonfig.h"
#include "common/CAoTLong.h"

#include <QString>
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
    // ---- look-ups of the firm's entry of a code (defaults without one: method 1, the rest 0
    // or empty, the bank connection and payee the ones passed in) ----
    qint32 GetBankSpojFirmy(quint16 kod, qint32 vychozi) const;
    qint32 GetOrgFirmy(quint16 kod, qint32 vychozi) const;
    quint8 GetZpusobFirmy(quint16 kod) const;
    qint32 GetSplatDnyFirmy(quint16 kod) const;
    quint16 GetPrioritaFirmy(quint16 kod) const;
    QString GetUstavFirmy(quint16 kod) const;
    QString GetUcetFirmy(quint16 kod) const;
    qint32 GetUcetniZdrFirmy(quint16 kod) const;
    qint32 GetUcetniStrFirmy(quint16 kod) const;
    qint32 GetUcetniCinFirmy(quint16 kod) const;
    qint32 GetUcetniZakFirmy(quint16 kod) const;

    // ---- look-ups of a unit: its own entry unless it defers to the firm (100 in method, due
    // days or priority, 0 in the payee and the cost objects), else the firm's ----
    qint32 GetBankSpojUtvaru(quint16 kod, qint32 utvar, qint32 vychozi) const;
    qint32 GetOrgUtvaru(quint16 kod, qint32 utvar, qint32 vychozi) const;
    quint8 GetZpusobUtvaru(quint16 kod, qint32 utvar) const;
    qint32 GetSplatDnyUtvaru(quint16 kod, qint32 utvar) const;
    quint16 GetPrioritaUtvaru(quint16 kod, qint32 utvar) const;
    QString GetUstavUtvaru(quint16 kod, qint32 utvar) const;
    QString GetUcetUtvaru(quint16 kod, qint32 utvar) const;
    qint32 GetUcetniZdrUtvaru(quint16 kod, qint32 utvar) const;
    qint32 GetUcetniStrUtvaru(quint16 kod, qint32 utvar) const;
    qint32 GetUcetniCinUtvaru(quint16 kod, qint32 utvar) const;
    qint32 GetUcetniZakUtvaru(quint16 kod, qint32 utvar) const;

    // ---- by payee: the unit of the code whose payee it is (the lowest unit id), else the
    // firm ----
    // The key (code, unit) of that unit's entry; (0, 0) when no unit has the payee.
    CAoTLong<quint16> FindUtvarPrijemce(quint16 kod, qint32 prijemce) const;
    qint32 GetBankSpojPrijemce(quint16 kod, qint32 prijemce, qint32 vychozi) const;
    qint32 GetOrgPrijemce(quint16 kod, qint32 prijemce, qint32 vychozi) const;
    quint8 GetZpusobPrijemce(quint16 kod, qint32 prijemce) const;
    qint32 GetSplatDnyPrijemce(quint16 kod, qint32 prijemce) const;
    quint16 GetPrioritaPrijemce(quint16 kod, qint32 prijemce) const;
    QString GetUstavPrijemce(quint16 kod, qint32 prijemce) const;
    QString GetUcetPrijemce(quint16 kod, qint32 prijemce) const;
    qint32 GetUcetniStrPrijemce(quint16 kod, qint32 prijemce) const;
    qint32 GetUcetniCinPrijemce(quint16 kod, qint32 prijemce) const;
    qint32 GetUcetniZakPrijemce(quint16 kod, qint32 prijemce) const;

    // The payee of the advance (3000) and withholding (3001) tax for a unit, the firm's tax
    // office passed as the default.
    qint32 GetOrgZalohoveDane(qint32 utvar, qint32 financniUrad) const
    {
        return GetOrgUtvaru(kZalohovaDan, utvar, financniUrad);
    }
    qint32 GetOrgSrazkoveDane(qint32 utvar, qint32 financniUrad) const
    {
        return GetOrgUtvaru(kSrazkovaDan, utvar, financniUrad);
    }

    static constexpr quint16 kZalohovaDan = 3000;
    static constexpr quint16 kSrazkovaDan = 3001;
    // The marker of a unit's method, due days or priority that the firm's row decides.
    static constexpr int kPodleFirmy = 100;

    const PlatbyFirmy& GetPlatbyFirmy() const { return m_firma; }
    const PlatbyUtvaru& GetPlatbyUtvaru() const { return m_utvary; }

private:
    PlatbyFirmy m_firma;
    PlatbyUtvaru m_utvary;
};
