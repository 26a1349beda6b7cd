#pragma once

#include "common/Datum.h"
#include "common/PoradiKlicu.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <map>

class CAoMesCitace;
class CBoCasovyStav;
class CAoPracPomerS;
class CAoPomerDovRok;

// The rows of one relation by year.
using CAoPomerDovRoky = std::map<quint16, CAoPomerDovRok, PoradiKlicu>;

// The holiday account of an employment relation for one calendar year (table
// PPOMER_DOV_ROK); counts in half days. The relation keeps one row per year.
class CAoPomerDovRok
{
public:
    CAoPomerDovRok() = default;
    explicit CAoPomerDovRok(quint16 rok) : rok(rok) {}

    // `rok` 0 and every other member reset.
    void Clear();
    // Every member but `rok` to 0, the four dates empty.
    void Reset();
    // `rok` = the year, every other member reset.
    void Init(quint16 novyRok);
    // Every member equal, the dates as program dates.
    bool IsEqual(const CAoPomerDovRok& other) const;
    // List order by year with an unnumbered row (year 0) last.
    bool IsAfter(const CAoPomerDovRok& other) const;
    // Numbers a new row after the previous one (or as 1) while its year is still 0.
    void AssignRok(const CAoPomerDovRok* predchozi);
    // The leave periods; two valid dates given in reverse order are stored swapped.
    void SetRozsahDatumu(const COleDateTime& od, const COleDateTime& do_);
    void SetRozsahDatumuDod(const COleDateTime& od, const COleDateTime& do_);

    // Every member, as the rows are loaded.
    void Set(quint16 rok, quint8 uzavreno, qint16 flg_dovolena, const COleDateTime& pdovzac,
             const COleDateTime& pdovkon, quint8 dvanact, const COleDateTime& pdodzac,
             const COleDateTime& pdodkon, quint8 ddvanact, qint16 uvsmrok, qint16 letosni,
             qint16 letuvaz, qint16 letzakl, qint16 dletuvaz, qint16 jina, qint16 lonska,
             qint16 kraceno, qint16 kracnep, qint16 nekrnep, qint16 dkraceno, qint16 vycerpzuctov,
             qint16 proplzuctov, qint16 vraczuctov, qint16 kraczuctov, qint16 l_lonspreved,
             qint16 l_lonsuznana, qint16 l_vycerpzuctov, qint16 l_proplzuctov, qint16 l_vraczuctov,
             qint16 l_kraczuctov);
    // Groups of members; each sets exactly the members it names.
    void SetVse(quint8 uzavreno, qint16 flg_dovolena, quint8 dvanact, quint8 ddvanact,
                qint16 uvsmrok, qint16 letosni, qint16 letuvaz, qint16 letzakl, qint16 dletuvaz,
                qint16 jina, qint16 lonska, qint16 kraceno, qint16 kracnep, qint16 nekrnep,
                qint16 dkraceno, qint16 vycerpzuctov, qint16 proplzuctov, qint16 vraczuctov,
                qint16 kraczuctov, qint16 l_lonspreved, qint16 l_lonsuznana, qint16 l_vycerpzuctov,
                qint16 l_proplzuctov, qint16 l_vraczuctov, qint16 l_kraczuctov);
    void SetNarok(qint16 flg_dovolena, quint8 dvanact, quint8 ddvanact, qint16 uvsmrok,
                  qint16 letosni, qint16 letuvaz, qint16 letzakl, qint16 dletuvaz, qint16 jina,
                  qint16 lonska, qint16 kraceno, qint16 kracnep, qint16 nekrnep, qint16 dkraceno);
    void SetNarokZakl(qint16 flg_dovolena, quint8 dvanact, qint16 uvsmrok, qint16 letosni,
                      qint16 letuvaz, qint16 kraceno, qint16 kracnep, qint16 nekrnep);
    void SetDodatkova(quint8 ddvanact, qint16 dletuvaz, qint16 dkraceno);
    void SetLetZakl(qint16 letzakl);
    void SetZuctovano(qint16 vycerpzuctov, qint16 proplzuctov, qint16 vraczuctov,
                      qint16 kraczuctov);
    void SetZuctovanoLoni(qint16 l_vycerpzuctov, qint16 l_proplzuctov, qint16 l_vraczuctov,
                          qint16 l_kraczuctov);

    // The row in PPOMER_DOV_ROK of the period state's firm, the open employee of its payroll
    // engine and the relation, keyed by `rok`, inside the period state's transaction (begun
    // when none is open). Nothing is written without a data set or an open employee.
    void DbInsert(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const;
    void DbSave(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const;
    void DbDelete(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const;

    // The year's figures. All share one call shape (the relation's rows, the month counters
    // not yet settled in the row, a further count) so the relation can keep them in a table.
    qint16 GetNarokLetos(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                         qint16 dalsi) const;
    qint16 GetNarokDodatkovy(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    qint16 GetVycerpanoCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                              qint16 dalsi) const;
    qint16 GetVycerpanoNezaporne(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                 qint16 dalsi) const;
    qint16 GetProplacenoCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                               qint16 dalsi) const;
    qint16 GetVracenoCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                            qint16 dalsi) const;
    qint16 GetKracenoCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                            qint16 dalsi) const;
    qint16 GetKracenoNezaporne(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                               qint16 dalsi) const;
    // The entitlement shared by `dvanact` twelfths; 100 and more mark special cases.
    qint16 GetNarokLetosPomerny(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                qint16 dalsi) const;
    qint16 GetNarokZaklPomerny(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                               qint16 dalsi) const;

    // ---- the year's balance ----
    // The balance covers the days taken, paid out and reduced from the year's pools in a fixed
    // order (reduction from this year; taken from the additional leave, last year's recognised
    // leave, last year's remainder, then this year; paid out from the recognised leave, last
    // year's remainder, then this year); what no pool covers is charged to this year.
    // Arithmetic is in 16 bits and wraps like the stored figures; overflow is not checked.
    // Last year's leave: the remaining this-year leave of the balance of the year before (the
    // counters viewed one year back) while that row exists and is open, else `lonska`.
    qint16 GetLonska(const CAoPomerDovRoky& radky, const CAoMesCitace& citace, qint16 dalsi) const;
    // Leave of the year before last still carried: last year's balance's remaining carried
    // leave, limited to the entitlement above the basic one of the row two years back (100
    // when that row is missing or has not 12 twelfths); 0 without last year's row.
    qint16 GetPrevodPredloni(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    qint16 GetZustatekLetos(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                            qint16 dalsi) const;
    qint16 GetZustatekLonsky(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    qint16 GetZustatekUznany(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    qint16 GetZustatekDodatkovy(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                qint16 dalsi) const;
    // This year's, last year's and the recognised remainders together; with the additional.
    qint16 GetZustatekBezDod(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    qint16 GetZustatekCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                             qint16 dalsi) const;
    // The part of the reduction for absences given back because leave was taken while
    // absences that do not reduce it remain.
    qint16 GetZustatekStav(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                           qint16 dalsi) const;
    // The smaller of `nekrnep` and the balance's absences that do not reduce the leave left.
    qint16 GetNekrNep(const CAoPomerDovRoky& radky, const CAoMesCitace& citace, qint16 dalsi) const;
    // `kracnep` less GetNekrNep, 0 when that is larger.
    qint16 GetKracNepZbytek(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                            qint16 dalsi) const;

    quint16 rok = 0;
    quint8 uzavreno = 0;
    quint8 dvanact = 0;
    quint8 ddvanact = 0;
    qint16 uvsmrok = 0;
    COleDateTime pdovzac = InitDatumNull();
    COleDateTime pdovkon = InitDatumNull();
    COleDateTime pdodzac = InitDatumNull();
    COleDateTime pdodkon = InitDatumNull();
    qint16 flg_dovolena = 0;
    qint16 letosni = 0;
    qint16 letuvaz = 0;
    qint16 letzakl = 0;
    qint16 dletuvaz = 0;
    qint16 jina = 0;
    qint16 lonska = 0;
    qint16 kraceno = 0;
    qint16 dkraceno = 0;
    qint16 kracnep = 0;
    qint16 nekrnep = 0;
    qint16 vycerpzuctov = 0;
    qint16 proplzuctov = 0;
    qint16 vraczuctov = 0;
    qint16 kraczuctov = 0;
    qint16 l_lonspreved = 0;
    qint16 l_lonsuznana = 0;
    qint16 l_vycerpzuctov = 0;
    qint16 l_proplzuctov = 0;
    qint16 l_vraczuctov = 0;
    qint16 l_kraczuctov = 0;
};
