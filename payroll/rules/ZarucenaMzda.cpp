/*
 * Looks up wage amounts by work group and date and can scale them to a daily working time. The
 * guaranteed wage comes from a table of levels, with the minimum wage as the fallback when no
 * level applies. The scaled variants call the plain lookups and pass the result through
 * ScaleRound.
 */
#include "payroll/rules/ZarucenaMzda.h"

#include "common/Money.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/COleDateTimeInline.h"

#include <array>

namespace {

// The levels of the guaranteed wage in force from 1 January 2007; two work-group codes share
// one level (1 and 2 the first, ... 15 and 16 the eighth).
struct ZarucenaMzdaUroven
{
    qint32 mesicni;
    // In hundredths, unlike the monthly amount: 4810 is 48.10 crowns.
    qint32 hodinova;
};

constexpr std::array<ZarucenaMzdaUroven, 8> kZarucenaMzda2007 = {{
    {8000, 4810},
    {8900, 5310},
    {9800, 5860},
    {10800, 6470},
    {12000, 7150},
    {13200, 7890},
    {14600, 8710},
    {16100, 9620},
}};

const ZarucenaMzdaUroven* zarucenaMzdaUroven(quint16 skupina, const COleDateTime& datum)
{
    // The status is tested first because the year of a date that is not valid has no meaning.
    if (datum.GetStatus() != COleDateTime::valid || datum.GetYear() < 2007)
        return nullptr;
    // The high byte is ignored: 0x0103 is work group 3.
    const int kod = skupina & 0xFF;
    if (kod < 1 || kod > 16)
        return nullptr;
    // The range check above keeps the index within 0 to 7: codes 5 and 6 both give 2, the level of
    // 9800.
    return &kZarucenaMzda2007[std::size_t((kod - 1) / 2)];
}

} // namespace

qint32 GetZarucenaMzda(quint16 skupina, const COleDateTime& datum)
{
    const ZarucenaMzdaUroven* uroven = zarucenaMzdaUroven(skupina, datum);
    return uroven ? uroven->mesicni : GetMinimalniMzda(datum);
}

qint32 GetZarucenaMzdaHod(quint16 skupina, const COleDateTime& datum)
{
    const ZarucenaMzdaUroven* uroven = zarucenaMzdaUroven(skupina, datum);
    return uroven ? uroven->hodinova : GetMinimalniMzdaHod(datum);
}

qint32 GetMinimalniMzdaDatum(const COleDateTime& datum)
{
    return GetMinimalniMzda(datum);
}

qint32 GetMinimalniMzdaHodUvazek(const COleDateTime& datum, qint32 minuty)
{
    return ScaleRound(GetMinimalniMzdaHod(datum), 480, minuty);
}

qint32 GetZarucenaMzdaUvazek(quint16 skupina, const COleDateTime& datum, qint32 minuty)
{
    return ScaleRound(GetZarucenaMzda(skupina, datum), 480, minuty);
}

qint32 GetZarucenaMzdaHodUvazek(quint16 skupina, const COleDateTime& datum, qint32 minuty)
{
    // The day length is the divisor, so a shorter day raises the hourly amount: 8710 at 450
    // minutes gives 9291.
    return ScaleRound(GetZarucenaMzdaHod(skupina, datum), 480, minuty);
}

qint32 ScaleRound(qint32 a, qint32 b, qint32 c)
{
    // Multiplied in 64 bits, since 480 x 5000000 already exceeds 32 bits; the quotient itself must
    // fit in qint32.
    return qint32(DeleniZaokr(qint64(b) * a, c));
}
