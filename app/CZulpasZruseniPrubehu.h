#pragma once

#include <QElapsedTimer>

class CDaoProgress;
class CBoPrubehSeZrusenim;

// The Cancel button of a long run's progress window, asked after the run's bar steps. A run
// steps far more often than a press can be seen, so the window is asked once in its own
// interval of drained events, or when the bar moved by a percent of its range, so that a short
// run can be stopped too. Once pressed, the answer stays.
class CZulpasZruseniPrubehu
{
public:
    // Made before the window's Create: the window then shows its "Storno" button.
    explicit CZulpasZruseniPrubehu(CDaoProgress& okno);

    // The steps the bar has from its start to its end.
    void SetKroku(int kroku);
    // After each step of the bar: whether the clerk has pressed Cancel.
    bool PoKroku();
    bool Zruseno() const { return m_zruseno; }

private:
    CBoPrubehSeZrusenim* m_okno = nullptr;
    int m_krokuNaProcento = 1;
    int m_kroku = 0;
    int m_krokDotazu = 0;
    bool m_zruseno = false;
    QElapsedTimer m_odDotazu;
};
