#pragma once

// The store of the sickness-benefit lists (ZSEST_NEM_DAVKY before 2009, ZSEST_NEM_DAVKY_09 from
// 2009), per firm and report user: one row per benefit item of an office, with a sort key of
// lines in uplne_jmeno that orders the printed list and carries the identity of a benefit
// period back to the reader.

#include "db/recordsets/ZsestNemDavky.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class CBoMzdyStroj;
template <class Vazba> class CDaoSestTabulka;

class CDBSestavyNemDavky
{
public:
    explicit CDBSestavyNemDavky(CDBSestavy& rozsah);
    ~CDBSestavyNemDavky();

    // Opening removes the firm's and user's rows of the last run.
    void OpenNemDavky();
    void OpenNemDavky09();
    void CloseNemDavky();
    void CloseNemDavky09();
    // One item of the engine's open employee for the office, with the sort key of the report's
    // order (`tridit`) in uplne_jmeno, in a transaction of its own: a row the database refuses
    // is shown and the run goes on with the next item.
    void AddNemDavka(CBoMzdyStroj& stroj, const CAoNemDavkaRadek& radek, qint32 sprava,
                     qint32 pomer, quint8 tridit);
    void AddNemDavka09(CBoMzdyStroj& stroj, const CAoNemDavkaRadek09& radek, qint32 sprava,
                       qint32 pomer, quint8 tridit);
    // A row as it is written.
    using NemDavkaZapis = ::NemDavkaZapis;
    using NemDavka09Zapis = ::NemDavka09Zapis;
    NemDavkaZapis PripravitNemDavku(CBoMzdyStroj& stroj, const CAoNemDavkaRadek& radek,
                                    qint32 sprava, qint32 pomer, quint8 tridit) const;
    NemDavka09Zapis PripravitNemDavku09(CBoMzdyStroj& stroj, const CAoNemDavkaRadek09& radek,
                                        qint32 sprava, qint32 pomer, quint8 tridit) const;
    // The offices that have rows, by id.
    void LoadNemDavkySpravy(std::vector<qint32>& spravy) const;
    void LoadNemDavky09Spravy(std::vector<qint32>& spravy) const;
    // The rows of an office in the report's order (names by Czech rules) and their benefit
    // periods.
    void LoadNemDavky(qint32 sprava, std::vector<CAoNemDavkaRadek>& radky,
                      std::vector<CAoNemDavkaSkupina>& skupiny) const;
    void LoadNemDavky09(qint32 sprava, std::vector<CAoNemDavkaRadek09>& radky,
                        std::vector<CAoNemDavkaSkupina>& skupiny) const;
    // The sort keys of the two tables.
    static QString KlicNemDavky(quint8 tridit, qint32 doklad, const QString& utvar,
                                const QString& jmeno, qint32 pracovnik, qint32 pomer,
                                const CAoNemDavkaRadek& radek);
    static QString KlicNemDavky09(quint8 tridit, const QString& stred, const QString& jmeno,
                                  qint32 pomer, const CAoNemDavkaRadek09& radek);

private:
    CDaoODBCDatabase* databaze() const { return m_zaklad.GetDatabase(); }

    SestavyUlozisteZaklad m_zaklad;
    std::unique_ptr<CDaoSestTabulka<VazbaNemDavky>> m_nemDavky;
    std::unique_ptr<CDaoSestTabulka<VazbaNemDavky09>> m_nemDavky09;
};
