#pragma once

// The store of the annual payroll record sheet (ZSEST_MLMESICE, ZSEST_MLPOMERY, ZSEST_MLNEPRIT,
// ZSEST_MLNEZDAN) and of its personal blocks (ZSEST_MLPRACOV), one set of rows per firm and
// report user: the month lines, relations, absences and tax allowances of each employee of the
// last run, read back employee by employee by the printed sheet.

#include "db/recordsets/ZsestMzdovyList.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <vector>

class CDBSestavyMzdList
{
public:
    explicit CDBSestavyMzdList(CDBSestavy& rozsah);
    ~CDBSestavyMzdList();

    // With `vyprazdnit` the report user's rows of the four tables are deleted first.
    void OpenMzdList(bool vyprazdnit);
    void CloseMzdList();
    // One line of the sheet: its key group (0 the employee, a relation number, 65536 and up
    // the income tax), its row code, the month of a correction ("%4d/%02d", empty for the
    // year's own line), the twelve month texts and the total. A failed insert is shown and
    // the run goes on.
    void AddMlMesiceRadek(qint32 pracovnik, qint32 skupina, qint32 kod, const QString& oprava,
                          const std::array<QString, 12>& mesice, const QString& celkem);
    // One employment relation of the employee.
    void AddMlPomeryRadek(const CAoMlPomerRadek& radek);
    // One absence or compensation item of a relation month.
    void AddMlNepritRadek(const CAoMlNepritRadek& radek);
    // One tax allowance of the year: the two-line name (sort number, name), the birth number,
    // the group (0 a reduction of the tax base, 1 a tax credit) with its reason, the date it
    // applies to and the amount in crowns.
    void AddMlNezdanRadek(qint32 pracovnik, const QString& jmeno, const QString& rodneCislo,
                          int skupina, const QString& duvod, const QString& snizDo,
                          const QString& castka);
    // Readers of one employee's rows; `jenKlice` reads the key group, code and correction
    // only and leaves the texts as they were.
    void OpenMlMesice(qint32 pracovnik, bool jenKlice);
    bool NextMlMesiceRadek(qint32& skupina, qint32& kod, QString& oprava,
                           std::array<QString, 12>& mesice, QString& celkem);
    void CloseMlMesice();
    // In the order of the relation numbers; `jenKlice` reads the number alone and leaves the
    // rest of the record as it was.
    void OpenMlPomery(qint32 pracovnik, bool jenKlice);
    bool NextMlPomeryRadek(CAoMlPomerRadek& radek);
    void CloseMlPomery();
    // In the order of the two-line names.
    void OpenMlNezdan(qint32 pracovnik);
    bool NextMlNezdanRadek(QString& jmeno, QString& rodneCislo, int& skupina, QString& duvod,
                           QString& snizDo, QString& castka);
    void CloseMlNezdan();
    // The personal blocks of the sheet (ZSEST_MLPRACOV): with `vyprazdnit` the report user's
    // rows are deleted first.
    void OpenPracovnici(bool vyprazdnit);
    // One employee's block; a failed insert is shown and the run goes on.
    void AddPracovnikRadek(const CAoMlPracovnikRadek& radek);
    // The employees with a personal block, by name (Czech order).
    std::vector<qint32> ListPracovnici();
    // The employee's block with the birth number shown with its slash; false (the record as it
    // was) without a row.
    bool ReadPracovnik(qint32 pracovnik, CAoMlPracovnikRadek& radek);
    // The employee's absence rows by their first day, then relation.
    std::vector<CAoMlNepritRadek> ListMlNeprit(qint32 pracovnik);
    // The employee's allowances of group 0, or with `dalsi` of the groups after it.
    qint32 CountMlNezdan(qint32 pracovnik, bool dalsi);

private:
    CDaoODBCDatabase* databaze() const { return m_zaklad.GetDatabase(); }
    QString uzivFiltr() const;

    SestavyUlozisteZaklad m_zaklad;
    SestavyUloziste<VazbaMlMesice> m_mesice;
    SestavyUloziste<VazbaMlPomery> m_pomery;
    SestavyUloziste<VazbaMlNeprit> m_neprit;
    SestavyUloziste<VazbaMlNezdan> m_nezdan;
    SestavyUloziste<VazbaMlPracovnik> m_pracovnici;
    // The rows of the open readers, and the next one of each.
    std::vector<CAoMlMesiceRadek> m_mlMesice;
    std::size_t m_mlMesiceDalsi = 0;
    std::vector<CAoMlPomerRadek> m_mlPomery;
    std::size_t m_mlPomeryDalsi = 0;
    std::vector<CAoMlNezdanRadek> m_mlNezdan;
    std::size_t m_mlNezdanDalsi = 0;
    bool m_mlJenKlice = false;
    bool m_mlPomeryJenKlice = false;
};
