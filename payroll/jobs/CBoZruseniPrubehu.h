#pragma once

#include "db/CDaoProgress.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QElapsedTimer>
#include <algorithm>

// Whether the clerk pressed the Cancel of a job's window (a window without one never stops the
// job). A job steps far more often than a press can be seen, and each look at the button
// drains the window's events, so it is looked at once in the window's interval of drained
// events, or when the job moved by a percent of its steps, so that a short job can be stopped
// too. Once pressed, it stays pressed.
class CBoZruseniPrubehu
{
public:
    // The interval in which the program's window drains its events once.
    static constexpr qint64 kMeziDotazyMs = 50;

    explicit CBoZruseniPrubehu(CDaoProgress& okno)
        : m_zruseni(dynamic_cast<CBoPrubehSeZrusenim*>(&okno))
    {
    }

    // The steps the job has from its start to its end; without them only the interval counts.
    void SetKroku(int kroku) { m_krokuNaProcento = std::max(1, kroku / 100); }
    // After the job's next step: whether the clerk has pressed Cancel.
    bool PoKroku() { return NaKroku(m_krok + 1); }
    // With the job at step `krok` (counted from its start): whether the clerk has pressed Cancel.
    bool NaKroku(int krok)
    {
        m_krok = krok;
        if (m_zruseno || !m_zruseni)
            return m_zruseno;
        const bool procento = m_krokuNaProcento > 0 && m_krok >= m_krokDotazu + m_krokuNaProcento;
        if (!procento && m_odDotazu.isValid() && m_odDotazu.elapsed() < kMeziDotazyMs)
            return false;
        m_odDotazu.start();
        m_krokDotazu = m_krok;
        m_zruseno = m_zruseni->CheckCancel();
        return m_zruseno;
    }
    // Looks at the button now, whatever the interval: for the last look before a job's work is
    // put in place, so that a press during its last steps still counts.
    bool Ted()
    {
        m_odDotazu.invalidate();
        return NaKroku(m_krok);
    }
    // Whether the press was found, without looking at the button again.
    bool Zruseno() const { return m_zruseno; }

private:
    CBoPrubehSeZrusenim* m_zruseni;
    int m_krokuNaProcento = 0;
    int m_krok = 0;
    int m_krokDotazu = 0;
    bool m_zruseno = false;
    QElapsedTimer m_odDotazu;
};
