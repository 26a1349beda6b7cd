#pragma once

#include "payroll/core/CAoStavGenItem.h"

#include <QString>
#include <QtGlobal>

// The firm's statistical settings of one calendar year, a row of STAV_STAT keyed by the
// year: the codes reported to the statistics office, the texts of the region, unit and
// economic activities, and the budgeted headcount and pay. `stat_kzam5` is the edition of the
// job classification (5 or 6).
class CAoStavStat : public CAoStavGenItem<quint16>
{
public:
    // The seven codes from `stat_vlast` to `stat_prfor`.
    struct Kody
    {
        quint8 stat_vlast = 0;
        quint8 stat_mzak = 0;
        quint8 stat_limd = 0;
        quint8 stat_ksml = 0;
        qint16 stat_okres = 4608;
        qint16 stat_kzam5 = 0;
        qint16 stat_prfor = 2304;
    };
    // The five texts.
    struct Texty
    {
        QString stat_nuts;
        QString stat_utvar;
        QString stat_nace;
        QString stat_okec;
        QString stat_icz;
    };
    // The three budget figures.
    struct Rozpocet
    {
        qint32 rozpoc_zam = 0;
        qint32 rozpoc_plat = 0;
        qint32 rozpoc_mimo = 0;
    };
    // Every value of the row in table order.
    struct Hodnoty
    {
        Kody kody;
        Texty texty;
        Rozpocet rozpocet;
    };

    // The row of the year with the defaults of Init.
    explicit CAoStavStat(quint16 rok = 0);
    // The row of the year with the given values.
    CAoStavStat(quint16 rok, const Hodnoty& hodnoty);
    CAoStavStat(const CAoStavStat&) = default;
    CAoStavStat& operator=(const CAoStavStat&) = default;
    ~CAoStavStat() override = default;

    // The generic part and every value (texts exactly).
    bool operator==(const CAoStavStat& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // The year; the four codes 0, district 4608, edition 0, legal form 2304, empty texts,
    // budget 0.
    void Init(quint16 rok);

    Hodnoty GetHodnoty() const { return {kody, texty, rozpocet}; }

    // Setters of value groups; with `store` the row is updated at once.
    // Every value back to the defaults of Init for the row's year.
    void Reset(bool store);
    void SetAll(bool store, const Hodnoty& hodnoty);
    void SetRozpocet(bool store, const Rozpocet& hodnoty);
    // The three budget figures 0.
    void ClearRozpocet(bool store);
    void SetKody(bool store, const Kody& hodnoty);
    void SetTexty(bool store, const Texty& hodnoty);

    Kody kody;
    Texty texty;
    Rozpocet rozpocet;
};
