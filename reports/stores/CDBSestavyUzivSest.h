#pragma once

// The store of the user reports' rows (ZSEST_UZIV_SEST), per firm, report user and report
// number: written while a run goes on with negative numbers in the order of writing, numbered
// finally when it ends, read by the printed report and the exports.

#include "db/recordsets/CAoUzivSestRadek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

class CAoUSestSloupec;

class CDBSestavyUzivSest
{
public:
    // The texts of one group row's key by column position, which the group rows of a user
    // report show in place of their caption.
    class CAoGrpValues
    {
    public:
        virtual ~CAoGrpValues() = default;
        void Clear() { m_hodnoty.clear(); }
        void SetValue(qint32 sloupec, const QString& text) { m_hodnoty[sloupec] = text; }
        // An empty text for a position never set (which stays unset).
        QString GetValue(qint32 sloupec) const
        {
            const auto it = m_hodnoty.find(sloupec);
            return it == m_hodnoty.end() ? QString() : it->second;
        }

    private:
        std::map<qint32, QString> m_hodnoty;
    };

    explicit CDBSestavyUzivSest(CDBSestavy& rozsah);
    ~CDBSestavyUzivSest();

    // A run of the report begins: its old rows are deleted and its row numbers restart at -1.
    void BeginUzivSest(quint16 kodLst);
    void DeleteUzivSest(quint16 kodLst);
    // Writes the row: unless `ponechatCislo`, the grand total gets its placeholder number and
    // any other row the next number of its report (-1, -2, ...), written back into the row.
    // Cells are cut to 255 characters (251 and "..."), an empty cell is NULL. A failed write
    // is shown in the database-error dialog and passed on (CDaoException); the caller rolls
    // the report back.
    void AddUzivSestRadek(CAoUzivSestRadek& radek, bool ponechatCislo = false);
    // One data row per entry of `radky`, in key order, each in its own transaction; a row that
    // cannot be written is passed on as well, so that no report goes out without it.
    void AddUzivSestRadky(quint16 kodLst, qint32 pracovnik, const QString& jmeno,
                          const std::map<qint32, QStringList>& radky, bool ponechatCislo = false);
    void EndUzivSest();
    // The heading becomes row 1 and the grand total row `posledni`.
    void SetUzivSestKrajniCisla(quint16 kodLst, qint32 posledni);
    // Final numbering in the order of writing: data, group and empty rows take the absolute
    // values of their numbers.
    void RenumberUzivSestAbs(quint16 kodLst);
    // Final numbering in the order of `trideni` (an ORDER BY text the source composes from its
    // columns): data rows from 2, and after the last row of each group a pair of numbers for
    // every level that ends there, innermost first, written into the group rows of `skupiny`
    // (created when missing). `sloupce` are the stored columns: bit 0 a key column, bit 14 a
    // group column.
    // With `mensi` the rows read in that order are sorted again by their cells (stable), where
    // the database cannot order them as the report wants.
    // A read the database refuses is shown with its statement and passed on.
    void
    RenumberUzivSest(quint16 kodLst, const QString& trideni, CAoUzivSestSkupiny* skupiny,
                     const std::vector<CAoUSestSloupec>& sloupce,
                     const std::function<bool(const QStringList&, const QStringList&)>& mensi = {});
    // Rows of the report: every row when `a` is -1, of kind a when only `b` is -1, of kind a or
    // b otherwise.
    qint32 CountUzivSest(quint16 kodLst, int a, int b) const;
    // Rows numbered from `od` to `po`, without the kind `bez` unless it is -1.
    qint32 CountUzivSestRozsah(quint16 kodLst, int bez, qint32 od, qint32 po) const;
    // The rows of kind a or b, of kind a, or (a = -1) numbered from `od` to `po`, in row order,
    // with `n` cells each.
    void LoadUzivSest(quint16 kodLst, qint32 od, qint32 po, int a, int b, int n,
                      std::vector<CAoUzivSestRadek>& radky) const;
    // The columns of the report: up to the last heading text that is set, at most `max` (0
    // without a heading row); a column with an empty heading between others is not lost.
    quint8 GetUzivSestPocetSloupcu(quint16 kodLst, int max) const;
    qint32 CountUzivSestPrac(quint16 kodLst, qint32 pracovnik, quint8 typ) const;
    // Adds the employee's rows of the kind to the map by row number (an entry present stays);
    // n = 0 reads the report's columns.
    void LoadUzivSestPrac(std::map<qint32, CAoUzivSestRadek>& radky, quint16 kodLst,
                          qint32 pracovnik, quint8 typ, int n) const;
    QString GetUzivSestJmeno(quint16 kodLst, qint32 pracovnik, quint8 typ) const;
    // The employees who have rows of the kind, in ascending id.
    std::vector<qint32> ListUzivSestPracovnici(quint16 kodLst, quint8 typ) const;

private:
    // The rows of one report, the firm, the user and the report number bound.
    CDaoSqlText vyber(quint16 kodLst) const;
    // The first row of the read, when there is one; a failure is passed on unshown.
    void prvni(const SestavyDotaz& dotaz,
               const std::function<void(CDaoODBCRecordset&)>& radek) const;
    // Column "pocet" of the first row of the read (0 without one).
    qint32 pocet(const SestavyDotaz& dotaz) const;

    SestavyUlozisteZaklad m_uloziste;
    // The next row number of each report written through this store.
    std::map<quint16, qint32> m_citace;
    qint32 m_otevreno = 0;
};
