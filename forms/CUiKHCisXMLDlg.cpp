/*
 * Lets the user pick an entry of a classification stored as an XML tree, by typing its code, by
 * searching its text or by clicking in the tree. OnInitDialog inserts the root and its direct
 * entries, and deeper ones are added when a branch is first opened. A change of the code field
 * runs OnChangeKod, which walks the code level by level and selects the entry found; a selection
 * runs OnSelChanged, which stores the result and writes the code back into the field. The flag
 * m_bZpracovani keeps these two from disturbing each other. A chosen text hit goes through the
 * code field as well.
 */
#include "forms/CUiKHCisXMLDlg.h"

#include "forms/CUiHCisTreeCtrl.h"
#include "forms/KontrolaTlacitka.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

constexpr int kTextKod = 5630;
constexpr int kTextText = 3101;
constexpr int kSirkaKod = 50;
constexpr int kSirkaText = 504;
// The deepest level followed. In m_urovne the slots from 1 on hold the code length of each level,
// slot 0 the length handled last and slot 11 the length of the deepest code.
constexpr int kMaxHloubka = 11;

// The entries of an element: its child elements in document order. Text, comments and
// instructions between them are no entries.
std::vector<CAoXMLNodePtr> Polozky(const CAoXMLNodePtr& element)
{
    std::vector<CAoXMLNodePtr> polozky;
    // A null element has no entries, so callers may pass a root or a parent without testing it.
    if (!element)
        return polozky;
    for (const CAoXMLNodePtr& potomek : element->children())
        if (potomek->kind() == CAoXMLNode::Kind::Element)
            polozky.push_back(potomek);
    return polozky;
}

// Redraws of a control are held back while it changes item by item.
class BezPrekresleni
{
public:
    explicit BezPrekresleni(QWidget* okno) : m_okno(okno) { m_okno->setUpdatesEnabled(false); }
    // Turns updates on whatever their state was before, so two of these must not be nested on one
    // widget: the inner one would end the pause of the outer.
    ~BezPrekresleni() { m_okno->setUpdatesEnabled(true); }
    BezPrekresleni(const BezPrekresleni&) = delete;
    BezPrekresleni& operator=(const BezPrekresleni&) = delete;

private:
    QWidget* m_okno;
};

} // namespace

CUiKHCisXMLDlg::CUiKHCisXMLDlg(const QString& kod, const QString& cesta, bool readOnly,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {}),
      m_bReadOnly(readOnly)
{
    setWindowTitle(QStringLiteral("Klasifikace"));
    m_mapa.GetData().m_kodZadany = kod;
    // Errors of the file are the caller's to report, after IsLoaded.
    m_xml.SetErrorBox([](const QString&) {});
    // Both conditions are needed: everything below starts from the root element. If either fails
    // the tree stays empty and OnChangeKod does nothing.
    m_bNacteno = m_xml.LoadFile(cesta) && m_xml.GetRoot() != nullptr;

    auto* sloupec = new QVBoxLayout(this);
    auto* hledat = new QGroupBox(
        QStringLiteral("Hledat   kód------Text-------------------------------------------------"
                       "----------------------------------------------------------Odkazy"),
        this);
    auto* radek = new QHBoxLayout(hledat);
    m_pKod = new QLineEdit(hledat);
    SetDlgCtrlID(m_pKod, kIdKod);
    m_pKod->setMaximumWidth(120);
    m_pText = new QLineEdit(hledat);
    SetDlgCtrlID(m_pText, kIdText);
    m_pPocet = new QLineEdit(hledat);
    SetDlgCtrlID(m_pPocet, kIdPocet);
    m_pPocet->setEnabled(false);
    m_pPocet->setMaximumWidth(60);
    auto* vsechny = new QPushButton(QStringLiteral(">>>"), hledat);
    // Push buttons in a QDialog are auto-default, and Enter in a search field could otherwise
    // press this one.
    vsechny->setAutoDefault(false);
    SetDlgCtrlID(vsechny, kIdVsechny);
    radek->addWidget(m_pKod);
    radek->addWidget(m_pText, 1);
    radek->addWidget(m_pPocet);
    radek->addWidget(vsechny);
    sloupec->addWidget(hledat);

    m_pZasahy = new QTreeWidget(this);
    SetDlgCtrlID(m_pZasahy, kIdZasahy);
    m_pZasahy->setRootIsDecorated(false);
    m_pZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pZasahy->setHeaderLabels({platform::tr(kTextKod), platform::tr(kTextText)});
    m_pZasahy->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_pZasahy->header()->setSectionsMovable(true);
    m_pZasahy->setColumnWidth(0, kSirkaKod);
    m_pZasahy->setColumnWidth(1, kSirkaText);
    m_pZasahy->setMaximumHeight(140);
    sloupec->addWidget(m_pZasahy);

    m_pStrom = new CUiHCisTreeCtrl(this);
    SetDlgCtrlID(m_pStrom, kIdStrom);
    m_pStrom->setMinimumSize(560, 260);
    sloupec->addWidget(m_pStrom, 1);

    sloupec->addLayout(RadekOkStorno(this));
    // The button can be looked up only after RadekOkStorno has created it.
    if (auto* zrusit = qobject_cast<QAbstractButton*>(GetDlgItem(this, kIdCancel)))
        zrusit->setText(QStringLiteral("Cancel"));

    // textChanged also fires when the program sets the text, so LoadControls runs this handler
    // whenever it alters the code. Several methods below rely on that.
    connect(m_pKod, &QLineEdit::textChanged, this, [this] { OnChangeKod(); });
    connect(m_pText, &QLineEdit::textChanged, this, [this] { OnChangeText(); });
    connect(vsechny, &QPushButton::clicked, this, [this] { OnShowAllHits(); });
    connect(m_pZasahy, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> vybrane = m_pZasahy->selectedItems();
        // The selection can also become empty, and then there is no hit to follow.
        if (!vybrane.isEmpty())
            OnHitChanged(vybrane.front());
    });
    connect(m_pStrom, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { OnItemExpanding(item); });
    // The signal passes the new item first and the previous one second; only the new one is taken,
    // and it may be null.
    connect(m_pStrom, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnSelChanged(item); });
    connect(m_pStrom, &QTreeWidget::itemDoubleClicked, this, [this] { OnTreeDblClk(); });
}

CUiKHCisXMLDlg::~CUiKHCisXMLDlg() = default;

// Names the attributes that hold the code, the text, the short text and the text to search in.
// Labels, tree keys and the level table are made from them in OnInitDialog, so a later call does
// not change those. With hierarchicky set, a typed beginning of a code counts as a match;
// otherwise only a whole code does.
void CUiKHCisXMLDlg::SetElementNames(const QString& kod, const QString& text,
                                     const QString& zkratka, const QString& hledat,
                                     bool hierarchicky)
{
    m_atrKod = kod;
    m_atrText = text;
    m_atrZkratka = zkratka;
    m_atrHledat = hledat;
    m_bHierarchicky = hierarchicky;
}

// The results m_kod, m_text and m_zkratka get no rule here, since OnSelChanged writes them
// directly.
void CUiKHCisXMLDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKHCisXMLWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdKod, 1, &data.m_kodZadany, &CBoKHCisXMLWiz::OnPole, true);
    // The search text only lists entries; an empty one must not keep the dialog open.
    m_mapa.AddRule(kIdText, 1, &data.m_hledanyText, &CBoKHCisXMLWiz::OnPole);
}

// Fills the tree once, guarded by m_bOtevreno. Until that flag is set OnChangeKod ignores changes
// of the field, so a code handed over by the caller is looked up by the explicit call at the end.
bool CUiKHCisXMLDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    if (m_bNacteno && !m_bOtevreno) {
        const CAoXMLNodePtr koren = m_xml.GetRoot();
        m_pKoren = m_pStrom->InsertItemKod(nullptr, Atribut(koren, QStringLiteral("text")), koren,
                                           true, true, CUiHCisTreeCtrl::kKlicKoren);
        // Marked as loaded before it is expanded; otherwise the expansion signal would insert the
        // same entries a second time.
        m_nactene.insert(m_pKoren);
        for (const CAoXMLNodePtr& potomek : Polozky(koren))
            m_pStrom->InsertItemKod(m_pKoren, Popisek(potomek), potomek, true, IsVetev(potomek),
                                    Atribut(potomek, m_atrKod));
        m_pKoren->setExpanded(true);
        // Must precede OnChangeKod, whose search cuts the code by the lengths in this table.
        BuildLevelTable();
        m_bOtevreno = true;
        OnChangeKod();
    }
    return vysledek;
}

QString CUiKHCisXMLDlg::Atribut(const CAoXMLNodePtr& element, const QString& nazev) const
{
    // Through the wrapper, as every reader of the code-list files: the attribute by its local
    // name, case-sensitive.
    return element ? m_xml.GetAttributeValue(element, nazev) : QString();
}

QString CUiKHCisXMLDlg::Popisek(const CAoXMLNodePtr& element) const
{
    // Code 12 with the text Doprava becomes "<12>  Doprava".
    return u'<' + Atribut(element, m_atrKod) + QStringLiteral(">  ") + Atribut(element, m_atrText);
}

bool CUiKHCisXMLDlg::IsVetev(const CAoXMLNodePtr& element)
{
    return !m_xml.IsNodeLast(element);
}

void CUiKHCisXMLDlg::NastavitOk(bool povolit)
{
    // A read-only dialog keeps OK disabled whatever the search has found.
    if (QWidget* ok = GetDlgItem(this, kIdOk))
        ok->setEnabled(povolit && !m_bReadOnly);
}

// A change of the current item runs OnSelChanged before setCurrentItem returns, so the result data
// already belong to the new item afterwards. With nahoru the item goes to the top of the view,
// which leaves the entries after it visible.
void CUiKHCisXMLDlg::VybratPolozku(QTreeWidgetItem* item, bool nahoru)
{
    m_pStrom->setCurrentItem(item);
    m_pStrom->scrollToItem(item, nahoru ? QAbstractItemView::PositionAtTop
                                        : QAbstractItemView::EnsureVisible);
}

void CUiKHCisXMLDlg::OnItemExpanding(QTreeWidgetItem* item)
{
    // Entries are inserted once per item. FindKod calls this directly before expanding, and the
    // signal that follows ends here.
    if (!item || m_nactene.contains(item))
        return;
    m_nactene.insert(item);
    for (const CAoXMLNodePtr& potomek : Polozky(CUiHCisTreeCtrl::GetElement(item))) {
        const bool vetev = IsVetev(potomek);
        m_pStrom->InsertItemKod(item, Popisek(potomek), potomek, vetev, vetev,
                                Atribut(potomek, m_atrKod));
    }
    // A branch without entries loses its expansion sign once it has been opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Measures the code lengths by following the first entry of each level down; other branches are
// not measured. First codes 1, 11 and 1101 give 1, 2 and 4 in slots 1 to 3, 5 to 11 in slots 4 to
// 10, and 4 in slot 11.
void CUiKHCisXMLDlg::BuildLevelTable()
{
    m_urovne.fill(0);
    CAoXMLNodePtr element = m_xml.GetRoot();
    int hloubka = 0;
    int nejhlubsi = 0;
    while (hloubka < kMaxHloubka) {
        const std::vector<CAoXMLNodePtr> polozky = Polozky(element);
        if (polozky.empty())
            break;
        element = polozky.front();
        ++hloubka;
        m_urovne[hloubka] = int(Atribut(element, m_atrKod).size());
        nejhlubsi = m_urovne[hloubka];
    }
    // The filler lengths keep rising, so a code longer than the deepest level still reaches
    // another step in FindKod, finds no entry there and is refused.
    for (int k = hloubka + 1; k <= 10; ++k)
        m_urovne[k] = k == 1 ? 1 : m_urovne[k - 1] + 1;
    m_urovne[11] = nejhlubsi;
}

void CUiKHCisXMLDlg::OnChangeKod()
{
    if (!m_bOtevreno)
        return;
    const QString kod = m_pKod->text();
    const int delka = int(kod.size());
    // An empty field that was empty before needs no search, only a disabled OK.
    if (delka == 0 && m_urovne[0] == 0) {
        NastavitOk(false);
        return;
    }
    // While this is set OnSelChanged leaves the field alone. Without it, selecting the entry of a
    // shorter prefix would overwrite what is being typed.
    m_bZpracovani = true;
    const int odebrano = TrackKodChange(kod);
    // Slot 0 takes the new length, except that it becomes 0 when the last length was 1 and a
    // character was taken away: 1 replaced by 2 leaves 0.
    m_urovne[0] = (m_urovne[0] == 1 && odebrano > 0) ? 0 : delka;
    if (delka == 0) {
        VybratPolozku(m_pKoren, false);
        NastavitOk(false);
    } else {
        // A refused code put the last good prefix into the field, whose change was handled.
        if (!FindKod(kod))
            return;
        // In a hierarchy only a code of the deepest length may be confirmed: with 4 in slot 11 the
        // entry 11 is not enough, while 1101 is. Elsewhere any entry found will do.
        const bool povolit = m_bHierarchicky
                                 ? (delka >= m_urovne[1] && m_posledniKod.size() >= m_urovne[11])
                                 : !m_posledniKod.isEmpty();
        NastavitOk(povolit);
    }
    // A selection made during the search has put the code of its entry into both values; the text
    // really typed goes back into them.
    m_predchoziKod = kod;
    m_mapa.GetData().m_kodZadany = kod;
    m_bZpracovani = false;
}

// Counts the characters of the previous code behind the part it shares with the new one, and
// collapses branches left by the edit. From 1101 to 112 the shared part is 11 and the result is 2;
// typing on at the end gives 0 and collapses nothing.
int CUiKHCisXMLDlg::TrackKodChange(const QString& kod)
{
    if (!m_bNacteno || m_predchoziKod.isEmpty())
        return 0;
    qsizetype spolecne = 0;
    while (spolecne < m_predchoziKod.size() && spolecne < kod.size() &&
           m_predchoziKod[spolecne] == kod[spolecne])
        ++spolecne;
    const int odebrano = int(m_predchoziKod.size() - spolecne);
    if (odebrano <= 0)
        return 0;
    const bool novyKlic = m_pStrom->FindKod(kod) != nullptr;
    const bool staryKlic = m_pStrom->FindKod(m_predchoziKod) != nullptr;
    bool sbalit = true;
    QString prefix;
    if (novyKlic && !staryKlic) {
        const CAoXMLNodePtr novy = CUiHCisTreeCtrl::GetElement(m_pStrom->FindKodNotLess(kod));
        const CAoXMLNodePtr stary =
            CUiHCisTreeCtrl::GetElement(m_pStrom->FindKodNotLess(m_predchoziKod));
        sbalit = (!novy || !m_xml.IsNodeLast(novy)) && (!stary || m_xml.IsNodeLast(stary));
    } else if (!novyKlic && m_pStrom->FindLongestPrefix(kod, &prefix)) {
        // The branch stays open when the edit remains among the entries of the same parent. From
        // 1101 to 110, with 11 the longest known prefix and also the parent of 1101, nothing is
        // collapsed.
        sbalit = GetParentKod(m_predchoziKod) != prefix;
    }
    if (sbalit)
        CollapseLevels(odebrano);
    return odebrano;
}

void CUiKHCisXMLDlg::CollapseLevels(int pocet)
{
    QTreeWidgetItem* item = m_pStrom->currentItem();
    // One level goes for each character removed, starting with the current item. The root is never
    // collapsed.
    for (int i = 0; i < pocet && item && item != m_pKoren; ++i) {
        item->setExpanded(false);
        item = item->parent();
    }
}

QString CUiKHCisXMLDlg::GetParentKod(const QString& kod) const
{
    const QTreeWidgetItem* item = m_pStrom->FindKodNotLess(kod);
    if (!item)
        return {};
    const QTreeWidgetItem* rodic = item->parent();
    // Entries directly under the root answer with the key of the root item instead of a code
    // attribute.
    if (rodic == m_pKoren)
        return CUiHCisTreeCtrl::kKlicKoren;
    return Atribut(CUiHCisTreeCtrl::GetElement(rodic), m_atrKod);
}

// Looks among the entries of m_rodic for the first n characters of the typed code. An exact match
// ends the loop, which leaves the matching element in m_zkoumany for FindKod to descend into.
CUiKHCisXMLDlg::Uroven CUiKHCisXMLDlg::FindKodInLevel(int n, int delka, const QString& prefix)
{
    Uroven uroven;
    bool prvni = true;
    for (const CAoXMLNodePtr& potomek : Polozky(m_rodic)) {
        m_zkoumany = potomek;
        const QString kod = Atribut(potomek, m_atrKod);
        if (m_bHierarchicky && kod.startsWith(prefix)) {
            uroven.zacina = true;
            // Remembered as the text to fall back on when a longer code is refused.
            m_posledniPrefix = prefix;
        }
        if (kod == prefix) {
            if (!m_bHierarchicky)
                uroven.zacina = true;
            uroven.presne = true;
            uroven.posledni = n == delka;
            m_posledniKod = prefix;
            break;
        }
        if (m_bHierarchicky && prvni) {
            // An entry of another group whose code sits inside the typed one: the typed code
            // cannot belong to this level.
            if (prefix.indexOf(kod) > 0) {
                // For the typed part 112, a first entry 12 sits at position 1 and rules the level
                // out, while an entry 11 starts the typed part and ends this test for the rest of
                // the level.
                uroven.mozne = false;
                break;
            }
            if (prefix.startsWith(kod))
                prvni = false;
        }
    }
    return uroven;
}

// Walks the typed code down the levels: with the lengths 1, 2 and 4 the code 1101 is looked up as
// 1, then 11, then 1101. A code shorter than the first level is accepted without a search. False
// means that the code was refused and the field already holds the last good prefix.
bool CUiKHCisXMLDlg::FindKod(const QString& kod)
{
    const int delka = int(kod.size());
    for (int k = 1; k <= kMaxHloubka && m_urovne[k] <= delka; ++k) {
        const int n = m_urovne[k];
        const QString prefix = kod.left(n);
        if (n == m_urovne[1])
            m_rodic = m_xml.GetRoot();
        const Uroven uroven = FindKodInLevel(n, delka, prefix);
        if (!uroven.zacina || !(uroven.presne || uroven.mozne)) {
            QMessageBox box(
                QMessageBox::Warning, QStringLiteral("Warning"),
                platform::formatPrintf(u"%s ... [%s]",
                                       {QStringLiteral("Nebyl nalezen patřičný kód"), prefix}),
                QMessageBox::Ok, this);
            box.exec();
            // Set after the box: the focus it took has exchanged the refused text meanwhile.
            m_mapa.GetData().m_kodZadany = m_posledniPrefix;
            // Cleared before LoadControls, which changes the field and so runs OnChangeKod for the
            // prefix. The outer call then returns at once and keeps what that inner run stored.
            m_bZpracovani = false;
            LoadControls();
            m_pKod->setCursorPosition(int(m_pKod->text().size()));
            return false;
        }
        if (uroven.presne) {
            // A level in the middle is selected only when its entries are not in the tree yet,
            // because the next step looks for them there.
            if (QTreeWidgetItem* item = m_pStrom->FindKod(prefix);
                item && (n == delka || item->childCount() == 0)) {
                const BezPrekresleni bezPrekresleni(m_pStrom);
                OnItemExpanding(item);
                item->setExpanded(true);
                VybratPolozku(item, false);
            }
            m_rodic = m_zkoumany;
        } else if (QTreeWidgetItem* item = m_pStrom->FindKodNotLess(prefix)) {
            // Only the beginning matched, so the nearest entry is shown at the top. m_rodic stays,
            // and the next length is tried among the same entries.
            const BezPrekresleni bezPrekresleni(m_pStrom);
            VybratPolozku(item, true);
        }
    }
    return true;
}

void CUiKHCisXMLDlg::OnSelChanged(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const CAoXMLNodePtr element = CUiHCisTreeCtrl::GetElement(item);
    const QString kod = Atribut(element, m_atrKod);
    CBoKHCisXMLWiz& data = m_mapa.GetData();
    data.m_kodZadany = kod;
    // Outside a code search the field follows the tree. The change may start a search that selects
    // again, so the results below are written afterwards and belong to the item given here.
    if (!m_bZpracovani)
        LoadControls();
    data.m_kod = kod;
    data.m_text = Atribut(element, m_atrText);
    data.m_zkratka = Atribut(element, m_atrZkratka);
    m_posledniKod = kod;
    m_predchoziKod = kod;
    NastavitOk(m_bHierarchicky ? kod.size() >= m_urovne[11] : !kod.isEmpty());
}

// Puts the code of the current entry into the field again; the dialog stays open.
void CUiKHCisXMLDlg::OnTreeDblClk()
{
    const QString kod = Atribut(CUiHCisTreeCtrl::GetElement(m_pStrom->currentItem()), m_atrKod);
    m_mapa.GetData().m_kodZadany = kod;
    LoadControls();
    m_predchoziKod = kod;
}

// Searches anew at each change of the text. Up to kMaxZasahu hits are listed at once; above that
// only their number appears, and the button >>> lists them on request.
void CUiKHCisXMLDlg::OnChangeText()
{
    m_zasahyKody.clear();
    m_zasahyTexty.clear();
    CBoKHCisXMLWiz& data = m_mapa.GetData();
    data.m_hledanyText = m_pText->text();
    if (data.m_hledanyText.isEmpty()) {
        m_pPocet->clear();
        ClearHitList();
        return;
    }
    SearchText();
    const int pocet = int(m_zasahyKody.size());
    if (pocet <= kMaxZasahu) {
        FillHitList(pocet);
        m_bSeznamPlny = true;
    } else if (m_bSeznamPlny) {
        ClearHitList();
        m_bSeznamPlny = false;
    }
    m_pPocet->setText(QString::number(pocet));
}

void CUiKHCisXMLDlg::SearchText()
{
    if (m_bNacteno)
        SearchSubtree(m_xml.GetRoot());
}

// Collects hits in document order. Only elements without entries of their own are compared, so a
// branch is never a hit itself.
void CUiKHCisXMLDlg::SearchSubtree(const CAoXMLNodePtr& element)
{
    for (const CAoXMLNodePtr& potomek : Polozky(element)) {
        if (m_xml.GetSizeOfNode(potomek) > 0)
            SearchSubtree(potomek);
        else
            MatchLeaf(potomek);
    }
}

void CUiKHCisXMLDlg::MatchLeaf(const CAoXMLNodePtr& element)
{
    const std::optional<QString> hledaci = element->attribute(m_atrHledat);
    // An entry without the search attribute is passed over. The match is a case-sensitive part of
    // the attribute.
    if (!hledaci || !hledaci->contains(m_mapa.GetData().m_hledanyText, Qt::CaseSensitive))
        return;
    // Both lists grow together, so one index stands for the same entry in each.
    m_zasahyTexty.append(Atribut(element, m_atrText));
    m_zasahyKody.append(Atribut(element, m_atrKod));
}

void CUiKHCisXMLDlg::FillHitList(int pocet)
{
    const BezPrekresleni bezPrekresleni(m_pZasahy);
    ClearHitList();
    for (int i = 0; i < pocet && i < m_zasahyKody.size(); ++i) {
        auto* radek = new QTreeWidgetItem(m_pZasahy, {m_zasahyKody[i], m_zasahyTexty[i]});
        radek->setTextAlignment(0, Qt::AlignCenter);
    }
}

void CUiKHCisXMLDlg::ClearHitList()
{
    // Clearing a list with a selected row would otherwise report a changed selection.
    const QSignalBlocker blokovat(m_pZasahy);
    m_pZasahy->clear();
}

void CUiKHCisXMLDlg::OnShowAllHits()
{
    // The limit kMaxZasahu does not apply here; without hits the list becomes empty.
    FillHitList(int(m_zasahyKody.size()));
}

// Takes the code from the first column and lets the code search find the entry, which also opens
// the branches leading to it.
void CUiKHCisXMLDlg::OnHitChanged(QTreeWidgetItem* radek)
{
    const QString kod = radek->text(0);
    m_mapa.GetData().m_kodZadany = kod;
    const QString predtim = m_pKod->text();
    LoadControls();
    // The field's change runs the code search; an unchanged field must still find the entry.
    if (m_pKod->text() == predtim)
        OnChangeKod();
}
