// The day and hour row of a relation month: key order, values and texts by code.

#include "common/CAoObdobi.h"
#include "common/CAoPomerSumS.h"
#include "common/KlicMesice.h"
#include "common/Language.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// One row of the code table: indicator code, string id of its name and string id of its unit. The
// unit id does double duty, because FormatKodu also picks the number format by it.
struct PomerSumSKod
{
    int kod;
    int nazev;
    int jednotka;
};

constexpr int kPomerSumSHodiny = 3117;
constexpr int kPomerSumSDny = 3140;
constexpr int kPomerSumSPulDny = 3119;
// Equals the name id of code 49 in the table below. FormatHodnota and FormatMaskyKodu recognise
// the masks by it, so the two values must change together.
constexpr int kPomerSumSNazevMasek = 5510;

// Codes 30 to 49 in order.
constexpr PomerSumSKod kPomerSumSKody[] = {
    {30, 5479, kPomerSumSHodiny}, {31, 5480, kPomerSumSHodiny}, {32, 5481, kPomerSumSHodiny},
    {33, 5482, kPomerSumSHodiny}, {34, 5483, kPomerSumSHodiny}, {35, 5484, kPomerSumSHodiny},
    {36, 5485, kPomerSumSDny},    {37, 5486, kPomerSumSPulDny}, {38, 5487, kPomerSumSDny},
    {39, 5488, kPomerSumSDny},    {40, 5489, kPomerSumSDny},    {41, 5490, kPomerSumSDny},
    {42, 5508, kPomerSumSPulDny}, {43, 5491, kPomerSumSDny},    {44, 5492, kPomerSumSDny},
    {45, 5504, kPomerSumSHodiny}, {46, 5505, kPomerSumSHodiny}, {47, 5506, kPomerSumSHodiny},
    {48, 5507, kPomerSumSHodiny}, {49, 5510, kPomerSumSPulDny},
};

// Finds the row by position, not by search, so the table must stay gapless and sorted from 30:
// code 42 reads index 12. Outside 30 to 49 the result is null, which callers have to test.
const PomerSumSKod* pomerSumSKod(int kod)
{
    return kod >= 30 && kod <= 49 ? &kPomerSumSKody[kod - 30] : nullptr;
}

// "%d,%02d" of a count in units of `dil` (2 for half days, 60 for minutes), the whole part
// truncated toward zero; a negative count below one unit keeps its sign.
QString pomerSumSFormatDily(qint32 hodnota, int dil)
{
    // The remainder is scaled to hundredths and truncated, not rounded: 100 minutes leave 40, and
    // 40 * 100 / 60 gives 66, so the text is "1,66". Taking the absolute value first keeps a minus
    // sign out of the decimals.
    const int zbytek = std::abs(hodnota) % dil * 100 / dil;
    QString cele = QString::number(hodnota / dil);
    // Integer division turns -30 minutes into 0 and loses the sign, so it is put back here to give
    // "-0,50"; -90 already yields "-1" and needs nothing.
    if (hodnota < 0 && hodnota / dil == 0)
        cele.prepend(QLatin1Char('-'));
    return cele + QLatin1Char(',') + QStringLiteral("%1").arg(zbytek, 2, 10, QLatin1Char('0'));
}

} // namespace

CAoPomerSumS::CAoPomerSumS(quint16 klic, qint16 h30, qint16 h31, qint16 h32, qint16 h33, qint16 h34,
                           qint16 h35, quint8 h36, quint8 h37, quint8 h38, quint8 h39, quint8 h40,
                           quint8 h41, quint8 h42, quint8 h43, quint8 h44, qint16 h45, qint16 h46,
                           qint16 h47, qint16 h48, qint32 maskaCele, qint32 maskaPul)
    : mesic(klic), rokh_odpracov(h30), rokh_prescasp(h31), rokh_prescasc(h32), rokh_pohotnap(h33),
      rokh_pohmimop(h34), rokh_neprplat(h35), rokd_davkynem(h36), rokd_kratitnh(h37),
      rokd_lhutaoch(h38), rokd_vyloucene(h39), rokd_odpracdov(h40), rokd_kratitdov(h41),
      rokd_nekratdov(h42), rokd_odpracdal(h43), rokd_odprstrav(h44), konh_odpracov(h45),
      konh_prescasc(h46), konh_odpracnh(h47), konh_prescsnh(h48), mzvd_kratitnh(maskaCele),
      mzvp_kratitnh(maskaPul)
{
}

bool CAoPomerSumS::IsPred(quint16 klic) const
{
    return IsKlicMesicePred(mesic, klic);
}

void CAoPomerSumS::SetKlicPo(quint16 predchozi)
{
    mesic = KlicMesicePo(mesic, predchozi);
}

bool CAoPomerSumS::IsVRozsahu(quint16 od, quint16 doKlic) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doKlic);
}

bool CAoPomerSumS::IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doObdobi);
}

bool CAoPomerSumS::IsVRozsahu(quint16 rok, int odMesice, int doMesice) const
{
    return IsKlicMesiceVRozsahu(mesic, rok, odMesice, doMesice);
}

void CAoPomerSumS::SetVse(const CAoPomerSumS& h)
{
    // The whole-object copy also overwrites the key, so the key is saved before and restored
    // after. A field added to the class later is copied without a change here.
    const quint16 klic = mesic;
    *this = h;
    mesic = klic;
}

qint32 CAoPomerSumS::GetHodnota(int kod) const
{
    switch (kod) {
    case 30:
        return rokh_odpracov;
    case 31:
        return rokh_prescasp;
    case 32:
        return rokh_prescasc;
    case 33:
        return rokh_pohotnap;
    case 34:
        return rokh_pohmimop;
    case 35:
        return rokh_neprplat;
    case 36:
        return rokd_davkynem;
    case 37:
        return rokd_kratitnh;
    case 38:
        return rokd_lhutaoch;
    case 39:
        return rokd_vyloucene;
    case 40:
        return rokd_odpracdov;
    case 41:
        return rokd_kratitdov;
    case 42:
        return rokd_nekratdov;
    case 43:
        return rokd_odpracdal;
    case 44:
        return rokd_odprstrav;
    case 45:
        return konh_odpracov;
    case 46:
        return konh_prescasc;
    case 47:
        return konh_odpracnh;
    case 48:
        return konh_prescsnh;
    case 49:
        // Code 49 has no field of its own; its value is computed from the masks over days 1 to 31.
        return GetDnyKraceniNhMesic();
    default:
        return 0;
    }
}

qint32 CAoPomerSumS::GetDnyKraceniNh(int odDne, int doDne) const
{
    const quint32 cele = quint32(mzvd_kratitnh), pul = quint32(mzvp_kratitnh);
    qint32 pulDny = 0;
    // Clamping the days keeps the shift below within 0 to 31, so callers may pass any range; a
    // reversed one runs no step and gives 0. With whole days 2 and 3 and half day 1 set, days 1 to
    // 31 give 5 and days 2 to 3 give 4.
    for (int den = std::max(odDne, 1); den <= std::min(doDne, 32); ++den) {
        const quint32 bit = 1u << (den - 1);
        // The masks are tested independently, so a day set in both adds 3.
        if (cele & bit)
            pulDny += 2;
        if (pul & bit)
            pulDny += 1;
    }
    return pulDny;
}

qint32 CAoPomerSumS::GetDnyKraceniNhKodu(int kod, int odDne, int doDne) const
{
    return kod == 49 ? GetDnyKraceniNh(odDne, doDne) : 0;
}

std::pair<qint32, qint32> CAoPomerSumS::GetMasky(int kod) const
{
    return kod == 49 ? std::pair{mzvd_kratitnh, mzvp_kratitnh} : std::pair<qint32, qint32>{0, 0};
}

QString CAoPomerSumS::FormatHodnota(int kod) const
{
    // The name id 5510 lies outside the codes 30 to 49, so it must be caught before FormatKodu,
    // which would return an empty text for it.
    if (kod == kPomerSumSNazevMasek)
        return FormatMaskyKodu(kod, mzvd_kratitnh, mzvp_kratitnh);
    return FormatKodu(kod, GetHodnota(kod));
}

int CAoPomerSumS::NazevKodu(int kod)
{
    const PomerSumSKod* k = pomerSumSKod(kod);
    return k ? k->nazev : 0;
}

int CAoPomerSumS::KodZNazvu(int id)
{
    // Name ids do not follow the code order (code 42 has 5508, code 43 has 5491), so the table is
    // searched instead of computing an index. An unknown id gives 0, which is no valid code.
    for (const PomerSumSKod& k : kPomerSumSKody)
        if (k.nazev == id)
            return k.kod;
    return 0;
}

QString CAoPomerSumS::JednotkaKodu(int kod)
{
    const PomerSumSKod* k = pomerSumSKod(kod);
    QString text;
    if (k)
        LoadStringJazyk(text, k->jednotka, 1);
    return text;
}

QString CAoPomerSumS::FormatKodu(int kod, qint32 hodnota)
{
    const PomerSumSKod* k = pomerSumSKod(kod);
    if (!k)
        return QString();
    // The unit decides how the same number reads: 5 becomes "5" in days and "2,50" in half days.
    // The default branch serves the hour codes, whose values are minutes.
    switch (k->jednotka) {
    case kPomerSumSDny:
        return QString::number(hodnota);
    case kPomerSumSPulDny:
        return pomerSumSFormatDily(hodnota, 2);
    default:
        return pomerSumSFormatDily(hodnota, 60);
    }
}

QString CAoPomerSumS::FormatMaskyKodu(int id, qint32 maskaCele, qint32 maskaPul)
{
    if (id != kPomerSumSNazevMasek)
        return QString();
    // std::popcount accepts unsigned types only, hence the casts. It counts all 32 bits, whereas
    // GetHodnota(49) stops at day 31.
    const int pulDny = 2 * std::popcount(quint32(maskaCele)) + std::popcount(quint32(maskaPul));
    return pomerSumSFormatDily(pulDny, 2);
}
