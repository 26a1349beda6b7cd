// How much of a wage item enters a base named by a summation bit: the amount, the monthly or
// annual rate scaled to the part of the month worked, or nothing, by the method of its
// component. Whether the component belongs to the base at all is the caller's decision.

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The group says which field of the item is read and how. Mesicni and Rocni scale a rate by the
// coefficient, Sazba takes the rate unscaled, and the others take the amount, some of them giving
// zero for certain bits.
enum class ZakladSkupina
{
    Nula,
    Mesicni,
    Sazba,
    Rocni,
    Prescas,
    Ukol,
    Pohotovost,
    Pripravenost,
    ProcPlatu,
    Castka
};

// The first matching test wins, so the order of the tests is part of the rule. Without a
// coefficient the monthly, rate and annual groups turn into Castka, so such a caller is never told
// to read a rate.
ZakladSkupina zakladSkupina(int vypocet, bool sKoeficientem)
{
    // These two methods enter a base only in the calculation with a coefficient; without one they
    // count as nothing.
    if (vypocet == Vypocet::CASOV_PROC_HOD || vypocet == Vypocet::MUKOL_PROC_HOD)
        return sKoeficientem ? ZakladSkupina::Pohotovost : ZakladSkupina::Nula;
    // The ranges compare the numeric values of the Vypocet constants, so renumbering them or
    // inserting one in between changes what enters a base. The last condition has no upper end: a
    // new method numbered above DANE_SLEVAPOJ gives zero until it is excepted here.
    if (vypocet == Vypocet::NEZADAN || vypocet == Vypocet::VOJ_KC || vypocet == Vypocet::VOJPR_KC ||
        (vypocet >= Vypocet::DANE_DOPL_POJ && vypocet <= Vypocet::INT_VOJPR_MINNE) ||
        (vypocet >= Vypocet::INT_NAHR_MINZK && vypocet <= Vypocet::DANE_PRIJEM_POJ) ||
        vypocet == Vypocet::DANE_ZVYSENI_POJ || vypocet == Vypocet::SRAZKY_SRAZKAOSR ||
        vypocet == Vypocet::INT_KRATD_MINZKPUL || vypocet == Vypocet::SRAZKY_PROCCIS_PRJ ||
        vypocet == Vypocet::SRAZKY_KCKUS_STRAV ||
        (vypocet >= Vypocet::DANE_DOPLAT_DANPOJ && vypocet < Vypocet::PROC_PRES_PRUMV) ||
        vypocet >= Vypocet::DANE_SLEVAPOJ)
        return ZakladSkupina::Nula;
    if (IsVypocet(vypocet, VypocetSkupina::MesicniMzda))
        return sKoeficientem ? ZakladSkupina::Mesicni : ZakladSkupina::Castka;
    if (IsVypocet(vypocet, VypocetSkupina::CastkaMesice))
        return sKoeficientem ? ZakladSkupina::Sazba : ZakladSkupina::Castka;
    switch (vypocet) {
    case Vypocet::KCS_ROKINT:
        return sKoeficientem ? ZakladSkupina::Rocni : ZakladSkupina::Castka;
    case Vypocet::PRHOD:
    case Vypocet::NADHOD:
    case Vypocet::PRHOD_KL:
    case Vypocet::NADHOD_KL:
        return ZakladSkupina::Prescas;
    case Vypocet::PROC_HOD:
    case Vypocet::PROC_HODPLAT:
        return ZakladSkupina::Pohotovost;
    case Vypocet::POHOTNA_PROC_HOD:
    case Vypocet::POHOTMI_PROC_HOD:
        return ZakladSkupina::Pripravenost;
    case Vypocet::PROC_PLATU:
        return ZakladSkupina::ProcPlatu;
    default:
        break;
    }
    // These ranges depend on the numbering of the constants as well. Unlike plain Castka, this
    // group gives nothing for bit 0x800.
    if (vypocet == Vypocet::KCS_PRHOD || vypocet == Vypocet::KCS_NADHOD ||
        vypocet == Vypocet::KCS_PRUKOL || vypocet == Vypocet::KCS_NADUKOL ||
        (vypocet >= Vypocet::DAVKA_JEDNORAZ && vypocet <= Vypocet::VYSLEDEK_PRIJEM) ||
        (vypocet >= Vypocet::KCS_PRHOD_KL && vypocet <= Vypocet::KCS_NADUKOL_KL) ||
        (vypocet >= Vypocet::KCS_PRNHOD && vypocet <= Vypocet::KCS_NADNHOD_KL) ||
        (vypocet >= Vypocet::VYSLVALUTA_CISTA && vypocet <= Vypocet::VAL_NADHOD_KL))
        return ZakladSkupina::Ukol;
    // A method that no test names enters with its full amount, not with zero.
    return ZakladSkupina::Castka;
}

// The hourly-based groups: the amount, except for the bases their work does not enter.
qint64 zakladHodinovy(ZakladSkupina skupina, quint32 bit, qint32 hodnota)
{
    // Widened before the multiplication, because an amount of 30,000,000 times 100 no longer fits
    // in 32 bits. The factor brings the amount to the same scale as the rates.
    const qint64 castka = qint64(hodnota) * 100;
    switch (skupina) {
    case ZakladSkupina::Nula:
        return 0;
    case ZakladSkupina::Prescas:
        // The comparisons here are with the whole word, so `bit` is expected to hold one summation
        // bit; a combination such as 0x900 would match neither value and give the full amount.
        return bit == 0x100 || bit == 0x800 ? 0 : castka;
    case ZakladSkupina::Pohotovost:
        return bit == 0x200 || bit == 0x800 ? 0 : castka;
    case ZakladSkupina::Pripravenost:
        return bit == 0x1000 || bit == 0x800 ? 0 : castka;
    case ZakladSkupina::ProcPlatu:
        // The exception to the single-bit comparisons: both 0x04 and 0x10 must be set for zero,
        // and either of them alone gives the amount.
        return (bit & 0x14) == 0x14 || bit == 0x800 ? 0 : castka;
    case ZakladSkupina::Ukol:
        return bit == 0x800 ? 0 : castka;
    default:
        return castka;
    }
}

// A rate scaled by the coefficient, rounded half away from zero, optionally to whole hundreds.
qint64 zakladSkalovany(qint32 sazba, double koeficient, bool naStovky)
{
    // The division comes before the rounding and the multiplication after it. A rate of 2512345
    // with coefficient 0.5 gives 12561.725, rounded to 12562 and returned as 1256200; without the
    // rounding to hundreds it would be 1256173.
    if (naStovky)
        return RoundToInt64(double(sazba) * koeficient / 100.0) * 100;
    return RoundToInt64(double(sazba) * koeficient);
}

} // namespace

qint64 CBoSlozkyStav::GetZakladKoruny(const HodnotyMzdy& mzda, quint32 bit, double koeficient) const
{
    // Classified with a coefficient, so the three rate groups can occur and have to be handled in
    // the switch before the rest goes to zakladHodinovy.
    const ZakladSkupina skupina = zakladSkupina(GetVypocet(mzda.kod), true);
    // A fixed amount, or a coefficient of exactly 1, takes the full rate.
    const bool cela = koeficient == 1.0 || IsInfSumace2000(CAoObdobi(), mzda.kod);
    switch (skupina) {
    case ZakladSkupina::Mesicni:
        // Even the full rate passes through the rounding: 2512345 with a coefficient of 1 becomes
        // 2512300. GetZakladHodnota returns it unrounded.
        return zakladSkalovany(mzda.sazba, cela ? 1.0 : koeficient, true);
    case ZakladSkupina::Sazba:
        // The coefficient is left out on purpose of the group: the rate enters whole however
        // little of the month was worked.
        return zakladSkalovany(mzda.sazba, 1.0, true);
    case ZakladSkupina::Rocni:
        // The annual method has its rate in `pocdal`, not in `sazba`.
        return zakladSkalovany(mzda.pocdal, cela ? 1.0 : koeficient, true);
    default:
        return zakladHodinovy(skupina, bit, mzda.hodnota);
    }
}

// Chooses the group and the field just as GetZakladKoruny does but keeps the last two digits. A
// change of the choice in one of them has to be made in the other, or the two results differ by
// more than rounding.
qint64 CBoSlozkyStav::GetZakladHodnota(const HodnotyMzdy& mzda, quint32 bit,
                                       double koeficient) const
{
    const ZakladSkupina skupina = zakladSkupina(GetVypocet(mzda.kod), true);
    const bool cela = koeficient == 1.0 || IsInfSumace2000(CAoObdobi(), mzda.kod);
    switch (skupina) {
    case ZakladSkupina::Mesicni:
        // The full rate is returned as the integer it is, without a pass through floating point.
        return cela ? mzda.sazba : zakladSkalovany(mzda.sazba, koeficient, false);
    case ZakladSkupina::Sazba:
        return mzda.sazba;
    case ZakladSkupina::Rocni:
        return cela ? mzda.pocdal : zakladSkalovany(mzda.pocdal, koeficient, false);
    default:
        return zakladHodinovy(skupina, bit, mzda.hodnota);
    }
}

qint64 CBoSlozkyStav::GetZakladBezKoeficientu(const HodnotyMzdy& mzda, quint32 bit) const
{
    // With `false` no rate group can come back, so every result is either the amount times 100 or
    // zero, and zakladHodinovy alone is enough.
    return zakladHodinovy(zakladSkupina(GetVypocet(mzda.kod), false), bit, mzda.hodnota);
}

// The result is 0 on every path; the values come back through the three references. For a method
// that the switch does not list they stay as the caller set them, so the caller must initialise
// them.
int CBoSlozkyStav::GetHodnotyMzdy(const HodnotyMzdy& mzda, qint64& castka, qint32& druha,
                                  qint32& pocet) const
{
    // Only the low 16 bits hold the count, read as a signed number: 65535 in them means -1. The
    // higher bits are dropped.
    const qint32 pocjed16 = qint16(mzda.pocjed & 0xFFFF);
    switch (GetVypocet(mzda.kod)) {
    case Vypocet::KCS_MES:
    case Vypocet::KCS:
    case Vypocet::KCS_ODHOD:
    case Vypocet::KCS_ODUKOL:
    case Vypocet::PROC_ODPRUMV:
    case Vypocet::KCS_PLUSMIN:
    case Vypocet::TARIF_MES:
    case Vypocet::TARIF_ODHOD:
    case Vypocet::KCS_MESINT:
    case Vypocet::VALUTA_MES:
    case Vypocet::VALUTA:
    case Vypocet::KCS_MESODHOD:
    case Vypocet::KCS_ODNHOD:
    case Vypocet::TARIFZA_MES:
    case Vypocet::TARIFZV_MES:
    case Vypocet::TARIF_MESINT:
    case Vypocet::TARIFZA_MESINT:
    case Vypocet::TARIFZV_MESINT:
    case Vypocet::RCASUKOL_HODPLUS:
    case Vypocet::RPREUKOL_HODPLUS:
    case Vypocet::KCSNAHRN_MESODPR:
    case Vypocet::TARPR_MESINT:
    case Vypocet::TARPRZA_MESINT:
    case Vypocet::PROC_NEODPRUMV:
    case Vypocet::PROC_PRES_PRUMV:
    case Vypocet::PROC_NAD_PRUMV:
        castka = qint64(mzda.hodnota) * 100;
        druha = mzda.sazba;
        pocet = pocjed16;
        break;
    case Vypocet::KCS_CTVRTL:
    case Vypocet::KCS_RDALSIPL:
        castka = qint64(mzda.hodnota) * 100;
        druha = mzda.sazba;
        // These two methods report no count, even when the item has one.
        pocet = 0;
        break;
    case Vypocet::RCASUKOL_HODMINS:
    case Vypocet::RPREUKOL_HODMINS:
        castka = qint64(mzda.hodnota) * 100;
        // Only the rate and the count change sign here; the amount is passed on with the sign it
        // has in the item.
        druha = -mzda.sazba;
        pocet = -pocjed16;
        break;
    case Vypocet::RPREUKOL_HODPRES:
        // Zeros are written explicitly, unlike the default branch, which leaves the caller's
        // values alone.
        castka = 0;
        druha = 0;
        pocet = 0;
        break;
    case Vypocet::KCS_ROKINT:
        castka = qint64(mzda.hodnota) * 100;
        // The second value is the annual rate from `pocdal`, matching the Rocni group above.
        druha = mzda.pocdal;
        pocet = pocjed16;
        break;
    default:
        break;
    }
    return 0;
}

namespace {

// The values are given by position, so the order must follow the fields of HodnotyMzdy. Several of
// them are plain numbers, and a swap of two would compile and give wrong amounts.
CBoSlozkyStav::HodnotyMzdy zakladHodnotyPolozky(const CBoMzdaS& mzda)
{
    return CBoSlozkyStav::HodnotyMzdy{mzda.kod, mzda.hodnota, mzda.sazba, mzda.pocjed, mzda.pocdal};
}

} // namespace

qint64 CBoSlozkyStav::GetZakladKoruny(const CBoMzdaS& mzda, quint32 bit, double koeficient) const
{
    // The conversion yields HodnotyMzdy, which selects the other overload. The overloads for
    // CBoMzdaS only convert, so the rules stay in one place for stored items and for loose values.
    return GetZakladKoruny(zakladHodnotyPolozky(mzda), bit, koeficient);
}

qint64 CBoSlozkyStav::GetZakladHodnota(const CBoMzdaS& mzda, quint32 bit, double koeficient) const
{
    return GetZakladHodnota(zakladHodnotyPolozky(mzda), bit, koeficient);
}

qint64 CBoSlozkyStav::GetZakladBezKoeficientu(const CBoMzdaS& mzda, quint32 bit) const
{
    return GetZakladBezKoeficientu(zakladHodnotyPolozky(mzda), bit);
}

int CBoSlozkyStav::GetHodnotyMzdy(const CBoMzdaS& mzda, qint64& castka, qint32& druha,
                                  qint32& pocet) const
{
    return GetHodnotyMzdy(zakladHodnotyPolozky(mzda), castka, druha, pocet);
}
