#include "views/CUiVyberAnalyzList.h"

#include "common/CAoObdobiInline.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/DruhPomeruTexty.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAnalyzListSloupec = 7788;

} // namespace

CUiVyberAnalyzList::CUiVyberAnalyzList(quint16 rok, QWidget* parent)
    : QDialog(parent), m_pObdobi(new QComboBox(this)),
      m_pVsechny(new QRadioButton(QStringLiteral("všechny činnosti v historii"), this)),
      m_pPosledni(new QRadioButton(QStringLiteral("poslední činnost v historii"), this)),
      m_pDruhy(new QTreeWidget(this))
{
    for (const auto& [kod, textId] : GetDruhyPomeru(rok))
        m_mapaDruhu.emplace(kod, textId);
    setWindowTitle(QStringLiteral("Analýza neaktivních pracovníků ke zrušení"));
    SetDlgCtrlID(m_pObdobi, kIdObdobi);
    SetDlgCtrlID(m_pVsechny, kIdVsechny);
    SetDlgCtrlID(m_pPosledni, kIdPosledni);
    SetDlgCtrlID(m_pDruhy, kIdDruhy);
    m_pDruhy->setRootIsDecorated(false);
    m_pDruhy->setColumnCount(0);
    InsertListColumnId(m_pDruhy, 0, 0, kAnalyzListSloupec, -1, kColFmtLeft, 450);

    auto* obdobi = new QHBoxLayout;
    auto* popisek = new QLabel(QStringLiteral("Analýza bude provedena za období do:"), this);
    popisek->setBuddy(m_pObdobi);
    obdobi->addWidget(popisek);
    obdobi->addWidget(m_pObdobi, 1);
    auto* skupina = new QGroupBox(QStringLiteral("Chcete provést analýzu pro činnosti:"), this);
    auto* skupinaLayout = new QVBoxLayout(skupina);
    skupinaLayout->addWidget(m_pVsechny);
    skupinaLayout->addWidget(m_pPosledni);
    skupinaLayout->addWidget(m_pDruhy);
    auto* tlacitka = new QHBoxLayout;
    auto* vse = new QPushButton(QStringLiteral("Označ vše"), this);
    SetDlgCtrlID(vse, kIdOznacVse);
    auto* nic = new QPushButton(QStringLiteral("Zruš výběr"), this);
    SetDlgCtrlID(nic, kIdZrusVyber);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    tlacitka->addWidget(vse);
    tlacitka->addWidget(nic);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    connect(vse, &QPushButton::clicked, this, [this] { oznacit(true); });
    connect(nic, &QPushButton::clicked, this, [this] { oznacit(false); });
    connect(ok, &QPushButton::clicked, this, &CUiVyberAnalyzList::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(obdobi);
    layout->addWidget(skupina, 1);
    layout->addLayout(tlacitka);
    resize(520, 480);
}

void CUiVyberAnalyzList::Naplnit()
{
    m_pObdobi->clear();
    // A preselected period that is not offered leaves no item selected.
    int vybrany = -1;
    for (int i = 0; i < m_obdobi.size(); ++i) {
        const CAoObdobi& obdobi = m_obdobi.at(i);
        m_pObdobi->insertItem(
            i, QStringLiteral("%1 %2").arg(obdobi.GetRok()).arg(obdobi.FormatNazevMesice(0)),
            GetObdobiKod(obdobi));
        if (obdobi.IsEqual(m_predvybrane))
            vybrany = i;
    }
    m_pObdobi->setCurrentIndex(vybrany);
    m_pDruhy->clear();
    int row = 0;
    for (const auto& [kod, textId] : m_mapaDruhu) {
        SetListItem(m_pDruhy, row, 0, platform::tr(textId), kod);
        m_pDruhy->topLevelItem(row)->setCheckState(0, m_druhy.count(kod) ? Qt::Checked
                                                                         : Qt::Unchecked);
        ++row;
    }
    m_pVsechny->setChecked(m_nHistorie == 0);
    m_pPosledni->setChecked(m_nHistorie != 0);
}

void CUiVyberAnalyzList::oznacit(bool oznacit)
{
    for (int row = 0; row < m_pDruhy->topLevelItemCount(); ++row)
        m_pDruhy->topLevelItem(row)->setCheckState(0, oznacit ? Qt::Checked : Qt::Unchecked);
}

void CUiVyberAnalyzList::accept()
{
    if (m_pObdobi->currentIndex() >= 0)
        m_vybrane.SetFromKod(quint16(m_pObdobi->currentData().toUInt()));
    m_nHistorie = m_pPosledni->isChecked() ? 1 : 0;
    m_druhy.clear();
    for (int row = 0; row < m_pDruhy->topLevelItemCount(); ++row)
        if (m_pDruhy->topLevelItem(row)->checkState(0) == Qt::Checked)
            m_druhy.insert(quint8(GetListItemData(m_pDruhy, row)));
    if (m_vybrane.GetMesic() < 1 || m_vybrane.GetMesic() > 12) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kNeniObdobi));
        m_pObdobi->setFocus();
        return;
    }
    QDialog::accept();
}
