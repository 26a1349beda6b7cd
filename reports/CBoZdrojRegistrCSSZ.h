#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "platform/COleDateTime.h"
#include "reports/CBoZdroj.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include <QtGlobal>
#include <map>
#include <optional>
#include <set>
#include <utility>

class CAoAdresa;
class CAoPracPomerS;
class CBoPomerMes;
class CBoPracMes;
class CBoZdrojeTovarna;

// The register of insured persons of the social security administration (data code 34), the
// form of the months before 2009: per processed employee one registration for each relation
// that the chosen action concerns. A relation gets one registration per run (a later month
// replaces an earlier one's); the registrations of the run replace those of the previous run
// of the firm and user when the run ends, all or none. Months from 2009 on give none.
class CBoZdrojRegistrCSSZ : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 34;

    // The options come from the provider when one is given and no period-processing job runs,
    // else they are the defaults; a cancelled choice or an unknown action leaves the source
    // inactive.
    CBoZdrojRegistrCSSZ(CDBSestavy* sestavy, const CAoZdrojParam& param,
                        const std::set<qint32>& pracovnici, IVolbyZdroju* volby);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    const CAoVolbyRegistrCSSZ& GetVolby() const { return m_volby; }

    // An address block as the register keeps it: the street (else the municipality), the
    // house number, the postal code and the municipality with its part, cut to the widths of
    // the form.
    struct Adresa
    {
        QString ulice;
        QString cisdom;
        QString psc;
        QString obec;
        QString stat;
    };
    static Adresa PripravitAdresu(const CAoAdresa* adresa, const QString& stat);

private:
    bool isRegistrace(const CAoPracPomerS& p, const CBoPracMes& mesic) const;
    // The relation's start of sickness insurance; a start in a later month than the current
    // one that has none yet begins on the day the relation counts from in the month of the
    // start. Invalid when neither is known.
    COleDateTime zacatekUcasti(const CAoPracPomerS& p, const CBoPracMes& mesic) const;
    CAoRegistrCSSZ vyplnit(const CAoPracPomerS& p, CBoPracMes& w, const CBoPracMes& v,
                           const CBoPracMes& u);
    void vyplnitUrad(CAoRegistrCSSZ& o, const CBoPracMes& mesic);
    void vyplnitUvazek(CAoRegistrCSSZ& o, const CAoPracPomerS& p, const CBoPomerMes& w,
                       const CBoPomerMes& v, const CBoPomerMes& u) const;
    QString textStatu(quint16 kod);

    CAoVolbyRegistrCSSZ m_volby;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyRegistrCSSZ> m_uloziste;
    std::map<std::pair<qint32, quint16>, CAoRegistrCSSZRadek> m_registrace;
};

// Registers the maker of the register source with the provider of its options (null for the
// defaults).
void RegisterZdrojRegistrCSSZ(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
