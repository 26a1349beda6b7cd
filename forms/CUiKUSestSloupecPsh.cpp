/*
 * Builds the two-page column sheet over one shared column buffer and keeps the pages in step with
 * it. Both public constructors delegate to the private one, which hands the buffer's address to
 * the pages; they then fill the buffer and only after that add the pages. Turning to another page
 * reloads it from the buffer.
 */
#include "forms/CUiKUSestSloupecPsh.h"

#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QTabWidget>

CUiKUSestSloupecPsh::CUiKUSestSloupecPsh(int titulekId, QWidget* parent, int prvniStranka,
                                         const CBoFormKontext& kontext)
    : CUiXKontrolaPsh(titulekId, parent, prvniStranka, kontext),
      m_zaklad(&m_data, GetPageList(), Kontext()), m_export(&m_data, GetPageList(), Kontext())
{
    SetNavigace(true);
    // Both pages show heading and order of the one buffer: the page the user turns to shows
    // what the page left has stored.
    connect(GetTabs(), &QTabWidget::currentChanged, this, [this](int index) {
        // Tab changes that arrive while the sheet is not visible are ignored, as is one whose
        // index is not the active page's.
        if (isVisible() && index == GetActiveIndex())
            if (CUiXKontrolaPpg* stranka = GetActivePage())
                stranka->LoadControls();
    });
}

CUiKUSestSloupecPsh::CUiKUSestSloupecPsh(CBoVector<CAoUSestSloupec>* sloupce, quint8 typSestavy,
                                         qint32 dalsiPoradi, int titulekId, QWidget* parent,
                                         int prvniStranka, qint32 rezim, qint32 parametr,
                                         const CBoFormKontext& kontext)
    : CUiKUSestSloupecPsh(titulekId, parent, prvniStranka, kontext)
{
    m_data.InitNew(sloupce, typSestavy, dalsiPoradi, rezim, parametr, Kontext());
    PridatStranky();
}

CUiKUSestSloupecPsh::CUiKUSestSloupecPsh(CBoVector<CAoUSestSloupec>* sloupce, quint8 typSestavy,
                                         quint8 poradi, qint32 dalsiPoradi, int titulekId,
                                         QWidget* parent, int prvniStranka, qint32 rezim,
                                         qint32 parametr, const CBoFormKontext& kontext)
    : CUiKUSestSloupecPsh(titulekId, parent, prvniStranka, kontext)
{
    m_data.InitFromColumn(sloupce, typSestavy, poradi, dalsiPoradi, rezim, parametr, Kontext());
    PridatStranky();
}

CUiKUSestSloupecPsh::~CUiKUSestSloupecPsh()
{
    // The pages are members and die before the base sheet, so they are taken out here while still
    // whole. The loop walks a copy, which stays intact if removal changes the sheet's own list.
    const QList<CUiXKontrolaPpg*> stranky = *GetPageList();
    for (CUiXKontrolaPpg* stranka : stranky)
        RemovePage(stranka);
}

void CUiKUSestSloupecPsh::PridatStranky()
{
    // Node names are collected once Init has filled the buffer and before either page is added.
    m_export.GetKontroler().CollectNodeNames();
    AddPage(&m_zaklad);
    AddPage(&m_export);
}
