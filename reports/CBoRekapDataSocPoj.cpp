// The social insurance of the recapitulation: the offices' records, the employer's premiums
// derived per group and for the firm with the rounding difference balanced into one group, and
// the offices' rows of every column.

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CBoRekapData.h"

#include <algorithm>

namespace {

// Halves an amount and rounds an odd one away from zero on both sides: 5 gives 3 and -5 gives -3,
// so a reversing entry cancels the original exactly.
qint32 socRekapPulka(qint32 hodnota)
{
    return hodnota >= 0 ? (hodnota + 1) / 2 : -((-hodnota + 1) / 2);
}

// base x rate / 10000, away from zero.
qint32 socRekapPodil(qint32 zaklad, qint32 sazba)
{
    // The product is taken in 64 bits because a base in the hundreds of millions times the rate
    // would overflow 32 bits.
    const qint64 soucin = qint64(zaklad) * sazba;
    // Adding 9999 to the magnitude before the integer division rounds up any remainder: 10050 x
    // 110 is 1105500, which gives 111, and -10050 gives -111.
    const qint64 velikost = ((soucin < 0 ? -soucin : soucin) + 9999) / 10000;
    return qint32(soucin < 0 ? -velikost : velikost);
}

// Splits the period key, year times 100 plus month, and widens its two-digit year with 90 as the
// turning point: 812 gives 2008, 9912 gives 1999.
int socRekapRok(quint16 obdobiKod)
{
    const int rok = obdobiKod / 100;
    return rok >= 90 ? 1900 + rok : 2000 + rok;
}

// Maps a row's position in an office's block of 30 codes to the code of the same row summed over
// the offices, or 0 when there is none. From 2009 the result is 36000 plus the position. The codes
// must agree with the totals that VytvorRadkySocPoj writes, since PridejCelkemSocPoj fills the
// same rows for the firm.
qint32 socRekapKodCelkem(int pozice, bool od2009)
{
    pozice = (pozice % 100) % 30;
    if (!od2009)
        return pozice == 14 ? 36103 : (pozice == 17 ? 36104 : 0);
    switch (pozice) {
    case 8:
        return 36008;
    case 9:
        return 36009;
    case 17:
        return 36017;
    case 18:
        return 36018;
    case 19:
        return 36019;
    case 24:
        return 36024;
    case 26:
        return 36026;
    case 28:
        return 36028;
    case 29:
        return 36029;
    default:
        return 0;
    }
}

// Maps a position in an office's rate block to its total row, 0 for the heading or a position past
// the table. The first nine codes interleave three runs, so positions 1, 2, 3 give 36051, 36054,
// 36057 and position 4 returns to 36052. The table order has to follow the numbering of
// GetHodnotaSazby, because both callers use one index for the two.
qint32 socRekapKodSazby(int pozice, bool od2009)
{
    pozice = (pozice % 100) % 20;
    static constexpr qint32 kSazby[] = {36051, 36054, 36057, 36052, 36055, 36058,
                                        36053, 36056, 36059, 36060, 36061, 36062};
    static constexpr qint32 kSazby2008[] = {36131, 36134, 36137, 36132, 36135,
                                            36138, 36133, 36136, 36139};
    if (od2009)
        return pozice >= 1 && pozice <= 12 ? kSazby[pozice - 1] : 0;
    return pozice >= 1 && pozice <= 9 ? kSazby2008[pozice - 1] : 0;
}

} // namespace

// Common path of the four AddSocPoj... methods. `pridat` runs twice, on the group's record and on
// the firm's, so it must do nothing but add; that keeps the firm's inputs equal to the sum of the
// groups' until the derivation. Records are keyed by month and office, so one office has a
// separate record for each month.
void CBoRekapData::addSocPoj(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                             const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                             const std::function<void(CAoSocPojHodnoty&)>& pridat)
{
    const keySkupina klic = Sloucit(polozka, pomer, pracovnik);
    // The set of groups and the map of their data are extended together, so a group found in one
    // is also in the other.
    m_setSkupiny.insert(klic);
    CAoRekapSkupina& skupina = m_mapSkupiny[klic];
    m_setSocPoj.insert(sprava);
    const CAoTLong<quint16> mesic(GetObdobiKod(obdobi), sprava);
    pridat(skupina.m_mapSocPoj[mesic]);
    pridat(m_celkem.m_mapSocPoj[mesic]);
}

// Takes x as income, base, employee's premium, then the kDalsi and kUprava amounts; note that the
// base is x[1], not x[0]. `minuly` selects the block for past periods, while the breakdown in
// rozpis1 receives both kinds together. A call with nothing but zeros returns before it can
// register an empty group or office.
void CBoRekapData::AddSocPojNemoc(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                                  const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                                  const std::array<qint32, 5>& x)
{
    if (std::all_of(x.begin(), x.end(), [](qint32 v) { return v == 0; }))
        return;
    // Before 2009 the employee's premium had a sickness and an employment-policy share.
    const qint32 nemoc = obdobi.rok < 2009 ? socRekapPodil(x[1], 110) : 0;
    // Both shares are rounded up on their own: a base of 10050 gives 111 at 110 and 41 at 40.
    const qint32 spz = obdobi.rok < 2009 ? socRekapPodil(x[1], 40) : 0;
    addSocPoj(obdobi, pracovnik, pomer, polozka, sprava, [&](CAoSocPojHodnoty& r) {
        auto& blok = minuly ? r.nemocMinulost : r.nemocMesic;
        blok[CAoSocPojHodnoty::kZaklad] += x[1];
        blok[CAoSocPojHodnoty::kPrijem] += x[0];
        blok[CAoSocPojHodnoty::kPracovnik] += x[2];
        blok[CAoSocPojHodnoty::kDalsi] += x[3];
        blok[CAoSocPojHodnoty::kUprava] += x[4];
        r.rozpis1[CAoSocPojHodnoty::kPracNemoc] += nemoc;
        // The pension share is the remainder, so the three shares add up to the premium whatever
        // the rounding: 804 less 111 and 41 leaves 652. From 2009 both deductions are 0 and the
        // whole premium lands here.
        r.rozpis1[CAoSocPojHodnoty::kPracDuchod] += x[2] - nemoc - spz;
        r.rozpis1[CAoSocPojHodnoty::kPracSpz] += spz;
    });
}

// Uses the same order of x as AddSocPojNemoc, but the employee's premium is not split: it goes
// whole into the pension share of rozpis2.
void CBoRekapData::AddSocPojDuchod(const CAoObdobi& obdobi, bool minuly,
                                   const keySkupina& pracovnik, const keySkupina& pomer,
                                   const keySkupina& polozka, qint32 sprava,
                                   const std::array<qint32, 5>& x)
{
    if (std::all_of(x.begin(), x.end(), [](qint32 v) { return v == 0; }))
        return;
    addSocPoj(obdobi, pracovnik, pomer, polozka, sprava, [&](CAoSocPojHodnoty& r) {
        auto& blok = minuly ? r.duchodMinulost : r.duchodMesic;
        blok[CAoSocPojHodnoty::kZaklad] += x[1];
        blok[CAoSocPojHodnoty::kPrijem] += x[0];
        blok[CAoSocPojHodnoty::kPracovnik] += x[2];
        blok[CAoSocPojHodnoty::kDalsi] += x[3];
        blok[CAoSocPojHodnoty::kUprava] += x[4];
        r.rozpis2[CAoSocPojHodnoty::kPracDuchod] += x[2];
    });
}

void CBoRekapData::AddSocPojNahrady(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                                    const keySkupina& pomer, const keySkupina& polozka,
                                    qint32 sprava, const std::array<qint32, 3>& x)
{
    if (std::all_of(x.begin(), x.end(), [](qint32 v) { return v == 0; }))
        return;
    // The half is rounded for each call, before summing, so the total depends on how the amounts
    // arrive: two calls with 5 give 6, one call with 10 gives 5. Taking the same `pulka` off the
    // base and adding it to puleNahrady keeps the sum of those two fields equal to nahradaZaklad.
    const qint32 pulka = socRekapPulka(x[1]);
    addSocPoj(obdobi, pracovnik, pomer, polozka, sprava, [&](CAoSocPojHodnoty& r) {
        r.nahradaZaklad += x[0];
        r.nahrada += x[1];
        r.zakladBezPuleNahrady += x[0] - pulka;
        r.puleNahrady += pulka;
        r.davky += x[2];
    });
}

// The elements of x are not in the order of the fields: the two returned discounts come last, in
// x[4] and x[5]. slevaPrepinac is summed like the amounts, so a record fed by several calls can
// hold more than 1.
void CBoRekapData::AddSocPojSlevy(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                                  const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                                  const std::array<qint32, 6>& x)
{
    if (std::all_of(x.begin(), x.end(), [](qint32 v) { return v == 0; }))
        return;
    addSocPoj(obdobi, pracovnik, pomer, polozka, sprava, [&](CAoSocPojHodnoty& r) {
        r.slevaSuma += x[0];
        r.mimoradnaSlevaSuma += x[1];
        r.vracenaSleva1 += x[4];
        r.vracenaSleva2 += x[5];
        r.slevaPrepinac += x[2];
        r.slevaPocet += x[3];
    });
}

// Has to run after the last AddSocPoj... call and before the rows are made, because the derived
// values are computed from the sums collected so far. Groups and firm are derived separately and
// each rounds its own figures, so the groups' results need not add up to the firm's; the
// difference goes to one group.
void CBoRekapData::DorovnejSocPoj()
{
    std::map<CAoTLong<quint16>, CAoSocPojHodnoty> sberac;
    // Seeding from the firm's keys gives a collecting record for each month and office that is
    // compared below, even if no group contributed to it.
    for (const auto& [mesic, zaznam] : m_celkem.m_mapSocPoj)
        sberac.emplace(mesic, CAoSocPojHodnoty());
    for (auto& [klic, skupina] : m_mapSkupiny) {
        for (auto& [mesic, zaznam] : skupina.m_mapSocPoj) {
            zaznam.Spocitej(socRekapRok(mesic.GetHodnota()));
            if (const auto it = sberac.find(mesic); it != sberac.end())
                it->second.Add(zaznam);
        }
    }
    // The firm is derived from its own summed inputs, not from the groups' rounded results, which
    // makes it the reference for the balancing.
    for (auto& [mesic, zaznam] : m_celkem.m_mapSocPoj)
        zaznam.Spocitej(socRekapRok(mesic.GetHodnota()));
    bool nalezena = false;
    const keySkupina zbytek = zbytkovaSkupina(nalezena);
    // Without a balancing group the groups keep their own figures, and their sum may differ from
    // the firm's.
    if (!nalezena)
        return;
    CAoRekapSkupina& skupina = m_mapSkupiny[zbytek];
    // Indexing creates the record if the balancing group had nothing for that month and office, so
    // the difference is placed even there.
    for (const auto& [mesic, zaznam] : m_celkem.m_mapSocPoj)
        skupina.m_mapSocPoj[mesic].AddRozdil(zaznam, sberac[mesic]);
}

// Chooses the group that takes the differences. A non-zero number from the definition names it,
// and it is created if it has no data yet. With no definition or a zero, group 0 is used, but just
// when it already exists; `nalezena` reports that, and the returned key must not be used when it
// is false.
CBoRekapData::keySkupina CBoRekapData::zbytkovaSkupina(bool& nalezena)
{
    const qint32 utvar = m_pDefinice ? m_pDefinice->GetLstParam4() : 0;
    const keySkupina zbytek(utvar);
    if (utvar != 0) {
        m_setSkupiny.insert(zbytek);
        m_mapSkupiny.try_emplace(zbytek);
    }
    nalezena = m_mapSkupiny.count(zbytek) != 0;
    return zbytek;
}

// x[0] and x[4] alone decide whether the call counts: if both are 0, it is dropped even when x[1]
// to x[3] hold something. The values are then spread over the shared record, with x[1] in h[7] and
// x[4] in h[8].
void CBoRekapData::AddZakPoj(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                             const keySkupina& pomer, const keySkupina& polozka, qint32 platce,
                             const std::array<qint32, 5>& x)
{
    if (x[0] == 0 && x[4] == 0)
        return;
    CAoFinHodnoty pridat;
    pridat.h = {x[0], 0, x[2], x[3], 0, 0, 0, x[1], x[4]};
    addFin(&CAoRekapSkupina::m_mapZakPoj, m_setZakPoj, obdobi, Sloucit(polozka, pomer, pracovnik),
           platce, pridat);
}

void CBoRekapData::DorovnejZakPoj()
{
    // The levy of the quarter, in its last month, at the year's rate rounded up; the firm
    // pays at least 100 when the rate is not 0.
    const auto spocitej = [this](FinZaznamy& mapa, bool firma) {
        for (auto& [mesic, r] : mapa) {
            // Cleared first, so that a month which does not close a quarter ends with no levy: key
            // 905 stays at 0, key 906 goes on.
            r.h[4] = 0;
            const int mes = mesic.GetHodnota() % 100;
            if (mes % 3 != 0)
                continue;
            const int rok = socRekapRok(mesic.GetHodnota());
            const quint16 sazba = kontextBehu().GetStavDefault().GetProcKooper(quint16(rok), 0);
            // The base is what was added under this one month; records of the quarter's other two
            // months are not summed here.
            r.h[4] = ComputePojisteniOdpovednostiSazbou(r.h[0], sazba, firma);
        }
    };
    // The base and the other inputs already agree between groups and firm, so the levy, field 5 or
    // h[4], is the one field to balance.
    dorovnejFin(&CAoRekapSkupina::m_mapZakPoj, spocitej, {5});
}

// The counterpart of DorovnejSocPoj for the three levies that share CAoFinHodnoty. `mapa` picks
// the levy, `spocitej` derives a whole map in place, and `pole` lists the fields to balance,
// counted from 1. A levy whose firm record replaces its inputs, as OZP does from the yearly
// statement, must list those fields too, or the columns would not add up to the firm.
void CBoRekapData::dorovnejFin(FinZaznamy CAoRekapSkupina::*mapa,
                               const std::function<void(FinZaznamy&, bool)>& spocitej,
                               std::initializer_list<int> pole)
{
    FinZaznamy sberac;
    for (const auto& [mesic, zaznam] : m_celkem.*mapa)
        sberac.emplace(mesic, CAoFinHodnoty());
    for (auto& [klic, skupina] : m_mapSkupiny) {
        spocitej(skupina.*mapa, false);
        for (const auto& [mesic, zaznam] : skupina.*mapa) {
            if (const auto it = sberac.find(mesic); it != sberac.end())
                it->second.Add(zaznam);
        }
    }
    // The flag turns on rules that hold for the firm as a whole, such as a minimum levy, which
    // must not be applied to single groups.
    spocitej(m_celkem.*mapa, true);
    bool nalezena = false;
    const keySkupina zbytek = zbytkovaSkupina(nalezena);
    if (!nalezena)
        return;
    CAoRekapSkupina& skupina = m_mapSkupiny[zbytek];
    for (const auto& [mesic, zaznam] : m_celkem.*mapa) {
        // Groups deriving 20 and 30 against a firm's minimum of 100 leave 50, which is added to
        // the balancing group on top of its own value. The record is created if the group had
        // none.
        CAoFinHodnoty& cil = (skupina.*mapa)[mesic];
        for (const int i : pole)
            cil.h[std::size_t(i - 1)] +=
                zaznam.h[std::size_t(i - 1)] - sberac[mesic].h[std::size_t(i - 1)];
    }
}

// Stores one contribution for the liability insurance, OZP and FKSP alike. The caller passes the
// set of payees that belongs to the same levy as `mapa`; the amounts go to the group and to the
// firm, which dorovnejFin relies on when it compares them.
void CBoRekapData::addFin(FinZaznamy CAoRekapSkupina::*mapa, std::set<qint32>& platci,
                          const CAoObdobi& obdobi, const keySkupina& klic, qint32 platce,
                          const CAoFinHodnoty& pridat)
{
    m_setSkupiny.insert(klic);
    CAoRekapSkupina& skupina = m_mapSkupiny[klic];
    platci.insert(platce);
    const CAoTLong<quint16> mesic(GetObdobiKod(obdobi), platce);
    (skupina.*mapa)[mesic].Add(pridat);
    (m_celkem.*mapa)[mesic].Add(pridat);
}

// Gives each payee seven codes, in the order of `platci`: the first starts at 19000, the second at
// 19007. The layout follows the end of the run, so a run ending before 2009 leaves the codes k + 2
// to k + 4 out for all its months.
void CBoRekapData::VytvorRadkyZakPoj(const std::vector<keySkupina>& sloupce,
                                     const std::vector<qint32>& platci)
{
    const bool od2009 = m_behParam.obdobi_do.rok >= 2009;
    for (const keySkupina& g : sloupce) {
        const auto skupina = m_mapSkupiny.find(g);
        if (skupina == m_mapSkupiny.end())
            continue;
        CAoFinHodnoty soucet;
        const auto zaznamy = skupina->second.m_mapZakPoj;
        for (std::size_t j = 0; j < platci.size(); ++j) {
            const qint32 k = 19000 + 7 * qint32(j);
            // Written before the records are searched, so a payee gets its heading in a column
            // even where the group has no record for it.
            AddSlozka(g, k, platci[j], true);
            for (const auto& [mesic, r] : zaznamy) {
                if (mesic.GetCislo() != platci[j])
                    continue;
                AddSlozka(g, k + 1, r.Hodnota(1), true);
                AddSlozka(g, k + 5, r.Hodnota(9), true);
                AddSlozka(g, k + 6, r.Hodnota(5), true);
                if (od2009) {
                    AddSlozka(g, k + 2, r.Hodnota(8), true);
                    AddSlozka(g, k + 3, r.Hodnota(3), true);
                    AddSlozka(g, k + 4, r.Hodnota(4), true);
                }
                soucet.Add(r);
            }
        }
        // With a single payee the totals would just repeat its rows. Otherwise they keep the same
        // offsets, counted from 36200 instead of k.
        if (platci.size() <= 1)
            continue;
        AddSlozka(g, 36200, -1, false);
        AddSlozka(g, 36201, soucet.Hodnota(1), true);
        AddSlozka(g, 36205, soucet.Hodnota(9), true);
        AddSlozka(g, 36206, soucet.Hodnota(5), true);
        if (od2009) {
            AddSlozka(g, 36202, soucet.Hodnota(8), true);
            AddSlozka(g, 36203, soucet.Hodnota(3), true);
            AddSlozka(g, 36204, soucet.Hodnota(4), true);
        }
    }
}

// Writes the offices' rows for each column, the optional rate rows and, with more than one office,
// their totals. The end of the run chooses between the layouts, so a run from 2008 into 2009 is
// shown wholly in the newer one. The block positions must stay in step with socRekapKodCelkem,
// socRekapKodSazby and the decoding in PridejCelkemSocPoj.
void CBoRekapData::VytvorRadkySocPoj(const std::vector<keySkupina>& sloupce,
                                     const std::vector<qint32>& spravy)
{
    using H = CAoSocPojHodnoty;
    const bool od2009 = m_behParam.obdobi_do.rok >= 2009;
    const bool sazby = m_pDefinice && m_pDefinice->GetLstParam5() != 0;
    const CAoObdobi& od = m_behParam.obdobi_od;
    const CAoObdobi& po = m_behParam.obdobi_do;
    // Both conditions test whether the run overlaps a span of months. A run from January to March
    // 2010 shows the returned discount but not the discount rows; one ending in July 2009 shows
    // neither.
    const bool vracena = !po.IsBefore(CAoObdobi(8, 2009)) && !od.IsAfter(CAoObdobi(12, 2010));
    const bool slevy = !po.IsBefore(CAoObdobi(8, 2009)) && !od.IsAfter(CAoObdobi(12, 2009));
    // The firm's past values of an office (of all of them for -1).
    const auto minulost = [this](qint32 sprava) {
        H soucet;
        for (const auto& [mesic, zaznam] : m_celkem.m_mapSocPoj) {
            if (sprava == -1 || mesic.GetCislo() == sprava)
                soucet.Add(zaznam);
        }
        return soucet;
    };
    // The rows of a record, or (`celkem`) of the group's sum over the offices from base b.
    const auto radky = [&](const keySkupina& g, qint32 k, const H& r, const H& firma, bool celkem) {
        // Fills three consecutive codes: the month's value, the past value and their sum. The sum
        // row is also handed the firm's past value, not the group's, so what depends on it is the
        // same for all columns of an office.
        const auto trojice = [&](qint32 kod, qint32 mesic, qint32 minuly, qint32 druha, bool vzdy) {
            AddSlozka(g, kod, mesic, vzdy);
            AddSlozka(g, kod + 1, minuly, false);
            AddSlozkaZavisla(g, kod + 2, mesic + minuly, druha, false);
        };
        AddSlozka(g, k + 1, r.nemocMesic[H::kPrijem] + r.nemocMinulost[H::kPrijem], true);
        trojice(k + 2, r.nemocMesic[H::kZaklad], r.nemocMinulost[H::kZaklad],
                firma.nemocMinulost[H::kZaklad], true);
        trojice(k + 5, r.nemocMesic[H::kPracovnik], r.nemocMinulost[H::kPracovnik],
                firma.nemocMinulost[H::kPracovnik], celkem);
        AddSlozka(g, k + 8, r.nemocMesic[H::kZamestnavatel], celkem);
        AddSlozka(g, k + 9, r.nemocMesic[H::kCelkem], celkem);
        AddSlozka(g, k + 10, r.duchodMesic[H::kPrijem] + r.duchodMinulost[H::kPrijem], true);
        trojice(k + 11, r.duchodMesic[H::kZaklad], r.duchodMinulost[H::kZaklad],
                firma.duchodMinulost[H::kZaklad], true);
        trojice(k + 14, r.duchodMesic[H::kPracovnik], r.duchodMinulost[H::kPracovnik],
                firma.duchodMinulost[H::kPracovnik], celkem);
        AddSlozka(g, k + 17, r.duchodMesic[H::kZamestnavatel], celkem);
        AddSlozka(g, k + 18, r.duchodMesic[H::kCelkem], true);
        AddSlozka(g, k + 19, r.GetPojistneCelkem(), celkem);
        if (vracena)
            AddSlozka(g, k + 20, r.GetVracenaSleva(), true);
        if (slevy) {
            AddSlozka(g, k + 21, r.pocetProSlevu, true);
            AddSlozka(g, k + 22, r.sleva, true);
            AddSlozka(g, k + 23, r.mimoradnaSleva, true);
            AddSlozka(g, k + 24, r.GetPojistnePoSleve(), true);
        }
        AddSlozka(g, k + 25, r.nahrada, celkem);
        AddSlozka(g, k + 26, r.puleNahrady, true);
        AddSlozka(g, k + 27, r.davky, true);
        const qint32 odvod = r.GetOdvod();
        // The signed result and the amount to pay are separate rows: -150 appears as -150 in the
        // first and as 0 in the second.
        AddSlozka(g, k + 28, odvod, true);
        AddSlozka(g, k + 29, odvod < 0 ? 0 : odvod, true);
    };
    for (const keySkupina& g : sloupce) {
        const auto skupina = m_mapSkupiny.find(g);
        if (skupina == m_mapSkupiny.end())
            continue;
        H soucet;
        const auto zaznamy = skupina->second.m_mapSocPoj;
        for (std::size_t j = 0; j < spravy.size(); ++j) {
            // Blocks are 30 codes wide for the rows and 20 for the rates, so the second office
            // starts at 11530 and 15520.
            const qint32 k = 11500 + 30 * qint32(j);
            const qint32 m = 15500 + 20 * qint32(j);
            const H firma = minulost(spravy[j]);
            for (const auto& [mesic, r] : zaznamy) {
                if (mesic.GetCislo() != spravy[j])
                    continue;
                // The heading is written inside the loop, so an office without a record in this
                // group gets no rows here.
                AddSlozka(g, k, spravy[j], false);
                if (od2009) {
                    radky(g, k, r, firma, false);
                } else {
                    // The older layout has one set of figures, taken from the sickness block, and
                    // puts it at positions 2, 11, 14 and 17 of the same 30 codes.
                    AddSlozka(g, k + 2, r.nemocMesic[H::kZaklad], false);
                    AddSlozka(g, k + 11, r.nemocMesic[H::kPracovnik], false);
                    AddSlozka(g, k + 14, r.nemocMesic[H::kZamestnavatel], false);
                    AddSlozka(g, k + 17, r.nemocMesic[H::kCelkem], false);
                }
                if (sazby) {
                    AddSlozka(g, m, spravy[j], false);
                    for (int i = 1; i <= (od2009 ? 12 : 9); ++i)
                        AddSlozka(g, m + i, r.GetHodnotaSazby(i), false);
                }
                soucet.Add(r);
            }
        }
        if (spravy.size() > 1) {
            if (od2009) {
                AddSlozka(g, 36000, -1, false);
                // Base 36000 makes the total of a row its position plus 36000, the numbers that
                // socRekapKodCelkem returns.
                radky(g, 36000, soucet, minulost(-1), true);
            } else {
                AddSlozka(g, 36100, -1, false);
                AddSlozka(g, 36101, soucet.nemocMesic[H::kZaklad], true);
                AddSlozka(g, 36102, soucet.nemocMesic[H::kPracovnik], true);
                AddSlozka(g, 36103, soucet.nemocMesic[H::kZamestnavatel], true);
                AddSlozka(g, 36104, soucet.nemocMesic[H::kCelkem], true);
            }
            if (sazby) {
                AddSlozka(g, od2009 ? 36050 : 36130, -1, false);
                for (int i = 1; i <= (od2009 ? 12 : 9); ++i)
                    AddSlozka(g, socRekapKodSazby(i, od2009), soucet.GetHodnotaSazby(i), true);
            }
        }
        // Stands outside the test for several offices, since the cost is due with a single one
        // too. For a compensation of 1001 with 501 as its half, 500 goes under all three codes.
        if (od2009) {
            // The employer's cost of the compensation.
            const qint32 naklad = soucet.nahrada - soucet.puleNahrady;
            for (const qint32 kod : {30187, 10815, 10814})
                AddSlozka(g, kod, naklad, true);
        }
    }
}

// Fills the firm's column, key -1, for one row code by decoding the office and position back from
// it. Code 11548 is 48 past the base, so office index 1 and position 18, with its total in 36018;
// code 15523 is office index 1, rate position 3.
void CBoRekapData::PridejCelkemSocPoj(qint32 kod, qint32 suma, const std::vector<qint32>& spravy)
{
    const keySkupina celkem(-1);
    const bool od2009 = m_behParam.obdobi_do.rok >= 2009;
    const bool sazba = kod >= 15500;
    const qint32 zaklad = sazba ? 15500 : 11500;
    const int krok = sazba ? 20 : 30;
    const int pozice = (kod - zaklad) % krok;
    const std::size_t j = std::size_t(((kod - zaklad) / krok) % 100);
    const qint32 radekCelkem =
        sazba ? socRekapKodSazby(pozice, od2009) : socRekapKodCelkem(pozice, od2009);
    // Rows with no total code, or with an office index past the list, take the caller's sum as it
    // is.
    if (radekCelkem == 0 || j >= spravy.size()) {
        AddSlozka(celkem, kod, suma, false);
        return;
    }
    for (const auto& [mesic, r] : m_celkem.m_mapSocPoj) {
        if (mesic.GetCislo() != spravy[j])
            continue;
        // Here `suma` is set aside for the firm's own derived value, so the column shows the
        // firm's rounding and not the sum of the groups' roundings.
        const qint32 hodnota = sazba ? r.GetHodnotaSazby(pozice) : r.GetHodnota(pozice, od2009);
        AddSlozka(celkem, kod, hodnota, false);
        if (spravy.size() > 1)
            AddSlozka(celkem, radekCelkem, hodnota, true);
    }
}
