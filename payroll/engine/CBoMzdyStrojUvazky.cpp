// The working time of a relation month as the relation form edits it through the payroll
// engine: the checks of a new working time, item 6000 with the shift calendar that follows
// from it, the default item 6000 of a relation that has none, its cost objects and the extent
// of direct pedagogical activity.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/PracovniDoba.h"

#include <array>

namespace {

// Checks and stores the working time of one relation in one month. SetUvazek runs CheckUvazek,
// which starts with CheckZmenaUvazku, and changes data only when the result is 0. It then writes
// item 6000 and rebuilds or removes the shift calendar to match it, and the recalculation comes
// last because it needs both. The cost and pedagogical setters change a single part and first
// create item 6000 through MakeUvazekVychozi when the relation has none. Results above 255 are
// errors, while small non-zero ones are the number of questions pending for the user.
constexpr quint16 kUvazkyPolozka = 6000;
constexpr qint32 kUvazkyMinutDne = 1440;
constexpr qint32 kUvazkyMinutMesice = 40320; // 672 hours

// Kinds 10 and 11 are the ones whose days come from the form itself, so they need the cycle and
// the month's days to be filled in.
bool uvazkyTurnus(quint8 druh)
{
    return druh == 10 || druh == 11;
}

// The cycle laid over the month: day `zacatek` of the month is the cycle's first day.
std::array<quint16, 31> uvazkyRozvinCyklus(const std::array<quint16, 28>& cyklus, quint8 delka,
                                           quint8 zacatek, const CAoObdobi& obdobi)
{
    std::array<quint16, 31> dny{};
    if (delka == 0)
        return dny;
    const int pocet = GetPocetDnu(obdobi.mesic, obdobi.rok);
    for (int den = 1; den <= pocet; ++den) {
        // The second modulo keeps the index from going negative for days before the cycle starts.
        // With delka 7 and zacatek 3, day 1 gives -2, then 5, so it takes cyklus[5], and day 3
        // takes cyklus[0].
        const int poradi = (((den - int(zacatek)) % delka) + delka) % delka;
        dny[den - 1] = cyklus[poradi];
    }
    return dny;
}

// The getter returns a const item, and the cast lets SetUvazek zero that item in place. The result
// can be null when the month has no such item.
CBoMzdaS* uvazkyOdpracovano(CBoPomerMes& pomerMes)
{
    return const_cast<CBoMzdaS*>(
        pomerMes.GetOdpracovano(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

} // namespace

// Builds item 6000 from the relation's stored settings. Most bits of zapoc_mesice are exclusions,
// so a clear bit there sets the matching bit in informace. With zapoc_mesice and zapoc_mucast both
// 0, informace becomes 0x01BE and infoauto stays 0.
CBoMzdaS CBoMzdyStroj::MakeUvazekVychozi(const CAoPracPomerS& pomer, qint32 rezim, qint32 uvazek,
                                         qint32 pocjed, quint32 zdroj, qint32 stred, qint32 cinnost,
                                         quint32 zakazka)
{
    const quint16 zm = pomer.zapoc_mesice;
    const auto jeBit = [zm](quint16 bit) { return (zm & bit) != 0; };
    quint16 informace = 0x0082;
    if (!jeBit(0x0004))
        informace |= 0x0010;
    if (!jeBit(0x0001))
        informace |= 0x0004;
    if (!jeBit(0x0020))
        informace |= 0x0100;
    if (!jeBit(0x0002))
        informace |= 0x0008;
    if (!jeBit(0x0008))
        informace |= 0x0020;
    // This bit is taken over directly, unlike the inverted ones above.
    if (jeBit(0x0010))
        informace |= 0x0040;
    // The low three bits of zapoc_mucast land in bits 12 to 14, so a value of 3 adds 0x3000.
    informace |= quint16((pomer.zapoc_mucast & 0x0007) << 12);
    quint16 infoauto = 0;
    // The bit counts only while its partner 0x0001 is clear, and the next test pairs 0x0080 with
    // 0x0002 in the same way.
    if (jeBit(0x0040) && !jeBit(0x0001))
        infoauto |= 0x0001;
    if (jeBit(0x0080) && !jeBit(0x0002))
        infoauto |= 0x0002;
    // Bits 8 to 11 move down to bits 2 to 5, so 0x0100 becomes 0x0004 and 0x0800 becomes 0x0020.
    infoauto |= quint16((zm & 0x0F00) >> 6);
    if (jeBit(0x1000))
        infoauto |= 0x0080;
    // The low byte of tarzv_kod goes into bits 16 to 23 above proc_mm. A code of 102 with proc_mm
    // 0 gives 0x00660000.
    const qint32 pocdal = qint32((quint32(pomer.tarzv_kod & 0xFF) << 16) | pomer.proc_mm);
    return CBoMzdaS(rezim, uvazek, pocjed, pocdal, 0, 0, 0, 0, informace, 0, infoauto, zdroj, stred,
                    cinnost, zakazka, 0, kUvazkyPolozka, 1);
}

// Refuses a change in a past period with 15123. Otherwise it raises question 10201 when an absence
// of the month carries its own minutes, and returns the number of pending questions. While 10201
// is still waiting it is not added again and the result is 0, so a repeated call can go on.
qint32 CBoMzdyStroj::CheckZmenaUvazku(const CAoPracPomerS& pomer)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext && kontext->IsMinuleObdobi())
        return 15123;
    qint32 vysledek = 0;
    if (const CBoPomerMes* pomerMes = m_mesic.FindPomer(pomer.cislo_pp)) {
        for (const CBoNeprS& neprit : pomerMes->m_neprit) {
            // Items of origin 0 are expected first in the list, so the scan ends at the first
            // other one.
            if (neprit.odkud != 0)
                break;
            if ((neprit.minzac != -1 || neprit.minkon != -1) && !IsVarovaniCeka(10201))
                vysledek = PridejVarovani(10201);
        }
    }
    return vysledek;
}

// Checks whatever fields are filled in, and with povinne also that the needed ones are present.
// The presence checks come before the range checks, which read the optional values directly.
qint32 CBoMzdyStroj::CheckUvazek(const CAoPracPomerS& pomer, bool povinne, const UvazekKontrola& h,
                                 CBoPracMes* mesic)
{
    qint32 varovani = CheckZmenaUvazku(pomer);
    // PridejVarovani returns a list size, not the question's id. A small value is therefore kept
    // and the checks go on, while an error code ends them here.
    if (varovani > 255)
        return varovani;
    if (h.odmenovani) {
        if (h.druh && !IsPodtypPlatny(*h.odmenovani, *h.druh))
            return 15110;
        if (h.druh && uvazkyTurnus(*h.druh) && h.delkaTurnusu &&
            (*h.delkaTurnusu == 0 || *h.delkaTurnusu > 28))
            return 15117;
    } else if (povinne) {
        return 15111;
    }
    if (povinne) {
        if (!h.druh)
            return 15112;
        // Kind 2 takes its hours from the cycle, so its rezim and uvazek may be missing without an
        // error.
        if (!h.rezim && *h.druh != 2)
            return 15113;
        if (!h.uvazek && *h.druh != 2)
            return 15114;
        if (uvazkyTurnus(*h.druh) &&
            (!h.delkaTurnusu || !h.cyklus || !h.pevnaSmena || !h.zacatekTurnusu || !h.dny))
            return 15115;
    }
    // The limits below compare these three values, so a partly filled form ends here with just the
    // questions raised so far.
    if (!h.druh || !h.rezim || !h.uvazek)
        return varovani;
    // The cycle array has 28 entries, and the cap keeps the loops below inside it whatever length
    // was entered.
    const quint8 delka = h.delkaTurnusu ? std::min<quint8>(*h.delkaTurnusu, 28) : 0;
    switch (*h.druh) {
    case 0:
    case 1:
        if (*h.rezim > kUvazkyMinutDne)
            return 15119;
        if (*h.rezim < *h.uvazek)
            return 15120;
        break;
    case 2:
        if (h.delkaTurnusu && h.cyklus) {
            qint64 soucet = 0;
            for (int i = 0; i < delka; ++i) {
                if ((*h.cyklus)[i] > kUvazkyMinutDne)
                    return 15119;
                soucet += (*h.cyklus)[i];
            }
            // The whole cycle may hold at most five times the daily rezim. With rezim 480 the
            // limit is 2400 minutes, so five days of 480 pass and a sixth gives 15120.
            if (soucet > qint64(*h.rezim) * 5)
                return 15120;
        }
        break;
    case 10:
    case 11: {
        if (h.delkaTurnusu && h.cyklus)
            for (int i = 0; i < delka; ++i)
                if ((*h.cyklus)[i] > kUvazkyMinutDne)
                    return 15119;
        if (h.dny) {
            const CAoObdobi& obdobi = GetPracMes(false, mesic)->GetObdobi();
            const int pocet = GetPocetDnu(obdobi.mesic, obdobi.rok);
            std::array<qint32, 31> minuty{};
            for (int i = 0; i < pocet && i < 31; ++i) {
                if ((*h.dny)[i] > kUvazkyMinutDne)
                    return 15119;
                minuty[i] = (*h.dny)[i];
            }
            // Only kind 11 compares the month's days with rezim, and a mismatch is a question to
            // the user, not an error.
            if (*h.druh == 11 && KontrolaUvazkuMesice(*h.rezim, minuty, obdobi) != 0)
                varovani = PridejVarovani(10054);
        }
        break;
    }
    case 40:
    case 41:
        // For kinds 40 and 41 rezim is a monthly amount, so its limit is the monthly one.
        if (*h.rezim > kUvazkyMinutMesice)
            return 15121;
        if (*h.rezim < *h.uvazek)
            return 15122;
        break;
    default:
        break;
    }
    return varovani;
}

qint32 CBoMzdyStroj::SetUvazek(const CAoPracPomerS& pomer, const UvazekHodnoty& hodnoty,
                               CBoPracMes* mesic, bool prepocet, bool kontrola)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    CBoPomerMes* pomerMes = cil->FindPomer(pomer.cislo_pp);
    UvazekHodnoty h = hodnoty;
    // These kinds have no separate shorter working time, so uvazek is made equal to rezim before
    // the check and before storing.
    if (h.druh == 0 || h.druh == 40)
        h.uvazek = h.rezim;
    if (kontrola) {
        UvazekKontrola k;
        k.druh = h.druh;
        k.rezim = h.rezim;
        k.uvazek = h.uvazek;
        k.odmenovani = h.odmenovani;
        k.delkaTurnusu = h.delkaTurnusu;
        k.cyklus = h.cyklus;
        k.pevnaSmena = h.pevnaSmena;
        k.zacatekTurnusu = h.zacatekTurnusu;
        k.dny = h.dny;
        // Any non-zero result stops here, a raised question included, so nothing has been changed
        // yet when the user is asked.
        if (const qint32 vysledek = CheckUvazek(pomer, true, k, cil))
            return vysledek;
    }
    if (!pomerMes)
        return 0;
    // Three values share one number: druh from bit 16 up, odmenovani in bits 8 to 15 and dovolena
    // in the low byte. Kind 10, odmenovani 50 and dovolena 1 give 0x000A3201.
    const qint32 pocjed =
        qint32((quint32(h.druh) << 16) | (quint32(h.odmenovani) << 8) | quint32(h.dovolena));
    if (CBoMzdaS* polozka = pomerMes->FindPolozka6000()) {
        const quint8 staraOdmena = quint8((quint32(polozka->pocjed) >> 8) & 0xFF);
        // The worked-time item is emptied just at the change to odmenovani 50. Saving again with
        // 50 already stored leaves its amounts alone.
        if (h.odmenovani == 50 && staraOdmena != 50) {
            if (CBoMzdaS* odpracovano = uvazkyOdpracovano(*pomerMes)) {
                odpracovano->hodnota = 0;
                odpracovano->sazba = 0;
                odpracovano->pocjed = 0;
                odpracovano->pocdal = 0;
                odpracovano->cislo_zdroj = 0;
                odpracovano->cislo_stred = 0;
                odpracovano->cislo_cinnost = 0;
                odpracovano->cislo_zakazka = 0;
            }
        }
        // An existing item keeps its pocdal, informace and infoauto; those are derived from the
        // relation only when the item is created.
        polozka->hodnota = h.rezim;
        polozka->sazba = h.uvazek;
        polozka->pocjed = pocjed;
        polozka->cislo_zdroj = h.cislo_zdroj;
        polozka->cislo_stred = h.cislo_stred;
        polozka->cislo_cinnost = h.cislo_cinnost;
        polozka->cislo_zakazka = h.cislo_zakazka;
    } else {
        InsertMzdaPomeru(pomer,
                         MakeUvazekVychozi(pomer, h.rezim, h.uvazek, pocjed, h.cislo_zdroj,
                                           h.cislo_stred, h.cislo_cinnost, h.cislo_zakazka),
                         cil, false, false);
    }

    const CAoObdobi& obdobi = cil->GetObdobi();
    switch (h.druh) {
    case 0:
    case 1: {
        quint8 pocetDnu = 0;
        std::array<quint16, 31> dny{};
        std::array<quint16, 28> tyden{};
        FillTydenUvazku(obdobi, quint16(h.uvazek), pocetDnu, dny, &tyden);
        // A calendar made from the daily value is not kept in the table (further value 1).
        SetPomerKalendar(pomer.cislo_pp, h.vazanyNaDny, 7, tyden.data(), 0, 1, dny.data(), 0, true,
                         false, cil);
        break;
    }
    case 2: {
        // Kind 2 has no days of its own from the form, so they are unrolled from the cycle. Kinds
        // 10 and 11 below pass the entered days as they are.
        const std::array<quint16, 31> dny =
            uvazkyRozvinCyklus(h.cyklus, h.delkaTurnusu, h.zacatekTurnusu, obdobi);
        SetPomerKalendar(pomer.cislo_pp, h.vazanyNaDny, h.delkaTurnusu, h.cyklus.data(),
                         h.pevnaSmena, h.zacatekTurnusu, dny.data(), 0, false, false, cil);
        break;
    }
    case 10:
    case 11:
        SetPomerKalendar(pomer.cislo_pp, h.vazanyNaDny, h.delkaTurnusu, h.cyklus.data(),
                         h.pevnaSmena, h.zacatekTurnusu, h.dny.data(), 0, false, false, cil);
        break;
    default:
        // The remaining kinds, such as the monthly 40 and 41, have no daily shifts, so a calendar
        // left from an earlier kind has to go.
        RemovePomerKalendar(pomer.cislo_pp, 0, false, cil);
        break;
    }
    // States 9 and 10 move on to 11 and 12, and the relation just edited is remembered for the
    // step that follows.
    if (m_stav == 9 || m_stav == 10) {
        m_stav = quint8(m_stav + 2);
        m_krokPomer = qint16(pomer.cislo_pp);
    }
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::SetUvazekNaklady(PomerPos pomer, quint32 zdroj, qint32 stred, qint32 cinnost,
                                      quint32 zakazka, CBoPracMes* mesic, bool prepocet,
                                      bool kontrola)
{
    if (pomer == m_pomery.end())
        return 0;
    CBoPracMes* cil = GetPracMes(false, mesic);
    CBoPomerMes* pomerMes = cil->FindPomer(pomer->cislo_pp);
    if (!pomerMes)
        return 0;
    // Only the four cost fields of an existing item change. A missing item is created with 480
    // minutes a day and kind 0, and a refusal by the insertion is returned before any
    // recalculation.
    if (CBoMzdaS* polozka = pomerMes->FindPolozka6000()) {
        polozka->cislo_zdroj = zdroj;
        polozka->cislo_stred = stred;
        polozka->cislo_cinnost = cinnost;
        polozka->cislo_zakazka = zakazka;
    } else if (const qint32 vysledek = InsertMzdaPomeru(
                   *pomer, MakeUvazekVychozi(*pomer, 480, 480, 0, zdroj, stred, cinnost, zakazka),
                   cil, false, kontrola)) {
        return vysledek;
    }
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

// Stops at the first relation that reports a result. Relations handled before it keep their new
// cost objects, and with prepocet the month is recalculated after each one.
qint32 CBoMzdyStroj::SetUvazekNakladyVse(quint32 zdroj, qint32 stred, qint32 cinnost,
                                         quint32 zakazka, CBoPracMes* mesic, bool prepocet,
                                         bool kontrola)
{
    for (auto pos = m_pomery.begin(); pos != m_pomery.end(); ++pos)
        if (const qint32 vysledek =
                SetUvazekNaklady(pos, zdroj, stred, cinnost, zakazka, mesic, prepocet, kontrola))
            return vysledek;
    return 0;
}

qint32 CBoMzdyStroj::SetRozsahPedagog(const CAoPracPomerS& pomer, double procenta,
                                      CBoPracMes* mesic, bool prepocet)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    CBoPomerMes* pomerMes = cil->FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        return 0;
    // Item 6000 has to exist before the extent is set, so a missing one is created with the
    // default 480 minutes and no cost objects.
    if (!pomerMes->FindPolozka6000())
        InsertMzdaPomeru(pomer, MakeUvazekVychozi(pomer, 480, 480, 0, 0, 0, 0, 0), cil, false,
                         false);
    pomerMes->SetRozsahPedagog(procenta);
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

// Gives weekdays the daily minutes and weekends 0. When tyden is passed it receives days 1 to 7 of
// the month, so that week starts on the 1st, not on a Monday, which matches the start day 1
// SetUvazek hands over. Entries of tyden after the seventh are left untouched.
void CBoMzdyStroj::FillTydenUvazku(const CAoObdobi& obdobi, quint16 minuty, quint8& pocetDnu,
                                   std::array<quint16, 31>& dny, std::array<quint16, 28>* tyden)
{
    dny.fill(0);
    pocetDnu = quint8(GetPocetDnu(obdobi.mesic, obdobi.rok));
    // The weekday (Sunday 1 ... Saturday 7) of the 1st, each later day the next one; a month
    // of no valid date asks each day (none is a weekend day then).
    const int prvniDen = InitDatum(obdobi.rok, obdobi.mesic, 1).GetDayOfWeek();
    for (int den = 1; den <= pocetDnu; ++den) {
        // With the 1st on a Saturday (7), day 1 gives 7, day 2 gives 1 for Sunday and day 3 gives
        // 2 for Monday.
        const int denTydne = prvniDen > 0
                                 ? (prvniDen + den - 2) % 7 + 1
                                 : InitDatum(obdobi.rok, obdobi.mesic, quint16(den)).GetDayOfWeek();
        dny[den - 1] = (denTydne == 1 || denTydne == 7) ? 0 : minuty;
        if (tyden && den <= 7)
            (*tyden)[den - 1] = dny[den - 1];
    }
}
