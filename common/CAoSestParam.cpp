/*
 * Decodes the packed settings of a report: integers whose bit fields hold print options and
 * margins, and list parameters held as text lines. The constructor takes the raw values, SetTisk
 * and SetInformace change some of them later, and the getters decode afresh on each call, so no
 * cached result can go stale. PackPosunOkraju builds the word that GetPosunX and GetPosunY take
 * apart, so all three must agree on the layout.
 */
#include "common/CAoSestParam.h"

#include "common/CAoObdobiInline.h"

#include <algorithm>
#include <array>

namespace {

// Key 0 skips SetFromKod and leaves the period default-constructed, so "no month" never goes
// through the key conversion.
CAoObdobi obdobiZKodu(quint16 kod)
{
    CAoObdobi obdobi;
    if (kod != 0)
        obdobi.SetFromKod(kod);
    return obdobi;
}

// The magnitude of one half of the shift word in 0.1 mm, and whether its flag is set.
int sestParamVelikost(quint32 polovina)
{
    // The low byte counts whole millimetres, so 5 becomes 50 tenths. Bits above it are ignored
    // here, as they belong to the flag.
    return static_cast<int>(polovina & 0xFF) * 10;
}
bool sestParamPriznak(quint32 polovina)
{
    return (polovina & 0xFF00) != 0;
}

} // namespace

CAoSestParam::CAoSestParam(quint8 druh, quint16 kod_data, const QString& trideni, quint8 typ_lst,
                           quint8 tridit, qint32 tisknout, qint32 pg_margins, quint8 filtr_zobr,
                           quint8 skupina, const QString& popis, qint32 subjekt_id,
                           quint16 mesic_od, quint16 mesic_do, const QString& lst_param,
                           const QString& txt_param, quint16 informace,
                           const COleDateTime& vytvor_dat, const COleDateTime& vyuct_dat,
                           const QString& vytvor_txt)
    : druh(druh), kod_data(kod_data), trideni(trideni), typ_lst(typ_lst), tridit(tridit),
      tisknout(tisknout), pg_margins(pg_margins), filtr_zobr(filtr_zobr), skupina(skupina),
      popis(popis), subjekt_id(subjekt_id), obdobiOd(obdobiZKodu(mesic_od)),
      obdobiDo(obdobiZKodu(mesic_do)), lst_param(lst_param), txt_param(txt_param),
      informace(informace), vytvor_dat(vytvor_dat), vyuct_dat(vyuct_dat), vytvor_txt(vytvor_txt)
{
}

int CAoSestParam::GetPosunX() const
{
    // The flag makes x negative: a low half of 0x0105 gives -50, while 0x0005 gives 50.
    const quint32 x = static_cast<quint32>(pg_margins) & 0xFFFF;
    return sestParamPriznak(x) ? -sestParamVelikost(x) : sestParamVelikost(x);
}

int CAoSestParam::GetPosunYNaSirku() const
{
    return -GetPosunX();
}

// Its sign rule is the reverse of the one for x: a high half of 0x0105 gives 50, and 0x0005 gives
// -50.
int CAoSestParam::GetPosunY() const
{
    // The page's y grows upwards: the flag set moves the content up.
    const quint32 y = (static_cast<quint32>(pg_margins) >> 16) & 0xFFFF;
    return sestParamPriznak(y) ? sestParamVelikost(y) : -sestParamVelikost(y);
}

void CAoSestParam::SetTisk(int ignorovano, quint8 tridit, qint32 tisknout, qint32 pg_margins,
                           int ponechatTexty, const QString& lst_param, const QString& txt_param)
{
    Q_UNUSED(ignorovano);
    this->tridit = tridit;
    this->tisknout = tisknout;
    this->pg_margins = pg_margins;
    // With a nonzero value the old texts stay and the two text arguments are ignored.
    if (ponechatTexty == 0) {
        this->lst_param = lst_param;
        this->txt_param = txt_param;
    }
}

void CAoSestParam::SetInformace(quint16 hodnota)
{
    // Bits of the argument outside the mask are dropped: 0x11F stored and 0x1A3 passed in give
    // 0x1BF.
    constexpr quint16 kMaska = 0xE0;
    informace = static_cast<quint16>((informace & ~kMaska) | (hodnota & kMaska));
}

QString CAoSestParam::lstParamToken(int index) const
{
    // Tokens count from 0. An index past the last line yields an empty string, which toInt turns
    // into 0.
    return lst_param.section(QLatin1Char('\n'), index, index);
}

int CAoSestParam::GetLstParam4() const
{
    return lstParamToken(4).toInt();
}

int CAoSestParam::GetLstParam5() const
{
    return lstParamToken(5).toInt();
}

bool CAoSestParam::IsNaVysku(quint16 druhSestavy) const
{
    // The order of the tests sets the priority: the report kind wins over kod_data, and both win
    // over the print bit. For kind 10 a missing token 2 means portrait, whereas for data code 14 a
    // missing token 0 means landscape.
    if (druhSestavy == 10)
        return lstParamToken(2) != QStringLiteral("3");
    if (druhSestavy == 13 || druhSestavy == 91)
        return false;
    if (kod_data == 14)
        return lstParamToken(0) == QStringLiteral("1");
    return (GetTisknout() & kTiskNaSirku) == 0;
}

bool CAoSestParam::IsBezLoga(quint16 druhSestavy) const
{
    // For kinds not listed here the print bit has no effect and the answer is false.
    constexpr std::array<quint16, 5> kDruhySLogem{4, 10, 28, 43, 44};
    if (std::find(kDruhySLogem.begin(), kDruhySLogem.end(), druhSestavy) == kDruhySLogem.end())
        return false;
    return (GetTisknout() & kTiskBezLoga) != 0;
}

bool CAoSestParam::CanCreate(quint16 kodDefinice) const
{
    // Definitions whose data a report run creates whatever their type.
    constexpr std::array<quint16, 14> kVytvaritelne{18, 19, 34, 47, 50, 52, 53,
                                                    55, 57, 58, 59, 61, 99, 102};
    if (std::find(kVytvaritelne.begin(), kVytvaritelne.end(), kodDefinice) != kVytvaritelne.end())
        return true;
    if ((kodDefinice >= 63 && kodDefinice <= 71) || (kodDefinice >= 75 && kodDefinice <= 79))
        return true;
    // Falls back on the kind stored in this object, not on the code passed in.
    return druh == 6;
}

quint32 PackPosunOkraju(int smerX, int smerY, int velikostX, int velikostY)
{
    // Magnitudes are cut to one byte, so 300 would be stored as 44. Any nonzero direction sets the
    // same flag bit.
    const quint32 x = (static_cast<quint32>(velikostX) & 0xFF) | (smerX != 0 ? 0x100U : 0U);
    const quint32 y = (static_cast<quint32>(velikostY) & 0xFF) | (smerY != 0 ? 0x100U : 0U);
    return x | (y << 16);
}
