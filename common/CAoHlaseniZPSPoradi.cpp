/*
 * Orders, numbers and classifies insurer notices. IsAfter is the full display order: it falls
 * through date, group and insurer, and leaves the last tie to IsNumberAfter. The group comes from
 * the kind and phase packed in `kod`, and the code tables below work from the kind alone.
 */
#include "common/CAoHlaseniZPS.h"

bool CAoHlaseniZPS::IsSameKey(const CAoHlaseniZPS& other) const
{
    return cislo == other.cislo && mesic == other.mesic;
}

quint8 CAoHlaseniZPS::GetGroup() const
{
    // Any phase other than 1 counts as an end. For example, `kod` 0x0106 is kind 6, phase 1, hence
    // group 1; 0x0206 gives group 9.
    const bool zacatek = GetFaze() == 1;
    switch (GetDruh()) {
    case 6:
    case 7:
        return zacatek ? 1 : 9;
    case 8:
        return zacatek ? 4 : 6;
    case 50:
        return 0;
    default:
        return zacatek ? 3 : 7;
    }
}

bool CAoHlaseniZPS::IsNumberAfter(const CAoHlaseniZPS& other) const
{
    // Two unnumbered notices are not after each other, which keeps the order strict.
    if (cislo == 0)
        return other.cislo != 0;
    if (other.cislo == 0)
        return false;
    return cislo > other.cislo;
}

void CAoHlaseniZPS::NumberFrom(const CAoHlaseniZPS* predchozi)
{
    if (cislo == 0)
        cislo = predchozi ? quint8(predchozi->cislo + 1) : 1;
}

bool CAoHlaseniZPS::IsAfter(const CAoHlaseniZPS& other) const
{
    const bool prazdne = datum.GetStatus() != COleDateTime::valid;
    const bool prazdneOther = other.datum.GetStatus() != COleDateTime::valid;
    // Only one date is empty here; this notice is after the other exactly when the other's is the
    // empty one.
    if (prazdne != prazdneOther)
        return prazdneOther;
    // Two empty dates count as equal and the later criteria decide.
    if (!prazdne && datum != other.datum)
        return datum > other.datum;
    if (GetGroup() != other.GetGroup())
        return GetGroup() > other.GetGroup();
    if (zdravpoj_id != other.zdravpoj_id)
        return zdravpoj_id > other.zdravpoj_id;
    return IsNumberAfter(other);
}

void CAoHlaseniZPS::SetInfoBit2(bool zapnout)
{
    informace = zapnout ? quint16(informace | 0x02) : quint16(informace & ~0x02);
}

QString GetActionCode(quint8 druh, int cast)
{
    static const char* const kody[] = {"3G7F", "3D7H", "3M7U", "3V7W", "3L7T",
                                       "0P9O", "0C9O", "3N7K", "3I7J"};
    // Kind 8 picks "3N7K": part 1 yields "3N", part 2 "7K".
    const QString kod =
        (druh >= 1 && druh <= 9) ? QString::fromLatin1(kody[druh - 1]) : QStringLiteral("3?7?");
    if (cast == 1)
        return kod.left(2);
    if (cast == 2)
        return kod.right(2);
    return QString();
}

quint8 GetReportCategory(quint8 druh)
{
    switch (druh) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
    case 4:
        return 3;
    case 5:
        return 9;
    case 6:
        return 4;
    case 8:
        return 5;
    default:
        return 0;
    }
}

quint8 MapKategorieHlaseni(quint8 kategorie)
{
    // The state-insured categories map to notice kinds as the notice kinds map to report
    // categories.
    return GetReportCategory(kategorie);
}
