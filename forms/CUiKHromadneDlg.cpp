/*
 * Lets the user pick one payroll item, an operation on it and the way employees are gone through,
 * and stores these in the controller held by m_mapa. A toolbar button sets the group, the item
 * button opens a menu built from the catalogue for that group, and the chosen entry reaches the
 * controller as a command number. The item then decides which operations are enabled, and one of
 * the three lower buttons stores the way and confirms. IsSlozkaNabizena filters the codes for the
 * menus.
 */
#include "forms/CUiKHromadneDlg.h"

#include "forms/CBoSlozkyMenu.h"
#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/CZulpasTool.h"
#include "ui/DlgItem.h"
#include "ui/ImageList.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kHromadneTextSkupiny = 5295; // "Mzda" to "Srážky"
constexpr int kHromadneTipSkupiny = 44196; // the commands' texts
constexpr int kHromadneTextPomer = 7045;
// Lies outside the codes walked for group 1 (1000 to 1999), so that group adds it separately at
// its end.
constexpr quint16 kHromadneKodOdmena = 6030;

// The walk of the catalogue's defined codes of a range, in ascending order.
std::vector<quint16> hromadneKody(const CBoFormKontext& kontext, quint16 od, quint16 do_)
{
    std::vector<quint16> kody;
    if (!kontext.GetCasovyStav())
        return kody;
    const CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    quint16 kod = 0;
    // Both searches write the code they found into kod. The walk goes on from std::next(pozice),
    // since starting at pozice would find the same entry again.
    for (auto pozice = katalog.FindPrvniPopis(od, do_, kod); pozice != katalog.EndPopis();
         pozice = katalog.FindDalsiPopis(std::next(pozice), od, do_, kod))
        kody.push_back(kod);
    return kody;
}

// A popup that draws a requested separator before the next item added to it, never as its
// first entry and never twice in a row.
class HromadnePopup
{
public:
    HromadnePopup(const CBoFormKontext& kontext, QMenu* menu) : m_kontext(kontext), m_menu(menu) {}

    // Only records the wish; the line is drawn by the next Pridat, so a request with no item after
    // it leaves no trace.
    void PozadatOddelovac() { m_oddelovac = true; }
    void Pridat(quint16 kod, int prikaz)
    {
        if (m_oddelovac && !m_menu->isEmpty() && !m_menu->actions().back()->isSeparator())
            m_menu->addSeparator();
        // Cleared even when no separator was drawn, so a request made before the first item does
        // not turn up before the second.
        m_oddelovac = false;
        QAction* akce = m_menu->addAction(m_kontext.GetSlozkyStav().GetNazev(kod));
        akce->setData(prikaz);
    }
    QMenu* GetMenu() const { return m_menu; }

private:
    const CBoFormKontext& m_kontext;
    QMenu* m_menu;
    bool m_oddelovac = false;
};

// The tax group's three category popups.
void hromadneDane(const CBoFormKontext& kontext, QMenu* cil)
{
    const CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    // The three submenus are hung on cil before a code is checked, so they appear even when empty
    // and the caller can report group 3 as filled.
    HromadnePopup celkem(kontext, cil->addMenu(platform::tr(11819)));
    HromadnePopup nezdanitelne(kontext, cil->addMenu(platform::tr(11820)));
    QMenu* pomer = cil->addMenu(platform::tr(11821));
    const std::vector<quint16> kody = hromadneKody(kontext, 3000, 3110);
    for (const quint16 kod : kody) {
        if (!CUiKHromadneDlg::IsSlozkaNabizena(kod, kontext) ||
            !CBoSlozkyStav::IsSamostatnaSlozka(kod))
            continue;
        HromadnePopup* popup = nullptr;
        if (const int skupina = CBoSlozkyMenu::DanovyPopup(kod); skupina == 0)
            popup = &celkem;
        else if (skupina == 1)
            popup = &nezdanitelne;
        if (!popup)
            continue;
        // Codes that open a new block. They are tested after the filters, so a code that is not
        // offered requests no separator.
        static constexpr quint16 kOddelit[] = {3003, 3009, 3014, 3016, 3035, 3045,
                                               3060, 3080, 3100, 3101, 3105, 3106};
        if (std::find(std::begin(kOddelit), std::end(kOddelit), kod) != std::end(kOddelit))
            popup->PozadatOddelovac();
        // The offset tells the two uses of a code apart: 3100 becomes 53100 here and 63100 in the
        // relation's submenu below.
        popup->Pridat(kod, kod + 50000);
    }
    // The relation's items: its tax and insurance as a whole, then the tax groups' codes.
    pomer->addAction(platform::tr(kHromadneTextPomer))->setData(CUiKHromadneDlg::kPrikazPomer);
    // After this the action list is not empty, which the back() call in the loop relies on. If the
    // first code offered is listed in kOddelit, no second separator follows.
    pomer->addSeparator();
    for (const quint16 kod : kody) {
        if (!CBoSlozkyStav::IsDanovaSkupina(kod, 0) ||
            !CUiKHromadneDlg::IsSlozkaNabizena(kod, kontext))
            continue;
        static constexpr quint16 kOddelit[] = {3015, 3018, 3021, 3025, 3027,
                                               3100, 3101, 3105, 3106};
        if (std::find(std::begin(kOddelit), std::end(kOddelit), kod) != std::end(kOddelit) &&
            !pomer->actions().back()->isSeparator())
            pomer->addSeparator();
        pomer->addAction(katalog.GetNazev(kod))->setData(kod + 60000);
    }
}

// The items of one thousand-group into `cil`; whether any was added.
bool hromadneSkupina(const CBoFormKontext& kontext, QMenu* cil, int skupina)
{
    if (skupina == 3) {
        hromadneDane(kontext, cil);
        return true;
    }
    bool pridano = false;
    if (skupina == 1 || skupina == 2) {
        // Ten blocks of a hundred codes with consecutive titles: group 2, block 3 covers 2300 to
        // 2399 and has the title 4511 + 3 = 4514.
        const int prvniTitulek = skupina == 1 ? 4501 : 4511;
        for (int blok = 0; blok < 10; ++blok) {
            const quint16 od = quint16(skupina * 1000 + blok * 100);
            auto* popup = new QMenu(platform::tr(prvniTitulek + blok), cil);
            HromadnePopup p(kontext, popup);
            for (const quint16 kod : hromadneKody(kontext, od, quint16(od + 99)))
                if (kod != kHromadneKodOdmena && CUiKHromadneDlg::IsSlozkaNabizena(kod, kontext))
                    p.Pridat(kod, kod + 50000);
            if (popup->isEmpty()) {
                // The popup is so far only a child of cil and not in its menu, so an empty one is
                // dropped before it can show.
                delete popup;
                continue;
            }
            cil->addMenu(popup);
            pridano = true;
        }
    } else {
        // The other groups have no blocks and cover only their first hundred codes: group 4 takes
        // 4000 to 4099.
        const quint16 od = quint16(skupina * 1000);
        HromadnePopup p(kontext, cil);
        for (const quint16 kod : hromadneKody(kontext, od, quint16(od + 99)))
            if (CUiKHromadneDlg::IsSlozkaNabizena(kod, kontext)) {
                p.Pridat(kod, kod + 50000);
                pridano = true;
            }
    }
    if (skupina == 1 && kontext.GetSlozkyStav().ExistsSlozka(kHromadneKodOdmena) &&
        CUiKHromadneDlg::IsSlozkaNabizena(kHromadneKodOdmena, kontext)) {
        cil->addSeparator();
        HromadnePopup(kontext, cil).Pridat(kHromadneKodOdmena, kHromadneKodOdmena + 50000);
        pridano = true;
    }
    return pridano;
}

} // namespace

CUiKHromadneDlg::CUiKHromadneDlg(CAoHromadneParam* param, int aktivniPohled,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Hromadné zpracování pracovníků"));
    auto* sloupec = new QVBoxLayout(this);

    m_pToolBar = new CZulpasTool(this);
    SetDlgCtrlID(m_pToolBar, kIdToolBar);
    static constexpr QStyle::StandardPixmap kObrazky[] = {
        QStyle::SP_FileIcon, QStyle::SP_DialogApplyButton, QStyle::SP_FileDialogDetailedView,
        QStyle::SP_ArrowDown};
    QList<QIcon> obrazky;
    for (const QStyle::StandardPixmap obrazek : kObrazky)
        obrazky.append(style()->standardIcon(obrazek));
    SetImageList(m_pToolBar, obrazky);
    for (int i = 0; i < 4; ++i) {
        // Button i sends kPrvniPrikazSkupiny + i, which OnSkupina turns back into group i + 1;
        // image, caption and tip use the same index.
        m_pToolBar->SetButton(i, kPrvniPrikazSkupiny + i, CZulpasTool::kCheck, i,
                              kHromadneTextSkupiny + i, true);
        QAction* akce = m_pToolBar->GetButtonAction(i);
        // The caption as it stands, "Náhrady..." included.
        akce->setIconText(akce->text());
        akce->setToolTip(platform::tr(kHromadneTipSkupiny + i));
        m_skupiny[i] = akce;
    }
    // The captions stand under their images.
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(m_pToolBar, &CZulpasTool::Command, this, [this](int prikaz) { OnSkupina(prikaz); });
    sloupec->addWidget(m_pToolBar);
    auto* cara = new QFrame(this);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    sloupec->addWidget(cara);

    auto* polozka = new QHBoxLayout;
    auto* vyber = new QPushButton(QStringLiteral("Výběr položky"), this);
    vyber->setAutoDefault(false);
    SetDlgCtrlID(vyber, kIdVyber);
    connect(vyber, &QPushButton::clicked, this, [this] { OnVyberPolozky(); });
    auto* text = new QLineEdit(this);
    text->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(text, kIdText);
    polozka->addWidget(vyber);
    polozka->addWidget(text, 1);
    sloupec->addLayout(polozka);

    auto* operace = new QGroupBox(QStringLiteral("Operace s položkou"), this);
    auto* volby = new QVBoxLayout(operace);
    // The order is fixed: the position gives both the control id and the index in m_volby, and
    // UpdateControls finds the buttons through the controller's operation constants. A moved label
    // would stand at the wrong operation.
    static const char16_t* const kOperace[] = {u"Vložení",
                                               u"Vložení (jen pokud neexistuje)",
                                               u"Změna (jen pokud existuje)",
                                               u"Změna (pokud neexistuje, tak vložení)",
                                               u"Zrušení",
                                               u"Prohlížení"};
    for (int i = 0; i < 6; ++i) {
        auto* volba = new QRadioButton(QString::fromUtf16(kOperace[i]), operace);
        SetDlgCtrlID(volba, kIdPrvniOperace + i);
        volby->addWidget(volba);
    }
    sloupec->addWidget(operace);
    auto* preskocit = new QCheckBox(QStringLiteral("Přeskakovat ukončené pracovní poměry"), this);
    SetDlgCtrlID(preskocit, kIdPreskocit);
    sloupec->addWidget(preskocit);

    // The way is captured by value, so each button keeps its own number. With autoDefault off,
    // Enter goes to the one button made default below and not to whichever has the focus.
    const auto tlacitko = [this, sloupec](const QString& popis, int id, qint32 zpusob) {
        auto* b = new QPushButton(popis, this);
        b->setAutoDefault(false);
        SetDlgCtrlID(b, id);
        connect(b, &QPushButton::clicked, this, [this, zpusob] { OnZpusob(zpusob); });
        sloupec->addWidget(b);
        return b;
    };
    tlacitko(QStringLiteral("Postupné zpracování vybraných pracovníků"), kIdVybrani, 1)
        ->setDefault(true);
    tlacitko(QStringLiteral("Postupné zpracování od vybraného pracovníka dále"), kIdOdVybraneho, 2);
    tlacitko(QStringLiteral("Přímý výběr pracovníka"), kIdPrimo, 3);
    auto* storno = new QHBoxLayout;
    storno->addStretch();
    auto* zrusit = new QPushButton(QStringLiteral("Storno"), this);
    zrusit->setAutoDefault(false);
    SetDlgCtrlID(zrusit, kIdCancel);
    storno->addWidget(zrusit);
    sloupec->addLayout(storno);

    // The toolbar is refreshed after the controller has its parameters, so the pressed button
    // matches m_skupina; group 0 leaves all four released.
    m_mapa.GetData().SetHromadneParam(param, aktivniPohled);
    ObnovitToolBar();
}

void CUiKHromadneDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKHromadneWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdVyber, 85);
    m_mapa.AddRule(kIdText, 1, &d.m_text, nullptr, false, kStavDisabled);
    // Each button is a group of its own, so that one disabled by the rights leaves the others
    // readable; the buttons stay exclusive in the window.
    for (int i = 0; i < 6; ++i)
        m_mapa.AddRule(kIdPrvniOperace + i, 81, &d.m_volby[std::size_t(i)],
                       &CBoKHromadneWiz::OnOperace);
    m_mapa.AddRule(kIdPreskocit, 80, &d.m_preskocit);
    // Going on from the selected employee needs one open; choosing directly needs none.
    const bool otevren = Kontext().GetCasovyStav() && Kontext().GetMzdyStroj().IsOtevren();
    // Registered as enabled in both cases, while exactly one of the next two is. UpdateControls
    // does not touch these three.
    m_mapa.AddRule(kIdVybrani, 85);
    m_mapa.AddRule(kIdOdVybraneho, 85, {}, nullptr, false, otevren ? 0 : kStavDisabled);
    m_mapa.AddRule(kIdPrimo, 85, {}, nullptr, false, otevren ? kStavDisabled : 0);
}

void CUiKHromadneDlg::UpdateControls()
{
    const CBoKHromadneWiz& d = m_mapa.GetData();
    m_mapa.SetDisabled(kIdVyber, d.m_skupina == 0);
    const bool polozka = d.IsPolozka();
    m_mapa.SetDisabledRange(GetOkno(), kIdPrvniOperace, 6, !polozka);
    if (!polozka)
        return;
    const bool vlozit = d.CanInsert();
    const bool zmenit = d.CanEdit();
    // The rights narrow what the range call has just enabled. With editing allowed but not
    // inserting, kZmenaExistuje stays enabled while kZmenaNeboVlozeni, which needs both, does not.
    // The operation without a line here is open for any chosen item.
    m_mapa.SetDisabled(kIdPrvniOperace + CBoKHromadneWiz::kVlozeni, !vlozit);
    m_mapa.SetDisabled(kIdPrvniOperace + CBoKHromadneWiz::kVlozeniNeexistuje, !vlozit);
    m_mapa.SetDisabled(kIdPrvniOperace + CBoKHromadneWiz::kZmenaExistuje, !zmenit);
    m_mapa.SetDisabled(kIdPrvniOperace + CBoKHromadneWiz::kZmenaNeboVlozeni, !(zmenit && vlozit));
    m_mapa.SetDisabled(kIdPrvniOperace + CBoKHromadneWiz::kZruseni, !d.CanDelete());
}

void CUiKHromadneDlg::ObnovitToolBar()
{
    const qint32 skupina = m_mapa.GetData().m_skupina;
    for (int i = 0; i < 4; ++i)
        m_skupiny[i]->setChecked(skupina == i + 1);
}

// Pressing the current group again keeps the chosen item, as ResetPolozka runs only on a change.
// The toolbar is refreshed either way, because the click may have released the button.
void CUiKHromadneDlg::OnSkupina(int prikaz)
{
    CBoKHromadneWiz& d = m_mapa.GetData();
    const qint32 skupina = prikaz - kPrvniPrikazSkupiny + 1;
    if (skupina != d.m_skupina) {
        d.m_skupina = skupina;
        d.ResetPolozka();
    }
    ObnovitToolBar();
    LoadControls();
}

void CUiKHromadneDlg::OnVyberPolozky()
{
    const qint32 skupina = m_mapa.GetData().m_skupina;
    if (skupina < 1 || skupina > 4)
        return;
    QMenu menu(this);
    // Group 4 asks for 4 and 5, which become two submenus; groups 1 to 3 go straight into the
    // menu. If nothing is offered, no menu opens.
    if (!BuildMenuPolozek(&menu, skupina, skupina == 4 ? 5 : skupina, Kontext()))
        return;
    QWidget* tlacitko = GetDlgItem(this, kIdVyber);
    // The result is null when the menu is closed without a choice. The action belongs to the menu,
    // so its number is read while the menu still exists.
    const QAction* vybrana = menu.exec(tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)));
    if (vybrana && vybrana->data().isValid())
        OnPolozkaVybrana(vybrana->data().toInt());
}

void CUiKHromadneDlg::OnPolozkaVybrana(int prikaz)
{
    m_mapa.GetData().SetPolozka(prikaz);
    LoadControls();
}

void CUiKHromadneDlg::OnZpusob(qint32 zpusob)
{
    // Stored before OnOK, so that the controller already holds the way when the dialog is
    // confirmed.
    m_mapa.GetData().m_zpusob = zpusob;
    OnOK();
}

// The groups must lie within 1 to 5, since kTitulky is indexed by the group minus one. False means
// that nothing was added to root.
bool CUiKHromadneDlg::BuildMenuPolozek(QMenu* root, int prvni, int posledni,
                                       const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return false;
    bool pridano = false;
    for (int skupina = prvni; skupina <= posledni; ++skupina) {
        if (prvni == posledni) {
            pridano = hromadneSkupina(kontext, root, skupina) || pridano;
            continue;
        }
        static const int kTitulky[] = {4562, 4563, 4564, 4523, 4524};
        auto* popup = new QMenu(platform::tr(kTitulky[skupina - 1]), root);
        if (hromadneSkupina(kontext, popup, skupina)) {
            root->addMenu(popup);
            pridano = true;
        } else {
            delete popup;
        }
    }
    return pridano;
}

// The kind of calculation decides first; only codes that get through the switch are judged by the
// catalogue's flags.
bool CUiKHromadneDlg::IsSlozkaNabizena(quint16 kod, const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return false;
    const CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    const quint8 vypocet = katalog.GetVypocet(kod);
    switch (vypocet) {
    case Vypocet::NEZADAN:
    case Vypocet::VOJ_KC:
    case Vypocet::VOJPR_KC:
    case Vypocet::PRUMER_VYDEL:
    case Vypocet::INT_ZTR06_MINZ:
    case Vypocet::ZALOHY_MINUS:
    case Vypocet::INT_ZTR07_MINZK:
        return false;
    // These tax kinds go by the code alone, whatever the flags: 3036 is offered, 3040 is not.
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_NEZDANIT_HYP:
    case Vypocet::DANE_NEPODEPSAL:
    case Vypocet::DANE_PRIJEM:
        return kod == 3003 || kod == 3004 || (kod >= 3035 && kod <= 3039);
    case Vypocet::DANE_SNIZENI:
    case Vypocet::DANE_SNIZENI_ROD:
        return kod == 3060 || kod == 3062 || kod == 3063 || kod == 3065;
    case Vypocet::DANE_PRIJEM_POJ:
    case Vypocet::DANE_DOPLAT_DANPOJ:
        return true;
    // Of this kind only 3013 goes on, and it still has to pass the flag test below.
    case Vypocet::DANE_VYPOCET:
        if (kod != 3013)
            return false;
        break;
    default:
        break;
    }
    // Either of the bits 0x1 and 0x4 is enough: 0x4 gives true, 0x2 gives false.
    return (katalog.GetInformace(kod) & 0x5) != 0;
}
