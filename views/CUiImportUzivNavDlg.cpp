/*
 * Builds the dialog that ties an imported user label to one of the firm's labels or to a new one,
 * and keeps its fields in step with the choice. The combo box drives the rest: a change of its row
 * runs UpdateAssigned, which stores the chosen code in m_kod and fills, locks or opens the other
 * fields. OK goes through accept, which can hold the dialog open; afterwards the getters give the
 * result.
 */
#include "views/CUiImportUzivNavDlg.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNavDlgNovy = 5855;

} // namespace

// The map is kept by reference, so it must outlive the dialog: UpdateAssigned looks the label up
// in it at every change.
CUiImportUzivNavDlg::CUiImportUzivNavDlg(const std::map<qint16, CAoNavestiUziv>& navesti,
                                         qint16 kod, const QString& nazev, const QString& poznamka,
                                         Kontrola kontrola, QWidget* parent)
    : QDialog(parent), m_navesti(navesti), m_nazevImportu(nazev), m_poznamkaImportu(poznamka),
      m_kontrola(std::move(kontrola)), m_kod(kod)
{
    setWindowTitle(
        QStringLiteral("Přiřazení importovaného uživatelského návěští k existujícímu návěští"));
    auto* sloupec = new QVBoxLayout(this);
    auto* radky = new QFormLayout;
    m_nazev = new QLineEdit(nazev, this);
    SetDlgCtrlID(m_nazev, kIdNazev);
    radky->addRow(QStringLiteral("Název importovaného návěští:"), m_nazev);
    m_poznamka = new QPlainTextEdit(poznamka, this);
    m_poznamka->setTabChangesFocus(true);
    m_poznamka->setMaximumHeight(70);
    SetDlgCtrlID(m_poznamka, kIdPoznamka);
    radky->addRow(QStringLiteral("Poznámka:"), m_poznamka);
    m_combo = new QComboBox(this);
    SetDlgCtrlID(m_combo, kIdNavesti);
    // Data 0 stands for a new label; the rows after it carry their map key.
    m_combo->addItem(platform::tr(kNavDlgNovy), 0);
    for (const auto& [k, n] : navesti)
        m_combo->addItem(n.nazev, int(k));
    radky->addRow(QStringLiteral("Přiřadit k návěští:"), m_combo);
    m_poznamkaNavesti = new QPlainTextEdit(this);
    m_poznamkaNavesti->setReadOnly(true);
    m_poznamkaNavesti->setTabChangesFocus(true);
    m_poznamkaNavesti->setMaximumHeight(70);
    SetDlgCtrlID(m_poznamkaNavesti, kIdPoznamkaNavesti);
    radky->addRow(QStringLiteral("Poznámka návěští:"), m_poznamkaNavesti);
    sloupec->addLayout(radky);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("Původní přiřazení"), QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    sloupec->addWidget(tlacitka);
    // A preset code that the combo box does not hold falls back to row 0, the new label.
    const int i = m_combo->findData(int(kod));
    m_combo->setCurrentIndex(i < 0 ? 0 : i);
    // Connected only after the preset row is set; the direct call below does the first fill, also
    // when the row stayed at 0 and no change would be signalled.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { UpdateAssigned(); });
    UpdateAssigned();
}

void CUiImportUzivNavDlg::UpdateAssigned()
{
    m_kod = qint16(m_combo->currentData().toInt());
    const auto it = m_navesti.find(m_kod);
    m_poznamkaNavesti->setPlainText(it != m_navesti.end() ? it->second.poznamka : QString());
    const bool novy = m_kod == 0;
    // Choosing an existing label drops whatever was typed and shows the imported texts again, so
    // going back to a new label starts from them.
    if (!novy) {
        m_nazev->setText(m_nazevImportu);
        m_poznamka->setPlainText(m_poznamkaImportu);
    }
    m_nazev->setEnabled(novy);
    m_poznamka->setEnabled(novy);
    // A new label's name is typed: red on yellow while it is.
    QPalette paleta = QApplication::palette(m_nazev);
    if (novy) {
        paleta.setColor(QPalette::Base, QColor(255, 255, 0));
        paleta.setColor(QPalette::Text, QColor(255, 0, 0));
    }
    m_nazev->setPalette(paleta);
}

QString CUiImportUzivNavDlg::GetNazev() const
{
    return m_nazev->text().trimmed();
}

QString CUiImportUzivNavDlg::GetPoznamka() const
{
    return m_poznamka->toPlainText();
}

void CUiImportUzivNavDlg::accept()
{
    // The trimmed name is checked for a new label only, and without a check function it passes as
    // it is. Returning early keeps the dialog open with the cursor in the name.
    if (m_kod == 0 && m_kontrola) {
        if (const int chyba = m_kontrola(GetNazev())) {
            QMessageBox::warning(this, QApplication::applicationName(), platform::tr(chyba));
            m_nazev->setFocus();
            return;
        }
    }
    QDialog::accept();
}
