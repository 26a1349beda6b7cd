#pragma once

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoStavyFirmy.h"

#include <QtGlobal>

class CBoCasovyStav;
class CBoMesicKontext;
class CBoMzdyStroj;
class CDaoZulpasData;

// What a form's controller and its window are handed about the open data set: the period state
// the month is taken from (firm, periods, configuration, catalogue and state tables), the
// payroll engine, the data services and the logged-in user with his rights. A small value of
// pointers, copied into each window when it is built; empty (no period state) while no data set
// is open, which the windows ask through GetCasovyStav() as before. Each accessor answers what
// the period state it was built from holds at the time it is asked, so a window built before the
// clerk moves to another period shows the new one.
class CBoFormKontext
{
public:
    // No period state.
    CBoFormKontext() = default;
    explicit CBoFormKontext(CBoCasovyStav& stav);

    // The period state; null while no data set is open.
    CBoCasovyStav* GetCasovyStav() const { return m_stav; }
    // The month the clerk works in: the period in use with the state's selection and
    // read-only rule.
    CBoMesicKontext GetMesic() const;
    // The data services of the open data set.
    CDaoZulpasData* GetData() const { return m_data; }
    // The part of the data services a caller uses; its header is enough for it.
    template <class Cast> Cast* GetData() const { return DataCast<Cast>(m_data); }
    CBoMzdyStroj& GetMzdyStroj() const { return *m_stroj; }
    // The logged-in user: his id, rights and report settings.
    CBoUzivatel& GetUzivatel() const { return *m_uzivatel; }

    // What the period state holds (the period state must be there).
    qint32 GetFirmaId() const;
    qint32 GetOrgId() const;
    // The current (processed) period.
    CAoObdobi& GetAktualniObdobi() const;
    // The period in use: the selected past period, else the current one.
    CAoObdobi& GetObdobi() const;
    quint16 GetRok() const;
    // The year of the annual tax settlement worked on (see CBoCasovyStav).
    quint16 GetRokZuctovani() const;
    CBoSlozkyStav& GetSlozkyStav() const;
    CAoStavKonfig& GetKonfig() const;
    CBoTTarifStav& GetTarifStav() const;
    CBoValutyStav& GetValutyStav() const;
    CBoStavMes& GetStavMes() const;
    CBoStavStat& GetStavStat() const;
    CBoStavDefault& GetStavDefault() const;
    CBoStavZps& GetStavZps() const;
    CBoStavRozp& GetStavRozp() const;

private:
    CBoCasovyStav* m_stav = nullptr;
    CDaoZulpasData* m_data = nullptr;
    CBoMzdyStroj* m_stroj = nullptr;
    CBoUzivatel* m_uzivatel = nullptr;
};
