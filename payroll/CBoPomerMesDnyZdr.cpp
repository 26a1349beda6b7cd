// The days of the month on which a relation runs, for the health-insurer notices that the
// employee month rebuilds from the marks of all its relations.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/CBoPomerMes.h"

namespace {

bool dnyZdrPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The relation is in force on the day (an empty start counts as the earliest, an empty end as
// the latest day).
bool dnyZdrPlatnyDne(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    return !IsDatumLessOd(den, pomer.praczac) && !IsDatumGreaterDo(den, pomer.prackon);
}

COleDateTime dnyZdrDen(const CAoObdobi& obdobi, int den)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
}

int dnyZdrPocet(const CAoObdobi& obdobi)
{
    return GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic());
}

} // namespace

bool CBoPomerMes::OznacDnyPomeru(const CBoPracMes&, const CAoObdobi& obdobi, bool& predchozi,
                                 bool& dalsi, std::array<quint8, 31>& dny) const
{
    const CAoPracPomerS* pomer = GetPomer();
    if (!pomer)
        return false;
    if (!predchozi) {
        const CAoObdobi minuly = obdobi.GetPrev();
        predchozi = dnyZdrPlatnyDne(*pomer, dnyZdrDen(minuly, dnyZdrPocet(minuly)));
    }
    if (!dalsi)
        dalsi = dnyZdrPlatnyDne(*pomer, dnyZdrDen(obdobi.GetNext(), 1));

    const COleDateTime prvniDen = dnyZdrDen(obdobi, 1);
    const COleDateTime posledniDen = dnyZdrDen(obdobi, dnyZdrPocet(obdobi));
    const bool zacinaVMesici = dnyZdrPlatne(pomer->praczac) && !(pomer->praczac < prvniDen) &&
                               !(posledniDen < pomer->praczac);
    COleDateTime od;
    if (zacinaVMesici)
        od = pomer->zdrpzac;
    else
        od = IsDatumLessOd(prvniDen, pomer->praczac) ? pomer->praczac : prvniDen;
    if (!dnyZdrPlatne(od))
        return false;
    COleDateTime doDne = posledniDen;
    if (dnyZdrPlatne(pomer->prackon) && pomer->prackon < doDne)
        doDne = pomer->prackon;
    if (doDne < prvniDen)
        return false;
    // A start of health insurance before the month marks from the month's first day.
    if (od < prvniDen)
        od = prvniDen;
    for (COleDateTime den = od; !(doDne < den); AddDny(den, 1)) {
        quint8& znacka = dny[std::size_t(den.GetDay() - 1)];
        if (znacka < 1)
            znacka = 1;
    }
    return true;
}
