#include "forms/CUiKXPomerFrm.h"

#include "common/CAoObdobi.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>

namespace {

CAoParamDDX pomerParametry()
{
    if (!CBoCasovyStav::GetCasovyStav())
        return {};
    return CBoCasovyStav::GetKonfig().GetParamDDX();
}

bool pomerKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

// The period in use: the selected past period when one is open, else the current one.
CAoObdobi pomerObdobi()
{
    const CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

} // namespace

CUiKXPomerFrm::CUiKXPomerFrm(QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, pomerParametry())
{
    auto* hlavni = new QVBoxLayout(this);
    const auto pole = [this](QGridLayout* mrizka, int radek, int sloupec, const QString& popis,
                             QWidget* prvek, int id, int sirka = 1) {
        return PridatPole(this, mrizka, radek, sloupec, popis, prvek, id, sirka);
    };
    const auto edit = [this](QGridLayout* m, int r, int s, const QString& popis, int id, int delka,
                             int sirka = 1) {
        return PridatEdit(this, m, r, s, popis, id, delka, sirka);
    };
    const auto check = [&](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return pole(m, r, s, QString(), new QCheckBox(popis), id);
    };
    const auto skupina = [&](const QString& titulek) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        hlavni->addWidget(box);
        return mrizka;
    };

    // Tab order follows the order the controls are made in.
    QGridLayout* pomer = skupina(QString());
    edit(pomer, 0, 0, QStringLiteral("Začátek - Konec:"), kIdZacatek, 10);
    edit(pomer, 0, 2, QString(), kIdKonec, 10);
    edit(pomer, 1, 0, QStringLiteral("Nástup v org.:"), kIdNastupOrg, 10);
    edit(pomer, 1, 2, QStringLiteral("Zpracování od:"), kIdZpracovaniOd, 10);
    edit(pomer, 2, 0, QStringLiteral("Popis:"), kIdPopis, 50);
    edit(pomer, 2, 2, QStringLiteral("Min.mzda:"), kIdMinMzda, 0);
    check(pomer, 3, 0, QStringLiteral("Pracovní poměr (Bonus)"), kIdBonus);

    QGridLayout* ucast = skupina(QStringLiteral("Účast na pojištění, dani"));
    check(ucast, 0, 0, QStringLiteral("Daňový poplatník"), kIdPoplatnik);
    // Each pair of boxes shares its place: exactly one of them is shown for the year.
    check(ucast, 0, 2, QStringLiteral("Pojistné-Sociální"), kIdSocialni);
    check(ucast, 0, 2, QStringLiteral("Pojistné-Důchodové"), kIdDuchodove);
    check(ucast, 1, 2, QStringLiteral("Nemocenské"), kIdNemocenske);

    QGridLayout* soc = skupina(QStringLiteral("Účast na sociálním pojištění"));
    edit(soc, 0, 0, QStringLiteral("Soc.poj. / Účast od:"), kIdUcastSoc, 10);
    edit(soc, 1, 0, QStringLiteral("Důch.poj./ Účast od:"), kIdUcastDuch, 10);
    check(soc, 2, 0, QStringLiteral("Účast na zahraničním pojištění"), kIdZahrSocialni);

    QGridLayout* zdr = skupina(QStringLiteral("Účast na zdravotním pojištění"));
    check(zdr, 0, 0, QStringLiteral("Pojistné-Zdravotní"), kIdZdravotni);
    check(zdr, 0, 2, QStringLiteral("Minimální ZP"), kIdMinimalniZP);
    edit(zdr, 1, 0, QStringLiteral("Zdr.poj.  / Účast od:"), kIdUcastZdr, 10);
    check(zdr, 2, 0, QStringLiteral("Účast na zahraničním pojištění"), kIdZahrZdravotni);

    QGridLayout* sleva = skupina(QStringLiteral("Sleva na pojistném"));
    check(sleva, 0, 0, QStringLiteral("Neuplatnit slevu"), kIdNeuplatnitSlevu);
    check(sleva, 0, 2, QStringLiteral("Uplatnit slevu"), kIdUplatnitSlevu);
    check(sleva, 1, 0, QStringLiteral("Bez nároku - výpověď/dohoda"), kIdBezNarokuVypoved);
    check(sleva, 1, 2, QStringLiteral("Bez nároku - délka zaměstnání do 3 kalend.měsíců "),
          kIdBezNarokuDelka);
    edit(sleva, 2, 0, QStringLiteral("Výpověď/Dohoda byla podána dne:"), kIdDatumVypovedi, 10);
    hlavni->addStretch();
}

void CUiKXPomerFrm::OnInitialUpdate()
{
    CBoKXPomerWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        if (pomerKrok()) {
            data.NovyPomer(stroj);
            data.MarkModified();
        } else if (m_cisloPomeru != 0) {
            data.LoadPomer(stroj, stroj.GetPomer(m_cisloPomeru));
        }
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKXPomerFrm::ReloadData()
{
    CBoKXPomerWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        data.LoadPomer(stroj, stroj.GetPomer(data.GetCisloPP()));
    }
}

void CUiKXPomerFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKXPomerWiz& d = m_mapa.GetData();
    using W = CBoKXPomerWiz;
    const quint16 rok = pomerObdobi().rok;
    const quint32 do2009 = rok < 2009 ? 0 : kStavLocked;
    const quint32 od2009 = rok < 2009 ? kStavLocked : 0;
    m_mapa.AddRule(kIdZacatek, 11, &d.m_zacatek, &W::OnZacatek, true, 0, 0, 10);
    m_mapa.AddRule(kIdNastupOrg, 11, &d.m_nastupOrg, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonec, 11, &d.m_konec, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdZpracovaniOd, 11, &d.m_zpracovaniOd, nullptr, true, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, true, 0, 0, 50);
    m_mapa.AddRule(kIdPoplatnik, 80, &d.m_poplatnik);
    m_mapa.AddRule(kIdSocialni, 80, &d.m_socialni, &W::OnSocialni, false, do2009);
    m_mapa.AddRule(kIdDuchodove, 80, &d.m_socialni, nullptr, false, od2009);
    m_mapa.AddRule(kIdNemocenske, 80, &d.m_nemocenske, nullptr, false, od2009);
    m_mapa.AddRule(kIdZdravotni, 80, &d.m_zdravotni, &W::OnZdravotni);
    m_mapa.AddRule(kIdMinimalniZP, 80, &d.m_minimalniZP);
    m_mapa.AddRule(kIdUcastSoc, 11, &d.m_ucastSoc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdUcastDuch, 11, &d.m_ucastDuch, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdUcastZdr, 11, &d.m_ucastZdr, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdZahrSocialni, 80, &d.m_zahrSocialni);
    m_mapa.AddRule(kIdZahrZdravotni, 80, &d.m_zahrZdravotni);
    m_mapa.AddRule(kIdNeuplatnitSlevu, 80, &d.m_neuplatnitSlevu);
    m_mapa.AddRule(kIdUplatnitSlevu, 80, &d.m_uplatnitSlevu);
    m_mapa.AddRule(kIdBezNarokuVypoved, 80, &d.m_bezNarokuVypoved);
    m_mapa.AddRule(kIdBezNarokuDelka, 80, &d.m_bezNarokuDelka);
    m_mapa.AddRule(kIdDatumVypovedi, 11, &d.m_datumVypovedi, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdMinMzda, 10, &d.m_minMzda, &W::OnMinMzda);
    m_mapa.AddRule(kIdBonus, 80, &d.m_bonus, nullptr, false, rok == 2006 ? 0 : kStavLocked);
    m_mapa.SetMessageControl(CBoKXPomerWiz::kBezZacatku, kIdZacatek);
}

void CUiKXPomerFrm::UpdateControls()
{
    const CBoKXPomerWiz& d = m_mapa.GetData();
    const CAoObdobi obdobi = pomerObdobi();
    const bool novy = obdobi.rok >= 2009;
    const bool rok2009 = JeRok2009PredSrpnem(obdobi) || JeRok2009OdSrpna(obdobi);
    const bool socialni = d.m_socialni != 0;
    const bool zdravotni = d.m_zdravotni != 0;
    m_mapa.SetLocked(kIdSocialni, novy);
    m_mapa.SetLocked(kIdDuchodove, !novy);
    m_mapa.SetDisabled(kIdNemocenske, !(novy && socialni));
    m_mapa.SetDisabled(kIdMinimalniZP, !zdravotni);
    m_mapa.SetDisabled(kIdZahrSocialni, !(novy && socialni));
    m_mapa.SetDisabled(kIdZahrZdravotni, !(novy && zdravotni));
    for (const int id :
         {kIdUplatnitSlevu, kIdNeuplatnitSlevu, kIdBezNarokuVypoved, kIdBezNarokuDelka})
        m_mapa.SetDisabled(id, !(rok2009 && socialni));
    m_mapa.SetLocked(kIdUcastSoc, novy && d.m_nemocenske == 0);
    m_mapa.SetLocked(kIdUcastDuch, !novy || d.m_nemocenske != 0);
}
