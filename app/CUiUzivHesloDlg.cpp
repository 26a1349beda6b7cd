/*
 * Builds a password entry dialog that serves both for setting a password and, after SetZmena, for
 * changing one. SetZmena adds the old password's row and a callback, and accept runs that callback
 * before Chyba compares the new entries. A refusal leaves the dialog open, and the new password
 * reaches m_heslo only once both checks have passed.
 */
#include "app/CUiUzivHesloDlg.h"

#include "common/Language.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CUiUzivHesloDlg::CUiUzivHesloDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Heslo"));
    auto* sloupec = new QVBoxLayout(this);
    m_pDuvod = new QLabel(this);
    m_pDuvod->setWordWrap(true);
    m_pDuvod->hide();
    SetDlgCtrlID(m_pDuvod, kIdDuvod);
    sloupec->addWidget(m_pDuvod);
    auto* formular = new QFormLayout;
    m_pFormular = formular;
    m_pJmeno = new QLineEdit(this);
    m_pJmeno->setReadOnly(true);
    m_pJmeno->setMaxLength(kMaxJmeno);
    m_pHeslo = new QLineEdit(this);
    m_pOvereni = new QLineEdit(this);
    for (QLineEdit* edit : {m_pHeslo, m_pOvereni}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(kMaxHeslo);
    }
    SetDlgCtrlID(m_pJmeno, kIdJmeno);
    SetDlgCtrlID(m_pHeslo, kIdHeslo);
    SetDlgCtrlID(m_pOvereni, kIdOvereni);
    formular->addRow(QStringLiteral("Uživatelské jméno:"), m_pJmeno);
    // Setting a password asks for "Heslo"; a change names it the new one beside the old.
    formular->addRow(QStringLiteral("&Heslo:"), m_pHeslo);
    formular->addRow(QStringLiteral("&Ověření hesla:"), m_pOvereni);
    sloupec->addLayout(formular);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiUzivHesloDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiUzivHesloDlg::reject);
    sloupec->addWidget(tlacitka);
    // The name cannot be changed: the clerk starts typing the password at once.
    m_pHeslo->setFocus();
}

void CUiUzivHesloDlg::SetDuvod(const QString& duvod)
{
    m_pDuvod->setText(duvod);
    m_pDuvod->setVisible(!duvod.isEmpty());
}

void CUiUzivHesloDlg::SetZmena(OvereniStarehoHesla overit)
{
    m_overitStare = std::move(overit);
    setWindowTitle(QStringLiteral("Změna hesla"));
    // A repeated call only replaces the check and moves the focus; the row is built once, so no
    // second old-password field appears.
    if (!m_pStare) {
        m_pStare = new QLineEdit(this);
        m_pStare->setEchoMode(QLineEdit::Password);
        m_pStare->setMaxLength(kMaxHeslo);
        SetDlgCtrlID(m_pStare, kIdStareHeslo);
        // Row 0 holds the name, so index 1 puts the old password between it and the new one.
        m_pFormular->insertRow(1, QStringLiteral("&Staré heslo:"), m_pStare);
        if (auto* popis = qobject_cast<QLabel*>(m_pFormular->labelForField(m_pHeslo)))
            popis->setText(QStringLiteral("&Nové heslo:"));
        // The field is created after the others and would otherwise come last in the tab order.
        setTabOrder(m_pStare, m_pHeslo);
    }
    m_pStare->setFocus();
}

void CUiUzivHesloDlg::SetJmeno(const QString& jmeno)
{
    m_pJmeno->setText(jmeno);
}

QString CUiUzivHesloDlg::Chyba(const QString& heslo, const QString& overeni,
                               const std::optional<QString>& nahrazuje)
{
    // Without a password to replace, this test and the next are skipped, so two empty entries
    // agree and are accepted.
    if (nahrazuje && heslo.isEmpty())
        return QStringLiteral("Nové heslo nesmí být prázdné.");
    if (nahrazuje && heslo == *nahrazuje)
        return QStringLiteral("Nové heslo se musí lišit od dosavadního.");
    if (heslo != overeni) {
        QString text;
        LoadStringJazyk(text, kNeshoda, 1);
        return text;
    }
    return {};
}

void CUiUzivHesloDlg::accept()
{
    // m_pStare exists whenever a check is set, because SetZmena provides both. With no check the
    // text is empty and this step is passed over.
    if (const QString text = m_overitStare ? m_overitStare(m_pStare->text()) : QString();
        !text.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                        QMessageBox::Ok, this);
        box.exec();
        m_pStare->selectAll();
        m_pStare->setFocus();
        return;
    }
    const QString chyba = Chyba(m_pHeslo->text(), m_pOvereni->text(), m_nahrazuje);
    if (!chyba.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), chyba,
                        QMessageBox::Ok, this);
        box.exec();
        // Only the verification is emptied; the new password stays and is selected, so typing
        // replaces it.
        m_pOvereni->clear();
        m_pHeslo->selectAll();
        m_pHeslo->setFocus();
        return;
    }
    // Copied before the base class closes the dialog, so GetHeslo already has it for whoever
    // reacts to the acceptance.
    m_heslo = m_pHeslo->text();
    QDialog::accept();
}
