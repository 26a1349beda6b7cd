/*
 * Discards the progress calls it overrides and stores nothing from them, so their order, ranges
 * and Begin/End pairing have no effect here.
 */
#pragma once

#include "db/CDaoProgress.h"

#include <QString>

// The month-closing job's progress, shown nowhere.
class TichyPrubeh : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetRange(int, int) override {}
    void SetMessage(const QString&) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};
