#pragma once

#include "common/CAoObdobi.h"
#include "db/CDaoMzdyStroj.h"
#include "db/CDaoTarifniPlaty.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

class CAoStavZpsSum;

// What the settlement of one employee hands back to the pay-out job: the employee's department
// and the sums of the month's items that the job adds to the tax-state rows.
struct CBoVyuctovaniPracovnika
{
    qint32 utvar = 0;
    qint32 socialni = 0;            // social and pension insurance (3016, 3019)
    qint32 zdravotni = 0;           // health insurance (3025)
    std::array<qint32, 4> dan = {}; // advance tax, credits, bonus, annual settlement
    qint32 srazkova = 0;            // withholding tax (3009, 3011, 3012)
};

// The days of the support period since a relation's last sickness, in hundredths of a day.
struct CBoPodpurciDoba
{
    qint16 pomer = 0;
    qint32 dny = 0;
};

// The payroll engine as the pay-out job drives it, besides opening and closing employees. The
// engine implements it; the job's own tests record its calls and make a settlement fail.
class CBoVyplataStroj : public CDaoMzdyStroj
{
public:
    // The open employee's relation state in the month; -2 when it has no relation there.
    virtual qint32 GetStavPomeruObdobi(const CAoObdobi& obdobi) const = 0;
    // Sets the current month's advance items 4000 and 4001 again and computes the month.
    virtual void PrepareZalohy() = 0;
    // The open employee's employment relations with their support-period days.
    virtual std::vector<CBoPodpurciDoba> GetDnyPodpurciDoby() = 0;
    // The district social security office (item 6101) and the health insurer valid for the
    // month (item 6100) of the open employee.
    virtual qint32 GetUradSocialni() = 0;
    virtual qint32 GetZdravPojistovna() = 0;
    // Closes the month for the open employee, carries its data into `dalsi`, writes its
    // warnings into the list of changes, saves and closes the employee.
    virtual CBoVyuctovaniPracovnika VyuctujPracovnika(const CAoObdobi& dalsi) = 0;
    // The engine's employee month and its reference copy take the new current period.
    virtual void SetObdobi(const CAoObdobi& obdobi) = 0;
};

// The payroll engine as the recalculation after a database upgrade drives it.
// It stays an interface: the engine has no upgrade fixes yet, only the job's tests implement it.
class CBoKonverzeStroj : public CDaoMzdyStroj
{
public:
    // The per-employee data fixes of the upgrade, in the order the job calls them.
    enum class Oprava
    {
        K700A,
        K800A,
        K806A,
        K900A,
        K902A,
        K904A,
        K906A,
        K908A,
        K800B,
        K802,
        K502,
        K504,
        K600,
        K604,
        K700B,
        K800C,
        K806B,
        K900B,
        K902B,
        K904B,
        K906B,
        K908B,
        K910,
        K1000
    };
    // Runs one data fix on the open employee; K502 is followed by KonvPrac502Obdobi.
    virtual void KonvPrac(Oprava oprava) = 0;
    virtual void KonvPrac502Obdobi(const CAoObdobi& od) = 0;
    // The open employee's tariff-salary items of the current month by code, origin and
    // sequence number, with their relation numbers.
    virtual CDaoTarifniPlaty GetTarifniPlaty() = 0;
    // Adds the open employee's disabled-employee quota data from `od` into the year row.
    virtual void PricistZps(CAoStavZpsSum& rok, const CAoObdobi& od) = 0;
    // Prepares the open employee's months from `od` on (databases older than the computation
    // of the current month).
    virtual void PripravitMesiceOd(const CAoObdobi& od) = 0;
};
