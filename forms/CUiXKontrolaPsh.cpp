/*
 * Holds validating pages in tabs and ends with a result code once the active page agrees. A page's
 * index in m_pages is also its tab index, and both are changed together. A tab change by the user
 * goes through OnTabChanged, which may return to the page being left; changes made by the sheet
 * itself set m_bPrepinani to bypass that check. Confirming and the record buttons go through the
 * active page's OnApply. The sheet does not save on closing: CommitData has to be called for that.
 */
#include "forms/CUiXKontrolaPsh.h"

#include "forms/CAoKontrolaData.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ObsluhaOkna.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/PosuvneTelo.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Control ids of the two buttons and also the results given to done. Cancelling therefore ends
// with 2, not with QDialog::Rejected, which is 0: a caller has to compare the result, not test it
// for zero.
constexpr int kPshOk = 1;
constexpr int kPshCancel = 2;

} // namespace

CUiXKontrolaPsh::CUiXKontrolaPsh(int captionId, QWidget* parent, int firstPage,
                                 const CBoFormKontext& kontext)
    : QDialog(parent), CUiKontextOkna(kontext), m_nFirst(firstPage), m_nLast(firstPage)
{
    if (captionId != 0)
        setWindowTitle(platform::tr(captionId));
    // CreateNavButtons relies on this order: the tabs are item 0 of the column and the button row
    // is item 1.
    auto* sloupec = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    sloupec->addWidget(m_pTabs);
    auto* radek = new QHBoxLayout;
    radek->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, kPshOk);
    ok->setDefault(true);
    auto* zrusit = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(zrusit, kPshCancel);
    radek->addWidget(ok);
    radek->addWidget(zrusit);
    sloupec->addLayout(radek);
    m_pOk = ok;
    connect(ok, &QPushButton::clicked, this, [this] { ObsluhaOkna(this, [this] { accept(); }); });
    connect(zrusit, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { reject(); }); });
    connect(m_pTabs, &QTabWidget::currentChanged, this,
            [this](int stranka) { ObsluhaOkna(this, [this, stranka] { OnTabChanged(stranka); }); });
}

CUiXKontrolaPsh::~CUiXKontrolaPsh()
{
    // Pages that outlive this part of the sheet (its children) must not call back into it.
    disconnect(m_pTabs, nullptr, this, nullptr);
    for (CUiXKontrolaPpg* page : m_pages)
        page->SetSheet(nullptr);
}

void CUiXKontrolaPsh::RemovePage(CUiXKontrolaPpg* page)
{
    const int index = int(m_pages.indexOf(page));
    if (index < 0)
        return;
    // Removing the current tab makes another one current. Without the flag OnTabChanged would run
    // and could call OnKillActive, although the removed page may be in its destructor with its
    // derived part gone.
    m_bPrepinani = true;
    m_pages.removeAt(index);
    m_pTabs->removeTab(index);
    m_nLast = m_pTabs->currentIndex();
    m_bPrepinani = false;
}

void CUiXKontrolaPsh::AddPage(CUiXKontrolaPpg* page)
{
    if (!page || m_pages.contains(page))
        return;
    m_pages.append(page);
    page->SetSheet(this);
    // The first tab added becomes current at once, which must not count as a switch by the user.
    // The tab text is taken here, so the page needs its window title beforehand.
    m_bPrepinani = true;
    m_pTabs->addTab(page, page->windowTitle());
    m_bPrepinani = false;
}

void CUiXKontrolaPsh::SetReadOnly(bool flag)
{
    for (CUiXKontrolaPpg* page : m_pages)
        if (CAoKontrolaData* data = page->GetKontroler())
            data->SetReadOnly(flag);
}

void CUiXKontrolaPsh::SetDeleteMode(bool flag)
{
    // The pages read this mode in their OnInitDialog to show or hide the delete button, so it has
    // to be set before the sheet opens.
    for (CUiXKontrolaPpg* page : m_pages)
        if (CAoKontrolaData* data = page->GetKontroler())
            data->SetDeleteMode(flag);
}

int CUiXKontrolaPsh::CommitData()
{
    bool ulozeno = false;
    for (CUiXKontrolaPpg* page : m_pages) {
        CAoKontrolaData* data = page->GetKontroler();
        if (!data || data->IsReadOnly())
            continue;
        ulozeno = true;
        // The first error ends the loop: with results 0, 5 and a third page waiting, 5 is
        // returned, the first page stays saved and the third is not tried.
        if (const int kod = data->SaveShown(1))
            return kod;
    }
    return ulozeno || m_pages.isEmpty() ? 0 : 1;
}

bool CUiXKontrolaPsh::IsModified() const
{
    for (const CUiXKontrolaPpg* page : m_pages)
        if (page->GetKontroler() && page->GetKontroler()->IsModified())
            return true;
    return false;
}

void CUiXKontrolaPsh::setVisible(bool visible)
{
    // Showing a dialog, also by exec, passes through here, so the pages are filled before the
    // window appears. A second showing does not initialise them again.
    if (visible && !m_bInitialised)
        OnInitDialog();
    // The pages scroll where the screen is too small for them; the buttons stay on it.
    if (visible)
        posuvne_telo::Hlidat(this);
    QDialog::setVisible(visible);
}

bool CUiXKontrolaPsh::OnInitDialog()
{
    if (m_bInitialised)
        return true;
    // Set before the pages run, so that a repeated call from within them returns at once.
    m_bInitialised = true;
    for (CUiXKontrolaPpg* page : m_pages)
        page->OnInitDialog();
    m_bPrepinani = true;
    // A first page out of range is ignored and the current tab stays. m_nLast is then taken from
    // the tabs, as it still holds the requested number.
    if (m_nFirst >= 0 && m_nFirst < m_pTabs->count())
        m_pTabs->setCurrentIndex(m_nFirst);
    m_nLast = m_pTabs->currentIndex();
    m_bPrepinani = false;
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    CreateNavButtons();
    return true;
}

void CUiXKontrolaPsh::CreateNavButtons()
{
    if (!m_bNavigace || GetDlgItem(this, 900))
        return;
    QPushButton* predchozi = nullptr;
    QPushButton* dalsi = nullptr;
    // Left in the confirming button's row: previous, then next.
    auto* radek = qobject_cast<QBoxLayout*>(layout()->itemAt(1)->layout());
    InsertNavButtons(m_pOk, predchozi, dalsi);
    // Each insertion at 0 pushes the earlier one right: next, then previous and next, then a 6
    // pixel gap at 1, which leaves previous, gap, next.
    if (radek && radek->indexOf(predchozi) != 0) {
        radek->removeWidget(predchozi);
        radek->removeWidget(dalsi);
        radek->insertWidget(0, dalsi);
        radek->insertWidget(0, predchozi);
        radek->insertSpacing(1, 6);
    }
    connect(predchozi, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnNavigace(901); }); });
    connect(dalsi, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnNavigace(900); }); });
}

void CUiXKontrolaPsh::OnNavigace(int id)
{
    // Moving to another record needs the same consent as OK; a refusal keeps the sheet open on the
    // fault.
    if (CUiXKontrolaPpg* page = GetActivePage(); page && !page->OnApply())
        return;
    done(id);
}

int CUiXKontrolaPsh::GetActiveIndex() const
{
    return m_pTabs->currentIndex();
}

CUiXKontrolaPpg* CUiXKontrolaPsh::GetActivePage() const
{
    const int index = m_pTabs->currentIndex();
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

void CUiXKontrolaPsh::SetActivePage(CUiXKontrolaPpg* page)
{
    const int index = int(m_pages.indexOf(page));
    if (index < 0)
        return;
    m_bPrepinani = true;
    m_pTabs->setCurrentIndex(index);
    m_nLast = index;
    m_bPrepinani = false;
}

bool CUiXKontrolaPsh::ActivatePage(int index)
{
    // The tab signal is handled before setCurrentIndex returns, so a refusal has already switched
    // back and the comparison shows it.
    m_pTabs->setCurrentIndex(index);
    return m_pTabs->currentIndex() == index;
}

void CUiXKontrolaPsh::OnTabChanged(int index)
{
    if (m_bPrepinani)
        return;
    // The tabs have already switched when the signal comes, so only m_nLast still knows the page
    // being left. Going from 0 to 2 with a fault on 0, the sheet returns to 0 and m_nLast stays 0.
    CUiXKontrolaPpg* opoustena =
        m_nLast >= 0 && m_nLast < m_pages.size() ? m_pages[m_nLast] : nullptr;
    if (opoustena && opoustena != GetActivePage() && !opoustena->OnKillActive()) {
        // The page being left keeps the focus on its fault.
        m_bPrepinani = true;
        m_pTabs->setCurrentIndex(m_nLast);
        m_bPrepinani = false;
        return;
    }
    m_nLast = index;
}

void CUiXKontrolaPsh::SetConfirmEnabled(bool enabled)
{
    m_pOk->setEnabled(enabled);
}

void CUiXKontrolaPsh::accept()
{
    // Asking the active page is enough, since its OnApply goes through the controllers of the
    // whole list.
    if (CUiXKontrolaPpg* page = GetActivePage(); page && !page->OnApply())
        return;
    done(kPshOk);
}

void CUiXKontrolaPsh::reject()
{
    // Escape and closing the window come here too. The active page may refuse; otherwise its
    // OnCancel clears the results of the listed pages.
    if (CUiXKontrolaPpg* page = GetActivePage()) {
        if (!page->OnQueryCancel())
            return;
        page->OnCancel();
    }
    done(kPshCancel);
}
