/*
 * Computes the employer's premium items 3005, 3006 and 3007 of a month. Each follows the same
 * path: the bases of the participating relations are summed, limited by the yearly maximum
 * together with the bases stored for earlier months, and written through castkyOdpForm. The
 * methods for 2008 choose relations by asking each one, while those for 2009 onwards walk
 * m_ucastSoc and m_ucastZdr, which must be filled beforehand. The remaining methods sum single
 * item lists, either by class through SumTridaZakladu or by catalogue flags through
 * castkyOdpZaklad.
 */
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"
#include "payroll/relation/ZakladyPojistnehoPomeru.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/VlastniPolozky.h"

namespace {

// Rates of the employer's premiums, per ten thousand.
constexpr qint32 kCastkyOdpSoc2008 = 2600;
constexpr qint32 kCastkyOdpSoc2009 = 2500;
constexpr qint32 kCastkyOdpDuch2009 = 2150;

// Whether a code counts in the insurance bases by its kind (thousands and hundreds digits).
bool castkyOdpDruhZapocet(quint16 kod)
{
    const int skupina = kod / 1000;
    const int stovky = (kod % 1000) / 100;
    // Codes below 1000 and from 7000 up count; groups 3 to 6 pass both tests below and end in the
    // final false.
    if (skupina < 1 || skupina > 6)
        return true;
    // In group 1 the hundreds 1 and 9 are left out: 1105 does not count, 1805 does.
    if (skupina == 1)
        return stovky != 1 && stovky != 9;
    // In group 2 the hundreds 1, 6 and 9 count, and hundreds 0 apart from 2030 to 2033: 2029
    // counts, 2031 and 2305 do not.
    if (skupina == 2)
        return stovky == 1 || stovky == 6 || stovky == 9 ||
               (stovky == 0 && (kod < 2030 || kod > 2033));
    return false;
}

template <class Seznam>
qint64 castkyOdpZaklad(const CBoSlozkyStav& slozky, bool vsechny, const Seznam& seznam,
                       quint8 mesic, bool zdravotni)
{
    // One signed total is kept for either list type; `zdravotni` changes only which catalogue flag
    // is read.
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        // With `vsechny` set the month test is skipped and `mesic` has no effect.
        if (!vsechny && !IsPolozkaZakladuMesice(polozka, mesic))
            continue;
        const bool zapocet =
            zdravotni ? slozky.IsDanZapocet10(polozka.kod) : slozky.IsDanZapocet08(polozka.kod);
        // The three conditions are alternatives, so an item without the flag still counts when it
        // has a tax class or its code is of a counted kind.
        if (zapocet || slozky.GetDanTrida(polozka.kod) != 0 || castkyOdpDruhZapocet(polozka.kod))
            suma += polozka.hodnota;
    }
    return suma;
}

// The stored bases of the kind over every relation month, January to the month before.
qint64 castkyOdpUlozene(const CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje,
                        CBoDanPojisteniZdroje::UlozeneZaklady druh)
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    // January has no earlier month in its year, so nothing of the yearly maximum is used up yet.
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
    // The entered extra base travels in `cislo_zdroj` and is read as a signed number, so it may
    // also lower the premium.
    const qint64 extra = polozka ? qint32(polozka->cislo_zdroj) : 0;
    // On these items `cislo_obj` holds the currency and `cislo_stred` the foreign amount.
    const qint32 prepocet =
        polozka ? zdroje.PrepocetNaKc(polozka->cislo_obj, mesic.GetObdobi(), polozka->cislo_stred)
                : 0;
    if (zaklad != 0 || extra != 0) {
        // The extra base joins after the yearly limit and only for the premium; the base stored on
        // the item stays without it. For item 3005 in 2008, a base of 20000 and an extra of 1000
        // give 21000 * 2600 / 100 = 546000 hundredths, while 20000 is stored.
        const qint32 hodnota = CheckedInt32(castka(zaklad + extra));
        if (!polozka)
            polozka = mesic.InsertPolozka(
                CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1));
        polozka->SetCastky(hodnota, hodnota, CheckedInt32(zaklad), prepocet);
    } else if (polozka) {
        // With no base left, an item carrying an entered foreign amount must survive, even if that
        // amount converts to zero, so only its computed amounts are cleared. Otherwise it is
        // removed, compared by address so that another item with the same code stays.
        if (polozka->cislo_stred != 0 || prepocet != 0)
            polozka->SetCastky(0, 0, 0, prepocet);
        else
            mesic.m_dane.remove_if([polozka](const CBoMzdaS& p) { return &p == polozka; });
    }
}

} // namespace

// The six class sums differ only in the list type and the insurance kind passed on, so the
// counting rule itself is changed in SumTridaZakladu.
qint64 CBoPracMes::SumPolozkyTridaSoc(const CBoSlozkyStav& slozky,
                                      const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida, PojisteniZakladu::Soc);
}

qint64 CBoPracMes::SumPolozkyTridaSoc(const CBoSlozkyStav& slozky,
                                      const std::list<CBoNeprS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida, PojisteniZakladu::Soc);
}

qint64 CBoPracMes::SumPolozkyTridaDuch(const CBoSlozkyStav& slozky,
                                       const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                       const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                           PojisteniZakladu::Duch);
}

qint64 CBoPracMes::SumPolozkyTridaDuch(const CBoSlozkyStav& slozky,
                                       const std::list<CBoNeprS>& seznam, quint8 mesic,
                                       const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida,
                           PojisteniZakladu::Duch);
}

qint64 CBoPracMes::SumPolozkyTridaZdr(const CBoSlozkyStav& slozky,
                                      const std::list<CBoMzdaS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida, PojisteniZakladu::Zdr);
}

qint64 CBoPracMes::SumPolozkyTridaZdr(const CBoSlozkyStav& slozky,
                                      const std::list<CBoNeprS>& seznam, quint8 mesic,
                                      const CBoPomerMes* pomerMes, quint8 trida) const
{
    return SumTridaZakladu(slozky, seznam, mesic, pomerMes, m_obdobi, trida, PojisteniZakladu::Zdr);
}

// In these four sums the last argument picks the catalogue flag: false reads IsDanZapocet08, true
// reads IsDanZapocet10.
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
        // The null test has to come first, because the state is read from the relation's record.
        if (!pomer || pomer->GetStavObdobi(m_obdobi) == -2 || !pomerMes.IsPoplatnik() ||
            !pomerMes.IsPojSoc())
            continue;
        zaklad += SumZakladPomeru(slozky, pomerMes, m_obdobi, PojisteniZakladu::Soc);
    }
    // These contributions are taken for the whole month, so they are added once after the loop,
    // yet before the yearly limit.
    zaklad += GetZdanPrispevky(true);
    const qint64 b = LimitVymZaklad(
        GetMaxVymerovaciZaklad(2008),
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Soc), zaklad);
    // The rate is per ten thousand and the result in hundredths, which leaves a divisor of 100:
    // 20000 crowns give 520000 hundredths.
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
        zaklad += SumZakladPomeru(slozky, pomerMes, m_obdobi, PojisteniZakladu::Zdr);
    }
    zaklad += GetZdanPrispevkyZdr(true);
    // Item 3024 lowers the base by both of its amounts, and does so before the yearly limit is
    // applied.
    if (const CBoMzdaS* stat = FindVlastniPolozka(m_dane, 3024))
        zaklad -= qint64(stat->pocjed) + stat->hodnota;
    const qint64 b = LimitVymZaklad(
        GetMaxVymerovaciZaklad(2008),
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Zdr), zaklad);
    // The local copy lets the rule below use the period without capturing the object.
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
        // The two branches exclude each other through `kod1`, so a relation enters either the
        // social or the pension base, never both. With `kod3` other than 1 it enters neither.
        if (info.kod1 == 1 && info.kod3 == 1) {
            soc += SumZakladSuperSoc(slozky, *pomerMes, m_obdobi);
        } else if (info.kod1 == 0 && info.kod2 == 1 && info.kod3 == 1) {
            duch += SumZakladSuperDuch(slozky, *pomerMes, m_obdobi);
        }
    }
    const qint64 maximum = GetMaxVymerovaciZaklad(m_obdobi.GetRok());
    // Both limits start from the same stored sum, since SocDan already joins the social and
    // pension bases of the earlier months.
    const qint64 pouzito =
        castkyOdpUlozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::SocDan);
    // The factor 100 turns the helper's result into the hundredths that the item stores.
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
        // For health insurance `kod2` and `kod3` decide; `kod1` plays no part here.
        if (!pomerMes || !pomerMes->IsPoplatnik() || ucast.info.kod2 != 1 || ucast.info.kod3 != 1)
            continue;
        zaklad += SumZakladSuperZdr(slozky, *pomerMes, m_obdobi);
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
