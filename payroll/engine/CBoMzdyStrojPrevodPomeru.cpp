// The month-end carry-over of one employment relation into the following month: leave
// counters and credited practice, the marked wage and compensation items, the yearly count of
// days worked, the marked parameter items and the position of the shift rota.

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/relation/PomerPlatovyStupen.h"
#include "payroll/rules/PraxeNormalizace.h"
#include "platform/COleDateTimeInline.h"

#include <QDate>

namespace {

constexpr quint16 kPrevodZnacka = 0x0080; // the item continues into the following month

bool prevodPomeruNese(const CBoMzdaS& polozka)
{
    return polozka.odkud == 0 && (polozka.informace & kPrevodZnacka);
}

quint8 prevodPomeruVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // Zero stands for a calculation that could not be looked up.
    if (!kontext)
        return 0;
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

// The relation's days in the month by its position there.
int prevodPomeruDnu(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, qint32 stav)
{
    // The cases are: 0 for the whole month, 1 for a start within it, 2 for an end within it, 3 for
    // both. In a 30-day month a start on the 10th gives 21 days, and a relation from the 5th to
    // the 9th gives 5. Any other stav gives none.
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    switch (stav) {
    case 0:
        return dnu;
    case 1:
        return dnu - pomer.praczac.GetDay() + 1;
    case 2:
        return pomer.prackon.GetDay();
    case 3:
        return pomer.prackon.GetDay() - pomer.praczac.GetDay() + 1;
    default:
        return 0;
    }
}

// A carried item: the source's values as a new own item numbered after the existing ones.
CBoMzdaS prevodPomeruKopie(const CBoMzdaS& zdroj)
{
    // The flags are copied too, so the mark survives and the item moves on again next month until
    // somebody clears it.
    CBoMzdaS kopie = zdroj;
    kopie.odkud = 0;
    kopie.cislo = 0;
    return kopie;
}

// Two 16-bit counts in one word added half by half.
quint32 prevodPomeruPulky(quint32 a, quint32 b)
{
    // Adding the halves separately keeps an overflow of the lower count out of the upper one:
    // 0x0001FFFF plus 0x00000001 gives 0x00010000, not 0x00020000.
    return (((a >> 16) + (b >> 16)) & 0xFFFFu) << 16 | ((a + b) & 0xFFFFu);
}

// Kinds for which PrevodMezd empties both the rate and pocjed, so they must be entered anew each
// month.
bool prevodPomeruUkol(quint8 vypocet)
{
    switch (vypocet) {
    case Vypocet::KCS_ODUKOL:
    case Vypocet::KCS_PRUKOL:
    case Vypocet::KCS_NADUKOL:
    case Vypocet::KCS_PRUKOL_KL:
    case Vypocet::KCS_NADUKOL_KL:
    case Vypocet::RCASUKOL_HODPLUS:
    case Vypocet::RCASUKOL_HODMINS:
    case Vypocet::RPREUKOL_HODPLUS:
    case Vypocet::RPREUKOL_HODMINS:
    case Vypocet::RPREUKOL_HODPRES:
        return true;
    default:
        return false;
    }
}

// Kinds for which PrevodMezd keeps pocjed; in the remaining kinds it is emptied.
bool prevodPomeruCastka(quint8 vypocet)
{
    switch (vypocet) {
    case Vypocet::KCS:
    case Vypocet::PROC_KCS:
    case Vypocet::KCS_PLUSMIN:
    case Vypocet::VALUTA:
    case Vypocet::KCS_CTVRTL:
    case Vypocet::KCS_RDALSIPL:
    case Vypocet::TARIF_DOMINMZDY:
        return true;
    default:
        return false;
    }
}

// The day minutes of a month from a cycle whose first day falls on day `posun`.
CAoPomerKalendarS::Dny prevodPomeruRozvin(const CAoPomerKalendarS& vzor, int posun,
                                          const CAoObdobi& obdobi)
{
    CAoPomerKalendarS::Dny dny{};
    const int delka = vzor.delkatur;
    for (int den = 1; den <= GetPocetDnu(obdobi.mesic, obdobi.rok); ++den) {
        // Days before the cycle's start give a negative remainder in C++, hence the added length
        // and second modulo. With a length of 7 and posun 7, day 1 gives -6 and so index 1, and
        // day 7 gives index 0. The length must not be zero, which PrevodRozvrhu checks first.
        const int index = ((den - posun) % delka + delka) % delka;
        dny[std::size_t(den - 1)] = vzor.minsmena[std::size_t(index)];
    }
    return dny;
}

const CAoPomerKalendarS* prevodPomeruKalendar(const CBoPomerMes& pomer, quint16 cislo)
{
    // Only an own calendar counts, and the first match wins. The pointer leads into the month's
    // list and holds only while that list is unchanged.
    for (const CAoPomerKalendarS& kalendar : pomer.m_kalendare)
        if (kalendar.odkud == 0 && kalendar.kod == cislo)
            return &kalendar;
    return nullptr;
}

} // namespace

// Works on two months at once: practice grows by the days of the month being opened, while the
// leave movements still in the relation belong to the month before it. With stav -2 both are left
// alone and only the January change of year is done.
void CBoMzdyStroj::PrevodDovolene(CBoPracMes& zdroj, PomerPos pomerPos, qint32 stav)
{
    (void)zdroj;
    if (pomerPos == m_pomery.end())
        return;
    CAoPracPomerS& pomer = *pomerPos;
    const CAoObdobi c = m_mesic.GetObdobi();
    const CAoObdobi b = c.GetPrev();
    if (stav != -2) {
        const int n = prevodPomeruDnu(pomer, c, stav);
        // The all-ones values mean that nothing has been entered yet, so counting starts from
        // zero.
        int dny = pomer.praxe_dnu == 0xFFFF ? n : pomer.praxe_dnu + n;
        int roky = pomer.praxe_roku == 0xFF ? 0 : pomer.praxe_roku;
        // Whole years are taken out of the days: for March 2023, 350 days plus 31 make 381, which
        // becomes one more year and 16 days.
        NormalizePraxe(c, roky, dny);
        if (FindKontext())
            SetPraxe(pomer, GetKontext().GetTarifStav(), c, roky, dny);
        else {
            pomer.praxe_roku = quint8(roky);
            pomer.praxe_dnu = quint16(dny);
        }
        // A year's row is made only when there is something to post into it: an empty row of
        // the year before would stand for a year without leave left.
        if (pomer.vycerppocmes || pomer.proplpocmes || pomer.vracpocmes || pomer.kracpocmes) {
            // The row is chosen by the closed month, so December's movements go to the old year
            // even though the open month is already January.
            CAoPomerDovRok& r1 = pomer.GetDovRok(b.rok);
            r1.SetZuctovano(qint16(r1.vycerpzuctov + pomer.vycerppocmes),
                            qint16(r1.proplzuctov + pomer.proplpocmes),
                            qint16(r1.vraczuctov + pomer.vracpocmes),
                            qint16(r1.kraczuctov + pomer.kracpocmes));
        }
        if (pomer.l_vycerppocmes || pomer.l_proplpocmes || pomer.l_vracpocmes ||
            pomer.l_kracpocmes) {
            // Movements on last year's leave belong one row further back; for a closed month in
            // 2023 that is the row of 2022.
            CAoPomerDovRok& r0 = pomer.GetDovRok(quint16(b.rok - 1));
            r0.SetZuctovanoLoni(qint16(r0.l_vycerpzuctov + pomer.l_vycerppocmes),
                                qint16(r0.l_proplzuctov + pomer.l_proplpocmes),
                                qint16(r0.l_vraczuctov + pomer.l_vracpocmes),
                                qint16(r0.l_kraczuctov + pomer.l_kracpocmes));
        }
        // Once posted, the monthly movements must be cleared, or the next carry would post them a
        // second time.
        pomer.SetDovPohybyLetos(0, 0, 0, 0, 0);
        pomer.SetDovPohybyLoni(0, 0, 0, 0);
    }
    if (c.mesic != 1)
        return;
    CAoPomerDovRok& r1 = pomer.GetDovRok(b.rok);
    CAoPomerDovRok& r0 = pomer.GetDovRok(quint16(b.rok - 1));
    // The flag in the older row lets the remaining leave be fixed only once; a repeated January
    // carry leaves lonska as it is. For January 2024, r0 is 2022, r1 is 2023 and r2 is 2024.
    // December's movements have been posted above by this time.
    if (!r0.uzavreno) {
        r1.lonska = pomer.GetDovLonska(b);
        r0.uzavreno = 1;
    }
    CAoPomerDovRok& r2 = pomer.GetDovRok(c.rok);
    // An ended relation still gets a row for the new year, but with no entitlement.
    const bool skoncil = stav == -1;
    r2.letosni = r2.letuvaz = skoncil ? 0 : qint16(pomer.narokdovol);
    r2.letzakl = skoncil ? 0 : qint16(pomer.narokzakld);
    r2.dletuvaz = skoncil ? 0 : qint16(pomer.narokdodat);
    r2.jina = r2.lonska = r2.kraceno = r2.dkraceno = r2.kracnep = r2.nekrnep = 0;
}

// Carries own marked items of kinds 1000 to 1999. The result in hodnota is always dropped; how
// much of the input stays depends on the kind of calculation, with the tariff group tested first.
void CBoMzdyStroj::PrevodMezd(CBoPracMes& zdroj, PomerPos pomerPos)
{
    if (pomerPos == m_pomery.end())
        return;
    const CBoPomerMes* m = zdroj.FindPomer(pomerPos->cislo_pp);
    CBoPomerMes* t = m_mesic.FindPomer(pomerPos->cislo_pp);
    if (!m || !t)
        return;
    for (const CBoMzdaS& polozka : m->m_mzdy) {
        if (polozka.kod < 1000 || polozka.kod > 1999 || !prevodPomeruNese(polozka))
            continue;
        CBoMzdaS nova = prevodPomeruKopie(polozka);
        nova.hodnota = 0;
        const quint8 vypocet = prevodPomeruVypocet(FindKontext(), polozka.kod);
        if (IsVypocet(vypocet, VypocetSkupina::Tarifni)) {
            // Only the upper 16 bits stay, the lower half being the part entered for a single
            // month: 0x00050010 becomes 0x00050000.
            nova.pocjed = qint32(quint32(polozka.pocjed) & 0xFFFF0000u);
        } else if (prevodPomeruUkol(vypocet)) {
            nova.sazba = 0;
            nova.pocjed = 0;
        } else if (!prevodPomeruCastka(vypocet)) {
            nova.pocjed = 0;
        }
        t->AddPolozka(nova);
    }
}

// The counterpart of PrevodMezd for kinds 2000 to 2999. Here pocjed is kept unless the calculation
// is PROC_NEODPRUMV.
void CBoMzdyStroj::PrevodNahrad(CBoPracMes& zdroj, PomerPos pomerPos)
{
    if (pomerPos == m_pomery.end())
        return;
    const CBoPomerMes* m = zdroj.FindPomer(pomerPos->cislo_pp);
    CBoPomerMes* t = m_mesic.FindPomer(pomerPos->cislo_pp);
    if (!m || !t)
        return;
    for (const CBoMzdaS& polozka : m->m_mzdy) {
        if (polozka.kod < 2000 || polozka.kod > 2999 || !prevodPomeruNese(polozka))
            continue;
        CBoMzdaS nova = prevodPomeruKopie(polozka);
        nova.hodnota = 0;
        if (prevodPomeruVypocet(FindKontext(), polozka.kod) == Vypocet::PROC_NEODPRUMV)
            nova.pocjed = 0;
        t->AddPolozka(nova);
    }
}

// Adds up all items of the given kind for the closed month's year and writes the total as a single
// item into cil. Items are told apart by the last two digits of the year in cislo.
void CBoMzdyStroj::PrevodSouctu(CBoPracMes& zdroj, CBoPracMes& cil, PomerPos pomerPos,
                                CBoPracMes::Pomery::iterator pomerZdroj, quint16 kod)
{
    if (pomerPos == m_pomery.end())
        return;
    const CAoObdobi c = cil.GetObdobi();
    const CAoObdobi b = c.GetPrev();
    quint32 hodnota = 0, sazba = 0, pocjed = 0, zdrojC = 0, stred = 0, cinnost = 0, zakazka = 0;
    quint16 priznaky = 0;
    // January skips the summing, so the totals stay zero and no item is made: a yearly count
    // starts afresh.
    if (c.mesic != 1 && pomerZdroj != zdroj.m_pomery.end()) {
        for (const CBoMzdaS& p : pomerZdroj->m_polozky) {
            if (p.kod != kod || p.cislo != b.rok % 100)
                continue;
            hodnota = prevodPomeruPulky(hodnota, quint32(p.hodnota));
            sazba = prevodPomeruPulky(sazba, quint32(p.sazba));
            pocjed = prevodPomeruPulky(pocjed, quint32(p.pocjed));
            zdrojC = prevodPomeruPulky(zdrojC, p.cislo_zdroj);
            stred = prevodPomeruPulky(stred, quint32(p.cislo_stred));
            cinnost = prevodPomeruPulky(cinnost, quint32(p.cislo_cinnost));
            zakazka = prevodPomeruPulky(zakazka, p.cislo_zakazka);
            if (kod == 6063)
                priznaky |= p.informace;
        }
    }
    if (c.rok <= 2001)
        return;
    // An item with no counts is still worth carrying when it has flags, which are gathered only
    // for 6063.
    if ((hodnota | sazba | pocjed | zdrojC | stred | cinnost | zakazka) == 0 && priznaky == 0)
        return;
    CBoPomerMes* t = cil.FindPomer(pomerPos->cislo_pp);
    if (!t)
        return;
    CBoMzdaS nova;
    nova.kod = kod;
    nova.cislo = quint8(c.rok % 100);
    nova.hodnota = qint32(hodnota);
    nova.sazba = qint32(sazba);
    nova.pocjed = qint32(pocjed);
    nova.cislo_zdroj = zdrojC;
    nova.cislo_stred = qint32(stred);
    nova.cislo_cinnost = qint32(cinnost);
    nova.cislo_zakazka = zakazka;
    nova.informace = priznaky;
    t->AddPolozka(nova);
}

// Each marked parameter kind has its own rule for what survives the month; kinds not named in the
// switch are not carried. The averages are filled after the loop, when the carried items are
// already in the target month.
void CBoMzdyStroj::PrevodParametru(CBoPracMes& zdroj, PomerPos pomerPos)
{
    if (pomerPos == m_pomery.end())
        return;
    const CBoPomerMes* m = zdroj.FindPomer(pomerPos->cislo_pp);
    CBoPomerMes* t = m_mesic.FindPomer(pomerPos->cislo_pp);
    if (!m || !t)
        return;
    const CAoObdobi c = m_mesic.GetObdobi();
    // True for months 1, 4, 7 and 10.
    const bool zacatekCtvrtleti = c.mesic % 3 == 1;
    // Whether the last average item had a reference period of its own, and its new distance.
    bool vlastniObdobi = false;
    quint32 novyOdstup = 0;
    for (const CBoMzdaS& p : m->m_polozky) {
        if (!prevodPomeruNese(p))
            continue;
        CBoMzdaS nova = prevodPomeruKopie(p);
        switch (p.kod) {
        case 6000:
        case 6030:
            t->AddPolozka(nova);
            break;
        case 6001:
            if (p.cislo != 1)
                break;
            // The copy came with number 0, but this item is recognised by number 1 and would not
            // be carried next time without it.
            nova.cislo = 1;
            nova.hodnota = 0;
            nova.pocjed = 0;
            nova.pocdal = qint32(quint32(p.pocdal) & 0xFFFFu);
            nova.cislo_zdroj = 0;
            nova.cislo_cinnost = 0;
            nova.cislo_zakazka = 0;
            t->AddPolozka(nova);
            break;
        case 6002:
        case 6003: {
            if (p.kod == 6003 && c.rok >= 2004)
                break;
            if (p.kod == 6002)
                vlastniObdobi = (p.informace & 0x0040) != 0;
            if (!(p.informace & 0x0040)) {
                // An average without a period of its own is valid for one quarter, so it is not
                // taken over into the next.
                if (zacatekCtvrtleti)
                    break;
                nova.informace &= quint16(~0x0030);
                t->AddPolozka(nova);
                break;
            }
            const quint32 mesicu = p.cislo_zdroj & 0xFFu;
            // The low byte of cislo_zdroj is the length of the period in months, and bits 16 to 23
            // the distance reached in it. With length 3, distance 2 moves to 3; the next step
            // gives 4, which is over the length and returns to 1.
            quint32 odstup = (((p.cislo_zdroj >> 16) & 0xFFu) + 1) & 0xFFu;
            if (odstup > mesicu)
                odstup = 1;
            const quint32 volby = mesicu + odstup * 65536u;
            if (p.kod == 6002)
                novyOdstup = odstup;
            if (odstup == 1) {
                // At distance 1 the old average no longer holds, so only the rates and the period
                // are taken into an otherwise empty item. The flag value contains 0x0080 and
                // 0x0040, so the item keeps being carried and keeps its own period.
                CBoMzdaS prazdna;
                prazdna.kod = p.kod;
                prazdna.SetSazby(p.sazba_mes, p.sazba_hod, p.sazba_ext);
                prazdna.informace = 0x01C2;
                prazdna.cislo_zdroj = volby;
                t->AddPolozka(prazdna);
            } else {
                nova.informace &= quint16(~0x0030);
                nova.cislo_zdroj = volby;
                t->AddPolozka(nova);
            }
            break;
        }
        case 6020:
        case 6021:
        case 6022:
        case 6023: {
            // The month in which each kind from 6020 to 6023 comes into use. There the value
            // prepared in hodnota moves to pocjed: a 6021 with hodnota 5000 enters July with
            // pocjed 5000 and hodnota 0. In other months both fields go on unchanged.
            static constexpr quint8 kMesicUziti[] = {4, 7, 10, 1};
            if (c.mesic == kMesicUziti[p.kod - 6020]) {
                // Nothing was prepared for the new period, so the item ends here.
                if (p.hodnota == 0)
                    break;
                nova.pocjed = p.hodnota;
                nova.hodnota = 0;
            }
            nova.sazba = 0;
            t->AddPolozka(nova);
            break;
        }
        default:
            break;
        }
    }
    // A new reference period begins: at a quarter's start, or where a period of its own wrapped
    // round, the average is worked out for month C; the sickness base from 2004 every month.
    if ((!vlastniObdobi && zacatekCtvrtleti) || (vlastniObdobi && novyOdstup == 0))
        t->FillMzdaPlatMesic(c, false);
    if (c.rok >= 2004 || zacatekCtvrtleti)
        t->FillMzdaSazbaMesic(c);
}

// Continues the shift cycle over the month boundary without a break: finds the calendar that the
// kind of rota uses, works out where the cycle starts in the new month and lays out its days.
void CBoMzdyStroj::PrevodRozvrhu(CBoPracMes& zdroj, PomerPos pomerPos)
{
    if (pomerPos == m_pomery.end())
        return;
    const CBoPomerMes* m = zdroj.FindPomer(pomerPos->cislo_pp);
    CBoPomerMes* t = m_mesic.FindPomer(pomerPos->cislo_pp);
    // Without the month's working time there is no kind of rota to go by.
    const CBoMzdaS* uvazek = m ? m->FindPolozka6000() : nullptr;
    if (!uvazek || !t)
        return;
    // The kind of rota is in bits 16 to 23. Kinds 2, 10 and 11 use calendar 1, kind 50 uses
    // calendar 2, and others have no cycle to continue.
    const quint8 rozvrh = quint8((quint32(uvazek->pocjed) >> 16) & 0xFFu);
    quint16 cislo = 0;
    if (rozvrh == 2 || rozvrh == 10 || rozvrh == 11)
        cislo = 1;
    else if (rozvrh == 50)
        cislo = 2;
    const CAoPomerKalendarS* k = cislo ? prevodPomeruKalendar(*m, cislo) : nullptr;
    // A cycle of no days has no next start.
    if (!k || k->delkatur == 0)
        return;
    const int delka = k->delkatur;
    // The inner remainder is the cycle position of the old month's last day, so posun is the day
    // on which the next cycle starts, from 1 to the length. With 31 days, a start on day 3 and
    // length 7, the last day has position 0 and the next cycle begins on day 7; day 1 then has
    // position 1.
    const int posun =
        delka - ((GetPocetDnu(k->obdobi.mesic, k->obdobi.rok) - k->zactur) % delka + delka) % delka;
    const CAoObdobi c = m_mesic.GetObdobi();
    const CAoPomerKalendarS::Dny dny = prevodPomeruRozvin(*k, posun, c);
    if (cislo == 1)
        SetPomerKalendar(pomerPos->cislo_pp, k->vazanyNaDny, k->delkatur, k->minsmena.data(),
                         k->minpronepr, quint8(posun), dny.data(), 0, false, false, &m_mesic);
    else
        SetPomerKalendar2(pomerPos->cislo_pp, k->vazanyNaDny, k->delkatur, k->minsmena.data(),
                          k->minpronepr, quint8(posun), dny.data(), 0, false, &m_mesic);
}
