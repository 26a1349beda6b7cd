/*
 * Sums the time or the working days of absences that begin in a given month. Both sums pick items
 * by the same three tests: correction selector, caller's test and start month. The day count then
 * clips each item to the requested days and hands the rest to GetPracDnyMezi, which narrows it to
 * the relation's span and asks the relation month for the working days.
 */
#include "reports/variables/DnyNepritomnosti.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "reports/variables/HodnotyPolozek.h"

#include <algorithm>

namespace {

// An absence running from 28 April to 5 May therefore counts for April only.
bool ZacinaVObdobi(const CBoNeprS& n, const CAoObdobi& obdobi)
{
    return n.zacatek.GetStatus() == COleDateTime::valid && n.zacatek.GetYear() == obdobi.rok &&
           n.zacatek.GetMonth() == obdobi.mesic;
}

// `mimo` stands in for an invalid date or one in another month: 0 where that means no limit, the
// month's last day for an absence's end.
int DenVMesici(const COleDateTime& datum, const CAoObdobi& obdobi, int mimo)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return mimo;
    if (datum.GetYear() == obdobi.rok && datum.GetMonth() == obdobi.mesic)
        return datum.GetDay();
    return mimo;
}

} // namespace

qint32 GetPracDnyMezi(const CBoPomerMes& mes, int od, int do_, const CAoObdobi& obdobi)
{
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    int prvni = od <= 0 ? 1 : od;
    int posledni = do_ <= 0 ? dnu : std::min(do_, dnu);
    if (const CAoPracPomerS* pomer = mes.GetPomer()) {
        int zacatek = 0;
        int konec = 0;
        GetRozpetiPomeru(*pomer, obdobi, zacatek, konec);
        prvni = std::max(prvni, zacatek <= 0 ? 1 : zacatek);
        posledni = std::min(posledni, konec <= 0 ? dnu : konec);
    }
    // Beyond this check 1 <= prvni <= posledni <= dnu holds, so both dates built below exist in
    // the month.
    if (prvni > posledni)
        return 0;
    return mes.GetPocetPracDnu(InitDatum(obdobi.rok, obdobi.mesic, quint16(prvni)),
                               InitDatum(obdobi.rok, obdobi.mesic, quint16(posledni)), 0);
}

void GetRozpetiPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, int& od, int& do_)
{
    od = 0;
    do_ = 0;
    switch (pomer.GetStavObdobi(obdobi)) {
    case 1:
        od = DenVMesici(pomer.praczac, obdobi, 0);
        break;
    case 2:
        do_ = DenVMesici(pomer.prackon, obdobi, 0);
        break;
    case 3:
        od = DenVMesici(pomer.praczac, obdobi, 0);
        do_ = DenVMesici(pomer.prackon, obdobi, 0);
        break;
    case 0:
        break;
    default:
        // An empty span, since 0 would mean no limit: GetPracDnyMezi gets a first day of at least
        // 32 and a last day of at most 31, hence 0 days.
        od = 32;
        do_ = 31;
        break;
    }
}

// Takes an item's whole time, even when the absence runs past the month's end.
qint32 SumCasNepritomnostiObdobi(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                 const TestNepritomnosti& test, quint16 oprava)
{
    qint32 suma = 0;
    for (const CBoNeprS& n : neprit)
        if (MatchOprava(n, oprava) && test(n) && ZacinaVObdobi(n, obdobi))
            suma += qint32(quint32(n.pocjed) & 0xFFFF);
    return suma;
}

qint32 GetDnyNepritomnostiRozpeti(const CBoPomerMes& mes, int od, int do_,
                                  const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                  const TestNepritomnosti& test, quint16 oprava)
{
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    qint32 suma = 0;
    for (const CBoNeprS& n : neprit) {
        if (!MatchOprava(n, oprava) || !test(n) || !ZacinaVObdobi(n, obdobi))
            continue;
        const int zacatek = n.zacatek.GetDay();
        const int konec = DenVMesici(n.konec, obdobi, dnu);
        const int prvni = std::max(od <= 0 ? 1 : od, zacatek);
        const int posledni = std::min(do_ <= 0 ? dnu : do_, konec);
        // Both bounds are at least 1, so GetPracDnyMezi cannot read them as "no limit". Items are
        // added separately: a day covered by two absences counts twice.
        if (prvni <= posledni)
            suma += GetPracDnyMezi(mes, prvni, posledni, obdobi);
    }
    return suma;
}
