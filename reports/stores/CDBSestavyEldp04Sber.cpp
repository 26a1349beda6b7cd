// The record sheets valid to 2008, first phase: each computed relation month becomes day and
// month flags, bases and service periods of the collected sheet lines, and at the end of the
// employee the lines become numbered rows of the work table.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoIntervalPomer.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TruncateText.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestEldp04.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoEldp04Sber.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "reports/stores/SestavyUloziste.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <map>

namespace {

bool eldp04Platne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// A pension date that is set and lies on or before `d`.
bool eldp04Nejpozdeji(const COleDateTime& datum, const COleDateTime& d)
{
    return eldp04Platne(datum) && !IsDatumGreaterOd(datum, d);
}

quint16 eldp04KodMesice(const CAoObdobi& o)
{
    // March 2007 gives 3 + 100 * 7 = 703. The key is used both when a month is collected and when
    // FillEldp04Zaznam looks it up; two years a century apart would share it.
    return quint16(o.mesic + 100 * (o.rok % 100));
}

COleDateTime eldp04PosledniDen(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, quint16(QDate(o.rok, o.mesic, 1).daysInMonth()));
}

// Methods that leave a day unpaid: the day counts as an interval absence with or without
// an amount.
bool eldp04MetodaNeplacena(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::OdpocetEldp);
}

// Military and civil service.
bool eldp04MetodaSluzba(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::Sluzba);
}

bool eldp04DrziRadek(const CAoEldp04Klic& k, quint16 pomer)
{
    // An ordinary line belongs to one relation, but a pension line is held for any relation of the
    // sheet. An excluded or "P" line does not pass.
    return !k.IsPrazdny() && ((k.pomer == pomer && k.druh == CAoEldp04Klic::kRadek) ||
                              k.druh == CAoEldp04Klic::kDuchodovy);
}

// The month's social-insurance base of a relation in whole crowns and the two premiums the
// sheets only compare with 1: after 2008 the relation's pension items, in 2008 the base of the
// relation with the employee's premiums (that year pays them once for the employee), before
// 2008 the relation's base and premiums.
struct Eldp04Pojisteni
{
    qint32 zaklad = 0;
    qint64 pojistne1 = 0;
    qint64 pojistne2 = 0;
};

Eldp04Pojisteni eldp04Pojisteni(const CBoPracMes& mesic, const CBoPomerMes& pomer,
                                const CAoObdobi& obdobi)
{
    Eldp04Pojisteni p;
    if (obdobi.rok > 2008) {
        p.zaklad = CheckedInt32(pomer.SumaDanPolozka3016());
        p.pojistne1 = pomer.SumaPojistne3016();
        p.pojistne2 = pomer.SumaPojistne6006();
        return p;
    }
    p.zaklad = CheckedInt32(pomer.GetZakladSoc(obdobi, false));
    if (obdobi.rok < 2008) {
        p.pojistne1 = pomer.SumaPojistne3016();
        p.pojistne2 = pomer.SumaPojistne6006();
        return p;
    }
    // In 2008 the items are summed over the employee's month, not over the relation, so each
    // relation of that month sees the same premiums.
    for (const CBoMzdaS& d : mesic.m_dane) {
        if (d.odkud == 0 && d.kod == 3016)
            p.pojistne1 += d.hodnota;
    }
    // Without the item the second premium stays 0.
    if (const CBoMzdaS* org = mesic.FindPolozka6006())
        p.pojistne2 = org->hodnota;
    return p;
}

QString eldp04Hex(quint8 bajt)
{
    // Two digits are forced, 5 giving "05", because the reader finds a byte by its position in the
    // text.
    return QStringLiteral("%1").arg(bajt, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void CDBSestavyEldp04::CollectEldp04Pomery(bool oznaceni, bool rozdelit, CBoMzdyStroj& stroj,
                                           CBoPracMes* mesic, const CAoObdobi& obdobi,
                                           CAoEldp04Sber& sber, const std::set<quint16>& filtr,
                                           const CAoObdobi& zacatekBehu,
                                           const CBoSlozkyStav* slozky)
{
    if (!mesic)
        return;
    // Starts before the run are moved to its first day. With a run from January 2007, relations
    // from 2001 and 2005 compare as equal on start, and the later end decides between them.
    const COleDateTime R1 = InitDatum(zacatekBehu.rok, zacatekBehu.mesic, 1);
    // By effective start, the later end first, kind and number.
    std::vector<std::pair<CAoIntervalPomer, const CAoPracPomerS*>> pomery;
    for (const CAoPracPomerS& p : stroj.m_pomery) {
        CAoIntervalPomer klic;
        klic.cisloPp = quint8(p.cislo_pp);
        klic.druh = p.GetDruhKod(obdobi);
        klic.datumOd = IsDatumLessOd(p.praczac, R1) ? R1 : p.praczac;
        klic.datumDo = p.prackon;
        pomery.emplace_back(klic, &p);
    }
    // The order matters beyond the listing: relations may share a sheet, and its slots are changed
    // by one relation before the next one sees them.
    std::stable_sort(pomery.begin(), pomery.end(), [](const auto& a, const auto& b) {
        return IsIntervalLessKonecSestupne(a.first, b.first);
    });
    const CAoPracovnik& pr = stroj.m_pracovnik;
    // The last day before the pension; service periods are cut to it.
    const COleDateTime predDuchodem =
        eldp04Platne(pr.duchod_pob) ? SubtractDny(pr.duchod_pob, 1) : InitDatumNull();
    for (const auto& [klic, pomer] : pomery) {
        // An empty filter selects all relations. One that is not selected is still collected, with
        // `vybran` false.
        const bool vybran = filtr.empty() || filtr.count(pomer->cislo_pp) != 0;
        CollectEldp04Mesic(oznaceni, rozdelit, *mesic, obdobi, sber, *pomer, vybran, pr.duchod_nar,
                           pr.duchod_pob, predDuchodem, slozky);
    }
}

// Handles one relation in one month. It finds the sheet, walks the days from the later of the
// month's start and the insurance start, moves the sheet's slots when the relation ends or pension
// age or pension is reached, and writes a flag word per day. Service periods and month totals
// follow, since the totals need the marks and slots left by the last day. Months must come in time
// order, because the slots carry over from one call to the next.
void CDBSestavyEldp04::CollectEldp04Mesic(
    bool oznaceni, bool rozdelit, CBoPracMes& mesic, const CAoObdobi& M, CAoEldp04Sber& sber,
    const CAoPracPomerS& R, bool vybran, const COleDateTime& vekDuchodu,
    const COleDateTime& duchodOd, const COleDateTime& predDuchodem, const CBoSlozkyStav* slozky)
{
    const COleDateTime F = InitDatum(M.rok, M.mesic, 1);
    const COleDateTime Z = eldp04PosledniDen(M);
    const quint16 MK = eldp04KodMesice(M);
    // 1. Employed since.
    COleDateTime ES = R.nastzam;
    // The employed-since date falls back to the insurance start when it equals the start of the
    // relation, except for an agreement with flag 0x40.
    if (IsDatumEqual(ES, R.praczac) && !(R.IsDohoda(M) && (R.zapoc_trvale & 0x40) != 0))
        ES = R.nempzac;
    // 2. Insured from; nothing before the insurance starts.
    const COleDateTime INS = R.nempzac;
    const COleDateTime END = R.prackon;
    if (!eldp04Platne(INS) || IsDatumGreaterOd(INS, Z))
        return;
    // 3. The relation month.
    CBoPomerMes* RM = mesic.FindPomer(R.cislo_pp);
    if (!RM)
        return;
    std::array<qint32, 31> kPraci{};
    std::array<qint32, 31> absence{};
    const bool maKalendar = RM->GetDnyKalendare(kPraci, absence);
    // 4. The month's flags.
    const COleDateTime S0 = IsDatumLessOd(INS, F) ? F : INS;
    // True only when the whole counted part of the month lies after the end. A relation ending on
    // 15 June is not ended in June but is in July.
    const bool ukoncen = eldp04Platne(END) && IsDatumGreaterOd(S0, END);
    // Age and pension are judged here at the first counted day. If either is reached in mid-month,
    // these month values change only in the next month, while the day loop below reacts on the day
    // itself.
    const bool vek = eldp04Nejpozdeji(vekDuchodu, S0);
    const bool duchod = eldp04Nejpozdeji(duchodOd, S0);
    const bool ucast = RM->IsUcastSoc(M);
    // 5. The engine's figures: the base in whole crowns, the employee's and the employer's
    // social premium.
    const Eldp04Pojisteni poj = eldp04Pojisteni(mesic, *RM, M);
    qint32 B = poj.zaklad;
    const qint64 A1 = poj.pojistne1;
    const qint64 A2 = poj.pojistne2;
    // 6. The month flags' start.
    const quint16 M0 = quint16((ucast ? 0x01 : 0) | ((R.zapoc_trvale & 0x10) != 0 ? 0x40 : 0));
    // 7. The sheet.
    const quint8 kod = R.GetDruhKod(M);
    CAoEldp04Vstup v;
    v.vybran = vybran;
    v.oznaceni = oznaceni;
    v.rozdelit = rozdelit;
    v.kodDruhu = kod;
    v.zacatekCinnosti = ES;
    v.zacatekPojisteni = INS;
    v.konec = END;
    v.prvniDen = F;
    v.pomer = R.cislo_pp;
    v.ucast = ucast;
    v.ukoncen = ukoncen;
    v.vekDuchodu = vek;
    v.duchodPobira = duchod;
    // A reference is kept, not a copy. slotO holds the open line, slotC the last closed one, slotX
    // an excluded period after the end, slotP the "P" line and slotS the ordinary line split at
    // pension age.
    CAoEldp04List& G = sber.GetList(v);
    const quint8 druhD = UrciDruhCinnosti(M.rok, oznaceni, true, kod);
    // 8. Month marks.
    bool m02 = true;
    // These marks start true and are cleared by the first day that contradicts them. m80 is
    // different: it depends only on the two premiums together being under 1.
    bool m04 = true;
    bool m08 = true;
    bool m80 = A1 + A2 < 1;
    const quint16 P = R.cislo_pp;
    // 9. The days.
    for (COleDateTime d = S0; !IsDatumGreaterOd(d, Z); AddDny(d, 1)) {
        const int den = d.GetDay();
        // Without a calendar the day counts as having no planned hours, which some of the absence
        // rules below treat differently from a working day.
        const qint32 planovano = maKalendar ? kPraci[std::size_t(den - 1)] : 0;
        quint16 w = 0;
        const bool poKonci = eldp04Platne(END) && IsDatumGreaterOd(d, END);
        const bool duchodDne = eldp04Nejpozdeji(duchodOd, d);
        // 9.2 The relation has ended.
        if (poKonci) {
            // Happens on the first day past the end. The line is closed with that day, remembered
            // in slotC for absences that run on, and gets its "P" line. Emptying slotO keeps the
            // step from repeating on the next day.
            if (!G.slotO.IsPrazdny() && G.slotO.pomer == P) {
                CAoEldp04Sber::CloseRadek(G, G.slotO, d, 1);
                G.slotC = G.slotO;
                G.slotP = CAoEldp04Sber::GetRadekP(G, G.slotO);
                G.slotO = {};
            }
            if (G.slotO.IsPrazdny() && !duchodDne)
                G.slotP = CAoEldp04Sber::GetRadekP(
                    G, CAoEldp04Klic{CAoEldp04Klic::kRadek, INS, P, druhD});
        }
        // 9.3 The pension age splits the ordinary line.
        if (eldp04Nejpozdeji(vekDuchodu, d) && !duchodDne && !G.slotO.IsPrazdny() &&
            G.slotO.pomer == P && G.slotO.druh == CAoEldp04Klic::kRadek) {
            // The old key goes to slotS before slotO is replaced, because the month totals flag
            // both halves in the month of the split.
            G.slotS = G.slotO;
            G.slotO = CAoEldp04Sber::SplitDuchod(G, G.slotO, d);
        }
        // 9.4 The old-age pension ends the lines.
        if (duchodDne) {
            // A pension line is closed here whichever relation opened it. An open excluded line
            // ends on the same day, so nothing is left open while the pension is drawn.
            if (eldp04DrziRadek(G.slotO, P)) {
                CAoEldp04Sber::CloseRadek(G, G.slotO, d, 1);
                G.slotC = G.slotO;
                G.slotO = {};
            }
            if (!G.slotX.IsPrazdny()) {
                CAoEldp04Sber::CloseRadek(G, G.slotX, d, 1);
                G.slotX = {};
            }
        }
        // 9.5 Inside the relation.
        const bool uvnitr = !IsDatumLessOd(d, R.praczac) && !IsDatumGreaterDo(d, R.prackon);
        // 0x0001 is an insured day and 0x0200 a day of a month without the employee's premium. The
        // sheet page later counts the two against each other.
        if (uvnitr && ucast)
            w |= 0x0001;
        if (uvnitr && A1 < 1)
            w |= 0x0200;
        // 9.6 Absence hours of the day per code.
        std::map<quint16, qint32> hodinyKodu;
        // Hours are summed per code before any item is judged. Two items of one code with 4 hours
        // each on a day of 8 planned hours make a whole day; judged one by one, neither would.
        for (const CBoNeprS& n : RM->m_neprit) {
            if (n.GetOdkud() != 0 || IsDatumGreaterOd(n.zacatek, d) || IsDatumLessDo(n.konec, d))
                continue;
            qint32 hodiny = 0;
            // A partial first or last day has its own hours, and -1 means none are given, so the
            // day's full hours are taken. On an absence of a single day the hours of the start are
            // asked first.
            if (IsDatumEqual(d, n.zacatek) && n.minzac != -1)
                hodiny = n.minzac;
            else if (IsDatumEqual(d, n.konec) && n.minkon != -1)
                hodiny = n.minkon;
            else
                hodiny = RM->GetHodinyDne(d, n.GetKod());
            hodinyKodu[n.GetKod()] += hodiny;
        }
        // 9.7 The absence items.
        bool nemoc = false;
        // The three marks live for the whole day and not for one item. An item that follows a
        // sickness on the same day is therefore judged by the sickness rule in the tests below.
        bool materstvi = false;
        bool osetrovani = false;
        for (const CBoNeprS& n : RM->m_neprit) {
            if (n.GetOdkud() != 0 || IsDatumGreaterOd(n.zacatek, d) || IsDatumLessDo(n.konec, d))
                continue;
            const quint16 c = n.GetKod();
            const qint32 planovano2 = RM->GetHodinyDne(d, c);
            const qint32 hodiny = hodinyKodu[c];
            // No absence hours on a day with planned hours means the item does not apply. With 8
            // planned and 4 absent it applies but is not whole; with 0 and 0 it applies and is
            // whole.
            const bool pocita = !(hodiny == 0 && planovano2 != 0);
            const bool cely = planovano2 - hodiny == 0;
            if (!pocita || c == 0 || c == 2502 || c == 2503)
                continue;
            if (c == 2210 || c == 2211) {
                if (uvnitr)
                    w |= 0x0100;
            } else if ((c >= 2300 && c <= 2305) || (c >= 2400 && c <= 2405)) {
                nemoc = true;
            } else if (c == 2306 || c == 2406) {
                osetrovani = true;
            } else if (c == 2350 || c == 2450) {
                materstvi = true;
            } else if (c == 2500 || c == 2501 || c == 2504) {
                if (uvnitr)
                    w |= 0x0001 | 0x0020;
            }
            // Without the component state both the method and the summation flags are 0, so the
            // marks 0x0008 and 0x0010 are not set.
            const quint8 metoda = slozky ? slozky->GetVypocet(c) : 0;
            // An unpaid absence with an amount gives 0x0004. Without an amount it gives 0x0002 and
            // 0x0080, but only on a day with no planned hours; on a planned day nothing is set in
            // this branch.
            if (eldp04MetodaNeplacena(metoda) && uvnitr) {
                if (n.hodnota != 0)
                    w |= 0x0004;
                else if (planovano == 0)
                    w |= 0x0002 | 0x0080;
            } else if (eldp04MetodaSluzba(metoda) && uvnitr) {
                w |= 0x0040;
            }
            const quint32 sumace = slozky ? slozky->GetInfSumace(c) : 0;
            const bool bez4 = (n.GetPriznaky() & 0x04) == 0;
            // A whole absent day of this group is deducted (0x0080). Sickness and maternity also
            // need flag 0x04 to be clear, and care needs a rate other than 0.
            if ((sumace & 0x20) != 0) {
                w |= 0x0008;
                if ((nemoc || materstvi) ? (cely && bez4)
                    : osetrovani         ? (cely && n.GetSazba() != 0)
                                         : cely)
                    w |= 0x0080;
            }
            // Unlike the marks above, these are set without asking whether the day lies inside the
            // relation, so an absence running past the end still gives excluded days. Sickness and
            // maternity count as well on a day with no planned hours, even if not whole.
            if ((sumace & 0x04) != 0) {
                w |= 0x0001;
                if ((nemoc || materstvi) ? (bez4 && (cely || planovano == 0))
                    : osetrovani         ? (cely && n.GetSazba() != 0)
                                         : cely)
                    w |= 0x0010;
            }
            if (nemoc || materstvi || osetrovani)
                m02 = false;
        }
        // 9.8 Without premiums.
        if (uvnitr && A1 + A2 == 0 && (w & (0x0004 | 0x0008 | 0x0100)) == 0 && druhD % 50 != 0)
            w |= 0x0002;
        // 9.9 Excluded periods after the end.
        const quint8 znacka = nemoc ? 1 : materstvi ? 2 : osetrovani ? 3 : 0;
        if (poKonci) {
            if ((G.slotO.IsPrazdny() || G.slotO.pomer != P) && !G.slotX.IsPrazdny() &&
                G.slotX.pomer == P) {
                // The excluded kinds are numbered from kVylouceny, so the difference gives 1 to 3,
                // comparable with `znacka`.
                const quint8 kx = quint8(G.slotX.GetDruhVlastni() - CAoEldp04Klic::kVylouceny);
                quint8 jiny = 0;
                for (const auto& [k, ma] :
                     {std::pair<quint8, bool>{1, nemoc}, std::pair<quint8, bool>{2, materstvi},
                      std::pair<quint8, bool>{3, osetrovani}}) {
                    if (ma && k != kx) {
                        jiny = k;
                        break;
                    }
                }
                // A day with another kind closes the open excluded line and opens a new one on the
                // same day. A day with no mark only closes it, and a day with just the same kind
                // leaves it open.
                if (jiny != 0) {
                    CAoEldp04Sber::CloseVylouc(G, G.slotX, d, kx);
                    G.slotX = CAoEldp04Sber::OpenVylouc(G, G.slotC, d, jiny, END);
                } else if (znacka == 0) {
                    CAoEldp04Sber::CloseVylouc(G, G.slotX, d, kx);
                    G.slotX = {};
                }
            } else if (G.slotO.IsPrazdny() && G.slotX.IsPrazdny() && !duchodDne && znacka != 0) {
                // An excluded line hangs on the line it continues. Normally that is the closed one
                // in slotC. If the sheet has no closed line and this is its first relation, the
                // key is built here, as a pension line once the age is reached.
                if (!G.slotC.IsPrazdny() && G.slotC.pomer == P) {
                    G.slotX = CAoEldp04Sber::OpenVylouc(G, G.slotC, d, znacka, END);
                } else if (G.slotC.IsPrazdny() && G.prvniPomer == P) {
                    const CAoEldp04Klic zaklad{eldp04Nejpozdeji(vekDuchodu, d)
                                                   ? CAoEldp04Klic::kDuchodovy
                                                   : CAoEldp04Klic::kRadek,
                                               INS, P, druhD};
                    G.slotX = CAoEldp04Sber::OpenVylouc(G, zaklad, d, znacka, END);
                }
            }
        }
        // 9.10 The day's line.
        CAoEldp04Klic radek;
        // A day goes to one line at most, in this order: the open line, the excluded line, the
        // line closed last. If none fits, the key stays empty.
        if (eldp04DrziRadek(G.slotO, P))
            radek = G.slotO;
        else if (G.slotO.IsPrazdny() && !G.slotX.IsPrazdny() && G.slotX.pomer == P)
            radek = G.slotX;
        else if (G.slotO.IsPrazdny() && G.slotX.IsPrazdny() && eldp04DrziRadek(G.slotC, P))
            radek = G.slotC;
        CAoEldp04Mesic* data = nullptr;
        if (CAoEldp04Usek* usek = CAoEldp04Sber::FindUsek(G, radek))
            data = &usek->GetMesic(MK);
        // 9.11 Month marks.
        if ((w & 0x0001) != 0 && (w & 0x0010) == 0)
            m04 = false;
        // The marks read the day word before it is cleared below. In a month where the pension
        // begins on the 20th, the emptied days from the 20th on would otherwise wipe out m02 and
        // m08.
        if ((w & 0x0002) == 0)
            m02 = false;
        if ((w & 0x0040) == 0)
            m08 = false;
        // 9.12 Nothing counts once the old-age pension is drawn or without participation.
        if (duchodDne || !ucast)
            w = 0;
        // 9.13
        if (data) {
            // Flags are added to what is there, because a pension line can collect days of several
            // relations.
            data->dny[std::size_t(den - 1)] |= w;
            data->priznaky |= quint16(M0 & 0x40);
        }
    }
    // 10. Service periods.
    for (const CBoNeprS& n : RM->m_neprit) {
        if (n.GetOdkud() != 0 || IsDatumGreaterOd(n.zacatek, Z))
            continue;
        quint16 sluzba = 0;
        const quint16 c = n.GetKod();
        // Three codes become one of two kinds by flag 0x200; 2450 stands for itself. Other
        // absences are no service period.
        if (c == 2006 || c == 2100 || c == 2101)
            sluzba = (n.GetPriznaky() & 0x200) != 0 ? 2101 : 2100;
        else if (c == 2450)
            sluzba = 2450;
        else
            continue;
        COleDateTime konec = n.konec;
        if (eldp04Platne(duchodOd) && IsDatumGreaterDo(konec, predDuchodem))
            konec = predDuchodem;
        if (!G.sluzby.empty()) {
            // Only the last stored period is compared. One of the same kind ending on 31 March and
            // an item from 1 April become a single period.
            CAoEldp04Obdobi& posledni = G.sluzby.back();
            if (posledni.kod == sluzba && (IsDatumEqual(n.zacatek, SubtractDny(posledni.od, 1)) ||
                                           IsDatumEqual(n.zacatek, PlusDny(posledni.do_, 1)))) {
                posledni.do_ = konec;
                continue;
            }
        }
        G.sluzby.push_back({sluzba, n.zacatek, konec});
    }
    // 11. Month totals.
    quint16 MC =
        quint16(M0 | (m04 ? 0x04 : 0) | (m02 ? 0x02 : 0) | (m08 ? 0x08 : 0) | (m80 ? 0x80 : 0));
    // This bit lies above the low byte. FillEldp04Zaznam stores only the low byte of the flags, so
    // it does not reach the work table.
    if (vek && !duchod)
        MC |= 0x100;
    // L1 receives the base and the flags of the month. L2 is the ordinary half of a line split at
    // pension age and receives the flags alone.
    CAoEldp04Klic L1;
    CAoEldp04Klic L2;
    quint16 MF = 0;
    if (!G.slotO.IsPrazdny() && G.slotO.pomer == P) {
        L1 = G.slotO;
        MF = MC;
        // The half split off counts only while its end is not before this month, which limits it
        // to the month of the split.
        if (const CAoEldp04Usek* s = CAoEldp04Sber::FindUsek(G, G.slotS);
            s && G.slotS.pomer == P && !IsDatumLessDo(s->do_, F))
            L2 = G.slotS;
    } else {
        if (!G.slotC.IsPrazdny()) {
            L1 = G.slotC;
            MF = MC;
            if (const CAoEldp04Usek* c = CAoEldp04Sber::FindUsek(G, L1);
                c && IsDatumLessDo(c->do_, F))
                L1 = {};
        }
        // A base that arrives after the end goes to the "P" line. For a relation closed in May,
        // the July call finds the end before 1 July, drops L1 and takes slotP, keeping only the
        // "S" flag 0x40.
        if (L1.IsPrazdny() && !G.slotP.IsPrazdny()) {
            L1 = G.slotP;
            MF &= 0x40;
        }
    }
    // Once the pension is drawn from the first counted day, or without participation, the month
    // keeps neither flags nor base.
    if (duchod || !ucast) {
        MF = 0;
        B = 0;
    }
    quint16 priznakyL1 = 0;
    if (CAoEldp04Usek* u = CAoEldp04Sber::FindUsek(G, L1)) {
        CAoEldp04Mesic& m = u->GetMesic(MK);
        // The base is added, since relations can share a line in a month, while the flags are
        // replaced. Only 0x40 survives from before.
        m.zaklad += B;
        m.priznaky = quint16((m.priznaky & 0x40) | MF);
        priznakyL1 = m.priznaky;
    }
    if (CAoEldp04Usek* u = CAoEldp04Sber::FindUsek(G, L2)) {
        CAoEldp04Mesic& m = u->GetMesic(MK);
        // No base is written here, so the month's base is not counted on both halves.
        m.priznaky = quint16((priznakyL1 & 0x40) | MF);
    }
    if (CAoEldp04Usek* u = CAoEldp04Sber::FindUsek(G, G.slotP)) {
        CAoEldp04Mesic& m = u->GetMesic(MK);
        m.priznaky = quint16((m.priznaky & 0x40) | (MF & 0x40));
    }
}

void CDBSestavyEldp04::BuildEldp04Radky(quint8 typ, CBoMzdyStroj& stroj, CAoEldp04Sber& sber,
                                        const std::set<quint16>& filtr, bool filtrUzivatel,
                                        bool filtrVse, bool filtrTyp, const CAoObdobi& od,
                                        const CAoObdobi& po, const CAoObdobi& mesic,
                                        std::vector<CAoEldp04Zaznam>& radky)
{
    if (sber.GetListy().empty())
        return;
    // Lines still open are treated as lasting to the end of this month, the last one collected.
    const COleDateTime LD = eldp04PosledniDen(mesic);
    // 2. An open excluded line ends with the month.
    for (CAoEldp04List& list : sber.GetListy()) {
        // The day passed is the first one no longer excluded, as in the day loop, hence the day
        // after the month's end.
        if (!list.slotX.IsPrazdny())
            CAoEldp04Sber::CloseVylouc(
                list, list.slotX, PlusDny(LD, 1),
                quint8(list.slotX.GetDruhVlastni() - CAoEldp04Klic::kVylouceny));
    }
    const COleDateTime predBehem = SubtractDny(InitDatum(od.rok, od.mesic, 1), 1);
    const COleDateTime EP = eldp04PosledniDen(po);
    const quint8 T = typ;
    const quint8 jednotky = T % 10;
    quint16 strana = 0;
    for (CAoEldp04List& list : sber.GetListy()) {
        int citac = 1;
        for (auto& [K, U] : list.radky) {
            if (!eldp04Platne(U.do_))
                U.do_ = LD;
            // An ordinary, pension or excluded line needs an end in the sheet's year and a start
            // not after that end. A "P" line has no such test and is kept only for a base other
            // than 0.
            if (K.druh != CAoEldp04Klic::kRadekP) {
                if (U.do_.GetYear() != sber.GetRok() || IsDatumGreaterOd(K.zacatek, U.do_))
                    continue;
            } else if (U.SumZaklad() == 0) {
                continue;
            }
            // A "P" line is dated to the day before the run, so with `po` not before `od` it
            // counts as ended. Other lines last if they have no end or end after the last day of
            // `po`.
            const COleDateTime E = K.druh == CAoEldp04Klic::kRadekP ? predBehem : U.konecPomeru;
            const bool trva = !eldp04Platne(E) || IsDatumGreaterOd(E, EP);
            bool vybran = true;
            quint8 typRadku = T;
            // Type 0 leaves the choice to the row: 1 for a relation that lasts, 2 for one that has
            // ended. Otherwise the units digit says which rows `filtrTyp` keeps: 1 those that
            // last, 2 and 3 those that have ended.
            if (jednotky == 0 && T == 0) {
                typRadku = trva ? 1 : 2;
            } else if (jednotky == 1) {
                if (filtrTyp && !trva)
                    vybran = false;
            } else if (jednotky == 2 || jednotky == 3) {
                if (filtrTyp && trva)
                    vybran = false;
            }
            // Set again for each row, as FillEldp04Zaznam reads it from the sheet; it has to come
            // before that call.
            list.typ = typRadku;
            if (!filtr.empty() && filtr.count(K.pomer) == 0)
                vybran = false;
            // The stored sheets are searched only for a row still chosen. The last argument limits
            // the search only when the user filter is on without the general one.
            if (vybran && (filtrUzivatel || filtrVse) &&
                CDBSestavyReldp09(*m_rozsah).ExistsReldp04(
                    stroj.GetPracovnikId(), K.pomer, sber.GetRok(), filtrUzivatel && !filtrVse))
                vybran = false;
            CAoEldp04Zaznam radek;
            FillEldp04Zaznam(radek, stroj, sber, strana, list, K, U, vybran);
            radky.push_back(std::move(radek));
            // A page holds three rows, and rows that were not chosen count too. The high byte is
            // the sheet and the low byte the page: the fourth row of the first sheet is on 0x0001.
            // The mask keeps the low byte from running into the sheet number.
            if (++citac > 3) {
                strana = quint16((strana & 0xFF00) | ((strana + 1) & 0x00FF));
                citac = 1;
            }
        }
        // The next sheet starts at its page 0, so 0x0001 is followed by 0x0100. A sheet that gave
        // no row still uses up its number.
        strana = quint16((strana & 0xFF00) + 0x0100);
    }
}

void CDBSestavyEldp04::FillEldp04Zaznam(CAoEldp04Zaznam& r, CBoMzdyStroj& stroj,
                                        const CAoEldp04Sber& sber, quint16 strana,
                                        const CAoEldp04List& list, const CAoEldp04Klic& K,
                                        const CAoEldp04Usek& U, bool vybran)
{
    const quint16 Y = sber.GetRok();
    const CAoPracovnik& p = stroj.m_pracovnik;
    // 1. Keys.
    r.pracovnik = stroj.GetPracovnikId();
    r.pomer = qint16(K.pomer);
    r.eldpRok = qint16(Y);
    r.eldpPgn = qint16(strana);
    // A row not chosen is still written, with type 0, so the listings leave it out while the
    // paging stays the same.
    r.eldpTyp = vybran ? qint16(list.typ) : 0;
    r.eldpOprZeDne = sber.GetOprava();
    // Activity in the high byte, kind in the low one: 1 and 10 give 266. The sheet page splits it
    // again.
    r.eldpKod = qint16(K.cinnost * 256 + K.druh);
    r.eldpOd = U.od;
    r.eldpDo = U.do_;
    r.zacatek = list.zacatek;
    // 2.-7. The person.
    r.uplne_jmeno = TruncateText(
        p.prijmeni + u'\n' + p.jmeno + u'\n' + p.titul_pred + u'\n' + p.titul_za + u'\n', 255);
    r.datum_narozeni = p.datum_narozeni;
    QString cislo;
    CBoPracMes* mesic = stroj.GetPracMes();
    // The insured number is tried first, then the birth number, and ten blanks stand in when both
    // are empty.
    if (mesic)
        mesic->GetCisloPojistenceSoc(cislo);
    if (cislo.isEmpty())
        cislo = p.rodne_cislo;
    if (cislo.isEmpty())
        cislo = QString(10, u' ');
    r.rodne_cislo = TruncateText(cislo, 12);
    QString misto = p.misto_narozeni;
    // The codebook is asked only for a country that is really entered; 0 and the two values for
    // not entered are passed over.
    const quint16 stat = quint16(p.stat_narozeni);
    if (m_rozsah->GetData() && stat != 0 && stat != CAoAdresa::kStatNezadan &&
        stat != CAoAdresa::kStatNezadan + 1) {
        CDaoZulpasDataFirma& data = *DataCast<CDaoZulpasDataFirma>(m_rozsah->GetData());
        // The country's numeric code tells a Czech birth; the sheet names a foreign country.
        const QString kod = data.GetUzivCiselnikCast(m_rozsah->GetFirmaId(), stat, 1);
        const QString nazev = data.GetUzivCiselnikText(m_rozsah->GetFirmaId(), stat);
        if (!nazev.isEmpty() && kod != u"203" && kod != u"CZ" && kod != u"CZE")
            misto += (misto.isEmpty() ? QString() : QStringLiteral(" ")) + nazev;
    }
    r.misto_narozeni = TruncateText(misto, 70);
    // The second part tells a chosen row ("0") from the rest ("1"). The name is cut to 250 so that
    // this mark still fits in the 255 characters kept by WriteEldp04Radky.
    r.rodne_prijmeni = TruncateText(p.rodne_prijmeni, 250) + u'\n' +
                       (vybran ? QStringLiteral("0") : QStringLiteral("1")) + u'\n';
    r.posledni_prijmeni = p.prijmeni + u'\n' + stroj.m_person.predchozi + u'\n';
    // 8. The organisation's variable symbol and the employee's address.
    qint32 organizace = 0;
    if (mesic)
        mesic->GetZarazeniUcet(organizace);
    // When the employee's month gives no organisation, the one from the configuration is used. If
    // that is 0 as well, the symbol stays empty, but its line is still written and the address
    // parts keep their positions.
    if (organizace == 0) {
        if (const CBoMesicKontext* kontext = stroj.FindKontext())
            organizace = kontext->GetKonfig().soc_sprava;
    }
    QString symbol;
    if (const CAoBankSpojeni* spojeni =
            organizace != 0 ? m_rozsah->FindBankSpojeni(organizace) : nullptr)
        symbol = spojeni->varsymb;
    QString adresa;
    if (const CAoAdresa* a = stroj.GetAdresaEldp(); a && m_rozsah->GetData())
        adresa = a->FormatRadkyExport(CDaoDataCache(*m_rozsah->GetData()));
    // With the address held to 240 characters and two line ends, 13 remain for the symbol before
    // the column's 255 are full.
    r.adresa1_3 = symbol + u'\n' + TruncateText(adresa, 240) + u'\n';
    // 9. Days, month flags and bases.
    r.eldpPoj.clear();
    for (quint8 i = 1; i <= 12; ++i) {
        const CAoEldp04Mesic* m = U.FindMesic(eldp04KodMesice(CAoObdobi(i, Y)));
        QString dny;
        for (int d = 0; d < 31; ++d) {
            // All 31 days are written even for a short or missing month, so a day text has 31 * 4
            // = 124 characters. The low byte goes first: 0x0123 becomes "2301".
            const quint16 w = m ? m->dny[std::size_t(d)] : 0;
            dny += eldp04Hex(quint8(w & 0xFF)) + eldp04Hex(quint8(w >> 8));
        }
        r.eldpDny[i - 1] = dny;
        // Two characters per month, 24 for the year. A month without data gives "00", so later
        // months do not shift.
        r.eldpPoj += eldp04Hex(m ? quint8(m->priznaky & 0xFF) : 0);
        r.zaklVym[i - 1] = m ? m->zaklad : 0;
    }
    // 10. Service periods.
    r.eldpVCM.clear();
    // The sheet's whole list goes into each of its rows, in the three-line form that
    // BuildEldp04Listek reads back and rids of repeats. A code with no letter is left out.
    for (const CAoEldp04Obdobi& s : list.sluzby) {
        const QChar druh = s.kod == 2450   ? u'M'
                           : s.kod == 2100 ? u'V'
                           : s.kod == 2101 ? u'C'
                                           : u'\0';
        if (druh.isNull())
            continue;
        r.eldpVCM += QString(druh) + u'\n' + QString::number(GetDatumInt(s.od)) + u'\n' +
                     QString::number(GetDatumInt(s.do_)) + u'\n';
    }
}

void CDBSestavyEldp04::WriteEldp04Radky(const std::vector<CAoEldp04Zaznam>& radky)
{
    // Each row is copied because its texts are cut below; the caller's rows stay whole.
    for (CAoEldp04Zaznam r : radky) {
        // The texts cut to their columns.
        r.rodne_cislo = r.rodne_cislo.left(12);
        r.misto_narozeni = r.misto_narozeni.left(70);
        r.eldpPoj = r.eldpPoj.left(62);
        for (QString* t :
             {&r.rodne_prijmeni, &r.uplne_jmeno, &r.posledni_prijmeni, &r.adresa1_3, &r.eldpVCM})
            *t = t->left(255);
        for (QString& t : r.eldpDny)
            t = t.left(255);
        InsertEldp04(r);
    }
}
