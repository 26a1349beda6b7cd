/*
 * Runs the organisation picker from building its controls to the result code passed to done(). A
 * change of selection loads the row's organisation into the records m_adresa and m_organizace
 * through their two wizards, and the text fields, OnVybrat and OnOprava then work from those
 * records, not from the row's cells. After a successful creation or correction the list is
 * refilled, the saved record is loaded and its row is selected again. m_pocet, the count from the
 * last fill, decides whether giving up a new organisation also closes the picker.
 */
#include "forms/CUiOrganVyberDlg.h"

#include "forms/CUiKOrgdataDlg.h"
#include "forms/FirmaData.h"
#include "forms/OrgdataOvladace.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <span>

namespace {

struct SloupecVyberu
{
    int titulek;
    int sirka;
};

// The columns of the list by the picker's kind, in the order the data service fills them.
std::span<const SloupecVyberu> SloupceVyberu(quint8 druh)
{
    // In each set the widths add up to 457, for example 50 + 50 + 250 + 107 for kKod, so the list
    // is equally wide for every kind. The arrays are static because the returned span merely
    // points at them.
    static constexpr SloupecVyberu kVse[] = {{5632, 350}, {5633, 107}};
    static constexpr SloupecVyberu kKod[] = {{5630, 50}, {5631, 50}, {5632, 250}, {5633, 107}};
    static constexpr SloupecVyberu kSprava[] = {{5634, 90}, {5635, 260}, {5636, 107}};
    static constexpr SloupecVyberu kPojistovna[] = {{5673, 350}, {5674, 107}};
    static constexpr SloupecVyberu kFirma[] = {{5673, 260}, {5674, 107}, {5675, 90}};
    static constexpr SloupecVyberu kOsoba[] = {{5640, 350}, {5641, 107}};
    static constexpr SloupecVyberu kUrad[] = {{5634, 50}, {5635, 290}, {5636, 117}};
    static constexpr SloupecVyberu kZahranicni[] = {
        {5765, 90}, {5766, 210}, {5767, 50}, {5768, 107}};
    static constexpr SloupecVyberu kOstatni[] = {{5637, 90}, {5638, 260}, {5639, 107}};
    const auto seznam = [](const auto& pole) { return std::span<const SloupecVyberu>(pole); };
    switch (druh) {
    case 0:
    case 4:
        return seznam(kVse);
    case 2:
    case 5:
        return seznam(kKod);
    case 3:
        return seznam(kSprava);
    case 6:
    case 7:
    case 11:
        return seznam(kPojistovna);
    case 8:
        return seznam(kFirma);
    case 9:
        return seznam(kOsoba);
    case 10:
        return seznam(kUrad);
    case 12:
        return seznam(kZahranicni);
    // Kind 1 ends here, and so does a number above 12.
    default:
        return seznam(kOstatni);
    }
}

constexpr quint8 kPosledniDruhVyberu = 12;
constexpr quint8 kDruhFirmaVyberu = 8;
constexpr quint8 kDruhOsobaVyberu = 9;

// A display field: it cannot be edited, and without a focus policy the Tab key passes it by.
QLineEdit* TextVyberu(QWidget* rodic, int id)
{
    auto* pole = new QLineEdit(rodic);
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(pole, id);
    return pole;
}

} // namespace

// Each wizard fills the record it is given here, so m_adresa and m_organizace must stay declared
// before their wizards, as members are constructed in declaration order.
CUiOrganVyberDlg::CUiOrganVyberDlg(quint8 druh, qint32 bankaPovinna, const CBoFormKontext& kontext,
                                   QWidget* parent, ObrazekZdroje obrazky)
    : QDialog(parent), CUiKontextOkna(kontext), m_druh(druh), m_bBankaPovinna(bankaPovinna),
      m_obrazky(std::move(obrazky)), m_adresaWiz(m_adresa, nullptr, CAoParamKontextDDX(ParametryFirmy(kontext), kontext)),
      m_organizaceWiz(m_organizace, nullptr, CAoParamKontextDDX(ParametryFirmy(kontext), kontext))
{
    // The address block serves no control here: it only loads and formats.
    m_adresaWiz.SetControlIds(0, 0, 0);
    // This has to come first: the calls below use the list and button pointers it sets without
    // testing them. The columns must likewise stand before the list is filled.
    Vytvorit();
    // Start: nothing is selected yet.
    NastavitTlacitka(false);
    NastavitSloupce();
    setWindowTitle(m_druh == kDruhOsobaVyberu ? platform::tr(5900)
                                              : QStringLiteral("Výběr organizace"));
    NaplnitSeznam();
}

CUiOrganVyberDlg::~CUiOrganVyberDlg() = default;

int CUiOrganVyberDlg::GetIkonaDruhu(quint8 druh)
{
    // Indexed by the kind, 0 to 12, so the order matters: kind 3 gives 389. Kinds 5 and 11 share
    // 386, and kind 13 would fall back to 384, the icon of kind 0.
    static constexpr int kIkony[] = {384, 391, 390, 389, 382, 386, 388,
                                     387, 383, 385, 392, 386, 421};
    return druh < std::size(kIkony) ? kIkony[druh] : kIkony[0];
}

std::map<quint8, int> CUiOrganVyberDlg::GetIkonyDruhu(const ObrazekZdroje& obrazky)
{
    std::map<quint8, int> ikony;
    // The map gets an entry for each of the 13 kinds even when there is no image source, so a
    // lookup by a known kind finds a value, if need be -1.
    for (quint8 druh = 0; druh <= kPosledniDruhVyberu; ++druh)
        ikony[druh] = obrazky ? obrazky(GetIkonaDruhu(druh)) : -1;
    return ikony;
}

void CUiOrganVyberDlg::Vytvorit()
{
    auto* sloupec = new QVBoxLayout(this);
    m_seznam = new CUiListCtrlEx(this);
    SetDlgCtrlID(m_seznam, kIdSeznam);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    m_seznam->setMinimumHeight(180);
    sloupec->addWidget(m_seznam, 1);

    auto* udaje = new QFormLayout;
    m_nazev = TextVyberu(this, kIdNazev);
    udaje->addRow(QStringLiteral("Název:"), m_nazev);
    sloupec->addLayout(udaje);
    auto* adresa = new QGroupBox(QStringLiteral("Adresa"), this);
    auto* adresaRadky = new QFormLayout(adresa);
    m_ulice = TextVyberu(adresa, kIdUlice);
    m_obec = TextVyberu(adresa, kIdObec);
    adresaRadky->addRow(QStringLiteral("Obec, část:"), m_ulice);
    adresaRadky->addRow(QStringLiteral("PSČ, Pošta:"), m_obec);
    sloupec->addWidget(adresa);
    auto* banka = new QGroupBox(QStringLiteral("Bankovní spojení"), this);
    auto* bankaRadky = new QFormLayout(banka);
    m_ucet = TextVyberu(banka, kIdUcet);
    m_symboly = TextVyberu(banka, kIdSymboly);
    bankaRadky->addRow(QStringLiteral("Účet, Banka:"), m_ucet);
    bankaRadky->addRow(QStringLiteral("Symboly:"), m_symboly);
    sloupec->addWidget(banka);

    auto* tlacitka = new QHBoxLayout;
    // A button joins the row as it is created, so the order of the calls below is the order on the
    // screen from left to right.
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        SetDlgCtrlID(button, id);
        tlacitka->addWidget(button);
        return button;
    };
    m_novy = tlacitko(QStringLiteral("Nový..."), kIdNovy);
    m_novy->setAutoDefault(false);
    m_oprava = tlacitko(QStringLiteral("Oprava..."), kIdOprava);
    m_oprava->setAutoDefault(false);
    tlacitka->addStretch();
    m_vybrat = tlacitko(QStringLiteral("Vybrat"), kIdVybrat);
    // Auto-default is switched off on the other buttons, so that focus on one of them does not
    // take the Enter key away from this one.
    m_vybrat->setDefault(true);
    QPushButton* storno = tlacitko(QStringLiteral("Storno"), kStorno);
    storno->setAutoDefault(false);
    sloupec->addLayout(tlacitka);

    connect(m_vybrat, &QPushButton::clicked, this, [this] { OnVybrat(); });
    connect(m_novy, &QPushButton::clicked, this, [this] { OnNovy(); });
    connect(m_oprava, &QPushButton::clicked, this, [this] { OnOprava(); });
    connect(storno, &QPushButton::clicked, this, [this] { reject(); });
    // Double click and Enter go straight to OnVybrat, past the disabled state of the button; that
    // is why OnVybrat tests the selection itself.
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgSelChanged)
            OnSelChanged();
        else if (zprava == CUiListCtrlEx::kMsgDoubleClick || zprava == CUiListCtrlEx::kMsgEnterKey)
            OnVybrat();
    });
    // The menu is a child of the dialog and would otherwise live as long as it does, one more for
    // each right click. It is released through the event loop once exec() has returned.
    connect(m_seznam, &QWidget::customContextMenuRequested, this, [this](const QPoint& pozice) {
        QMenu* menu = CreateKontextMenu();
        menu->exec(m_seznam->viewport()->mapToGlobal(pozice));
        menu->deleteLater();
    });
    resize(620, 520);
}

void CUiOrganVyberDlg::NastavitSloupce()
{
    // The position serves as the column's id as well, so both count from 0 in the order of the
    // table.
    m_seznam->clear();
    m_seznam->setColumnCount(0);
    int i = 0;
    for (const SloupecVyberu& s : SloupceVyberu(m_druh)) {
        InsertListColumnId(m_seznam, i, i, s.titulek, -1, kColFmtLeft, s.sirka);
        ++i;
    }
}

void CUiOrganVyberDlg::NaplnitSeznam()
{
    // Refilling throws the old rows away, so a caller that wants a row selected afterwards has to
    // select it by id again.
    m_seznam->clear();
    // Each row shows its own kind's icon, so the table covers every kind whatever the picker's.
    m_ikony = GetIkonyDruhu(m_obrazky);
    CTreeWidgetRows radky(m_seznam);
    // The count is kept because showEvent, OnNovy and OnNovyDruh treat an empty list differently
    // from a filled one.
    m_pocet = FirmaData::NaplnitOrganizace(m_adresaWiz.GetKontext(), radky, m_ikony, m_druh);
}

void CUiOrganVyberDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // An empty list has nothing to pick: the new-organisation form opens as soon as the
    // picker shows.
    if (m_pocet == 0 && !m_bNovyPoZobrazeni) {
        // Set before the form is scheduled, so showing the picker again does not open the form a
        // second time.
        m_bNovyPoZobrazeni = true;
        // The zero timer puts the form off until control is back in the event loop; opened
        // directly, its own modal loop would run inside this show event.
        QTimer::singleShot(0, this, [this] { OnNovy(); });
    }
}

// The button for a new organisation is left alone, since creating one needs no selection.
void CUiOrganVyberDlg::NastavitTlacitka(bool vybrano)
{
    m_vybrat->setEnabled(vybrano);
    m_oprava->setEnabled(vybrano);
}

// Both records are loaded with the same id, so that the name never stands beside the address or
// bank connection of another organisation. The text fields change only when ObnovitTexty is called
// afterwards.
void CUiOrganVyberDlg::NacistOrganizaci(qint32 org)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
}

void CUiOrganVyberDlg::VyprazdnitOrganizaci()
{
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.SetDefaults();
}

// The name is read from the record, the rest is formatted by the address wizard, so both records
// must be loaded or reset before this call.
void CUiOrganVyberDlg::ObnovitTexty()
{
    m_nazev->setText(m_organizace.nazev);
    m_ulice->setText(m_adresaWiz.FormatUlice());
    m_obec->setText(m_adresaWiz.FormatObec());
    m_ucet->setText(m_adresaWiz.FormatUcet());
    m_symboly->setText(m_adresaWiz.FormatSymboly());
}

void CUiOrganVyberDlg::OnSelChanged()
{
    // -1 is the list's mark for no selection. The id of a row is the id of its organisation and is
    // what gets loaded.
    const bool vybrano = m_seznam->GetVyberIndex() != -1;
    if (vybrano)
        NacistOrganizaci(qint32(m_seznam->GetVyberId()));
    else
        VyprazdnitOrganizaci();
    NastavitTlacitka(vybrano);
    ObnovitTexty();
}

void CUiOrganVyberDlg::OnVybrat()
{
    // Both a selected row and a loaded record are required; if either is absent the call ends
    // silently and the picker stays open.
    if (m_seznam->GetVyberIndex() == -1 || m_organizace.org_id == 0)
        return;
    // The test goes by the picker's kind, not by that of the chosen organisation. A picker of kind
    // 8 with bankaPovinna 1 stops at bspoj_id 0 with a warning and stays open, while a picker of
    // kind 0 lets the same organisation through.
    if ((m_druh == kDruhFirmaVyberu || m_druh == kDruhOsobaVyberu) && m_bBankaPovinna != 0 &&
        m_adresa.bspoj_id == 0) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kChybiBanka));
        return;
    }
    done(kVybrano);
}

void CUiOrganVyberDlg::OnNovy()
{
    // A picker of one kind creates that kind without asking; the menu below is for kind 0 alone.
    if (m_druh != 0) {
        OnNovyDruh(m_druh);
        return;
    }
    // Which kind of recipient: a menu at the right edge of the button.
    QMenu menu(this);
    // A disabled action in bold serves as the heading of the menu and cannot be chosen.
    QAction* titulek = menu.addAction(platform::tr(6397));
    titulek->setEnabled(false);
    QFont tucne = menu.font();
    tucne.setBold(true);
    titulek->setFont(tucne);
    // The menu's commands are string ids of their own texts.
    static constexpr struct
    {
        int prikaz;
        quint8 druh;
    } kPrijemci[] = {{kCmdPojistovny, 6},
                     {kCmdPenzijniFondy, 7},
                     {kCmdFirmy, 8},
                     {kCmdOsoby, 9},
                     {kCmdZivotniPojistovny, 11}};
    for (const auto& prijemce : kPrijemci) {
        QAction* akce = menu.addAction(platform::tr(prijemce.prikaz));
        // The kind travels with the action as its data, so the choice needs no translation back
        // from the command number.
        akce->setData(prijemce.druh);
    }
    const QPoint misto = m_novy->mapToGlobal(QPoint(m_novy->width(), 1));
    QAction* zvolena = menu.exec(misto);
    // exec() gives null when the menu is dismissed. With rows in the list the picker then simply
    // stays open; with none it closes as cancelled.
    if (zvolena != nullptr && zvolena->data().isValid()) {
        OnNovyDruh(quint8(zvolena->data().toUInt()));
        return;
    }
    // The menu left without a kind behaves as a cancelled form.
    if (m_pocet == 0)
        done(kStorno);
}

void CUiOrganVyberDlg::OnNovyDruh(quint8 druh)
{
    CUiKOrgdataDlg dlg(druh, QString(), Kontext(), this);
    // CommitData runs only after the form was confirmed, and 0 is its success. A failed commit
    // takes the same path as a cancelled form, which closes the picker when the list is empty.
    if (dlg.exec() == CUiXKontrolaDlg::kIdOk && dlg.CommitData() == 0) {
        const qint32 org = dlg.GetKontroler().GetOrganizace().org_id;
        // The refill comes first because the new row does not exist before it. The record, buttons
        // and texts are then set directly, so they are right without waiting for a selection
        // message.
        NaplnitSeznam();
        NacistOrganizaci(org);
        NastavitTlacitka(true);
        ObnovitTexty();
        m_seznam->SetVyberId(org);
    } else if (m_pocet == 0) {
        done(kStorno);
        return;
    }
    // Reached after a successful creation and after a cancelled one over a filled list; the return
    // above keeps a picker that has just been closed out of it.
    m_seznam->RestoreVyber();
}

void CUiOrganVyberDlg::OnOprava()
{
    const qint32 org = m_organizace.org_id;
    if (org == 0)
        return;
    // The kind comes from the loaded record, because in a picker of kind 0 the rows can be of
    // different kinds.
    CUiKOrgdataDlg dlg(org, m_organizace.druh, 0, Kontext(), this);
    if (dlg.exec() == CUiXKontrolaDlg::kIdOk && dlg.CommitData() == 0) {
        // The id is read back from the form after the commit and used for both the reload and the
        // selection, instead of relying on the one held before.
        const qint32 ulozena = dlg.GetKontroler().GetOrganizace().org_id;
        NaplnitSeznam();
        NacistOrganizaci(ulozena);
        ObnovitTexty();
        m_seznam->SetVyberId(ulozena);
    }
    m_seznam->RestoreVyber();
}

// Each call builds a new menu whose parent is the dialog; the caller should release it after use,
// as the handler in Vytvorit does.
QMenu* CUiOrganVyberDlg::CreateKontextMenu()
{
    const bool osoba = m_druh == kDruhOsobaVyberu;
    // Correcting and choosing are enabled under the same condition as the two buttons, while
    // creating stays available without a selection.
    const bool vybrano = m_seznam->GetVyberIndex() != -1;
    auto* menu = new QMenu(this);
    QAction* titulek = menu->addAction(platform::tr(osoba ? 5215 : 5214));
    titulek->setEnabled(false);
    QFont tucne = menu->font();
    tucne.setBold(true);
    titulek->setFont(tucne);
    menu->addSeparator();
    QAction* opravit = menu->addAction(platform::tr(6313), this, [this] { OnOprava(); });
    opravit->setEnabled(vybrano);
    menu->addSeparator();
    QAction* vybrat = menu->addAction(platform::tr(5238), this, [this] { OnVybrat(); });
    vybrat->setEnabled(vybrano);
    menu->addAction(platform::tr(osoba ? 5240 : 5239), this, [this] { OnNovy(); });
    return menu;
}

// Escape and closing the window also arrive here in a QDialog. The override makes them return
// kStorno, 2, instead of Qt's own rejected code 0, so the caller has one value for leaving without
// a choice.
void CUiOrganVyberDlg::reject()
{
    done(kStorno);
}
