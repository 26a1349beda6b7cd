#include "forms/CUiKPrumvydDlg.h"

#include "common/CBoMzdaS.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kPrumvydKod = 6002;
constexpr quint16 kPrumvydVypocten = 0x0002;
constexpr quint16 kPrumvydOdlozen = 0x0200;
constexpr int kPrumvydTextDelkaPrvni = 9680;
constexpr int kPrumvydPocetDelek = 13;

} // namespace

CUiKPrumvydDlg::CUiKPrumvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                               QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, ParametryFirmy())
{
    setWindowTitle(QStringLiteral("Změna průměrného výdělku pro pracovně právní účely"));
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(
        QStringLiteral("Zadává se hodnota průměrného hodinového výdělku. Zadaný výdělek nahradí "
                       "při výpočtech NÁHRADY VÝDĚLKU vypočtený výdělek. NÁVRAT k použití "
                       "vypočteného výdělku je umožněn přes tlačítko <Návrat k vypočtenému "
                       "výdělku>."),
        this);
    uvod->setWordWrap(true);
    sloupec->addWidget(uvod);
    // Every label is made right before its control, so that it hides with it.
    const auto pole = [this](QFormLayout* formular, const QString& text, int id) {
        auto* label = new QLabel(text, this);
        auto* edit = new QLineEdit(this);
        SetDlgCtrlID(edit, id);
        label->setBuddy(edit);
        formular->addRow(label, edit);
        return edit;
    };
    const auto tlacitko = [this](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        SetDlgCtrlID(button, id);
        button->setAutoDefault(false);
        return button;
    };
    auto* hodnoty = new QFormLayout;
    pole(hodnoty, QStringLiteral("Používaný průměrný výdělek:"), kIdPouzivany);
    pole(hodnoty, QStringLiteral("Zadaný průměrný výdělek [Kč]:"), kIdZadany);
    sloupec->addLayout(hodnoty);
    QPushButton* zpet = tlacitko(QStringLiteral("Návrat k vypočtenému výdělku"), kIdZpetVypocteny);
    sloupec->addWidget(zpet, 0, Qt::AlignRight);
    connect(zpet, &QPushButton::clicked, this, [this] { OnZpetVypocteny(); });

    // The decisive period. Its heading and the line above it are labels standing right before
    // the computed average's label, so that they hide with the computed average.
    auto* obdobi = new QFormLayout;
    {
        auto* label = new QLabel(QStringLiteral("Délka rozh.období:"), this);
        auto* delka = new QComboBox(this);
        SetDlgCtrlID(delka, kIdDelka);
        label->setBuddy(delka);
        obdobi->addRow(label, delka);
    }
    pole(obdobi, QStringLiteral("Začátek období:"), kIdZacatek);
    pole(obdobi, QStringLiteral("Konec období:"), kIdKonec);
    pole(obdobi, QStringLiteral("Počet odpracovaných dnů:"), kIdOdpracDny);
    pole(obdobi, QStringLiteral("Vyměřovací základ:"), kIdZaklad);
    pole(obdobi, QStringLiteral("Úprava základu (nekrácená):"), kIdUpravaNekracena);
    pole(obdobi, QStringLiteral("Úprava základu (použitá):"), kIdUpravaPouzita);
    pole(obdobi, QStringLiteral("Délka období:"), kIdDelkaCas);
    auto* cara = new QLabel(this);
    cara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* nadpis = new QLabel(QStringLiteral("Rozhodné období"), this);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    sloupec->addWidget(cara);
    sloupec->addWidget(nadpis);
    sloupec->addLayout(obdobi);
    pole(obdobi, QStringLiteral("Vypočtený výdělek:"), kIdVypocteny);

    auto* prikazy = new QHBoxLayout;
    QPushButton* prepocet = tlacitko(QStringLiteral("Přepočítat verzí 4.40"), kIdPrepocet440);
    QPushButton* puvodni = tlacitko(QStringLiteral("Návrat k původnímu"), kIdZpetPuvodni);
    QPushButton* nove = tlacitko(QStringLiteral("Nové rozhodné období"), kIdNoveObdobi);
    auto* menu = new QToolButton(this);
    SetDlgCtrlID(menu, kIdNoveObdobiMenu);
    menu->setArrowType(Qt::DownArrow);
    menu->setCheckable(true);
    prikazy->addWidget(prepocet);
    prikazy->addWidget(puvodni);
    prikazy->addStretch();
    prikazy->addWidget(nove);
    prikazy->addWidget(menu);
    sloupec->addLayout(prikazy);
    connect(prepocet, &QPushButton::clicked, this, [this] { OnPrepocet440(); });
    connect(puvodni, &QPushButton::clicked, this, [this] { OnZpetPuvodni(); });
    connect(nove, &QPushButton::clicked, this, [this] { OnNoveObdobi(); });
    connect(menu, &QToolButton::clicked, this, [this] { OnMenuDelky(); });
    sloupec->addLayout(RadekOkStorno(this));

    m_mapa.GetData().Init(stroj, pomer, mesic);
    SetNavigace(true);
}

bool CUiKPrumvydDlg::OnInitDialog()
{
    if (CBoCasovyStav::GetCasovyStav())
        m_nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kPrumvydKod);
    return CUiXKontrolaDlg::OnInitDialog();
}

void CUiKPrumvydDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPrumvydWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdDelka, 55, &data.m_delkaKod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZacatek, 11, &data.m_obdobiOd, nullptr, true, kStavDisabled);
    m_mapa.AddRule(kIdKonec, 11, &data.m_obdobiDo, nullptr, true, kStavDisabled);
    m_mapa.AddRule(kIdDelkaCas, 19, &data.m_casMinut, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdOdpracDny, 5, &data.m_odpracDny, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZaklad, 10, &data.m_zaklad, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdUpravaNekracena, 10, &data.m_upravaNekracena, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdUpravaPouzita, 10, &data.m_upravaPouzita, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdVypocteny, 10, &data.m_vypocteny, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPouzivany, 1, &data.m_textPrumeru, nullptr, false, kStavDisabled);
    // An empty field is no entered average (-1).
    m_mapa.AddRule(kIdZadany, 10, &data.m_zadany, &CBoKPrumvydWiz::OnZadanyPrumer, false, 0, 2, 11);
    for (int id :
         {kIdZpetVypocteny, kIdPrepocet440, kIdZpetPuvodni, kIdNoveObdobi, kIdNoveObdobiMenu})
        m_mapa.AddRule(id, 85);
}

void CUiKPrumvydDlg::UpdateControls()
{
    const CBoKPrumvydWiz& data = m_mapa.GetData();
    const CBoMzdaS* prumer = data.m_pPrumer;
    const CBoMzdaS* puvodni = data.m_pPuvodni;
    const bool vypocten = prumer && (prumer->informace & kPrumvydVypocten);
    const bool mesic = data.m_pMesic != nullptr;
    m_mapa.SetLocked(kIdZpetVypocteny, !(prumer && data.m_zadan));
    // The kept earlier average: recomputing by 4.40 while it is in use, bringing it back once
    // it is set aside.
    const bool bezPuvodniho = mesic || !puvodni;
    const bool odlozen = puvodni && (puvodni->informace & kPrumvydOdlozen);
    m_mapa.SetLockedOrDisabled(kIdPrepocet440, bezPuvodniho);
    m_mapa.SetLockedOrDisabled(kIdZpetPuvodni, bezPuvodniho);
    if (!bezPuvodniho) {
        m_mapa.SetDisabled(kIdPrepocet440, odlozen);
        m_mapa.SetDisabled(kIdZpetPuvodni, !odlozen);
    }
    for (int id :
         {kIdDelka, kIdZacatek, kIdKonec, kIdDelkaCas, kIdZaklad, kIdUpravaNekracena, kIdVypocteny})
        m_mapa.SetLockedOrDisabled(id, !vypocten);
    m_mapa.SetLockedOrDisabled(kIdOdpracDny, !(vypocten && data.m_odpracDny != 0));
    m_mapa.SetLockedOrDisabled(kIdUpravaPouzita, !(vypocten && data.m_novaMetoda != 0));
    const bool bezNovehoObdobi = mesic || data.m_noveObdobiPovoleno == 0;
    m_mapa.SetLocked(kIdNoveObdobi, bezNovehoObdobi);
    m_mapa.SetLocked(kIdNoveObdobiMenu, bezNovehoObdobi);
}

void CUiKPrumvydDlg::OnZpetVypocteny()
{
    CBoKPrumvydWiz& data = m_mapa.GetData();
    data.m_zpetVypocteny = 1;
    data.MarkModified();
    if (ValidateCommand())
        done(kIdOk);
}

void CUiKPrumvydDlg::OnNoveObdobi()
{
    OnNoveObdobiDelka(m_mapa.GetData().m_delkaKod);
}

void CUiKPrumvydDlg::OnNoveObdobiDelka(int delkaKod)
{
    CBoKPrumvydWiz& data = m_mapa.GetData();
    // The new period cannot be taken back: asked first, No the default.
    if (data.AskResult(kOtazkaNoveObdobi) != 0)
        return;
    data.m_noveObdobi = 1;
    data.m_noveObdobiKod = quint8(delkaKod);
    done(kIdOk);
}

void CUiKPrumvydDlg::OnMenuDelky()
{
    auto* button = qobject_cast<QToolButton*>(GetDlgItem(this, kIdNoveObdobiMenu));
    if (!button)
        return;
    button->setChecked(true);
    QMenu menu(QStringLiteral("Rozhodné období"), this);
    for (int i = 0; i < kPrumvydPocetDelek; ++i) {
        QAction* akce = menu.addAction(platform::tr(kPrumvydTextDelkaPrvni + i));
        akce->setData(kCmdDelkaPrvni + i);
    }
    // Right-aligned under the button, one pixel below it.
    const QPoint roh = button->mapToGlobal(QPoint(button->width(), button->height() + 1));
    QAction* vybrana = menu.exec(roh - QPoint(menu.sizeHint().width(), 0));
    button->setChecked(false);
    if (vybrana)
        OnNoveObdobiDelka(vybrana->data().toInt() - kCmdDelkaPrvni);
}

void CUiKPrumvydDlg::OnPrepocet440()
{
    m_mapa.GetData().m_prepocet440 = 1;
    done(kIdOk);
}

void CUiKPrumvydDlg::OnZpetPuvodni()
{
    m_mapa.GetData().m_zpetPuvodni = 1;
    done(kIdOk);
}
