#pragma once

// A progress window that writes what it is asked to show into a journal, so that a test sees
// the order of its calls among other calls; the wait cursor is counted as well.

#include "db/CDaoProgress.h"

#include <QStringList>

class TestProgress : public CDaoProgress
{
public:
    TestProgress() : m_denik(zaznam) {}
    // Writes into a journal the test shares with other fakes.
    explicit TestProgress(QStringList& denik) : m_denik(denik) {}

    void Create(int titleId, const QString& titleText) override
    {
        m_denik << QStringLiteral("create %1 %2").arg(titleId).arg(titleText);
    }
    void SetMessage(const QString& text) override { m_denik << text; }
    void SetRange(int low, int high) override
    {
        m_denik << QStringLiteral("range %1-%2").arg(low).arg(high);
    }
    void StepIt() override { m_denik << QStringLiteral("step"); }
    void SetPos(int pos) override { m_denik << QStringLiteral("pos %1").arg(pos); }
    void BeginWaitCursor() override
    {
        ++kurzor;
        m_denik << QStringLiteral("wait");
    }
    void EndWaitCursor() override
    {
        --kurzor;
        m_denik << QStringLiteral("end wait");
    }

    QStringList zaznam;
    int kurzor = 0;

private:
    QStringList& m_denik;
};
