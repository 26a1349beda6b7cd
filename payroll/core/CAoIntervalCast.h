#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

class CBoInterval09;
class CBoNeprS;

// One part of a 2009 absence interval: a run of days with one interval kind and one rate.
// Also the summary of the absence directly before or after an interval. A plain value record.
class CAoIntervalCast
{
public:
    CAoIntervalCast();
    explicit CAoIntervalCast(CBoInterval09* vlastnik);
    CAoIntervalCast(const CAoIntervalCast&) = default;
    CAoIntervalCast& operator=(const CAoIntervalCast&) = default;

    // Code 0, times, counts and rate -1, words, flag, case number and day times 0; the kind
    // and the dates stay.
    void Clear();
    // Every value to none, the kind and the dates too.
    void ClearVse();

    void SetAll(quint16 kodCasti, const COleDateTime& od, qint16 minOd, const COleDateTime& do_,
                qint16 minDo, qint16 pracDny, qint16 kalDny, qint16 druhCasti, quint32 sazbaCasti,
                quint32 dokladDatum, qint16 priznakyCasti, qint16 auto_, qint16 statis,
                qint16 cisloObjCasti, quint32 nenavazujeCasti, const qint16 (&casy)[4]);
    // Calendar days from the dates, working days 0.
    void SetAllDny(quint16 kodCasti, const COleDateTime& od, qint16 minOd, const COleDateTime& do_,
                   qint16 minDo, qint16 druhCasti, quint32 sazbaCasti, qint16 priznakyCasti,
                   qint16 auto_, qint16 statis);
    void SetAllVlastnik(CBoInterval09* vlastnik, quint16 kodCasti, const COleDateTime& od,
                        qint16 minOd, const COleDateTime& do_, qint16 minDo, qint16 pracDny,
                        qint16 kalDny, qint16 druhCasti, quint32 sazbaCasti, quint32 dokladDatum,
                        qint16 priznakyCasti, qint16 auto_, qint16 statis, qint16 cisloObjCasti,
                        quint32 nenavazujeCasti, const qint16 (&casy)[4]);

    void NaplnZIntervalu(const CBoInterval09& interval);
    void NaplnZPolozky(const CBoInterval09& interval, const CBoNeprS& polozka);
    void NaplnZPolozkyCasy(const CBoInterval09& interval, const CBoNeprS& polozka,
                           const qint16 (&casy)[4]);

    // The pairs are (work-load minutes, free minutes) of the day.
    void SetKonec(const COleDateTime& do_, qint16 minDo, const qint16 (&dvojice)[2]);
    void SetZacatek(const COleDateTime& od, qint16 minOd, const qint16 (&dvojice)[2]);
    void Prodluz(const COleDateTime& do_, qint16 minDo, const qint16 (&dvojice)[2]);
    void PridejNasledujici(const CBoNeprS& polozka, const qint16 (&dvojice)[2]);
    void PridejPredchozi(const CBoNeprS& polozka, const qint16 (&dvojice)[2]);
    void PridejPracDny(qint16 n) { pracDny = static_cast<qint16>(pracDny + n); }

    // Days from the start (a day later when the first day was not counted) to the end.
    qint32 GetPocitaneDny() const;

    bool IsPlatna() const;
    bool IsNavazuje(const CBoNeprS& polozka) const;
    bool IsPokracovani(const CBoNeprS& polozka) const;
    bool IsStejna(const CBoNeprS& polozka) const;
    bool IsTesnePred(const CBoInterval09& interval) const;
    bool IsTesnePredNavazuje(const CBoInterval09& interval) const;
    bool IsFaze(const class CAoIntervalFaze& faze) const;

    bool operator==(const CAoIntervalCast& other) const;

    CBoInterval09* vlastnik = nullptr;
    quint16 kod = 0;
    qint16 druh = -1;
    COleDateTime zacatek;
    qint16 minZac = -1;
    COleDateTime konec;
    qint16 minKon = -1;
    qint16 kalDny = -1;
    qint16 pracDny = -1;
    quint32 sazba = 0xFFFFFFFFu;
    quint32 dokladDatum = 0;
    qint16 priznaky = 0;
    qint16 infoAuto = 0;
    qint16 infoStatis = 0;
    quint32 nenavazuje = 0;
    qint16 cisloObj = 0;
    // First day: work-load minutes, free minutes; last day: the same.
    qint16 casyDne[4] = {0, 0, 0, 0};

    // The flag-word bits a part keeps of its absence item.
    static constexpr quint16 kMaskaPriznaku = 0x3e5e;
};

// One benefit phase of a 2009 interval split.
class CAoIntervalFaze
{
public:
    CAoIntervalFaze() = default;
    CAoIntervalFaze(qint16 druhFaze, qint16 dnyFaze, quint32 sazbaFaze, qint16 priznakyFaze,
                    qint16 volbyFaze, qint16 statisFaze)
        : druh(druhFaze), sazba(sazbaFaze), dny(dnyFaze), priznaky(priznakyFaze), volby(volbyFaze),
          statis(statisFaze)
    {
    }
    bool operator==(const CAoIntervalFaze& other) const = default;
    // The days, one more when the worked first day was added to the phase.
    qint16 GetDny() const { return static_cast<qint16>(dny + ((volby & 2) ? 1 : 0)); }

    qint16 druh = 0;
    quint32 sazba = 0xFFFFFFFFu;
    qint16 dny = 0; // 0 = to the end of the interval
    qint16 priznaky = 0;
    qint16 volby = 0; // bit 1: the worked first day was added
    qint16 statis = 0;
};
