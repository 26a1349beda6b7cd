#include "forms/CUiKValutaDlg.h"

#include "common/CAoObdobi.h"
#include "forms/KontrolaTlacitka.h"
#include "platform/PrintfFormat.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

CUiKValutaDlg::CUiKValutaDlg(QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Valuta"));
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
    };
    edit(QStringLiteral("&Kód:"), kIdKod, CBoKValutaWiz::kMaxKod);
    edit(QStringLiteral("&Název:"), kIdNazev, CBoKValutaWiz::kMaxNazev);
    edit(QStringLiteral("K&urz:"), kIdKurz, 0);
    auto* jednotky = new QComboBox(this);
    SetDlgCtrlID(jednotky, kIdJednotky);
    formular->addRow(QStringLiteral("&Za jednotek:"), jednotky);
    sloupec->addLayout(formular);

    m_pHistorie = new QStandardItemModel(this);
    sloupec->addWidget(TabulkaHistorie(
        this, m_pHistorie,
        {QStringLiteral("Období"), QStringLiteral("Kurz"), QStringLiteral("Jednotek")},
        kIdHistorie));

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKValutaDlg::CUiKValutaDlg(quint16 cislo, const CAoObdobi& obdobi, QWidget* parent)
    : CUiKValutaDlg(parent)
{
    m_mapa.GetData().LoadValuta(cislo, obdobi);
}

void CUiKValutaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKValutaWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdKod, 1, &data.m_kod, nullptr, true, 0, 0, CBoKValutaWiz::kMaxKod);
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, CBoKValutaWiz::kMaxNazev);
    m_mapa.AddRule(kIdKurz, 10, &data.m_kurz);
    m_mapa.AddRule(kIdJednotky, 53, &data.m_jednotky);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKod, kIdKod);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKodNazevExistuje, kIdNazev);
    m_mapa.SetMessageControl(CBoKValutaWiz::kVarovaniKodExistuje, kIdKod);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKurz, kIdKurz);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaZapornyKurz, kIdKurz);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaKurzVelky, kIdKurz);
    m_mapa.SetMessageControl(CBoKValutaWiz::kChybaJednotky, kIdJednotky);
    if (auto* obdobi = qobject_cast<QLabel*>(GetDlgItem(this, kIdObdobi)))
        obdobi->setText(data.m_obdobi.Format().trimmed());
    UkazatHistorii();
}

void CUiKValutaDlg::UkazatHistorii()
{
    m_pHistorie->removeRows(0, m_pHistorie->rowCount());
    for (const auto& [obdobi, mes] : m_mapa.GetData().GetHistorie()) {
        m_pHistorie->appendRow(
            {new QStandardItem(obdobi.Format().trimmed()),
             new QStandardItem(platform::formatPrintf(u"%.6f", {double(mes.kurz) / 1000000.0})),
             new QStandardItem(QString::number(mes.GetPocetJednotek()))});
    }
}
