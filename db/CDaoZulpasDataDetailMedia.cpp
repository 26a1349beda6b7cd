// Record layouts of collecting, accounting and payment media (DETAIL_MEDIA).

#include "common/CAoVetnaPolozka.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// The column that names the owning medium of the kind; empty for another kind.
QString SloupecMedia(qint32 druh)
{
    switch (druh) {
    case CAoVetnaPolozka::kSberneMedium:
        return QStringLiteral("smedium_id");
    case CAoVetnaPolozka::kUcetniMedium:
        return QStringLiteral("umedium_id");
    case CAoVetnaPolozka::kPlatebniMedium:
        return QStringLiteral("pmedium_id");
    default:
        return {};
    }
}

// The values an update writes (an insert writes them too, after the medium's column).
CDaoRowValues Hodnoty(CDaoDetailMedia& rs, const CAoVetnaPolozka& polozka)
{
    CDaoRowValues values;
    values.Byte("skupina", polozka.m_bSkupina)
        .Byte("poradi", polozka.poradi)
        .Long("navesti", polozka.m_lNavesti)
        .Word("info", polozka.m_wPriznaky)
        .Word("sirka_exp", polozka.m_wSirka)
        .Word("sirka_op", polozka.m_wSirkaOp)
        .Byte("format_typ", polozka.m_bFormat)
        .Text("format_str", polozka.m_sText, SirkaSloupce(rs, "format_str"))
        .Text("nadpis", polozka.m_sNadpis, SirkaSloupce(rs, "nadpis"));
    return values;
}

CDaoRowValues KlicPolozky(qint32 firma, qint32 detail)
{
    return CDaoRowValues().Long("firma_id", firma).Long("detail_id", detail);
}

} // namespace

int CDaoZulpasData::LoadDetailMedia(qint32 firma, qint32 mediumId,
                                    CBoVector<CAoVetnaPolozka>& hlavicka,
                                    CBoVector<CAoVetnaPolozka>& detail,
                                    CBoVector<CAoVetnaPolozka>& pata, qint32 druh)
{
    CDaoDetailMedia rs(&GetDatabase());
    const QString razeni = QStringLiteral("[skupina],[poradi]");
    const qint32* medium = nullptr;
    switch (druh) {
    case CAoVetnaPolozka::kSberneMedium:
        OpenBySMedium(rs, firma, mediumId, razeni);
        medium = &rs.m_smedium_id;
        break;
    case CAoVetnaPolozka::kUcetniMedium:
        OpenByUMedium(rs, firma, mediumId, razeni);
        medium = &rs.m_umedium_id;
        break;
    case CAoVetnaPolozka::kPlatebniMedium:
        OpenByPMedium(rs, firma, mediumId, razeni);
        medium = &rs.m_pmedium_id;
        break;
    default:
        return 0;
    }
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        const CAoVetnaPolozka polozka(rs.m_detail_id, *medium, rs.m_skupina, rs.m_poradi,
                                      rs.m_navesti, quint16(rs.m_info), quint16(rs.m_sirka_exp),
                                      quint16(rs.m_sirka_op), rs.m_format_typ, rs.m_format_str,
                                      rs.m_nadpis, druh);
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

qint32 CDaoZulpasData::InsertDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    // A field that names no kind of medium would belong to no medium.
    const QString sloupec = SloupecMedia(polozka.m_lDruhMedia);
    if (sloupec.isEmpty())
        return 0;
    CDaoDetailMedia rs(&GetDatabase());
    qint32 id = 0;
    VlastniRamec(*this, [&] {
        CDaoRowValues key;
        id = KlicNovehoRadku(*this, rs, rs.m_detail_id, QStringLiteral("detail_id"), firma, key);
        key.Long(sloupec, polozka.m_lMediumId);
        CDaoRowMapper(*this).Insert(rs, key, Hodnoty(rs, polozka));
    });
    return id;
}

void CDaoZulpasData::UpdateDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka,
                                       const CAoVetnaPolozka& predchozi)
{
    CDaoDetailMedia rs(nullptr);
    VlastniRamec(*this, [&] {
        CDaoRowMapper(*this).Update(rs, KlicPolozky(firma, predchozi.m_lDetailId),
                                    Hodnoty(rs, polozka));
    });
}

void CDaoZulpasData::DeleteDetailMedia(qint32 firma, const CAoVetnaPolozka& polozka)
{
    CDaoDetailMedia rs(nullptr);
    VlastniRamec(*this,
                 [&] { CDaoRowMapper(*this).Delete(rs, KlicPolozky(firma, polozka.m_lDetailId)); });
}
