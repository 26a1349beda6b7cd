/*
 * Sends the three family-member writes through one helper, which takes the data set and the firm
 * from the month context and runs the given statement under a transaction guard. The public
 * methods differ only in the statement they pass.
 */
#include "payroll/engine/CBoRodinaZapis.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMesicKontext.h"

#include <functional>

namespace {

void rodinaZapisVScope(const CBoMesicKontext& kontext,
                       const std::function<void(CDaoZulpasDataPracovnik&, qint32)>& zapis)
{
    CDaoZulpasDataPracovnik& data = *kontext.GetData<CDaoZulpasDataPracovnik>();
    // Commit comes after the write returns, so an exception from it leaves the guard uncommitted
    // and nothing of the write is kept.
    CDaoTransScopeGuard scope(data.GetTransScope());
    zapis(data, kontext.GetFirmaId());
    scope.Commit();
}

} // namespace

void CBoRodinaZapis::Vloz(const CAoRodinaS& clen)
{
    rodinaZapisVScope(m_kontext, [&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.InsertRodina(firma, m_pracovnik, clen);
    });
}

void CBoRodinaZapis::Uloz(const CAoRodinaS& clen)
{
    rodinaZapisVScope(m_kontext, [&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.UpdateRodina(firma, m_pracovnik, clen);
    });
}

void CBoRodinaZapis::Smaz(const CAoRodinaS& clen)
{
    rodinaZapisVScope(m_kontext, [&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.DeleteRodina(firma, m_pracovnik, clen);
    });
}
