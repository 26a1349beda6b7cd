// The configuration list views of payment configuration, collecting and payment media.

#include "common/CListRowSink.h"
#include "common/PlatbyKody.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/MediaVazby.h"
#include "db/recordsets/MediaRecordsets.h"
#include "platform/StringTable.h"

#include <QStringList>

namespace {

constexpr int kTextPodleFirmy = 6933;
constexpr int kTextZHlavnihoUctu = 6934;
constexpr int kTextZJinehoUctu = 6935;
constexpr int kTextNeplatit = 6936;
constexpr int kTextVDenVyplaty = 6688;
constexpr int kTextPredDatemVyplaty = 6689;
constexpr int kTextPoDatuVyplaty = 6690;
constexpr int kTextPrioritaFirma = 6937;
constexpr int kTextPriorita15 = 6952; // 6952 - p names priority p, 0 to 15

// The deferring method, kPlatbaPodleFirmy, has no case here and would come out empty, so
// FillListPlatbyUtvary tests for it before calling.
QString ZpusobText(qint32 zpusob)
{
    switch (zpusob) {
    case kPlatbaZHlavnihoUctu:
        return platform::tr(kTextZHlavnihoUctu);
    case kPlatbaZJinehoUctu:
        return platform::tr(kTextZJinehoUctu);
    case kPlatbaNeplatit:
        return platform::tr(kTextNeplatit);
    default:
        return {};
    }
}

// The sign picks the wording and the brackets hold the magnitude: -3 gives "[3] " with the text
// for before the pay day, 3 the same number with the text for after it. Zero has a text of its own
// without a number.
QString SplatnostText(qint32 dny)
{
    if (dny == 0)
        return platform::tr(kTextVDenVyplaty);
    return u'[' + QString::number(qAbs(dny)) + QStringLiteral("] ") +
           platform::tr(dny > 0 ? kTextPoDatuVyplaty : kTextPredDatemVyplaty);
}

// Priorities outside 0 to 15 have no text of their own.
QString PrioritaText(qint32 priorita)
{
    if (priorita < 0 || priorita > 15)
        return {};
    // The ids run downward as the priority rises, so priority 3 reads text 6952 - 3 = 6949. The
    // strings have to stay contiguous in that order.
    return platform::tr(kTextPriorita15 - priorita);
}

// The paying account: the firm's main account, the row's own one, or none.
QString UcetText(CDaoZulpasData& data, qint32 zpusob, qint32 bspoj, const QString& hlavniUcet)
{
    // The caller formats `hlavniUcet` once before its loop, and `bspoj` is looked up only for a
    // row paid from another account. A method that defers to the firm falls through to the empty
    // text.
    if (zpusob == kPlatbaZHlavnihoUctu)
        return hlavniUcet;
    if (zpusob == kPlatbaZJinehoUctu)
        return data.FormatBankSpojText(bspoj);
    return {};
}

// Writes one row: column 0 with its item data and image, then the texts. False when the list
// refuses the row.
bool ZapisRadek(CListRowSink* list, int radek, qint64 data, int obrazek, const QStringList& texty)
{
    // Column 0 goes first because its result tells whether the list took the row; a negative one
    // stops before the other columns are written. Results of the later columns are not checked.
    // value(0) yields an empty string if `texty` has no entries.
    if (SetListItem(list, radek, 0, texty.value(0), data, obrazek) < 0)
        return false;
    for (int sloupec = 1; sloupec < texty.size(); ++sloupec)
        SetListItem(list, radek, sloupec, texty[sloupec]);
    return true;
}

} // namespace

int CDaoZulpasDataMedia::FillListPlatbyKonfig(CListRowSink* list, int image)
{
    const qint32 firma = MediaFirma(celek());
    const QString hlavniUcet = FormatUcetOrganizace(celek(), firma, MediaFirmaOrg(celek()));
    CDaoPlatbyKonfig rs(&GetDatabase());
    OpenByFirma(rs, firma, QStringLiteral("[platba_kod]"));
    // The counter is both the index of the next list row and the result, so it advances only after
    // the list has accepted a row.
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        const qint32 zpusob = rs.m_platba_zpusob;
        const bool neplatit = zpusob == kPlatbaNeplatit;
        // For a code that is not paid, the stored due days and priority are ignored: the method,
        // due day and priority columns all show the same text, and the account stays empty.
        const QStringList texty{
            GetPlatbaKodNazev(quint16(rs.m_platba_kod)),
            ZpusobText(zpusob),
            UcetText(celek(), zpusob, GetLongOrDefault(rs, rs.m_bspoj_id, 0), hlavniUcet),
            neplatit ? platform::tr(kTextNeplatit) : SplatnostText(rs.m_splat_dny),
            neplatit ? platform::tr(kTextNeplatit) : PrioritaText(rs.m_platba_priorita),
        };
        // The item data is the payment code, which identifies the configuration row within the
        // firm. After a refusal the result is 0, though rows accepted earlier are not removed
        // here.
        if (!ZapisRadek(list, pocet, quint16(rs.m_platba_kod), image, texty))
            return 0;
    }
    return pocet;
}

int CDaoZulpasDataMedia::FillListPlatbyUtvary(CListRowSink* list, int image, quint16 kod)
{
    const qint32 firma = MediaFirma(celek());
    const QString hlavniUcet = FormatUcetOrganizace(celek(), firma, MediaFirmaOrg(celek()));
    const QString podleFirmy = platform::tr(kTextPodleFirmy);
    const QString neplatit = platform::tr(kTextNeplatit);
    CDaoPlatbyUtvary rs(&GetDatabase());
    // The recordset's members hold the row.
    static const CDaoRadkyPodle platbyKodu(
        QStringLiteral("PLATBY_UTVARY"), {QStringLiteral("firma_id"), QStringLiteral("platba_kod")},
        {});
    // The values must follow the order of the key columns named above: firm, then payment code.
    platbyKodu.Open(*this, rs, {firma, kod});
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        const qint32 zpusob = rs.m_platba_zpusob;
        const qint32 org = GetLongOrDefault(rs, rs.m_org_id, 0);
        QString splatnost = SplatnostText(rs.m_splat_dny);
        QString priorita = PrioritaText(rs.m_platba_priorita);
        // Not paid wins over everything. Otherwise due days and priority defer to the firm
        // independently of each other and of the method. The replacement is needed because the
        // deferring value 100 would read as "[100]" days after the pay day, and as a priority it
        // would have no text. With due days 100 and priority 4, the due column shows the firm's
        // text and the priority column text 6948.
        if (zpusob == kPlatbaNeplatit) {
            splatnost = priorita = neplatit;
        } else {
            if (rs.m_splat_dny == kPlatbaPodleFirmy)
                splatnost = podleFirmy;
            if (rs.m_platba_priorita == kPlatbaPodleFirmy)
                priorita = platform::tr(kTextPrioritaFirma);
        }
        const QStringList texty{
            GetPlatbaKodNazev(kod),
            NazevUtvaru(celek(), firma, rs.m_utvar_id),
            zpusob == kPlatbaPodleFirmy ? podleFirmy : ZpusobText(zpusob),
            UcetText(celek(), zpusob, GetLongOrDefault(rs, rs.m_bspoj_id, 0), hlavniUcet),
            splatnost,
            priorita,
            FormatUcetOrganizace(celek(), firma, org),
        };
        // The item data is the unit's id, not the payment code, since every row of this list has
        // the same code.
        if (!ZapisRadek(list, pocet, rs.m_utvar_id, image, texty))
            return 0;
    }
    return pocet;
}

int CDaoZulpasDataMedia::FillListSbernaMedia(CListRowSink* list, const int (&images)[4])
{
    const qint32 firma = MediaFirma(celek());
    CDaoVyberSBMedia rs(&GetDatabase());
    // Only the current user's selection is listed; LoadSbernaMediaFirmy is the one that ignores
    // users.
    OpenVyberByUzivatel(rs, firma, MediaUzivatel(celek()),
                        QStringLiteral("trideni, nazev, kod_lst"));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        const CAoSberneMedium medium = sbernaMedia().Nacti(rs);
        const int typ = medium.GetDruh();
        // The range test guards the index into the four images: type 3 takes images[2], while
        // types 0 and 5 get image 0.
        const int obrazek = typ >= 1 && typ <= 4 ? images[typ - 1] : 0;
        const QStringList texty{
            rs.m_nazev,
            FormatBankSpojText(medium.bezny_bkspoj_id),
            FormatBankSpojText(medium.cpopl_bkspoj_id),
            QString::number(medium.soubor_next),
        };
        if (!ZapisRadek(list, pocet, medium.smedium_id, obrazek, texty))
            return 0;
    }
    return pocet;
}

int CDaoZulpasDataMedia::FillListPlatebniMedia(CListRowSink* list, int image)
{
    CDaoVyberPLMedia rs(&GetDatabase());
    OpenVyberByUzivatel(rs, MediaFirma(celek()), MediaUzivatel(celek()),
                        QStringLiteral("trideni, nazev, kod_lst"));
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        const CAoPlatebniMedium medium = platebniMedia().Nacti(rs);
        // A next file number of 0 is shown as a blank here, whereas the list of collecting media
        // prints it as "0".
        const QStringList texty{
            rs.m_nazev,
            medium.soubor_next != 0 ? QString::number(medium.soubor_next) : QString(),
        };
        if (!ZapisRadek(list, pocet, medium.pmedium_id, image, texty))
            return 0;
    }
    return pocet;
}
