#pragma once

#include "db/recordsets/ZsestNemDavky.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyNemDavky.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CBoInterval09;
class CBoNeprS;
class CBoPomerMes;
class CBoZdrojeTovarna;

// The list of sickness benefits and wage compensations under the rules before 2009 (data code
// 9): per processed employee one row for each benefit item of the month, absences of
// components 2400 to 2599 and the settlements 2800 to 2899, each written as it is made; the
// previous run's rows of the firm and user go when the source opens.
class CBoZdrojNemDavky : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 9;

    CBoZdrojNemDavky(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

private:
    void pridatPomer(CBoPomerMes& mes, quint16 pomer, qint32 sprava);

    quint8 m_tridit;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyNemDavky> m_uloziste;
};

// The list under the sickness insurance from 2009 (data code 91): the entered absences of
// components 2300 to 2399, the employer's computed wage compensations and the settlements of
// wage compensation, with the reduced daily or hourly base of each compensation; each row
// written as it is made.
class CBoZdrojNemDavky09 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 91;

    CBoZdrojNemDavky09(CDBSestavy* sestavy, const CAoZdrojParam& param,
                       const CAoSestParam* definice);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // One row of a benefit item: `kod` the benefit it is listed under, `plat` the relation
    // month's average hourly earnings (item 6002, hundredths). Nothing without an item or
    // an interval engine.
    void AddDavka(quint16 pomer, quint16 kod, qint32 plat, const CBoNeprS* polozka,
                  const CBoInterval09* interval);
    // The reduced daily base (relations of kinds 6, 9 and 10) or hourly base (the others) of
    // a wage compensation, crowns.
    double GetDenniZaklad(const CBoNeprS& polozka, const CBoInterval09& interval) const;

private:
    void pridatPomer(CBoPomerMes& mes, quint16 pomer);

    quint8 m_tridit;
    qint32 m_sprava = 0;
    CBoPomerMes* m_pomerMes = nullptr;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyNemDavky> m_uloziste;
};

// Registers the makers of the two sickness-benefit sources.
void RegisterZdrojeNemDavek(CBoZdrojeTovarna& tovarna);
