/*
 * Runs the form for one accounting medium and its record items, which form two groups shown in two
 * lists behind one tab bar. OtevritNovy or OtevritMedium says what to open, and OnInitialUpdate
 * then prepares the record, builds the tabs and fills the list. From then on m_skupina decides
 * which group and list the item commands work on. Buttons, context menu and double clicks lead to
 * the same handlers, which change the controller's record; ValidateAndSave does the saving and
 * reports it to the callback.
 */
#include "forms/CUiKUmediaFrm.h"

#include "common/CAoSBMediaNavesti.h"
#include "common/CZuFormat.h"
#include "forms/CBoUmediaNastaveni.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/NastaveniHlaseni.h"
#include "forms/ParametryFirmy.h"
#include "forms/SeznamNabidka.h"
#include "platform/StringTable.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "ui/SlozkaVystupu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <iterator>

namespace {

using UmW = CBoKUmediaWiz;
using UmF = CUiKUmediaFrm;

constexpr int kUmfTextExportovano = 5186;

struct UmfSloupec
{
    const char16_t* titulek;
    int sirka;
    Qt::Alignment zarovnani;
};

// FillPolozky fills the cells by index, so its texts must stay in the order of this table and
// match it in number.
const UmfSloupec kUmfSloupce[] = {
    {u"Pořadí", 50, Qt::AlignRight},  {u"Název položky", 120, Qt::AlignLeft},
    {u"Návěští", 170, Qt::AlignLeft}, {u"Formát", 100, Qt::AlignLeft},
    {u"Form.d.", 55, Qt::AlignRight}, {u"Zobr.š.", 55, Qt::AlignRight},
    {u"CRLF", 55, Qt::AlignHCenter},
};

QPushButton* umfTlacitko(QWidget* rodic, const QString& text, int id)
{
    auto* tlacitko = new QPushButton(text, rodic);
    SetDlgCtrlID(tlacitko, id);
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

QCheckBox* umfBox(QWidget* rodic, const QString& text, int id)
{
    auto* box = new QCheckBox(text, rodic);
    SetDlgCtrlID(box, id);
    return box;
}

// Both lists are built alike. One row can be selected at a time because editing and deleting work
// on a single item, and the custom menu policy turns a right click into the signal that the
// constructor connects to OnRClickPolozky.
CUiListCtrlEx* umfSeznam(QWidget* rodic, int id)
{
    auto* seznam = new CUiListCtrlEx(rodic);
    SetDlgCtrlID(seznam, id);
    seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam->setRootIsDecorated(false);
    seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    seznam->setColumnCount(int(std::size(kUmfSloupce)));
    QStringList titulky;
    for (const UmfSloupec& s : kUmfSloupce)
        titulky << QString::fromUtf16(s.titulek);
    seznam->setHeaderLabels(titulky);
    for (int i = 0; i < int(std::size(kUmfSloupce)); ++i)
        seznam->setColumnWidth(i, kUmfSloupce[i].sirka);
    return seznam;
}

} // namespace

CUiKUmediaFrm::CUiKUmediaFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    auto* medium = new QGroupBox(QStringLiteral("Účetní médium"), this);
    auto* m = new QGridLayout(medium);
    // r is the current grid row. The increment is written into the last control of a line, so the
    // controls before it stay on the same row.
    int r = 0;
    PridatPole(medium, m, r, 0, QStringLiteral("Typ média:"), new QComboBox, UmW::kIdSystem);
    PridatPole(medium, m, r++, 2, QStringLiteral("Formát věty:"), new QComboBox,
               UmW::kIdFormatVety);
    m->addWidget(umfTlacitko(medium, QStringLiteral("Adresář..."), kIdAdresar), r, 0);
    PridatEdit(medium, m, r++, 0, {}, kIdCesta, 0, 3);
    m->addWidget(umfBox(medium, QStringLiteral("Účtovat záporné obráceně"), kIdZaporneObracene), r,
                 0, 1, 2);
    m->addWidget(umfBox(medium, QStringLiteral("Zachovat znaménko"), kIdZachovat), r++, 2, 1, 2);
    m->addWidget(umfBox(medium, QStringLiteral("Účtovat stranu dal záporně"), kIdStranaDalZaporne),
                 r++, 0, 1, 2);
    auto* soubor = new QHBoxLayout;
    soubor->addWidget(new QLabel(QStringLiteral("Název souboru:"), medium));
    auto* soubTxt = new QLineEdit(medium);
    SetDlgCtrlID(soubTxt, kIdSoubTxt1);
    soubor->addWidget(soubTxt);
    for (int id : {UmW::kIdSoubCis1, UmW::kIdSoubCis2}) {
        auto* combo = new QComboBox(medium);
        SetDlgCtrlID(combo, id);
        soubor->addWidget(combo);
    }
    auto* pripona = new QLineEdit(medium);
    SetDlgCtrlID(pripona, kIdPripona);
    soubor->addWidget(pripona);
    m->addLayout(soubor, r++, 0, 1, 4);
    auto* doklad = new QHBoxLayout;
    doklad->addWidget(new QLabel(QStringLiteral("Číslo dokladu:"), medium));
    // Each pass adds a text box and the combo box that follows it, so the line alternates text and
    // code three times.
    for (const auto& [text, kod] : {std::pair{kIdDokladTxt1, UmW::kIdDokladCis1},
                                    std::pair{kIdDokladTxt2, UmW::kIdDokladCis2},
                                    std::pair{kIdDokladTxt3, UmW::kIdDokladCis3}}) {
        auto* edit = new QLineEdit(medium);
        SetDlgCtrlID(edit, text);
        doklad->addWidget(edit);
        auto* combo = new QComboBox(medium);
        SetDlgCtrlID(combo, kod);
        doklad->addWidget(combo);
    }
    m->addLayout(doklad, r++, 0, 1, 4);
    PridatPole(medium, m, r, 0, QStringLiteral("Běžný účet:"), new QComboBox, UmW::kIdBeznyUcet);
    PridatPole(medium, m, r++, 2, QStringLiteral("Spojov.účet:"), new QComboBox, UmW::kIdSpojovaci);
    PridatPole(medium, m, r, 0, QStringLiteral("Účet MD:"), new QComboBox, UmW::kIdBeznyMd);
    PridatPole(medium, m, r++, 2, QStringLiteral("Účet MD:"), new QComboBox, UmW::kIdSpojMd);
    PridatPole(medium, m, r, 0, QStringLiteral("Účet DAL:"), new QComboBox, UmW::kIdBeznyDal);
    PridatPole(medium, m, r++, 2, QStringLiteral("Účet DAL:"), new QComboBox, UmW::kIdSpojDal);
    hlavni->addWidget(medium);

    auto* korekce = new QGroupBox(QStringLiteral("Korekce"), this);
    auto* k = new QGridLayout(korekce);
    PridatPole(korekce, k, 0, 0, QStringLiteral("Zdroj:"), new QComboBox, UmW::kIdZdroj);
    PridatPole(korekce, k, 0, 2, QStringLiteral("Středisko:"), new QComboBox, UmW::kIdStred);
    PridatPole(korekce, k, 1, 0, QStringLiteral("Činnost:"), new QComboBox, UmW::kIdCinnost);
    PridatPole(korekce, k, 1, 2, QStringLiteral("Zakázka:"), new QComboBox, UmW::kIdZakazka);
    PridatEdit(korekce, k, 2, 0, QStringLiteral("Kód obratu [MD/DAL]:"), kIdKlicMd, 0);
    PridatEdit(korekce, k, 2, 2, QStringLiteral("/"), kIdKlicDal, 0);
    PridatEdit(korekce, k, 3, 0, QStringLiteral("Znaménko (+/-):"), kIdZnamPlus, 0);
    PridatEdit(korekce, k, 3, 2, QStringLiteral("/"), kIdZnamMinus, 0);
    PridatEdit(korekce, k, 4, 0, QStringLiteral("Měna:"), kIdMena, 0);
    PridatEdit(korekce, k, 4, 2, QStringLiteral("Druh dokladu:"), kIdDruhDokladu, 6);
    hlavni->addWidget(korekce);

    auto* vety = new QGroupBox(QStringLiteral("Větné položky"), this);
    auto* v = new QVBoxLayout(vety);
    // Only the bar is made here; OnInitialUpdate adds its tabs. It has no pages of its own, so
    // switching between the lists is up to OnZalozka and UpdateControls.
    m_zalozky = new QTabBar(vety);
    SetDlgCtrlID(m_zalozky, kIdZalozky);
    v->addWidget(m_zalozky);
    // Both lists stand in the same layout, and UpdateControls locks the one whose group is not
    // chosen.
    m_uvodni = umfSeznam(vety, kIdUvodni);
    m_bezne = umfSeznam(vety, kIdBezne);
    v->addWidget(m_uvodni, 1);
    v->addWidget(m_bezne, 1);
    auto* tlacitka = new QHBoxLayout;
    auto* pridat = umfTlacitko(vety, QStringLiteral("Přidat"), kIdPridat);
    auto* opravit = umfTlacitko(vety, QStringLiteral("Opravit"), kIdOpravit);
    auto* zrusit = umfTlacitko(vety, QStringLiteral("Zrušit"), kIdZrusit);
    for (QPushButton* b : {pridat, opravit, zrusit})
        tlacitka->addWidget(b);
    auto* oddelovac = new QComboBox(vety);
    SetDlgCtrlID(oddelovac, UmW::kIdOddelovac);
    tlacitka->addWidget(new QLabel(QStringLiteral("Oddělovač položek:"), vety));
    tlacitka->addWidget(oddelovac);
    tlacitka->addStretch();
    tlacitka->addWidget(umfTlacitko(vety, QStringLiteral("<< Import struktury"), kIdImport));
    tlacitka->addWidget(umfTlacitko(vety, QStringLiteral("Export struktury >>"), kIdExport));
    v->addLayout(tlacitka);
    hlavni->addWidget(vety, 1);

    connect(pridat, &QPushButton::clicked, this, [this] { OnPridat(); });
    connect(opravit, &QPushButton::clicked, this, [this] { OnOpravit(); });
    connect(zrusit, &QPushButton::clicked, this, [this] { OnZrusit(); });
    connect(m_zalozky, &QTabBar::currentChanged, this, [this](int i) { OnZalozka(i); });
    // No pointers to these three buttons were kept, so they are found again by the ids given to
    // umfTlacitko.
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdAdresar)), &QPushButton::clicked, this,
            [this] { OnAdresar(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdExport)), &QPushButton::clicked, this,
            [this] { OnExportStruktury(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdImport)), &QPushButton::clicked, this,
            [this] { OnImportStruktury(); });
    for (CUiListCtrlEx* seznam : {m_uvodni, m_bezne}) {
        // A new selection only refreshes the states, because the edit and delete buttons depend on
        // it.
        connect(seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
            if (zprava == CUiListCtrlEx::kMsgDoubleClick)
                OnOpravit();
            else if (zprava == CUiListCtrlEx::kMsgSelChanged)
                UpdateControls();
        });
        connect(seznam, &CUiListCtrlEx::OwnerUpdateData, this, [this] { LoadControls(); });
        connect(seznam, &QWidget::customContextMenuRequested, this,
                [this](const QPoint&) { OnRClickPolozky(); });
    }

    // Answers true only when the caller has something to take over. A new item must be confirmed
    // and committed with result 0, and p is then replaced by the dialog's item. An existing item
    // must also report a change, so confirming it untouched answers false. Since the conditions
    // are tested in order, a cancelled dialog is never committed.
    m_dialog = [this](CAoVetnaPolozka& p, bool nova, qint32 dalsi) {
        if (nova) {
            CUiKVetnapolozkaDlg dlg(p.m_bSkupina, dalsi, p.m_lMediumId,
                                    CAoVetnaPolozka::kUcetniMedium, Kontext(), this);
            if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
                return false;
            p = dlg.GetKontroler().GetNovaPolozka();
            return true;
        }
        CUiKVetnapolozkaDlg dlg(p, dalsi, Kontext(), this);
        return dlg.exec() == CUiXKontrolaDlg::kIdOk && dlg.CommitData() == 0 &&
               dlg.GetKontroler().IsModified();
    };
    m_vyberAdresare = [this](const QString& od) {
        return QFileDialog::getExistingDirectory(this, {}, od);
    };
    // m_archiv is read when the chooser opens, not when the function is made, so a folder set
    // later still counts. Cancelling gives an empty string, which OnImportStruktury takes as
    // nothing to do.
    m_vyberSouboru = [this] {
        return QFileDialog::getOpenFileName(this, {}, m_archiv, QStringLiteral("*.TXT *.txt"));
    };
}

// Only remembers what to open; the record is not touched until OnInitialUpdate, so this call or
// OtevritMedium has to come before it.
void CUiKUmediaFrm::OtevritNovy(quint16 system)
{
    m_novy = true;
    m_system = system;
}

void CUiKUmediaFrm::OtevritMedium(qint32 umediumId)
{
    m_novy = false;
    m_umediumId = umediumId;
}

void CUiKUmediaFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    UmW& d = m_mapa.GetData();
    // The rules point partly into the medium itself and partly into the controller's own fields,
    // so the medium's values may be replaced but the object has to stay where it is.
    CAoUcetniMedium& m = d.m_medium;
    // The medium type is fixed by how the form was opened: its rule starts disabled and
    // UpdateControls does not enable it. The same holds for the path, which changes through
    // OnAdresar instead of typing.
    m_mapa.AddRule(UmW::kIdSystem, 54, &d.m_system, nullptr, false, kStavDisabled);
    m_mapa.AddRule(UmW::kIdFormatVety, 54, &d.m_formatVety);
    m_mapa.AddRule(kIdCesta, 1, &m.exp_cesta, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZaporneObracene, 80, &d.m_zaporneObracene);
    m_mapa.AddRule(kIdStranaDalZaporne, 80, &d.m_stranaDalZaporne);
    m_mapa.AddRule(kIdSoubTxt1, 1, &m.soub_txt1, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(UmW::kIdSoubCis1, 55, &m.soub_cis1, &UmW::OnSoubCis1Changed);
    m_mapa.AddRule(UmW::kIdSoubCis2, 55, &m.soub_cis2, &UmW::OnSoubCis2Changed);
    m_mapa.AddRule(kIdPripona, 1, &m.soubor, nullptr, true, 0, 0, 3);
    m_mapa.AddRule(kIdDokladTxt1, 1, &m.doklad_txt1, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(UmW::kIdDokladCis1, 55, &m.doklad_cis1, &UmW::OnDokladCis1Changed);
    m_mapa.AddRule(kIdDokladTxt2, 1, &m.doklad_txt2, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(UmW::kIdDokladCis2, 55, &m.doklad_cis2, &UmW::OnDokladCis2Changed);
    m_mapa.AddRule(kIdDokladTxt3, 1, &m.doklad_txt3, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(UmW::kIdDokladCis3, 55, &m.doklad_cis3, &UmW::OnDokladCis3Changed);
    m_mapa.AddRule(UmW::kIdBeznyUcet, 55, &d.m_beznyUcet, &UmW::OnBeznyUcetChanged);
    m_mapa.AddRule(UmW::kIdBeznyMd, 53, &m.bezny_ucet_md);
    m_mapa.AddRule(UmW::kIdBeznyDal, 53, &m.bezny_ucet_dal);
    m_mapa.AddRule(UmW::kIdSpojovaci, 55, &d.m_spojovaciUcet, &UmW::OnSpojovaciUcetChanged);
    m_mapa.AddRule(UmW::kIdSpojMd, 53, &m.spoj_ucet_md);
    m_mapa.AddRule(UmW::kIdSpojDal, 53, &m.spoj_ucet_dal);
    m_mapa.AddRule(UmW::kIdZdroj, 53, &m.korekce_zdr, nullptr, true);
    m_mapa.AddRule(UmW::kIdStred, 53, &m.korekce_str, nullptr, true);
    m_mapa.AddRule(UmW::kIdCinnost, 53, &m.korekce_cin, nullptr, true);
    m_mapa.AddRule(UmW::kIdZakazka, 53, &m.korekce_zak, nullptr, true);
    m_mapa.AddRule(kIdKlicMd, 1, &m.ucto_klicmd);
    m_mapa.AddRule(kIdKlicDal, 1, &m.ucto_klicdal);
    m_mapa.AddRule(kIdZnamPlus, 1, &m.znam_plus);
    m_mapa.AddRule(kIdZnamMinus, 1, &m.znam_minus);
    m_mapa.AddRule(kIdZachovat, 80, &d.m_zachovatZnamenko);
    m_mapa.AddRule(kIdMena, 1, &m.domaci_mena);
    m_mapa.AddRule(kIdDruhDokladu, 1, &m.doklad_druh, nullptr, false, 0, 0, 6);
    m_mapa.AddRule(UmW::kIdOddelovac, 54, &d.m_oddelovac);
    m_mapa.AddRule(kIdPridat, 85);
    m_mapa.AddRule(kIdOpravit, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdZrusit, 85);
    m_mapa.AddRule(kIdUvodni, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdBezne, 85, {}, nullptr, false, kStavVlastni);
    // Import has a rule and export has none: exporting reads the record through a const reference
    // and does not ask whether it is read-only.
    m_mapa.AddRule(kIdImport, 85);
    m_mapa.AddRule(kIdAdresar, 85);
}

void CUiKUmediaFrm::UpdateControls()
{
    const UmW& d = m_mapa.GetData();
    // The selection is asked of the current list, so the buttons follow the group on show. An
    // index below 0 means that no row is selected.
    const bool bezVyberu = GetSeznam()->GetVyberIndex() < 0;
    m_mapa.SetDisabled(kIdOpravit, bezVyberu);
    m_mapa.SetDisabled(kIdZrusit, bezVyberu);
    // These locks follow from other values in the record. Both accounts of a pair are locked while
    // their choice is 0, keeping the sign is locked while reversed posting is off, and the
    // credit-side option is locked in every record format but 1.
    m_mapa.SetLocked(UmW::kIdBeznyMd, d.m_beznyUcet == 0);
    m_mapa.SetLocked(UmW::kIdBeznyDal, d.m_beznyUcet == 0);
    m_mapa.SetLocked(UmW::kIdSpojMd, d.m_spojovaciUcet == 0);
    m_mapa.SetLocked(UmW::kIdSpojDal, d.m_spojovaciUcet == 0);
    m_mapa.SetLocked(kIdUvodni, m_skupina != 1);
    m_mapa.SetLocked(kIdBezne, m_skupina != 2);
    m_mapa.SetLocked(kIdZachovat, d.m_zaporneObracene == 0);
    m_mapa.SetLocked(kIdStranaDalZaporne, d.m_formatVety != 1);
}

void CUiKUmediaFrm::OnInitialUpdate()
{
    UmW& d = m_mapa.GetData();
    // A new medium is marked modified at once, so ValidateAndSave counts it as a change even if
    // the user edits nothing further.
    if (m_novy) {
        d.SetTypMedia(m_system);
        d.MarkModified();
    } else {
        d.LoadMedium(m_umediumId);
    }
    // Has to be set before anything fills the list or updates the states, since both go by the
    // group.
    m_skupina = 1;
    CUiXKontrolaFrm::OnInitialUpdate();
    {
        // Adding the first tab to an empty bar emits currentChanged, which would run OnZalozka in
        // the middle of the setup. The blocker holds that back until the block ends, and
        // FillPolozky is called by hand afterwards. Old tabs go first, so a repeated update does
        // not double them.
        const QSignalBlocker ticho(m_zalozky);
        while (m_zalozky->count() > 0)
            m_zalozky->removeTab(0);
        // The order matters: OnZalozka takes index 0 for group 1 and index 1 for group 2.
        m_zalozky->addTab(QStringLiteral("Úvodní věta"));
        m_zalozky->addTab(QStringLiteral("Běžná věta"));
    }
    FillPolozky();
    UpdateControls();
}

bool CUiKUmediaFrm::ValidateAndSave()
{
    const UmW& d = m_mapa.GetData();
    // Both flags are taken before the base call, because saving can change what they are read
    // from: an id of 0 marks a medium that has not been stored yet, and afterwards that can no
    // longer be told.
    const bool zmeneno = d.IsModified() && !d.IsReadOnly();
    const bool novy = d.m_medium.umedium_id == 0;
    if (!CUiXKontrolaFrm::ValidateAndSave())
        return false;
    // d refers to the live record, so the id read here is the one after saving. If a new medium
    // gets id 7, the callback receives 7 and true; a later edit gives 7 and false. With no change,
    // or in a read-only record, it is not called, yet the method still answers true.
    if (zmeneno && m_poUlozeni && d.m_medium.umedium_id != 0)
        m_poUlozeni(d.m_medium.umedium_id, novy);
    return true;
}

void CUiKUmediaFrm::OnZalozka(int zalozka)
{
    // The group changes first, since the refill and the choice of list below depend on it.
    m_skupina = zalozka == 0 ? 1 : 2;
    FillPolozky();
    LoadControls();
    GetSeznam()->RestoreVyber();
}

// Rebuilds the current list from the record and returns the number of rows written. Each row
// carries the item's order number as its data, and through that number OnOpravit and OnZrusit get
// back from the selected row to the item.
int CUiKUmediaFrm::FillPolozky()
{
    CUiListCtrlEx* seznam = GetSeznam();
    seznam->clear();
    CZuFormat formaty;
    int radek = 0;
    for (const CAoVetnaPolozka& p : m_mapa.GetData().GetSkupina(m_skupina)) {
        const QString texty[] = {QString::number(p.poradi),
                                 p.m_sNadpis,
                                 CAoSBMediaNavesti::GetNazevNavesti(p.m_lNavesti),
                                 formaty.GetNazevFormatu(p.m_bFormat),
                                 QString::number(p.m_wSirka),
                                 QString::number(p.m_wSirkaOp),
                                 p.IsCrLf() ? QStringLiteral("CRLF") : QString()};
        // If the first cell cannot be set, filling stops before the counter moves, so the failed
        // row is not included in the result.
        if (SetListItem(seznam, radek, 0, texty[0], p.poradi) < 0)
            break;
        for (int c = 1; c < int(std::size(texty)); ++c)
            SetListItem(seznam, radek, c, texty[c]);
        ++radek;
    }
    return radek;
}

void CUiKUmediaFrm::OnPridat()
{
    UmW& d = m_mapa.GetData();
    CUiListCtrlEx* seznam = GetSeznam();
    if (d.IsReadOnly())
        return;
    CAoVetnaPolozka polozka;
    // Group and medium id are filled in beforehand because m_dialog reads both from the item to
    // open the dialog for a new one.
    polozka.m_bSkupina = m_skupina;
    polozka.m_lMediumId = d.m_medium.umedium_id;
    // The number offered is one past the rows on show: with three items it is 4.
    const qint32 dalsi = seznam->topLevelItemCount() + 1;
    if (m_dialog && m_dialog(polozka, true, dalsi)) {
        // The dialog has replaced the whole item, so the group is set again to agree with the
        // container it goes into.
        polozka.m_bSkupina = m_skupina;
        d.GetSkupina(m_skupina).InsertByPoradi(polozka);
        d.SetModified(true);
        // The list is rebuilt instead of extended, as the item may land between others; it is then
        // selected by its order number, not by a row index.
        FillPolozky();
        seznam->SetVyberId(polozka.poradi);
    }
    seznam->RestoreVyber();
}

void CUiKUmediaFrm::OnOpravit()
{
    CUiListCtrlEx* seznam = GetSeznam();
    if (seznam->GetVyberIndex() < 0)
        return;
    UmW& d = m_mapa.GetData();
    // The old number is kept aside because copying the edited item back overwrites it, and the
    // comparison below needs both.
    const quint8 poradi = quint8(seznam->GetVyberId());
    CBoVector<CAoVetnaPolozka>& skupina = d.GetSkupina(m_skupina);
    CAoVetnaPolozka* polozka = nullptr;
    for (CAoVetnaPolozka& p : skupina) {
        if (p.poradi == poradi) {
            polozka = &p;
            break;
        }
    }
    // The selected number may have no item in the group; then nothing is opened.
    if (!polozka)
        return;
    // The dialog works on a copy, so cancelling leaves the stored item as it was. A read-only
    // record can still be opened for viewing: the read-only test comes after the dialog and only
    // prevents the copy back.
    CAoVetnaPolozka upravena = *polozka;
    if (m_dialog && m_dialog(upravena, false, qint32(skupina.GetSize()) + 1) && !d.IsReadOnly()) {
        *polozka = upravena;
        d.MarkModified();
        // The item already carries the new number, so the controller is given the old one. For an
        // item moved from 5 to 2 the call receives 5 and the selection below goes to 2. From here
        // on upravena is used instead of the pointer, which may refer to another item once the
        // group has been reordered.
        if (upravena.poradi != poradi)
            d.PresunoutPolozku(m_skupina, poradi);
        FillPolozky();
        seznam->SetVyberId(upravena.poradi);
    }
    seznam->RestoreVyber();
}

void CUiKUmediaFrm::OnZrusit()
{
    CUiListCtrlEx* seznam = GetSeznam();
    UmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || seznam->GetVyberIndex() < 0)
        return;
    // If the controller does not remove the item, the list and its selection stay as they are.
    if (!d.ZrusitPolozku(m_skupina, quint8(seznam->GetVyberId())))
        return;
    FillPolozky();
    // The list is told that its row is gone before it is asked to restore the selection.
    seznam->SetRowDeleted(true);
    seznam->RestoreVyber();
}

void CUiKUmediaFrm::OnRClickPolozky()
{
    const bool cteni = m_mapa.GetData().IsReadOnly();
    const bool bezVyberu = GetSeznam()->GetVyberIndex() < 0;
    // Picks go through OnCommand, so the menu runs the same handlers as the buttons, and the
    // read-only and no-selection flags are handed to its entries.
    SeznamNabidka menu(this, QStringLiteral("Větné položky"),
                       [this](int prikaz) { OnCommand(prikaz); });
    menu.OpravitZrusit(kIdOpravit, kIdZrusit, cteni, bezVyberu);
    menu.Polozka(QStringLiteral("Nová položka"), kIdPridat, cteni);
    menu.Spustit(m_spustitMenu, true);
}

void CUiKUmediaFrm::OnAdresar()
{
    UmW& d = m_mapa.GetData();
    const QString adresar = VybratSlozkuVystupu(QStringLiteral("UcetniMedium"),
                                                d.m_medium.exp_cesta, m_vyberAdresare, Kontext());
    // An empty result means that no folder was chosen; the old path and the modified flag stay
    // untouched.
    if (adresar.isEmpty())
        return;
    d.m_medium.exp_cesta = adresar;
    d.MarkModified();
    LoadControls();
}

void CUiKUmediaFrm::OnExportStruktury()
{
    const UmW& d = m_mapa.GetData();
    const QString titulek = QStringLiteral("Export nastavení účetního média");
    if (m_archiv.isEmpty()) {
        QMessageBox::warning(this, titulek,
                             QStringLiteral("Není nastaven archivní adresář datové sady, "
                                            "nastavení nelze exportovat."));
        return;
    }
    const QString cesta = CBoUmediaNastaveni::CestaSouboru(m_archiv, d);
    // With an empty path nothing is written and the flag stays false, so the report below is given
    // a failed export.
    bool zapsano = false;
    if (!cesta.isEmpty()) {
        // The progress object lives only in this block, so it is gone before the result is
        // reported.
        const auto prubeh = NastaveniHlaseni::Prubeh(this, Kontext(), false, titulek);
        zapsano = CBoUmediaNastaveni::Export(d, cesta, prubeh.get());
    }
    if (!NastaveniHlaseni::Export(this, titulek, cesta, {}, zapsano,
                                  platform::tr(kUmfTextExportovano)))
        return;
    FillPolozky();
    GetSeznam()->RestoreVyber();
}

void CUiKUmediaFrm::OnImportStruktury()
{
    UmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || !m_vyberSouboru)
        return;
    const QString cesta = m_vyberSouboru();
    if (cesta.isEmpty())
        return;
    // The result has to outlive the block below, which ends the progress display before the
    // report. A negative value means failure; zero or more means success and is passed on to the
    // report as it is.
    int vysledek = 0;
    {
        const auto prubeh = NastaveniHlaseni::Prubeh(
            this, Kontext(), true, QStringLiteral("Import nastavení účetního média"));
        vysledek = CBoUmediaNastaveni::Import(cesta, d, m_archiv, prubeh.get());
    }
    if (!NastaveniHlaseni::Import(this, cesta, vysledek >= 0, vysledek))
        return;
    // The import has changed the record in memory only, so it is marked for saving, and both the
    // item list and the bound controls are brought up to date.
    d.MarkModified();
    FillPolozky();
    LoadControls();
    GetSeznam()->RestoreVyber();
}

// Answers true for the form's own commands even when the handler had nothing to do, for example
// without a selection. False means that the command is not handled here.
bool CUiKUmediaFrm::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdKopirovatVse:
        // Copying needs the keyboard focus in the current list; without it nothing is copied, but
        // the command still counts as handled.
        if (GetSeznam()->hasFocus())
            GetSeznam()->OnCopyAll();
        return true;
    case kIdPridat:
        OnPridat();
        return true;
    case kIdOpravit:
        OnOpravit();
        return true;
    case kIdZrusit:
        OnZrusit();
        return true;
    default:
        return false;
    }
}
