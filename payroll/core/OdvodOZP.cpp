/*
 * Works out the yearly quota of disabled employees and the levy for those missing. The year
 * selects a row of statutory rules, and the levy for one person feeds the levy for a whole count.
 * Products are formed in 64 bits and rounded by integer division, so no floating point enters.
 */
#include "payroll/core/OdvodOZP.h"

#include "payroll/core/ZakonneHodnoty.h"

#include <QString>
#include <limits>
#include <stdexcept>

namespace {

// n / d rounded half away from zero (d > 0).
qint64 odvodOzpPodilZaokr(qint64 n, qint64 d)
{
    // Integer division truncates toward zero, so half the divisor is added to the magnitude and
    // the sign put back: -25 / 10 gives -(30 / 10) = -3.
    return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

// n / d rounded up in magnitude (d > 0).
qint64 odvodOzpPodilNahoru(qint64 n, qint64 d)
{
    return n >= 0 ? (n + d - 1) / d : -((-n + d - 1) / d);
}

qint32 odvodOzpVejde(qint64 hodnota, const char* co, quint16 rok)
{
    if (hodnota < std::numeric_limits<qint32>::min() ||
        hodnota > std::numeric_limits<qint32>::max()) {
        throw std::overflow_error(
            QStringLiteral("%1 roku %2 (%3) přesahuje rozsah; údaje kvóty nebyly změněny.")
                .arg(QString::fromUtf8(co))
                .arg(rok)
                .arg(hodnota)
                .toStdString());
    }
    return qint32(hodnota);
}

} // namespace

qint32 GetZakladOdvoduOsob(const COleDateTime& datum)
{
    return GetZakonneHodnoty(datum).zakladOdvoduOsob;
}

qint32 GetZakladOdvoduOsobRoku(quint16 rok)
{
    return GetZakladOdvoduOsob(COleDateTime(rok, 1, 1, 0, 0, 0));
}

qint32 GetPovinnyPodilProcent(quint16 rok)
{
    return GetZakonneHodnotyOZP(rok).povinnyPodilProcent;
}

qint32 GetOdvodOZPOsobaZaklad(quint16 rok, qint32 zaklad)
{
    // Only an exact 0 is replaced by the year's base amount.
    if (zaklad == 0)
        zaklad = GetZakladOdvoduOsobRoku(rok);
    // The multiplier is held in tenths. With 25, a base of 1000001 gives 25000025, and dividing by
    // 10 rounds 2500002.5 to 2500003.
    const qint64 soucin = qint64(zaklad) * GetZakonneHodnotyOZP(rok).odvodNasobekDesetiny;
    return odvodOzpVejde(odvodOzpPodilZaokr(soucin, 10), "Odvod na zaměstnance", rok);
}

qint64 GetOdvodOZPZaklad(quint16 rok, qint32 pocet, qint32 zaklad)
{
    if (pocet <= 0)
        return 0;
    // Hundredths of an employee times hundredths of a crown: ten-thousandths of a crown,
    // rounded up to whole crowns and given in hundredths.
    const qint64 soucin = qint64(pocet) * GetOdvodOZPOsobaZaklad(rok, zaklad);
    // For example 150 (1.50 employees) times 2500003 is 375000450, which rounds up to 37501 crowns
    // and returns 3750100.
    return odvodOzpPodilNahoru(soucin, 10000) * 100;
}

qint32 GetPovinnyPodilOZP(quint16 rok, qint32 zamestnanci, bool kontrola)
{
    const CAoZakonneHodnotyOZP& pravidla = GetZakonneHodnotyOZP(rok);
    // A count equal to the minimum still owes nothing.
    if (kontrola && zamestnanci <= pravidla.minimumZamestnancu)
        return 0;
    return qint32(odvodOzpPodilZaokr(qint64(zamestnanci) * pravidla.povinnyPodilProcent, 100));
}

qint32 GetOdvodOZPOsoba(quint16 rok)
{
    return GetOdvodOZPOsobaZaklad(rok, 0);
}

qint64 GetOdvodOZP(quint16 rok, qint32 pocet)
{
    return GetOdvodOZPZaklad(rok, pocet, 0);
}
