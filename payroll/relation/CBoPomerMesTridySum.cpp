// Totals of a relation month's items chosen by the catalogue's classification, by method or by
// code (whole crowns, plain or scaled by the working-time ratio; units; monthly slots), and
// the relation's texts of the word-processor merge record built from them.

#include "common/CAoAutomatPrac.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/rules/PracovniDoba.h"

#include <algorithm>

namespace {

// Stands in when no positive default is passed, when the daily time comes out as zero, and as the
// fallback value handed to GetPracDoba.
constexpr qint32 kTridySumVychoziDenniDoba = 480;

// An empty list contains nothing. Callers for which an empty list means "no restriction" must test
// for that before they ask.
bool tridySumObsahuje(const auto& seznam, auto hodnota)
{
    return std::find(seznam.begin(), seznam.end(), hodnota) != seznam.end();
}

// Shared by the plain and the scaled amount, so that both treat the same methods as monthly.
bool tridySumMesicniKc(int vypocet)
{
    return IsVypocet(quint8(vypocet), VypocetSkupina::MesicniMzda | VypocetSkupina::CastkaMesice);
}

// The whole-crown amount of an item by its method, truncated toward zero.
qint64 tridySumKcMesic(const CBoSlozkyStav& slozky, const CBoMzdaS& m)
{
    const int vypocet = slozky.GetVypocet(m.kod);
    // This method keeps its amount in `pocdal`, the monthly ones in `sazba`. Integer division
    // drops the hundredths on both sides of zero: 12399 gives 123 and -12399 gives -123. An item
    // of any other method adds 0.
    if (vypocet == Vypocet::KCS_ROKINT)
        return m.pocdal / 100;
    return tridySumMesicniKc(vypocet) ? m.sazba / 100 : 0;
}

// The same scaled by the working-time ratio unless the amount is fixed (methods of a plain
// amount, or a component with summation bit 0x2000).
qint64 tridySumKcMesicUvazek(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                             const CBoMzdaS& m, double pomer)
{
    const int vypocet = slozky.GetVypocet(m.kod);
    // Tested before the monthly groups, so a method that belongs to both is still taken unscaled.
    if (vypocet == Vypocet::KCS || vypocet == Vypocet::KCS_PLUSMIN || vypocet == Vypocet::VALUTA ||
        IsVypocet(quint8(vypocet), VypocetSkupina::Ctvrtletni))
        return m.sazba / 100;
    if (vypocet != Vypocet::KCS_ROKINT && !tridySumMesicniKc(vypocet))
        return 0;
    const qint32 hodnota = vypocet == Vypocet::KCS_ROKINT ? m.pocdal : m.sazba;
    if (slozky.IsInfSumace2000(obdobi, m.kod))
        return hodnota / 100;
    // The ratio is applied before the division by 100 and the result goes through RoundToInt64:
    // 12399 at ratio 0.5 is handed over as 61.995. The fixed branches truncate instead, so a ratio
    // of 1.0 need not give the same crown as they do.
    return RoundToInt64(pomer * double(hodnota) / 100.0);
}

// The first own calendar with code 1, or null. The pointer leads into the month's own list, so it
// holds only while that entry stays there.
const CAoPomerKalendarS* tridySumKalendar(const CBoPomerMes& mes)
{
    for (const CAoPomerKalendarS& k : mes.m_kalendare) {
        if (k.odkud == 0 && k.kod == 1)
            return &k;
    }
    return nullptr;
}

// Walks the three lists the amount sums read: the own wage items (other origins only without
// `jenAktualni`), then the absence and the absence-wage items of origin 0.
template <class Pridat> qint32 tridySumKc(const CBoPomerMes& mes, bool jenAktualni, Pridat&& pridat)
{
    // Summed in 64 bits and narrowed at the end; the total itself must fit 32 bits.
    qint64 suma = 0;
    // Skips foreign items instead of stopping at them, so the order of the list does not matter
    // here, unlike in tridySumJednotky.
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.kod >= 1000 && m.kod <= 1999 && (m.odkud == 0 || !jenAktualni))
            suma += pridat(m);
    }
    for (const CBoNeprS& n : mes.m_neprit) {
        if (n.odkud == 0)
            suma += pridat(n);
    }
    // A second pass over the same list. The code ranges do not overlap, so no item is added twice,
    // and `jenAktualni` does not open this pass to other origins.
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.kod >= 2000 && m.kod <= 2999 && m.odkud == 0)
            suma += pridat(m);
    }
    return qint32(suma);
}

// Walks the own wage items for the unit sums, up to the first item of another origin unless
// `vsechny`.
template <class Pridat>
qint32 tridySumJednotky(const CBoPomerMes& mes, bool vsechny, Pridat&& pridat)
{
    qint64 suma = 0;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        // Relies on the own items standing first; with `vsechny` the order is irrelevant.
        if (!vsechny && m.odkud != 0)
            break;
        if (m.kod >= 1000 && m.kod <= 1999)
            suma += pridat(m);
    }
    return qint32(suma);
}

// The units of an item: the value field its method's layout pairs with the units key 8.
qint64 tridySumJednotkyPolozky(const CBoSlozkyStav& slozky, const CBoMzdaS& m)
{
    // A zero field means that the method has no units, and the item then adds nothing.
    const quint32 pole = slozky.GetDruhPole(slozky.GetVypocet(m.kod), 8);
    return pole ? m.GetHodnota(qint32(pole)) : 0;
}

// The twelve signed 16-bit monthly slots of a month item, from..to.
qint64 tridySumSloty(const CBoMzdaS& m, int od, int do_)
{
    // A start outside 1 to 12 gives 0, while an end beyond 12 is cut to 12. An end before the
    // start leaves the loop empty.
    if (od < 1 || od > 12)
        return 0;
    // Each 32-bit field holds two months, the odd one in the low half and the even one in the high
    // half. Slots 3 and 4 both map to index 1, `pocjed`: 3 reads its low half and 4 its high half.
    const std::array<qint32, 6> pole = {m.sazba,       m.pocjed,        m.hodnota,
                                        m.cislo_stred, m.cislo_cinnost, qint32(m.cislo_zakazka)};
    qint64 suma = 0;
    for (int slot = od; slot <= std::min(do_, 12); ++slot) {
        const quint32 hodnota = quint32(pole[(slot - 1) / 2]);
        // The shift is done unsigned, and the cast to 16 bits brings the sign back: 0xFFF6 counts
        // as -10.
        suma += qint16(slot % 2 ? hodnota & 0xFFFF : hodnota >> 16);
    }
    return suma;
}

} // namespace

// `bit` may be a mask of several bits; one bit in common with the component's statistics word is
// enough to select the item.
qint32 CBoPomerMes::SumaKcStatist(const CBoSlozkyStav& slozky, quint32 bit, bool jenAktualni,
                                  const CAoObdobi&) const
{
    return tridySumKc(*this, jenAktualni, [&](const CBoMzdaS& m) -> qint64 {
        return (slozky.GetInfStatist(m.kod) & bit) ? tridySumKcMesic(slozky, m) : 0;
    });
}

qint32 CBoPomerMes::SumaKcStatistUvazek(const CBoSlozkyStav& slozky, quint32 bit, bool jenAktualni,
                                        const CAoObdobi& obdobi) const
{
    return tridySumKc(*this, jenAktualni, [&](const CBoMzdaS& m) -> qint64 {
        if (!(slozky.GetInfStatist(m.kod) & bit))
            return 0;
        // Scaling and rounding happen per item, before the addition, so the total can differ from
        // the scaled sum of the plain amounts.
        return tridySumKcMesicUvazek(slozky, obdobi, m, GetPomerUvazku());
    });
}

// The two lists restrict together: an item must pass both. An empty list restricts nothing, so two
// empty lists take every item that tridySumKc walks.
qint32 CBoPomerMes::SumaKcVyber(const CBoSlozkyStav& slozky, const std::vector<quint8>& vypocty,
                                const std::vector<quint16>& kody, bool jenAktualni,
                                const CAoObdobi&) const
{
    return tridySumKc(*this, jenAktualni, [&](const CBoMzdaS& m) -> qint64 {
        if (!vypocty.empty() && !tridySumObsahuje(vypocty, slozky.GetVypocet(m.kod)))
            return 0;
        if (!kody.empty() && !tridySumObsahuje(kody, m.kod))
            return 0;
        return tridySumKcMesic(slozky, m);
    });
}

qint32 CBoPomerMes::SumaKcVyberUvazek(const CBoSlozkyStav& slozky,
                                      const std::vector<quint8>& vypocty,
                                      const std::vector<quint16>& kody, bool jenAktualni,
                                      const CAoObdobi& obdobi) const
{
    return tridySumKc(*this, jenAktualni, [&](const CBoMzdaS& m) -> qint64 {
        if (!vypocty.empty() && !tridySumObsahuje(vypocty, slozky.GetVypocet(m.kod)))
            return 0;
        if (!kody.empty() && !tridySumObsahuje(kody, m.kod))
            return 0;
        return tridySumKcMesicUvazek(slozky, obdobi, m, GetPomerUvazku());
    });
}

qint32 CBoPomerMes::SumaJednotekVypocet(const CBoSlozkyStav& slozky, quint8 vypocet,
                                        bool vsechny) const
{
    return tridySumJednotky(*this, vsechny, [&](const CBoMzdaS& m) -> qint64 {
        return slozky.GetVypocet(m.kod) == vypocet ? tridySumJednotkyPolozky(slozky, m) : 0;
    });
}

// Membership is tested once per item, so a code repeated in the list does not count twice. An
// empty list gives 0.
qint32 CBoPomerMes::SumaJednotekKody(const CBoSlozkyStav& slozky, std::vector<quint16> kody,
                                     bool vsechny) const
{
    return tridySumJednotky(*this, vsechny, [&](const CBoMzdaS& m) -> qint64 {
        return tridySumObsahuje(kody, m.kod) ? tridySumJednotkyPolozky(slozky, m) : 0;
    });
}

// Here one match in either list is enough, and empty lists select nothing, the opposite of
// SumaKcVyber.
qint32 CBoPomerMes::SumaJednotekVyber(const CBoSlozkyStav& slozky, std::vector<quint8> vypocty,
                                      std::vector<quint16> kody, bool vsechny) const
{
    return tridySumJednotky(*this, vsechny, [&](const CBoMzdaS& m) -> qint64 {
        const bool vybrana =
            tridySumObsahuje(vypocty, slozky.GetVypocet(m.kod)) || tridySumObsahuje(kody, m.kod);
        return vybrana ? tridySumJednotkyPolozky(slozky, m) : 0;
    });
}

// A position not needed can repeat another code or hold one outside 1000 to 1999, as the walk
// leaves such codes out.
qint32 CBoPomerMes::SumaJednotekPetKodu(const CBoSlozkyStav& slozky, quint16 kod1, quint16 kod2,
                                        quint16 kod3, quint16 kod4, quint16 kod5,
                                        bool vsechny) const
{
    return SumaJednotekKody(slozky, {kod1, kod2, kod3, kod4, kod5}, vsechny);
}

// Reads the low 16 bits of `pocjed` as a signed number, adding it for method `plus` and
// subtracting it for `minus`. If both name the same method, it is added. A `pocjed` of 0x0003FFFE
// counts as -2 here and as 3 in SumaJednotekRozdilHorni.
qint32 CBoPomerMes::SumaJednotekRozdil(const CBoSlozkyStav& slozky, quint8 plus, quint8 minus,
                                       const CAoObdobi&, bool vsechny) const
{
    return tridySumJednotky(*this, vsechny, [&](const CBoMzdaS& m) -> qint64 {
        const quint8 vypocet = slozky.GetVypocet(m.kod);
        const qint16 hodiny = qint16(quint32(m.pocjed) & 0xFFFF);
        return vypocet == plus ? hodiny : vypocet == minus ? -hodiny : 0;
    });
}

qint32 CBoPomerMes::SumaJednotekRozdilHorni(const CBoSlozkyStav& slozky, quint8 plus, quint8 minus,
                                            const CAoObdobi&, bool vsechny) const
{
    return tridySumJednotky(*this, vsechny, [&](const CBoMzdaS& m) -> qint64 {
        const quint8 vypocet = slozky.GetVypocet(m.kod);
        // Same rule as in SumaJednotekRozdil, on the high half of the field.
        const qint16 hodiny = qint16(quint32(m.pocjed) >> 16);
        return vypocet == plus ? hodiny : vypocet == minus ? -hodiny : 0;
    });
}

qint32 CBoPomerMes::SumaMesicniHodnoty(quint16 kod, quint16 rok, int od, int do_,
                                       bool vsechny) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& m : m_polozky) {
        if (!vsechny && m.odkud != 0)
            break;
        // The item number holds the last two digits of the year: 2009 is looked up as 9. Several
        // items that match are added together.
        if (m.kod == kod && m.cislo == rok % 100)
            suma += tridySumSloty(m, od, do_);
    }
    return qint32(suma);
}

// Writes the relation's texts first, then collects working time, tariff class and amounts in
// `mesic` and hands that over in one call at the end.
void CBoPomerMes::FillAutomatPomer(CAoAutomatPrac& zaznam, const CAoAutomatPomer& pomerTexty,
                                   const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                   const CBoTTarifStav& tarify, qint32 vychoziDenniDoba,
                                   const CAoParamDDX& param) const
{
    zaznam.FillPomer(pomerTexty);

    CAoAutomatPomerMesic mesic;
    const CBoMzdaS* p = FindPolozka6000();
    CAoUvazekPolozka uvazek;
    uvazek.hodnota = 0;
    if (p) {
        // The kind of the working-time arrangement sits in bits 16 to 23 of `pocjed`.
        uvazek.druh = quint8((quint32(p->pocjed) >> 16) & 0xFF);
        uvazek.hodnota = p->hodnota;
        uvazek.sazba = p->sazba;
    }
    const CAoPomerKalendarS* kalendar = tridySumKalendar(*this);
    TydenniRozvrh rozvrh{};
    if (kalendar) {
        for (int i = 0; i < 7; ++i)
            rozvrh[i] = kalendar->minsmena[i];
        // An individual week without its own daily time takes a fifth of the week.
        if (uvazek.druh == 2 && uvazek.sazba == 0)
            uvazek.sazba = GetTydenniSoucet(rozvrh) / 5;
    }

    // The set daily working time: the firm's default, the regime of the month, or the
    // relation's own.
    const qint32 stanPdoba = GetPomer() ? GetPomer()->stan_pdoba : 0;
    const qint32 vychozi = vychoziDenniDoba > 0 ? vychoziDenniDoba : kTridySumVychoziDenniDoba;
    // `stan_pdoba` of -2 means the default, and -1 the month's regime: kinds 40 and 41 take the
    // default, other kinds `hodnota` of item 6000. Any other value is the daily time itself. With
    // a default of 450, -1 gives 450 for kind 40, but 400 for kind 2 with `hodnota` 400.
    qint32 denni = stanPdoba;
    if (stanPdoba == -2 || (stanPdoba == -1 && (uvazek.druh == 40 || uvazek.druh == 41)))
        denni = vychozi;
    else if (stanPdoba == -1)
        denni = uvazek.hodnota;
    // Reached with 0 by a month without a relation, or by -1 when `hodnota` is 0. The constant is
    // used here, not `vychozi`.
    if (denni == 0)
        denni = kTridySumVychoziDenniDoba;
    mesic.denniDobaPomeru = denni;
    mesic.denniDobaVychozi = vychozi;
    mesic.koeficientUvazku = GetPomerUvazku4();
    // Five daily times go along as the weekly figure, so 450 is passed as 2250. Without a calendar
    // the schedule is passed as null, not as a week of zeros.
    mesic.tydenniDobaRozvrhu =
        ::GetTydenniPracDoba(uvazek, kalendar ? &rozvrh : nullptr, denni * 5);

    const quint16 trida = GetPlatovaTridaTarif(slozky, true, obdobi);
    // A class without a text in the tariff tables leaves `mesic.tarif` as constructed.
    if (const CAoTTarifText* text = tarify.GetText(qint16(trida)))
        mesic.tarif = CAoAutomatPomerMesic::Tarif{text->nazev, text->stupen,
                                                  GetPlatovyStupenTarif(slozky, true, obdobi)};

    mesic.castky.tarif = SumaKcStatist(slozky, 0x20, true, obdobi);
    // The other amounts are filled only beside a positive tariff amount; otherwise they keep their
    // initial state.
    if (mesic.castky.tarif > 0) {
        mesic.castky.osobni = SumaKcStatist(slozky, 0x01, true, obdobi);
        mesic.castky.vedeni = SumaKcStatist(slozky, 0x02, true, obdobi);
        mesic.castky.zvlastni = SumaKcStatist(slozky, 0x08, true, obdobi);
        mesic.castky.specialni = SumaKcVyber(slozky, {}, {1023}, true, obdobi);
    }
    // Judged on its own scaled sum, not on the plain one above, because the two sums treat some
    // methods differently.
    mesic.castkyUvazek.tarif = SumaKcStatistUvazek(slozky, 0x20, true, obdobi);
    if (mesic.castkyUvazek.tarif > 0) {
        mesic.castkyUvazek.osobni = SumaKcStatistUvazek(slozky, 0x01, true, obdobi);
        mesic.castkyUvazek.vedeni = SumaKcStatistUvazek(slozky, 0x02, true, obdobi);
        mesic.castkyUvazek.zvlastni = SumaKcStatistUvazek(slozky, 0x08, true, obdobi);
        mesic.castkyUvazek.specialni = SumaKcVyberUvazek(slozky, {}, {1023}, true, obdobi);
    }
    zaznam.FillPomerMesic(mesic, param);
}

// Reads catalogue, tariffs, configuration and the default daily time of the period's year from the
// month's context, so the month must have one.
void CBoPomerMes::FillAutomatPomer(CAoAutomatPrac& zaznam, const CAoAutomatPomer& pomerTexty,
                                   const CAoObdobi& obdobi) const
{
    const qint32 vychozi =
        GetKontext().GetStavDefault().GetPracDoba(obdobi.rok, quint16(kTridySumVychoziDenniDoba));
    FillAutomatPomer(zaznam, pomerTexty, obdobi, GetKontext().GetSlozkyStav(),
                     GetKontext().GetTarifStav(), vychozi, GetKontext().GetKonfig().GetParamDDX());
}
