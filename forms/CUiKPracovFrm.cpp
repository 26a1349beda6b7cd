/*
 * Lays out the employee's master record page and ties its fields to a controller held in m_mapa.
 * The constructor makes the widgets under control ids, and RegisterControls binds the same ids to
 * the controller's members, so a new field needs an entry in both places. OnInitialUpdate decides
 * from the guided step whether the controller starts blank or is loaded from the open state, and
 * does so before the base class runs. UpdateControls then derives from the current values which
 * fields are open, locked or required, and has umistitUtvary put the two department boxes in the
 * right order.
 */
#include "forms/CUiKPracovFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the code of the current guided step, or 0 when there is no access object or no step is
// running. The caller takes 0 to mean that the page was opened outside the sequence.
char pracovKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep() ? pristup->GetGuidedStepCode() : 0;
}

} // namespace

CUiKPracovFrm::CUiKPracovFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // Two columns of groups, the person and the address on the left, the documents, pension
    // and health on the right: one column of all five is taller than the main window at its
    // starting size (1024 x 720), which squeezed the fields over each other.
    auto* sloupce = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    auto* vpravo = new QVBoxLayout;
    sloupce->addLayout(vlevo);
    sloupce->addLayout(vpravo);
    // The column that receives the next group; it is switched to the right one once the address
    // group is done.
    QVBoxLayout* hlavni = vlevo;
    const MrizkaOkna mrizky(this);
    const auto combo = [&](QGridLayout* m, int r, int s, const QString& popis, int id,
                           int sirka = 1) {
        return mrizky.Pole(m, r, s, popis, new QComboBox, id, sirka);
    };
    // The check box carries its own text, so the label passed to the grid is empty.
    const auto check = [&](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return mrizky.Pole(m, r, s, QString(), new QCheckBox(popis), id);
    };

    // Tab order follows the order the controls are made in, which is the rules' order.
    QGridLayout* osoba = mrizky.Skupina(hlavni, QStringLiteral("Pracovník"));
    // Kept because umistitUtvary later moves the two department boxes within this grid.
    m_pOsoba = osoba;
    mrizky.Edit(osoba, 0, 0, QStringLiteral("Rodné číslo:"), kIdRodneCislo, 11);
    check(osoba, 0, 2, QStringLiteral("Nemá rodné číslo"), kIdNemaRodCis);
    mrizky.Edit(osoba, 1, 0, QStringLiteral("Narozen(a):"), kIdNarozeni, 10);
    combo(osoba, 1, 2, QStringLiteral("  Pohlaví:"), kIdPohlavi);
    mrizky.Edit(osoba, 2, 0, QStringLiteral("Osobní číslo pracovníka:"), kIdOsobniCislo, 12);
    // This is the unswapped order of row 3: the department lands in column 1 and the second
    // department in column 3. umistitUtvary has these positions as constants, so moving the row
    // here means changing them there too.
    combo(osoba, 3, 0, QStringLiteral("Útvar:"), kIdUtvar);
    mrizky.Edit(osoba, 3, 2, QString(), kIdUtvar2, 0);
    mrizky.Edit(osoba, 4, 0, QStringLiteral("Rod.příjmení:"), kIdRodnePrijmeni, 35);
    mrizky.Edit(osoba, 5, 0, QStringLiteral("Příjmení pracovníka"), kIdPrijmeni, 35);
    mrizky.Edit(osoba, 5, 2, QStringLiteral("Jméno:"), kIdJmeno, 24);
    mrizky.Edit(osoba, 6, 0, QStringLiteral("Tituly před (RNDr./JUDr./Ing.)"), kIdTitulPred, 35);
    mrizky.Edit(osoba, 6, 2, QStringLiteral("(DrSc./ CSc./ MBA)"), kIdTitulZa, 10);
    mrizky.Edit(osoba, 7, 0, QStringLiteral("Místo naroz.:"), kIdMistoNarozeni, 48);
    combo(osoba, 7, 2, QStringLiteral("Stát narození:"), kIdStatNarozeni);
    combo(osoba, 8, 0, QStringLiteral("Rodin.stav:"), kIdRodinnyStav);

    QGridLayout* adresa = mrizky.Skupina(hlavni, QStringLiteral("Trvalé bydliště"));
    // The names take most of their 48 (post office 40) characters: the grid alone gave them
    // the width of a house number. Longer names scroll in their field.
    constexpr int kZnakuNazvu = 28;
    constexpr int kZnakuPosty = 20;
    SirkaNaZnaky(mrizky.Edit(adresa, 0, 0, QStringLiteral("Obec:"), kIdObec, 48), kZnakuNazvu);
    OznacitPsc(mrizky.Edit(adresa, 0, 2, QStringLiteral("Pošta:"), kIdPsc, 10));
    SirkaNaZnaky(mrizky.Edit(adresa, 1, 0, QStringLiteral("Část:"), kIdCast, 48), kZnakuNazvu);
    mrizky.Edit(adresa, 1, 2, QStringLiteral("Dom.čís.:"), kIdCisDom, 4);
    mrizky.Pole(adresa, 1, 4, QString(), NoveTlacitkoCislaDomu(), kIdCisDomTyp);
    SirkaNaZnaky(mrizky.Edit(adresa, 2, 0, QStringLiteral("Ulice:"), kIdUlice, 48), kZnakuNazvu);
    mrizky.Edit(adresa, 2, 2, QStringLiteral("Orient.čís:"), kIdOrient, 5);
    SirkaNaZnaky(mrizky.Edit(adresa, 3, 2, QStringLiteral("Pošta:"), kIdPosta, 40), kZnakuPosty);
    combo(adresa, 3, 4, QStringLiteral("Stát:"), kIdAdresaStat);

    // The stretch takes up the spare height, so the groups stay together at the top of the column.
    vlevo->addStretch();

    hlavni = vpravo;
    QGridLayout* doklady = mrizky.Skupina(hlavni, QStringLiteral("Doklady"));
    combo(doklady, 0, 0, QStringLiteral("Občanství:"), kIdObcanstvi);
    mrizky.Edit(doklady, 0, 2, QStringLiteral("Čis.průkazu:"), kIdPrukaz, 20);
    mrizky.Edit(doklady, 1, 0, QStringLiteral("Č.Pasu:"), kIdPas, 20);
    mrizky.Edit(doklady, 1, 2, QStringLiteral("Jiné RČ:"), kIdJineRodneCislo, 20);

    QGridLayout* duchod = mrizky.Skupina(hlavni, QStringLiteral("Důchod"));
    mrizky.Edit(duchod, 0, 0, QStringLiteral("Důchod nárok: "), kIdDuchodNarok, 10);
    mrizky.Edit(duchod, 0, 2, QStringLiteral("Vychov. děti:"), kIdDeti, 2);
    combo(duchod, 1, 0, QStringLiteral("Výpočet věku:"), kIdVypocetVeku);
    mrizky.Edit(duchod, 1, 2, QStringLiteral("Věk nároku:"), kIdVekNaroku, 6);
    check(duchod, 1, 4, QStringLiteral("Vytvořit ELDP"), kIdEldp);
    mrizky.Edit(duchod, 2, 2, QStringLiteral("(-)[roky/měsíce]"), kIdPosun, 6);
    mrizky.Edit(duchod, 3, 0, QStringLiteral("Důchod splnil:"), kIdDuchodSplnil, 10);
    mrizky.Edit(duchod, 3, 2, QStringLiteral("pobírá od:"), kIdDuchodPobiraOd, 10);
    mrizky.Edit(duchod, 4, 0, QStringLiteral("Důchod pobírá:"), kIdDuchodPobira, 10);
    mrizky.Edit(duchod, 4, 2, QStringLiteral("Identifikátor:"), kIdIdentifikator, 50);
    combo(duchod, 5, 0, QStringLiteral("Druh důchodu:"), kIdDruhDuchodu);

    QGridLayout* zdravi = mrizky.Skupina(hlavni, QStringLiteral("Zdravotní stav a náklady"));
    combo(zdravi, 0, 0, QStringLiteral("Zdravot. stav:"), kIdZdravStav);
    combo(zdravi, 0, 2, QStringLiteral("OZP:"), kIdOzp);
    // The two check boxes are wider than a combo: each takes its row's label column too.
    mrizky.Pole(zdravi, 1, -1, QString(),
                new QCheckBox(QStringLiteral("Osamělý/á živitel/ka (OČR)")), kIdOsamely, 2);
    // A field is placed one column to the right of the number given. The -1 above therefore starts
    // that box in column 0, and the 1 here starts this one in column 2; each spans two columns, so
    // they do not overlap.
    mrizky.Pole(zdravi, 1, 1, QString(), new QCheckBox(QStringLiteral("Dovolená    za odpr.dobu")),
                kIdDovolenaOdpr, 2);
    combo(zdravi, 2, 0, QStringLiteral("Zdroj:"), kIdZdroj);
    combo(zdravi, 2, 2, QStringLiteral("Středisko:"), kIdStred);
    combo(zdravi, 3, 0, QStringLiteral("Činnost:"), kIdCinnost);
    combo(zdravi, 3, 2, QStringLiteral("Zakázka:"), kIdZakazka);
    vpravo->addStretch();
    // A long label breaks onto a second line rather than widening its column.
    for (QLabel* label : findChildren<QLabel*>())
        label->setWordWrap(true);
}

// The controller is filled before the base class does its own initial update, so that update
// already finds the right employee. Step 'd' or 'e' ignores the open state and begins with a
// cleared record. In the other cases the open state is loaded, and without one the controller
// stays as it was constructed.
void CUiKPracovFrm::OnInitialUpdate()
{
    CBoKPracovWiz& data = m_mapa.GetData();
    const char krok = pracovKrok();
    // Tells the controller whether a guided step is running; any non-zero code counts, not just
    // the three handled below.
    data.SetKrok(krok != 0);
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (krok == 'd' || krok == 'e') {
        data.ClearForNew();
        data.MarkModified();
    } else if (stav) {
        // Step '4' differs from a plain load in two ways: the duplicate is reported before the
        // existing employee's data replaces what the controller holds, and the record is marked
        // changed after the load.
        if (krok == '4')
            data.ReportResult(CBoKPracovWiz::kDuplicitaRodnePrijmeni);
        data.LoadFromStroj(stav->GetMzdyStrojRef());
        if (krok == '4')
            data.MarkModified();
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKPracovFrm::ReloadData()
{
    // With no open state the controller keeps its present values.
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav())
        m_mapa.GetData().LoadFromStroj(stav->GetMzdyStrojRef());
}

// Each rule names a control, a rule type and the address of the controller value behind it, then
// optionally a handler, the required flag, a starting state and a length limit. The limits repeat
// those given to the same fields in the constructor, for example 11 for the birth number and 35
// for the surname, so the two have to be changed together.
void CUiKPracovFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKPracovWiz& d = m_mapa.GetData();
    // The address is a part of the controller, so its rules point into the same object as the
    // others.
    CAoKSrazkaAData& a = d.GetAdresa();
    using W = CBoKPracovWiz;
    // Type 22, length 11 and the required flag describe the field for an employee who has a birth
    // number. UpdateControls changes the type and the length when the check box says there is
    // none.
    m_mapa.AddRule(kIdRodneCislo, 22, &d.m_rodneCislo, &W::OnRodneCislo, true, 0, 0, 11);
    m_mapa.AddRule(kIdNemaRodCis, 80, &d.m_nemaRodCis, &W::OnNemaRodCis);
    // Birth date and sex share one handler, so a change of either goes through the same code. They
    // are registered as not required; UpdateControls makes them so for an employee without a birth
    // number.
    m_mapa.AddRule(kIdNarozeni, 11, &d.m_datumNarozeni, &W::OnNarozeniPohlavi, false, 0, 0, 10);
    m_mapa.AddRule(kIdPohlavi, 55, &d.m_pohlavi, &W::OnNarozeniPohlavi);
    m_mapa.AddRule(kIdOsobniCislo, 1, &d.m_osobniCislo, &W::OnOsobniCislo, false, 0, 0, 12);
    m_mapa.AddRule(kIdUtvar, 53, &d.m_utvar, &W::OnUtvar, true);
    // Bound to the second department's name, not its number, and locked from the start.
    // UpdateControls decides later whether it is shown as locked or as disabled.
    m_mapa.AddRule(kIdUtvar2, 1, &d.m_utvar2Nazev, nullptr, false, kStavLocked);
    m_mapa.AddRule(kIdRodnePrijmeni, 21, &d.m_rodnePrijmeni, nullptr, true, 0, 0, 35);
    m_mapa.AddRule(kIdPrijmeni, 21, &d.m_prijmeni, &W::OnPrijmeni, true, 0, 0, 35);
    m_mapa.AddRule(kIdJmeno, 21, &d.m_jmeno, nullptr, true, 0, 0, 24);
    m_mapa.AddRule(kIdTitulPred, 1, &d.m_titulPred, nullptr, false, 0, 0, 35);
    m_mapa.AddRule(kIdTitulZa, 1, &d.m_titulZa, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdMistoNarozeni, 1, &d.m_mistoNarozeni, nullptr, false, 0, 0, 48);
    m_mapa.AddRule(kIdStatNarozeni, 54, &d.m_statNarozeni);
    m_mapa.AddRule(kIdRodinnyStav, 54, &d.m_rodinnyStav);
    m_mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, 0, 0, 48);
    m_mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, 0, 0, 48);
    m_mapa.AddRule(kIdCisDom, 7, &a.cisdom_hod, nullptr, false, 0, 1, 4);
    m_mapa.AddRule(kIdCisDomTyp, 80, &a.m_bEvidencni);
    m_mapa.AddRule(kIdUlice, 21, &a.ulice, &W::OnUlice, false, 0, 0, 48);
    m_mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, 0, 0, 40);
    m_mapa.AddRule(kIdAdresaStat, 54, &a.stat_kod);
    m_mapa.AddRule(kIdObcanstvi, 54, &d.m_obcanstvi);
    m_mapa.AddRule(kIdPrukaz, 1, &d.m_prukaz, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdPas, 1, &d.m_pas, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdJineRodneCislo, 1, &d.m_jineRodneCislo, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdDuchodNarok, 11, &d.m_duchodNarok, &W::OnDuchodNarok, false, 0, 0, 10);
    // The number of children, the way the age is calculated, the age itself and the shift all go
    // to OnDuchodUdaje, because a change in one of them can concern the others.
    m_mapa.AddRule(kIdDeti, 7, &d.m_deti, &W::OnDuchodUdaje, false, 0, 1, 2);
    m_mapa.AddRule(kIdVypocetVeku, 55, &d.m_vypocetVeku, &W::OnDuchodUdaje);
    m_mapa.AddRule(kIdVekNaroku, 28, &d.m_vekNaroku, &W::OnDuchodUdaje, true, 0, 0, 6);
    // The sheet flag is a check box: the required check never stops it.
    m_mapa.AddRule(kIdEldp, 87, &d.m_eldp, nullptr, true);
    m_mapa.AddRule(kIdPosun, 28, &d.m_posun, &W::OnDuchodUdaje, true, 0, 0, 6);
    m_mapa.AddRule(kIdDuchodSplnil, 11, &d.m_duchodSplnil, &W::OnDuchodSplnil, false, 0, 0, 10);
    m_mapa.AddRule(kIdDuchodPobiraOd, 11, &d.m_duchodPobiraOd, &W::OnDuchodPobira, false, 0, 0, 10);
    m_mapa.AddRule(kIdDuchodPobira, 11, &d.m_duchodPobira, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdIdentifikator, 1, &d.m_identifikator, nullptr, false, 0, 0, 50);
    m_mapa.AddRule(kIdDruhDuchodu, 54, &d.m_druhDuchodu);
    m_mapa.AddRule(kIdZdravStav, 54, &d.m_zdravStav);
    m_mapa.AddRule(kIdOzp, 54, &d.m_ozp);
    m_mapa.AddRule(kIdOsamely, 87, &d.m_osamely);
    m_mapa.AddRule(kIdDovolenaOdpr, 87, &d.m_dovolenaOdpr);
    m_mapa.AddRule(kIdZdroj, 53, &d.m_zdroj);
    m_mapa.AddRule(kIdStred, 53, &d.m_stred);
    m_mapa.AddRule(kIdCinnost, 53, &d.m_cinnost);
    m_mapa.AddRule(kIdZakazka, 53, &d.m_zakazka);
    // Each of these questions is tied to the field it is about: two to the birth number, one to
    // the personal number.
    m_mapa.SetMessageControl(CBoKPracovWiz::kDotazKontrolniCislice, kIdRodneCislo);
    m_mapa.SetMessageControl(CBoKPracovWiz::kDotazDodatecneRodneCislo, kIdRodneCislo);
    m_mapa.SetMessageControl(CBoKPracovWiz::kDotazBezOsobnihoCisla, kIdOsobniCislo);
}

// Works out every state afresh from the controller's values, with no memory of the previous call,
// so it can be run again after any change.
void CUiKPracovFrm::UpdateControls()
{
    CBoKPracovWiz& d = m_mapa.GetData();
    const qint32 utvar = d.m_utvar;
    const qint32 druhy = d.m_utvar2;
    const bool nema = d.m_nemaRodCis != 0;
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    // The condition is false only when both departments are set and differ. Departments 5 and 7
    // give false, while 5 and 5, or 5 and 0, give true, as there is then no separate second
    // department to show.
    m_mapa.SetLockedOrDisabled(kIdUtvar2, !(utvar != 0 && druhy != 0 && utvar != druhy));
    umistitUtvary(d.IsUtvaryVymenene());
    // With a birth number the field takes 11 characters under rule type 22. Without one it takes
    // 10 under type 1, the type also used for plain texts such as the titles.
    m_mapa.SetMaxLength(kIdRodneCislo, !nema, 11, 10);
    m_mapa.SetRuleType(kIdRodneCislo, !nema, 22, 1);
    // Date and sex can be entered only when there is no birth number, and are required in just
    // that case further down. The two conditions must stay opposite, or a disabled field could be
    // required.
    m_mapa.SetDisabled(kIdNarozeni, !nema);
    m_mapa.SetDisabled(kIdPohlavi, !nema);
    // An orientation number needs a street, so an empty street closes the field.
    m_mapa.SetDisabled(kIdOrient, d.GetAdresa().ulice.isEmpty());
    // Stays false while no department is chosen or there is no open state, which leaves the box
    // free for a first choice.
    bool utvarZamcen = false;
    if (utvar != 0 && stav) {
        // True when exactly one of the two departments is in group 1. It locks the box only
        // together with m_meziUzaverkami, whereas a department that is not accessible locks it by
        // itself.
        const bool g = druhy != 0 && stav->IsUtvarSkupina1(utvar) != stav->IsUtvarSkupina1(druhy);
        utvarZamcen = (d.m_meziUzaverkami && g) || !stav->IsUtvarPristupny(utvar);
    }
    m_mapa.SetDisabled(kIdUtvar, utvarZamcen);
    // A firm without departments leaves the box without a single item, and an empty box is
    // not marked as an empty edit is: the required check would refuse the form without a
    // word. The controller's check then says that the department is missing.
    const auto* utvary = qobject_cast<const QComboBox*>(GetDlgItem(this, kIdUtvar));
    // If no combo box is found under the id, the field stays required.
    m_mapa.SetRequired(kIdUtvar, !utvary || utvary->count() > 0);
    m_mapa.SetRequired(kIdNarozeni, nema);
    m_mapa.SetRequired(kIdPohlavi, nema);
    // The entitlement date is open in calculation mode 2 alone, and the age in every mode but 0.
    // Mode 2 therefore opens both, mode 0 neither.
    m_mapa.SetDisabled(kIdDuchodNarok, d.m_vypocetVeku != 2);
    m_mapa.SetDisabled(kIdVekNaroku, d.m_vypocetVeku == 0);
    // An empty date has the status null and an impossible one the status invalid, so the start of
    // payment opens only when both dates are really filled in.
    const bool datumy = d.m_duchodNarok.GetStatus() == COleDateTime::valid &&
                        d.m_duchodSplnil.GetStatus() == COleDateTime::valid;
    m_mapa.SetDisabled(kIdDuchodPobiraOd, !datumy);
}

// Reads the department's present column from the grid instead of remembering the last order, so
// repeated calls with the same flag change nothing. With the flag set, a department found in
// column 1 moves to 3 and the other box to 1; the next call finds it in 3 and returns. The label
// in column 0 does not move.
void CUiKPracovFrm::umistitUtvary(bool vymenene)
{
    QWidget* utvar = GetDlgItem(this, kIdUtvar);
    QWidget* druhy = GetDlgItem(this, kIdUtvar2);
    if (!m_pOsoba || !utvar || !druhy)
        return;
    // The row's department cell follows the label "Útvar:", the other one stands beside it.
    constexpr int kRadek = 3;
    constexpr int kVlevo = 1;
    constexpr int kVpravo = 3;
    const int sloupecUtvaru = vymenene ? kVpravo : kVlevo;
    int radek = 0;
    int sloupec = 0;
    int vyska = 0;
    int sirka = 0;
    m_pOsoba->getItemPosition(m_pOsoba->indexOf(utvar), &radek, &sloupec, &vyska, &sirka);
    if (sloupec == sloupecUtvaru)
        return;
    // Both boxes leave the grid before either is put back, since QGridLayout accepts two widgets
    // in one cell and would draw them over each other. Removing a widget from the layout does not
    // delete it or change its parent.
    m_pOsoba->removeWidget(utvar);
    m_pOsoba->removeWidget(druhy);
    m_pOsoba->addWidget(utvar, kRadek, sloupecUtvaru);
    m_pOsoba->addWidget(druhy, kRadek, vymenene ? kVlevo : kVpravo);
}
