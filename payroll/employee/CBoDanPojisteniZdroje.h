#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>

class CBoPomerMes;
class CBoPracMes;
class CBoSlozkyStav;

// What the tax and insurance step at the end of a calculation pass reads besides the employee
// month: the current period, the wage-component catalogue, the exchange rates, the insurance
// bases the relations stored for the earlier months of the year and the engine's history
// month. The payroll engine supplies them from the period state and the open employee; tests
// supply fixed values.
class CBoDanPojisteniZdroje
{
public:
    virtual ~CBoDanPojisteniZdroje() = default;

    // The current period of the period state; a month before it is a past month.
    virtual CAoObdobi GetAktualniObdobi() = 0;
    virtual const CBoSlozkyStav& GetSlozky() = 0;
    // An amount in hundredths of the currency converted to hundredths of a crown at the rate
    // of the period; an unknown currency leaves the amount unchanged.
    virtual qint32 PrepocetNaKc(quint16 mena, const CAoObdobi& obdobi, qint32 castka) = 0;

    // Which stored bases of a relation's month rows are summed (whole crowns).
    enum class UlozeneZaklady
    {
        Soc,    // social-insurance base
        Zdr,    // health-insurance base
        SocDan, // social and pension base with their super-gross parts (from 2009)
        ZdrDan  // health base with its super-gross part (from 2009)
    };
    // The relation's stored bases of the kind of the months 1 to `doMesice` of the year; 0 for
    // an empty range.
    virtual qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int rok,
                                     int doMesice) = 0;

    // The engine's second history month (the month as stored when a past month is computed
    // again); null when there is none.
    virtual const CBoPracMes* GetHistorickyMesic() = 0;
};
