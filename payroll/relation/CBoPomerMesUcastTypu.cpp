// The monthly participation tests of a relation month by its participation type (from 2009)
// and by the relation's income of the month.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/Svatky.h"

namespace {

bool ucastTypuPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Another relation of the employee month that began by `datum`, ended at most six months
// before it, and takes part in sickness insurance by its start date or by its type.
bool ucastTypuZJinehoPomeru(const CBoPracMes* mesic, const CAoObdobi& obdobi, quint16 cisloPp,
                            const COleDateTime& datum)
{
    if (!mesic)
        return false;
    for (const CBoPomerMes& jiny : mesic->m_pomery) {
        const CAoPracPomerS* pomer = jiny.GetPomer();
        if (!pomer || pomer->cislo_pp == cisloPp)
            continue;
        if (IsDatumGreaterOd(pomer->praczac, datum))
            continue;
        if (ucastTypuPlatne(pomer->prackon) && ucastTypuPlatne(datum)) {
            COleDateTime konec = pomer->prackon;
            SetDatumNormalized(konec, konec.GetYear(), konec.GetMonth() + 6, konec.GetDay());
            if (konec < datum)
                continue;
        }
        if (pomer->IsUcastNemocDatum(obdobi) || pomer->IsUcastNemocTyp(obdobi))
            return true;
    }
    return false;
}

// Codes 0 and 4 take part; short-term employment without participation (2) only through
// another relation; small-scope (1) and short-term with participation by income (3) do not.
bool ucastTypuPravidlo(const CBoPomerMes& mes, int kod, const CAoObdobi& obdobi,
                       const CBoPracMes* mesic)
{
    switch (kod) {
    case 0:
    case 4:
        return true;
    case 2: {
        const CAoPracPomerS* pomer = mes.GetPomer();
        return pomer && ucastTypuZJinehoPomeru(mesic, obdobi, mes.GetCisloPomeru(), pomer->praczac);
    }
    default:
        return false;
    }
}

// The relation's income of the month: its own wage and absence items while it takes part in
// pension insurance; before 2008 with its own tax and insurance items.
qint64 ucastTypuPrijem(const CBoPomerMes& mes, const CAoObdobi& obdobi)
{
    qint64 prijem = 0;
    if (mes.IsPojSoc()) {
        for (const CBoMzdaS& polozka : mes.m_mzdy)
            if (polozka.odkud == 0)
                prijem += polozka.hodnota;
        for (const CBoNeprS& neprit : mes.m_neprit)
            if (neprit.odkud == 0)
                prijem += neprit.hodnota;
    }
    if (obdobi.GetRok() < 2008) {
        for (const CBoMzdaS& polozka : mes.m_vysledky) {
            if (polozka.odkud != 0)
                break;
            prijem += polozka.hodnota;
        }
    }
    return prijem;
}

} // namespace

bool CBoPomerMes::IsKratkodobe(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) && GetTypUcastiKod(obdobi) >= 2;
}

bool CBoPomerMes::IsUcastNemocPomeru(const CAoObdobi& obdobi, const CBoPracMes* mesic) const
{
    const quint16 priznaky = GetPomer() ? GetPomer()->GetPriznakyUcasti() : 0;
    if (!IsObdobiOd2009(obdobi))
        return (priznaky & 0x0001) == 0;
    if ((priznaky & 0x0021) != 0)
        return false;
    const quint8 bity = GetPomer() ? GetPomer()->GetTypUcastiBity(obdobi) : 0;
    return ucastTypuPravidlo(*this, MapTypUcastiKod(bity), obdobi, mesic);
}

bool CBoPomerMes::IsUcastNemocMesice(const CAoObdobi& obdobi, const CBoPracMes* mesic) const
{
    if (!IsObdobiOd2009(obdobi))
        return IsUcastSoc(obdobi);
    if (!IsUcastSoc(obdobi))
        return false;
    return ucastTypuPravidlo(*this, GetTypUcastiKod(obdobi), obdobi, mesic) ||
           (GetPomer() && ucastTypuPlatne(GetPomer()->nempzac));
}

bool CBoPomerMes::IsUcastZdrMesice(const CAoObdobi& obdobi, const CBoPracMes* mesic) const
{
    if (!IsObdobiOd2009(obdobi))
        return IsUcastZdr();
    return IsUcastZdr() && ucastTypuPravidlo(*this, GetTypUcastiKod(obdobi), obdobi, mesic);
}

bool CBoPomerMes::IsUcastNemocPlna(const CAoObdobi& obdobi, const CBoPracMes* mesic) const
{
    return IsObdobiOd2009(obdobi) && !IsMalyRozsah(obdobi) && IsUcastNemocMesice(obdobi, mesic);
}

bool CBoPomerMes::IsMalyRozsahNad2000(const CAoObdobi& obdobi, const CBoPracMes* mesic) const
{
    return IsObdobiOd2009(obdobi) && IsMalyRozsah(obdobi) && IsPrijem2000(obdobi, mesic);
}

bool CBoPomerMes::IsPrijem2000(const CAoObdobi& obdobi, const CBoPracMes*) const
{
    const qint64 prijem = ucastTypuPrijem(*this, obdobi);
    return IsObdobiOd2009(obdobi) ? prijem >= 2000 : prijem != 0;
}

namespace {

// A derived start replaces the stored one when that is empty or lies after the month's first
// day; an empty one only withdraws a start that lies in the month.
void ucastTypuNahrad(COleDateTime& datum, const COleDateTime& nove, const CAoObdobi& obdobi)
{
    if (ucastTypuPlatne(nove)) {
        if (!ucastTypuPlatne(datum) ||
            IsDatumGreaterDo(datum, InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1)))
            datum = nove;
    } else if (!ucastTypuPlatne(datum) || IsDatumInObdobi(datum, obdobi)) {
        datum = nove;
    }
}

} // namespace

void CBoPomerMes::NastavDataUcasti(const CAoObdobi& obdobi, const CBoPracMes* mesic, bool minuly,
                                   bool preskocit)
{
    CAoPracPomerS* pomer = GetPomer();
    if (!pomer || preskocit || minuly || (pomer->GetZapocTrvale() & 0x0040) != 0)
        return;
    const COleDateTime& zacatek = pomer->praczac;
    const int rok = ucastTypuPlatne(zacatek) ? zacatek.GetYear() : 0;
    if (rok >= 2009)
        return;
    // A relation that begins after the month takes the days of its own first month.
    if (ucastTypuPlatne(zacatek)) {
        const CAoObdobi prvniMesic(quint8(zacatek.GetMonth()), quint16(zacatek.GetYear()));
        if (obdobi.IsBefore(prvniMesic)) {
            if (!ucastTypuPlatne(pomer->nastzam))
                pomer->nastzam = GetDenNastupu(prvniMesic);
            pomer->nempzac = IsUcastNemocPomeru(obdobi, mesic) ? GetDenVznikuUcasti(prvniMesic)
                                                               : InitDatumNull();
            pomer->zdrpzac = (pomer->zapoc_mesice & 0x0002) != 0 ? InitDatumNull()
                                                                 : GetDenVznikuUcasti07(prvniMesic);
            return;
        }
    }
    if (!FindKontext() || !obdobi.IsEqual(GetKontext().GetAktualniObdobi()))
        return;

    COleDateTime den;
    if (rok >= 2008 && pomer->IsPracPomer(obdobi))
        den = GetPristiVsedniDen(zacatek);
    else if (rok < 1996)
        den = zacatek;
    else
        den = GetPristiPracovniDen(zacatek);
    if (!ucastTypuPlatne(pomer->nastzam))
        pomer->nastzam = den;

    ucastTypuNahrad(pomer->nempzac, IsUcastNemocMesice(obdobi, mesic) ? den : InitDatumNull(),
                    obdobi);
    COleDateTime zdravotni = InitDatumNull();
    if (IsUcastZdrMesice(obdobi, mesic))
        zdravotni = rok < 1996 ? zacatek : GetPristiPracovniDen(zacatek);
    ucastTypuNahrad(pomer->zdrpzac, zdravotni, obdobi);
}
