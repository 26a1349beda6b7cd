/*
 * Counts the days of a month on which the minimum base applies, and from that count the amount by
 * which a given base falls short of the minimum. A day map starts with every day counted, and the
 * end date, the periods of item 3014 and the marks from GetZnackyMinZakladu clear days in it. The
 * overloads without an end date derive it from the month's open calculation and hand it to the
 * ones that take it.
 */
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>

namespace {

bool minZdrPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime minZdrKonecStroje(const CBoPracMes& mesic)
{
    const CBoMzdyStroj* stroj = mesic.FindStroj();
    if (!stroj || !stroj->IsOtevren())
        return InitDatumNull();
    const CAoPracovnik& p = stroj->m_pracovnik;
    return CBoPracMes::GetKonecMinZakladuZdr(p.duchod_nar, p.duchod_spl, p.duchod_pob);
}

} // namespace

// A valid duchodSpl shuts duchodNar out: the result is then duchodPob, or the null date if that is
// not set.
COleDateTime CBoPracMes::GetKonecMinZakladuZdr(const COleDateTime& duchodNar,
                                               const COleDateTime& duchodSpl,
                                               const COleDateTime& duchodPob)
{
    if (minZdrPlatne(duchodSpl))
        return minZdrPlatne(duchodPob) ? duchodPob : InitDatumNull();
    return minZdrPlatne(duchodNar) ? duchodNar : InitDatumNull();
}

int CBoPracMes::GetDnyMinZakladZdr(std::array<quint8, 31>& dny, const COleDateTime& konec) const
{
    dny.fill(1);
    const std::array<quint16, 31> znacky = GetZnackyMinZakladu();

    const CBoMzdaS* statni = nullptr;
    // The walk does not stop at a match, so the last own item 3014 supplies the periods.
    for (const CBoMzdaS& p : m_dane) {
        if (p.odkud == 0 && p.kod == 3014)
            statni = &p;
    }
    const int pocetDnu = GetPocetDnu(m_obdobi.GetMesic(), m_obdobi.GetRok());
    const COleDateTime prvni = InitDatum(m_obdobi.GetRok(), m_obdobi.GetMesic(), 1);
    const COleDateTime posledni =
        InitDatum(m_obdobi.GetRok(), m_obdobi.GetMesic(), quint16(pocetDnu));
    auto datum = [](qint32 baleny, const COleDateTime& prazdny) {
        const COleDateTime d = ToDatum(baleny);
        return minZdrPlatne(d) ? d : prazdny;
    };
    COleDateTime od1, do1, od2, do2;
    bool druhe = false;
    if (statni) {
        od1 = datum(statni->cislo_stred, prvni);
        do1 = datum(statni->hodnota, posledni);
        od2 = datum(statni->cislo_cinnost, prvni);
        do2 = datum(qint32(statni->cislo_zakazka), posledni);
        // Without this flag the second period must be ignored: its empty bounds would have become
        // the first and last day and cleared the whole month.
        druhe = ((quint32(statni->sazba) >> 8) & 0xFF) != 0;
    }
    // All 31 entries are filled, also past the month's end; the count below reads the real days
    // alone. The end date itself is already excluded.
    for (int i = 0; i < 31; ++i) {
        const COleDateTime den = PlusDny(prvni, i);
        const bool vyloucen =
            (minZdrPlatne(konec) && den >= konec) || (statni && od1 <= den && den <= do1) ||
            (statni && druhe && od2 <= den && den <= do2) || znacky[std::size_t(i)] != 0;
        if (vyloucen)
            dny[std::size_t(i)] = 0;
    }
    int pocet = 0;
    for (int i = 0; i < pocetDnu; ++i)
        pocet += dny[std::size_t(i)] != 0 ? 1 : 0;
    return pocet;
}

int CBoPracMes::GetDnyMinZakladZdr(std::array<quint8, 31>& dny) const
{
    return GetDnyMinZakladZdr(dny, minZdrKonecStroje(*this));
}

qint64 CBoPracMes::ComputeDoplatekMinZakladZdr(qint64 zaklad, const COleDateTime& konec) const
{
    std::array<quint8, 31> dny;
    const qint64 j = GetDnyMinZakladZdr(dny, konec);
    const qint64 n = GetPocetDnu(m_obdobi.GetMesic(), m_obdobi.GetRok());
    const qint64 mzda = GetMinimalniMzda(InitDatum(m_obdobi.GetRok(), m_obdobi.GetMesic(), 1));
    // The minimum wage x j / n rounded half away from zero to whole crowns.
    const qint64 minimum = j >= n ? mzda : (2 * mzda * j + n) / (2 * n);
    // A negative base counts as 0. With a wage of 8000, 15 of 30 days and a base of 3000, the
    // minimum is 4000 and the result 1000.
    const qint64 doplatek = minimum - std::max<qint64>(zaklad, 0);
    return doplatek < 1 ? 0 : doplatek;
}

qint64 CBoPracMes::ComputeDoplatekMinZakladZdr(qint64 zaklad) const
{
    return ComputeDoplatekMinZakladZdr(zaklad, minZdrKonecStroje(*this));
}
