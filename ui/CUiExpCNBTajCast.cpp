#include "ui/CUiExpCNBTajCast.h"

#include "common/Datum.h"
#include "platform/StringTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTajnaCastChybi = 43005;

} // namespace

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
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiExpCNBTajCast::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiExpCNBTajCast::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pole);
    layout->addWidget(tlacitka);
    m_tajnaCast->setFocus();
}

QString CUiExpCNBTajCast::GetTajCast() const
{
    return m_tajnaCast->text();
}

void CUiExpCNBTajCast::accept()
{
    // Without its secret part the bank refuses the medium.
    if (m_tajnaCast->text().trimmed().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kTajnaCastChybi));
        m_tajnaCast->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<QString> CUiExpCNBTajCast::Zadat(const COleDateTime& predani, QWidget* parent)
{
    CUiExpCNBTajCast dialog(predani, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetTajCast();
}
