#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/CBoPomerMes.h"
#include "payroll/CBoPracMes.h"

qint64 CBoPracMes::GetVymZaklad2008() const
{
    qint32 sazba6006 = 0;
    GetSocPojisteni08(sazba6006);
    return m_obdobi.GetRok() == 2008 ? sazba6006 : 0;
}

qint64 CBoPracMes::GetVymZakladDo2007() const
{
    if (m_obdobi.GetRok() > 2007)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) < 0)
            continue;
        qint64 zaklad = 0;
        pomerMes.GetSocPojistne(m_obdobi, &zaklad);
        suma += zaklad;
    }
    return suma;
}
