#pragma once

#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QString>
#include <functional>

namespace bench {

// The progress window of a measured run: shows nothing and is never cancelled.
class TichyPrubeh : public CBoPrubehSeZrusenim
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetMessageLazy(std::function<QString()>) override {}
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    bool CheckCancel() override { return false; }
};

} // namespace bench
