#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The shift rota of one employment relation: its length in days (at most 28), the day of the
// month on which its first day falls, the work load of each rota day in minutes (0 a day off)
// and whether a 7-day rota is the weekly template of the relation's calendar. The relation's
// working-time form hands the rota in and takes it back; the controller stores nothing.
class CBoKTurnusWiz : public CAoKontrolaData
{
public:
    static constexpr int kMaxDelka = 28;
    static constexpr int kDnuKalendare = 31;
    static constexpr int kChybaDelka = 15117;
    static constexpr int kChybaZacatek = 15118;
    using Dny = std::array<quint16, kMaxDelka>;
    using Kalendar = std::array<quint16, kDnuKalendare>;

    CBoKTurnusWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    // The summary of the rota's total load and its length.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // Every one of the 28 days is taken, whatever the length.
    void SetTurnus(quint16 cisloPp, const Dny& dny, quint8 zacatek, qint32 sablona, quint8 delka);

    // Field checks after the exchange: a length above 28 and a start day after the month's
    // last day are cut back and reported.
    int OnDelka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Lays the rota over a month calendar with rota day 1 on the start day: from the month's
    // first day on (`odZacatkuMesice`), else from the start day on, the days before it kept.
    // A rota without days or without a start day changes nothing.
    void PouzitNaKalendar(Kalendar& kalendar, bool odZacatkuMesice) const;

    qint32 m_sablona = 0;
    quint8 m_delka = 0;
    Dny m_dny{};
    quint16 m_cisloPp = 0;
    quint8 m_zacatek = 0;
    QString m_souhrn;
};
