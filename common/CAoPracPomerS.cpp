/*
 * Compares, classifies and extends one employment relation. The comparison covers the record's own
 * columns and leaves the row collections out. Practice periods stay in number order in `praxe`,
 * which AddPraxe relies on for numbering and GetVypoctenaPraxe for choosing the reduction.
 */
#include "common/CAoPracPomerS.h"

#include "common/CAoObdobi.h"
#include "common/DruhPomeru.h"

#include <algorithm>
#include <tuple>

namespace {

// Ties references, so nothing is copied and the result must not outlive `p`. A new non-date column
// has to be added here, or IsStejnyZaznam misses its change; dates are compared there through
// IsDatumEqual.
auto poleBezDatumu(const CAoPracPomerS& p)
{
    return std::tie(
        p.cislo_pp, p.priorit, p.logicky_neuplny, p.druh, p.druh07, p.zapoc_mesice, p.zapoc_mucast,
        p.zapoc_trvale, p.flg_dovolena, p.proc_mm, p.predpom, p.nastup_kod, p.konec_kod,
        p.cizi_pojist_id, p.pprac_kod, p.tdoba_kod, p.kvalif_kod, p.prcin_kod, p.praxe_roku,
        p.praxe_dnu, p.platova_trtyp, p.platova_trida, p.platovy_stupen, p.plzak_kod, p.tarzv_kod,
        p.pompopis, p.ppomer_cislo, p.funkce, p.kzam, p.icse, p.narokdovol, p.narokzakld,
        p.narokdodat, p.stan_pdoba, p.vycerppocmes, p.proplpocmes, p.vracpocmes, p.kracpocmes,
        p.l_vycerppocmes, p.l_proplpocmes, p.l_vracpocmes, p.l_kracpocmes, p.vycerpbudouc);
}

} // namespace

bool CAoPracPomerS::IsStejnyZaznam(const CAoPracPomerS& o) const
{
    return poleBezDatumu(*this) == poleBezDatumu(o) && IsDatumEqual(nastzac, o.nastzac) &&
           IsDatumEqual(nastzam, o.nastzam) && IsDatumEqual(evidzac, o.evidzac) &&
           IsDatumEqual(praczac, o.praczac) && IsDatumEqual(prackon, o.prackon) &&
           IsDatumEqual(pracvyp, o.pracvyp) && IsDatumEqual(nempzac, o.nempzac) &&
           IsDatumEqual(duchzac, o.duchzac) && IsDatumEqual(zdrpzac, o.zdrpzac);
}

quint8 CAoPracPomerS::GetDruhKod(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? GetDruh07() : GetDruh();
}

QString CAoPracPomerS::FormatDruh(const CAoObdobi& obdobi) const
{
    // Both kinds go in as held, without the modulo 50 that GetDruhKod's getters apply.
    return FormatDruhObdobi(obdobi, druh, druh07);
}

CAoPomerPraxS& CAoPracPomerS::AddPraxe(const CAoPomerPraxS& nova)
{
    CAoPomerPraxS copy = nova;
    // The list is in number order, so the last period holds the highest number.
    copy.SetNoveCislo(praxe.empty() ? nullptr : &praxe.back());
    auto position = praxe.begin();
    // With numbers 1 and 3 present, 2 goes in before 3, while another 3 returns the present entry
    // unchanged.
    while (position != praxe.end() && position->cislo < copy.cislo)
        ++position;
    if (position != praxe.end() && position->cislo == copy.cislo)
        return *position;
    return *praxe.insert(position, copy);
}

void CAoPracPomerS::GetVypoctenaPraxe(const CAoObdobi& obdobi, int& roky, int& dny) const
{
    constexpr int kDnuRoku = 365;
    qint64 celkem = 0;
    quint8 kraceni = 0;
    for (const CAoPomerPraxS& p : praxe) {
        CAoPomerPraxS kopie = p;
        celkem += kopie.ComputeDelkaDny(obdobi, &prackon);
        // Overwritten on each pass, so the highest-numbered period decides the reduction; the
        // values are not summed.
        kraceni = p.kratit_vzdel;
    }
    // 1000 days with a reduction of 1 leave 635, giving 1 year and 270 days; a larger reduction
    // stops at 0.
    const qint64 zapocteno = std::max<qint64>(celkem - qint64(kraceni) * kDnuRoku, 0);
    roky = int(zapocteno / kDnuRoku);
    dny = int(zapocteno % kDnuRoku);
}
