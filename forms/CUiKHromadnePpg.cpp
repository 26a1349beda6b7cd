#include "forms/CUiKHromadnePpg.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CUiHromadneDlgBar.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

CUiKHromadnePpg::CUiKHromadnePpg(int templateId, QList<CUiXKontrolaPpg*>* pages,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaPpg(templateId, pages, parent, kontext), m_pBar(new CUiHromadneDlgBar(kontext))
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

bool CUiKHromadnePpg::AttachBarSlozky(quint16 kod)
{
    // The bar's tip: what the component's calculation method does.
    QString popis;
    if (Kontext().GetCasovyStav())
        CBoSlozkyStav::GetVypocetPopis(Kontext().GetSlozkyStav().GetVypocet(kod), popis);
    return AttachBar(popis);
}
