/*
 * Edits the working-time item of one employment relation. LoadPomer copies the item from the month
 * of the payroll engine into the members, the On... handlers take a changed field, and Save writes
 * the members back. Except in the working-time handlers, an accepted change ends in UlozitZmenu,
 * which runs Validate, then Save. The members hold minutes per week, or per month where IsMesicni
 * is true, while the engine takes the weekly kinds as minutes per day, so values are multiplied or
 * divided by five on the way. List items, percentages and most day tables are derived and must be
 * recomputed after the minutes change.
 */
#include "forms/CBoKXPuvazWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CAoPracPomerS.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/VetaCiselnik.h"
#include "payroll/core/CAoSvatek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/StringTable.h"

#include <cmath>
#include <vector>

namespace {

// Engine results above this are errors, up to it the number of queued questions.
constexpr qint32 kUvazMaxVarovani = 255;
// Converts between the two units: 2400 minutes a week are 480 a day for the engine.
constexpr int kDnuTydne = 5;

struct UvazPolozka
{
    // Total for a week or a month, depending on the table. It doubles as the list item's value, so
    // it must not be 0, which marks the entry for typed hours.
    qint32 minuty;
    int textId;
};

// The weekly regimes and loads, and the monthly ones of remuneration without a calendar.
constexpr UvazPolozka kTydenni[] = {{2400, 6591}, {2325, 6597}, {2250, 6582},
                                    {2200, 6583}, {2100, 6592}, {1800, 6593},
                                    {2520, 6594}, {2475, 6595}, {2160, 6596}};
constexpr UvazPolozka kMesicni[] = {{11040, 6602}, {10560, 6603}, {10080, 6604}, {9600, 6605},
                                    {9000, 6584},  {9450, 6585},  {9900, 6586},  {10350, 6587}};
// Both defaults must stay in their tables, otherwise PolozkaMinut would show a new relation as one
// with typed hours.
constexpr qint32 kVychoziTyden = 2400;
constexpr qint32 kVychoziMesic = 10080;

// Holiday options in the low byte of the working-time item.
constexpr quint8 kVolbaSvatek = 0x01;
// A separate bit, so both options together are stored as 0x03.
constexpr quint8 kVolbaRezim = 0x02;

// The codes SetupControl offers for weekly kinds; SetVychoziDruhu uses the test to decide whether
// a schedule survives a change of remuneration.
bool uvazTydenniRozvrh(quint8 rozvrh)
{
    return rozvrh <= 2 || rozvrh == 10 || rozvrh == 11;
}

// For these schedules the days of the month come from outside through SetTurnus or from the
// calendar, and SpocitatDny leaves them alone.
bool uvazTurnus(quint8 rozvrh)
{
    return rozvrh == 10 || rozvrh == 11;
}

// Null when the context has no time state; callers test for it before using the engine.
CBoMzdyStroj* uvazStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// Null both when the engine has no month and when the month does not know the relation. A non-null
// result therefore also proves that GetPracMes is set.
CBoPomerMes* uvazPomerMes(CBoMzdyStroj& stroj, quint16 cislo)
{
    CBoPracMes* mesic = stroj.GetPracMes();
    return mesic ? mesic->FindPomer(cislo) : nullptr;
}

} // namespace

CBoKXPuvazWiz::CBoKXPuvazWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKXPuvazWiz::SetDefaults();
}

void CBoKXPuvazWiz::SetDefaults()
{
    m_odmenovani = 0;
    m_rozvrh = 0;
    m_pracDobaPolozka = kDobaFirmy;
    m_pracDobaMinut = 0;
    m_dnyTydne.fill(0);
    m_nazevTurnusu.clear();
    m_standardSmena = 0;
    m_dovolenaVeSvatek = 0;
    m_dovolenaDleRezimu = 0;
    m_rezimDny = m_uvazekDny = m_rezimSvatkyDny = m_uvazekSvatkyDny = 0;
    m_rezimMinutMesic = m_uvazekMinutMesic = m_rezimSvatkyMinut = m_uvazekSvatkyMinut = 0;
    m_dnyMesice.fill(0);
    m_cisloPP = 0;
    m_delkaTurnusu = 0;
    m_cyklus.fill(0);
    m_zacatekTurnusu = 0;
    m_vazanyNaDny = false;
    m_zdroj = 0;
    m_stred = m_cinnost = 0;
    m_zakazka = 0;
    // Comes last because it reads the remuneration, schedule and week days set above and derives
    // minutes, list items, percentage and month days from them.
    SetVychoziDruhu();
}

// Puts schedule and minutes in line with m_odmenovani, which the caller sets first. Regime and
// load get the same number, so any shorter load is lost. A weekly schedule that is still valid is
// kept: 10 stays 10, while 41 falls back to 0 when the kind turns weekly.
void CBoKXPuvazWiz::SetVychoziDruhu()
{
    if (m_odmenovani == kOdmenaBezUvazku) {
        m_rozvrh = kRozvrhBezUvazku;
        m_rezimMinut = m_uvazekMinut = 0;
    } else if (IsMesicni()) {
        m_rozvrh = kRozvrhMesicPlny;
        m_rezimMinut = m_uvazekMinut = kVychoziMesic;
    } else {
        if (!uvazTydenniRozvrh(m_rozvrh))
            m_rozvrh = 0;
        m_rezimMinut = m_uvazekMinut = kVychoziTyden;
    }
    m_rezimPolozka = PolozkaMinut(m_rezimMinut);
    m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    SpocitatProcenta();
    SpocitatDny();
}

// Finds the list entry for a number of minutes in the table of the current kind. In a weekly kind
// 2250 gives 2250, but 2000 is not listed and gives 0, the entry for typed hours.
qint32 CBoKXPuvazWiz::PolozkaMinut(qint32 minuty) const
{
    if (IsMesicni()) {
        for (const UvazPolozka& p : kMesicni)
            if (p.minuty == minuty)
                return minuty;
        return 0;
    }
    for (const UvazPolozka& p : kTydenni)
        if (p.minuty == minuty)
            return minuty;
    return 0;
}

void CBoKXPuvazWiz::SpocitatProcenta()
{
    // Rounds to two decimals: 2325 of 2400 gives 9687.5, rounded to 9688, so 96.88. The factor is
    // a double, which keeps the product out of 32-bit arithmetic. A zero regime gives 0 instead of
    // a division by zero.
    m_uvazekProcenta =
        m_rezimMinut > 0 ? std::round(m_uvazekMinut * 10000.0 / m_rezimMinut) / 100.0 : 0.0;
    m_uvazekDenne = IsMesicni() ? 0 : m_uvazekMinut / kDnuTydne;
}

// Rebuilds m_dnyMesice from the weekly load or from the single week days. It must run after
// m_uvazekMinut, m_rozvrh and m_dnyTydne have their new values. Schedules other than 0, 1 and the
// individual one end with all days at zero, except shifts, which return before the clearing.
void CBoKXPuvazWiz::SpocitatDny()
{
    CBoMzdyStroj* stroj = uvazStroj(GetKontext());
    const CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (!mesic || uvazTurnus(m_rozvrh))
        return;
    const CAoObdobi obdobi = mesic->GetObdobi();
    m_dnyMesice.fill(0);
    if (m_rozvrh == 0 || m_rozvrh == 1) {
        quint8 pocet = 0;
        // Takes the minutes of one day, so a weekly load of 1200 goes in as 240.
        CBoMzdyStroj::FillTydenUvazku(obdobi, quint16(m_uvazekMinut / kDnuTydne), pocet,
                                      m_dnyMesice, nullptr);
    } else if (m_rozvrh == kRozvrhIndividualni) {
        const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
        for (int den = 1; den <= dnu; ++den) {
            // Monday is day 2 of the week, Sunday day 1.
            const int tyden = InitDatum(obdobi.rok, obdobi.mesic, den).GetDayOfWeek();
            // Turns the weekday into an index from Monday: Monday gives (2 + 5) % 7 = 0, Sunday (1
            // + 5) % 7 = 6.
            m_dnyMesice[std::size_t(den - 1)] = m_dnyTydne[std::size_t((tyden + 5) % 7)];
        }
    }
}

// Fills the members from the engine and returns 0 on every path, also when the relation is
// missing. A null pointer changes nothing; a relation absent from the month changes only
// m_cisloPP.
int CBoKXPuvazWiz::LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return 0;
    m_cisloPP = pomer->cislo_pp;
    const CBoPomerMes* pm = uvazPomerMes(stroj, m_cisloPP);
    if (pm == nullptr)
        return 0;
    quint8 rozvrh = 0;
    qint32 rezim = 0;
    qint32 uvazek = 0;
    quint8 odmenovani = 0;
    quint8 volby = 0;
    const CBoMzdaS* polozka = pm->GetUvazek(&rozvrh, &rezim, &uvazek, &odmenovani, &volby);
    // Without an item the members keep their values, and the list items and percentage below are
    // derived from those.
    if (polozka != nullptr) {
        m_odmenovani = odmenovani;
        m_rozvrh = rozvrh;
        // Asked after remuneration and schedule are loaded, so that the factor belongs to this
        // item: a daily 480 becomes 2400, a monthly value stays as it is.
        const int nasobek = IsMesicni() ? 1 : kDnuTydne;
        m_rezimMinut = rezim * nasobek;
        m_uvazekMinut = uvazek * nasobek;
        m_dovolenaVeSvatek = (volby & kVolbaSvatek) ? 1 : 0;
        m_dovolenaDleRezimu = (volby & kVolbaRezim) ? 1 : 0;
        m_zdroj = polozka->cislo_zdroj;
        m_stred = polozka->cislo_stred;
        m_cinnost = polozka->cislo_cinnost;
        m_zakazka = polozka->cislo_zakazka;
    }
    m_rezimPolozka = PolozkaMinut(m_rezimMinut);
    m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    SpocitatProcenta();

    // Holds either one of two special codes or minutes per day. Minutes are compared as a week:
    // 465 * 5 = 2325 is a list entry, while 470 * 5 = 2350 is not and leaves item 0, typed hours.
    const qint32 stan = pomer->stan_pdoba;
    if (stan == kDobaFirmy || stan == kDobaRezimu) {
        m_pracDobaPolozka = stan;
    } else {
        const qint32 tyden = stan * kDnuTydne;
        m_pracDobaPolozka = 0;
        for (const UvazPolozka& p : kTydenni)
            if (p.minuty == tyden)
                m_pracDobaPolozka = tyden;
    }
    // The month needs no test here, since uvazPomerMes found the relation in it.
    const CAoObdobi obdobi = stroj.GetPracMes()->GetObdobi();
    m_pracDobaMinut = pm->GetStanPracDobaTydne(obdobi);

    // Cleared first, so a relation without a calendar does not show the days of the one loaded
    // before.
    m_dnyMesice.fill(0);
    m_dnyTydne.fill(0);
    if (const CAoPomerKalendarS* k = pm->GetKalendar()) {
        m_dnyMesice = k->minden;
        m_delkaTurnusu = k->delkatur;
        m_cyklus = k->minsmena;
        m_zacatekTurnusu = k->zactur;
        m_vazanyNaDny = k->vazanyNaDny;
        m_standardSmena = k->minpronepr;
        // Only a seven-day cycle can be laid out as a week. A start day of 0 is read as the first
        // of the month.
        if (m_rozvrh == kRozvrhIndividualni && k->delkatur == 7) {
            // The cycle begins with the day `zactur` of the month; the week is shown from Monday.
            const int prvni =
                InitDatum(obdobi.rok, obdobi.mesic, qMax<int>(1, k->zactur)).GetDayOfWeek();
            // Rotates the cycle to a week from Monday. If it starts on a Wednesday, weekday 4, the
            // first value goes to index 2 and the sixth wraps to index 0. A cycle written by Save
            // starts on a Monday and returns unrotated.
            for (int i = 0; i < 7; ++i)
                m_dnyTydne[std::size_t(((prvni + 5) % 7 + i) % 7)] = k->minsmena[std::size_t(i)];
        }
    }

    // The monthly totals and holiday sums below are filled only while m_zobrazeny is set;
    // otherwise they keep their earlier values.
    if (!m_zobrazeny)
        return 0;
    qint32 dny = 0;
    m_rezimMinutMesic = pm->GetFondRezimu(obdobi, &dny);
    m_rezimDny = quint8(dny);
    dny = 0;
    m_uvazekMinutMesic = pm->GetFondUvazku(obdobi, &dny);
    m_uvazekDny = quint8(dny);
    m_rezimSvatkyDny = m_uvazekSvatkyDny = 0;
    m_rezimSvatkyMinut = m_uvazekSvatkyMinut = 0;
    if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav()) {
        std::vector<CAoIntervalSvatku> svatky;
        stav->GetSvatkyMesice(svatky, obdobi, false, false);
        // Holidays have to be matched day by day, so the minutes of each day are needed here and
        // not just the monthly totals.
        CBoPomerMes::FondDny rezimDne{};
        CBoPomerMes::FondDny uvazekDne{};
        qint32 celkem = 0;
        pm->GetFondRezimuDny(obdobi, celkem, rezimDne);
        pm->GetFondKalendareDny(obdobi, celkem, uvazekDne);
        for (const CAoIntervalSvatku& svatek : svatky) {
            const COleDateTime& den = svatek.first.datum;
            // Skips invalid dates and holidays of other months, so the index below is a day of
            // this month.
            if (den.GetStatus() != COleDateTime::valid || den.GetMonth() != obdobi.mesic ||
                den.GetYear() != obdobi.rok)
                continue;
            const std::size_t i = std::size_t(den.GetDay() - 1);
            // A holiday counts only where work was due: one on a day of 480 minutes adds one day
            // and 480 minutes, one on a free day adds nothing. Regime and load are tested
            // separately, because a day may be free in one and worked in the other.
            if (rezimDne[i] > 0) {
                ++m_rezimSvatkyDny;
                m_rezimSvatkyMinut += rezimDne[i];
            }
            if (uvazekDne[i] > 0) {
                ++m_uvazekSvatkyDny;
                m_uvazekSvatkyMinut += uvazekDne[i];
            }
        }
    }
    return 0;
}

// Resets m_cisloPP to 0 as well, and with that number Validate and Save return 0 without touching
// the engine until SetPomer gives a real one.
void CBoKXPuvazWiz::InitNovy(CBoMzdyStroj&)
{
    SetDefaults();
}

void CBoKXPuvazWiz::SetPomer(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer)
{
    m_cisloPP = pomer.cislo_pp;
    // The cost objects the relation's form put on the working-time item stay with it: the new
    // working time is written over that item.
    if (const CBoPracMes* mesic = stroj.GetPracMes())
        mesic->GetPomerUvazekCislo(m_cisloPP, m_zdroj, m_stred, m_cinnost, m_zakazka);
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    const CAoObdobi obdobi = stav ? stav->GetObdobiVUziti() : CAoObdobi();
    // An agreement has no working-time fund of its own: its hours are those typed with its pay
    // (an agreement to complete a job without participation as well as one to perform work).
    if (IsDohodaObdobi(obdobi, pomer.GetDruh(), pomer.GetDruh07())) {
        // Must be set before the call, which then picks the schedule without regime and load and
        // sets both minutes to 0.
        m_odmenovani = kOdmenaBezUvazku;
        SetVychoziDruhu();
    }
}

// Returns 0 when the values may be saved, otherwise the code of the first fault. The engine's
// questions do not fail the check; they are queued with AddResult. A read-only form or a missing
// relation number passes unchecked.
int CBoKXPuvazWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = uvazStroj(GetKontext());
    if (!stroj || m_cisloPP == 0)
        return 0;
    const CAoPracPomerS* pomer = stroj->GetPomer(m_cisloPP);
    if (pomer == nullptr)
        return kChybaPomer;
    if (m_odmenovani != kOdmenaBezUvazku) {
        if (m_rezimMinut <= 0)
            return kBezRezimu;
        // Save divides the weekly minutes by five: 2400 gives 480, but 2401 would lose a minute.
        if (!IsMesicni() && m_rezimMinut % kDnuTydne != 0)
            return kRezimNedelitelny;
        // The schedules whose load is entered on its own. With a full schedule the load follows
        // the regime, and with the individual one it is the sum of the week days.
        const bool uvazekZadany = m_rozvrh == 1 || m_rozvrh == 41 || uvazTurnus(m_rozvrh);
        if (uvazekZadany && m_uvazekMinut <= 0)
            return kBezUvazku;
        if (uvazekZadany && !IsMesicni() && m_uvazekMinut % kDnuTydne != 0)
            return kUvazekNedelitelny;
    }
    // Item 0 stands for typed hours, so only then must the typed minutes be checked.
    if (m_pracDobaPolozka == 0) {
        if (m_pracDobaMinut <= 0)
            return kBezPracovniDoby;
        if (m_pracDobaMinut % kDnuTydne != 0)
            return kPracovniDobaNedelitelna;
    }
    CBoMzdyStroj::UvazekKontrola k;
    const int delitel = IsMesicni() ? 1 : kDnuTydne;
    k.druh = m_rozvrh;
    k.rezim = m_rezimMinut / delitel;
    k.uvazek = m_uvazekMinut / delitel;
    k.odmenovani = m_odmenovani;
    // Emptied before the check so that questions left from an earlier one are not taken for its
    // result. The swap below then takes the new ones and leaves the engine's list empty.
    stroj->GetVarovani().clear();
    const qint32 vysledek = stroj->CheckUvazek(*pomer, false, k);
    std::vector<qint32> varovani;
    varovani.swap(stroj->GetVarovani());
    // An error wins over questions: it returns before any of them is queued.
    if (vysledek > kUvazMaxVarovani)
        return vysledek;
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

// Writes the members to the engine without checking them, so Validate has to come first, as in
// UlozitZmenu. Returns 0 or the first non-zero code of the engine.
int CBoKXPuvazWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = uvazStroj(GetKontext());
    if (!stroj || m_cisloPP == 0)
        return 0;
    CAoPracPomerS* pomer = stroj->GetPomer(m_cisloPP);
    if (pomer == nullptr)
        return kChybaPomer;
    CBoMzdyStroj::UvazekHodnoty h;
    const int delitel = IsMesicni() ? 1 : kDnuTydne;
    h.druh = m_rozvrh;
    h.odmenovani = m_odmenovani;
    h.rezim = m_odmenovani == kOdmenaBezUvazku ? 0 : m_rezimMinut / delitel;
    h.uvazek = m_odmenovani == kOdmenaBezUvazku ? 0 : m_uvazekMinut / delitel;
    // The reverse of the bit tests in LoadPomer: both options give 3, the second alone 2.
    h.dovolena =
        quint8((m_dovolenaVeSvatek ? kVolbaSvatek : 0) | (m_dovolenaDleRezimu ? kVolbaRezim : 0));
    h.cislo_zdroj = m_zdroj;
    h.cislo_stred = m_stred;
    h.cislo_cinnost = m_cinnost;
    h.cislo_zakazka = m_zakazka;
    h.vazanyNaDny = m_vazanyNaDny;
    h.pevnaSmena = m_standardSmena;
    h.dny = m_dnyMesice;
    if (m_rozvrh == kRozvrhIndividualni) {
        // A week from the month's first Monday, its days in the order of the week.
        const CAoObdobi obdobi = stroj->GetPracMes()->GetObdobi();
        int pondeli = 1;
        // Ends by the seventh at the latest, as any seven days in a row contain a Monday. In a
        // month that begins on a Wednesday it stops at 6.
        while (InitDatum(obdobi.rok, obdobi.mesic, pondeli).GetDayOfWeek() != 2)
            ++pondeli;
        h.delkaTurnusu = 7;
        h.zacatekTurnusu = quint8(pondeli);
        h.cyklus.fill(0);
        qint32 tyden = 0;
        for (std::size_t i = 0; i < 7; ++i) {
            h.cyklus[i] = m_dnyTydne[i];
            tyden += m_dnyTydne[i];
        }
        // Replaces the load set above by the daily average over five days: four days of 480 and
        // one of 240 make 2160, so 432. Weekend minutes count in the sum too.
        h.uvazek = tyden / kDnuTydne;
    } else {
        h.delkaTurnusu = m_delkaTurnusu;
        h.cyklus = m_cyklus;
        h.zacatekTurnusu = m_zacatekTurnusu;
    }
    // The weekly working time first, so that the month computed with the working time below
    // takes it in.
    const qint32 stan = m_pracDobaPolozka == 0  ? m_pracDobaMinut / kDnuTydne
                        : m_pracDobaPolozka > 0 ? m_pracDobaPolozka / kDnuTydne
                                                : m_pracDobaPolozka;
    // The value is in the form LoadPomer expects: minutes per day for a list entry or typed hours,
    // a negative code unchanged. A non-zero result ends the save before SetUvazek.
    if (const qint32 vysledek = stroj->UpdatePomerUvazek(*pomer, stan, false))
        return vysledek;
    if (const qint32 vysledek = stroj->SetUvazek(*pomer, h, nullptr, true, false))
        return vysledek;
    if (!m_zobrazeny)
        return 0;
    // Reads back what the engine made of the change, so the form shows the stored days and funds.
    // The relation is looked up again by number instead of reusing the pointer from before the two
    // calls.
    return LoadPomer(*stroj, stroj->GetPomer(m_cisloPP));
}

// Common end of the handlers: checks, reports and saves at once. While there is no engine or
// relation to write to, it returns 0 and the change stays in the members.
int CBoKXPuvazWiz::UlozitZmenu()
{
    CBoMzdyStroj* stroj = uvazStroj(GetKontext());
    if (IsReadOnly() || !stroj || m_cisloPP == 0 || !stroj->GetPomer(m_cisloPP))
        return 0;
    // Every fault stops here, the regime and load not divisible by five as well: the relation
    // keeps the working time it had and the message stands on the field.
    int kod = Validate(1);
    if (kod >= 14999)
        return Odmitnout(kod);
    // A non-zero answer stops the save; the new values stay in the members and the modified flag
    // is not cleared.
    if (ReportResult(kod) != 0)
        return 0;
    kod = Save(1);
    // Cleared only after a save that returned 0, so a refused change still counts as unsaved.
    if (kod == 0)
        SetModified(false);
    return kod >= 14999 ? Odmitnout(kod) : 0;
}

// Takes the finished days of a month and saves them as given, without SpocitatDny, which would
// overwrite them for a weekly schedule.
int CBoKXPuvazWiz::SetDnyMesice(const std::array<quint16, 31>& dny)
{
    m_dnyMesice = dny;
    MarkModified();
    return UlozitZmenu();
}

// The cycle has to be stored before SetDnyMesice, because that call already saves and would
// otherwise write the old cycle with the new days.
int CBoKXPuvazWiz::SetTurnus(const std::array<quint16, 28>& cyklus, quint8 delka, quint8 zacatek,
                             const std::array<quint16, 31>& dny)
{
    m_cyklus = cyklus;
    m_delkaTurnusu = delka;
    m_zacatekTurnusu = zacatek;
    return SetDnyMesice(dny);
}

// For fields nothing else is derived from. When values are only loaded into the control, or the
// exchange fails, nothing is saved.
int CBoKXPuvazWiz::ZmenaAUlozeni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnOdmenovani(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // Kept from before the exchange, which overwrites the member. A change among codes 0 to 2
    // leaves schedule and minutes alone; a code above 2 on either side brings the defaults of the
    // new kind, as the old minutes may be in another unit.
    const quint8 puvodni = m_odmenovani;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (puvodni > 2 || m_odmenovani > 2)
        SetVychoziDruhu();
    return UlozitZmenu();
}

// The load is settled first, because percentage and days are computed from it. Going from a load
// of 1200 to the full week with a regime of 2400 sets the load to 2400 and the percentage to 100.
int CBoKXPuvazWiz::OnRozvrh(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // A full week or month works the whole regime.
    if (m_rozvrh == 0 || m_rozvrh == kRozvrhMesicPlny) {
        m_uvazekMinut = m_rezimMinut;
        m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    }
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

// Does not save by itself, and neither does the handler of the typed hours: the value waits in the
// members for the next Save.
int CBoKXPuvazWiz::OnPracovniDoba(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The entry for typed hours carries no minutes of its own, so choosing it is refused with the
    // message that the working time is missing.
    if (m_pracDobaPolozka == 0)
        return Odmitnout(kBezPracovniDoby);
    // A list entry is its own number of weekly minutes. The negative codes have none, so the
    // minutes stay as they were.
    if (m_pracDobaPolozka > 0)
        m_pracDobaMinut = m_pracDobaPolozka;
    return 0;
}

int CBoKXPuvazWiz::OnPracovniDobaHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                        const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (m_pracDobaMinut <= 0 || m_pracDobaMinut % kDnuTydne != 0)
        return Odmitnout(kPracovniDobaNedelitelna);
    return 0;
}

int CBoKXPuvazWiz::OnRezim(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Choosing typed hours clears regime and load, so that the old minutes do not pass for the new
    // ones, and nothing is saved.
    if (m_rezimPolozka == 0) {
        m_rezimMinut = 0;
        m_uvazekMinut = 0;
        m_uvazekPolozka = 0;
        SpocitatProcenta();
        return Odmitnout(kBezRezimu);
    }
    m_rezimMinut = m_rezimPolozka;
    // Where the load equals the regime it follows it. With a shortened schedule it stays and the
    // percentage moves: 1200 is 50 % of 2400 but 53.33 % of 2250.
    if (m_odmenovani == kOdmenaBezUvazku || m_rozvrh == 0 || m_rozvrh == kRozvrhMesicPlny) {
        m_uvazekMinut = m_rezimMinut;
        m_uvazekPolozka = m_rezimPolozka;
    }
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnRezimHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Refused before load and days are derived from it. A zero passes this test and is caught by
    // Validate.
    if (!IsMesicni() && m_rezimMinut % kDnuTydne != 0)
        return Odmitnout(kRezimNedelitelny);
    if (m_rozvrh == 0 || m_rozvrh == kRozvrhMesicPlny)
        m_uvazekMinut = m_rezimMinut;
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnUvazek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Unlike in OnRezim, only the load is cleared; the regime remains valid.
    if (m_uvazekPolozka == 0) {
        m_uvazekMinut = 0;
        SpocitatProcenta();
        return Odmitnout(kBezUvazku);
    }
    m_uvazekMinut = m_uvazekPolozka;
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

// Has no test of its own: a missing or indivisible load is found by Validate inside UlozitZmenu.
int CBoKXPuvazWiz::OnUvazekHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnUvazekProcenta(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // 75 % of 2400 gives 1800, which is also a list entry.
    m_uvazekMinut = qint32(std::lround(m_rezimMinut * m_uvazekProcenta / 100.0));
    m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    // Whole minutes rarely match the typed percentage exactly, so it is computed back from them:
    // 33.34 % of 2400 is 800.16, stored as 800 and shown as 33.33.
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnHodinyDne(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    qint32 tyden = 0;
    // All seven days count, so five days of 480 give 2400 and a worked Saturday adds to that.
    for (const quint16 minuty : m_dnyTydne)
        tyden += minuty;
    m_uvazekMinut = tyden;
    m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    SpocitatProcenta();
    SpocitatDny();
    return UlozitZmenu();
}

int CBoKXPuvazWiz::OnDovolenaVeSvatek(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    return ZmenaAUlozeni(smer, hodnota, typ, pole);
}

int CBoKXPuvazWiz::OnDovolenaDleRezimu(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    return ZmenaAUlozeni(smer, hodnota, typ, pole);
}

// Fills the list of one control and returns 1, or 0 for an unknown control or window. Item values
// must match the codes and minutes the handlers compare with.
int CBoKXPuvazWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // These three lists depend on the remuneration and are rebuilt on every call; the others are
    // filled once and then left.
    const bool vzdy = controlId == kIdRozvrh || controlId == kIdRezim || controlId == kIdUvazek;
    if (!vzdy && !prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    sink.ResetContent();
    const auto polozky = [&] {
        if (IsMesicni()) {
            for (const UvazPolozka& p : kMesicni)
                AddComboItemTextLong(&sink, platform::tr(p.textId), p.minuty);
            AddComboItemTextLong(&sink, QStringLiteral("Počet hodin v měsíci"), 0);
            return;
        }
        for (const UvazPolozka& p : kTydenni)
            AddComboItemTextLong(&sink, platform::tr(p.textId), p.minuty);
        AddComboItemTextLong(&sink, QStringLiteral("Počet hodin v týdnu (týden je 5 dní)"), 0);
    };
    switch (controlId) {
    case kIdOdmenovani: {
        constexpr quint8 kody[] = {0, 1, 2, 3, kOdmenaBezUvazku};
        // The text follows the position in the array, not the code, so the order of the codes must
        // match the order of the texts 6569 to 6573.
        for (int i = 0; i < 5; ++i)
            AddComboItemTextWord(&sink, platform::tr(6569 + i), kody[i]);
        return 1;
    }
    case kIdRozvrh:
        if (m_odmenovani == kOdmenaBezUvazku) {
            AddComboItemTextWord(&sink, QStringLiteral("Bez režimu a úvazku"), kRozvrhBezUvazku);
        } else if (IsMesicni()) {
            AddComboItemTextWord(&sink, QStringLiteral("Měsíc-Plný"), kRozvrhMesicPlny);
            AddComboItemTextWord(&sink, QStringLiteral("Měsíc-Zkrácený"), 41);
        } else {
            AddComboItemTextWord(&sink, QStringLiteral("Týden-Plný"), 0);
            AddComboItemTextWord(&sink, QStringLiteral("Týden-Zkrácený"), 1);
            AddComboItemTextWord(&sink, QStringLiteral("Týden-Individuální"), 2);
            AddComboItemTextWord(&sink, QStringLiteral("Turnus režim"), 10);
            AddComboItemTextWord(&sink, QStringLiteral("Turnus úvazek"), 11);
        }
        return 1;
    case kIdRezim:
    case kIdUvazek:
        polozky();
        return 1;
    // Offers the weekly table even for a monthly kind, since working time is kept per week and
    // LoadPomer looks it up there.
    case kIdPracovniDoba:
        AddComboItemTextLong(&sink, platform::tr(6933), kDobaFirmy);
        AddComboItemTextLong(&sink, QStringLiteral("<podle nastavení REŽIMU>"), kDobaRezimu);
        for (const UvazPolozka& p : kTydenni)
            AddComboItemTextLong(&sink, platform::tr(p.textId), p.minuty);
        AddComboItemTextLong(&sink, QStringLiteral("Počet hodin v týdnu (týden je 5 dní)"), 0);
        return 1;
    default:
        return 0;
    }
}

// Takes the values from an import record into the members; it neither checks nor saves them.
// Remuneration and schedule are read first, as they decide the factor for the minutes that follow.
void CBoKXPuvazWiz::LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param)
{
    const CBoFormKontext& k = GetKontext();
    GetVetaPoleByte(m_odmenovani, veta, 4, param, 0);
    GetVetaPoleByte(m_rozvrh, veta, 5, param, 0);
    const int nasobek = IsMesicni() ? 1 : kDnuTydne;
    qint32 minuty = 0;
    // The record has minutes per day for weekly kinds, so 480 becomes 2400. If the read reports
    // false, the previous minutes and list item stay.
    if (GetVetaPoleLong(minuty, veta, 6, param, 480)) {
        m_rezimMinut = minuty * nasobek;
        m_rezimPolozka = PolozkaMinut(m_rezimMinut);
    }
    if (GetVetaPoleLong(minuty, veta, 7, param, 480)) {
        m_uvazekMinut = minuty * nasobek;
        m_uvazekPolozka = PolozkaMinut(m_uvazekMinut);
    }
    SpocitatProcenta();
    QString nazev;
    // The record names the cost objects, while the members hold their numbers, hence the lookup.
    if (GetVetaPoleText(nazev, veta, 9, param))
        m_stred = FindObjektPodleNazvu(k, 100, nazev);
    if (GetVetaPoleText(nazev, veta, 10, param))
        m_cinnost = FindObjektPodleNazvu(k, 101, nazev);
    if (GetVetaPoleText(nazev, veta, 11, param))
        m_zakazka = quint32(FindObjektPodleNazvu(k, 102, nazev));
    GetVetaPoleByte(m_delkaTurnusu, veta, 12, param, 0);
    GetVetaPoleByte(m_zacatekTurnusu, veta, 13, param, 0);
    // The cycle takes fields 14 to 41, so the fixed shift follows in 42 and the days of the month
    // in 43 to 73. The days are taken as recorded, not computed from the load.
    for (int i = 0; i < 28; ++i)
        GetVetaPoleWord(m_cyklus[size_t(i)], veta, 14 + i, param, 0);
    GetVetaPoleWord(m_standardSmena, veta, 42, param, 0);
    for (int i = 0; i < 31; ++i)
        GetVetaPoleWord(m_dnyMesice[size_t(i)], veta, 43 + i, param, 0);
}
