#pragma once

#include "payroll/employee/CBoDanPojisteniZdroje.h"

class CBoMesicKontext;
class CBoPracMes;

// The tax step's sources of a running program: the current period, catalogue and exchange
// rates of the context the month is computed in, the relations' stored month rows and the
// payroll engine's second history month.
class CBoDanPojisteniStav : public CBoDanPojisteniZdroje
{
public:
    CBoDanPojisteniStav() = default;
    // The sources of `mesic`, the month whose tax is computed.
    explicit CBoDanPojisteniStav(const CBoPracMes& mesic) : m_mesic(&mesic) {}

    CAoObdobi GetAktualniObdobi() override;
    const CBoSlozkyStav& GetSlozky() override;
    qint32 PrepocetNaKc(quint16 mena, const CAoObdobi& obdobi, qint32 castka) override;
    qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int rok,
                             int doMesice) override;
    const CBoPracMes* GetHistorickyMesic() override;

private:
    const CBoMesicKontext* kontext() const;

    const CBoPracMes* m_mesic = nullptr;
};
