/*
 * Edits the premium corrections of a social or health insurance item, new or existing, for a
 * relation or for the whole employee month. The calculation kind of the item's code picks the
 * template, and that choice steers the rest: only template kIdd gets the correction fields, their
 * rules and their locks. Each public constructor picks the template, initialises the controller
 * and calls Sestavit. UpdateControls then locks the corrections where IsOpravyZamceny says so, and
 * OnInitDialog sets the title and attaches the bar.
 */
#include "forms/CUiKSoczdrDlg.h"

#include "common/VypocetCisla.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>

namespace {

// The template for codes of another calculation kind; Sestavit gives it just the button row.
constexpr int kSoczdrIddJina = 13005;

int soczdrSablona(const CBoFormKontext& kontext, quint16 kod)
{
    // The time state is tested first, so the item table is asked only when there is one. Without
    // it the other template is used, whatever the code.
    const bool pojisteni = kontext.GetCasovyStav() &&
                           kontext.GetSlozkyStav().GetVypocet(kod) == Vypocet::DANE_POJISTENI;
    return pojisteni ? CUiKSoczdrDlg::kIdd : kSoczdrIddJina;
}

} // namespace

CUiKSoczdrDlg::CUiKSoczdrDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

// A new item of a relation. Navigation is turned on only by the two constructors that open an
// existing item.
CUiKSoczdrDlg::CUiKSoczdrDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                             quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSoczdrDlg(soczdrSablona(kontext, kod), kontext, parent)
{
    m_mapa.GetData().InitNewPomer(pomery, pomer, kod);
    Sestavit();
}

// The template must be known before the body runs, so the code is read from the item here; a null
// item counts as code 0.
CUiKSoczdrDlg::CUiKSoczdrDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                             CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSoczdrDlg(soczdrSablona(kontext, polozka ? polozka->kod : 0), kontext, parent)
{
    m_mapa.GetData().InitEditPomer(pomery, pomer, polozka);
    SetNavigace(true);
    Sestavit();
}

CUiKSoczdrDlg::CUiKSoczdrDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSoczdrDlg(soczdrSablona(kontext, kod), kontext, parent)
{
    m_mapa.GetData().InitNew(kod);
    Sestavit();
}

CUiKSoczdrDlg::CUiKSoczdrDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSoczdrDlg(soczdrSablona(kontext, polozka ? polozka->kod : 0), kontext, parent)
{
    m_mapa.GetData().InitEdit(polozka);
    SetNavigace(true);
    Sestavit();
}

void CUiKSoczdrDlg::Sestavit()
{
    auto* sloupec = new QVBoxLayout(this);
    // The template id decides which controls exist. RegisterControls and UpdateControls make the
    // same test, and the three must stay in step, or rules would refer to controls that were not
    // built.
    if (GetTemplateId() == kIdd) {
        auto* mrizka = new QGridLayout;
        sloupec->addLayout(mrizka);
        PridatEdit(this, mrizka, 0, 0,
                   QStringLiteral("Oprava pojistného za pracovníka (+/-) [Kč]:"), kIdOpravaPrac, 0);
        PridatEdit(this, mrizka, 1, 0,
                   QStringLiteral("Oprava pojistného za zaměstnavatele (+/-) [Kč]:"), kIdOpravaZam,
                   0);
        QLineEdit* zaklad =
            PridatEdit(this, mrizka, 2, 0, QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad, 0);
        // The base is a computed value: it can be read but not typed, and the Tab key skips it.
        // Its rule is registered as disabled too.
        zaklad->setReadOnly(true);
        zaklad->setFocusPolicy(Qt::NoFocus);
        auto* skupina = new QGroupBox(QStringLiteral("Přeplatek pojistného"), this);
        auto* obsah = new QVBoxLayout(skupina);
        auto* zuctovat = new QCheckBox(QStringLiteral("Zúčtovat záporné pojistné"), skupina);
        SetDlgCtrlID(zuctovat, kIdZuctovat);
        obsah->addWidget(zuctovat);
        sloupec->addWidget(skupina);
        auto* trvale = new QCheckBox(QStringLiteral("Trvale"), this);
        SetDlgCtrlID(trvale, kIdTrvale);
        sloupec->addWidget(trvale);
        auto* naklady = new QGridLayout;
        sloupec->addLayout(naklady);
        PridatPole(this, naklady, 0, 0, QStringLiteral("Středisko:"), new QComboBox, kIdStred);
        PridatPole(this, naklady, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, kIdZdroj);
        PridatPole(this, naklady, 0, 2, QStringLiteral("Činnost:"), new QComboBox, kIdCinnost);
        PridatPole(this, naklady, 1, 2, QStringLiteral("Zakázka:"), new QComboBox, kIdZakazka);
    }
    sloupec->addStretch();
    sloupec->addLayout(RadekOkStorno(this));
}

void CUiKSoczdrDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    // Another template has none of these controls.
    if (GetTemplateId() != kIdd)
        return;
    CBoKSoczdrWiz& d = m_mapa.GetData();
    // The corrections use members with general names: m_sazba holds the employee's correction,
    // m_pocdal the employer's and m_pocjed the computed base.
    m_mapa.AddRule(kIdOpravaPrac, 5, &d.m_sazba);
    m_mapa.AddRule(kIdOpravaZam, 5, &d.m_pocdal);
    m_mapa.AddRule(kIdZaklad, 5, &d.m_pocjed, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZdroj, 53, &d.m_cisloZdroj);
    m_mapa.AddRule(kIdStred, 53, &d.m_cisloStred);
    m_mapa.AddRule(kIdCinnost, 53, &d.m_cisloCinnost);
    m_mapa.AddRule(kIdZakazka, 53, &d.m_cisloZakazka);
    m_mapa.AddRule(kIdTrvale, 80, &d.m_trvale);
    m_mapa.AddRule(kIdZuctovat, 80, &d.m_zuctovatZaporne);
}

bool CUiKSoczdrDlg::IsOpravyZamceny() const
{
    const CBoKSoczdrWiz& d = m_mapa.GetData();
    const quint16 rok = Kontext().GetCasovyStav() ? Kontext().GetRok() : 0;
    // An employee-level item 3016 in 2010 is locked, as the code matches and the year is not 2008;
    // the same item in 2008 is open, and so is any relation item. With no time state the year is
    // 0, which locks these three codes.
    return !d.IsPomer() && (d.m_kod == 3016 || d.m_kod == 3019 || d.m_kod == 3025) && rok != 2008;
}

void CUiKSoczdrDlg::UpdateControls()
{
    if (GetTemplateId() != kIdd)
        return;
    const bool zamceno = IsOpravyZamceny();
    // The locks are set in both directions on each update, so a field locked earlier opens again
    // when the condition no longer holds.
    for (const int id : {kIdOpravaPrac, kIdOpravaZam, kIdZuctovat})
        m_mapa.SetLocked(id, zamceno);
    // The permanent flag is shown from the item but cannot be changed here, whatever the code or
    // year.
    m_mapa.SetLocked(kIdTrvale, true);
}

bool CUiKSoczdrDlg::OnInitDialog()
{
    const quint16 kod = m_mapa.GetData().m_kod;
    // Without a time state there is no item table to ask, so the name stays empty and the title
    // ends after the slash.
    const QString nazev =
        Kontext().GetCasovyStav() ? Kontext().GetSlozkyStav().GetNazev(kod) : QString();
    const QString titulek = GetTemplateId() == kIdd ? QStringLiteral("Oprava pojistného")
                                                    : QStringLiteral("Zadání daně");
    setWindowTitle(titulek + QStringLiteral(" / ") + nazev);
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The bar is attached once, after the base initialisation, and the result returned is the
    // base's own.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, quint16(m_mapa.GetData().m_kod), Kontext());
    return vysledek;
}
