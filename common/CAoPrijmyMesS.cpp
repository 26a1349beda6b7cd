/*
 * Moves the fourteen amounts of a monthly income row in and out as an array, orders the rows and
 * numbers a new one. IsAfter decides the place in the list, and NastavPlatce takes the number from
 * the row before that place, so the place is needed while the payer is still 0.
 */
#include "common/CAoPrijmyMesS.h"

namespace {

constexpr quint8 kPrijmyMesPlatceZuctovani = 120; // the character 'x'
constexpr quint8 kPrijmyMesPrvniJiny = 5;

// The place of a payer within its month: the numbered payers, then a row without a number,
// then the settlement's payer.
int prijmyMesPoradiPlatce(quint8 platce)
{
    if (platce == kPrijmyMesPlatceZuctovani)
        return 2;
    return platce == 0 ? 1 : 0;
}

} // namespace

CAoPrijmyMesS::CAoPrijmyMesS(quint16 mesic, quint8 platce, const Castky& castky)
    : mesic(mesic), cislo_platce(platce)
{
    SetCastky(castky);
}

void CAoPrijmyMesS::SetCastky(const Castky& castky)
{
    // The index order must match GetCastky, or amounts change columns on the way through the
    // array.
    nez_prijem = castky[0];
    nez_pojistne = castky[1];
    zal_prijem = castky[2];
    zal_pojistne = castky[3];
    zaloha = castky[4];
    sraz_prijem = castky[5];
    sraz_pojistne = castky[6];
    srazka = castky[7];
    popl_sleva = castky[8];
    popl_bonus = castky[9];
    deti_sleva = castky[10];
    deti_bonus = castky[11];
    penzppr = castky[12];
    kzivppr = castky[13];
}

CAoPrijmyMesS::Castky CAoPrijmyMesS::GetCastky() const
{
    return {nez_prijem,  nez_pojistne,  zal_prijem, zal_pojistne, zaloha,
            sraz_prijem, sraz_pojistne, srazka,     popl_sleva,   popl_bonus,
            deti_sleva,  deti_bonus,    penzppr,    kzivppr};
}

bool CAoPrijmyMesS::IsStejnyKlic(const CAoPrijmyMesS& other) const
{
    return mesic == other.mesic && cislo_platce == other.cislo_platce;
}

bool CAoPrijmyMesS::IsAfter(const CAoPrijmyMesS& other) const
{
    if (mesic != other.mesic)
        return mesic > other.mesic;
    // Plain numeric order would put payer 0 first; by rank, payers 0, 120 and 3 of one month sort
    // as 3, 0, 120.
    const int poradi = prijmyMesPoradiPlatce(cislo_platce);
    const int poradiJineho = prijmyMesPoradiPlatce(other.cislo_platce);
    if (poradi != poradiJineho)
        return poradi > poradiJineho;
    return cislo_platce > other.cislo_platce;
}

void CAoPrijmyMesS::NastavPlatce(const CAoPrijmyMesS* predchozi)
{
    if (cislo_platce != 0)
        return;
    // After payer 7 of the same month the row becomes 8; after payer 2, a row of another month or
    // no row it becomes 5.
    cislo_platce = predchozi && predchozi->mesic == mesic && predchozi->cislo_platce > 3
                       ? quint8(predchozi->cislo_platce + 1)
                       : kPrijmyMesPrvniJiny;
}
