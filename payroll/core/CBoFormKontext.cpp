/*
 * Gives forms access to the open data set through plain pointers taken from the period state. The
 * data services, engine and user are fixed at construction, while the other accessors go through
 * the period state on every call. They dereference it without a test, so a caller checks
 * GetCasovyStav() first.
 */
#include "payroll/core/CBoFormKontext.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"

// Borrows what the state owns through its smart pointers; the context must not outlive the state.
CBoFormKontext::CBoFormKontext(CBoCasovyStav& stav)
    : m_stav(&stav), m_data(stav.m_data), m_stroj(stav.m_mzdyStroj.get()),
      m_uzivatel(stav.m_uzivatel.get())
{
}

CBoMesicKontext CBoFormKontext::GetMesic() const
{
    return CBoMesicKontext::VUziti(*m_stav);
}

qint32 CBoFormKontext::GetFirmaId() const
{
    return m_stav->m_firmaId;
}

qint32 CBoFormKontext::GetOrgId() const
{
    return m_stav->m_orgId;
}

CAoObdobi& CBoFormKontext::GetAktualniObdobi() const
{
    return m_stav->m_aktualni;
}

// A reference into the state itself: writing through it changes the period for every holder.
CAoObdobi& CBoFormKontext::GetObdobi() const
{
    return m_stav->obdobiVUziti();
}

quint16 CBoFormKontext::GetRok() const
{
    return GetObdobi().rok;
}

quint16 CBoFormKontext::GetRokZuctovani() const
{
    return CBoCasovyStav::RokZuctovani(GetObdobi());
}

CBoSlozkyStav& CBoFormKontext::GetSlozkyStav() const
{
    return *m_stav->m_slozky;
}

CAoStavKonfig& CBoFormKontext::GetKonfig() const
{
    return *m_stav->m_konfig;
}

CBoTTarifStav& CBoFormKontext::GetTarifStav() const
{
    return *m_stav->m_tarify;
}

CBoValutyStav& CBoFormKontext::GetValutyStav() const
{
    return *m_stav->m_valuty;
}

CBoStavMes& CBoFormKontext::GetStavMes() const
{
    return *m_stav->m_stavMes;
}

CBoStavStat& CBoFormKontext::GetStavStat() const
{
    return *m_stav->m_stavStat;
}

CBoStavDefault& CBoFormKontext::GetStavDefault() const
{
    return *m_stav->m_stavDefault;
}

CBoStavZps& CBoFormKontext::GetStavZps() const
{
    return *m_stav->m_stavZps;
}

CBoStavRozp& CBoFormKontext::GetStavRozp() const
{
    return *m_stav->m_stavRozp;
}
