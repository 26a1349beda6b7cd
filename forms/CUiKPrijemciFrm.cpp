/*
 * Edits one organisation, such as an office, an insurer, a bank, a firm or a person, with a single
 * class whose fields depend on the kind. The kind picks the template id and the texts from a
 * table, and the usage flags of a record set to that kind say which further fields exist.
 * VytvoritOvladace creates the controls during construction, and RegisterControls later binds them
 * under conditions that have to match. In between, OnInitialUpdate prepares a new record or loads
 * the stored one, so that the rules find the kind's flags in the controller.
 */
#include "forms/CUiKPrijemciFrm.h"

#include "forms/OrgdataOvladace.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// The form of a kind: template, the beginning of its explanatory text and its group caption.
struct PrijemciSablona
{
    // The key of the table; prijemciSablona searches by it.
    quint8 druh;
    int id;
    // Both texts are UTF-16 literals and go through QString::fromUtf16 before they are shown.
    const char16_t* vysvetleni;
    const char16_t* skupina;
};

// One row for each kind from 2 to 12. The kind is stored in the row and not taken from its
// position, so the order of the rows does not matter as long as no kind appears twice.
constexpr PrijemciSablona kPrijemciSablony[] = {
    {2, 17027, u"Zadává se NÁZEV, MÍSTO a ADRESA zdravotní pojišťovny.",
     u"Údaje o zdravotní pojišťovně"},
    {3, 17022, u"Zadává se NÁZEV, MÍSTO a ADRESA správy sociálního zabezpečení.",
     u"Údaje o správě sociálního zabezpečení"},
    {4, 17016, u"Zadává se NÁZEV, MÍSTO a ADRESA finančního úřadu.", u"Údaje o finančním úřadu"},
    {5, 17001, u"Zadává se NÁZEV banky, KÓD banky (4 znaky např. 0800) a ZKRATKA (např. ČS).",
     u"Údaje o bankovní instituci"},
    {6, 17021, u"Zadává se NÁZEV, MÍSTO a ADRESA pojišťovny.", u"Údaje o pojišťovně"},
    {7, 17020, u"Zadává se NÁZEV, MÍSTO a ADRESA penzijního fondu.", u"Údaje o penzijním fondu"},
    {8, 17017, u"Zadává se NÁZEV, MÍSTO a ADRESA firmy.", u"Údaje o firmě"},
    {9, 17019, u"Zadává se NÁZEV, MÍSTO a ADRESA osoby.", u"Údaje o osobě"},
    {10, 17023, u"Zadává se NÁZEV, MÍSTO a ADRESA státního úřadu.", u"Údaje o úřadu práce"},
    {11, 17025, u"Zadává se NÁZEV, MÍSTO a ADRESA životní pojišťovny.",
     u"Údaje o životní pojišťovně"},
    {12, 17002, u"Zadává se NÁZEV, MÍSTO a ADRESA nositele cizozemského pojištění.",
     u"Údaje o organizaci"},
};

// Returns the row of the kind, or null when the table has none. Kind 5 finds the row with template
// 17001; kind 1 finds nothing, which gives template id 0 and empty texts, so callers have to test
// the pointer.
const PrijemciSablona* prijemciSablona(quint8 druh)
{
    for (const PrijemciSablona& sablona : kPrijemciSablony)
        if (sablona.druh == druh)
            return &sablona;
    return nullptr;
}

// Kinds whose form has the selection button of the guided set-up's office pages.
bool prijemciMaVyber(quint8 druh)
{
    return druh == CBoKOrgdataWiz::kDruhSocialniSprava ||
           druh == CBoKOrgdataWiz::kDruhFinancniUrad || druh == CBoKOrgdataWiz::kDruhUradOzp;
}

// Decides about the state combo in three places: its creation, its rule and the control id given
// to the controller. They agree because all of them ask here.
bool prijemciMaStat(quint8 druh)
{
    return druh == CBoKOrgdataWiz::kDruhJinaFirma || druh == CBoKOrgdataWiz::kDruhZahranicni;
}

// Pension funds and life insurers take the employer's payment symbols as well.
bool prijemciSymbolyZamestnavatele(quint8 druh)
{
    return druh == 7 || druh == 11;
}

} // namespace

// Uses nothing but its argument, which matters because the constructor calls it for the base class
// before any member of the form is initialised.
int CUiKPrijemciFrm::GetDialogId(quint8 druh)
{
    const PrijemciSablona* sablona = prijemciSablona(druh);
    return sablona ? sablona->id : 0;
}

CUiKPrijemciFrm::CUiKPrijemciFrm(quint8 druh, qint32 org, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CUiXKontrolaFrm(GetDialogId(druh), parent, kontext), m_druh(druh), m_org(org),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // A temporary record, used only to learn which field groups the kind has. The two flags are
    // stored because the later methods need them too, and they must be set before VytvoritOvladace
    // reads them.
    CAoKSrazkaOData pouziti;
    pouziti.SetDruh(druh);
    m_bAdresa = pouziti.m_bAdresa != 0;
    m_bBanka = pouziti.m_bBanka != 0;
    VytvoritOvladace();
}

void CUiKPrijemciFrm::VytvoritOvladace()
{
    // The controller has no organisation loaded during construction, so the remaining flags come
    // from a temporary record as well. RegisterControls reads the same flags from the real record
    // and relies on both being alike for the kind.
    CAoKSrazkaOData pouziti;
    pouziti.SetDruh(m_druh);
    const PrijemciSablona* sablona = prijemciSablona(m_druh);
    auto* sloupec = new QVBoxLayout(this);
    auto* vysvetleni =
        new QLabel(sablona ? QString::fromUtf16(sablona->vysvetleni) : QString(), this);
    vysvetleni->setWordWrap(true);
    SetDlgCtrlID(vysvetleni, kIdVysvetleni);
    sloupec->addWidget(vysvetleni);

    // Both are null until novaSkupina has run. The helpers below capture them by reference and add
    // to whichever group was opened last, so a group must be opened before any field is made.
    QFormLayout* formular = nullptr;
    QWidget* skupina = nullptr;
    const auto novaSkupina = [&](const QString& titulek) {
        auto* box = new QGroupBox(titulek, this);
        formular = new QFormLayout(box);
        sloupec->addWidget(box);
        skupina = box;
    };
    // Each label is made before its control, so that it shows and hides with it.
    const auto popisek = [&](const QString& text) { return new QLabel(text, skupina); };
    const auto pridej = [&](QLabel* label, QWidget* pole, int id) {
        // The id is what the rules and GetDlgItem find the control by.
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        formular->addRow(label, pole);
        return pole;
    };
    const auto edit = [&](const QString& popis, int id) {
        QLabel* label = popisek(popis);
        return pridej(label, new QLineEdit(skupina), id);
    };
    const auto combo = [&](const QString& popis, int id) {
        QLabel* label = popisek(popis);
        return pridej(label, new QComboBox(skupina), id);
    };
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, skupina);
        // Keeps the Enter key from pressing the button when the form stands inside a dialog.
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        return button;
    };

    novaSkupina(sablona ? QString::fromUtf16(sablona->skupina) : QString());
    if (m_druh != CBoKOrgdataWiz::kDruhBanka)
        edit(QStringLiteral("Účetní kód:"), kIdUcetniKod);
    if (prijemciMaStat(m_druh))
        combo(QStringLiteral("Stát:"), kIdStat);
    if (prijemciMaVyber(m_druh))
        formular->addRow(tlacitko(QStringLiteral("Výběr..."), kIdVyber));
    // The name is entered in one of three ways: chosen from a list together with a district,
    // chosen from a list of insurers, or typed. Only the typed form uses kIdNazev.
    if (m_druh == CBoKOrgdataWiz::kDruhSocialniSprava) {
        combo(QStringLiteral("Název:"), kIdSprava);
        combo(QStringLiteral("Okres:"), kIdOkres);
        // The variable symbol uses kIdDic, the id that the tax number field further down also has,
        // and both are bound to org.dic. A kind must therefore not show the two together.
        edit(QStringLiteral("Nový Variab. symb.(10 míst):"), kIdDic);
    } else if (m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna) {
        combo(QStringLiteral("Název:"), kIdPojistovna);
        auto* portal = new QCheckBox(QStringLiteral("Exportovat údaje na portál ZP"), skupina);
        SetDlgCtrlID(portal, kIdPortal);
        formular->addRow(portal);
    } else {
        edit(m_druh == CBoKOrgdataWiz::kDruhOsoba ? QStringLiteral("Jméno:")
                                                  : QStringLiteral("Název:"),
             kIdNazev);
    }
    if (m_druh == CBoKOrgdataWiz::kDruhFinancniUrad) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(tlacitko(QStringLiteral("UFO..."), kIdUfo));
        auto* cislo = new QLineEdit(skupina);
        SetDlgCtrlID(cislo, kIdCisloFU);
        radek->addWidget(cislo);
        auto* nazevFU = new QLabel(QStringLiteral("Místo finančního úřadu..."), skupina);
        SetDlgCtrlID(nazevFU, kIdNazevFU);
        // The stretch factor gives the spare width of the row to the name of the office.
        radek->addWidget(nazevFU, 1);
        formular->addRow(radek);
        // The button is already a descendant of the form through its group box, so it can be found
        // by id. GetDlgItem does not return a push button type, hence the cast. With the form as
        // context, the connection ends when the form is destroyed.
        connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdUfo)), &QPushButton::clicked, this,
                [this] { OnUfo(); });
    }
    edit(m_druh == CBoKOrgdataWiz::kDruhOsoba ? QStringLiteral("Firma:") : QStringLiteral("Místo:"),
         kIdMisto);
    // One label serves the code and the abbreviation; a kind may have either of them or both, and
    // the row is left out when it has neither.
    if (pouziti.m_bKod || pouziti.m_bZkratka) {
        QLabel* label =
            popisek(m_druh == CBoKOrgdataWiz::kDruhSocialniSprava ? QStringLiteral("Správa:")
                                                                  : QStringLiteral("Kód/Zkratka:"));
        auto* radek = new QHBoxLayout;
        if (pouziti.m_bKod) {
            auto* kod = new QLineEdit(skupina);
            SetDlgCtrlID(kod, kIdKod);
            radek->addWidget(kod);
        }
        if (pouziti.m_bZkratka) {
            auto* zkratka = new QLineEdit(skupina);
            SetDlgCtrlID(zkratka, kIdZkratka);
            radek->addWidget(zkratka);
        }
        formular->addRow(label, radek);
    }
    if (pouziti.m_bIcoDic) {
        edit(QStringLiteral("IČ:"), kIdIco);
        edit(QStringLiteral("DIČ:"), kIdDic);
    }

    // The address and bank groups are those of every organisation form.
    orgdata::Rozvrh rozvrh(this);
    if (m_bAdresa)
        rozvrh.Adresa(sloupec);
    if (m_bBanka)
        rozvrh.Banka(sloupec, m_druh == CBoKOrgdataWiz::kDruhFinancniUrad,
                     prijemciSymbolyZamestnavatele(m_druh));
    sloupec->addStretch();
}

void CUiKPrijemciFrm::OnInitialUpdate()
{
    CBoKOrgdataWiz& data = m_mapa.GetData();
    // Number 0 stands for a new organisation, which is marked changed and set up for its kind. Any
    // other number loads the stored one.
    if (m_org == 0) {
        data.MarkModified();
        data.InitNew(m_druh);
    } else {
        data.LoadOrganizace(m_org, 0);
    }
    // The insurers are loaded for new and stored records alike, and before the base class runs its
    // initial update, since the name of this kind is chosen from a list.
    if (m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna)
        data.LoadPojistovny();
    // The controller is told the ids of the lists on this form; 0 is passed for each one that the
    // kind does not have.
    data.SetControlIds(prijemciMaStat(m_druh) ? kIdStat : 0, m_bAdresa ? kIdTypCislaDomu : 0,
                       m_bAdresa ? kIdAdresaStat : 0, m_bBanka ? kIdBanka : 0);
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKPrijemciFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKOrgdataWiz& data = m_mapa.GetData();
    CAoKSrazkaOData& org = data.GetOrganizace();
    // Passed to most of the rules below, so that the record's fields share one starting state.
    const quint32 stav = orgdata::StavZobrazeni(data);
    using W = CBoKOrgdataWiz;

    if (m_druh != W::kDruhFirma && m_druh != W::kDruhBanka)
        m_mapa.AddRule(kIdUcetniKod, 1, &org.ucetni_kod, nullptr, false, stav, 0, 20);
    if (prijemciMaStat(m_druh))
        m_mapa.AddRule(kIdStat, 54, &org.stat_kod);
    if (prijemciMaVyber(m_druh))
        m_mapa.AddRule(kIdVyber, 85);
    if (m_druh == W::kDruhSocialniSprava) {
        // The choice is bound to m_volba and not to the organisation's name; the handler deals
        // with what follows from it. The list of insurers below works the same way with its own
        // handler.
        m_mapa.AddRule(kIdSprava, 54, &data.m_volba, &W::OnSprava, true, stav, 0, 100);
        m_mapa.AddRule(kIdOkres, 54, &org.okres_kod, nullptr, false, stav);
        m_mapa.AddRule(kIdDic, 1, &org.dic, nullptr, false, stav, 0, 10);
    } else if (m_druh == W::kDruhZdravotniPojistovna) {
        m_mapa.AddRule(kIdPojistovna, 54, &data.m_volba, &W::OnPojistovna, true, stav, 0, 100);
        m_mapa.AddRule(kIdPortal, 80, &org.m_bVolba1, nullptr, true, stav);
    } else {
        m_mapa.AddRule(kIdNazev, 1, &org.nazev, nullptr, true, stav, 0, 100);
    }
    if (m_druh == W::kDruhFinancniUrad) {
        m_mapa.AddRule(kIdUfo, 85);
        // ico_kod stands behind three different controls: the tax office number here with up to 3
        // characters, the code with up to 5, and the identification number with up to 35.
        m_mapa.AddRule(kIdCisloFU, 1, &org.ico_kod, &W::OnCisloFU, false, 0, 0, 3);
        m_mapa.AddRule(kIdNazevFU, 86, &data.m_nazevFU);
    }
    // Whether the place is required comes from the record itself, not from a test of the kind.
    m_mapa.AddRule(kIdMisto, 1, &org.misto, &W::OnMisto, org.m_bMistoPovinne != 0, stav, 0, 48);
    if (org.m_bKod)
        m_mapa.AddRule(kIdKod, 1, &org.ico_kod, nullptr, true, stav, 0, 5);
    if (org.m_bZkratka)
        m_mapa.AddRule(kIdZkratka, 1, &org.zkratka, nullptr, true, stav, 0, 10);
    if (org.m_bIcoDic) {
        m_mapa.AddRule(kIdIco, 1, &org.ico_kod, nullptr, false, stav, 0, 35);
        m_mapa.AddRule(kIdDic, 1, &org.dic, nullptr, false, stav, 0, 35);
    }
    if (m_bAdresa)
        orgdata::RegistrovatAdresu(m_mapa, data, stav, 0);
    if (m_bBanka)
        // A tax office's account is the number behind one of its fixed prefixes.
        orgdata::RegistrovatBanku(m_mapa, data, stav, m_druh == W::kDruhFinancniUrad ? 11 : 18,
                                  prijemciSymbolyZamestnavatele(m_druh));
}

void CUiKPrijemciFrm::UpdateControls()
{
    CBoKOrgdataWiz& data = m_mapa.GetData();
    // The orientation number needs a street, as well as a record whose display state is 0.
    if (m_bAdresa)
        m_mapa.SetDisabled(kIdCisloOrient,
                           data.GetAdresa().ulice.isEmpty() || data.m_stavZobrazeni != 0);
    // Runs for every kind and opens the code again for all but social security. The insurer's
    // branch below closes it once more, so that branch has to come after this line.
    m_mapa.SetDisabled(kIdKod, m_druh == CBoKOrgdataWiz::kDruhSocialniSprava);
    // The selection button stays locked on this form for each kind that has it.
    if (prijemciMaVyber(m_druh))
        m_mapa.SetLocked(kIdVyber, true);
    if (m_druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna) {
        m_mapa.SetDisabled(kIdKod, true);
        m_mapa.SetDisabled(kIdZkratka, true);
    }
    // The account and the bank must be filled in only when the record uses a bank connection;
    // otherwise both may stay empty.
    m_mapa.SetRequired(kIdUcet, data.m_bBankaPouzita != 0);
    m_mapa.SetRequired(kIdUstav, data.m_bBankaPouzita != 0);
}

void CUiKPrijemciFrm::OnUfo()
{
    // The selection writes straight into the controller, so the controls have to be loaded again
    // to show it. When it returns false they are left alone, along with anything typed so far.
    if (orgdata::VybratFinancniUrad(window(), m_mapa.GetData()))
        LoadControls();
}
