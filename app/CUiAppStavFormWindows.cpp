/*
 * Forwards form requests to replaceable callbacks; until one is set, tool bar and menu requests do
 * nothing, so callers need no check.
 */
#include "app/CUiAppStav.h"

#include <utility>

void CUiAppStav::SetToolbarHook(std::function<void()> hook)
{
    m_toolbar = std::move(hook);
}

void CUiAppStav::RefreshViewToolbar()
{
    if (m_toolbar)
        m_toolbar();
}

void CUiAppStav::SetMainMenuHook(std::function<void(bool)> hook)
{
    m_mainMenu = std::move(hook);
}

void CUiAppStav::EnableMainMenu(bool povolit)
{
    if (m_mainMenu)
        m_mainMenu(povolit);
}

void CUiAppStav::SetAkceZmenyPomeruHook(AkceZmenyPomeruHook hook)
{
    m_akceZmenyPomeru = std::move(hook);
}

std::optional<PomerZmenaVolba> CUiAppStav::VybratAkceZmenyPomeru(const PomerZmenaVstup& vstup)
{
    // An unset hook and a hook that returns no choice look alike to the caller.
    return m_akceZmenyPomeru ? m_akceZmenyPomeru(vstup) : std::nullopt;
}
