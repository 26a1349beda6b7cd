#pragma once

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoStavKeySez1.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// Every value of a year's quota totals in the order of the row (as the table is loaded).
struct CAoStavZpsSumHodnoty
{
    quint8 meszacat = 0;
    quint8 meskonec = 0;
    qint32 mzda1az3q_pm = 0; // average wage
    qint32 rplatbakc_kc = 0; // payment for the unmet part
    qint32 pocetprac_fpd = 0;
    qint32 fpracdhod_fpd = 0;
    CAoStavZpsSPD::Hodiny hodiny;
    CAoStavZpsSPD::Prumery prumery;
    qint32 pocetboda_bod = 0; // points by employment
    qint32 pocetkcsb_bod = 0; // purchases from employers of disabled persons
    qint32 pocetbodb_bod = 0; // points by purchases
    qint32 pocetbodc_bod = 0; // unmet part

    bool operator==(const CAoStavZpsSumHodnoty&) const = default;
};

// The yearly statement of the quota of employing disabled persons, the totals row of one year
// in STAV_OZP (`stan_pdoba` empty): the months of the statement, the average wage and the
// payment, the sums of its items (one per established working time), the points by which the
// quota is met and the unmet part. Amounts in hundredths of a crown, numbers of employees and
// points in hundredths.
class CAoStavZpsSum : public CAoStavKeySez1<quint16, CBoSez1<CAoStavZpsSPD>, CAoStavZpsSPD, qint32>,
                      public CAoStavZpsSumHodnoty
{
public:
    using Base = CAoStavKeySez1<quint16, CBoSez1<CAoStavZpsSPD>, CAoStavZpsSPD, qint32>;
    using Hodiny = CAoStavZpsSPD::Hodiny;
    using Prumery = CAoStavZpsSPD::Prumery;
    using Hodnoty = CAoStavZpsSumHodnoty;

    // The year's row without items, months 0, Init, then the given average wage (also 0) and
    // purchases, points by purchases and unmet part 0.
    explicit CAoStavZpsSum(quint16 rok = 0, qint32 prumernaMzda = 0);
    CAoStavZpsSum(const CAoStavZpsSum&) = default;
    CAoStavZpsSum& operator=(const CAoStavZpsSum&) = default;
    ~CAoStavZpsSum() override = default;

    bool operator==(const CAoStavZpsSum& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // The clear flag drops the items from memory and, after Init, zeroes both months and the
    // unmet part.
    void Reset(bool store, quint16 rok, bool clear) override;
    // The year; payment 0; the average wage the statutory base amount of the year when there
    // is one; the number of employees, fund, hours, averages and points by employment 0.
    void Init(quint16 rok);

    Hodnoty GetHodnoty() const { return *this; }
    void SetAll(bool store, const Hodnoty& hodnoty);
    // The months and the figures of the year row itself: months, fund, number of employees,
    // the twelve hours and the three averages.
    void SetHodiny(bool store, quint8 meszacat, quint8 meskonec, qint32 fpracdhod_fpd,
                   qint32 pocetprac_fpd, const Hodiny& hodiny, const Prumery& prumery);
    // Finds or creates the item of the key and gives it the values.
    CAoStavZpsSPD* SetItem(bool store, qint32 stan_pdoba, quint8 meszacat, quint8 meskonec,
                           qint32 fpracdhod_fpd, qint32 pocetprac_fpd, const Hodiny& hodiny,
                           const Prumery& prumery);
    // One computed employee month: widens the month range and adds the figures to the item of
    // the key (created when missing). Nothing but the range changes when the key is 0 or every
    // figure is 0; the result then is null. The totals row itself is not written.
    CAoStavZpsSPD* AccumulateItem(bool store, qint32 stan_pdoba, quint8 meszacat, quint8 meskonec,
                                  qint32 pocetprac, const Hodiny& hodiny);
    // The statutory base amount of the year when there is one, else the value when it is not
    // 0, else unchanged.
    void SetAverageWage(bool store, qint32 hodnota);
    void SetPaymentParameters(bool store, qint32 prumernaMzda, qint32 nakupy, qint32 bodyNakupy);
    // Sums the items, evaluates the quota and computes the payment.
    qint32 Recompute(bool store);
    // The payment for the unmet part at the average wage (in memory only).
    qint32 ComputePayment();

    // The statutory share of the row's year, per cent.
    double GetQuotaPercent() const;
    qint32 GetContributionPerEmployee() const;
    qint32 GetRequiredCount() const;
    Prumery SumItemCounts() const;
    // The due date of the year's payment by the firm's payment configuration of code 3003:
    // the settlement date of the year's January (else its pay date of the preliminary pay-day
    // setting) moved by the configured due days in working days; empty without such a
    // configuration or when its payment method is not 3.
    COleDateTime GetPaymentDueDate() const;

private:
    void setAverageWage(qint32 hodnota);
};
