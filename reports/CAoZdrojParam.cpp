/*
 * Turns a source's kind of period (druh) into a first and a last month and answers questions about
 * that range. CAoObdobiZdroje copies the state it needs from the month context; SetObdobiDleDruhu
 * derives the range from it, passes it through a picker for some kinds, limits it to the first
 * month of data and stores it in obdobi_od and obdobi_do. IsObdobiPlatne and GetPocetMesicu read
 * those two fields, so the range has to be set before they are called.
 */
#include "reports/CAoZdrojParam.h"

#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Months are counted on one line: year x 12 + month.
int zdrojParamPoradi(const CAoObdobi& obdobi)
{
    // December 2024 is 24300 and January 2025 is 24301, so a loop can step over a year's end by
    // adding one.
    return obdobi.rok * 12 + obdobi.mesic;
}

CAoObdobi zdrojParamLeden(const CAoObdobi& obdobi)
{
    return CAoObdobi(1, obdobi.rok);
}

CAoObdobi zdrojParamZacatekPololeti(const CAoObdobi& obdobi)
{
    return CAoObdobi(obdobi.GetPrvniMesicPololeti(), obdobi.rok);
}

// The last complete block of `delka` months (a quarter or a half-year) that ends with the
// month or before it: [first month, last month].
std::pair<CAoObdobi, CAoObdobi> zdrojParamPosledniCelyBlok(const CAoObdobi& obdobi, int delka)
{
    // The remainder is the number of months past the last block end: May with 3 goes back 2 to
    // March, giving January to March, while June stays and gives April to June. February goes back
    // to December of the previous year.
    const CAoObdobi konec = obdobi.GetMinusMesice(obdobi.mesic % delka);
    return {konec.GetMinusMesice(delka - 1), konec};
}

} // namespace

CAoObdobiZdroje CAoObdobiZdroje::ZKontextu(const CBoMesicKontext& kontext)
{
    CAoObdobiZdroje vstup;
    vstup.aktualni = kontext.GetAktualniObdobi();
    vstup.minule = kontext.GetMinuleObdobi();
    vstup.datZacatek = kontext.GetObdobiDatZacatek();
    vstup.zpracovaniBezi = kontext.GetCasovyStav().GetZpracovani().has_value();
    return vstup;
}

// Year 0 in `minule` means that there is no previous period.
CAoObdobi CAoObdobiZdroje::VUziti() const
{
    return minule.rok != 0 ? minule : aktualni;
}

// Differs from VUziti only when `minule` is not set: then it is the month before the current one.
CAoObdobi CAoObdobiZdroje::PosledniUzavreny() const
{
    return minule.rok != 0 ? minule : aktualni.GetPrev();
}

std::vector<CAoObdobi> CAoObdobiZdroje::NabizenaObdobi() const
{
    std::vector<CAoObdobi> nabidka;
    // Both ends must be valid before the loop steps from one to the other; otherwise nothing is
    // offered.
    if (!IsPlatneObdobi(datZacatek) || !IsPlatneObdobi(aktualni))
        return nabidka;
    for (CAoObdobi obdobi = datZacatek; !obdobi.IsAfter(aktualni); obdobi.Next())
        nabidka.push_back(obdobi);
    return nabidka;
}

// Kinds built on `x` end with the period in use or the month before it, those on `l` with the last
// closed month. With `l` in May 2024, kind 3 gives January to March, 4 April to May, 5 March to
// May and 8 July to December 2023.
void CAoZdrojParam::SetObdobiDleDruhu(const CAoObdobiZdroje& stav, IVolbaObdobi* volba)
{
    const CAoObdobi x = stav.VUziti();
    const CAoObdobi l = stav.PosledniUzavreny();
    const CAoObdobi& f = stav.datZacatek;
    CAoObdobi od;
    CAoObdobi po;
    switch (druh) {
    case 1:
    case 15:
        od = po = x;
        break;
    case 2:
        od = zdrojParamLeden(l);
        po = l;
        break;
    case 3:
        std::tie(od, po) = zdrojParamPosledniCelyBlok(l, 3);
        break;
    case 4:
        od = l.GetZacatekCtvrtleti();
        po = l;
        break;
    case 5:
        od = l.GetMinusMesice(2);
        po = l;
        break;
    case 6:
    case 14:
        if (druh == 6) {
            obdobi_od = x.GetMinusMesice(6);
            obdobi_do = x;
        } else {
            const CAoObdobi predchozi = x.GetPrev();
            // Five full years before the year of the preceding month: from June 2025 the range is
            // January 2020 to May 2025.
            obdobi_od = CAoObdobi(1, static_cast<quint16>(predchozi.rok - 5));
            if (obdobi_od.IsBefore(f))
                obdobi_od = f;
            obdobi_do = predchozi;
        }
        // The default range is stored beforehand because VyberObdobi proposes the stored fields
        // and writes the answer back to them. If it returns without asking, the default stands.
        if (volba)
            VyberObdobi(0, 0, stav, *volba);
        od = obdobi_od;
        po = obdobi_do;
        break;
    case 7:
        od = po = l;
        break;
    case 8:
        std::tie(od, po) = zdrojParamPosledniCelyBlok(l, 6);
        break;
    case 9:
        od = zdrojParamZacatekPololeti(l);
        po = l;
        break;
    case 10:
        od = x.GetZacatekCtvrtleti();
        po = x;
        break;
    case 11:
        od = zdrojParamZacatekPololeti(x);
        po = x;
        break;
    case 12:
        // The period in use and the twelve months before it: thirteen months in all.
        od = x.GetMinusMesice(12);
        po = x;
        break;
    case 13:
        od = f;
        po = l;
        break;
    case 16:
        od = zdrojParamLeden(x);
        po = x;
        break;
    case 17:
        od = l.GetMinusMesice(5);
        po = l;
        break;
    default:
        break;
    }

    // With neither end valid the stored fields are left as they are.
    if (!IsPlatneObdobi(od) && !IsPlatneObdobi(po))
        return;
    // Kinds 1, 7 and 15 are single months, whose start must not be moved away from their end.
    if (druh != 1 && druh != 7 && druh != 15 && od.IsBefore(f)) {
        od = f;
        if (druh == 6 && po.IsBefore(od))
            po = od;
    }
    if (druh == 6) {
        // At least one end is valid here, so a missing one can take the other's month.
        if (!IsPlatneObdobi(od))
            od = po;
        if (!IsPlatneObdobi(po))
            po = od;
        if (po.IsBefore(od))
            std::swap(od, po);
    }
    // In the firm's first month of data a range that ends with the last closed month starts at
    // that first month and ends before it; it is kept as it is, and its source finds no month.
    obdobi_od = od;
    obdobi_do = po;
}

int CAoZdrojParam::VyberObdobi(quint16 popisekId, quint16 flags, const CAoObdobiZdroje& stav,
                               IVolbaObdobi& volba)
{
    const std::vector<CAoObdobi> nabidka = stav.NabizenaObdobi();
    // Returning here keeps the stored period, unlike an unsuccessful choice below, which clears
    // it.
    if (stav.zpracovaniBezi || nabidka.empty())
        return 0;
    CAoObdobi od = obdobi_od;
    // The picker gets copies, with an end before the start raised to the start; the fields change
    // only once its result is known.
    CAoObdobi po = obdobi_do.IsAfter(obdobi_od) ? obdobi_do : obdobi_od;
    const int vysledek = volba.Zvolit(nabidka, nazev, popisekId, od, po, (flags & kOdPevne) != 0,
                                      (flags & kDoPevne) != 0);
    if (vysledek == 1) {
        obdobi_od = od;
        obdobi_do = po;
    } else {
        obdobi_od.Clear();
        obdobi_do.Clear();
    }
    return vysledek;
}

bool CAoZdrojParam::IsObdobiPlatne() const
{
    return IsPlatneObdobi(obdobi_od) && IsPlatneObdobi(obdobi_do);
}

qint32 CAoZdrojParam::GetPocetMesicu(qint32 kod) const
{
    int prvni = 1;
    int posledni = 12;
    switch (kod & 0xFFFF) {
    case 0:
    case 20:
        break;
    case 21:
        posledni = 6;
        break;
    case 22:
        prvni = 7;
        break;
    case 25:
    case 26:
    case 27:
    case 28:
        // Codes 25 to 28 are the quarters: 26 gives months 4 to 6.
        prvni = ((kod & 0xFFFF) - 25) * 3 + 1;
        posledni = prvni + 2;
        break;
    default:
        // Any other code is taken as a month number; one outside 1 to 12 matches no month and
        // counts 0.
        prvni = posledni = kod & 0xFFFF;
        break;
    }
    // Each month of the period is counted when its month of the year lies in the sub-period,
    // so a period over a year's end counts the months of both years.
    qint32 pocet = 0;
    for (int poradi = zdrojParamPoradi(obdobi_od); poradi <= zdrojParamPoradi(obdobi_do);
         ++poradi) {
        // Reverses zdrojParamPoradi; subtracting 1 first keeps December at 12 instead of 0.
        // November 2023 to February 2024 with code 25 counts 2.
        const int mesic = (poradi - 1) % 12 + 1;
        if (mesic >= prvni && mesic <= posledni)
            ++pocet;
    }
    return pocet;
}

bool CAoZdrojParam::IsHodnotaVybrana(qint32 hodnota) const
{
    // The first element is not compared, so a list without a second one restricts nothing.
    if (!vyberJednotek || vyberJednotek->size() < 2)
        return true;
    return std::find(vyberJednotek->begin() + 1, vyberJednotek->end(), hodnota) !=
           vyberJednotek->end();
}

// Bit 0 is January. Mask 0x17 has bits 0, 1, 2 and 4 set and gives "1-3,5"; an empty mask gives an
// empty text, and bits above 11 are ignored.
QString FormatMesice(quint16 maska)
{
    QString text;
    int mesic = 1;
    while (mesic <= 12) {
        if ((maska & (1U << (mesic - 1))) == 0) {
            ++mesic;
            continue;
        }
        int konec = mesic;
        // Bit `konec` belongs to month `konec` + 1, so this tests the following month and stops at
        // December.
        while (konec < 12 && (maska & (1U << konec)) != 0)
            ++konec;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text +=
            konec > mesic ? QStringLiteral("%1-%2").arg(mesic).arg(konec) : QString::number(mesic);
        mesic = konec + 1;
    }
    return text;
}
