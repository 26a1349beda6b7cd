/*
 * Shows a statement read-only and takes it back from the control on OK, while Cancel leaves the
 * constructor's text in m_statement.
 */
#include "ui/CUiWatchSQLCommand.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUiWatchSQLCommand::CUiWatchSQLCommand(const QString& statement, QWidget* parent)
    : QDialog(parent), m_statement(statement)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QHBoxLayout(this);
    m_edit = new QPlainTextEdit(statement, this);
    m_edit->setObjectName(QString::number(IdStatement));
    m_edit->setReadOnly(true);
    layout->addWidget(m_edit, 1);
    auto* buttons = new QVBoxLayout;
    auto* confirm = new QPushButton(QStringLiteral("OK"), this);
    confirm->setObjectName(QStringLiteral("1"));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // accept() is virtual, so this connection reaches the override below, which stores the text
    // before closing.
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 430);
}

void CUiWatchSQLCommand::accept()
{
    // toPlainText() joins lines with a single "\n", so a statement passed in with "\r\n" comes
    // back with different line ends.
    m_statement = m_edit->toPlainText();
    QDialog::accept();
}
