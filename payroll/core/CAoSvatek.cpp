#include "payroll/core/CAoSvatek.h"

#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CiselnikRows.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

// The data set of the current firm with its transaction begun; null without a period state.
CDaoZulpasDataFirma* svatekData()
{
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (!stav || !CBoCasovyStav::GetData<CDaoZulpasDataFirma>())
        return nullptr;
    if (!CBoCasovyStav::GetData<CDaoZulpasDataFirma>()->GetTransScope().IsTransactionOpen())
        stav->BeginTrans();
    return CBoCasovyStav::GetData<CDaoZulpasDataFirma>();
}

} // namespace

CAoSvatek::CAoSvatek(int rok, int mesic, int den, quint8 velikonoce)
    : datum(rok && mesic && den ? InitDatum(rok, mesic, den) : InitDatumNull()),
      velikonoce(velikonoce)
{
}

bool CAoSvatek::IsBefore(const CAoSvatek& other) const
{
    if (IsDatumLessDo(datum, other.datum))
        return true;
    return IsDatumEqual(datum, other.datum) && velikonoce < other.velikonoce;
}

bool CAoSvatek::IsAfter(const CAoSvatek& other) const
{
    if (IsDatumGreaterDo(datum, other.datum))
        return true;
    return IsDatumEqual(datum, other.datum) && velikonoce > other.velikonoce;
}

void CAoSvatek::DbInsert() const
{
    if (CDaoZulpasDataFirma* data = svatekData())
        data->InsertSvatek(CBoCasovyStav::GetFirmaId(), CDaoSvatekRow{datum, velikonoce});
}

void CAoSvatek::DbUpdate() const
{
    if (CDaoZulpasDataFirma* data = svatekData())
        data->UpdateSvatek(CBoCasovyStav::GetFirmaId(), CDaoSvatekRow{datum, velikonoce});
}

void CAoSvatek::DbDelete() const
{
    if (CDaoZulpasDataFirma* data = svatekData())
        data->DeleteSvatek(CBoCasovyStav::GetFirmaId(), datum);
}

bool IsSvatekParBefore(const CAoSvatekPar& a, const CAoSvatekPar& b)
{
    if (a.first.IsBefore(b.first))
        return true;
    return a.first == b.first && a.second.IsBefore(b.second);
}

bool IsSvatekParAfter(const CAoSvatekPar& a, const CAoSvatekPar& b)
{
    if (a.first.IsAfter(b.first))
        return true;
    return a.first == b.first && a.second.IsAfter(b.second);
}
