/*
 * Keeps the data of one absence interval, derives day counts from its dates and defines how
 * intervals follow, contain and sort against each other. Setting a start or end also refreshes the
 * stored day count, while the Get methods compute from the dates on each call. The sort order
 * builds up in layers: IsAfter compares dates, falls back to IsAfterKlic for identical intervals,
 * and that ends in IsAfterCislo. Records should be numbered before series numbers are assigned,
 * because a series takes its number from its first piece.
 */
#include "common/CAoPracNepritS.h"

namespace {

bool pracNepritPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Day count of an interval from its dates: both ends, or without the first day.
quint16 pracNepritDnyZDatumu(const COleDateTime& zacat, const COleDateTime& konec,
                             quint16 inforauto)
{
    if (!pracNepritPlatne(zacat) || !pracNepritPlatne(konec))
        return 0;
    // From the 1st to the 5th the difference is 4, so both ends count as 5 days; with
    // kBezPrvnihoDne it stays 4.
    const qint32 dny =
        GetRozdilDnu(konec, zacat) + ((inforauto & CAoPracNepritS::kBezPrvnihoDne) ? 0 : 1);
    // An end before the start would turn into a large number in the unsigned type, so anything not
    // positive becomes 0.
    return dny > 0 ? quint16(dny) : 0;
}

int pracNepritStovky(quint16 kod)
{
    // Takes the hundreds digit of a 2xxx code: 2315 gives 3. Other codes give -1, which belongs to
    // neither the benefit nor the compensation group.
    return kod / 1000 == 2 ? (kod / 100) % 10 : -1;
}

} // namespace

CAoPracNepritS::CAoPracNepritS(quint16 cislo_ser_, quint16 cislo_, quint16 kod_, quint16 mesic_,
                               quint16 cislo_pp_, quint16 cislo_obj_, qint32 hodnota_,
                               quint16 informace_, quint16 inforauto_, const COleDateTime& zacat_,
                               const COleDateTime& konec_, const COleDateTime& porod_,
                               quint16 pocet_dny_, const QString& nazev_zam_,
                               const QString& ickod_zam_, const QString& cisdoklad_)
    : cislo(cislo_), kod(kod_), mesic(mesic_), cislo_pp(cislo_pp_), cislo_obj(cislo_obj_),
      cislo_ser(cislo_ser_), hodnota(hodnota_), informace(informace_), inforauto(inforauto_),
      zacat(zacat_), konec(konec_), porod(porod_), pocet_dny(pocet_dny_), nazev_zam(nazev_zam_),
      ickod_zam(ickod_zam_), cisdoklad(cisdoklad_)
{
}

CAoPracNepritS::CAoPracNepritS(quint16 cislo_ser_, quint16 cislo_, quint16 kod_, quint16 mesic_,
                               quint16 cislo_obj_, qint32 hodnota_, quint16 informace_,
                               quint16 inforauto_, const COleDateTime& zacat_,
                               const COleDateTime& konec_, quint16 pocet_dny_,
                               const QString& nazev_zam_, const QString& ickod_zam_,
                               const QString& cisdoklad_)
    : CAoPracNepritS(cislo_ser_, cislo_, kod_, mesic_, 0, cislo_obj_, hodnota_, informace_,
                     inforauto_, zacat_, konec_, InitDatumNull(), pocet_dny_, nazev_zam_,
                     ickod_zam_, cisdoklad_)
{
}

bool CAoPracNepritS::IsEqual(const CAoPracNepritS& o) const
{
    return cislo == o.cislo && kod == o.kod && mesic == o.mesic && cislo_pp == o.cislo_pp &&
           cislo_obj == o.cislo_obj && cislo_ser == o.cislo_ser && hodnota == o.hodnota &&
           informace == o.informace && inforauto == o.inforauto && IsDatumEqual(zacat, o.zacat) &&
           IsDatumEqual(konec, o.konec) && IsDatumEqual(porod, o.porod) &&
           pocet_dny == o.pocet_dny && nazev_zam == o.nazev_zam && ickod_zam == o.ickod_zam &&
           cisdoklad == o.cisdoklad;
}

void CAoPracNepritS::Set(quint16 cislo_ser_, quint16 kod_, quint16 mesic_, quint16 cislo_pp_,
                         quint16 cislo_obj_, qint32 hodnota_, quint16 informace_,
                         quint16 inforauto_, const COleDateTime& zacat_, const COleDateTime& konec_,
                         const COleDateTime& porod_, quint16 pocet_dny_, const QString& nazev_zam_,
                         const QString& ickod_zam_, const QString& cisdoklad_)
{
    // The assignment below replaces the whole object, so the number is carried over through the
    // constructor.
    const quint16 stareCislo = cislo;
    *this = CAoPracNepritS(cislo_ser_, stareCislo, kod_, mesic_, cislo_pp_, cislo_obj_, hodnota_,
                           informace_, inforauto_, zacat_, konec_, porod_, pocet_dny_, nazev_zam_,
                           ickod_zam_, cisdoklad_);
}

void CAoPracNepritS::SetZacatek(const COleDateTime& datum, quint16 dny)
{
    // The date has to be stored before the count is computed from the fields. A nonzero count from
    // the caller wins over the dates; with 0 and a missing end the count becomes 0 until SetKonec
    // supplies the end.
    zacat = datum;
    pocet_dny = dny != 0 ? dny : pracNepritDnyZDatumu(zacat, konec, inforauto);
}

void CAoPracNepritS::SetKonec(const COleDateTime& datum, quint16 dny)
{
    konec = datum;
    pocet_dny = dny != 0 ? dny : pracNepritDnyZDatumu(zacat, konec, inforauto);
}

void CAoPracNepritS::SetOznaceni(bool oznacit)
{
    // Changes the mark bit only; the user's excluded-period flags in the same field survive.
    if (oznacit)
        informace |= kOznaceno;
    else
        informace &= quint16(~kOznaceno);
}

void CAoPracNepritS::Cisluj(const CAoPracNepritS* predchozi)
{
    if (cislo == 0)
        cislo = predchozi != nullptr ? quint16(predchozi->cislo + 1) : 1;
}

void CAoPracNepritS::SetSerieZ(const CAoPracNepritS& prvni)
{
    // Reads the number of the first piece, not its series number, so that piece must already have
    // been through Cisluj; otherwise the series stays 0. Passing the first piece to itself gives
    // it its own number.
    if (cislo_ser == 0)
        cislo_ser = prvni.cislo;
}

qint32 CAoPracNepritS::GetPocetDnu() const
{
    if (!pracNepritPlatne(zacat) || !pracNepritPlatne(konec))
        return 0;
    // Independent of the stored pocet_dny, which may hold a count given by the caller. The result
    // is signed and not cut off at 0.
    return GetRozdilDnu(konec, zacat) + ((inforauto & kBezPrvnihoDne) ? 0 : 1);
}

qint32 CAoPracNepritS::GetDnyOdZacatku(const COleDateTime& datum) const
{
    if (!pracNepritPlatne(zacat) || !pracNepritPlatne(datum))
        return 0;
    // The start day is day 1 and the day before it gives 0. kBezPrvnihoDne plays no part here.
    return GetRozdilDnu(datum, zacat) + 1;
}

qint32 CAoPracNepritS::GetDnyPoKonci(const COleDateTime& datum, bool vcetne) const
{
    if (!pracNepritPlatne(konec) || !pracNepritPlatne(datum))
        return 0;
    // For an end on the 10th and a date on the 12th this gives 2, or 3 with `vcetne`.
    return GetRozdilDnu(datum, konec) + (vcetne ? 1 : 0);
}

COleDateTime CAoPracNepritS::GetSkutecnyZacatek() const
{
    if ((inforauto & kBezPrvnihoDne) && pracNepritPlatne(zacat))
        return PlusDny(zacat, 1);
    return zacat;
}

bool CAoPracNepritS::IsNasledovan(const CAoPracNepritS& o) const
{
    if (!pracNepritPlatne(zacat) || !pracNepritPlatne(konec) || !pracNepritPlatne(o.zacat))
        return false;
    // True only when the other interval starts on the day right after this one ends, with the same
    // code and relation: an end on 31 January is followed by a start on 1 February.
    return GetRozdilDnu(o.zacat, konec) == 1 && kod == o.kod && cislo_pp == o.cislo_pp;
}

bool CAoPracNepritS::IsZacatekUvnitr(const CAoPracNepritS& o) const
{
    if (!pracNepritPlatne(zacat))
        return false;
    return kod == o.kod && IsDatumLessEqualOd(zacat, o.zacat) && !IsDatumAfterDo(o.zacat, konec);
}

bool CAoPracNepritS::IsKonecUvnitr(const CAoPracNepritS& o) const
{
    if (!pracNepritPlatne(zacat))
        return false;
    return kod == o.kod && !IsDatumLessOd(o.konec, zacat) && !IsDatumAfterDo(o.konec, konec);
}

bool CAoPracNepritS::IsKodDavka(quint16 kod)
{
    const int s = pracNepritStovky(kod);
    return s == 3 || s == 4 || s == 5 || s == 8;
}

bool CAoPracNepritS::IsKodNahrada(quint16 kod)
{
    const int s = pracNepritStovky(kod);
    // Together with IsKodDavka this covers all ten digits without overlap, so a 2xxx code is in
    // exactly one group and any other code in neither.
    return s == 0 || s == 1 || s == 2 || s == 6 || s == 7 || s == 9;
}

bool CAoPracNepritS::IsAfterCislo(const CAoPracNepritS& o) const
{
    // An unnumbered record sorts after every numbered one; two unnumbered records are equal,
    // neither being after the other.
    if (cislo == 0)
        return o.cislo != 0;
    if (o.cislo == 0)
        return false;
    return cislo > o.cislo;
}

bool CAoPracNepritS::IsAfterKlic(const CAoPracNepritS& o) const
{
    const bool nahrada = IsKodNahrada(kod);
    const bool jinyNahrada = IsKodNahrada(o.kod);
    // The group outranks the numeric code: compensation code 2000 sorts after benefit code 2300.
    // Within one group, or with a code outside 2xxx, the code decides, then the relation, then the
    // record number.
    if (nahrada && IsKodDavka(o.kod))
        return true;
    if (IsKodDavka(kod) && jinyNahrada)
        return false;
    if (kod != o.kod)
        return kod > o.kod;
    if (cislo_pp != o.cislo_pp)
        return cislo_pp > o.cislo_pp;
    return IsAfterCislo(o);
}

bool CAoPracNepritS::IsAfter(const CAoPracNepritS& o) const
{
    // Starts compare with an empty date as the earliest, ends with an empty date as the latest.
    const bool stejnyZacatek = IsDatumEqual(zacat, o.zacat);
    const bool stejnyKonec = IsDatumEqual(konec, o.konec);
    // An empty end means an open interval, which cannot lie wholly before another, so a valid end
    // is required.
    const bool predJinym = IsDatumLessOd(konec, o.zacat) && pracNepritPlatne(konec);
    const bool poJinem = IsDatumGreaterOd(zacat, o.zacat) && pracNepritPlatne(o.konec) &&
                         IsDatumGreaterOd(zacat, o.konec);
    if (stejnyZacatek && stejnyKonec) {
        if (cislo_ser != o.cislo_ser && cislo_ser == 0)
            return false;
        return IsAfterKlic(o);
    }
    if (predJinym)
        return false;
    if (poJinem)
        return true;
    // With a common start the longer interval comes first: 1st to 31st precedes 1st to 10th, and
    // an open end precedes both.
    if (stejnyZacatek)
        return IsDatumLessDo(konec, o.konec);
    // Reached by overlapping intervals with different starts; the later start sorts after.
    return IsDatumGreaterOd(zacat, o.zacat);
}
