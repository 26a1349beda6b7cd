#include "ui/CUiExpSBMPorCislo.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPorCisloMimoRozsah = 43008;

} // namespace

CUiExpSBMPorCislo::CUiExpSBMPorCislo(const QString& datum, int cislo, bool zvysit, QWidget* parent)
    : QDialog(parent), m_datum(new QLineEdit(datum)), m_cisloEdit(new QLineEdit),
      m_zvysitCheck(new QCheckBox(QStringLiteral("Automaticky zvýšit číslo souboru"))),
      m_cislo(cislo), m_zvysit(zvysit)
{
    setWindowTitle(QStringLiteral("Export sběrného média"));
    setObjectName(QString::number(kIdd));
    m_datum->setObjectName(QString::number(kIdcDatum));
    m_datum->setReadOnly(true);
    m_datum->setFocusPolicy(Qt::NoFocus);
    m_cisloEdit->setObjectName(QString::number(kIdcCislo));
    m_cisloEdit->setMaxLength(6);
    m_cisloEdit->setText(QString::number(cislo));
    m_zvysitCheck->setObjectName(QString::number(kIdcZvysit));
    m_zvysitCheck->setChecked(zvysit);

    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Datum podání média:"), m_datum);
    pole->addRow(QStringLiteral("Pořadové číslo souboru:"), m_cisloEdit);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiExpSBMPorCislo::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pole);
    layout->addWidget(m_zvysitCheck);
    layout->addWidget(tlacitka);
    m_cisloEdit->setFocus();
}

void CUiExpSBMPorCislo::accept()
{
    bool cislo = false;
    const int hodnota = m_cisloEdit->text().trimmed().toInt(&cislo);
    // A number the medium cannot keep is refused, not cut to its low bits.
    if (!cislo || hodnota < 0 || hodnota > kNejvyssiCislo) {
        QMessageBox::warning(
            this, windowTitle(),
            platform::formatPrintf(platform::tr(kPorCisloMimoRozsah), {qint64(kNejvyssiCislo)}));
        m_cisloEdit->setFocus();
        m_cisloEdit->selectAll();
        return;
    }
    m_cislo = hodnota;
    m_zvysit = m_zvysitCheck->isChecked();
    QDialog::accept();
}
