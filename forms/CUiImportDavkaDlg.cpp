/*
 * Shows the waiting import batches in a list and lets the user pick one or delete some; loading,
 * deletion and the confirming question are functions supplied by the caller. FillList stores the
 * batches in m_davky and adds one row per batch in the same order, so a row's index is also the
 * index of its batch. The selection drives the OK and delete-one buttons. OK copies the selected
 * batch into m_volba, while a deletion clears that choice and reloads the list.
 */
#include "forms/CUiImportDavkaDlg.h"

#include "ui/DlgItem.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kImportDavkaOtazkaSmazat = 10111;
constexpr int kImportDavkaOtazkaVse = 10115;

} // namespace

CUiImportDavkaDlg::CUiImportDavkaDlg(Seznam nacist, Smazat odstranit, Otazka dotaz, QWidget* parent)
    : QDialog(parent), m_seznam(std::move(nacist)), m_smazat(std::move(odstranit)),
      m_otazka(std::move(dotaz))
{
    setWindowTitle(QStringLiteral("Výběr importní dávky"));
    auto* obsah = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    SetDlgCtrlID(m_list, kIdSeznam);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Číslo dávky"), QStringLiteral("Název dávky"),
                             QStringLiteral("Datum vložení")});
    m_list->header()->resizeSection(0, 70);
    m_list->header()->resizeSection(1, 135);
    m_list->header()->resizeSection(2, 120);
    obsah->addWidget(m_list);

    auto* tlacitka = new QHBoxLayout;
    m_smazatTlacitko = new QPushButton(QStringLiteral("Smazat dávku"), this);
    SetDlgCtrlID(m_smazatTlacitko, kIdSmazat);
    auto* vse = new QPushButton(QStringLiteral("Smazat všechny dávky"), this);
    SetDlgCtrlID(vse, kIdSmazatVse);
    for (QPushButton* b : {m_smazatTlacitko, vse}) {
        // Qt makes push buttons in a dialog auto-default, so without this Enter could press a
        // delete button that has the focus.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    tlacitka->addWidget(box);
    obsah->addLayout(tlacitka);

    connect(box, &QDialogButtonBox::accepted, this, [this] { vybrat(); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_smazatTlacitko, &QPushButton::clicked, this, [this] { smazat(false); });
    connect(vse, &QPushButton::clicked, this, [this] { smazat(true); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool vybrano = vybrana() != nullptr;
        m_ok->setEnabled(vybrano);
        m_smazatTlacitko->setEnabled(vybrano);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (vybrana())
            vybrat();
    });
    // Comes after the buttons are made, because FillList disables both of them.
    FillList();
    resize(420, 300);
}

int CUiImportDavkaDlg::FillList()
{
    m_list->clear();
    // Without a loader the dialog simply shows an empty list.
    m_davky = m_seznam ? m_seznam() : std::vector<CAoImpDavka>();
    for (const CAoImpDavka& davka : m_davky) {
        auto* radek = new QTreeWidgetItem(
            m_list, {QString::number(davka.davka), davka.nazev, davka.DatumText()});
        Q_UNUSED(radek);
    }
    m_ok->setEnabled(false);
    m_smazatTlacitko->setEnabled(false);
    return int(m_davky.size());
}

// The pointer leads into m_davky and is good until the next FillList replaces that vector.
const CAoImpDavka* CUiImportDavkaDlg::vybrana() const
{
    const QList<QTreeWidgetItem*> vybrane = m_list->selectedItems();
    if (vybrane.isEmpty())
        return nullptr;
    const int i = m_list->indexOfTopLevelItem(vybrane.first());
    return i >= 0 && i < int(m_davky.size()) ? &m_davky[std::size_t(i)] : nullptr;
}

void CUiImportDavkaDlg::vybrat()
{
    if (const CAoImpDavka* davka = vybrana())
        m_volba = *davka;
    accept();
}

void CUiImportDavkaDlg::smazat(bool vse)
{
    // For one batch a selection is required; with vse the pointer may be null and is not read.
    const CAoImpDavka* davka = vybrana();
    if (!vse && !davka)
        return;
    // With no question function nothing is deleted, the same as an answer of no.
    if (!m_otazka || !m_otazka(vse ? kImportDavkaOtazkaVse : kImportDavkaOtazkaSmazat))
        return;
    if (m_smazat)
        m_smazat(vse ? 0 : davka->davka);
    // A deleted batch can no longer be chosen.
    m_volba = CAoImpDavka();
    FillList();
}
