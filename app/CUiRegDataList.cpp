/*
 * Lists the registered database connections and edits them together with the program-wide folders
 * and the place for launchers. Everything is read from the settings of the group m_skupina: the
 * constructor builds the controls, finds out whether the settings can be written and then runs the
 * three loading methods. Folder and launcher choices are stored as soon as they are made, while
 * connections go through CUiKRegdataDlg and are committed after its OK. An import runs the same
 * three loading methods again, so they must remain repeatable.
 */
#include "app/CUiRegDataList.h"

#include "app/CAoZulRegData.h"
#include "app/CUiKRegdataDlg.h"
#include "app/DataSetFolder.h"
#include "app/NastaveniSoubor.h"
#include "common/CAoRegKey.h"
#include "common/Language.h"
#include "common/RegistryValues.h"
#include "platform/PrintfFormat.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

// The document may be null. The list, folders, export and import still work then, but adding and
// editing are off, because the registration form needs a document.
CUiRegDataList::CUiRegDataList(const CZulpasDoc* doc, const QString& skupina,
                               const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), m_pDoc(doc), m_kontext(kontext), m_skupina(skupina)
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
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        // Keeps Enter from pressing one of these actions. The closing button below is left
        // auto-default.
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        radek->addWidget(button);
        return button;
    };
    m_pPridat = tlacitko(QStringLiteral("Přidat nové připojení"), kIdPridat);
    m_pPridatDesktop = tlacitko(QStringLiteral("Přidat SQLite"), kIdPridatDesktop);
    m_pOpravit = tlacitko(QStringLiteral("Opravit"), kIdOpravit);
    m_pZrusit = tlacitko(QStringLiteral("Zrušit"), kIdZrusit);
    QPushButton* exportTlacitko = tlacitko(QStringLiteral("Export"), kIdExport);
    exportTlacitko->setToolTip(platform::tr(6741));
    QPushButton* importTlacitko = tlacitko(QStringLiteral("Import"), kIdImport);
    importTlacitko->setToolTip(platform::tr(6742));
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    SetDlgCtrlID(zavrit, kIdZavrit);
    radek->addStretch();
    radek->addWidget(zavrit);
    sloupec->addLayout(radek);

    // The program-wide folders: changed only through their "..." buttons, stored at once.
    auto* slozky = new QGridLayout;
    // Each row ties a settings value to its field and its button, so a further folder needs only
    // one more entry here and its ids.
    const struct
    {
        const char* popis;
        const char* hodnota;
        int idPole;
        int idVybrat;
    } kSlozky[] = {
        {"Společný adresář:", RegistryValues::kParentFolder, kIdSpolecny, kIdVybratSpolecny},
        {"Adresář pro data:", RegistryValues::kDatabaseFolder, kIdData, kIdVybratData},
        {"Adresář pro archiv:", RegistryValues::kArchivFolder, kIdArchiv, kIdVybratArchiv},
        {"Adresář pro tisky:", RegistryValues::kTiskovyFolder, kIdTisky, kIdVybratTisky},
    };
    for (const auto& slozka : kSlozky) {
        // An empty QGridLayout already counts one row, so the four folders land in rows 1 to 4.
        // The number is taken before the first widget is added, since adding one raises the count.
        const int radekMrizky = slozky->rowCount();
        auto* pole = new QLineEdit(this);
        SetDlgCtrlID(pole, slozka.idPole);
        pole->setReadOnly(true);
        pole->setMaxLength(255);
        auto* popis = new QLabel(QString::fromUtf8(slozka.popis), this);
        popis->setBuddy(pole);
        auto* vybrat = new QPushButton(QStringLiteral("..."), this);
        SetDlgCtrlID(vybrat, slozka.idVybrat);
        vybrat->setAutoDefault(false);
        slozky->addWidget(popis, radekMrizky, 0);
        slozky->addWidget(pole, radekMrizky, 1);
        slozky->addWidget(vybrat, radekMrizky, 2);
        // Only the pointer to the value's name is kept, and the click handlers use it later, so
        // the name must be a constant that outlives the dialog.
        m_slozky.push_back({slozka.hodnota, pole, vybrat});
    }
    sloupec->addLayout(slozky);

    // Where the registration form puts the launcher of a new data set.
    auto* zastupci = new QGroupBox(QStringLiteral("Umístění zástupců pro spuštění"), this);
    auto* umisteni = new QHBoxLayout(zastupci);
    m_pNaPlose = new QRadioButton(QStringLiteral("Na ploše"), zastupci);
    SetDlgCtrlID(m_pNaPlose, kIdNaPlose);
    m_pVAdresari = new QRadioButton(QStringLiteral("V adresáři"), zastupci);
    SetDlgCtrlID(m_pVAdresari, kIdVAdresari);
    // The button ids are the stored numbers themselves: 0 for the desktop and 1 for a folder.
    // OnUmisteni writes the id unchanged.
    auto* volba = new QButtonGroup(zastupci);
    volba->addButton(m_pNaPlose, 0);
    volba->addButton(m_pVAdresari, 1);
    m_pSlozka = new QLineEdit(zastupci);
    SetDlgCtrlID(m_pSlozka, kIdSlozkaZastupcu);
    m_pSlozka->setReadOnly(true);
    m_pSlozka->setMaxLength(255);
    m_pVybratSlozku = new QPushButton(QStringLiteral("..."), zastupci);
    SetDlgCtrlID(m_pVybratSlozku, kIdVybratSlozku);
    m_pVybratSlozku->setAutoDefault(false);
    umisteni->addWidget(m_pNaPlose);
    umisteni->addWidget(m_pVAdresari);
    umisteni->addWidget(m_pSlozka, 1);
    umisteni->addWidget(m_pVybratSlozku);
    sloupec->addWidget(zastupci);

    const CAoAppRegData regData(m_skupina);
    // Whether the key opens for writing is tested once, here. The result governs the buttons for
    // as long as the dialog lives, so it must be known before the loading methods at the end run.
    m_bZapisovat = regData.OpenAppKey(true).has_value();
    m_pPridat->setEnabled(m_bZapisovat && m_pDoc);
    m_pPridatDesktop->setEnabled(m_bZapisovat && m_pDoc);
    connect(m_pPridat, &QPushButton::clicked, this, [this] { OnPridat(0); });
    connect(m_pPridatDesktop, &QPushButton::clicked, this, [this] { OnPridat(1); });
    connect(m_pOpravit, &QPushButton::clicked, this, [this] { OnOpravit(); });
    connect(m_pZrusit, &QPushButton::clicked, this, [this] { OnZrusit(); });
    connect(exportTlacitko, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(importTlacitko, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pSeznam, &QTreeWidget::itemSelectionChanged, this, [this] { OnVyber(); });
    // A double click edits the row it is on; on no row it adds a connection.
    connect(m_pSeznam, &QTreeWidget::itemDoubleClicked, this, [this] {
        OnOpravit();
        m_pOpravit->setEnabled(false);
        m_pZrusit->setEnabled(false);
    });
    // Mouse events of an item view arrive at its viewport and key presses at the view itself, so
    // the filter is installed on both.
    m_pSeznam->viewport()->installEventFilter(this);
    m_pSeznam->installEventFilter(this);
    // idClicked reports only clicks by the user. NacistZastupce can therefore set the buttons
    // without writing the setting back.
    connect(volba, &QButtonGroup::idClicked, this, [this](int id) { OnUmisteni(quint32(id)); });
    connect(m_pVybratSlozku, &QPushButton::clicked, this, [this] { OnVybratSlozku(); });
    // The handler captures a copy of the entry, so it does not depend on m_slozky staying
    // unchanged.
    for (const SlozkaProgramuPole& slozka : m_slozky)
        connect(slozka.vybrat, &QPushButton::clicked, this,
                [this, slozka] { OnVybratSlozkuProgramu(slozka.pole, slozka.hodnota); });
    // Loading comes last because it needs the finished widgets, the filled m_slozky and the write
    // flag.
    NacistSlozky();
    NacistZastupce();
    NaplnitSeznam();
}

QString CUiRegDataList::SlozkaProgramu(const QString& skupina, const char* hodnota)
{
    // The program's own folder stands where the settings name none.
    return CAoAppRegData(skupina).ReadAppString(QString::fromLatin1(hodnota),
                                                DataSetFolder::rootFolder());
}

// Shows the stored folder for each row, or the default one, and allows a change only where the
// settings can be written.
void CUiRegDataList::NacistSlozky()
{
    for (const SlozkaProgramuPole& slozka : m_slozky) {
        slozka.pole->setText(SlozkaProgramu(m_skupina, slozka.hodnota));
        slozka.vybrat->setEnabled(m_bZapisovat);
    }
}

// The parameter goes in as the starting folder and comes out as the choice. It must be used only
// when the result is true; on a cancelled dialog it keeps its old value. If m_vyberSlozky is set,
// it answers in place of the Qt dialog and has to follow the same rule.
bool CUiRegDataList::VybratSlozku(QString& slozka)
{
    if (m_vyberSlozky)
        return m_vyberSlozky(slozka);
    const QString zvolena = QFileDialog::getExistingDirectory(this, platform::tr(6724), slozka);
    if (zvolena.isEmpty())
        return false;
    slozka = zvolena;
    return true;
}

// The field takes the new folder only after the write succeeded, so it keeps showing what is
// stored when the key cannot be opened or written.
void CUiRegDataList::OnVybratSlozkuProgramu(QLineEdit* pole, const char* hodnota)
{
    QString slozka = pole->text();
    if (!VybratSlozku(slozka))
        return;
    const CAoAppRegData regData(m_skupina);
    if (std::optional<CAoRegKey> klic = regData.OpenAppKey(true);
        klic && klic->writeString(QString::fromLatin1(hodnota), slozka))
        pole->setText(slozka);
}

// Adds the mouse and keyboard shortcuts of the list. Returning true ends the event here, and
// everything not handled goes on to QDialog.
bool CUiRegDataList::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Only a double click on empty space is taken; one on a row passes through and arrives as
    // itemDoubleClicked. The position is in viewport coordinates, which is what itemAt expects.
    // The event is consumed even when adding is disabled.
    if (objekt == m_pSeznam->viewport() && udalost->type() == QEvent::MouseButtonDblClick &&
        !m_pSeznam->itemAt(static_cast<QMouseEvent*>(udalost)->pos())) {
        if (m_pPridat->isEnabled())
            OnPridat(0);
        return true;
    }
    if (objekt == m_pSeznam && udalost->type() == QEvent::KeyPress) {
        // A row can be current without being selected, so both are asked, as in OnVyber.
        const bool vybrano = m_pSeznam->currentItem() && !m_pSeznam->selectedItems().isEmpty();
        switch (static_cast<QKeyEvent*>(udalost)->key()) {
        case Qt::Key_Insert:
            if (m_pPridat->isEnabled())
                OnPridat(0);
            return true;
        // Enter is consumed even with no row selected. Otherwise it would travel on to the dialog
        // and could press its default button, closing the list.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (vybrano)
                OnOpravit();
            return true;
        case Qt::Key_Delete:
            // The key bypasses the button, so the write permission is tested here again.
            if (vybrano && m_bZapisovat)
                OnZrusit();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

// A stored 1 means the launchers go to a folder; a missing value or any other number selects the
// desktop. The folder picker is open only for the first choice.
void CUiRegDataList::NacistZastupce()
{
    const CAoAppRegData regData(m_skupina);
    const bool vAdresari = regData.ReadAppDword(QStringLiteral("Shortcut Desktop"), 0) == 1;
    (vAdresari ? m_pVAdresari : m_pNaPlose)->setChecked(true);
    m_pSlozka->setText(regData.ReadAppString(QStringLiteral("Shortcut Folder")));
    m_pNaPlose->setEnabled(m_bZapisovat);
    m_pVAdresari->setEnabled(m_bZapisovat);
    m_pVybratSlozku->setEnabled(m_bZapisovat && vAdresari);
}

// The argument is the id of the clicked button, 0 or 1. The number is stored at once, and the
// picker is enabled for 1 only.
void CUiRegDataList::OnUmisteni(quint32 vAdresari)
{
    const CAoAppRegData regData(m_skupina);
    if (std::optional<CAoRegKey> klic = regData.OpenAppKey(true))
        klic->writeDword(QStringLiteral("Shortcut Desktop"), vAdresari);
    m_pVybratSlozku->setEnabled(m_bZapisovat && vAdresari == 1);
}

// Follows the same rule as the program folders: the field changes only after a successful write.
void CUiRegDataList::OnVybratSlozku()
{
    QString slozka = m_pSlozka->text();
    if (!VybratSlozku(slozka))
        return;
    const CAoAppRegData regData(m_skupina);
    if (std::optional<CAoRegKey> klic = regData.OpenAppKey(true);
        klic && klic->writeString(QStringLiteral("Shortcut Folder"), slozka))
        m_pSlozka->setText(slozka);
}

// Rebuilds the whole list from the settings and returns the number of rows. If the key cannot be
// opened for reading, no names are found and the list is left empty with a count of 0.
int CUiRegDataList::NaplnitSeznam()
{
    m_pSeznam->clear();
    m_pocet = 0;
    CAoZulRegData regData(m_skupina);
    QStringList nazvy;
    if (const std::optional<CAoRegKey> klic = regData.OpenAppKey(false))
        nazvy = klic->subKeys(m_skupina);
    for (const QString& nazev : nazvy) {
        // Selects the data set that the reads below refer to, so it must come first in each round.
        regData.SetDataNazev(nazev);
        // A data set without a stored kind counts as kind 1. Its type text is then string 261, and
        // its third column shows the database name; other kinds show the ODBC source.
        const quint32 druh = regData.ReadDword(QStringLiteral("Database Provider"), 1);
        QString typ;
        LoadStringJazyk(typ, 260 + int(druh), 1);
        const QString zdroj = druh == 1 ? regData.ReadString(QStringLiteral("Database Name"))
                                        : regData.ReadString(QStringLiteral("Database DSN"));
        // Passing the tree as the parent adds the row to it and makes the tree its owner.
        new QTreeWidgetItem(m_pSeznam, {nazev, typ, zdroj});
        ++m_pocet;
    }
    // The old selection went with the old rows, so the buttons are set again for the new list.
    OnVyber();
    return m_pocet;
}

// Editing needs a document but no write permission, while removing needs the permission but no
// document.
void CUiRegDataList::OnVyber()
{
    const bool vybrano = m_pSeznam->currentItem() && !m_pSeznam->selectedItems().isEmpty();
    m_pOpravit->setEnabled(vybrano && m_pDoc);
    m_pZrusit->setEnabled(m_bZapisovat && vybrano);
}

// The mode is passed on to the registration form: 0 for a new connection, 1 for a desktop
// database. The test for a document protects the dereference below.
void CUiRegDataList::OnPridat(int mode)
{
    if (!m_pDoc)
        return;
    CUiKRegdataDlg dialog(*m_pDoc, m_skupina, mode, m_kontext, this);
    // The form does not save by itself on OK; CommitData must be called while the dialog object
    // still exists. The list is then read again, so the new row shows what was stored.
    if (dialog.exec() == CUiXKontrolaDlg::kIdOk) {
        dialog.CommitData();
        NaplnitSeznam();
    }
}

// Also reached by a double click and by Enter, which do not look at the button's state, so the
// selection and the document are both tested here.
void CUiRegDataList::OnOpravit()
{
    QTreeWidgetItem* radek = m_pSeznam->currentItem();
    if (!radek || m_pSeznam->selectedItems().isEmpty()) {
        QMessageBox::information(this, QApplication::applicationName(),
                                 QStringLiteral("Žádná položka k editaci"));
        return;
    }
    if (!m_pDoc)
        return;
    // The first column is the name under which the data set is stored, so it serves as the key for
    // loading.
    CUiKRegdataDlg dialog(*m_pDoc, m_skupina, radek->text(0), m_kontext, this);
    if (dialog.exec() == CUiXKontrolaDlg::kIdOk) {
        dialog.CommitData();
        NaplnitSeznam();
    }
}

// Removes the selected data set from the settings and its row from the list. The key is opened as
// writable first, and without it nothing is touched.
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
    // Joins the application path, the group and the name with backslashes, which gives the place
    // where NaplnitSeznam found the name. With the group "Data" and the name "Firma" the path ends
    // in "\Data\Firma".
    const QString cesta = klic->path() + u'\\' + m_skupina + u'\\' + radek->text(0);
    platform::SettingsStore store(platform::SettingsScope::Machine);
    // If the key does not go at the first try, its "Engines" subkey is removed and the key is
    // tried once more.
    if (!store.removeKey(cesta)) {
        store.removeKey(cesta + QStringLiteral("\\Engines"));
        store.removeKey(cesta);
    }
    store.flush();
    // Deleting a QTreeWidgetItem also takes it out of its tree, so the list need not be read
    // again. The pointer is invalid from here on; the name was read from it above.
    delete radek;
    --m_pocet;
    // Another row may be current now, or none, so the buttons are worked out afresh.
    OnVyber();
}

void CUiRegDataList::OnExport()
{
    const CAoAppRegData regData(m_skupina);
    // Reading access is enough, since the key only supplies the path to export.
    const std::optional<CAoRegKey> klic = regData.OpenAppKey(false);
    if (!klic)
        return;
    // "zulpas.reg" in the print folder, offered in a save dialog that adds ".reg" to a name
    // typed without it.
    QString slozka = SlozkaProgramu(m_skupina, RegistryValues::kTiskovyFolder);
    // A separator is added only where the folder lacks one, so "/tisky" and "/tisky/" both lead to
    // "/tisky/zulpas.reg". The finished proposal is cut to 259 characters.
    if (!slozka.endsWith(u'/') && !slozka.endsWith(u'\\'))
        slozka += u'/';
    QFileDialog dialog(this, QStringLiteral("Export"),
                       QString(slozka + QStringLiteral("zulpas.reg")).left(259),
                       QStringLiteral("Soubory Registru (*.reg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("reg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString soubor = dialog.selectedFiles().constFirst();
    const platform::SettingsStore store(platform::SettingsScope::Machine);
    QString chyba;
    // A message appears only on failure, made from string 6175 with the file and the reason filled
    // in; a successful export ends silently.
    if (!ExportNastaveni(store, klic->path(), soubor, &chyba))
        QMessageBox::information(this, QApplication::applicationName(),
                                 platform::formatPrintf(platform::tr(6175), {soubor, chyba}));
}

void CUiRegDataList::OnImport()
{
    // The question comes before the file is chosen, and No is its default, so a stray Enter
    // imports nothing.
    if (QMessageBox::question(this, QApplication::applicationName(), platform::tr(6860),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    const CAoAppRegData regData(m_skupina);
    // Only the path is taken from this key. The import itself writes through the store opened
    // below.
    const std::optional<CAoRegKey> klic = regData.OpenAppKey(false);
    if (!klic)
        return;
    const QString soubor = QFileDialog::getOpenFileName(this, QStringLiteral("Import"), QString(),
                                                        QStringLiteral("Soubory Registru (*.reg)"));
    // An empty name means the file dialog was cancelled.
    if (soubor.isEmpty())
        return;
    platform::SettingsStore store(platform::SettingsScope::Machine);
    QString chyba;
    // A file that is not taken leaves the settings and the list as they were.
    if (!ImportNastaveni(store, klic->path(), soubor, &chyba)) {
        // The reason comes ready-made from ImportNastaveni and is shown as it is.
        QMessageBox::information(this, QApplication::applicationName(), chyba);
        return;
    }
    // The dialog opens again over what the file brought: folders, launchers and the list.
    NacistSlozky();
    // The write flag is not tested again, so the controls reloaded here are enabled according to
    // the result from the opening of the dialog.
    NacistZastupce();
    NaplnitSeznam();
}
