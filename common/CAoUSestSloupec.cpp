/*
 * Holds the settings of a report column, with its switches and small numbers packed into the
 * single word info. BuildInfo writes the whole word, SetInfoPole20 replaces one field of it, and
 * the getters in the header read it by fixed bit positions. A change of layout must therefore be
 * made in all of these places together.
 */
#include "common/CAoUSestSloupec.h"

namespace {

// Seven bits, 20 to 26, the same width that GetInfoPole20 reads.
constexpr quint32 kMaskaPole20 = 0x7Fu << 20;

quint32 Priznak(bool zapnuto, int bit)
{
    return zapnuto ? (1u << bit) : 0u;
}

} // namespace

CAoUSestSloupec::CAoUSestSloupec(quint8 format, quint32 info, qint16 kod_detail, qint32 navesti_id,
                                 quint8 poradi, qint16 sirka, qint16 sirka_exp,
                                 const QString& text_nadpisu, const QString& text_obsahu,
                                 qint16 hod_mesic, qint16 hod_oprava, qint16 hod_seznam,
                                 const QString& text_xmlattr, const QString& text_xmlnode)
{
    // Goes through Set because poradi is inherited and cannot be named in this constructor's
    // initialiser list.
    Set(format, info, kod_detail, navesti_id, poradi, sirka, sirka_exp, text_nadpisu, text_obsahu,
        hod_mesic, hod_oprava, hod_seznam, text_xmlattr, text_xmlnode);
}

void CAoUSestSloupec::Set(quint8 format, quint32 info, qint16 kod_detail, qint32 navesti_id,
                          quint8 poradi, qint16 sirka, qint16 sirka_exp,
                          const QString& text_nadpisu, const QString& text_obsahu, qint16 hod_mesic,
                          qint16 hod_oprava, qint16 hod_seznam, const QString& text_xmlattr,
                          const QString& text_xmlnode)
{
    this->format = format;
    this->info = info;
    this->kod_detail = kod_detail;
    this->navesti_id = navesti_id;
    this->poradi = poradi;
    this->sirka = sirka;
    this->sirka_exp = sirka_exp;
    this->text_nadpisu = text_nadpisu;
    this->text_obsahu = text_obsahu;
    this->hod_mesic = hod_mesic;
    this->hod_oprava = hod_oprava;
    this->hod_seznam = hod_seznam;
    this->text_xmlattr = text_xmlattr;
    this->text_xmlnode = text_xmlnode;
}

// Compares the inherited poradi too, so equal content at another position counts as different. A
// new field must be added both here and in Set.
bool CAoUSestSloupec::IsEqual(const CAoUSestSloupec& other) const
{
    return format == other.format && info == other.info && kod_detail == other.kod_detail &&
           navesti_id == other.navesti_id && poradi == other.poradi && sirka == other.sirka &&
           sirka_exp == other.sirka_exp && text_nadpisu == other.text_nadpisu &&
           text_obsahu == other.text_obsahu && hod_mesic == other.hod_mesic &&
           hod_oprava == other.hod_oprava && hod_seznam == other.hod_seznam &&
           text_xmlattr == other.text_xmlattr && text_xmlnode == other.text_xmlnode;
}

quint32 CAoUSestSloupec::BuildInfo(bool trideni, bool soucet, bool skupina, bool stranaSkupiny,
                                   bool neukladatRadek, bool ukladatJen, bool nezobrazovat,
                                   bool zobrazitJen, bool pevnaDelka, quint8 zarovnani,
                                   quint8 zarovnavani, quint8 testovanySloupec, bool crlf,
                                   bool neukladatSloupec, bool delitMesici, bool uvozovky,
                                   bool xmlElement)
{
    // The arguments do not follow the bit order, so match them by name. With only soucet on,
    // zarovnani 2 and testovanySloupec 5, the result is 0x500022. Numbers are not masked: a
    // zarovnavani of 16 would spill into bit 10, the crlf flag. The previous info is overwritten
    // entirely.
    info = Priznak(trideni, 0) | Priznak(soucet, 1) | Priznak(neukladatRadek, 2) |
           Priznak(pevnaDelka, 3) | (quint32(zarovnani) << 4) | (quint32(zarovnavani) << 6) |
           Priznak(crlf, 10) | Priznak(neukladatSloupec, 11) | Priznak(delitMesici, 12) |
           Priznak(uvozovky, 13) | Priznak(skupina, 14) | Priznak(stranaSkupiny, 15) |
           Priznak(ukladatJen, 16) | Priznak(nezobrazovat, 17) | Priznak(zobrazitJen, 18) |
           Priznak(xmlElement, 19) | (quint32(testovanySloupec) << 20);
    return info;
}

void CAoUSestSloupec::SetInfoPole20(quint8 testovanySloupec)
{
    // Clears the old field before setting the new one, since OR alone would mix both numbers. The
    // second mask keeps a value above 127 from reaching bit 27: 130 is stored as 2.
    info = (info & ~kMaskaPole20) | ((quint32(testovanySloupec) << 20) & kMaskaPole20);
}

int CAoUSestSloupec::GetInfoPole20Or(int vychozi) const
{
    // Zero stands for "no column set", so it cannot be used to refer to a column.
    const int pole = GetInfoPole20();
    return pole == 0 ? vychozi : pole;
}
