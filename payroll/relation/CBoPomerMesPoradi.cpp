// Ordering records of a relation month for the employee month's insurance passes.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The record of a relation in state `stav` (its GetStavObdobi) with base `zaklad`.
std::array<qint32, 4> poradiZaznam(qint8 stav, qint64 zaklad, bool ucast, quint16 cislo)
{
    // State -2 also stands for a missing relation, which poradiStav reports with the same value.
    if (stav == -2)
        return {0, 0, 0, 0};
    const qint32 s = stav == -1 ? 4 : stav;
    const qint32 b = qint32(zaklad);
    // This record is given before participation is looked at, so state -1 with base 0 yields it
    // either way.
    if (b == 0 && s == 4)
        return {2, 0, -4, cislo};
    if (b <= 0 && ucast)
        return {-1, b, -s, cislo};
    // The base is negated so that in ascending order the larger one comes first: 30000 gives
    // -30000, ahead of -20000. Equal bases are ordered by the higher state, then by the relation's
    // number.
    if (b > 0 && ucast)
        return {1, -b, -s, cislo};
    return {0, 0, 0, 0};
}

qint8 poradiStav(const CAoPracPomerS* pomer, const CAoObdobi& obdobi)
{
    return pomer != nullptr ? pomer->GetStavObdobi(obdobi) : qint8(-2);
}

} // namespace

std::array<qint32, 4> CBoPomerMes::GetPoradiSoc(bool jenUcastnici, const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    // With jenUcastnici the base stays 0, so participants get the record beginning with -1 and are
    // ordered by state and number alone.
    const qint64 zaklad = jenUcastnici ? 0 : GetZakladSoc(obdobi, true);
    const bool ucast = !jenUcastnici || IsUcastSoc(obdobi);
    return poradiZaznam(poradiStav(m_pomer, obdobi), zaklad, ucast, GetCisloPomeru());
}

std::array<qint32, 4> CBoPomerMes::GetPoradiZdr(bool jenUcastnici, const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    const qint64 zaklad = jenUcastnici ? 0 : GetZakladZdr(obdobi, true);
    const bool ucast = !jenUcastnici || IsUcastZdr();
    return poradiZaznam(poradiStav(m_pomer, obdobi), zaklad, ucast, GetCisloPomeru());
}

std::array<qint32, 4> CBoPomerMes::GetPoradiZdrMin(bool jenUcastnici, const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    const qint64 zaklad = jenUcastnici ? 0 : GetZakladZdr(obdobi, true);
    // Here participation also needs IsMinZP, which is asked only for a participant.
    const bool ucast = !jenUcastnici || (IsUcastZdr() && IsMinZP(IsMinulyMesic(mesic)));
    return poradiZaznam(poradiStav(m_pomer, obdobi), zaklad, ucast, GetCisloPomeru());
}
