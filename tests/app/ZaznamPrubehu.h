#pragma once

#include "db/CDaoProgress.h"

#include <QString>
#include <QStringList>

// The progress of a run as the program drives it, one entry per call: "create <title id>
// <text>", "msg <text>", "range <low> <high>" and "step".
class ZaznamPrubehu : public CDaoProgress
{
public:
    explicit ZaznamPrubehu(QStringList& zaznam) : m_zaznam(zaznam) {}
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
    void StepIt() override { m_zaznam.append(QStringLiteral("step")); }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    QStringList& m_zaznam;
};

// The same with the size of each step: "step <size>" for every step of the bar.
class ZaznamKrokuPrubehu : public ZaznamPrubehu
{
public:
    explicit ZaznamKrokuPrubehu(QStringList& zaznam) : ZaznamPrubehu(zaznam), m_kroky(zaznam) {}
    void SetStep(int step) override { m_krok = step; }
    void StepIt() override { m_kroky.append(QStringLiteral("step %1").arg(m_krok)); }

private:
    QStringList& m_kroky;
    int m_krok = 1;
};
