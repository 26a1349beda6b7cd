#include "ui/CUiExpCNBTajCast.h"

#include "common/Datum.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUiExpCNBTajCast::CUiExpCNBTajCast(const COleDateTime& predani, QWidget* parent)
    : QDialog(parent), m_datum(new QLineEdit), m_tajnaCast(new QLineEdit)
{
    setWindowTitle(QStringLiteral("Zadání tajné části klíče média"));
    setObjectName(QString::number(kIdd));
    m_datum->setObjectName(QString::number(kIdcDatum));
    m_datum->setReadOnly(true);
    m_datum->setFocusPolicy(Qt::NoFocus);
    m_datum->setText(predani.GetStatus() == COleDateTime::valid ? FormatDatum(predani).trimmed()
                                                                : QString());
    m_tajnaCast->setObjectName(QString::number(kIdcTajnaCast));
    m_tajnaCast->setMaxLength(kDelka);
    // A secret is not shown to whoever looks at the screen.
    m_tajnaCast->setEchoMode(QLineEdit::Password);

    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Datum podání média:"), m_datum);
    pole->addRow(QStringLiteral("Tajná část pro datum podání:"), m_tajnaCast);
    // Confirmation only: the writer takes whatever stands in the field, and an empty secret
    // part goes into the medium as zeros.
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pole);
    layout->addWidget(tlacitka);
    m_tajnaCast->setFocus();
}

QString CUiExpCNBTajCast::GetTajCast() const
{
    return m_tajnaCast->text();
}

std::optional<QString> CUiExpCNBTajCast::Zadat(const COleDateTime& predani, QWidget* parent)
{
    CUiExpCNBTajCast dialog(predani, parent);
    // However the dialog is closed, the export goes on with what was typed.
    dialog.exec();
    return dialog.GetTajCast();
}
