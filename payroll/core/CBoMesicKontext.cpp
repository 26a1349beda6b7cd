/*
 * Builds the inputs of one payroll month from the period state. Periods are copied by value, so a
 * later move in the state doesn't reach an existing context, while the tables are borrowed raw
 * pointers and the state must outlive it. The const methods derive new contexts from a copy and
 * leave their source unchanged.
 */
#include "payroll/core/CBoMesicKontext.h"

#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoCasovyStav.h"

CBoMesicKontext::CBoMesicKontext(CBoCasovyStav& stav, const CAoObdobi& minule, bool jenProCteni)
    : m_stav(&stav), m_aktualni(stav.m_aktualni), m_minule(minule), m_jenProCteni(jenProCteni),
      m_firmaId(stav.m_firmaId), m_data(stav.m_data), m_slozky(stav.m_slozky.get()),
      m_konfig(stav.m_konfig.get()), m_stavDefault(stav.m_stavDefault.get()),
      m_stavMes(stav.m_stavMes.get()), m_stavZps(stav.m_stavZps.get()),
      m_tarify(stav.m_tarify.get()), m_valuty(stav.m_valuty.get())
{
}

CBoMesicKontext CBoMesicKontext::VUziti(CBoCasovyStav& stav)
{
    return CBoMesicKontext(stav, stav.m_minule, stav.m_jenProCteni != 0);
}

CBoMesicKontext CBoMesicKontext::Aktualni(CBoCasovyStav& stav)
{
    // What the read-only rule is once the selection is left (see CBoCasovyStav::ResetObdobi).
    const qint32 jenProCteni = stav.m_minule.rok == 0 ? stav.m_jenProCteni
                               : stav.m_rokHistorie   ? stav.m_ulozenoHistorie
                                                      : stav.m_ulozenoMinule;
    return CBoMesicKontext(stav, CAoObdobi(), jenProCteni != 0);
}

CBoMesicKontext CBoMesicKontext::ProAktualni(const CAoObdobi& aktualni) const
{
    CBoMesicKontext kontext = *this;
    kontext.m_aktualni = aktualni;
    // With the past period cleared, GetObdobi falls back to the new current month; the read-only
    // flag is carried over as it was.
    kontext.m_minule = CAoObdobi();
    return kontext;
}

CBoMesicKontext CBoMesicKontext::ProMinule(const CAoObdobi& minule) const
{
    CBoMesicKontext kontext = *this;
    kontext.m_minule = minule;
    // As CBoCasovyStav::IsObdobiJenProCteni, counted back from this context's current period.
    const int zpet =
        (int(m_aktualni.rok) - int(minule.rok)) * 12 + int(m_aktualni.mesic) - int(minule.mesic);
    // A read-only source stays read-only. With March 2024 current, April 2023 gives zpet 11 and
    // may still be changed, March 2023 gives 12 and may not.
    kontext.m_jenProCteni =
        m_jenProCteni || zpet > 11 ||
        (!m_stav->m_datZacatek.IsEqual(m_stav->m_zacatek) && minule.IsEqual(m_stav->m_datZacatek));
    return kontext;
}

bool CBoMesicKontext::IsObdobiDostupne(const CAoObdobi& obdobi) const
{
    // The range is half-open: the first data period counts, the current one doesn't. The past
    // period already selected is refused too.
    return !obdobi.IsEqual(m_minule) && obdobi.IsBefore(m_aktualni) &&
           !obdobi.IsBefore(m_stav->m_datZacatek) && m_stav->isObdobiSPomerem(obdobi);
}

const CAoObdobi& CBoMesicKontext::GetObdobiDatZacatek() const
{
    return m_stav->m_datZacatek;
}

CAoObdobi CBoMesicKontext::GetObdobiOd12() const
{
    return m_stav->GetObdobiOd12Pro(m_aktualni);
}
