#include "forms/CUiKVetnapolozkaDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

namespace {

using W = CBoKVetnapolozkaWiz;

// The unsigned number input of the order number and the column width.
constexpr int kCisloBezZnamenka = 1;

} // namespace

CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Větná položka"));
    auto* sloupec = new QVBoxLayout(this);

    auto* hlava = new QGridLayout;
    PridatPole(this, hlava, 0, 0, QStringLiteral("Skupina:"), new QComboBox, W::kIdSkupina)
        ->setEnabled(false);
    PridatEdit(this, hlava, 1, 0, QStringLiteral("Pořadí položky ve větě:"), W::kIdPoradi, 3);
    sloupec->addLayout(hlava);

    auto* export_ = new QGroupBox(QStringLiteral("Export"), this);
    auto* mrizka = new QGridLayout(export_);
    int radek = 0;
    const auto check = [&](const QString& text, int id) {
        auto* box = new QCheckBox(text, export_);
        SetDlgCtrlID(box, id);
        mrizka->addWidget(box, radek++, 1);
    };
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Délka položky:"), W::kIdDelka, 5);
    check(QStringLiteral("pevná délka položky"), W::kIdPevnaDelka);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Návěští:"), new QComboBox,
               W::kIdNavesti);
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Konstanta:"), W::kIdKonstanta, 0);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Formát:"), new QComboBox, W::kIdFormat);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Zarovnávání:"), new QComboBox,
               W::kIdZarovnaniExportu);
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Položka začíná textem:"), W::kIdPrefix,
               0);
    check(QStringLiteral("Položka je ukončena CRLF (nepočítá se do délky položky)"), W::kIdCrLf);
    check(QStringLiteral("Položka je uzavřena do uvozovek (nepočítá se do délky položky)"),
          W::kIdUvozovky);
    check(QStringLiteral("Neukončovat položku oddělovačem"), W::kIdBezOddelovace);
    sloupec->addWidget(export_);

    auto* sestava = new QGroupBox(QStringLiteral("Sestava"), this);
    auto* sloupce = new QGridLayout(sestava);
    PridatEdit(sestava, sloupce, 0, 0, QStringLiteral("Nadpis sloupce:"), W::kIdNadpis, 0);
    PridatEdit(sestava, sloupce, 1, 0, QStringLiteral("Šířka [mm]:"), W::kIdSirkaSloupce, 5);
    PridatPole(sestava, sloupce, 2, 0, QStringLiteral("Zarovnání ve sloupci:"), new QComboBox,
               W::kIdZarovnaniSloupce);
    sloupec->addWidget(sestava);

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(quint8 skupina, qint32 dalsi, qint32 medium,
                                         qint32 druhMedia, QWidget* parent)
    : CUiKVetnapolozkaDlg(parent)
{
    m_mapa.GetData().InitNew(skupina, dalsi, medium, druhMedia);
}

CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(CAoVetnaPolozka& polozka, qint32 dalsi, QWidget* parent)
    : CUiKVetnapolozkaDlg(parent)
{
    m_mapa.GetData().InitFromPolozka(polozka, dalsi);
}

void CUiKVetnapolozkaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    W& d = m_mapa.GetData();
    m_mapa.AddRule(W::kIdSkupina, 54, &d.m_skupina, nullptr, false, kStavDisabled);
    m_mapa.AddRule(W::kIdPoradi, 8, &d.m_poradi, nullptr, true, 0, kCisloBezZnamenka);
    // 16 bits, so that a length that does not fit is refused rather than cut.
    m_mapa.AddRule(W::kIdDelka, 7, &d.m_delka, nullptr, true);
    m_mapa.AddRule(W::kIdPevnaDelka, 80, &d.m_pevnaDelka, &W::OnPevnaDelkaChanged);
    m_mapa.AddRule(W::kIdNavesti, 53, &d.m_navestiKod, &W::OnNavestiChanged, true);
    m_mapa.AddRule(W::kIdKonstanta, 1, &d.m_konstanta, &W::OnKonstantaChanged, true);
    m_mapa.AddRule(W::kIdFormat, 53, &d.m_format, nullptr, true);
    m_mapa.AddRule(W::kIdZarovnaniExportu, 53, &d.m_zarovnaniExportu);
    m_mapa.AddRule(W::kIdPrefix, 1, &d.m_prefix);
    m_mapa.AddRule(W::kIdCrLf, 80, &d.m_crLf);
    m_mapa.AddRule(W::kIdUvozovky, 80, &d.m_uvozovky);
    m_mapa.AddRule(W::kIdBezOddelovace, 80, &d.m_bezOddelovace);
    m_mapa.AddRule(W::kIdNadpis, 1, &d.m_nadpis);
    m_mapa.AddRule(W::kIdSirkaSloupce, 7, &d.m_sirkaSloupce, nullptr, false, 0, kCisloBezZnamenka);
    m_mapa.AddRule(W::kIdZarovnaniSloupce, 54, &d.m_zarovnaniSloupce);
    m_mapa.SetMessageControl(W::kChybaNavesti, W::kIdNavesti);
    m_mapa.SetMessageControl(W::kChybaKonstanta, W::kIdKonstanta);
    m_mapa.SetMessageControl(W::kChybaDelkaKonstanty, W::kIdKonstanta);
    m_mapa.SetMessageControl(W::kChybaPoradi, W::kIdPoradi);
    m_mapa.SetMessageControl(W::kChybaPoradiNova, W::kIdPoradi);
    m_mapa.SetMessageControl(W::kChybaPoradiUpravena, W::kIdPoradi);
}

void CUiKVetnapolozkaDlg::UpdateControls()
{
    const W& d = m_mapa.GetData();
    m_mapa.SetDisabled(W::kIdFormat, d.m_navestiKod == 0);
    m_mapa.SetDisabled(W::kIdZarovnaniExportu, d.m_pevnaDelka == 0);
    m_mapa.SetDisabled(W::kIdZarovnaniSloupce, d.m_sirkaSloupce == 0);
    m_mapa.SetRequired(W::kIdDelka, d.m_pevnaDelka != 0);
    m_mapa.SetLocked(W::kIdBezOddelovace, d.m_druhMedia == CAoVetnaPolozka::kSberneMedium);
    const bool prazdna = d.m_navestiKod == W::kNavestiPrazdna;
    const bool konstanta = d.m_navestiKod == W::kNavestiKonstanta;
    m_mapa.SetDisabled(W::kIdKonstanta, prazdna || !konstanta);
    m_mapa.SetDisabled(W::kIdPrefix, prazdna || konstanta);
}
