#include "common/CAoObdobi.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/PracRecordsets.h"

// The processed period of a firm that moves to another month: its configuration row and, on
// request, its employees.

namespace {

struct VazbaPocitanehoObdobi
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("pocitanymes", r.mesic);
        p("pocitanyrok", r.rok);
    }
};

} // namespace

void CDaoZulpasDataFirma::SavePocitaneObdobi(qint32 firma, const CAoObdobi& obdobi)
{
    TabulkaRadku<CAoObdobi, VazbaPocitanehoObdobi, "STAV_KONFIG">().Update(*this, {firma}, obdobi);
}

void CDaoZulpasDataFirma::SetPracPocitaneObdobi(qint32 firma, quint16 obdobiKod)
{
    CDaoPrac table(nullptr);
    CDaoRowMapper(*this).Update(table, firmaKlic(firma),
                                CDaoRowValues().Short("pocitane_obdobi", qint16(obdobiKod)));
}
