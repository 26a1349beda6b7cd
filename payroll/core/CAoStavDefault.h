#pragma once

#include "payroll/core/CAoStavGenItem.h"

#include <QtGlobal>

// The firm's defaults of one calendar year, a row of STAV_DEFAULT keyed by the year: the
// large-organisation flag, the working times in minutes, the percentages of compensations and
// contributions, the shift values of meal vouchers and the yearly limits of overtime and
// standby.
class CAoStavDefault : public CAoStavGenItem<quint16>
{
public:
    // Every value of the row in table order.
    struct Hodnoty
    {
        qint32 velkaorg = 1;
        quint16 pracdoba = 0;
        quint16 pracden = 0;
        qint32 pracmesic = 0;
        quint16 procnahrsv = 0;
        quint16 procprekorg = 0;
        quint16 prockooper = 0;
        quint16 procplfksp = 0;
        quint16 procdalsip = 0;
        quint16 smena_minut = 0;
        quint16 smena_procent = 0;
        qint32 limit_presc1 = 0;
        qint32 limit_presc2 = 0;
        qint32 limit_pohotna = 0;
        qint32 limit_pohmimo = 0;

        bool operator==(const Hodnoty&) const = default;
    };

    // The row of the year with the defaults of Init.
    explicit CAoStavDefault(quint16 rok = 0);
    // The row of the year with the given values.
    CAoStavDefault(quint16 rok, const Hodnoty& hodnoty)
        : CAoStavGenItem<quint16>(rok), hodnoty(hodnoty)
    {
    }
    CAoStavDefault(const CAoStavDefault&) = default;
    CAoStavDefault& operator=(const CAoStavDefault&) = default;
    ~CAoStavDefault() override = default;

    // The generic part and every value.
    bool operator==(const CAoStavDefault& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // The year; the large-organisation flag 1, every other value 0.
    void Init(quint16 rok);

    // Setters of value groups; with `store` the row is updated at once.
    void Reset(bool store);
    void SetAll(bool store, const Hodnoty& hodnoty);
    void SetZaklad(bool store, qint32 velkaorg, quint16 pracdoba, quint16 pracden, qint32 pracmesic,
                   quint16 procnahrsv, quint16 procprekorg, quint16 prockooper, quint16 procplfksp);
    void SetVelkaOrg(bool store, qint32 velkaorg);
    void SetPracDoba(bool store, quint16 pracdoba, quint16 pracden, qint32 pracmesic);
    void SetProcenta(bool store, quint16 procnahrsv, quint16 procprekorg, quint16 prockooper,
                     quint16 procplfksp, quint16 procdalsip);
    void SetSmena(bool store, quint16 smena_minut, quint16 smena_procent);
    void SetLimity(bool store, qint32 limit_presc1, qint32 limit_presc2, qint32 limit_pohotna,
                   qint32 limit_pohmimo);

    Hodnoty hodnoty;
};
