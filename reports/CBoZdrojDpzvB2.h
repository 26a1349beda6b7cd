#pragma once

#include "common/CAoTLong.h"
#include "reports/CAoDanSouhrn.h"
#include "reports/CBoZdroj.h"

#include <QtGlobal>
#include <map>

class CAoObdobi;
class CBoStavMes;

// The requests to the tax office for the missing amounts paid out in monthly tax bonuses and in
// the bonus supplement of the annual settlement (data code 66): per month and tax office the
// month's tax items with the stored overpayments and returned amounts, one row each, written in
// the run's finishing step in place of the previous run's rows of the firm and report user.
class CBoZdrojDpzvB2 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 66;
    using Tabulka = std::map<CAoTLong<quint16>, CAoDanSouhrn>;

    CBoZdrojDpzvB2(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    // Posts a non-zero amount into the group's table (0 creates no entry).
    void AddHodnota(quint8 skupina, const CAoObdobi& obdobi, quint8 odkud, qint32 fuorg,
                    quint16 kod, qint64 castka, quint16 druh);
    // The stored overpayments of the months from-to (the state after the first payout part when
    // only that part runs) and, with the second part, the returned amounts.
    void AddPreplatky(const CBoStavMes& stav, const CAoObdobi& od, const CAoObdobi& po,
                      qint32 cast1, qint32 cast2);

    const Tabulka& GetSkupina0() const { return m_tabSkupina0; }

private:
    Tabulka m_tabSkupina1;
    Tabulka m_tabSkupina0;
};
