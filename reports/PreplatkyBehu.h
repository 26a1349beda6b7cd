#pragma once

#include "common/Money.h"
#include "payroll/core/CAoStavDan.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

// An amount of an office's tax state (or a sum of a few), kept in hundredths of a crown, as
// the reports' tax records count it: whole crowns, half away from zero.
inline qint32 KorunyStavuDane(qint64 halere)
{
    return CheckedInt32(DeleniZaokr(halere, 100));
}

// The five overpayments of an office's tax state that a run over the pay-out parts counts, in
// whole crowns: after the relief, of the annual reckoning, of the monthly bonus, of the
// supplementary bonus and of the withholding tax. With the second part they stand as of the
// whole pay-out; with only the first part as of that part; with the advances alone there are
// none.
inline std::array<qint32, 5> GetPreplatkyBehu(const CAoStavDan& d, bool cast1, bool cast2)
{
    const auto koruny = [](qint32 slv, qint32 dan, qint32 mes, qint32 rok, qint32 dansr) {
        return std::array<qint32, 5>{KorunyStavuDane(slv), KorunyStavuDane(dan),
                                     KorunyStavuDane(mes), KorunyStavuDane(rok),
                                     KorunyStavuDane(dansr)};
    };
    if (cast2)
        return koruny(d.preplslv, d.prepldan, d.preplmes, d.preplrok, d.prepldansr);
    if (cast1)
        return koruny(d.preplslvpo1, d.prepldanpo1, d.preplmespo1, d.preplrokpo1, d.prepldansrpo1);
    return {};
}

// The five returned amounts of an office's tax state in whole crowns, in the order of
// `GetPreplatkyBehu`.
inline std::array<qint32, 5> GetVracenoBehu(const CAoStavDan& d)
{
    return {KorunyStavuDane(d.vraceno_slv), KorunyStavuDane(d.vraceno_dan),
            KorunyStavuDane(d.vraceno_mes), KorunyStavuDane(d.vraceno_rok),
            KorunyStavuDane(d.vraceno_dansr)};
}

// The overpaid advance tax and withholding tax of an office's tax state, in whole crowns: the
// sum of the four chained overpayments and that of the withholding tax, each counted only when
// negative (0 otherwise). With the second part they stand as of the whole pay-out, less what
// the office returned; with only the first part as of that part; with the advances alone there
// are none.
struct PreplatekDaneBehu
{
    qint32 zalohova = 0;
    qint32 srazkova = 0;
};

inline PreplatekDaneBehu GetPreplatekDaneBehu(const CAoStavDan& d, bool cast1, bool cast2)
{
    qint64 zalohova = 0;
    qint64 srazkova = 0;
    if (cast2) {
        zalohova = qint64(d.preplslv) + d.prepldan + d.preplrok + d.preplmes + d.vraceno_slv +
                   d.vraceno_dan + d.vraceno_rok + d.vraceno_mes;
        srazkova = qint64(d.prepldansr) + d.vraceno_dansr;
    } else if (cast1) {
        zalohova = qint64(d.preplslvpo1) + d.prepldanpo1 + d.preplrokpo1 + d.preplmespo1;
        srazkova = d.prepldansrpo1;
    }
    return {std::min(KorunyStavuDane(zalohova), 0), std::min(KorunyStavuDane(srazkova), 0)};
}
