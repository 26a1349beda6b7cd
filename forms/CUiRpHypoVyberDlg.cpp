#include "forms/CUiRpHypoVyberDlg.h"

#include "common/CAoRodinaS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

CUiRpHypoVyberDlg::CUiRpHypoVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati,
                                     QWidget* parent)
    : QDialog(parent), m_stroj(stroj)
{
    setWindowTitle(QStringLiteral("Výběr úvěru-hypotéky pro nárok na daňové úlevy"));
    auto* hlavni = new QVBoxLayout(this);
    m_pSeznam = new QListWidget(this);
    SetDlgCtrlID(m_pSeznam, kIdSeznam);
    for (const quint16 cislo : kandidati) {
        const auto pos = stroj.FindPolozkaId(cislo);
        if (pos == stroj.m_rodina.end())
            continue;
        auto* radek = new QListWidgetItem(pos->GetPopis(QStringLiteral(" - ")), m_pSeznam);
        radek->setData(Qt::UserRole, cislo);
    }
    m_pSeznam->setCurrentRow(0);
    hlavni->addWidget(m_pSeznam);
    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, int id) {
        auto* t = new QPushButton(text, this);
        t->setAutoDefault(false);
        SetDlgCtrlID(t, id);
        tlacitka->addWidget(t);
        return t;
    };
    connect(tlacitko(QStringLiteral("Vybrat"), kVysledekVybrat), &QPushButton::clicked, this,
            [this] { Vybrat(); });
    connect(tlacitko(QStringLiteral("Nový"), kVysledekNovy), &QPushButton::clicked, this,
            [this] { done(kVysledekNovy); });
    connect(tlacitko(QStringLiteral("Smazat"), 3), &QPushButton::clicked, this,
            [this] { Smazat(); });
    connect(tlacitko(QStringLiteral("Storno"), kVysledekStorno), &QPushButton::clicked, this,
            [this] { done(kVysledekStorno); });
    connect(m_pSeznam, &QListWidget::itemDoubleClicked, this, [this] { Vybrat(); });
    hlavni->addLayout(tlacitka);
}

void CUiRpHypoVyberDlg::Vybrat()
{
    const QListWidgetItem* radek = m_pSeznam->currentItem();
    m_nVybrany = radek ? quint16(radek->data(Qt::UserRole).toUInt()) : 0;
    done(kVysledekVybrat);
}

void CUiRpHypoVyberDlg::Smazat()
{
    QListWidgetItem* radek = m_pSeznam->currentItem();
    if (!radek)
        return;
    const quint16 cislo = quint16(radek->data(Qt::UserRole).toUInt());
    // A loan that an item still names stays, and the clerk is told why.
    if (const int kod = m_stroj.DeleteReliefItem(m_stroj.FindPolozkaId(cislo), true, true)) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kod));
        return;
    }
    delete radek;
}
