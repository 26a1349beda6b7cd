/*
 * Shows the offered periods in a combo box and hands back the one picked. The constructor fills
 * the combo in the order of the list it copies, so a combo index is also an index into that list.
 * GetVybrane relies on this after the dialog has closed.
 */
#include "views/CUiVPracovObdobiDlg.h"

#include "ui/DlgItem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString FormatPocitaneObdobi(const CAoObdobi& obdobi)
{
    // Zero padding gives March 2024 as "03/2024".
    return QStringLiteral("%1/%2")
        .arg(int(obdobi.GetMesic()), 2, 10, QLatin1Char('0'))
        .arg(int(obdobi.GetRok()), 4, 10, QLatin1Char('0'));
}

CUiVPracovObdobiDlg::CUiVPracovObdobiDlg(const QList<CAoObdobi>& obdobi, const CAoObdobi& vychozi,
                                         QWidget* parent)
    : QDialog(parent), m_obdobi(obdobi), m_pCombo(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Změna počítaného období"));
    SetDlgCtrlID(m_pCombo, kIdObdobi);
    // Without a match the last period is preselected: of three periods index 2, or the index of
    // the one equal to vychozi. An empty list gives -1, which leaves the combo without a
    // selection.
    int vybrany = int(m_obdobi.size()) - 1;
    for (int i = 0; i < m_obdobi.size(); ++i) {
        m_pCombo->addItem(FormatPocitaneObdobi(m_obdobi.at(i)));
        if (m_obdobi.at(i) == vychozi)
            vybrany = i;
    }
    m_pCombo->setCurrentIndex(vybrany);
    auto* formular = new QFormLayout;
    auto* popisek = new QLabel(QStringLiteral("&Počítané období:"), this);
    // The & shortcut of the label moves the focus only through a buddy.
    popisek->setBuddy(m_pCombo);
    formular->addRow(popisek, m_pCombo);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    QPushButton* storno =
        tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    SetDlgCtrlID(storno, 2);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(tlacitka);
}

CAoObdobi CUiVPracovObdobiDlg::GetVybrane() const
{
    const int i = m_pCombo->currentIndex();
    // Index -1, from an empty combo, ends in the default period.
    return i >= 0 && i < m_obdobi.size() ? m_obdobi.at(i) : CAoObdobi();
}
