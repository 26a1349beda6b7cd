/*
 * Puts the two health insurance pages into one sheet and picks the page to open with. GetStartPage
 * decides this from the recorded change in the engine, and OnPageChanged lets the page that became
 * current reload itself. Otevrit runs the sheet from opening to saving the first page.
 */
#include "forms/CUiKZdravpojPsh.h"

#include "forms/CBoKZdravpoj1Wiz.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/KontrolaKody.h"

#include <QList>
#include <QTabWidget>

CUiKZdravpojPsh::CUiKZdravpojPsh(CBoMzdyStroj* stroj, int captionId, QWidget* parent,
                                 const CBoFormKontext& kontext)
    : CUiXKontrolaPsh(captionId, parent, GetStartPage(stroj), kontext),
      m_strana1(stroj, GetPageList(), Kontext()), m_strana2(stroj, GetPageList(), Kontext())
{
    resize(620, 520);
    AddPage(&m_strana1);
    AddPage(&m_strana2);
    m_strana2.SetPsh(this);
    SetActivePage(GetStartPage(stroj) == 1 ? static_cast<CUiXKontrolaPpg*>(&m_strana2)
                                           : &m_strana1);
    connect(GetTabs(), &QTabWidget::currentChanged, this,
            [this](int index) { OnPageChanged(index); });
}

CUiKZdravpojPsh::~CUiKZdravpojPsh()
{
    // The pages are members of the sheet, so they are taken out before the members are destroyed.
    // The loop walks a copy of the list, which stays intact while pages are removed.
    const QList<CUiXKontrolaPpg*> stranky = *GetPageList();
    for (CUiXKontrolaPpg* stranka : stranky)
        RemovePage(stranka);
}

int CUiKZdravpojPsh::GetStartPage(CBoMzdyStroj* stroj)
{
    const zdravpoj::Zmena zmena = zdravpoj::GetZmena(stroj);
    return zmena.pojistovna != 0 && zmena.tentoMesic ? 1 : 0;
}

void CUiKZdravpojPsh::OnPageChanged(int index)
{
    if (index < 0 || index >= GetPageList()->size())
        return;
    if (auto* stranka = dynamic_cast<CUiKZdravPojPpg*>(GetPageList()->at(index)))
        stranka->OnSetActive();
}

int CUiKZdravpojPsh::Otevrit(CBoMzdyStroj* stroj, bool readOnly, QWidget* parent,
                             const CBoFormKontext& kontext)
{
    CUiKZdravpojPsh sheet(stroj, kIdTitulek, parent, kontext);
    sheet.SetReadOnly(readOnly);
    const int vysledek = sheet.exec();
    if (vysledek == CUiXKontrolaDlg::kIdOk && !readOnly) {
        // A failed save does not alter the sheet's end code, so the caller still gets kIdOk.
        const int kod = sheet.GetStrana1().CommitData();
        if (kod != 0 && kod != kKodBezZpravy)
            sheet.GetStrana1().GetKontroler().ShowError(kod);
    }
    return vysledek;
}
