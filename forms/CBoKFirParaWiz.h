#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/core/CAoStavDefault.h"

#include <QtGlobal>

// The controller of the annual parameters page: the firm's defaults of one calendar year
// (large organisation, working times, percentages of compensations and contributions, when a
// shift counts as worked, the yearly limits of overtime and stand-by). A year without a row
// shows the values held (the defaults at first) and is marked modified, so that saving makes
// its row. Percentages are kept in the row as whole hundredths of a percent.
class CBoKFirParaWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaProcento = 15320;
    // The set-up stage that saving this page in a guided set-up records.
    static constexpr qint32 kEtapaParametry = 3;

    CBoKFirParaWiz(void*, qint32 id, const CAoParamDDX& param);

    // The row of the period's year; the period is the one shown (its month is not used).
    void LoadRok(const CAoObdobi& obdobi);
    // The page's fields from a year's row (the weekly times from those per day).
    void Nastavit(const CAoStavDefault::Hodnoty& h);

    // Every percentage within 0 - 100 (the page's callbacks refuse others as they are typed;
    // the check keeps a value that came another way from wrapping in its 16-bit column).
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // In a guided set-up the new firm is dropped from the period state.
    int ClearResults() override;
    void AfterLoad() override {}
    // Fills the working-time combos anew each time.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // A percentage outside 0 - 100 is refused and keeps its value.
    int OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // A shift rule holds minutes or a percentage: setting one clears the other.
    int OnSmenaMinut(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSmenaProcent(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Percent to the row's hundredths, half away from zero, and back.
    static quint16 NaSetiny(double procento);
    static double ZeSetin(quint16 setiny) { return setiny / 100.0; }

    bool m_krokovyRezim = false;

    CAoObdobi m_obdobi;
    qint32 m_velkaOrg = 1;
    // Weekly minutes; the row holds minutes per day of a five-day week.
    quint16 m_pracDoba = 2400;
    quint16 m_pracDen = 2400;
    qint32 m_pracMesic = 10080;
    double m_procNahrSv = 100.0;
    double m_procPrekOrg = 60.0;
    double m_procPlFksp = 0.0;
    double m_procKooper = 0.0;
    double m_procDalsiP = 0.0;
    quint16 m_smenaMinut = 180;
    double m_smenaProcent = 0.0;
    qint32 m_limitPresc1 = 9000;
    qint32 m_limitPresc2 = 24960;
    qint32 m_limitPohotNa = 24000;
    qint32 m_limitPohMimo = 24000;
};
