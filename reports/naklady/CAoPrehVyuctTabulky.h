#pragma once

#include "reports/naklady/CAoTabKodu.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <set>

// One employee's amounts in the financial overview: the item table and nine coded tables, each
// with the base of the overview's row codes for its figures.
class CAoPrehVyuctTabulky
{
public:
    static constexpr int kPocetTabulek = 9;
    static constexpr std::array<qint32, kPocetTabulek> kZakladyKodu{
        30000, 30000, 10000, 10000, 10000, 20000, 50000, 60000, 70000};

    explicit CAoPrehVyuctTabulky(CAoPrehVyuctKontext* kontext = nullptr);

    // Empties every table and points it to the context (none between two employees).
    void Reset(CAoPrehVyuctKontext* kontext);
    void SetContext(CAoPrehVyuctKontext* kontext);
    CAoPrehVyuctKontext* GetContext() const { return m_kontext; }

    CAoTabPolozek& Polozky() { return m_polozky; }
    const CAoTabPolozek& Polozky() const { return m_polozky; }
    // Tables 1 to 9.
    CAoTabKodu& Tabulka(int cislo) { return m_tabulky.at(static_cast<size_t>(cislo - 1)); }
    const CAoTabKodu& Tabulka(int cislo) const
    {
        return m_tabulky.at(static_cast<size_t>(cislo - 1));
    }

    void AddItem(CAoTabPolozek& tabulka, const CAoObdobi& mesic, qint32 polozka,
                 const keyNaklady& klic, qint32 castka, bool ponechatNulu);
    void AddItemParts(CAoTabPolozek& tabulka, const CAoObdobi& mesic, qint32 polozka,
                      const CAoRozdeleni& casti, bool ponechatNulu);
    void AddItemWithKey(qint32 polozka, qint32 castka, const keyNaklady& klic, const keyNaklady& d1,
                        const keyNaklady& d2, const keyNaklady& d3,
                        const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny,
                        const CAoObdobi& mesic);
    // Once for every item, in ascending order, with the same amount.
    void AddItemWithKeyForItems(const std::set<qint32>& polozky, qint32 castka,
                                const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                                const keyNaklady& d3, const CAoDistribuceNakladu* distribuce,
                                bool rozdelitPrazdny, const CAoObdobi& mesic);

    // The amount split by the booked costs of the base code into coded table 1 to 7 under the
    // row code. Tables 1, 2 and 7 split without a wage component (component code 0).
    void AddSplit(int tabulka, const CAoObdobi& mesic, qint32 polozka, quint16 kodSlozky,
                  const CAoNakladyKodu& naklady, quint16 kodZakladu, qint32 castka,
                  quint16 kodRadku, const CAoDistribuceNakladu& primarni,
                  const CAoDistribuceNakladu& nahradni);
    // Into coded table 4, under every code of the list.
    void AddSplitCodes(const CAoObdobi& mesic, qint32 polozka, quint16 kodSlozky,
                       const CAoNakladyKodu& naklady, quint16 kodZakladu, qint32 castka,
                       const CAoSeznamKodu& kody, const CAoDistribuceNakladu& primarni,
                       const CAoDistribuceNakladu& nahradni);
    // The health premium's three amounts into coded table 6 under their row codes.
    void AddSplitHealth3(const CAoObdobi& mesic, qint32 polozka, quint16 kodSlozky,
                         const CAoNakladyKodu& naklady, quint16 kodB, qint32 castka1,
                         quint16 kodRadku1, const CAoDistribuceNakladu& primarni,
                         const CAoDistribuceNakladu& nahradni, quint16 kodC, quint16 kodD,
                         qint32 castka2, quint16 kodRadku2, qint32 castka3, quint16 kodRadku3);

private:
    CAoPrehVyuctKontext* m_kontext = nullptr;
    CAoTabPolozek m_polozky;
    std::array<CAoTabKodu, kPocetTabulek> m_tabulky;
};

// A group row of the overview: the wage-component code range it sums (0 and 0 for none), the
// six values it shows (0 = none), its format and the string id of its caption.
struct CAoPrehVyuctRadek
{
    CAoPrehVyuctRadek(qint32 od, qint32 do_, qint32 h1, qint32 h2, qint32 h6, qint32 format_,
                      qint32 popis_)
        : CAoPrehVyuctRadek(od, do_, h1, h2, 0, 0, 0, h6, format_, popis_)
    {
    }
    CAoPrehVyuctRadek(qint32 od, qint32 do_, qint32 h1, qint32 h2, qint32 h3, qint32 h4, qint32 h5,
                      qint32 h6, qint32 format_, qint32 popis_)
        : kodOd(od), kodDo(do_), hodnoty{h1, h2, h3, h4, h5, h6}, format(format_), popis(popis_)
    {
    }

    qint32 kodOd = 0;
    qint32 kodDo = 0;
    std::array<qint32, 6> hodnoty{};
    qint32 format = 0;
    qint32 popis = 0;
};

// The caption of one row of the overview.
struct CAoPrehVyuctPopis
{
    explicit CAoPrehVyuctPopis(qint32 kod_) : kod(kod_) {}
    CAoPrehVyuctPopis(qint32 kod_, quint16 format1_, quint16 format2_, const QString& text_)
        : kod(kod_), format1(format1_), format2(format2_), text(text_)
    {
    }

    qint32 kod = 0;
    quint16 format1 = 0;
    quint16 format2 = 0;
    QString text;
};
