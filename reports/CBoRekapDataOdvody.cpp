// The levies of the recapitulation besides the liability insurance: the levy for not
// employing disabled persons (OZP), due once a year with December, and the firm's
// contribution to the cultural and social needs fund (FKSP), due every month; their records
// per payee, derived per group and for the firm, and their rows in every column.

#include "common/Money.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/OdvodOZP.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CBoRekapData.h"

#include <algorithm>

namespace {

// The year of a record's period key (two digits of the year and the month).
quint16 odvodyRekapRok(quint16 obdobiKod)
{
    const int rok = obdobiKod / 100;
    return quint16(rok >= 90 ? 1900 + rok : 2000 + rok);
}

} // namespace

void CBoRekapData::AddOzp(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                          const keySkupina& pomer, const keySkupina& polozka, qint32 platce,
                          const std::array<qint32, 4>& x)
{
    // The payee alone registers it: the year's figures come with the firm's statement.
    if (platce == 0 && std::all_of(x.begin(), x.end(), [](qint32 v) { return v == 0; }))
        return;
    CAoFinHodnoty pridat;
    pridat.h = {x[0], 0, x[3], 0, 0, 0, 0, x[1], x[2]};
    addFin(&CAoRekapSkupina::m_mapOzp, m_setOzp, obdobi, Sloucit(polozka, pomer, pracovnik), platce,
           pridat);
}

void CBoRekapData::DorovnejOzp()
{
    const auto spocitej = [this](FinZaznamy& mapa, bool firma) {
        for (auto& [mesic, r] : mapa) {
            r.h[4] = 0;
            if (mesic.GetHodnota() % 100 != 12)
                continue;
            const quint16 rok = odvodyRekapRok(mesic.GetHodnota());
            // The mandatory share of the average, the persons it is not met for and their levy,
            // in whole crowns.
            r.h[7] = GetPovinnyPodilOZP(rok, r.h[0], false);
            r.h[2] = std::max(0, r.h[7] - r.h[8]);
            r.h[4] = qint32(RoundToLong(
                double(GetOdvodOZPZaklad(rok, r.h[2], GetZakladOdvoduOsobRoku(rok))) / 100.0));
            if (!firma)
                continue;
            // The firm's year as its quota statement settled it.
            const CAoStavZpsSum* kvota = kontextBehu().GetStavZps().Find(rok);
            if (kvota == nullptr)
                continue;
            r.h[0] = kvota->prumery.pocetzame_ppz;
            r.h[7] = GetPovinnyPodilOZP(rok, kvota->prumery.pocetzame_ppz, true);
            r.h[8] = kvota->pocetboda_bod + kvota->pocetbodb_bod;
            r.h[2] = kvota->pocetbodc_bod;
            r.h[4] = qint32(RoundToLong(kvota->rplatbakc_kc / 100.0));
        }
    };
    dorovnejFin(&CAoRekapSkupina::m_mapOzp, spocitej, {1, 8, 9, 3, 5});
}

void CBoRekapData::AddFksp(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                           const keySkupina& pomer, const keySkupina& polozka, qint32 platce,
                           const std::array<qint32, 2>& x)
{
    if (x[0] == 0 && x[1] == 0)
        return;
    CAoFinHodnoty pridat;
    pridat.h = {x[0], 0, 0, 0, 0, 0, 0, 0, x[1]};
    addFin(&CAoRekapSkupina::m_mapFksp, m_setFksp, obdobi, Sloucit(polozka, pomer, pracovnik),
           platce, pridat);
}

void CBoRekapData::DorovnejFksp()
{
    // The year's rate of the base, half away from zero; for the firm nothing when the rate is
    // 0 or the result negative.
    const auto spocitej = [this](FinZaznamy& mapa, bool firma) {
        for (auto& [mesic, r] : mapa) {
            const quint16 sazba =
                kontextBehu().GetStavDefault().GetProcPlFksp(odvodyRekapRok(mesic.GetHodnota()), 0);
            r.h[4] = ComputePrispevekFkspSazbou(r.h[0], sazba, firma, false);
        }
    };
    dorovnejFin(&CAoRekapSkupina::m_mapFksp, spocitej, {5});
}

void CBoRekapData::vytvorRadkyFin(const std::vector<keySkupina>& sloupce,
                                  const std::vector<qint32>& platci,
                                  FinZaznamy CAoRekapSkupina::*mapa, qint32 zaklad, qint32 krok,
                                  const std::vector<std::pair<int, int>>& radky,
                                  qint32 nadpisCelkem,
                                  const std::vector<std::pair<qint32, int>>& celkem)
{
    for (const keySkupina& g : sloupce) {
        const auto skupina = m_mapSkupiny.find(g);
        if (skupina == m_mapSkupiny.end())
            continue;
        CAoFinHodnoty soucet;
        // A copy: the rows go into the same group's sums.
        const FinZaznamy zaznamy = skupina->second.*mapa;
        for (std::size_t j = 0; j < platci.size(); ++j) {
            const qint32 k = zaklad + krok * qint32(j);
            AddSlozka(g, k, platci[j], true);
            for (const auto& [mesic, r] : zaznamy) {
                if (mesic.GetCislo() != platci[j])
                    continue;
                for (const auto& [posun, hodnota] : radky)
                    AddSlozka(g, k + posun, r.Hodnota(hodnota), true);
                soucet.Add(r);
            }
        }
        if (platci.size() <= 1)
            continue;
        AddSlozka(g, nadpisCelkem, -1, false);
        for (const auto& [kod, hodnota] : celkem)
            AddSlozka(g, kod, soucet.Hodnota(hodnota), true);
    }
}

void CBoRekapData::VytvorRadkyOzp(const std::vector<keySkupina>& sloupce,
                                  const std::vector<qint32>& platci)
{
    vytvorRadkyFin(sloupce, platci, &CAoRekapSkupina::m_mapOzp, 20000, 6,
                   {{1, 1}, {2, 8}, {3, 9}, {4, 3}, {5, 5}}, 36207,
                   {{36208, 1}, {36209, 8}, {36210, 9}, {36211, 3}, {36212, 5}});
}

void CBoRekapData::VytvorRadkyFksp(const std::vector<keySkupina>& sloupce,
                                   const std::vector<qint32>& fondy)
{
    vytvorRadkyFin(sloupce, fondy, &CAoRekapSkupina::m_mapFksp, 21000, 4, {{1, 1}, {2, 9}, {3, 5}},
                   36213, {{36214, 1}, {36215, 9}, {36216, 5}});
}
