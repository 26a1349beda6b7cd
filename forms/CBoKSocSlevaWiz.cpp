/*
 * Rebuilds the calculation of a premium relief from one payroll item. InitEditPomer resets the
 * fields, copies the item and only then calls Spocitat, which derives every figure from the copied
 * values.
 */
#include "forms/CBoKSocSlevaWiz.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/rules/SlevaPojistneho.h"

#include <algorithm>

namespace {

constexpr qint64 kSlevaDesetitisiciny = 10000;

// A non-negative amount times ten-thousandths, rounded up to a whole number.
qint32 slevaPodil(qint32 castka, qint32 desetitisiciny)
{
    // The product is formed in 64 bits because it can exceed 32. Adding 9999 before dividing
    // rounds up: 1001 at 500 gives 500500, then 510499, then 51.
    const qint64 soucin = qint64(std::max(castka, 0)) * desetitisiciny;
    return qint32((soucin + kSlevaDesetitisiciny - 1) / kSlevaDesetitisiciny);
}

} // namespace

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
    const CAoObdobi obdobi = GetKontext().GetCasovyStav() ? GetKontext().GetObdobi() : CAoObdobi();
    m_vymerovaciZaklad = m_cisloStred;
    m_zakladSlevy = m_pocdal;
    m_vypoctenaSleva = slevaPodil(m_zakladSlevy, SlevaSPSazba(obdobi));
    // The item holds the applied relief negative and in hundredths: -123400 shows as 1234.
    m_uplatnenaSleva = -(m_pocjed / 100);
    m_maxZaklad = qint32(SlevaSPMaxZaklad(obdobi));
    m_maxSleva = slevaPodil(m_vymerovaciZaklad, SlevaSPMaxSazba(obdobi));
}
