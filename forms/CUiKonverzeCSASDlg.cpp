/*
 * Builds the dialog's fields, presets the orderer from the open firm and hands the entries over
 * once they are confirmed. The setters write straight into the edits, while accept copies the
 * orderer, file name, folder and form of return into members, which their getters read. Those
 * getters therefore give the clerk's entries only after a confirmation; the account is read from
 * its edit at any time.
 */
#include "forms/CUiKonverzeCSASDlg.h"

#include "common/CAoOrganAdresa.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/SlozkaVystupu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kKonverzeTextCd = 6244;
constexpr int kKonverzeTextDisketa = 6245;
constexpr int kKonverzeTextAdresar = 6246;
// The organisation kind of the firm itself.
constexpr quint8 kKonverzeDruhFirma = 1;
// The fields that must be filled: red text on yellow.
const char* const kKonverzePovinne = "color: red; background-color: yellow;";

} // namespace

CUiKonverzeCSASDlg::CUiKonverzeCSASDlg(const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), CUiKontextOkna(kontext)
{
    setWindowTitle(QStringLiteral("Převodový můstek pro Českou spořitelnu"));
    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    m_ucetEdit = new QLineEdit(this);
    SetDlgCtrlID(m_ucetEdit, kIdUcet);
    formular->addRow(QStringLiteral("Číslo sběrného účtu:"), m_ucetEdit);
    m_formaCombo = new QComboBox(this);
    SetDlgCtrlID(m_formaCombo, kIdForma);
    m_formaCombo->addItem(platform::tr(kKonverzeTextCd));
    m_formaCombo->addItem(platform::tr(kKonverzeTextDisketa));
    // Starts on the second item, in line with the initial D of m_forma.
    m_formaCombo->setCurrentIndex(1);
    formular->addRow(QStringLiteral("Forma zpětného předání souboru:"), m_formaCombo);
    m_objednatelEdit = new QLineEdit(this);
    SetDlgCtrlID(m_objednatelEdit, kIdObjednatel);
    m_objednatelEdit->setMaxLength(kDelkaObjednatele);
    formular->addRow(QStringLiteral("Název a adresa objednatele:"), m_objednatelEdit);
    hlavni->addLayout(formular);
    auto* soubor = new QGroupBox(QStringLiteral("Soubor"), this);
    auto* s = new QFormLayout(soubor);
    m_souborEdit = new QLineEdit(QStringLiteral("OBJE0001.TXT"), soubor);
    SetDlgCtrlID(m_souborEdit, kIdSoubor);
    m_souborEdit->setMaxLength(255);
    s->addRow(QStringLiteral("Název:"), m_souborEdit);
    auto* radek = new QHBoxLayout;
    m_slozkaEdit = new QLineEdit(soubor);
    SetDlgCtrlID(m_slozkaEdit, kIdSlozka);
    m_slozkaEdit->setMaxLength(255);
    auto* prochazet = new QPushButton(QStringLiteral("..."), soubor);
    SetDlgCtrlID(prochazet, kIdProchazet);
    // Otherwise Enter pressed in an edit could open the folder choice instead of confirming the
    // dialog.
    prochazet->setAutoDefault(false);
    radek->addWidget(m_slozkaEdit);
    radek->addWidget(prochazet);
    s->addRow(QStringLiteral("Adresář:"), radek);
    hlavni->addWidget(soubor);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Ok), 1);
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Cancel), 2);
    hlavni->addWidget(tlacitka);
    // The account is left out because it may stay empty: ten zeros then stand for it. The colours
    // are fixed and stay when a field is filled.
    for (QWidget* povinny :
         {static_cast<QWidget*>(m_formaCombo), static_cast<QWidget*>(m_objednatelEdit),
          static_cast<QWidget*>(m_souborEdit), static_cast<QWidget*>(m_slozkaEdit)})
        povinny->setStyleSheet(QString::fromLatin1(kKonverzePovinne));

    // accept is virtual, so OK runs this class's override with its checks although the base method
    // is named here.
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(prochazet, &QPushButton::clicked, this, [this] {
        const QString slozka = VybratSlozkuVystupu(
            QStringLiteral("KonverzeCS"), m_slozkaEdit->text(), m_vyberAdresare, Kontext());
        if (!slozka.isEmpty())
            m_slozkaEdit->setText(slozka);
    });
    // The click handler reads this member when it runs, so a function given later through
    // SetVyberAdresare replaces the system's folder dialog.
    m_vyberAdresare = [this](const QString& od) {
        return QFileDialog::getExistingDirectory(this, platform::tr(kKonverzeTextAdresar), od);
    };

    // The orderer from the open firm: its name and its organisation's address.
    QString nazev;
    QString adresa;
    // With no open firm both parts stay empty, and the clerk has to type the orderer before OK
    // closes the dialog.
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        nazev = stav->GetFirmaNazev();
        const qint32 org = FirmaData::OrganizaceDruhu(Kontext(), kKonverzeDruhFirma);
        if (org != 0)
            adresa = FirmaData::OrganAdresa(Kontext(), org).adresa.FormatUlicePscObec();
    }
    m_objednatelEdit->setText(TextObjednatele(nazev, adresa));
}

QString CUiKonverzeCSASDlg::TextObjednatele(const QString& nazevFirmy, const QString& adresa)
{
    QString text = nazevFirmy;
    if (!text.isEmpty())
        text += u',';
    text += adresa;
    // The cut falls on the end of the address: a name of 20 characters and the comma leave room
    // for 9 characters of it.
    return text.left(kDelkaObjednatele);
}

void CUiKonverzeCSASDlg::SetCisloUctu(const QString& ucet)
{
    m_ucetEdit->setText(ucet);
}

void CUiKonverzeCSASDlg::SetSlozka(const QString& slozka)
{
    m_slozkaEdit->setText(slozka);
}

QString CUiKonverzeCSASDlg::GetCisloUctu() const
{
    const QString ucet = m_ucetEdit->text();
    return ucet.isEmpty() ? QStringLiteral("0000000000") : ucet;
}

QString CUiKonverzeCSASDlg::GetCesta() const
{
    // Uses the confirmed members, not the edits. QDir puts the separator in only where the folder
    // lacks one, and returns a file name that is itself an absolute path unchanged.
    return QDir(m_slozka).filePath(m_soubor);
}

void CUiKonverzeCSASDlg::accept()
{
    // Returning without the base call keeps the dialog open and leaves the members as they were.
    if (m_objednatelEdit->text().isEmpty() || m_souborEdit->text().isEmpty() ||
        m_slozkaEdit->text().isEmpty())
        return;
    m_objednatel = m_objednatelEdit->text();
    m_soubor = m_souborEdit->text();
    m_slozka = m_slozkaEdit->text();
    // The code is the first letter of the shown text, so the wording of texts 6244 and 6245
    // decides it: changing their first letter changes what GetForma returns. An empty text gives
    // D.
    m_forma = m_formaCombo->currentText().isEmpty() ? QChar(u'D') : m_formaCombo->currentText()[0];
    // Comes last because it closes the dialog and emits accepted, by which time the getters must
    // hold the new values.
    QDialog::accept();
}
