/*
 * Holds a shift rota, limits its typed length and start day, and repeats it over a month calendar.
 * The summary is made in AfterLoad, so that must follow SetTurnus for the text to show the new
 * rota.
 */
#include "forms/CBoKTurnusWiz.h"

#include "common/CAoObdobi.h"
#include "common/COleTimeSpan.h"
#include "payroll/core/CBoFormKontext.h"

#include <algorithm>

CBoKTurnusWiz::CBoKTurnusWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKTurnusWiz::SetDefaults();
}

void CBoKTurnusWiz::SetDefaults()
{
    m_sablona = 0;
    m_delka = 0;
    m_dny.fill(0);
    m_cisloPp = 0;
    m_zacatek = 0;
    m_souhrn.clear();
}

int CBoKTurnusWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKTurnusWiz::SetTurnus(quint16 cisloPp, const Dny& dny, quint8 zacatek, qint32 sablona,
                              quint8 delka)
{
    m_cisloPp = cisloPp;
    m_dny = dny;
    m_zacatek = zacatek;
    m_sablona = sablona;
    m_delka = delka;
}

void CBoKTurnusWiz::AfterLoad()
{
    qint32 minuty = 0;
    // m_delka can hold up to 255, so the limit keeps the index inside the 28 stored days.
    for (int den = 0; den < std::min<int>(m_delka, kMaxDelka); ++den)
        minuty += m_dny[std::size_t(den)];
    COleTimeSpan celkem;
    celkem.SetMinuty(minuty);
    m_souhrn = QStringLiteral("%1/%2").arg(celkem.FormatHodiny(GetParamDDX())).arg(m_delka);
}

int CBoKTurnusWiz::OnDelka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad || m_delka <= kMaxDelka)
        return 0;
    m_delka = kMaxDelka;
    return kChybaDelka;
}

int CBoKTurnusWiz::OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad)
        return 0;
    // The rota is laid over the calendar of the month being processed, which is the period
    // in use (a past period when one is shown).
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // In a 30-day month 31 is cut to 30 and reported. A 0 passes and means no start day.
    if (m_zacatek <= dnu)
        return 0;
    m_zacatek = quint8(dnu);
    return kChybaZacatek;
}

void CBoKTurnusWiz::PouzitNaKalendar(Kalendar& kalendar, bool odZacatkuMesice) const
{
    const int delka = std::min<int>(m_delka, kMaxDelka);
    // A zero length would also make the remainder below divide by zero.
    if (delka == 0 || m_zacatek == 0)
        return;
    for (int den = odZacatkuMesice ? 1 : m_zacatek; den <= kDnuKalendare; ++den) {
        // Days before the start give a negative remainder, hence the added length. With length 7
        // and start 3, day 1 gives -2, then index 5, the sixth rota day; day 3 gives index 0.
        const int index = ((den - m_zacatek) % delka + delka) % delka;
        kalendar[std::size_t(den - 1)] = m_dny[std::size_t(index)];
    }
}
