#include "payroll/core/CAoSvatek.h"

#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CiselnikRows.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

// The period state's data set with its transaction begun; null without one.
CDaoZulpasDataFirma* svatekData(CBoCasovyStav& stav)
{
    CDaoZulpasDataFirma* data = DataCast<CDaoZulpasDataFirma>(stav.GetDataRef());
    if (!data)
        return nullptr;
    if (!data->GetTransScope().IsTransactionOpen())
        stav.BeginTrans();
    return data;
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

void CAoSvatek::DbInsert(CBoCasovyStav& stav) const
{
    if (CDaoZulpasDataFirma* data = svatekData(stav))
        data->InsertSvatek(stav.GetFirma(), CDaoSvatekRow{datum, velikonoce});
}

void CAoSvatek::DbUpdate(CBoCasovyStav& stav) const
{
    if (CDaoZulpasDataFirma* data = svatekData(stav))
        data->UpdateSvatek(stav.GetFirma(), CDaoSvatekRow{datum, velikonoce});
}

void CAoSvatek::DbDelete(CBoCasovyStav& stav) const
{
    if (CDaoZulpasDataFirma* data = svatekData(stav))
        data->DeleteSvatek(stav.GetFirma(), datum);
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
