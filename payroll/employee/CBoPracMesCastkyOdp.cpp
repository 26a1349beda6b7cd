#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/VlastniPolozky.h"

namespace {

// Rates of the employer's premiums, per ten thousand.
constexpr qint32 kCastkyOdpSoc2008 = 2600;
constexpr qint32 kCastkyOdpSoc2009 = 2500;
constexpr qint32 kCastkyOdpDuch2009 = 2150;

// Whether an item of a relation month's list counts in the month's sums: the month's own items
// and those carried over from this month or a later one.
bool castkyOdpPocita(const CBoMzdaS& polozka, quint8 mesic)
{
    return polozka.odkud == 0 || polozka.odkud >= mesic;
}

// Whether a code counts in the insurance bases by its kind (thousands and hundreds digits).
bool castkyOdpDruhZapocet(quint16 kod)
{
    const int skupina = kod / 1000;
    const int stovky = (kod % 1000) / 100;
    if (skupina < 1 || skupina > 6)
        return true;
    if (skupina == 1)
        return stovky != 1 && stovky != 9;
    if (skupina == 2)
        return stovky == 1 || stovky == 6 || stovky == 9 ||
               (stovky == 0 && (kod < 2030 || kod > 2033));
    return false;
}

enum class CastkyOdpPojisteni
{
    Soc,
    Duch,
    Zdr
};

template <class Seznam>
qint64 castkyOdpTrida(const CBoSlozkyStav& slozky, const Seznam& seznam, quint8 mesic,
                      const CBoPomerMes* pomerMes, const CAoObdobi& obdobi, quint8 trida,
                      CastkyOdpPojisteni pojisteni)
{
    if (pomerMes) {
        const bool ucast = pojisteni == CastkyOdpPojisteni::Soc ? pomerMes->IsUcastSoc(obdobi)
                           : pojisteni == CastkyOdpPojisteni::Duch
                               ? obdobi.GetRok() >= 2009 && pomerMes->IsPojSoc()
                               : pomerMes->IsUcastZdr();
        if (!ucast)
            return 0;
    }
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        if (!castkyOdpPocita(polozka, mesic) || slozky.GetDanTrida(polozka.kod) != trida)
            continue;
        const bool zapocet = pojisteni == CastkyOdpPojisteni::Zdr
                                 ? slozky.IsDanZapocet10(polozka.kod)
                                 : slozky.IsDanZapocet08(polozka.kod);
        if (zapocet)
            suma += polozka.hodnota;
    }
    return suma;
}

template <class Seznam>
qint64 castkyOdpZaklad(const CBoSlozkyStav& slozky, bool vsechny, const Seznam& seznam,
                       quint8 mesic, bool zdravotni)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        if (!vsechny && !castkyOdpPocita(polozka, mesic))
            continue;
        const bool zapocet =
            zdravotni ? slozky.IsDanZapocet10(polozka.kod) : slozky.IsDanZapocet08(polozka.kod);
        if (zapocet || slozky.GetDanTrida(polozka.kod) != 0 || castkyOdpDruhZapocet(polozka.kod))
            suma += polozka.hodnota;
    }
    return suma;
}

// The class-1 items of the three lists of a relation month that count for the insurance.
qint64 castkyOdpPomer(const CBoSlozkyStav& slozky, const CBoPomerMes& pomerMes,
                      const CAoObdobi& obdobi, CastkyOdpPojisteni pojisteni)
{
    const quint8 mesic = obdobi.GetMesic();
    return castkyOdpTrida(slozky, pomerMes.m_mzdy, mesic, &pomerMes, obdobi, 1, pojisteni) +
           castkyOdpTrida(slozky, pomerMes.m_neprit, mesic, &pomerMes, obdobi, 1, pojisteni) +
           castkyOdpTrida(slozky, pomerMes.m_vysledky, mesic, &pomerMes, obdobi, 1, pojisteni);
}

// A field summed over the relation month's result items of the codes, every origin.
template <class Pole>
qint64 castkyOdpPolozky(const CBoPomerMes& pomerMes, quint16 od, quint16 do_, Pole pole)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : pomerMes.m_vysledky) {
        if (p.kod >= od && p.kod <= do_)
            suma += p.*pole;
    }
    return suma;
}

// The stored bases of the kind over every relation month, January to the month before.
qint64 castkyOdpUlozene(const CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje,
                        CBoDanPojisteniZdroje::UlozeneZaklady druh)
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    if (obdobi.GetMesic() <= 1)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : mesic.m_pomery)
        suma += zdroje.SumUlozeneZaklady(pomerMes, druh, obdobi.GetRok(), obdobi.GetMesic() - 1);
    return suma;
}

// The item 3005, 3006 or 3007 with the capped base `zaklad` (whole crowns) and its amount from
// the rule `castka` (base in whole crowns to hundredths). The entered extra base and the
// entered foreign amount stay on the item.
template <class Castka>
void castkyOdpForm(CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje, quint16 kod, qint64 zaklad,
                   Castka castka)
{
    CBoMzdaS* polozka = FindVlastniPolozka(mesic.m_dane, kod);
    const qint64 extra = polozka ? qint32(polozka->cislo_zdroj) : 0;
    const qint32 prepocet =
        polozka ? zdroje.PrepocetNaKc(polozka->cislo_obj, mesic.GetObdobi(), polozka->cislo_stred)
                : 0;
    if (zaklad != 0 || extra != 0) {
        const qint32 hodnota = CheckedInt32(castka(zaklad + extra));
        if (!polozka)
            polozka = mesic.InsertPolozka(
                CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1));
        polozka->SetCastky(hodnota, hodnota, CheckedInt32(zaklad), prepocet);
    } else if (polozka) {
        if (polozka->cislo_stred != 0 || prepocet != 0)
            polozka->SetCastky(0, 0, 0, prepocet);
        else
            mesic.m_dane.remove_if([polozka](const CBoMzdaS& p) { return &p == polozka; });
    }
}

} // namespace

qint64 CBoPracMes::SumPolozkyTridaSoc(const CBoSlozkyStav& slozky,
                                      const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Soc);
}

qint64 CBoPracMes::SumPolozkyTridaSoc(const CBoSlozkyStav& slozky,
                                      const std::list<CBoNeprS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Soc);
}

qint64 CBoPracMes::SumPolozkyTridaDuch(const CBoSlozkyStav& slozky,
                                       const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                       const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Duch);
}

qint64 CBoPracMes::SumPolozkyTridaDuch(const CBoSlozkyStav& slozky,
                                       const std::list<CBoNeprS>& seznam, quint8 mesic,
                                       const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Duch);
}

qint64 CBoPracMes::SumPolozkyTridaZdr(const CBoSlozkyStav& slozky,
                                      const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Zdr);
}

qint64 CBoPracMes::SumPolozkyTridaZdr(const CBoSlozkyStav& slozky,
                                      const std::list<CBoNeprS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return castkyOdpTrida(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                          CastkyOdpPojisteni::Zdr);
}

qint64 CBoPracMes::SumPolozkyZakladSoc(const CBoSlozkyStav& slozky, bool vsechny,
                                       const std::list<CBoMzdaS>& seznam, quint8 mesic) const
{
    return castkyOdpZaklad(slozky, vsechny, seznam, mesic, false);
}

qint64 CBoPracMes::SumPolozkyZakladSoc(const CBoSlozkyStav& slozky, bool vsechny,
                                       const std::list<CBoNeprS>& seznam, quint8 mesic) const
{
    return castkyOdpZaklad(slozky, vsechny, seznam, mesic, false);
}

qint64 CBoPracMes::SumPolozkyZakladZdr(const CBoSlozkyStav& slozky, bool vsechny,
                                       const std::list<CBoMzdaS>& seznam, quint8 mesic) const
{
    return castkyOdpZaklad(slozky, vsechny, seznam, mesic, true);
}

qint64 CBoPracMes::SumPolozkyZakladZdr(const CBoSlozkyStav& slozky, bool vsechny,
                                       const std::list<CBoNeprS>& seznam, quint8 mesic) const
{
    return castkyOdpZaklad(slozky, vsechny, seznam, mesic, true);
}

void CBoPracMes::ComputeCastkaOdpSoc08(CBoDanPojisteniZdroje& zdroje)
{
    if (m_obdobi.GetRok() != 2008)
        return;
    const CBoSlozkyStav& slozky = zdroje.GetSlozky();
    qint64 zaklad = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) == -2 || !pomerMes.IsPoplatnik() ||
            !pomerMes.IsPojSoc())
            continue;
        zaklad += castkyOdpPomer(slozky, pomerMes, m_obdobi, CastkyOdpPojisteni::Soc);
    }
    zaklad += GetZdanPrispevky(true);
    const qint64 b = LimitVymZaklad(
        GetMaxVymerovaciZaklad(2008),
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Soc), zaklad);
    castkyOdpForm(*this, zdroje, 3005, b, [](qint64 z) { return z * kCastkyOdpSoc2008 / 100; });
}

void CBoPracMes::ComputeCastkaOdpZdr08(CBoDanPojisteniZdroje& zdroje)
{
    if (m_obdobi.GetRok() != 2008)
        return;
    const CBoSlozkyStav& slozky = zdroje.GetSlozky();
    qint64 zaklad = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) == -2 || !pomerMes.IsPoplatnik() ||
            !pomerMes.IsUcastZdr())
            continue;
        zaklad += castkyOdpPomer(slozky, pomerMes, m_obdobi, CastkyOdpPojisteni::Zdr);
    }
    zaklad += GetZdanPrispevkyZdr(true);
    if (const CBoMzdaS* stat = FindVlastniPolozka(m_dane, 3024))
        zaklad -= qint64(stat->pocjed) + stat->hodnota;
    const qint64 b = LimitVymZaklad(
        GetMaxVymerovaciZaklad(2008),
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Zdr), zaklad);
    const CAoObdobi obdobi = m_obdobi;
    castkyOdpForm(*this, zdroje, 3007, b,
                  [&obdobi](qint64 z) { return ZdrPojistneZam(z, obdobi); });
}

void CBoPracMes::ComputeCastkaOdpSoc09(CBoDanPojisteniZdroje& zdroje)
{
    if (m_obdobi.GetRok() < 2009)
        return;
    const CBoSlozkyStav& slozky = zdroje.GetSlozky();
    qint64 soc = 0;
    qint64 duch = 0;
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        const CBoPomerMes* pomerMes = FindPomer(ucast.info.cisloPp);
        if (!pomerMes || !pomerMes->IsPoplatnik())
            continue;
        const CAoPojPPInfo& info = ucast.info;
        if (info.kod1 == 1 && info.kod3 == 1) {
            soc += castkyOdpPomer(slozky, *pomerMes, m_obdobi, CastkyOdpPojisteni::Soc) +
                   castkyOdpPolozky(*pomerMes, 3000, 3002, &CBoMzdaS::pocjed);
        } else if (info.kod1 == 0 && info.kod2 == 1 && info.kod3 == 1) {
            duch += castkyOdpPomer(slozky, *pomerMes, m_obdobi, CastkyOdpPojisteni::Duch) +
                    castkyOdpPolozky(*pomerMes, 3000, 3002, &CBoMzdaS::sazba);
        }
    }
    const qint64 maximum = GetMaxVymerovaciZaklad(m_obdobi.GetRok());
    const qint64 pouzito =
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::SocDan);
    castkyOdpForm(*this, zdroje, 3005, LimitVymZaklad(maximum, pouzito, soc),
                  [](qint64 z) { return 100 * NasobekSazbyNahoru(z, kCastkyOdpSoc2009); });
    castkyOdpForm(*this, zdroje, 3006, LimitVymZaklad(maximum, pouzito, duch),
                  [](qint64 z) { return 100 * NasobekSazbyNahoru(z, kCastkyOdpDuch2009); });
}

void CBoPracMes::ComputeCastkaOdpZdr09(CBoDanPojisteniZdroje& zdroje)
{
    if (m_obdobi.GetRok() < 2009)
        return;
    const CBoSlozkyStav& slozky = zdroje.GetSlozky();
    qint64 zaklad = 0;
    for (const CBoUcastPomeru& ucast : m_ucastZdr) {
        const CBoPomerMes* pomerMes = FindPomer(ucast.info.cisloPp);
        if (!pomerMes || !pomerMes->IsPoplatnik() || ucast.info.kod2 != 1 || ucast.info.kod3 != 1)
            continue;
        zaklad += castkyOdpPomer(slozky, *pomerMes, m_obdobi, CastkyOdpPojisteni::Zdr) +
                  castkyOdpPolozky(*pomerMes, 3000, 3002, &CBoMzdaS::pocdal) -
                  castkyOdpPolozky(*pomerMes, 3024, 3024, &CBoMzdaS::pocjed);
    }
    if (const CBoMzdaS* stat = FindVlastniPolozka(m_dane, 3024))
        zaklad -= qint64(stat->pocjed) + stat->hodnota;
    const qint64 b = LimitVymZaklad(
        GetMaxVymerovaciZaklad(m_obdobi.GetRok()),
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::ZdrDan), zaklad);
    const CAoObdobi obdobi = m_obdobi;
    castkyOdpForm(*this, zdroje, 3007, b,
                  [&obdobi](qint64 z) { return ZdrPojistneZam(z, obdobi); });
}
