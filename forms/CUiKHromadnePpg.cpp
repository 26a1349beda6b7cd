#include "forms/CUiKHromadnePpg.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CUiHromadneDlgBar.h"
#include "platform/StringTable.h"

CUiKHromadnePpg::CUiKHromadnePpg(int templateId, QList<CUiXKontrolaPpg*>* pages, QWidget* parent)
    : CUiXKontrolaPpg(templateId, pages, parent), m_pBar(new CUiHromadneDlgBar)
{
}

CUiKHromadnePpg::~CUiKHromadnePpg()
{
    // An attached bar is a child of the page and goes with it.
    if (!m_bPripojena)
        delete m_pBar;
}

bool CUiKHromadnePpg::AttachBar(const QString& info)
{
    if (m_bPripojena)
        return true;
    m_bPripojena = m_pBar->CreateBar(this, info, GetHromadneParamDokumentu());
    return m_bPripojena;
}

bool CUiKHromadnePpg::AttachBar(int textId)
{
    return AttachBar(platform::tr(textId));
}
