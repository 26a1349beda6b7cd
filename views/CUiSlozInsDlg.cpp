/*
 * Builds the entry box and gives its two ways of confirming one result, the text in m_text. Typed
 * text passes through the accept() override, which trims it and turns back an empty line. A pick
 * from the list passes through vybratZeSeznamu(), which also records the code and closes the box
 * through the base class.
 */
#include "views/CUiSlozInsDlg.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kPopisekKod = 15660;
constexpr int kPopisekUzivKod = 15661;
constexpr int kPrazdnyKod = 15662;
constexpr int kPrazdnyUzivKod = 15663;
constexpr int kVyberSlozky = 47960;

} // namespace

CUiSlozInsDlg::CUiSlozInsDlg(QWidget* parent, bool uzivKod, VyberSlozky vyber)
    : QDialog(parent), m_vyberSlozky(std::move(vyber)), m_uzivKod(uzivKod)
{
    setWindowTitle(QStringLiteral("Vložit"));
    auto* rozvrzeni = new QVBoxLayout(this);
    m_edit = new QLineEdit(this);
    SetDlgCtrlID(m_edit, kIdText);
    auto* popisek = new QLabel(platform::tr(uzivKod ? kPopisekUzivKod : kPopisekKod), this);
    SetDlgCtrlID(popisek, kIdPopisek);
    popisek->setBuddy(m_edit);
    rozvrzeni->addWidget(popisek);
    auto* radek = new QHBoxLayout;
    radek->addWidget(m_edit, 1);
    if (m_vyberSlozky) {
        m_vyber = new QPushButton(platform::tr(kVyberSlozky), this);
        // Push buttons in a QDialog are auto-default unless told otherwise; this keeps Enter in
        // the line for OK instead of opening the list.
        m_vyber->setAutoDefault(false);
        SetDlgCtrlID(m_vyber, kIdVyber);
        connect(m_vyber, &QPushButton::clicked, this, [this] { vybratZeSeznamu(); });
        radek->addWidget(m_vyber);
    }
    rozvrzeni->addLayout(radek);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Ok), 1);
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Cancel), 2);
    // accept() is virtual, so this connection reaches the override below and its check for an
    // empty line.
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rozvrzeni->addWidget(tlacitka);
    m_edit->setFocus();
}

void CUiSlozInsDlg::accept()
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty()) {
        // Nothing to insert: the clerk is told what the box wants, and it stays open.
        QMessageBox::warning(this, QApplication::applicationName(),
                             platform::tr(m_uzivKod ? kPrazdnyUzivKod : kPrazdnyKod));
        m_edit->setFocus();
        return;
    }
    m_text = text;
    QDialog::accept();
}

// Runs only from the button, which exists only when m_vyberSlozky is set; calling an empty
// std::function would throw.
void CUiSlozInsDlg::vybratZeSeznamu()
{
    const quint16 kod = m_vyberSlozky(m_vyber);
    if (kod == 0) {
        m_edit->setFocus();
        return;
    }
    m_vybranyKod = kod;
    // The text is the number even in the box that asks for the user code, so a caller has to look
    // at GetVybranyKod() before interpreting it.
    m_text = QString::number(kod);
    m_edit->setText(m_text);
    QDialog::accept();
}
