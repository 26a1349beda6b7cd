#include "forms/CBoKXPomerWiz.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <cmath>
#include <vector>

namespace {

// Engine results above this are errors, up to it the number of queued questions.
constexpr qint32 kMaxVarovani = 255;

CBoMzdyStroj* pomerStroj()
{
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// The relation keeps the complement of the percentage in hundredths of a per cent.
quint16 procMmZProcent(double procent)
{
    return quint16(std::lround((100.0 - procent) * 100.0));
}

double procentZProcMm(quint16 procMm)
{
    return 100.0 - procMm / 100.0;
}

CAoPracPomerS::PriznakyUcasti priznakyZeSlova(quint16 slovo)
{
    CAoPracPomerS::PriznakyUcasti p;
    p.socialni = (slovo & 0x0001) == 0;
    p.zdravotni = (slovo & 0x0002) == 0;
    p.poplatnik = (slovo & 0x0004) == 0;
    p.minimalniZP = (slovo & 0x0008) == 0;
    p.pracovniPomerBonus = (slovo & 0x0010) == 0;
    p.nemocenske = (slovo & 0x0020) == 0;
    p.zahranicniSoc = (slovo & 0x0040) != 0;
    p.zahranicniZdr = (slovo & 0x0080) != 0;
    p.slevaNeuplatnit = (slovo & 0x0100) != 0;
    p.slevaUplatnit = (slovo & 0x0200) != 0;
    p.bezNarokuVypoved = (slovo & 0x0400) != 0;
    p.bezNarokuDelka = (slovo & 0x0800) != 0;
    return p;
}

} // namespace

CBoKXPomerWiz::CBoKXPomerWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKXPomerWiz::SetDefaults();
}

void CBoKXPomerWiz::SetDefaults()
{
    m_zacatek = InitDatumNull();
    m_konec = InitDatumNull();
    m_zpracovaniOd = InitDatumNull();
    m_nastupOrg = InitDatumNull();
    m_datumVypovedi = InitDatumNull();
    m_ucastSoc = InitDatumNull();
    m_ucastDuch = InitDatumNull();
    m_ucastZdr = InitDatumNull();
    m_druhPomeru = kDruhPomeruNezadan;
    m_duvodNastupu = kDuvodNastupuNezadan;
    m_duvodKonce = kDuvodKonceNezadan;
    m_popis.clear();
    m_cinnostPoj = 0;
    m_cinnostPoj09 = 0;
    m_minMzda = 100.0;
    SetPriznaky(CAoPracPomerS::PriznakyUcasti());
    m_cisloPP = 0;
    m_pomer = CAoPracPomerS();
    m_novy = true;
}

int CBoKXPomerWiz::LoadPomer(CBoMzdyStroj&, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return 0;
    m_pomer = *pomer;
    m_novy = false;
    m_cisloPP = pomer->cislo_pp;
    m_zacatek = pomer->praczac;
    m_konec = pomer->prackon;
    m_zpracovaniOd = pomer->evidzac;
    m_nastupOrg = pomer->nastzam;
    m_datumVypovedi = pomer->pracvyp;
    m_ucastSoc = pomer->nempzac;
    m_ucastDuch = pomer->duchzac;
    m_ucastZdr = pomer->zdrpzac;
    m_druhPomeru = pomer->pprac_kod;
    m_duvodNastupu = pomer->nastup_kod;
    m_duvodKonce = pomer->konec_kod;
    m_popis = pomer->pompopis;
    m_cinnostPoj = pomer->GetDruh();
    m_cinnostPoj09 = pomer->GetDruh07();
    m_minMzda = procentZProcMm(pomer->proc_mm);
    SetPriznaky(priznakyZeSlova(pomer->zapoc_mesice));
    return 0;
}

void CBoKXPomerWiz::NovyPomer(CBoMzdyStroj& stroj)
{
    SetDefaults();
    // The engine numbers a new relation one above the highest number in use.
    quint16 nejvyssi = 0;
    for (quint16 c = 1; c < 1000; ++c)
        if (stroj.GetPomer(c) != nullptr)
            nejvyssi = c;
    const quint16 cislo = m_cisloPP != 0 ? m_cisloPP : quint16(nejvyssi + 1);
    m_popis = QStringLiteral("(%1) Pracovní poměr").arg(cislo);
}

CAoPracPomerS CBoKXPomerWiz::GetHodnoty() const
{
    CAoPracPomerS p = m_pomer;
    p.praczac = m_zacatek;
    p.prackon = m_konec;
    p.evidzac = m_zpracovaniOd;
    p.nastzam = m_nastupOrg;
    p.pracvyp = m_datumVypovedi;
    p.nempzac = m_ucastSoc;
    p.duchzac = m_ucastDuch;
    p.zdrpzac = m_ucastZdr;
    p.pprac_kod = m_druhPomeru;
    p.nastup_kod = m_duvodNastupu;
    p.konec_kod = m_duvodKonce;
    p.pompopis = m_popis;
    p.SetDruhy(m_cinnostPoj, m_cinnostPoj09);
    p.SetPriznakyUcastiMM(GetPriznaky(), procMmZProcent(m_minMzda));
    return p;
}

int CBoKXPomerWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_minMzda < 0.0 || m_minMzda > 100.0)
        return kMinMzdaMimoRozsah;
    CBoMzdyStroj* stroj = pomerStroj();
    if (!stroj)
        return 0;
    CAoPracPomerS hodnoty = GetHodnoty();
    const CAoPracPomerS* ulozeny = m_novy ? nullptr : stroj->GetPomer(m_cisloPP);
    const quint8 druh = m_cinnostPoj;
    const quint8 druh07 = m_cinnostPoj09;
    stroj->GetVarovani().clear();
    const qint32 vysledek = stroj->CheckPomer(ulozeny, true, &druh, &druh07, hodnoty);
    std::vector<qint32> varovani;
    varovani.swap(stroj->GetVarovani());
    if (vysledek > kMaxVarovani)
        return vysledek;
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

int CBoKXPomerWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = pomerStroj();
    if (!stroj)
        return 0;
    const CAoPracPomerS hodnoty = GetHodnoty();
    const CBoMzdyStroj::PomerDovolena dovolena;
    qint32 vysledek = 0;
    CAoPracPomerS* ulozeny = m_novy ? nullptr : stroj->GetPomer(m_cisloPP);
    if (ulozeny == nullptr) {
        quint16 cislo = 0;
        vysledek = stroj->AddPomer(cislo, hodnoty, dovolena, false);
        if (vysledek == 0)
            m_cisloPP = cislo;
    } else {
        vysledek = stroj->UpdatePomer(*ulozeny, hodnoty, dovolena, false, false);
    }
    if (vysledek != 0)
        return vysledek;
    return LoadPomer(*stroj, stroj->GetPomer(m_cisloPP));
}

CAoPracPomerS::PriznakyUcasti CBoKXPomerWiz::GetPriznaky() const
{
    CAoPracPomerS::PriznakyUcasti p;
    p.poplatnik = m_poplatnik != 0;
    p.socialni = m_socialni != 0;
    p.nemocenske = m_nemocenske != 0;
    p.zahranicniSoc = m_zahrSocialni != 0;
    p.zdravotni = m_zdravotni != 0;
    p.minimalniZP = m_minimalniZP != 0;
    p.zahranicniZdr = m_zahrZdravotni != 0;
    p.slevaNeuplatnit = m_neuplatnitSlevu != 0;
    p.slevaUplatnit = m_uplatnitSlevu != 0;
    p.bezNarokuVypoved = m_bezNarokuVypoved != 0;
    p.bezNarokuDelka = m_bezNarokuDelka != 0;
    p.pracovniPomerBonus = m_bonus != 0;
    return p;
}

void CBoKXPomerWiz::SetPriznaky(const CAoPracPomerS::PriznakyUcasti& p)
{
    m_poplatnik = p.poplatnik ? 1 : 0;
    m_socialni = p.socialni ? 1 : 0;
    m_nemocenske = p.nemocenske ? 1 : 0;
    m_zahrSocialni = p.zahranicniSoc ? 1 : 0;
    m_zdravotni = p.zdravotni ? 1 : 0;
    m_minimalniZP = p.minimalniZP ? 1 : 0;
    m_zahrZdravotni = p.zahranicniZdr ? 1 : 0;
    m_neuplatnitSlevu = p.slevaNeuplatnit ? 1 : 0;
    m_uplatnitSlevu = p.slevaUplatnit ? 1 : 0;
    m_bezNarokuVypoved = p.bezNarokuVypoved ? 1 : 0;
    m_bezNarokuDelka = p.bezNarokuDelka ? 1 : 0;
    m_bonus = p.pracovniPomerBonus ? 1 : 0;
}

int CBoKXPomerWiz::OnMinMzda(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    const double puvodni = m_minMzda;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (m_minMzda < 0.0 || m_minMzda > 100.0) {
        m_minMzda = puvodni;
        return kMinMzdaMimoRozsah;
    }
    return 0;
}

int CBoKXPomerWiz::OnZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    m_minimalniZP = m_zdravotni;
    if (!m_zdravotni)
        m_zahrZdravotni = 0;
    return 0;
}

int CBoKXPomerWiz::OnSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    m_nemocenske = m_socialni;
    if (!m_socialni)
        m_zahrSocialni = 0;
    return 0;
}

int CBoKXPomerWiz::OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    const CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (!stav || m_zacatek.GetStatus() != COleDateTime::valid)
        return 0;
    const CAoObdobi obdobi = stav->GetObdobiVUziti();
    const COleDateTime prvni(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
    if (m_zpracovaniOd.GetStatus() != COleDateTime::valid || !(m_zpracovaniOd < prvni))
        m_zpracovaniOd = m_zacatek < prvni ? prvni : m_zacatek;
    return 0;
}
