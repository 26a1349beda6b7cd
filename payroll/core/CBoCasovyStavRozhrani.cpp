/*
 * Answers the data-access object's questions by passing each call on to the period state held by
 * reference, some of them through its user, configuration or payroll engine. Nothing is cached, so
 * an answer follows whatever the state holds at the moment of the call. The state must therefore
 * outlive this object.
 */
#include "payroll/core/CBoCasovyStavRozhrani.h"

#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"

qint32 CBoCasovyStavRozhrani::GetFirmaId() const
{
    return m_stav.GetFirma();
}

QString CBoCasovyStavRozhrani::GetFirmaNazev() const
{
    return m_stav.GetFirmaNazev();
}

qint32 CBoCasovyStavRozhrani::GetUzivatelId() const
{
    return m_stav.GetUzivatelRef().GetId();
}

quint8 CBoCasovyStavRozhrani::GetJazyk() const
{
    return m_stav.GetUzivatelRef().GetJazyk();
}

CAoObdobi CBoCasovyStavRozhrani::GetObdobi() const
{
    // May be a selected past period, whereas GetAktualniObdobi stays with the current one.
    return m_stav.GetObdobiVUziti();
}

const CAoSestParam* CBoCasovyStavRozhrani::FindUzivNastaveni(quint16 kodLst) const
{
    return m_stav.FindUzivNastaveni(kodLst);
}

CAoObdobi CBoCasovyStavRozhrani::GetAktualniObdobi() const
{
    return m_stav.GetAktualni();
}

bool CBoCasovyStavRozhrani::IsObdobiPosunuto() const
{
    return m_stav.IsDalsiMesic();
}

quint32 CBoCasovyStavRozhrani::GetUzivatelPrava() const
{
    return m_stav.GetUzivatelRef().GetPrava();
}

qint32 CBoCasovyStavRozhrani::GetKonfigInformace() const
{
    return m_stav.GetKonfigRef().informace;
}

qint16 CBoCasovyStavRozhrani::GetCisloPrac() const
{
    // Narrowed to 16 bits, so a number above 32767 would not survive.
    return qint16(m_stav.GetCisloPrac());
}

qint32 CBoCasovyStavRozhrani::GetFirmaOrgId() const
{
    return m_stav.GetOrganizaceId();
}

COleDateTime CBoCasovyStavRozhrani::GetDatumVyuctovani(const CAoObdobi& obdobi) const
{
    return m_stav.GetStavMesHodnoty(obdobi).vyuct;
}

const CAoPracovnik* CBoCasovyStavRozhrani::GetOtevrenyPracovnik() const
{
    const CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    // Points into the engine's own member, so it is valid no longer than the engine.
    return stroj.IsOtevren() ? &stroj.m_pracovnik : nullptr;
}
