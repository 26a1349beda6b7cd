/*
 * Builds the form that hands an employee over to another clerk and binds its controls to the
 * CBoKPpredWiz object held in m_mapa. The constructor creates the widgets first, gives them their
 * ids and then fills the data from the payroll engine. RegisterControls ties each id to a member
 * of that data, and UpdateControls derives lengths, enabled states and visibility from it. On
 * closing, done wipes the password from both the field and the data.
 */
#include "app/CUiKPpredDlg.h"

#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZruseniOkno.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// The base is initialized before m_mapa, which matters because GetOkno and Kontext are already
// called to construct the map.
CUiKPpredDlg::CUiKPpredDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Předání pracovníka jiné účetní"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(ZruseniNadpis(
        this, QStringLiteral("Úplné předání pracovníka do kompetence jiné účetní, od okamžiku "
                             "předání může pracovníkovi zadávat, opravovat a prohlížet údaje "
                             "pouze mzdová účetní. Varianta předání se sdílením umožňuje až do "
                             "konce měsíce opravy oběma účetními.")));

    auto* mrizka = new QGridLayout;
    // The lambda leaves every combo box empty; it only places the box in the grid under its id, by
    // which RegisterControls binds it later.
    const auto combo = [&](int radek, int sloupecMrizky, const QString& popis, int id) {
        PridatPole(this, mrizka, radek, sloupecMrizky, popis, new QComboBox, id);
    };
    combo(0, 0, QStringLiteral("Předávající účetní:"), kIdPredavajici);
    combo(0, 2, QStringLiteral("Zařazen v útvaru:"), kIdUtvar);
    combo(1, 0, QStringLiteral("Přebírající účetní:"), kIdPrebirajici);
    combo(1, 2, QStringLiteral("Zařadit do útvaru:"), kIdCilUtvar);
    sloupec->addLayout(mrizka);

    // The group box is kept in a member because UpdateControls shows or hides it as a whole.
    m_pVarianty = new QGroupBox(QStringLiteral("Předání pracovníka jiné účetní"), this);
    auto* varianty = new QVBoxLayout(m_pVarianty);
    const auto radio = [&](const QString& text, int id) {
        // The group box is the parent of both buttons, so Qt treats them as one exclusive choice
        // and hides them together with the box.
        auto* tlacitko = new QRadioButton(text, m_pVarianty);
        SetDlgCtrlID(tlacitko, id);
        varianty->addWidget(tlacitko);
    };
    radio(QStringLiteral("Okamžité předání jiné účetní. K pracovníkovi ztratíte přístup ihned "
                         "po potvrzení operace tlačítkem „Předat“."),
          kIdOkamzite);
    radio(QStringLiteral("Předání pracovníka ke sdílenému přístupu jiné účetní. K pracovníkovi "
                         "ztrácíte přístup až po provedení měsíční uzávěrky."),
          kIdSdilene);
    sloupec->addWidget(m_pVarianty);

    auto* osoba = new QGridLayout;
    PridatEdit(this, osoba, 0, 0, QStringLiteral("Příjmení, jméno:"), kIdTitulPred, 0);
    PridatEdit(this, osoba, 0, 1, QString(), kIdPrijmeni, 0);
    PridatEdit(this, osoba, 0, 2, QString(), kIdJmeno, 0);
    PridatEdit(this, osoba, 0, 3, QString(), kIdTitulZa, 0);
    PridatEdit(this, osoba, 1, 0, QStringLiteral("Rodné číslo:"), kIdRodneCislo, 11);
    QLineEdit* heslo =
        PridatEdit(this, osoba, 2, 0, QStringLiteral("Heslo uživatele:"), kIdHeslo, 0);
    heslo->setEchoMode(QLineEdit::Password);
    sloupec->addLayout(osoba);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Předat"), kIdOk, true);
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Storno"), kIdCancel, false);
    sloupec->addLayout(tlacitka);

    // The data comes from the engine before any rule exists; RegisterControls later takes the
    // addresses of these same members, so the object must stay in place as long as the map uses
    // them.
    CBoKPpredWiz& data = m_mapa.GetData();
    data.InitFromStroj(stroj);
    data.SetOkno(GetOkno());
}

// The clerk handing over, the present department and the personal data are registered with
// kStavDisabled because they are only shown. The receiving clerk, the target department and the
// password are the entries left to the user.
void CUiKPpredDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPpredWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdPredavajici, 53, &d.m_predavajici, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdUtvar, 53, &d.m_utvar, nullptr, false, kStavDisabled);
    // This is the one rule here that names a handler, OnPrebirajici; the target department on the
    // next row belongs to the clerk chosen in this one.
    m_mapa.AddRule(kIdPrebirajici, 53, &d.m_prebirajici, &CBoKPpredWiz::OnPrebirajici, true);
    m_mapa.AddRule(kIdCilUtvar, 53, &d.m_cilUtvar, nullptr, true);
    // The variants stay hidden: the hand-over is always the immediate one.
    m_mapa.AddRule(kIdOkamzite, 81, &d.m_varianta, nullptr, false, kStavLocked, 0);
    // Both radio buttons share m_varianta, and the second names the first, kIdOkamzite, in its
    // last argument.
    m_mapa.AddRule(kIdSdilene, 81, &d.m_varianta, nullptr, false, kStavLocked, kIdOkamzite);
    m_mapa.AddRule(kIdTitulPred, 1, &d.m_titulPred, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPrijmeni, 1, &d.m_prijmeni, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdJmeno, 1, &d.m_jmeno, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdTitulZa, 1, &d.m_titulZa, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdRodneCislo, 22, &d.m_rodneCislo, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdHeslo, 1, &d.m_heslo, nullptr, true);
}

void CUiKPpredDlg::UpdateControls()
{
    const CBoKPpredWiz& d = m_mapa.GetData();
    const bool maCislo = d.m_nemaRodCis == 0;
    // The birth number field has two forms, chosen by m_nemaRodCis. At zero the values are length
    // 11 and rule type 22, otherwise length 10 and type 1, which the name fields use as well.
    m_mapa.SetMaxLength(kIdRodneCislo, maCislo, 11, 10);
    m_mapa.SetRuleType(kIdRodneCislo, maCislo, 22, 1);
    // IsCilMozny governs two controls: the target department opens with it, while the hand-over
    // button also needs data that is not read-only.
    m_mapa.SetDisabled(kIdCilUtvar, !d.IsCilMozny());
    if (QWidget* predat = GetDlgItem(this, kIdOk))
        predat->setEnabled(d.IsCilMozny() && !d.IsReadOnly());
    // The group box goes with its hidden buttons.
    m_pVarianty->setVisible(m_mapa.GetRuleState(kIdOkamzite) != kStavLocked);
}

void CUiKPpredDlg::done(int vysledek)
{
    // The field and the data each hold the password, so both are emptied. This happens before the
    // base closes the dialog, so code that runs after exec can no longer read it from either
    // place.
    if (auto* heslo = qobject_cast<QLineEdit*>(GetDlgItem(this, kIdHeslo)))
        heslo->clear();
    m_mapa.GetData().VymazatHeslo();
    CUiXKontrolaDlg::done(vysledek);
}
