#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

void CZulpas40Doc::NovyPracovnik()
{
    if (CBoCasovyStav::GetFirmaId() == 0 || m_appStav.IsStepMode() || !m_appStav.CanLeaveView())
        return;
    // The new employee has no row until the master record form has been left: the step code
    // then stores it, or opens the existing employee with the same birth surname and number.
    m_stav->GetMzdyStrojRef().NovyPracovnik();
    m_krok = 'e';
    m_appStav.ClearBackStack();
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    m_appStav.ReadStepCode();
    m_appStav.SwitchView(0, 44082);
}
