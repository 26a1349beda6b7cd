/*
 * Computes the income tax of one payroll month: its taxable income, the insurance sums that go
 * with it, then either a withholding tax or a tax advance with the reliefs and the children's
 * bonus set against it. ComputeDanPojisteni drives the steps in a fixed order and keeps the
 * results as coded items in m_dane, which a repeated run finds and rewrites instead of adding
 * duplicates. The taxable sums come back to the month through an adapter, and summing them also
 * writes withholding items as a side effect. Rates are per ten thousand; the withholding base and
 * the employer's premiums in it are in hundredths, the tax itself in whole crowns.
 */
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"
#include "payroll/employee/CBoZakladDaneCasti.h"
#include "payroll/rules/DanZeMzdy.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/VlastniPolozky.h"

#include <algorithm>

namespace {

// `informace` bits of the tax items.
constexpr quint16 kDanPojSrazkova = 0x0004;   // the month is taxed by withholding
constexpr quint16 kDanPojNepodepsal = 0x0002; // 3009: withholding without a declaration

// The withholding rate of an employee without a signed declaration, per ten thousand.
constexpr qint32 kDanPojSazbaNepodepsal = 1500;

// Rates of the employer's premiums that go into the withholding base, per ten thousand.
constexpr qint32 kDanPojSoc2008 = 2600;
// Applies to 2009 and all later years, since AddSrazkovaDan tests only for a year above 2008.
constexpr qint32 kDanPojSoc2009 = 2500;
// Used in place of the rate above, never with it: AddSrazkovaDan looks at `duch` only when `soc`
// is false.
constexpr qint32 kDanPojDuch2009 = 2150;

// A new own item of the code, number 1, with the four amounts; the rest 0.
CBoMzdaS* danPojNova(CBoPracMes& mesic, quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed,
                     qint32 pocdal)
{
    return mesic.InsertPolozka(
        CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1));
}

void danPojPriznak(CBoMzdaS* polozka, quint16 bit, bool zapnout)
{
    // The callers' scans leave a null pointer for a code the month does not hold, so null means
    // there is nothing to mark.
    if (!polozka)
        return;
    if (zapnout)
        polozka->informace |= bit;
    else
        polozka->informace &= quint16(~bit);
}

// The taxable parts of one relation month's lists, in hundredths: the month's own rule of
// taxable items, which also forms the withholding tax of the components taxed apart.
class CBoDanPojCasti : public CBoZakladDaneCasti
{
public:
    // Both references are only borrowed; the month and the sources must outlive this object, which
    // ComputeDanPojisteni ensures by keeping it local.
    CBoDanPojCasti(CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje)
        : m_mesic(mesic), m_zdroje(zdroje)
    {
    }

    // Not a pure query: summing a list also adds its separately taxed components to the 3009
    // items, so asking twice for the same list would count their base twice. The relation and
    // month arguments are ignored, because the month given to the constructor decides the period.
    qint64 GetZakladDaneCast(const CBoPomerMes&, const std::list<CBoMzdaS>& seznam,
                             const CBoPracMes&, bool soc, quint8 druh, bool zdr) override
    {
        return 100 * qint64(m_mesic.SumZdanitelnePolozky(
                         m_zdroje, seznam, m_mesic.GetObdobi().GetMesic(), soc, druh == 1, zdr));
    }
    qint64 GetZakladDaneCast(const CBoPomerMes&, const std::list<CBoNeprS>& seznam,
                             const CBoPracMes&, bool soc, quint8 druh, bool zdr) override
    {
        return 100 * qint64(m_mesic.SumZdanitelnePolozky(
                         m_zdroje, seznam, m_mesic.GetObdobi().GetMesic(), soc, druh == 1, zdr));
    }

private:
    CBoPracMes& m_mesic;
    CBoDanPojisteniZdroje& m_zdroje;
};

// One body serves wage items and absences, as both can be read through a CBoMzdaS reference. Only
// class 1 enters the returned sum; classes 4 and 6 go to the withholding items instead, so no
// amount is taxed both ways.
template <class Seznam>
qint32 danPojZdanitelne(CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje, const Seznam& seznam,
                        quint8 mesicObdobi, bool soc, bool duch, bool zdr)
{
    const CBoSlozkyStav& slozky = zdroje.GetSlozky();
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        // Items carried from an earlier month are left out. In month 5 an item with `odkud` 3 is
        // skipped, while those with 0, 5 or more count.
        if (polozka.odkud != 0 && polozka.odkud < mesicObdobi)
            continue;
        const quint8 trida = slozky.GetDanTrida(polozka.kod);
        if (trida == 1) {
            suma += polozka.hodnota;
        } else if (trida == 4) {
            // Class 4 is taxed at the component's own rate with no employer's premiums in the
            // base.
            mesic.AddSrazkovaDan(zdroje, slozky.GetSazbaProc(polozka.kod),
                                 100 * qint64(polozka.hodnota), 0, false, false, false);
        } else if (trida == 6) {
            // For class 6 a premium joins the base only when both the component's setting and the
            // caller's flag for the relation allow it.
            const bool s = slozky.IsDanZapocet08(polozka.kod);
            mesic.AddSrazkovaDan(zdroje, slozky.GetSazbaProc(polozka.kod),
                                 100 * qint64(polozka.hodnota), 0, s && soc, s && duch,
                                 slozky.IsDanZapocet10(polozka.kod) && zdr);
        }
    }
    // The sum runs in 64 bits and is narrowed once here, so intermediate totals cannot overflow.
    return CheckedInt32(suma);
}

qint64 danPojSumaPole(const CBoPracMes::Polozky& seznam, quint16 kod)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        // Relies on own items, those with `odkud` 0, standing first in the list; an own item
        // placed after a carried one would be missed.
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            suma += qint64(polozka.sazba) + polozka.pocdal;
    }
    return suma;
}

// Whether a relation month's premiums count in the employee's sums: its relation has begun,
// and a foster parent's relation only while it is taxed.
bool danPojPomerPojistne(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    // A relation month without a relation counts for nothing, which also guards the calls below
    // against null.
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    if (!pomer || pomer->GetStavObdobi(obdobi) == -2)
        return false;
    return pomer->GetPlatovyZakon() != 7 || pomerMes.IsPoplatnik();
}

qint64 danPojSumaPomeru(const CBoPracMes::Pomery& pomery, const CAoObdobi& obdobi, quint16 kod)
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : pomery) {
        if (!danPojPomerPojistne(pomerMes, obdobi))
            continue;
        for (const CBoMzdaS& polozka : pomerMes.m_vysledky) {
            if (polozka.odkud != 0)
                break;
            if (polozka.kod == kod)
                suma += polozka.hodnota;
        }
    }
    return suma;
}

} // namespace

qint32 CBoPracMes::SumZdanitelnePolozky(CBoDanPojisteniZdroje& zdroje,
                                        const std::list<CBoMzdaS>& seznam, quint8 mesic, bool soc,
                                        bool duch, bool zdr)
{
    return danPojZdanitelne(*this, zdroje, seznam, mesic, soc, duch, zdr);
}

qint32 CBoPracMes::SumZdanitelnePolozky(CBoDanPojisteniZdroje& zdroje,
                                        const std::list<CBoNeprS>& seznam, quint8 mesic, bool soc,
                                        bool duch, bool zdr)
{
    return danPojZdanitelne(*this, zdroje, seznam, mesic, soc, duch, zdr);
}

// Adds `castka`, in hundredths, to the month's 3009 item of the same rate and declaration mark, or
// creates that item. The tax is always worked out from the merged base, not added up from
// separately rounded parts: at 1500, two amounts of 3 crowns give 0 + 0 apart but 6 * 1500 / 10000
// = 0 as well, while two of 4 crowns give 0 apart and 1 together. Returns null for a zero amount.
CBoMzdaS* CBoPracMes::AddSrazkovaDan(CBoDanPojisteniZdroje& zdroje, qint32 sazba, qint64 castka,
                                     int druh, bool soc, bool duch, bool zdr)
{
    if (castka == 0)
        return nullptr;
    const bool nepodepsal = druh == 1;
    CBoMzdaS* nalezena = nullptr;
    for (CBoMzdaS& polozka : m_dane) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 3009 && polozka.sazba == sazba &&
            ((polozka.informace & kDanPojNepodepsal) != 0) == nepodepsal) {
            nalezena = &polozka;
            break;
        }
    }
    // `zaklad` is the merged base in hundredths and `y` the same in whole crowns, the unit the
    // premium rates are applied to.
    const qint64 zaklad = castka + (nalezena ? nalezena->pocjed : 0);
    const qint64 y = zaklad / 100;
    qint64 pojistne = 0;
    const int rok = m_obdobi.GetRok();
    if (rok == 2008) {
        // Crowns times a rate per ten thousand, divided by 100, gives hundredths: 10000 crowns at
        // 2600 make 260000, that is 2600 crowns.
        if (soc)
            pojistne += y * kDanPojSoc2008 / 100;
        if (zdr)
            pojistne += ZdrPojistneZam(y, m_obdobi);
    } else if (rok > 2008) {
        if (soc)
            pojistne += 100 * NasobekSazbyNahoru(y, kDanPojSoc2009);
        else if (duch)
            pojistne += 100 * NasobekSazbyNahoru(y, kDanPojDuch2009);
        if (zdr)
            pojistne += ZdrPojistneZam(y, m_obdobi);
    }
    // The base with premiums is cut to whole crowns before the rate applies, and the tax is cut
    // again. With a base of 1000000, premiums of 260000 and the rate 1500 this is 12600 * 1500 /
    // 10000 = 1890.
    const qint64 dan = (zaklad + pojistne) / 100 * sazba / 10000;
    if (nalezena) {
        nalezena->hodnota = CheckedInt32(dan);
        nalezena->pocjed = CheckedInt32(zaklad);
        nalezena->pocdal = CheckedInt32(pojistne);
        return nalezena;
    }
    // When a past month is recomputed, the new item takes the number its counterpart had in the
    // historical month, so the two can be matched; with no counterpart the number passed is 0.
    quint8 cislo = 0;
    if (IsMinulyMesic(*this, zdroje.GetAktualniObdobi())) {
        if (const CBoPracMes* historie = zdroje.GetHistorickyMesic()) {
            for (const CBoMzdaS& polozka : historie->m_dane) {
                if (polozka.odkud != 0)
                    break;
                if (polozka.kod == 3009 && polozka.sazba == sazba &&
                    ((polozka.informace & kDanPojNepodepsal) != 0) == nepodepsal) {
                    cislo = polozka.cislo;
                    break;
                }
            }
        }
    }
    return InsertPolozka(
        CBoMzdaS(CheckedInt32(dan), sazba, CheckedInt32(castka), CheckedInt32(pojistne), 0, 0, 0, 0,
                 nepodepsal ? kDanPojNepodepsal : 0, 0, 0, 0, 0, 0, 0, 0, 3009, cislo));
}

// This getter and the two after it read the month's own items and add `sazba` and `pocdal`, not
// `hodnota`, so their results do not change when withholding sets `hodnota` to 0.
qint64 CBoPracMes::GetCastkaOdpSoc() const
{
    return danPojSumaPole(m_dane, 3005);
}

qint64 CBoPracMes::GetCastkaOdpDuch() const
{
    return danPojSumaPole(m_dane, 3006);
}

qint64 CBoPracMes::GetCastkaOdpZdr() const
{
    return danPojSumaPole(m_dane, 3007);
}

// Unlike the getters above, this sum and the next one take `hodnota` from the results of the
// single relations, and only from relations that pass danPojPomerPojistne.
qint64 CBoPracMes::SumPojisteniSoc() const
{
    return danPojSumaPomeru(m_pomery, m_obdobi, 3016);
}

qint64 CBoPracMes::SumPojisteniZdr() const
{
    return danPojSumaPomeru(m_pomery, m_obdobi, 3025);
}

// Can be repeated for the same month, because each result item is either rewritten or removed. The
// order matters: withholding items are cleared before the taxable sums refill them, and the tax
// must be known before reliefs are drawn from it.
void CBoPracMes::ComputeDanPojisteni(CBoDanPojisteniZdroje& zdroje, qint64 minZakladRozdil)
{
    const CAoObdobi aktualni = zdroje.GetAktualniObdobi();
    const int rok = m_obdobi.GetRok();
    // A month of an earlier year keeps what its own year computed.
    if (m_obdobi.IsBefore(aktualni) && rok < aktualni.GetRok())
        return;

    // The withholding items are formed anew by the taxable sums below.
    for (auto it = m_dane.begin(); it != m_dane.end() && it->odkud == 0;) {
        // Without this removal AddSrazkovaDan would find the items of the previous run and add the
        // same amounts to their base again.
        if (it->kod == 3009)
            it = m_dane.erase(it);
        else
            ++it;
    }

    CBoDanPojCasti casti(*this, zdroje);
    qint64 prijemHal = 0;
    const bool zdanitelny = SumaZakladDane(prijemHal, casti);
    // The taxable parts of the employer's contributions are whole crowns like the income.
    qint64 prijem = prijemHal / 100;
    AddZdanPrispevky(prijem);

    const qint64 maxZaklad = GetMaxVymerovaciZaklad(rok);
    const CAoPasmoRoku pasmo = GetPasmoRoku(rok);
    if (pasmo != CAoPasmoRoku::Rok2008) {
        // Only 2008 chooses relations for the month's insurance.
        m_pomerySoc.clear();
        m_pomeryZdr.clear();
        m_pomeryMinZdr.clear();
    }
    // Three regimes: through 2007 the premiums are summed over relations, 2008 has its own
    // computation, and from 2009 the sums follow the newer rules. The employer's amounts below are
    // computed only for the last two.
    if (pasmo == CAoPasmoRoku::Rok2008) {
        ComputeSocPojisteni08(zdroje, maxZaklad);
        ComputeZdrPojisteni08(zdroje, minZakladRozdil, maxZaklad);
    } else if (pasmo == CAoPasmoRoku::Do2007) {
        SumSocPojisteniPomery();
        SumZdrPojisteniPomery();
    } else {
        SumSocPojisteni09();
        SumDuchPojisteni09();
        SumZdrPojisteni09();
    }
    if (pasmo == CAoPasmoRoku::Rok2008) {
        ComputeCastkaOdpSoc08(zdroje);
        ComputeCastkaOdpZdr08(zdroje);
    } else if (pasmo == CAoPasmoRoku::Od2009) {
        ComputeCastkaOdpSoc09(zdroje);
        ComputeCastkaOdpZdr09(zdroje);
    }

    qint64 zaklad = 0;
    qint64 zakladCelkem = 0;
    ComputeZakladDane(zdanitelny, prijem, zaklad, zakladCelkem);
    // `pocdal` of 3004 is read before the item may be removed or rewritten, so that its value is
    // carried over to the final item.
    CBoMzdaS* prijemPolozka = FindVlastniPolozka(m_dane, 3004);
    const qint64 x = prijemPolozka ? prijemPolozka->pocdal : 0;
    if (!zdanitelny) {
        // No relation is taxed here: the relief items of an earlier pass go, and the
        // annual-settlement items with them unless the month holds a settlement item.
        CBoMzdaS* hypoteka = nullptr;
        RemoveSlevyDane(false, hypoteka);
    }

    // Looked up again because RemoveSlevyDane takes items out of the month and may have made the
    // earlier pointer stale.
    prijemPolozka = FindVlastniPolozka(m_dane, 3004);
    if (prijem != 0 || zaklad != 0 || x != 0) {
        if (!prijemPolozka)
            prijemPolozka = danPojNova(*this, 3004, 0, 0, 0, 0);
        // The income is stored twice on purpose of later steps: under withholding `hodnota` is set
        // to 0, while `sazba` still holds the income.
        prijemPolozka->hodnota = CheckedInt32(prijem);
        prijemPolozka->sazba = CheckedInt32(prijem);
        prijemPolozka->pocjed = CheckedInt32(zaklad);
        prijemPolozka->pocdal = CheckedInt32(x);
    } else if (prijemPolozka) {
        OdeberPolozku(m_dane, prijemPolozka);
    }

    // These pointers stay in use while further items are inserted and removed, so m_dane must be a
    // container that keeps its other elements in place.
    CBoMzdaS* p3004 = nullptr;
    CBoMzdaS* p3005 = nullptr;
    CBoMzdaS* p3006 = nullptr;
    CBoMzdaS* p3007 = nullptr;
    CBoMzdaS* p3008 = nullptr;
    CBoMzdaS* p3070 = nullptr;
    CBoMzdaS* p3075 = nullptr;
    CBoMzdaS* p3076 = nullptr;
    for (CBoMzdaS& p : m_dane) {
        if (p.odkud != 0)
            break;
        switch (p.kod) {
        case 3004:
            p3004 = &p;
            break;
        case 3005:
            p3005 = &p;
            break;
        case 3006:
            p3006 = &p;
            break;
        case 3007:
            p3007 = &p;
            break;
        case 3008:
            p3008 = &p;
            break;
        case 3070:
            p3070 = &p;
            break;
        case 3075:
            p3075 = &p;
            break;
        case 3076:
            p3076 = &p;
            break;
        case 3012:
            // `pocjed` is in hundredths and is cut to crowns first: 1000000 at a rate of 1500
            // gives 10000 * 1500 / 10000 = 1500.
            p.hodnota = zdanitelny ? CheckedInt32(qint64(p.pocjed) / 100 * p.sazba / 10000) : 0;
            break;
        case 3030:
        case 3031:
        case 3032:
        case 3033:
            // The converted amount stays unrounded in `sazba`; only `hodnota` gets the rounded
            // one.
            p.sazba = zdroje.PrepocetNaKc(p.cislo_obj, m_obdobi, p.pocdal);
            p.hodnota = RoundKoruny(p.sazba);
            break;
        case 3036:
        case 3065:
            // A `pocjed` of 1 doubles the amount, so a `sazba` of 500 gives 1000; without a taxed
            // relation the item stays but is worth 0.
            p.hodnota =
                zdanitelny ? (p.pocjed == 1 ? CheckedInt32(2 * qint64(p.sazba)) : p.sazba) : 0;
            break;
        default:
            break;
        }
    }
    CBoMzdaS* p6006 = nullptr;
    CBoMzdaS* p6007 = nullptr;
    CBoMzdaS* p6008 = nullptr;
    for (CBoMzdaS& p : m_zarazeni) {
        if (p.odkud != 0)
            break;
        if (p.kod == 6006)
            p6006 = &p;
        else if (p.kod == 6007)
            p6007 = &p;
        else if (p.kod == 6008)
            p6008 = &p;
    }

    qint32 prohlaseni = 0;
    qint64 zakladZalohy = 0;
    qint64 slevy = 0;
    qint64 slevaDeti = 0;
    bool bonusVzdy = false;
    bool bezBonusu = false;
    const bool srazkova = GetProhlaseniDan(zdanitelny, prohlaseni, prijem, zakladCelkem,
                                           zakladZalohy, slevy, slevaDeti, bonusVzdy, bezBonusu);
    if (srazkova) {
        // Kind 1 marks the item as withheld without a declaration, which keeps it apart from a
        // component's 3009 item even at an equal rate. The advance base is then cleared so the
        // same income is not taxed twice.
        AddSrazkovaDan(zdroje, kDanPojSazbaNepodepsal, zakladZalohy, 1, false, false, false);
        zakladZalohy = 0;
    }

    for (CBoMzdaS* p : {p3004, p3005, p3006, p3007, p6006, p6007, p6008})
        danPojPriznak(p, kDanPojSrazkova, srazkova);
    if (srazkova) {
        for (CBoMzdaS* p : {p3004, p3005, p3006, p3007}) {
            if (p)
                p->hodnota = 0;
        }
        for (CBoMzdaS* p : {p6006, p6007, p6008}) {
            if (p)
                p->cislo_zdroj = 0;
        }
    }

    // Under withholding no advance item may remain with a tax in it, whatever the bases are.
    if ((zakladCelkem != 0 || zakladZalohy != 0 || prijem != 0) && !srazkova) {
        if (!p3008)
            p3008 = danPojNova(*this, 3008, 0, 0, 0, 0);
        p3008->hodnota = ComputeDanMesicni(zakladZalohy, quint16(rok), prohlaseni != 0);
        p3008->pocjed = CheckedInt32(zakladCelkem);
    } else if (p3008) {
        // An item with a nonzero `sazba` is kept with its tax and base cleared, since removing it
        // would lose that value.
        if (p3008->sazba != 0) {
            p3008->hodnota = 0;
            p3008->pocjed = 0;
        } else {
            OdeberPolozku(m_dane, p3008);
            p3008 = nullptr;
        }
    }

    qint64 u = 0;
    qint64 v = 0;
    qint64 q = 0;
    qint64 n = 0;
    if (p3008) {
        const qint64 dan = p3008->hodnota;
        // The reliefs are used up first, then the children's relief on what is left, and the
        // unused rest may become a bonus. Tax 3000, reliefs 2000 and children 1500 give u = 2000,
        // v = 1000 and q = 500.
        u = std::min(std::max<qint64>(dan, 0), slevy);
        v = std::min(std::max<qint64>(dan - u, 0), slevaDeti);
        // `bonusVzdy` waives the income threshold, but `bezBonusu` overrules both.
        if ((prijem >= GetHraniceBonusu() || bonusVzdy) && !bezBonusu)
            q = std::max<qint64>(slevaDeti - v, 0);
        // Before 2005 `n` stays 0, so item 3076 is removed even when `q` is not 0.
        if (rok >= 2005 && q != 0)
            n = OmezitBonus(CheckedInt32(-q), rok);
    }
    // Each relief item carries (-used, available); one with nothing to carry goes.
    const auto nastav = [this](CBoMzdaS* polozka, quint16 kod, qint64 hodnota, qint64 pocjed) {
        // The used amount decides, not the available one: with a tax of 0 and reliefs of 2000,
        // item 3070 is removed.
        if (hodnota == 0) {
            OdeberPolozku(m_dane, polozka);
            return;
        }
        if (!polozka)
            polozka = danPojNova(*this, kod, 0, 0, 0, 0);
        polozka->hodnota = CheckedInt32(hodnota);
        polozka->pocjed = CheckedInt32(pocjed);
    };
    // Without item 3008 all the used amounts are 0, so these calls clear whatever relief items a
    // previous run left.
    nastav(p3070, 3070, -u, slevy);
    nastav(p3075, 3075, -v, slevaDeti);
    nastav(p3076, 3076, n, q);
}
