#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/COleDateTimeSpan.h"

#include <algorithm>
#include <optional>

namespace {

// The first own item 3014 (a person whose health insurance the state pays); the walk stops at
// the first item of another origin.
const CBoMzdaS* minZakladPolozka3014(const CBoPracMes::Polozky& dane)
{
    for (const CBoMzdaS& polozka : dane) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 3014)
            return &polozka;
    }
    return nullptr;
}

// The state-insured periods of the item 3014 within the month: an empty start is the month's
// first day, an empty end its last.
struct MinZakladStatniObdobi
{
    COleDateTime od1, do1, od2, do2;
    bool druhe = false;

    MinZakladStatniObdobi(const CBoMzdaS& polozka, const CAoObdobi& obdobi)
    {
        const COleDateTime prvni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
        const COleDateTime posledni =
            InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                      quint16(GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok())));
        auto datum = [](qint32 baleny, const COleDateTime& prazdny) {
            const COleDateTime d = ToDatum(baleny);
            return d.GetStatus() == COleDateTime::valid ? d : prazdny;
        };
        od1 = datum(polozka.cislo_stred, prvni);
        do1 = datum(polozka.hodnota, posledni);
        od2 = datum(polozka.cislo_cinnost, prvni);
        do2 = datum(qint32(polozka.cislo_zakazka), posledni);
        druhe = (quint32(polozka.sazba) & 0xFF00u) != 0;
    }

    bool Obsahuje(const COleDateTime& den) const
    {
        return (od1 <= den && den <= do1) || (druhe && od2 <= den && den <= do2);
    }
};

// Whether a relation of the employee runs on the day: by the engine's combined state when it
// is given, else by the records of the month's relation months.
bool minZakladZamestnan(const CBoPracMes& mesic, const CBoPracMes::MinZakladOsoba& osoba,
                        const COleDateTime& den)
{
    if (osoba.stavDne) {
        const qint8 stav = osoba.stavDne(den);
        return stav >= 0 && stav <= 3;
    }
    for (const CBoPomerMes& pomerMes : mesic.m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (pomer && !IsDatumLessOd(den, pomer->praczac) && !IsDatumGreaterDo(den, pomer->prackon))
            return true;
    }
    return false;
}

bool minZakladOsvobozen(const CBoPracMes::MinZakladOsoba& osoba, const COleDateTime& den)
{
    return osoba.osvobozeni.GetStatus() == COleDateTime::valid && den >= osoba.osvobozeni;
}

// The minimum wage of the month's first day in hundredths, times n / D, rounded half away from
// zero to whole crowns.
qint64 minZakladPomerny(const CAoObdobi& obdobi, int dny)
{
    // The minimum wage (whole crowns) prorated by the counting days, in whole crowns like the
    // assessment bases it is compared with.
    const int pocetDnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    const qint64 mzda = GetMinimalniMzda(InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1));
    if (dny >= pocetDnu)
        return mzda;
    return DeleniZaokr(mzda * dny, pocetDnu);
}

bool minZakladZacal(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    return pomer && pomer->GetStavObdobi(obdobi) != -2;
}

// Whether health participation (from `zdrpzac` to the relation's end) has begun by the month;
// a relation without that start has not.
bool minZakladZacalaUcastZdr(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    if (pomer.zdrpzac.GetStatus() != COleDateTime::valid)
        return false;
    if (pomer.prackon.GetStatus() == COleDateTime::valid && obdobi.IsAfterDatum(pomer.prackon))
        return true;
    return !obdobi.IsBeforeDatum(pomer.zdrpzac);
}

bool minZakladPrazdne(const COleDateTime& datum)
{
    return datum.GetStatus() != COleDateTime::valid;
}

} // namespace

CBoPracMes::MinZakladOsoba::MinZakladOsoba() : osvobozeni(InitDatumNull()) {}

std::array<quint16, 31> CBoPracMes::GetZnackyMinZakladu() const
{
    const bool minuly = IsMinulyMesic(*this);
    std::array<quint16, 31> znacky;
    if (!IsObdobiOd2009(m_obdobi)) {
        std::array<quint8, 31> stare;
        stare.fill(1);
        for (const CBoPomerMes& pomerMes : m_pomery)
            pomerMes.OznacDnyMinZaklad(m_obdobi, minuly, stare);
        std::copy(stare.begin(), stare.end(), znacky.begin());
        return znacky;
    }
    // Bit 2 (the minimum base does not apply) stays only where every relation month that
    // merges keeps it; an excusing absence (bits 1 and 4) of any relation month marks the day.
    znacky.fill(2);
    const CBoSlozkyStav prazdny;
    const CBoSlozkyStav& slozky = FindKontext() ? GetKontext().GetSlozkyStav() : prazdny;
    for (const CBoPomerMes& pomerMes : m_pomery)
        pomerMes.NaplnDnyBezZdrPoj(m_obdobi, minuly, slozky, znacky);
    return znacky;
}

int CBoPracMes::GetDnyMinZaklad(std::array<quint8, 31>& dny, const MinZakladOsoba& osoba) const
{
    dny.fill(1);
    const std::array<quint16, 31> znacky = GetZnackyMinZakladu();

    const CBoMzdaS* polozka = minZakladPolozka3014(m_dane);
    std::optional<MinZakladStatniObdobi> statni;
    if (polozka)
        statni.emplace(*polozka, m_obdobi);

    // The days past the end of a short month fall into the next month. From a valid first day
    // each day is the one before it and one day.
    const COleDateTime prvni = InitDatum(m_obdobi.GetRok(), m_obdobi.GetMesic(), 1);
    const bool platny = prvni.GetStatus() == COleDateTime::valid;
    COleDateTime den = prvni + COleDateTimeSpan(0, 0, 0, 0);
    for (int i = 0; i < 31; ++i) {
        if (i > 0) {
            if (platny)
                AddDny(den, 1);
            else
                den = prvni + COleDateTimeSpan(i, 0, 0, 0);
        }
        if (minZakladOsvobozen(osoba, den))
            dny[std::size_t(i)] = 0;
        if (statni && statni->Obsahuje(den) && minZakladZamestnan(*this, osoba, den))
            dny[std::size_t(i)] = 0;
        if (znacky[std::size_t(i)])
            dny[std::size_t(i)] = 0;
    }
    const int pocetDnu = GetPocetDnu(m_obdobi.GetMesic(), m_obdobi.GetRok());
    int pocet = 0;
    for (int i = 0; i < pocetDnu && i < 31; ++i)
        pocet += dny[std::size_t(i)] == 1 ? 1 : 0;
    return pocet;
}

qint64 CBoPracMes::GetMinZakladMes(const MinZakladOsoba& osoba) const
{
    std::array<quint8, 31> dny;
    return minZakladPomerny(m_obdobi, GetDnyMinZaklad(dny, osoba));
}

qint64 CBoPracMes::GetZbyvaMinZakladZdr(qint64 castka, const MinZakladOsoba& osoba) const
{
    return std::max<qint64>(GetMinZakladMes(osoba) - castka, 0);
}

qint64 CBoPracMes::GetDoplatekMinZaklad(const MinZakladOsoba& osoba) const
{
    return GetZbyvaMinZakladZdr(SumaZdrPojOrgPomery(), osoba);
}

qint64 CBoPracMes::GetZbyvaMinZaklad(qint64 castka, const MinZakladOsoba& osoba) const
{
    qint64 zbyva = GetMinZakladMes(osoba);
    if (castka > 0)
        zbyva -= castka;
    return zbyva < 1 ? 0 : zbyva;
}

bool CBoPracMes::IsDenBezMinZakladu(const CAoObdobi&, const COleDateTime& den, int vychozi,
                                    qint32 kontrola, const MinZakladOsoba& osoba) const
{
    int vysledek = vychozi;
    if ((kontrola & 0xFFFF) != 0) {
        if (minZakladOsvobozen(osoba, den))
            vysledek = 1;
        if (minZakladZamestnan(*this, osoba, den)) {
            if (const CBoMzdaS* polozka = minZakladPolozka3014(m_dane)) {
                if (MinZakladStatniObdobi(*polozka, m_obdobi).Obsahuje(den))
                    vysledek = 1;
            }
        }
    }
    return vysledek == 1;
}

qint32 CBoPracMes::GetZdrStatZaklad() const
{
    const CBoMzdaS* polozka = minZakladPolozka3014(m_dane);
    if (!polozka)
        return 0;
    if (!polozka->PlatiVObdobi(m_obdobi, GetZacatekPomeru(), GetZacatekUcastiZdr(),
                               GetKonecPomeru()))
        return 0;
    return polozka->pocjed;
}

COleDateTime CBoPracMes::GetZacatekPomeru() const
{
    COleDateTime zacatek = InitDatumNull();
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (!minZakladZacal(pomerMes, m_obdobi))
            continue;
        const COleDateTime& datum = pomerMes.GetPomer()->praczac;
        if (minZakladPrazdne(zacatek) || IsDatumGreaterDo(zacatek, datum))
            zacatek = datum;
    }
    return zacatek;
}

COleDateTime CBoPracMes::GetZacatekUcastiZdr() const
{
    COleDateTime zacatek = InitDatumNull();
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || !minZakladZacalaUcastZdr(*pomer, m_obdobi))
            continue;
        if (minZakladPrazdne(zacatek) || IsDatumGreaterDo(zacatek, pomer->zdrpzac))
            zacatek = pomer->zdrpzac;
    }
    return zacatek;
}

COleDateTime CBoPracMes::GetKonecPomeru() const
{
    COleDateTime konec = InitDatumNull();
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (!minZakladZacal(pomerMes, m_obdobi))
            continue;
        const COleDateTime& datum = pomerMes.GetPomer()->prackon;
        if (minZakladPrazdne(konec) || IsDatumLessDo(konec, datum))
            konec = datum;
    }
    return konec;
}
