/*
 * Collects the insurance bases of one relation month for items 6015 to 6019 and supplies the sums
 * and day marks that go with them. ZapisZuctZaklady gathers three bases for each item and hands
 * them to the NastavZuctPar setters. The Mimo methods return the bases set apart by the flags of
 * item 6000, or 0 when the matching flag test fails. The day methods work from the month's
 * absences: NaplnDnyBezZdrPoj merges one relation's days into the caller's array, while
 * IsDatumVylouceno tests one date against the sections of GetNeprBezMinZakladu.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/ZakladyPolozek.h"

namespace {

// A carried item counts only when it belongs to the month or a later one, unless every origin
// is asked for.
bool zaznamyOkno(const CBoMzdaS& p, const CAoObdobi& obdobi, bool vse)
{
    // An own item has odkud 0 and passes in every month. In month 3 a carried item of month 2 is
    // left out, one of month 3 or 5 counts.
    return vse || p.odkud == 0 || p.odkud >= obdobi.GetMesic();
}

template <class Seznam, class Podminka> qint64 zaznamySuma(const Seznam& seznam, Podminka podminka)
{
    qint64 suma = 0;
    for (const auto& p : seznam) {
        if (podminka(p))
            suma += p.hodnota;
    }
    return suma;
}

// The social (pension, health) parts of the contributions 3000 to 3002 of every origin.
qint64 zaznamyPrispevky(const std::list<CBoMzdaS>& vysledky, qint32 CBoMzdaS::*cast)
{
    // The caller picks the part through the member pointer: pocjed, sazba or pocdal. Carried items
    // are not held to the window of zaznamyOkno here.
    qint64 suma = 0;
    for (const CBoMzdaS& p : vysledky) {
        if (p.kod >= 3000 && p.kod <= 3002)
            suma += p.*cast;
    }
    return suma;
}

} // namespace

// The sum arrives in 64 bits and is cut to 32 for the record, so a base has to fit into qint32.
void CBoPomerMes::NastavZuctParA(bool oprava, quint16 kod, qint64 hodnota)
{
    SetMzdaPocJed(m_polozky, oprava, kod, qint32(hodnota));
}

void CBoPomerMes::NastavZuctParB(bool oprava, quint16 kod, qint64 hodnota)
{
    SetMzdaPocDal(m_polozky, oprava, kod, qint32(hodnota));
}

void CBoPomerMes::NastavZuctParC(bool oprava, quint16 kod, qint64 hodnota)
{
    // The accounted value of this pair is unsigned in the record; it keeps the bits of a
    // negative base.
    SetMzdaCisloZdroj(m_polozky, oprava, kod, qint32(hodnota));
}

void CBoPomerMes::ZapisZuctZaklady(bool oprava, const CAoObdobi& obdobi,
                                   const CBoSlozkyStav& slozky, quint8 priznak)
{
    // A nonzero priznak takes in the carried items of every origin. With 0 the sums below keep to
    // own items, while the two wage bases also take items of this month or a later one.
    const bool vse = priznak != 0;
    NastavZuctParA(oprava, 6015, SumaZaklad6006(vse));
    NastavZuctParA(oprava, 6016, SumaZaklad6007(vse));
    NastavZuctParA(oprava, 6017, SumaZaklad6008(vse));
    NastavZuctParA(oprava, 6019, SumaZaklad6008Zam(vse));
    NastavZuctParA(oprava, 6018, SumaZaklad6008Prac(vse));

    // Each wage base is computed once and shared: items 6015 and 6016 get the same social figure,
    // 6017 to 6019 the same health figure.
    const qint64 mzdySoc = GetMzdySocZaklad(obdobi, slozky, priznak);
    const qint64 mzdyZdr = GetMzdyZdrZaklad(obdobi, slozky, priznak);
    NastavZuctParB(oprava, 6015, mzdySoc);
    NastavZuctParB(oprava, 6016, mzdySoc);
    NastavZuctParB(oprava, 6017, mzdyZdr);
    NastavZuctParB(oprava, 6019, mzdyZdr);
    NastavZuctParB(oprava, 6018, mzdyZdr);

    NastavZuctParC(oprava, 6015, GetZakladSocUcast(obdobi));
    NastavZuctParC(oprava, 6016, GetZakladDuchUcast(obdobi));
    NastavZuctParC(oprava, 6017, GetZakladZdrUcast(obdobi));
    NastavZuctParC(oprava, 6019, GetZaklad3023Ucast(obdobi));
    NastavZuctParC(oprava, 6018, GetZaklad3022Ucast(obdobi));
}

qint64 CBoPomerMes::GetMzdySocZaklad(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                     quint8 priznak) const
{
    if (!IsObdobiOd2009(obdobi))
        return 0;
    const bool vse = priznak != 0;
    // One predicate serves wages and absences: the item must fall in the window and its code must
    // count by IsDanZapocet08. The contribution sums are called with false whatever priznak says.
    auto vZakladu = [&](const CBoMzdaS& p) {
        return zaznamyOkno(p, obdobi, vse) && slozky.IsDanZapocet08(p.kod);
    };
    // The wage list holds the 2xxx items too.
    return zaznamySuma(m_mzdy, vZakladu) + zaznamySuma(m_neprit, vZakladu) +
           SumaPrispevkyPocJed(false) + SumaPrispevkySazba(false);
}

qint64 CBoPomerMes::GetMzdyZdrZaklad(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                     quint8 priznak) const
{
    if (!IsObdobiOd2009(obdobi))
        return 0;
    const bool vse = priznak != 0;
    auto vZakladu = [&](const CBoMzdaS& p) {
        return zaznamyOkno(p, obdobi, vse) && slozky.IsDanZapocet10(p.kod);
    };
    return zaznamySuma(m_mzdy, vZakladu) + zaznamySuma(m_neprit, vZakladu) +
           SumaPrispevkyPocDal(false);
}

qint64 CBoPomerMes::GetZakladSocPolozky(const CAoObdobi& obdobi, bool sPrispevky,
                                        bool priznak) const
{
    qint64 zaklad = SumaZakladRozdil(obdobi, 3015, priznak);
    if (obdobi.GetRok() < 2008 && sPrispevky)
        zaklad += SumaPrispevkyPocJed(priznak);
    return zaklad;
}

bool CBoPomerMes::IsSocPojPriznak40() const
{
    const CBoMzdaS* p = FindPolozka6000();
    return p && (p->informace & 0x0200) != 0 && IsPojNemoc() && (p->infoauto & 0x01) != 0;
}

bool CBoPomerMes::IsDuchPojPriznak40() const
{
    // Tests the same two bits as IsSocPojPriznak40 and differs in the insurance condition: that
    // method needs IsPojNemoc, this one its negation, so one state of the relation cannot satisfy
    // both.
    const CBoMzdaS* p = FindPolozka6000();
    return p && (p->informace & 0x0200) != 0 && IsPojSoc() && !IsPojNemoc() &&
           (p->infoauto & 0x01) != 0;
}

bool CBoPomerMes::IsZdrPojPriznak80() const
{
    const CBoMzdaS* p = FindPolozka6000();
    return p && (p->informace & 0x0400) != 0 && IsUcastZdr() && (p->infoauto & 0x02) != 0;
}

qint64 CBoPomerMes::GetZakladSocMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (!IsObdobiOd2009(obdobi) || !IsPoplatnik() || !IsSocPojPriznak40())
        return 0;
    // The items count only while the relation takes part; the contributions always.
    const bool ucast = IsUcastSoc(obdobi);
    auto vZakladu = [&](const CBoMzdaS& p) {
        return ucast && zaznamyOkno(p, obdobi, false) && slozky.IsDanZapocet08(p.kod) &&
               slozky.IsDanTrida(p.kod, 1);
    };
    return zaznamySuma(m_mzdy, vZakladu) + zaznamySuma(m_neprit, vZakladu) +
           zaznamyPrispevky(m_vysledky, &CBoMzdaS::pocjed);
}

qint64 CBoPomerMes::GetZakladDuchMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (!IsObdobiOd2009(obdobi) || !IsPoplatnik() || !IsDuchPojPriznak40())
        return 0;
    const bool ucast = IsUcastJenDuchodove(obdobi);
    auto vZakladu = [&](const CBoMzdaS& p) {
        return ucast && zaznamyOkno(p, obdobi, false) && slozky.IsDanZapocet08(p.kod) &&
               slozky.IsDanTrida(p.kod, 1);
    };
    return zaznamySuma(m_mzdy, vZakladu) + zaznamySuma(m_neprit, vZakladu) +
           zaznamyPrispevky(m_vysledky, &CBoMzdaS::sazba);
}

qint64 CBoPomerMes::GetZakladZdrMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (!IsObdobiOd2009(obdobi) || !IsPoplatnik() || !IsZdrPojPriznak80())
        return 0;
    auto vZakladu = [&](const CBoMzdaS& p) {
        return zaznamyOkno(p, obdobi, false) && slozky.IsDanZapocet10(p.kod) &&
               slozky.IsDanTrida(p.kod, 1);
    };
    // The state-paid part in 3024 is taken off whatever its origin, and the result is not held at
    // 0.
    qint64 statni = 0;
    for (const CBoMzdaS& p : m_vysledky) {
        if (p.kod == 3024)
            statni += p.pocjed;
    }
    return zaznamySuma(m_mzdy, vZakladu) + zaznamySuma(m_neprit, vZakladu) +
           zaznamyPrispevky(m_vysledky, &CBoMzdaS::pocdal) - statni;
}

void CBoPomerMes::NaplnDnyBezZdrPoj(const CAoObdobi& obdobi, bool minuly,
                                    const CBoSlozkyStav& slozky, std::array<quint16, 31>& dny) const
{
    // Without item 6000, its 0x0400 bit or IsMinZP the relation leaves dny exactly as it came in
    // and has no weight in the merge at the end.
    const CBoMzdaS* p6000 = FindPolozka6000();
    if (!p6000 || (p6000->informace & 0x0400) == 0 || !IsMinZP(minuly))
        return;
    constexpr quint16 kStat = 1;
    constexpr quint16 kBez = 2;
    constexpr quint16 kVyloucena = 4;
    // The relation's own marks are gathered apart from dny, because kBez is combined by AND at the
    // end; writing straight into dny would lose what the earlier relations had said.
    std::array<quint16, 31> vlastni{};
    // Days outside the relation, and every day while the relation pays no health insurance.
    const bool pojisten = IsMesicZdrTuzemske();
    const COleDateTime konecMesice =
        InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                  quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
    COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    // The loop runs 31 times in every month, so in a 30-day month the last entry stands for the
    // 1st of the next one. Without m_pomer each day counts as outside.
    for (std::size_t i = 0; i < vlastni.size(); ++i, AddDny(datum, 1)) {
        bool mimo = !m_pomer;
        if (m_pomer) {
            const COleDateTime konec = m_pomer->prackon.GetStatus() == COleDateTime::valid
                                           ? m_pomer->prackon
                                           : konecMesice;
            mimo = IsDatumLessOd(datum, m_pomer->praczac) || IsDatumGreaterDo(datum, konec);
        }
        if (mimo || !pojisten)
            vlastni[i] |= kBez;
    }
    for (const CBoNeprS& neprit : m_neprit) {
        CAoObdobi obdobiNepr;
        neprit.GetObdobi(obdobiNepr);
        if (obdobiNepr != obdobi)
            continue;
        quint16 bit = 0;
        const quint8 vypocet = slozky.GetVypocet(neprit.kod);
        // An absence gets one mark at most, the first that fits. The two INT_NEPL kinds need both
        // bits of 0x0410; with only one of them the absence still goes on to the 0x20 test.
        if (vypocet == Vypocet::INT_RODP_MINNE || vypocet == Vypocet::INT_VOJCV_MINZK ||
            vypocet == Vypocet::INT_VOJ_MINNE || vypocet == Vypocet::INT_VOJPR_MINNE ||
            vypocet == Vypocet::INT_RODO_MINNE)
            bit = kStat;
        else if ((vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) &&
                 (neprit.informace & 0x0410) == 0x0410)
            bit = kBez;
        else if ((slozky.GetInfSumace(neprit.kod) & 0x20) != 0)
            bit = kVyloucena;
        if (bit == 0 || neprit.zacatek.GetStatus() != COleDateTime::valid)
            continue;
        // A first or last day without minutes is not counted. An absence without an end
        // lasts to the end of the month, as it does for the minimum-base exclusions.
        COleDateTime od = neprit.zacatek;
        // The open end is noted before do_ is filled in, so that missing end minutes do not take
        // away the month's last day. An absence from the 5th to the 10th with minzac 0 and minkon
        // 0 marks the 6th to the 9th.
        const bool otevrena = neprit.konec.GetStatus() != COleDateTime::valid;
        COleDateTime do_ = otevrena ? konecMesice : neprit.konec;
        if (neprit.minzac == 0)
            AddDny(od, 1);
        if (neprit.minkon == 0 && !otevrena)
            SubDny(do_, 1);
        // The range may reach outside the month; only days of the period get a mark, which also
        // keeps the index between 0 and 30.
        for (COleDateTime d = od; !IsDatumGreaterOd(d, do_); AddDny(d, 1)) {
            if (d.GetYear() == obdobi.GetRok() && d.GetMonth() == obdobi.GetMesic())
                vlastni[std::size_t(d.GetDay() - 1)] |= bit;
        }
    }
    // Merges with the relations already in dny: one relation is enough for kStat and kVyloucena,
    // but kBez survives only where it was set before and is set again. The caller therefore has to
    // start with kBez set: 2 merged with 6 gives 6, while 0 merged with 6 gives 4.
    for (std::size_t i = 0; i < dny.size(); ++i) {
        const quint16 stat = (dny[i] | vlastni[i]) & kStat;
        const quint16 bez = (dny[i] & vlastni[i]) & kBez;
        const quint16 vyloucena = (dny[i] | vlastni[i]) & kVyloucena;
        dny[i] = stat | bez | vyloucena;
    }
}

bool CBoPomerMes::IsDatumVylouceno(const CBoPracMes& mesic, const CAoObdobi& obdobi,
                                   const COleDateTime& datum, int vychozi,
                                   const CBoSlozkyStav& slozky) const
{
    // One matching section is enough. The finding is not the result itself: GetStatniZaklad gets
    // it together with vychozi and gives the answer.
    bool vylouceno = false;
    for (const auto& [od, do_] : GetNeprBezMinZakladu(obdobi, slozky, true))
        if (!IsDatumLessOd(datum, od) && !IsDatumGreaterDo(datum, do_))
            vylouceno = true;
    return mesic.GetStatniZaklad(obdobi, datum, vychozi, vylouceno);
}

std::vector<std::pair<COleDateTime, COleDateTime>>
CBoPomerMes::GetNeprBezMinZakladu(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                  bool podleUcasti2009) const
{
    std::vector<std::pair<COleDateTime, COleDateTime>> useky;
    for (const CBoNeprS& neprit : m_neprit) {
        CAoObdobi obdobiNepr;
        neprit.GetObdobi(obdobiNepr);
        if (obdobiNepr != obdobi)
            continue;
        bool vyloucena = false;
        switch (slozky.GetVypocet(neprit.kod)) {
        case Vypocet::INT_RODP_MINNE:
        case Vypocet::INT_VOJCV_MINZK:
        case Vypocet::INT_VOJ_MINNE:
        case Vypocet::INT_VOJPR_MINNE:
        case Vypocet::INT_RODO_MINNE:
            vyloucena = true;
            break;
        case Vypocet::INT_NEPL_MINZK:
        case Vypocet::INT_NEPL_MINNE:
            // Both bits must be set. Unlike in NaplnDnyBezZdrPoj, the 0x20 bit is not consulted
            // for these two kinds when one is missing.
            vyloucena = (neprit.informace & 0x0410) == 0x0410;
            break;
        default:
            // From 2009 only an absence of a relation that pays health insurance.
            vyloucena = (slozky.GetInfSumace(neprit.kod) & 0x20) != 0 &&
                        (!podleUcasti2009 || !IsObdobiOd2009(obdobi) || IsMesicZdrTuzemske());
            break;
        }
        if (!vyloucena)
            continue;
        // A first or last day without minutes is not counted.
        COleDateTime od = neprit.zacatek;
        // A one-day absence without minutes at either end turns the section round: the 5th to the
        // 5th becomes the 6th to the 4th, and no date lies inside it.
        COleDateTime do_ = neprit.konec;
        if (neprit.minzac == 0)
            AddDny(od, 1);
        // An empty to date stays the open end.
        if (neprit.minkon == 0 && do_.GetStatus() == COleDateTime::valid)
            SubDny(do_, 1);
        useky.emplace_back(od, do_);
    }
    return useky;
}
