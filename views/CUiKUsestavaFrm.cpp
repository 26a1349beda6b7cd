/*
 * Runs the form that defines a user report: its heading fields, an optional SQL query and the
 * ordered list of its columns. The data lives in the wizard object inside m_mapa; RegisterControls
 * binds the fields to it, and the list is a picture of its m_sloupce that must be refilled after
 * every change. Column commands change m_sloupce, correct the references between columns, mark the
 * data modified and then call obnovit. Columns are numbered from 1 by poradi, and since one column
 * may refer to another by that number, renumbering and reference correction belong together.
 */
#include "views/CUiKUsestavaFrm.h"

#include "common/CAoUSestNavesti.h"
#include "common/CZuFormat.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

constexpr int kUsfTitulekSloupce = 5216;
constexpr int kUsfTextKopie = 6799;
constexpr int kUsfMaxNadpis = 80;
constexpr int kUsfBitTridit = 0;
constexpr quint8 kUsfDruhMesic = 1;
constexpr quint8 kUsfDruhBezObdobi = 15;

// The id set here is what the constructor's wiring later uses to find the button again through
// GetDlgItem.
QPushButton* usfTlacitko(QWidget* rodic, QLayout* radek, int id, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    SetDlgCtrlID(b, id);
    radek->addWidget(b);
    return b;
}

QCheckBox* usfZaskrtnuti(QWidget* rodic, int id, const QString& text)
{
    auto* c = new QCheckBox(text, rodic);
    SetDlgCtrlID(c, id);
    return c;
}

// The box is created empty; its width follows the entries it receives later.
QComboBox* usfSeznam(QWidget* rodic, int id)
{
    auto* c = new QComboBox(rodic);
    SetDlgCtrlID(c, id);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

} // namespace

// The low 16 bits of `pending` are the report group, which picks the dialog variant here; the high
// 16 bits are handed to InitNew for a new report. For example 0x00020003 means group 3 and upper
// value 2.
CUiKUsestavaFrm::CUiKUsestavaFrm(qint32 pending, bool novy, quint32 klic,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm((pending & 0xFFFF) == CBoKUsestavaWiz::kSkupinaSql ? kIddSql : kIdd, parent,
                      kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())), m_pending(pending), m_novy(novy),
      m_klic(klic)
{
    // The SQL variant has the query field and lacks the months check box. RegisterControls
    // branches on the same condition, so a control added to one branch here needs its rule in the
    // same branch there.
    const bool sql = skupina() == CBoKUsestavaWiz::kSkupinaSql;
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QFormLayout;
    for (const auto& [id, popis] :
         {std::pair{kIdNazev, "Název:"}, {kIdTrideni, "Skupinový název:"}}) {
        auto* pole = new QLineEdit(this);
        SetDlgCtrlID(pole, id);
        horni->addRow(QString::fromUtf8(popis), pole);
    }
    horni->addRow(QStringLiteral("Období:"), usfSeznam(this, kIdObdobi));
    horni->addRow(QStringLiteral("Typ:"), usfSeznam(this, kIdTyp));
    sloupec->addLayout(horni);

    auto* volby = new QHBoxLayout;
    volby->addWidget(
        usfZaskrtnuti(this, kIdVytvoritSoubor, QStringLiteral("Vytvořit textový soubor")));
    if (!sql)
        volby->addWidget(usfZaskrtnuti(this, kIdMesice, QStringLiteral("Měsíce rozloženě")));
    volby->addStretch();
    usfTlacitko(this, volby, kIdImport, QStringLiteral("<< Import struktury"));
    usfTlacitko(this, volby, kIdExport, QStringLiteral("Export struktury >>"));
    sloupec->addLayout(volby);

    if (sql) {
        auto* dotaz = new QFormLayout;
        auto* text = new QPlainTextEdit(this);
        text->setTabChangesFocus(true);
        text->setMaximumHeight(90);
        SetDlgCtrlID(text, kIdSql);
        dotaz->addRow(QStringLiteral("SQL:"), text);
        sloupec->addLayout(dotaz);
    }

    auto* skupinaSloupcu = new QGroupBox(QStringLiteral("Sloupce sestavy"), this);
    auto* vnitrek = new QVBoxLayout(skupinaSloupcu);
    // The list belongs to the group box, not directly to the form; the selection is single because
    // the column commands work on one poradi.
    m_seznam = new CUiListCtrlEx(skupinaSloupcu);
    SetDlgCtrlID(m_seznam, kIdSeznam);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setRootIsDecorated(false);
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    vnitrek->addWidget(m_seznam, 1);
    auto* tlacitka = new QHBoxLayout;
    usfTlacitko(skupinaSloupcu, tlacitka, kIdPridat, QStringLiteral("Přidat"));
    usfTlacitko(skupinaSloupcu, tlacitka, kIdOpravit, QStringLiteral("Opravit"));
    usfTlacitko(skupinaSloupcu, tlacitka, kIdZrusit, QStringLiteral("Zrušit"));
    tlacitka->addStretch();
    // The marks of the three small buttons are the style's icons.
    for (const auto& [id, ikona, tip] : {std::tuple{kIdKopie, QStyle::SP_FileDialogNewFolder, 6745},
                                         {kIdNahoru, QStyle::SP_ArrowUp, 6743},
                                         {kIdDolu, QStyle::SP_ArrowDown, 6744}}) {
        auto* b = new QToolButton(skupinaSloupcu);
        SetDlgCtrlID(b, id);
        b->setIcon(style()->standardIcon(ikona));
        b->setToolTip(platform::tr(tip));
        tlacitka->addWidget(b);
    }
    vnitrek->addLayout(tlacitka);
    sloupec->addWidget(skupinaSloupcu, 1);

    auto* dolni = new QHBoxLayout;
    dolni->addWidget(
        usfZaskrtnuti(this, kIdExportHlavicky, QStringLiteral("Exportovat hlavičky sloupců")));
    dolni->addStretch();
    auto* oddelovac = new QFormLayout;
    oddelovac->addRow(QStringLiteral("Oddělovač položek:"), usfSeznam(this, kIdOddelovac));
    dolni->addLayout(oddelovac);
    sloupec->addLayout(dolni);

    // Each button id is paired with the method it runs. The table is walked only after all the
    // widgets exist, since the buttons are looked up by id.
    const std::pair<int, void (CUiKUsestavaFrm::*)()> akce[] = {
        {kIdPridat, &CUiKUsestavaFrm::OnAddColumn},
        {kIdOpravit, &CUiKUsestavaFrm::OnEditColumn},
        {kIdZrusit, &CUiKUsestavaFrm::OnDeleteColumn},
        {kIdNahoru, &CUiKUsestavaFrm::OnMoveColumnUp},
        {kIdDolu, &CUiKUsestavaFrm::OnMoveColumnDown},
        {kIdKopie, &CUiKUsestavaFrm::OnDuplicateColumn},
        {kIdExport, &CUiKUsestavaFrm::OnExportStructure},
        {kIdImport, &CUiKUsestavaFrm::OnImportStructure}};
    for (const auto& [id, metoda] : akce) {
        // The cast goes to the common base because the list mixes push buttons with the three tool
        // buttons.
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(this, id));
        connect(b, &QAbstractButton::clicked, this, [this, m = metoda] { (this->*m)(); });
    }
    // The keys bypass the buttons, so inserting and deleting test for read-only here. Double click
    // and Enter need no test: otevritSloupec opens the sheet read-only in that case.
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        switch (zprava) {
        case CUiListCtrlEx::kMsgInsertKey:
            if (!jenCteni())
                OnAddColumn();
            break;
        case CUiListCtrlEx::kMsgDeleteKey:
            if (!jenCteni())
                OnDeleteColumn();
            break;
        case CUiListCtrlEx::kMsgDoubleClick:
        case CUiListCtrlEx::kMsgEnterKey:
            OnEditColumn();
            break;
        default:
            break;
        }
    });
    connect(m_seznam, &CUiListCtrlEx::OwnerUpdateData, this, [this] { LoadControls(); });
    connect(m_seznam, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& kde) { OnColumnListRClick(kde); });
    // The data object asks its questions through this callback. "No" is the default button, and
    // any answer other than Yes comes back as false.
    m_mapa.GetData().SetOtazka([this](int otazka) {
        return QMessageBox::question(window(), QApplication::applicationName(),
                                     platform::tr(otazka), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    });
}

CUiKUsestavaFrm::~CUiKUsestavaFrm() = default;

// Gives an empty name when the context has no time state, so the progress dialogs can still be
// opened.
QString CUiKUsestavaFrm::nazevFirmy() const
{
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    return stav ? stav->GetFirmaNazev() : QString();
}

bool CUiKUsestavaFrm::jenCteni() const
{
    return m_mapa.GetData().IsReadOnly();
}

// The data is created or loaded before the base class step, and the list is built after it;
// LoadControls comes last, when the rows exist.
void CUiKUsestavaFrm::OnInitialUpdate()
{
    CBoKUsestavaWiz& wiz = m_mapa.GetData();
    if (m_novy) {
        wiz.InitNew(quint16(quint32(m_pending) >> 16), skupina());
        // A new report is marked modified at once, even if the clerk types nothing.
        wiz.MarkModified();
    } else {
        wiz.Load(m_klic, skupina());
    }
    CUiXKontrolaFrm::OnInitialUpdate();
    m_seznam->clear();
    m_seznam->setColumnCount(0);
    // Each entry holds the title's text id, the width and the alignment. The order must match the
    // eight texts that FillColumnList writes into a row.
    const std::tuple<int, int, int> sloupce[] = {
        {6813, 45, kColFmtRight},  {6814, 150, kColFmtLeft}, {6815, 45, kColFmtCenter},
        {6816, 45, kColFmtCenter}, {6817, 45, kColFmtRight}, {6818, 45, kColFmtLeft},
        {6819, 190, kColFmtLeft},  {6820, 180, kColFmtLeft}};
    int i = 0;
    for (const auto& [titulek, sirka, zarovnani] : sloupce) {
        InsertListColumnId(m_seznam, i, i, titulek, -1, zarovnani, sirka);
        ++i;
    }
    FillColumnList();
    LoadControls();
}

// Ties each control id to a field of the wizard data. The pointers go straight into the object
// held by m_mapa, and a change of type also runs OnTypZmena.
void CUiKUsestavaFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKUsestavaWiz& w = m_mapa.GetData();
    const bool sql = skupina() == CBoKUsestavaWiz::kSkupinaSql;
    m_mapa.AddRule(kIdNazev, 1, &w.m_nazev, nullptr, true, 0, 0, CBoKUsestavaWiz::kMaxNazev);
    m_mapa.AddRule(kIdTrideni, 1, &w.m_trideni, nullptr, false, 0, 0, CBoKUsestavaWiz::kMaxNazev);
    m_mapa.AddRule(kIdVytvoritSoubor, 80, &w.m_vytvoritSoubor, nullptr, true);
    m_mapa.AddRule(kIdExportHlavicky, 80, &w.m_exportHlavicky, nullptr, true);
    m_mapa.AddRule(kIdObdobi, 55, &w.m_druh, nullptr, true);
    if (sql) {
        // The one type of a query is not chosen.
        m_mapa.AddRule(kIdTyp, 55, &w.m_typ, &CBoKUsestavaWiz::OnTypZmena, true, 1);
        m_mapa.AddRule(kIdSql, 1, &w.m_sql, nullptr, true, 0, 0, CBoKUsestavaWiz::kMaxSql);
    } else {
        m_mapa.AddRule(kIdMesice, 80, &w.m_mesiceRozlozene, nullptr, true);
        m_mapa.AddRule(kIdTyp, 55, &w.m_typ, &CBoKUsestavaWiz::OnTypZmena, true);
    }
    m_mapa.AddRule(kIdOddelovac, 54, &w.m_oddelovac);
    // These buttons have no field behind them; they are registered so that the map knows them too,
    // and UpdateControls switches several of them through SetDisabled.
    for (const int id :
         {kIdExport, kIdImport, kIdPridat, kIdOpravit, kIdZrusit, kIdKopie, kIdNahoru, kIdDolu})
        m_mapa.AddRule(id, 85);
}

// Returns the poradi stored with the selected row by FillColumnList, or 0 when nothing is
// selected. Zero is free for this because columns are numbered from 1.
int CUiKUsestavaFrm::vybranePoradi() const
{
    const int radek = m_seznam->GetVyberIndex();
    return radek < 0 ? 0 : int(m_seznam->GetItemData(radek));
}

void CUiKUsestavaFrm::UpdateControls()
{
    CBoKUsestavaWiz& w = m_mapa.GetData();
    // When the data reports changed columns, the list is refilled before the row index is read
    // below, otherwise the buttons would be set by a row of the old list. The selection is
    // dropped, as its number may now belong to another column.
    if (w.IsSloupceZmeneny()) {
        w.ClearSloupceZmeneny();
        m_seznam->SetVyberId(-1);
        FillColumnList();
    }
    const int radek = m_seznam->GetVyberIndex();
    const bool zadny = radek < 0;
    m_mapa.SetDisabled(kIdOpravit, zadny);
    m_mapa.SetDisabled(kIdZrusit, zadny);
    m_mapa.SetDisabled(kIdKopie, zadny);
    // The first row cannot go up and the last cannot go down: with 3 columns, row 2 gives 2 + 1 ==
    // 3 and disables the down button.
    m_mapa.SetDisabled(kIdNahoru, zadny || radek == 0);
    m_mapa.SetDisabled(kIdDolu, zadny || radek + 1 == pocetSloupcu());
    // The months layout can be chosen only for period kinds other than these two.
    m_mapa.SetDisabled(kIdMesice, w.m_druh == kUsfDruhMesic || w.m_druh == kUsfDruhBezObdobi);
}

// Rebuilds the rows in the order of m_sloupce, so a row index is also an index into that vector,
// which prohodit relies on. The poradi is stored as the row's data for vybranePoradi. Returns the
// index of the last row, 2 for three columns, and 0 for an empty list or when a row could not be
// added.
int CUiKUsestavaFrm::FillColumnList()
{
    m_seznam->clear();
    const CZuFormat formaty;
    int posledni = 0;
    int radek = 0;
    for (const CAoUSestSloupec& s : m_mapa.GetData().m_sloupce) {
        const QString texty[] = {QString::number(s.poradi),
                                 CAoUSestNavesti::GetPopis(s.navesti_id),
                                 QString::number(s.GetInfoBit0()),
                                 QString::number(s.GetInfoBit1()),
                                 QString::number(s.sirka),
                                 formaty.GetNazevFormatu(s.format),
                                 s.text_nadpisu,
                                 s.text_obsahu};
        if (SetListItem(m_seznam, radek, 0, texty[0], s.poradi) < 0)
            return 0;
        for (int i = 1; i < 8; ++i)
            SetListItem(m_seznam, radek, i, texty[i]);
        posledni = radek++;
    }
    return posledni;
}

// Refills the list and then restores the selection, which clearing the rows has lost. A positive
// `vyber` selects the column of that poradi; -1 keeps the selection the list remembers.
void CUiKUsestavaFrm::obnovit(qint64 vyber)
{
    FillColumnList();
    if (vyber > 0)
        m_seznam->SetVyberId(vyber);
    m_seznam->RestoreVyber();
}

// Opens the property sheet of one column, or of a new one when `poradi` is 0, and returns how it
// was closed. On cancel `zmenen` is false and `novePoradi` keeps the caller's value. A new column
// counts as changed once confirmed, an existing one only if the sheet was modified; in both cases
// the callers must still test for read-only.
int CUiKUsestavaFrm::otevritSloupec(quint8 poradi, bool& zmenen, quint8& novePoradi)
{
    CBoKUsestavaWiz& w = m_mapa.GetData();
    // The number a column added at the end would get; with 4 rows it is 5.
    const qint32 dalsi = m_seznam->topLevelItemCount() + 1;
    std::unique_ptr<CUiKUSestSloupecPsh> sheet =
        poradi == 0 ? std::make_unique<CUiKUSestSloupecPsh>(&w.m_sloupce, w.m_typ, dalsi,
                                                            kUsfTitulekSloupce, window(), m_stranka,
                                                            -1, -1, Kontext())
                    : std::make_unique<CUiKUSestSloupecPsh>(&w.m_sloupce, w.m_typ, poradi, dalsi,
                                                            kUsfTitulekSloupce, window(), m_stranka,
                                                            -1, -1, Kontext());
    if (jenCteni())
        sheet->SetReadOnly(true);
    // A supplied service takes the place of the modal run and returns the same kind of result.
    const int vysledek = m_sluzby.sloupec ? m_sluzby.sloupec(*sheet) : sheet->exec();
    zmenen = false;
    if (vysledek != QDialog::Accepted && vysledek != kIdDalsi && vysledek != kIdPredchozi)
        return vysledek;
    // The open page is remembered, so that stepping to the next or previous column shows the same
    // page there.
    m_stranka = sheet->GetActiveIndex();
    zmenen = poradi == 0 || sheet->IsModified();
    if (zmenen && !jenCteni())
        sheet->CommitData();
    // Read after the commit, because the clerk may have moved the column to another place.
    novePoradi = sheet->GetPoradi();
    return vysledek;
}

// Continues to the neighbouring column when the sheet was closed by next or previous. It selects
// that column and calls OnEditColumn, which ends here again, so the calls nest until the clerk
// stops or reaches an end. Of 4 columns, next from 2 opens 3, while next from 4 opens nothing.
// Closing the sheet in another way than OK, next or previous makes the following one start at page
// 0.
void CUiKUsestavaFrm::navigace(int vysledek, int poradi)
{
    if (vysledek == kIdDalsi && poradi < m_seznam->topLevelItemCount()) {
        m_seznam->SetVyberId(poradi + 1);
        m_seznam->RestoreVyber();
        OnEditColumn();
    } else if (vysledek == kIdPredchozi && poradi >= 2) {
        m_seznam->SetVyberId(poradi - 1);
        m_seznam->RestoreVyber();
        OnEditColumn();
    } else if (vysledek != QDialog::Accepted && vysledek != kIdDalsi && vysledek != kIdPredchozi) {
        m_stranka = 0;
    }
}

// Tells the clerk itself when the limit is reached, so callers only return. Call it as the last
// condition, or the message appears for an action that would not have run anyway.
bool CUiKUsestavaFrm::mistoProSloupec()
{
    if (pocetSloupcu() < kMaxSloupcu)
        return true;
    QMessageBox::warning(window(), QApplication::applicationName(), platform::tr(kChybaSloupcu));
    return false;
}

void CUiKUsestavaFrm::OnAddColumn()
{
    if (!jenCteni() && !mistoProSloupec())
        return;
    bool zmenen = false;
    quint8 poradi = 0;
    // The 0 asks for a new column; `poradi` then receives the place where it was put.
    const int vysledek = otevritSloupec(0, zmenen, poradi);
    if (zmenen && !jenCteni()) {
        // The columns behind the new one moved one place: their references follow them.
        ShiftReferencesUp(m_mapa.GetData().m_sloupce, poradi);
        m_mapa.GetData().MarkModified();
        obnovit(poradi);
    } else {
        m_seznam->RestoreVyber();
    }
    navigace(vysledek, poradi);
}

void CUiKUsestavaFrm::OnEditColumn()
{
    const int poradi = vybranePoradi();
    if (poradi <= 0)
        return;
    bool zmenen = false;
    // Starts as the current number, so that after a cancel the code below still works with the
    // right column.
    quint8 nove = quint8(poradi);
    const int vysledek = otevritSloupec(quint8(poradi), zmenen, nove);
    if (zmenen && !jenCteni()) {
        // References are corrected only when the column really changed place, and before the list
        // is drawn again. Stepping on then continues from the new place, not from the old one.
        if (nove != poradi)
            MoveReferences(m_mapa.GetData().m_sloupce, poradi, nove);
        m_mapa.GetData().MarkModified();
        obnovit(nove);
    } else {
        m_seznam->RestoreVyber();
    }
    navigace(vysledek, nove);
}

void CUiKUsestavaFrm::OnDeleteColumn()
{
    const int poradi = vybranePoradi();
    if (poradi <= 0 || jenCteni())
        return;
    CBoVector<CAoUSestSloupec>& sloupce = m_mapa.GetData().m_sloupce;
    // A column that another one refers to is not removed; the message names the first such column.
    // A reference of the column to itself does not stand in the way, as it goes with it.
    for (const CAoUSestSloupec& s : sloupce) {
        if (s.poradi != poradi && IsReference(s) && s.GetInfoPole20() == poradi) {
            QMessageBox::warning(window(), QApplication::applicationName(),
                                 platform::tr(kChybaReference)
                                     .replace(QStringLiteral("%d"), QString::number(s.poradi)));
            return;
        }
    }
    // The removal comes first, then the references to the columns behind it move down by one to
    // match their new numbers.
    sloupce.RemovePoradi(quint8(poradi));
    ShiftReferencesDown(sloupce, poradi);
    m_mapa.GetData().MarkModified();
    FillColumnList();
    // The list is told of the deletion between the refill and the restored selection, which is why
    // obnovit is not used here.
    m_seznam->SetRowDeleted(true);
    m_seznam->RestoreVyber();
}

// Swaps the selected column with its neighbour, -1 for up and 1 for down; at either end of the
// list, or with nothing selected, it does nothing.
void CUiKUsestavaFrm::prohodit(int smer)
{
    CBoVector<CAoUSestSloupec>& sloupce = m_mapa.GetData().m_sloupce;
    const int radek = m_seznam->GetVyberIndex();
    const int druhy = radek + smer;
    if (radek < 0 || druhy < 0 || druhy >= int(sloupce.GetSize()))
        return;
    CAoUSestSloupec& a = sloupce[std::size_t(radek)];
    CAoUSestSloupec& b = sloupce[std::size_t(druhy)];
    // References, numbers and then whole elements are swapped, so the vector stays sorted by
    // poradi. Moving column 2 down: references to 2 and 3 change over, the moved column becomes 3
    // and its neighbour 2, and finally they trade slots. Without the last step the slots would
    // hold 3 before 2.
    SwapReferences(sloupce, a.poradi, b.poradi);
    std::swap(a.poradi, b.poradi);
    std::swap(a, b);
    m_mapa.GetData().MarkModified();
    // After the swap the moved column sits in the other slot, so its number is read from there and
    // the selection follows it.
    obnovit(sloupce[std::size_t(druhy)].poradi);
}

void CUiKUsestavaFrm::OnMoveColumnUp()
{
    prohodit(-1);
}

void CUiKUsestavaFrm::OnMoveColumnDown()
{
    prohodit(1);
}

// Adds the column at the end under the next free number, so no existing column shifts and no
// reference needs correcting. The argument is a copy: giving it a new number leaves the source
// alone. Callers check the limit and read-only before.
void CUiKUsestavaFrm::vlozitKopii(CAoUSestSloupec sloupec)
{
    sloupec.poradi = quint8(m_seznam->topLevelItemCount() + 1);
    m_mapa.GetData().m_sloupce.InsertByPoradi(sloupec);
    m_mapa.GetData().MarkModified();
    obnovit(sloupec.poradi);
}

QString CUiKUsestavaFrm::KopieNadpisu(const QString& nadpis)
{
    // The cut to 80 characters is made after the heading is put in, so a long heading loses
    // characters at its end.
    return platform::tr(kUsfTextKopie).replace(QStringLiteral("%s"), nadpis).left(kUsfMaxNadpis);
}

void CUiKUsestavaFrm::OnDuplicateColumn()
{
    const auto& sloupce = m_mapa.GetData().m_sloupce;
    // Without a selection the number looked up is 0, which no column carries.
    const auto it = sloupce.FindPoradi(quint8(vybranePoradi()));
    if (it == sloupce.end() || jenCteni() || !mistoProSloupec())
        return;
    CAoUSestSloupec kopie = *it;
    kopie.text_nadpisu = KopieNadpisu(kopie.text_nadpisu);
    vlozitKopii(kopie);
}

void CUiKUsestavaFrm::OnExportStructure()
{
    CBoKUsestavaWiz& w = m_mapa.GetData();
    // Without the service the archive folder is empty: nothing is written and the error branch
    // below reports the path.
    const QString archiv = m_sluzby.archiv ? m_sluzby.archiv() : QString();
    const QString cesta = CBoKUsestavaWiz::ExportCesta(archiv, w.m_nazev);
    bool zapsano = false;
    {
        // The inner block closes the progress dialog before any message is shown.
        CZulpasProgDlg prubeh(6155, nazevFirmy(), window());
        prubeh.Create(window());
        prubeh.SetMessageId(5862);
        zapsano = !archiv.isEmpty() && w.ExportText(cesta, &prubeh);
    }
    if (!zapsano) {
        // The writer refused the name of an open data set's database: the clerk is told so.
        const QString sada = CBoExportTxt::OtevrenaSada(cesta);
        QMessageBox::warning(
            window(), QApplication::applicationName(),
            sada.isEmpty() ? platform::tr(61697).replace(QStringLiteral("%s"), cesta) : sada);
        return;
    }
    ShowMsgFileDlgId(false, cesta, 5858, 0x40, window(), true);
    obnovit(-1);
}

void CUiKUsestavaFrm::OnImportStructure()
{
    const QString cesta = m_sluzby.souborImportu ? m_sluzby.souborImportu() : QString();
    // An empty path means that no file was chosen or that no service offers one.
    if (cesta.isEmpty() || jenCteni())
        return;
    CBoKUsestavaWiz& w = m_mapa.GetData();
    SeznamImportVysledek vysledek;
    {
        // The bar follows the position in the file, in bytes of its length.
        CZulpasProgDlg prubeh(6219, nazevFirmy(), window());
        prubeh.Create(window());
        prubeh.SetMessageId(5863);
        // The range of the bar is an int, so sizes and positions are capped at INT_MAX,
        // 2147483647. Beyond that length the bar stands full while the reading goes on.
        prubeh.SetRange(0, int(std::min<qint64>(QFileInfo(cesta).size(), INT_MAX)));
        // The import calls back for everything it needs from the clerk: a yes or no question, the
        // progress text, the assignment of a user label and the position in the file.
        vysledek = w.ImportText(
            cesta,
            [this] {
                return QMessageBox::question(
                           window(), QApplication::applicationName(), platform::tr(5854),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            },
            [&prubeh](const QString& text) { prubeh.SetMessage(text); },
            [this](const CBoNavestiUzivImport& import) {
                return VolbaNavestiUziv(window(), import);
            },
            [&prubeh](qint64 pozice, qint64) {
                prubeh.SetPos(int(std::min<qint64>(pozice, INT_MAX)));
            });
    }
    if (vysledek.stav == SeznamImportVysledek::kNelzeOtevrit)
        QMessageBox::warning(
            window(), QApplication::applicationName(),
            platform::tr(61697).replace(QStringLiteral("%s"), vysledek.chybaCesta));
    else if (vysledek.stav == SeznamImportVysledek::kChybaRadku)
        ShowMsgFileDlgId(false, vysledek.logCesta, 15476, 0x30, window(), true);
    // Also after a faulty line: the lines before it are in the definition now.
    w.SetModified(true);
    // The remembered selection is dropped first, since after the import its number may belong to a
    // different column.
    m_seznam->SetVyberId(-1);
    obnovit(-1);
}

bool CUiKUsestavaFrm::ValidateAndSave()
{
    if (!CUiXKontrolaFrm::ValidateAndSave())
        return false;
    CBoKUsestavaWiz& w = m_mapa.GetData();
    // The listener is told the code only when the report exists in storage and has no unsaved
    // change left after the base class step.
    if (w.IsExistujici() && !w.IsModified() && m_sluzby.ulozeno)
        m_sluzby.ulozeno(w.GetKod());
    return true;
}

void CUiKUsestavaFrm::OnItemFilter()
{
    CBoKUsestavaWiz& w = m_mapa.GetData();
    if (!CBoKUsestavaWiz::IsTypPolozek(w.m_typ) || !m_sluzby.filtr)
        return;
    // The factor 65537 puts the code into both 16-bit halves of the key: code 5 gives 327685,
    // which is 0x00050005. The second argument is true for a report that is not stored yet.
    m_sluzby.filtr(quint32(w.GetKod()) * 65537u, !w.IsExistujici());
}

// Clipboard commands concern columns only while the list has the focus; otherwise false is
// returned and nothing is touched, so they do not act on a column while the clerk is typing in a
// field.
bool CUiKUsestavaFrm::OnCommand(int prikaz)
{
    const bool seznam = m_seznam->hasFocus();
    switch (prikaz) {
    case kCmdFiltr:
        OnItemFilter();
        return true;
    case kCmdKopirovat:
    case kCmdVyjmout: {
        if (!seznam)
            return false;
        const auto& sloupce = m_mapa.GetData().m_sloupce;
        const auto it = sloupce.FindPoradi(quint8(vybranePoradi()));
        if (it != sloupce.end())
            m_schranka = *it;
        // Cutting copies first and deletes afterwards. If OnDeleteColumn refuses because of a
        // reference or read-only, the copy stays in the clipboard.
        if (prikaz == kCmdVyjmout && it != sloupce.end())
            OnDeleteColumn();
        return true;
    }
    case kCmdVlozit:
        if (!seznam)
            return false;
        // A poradi of 0 marks an empty clipboard, since a copied column has at least 1.
        if (m_schranka.poradi != 0 && !jenCteni() && mistoProSloupec()) {
            // The clipboard keeps the prefixed heading: a second paste prefixes it again.
            m_schranka.text_nadpisu = KopieNadpisu(m_schranka.text_nadpisu);
            vlozitKopii(m_schranka);
        }
        return true;
    case kCmdKopirovatVse:
        if (seznam)
            m_seznam->OnCopyAll();
        return seznam;
    default:
        return false;
    }
}

// Mirrors the conditions of OnCommand for menus and buttons. `povolen` is set only where true is
// returned, so the caller must not read it after false.
bool CUiKUsestavaFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    zaskrtnut = false;
    switch (prikaz) {
    case kCmdFiltr:
        povolen = CBoKUsestavaWiz::IsTypPolozek(m_mapa.GetData().m_typ);
        return true;
    case kCmdKopirovat:
    case kCmdVyjmout:
        if (!m_seznam->hasFocus())
            return false;
        povolen = m_seznam->GetVyberIndex() >= 0 && (prikaz == kCmdKopirovat || !jenCteni());
        return true;
    case kCmdVlozit:
        if (!m_seznam->hasFocus())
            return false;
        povolen = !jenCteni() && m_schranka.poradi != 0;
        return true;
    default:
        return false;
    }
}

void CUiKUsestavaFrm::OnColumnListRClick(const QPoint& kde)
{
    if (jenCteni())
        return;
    // The controls are read back before the menu opens, because the column sheet it can start is
    // given the report type from the data, not from the combo box.
    GetVazba().ReadBack(CUiKontrolaVazba::Prazdne::JenVyber);
    QMenu menu(this);
    // The first item is only a title: it is disabled, and being the default action sets it apart
    // from the commands.
    QAction* nadpis = menu.addAction(platform::tr(kUsfTitulekSloupce));
    nadpis->setEnabled(false);
    menu.setDefaultAction(nadpis);
    menu.addSeparator();
    const bool vybrany = m_seznam->GetVyberIndex() >= 0;
    QAction* opravit = menu.addAction(platform::tr(6313), this, [this] { OnEditColumn(); });
    QAction* zrusit = menu.addAction(platform::tr(6314), this, [this] { OnDeleteColumn(); });
    opravit->setEnabled(vybrany);
    zrusit->setEnabled(vybrany);
    menu.addSeparator();
    menu.addAction(platform::tr(5833), this, [this] { OnAddColumn(); });
    menu.exec(m_seznam->viewport()->mapToGlobal(kde));
}

// ---- references ----

bool CUiKUsestavaFrm::IsReference(const CAoUSestSloupec& s)
{
    // Info field 20 holds the number of another column only when one of these two bits is set; the
    // functions below skip every other column.
    return s.GetInfoBit17() != 0 || s.GetInfoBit18() != 0;
}

void CUiKUsestavaFrm::SwapReferences(CBoVector<CAoUSestSloupec>& sloupce, int a, int b)
{
    for (CAoUSestSloupec& s : sloupce) {
        if (!IsReference(s))
            continue;
        // The else matters: with 2 and 3 swapped, a reference changed from 2 to 3 must not be
        // turned back by the second test.
        if (s.GetInfoPole20() == a)
            s.SetInfoPole20(quint8(b));
        else if (s.GetInfoPole20() == b)
            s.SetInfoPole20(quint8(a));
    }
}

// Makes room for a column inserted at `poradi`: after an insertion at 3, references to 3 and 5
// become 4 and 6, and a reference to 2 stays.
void CUiKUsestavaFrm::ShiftReferencesUp(CBoVector<CAoUSestSloupec>& sloupce, int poradi)
{
    for (CAoUSestSloupec& s : sloupce)
        if (IsReference(s) && s.GetInfoPole20() >= poradi)
            s.SetInfoPole20(quint8(s.GetInfoPole20() + 1));
}

// The counterpart for a removed column: after 3 is gone, a reference to 4 becomes 3. The
// comparison is strict because OnDeleteColumn refuses a column that others still refer to.
void CUiKUsestavaFrm::ShiftReferencesDown(CBoVector<CAoUSestSloupec>& sloupce, int poradi)
{
    for (CAoUSestSloupec& s : sloupce)
        if (IsReference(s) && s.GetInfoPole20() > poradi)
            s.SetInfoPole20(quint8(s.GetInfoPole20() - 1));
}

// Follows a column moved from `stary` to `novy` by treating the move as a removal and then an
// insertion. Moving 2 to 4 turns references 2, 3, 4, 5 into 4, 2, 3, 5; moving 4 to 2 turns 2, 3,
// 4, 5 into 3, 4, 2, 5.
void CUiKUsestavaFrm::MoveReferences(CBoVector<CAoUSestSloupec>& sloupce, int stary, int novy)
{
    for (CAoUSestSloupec& s : sloupce) {
        if (!IsReference(s))
            continue;
        int ref = s.GetInfoPole20();
        if (ref == stary) {
            ref = novy;
        } else {
            // The removal step must come before the insertion step, because `novy` counts places
            // in the list without the moved column.
            if (ref > stary)
                --ref;
            if (ref >= novy)
                ++ref;
        }
        s.SetInfoPole20(quint8(ref));
    }
}
