/*
 * Builds the form for the basic data of one employment relation and binds it to the CBoKXPomerWiz
 * controller held in m_mapa. RegisterControls ties the controls to fields and locks those that do
 * not belong to the year of the period in use. UpdateControls then works out from the controller's
 * values what is locked or disabled, and Obarvit colours the category block. Many rules turn on
 * 2009, so some older and newer controls sit in pairs in one place. OnInitialUpdate starts a new
 * relation in the guided sequence and otherwise loads an existing one.
 */
#include "forms/CUiKXPomerFrm.h"

#include "common/CAoObdobi.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PomerPohledu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <utility>

namespace {

// The colours of the category block: undetermined or failed, the chosen category, a met
// condition.
const QColor kPomerCervena(180, 50, 20);
const QColor kPomerModra(0, 0, 120);
const QColor kPomerZelena(40, 90, 40);

// The period in use: the selected past period when one is open, else the current one.
CAoObdobi pomerObdobi(const CBoFormKontext& kontext)
{
    // Without a time state a default period comes back, so the callers can read the year without a
    // test of their own.
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

// Serves both labels and radio buttons, hence the two text roles. setColor without a colour group
// writes all groups, so a disabled category keeps its colour instead of turning grey. A null
// widget is skipped, which lets callers pass on the result of GetDlgItem unchecked.
void pomerBarva(QWidget* prvek, const QColor& text)
{
    if (!prvek)
        return;
    QPalette paleta = prvek->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::WindowText, text);
    paleta.setColor(QPalette::ButtonText, text);
    prvek->setAutoFillBackground(true);
    prvek->setPalette(paleta);
}

} // namespace

CUiKXPomerFrm::CUiKXPomerFrm(const CBoFormKontext& kontext, QWidget* parent, SkupinaPohledu pohledy)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())),
      m_priznaky(kSkupina, std::move(pohledy))
{
    auto* hlavni = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    hlavni->addLayout(levy, 1);
    hlavni->addLayout(pravy, 1);
    // The helper gets no layout here, unlike in a form with one column, so each group names the
    // column it goes to.
    const MrizkaOkna mrizky(this);
    const auto check = [&](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return mrizky.Pole(m, r, s, QString(), new QCheckBox(popis), id, 3);
    };
    const auto combo = [&](QGridLayout* m, int r, int s, const QString& popis, int id) {
        auto* box = new QComboBox;
        // The lists are still empty at this point; with this policy the box also adapts to entries
        // added after it was first shown.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return mrizky.Pole(m, r, s, popis, box, id, 3);
    };

    // Tab order follows the order the controls are made in.
    QGridLayout* naklady = mrizky.Skupina(levy, QString());
    auto* dovolena = new QPushButton(QStringLiteral("Údaje o dovolené..."));
    // In a dialog, Enter can press an auto-default button; here that would switch the view.
    dovolena->setAutoDefault(false);
    mrizky.Pole(naklady, 0, 2, QString(), dovolena, kIdDovolena);
    connect(dovolena, &QPushButton::clicked, this, [this] { OnPomerDovolena(); });
    combo(naklady, 1, 0, QStringLiteral("Zdroj:"), kIdZdroj);
    combo(naklady, 2, 0, QStringLiteral("Středisko:"), kIdStredisko);
    combo(naklady, 3, 0, QStringLiteral("Činnost:"), kIdCinnost);
    combo(naklady, 4, 0, QStringLiteral("Zakázka:"), kIdZakazka);
    check(naklady, 5, 0, QStringLiteral("Činnost mimo evidenční stav"), kIdMimoEvidenci);
    check(naklady, 6, 0, QStringLiteral("Mimo hromadné zpracování evidence"), kIdMimoHromadne);

    QGridLayout* pomer = mrizky.Skupina(levy, QString());
    mrizky.Edit(pomer, 0, 0, QStringLiteral("Začátek - Konec:"), kIdZacatek, 10);
    mrizky.Edit(pomer, 0, 2, QString(), kIdKonec, 10);
    mrizky.Edit(pomer, 1, 0, QStringLiteral("Nástup v org.:"), kIdNastupOrg, 10);
    mrizky.Edit(pomer, 1, 2, QStringLiteral("Zpracování od:"), kIdZpracovaniOd, 10);
    combo(pomer, 2, 0, QStringLiteral("Druh:"), kIdDruhPomeru);
    mrizky.Edit(pomer, 3, 0, QStringLiteral("Popis:"), kIdPopis, 50, 3);
    check(pomer, 4, 0, QStringLiteral("Stat.orgán jmenovaný (OZP)"), kIdStatOrganOzp);
    check(pomer, 5, 0, QStringLiteral("Statutární orgán obch.s.(ELDP)"), kIdStatOrganEldp);

    QGridLayout* ucast = mrizky.Skupina(levy, QStringLiteral("Účast na pojištění, dani"));
    check(ucast, 0, 0, QStringLiteral("Daňový poplatník"), kIdPoplatnik);
    // Each pair shares its place: exactly one of them is shown for the year.
    check(ucast, 1, 0, QStringLiteral("Pojistné-Sociální"), kIdSocialni);
    check(ucast, 1, 0, QStringLiteral("Pojistné-Důchodové"), kIdDuchodove);
    check(ucast, 2, 0, QStringLiteral("Nemocenské"), kIdNemocenske);
    check(ucast, 3, 0, QStringLiteral("Pojistné-Zdravotní"), kIdZdravotni);
    check(ucast, 4, 0, QStringLiteral("Minimální ZP"), kIdMinimalniZP);
    check(ucast, 5, 0, QStringLiteral("Vypočítat začátek účasti"), kIdVypocitatUcast);

    QGridLayout* soc = mrizky.Skupina(levy, QStringLiteral("Účast na sociálním pojištění"));
    mrizky.Edit(soc, 0, 0, QStringLiteral("Soc.poj. / Účast od:"), kIdUcastSoc, 10);
    mrizky.Edit(soc, 0, 0, QStringLiteral("Důch.poj./ Účast od:"), kIdUcastDuch, 10);
    check(soc, 1, 0, QStringLiteral("Účast na zahraničním pojištění"), kIdZahrSocialni);

    QGridLayout* zdr = mrizky.Skupina(levy, QStringLiteral("Účast na zdravotním pojištění"));
    mrizky.Edit(zdr, 0, 0, QStringLiteral("Zdr.poj.  / Účast od:"), kIdUcastZdr, 10);
    check(zdr, 1, 0, QStringLiteral("Účast na zahraničním pojištění"), kIdZahrZdravotni);
    levy->addStretch();

    QGridLayout* sleva = mrizky.Skupina(pravy, QStringLiteral("Sleva na pojistném"));
    check(sleva, 0, 0, QStringLiteral("Neuplatnit slevu"), kIdNeuplatnitSlevu);
    check(sleva, 1, 0, QStringLiteral("Uplatnit slevu"), kIdUplatnitSlevu);
    check(sleva, 2, 0, QStringLiteral("Bez nároku - výpověď/dohoda"), kIdBezNarokuVypoved);
    check(sleva, 3, 0, QStringLiteral("Bez nároku - délka zaměstnání do 3 kalend.měsíců "),
          kIdBezNarokuDelka);
    mrizky.Edit(sleva, 4, 0, QStringLiteral("Výpověď/Dohoda byla podána dne:"), kIdDatumVypovedi,
                10);

    QGridLayout* dalsi = mrizky.Skupina(pravy, QString());
    // This pair is decided by the year alone: RegisterControls locks one of the two and
    // UpdateControls does not touch them.
    combo(dalsi, 0, 0, QStringLiteral("Činnost   pojištění:"), kIdCinnostPoj);
    combo(dalsi, 0, 0, QStringLiteral("Činnost   pojištění:"), kIdCinnostPoj09);
    check(dalsi, 1, 0, QStringLiteral("Bez nároku na dovolenou"), kIdBezNarokuDovolene);
    mrizky.Edit(dalsi, 2, 0, QStringLiteral("Min.mzda:"), kIdMinMzda, 0);
    dalsi->addWidget(new QLabel(QStringLiteral("[%]"), this), 2, 2);
    check(dalsi, 3, 0, QStringLiteral("Pracovní poměr (Bonus)"), kIdBonus);
    combo(dalsi, 4, 0, QStringLiteral("Důvod nástupu:"), kIdDuvodNastupu);
    combo(dalsi, 5, 0, QStringLiteral("Důvod ukončení:"), kIdDuvodKonce);

    QGridLayout* verdikty = mrizky.Skupina(pravy, QString());
    // One index links a row's caption, its starting text, its id in kIdVerdikt and its entries in
    // m_verdikt and m_verdiktSplnen, so the order of the four rows must be the same in all of
    // them.
    const QString popisy[4] = {QStringLiteral("Rozh.příjem:"), QStringLiteral("Sjedn.délka:"),
                               QStringLiteral("Před.účast:"), QStringLiteral("Účast:")};
    const QString pocatecni[4] = {
        QStringLiteral("ZP----------------"), QStringLiteral("ZD----------------"),
        QStringLiteral("PU----------------"), QStringLiteral("ZU----------------")};
    for (int i = 0; i < 4; ++i)
        mrizky.Pole(verdikty, i, 0, popisy[i], new QLabel(pocatecni[i]), kIdVerdikt[i]);

    const auto kategorie = [&](const QString& titulek) {
        auto* box = new QGroupBox(titulek, this);
        auto* sloupec = new QVBoxLayout(box);
        pravy->addWidget(box);
        return sloupec;
    };
    // addWidget moves the button into its group box. Qt keeps radio buttons exclusive only among
    // children of one parent, so across the two boxes the single choice rests on the rules that
    // join all five to m_kategorie.
    const auto radio = [&](QVBoxLayout* sloupec, const QString& text, int id) {
        auto* button = new QRadioButton(text, this);
        SetDlgCtrlID(button, id);
        sloupec->addWidget(button);
    };
    // The index in kIdKategorie is the value of m_kategorie: 0 and 1 for an agreed length of at
    // least 15 days, 2 to 4 for short employment. UpdateControls and Obarvit rely on this order.
    QVBoxLayout* dlouhe = kategorie(QStringLiteral("Zaměstnání   ( sjednaná délka min.15 dní )"));
    radio(dlouhe, QStringLiteral("Zaměstnání                               (příjem min.2000 Kč)"),
          kIdKategorie[0]);
    radio(dlouhe, QStringLiteral("Zaměstnání malého rozsahu     (příjem < 2000 Kč)"),
          kIdKategorie[1]);
    QVBoxLayout* kratke =
        kategorie(QStringLiteral("Krátkodobé zaměstnání   ( sjednaná délka <15 dní )"));
    radio(kratke, QStringLiteral("Zaměstnání           (příjem min.2000 Kč)"), kIdKategorie[2]);
    radio(kratke, QStringLiteral("Zaměstnání           (příjem < 2000 Kč, bez účasti)"),
          kIdKategorie[3]);
    radio(kratke, QStringLiteral("Zaměstnání           (příjem min.2000 Kč, s účastí)"),
          kIdKategorie[4]);
    pravy->addStretch();
}

void CUiKXPomerFrm::OnInitialUpdate()
{
    CBoKXPomerWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const SkupinaPohledu& pohledy = m_priznaky.GetPohledy();
        // The guided sequence creates a relation instead of looking one up, so m_cisloPomeru is
        // left alone, and the controller is marked changed before the user has typed anything.
        if (IsGuidedStepRunning()) {
            data.NovyPomer(stroj);
            data.MarkModified();
        } else {
            // The number is settled in either mode, but the data is loaded only in browse mode and
            // for a number other than 0. An unset isBrowseMode callback counts as browse mode.
            m_cisloPomeru = PomerSkupiny(stroj, pohledy, m_cisloPomeru, false);
            const bool prohlizeni = !pohledy.isBrowseMode || pohledy.isBrowseMode();
            if (prohlizeni && m_cisloPomeru != 0)
                data.LoadPomer(stroj, stroj.GetPomer(m_cisloPomeru));
        }
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKXPomerFrm::ReloadData()
{
    CBoKXPomerWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // The number comes from the controller because the guided branch of OnInitialUpdate does
        // not set m_cisloPomeru.
        data.LoadPomer(stroj, stroj.GetPomer(data.GetCisloPP()));
    }
}

// kPrvni marks this form's own view and kDruhy the holiday data; OnUpdateCommand passes its two
// command ids in the same order.
void CUiKXPomerFrm::OnPomerZaklUdaje()
{
    m_priznaky.Prepnout(PriznakySkupiny::kPrvni, kCmdSkupina);
}

void CUiKXPomerFrm::OnPomerDovolena()
{
    m_priznaky.Prepnout(PriznakySkupiny::kDruhy, kCmdSkupina);
}

void CUiKXPomerFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKXPomerWiz& d = m_mapa.GetData();
    using W = CBoKXPomerWiz;
    // The year is read once, when the rules are made. For 2008 do2009 is 0 and od2009 is
    // kStavLocked; for 2009 it is the other way round.
    const quint16 rok = pomerObdobi(Kontext()).rok;
    const quint32 do2009 = rok < 2009 ? 0 : kStavLocked;
    const quint32 od2009 = rok < 2009 ? kStavLocked : 0;
    m_mapa.AddRule(kIdDovolena, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdZdroj, 53, &d.m_zdroj);
    m_mapa.AddRule(kIdStredisko, 53, &d.m_stredisko);
    m_mapa.AddRule(kIdCinnost, 53, &d.m_cinnost);
    m_mapa.AddRule(kIdZakazka, 53, &d.m_zakazka);
    m_mapa.AddRule(kIdMimoEvidenci, 80, &d.m_mimoEvidenci);
    m_mapa.AddRule(kIdMimoHromadne, 80, &d.m_mimoHromadne);
    m_mapa.AddRule(kIdZacatek, 11, &d.m_zacatek, &W::OnZacatek, true, 0, 0, 10);
    m_mapa.AddRule(kIdNastupOrg, 11, &d.m_nastupOrg, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonec, 11, &d.m_konec, &W::OnKonec, false, 0, 0, 10);
    m_mapa.AddRule(kIdZpracovaniOd, 11, &d.m_zpracovaniOd, &W::OnZpracovaniOd, true, kStavDisabled,
                   0, 10);
    m_mapa.AddRule(kIdDruhPomeru, 54, &d.m_druhPomeru, &W::OnDruhPomeru);
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, true, 0, 0, 50);
    // Open up to and including 2004, while the bonus check box further down is open for 2006
    // alone.
    m_mapa.AddRule(kIdStatOrganOzp, 80, &d.m_statOrganOzp, nullptr, false,
                   rok < 2005 ? 0 : kStavLocked);
    m_mapa.AddRule(kIdStatOrganEldp, 80, &d.m_statOrganEldp);
    m_mapa.AddRule(kIdPoplatnik, 80, &d.m_poplatnik);
    // Both check boxes are bound to m_socialni but have handlers of their own. The year locks one
    // of them, so only one is in use for the field.
    m_mapa.AddRule(kIdSocialni, 80, &d.m_socialni, &W::OnSocialni, false, do2009);
    m_mapa.AddRule(kIdDuchodove, 80, &d.m_socialni, &W::OnDuchodove, false, od2009);
    m_mapa.AddRule(kIdNemocenske, 80, &d.m_nemocenske, &W::OnNemocenske, false, od2009);
    m_mapa.AddRule(kIdZdravotni, 80, &d.m_zdravotni, &W::OnZdravotni);
    m_mapa.AddRule(kIdMinimalniZP, 80, &d.m_minimalniZP);
    m_mapa.AddRule(kIdVypocitatUcast, 80, &d.m_vypocitatUcast, &W::OnVypocitatUcast);
    m_mapa.AddRule(kIdUcastSoc, 11, &d.m_ucastSoc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdUcastDuch, 11, &d.m_ucastDuch, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdUcastZdr, 11, &d.m_ucastZdr, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdZahrSocialni, 80, &d.m_zahrSocialni, &W::OnZahrSocialni);
    m_mapa.AddRule(kIdZahrZdravotni, 80, &d.m_zahrZdravotni, &W::OnZahrZdravotni);
    m_mapa.AddRule(kIdNeuplatnitSlevu, 80, &d.m_neuplatnitSlevu, &W::OnNeuplatnitSlevu);
    m_mapa.AddRule(kIdUplatnitSlevu, 80, &d.m_uplatnitSlevu, &W::OnUplatnitSlevu);
    m_mapa.AddRule(kIdBezNarokuVypoved, 80, &d.m_bezNarokuVypoved, &W::OnBezNarokuSlevy);
    m_mapa.AddRule(kIdBezNarokuDelka, 80, &d.m_bezNarokuDelka, &W::OnBezNarokuSlevy);
    m_mapa.AddRule(kIdDatumVypovedi, 11, &d.m_datumVypovedi, &W::OnDatumVypovedi, false, 0, 0, 10);
    m_mapa.AddRule(kIdCinnostPoj, 55, &d.m_cinnostPoj, &W::OnCinnostPoj, true, do2009);
    m_mapa.AddRule(kIdCinnostPoj09, 55, &d.m_cinnostPoj09, &W::OnCinnostPoj09, true, od2009);
    m_mapa.AddRule(kIdBezNarokuDovolene, 80, &d.m_bezNarokuDovolene, &W::OnBezNarokuDovolene);
    m_mapa.AddRule(kIdMinMzda, 10, &d.m_minMzda, &W::OnMinMzda);
    m_mapa.AddRule(kIdBonus, 80, &d.m_bonus, nullptr, false, rok == 2006 ? 0 : kStavLocked);
    m_mapa.AddRule(kIdDuvodNastupu, 54, &d.m_duvodNastupu);
    m_mapa.AddRule(kIdDuvodKonce, 54, &d.m_duvodKonce);
    for (int i = 0; i < 4; ++i)
        m_mapa.AddRule(kIdVerdikt[i], 86, &d.m_verdikt[i]);
    // Only the first button is bound to a field; the other four pass its id instead, so that
    // together they give one value from 0 to 4. The value -1, tested in Obarvit, means that no
    // category is determined.
    m_mapa.AddRule(kIdKategorie[0], 81, &d.m_kategorie, &W::OnKategorie);
    for (int i = 1; i < 5; ++i)
        m_mapa.AddRule(kIdKategorie[i], 81, {}, &W::OnKategorie, false, 0, kIdKategorie[0]);
    // Links the refusal code to the start date; the end of UpdateControls looks the control up by
    // that code to move the focus there.
    m_mapa.SetMessageControl(CBoKXPomerWiz::kBezZacatku, kIdZacatek);
}

void CUiKXPomerFrm::UpdateControls()
{
    const CBoKXPomerWiz& d = m_mapa.GetData();
    const CAoObdobi obdobi = pomerObdobi(Kontext());
    const bool novy = obdobi.rok >= 2009;
    const bool rok2009 = JeRok2009PredSrpnem(obdobi) || JeRok2009OdSrpna(obdobi);
    const bool socialni = d.m_socialni != 0;
    const bool nemocenske = d.m_nemocenske != 0;
    const bool zdravotni = d.m_zdravotni != 0;
    const bool vypocitat = d.m_vypocitatUcast != 0;
    // The reason for the end can be chosen only with a valid end date; any other status of the
    // date closes the list.
    m_mapa.SetDisabled(kIdDuvodKonce, d.m_konec.GetStatus() != COleDateTime::valid);
    m_mapa.SetLocked(kIdSocialni, novy);
    m_mapa.SetLocked(kIdDuchodove, !novy);
    // Dependent choices follow their parent. Sickness and foreign social insurance need both
    // social participation and a year from 2009 on, so in 2010 with m_socialni 0 they are
    // disabled. The minimum for health insurance needs health participation, whatever the year.
    m_mapa.SetDisabled(kIdNemocenske, !(novy && socialni));
    m_mapa.SetDisabled(kIdMinimalniZP, !zdravotni);
    m_mapa.SetDisabled(kIdZahrSocialni, !(novy && socialni));
    m_mapa.SetDisabled(kIdZahrZdravotni, !(novy && zdravotni));
    // The discount needs social participation and a period that one of the two helpers for 2009
    // accepts; otherwise all four boxes are disabled together.
    for (const int id :
         {kIdUplatnitSlevu, kIdNeuplatnitSlevu, kIdBezNarokuVypoved, kIdBezNarokuDelka})
        m_mapa.SetDisabled(id, !(rok2009 && socialni));
    // The two flags are exact opposites, so one start date is always left. For 2008 it is the
    // social one; for 2010 it is the social one with sickness insurance and the pension one
    // without it.
    const bool skrytSoc = novy && !nemocenske;
    const bool skrytDuch = !novy || nemocenske;
    // With the calculation switched on, the start dates are not meant for typing: the same two
    // flags go through SetLockedOrDisabled, and the health date further down is disabled.
    if (vypocitat) {
        m_mapa.SetLockedOrDisabled(kIdUcastSoc, skrytSoc);
        m_mapa.SetLockedOrDisabled(kIdUcastDuch, skrytDuch);
    } else {
        m_mapa.SetLocked(kIdUcastSoc, skrytSoc);
        m_mapa.SetLocked(kIdUcastDuch, skrytDuch);
    }
    m_mapa.SetDisabled(kIdNastupOrg, vypocitat);
    m_mapa.SetDisabled(kIdUcastZdr, vypocitat);
    m_mapa.SetDisabled(kIdDovolena, IsGuidedStepRunning());

    const bool pojisten = nemocenske && novy;
    // The status is tested first, so the year is not read from a date that is not valid.
    const bool od2009 =
        d.m_zacatek.GetStatus() == COleDateTime::valid && d.m_zacatek.GetYear() >= 2009;
    // The short categories open for a relation that starts in 2009 or later and is agreed for less
    // than 15 days. They also stay open while one of them, 2 to 4, is chosen; otherwise a change
    // of the length would disable the button that is selected.
    const bool kratke = (!d.IsDelkaMin15Dni() && od2009) || d.m_kategorie > 1;
    if (pojisten) {
        m_mapa.SetDisabled(kIdKategorie[0], false);
        m_mapa.SetDisabled(kIdKategorie[1], false);
        for (int i = 2; i < 5; ++i)
            m_mapa.SetDisabled(kIdKategorie[i], !kratke);
        for (const int i : {0, 1, 3})
            m_mapa.SetLocked(kIdVerdikt[i], false);
        // The row on earlier participation belongs to category 2 alone, the short employment with
        // an income of at least 2000 Kč. With category 3 it is locked while the other three rows
        // stay.
        m_mapa.SetLocked(kIdVerdikt[2], d.m_kategorie != 2);
    } else {
        // Before 2009 or without sickness insurance the categories do not apply, so all five
        // buttons are disabled and all four rows locked.
        for (const int id : kIdKategorie)
            m_mapa.SetDisabled(id, true);
        for (const int id : kIdVerdikt)
            m_mapa.SetLocked(id, true);
    }
    // A disabled Qt widget takes no focus, so the step below has to follow the decisions on all
    // states. A code of 0, or one with no control linked to it, leaves the focus where it is.
    Obarvit();
    // A refused value: its message has been shown, the focus goes to the field it names.
    if (const int kod = m_mapa.GetData().TakeOdmitnuto())
        if (const int id = m_mapa.GetMessageControl(kod))
            if (QWidget* pole = GetDlgItem(this, id))
                pole->setFocus();
}

void CUiKXPomerFrm::Obarvit()
{
    const CBoKXPomerWiz& d = m_mapa.GetData();
    for (int i = 0; i < 5; ++i) {
        // With -1 all five buttons turn red. With 3 the fourth button is blue and the other four
        // black, which also clears the colour of an earlier choice.
        const QColor barva = d.m_kategorie == -1  ? kPomerCervena
                             : d.m_kategorie == i ? kPomerModra
                                                  : QColor(Qt::black);
        pomerBarva(GetDlgItem(this, kIdKategorie[i]), barva);
    }
    // Two colours are enough here: a row whose flag is not set is red, whatever the reason.
    for (int i = 0; i < 4; ++i)
        pomerBarva(GetDlgItem(this, kIdVerdikt[i]),
                   d.m_verdiktSplnen[i] ? kPomerZelena : kPomerCervena);
}

bool CUiKXPomerFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    return m_priznaky.StavPrikazu(prikaz, kCmdZaklUdaje, kCmdDovolena, !IsGuidedStepRunning(),
                                  povolen, zaskrtnut);
}

// The holiday button and kCmdDovolena end in the same method, so both set the same flag. False
// means that the command is neither of the two.
bool CUiKXPomerFrm::OnCommand(int prikaz)
{
    if (prikaz == kCmdZaklUdaje) {
        OnPomerZaklUdaje();
        return true;
    }
    if (prikaz == kCmdDovolena) {
        OnPomerDovolena();
        return true;
    }
    return false;
}
