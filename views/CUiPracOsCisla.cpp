/*
 * Moves the shared model's list of personal numbers into a plain text edit (Nacist) and back
 * (Ulozit), both finding the edit by its control id.
 */
#include "views/CUiPracOsCisla.h"

#include "ui/DlgItem.h"
#include "views/CBoPracPredvyber.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CUiPracOsCisla::CUiPracOsCisla(CBoPracPredvyber& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    auto* edit = new QPlainTextEdit(this);
    SetDlgCtrlID(edit, kIdOsCisla);
    auto* popisek =
        new QLabel(QStringLiteral("Osobní čísla pracovníků oddělená čárkou, nebo entrem"), this);
    popisek->setBuddy(edit);
    layout->addWidget(popisek);
    layout->addWidget(edit);
}

void CUiPracOsCisla::Nacist()
{
    QString text = m_model.GetHodnoty().osCisla;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qobject_cast<QPlainTextEdit*>(GetDlgItem(this, kIdOsCisla))->setPlainText(text);
}

void CUiPracOsCisla::Ulozit()
{
    QString text = qobject_cast<QPlainTextEdit*>(GetDlgItem(this, kIdOsCisla))->toPlainText();
    // toPlainText separates lines with a bare LF, so the pair Nacist reduced is restored here:
    // "12\n15" is stored as "12\r\n15".
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_model.GetHodnoty().osCisla = text;
}
