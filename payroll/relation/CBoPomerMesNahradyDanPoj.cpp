/*
 * Prices the compensation items of an incapacity and derives from them the insured amounts paid on
 * top. RozdelNahradyDanPoj walks the month's absences and hands the items of three methods to
 * SpocitejNahradyPN, which walks the same list again for the compensation items with the same
 * cislo_obj. It writes their value and average in place, then adds wage items under a code from
 * 2620 to 2623. OdeberNahradyDanPoj takes such items out and the pricing does not, so a repeated
 * calculation needs the removal first.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/relation/CBoPomerMesPrumeryPomucky.h"

#include <algorithm>
#include <cmath>

// Pricing of the compensation items of the employer period of an incapacity for work and the
// insured items 2620 to 2623 for what the employer pays above the statutory compensation.

namespace {

constexpr quint8 kNahradyNahrada = 190;

quint8 nahradyDanPojVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // Without a month context the method is 0, which does not match kNahradyNahrada, so no
    // compensation item gets priced.
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
}

bool nahradyVObdobi(const COleDateTime& datum, const CAoObdobi& obdobi, bool predTim)
{
    // An invalid date counts as neither earlier nor later, so an item with an open start or end
    // stays in the window.
    if (datum.GetStatus() != COleDateTime::valid)
        return false;
    const CAoObdobi m = GetObdobiDatumu(datum);
    return predTim ? m.IsBefore(obdobi) : m.IsAfter(obdobi);
}

// The absence items of the month's window: those that begin in an earlier month are left
// out, the walk ends at the first that ends in a later month.
template <typename Fn> void nahradyOkno(std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi, Fn fn)
{
    for (CBoNeprS& n : neprit) {
        if (nahradyVObdobi(n.zacatek, obdobi, true))
            continue;
        // The item that ends later is itself left out, and so is everything after it, so the
        // result depends on the order of the list.
        if (nahradyVObdobi(n.konec, obdobi, false))
            break;
        fn(n);
    }
}

qint32 nahradyDnyPocjed(const CBoNeprS& x)
{
    // `pocjed` packs two signed 16-bit counts, days above and minutes below: 0x000501E0 is 5 days
    // and 480 minutes.
    return qint16(quint16(quint32(x.pocjed) >> 16));
}

qint32 nahradyMinutyPocjed(const CBoNeprS& x)
{
    return qint16(quint16(quint32(x.pocjed) & 0xFFFF));
}

// Up to the whole crown, away from zero, from ten-thousandths.
qint32 nahradyNahoru(double desetitisiciny)
{
    return CeilAbs(desetitisiciny / 10000.0);
}

quint16 nahradyKodPojisteny(const CAoPracPomerS* pomer, const CAoObdobi& obdobi)
{
    if (!pomer)
        return 2620;
    // An agreement is recognised before the pay law is looked at, so it gets 2621 under whichever
    // law it has.
    if (pomer->IsDohoda(obdobi))
        return 2621;
    const quint16 zakon = pomer->GetPlatovyZakon();
    if (zakon == 6 || zakon == 10)
        return 2622;
    if (zakon == 9)
        return 2623;
    return 2620;
}

} // namespace

void CBoPomerMes::OdeberNahradyDanPoj()
{
    for (auto it = m_mzdy.begin(); it != m_mzdy.end();) {
        // Relies on the month's own items standing at the front of the list; items of another
        // origin are left alone even with the same code.
        if (it->odkud != 0)
            break;
        if (it->kod >= 2620 && it->kod <= 2623)
            it = m_mzdy.erase(it);
        else
            ++it;
    }
}

void CBoPomerMes::RozdelNahradyDanPoj(const CAoObdobi& obdobi, double pomerUvazku)
{
    if (m_neprit.empty())
        return;
    nahradyOkno(m_neprit, obdobi, [&](CBoNeprS& a) {
        const quint8 vypocet = nahradyDanPojVypocet(FindKontext(), a.kod);
        if (vypocet == Vypocet::INT_DAV07_MINZK || vypocet == Vypocet::INT_KAR07_MINZK ||
            vypocet == Vypocet::INT_NUR07_MINZK)
            SpocitejNahradyPN(obdobi, pomerUvazku, a);
    });
}

// For each compensation item `b` is the statutory compensation, `c` the full pay for the same
// time, `d` what the employer pays and `f` the value the item receives; `bs`, `cs`, `ds` and `fs`
// are their running totals. Amounts are in whole crowns. The totals left after the walk decide the
// insured items.
void CBoPomerMes::SpocitejNahradyPN(const CAoObdobi& obdobi, double pomerUvazku,
                                    const CBoNeprS& davka)
{
    const quint16 kodPojisteny = nahradyKodPojisteny(m_pomer, obdobi);
    const quint16 zakon = m_pomer ? m_pomer->GetPlatovyZakon() : 0;
    const bool pojisten = (davka.informace & 0x0004) == 0;
    const bool obdobiZamestnavatele = (davka.informace & 0x0800) != 0;
    if (!obdobiZamestnavatele || davka.cislo_obj == 0)
        return;
    const bool bezNahrady = (davka.informace & 0x0010) != 0;
    // The agreed total for the whole incapacity in the month, in crowns; it stays 0 unless bit
    // 0x0200 is set, and then it caps `d` below and feeds the second insured item.
    const qint32 celkem =
        pojisten && !bezNahrady && (davka.informace & 0x0200) ? RoundKoruny(davka.sazba_mes) : 0;
    const bool bezDokladu = (davka.infoauto & 0x0001) == 0 && davka.doklad_cislo < 0;
    const bool platovyZakon = zakon == 6 || zakon == 9 || zakon == 10;
    // The average of the month the incapacity began in: an incapacity continuing from the month
    // before keeps that month's, whichever month's part was entered first.
    const qint32 prumerZacatku = GetPrumerZacatkuNeschopnosti(davka, obdobi);

    qint64 bs = 0, cs = 0, ds = 0, fs = 0;
    nahradyOkno(m_neprit, obdobi, [&](CBoNeprS& x) {
        if (&x == &davka || x.cislo_obj != davka.cislo_obj ||
            nahradyDanPojVypocet(FindKontext(), x.kod) != kNahradyNahrada)
            return;
        const bool dany = (x.informace & 0x0020) != 0;
        // The average is held in hundredths: zapvyd 185 with zapdes 5000 gives 18550. -1 means
        // that none was given.
        qint32 prumer = dany && x.zapvyd >= 0 ? x.zapvyd * 100 + x.zapdes / 100 : -1;
        qint64 b = 0, c = 0, d = 0, f = 0;
        if (pojisten && !bezNahrady && !bezDokladu) {
            const qint32 minuty = nahradyMinutyPocjed(x);
            if (platovyZakon) {
                // The reduced salary of judges, officials and representatives is priced from a
                // daily base: the one given in the item, else the month's salary base scaled by
                // the working time and shared over the days (the shift calendar's days for a
                // judge, 30 otherwise). Without days there is no base to price from.
                const bool nulova = (x.informace & 0x0010) || x.doklad_cislo < 0;
                bool zaklad = dany && x.zapvyd >= 0;
                if (!dany) {
                    qint32 dnu = 30;
                    if (zakon == 6)
                        GetFondKalendare(&dnu);
                    if (dnu > 0 && FindKontext()) {
                        const qint64 denni = std::llround(
                            double(ZakladPrescas2003(GetKontext().GetSlozkyStav(), obdobi, 1.0)) *
                            pomerUvazku * 100.0 / dnu);
                        // The derived base is put into the item because the daily pricing methods
                        // read it from there. A month's base of 3000000 at full working time over
                        // 30 days gives 10000000 ten-thousandths, so zapvyd 1000 and zapdes 0. It
                        // is cleared again after pricing.
                        x.zapvyd = denni < 0 ? -1 : qint32(denni / 10000);
                        x.zapdes = denni < 0 ? 0 : quint16(denni % 10000);
                        zaklad = denni >= 0;
                    }
                }
                if (zaklad) {
                    if (zakon == 9) {
                        b = nulova ? 0 : GetNahradaDnuRedukovana(x, true);
                        c = GetPlnaNahradaDnu(x, nahradyDnyPocjed(x));
                    } else {
                        b = nulova ? 0 : GetNahradaDnu(x, true);
                        c = GetPlnaNahradaDnu(x, x.prac_dny);
                    }
                }
            } else {
                // Only an hourly compensation is priced from an average: an item left unpaid,
                // or a salary priced by days, keeps no average of the month before.
                if (prumer < 0)
                    prumer = prumerZacatku;
                // Must come before the full pay: a still negative `prumer` is passed by reference
                // and looked up inside, and the next line needs the found value.
                b = RoundKoruny(GetNahradaMzdy(obdobi, prumer, x.sazba, minuty));
                c = RoundKoruny(GetMzdaMinut(prumer, minuty));
            }
            d = b;
            // With bit 0x0400 the employer's amount comes from the item's own `sazba_hod`, a rate
            // in hundredths per day under laws 6, 9 and 10 and per hour otherwise.
            if (x.informace & 0x0400) {
                if (zakon == 6 || zakon == 10)
                    d = GetCastkaDnu(x, false, false, x.prac_dny, qint64(x.sazba_hod) * 100);
                else if (zakon == 9)
                    d = GetCastkaDnu(x, false, false, nahradyDnyPocjed(x),
                                     qint64(x.sazba_hod) * 100);
                else
                    d = RoundKoruny(double(x.sazba_hod) * minuty / 60.0);
            }
            // Takes what is left of the agreed total: with `celkem` 5000 and 4000 already paid, a
            // `d` of 1500 becomes 1000 and the next item gets 0.
            if (x.informace & 0x0200)
                d = std::max<qint64>(0, std::min<qint64>(celkem, ds + d) - ds);
            // The limit is the lower of the two running totals, not of the single item's amounts,
            // so a shortfall can be made up later. Items with b 1000, d 800 and then b 500, d 900
            // receive 800 and 1500 - 800 = 700.
            f = std::max<qint64>(0, std::min(bs + b, ds + d) - fs);
        }
        x.hodnota = qint32(f);
        if (prumer >= 0) {
            x.zapvyd = prumer / 100;
            x.zapdes = quint16((prumer % 100) * 100);
        } else {
            // Removes the daily base derived above, so that the next calculation does not start
            // from it.
            x.zapvyd = -1;
            x.zapdes = 0;
        }
        bs += b;
        cs += c;
        ds += d;
        fs += f;
    });

    auto pridej = [&](qint64 castka) {
        CBoMzdaS p;
        p.odkud = 0;
        p.kod = kodPojisteny;
        p.cislo = 0;
        p.hodnota = qint32(castka);
        p.sazba = qint32(castka * 100);
        p.cislo_obj = davka.cislo_obj;
        p.cislo_zdroj = davka.cislo_zdroj;
        p.cislo_stred = davka.cislo_stred;
        p.cislo_cinnost = davka.cislo_cinnost;
        p.cislo_zakazka = davka.cislo_zakazka;
        AddPolozka(p);
    };
    // The part paid above the statutory compensation, up to the full pay: bs 1200, cs 2000 and ds
    // 1700 give 500.
    const qint64 g1 = std::max<qint64>(0, std::min(cs, ds) - bs);
    if (g1 > 0)
        pridej(g1);
    // The part of the agreed total that the items did not use up, again within the full pay: with
    // `celkem` 1900 the same totals give 200. It starts where the first amount ends, at `ds`.
    const qint64 g2 = std::max<qint64>(0, std::min<qint64>(cs, celkem) - ds);
    if (g2 >= 1)
        pridej(g2);
}

// Returns the previous month's average if the incapacity began before this month, otherwise -1,
// which makes GetNahradaMzdy look up the current one.
qint32 CBoPomerMes::GetPrumerZacatkuNeschopnosti(const CBoNeprS& davka,
                                                 const CAoObdobi& obdobi) const
{
    if (!m_pMzda6002Pred)
        return -1;
    const COleDateTime prvni = InitDatum(obdobi.rok, obdobi.mesic, 1);
    // The days of the incapacity before the interval's start, when the clerk gave them.
    const bool predZadane = davka.predkal_dny > 0 && PomerMesNeprit::IsPlatne(davka.zacatek) &&
                            IsDatumLessOd(SubtractDny(davka.zacatek, davka.predkal_dny), prvni);
    // Days given by the clerk settle the question, so the preceding absence is searched for only
    // without them. A start on 3 March with 5 earlier days reaches back to February.
    const CBoNeprS predchozi = predZadane ? CBoNeprS() : GetPredchoziNepr(davka, obdobi);
    const bool navazuje = predchozi.kod != 0 && PomerMesNeprit::IsPlatne(predchozi.zacatek) &&
                          IsDatumLessOd(predchozi.zacatek, prvni);
    return predZadane || navazuje ? m_pMzda6002Pred->hodnota : -1;
}

double CBoPomerMes::GetNahradaMzdy(const CAoObdobi& obdobi, qint32& prumer, qint32 procento,
                                   qint32 minuty)
{
    if (prumer < 0)
        FindMzdaPlat(true, &prumer, obdobi, true);
    return ComputeNahradaZaMinuty(obdobi, prumer, procento, minuty);
}

double CBoPomerMes::GetMzdaMinut(qint32 prumer, qint32 minuty)
{
    return double(prumer) * minuty / 60.0;
}

qint64 CBoPomerMes::GetDenniZaklad(const CBoNeprS& polozka)
{
    if (polozka.zapvyd < 0)
        return -1;
    // In ten-thousandths of a crown: zapvyd 1000 and zapdes 5000 make 10005000.
    return qint64(polozka.zapvyd) * 10000 + polozka.zapdes;
}

qint64 CBoPomerMes::GetRedukovanyDenniZaklad(const CBoNeprS& polozka)
{
    const qint64 zaklad = GetDenniZaklad(polozka);
    if (zaklad < 0)
        return -1;
    // The reduction follows the month the item starts in, not the month being calculated. The
    // result is in whole crowns, unlike the base it is made from.
    const CAoObdobi obdobi = GetObdobiDatumu(polozka.zacatek);
    return (polozka.informace & 0x0800) ? ComputeRedukovanyDenniZaklad90(obdobi, zaklad)
                                        : ComputeRedukovanyDenniZaklad100(obdobi, zaklad);
}

// Prices `dny` days at a daily value in ten-thousandths. `sazba` and `proc_kratit` are fractions
// of 10000, so a rate of 6000 turns 10000000 into 6000000, or 600 crowns a day. Rounding up is
// done per day and per partial day, not on the sum.
qint32 CBoPomerMes::GetCastkaDnu(const CBoNeprS& polozka, bool sKracenim, bool sSazbou, qint32 dny,
                                 qint64 denniHodnota) const
{
    if (sSazbou && polozka.sazba <= 0)
        return 0;
    double e = double(denniHodnota);
    if (sSazbou)
        e = polozka.sazba / 10000.0 * e;
    if (sKracenim)
        e = polozka.proc_kratit / 10000.0 * e;
    qint32 celkem = 0;
    // -1 marks a first day without a partial count. Otherwise that day is priced by its share and
    // taken out of the whole days: 240 of 480 at 600 crowns gives 300, and 5 days come to 300 + 4
    // * 600 = 2700. If the day has no hours, it stays among the whole ones.
    if (polozka.minzac != -1) {
        const qint32 g = PomerPrumery::HodinyDne(*this, polozka.zacatek, polozka.kod);
        if (g > 0) {
            celkem += nahradyNahoru(polozka.minzac * e / g);
            --dny;
        }
    }
    if (polozka.minkon != -1) {
        const qint32 g = PomerPrumery::HodinyDne(*this, polozka.konec, polozka.kod);
        if (g > 0) {
            celkem += nahradyNahoru(polozka.minkon * e / g);
            --dny;
        }
    }
    return celkem + dny * nahradyNahoru(e);
}

qint32 CBoPomerMes::GetNahradaDnu(const CBoNeprS& polozka, bool sKracenim) const
{
    return GetCastkaDnu(polozka, sKracenim, true, polozka.prac_dny, GetDenniZaklad(polozka));
}

qint32 CBoPomerMes::GetNahradaDnuRedukovana(const CBoNeprS& polozka, bool sKracenim) const
{
    // Without a base there is no reduction: the missing base goes on as it is (-1).
    const qint64 redukovany = GetRedukovanyDenniZaklad(polozka);
    // The reduced base is in whole crowns and GetCastkaDnu expects ten-thousandths, hence the
    // factor.
    return GetCastkaDnu(polozka, sKracenim, true, nahradyDnyPocjed(polozka),
                        redukovany < 0 ? redukovany : redukovany * 10000);
}

qint32 CBoPomerMes::GetPlnaNahradaDnu(const CBoNeprS& polozka, qint32 dny) const
{
    // The full daily compensation: the base reduced 100/60/30, in whole crowns.
    const CAoObdobi obdobi = GetObdobiDatumu(polozka.zacatek);
    // The base must already be in the item; SpocitejNahradyPN calls this only after checking that.
    const qint64 koruny = ComputeRedukovanyDenniZaklad100(obdobi, GetDenniZaklad(polozka));
    return GetCastkaDnu(polozka, false, false, dny, koruny * 10000);
}
