/*
 * Takes a replacement password in two hidden fields and closes with success only when Chyba finds
 * nothing against it. The OK button leads to accept, which hands both typed texts and the old
 * password to Chyba. A refusal shows the returned text and keeps the dialog open, while a pass
 * copies the entry to m_heslo. GetHeslo therefore returns an empty string until an entry has been
 * accepted.
 */
#include "app/CUiKNoveHesloDlg.h"

#include "ui/DlgItem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CUiKNoveHesloDlg::CUiKNoveHesloDlg(const QString& stareHeslo, QWidget* parent)
    : QDialog(parent), m_stare(stareHeslo)
{
    setWindowTitle(QStringLiteral("Nové heslo"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(new QLabel(
        QStringLiteral("Heslo je třeba změnit. Zadejte nové heslo a pro kontrolu ho zopakujte."),
        this));
    auto* formular = new QFormLayout;
    m_pHeslo = new QLineEdit(this);
    m_pPotvrzeni = new QLineEdit(this);
    for (QLineEdit* edit : {m_pHeslo, m_pPotvrzeni})
        edit->setEchoMode(QLineEdit::Password);
    SetDlgCtrlID(m_pHeslo, kIdHeslo);
    SetDlgCtrlID(m_pPotvrzeni, kIdPotvrzeni);
    formular->addRow(QStringLiteral("&Nové heslo:"), m_pHeslo);
    formular->addRow(QStringLiteral("&Potvrzení hesla:"), m_pPotvrzeni);
    sloupec->addLayout(formular);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiKNoveHesloDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiKNoveHesloDlg::reject);
    sloupec->addWidget(tlacitka);
}

QString CUiKNoveHesloDlg::Chyba(const QString& heslo, const QString& potvrzeni,
                                const QString& stare)
{
    // The order decides which message is shown. Two empty entries agree with each other, so the
    // test for empty comes first. The old password typed again is reported as unchanged even when
    // the confirmation differs too.
    if (heslo.isEmpty())
        return QStringLiteral("Nové heslo nesmí být prázdné.");
    if (heslo == stare)
        return QStringLiteral("Nové heslo se musí lišit od dosavadního.");
    if (heslo != potvrzeni)
        return QStringLiteral("Nové heslo a jeho potvrzení se neshodují.");
    return {};
}

void CUiKNoveHesloDlg::accept()
{
    const QString chyba = Chyba(m_pHeslo->text(), m_pPotvrzeni->text(), m_stare);
    if (!chyba.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), chyba,
                        QMessageBox::Ok, this);
        box.exec();
        // The confirmation must be typed afresh, while the first entry stays selected so that
        // typing replaces it.
        m_pPotvrzeni->clear();
        m_pHeslo->selectAll();
        m_pHeslo->setFocus();
        return;
    }
    // Stored before the base call closes the dialog, so that GetHeslo is ready when exec returns.
    m_heslo = m_pHeslo->text();
    QDialog::accept();
}
