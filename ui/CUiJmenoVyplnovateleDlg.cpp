/*
 * Collects a user's first name and surname in a small form and hands them to a callback that
 * stores them. ZjistitJmenoVyplnovatele is the way in: it decides whether to ask, runs the dialog
 * modally and reports a failed save. The dialog itself saves nothing; its getters return trimmed
 * text, and the same getters decide whether OK is enabled.
 */
#include "ui/CUiJmenoVyplnovateleDlg.h"

#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CUiJmenoVyplnovateleDlg::CUiJmenoVyplnovateleDlg(QWidget* parent)
    : QDialog(parent), m_jmeno(new QLineEdit), m_prijmeni(new QLineEdit)
{
    setWindowTitle(platform::tr(kIdsTitul));
    m_jmeno->setObjectName(QString::number(kIdcJmeno));
    m_prijmeni->setObjectName(QString::number(kIdcPrijmeni));
    // The stored columns take 255 characters.
    m_jmeno->setMaxLength(255);
    m_prijmeni->setMaxLength(255);

    auto* poznamka = new QLabel(platform::tr(kIdsPoznamka));
    poznamka->setWordWrap(true);
    auto* pole = new QFormLayout;
    // The control's number also serves as the id of its label string.
    pole->addRow(platform::tr(kIdcJmeno), m_jmeno);
    pole->addRow(platform::tr(kIdcPrijmeni), m_prijmeni);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = tlacitka->button(QDialogButtonBox::Ok);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(poznamka);
    layout->addLayout(pole);
    layout->addWidget(tlacitka);
    // Both edits were created without a parent. The layouts above have by now put them into this
    // dialog, and setTabOrder needs its two widgets in the same window.
    setTabOrder(m_jmeno, m_prijmeni);

    connect(m_jmeno, &QLineEdit::textChanged, this, &CUiJmenoVyplnovateleDlg::povolitOk);
    connect(m_prijmeni, &QLineEdit::textChanged, this, &CUiJmenoVyplnovateleDlg::povolitOk);
    // Fields that start empty send no textChanged, so the first state of OK has to be set by hand.
    povolitOk();
    m_jmeno->setFocus();
}

QString CUiJmenoVyplnovateleDlg::Jmeno() const
{
    // Spaces alone count as empty: "  " gives an empty string and does not enable OK.
    return m_jmeno->text().trimmed();
}

QString CUiJmenoVyplnovateleDlg::Prijmeni() const
{
    return m_prijmeni->text().trimmed();
}

void CUiJmenoVyplnovateleDlg::povolitOk()
{
    // An empty name would be stored as no name: the next output would ask again.
    m_ok->setEnabled(!Jmeno().isEmpty() || !Prijmeni().isEmpty());
}

void ZjistitJmenoVyplnovatele(QWidget* okno, const CBoUzivatel& uzivatel,
                              const std::function<bool(const QString&, const QString&)>& ulozit)
{
    // An empty callback means there is nowhere to store a name, so the user is not asked. The
    // function returns nothing: the caller goes on the same way after a save, a refusal or
    // "Storno".
    if (!ulozit || !uzivatel.GetCeleJmeno().isEmpty())
        return;
    CUiJmenoVyplnovateleDlg dialog(okno);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Either of the two names may be empty here, but not both, because OK would have been
    // disabled.
    if (!ulozit(dialog.Jmeno(), dialog.Prijmeni()))
        QMessageBox::warning(okno, okno ? okno->window()->windowTitle() : QString(),
                             platform::tr(CUiJmenoVyplnovateleDlg::kIdsNeulozeno));
}
