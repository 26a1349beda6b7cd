// The relief items of an employee month rebuilt from the taxpayer's declaration, and the
// month's annual-settlement item.

#include "common/CAoObdobiInline.h"
#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/DanZeMzdy.h"
#include "payroll/rules/DanoveSlevy.h"

#include <algorithm>

namespace {

// The threshold is negative because money going back to the employee is kept as a negative amount.
// A total of exactly -50 still counts as nothing; -51 is taken in full, not just the part beyond
// the threshold.
constexpr qint32 kSlevyNejmensiPreplatek = -50;

// The relief items a computation makes anew.
bool slevyKodSlevy(quint16 kod)
{
    // Code 3039 is left out on purpose: whether it goes depends on the caller's flag, so
    // RemoveSlevyDane tests it separately.
    switch (kod) {
    case 3003:
    case 3035:
    case 3036:
    case 3037:
    case 3038:
    case 3060:
    case 3062:
    case 3063:
    case 3065:
        return true;
    default:
        return false;
    }
}

// The items only the annual settlement makes.
bool slevyKodZuctovani(quint16 kod)
{
    // Code 3013 is not among these. It is the item whose presence decides whether these are kept.
    return (kod >= 3045 && kod <= 3056) || (kod >= 3080 && kod <= 3083) || kod == 3085 ||
           kod == 3090 || kod == 3095 || kod == 3096;
}

void slevyPridej(CBoPracMes& mesic, quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed,
                 quint8 cislo, qint32 stred = 0, qint32 cinnost = 0)
{
    CBoMzdaS polozka;
    polozka.kod = kod;
    polozka.cislo = cislo;
    polozka.SetCastky(hodnota, sazba, pocjed, 0);
    polozka.SetStredCinnost(stred, cinnost);
    mesic.InsertPolozka(polozka);
}

} // namespace

// Returns the 3013 item, or null, and hands back a kept 3039 item in ponechana. Both point into
// m_dane and the caller uses them after further inserts and removals, so the container must keep
// its elements in place.
CBoMzdaS* CBoPracMes::RemoveSlevyDane(bool ponechatHypoteku, CBoMzdaS*& ponechana)
{
    ponechana = nullptr;
    CBoMzdaS* zuctovani = nullptr;
    // Only the leading run of items with odkud 0 is walked. The list must therefore keep those
    // items in front; everything from the first other item on stays untouched.
    for (auto it = m_dane.begin(); it != m_dane.end() && it->odkud == 0;) {
        if (slevyKodSlevy(it->kod) || (it->kod == 3039 && !ponechatHypoteku)) {
            it = m_dane.erase(it);
            continue;
        }
        if (it->kod == 3013)
            zuctovani = &*it;
        else if (it->kod == 3039)
            ponechana = &*it;
        ++it;
    }
    if (zuctovani)
        return zuctovani;
    // A second pass is needed because only after the whole first pass is it known that no 3013
    // item exists. Without one, the items of the settlement have nothing to belong to.
    for (auto it = m_dane.begin(); it != m_dane.end() && it->odkud == 0;) {
        if (slevyKodZuctovani(it->kod))
            it = m_dane.erase(it);
        else
            ++it;
    }
    return nullptr;
}

// Clears the old relief items first, then adds new ones from the declaration entries, then
// recomputes the 3013 item if there is one. The flag minuly decides whether an existing 3039 item
// survives the clearing.
void CBoPracMes::PrepareSlevyDane(CBoMzdyStroj& stroj, bool minuly)
{
    CBoMzdaS* hypoteka = nullptr;
    CBoMzdaS* zuctovani = RemoveSlevyDane(minuly, hypoteka);
    const quint16 rok = m_obdobi.rok;
    const int mesic = m_obdobi.mesic;

    CBoMzdyStroj::DanRokPos pos = stroj.FindDanRokPos(rok);
    if (pos == stroj.m_danRoky.end()) {
        stroj.EnsureDanRokVlastni(true);
        // A month of a later year than the current one gets its own record as well.
        stroj.AddDanRokVlastni(rok, true);
        // The earlier search gave the end position, so the record must be looked up again before
        // its entries are stored or read.
        pos = stroj.FindDanRokPos(rok);
        const qint32 podepsano = SetMesicniPriznaky(0, mesic, 12, 3);
        stroj.StoreRocniPolozka(pos, 1, 0, 0, podepsano, false, true);
    }

    const qint32 odpocetDite = GetOdpocetNaDite(rok);
    const qint32 zvyhodneniDite = GetZvyhodneniNaDite(rok);
    bool student = false;
    for (const CAoProhlaseniPolozka& polozka : pos->polozky) {
        const int v = GetMesicniPriznak(polozka.obdobi, mesic);
        switch (polozka.kod) {
        case 1:
            // The rate stored here is what IsDanZalohou reads: value 0 gives rate 0 and the answer
            // false, value 1 gives rate 25 and true. Value 3 adds no 3003 item, which also reads
            // as true.
            if (v == 0 || v == 1) {
                slevyPridej(*this, 3003, 0, v == 0 ? 0 : 25, 0, 1);
            } else if (v == 3) {
                const qint32 odpocet = GetMesicniOdpocet(CAoSubjektSlevy::Poplatnik, rok);
                const qint32 sleva = GetMesicniSleva(CAoSubjektSlevy::Poplatnik, rok);
                if (odpocet != 0)
                    slevyPridej(*this, 3035, odpocet, 0, 0, 1);
                else if (sleva != 0)
                    slevyPridej(*this, 3060, sleva, 0, 0, 1);
            }
            break;
        case 2: {
            // The deduction from the tax base wins over the tax relief, so a child never yields
            // both items. With a monthly amount of 1000, value 2 gives hodnota 2000, sazba 1000
            // and pocjed 1.
            const quint16 kod = odpocetDite != 0 ? 3036 : (zvyhodneniDite != 0 ? 3065 : 0);
            const qint32 castka = odpocetDite != 0 ? odpocetDite : zvyhodneniDite;
            // The declaration's value 3 of a child claims nothing in the month.
            if (kod != 0 && (v == 1 || v == 2))
                slevyPridej(*this, kod, v * castka, castka, v == 2 ? 1 : 0, polozka.cislo,
                            polozka.cislo_prisl);
            break;
        }
        case 3:
        case 4:
        case 5:
            if (v == 1) {
                // The declaration code goes in as the stred argument, so that items made from
                // codes 3, 4 and 5 stay distinguishable although they share 3037 or 3062.
                const qint32 odpocet = GetMesicniOdpocetKodu(polozka.kod, rok);
                if (odpocet != 0)
                    slevyPridej(*this, 3037, odpocet, 0, 0, 0, polozka.kod);
                else
                    slevyPridej(*this, 3062, GetMesicniSlevaKodu(polozka.kod, rok), 0, 0, 0,
                                polozka.kod);
            }
            break;
        case 6:
            // Several entries may claim this, but the first valid one sets the flag and the month
            // gets a single student item.
            if (v == 1 && !student) {
                student = true;
                const qint32 odpocet = GetMesicniOdpocet(CAoSubjektSlevy::Student, rok);
                if (odpocet != 0)
                    slevyPridej(*this, 3038, odpocet, 0, 0, 1, polozka.cislo_prisl);
                else
                    slevyPridej(*this, 3063, GetMesicniSleva(CAoSubjektSlevy::Student, rok), 0, 0,
                                1, polozka.cislo_prisl);
            }
            break;
        case 7:
            if (rok >= 2006)
                break;
            // A kept item is not recomputed. It is dropped only when the entry with its own number
            // no longer has value 1 for the month.
            if (!hypoteka) {
                if (v == 1 && pos->hypoteka > 0)
                    slevyPridej(*this, 3039,
                                ComputeOdpocetUrokuMesicni(pos->hypoteka, pos->pocmeshyp,
                                                           pos->pocucasthyp, rok),
                                pos->hypoteka, pos->pocmeshyp, 0, polozka.cislo_prisl,
                                pos->pocucasthyp);
            } else if (hypoteka->cislo_stred == polozka.cislo_prisl && v != 1) {
                // Only a pointer to the item is at hand, not an iterator, hence the match by
                // address. The pointer is cleared at once because it dangles after the removal.
                m_dane.remove_if([hypoteka](const CBoMzdaS& p) { return &p == hypoteka; });
                hypoteka = nullptr;
            }
            break;
        default:
            break;
        }
    }
    if (hypoteka && rok >= 2006)
        m_dane.remove_if([hypoteka](const CBoMzdaS& p) { return &p == hypoteka; });

    if (!zuctovani)
        return;
    // The old sazba is an input and is written back unchanged below, so running the method again
    // starts from the same figure.
    const qint32 s = zuctovani->sazba;
    qint32 r = 0;
    bool spocitano = false;
    CBoRocniZuctovani vystup;
    const quint16 minulyRok = quint16(rok - 1);
    const CAoDanRok* minulyZaznam = stroj.GetDanRok(minulyRok);
    // The previous year is settled here only if it is marked for settlement and its month is unset
    // or is this one. Otherwise r stays 0 and s alone decides the amount.
    if (minulyZaznam && minulyZaznam->zal_zuctovat &&
        (minulyZaznam->mesic_zuctovani == 0 ||
         minulyZaznam->mesic_zuctovani == GetObdobiKod(m_obdobi))) {
        r = stroj.ComputeRocniZuctovani(minulyRok, vystup, this);
        spocitano = true;
    }
    // With s = 100 and r = -120 the sum -20 is above the threshold and gives 0; with s = 0 and r =
    // -300 the whole -300 is kept.
    const qint32 a = s + r < kSlevyNejmensiPreplatek ? s + r : 0;

    qint64 bonusVratit = 0;
    qint64 bonusDoplatit = 0;
    const qint32 minimalniMzda = GetMinimalniMzda(COleDateTime(minulyRok, 1, 1, 0, 0, 0));
    if (vystup.prijem >= 6 * minimalniMzda) {
        qint64 d = vystup.danPoSlevaDeti - vystup.zalohyBezSlevDeti;
        if (d >= kSlevyNejmensiPreplatek)
            d = 0;
        // At most one of the two bonus differences is positive. A yearly bonus of 6000 against
        // 5000 paid monthly gives 1000 to pay; the reverse is counted as a return only if d or s +
        // r lies below the threshold.
        bonusDoplatit = std::max<qint64>(0, qint64(vystup.bonusDeti) - vystup.mesicniBonusy);
        if (!(d >= 0 && s + r >= kSlevyNejmensiPreplatek))
            bonusVratit = std::max<qint64>(0, qint64(vystup.mesicniBonusy) - vystup.bonusDeti);
    }

    qint64 t = zuctovani->pocdal;
    if (zuctovani->informace & 0x4) {
        // Flag 0x100 takes s out of the base: when a is s + r, s - a equals -r. With a = -300, no
        // 0x100 and bonusDoplatit 100, t becomes -200; it can never be positive.
        const qint64 zaklad = (zuctovani->informace & 0x100) ? qint64(s) - a : -qint64(a);
        t = -std::max<qint64>(0, zaklad + bonusVratit - bonusDoplatit);
    }
    zuctovani->SetCastky(a, s, r, qint32(t));
    // Bit 0x2 tells whether this run computed the settlement, so it is also cleared when an
    // earlier run had set it.
    zuctovani->informace =
        spocitano ? quint16(zuctovani->informace | 0x2) : quint16(zuctovani->informace & ~0x2);
}

// Returns a modifiable item inside m_dane, or null if no 3039 item with odkud 0 carries the
// number.
CBoMzdaS* CBoPracMes::FindUrokyHypotek(quint16 cislo_prisl)
{
    for (CBoMzdaS& polozka : m_dane) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 3039 && polozka.cislo_stred == cislo_prisl)
            return &polozka;
    }
    return nullptr;
}

// A 3009 item with bit 0x2 wins at once, even over a 3008 item found before it. Otherwise the last
// 3008 item is returned, or null; a 3009 item without the bit is ignored.
const CBoMzdaS* CBoPracMes::GetDanItem() const
{
    const CBoMzdaS* kandidat = nullptr;
    for (const CBoMzdaS& polozka : m_dane) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 3008)
            kandidat = &polozka;
        else if (polozka.kod == 3009 && (polozka.informace & 0x2))
            return &polozka;
    }
    return kandidat;
}

// Without a 3003 item the answer is true. If there are more of them, the last one decides.
bool CBoPracMes::IsDanZalohou() const
{
    bool zalohou = true;
    for (const CBoMzdaS& polozka : m_dane) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 3003)
            zalohou = polozka.sazba != 0;
    }
    return zalohou;
}
