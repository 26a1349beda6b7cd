/*
 * Holds one report run open with its two sources, so that their columns and values can be asked
 * for repeatedly. The constructor sets the run up before it adds the sources, later calls find a
 * source by its data code, and the destructor releases them. Callers set the periods first and
 * then start a run over the open employee or the firm.
 */
#include "reports/CBoUUZdrojeSestav.h"

#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojeTovarna.h"

CBoUUZdrojeSestav::CBoUUZdrojeSestav(CBoCasovyStav& stav, CDBSestavy* sestavy,
                                     CBoZdrojeStroj& stroj, const CBoZdrojeTovarna* tovarna)
    : m_stav(stav), m_beh(stav, sestavy, stroj, kDruhBehu)
{
    // The holder rebuilds its sources while the user works: no wait window at the release.
    m_beh.m_oknoUvolneni = 0;
    // Its sources live as long as the clerk works: no transaction may stay open so long.
    m_beh.m_jednimZapisem = 0;
    if (tovarna)
        m_beh.SetTovarna(*tovarna);
    m_beh.AddZdroj(CBoUzivUkazatele::kSestavaPracovniku);
    m_beh.AddZdroj(CBoUzivUkazatele::kSestavaPomeru);
}

CBoUUZdrojeSestav::~CBoUUZdrojeSestav()
{
    m_beh.ReleaseZdroje();
}

CBoZdrojUUSloupce* CBoUUZdrojeSestav::sloupce(quint16 kodData) const
{
    // The column interface is no base of CBoZdroj, so this casts sideways; null means either no
    // such source or a source without that interface.
    return dynamic_cast<CBoZdrojUUSloupce*>(m_beh.FindZdroj(kodData));
}

const CBoVector<CAoUSestSloupec>* CBoUUZdrojeSestav::GetSloupce(quint16 kodData) const
{
    const CBoZdrojUUSloupce* zdroj = sloupce(kodData);
    return zdroj ? &zdroj->GetSloupce() : nullptr;
}

quint16 CBoUUZdrojeSestav::GetKodLst(quint16 kodData) const
{
    const CBoZdroj* zdroj = m_beh.FindZdroj(kodData);
    return zdroj ? zdroj->GetParam().id : 0;
}

void CBoUUZdrojeSestav::SetRozsah(quint16 kodData, const CAoObdobi& od, const CAoObdobi& po)
{
    // Both pointers lead to the same source. One without the column interface is left as it was,
    // because its period kind could not be switched to match the dates.
    CBoZdroj* zdroj = m_beh.FindZdroj(kodData);
    CBoZdrojUUSloupce* uu = sloupce(kodData);
    if (!zdroj || !uu)
        return;
    uu->SetDruhObdobi(kDruhRozsah);
    zdroj->SetObdobi(od, po);
}

void CBoUUZdrojeSestav::SetObdobiDo(quint16 kodData, const CAoObdobi& po)
{
    if (CBoZdroj* zdroj = m_beh.FindZdroj(kodData))
        zdroj->SetObdobi(zdroj->GetObdobiOd(), po);
}

void CBoUUZdrojeSestav::RunOtevreny()
{
    m_beh.RunOpenPracovnik(1);
}

void CBoUUZdrojeSestav::RunFirma()
{
    m_beh.PrepareRun(m_beh.GetPosledniObdobi(), 1, 1, 1, 1, 1);
}
