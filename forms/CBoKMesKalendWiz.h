#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The month sheet on which the clerk types the working time of one employment relation for
// each day of a month: six weeks of seven days, Monday first, one cell of minutes per day. The
// relation's working-time form hands the month and its day minutes over and takes them back
// after confirmation; the sheet itself neither checks nor stores anything.
class CBoKMesKalendWiz : public CAoKontrolaData
{
public:
    static constexpr int kBunek = 42;
    static constexpr int kDnuTydne = 7;
    // The day minutes of a month as the relation's calendar keeps them, day 1 first.
    using Dny = CAoPomerKalendarS::Dny;

    CBoKMesKalendWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // Lays the month out and puts the minutes of its days into their cells; the other cells
    // are 0. The caller's value is kept for the caller.
    void SetMesic(quint16 hodnota, const CAoObdobi& obdobi, const Dny& dny);
    // The same month laid out with every cell 0.
    void SetMesicPrazdny(quint16 hodnota, const CAoObdobi& obdobi);
    // Every cell 0: no working day in the month.
    void Vymazat();
    // The cells of the month's days into the target's first values; the target's values after
    // the month's last day stay as they were.
    void GetDny(Dny& cil) const;

    // The plain exchange of a bound cell.
    int OnBunka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Whether a grid cell holds a day of the month.
    bool IsBunkaMesice(int bunka) const { return bunka >= m_prvni && bunka < m_prvni + m_dnu; }

    quint16 m_hodnota = 0;
    // The cell of the month's first day: its day of the week minus 1 (Monday 0).
    qint32 m_prvni = 0;
    qint32 m_dnu = 0;
    QString m_nadpis;
    std::array<QString, kDnuTydne> m_nazvyDnu;
    std::array<QString, kBunek> m_popisky;
    std::array<quint16, kBunek> m_bunky{};

private:
    void rozvrhni(const CAoObdobi& obdobi);
};
