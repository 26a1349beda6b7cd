/*
 * Lets the user pick one keyed period from a combo box and keeps the chosen key up to date while
 * the dialog is open, so it can be read however the dialog was closed.
 */
#include "ui/CUiSestVybObdPrijSSP.h"

#include "ui/DlgItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CUiSestVybObdPrijSSP::CUiSestVybObdPrijSSP(QWidget* parent)
    : QDialog(parent), m_combo(new QComboBox), m_ok(new QPushButton(QStringLiteral("OK")))
{
    setObjectName(QString::number(kIdd));
    m_combo->setObjectName(QString::number(kIdcObdobi));
    m_ok->setObjectName(QString::number(kIdcOk));
    SetDlgCtrlID(m_combo, kIdcObdobi);
    SetDlgCtrlID(m_ok, kIdcOk);
    m_ok->setDefault(true);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sestava bude vytvořena za ...")));
    layout->addWidget(m_combo);
    layout->addLayout(tlacitka);
    setTabOrder(m_combo, m_ok);
    connect(m_ok, &QPushButton::clicked, this, &CUiSestVybObdPrijSSP::accept);
    connect(m_combo, &QComboBox::activated, this, &CUiSestVybObdPrijSSP::ulozit);
}

void CUiSestVybObdPrijSSP::SetObdobi(const QString& titulek,
                                     const std::map<qint32, QString>& obdobi)
{
    setWindowTitle(titulek);
    m_combo->clear();
    // Each entry goes to the top, so the highest key is listed first.
    for (const auto& [klic, text] : obdobi)
        m_combo->insertItem(0, text, klic);
    // Qt makes the first inserted entry current and keeps it so while others go in above it;
    // without this line the lowest key would stay selected.
    m_combo->setCurrentIndex(obdobi.empty() ? -1 : 0);
    // Selecting by code does not emit activated, so the initial key is stored here.
    ulozit();
}

void CUiSestVybObdPrijSSP::ulozit()
{
    // With nothing offered the key keeps its previous value, 0 in a new dialog.
    if (m_combo->currentIndex() >= 0)
        m_vybrano = m_combo->currentData().toInt();
}

void CUiSestVybObdPrijSSP::accept()
{
    ulozit();
    QDialog::accept();
}
