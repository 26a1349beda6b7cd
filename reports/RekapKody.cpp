/*
 * Translates the numeric row codes of the recapitulation and the payroll sheet into other codes,
 * captions and printed values. Most of it is arithmetic on the decimal digits: thousands and
 * hundreds pick a family, and a remainder finds the place inside a repeated block. Captions come
 * either from the program's string table or from the component catalogue passed in, and month
 * variants are reduced to their base row first. The functions keep no state between calls. The
 * ranges in the code normalization and in the caption lookup run in parallel, so a change to one
 * family usually concerns both.
 */
#include "reports/RekapKody.h"

#include "common/CAoObdobi.h"
#include "common/CZuFormat.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "platform/StringTable.h"

#include <QVariant>

namespace {

bool mezi(qint32 kod, qint32 od, qint32 po)
{
    return kod >= od && kod <= po;
}

QString formatovat(int format, const QVariant& hodnota)
{
    return CZuFormat().FormatHodnota(format, hodnota);
}

} // namespace

// The thousand is taken from `prvni` alone, so both ends must lie in the same thousand. Components
// 2300 to 2799 give 7000 + 200 + 30 + 7 = 7237, and 7 is returned.
int KodRozsahuSlozek(qint32 prvni, qint32 posledni, qint32& kod)
{
    const int posledniStovka = (posledni % 1000) / 100;
    kod = 7000 + 100 * (prvni / 1000) + 10 * ((prvni % 1000) / 100) + posledniStovka;
    return posledniStovka;
}

// The inverse of KodRozsahuSlozek, widened to whole hundreds: 7237 gives 2300 to 2799. The month
// variants from 8000 up are not unpacked here and come back as a range of one code.
void RozsahSlozek(qint32 kod, qint32& od, qint32& po)
{
    if (!mezi(kod, 7000, 7999)) {
        od = po = kod;
        return;
    }
    const qint32 tisic = (kod / 100) % 10;
    od = tisic * 1000 + ((kod / 10) % 10) * 100;
    po = tisic * 1000 + (kod % 10) * 100 + 99;
}

// Knows only the 8xyy codes. A previous-month 9xyy code would fall through unchanged, so the
// caller merges first and adds the 1000 afterwards.
qint32 SlucSkupinyKod(qint32 kod)
{
    switch (kod) {
    case 8122:
    case 8133:
        return 8123;
    case 8155:
    case 8166:
        return 8156;
    case 8200:
    case 8211:
        return 8201;
    case 8222:
    case 8277:
        return 8291;
    default:
        return kod;
    }
}

// The factor 11 writes the hundreds digit twice: component 1350 gives 8000 + 100 + 33 = 8133,
// which merges into 8123, or 9123 for the previous month.
qint32 KodSkupinySlozky(qint32 kod, bool minulyMesic)
{
    const qint32 skupina = SlucSkupinyKod(8000 + 100 * (kod / 1000) + 11 * ((kod % 1000) / 100));
    return minulyMesic ? skupina + 1000 : skupina;
}

qint32 KodTridySlozky(qint32 kod, bool minulyMesic)
{
    const qint32 tisic = kod / 1000;
    qint32 trida = 8009 + 100 * tisic;
    // Thousand 2 is split by its hundreds: 2750 goes through 8208 to 8290, while 2800 and above go
    // through 8299 to 8293. Other thousands keep 8x09, except 8109, which becomes 8108.
    if (tisic == 2)
        trida = (kod % 1000) / 100 >= 8 ? 8299 : 8208;
    if (trida == 8109)
        trida = 8108;
    else if (trida == 8208)
        trida = 8290;
    else if (trida == 8299)
        trida = 8293;
    return minulyMesic ? trida + 1000 : trida;
}

// Meant for a raw row code and applied once, since a result can itself lie in another range: 11045
// becomes 35005, and a second pass would turn that into 2005.
qint32 NormalizeRekapKod(qint32 kod)
{
    // Drops the variant's thousand: 31015 and 32015 both become 30015.
    if (mezi(kod, 30000, 33998))
        return 30000 + kod % 1000;
    // Here and in the ranges below, the remainder is the row's position in a block that repeats,
    // 20 codes long in this case: 11005, 11025 and 11045 all become 35005.
    if (mezi(kod, 11000, 11499))
        return (kod - 11000) % 20 + 35000;
    if (mezi(kod, 11500, 11999))
        return (kod - 11500) % 30 + 35100;
    if (mezi(kod, 12000, 15499))
        return 30160;
    if (mezi(kod, 15500, 16999))
        return (kod - 15500) % 20 + 36030;
    if (mezi(kod, 17000, 18999))
        return (kod - 17000) % 50 + 35200;
    if (mezi(kod, 19000, 19999))
        return (kod - 19000) % 7 + 35300;
    if (mezi(kod, 20000, 20999))
        return (kod - 20000) % 6 + 35400;
    if (mezi(kod, 21000, 21999))
        return (kod - 21000) % 4 + 35500;
    if (mezi(kod, 36150, 36198) || mezi(kod, 36130, 36139) || mezi(kod, 36050, 36062) ||
        mezi(kod, 36100, 36104) || mezi(kod, 36000, 36029) || mezi(kod, 36110, 36127) ||
        mezi(kod, 1000, 6299))
        return kod;
    // Absence hours map to the component in thousand 2 with the same last three digits: 35010
    // gives 2010.
    if (mezi(kod, 35000, 35999))
        return kod - 33000;
    if (mezi(kod, 50000, 57000))
        return kod - 50000;
    if (mezi(kod, 7000, 10999))
        return 7000 + kod % 1000;
    return 0;
}

void LoadRekapText(QString& text, int id)
{
    const std::optional<QString> nalezeny = platform::StringTables::compiled().find(id);
    text = nalezeny ? *nalezeny : QStringLiteral("Bez txt %1").arg(id);
}

namespace {

constexpr int kVMesici = 1253;
constexpr int kZMinulehoMesice = 1254;

QString rekapText(int id)
{
    QString text;
    LoadRekapText(text, id);
    return text;
}

QString slozkaText(const CBoSlozkyStav& slozky, qint32 kod, bool kratce)
{
    const auto slozka = static_cast<quint16>(kod);
    return kratce ? slozky.GetZkratka(slozka) : slozky.GetNazev(slozka);
}

// A row taken in the month, from the previous month or over both carries the caption of its
// base row with the matching suffix.
QString variantaText(const CBoSlozkyStav& slozky, qint32 kod, qint32 zaklad, quint16 rok)
{
    // For code 32015 and base 30000 the variant is 2, and the caption is looked up for 30015. That
    // code lies in the base thousand, which the caller answers from the string table, so the
    // recursion ends after one step. A third variant gets no suffix.
    const qint32 varianta = (kod - zaklad) / 1000;
    const QString text = FormatRekapKodText(slozky, kod - 1000 * varianta, rok, true);
    if (varianta == 1)
        return text + rekapText(kVMesici);
    if (varianta == 2)
        return text + rekapText(kZMinulehoMesice);
    return text;
}

} // namespace

QString FormatRekapKodText(const CBoSlozkyStav& slozky, qint32 kod, quint16 rok, bool kratce)
{
    // Indexed by the code less 500; the seven entries must match the range 500 to 506 tested
    // below.
    static constexpr int kPevne[] = {1247, 1246, 1250, 1251, 1248, 1249, 1256};
    if (mezi(kod, 500, 506))
        return rekapText(kPevne[kod - 500]);
    if (mezi(kod, 30000, 33998))
        return kod < 31000 ? rekapText(kod) : variantaText(slozky, kod, 30000, rok);
    if (mezi(kod, 11000, 11499))
        return rekapText(35000 + (kod - 11000) % 20);
    // Up to 2008 this family shares the captions of the 11000 family, from 2009 it has its own:
    // 11547 has remainder 17 and reads text 35017 or 35117. NormalizeRekapKod takes no year and
    // gives 35117 in both cases.
    if (mezi(kod, 11500, 11999))
        return rekapText((rok <= 2008 ? 35000 : 35100) + (kod - 11500) % 30);
    if (mezi(kod, 12000, 15499))
        return rekapText(30160);
    // Same year boundary, with blocks of 20: 15525 reads text 35055 up to 2008 and 36035 later.
    if (mezi(kod, 15500, 16999))
        return rekapText((rok <= 2008 ? 35050 : 36030) + (kod - 15500) % 20);
    if (mezi(kod, 17000, 18999))
        return rekapText(35200 + (kod - 17000) % 50);
    if (mezi(kod, 19000, 19999))
        return rekapText(35300 + (kod - 19000) % 7);
    if (mezi(kod, 20000, 20999))
        return rekapText(35400 + (kod - 20000) % 6);
    if (mezi(kod, 21000, 21999))
        return rekapText(35500 + (kod - 21000) % 4);
    if (mezi(kod, 36000, 36029) || mezi(kod, 36050, 36062) || mezi(kod, 36100, 36104) ||
        mezi(kod, 36110, 36127) || mezi(kod, 36130, 36139) || mezi(kod, 36150, 36198))
        return rekapText(kod);
    if (mezi(kod, 1000, 6299))
        return slozkaText(slozky, kod, kratce);
    if (mezi(kod, 35000, 35999))
        return slozkaText(slozky, 2000 + (kod - 35000), kratce);
    if (mezi(kod, 50000, 57000)) {
        const qint32 slozka = kod - 50000;
        // The range is wider than the catalogue's codes, so the component is checked before the
        // lookup: 50500 yields the missing-text caption with 500.
        if (!mezi(slozka, 1000, 6299))
            return QStringLiteral("Bez txt %1").arg(slozka);
        // Indented by two spaces and abbreviated whatever `kratce` says.
        return QStringLiteral("  %1%2").arg(slozkaText(slozky, slozka, true),
                                            rekapText(kZMinulehoMesice));
    }
    if (mezi(kod, 7000, 10999))
        return kod < 8000 ? rekapText(kod) : variantaText(slozky, kod, 7000, rok);
    return rekapText(kod);
}

QString FormatExportKodText(const CBoSlozkyStav& slozky, qint32 kod, quint16 rok)
{
    constexpr int kSbernaMedia = 5436;
    constexpr int kSbernaMediaPoplatky = 5437;
    if (kod < 10000)
        return FormatRekapKodText(slozky, kod, rok, true);
    // Exactly 20000 has an empty caption; it divides the collecting media below it from their fees
    // above.
    if (kod == 20000)
        return {};
    return rekapText(kod < 20000 ? kSbernaMedia : kSbernaMediaPoplatky);
}

QString FormatMzdListHodnota(quint16 rok, qint32 kod, qint32 hodnota, qint32 druha)
{
    // Payment texts of the relation: the pay form and the working-time regime.
    constexpr int kBezUvazku = 6573;
    constexpr int kZpusobOdmenovani = 6569;
    constexpr int kRezimPracDoby = 9728;
    QString text;
    // The code alone picks the format, except in this first branch, where the year counts too.
    // Codes not named in the chain end in format 9. `druha` is read only for 30120.
    if (mezi(kod, 30012, 30015) || kod == 30018)
        text = formatovat(rok < 2009 ? 10 : 32, hodnota);
    else if (kod == 30017 || kod == 30020 || kod == 30022)
        text = formatovat(32, hodnota);
    else if (kod == 30052)
        text = platform::tr(hodnota >= 50 ? kBezUvazku : kZpusobOdmenovani + hodnota);
    else if (kod == 30053)
        text = platform::tr(kRezimPracDoby + hodnota);
    else if (mezi(kod, 30054, 30057) || mezi(kod, 30059, 30097) || kod == 30099 || kod == 30101 ||
             kod == 30103 || kod == 30113)
        text = formatovat(11, hodnota);
    else if (kod == 30058)
        text = formatovat(4, hodnota);
    else if (kod == 30112 || kod == 30114)
        text = formatovat(13, hodnota);
    else if (kod == 30119)
        text = formatovat(10, hodnota);
    else if (kod == 30120) {
        // A whole part and ten-thousandths kept apart; a negative whole part means none. The
        // sheet prints this value with a decimal point, not the locale's comma of format 68.
        const qint64 desetitisiciny =
            hodnota < 0 ? -10000 : qint64(hodnota) * 10000 + quint16(druha);
        // With 1 and 2500 the sum is 12500 and 1.25 is formatted; a negative whole part gives -1
        // whatever `druha` holds.
        text = formatovat(68, double(desetitisiciny) / 10000.0).replace(u',', u'.');
    } else
        text = formatovat(9, hodnota);
    return text.left(20);
}

QString FormatMzdListHodnotaRadku(quint16 rok, qint32 kod, qint32 hodnota)
{
    // Row 30120 returns here, so the 0 passed below as the second part never reaches a printed
    // value.
    if (kod == 30037 || mezi(kod, 30051, 30056) || kod == 30058 || kod == 30119 || kod == 30120 ||
        kod == 30124)
        return {};
    return FormatMzdListHodnota(rok, kod, hodnota, 0);
}

quint16 GetProcKooperRoku(const CBoStavDefault& defaulty, const CAoObdobi& obdobi)
{
    return defaulty.GetProcKooper(obdobi.rok, 0);
}

quint16 GetProcPlFkspRoku(const CBoStavDefault& defaulty, const CAoObdobi& obdobi)
{
    return defaulty.GetProcPlFksp(obdobi.rok, 0);
}
