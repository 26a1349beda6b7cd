/*
 * Shows the items of one user code list and lets the user add, edit and delete them in a
 * CBoKUzivcisWiz controller. The constructor stores the list's number, and OnInitialUpdate passes
 * it to SetDruh before filling the rows. Buttons, double click, context menu and routed commands
 * end in the same three handlers, which change the controller, mark it modified and call FillList
 * to rebuild the rows. Rows are tied to items by the item code, not by position, and VybranyKod
 * returns -1 when nothing is selected.
 */
#include "forms/CUiKUzivcisFrm.h"

#include "common/CAoUzivCiselnik.h"
#include "common/CListRowSink.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CUiUzivCisPolDlg.h"
#include "forms/FirmaData.h"
#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

// The country list is read by name; every other list in the order of its numbers.
constexpr quint8 kDruhStaty = 2;

// One column of the list: its heading and its starting width.
struct Sloupec
{
    // Number of the heading in the string table, resolved by platform::tr.
    int titulek;
    // Width in pixels.
    int sirka;
};

// The order must match the column numbers 0 to 4 that FillList writes. The widths add up to 650
// pixels.
constexpr Sloupec kSloupce[] = {{7034, 310}, {7035, 110}, {7036, 90}, {7037, 70}, {7038, 70}};

// Rule states of the buttons: 1 disabled, 4 used as it is (not disabled by read-only access).
constexpr quint32 kStavNeaktivni = 1;
constexpr quint32 kStavPonechat = 4;

} // namespace

CUiKUzivcisFrm::CUiKUzivcisFrm(quint8 druh, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // Only the number is stored here; the items are not shown until OnInitialUpdate has run.
    m_mapa.GetData().m_druh = druh;
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Název číselníku:"), this));
    auto* nazev = new QLineEdit(this);
    nazev->setReadOnly(true);
    SetDlgCtrlID(nazev, kIdNazev);
    horni->addWidget(nazev, 1);
    const auto tlacitko = [&](const QString& text, int id, void (CUiKUzivcisFrm::*akce)()) {
        auto* button = new QPushButton(text, this);
        SetDlgCtrlID(button, id);
        // The handler pointer is captured by value because the parameter is gone by the time the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, akce] { (this->*akce)(); });
        horni->addWidget(button);
    };
    tlacitko(QStringLiteral("Přidat"), kIdPridat, &CUiKUzivcisFrm::OnPridat);
    tlacitko(QStringLiteral("Opravit"), kIdOpravit, &CUiKUzivcisFrm::OnOpravit);
    tlacitko(QStringLiteral("Zrušit"), kIdZrusit, &CUiKUzivcisFrm::OnZrusit);
    sloupec->addLayout(horni);

    auto* skupina = new QGroupBox(QStringLiteral("Položky číselníku"), this);
    auto* vnitrek = new QVBoxLayout(skupina);
    m_seznam = new CUiListCtrlEx(skupina);
    SetDlgCtrlID(m_seznam, kIdSeznam);
    m_seznam->setRootIsDecorated(false);
    m_seznam->setAllColumnsShowFocus(true);
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    vnitrek->addWidget(m_seznam);
    sloupec->addWidget(skupina, 1);

    connect(m_seznam, &CUiListCtrlEx::OwnerUpdateData, this, [this] { LoadControls(); });
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        // A double click with no row selected is ignored.
        if (zprava == CUiListCtrlEx::kMsgDoubleClick && VybranyKod() != -1)
            OnOpravit();
    });
    connect(m_seznam, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pozice) { OnListRClick(pozice); });
}

CUiKUzivcisFrm::~CUiKUzivcisFrm() = default;

void CUiKUzivcisFrm::OnInitialUpdate()
{
    CBoKUzivcisWiz& wiz = m_mapa.GetData();
    // Looks like a self-assignment, but it hands SetDruh the number left by the constructor. It
    // comes before FillList, which reads GetDruh and GetPolozky.
    wiz.SetDruh(wiz.m_druh);
    CUiXKontrolaFrm::OnInitialUpdate();
    m_seznam->clear();
    m_seznam->setColumnCount(int(std::size(kSloupce)));
    QStringList titulky;
    for (const Sloupec& s : kSloupce)
        titulky.append(platform::tr(s.titulek));
    m_seznam->setHeaderLabels(titulky);
    for (int i = 0; i < int(std::size(kSloupce)); ++i)
        m_seznam->setColumnWidth(i, kSloupce[i].sirka);
    FillList();
}

void CUiKUzivcisFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKUzivcisWiz& wiz = m_mapa.GetData();
    // For kDruhRozpocet the Add and Delete buttons start out disabled by their rules, while Edit
    // stays available.
    const quint32 pevny = wiz.GetDruh() == CBoKUzivcisWiz::kDruhRozpocet ? kStavNeaktivni : 0;
    m_mapa.AddRule(kIdNazev, 1, &wiz.m_nazev, nullptr, false, kStavNeaktivni);
    m_mapa.AddRule(kIdPridat, 85, {}, nullptr, false, pevny);
    m_mapa.AddRule(kIdOpravit, 85, {}, nullptr, false, kStavPonechat);
    m_mapa.AddRule(kIdZrusit, 85, {}, nullptr, false, pevny);
}

void CUiKUzivcisFrm::UpdateControls()
{
    const CBoKUzivcisWiz& wiz = m_mapa.GetData();
    const int kod = VybranyKod();
    m_mapa.SetDisabled(kIdPridat, wiz.IsPevnyDruh());
    m_mapa.SetDisabled(kIdOpravit, kod == -1);
    // The order of the tests matters: with no selection kod is -1 and the lock test is never asked
    // about it.
    m_mapa.SetDisabled(kIdZrusit, kod == -1 || wiz.IsPevnyDruh() || wiz.IsPolozkaZamcena(kod));
}

// Item codes are handled as quint16 on this page, so -1 cannot collide with a real one.
int CUiKUzivcisFrm::VybranyKod() const
{
    return m_seznam->GetVyberIndex() < 0 ? -1 : int(m_seznam->GetVyberId());
}

// Rebuilds all rows from the controller and returns their number, or 0 when a row cannot be
// inserted. Clearing drops the old rows, so callers select by code again afterwards.
int CUiKUzivcisFrm::FillList()
{
    m_seznam->clear();
    const CBoKUzivcisWiz& wiz = m_mapa.GetData();
    // Pointers are sorted instead of the items, so the controller keeps its own order. They serve
    // only this one fill.
    std::vector<const CAoUzivCiselnik*> polozky;
    for (const CAoUzivCiselnik& p : wiz.GetPolozky())
        polozky.push_back(&p);
    if (wiz.GetDruh() == kDruhStaty) {
        // The sort is stable, so names that differ only in case, such as "Kanada" and "KANADA",
        // compare as equal and keep the controller's order.
        std::stable_sort(polozky.begin(), polozky.end(), [](const auto* a, const auto* b) {
            return a->GetNazev().compare(b->GetNazev(), Qt::CaseInsensitive) < 0;
        });
    }
    CTreeWidgetRows radky(m_seznam);
    int radek = 0;
    for (const CAoUzivCiselnik* p : polozky) {
        // The item's code goes in with the first column as the row's id, which VybranyKod reads
        // back later. Only this call's result is checked.
        if (SetListItem(&radky, radek, 0, p->GetNazev(), p->GetKod()) < 0)
            return 0;
        SetListItem(&radky, radek, 1, p->GetStat());
        SetListItem(&radky, radek, 2, p->GetStatKod());
        SetListItem(&radky, radek, 3, QString::number(p->GetCislo()));
        SetListItem(&radky, radek, 4, p->GetVkod());
        ++radek;
    }
    return radek;
}

void CUiKUzivcisFrm::OnPridat()
{
    CBoKUzivcisWiz& wiz = m_mapa.GetData();
    CUiUzivCisPolDlg dlg(this);
    if (dlg.exec() == QDialog::Accepted) {
        const quint16 kod =
            wiz.AddPolozka(dlg.GetText(), dlg.GetStat(), dlg.GetVkod(), dlg.GetZruseno());
        // Code 0 means that the item was not added, so nothing is marked modified and the list
        // stays as it is.
        if (kod == 0) {
            wiz.ShowError(CBoKUzivcisWiz::kChybaPlnyCiselnik);
        } else {
            wiz.SetModified(true);
            FillList();
            // The new row exists only after the refill, so it is selected last.
            m_seznam->SetVyberId(kod);
        }
    }
    // Runs after a cancelled dialog and after an error as well.
    m_seznam->RestoreVyber();
}

void CUiKUzivcisFrm::OnOpravit()
{
    CBoKUzivcisWiz& wiz = m_mapa.GetData();
    const int kod = VybranyKod();
    // A null pointer covers both no selection and a code the controller does not know; either way
    // no dialog opens.
    CAoUzivCiselnik* polozka = kod == -1 ? nullptr : wiz.FindPolozka(quint16(kod));
    if (polozka) {
        CUiUzivCisPolDlg dlg(*polozka, this);
        if (dlg.exec() == QDialog::Accepted) {
            wiz.SetModified(true);
            // Set takes the state before the text, while AddPolozka takes the text first; keep the
            // two orders apart.
            polozka->Set(dlg.GetStat(), dlg.GetText(), dlg.GetVkod(), dlg.GetZruseno());
            FillList();
            // Renaming can move an item to another row in the country list, so it is found again
            // by its code, which the edit does not touch.
            m_seznam->SetVyberId(kod);
        }
    }
    m_seznam->RestoreVyber();
}

void CUiKUzivcisFrm::OnZrusit()
{
    CBoKUzivcisWiz& wiz = m_mapa.GetData();
    const int kod = VybranyKod();
    // The button may be disabled only on screen: a routed command checks again.
    if (kod == -1 || wiz.IsPevnyDruh() || wiz.IsPolozkaZamcena(kod))
        return;
    // An item is removed only when this check reports its code as free; otherwise the user gets
    // kChybaPouzita and the list is unchanged.
    if (FirmaData::JeCiselnikVolny(Kontext(), quint16(kod))) {
        wiz.RemovePolozka(quint16(kod));
        wiz.SetModified(true);
        // The row goes before the refill, so that the list selects the row before it.
        m_seznam->SetRowDeleted(true);
        // takeTopLevelItem passes ownership of the row to the caller, hence the delete. The index
        // has to be read before FillList clears the list.
        delete m_seznam->takeTopLevelItem(m_seznam->GetVyberIndex());
        FillList();
    } else {
        wiz.ShowError(kChybaPouzita);
    }
    m_seznam->RestoreVyber();
}

// Builds the menu for the current selection. The caller owns it; deleting it also detaches it from
// its parent, the page, so it is not deleted twice.
std::unique_ptr<QMenu> CUiKUzivcisFrm::CreateMenu()
{
    const CBoKUzivcisWiz& wiz = m_mapa.GetData();
    const int kod = VybranyKod();
    auto menu = std::make_unique<QMenu>(this);
    QAction* titulek = menu->addAction(platform::tr(kCmdTitulek));
    titulek->setEnabled(false);
    // The default action is normally drawn in bold, which makes the disabled entry look like a
    // heading.
    menu->setDefaultAction(titulek);
    menu->addSeparator();
    const auto polozka = [&](const QString& text, int id, bool aktivni) {
        QAction* akce = menu->addAction(text);
        // The command number travels in the action's data, and OnListRClick passes it to OnCmdMsg.
        akce->setData(id);
        akce->setEnabled(aktivni);
    };
    polozka(QStringLiteral("Nová položka"), kCmdNova, !wiz.IsReadOnly() && !wiz.IsPevnyDruh());
    polozka(QStringLiteral("Opravit"), kCmdOpravit, kod != -1);
    polozka(QStringLiteral("Zrušit"), kCmdZrusit,
            kod != -1 && !wiz.IsPolozkaZamcena(kod) && !wiz.IsPevnyDruh());
    return menu;
}

void CUiKUzivcisFrm::OnListRClick(const QPoint& pozice)
{
    std::unique_ptr<QMenu> menu = CreateMenu();
    // The position is in viewport coordinates, so the viewport maps it, not the list with its
    // header. exec returns null when the menu is dismissed. The menu lives until the end of this
    // method, so the action is still valid when its data is read.
    if (QAction* akce = menu->exec(m_seznam->viewport()->mapToGlobal(pozice)))
        OnCmdMsg(akce->data().toInt());
}

// Returns true when the command belongs to this page, even if a guard kept it from doing anything,
// and false when it was not handled.
bool CUiKUzivcisFrm::OnCmdMsg(int commandId)
{
    switch (commandId) {
    case kCmdNova:
        if (!m_mapa.GetData().IsReadOnly())
            OnPridat();
        return true;
    case kCmdOpravit:
        if (VybranyKod() != -1)
            OnOpravit();
        return true;
    case kCmdZrusit:
        OnZrusit();
        return true;
    case kCmdKopirovatVse:
        // Copying applies to the list only while it has the focus; otherwise the command is
        // reported as not handled.
        if (!m_seznam->hasFocus())
            return false;
        m_seznam->OnCopyAll();
        return true;
    default:
        return false;
    }
}

bool CUiKUzivcisFrm::OnUpdateCommand(int commandId, bool& povolen, bool& zaskrtnut) const
{
    const std::optional<bool> stav = IsCmdEnabled(commandId);
    // For a command this page does not know, both output values are left untouched.
    if (!stav)
        return false;
    povolen = *stav;
    zaskrtnut = false;
    return true;
}

// An empty result means that the page has no say about the command, which differs from false,
// meaning known but disabled. Delete needs just a selection here; OnZrusit tests the fixed list
// and the lock itself.
std::optional<bool> CUiKUzivcisFrm::IsCmdEnabled(int commandId) const
{
    switch (commandId) {
    case kCmdNova:
        return !m_mapa.GetData().IsReadOnly();
    case kCmdOpravit:
    case kCmdZrusit:
        return VybranyKod() != -1;
    default:
        return std::nullopt;
    }
}
