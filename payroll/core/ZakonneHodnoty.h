#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <span>

class CBoStavDefault;

// Statutory quantities of the payroll as one table of rows, each valid from the date it takes
// effect until the next row. A date or period after the last row takes the last row (the
// values stay "and later" until a new row says otherwise; GetZakonneHodnotyPosledniRok names
// the last year the table covers, for a warning), so a new statutory value is one new row of
// the table and nothing else.
//
// A value asked for a period is the value in force on the period's first day, so a mid-year
// change (a row from 1 July) reaches July and the months after it: the insurance rate parts,
// the reduction and participation thresholds, the minimum wage and the contribution limits.
// The values asked for a year stay those of 1 January, as the statute sets them for the whole
// calendar year: the annual maximum assessment base (the cap of the year's sum of bases), the
// band and the month rules of the tax year (the tax is settled by calendar year), and the
// disabled-employee quota (an obligation of the calendar year).

// The year bands on which the statutory rules branch.
enum class CAoPasmoRoku : quint8
{
    Do2007 = 0, // up to 2007
    Rok2008 = 1,
    Od2009 = 2, // from 2009
};

// One income-tax scale: bands by upper limit in whole crowns. A base equal to a limit belongs
// to the band below it. In a band the tax is (base / cut - lower / cut) x rate x cut / 1000 +
// fixed amount, so a band with cut 100 first cuts the base to whole hundreds.
struct CAoDanovaStupnice
{
    quint8 pocetPasem = 1;
    qint64 horniMez[4] = {};      // upper limits of the bands but the last, whole crowns
    quint16 sazbaPromile[5] = {}; // rate of each band per thousand
    qint64 pevnaCastka[5] = {};   // tax at the start of each band, whole crowns
    quint16 zaokrouhleni[5] = {}; // the cut of the base in each band (1, 10 or 100)
};

// Rules of computing the employee month that change with the year.
struct CAoPravidlaVypoctuMesice
{
    // The taxable parts of the employer's contributions (items 3000 to 3002) count in the
    // month's pass.
    bool zdanitelnePrispevky = false;
    // The first guess of the net-to-gross search: the employee's insurance rate per ten
    // thousand, and the further share of the gross lost to tax and the rest, per ten thousand.
    quint16 sazbaPojistnehoZam = 0;
    quint16 podilOdhaduDane = 0;
};

// Yearly limits of the employer's contributions to an employee's pension and life insurance,
// in whole crowns, and the shares of an insurance base that serve as limits in the years that
// had no fixed one (per ten thousand).
struct CAoLimityPrispevku
{
    // A fixed yearly limit of the tax-exempt pension and life insurance contributions taken
    // together; 0 when the years' rules have none and the shares below apply.
    qint32 spolecnyLimit = 0;
    // Exempt part of the pension contributions: a share of the insurance base.
    quint16 penzOsvobozeniPodil = 0;
    // Exempt life insurance contributions of a year.
    qint32 zivOsvobozeniLimit = 0;
    // Deductible costs: a share of the base for pension contributions, a yearly amount for
    // life insurance contributions (0: no part is paid from profit).
    quint16 penzNakladyPodil = 0;
    qint32 zivNakladyLimit = 0;
};

// Statutory rules of the quota of employing disabled persons.
struct CAoZakonneHodnotyOZP
{
    quint16 povinnyPodilProcent = 0;  // required share of disabled employees, per cent
    qint32 minimumZamestnancu = 0;    // hundredths; no share is required up to this number
    quint16 odvodNasobekDesetiny = 0; // levy per missing employee, tenths of the base amount
    bool bodyZNakupu = false;         // purchases from employers of disabled persons count
};

// One row of statutory quantities. Units: whole crowns unless the comment says otherwise.
struct CAoZakonneHodnoty
{
    qint32 platnostOd = 0; // YYYYMMDD the row takes effect; 0 for the oldest row
    CAoPasmoRoku pasmo = CAoPasmoRoku::Do2007;

    qint32 minimalniMzda = 0;
    qint32 minimalniMzdaHod = 0; // hundredths per hour
    qint32 zakladOdvoduOsob = 0; // hundredths; the levy base amount of disabled-employee quota
    qint32 redukcniHranice1 = 0; // annual reduction thresholds of daily bases
    qint32 redukcniHranice2 = 0;
    qint32 denniRedukcniHranice[3] = {}; // daily reduction thresholds (0 when none)
    qint32 hodRedukcniHranice[3] = {};   // hourly reduction thresholds, hundredths
    qint32 zivotniMinimum = 0;           // subsistence minimum of an individual
    qint32 nakladyNaBydleni = 0;         // standard housing costs

    // Parts of the social insurance rate, per ten thousand.
    quint16 nemocPojZamestnavatel = 0;
    quint16 statPolitikaZamestnavatel = 0;
    quint16 nemocPojZamestnanec = 0;
    quint16 statPolitikaZamestnanec = 0;

    // Monthly income from which insurance participation arises.
    qint32 prijemUcastiDohody = 0;
    qint32 prijemUcastiMinimalni = 0;

    qint32 maxVymerovaciZaklad = 0; // annual maximum assessment base; 0 for none

    const CAoDanovaStupnice* danStupnice = nullptr;
    // The scale used when the caller asks for the flagged variant (the monthly advance).
    const CAoDanovaStupnice* danStupniceSPriznakem = nullptr;
    // Before the flat tax: an employee who did not sign the taxpayer declaration pays this
    // rate (per cent) on a monthly base up to the limit (hundredths).
    qint64 limitNepodepsal = 0;
    quint16 sazbaNepodepsal = 0;
    qint32 limitUrokuMesicni = 0; // monthly limit of the housing-loan interest allowance
    // Monthly income up to which an employee without a signed declaration pays withholding
    // tax; the bounds of the monthly tax bonus (a smaller bonus is not paid, a larger one is
    // cut to the maximum; both 0 while there is no bonus).
    qint32 limitSrazkoveDane = 0;
    qint32 bonusMinimum = 0;
    qint32 bonusMaximum = 0;

    // Deductions from the net wage, S being the subsistence minimum with housing: the protected
    // amount is two thirds of S plus a quarter of that per dependant (`srazkyZlomkem`), or else
    // `nezabavitelnaProcent` of S plus `vyzivovanaProcent` of S per dependant; the limit above
    // which the net wage is taken in full is `hraniceSrazekPromile` of S.
    bool srazkyZlomkem = false; // true: thirds (two thirds, a quarter of that); false: per cent
    quint16 nezabavitelnaProcent = 0;
    quint16 vyzivovanaProcent = 0;
    quint16 hraniceSrazekPromile = 0;

    CAoPravidlaVypoctuMesice vypocetMesice;
    CAoLimityPrispevku limityPrispevku;
    CAoZakonneHodnotyOZP kvotaOZP;
};

// The row valid at a date; a date that is not valid takes the oldest row.
const CAoZakonneHodnoty& GetZakonneHodnoty(const COleDateTime& datum);
// The row valid on 1 January of the year; a year of 0 or less takes the oldest row.
const CAoZakonneHodnoty& GetZakonneHodnotyRoku(int rok);
// The row of a table (oldest first) in force on the first day of the period; a period of month
// 0 takes the row of 1 January of its year. Without a table, the program's; an empty period
// (year 0) takes its oldest row.
const CAoZakonneHodnoty& GetZakonneHodnotyMesice(std::span<const CAoZakonneHodnoty> tabulka,
                                                 const CAoObdobi& obdobi);
const CAoZakonneHodnoty& GetZakonneHodnotyMesice(const CAoObdobi& obdobi);
// The year of the table's last row: a later month is computed with that row's values.
int GetZakonneHodnotyPosledniRok();
// The whole table, oldest row first.
const CAoZakonneHodnoty* GetZakonneHodnotyTabulka(int& pocet);
CAoPasmoRoku GetPasmoRoku(int rok);

// Minimum wage by date: monthly in whole crowns, hourly in hundredths.
qint32 GetMinimalniMzda(const COleDateTime& datum);
qint32 GetMinimalniMzdaHod(const COleDateTime& datum);
// The monthly minimum wage of the first day of the period times the ratio per ten thousand,
// in crowns; a product not above 0 gives the full minimum wage.
double GetMinimalniMzdaUvazek(const CAoObdobi& obdobi, qint32 uvazek);
// The same rounded up in magnitude to whole crowns.
qint32 GetMinimalniMzdaUvazekKc(const CAoObdobi& obdobi, qint32 uvazek);

// Annual reduction thresholds in force in the period, currency values (crowns x 10000).
qint64 GetRedukcniHranice1(const CAoObdobi& obdobi);
qint64 GetRedukcniHranice2(const CAoObdobi& obdobi);
// Daily reduction thresholds, currency values; 0 before 2009 and for an empty period.
qint64 GetDenniRedukcniHranice(const CAoObdobi& obdobi);
qint64 GetDenniRedukcniHranice2(const CAoObdobi& obdobi);
qint64 GetDenniRedukcniHranice3(const CAoObdobi& obdobi);
// Hourly reduction thresholds, hundredths; 0 before 2009 and for an empty period.
qint32 GetHodRedukcniHranice1(const CAoObdobi& obdobi);
qint32 GetHodRedukcniHranice2(const CAoObdobi& obdobi);
qint32 GetHodRedukcniHranice3(const CAoObdobi& obdobi);

// Subsistence minimum, housing costs and their sum by date, whole crowns.
qint32 GetZivotniMinimum(const COleDateTime& datum);
qint32 GetNakladyNaBydleni(const COleDateTime& datum);
qint32 GetZivotniMinimumSBydlenim(const COleDateTime& datum);

// Parts of the social insurance for an amount at the rates in force in the period: amount x rate /
// 10000 rounded away from zero to a whole unit of the amount.
qint32 ComputeNemocPojZamestnavatel(qint32 castka, const CAoObdobi& obdobi);
qint32 ComputeNemocPojZamestnanec(qint32 castka, const CAoObdobi& obdobi);
qint32 ComputeStatPolitikaZamestnavatel(qint32 castka, const CAoObdobi& obdobi);
qint32 ComputeStatPolitikaZamestnanec(qint32 castka, const CAoObdobi& obdobi);

// Statutory accident-insurance premium at a rate per ten thousand: a negative amount counts
// as 0, the premium is rounded up in magnitude; with the minimum a rate of 0 gives 0 and a
// premium below 100 becomes 100.
qint32 ComputePojisteniOdpovednostiSazbou(qint32 castka, quint16 sazba, bool sMinimem);
// The same with the rate of the period's year from the firm's default rows.
qint32 ComputePojisteniOdpovednosti(const CBoStavDefault& stav, qint32 castka,
                                    const CAoObdobi& obdobi, bool sMinimem);
qint32 ComputePojisteniOdpovednostiBezMinima(const CBoStavDefault& stav, qint32 castka,
                                             const CAoObdobi& obdobi);
qint32 ComputePojisteniOdpovednostiSMinimem(const CBoStavDefault& stav, qint32 castka,
                                            const CAoObdobi& obdobi);

// Contribution to the cultural and social needs fund at a rate per ten thousand, half away
// from zero; a negative amount counts as 0 unless allowed; bounded: a rate of 0 gives 0 and a
// negative contribution 0.
qint32 ComputePrispevekFkspSazbou(qint32 castka, quint16 sazba, bool omezeny, bool zaporne);
// The same with the rate of the period's year from the firm's default rows.
qint32 ComputePrispevekFksp(const CBoStavDefault& stav, qint32 castka, const CAoObdobi& obdobi,
                            bool omezeny, bool zaporne);
qint32 ComputePrispevekFkspOmezeny(const CBoStavDefault& stav, qint32 castka,
                                   const CAoObdobi& obdobi);

// Whether the monthly income (whole crowns) reaches the participation threshold in force in
// the period.
bool IsPrijemUcastiDohody(qint32 prijem, const CAoObdobi& obdobi);
bool IsPrijemUcastiMinimalni(qint32 prijem, const CAoObdobi& obdobi);

// Annual maximum assessment base of social and health insurance, whole crowns; 0 for none.
qint32 GetMaxVymerovaciZaklad(int rok);

// The month rules of the row of 1 January of the year; the contribution limits in force in the
// period.
const CAoPravidlaVypoctuMesice& GetPravidlaVypoctuMesice(int rok);
const CAoLimityPrispevku& GetLimityPrispevku(const CAoObdobi& obdobi);
const CAoZakonneHodnotyOZP& GetZakonneHodnotyOZP(int rok);

// Calendar days at the start of an incapacity for work (or quarantine) for which the employer
// pays the wage compensation under the sickness insurance rules from 2009, by the day the
// incapacity began: 14, but 21 for an incapacity that began from 2011 to 2013 (it keeps its
// 21 days when it lasts into 2014). The sickness benefit is paid from the day after.
qint16 GetDnyNahradyNeschopnosti(const COleDateTime& zacatek);

// 365 or 366.
int GetPocetDnuRoku(int rok);
