/*
 * Shows and edits the holiday account of one employment relation. The constructor places the
 * fields by control id, and the rules later tie the same ids to members of the controller, so a
 * new field needs an entry in both places. The first update picks a relation number and loads the
 * controller before the base update runs. `UpdateControls` then derives titles and field states
 * from the controller's figures, the period and the guided step. The correction dialog works on
 * the same controller, so the view reloads after it.
 */
#include "forms/CUiKXPDovolFrm.h"

#include "common/CAoObdobi.h"
#include "forms/CUiKPPomDovDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PomerPohledu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <utility>

namespace {

// Without an access object the answer is no, so the view then behaves as in browse mode.
bool dovolFrmKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

// Without a time state this returns a default period; callers read its month and year without a
// check of their own.
CAoObdobi dovolFrmObdobi(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

} // namespace

// The group flags start as the initial setting plus the second view (0x20 | 0x02 = 0x22), because
// this view is the second of its group.
CUiKXPDovolFrm::CUiKXPDovolFrm(const CBoFormKontext& kontext, QWidget* parent,
                               SkupinaPohledu pohledy)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())),
      m_priznaky(kSkupina, std::move(pohledy), kPocatecni | kZobrazitDruhy)
{
    auto* hlavni = new QVBoxLayout(this);
    const auto edit = [this](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return PridatEdit(this, m, r, s, popis, id, 0);
    };
    const auto check = [this](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return PridatPole(this, m, r, s, QString(), new QCheckBox(popis), id);
    };
    // The value columns share the width.
    const auto sloupce = [](QGridLayout* mrizka) {
        mrizka->setColumnStretch(1, 1);
        mrizka->setColumnStretch(3, 1);
    };
    // Returns the box together with its grid: most groups need just the grid (`.second`), while
    // the boxes of the yearly figures are kept because their titles change.
    const auto skupina = [this, sloupce](const QString& titulek, QBoxLayout* kam) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        sloupce(mrizka);
        kam->addWidget(box);
        return std::make_pair(box, mrizka);
    };
    // The nested box spans four columns of the outer grid, that is both label and value pairs.
    // Adding it to that grid makes Qt reparent it from the view to the outer group box.
    const auto vnorena = [this, sloupce](const QString& titulek, QGridLayout* kam, int radek) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        sloupce(mrizka);
        kam->addWidget(box, radek, 0, 1, 4);
        return std::make_pair(box, mrizka);
    };

    // Tab order follows the order the controls are made in.
    auto* horni = new QGridLayout;
    hlavni->addLayout(horni);
    check(horni, 0, 0, QStringLiteral("Bez nároku na dovolenou"), kIdBezNaroku);
    edit(horni, 0, 2, QStringLiteral("Počet směn (rok):"), kIdSmeny);
    check(horni, 0, 4, QStringLiteral("Nárok jen za odprac.dobu"), kIdJenOdprac);
    check(horni, 0, 6, QStringLiteral("Uzavřený  záznam"), kIdUzavreno);
    // The label is made empty; its text comes from the controller through its rule, and
    // `UpdateControls` locks it while that text is empty.
    auto* predZpracovanim = new QLabel(this);
    predZpracovanim->setWordWrap(true);
    SetDlgCtrlID(predZpracovanim, kIdPredZpracovanim);
    hlavni->addWidget(predZpracovanim);

    auto* dvaSloupce = new QHBoxLayout;
    hlavni->addLayout(dvaSloupce);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    dvaSloupce->addLayout(levy);
    dvaSloupce->addLayout(pravy);

    QGridLayout* narok = skupina(QStringLiteral("Dovolená - nárok"), levy).second;
    check(narok, 0, 0, QStringLiteral("Nekrátit podle doby poměru"), kIdNekratit);
    auto* zaklUdaje = new QPushButton(QStringLiteral("Údaje pracovního poměru..."));
    // Keeps Enter from pressing the button if the view is placed in a QDialog, where push buttons
    // are auto-default.
    zaklUdaje->setAutoDefault(false);
    PridatPole(this, narok, 0, 2, QString(), zaklUdaje, kIdZaklUdaje);
    connect(zaklUdaje, &QPushButton::clicked, this, [this] { OnPomerZaklUdaje(); });
    edit(narok, 1, 0, QStringLiteral("Řádná nárok od-do:"), kIdDovolenaOd);
    edit(narok, 1, 2, QString(), kIdDovolenaDo);
    edit(narok, 1, 3, QString(), kIdDvanact);
    edit(narok, 2, 0, QStringLiteral("Ř á d n á:"), kIdNarokRadna);
    edit(narok, 2, 2, QStringLiteral("Z á k l a d n í:"), kIdNarokZakladni);
    auto [titulDovolena, rok] = vnorena(QStringLiteral("Dovolená za rok"), narok, 3);
    // Kept because `UpdateControls` replaces the title with the controller's text; the title given
    // above serves until then.
    m_pTitulDovolena = titulDovolena;
    SetDlgCtrlID(titulDovolena, kIdTitulDovolena);
    edit(rok, 0, 0, QStringLiteral("Dovolená nárok:"), kIdLetosni);
    edit(rok, 0, 2, QStringLiteral("Základní (4 týd.):"), kIdLetZakl);
    edit(rok, 1, 0, QStringLiteral("Ř á d n á (úvaz.):"), kIdLetUvaz);
    // The button and the label share their place: one of them shows.
    PridatPole(this, rok, 2, -1, QString(), new QLabel(QStringLiteral("L o ň s k á:")),
               kIdLonskaPopis);
    auto* lonskaTlacitko = new QPushButton(QStringLiteral("L o ň s k á ..."));
    lonskaTlacitko->setAutoDefault(false);
    PridatPole(this, rok, 2, -1, QString(), lonskaTlacitko, kIdLonskaTlacitko);
    connect(lonskaTlacitko, &QPushButton::clicked, this, [this] { OnLonska(); });
    edit(rok, 2, 0, QString(), kIdLonska);
    edit(rok, 2, 2, QStringLiteral("K r á c e n í (poměr):"), kIdKraceno);
    edit(rok, 3, 0, QStringLiteral("P ř e d l o ň s k á:"), kIdPredlonska);
    edit(rok, 3, 2, QStringLiteral("K r á c e n o:"), kIdKracenoDny);
    edit(rok, 4, 0, QStringLiteral("K r á c e n í (abs.):"), kIdKraceniAbs);
    edit(rok, 4, 2, QStringLiteral("Krátit dle zamešk.doby:"), kIdKracnep);
    edit(rok, 5, 0, QStringLiteral("Nelze krátit vyčerpané:"), kIdNekrnep);
    check(rok, 6, 0, QStringLiteral("Proplacená dovolená - automaticky (OON) "), kIdOon);

    QGridLayout* dodatkova = skupina(QStringLiteral("Dodatková nárok"), pravy).second;
    check(dodatkova, 0, 0, QStringLiteral("Nekrátit podle doby poměru"), kIdNekratitDod);
    edit(dodatkova, 1, 0, QStringLiteral("Dodat. nárok od-do:"), kIdDodatkovaOd);
    edit(dodatkova, 1, 2, QString(), kIdDodatkovaDo);
    edit(dodatkova, 1, 3, QString(), kIdDdvanact);
    edit(dodatkova, 2, 0, QStringLiteral("Dodatková:"), kIdNarokDodatkova);
    auto [titulDodatkova, rokDod] = vnorena(QStringLiteral("Dodatková za rok"), dodatkova, 3);
    m_pTitulDodatkova = titulDodatkova;
    SetDlgCtrlID(titulDodatkova, kIdTitulDodatkova);
    edit(rokDod, 0, 0, QStringLiteral("Dodatková nárok:"), kIdDletuvaz);
    edit(rokDod, 1, 0, QStringLiteral("K r á c e n í (poměr):"), kIdDkraceno);

    QGridLayout* stav = skupina(QStringLiteral("Dovolená stav"), pravy).second;
    edit(stav, 0, 0, QStringLiteral("L e t o š n í:"), kIdDostupne);
    edit(stav, 0, 2, QStringLiteral("L o ň s k á:"), kIdStavLonska);
    edit(stav, 1, 0, QStringLiteral("D o d a t k o v á:"), kIdZbyvaDod);
    edit(stav, 1, 2, QStringLiteral("P ř e d l o ň s k á:"), kIdStavUznana);
    edit(stav, 2, 0, QStringLiteral("J i n á:"), kIdJina);
    QGridLayout* pohyby = vnorena(QString(), stav, 3).second;
    edit(pohyby, 0, 0, QStringLiteral("V y č e r p á n o:"), kIdVycerpano);
    edit(pohyby, 1, 0, QStringLiteral("P r o p l a c e n o:"), kIdProplaceno);
    edit(pohyby, 2, 0, QStringLiteral("V r á c e n o:"), kIdVraceno);
    edit(pohyby, 3, 0, QStringLiteral("Z b ý v á (letošní):"), kIdZbyvaLetos);
    edit(pohyby, 4, 0, QStringLiteral("Z b ý v á (loňská):"), kIdZbyvaLoni);

    QGridLayout* predloni =
        skupina(QStringLiteral("Předloňská - nevyčerpaná z vážných prov.důvodů"), hlavni).second;
    edit(predloni, 0, 0, QStringLiteral("P ř e d l. (uznaná):"), kIdLonsUznana);
    edit(predloni, 0, 2, QStringLiteral("P ř e d l. (převést):"), kIdLonsPreved);
    edit(predloni, 0, 4, QStringLiteral("Z b ý v á (+):"), kIdZbyvaPlus);
    edit(predloni, 0, 6, QStringLiteral("P ř e č e r p á n o (-):"), kIdPrecerpano);
    // The stretches take up the spare height, so the groups of the shorter column stay at the top
    // instead of spreading out.
    levy->addStretch();
    pravy->addStretch();
    hlavni->addStretch();
}

// Chooses the relation in this order: the number stored with the view, in a guided step the
// highest existing number, and outside one whatever `PomerPohledu` returns for the stored number.
void CUiKXPDovolFrm::OnInitialUpdate()
{
    CBoKXDovolWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // 0 means that no number was stored. The search below does not stop at its first hit, so
        // the highest number wins: with relations 1, 2 and 5 it ends with 5. Numbers from 1000 up
        // are not searched.
        quint16 cislo = m_cisloPomeru;
        // A guided sequence goes on with the relation it has just added.
        if (cislo == 0 && dovolFrmKrok())
            for (quint16 c = 1; c < 1000; ++c)
                if (stroj.GetPomer(c) != nullptr)
                    cislo = c;
        // Must stay outside the guided case, where the number found above has to be kept as it is.
        if (!dovolFrmKrok())
            cislo = PomerPohledu(stroj, cislo);
        // If the number is still 0, nothing is loaded and the controller keeps its initial state.
        if (cislo != 0)
            data.LoadPomer(stroj, stroj.GetPomer(cislo));
        // Marked after loading, so that leaving the step commits the figures shown even if the
        // clerk changed none of them.
        if (dovolFrmKrok())
            data.MarkModified();
    }
    // Comes last so that the base class finds the controller already loaded.
    CUiXKontrolaFrm::OnInitialUpdate();
}

// Reads the relation again from the engine into the controller. It does not refresh the fields;
// `OnLonska` calls `LoadControls` afterwards for that.
void CUiKXPDovolFrm::ReloadData()
{
    CBoKXDovolWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // The number comes from the controller, since `m_cisloPomeru` may be 0 or differ from the
        // relation chosen at the first update. If the engine no longer finds the relation, the old
        // figures stay.
        if (const CAoPracPomerS* pomer = stroj.GetPomer(data.GetCisloPP()))
            data.LoadPomer(stroj, pomer);
    }
}

// Ties each control id to a controller member and, where a change has consequences, to the
// controller method that handles it. The states given here are starting values; `UpdateControls`
// sets many of them again from the loaded figures.
void CUiKXPDovolFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKXDovolWiz& d = m_mapa.GetData();
    using W = CBoKXDovolWiz;
    // Shared form of the day fields, which differ in member, callback and starting state; a change
    // of their format belongs here and reaches them all.
    const auto pulDny = [&](int id, qint16* pole, CBoKontrolaMapa<W>::Callback callback,
                            quint32 stav) {
        m_mapa.AddRule(id, 27, pole, callback, false, stav, 1, 4);
    };
    m_mapa.AddRule(kIdZaklUdaje, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdTitulDovolena, 86, &d.m_textDovolena);
    m_mapa.AddRule(kIdPredZpracovanim, 86, &d.m_textPredZpracovanim, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdUzavreno, 80, &d.m_uzavreno, &W::OnUzavreno, false, kStavLocked);
    m_mapa.AddRule(kIdBezNaroku, 80, &d.m_bezNaroku, &W::OnBezNaroku);
    m_mapa.AddRule(kIdJenOdprac, 80, &d.m_jenOdprac, &W::OnZmena);
    pulDny(kIdSmeny, &d.m_uvsmrok, nullptr, kStavLocked);
    m_mapa.AddRule(kIdNekratit, 80, &d.m_nekratit, &W::OnZmena);
    m_mapa.AddRule(kIdDovolenaOd, 11, &d.m_dovolenaOd, &W::OnZmena, false, 0, 0, 10);
    m_mapa.AddRule(kIdDovolenaDo, 11, &d.m_dovolenaDo, &W::OnZmena, false, 0, 0, 10);
    // Starts disabled yet has a callback, because `UpdateControls` opens the field when
    // `CanZadatDvanactiny` allows typing.
    m_mapa.AddRule(kIdDvanact, 8, &d.m_dvanact, &W::OnDvanactiny, false, kStavDisabled, 2);
    pulDny(kIdNarokRadna, &d.m_narokDovol, &W::OnNarokRadna, 0);
    pulDny(kIdNarokZakladni, &d.m_narokZakld, &W::OnNarokZakladni, 0);
    m_mapa.AddRule(kIdTitulDodatkova, 86, &d.m_textDodatkova);
    m_mapa.AddRule(kIdNekratitDod, 80, &d.m_nekratitDod, &W::OnZmena);
    m_mapa.AddRule(kIdDodatkovaOd, 11, &d.m_dodatkovaOd, &W::OnZmena, false, 0, 0, 10);
    m_mapa.AddRule(kIdDodatkovaDo, 11, &d.m_dodatkovaDo, &W::OnZmena, false, 0, 0, 10);
    m_mapa.AddRule(kIdDdvanact, 8, &d.m_ddvanact, nullptr, false, kStavDisabled, 2);
    pulDny(kIdNarokDodatkova, &d.m_narokDodat, &W::OnNarokDodatkova, 0);
    m_mapa.AddRule(kIdLonskaTlacitko, 85);
    m_mapa.AddRule(kIdLonskaPopis, 85);
    pulDny(kIdLetosni, &d.m_letosni, &W::OnNarokLetos, 0);
    pulDny(kIdLetZakl, &d.m_letzakl, &W::OnNarokLetos, 0);
    pulDny(kIdLetUvaz, &d.m_letuvaz, nullptr, kStavDisabled);
    pulDny(kIdLonska, &d.m_lonska, &W::OnNarokLetos, 0);
    pulDny(kIdPredlonska, &d.m_predlonska, nullptr, kStavDisabled);
    pulDny(kIdKraceno, &d.m_kraceno, nullptr, kStavDisabled);
    pulDny(kIdKracenoDny, &d.m_kracenoDny, nullptr, kStavDisabled);
    pulDny(kIdKraceniAbs, &d.m_kraceniAbs, nullptr, kStavDisabled);
    pulDny(kIdKracnep, &d.m_kracnep, nullptr, kStavDisabled);
    pulDny(kIdNekrnep, &d.m_nekrnep, nullptr, kStavDisabled);
    m_mapa.AddRule(kIdOon, 80, &d.m_oon, &W::OnZmena);
    // This field and the next start disabled and open in January only, under the conditions set in
    // `UpdateControls`; their callback serves that case.
    pulDny(kIdLonsUznana, &d.m_lonsUznana, &W::OnNarokLetos, kStavDisabled);
    pulDny(kIdLonsPreved, &d.m_lonsPreved, &W::OnNarokLetos, kStavDisabled);
    pulDny(kIdDletuvaz, &d.m_dletuvaz, &W::OnZmena, 0);
    pulDny(kIdDkraceno, &d.m_dkraceno, nullptr, kStavDisabled);
    pulDny(kIdDostupne, &d.m_dostupne, nullptr, kStavDisabled);
    // Shows the same member as `kIdLonska`, so both fields give one figure; this one has no
    // callback and stays disabled.
    pulDny(kIdStavLonska, &d.m_lonska, nullptr, kStavDisabled);
    pulDny(kIdStavUznana, &d.m_lonsUznanaStav, nullptr, kStavDisabled);
    pulDny(kIdZbyvaDod, &d.m_zbyvaDod, &W::OnNarokLetos, kStavDisabled);
    pulDny(kIdJina, &d.m_jina, &W::OnNarokLetos, 0);
    pulDny(kIdVycerpano, &d.m_vycerpano, nullptr, kStavDisabled);
    pulDny(kIdProplaceno, &d.m_proplaceno, &W::OnProplaceno, 0);
    pulDny(kIdVraceno, &d.m_vraceno, nullptr, kStavDisabled);
    pulDny(kIdZbyvaLetos, &d.m_zbyvaLetos, nullptr, kStavDisabled);
    pulDny(kIdZbyvaLoni, &d.m_zbyvaLoni, nullptr, kStavDisabled);
    pulDny(kIdZbyvaPlus, &d.m_zbyvaPlus, nullptr, kStavDisabled);
    pulDny(kIdPrecerpano, &d.m_precerpano, nullptr, kStavDisabled);
}

// Sets titles and states from the controller's current figures. Some ids are set more than once,
// so the order of the calls matters: the later call is the one meant to hold.
void CUiKXPDovolFrm::UpdateControls()
{
    const CBoKXDovolWiz& d = m_mapa.GetData();
    if (m_pTitulDovolena)
        m_pTitulDovolena->setTitle(d.m_textDovolena);
    if (m_pTitulDodatkova)
        m_pTitulDodatkova->setTitle(d.m_textDodatkova);
    const CAoObdobi obdobi = dovolFrmObdobi(Kontext());
    const bool krok = dovolFrmKrok();
    const bool bez = d.m_bezNaroku != 0;
    const bool loniBez = d.m_bezNarokuLoni != 0;
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    // True in the year in which the data begin: a start in 2024 with the current period in 2024
    // gives true, in 2025 false. The test for 0 keeps an unset start year from matching.
    const bool prvniRok = stav && stav->GetObdobiDatZacatek().rok != 0 &&
                          Kontext().GetAktualniObdobi().rok == stav->GetObdobiDatZacatek().rok;
    // The year before last can be settled only in January and only if days of it are left: month 1
    // with `m_predlonska` 4 gives true, month 2 gives false.
    const bool stara = obdobi.mesic == 1 && d.m_predlonska > 0;

    m_mapa.SetLocked(kIdPredZpracovanim, d.m_textPredZpracovanim.isEmpty());
    // The two conditions are exact opposites, so one of the button and the label is locked and the
    // other shows. The button gives way in a guided step and when last year had no entitlement.
    m_mapa.SetLocked(kIdLonskaTlacitko, loniBez || krok);
    m_mapa.SetLocked(kIdLonskaPopis, !(loniBez || krok));
    // Without an entitlement to holiday these inputs have no use; clearing the mark opens them
    // again at the next update.
    for (const int id : {kIdNarokRadna, kIdNarokDodatkova, kIdNarokZakladni, kIdNekratit,
                         kIdJenOdprac, kIdLetosni, kIdDletuvaz})
        m_mapa.SetDisabled(id, bez);
    // An amount equal to `m_letosni` would repeat the field beside it, so equality is what selects
    // locking over disabling.
    m_mapa.SetLockedOrDisabled(kIdLetUvaz, d.m_letuvaz == d.m_letosni);
    // The year's twelfths are typed only for a relation whose months before its processing
    // start the program has no figures of.
    if (d.CanZadatDvanactiny())
        m_mapa.SetDisabled(kIdDvanact, false);
    else
        m_mapa.SetLockedOrDisabled(kIdDvanact, false);
    m_mapa.SetLockedOrDisabled(kIdDdvanact, false);
    // Remaining and overdrawn days exclude each other, so the two fields get opposite conditions
    // from `IsPrecerpano`.
    m_mapa.SetLockedOrDisabled(kIdZbyvaPlus, d.IsPrecerpano());
    m_mapa.SetLockedOrDisabled(kIdPrecerpano, !d.IsPrecerpano());
    // For `kIdLonska` this is provisional; the stricter condition further down decides.
    for (const int id : {kIdLetZakl, kIdJina, kIdLonska})
        m_mapa.SetDisabled(id, bez);
    for (const int id :
         {kIdLetUvaz, kIdPredlonska, kIdKraceniAbs, kIdKracnep, kIdNekrnep, kIdKracenoDny})
        m_mapa.SetDisabled(id, true);
    m_mapa.SetDisabled(kIdLonsUznana, !stara);
    // Days can be carried over only once some are recognised: in January with `m_predlonska` 4,
    // the field stays disabled at `m_lonsUznana` 0 and opens at 2.
    m_mapa.SetDisabled(kIdLonsPreved, !(stara && d.m_lonsUznana > 0));
    // Last year's days are typed directly only in a guided step or in the first year of data, and
    // only with an entitlement. In later years the button's dialog corrects them.
    m_mapa.SetDisabled(kIdLonska, !(!bez && (krok || prvniRok)));
    // The button would switch to another view of the group, so it is off in a guided step, in line
    // with the group's commands in `OnUpdateCommand`.
    m_mapa.SetDisabled(kIdZaklUdaje, krok);
    m_mapa.SetDisabled(kIdProplaceno, !d.CanProplatit());
}

// Changes no data: it sets the flag of the group's first view and passes on the command that shows
// the group. `OnPomerDovolena` does the same for the second view.
void CUiKXPDovolFrm::OnPomerZaklUdaje()
{
    m_priznaky.Prepnout(kZobrazitPrvni, kCmdSkupina);
}

void CUiKXPDovolFrm::OnPomerDovolena()
{
    m_priznaky.Prepnout(kZobrazitDruhy, kCmdSkupina);
}

// Opens the correction of last year's account for the loaded relation and the year in use, then
// brings the view up to date whether the dialog was confirmed or not.
void CUiKXPDovolFrm::OnLonska()
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    CBoKXDovolWiz& data = m_mapa.GetData();
    // The dialog needs both an engine and a loaded relation, so without either the click does
    // nothing.
    if (stav == nullptr || !data.HasPomer())
        return;
    // The dialog gets a pointer to the view's own controller, not a separate one, so it can change
    // what the view holds while it is open.
    CUiKPPomDovDlg dialog(stav->GetMzdyStrojRef(), &data, data.GetCisloPP(),
                          dovolFrmObdobi(Kontext()).rok, Kontext(), this);
    // Lets the dialog redraw the fields behind it. Capturing `this` holds because the dialog is a
    // local object that ends before this method returns.
    dialog.SetObnovaPohledu([this] { LoadControls(); });
    if (dialog.exec() == CUiXKontrolaDlg::kIdOk)
        dialog.CommitData();
    // Runs after a cancel too, since the dialog had the shared controller in hand. The reload must
    // follow the commit to pick up the new figures, and precede `LoadControls`, which shows them.
    ReloadData();
    LoadControls();
}

// The flags object answers for the two group commands; this view adds only that they are enabled
// outside a guided sequence.
bool CUiKXPDovolFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    return m_priznaky.StavPrikazu(prikaz, kCmdZaklUdaje, kCmdDovolena, !IsGuidedStepRunning(),
                                  povolen, zaskrtnut);
}

// Returns true just for the group's two commands, and false tells the caller that the command was
// not handled here.
bool CUiKXPDovolFrm::OnCommand(int prikaz)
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
