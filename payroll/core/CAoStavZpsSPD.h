#pragma once

#include "payroll/core/CAoStavGenItem.h"

#include <QtGlobal>

class CAoStavZpsSum;

// The quota figures of the employees with one established working time (the key, in the same
// unit as the hours: hundredths of an hour a day) over a span of months of one year: an item
// row of the year's totals in STAV_OZP.
class CAoStavZpsSPD : public CAoStavGenItem<qint32>
{
public:
    // Hours not worked (holiday, sickness, other obstacles) and worked, each for all
    // employees, the disabled (ZPS) and the severely disabled (ZTP).
    struct Hodiny
    {
        qint32 neodovhod_ph = 0, neodovzps_ph = 0, neodovztp_ph = 0;
        qint32 neonemhod_ph = 0, neonemzps_ph = 0, neonemztp_ph = 0;
        qint32 neoprehod_ph = 0, neoprezps_ph = 0, neopreztp_ph = 0;
        qint32 odprachod_ph = 0, odpraczps_ph = 0, odpracztp_ph = 0;

        Hodiny& operator+=(const Hodiny& o);
        bool operator==(const Hodiny&) const = default;
        bool IsNula() const { return *this == Hodiny(); }
        // Worked and not-worked hours of all, of ZPS and of ZTP employees (summed in 64 bits).
        qint64 VseCelkem() const
        {
            return qint64(odprachod_ph) + neodovhod_ph + neoprehod_ph + neonemhod_ph;
        }
        qint64 ZpsCelkem() const
        {
            return qint64(odpraczps_ph) + neodovzps_ph + neoprezps_ph + neonemzps_ph;
        }
        qint64 ZtpCelkem() const
        {
            return qint64(odpracztp_ph) + neodovztp_ph + neopreztp_ph + neonemztp_ph;
        }
    };
    // Average numbers of employees, of ZPS and of ZTP employees, in hundredths.
    struct Prumery
    {
        qint32 pocetzame_ppz = 0, pocetzzps_ppz = 0, pocetzztp_ppz = 0;

        Prumery& operator+=(const Prumery& o);
        bool operator==(const Prumery&) const = default;
    };

    explicit CAoStavZpsSPD(qint32 stan_pdoba = 0);
    CAoStavZpsSPD(const CAoStavZpsSPD&) = default;
    CAoStavZpsSPD& operator=(const CAoStavZpsSPD&) = default;
    ~CAoStavZpsSPD() override = default;

    // The generic part, both months and the seventeen figures.
    bool operator==(const CAoStavZpsSPD& other) const;

    // The owner is the year's totals row, whose year is part of the table key.
    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // The key; months and figures 0.
    void Init(qint32 stan_pdoba);

    // Setters; with `store` the item is written at once with `rok` as its owner.
    void SetAll(bool store, const CAoStavZpsSum& rok, quint8 meszacat, quint8 meskonec,
                qint32 fpracdhod_fpd, qint32 pocetprac_fpd, const Hodiny& hodiny,
                const Prumery& prumery);
    // Adds the number of employees and the twelve hours.
    void Pricist(bool store, const CAoStavZpsSum& rok, qint32 pocetprac, const Hodiny& hodiny);
    // The span from the year row's months (1 for 0, at most 12), the working-time fund of the
    // span (the key for every Monday to Friday that is no public holiday of the firm) and the
    // three average numbers (hours of the group x 100 / fund, 0 without a fund).
    void Prepocet(bool store, const CAoStavZpsSum& rok);

    quint8 meszacat = 0;
    quint8 meskonec = 0;
    qint32 fpracdhod_fpd = 0;
    qint32 pocetprac_fpd = 0;
    Hodiny hodiny;
    Prumery prumery;
};
