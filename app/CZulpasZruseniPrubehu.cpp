#include "app/CZulpasZruseniPrubehu.h"

#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "ui/CZulpasProgDlg.h"

#include <algorithm>

CZulpasZruseniPrubehu::CZulpasZruseniPrubehu(CDaoProgress& okno)
    : m_okno(dynamic_cast<CBoPrubehSeZrusenim*>(&okno))
{
    if (auto* dialog = dynamic_cast<CZulpasProgDlg*>(&okno))
        dialog->SetShowCancel(true);
}

void CZulpasZruseniPrubehu::SetKroku(int kroku)
{
    m_krokuNaProcento = std::max(1, kroku / 100);
}

bool CZulpasZruseniPrubehu::PoKroku()
{
    ++m_kroku;
    if (m_zruseno || !m_okno)
        return m_zruseno;
    if (m_odDotazu.isValid() && m_odDotazu.elapsed() < CZulpasProgDlg::kPumpIntervalMs &&
        m_kroku < m_krokDotazu + m_krokuNaProcento)
        return false;
    m_odDotazu.start();
    m_krokDotazu = m_kroku;
    m_zruseno = m_okno->CheckCancel();
    return m_zruseno;
}
