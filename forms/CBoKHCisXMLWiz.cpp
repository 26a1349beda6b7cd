/*
 * Holds the picked classification entry and the two search texts while the picker is open; values
 * arrive through OnPole or direct assignment, nothing is checked or stored, and ClearResults
 * empties the fields after the base class has cleared its part.
 */
#include "forms/CBoKHCisXMLWiz.h"

CBoKHCisXMLWiz::CBoKHCisXMLWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKHCisXMLWiz::SetDefaults();
}

void CBoKHCisXMLWiz::SetDefaults()
{
    m_zkratka.clear();
    m_text.clear();
    m_kod.clear();
    m_hledanyText.clear();
    m_kodZadany.clear();
}

int CBoKHCisXMLWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

int CBoKHCisXMLWiz::SetupControl(IKontrolaOkno* okno, int, int)
{
    return IsWindowValid(okno) ? 1 : 0;
}

int CBoKHCisXMLWiz::OnPole(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}
