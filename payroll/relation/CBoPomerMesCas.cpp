// The relation month's item lists, its working-time fund and time summaries, and the small
// maintenance operations on its items.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <list>

namespace {

// The list of a code's thousands group; null for the groups the month keeps no list of. The
// 2xxx items that are no absence (compensations, refunds, leave paid out) share the own list
// with the wage items, as the month form enters them; the absences keep a list of their own.
std::list<CBoMzdaS>* pomerCasSeznam(CBoPomerMes& pm, quint16 kod)
{
    switch (kod / 1000) {
    case 1:
    case 2:
        return &pm.m_mzdy;
    case 3:
        return &pm.m_vysledky;
    case 6:
        return &pm.m_polozky;
    default:
        return nullptr;
    }
}

quint8 pomerCasVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // Without a context the method falls back to 0, so the rules below that compare methods still
    // run.
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
}

bool pomerCasSvatek(const CBoMesicKontext* kontext, const COleDateTime& d)
{
    return kontext && kontext->GetKonfig().IsSvatek(d);
}

// The statistics category of the supplements for work on a public holiday.
constexpr quint32 kPomerCasPraceVeSvatek = 0x400;

// The day lies in the absence (both of whose dates are given).
bool pomerCasDenNepritomnosti(const CBoNeprS& n, const COleDateTime& den)
{
    // Both end days belong to the absence, and one with an open end covers no day here.
    return n.zacatek.GetStatus() == COleDateTime::valid &&
           n.konec.GetStatus() == COleDateTime::valid && !(den < n.zacatek) && !(n.konec < den);
}

// The first own item of the code in a list (the walk ends at the first other origin).
template <class List> auto pomerCasPrvni(List& seznam, quint16 kod) -> decltype(&*seznam.begin())
{
    for (auto& p : seznam) {
        // Stopping here relies on the items of origin 0 standing ahead of all others in the list.
        if (p.odkud != 0)
            break;
        if (p.kod == kod)
            return &p;
    }
    return nullptr;
}

template <class List> void pomerCasOdeberKody(List& seznam, quint16 a, quint16 b)
{
    for (auto it = seznam.begin(); it != seznam.end() && it->odkud == 0;) {
        // erase() hands back the following item, so the iterator moves on by itself only when
        // nothing was removed.
        if (it->kod == a || it->kod == b)
            it = seznam.erase(it);
        else
            ++it;
    }
}

// Finds an own 6001 item by its number: number 1 holds the month's fund and worked time, number 2
// the overtime sums that SumaCasu writes.
CBoMzdaS* pomerCasOdpracovano(CBoPomerMes& pm, quint8 cislo)
{
    for (CBoMzdaS& p : pm.m_polozky) {
        if (p.odkud != 0)
            break;
        if (p.kod == 6001 && p.cislo == cislo)
            return &p;
    }
    return nullptr;
}

} // namespace

CBoMzdaS* CBoPomerMes::AddMzda(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
                               qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext,
                               quint16 informace, qint16 relace_info, quint16 infoauto,
                               quint32 cislo_zdroj, qint32 cislo_stred, qint32 cislo_cinnost,
                               quint32 cislo_zakazka, quint16 kod, quint8 odkud, quint16 cislo_obj,
                               quint8 cislo)
{
    // Codes below 1000 and from 7000 to 9999 throw, whereas codes without a list, such as 4xxx and
    // 5xxx, add nothing and give null. Callers that pass such codes have to check the result.
    if (kod < 1000 || (kod >= 7000 && kod <= 9999))
        ThrowZulpasException();
    std::list<CBoMzdaS>* seznam = pomerCasSeznam(*this, kod);
    if (!seznam)
        return nullptr;
    const CBoMzdaS p(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext, cislo_obj,
                     informace, relace_info, infoauto, cislo_zdroj, cislo_stred, cislo_cinnost,
                     cislo_zakazka, odkud, kod, cislo);
    return &*InsertMzda(*seznam, p);
}

// Gives 1 when an equal item was erased and 0 when none was found. For a code without a list the
// result is its thousands group instead, with 4 and 5 lowered by one: 4100 gives 3, 5100 gives 4.
int CBoPomerMes::RemoveMzda(const CBoMzdaS& polozka)
{
    const int tisic = polozka.kod / 1000;
    std::list<CBoMzdaS>* seznam = pomerCasSeznam(*this, polozka.kod);
    if (!seznam)
        return (tisic == 4 || tisic == 5) ? tisic - 1 : tisic;
    for (auto it = seznam->begin(); it != seznam->end(); ++it) {
        if (it->IsEqual(polozka)) {
            // The argument may be the very item in the list, as in ZapoctiKod, so it must not be
            // read after the erase.
            seznam->erase(it);
            return 1;
        }
    }
    return 0;
}

// ---- the working-time fund ----

CBoPomerMes::Fond CBoPomerMes::GetFond(const CAoObdobi& obdobi) const
{
    Fond f;
    quint8 druh = 0;
    qint32 plny = 0;
    qint32 dohodnuto = 0;
    quint8 zdroj = 0;
    // Without working-time data the fund comes back as it was constructed.
    if (!GetUvazek(&druh, &plny, &dohodnuto, &zdroj))
        return f;
    const CAoPomerKalendarS* kalendar = GetKalendar();
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    const COleDateTime konecMesice = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(dnu));
    COleDateTime zacatek = InitDatumNull();
    COleDateTime konec = konecMesice;
    // A relation without a start date is open to the left, and one without an end date runs to the
    // month's last day.
    if (m_pomer) {
        zacatek = m_pomer->praczac;
        if (m_pomer->prackon.GetStatus() == COleDateTime::valid)
            konec = m_pomer->prackon;
    }
    const bool maZacatek = zacatek.GetStatus() == COleDateTime::valid;
    // A public holiday inside a leave stays paid and not worked: the leave takes no time on it,
    // so only an absence that takes the public holiday's time leaves it out.
    const auto svatekVPomeru = [&](const COleDateTime& den, qint32 minuty) {
        // Two sums are kept: this one takes every holiday within the relation, the other only
        // those that no absence takes time on.
        f.svatkyVPomeruVse += minuty;
        const bool vNepritomnosti =
            std::any_of(m_neprit.begin(), m_neprit.end(), [&](const CBoNeprS& n) {
                return pomerCasDenNepritomnosti(n, den) && GetMinutyNepritPolozky(den, n) > 0;
            });
        if (minuty != 0 && !vNepritomnosti)
            f.svatkyVPomeru += minuty;
    };
    // For these two kinds the amounts are added once for the month, not day by day, so neither the
    // calendar nor the holidays play a part.
    if (druh == 40 || druh == 41) {
        f.mesic += dohodnuto;
        f.plny += plny;
    } else if (druh == 0 || druh == 1 || druh == 2 || druh == 11 || druh == 10) {
        // The month's days, weekdays and holidays found once for the walk over its days.
        const DatumyMesice datumy(obdobi.GetRok(), obdobi.GetMesic());
        const CBoMesicKontext* kontext = FindKontext();
        const quint32 svatky = kontext ? kontext->GetKonfig().GetSvatkyMesice(obdobi) : 0U;
        for (int d = 1; d <= dnu; ++d) {
            const COleDateTime den = datumy.Den(quint16(d));
            const bool tyden = datumy.DenTydne(quint16(d)) <= 5;
            const bool vPomeru = (!maZacatek || !(den < zacatek)) && !(konec < den);
            // Day d sits in bit d - 1 of the mask, so day 8 is read from bit 7.
            const bool svatek = ((svatky >> (d - 1)) & 1U) != 0;
            const qint32 c = (kalendar && d <= CAoPomerKalendarS::kDnuMesice)
                                 ? qint32(kalendar->minden[std::size_t(d - 1)])
                                 : 0;
            // The agreed and full minutes count on each weekday, holidays included. With 480
            // agreed minutes, 22 weekdays and one of them a holiday, the month gets 10560 and the
            // holiday sum 480. Days outside the relation still count for the month, but not for
            // the relation's part.
            if (druh == 0 || druh == 1) {
                if (!tyden)
                    continue;
                if (vPomeru)
                    f.vPomeru += dohodnuto;
                f.mesic += dohodnuto;
                f.plny += plny;
                if (svatek) {
                    f.svatkyUvazek += dohodnuto;
                    f.svatkyPlny += plny;
                    if (vPomeru)
                        svatekVPomeru(den, dohodnuto);
                }
            } else if (druh == 2 || druh == 11) {
                // Full time follows the weekdays here, while the agreed time below follows the
                // calendar. A planned Saturday therefore adds to the month's minutes but not to
                // the full ones.
                if (tyden) {
                    f.plny += plny;
                    if (svatek)
                        f.svatkyPlny += plny;
                }
                if (kalendar && c != 0) {
                    if (vPomeru)
                        f.vPomeru += c;
                    f.mesic += c;
                    if (svatek)
                        f.svatkyUvazek += c;
                    if (svatek && vPomeru)
                        svatekVPomeru(den, c);
                }
            } else if (kalendar && c != 0) {
                // For the remaining kind the calendar supplies the full time too, so both month
                // sums grow by the same minutes.
                if (vPomeru)
                    f.vPomeru += c;
                f.mesic += c;
                f.plny += c;
                if (svatek) {
                    f.svatkyUvazek += c;
                    f.svatkyPlny += c;
                    if (vPomeru)
                        svatekVPomeru(den, c);
                }
            }
        }
    }
    // Time taken from the items typed holds no holiday.
    if (zdroj == 1 || zdroj == 3 || zdroj == 50) {
        // Only the relation's part is cleared. The month, the full time and the holiday sums of
        // the whole month stay, and SpoctiFond still stores them.
        f.vPomeru = 0;
        f.svatkyVPomeru = 0;
        f.svatkyVPomeruVse = 0;
    }
    return f;
}

qint32 CBoPomerMes::GetMinutySvatkuNeodpracovanych(const CAoObdobi& obdobi) const
{
    qint32 minuty = GetFond(obdobi).svatkyVPomeru;
    if (minuty == 0)
        return 0;
    // The hours of a holiday-work supplement were worked on a holiday.
    if (const CBoMesicKontext* kontext = FindKontext()) {
        const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
        // The whole list is walked, with the origin tested on each item. Without a context nothing
        // is subtracted, since the supplement's category can't be looked up.
        for (const CBoMzdaS& m : m_mzdy)
            if (m.odkud == 0 && (slozky.GetInfStatist(m.kod) & kPomerCasPraceVeSvatek) != 0)
                minuty -= m.pocjed;
    }
    // A supplement may hold more time than the holidays do: 480 holiday minutes less 600 worked
    // end at 0, not at -120.
    return std::max(minuty, 0);
}

void CBoPomerMes::GetOdpracovanoBezSvatku(const CAoObdobi& obdobi, qint32& odpracovano,
                                          qint32& neodpracovano) const
{
    odpracovano = 0;
    neodpracovano = 0;
    GetOdpracovano(&odpracovano, nullptr, &neodpracovano, nullptr, nullptr, nullptr);
    // The holiday time is capped by the worked time, so the latter can't fall below zero. What
    // leaves one sum enters the other and their total stays: 9600 worked with 480 of holidays
    // becomes 9120, and the time not worked grows by 480.
    const qint32 svatky =
        odpracovano > 0 ? std::min(GetMinutySvatkuNeodpracovanych(obdobi), odpracovano) : 0;
    odpracovano -= svatky;
    neodpracovano += svatky;
}

// Writes the fund into the own 6001 item number 1, and creates that item only when asked to. For
// sources other than 50 the worked time starts again from the full fund, which is what
// NaplnKalendar then takes the absences from. Updating the calendar twice without this reset would
// subtract the same absences twice.
void CBoPomerMes::SpoctiFond(const CAoObdobi& obdobi, bool vytvorit)
{
    CBoMzdaS* polozka = pomerCasOdpracovano(*this, 1);
    quint8 druh = 0;
    quint8 zdroj = 0;
    GetUvazek(&druh, nullptr, nullptr, &zdroj);
    const Fond f = GetFond(obdobi);
    // With source 50 the worked time, the month's fund and the stored figure in cislo_zdroj are
    // left alone, since SumaCasu falls back on that stored figure.
    if (polozka && zdroj == 50) {
        polozka->pocjed = 0;
        polozka->cislo_cinnost = f.svatkyUvazek;
        polozka->cislo_zakazka = quint32(f.svatkyPlny);
    } else if (polozka) {
        polozka->hodnota = f.vPomeru;
        polozka->sazba = f.mesic;
        polozka->pocjed = 0;
        polozka->pocdal = 0;
        polozka->cislo_zdroj = 0;
        polozka->cislo_stred = f.plny;
        polozka->cislo_cinnost = f.svatkyUvazek;
        polozka->cislo_zakazka = quint32(f.svatkyPlny);
    } else if (vytvorit) {
        AddMzda(f.vPomeru, f.mesic, 0, 0, 0, 0, 0, 0x0080, 0, 0, 0, f.plny, f.svatkyUvazek,
                quint32(f.svatkyPlny), 6001, 0, 1, 1);
    }
}

// ---- the time summaries ----

CBoPomerMes::SoucetCasu CBoPomerMes::SumaCasu(const CAoObdobi& obdobi, bool minuly)
{
    using H = VypocetHodiny;
    SoucetHodin soucet;
    // In state -2 the wage items are left out of the sums altogether.
    const bool nezacal = m_pomer && m_pomer->GetStavObdobi(obdobi) == -2;
    if (!nezacal) {
        for (const CBoMzdaS& m : m_mzdy) {
            if (m.odkud != 0)
                break;
            soucet.Pridej(m.kod, pomerCasVypocet(FindKontext(), m.kod), m.pocjed);
        }
    }
    qint32 h = soucet.Get(H::Odpracovano);

    qint32 w = 0, f = 0, nw = 0, ff = 0;
    GetOdpracovano(&w, &f, &nw, &ff, nullptr, nullptr);
    CBoMzdaS* souhrn = pomerCasOdpracovano(*this, 1);
    quint32 ulozeno = souhrn ? souhrn->cislo_zdroj : 0;
    quint8 druh = 0;
    quint8 zdroj = 0;
    GetUvazek(&druh, nullptr, nullptr, &zdroj);
    // For these sources the worked time is built from the items alone, so the figure read above
    // must not be counted as well.
    if (zdroj == 1 || zdroj == 3 || zdroj == 50)
        w = 0;
    if (zdroj != 50)
        ulozeno = 0;
    if (zdroj == 50 || zdroj == 3)
        h += soucet.Get(H::Dohoda);
    // Overtime taken out of the worked time is subtracted here and added to the overtime sum
    // below, so it counts once. With 120 minutes of correction and 60 of such overtime the worked
    // time rises by 60.
    w += soucet.Get(H::OpravaCasu) - soucet.Get(H::PrescasZCasu);
    // Item hours count only for the sources whose figure was cleared above. Source 1 with 8400
    // item minutes and the 60 from the corrections gives 8460, while a source such as 0 keeps its
    // own figure plus the 60.
    if ((zdroj == 1 || zdroj == 3 || zdroj == 50) && h != 0)
        w += h;
    // Without an item of worked hours, source 50 returns to the stored figure, and this replaces
    // the corrections added above.
    if (zdroj == 50 && !soucet.IsOdpracovane())
        w = qint32(ulozeno);
    // The stored figure is written back as it was for source 50 and as 0 for the others.
    if (souhrn) {
        souhrn->hodnota = w;
        souhrn->cislo_zdroj = ulozeno;
        souhrn->cislo_stred = ff;
    }

    const qint32 ot =
        soucet.Get(H::Prescas) + soucet.Get(H::OpravaPrescasu) + soucet.Get(H::PrescasZCasu);
    const qint32 n = soucet.Get(H::Nadhodiny);
    const qint32 o2 = soucet.Get(H::PrescasDruhy);
    const qint32 n2 = soucet.Get(H::NadhodinyDruhe);
    if (ot != 0 || n != 0 || o2 != 0 || n2 != 0) {
        // An existing overtime item is overwritten in place, its flags included, so a repeated run
        // leaves one item and not two.
        if (CBoMzdaS* pr = pomerCasOdpracovano(*this, 2)) {
            pr->hodnota = ot;
            pr->sazba = n;
            pr->pocjed = o2;
            pr->pocdal = 0;
            pr->cislo_stred = n2;
            pr->cislo_zakazka = 0;
            pr->informace = 0;
            pr->relace_info = 0;
            pr->infoauto = 0;
        } else {
            AddMzda(ot, n, o2, 0, 0, 0, 0, 0, 0, 0, 0, n2, 0, 0, 6001, 0, 0, 2);
        }
    }

    SoucetCasu s;
    // Both automatic items are taken out before either is put back, so they return with the
    // percentage now in force. The pointers to the other items stay good meanwhile, because
    // std::list keeps its elements in place when one is erased or inserted.
    const bool vyjmuto1600 = VyjmiAutoMzdu(s.jina1600, 57, 0x0002);
    const bool vyjmuto1022 = VyjmiAutoMzdu(s.jina1022, 150, 0x4000);
    ObnovAutoMzdu(s.jina1600, s.auto1600, 1600, 0x0002, obdobi, minuly, vyjmuto1600, false);
    ObnovAutoMzdu(s.jina1022, s.auto1022, 1022, 0x4000, obdobi, minuly, vyjmuto1022, false);

    qint32 neplaceno = 0;
    GetPrescasyDalsi(&neplaceno);
    s.odpracovano = w;
    // The item's own worked time stays w; the further time and the time not worked are added only
    // in these returned totals.
    s.odpracovanoNepl = w + neplaceno;
    s.odpracovanoNeodpr = w + nw;
    s.fond = f;
    s.normohodiny = soucet.Get(H::Normohodiny);
    return s;
}

// Among the own items of the given method, finds the first one without the full mask and hands it
// out in `jina`, then erases the first one that has it. The result tells ObnovAutoMzdu whether
// there was an automatic item to put back.
bool CBoPomerMes::VyjmiAutoMzdu(CBoMzdaS*& jina, quint8 vypocet, quint16 maska)
{
    jina = nullptr;
    auto automat = m_mzdy.end();
    for (auto it = m_mzdy.begin(); it != m_mzdy.end() && it->odkud == 0; ++it) {
        if (pomerCasVypocet(FindKontext(), it->kod) != vypocet)
            continue;
        // Every bit of the mask has to be set for the item to count as automatic.
        if ((it->informace & maska) == maska) {
            if (automat == m_mzdy.end())
                automat = it;
        } else if (!jina) {
            jina = &*it;
        }
    }
    if (automat == m_mzdy.end())
        return false;
    m_mzdy.erase(automat);
    return true;
}

void CBoPomerMes::ObnovAutoMzdu(CBoMzdaS*& jina, CBoMzdaS*& polozka, quint16 kod, quint16 informace,
                                const CAoObdobi& obdobi, bool minuly, bool vyjmuto, bool kazdyPomer)
{
    // An item of the same method that is not automatic takes precedence: the automatic one, if it
    // was taken out, then stays out.
    if (jina || polozka)
        return;
    bool pridat = vyjmuto;
    // Adding an item where none was before needs `kazdyPomer`, a month that is not past and a
    // relation. Both calls in SumaCasu pass false, so there only an item just taken out returns.
    if (!pridat && kazdyPomer && !minuly && m_pomer) {
        pridat = m_pomer->druh % 50 == 0 && m_pomer->GetStavObdobi(obdobi) >= 0;
    }
    if (!pridat)
        return;
    // The item comes back with value 0 and only its rate filled, so an amount it held before is
    // gone until it is computed again.
    polozka =
        AddMzda(0, GetProcMM(minuly), 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, kod, 0, 0, 0);
    jina = nullptr;
}

// ---- item maintenance ----

void CBoPomerMes::SmazRefundaceVojSluzby()
{
    pomerCasOdeberKody(m_mzdy, 2702, 2703);
    // An earlier version kept the refunds among the absences, stored as absence rows without
    // dates: they go as well, so that the month holds the refunds computed anew alone.
    pomerCasOdeberKody(m_neprit, 2702, 2703);
}

void CBoPomerMes::ZapisCtvrtleti(const CAoObdobi& obdobi, qint32 a, qint32 b, qint32 c, qint32 d)
{
    // Months 1 to 3 give 0 and months 10 to 12 give 3. In May q is 1, so a, b, c and d go to 6021,
    // 6022, 6023 and 6020.
    const int q = (obdobi.GetMesic() - 1) / 3;
    // Adding 4 keeps the left side of % from going negative: in January the shift -1 gives (0 - 1
    // + 4) % 4 = 3, hence 6023.
    const auto kod = [q](int posun) { return quint16(6020 + (q + posun + 4) % 4); };
    ZapoctiKod(kod(0), a);
    ZapoctiKod(kod(1), b);
    ZapoctiKod(kod(2), c);
    ZapoctiKod(kod(-1), d);
}

// Replaces this month's share in a running sum. The share counted last time is kept in `sazba`, so
// a repeated call doesn't add it again: value 500 with share 200 and a new share 300 gives 600,
// and the same call once more gives 600 again.
void CBoPomerMes::ZapoctiKod(quint16 kod, qint32 podil)
{
    if (CBoMzdaS* p = pomerCasPrvni(m_polozky, kod)) {
        p->hodnota = p->hodnota - p->sazba + podil;
        p->sazba = podil;
        p->pocdal = 0;
        // An item left without value, share and units is dropped, and p must not be used after
        // that.
        if (p->hodnota == 0 && p->sazba == 0 && p->pocjed == 0)
            RemoveMzda(*p);
        return;
    }
    // A zero share creates no item, so unused quarters leave nothing behind in the list.
    if (podil != 0)
        AddMzda(podil, podil, 0, 0, 0, 0, 0, 0x0080, 0, 0, 0, 0, 0, 0, kod, 0, 1, 1);
}

// Takes the last own item of the code, where pomerCasPrvni takes the first. The three values come
// from the fields in which NastavPolozku3xxx keeps the base values, and are 0 when there is no
// item.
CBoMzdaS* CBoPomerMes::GetPolozka3xxx(quint16 kod, qint32& hodnota1, qint32& hodnota2,
                                      quint32& hodnota3)
{
    CBoMzdaS* posledni = nullptr;
    for (CBoMzdaS& p : m_vysledky) {
        if (p.odkud != 0)
            break;
        if (p.kod == kod)
            posledni = &p;
    }
    hodnota1 = posledni ? posledni->pocjed : 0;
    hodnota2 = posledni ? posledni->cislo_stred : 0;
    hodnota3 = posledni ? posledni->cislo_zakazka : 0;
    return posledni;
}

// Stores up to three values with their differences. The first time the new values n1 to n3 are the
// base and the differences are 0. Later s1 to s3 stay the base and the differences are n - s: with
// s1 = 1000 and n1 = 1200, `pocjed` holds 1000 and `sazba` 200. The result is the item that
// remains, or null.
CBoMzdaS* CBoPomerMes::NastavPolozku3xxx(bool zapsat, quint16 kod, bool prvni, CBoMzdaS* polozka,
                                         qint32 pocdal, qint32 s1, qint32 s2, quint32 s3, qint32 n1,
                                         qint32 n2, quint32 n3)
{
    qint32 v1 = n1, v2 = n2;
    quint32 v3 = n3;
    qint32 d1 = 0, d2 = 0, d3 = 0;
    bool chtene = false;
    bool drzet = false;
    if (prvni) {
        chtene = zapsat && (n1 != 0 || n2 != 0 || n3 != 0);
        drzet = chtene;
    } else {
        v1 = s1, v2 = s2, v3 = s3;
        d1 = n1 - s1;
        d2 = n2 - s2;
        // The unsigned subtraction wraps and the cast brings the sign back: 3 - 5 becomes -2.
        d3 = qint32(n3 - s3);
        chtene = zapsat && (d1 != 0 || d2 != 0 || d3 != 0);
        // A base that is not zero keeps an existing item even when the differences return to 0;
        // dropping the item would lose the base.
        drzet = s1 != 0 || s2 != 0 || s3 != 0;
    }
    const auto nastav = [&](CBoMzdaS& p) {
        p.sazba = d1;
        p.pocjed = v1;
        p.pocdal = pocdal;
        p.cislo_zdroj = quint32(d2);
        p.cislo_stred = v2;
        p.cislo_cinnost = d3;
        p.cislo_zakazka = v3;
    };
    // An item is added only on this path, so with `zapsat` false none is created.
    if (chtene) {
        if (polozka) {
            nastav(*polozka);
            return polozka;
        }
        return AddMzda(0, d1, v1, pocdal, 0, 0, 0, 0, 0, 0, quint32(d2), v2, d3, v3, kod, 0, 0, 1);
    }
    if (!polozka)
        return nullptr;
    // An existing item gets the new differences here even with `zapsat` false, as long as its base
    // is not zero.
    if (drzet) {
        nastav(*polozka);
        return polozka;
    }
    RemoveMzda(*polozka);
    return nullptr;
}

void CBoPomerMes::SmazSlevyPojistneho()
{
    pomerCasOdeberKody(m_vysledky, 3100, 3105);
}

namespace {

bool pomerCasRocni6063(const CBoPomerMes& pm, const CAoObdobi& obdobi, quint16 bit)
{
    // The item's number holds the last two digits of the year, 24 for 2024. The first own item of
    // that number decides, and without one the flag reads false.
    const quint8 cislo = quint8(obdobi.GetRok() % 100);
    for (const CBoMzdaS& p : pm.m_polozky) {
        if (p.odkud != 0)
            break;
        if (p.kod == 6063 && p.cislo == cislo)
            return (p.informace & bit) != 0;
    }
    return false;
}

} // namespace

bool CBoPomerMes::IsRocni6063Priznak0100(const CAoObdobi& obdobi) const
{
    return pomerCasRocni6063(*this, obdobi, 0x0100);
}

bool CBoPomerMes::IsRocni6063Priznak0200(const CAoObdobi& obdobi) const
{
    return pomerCasRocni6063(*this, obdobi, 0x0200);
}

bool CBoPomerMes::IsRocni6063Priznak0400(const CAoObdobi& obdobi) const
{
    return pomerCasRocni6063(*this, obdobi, 0x0400);
}

bool CBoPomerMes::IsRocni6063Priznak0800(const CAoObdobi& obdobi) const
{
    return pomerCasRocni6063(*this, obdobi, 0x0800);
}

// ---- day arrays and absence minutes ----

namespace {

// Absences that count as time not worked.
bool pomerCasNeodpracovano(const CBoMesicKontext* kontext, quint16 kod)
{
    // From 2400 up the code alone decides and three codes are exempt; below that the calculation
    // method decides.
    if (kod >= 2400)
        return kod != 2407 && kod != 2502 && kod != 2503;
    const quint8 v = pomerCasVypocet(kontext, kod);
    return v != Vypocet::INT_ZTR06_MINZ && v != Vypocet::INT_NES07_MINZK &&
           v != Vypocet::INT_ZTR07_MINZK && v != Vypocet::INT_EVIDD_MINZK;
}

bool pomerCasBezSvatku(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 v = pomerCasVypocet(kontext, kod);
    return IsVypocet(v, VypocetSkupina::Dovolena) || (kod == 2005 && v == Vypocet::INT_NAHR_MINZK);
}

quint8 pomerCasZakon(const CBoPomerMes& pm)
{
    return pm.GetPomer() ? pm.GetPomer()->GetPlatovyZakon() : 0;
}

// The absence is not compensated: the compensation methods under pay-law codes 5 and 8, and
// benefits outside sickness insurance under the public pay laws.
bool pomerCasBezNahrady(const CBoPomerMes& pm, const CBoNeprS& n)
{
    const quint8 zakon = pomerCasZakon(pm);
    const quint8 v = pomerCasVypocet(pm.FindKontext(), n.kod);
    if ((zakon == 5 || zakon == 8) && IsVypocet(v, VypocetSkupina::NahradaVolna))
        return true;
    // The information bit matters only for this second rule, which also covers more pay-law codes
    // than the first.
    return (n.informace & 0x0004) != 0 &&
           (v == Vypocet::INT_DAV_MINZ || v == Vypocet::INT_DAV_MINNE) &&
           (zakon == 5 || zakon == 6 || zakon == 7 || zakon == 8 || zakon == 10);
}

bool pomerCasPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// The planned minutes of the absence's days in the month after `obdobi`, inside the
// relation's span.
qint32 pomerCasRefundace(const CBoPomerMes& pm, const CBoNeprS& n, const CAoObdobi& obdobi)
{
    CAoObdobi dalsi = obdobi;
    dalsi.Next();
    const int dnu = GetPocetDnu(dalsi.GetMesic(), dalsi.GetRok());
    const CAoPracPomerS* pomer = pm.GetPomer();
    qint32 suma = 0;
    for (int d = 1; d <= dnu; ++d) {
        const COleDateTime den = InitDatum(dalsi.GetRok(), dalsi.GetMesic(), quint16(d));
        // Days before a start are skipped and days after an end stop the walk, as the days only go
        // up. A date that isn't given sets no limit.
        if (pomerCasPlatne(n.zacatek) && den < n.zacatek)
            continue;
        if (pomerCasPlatne(n.konec) && n.konec < den)
            break;
        if (pomer && pomerCasPlatne(pomer->praczac) && den < pomer->praczac)
            continue;
        if (pomer && pomerCasPlatne(pomer->prackon) && pomer->prackon < den)
            break;
        suma += pm.GetHodinyDne(den, n.kod);
    }
    return suma;
}

// The absence's minutes on its first or last day after fixing them against the day's plan.
void pomerCasOpravMinuty(qint16& minuty, qint32 plan, bool nemoc, quint8 vypocet)
{
    // The value -1 means the whole day and is left as it is.
    if (minuty == -1)
        return;
    // On a day without planned time a part of the day has no meaning, so it becomes a whole day,
    // which the callers then measure by the calendar.
    if (plan == 0) {
        minuty = -1;
        return;
    }
    // Sickness and these two methods keep the given minutes even above the plan.
    if (nemoc || vypocet == Vypocet::INT_ZTR06_MINZ || vypocet == Vypocet::INT_ZTR07_MINZK)
        return;
    if (vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL) {
        // Half-day methods ignore the minutes given and take half of the plan: 450 gives 225.
        minuty = qint16(plan / 2);
        return;
    }
    // Minutes are cut to the plan, and a full plan turns into -1. With a plan of 480, 500 becomes
    // 480 and then -1, while 300 stays 300.
    minuty = qint16(std::min<qint32>(minuty, plan));
    if (minuty == plan)
        minuty = -1;
}

// The kind of day counting of an absence code: 1 compensations counted by working days,
// 2 maternity and parental leave, 3 sickness and care; 0 counts no days.
int pomerCasDruhDnu(quint16 kod)
{
    if (kod == 2006 || kod == 2010 || kod == 2100 || kod == 2101 || (kod >= 2105 && kod <= 2107))
        return 1;
    if (kod == 2500 || kod == 2501 || kod == 2504)
        return 2;
    if ((kod >= 2400 && kod <= 2406) || kod == 2450)
        return 3;
    return 0;
}

} // namespace

// Fills the month's day arrays from the calendar, lets the absences take their minutes out of them
// and sums what they took. With `aktualizovat` it also books the result in the 6001 item, which
// SpoctiFond must have set to the fund before. The refund sums go out through the first two
// parameters in either case.
CBoMzdaS* CBoPomerMes::NaplnKalendar(qint32& refundaceA, qint32& refundaceB,
                                     const CAoObdobi& obdobi, bool aktualizovat, bool minuly)
{
    // The limits 0 and 32 lie outside any month, so they cut nothing off. A relation that starts
    // after the month gets 32 as its first day, one that ended before it gets 0 as its last, and
    // no day passes then.
    int prvniDen = 0;
    int posledniDen = 32;
    if (m_pomer) {
        if (pomerCasPlatne(m_pomer->praczac)) {
            if (IsDatumInObdobi(m_pomer->praczac, obdobi))
                prvniDen = m_pomer->praczac.GetDay();
            else if (IsDatumAfterObdobi(m_pomer->praczac, obdobi))
                prvniDen = 32;
        }
        if (pomerCasPlatne(m_pomer->prackon)) {
            if (IsDatumInObdobi(m_pomer->prackon, obdobi))
                posledniDen = m_pomer->prackon.GetDay();
            else if (IsDatumBeforeObdobi(m_pomer->prackon, obdobi))
                posledniDen = 0;
        }
    }

    if (const CAoPomerKalendarS* k = GetKalendar()) {
        auto& minuty = m_pDnyMinuty.Vytvor();
        auto& absence = m_pDnyHodnoty.Vytvor();
        const int dnu = k->delkames ? k->delkames : GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
        for (int i = 0; i < CAoPomerKalendarS::kDnuMesice; ++i) {
            absence[std::size_t(i)] = 0;
            // The index counts from 0 and the limits from 1: a relation from day 10 to day 20
            // keeps the indexes 9 to 19.
            const bool plati = i < dnu && i >= prvniDen - 1 && i < posledniDen;
            minuty[std::size_t(i)] = plati ? k->minden[std::size_t(i)] : 0;
        }
    } else {
        // Without a calendar the arrays are released, so figures of an earlier run can't be read
        // as current.
        m_pDnyMinuty.Uvolni();
        m_pDnyHodnoty.Uvolni();
    }

    quint8 druh = 0;
    qint32 dohodnuto = 0;
    quint8 zdroj = 0;
    quint8 volby = 0;
    GetUvazek(&druh, nullptr, &dohodnuto, &zdroj, &volby);
    const bool zvlastni = druh == 2 || druh == 10 || druh == 11 || druh == 12;
    const bool volbaSvatek = zvlastni && (volby & 0x01) != 0;
    const bool volbaRezim = zvlastni && (volby & 0x02) != 0;

    MinutyNepritomnosti sumy;
    if (!m_neprit.empty()) {
        // Pass 0 handles only the absences of the method INT_SV_MINZK and pass 1 the rest. What
        // the first ones took of a day is thus on record before the others are measured against
        // it.
        for (int pruchod = 0; pruchod < 2; ++pruchod)
            SpoctiMinutyNepritomnosti(pruchod, prvniDen, posledniDen, druh, dohodnuto, volbaSvatek,
                                      volbaRezim, sumy, obdobi, aktualizovat, minuly);
    }
    refundaceA = sumy.refundaceA;
    refundaceB = sumy.refundaceB;

    CBoMzdaS* souhrn = pomerCasOdpracovano(*this, 1);
    // The hours paid at a percentage of the average were not worked; the clerk enters them
    // among the wage items, where the 2xxx items of the month's item lists live.
    qint32 x = 0;
    const auto neodpracovane = [&](const CBoMzdaS& p) {
        if (p.kod >= 2000 && p.kod <= 2999 &&
            pomerCasVypocet(FindKontext(), p.kod) == Vypocet::PROC_NEODPRUMV)
            x += p.pocjed;
    };
    for (const CBoNeprS& n : m_neprit) {
        if (n.odkud != 0)
            break;
        neodpracovane(n);
    }
    for (const CBoMzdaS& m : m_mzdy) {
        if (m.odkud != 0)
            break;
        neodpracovane(m);
    }
    // Without an update the arrays and the refund sums are ready by now, and the 6001 items stay
    // untouched.
    if (!aktualizovat)
        return nullptr;
    if (souhrn) {
        // With source 1 the time not worked is recorded but not subtracted. Otherwise 10080 worked
        // minutes with 960 of absences and 120 of such hours become 9000, and `pocjed` gets 1080.
        qint32 w = souhrn->hodnota;
        if (zdroj != 1)
            w -= sumy.neodpracovano + x;
        souhrn->hodnota = w;
        souhrn->pocjed = sumy.neodpracovano + x;
    }
    return SetPrescasyDalsi(sumy.bezNahrady);
}

// One pass over the absences that start and end within the month. Each one's minutes are found day
// by day, taken from the day array and added to the sums. Two totals run side by side: the minutes
// really taken and the scaled minutes stored in the item.
void CBoPomerMes::SpoctiMinutyNepritomnosti(int pruchod, int prvniDen, int posledniDen, quint8 druh,
                                            qint32 dohodnuto, bool volbaSvatek, bool volbaRezim,
                                            MinutyNepritomnosti& sumy, const CAoObdobi& obdobi,
                                            bool aktualizovat, bool minuly)
{
    const CAoPomerKalendarS* kalendar = GetKalendar();
    auto* minuty = m_pDnyMinuty.Get();
    auto* absence = m_pDnyHodnoty.Get();
    // Kinds 0 and 1 measure a day by the agreed minutes on weekdays, the others by the calendar.
    const bool kalendarovy = druh != 0 && druh != 1;
    for (CBoNeprS& n : m_neprit) {
        const quint8 vypocet = pomerCasVypocet(FindKontext(), n.kod);
        if (!pomerCasPlatne(n.zacatek) || IsDatumBeforeObdobi(n.zacatek, obdobi))
            continue;
        if ((pruchod == 0) != (vypocet == Vypocet::INT_SV_MINZK))
            continue;
        // An absence that reaches past the month is not spread over its days. It only yields a
        // refund sum, and only if it ends in the very next month, the month is not past, none of
        // the three flags is set and the method is one of the two below.
        if (!pomerCasPlatne(n.konec) || IsDatumAfterObdobi(n.konec, obdobi)) {
            CAoObdobi dalsi = obdobi;
            dalsi.Next();
            const bool dale = !pomerCasPlatne(n.konec) || IsDatumAfterObdobi(n.konec, dalsi);
            if (dale || minuly || (n.informace & (0x0004 | 0x0400 | 0x0010)) != 0)
                continue;
            if (vypocet == Vypocet::INT_VOJ_MINNE)
                sumy.refundaceA += pomerCasRefundace(*this, n, obdobi);
            else if (vypocet == Vypocet::INT_VOJPR_MINNE)
                sumy.refundaceB += pomerCasRefundace(*this, n, obdobi);
            continue;
        }
        if (IsDatumAfterObdobi(n.zacatek, obdobi))
            continue;

        const bool neodpracovano = pomerCasNeodpracovano(FindKontext(), n.kod);
        const bool bezNahrady = pomerCasBezNahrady(*this, n);
        const bool bezSvatku = pomerCasBezSvatku(FindKontext(), n.kod);
        const bool nemoc = n.kod >= 2300 && n.kod <= 2499;
        const bool skalovat = vypocet != Vypocet::INT_DAV07_MINZK &&
                              vypocet != Vypocet::INT_KAR07_MINZK &&
                              vypocet != Vypocet::INT_NUR07_MINZK;
        const int od = n.zacatek.GetDay();
        // The end is cut to the relation's last day, but `posledni` below compares with the
        // absence's own end. The last-day minutes are therefore not applied to a day that is
        // merely the last of the relation.
        const int doDne = std::min(n.konec.GetDay(), posledniDen);
        qint32 e = 0;
        qint32 pocitano = 0;
        for (int d = od; d <= doDne; ++d) {
            if (d < prvniDen)
                continue;
            const std::size_t i = std::size_t(d - 1);
            const COleDateTime den = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(d));
            // Leave skips a public holiday, unless the option is on and the day still has minutes
            // in the array.
            if (bezSvatku && pomerCasSvatek(FindKontext(), den)) {
                if (!volbaSvatek || !minuty || (*minuty)[i] == 0)
                    continue;
            }
            const qint32 plan = GetHodinyDne(den, n.kod);
            const bool prvni = d == od;
            const bool posledni = d == n.konec.GetDay();
            // The corrected minutes are written into the absence itself, also when `aktualizovat`
            // is false.
            if (prvni)
                pomerCasOpravMinuty(n.minzac, plan, nemoc, vypocet);
            if (posledni)
                pomerCasOpravMinuty(n.minkon, plan, nemoc, vypocet);

            const qint32 denKalendare = kalendar ? kalendar->minden[i] : 0;
            const bool skalujeSe = kalendar && kalendar->minpronepr != 0 && !volbaRezim && skalovat;
            qint32 m = 0;
            qint32 c = 0;
            // On a one-day absence the first-day minutes win, and the last-day minutes are used
            // only when the first are -1. If neither is given, the day counts whole.
            const qint16 dane = (prvni && n.minzac != -1)      ? n.minzac
                                : (posledni && n.minkon != -1) ? n.minkon
                                                               : qint16(-1);
            if (dane != -1) {
                m = dane;
                c = m;
                if (kalendarovy) {
                    if (!kalendar)
                        continue;
                    // A day without planned minutes keeps the given minutes unscaled.
                    if (skalujeSe && denKalendare != 0)
                        c = qint32(double(m) * kalendar->minpronepr / denKalendare + 0.5);
                }
            } else if (kalendarovy) {
                // By the calendar a whole day needs planned minutes, and a day without them takes
                // nothing.
                if (!kalendar || denKalendare == 0)
                    continue;
                m = denKalendare;
                // A whole day is taken at its planned length but stored at the calendar's uniform
                // length: a day of 600 minutes with `minpronepr` 480 takes 600 and stores 480.
                // Half of it, 300 given minutes, would be stored as 240.
                c = skalujeSe ? qint32(kalendar->minpronepr) : m;
            } else {
                if (GetDenTydne(den) > 5)
                    continue;
                m = dohodnuto;
                c = m;
            }
            // Unpaid leave that the clerk let overlap another absence takes out of the worked
            // time only what the earlier absence left of the day.
            if (neodpracovano) {
                // Minutes already taken are kept for each day across the absences and both passes.
                // With 480 agreed and 300 taken, a further whole day gets min(480, 180) = 180 and
                // the day is then full.
                qint32& vzato = sumy.vzato[i];
                if (vzato > 0)
                    m = std::max(0, std::min(m, (kalendarovy ? denKalendare : dohodnuto) - vzato));
                vzato += m;
            }
            e += m;
            // The stored total takes the day's full scaled minutes even where an overlap has
            // reduced what is taken.
            pocitano += c;
            // A sickness keeps first-day minutes above the day's plan: the day's minutes left
            // to work end at 0 rather than wrapping round to tens of thousands.
            if (neodpracovano && minuty)
                (*minuty)[i] = quint16(std::max<qint32>(0, qint32((*minuty)[i]) - m));
            if (neodpracovano && absence && bezNahrady)
                (*absence)[i] = qint16((*absence)[i] + m);
        }
        if (aktualizovat) {
            // Both end days count, and the span is the absence's own, not cut to the relation: day
            // 3 to day 7 makes 5 days.
            const qint32 kalDny = GetRozdilDnu(n.konec, n.zacatek) + 1;
            // Two numbers share the field: calendar days in the upper 16 bits, minutes in the
            // lower 16. Five days with 2400 minutes give 5 * 65536 + 2400 = 330080. Readers have
            // to split the value, and the mask keeps the minutes from spilling into the days.
            n.pocjed = qint32((quint32(kalDny) << 16) | (quint32(pocitano) & 0xFFFF));
            n.pocdal = 0;
        }
        // Absences that don't count as time not worked still had their item filled above, but add
        // nothing to the sums.
        if (neodpracovano) {
            sumy.neodpracovano += e;
            if (bezNahrady)
                sumy.bezNahrady += e;
        }
    }
}

// Gives -1 for a whole day of absence, 0 for none, and otherwise the minutes given for the first
// or last day. Only the dates and the code decide; the day's plan is not consulted.
qint32 CBoPomerMes::GetMinutyNeprDne(const COleDateTime& datum, const CBoNeprS& n) const
{
    const int druh = pomerCasDruhDnu(n.kod);
    if (druh == 0 || !pomerCasPlatne(datum) || !pomerCasPlatne(n.zacatek))
        return 0;
    const auto pravidlo = [druh](qint16 minuty) -> qint32 {
        // Kind 2 makes each boundary day whole, kind 3 does so for any minutes but 0, and kind 1
        // passes the minutes on: 240 gives 240 for kind 1 and -1 for kind 3.
        if (druh == 2 || minuty == -1 || (druh == 3 && minuty != 0))
            return -1;
        return minuty;
    };
    // Testing the start first means that a one-day absence goes by its first-day minutes.
    if (datum == n.zacatek)
        return pravidlo(n.minzac);
    if (!pomerCasPlatne(n.konec))
        return n.zacatek < datum ? -1 : 0;
    if (n.zacatek < datum && datum < n.konec)
        return -1;
    if (datum == n.konec)
        return pravidlo(n.minkon);
    return 0;
}

// Unlike GetMinutyNeprDne this gives real minutes, never the planned day as -1, and only for three
// calculation methods.
qint32 CBoPomerMes::GetMinutyNeprDneDoba(const COleDateTime& datum, const CBoNeprS& n) const
{
    if (n.kod == 2407 || n.kod == 2502 || n.kod == 2503)
        return 0;
    const quint8 v = pomerCasVypocet(FindKontext(), n.kod);
    if ((v != Vypocet::INT_ZTR06_MINZ && v != Vypocet::INT_NEPL_MINZK &&
         v != Vypocet::INT_ZTR07_MINZK) ||
        !pomerCasPlatne(datum) || !pomerCasPlatne(n.zacatek))
        return 0;
    // An absence without an end date covers every day from its start on.
    if (datum < n.zacatek || (pomerCasPlatne(n.konec) && n.konec < datum))
        return 0;
    // The plan is asked for under code 2000, not under the absence's own code, and a day without
    // planned time yields 0 even if minutes were given.
    const qint32 plan = GetHodinyDne(datum, 2000);
    if (plan == 0)
        return 0;
    if (datum == n.zacatek && n.minzac != -1)
        return n.minzac;
    if (pomerCasPlatne(n.konec) && datum == n.konec && n.minkon != -1)
        return n.minkon;
    return plan;
}

void CBoPomerMes::NaplnDnyPokudChybi(const CAoObdobi& obdobi) const
{
    // Arrays already filled are kept as they are, so a change of the absences or the calendar
    // shows only after NaplnKalendar runs again.
    if (m_pDnyMinuty.Get() || !GetKalendar())
        return;
    // The arrays are a cache of the calendar and the absences: filling them does not change
    // what the month holds, though the first- and last-day minutes are fixed against the plan.
    qint32 a = 0;
    qint32 b = 0;
    // Passing false for `aktualizovat` keeps the 6001 items and the absences' stored day and
    // minute totals unchanged, and the two refund sums are dropped.
    const_cast<CBoPomerMes*>(this)->NaplnKalendar(a, b, obdobi, false,
                                                  IsObdobiPredAktualnim(obdobi));
}
