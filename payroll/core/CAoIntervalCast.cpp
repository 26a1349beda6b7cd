/*
 * Fills, extends and compares one part of an absence interval: its dates, minutes, day counts,
 * rate, flags and four times. A part is filled from plain values, from a CBoInterval09 or from one
 * CBoNeprS item, and further items are then merged into it by PridejNasledujici or
 * PridejPredchozi. IsNavazuje and IsPokracovani compare an item with the part's current end, so
 * they have to be asked before that item is merged, which moves the end. Figures that are not set
 * hold -1 or 0xFFFFFFFF, dates that are not set are null.
 */
#include "payroll/core/CAoIntervalCast.h"

#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval09.h"

namespace {

// Interval kind of an absence item: flag bit 0x0800 marks the first phase (kind 1).
qint16 IntervalCastDruhPolozky(const CBoNeprS& polozka)
{
    return (polozka.GetPriznaky() & 0x0800) ? 1 : 2;
}

bool IntervalCastPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Both end days count: from the 3rd to the 7th the difference is 4 and the result 5; a single day
// gives 1.
qint16 IntervalCastDny(const COleDateTime& od, const COleDateTime& do_)
{
    return static_cast<qint16>(GetRozdilDnu(do_, od) + 1);
}

} // namespace

CAoIntervalCast::CAoIntervalCast() : zacatek(InitDatumNull()), konec(InitDatumNull())
{
    Clear();
}

CAoIntervalCast::CAoIntervalCast(CBoInterval09* vlastnikCasti)
    : vlastnik(vlastnikCasti), zacatek(InitDatumNull()), konec(InitDatumNull())
{
    Clear();
}

// Keeps druh, both dates and vlastnik. ClearVse resets druh and the dates as well, but the owner
// survives both.
void CAoIntervalCast::Clear()
{
    kod = 0;
    minZac = -1;
    minKon = -1;
    kalDny = -1;
    pracDny = -1;
    sazba = 0xFFFFFFFFu;
    dokladDatum = 0;
    priznaky = 0;
    infoAuto = 0;
    infoStatis = 0;
    nenavazuje = 0;
    cisloObj = 0;
    for (qint16& c : casyDne)
        c = 0;
}

void CAoIntervalCast::ClearVse()
{
    Clear();
    druh = -1;
    zacatek = InitDatumNull();
    konec = InitDatumNull();
}

void CAoIntervalCast::SetAll(quint16 kodCasti, const COleDateTime& od, qint16 minOd,
                             const COleDateTime& do_, qint16 minDo, qint16 pracDnyCasti,
                             qint16 kalDnyCasti, qint16 druhCasti, quint32 sazbaCasti,
                             quint32 dokladDatumCasti, qint16 priznakyCasti, qint16 auto_,
                             qint16 statis, qint16 cisloObjCasti, quint32 nenavazujeCasti,
                             const qint16 (&casy)[4])
{
    kod = kodCasti;
    zacatek = od;
    minZac = minOd;
    konec = do_;
    minKon = minDo;
    pracDny = pracDnyCasti;
    kalDny = kalDnyCasti;
    druh = druhCasti;
    sazba = sazbaCasti;
    dokladDatum = dokladDatumCasti;
    priznaky = priznakyCasti;
    infoAuto = auto_;
    infoStatis = statis;
    cisloObj = cisloObjCasti;
    nenavazuje = nenavazujeCasti;
    for (int i = 0; i < 4; ++i)
        casyDne[i] = casy[i];
}

void CAoIntervalCast::SetAllDny(quint16 kodCasti, const COleDateTime& od, qint16 minOd,
                                const COleDateTime& do_, qint16 minDo, qint16 druhCasti,
                                quint32 sazbaCasti, qint16 priznakyCasti, qint16 auto_,
                                qint16 statis)
{
    // The working days and the four times become 0, while dokladDatum, cisloObj and nenavazuje
    // survive because the part's own values are passed back to SetAll.
    const qint16 nuly[4] = {0, 0, 0, 0};
    SetAll(kodCasti, od, minOd, do_, minDo, 0, IntervalCastDny(od, do_), druhCasti, sazbaCasti,
           dokladDatum, priznakyCasti, auto_, statis, cisloObj, nenavazuje, nuly);
}

void CAoIntervalCast::SetAllVlastnik(CBoInterval09* vlastnikCasti, quint16 kodCasti,
                                     const COleDateTime& od, qint16 minOd, const COleDateTime& do_,
                                     qint16 minDo, qint16 pracDnyCasti, qint16 kalDnyCasti,
                                     qint16 druhCasti, quint32 sazbaCasti, quint32 dokladDatumCasti,
                                     qint16 priznakyCasti, qint16 auto_, qint16 statis,
                                     qint16 cisloObjCasti, quint32 nenavazujeCasti,
                                     const qint16 (&casy)[4])
{
    vlastnik = vlastnikCasti;
    SetAll(kodCasti, od, minOd, do_, minDo, pracDnyCasti, kalDnyCasti, druhCasti, sazbaCasti,
           dokladDatumCasti, priznakyCasti, auto_, statis, cisloObjCasti, nenavazujeCasti, casy);
}

void CAoIntervalCast::NaplnZIntervalu(const CBoInterval09& interval)
{
    kod = interval.m_kod;
    zacatek = interval.m_zacatek;
    minZac = interval.m_minZac;
    konec = interval.m_konec;
    minKon = interval.m_minKon;
    // Without two valid dates there is nothing to count from, so the interval's stored count is
    // used.
    kalDny = (IntervalCastPlatne(zacatek) && IntervalCastPlatne(konec))
                 ? IntervalCastDny(zacatek, konec)
                 : static_cast<qint16>(interval.m_kalDny);
    pracDny = interval.m_pracDny;
    const CBoNeprS* polozka = interval.m_neprit;
    // A kind entered on the interval wins over the item's flag; with neither the kind is -1. The
    // rate below is chosen in the same order and ends at 0xFFFFFFFF.
    if (interval.m_druhZadan)
        druh = interval.m_druh;
    else
        druh = polozka ? IntervalCastDruhPolozky(*polozka) : qint16(-1);
    if (interval.m_sazbaZadana)
        sazba = interval.m_sazba;
    else
        sazba = polozka ? static_cast<quint32>(polozka->GetSazba()) : 0xFFFFFFFFu;
    dokladDatum = interval.m_datumPorodu;
    priznaky = polozka ? static_cast<qint16>(polozka->GetPriznaky() & kMaskaPriznaku) : 0;
    // Only the two low bits are taken over; GetPocitaneDny reads bit 0x0002 of them.
    infoAuto = polozka ? static_cast<qint16>(polozka->GetInfoAuto() & 3) : 0;
    infoStatis = polozka ? static_cast<qint16>(polozka->infstatis) : 0;
    cisloObj = polozka ? static_cast<qint16>(polozka->GetCisloObj()) : 0;
    nenavazuje = static_cast<quint32>(interval.m_nenavazuje);
    for (int i = 0; i < 4; ++i)
        casyDne[i] = interval.m_casyDne[i];
}

void CAoIntervalCast::NaplnZPolozky(const CBoInterval09& interval, const CBoNeprS& polozka)
{
    // A plain pointer is kept, so the interval has to outlive every use of vlastnik.
    vlastnik = const_cast<CBoInterval09*>(&interval);
    kod = polozka.GetKod();
    druh = IntervalCastDruhPolozky(polozka);
    zacatek = polozka.zacatek;
    minZac = polozka.minzac;
    konec = polozka.konec;
    minKon = polozka.minkon;
    pracDny = polozka.prac_dny;
    sazba = static_cast<quint32>(polozka.GetSazba());
    dokladDatum = static_cast<quint32>(polozka.doklad_mater);
    priznaky = static_cast<qint16>(polozka.GetPriznaky() & kMaskaPriznaku);
    infoAuto = 0;
    infoStatis = static_cast<qint16>(polozka.infstatis);
    nenavazuje = polozka.GetPriznaky() & 0x0002;
    cisloObj = static_cast<qint16>(polozka.GetCisloObj());
    // For a read-only interval the count comes from the high 16 bits of the item's units, so
    // 0x00050000 gives 5 days; otherwise it is worked out from the dates.
    if (interval.m_jenCteni)
        kalDny = static_cast<qint16>(static_cast<quint32>(polozka.GetPocJed()) >> 16);
    else
        kalDny = IntervalCastDny(zacatek, konec);
    for (qint16& c : casyDne)
        c = 0;
}

void CAoIntervalCast::NaplnZPolozkyCasy(const CBoInterval09& interval, const CBoNeprS& polozka,
                                        const qint16 (&casy)[4])
{
    // Has to run first, since it zeroes infoAuto and casyDne, which are filled below. For a
    // read-only interval the times stay 0.
    NaplnZPolozky(interval, polozka);
    infoAuto = static_cast<qint16>(polozka.GetInfoAuto() & 3);
    if (!interval.m_jenCteni) {
        for (int i = 0; i < 4; ++i)
            casyDne[i] = casy[i];
    }
}

void CAoIntervalCast::SetKonec(const COleDateTime& do_, qint16 minDo, const qint16 (&dvojice)[2])
{
    konec = do_;
    minKon = minDo;
    // An open end stays open in konec, but the days are counted to the end of the starting month:
    // a start on 10 April gives 21. With no valid start either, kalDny keeps its value.
    if (!IntervalCastPlatne(do_)) {
        if (IntervalCastPlatne(zacatek)) {
            const COleDateTime posledni =
                InitDatum(zacatek.GetYear(), zacatek.GetMonth(), GetPocetDnuMesiceDatumu(zacatek));
            kalDny = IntervalCastDny(zacatek, posledni);
        }
    } else {
        // A start later than the new end is pulled back to it, so the part never runs backwards
        // and shrinks to one day.
        if (IntervalCastPlatne(zacatek) && zacatek > do_)
            zacatek = do_;
        kalDny = IntervalCastPlatne(zacatek) ? IntervalCastDny(zacatek, konec) : qint16(1);
    }
    // The first two places of casyDne belong to the start and the last two to the end, so each
    // setter replaces only its own pair.
    casyDne[2] = dvojice[0];
    casyDne[3] = dvojice[1];
}

void CAoIntervalCast::SetZacatek(const COleDateTime& od, qint16 minOd, const qint16 (&dvojice)[2])
{
    zacatek = od;
    minZac = minOd;
    // An open end, or one before the new start, moves to the start and the part becomes one day
    // long. Unlike SetKonec, this does not check the date it is given.
    if (!IntervalCastPlatne(konec) || konec < od)
        konec = od;
    kalDny = IntervalCastDny(zacatek, konec);
    casyDne[0] = dvojice[0];
    casyDne[1] = dvojice[1];
}

void CAoIntervalCast::Prodluz(const COleDateTime& do_, qint16 minDo, const qint16 (&dvojice)[2])
{
    // When the new end lies after the start, only the end, its minute and its pair change and
    // kalDny is left as it was. In the other cases SetKonec settles the dates and the count.
    if (IntervalCastPlatne(do_) && IntervalCastPlatne(zacatek) && do_ > zacatek) {
        konec = do_;
        minKon = minDo;
        casyDne[2] = dvojice[0];
        casyDne[3] = dvojice[1];
    } else {
        SetKonec(do_, minDo, dvojice);
    }
}

namespace {

// Takes over what the merged item decides. The kind, rate and flags of the part stay, so after a
// merge the part still carries those it was filled with.
void IntervalCastPrevezmi(CAoIntervalCast& cast, const CBoNeprS& polozka)
{
    cast.kod = polozka.GetKod();
    // An item without a document date must not wipe out the one gathered from an earlier item.
    if (polozka.doklad_mater > 0)
        cast.dokladDatum = static_cast<quint32>(polozka.doklad_mater);
    // These two now describe the item merged last, and IsPokracovani tests the next item against
    // that cisloObj.
    cast.nenavazuje = polozka.GetPriznaky() & 0x0002;
    cast.cisloObj = static_cast<qint16>(polozka.GetCisloObj());
    cast.PridejPracDny(polozka.prac_dny);
}

} // namespace

void CAoIntervalCast::PridejNasledujici(const CBoNeprS& polozka, const qint16 (&dvojice)[2])
{
    SetKonec(polozka.konec, polozka.minkon, dvojice);
    IntervalCastPrevezmi(*this, polozka);
}

// Differs from PridejNasledujici in moving the end by Prodluz, so kalDny is not recounted when the
// item ends after the part's start.
void CAoIntervalCast::PridejPredchozi(const CBoNeprS& polozka, const qint16 (&dvojice)[2])
{
    Prodluz(polozka.konec, polozka.minkon, dvojice);
    IntervalCastPrevezmi(*this, polozka);
}

qint32 CAoIntervalCast::GetPocitaneDny() const
{
    if (!IsPlatna() || !IntervalCastPlatne(konec))
        return 0;
    // With bit 0x0002 the first day is not counted: the 3rd to the 7th then gives 4 days instead
    // of 5. A part lacking either date counts 0.
    const COleDateTime start = (infoAuto & 0x0002) ? PlusDny(zacatek, 1) : zacatek;
    return GetRozdilDnu(konec, start) + 1;
}

bool CAoIntervalCast::IsPlatna() const
{
    return IntervalCastPlatne(zacatek);
}

// The item must have the same code, start on the day right after konec and have no predkal_dny.
// Kind and rate are not looked at here; IsStejna compares those.
bool CAoIntervalCast::IsNavazuje(const CBoNeprS& polozka) const
{
    return IsPlatna() && kod == polozka.GetKod() && IntervalCastPlatne(konec) &&
           IntervalCastPlatne(polozka.zacatek) &&
           IsDatumEqual(polozka.zacatek, PlusDny(konec, 1)) && polozka.predkal_dny == 0;
}

bool CAoIntervalCast::IsPokracovani(const CBoNeprS& polozka) const
{
    if (!IsNavazuje(polozka))
        return false;
    // An item without flag 0x0002 continues the part as soon as it adjoins it. A flagged one also
    // needs the same object number and a start in the month of konec, so 1 April does not continue
    // a part ending on 31 March.
    if ((polozka.GetPriznaky() & 0x0002) == 0)
        return true;
    // The cast undoes the signed storage: 40000 is kept as -25536 and has to be compared as 40000
    // again.
    return polozka.GetCisloObj() == static_cast<quint16>(cisloObj) &&
           polozka.zacatek.GetYear() == konec.GetYear() &&
           polozka.zacatek.GetMonth() == konec.GetMonth();
}

bool CAoIntervalCast::IsStejna(const CBoNeprS& polozka) const
{
    return IsPlatna() && kod == polozka.GetKod() && druh == IntervalCastDruhPolozky(polozka) &&
           sazba == static_cast<quint32>(polozka.GetSazba());
}

// The interval must start on the day after konec with its starting minute at -1, the value Clear
// gives a minute that is not set.
bool CAoIntervalCast::IsTesnePred(const CBoInterval09& interval) const
{
    return IsPlatna() && IntervalCastPlatne(konec) && IntervalCastPlatne(interval.m_zacatek) &&
           IsDatumEqual(PlusDny(konec, 1), interval.m_zacatek) && interval.m_minZac == -1;
}

bool CAoIntervalCast::IsTesnePredNavazuje(const CBoInterval09& interval) const
{
    return IsTesnePred(interval) && interval.m_nenavazuje == 0;
}

bool CAoIntervalCast::IsFaze(const CAoIntervalFaze& faze) const
{
    return IsPlatna() && druh == faze.druh;
}

// The owner is left out, so parts of different intervals can be equal. nenavazuje is compared as a
// number, not as yes or no: 2, as taken from an item's flag, differs from 1.
bool CAoIntervalCast::operator==(const CAoIntervalCast& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (casyDne[i] != other.casyDne[i])
            return false;
    }
    return kod == other.kod && druh == other.druh && IsDatumEqual(zacatek, other.zacatek) &&
           IsDatumEqual(konec, other.konec) && minZac == other.minZac && minKon == other.minKon &&
           kalDny == other.kalDny && pracDny == other.pracDny && sazba == other.sazba &&
           dokladDatum == other.dokladDatum && priznaky == other.priznaky &&
           infoAuto == other.infoAuto && infoStatis == other.infoStatis &&
           cisloObj == other.cisloObj && nenavazuje == other.nenavazuje;
}
