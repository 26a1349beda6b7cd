/*
 * Passes the page's reset, clear and save on to the settlement data handed in. The constructor
 * already resets that data, which must outlive the controller.
 */
#include "forms/CBoKZuctRok1Wiz.h"

#include "forms/CAoKZuctRokData.h"

CBoKZuctRok1Wiz::CBoKZuctRok1Wiz(CAoKZuctRokData* data, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_pData(data)
{
    CBoKZuctRok1Wiz::SetDefaults();
}

int CBoKZuctRok1Wiz::ValidateAll(int)
{
    return 0;
}

int CBoKZuctRok1Wiz::Validate(int)
{
    return 0;
}

int CBoKZuctRok1Wiz::Save(int)
{
    if (IsReadOnly() || m_pData->m_neulozeno == 0)
        return 0;
    // Dropped before the write, so a write that fails is not tried again while the flag stays 0.
    m_pData->m_neulozeno = 0;
    return m_pData->Save(this);
}

void CBoKZuctRok1Wiz::SetDefaults()
{
    m_pData->Reset();
}

int CBoKZuctRok1Wiz::ClearResults()
{
    return m_pData->Clear();
}

int CBoKZuctRok1Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    // The sign picture is drawn by the page from the data's picture id.
    return IsWindowValid(okno) && controlId == kIdZnamenko ? 1 : 0;
}
