/*
 * Packs a medium's settings into the bits of info_medium, reads them back, and builds document
 * numbers and file names from stored texts and part codes. SetInfo and the getters share one bit
 * layout, so a bit moved in one must move in the other. The period is passed in by the caller and
 * not kept.
 */
#include "common/CAoUcetniMedium.h"

#include "common/CisloNuly.h"
#include "common/OddelovacMedia.h"

namespace {

constexpr qint32 kOddelovac8 = 0x8000;

} // namespace

quint16 CAoUcetniMedium::GetFormatVety() const
{
    if (bit(4))
        return 2;
    return bit(6) ? 3 : 1;
}

quint8 CAoUcetniMedium::GetBeznyUcet() const
{
    // Mode 4 has to be tested first: its pattern 0xC08 contains both bits of mode 3's 0xC00, so
    // the reverse order would report 4 as 3.
    if (IsBeznyUcetProBankuNakladove())
        return 4;
    if (IsBeznyUcetProBanku())
        return 3;
    if (IsBeznyUcetNakladove())
        return 2;
    return IsBeznyUcetSouhrnne() ? 1 : 0;
}

quint16 CAoUcetniMedium::GetOddelovacKod() const
{
    if (info_medium & kOddelovac8)
        return 8;
    return quint16((info_medium >> 7) & 0x7);
}

QString CAoUcetniMedium::GetOddelovac() const
{
    return OddelovacMedia(GetOddelovacKod());
}

// The old word is replaced whole, so a setting left out of the call is lost. For example, system
// 3, format 2, current-account mode 4 and separator 5 give 0x3 + 0x10 + 0xC08 + 0x280 = 0xE9B.
void CAoUcetniMedium::SetInfo(quint16 system, quint16 formatVety, bool zaporneObracene,
                              bool stranaDalZaporne, bool zachovatZnamenko, quint8 beznyUcet,
                              quint8 spojovaciUcet, quint16 oddelovac)
{
    qint32 info = system & 0x7;
    if (formatVety == 3)
        info |= 0x40;
    else if (formatVety == 2)
        info |= 0x10;
    if (zaporneObracene)
        info |= 0x20;
    if (stranaDalZaporne)
        info |= 0x4000;
    if (zachovatZnamenko)
        info |= 0x2000;
    switch (beznyUcet) {
    case 1:
        info |= 0x400;
        break;
    case 2:
        info |= 0x800;
        break;
    case 3:
        info |= 0xC00;
        break;
    case 4:
        info |= 0xC08;
        break;
    default:
        break;
    }
    if (spojovaciUcet == 1)
        info |= 0x1000;
    // Bits 7-9 hold the codes 0 to 7 where stored media keep them; the list's "~" (8) takes
    // the spare bit 15 so that no other setting moves.
    if (oddelovac == 8)
        info |= kOddelovac8;
    else
        info |= qint32(oddelovac & 0x7) << 7;
    info_medium = info;
}

QString CAoUcetniMedium::FormatCastDokladu(quint8 kod, qint32 poradi, qint32 poradiStrany,
                                           const CAoObdobi& obdobi) const
{
    // Codes 3 and 6 both take poradi, and 5 and 7 both take poradiStrany; each pair differs only
    // in the width passed, 4 or 1. An unlisted code, such as the default 0, adds nothing.
    switch (kod) {
    case 1:
        return CisloNuly(obdobi.rok, 4);
    case 2:
        return CisloNuly(obdobi.mesic, 2);
    case 3:
        return CisloNuly(poradi, 4);
    case 4:
        return CisloNuly(obdobi.rok % 100, 2);
    case 5:
        return CisloNuly(poradiStrany, 4);
    case 6:
        return CisloNuly(poradi, 1);
    case 7:
        return CisloNuly(poradiStrany, 1);
    default:
        return {};
    }
}

QString CAoUcetniMedium::GetCisloDokladu(qint32 poradi, qint32 poradiStrany,
                                         const CAoObdobi& obdobi) const
{
    return doklad_txt1 + FormatCastDokladu(doklad_cis1, poradi, poradiStrany, obdobi) +
           doklad_txt2 + FormatCastDokladu(doklad_cis2, poradi, poradiStrany, obdobi) +
           doklad_txt3 + FormatCastDokladu(doklad_cis3, poradi, poradiStrany, obdobi);
}

QString CAoUcetniMedium::GetMaskaCasti(quint8 kod)
{
    // These codes differ from those of the document number: here 3 is the two-digit year, there it
    // selects poradi.
    switch (kod) {
    case 1:
        return QStringLiteral("DD");
    case 2:
        return QStringLiteral("MM");
    case 3:
        return QStringLiteral("RR");
    case 4:
        return QStringLiteral("RRRR");
    case 5:
        return QStringLiteral("XXX");
    case 6:
        return QStringLiteral("XXXX");
    default:
        return {};
    }
}

QString CAoUcetniMedium::GetMaskaSouboru() const
{
    return soub_txt1 + GetMaskaCasti(soub_cis1) + GetMaskaCasti(soub_cis2) + u'.' + soubor;
}

QString CAoUcetniMedium::FormatCastNazvu(quint8 kod, qint32 cislo, const CAoObdobi& obdobi) const
{
    // Codes 2, 3, 4 and 6 must keep their meaning from GetMaskaCasti, or the pattern shown to the
    // user would no longer match the file.
    switch (kod) {
    case 2:
        return CisloNuly(obdobi.mesic, 2);
    case 3:
        return CisloNuly(obdobi.rok % 100, 2);
    case 4:
        return CisloNuly(obdobi.rok, 4);
    case 6:
        return CisloNuly(cislo, 4);
    default:
        return {};
    }
}

QString CAoUcetniMedium::GetNazevSouboru(qint32 cislo, const CAoObdobi& obdobi) const
{
    return soub_txt1 + FormatCastNazvu(soub_cis1, cislo, obdobi) +
           FormatCastNazvu(soub_cis2, cislo, obdobi) + u'.' + soubor;
}

QString CAoUcetniMedium::GetNazev() const
{
    static const char* const kSystemy[] = {"SAP R/3", "GORDIC", "TWIST Inspire", "NOTIA System2"};
    const quint16 typ = GetTypMedia();
    // The three-bit type can be 0 to 7, so the range test guards the array index; 0 and 5 to 7
    // give an empty system name.
    const QString system = typ >= 1 && typ <= 4 ? QString::fromUtf8(kSystemy[typ - 1]) : QString();
    return QStringLiteral("Výstup do účetnictví (%1) %2").arg(system, GetMaskaSouboru());
}
