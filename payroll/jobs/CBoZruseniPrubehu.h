#pragma once

#include "db/CDaoProgress.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QElapsedTimer>

// Whether the clerk pressed the Cancel of a job's window (a window without one never stops the
// job). Each look at the button drains the window's events, so it is looked at once in the
// window's interval of drained events, or at once where the job asks so (before it stores its
// work); once pressed, it stays pressed.
class CBoZruseniPrubehu
{
public:
    // The interval in which the program's window drains its events once.
    static constexpr qint64 kMeziDotazyMs = 50;

    explicit CBoZruseniPrubehu(CDaoProgress& okno)
        : m_zruseni(dynamic_cast<CBoPrubehSeZrusenim*>(&okno))
    {
    }

    bool Zruseno(bool hned = false)
    {
        if (m_zruseno || !m_zruseni ||
            (!hned && m_odDotazu.isValid() && m_odDotazu.elapsed() < kMeziDotazyMs))
            return m_zruseno;
        m_odDotazu.start();
        m_zruseno = m_zruseni->CheckCancel();
        return m_zruseno;
    }
    // Whether the clerk's press was found, without looking at the button again.
    bool Stisknuto() const { return m_zruseno; }

private:
    CBoPrubehSeZrusenim* m_zruseni;
    QElapsedTimer m_odDotazu;
    bool m_zruseno = false;
};
