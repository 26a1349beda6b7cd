/*
 * Edits one country's name, capital and currency, and its coefficient and relation of living costs
 * for one month, above a table of earlier months. One constructor builds the controls for a new
 * country; the other runs it first and then loads an existing one. RegisterControls binds the
 * fields and ties error codes to the controls they concern, and OnInitDialog sets the month
 * group's heading and fills the history table.
 */
#include "forms/CUiKZemeDlg.h"

#include "common/CAoObdobi.h"
#include "forms/CUiKValutaDlg.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "platform/PrintfFormat.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

CUiKZemeDlg::CUiKZemeDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Země"));
    auto* sloupec = new QVBoxLayout(this);
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [this](QFormLayout* formular, const QString& popis, QWidget* pole, int id,
                              QLayout* vedle = nullptr) {
        auto* label = new QLabel(popis, this);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        // With vedle the row takes a whole layout that already holds the field, as for the
        // relation with its button; the label's buddy is the field in both cases.
        if (vedle)
            formular->addRow(label, vedle);
        else
            formular->addRow(label, pole);
    };
    const auto edit = [this](int delka) {
        auto* pole = new QLineEdit(this);
        // Length 0 leaves the line edit at Qt's own limit.
        if (delka)
            pole->setMaxLength(delka);
        return pole;
    };
    auto* zeme = new QFormLayout;
    radek(zeme, QStringLiteral("Název země:"), edit(CBoKZemeWiz::kMaxText), kIdNazev);
    radek(zeme, QStringLiteral("Hlavní město:"), edit(CBoKZemeWiz::kMaxText), kIdMesto);
    radek(zeme, QStringLiteral("Měna:"), new QComboBox(this), kIdValuta);
    sloupec->addLayout(zeme);

    auto* mesic = new QGroupBox(QStringLiteral("Aktuální měsíc"), this);
    SetDlgCtrlID(mesic, kIdObdobi);
    auto* hodnoty = new QFormLayout(mesic);
    {
        auto* relace = new QHBoxLayout;
        QLineEdit* relacePole = edit(0);
        relace->addWidget(relacePole);
        auto* vypocet = new QPushButton(QStringLiteral("Výpočet"), this);
        // A push button in a dialog can otherwise be pressed by Enter in a field, which would
        // start the calculation unasked.
        vypocet->setAutoDefault(false);
        SetDlgCtrlID(vypocet, kIdVypocet);
        relace->addWidget(vypocet);
        radek(hodnoty, QStringLiteral("RELACE  zvýšených životních nákladů:"), relacePole,
              kIdRelace, relace);
    }
    radek(hodnoty, QStringLiteral("Koeficient zvýšených životních nákladů:"), edit(0),
          kIdKoeficient);
    sloupec->addWidget(mesic);

    m_pHistorie = new QStandardItemModel(this);
    sloupec->addWidget(HistorieSkupina(this, m_pHistorie, {6907, 6908, 6909},
                                       {u"Období", u"Koeficient", u"Relace"}, kIdHistorie));

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKZemeDlg::CUiKZemeDlg(quint16 cislo, const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                         QWidget* parent)
    : CUiKZemeDlg(kontext, parent)
{
    // A new country, made by the other constructor alone, gets neither this load nor the record
    // buttons.
    m_mapa.GetData().LoadZeme(cislo, obdobi);
    SetNavigace(true);
}

void CUiKZemeDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKZemeWiz& data = m_mapa.GetData();
    // The figures of a month whose pay is being closed stay as they were computed with.
    const quint32 mesicniStav = IsMeziUzaverkami(Kontext()) ? 1 : 0;
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, CBoKZemeWiz::kMaxText);
    m_mapa.AddRule(kIdMesto, 1, &data.m_mesto, nullptr, true, 0, 0, CBoKZemeWiz::kMaxText);
    m_mapa.AddRule(kIdValuta, 54, &data.m_valuta, nullptr, true);
    // The month's state applies to the two figures and the calculation button; name, capital and
    // currency above are registered without it and stay editable.
    m_mapa.AddRule(kIdRelace, 10, &data.m_relace, nullptr, true, mesicniStav);
    m_mapa.AddRule(kIdKoeficient, 10, &data.m_koef, nullptr, true, mesicniStav);
    m_mapa.AddRule(kIdVypocet, 85, {}, &CBoKZemeWiz::OnVypocet, false, mesicniStav);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaValuta, kIdValuta);
    // Both coefficient codes lead to the same field, so two different messages can point to
    // kIdKoeficient.
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaKoeficient, kIdKoeficient);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaKoeficientVelky, kIdKoeficient);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaRelace, kIdRelace);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaMesto, kIdMesto);
    m_mapa.SetMessageControl(CBoKZemeWiz::kChybaNazev, kIdNazev);
}

bool CUiKZemeDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    NadpisMesice(Kontext(), this, kIdObdobi);
    UkazatHistorii();
    return vysledek;
}

void CUiKZemeDlg::UkazatHistorii()
{
    // Removing the rows keeps the column headings, which clear() on the model would drop too.
    m_pHistorie->removeRows(0, m_pHistorie->rowCount());
    for (const auto& [obdobi, mes] : m_mapa.GetData().GetHistorie()) {
        // Six decimals are written, so 1.25 gains four zeros; the coefficient comes before the
        // relation to match the headings given to HistorieSkupina.
        PridatRadekHistorie(m_pHistorie, obdobi, platform::formatPrintf(u"%.6f", {mes.koef}),
                            platform::formatPrintf(u"%.6f", {mes.relace}));
    }
}
