// The bases that the percentage and hourly wage components of a relation month are computed
// from: sums over the month's own wage items, chosen by the component's summation mask or by
// a built-in list and priced by the catalogue's rules of the item's method.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>

namespace {

constexpr int kMzdZaklBezUvazku = 50;

// The remuneration kind of the month: bits 8 to 15 of `pocjed` of item 6000; a month without
// the item is paid monthly.
int mzdZaklOdmenovani(const CBoPomerMes& mes)
{
    const CBoMzdaS* polozka = mes.FindPolozka6000();
    return polozka ? int((quint32(polozka->pocjed) >> 8) & 0xFF) : 0;
}

// Whether the kind lets items of the code's sub-group (hundreds digit within the thousand)
// into a base.
bool mzdZaklPodskupina(int odmenovani, quint16 kod)
{
    const int podskupina = (kod % 1000) / 100;
    switch (odmenovani) {
    case 0:
        return podskupina == 0;
    case 1:
    case 3:
        return podskupina == 2;
    case 2:
        return podskupina == 4;
    case kMzdZaklBezUvazku:
        return false;
    default:
        return true;
    }
}

bool mzdZaklMesicni(int vypocet)
{
    return IsVypocet(quint8(vypocet), VypocetSkupina::MesicniMzda);
}

bool mzdZaklJeden(int hodnota, std::initializer_list<int> seznam)
{
    for (int h : seznam) {
        if (h == hodnota)
            return true;
    }
    return false;
}

bool mzdZaklKod1xxx(quint16 kod)
{
    return kod >= 1000 && kod <= 1999;
}

// Walks the own wage items of the current month: stops at the first item of another origin
// and, with `jen1xxx`, at the first code outside 1000 to 1999. `pridat` returns what an item
// adds.
template <class Pridat> qint32 mzdZaklProjdi(const CBoPomerMes& mes, bool jen1xxx, Pridat&& pridat)
{
    qint64 suma = 0;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.odkud != 0)
            break;
        if (jen1xxx && !mzdZaklKod1xxx(m.kod))
            break;
        suma += pridat(m);
    }
    return qint32(suma);
}

// A base over the items whose kind the remuneration kind lets in; 0 for a relation without a
// wage base.
template <class Pridat> qint32 mzdZaklPodleUvazku(const CBoPomerMes& mes, Pridat&& pridat)
{
    const int odmenovani = mzdZaklOdmenovani(mes);
    if (odmenovani == kMzdZaklBezUvazku)
        return 0;
    return mzdZaklProjdi(mes, true, [&](const CBoMzdaS& m) -> qint64 {
        return mzdZaklPodskupina(odmenovani, m.kod) ? pridat(m) : 0;
    });
}

// The premium bases: `hodnota` x 100 of the selected items, up to the first code above `mez`.
template <class Vyber> qint32 mzdZaklPremie(const CBoPomerMes& mes, quint16 mez, Vyber&& vyber)
{
    qint64 suma = 0;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.odkud != 0 || !mzdZaklKod1xxx(m.kod) || m.kod > mez)
            break;
        if (vyber(m))
            suma += qint64(m.hodnota) * 100;
    }
    return qint32(suma);
}

// The split bases: the kind filter, the class filter, and the part the working-time ratio
// scales (`kraceny`) or the monthly and annual amounts of fixed components.
qint32 mzdZaklRozdeleny(const CBoPomerMes& mes, const CBoSlozkyStav& slozky, quint32 bit, int trida,
                        bool kraceny)
{
    return mzdZaklPodleUvazku(mes, [&](const CBoMzdaS& m) -> qint64 {
        if (trida != 0 && (m.relace_info & 0x03) + 1 != trida)
            return 0;
        const quint32 maska = slozky.GetInfSumace(m.kod);
        if (!(maska & bit))
            return 0;
        const int vypocet = slozky.GetVypocet(m.kod);
        const bool pevna =
            (mzdZaklMesicni(vypocet) || vypocet == Vypocet::KCS_ROKINT) && (maska & 0x2000);
        if (pevna == kraceny)
            return 0;
        return slozky.GetZakladHodnota(m, bit, 1.0);
    });
}

// The additional-salary base: monthly and annual amounts, with `sCastkami` the plain amounts
// of the methods 4, 28 and 41 too. The walk reads past the wage items of the month.
qint32 mzdZaklDalsiPlat(const CBoPomerMes& mes, const CBoSlozkyStav& slozky, bool sCastkami)
{
    return mzdZaklProjdi(mes, false, [&](const CBoMzdaS& m) -> qint64 {
        if (!(slozky.GetInfSumace(m.kod) & 0x40))
            return 0;
        const int vypocet = slozky.GetVypocet(m.kod);
        const bool vybrana = mzdZaklMesicni(vypocet) || vypocet == Vypocet::KCS_ROKINT ||
                             (sCastkami && mzdZaklJeden(vypocet, {4, 28, 41}));
        return vybrana ? slozky.GetZakladHodnota(m, 0x40, 1.0) : 0;
    });
}

// The overtime base of an item: a monthly or annual amount paid for the days of its validity
// enters by the share of the month's fund those days hold, as the item itself is paid, so that
// the two parts of a salary raised within the month add up to one month's salary.
qint64 mzdZaklPrescasPolozky(const CBoPomerMes& mes, const CBoSlozkyStav& slozky, const CBoMzdaS& m,
                             double pomer)
{
    if (!(slozky.GetInfSumace(m.kod) & 0x100))
        return 0;
    const qint64 zaklad = slozky.GetZakladHodnota(m, 0x100, pomer);
    const int vypocet = slozky.GetVypocet(m.kod);
    const bool castMesice = (quint32(m.pocjed) >> 16) != 0; // its first or last day typed
    if (!castMesice || (vypocet != Vypocet::KCS_MESINT && vypocet != Vypocet::KCS_ROKINT))
        return zaklad;
    qint32 fond = 0;
    mes.GetOdpracovano(nullptr, &fond, nullptr, nullptr, nullptr, nullptr);
    if (fond <= 0)
        return zaklad;
    return qint64(DeleniZaokr(zaklad * mes.SumaMinutPolozky(m), fond));
}

} // namespace

qint32 CBoPomerMes::ZakladPrescas(const CBoSlozkyStav& slozky, const CAoObdobi&, double pomer) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        return mzdZaklPrescasPolozky(*this, slozky, m, pomer);
    });
}

qint32 CBoPomerMes::ZakladPrescas2003(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                      double pomer) const
{
    const int odmenovani = mzdZaklOdmenovani(*this);
    if (odmenovani == kMzdZaklBezUvazku)
        return 0;
    // The representatives of a municipality get the overtime base from their own sub-group.
    const bool zastupitel =
        GetPomer() && !GetPomer()->IsDohoda(obdobi) && GetPomer()->GetPlatovyZakon() == 9;
    return mzdZaklProjdi(*this, true, [&](const CBoMzdaS& m) -> qint64 {
        const bool podskupina8 = (m.kod % 1000) / 100 == 8;
        if (podskupina8 ? !zastupitel : !mzdZaklPodskupina(odmenovani, m.kod))
            return 0;
        return mzdZaklPrescasPolozky(*this, slozky, m, pomer);
    });
}

qint32 CBoPomerMes::ZakladProcHod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                  double pomer) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        return CBoSlozkyStav::GetDefaultInfSumace200(obdobi, m.kod)
                   ? slozky.GetZakladHodnota(m, 0x200, pomer)
                   : 0;
    });
}

qint32 CBoPomerMes::ZakladProcHodKc(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                    double pomer) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        return CBoSlozkyStav::GetDefaultInfSumace200(obdobi, m.kod)
                   ? slozky.GetZakladKoruny(m, 0x200, pomer)
                   : 0;
    });
}

qint32 CBoPomerMes::ZakladProcPlatu(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        return CBoSlozkyStav::GetDefaultInfSumace400(obdobi, m.kod)
                   ? slozky.GetZakladBezKoeficientu(m, 0x400)
                   : 0;
    });
}

qint32 CBoPomerMes::ZakladPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi&,
                                     double pomer) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        return (slozky.GetInfSumace(m.kod) & 0x1000) ? slozky.GetZakladHodnota(m, 0x1000, pomer)
                                                     : 0;
    });
}

qint32 CBoPomerMes::ZakladHodinovy(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                   qint32& hodiny) const
{
    hodiny = 0;
    qint64 sumaHodin = 0;
    const qint32 suma = mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        if (!CBoSlozkyStav::GetDefaultInfSumace200(obdobi, m.kod))
            return 0;
        qint64 castka = 0;
        qint32 sazba = 0;
        qint32 pocet = 0;
        slozky.GetHodnotyMzdy(m, castka, sazba, pocet);
        sumaHodin += pocet;
        return castka;
    });
    hodiny = qint32(sumaHodin);
    return suma;
}

qint32 CBoPomerMes::SumaZakladMzdaUkol(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const
{
    return mzdZaklPodleUvazku(*this, [&](const CBoMzdaS& m) -> qint64 {
        if (!CBoSlozkyStav::GetDefaultInfSumace200(obdobi, m.kod))
            return 0;
        const int vypocet = slozky.GetVypocet(m.kod);
        const bool ukol = vypocet == Vypocet::KCS_ODUKOL || vypocet == Vypocet::KCS_NHOD ||
                          vypocet == Vypocet::KCS_ODNHOD;
        return ukol ? qint64(m.hodnota) * 100 : 0;
    });
}

qint32 CBoPomerMes::ZakladDalsiPlat(const CBoSlozkyStav& slozky, const CAoObdobi&) const
{
    return mzdZaklDalsiPlat(*this, slozky, false);
}

qint32 CBoPomerMes::ZakladDalsiPlat2(const CBoSlozkyStav& slozky, const CAoObdobi&,
                                     bool vypnuto) const
{
    return vypnuto ? 0 : mzdZaklDalsiPlat(*this, slozky, true);
}

qint32 CBoPomerMes::ZakladNepravidelny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const
{
    return mzdZaklProjdi(*this, true, [&](const CBoMzdaS& m) -> qint64 {
        return CBoSlozkyStav::GetDefaultInfSumace800(obdobi, m.kod)
                   ? slozky.GetZakladBezKoeficientu(m, 0x800)
                   : 0;
    });
}

qint32 CBoPomerMes::SumaRocniCastky(const CBoSlozkyStav& slozky, const CAoObdobi&) const
{
    return mzdZaklProjdi(*this, true, [&](const CBoMzdaS& m) -> qint64 {
        return slozky.GetVypocet(m.kod) == Vypocet::KCS_ROKINT ? m.sazba : 0;
    });
}

qint32 CBoPomerMes::ZakladPremiePrescas(const CBoSlozkyStav& slozky) const
{
    return mzdZaklPremie(*this, 1499, [&](const CBoMzdaS& m) {
        return mzdZaklJeden(slozky.GetVypocet(m.kod), {2, 6, 10, 154});
    });
}

qint32 CBoPomerMes::ZakladPremiePrescasKlid(const CBoSlozkyStav& slozky) const
{
    return mzdZaklPremie(*this, 1499, [&](const CBoMzdaS& m) {
        return mzdZaklJeden(slozky.GetVypocet(m.kod), {44, 46, 48, 156});
    });
}

qint32 CBoPomerMes::ZakladPremieNadUvazek(const CBoSlozkyStav& slozky) const
{
    return mzdZaklPremie(*this, 1499, [&](const CBoMzdaS& m) {
        return mzdZaklJeden(slozky.GetVypocet(m.kod), {3, 7, 11, 155});
    });
}

qint32 CBoPomerMes::ZakladPremieNadUvazekKlid(const CBoSlozkyStav& slozky) const
{
    return mzdZaklPremie(*this, 1499, [&](const CBoMzdaS& m) {
        return mzdZaklJeden(slozky.GetVypocet(m.kod), {45, 47, 49, 157});
    });
}

qint32 CBoPomerMes::ZakladPremieCasJed(const CBoSlozkyStav&) const
{
    return mzdZaklPremie(*this, 1210, [](const CBoMzdaS& m) {
        return mzdZaklJeden(m.kod, {1200, 1210});
    });
}

qint32 CBoPomerMes::ZakladPremieCasRez(const CBoSlozkyStav&) const
{
    return mzdZaklPremie(*this, 1211, [](const CBoMzdaS& m) {
        return mzdZaklJeden(m.kod, {1201, 1211});
    });
}

qint32 CBoPomerMes::ZakladPremieUkolJed(const CBoSlozkyStav&) const
{
    return mzdZaklPremie(*this, 1405, [](const CBoMzdaS& m) {
        return mzdZaklJeden(m.kod, {1204, 1212, 1214, 1400, 1403, 1405});
    });
}

qint32 CBoPomerMes::ZakladPremieUkolRez(const CBoSlozkyStav&) const
{
    return mzdZaklPremie(*this, 1406, [](const CBoMzdaS& m) {
        return mzdZaklJeden(m.kod, {1205, 1213, 1215, 1401, 1404, 1406});
    });
}

qint32 CBoPomerMes::ZakladKraceny(const CBoSlozkyStav& slozky, const CAoObdobi&, int trida) const
{
    return mzdZaklRozdeleny(*this, slozky, 0x100, trida, true);
}

qint32 CBoPomerMes::ZakladKracenyPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi&,
                                            int trida) const
{
    return mzdZaklRozdeleny(*this, slozky, 0x1000, trida, true);
}

qint32 CBoPomerMes::ZakladNekraceny(const CBoSlozkyStav& slozky, const CAoObdobi&, int trida) const
{
    return mzdZaklRozdeleny(*this, slozky, 0x100, trida, false);
}

qint32 CBoPomerMes::ZakladNekracenyPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi&,
                                              int trida) const
{
    return mzdZaklRozdeleny(*this, slozky, 0x1000, trida, false);
}

qint32 CBoPomerMes::GetZakladFkspPolozky(const CBoMzdaS& p)
{
    const quint16 k = p.kod;
    if ((k >= 2607 && k <= 2613) || (k >= 2707 && k <= 2713) || k == 2621)
        return 0;
    if (k / 1000 == 1 && p.odkud != 0)
        return 0;
    if ((k >= 1100 && k <= 1199) || (k >= 1800 && k <= 1999))
        return 0;
    return p.hodnota;
}

qint32 CBoPomerMes::GetZakladFksp() const
{
    qint32 zaklad = 0;
    for (const CBoMzdaS& p : m_mzdy)
        zaklad += GetZakladFkspPolozky(p);
    for (const CBoNeprS& n : m_neprit)
        zaklad += GetZakladFkspPolozky(n);
    return zaklad;
}
