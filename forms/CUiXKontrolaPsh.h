#pragma once

#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <QList>

class CUiXKontrolaPpg;
class QTabWidget;

// The base of the property sheets made of validating pages: the tab order is the page list's
// order; confirming validates every page, cancelling forgets their results. The sheet ends
// with IDOK (1), IDCANCEL (2), 900 or 901 (record buttons) or 101 (a page's delete button).
class CUiXKontrolaPsh : public QDialog, public CUiKontextOkna
{
public:
    CUiXKontrolaPsh(int captionId, QWidget* parent, int firstPage, const CBoFormKontext& kontext);
    ~CUiXKontrolaPsh() override;

    // The list the pages are constructed with.
    QList<CUiXKontrolaPpg*>* GetPageList() { return &m_pages; }
    void AddPage(CUiXKontrolaPpg* page);
    // Takes the page out of the list and the tabs (a page being destroyed does so itself).
    void RemovePage(CUiXKontrolaPpg* page);
    // The read-only and delete-mode flags of every page's controller.
    void SetReadOnly(bool flag);
    void SetDeleteMode(bool flag);
    // Saves every page's controller (read-only ones skipped): the first error code, else 0;
    // 1 (the read-only flag) when every page is read-only.
    int CommitData();
    bool IsModified() const;

    // The record buttons 900 and 901; set before the sheet opens.
    void SetNavigace(bool flag) { m_bNavigace = flag; }

    virtual bool OnInitDialog();
    void CreateNavButtons();

    int GetActiveIndex() const;
    CUiXKontrolaPpg* GetActivePage() const;
    // Activates the page without asking the page being left.
    void SetActivePage(CUiXKontrolaPpg* page);
    // Activates the page by index as the user does: the page being left may refuse.
    bool ActivatePage(int index);
    QTabWidget* GetTabs() const { return m_pTabs; }
    // The confirming button, enabled or not.
    void SetConfirmEnabled(bool enabled);

    // Opening the window first initialises it (OnInitDialog), before anything is shown.
    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

private:
    void OnTabChanged(int index);
    void OnNavigace(int id);

    QList<CUiXKontrolaPpg*> m_pages;
    QTabWidget* m_pTabs = nullptr;
    QWidget* m_pOk = nullptr;
    int m_nFirst = 0;
    int m_nLast = 0;
    bool m_bNavigace = false;
    bool m_bInitialised = false;
    bool m_bPrepinani = false;
};
