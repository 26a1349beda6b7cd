/*
 * Accumulates values per group, form row and month, and tariff amounts per row, employee and
 * grade, then turns them into 32-bit figures for the work tables. The two Add methods only
 * collect. WriteData evaluates everything at once: each cell is reduced to one figure, each
 * group's figures are then corrected so that parts match totals, and names are filled in last.
 * Evaluation is const and leaves the collected sums as they were.
 */
#include "reports/CBoP104Data.h"

#include "common/CAoObdobi.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyP104.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The position of a code in Kody() is also its index in the array of figures. The code must be in
// the list, otherwise the index is one past its end.
std::size_t p104Index(quint16 kod)
{
    const auto& kody = CAoP104Radek::Kody();
    return std::size_t(std::find(kody.begin(), kody.end(), kod) - kody.begin());
}

qint32& p104Hodnota(std::array<qint32, CAoP104Radek::kPocetHodnot>& h, quint16 kod)
{
    return h[p104Index(kod)];
}

// When the parts differ from the total, the difference goes to the greatest part, the first
// of equal ones.
void p104NaNejvetsi(std::array<qint32, CAoP104Radek::kPocetHodnot>& h, quint16 celek,
                    std::initializer_list<quint16> casti)
{
    qint64 soucet = 0;
    quint16 nejvetsi = *casti.begin();
    for (const quint16 c : casti) {
        soucet += p104Hodnota(h, c);
        if (p104Hodnota(h, c) > p104Hodnota(h, nejvetsi))
            nejvetsi = c;
    }
    // The difference may be negative as well. With a total of 100 and parts 33, 33, 33 and 0, the
    // missing 1 goes to the first part, which becomes 34.
    if (soucet != p104Hodnota(h, celek))
        p104Hodnota(h, nejvetsi) =
            CheckedInt32(p104Hodnota(h, nejvetsi) + (p104Hodnota(h, celek) - soucet));
}

// The remainder of the total beyond its two parts onto the greater part, the second when they
// are equal.
void p104NaVetsi(std::array<qint32, CAoP104Radek::kPocetHodnot>& h, quint16 celek, quint16 a,
                 quint16 b)
{
    const qint64 rozdil = qint64(p104Hodnota(h, celek)) - p104Hodnota(h, a) - p104Hodnota(h, b);
    // With a total of 10 and parts 4 and 4, the remainder of 2 makes the second part 6.
    qint32& cil = p104Hodnota(h, a) > p104Hodnota(h, b) ? p104Hodnota(h, a) : p104Hodnota(h, b);
    cil = CheckedInt32(cil + rozdil);
}

} // namespace

void CBoP104Data::AddHodnota(qint32 skupina, quint16 radek, const CAoP104Hodnota& hodnota)
{
    // The key goes into both containers, so vyhodnotit can look up each key of m_klice in
    // m_skupiny without checking for a miss.
    m_klice.insert(skupina);
    std::map<quint16, CAoP104Hodnota>& radky = m_skupiny[skupina];
    const auto it = radky.find(radek);
    if (it == radky.end()) {
        // The copy brings its druh into the cell; later values add only their amount, so a
        // different druh in them has no effect. An amount of 0 still creates its month, which then
        // counts in the average of kind 0.
        CAoP104Hodnota bunka = hodnota;
        bunka.mesice[hodnota.obdobi] += hodnota.hodnota;
        radky.emplace(radek, bunka);
        return;
    }
    it->second.mesice[hodnota.obdobi] += hodnota.hodnota;
}

void CBoP104Data::AddTarifStupen(quint16 radek, qint32 pracovnik, int stupen, qint64 castka)
{
    if (castka == 0)
        return;
    // This lookup creates the tariff row and the employee's entry even when the grade is refused
    // just below; priznak then stays 0 and vyhodnotit skips that entry.
    CAoP104Hodnota::Stupne& s = m_tarify[radek].pracovnici[pracovnik];
    if (stupen < 1 || stupen > 16)
        return;
    s.priznak = 1;
    s.soucty[std::size_t(stupen - 1)] += castka;
}

qint64 CBoP104Data::Vysledek(const CAoP104Hodnota& bunka, qint64 mesicu)
{
    qint64 soucet = 0;
    for (const auto& [obdobi, hodnota] : bunka.mesice)
        soucet += hodnota;
    // With month sums of 100 and 50 in a report of three months, kind 0 gives 75, kind 1 gives 50
    // and kind 2 gives 150.
    switch (bunka.druh) {
    case 0:
        return DeleniZaokr(soucet, qint64(bunka.mesice.size()));
    case 1:
        return DeleniZaokr(soucet, mesicu);
    case 2:
        return soucet;
    default:
        return 0;
    }
}

void CBoP104Data::OpravitSoucty(std::array<qint32, CAoP104Radek::kPocetHodnot>& h)
{
    p104NaNejvetsi(h, 319, {330, 332, 334, 338});
    p104NaNejvetsi(h, 302, {313, 315, 317, 353});
    // Row 103 is overwritten whatever was collected for it, and this must come before the
    // remainder of 102 is taken. With 102 = 100, 302 = 50 and 319 = 20, it becomes 70; if 104 = 20
    // and 105 = 5, the remaining 5 raises 104 to 25. When 104 and 105 are equal, 105 takes the
    // remainder.
    p104Hodnota(h, 103) = CheckedInt32(qint64(p104Hodnota(h, 302)) + p104Hodnota(h, 319));
    const qint64 zbytek = qint64(p104Hodnota(h, 102)) - p104Hodnota(h, 103) - p104Hodnota(h, 104) -
                          p104Hodnota(h, 105);
    if (zbytek != 0) {
        qint32& cil =
            p104Hodnota(h, 104) > p104Hodnota(h, 105) ? p104Hodnota(h, 104) : p104Hodnota(h, 105);
        cil = CheckedInt32(cil + zbytek);
    }
    p104NaNejvetsi(h, 504, {506, 508, 510, 520});
    p104NaVetsi(h, 501, 504, 512);
}

void CBoP104Data::vyhodnotit(const CAoObdobi& od, const CAoObdobi& po,
                             std::vector<CAoP104Radek>& radky,
                             std::vector<CAoP104TarRadek>& tarify) const
{
    radky.clear();
    tarify.clear();
    // Both end months count: November to February of the next year is 12 + 2 - 11 + 1 = 4.
    const qint64 mesicu =
        (qint64(po.GetRok()) - od.GetRok()) * 12 + po.GetMesic() - od.GetMesic() + 1;
    for (const auto& [radek, bunka] : m_tarify) {
        CAoP104TarRadek t;
        t.radek = qint16(radek);
        for (std::size_t g = 0; g < 16; ++g) {
            qint64 soucet = 0;
            for (const auto& [pracovnik, s] : bunka.pracovnici)
                if (s.priznak > 0)
                    soucet += DeleniZaokr(s.soucty[g], s.priznak);
            t.stupne[g] = CheckedInt32(soucet);
        }
        tarify.push_back(t);
    }
    for (const qint32 klic : m_klice) {
        CAoP104Radek r;
        r.druh_zar = qint16(klic);
        const auto skupina = m_skupiny.find(klic);
        for (std::size_t i = 0; i < CAoP104Radek::kPocetHodnot; ++i) {
            // Figures are placed in the order of Kody(), which p104Index relies on during the
            // correction. A code without a cell keeps its initial figure.
            const auto bunka = skupina->second.find(CAoP104Radek::Kody()[i]);
            if (bunka != skupina->second.end())
                r.hodnoty[i] = CheckedInt32(Vysledek(bunka->second, mesicu));
        }
        OpravitSoucty(r.hodnoty);
        radky.push_back(r);
    }
}

QString CBoP104Data::GetNazevZar(qint32 skupina, CDBSestavy& sestavy)
{
    CDaoZulpasDataFirma* data = sestavy.GetData<CDaoZulpasDataFirma>();
    // An id outside 16 bits is turned away here, because the cast below would cut it to another
    // item's id, 65537 to 1 for example.
    if (!data || skupina < 0 || skupina > 0xFFFF)
        return {};
    return data->GetUzivCiselnikZkratka(sestavy.GetFirmaId(), quint16(skupina))
        .section(QLatin1Char(';'), 0, 0);
}

void CBoP104Data::WriteData(const CAoObdobi& od, const CAoObdobi& po, CDBSestavy& sestavy) const
{
    std::vector<CAoP104Radek> radky;
    std::vector<CAoP104TarRadek> tarify;
    Vyhodnotit(
        od, po, [&](qint32 k) { return GetNazevZar(k, sestavy); }, radky, tarify);
    CDBSestavyP104(sestavy).WriteP104(radky, tarify);
}
