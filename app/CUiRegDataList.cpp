#include "app/CUiRegDataList.h"

#include "app/CAoZulRegData.h"
#include "common/CAoRegKey.h"
#include "common/Language.h"
#include "platform/SettingsStore.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

CUiRegDataList::CUiRegDataList(const QString& skupina, QWidget* parent)
    : QDialog(parent), m_skupina(skupina)
{
    setWindowTitle(QStringLiteral("Seznam nastavených databázových připojení"));
    auto* sloupec = new QVBoxLayout(this);
    m_pSeznam = new QTreeWidget(this);
    SetDlgCtrlID(m_pSeznam, kIdSeznam);
    m_pSeznam->setRootIsDecorated(false);
    m_pSeznam->setAllColumnsShowFocus(true);
    m_pSeznam->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Typ"),
                                QStringLiteral("Databázový soubor / ODBC Data Source Name")});
    m_pSeznam->header()->resizeSection(0, 110);
    m_pSeznam->header()->resizeSection(1, 200);
    m_pSeznam->header()->resizeSection(2, 350);
    sloupec->addWidget(m_pSeznam);

    auto* radek = new QHBoxLayout;
    m_pZrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    SetDlgCtrlID(m_pZrusit, kIdZrusit);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    SetDlgCtrlID(zavrit, kIdZavrit);
    radek->addWidget(m_pZrusit);
    radek->addStretch();
    radek->addWidget(zavrit);
    sloupec->addLayout(radek);

    const CAoAppRegData regData(m_skupina);
    m_bZapisovat = regData.OpenAppKey(true).has_value();
    connect(m_pZrusit, &QPushButton::clicked, this, [this] { OnZrusit(); });
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pSeznam, &QTreeWidget::itemSelectionChanged, this, [this] { OnVyber(); });
    NaplnitSeznam();
}

int CUiRegDataList::NaplnitSeznam()
{
    m_pSeznam->clear();
    m_pocet = 0;
    CAoZulRegData regData(m_skupina);
    QStringList nazvy;
    if (const std::optional<CAoRegKey> klic = regData.OpenAppKey(false))
        nazvy = klic->subKeys(m_skupina);
    for (const QString& nazev : nazvy) {
        regData.SetDataNazev(nazev);
        const quint32 druh = regData.ReadDword(QStringLiteral("Database Provider"), 1);
        QString typ;
        LoadStringJazyk(typ, 260 + int(druh), 1);
        const QString zdroj = druh == 1 ? regData.ReadString(QStringLiteral("Database Name"))
                                        : regData.ReadString(QStringLiteral("Database DSN"));
        new QTreeWidgetItem(m_pSeznam, {nazev, typ, zdroj});
        ++m_pocet;
    }
    OnVyber();
    return m_pocet;
}

void CUiRegDataList::OnVyber()
{
    m_pZrusit->setEnabled(m_bZapisovat && m_pSeznam->currentItem() &&
                          !m_pSeznam->selectedItems().isEmpty());
}

void CUiRegDataList::OnZrusit()
{
    QTreeWidgetItem* radek = m_pSeznam->currentItem();
    if (!radek || m_pSeznam->selectedItems().isEmpty()) {
        QMessageBox::information(this, QApplication::applicationName(),
                                 QStringLiteral("Žádná položka ke smazání"));
        return;
    }
    const CAoAppRegData regData(m_skupina);
    const std::optional<CAoRegKey> klic = regData.OpenAppKey(true);
    if (!klic)
        return;
    const QString cesta = klic->path() + u'\\' + m_skupina + u'\\' + radek->text(0);
    platform::SettingsStore store(platform::SettingsScope::Machine);
    if (!store.removeKey(cesta)) {
        store.removeKey(cesta + QStringLiteral("\\Engines"));
        store.removeKey(cesta);
    }
    store.flush();
    delete radek;
    --m_pocet;
    OnVyber();
}
