/*
 * Picks one absence item out of a list and hands back its start, end or code. Each search walks
 * the whole list and lets a later match overwrite an earlier one, so the order of the list decides
 * which item wins. They share one test of origin, start month and mask bits. The start search
 * alone also looks at the absence carried over in the relation month, so that an item continuing
 * it does not pass for a new one.
 */
#include "reports/variables/NepritomnostiMaska.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracNepritS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeSpan.h"

namespace {

// For mask 0x30 a component with 0x20 alone fails. A mask of 0 asks for no bit, so the code then
// plays no part.
bool maskaShoda(const CBoNeprS& p, quint32 maska, const CAoObdobi& obdobi,
                const CBoSlozkyStav& slozky)
{
    return p.odkud == 0 && p.zacatek.IsValidDate() && p.zacatek.GetMonth() == obdobi.GetMesic() &&
           (slozky.GetInfSumace(p.kod) & maska) == maska;
}

// Whether the item goes on with the carried absence: it begins within the carried absence or
// on the day after its end.
bool pokracujeNepritomnost(const CBoNeprS& p, const CBoNeprS& prenesena)
{
    if (!prenesena.zacatek.IsValidDate() || !prenesena.konec.IsValidDate())
        return false;
    // A carried absence that ends on the 10th still takes in an item from the 11th, but not one
    // from the 12th.
    const COleDateTime dalsiDen = prenesena.konec + COleDateTimeSpan(1, 0, 0, 0);
    return p.zacatek >= prenesena.zacatek && p.zacatek <= dalsiDen;
}

// The mark is added to the code: an unpaid 2301 comes out as 2301 + 65536 = 67837.
qint32 kodNepritomnosti(const CBoNeprS& p)
{
    qint32 kod = p.kod;
    if (CAoPracNepritS::IsKodNahrada(p.kod)) {
        if (p.hodnota == 0)
            kod += kKodNeplaceno;
    } else if (CAoPracNepritS::IsKodDavka(p.kod)) {
        if (p.sazba == 0 || (p.informace & 0x0004) != 0)
            kod += kKodNeplaceno;
    }
    return kod;
}

} // namespace

bool FindDatumNepritomnostiPomer(const CBoPomerMes& mes, const std::list<CBoNeprS>& polozky,
                                 quint32 maska, const CAoObdobi& obdobi,
                                 const CBoSlozkyStav& slozky, COleDateTime& datum)
{
    datum = InitDatumNull();
    const std::optional<CBoNeprS>& prenesena = mes.m_pNavazNeprSum;
    // The carried absence counts only up to the month of its end.
    const bool porovnat = prenesena && prenesena->konec.IsValidDate() &&
                          !obdobi.IsAfter(GetObdobiDatumu(prenesena->konec));
    for (const CBoNeprS& p : polozky) {
        if (!maskaShoda(p, maska, obdobi, slozky))
            continue;
        const bool pokracuje = prenesena && porovnat &&
                               IsObeSumace8(slozky, prenesena->kod, p.kod) &&
                               pokracujeNepritomnost(p, *prenesena);
        // A continuing item is passed over without clearing the date, so the start of an earlier
        // matching item stays.
        if (!pokracuje)
            datum = p.zacatek;
    }
    return datum.IsValidDate();
}

bool FindKonecNepritomnosti(const std::list<CBoNeprS>& polozky, quint32 maska,
                            const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                            COleDateTime& datum)
{
    datum = InitDatumNull();
    for (const CBoNeprS& p : polozky)
        if (maskaShoda(p, maska, obdobi, slozky))
            datum = p.konec;
    return datum.IsValidDate();
}

bool FindKodNepritomnosti(const std::list<CBoNeprS>& polozky, quint32 maska,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint32& kod)
{
    kod = 0;
    for (const CBoNeprS& p : polozky)
        if (maskaShoda(p, maska, obdobi, slozky))
            kod = kodNepritomnosti(p);
    return kod != 0;
}

bool FindKodNepritomnostiDoKonce(const std::list<CBoNeprS>& polozky, quint32 maska,
                                 const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint32& kod)
{
    kod = 0;
    // An item that runs on past this day does not match, as its end must equal it.
    const COleDateTime posledni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                                            GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok()));
    for (const CBoNeprS& p : polozky)
        if (maskaShoda(p, maska, obdobi, slozky) && p.konec.IsValidDate() && p.konec == posledni)
            kod = kodNepritomnosti(p);
    return kod != 0;
}
