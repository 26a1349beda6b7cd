/*
 * Edits the tax and insurance settings of one employment relation, with the values held in the
 * controller inside m_mapa. The constructor builds the form and has the controller load the
 * relation; RegisterControls then binds each control to a controller field and sets its starting
 * state. UpdateControls works out from the current values what is locked or disabled and ends by
 * calling Obarvit, which colours the kinds of employment and the condition texts. Many of these
 * decisions turn on the controller's IsOd2009, which swaps the social insurance controls that can
 * be used.
 */
#include "forms/CUiKDanPPomDlg.h"

#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "platform/COleDateTimeInline.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Red marks a kind of employment not yet determined or a condition text not flagged green; blue
// marks the chosen kind.
const QColor kCervena(180, 50, 20);
const QColor kModra(0, 0, 120);
const QColor kZelena(40, 90, 40);

// Starts from the control's own palette, so its other colours stay. Both text roles are set
// because the one used for a caption can depend on the control and the style. A missing control is
// skipped.
void barvaTextu(QWidget* prvek, const QColor& barva)
{
    if (!prvek)
        return;
    QPalette paleta = prvek->palette();
    paleta.setColor(QPalette::WindowText, barva);
    paleta.setColor(QPalette::ButtonText, barva);
    prvek->setPalette(paleta);
}

} // namespace

// The map gets no separate data object, since the rules bind straight to fields of the controller.
CUiKDanPPomDlg::CUiKDanPPomDlg(CBoMzdyStroj& stroj, quint16 cisloPP, CBoPracMes* mesic,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Pracovní poměr - daň, pojištění"));
    auto* hlavni = new QVBoxLayout(this);
    auto* sloupce = new QHBoxLayout;
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    sloupce->addLayout(levy);
    sloupce->addLayout(pravy);
    // Adds a titled box to the given column and returns its grid, which the helpers below fill by
    // row and column.
    const auto skupina = [this](const QString& titulek, QVBoxLayout* kam) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        kam->addWidget(box);
        return mrizka;
    };
    const auto pole = [this](QGridLayout* m, int r, int s, const QString& popis, QWidget* prvek,
                             int id, int sirka = 1) {
        return PridatPole(this, m, r, s, popis, prvek, id, sirka);
    };
    const auto edit = [this](QGridLayout* m, int r, int s, const QString& popis, int id,
                             int delka) { return PridatEdit(this, m, r, s, popis, id, delka); };
    // A text line the controller fills in: a label three cells wide that paints its own
    // background.
    const auto text = [&](QGridLayout* m, int r, const QString& popis, int id) {
        pole(m, r, 0, popis, new QLabel, id, 3)->setAutoFillBackground(true);
    };

    // Tab order follows the order the controls are made in.
    QGridLayout* pomer = skupina(QString(), levy);
    edit(pomer, 0, 0, QStringLiteral("Pracovní poměr:"), kIdText, 50);
    edit(pomer, 1, 0, QStringLiteral("Začátek-Konec:"), kIdZacatek, 10);
    edit(pomer, 1, 2, QString(), kIdKonec, 10);
    pole(pomer, 2, 0, QStringLiteral("Důvod ukončení:"), new QComboBox, kIdDuvodKonce, 3);

    QGridLayout* dan = skupina(QStringLiteral("Účast na pojištění, dani"), levy);
    pole(dan, 0, 0, QString(), new QCheckBox(QStringLiteral("Daňový poplatník")), kIdDan);
    pole(dan, 1, 0, QString(), new QCheckBox(QStringLiteral("Pracovní poměr (Bonus)")), kIdBonus);
    edit(dan, 2, 0, QStringLiteral("Min.mzda:"), kIdMinMzda, 6);
    dan->addWidget(new QLabel(QStringLiteral("[%]"), this), 2, 2);

    QGridLayout* soc = skupina(QStringLiteral("Účast na sociálním pojištění"), levy);
    pole(soc, 0, 0, QString(), new QCheckBox(QStringLiteral("Pojistné-Sociální")), kIdSocialni);
    pole(soc, 1, 0, QString(), new QCheckBox(QStringLiteral("Pojistné-Důchodové")), kIdDuchodove);
    pole(soc, 2, 0, QString(), new QCheckBox(QStringLiteral("Nemocenské")), kIdNemocenske);
    pole(soc, 3, 0, QString(), new QCheckBox(QStringLiteral("Účast na zahraničním pojištění")),
         kIdZahrSoc);
    pole(soc, 4, 0, QString(), new QCheckBox(QStringLiteral("Statutární orgán obch.s.(ELDP)")),
         kIdStatutar);
    pole(soc, 5, 0, QStringLiteral("Činnost   pojištění:"), new QComboBox, kIdCinnost, 3);
    text(soc, 6, QStringLiteral("Rozh.příjem:"), kIdTextPrijem);
    text(soc, 7, QStringLiteral("Sjedn.délka:"), kIdTextDelka);
    text(soc, 8, QStringLiteral("Účast:"), kIdTextUcast);
    text(soc, 9, QStringLiteral("Před.účast:"), kIdTextPredchozi);
    pole(soc, 10, 0, QString(), new QCheckBox(QStringLiteral("Vypočítat začátek účasti")),
         kIdVypocitat);
    edit(soc, 11, 0, QStringLiteral("Nástup v org.:"), kIdNastupOrg, 10);
    edit(soc, 12, 0, QStringLiteral("Soc.poj. / Účast od:"), kIdSocOd, 10);
    edit(soc, 13, 0, QStringLiteral("Důch.poj./ Účast od:"), kIdDuchOd, 10);

    QGridLayout* zdr = skupina(QStringLiteral("Účast na zdravotním pojištění"), pravy);
    pole(zdr, 0, 0, QString(), new QCheckBox(QStringLiteral("Pojistné-Zdravotní")), kIdZdravotni);
    pole(zdr, 1, 0, QString(), new QCheckBox(QStringLiteral("Minimální ZP")), kIdMinZP);
    pole(zdr, 2, 0, QString(), new QCheckBox(QStringLiteral("Účast na zahraničním pojištění")),
         kIdZahrZdr);
    edit(zdr, 3, 0, QStringLiteral("Zdr.poj.  / Účast od:"), kIdZdrOd, 10);

    QGridLayout* sleva = skupina(QStringLiteral("Sleva na pojistném"), pravy);
    pole(sleva, 0, 0, QString(), new QCheckBox(QStringLiteral("Uplatnit slevu")), kIdUplatnit);
    pole(sleva, 1, 0, QString(), new QCheckBox(QStringLiteral("Neuplatnit slevu")), kIdNeuplatnit);
    pole(sleva, 2, 0, QString(),
         new QCheckBox(QStringLiteral("Bez nároku - délka zaměstnání do 3 kalend.měsíců ")),
         kIdBezDelka);
    pole(sleva, 3, 0, QString(), new QCheckBox(QStringLiteral("Bez nároku - výpověď/dohoda")),
         kIdBezVypoved);
    edit(sleva, 4, 0, QStringLiteral("Výpověď/Dohoda byla podána dne:"), kIdVypoved, 10);

    // The position in this array is the value of m_druh: 0 and 1 are the kinds agreed for at least
    // 15 days, 2 to 4 the short-term ones. The loop below and the tests in UpdateControls depend
    // on this order.
    const char16_t* druhy[] = {
        u"Zaměstnání                               (příjem min.2000 Kč)",
        u"Zaměstnání malého rozsahu     (příjem < 2000 Kč)",
        u"Zaměstnání           (příjem min.2000 Kč)",
        u"Zaměstnání           (příjem < 2000 Kč, bez účasti)",
        u"Zaměstnání           (příjem min.2000 Kč, s účastí)",
    };
    QGridLayout* dlouhe =
        skupina(QStringLiteral("Zaměstnání   ( sjednaná délka min.15 dní )"), pravy);
    QGridLayout* kratke =
        skupina(QStringLiteral("Krátkodobé zaměstnání   ( sjednaná délka <15 dní )"), pravy);
    for (int druh = 0; druh < 5; ++druh) {
        QGridLayout* kam = druh < 2 ? dlouhe : kratke;
        // Rows start again in the second box: kind 1 is row 1 of the first box, and kind 3 is row
        // 3 - 2 = 1 of the second.
        pole(kam, druh < 2 ? druh : druh - 2, 0, QString(),
             new QRadioButton(QString::fromUtf16(druhy[druh])), kIdDruhy[druh]);
    }

    QGridLayout* dole = skupina(QString(), pravy);
    edit(dole, 0, 0, QStringLiteral("Rozsah [procent]:"), kIdPedagog, 6);
    dole->addWidget(new QLabel(QStringLiteral("přímé pedagogické činnosti"), this), 0, 2);
    pole(dole, 1, 0, QString(),
         new QCheckBox(QStringLiteral("automaticky na směnu ve svátek vložit náhradu mzdy")),
         kIdSvatek, 3);
    // Spare height goes to the bottom of each column, so the groups stay at the top although the
    // columns differ in height.
    levy->addStretch();
    pravy->addStretch();
    hlavni->addLayout(sloupce);
    hlavni->addLayout(RadekOkStorno(this));

    CBoKDanPPomWiz& w = m_mapa.GetData();
    // The relation has to be loaded before RegisterControls runs, because that method already asks
    // the controller for IsOd2009 and the period.
    w.SetPracMes(mesic);
    w.LoadPomer(stroj, cisloPP);
    // Opened from the employee's list, the form walks on to the neighbouring rows.
    SetNavigace(true);
}

void CUiKDanPPomDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKDanPPomWiz& w = m_mapa.GetData();
    using W = CBoKDanPPomWiz;
    const bool od2009 = w.IsOd2009();
    const auto& stav = Kontext().GetCasovyStav();
    // True when the context has a time state and its year differs from that of the current period;
    // the tax switch is then disabled. Without a time state it stays open.
    const bool jinyRok = stav && Kontext().GetRok() != Kontext().GetAktualniObdobi().rok;
    // The starting lock of the pension and sickness switches, which are open under the 2009 rules.
    // The social switch has the opposite lock.
    const quint32 od09 = od2009 ? 0 : kStavLocked;
    m_mapa.AddRule(kIdText, 1, &w.m_text, nullptr, true, kStavDisabled, 0, 50);
    m_mapa.AddRule(kIdZacatek, 11, &w.m_zacatek, nullptr, true, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdKonec, 11, &w.m_konec, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdDuvodKonce, 54, &w.m_duvodKonce, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdCinnost, 55, &w.m_cinnost, nullptr, true, kStavDisabled);
    m_mapa.AddRule(kIdDan, 80, &w.m_dan, nullptr, false, jinyRok ? kStavDisabled : 0);
    // The social and pension switches show the same field, m_socialni, but call different
    // handlers. As their locks are opposite, one of them can be used at a time: under the 2009
    // rules the pension switch, before that the social one.
    m_mapa.AddRule(kIdSocialni, 80, &w.m_socialni, &W::OnSocialni, false, od2009 ? kStavLocked : 0);
    m_mapa.AddRule(kIdDuchodove, 80, &w.m_socialni, &W::OnDuchodove, false, od09);
    m_mapa.AddRule(kIdNemocenske, 80, &w.m_nemocenske, &W::OnNemocenske, false, od09);
    m_mapa.AddRule(kIdZdravotni, 80, &w.m_zdravotni, &W::OnZdravotni);
    m_mapa.AddRule(kIdMinZP, 80, &w.m_minZP);
    m_mapa.AddRule(kIdStatutar, 80, &w.m_statutar, nullptr, false, kStavDisabled);
    // The bonus can be changed in periods of the year 2006 and is locked in others.
    m_mapa.AddRule(kIdBonus, 80, &w.m_bonus, nullptr, false,
                   w.GetObdobi().rok == 2006 ? 0 : kStavLocked);
    m_mapa.AddRule(kIdMinMzda, 10, &w.m_minMzda, &W::OnMinMzda);
    m_mapa.AddRule(kIdVypocitat, 80, &w.m_ucastVypocet, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNastupOrg, 11, &w.m_nastupOrg, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdSocOd, 11, &w.m_socOd, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdDuchOd, 11, &w.m_duchOd, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdZdrOd, 11, &w.m_zdrOd, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdZahrSoc, 80, &w.m_zahrSoc, &W::OnUlozit);
    m_mapa.AddRule(kIdZahrZdr, 80, &w.m_zahrZdr, &W::OnUlozit);
    m_mapa.AddRule(kIdNeuplatnit, 80, &w.m_neuplatnitSlevu, &W::OnNeuplatnitSlevu);
    m_mapa.AddRule(kIdUplatnit, 80, &w.m_uplatnitSlevu, &W::OnUplatnitSlevu);
    m_mapa.AddRule(kIdBezVypoved, 80, &w.m_bezNarokuVypoved, &W::OnUlozit);
    m_mapa.AddRule(kIdBezDelka, 80, &w.m_bezNarokuDelka, &W::OnUlozit);
    m_mapa.AddRule(kIdVypoved, 11, &w.m_vypoved, &W::OnUlozit, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdPedagog, 10, &w.m_pedagog, &W::OnPedagog, false, kStavLocked, 1);
    m_mapa.AddRule(kIdTextPrijem, 86, &w.m_textPrijem);
    m_mapa.AddRule(kIdTextDelka, 86, &w.m_textDelka);
    m_mapa.AddRule(kIdTextPredchozi, 86, &w.m_textPredchozi);
    m_mapa.AddRule(kIdTextUcast, 86, &w.m_textUcast);
    // The five radio buttons write their position into m_druh; the first heads the group and the
    // others refer to it. All call OnUlozit on a change.
    m_mapa.AddRule(kIdDruhy[0], 81, &w.m_druh, &W::OnUlozit);
    for (int i = 1; i < 5; ++i)
        m_mapa.AddRule(kIdDruhy[i], 81, &w.m_druh, &W::OnUlozit, false, 0, kIdDruhy[0]);
    m_mapa.AddRule(kIdSvatek, 80, &w.m_svatek);
}

// Sets states from the current values and changes no value itself, so it can be run again after
// any change.
void CUiKDanPPomDlg::UpdateControls()
{
    const CBoKDanPPomWiz& w = m_mapa.GetData();
    const bool od2009 = w.IsOd2009();
    const bool socialni = w.m_socialni != 0;
    const bool nemocenske = w.m_nemocenske != 0;
    const bool zdravotni = w.m_zdravotni != 0;
    m_mapa.SetLocked(kIdSocialni, od2009);
    m_mapa.SetLocked(kIdDuchodove, !od2009);
    // Sickness insurance can be changed under the 2009 rules when the relation also takes part in
    // social insurance.
    m_mapa.SetLocked(kIdNemocenske, !(od2009 && socialni));
    m_mapa.SetDisabled(kIdMinZP, !zdravotni);
    // This condition and the next are exact opposites, so one of the two dates is held back at a
    // time. Under the 2009 rules with sickness insurance it is the pension date, without it the
    // social date; before 2009 it is the pension date again.
    m_mapa.SetLockedOrDisabled(kIdSocOd, od2009 && !nemocenske);
    m_mapa.SetLockedOrDisabled(kIdDuchOd, !od2009 || nemocenske);
    m_mapa.SetDisabled(kIdZahrSoc, !(od2009 && socialni));
    m_mapa.SetDisabled(kIdZahrZdr, !(od2009 && zdravotni));
    // The discount depends on IsV2009, a different test from the IsOd2009 used above, and needs
    // social insurance as well.
    const bool sleva = w.IsV2009() && socialni;
    for (const int id : {kIdUplatnit, kIdNeuplatnit, kIdBezVypoved, kIdBezDelka})
        m_mapa.SetDisabled(id, !sleva);

    if (nemocenske && od2009) {
        m_mapa.SetDisabled(kIdDruhy[0], false);
        m_mapa.SetDisabled(kIdDruhy[1], false);
        // The status is tested before the year, so a start date that is empty or invalid does not
        // count as 2009 or later.
        const bool od2009Zacatek =
            w.m_zacatek.GetStatus() == COleDateTime::valid && w.m_zacatek.GetYear() >= 2009;
        // Short-term kinds are offered for a relation under 15 days that began in 2009 or later,
        // or when one of them is already set. A relation from 2008 with m_druh 3 keeps them open
        // through the second part; with m_druh 1 they are disabled however short it is.
        const bool kratke =
            (!w.JeDelkaMin15Dni() && od2009Zacatek) || (w.m_druh >= 2 && w.m_druh <= 4);
        for (int druh = 2; druh < 5; ++druh)
            m_mapa.SetDisabled(kIdDruhy[druh], !kratke);
        for (const int id : {kIdTextPrijem, kIdTextDelka, kIdTextUcast})
            m_mapa.SetLocked(id, false);
        // Previous participation matters for kind 2 alone, so its text is locked for the others.
        m_mapa.SetLocked(kIdTextPredchozi, w.m_druh != 2);
    } else {
        // Without sickness insurance, or before the 2009 rules, the kinds do not apply: all five
        // are disabled and the four condition texts locked.
        for (const int id : kIdDruhy)
            m_mapa.SetDisabled(id, true);
        for (const int id : {kIdTextPrijem, kIdTextDelka, kIdTextUcast, kIdTextPredchozi})
            m_mapa.SetLocked(id, true);
    }
    Obarvit();
}

// A negative m_druh means that no kind is determined and turns all five captions red. Otherwise
// the chosen one is blue and the rest black: with m_druh 1 the second caption is blue.
void CUiKDanPPomDlg::Obarvit()
{
    const CBoKDanPPomWiz& w = m_mapa.GetData();
    for (int druh = 0; druh < 5; ++druh) {
        const QColor barva = w.m_druh < 0       ? kCervena
                             : w.m_druh == druh ? kModra
                                                : QColor(Qt::black);
        barvaTextu(GetDlgItem(this, kIdDruhy[druh]), barva);
    }
    // Any flag other than kZelena gives red, so a condition not marked as met does not look met.
    const auto stav = [this](int id, quint8 zelena) {
        barvaTextu(GetDlgItem(this, id), zelena == CBoKDanPPomWiz::kZelena ? kZelena : kCervena);
    };
    stav(kIdTextPrijem, w.m_barvaPrijem);
    stav(kIdTextDelka, w.m_barvaDelka);
    stav(kIdTextPredchozi, w.m_barvaPredchozi);
    stav(kIdTextUcast, w.m_barvaUcast);
}

// The base class initializes first. A bar that is already set is kept, so a second one is not
// attached, and the base result is returned unchanged.
bool CUiKDanPPomDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The relation's tax and insurance as a whole has no component of its own (code 0).
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, 0, Kontext());
    return vysledek;
}
