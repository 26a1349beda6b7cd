// The relation months of an employee month prepared before it is computed: a plain weekday
// calendar where a relation has none, and the participation flags of each relation copied into
// its relation month's item 6000 (or overridden there for one relation or for all).

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

constexpr quint16 kPripravaKalendarSmen = 1; // the shift calendar's number

void pripravaBit(quint16& slovo, quint16 bit, bool nastavit)
{
    if (nastavit)
        slovo |= bit;
    else
        slovo &= quint16(~bit);
}

// The second flag word of item 6000 is `infoauto`; the packed value word is `pocdal`.
quint16 pripravaSlovoV(const CBoMzdaS& polozka)
{
    return polozka.infoauto;
}

void pripravaSetSlovoV(CBoMzdaS& polozka, quint16 v)
{
    polozka.SetInfoAuto(v);
}

void pripravaPriznakyZPomeru(CBoMzdaS& polozka, const CAoPracPomerS& pomer)
{
    const quint16 z = pomer.zapoc_mesice;
    const quint16 t = pomer.zapoc_mucast;
    quint16 w = quint16((polozka.informace & 0xFE81) | 0x0002);
    pripravaBit(w, 0x0010, !(z & 0x0004));
    pripravaBit(w, 0x0004, !(z & 0x0001));
    pripravaBit(w, 0x0100, !(z & 0x0020));
    pripravaBit(w, 0x0008, !(z & 0x0002));
    pripravaBit(w, 0x0020, !(z & 0x0008));
    pripravaBit(w, 0x0040, z & 0x0010);
    pripravaBit(w, 0x1000, t & 0x0001);
    pripravaBit(w, 0x2000, t & 0x0002);
    pripravaBit(w, 0x4000, t & 0x0004);

    quint16 v = quint16(pripravaSlovoV(polozka) & 0xFF40);
    pripravaBit(v, 0x0001, pomer.IsPriznak40());
    pripravaBit(v, 0x0002, pomer.IsPriznak80());
    pripravaBit(v, 0x0004, z & 0x0100);
    pripravaBit(v, 0x0008, z & 0x0200);
    pripravaBit(v, 0x0010, z & 0x0400);
    pripravaBit(v, 0x0020, z & 0x0800);
    pripravaBit(v, 0x0080, z & 0x1000);

    polozka.SetPriznaky(w);
    polozka.pocdal = qint32(quint32(pomer.proc_mm) | (quint32(pomer.tarzv_kod & 0xFF) << 16));
    pripravaSetSlovoV(polozka, v);
}

// The values in their order: tax, social (pension from 2009), sickness, foreign social, health,
// minimum health base, foreign health, the four flags of V 0x04 to 0x20, and the tax bonus.
void pripravaPriznakyZadane(CBoMzdaS& polozka, const CBoMzdyStroj::PriznakyUcasti& p,
                            quint16 hodnota)
{
    quint16 w = quint16((polozka.informace & 0xFE81) | 0x0002);
    quint16 v = quint16(pripravaSlovoV(polozka) & 0xFFC0);
    pripravaBit(w, 0x0010, p[0]);
    pripravaBit(w, 0x0004, p[1]);
    pripravaBit(w, 0x0100, p[2]);
    pripravaBit(v, 0x0001, p[3]);
    pripravaBit(w, 0x0008, p[4]);
    pripravaBit(w, 0x0020, p[5]);
    pripravaBit(v, 0x0002, p[6]);
    pripravaBit(v, 0x0004, p[7]);
    pripravaBit(v, 0x0008, p[8]);
    pripravaBit(v, 0x0010, p[9]);
    pripravaBit(v, 0x0020, p[10]);
    // The twelfth value says yes by a clear flag 0x0040.
    pripravaBit(w, 0x0040, !p[11]);
    polozka.SetPriznaky(w);
    pripravaSetSlovoV(polozka, v);
    polozka.pocdal = qint32((quint32(polozka.pocdal) & 0xFFFF0000u) | hodnota);
}

void pripravaTypUcasti(CBoMzdaS& polozka, bool typ1, bool typ2, bool typ4)
{
    quint16 w = quint16(polozka.informace & 0x8FFF);
    pripravaBit(w, 0x1000, typ1);
    pripravaBit(w, 0x2000, typ2);
    pripravaBit(w, 0x4000, typ4);
    polozka.SetPriznaky(w);
}

void pripravaPriznak80(CBoMzdaS& polozka, bool priznak)
{
    quint16 v = pripravaSlovoV(polozka);
    pripravaBit(v, 0x0080, priznak);
    pripravaSetSlovoV(polozka, v);
}

// A calendar of the month with the daily minutes on Monday to Friday and 0 at the weekend,
// repeating weekly from the first day.
CAoPomerKalendarS pripravaVychoziKalendar(const CAoObdobi& obdobi, quint16 denniMinuty)
{
    CAoPomerKalendarS::Dny dny{};
    const int pocet = GetPocetDnuMesice(obdobi.rok, obdobi.mesic);
    for (int den = 1; den <= pocet; ++den) {
        const int tyden = InitDatum(obdobi.rok, obdobi.mesic, quint16(den)).GetDayOfWeek();
        dny[den - 1] = (tyden == 1 || tyden == 7) ? 0 : denniMinuty;
    }
    CAoPomerKalendarS kalendar(false, 7, dny.data(), 0, 1, obdobi, dny.data(), 0,
                               kPripravaKalendarSmen, true);
    return kalendar;
}

bool pripravaMaKalendar(const CBoPomerMes& pomer)
{
    for (const CAoPomerKalendarS& kalendar : pomer.m_kalendare)
        if (kalendar.odkud == 0 && kalendar.kod == kPripravaKalendarSmen)
            return true;
    return false;
}

} // namespace

void CBoMzdyStroj::PripravPomeryMes(CBoPracMes& mesic, bool testStavu)
{
    for (CAoPracPomerS& pomer : m_pomery) {
        if (testStavu && pomer.GetStavObdobi(mesic.GetObdobi()) == -2)
            continue;
        CBoPomerMes* pomerMes = mesic.FindPomer(pomer.cislo_pp);
        if (!pomerMes)
            continue;
        CBoPracMes::UvazekPomeru uvazek;
        if (!mesic.GetPomerUvazekPomeru(pomer, uvazek) || pripravaMaKalendar(*pomerMes))
            continue;
        // Only the regular kinds 0 and 1 work Monday to Friday.
        if (uvazek.druh > 1)
            continue;
        // The relation's own daily working time.
        pomerMes->AddUvazek(
            pripravaVychoziKalendar(mesic.GetObdobi(), quint16(qBound(0, uvazek.sazba, 0xFFFF))));
    }
}

void CBoMzdyStroj::PripravPriznakyPomeru(CBoPracMes& mesic, bool preskocit)
{
    if (preskocit)
        return;
    for (const CAoPracPomerS& pomer : m_pomery)
        if (CBoMzdaS* polozka = mesic.FindPomerUvazek(pomer.cislo_pp))
            pripravaPriznakyZPomeru(*polozka, pomer);
}

void CBoMzdyStroj::SetPriznakyPomeruVse(CBoPracMes& mesic, const PriznakyUcasti& priznaky,
                                        quint16 hodnota)
{
    for (const CAoPracPomerS& pomer : m_pomery)
        SetPriznakyPomeru(pomer, mesic, priznaky, hodnota);
}

void CBoMzdyStroj::SetPriznakyPomeru(const CAoPracPomerS& pomer, CBoPracMes& mesic,
                                     const PriznakyUcasti& priznaky, quint16 hodnota)
{
    if (CBoMzdaS* polozka = mesic.FindPomerUvazek(pomer.cislo_pp))
        pripravaPriznakyZadane(*polozka, priznaky, hodnota);
}

void CBoMzdyStroj::SetTypUcastiVse(CBoPracMes& mesic, bool typ1, bool typ2, bool typ4)
{
    for (const CAoPracPomerS& pomer : m_pomery)
        SetTypUcasti(pomer, mesic, typ1, typ2, typ4);
}

void CBoMzdyStroj::SetTypUcasti(const CAoPracPomerS& pomer, CBoPracMes& mesic, bool typ1, bool typ2,
                                bool typ4)
{
    if (CBoMzdaS* polozka = mesic.FindPomerUvazek(pomer.cislo_pp))
        pripravaTypUcasti(*polozka, typ1, typ2, typ4);
}

void CBoMzdyStroj::SetPriznak80Vse(CBoPracMes& mesic, bool priznak)
{
    for (const CAoPracPomerS& pomer : m_pomery)
        SetPriznak80(pomer, mesic, priznak);
}

void CBoMzdyStroj::SetPriznak80(const CAoPracPomerS& pomer, CBoPracMes& mesic, bool priznak)
{
    if (CBoMzdaS* polozka = mesic.FindPomerUvazek(pomer.cislo_pp))
        pripravaPriznak80(*polozka, priznak);
}
