// The average earnings (item 6002) and the assessable earnings (item 6003) of one relation,
// fixed, cancelled, set aside or marked for a rule through the payroll engine.

#include "payroll/core/CBoMzdyStroj.h"

namespace {

constexpr quint16 kPrumerKod = 6002;
constexpr quint16 kZapVydelekKod = 6003;

constexpr quint16 kPrumerPonechan = 0x0002;   // a computed value is kept beside the fixed one
constexpr quint16 kPrumerZadan = 0x0004;      // fixed by the clerk
constexpr quint16 kPrumerTentoMesic = 0x0010; // fixed in this month
constexpr quint16 kPrumerNenulove = 0x0040;
constexpr quint16 kPrumerNovy = 0x0080;
constexpr quint16 kPrumerPravidlo = 0x0100;
constexpr quint16 kPrumerOdlozen = 0x0200; // set aside, not current

// The relation month's current item of the code: the first own item not set aside.
CBoMzdaS* prumeryAktualni(CBoPomerMes& pomer, quint16 kod)
{
    for (CBoMzdaS& polozka : pomer.m_polozky)
        if (polozka.odkud == 0 && polozka.kod == kod && !(polozka.informace & kPrumerOdlozen))
            return &polozka;
    return nullptr;
}

void prumeryOdeber(CBoPomerMes& pomer, const CBoMzdaS* polozka)
{
    for (auto it = pomer.m_polozky.begin(); it != pomer.m_polozky.end(); ++it) {
        if (&*it == polozka) {
            pomer.m_polozky.erase(it);
            return;
        }
    }
}

// The informace of an item fixed again: kept when it was fixed before, else fixed now.
quint16 prumeryZadano(quint16 informace)
{
    return (informace & kPrumerZadan) ? informace
                                      : quint16(informace | kPrumerZadan | kPrumerTentoMesic);
}

// A value with four decimals into `hodnota` and the low half of `pocdal`; a negative value
// is -1 with no decimals.
void prumeryZapVydelek(CBoMzdaS& polozka, qint64 hodnota)
{
    const quint16 informace = polozka.informace;
    polozka.SetHodnotaMeny(hodnota, informace);
}

} // namespace

// The relation month of the relation at `pomer` in the chosen month; null for the end position
// or when the month has none.
static CBoPomerMes* prumeryPomerMes(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer,
                                    CBoPracMes*& mesic)
{
    if (pomer == stroj.m_pomery.end())
        return nullptr;
    mesic = stroj.GetPracMes(false, mesic);
    return mesic->FindPomer(pomer->cislo_pp);
}

qint32 CBoMzdyStroj::SetPrumerPomeru(PomerPos pomer, qint32 hodnota, CBoPracMes* mesic)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(*this, pomer, mesic);
    if (!pomerMes)
        return 0;
    if (m_stav == 59 || m_stav == 60) {
        // The guided entry of a new relation asks for the assessable earnings next when the
        // relation is socially insured under the rules up to 2008.
        const bool zapVydelek = m_mesic.IsPomerUcastSoc(*pomer) && mesic->GetObdobi().rok <= 2008;
        m_krokPomer = qint16(pomer->cislo_pp);
        if (m_stav == 59)
            m_stav = zapVydelek ? 61 : 50;
        else
            m_stav = zapVydelek ? 62 : 63;
    }
    if (CBoMzdaS* polozka = prumeryAktualni(*pomerMes, kPrumerKod)) {
        polozka->hodnota = hodnota;
        polozka->informace = prumeryZadano(polozka->informace);
    } else {
        CBoMzdaS nova;
        nova.kod = kPrumerKod;
        nova.hodnota = hodnota;
        nova.informace = kPrumerNovy | kPrumerZadan | kPrumerTentoMesic;
        InsertMzda(pomerMes->m_polozky, nova);
    }
    PrepocitatMesic(*mesic);
    return 0;
}

qint32 CBoMzdyStroj::SetZapVydelekPomeru(PomerPos pomer, qint64 hodnota, CBoPracMes* mesic)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(*this, pomer, mesic);
    if (!pomerMes)
        return 0;
    if (CBoMzdaS* polozka = prumeryAktualni(*pomerMes, kZapVydelekKod)) {
        polozka->informace = prumeryZadano(polozka->informace);
        prumeryZapVydelek(*polozka, hodnota);
    } else {
        if (m_stav == 61 || m_stav == 62) {
            m_stav = m_stav == 61 ? 50 : 63;
            m_krokPomer = qint16(pomer->cislo_pp);
        }
        CBoMzdaS nova;
        nova.kod = kZapVydelekKod;
        nova.informace = kPrumerNovy | kPrumerZadan | kPrumerTentoMesic;
        prumeryZapVydelek(nova, hodnota);
        InsertMzda(pomerMes->m_polozky, nova);
    }
    PrepocitatMesic(*mesic);
    return 0;
}

// Cancelling a fixed value: the kept computed value comes back when there is one, else the item
// goes.
static qint32 prumeryZrus(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                          quint16 kod)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(stroj, pomer, mesic);
    CBoMzdaS* polozka = pomerMes ? prumeryAktualni(*pomerMes, kod) : nullptr;
    if (!polozka || !(polozka->informace & kPrumerZadan))
        return 0;
    if (polozka->informace & kPrumerPonechan) {
        polozka->hodnota = polozka->sazba;
        if (kod == kZapVydelekKod) {
            const quint32 pocdal = quint32(polozka->pocdal);
            polozka->pocdal = qint32((pocdal & 0xFFFF0000u) | (pocdal >> 16));
        }
        polozka->informace &= quint16(~(kPrumerZadan | kPrumerTentoMesic));
    } else {
        prumeryOdeber(*pomerMes, polozka);
    }
    stroj.PrepocitatMesic(*mesic);
    return 0;
}

static qint32 prumeryCheckZrus(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                               quint16 kod, qint32 chyba)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(stroj, pomer, mesic);
    const CBoMzdaS* polozka = pomerMes ? prumeryAktualni(*pomerMes, kod) : nullptr;
    if (polozka && (polozka->informace & kPrumerZadan) && !(polozka->informace & kPrumerTentoMesic))
        return chyba;
    return 0;
}

static qint32 prumeryRemove(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                            quint16 kod)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(stroj, pomer, mesic);
    const CBoMzdaS* polozka = pomerMes ? prumeryAktualni(*pomerMes, kod) : nullptr;
    if (!polozka)
        return 0;
    prumeryOdeber(*pomerMes, polozka);
    stroj.PrepocitatMesic(*mesic);
    return 0;
}

static qint32 prumeryDruha(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                           quint16 kod, bool odlozit, bool spocitat)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(stroj, pomer, mesic);
    if (!pomerMes)
        return 0;
    // The relation month parks and restores its own second item of the code.
    if (kod == kPrumerKod)
        odlozit ? pomerMes->ParkMzdaPlat2() : pomerMes->RestoreMzdaPlat2();
    else
        odlozit ? pomerMes->ParkMzdaSazba2() : pomerMes->RestoreMzdaSazba2();
    if (spocitat)
        stroj.PrepocitatMesic(*mesic);
    return 0;
}

qint32 CBoMzdyStroj::ZrusPrumerPomeru(PomerPos pomer, CBoPracMes* mesic)
{
    return prumeryZrus(*this, pomer, mesic, kPrumerKod);
}

qint32 CBoMzdyStroj::ZrusZapVydelekPomeru(PomerPos pomer, CBoPracMes* mesic)
{
    return prumeryZrus(*this, pomer, mesic, kZapVydelekKod);
}

qint32 CBoMzdyStroj::CheckZrusPrumer(PomerPos pomer, CBoPracMes* mesic)
{
    // "Průměrný výdělek byl zadán v minulosti, proto nelze zrušit!"
    return prumeryCheckZrus(*this, pomer, mesic, kPrumerKod, 10096);
}

qint32 CBoMzdyStroj::CheckZrusZapVydelek(PomerPos pomer, CBoPracMes* mesic)
{
    // "Započitatelný výdělek byl zadán v minulosti, proto nelze zrušit!"
    return prumeryCheckZrus(*this, pomer, mesic, kZapVydelekKod, 10097);
}

qint32 CBoMzdyStroj::RemovePrumerPomeru(PomerPos pomer, CBoPracMes* mesic)
{
    return prumeryRemove(*this, pomer, mesic, kPrumerKod);
}

qint32 CBoMzdyStroj::RemoveZapVydelekPomeru(PomerPos pomer, CBoPracMes* mesic)
{
    return prumeryRemove(*this, pomer, mesic, kZapVydelekKod);
}

qint32 CBoMzdyStroj::SetPrumerPravidlo(PomerPos pomer, CBoPracMes* mesic, quint8 pravidlo,
                                       bool priznak, bool spocitat)
{
    CBoPomerMes* pomerMes = prumeryPomerMes(*this, pomer, mesic);
    if (!pomerMes)
        return 0;
    CBoMzdaS* polozka = prumeryAktualni(*pomerMes, kPrumerKod);
    if (!polozka) {
        CBoMzdaS nova;
        nova.kod = kPrumerKod;
        nova.informace = kPrumerNovy;
        polozka = &*InsertMzda(pomerMes->m_polozky, nova);
    }
    polozka->hodnota = 0;
    polozka->informace |= kPrumerPravidlo;
    if (priznak)
        polozka->informace |= kPrumerNenulove;
    else
        polozka->informace &= quint16(~kPrumerNenulove);
    polozka->cislo_stred = 0;
    polozka->cislo_cinnost = 0;
    polozka->cislo_zdroj = quint32(pravidlo) | (priznak ? 0x10000u : 0u);
    if (spocitat)
        PrepocitatMesic(*mesic);
    return 0;
}

qint32 CBoMzdyStroj::OdlozPrumer2(PomerPos pomer, CBoPracMes* mesic, bool spocitat)
{
    return prumeryDruha(*this, pomer, mesic, kPrumerKod, true, spocitat);
}

qint32 CBoMzdyStroj::ObnovPrumer2(PomerPos pomer, CBoPracMes* mesic, bool spocitat)
{
    return prumeryDruha(*this, pomer, mesic, kPrumerKod, false, spocitat);
}

qint32 CBoMzdyStroj::OdlozZapVydelek2(PomerPos pomer, CBoPracMes* mesic, bool spocitat)
{
    return prumeryDruha(*this, pomer, mesic, kZapVydelekKod, true, spocitat);
}

qint32 CBoMzdyStroj::ObnovZapVydelek2(PomerPos pomer, CBoPracMes* mesic, bool spocitat)
{
    return prumeryDruha(*this, pomer, mesic, kZapVydelekKod, false, spocitat);
}
