#pragma once

#include "common/CAoParamDDX.h"
#include "payroll/CAoSvatek.h"
#include "payroll/CBoSez1.h"

#include <QtGlobal>

// The firm's settings of table STAV_KONFIG that the period state does not take for itself, in
// the order of the configuration (the information bits are applied first when they are set
// together, see CAoStavKonfig::SetAll).
struct CAoStavKonfigHodnoty
{
    qint32 slozka_mkod = 0; // wage-component names begin with their mnemonic code
    quint8 denvyplpred = 0; // preliminary pay day, 0 none
    qint32 vpocmesvpred = 0;
    quint8 denvyplaty = 0; // pay day
    qint32 vpocmesv = 0;   // the pay day lies in the month paid for (else the month after)
    quint8 denzaloh = 0;   // advance day, 0 none
    qint32 informace = 0;
    quint8 zpusvyplaty = 0;
    quint8 zpusodmen = 0;
    quint8 pracuvazek = 0;
    quint8 dovjenodpr = 0;
    quint8 narokdovol = 0;
    quint8 zaklddovol = 0;
    quint8 zvysdovol = 0;
    qint32 jazyk = 0; // language of the wage-component texts
    qint32 fin_urad = 0;
    qint32 soc_sprava = 0;
    qint32 zdr_pojist = 0;
    qint32 poj_kooper = 0;
    qint32 org_plfksp = 0;
    qint32 zps_odvody = 0;
    qint32 nekratit_pvq = 0;
    qint32 skutecne_ppv = 0;
    qint32 neprepoc_ppv = 0;
    qint32 kontrola_dob = 0;
    quint8 rozobdob_ppv = 0; // decisive period of average earnings, kept only with bit 0x10
};

// The firm configuration held by the period state: the settings, the firm's public holidays
// in ascending date order and the date parameters of the forms, bound to the period in use.
class CAoStavKonfig : public CAoStavKonfigHodnoty
{
public:
    // Bit of `informace` that allows a decisive period of average earnings other than the
    // quarter.
    static constexpr qint32 kJineRozhodneObdobi = 0x10;

    CAoStavKonfig() = default;
    CAoStavKonfig(const CAoStavKonfig&) = default;
    CAoStavKonfig& operator=(const CAoStavKonfig&) = default;
    ~CAoStavKonfig() = default;

    // Every setting; the decisive period becomes 0 unless the information bit 0x10 is set.
    void SetAll(const CAoStavKonfigHodnoty& hodnoty);
    // The information bits with the same rule.
    void SetInformace(qint32 bity);

    void ClearSvatky() { m_svatky.Clear(); }
    // Puts a holiday in its date order; a date held already keeps its entry and mark.
    void AddSvatek(const COleDateTime& datum, quint8 velikonoce);
    // Whether the date is valid and is one of the firm's holidays.
    bool IsSvatek(const COleDateTime& datum) const;
    const CBoSez1<CAoSvatek>& GetSvatky() const { return m_svatky; }

    CAoParamCasovyStavDDX& GetParamDDX() { return m_paramDDX; }
    const CAoParamCasovyStavDDX& GetParamDDX() const { return m_paramDDX; }

private:
    CBoSez1<CAoSvatek> m_svatky;
    CAoParamCasovyStavDDX m_paramDDX;
};
