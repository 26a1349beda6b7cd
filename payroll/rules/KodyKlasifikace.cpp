/*
 * Answers which code or text applies in a period. The list look-ups first choose a candidate from
 * the item code and the period, then pass it to klasifikaceVysledek, which turns it into the
 * result and checks that the string table holds the text. The candidate starts as 1, so an item
 * without a matching rule ends up not offered. PrevedKodOkresu stands apart and works on the text
 * alone.
 */
#include "payroll/rules/KodyKlasifikace.h"

#include "common/CAoObdobi.h"
#include "platform/StringTable.h"

namespace {

// An item valid in the period that keeps the text of the user code list.
constexpr int kKlasifikacePlatnaBezTextu = -1;

// The candidate id when the string table holds it; the candidate 1 (nothing chosen) and a
// missing text both leave the item out.
int klasifikaceVysledek(int kandidat, const platform::StringTables* texty)
{
    // Candidates and results use 1 differently: as a candidate it means nothing was chosen and
    // gives 0, while the marker -1 gives the result 1. The marker must be tested first, since the
    // next test would catch it too.
    if (kandidat == kKlasifikacePlatnaBezTextu)
        return 1;
    if (kandidat <= 1)
        return 0;
    const platform::StringTables& tabulky = texty ? *texty : platform::StringTables::compiled();
    return tabulky.find(kandidat).has_value() ? kandidat : 0;
}

// Periods of the increased-tariff rules: 1 before 2003, 2 in 2003 and 2004, 3 in 2005 and
// 2006, 4 from 2007 to March 2009, 5 from April to June 2009, 6 from July 2009.
int klasifikaceObdobiTarifu(const CAoObdobi& obdobi)
{
    const int rok = obdobi.GetRok();
    if (rok < 2003)
        return 1;
    if (rok < 2005)
        return 2;
    if (rok < 2007)
        return 3;
    // Earlier years are already gone, so the month matters only in 2009: March gives 4, May falls
    // through to 5, and July reaches the final 6.
    if (rok < 2009 || (rok == 2009 && obdobi.GetMesic() < 4))
        return 4;
    if (rok == 2009 && obdobi.GetMesic() < 7)
        return 5;
    return 6;
}

} // namespace

QString PrevedKodOkresu(const QString& kod)
{
    if (kod.size() == 6 && kod.startsWith(QLatin1String("CZ0"))) {
        // The positions read here exist because the length was checked to be 6. For example
        // "CZ0612" becomes "CZ0632" and "CZ0621" becomes "CZ0641"; the last character is kept.
        // "CZ0100" matches no range and is returned unchanged.
        const QChar kraj = kod.at(4);
        const QChar okres = kod.at(5);
        if (kod.startsWith(QLatin1String("CZ010")) &&
            ((okres >= u'1' && okres <= u'9') || (okres >= u'A' && okres <= u'F')))
            return QStringLiteral("CZ0100");
        if (kod.at(3) == u'6' && kraj == u'1' && okres >= u'1' && okres <= u'5')
            return QStringLiteral("CZ063") + okres;
        if (kod.at(3) == u'6' && kraj == u'2' && okres >= u'1' && okres <= u'7')
            return QStringLiteral("CZ064") + okres;
    }
    if (kod == QLatin1String("CZ010"))
        return QStringLiteral("CZ0100");
    return kod;
}

int GetTabulkyText(quint8 kod, const CAoObdobi& obdobi, const platform::StringTables* texty)
{
    const bool od2007 = obdobi.GetRok() >= 2007;
    int kandidat = 1;
    switch (kod) {
    case 0:
        kandidat = od2007 ? 1 : 11865;
        break;
    case 1:
    case 2:
    case 4:
    case 6:
        // The id is computed from the code, so code 4 gives 11869 from 2007. These ids must stay
        // in step with the codes in the string table.
        kandidat = od2007 ? 11865 + kod : 1;
        break;
    case 7:
        kandidat = 11864;
        break;
    default:
        break;
    }
    return klasifikaceVysledek(kandidat, texty);
}

int GetZakonText(quint8 kod, const CAoObdobi& obdobi, const platform::StringTables* texty)
{
    // The first column before 2005, the second in 2005 and 2006.
    static constexpr int kPred2005[] = {11704, 11700, 11701, 11702, 11703, 11705,
                                        11706, 11707, 11708, 11704, 11706};
    static constexpr int k2005[] = {11880, 11876, 11877, 11878, 11879, 11881,
                                    11882, 11883, 11884, 11880, 11882};
    // Both arrays have 11 entries indexed by the code, so this bound protects the look-ups below.
    if (kod > 10)
        return 0;
    const int rok = obdobi.GetRok();
    if (rok < 2005)
        return klasifikaceVysledek(kPred2005[kod], texty);
    if (rok < 2007)
        return klasifikaceVysledek(k2005[kod], texty);
    // From 2007 codes 1 to 3 are dropped, while 0 and 4 to 10 stay with their stored text.
    return klasifikaceVysledek(kod >= 1 && kod <= 3 ? 1 : kKlasifikacePlatnaBezTextu, texty);
}

int GetZvysenyTarifText(quint8 kod, quint8 typ, const CAoObdobi& obdobi,
                        const platform::StringTables* texty)
{
    const int p = klasifikaceObdobiTarifu(obdobi);
    const bool pozdni = p >= 4;
    const bool do2009Brezen = p <= 4;
    int kandidat = 1;
    switch (kod) {
    // Offered in each period and for each type; from 2007 the types 1, 2 and 4 replace the stored
    // text, provided the table holds the id.
    case 0:
        kandidat = kKlasifikacePlatnaBezTextu;
        if (pozdni && typ == 1)
            kandidat = 11959;
        else if (pozdni && typ == 2)
            kandidat = 11960;
        else if (pozdni && typ == 4)
            kandidat = 11961;
        break;
    case 8:
        if (typ == 0 && do2009Brezen)
            kandidat = 11811;
        break;
    case 10:
    case 17:
    case 25: {
        const int p1 = kod == 10 ? 11812 : kod == 17 ? 11813 : 11814;
        const int p2 = kod == 10 ? 11898 : kod == 17 ? 11899 : 11900;
        // Code 10 shows 11812 before 2003 and 11898 from then until March 2009, after which it is
        // no longer offered. The first test must precede the second, which also holds for period
        // 1.
        if (typ == 0 && p == 1)
            kandidat = p1;
        else if (typ == 0 && do2009Brezen)
            kandidat = p2;
        break;
    }
    case 14:
        if (typ == 0 && do2009Brezen)
            kandidat = 11901;
        break;
    case 40:
        if (typ == 0 && do2009Brezen)
            kandidat = 11902;
        break;
    case 102:
        if (typ == 1 && p == 4)
            kandidat = 11912;
        else if (typ == 2 && p == 6)
            kandidat = 11958;
        break;
    case 103:
        if (typ == 1 && p == 4)
            kandidat = 11913;
        else if (typ == 1 && p == 5)
            kandidat = kKlasifikacePlatnaBezTextu;
        break;
    case 104:
        if (typ == 1 && p == 6)
            kandidat = 11957;
        break;
    default:
        break;
    }
    return klasifikaceVysledek(kandidat, texty);
}
