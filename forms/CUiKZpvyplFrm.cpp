/*
 * Edits the pay-out item of the employee's month on one page. OnInitialUpdate puts a new or an
 * existing item into the controller held by m_mapa, RegisterControls binds the controls to the
 * fields of that same data, and UpdateControls derives from zpusob which controls are locked or
 * disabled. A recipient comes in by its own path: a menu command gives the kind, m_vyber returns
 * an organisation, and the controller tries it before it is accepted or turned down. The controls
 * are then loaded again from the data.
 */
#include "forms/CUiKZpvyplFrm.h"

#include "forms/CAoKSrazkaSData.h"
#include "forms/CUiKSrazkaCilPpg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PrijemceMenu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Without an access object the page counts as standing outside the guided sequence, so
// OnInitialUpdate looks for an existing item instead of starting a new one.
bool zpvyplKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

constexpr int kZpvyplTitulek = 6397;

// The organisation picker for the kind; 0 when none was chosen.
qint32 zpvyplVybratOrganizaci(QWidget* rodic, quint8 druh, bool bankaPovinna,
                              const CBoFormKontext& kontext)
{
    // Any result other than kVybrano becomes 0, which OnPrijemceDruh takes as no choice, so 0
    // can't serve as an organisation's number here.
    CUiOrganVyberDlg dialog(druh, bankaPovinna ? 1 : 0, kontext, rodic);
    return dialog.exec() == CUiOrganVyberDlg::kVybrano ? dialog.GetOrganizace() : 0;
}

} // namespace

CUiKZpvyplFrm::CUiKZpvyplFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);

    auto* nadpis = new QLabel(platform::tr(kIdNadpis), this);
    nadpis->setWordWrap(true);
    hlavni->addWidget(nadpis);

    // Tab order follows the order the controls are made in, which is the rules' order.
    QGridLayout* zpusob = mrizky.Skupina(QString());
    auto* zpusoby = new QComboBox;
    zpusoby->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mrizky.Pole(zpusob, 0, 0, QStringLiteral("Způsob výplaty:"), zpusoby, kIdZpusob);
    m_prijemce = new QPushButton(QStringLiteral("Příjemce..."));
    // Inside a dialog Qt may let an auto-default button react to Enter; turning this off keeps
    // Enter in a field from opening the recipient menu.
    m_prijemce->setAutoDefault(false);
    mrizky.Pole(zpusob, 1, 0, QString(), m_prijemce, kIdPrijemce);
    connect(m_prijemce, &QPushButton::clicked, this, [this] { OnPrijemce(); });
    mrizky.Edit(zpusob, 1, 2, QString(), kIdPrijemceNazev, 0);

    // The payee's groups are those of the deduction's page, whose ids this form's rules use too.
    using Cil = CUiKSrazkaCilPpg;
    // The shared helper creates its controls under the ids of CUiKSrazkaCilPpg, while the rules
    // here use this class's constants. If one side were renumbered, a rule would no longer meet
    // its control, so the build stops instead. kIdBanka, kIdCisDomTyp and kIdStat are taken from
    // CBoKSrazkaWiz and are not part of the check.
    static_assert(kIdUcet == Cil::kIdUcet && kIdUstav == Cil::kIdUstav &&
                  kIdBankaInfo == Cil::kIdBankaInfo && kIdVarSymb == Cil::kIdVarSymb &&
                  kIdKonSymb == Cil::kIdKonSymb && kIdSpecSymb == Cil::kIdSpecSymb &&
                  kIdObec == Cil::kIdObec && kIdPsc == Cil::kIdPsc && kIdCast == Cil::kIdCast &&
                  kIdCisDom == Cil::kIdCisDom && kIdUlice == Cil::kIdUlice &&
                  kIdOrient == Cil::kIdOrient && kIdPosta == Cil::kIdPosta);
    Cil::VytvoritUcetAAdresu(mrizky);

    QGridLayout* ostatni = mrizky.Skupina(QString());
    mrizky.Edit(ostatni, 0, 0, QStringLiteral("Poznámka:"), kIdPoznamka, 35, 3);
    mrizky.Pole(ostatni, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, kIdZdroj);
    mrizky.Pole(ostatni, 1, 2, QStringLiteral("Středisko:"), new QComboBox, kIdStred);
    mrizky.Pole(ostatni, 2, 0, QStringLiteral("Činnost:"), new QComboBox, kIdCinnost);
    mrizky.Pole(ostatni, 2, 2, QStringLiteral("Zakázka:"), new QComboBox, kIdZakazka);
    hlavni->addStretch();
    // The default picker opens the dialog with this page as its parent; SetVyberOrganizace can
    // replace it later, as OnPrijemceDruh reaches the picker through m_vyber alone.
    m_vyber = [this](quint8 druh, bool banka) {
        return zpvyplVybratOrganizaci(this, druh, banka, Kontext());
    };
}

void CUiKZpvyplFrm::OnInitialUpdate()
{
    CBoKSrazkaWiz& kontroler = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // The month is null while the engine is not open; outside the guided step the controller's
        // data are then left as they are.
        CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
        CAoKSrazkaSData& data = kontroler.GetData();
        if (zpvyplKrok()) {
            // The guided step starts a fresh item without looking for one the month may already
            // hold, and marks it changed even if the user edits nothing.
            kontroler.MarkModified();
            kontroler.InitNew(CAoKSrazkaSData::kKodVyplata, mesic);
        } else if (mesic) {
            // Outside the sequence the page shows the pay-out item the employee has.
            data.m_pracMes = mesic;
            // An existing item is loaded with its values; a month without one gets a new item,
            // which is not marked changed here, unlike in the guided step.
            if (CBoSrazkaS* vyplata = data.FindPolozka(CAoKSrazkaSData::kKodVyplata))
                data.LoadSrazka(vyplata, mesic);
            else
                kontroler.InitNew(CAoKSrazkaSData::kKodVyplata, mesic);
        }
    }
    // The base class comes last, so that its initial update already meets the item prepared above.
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKZpvyplFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKSrazkaWiz& w = m_mapa.GetData();
    CAoKSrazkaSData& d = w.GetData();
    CAoKSrazkaAData& a = d.m_adresa;
    using W = CBoKSrazkaWiz;
    m_mapa.AddRule(kIdZpusob, 55, &d.zpusob, &W::OnZpusob, true);
    // The button has no value to bind, hence the empty field; the rule is there so that
    // UpdateControls can enable and disable the button through the map.
    m_mapa.AddRule(kIdPrijemce, 85, {}, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPrijemceNazev, 1, &d.m_organizace.nazev, nullptr, false, kStavDisabled);
    // Most payee fields start disabled, and UpdateControls gives them the state that fits the
    // payment method.
    m_mapa.AddRule(kIdUcet, 1, &a.ucet, nullptr, true, kStavDisabled, 0, 18);
    m_mapa.AddRule(kIdUstav, 30, &a.ustav, &W::OnUstav, true, kStavDisabled, 0, 4);
    m_mapa.AddRule(kIdBanka, 53, &a.banka_id, &W::OnBanka, true, kStavDisabled, 0, 4);
    m_mapa.AddRule(kIdBankaInfo, 86, &a.m_adresaBanky, nullptr, true, 0, 0, 4);
    m_mapa.AddRule(kIdVarSymb, 1, &a.varsymb, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdKonSymb, 1, &a.konsymb, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdSpecSymb, 1, &a.specsymb, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, kStavDisabled, 0, 48);
    m_mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, kStavDisabled, 0, 48);
    m_mapa.AddRule(kIdCisDom, 7, &a.cisdom_hod, nullptr, false, kStavDisabled, 1, 4);
    m_mapa.AddRule(kIdCisDomTyp, 80, &a.m_bEvidencni, &W::OnCisDomTyp);
    m_mapa.AddRule(kIdUlice, 21, &a.ulice, &W::OnUlice, false, kStavDisabled, 0, 48);
    m_mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, kStavDisabled, 0, 5);
    m_mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, kStavDisabled, 0, 40);
    m_mapa.AddRule(kIdStat, 54, &a.stat_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPoznamka, 1, &d.poznamka, nullptr, false, 0, 0, 35);
    // The lists keep 32-bit signed item data; the item's source and job order ids are kept
    // unsigned, and are bound through their signed counterpart, which may alias them.
    m_mapa.AddRule(kIdZdroj, 53, reinterpret_cast<qint32*>(&d.cislo_zdroj));
    m_mapa.AddRule(kIdStred, 53, &d.cislo_stred);
    m_mapa.AddRule(kIdCinnost, 53, &d.cislo_cinnost);
    m_mapa.AddRule(kIdZakazka, 53, reinterpret_cast<qint32*>(&d.cislo_zakazka));
}

// Methods 0, 1, 4, 5 and 6 show payee data that can't be typed, while 2 and 3 open one group for
// typing. For example, 5 passes false for the account fields and true for the address fields, 1, 4
// and 6 pass the reverse, and 0 passes true for both groups.
void CUiKZpvyplFrm::UpdateControls()
{
    const CAoKSrazkaSData& d = m_mapa.GetData().GetData();
    const quint8 m = d.zpusob;
    const int banka[] = {kIdUcet, kIdUstav, kIdBanka, kIdVarSymb, kIdKonSymb, kIdSpecSymb};
    const int adresa[] = {kIdObec,  kIdPsc,    kIdCast,  kIdCisDom,
                          kIdUlice, kIdOrient, kIdPosta, kIdStat};
    if (m == 0 || m == 1 || m == 4 || m == 5 || m == 6) {
        // The payee's data are shown for what the method pays to, but not typed here.
        for (const int id : banka)
            m_mapa.SetLockedOrDisabled(id, m != 5);
        m_mapa.SetLocked(kIdBankaInfo, m != 5);
        for (const int id : adresa)
            m_mapa.SetLockedOrDisabled(id, m == 0 || m == 5);
    } else {
        // Method 3 unlocks the account fields and locks the address; method 2 does the opposite. A
        // value above 6 would also land here and be handled like 2, apart from the kIdOrient,
        // kIdCisDomTyp and recipient button steps below.
        const bool naUcet = m == 3;
        for (const int id : banka)
            m_mapa.SetLocked(id, !naUcet);
        m_mapa.SetLocked(kIdBankaInfo, !naUcet);
        for (const int id : adresa)
            m_mapa.SetLocked(id, naUcet);
    }
    // The recipient button works for methods 4 and 5 alone, the two that pay to a chosen
    // organisation.
    m_mapa.SetDisabled(kIdPrijemce, m != 4 && m != 5);
    // The house number type is unlocked for methods 1, 2, 4 and 6 and locked for 0, 3 and 5, which
    // show no address or keep it locked.
    m_mapa.SetLocked(kIdCisDomTyp, m != 1 && m != 2 && m != 4 && m != 6);
    // This has to follow the address loop, which treats kIdOrient like the other address fields;
    // under method 2 an empty street then disables it.
    if (m == 2)
        m_mapa.SetDisabled(kIdOrient, d.m_adresa.ulice.isEmpty());
}

void CUiKZpvyplFrm::OnPrijemce()
{
    // A result of 0 means that no command was picked, and nothing changes.
    if (const int prikaz = VybratPrijemceZMenu(m_prijemce, platform::tr(kZpvyplTitulek)))
        OnPrijemceDruh(prikaz);
}

void CUiKZpvyplFrm::OnPrijemceDruh(int prikaz)
{
    // A command without a recipient kind gives 0 and ends here, before the picker opens and
    // without reloading the controls.
    const quint8 druh = DruhPrijemce(prikaz);
    if (druh == 0)
        return;
    CBoKSrazkaWiz& kontroler = m_mapa.GetData();
    // Method 5 pays to the organisation's account, so the picker is told that a bank is required;
    // for method 4 the flag is false. An unset picker counts as no choice.
    const qint32 org = m_vyber ? m_vyber(druh, kontroler.GetData().zpusob == 5) : 0;
    if (org != 0) {
        // The recipient is tried first and the resulting code is reported. PrijmoutPrijemce is
        // called whatever the outcome, with true just when the report returned 0, so the
        // controller learns of a refusal too. The item is marked changed only after acceptance.
        const int kod = kontroler.ZkusitPrijemce(org);
        const int stoji = m_mapa.ReportChange(kod, true);
        kontroler.PrijmoutPrijemce(org, stoji == 0);
        if (stoji == 0)
            kontroler.MarkModified();
    }
    // The reload also runs after a cancelled or refused choice, so the controls show what the
    // controller really holds.
    LoadControls();
}
