#pragma once

#include "common/CAoObdobi.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QtGlobal>

class CAoStavKonfig;
class CBoSlozkyStav;
class CBoStavDefault;
class CBoStavMes;
class CBoStavZps;
class CBoTTarifStav;
class CBoValutyStav;
class CDaoZulpasData;

// The inputs of one computed month: its period and whether a past period is being looked at,
// the wage-component catalogue, the statutory rows by year, the firm's month-state rows and
// configuration, the tariffs, the exchange rates and the data-access object the month is read
// from. Built once for a month and handed down, so that the computation asks it rather than
// the period state that the forms move between periods.
class CBoMesicKontext : public CBoObdobiVUziti
{
public:
    // The month the clerk works in: the period in use with the period state's selection and
    // read-only rule.
    static CBoMesicKontext VUziti(CBoCasovyStav& stav);
    // The firm's current month as a job computes it: no past period, whatever the clerk has
    // selected, with the read-only rule the period state has without a selection.
    static CBoMesicKontext Aktualni(CBoCasovyStav& stav);
    // The same inputs for `aktualni` as the current month, no past period: the month after
    // the one a settlement closes, computed before the firm's current period moves there.
    CBoMesicKontext ProAktualni(const CAoObdobi& aktualni) const;
    // The same inputs with `minule` as the past period looked at; read-only also when that
    // month lies outside the months that may be changed.
    CBoMesicKontext ProMinule(const CAoObdobi& minule) const;
    // The month can be looked at as a past period of this context: before its current period,
    // not before the first period of the data, and with a relation of the open employee.
    bool IsObdobiDostupne(const CAoObdobi& obdobi) const;

    // The computed period: the past period being looked at, else the current one.
    const CAoObdobi& GetObdobi() const { return m_minule.rok ? m_minule : m_aktualni; }
    // The current (processed) period of the computation.
    const CAoObdobi& GetAktualniObdobi() const { return m_aktualni; }
    // The first of the twelve months that end with the current period (see
    // CBoCasovyStav::GetObdobiOd12Pro).
    CAoObdobi GetObdobiOd12() const;
    // The first period with data of the firm.
    const CAoObdobi& GetObdobiDatZacatek() const;
    // The past period being looked at; year 0 while the current month is computed.
    const CAoObdobi& GetMinuleObdobi() const { return m_minule; }
    bool IsMinuleObdobi() const { return m_minule.rok != 0; }
    bool IsJenProCteni() const { return m_jenProCteni; }
    // Still the month the clerk works in with the period state: the same firm, data, periods
    // and read-only rule.
    // Asked whenever a part of the computation looks for its month, so read in place.
    bool IsVUziti(const CBoCasovyStav& stav) const
    {
        return m_stav == &stav && m_aktualni.IsEqual(stav.m_aktualni) &&
               m_minule.IsEqual(stav.m_minule) && m_jenProCteni == (stav.m_jenProCteni != 0) &&
               m_firmaId == stav.m_firmaId && m_data == stav.m_data;
    }

    qint32 GetFirmaId() const { return m_firmaId; }
    CDaoZulpasData* GetData() const { return m_data; }
    // The part of the data services a caller uses; its header is enough for it.
    template <class Cast> Cast* GetData() const { return DataCast<Cast>(m_data); }
    CBoSlozkyStav& GetSlozkyStav() const { return *m_slozky; }
    CAoStavKonfig& GetKonfig() const { return *m_konfig; }
    CBoStavDefault& GetStavDefault() const { return *m_stavDefault; }
    CBoStavMes& GetStavMes() const { return *m_stavMes; }
    CBoStavZps& GetStavZps() const { return *m_stavZps; }
    CBoTTarifStav& GetTarifStav() const { return *m_tarify; }
    CBoValutyStav& GetValutyStav() const { return *m_valuty; }
    // The period state the month belongs to, for what is not an input of the month (locks,
    // transaction scopes, the user).
    CBoCasovyStav& GetCasovyStav() const { return *m_stav; }

    // The computed period, for the tables that pick their values by the period in use.
    CAoObdobi GetObdobiVUziti() const override { return GetObdobi(); }

private:
    CBoMesicKontext(CBoCasovyStav& stav, const CAoObdobi& minule, bool jenProCteni);

    CBoCasovyStav* m_stav;
    CAoObdobi m_aktualni;
    CAoObdobi m_minule;
    bool m_jenProCteni = false;
    qint32 m_firmaId = 0;
    CDaoZulpasData* m_data = nullptr;
    CBoSlozkyStav* m_slozky;
    CAoStavKonfig* m_konfig;
    CBoStavDefault* m_stavDefault;
    CBoStavMes* m_stavMes;
    CBoStavZps* m_stavZps;
    CBoTTarifStav* m_tarify;
    CBoValutyStav* m_valuty;
};
