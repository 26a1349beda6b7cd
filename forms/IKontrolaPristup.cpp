/*
 * Keeps the registered access source and answers guided-step calls through it; with none
 * registered, no step runs and advancing does nothing.
 */
#include "forms/IKontrolaPristup.h"

namespace {

IKontrolaPristup* g_kontrolaPristup = nullptr;

} // namespace

IKontrolaPristup* GetKontrolaPristup()
{
    return g_kontrolaPristup;
}

void SetKontrolaPristup(IKontrolaPristup* pristup)
{
    g_kontrolaPristup = pristup;
}

bool IsGuidedStepRunning()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

void AdvanceGuidedStep()
{
    if (IKontrolaPristup* pristup = GetKontrolaPristup())
        pristup->AdvanceGuidedStep();
}
