/*
 * Keeps the choice and the typed text in m_volba and m_text, mirrored in the controls:
 * nactiOvladace reads the controls into the fields and zapisOvladace writes them back and
 * recolours the edit line. A handler must read before it changes the fields and writes back, or
 * the user's last input is lost. Confirming reads once more, then parses the text into
 * m_intervaly, and the dialog closes only when that succeeds.
 */
#include "ui/CUiTiskRangeDlg.h"

#include "platform/StringTable.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CUiTiskRangeDlg::CUiTiskRangeDlg(QWidget* parent)
    : QDialog(parent), m_vsechny(new QRadioButton(QStringLiteral("Všechny stránky"))),
      m_vyber(new QRadioButton(QStringLiteral("Výběr stránek:"))), m_edit(new QLineEdit)
{
    setWindowTitle(QStringLiteral("Tisk rozsahu "));
    m_vsechny->setObjectName(QString::number(kIdcVsechny));
    m_vyber->setObjectName(QString::number(kIdcVyber));
    m_edit->setObjectName(QString::number(kIdcInterval));

    auto* skupina = new QGroupBox(QStringLiteral("Tisknout ..."));
    auto* radek = new QHBoxLayout;
    radek->addWidget(m_vyber);
    radek->addWidget(m_edit, 1);
    auto* obsah = new QVBoxLayout(skupina);
    obsah->addWidget(m_vsechny);
    obsah->addLayout(radek);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiTiskRangeDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiTiskRangeDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(skupina);
    layout->addWidget(tlacitka);
    setTabOrder(m_vsechny, m_vyber);
    setTabOrder(m_vyber, m_edit);

    // The signals clicked and textEdited come from the user or from click(), not from setChecked
    // or setText, so zapisOvladace does not start these handlers again.
    connect(m_vsechny, &QRadioButton::clicked, this, &CUiTiskRangeDlg::onVolba);
    connect(m_vyber, &QRadioButton::clicked, this, &CUiTiskRangeDlg::onVolba);
    connect(m_edit, &QLineEdit::textEdited, this, &CUiTiskRangeDlg::onTextEdited);
    zapisOvladace();
}

void CUiTiskRangeDlg::nactiOvladace()
{
    m_volba = m_vyber->isChecked() ? 1 : 0;
    m_text = m_edit->text();
}

void CUiTiskRangeDlg::zapisOvladace()
{
    m_vsechny->setChecked(m_volba == 0);
    m_vyber->setChecked(m_volba == 1);
    // setText moves the cursor to the end, so an unchanged text is left alone.
    if (m_edit->text() != m_text)
        m_edit->setText(m_text);
    aktualizujBarvy();
}

void CUiTiskRangeDlg::onVolba()
{
    setUpdatesEnabled(false);
    nactiOvladace();
    // Going back to all pages discards the typed selection, in the field too once it is written
    // back.
    if (m_volba == 0)
        m_text.clear();
    zapisOvladace();
    if (m_volba == 1)
        m_edit->setFocus();
    setUpdatesEnabled(true);
}

void CUiTiskRangeDlg::onTextEdited()
{
    // Typing while all pages are chosen switches to the selection. click() runs onVolba, which
    // already reads the new text: typing "3" ends with m_volba 1 and m_text "3", so nothing is
    // left to do.
    if (!m_vyber->isChecked()) {
        m_vyber->click();
        return;
    }
    nactiOvladace();
}

// The page field stands out (red on yellow) while a page selection is chosen.
void CUiTiskRangeDlg::aktualizujBarvy()
{
    // Starting from the dialog's own palette takes the highlight away when all pages are chosen
    // again.
    QPalette paleta = palette();
    if (m_volba == 1 && m_edit->isEnabled()) {
        paleta.setColor(QPalette::Text, QColor(255, 0, 0));
        paleta.setColor(QPalette::Base, QColor(255, 255, 0));
    }
    m_edit->setPalette(paleta);
}

void CUiTiskRangeDlg::chyba(int id)
{
    QMessageBox::warning(this, windowTitle(), platform::tr(id), QMessageBox::Ok);
    m_edit->setFocus();
}

void CUiTiskRangeDlg::accept()
{
    nactiOvladace();
    if (m_volba == 1 && m_text.isEmpty()) {
        chyba(15533);
        return;
    }
    // Spaces are dropped everywhere, so "1, 3 - 5" is parsed as "1,3-5", but "1 2" becomes page
    // 12. m_text keeps the text as typed.
    QString bezMezer = m_text;
    bezMezer.remove(QLatin1Char(' '));
    // A text corrected after an error replaces what the faulty one had added.
    m_intervaly.Clear();
    // A nonzero result of the parser is used directly as the number of the message.
    if (const int vysledek = m_intervaly.Parse(bezMezer); vysledek != 0) {
        chyba(vysledek);
        return;
    }
    // A range typed backwards ("7-5") would print nothing of it: it is refused as faulty.
    for (const auto& [od, po] : m_intervaly.Intervals())
        if (od > po) {
            // One backward range refuses the whole text: after "1-3,7-5" the range 1-3 is not kept
            // either.
            m_intervaly.Clear();
            chyba(kChybnyFormat);
            return;
        }
    QDialog::accept();
}
