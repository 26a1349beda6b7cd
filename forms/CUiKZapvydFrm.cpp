#include "forms/CUiKZapvydFrm.h"

#include "forms/IKontrolaPristup.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr quint16 kZapvydFrmKod = 6003;

CAoParamDDX zapvydFrmParametry()
{
    if (!CBoCasovyStav::GetCasovyStav())
        return {};
    return CBoCasovyStav::GetKonfig().GetParamDDX();
}

} // namespace

CUiKZapvydFrm::CUiKZapvydFrm(QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, zapvydFrmParametry())
{
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(QStringLiteral("Zadává se hodnota započitatelného denního výdělku. "
                                           "započitatelný denní výdělek je potřebný pro výpočet "
                                           "NEMOCENSKÝCH  DÁVEK."),
                            this);
    uvod->setWordWrap(true);
    sloupec->addWidget(uvod);
    auto* cara = new QFrame(this);
    cara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    sloupec->addWidget(cara);
    auto* hodnoty = new QFormLayout;
    for (const auto& [text, id] : {std::pair{"Používaný započitatelný výdělek:", kIdPouzivany},
                                   std::pair{"Zadaný započitatelný výdělek [Kč]:", kIdZadany}}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        auto* edit = new QLineEdit(this);
        SetDlgCtrlID(edit, id);
        label->setBuddy(edit);
        hodnoty->addRow(label, edit);
    }
    sloupec->addLayout(hodnoty);
    sloupec->addStretch();
}

void CUiKZapvydFrm::OnInitialUpdate()
{
    CBoKZapvydWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (pristup && pristup->IsGuidedStep()) {
            // Leaving the step commits what it shows, also a value left as it was.
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
            data.MarkModified();
        } else if (m_cisloPomeru != 0) {
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
        }
        m_nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kZapvydFrmKod);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKZapvydFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKZapvydWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPouzivany, 1, &data.m_textZapvyd, nullptr, false, kStavDisabled);
    // An empty field is no entered value (-1); the step has no callback.
    m_mapa.AddRule(kIdZadany, 10, &data.m_zadany, nullptr, false, 0, 2, 11);
}
