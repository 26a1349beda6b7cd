/*
 * Splits the days of a relation's month into worked time and absence time, in two separate ways.
 * For the certificate, the minutes of a day are collected, reduced to one verdict (worked, a
 * reason kind or nothing), and the verdicts are counted over the days the relation covers. For the
 * breakdown of hours, PomerDenHodiny reads what holds for the whole month once and then answers
 * day by day. The two plans differ: the certificate's is already reduced by absences, while the
 * breakdown's is the calendar's full time.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/relation/PomerDenHodiny.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "payroll/rules/KlasifikaceSlozek.h"
#include "payroll/rules/PracovniDoba.h"

#include <array>

namespace {

bool pomerDenPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The relation ended before the day.
bool pomerDenPoKonci(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    // A relation without a valid end date has not ended, and the end day itself still belongs to
    // it.
    return pomerDenPlatne(pomer.prackon) && pomer.prackon < den;
}

bool pomerDenBezi(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    return !IsDatumLessOd(den, pomer.praczac) && !IsDatumGreaterDo(den, pomer.prackon);
}

// The calendar's minutes of day `den` (1 to 31) and the planned minutes: the calendar's on
// the days the relation covers.
void pomerDenPlan(const CBoPomerMes& pomerMes, const CAoPomerKalendarS& kalendar,
                  const CAoObdobi& obdobi, int den, qint32& kalendarMinut, qint32& planovano)
{
    // The calendar array starts at zero, so den must be a real day of the month. The calendar's
    // minutes are given even for days outside the relation; only the plan drops to 0 there.
    kalendarMinut = kalendar.minden[std::size_t(den - 1)];
    const COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    planovano = pomer && pomerDenBezi(*pomer, datum) ? kalendarMinut : 0;
}

// The minutes an absence item takes of the day whose planned minutes are `minuty`: the whole
// day inside the absence, its first day's `minzac` and its last day's `minkon` (-1: the whole
// day); nothing on a day without planned time or outside the absence.
qint32 pomerDenMinutyPolozky(const CBoNeprS& polozka, const COleDateTime& den, qint32 minuty)
{
    if (minuty <= 0 || IsDatumLessOd(den, polozka.zacatek) || IsDatumGreaterDo(den, polozka.konec))
        return 0;
    const bool prvni = pomerDenPlatne(polozka.zacatek) && den == polozka.zacatek;
    const bool posledni = pomerDenPlatne(polozka.konec) && den == polozka.konec;
    // The first day is tested before the last, so a one-day absence goes by minzac and its minkon
    // is ignored: with 480 planned and minzac 240 it takes 240.
    if (prvni)
        return polozka.minzac == -1 ? minuty : polozka.minzac;
    if (posledni)
        return polozka.minkon == -1 ? minuty : polozka.minkon;
    return minuty;
}

// Absences that take no part in the day figures of the certificate.
bool pomerDenPotvrzeniVynechat(const CBoNeprS& polozka, const CBoSlozkyStav& slozky)
{
    if (polozka.kod == 2407 || polozka.kod == 2502 || polozka.kod == 2503)
        return true;
    const quint8 vypocet = slozky.GetVypocet(polozka.kod);
    return vypocet == Vypocet::INT_ZTR06_MINZ || vypocet == Vypocet::INT_NES07_MINZK ||
           vypocet == Vypocet::INT_ZTR07_MINZK || vypocet == Vypocet::INT_EVIDD_MINZK;
}

// The reason kind of an absence code on the certificate: 1 benefits, 2 holiday, 3 excused
// obstacles, 4 unexcused absence, 0 none.
int pomerDenDuvod(quint16 kod, const CBoSlozkyStav& slozky)
{
    // The first matching test wins, so the order matters for a code that would satisfy more than
    // one of them.
    if (IsDavkaNemocenska(slozky, kod))
        return 1;
    if (IsPuldenni(slozky, kod))
        return 2;
    if (IsOmluvenaNepritomnost(slozky, kod))
        return 3;
    return IsNeomluvenaAbsence(kod) ? 4 : 0;
}

} // namespace

void CBoPomerMes::GetDnyObdobiPomeru(const CAoObdobi& obdobi, int& prvni, int& posledni) const
{
    const int pocet = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    // This range is empty, so a loop from prvni to posledni does nothing when there is no relation
    // or its state is outside 0 to 3.
    prvni = 1;
    posledni = 0;
    if (!m_pomer)
        return;
    const qint8 stav = m_pomer->GetStavObdobi(obdobi);
    if (stav < 0 || stav > 3)
        return;
    // States 1 and 3 start at the relation's first day, states 2 and 3 stop at its last, and 0
    // takes the whole month. In a month of 30 days, state 1 with a start on the 10th gives 10 to
    // 30.
    prvni = (stav == 1 || stav == 3) ? m_pomer->praczac.GetDay() : 1;
    posledni = (stav == 2 || stav == 3) ? m_pomer->prackon.GetDay() : pocet;
}

void CBoPomerMes::GetDenMinuty(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, int den,
                               DenMinuty& minuty) const
{
    minuty = DenMinuty{};
    // The plan is the month's day array: the calendar's minutes on the relation's days less
    // the time the absences take, so a day taken whole by an absence has no plan left.
    NaplnDnyPokudChybi(obdobi);
    // The day array is read only after the call above, which fills it when it is missing.
    const auto* plan = m_pDnyMinuty.Get();
    const COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
    if (!plan || !m_pomer || pomerDenPoKonci(*m_pomer, datum))
        return;
    const std::size_t i = std::size_t(den - 1);
    minuty.planovano = (*plan)[i];
    const CAoPomerKalendarS* kalendar = GetKalendar();
    // The unreduced calendar time is kept beside the plan because a plan of 0 alone can't tell a
    // day without a shift from one used up by absences.
    minuty.kalendar = kalendar ? kalendar->minden[i] : 0;
    for (const CBoNeprS& polozka : m_neprit) {
        if (polozka.odkud != 0 || pomerDenPotvrzeniVynechat(polozka, slozky))
            continue;
        const qint32 m = GetMinutyNepritPolozky(datum, polozka);
        if (m <= 0)
            continue;
        // Several items may fall on one day; their minutes add up in the total and also under
        // their own code, from which the reason is later chosen.
        minuty.nepritomnost += m;
        minuty.kody[polozka.kod] += m;
    }
}

int CBoPomerMes::GetDenPotvrzeni(const DenMinuty& minuty, const CBoSlozkyStav& slozky)
{
    // The plan here is what absences have left, so a day counts as worked when the absence takes
    // no more than remains. Of 480 minutes, an absence of 240 leaves 240 and the day is worked;
    // one of 300 leaves 180 and the day goes to a reason.
    if (minuty.planovano > 0 && minuty.nepritomnost <= minuty.planovano)
        return -1;
    // A day without absence time or without calendar time gets no reason, so it enters neither the
    // worked days nor the kinds 1 to 4.
    if (minuty.nepritomnost <= 0 || minuty.kalendar <= 0)
        return 0;
    // Slot 0 gathers codes without a reason. The choice below starts at 1, so such minutes never
    // win, and a day made up only of them yields 0.
    std::array<qint64, 5> podleDruhu{};
    for (const auto& [kod, m] : minuty.kody)
        podleDruhu[std::size_t(pomerDenDuvod(kod, slozky))] += m;
    int vitez = 0;
    for (int druh = 1; druh <= 4; ++druh) {
        if (podleDruhu[std::size_t(druh)] > 0 &&
            (vitez == 0 || podleDruhu[std::size_t(druh)] > podleDruhu[std::size_t(vitez)]))
            vitez = druh;
    }
    return vitez;
}

int CBoPomerMes::GetDnyOdpracPotvrzeni(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const
{
    int prvni = 0, posledni = 0;
    GetDnyObdobiPomeru(obdobi, prvni, posledni);
    int pocet = 0;
    for (int den = prvni; den <= posledni; ++den) {
        DenMinuty minuty;
        GetDenMinuty(slozky, obdobi, den, minuty);
        pocet += GetDenPotvrzeni(minuty, slozky) == -1 ? 1 : 0;
    }
    return pocet;
}

int CBoPomerMes::GetDnyNeodpracPotvrzeni(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                         int druh) const
{
    int prvni = 0, posledni = 0;
    GetDnyObdobiPomeru(obdobi, prvni, posledni);
    int pocet = 0;
    for (int den = prvni; den <= posledni; ++den) {
        DenMinuty minuty;
        GetDenMinuty(slozky, obdobi, den, minuty);
        // druh is compared with the day's verdict as it stands, so 1 to 4 count reason days, while
        // 0 would count the days without a reason.
        pocet += GetDenPotvrzeni(minuty, slozky) == druh ? 1 : 0;
    }
    return pocet;
}

namespace {

// Kinds of an absence in the day's breakdown of working time.
enum class PomerDenDruh
{
    // Den treats Zadny and Jiny alike: their minutes go into the total but into none of the
    // separate sums.
    Zadny,
    Dovolena,
    Prekazka,
    Nemoc,
    Jiny
};

PomerDenDruh pomerDenDruhHodin(const CBoNeprS& polozka, int rok, const CBoSlozkyStav& slozky)
{
    const quint16 kod = polozka.kod;
    const quint8 vypocet = slozky.GetVypocet(kod);
    // The calculation kind decides first, so an item calculated as holiday stays holiday whatever
    // its code. The fixed code ranges come next, and the switch at the end sees only the codes
    // they leave over.
    if (vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL)
        return PomerDenDruh::Dovolena;
    if (kod >= 2002 && kod <= 2007)
        return PomerDenDruh::Prekazka;
    // Flag 0x0004 moves a sickness item from Nemoc to Jiny, also for code 2306, but it has no
    // effect on code 2406.
    const bool oznacena = (polozka.informace & 0x0004) != 0;
    if ((kod >= 2300 && kod <= 2305) || (kod >= 2400 && kod <= 2405))
        return oznacena ? PomerDenDruh::Jiny : PomerDenDruh::Nemoc;
    if (kod == 2306)
        return rok >= 2005 && polozka.sazba > 0 && !oznacena ? PomerDenDruh::Nemoc
                                                             : PomerDenDruh::Jiny;
    if (kod == 2406)
        return rok >= 2005 && polozka.sazba > 0 ? PomerDenDruh::Nemoc : PomerDenDruh::Jiny;
    if (kod == 2001 || kod == 2010 || kod == 2011 || (kod >= 2100 && kod <= 2107) || kod == 2350 ||
        kod == 2450 || (kod >= 2500 && kod <= 2504))
        return PomerDenDruh::Jiny;
    if (kod == 2210 || kod == 2211 || kod == 2407)
        return PomerDenDruh::Zadny;
    switch (vypocet) {
    case Vypocet::INT_NAHR_MINZK:
        return PomerDenDruh::Prekazka;
    case Vypocet::INT_PROCNAHR_MINZK:
    case Vypocet::INT_KC_MINZK:
    case Vypocet::INT_PROCNAHR_MINNE:
    case Vypocet::INT_KC_MINNE:
    case Vypocet::INTNAHR_PLAT_MINZK:
        // The same kind of item changes sides with its amount, so hodnota must be computed before
        // the hours are asked for.
        return polozka.hodnota != 0 ? PomerDenDruh::Prekazka : PomerDenDruh::Jiny;
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_NEPL_MINNE:
        return PomerDenDruh::Jiny;
    default:
        return PomerDenDruh::Zadny;
    }
}

// The relation's set daily working time in minutes.
qint32 pomerDenDenniUvazek(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    return pomerMes.GetStanPracDobaDenne(obdobi);
}

// A special schedule keeps its planned time on public holidays: kinds 2 and 10 to 12 of the
// item 6000 with flag 0x01 of its low byte.
bool pomerDenZvlastniRozvrh(const CBoPomerMes& pomerMes)
{
    const CBoMzdaS* polozka = pomerMes.FindPolozka6000();
    if (!polozka)
        return false;
    const quint32 pocjed = quint32(polozka->pocjed);
    // The item packs both values in pocjed: 0x00020001 means kind 2 with the flag set, which is a
    // special schedule.
    return IsRozvrhZvlastni(quint8((pocjed >> 16) & 0xFF)) && HasPriznak1(quint8(pocjed & 0xFF));
}

} // namespace

PomerDenHodiny::PomerDenHodiny(const CBoPomerMes& mes, const CAoObdobi& obdobi, bool vsechnyPuvody,
                               const CBoSlozkyStav& slozky,
                               const std::function<bool(const COleDateTime&)>& svatek)
    : m_mes(mes), m_obdobi(obdobi), m_vsechnyPuvody(vsechnyPuvody), m_slozky(slozky),
      m_svatek(svatek)
{
    const CAoPracPomerS* pomer = mes.GetPomer();
    if (!pomer)
        return;
    const quint16 trvale = pomer->zapoc_trvale;
    // Bit 0x08 excludes the relation only for years before 2005, bit 0x04 in any year.
    if ((obdobi.GetRok() < 2005 && (trvale & 0x08) != 0) || (trvale & 0x04) != 0 ||
        IsDohodaDo2008(pomer->GetDruh()))
        return;
    // Set only once a relation is known to exist; Den relies on this when it dereferences GetPomer
    // without a test of its own.
    m_vedeDobu = true;
    m_denniUvazek = pomerDenDenniUvazek(mes, obdobi);
    m_kalendar = mes.GetKalendar();
    m_zvlastniRozvrh = pomerDenZvlastniRozvrh(mes);
}

bool PomerDenHodiny::Den(const COleDateTime& den, qint32& denniUvazek, qint32& planovano,
                         qint32& dovolena, qint32& prekazky, qint32& nemoc, qint32& celkem) const
{
    // The sums are cleared before any return, but denniUvazek is written only when working time is
    // kept, so otherwise the caller's value stays. It is also filled on some days for which the
    // answer is false.
    planovano = dovolena = prekazky = nemoc = celkem = 0;
    if (!m_vedeDobu)
        return false;
    denniUvazek = m_denniUvazek;
    // The day must lie in the month given to the constructor, because the calendar is indexed by
    // the day number alone.
    if (!m_kalendar || !IsDatumInObdobi(den, m_obdobi))
        return false;
    if (pomerDenPoKonci(*m_mes.GetPomer(), den))
        return false;
    qint32 kalendarMinut = 0;
    pomerDenPlan(m_mes, *m_kalendar, m_obdobi, den.GetDay(), kalendarMinut, planovano);
    // This must come before the loop: absences are measured against the plan, so clearing it also
    // clears their minutes. An empty svatek function means no day is a public holiday.
    if (!m_zvlastniRozvrh && m_svatek && m_svatek(den))
        planovano = 0;
    for (const CBoNeprS& polozka : m_mes.m_neprit) {
        if (!m_vsechnyPuvody && polozka.odkud != 0)
            continue;
        // On a public holiday of an ordinary schedule no absence takes time either.
        const qint32 m = pomerDenMinutyPolozky(polozka, den, planovano);
        // The plan is not lowered by absences: a full holiday on a day of 480 minutes gives 480
        // planned, 480 holiday and 480 in total.
        celkem += m;
        switch (pomerDenDruhHodin(polozka, m_obdobi.GetRok(), m_slozky)) {
        case PomerDenDruh::Dovolena:
            dovolena += m;
            break;
        case PomerDenDruh::Prekazka:
            prekazky += m;
            break;
        case PomerDenDruh::Nemoc:
            nemoc += m;
            break;
        default:
            break;
        }
    }
    // False also covers a day with nothing to report, such as a free day, not just a relation
    // without kept working time.
    return planovano + dovolena + prekazky + nemoc != 0 || celkem != 0;
}

bool CBoPomerMes::GetDenHodiny(const CAoObdobi& obdobi, const COleDateTime& den,
                               qint32& denniUvazek, qint32& planovano, qint32& dovolena,
                               qint32& prekazky, qint32& nemoc, qint32& celkem, bool vsechnyPuvody,
                               const CBoSlozkyStav& slozky,
                               const std::function<bool(const COleDateTime&)>& svatek) const
{
    // The month's facts are read again on each call; code walking a whole month can keep one
    // PomerDenHodiny and call Den for each day.
    return PomerDenHodiny(*this, obdobi, vsechnyPuvody, slozky, svatek)
        .Den(den, denniUvazek, planovano, dovolena, prekazky, nemoc, celkem);
}

bool CBoPomerMes::GetDenHodiny(const CAoObdobi& obdobi, const COleDateTime& den,
                               qint32& denniUvazek, qint32& planovano, qint32& dovolena,
                               qint32& prekazky, qint32& nemoc, qint32& celkem,
                               bool vsechnyPuvody) const
{
    const CAoStavKonfig& konfig = GetKontext().GetKonfig();
    return GetDenHodiny(obdobi, den, denniUvazek, planovano, dovolena, prekazky, nemoc, celkem,
                        vsechnyPuvody, GetKontext().GetSlozkyStav(),
                        [&konfig](const COleDateTime& d) { return konfig.IsSvatek(d); });
}
