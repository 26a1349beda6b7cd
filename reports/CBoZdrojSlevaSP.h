#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/ZsestSlevaSP.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavySlevaSP.h"

#include <QtGlobal>
#include <list>
#include <optional>
#include <vector>

class CBoMzdaS;
class CBoPracMes;
class CBoZdrojeTovarna;

// The list of insured employees with the social-insurance premium discount (data code 94): per
// employee one row of the last month processed, with the discount items of the month, their
// 3.3 % maximum and the conditions its relations meet. The rows of the run replace those of the
// previous run of the firm and user when the run ends, all or none.
class CBoZdrojSlevaSP : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 94;

    CBoZdrojSlevaSP(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    void FlushData() override;

    const CAoSlevaSPRadek& GetRadek() const { return m_radek; }

    // Adds the month's own discount and correction items of the employee's tax and insurance
    // list to the row (step by step as the list lies); the discount items only in the months
    // they belong to. True when a discount item counted.
    static bool SectiPolozky(const std::list<CBoMzdaS>& dane, const CAoObdobi& obdobi,
                             bool mimoradna, CAoSlevaSPRadek& radek);
    // The 3.3 % of 2009 of a decisive base, rounded up in magnitude; 0 in other years.
    static qint32 GetMaximum(qint32 zaklad, const CAoObdobi& obdobi);

protected:
    CBoZdrojSlevaSP(CDBSestavy* sestavy, const CAoZdrojParam& param, bool mimoradna);

private:
    // Whether the discount items of the period count (the extraordinary discount only in
    // January to July 2009).
    bool isObdobiSlev() const;
    void podminkyPomeru(CBoPracMes& mesic);

    bool m_mimoradna;
    CAoObdobi m_obdobi;
    CAoSlevaSPRadek m_radek;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavySlevaSP> m_uloziste;
    // The run's rows, written together when the run ends: the list of the discounts goes with the
    // premium overview, and one stopped or failed midway would otherwise leave some employees'
    // rows that the print and the export later take for the firm's whole month.
    std::vector<CDBSestavySlevaSP::SlevaSPZapis> m_radky;
};

// The extraordinary discount of January to July 2009 (data code 93), claimed in August 2009.
class CBoZdrojMSlevaSP : public CBoZdrojSlevaSP
{
public:
    static constexpr quint16 kKodData = 93;

    CBoZdrojMSlevaSP(CDBSestavy* sestavy, const CAoZdrojParam& param)
        : CBoZdrojSlevaSP(sestavy, param, true)
    {
    }
};

// Registers the makers of the discount sources.
void RegisterZdrojeSlevSP(CBoZdrojeTovarna& tovarna);
