#pragma once

#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QString>
#include <QStringList>

// The progress window of a run with a Cancel button, as the program drives it, one entry per
// call: "create <title id> <text>", "msg <text>", "range <low> <high>", "step", and "cancel"
// for each poll of the button that finds it pressed. The clerk presses it once the bar made
// `zrusitPo` steps, or, with `Pocitat::Dotazy`, at the run's `zrusitPo`-th poll of it (never
// with 0): a run that polls also while its bar stands still is stopped there so.
class ZaznamZruseni : public CBoPrubehSeZrusenim
{
public:
    enum class Pocitat
    {
        Kroky,
        Dotazy
    };
    ZaznamZruseni(QStringList& zaznam, int zrusitPo, Pocitat pocitat = Pocitat::Kroky)
        : m_zaznam(zaznam), m_zrusitPoKroku(zrusitPo), m_pocitat(pocitat)
    {
    }
    void Create(int titleId, const QString& titleText) override
    {
        m_zaznam.append(QStringLiteral("create %1 %2").arg(titleId).arg(titleText));
    }
    void SetMessage(const QString& text) override
    {
        m_zaznam.append(QStringLiteral("msg ") + text);
    }
    void SetRange(int low, int high) override
    {
        m_zaznam.append(QStringLiteral("range %1 %2").arg(low).arg(high));
    }
    void StepIt() override
    {
        ++m_kroku;
        m_zaznam.append(QStringLiteral("step"));
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override
    {
        ++m_dotazu;
        if (m_zrusitPoKroku == 0 ||
            (m_pocitat == Pocitat::Kroky ? m_kroku : m_dotazu) < m_zrusitPoKroku)
            return false;
        m_zaznam.append(QStringLiteral("cancel"));
        return true;
    }

private:
    QStringList& m_zaznam;
    int m_zrusitPoKroku;
    Pocitat m_pocitat;
    int m_kroku = 0;
    int m_dotazu = 0;
};
