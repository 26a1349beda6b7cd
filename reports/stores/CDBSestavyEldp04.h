#pragma once

// The store of the pension-record sheets valid to 2008 (ZSEST_ELDP2004), per firm and report
// user: the sheet source collects and writes every employee's sheet lines, the printed sheets,
// the sheet view and the exports read them back page by page, and the lines are kept as
// stored batches (PRAC_RELDP_LISTEK, PRAC_RELDP_DATA). The store holds the table open while a
// run writes it: the source that writes keeps its store for the run.

#include "reports/stores/CDBSestavy.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CAoEldp04Sber;
class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPracMes;
class CBoSlozkyStav;
template <class Vazba> class CDaoSestTabulka;
class COleDateTime;
struct CAoEldp04Klic;
struct CAoEldp04List;
struct CAoEldp04Listek;
struct CAoEldp04Usek;
struct CAoEldp04Zaznam;
struct VazbaEldp04;

class CDBSestavyEldp04
{
public:
    explicit CDBSestavyEldp04(CDBSestavy& rozsah);
    CDBSestavyEldp04(const CDBSestavyEldp04&) = delete;
    CDBSestavyEldp04& operator=(const CDBSestavyEldp04&) = delete;
    ~CDBSestavyEldp04();

    // Delete the report user's sheet lines (of every year for year 0; of one employee and year)
    // and open the table for the sheet builder to append to. A failed open is shown and the run
    // goes on without the writer open.
    void OpenEldp04Radky(quint16 rok);
    void OpenEldp04RadkyPrac(qint32 pracovnik, quint16 rok);
    // This store's open writer of the table; null when none is open.
    CDaoSestTabulka<VazbaEldp04>* GetEldp04() const;
    // Appends one sheet line of the report user; the table must be open (OpenEldp04Radky), a
    // text wider than its column is refused. Failures are passed on.
    void InsertEldp04(const CAoEldp04Zaznam& radek);
    // Appends the rows in their order, each text cut to its column.
    void WriteEldp04Radky(const std::vector<CAoEldp04Zaznam>& radky);
    void CloseEldp04Radky();
    // One month of the open employee for the sheets valid to 2008: every relation, in the
    // order of their effective start (the run's first day at the earliest), end, kind and
    // number, is collected by CollectEldp04Mesic; `filtr` names the chosen relations (empty
    // for all). `slozky` is the run's catalogue.
    void CollectEldp04Pomery(bool oznaceni, bool rozdelit, CBoMzdyStroj& stroj, CBoPracMes* mesic,
                             const CAoObdobi& obdobi, CAoEldp04Sber& sber,
                             const std::set<quint16>& filtr, const CAoObdobi& zacatekBehu,
                             const CBoSlozkyStav* slozky);
    // The day flags, month flags, base and service periods of one relation month.
    void CollectEldp04Mesic(bool oznaceni, bool rozdelit, CBoPracMes& mesic, const CAoObdobi& M,
                            CAoEldp04Sber& sber, const CAoPracPomerS& R, bool vybran,
                            const COleDateTime& vekDuchodu, const COleDateTime& duchodOd,
                            const COleDateTime& predDuchodem, const CBoSlozkyStav* slozky);
    // The collected sheets of the open employee as numbered rows (three lines a page): the
    // sheet type `typ` (0 worked out per line), the relation filter, the batch and type
    // filters, the run's periods and the month in work.
    void BuildEldp04Radky(quint8 typ, CBoMzdyStroj& stroj, CAoEldp04Sber& sber,
                          const std::set<quint16>& filtr, bool filtrUzivatel, bool filtrVse,
                          bool filtrTyp, const CAoObdobi& od, const CAoObdobi& po,
                          const CAoObdobi& mesic, std::vector<CAoEldp04Zaznam>& radky);
    void FillEldp04Zaznam(CAoEldp04Zaznam& radek, CBoMzdyStroj& stroj, const CAoEldp04Sber& sber,
                          quint16 strana, const CAoEldp04List& list, const CAoEldp04Klic& klic,
                          const CAoEldp04Usek& usek, bool vybran);
    // The image of the page `stranka` (sheet number x 256 + page) of the employee's sheets of
    // the year: report kinds 38 and 39 from the work table, 45 and 46 from the stored batch
    // `davka`; false (nothing read) for other kinds and for a page without a line. With
    // `ulozitDoDavky` every row read, of every page, is also kept in that batch.
    bool ReadEldp04Listek(quint16 druhSestavy, qint32 pracovnik, quint16 rok, qint32 davka,
                          CAoEldp04Listek& listek, quint16 stranka, qint32 ulozitDoDavky = 0);
    bool BuildEldp04Listek(const std::vector<CAoEldp04Zaznam>& radky, CAoEldp04Listek& listek,
                           quint16 stranka, qint32 ulozitDoDavky = 0);
    // The work-table rows of the employee (and year, unless 0) in their read order.
    void ReadEldp04Zaznamy(qint32 pracovnik, quint16 rok, std::vector<CAoEldp04Zaznam>& radky);
    // A new batch of the older sheets (`infoDavka` as for the 2009 batches) and one line kept
    // in it as a sheet row with its line; errors are passed on.
    qint32 CreateDavkaReldp04(qint32 infoDavka);
    void StoreReldp04Radek(qint32 davka, const CAoEldp04Zaznam& radek);
    // Every work-table line of the employee's year into the batch.
    void StoreEldp04Pracovnik(qint32 davka, qint32 pracovnik, quint16 rok);
    // The sheets of the given employees and years of the work table as one new batch in one
    // short transaction; its number, 0 when there is no such sheet or the store failed (the
    // error shown, nothing kept).
    qint32 UlozitDavkuReldp04(qint32 infoDavka, const std::set<std::pair<qint32, quint16>>& listy);
    // The sheet pages to print, ordered by year, full name and page: of the report user's work
    // table, or with `zDavky` of the stored batch `davka`; only the employee's when given. A
    // read error is shown by the recordset layer.
    struct ListEldp04
    {
        qint32 pracovnik = 0;
        quint16 stranka = 0;
        quint16 rok = 0;
    };
    void ListListyEldp(bool zDavky, qint32 davka, std::optional<qint32> pracovnik,
                       std::vector<ListEldp04>& listy);
    // The employees of those pages, each once by ascending id with his name text, for the
    // exports that write a file per employee: the file of each employee whose sheet prints,
    // none of one without a sheet.
    std::map<qint32, CDBSestavy::SestavaPracovnik>
    ListPracovniciEldp(bool zDavky, qint32 davka, std::optional<qint32> pracovnik);
    // The sheets an export of the older layout writes: those of a stored batch (of the employee
    // `subjekt` alone when one is named; none without a batch), else the run's work table.
    void ListListyEldpExportu(bool zDavky, qint32 davka, qint32 subjekt,
                              std::vector<ListEldp04>& listy);
    // The employee's page words in the report user's work table, ascending, whatever the
    // year.
    void ListEldp04Stranky(qint32 pracovnik, std::vector<qint32>& stranky);

private:
    // The rows of the sheets ListListyEldp prints.
    QString podminkaListu(bool zDavky, qint32 davka, std::optional<qint32> pracovnik) const;
    void openEldp04(std::optional<qint32> pracovnik, quint16 rok);

    CDBSestavy* m_rozsah;
    std::unique_ptr<CDaoSestTabulka<VazbaEldp04>> m_zapis;
};
