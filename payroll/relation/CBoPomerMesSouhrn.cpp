// The time-summary items 6001 of a relation month: time worked and not worked (number 1) and
// overtime (number 2), in minutes.

#include "payroll/core/CBoPomerMes.h"

#include <list>

namespace {

constexpr quint16 kSouhrnKod = 6001;
constexpr quint8 kSouhrnOdpracovano = 1;
constexpr quint8 kSouhrnPrescasy = 2;

// Calls `pridej` for every summary item of the number, in list order; without `vse` the walk
// stops at the first item that is not the month's own. The last own match is returned.
// `pridej` is taken as it is, as the month's computation asks these sums many times for every
// employee: a std::function of its six outputs would be a block allocated and freed each time.
template <class Pridej>
const CBoMzdaS* SouhrnProjdi(const std::list<CBoMzdaS>& polozky, quint8 cislo, bool vse,
                             Pridej&& pridej)
{
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& p : polozky) {
        if (p.odkud != 0 && !vse)
            break;
        if (p.kod != kSouhrnKod || p.cislo != cislo)
            continue;
        pridej(p);
        if (p.odkud == 0)
            posledni = &p;
    }
    return posledni;
}

void SouhrnNuluj(std::initializer_list<qint32*> vystupy)
{
    for (qint32* v : vystupy)
        if (v)
            *v = 0;
}

void SouhrnPricti(qint32* vystup, qint32 hodnota)
{
    if (vystup)
        *vystup += hodnota;
}

} // namespace

const CBoMzdaS* CBoPomerMes::FindOdpracovano() const
{
    for (const CBoMzdaS& p : m_polozky) {
        if (p.odkud != 0)
            break;
        if (p.kod == kSouhrnKod && p.cislo == kSouhrnOdpracovano)
            return &p;
    }
    return nullptr;
}

const CBoMzdaS* CBoPomerMes::GetOdpracovano(qint32* hodnota, qint32* sazba, qint32* pocjed,
                                            qint32* cisloStred, qint32* cisloCinnost,
                                            qint32* cisloZakazka, bool vse) const
{
    SouhrnNuluj({hodnota, sazba, pocjed, cisloStred, cisloCinnost, cisloZakazka});
    return SouhrnProjdi(m_polozky, kSouhrnOdpracovano, vse, [&](const CBoMzdaS& p) {
        SouhrnPricti(hodnota, p.hodnota);
        SouhrnPricti(sazba, p.sazba);
        SouhrnPricti(pocjed, p.pocjed);
        SouhrnPricti(cisloStred, p.cislo_stred);
        SouhrnPricti(cisloCinnost, p.cislo_cinnost);
        SouhrnPricti(cisloZakazka, qint32(p.cislo_zakazka));
    });
}

const CBoMzdaS* CBoPomerMes::GetPrescasy(qint32* hodnota, qint32* sazba, qint32* pocjed,
                                         qint32* cisloStred, bool vse) const
{
    SouhrnNuluj({hodnota, sazba, pocjed, cisloStred});
    return SouhrnProjdi(m_polozky, kSouhrnPrescasy, vse, [&](const CBoMzdaS& p) {
        SouhrnPricti(hodnota, p.hodnota);
        SouhrnPricti(sazba, p.sazba);
        SouhrnPricti(pocjed, p.pocjed);
        SouhrnPricti(cisloStred, p.cislo_stred);
    });
}

const CBoMzdaS* CBoPomerMes::GetPrescasyDalsi(qint32* cisloCinnost, bool vse) const
{
    SouhrnNuluj({cisloCinnost});
    return SouhrnProjdi(m_polozky, kSouhrnPrescasy, vse,
                        [&](const CBoMzdaS& p) { SouhrnPricti(cisloCinnost, p.cislo_cinnost); });
}

CBoMzdaS* CBoPomerMes::SetPrescasyDalsi(qint32 minuty)
{
    CBoMzdaS* posledni = nullptr;
    for (CBoMzdaS& p : m_polozky) {
        if (p.odkud != 0)
            break;
        if (p.kod == kSouhrnKod && p.cislo == kSouhrnPrescasy) {
            p.cislo_cinnost = minuty;
            posledni = &p;
        }
    }
    if (posledni != nullptr || minuty == 0)
        return posledni;
    CBoMzdaS nova;
    nova.kod = kSouhrnKod;
    nova.cislo = kSouhrnPrescasy;
    nova.cislo_cinnost = minuty;
    return &AddPolozka(nova);
}
