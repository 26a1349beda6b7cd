/*
 * Edits the firm's payroll defaults: paydays, wage components, working time, holiday and budget
 * codes. The constructor creates the controls with their ids, RegisterControls binds the ids to
 * fields of the controller, and the data are filled from the time state. UpdateControls then locks
 * or disables controls according to the values in those fields. The holiday button leaves this
 * path and starts a separate job of the controller with a progress window.
 */
#include "forms/CUiKFirudajFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

// The map is built from the window and the firm's parameters, both obtained through the base
// class, which is initialised before it.
CUiKFirudajFrm::CUiKFirudajFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* sloupce = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    sloupce->addLayout(levy, 1);
    sloupce->addLayout(pravy, 1);

    // Each label is made right before its control, so that it hides with it.
    const auto skupina = [&](QVBoxLayout* sloupec, const QString& titulek) {
        // Widgets are created with the page as parent, but adding them to a group's grid makes Qt
        // hand them over to the group box. Hiding or deleting the box therefore takes them along.
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        sloupec->addWidget(box);
        return mrizka;
    };
    const auto popis = [&](QGridLayout* mrizka, int radek, const QString& text) {
        auto* label = new QLabel(text, this);
        mrizka->addWidget(label, radek, 0);
        return label;
    };
    // Puts the label in column 0 and the field in column 1, which leaves column 2 free for a
    // second control in the row. A length of 0 sets no limit of its own.
    const auto edit = [&](QGridLayout* mrizka, int radek, const QString& text, int id,
                          int delka = 0) {
        QLabel* label = popis(mrizka, radek, text);
        auto* pole = new QLineEdit(this);
        if (delka > 0)
            pole->setMaxLength(delka);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        mrizka->addWidget(pole, radek, 1);
        return pole;
    };
    // Makes no label, so callers that need one create it with popis beforehand and set the buddy
    // themselves.
    const auto combo = [&](QGridLayout* mrizka, int radek, int sloupec, int id) {
        auto* pole = new QComboBox(this);
        pole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        SetDlgCtrlID(pole, id);
        mrizka->addWidget(pole, radek, sloupec);
        return pole;
    };
    const auto zaskrtnuti = [&](QGridLayout* mrizka, int radek, const QString& text, int id) {
        auto* box = new QCheckBox(text, this);
        SetDlgCtrlID(box, id);
        // The box spans one row and three columns, so its long text does not widen the label
        // column.
        mrizka->addWidget(box, radek, 0, 1, 3);
    };
    const auto tlacitko = [&](QGridLayout* mrizka, int radek, int sloupec, const QString& text,
                              int id) {
        auto* button = new QPushButton(text, this);
        // Keeps Enter in a field from pressing the button when the page sits inside a dialog.
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        mrizka->addWidget(button, radek, sloupec);
        return button;
    };

    QGridLayout* vyplata = skupina(levy, QStringLiteral("Výplata"));
    // The lengths given here come back as the last argument of the budget rules in
    // RegisterControls, so the two must change together; the paydays take two digits.
    edit(vyplata, 0, QStringLiteral("Den výplaty:"), kIdDenVyplaty, 2);
    combo(vyplata, 0, 2, kIdMesicVyplaty);
    zaskrtnuti(vyplata, 1, QStringLiteral("Kontrolovat podpůrčí dobu při výplatě vyúčtování"),
               kIdKontrolaDob);
    edit(vyplata, 2, QStringLiteral("Předběžný den výplaty:"), kIdDenPred, 2);
    combo(vyplata, 2, 2, kIdMesicPred);
    edit(vyplata, 3, QStringLiteral("Den zálohy:"), kIdDenZalohy, 2);
    combo(vyplata, 3, 2, kIdMesicZalohy);

    QGridLayout* slozky = skupina(levy, QStringLiteral("Složky"));
    {
        // The label is made in its own statement, before combo() creates the field, which keeps
        // the order the helpers rely on.
        QLabel* label = popis(slozky, 0, QStringLiteral("Označení složek:"));
        label->setBuddy(combo(slozky, 0, 1, kIdJazyk));
        combo(slozky, 0, 2, kIdOznaceni);
    }
    zaskrtnuti(slozky, 1, QStringLiteral("Nezvyšovat Prům.Výdělek na minimální hodinové výdělky"),
               kIdPrumerVydelek);
    {
        QLabel* label = popis(slozky, 2, QStringLiteral("Způsob výplaty:"));
        label->setBuddy(combo(slozky, 2, 1, kIdZpusobVyplaty));
    }
    {
        QLabel* label = popis(slozky, 3, QStringLiteral("Odměňování:"));
        label->setBuddy(combo(slozky, 3, 1, kIdOdmenovani));
    }
    {
        QLabel* label = popis(slozky, 4, QStringLiteral("Rozhodné období:"));
        label->setBuddy(combo(slozky, 4, 1, kIdRozhodneObdobi));
        tlacitko(slozky, 4, 2, QStringLiteral("Nastavit rozhodné období..."), kIdNastavitObdobi);
    }

    auto* rezimBox = new QGroupBox(QStringLiteral("Režim a úvazek"), this);
    auto* rezim = new QVBoxLayout(rezimBox);
    // The layout of rezimBox takes over the buttons as children of the box. Qt makes radio buttons
    // with one parent exclusive, so choosing one of the five clears the others.
    const auto radio = [&](const QString& text, int id) {
        auto* button = new QRadioButton(text, this);
        SetDlgCtrlID(button, id);
        rezim->addWidget(button);
    };
    radio(QStringLiteral("Plný úvazek"), kIdPlny);
    radio(QStringLiteral("Zkrácený úvazek"), kIdZkraceny);
    radio(QStringLiteral("Individuální týdenní úvazek"), kIdIndividualni);
    radio(QStringLiteral("Turnusový režim"), kIdTurnusRezim);
    radio(QStringLiteral("Turnusový úvazek"), kIdTurnusUvazek);
    levy->addWidget(rezimBox);
    levy->addStretch();

    QGridLayout* dovolena = skupina(pravy, QStringLiteral("Dovolená"));
    edit(dovolena, 0, QStringLiteral("Nárok [dny]:"), kIdNarok, 6);
    edit(dovolena, 1, QStringLiteral("Základní nárok [dny]:"), kIdZakladni, 6);
    zaskrtnuti(dovolena, 2, QStringLiteral("J e n  za  odprac. dobu"), kIdJenOdpracovano);
    QPushButton* nastavit =
        tlacitko(dovolena, 3, 1, QStringLiteral("Nastavit dovolenou..."), kIdNastavitDovolenou);
    // The click is connected here by hand; the rule for this button in RegisterControls names no
    // action.
    connect(nastavit, &QPushButton::clicked, this, [this] { OnNastavitDovolenou(); });

    QGridLayout* rozpocet = skupina(pravy, QStringLiteral("Rozpočtová skladba"));
    edit(rozpocet, 0, QStringLiteral("[KAP] Kapitola:"), kIdKapitola, 3);
    edit(rozpocet, 1, QStringLiteral("[ODPA] Paragraf:"), kIdParagraf, 4);
    edit(rozpocet, 2, QStringLiteral("[POL] Položka:"), kIdPolozka, 4);
    edit(rozpocet, 3, QStringLiteral("[PPO] Podpoložka:"), kIdPodpolozka, 3);
    edit(rozpocet, 4, QStringLiteral("[ZP] Zázn.položka:"), kIdZaznamova, 3);
    edit(rozpocet, 5, QStringLiteral("[UCL] Účelový zdoj:"), kIdUcelovy, 6);
    edit(rozpocet, 6, QStringLiteral("[ORJ] Kompetent:"), kIdKompetent, 4);
    edit(rozpocet, 7, QStringLiteral("[ORG] Akce:"), kIdAkce, 12);
    pravy->addStretch();
}

void CUiKFirudajFrm::OnInitialUpdate()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    CBoKFirudajWiz& data = m_mapa.GetData();
    // Without an access object the page works as an ordinary one, outside the guided set-up.
    data.m_krokovyRezim = pristup && pristup->IsGuidedStep();
    // In a guided step the page counts as changed from the start, even if the user edits nothing.
    if (data.m_krokovyRezim)
        data.MarkModified();
    // Loading comes before the base class start-up, so that it meets filled data. Without a time
    // state the fields keep the values they were constructed with.
    if (const CBoCasovyStav* stav = Kontext().GetCasovyStav())
        data.LoadFromStav(*stav);
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKFirudajFrm::ReloadData()
{
    // With no time state the data stay as they are.
    if (const CBoCasovyStav* stav = Kontext().GetCasovyStav())
        m_mapa.GetData().LoadFromStav(*stav);
}

void CUiKFirudajFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    // The rules get addresses of fields in the map's data object, so the controls and LoadFromStav
    // work on the same values.
    CBoKFirudajWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdDenVyplaty, 8, &data.m_denVyplaty);
    m_mapa.AddRule(kIdMesicVyplaty, 55, &data.m_vpocMesV);
    m_mapa.AddRule(kIdKontrolaDob, 80, &data.m_kontrolaDob);
    // The preliminary day has a change handler, and UpdateControls treats 0 in its field as a case
    // of its own.
    m_mapa.AddRule(kIdDenPred, 8, &data.m_denVyplPred, &CBoKFirudajWiz::OnPredVyplata, false, 0, 1);
    m_mapa.AddRule(kIdMesicPred, 55, &data.m_vpocMesVPred);
    m_mapa.AddRule(kIdDenZalohy, 8, &data.m_denZaloh);
    // The month of the advance starts disabled, and UpdateControls does not change that.
    m_mapa.AddRule(kIdMesicZalohy, 55, &data.m_mesicZalohy, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdJazyk, 55, &data.m_jazyk);
    m_mapa.AddRule(kIdOznaceni, 55, &data.m_slozkaMkod);
    m_mapa.AddRule(kIdPrumerVydelek, 80, &data.m_skutecnePpv);
    m_mapa.AddRule(kIdZpusobVyplaty, 55, &data.m_zpusVyplaty);
    m_mapa.AddRule(kIdOdmenovani, 55, &data.m_zpusOdmen, &CBoKFirudajWiz::OnOdmenovani);
    m_mapa.AddRule(kIdRozhodneObdobi, 55, &data.m_rozobdobPpv);
    m_mapa.AddRule(kIdPlny, 81, &data.m_volbaUvazku);
    // Five radio buttons share one value: the field is bound to kIdPlny, and the other four pass
    // no field but name kIdPlny in the place after the state. A new button of the group needs the
    // same form.
    for (int id : {kIdZkraceny, kIdIndividualni, kIdTurnusRezim, kIdTurnusUvazek})
        m_mapa.AddRule(id, 81, {}, nullptr, false, 0, kIdPlny);
    m_mapa.AddRule(kIdNarok, 27, &data.m_narokDovol);
    m_mapa.AddRule(kIdZakladni, 27, &data.m_zakladDovol);
    m_mapa.AddRule(kIdJenOdpracovano, 87, &data.m_dovJenOdpr);
    // The last number of the rules below equals the length set on the edit in the constructor, for
    // example 12 for kIdAkce and 3 for kIdKapitola.
    CAoROPOParam& r = data.m_rozpocet;
    m_mapa.AddRule(kIdKapitola, 1, &r.m_sKapitola, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdParagraf, 1, &r.m_sParagraf, nullptr, false, 0, 0, 4);
    m_mapa.AddRule(kIdPolozka, 1, &r.m_sPolozka, nullptr, false, 0, 0, 4);
    m_mapa.AddRule(kIdPodpolozka, 1, &r.m_sPodpoloz, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdZaznamova, 1, &r.m_sZazPoloz, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdUcelovy, 1, &r.m_sUcelZdroj, nullptr, false, 0, 0, 6);
    m_mapa.AddRule(kIdKompetent, 1, &r.m_sKompetent, nullptr, false, 0, 0, 4);
    m_mapa.AddRule(kIdAkce, 1, &r.m_sAkce, nullptr, false, 0, 0, 12);
    m_mapa.AddRule(kIdNastavitDovolenou, 85);
    // The decisive-period setting has no action of its own yet, so its button stays hidden.
    m_mapa.AddRule(kIdNastavitObdobi, 85, {}, nullptr, false, kStavLocked);
    // Ties an error code of the controller to the control it concerns. A check that compares two
    // days can point at one of them: advance against payday leads to the advance, and the checks
    // of the preliminary day lead to that day.
    m_mapa.SetMessageControl(CBoKFirudajWiz::kChybaRozsahDnu, kIdDenVyplaty);
    m_mapa.SetMessageControl(CBoKFirudajWiz::kChybaVyplataZaloha, kIdDenZalohy);
    m_mapa.SetMessageControl(CBoKFirudajWiz::kChybaPredZaloha, kIdDenPred);
    m_mapa.SetMessageControl(CBoKFirudajWiz::kChybaPredVyplata, kIdDenPred);
    m_mapa.SetMessageControl(CBoKFirudajWiz::kChybaUtvarPredem, kIdDenPred);
}

void CUiKFirudajFrm::UpdateControls()
{
    const CBoKFirudajWiz& data = m_mapa.GetData();
    // The kind of pay decides which working-time choices stay open. kOdmenaBezUvazku locks the
    // five buttons; kOdmenaBezKalendare locks the last three and leaves kIdPlny and kIdZkraceny;
    // another value locks none of them.
    const bool bezUvazku = data.m_zpusOdmen == CBoKFirudajWiz::kOdmenaBezUvazku;
    const bool omezeny = bezUvazku || data.m_zpusOdmen == CBoKFirudajWiz::kOdmenaBezKalendare;
    m_mapa.SetLocked(kIdPlny, bezUvazku);
    m_mapa.SetLocked(kIdZkraceny, bezUvazku);
    for (int id : {kIdIndividualni, kIdTurnusRezim, kIdTurnusUvazek})
        m_mapa.SetLocked(id, omezeny);

    // A non-zero m_meziUzaverkami disables both paydays and the month of the payday, but not the
    // day of the advance.
    const bool mezi = data.m_meziUzaverkami != 0;
    m_mapa.SetDisabled(kIdDenVyplaty, mezi);
    m_mapa.SetDisabled(kIdMesicVyplaty, mezi);
    m_mapa.SetDisabled(kIdDenPred, mezi);
    // Without a preliminary day its month has no meaning and is locked, whatever mezi says. With
    // day 10 the month follows mezi like the other payday fields.
    if (data.m_denVyplPred == 0)
        m_mapa.SetLocked(kIdMesicPred, true);
    else
        m_mapa.SetDisabled(kIdMesicPred, mezi);
    // The decisive period has a switch of its own in the data, separate from the payday conditions
    // above.
    m_mapa.SetDisabled(kIdRozhodneObdobi, data.m_rozhodneObdobiPovoleno == 0);
}

void CUiKFirudajFrm::OnNastavitDovolenou()
{
    // A read-only page changes nothing, whatever the state of the button.
    if (!Kontext().GetCasovyStav() || m_mapa.GetData().IsReadOnly())
        return;
    // m_progress is an optional factory: when set, it supplies the progress object, otherwise the
    // standard window is made. A supplied object of another type makes the cast below give null,
    // and the Cancel step is skipped.
    std::unique_ptr<CDaoProgress> progress =
        m_progress ? m_progress() : std::make_unique<CZulpasProgDlg>();
    // The setting is one transaction: the window offers its Cancel.
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get()))
        okno->SetShowCancel(true);
    // The progress object is passed by reference and stays owned here, so it is destroyed when the
    // method ends, also if the work throws.
    m_mapa.GetData().NastavitDovolenou(Kontext().GetMzdyStroj(), *progress);
}
