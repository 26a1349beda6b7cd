/*
 * Obtains a relation's monthly or hourly average net earnings by reading the reliefs and tax mode
 * from the employee month and passing them to the relation month, which does the calculation.
 */
#include "reports/variables/PrumerCisty.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>

namespace {

// The reliefs of the month's tax items and the tax mode: 0 a signed declaration, 1 withheld.
struct DanPrumeru
{
    qint64 slevy = 0;
    qint64 slevaDeti = 0;
    int rezim = 1;
};

DanPrumeru danPrumeru(const CBoPracMes& mesic)
{
    CBoPracMes::DanoveUdaje dan;
    mesic.GetDanoveUdaje(true, QString(), dan);
    // The mode follows IsDanZalohou: true gives 0, false gives 1. The reliefs are passed on in
    // both cases.
    return {dan.slevy, dan.slevaDeti, mesic.IsDanZalohou() ? 0 : 1};
}

} // namespace

qint32 GetPrumerCistyMesicni(const CBoPracMes& mesic, CBoPomerMes& pomer, const CAoObdobi& obdobi)
{
    const DanPrumeru dan = danPrumeru(mesic);
    return pomer.GetPrumerCistyMesic(nullptr, 0, 0, 0, 0, dan.slevy, dan.slevaDeti, dan.rezim,
                                     obdobi);
}

qint32 GetPrumerCistyHodinovy(const CBoPracMes& mesic, CBoPomerMes& pomer, const CAoObdobi& obdobi)
{
    const DanPrumeru dan = danPrumeru(mesic);
    return pomer.GetPrumerCistyHod(nullptr, 0, 0, 0, 0, dan.slevy, dan.slevaDeti, dan.rezim,
                                   obdobi);
}
