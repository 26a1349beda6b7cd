#pragma once

#include "common/CAoUSestNavesti.h"
#include "common/CAoUSestSloupec.h"
#include "common/UserPrompt.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/CAoFiltryNavesti.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/CBoUzivSestZapis.h"
#include "reports/CBoZdroj.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "reports/variables/HodnotaNavesti.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CBoZdrojeTovarna;

// Where the rows of a report that goes to a text file are written: the print-file folder, the
// definition's item-separator code and the maker of the export framework's text writer (none:
// such a report cannot be made).
struct CAoVystupUzivSest
{
    QString slozka;
    quint16 oddelovac = 0;
    CBoUzivSestZapisTvurce zapisovac;
    // Tells the clerk, before a report marked for a text file is written, where it goes.
    ShowMessage upozorneni;
};

// The source of user-defined reports: the columns that the clerk composed of report variables
// are evaluated for every month of every employee of the run; summable values add up over the
// months into one row per employee (report type 1) or per relation (type 2), which is
// formatted, tested against the columns' store conditions and written to the report's work
// table. When the run is over the grand total is written and the rows are numbered in the
// order of the sort columns. A row that cannot be written fails the report: its rows are
// removed and its data stay in creation, and the run goes on with the other reports.
class CBoZdrojUzivSestavy : public CBoZdroj, public CBoZdrojDotaz, public CBoFiltrPolozekSestavy
{
public:
    static constexpr quint8 kTypPracovnik = 1;
    static constexpr quint8 kTypPomer = 2;
    // One row per item of the month that the report's item filter accepts: of the run's month,
    // of the month's own accounting (list selector 2), of the month as checked (4).
    static constexpr quint8 kTypPolozky = 3;
    static constexpr quint8 kTypPolozkyZa = 6;
    static constexpr quint8 kTypPolozkyKontrolni = 7;
    // Per employee one line per column: its heading, then its value in each month.
    static constexpr quint8 kTypMesice = 8;
    // Column flag bits.
    static constexpr quint32 kTriditBit = 1u << 0;
    static constexpr quint32 kSoucetBit = 1u << 1;
    static constexpr quint32 kNeukladatRadekBit = 1u << 2;
    static constexpr quint32 kNeukladatSloupecBit = 1u << 11;
    static constexpr quint32 kDelitBit = 1u << 12;
    static constexpr quint32 kSkupinaBit = 1u << 14;
    static constexpr quint32 kStrankaSkupinyBit = 1u << 15;
    static constexpr quint32 kUkladatJenBit = 1u << 16;
    static constexpr quint32 kNezobrazovatBit = 1u << 17;
    static constexpr quint32 kZobrazitJenBit = 1u << 18;
    // Definition flags.
    static constexpr quint16 kTextovySoubor = 1;
    static constexpr quint16 kHlavickySouboru = 2;
    static constexpr quint16 kMesiceRozlozene = 4;
    // Print flags.
    static constexpr quint16 kJenSumarniStranka = 0x200;
    static constexpr quint16 kJenSumarniRadky = 0x400;
    static constexpr quint16 kHodnotySkupin = 0x1000;

    // The columns of the definition in their order; the heading row is written at once.
    // A definition of more than 79 columns, or with the flag "Vytvořit textový soubor", writes
    // its rows to a text file of its name in the print-file folder instead.
    CBoZdrojUzivSestavy(CDBSestavy* sestavy, const CAoZdrojParam& param,
                        const CAoSestParam* definice, std::vector<CAoUSestSloupec> sloupce,
                        const CAoVystupUzivSest& vystup = {});
    ~CBoZdrojUzivSestavy() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    // The grand total and the final order of the rows.
    void FlushData() override;

    // ---- SQL user reports: the rows of the query, not of the employees' months ----
    // Makes the report's columns from the query's fields (and stores them in the definition)
    // when it has none or `prepsat` asks for it; the output starts again with their headings.
    void BeginDotaz(CDaoODBCRecordset& radky, bool prepsat) override;
    // One report row of the query's row: column i takes field i.
    void ProcessRadek(CDaoODBCRecordset& radky) override;

    // The ORDER BY text of the report's sort columns ("typ_radku" first): numeric formats sort
    // as numbers with their decimals, texts as texts; empty when no stored column sorts.
    QString FormatTrideni() const;
    // How the desktop kind orders the data rows by the stored columns' cells; none on the
    // server kinds, whose ordering text does it.
    std::function<bool(const QStringList&, const QStringList&)>
    GetPorovnani(const std::vector<CAoUSestSloupec>& ulozene) const;
    // Whether the format code orders its texts as numbers.
    static bool IsCiselnyFormat(quint8 format);

    // The report's number (the definition's data code, equal to its number).
    quint16 GetKodLst() const { return m_param.kod_data; }
    // Whether a row could not be written (the report's rows were removed).
    bool IsChyba() const { return m_chyba; }
    // The text file the rows go to; empty for the work table.
    QString GetCestaSouboru() const;

    // Registers the source for the list type of user reports; reports that go to a text file
    // write it through the writers `zapisovac` makes.
    static void Register(CBoZdrojeTovarna& tovarna, CBoUzivSestZapisTvurce zapisovac = {});

    // The item filter: the report's own for the item reports, else the user label's of the
    // column being evaluated (an empty filter accepts every item).
    bool TestPolozka(const CBoMzdaS& polozka, quint16 kod,
                     const CBoSlozkyStav& slozky) const override;
    bool TestPolozkaPomeru(const CBoMzdaS& polozka, quint16 kod, CBoMzdyStroj& stroj,
                           std::list<CAoPracPomerS>::iterator pomer) const override;
    // The filters of the report (item reports) or of the user labels its columns name.
    void LoadFiltry();
    // Report types 3, 6 and 7: one row per item.
    bool IsPolozkovy() const;
    // Replaces the item filter (the report's own, before the run).
    void SetFiltr(const CAoFiltryNavesti& filtr) { m_filtr = filtr; }

protected:
    // The members only: no heading, no rows of the work table (the indicator source).
    struct BezVystupu
    {
    };
    CBoZdrojUzivSestavy(CDBSestavy* sestavy, const CAoZdrojParam& param,
                        std::vector<CAoUSestSloupec> sloupce, BezVystupu);

    // One row being built: the summed integers and the other values by column index.
    struct Radek
    {
        CAoUzivSestRadek radek;
        std::map<int, qint32> cisla;
        std::map<int, CAoHodnotaNavesti> hodnoty;
    };

    const CAoUSestNavesti::Polozka* FindPolozka(const CAoUSestSloupec& s) const;
    CAoHodnotaNavesti EvaluateSloupec(const CAoUSestSloupec& s, const CAoUSestNavesti::Polozka& p);
    // The month's values of the row of the key (relation number, period code).
    void ProcessRadek(quint16 cisloPp, quint16 kodObdobi = 0);
    // One row for each item of the month that the item filter accepts, written at once.
    void ProcessPolozky();
    void ProcessPolozka(quint16 cisloPp, const CBoMzdaS& polozka, quint16 seznam);
    // A value of the column into the row: whole numbers add up (a relation attribute keeps the
    // last), other values replace a missing or earlier one unless they are empty.
    static void UlozHodnotu(Radek& r, int index, const CAoUSestNavesti::Polozka& p,
                            const CAoHodnotaNavesti& v, bool polozka);
    // The cell text of column i of the row (its integer value set as the text shows it).
    QString FormatBunka(size_t i, Radek& r);
    // Type 8: the months of the employee turned into one line per column.
    virtual void WriteUdajePracovnika();
    void ApplyPodminkyUdaju(std::map<qint32, QStringList>& radky) const;
    // The filter of the column's user label becomes the item filter.
    void NastavFiltrSloupce(const CAoUSestSloupec& s);
    virtual void WriteRadek(quint16 cisloPp, Radek& radek);
    qint32 Vydelit(const CAoUSestSloupec& s, qint32 hodnota) const;
    void Zapsat(CAoUzivSestRadek& radek, bool ponechatCislo = false);
    // The show conditions: blank a cell (and zero its integer) by the referenced column's cell.
    void ApplyPodminkyRadku(Radek& radek) const;
    // Adds the summed values of the row written last to its group at every group level.
    void AddDoSkupin(const Radek& radek, const std::map<int, qint32>& soucty);
    // The group rows, each followed by an empty row, with the numbers the renumbering gave.
    void WriteSkupiny();
    // The stored position of the column, -1 for a column that is not stored.
    int GetUlozenaPozice(size_t sloupec) const;
    // A write failed: the report's rows go, the source ends.
    void Selhalo();
    // Starts the output: the work table's rows of the report (or the text file) and the heading.
    void PrepareVystup();
    // The heading row: the stored columns' headings; for the months as lines "Údaj - hodnota"
    // and every month of the run.
    QStringList NadpisyVystupu() const;
    // The base's month step and the pay-out filter of the run's parts.
    bool PrijmoutMesic(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                       qint32 cast2);
    // Makes the relation current (none for 0).
    void SetPomer(quint16 cisloPp);

    CAoUSestNavesti m_katalog;
    std::vector<CAoUSestSloupec> m_sloupce;
    quint8 m_typ = kTypPracovnik;
    quint16 m_tisk = 0;
    CBoMzdyStroj::PomerPos m_pomer{};
    bool m_maPomer = false;
    std::map<std::pair<quint16, quint16>, Radek> m_radky;
    std::map<int, qint32> m_celkem;
    // The group rows by level (stored position of the group column) and key, with their sums
    // and the other values of their last row.
    CAoUzivSestSkupiny m_skupiny;
    // The store of the report's rows, over the report data service the source was given.
    std::optional<CDBSestavyUzivSest> m_uloziste;
    std::map<quint8, std::map<QStringList, std::map<int, CAoHodnotaNavesti>>> m_hodnotySkupin;
    std::map<quint8, std::map<QStringList, std::map<int, qint32>>> m_souctySkupin;
    bool m_prijatRadek = false;
    bool m_hotovo = false;
    bool m_chyba = false;
    bool m_bezVystupu = false;
    std::unique_ptr<CBoUzivSestZapis> m_soubor;
    CAoFiltryNavesti m_filtr;
    std::map<qint16, CAoFiltryNavesti> m_filtryNavesti;
    // The item of the row being built and the list selector it was found with (8 the column's).
    const CBoMzdaS* m_polozka = nullptr;
    quint16 m_seznam = 8;
    CAoVystupUzivSest m_vystup;
    quint16 m_informace = 0;
};
