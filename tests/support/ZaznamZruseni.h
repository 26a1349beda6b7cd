#pragma once

#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QString>
#include <QStringList>

// The progress window of a run with a Cancel button, as the program drives it, one entry per
// call: "create <title id> <text>", "msg <text>", "range <low> <high>", "step", and "cancel"
// for each poll of the button that finds it pressed. The clerk presses it once the bar made
// `zrusitPoKroku` steps (never with 0).
class ZaznamZruseni : public CBoPrubehSeZrusenim
{
public:
    ZaznamZruseni(QStringList& zaznam, int zrusitPoKroku)
        : m_zaznam(zaznam), m_zrusitPoKroku(zrusitPoKroku)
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
        if (m_zrusitPoKroku == 0 || m_kroku < m_zrusitPoKroku)
            return false;
        m_zaznam.append(QStringLiteral("cancel"));
        return true;
    }

private:
    QStringList& m_zaznam;
    int m_zrusitPoKroku;
    int m_kroku = 0;
};
