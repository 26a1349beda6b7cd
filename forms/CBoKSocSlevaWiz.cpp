#include "forms/CBoKSocSlevaWiz.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CBoFormKontext.h"

#include <algorithm>

namespace {

constexpr quint16 kSlevaRok = 2009;
constexpr qint64 kSlevaDesetitisiciny = 10000;

// A non-negative amount times ten-thousandths, rounded up to a whole number.
qint32 slevaPodil(qint32 castka, qint32 desetitisiciny)
{
    const qint64 soucin = qint64(std::max(castka, 0)) * desetitisiciny;
    return qint32((soucin + kSlevaDesetitisiciny - 1) / kSlevaDesetitisiciny);
}

// The relief months run from January to December 2009, told apart at August.
quint16 slevaRok(const CAoObdobi& obdobi)
{
    return JeRok2009PredSrpnem(obdobi) || JeRok2009OdSrpna(obdobi) ? kSlevaRok : 0;
}

} // namespace

qint32 CBoKSocSlevaWiz::GetSlevaSazba(quint16 rok)
{
    return rok == kSlevaRok ? 330 : 0;
}

qint32 CBoKSocSlevaWiz::GetSlevaMaxPodil(quint16 rok)
{
    return rok == kSlevaRok ? 2500 : 0;
}

qint32 CBoKSocSlevaWiz::GetSlevaMaxZaklad(quint16 rok)
{
    return rok == kSlevaRok ? 27100 : 0;
}

qint32 CBoKSocSlevaWiz::GetSlevaSazba(const CAoObdobi& obdobi)
{
    return GetSlevaSazba(slevaRok(obdobi));
}

qint32 CBoKSocSlevaWiz::GetSlevaMaxPodil(const CAoObdobi& obdobi)
{
    return GetSlevaMaxPodil(slevaRok(obdobi));
}

qint32 CBoKSocSlevaWiz::GetSlevaMaxZaklad(const CAoObdobi& obdobi)
{
    return GetSlevaMaxZaklad(slevaRok(obdobi));
}

void CBoKSocSlevaWiz::SetDefaults()
{
    CBoKPojPolozkaZaklad::SetDefaults();
    m_vymerovaciZaklad = m_zakladSlevy = m_vypoctenaSleva = m_uplatnenaSleva = 0;
    m_maxZaklad = m_maxSleva = 0;
}

void CBoKSocSlevaWiz::InitEditPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                                    CBoMzdaS* polozka)
{
    SetDefaults();
    NastavPomer(pomery, pomer);
    KopirovatPolozku(polozka);
    Spocitat();
}

void CBoKSocSlevaWiz::InitEdit(CBoMzdaS* polozka)
{
    InitEditPomer(nullptr, {}, polozka);
}

void CBoKSocSlevaWiz::Spocitat()
{
    const quint16 rok = GetKontext().GetCasovyStav() ? GetKontext().GetRok() : 0;
    m_vymerovaciZaklad = m_cisloStred;
    m_zakladSlevy = m_pocdal;
    m_vypoctenaSleva = slevaPodil(m_zakladSlevy, GetSlevaSazba(rok));
    m_uplatnenaSleva = -(m_pocjed / 100);
    m_maxZaklad = GetSlevaMaxZaklad(rok);
    m_maxSleva = slevaPodil(m_vymerovaciZaklad, GetSlevaMaxPodil(rok));
}
