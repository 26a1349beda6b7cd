#include "forms/CUiArchivVyplatPsh.h"

#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiArchivVyplat2Ppg.h"

CUiArchivVyplatPsh::CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, QWidget* parent)
    : QWizard(parent), m_vyplata(new CUiArchivVyplat2Ppg(druh, stav, this))
{
    NastavitPruvodce(*this);
    addPage(m_vyplata);
}

COleDateTime CUiArchivVyplatPsh::GetDatum() const
{
    return m_vyplata->GetDatum();
}
