/*
 * Derives a month's tax figures from its tax items in m_dane and from its relations: the tax base,
 * the declaration, the bonus limits, the summary in DanoveUdaje and the number of counted shift
 * days. Items with `odkud` 0 are the month's own, and other values name an origin. Several loops
 * stop at the first item with another origin, so own items must stand at the front of their list.
 * Many results are reference parameters that are added to rather than set, which makes their
 * starting values part of the call.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/employee/CBoZakladDaneCasti.h"

#include <algorithm>

namespace {

const CBoMzdaS* danPrvniVlastni(const CBoPracMes::Polozky& seznam, quint16 kod)
{
    // Gives the first own item with the code, or null; a match behind the first item of another
    // origin is not seen.
    for (const CBoMzdaS& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            return &polozka;
    }
    return nullptr;
}

bool danBit(quint16 slovo, quint16 bit)
{
    return (slovo & bit) != 0;
}

// Whether the summary takes an item of the origin.
bool danBratOdkud(quint8 odkud, bool vlastni, const QString& maska)
{
    if (odkud == 0)
        return vlastni;
    // Origins 1 to 12 select a character of the mask by position. With the mask "101", origins 1
    // and 3 are taken, 2 is refused by its '0', and 4 is refused because the mask is too short.
    if (odkud > 12 || odkud > maska.size())
        return false;
    const QChar znak = maska.at(odkud - 1);
    return znak != QLatin1Char('0') && !znak.isNull();
}

void danZuctovani(const CBoMzdaS& p, CBoPracMes::DanoveUdaje& u)
{
    const qint64 v = p.hodnota;
    const qint64 d = p.pocdal;
    // Bit 0x0004 marks an amount split in two: `pocdal` is the settlement part and the rest is the
    // returned part. Without the bit the whole amount is settlement.
    if (!danBit(p.informace, 0x0004)) {
        u.zuctovani += v;
        return;
    }
    // An item of another origin is split as it stands, without the sign rules that apply to own
    // items.
    if (p.odkud != 0) {
        u.zuctovani += d;
        u.vraceni = v + u.vraceni - d;
        return;
    }
    const qint64 w = v - d;
    // Opposite signs are offset when the settlement part is negative and the rest positive: -500
    // and 200 add -300 to the settlement and nothing to the returned part. With -500 and 700 the
    // sum is above zero and neither total changes. Other combinations are added part by part.
    if (d <= 0 && w <= 0) {
        u.zuctovani += d;
        u.vraceni += w;
    } else if (d < 0 && w > 0) {
        if (d + w <= 0)
            u.zuctovani += d + w;
    } else {
        u.zuctovani += d;
        u.vraceni += w;
    }
}

// The three parts of one relation month's taxable base: wage, absence and result lists.
qint64 danCastiPomeru(const CBoPomerMes& pomerMes, const CBoPracMes& mesic,
                      CBoZakladDaneCasti& casti, bool soc, quint8 druh, bool zdr)
{
    return casti.GetZakladDaneCast(pomerMes, pomerMes.m_mzdy, mesic, soc, druh, zdr) +
           casti.GetZakladDaneCast(pomerMes, pomerMes.m_neprit, mesic, soc, druh, zdr) +
           casti.GetZakladDaneCast(pomerMes, pomerMes.m_vysledky, mesic, soc, druh, zdr);
}

} // namespace

qint32 OmezitBonus(qint32 castka, int rok)
{
    const CAoZakonneHodnoty& hodnoty = GetZakonneHodnotyRoku(rok);
    // A bonus is a negative amount here. With limits of 50 and 4000, -30 becomes 0, -50 stays, and
    // -5000 becomes -4000; a positive amount also gives 0.
    if (castka > -hodnoty.bonusMinimum)
        return 0;
    if (castka < -hodnoty.bonusMaximum)
        return -hodnoty.bonusMaximum;
    return castka;
}

void CBoPracMes::ComputeZakladDane(bool priznak, qint64& zaklad, qint64& pripocet,
                                   qint64& celkem) const
{
    const CBoMzdaS* prijem = danPrvniVlastni(m_dane, 3004);
    // This part is added to hundredths below, so it takes no factor of 100.
    const qint64 x = prijem ? prijem->pocdal : 0;
    // The employer's premium amounts keep the converted foreign amount in `pocdal` beside the
    // own amount in `sazba`: both belong to the base.
    pripocet = GetPasmoRoku(GetObdobi().GetRok()) == CAoPasmoRoku::Do2007
                   ? (zaklad - SumPojisteniSoc() - SumPojisteniZdr()) * 100
                   : 100 * zaklad + GetCastkaOdpSoc() + GetCastkaOdpDuch() + GetCastkaOdpZdr();
    celkem = x + pripocet;
    // The clearing has to come last, because `pripocet` is derived from the incoming `zaklad`.
    // `pripocet` itself stays filled even without the flag.
    if (!priznak) {
        zaklad = 0;
        celkem = 0;
    }
}

bool CBoPracMes::GetProhlaseniDan(bool priznak, qint32& prohlaseni, qint64 prijem, qint64& zaklad,
                                  qint64& zakladCelkem, qint64& slevy, qint64& slevaDeti,
                                  bool& bit3, bool& bit4) const
{
    // `slevy` and `slevaDeti` grow from the caller's values, and `prohlaseni`, `bit3` and `bit4`
    // keep theirs when no matching item is found or `priznak` is false.
    qint64 v = 0;
    if (priznak) {
        for (const CBoMzdaS& p : m_dane) {
            if (p.odkud != 0)
                break;
            switch (p.kod) {
            case 3003:
                prohlaseni = p.sazba != 0 ? 25 : 1;
                break;
            case 3008:
                v = p.sazba;
                bit3 = danBit(p.informace, 0x08);
                bit4 = danBit(p.informace, 0x10);
                break;
            case 3035:
            case 3036:
            case 3037:
            case 3038:
            case 3039:
                // The base is in hundredths and these deductions are scaled up to match; the
                // result may drop below zero until it is corrected after the loop.
                zaklad -= 100 * qint64(p.hodnota);
                break;
            case 3060:
            case 3062:
            case 3063:
                slevy += p.hodnota;
                break;
            case 3065:
                slevaDeti += p.hodnota;
                break;
            default:
                break;
            }
        }
    }
    // The total is formed before negative values are cut to zero, so an excess deduction still
    // lowers it: a base of -300 and an item value of 1000 give a total of 700 and a base of 0.
    zakladCelkem = zaklad + v;
    if (zaklad < 0 || !priznak)
        zaklad = 0;
    if (zakladCelkem < 0 || !priznak)
        zakladCelkem = 0;
    const qint32 limit = GetZakonneHodnotyRoku(GetObdobi().GetRok()).limitSrazkoveDane;
    // True needs the value 1, which an item 3003 with a zero `sazba` sets, and an income up to and
    // including the limit.
    return prohlaseni == 1 && prijem <= limit;
}

qint32 CBoPracMes::GetHraniceBonusu() const
{
    const int rok = GetObdobi().GetRok();
    const CAoObdobi leden(1, quint16(rok));
    const qint32 minimalni = GetMinimalniMzda(InitDatum(rok, 1, 1));
    // After 2005 the limit is half the minimum wage valid on 1 January, whatever relations the
    // month has.
    if (rok > 2005)
        return minimalni / 2;

    const bool minuly = IsMinulyMesic(*this);
    // `bonus` and `podil` are overwritten by each active relation, so they are meaningful only
    // when exactly one was counted. A share of 10000 stands for the whole.
    int pocet = 0;
    bool bonus = false;
    qint32 podil = 10000;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(GetObdobi()) < 0)
            continue;
        ++pocet;
        bonus = pomerMes.IsPomerBonus(minuly);
        podil = pomerMes.GetProcMM(minuly);
    }
    // A single relation without the bonus leaves the limit at 0, which makes the last line return
    // the full minimum wage. No relation, or several, use the unreduced share.
    qint32 hranice = 0;
    if (pocet == 1 && bonus)
        hranice = GetMinimalniMzdaUvazekKc(leden, podil);
    else if (pocet != 1)
        hranice = GetMinimalniMzdaUvazekKc(leden, 10000);
    return hranice != 0 ? hranice : minimalni;
}

// Adds to `u` without clearing it, so a fresh summary needs a fresh structure. The return value is
// bit 0x0004 of the last item 3004 taken, false if there was none.
bool CBoPracMes::GetDanoveUdaje(bool vlastni, const QString& maska, DanoveUdaje& u) const
{
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (pomer && pomer->GetStavObdobi(GetObdobi()) != -2 && pomerMes.IsPoplatnik())
            u.poplatnik = true;
    }
    bool vysledek = false;
    for (const CBoMzdaS& p : m_dane) {
        if (!danBratOdkud(p.odkud, vlastni, maska))
            continue;
        // The bit selects the slot of the two-element totals: set gives index 0, clear gives index
        // 1.
        const int skupina = danBit(p.informace, 0x0040) ? 0 : 1;
        switch (p.kod) {
        case 3003:
            u.prohlaseni = p.sazba != 0 ? 25 : 1;
            break;
        case 3004:
            vysledek = danBit(p.informace, 0x0004);
            u.zdanitelnyPrijem += p.hodnota;
            u.sazba3004 += p.sazba;
            u.pocjed3004 += p.pocjed;
            u.pocdal3004 += p.pocdal;
            break;
        case 3008:
            u.zaloha += p.hodnota;
            u.zaklad += p.sazba;
            u.zaklad2 += p.pocjed;
            u.bit3 = danBit(p.informace, 0x08);
            u.bit4 = danBit(p.informace, 0x10);
            break;
        case 3009:
            u.srazkova += p.hodnota;
            break;
        case 3010:
            // The amount is separated into three parts that add up to it again: 1000 with `pocjed`
            // 200 and `pocdal` 300 gives 500 here, 300 in the second part and 200 in the third.
            u.dan3010[skupina] += qint64(p.hodnota) - p.pocjed - p.pocdal;
            u.druhaCast3010[skupina] += p.pocdal;
            u.tretiCast3010[skupina] += p.pocjed;
            break;
        case 3011:
        case 3012:
            u.soucet3011[skupina] += p.hodnota;
            break;
        case 3013:
            danZuctovani(p, u);
            break;
        case 3016:
            u.socialni += p.hodnota;
            break;
        case 3019:
            u.duchodove += p.hodnota;
            break;
        case 3025:
            u.zdravotni += p.hodnota;
            break;
        case 3035:
        case 3036:
        case 3037:
        case 3038:
            u.odpocty += p.hodnota;
            break;
        case 3060:
        case 3062:
        case 3063:
            u.slevy += p.hodnota;
            break;
        case 3065:
            u.slevaDeti += p.hodnota;
            break;
        case 3070:
            u.kredit3070 += p.hodnota;
            break;
        case 3075:
            u.kredit3075 += p.hodnota;
            break;
        case 3076:
            u.bonus += p.hodnota;
            u.pocetBonus += p.pocjed;
            break;
        default:
            break;
        }
    }
    return vysledek;
}

qint64 CBoPracMes::GetOdstupneBezZuctovani(bool vsechnyOdkud) const
{
    auto suma = [vsechnyOdkud](const std::list<CBoMzdaS>& seznam, quint16 kod) {
        qint64 s = 0;
        for (const CBoMzdaS& p : seznam) {
            // Stopping here is right only while own items lead the list; with `vsechnyOdkud` the
            // order does not matter.
            if (p.odkud != 0 && !vsechnyOdkud)
                break;
            if (p.kod == kod)
                s += p.hodnota;
        }
        return s;
    };
    qint64 odstupne = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        odstupne += suma(pomerMes.m_mzdy, 1805);
    // The settlement 3013 is subtracted once for the month, after the amounts 1805 of all its
    // relations, and the result may be negative.
    return odstupne - suma(m_dane, 3013);
}

qint32 CBoPracMes::SpocitejStravenkyDny(std::span<const qint32> odpracovano,
                                        std::span<const qint32> norma, qint32 smenaMinut,
                                        qint32 smenaProcent, qint32 dnyCesty)
{
    qint32 dny = 0;
    // Only days present in both arrays are compared, so a shorter one is not read past its end.
    const size_t pocet = std::min(odpracovano.size(), norma.size());
    for (size_t i = 0; i < pocet; ++i) {
        // Without a fixed shift length the required time is a share of the day's norm in parts of
        // ten thousand, rounded half away from zero: a norm of 450 at 3333 gives 149.985, so 150
        // is needed. A non-zero `smenaMinut` takes precedence over the percentage.
        if (smenaMinut == 0 && smenaProcent != 0) {
            const qint64 soucin = qint64(norma[i]) * smenaProcent;
            const qint64 potreba =
                soucin >= 0 ? (soucin + 5000) / 10000 : -((-soucin + 5000) / 10000);
            if (odpracovano[i] >= potreba)
                ++dny;
        } else if (norma[i] != 0 && odpracovano[i] >= smenaMinut) {
            ++dny;
        }
    }
    // Two travel days cancel one counted day, and an odd one is dropped: 20 days with 5 travel
    // days leave 18. The result does not go below 0.
    const qint32 polovinaCest = dnyCesty / 2;
    return dny < polovinaCest ? 0 : dny - polovinaCest;
}

qint32 CBoPracMes::GetStravenkyDny(qint32 smenaMinut, qint32 smenaProcent) const
{
    // One pair of arrays passes through all active relations, so a day is judged once for the
    // month and not once per relation.
    std::array<qint32, 31> odpracovano{};
    std::array<qint32, 31> norma{};
    qint64 cesty = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) < 0)
            continue;
        pomerMes.AddDnyOdpracNorma(0, 0, odpracovano, norma, m_obdobi);
        cesty += pomerMes.SumaSluzebniCesty(m_obdobi, false);
    }
    // The arrays have room for 31 days; cutting them to the month's length keeps the spare slots
    // out of the count, for example the last one in April.
    const std::size_t dnu = std::size_t(GetPocetDnu(m_obdobi.GetMesic(), m_obdobi.GetRok()));
    return SpocitejStravenkyDny(std::span<const qint32>(odpracovano).first(dnu),
                                std::span<const qint32>(norma).first(dnu), smenaMinut, smenaProcent,
                                qint32(cesty));
}

bool CBoPracMes::SumaZakladDane(qint64& suma, CBoZakladDaneCasti& casti) const
{
    suma = 0;
    bool vysledek = false;
    // Before 2009 each relation is asked about its participation; from 2009 on the stored
    // participation lists decide, and a relation missing from m_ucastSoc adds nothing.
    if (!IsObdobiOd2009(m_obdobi)) {
        for (const CBoPomerMes& pomerMes : m_pomery) {
            const CAoPracPomerS* pomer = pomerMes.GetPomer();
            if (!pomer || pomer->GetStavObdobi(m_obdobi) == -2 || !pomerMes.IsPoplatnik())
                continue;
            vysledek = true;
            suma += danCastiPomeru(pomerMes, *this, casti, pomerMes.IsUcastSoc(m_obdobi), 0,
                                   pomerMes.IsUcastZdr());
        }
        return vysledek;
    }
    for (const CBoUcastPomeru& ucast : m_ucastSoc) {
        const CBoPomerMes* pomerMes = FindPomer(ucast.info.cisloPp);
        if (!pomerMes || !pomerMes->IsPoplatnik())
            continue;
        const CAoPojPPInfo& info = ucast.info;
        const bool soc = info.kod1 == 1 && info.kod3 == 1;
        // Pension insurance without sickness insurance.
        const quint8 druh = (info.kod1 == 0 && info.kod2 == 1 && info.kod3 == 1) ? 1 : 0;
        const CBoUcastPomeru* zdravotni = FindUcastZdr(info.cisloPp);
        // No health entry for the relation means no health participation; the relation still
        // contributes to the sum.
        const bool zdr = zdravotni && zdravotni->info.kod2 == 1 && zdravotni->info.kod3 == 1;
        // True says that a taxpayer's relation was found, even if the sum comes out as 0.
        vysledek = true;
        suma += danCastiPomeru(*pomerMes, *this, casti, soc, druh, zdr);
    }
    return vysledek;
}

void CBoPracMes::AddZdanPrispevky(qint64& suma) const
{
    // Adds to the caller's sum, whereas SumaZakladDane clears it first, so when both fill the same
    // variable this one has to run second.
    suma += SumaPolozky3000(false) + SumaPolozky3001(false) + SumaPolozky3002(false);
}
