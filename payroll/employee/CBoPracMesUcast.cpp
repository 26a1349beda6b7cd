/*
 * Answers questions about one employment relation in this month, such as whether it takes part in
 * tax, social or health insurance. Each IsPomer or GetPomer method passes two small functions to
 * pracMesUcastPomeru, which asks the month's own relation if it holds the record's number and
 * falls back to the flags of the record otherwise. The IsAny methods ask only the relations held
 * in the month. Nothing is changed here, so the methods can be called in any order once the
 * month's relations are filled.
 */
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The relation month's answer when the month holds one for the record's number, else the
// record's own answer.
template <class Mesic, class Zaznam>
auto pracMesUcastPomeru(const CBoPracMes& mes, const CAoPracPomerS& pomer, Mesic podleMesice,
                        Zaznam podleZaznamu)
{
    // The month's answer wins even when the record's flags say otherwise. Both functions must
    // return the same type, because the deduced return type allows only one; a mismatch does not
    // compile.
    if (const CBoPomerMes* pomerMes = mes.FindPomer(pomer.cislo_pp))
        return podleMesice(*pomerMes);
    return podleZaznamu(pomer);
}

template <class Mesic> bool pracMesUcastAny(const CBoPracMes& mes, Mesic podleMesice)
{
    // Stops at the first relation that says yes; a month with no relations gives false. A record
    // without a relation in the month is not seen here, though the matching IsPomer method would
    // still answer for it from its flags.
    for (const CBoPomerMes& pomerMes : mes.m_pomery) {
        if (podleMesice(pomerMes))
            return true;
    }
    return false;
}

bool pracMesBitVolny(quint16 slovo, quint16 bit)
{
    // Several flags of the record are opt-outs: a clear bit means yes. Flags 0x0005 thus mean no
    // for tax (0x0004) and social insurance (0x0001) but yes for health insurance (0x0002).
    return (slovo & bit) == 0;
}

} // namespace

bool CBoPracMes::IsPomerUcastDan(const CAoPracPomerS& pomer) const
{
    // An opt-out bit on the record's side, so a record with no flags set takes part.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsPoplatnik(); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0004); });
}

bool CBoPracMes::IsPomerUcastSoc(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsPojSoc(); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0001); });
}

bool CBoPracMes::IsPomerUcastNem(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsPojNemoc(); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0020); });
}

bool CBoPracMes::IsPomerUcastZdr(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsUcastZdr(); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0002); });
}

bool CBoPracMes::IsPomerMinZP(const CAoPracPomerS& pomer) const
{
    // The relation's answer depends on whether the month is past, so that is settled once and
    // captured. The record's bit does not depend on it.
    const bool minuly = IsMinulyMesic(*this);
    return pracMesUcastPomeru(
        *this, pomer, [minuly](const CBoPomerMes& m) { return m.IsMinZP(minuly); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0008); });
}

bool CBoPracMes::IsPomerBonus(const CAoPracPomerS& pomer) const
{
    // Only the relation in the month distinguishes a past month; the fallback bit 0x0010 is again
    // an opt-out.
    const bool minuly = IsMinulyMesic(*this);
    return pracMesUcastPomeru(
        *this, pomer, [minuly](const CBoPomerMes& m) { return m.IsPomerBonus(minuly); },
        [](const CAoPracPomerS& p) { return pracMesBitVolny(p.GetPriznakyUcasti(), 0x0010); });
}

qint32 CBoPracMes::GetPomerProcMinMzdy(const CAoPracPomerS& pomer) const
{
    // The result is a number here, not a yes or no, but the same rule of month first and record
    // second applies.
    const bool minuly = IsMinulyMesic(*this);
    return pracMesUcastPomeru(
        *this, pomer, [minuly](const CBoPomerMes& m) { return m.GetProcMM(minuly); },
        [](const CAoPracPomerS& p) { return p.GetProcMinMzdy(); });
}

bool CBoPracMes::IsPomerZahrSoc(const CAoPracPomerS& pomer) const
{
    // The record answers through its own method rather than through the participation bits, and
    // with no inversion.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsZahrPojSoc(); },
        [](const CAoPracPomerS& p) { return p.IsPriznak40(); });
}

bool CBoPracMes::IsPomerZahrZdr(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsZahrPojZdr(); },
        [](const CAoPracPomerS& p) { return p.IsPriznak80(); });
}

bool CBoPracMes::IsPomerSvatekNahrada(const CAoPracPomerS& pomer) const
{
    // From here the bits work the other way round: the bit must be set for yes, hence the
    // negation. A record with no flags gives false, while the opt-out questions above give true.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsNahradaSvatek(); },
        [](const CAoPracPomerS& p) { return !pracMesBitVolny(p.GetPriznakyUcasti(), 0x1000); });
}

bool CBoPracMes::IsPomerNeuplatnitSlevu(const CAoPracPomerS& pomer) const
{
    // Refusing and claiming the relief are separate bits, 0x0100 here and 0x0200 in
    // IsPomerUplatnitSlevu. With neither set both methods return false, so a false from one does
    // not imply a true from the other.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsSlevaNeuplatnit(); },
        [](const CAoPracPomerS& p) { return !pracMesBitVolny(p.GetPriznakyUcasti(), 0x0100); });
}

bool CBoPracMes::IsPomerUplatnitSlevu(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsSlevaUplatnit(); },
        [](const CAoPracPomerS& p) { return !pracMesBitVolny(p.GetPriznakyUcasti(), 0x0200); });
}

bool CBoPracMes::IsPomerBezNarokuVypoved(const CAoPracPomerS& pomer) const
{
    // This and the next method read two separate reasons for having no claim, bits 0x0400 and
    // 0x0800; either can be set without the other.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsSlevaBezNarokuVypoved(); },
        [](const CAoPracPomerS& p) { return !pracMesBitVolny(p.GetPriznakyUcasti(), 0x0400); });
}

bool CBoPracMes::IsPomerBezNarokuDelka(const CAoPracPomerS& pomer) const
{
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsSlevaBezNaroku3Mesice(); },
        [](const CAoPracPomerS& p) { return !pracMesBitVolny(p.GetPriznakyUcasti(), 0x0800); });
}

quint8 CBoPracMes::GetPomerTypUcasti(const CAoPracPomerS& pomer) const
{
    // The type depends on the period, so both sources get the month's own period and not the
    // current one. The reference is captured only for the length of this call.
    const CAoObdobi& obdobi = GetObdobi();
    return pracMesUcastPomeru(
        *this, pomer, [&obdobi](const CBoPomerMes& m) { return m.GetTypUcasti(obdobi); },
        [&obdobi](const CAoPracPomerS& p) { return p.GetTypUcastiBity(obdobi); });
}

bool CBoPracMes::IsPomerDruhUcasti1(const CAoPracPomerS& pomer) const
{
    const CAoObdobi& obdobi = GetObdobi();
    return pracMesUcastPomeru(
        *this, pomer, [&obdobi](const CBoPomerMes& m) { return m.IsMalyRozsah(obdobi); },
        [&obdobi](const CAoPracPomerS& p) { return p.IsDruhUcasti1(obdobi); });
}

bool CBoPracMes::IsPomerUcastSocMes(const CAoPracPomerS& pomer) const
{
    // This asks other methods than IsPomerUcastSoc does on both sides, so the two answers can
    // differ for the same relation.
    return pracMesUcastPomeru(
        *this, pomer, [](const CBoPomerMes& m) { return m.IsMesicNemocTuzemske(); },
        [](const CAoPracPomerS& p) { return p.IsUcastNemDomaci(); });
}

bool CBoPracMes::IsAnyUcastSoc() const
{
    // Uses the same question as the month side of IsPomerUcastSoc, with no regard to the period.
    return pracMesUcastAny(*this, [](const CBoPomerMes& m) { return m.IsPojSoc(); });
}

bool CBoPracMes::IsAnyUcastNem() const
{
    return pracMesUcastAny(*this, [](const CBoPomerMes& m) { return m.IsPojNemoc(); });
}

bool CBoPracMes::IsAnyUcastZdr() const
{
    return pracMesUcastAny(*this, [](const CBoPomerMes& m) { return m.IsUcastZdr(); });
}

bool CBoPracMes::IsAnyMinZP() const
{
    // Settled before the loop, as it is the same for all relations of the month.
    const bool minuly = IsMinulyMesic(*this);
    return pracMesUcastAny(*this, [minuly](const CBoPomerMes& m) { return m.IsMinZP(minuly); });
}

bool CBoPracMes::IsAnyUcastSocNem() const
{
    const CAoObdobi& obdobi = GetObdobi();
    // Unlike IsAnyUcastSoc, this passes the month's period to the relation, so the two must not be
    // swapped.
    return pracMesUcastAny(*this, [&obdobi](const CBoPomerMes& m) { return m.IsUcastSoc(obdobi); });
}

bool CBoPracMes::IsAnyDuchBezNem() const
{
    const CAoObdobi& obdobi = GetObdobi();
    // One such relation is enough, even when others in the month answer differently.
    return pracMesUcastAny(
        *this, [&obdobi](const CBoPomerMes& m) { return m.IsUcastJenDuchodove(obdobi); });
}
