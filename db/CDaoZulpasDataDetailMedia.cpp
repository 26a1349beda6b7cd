// Record layouts of collecting, accounting and payment media (DETAIL_MEDIA).

#include "common/CAoVetnaPolozka.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// The columns of a field that an update writes (an insert writes them too, after the key).
struct VazbaPolozkyMedia
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("skupina", r.m_bSkupina);
        p("poradi", r.poradi);
        p("navesti", r.m_lNavesti);
        p("info", r.m_wPriznaky);
        p("sirka_exp", r.m_wSirka);
        p("sirka_op", r.m_wSirkaOp);
        p("format_typ", r.m_bFormat);
        CDaoVazbaRadku::TextDoSirky(p, "format_str", r.m_sText);
        CDaoVazbaRadku::TextDoSirky(p, "nadpis", r.m_sNadpis);
    }
};

// A new field's row: its id, the owning medium in the column of its kind, then the values.
template <CDaoNazevTabulky SloupecMedia> struct VazbaNovePolozkyMedia
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("detail_id", r.m_lDetailId);
        p(SloupecMedia.text, r.m_lMediumId);
        VazbaPolozkyMedia()(p, r);
    }
};

template <CDaoNazevTabulky SloupecMedia> const auto& novePolozkyMedia()
{
    return TabulkaRadku<CAoVetnaPolozka, VazbaNovePolozkyMedia<SloupecMedia>, "DETAIL_MEDIA">();
}

// A field of a medium as the schema stores it, every column read.
struct VazbaCtenePolozkyMedia
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("detail_id", r.m_lDetailId);
        VazbaPolozkyMedia()(p, r);
    }
};

const auto& polozkyMedia()
{
    return TabulkaRadku<CAoVetnaPolozka, VazbaCtenePolozkyMedia, "DETAIL_MEDIA">();
}

} // namespace

int CDaoZulpasDataMedia::LoadDetailMedia(qint32 firma, qint32 mediumId,
                                         CBoVector<CAoVetnaPolozka>& hlavicka,
                                         CBoVector<CAoVetnaPolozka>& detail,
                                         CBoVector<CAoVetnaPolozka>& pata, qint32 druh)
{
    CDaoDetailMedia rs(&GetDatabase());
    const QString razeni = QStringLiteral("[skupina],[poradi]");
    switch (druh) {
    case CAoVetnaPolozka::kSberneMedium:
        OpenBySMedium(rs, firma, mediumId, razeni);
        break;
    case CAoVetnaPolozka::kUcetniMedium:
        OpenByUMedium(rs, firma, mediumId, razeni);
        break;
    case CAoVetnaPolozka::kPlatebniMedium:
        OpenByPMedium(rs, firma, mediumId, razeni);
        break;
    default:
        return 0;
    }
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        CAoVetnaPolozka polozka = polozkyMedia().Nacti(rs);
        polozka.m_lMediumId = mediumId; // the column of the kind, as the rows were chosen
        polozka.m_lDruhMedia = druh;
        switch (polozka.m_bSkupina) {
        case CAoVetnaPolozka::kHlavicka:
            hlavicka.Add(polozka);
            break;
        case CAoVetnaPolozka::kDetail:
            detail.Add(polozka);
            break;
        case CAoVetnaPolozka::kPata:
            pata.Add(polozka);
            break;
        default:
            break; // counted, kept nowhere
        }
    }
    return pocet;
}

qint32 CDaoZulpasDataMedia::InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    switch (polozka.m_lDruhMedia) {
    case CAoVetnaPolozka::kSberneMedium:
        return VlozRadekFirmy(celek(), novePolozkyMedia<"smedium_id">(), firma, polozka);
    case CAoVetnaPolozka::kUcetniMedium:
        return VlozRadekFirmy(celek(), novePolozkyMedia<"umedium_id">(), firma, polozka);
    case CAoVetnaPolozka::kPlatebniMedium:
        return VlozRadekFirmy(celek(), novePolozkyMedia<"pmedium_id">(), firma, polozka);
    default:
        return 0; // a field that names no kind of medium would belong to no medium
    }
}

void CDaoZulpasDataMedia::UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                                            const CAoVetnaPolozka& predchozi)
{
    CAoVetnaPolozka zapis = polozka;
    zapis.m_lDetailId = predchozi.m_lDetailId;
    VlastniRamec(celek(), [&] { polozkyMedia().Update(celek(), {firma}, zapis); });
}

void CDaoZulpasDataMedia::DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    VlastniRamec(celek(), [&] { polozkyMedia().Delete(celek(), {firma}, polozka); });
}
