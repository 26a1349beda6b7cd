// The holiday row of a relation month: key order, values and texts by code.

#include "common/CAoObdobi.h"
#include "common/CAoPomerDovS.h"
#include "common/KlicMesice.h"
#include "common/Language.h"

namespace {

// One indicator code with the string ids of its name and its unit. NazevKodu hands the name id out
// as a number, while JednotkaKodu loads the unit id as text.
struct PomerDovSKod
{
    int kod;
    int nazev;
    int jednotka;
};

constexpr int kPomerDovSPulDny = 3119;
constexpr int kPomerDovSPraxeFormat = 5074;

// Codes 50 to 64 in order.
constexpr PomerDovSKod kPomerDovSKody[] = {
    {50, 5493, kPomerDovSPulDny},
    {51, 5494, kPomerDovSPulDny},
    {52, 5495, kPomerDovSPulDny},
    {53, 5496, kPomerDovSPulDny},
    {54, 5497, kPomerDovSPulDny},
    {55, 5498, kPomerDovSPulDny},
    {56, 5509, kPomerDovSPulDny},
    {57, 5499, kPomerDovSPulDny},
    {58, 5500, kPomerDovSPulDny},
    {59, 5501, kPomerDovSPulDny},
    {60, 5502, kPomerDovSPulDny},
    {61, 5503, kPomerDovSPulDny},
    {62, 5511, kPomerDovSPulDny},
    {63, 5541, 3197},
    {64, 5542, 3198},
};

// The code less 50 is the index, so the table must stay gapless and ascending: code 62 reads entry
// 12. A further code needs both a new row and a higher upper bound here.
const PomerDovSKod* pomerDovSKod(int kod)
{
    return kod >= 50 && kod <= 64 ? &kPomerDovSKody[kod - 50] : nullptr;
}

} // namespace

// The value for 62 comes before the one for 61 and both are qint16, so arguments passed in plain
// code order would compile and silently swap vracevmes with kracvmes.
CAoPomerDovS::CAoPomerDovS(quint16 klic, qint16 h50, qint16 h51, qint16 h52, qint16 h53, qint16 h54,
                           qint16 h55, qint16 h56, qint16 h57, qint16 h58, qint16 h59, qint16 h60,
                           qint16 h62, qint16 h61, quint16 h63, quint8 h64)
    : mesic(klic), letosni(h50), dletosni(h51), lonska(h52), predlon(h53), kraceno(h54),
      kracnep(h55), nekrnep(h56), dkraceno(h57), jina(h58), vycervmes(h59), proplvmes(h60),
      vracevmes(h62), kracvmes(h61), plat_praxe(h63), plat_pstup(h64)
{
}

bool CAoPomerDovS::IsPred(quint16 klic) const
{
    return IsKlicMesicePred(mesic, klic);
}

void CAoPomerDovS::SetKlicPo(quint16 predchozi)
{
    mesic = KlicMesicePo(mesic, predchozi);
}

bool CAoPomerDovS::IsVRozsahu(quint16 od, quint16 doKlic) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doKlic);
}

bool CAoPomerDovS::IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doObdobi);
}

bool CAoPomerDovS::IsVRozsahu(quint16 rok, int odMesice, int doMesice) const
{
    return IsKlicMesiceVRozsahu(mesic, rok, odMesice, doMesice);
}

void CAoPomerDovS::SetVse(const CAoPomerDovS& h)
{
    // The assignment copies the whole object, key included, so the key is put aside and restored.
    // A field added to the class is then carried over without a change here.
    const quint16 klic = mesic;
    *this = h;
    mesic = klic;
}

qint32 CAoPomerDovS::GetHodnota(int kod) const
{
    // The wider return type holds negative half days as well as a plat_praxe above 32767. An
    // unknown code gives 0, which callers cannot tell from a stored zero.
    switch (kod) {
    case 50:
        return letosni;
    case 51:
        return dletosni;
    case 52:
        return lonska;
    case 53:
        return predlon;
    case 54:
        return kraceno;
    case 55:
        return kracnep;
    case 56:
        return nekrnep;
    case 57:
        return dkraceno;
    case 58:
        return jina;
    case 59:
        return vycervmes;
    case 60:
        return proplvmes;
    case 61:
        return kracvmes;
    case 62:
        return vracevmes;
    case 63:
        return plat_praxe;
    case 64:
        return plat_pstup;
    default:
        return 0;
    }
}

QString CAoPomerDovS::FormatHodnota(int kod) const
{
    return FormatKodu(kod, GetHodnota(kod));
}

int CAoPomerDovS::NazevKodu(int kod)
{
    const PomerDovSKod* k = pomerDovSKod(kod);
    return k ? k->nazev : 0;
}

int CAoPomerDovS::KodZNazvu(int id)
{
    // The name ids do not follow the codes (56 has 5509, 57 has 5499), so the code has to be
    // searched for, not computed.
    for (const PomerDovSKod& k : kPomerDovSKody)
        if (k.nazev == id)
            return k.kod;
    return 0;
}

QString CAoPomerDovS::JednotkaKodu(int kod)
{
    const PomerDovSKod* k = pomerDovSKod(kod);
    QString text;
    if (k)
        LoadStringJazyk(text, k->jednotka, 1);
    return text;
}

QString CAoPomerDovS::FormatKodu(int kod, qint32 hodnota)
{
    // Multiplying before dividing by a double keeps the half: 3 becomes 15, then 1.5, shown as
    // "1,50". Zero is printed as "0,00", unlike the practice and the grade, which stay empty at
    // zero.
    if (kod >= 50 && kod <= 62) {
        // Half days as days, with the decimal comma of the Czech locale.
        return QString::asprintf("%3.2f", hodnota * 5 / 10.0)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (kod == 63) {
        if (hodnota <= 0)
            return QString();
        QString format;
        // The loaded text serves as a printf format for two doubles, so a translation must keep
        // two floating-point conversions.
        if (!LoadStringJazyk(format, kPomerDovSPraxeFormat, 1) || format.isEmpty())
            format = QStringLiteral("%2.0f/%3.0f");
        return QString::asprintf(format.toUtf8().constData(), double(hodnota), 0.0);
    }
    // The precision pads with a zero, so grade 7 reads "St: 07".
    if (kod == 64)
        return hodnota > 0 ? QString::asprintf("St: %2.2d", hodnota) : QString();
    return QString();
}
