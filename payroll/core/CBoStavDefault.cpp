/*
 * Keeps the firm's yearly defaults in memory, one row for each year, and answers questions about
 * them without going to the database again. Load fills the holder from the rows of the firm. Every
 * setter wraps one change of a row in a function and hands it with the save flag to SetOrCreate,
 * so finding, creating and storing a row are handled in one place. The getters share the `hodnota`
 * template, which separates a year without a row from a year whose row holds zero. PrenestRok
 * joins the two sides by reading one year and writing another.
 */
#include "payroll/core/CBoStavDefault.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/StavRows.h"
#include "payroll/core/CBoCasovyStav.h"

#include <vector>

using Hodnoty = CAoStavDefault::Hodnoty;

void CBoStavDefault::Load()
{
    // Emptied before the checks, so a holder without a state or data connection ends up empty
    // rather than with rows of an earlier load.
    Clear();
    const CBoCasovyStav* stav = GetStav();
    if (!stav || !stav->GetDataRef())
        return;
    std::vector<CDaoStavDefaultRow> radky;
    DataCast<CDaoZulpasDataFirma>(stav->GetDataRef())->LoadStavDefault(stav->GetFirma(), radky);
    for (const CDaoStavDefaultRow& r : radky) {
        // A fresh set for every row, so nothing passes from one year to the next. A column added
        // to the table must be copied below too, or the loaded years keep the initial value of the
        // field.
        Hodnoty h;
        // Whatever nonzero number the table holds becomes 1, so the value can be compared with 1.
        h.velkaorg = r.velkaorg ? 1 : 0;
        h.pracdoba = r.pracdoba;
        h.pracden = r.pracden;
        h.pracmesic = r.pracmesic;
        h.procnahrsv = r.procnahrsv;
        h.procprekorg = r.procprekorg;
        h.prockooper = r.prockooper;
        h.procplfksp = r.procplfksp;
        h.procdalsip = r.procdalsip;
        h.smena_minut = r.smena_minut;
        h.smena_procent = r.smena_procent;
        h.limit_presc1 = r.limit_presc1;
        h.limit_presc2 = r.limit_presc2;
        h.limit_pohotna = r.limit_pohotna;
        h.limit_pohmimo = r.limit_pohmimo;
        // The save flag is off because the values have just been read; with it each row would be
        // written straight back.
        SetRow(false, quint16(r.rok), h);
    }
}

CAoStavDefault* CBoStavDefault::SetRow(bool ulozit, quint16 rok, const Hodnoty& hodnoty)
{
    // The flag reaches the function as `s`, and the function must pass it on to the row. It should
    // not use `ulozit` directly, since SetOrCreate decides what the row itself is to store.
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) { row.SetAll(s, hodnoty); });
}

CAoStavDefault* CBoStavDefault::SetAll(bool ulozit, quint16 rok, const Hodnoty& hodnoty)
{
    return SetRow(ulozit, rok, hodnoty);
}

// Changes only the values it is given: the percentage `procdalsip`, the shift values and the
// limits are not among them and have setters of their own.
CAoStavDefault* CBoStavDefault::SetZaklad(bool ulozit, quint16 rok, qint32 velkaorg,
                                          quint16 pracdoba, quint16 pracden, qint32 pracmesic,
                                          quint16 procnahrsv, quint16 procprekorg,
                                          quint16 prockooper, quint16 procplfksp)
{
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) {
        row.SetZaklad(s, velkaorg, pracdoba, pracden, pracmesic, procnahrsv, procprekorg,
                      prockooper, procplfksp);
    });
}

CAoStavDefault* CBoStavDefault::SetVelkaOrg(bool ulozit, quint16 rok, qint32 velkaorg)
{
    return SetOrCreate(ulozit, rok,
                       [&](CAoStavDefault& row, bool s) { row.SetVelkaOrg(s, velkaorg); });
}

CAoStavDefault* CBoStavDefault::SetPracDoby(bool ulozit, quint16 rok, quint16 pracdoba,
                                            quint16 pracden, qint32 pracmesic)
{
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) {
        row.SetPracDoba(s, pracdoba, pracden, pracmesic);
    });
}

CAoStavDefault* CBoStavDefault::SetProcenta(bool ulozit, quint16 rok, quint16 procnahrsv,
                                            quint16 procprekorg, quint16 prockooper,
                                            quint16 procplfksp, quint16 procdalsip)
{
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) {
        row.SetProcenta(s, procnahrsv, procprekorg, prockooper, procplfksp, procdalsip);
    });
}

CAoStavDefault* CBoStavDefault::SetSmena(bool ulozit, quint16 rok, quint16 smena_minut,
                                         quint16 smena_procent)
{
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) {
        row.SetSmena(s, smena_minut, smena_procent);
    });
}

CAoStavDefault* CBoStavDefault::SetLimity(bool ulozit, quint16 rok, qint32 limit_presc1,
                                          qint32 limit_presc2, qint32 limit_pohotna,
                                          qint32 limit_pohmimo)
{
    return SetOrCreate(ulozit, rok, [&](CAoStavDefault& row, bool s) {
        row.SetLimity(s, limit_presc1, limit_presc2, limit_pohotna, limit_pohmimo);
    });
}

CAoStavDefault* CBoStavDefault::PrenestRok(bool ulozit, quint16 zRoku, quint16 doRoku)
{
    // A missing source year is not an error, it only changes where the values come from.
    const CAoStavDefault* zdroj = Find(zRoku);
    // One branch of the conditional is a function result, so the expression makes a temporary copy
    // in both cases. SetRow therefore does not read from the source row while it may be adding the
    // target row.
    return SetRow(ulozit, doRoku, zdroj ? zdroj->hodnoty : HodnotyBezRadku());
}

CAoStavDefault::Hodnoty CBoStavDefault::HodnotyBezRadku()
{
    // Fields not assigned here, namely `prockooper`, `procplfksp`, `procdalsip` and
    // `smena_procent`, keep the initial values of Hodnoty.
    Hodnoty h;
    h.velkaorg = 1;
    h.pracdoba = 480;
    h.pracden = 480;
    // The month agrees with the day above: 21 times 480 is 10080. Change the two together.
    h.pracmesic = 10080;
    // In hundredths of a percent: 10000 is 100 % and 6000 is 60 %. The constants are shared with
    // the code that pays the compensations, so a literal here could part from them.
    h.procnahrsv = kProcNahrSv;
    h.procprekorg = kProcPrekOrg;
    h.smena_minut = 180;
    h.limit_presc1 = 9000;
    h.limit_presc2 = 24960;
    h.limit_pohotna = 24000;
    h.limit_pohmimo = 24000;
    return h;
}

qint32 CBoStavDefault::GetVelkaOrg(quint16 rok, qint32 vychozi) const
{
    // The fallback stands in for a missing row only. A row that holds 0 returns 0, whatever the
    // caller passed.
    return hodnota(rok, vychozi, &Hodnoty::velkaorg);
}

quint16 CBoStavDefault::GetPracDoba(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::pracdoba);
}

quint16 CBoStavDefault::GetPracDen(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::pracden);
}

qint32 CBoStavDefault::GetPracDenTyden(quint16 rok, qint32 vychozi) const
{
    const CAoStavDefault* row = Find(rok);
    // A day of 480 minutes gives 2400. The fallback is not multiplied, so the caller must pass
    // minutes per week, not per day.
    return row ? qint32(row->hodnoty.pracden) * 5 : vychozi;
}

qint32 CBoStavDefault::GetPracMesic(quint16 rok, qint32 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::pracmesic);
}

quint16 CBoStavDefault::GetProcNahrSv(quint16 rok, quint16 vychozi) const
{
    // A caller that wants the value shown for a year without a row passes kProcNahrSv as the
    // fallback; nothing here applies it by itself.
    return hodnota(rok, vychozi, &Hodnoty::procnahrsv);
}

quint16 CBoStavDefault::GetProcPrekOrg(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::procprekorg);
}

quint16 CBoStavDefault::GetProcKooper(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::prockooper);
}

quint16 CBoStavDefault::GetProcPlFksp(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::procplfksp);
}

quint16 CBoStavDefault::GetProcDalsiP(quint16 rok, quint16 vychozi) const
{
    // No entry in HodnotyBezRadku corresponds to this percentage, so for a missing year the
    // caller's fallback is the only source.
    return hodnota(rok, vychozi, &Hodnoty::procdalsip);
}

quint16 CBoStavDefault::GetSmenaMinut(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::smena_minut);
}

quint16 CBoStavDefault::GetSmenaProcent(quint16 rok, quint16 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::smena_procent);
}

qint32 CBoStavDefault::GetLimitPresc1(quint16 rok, qint32 vychozi) const
{
    // The fallback is independent of HodnotyBezRadku: for a missing year, passing 0 returns 0 and
    // not 9000.
    return hodnota(rok, vychozi, &Hodnoty::limit_presc1);
}

qint32 CBoStavDefault::GetLimitPresc2(quint16 rok, qint32 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::limit_presc2);
}

qint32 CBoStavDefault::GetLimitPohotna(quint16 rok, qint32 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::limit_pohotna);
}

qint32 CBoStavDefault::GetLimitPohMimo(quint16 rok, qint32 vychozi) const
{
    return hodnota(rok, vychozi, &Hodnoty::limit_pohmimo);
}
