/*
 * Lets the user choose a kind of organisational unit and several units of it. `m_vyber` holds the
 * kind and the result and fills the list; the widgets show its data and report the user's choices
 * to it. A new kind refills the list at once, whereas the selected units are handed over only on
 * OK.
 */
#include "ui/CUiVyberOrgJedn.h"

#include "ui/CListWidgetItems.h"
#include "ui/ComboItems.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CUiVyberOrgJedn::CUiVyberOrgJedn(qint32 predvolba, CBoCasovyStav* stav, QWidget* parent)
    : QDialog(parent), m_vyber(predvolba, stav), m_druh(new QComboBox), m_jednotky(new QListWidget)
{
    setWindowTitle(QStringLiteral("Výběr organizačních jednotek"));
    auto* popis = new QLabel(QStringLiteral("Jednotky:"));
    popis->setObjectName(QString::number(kIdcPopis));
    popis->setBuddy(m_druh);
    m_druh->setObjectName(QString::number(kIdcDruh));
    m_jednotky->setObjectName(QString::number(kIdcJednotky));
    // The list orders itself by text, so a row number reflects the displayed order and not the
    // order of filling.
    m_jednotky->setSortingEnabled(true);
    m_jednotky->setSelectionMode(QAbstractItemView::MultiSelection);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = tlacitka->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    QPushButton* storno = tlacitka->button(QDialogButtonBox::Cancel);
    storno->setObjectName(QStringLiteral("2"));
    storno->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiVyberOrgJedn::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiVyberOrgJedn::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(popis);
    layout->addWidget(m_druh);
    layout->addWidget(m_jednotky, 1);
    layout->addWidget(tlacitka);

    for (const CBoVyberOrgJedn::Druh& druh : CBoVyberOrgJedn::Druhy())
        AddComboItemIdLong(m_druh, druh.textId, druh.kod);
    // A preset without an offered kind opens with none chosen and no units.
    m_druh->setCurrentIndex(FindComboItemDataLong(m_druh, m_vyber.GetDruh()));
    CListWidgetItems jednotky(m_jednotky);
    m_vyber.NaplnitJednotky(jednotky);
    // Connected last on purpose: adding the first item to an empty combo already changes its
    // index, and the handler would then replace the preset kind in `m_vyber`.
    connect(m_druh, &QComboBox::currentIndexChanged, this, &CUiVyberOrgJedn::onDruhZmenen);
}

void CUiVyberOrgJedn::onDruhZmenen(int index)
{
    // Index -1 means no kind is chosen; the previous kind and its units stay.
    if (index < 0)
        return;
    m_vyber.SetDruh(static_cast<qint32>(GetComboItemWord(m_druh, index)));
    CListWidgetItems jednotky(m_jednotky);
    m_vyber.NaplnitJednotky(jednotky);
}

void CUiVyberOrgJedn::accept()
{
    std::vector<std::pair<int, qint32>> vybrane;
    for (const QListWidgetItem* polozka : m_jednotky->selectedItems())
        vybrane.emplace_back(m_jednotky->row(polozka),
                             static_cast<qint32>(GetItemWord(polozka->data(Qt::UserRole))));
    // Qt does not promise an order for `selectedItems()`, so the ids are sorted by row: the pairs
    // (4, 17) and (1, 30) give 30, 17.
    std::sort(vybrane.begin(), vybrane.end());
    std::vector<qint32> vysledek;
    vysledek.reserve(vybrane.size());
    for (const auto& [radek, id] : vybrane)
        vysledek.push_back(id);
    // Stored before the dialog closes, so `GetVysledek` is ready when `exec` returns; Cancel never
    // gets here.
    m_vyber.SetVysledek(std::move(vysledek));
    QDialog::accept();
}
