#pragma once

#include "common/CAoObdobi.h"
#include "reports/naklady/CAoDistribuceNakladu.h"
#include "reports/naklady/keyNaklady.h"

#include <QtGlobal>
#include <array>
#include <compare>
#include <limits>
#include <map>
#include <set>
#include <vector>

class CAoNakladyKodu;
class CBoSlozkyStav;

// A key of two values: here the period code of a month and an item number.
template <typename K1, typename K2> struct CAoTXKey
{
    K1 klic1{};
    K2 klic2{};
    auto operator<=>(const CAoTXKey&) const = default;
};
using CAoObdobiPolozka = CAoTXKey<quint16, qint32>;

CAoObdobiPolozka MakeObdobiPolozka(const CAoObdobi& mesic, qint32 polozka);

// Amounts by wage-component code or row number.
class CAoCastkyKodu
{
public:
    qint32 Get(quint16 kod) const;
    bool Has(quint16 kod) const { return m_castky.count(kod) != 0; }
    // An amount of 0 is not entered unless it is to be kept.
    void Add(quint16 kod, qint32 castka, bool ponechatNulu);
    void Set(quint16 kod, qint32 hodnota) { m_castky[kod] = hodnota; }
    void Assign(const CAoCastkyKodu& jine) { m_castky = jine.m_castky; }
    const std::map<quint16, qint32>& GetMapa() const { return m_castky; }

private:
    std::map<quint16, qint32> m_castky;
};

// Running numbers of identifiers met during a run: a new one gets the count, starting at 0.
// Once `Strop` numbers are given a new identifier gets none (-1) and is not kept.
template <typename Klic, qint32 Strop = std::numeric_limits<qint32>::max()> class CAoCislovaniT
{
public:
    qint32 Register(const Klic& klic)
    {
        if (const auto it = m_cisla.find(klic); it != m_cisla.end())
            return it->second;
        if (m_pocet >= Strop)
            return -1;
        m_cisla.emplace(klic, m_pocet);
        return m_pocet++;
    }
    void Reset()
    {
        m_cisla.clear();
        m_pocet = 0;
    }
    qint32 GetPocet() const { return m_pocet; }
    const std::map<Klic, qint32>& GetCisla() const { return m_cisla; }

private:
    std::map<Klic, qint32> m_cisla;
    qint32 m_pocet = 0;
};
// The organisations of one family: their keys are the family's base + 100 x number + line, so
// a hundred of them fill the family and a further one would take the keys of the next family.
using CAoCislovani = CAoCislovaniT<qint32, 100>;
using CAoCislovaniKlicu = CAoCislovaniT<keyNaklady>;

// What every amount table of one financial-overview run shares.
struct CAoPrehVyuctKontext
{
    std::set<qint32> polozky;
    CAoUrovneSkupin urovne;
    std::array<CAoCislovani, 6> cislovani;
    CAoCislovaniKlicu cislovaniKlicu;
    qint32 pocitadloRadku = 0;
    bool bezDistribuceNakladu = false;
    bool bezDistribuceOdvodu = false;

    // The grouping levels stay.
    void Reset();
};

// Seven sets of identifiers and a map of identifiers that an overview run may collect; made
// empty and emptied together.
struct CAoPrehVyuctIdSady
{
    std::array<std::set<qint32>, 7> sady;
    std::map<qint32, qint32> mapa;

    void Clear()
    {
        for (std::set<qint32>& sada : sady)
            sada.clear();
        mapa.clear();
    }
};

// A code list: a code of 0 or less books its amount with the opposite sign under its absolute
// value.
using CAoSeznamKodu = std::vector<qint16>;

// Amounts by cost key and (period, item), and their totals by (period, item).
class CAoTabPolozek
{
public:
    explicit CAoTabPolozek(CAoPrehVyuctKontext* kontext = nullptr) : m_kontext(kontext) {}

    void Clear();
    void SetContext(CAoPrehVyuctKontext* kontext) { m_kontext = kontext; }
    CAoPrehVyuctKontext* GetContext() const { return m_kontext; }

    void AddTotal(const CAoObdobi& mesic, qint32 polozka, qint32 castka, bool ponechatNulu);
    void AddByKey(const CAoObdobi& mesic, qint32 polozka, const keyNaklady& klic, qint32 castka,
                  bool ponechatNulu);
    void AddPartsByKey(const CAoObdobi& mesic, qint32 polozka, const CAoRozdeleni& casti,
                       bool ponechatNulu);

    const std::map<keyNaklady, std::map<CAoObdobiPolozka, qint32>>& GetPodleKlicu() const
    {
        return m_podleKlicu;
    }
    const std::map<CAoObdobiPolozka, qint32>& GetCelkem() const { return m_celkem; }

private:
    CAoPrehVyuctKontext* m_kontext = nullptr;
    std::map<keyNaklady, std::map<CAoObdobiPolozka, qint32>> m_podleKlicu;
    std::map<CAoObdobiPolozka, qint32> m_celkem;
};

// Amounts by cost key, (period, item) and code, and their totals by (period, item) and code.
class CAoTabKodu
{
public:
    explicit CAoTabKodu(CAoPrehVyuctKontext* kontext = nullptr, qint32 zakladKodu = 0)
        : m_kontext(kontext), m_zakladKodu(zakladKodu)
    {
    }

    void Clear();
    void SetContext(CAoPrehVyuctKontext* kontext) { m_kontext = kontext; }
    CAoPrehVyuctKontext* GetContext() const { return m_kontext; }
    qint32 GetZakladKodu() const { return m_zakladKodu; }

    void AddTotal(const CAoObdobi& mesic, qint32 polozka, quint16 kod, qint32 castka,
                  bool ponechatNulu);
    void AddByKey(const CAoObdobi& mesic, qint32 polozka, quint16 kod, const keyNaklady& klic,
                  qint32 castka, bool ponechatNulu);
    void Add(const CAoObdobi& mesic, qint32 polozka, quint16 kod, const keyNaklady& klic,
             qint32 castka, bool ponechatNulu);
    void AddParts(const CAoObdobi& mesic, qint32 polozka, quint16 kod, const CAoRozdeleni& casti,
                  bool ponechatNulu);
    void AddPartsCodes(const CAoObdobi& mesic, qint32 polozka, const CAoSeznamKodu* kody,
                       const CAoRozdeleni& casti, bool ponechatNulu);
    void AddCosts(const CAoObdobi& mesic, qint32 polozka, quint16 kod,
                  const CAoNakladyKodu& naklady, bool ponechatNulu);
    void AddWithKey(const CAoObdobi& mesic, qint32 polozka, qint32 castka, quint16 kod,
                    const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                    const keyNaklady& d3, const CAoDistribuceNakladu* distribuce,
                    bool rozdelitPrazdny, bool ponechatNulu);
    void AddWithKeyCodes(const CAoObdobi& mesic, qint32 polozka, qint32 castka,
                         const CAoSeznamKodu& kody, const keyNaklady& klic, const keyNaklady& d1,
                         const keyNaklady& d2, const keyNaklady& d3,
                         const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny,
                         bool ponechatNulu);

    qint32 SumByKeys(const CAoObdobi& mesic, qint32 polozka, quint16 kod) const;
    qint32 SumTotal(const CAoObdobi& mesic, qint32 polozka, quint16 kod) const;
    qint32 SumItemByKeys(qint32 polozka, quint16 kod) const;
    qint32 SumItemTotal(qint32 polozka, quint16 kod) const;

    // Rounding remainders of the premium booked per key against the exact premium at a rate
    // (hundredths of a percent); each returns the sum of the premiums it met.
    qint32 RemaindersSocial(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                            quint16 kodZakladu, quint16 kodPojistneho) const;
    qint32 RemaindersPension(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                             quint16 kodZakladu, quint16 kodPojistneho) const;
    qint32 RemaindersHalf(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                          quint16 kodZakladu, quint16 kodPojistneho) const;
    qint32 RemaindersAtRate(CAoRozdeleni& vysledek, const CAoObdobi& mesic, qint32 polozka,
                            quint16 kodZakladu, quint16 kodPojistneho, qint32 sazba) const;

    // Corrections that make the per-key premiums add up to the employee's premium; each returns
    // the difference it distributed. The half's correction also hands back each key's share.
    qint32 CorrectSocial(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                         quint16 kodPojistneho, qint32 pojistne, CAoTabKodu* druha);
    qint32 CorrectPension(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                          quint16 kodPojistneho, qint32 pojistne, CAoTabKodu* druha);
    qint32 CorrectHalf(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                       quint16 kodPojistneho, quint16 kod, qint32 castka, CAoRozdeleni* sberKlicu);
    qint32 CorrectAtRate(const CAoObdobi& mesic, qint32 polozka, quint16 kodZakladu,
                         quint16 kodPojistneho, quint16 kod, qint32 castka, qint32 sazba);
    void PostCorrections(CAoRozdeleni& zbytky, const CAoObdobi& mesic, qint32 polozka,
                         const CAoSeznamKodu* kody, qint32 rozdil, CAoTabKodu* druha,
                         const CAoSeznamKodu* kodyDruhe);

    const std::map<keyNaklady, std::map<CAoObdobiPolozka, CAoCastkyKodu>>& GetPodleKlicu() const
    {
        return m_podleKlicu;
    }
    const std::map<CAoObdobiPolozka, CAoCastkyKodu>& GetCelkem() const { return m_celkem; }

private:
    // Spreads the difference between the premium and the remainders over the cost keys and
    // posts the corrections; answers the difference.
    qint32 opravPojistne(CAoRozdeleni& zbytky, const CAoObdobi& mesic, qint32 polozka,
                         qint32 rozdil, CAoTabKodu* druha);
    void pridejKody(const CAoObdobi& mesic, qint32 polozka, const CAoSeznamKodu& kody,
                    const keyNaklady& klic, qint32 castka, bool ponechatNulu);

    CAoPrehVyuctKontext* m_kontext = nullptr;
    qint32 m_zakladKodu = 0;
    std::map<keyNaklady, std::map<CAoObdobiPolozka, CAoCastkyKodu>> m_podleKlicu;
    std::map<CAoObdobiPolozka, CAoCastkyKodu> m_celkem;
};

// Costs booked per cost key and code; their amounts serve as the shares by which premiums and
// levies without a key of their own are split.
class CAoNakladyKodu
{
public:
    explicit CAoNakladyKodu(CAoPrehVyuctKontext* kontext = nullptr,
                            const CBoSlozkyStav* slozky = nullptr)
        : m_kontext(kontext), m_slozky(slozky)
    {
    }

    void SetContext(CAoPrehVyuctKontext* kontext) { m_kontext = kontext; }
    void Clear() { m_naklady.clear(); }

    void AddCode(quint16 kod, const keyNaklady& klic, qint32 castka, bool ponechatNulu);
    void AddParts(quint16 kod, const CAoRozdeleni& casti, bool ponechatNulu);
    void AddWithKey(quint16 kod, qint32 castka, const keyNaklady& klic, const keyNaklady& d1,
                    const keyNaklady& d2, const keyNaklady& d3,
                    const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny);

    // Whether the fixed percentages may split the component's amounts: its definition says
    // costs are distributed when posting, and the overview does not suppress that.
    bool UseDistribution(quint16 kodSlozky) const;
    void DistributeByCosts(quint16 kodSlozky, CAoRozdeleni& vysledek, quint16 kodZakladu,
                           qint32 castka, const CAoDistribuceNakladu& primarni,
                           const CAoDistribuceNakladu& nahradni) const;
    // The health premium of a month in three amounts, each split by its own shares derived
    // from the booked amounts of codes b, c and d.
    void DistributeHealth3(quint16 kodSlozky, CAoRozdeleni& vysledek1, CAoRozdeleni& vysledek2,
                           CAoRozdeleni& vysledek3, quint16 kodB, quint16 kodC, quint16 kodD,
                           qint32 castka1, qint32 castka2, qint32 castka3, const CAoObdobi& mesic,
                           const CAoDistribuceNakladu& primarni,
                           const CAoDistribuceNakladu& nahradni) const;

    const std::map<keyNaklady, CAoCastkyKodu>& GetNaklady() const { return m_naklady; }

private:
    std::map<keyNaklady, CAoCastkyKodu> m_naklady;
    CAoPrehVyuctKontext* m_kontext = nullptr;
    const CBoSlozkyStav* m_slozky = nullptr;
};

// The keyed adding the tables share: a key that is set (or any key unless the empty one is to
// be split) is completed from the defaults and booked whole, which needs the target's context;
// the empty key is split over the distribution when there is one.
template <typename PridejKlic, typename PridejCasti>
void PridejSKlicem(bool maKontext, qint32 castka, const keyNaklady& klic, const keyNaklady& d1,
                   const keyNaklady& d2, const keyNaklady& d3,
                   const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny,
                   PridejKlic pridejKlic, PridejCasti pridejCasti)
{
    const bool prazdny = rozdelitPrazdny && klic.IsPrazdny();
    if (prazdny && distribuce) {
        CAoRozdeleni casti;
        distribuce->Distribute(casti, castka);
        pridejCasti(casti);
        return;
    }
    if (maKontext)
        pridejKlic(MergeKeyNaklady(klic, d1, d2, d3));
}
