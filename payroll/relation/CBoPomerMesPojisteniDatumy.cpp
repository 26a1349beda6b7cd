#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/Svatky.h"

namespace {

constexpr quint16 kDatumyRucne = 0x0040; // the relation's insurance dates are entered by hand

bool datumyPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Months compared as year * 12 + month; an empty date is the month 0/0, earlier than any.
int datumyMesic(const COleDateTime& datum)
{
    return datumyPlatne(datum) ? datum.GetYear() * 12 + datum.GetMonth() : 0;
}

int datumyMesic(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() * 12 + obdobi.GetMesic();
}

CAoObdobi datumyObdobi(const COleDateTime& datum)
{
    return CAoObdobi(quint8(datum.GetMonth()), quint16(datum.GetYear()));
}

COleDateTime datumyPrvni(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

// A stored date of a month before the period stays.
bool datumyDrivejsi(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    return datumyPlatne(datum) && datumyMesic(datum) < datumyMesic(obdobi);
}

// The month to take the date from: the period, or the start's month when it is later.
CAoObdobi datumyMesicZacatku(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    if (datumyPlatne(pomer.praczac) && datumyMesic(obdobi) < datumyMesic(pomer.praczac))
        return datumyObdobi(pomer.praczac);
    return obdobi;
}

// An employment relation whose start is empty or lies before 2009 keeps the dates that the
// older rules gave it.
bool datumyStarsiPomer(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pomer.IsPracPomer(obdobi) &&
           (!datumyPlatne(pomer.praczac) || pomer.praczac.GetYear() < 2009);
}

// The day an employment begun before 2009 entered the insurance, by the rules of its year: the
// start itself before 1996, the first weekday on or after it from 2008, else the first working
// day. For a relation that the program meets only later (entered in a firm taken over after
// 2008), whose start of participation nobody stored.
COleDateTime datumyUcastiStarsi(const CAoPracPomerS& pomer)
{
    const COleDateTime& zacatek = pomer.praczac;
    if (zacatek.GetYear() < 1996)
        return zacatek;
    if (zacatek.GetYear() >= 2008)
        return GetPristiVsedniDen(zacatek);
    return GetPristiPracovniDen(zacatek);
}

} // namespace

COleDateTime CBoPomerMes::GetDatumUcasti(const CAoObdobi& obdobi) const
{
    if (m_pomer && datumyPlatne(m_pomer->praczac) &&
        datumyMesic(m_pomer->praczac) == datumyMesic(obdobi)) {
        const quint16 ucast = m_pomer->GetPriznakyUcasti();
        if ((ucast & 0x20) != 0 && (ucast & 0x01) == 0)
            return m_pomer->praczac;
    }
    return GetDatumUcastiNem(obdobi);
}

COleDateTime CBoPomerMes::GetDatumUcastiNem(const CAoObdobi& obdobi) const
{
    if (!m_pomer || datumyMesic(m_pomer->praczac) < datumyMesic(obdobi))
        return datumyPrvni(obdobi);
    if (datumyMesic(m_pomer->praczac) > datumyMesic(obdobi))
        return InitDatumNull();
    const bool pracPomer = m_pomer->IsPracPomer(obdobi);
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext && obdobi == kontext->GetObdobi()) {
        // In the period in use the month's own working time decides: with agreed hours, outside
        // the kinds without a schedule (3 and 50), the first day of work with planned minutes;
        // otherwise the first weekday, for an agreement one that is not a holiday of the firm.
        quint8 druh = 0;
        qint32 dohodnuto = 0;
        GetUvazek(&druh, &dohodnuto);
        const bool podleRozvrhu = druh != 3 && druh != 50 && dohodnuto != 0;
        const int dnu = GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic());
        for (int d = m_pomer->praczac.GetDay(); d <= dnu; ++d) {
            const COleDateTime den = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(d));
            const bool plati = podleRozvrhu ? IsPracDen(den, 2000) && GetHodinyDne(den, 2000) > 0
                               : pracPomer  ? IsPoPa(den)
                                           : IsPoPa(den) && !GetKontext().GetKonfig().IsSvatek(den);
            if (plati)
                return den;
        }
        return InitDatumNull();
    }
    // Another month: an employment relation from its first weekday, another one from its first
    // working day.
    const COleDateTime den =
        pracPomer ? GetPristiVsedniDen(m_pomer->praczac) : GetPristiPracovniDen(m_pomer->praczac);
    return datumyMesic(den) == datumyMesic(obdobi) ? den : InitDatumNull();
}

COleDateTime CBoPomerMes::GetDatumUcastiDuch(const CAoObdobi& obdobi) const
{
    if (!m_pomer || datumyMesic(m_pomer->praczac) < datumyMesic(obdobi))
        return datumyPrvni(obdobi);
    if (datumyMesic(m_pomer->praczac) > datumyMesic(obdobi))
        return InitDatumNull();
    return m_pomer->praczac;
}

COleDateTime CBoPomerMes::GetDatumUcastiZdr(const CAoObdobi& obdobi) const
{
    if (m_pomer && datumyPlatne(m_pomer->praczac) &&
        datumyMesic(m_pomer->praczac) == datumyMesic(obdobi) && m_pomer->praczac.GetYear() > 2007 &&
        !m_pomer->IsPracPomer(obdobi) && m_pomer->IsDohoda(obdobi))
        return m_pomer->nastzam;
    return GetDatumUcastiDuch(obdobi);
}

void CBoPomerMes::NastavNastupZam(const CAoObdobi& obdobi)
{
    if (!m_pomer || obdobi.GetRok() < 2009 || (m_pomer->zapoc_trvale & kDatumyRucne) != 0)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    if (datumyPlatne(pomer.praczac) && pomer.praczac.GetYear() < 2009)
        return;
    if (datumyPlatne(pomer.nastzam) && pomer.nastzam.GetYear() < 2009)
        return;
    if (datumyDrivejsi(pomer.nastzam, obdobi))
        return;
    pomer.nastzam = GetDatumUcasti(datumyMesicZacatku(pomer, obdobi));
}

void CBoPomerMes::NastavNempZac(bool ucast, const CAoObdobi& obdobi)
{
    if (!m_pomer || obdobi.GetRok() < 2009 || (m_pomer->zapoc_trvale & kDatumyRucne) != 0)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    if (datumyStarsiPomer(pomer, obdobi)) {
        if (ucast && !datumyPlatne(pomer.nempzac) && datumyPlatne(pomer.praczac))
            pomer.nempzac = datumyUcastiStarsi(pomer);
        return;
    }
    if (datumyDrivejsi(pomer.nempzac, obdobi))
        return;
    if (!ucast) {
        pomer.nempzac = InitDatumNull();
        return;
    }
    const CAoObdobi mesicZacatku =
        datumyPlatne(pomer.praczac) ? datumyObdobi(pomer.praczac) : obdobi;
    if (datumyMesic(obdobi) < datumyMesic(pomer.praczac))
        pomer.nempzac = GetDatumUcastiNem(mesicZacatku);
    else if (pomer.GetTypUcasti(obdobi) != 0)
        pomer.nempzac = GetDatumUcastiNem(obdobi);
    else
        pomer.nempzac = GetDatumUcastiNem(mesicZacatku);
}

void CBoPomerMes::NastavDuchZac(bool ucast, const CAoObdobi& obdobi)
{
    if (!m_pomer || obdobi.GetRok() < 2009 || (m_pomer->zapoc_trvale & kDatumyRucne) != 0)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    if (datumyDrivejsi(pomer.duchzac, obdobi))
        return;
    pomer.duchzac = ucast ? GetDatumUcastiDuch(datumyMesicZacatku(pomer, obdobi)) : InitDatumNull();
}

void CBoPomerMes::NastavZdrpZac(bool ucast, const CAoObdobi& obdobi)
{
    if (!m_pomer || obdobi.GetRok() < 2009 || (m_pomer->zapoc_trvale & kDatumyRucne) != 0)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    if (datumyStarsiPomer(pomer, obdobi)) {
        if (ucast && !datumyPlatne(pomer.zdrpzac) && datumyPlatne(pomer.praczac))
            pomer.zdrpzac = datumyUcastiStarsi(pomer);
        return;
    }
    if (datumyDrivejsi(pomer.zdrpzac, obdobi))
        return;
    pomer.zdrpzac = ucast ? GetDatumUcastiZdr(datumyMesicZacatku(pomer, obdobi)) : InitDatumNull();
}
