/*
 * Splits the month's pension and life contributions into a taxable and an exempt part, values the
 * benefit from loans, and divides the contributions into accounting items. Items 3000 to 3002 keep
 * the taxable amount in sazba, which the summing methods read. ComputePolozka3000 and
 * ComputePolozka3001 store the amount due in pocjed of each contribution, and the accounting split
 * reads it there, so it has to run after them. Under a shared limit 3000 also counts the life
 * contributions by that field, so 3001 goes before it. Past months keep their stored results.
 */
#include "common/CAoDanRok.h"
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMesRozhodnuti.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoPrispevkyVstup.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr quint16 kPrispevkyTrida8 = 0x0008;
constexpr quint16 kPrispevkyTrida4 = 0x0004;
constexpr qint64 kPrispevkyDniRoku = 360;

// a / b rounded half away from zero (b above 0).
qint64 prispevkyDelZaokr(qint64 a, qint64 b)
{
    // The remainder carries the sign of a, hence the test on its magnitude: -150 / 100 leaves -1
    // and -50, and twice 50 reaches 100, so the result is -2; 149 / 100 stays 1.
    const qint64 zbytek = a % b;
    qint64 podil = a / b;
    if (2 * (zbytek < 0 ? -zbytek : zbytek) >= b)
        podil += a < 0 ? -1 : 1;
    return podil;
}

// a / b rounded up in magnitude (b above 0).
qint64 prispevkyDelNahoru(qint64 a, qint64 b)
{
    // Division truncates towards zero, so any remainder moves the result one step away from it:
    // 201 / 100 gives 3 and -201 / 100 gives -3.
    qint64 podil = a / b;
    if (a % b != 0)
        podil += a < 0 ? -1 : 1;
    return podil;
}

// Hundredths to whole crowns, half away from zero.
qint64 prispevkyKoruny(qint64 halere)
{
    return prispevkyDelZaokr(halere, 100);
}

// The share (per ten thousand) of a base in whole crowns, never below 0.
qint64 prispevkyPodilZakladu(qint64 zaklad, quint16 podil)
{
    // A base of 30000 and a share of 300 give 900; a negative base gives 0.
    return std::max<qint64>(0, prispevkyDelZaokr(zaklad * podil, 10000));
}

quint8 prispevkyVypocet(const CBoPrispevkyVstup& vstup, quint16 kod)
{
    // Without a state the item counts as having no computation assigned, so it matches none of the
    // kinds tested below and is passed over.
    return vstup.slozky ? vstup.slozky->GetVypocet(kod) : quint8(Vypocet::NEZADAN);
}

// The amounts of a class of contributions by the item's information word.
struct PrispevkyTridy
{
    qint64 bezna = 0;
    qint64 trida4 = 0;
    qint64 trida8 = 0;

    void pricti(quint16 informace, qint64 koruny)
    {
        // The bit 0x0008 is tested first and wins when both bits are set.
        if (informace & kPrispevkyTrida8)
            trida8 += koruny;
        else if (informace & kPrispevkyTrida4)
            trida4 += koruny;
        else
            bezna += koruny;
    }
};

// The first own item of the code and its position; the walk stops at another origin.
template <class List> typename List::iterator prispevkyVlastni(List& polozky, quint16 kod)
{
    for (auto it = polozky.begin(); it != polozky.end() && it->odkud == 0; ++it) {
        if (it->kod == kod)
            return it;
    }
    return polozky.end();
}

// Removes every own item of either code, whereas prispevkyVlastni stops at the first match.
template <class List> void prispevkyDropVlastni(List& polozky, quint16 kod1, quint16 kod2)
{
    for (auto it = polozky.begin(); it != polozky.end() && it->odkud == 0;) {
        if (it->kod == kod1 || it->kod == kod2)
            it = polozky.erase(it);
        else
            ++it;
    }
}

qint64 prispevkyRokPenz(const CBoPrispevkyVstup& vstup)
{
    // A missing tax year counts as nothing used up so far.
    return vstup.danRok ? vstup.danRok->penzppr : 0;
}

qint64 prispevkyRokZiv(const CBoPrispevkyVstup& vstup)
{
    return vstup.danRok ? vstup.danRok->kzivppr : 0;
}

// The part of `castka` that lies above `limit` after `predtim` counted already.
qint64 prispevkyNadLimit(qint64 castka, qint64 predtim, qint64 limit)
{
    // The difference of the two excesses charges only what this amount adds. With a limit of 24000
    // and 23000 counted, 3000 gives 2000 above it; with 25000 counted, all 3000. A negative amount
    // gives back excess: -3000 after 25000 yields -1000.
    return std::max<qint64>(0, castka + predtim - limit) - std::max<qint64>(0, predtim - limit);
}

CBoMzdaS prispevkyPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba, qint32 pocjed,
                          qint32 pocdal)
{
    CBoMzdaS polozka;
    polozka.kod = kod;
    polozka.cislo = cislo;
    polozka.SetCastky(hodnota, sazba, pocjed, pocdal);
    return polozka;
}

// The assignment of a contribution in the accounting split: code, number, the four cost
// numbers and the way of payment with its target.
using PrispevkyKlic = std::tuple<quint16, quint8, quint32, qint32, qint32, quint32, quint8, qint32>;

// The order of the fields is also the order of the map, so it decides which assignments use up a
// limit first, starting with the lowest code.
PrispevkyKlic prispevkyKlic(const CBoSrazkaS& s)
{
    return {s.kod,           s.cislo,         s.cislo_zdroj, s.cislo_stred,
            s.cislo_cinnost, s.cislo_zakazka, s.zpusob,      s.cil};
}

void prispevkyZarad(CBoPracMes& mesic, quint16 kod, const PrispevkyKlic& klic, qint64 hodnota)
{
    // The way of payment goes into pocjed and its target into pocdal. The item is inserted even
    // when its amount is 0.
    CBoMzdaS polozka =
        prispevkyPolozka(kod, 0, CheckedInt32(hodnota), 0, std::get<6>(klic), std::get<7>(klic));
    polozka.SetCislaNakladu(std::get<2>(klic), std::get<3>(klic), std::get<4>(klic),
                            std::get<5>(klic));
    mesic.InsertPolozka(polozka);
}

// Taxable contributions enter the social base only while some relation has the social flag
// and some takes part in social insurance in the sense of 2009.
bool prispevkyUcastSoc(const CBoPracMes& mesic)
{
    // The two conditions may be met by different relations.
    return mesic.IsAnyUcastSoc() && mesic.IsAnyUcastSocNem();
}

} // namespace

// Adds the taxable parts of all items 3000. With vse unset the walk ends at the first item of
// another origin, which relies on own items standing first.
qint64 CBoPracMes::SumaPolozky3000(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : m_dane) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == 3000)
            suma += polozka.sazba;
    }
    return suma;
}

qint64 CBoPracMes::SumaPolozky3001(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : m_dane) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == 3001)
            suma += polozka.sazba;
    }
    return suma;
}

qint64 CBoPracMes::SumaPolozky3002(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : m_dane) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == 3002)
            suma += polozka.sazba;
    }
    return suma;
}

qint64 CBoPracMes::GetZdanPrispevky(bool vse) const
{
    if (!prispevkyUcastSoc(*this))
        return 0;
    return SumaPolozky3000(vse) + SumaPolozky3001(vse) + SumaPolozky3002(vse);
}

qint64 CBoPracMes::GetZdanPrispevkyDruh(int druh, bool vse) const
{
    if (!prispevkyUcastSoc(*this))
        return 0;
    // Item 3002 belongs to every kind. Kind 1 leaves out 3000, kind 2 leaves out 3001, and other
    // values take all three.
    qint64 suma = SumaPolozky3002(vse);
    if (druh != 1)
        suma += SumaPolozky3000(vse);
    if (druh != 2)
        suma += SumaPolozky3001(vse);
    return suma;
}

qint64 CBoPracMes::GetZdanPrispevkyZdr(bool vse) const
{
    // Only health participation matters here; the social conditions of the other sums are not
    // asked.
    if (!IsAnyUcastZdr())
        return 0;
    return SumaPolozky3000(vse) + SumaPolozky3001(vse) + SumaPolozky3002(vse);
}

qint64 CBoPracMes::GetZdanPrispevky2008(const CAoPojPPInfo& ucast, bool vse) const
{
    if (m_obdobi.GetRok() != 2008 || !prispevkyUcastSoc(*this) || !FindPomer(ucast.cisloPp))
        return 0;
    const CAoPracPomerS* prvni = GetPomer2008Seznam1();
    // Only the first relation of the first 2008 list receives the sum, so it is not counted again
    // for the employee's other relations.
    if (!prvni || prvni->cislo_pp != ucast.cisloPp)
        return 0;
    return SumaPolozky3000(vse) + SumaPolozky3001(vse) + SumaPolozky3002(vse);
}

// For 2008 the base is taken for the whole month and the excluded part of each relation is
// subtracted; in other years the bases of the relations are added up.
qint64 CBoPracMes::GetZakladPrispevku(int druh, CBoPomerMesRozhodnuti& rozhodnuti) const
{
    qint64 suma = 0;
    if (GetPasmoRoku(m_obdobi.GetRok()) == CAoPasmoRoku::Rok2008) {
        suma = rozhodnuti.GetVymZaklad2008(*this);
        for (const CBoPomerMes& pomerMes : m_pomery)
            suma -= rozhodnuti.GetZakladVyloucenyPrispevku(pomerMes, m_obdobi, *this, druh);
        return suma;
    }
    for (const CBoPomerMes& pomerMes : m_pomery) {
        // A relation month with no relation bound, or with the period state -2, adds nothing.
        if (pomerMes.GetPomer() && pomerMes.GetPomer()->GetStavObdobi(m_obdobi) != -2)
            suma += rozhodnuti.GetZakladPrispevku(pomerMes, m_obdobi, *this, druh);
    }
    return suma;
}

qint64 CBoPracMes::GetZakladPrispevku09(int druh, CBoPomerMesRozhodnuti& rozhodnuti) const
{
    qint64 suma = 0;
    // Outside the years from 2009 this is 0, so ComputePolozka3000 can add it to
    // GetZakladPrispevku in any year.
    if (GetPasmoRoku(m_obdobi.GetRok()) != CAoPasmoRoku::Od2009)
        return 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.GetPomer() && pomerMes.GetPomer()->GetStavObdobi(m_obdobi) != -2)
            suma += rozhodnuti.GetZakladPrispevku09(pomerMes, m_obdobi, *this, druh);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladSoc() const
{
    qint64 suma = 0;
    if (GetPasmoRoku(m_obdobi.GetRok()) != CAoPasmoRoku::Od2009)
        return 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.GetPomer() && pomerMes.GetPomer()->GetStavObdobi(m_obdobi) != -2)
            suma += pomerMes.GetZaklad(m_obdobi, 3015);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladDuch() const
{
    qint64 suma = 0;
    if (GetPasmoRoku(m_obdobi.GetRok()) != CAoPasmoRoku::Od2009)
        return 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.GetPomer() && pomerMes.GetPomer()->GetStavObdobi(m_obdobi) != -2)
            suma += pomerMes.GetZaklad(m_obdobi, 3018);
    }
    return suma;
}

// Gives the base for the percentage limits. sDuchodovym matters only from 2009: the exemption in
// 3000 includes the base of item 3018, the accounting split does not. In earlier years a missing
// rozhodnuti gives 0, and so a limit of 0.
qint64 CBoPracMes::GetZakladRocni(bool sDuchodovym, const CBoPrispevkyVstup& vstup) const
{
    switch (GetPasmoRoku(m_obdobi.GetRok())) {
    case CAoPasmoRoku::Do2007:
        return vstup.rozhodnuti ? vstup.rozhodnuti->GetVymZakladDo2007(*this) : 0;
    case CAoPasmoRoku::Rok2008:
        return vstup.rozhodnuti ? vstup.rozhodnuti->GetVymZaklad2008(*this) : 0;
    case CAoPasmoRoku::Od2009:
        break;
    }
    return SumaZakladSoc() + (sDuchodovym ? SumaZakladDuch() : 0);
}

// Code 0 is due every month and codes up to 20 in the month of that number. Codes 21 to 40 repeat
// after six months: 23 is due in March and September, 27 only in July because 13 is no month.
// Higher codes repeat quarterly: 42 is due in months 2, 5, 8 and 11.
bool CBoPracMes::IsPrispevekSplatny(quint8 kodMesice, quint8 mesic)
{
    const int c = kodMesice;
    const int m = mesic;
    if (c == 0)
        return true;
    if (c <= 20)
        return c == m;
    if (c <= 40)
        return c - 20 == m || c - 20 + 6 == m;
    const int prvni = c - 40;
    return prvni == m || prvni == m - 3 || prvni == m - 6 || prvni == m - 9;
}

qint32 CBoPracMes::ComputePolozka3000(const CBoPrispevkyVstup& vstup)
{
    auto polozka = prispevkyVlastni(m_dane, 3000);
    const bool nalezena = polozka != m_dane.end();
    // A past month is not recomputed: the stored taxable amount is returned and the contributions
    // stay as they are.
    if (IsMinulyMesic(*this, vstup.aktualni))
        return nalezena ? polozka->sazba : 0;

    qint64 zaklad = 0;
    if (vstup.rozhodnuti)
        zaklad =
            GetZakladPrispevku(1, *vstup.rozhodnuti) + GetZakladPrispevku09(1, *vstup.rozhodnuti);
    // A negative base would turn percentage contributions negative, so it counts as 0, as does a
    // missing rozhodnuti.
    zaklad = std::max<qint64>(0, zaklad);

    PrispevkyTridy tridy;
    qint64 zivotni = 0;
    for (CBoSrazkaS& prispevek : m_zalohy) {
        if (prispevek.odkud != 0)
            break;
        const quint8 vypocet = prispevkyVypocet(vstup, prispevek.kod);
        if (vypocet == Vypocet::POHLED_ZIVPZAMT) {
            // Life contributions are only added up here, by the amount already stored in them;
            // they count against the shared limit below.
            zivotni += prispevkyKoruny(prispevek.pocjed);
            continue;
        }
        if (vypocet != Vypocet::POHLED_PENZZAMT)
            continue;
        qint64 castka = 0;
        // The field posledni.mesic holds the code of the due months. A contribution not due this
        // month gets 0, which overwrites an earlier amount.
        if (IsPrispevekSplatny(prispevek.posledni.mesic, m_obdobi.mesic)) {
            if (prispevek.pocdal <= 0) {
                castka = prispevek.sazba;
            } else {
                // A rate in hundredths of a per cent of the base, in whole crowns.
                castka = prispevkyDelZaokr(zaklad * prispevek.pocdal, 10000) * 100;
                // For a percentage contribution sazba is a ceiling, and 0 means none. A base of
                // 30000 at 300 gives 900 crowns, stored as 90000; with sazba 50000 the result is
                // 50000.
                if (prispevek.sazba > 0)
                    castka = std::min<qint64>(castka, prispevek.sazba);
            }
        }
        prispevek.pocjed = CheckedInt32(castka);
        // Each contribution is rounded to whole crowns before it is added, so the class totals are
        // sums of rounded amounts.
        tridy.pricti(prispevek.informace, prispevkyKoruny(prispevek.pocjed));
    }

    if (tridy.bezna == 0 && tridy.trida4 == 0 && tridy.trida8 == 0) {
        if (nalezena)
            m_dane.erase(polozka);
        return 0;
    }

    const CAoLimityPrispevku& limity = GetLimityPrispevku(m_obdobi);
    qint64 zdanitelna = 0;
    qint64 osvobozena = 0;
    if (limity.spolecnyLimit > 0) {
        // The ordinary class comes last in line for the shared limit, after the year's amounts and
        // this month's life contributions.
        const qint64 predtim = prispevkyRokPenz(vstup) + prispevkyRokZiv(vstup) + zivotni;
        zdanitelna = prispevkyNadLimit(tridy.bezna, predtim, limity.spolecnyLimit);
        osvobozena = tridy.bezna - zdanitelna;
    } else {
        const qint64 limit =
            prispevkyPodilZakladu(GetZakladRocni(true, vstup), limity.penzOsvobozeniPodil);
        // The limit applies to the magnitude, so a negative total, such as a correction, is exempt
        // to the same extent.
        const qint64 b = std::min(tridy.bezna < 0 ? -tridy.bezna : tridy.bezna, limit);
        const qint64 trida4 = tridy.trida4 > 0 ? 0 : tridy.trida4;
        // With a limit of 1000, an ordinary total of 1500 and 200 in class 4, 1000 is exempt and
        // 700 taxable. With -200 in class 4 the exempt part falls to 800 and 500 is taxable: a
        // positive class 4 is fully taxable, a negative one reduces the exemption.
        osvobozena = tridy.bezna >= 0 ? trida4 + b : trida4 - b;
        zdanitelna = tridy.bezna + tridy.trida4 - osvobozena;
    }

    const qint32 sazba = CheckedInt32(zdanitelna);
    // Class 8 is exempt in full and never enters the limit.
    const qint32 pocjed = CheckedInt32(osvobozena + tridy.trida8);
    // An existing item is updated in place and keeps its pocdal.
    if (nalezena)
        polozka->SetCastky(0, sazba, pocjed, polozka->pocdal);
    else
        InsertPolozka(prispevkyPolozka(3000, 1, 0, sazba, pocjed, 0));
    return sazba;
}

qint32 CBoPracMes::ComputePolozka3001(const CBoPrispevkyVstup& vstup)
{
    auto polozka = prispevkyVlastni(m_dane, 3001);
    const bool nalezena = polozka != m_dane.end();
    if (IsMinulyMesic(*this, vstup.aktualni))
        return nalezena ? polozka->sazba : 0;

    qint64 suma = 0;
    for (CBoSrazkaS& prispevek : m_zalohy) {
        if (prispevek.odkud != 0)
            break;
        if (prispevkyVypocet(vstup, prispevek.kod) != Vypocet::POHLED_ZIVPZAMT)
            continue;
        const bool splatny = IsPrispevekSplatny(prispevek.posledni.mesic, m_obdobi.mesic);
        // Life contributions have a fixed amount only. Writing 0 when not due keeps an older
        // amount out of the shared limit and the accounting split.
        prispevek.pocjed = splatny ? prispevek.sazba : 0;
        suma += prispevkyKoruny(prispevek.pocjed);
    }

    if (suma == 0) {
        if (nalezena)
            m_dane.erase(polozka);
        return 0;
    }

    const CAoLimityPrispevku& limity = GetLimityPrispevku(m_obdobi);
    qint64 limit = limity.spolecnyLimit;
    qint64 predtim = prispevkyRokPenz(vstup) + prispevkyRokZiv(vstup);
    // Without a shared limit life contributions have their own, and the year's pension
    // contributions no longer count against it.
    if (limit <= 0) {
        limit = limity.zivOsvobozeniLimit;
        predtim = prispevkyRokZiv(vstup);
    }
    const qint64 zdanitelna = prispevkyNadLimit(suma, predtim, limit);
    const qint32 sazba = CheckedInt32(zdanitelna);
    const qint32 pocjed = CheckedInt32(suma - zdanitelna);
    if (nalezena)
        polozka->SetCastky(0, sazba, pocjed, polozka->pocdal);
    else
        InsertPolozka(prispevkyPolozka(3001, 2, 0, sazba, pocjed, 0));
    return sazba;
}

qint32 CBoPracMes::ComputePolozka3002(const CBoPrispevkyVstup& vstup)
{
    auto polozka = prispevkyVlastni(m_dane, 3002);
    const bool nalezena = polozka != m_dane.end();
    // The stored total is the computed benefit in sazba plus the amount in pocjed, the same sum a
    // current month returns.
    if (IsMinulyMesic(*this, vstup.aktualni))
        return nalezena ? CheckedInt32(qint64(polozka->sazba) + polozka->pocjed) : 0;

    const qint64 dniMesice = GetPocetDnu(m_obdobi.mesic, m_obdobi.rok);
    // Day 0 (no second pay day set) counts as the first, as the pay date itself does.
    const qint64 den = std::clamp<qint64>(vstup.denVyplatyPred, 1, dniMesice);
    // The divisor joins a year of 360 days with a rate in hundredths of a per cent, while the days
    // of the month are counted as they really are.
    const qint64 delitel = kPrispevkyDniRoku * 10000;

    qint64 zvyhodneni = 0;
    for (const CBoSrazkaS& pujcka : m_srazky) {
        if (pujcka.odkud != 0)
            break;
        if (prispevkyVypocet(vstup, pujcka.kod) != Vypocet::SRAZKY_KCZBYVAUROK)
            continue;
        // Loans up to an amount are exempt: only the balance above it earns the benefit.
        qint64 zustatek = pujcka.pocjed;
        // The bit 0x0004 takes precedence, so at most one of the two amounts is deducted.
        if (pujcka.informace & 0x0004)
            zustatek -= 100000;
        else if (pujcka.informace & 0x0008)
            zustatek -= 20000;
        if (zustatek <= 0)
            continue;
        // Both balances start from the amount already reduced by the exemption: after the payment
        // it is lower by sazba, before the previous one higher by minhod. Neither falls below 0.
        const qint64 po = std::max<qint64>(0, zustatek - pujcka.sazba);
        const qint64 pred = std::max<qint64>(0, zustatek + pujcka.minhod);
        // For a loan, posledni.rok is read as the interest rate in hundredths of a per cent.
        const qint64 urok = pujcka.posledni.rok;
        qint64 prvni = 0;
        qint64 druha = 0;
        // The month is split at the pay day. With rate 400, balance 120000, sazba 10000, day 11
        // and 30 days, 10 days on 120000 give 133.3, raised to 134, and 20 days on 110000 give
        // 244.4, raised to 245: together 379. In the other case the higher previous balance
        // applies before the pay day and the current one from it on.
        if (vstup.vyplataPredVMesici) {
            prvni = prispevkyDelNahoru(urok * zustatek * (den - 1), delitel);
            druha = prispevkyDelNahoru(urok * po * (dniMesice - den + 1), delitel);
        } else {
            prvni = prispevkyDelNahoru(urok * pred * (den - 1), delitel);
            druha = prispevkyDelNahoru(urok * zustatek * (dniMesice - den + 1), delitel);
        }
        zvyhodneni += prvni + druha;
    }

    const qint64 zadano = nalezena ? polozka->pocjed : 0;
    // An item whose pocjed is not 0 outlives a zero benefit, so the amount held there is not lost;
    // only its computed part is cleared.
    if (zvyhodneni == 0) {
        if (nalezena) {
            if (polozka->pocjed == 0)
                m_dane.erase(polozka);
            else
                polozka->sazba = 0;
        }
    } else if (nalezena) {
        polozka->hodnota = 0;
        polozka->sazba = CheckedInt32(zvyhodneni);
    } else {
        InsertPolozka(prispevkyPolozka(3002, 1, 0, CheckedInt32(zvyhodneni), 0, 0));
    }
    // The result includes the amount in pocjed, while the item keeps the two apart.
    return CheckedInt32(zvyhodneni + zadano);
}

void CBoPracMes::PrepareZarazeniPenz(const CBoPrispevkyVstup& vstup)
{
    if (IsMinulyMesic(*this, vstup.aktualni))
        return;
    // The split inserts new items each time, so without this removal a repeated run would double
    // the amounts.
    prispevkyDropVlastni(m_zarazeni, 6102, 6103);
    ComputeZarazeniPenz(GetZakladRocni(false, vstup), vstup);
}

void CBoPracMes::PrepareZarazeniZiv(const CBoPrispevkyVstup& vstup)
{
    if (IsMinulyMesic(*this, vstup.aktualni))
        return;
    prispevkyDropVlastni(m_zarazeni, 6104, 6105);
    ComputeZarazeniZiv(vstup);
}

// Divides the pension contributions, grouped by assignment, into items 6102 (within the limit) and
// 6103 (above it). The limit belongs to the whole month, not to a single assignment.
void CBoPracMes::ComputeZarazeniPenz(qint64 zaklad, const CBoPrispevkyVstup& vstup)
{
    std::map<PrispevkyKlic, PrispevkyTridy> podleKlice;
    bool maPrispevek = false;
    for (const CBoSrazkaS& prispevek : m_zalohy) {
        if (prispevek.odkud != 0)
            break;
        if (prispevkyVypocet(vstup, prispevek.kod) != Vypocet::POHLED_PENZZAMT)
            continue;
        maPrispevek = true;
        podleKlice[prispevkyKlic(prispevek)].pricti(prispevek.informace,
                                                    prispevkyKoruny(prispevek.pocjed));
    }
    // The test is for the presence of a contribution, not its amount: contributions of 0 still
    // produce their items.
    if (!maPrispevek)
        return;

    const CAoLimityPrispevku& limity = GetLimityPrispevku(m_obdobi);
    // The percentage limit applies only in periods without a shared limit; otherwise zeZisku stays
    // 0 for every assignment.
    const bool sPodilem = limity.spolecnyLimit <= 0;
    const qint64 limit = sPodilem ? prispevkyPodilZakladu(zaklad, limity.penzNakladyPodil) : 0;
    qint64 bezna = 0;
    qint64 trida4 = 0;
    qint64 uznatelneDosud = 0;
    qint64 zeZiskuDosud = 0;
    for (const auto& [klic, tridy] : podleKlice) {
        // The limit is applied to the running total and each assignment gets the increase. With a
        // limit of 1000 and amounts 700 and 600, the first gives 700 and 0; the total 1300 then
        // gives 1000 and 300, so the second gets 300 and 300.
        bezna += tridy.bezna;
        trida4 += tridy.trida4;
        qint64 uznatelne = bezna;
        qint64 zeZisku = 0;
        if (sPodilem) {
            // A negative class 4 lowers the part within the limit; a positive one goes entirely
            // above it.
            const qint64 zaporna4 = std::min<qint64>(trida4, 0);
            uznatelne =
                bezna >= 0 ? zaporna4 + std::min(bezna, limit) : zaporna4 - std::min(-bezna, limit);
            zeZisku = bezna + trida4 - uznatelne;
        }
        // Class 8 joins its own assignment directly, outside the running totals, so it uses up
        // none of the limit.
        prispevkyZarad(*this, 6102, klic, uznatelne - uznatelneDosud + tridy.trida8);
        prispevkyZarad(*this, 6103, klic, zeZisku - zeZiskuDosud);
        uznatelneDosud = uznatelne;
        zeZiskuDosud = zeZisku;
    }
}

void CBoPracMes::ComputeZarazeniZiv(const CBoPrispevkyVstup& vstup)
{
    std::map<PrispevkyKlic, qint64> podleKlice;
    qint64 beznePenzijni = 0;
    bool maPrispevek = false;
    for (const CBoSrazkaS& prispevek : m_zalohy) {
        if (prispevek.odkud != 0)
            break;
        const quint8 vypocet = prispevkyVypocet(vstup, prispevek.kod);
        const qint64 koruny = prispevkyKoruny(prispevek.pocjed);
        if (vypocet == Vypocet::POHLED_ZIVPZAMT) {
            maPrispevek = true;
            podleKlice[prispevkyKlic(prispevek)] += koruny;
        } else if (vypocet == Vypocet::POHLED_PENZZAMT &&
                   !(prispevek.informace & (kPrispevkyTrida4 | kPrispevkyTrida8))) {
            // Ordinary pension contributions are gathered only because they come before the life
            // contributions in a shared limit; they get no item here.
            beznePenzijni += koruny;
        }
    }
    if (!maPrispevek)
        return;

    const CAoLimityPrispevku& limity = GetLimityPrispevku(m_obdobi);
    qint64 predtim = prispevkyRokZiv(vstup);
    if (limity.spolecnyLimit > 0)
        predtim += prispevkyRokPenz(vstup) + beznePenzijni;
    const qint64 limit = limity.zivNakladyLimit;
    for (const auto& [klic, castka] : podleKlice) {
        // A limit of 0 means that nothing goes to 6105. With a limit of 24000, 23500 counted and
        // an amount of 800, 300 goes there and 500 to 6104.
        const qint64 zeZisku = limit > 0 ? prispevkyNadLimit(castka, predtim, limit) : 0;
        prispevkyZarad(*this, 6104, klic, castka - zeZisku);
        prispevkyZarad(*this, 6105, klic, zeZisku);
        // The next assignment starts from what this one has used up, so the map order decides
        // which one crosses the limit.
        predtim += castka;
    }
}
