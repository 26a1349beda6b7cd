/*
 * Forwards the statistics lists' questions and commands straight to the document and keeps no
 * state; SelectIndikator alone filters, returning false for a command outside kPrvniIndikator to
 * kPosledniIndikator.
 */
#include "app/CZulpas40DocKonfigSl.h"

#include "app/CZulpas40Doc.h"

quint32 CZulpas40DocKonfigSl::GetIndikator() const
{
    return m_doc.GetVybranyUkazatel();
}

bool CZulpas40DocKonfigSl::SelectIndikator(int prikaz)
{
    if (prikaz < kPrvniIndikator || prikaz > kPosledniIndikator)
        return false;
    return m_doc.ExecuteKonfigurace(prikaz);
}

bool CZulpas40DocKonfigSl::IsTicked(int prikaz) const
{
    return m_doc.IsSlozkyGroupShown(prikaz);
}

void CZulpas40DocKonfigSl::ToggleKategorie(int prikaz)
{
    m_doc.ExecuteKonfigurace(prikaz);
}
