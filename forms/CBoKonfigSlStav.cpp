/*
 * Holds the chosen indicator as one bit and the ticked commands as a set.
 */
#include "forms/CBoKonfigSlStav.h"

CBoKonfigSlStav::CBoKonfigSlStav()
    // The whole-group commands of the six groups.
    : m_kategorie{44334, 44345, 44355, 44356, 44357, 44358}
{
}

bool CBoKonfigSlStav::SelectIndikator(int prikaz)
{
    if (prikaz < kPrvniIndikator || prikaz > kPosledniIndikator)
        return false;
    // The sixth command in the range gives 1 << 5, or 0x20.
    m_indikator = 1u << (prikaz - kPrvniIndikator);
    return true;
}

void CBoKonfigSlStav::ToggleKategorie(int prikaz)
{
    if (!m_kategorie.erase(prikaz))
        m_kategorie.insert(prikaz);
}
