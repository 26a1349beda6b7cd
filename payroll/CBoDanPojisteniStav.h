#pragma once

#include "payroll/CBoDanPojisteniZdroje.h"

// The tax step's sources of a running program: the period state's current period, catalogue
// and exchange rates, the relations' stored month rows and the payroll engine's second
// history month.
class CBoDanPojisteniStav : public CBoDanPojisteniZdroje
{
public:
    CAoObdobi GetAktualniObdobi() override;
    const CBoSlozkyStav& GetSlozky() override;
    qint32 PrepocetNaKc(quint16 mena, const CAoObdobi& obdobi, qint32 castka) override;
    qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int rok,
                             int doMesice) override;
    const CBoPracMes* GetHistorickyMesic() override;
};
