#pragma once

#include "db/recordsets/CAoMlNepritRadek.h"
#include "db/recordsets/CAoMlPomerRadek.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyMzdList.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

class CAoDanRok;
class CAoPracPomerS;
class CBoPomerMes;
class CBoPracMes;

// One tax-base reduction or monthly tax relief of the employee, summed over his months.
struct CAoMzdListNezdan
{
    QString rodneCislo;
    QString duvod;
    QString jmeno;
    qint32 castka = 0;
    quint16 mesice = 0; // bit m - 1 for month m
    quint16 druh = 0;   // the kind of the declaration entry
};

// One line of the annual payroll sheet while it is collected: the value of each month
// (kPrazdny where the month received nothing), a second count per month and the year of the
// report's first period.
struct CAoMzdListRadek
{
    static constexpr qint32 kPrazdny = 2147483647;
    std::array<qint32, 12> castky;
    std::array<quint16, 12> jednotky{};
    qint16 rok = 0;
    CAoMzdListRadek() { castky.fill(kPrazdny); }
};

// The source of the annual payroll sheet (data code 14): per employee the months of the
// report period become the sheet's lines, one per row group, row code and origin month, with
// a cell per month and a total. The lines of an employee are collected over his months and
// written when he is finished; his absences are written as each month is processed.
class CBoZdrojMzdList : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 14;
    // Row groups: the employee's own lines, his tax and insurance lines.
    static constexpr qint32 kSkupinaPracovnik = 0;
    static constexpr qint32 kSkupinaDane = 65536;

    // Empties the report user's sheet tables.
    CBoZdrojMzdList(CDBSestavy* sestavy, const CAoZdrojParam& param,
                    const CAoSestParam* definice = nullptr);
    ~CBoZdrojMzdList() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    // Adds to the line of the group, code and origin in the processed month; nothing happens
    // for a zero value unless `vzdy`, which makes the line show 0 in that month.
    void AddHodnota(qint32 skupina, qint32 kod, qint32 hodnota, quint8 odkud, bool vzdy = false);
    void AddHodnotaJed(qint32 skupina, qint32 kod, qint32 hodnota, quint16 jednotky, quint8 odkud,
                       bool vzdy);
    // The origin text of an item of month `odkud` seen in the processed period: empty for the
    // month's own items, else "%4d/%02d", the year before when the origin month is not earlier
    // than the processed one.
    static QString TextOpravy(quint8 odkud, const CAoObdobi& zpracovane);

    // The reductions of the tax base (items 3035-3039) and the monthly tax reliefs (3060,
    // 3062, 3063, 3065) of a declaration entry of the yearly tax record; nothing without the
    // record or without an entry for the item's person.
    void AddSnizeniZakladu(const CAoDanRok* danRok, quint16 kod, qint32 hodnota, qint32 osoba);
    void AddSlevaNaDani(const CAoDanRok* danRok, quint16 kod, qint32 hodnota, qint32 osoba);
    // The employee's tax rows of the month: the taxable income with its corrections, the
    // items' tax rows, the steps of the advance or the withholding tax, the employer's
    // insurance and the total tax.
    void AddDanoveRadky(const CBoPracMes& mesic);
    // The lines of one relation's month under its relation number: its wage and absence items
    // with their range subtotals and totals, the untaxed amounts, the insurance rows and, while
    // it is in force, its working regime and the month mark. The employee month gives the
    // relation's assessment figures from 2009; without it they are left out.
    void AddPomer(const CAoPracPomerS& pomer, const CBoPomerMes& mesic,
                  const CBoPracMes* pracMes = nullptr);
    // A sheet row of every absence or compensation item of the relation month's own: dates,
    // document, rate, days, time, amount and the counted earnings it was paid from.
    void AddNepritomnosti(const CAoPracPomerS& pomer, const CBoPomerMes* mesic);

protected:
    // The month the lines are added in; the run sets it from the period in use.
    CAoObdobi m_zpracovane;
    // The employee whose lines are collected; the run sets it from the open employee.
    qint32 m_pracovnikId = 0;

private:
    void addRadkyPracovnika(const CBoPracMes& mesic);
    // The time rows of a relation in force: worked, overtime, over the agreed load and not
    // worked minutes, and its calendar days in the month.
    void addPomerRezim(const CAoPracPomerS& pomer, const CBoPomerMes& mesic);
    // The regime lines of the month's working-time item: pay form, weekly times, load kind,
    // the share of a shortened load and the days of an individual week.
    void addPomerUvazek(qint32 cislo, const CBoPomerMes& mesic);
    // Wages and compensations that are not taxed, taken off the relation's taxable wage.
    void addNedaneneCastky(qint32 cislo, const CBoPomerMes& mesic);
    // The relation block's holiday account, code-list texts and counted practice.
    void pridatUdajePomeru(CAoMlPomerRadek& blok, const CAoPracPomerS& pomer) const;
    void addPojisteniPomeru(const CAoPracPomerS& pomer, const CBoPomerMes& mesic,
                            const CBoPracMes* pracMes);
    void addRozsah(qint32 pomer, qint32 kod, qint64 soucet);
    void addNezdan(std::map<QString, CAoMzdListNezdan>& cil, const CAoDanRok* danRok, quint16 kod,
                   qint32 hodnota, qint32 osoba);
    void zapsatNezdan(const std::map<QString, CAoMzdListNezdan>& zdroj, int skupina);

    std::map<QString, CAoMzdListRadek> m_radky;
    std::map<QString, CAoMzdListNezdan> m_snizeni;
    std::map<QString, CAoMzdListNezdan> m_slevy;
    // The relations of the employee being collected, by number.
    std::map<qint32, CAoMlPomerRadek> m_pomery;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyMzdList> m_uloziste;
};
