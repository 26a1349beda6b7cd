/*
 * Works out an employee's disability category for a day or a month, and adds up head counts and
 * hours by disability group for a year. The yearly sums have two sources: the statistics rows kept
 * with each work relation, or values read from the month data while the selected period is moved
 * from month to month. Both walks stay within one year, stop before the current month and frame
 * their months with items that carry only the daily working time. The recalculation at the end
 * moves the selected period in the same way to rebuild the statistics rows, then selects the
 * period its caller asked to return to.
 */
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoProgress.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/OdvodOZP.h"

#include <algorithm>
#include <array>

// Only the low byte decides, so bits above it may hold other data: 259 is 0x103, its low byte is 3
// and the category is 2. A code outside the two lists gives 0, which callers get as an ordinary
// result and not as an error.
quint8 GetKategorieOzp(qint32 zdravKod)
{
    switch (zdravKod & 0xFF) {
    case 2:
    case 4:
    case 5:
        return 1;
    case 3:
    case 6:
    case 7:
        return 2;
    default:
        return 0;
    }
}

namespace {

constexpr qint16 kOzpDruhRegistrace = 2;

// The health code of the master record, replaced by every registration of kind 2 that the
// test accepts (the last one wins).
template <class Plati>
quint8 ozpKategorie(const CAoPracovnik& pracovnik, const std::list<CAoPojistitelS>& registrace,
                    Plati plati)
{
    // The master record's code stays in force when no registration passes the test. An accepted
    // registration replaces it even if its own code maps to category 0, so a registration can also
    // take a category away.
    qint32 kod = pracovnik.zdrav_kod;
    // The list's order matters here: InsertPojistitel places records by number, so among accepted
    // registrations the one standing later in that order decides.
    for (const CAoPojistitelS& r : registrace)
        if (r.druh_cssz == kOzpDruhRegistrace && plati(r))
            kod = r.zdrav_kod;
    return GetKategorieOzp(kod);
}

COleDateTime ozpPrvniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, 1);
}

COleDateTime ozpPosledniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
}

// The month where a walk from `od` that stopped at `konec` (the current month or the January
// after) leaves the last processed month.
CAoObdobi ozpPosledniZpracovany(CAoObdobi konec, const CAoObdobi& aktualni, quint16 rok)
{
    // At most one of the two steps back applies. For 2023 with May 2023 as the current month, the
    // walk stops at May and the result is April. With March 2024 as the current month it stops at
    // January 2024 and the second test gives December 2023. With January 2024 as the current month
    // the first test already gives December, so the second must not fire again.
    if (konec == aktualni)
        konec.Prev();
    if (konec.rok > rok)
        konec.Prev();
    return konec;
}

quint16 ozpDenniDoba(const CBoMesicKontext* kontext, quint16 rok)
{
    // The same 480 serves as the result without a context and as the default handed to
    // GetPracDoba, so both paths agree when no other value is set.
    if (!kontext)
        return 480;
    return kontext->GetStavDefault().GetPracDoba(rok, 480);
}

} // namespace

quint8 CBoMzdyStroj::GetKategorieOzp() const
{
    return ::GetKategorieOzp(m_pracovnik.zdrav_kod);
}

// Both limits are inclusive: a registration counts if it starts on or before the day and does not
// end before it.
quint8 CBoMzdyStroj::GetKategorieOzpDne(const COleDateTime& den) const
{
    return ozpKategorie(m_pracovnik, m_pojistitele, [&](const CAoPojistitelS& r) {
        return IsDatumLessEqualOd(r.plati_od, den) && !IsDatumLessDo(r.plati_do, den);
    });
}

// The registration has to cover the whole month. One valid from 10 March is rejected for March,
// and the category then falls back to an earlier accepted registration or to the master record.
quint8 CBoMzdyStroj::GetKategorieOzpObdobi(const CAoObdobi& obdobi) const
{
    const COleDateTime prvni = ozpPrvniDen(obdobi);
    const COleDateTime posledni = ozpPosledniDen(obdobi);
    return ozpKategorie(m_pracovnik, m_pojistitele, [&](const CAoPojistitelS& r) {
        return IsDatumLessEqualOd(r.plati_od, prvni) && !IsDatumLessDo(r.plati_do, posledni);
    });
}

// An overlap inside the month is enough here: a registration from 10 to 20 March counts for March,
// though GetKategorieOzpObdobi rejects it.
quint8 CBoMzdyStroj::GetKategorieOzpCastObdobi(const CAoObdobi& obdobi) const
{
    const COleDateTime prvni = ozpPrvniDen(obdobi);
    const COleDateTime posledni = ozpPosledniDen(obdobi);
    return ozpKategorie(m_pracovnik, m_pojistitele, [&](const CAoPojistitelS& r) {
        return IsDatumLessOd(r.plati_od, posledni) && IsDatumLessDo(prvni, r.plati_do);
    });
}

// Adds one month from the stored rows. A relation without a row for the month is passed over
// silently, so the rows must be up to date before this runs; PrepocetOzp is what rebuilds them.
void CBoMzdyStroj::AddOzpMesicZRadku(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool ulozit)
{
    const quint16 kod = GetObdobiKod(obdobi);
    for (const CAoPracPomerS& pomer : m_pomery) {
        if (pomer.logicky_neuplny != 0 || pomer.GetStavObdobi(obdobi) == -2)
            continue;
        const CAoPomerOzpS* radek = pomer.FindOzpRadek(kod);
        if (radek == nullptr)
            continue;
        const CAoPomerOzpS& r = *radek;
        CAoStavZpsSPD::Hodiny hodiny;
        // The row keeps three separate groups, while the accumulator expects totals that include
        // the two disability parts. Worked hours of 100, 20 and 10 become a total of 130 with
        // parts 20 and 10. The same holds for the three other kinds of hours below.
        hodiny.neodovhod_ph = r.neodovhod_ph + r.neodovzps_ph + r.neodovztp_ph;
        hodiny.neodovzps_ph = r.neodovzps_ph;
        hodiny.neodovztp_ph = r.neodovztp_ph;
        hodiny.neonemhod_ph = r.neonemhod_ph + r.neonemzps_ph + r.neonemztp_ph;
        hodiny.neonemzps_ph = r.neonemzps_ph;
        hodiny.neonemztp_ph = r.neonemztp_ph;
        hodiny.neoprehod_ph = r.neoprehod_ph + r.neoprezps_ph + r.neopreztp_ph;
        hodiny.neoprezps_ph = r.neoprezps_ph;
        hodiny.neopreztp_ph = r.neopreztp_ph;
        hodiny.odprachod_ph = r.odprachod_ph + r.odpraczps_ph + r.odpracztp_ph;
        hodiny.odpraczps_ph = r.odpraczps_ph;
        hodiny.odpracztp_ph = r.odpracztp_ph;
        rok.AccumulateItem(ulozit, r.stan_pdoba, obdobi.mesic, obdobi.mesic, r.GetFyzPocet(),
                           hodiny);
    }
}

void CBoMzdyStroj::AddOzpRokZRadku(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool ulozit)
{
    const quint16 doba = ozpDenniDoba(FindKontext(), obdobi.rok);
    // This item and the one after the loop have no heads and no hours. They add nothing to the
    // amounts and only pass the daily working time for the first and the last month.
    rok.AccumulateItem(ulozit, doba, obdobi.mesic, obdobi.mesic, 0, {});
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    CAoObdobi mesic = obdobi;
    // The current month itself is excluded, and the year test ends the walk at the following
    // January when the current month lies in a later year.
    while (mesic.rok == obdobi.rok && mesic.IsBefore(aktualni)) {
        AddOzpMesicZRadku(mesic, rok, ulozit);
        mesic.Next();
    }
    const CAoObdobi posledni = ozpPosledniZpracovany(mesic, aktualni, obdobi.rok);
    rok.AccumulateItem(ulozit, doba, posledni.mesic, posledni.mesic, 0, {});
    // The clerk's selected past period ends here; a job has none to end.
    if (const CBoMesicKontext* kontext = FindKontext(); kontext && kontext->IsMinuleObdobi())
        kontext->GetCasovyStav().ResetObdobi();
}

// Returns the working-time key and fills the fifteen values. If the month or the relation is not
// found it returns 0 and leaves the array as it was, so the caller has to pass it zeroed.
quint16 CBoMzdyStroj::GetOzpHodnotyPomeru(const CAoPracPomerS& pomer,
                                          std::array<qint32, 15>& hodnoty, bool prvni, bool druhy,
                                          CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(prvni, dany, druhy);
    const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pomer.cislo_pp) : nullptr;
    if (!pomerMes)
        return 0;
    qint32 klic = 0;
    pomerMes->GetOzpUdaje(mesic->GetObdobi(), klic, hodnoty);
    return quint16(klic);
}

// The period given here only labels the sums. The values come from whatever month GetPracMes
// supplies, so the caller must select the same period first, as AddOzpRokVypoctem does.
void CBoMzdyStroj::AddOzpMesicVypoctem(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool prvni,
                                       bool druhy, CBoPracMes* dany, bool ulozit)
{
    for (const CAoPracPomerS& pomer : m_pomery) {
        if (pomer.logicky_neuplny != 0)
            continue;
        // Zeroed anew for each relation, so that a relation without data in this month cannot
        // repeat the values of the one before it.
        std::array<qint32, 15> h{};
        const quint16 klic = GetOzpHodnotyPomeru(pomer, h, prvni, druhy, dany);
        // Per group: head count, worked, holiday, other obstacles, sickness. The group without
        // a disability adds to the totals alone, the other two to the totals and their part.
        for (std::size_t skupina = 0; skupina < 3; ++skupina) {
            // Each group takes five consecutive values: group 0 has indexes 0 to 4, group 1 has 5
            // to 9 and group 2 has 10 to 14.
            const qint32* g = h.data() + 5 * skupina;
            if (std::all_of(g, g + 5, [](qint32 v) { return v == 0; }))
                continue;
            CAoStavZpsSPD::Hodiny hodiny;
            hodiny.odprachod_ph = g[1];
            hodiny.neodovhod_ph = g[2];
            hodiny.neoprehod_ph = g[3];
            hodiny.neonemhod_ph = g[4];
            if (skupina == 1) {
                hodiny.odpraczps_ph = g[1];
                hodiny.neodovzps_ph = g[2];
                hodiny.neoprezps_ph = g[3];
                hodiny.neonemzps_ph = g[4];
            } else if (skupina == 2) {
                hodiny.odpracztp_ph = g[1];
                hodiny.neodovztp_ph = g[2];
                hodiny.neopreztp_ph = g[3];
                hodiny.neonemztp_ph = g[4];
            }
            // The head count goes in as hundredths, so 2 people are passed as 200.
            rok.AccumulateItem(ulozit, klic, obdobi.mesic, obdobi.mesic, g[0] * 100, hodiny);
        }
    }
}

// Needs a context because it moves the selected period; without one nothing is added, whereas
// AddOzpRokZRadku can still work from the rows.
void CBoMzdyStroj::AddOzpRokVypoctem(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool ulozit)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return;
    CBoCasovyStav& stav = kontext->GetCasovyStav();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    const auto vRoce = [&](const CAoObdobi& m) {
        return m.rok == obdobi.rok && m.IsBefore(aktualni);
    };
    CAoObdobi mesic = obdobi;
    // Skips leading months that are not available, so the opening item is booked on the first
    // month that is really read. If none is left in the year, the method returns before it adds
    // anything or changes the selected period.
    while (vRoce(mesic) && !stav.IsObdobiDostupne(mesic))
        mesic.Next();
    if (!vRoce(mesic))
        return;
    const quint16 doba = ozpDenniDoba(kontext, obdobi.rok);
    rok.AccumulateItem(ulozit, doba, mesic.mesic, mesic.mesic, 0, {});
    for (; vRoce(mesic); mesic.Next()) {
        // Must come before the month is added, since the values are read through the selected
        // period.
        stav.SetObdobi(mesic);
        AddOzpMesicVypoctem(mesic, rok, false, false, nullptr, ulozit);
    }
    const CAoObdobi posledni = ozpPosledniZpracovany(mesic, aktualni, obdobi.rok);
    rok.AccumulateItem(ulozit, doba, posledni.mesic, posledni.mesic, 0, {});
    if (kontext->IsMinuleObdobi())
        stav.ResetObdobi();
}

void CBoMzdyStroj::PrepocetOzp(CDaoProgress* progress, CAoObdobi od, CAoObdobi do_,
                               const CAoObdobi& navrat)
{
    // A period is usable with a month from 1 to 12 and a year from 1991 on. Either end that fails
    // is replaced by the return period, so two unusable ends leave just that one month to
    // recalculate.
    const auto platne = [](const CAoObdobi& o) {
        return o.mesic >= 1 && o.mesic <= 12 && o.rok > 1990;
    };
    if (!platne(od))
        od = navrat;
    if (!platne(do_))
        do_ = navrat;
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return;
    CBoCasovyStav& stav = kontext->GetCasovyStav();
    // Only the start moves forward over unavailable months. If it passes the end, the method
    // leaves without touching the selected period or the progress window.
    while (!do_.IsBefore(od) && !stav.IsObdobiDostupne(od))
        od.Next();
    if (do_.IsBefore(od))
        return;
    // The relation-month pass of the month in use rebuilds each relation's statistics row.
    const auto pruchod = [this] {
        // GetPracMes is called anew on each pass because the selected period changes between
        // passes; a month object kept from an earlier pass would belong to the wrong period.
        CBoPracMes* mesic = GetPracMes();
        if (mesic && GetKrokyVypoctu())
            mesic->ComputePomeryKrok2(*GetKrokyVypoctu());
    };
    const auto krok = [progress](const CAoObdobi& mesic) {
        if (!progress)
            return;
        progress->SetMessage(mesic.FormatNazevMesice());
        progress->StepIt();
    };
    // One step a month: the window's own step would fill the bar after the first one.
    if (progress) {
        progress->SetStep(1);
        progress->SetRange(0, do_.GetRozdilMesicu(od) + 1);
    }
    for (CAoObdobi mesic = od; !do_.IsBefore(mesic); mesic.Next()) {
        krok(mesic);
        stav.SetObdobi(mesic);
        pruchod();
    }
    CAoObdobi dalsi = do_;
    dalsi.Next();
    krok(dalsi);
    // The reset comes before the last pass, so that pass works on the period in use without a
    // selection and not on the last month of the loop again. The return period is selected only
    // afterwards, otherwise it would be the one recalculated.
    stav.ResetObdobi();
    pruchod();
    stav.SetObdobi(navrat);
}
