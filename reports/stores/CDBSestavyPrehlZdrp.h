#pragma once

// The store of the health-insurance premium overview (ZSEST_PREHL_ZDRP): the relation rows of
// a run per firm, report user and data code, and the insurers' pages, counts and sums the
// printed overview reads.

#include "db/recordsets/ZsestPojistne.h"
#include "reports/stores/CAoPrehlZdrpRadek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavyPrehlZdrp
{
public:
    explicit CDBSestavyPrehlZdrp(CDBSestavy& rozsah);
    ~CDBSestavyPrehlZdrp();

    // The begin of a run's rows written one by one: the user's rows of the data code deleted.
    void BeginPrehlZdrp(quint16 kodData);
    void ClosePrehlZdrp();
    // Writes one row keyed by the report user; a failure is shown and the run goes on.
    void InsertPrehlZdrp(quint16 kodData, const PrehlZdrpZapis& radek);
    // Replaces the firm's and user's rows of the data code by the rows of a run, in one
    // transaction: a failed write leaves the previous rows and is passed on.
    void WritePrehlZdrp(quint16 kodData, const std::vector<PrehlZdrpZapis>& radky);
    // Every row of the data code, by employee and relation.
    void ReadPrehlZdrpVse(quint16 kodData, std::vector<PrehlZdrpZapis>& radky) const;
    // The health insurers that have relation rows.
    void ListPrehlZdrpPojistovny(quint16 kodData, std::vector<qint32>& pojistovny) const;
    // The number of relation rows of the insurer and the sum of their coefficients.
    void CountPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                        qint32& koeficienty, qint32& pocet) const;
    // One page (from 1) of relation rows of the insurer, by full name and relation; the
    // amounts only with `zdravotni`. A failed read throws CDaoException.
    void ReadPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                       std::vector<CAoPrehlZdrpRadek>& radky, int strana, int naStranu) const;
    // Income, employee's and employer's premium of the insurer's insured relation rows; zeros
    // without `zdravotni`.
    void SumPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast, bool zdravotni,
                      qint32& prijem, qint32& pojistZam, qint32& pojistOrg) const;

private:
    // The user's relation rows of the data code and the insurer, insured or not.
    CDaoSqlText vyber(quint16 kodData, qint32 pojistovna, bool ucast) const;

    SestavyUloziste<VazbaPrehlZdrp> m_uloziste;
};
