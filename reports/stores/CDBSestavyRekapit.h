#pragma once

// The store of the payroll recapitulation (ZSEST_REKAPIT): the rows of the firm and report user
// per list code, column block and running number, as the recapitulation source writes them and
// its printout and writers read them back.

#include "db/recordsets/ZsestRekapit.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <vector>

struct CAoRekapitRadek;

class CDBSestavyRekapit
{
public:
    explicit CDBSestavyRekapit(CDBSestavy& rozsah);
    ~CDBSestavyRekapit();

    // Starts the running row number (the run scope's, which every recapitulation of the
    // service numbers its rows from) at 1; with `smazat` the report user's rows of every list
    // code the firm's definitions of the source kind `kodData` have are deleted.
    void OpenRekapit(bool smazat, quint16 kodData);
    // One row: its list code, row code (0 to 4 a header line), the text of its parts each
    // ended by a line feed (the last one is not stored), the column block and the rule-line
    // code; it takes the running number. A failed insert is shown and the run goes on.
    void AddRekapitRadek(quint16 kodLst, qint32 kod, const QString& text, quint8 skupina,
                         quint8 vyska);
    // The rows of block 0 and the number of blocks of the list code (both 0 without rows).
    void CountRekapit(quint16 kodLst, qint32& radku, qint32& skupin) const;
    // The header lines (row codes 0 to 4) of block 0, which every page of a block repeats.
    qint32 CountRekapitHlavicky(quint16 kodLst) const;
    // Reads one block's rows in their running order; each text comes back as the rule-line
    // code, a line feed and the stored parts.
    void OpenRekapitSkupina(quint16 kodLst, quint8 skupina);
    bool NextRekapitRadek(qint32& kod, quint16& kodLst, QString& text);
    void CloseRekapitSkupina();
    // Every row of the list code in running order (the list is replaced).
    void ReadRekapit(quint16 kodLst, std::vector<CAoRekapitRadek>& radky) const;

private:
    CDaoSqlText filtrListu(quint16 kodLst) const;

    SestavyUloziste<VazbaRekapit> m_uloziste;
    // The rows of the open block and the next one.
    std::vector<CAoRekapitZapis> m_cteni;
    std::size_t m_dalsi = 0;
};
