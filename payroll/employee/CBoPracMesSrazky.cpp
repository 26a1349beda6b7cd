/*
 * Works out one month's advances and deductions and the amount left to pay out.
 * ComputeZalohySrazky sets the order: contributions and advances first, then the month totals
 * without and with transfers, then the SRAZKY_SRAZKAOSR items, and last the ordinary deductions
 * from what those leave. Each step hands its remainder to the next, so moving one changes the
 * amounts after it. The loops over advances and ordinary deductions stop at the first item with a
 * nonzero odkud, so the month's own items must stand first in their lists. UklidSrazky tidies the
 * lists and health insurer marks, and the GetSoucty methods wrap the month totals.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoSrazkyOsrRozhrani.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/CBoPreteceniPolozky.h"

#include <QString>
#include <algorithm>
#include <limits>

namespace {

// a / b rounded half away from zero (b > 0).
qint64 pracMesSrazkyDeleni(qint64 a, qint64 b)
{
    // C++ division truncates toward zero and the remainder takes the sign of a, so each sign has
    // its own test: with b = 100, 150 gives 2, 149 gives 1 and -150 gives -2.
    const qint64 q = a / b;
    const qint64 r = a % b;
    if (2 * r >= b)
        return q + 1;
    if (2 * r <= -b)
        return q - 1;
    return q;
}

// rk(x): x / 100 rounded half away from zero.
qint64 pracMesSrazkyRk(qint64 x)
{
    return pracMesSrazkyDeleni(x, 100);
}

// An amount written into a 32-bit field of the item: one that the field cannot hold is
// refused rather than wrapped.
qint32 pracMesSrazky32(qint64 castka, const CBoMzdaS& polozka, const CBoSlozkyStav& slozky)
{
    if (castka < std::numeric_limits<qint32>::min() || castka > std::numeric_limits<qint32>::max())
        throw CBoPreteceniPolozky(polozka.kod, 0, &slozky);
    return qint32(castka);
}

// The bases of the percentage deductions.
struct PracMesSrazkyZaklady
{
    // hruba is gross and cista is net; prijem is the income base with transfers, and rozsirena is
    // net plus davky and nahrady.
    qint64 hruba = 0;
    qint64 cista = 0;
    qint64 prijem = 0;
    qint64 rozsirena = 0;
};

bool pracMesSrazkyOdbory(quint16 kod)
{
    return kod >= 5013 && kod <= 5015;
}

} // namespace

bool CBoPracMes::IsZalohyVyplaceny(const CBoStavMes& stavMes, const CAoObdobi& aktualni)
{
    // No date, or one whose status is not valid, counts as advances not yet paid out.
    const COleDateTime* datum = stavMes.GetDatumZaloh(aktualni);
    return datum && datum->GetStatus() == COleDateTime::valid;
}

void CBoPracMes::ComputeZalohySrazky(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje,
                                     CBoSrazkyOsrRozhrani& srazkyOsr)
{
    // The advances go first because ComputeZalohy rewrites items of the month whose totals are
    // formed next.
    ComputeZalohy(slozky, zdroje);
    qint64 hruba = 0;
    qint64 cista = 0;
    qint64 davky = 0;
    qint64 nahrady = 0;
    const qint64 vysledek =
        GetSouctyBezPrevodu(slozky, &hruba, &cista, nullptr, nullptr, &davky, &nahrady, nullptr);
    qint64 proSrazky = 0;
    qint64 bezDane = 0;
    qint64 davkyVse = 0;
    qint64 nahradyVse = 0;
    qint64 nepenezniBezX = 0;
    GetSouctySPrevody(slozky, nullptr, nullptr, &proSrazky, &bezDane, &davkyVse, &nahradyVse,
                      &nepenezniBezX);
    // The income base comes from the totals with transfers: 30000 + 1000 + 500 + 0 - 200 gives
    // 31300. The amount available for deductions, vysledek, comes from the totals without them.
    const qint64 zakladPrijmu = proSrazky + davkyVse + nahradyVse + nepenezniBezX - bezDane;
    const qint64 zbytek = ComputeSrazkyOsr(slozky, srazkyOsr, vysledek, zakladPrijmu);
    ComputeSrazky(slozky, zdroje, zbytek, zakladPrijmu, vysledek, hruba, cista, davky, nahrady);
}

void CBoPracMes::ComputeZalohy(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje)
{
    const qint64 zaklad = zdroje.zakladPrispevku;
    // Kept at 100 times the scale of the month totals, as the entered amounts are.
    qint64 zbytek = 0;
    for (CBoSrazkaS& zaloha : m_zalohy) {
        // Own items stand first, so the first item from elsewhere ends the loop.
        if (zaloha.odkud != 0)
            break;
        switch (slozky.GetVypocet(zaloha.kod)) {
        case Vypocet::POHLED_PENZPRAC: {
            qint64 d = zaloha.sazba;
            // A positive pocdal is a rate in hundredths of a percent and turns sazba into a
            // ceiling. With a base of 30000 and pocdal 250, d is 750 * 100 = 75000; a sazba of
            // 50000 lowers it to 50000, and hodnota becomes 500.
            if (zaloha.pocdal > 0) {
                d = pracMesSrazkyDeleni(zaklad * zaloha.pocdal, 10000) * 100;
                if (zaloha.sazba > 0 && zaloha.sazba < d)
                    d = zaloha.sazba;
            }
            zaloha.hodnota = pracMesSrazky32(pracMesSrazkyRk(d), zaloha, slozky);
            zbytek -= d;
            break;
        }
        // These two kinds get no amount here and take nothing from the employee's remainder.
        case Vypocet::POHLED_PENZZAMT:
        case Vypocet::POHLED_ZIVPZAMT:
            zaloha.hodnota = 0;
            break;
        case Vypocet::POHLED_ZIVPPRAC:
            zaloha.hodnota = pracMesSrazky32(pracMesSrazkyRk(zaloha.sazba), zaloha, slozky);
            zbytek -= zaloha.sazba;
            break;
        default:
            break;
        }
    }

    // Once the advances are paid out, what was paid stays as it is.
    if (zdroje.zalohyVyplaceny)
        return;

    // An item 4000 takes its full rate with no look at what is left. The payable amount waits in
    // pocjed, in hundredths, while hodnota stays zero; all of them are subtracted before the first
    // item 4001 is sized.
    for (CBoSrazkaS& zaloha : m_zalohy) {
        if (zaloha.odkud != 0)
            break;
        if (zaloha.kod != 4000)
            continue;
        zaloha.hodnota = 0;
        zaloha.pocjed = zaloha.sazba;
        zbytek -= zaloha.sazba;
    }

    bool prvni = true;
    for (CBoSrazkaS& zaloha : m_zalohy) {
        if (zaloha.odkud != 0)
            break;
        if (zaloha.kod != 4001)
            continue;
        // The month total is needed only when there is an item 4001, so it is read at the first
        // one. Until then zbytek holds just the subtracted amounts: a total of 20000 and -500000
        // give 1500000 hundredths.
        if (prvni) {
            const qint64 vysledek = GetMesicSoucty(slozky, 0, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, false);
            zbytek = std::max<qint64>(100 * vysledek + zbytek, 0);
            prvni = false;
        }
        zaloha.hodnota = 0;
        // Items 4001 share the remainder in list order. From 1500000, a rate of 1000000 is met in
        // full and a following rate of 800000 gets the last 500000.
        zaloha.pocjed = qint32(std::min<qint64>(zaloha.sazba, zbytek));
        zbytek = std::max<qint64>(zbytek - zaloha.pocjed, 0);
    }
}

qint64 CBoPracMes::ComputeSrazkyOsr(const CBoSlozkyStav& slozky, CBoSrazkyOsrRozhrani& srazkyOsr,
                                    qint64 dostupne, qint64 zakladPrijmu)
{
    // The items must all be handed over before Compute, which returns what is left for
    // ComputeSrazky. This loop does not stop at a nonzero odkud.
    for (CBoSrazkaS& srazka : m_srazky) {
        if (slozky.GetVypocet(srazka.kod) == Vypocet::SRAZKY_SRAZKAOSR)
            srazkyOsr.AddSrazka(srazka);
    }
    return srazkyOsr.Compute(m_obdobi, dostupne, zakladPrijmu);
}

qint64 CBoPracMes::ComputeSrazky(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje,
                                 qint64 dostupne, qint64 zakladPrijmu, qint64 vysledek,
                                 qint64 hruba, qint64 cista, qint64 davky, qint64 nahrady)
{
    // A negative amount available counts as nothing, so no deduction starts from a debt. The list
    // of unmet deductions is emptied so that a repeated computation does not add to the old
    // entries.
    qint64 zbytek = std::max<qint64>(dostupne, 0);
    m_nesrazeneSrazky.clear();

    const PracMesSrazkyZaklady zaklady{hruba, cista, zakladPrijmu, cista + davky + nahrady};
    // The union deductions count only the relations that pay union dues (kind 3); their bases
    // are formed at the first such item.
    bool odboryPripraveny = false;
    PracMesSrazkyZaklady odbory;
    // The two totals over kind 3 are formed once and reused by later union items. As with the
    // general bases, only the income base uses the totals with transfers.
    auto zakladyOdboru = [&]() -> const PracMesSrazkyZaklady& {
        if (!odboryPripraveny) {
            qint64 g = 0;
            qint64 n = 0;
            qint64 b3 = 0;
            qint64 b4 = 0;
            GetSouctyDruh(slozky, 3, &g, &n, &b3, &b4);
            qint64 prijem = 0;
            qint64 b3v = 0;
            qint64 b4v = 0;
            GetSouctyDruhPrijem(slozky, 3, nullptr, &prijem, &b3v, &b4v);
            odbory = {g, n, prijem + b3v + b4v, n + b3 + b4};
            odboryPripraveny = true;
        }
        return odbory;
    };

    bool vyplaceno = false;
    for (CBoSrazkaS& srazka : m_srazky) {
        if (srazka.odkud != 0)
            break;
        const quint8 vypocet = slozky.GetVypocet(srazka.kod);
        // These were already taken in ComputeSrazkyOsr, and dostupne is what they left.
        if (vypocet == Vypocet::SRAZKY_SRAZKAOSR)
            continue;
        const PracMesSrazkyZaklady& z = pracMesSrazkyOdbory(srazka.kod) ? zakladyOdboru() : zaklady;
        // u starts as the item's pocjed and is written back at the end of the loop, so a kind that
        // does not set it keeps the stored value.
        qint64 u = srazka.pocjed;
        const qint64 m = srazka.pocdal;
        auto procentem = [&](qint64 zaklad) {
            // sazba is in hundredths of a percent and pocdal, when at least 1, is the minimum: 150
            // of a base of 20000 gives 300, which pocdal 400 raises to 400. A negative base counts
            // as zero, but the minimum still applies to it.
            const qint64 c =
                pracMesSrazkyDeleni(qint64(srazka.sazba) * std::max<qint64>(zaklad, 0), 10000);
            return m < 1 ? c : std::max(c, m);
        };
        qint64 p = 0;
        switch (vypocet) {
        // The pay-out item takes the whole remainder, so items behind it find nothing left. It
        // also keeps the closing item 5099 from being written below.
        case Vypocet::SRAZKY_VYPLATA:
            u = vysledek;
            p = std::max<qint64>(zbytek, 0);
            srazka.informace |= 0x0080;
            vyplaceno = true;
            break;
        case Vypocet::SRAZKY_KC:
            p = srazka.sazba;
            break;
        // The deduction stops at the balance held in u: a rate of 1000 with 350 left takes 350.
        // The balance itself is not lowered here.
        case Vypocet::SRAZKY_KCZBYVA:
        case Vypocet::SRAZKY_KCZBYVAUROK:
            p = std::min<qint64>(std::max<qint64>(srazka.sazba, 0), std::max<qint64>(u, 0));
            break;
        case Vypocet::SRAZKY_PUJCKADO:
            // With a valid last month the full rate runs before it, the balance in u is taken in
            // it, and nothing after it. For a last month of June, rate 1000 and balance 350, May
            // takes 1000, June 350 and July 0. Without a valid last month the rate is taken every
            // month.
            if (srazka.posledni.mesic >= 1 && srazka.posledni.mesic <= 12) {
                if (srazka.posledni.IsAfter(m_obdobi))
                    p = std::max<qint64>(srazka.sazba, 0);
                else if (m_obdobi == srazka.posledni)
                    p = std::max<qint64>(u, 0);
            } else {
                p = std::max<qint64>(srazka.sazba, 0);
            }
            break;
        case Vypocet::SRAZKY_PROCHRUBA:
            p = procentem(z.hruba);
            break;
        case Vypocet::SRAZKY_PROCCISTA:
            p = procentem(z.cista);
            break;
        case Vypocet::SRAZKY_PROCCIDAV:
            p = procentem(z.rozsirena);
            break;
        case Vypocet::SRAZKY_PROCCIS_PRJ:
            p = procentem(z.prijem);
            break;
        case Vypocet::SRAZKY_HOTOVOST:
            p = std::max<qint64>(srazka.sazba, 0);
            break;
        case Vypocet::SRAZKY_KCSJED:
            // Rate and count are both in hundredths, hence the 10000: 2500 times 300 gives 75.
            p = pracMesSrazkyDeleni(qint64(srazka.sazba) * u, 10000);
            break;
        case Vypocet::SRAZKY_KCKUS_STRAV:
            // The count is replaced by the month's days in hundredths: 20 days give 2000, and a
            // rate of 5000 then gives 1000.
            u = 100 * qint64(zdroje.stravenkyDny);
            p = pracMesSrazkyDeleni(std::max<qint64>(srazka.sazba, 0) * u, 10000);
            break;
        case Vypocet::SRAZKY_VALUTA: {
            // Without a currency source the amount is zero. The converted amount, rounded from
            // hundredths, also overwrites sazba, so the item shows the rate used for this month.
            const qint64 kc = zdroje.valuty ? zdroje.valuty->PrepocetNaKc(srazka.cislo_obj,
                                                                          m_obdobi, srazka.pocdal)
                                            : 0;
            srazka.sazba = pracMesSrazky32(pracMesSrazkyRk(kc), srazka, slozky);
            p = srazka.sazba;
            break;
        }
        default:
            break;
        }

        // A deduction paid out to someone is never negative.
        if (p < 0 && srazka.zpusob != 0)
            p = 0;
        // A negative amount that remains here has zpusob 0; it is stored as it is and does not
        // raise the remainder.
        if (p >= 0) {
            // A deduction larger than the remainder is recorded with what was wanted, taken and
            // available. With 300 left and 500 wanted, an item with bit 0x0002 takes the 300;
            // without the bit it takes nothing and the 300 stays for the next item.
            // SRAZKY_KCZBYVAUROK is exempt and keeps its full amount, with the remainder stopping
            // at zero.
            if (zbytek < p && vypocet != Vypocet::SRAZKY_KCZBYVAUROK) {
                const qint64 srazeno = (srazka.informace & 0x0002) ? zbytek : 0;
                m_nesrazeneSrazky.push_back({srazka.kod, srazka.cislo, p, srazeno, zbytek});
                p = srazeno;
            }
            zbytek = std::max<qint64>(zbytek - p, 0);
        }
        srazka.hodnota = pracMesSrazky32(p, srazka, slozky);
        srazka.pocjed = pracMesSrazky32(u, srazka, slozky);
    }

    if (!vyplaceno) {
        // The new item is built before the list is searched so that an overflow is reported under
        // code 5099, and both amounts are checked before the list is touched.
        CBoSrazkaS nova(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0x0082, 0, 0, 0, 0, 0, 0, 0, 5099, 0));
        const qint32 vyplata = pracMesSrazky32(std::max<qint64>(zbytek, 0), nova, slozky);
        const qint32 m = pracMesSrazky32(vysledek, nova, slozky);
        // A month computed again rewrites its amount to pay out instead of adding a second.
        CBoSrazkaS* existujici = FindSrazkaPodleKodu(0, 5099, 0);
        if (existujici) {
            existujici->hodnota = vyplata;
            existujici->pocjed = m;
            existujici->informace = 0x0082;
            existujici->poznamka.clear();
        } else {
            nova.hodnota = vyplata;
            nova.pocjed = m;
            InsertSrazkaPodleKodu(nova);
        }
    }
    // After a pay-out item this is zero; otherwise it is the amount just written to item 5099.
    return zbytek;
}

void CBoPracMes::UklidSrazky(const CBoSlozkyStav& slozky, int rezim, qint8 stavPomeru)
{
    // Mode -2 empties the month's lists, so no marks are left to close. Modes -1 and -3 drop zero
    // items first; other modes go straight to the health insurer marks.
    if (rezim == -2) {
        m_dane.clear();
        m_zalohy.clear();
        m_srazky.clear();
        m_zarazeni.clear();
        return;
    }
    if (rezim == -1 || rezim == -3) {
        for (auto it = m_zalohy.begin(); it != m_zalohy.end() && it->odkud == 0;) {
            const quint8 vypocet = slozky.GetVypocet(it->kod);
            // An employer contribution has hodnota zero by design, so a nonzero pocjed is what
            // keeps it in the list.
            const bool zustatek =
                IsVypocet(vypocet, VypocetSkupina::PrispevekZamestnavatele) && it->pocjed != 0;
            if (it->hodnota == 0 && !zustatek)
                it = m_zalohy.erase(it);
            else
                ++it;
        }
        // Item 5099 stays even at zero because GetVyplataSpojeni reads the pay-out method and
        // target from it.
        std::erase_if(m_srazky, [](const CBoSrazkaS& srazka) {
            return srazka.hodnota == 0 && srazka.kod != 5099;
        });
    }
    UzavritZnackyZdrPoj(stavPomeru);
}

void CBoPracMes::UzavritZnackyZdrPoj(qint8 stavPomeru)
{
    // A change waiting for the next month: insurer 1 keeps the month, marked as waiting.
    constexpr quint16 kZmenaCeka = 0x0008;
    CBoMzdaS* p1 = nullptr;
    CBoMzdaS* p2 = nullptr;
    FindZdrPojPolozky(p1, p2);
    // Without a first insurer item there is nothing to mark; with only the first, its own start
    // and end marks are all that is set.
    if (!p1)
        return;
    ZdrPojStav stav;
    GetZdrPojStav(stav, stavPomeru, p1, p2);
    p1->informace = SetPriznakyZacatekKonec(p1->informace, stav.zacatek1, stav.konec1);
    if (!p2)
        return;
    // A change falling in this month keeps both items, each with its own start and end marks.
    if (stav.zmenaTentoMesic) {
        p2->informace = SetPriznakyZacatekKonec(p2->informace, stav.zacatek2, stav.konec2);
        return;
    }
    p1->informace |= kZmenaCeka;
    // The second item is matched by address, so another item with equal values stays. p2 must not
    // be used after the removal.
    const CBoMzdaS* druha = p2;
    m_zarazeni.remove_if([druha](const CBoMzdaS& polozka) { return &polozka == druha; });
}

// The four wrappers below differ in the kind of relation (0 or the given one), in whether
// transfers count (the closing flag), and in the totals they ask for. A caller passes null for a
// total it does not need.
qint64 CBoPracMes::GetSouctyBezPrevodu(const CBoSlozkyStav& slozky, qint64* hruba, qint64* cista,
                                       qint64* proSrazky, qint64* bezDane, qint64* davky,
                                       qint64* nahrady, qint64* nepenezniBezX) const
{
    return GetMesicSoucty(slozky, 0, hruba, cista, proSrazky, bezDane, davky, nahrady, nullptr,
                          nepenezniBezX, false);
}

qint64 CBoPracMes::GetSouctySPrevody(const CBoSlozkyStav& slozky, qint64* hruba, qint64* cista,
                                     qint64* proSrazky, qint64* bezDane, qint64* davky,
                                     qint64* nahrady, qint64* nepenezniBezX) const
{
    return GetMesicSoucty(slozky, 0, hruba, cista, proSrazky, bezDane, davky, nahrady, nullptr,
                          nepenezniBezX, true);
}

qint64 CBoPracMes::GetSouctyDruh(const CBoSlozkyStav& slozky, int druh, qint64* hruba,
                                 qint64* cista, qint64* davky, qint64* nahrady) const
{
    return GetMesicSoucty(slozky, druh, hruba, cista, nullptr, nullptr, davky, nahrady, nullptr,
                          nullptr, false);
}

qint64 CBoPracMes::GetSouctyDruhPrijem(const CBoSlozkyStav& slozky, int druh, qint64* hruba,
                                       qint64* prijem, qint64* davky, qint64* nahrady) const
{
    CBoMesicSoucty soucty;
    const qint64 vysledek = ComputeMesicSoucty(slozky, druh, soucty, true);
    if (hruba)
        *hruba = soucty.hruba;
    // Benefits and nahrady are left out here and returned apart; the caller adds them to get the
    // same sum as zakladPrijmu in ComputeZalohySrazky.
    if (prijem)
        *prijem = soucty.proSrazky + soucty.nepenezniBezX - soucty.bezDane;
    if (davky)
        *davky = soucty.davky;
    if (nahrady)
        *nahrady = soucty.nahrady;
    return vysledek;
}
