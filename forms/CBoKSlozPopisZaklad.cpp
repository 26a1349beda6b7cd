/*
 * Holds the state and set-up shared by the definition pages. A page starts from a class and
 * sub-group or from an existing definition, and clearing it leads back to the page's own
 * SetDefaults through virtual dispatch.
 */
#include "forms/CBoKSlozPopisZaklad.h"

CBoKSlozPopisZaklad::CBoKSlozPopisZaklad(CAoSlozPopisData* data, qint32 id,
                                         const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_pData(data)
{
}

int CBoKSlozPopisZaklad::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

int CBoKSlozPopisZaklad::OnCelaSkupina(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && m_celaSkupina == 0) {
        // SetDefaults also resets the group mode through SetDefaultsZaklad, so the mode has to be
        // set again afterwards.
        SetDefaults();
        m_skupinovyRezim = 1;
    }
    return 0;
}

// Sub-groups matter only in class 2: sub-group 1 gives 0x02, 6 gives 0x04 and 4 gives 0.
quint8 CBoKSlozPopisZaklad::GetTridaVypoctu(quint8 trida, quint8 podskupina)
{
    switch (trida) {
    case 1:
        return 0x01;
    case 2:
        if (podskupina <= 2)
            return 0x02;
        if (podskupina == 6 || podskupina == 7)
            return 0x04;
        return 0;
    case 4:
        return 0x08;
    case 5:
        return 0x10;
    default:
        return 0;
    }
}

void CBoKSlozPopisZaklad::SetDefaultsZaklad()
{
    m_definice.reset();
    m_kod = 0;
    m_trida = 0;
    m_podskupina = 0;
    m_celaSkupina = 0;
    m_skupinovyRezim = 0;
}

void CBoKSlozPopisZaklad::InitZaklad(quint8 trida, quint8 podskupina, bool skupinovyRezim)
{
    m_definice.reset();
    m_kod = 0;
    m_trida = trida;
    m_podskupina = podskupina;
    m_skupinovyRezim = skupinovyRezim ? 1 : 0;
}

// Code 2613 gives class 2 and sub-group 6. The check box value m_celaSkupina is left as it was.
void CBoKSlozPopisZaklad::InitZaklad(quint16 kod, const CAoPopisSlozka& definice)
{
    m_definice = definice;
    m_kod = kod;
    m_trida = quint8(kod / 1000);
    m_podskupina = quint8((kod % 1000) / 100);
    m_skupinovyRezim = 0;
}
