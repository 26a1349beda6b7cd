// Pricing of the relation month's wage items by the calculation method of their component.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/CBoPreteceniPolozky.h"

namespace {

// The yearly marker of the additional salary paid (item 6063, numbered by the year's last two
// digits) and its bits for May, June, November and December.
constexpr quint16 kOceneniZnacka = 6063;

// Months other than the four give 0, so that clearing this bit or setting it leaves the marker as
// it was.
quint16 oceneniBitMesice(quint8 mesic)
{
    switch (mesic) {
    case 5:
        return 0x0100;
    case 6:
        return 0x0200;
    case 11:
        return 0x0400;
    case 12:
        return 0x0800;
    default:
        return 0;
    }
}

// Goes through quint32 so that the shift brings in zeros: the result is 0 to 65535 even for a
// negative `j`. A `j` of 0x13880002 gives 0x1388, which is 5000.
qint32 oceneniHorni(qint32 j)
{
    return qint32(quint32(j) >> 16);
}

// The lower half is read as unsigned too, so a `j` of -1 gives 65535 and not -1.
qint32 oceneniDolni(qint32 j)
{
    return j & 0xFFFF;
}

// Without a month context there is no component table to ask, and the method comes back as 0.
quint8 oceneniVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : quint8(0);
}

// A bonus of `b` crowns over `n` quarters: the later quarters get equal shares, the month's
// quarter the rest.
void oceneniCtvrtleti(qint32 b, qint32 n, qint32& q1, qint32& q2, qint32& q3, qint32& q4)
{
    // The shares are cut by integer division and the first quarter takes what is left, so the
    // parts add up to `b` exactly: 100 crowns over 3 quarters give 34, 33 and 33, and -100 gives
    // -34, -33 and -33. The shares are added to the quarters, so the caller must start them at
    // zero. A count outside 1 to 4 distributes nothing.
    switch (n) {
    case 1:
        q1 += b;
        break;
    case 2:
        q1 += b - b / 2;
        q2 += b / 2;
        break;
    case 3:
        q1 += b - 2 * (b / 3);
        q2 += b / 3;
        q3 += b / 3;
        break;
    case 4:
        q1 += b - 3 * (b / 4);
        q2 += b / 4;
        q3 += b / 4;
        q4 += b / 4;
        break;
    default:
        break;
    }
}

// Away from zero to whole hundreds of crowns.
qint32 oceneniNaStovky(qint32 b)
{
    // The remainder has the sign of `b`, so subtracting it moves towards zero and the hundred then
    // moves away: 1230 becomes 1300 and -1230 becomes -1300.
    const qint32 zbytek = b % 100;
    // A whole hundred has to leave here, or 1200 would be raised to 1300.
    if (zbytek == 0)
        return b;
    return b > 0 ? b - zbytek + 100 : b - zbytek - 100;
}

// The context must not be null. The item's `sazba` is not an input: callers overwrite it with the
// result, and pricing the item again converts from `cislo_obj` and `pocdal` once more instead of
// converting a converted rate.
qint32 oceneniNaKc(const CBoMesicKontext* kontext, const CBoMzdaS& m, const CAoObdobi& obdobi)
{
    return kontext->GetValutyStav().PrepocetNaKc(m.cislo_obj, obdobi, m.pocdal);
}

} // namespace

// The plain case of the percentage form: 10000 is the whole rate.
qint32 CBoPomerMes::GetCastkaZaHodiny(const CAoObdobi& obdobi, quint16 kod, bool vyjimka,
                                      qint32 sazba, double pomer, qint32 jednotky,
                                      qint32 zaklad) const
{
    return GetCastkaZaHodinyProc(obdobi, kod, vyjimka, sazba, 10000, pomer, jednotky, zaklad);
}

// The amount is units x rate / base, so `jednotky` and `zaklad` must be in the same unit. With a
// rate of 2000000, a ratio of 0.5, 4800 units and a base of 9600, the reduced rate is 1000000 and
// 500000 goes to the rounding.
qint32 CBoPomerMes::GetCastkaZaHodinyProc(const CAoObdobi&, quint16 kod, bool vyjimka, qint32 sazba,
                                          qint32 procento, double pomer, qint32 jednotky,
                                          qint32 zaklad) const
{
    // The component's "not reduced by the working-time ratio" (summation bit 0x2000), as the
    // component definition sets it and the wage bases read it.
    const bool bezKraceni =
        vyjimka && FindKontext() && GetKontext().GetSlozkyStav().IsInfSumace2000(CAoObdobi(), kod);
    // The ratio is left out when both the caller permits the exception and the component carries
    // the bit; either one alone still reduces the rate.
    double r = bezKraceni ? double(sazba) : sazba * pomer;
    // The product stays a double up to the end, so that the amount is rounded once and not at each
    // step.
    r = r * procento / 10000;
    // A month without a fund prices to 0 instead of dividing by zero.
    if (zaklad < 1)
        return 0;
    return RoundKoruny(double(jednotky) * r / zaklad);
}

// Prices the leading items of `m_mzdy` in place. The quarters are added to, and `nalezeno` and
// `pozadovano` are written when a target item is met, so the caller must initialise all of them.
// `cil` goes in as the gross amount to try and is used up by the first target item, so it has to
// be set again before another run.
void CBoPomerMes::SpoctiMzdy(const CAoObdobi& obdobi, double pomer, qint32& cil, quint8& cilDruh,
                             bool& nalezeno, qint32& pozadovano, qint32 w, qint32 wo, qint32 wn,
                             qint32 f, qint32 u, qint32& q1, qint32& q2, qint32& q3, qint32& q4,
                             bool minuly)
{
    Q_UNUSED(wn);
    const quint8 cisloZnacky = quint8(obdobi.rok % 100);
    quint16 znacka = 0;
    if (!minuly) {
        if (const CBoMzdaS* z = FindPolozka(0, kOceneniZnacka, cisloZnacky))
            znacka = z->informace;
        // This month's bit is dropped first and set again below if a salary is still due, so a
        // repeated run can withdraw it. A stored 0x0300 becomes 0x0100 in June; the bits of other
        // months stay.
        znacka &= quint16(~oceneniBitMesice(obdobi.mesic));
    }

    // Stands when the month has no target item.
    cilDruh = Vypocet::VYSLEDEK_CISTA;
    bool cilNalezen = false;
    const bool nezacal = m_pomer != nullptr && m_pomer->GetStavObdobi(obdobi) == -2;
    // An amount out of range names the item whose pricing it was.
    const CBoMzdaS* ocenovana = nullptr;
    try {
        for (CBoMzdaS& m : m_mzdy) {
            ocenovana = &m;
            // The items with `odkud` 0 must come first in the list: the first other one ends the
            // pricing.
            if (m.odkud != 0)
                break;
            if (nezacal) {
                m.hodnota = 0;
                continue;
            }
            const qint32 s = m.sazba;
            const qint32 j = m.pocjed;
            const quint8 vypocet = oceneniVypocet(FindKontext(), m.kod);
            switch (vypocet) {
            case Vypocet::KCS_MES:
                m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, true, s, pomer, wo, f);
                // The units are replaced by the minutes actually priced, so the item shows what
                // its amount was computed from.
                m.pocjed = wo;
                break;
            case Vypocet::KCS:
            case Vypocet::KCS_ODUKOL:
            case Vypocet::KCS_PRUKOL:
            case Vypocet::KCS_NADUKOL:
            case Vypocet::KCS_NHOD:
            case Vypocet::KCS_PLUSMIN:
            case Vypocet::KCS_PRUKOL_KL:
            case Vypocet::KCS_NADUKOL_KL:
            case Vypocet::KCS_ODDOHODA:
                m.hodnota = RoundKoruny(s);
                break;
            case Vypocet::RCASUKOL_HODPLUS:
            case Vypocet::RPREUKOL_HODPLUS:
                // With bit 0x0002 set the item keeps the amount it already has.
                if (!(m.informace & 0x0002))
                    m.hodnota = RoundKoruny(s);
                break;
            case Vypocet::RCASUKOL_HODMINS:
            case Vypocet::RPREUKOL_HODMINS:
                if (!(m.informace & 0x0002))
                    m.hodnota = -RoundKoruny(s);
                break;
            case Vypocet::KCS_ODHOD:
            case Vypocet::KCS_PRHOD:
            case Vypocet::KCS_NADHOD:
            case Vypocet::KCS_HOD:
            case Vypocet::KCS_PRHOD_KL:
            case Vypocet::KCS_NADHOD_KL:
                // `j` is in minutes and `s` is a rate per hour. The conversion to double comes
                // before the product, which could leave the range of qint32: 300000 x 9600 already
                // does.
                m.hodnota = RoundKoruny(double(s) * j / 60);
                break;
            case Vypocet::KCS_ODNHOD:
            case Vypocet::KCS_PRNHOD:
            case Vypocet::KCS_NADNHOD:
            case Vypocet::KCS_PRNHOD_KL:
            case Vypocet::KCS_NADNHOD_KL:
                // For these methods the minutes are in the upper half of the units.
                m.hodnota = RoundKoruny(double(s) * oceneniHorni(j) / 60);
                break;
            case Vypocet::SAZ_HOD:
                m.hodnota = RoundKoruny(double(s) * wo / 60);
                m.pocjed = wo;
                break;
            case Vypocet::SAZ_NHOD:
                m.hodnota = RoundKoruny(double(s) * u / 60);
                m.pocjed = u;
                break;
            case Vypocet::KCS_SMENU:
            case Vypocet::KCS_JED:
                // The units are in hundredths: a `j` of 250 is two and a half times `s`.
                m.hodnota = RoundKoruny(double(s) * j / 100);
                break;
            case Vypocet::PROC_KCS:
                m.hodnota = RoundKoruny(double(s) * j / 10000);
                break;
            case Vypocet::VALUTA_MES: {
                const qint32 a = oceneniNaKc(FindKontext(), m, obdobi);
                m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, true, a, pomer, wo, f);
                m.sazba = a;
                m.pocjed = wo;
                break;
            }
            case Vypocet::VALUTA: {
                const qint32 a = oceneniNaKc(FindKontext(), m, obdobi);
                m.hodnota = RoundKoruny(a);
                m.sazba = a;
                break;
            }
            case Vypocet::VAL_PRHOD:
            case Vypocet::VAL_NADHOD:
            case Vypocet::VAL_PRHOD_KL:
            case Vypocet::VAL_NADHOD_KL: {
                const qint32 a = oceneniNaKc(FindKontext(), m, obdobi);
                m.hodnota = RoundKoruny(double(a) * j / 60);
                m.sazba = a;
                break;
            }
            case Vypocet::KCS_CTVRTL: {
                // The upper half of the units is a share per ten thousand, 5000 being half of `s`;
                // the lower half is the number of quarters. The amount is rounded before it is
                // split, so the quarters add up to the item's amount.
                const qint32 b = RoundKoruny(double(s) * oceneniHorni(j) / 10000);
                m.hodnota = b;
                oceneniCtvrtleti(b, oceneniDolni(j), q1, q2, q3, q4);
                break;
            }
            case Vypocet::KCS_RDALSIPL: {
                // In a past month the item keeps its amount, and neither the quarters nor the
                // marker get anything from it.
                if (minuly)
                    break;
                qint32 b = RoundKoruny(double(s) * oceneniHorni(j) / 10000);
                if (m.informace & 0x0002)
                    b = oceneniNaStovky(b);
                if ((m.informace & 0x0004) && m_pomer != nullptr) {
                    // The sum runs from the start of the current half-year up to this month:
                    // January to May for May, July to November for November. Below 65 the bonus is
                    // dropped after its rounding, so no marker bit and no quarter shares follow
                    // from it.
                    const CAoObdobi zacatek(obdobi.mesic <= 6 ? 1 : 7, obdobi.rok);
                    if (m_pomer->SumMesSouhrn(43, GetObdobiKod(zacatek), GetObdobiKod(obdobi)) < 65)
                        b = 0;
                }
                m.hodnota = b;
                if (b > 0)
                    znacka |= oceneniBitMesice(obdobi.mesic);
                oceneniCtvrtleti(b, oceneniDolni(j), q1, q2, q3, q4);
                break;
            }
            case Vypocet::KCS_MESODHOD:
                m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, true, s, pomer, j, f);
                break;
            case Vypocet::KCSNAHRN_MESODPR:
                m.hodnota = GetCastkaZaHodiny(obdobi, m.kod, true, s, pomer, w, f);
                m.pocjed = w;
                break;
            case Vypocet::KCS_DOMINMZDY:
                // Clears both amount and units, so that nothing from an earlier pricing is left in
                // the item.
                m.hodnota = 0;
                m.pocjed = 0;
                break;
            case Vypocet::TARIF_DOMINMZDY:
                m.hodnota = 0;
                m.pocdal = 0;
                break;
            case Vypocet::RPREUKOL_HODPRES:
                m.hodnota = 0;
                m.sazba = 0;
                break;
            case Vypocet::NAKLADYSCZ_PROC:
                m.hodnota = 0;
                break;
            case Vypocet::VYSLEDEK_CISTA:
            case Vypocet::VYSLEDEK_PRIJEM:
            case Vypocet::VYSLVALUTA_CISTA:
            case Vypocet::VYSLVALUTA_PRIJEM:
                // Only the first target item receives the gross amount tried by the search.
                if (vypocet == Vypocet::VYSLVALUTA_CISTA || vypocet == Vypocet::VYSLVALUTA_PRIJEM)
                    m.sazba = oceneniNaKc(FindKontext(), m, obdobi);
                // A foreign-currency target has its rate converted by now, so the required amount
                // below is read in crowns.
                m.hodnota = cil;
                cil = 0;
                // A flag is needed because `cil` may be 0 from the start and so cannot tell the
                // first target from the later ones. A negative requirement counts as 0.
                if (!cilNalezen) {
                    cilNalezen = true;
                    pozadovano = std::max(0, RoundKoruny(m.sazba));
                    cilDruh = vypocet;
                    nalezeno = true;
                }
                break;
            default:
                // The result is ignored: an item whose method is not handled there either keeps
                // its amount.
                OcenMzduZakladem(m, vypocet, obdobi, pomer, wo, wn, f);
                break;
            }
        }
    } catch (const CZulpasException&) {
        const CBoMesicKontext* kontext = FindKontext();
        // The exception is replaced by one carrying the item's code and the relation's number.
        // Items priced before it keep their new amounts, while the marker below is not updated.
        throw CBoPreteceniPolozky(ocenovana ? ocenovana->kod : quint16(0), GetCisloPomeru(),
                                  kontext ? &kontext->GetSlozkyStav() : nullptr);
    }

    if (minuly)
        return;
    if (CBoMzdaS* z = FindPolozka(0, kOceneniZnacka, cisloZnacky)) {
        if (znacka != 0) {
            z->informace = znacka;
        } else {
            // The lookup gives a pointer but erasing needs an iterator, so the item is found again
            // by its address. The loop must stop after the erase, which invalidates the iterator.
            for (auto it = m_polozky.begin(); it != m_polozky.end(); ++it)
                if (&*it == z) {
                    m_polozky.erase(it);
                    break;
                }
        }
    } else if (znacka != 0) {
        CBoMzdaS nova;
        nova.informace = znacka;
        nova.kod = kOceneniZnacka;
        nova.cislo = cisloZnacky;
        AddPolozka(nova);
    }
}

// Splits the amounts already stored in the items without pricing them again, so it must run after
// the pricing. The quarters are added to, not reset.
void CBoPomerMes::RozdelCtvrtletniOdmeny(qint32& q1, qint32& q2, qint32& q3, qint32& q4) const
{
    for (const CBoMzdaS& m : m_mzdy) {
        if (m.odkud != 0)
            break;
        const quint8 vypocet = oceneniVypocet(FindKontext(), m.kod);
        if (IsVypocet(vypocet, VypocetSkupina::Ctvrtletni))
            oceneniCtvrtleti(m.hodnota, oceneniDolni(m.pocjed), q1, q2, q3, q4);
    }
}

void CBoPomerMes::SpoctiCastkyNepritomnosti(const CAoObdobi& obdobi, bool minuly)
{
    const bool nezacal = m_pomer != nullptr && m_pomer->GetStavObdobi(obdobi) == -2;
    // The amount methods of a 2xxx item, an absence or one entered among the wage items.
    const auto ocenit = [&](CBoMzdaS& n, quint8 vypocet) {
        switch (vypocet) {
        case Vypocet::KCS:
        case Vypocet::KCS_PLUSMIN:
            n.hodnota = RoundKoruny(n.sazba);
            break;
        case Vypocet::DAVKA_JEDNORAZ:
            // The one-off benefit 2800 is no longer paid by the employer from 2010.
            if ((n.kod == 2800 && obdobi.rok >= 2010) || (n.informace & 0x0004) || n.pocjed < 0)
                n.hodnota = 0;
            else
                n.hodnota = RoundKoruny(n.sazba);
            break;
        case Vypocet::DOVPR_DNY_KC:
            // For paid-out and returned leave the amount is taken from `pocjed`, not from the
            // rate; returned leave enters with the opposite sign.
            n.hodnota = RoundKoruny(n.pocjed);
            break;
        case Vypocet::DOVVR_DNY_KC:
            n.hodnota = -RoundKoruny(n.pocjed);
            break;
        case Vypocet::VALUTA:
            n.sazba = oceneniNaKc(FindKontext(), n, obdobi);
            n.hodnota = RoundKoruny(n.sazba);
            break;
        case Vypocet::DOVKR_DNY:
        case Vypocet::SLUZ_DNY_HOD:
            n.hodnota = 0;
            break;
        default:
            break;
        }
    };
    // One current 2xxx item: nothing before the relation begins; the military-service refunds
    // at the average, outside a past month; the others by their amount method.
    const auto ocenitPolozku = [&](CBoMzdaS& n) {
        if (nezacal) {
            n.hodnota = 0;
            return;
        }
        const quint8 vypocet = oceneniVypocet(FindKontext(), n.kod);
        // A past month leaves these refunds with the amount they have.
        if (vypocet == Vypocet::VOJ_KC || vypocet == Vypocet::VOJPR_KC) {
            if (!minuly)
                SpoctiNahraduVojSluzby(obdobi, n);
            return;
        }
        ocenit(n, vypocet);
    };
    for (CBoNeprS& n : m_neprit) {
        if (n.odkud != 0)
            break;
        ocenitPolozku(n);
    }
    // The 2xxx items entered as wage items (leave paid out or returned, the one-off benefit)
    // and the military-service refunds share the wage list.
    for (CBoMzdaS& m : m_mzdy) {
        if (m.odkud != 0)
            break;
        // `SpoctiMzdy` walks the same items but has no amount for methods such as the one-off
        // benefit or paid-out leave; those get it here.
        if (m.kod >= 2000 && m.kod <= 2999)
            ocenitPolozku(m);
    }
}

// Clears the first matching item 6001 number 1 of the given origin. It is removed if no rate,
// units or cost assignment remain in it; with `pocjed` at 480, say, it stays with a zero amount.
void CBoPomerMes::ZrusOdpracovano(quint8 odkud)
{
    for (auto it = m_polozky.begin(); it != m_polozky.end(); ++it) {
        if (it->odkud != odkud || it->kod != 6001 || it->cislo != 1)
            continue;
        it->hodnota = 0;
        it->pocdal = 0;
        if (it->sazba == 0 && it->pocjed == 0 && it->cislo_stred == 0 && it->cislo_cinnost == 0 &&
            it->cislo_zakazka == 0)
            m_polozky.erase(it);
        // One item at most is handled, and leaving here also keeps the loop from stepping an
        // erased iterator.
        return;
    }
}

// Returns the amount required by the first target item, or 0 when there is none. `cil` is used up
// as in `SpoctiMzdy`.
qint32 CBoPomerMes::SpoctiMzdyACtvrtleti(const CAoObdobi& obdobi, double pomer, qint32& cil,
                                         quint8& cilDruh, qint32 w, qint32 wo, qint32 wn, qint32 f,
                                         qint32 u, bool minuly)
{
    bool nalezeno = false;
    qint32 pozadovano = 0;
    // The pricing adds to the quarters, so they must start at zero.
    qint32 q[4] = {0, 0, 0, 0};
    SpoctiMzdy(obdobi, pomer, cil, cilDruh, nalezeno, pozadovano, w, wo, wn, f, u, q[0], q[1], q[2],
               q[3], minuly);
    // For a past month the quarter shares are computed but not stored.
    if (!minuly)
        ZapisCtvrtleti(obdobi, q[0], q[1], q[2], q[3]);
    return pozadovano;
}
