#pragma once

// The store of the pension-record sheets from 2009: the work tables of a run (the insured
// person per employee and social security office, ZSEST_RELDP09_PRAC, and the insurance lines
// by page and row, ZSEST_RELDP09_POJ; no data code) and the stored batches of sheets of both
// layouts (UZIV_RELDP_DAVKA with PRAC_RELDP09_DATA_PRAC, PRAC_RELDP09_DATA_POJ and the older
// PRAC_RELDP_LISTEK, PRAC_RELDP_DATA), per firm and report user. The store holds the work
// tables open while a run writes them: the source that writes keeps its store for the run.

#include "db/recordsets/ZsestReldp09.h"
#include "reports/stores/CDBSestavy.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CBoMzdyStroj;
class COleDateTime;
template <class Vazba> class CDaoSestTabulka;

class CDBSestavyReldp09
{
public:
    explicit CDBSestavyReldp09(CDBSestavy& rozsah);
    CDBSestavyReldp09(const CDBSestavyReldp09&) = delete;
    CDBSestavyReldp09& operator=(const CDBSestavyReldp09&) = delete;
    ~CDBSestavyReldp09();

    // ---- pension-record 2009 store (ZSEST_RELDP09_PRAC, _POJ; no data code) ----
    // Deletes the report user's rows of both tables and opens them for this store's writes. A
    // failed open is shown; the writes then fail and pass their error on.
    void OpenReldp09();
    // As OpenReldp09 for the engine's open employee only.
    void OpenReldp09Pracovnik(const CBoMzdyStroj& stroj);
    // A row of the tables this store opened; without them open the write fails with a database
    // error that goes to the caller.
    void AddReldp09Prac(const CBoMzdyStroj& stroj, qint32 sprava, const CAoReldp09Prac& osoba);
    void AddReldp09Poj(const CBoMzdyStroj& stroj, qint32 pomer, qint32 sprava, qint32 stranka,
                       qint32 radek, const CAoReldp09Poj& radka);
    void CloseReldp09();
    // The post office comes back without blanks and separators, at most 5 characters.
    void LoadReldp09Prac(qint32 pracovnik, qint32 sprava, CAoReldp09Prac& osoba);
    // The line with the yearly totals in the first element of its three month arrays.
    void LoadReldp09PojSoucet(qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek,
                              CAoReldp09Poj& radka);
    // The sheets of one employee at an office: the insured person, and the pages ascending,
    // each with its lines by row number, every line with its yearly totals as
    // LoadReldp09PojSoucet gives them.
    struct Reldp09List
    {
        CAoReldp09Prac osoba;
        std::map<qint32, std::vector<std::pair<qint32, CAoReldp09Poj>>> stranky;
    };
    // Every sheet of the work tables, by office and employee, in one read of each table: the
    // same persons, pages and lines as the reads of one employee, page and line give. A failed
    // read is passed on.
    void ReadReldp09Listy(std::map<std::pair<qint32, qint32>, Reldp09List>& listy);
    // The lists are appended to.
    void ListReldp09Pracovnici(qint32 sprava, std::vector<qint32>& pracovnici);
    void ListReldp09Spravy(std::vector<qint32>& spravy);
    void ListReldp09Stranky(qint32 pracovnik, qint32 sprava, std::vector<qint32>& stranky);
    void ListReldp09Radky(qint32 pracovnik, qint32 sprava, qint32 stranka,
                          std::vector<qint32>& radky);
    qint32 GetReldp09PomerId(qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek);
    // ---- stored 2009 record sheets and their batches (UZIV_RELDP_DAVKA,
    // PRAC_RELDP09_DATA_PRAC, PRAC_RELDP09_DATA_POJ) ----
    // How a batch arose (`info_davka`).
    static constexpr qint32 kDavkaTisk = 1;
    static constexpr qint32 kDavkaExport = 2;
    // A new batch of the report user, issued now; its number from the database. Failures are
    // passed on (CDaoException), nothing is left of the row.
    qint32 CreateDavkaReldp09(qint32 infoDavka);
    // Copy the employee's person part of the office, and one of its lines, from the work
    // tables into the batch; a line whose relation is not in the work table is not stored.
    // The values are bound; failures are passed on.
    void StoreReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava);
    void StoreReldp09Poj(qint32 pracovnik, qint32 davka, qint32 sprava, qint32 stranka,
                         qint32 radek);
    void InsertReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava,
                           const CAoReldp09Prac& osoba);
    void InsertReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 davka, qint32 sprava,
                          qint32 stranka, qint32 radek, const CAoReldp09Poj& radka);
    // The whole content of the work tables as one new batch, in one short transaction: the
    // batch row, then every office, employee, page and line. Work tables without a person
    // make no batch (0). A database error is shown, everything of the batch is rolled back
    // and the result is 0; else the new batch number.
    qint32 UlozitDavkuReldp09(qint32 infoDavka);
    // Delete a batch with all its sheets, or one employee's sheets of it (the batch row
    // stays); with `jenUzivatel` only rows of the report user. In one transaction: a failure is
    // shown, rolled back and answered false, and the program goes on.
    bool DeleteDavka09(qint32 davka, bool jenUzivatel);
    bool DeletePracDavka09(qint32 davka, qint32 pracovnik, bool jenUzivatel);
    // Walking a stored batch of the report user. The issue date is empty without the batch;
    // the lists are appended to; a record stays as it was when its row is missing.
    void GetDavkaVydano(qint32 davka, COleDateTime& vydano);
    void ListDavkaSpravy(qint32 davka, std::vector<qint32>& spravy,
                         std::optional<qint32> pracovnik = std::nullopt);
    // Ordered by surname, then first name.
    void ListDavkaPracovnici(qint32 davka, qint32 sprava, std::vector<qint32>& pracovnici);
    void ListDavkaStranky(qint32 davka, qint32 pracovnik, qint32 sprava,
                          std::vector<qint32>& stranky);
    // The employees of the batch (only `pracovnik` when given), ascending, each once with the
    // person of his sheet as the employee text: surname, first name and title each on a line,
    // as the older form's sheets keep it. A failed read is passed on.
    std::map<qint32, CDBSestavy::SestavaPracovnik>
    ListDavkaOsoby(qint32 davka, std::optional<qint32> pracovnik = std::nullopt);
    void ListDavkaRadky(qint32 davka, qint32 pracovnik, qint32 sprava, qint32 stranka,
                        std::vector<qint32>& radky);
    void LoadReldp09Prac(qint32 davka, qint32 pracovnik, qint32 sprava, CAoReldp09Prac& osoba);
    // The yearly totals in the first element of the three month arrays; the other elements
    // are not touched.
    void LoadReldp09Poj(qint32 davka, qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek,
                        CAoReldp09Poj& radka);
    // Whether a stored 2009 line of the relation, office and year exists in the report user's
    // batches (`jenUzivatel`) or in any of the firm's. A read error is shown and answers false.
    bool ExistsReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 sprava, quint16 rok,
                          bool jenUzivatel);
    // The same for a stored line of the layout valid to 2008.
    bool ExistsReldp04(qint32 pracovnik, qint32 pomer, quint16 rok, bool jenUzivatel);
    // One row of the record-sheet list views: the batch number, its issue date and the period
    // range of the employee's lines or how the batch arose.
    struct ReldpSeznamRadek
    {
        qint32 davka = 0;
        QString vydano;
        QString text;
    };
    // The rows of the employee's 2009 sheets (one per batch, of every user) and of the report
    // user's 2009 batches, inserted at positions 0, 1, ... of `radky`; `roky` records each
    // batch with the layout year 2009. The number of rows added.
    qint32 FillListekRows09(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                            std::map<qint32, quint16>& roky);
    qint32 FillDavkaRows09(std::vector<ReldpSeznamRadek>& radky, std::map<qint32, quint16>& roky);
    // The same of the older form's sheets and batches (years to 2008, layout year 2004).
    qint32 FillListekRows04(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                            std::map<qint32, quint16>& roky);
    qint32 FillDavkaRows04(std::vector<ReldpSeznamRadek>& radky, std::map<qint32, quint16>& roky);
    // Deletes an older batch with all its sheets, or one employee's sheets of it (the batch
    // row stays), in one transaction; a failure is shown, rolled back and answers false.
    bool DeleteDavka04(qint32 davka);
    bool DeletePracDavka04(qint32 davka, qint32 pracovnik);

private:
    void openReldp09(const QString& filtr);
    bool deleteDavka04(qint32 davka, std::optional<qint32> pracovnik);

    CDBSestavy* m_rozsah;
    std::unique_ptr<CDaoSestTabulka<VazbaReldp09Prac<false>>> m_osoby;
    std::unique_ptr<CDaoSestTabulka<VazbaReldp09Poj<false>>> m_radky;
};
