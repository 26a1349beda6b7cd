/*
 * Turns the job's reports in thousandths into single steps of a progress window, and answers each
 * report with whether the job may go on.
 */
#include "app/CZulpasArchivPrubeh.h"

#include <utility>

CZulpasArchivPrubeh::CZulpasArchivPrubeh(std::unique_ptr<CDaoProgress> okno, int titulId)
    : m_okno(std::move(okno)), m_zruseni(*m_okno)
{
    m_okno->Create(titulId, QString());
    m_okno->SetRange(0, 1000);
    m_okno->SetStep(1);
    m_zruseni.SetKroku(1000);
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
    // Moves only forward: after 300, a report of 305 makes five steps and one of 299 none.
    for (; m_promile < promile; ++m_promile)
        m_okno->StepIt();
    return !m_zruseni.NaKroku(m_promile);
}
