/*
 * Reads birth numbers as two-digit pairs through rcDvojcisli, where a missing or unreadable pair
 * counts as 0; such a month fails IsRodneCislo8Platne but passes IsMuzRodneCislo.
 */
#include "payroll/rules/RodneCisloKlice.h"

#include "common/RodneCislo.h"

namespace {

// The two-digit number at `pozice`; 0 when the text ends before it or it is not a number.
int rcDvojcisli(QStringView text, qsizetype pozice)
{
    bool ok = false;
    const int cislo = text.mid(pozice, 2).toInt(&ok);
    return ok ? cislo : 0;
}

} // namespace

bool IsRodneCisloPlus20(QStringView rodneCislo)
{
    if (rodneCislo.size() < 2 || !rodneCislo.at(1).isDigit())
        return false;
    const int yy = rcDvojcisli(rodneCislo, 0);
    int rok = yy;
    // Years 54 to 99 fall in the 1800s with nine characters and in the 1900s with ten; ten
    // characters starting 04 mean 2004.
    switch (rodneCislo.size()) {
    case 8:
        rok += 100 * rcDvojcisli(rodneCislo, 6);
        break;
    case 9:
        rok += yy >= 54 ? 1800 : 1900;
        break;
    case 10:
        rok += yy >= 54 ? 1900 : 2000;
        break;
    default:
        rok += 2000;
        break;
    }
    const int mm = rcDvojcisli(rodneCislo, 2);
    // The offset gives 21 to 32 for men and 71 to 82 for women; 51 to 70 is tested in between
    // because it lacks the offset.
    if (mm > 70 && rok >= 1954)
        return true;
    if (mm > 50)
        return false;
    return mm > 20 && rok >= 1954;
}

COleDateTime GetDatumNarozeni(QStringView rodneCislo, const COleDateTime& datum, bool prednostDatum)
{
    if (prednostDatum && datum.GetStatus() == COleDateTime::valid)
        return datum;
    return DatumFromRodneCislo(rodneCislo);
}

bool IsRodneCislo8Platne(QStringView text)
{
    if (text.size() != 8)
        return false;
    // 51 to 62 fold to 1 to 12; a month with the offset 20 does not and is refused.
    const int mm = rcDvojcisli(text, 2) % 50;
    const int dd = rcDvojcisli(text, 4);
    return mm >= 1 && mm <= 12 && dd >= 1 && dd <= 31;
}

bool IsMuzRodneCislo(QStringView rodneCislo)
{
    return rcDvojcisli(rodneCislo, 2) <= 50;
}

QString FormatRodneCislo8(int rok, int mesic, int den, bool muz)
{
    // A woman born on 7 March 1985 gives 85530719.
    return QString::asprintf("%2.2i%2.2i%2.2i%2.2i", rok % 100, muz ? mesic : mesic + 50, den,
                             rok / 100);
}

CAoObdobi GetObdobi18(const COleDateTime& datum)
{
    CAoObdobi obdobi = CAoObdobi::InitFromDatum(datum);
    obdobi.rok = quint16(obdobi.rok + 18);
    return obdobi;
}
