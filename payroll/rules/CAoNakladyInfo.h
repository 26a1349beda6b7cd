#pragma once

#include <QtGlobal>
#include <list>
#include <map>
#include <tuple>
#include <utility>

class CBoMzdaS;
class CBoSlozkyStav;

// The cost information of one employment relation for the accounting postings: the shares of
// the relation's cost by cost key (from the month's allocation items), the amounts of the last
// split, what it could not place, and the relation's own cost assignment.
class CAoNakladyInfo
{
public:
    // Cost source, cost centre, activity, job order, ordered in turn as signed numbers.
    using Klic = std::tuple<qint32, qint32, qint32, qint32>;
    struct Polozka
    {
        qint32 podil = 0; // hundredths of a per cent: 10000 is the whole cost
        qint32 castka1 = 0;
        qint32 castka2 = 0;
    };
    using Polozky = std::map<Klic, Polozka>;

    CAoNakladyInfo() = default;
    CAoNakladyInfo(const CAoNakladyInfo&) = default;
    CAoNakladyInfo& operator=(const CAoNakladyInfo&) = default;
    virtual ~CAoNakladyInfo() = default;

    // The own assignment, the remainders and the amounts of every entry to 0; shares stay.
    void ResetCastky();
    // Empties the record, then adds the allocations of the items (none leaves it empty).
    void SetAlokace(const std::list<CBoMzdaS>* mzdy, const CBoSlozkyStav& slozky);
    // Adds the allocations of the items and sets the own assignment.
    void SetPomer(const std::list<CBoMzdaS>& mzdy, const CBoSlozkyStav& slozky, qint32 zdroj,
                  qint32 stred, qint32 cinnost, qint32 zakazka);
    // Empties the record, then adds every entry of the other one.
    void SetZInfo(const CAoNakladyInfo& jiny);
    // Adds the entries; then the extra key with its values when its share is not 0.
    void PridejInfo(const Polozky& polozky, const Klic& klic, qint32 podil, qint32 castka1,
                    qint32 castka2);
    // Splits both amounts over the entries by their shares and returns what is left unplaced:
    // the entry at which the shares reach 100 % takes the rounding difference, and an entry
    // that would overdraw an amount gets only what is left of it.
    std::pair<qint32, qint32> Rozpocitej(qint32 castka1, qint32 castka2);

    const Polozky& GetPolozky() const { return m_polozky; }
    qint32 GetZbytek1() const { return m_zbytek1; }
    qint32 GetZbytek2() const { return m_zbytek2; }

    qint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    qint32 zakazka = 0;

private:
    void clearAll();
    void pridej(const Klic& klic, const Polozka& hodnoty);
    void pridejAlokace(const std::list<CBoMzdaS>& mzdy, const CBoSlozkyStav& slozky);

    Polozky m_polozky;
    qint32 m_zbytek1 = 0;
    qint32 m_zbytek2 = 0;
};
