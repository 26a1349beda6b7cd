#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoStavZpsSum;
class CDaoProgress;

// The controller of the disabled-persons quota form: the yearly statement of one year of the
// open firm as the period state keeps it (one year record with a group per daily set working
// time). The form browses the groups, takes the three inputs the payroll cannot know (average
// wage of quarters 1 to 3, purchases from employers of disabled persons in crowns and, before
// 2006, the persons they cover) and shows the obligation and the levy that follow.
class CBoKFiruzpsWiz : public CAoKontrolaData
{
public:
    // The 14 values of one group, in the order the form shows them.
    enum Skupina
    {
        kPracDoba,
        kFond,
        kOdpracVse,
        kDovolenaVse,
        kPrekazkyVse,
        kNemocVse,
        kOdpracZps,
        kDovolenaZps,
        kPrekazkyZps,
        kNemocZps,
        kOdpracZtp,
        kDovolenaZtp,
        kPrekazkyZtp,
        kNemocZtp,
        kPocetSkupina
    };
    // The 12 time sums of the year: worked, holiday, obstacles, sickness of all employees,
    // then of the disabled, then of the severely disabled.
    static constexpr int kPocetSouctu = 12;
    // Texts of the year's recomputation: caption, first line, one line per employee.
    static constexpr int kTitulPrepoctu = 6560;
    static constexpr int kZpravaPrepoctu = 5146;
    static constexpr int kPracovnikPrepoctu = 5171;

    CBoKFiruzpsWiz(void*, qint32 id, const CAoParamDDX& param);

    // The year a per-year page starts on: January of the current period's year (of the
    // previous year while the current period is January), but not before the 12-month window
    // that ends with the current period, nor before the first period of the data.
    static CAoObdobi GetObdobiOdLedna(const CAoObdobi& aktualni, const CAoObdobi& datZacatek);

    // Fills the controller from the record of the period's year, showing the group of the
    // index. The record is made when the year has none and recomputed (and written when it
    // changed).
    void LoadYear(qint32 skupina, const CAoObdobi& obdobi, bool zachovat);
    // The 14 values of the group of the index; zeros past the end.
    void SelectGroup(qint32 skupina);
    // Recomputes the shown year from the employees: the year's groups, sums and month range
    // start empty, every employee of the current period adds its months of the year through
    // the payroll engine, then the year is recomputed and shown again. One transaction: a
    // failure leaves the stored year as it was (the exception passes on), and so does the
    // clerk's Cancel of the window, for which the result is false.
    bool PrepocetRoku(CDaoProgress& progress);

    int Validate(int) override { return 0; }
    // Stores the three inputs in the year record, recomputes it and reads the results back.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // Input callbacks: the value is taken, saved at once and the year shown again.
    int OnVstup(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The statutory average wage of the shown year exists and replaces what is entered.
    bool IsZakonnaMzda() const;
    // Purchases count in crowns from 2006; before, the persons they cover are entered.
    bool IsNakupVKc() const { return m_obdobi.rok >= 2006; }

    CAoObdobi m_obdobi;
    qint32 m_skupina = 0;
    qint32 m_maxSkupina = 0;
    qint32 m_skupinaHodnoty[kPocetSkupina] = {};
    qint32 m_soucty[kPocetSouctu] = {};
    double m_prumerVse = 0;
    double m_prumerZps = 0;
    double m_prumerZtp = 0;
    double m_povinnyPocet = 0;
    double m_podil = 0;
    QString m_podilText;
    double m_bodyA = 0;
    double m_bodyB = 0;
    double m_nakupyKc = 0;
    double m_bodyC = 0;
    double m_prumMzda = 0;
    double m_odvod = 0;

private:
    void Vycistit();
    void PrevzitVysledky(const CAoStavZpsSum& rok);
    CAoStavZpsSum* m_pRok = nullptr;
};
