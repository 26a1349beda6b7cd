#include "forms/CUiKZapvydDlg.h"

#include "common/CBoMzdaS.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kZapvydKod = 6003;
constexpr quint16 kZapvydVypocten = 0x0002;
constexpr quint16 kZapvydOdlozen = 0x0200;
// The period's fields from the start date to the computed value, in the window's order.
constexpr int kZapvydPocetObdobi = 5;

} // namespace

CUiKZapvydDlg::CUiKZapvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                             QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, ParametryFirmy())
{
    setWindowTitle(QStringLiteral("Změna započitatelného výdělku pro nemocenské dávky"));
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(
        QStringLiteral("Zadává se hodnota započitatelného denního výdělku. Zadaný výdělek "
                       "nahradí při výpočtech NEMOCENSKÝCH  DÁVEK  vypočtený výdělek. NÁVRAT k "
                       "použití vypočteného výdělku je umožněn přes tlačítko <Návrat k "
                       "vypočtenému>."),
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
    pole(hodnoty, QStringLiteral("Používaný započitatelný výdělek:"), kIdPouzivany);
    pole(hodnoty, QStringLiteral("Zadaný započitatelný výdělek [Kč]:"), kIdZadany);
    sloupec->addLayout(hodnoty);
    QPushButton* zpet = tlacitko(QStringLiteral("Návrat k vypočtenému výdělku"), kIdZpetVypocteny);
    sloupec->addWidget(zpet, 0, Qt::AlignRight);
    connect(zpet, &QPushButton::clicked, this, [this] { OnZpetVypocteny(); });

    // The decisive period. Its heading and the line above it are labels standing right before
    // the computed value's label, so that they hide with the computed value.
    auto* obdobi = new QFormLayout;
    pole(obdobi, QStringLiteral("Začátek období:"), kIdZacatek);
    pole(obdobi, QStringLiteral("Konec období:"), kIdKonec);
    pole(obdobi, QStringLiteral("Vyměřovací základ:"), kIdZaklad);
    pole(obdobi, QStringLiteral("Délka období:"), kIdDelka);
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
    prikazy->addWidget(prepocet);
    prikazy->addWidget(puvodni);
    prikazy->addStretch();
    sloupec->addLayout(prikazy);
    connect(prepocet, &QPushButton::clicked, this, [this] { OnPrepocet440(); });
    connect(puvodni, &QPushButton::clicked, this, [this] { OnZpetPuvodni(); });
    auto* dole = new QHBoxLayout;
    dole->addLayout(RadekOkStorno(this), 1);
    // The new period's button follows the confirming buttons in the window's order.
    QPushButton* nove = tlacitko(QStringLiteral("Nové rozhodné období"), kIdNoveObdobi);
    dole->insertWidget(0, nove);
    sloupec->addLayout(dole);
    connect(nove, &QPushButton::clicked, this, [this] { OnNoveObdobi(); });

    m_mapa.GetData().Init(stroj, pomer, mesic);
    SetNavigace(true);
}

bool CUiKZapvydDlg::OnInitDialog()
{
    if (CBoCasovyStav::GetCasovyStav())
        m_nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kZapvydKod);
    CUiXKontrolaDlg::OnInitDialog();
    return true;
}

void CUiKZapvydDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKZapvydWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPouzivany, 1, &data.m_textZapvyd, nullptr, false, kStavDisabled);
    // An empty field is no entered value (-1).
    m_mapa.AddRule(kIdZadany, 10, &data.m_zadany, &CBoKZapvydWiz::OnZadanyZapvyd, false, 0, 2, 11);
    m_mapa.AddRule(kIdZacatek, 11, &data.m_obdobiOd, nullptr, true, kStavDisabled);
    m_mapa.AddRule(kIdKonec, 11, &data.m_obdobiDo, nullptr, true, kStavDisabled);
    m_mapa.AddRule(kIdZaklad, 10, &data.m_zaklad, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdDelka, 5, &data.m_delkaDny, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdVypocteny, 10, &data.m_vypocteny, nullptr, false, kStavDisabled);
    for (int id : {kIdZpetVypocteny, kIdNoveObdobi, kIdPrepocet440, kIdZpetPuvodni})
        m_mapa.AddRule(id, 85);
}

void CUiKZapvydDlg::UpdateControls()
{
    const CBoKZapvydWiz& data = m_mapa.GetData();
    const CBoMzdaS* zapvyd = data.m_pZapvyd;
    const CBoMzdaS* puvodni = data.m_pPuvodni;
    const bool vypocten = zapvyd && (zapvyd->informace & kZapvydVypocten);
    m_mapa.SetLocked(kIdZpetVypocteny, !(zapvyd && data.m_zadan));
    // Unlike the average's, a new period needs only an item: no firm setting, no month.
    m_mapa.SetLocked(kIdNoveObdobi, zapvyd == nullptr);
    // The kept earlier value: recomputing by 4.40 while it is in use, bringing it back once it
    // is set aside.
    const bool bezPuvodniho = data.m_pMesic != nullptr || !puvodni;
    const bool odlozen = puvodni && (puvodni->informace & kZapvydOdlozen);
    m_mapa.SetLockedOrDisabled(kIdPrepocet440, bezPuvodniho);
    m_mapa.SetLockedOrDisabled(kIdZpetPuvodni, bezPuvodniho);
    if (!bezPuvodniho) {
        m_mapa.SetDisabled(kIdPrepocet440, odlozen);
        m_mapa.SetDisabled(kIdZpetPuvodni, !odlozen);
    }
    m_mapa.SetLockedOrDisabledRange(GetOkno(), kIdZacatek, kZapvydPocetObdobi, !vypocten);
}

void CUiKZapvydDlg::OnZpetVypocteny()
{
    CBoKZapvydWiz& data = m_mapa.GetData();
    data.m_zpetVypocteny = 1;
    data.MarkModified();
    if (ValidateCommand())
        done(kIdOk);
}

void CUiKZapvydDlg::OnNoveObdobi()
{
    CBoKZapvydWiz& data = m_mapa.GetData();
    // The new period cannot be taken back: asked first, No the default. The engine's pending
    // and accepted warnings belong to the state being replaced.
    const int odpoved = data.AskResult(kOtazkaNoveObdobi);
    if (data.m_pStroj) {
        data.m_pStroj->ClearVarovani();
        data.m_pStroj->ClearPotvrzenaVarovani();
    }
    if (odpoved != 0)
        return;
    data.m_noveObdobi = 1;
    done(kIdOk);
}

void CUiKZapvydDlg::OnPrepocet440()
{
    m_mapa.GetData().m_prepocet440 = 1;
    done(kIdOk);
}

void CUiKZapvydDlg::OnZpetPuvodni()
{
    m_mapa.GetData().m_zpetPuvodni = 1;
    done(kIdOk);
}
