#pragma once

#include "db/CDaoProgress.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"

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

// The same record of a run whose window has a Cancel button, which the clerk presses once the
// bar made `zrusitPoKroku` steps (never with 0): each poll from then on answers yes and is
// recorded as "cancel".
class ZaznamPrubehuSeZrusenim : public CBoPrubehSeZrusenim
{
public:
    ZaznamPrubehuSeZrusenim(QStringList& zaznam, int zrusitPoKroku)
        : m_zaznam(zaznam), m_zapis(zaznam), m_zrusitPoKroku(zrusitPoKroku)
    {
    }
    void Create(int titleId, const QString& titleText) override
    {
        m_zapis.Create(titleId, titleText);
    }
    void SetMessage(const QString& text) override { m_zapis.SetMessage(text); }
    void SetRange(int low, int high) override { m_zapis.SetRange(low, high); }
    void StepIt() override
    {
        ++m_kroku;
        m_zapis.StepIt();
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
    ZaznamPrubehu m_zapis;
    int m_zrusitPoKroku;
    int m_kroku = 0;
};
