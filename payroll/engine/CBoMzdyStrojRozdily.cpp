// The merge of a later month's correction items into a past month: the past month is shown
// and recomputed with every correction made to it since, without rewriting the stored month.

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr quint16 kRozdilyPricist = 0x0001; // the correction adds to the item

// Two 16-bit counts in one word, each added on its own (wrapping at 16 bits).
qint32 rozdilyDvojice(qint32 a, qint32 b)
{
    const quint32 ua = quint32(a);
    const quint32 ub = quint32(b);
    const quint32 nizka = (ua + ub) & 0xFFFFu;
    const quint32 vysoka = ((ua >> 16) + (ub >> 16)) & 0xFFFFu;
    return qint32((vysoka << 16) | nizka);
}

// The low counts added, the high half of the correction kept.
qint32 rozdilyNizka(qint32 cil, qint32 zdroj)
{
    const quint32 nizka = (quint32(cil) + quint32(zdroj)) & 0xFFFFu;
    return qint32((quint32(zdroj) & 0xFFFF0000u) | nizka);
}

quint8 rozdilyVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    if (!kontext)
        return 0;
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

bool rozdilyMezi(quint16 kod, quint16 od, quint16 do_)
{
    return kod >= od && kod <= do_;
}

// How each value field of a matched item is formed: the old value plus the correction's
// (Soucet), the correction's alone (Zdroj), the two 16-bit halves added (Dvojice), or the low
// halves added under the correction's high half (Nizka).
enum class RozdilyPole
{
    Zdroj,
    Soucet,
    Dvojice,
    Nizka
};

struct RozdilyPravidlo
{
    RozdilyPole hodnota = RozdilyPole::Soucet;
    RozdilyPole sazba = RozdilyPole::Soucet;
    RozdilyPole pocjed = RozdilyPole::Soucet;
    RozdilyPole pocdal = RozdilyPole::Zdroj;
    RozdilyPole zdroj = RozdilyPole::Zdroj; // cislo_zdroj
    RozdilyPole stred = RozdilyPole::Zdroj;
    RozdilyPole cinnost = RozdilyPole::Zdroj;
    RozdilyPole zakazka = RozdilyPole::Zdroj;

    void ctyri(RozdilyPole p) { zdroj = stred = cinnost = zakazka = p; }
};

RozdilyPravidlo rozdilyPravidlo3xxx(quint16 kod)
{
    using P = RozdilyPole;
    RozdilyPravidlo r;
    if (rozdilyMezi(kod, 3000, 3002) || kod == 3004 || rozdilyMezi(kod, 3009, 3011) ||
        kod == 3013 || kod == 3016 || kod == 3019 || kod == 3025) {
        r.pocdal = P::Soucet;
    } else if (kod == 3003) {
        r.sazba = P::Zdroj;
    } else if (rozdilyMezi(kod, 3005, 3007) || rozdilyMezi(kod, 3030, 3033)) {
        r.pocdal = P::Soucet;
        r.ctyri(P::Soucet);
    } else if (kod == 3014 || kod == 3024 || kod == 3027) {
        r.hodnota = r.pocjed = P::Zdroj;
    } else if (kod == 3015 || kod == 3018 || rozdilyMezi(kod, 3021, 3023)) {
        r.hodnota = r.pocjed = P::Zdroj;
        r.stred = P::Soucet;
    } else if (kod == 3017 || kod == 3020 || kod == 3026) {
        r.hodnota = r.sazba = r.pocjed = P::Zdroj;
    } else if (kod == 3036 || kod == 3060 || kod == 3062 || kod == 3063 || kod == 3065 ||
               kod == 3070 || kod == 3075 || kod == 3076) {
        r.pocjed = P::Zdroj;
    } else if (kod == 3100 || kod == 3105) {
        r.hodnota = r.pocjed = P::Zdroj;
        r.zdroj = r.cinnost = P::Soucet;
    }
    return r;
}

RozdilyPravidlo rozdilyPravidlo6xxx(quint16 kod)
{
    using P = RozdilyPole;
    RozdilyPravidlo r;
    if (kod == 6001) {
        r.pocdal = P::Nizka;
        r.ctyri(P::Soucet);
    } else if (rozdilyMezi(kod, 6006, 6008)) {
        r.pocdal = P::Soucet;
        r.ctyri(P::Soucet);
    } else if (rozdilyMezi(kod, 6050, 6056) || rozdilyMezi(kod, 6060, 6064)) {
        r.hodnota = r.sazba = r.pocjed = P::Dvojice;
        r.ctyri(P::Dvojice);
    } else {
        r.hodnota = r.sazba = r.pocjed = P::Zdroj;
    }
    return r;
}

// Wage, compensation, advance, deduction and further codes: by the calculation method.
RozdilyPravidlo rozdilyPravidloMetoda(quint8 vypocet)
{
    using P = RozdilyPole;
    RozdilyPravidlo r;
    switch (GetVypocetPopis(vypocet).rozdil) {
    case VypocetRozdil::PulkyJednotek:
        r.pocjed = P::Dvojice;
        break;
    case VypocetRozdil::DolniJednotky:
        r.pocjed = P::Nizka;
        break;
    case VypocetRozdil::BezSazby:
        r.sazba = P::Zdroj;
        break;
    case VypocetRozdil::SDalsimPoctem:
        r.pocdal = P::Soucet;
        break;
    case VypocetRozdil::BezJednotek:
        r.pocjed = P::Zdroj;
        break;
    case VypocetRozdil::DolniJednotkySDalsimPoctem:
        r.pocjed = P::Nizka;
        r.pocdal = P::Soucet;
        break;
    case VypocetRozdil::DolniDalsiPocet:
        r.pocdal = P::Nizka;
        break;
    case VypocetRozdil::Bezny:
        break;
    }
    return r;
}

RozdilyPravidlo rozdilyPravidlo(const CBoMesicKontext* kontext, quint16 kod)
{
    if (rozdilyMezi(kod, 3000, 3999))
        return rozdilyPravidlo3xxx(kod);
    if (rozdilyMezi(kod, 6000, 6999))
        return rozdilyPravidlo6xxx(kod);
    return rozdilyPravidloMetoda(rozdilyVypocet(kontext, kod));
}

template <class T> T rozdilyPole(RozdilyPole pole, T cil, T zdroj)
{
    switch (pole) {
    case RozdilyPole::Soucet:
        return T(qint64(cil) + qint64(zdroj));
    case RozdilyPole::Dvojice:
        return T(rozdilyDvojice(qint32(cil), qint32(zdroj)));
    case RozdilyPole::Nizka:
        return T(rozdilyNizka(qint32(cil), qint32(zdroj)));
    case RozdilyPole::Zdroj:
        break;
    }
    return zdroj;
}

// The matched item becomes the correction with its key made the month's own and its values
// formed from both.
void rozdilySloucit(CBoMzdaS& j, const CBoMzdaS& i, const RozdilyPravidlo& r)
{
    const CBoMzdaS stary = j;
    j = i;
    j.odkud = 0;
    j.hodnota = rozdilyPole(r.hodnota, stary.hodnota, i.hodnota);
    j.sazba = rozdilyPole(r.sazba, stary.sazba, i.sazba);
    j.pocjed = rozdilyPole(r.pocjed, stary.pocjed, i.pocjed);
    j.pocdal = rozdilyPole(r.pocdal, stary.pocdal, i.pocdal);
    j.sazba_mes = stary.sazba_mes + i.sazba_mes;
    j.sazba_hod = stary.sazba_hod + i.sazba_hod;
    j.sazba_ext = stary.sazba_ext + i.sazba_ext;
    j.cislo_zdroj = rozdilyPole(r.zdroj, stary.cislo_zdroj, i.cislo_zdroj);
    j.cislo_stred = rozdilyPole(r.stred, stary.cislo_stred, i.cislo_stred);
    j.cislo_cinnost = rozdilyPole(r.cinnost, stary.cislo_cinnost, i.cislo_cinnost);
    j.cislo_zakazka = rozdilyPole(r.zakazka, stary.cislo_zakazka, i.cislo_zakazka);
    j.informace &= quint16(~kRozdilyPricist);
}

void rozdilySloucitNepr(CBoNeprS& j, const CBoNeprS& i)
{
    const CBoNeprS stary = j;
    j = i;
    j.odkud = 0;
    j.hodnota = stary.hodnota + i.hodnota;
    j.sazba = stary.sazba + i.sazba;
    j.sazba_mes = stary.sazba_mes + i.sazba_mes;
    j.sazba_hod = stary.sazba_hod + i.sazba_hod;
    j.sazba_ext = stary.sazba_ext + i.sazba_ext;
    j.pocjed = rozdilyDvojice(stary.pocjed, i.pocjed);
    j.pocdal = rozdilyDvojice(stary.pocdal, i.pocdal);
    j.prac_dny = qint16(stary.prac_dny + i.prac_dny);
    j.predkal_dny = qint16(stary.predkal_dny + i.predkal_dny);
    j.predprac_dny = qint16(stary.predprac_dny + i.predprac_dny);
    j.informace &= quint16(~kRozdilyPricist);
}

// One pass over both ordered lists; the target position only moves forward. A target item
// counts as the counterpart only when it is the month's own item: a correction item of the
// past month with the same code and number stays a correction.
template <class Seznam, class Sloucit>
void rozdilyZapocti(Seznam& cil, const Seznam& zdroj, quint8 mesic, Sloucit sloucit)
{
    auto pozice = cil.begin();
    for (const auto& i : zdroj) {
        if (i.odkud < mesic)
            continue;
        if (i.odkud > mesic)
            break;
        while (pozice != cil.end() && pozice->odkud == 0 &&
               (pozice->kod < i.kod || (pozice->kod == i.kod && pozice->cislo < i.cislo)))
            ++pozice;
        const bool shoda = pozice != cil.end() && pozice->odkud == 0 && pozice->kod == i.kod &&
                           pozice->cislo == i.cislo;
        if (!shoda) {
            auto nova = i;
            nova.odkud = 0;
            nova.informace &= quint16(~kRozdilyPricist);
            InsertMzda(cil, nova);
        } else if (!(i.informace & kRozdilyPricist)) {
            pozice = cil.erase(pozice);
        } else {
            sloucit(*pozice, i);
            ++pozice;
        }
    }
}

// Whether a list may hold items of the month: kept in the order of CBoMzdaS::IsAfter, its
// last item has the highest origin.
template <class Seznam> bool rozdilyMuzeMit(const Seznam& seznam, quint8 mesic)
{
    return !seznam.empty() && seznam.back().odkud >= mesic;
}

// Whether any list of the later month may hold corrections of the month: most later months
// hold none, and the merge is then passed over as a whole.
bool rozdilyMaMesic(const CBoPracMes& zdroj, quint8 mesic)
{
    if (rozdilyMuzeMit(zdroj.m_dane, mesic) || rozdilyMuzeMit(zdroj.m_zarazeni, mesic))
        return true;
    for (const CBoPomerMes& pomer : zdroj.m_pomery) {
        if (rozdilyMuzeMit(pomer.m_mzdy, mesic) || rozdilyMuzeMit(pomer.m_neprit, mesic) ||
            rozdilyMuzeMit(pomer.m_vysledky, mesic) || rozdilyMuzeMit(pomer.m_polozky, mesic))
            return true;
    }
    return false;
}

} // namespace

void CBoMzdyStroj::ZapoctiRozdilyMzdy(const CBoMesicKontext* kontext, std::list<CBoMzdaS>& cil,
                                      const std::list<CBoMzdaS>& zdroj, quint8 mesic)
{
    rozdilyZapocti(cil, zdroj, mesic, [kontext](CBoMzdaS& j, const CBoMzdaS& i) {
        rozdilySloucit(j, i, rozdilyPravidlo(kontext, i.kod));
    });
}

void CBoMzdyStroj::ZapoctiRozdilyNepr(std::list<CBoNeprS>& cil, const std::list<CBoNeprS>& zdroj,
                                      quint8 mesic)
{
    rozdilyZapocti(cil, zdroj, mesic, rozdilySloucitNepr);
}

bool CBoMzdyStroj::MaRozdily(const CBoPracMes& zdroj, quint8 mesic)
{
    return rozdilyMaMesic(zdroj, mesic);
}

void CBoMzdyStroj::ZapoctiRozdily(CBoPracMes& cil, CBoPracMes& zdroj, bool vyprazdnit)
{
    const quint8 mesic = cil.GetObdobi().mesic;
    if (!rozdilyMaMesic(zdroj, mesic)) {
        if (vyprazdnit)
            zdroj.Clear();
        return;
    }
    const CBoMesicKontext* kontext = cil.FindKontext();
    ZapoctiRozdilyMzdy(kontext, cil.m_dane, zdroj.m_dane, mesic);
    ZapoctiRozdilyMzdy(kontext, cil.m_zarazeni, zdroj.m_zarazeni, mesic);
    for (const CAoPracPomerS& pomer : m_pomery) {
        CBoPomerMes* pomerCil = cil.FindPomer(pomer.cislo_pp);
        const CBoPomerMes* pomerZdroj = zdroj.FindPomer(pomer.cislo_pp);
        if (!pomerCil || !pomerZdroj)
            continue;
        // The wage items and the absence-compensation items share one list here.
        ZapoctiRozdilyMzdy(kontext, pomerCil->m_mzdy, pomerZdroj->m_mzdy, mesic);
        ZapoctiRozdilyNepr(pomerCil->m_neprit, pomerZdroj->m_neprit, mesic);
        ZapoctiRozdilyMzdy(kontext, pomerCil->m_vysledky, pomerZdroj->m_vysledky, mesic);
        ZapoctiRozdilyMzdy(kontext, cil.GetPomerPolozky6(pomer), zdroj.GetPomerPolozky6(pomer),
                           mesic);
    }
    if (vyprazdnit)
        zdroj.Clear();
}
