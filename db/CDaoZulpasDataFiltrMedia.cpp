// Filters of collecting media (FILTR_MEDIA) and payment media (FILTR_PMEDIA).

#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// The way word and the texts both kinds of filter hold, the texts cut to their widths.
template <class P, class R> void VazbaSpolecnaFiltru(P& p, R& f)
{
    // Both column lists below run through this function, so every filter read has its way word
    // filled before NactiMapu tests it. A column added here becomes part of both tables' bindings,
    // so it must exist in FILTR_MEDIA and in FILTR_PMEDIA.
    p("zpusob", f.zpusob);
    CDaoVazbaRadku::TextDoSirky(p, "cislo_uctu", f.cislo_uctu);
    CDaoVazbaRadku::TextDoSirky(p, "varsymb", f.varsymb);
    CDaoVazbaRadku::TextDoSirky(p, "konsymb", f.konsymb);
    CDaoVazbaRadku::TextDoSirky(p, "specsymb", f.specsymb);
    CDaoVazbaRadku::TextDoSirky(p, "popis", f.popis);
}

struct VazbaFiltruMedia
{
    template <class P, class R> void operator()(P& p, R& f) const
    {
        p("filtr_id", f.filtr_id);
        p("smedium_id", f.smedium_id);
        VazbaSpolecnaFiltru(p, f);
        p("filtr_utvar", f.filtr_utvar);
        p("filtr_zdr", f.filtr_zdr);
        p("filtr_divize", f.filtr_divize);
        p("filtr_str", f.filtr_str);
        p("filtr_cin", f.filtr_cin);
        p("filtr_zak", f.filtr_zak);
        CDaoVazbaRadku::TextDoSirky(p, "cislo_pobocky", f.cislo_pobocky);
    }
};

// A payment filter shares the common texts and the branch number with a collecting one, but its
// owner column is pmedium_id and it has none of the six filtr_utvar to filtr_zak columns.
struct VazbaFiltruPMedia
{
    template <class P, class R> void operator()(P& p, R& f) const
    {
        p("filtr_id", f.filtr_id);
        p("pmedium_id", f.pmedium_id);
        VazbaSpolecnaFiltru(p, f);
        CDaoVazbaRadku::TextDoSirky(p, "cislo_pobocky", f.cislo_pobocky);
    }
};

// The argument only selects the overload by its type and is never read, so a null pointer will do.
// The templates below reach the right table this way from the record type alone; a further kind of
// filter needs its own overload.
const auto& tabulkaFiltru(const CAoFiltrMedia*)
{
    return TabulkaRadku<CAoFiltrMedia, VazbaFiltruMedia, "FILTR_MEDIA">();
}

const auto& tabulkaFiltru(const CAoFiltrPMedia*)
{
    return TabulkaRadku<CAoFiltrPMedia, VazbaFiltruPMedia, "FILTR_PMEDIA">();
}

// The filter of the current row of the opened recordset (numbered 0).
template <class Zaznam> Zaznam NactiFiltr(const CDaoODBCRecordset& rs)
{
    // No record exists yet at this point, so a typed null pointer picks the table.
    return tabulkaFiltru(static_cast<const Zaznam*>(nullptr)).Nacti(rs);
}

// Every row of the opened recordset into the list.
template <class Zaznam> int NactiSeznam(CDaoODBCRecordset& rs, CBoVector<Zaznam>& seznam)
{
    // Counts the rows of this call only. The list is not emptied first, so with 2 filters already
    // in it and 3 rows read, the result is 3 and the list holds 5.
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        seznam.Add(NactiFiltr<Zaznam>(rs));
    return pocet;
}

// The rows of the opened recordset into the map by filter id; `jenZakladni` skips the filters
// with a method word. A filter id met again keeps its first record.
template <class Zaznam>
void NactiMapu(CDaoODBCRecordset& rs, std::map<qint32, Zaznam>& mapa, bool jenZakladni)
{
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Zaznam filtr = NactiFiltr<Zaznam>(rs);
        // The test comes before the insertion, so a skipped record does not occupy its id. With
        // rows (id 5, zpusob 2) and (id 5, zpusob 0), jenZakladni keeps the second; without it the
        // first stays, as emplace does not overwrite.
        if (!jenZakladni || filtr.zpusob == 0)
            mapa.emplace(filtr.filtr_id, filtr);
    }
}

// The new filter's id where it is fixed before the insert (the Oracle kind's sequence); 0 on
// the other kinds, where the database numbers the row and a reader learns its id by loading.
template <class Zaznam> qint32 VlozFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& filtr)
{
    // Declared outside the lambda, which fills it by reference, so that the value is still there
    // once the scope has ended.
    qint32 id = 0;
    VlastniRamec(data, [&] { id = tabulkaFiltru(&filtr).InsertNovy(data, {firma}, filtr); });
    return id;
}

// Writes the filter into the row of the filter as loaded.
template <class Zaznam>
void ZmenFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& predchozi, const Zaznam& filtr)
{
    // Only the id is taken from the loaded record. Everything else, the owning medium's id
    // included, comes from the new one, so the caller must have filled it completely.
    Zaznam zapis = filtr;
    zapis.filtr_id = predchozi.filtr_id;
    VlastniRamec(data, [&] { tabulkaFiltru(&zapis).Update(data, {firma}, zapis); });
}

// The record passed in must carry its stored id. After an insert that returned 0 the filter has to
// be loaded before it can be removed.
template <class Zaznam> void SmazFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& filtr)
{
    VlastniRamec(data, [&] { tabulkaFiltru(&filtr).Delete(data, {firma}, filtr); });
}

} // namespace

// Appends to `filtry` and returns the number of rows added; a caller that wants only this medium's
// filters passes an empty list.
int CDaoZulpasDataMedia::LoadFiltrMediaList(qint32 firma, qint32 mediumId,
                                            CBoVector<CAoFiltrMedia>& filtry)
{
    CDaoFiltrMedia rs(&GetDatabase());
    OpenBySMedium(rs, firma, mediumId);
    return NactiSeznam(rs, filtry);
}

void CDaoZulpasDataMedia::LoadAllFiltrMedia(std::map<qint32, CAoFiltrMedia>& filtry,
                                            bool jenZakladni)
{
    // Needed for a reload: NactiMapu never replaces an entry, so without this stale records would
    // survive under their old ids.
    filtry.clear();
    CDaoFiltrMedia rs(&GetDatabase());
    // The method takes no firm number; the firm comes from the data object through MediaFirma.
    OpenByFirma(rs, MediaFirma(celek()));
    NactiMapu(rs, filtry, jenZakladni);
}

qint32 CDaoZulpasDataMedia::InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    return VlozFiltr(celek(), firma, filtr);
}

// The loaded record comes first and the new one second, the reverse of UpdateDetailMedia. Both
// have the same type, so swapped arguments still compile and would write the old values under the
// new record's id.
void CDaoZulpasDataMedia::UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi,
                                           const CAoFiltrMedia& filtr)
{
    ZmenFiltr(celek(), firma, predchozi, filtr);
}

void CDaoZulpasDataMedia::DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    SmazFiltr(celek(), firma, filtr);
}

int CDaoZulpasDataMedia::LoadFiltrPMediaList(qint32 firma, qint32 mediumId,
                                             CBoVector<CAoFiltrPMedia>& filtry)
{
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByPMedium(rs, firma, mediumId);
    return NactiSeznam(rs, filtry);
}

void CDaoZulpasDataMedia::LoadFiltrPMediaMap(qint32 mediumId,
                                             std::map<qint32, CAoFiltrPMedia>& filtry,
                                             bool jenZakladni)
{
    // Emptied before the query, so a medium without filters leaves an empty map and not the
    // previous medium's entries.
    filtry.clear();
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByPMedium(rs, MediaFirma(celek()), mediumId);
    NactiMapu(rs, filtry, jenZakladni);
}

void CDaoZulpasDataMedia::LoadAllFiltrPMedia(std::map<qint32, CAoFiltrPMedia>& filtry,
                                             bool jenZakladni)
{
    filtry.clear();
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByFirma(rs, MediaFirma(celek()));
    NactiMapu(rs, filtry, jenZakladni);
}

// Looks up one payment filter by its id and hands its fields out singly. Returns 1 when found,
// else 0.
int CDaoZulpasDataMedia::LoadFiltrPMedia(qint32 firma, qint32 filtrId, qint32* mediumId,
                                         qint32* zpusob, QString* cisloUctu, QString* varsymb,
                                         QString* konsymb, QString* specsymb, QString* popis,
                                         QString* cisloPobocky)
{
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByFiltr(rs, firma, filtrId);
    // Leaves before the first output is handled, so on 0 the caller's variables keep what they
    // held.
    if (rs.IsEOF())
        return 0;
    const CAoFiltrPMedia filtr = NactiFiltr<CAoFiltrPMedia>(rs);
    Vystup(mediumId, filtr.pmedium_id);
    Vystup(zpusob, filtr.zpusob);
    Vystup(cisloUctu, filtr.cislo_uctu);
    Vystup(varsymb, filtr.varsymb);
    Vystup(konsymb, filtr.konsymb);
    Vystup(specsymb, filtr.specsymb);
    Vystup(popis, filtr.popis);
    Vystup(cisloPobocky, filtr.cislo_pobocky);
    return 1;
}

qint32 CDaoZulpasDataMedia::InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    return VlozFiltr(celek(), firma, filtr);
}

// Takes the loaded record before the new one, as UpdateFiltrMedia does.
void CDaoZulpasDataMedia::UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                                            const CAoFiltrPMedia& filtr)
{
    ZmenFiltr(celek(), firma, predchozi, filtr);
}

void CDaoZulpasDataMedia::DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    SmazFiltr(celek(), firma, filtr);
}
