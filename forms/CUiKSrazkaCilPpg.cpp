/*
 * Handles the target of a deduction: how it is paid, to whom, and to which bank account or
 * address. VytvoritPrvky builds the controls, and UpdateControls decides from the payment method
 * in m_data.zpusob which groups are hidden, shown or open for typing. The button handlers change
 * the data through the controller or the data object, mark the change and call LoadControls to
 * show the result. Choosing a payee goes from the menu to the picker and then to a check by the
 * controller, which can refuse it.
 */
#include "forms/CUiKSrazkaCilPpg.h"

#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ObsluhaOkna.h"
#include "forms/PrijemceMenu.h"
#include "forms/TlacitkoCislaDomu.h"
#include "payroll/base/Vypocet.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCilTitulekMenu = 6397;

using CilW = CBoKSrazkaWiz;
using P = CUiKSrazkaCilPpg;

// UpdateControls switches these ids as one group, so a control added to the bank box needs its id
// here to be hidden and shown with the rest.
constexpr int kSkupinaBanka[] = {P::kIdUcet,    P::kIdUstav,   CilW::kIdBanka, P::kIdBankaInfo,
                                 P::kIdVarSymb, P::kIdKonSymb, P::kIdSpecSymb};
// The button for the kind of house number, kIdCisDomTyp, is not in this group; UpdateControls
// locks it by a condition of its own.
constexpr int kSkupinaAdresa[] = {P::kIdObec,  P::kIdPsc,    P::kIdCast,  P::kIdCisDom,
                                  P::kIdUlice, P::kIdOrient, P::kIdPosta, CilW::kIdStat};

} // namespace

// The data pointer is dereferenced at once, so it must not be null.
CUiKSrazkaCilPpg::CUiKSrazkaCilPpg(int sablona, CAoKSrazkaSData* data,
                                   QList<CUiXKontrolaPpg*>* stranky, const CBoFormKontext& kontext)
    : CUiKHromadnePpg(sablona, stranky, kontext), m_data(*data)
{
    // The default picker opens the organisation dialog for the given kind and returns 0 when
    // nothing was chosen. OnPrijemceDruh relies on that 0 to tell a cancelled choice from a payee.
    m_vyber = [this](quint8 druh, bool sUctem) {
        CUiOrganVyberDlg dialog(druh, sUctem ? 1 : 0, Kontext(), this);
        return dialog.exec() == CUiOrganVyberDlg::kVybrano ? dialog.GetOrganizace() : 0;
    };
}

bool CUiKSrazkaCilPpg::OnInitDialog()
{
    const bool vysledek = CUiKHromadnePpg::OnInitDialog();
    AttachBarSlozky(m_data.kod);
    return vysledek;
}

// With sNaklady false the permanent box and the four cost object lists are not made at all, so
// code working with those ids must expect them to be absent.
void CUiKSrazkaCilPpg::VytvoritPrvky(bool sNaklady)
{
    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);
    const auto tlacitko = [this](const QString& text) {
        auto* t = new QPushButton(text);
        // In a dialog, a push button is an auto-default one and Enter could press it. Turning this
        // off keeps Enter in a field from starting a payee choice or a deletion.
        t->setAutoDefault(false);
        return t;
    };

    // Tab order follows the order the controls are made in, which is the rules' order.
    QGridLayout* zpusob = mrizky.Skupina(QString());
    auto* zpusoby = new QComboBox;
    zpusoby->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mrizky.Pole(zpusob, 0, 0, QStringLiteral("Způsob:"), zpusoby, CilW::kIdZpusob);
    auto* vyplata = tlacitko(QStringLiteral("Výplata..."));
    mrizky.Pole(zpusob, 0, 2, QString(), vyplata, kIdVyplata);
    connect(vyplata, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnVyplata(); }); });
    mrizky.Edit(zpusob, 1, 0, QStringLiteral("Poznámka:"), kIdPoznamka, 35, 3);
    // The button is kept in a member because OnPrijemce hands it to the payee menu.
    m_prijemce = tlacitko(QStringLiteral("Příjemce..."));
    mrizky.Pole(zpusob, 2, 0, QString(), m_prijemce, kIdPrijemce);
    connect(m_prijemce, &QPushButton::clicked, this,
            [this] { ObsluhaOkna(this, [this] { OnPrijemce(); }); });
    auto* novy = tlacitko(QStringLiteral("Založit nový ..."));
    mrizky.Pole(zpusob, 2, 2, QString(), novy, kIdNovy);
    connect(novy, &QPushButton::clicked, this, [this] { ObsluhaOkna(this, [this] { OnNovy(); }); });
    mrizky.Edit(zpusob, 3, 0, QString(), kIdPrijemceNazev, 0, 3);

    // The account and address are made between the method and the cost objects, because the order
    // of creation is also the Tab order.
    VytvoritUcetAAdresu(mrizky);

    if (sNaklady) {
        QGridLayout* ostatni = mrizky.Skupina(QString());
        mrizky.Pole(ostatni, 0, 0, QString(), new QCheckBox(QStringLiteral("Trvale")),
                    CilW::kIdTrvale);
        mrizky.Pole(ostatni, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, CilW::kIdZdroj);
        mrizky.Pole(ostatni, 1, 2, QStringLiteral("Středisko:"), new QComboBox, CilW::kIdStred);
        mrizky.Pole(ostatni, 2, 0, QStringLiteral("Činnost:"), new QComboBox, CilW::kIdCinnost);
        mrizky.Pole(ostatni, 2, 2, QStringLiteral("Zakázka:"), new QComboBox, CilW::kIdZakazka);
    }
    hlavni->addStretch();
    auto* smazat = tlacitko(QStringLiteral("Smazat"));
    SetDlgCtrlID(smazat, 3);
    hlavni->addWidget(smazat, 0, Qt::AlignRight);
}

void CUiKSrazkaCilPpg::VytvoritUcetAAdresu(const MrizkaOkna& mrizky)
{
    QGridLayout* banka = mrizky.Skupina(QStringLiteral("Bankovní účet"));
    mrizky.Edit(banka, 0, 0, QStringLiteral("Číslo účtu:"), kIdUcet, 18);
    mrizky.Edit(banka, 0, 2, QStringLiteral("/"), kIdUstav, 4);
    mrizky.Pole(banka, 1, 0, QStringLiteral("Banka:"), new QComboBox, CilW::kIdBanka, 3);
    mrizky.Pole(banka, 2, 0, QString(), new QLabel(QStringLiteral("INFORMACE O BANCE, ADRESA")),
                kIdBankaInfo, 3);
    mrizky.Edit(banka, 3, 0, QStringLiteral("Variab. symb.:"), kIdVarSymb, 10);
    mrizky.Edit(banka, 3, 2, QStringLiteral("Konst. symb.:"), kIdKonSymb, 10);
    mrizky.Edit(banka, 4, 0, QStringLiteral("Spec. symb.:"), kIdSpecSymb, 10);

    QGridLayout* adresa = mrizky.Skupina(QStringLiteral("Adresa"));
    mrizky.Edit(adresa, 0, 0, QStringLiteral("Obec:"), kIdObec, 48);
    mrizky.Edit(adresa, 0, 2, QStringLiteral("PSČ, Pošta:"), kIdPsc, 10);
    mrizky.Edit(adresa, 1, 0, QStringLiteral("Část:"), kIdCast, 48);
    mrizky.Edit(adresa, 1, 2, QStringLiteral("Dom.čís.:"), kIdCisDom, 4);
    mrizky.Pole(adresa, 1, 4, QString(), NoveTlacitkoCislaDomu(), CilW::kIdCisDomTyp);
    mrizky.Edit(adresa, 2, 0, QStringLiteral("Ulice:"), kIdUlice, 48);
    mrizky.Edit(adresa, 2, 2, QStringLiteral("Orient.čís:"), kIdOrient, 5);
    mrizky.Edit(adresa, 3, 2, QString(), kIdPosta, 40);
    mrizky.Pole(adresa, 3, 4, QStringLiteral("Stát:"), new QComboBox, CilW::kIdStat);
}

void CUiKSrazkaCilPpg::UpdateControls()
{
    // Method 0 hides both groups; 1, 4 and 6 show the address; 5 shows the account; 3 uses the
    // account, and 2, like any remaining value, uses the address. Only the last two cases can open
    // a group for typing.
    CAoKontrolaMapa& mapa = *GetKontrolaMapa();
    const quint8 p = m_data.zpusob;
    // A group hidden, shown but not typed (its data come from the employee's or the payee's
    // records), or open for typing.
    enum class Stav
    {
        Skryta,
        Zobrazena,
        Upravitelna
    };
    // Hidden means locked and open means unlocked, while a group that is only shown goes through
    // SetLockedOrDisabled. For example, method 4 locks the seven bank controls and shows the eight
    // address controls without opening them.
    const auto nastavit = [&mapa](const auto& skupina, Stav stav) {
        for (const int id : skupina) {
            if (stav == Stav::Zobrazena)
                mapa.SetLockedOrDisabled(id, false);
            else
                mapa.SetLocked(id, stav == Stav::Skryta);
        }
    };
    bool upravitelny = false;
    if (p == 0) {
        nastavit(kSkupinaBanka, Stav::Skryta);
        nastavit(kSkupinaAdresa, Stav::Skryta);
    } else if (p == 1 || p == 4 || p == 6) {
        nastavit(kSkupinaBanka, Stav::Skryta);
        nastavit(kSkupinaAdresa, Stav::Zobrazena);
    } else if (p == 5) {
        nastavit(kSkupinaBanka, Stav::Zobrazena);
        // The group call above has just set this label with the other bank controls, so it must be
        // unlocked after that call, not before.
        mapa.SetLocked(kIdBankaInfo, false);
        nastavit(kSkupinaAdresa, Stav::Skryta);
    } else {
        // A target of its own may be typed; the one the pay-out uses is the pay-out's.
        upravitelny = m_data.GetVypocet() == Vypocet::SRAZKY_VYPLATA || !m_data.IsVyplataStejna();
        // With method 3 and a target that differs from the pay-out, the account is open and the
        // address hidden. If the target is the same as the pay-out's, the account is still shown
        // but cannot be typed, unless the item is itself of the pay-out kind.
        const Stav cil = upravitelny ? Stav::Upravitelna : Stav::Zobrazena;
        nastavit(kSkupinaBanka, p == 3 ? cil : Stav::Skryta);
        nastavit(kSkupinaAdresa, p == 3 ? Stav::Skryta : cil);
    }
    // A payee is picked from the records just for methods 4 and 5, and a new one is started just
    // for 2 and 3, so at most one of the two buttons is enabled.
    mapa.SetDisabled(kIdPrijemce, p != 4 && p != 5);
    mapa.SetDisabled(kIdNovy, p != 2 && p != 3);
    mapa.SetLocked(CilW::kIdCisDomTyp, p != 1 && p != 2 && p != 4 && p != 6);
    // An orientation number needs a street: with method 2, an open address and an empty street,
    // the field is disabled. This must follow the group calls, which set the same control.
    if (p == 2)
        mapa.SetDisabled(kIdOrient, m_data.m_adresa.ulice.isEmpty() && upravitelny);
}

void CUiKSrazkaCilPpg::OnPrijemce()
{
    // A result of 0 means that nothing was picked from the menu, and the page stays as it is.
    if (const int prikaz = VybratPrijemceZMenu(m_prijemce, platform::tr(kCilTitulekMenu)))
        OnPrijemceDruh(prikaz);
}

void CUiKSrazkaCilPpg::OnPrijemceDruh(int prikaz)
{
    const quint8 druh = DruhPrijemce(prikaz);
    CBoKSrazkaWiz& kontroler = GetSrazkaWiz();
    // Method 5 pays to an account, so it asks the picker for payees with one; method 4 does not.
    // An unset picker counts as a cancelled choice.
    const qint32 org = m_vyber ? m_vyber(druh, m_data.zpusob == 5) : 0;
    if (org != 0) {
        // A payee without the address or account the method needs is refused at once, and
        // the payee chosen before stays.
        const int kod = kontroler.ZkusitPrijemce(org);
        const int stoji = GetKontrolaMapa()->ReportChange(kod, true);
        // The controller is told the outcome in either case, and a refusal passes false. Only an
        // accepted payee marks the deduction as changed.
        kontroler.PrijmoutPrijemce(org, stoji == 0);
        if (stoji == 0)
            kontroler.MarkModified();
    } else if ((m_data.zpusob == 4 || m_data.zpusob == 5) && m_data.m_organizace.org_id != 0) {
        // The choice was cancelled while a payee is already set. That payee is handed back to the
        // controller without the accepting flag, and nothing is marked as changed.
        kontroler.PrijmoutPrijemce(m_data.m_organizace.org_id, false);
    }
    // The controls are loaded again after a refusal or a cancelled choice too, so they match the
    // data whichever way the choice ended.
    LoadControls();
}

void CUiKSrazkaCilPpg::OnNovy()
{
    // The question comes before anything is cleared; any answer other than 0 leaves the payee and
    // the changed mark untouched.
    if (GetKontrolaMapa()->ReportChange(kOtazkaNovy, true) != 0)
        return;
    m_data.ClearPrijemce();
    GetSrazkaWiz().MarkModified();
    LoadControls();
}

void CUiKSrazkaCilPpg::OnVyplata()
{
    // The pay-out's method replaces the deduction's own without a question. The reload is needed
    // because a different method also changes which groups are visible.
    m_data.LoadZpusobVyplaty();
    GetSrazkaWiz().MarkModified();
    LoadControls();
}
