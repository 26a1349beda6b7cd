/*
 * Resolves where an item write goes and carries it out: cesta picks the route from the month and
 * the origin, and zapisRadku builds a row writer for the context's firm and the key from
 * obdobiKod, then runs the caller's function inside a transaction scope.
 */
#include "payroll/core/CBoZapisPolozek.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoMzdyZapis.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/VazbaKontextu.h"

CBoZapisPolozek::Cesta CBoZapisPolozek::cesta() const
{
    if (m_mesic != 0 || m_odkud == 0)
        return Cesta::Radek;
    if (m_odkud <= 12)
        return Cesta::Oprava;
    return Cesta::Nic;
}

const CBoMesicKontext& CBoZapisPolozek::kontext() const
{
    // Without a context of its own the object needs one that VazbaKontextu finds: the pointer is
    // dereferenced at once.
    return m_kontext ? *m_kontext : *VazbaKontextu().FindKontext();
}

quint16 CBoZapisPolozek::obdobiKod() const
{
    if (m_mesic != 0)
        return m_mesic;
    const CAoObdobi& aktualni = kontext().GetAktualniObdobi();
    return MakeObdobiKod(aktualni.mesic, aktualni.rok);
}

void CBoZapisPolozek::zapisRadku(const std::function<void(CDaoMzdyZapis&)>& zapis) const
{
    CDaoZulpasData& data = *kontext().GetData();
    const qint32 firma = kontext().GetFirmaId();
    const quint16 mesic = obdobiKod();
    CDaoMzdyZapis radky = m_cisloPp ? CDaoMzdyZapis(data, firma, m_pracovnik, mesic, *m_cisloPp)
                                    : CDaoMzdyZapis(data, firma, m_pracovnik, mesic);
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
    zapis(radky);
    // Reached when `zapis` returns normally; an exception leaves the scope uncommitted.
    scope.Commit();
}
