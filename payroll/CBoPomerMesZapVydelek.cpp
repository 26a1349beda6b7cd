/*
 * Divides the earnings of a reference period by its counted days and keeps the result as item 6003
 * of the relation month. ComputeMzdaSazba and FillMzdaSazba both take the period from the relation
 * record and hand its two dates by reference to SumZapvydRadky, which may move them while it sums
 * the stored month rows. The dates therefore go into the item only after the summing.
 * ComputeMzdaSazba can update an item it is given or just report the base, while FillMzdaSazba
 * adds a new item once there is something to divide.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/CBoPomerMes.h"

#include <algorithm>
#include <utility>
#include <vector>

// The daily assessment base for sickness benefits of item 6003, kept for months before 2009.

namespace {

constexpr quint16 kZapVydKod6003 = 6003;

bool zapVydPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime zapVydPosledniDen(const CAoObdobi& m)
{
    return InitDatum(m.rok, m.mesic, quint16(GetPocetDnu(m.mesic, m.rok)));
}

// The year takes the low 16 bits, the month bits 16 to 23 and the day bits 24 to 31: 31 December
// 2007 gives 0x1F0C07D7. An invalid date gives 0.
qint32 zapVydDatumSlovo(const COleDateTime& d)
{
    if (!zapVydPlatne(d))
        return 0;
    return qint32(quint32(d.GetYear()) | (quint32(d.GetMonth()) << 16) |
                  (quint32(d.GetDay()) << 24));
}

// Moves the month back by `n`, but not before `zacatek`.
CAoObdobi zapVydZpet(const CAoObdobi& m, int n, const CAoObdobi& zacatek)
{
    const CAoObdobi r = m.GetMinusMesice(n);
    return r.IsBefore(zacatek) ? zacatek : r;
}

// The daily base from earnings in hundredths over the days, ten-thousandths: with four
// decimals exact to the ten-thousandth, else to the hundredth.
qint64 zapVydZaklad(qint64 halere, qint32 dny, bool ctyri)
{
    if (dny == 0)
        return 0;
    // Earnings of 45000 over 92 days are 4500000 hundredths: this branch gives 4891304 (489.1304),
    // the other rounds to 48913 hundredths first and gives 4891300.
    if (ctyri)
        return RoundToInt64(double(halere) * 100.0 / dny);
    return RoundToInt64(double(halere) / dny) * 100;
}

} // namespace

// Both dates are input and output: they bring the wanted period and leave with the one really
// summed. When no row can be used, the sums are 0 and the dates stay as passed.
void CBoPomerMes::SumZapvydRadky(const CAoObdobi& obdobi, COleDateTime& prvni,
                                 COleDateTime& posledni, qint64& vydelek, qint32& dny) const
{
    vydelek = 0;
    dny = 0;
    qint32 vikendy = 0;
    if (!m_pomer)
        return;
    const COleDateTime dolni = zapVydPlatne(m_pomer->nempzac) ? m_pomer->nempzac : m_pomer->praczac;
    const CAoObdobi zacatek = GetObdobiDatumu(dolni);
    // The rows in the order of their months.
    std::vector<std::pair<CAoObdobi, const CAoPomerMesS*>> radky;
    for (const auto& [klic, r] : m_pomer->mesRadky)
        radky.emplace_back(ObdobiFromKod(klic), &r);
    // The backward scans below stop at the first row that is too old, which is right only in month
    // order.
    std::sort(radky.begin(), radky.end(),
              [](const auto& a, const auto& b) { return a.first.IsBefore(b.first); });
    if (radky.empty() || radky.back().first.IsBefore(zacatek))
        return;

    const CAoObdobi mL = GetObdobiDatumu(posledni);
    int i = int(radky.size()) - 1;
    while (i >= 0 && radky[std::size_t(i)].first.IsAfter(mL))
        --i;
    if (i < 0 || radky[std::size_t(i)].first.IsBefore(zacatek))
        return;

    const bool pestoun = (m_pomer->plzak_kod & 0xFF) == 7;
    const bool od2004 = obdobi.rok >= 2004;
    CAoObdobi mF = GetObdobiDatumu(prvni);
    if (od2004 && !pestoun) {
        // With no row inside the period yet, its start moves back in steps of three months. A
        // start in October with the newest row in August becomes July, and the relation's first
        // month is the limit.
        while (radky[std::size_t(i)].first.IsBefore(mF) && mF.IsAfter(zacatek))
            mF = zapVydZpet(mF, 3, zacatek);
    }
    for (; i >= 0; --i) {
        const auto& [mesic, r] = radky[std::size_t(i)];
        if (mesic.IsBefore(mF))
            break;
        vydelek += r->zapv_vydelek;
        dny += r->zapv_rozhoddny;
        vikendy += r->zapv_rozsobned;
        if (od2004 && mesic.IsEqual(mF)) {
            // For low byte 7 of plzak_kod, a period without earnings moves back one month at a
            // time. Its end moves along and the counts restart, so the empty month leaves no
            // trace.
            if (pestoun && vydelek == 0) {
                dny = 0;
                vikendy = 0;
                mF = zapVydZpet(mF, 1, zacatek);
                posledni = zapVydPosledniDen(mF);
            } else if (!pestoun && (vydelek == 0 || dny == 0)) {
                // Here only the start moves. The days already counted stay, and the loop goes on
                // into the older rows.
                mF = zapVydZpet(mF, 3, zacatek);
            }
        }
        if (i == 0 || radky[std::size_t(i - 1)].first.IsBefore(zacatek))
            break;
    }
    if (pestoun) {
        // These relations divide by a fixed 30 days, whatever the rows counted.
        dny = 30;
        vikendy = 0;
    }
    const COleDateTime prvniDen = InitDatum(mF.rok, mF.mesic, 1);
    // A relation that began on 15 March has its period start on that day, not on 1 March.
    prvni = prvniDen <= dolni ? dolni : prvniDen;
    // Only a count below six is reduced: 5 days with 2 in zapv_rozsobned leave 3, while 6 days
    // stay 6.
    if (dny < 6)
        dny -= vikendy;
    dny = std::max(dny, 0);
    vydelek = std::max<qint64>(vydelek, 0);
}

// Returns the item it was given, so the result is null when a new item is added as well as when
// nothing is computed. The early returns leave `zaklad` unwritten, and without `ulozit` no item is
// touched.
CBoMzdaS* CBoPomerMes::ComputeMzdaSazba(CBoMzdaS* polozka, qint64* zaklad, const CAoObdobi& obdobi,
                                        bool ctyri, const CBoNeprS* /*nepritomnost*/, bool ulozit)
{
    if (!m_pomer || !IsUcastSoc(obdobi) || obdobi.rok > 2008)
        return polozka;
    CAoObdobi r = obdobi;
    if (zapVydPlatne(m_pomer->praczac) && obdobi.IsEqualDatum(m_pomer->praczac))
        r = obdobi.GetNext();
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiNemoc(r, prvni, posledni))
        return polozka;
    // A reference period that begins in the month itself needs the month's own assessable
    // earnings and counted days, which the month computation provides; nothing is computed
    // from the stored rows then.
    if (IsDatumInObdobi(prvni, obdobi))
        return polozka;
    // Ending the period with the previous month keeps the computed month's own row out of the sum.
    if (IsDatumInObdobi(posledni, obdobi))
        posledni = zapVydPosledniDen(obdobi.GetPrev());
    qint64 vydelek = 0;
    qint32 dny = 0;
    SumZapvydRadky(obdobi, prvni, posledni, vydelek, dny);

    const qint64 halere = vydelek * 100;
    const qint64 v = std::max<qint64>(zapVydZaklad(halere, dny, ctyri), 0);
    const quint16 priznaky = ctyri ? 0x09AA : 0x01AA;
    // Flag 0x0004 protects the item's value: `hodnota`, its fraction in the low half of `pocdal`
    // and the caller's `zaklad` stay, while the computed base still goes to `sazba` and the high
    // half.
    const bool pevne = polozka && (polozka->informace & 0x0004);
    if (zaklad && !pevne)
        *zaklad = v;
    if (!ulozit)
        return polozka;
    const quint32 desetitisiciny = quint32(v % 10000);
    if (polozka) {
        if (!pevne)
            polozka->hodnota = qint32(v / 10000);
        const quint32 nizke = pevne ? quint32(polozka->pocdal) & 0xFFFF : desetitisiciny;
        polozka->sazba = qint32(v / 10000);
        polozka->pocjed = qint32(halere);
        polozka->pocdal = qint32((desetitisiciny << 16) | nizke);
        polozka->informace |= priznaky;
        polozka->cislo_stred = zapVydDatumSlovo(prvni);
        polozka->cislo_cinnost = zapVydDatumSlovo(posledni);
        polozka->cislo_zakazka = quint32(dny);
    } else {
        CBoMzdaS nova;
        nova.kod = kZapVydKod6003;
        nova.hodnota = qint32(v / 10000);
        nova.sazba = qint32(v / 10000);
        nova.pocjed = qint32(halere);
        // Each half holds a fraction of at most 9999, which fits 16 bits: for 489.1304 both are
        // 1304, giving 0x05180518.
        nova.pocdal = qint32((desetitisiciny << 16) | desetitisiciny);
        nova.informace = priznaky;
        nova.cislo_stred = zapVydDatumSlovo(prvni);
        nova.cislo_cinnost = zapVydDatumSlovo(posledni);
        nova.cislo_zakazka = quint32(dny);
        AddPolozka(nova);
    }
    return polozka;
}

// Unlike ComputeMzdaSazba, this uses the period exactly as the relation record gives it, and adds
// no item when the earnings or days are missing. The result is in ten-thousandths.
qint64 CBoPomerMes::FillMzdaSazba(const CAoObdobi& obdobi, bool ctyri)
{
    if (!m_pomer || !IsUcastSoc(obdobi) || obdobi.rok >= 2009)
        return 0;
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiNemoc(obdobi, prvni, posledni))
        return 0;
    qint64 vydelek = 0;
    qint32 dny = 0;
    SumZapvydRadky(obdobi, prvni, posledni, vydelek, dny);
    if (vydelek <= 0 || dny == 0)
        return 0;
    const qint64 v = zapVydZaklad(vydelek * 100, dny, ctyri);
    const quint32 desetitisiciny = quint32(v % 10000);
    CBoMzdaS nova;
    nova.kod = kZapVydKod6003;
    nova.hodnota = qint32(v / 10000);
    nova.sazba = qint32(v / 10000);
    nova.pocjed = qint32(vydelek * 100);
    nova.pocdal = qint32((desetitisiciny << 16) | desetitisiciny);
    nova.informace = ctyri ? 0x0982 : 0x0182;
    nova.cislo_stred = zapVydDatumSlovo(prvni);
    nova.cislo_cinnost = zapVydDatumSlovo(posledni);
    nova.cislo_zakazka = quint32(dny);
    AddPolozka(nova);
    return v;
}

qint64 CBoPomerMes::FillMzdaSazbaMesic(const CAoObdobi& obdobi)
{
    return FillMzdaSazba(obdobi, true);
}
