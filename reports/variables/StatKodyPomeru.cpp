/*
 * Three independent functions derive survey values from a department, a pair of dates and an
 * employment relation, and keep no state between calls.
 */
#include "reports/variables/StatKodyPomeru.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoUtvaryInfo.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "payroll/rules/KodyKlasifikace.h"

#include <algorithm>

QString GetUtvarNutsKod(const CAoUtvaryInfo& utvar)
{
    return PrevedKodOkresu(GetSubString(utvar.stat_nuts, 0, u'\n'));
}

qint32 GetDobaLetSetiny(const COleDateTime& od, const COleDateTime& do_)
{
    if (od.GetStatus() != COleDateTime::valid || do_.GetStatus() != COleDateTime::valid || do_ < od)
        return 0;
    int roky = do_.GetYear() - od.GetYear();
    const auto vyroci = [&](int r) {
        // A start on 29 February has its anniversary on 28 February in common years, so the date
        // built is one that exists.
        const int den = std::min(od.GetDay(), GetPocetDnu(quint8(od.GetMonth()), quint16(r)));
        return InitDatum(quint16(r), quint16(od.GetMonth()), quint16(den));
    };
    if (vyroci(od.GetYear() + roky) > do_)
        --roky;
    const qint32 dny = GetRozdilDnu(do_, vyroci(od.GetYear() + roky));
    // From 15 March 2008 to 1 March 2010: one whole year, then 351 days give 96, so 196. 365 days
    // left before a leap-year anniversary already round to a full 100.
    return roky * 100 + RoundToInt(dny * 100.0 / 365.0);
}

QString GetKodPostaveni(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    // Tested first, so an own code overrides the tests below; 110 becomes "0110".
    if (pomer.GetIcse() != 0)
        return QString::asprintf("%4.4li", long(pomer.GetIcse()));
    if (pomer.IsDohodaProvedeni(obdobi))
        return QStringLiteral("1212");
    if (pomer.IsDohodaNepravidelna())
        return QStringLiteral("1211");
    if ((pomer.GetPlzakKod() & 0xFF) == 5)
        return QStringLiteral("1311");
    if (pomer.GetZapocTrvale() & 0x08)
        return QStringLiteral("1121");
    // A valid end date makes the relation fixed-term.
    return pomer.prackon.GetStatus() == COleDateTime::valid ? QStringLiteral("1112")
                                                            : QStringLiteral("1111");
}
