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
