/*
 * Keeps one item of a filter over wage components and converts it between its forms. The
 * participation boxes become a bit mask, the mask becomes text through a fixed table, and category
 * and kind become string table texts by computed ids. ReadVeta fills an item from the numbered
 * fields of a record, where one field holds either a text or a component code depending on the
 * item itself.
 */
#include "common/CAoFiltrPolozka.h"

#include "common/VetaPole.h"
#include "platform/StringTable.h"

#include <QHash>

namespace {

// The tokens of a participation mask in the order SOC, ZDR, DAN; the masks the definition
// forms can make, and no other.
const QHash<qint32, QString>& ZapoctyTextyFiltru()
{
    // Built on the first call and then shared, so the returned reference stays valid. Each key is
    // a whole mask, not a single bit: 26 is 2 + 8 + 16 and reads SOC[N], ZDR[N], DAN[NE]. A new
    // flag or combination therefore needs entries of its own.
    static const QHash<qint32, QString> texty = {
        {1, QStringLiteral("SOC[A]")},
        {2, QStringLiteral("SOC[N]")},
        {4, QStringLiteral("ZDR[A]")},
        {8, QStringLiteral("ZDR[N]")},
        {16, QStringLiteral("DAN[NE]")},
        {32, QStringLiteral("DAN[ZAKL]")},
        {64, QStringLiteral("DAN[ROCNI]")},
        {128, QStringLiteral("DAN[ZVL]")},
        {256, QStringLiteral("DAN[SUP]")},
        {5, QStringLiteral("SOC[A],ZDR[A]")},
        {6, QStringLiteral("SOC[N], ZDR[A]")},
        {9, QStringLiteral("SOC[A], ZDR[N]")},
        {10, QStringLiteral("SOC[N], ZDR[N]")},
        {17, QStringLiteral("SOC[A], DAN[NE]")},
        {18, QStringLiteral("SOC[N], DAN[NE]")},
        {34, QStringLiteral("SOC[N], DAN[ZAKL]")},
        {66, QStringLiteral("SOC[N], DAN[ROCNI]")},
        {130, QStringLiteral("SOC[N], DAN[ZVL]")},
        {20, QStringLiteral("ZDR[A], DAN[NE]")},
        {24, QStringLiteral("ZDR[N], DAN[NE]")},
        {40, QStringLiteral("ZDR[N], DAN[ZAKL]")},
        {72, QStringLiteral("ZDR[N], DAN[ROCNI]")},
        {136, QStringLiteral("ZDR[N], DAN[ZVL]")},
        {264, QStringLiteral("ZDR[N], DAN[SUP]")},
        {21, QStringLiteral("SOC[A], ZDR[A], DAN[NE]")},
        {26, QStringLiteral("SOC[N], ZDR[N], DAN[NE]")},
        {42, QStringLiteral("SOC[N], ZDR[N], DAN[ZAKL]")},
        {74, QStringLiteral("SOC[N], ZDR[N], DAN[ROCNI]")},
        {138, QStringLiteral("SOC[N], ZDR[N], DAN[ZVL]")},
        {266, QStringLiteral("SOC[N], ZDR[N], DAN[SUP]")},
        {25, QStringLiteral("SOC[A], ZDR[N], DAN[NE]")},
        {41, QStringLiteral("SOC[A], ZDR[N], DAN[ZAKL]")},
        {73, QStringLiteral("SOC[A], ZDR[N], DAN[ROCNI]")},
        {137, QStringLiteral("SOC[A], ZDR[N], DAN[ZVL]")},
        {265, QStringLiteral("SOC[A], ZDR[N], DAN[SUP]")},
        {22, QStringLiteral("SOC[N], ZDR[A], DAN[NE]")},
        {38, QStringLiteral("SOC[N], ZDR[A], DAN[ZAKL]")},
        {70, QStringLiteral("SOC[N], ZDR[A], DAN[ROCNI]")},
        {134, QStringLiteral("SOC[N], ZDR[A], DAN[ZVL]")},
        {262, QStringLiteral("SOC[N], ZDR[A], DAN[SUP]")},
    };
    return texty;
}

} // namespace

bool CAoFiltrPolozka::IsEqual(const CAoFiltrPolozka& other) const
{
    // The order number poradi is left out, so moving an item within its list does not by itself
    // make it different.
    return kod_lst == other.kod_lst && typ_filtru == other.typ_filtru &&
           typ_vyberu == other.typ_vyberu && kategorie == other.kategorie && druh == other.druh &&
           kod_polozky == other.kod_polozky && kod_begin == other.kod_begin &&
           kod_end == other.kod_end && zapocty == other.zapocty && sazba_pr == other.sazba_pr &&
           vlastnik == other.vlastnik && text == other.text;
}

void CAoFiltrPolozka::SetAll(quint16 kod, quint8 typ_filtru, qint16 typ_vyberu, quint8 kategorie,
                             quint8 druh, quint16 kod_polozky, quint16 kod_begin, quint16 kod_end,
                             qint32 zapocty, qint32 sazba_pr)
{
    // The owner, the order number and the text are not set here; an object used again keeps its
    // earlier ones, and IsEqual compares two of them.
    kod_lst = kod;
    this->typ_filtru = typ_filtru;
    this->typ_vyberu = typ_vyberu;
    this->kategorie = kategorie;
    this->druh = druh;
    this->kod_polozky = kod_polozky;
    this->kod_begin = kod_begin;
    this->kod_end = kod_end;
    this->zapocty = zapocty;
    this->sazba_pr = sazba_pr;
}

void CAoFiltrPolozka::SetZapocty(bool socA, bool socN, bool zdrA, bool zdrN, bool danNe,
                                 bool danZakl, bool danRocni, bool danZvl, bool danSup)
{
    // The whole mask is replaced, so a box passed as false clears its earlier bit. Contradictory
    // boxes are not rejected here; the caller has to keep such pairs apart.
    zapocty = (socA ? kSocA : 0) | (socN ? kSocN : 0) | (zdrA ? kZdrA : 0) | (zdrN ? kZdrN : 0) |
              (danNe ? kDanNe : 0) | (danZakl ? kDanZakl : 0) | (danRocni ? kDanRocni : 0) |
              (danZvl ? kDanZvl : 0) | (danSup ? kDanSup : 0);
}

QString CAoFiltrPolozka::GetZapoctyText(qint32 zapocty)
{
    // A mask missing from the table gives an empty string, for example 0, or 3, which would be
    // SOC[A] and SOC[N] at once.
    return ZapoctyTextyFiltru().value(zapocty);
}

QString CAoFiltrPolozka::GetKategorieText(quint8 kategorie)
{
    // Only categories 1 to 5 have a text, with ids a hundred apart: category 3 uses 27300.
    if (kategorie < 1 || kategorie > 5)
        return {};
    return platform::tr(27000 + 100 * kategorie);
}

QString CAoFiltrPolozka::GetDruhText(quint8 druh, quint8 kategorie)
{
    // The limit keeps the two id ranges apart: in category 1 a kind of 10 would reach 28200, which
    // is the text of kind 0 in category 2.
    if (druh > 9)
        return {};
    // Kind 4 uses 28140 in category 1 and 28240 in category 2; the other categories have no kind
    // texts and give an empty string.
    if (kategorie == 1)
        return platform::tr(28100 + 10 * druh);
    if (kategorie == 2)
        return platform::tr(28200 + 10 * druh);
    return {};
}

void CAoFiltrPolozka::ReadVeta(qint32 vlastnik, quint16 kod, const CAoVeta& veta,
                               const std::map<QString, QString>* navesti)
{
    // Owner and list code come from the caller; reading of the record starts at field 2.
    this->vlastnik = vlastnik;
    kod_lst = kod;
    const auto pole = [&veta](int index) { return veta.value(index); };
    // Each number is parsed with 0 as its fallback. The field positions are fixed by the record's
    // layout and do not follow the order of SetAll's parameters: here the kind precedes the
    // category.
    poradi = ParseByte(pole(2), 0);
    typ_filtru = ParseByte(pole(3), 0);
    druh = ParseByte(pole(4), 0);
    kategorie = ParseByte(pole(5), 0);
    typ_vyberu = static_cast<qint16>(ParseInt(pole(6), 0));
    sazba_pr = ParseLong(pole(7), 0);
    zapocty = ParseLong(pole(8), 0);
    // Both tests take no argument and go by the item's own state, so they must stay below the
    // assignments of the type fields. They decide whether field 9 is a text or a component code;
    // the member of the branch not taken keeps its previous value.
    if (IsNavesti() && IsOdkaz()) {
        text = veta.value(9);
        // The map is optional. A text with no entry in it stays as it was read, so an unknown
        // label is kept rather than emptied.
        if (navesti) {
            if (const auto it = navesti->find(text); it != navesti->end())
                text = it->second;
        }
    } else {
        kod_polozky = ParseWord(pole(9), 0);
    }
    // The code range is read for both meanings of field 9.
    kod_begin = ParseWord(pole(10), 0);
    kod_end = ParseWord(pole(11), 0);
}
