/*
 * Runs the main-window pages for the firm's tax office, social-security office, health insurer,
 * statutory insurer and state office as one class steered by m_druh. Vytvorit builds the controls
 * for the kind, OnInitialUpdate fills the controller with a stored or a new organisation before
 * the base class takes over, and RegisterControls binds the controls to that organisation by the
 * same kind. The button handlers change the controller and then call LoadControls to show the
 * result. On the health-insurer page m_bJina decides in UpdateControls whether the fields are open
 * for editing.
 */
#include "forms/CUiKOrgFrm.h"

#include "common/AdresarProgramu.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/NastavRadky.h"
#include "forms/OrgdataOvladace.h"
#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

using namespace orgdata;

namespace {

constexpr quint8 kDruhFin = CBoKOrgdataWiz::kDruhFinancniUrad;
constexpr quint8 kDruhSoc = CBoKOrgdataWiz::kDruhSocialniSprava;
constexpr quint8 kDruhZdr = CBoKOrgdataWiz::kDruhZdravotniPojistovna;
// "Soubor %s nelze otevřít."
constexpr int kSouborNelze = 61697;

// The texts are UTF-8 bytes in a constant table; Vytvorit turns them into QString with fromUtf8.
struct StrankaUradu
{
    quint8 druh;
    const char* text;
    const char* skupina;
};

constexpr StrankaUradu kStranky[] = {
    {4,
     "Zadává se NÁZEV, MÍSTO a ADRESA finančního úřadu. ADRESA a BANKOVNÍ SPOJENÍ je používáno "
     "pro zasílání PLATEB.",
     "Údaje o finančním úřadu"},
    {6,
     "Zadává se NÁZEV, MÍSTO a ADRESA pojišťovny pro zákonné pojištění zaměstnanců "
     "(KOOPERATIVA). ADRESA a BANKOVNÍ SPOJENÍ je používáno pro zasílání PLATEB.",
     "Údaje o pojišťovně"},
    {3,
     "Zadává se NÁZEV, MÍSTO a ADRESA správy sociálního zabezpečení. ADRESA a BANKOVNÍ SPOJENÍ "
     "je používáno pro zasílání PLATEB.",
     "Údaje o správě sociálního zabezpečení"},
    {10,
     "Zadává se NÁZEV, MÍSTO a ADRESA státního úřadu. ADRESA a BANKOVNÍ SPOJENÍ je používáno "
     "pro odvody plateb do státního rozpočtu za nezaměstnávání povinného podílu OZP "
     "občanů.",
     "Údaje o úřadu práce"},
    {2,
     "Zadává se NÁZEV, MÍSTO a ADRESA zdravotní pojišťovny. ADRESA a BANKOVNÍ SPOJENÍ je "
     "používáno pro zasílání PLATEB.",
     "Údaje o zdravotní pojišťovně"},
};

const StrankaUradu& strankaUradu(quint8 druh)
{
    for (const StrankaUradu& stranka : kStranky)
        if (stranka.druh == druh)
            return stranka;
    // A kind without a row falls back to the first one, the tax office, so the returned reference
    // is valid for any input.
    return kStranky[0];
}

// The controls of the health-insurer page that only a new insurer may change.
constexpr int kZamceneZdr[] = {kIdUcetniKod, kIdPojistovna, kIdMisto,     kIdExport,    kIdObec,
                               kIdPsc,       kIdCast,       kIdCisloDomu, kIdEvidencni, kIdUlice,
                               kIdPosta,     kIdStatAdresy, kIdUcet,      kIdUstav,     kIdBanka,
                               kIdInfoBanky, kIdVarsymb,    kIdKonsymb,   kIdSpecsymb};

} // namespace

CUiKOrgFrm::CUiKOrgFrm(int templateId, quint8 druh, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())), m_druh(druh)
{
    m_mapa.GetData().SetControlIds(0, kIdEvidencni, kIdStatAdresy, kIdBanka);
    Vytvorit();
}

void CUiKOrgFrm::Vytvorit()
{
    const StrankaUradu& stranka = strankaUradu(m_druh);
    Rozvrh rozvrh(this);
    auto* sloupec = new QVBoxLayout(this);
    rozvrh.Text(sloupec, QString::fromUtf8(stranka.text));
    QFormLayout* vlastni = rozvrh.Skupina(sloupec, QString::fromUtf8(stranka.skupina));
    rozvrh.Edit(vlastni, QStringLiteral("Účetní kód:"), kIdUcetniKod);
    // Controls made here must match the rules of the same kind in RegisterControls, which binds
    // them by id.
    switch (m_druh) {
    case kDruhFin:
        rozvrh.CisloFU(vlastni);
        break;
    case kDruhSoc:
        rozvrh.Edit(vlastni, QStringLiteral("Nový Variab. symb.(10 míst):"), kIdDic);
        rozvrh.Combo(vlastni, QStringLiteral("Název:"), kIdSprava);
        break;
    case kDruhZdr:
        rozvrh.Combo(vlastni, QStringLiteral("Název:"), kIdPojistovna);
        break;
    default:
        break;
    }
    // The social-security and insurer pages choose the name from a combo box above, so only the
    // other kinds get a free name field.
    if (m_druh != kDruhSoc && m_druh != kDruhZdr)
        rozvrh.Edit(vlastni, QStringLiteral("Název:"), kIdNazev);
    rozvrh.Edit(vlastni, QStringLiteral("Místo:"), kIdMisto);
    if (m_druh == kDruhSoc) {
        rozvrh.Combo(vlastni, QStringLiteral("Okres:"), kIdOkres);
        rozvrh.Edit(vlastni, QStringLiteral("Správa:"), kIdKod);
    } else if (m_druh == kDruhZdr) {
        rozvrh.Dvojice(vlastni, QStringLiteral("Kód/Zkratka:"), kIdKod, kIdZkratka);
        rozvrh.Prepinac(vlastni, QStringLiteral("Exportovat údaje na portál ZP"), kIdExport);
    }
    rozvrh.Adresa(sloupec);
    rozvrh.Banka(sloupec, m_druh == kDruhFin, false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    // The id is how other code addresses the button, as the kIdVyber rule does; the button is
    // returned so that the caller can connect it.
    const auto tlacitko = [&](int id, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        tlacitka->addWidget(button);
        return button;
    };
    if (m_druh == kDruhZdr)
        connect(tlacitko(kIdJina, QStringLiteral("Vytvořit jinou...")), &QPushButton::clicked, this,
                [this] { OnJina(); });
    connect(tlacitko(kIdVyber, m_druh == kDruhZdr ? QStringLiteral("Vybrat ze seznamu...")
                                                  : QStringLiteral("Výběr...")),
            &QPushButton::clicked, this, [this] { OnVyber(); });
    sloupec->addLayout(tlacitka);
    sloupec->addStretch();
    // Where the lookup finds no such button on the page, nothing is connected.
    if (auto* ufo = qobject_cast<QAbstractButton*>(GetDlgItem(this, kIdUfo)))
        connect(ufo, &QAbstractButton::clicked, this, [this] { OnUfo(); });
}

void CUiKOrgFrm::OnInitialUpdate()
{
    CBoKOrganizaceWiz& data = m_mapa.GetData();
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    const bool krok = pristup && pristup->IsGuidedStep();
    if (m_druh == kDruhZdr)
        data.LoadPojistovny();
    const qint32 reference = CBoKOrganizaceWiz::GetReference(m_druh, Kontext());
    // In the guided sequence the tax, social-security and health pages start anew even if the firm
    // has a reference: kind 4 with reference 12 gives a new office there, but loads 12 outside it.
    // Kinds 6 and 10 with reference 12 load it in both cases.
    const bool novy =
        krok ? (m_druh == kDruhFin || m_druh == kDruhSoc || m_druh == kDruhZdr || reference == 0)
             : reference == 0;
    if (novy) {
        // Outside the sequence a firm without this office starts a new one of the page's kind,
        // so that saving names it.
        data.InitNew(m_druh);
        if (krok) {
            // A page of the sequence counts as modified from the start, so leaving it saves the
            // office even if nothing was typed.
            data.MarkModified();
            if (m_druh == kDruhFin || m_druh == kDruhSoc)
                NacistDemoFirmu();
        }
        // A new insurer has to be editable, and UpdateControls unlocks the fields only when
        // m_bJina is set.
        if (m_druh == kDruhZdr)
            m_bJina = 1;
    } else {
        data.LoadOrganizace(reference, 0);
        if (krok)
            data.MarkModified();
    }
    // Called last, so that the controller already holds the organisation when the base class sets
    // up the page.
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKOrgFrm::NacistDemoFirmu()
{
    const QString cesta = GetSouborProgramu(QStringLiteral("FIRMDEMO.TXT"));
    try {
        // Lives only inside the try block, so the wait cursor has ended before the warning below
        // opens.
        NastavCekani cekani;
        m_mapa.GetData().LoadDemoFirma(m_druh, cesta);
    } catch (const std::exception&) {
        // The page keeps the new office's defaults; the clerk types the rest.
        QMessageBox::warning(this, QApplication::applicationName(),
                             platform::tr(kSouborNelze).replace(QStringLiteral("%s"), cesta));
    }
}

void CUiKOrgFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKOrganizaceWiz& data = m_mapa.GetData();
    CAoKSrazkaOData& o = data.GetOrganizace();
    // One display state serves the fields that can be edited; the rules for kIdKod and kIdZkratka
    // are registered disabled whatever it is.
    const quint32 stav = StavZobrazeni(data);
    m_mapa.AddRule(kIdVyber, 85);
    m_mapa.AddRule(kIdUcetniKod, 1, &o.ucetni_kod, nullptr, false, stav, 0, 20);
    switch (m_druh) {
    case kDruhSoc:
        m_mapa.AddRule(kIdSprava, 54, &data.m_volba, &CBoKOrgdataWiz::OnSprava, true, stav, 0, 100);
        break;
    case kDruhZdr:
        m_mapa.AddRule(kIdPojistovna, 54, &data.m_volba, &CBoKOrgdataWiz::OnPojistovna, true, stav,
                       0, 100);
        break;
    default:
        m_mapa.AddRule(kIdNazev, 1, &o.nazev, nullptr, true, stav, 0, 100);
        break;
    }
    // The place is mandatory only where the name is typed; the two pages that choose the name from
    // a list may leave it empty.
    const bool mistoPovinne = m_druh != kDruhSoc && m_druh != kDruhZdr;
    m_mapa.AddRule(kIdMisto, 1, &o.misto, &CBoKOrgdataWiz::OnMisto, mistoPovinne, stav, 0, 100);
    switch (m_druh) {
    case kDruhFin:
        m_mapa.AddRule(kIdUfo, 85);
        m_mapa.AddRule(kIdCisloFU, 1, &o.ico_kod, &CBoKOrgdataWiz::OnCisloFU, false, 0, 0, 3);
        m_mapa.AddRule(kIdNazevFU, 86, &data.m_nazevFU);
        break;
    case kDruhSoc:
        m_mapa.AddRule(kIdDic, 1, &o.dic, nullptr, false, stav, 0, 10);
        m_mapa.AddRule(kIdOkres, 54, &o.okres_kod, nullptr, false, stav);
        m_mapa.AddRule(kIdKod, 1, &o.ico_kod, nullptr, true, kStavDisabled, 0, 5);
        break;
    case kDruhZdr:
        m_mapa.AddRule(kIdKod, 1, &o.ico_kod, nullptr, true, kStavDisabled, 0, 5);
        m_mapa.AddRule(kIdZkratka, 1, &o.zkratka, nullptr, true, kStavDisabled, 0, 10);
        m_mapa.AddRule(kIdExport, 80, &o.m_bVolba1, nullptr, true, stav);
        break;
    default:
        break;
    }
    RegistrovatAdresu(m_mapa, data, stav, 0);
    RegistrovatBanku(m_mapa, data, stav, m_druh == kDruhFin ? 11 : 18, false);
}

void CUiKOrgFrm::UpdateControls()
{
    CBoKOrganizaceWiz& data = m_mapa.GetData();
    const bool upravy = data.m_stavZobrazeni == 0;
    const bool ulice = !data.GetAdresa().ulice.isEmpty();
    if (m_druh != kDruhZdr) {
        // This field needs a street: with the street empty it stays disabled even while editing is
        // allowed.
        m_mapa.SetDisabled(kIdOrient, !ulice || !upravy);
        return;
    }
    // The firm's insurer is shown as the built-in list has it; only a new one is edited.
    const bool jina = m_bJina != 0 && upravy;
    // For an insurer loaded from the firm's reference m_bJina is 0, so all these fields are
    // disabled; once a new one is started and the display state is 0, they open.
    for (int id : kZamceneZdr)
        m_mapa.SetDisabled(id, !jina);
    // Kept out of kZamceneZdr because it needs a street as well as a new insurer.
    m_mapa.SetDisabled(kIdOrient, !jina || !ulice);
}

void CUiKOrgFrm::OnUfo()
{
    // Without a pick the controls are not reloaded, so they keep what was typed.
    if (VybratFinancniUrad(this, m_mapa.GetData()))
        LoadControls();
}

void CUiKOrgFrm::OnVyber()
{
    CUiOrganVyberDlg vyber(m_druh, 0, Kontext(), this);
    // A cancelled choice gives 0, which is still passed on.
    const qint32 org = vyber.exec() == CUiOrganVyberDlg::kVybrano ? vyber.GetOrganizace() : 0;
    // Marked modified even without a choice, so that saving the page names the shown
    // organisation.
    m_mapa.GetData().VybratOrganizaci(org);
    LoadControls();
}

void CUiKOrgFrm::OnJina()
{
    CBoKOrganizaceWiz& data = m_mapa.GetData();
    // An insurer typed on the page is stored before another one is started; dropped, its
    // entries would be lost and its premium paid to the account the firm was created with.
    // The insurer saved last stays the one the firm's configuration names.
    if (m_bJina != 0 && !data.GetOrganizace().ico_kod.isEmpty() && HasChanges()) {
        // The flag covers this one save and is cleared before the result is tested, so a refused
        // save leaves it off too and the page stays on the typed insurer.
        data.SetJenUlozit(true);
        const bool ulozena = ValidateAndSave();
        data.SetJenUlozit(false);
        if (!ulozena)
            return;
    }
    m_bJina = 1;
    // Read before InitNew starts a fresh record, so that a change made earlier on the page still
    // counts as one afterwards.
    const bool zmeneno = data.IsModified();
    data.InitNew(kDruhZdr);
    // In the guided sequence leaving the page saves the insurer started here, which the
    // sequence waits for.
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (zmeneno || (pristup && pristup->IsGuidedStep()))
        data.MarkModified();
    LoadControls();
}
