#include "app/CZulpasZruseniPrubehu.h"

#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "ui/CZulpasProgDlg.h"

CZulpasZruseniPrubehu::CZulpasZruseniPrubehu(CDaoProgress& okno)
    : m_zruseni(dynamic_cast<CBoPrubehSeZrusenim*>(&okno))
{
    if (auto* dialog = dynamic_cast<CZulpasProgDlg*>(&okno))
        dialog->SetShowCancel(true);
}

bool CZulpasZruseniPrubehu::Zruseno(bool hned)
{
    if (m_zruseno || !m_zruseni ||
        (!hned && m_odDotazu.isValid() && m_odDotazu.elapsed() < CZulpasProgDlg::kPumpIntervalMs))
        return m_zruseno;
    m_odDotazu.start();
    m_zruseno = m_zruseni->CheckCancel();
    return m_zruseno;
}
