#pragma once

#include <QElapsedTimer>

class CDaoProgress;
class CBoPrubehSeZrusenim;

// The Cancel of a job's progress window: the program's own window shows its button, and the
// job asks whether the clerk pressed it. Each look at the button drains the window's events,
// so it is looked at once in the window's interval of drained events, or at once where the job
// asks so (before it stores its work); once pressed, it stays pressed.
class CZulpasZruseniPrubehu
{
public:
    // Made before the window is created, which then shows the button.
    explicit CZulpasZruseniPrubehu(CDaoProgress& okno);

    bool Zruseno(bool hned = false);
    // Whether the clerk's press was found, without looking at the button again.
    bool Stisknuto() const { return m_zruseno; }

private:
    CBoPrubehSeZrusenim* m_zruseni;
    QElapsedTimer m_odDotazu;
    bool m_zruseno = false;
};
