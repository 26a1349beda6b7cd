#include "forms/CBoKZslozWiz.h"

#include "common/CAoNumPlusMinus.h"
#include "forms/CAoKontrolaPrvek.h"

CBoKZslozWiz::CBoKZslozWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKZslozWiz::SetDefaults();
}

void CBoKZslozWiz::SetDefaults()
{
    m_osobniCisla.clear();
    m_kody.clear();
    m_vyberPracovniku = 0;
    m_filtrOsCisel = 0;
    m_prvniVyuctovani = 1;
    m_druheVyuctovani = 1;
    m_filtrKodu = 0;
    m_mzdy = m_nahrady = m_dan = m_pojisteni = m_zalohy = m_srazky = 0;
    m_dalsiPracovnik = m_dalsiPomer = 0;
}

int CBoKZslozWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

bool CBoKZslozWiz::IsSeznamKodu(const QString& text)
{
    return CheckNumPlusMinus(text);
}

int CBoKZslozWiz::Validate(int)
{
    if (IsReadOnly() || IsSeznamKodu(m_kody))
        return 0;
    return kChybaSeznamKodu;
}

int CBoKZslozWiz::OnKody(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad || IsSeznamKodu(m_kody))
        return 0;
    return kChybaSeznamKodu;
}

bool CBoKZslozWiz::IsKodVybran(quint16 kod) const
{
    if (!IsSeznamKodu(m_kody))
        return false;
    // The code list is a number set: with "only the listed codes" a code is chosen when the
    // first item covering it includes it; with "all except the listed codes" when no item
    // covers it.
    return CAoNumPlusMinus(m_filtrKodu == 1 ? 0 : 1, m_kody).Test(kod) == CAoLiSeznamItem::Plus;
}

bool CBoKZslozWiz::SmiZrusit(quint16 kod) const
{
    return IsKodVybran(kod) && (!m_pravo || m_pravo(kod) == 0);
}
