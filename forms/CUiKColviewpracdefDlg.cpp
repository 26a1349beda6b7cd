/*
 * Lets the user define the columns of a list: a radio button picks a column, and the lower group
 * edits what that column shows. The constructor builds the controls, RegisterControls ties them to
 * m_data and to the controller held in m_mapa, and UpdateControls derives from their values what
 * is enabled or required. Actions that change the data behind the controls call LoadControls to
 * show the result. Two further buttons save and commit before they end the dialog with their own
 * result code.
 */
#include "forms/CUiKColviewpracdefDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozkyMenuOkno.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Menu commands in this range stand for a wage component, numbered from the start of the range.
constexpr int kColSlozkaOd = 50000;
constexpr int kColSlozkaDo = 59999;

} // namespace

// m_mapa receives the address of m_data, which the class declares first, so it is constructed
// before the map and destroyed after it.
CUiKColviewpracdefDlg::CUiKColviewpracdefDlg(CBoKColviewpracdefWiz::Sloupce* sloupce,
                                             const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), &m_data, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Definice sloupců"));
    auto* hlavni = new QVBoxLayout(this);
    auto* nadpisy = new QGridLayout;
    // Control ids run on from a base by column index: the third column (i = 2) has radio button
    // 2022 and heading 2017. The later loops over kSloupcu count on this.
    for (int i = 0; i < CBoKColviewpracdefWiz::kSloupcu; ++i) {
        auto* volba = new QRadioButton(QStringLiteral("%1. sloupec:").arg(i + 1), this);
        SetDlgCtrlID(volba, kIdSloupec + i);
        nadpisy->addWidget(volba, i, 0);
        PridatEdit(this, nadpisy, i, 0, QString(), kIdNadpis + i, 0);
    }
    hlavni->addLayout(nadpisy);

    auto* hodnota = new QGroupBox(QStringLiteral("Hodnota sloupce"), this);
    auto* mrizka = new QGridLayout(hodnota);
    PridatPole(this, mrizka, 0, 0, QStringLiteral("Skupina hodnot:"), new QComboBox, kIdSkupina);
    PridatPole(this, mrizka, 1, 0, QStringLiteral("Typ hodnoty:"), new QComboBox, kIdTyp);
    PridatPole(this, mrizka, 2, 0, QStringLiteral("Výběr hodnoty:"), new QComboBox, kIdHodnota);
    auto* upresnit = new QPushButton(QStringLiteral("Upřesnit ..."), this);
    connect(upresnit, &QPushButton::clicked, this, [this] { OnUpresnit(); });
    PridatPole(this, mrizka, 3, 0, QString(), upresnit, kIdUpresnit);
    PridatEdit(this, mrizka, 3, 1, QString(), kIdUpresneni, 0)->setReadOnly(true);
    PridatPole(this, mrizka, 4, 0, QStringLiteral("Formát:"), new QComboBox, kIdFormat);
    PridatPole(this, mrizka, 5, 0, QStringLiteral("Zarovnání:"), new QComboBox, kIdZarovnani);
    hlavni->addWidget(hodnota);

    auto* tlacitka = new QHBoxLayout;
    auto* smazat = new QPushButton(QStringLiteral("Smazat definici sloupce"), this);
    SetDlgCtrlID(smazat, kIdSmazat);
    connect(smazat, &QPushButton::clicked, this, [this] { OnSmazatSloupec(); });
    tlacitka->addWidget(smazat);
    // The id here is the dialog's result code, 7 or 6, and not the control id, which is set
    // separately below.
    for (const auto& [id, text] : {std::pair{kIdAktualizace, "Aktualizace sloupců"},
                                   {kIdPrepocet, "Přepočet dat v měsíci"}}) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        SetDlgCtrlID(b, id == kIdAktualizace ? kIdTlacitkoAktualizace : kIdTlacitkoPrepocet);
        // Stays greyed until SetPrepocty enables it.
        b->setEnabled(false);
        // The init-capture is needed because a structured binding cannot be captured by plain name
        // before C++20.
        connect(b, &QPushButton::clicked, this, [this, id = id] { OnUkoncit(id); });
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch();
    tlacitka->addLayout(RadekOkStorno(this));
    hlavni->addLayout(tlacitka);

    CBoKColviewpracdefWiz& w = m_mapa.GetData();
    w.SetControlIds(kIdSkupina, kIdTyp, kIdHodnota, kIdFormat, kIdZarovnani, 0, 0, 0, 0, 0);
    w.SetSloupce(sloupce);
}

CUiKColviewpracdefDlg::~CUiKColviewpracdefDlg() = default;

void CUiKColviewpracdefDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKColviewpracdefWiz& w = m_mapa.GetData();
    using W = CBoKColviewpracdefWiz;
    // The five radio buttons share m_sloupec; the first is registered by itself and the others
    // name it as the head of their group.
    m_mapa.AddRule(kIdSloupec, 81, &w.m_sloupec, &W::OnSloupecZmenen);
    for (int i = 1; i < W::kSloupcu; ++i)
        m_mapa.AddRule(kIdSloupec + i, 81, &w.m_sloupec, &W::OnSloupecZmenen, false, 0, kIdSloupec);
    // Each heading has a field of its own, whereas the value controls below share the one m_data.
    for (int i = 0; i < W::kSloupcu; ++i)
        m_mapa.AddRule(kIdNadpis + i, 1, &w.m_nadpisy[std::size_t(i)], nullptr, true);
    m_mapa.AddRule(kIdSkupina, 53, &m_data.m_skupina, &W::OnSkupinaChange, true);
    m_mapa.AddRule(kIdTyp, 55, &m_data.m_typ, &W::OnTypChange);
    m_mapa.AddRule(kIdFormat, 55, &m_data.m_format, nullptr, true);
    m_mapa.AddRule(kIdHodnota, 53, &m_data.m_navestiId, &W::OnHodnotaChange, true);
    m_mapa.AddRule(kIdUpresnit, 85);
    m_mapa.AddRule(kIdUpresneni, 1, &m_data.m_upresneni, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZarovnani, 54, &m_data.m_zarovnani);
    m_mapa.AddRule(kIdSmazat, 85);
}

// The heading of the selected column alone can be edited: with m_sloupec 2, control 2017 is open
// and the other four are disabled. Once the definition is not empty, headings and value group
// become required. The value controls open in steps: type and value need a group, and the format
// needs a value.
void CUiKColviewpracdefDlg::UpdateControls()
{
    const CBoKColviewpracdefWiz& w = m_mapa.GetData();
    const bool bezSkupiny = m_data.m_skupina == 0;
    const bool pozadovano = !w.IsPrazdny();
    for (int i = 0; i < CBoKColviewpracdefWiz::kSloupcu; ++i) {
        m_mapa.SetDisabled(kIdNadpis + i, i != w.m_sloupec);
        m_mapa.SetRequired(kIdNadpis + i, pozadovano);
    }
    m_mapa.SetRequired(kIdSkupina, pozadovano);
    m_mapa.SetDisabled(kIdTyp, bezSkupiny);
    m_mapa.SetDisabled(kIdHodnota, bezSkupiny);
    m_mapa.SetDisabled(kIdFormat, m_data.m_navestiId == 0);
    m_mapa.SetDisabled(kIdUpresnit, !m_data.IsUpresneni());
    m_mapa.SetDisabled(kIdSmazat, w.IsPrazdny());
}

void CUiKColviewpracdefDlg::OnSmazatSloupec()
{
    m_mapa.GetData().SmazatSloupec();
    LoadControls();
}

void CUiKColviewpracdefDlg::OnUpresnit()
{
    m_mapa.GetData().MarkModified();
    ZobrazitSlozkyMenu(
        Kontext(), GetDlgItem(this, kIdUpresnit),
        [this](int prikaz) {
            // Other commands, including any below the base, are dropped before the subtraction.
            if (prikaz < kColSlozkaOd || prikaz > kColSlozkaDo)
                return;
            // Command 50123 gives component 123; the largest result, 9999, fits into quint16.
            m_mapa.GetData().SetSlozka(quint16(prikaz - kColSlozkaOd));
            LoadControls();
        },
        CBoSlozkyMenu::Ucel::SloupecPohledu, m_data.m_navestiId);
}

void CUiKColviewpracdefDlg::SetPrepocty(bool aktualizace, bool prepocet)
{
    GetDlgItem(this, kIdTlacitkoAktualizace)->setEnabled(aktualizace);
    GetDlgItem(this, kIdTlacitkoPrepocet)->setEnabled(prepocet);
}

// A result of 0 from ValidateAndSave keeps the dialog open. The commit has to come before done,
// since the caller acts on the result code once the dialog has ended.
void CUiKColviewpracdefDlg::OnUkoncit(int vysledek)
{
    if (ValidateAndSave() == 0)
        return;
    CommitData();
    done(vysledek);
}
