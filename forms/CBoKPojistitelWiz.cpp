/*
 * Adds the insurance number to the shared registration handling: it is loaded after the common
 * fields and passed to UlozitZaznam with the two unset list codes.
 */
#include "forms/CBoKPojistitelWiz.h"

#include "common/CAoPojistitelS.h"

CBoKPojistitelWiz::CBoKPojistitelWiz(void*, qint32 id, const CAoParamDDX& param)
    : CBoKPojistitelZaklad(id, param, kDruh)
{
    CBoKPojistitelWiz::SetDefaults();
}

void CBoKPojistitelWiz::SetDefaults()
{
    CBoKPojistitelZaklad::SetDefaults();
    m_cisloPojisteni.clear();
}

void CBoKPojistitelWiz::LoadPojistitel(const CAoPojistitelS& zaznam)
{
    LoadZaznam(zaznam);
    m_cisloPojisteni = zaznam.cislo_poj;
}

int CBoKPojistitelWiz::Save(int)
{
    return UlozitZaznam(m_cisloPojisteni, kZdravNezadan, kOzpNezadan);
}
