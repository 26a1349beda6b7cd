#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

void CZulpas40Doc::NovyPracovnik()
{
    if (CBoCasovyStav::GetFirmaId() == 0 || m_appStav.IsStepMode() || !m_appStav.CanLeaveView())
        return;
    // The new employee has no row until the master record form has been left: the step code
    // then stores it, or opens the existing employee with the same birth surname and number.
    m_stav->GetMzdyStrojRef().NovyPracovnik();
    m_duplicitaNovy = false;
    m_duplicitaPracovnik = 0;
    m_krok = 'e';
    m_appStav.ClearBackStack();
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    m_appStav.ReadStepCode();
    m_appStav.SwitchView(0, 44082);
}

bool CZulpas40Doc::OveritDuplicitu()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!m_duplicitaDialog || m_duplicitaNovy || m_appStav.GetActiveView() != kPohledPracovnik ||
        !stroj.IsOtevren() || stroj.GetStav() != 2 || stroj.m_pracovnik.rodne_cislo.isEmpty())
        return true;
    QList<qint32> ids;
    if (m_data->ListPracByRodneCislo(CBoCasovyStav::GetFirmaId(), stroj.GetPracovnikId(),
                                     stroj.m_pracovnik.rodne_cislo, ids) == 0)
        return true;
    qint32 vybrany = 0;
    switch (m_duplicitaDialog(stroj.m_pracovnik, stroj.FindAdresaTrvala(), ids, vybrany)) {
    case 1:
        m_duplicitaNovy = true;
        return true;
    case 7:
        if (vybrany <= 0)
            return false;
        m_duplicitaPracovnik = vybrany;
        return true;
    default:
        // Skipped: the step stays with what was typed, so that the birth number can be put right.
        return false;
    }
}
