#pragma once

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CBoStavSez1One.h"

#include <QtGlobal>

// The firm's defaults per calendar year (STAV_DEFAULT). Every getter takes the year and a
// fallback, which it returns when the firm has no row for the year. Setters take the save flag
// first: with it the year's row is updated in, or inserted into, the table at once.
class CBoStavDefault : public CBoStavSez1One<CBoSez1<CAoStavDefault>, CAoStavDefault, quint16>
{
public:
    // The defaults of the period state, which reads and stores through them.
    explicit CBoStavDefault(CBoCasovyStav& stav) : CBoStavSez1One(stav) {}
    // Defaults in memory only.
    CBoStavDefault() = default;
    ~CBoStavDefault() override = default;

    // Empties the holder and reads the rows of the period state's firm, without storing;
    // nothing for defaults in memory only.
    void Load();

    // ---- setters (the year's row, made when missing) ----
    CAoStavDefault* SetRow(bool ulozit, quint16 rok, const CAoStavDefault::Hodnoty& hodnoty);
    CAoStavDefault* SetAll(bool ulozit, quint16 rok, const CAoStavDefault::Hodnoty& hodnoty);
    CAoStavDefault* SetZaklad(bool ulozit, quint16 rok, qint32 velkaorg, quint16 pracdoba,
                              quint16 pracden, qint32 pracmesic, quint16 procnahrsv,
                              quint16 procprekorg, quint16 prockooper, quint16 procplfksp);
    CAoStavDefault* SetVelkaOrg(bool ulozit, quint16 rok, qint32 velkaorg);
    CAoStavDefault* SetPracDoby(bool ulozit, quint16 rok, quint16 pracdoba, quint16 pracden,
                                qint32 pracmesic);
    CAoStavDefault* SetProcenta(bool ulozit, quint16 rok, quint16 procnahrsv, quint16 procprekorg,
                                quint16 prockooper, quint16 procplfksp, quint16 procdalsip);
    CAoStavDefault* SetSmena(bool ulozit, quint16 rok, quint16 smena_minut, quint16 smena_procent);
    CAoStavDefault* SetLimity(bool ulozit, quint16 rok, qint32 limit_presc1, qint32 limit_presc2,
                              qint32 limit_pohotna, qint32 limit_pohmimo);
    // The values of `zRoku` become those of `doRoku`; when `zRoku` has no row, those the
    // firm's parameter page shows for such a year, so that the new year is not paid at zero.
    CAoStavDefault* PrenestRok(bool ulozit, quint16 zRoku, quint16 doRoku);

    // The compensation percentages (hundredths) of a year without a row: the firm's parameter
    // page shows them for such a year, and the compensations typed or made in its months take
    // them, so that they are paid as the page says until the clerk saves other ones.
    static constexpr quint16 kProcNahrSv = 10000;
    static constexpr quint16 kProcPrekOrg = 6000;
    // Every value the parameter page shows for a year without a row, as the row holds it
    // (the working times per day of a five-day week).
    static CAoStavDefault::Hodnoty HodnotyBezRadku();

    // ---- getters (the fallback when the year has no row) ----
    qint32 GetVelkaOrg(quint16 rok, qint32 vychozi) const;
    quint16 GetPracDoba(quint16 rok, quint16 vychozi) const;
    quint16 GetPracDen(quint16 rok, quint16 vychozi) const;
    // The weekly minutes of a five-day week; the fallback as given.
    qint32 GetPracDenTyden(quint16 rok, qint32 vychozi) const;
    qint32 GetPracMesic(quint16 rok, qint32 vychozi) const;
    quint16 GetProcNahrSv(quint16 rok, quint16 vychozi) const;
    quint16 GetProcPrekOrg(quint16 rok, quint16 vychozi) const;
    quint16 GetProcKooper(quint16 rok, quint16 vychozi) const;
    quint16 GetProcPlFksp(quint16 rok, quint16 vychozi) const;
    quint16 GetProcDalsiP(quint16 rok, quint16 vychozi) const;
    quint16 GetSmenaMinut(quint16 rok, quint16 vychozi) const;
    quint16 GetSmenaProcent(quint16 rok, quint16 vychozi) const;
    qint32 GetLimitPresc1(quint16 rok, qint32 vychozi) const;
    qint32 GetLimitPresc2(quint16 rok, qint32 vychozi) const;
    qint32 GetLimitPohotna(quint16 rok, qint32 vychozi) const;
    qint32 GetLimitPohMimo(quint16 rok, qint32 vychozi) const;

private:
    template <class T, class Member> T hodnota(quint16 rok, T vychozi, Member member) const
    {
        const CAoStavDefault* row = Find(rok);
        return row ? T(row->hodnoty.*member) : vychozi;
    }
};
