#include "forms/CBoKZslozWiz.h"

#include "forms/CAoKontrolaPrvek.h"

namespace {

bool zslozOddelovac(QChar znak)
{
    return znak == u'+' || znak == u'-' || znak == u',' || znak == u';';
}

} // namespace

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
    enum class Stav
    {
        Zacatek,
        PoOddelovaci,
        VKodu,
        PoDvojtecce,
        VRozsahu
    };
    Stav stav = Stav::Zacatek;
    for (const QChar znak : text) {
        const bool cislice = znak >= u'0' && znak <= u'9';
        switch (stav) {
        case Stav::Zacatek:
            if (cislice)
                stav = Stav::VKodu;
            else if (zslozOddelovac(znak))
                stav = Stav::PoOddelovaci;
            else
                return false;
            break;
        case Stav::PoOddelovaci:
            if (!cislice)
                return false;
            stav = Stav::VKodu;
            break;
        case Stav::VKodu:
            if (znak == u':')
                stav = Stav::PoDvojtecce;
            else if (zslozOddelovac(znak))
                stav = Stav::PoOddelovaci;
            else if (!cislice)
                return false;
            break;
        case Stav::PoDvojtecce:
            if (!cislice)
                return false;
            stav = Stav::VRozsahu;
            break;
        case Stav::VRozsahu:
            if (zslozOddelovac(znak))
                stav = Stav::PoOddelovaci;
            else if (!cislice)
                return false;
            break;
        }
    }
    return true;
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

bool CBoKZslozWiz::IsKodVSeznamu(quint16 kod) const
{
    bool zahrnut = false;
    bool vylouceny = false;
    bool vyloucit = false;
    qsizetype i = 0;
    const qsizetype delka = m_kody.size();
    const auto cislo = [&]() {
        quint32 n = 0;
        while (i < delka && m_kody[i] >= u'0' && m_kody[i] <= u'9')
            n = qMin<quint32>(n * 10 + quint32(m_kody[i++].unicode() - u'0'), 0x10000);
        return n;
    };
    while (i < delka) {
        const QChar znak = m_kody[i];
        if (zslozOddelovac(znak)) {
            // A sign stands for the item after it; a comma or semicolon starts an included one.
            vyloucit = znak == u'-';
            ++i;
            continue;
        }
        const qsizetype zacatek = i;
        const quint32 od = cislo();
        if (i == zacatek) {
            // Not a code: the list was not valid; the character is skipped.
            ++i;
            continue;
        }
        quint32 po = od;
        if (i < delka && m_kody[i] == u':') {
            ++i;
            if (i < delka)
                po = cislo();
        }
        if (kod >= od && kod <= po)
            (vyloucit ? vylouceny : zahrnut) = true;
        vyloucit = false;
    }
    return zahrnut && !vylouceny;
}

bool CBoKZslozWiz::IsKodVybran(quint16 kod) const
{
    if (!IsSeznamKodu(m_kody))
        return false;
    const bool uveden = IsKodVSeznamu(kod);
    return m_filtrKodu == 1 ? uveden : !uveden;
}

bool CBoKZslozWiz::SmiZrusit(quint16 kod) const
{
    return IsKodVybran(kod) && (!m_pravo || m_pravo(kod) == 0);
}
