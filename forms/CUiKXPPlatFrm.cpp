/*
 * Builds the form for the pay and job data of one employment relation and binds its controls to
 * the CBoKXPPlatWiz controller held in m_mapa. The constructor makes the widgets, RegisterControls
 * ties their ids to the controller's fields and handlers, and UpdateControls derives from those
 * fields what is enabled. OnInitialUpdate picks the relation and loads it; later reloads go by the
 * number the controller holds. The form is one half of a group of two views: m_priznaky keeps the
 * group's flags and callbacks, and the buttons and commands both switch through it.
 */
#include "forms/CUiKXPPlatFrm.h"

#include "common/AdresarProgramu.h"
#include "common/CAoObdobi.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PomerPohledu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavStat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <utility>

// The base class is built first, so GetOkno() and Kontext() can already serve to set up m_mapa.
// The callbacks are moved into m_priznaky, so later code has to read them through GetPohledy().
CUiKXPPlatFrm::CUiKXPPlatFrm(const CBoFormKontext& kontext, QWidget* parent, SkupinaPohledu pohledy)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())),
      m_priznaky(kSkupina, std::move(pohledy))
{
    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);
    const auto check = [&](QGridLayout* m, int r, int s, const QString& popis, int id) {
        return mrizky.Pole(m, r, s, QString(), new QCheckBox(popis), id, 3);
    };

    // Tab order follows the order the controls are made in.
    QGridLayout* tlacitka = mrizky.Skupina(QString());
    QPushButton* uvazek =
        mrizky.Tlacitko(tlacitka, 0, 0, QStringLiteral("Údaje o úvazku..."), kIdUvazek);
    connect(uvazek, &QPushButton::clicked, this, [this] { OnUvazekZaklUdaje(); });
    QPushButton* praxe =
        mrizky.Tlacitko(tlacitka, 0, 2, QStringLiteral("Údaje o praxi..."), kIdPraxe);
    connect(praxe, &QPushButton::clicked, this, [this] { OnPraxe(); });

    QGridLayout* plat = mrizky.Skupina(QStringLiteral("Platové / mzdové náležitosti"));
    mrizky.Edit(plat, 0, 0, QStringLiteral("Funkce:"), kIdFunkce, 50);
    mrizky.Combo(plat, 1, 0, QStringLiteral("Tabulka:"), kIdTabulka);
    mrizky.Combo(plat, 2, 0, QStringLiteral("Tarifní třída"), kIdTrida);
    mrizky.Combo(plat, 3, 0, QStringLiteral("Zvýšení:"), kIdZvyseni);
    mrizky.Combo(plat, 4, 0, QStringLiteral("Stupeň:"), kIdStupen);
    mrizky.Edit(plat, 5, 0, QStringLiteral("Praxe (zadaná):"), kIdPraxeZadana, 6);
    // The two switches carry a down arrow: the grade comes from the practice above them.
    mrizky.Pole(plat, 5, 2, QString(), new QCheckBox(QStringLiteral("↓")), kIdPouzitZadanou);
    mrizky.Edit(plat, 6, 0, QStringLiteral("Praxe (vypočtená):"), kIdPraxeVypoctena, 6);
    mrizky.Pole(plat, 6, 2, QString(), new QCheckBox(QStringLiteral("↓")), kIdPouzitVypoctenou);
    mrizky.Combo(plat, 7, 0, QStringLiteral("Zákon:"), kIdZakon);
    mrizky.Edit(plat, 8, 0, QStringLiteral("Rozsah [procent]:"), kIdRozsahPed, 0);
    check(plat, 9, 0, QStringLiteral("za směnu ve svátek náleží náhrada mzdy [import dat]"),
          kIdNahradaImport);
    check(plat, 10, 0, QStringLiteral("automaticky na směnu ve svátek vložit náhradu mzdy"),
          kIdNahradaAuto);

    QGridLayout* funkce = mrizky.Skupina(QStringLiteral("Funkce, zaměstnání"));
    mrizky.Combo(funkce, 0, 0, QStringLiteral("Kvalifikace:"), kIdKvalifikace);
    QPushButton* kzam = mrizky.Tlacitko(funkce, 1, -1, QStringLiteral("KZAM..."), kIdKzamVyber);
    connect(kzam, &QPushButton::clicked, this, [this] { OnKzamVyber(); });
    mrizky.Edit(funkce, 1, 0, QString(), kIdKzam, 6);
    mrizky.Pole(funkce, 1, 1, QString(), new QLabel(QStringLiteral("Zaměstnání KZAM slovy...")),
                kIdKzamText, 2);
    mrizky.Combo(funkce, 2, 0, QStringLiteral("Činnost:"), kIdCinnost);
    QPushButton* icse =
        mrizky.Tlacitko(funkce, 3, -1, QStringLiteral("CZ-ICSE..."), kIdCzIcseVyber);
    connect(icse, &QPushButton::clicked, this, [this] { OnCzIcseVyber(); });
    QLineEdit* icseKod = mrizky.Edit(funkce, 3, 0, QString(), kIdCzIcse, 4);
    // The status is kept as a number.
    icseKod->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), icseKod));
    mrizky.Pole(funkce, 3, 1, QString(), new QLabel(QStringLiteral("Postavení CZICSE slovy...")),
                kIdCzIcseText, 2);
    check(funkce, 4, 0, QStringLiteral("Vedení,řízení pracovníků"), kIdVedeni);
    check(funkce, 5, 0, QStringLiteral("Prac.poměr (Zákonné poj.)"), kIdZakonnePoj);
    check(funkce, 6, 0, QStringLiteral("Bez příspěvku na penzijní"), kIdBezPenzijni);
    check(funkce, 7, 0, QStringLiteral("Bez příspěvků na odbory"), kIdBezOdbory);
    mrizky.Combo(funkce, 8, 0, QStringLiteral("Doba trvání:"), kIdDoba);
    mrizky.Combo(funkce, 9, 0, QStringLiteral("Cizozem.pojištění:"), kIdCiziPojistitel);
    hlavni->addStretch();
}

void CUiKXPPlatFrm::OnInitialUpdate()
{
    CBoKXPPlatWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const SkupinaPohledu& pohledy = m_priznaky.GetPohledy();
        m_cisloPomeru = PomerSkupiny(stroj, pohledy, m_cisloPomeru, IsGuidedStepRunning());
        // Number 0 means no relation: GetPomer is not asked and LoadPomer gets a null pointer.
        const CAoPracPomerS* pomer = m_cisloPomeru ? stroj.GetPomer(m_cisloPomeru) : nullptr;
        // The guided sequence loads whatever mode the view is in. Outside it the load happens only
        // in browse mode, and an unset isBrowseMode callback counts as browsing.
        if (IsGuidedStepRunning()) {
            data.LoadPomer(stroj, pomer);
            data.MarkModified();
        } else if (!pohledy.isBrowseMode || pohledy.isBrowseMode()) {
            data.LoadPomer(stroj, pomer);
        }
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

// Loads by the number the controller holds, not by m_cisloPomeru, so a reload stays with the
// relation being worked on.
void CUiKXPPlatFrm::ReloadData()
{
    CBoKXPPlatWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        data.LoadPomer(stroj, stroj.GetPomer(data.GetCisloPP()));
    }
}

// Both halves of the group pass the same kCmdSkupina to Prepnout; only the flag tells them apart,
// kPrvni for the working time and kDruhy for the pay data.
void CUiKXPPlatFrm::OnUvazekZaklUdaje()
{
    m_priznaky.Prepnout(PriznakySkupiny::kPrvni, kCmdSkupina);
}

void CUiKXPPlatFrm::OnPlatoveNalezitosti()
{
    m_priznaky.Prepnout(PriznakySkupiny::kDruhy, kCmdSkupina);
}

void CUiKXPPlatFrm::OnPraxe()
{
    // The practice records are not part of the two-view group, so the flags stay as they are and
    // the view is changed straight through the callback. Without a callback the button does
    // nothing.
    const SkupinaPohledu& pohledy = m_priznaky.GetPohledy();
    if (pohledy.switchView)
        pohledy.switchView(kCmdPraxe);
}

QString CUiKXPPlatFrm::ChybaKzam(const QString& cesta)
{
    return QStringLiteral("Chyba při načítání XML souboru") + u'\n' + cesta;
}

QString CUiKXPPlatFrm::ChybaCzIcse()
{
    return QStringLiteral("Chyba při načítání XML souboru ") + QStringLiteral("klasicse.xml");
}

void CUiKXPPlatFrm::OnKzamVyber()
{
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    // The job code list depends on the year of the period in use, so without a time state there is
    // no file to choose from.
    if (!stav)
        return;
    const QString soubor = Kontext().GetStavStat().GetKlasifikaceFile(stav->GetObdobiVUziti().rok);
    const QString cesta = GetCestaKlasifikace(soubor);
    CBoKXPPlatWiz& data = m_mapa.GetData();
    Vybrat(cesta, ChybaKzam(cesta), data.m_kzam, data.m_kzamText);
}

// The status list has one fixed file name, so unlike OnKzamVyber this needs no period.
void CUiKXPPlatFrm::OnCzIcseVyber()
{
    CBoKXPPlatWiz& data = m_mapa.GetData();
    Vybrat(GetCestaKlasifikace(QStringLiteral("klasicse.xml")), ChybaCzIcse(), data.m_czIcse,
           data.m_czIcseText);
}

// kod and text are references into the controller, so assigning them changes its data directly.
// When VybratKlasifikaci returns false both keep their values, and the changed mark and the
// controls are left alone.
void CUiKXPPlatFrm::Vybrat(const QString& cesta, const QString& chyba, QString& kod, QString& text)
{
    KlasifikaceVyber vyber;
    if (!VybratKlasifikaci(Kontext(), this, cesta, kod, chyba, vyber))
        return;
    kod = vyber.kod;
    text = vyber.text;
    // The fields were changed here and not through a control, so the mark is set by hand and the
    // controls are loaded from the controller again.
    m_mapa.GetData().SetModified(true);
    LoadControls();
}

void CUiKXPPlatFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    // The rules take the addresses of fields in the controller that m_mapa itself holds, so that
    // object must stay in place as long as the rules are used.
    CBoKXPPlatWiz& d = m_mapa.GetData();
    using W = CBoKXPPlatWiz;
    m_mapa.AddRule(kIdUvazek, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdPraxe, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdFunkce, 1, &d.m_funkce, nullptr, false, 0, 0, 50);
    m_mapa.AddRule(kIdTabulka, 55, &d.m_tabulka, &W::OnTabulka, false, 0, 1);
    m_mapa.AddRule(kIdTrida, 54, &d.m_trida, &W::OnTarifniTrida, false, 0, 1);
    m_mapa.AddRule(kIdZvyseni, 54, &d.m_zvyseni);
    m_mapa.AddRule(kIdStupen, 55, &d.m_stupen, nullptr, false, 0, 1);
    m_mapa.AddRule(kIdPraxeZadana, 16, &d.m_praxeZadana, &W::OnPraxeZadana, false, 0, 0, 6);
    m_mapa.AddRule(kIdPouzitZadanou, 80, &d.m_pouzitZadanou, &W::OnPouzitZadanou, false, 0, 1);
    // The calculated practice is for display: it starts disabled, has no handler, and
    // UpdateControls leaves it that way.
    m_mapa.AddRule(kIdPraxeVypoctena, 16, &d.m_praxeVypoctena, nullptr, false, kStavDisabled, 0, 6);
    m_mapa.AddRule(kIdPouzitVypoctenou, 80, &d.m_pouzitVypoctenou, &W::OnPouzitVypoctenou, false, 0,
                   1);
    m_mapa.AddRule(kIdZakon, 54, &d.m_zakon);
    m_mapa.AddRule(kIdRozsahPed, 10, &d.m_rozsahPed, &W::OnRozsahPed, false, kStavLocked, 1);
    m_mapa.AddRule(kIdNahradaImport, 80, &d.m_nahradaImport);
    m_mapa.AddRule(kIdNahradaAuto, 80, &d.m_nahradaAuto);
    m_mapa.AddRule(kIdKvalifikace, 54, &d.m_kvalifikace);
    m_mapa.AddRule(kIdKzamVyber, 85);
    m_mapa.AddRule(kIdKzam, 1, &d.m_kzam, &W::OnKzamKod, false, 0, 0, 6);
    m_mapa.AddRule(kIdKzamText, 86, &d.m_kzamText);
    m_mapa.AddRule(kIdCinnost, 54, &d.m_cinnost);
    m_mapa.AddRule(kIdCzIcseVyber, 85);
    m_mapa.AddRule(kIdCzIcse, 1, &d.m_czIcse, &W::OnCzIcseKod, false, 0, 0, 4);
    m_mapa.AddRule(kIdCzIcseText, 86, &d.m_czIcseText);
    m_mapa.AddRule(kIdVedeni, 80, &d.m_vedeni);
    m_mapa.AddRule(kIdZakonnePoj, 80, &d.m_zakonnePoj);
    m_mapa.AddRule(kIdBezPenzijni, 80, &d.m_bezPenzijni);
    m_mapa.AddRule(kIdBezOdbory, 80, &d.m_bezOdbory);
    m_mapa.AddRule(kIdDoba, 54, &d.m_doba);
    m_mapa.AddRule(kIdCiziPojistitel, 54, &d.m_ciziPojistitel);
}

void CUiKXPPlatFrm::UpdateControls()
{
    const CBoKXPPlatWiz& d = m_mapa.GetData();
    // The tariff controls open one after another. With a table chosen and m_trida still 0, the
    // class list is enabled while the grade and the switch for the entered practice stay disabled.
    const bool bezTabulky = d.m_tabulka == CBoKXPPlatWiz::kTabulkaNezadana;
    m_mapa.SetDisabled(kIdTrida, bezTabulky);
    // With the class set too, the grade can be picked by hand only while m_pouzitZadanou is 0.
    // When it is on, the list closes but the switch itself stays enabled, so that it can be turned
    // off again.
    m_mapa.SetDisabled(kIdStupen, bezTabulky || d.m_trida == 0 || d.m_pouzitZadanou != 0);
    m_mapa.SetDisabled(kIdPouzitZadanou, bezTabulky || d.m_trida == 0);
    m_mapa.SetDisabled(kIdPraxeZadana, d.m_pouzitVypoctenou != 0);
    // Both buttons lead away from this step, so they are disabled during a guided sequence;
    // OnUpdateCommand applies the same test to the group's commands.
    const bool krok = IsGuidedStepRunning();
    m_mapa.SetDisabled(kIdUvazek, krok);
    m_mapa.SetDisabled(kIdPraxe, krok);
}

bool CUiKXPPlatFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    return m_priznaky.StavPrikazu(prikaz, kCmdUvazek, kCmdPlat, !IsGuidedStepRunning(), povolen,
                                  zaskrtnut);
}

// The command and the button for the working time end in the same method, so both ways set the
// same flags. False means that the command is neither of the two.
bool CUiKXPPlatFrm::OnCommand(int prikaz)
{
    if (prikaz == kCmdUvazek) {
        OnUvazekZaklUdaje();
        return true;
    }
    if (prikaz == kCmdPlat) {
        OnPlatoveNalezitosti();
        return true;
    }
    return false;
}
