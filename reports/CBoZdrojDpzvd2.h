#pragma once

#include "common/CAoTLong.h"
#include "reports/CAoDanSouhrn.h"
#include "reports/CBoZdroj.h"

#include <QtGlobal>
#include <array>
#include <list>
#include <map>

class CAoObdobi;
class CBoMzdaS;
class CBoStavMes;

// What the sources of the employer's annual tax settlements share: per settlement group two
// sum tables keyed by month and tax office, one of the month's tax items and one of the same
// items as overpayment categories, the month flags, the option bytes, and the end-of-run
// netting that carries overpayments from month to month and posts them into the month tables.
//
// The overpayment categories are 0 tax after relief, 1 annual settlement, 2 bonus supplement,
// 3 monthly bonus (kept cumulatively while the tables fill: an amount of category k is posted
// to k and every later one up to 3) and 4 tax withheld at the special rate.
class CBoZdrojDpzvd2 : public CBoZdroj
{
public:
    using Klic = CAoTLong<quint16>; // (period key, tax office)
    using Tabulka = std::map<Klic, CAoDanSouhrn>;

    // The overpayment and returned captions of the five categories.
    static constexpr std::array<quint16, 5> kPreplatek{35225, 35228, 35230, 35233, 35245};
    static constexpr std::array<quint16, 5> kVraceno{35226, 35229, 35231, 35234, 35246};

    CBoZdrojDpzvd2(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);

    static void AddSuma(Tabulka& tabulka, const CAoObdobi& obdobi, qint32 fuorg, quint16 kod,
                        qint64 castka, quint8 odkud, quint16 druh);
    void AddMesic0(const CAoObdobi& o, qint32 f, quint16 kod, qint64 c, quint8 odkud, quint16 d)
    {
        AddSuma(m_tabMesic0, o, f, kod, c, odkud, d);
    }
    void AddMesic1(const CAoObdobi& o, qint32 f, quint16 kod, qint64 c, quint8 odkud, quint16 d)
    {
        AddSuma(m_tabMesic1, o, f, kod, c, odkud, d);
    }
    void AddPreplatek0(const CAoObdobi& o, qint32 f, quint16 kod, qint64 c, quint8 odkud, quint16 d)
    {
        AddSuma(m_tabPreplatky0, o, f, kod, c, odkud, d);
    }
    void AddPreplatek1(const CAoObdobi& o, qint32 f, quint16 kod, qint64 c, quint8 odkud, quint16 d)
    {
        AddSuma(m_tabPreplatky1, o, f, kod, c, odkud, d);
    }
    // The month's tax items as overpayment categories into the group's overpayment table.
    void AddPreplatkyPolozek(const CAoObdobi& obdobi, qint32 fuorgZal, qint32 fuorgSraz,
                             quint8 vyuctgr, const std::list<CBoMzdaS>& polozky);

    // ---- the end-of-run operations on one entry ----
    static qint64 GetP(const CAoDanSouhrn& s, int k) { return s.Get(kPreplatek[size_t(k)]); }
    static qint64 GetV(const CAoDanSouhrn& s, int k) { return s.Get(kVraceno[size_t(k)]); }
    static void PridejPreplatky(CAoDanSouhrn& cil, const CAoDanSouhrn& zdroj);
    static void PrevezmiPreplatky(CAoDanSouhrn& cil, const CAoDanSouhrn& zdroj);
    // The amounts returned in the stored tax state of the entry's month and office, in
    // cumulative form; nothing without a stored state.
    static void PridejVracenoZeStavu(const CBoStavMes& stav, const Klic& klic,
                                     CAoDanSouhrn& zaznam);
    static void NulujKladnePreplatky(CAoDanSouhrn& zaznam);
    static void RozdelPreplatky(CAoDanSouhrn& zaznam);
    static void RozdelVraceno(CAoDanSouhrn& zaznam);
    // Nets the categories of an entry and posts the result into the group's month table.
    void ZapocetPreplatku0(const Klic& klic, const CAoDanSouhrn& zaznam)
    {
        zapocet(m_tabMesic0, klic, zaznam);
    }
    void ZapocetPreplatku1(const Klic& klic, const CAoDanSouhrn& zaznam)
    {
        zapocet(m_tabMesic1, klic, zaznam);
    }

    // The end-of-run netting of both groups over the source's months: every tax office of the
    // stored tax state gets its entries, overpayments are carried from month to month (into
    // the first payout part when the month was paid in two parts) and posted into the month
    // tables.
    void VyrovnatPreplatky(const CBoStavMes& stav);

    const Tabulka& GetMesic0() const { return m_tabMesic0; }
    const Tabulka& GetMesic1() const { return m_tabMesic1; }
    const Tabulka& GetPreplatky0() const { return m_tabPreplatky0; }
    const Tabulka& GetPreplatky1() const { return m_tabPreplatky1; }
    bool IsMesicPlatny(int mesic) const { return m_mesicPlatny[size_t(mesic - 1)] != 0; }
    quint8 GetVolba(int i) const { return m_volba[size_t(i)]; }

protected:
    // Option n of the definition's parameter text: on when its line reads 1; `vychozi` for a
    // missing or empty line.
    bool IsVolba(int radek, qint32 vychozi = 0) const;
    // The months of the period as a mask for the tax sums (element m-1 for month m).
    std::array<quint8, 12> GetMaskaPlatnych() const;

    std::array<quint8, 5> m_volba{};
    Tabulka m_tabPreplatky0;
    Tabulka m_tabPreplatky1;
    Tabulka m_tabMesic0;
    Tabulka m_tabMesic1;
    std::array<quint8, 12> m_mesicPlatny{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const CAoSestParam* m_pDefinice = nullptr;

private:
    void zapocet(Tabulka& mesic, const Klic& klic, const CAoDanSouhrn& zaznam);
};
