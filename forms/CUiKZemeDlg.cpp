#include "forms/CUiKZemeDlg.h"

#include "common/CAoObdobi.h"
#include "forms/KontrolaTlacitka.h"
#include "platform/PrintfFormat.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

CUiKZemeDlg::CUiKZemeDlg(QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Země"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    auto* obdobi = new QLabel(this);
    SetDlgCtrlID(obdobi, kIdObdobi);
    formular->addRow(QStringLiteral("Období:"), obdobi);
    const auto edit = [&](const QString& popis, int id, int delka) {
        auto* pole = new QLineEdit(this);
        if (delka)
            pole->setMaxLength(delka);
        SetDlgCtrlID(pole, id);
        formular->addRow(popis, pole);
        return pole;
    };
    edit(QStringLiteral("Název země:"), kIdNazev, CBoKZemeWiz::kMaxText);
    edit(QStringLiteral("Hlavní město:"), kIdMesto, CBoKZemeWiz::kMaxText);
    auto* valuta = new QComboBox(this);
    SetDlgCtrlID(valuta, kIdValuta);
    formular->addRow(QStringLiteral("Měna:"), valuta);
    edit(QStringLiteral("Koeficient zvýšených životních nákladů:"), kIdKoeficient, 0);
    auto* relace = new QHBoxLayout;
    auto* relacePole = new QLineEdit(this);
    SetDlgCtrlID(relacePole, kIdRelace);
    relace->addWidget(relacePole);
    auto* vypocet = new QPushButton(QStringLiteral("Výpočet"), this);
    vypocet->setAutoDefault(false);
    SetDlgCtrlID(vypocet, kIdVypocet);
    relace->addWidget(vypocet);
    formular->addRow(QStringLiteral("RELACE  zvýšených životních nákladů:"), relace);
    sloupec->addLayout(formular);

    m_pHistorie = new QStandardItemModel(this);
    sloupec->addWidget(TabulkaHistorie(
        this, m_pHistorie,
        {QStringLiteral("Období"), QStringLiteral("Koeficient"), QStringLiteral("Relace")},
        kIdHistorie));

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKZemeDlg::CUiKZemeDlg(quint16 cislo, const CAoObdobi& obdobi, QWidget* parent)
    : CUiKZemeDlg(parent)
{
    m_mapa.GetData().LoadZeme(cislo, obdobi);
}

void CUiKZemeDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKZemeWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, CBoKZemeWiz::kMaxText);
    m_mapa.AddRule(kIdMesto, 1, &data.m_mesto, nullptr, true, 0, 0, CBoKZemeWiz::kMaxText);
    m_mapa.AddRule(kIdValuta, 54, &data.m_valuta, nullptr, true);
    m_mapa.AddRule(kIdRelace, 10, &data.m_relace, nullptr, true);
    m_mapa.AddRule(kIdKoeficient, 10, &data.m_koef, nullptr, true);
    m_mapa.AddRule(kIdVypocet, 85, {}, &CBoKZemeWiz::OnVypocet);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaMesto, kIdMesto);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaValuta, kIdValuta);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaKoeficient, kIdKoeficient);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaRelace, kIdRelace);
    if (auto* obdobi = qobject_cast<QLabel*>(GetDlgItem(this, kIdObdobi)))
        obdobi->setText(data.m_obdobi.Format().trimmed());
    UkazatHistorii();
}

void CUiKZemeDlg::UkazatHistorii()
{
    m_pHistorie->removeRows(0, m_pHistorie->rowCount());
    for (const auto& [obdobi, mes] : m_mapa.GetData().GetHistorie()) {
        m_pHistorie->appendRow({new QStandardItem(obdobi.Format().trimmed()),
                                new QStandardItem(platform::formatPrintf(u"%.6f", {mes.koef})),
                                new QStandardItem(platform::formatPrintf(u"%.6f", {mes.relace}))});
    }
}
