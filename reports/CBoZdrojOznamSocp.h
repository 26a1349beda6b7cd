#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "reports/CBoZdroj.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyOznamSocp.h"

#include <QtGlobal>
#include <optional>
#include <set>
#include <utility>

class CAoAdresa;
class CAoPracPomerS;
class CBoPracMes;
class CBoZdrojeTovarna;

// The notices of start or end of employment for the social security office (data code 81):
// per processed employee one notice for each relation that the chosen action concerns, filled
// from the master data, the addresses, the relation and the firm, written as it is made. A
// relation gets one notice per run (a later month's replaces an earlier one's); the previous
// run's notices of the firm and user go when the source opens.
class CBoZdrojOznamSocp : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 81;

    // The options come from the provider when one is given and no period-processing job runs,
    // else they are the defaults; a cancelled choice or an unknown action leaves the source
    // inactive.
    CBoZdrojOznamSocp(CDBSestavy* sestavy, const CAoZdrojParam& param,
                      const std::set<qint32>& pracovnici, IVolbyZdroju* volby);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    const CAoVolbyOznamSocp& GetVolby() const { return m_volby; }

    // Whether a date falls due for the period in use: on or after the action date (when given)
    // and in that month, or with `budouci` in a later one.
    static bool IsTermin(const COleDateTime& datum, const COleDateTime& akce,
                         const CAoObdobi& obdobi, bool budouci);
    // An address prepared for the notice: "CZ" for the Czech Republic, the house number, the
    // post office (the municipality without one), the municipality with its part, and "999 99"
    // for a foreign address without postal code.
    static CAoOznamSocpAdresa PripravitAdresu(const CAoAdresa* adresa, const QString& stat);

private:
    // The relations that directly precede or follow in the chain of continuing relations.
    const CAoPracPomerS* prvniRetezu(const CAoPracPomerS& pomer, const CBoPracMes& mesic) const;
    const CAoPracPomerS* posledniRetezu(const CAoPracPomerS& pomer, const CBoPracMes& mesic) const;
    bool isOznameni(const CAoPracPomerS& p, const CAoPracPomerS& r, const CAoPracPomerS& s,
                    const CBoPracMes& mesic) const;
    CAoOznamSocp vyplnit(const CAoPracPomerS& p, const CAoPracPomerS& r, const CAoPracPomerS& s,
                         CBoPracMes& mesic);
    void vyplnitUrad(CAoOznamSocp& o, const CBoPracMes& mesic);
    QString textStatu(quint16 kod);

    CAoVolbyOznamSocp m_volby;
    qint32 m_hodnoty = 1;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyOznamSocp> m_uloziste;
    // The employee and relation of every notice the run has written.
    std::set<std::pair<qint32, quint16>> m_zapsane;
};

// Registers the maker of the notice source with the provider of its options (null for the
// defaults).
void RegisterZdrojOznamSocp(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
