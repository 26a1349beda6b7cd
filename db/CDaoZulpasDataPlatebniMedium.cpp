// Payment media (PLATEBNI_MEDIUM, listed through VYBERPLMEDIA with their report-list entries).

#include "common/CAoPlatebniMedium.h"
#include "common/TextUtils.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/MediaVazby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// Goes with the medium's id into each report-list call below, so that reading, inserting, renaming
// and deleting address the same kind of entry.
constexpr qint32 kDruhLst = 3;

void NactiSoubor(const QString& soubor, CAoPlatebniMedium& m)
{
    m.soubor1 = GetSubString(soubor, 0, u'\n');
    m.soubor2 = GetSubString(soubor, 1, u'\n');
}

} // namespace

// The caller sets pmedium_id beforehand; the rest is filled in, and 0 means that the firm has no
// such medium.
int CDaoZulpasDataMedia::LoadPlatebniMedium(CAoPlatebniMedium& medium)
{
    CDaoPlatebniMedium rs(&GetDatabase());
    OpenByPMedium(rs, MediaFirma(celek()), medium.pmedium_id);
    if (rs.IsEOF())
        return 0;
    platebniMedia().Nacti(rs, medium);
    // Must follow Nacti, because the text is composed from the medium just read; the list entry's
    // text can then take its place before it is split again.
    QString soubor = medium.GetSouborText();
    ReadMediumLst(medium.pmedium_id, &medium.nazev, &soubor, &medium.exp_cesta, kDruhLst);
    NactiSoubor(soubor, medium);
    return 1;
}

void CDaoZulpasDataMedia::LoadPlatebniMedia(std::map<qint32, CAoPlatebniMedium>& media)
{
    media.clear();
    CDaoVyberPLMedia rs(&GetDatabase());
    OpenVyberByUzivatel(rs, MediaFirma(celek()), MediaUzivatel(celek()),
                        QStringLiteral("trideni, nazev, kod_lst"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPlatebniMedium medium;
        platebniMedia().Nacti(rs, medium);
        // Name, path and files come with the joined row, so no ReadMediumLst call is needed for
        // each medium.
        medium.nazev = rs.m_nazev;
        medium.exp_cesta = rs.m_exp_cesta;
        NactiSoubor(rs.m_soubor, medium);
        // The map orders by id, not by the query's sort; with a repeated id emplace keeps the
        // first row.
        media.emplace(medium.pmedium_id, medium);
    }
}

qint32 CDaoZulpasDataMedia::InsertPlatebniMedium(const CAoPlatebniMedium& m)
{
    const qint32 firma = MediaFirma(celek());
    // Both steps are handed to VlozMedium, which combines them with the list entry; they capture
    // locals by reference and are valid only during that call.
    const auto vloz = [&] { return platebniMedia().InsertSId(*this, {firma}, m, true); };
    const auto smaz = [&](qint32 id) { platebniMedia().DeletePodle(*this, {firma, id}); };
    return VlozMedium(celek(), vloz, smaz, m.nazev, m.GetSouborText(), m.exp_cesta, kDruhLst);
}

void CDaoZulpasDataMedia::UpdatePlatebniMedium(const CAoPlatebniMedium& m)
{
    // One scope holds the medium's row and its list entry, so that their names and files change
    // together.
    VlastniRamec(celek(), [&] {
        platebniMedia().Update(celek(), {MediaFirma(celek())}, m);
        RenameMediumLst(m.pmedium_id, m.nazev, m.GetSouborText(), m.exp_cesta, kDruhLst);
    });
}

void CDaoZulpasDataMedia::DeletePlatebniMedium(qint32 mediumId)
{
    const qint32 firma = MediaFirma(celek());
    VlastniRamec(celek(), [&] {
        // The list entry and the dependent rows go first and the medium last, all in one scope.
        DeleteMediumLst(mediumId, kDruhLst);
        DeleteRadkyPodle<"DETAIL_MEDIA", "firma_id pmedium_id">(celek(), {firma, mediumId});
        DeleteRadkyPodle<"FILTR_PMEDIA", "firma_id pmedium_id">(*this, {firma, mediumId});
        platebniMedia().DeletePodle(*this, {firma, mediumId});
    });
}
