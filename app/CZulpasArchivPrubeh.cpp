#include "app/CZulpasArchivPrubeh.h"

#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "ui/CZulpasProgDlg.h"

#include <utility>

CZulpasArchivPrubeh::CZulpasArchivPrubeh(std::unique_ptr<CDaoProgress> okno, int titulId)
    : m_okno(std::move(okno)), m_zruseni(dynamic_cast<CBoPrubehSeZrusenim*>(m_okno.get()))
{
    if (auto* dialog = dynamic_cast<CZulpasProgDlg*>(m_okno.get()))
        dialog->SetShowCancel(true);
    m_okno->Create(titulId, QString());
    m_okno->SetRange(0, 1000);
    m_okno->SetStep(1);
    m_okno->BeginWaitCursor();
}

CZulpasArchivPrubeh::~CZulpasArchivPrubeh()
{
    m_okno->EndWaitCursor();
}

CDaoArchivPrubeh CZulpasArchivPrubeh::Sledovani()
{
    return [this](int promile) { return krok(promile); };
}

bool CZulpasArchivPrubeh::krok(int promile)
{
    for (; m_promile < promile; ++m_promile)
        m_okno->StepIt();
    if (m_zruseno)
        return false;
    // Also at each percent the bar moved, so that a short job can be stopped too.
    if (!m_zruseni ||
        (m_odDotazu.isValid() && m_odDotazu.elapsed() < CZulpasProgDlg::kPumpIntervalMs &&
         m_promile < m_promileDotazu + kPromileMeziDotazy))
        return true;
    m_odDotazu.start();
    m_promileDotazu = m_promile;
    m_zruseno = m_zruseni->CheckCancel();
    return !m_zruseno;
}
