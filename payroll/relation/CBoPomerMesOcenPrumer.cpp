// Items priced by the average hourly earnings and the top-ups to the minimum and guaranteed
// wage of the relation month. Amounts are computed from exact integer products and divided
// once, so a rate in hundredths never goes through a floating-point rounding.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/ZarucenaMzda.h"

#include <cstdlib>

namespace {

// Prices wage and absence items by average earnings and works out how far the month's pay falls
// short of the minimum or guaranteed wage. The legal amounts pass through a shared fraction type,
// which callers read either unrounded or rounded up to crowns. Which formula applies depends on
// the worked-time source of item 6000. The pricing steps and the summed pay walk only the leading
// items of origin 0, so the lists must keep those first. SpoctiDoplatky uses that sum, so the
// items counting toward it must be priced beforehand.
constexpr quint16 kOcenPrumerMinMzda = 1600;
constexpr quint16 kOcenPrumerZarucena = 1022;
// Summation bit of a component that counts toward the minimum-wage comparison.
constexpr quint32 kOcenPrumerDoMinMzdy = 0x80;

quint8 ocenPrumerVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // A month without a context yields 0 here instead of a call through a null pointer.
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : quint8(0);
}

// A fraction of crowns kept exact until it is rounded.
struct OcenPrumerZlomek
{
    // The default is 0/1, a valid zero. The denominator is expected to be positive, since the
    // rounding takes the sign from the numerator alone.
    qint64 citatel = 0;
    qint64 jmenovatel = 1;

    double Hodnota() const { return jmenovatel == 0 ? 0.0 : double(citatel) / double(jmenovatel); }
    // Rounded up in magnitude to whole crowns.
    qint32 NahoruKc() const
    {
        if (jmenovatel == 0)
            return 0;
        // Integer division cuts toward zero and the remainder only shows whether something was
        // cut. So 1001/100 becomes 11, 1000/100 stays 10 and -1001/100 becomes -11.
        const qint64 cele = citatel / jmenovatel;
        const qint64 zbytek = citatel % jmenovatel;
        if (zbytek == 0)
            return qint32(cele);
        return qint32(citatel > 0 ? cele + 1 : cele - 1);
    }
};

// The worked-time source of item 6000 (bits 8 to 15 of `pocjed`); 0 without the item.
int ocenPrumerZdroj(const CBoPomerMes& mes)
{
    quint8 zdroj = 0;
    quint8 rozvrh = 0;
    // Only the source is wanted; `rozvrh` merely receives an output of the call.
    mes.GetUvazek(&rozvrh, nullptr, nullptr, &zdroj);
    return zdroj;
}

// WO' (worked and unpaid-absence minutes of the time summaries) and F' (the month's fund).
void ocenPrumerCasy(const CBoPomerMes& mes, qint64& odpracovano, qint64& fond)
{
    qint32 hodnota = 0;
    qint32 sazba = 0;
    qint32 neplacene = 0;
    mes.GetOdpracovano(&hodnota, &sazba, nullptr, nullptr, nullptr, nullptr);
    mes.GetPrescasyDalsi(&neplacene);
    // Unpaid absence is added to the worked minutes, so it raises the legal wage that the pay is
    // compared with. The sum is made in 64 bits.
    odpracovano = qint64(hodnota) + neplacene;
    fond = sazba;
}

COleDateTime ocenPrumerPrvniDen(const CAoObdobi& obdobi)
{
    // Legal rates are looked up for the first day of the month, so one rate holds for the whole
    // month.
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

// The wage of the time worked by the source: 1 the hours at `hodinova` (hundredths), 0 and 2
// the monthly `mesicni` (crowns) shared by the Monday-to-Friday fund.
OcenPrumerZlomek ocenPrumerOdprac(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                  qint32 hodinova, qint32 mesicni)
{
    const int zdroj = ocenPrumerZdroj(mes);
    qint64 odpracovano = 0;
    qint64 fond = 0;
    ocenPrumerCasy(mes, odpracovano, fond);
    // The divisor removes three scales: hundredths of a crown, minutes per hour and a share in
    // ten-thousandths. A share of 10000, a rate of 5000 and 600 minutes give 30000000000 /
    // 60000000 = 500 crowns.
    if (zdroj == 1)
        return {qint64(podil) * hodinova * odpracovano, qint64(100) * 60 * 10000};
    if (zdroj == 0 || zdroj == 2) {
        const qint32 minuty = mes.GetStanPracDobaDenne(obdobi);
        const qint64 fondPoPa = CBoPomerMes::GetFondPoPa(obdobi, quint16(minuty));
        // A month without a fund gives zero instead of a fraction with a zero denominator.
        if (fondPoPa == 0)
            return {0, 1};
        // With the full share of 10000, a monthly 8000 and 4800 worked minutes out of a fund of
        // 9600, the result is 4000 crowns.
        return {qint64(podil) * mesicni * odpracovano, qint64(10000) * fondPoPa};
    }
    // Any other source has no legal wage to compare with and gives zero.
    return {0, 1};
}

// The wage of the month's whole fund by the source.
OcenPrumerZlomek ocenPrumerFond(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                qint32 hodinova, qint32 mesicni)
{
    const int zdroj = ocenPrumerZdroj(mes);
    if (zdroj == 1) {
        qint64 odpracovano = 0;
        qint64 fond = 0;
        ocenPrumerCasy(mes, odpracovano, fond);
        // The same scales as for worked time, but with the fund in place of the minutes worked.
        return {qint64(podil) * hodinova * fond, qint64(100) * 60 * 10000};
    }
    if (zdroj == 0 || zdroj == 2) {
        quint8 rozvrh = 0;
        qint32 uvazek = 0;
        mes.GetUvazek(&rozvrh, nullptr, &uvazek);
        const qint32 minuty = mes.GetStanPracDobaDenne(obdobi);
        // The monthly amount is reduced by the ratio of `uvazek` to the daily working time: 240
        // against 480 minutes turns 8000 into 4000. If either is not positive, the reduction is
        // left out and the monthly amount counts whole.
        if (uvazek > 0 && minuty > 0)
            return {qint64(podil) * mesicni * uvazek, qint64(10000) * minuty};
        return {qint64(podil) * mesicni, 10000};
    }
    return {0, 1};
}

// Whether the item still lies in the wage list (the compute steps between the time sums and
// the top-ups may have erased it).
CBoMzdaS* ocenPrumerPlatna(CBoPomerMes& mes, CBoMzdaS* polozka)
{
    if (!polozka)
        return nullptr;
    // The pointer is only compared with the addresses of the items still in the list and is not
    // read through, since the item behind it may be gone.
    for (CBoMzdaS& m : mes.m_mzdy)
        if (&m == polozka)
            return polozka;
    return nullptr;
}

// round(a x minutes / 60 x percentage / 10000) in crowns for an average `a` in hundredths per
// hour.
qint32 ocenPrumerProcento(qint64 prumer, qint64 minuty, qint64 procento)
{
    // For an average of 12000 (120 crowns an hour), 480 minutes and 10000 (100 %) this gives
    // 57600000000 / 60000000 = 960 crowns; with 6000 (60 %) it gives 576. Multiplying in 64 bits
    // before the single division avoids rounding in between.
    return qint32(DeleniZaokr(prumer * minuty * procento, qint64(60) * 10000 * 100));
}

} // namespace

// Adds the amounts of the items whose component has the summation bit. Negative amounts lower the
// sum, and without a context it is 0.
qint64 CBoPomerMes::SumaDoMinMzdy() const
{
    if (!FindKontext())
        return 0;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint64 suma = 0;
    for (const CBoMzdaS& m : m_mzdy) {
        // Relies on the origin 0 items standing first; later items are not looked at.
        if (m.odkud != 0)
            break;
        if (slozky.GetInfSumace(m.kod) & kOcenPrumerDoMinMzdy)
            suma += m.hodnota;
    }
    return suma;
}

namespace {

qint32 ocenPrumerPodil(const CBoPomerMes& mes, qint32 podil, bool minuly)
{
    // A share of 0 means none was entered, and the month's own percentage is taken instead.
    return podil == 0 ? mes.GetProcMM(minuly) : podil;
}

// Uses the hourly minimum adjusted to the daily working time. The hourly rate matters for source 1
// only, as sources 0 and 2 work from the monthly amount.
OcenPrumerZlomek ocenPrumerMinOdprac(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                     bool minuly)
{
    const COleDateTime den = ocenPrumerPrvniDen(obdobi);
    return ocenPrumerOdprac(mes, obdobi, ocenPrumerPodil(mes, podil, minuly),
                            GetMinimalniMzdaHodUvazek(den, mes.GetStanPracDobaDenne(obdobi)),
                            GetMinimalniMzda(den));
}

// The guaranteed wage of the work group comes from the statutory table, not from the minima of
// the firm's tariff tables: a new firm's tariff editions hold only their first and last class, so
// most work groups would find no minimum there and get no top-up, which the statute requires.
OcenPrumerZlomek ocenPrumerZarOdprac(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                     quint16 skupina, bool minuly)
{
    const COleDateTime den = ocenPrumerPrvniDen(obdobi);
    return ocenPrumerOdprac(
        mes, obdobi, ocenPrumerPodil(mes, podil, minuly),
        GetZarucenaMzdaHodUvazek(skupina, den, mes.GetStanPracDobaDenne(obdobi)),
        GetZarucenaMzda(skupina, den));
}

// Takes the hourly minimum without adjusting it to the working time, so it can differ from
// ocenPrumerMinOdprac for source 1 only.
OcenPrumerZlomek ocenPrumerStatOdprac(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                      bool minuly)
{
    const COleDateTime den = ocenPrumerPrvniDen(obdobi);
    return ocenPrumerOdprac(mes, obdobi, ocenPrumerPodil(mes, podil, minuly),
                            GetMinimalniMzdaHod(den), GetMinimalniMzda(den));
}

OcenPrumerZlomek ocenPrumerMinFond(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32 podil,
                                   bool minuly, bool uvazek)
{
    const COleDateTime den = ocenPrumerPrvniDen(obdobi);
    // The choice affects source 1 only; for sources 0 and 2 both variants give the same amount.
    const qint32 hodinova = uvazek
                                ? GetMinimalniMzdaHodUvazek(den, mes.GetStanPracDobaDenne(obdobi))
                                : GetMinimalniMzdaHod(den);
    return ocenPrumerFond(mes, obdobi, ocenPrumerPodil(mes, podil, minuly), hodinova,
                          GetMinimalniMzda(den));
}

} // namespace

// The unrounded value, for callers that go on calculating; GetMinMzdaPlna rounds the same fraction
// up to whole crowns.
double CBoPomerMes::GetMinMzdaOdprac(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerMinOdprac(*this, obdobi, podil, minuly).Hodnota();
}

qint32 CBoPomerMes::GetMinMzdaPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerMinOdprac(*this, obdobi, podil, minuly).NahoruKc();
}

qint32 CBoPomerMes::GetDoplatekMinMzdy(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    // Pay above the minimum gives no negative top-up: a minimum of 8000 against a sum of 7400
    // gives 600, against 8500 it gives 0.
    const qint64 rozdil = GetMinMzdaPlna(obdobi, podil, minuly) - SumaDoMinMzdy();
    return qint32(std::max<qint64>(0, rozdil));
}

double CBoPomerMes::GetZarucenaMzdaOdprac(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                                          bool minuly) const
{
    return ocenPrumerZarOdprac(*this, obdobi, podil, skupina, minuly).Hodnota();
}

qint32 CBoPomerMes::GetZarucenaMzdaPlna(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                                        bool minuly) const
{
    return ocenPrumerZarOdprac(*this, obdobi, podil, skupina, minuly).NahoruKc();
}

qint32 CBoPomerMes::GetDoplatekZarucene(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                                        bool minuly) const
{
    // Compares with the same sum as the minimum-wage top-up, so an amount already in an item that
    // carries the summation bit reduces this one.
    const qint64 rozdil = GetZarucenaMzdaPlna(obdobi, podil, skupina, minuly) - SumaDoMinMzdy();
    return qint32(std::max<qint64>(0, rozdil));
}

double CBoPomerMes::GetMinMzdaOdpracStat(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerStatOdprac(*this, obdobi, podil, minuly).Hodnota();
}

qint32 CBoPomerMes::GetMinMzdaStatPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerStatOdprac(*this, obdobi, podil, minuly).NahoruKc();
}

double CBoPomerMes::GetMinMzdaFond(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerMinFond(*this, obdobi, podil, minuly, false).Hodnota();
}

// Rounds up the wage for the month's whole fund, whatever was really worked.
qint32 CBoPomerMes::GetMinMzdaFondPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerMinFond(*this, obdobi, podil, minuly, false).NahoruKc();
}

double CBoPomerMes::GetMinMzdaFondUvazek(const CAoObdobi& obdobi, qint32 podil, bool minuly) const
{
    return ocenPrumerMinFond(*this, obdobi, podil, minuly, true).Hodnota();
}

qint32 CBoPomerMes::GetMinMzdaFondUvazekPlna(const CAoObdobi& obdobi, qint32 podil,
                                             bool minuly) const
{
    return ocenPrumerMinFond(*this, obdobi, podil, minuly, true).NahoruKc();
}

double CBoPomerMes::GetPolovinaMinMzdy(const CAoObdobi& obdobi) const
{
    // The amounts are those of January of the year, whichever month is asked for, so a change of
    // the minimum during the year has no effect.
    const CAoObdobi leden(1, obdobi.GetRok());
    const COleDateTime prvniLedna = ocenPrumerPrvniDen(leden);
    // The halving is done for years from 2006 on; the branches for earlier years return their
    // amount without halving it here.
    if (obdobi.GetRok() >= 2006)
        return GetMinimalniMzda(prvniLedna) / 2.0;
    // With no relation, or a negative state for January, there is no share to go by and the full
    // 10000 is used.
    if (!m_pomer || m_pomer->GetStavObdobi(leden) < 0)
        return GetMinimalniMzdaUvazekKc(leden, 10000);
    const bool minuly = IsObdobiPredAktualnim(obdobi);
    const qint32 podil = GetProcMM(minuly);
    // IsPomerBonus is the test of the minimum-wage flag (item 6000's 0x0040, else the relation's).
    qint32 vysledek = 0;
    if (IsPomerBonus(minuly)) {
        vysledek = GetMinimalniMzdaUvazekKc(leden, podil);
    } else {
        vysledek = GetMinMzdaStatPlna(leden, podil, minuly);
        // If no worked time gives an amount, the wage of the whole fund stands in for it; if that
        // is zero too, the final return falls back to the full monthly minimum.
        if (vysledek == 0)
            vysledek = GetMinMzdaFondPlna(leden, podil, minuly);
    }
    return vysledek == 0 ? GetMinimalniMzda(prvniLedna) : vysledek;
}

// Prices the absences first and then the 2xxx items of the wage list with the same rules and the
// same average.
void CBoPomerMes::SpoctiNahradyPrumerem(const CAoObdobi& obdobi, bool minuly)
{
    const bool nezacal = m_pomer != nullptr && m_pomer->GetStavObdobi(obdobi) == -2;
    // The value -1 marks an average not yet fetched. It is obtained when the first item needs it,
    // so a month without such items makes no look-up, and a negative result counts as 0.
    qint32 prumer = -1;
    auto getPrumer = [&]() -> qint64 {
        if (prumer < 0)
            GetNahradaZaMinuty(0, obdobi, &prumer);
        return std::max<qint32>(prumer, 0);
    };
    auto ocenit = [&](CBoMzdaS& n) {
        // In state -2 the amount of each item handled is cleared whatever its computation, while
        // its days and minutes stay.
        if (nezacal) {
            n.hodnota = 0;
            return;
        }
        const quint8 vypocet = ocenPrumerVypocet(FindKontext(), n.kod);
        switch (vypocet) {
        case Vypocet::DOVPR_DNY_HOD:
            // With the flag set, the days in `sazba` are the input and the minutes are derived
            // from them and stored. Without it, the minutes already in `pocjed` are priced.
            if (n.informace & 0x0002) {
                const qint32 minuty = GetMinutyPulDnu(n.sazba);
                n.hodnota = ocenPrumerProcento(getPrumer(), minuty, 10000);
                n.pocjed = minuty;
            } else {
                n.hodnota = ocenPrumerProcento(getPrumer(), n.pocjed, 10000);
            }
            break;
        case Vypocet::LDOV_DNY_HOD:
        case Vypocet::PLDOV_DNY_HOD: {
            // The days are determined while the item still holds its old values; `sazba` and
            // `pocjed` are overwritten only afterwards.
            const qint32 dny = UrciDnyProplaceneDovolene(n, vypocet, obdobi, minuly);
            const qint32 minuty = GetMinutyPulDnu(dny);
            n.hodnota = ocenPrumerProcento(getPrumer(), minuty, 10000);
            n.sazba = dny;
            n.pocjed = minuty;
            n.pocdal = 0;
            break;
        }
        case Vypocet::PROC_NEODPRUMV:
            // Here `sazba` is a percentage in hundredths, so 6000 pays 60 % of the average.
            n.hodnota = ocenPrumerProcento(getPrumer(), n.pocjed, n.sazba);
            break;
        // Items with another computation keep the amount they already have.
        default:
            break;
        }
    };
    for (CBoNeprS& n : m_neprit) {
        if (n.odkud != 0)
            break;
        ocenit(n);
    }
    // The 2xxx items entered as wage items (leave paid out among them) share the wage list.
    for (CBoMzdaS& m : m_mzdy) {
        if (m.odkud != 0)
            break;
        // Wage items outside 2000 to 2999 are passed over, even in state -2.
        if (m.kod >= 2000 && m.kod <= 2999)
            ocenit(m);
    }
}

// The result depends on the month, the items and the average alone; the other parameters are not
// read.
void CBoPomerMes::SpoctiProcentaPrumeru(const CAoObdobi& obdobi, double pomer, qint32 w, qint32 wo,
                                        qint32 wn, qint32 f, qint32 u, bool minuly)
{
    Q_UNUSED(pomer);
    Q_UNUSED(w);
    Q_UNUSED(wo);
    Q_UNUSED(wn);
    Q_UNUSED(f);
    Q_UNUSED(u);
    Q_UNUSED(minuly);
    const bool nezacal = m_pomer != nullptr && m_pomer->GetStavObdobi(obdobi) == -2;
    qint32 prumer = -1;
    auto getPrumer = [&]() -> qint64 {
        if (prumer < 0)
            GetNahradaZaMinuty(0, obdobi, &prumer);
        return std::max<qint32>(prumer, 0);
    };
    for (CBoMzdaS& m : m_mzdy) {
        if (m.odkud != 0)
            break;
        // In state -2 the amount of every origin 0 wage item is cleared, including those not
        // priced by the average.
        if (nezacal) {
            m.hodnota = 0;
            continue;
        }
        switch (ocenPrumerVypocet(FindKontext(), m.kod)) {
        case Vypocet::PROC_ODPRUMV:
        case Vypocet::PROC_PRUMV:
        case Vypocet::PRPROC_PRUMV:
        case Vypocet::POHOTMI_PROC_PRUMV:
        case Vypocet::PROC_PRES_PRUMV:
        case Vypocet::PROC_NAD_PRUMV:
            // Minutes from `pocjed` times the percentage in hundredths from `sazba`.
            m.hodnota = ocenPrumerProcento(getPrumer(), m.pocjed, m.sazba);
            break;
        case Vypocet::RCASUKOL_HODPLUS:
        case Vypocet::RPREUKOL_HODPLUS:
            // Only flagged items are priced here. Their minutes are the low 16 bits of `pocjed`
            // read as a signed number, so whatever the upper half holds must be cut off first.
            if (m.informace & 0x0002)
                m.hodnota = ocenPrumerProcento(getPrumer(), qint16(m.pocjed & 0xFFFF), 10000);
            break;
        case Vypocet::RCASUKOL_HODMINS:
        case Vypocet::RPREUKOL_HODMINS:
            // The same calculation as for the additions, entered as a deduction by its sign.
            if (m.informace & 0x0002)
                m.hodnota = -ocenPrumerProcento(getPrumer(), qint16(m.pocjed & 0xFFFF), 10000);
            break;
        case Vypocet::PROC_SMENPRUMV: {
            // A(low half of D x 6000) / 10000 is the average times the low half / 100.
            const qint64 dolni = quint32(m.pocdal) & 0xFFFF;
            // The cast to unsigned keeps the shift from spreading a sign bit into the upper half.
            const qint64 horni = quint32(m.pocdal) >> 16;
            // The rate is rounded and stored first, and the amount is then computed from the
            // rounded rate. An average of 12000 with a low half of 50 gives a rate of 6000, and a
            // high half of 5000 then gives 30 crowns.
            m.sazba = qint32(DeleniZaokr(getPrumer() * dolni, 100));
            m.hodnota = qint32(DeleniZaokr(qint64(m.sazba) * horni, qint64(10000) * 100));
            break;
        }
        default:
            break;
        }
    }
}

void CBoPomerMes::SpoctiDoplatky(const CAoObdobi& obdobi, double pomer, CBoMzdaS* jina1600,
                                 CBoMzdaS* auto1600, CBoMzdaS* jina1022, CBoMzdaS* auto1022,
                                 bool minuly)
{
    Q_UNUSED(pomer);
    const int zdroj = ocenPrumerZdroj(*this);
    // All four pointers are checked before any is read, because a pointer to an erased item must
    // not be followed.
    jina1600 = ocenPrumerPlatna(*this, jina1600);
    auto1600 = ocenPrumerPlatna(*this, auto1600);
    jina1022 = ocenPrumerPlatna(*this, jina1022);
    auto1022 = ocenPrumerPlatna(*this, auto1022);

    // The `jina1600` item takes precedence and receives the amounts; `auto1600` is computed only
    // when the other is absent.
    if (CBoMzdaS* p = jina1600 ? jina1600 : auto1600) {
        // Sources from 3 up have no legal wage here, so the amounts are cleared and the automatic
        // item goes.
        bool smazat = zdroj >= 3;
        if (zdroj < 3) {
            const qint32 podil = p->sazba;
            const qint32 doplatek = GetDoplatekMinMzdy(obdobi, podil, minuly);
            p->hodnota = doplatek;
            // The full minimum wage is kept beside the top-up, in hundredths of a crown.
            p->pocjed = GetMinMzdaPlna(obdobi, podil, minuly) * 100;
            p->pocdal = 0;
            smazat = doplatek == 0;
        } else {
            p->hodnota = 0;
            p->pocjed = 0;
            p->pocdal = 0;
        }
        // Only the automatic item is ever removed, even when the zero top-up was computed on the
        // other one. RemoveMzda gets a copy because a reference to the item would dangle once it
        // is erased.
        if (smazat && auto1600 && auto1600->kod == kOcenPrumerMinMzda)
            RemoveMzda(CBoMzdaS(*auto1600));
    }

    // This step follows the 1600 one on purpose of order: the pay is summed again, so a 1600
    // amount just written or removed counts if its component carries the summation bit.
    if (CBoMzdaS* p = jina1022 ? jina1022 : auto1022) {
        bool smazat = zdroj >= 3;
        if (zdroj < 3) {
            const qint32 podil = p->sazba;
            // The work group sits in the upper 16 bits of `pocjed`, so 0x00030000 means group 3.
            // That is why `pocjed` is left alone here and the full guaranteed wage goes to
            // `pocdal`.
            const quint16 skupina = quint16(quint32(p->pocjed) >> 16);
            const qint32 doplatek = GetDoplatekZarucene(obdobi, podil, skupina, minuly);
            p->hodnota = doplatek;
            p->pocdal = GetZarucenaMzdaPlna(obdobi, podil, skupina, minuly) * 100;
            smazat = doplatek == 0;
        } else {
            p->hodnota = 0;
            p->pocdal = 0;
        }
        // As with 1600, a zero top-up removes the automatic item only, and by a copy.
        if (smazat && auto1022 && auto1022->kod == kOcenPrumerZarucena)
            RemoveMzda(CBoMzdaS(*auto1022));
    }
}
