#pragma once

// The stores of the social-insurance premium overview (ZSEST_PREHL_SOCP), per firm, report user
// and data code, and of its attachment for the extraordinary discount of 2009
// (ZSEST_PRILOHA_SOCP), per firm and report user: the rows of a run and the offices' pages,
// counts and sums the printed overviews and the export read.

#include "db/recordsets/ZsestPojistne.h"
#include "db/recordsets/ZsestPrilohaSocp.h"
#include "reports/stores/CAoPrehlSocpRadek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

// The seventeen premium, compensation and benefit sums of an office.
struct PrehlSocpPojistne
{
    qint32 nemppojPojistZam = 0;
    qint32 nemppojPojistOrg = 0;
    qint32 duchpojPojistOrg = 0;
    qint32 duchpojPojistZam = 0;
    qint32 nahrmzdy = 0;
    qint32 nempmesPojistSlv = 0;
    qint32 nempmimPojistSlv = 0;
    qint32 nempmesOpravaSlv = 0;
    qint32 nempmimOpravaSlv = 0;
    qint32 nemocDny = 0;
    qint32 nemocKc = 0;
    qint32 osetrovaniDny = 0;
    qint32 osetrovaniKc = 0;
    qint32 materstviN = 0;
    qint32 materstviKc = 0;
    qint32 vyrovnaniN = 0;
    qint32 vyrovnaniKc = 0;
};
class CDBSestavyPrehlSocp
{
public:
    explicit CDBSestavyPrehlSocp(CDBSestavy& rozsah);
    ~CDBSestavyPrehlSocp();

    // The begin of a run's rows written one by one: the user's rows of the data code deleted.
    void BeginPrehlSocp(quint16 kodData);
    void ClosePrehlSocp();
    // Writes one row keyed by the report user; a failure is shown and the run goes on.
    void InsertPrehlSocp(quint16 kodData, const PrehlSocpZapis& radek);
    // Replaces the firm's and user's rows of the data code by the rows of a run, in one
    // transaction: a failed write leaves the previous rows and is passed on.
    void WritePrehlSocp(quint16 kodData, const std::vector<PrehlSocpZapis>& radky);
    // Every row of the data code, by employee, relation and the order of writing.
    void ReadPrehlSocpVse(quint16 kodData, std::vector<PrehlSocpZapis>& radky) const;
    // Sickness and pension income of the office's rows in state 1 (of one employee when
    // `pracovnik` is not 0; relation rows or the employees' rows); true when a row came.
    bool SumPrehlSocpPrijmy(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                            qint32& nemPrijem, qint32& duchPrijem) const;
    // The same selection without the state condition: the premium and benefit sums.
    bool SumPrehlSocpPojistne(quint16 kodData, qint32 sprava, qint32 pracovnik, bool pomery,
                              PrehlSocpPojistne& soucty) const;
    // The offices of the overview: every office organisation of the firm with `zOrganizaci`,
    // else those with relation rows (of the employee when not 0).
    void ListPrehlSocpSpravy(quint16 kodData, std::vector<qint32>& spravy, qint32 pracovnik,
                             bool zOrganizaci) const;
    void ListPrehlSocpSpravyVse(quint16 kodData, std::vector<qint32>& spravy) const;
    // One page (from 1) of the office's relation rows by full name and relation; income and
    // employee's premium of sickness insurance when `nemocenske`, else of pension insurance.
    // A failed open is passed on; a row that cannot be read is shown and gives no rows.
    void ReadPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske, bool duchodove,
                       std::vector<CAoPrehlSocpRadek>& radky, int strana, int naStranu) const;
    void SumPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske, bool duchodove,
                      qint32& prijem, qint32& pojistZam) const;
    // Relation rows, or employees with `zaPracovniky` (then split by the discount), of the
    // office; with `koefDen` only rows with a day coefficient. With `osoby` each employee counts
    // once however many relations he has, without the split by the discount.
    void CountPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske, bool duchodove,
                        bool zaPracovniky, bool sleva, bool koefDen, qint32& pocet,
                        bool osoby = false) const;

private:
    // The user's rows of the data code of one social security office, the values bound.
    CDaoSqlText spravaVyber(quint16 kodData, qint32 sprava) const;
    // Its relation rows, insured or not, with (or without) the insurances asked for.
    CDaoSqlText vyber(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                      bool duchodove) const;

    SestavyUloziste<VazbaPrehlSocp> m_uloziste;
};

class CDBSestavyPrilohaSocp
{
public:
    explicit CDBSestavyPrilohaSocp(CDBSestavy& rozsah);
    ~CDBSestavyPrilohaSocp();

    // The open of a run: the firm's and user's rows of an earlier run deleted.
    void OpenPrilohaSocp();
    // Appends the rows of a run, each on its own: a row the database refuses is shown and the
    // others are still written.
    void WritePrilohaSocp(const std::vector<PrilohaSocpZapis>& radky);
    // The rows by office and period.
    void ReadPrilohaSocp(std::vector<PrilohaSocpZapis>& radky) const;
    // The rows of one office by period; of two rows of a period the first read stays.
    void ReadPrilohaSocp(qint32 sprava, std::map<qint16, PrilohaSocpZapis>& mesice) const;
    // The social-security offices of the appendix: with `vsechny` every office the firm
    // records, whether it has rows or not; else each office with rows of the firm and user,
    // once.
    void ListSpravy(bool vsechny, std::vector<qint32>& spravy) const;

private:
    SestavyUloziste<VazbaPrilohaSocp> m_uloziste;
};
