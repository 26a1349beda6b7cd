/*
 * Edits one payment medium: its general settings in the upper group and the items of its output
 * records in the list below. OtevritNovy or OtevritMedium only notes what to open, and
 * OnInitialUpdate then fills the controller held in the control map and builds the list from it.
 * The list is a mere view, so methods that change items alter the controller first, refill the
 * list and then restore the selection. A row is traced back to its item by a number made of the
 * item's group and order. Dialogs, pickers and the popup menu run through function members that
 * the constructor sets.
 */
#include "forms/CUiKPmediaFrm.h"

#include "common/CAoSBMediaNavesti.h"
#include "common/CZuFormat.h"
#include "forms/CBoPmediaNastaveni.h"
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

#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <iterator>

namespace {

using PmW = CBoKPmediaWiz;
using PmF = CUiKPmediaFrm;

// The constants named Text, and the request to save before opening filters, are string table ids
// passed to platform::tr.
constexpr int kPmediaTextMedium = 5203;
constexpr int kPmediaUlozitPredFiltry = 48521;
constexpr int kPmediaTextAdresar = 6504;
// Not a text id: this is the rule type given to AddRule for the bank code field.
constexpr int kPmediaMaskaUstavu = 30;
constexpr int kPmediaTextExport = 6512;
constexpr int kPmediaTextExportovano = 5185;

// Indexed by media type minus one, so the order is fixed by the stored type numbers.
// UpdateControls relies on type 7 being the last entry, the FS2 format.
const char16_t* const kPmediaNazvyTypu[] = {
    u"ČNB (soubor KPC)",
    u"CITIBANK",
    u"MULTI-CASH",
    u"GEMINI",
    u"SGB",
    u"ČSOB (KLIENTOB)",
    u"ČNB (soubor PLA - formát FS2)",
};

struct PmediaSloupec
{
    const char16_t* titulek;
    int sirka;
    Qt::Alignment zarovnani;
};

// The columns must stay in the order of the texts built in FillPolozky. That method indexes this
// table by the number of its texts, so a text added there without a column here would read past
// the end.
const PmediaSloupec kPmediaSloupce[] = {
    {u"Skupina", 70, Qt::AlignRight},      {u"Pořadí", 50, Qt::AlignRight},
    {u"Název položky", 90, Qt::AlignLeft}, {u"Návěští", 120, Qt::AlignLeft},
    {u"Formát", 80, Qt::AlignLeft},        {u"Form.d.", 55, Qt::AlignRight},
    {u"Zobr.š.", 55, Qt::AlignRight},      {u"CRLF", 55, Qt::AlignHCenter},
};

QString pmediaSkupina(quint8 skupina)
{
    switch (skupina) {
    case CAoVetnaPolozka::kHlavicka:
        return QStringLiteral("HLAVA");
    case CAoVetnaPolozka::kPata:
        return QStringLiteral("PATA");
    // Any value other than header or footer is shown as a detail item.
    default:
        return QStringLiteral("DETAIL");
    }
}

QPushButton* pmediaTlacitko(QWidget* rodic, const QString& text, int id)
{
    auto* tlacitko = new QPushButton(text, rodic);
    SetDlgCtrlID(tlacitko, id);
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

} // namespace

// The company parameters are read through Kontext() in the initialiser list, which works because
// the base class that receives the context is constructed before m_mapa.
CUiKPmediaFrm::CUiKPmediaFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    m_ramec = new QGroupBox(platform::tr(kPmediaTextMedium), this);
    SetDlgCtrlID(m_ramec, kIdSkupinovyRamec);
    hlavni->addWidget(m_ramec);
    auto* m = new QGridLayout(m_ramec);
    // The grid row counter moves on only with the last control of a row: a call with plain r
    // leaves room for a second pair in column 2, and the call with r++ closes the row.
    int r = 0;
    PridatEdit(m_ramec, m, r++, 0, QStringLiteral("Název média:"), kIdNazev, 120, 3);
    PridatPole(m_ramec, m, r, 0, QStringLiteral("Typ média:"), new QComboBox, PmW::kIdTypMedia);
    PridatPole(m_ramec, m, r++, 2, QStringLiteral("Oddělovač položek:"), new QComboBox,
               PmW::kIdOddelovac);
    PridatEdit(m_ramec, m, r, 0, QStringLiteral("Banka:"), kIdUstav, 4);
    PridatPole(m_ramec, m, r++, 2, {}, new QComboBox, PmW::kIdBanka);
    m->addWidget(pmediaTlacitko(m_ramec, QStringLiteral("Adresář..."), kIdAdresar), r, 0);
    PridatEdit(m_ramec, m, r++, 0, {}, kIdExpCesta, 0, 3);
    // The file name: three texts with their parts, the stem and the extension.
    auto* soubor = new QHBoxLayout;
    soubor->addWidget(new QLabel(QStringLiteral("Název souboru:"), m_ramec));
    // Adds one part of a composed name, a free text followed by a combo that selects a code. The
    // file name and the item text are each built from three such parts. The ids given here must
    // match the rules in RegisterControls, since no pointers to these controls are kept.
    const auto cast = [&](QHBoxLayout* radek, int idTextu, int idKodu) {
        auto* text = new QLineEdit(m_ramec);
        SetDlgCtrlID(text, idTextu);
        radek->addWidget(text);
        auto* combo = new QComboBox(m_ramec);
        SetDlgCtrlID(combo, idKodu);
        radek->addWidget(combo);
    };
    cast(soubor, kIdSoubTxt1, PmW::kIdSoubCis1);
    cast(soubor, kIdSoubTxt2, PmW::kIdSoubCis2);
    cast(soubor, kIdSoubTxt3, PmW::kIdSoubCis3);
    auto* kmen = new QLineEdit(m_ramec);
    SetDlgCtrlID(kmen, kIdKmen);
    soubor->addWidget(kmen);
    auto* pripona = new QLineEdit(m_ramec);
    SetDlgCtrlID(pripona, kIdPripona);
    soubor->addWidget(pripona);
    m->addLayout(soubor, r++, 0, 1, 4);
    auto* polozka = new QHBoxLayout;
    polozka->addWidget(new QLabel(QStringLiteral("Položka:"), m_ramec));
    cast(polozka, kIdPolTxt1, PmW::kIdPolCis1);
    cast(polozka, kIdPolTxt2, PmW::kIdPolCis2);
    cast(polozka, kIdPolTxt3, PmW::kIdPolCis3);
    m->addLayout(polozka, r++, 0, 1, 4);
    PridatEdit(m_ramec, m, r, 0, QStringLiteral("Měna:"), kIdMena, 3);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("Název klienta:"), kIdNazevKlienta, 25);
    PridatEdit(m_ramec, m, r, 0, QStringLiteral("Číslo pobočky:"), kIdCisloPobocky, 5);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("Pevná část bezpečnostního kódu:"),
               kIdPridelenyKod, 10);
    PridatEdit(m_ramec, m, r, 0, QStringLiteral("Interval souborů od:"), kIdSouborStart, 3);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("do"), kIdSouborStop, 3);
    PridatEdit(m_ramec, m, r++, 0, QStringLiteral("Příště generovaný soubor:"), kIdSouborNext, 3);
    PridatPole(m_ramec, m, r, 0, QStringLiteral("Datum předání:"), new QComboBox,
               PmW::kIdRezimPredani);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("pracovních dnů"), kIdPocetDnu, 3);

    auto* medium = new QGroupBox(QStringLiteral("Médium"), this);
    auto* sloupec = new QVBoxLayout(medium);
    m_seznam = new CUiListCtrlEx(medium);
    SetDlgCtrlID(m_seznam, kIdPolozky);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setRootIsDecorated(false);
    m_seznam->setMinimumHeight(140);
    sloupec->addWidget(m_seznam, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(new QLabel(QStringLiteral("Přidat"), medium));
    auto* hlavicka = pmediaTlacitko(medium, QStringLiteral("Hlavička"), kIdHlavicka);
    auto* detail = pmediaTlacitko(medium, QStringLiteral("Detail"), kIdDetail);
    auto* pata = pmediaTlacitko(medium, QStringLiteral("Pata"), kIdPata);
    auto* opravit = pmediaTlacitko(medium, QStringLiteral("Opravit"), kIdOpravit);
    auto* zrusit = pmediaTlacitko(medium, QStringLiteral("Zrušit"), kIdZrusit);
    for (QPushButton* b : {hlavicka, detail, pata, opravit, zrusit})
        tlacitka->addWidget(b);
    tlacitka->addStretch();
    tlacitka->addWidget(pmediaTlacitko(medium, QStringLiteral("<< Import struktury"), kIdImport));
    tlacitka->addWidget(pmediaTlacitko(medium, QStringLiteral("Export struktury >>"), kIdExport));
    sloupec->addLayout(tlacitka);
    hlavni->addWidget(medium, 1);

    connect(hlavicka, &QPushButton::clicked, this, [this] { OnHlavicka(); });
    connect(detail, &QPushButton::clicked, this, [this] { OnDetail(); });
    connect(pata, &QPushButton::clicked, this, [this] { OnPata(); });
    connect(opravit, &QPushButton::clicked, this, [this] { OnOpravit(); });
    connect(zrusit, &QPushButton::clicked, this, [this] { OnZrusit(); });
    // These three buttons were created without keeping a pointer, so they are looked up by id. The
    // lookup has to come after they are created.
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdAdresar)), &QPushButton::clicked, this,
            [this] { OnAdresar(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdExport)), &QPushButton::clicked, this,
            [this] { OnExportStruktury(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdImport)), &QPushButton::clicked, this,
            [this] { OnImportStruktury(); });
    // A double click edits the row like the Opravit button. A change of selection has to refresh
    // the control states, because Opravit and Zrušit depend on a row being selected.
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgDoubleClick)
            OnOpravit();
        else if (zprava == CUiListCtrlEx::kMsgSelChanged)
            UpdateControls();
    });
    connect(m_seznam, &CUiListCtrlEx::OwnerUpdateData, this, [this] { LoadControls(); });
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_seznam, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { OnRClickPolozky(bod); });
    m_spustitMenu = [](QMenu& menu) { menu.exec(QCursor::pos()); };

    // Runs the item dialog and returns true only when there is something to store. A new item is
    // copied to p only after OK and a commit that returned 0, so a cancelled dialog leaves p
    // alone. For an existing item, OK without a change also returns false, which keeps the medium
    // from being marked modified for nothing.
    m_dialog = [this](CAoVetnaPolozka& p, bool nova, qint32 dalsi) {
        if (nova) {
            CUiKVetnapolozkaDlg dlg(p.m_bSkupina, dalsi, p.m_lMediumId,
                                    CAoVetnaPolozka::kPlatebniMedium, Kontext(), this);
            if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
                return false;
            p = dlg.GetKontroler().GetNovaPolozka();
            return true;
        }
        CUiKVetnapolozkaDlg dlg(p, dalsi, Kontext(), this);
        return dlg.exec() == CUiXKontrolaDlg::kIdOk && dlg.CommitData() == 0 &&
               dlg.GetKontroler().IsModified();
    };
    // Starts in the archive folder. A cancelled dialog gives an empty path, which
    // OnImportStruktury takes as the end of the command. Both spellings of the extension are
    // listed for file systems that distinguish case.
    m_vyberSouboru = [this] {
        return QFileDialog::getOpenFileName(this, {}, m_archiv, QStringLiteral("*.TXT *.txt"));
    };
    m_vyberAdresare = [this](const QString& od) {
        return QFileDialog::getExistingDirectory(this, platform::tr(kPmediaTextAdresar), od);
    };
}

// Nothing is loaded here. The format is used in OnInitialUpdate, so this call must come before it;
// the same holds for OtevritMedium.
void CUiKPmediaFrm::OtevritNovy(quint16 format)
{
    m_novy = true;
    m_format = format;
}

void CUiKPmediaFrm::OtevritMedium(qint32 pmediumId)
{
    m_novy = false;
    m_pmediumId = pmediumId;
}

// Binds control ids to fields of the medium and to handlers of the controller. The rules keep
// addresses inside the controller owned by m_mapa, so the medium must be changed in place and not
// replaced by another object. The last number of a text rule repeats the one given when the edit
// was created, such as 120 for the name and 25 for the client's name; change both together.
void CUiKPmediaFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    PmW& d = m_mapa.GetData();
    CAoPlatebniMedium& m = d.m_medium;
    m_mapa.AddRule(kIdNazev, 1, &m.nazev, nullptr, true, 0, 0, 120);
    m_mapa.AddRule(kIdUstav, kPmediaMaskaUstavu, &m.ustav, &PmW::OnUstavChanged, false, 0, 0, 4);
    m_mapa.AddRule(PmW::kIdBanka, 53, &m.banka_id, &PmW::OnBankaChanged, false, 0, 0, 4);
    // The path is only shown; OnAdresar is the way to change it.
    m_mapa.AddRule(kIdExpCesta, 1, &m.exp_cesta, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPripona, 1, &m.soubor1, nullptr, true, 0, 0, 3);
    m_mapa.AddRule(kIdMena, 1, &m.mena, nullptr, true, 0, 0, 3);
    m_mapa.AddRule(kIdNazevKlienta, 1, &m.nazev_klienta, nullptr, true, 0, 0, 25);
    m_mapa.AddRule(kIdCisloPobocky, 1, &m.cislo_pobocky, nullptr, true, 0, 0, 5);
    m_mapa.AddRule(kIdPridelenyKod, 1, &m.prideleny_kod, nullptr, true, 0, 0, 10);
    m_mapa.AddRule(kIdSouborStart, 6, &m.soubor_start, &PmW::OnSouborStartChanged, false, 0, 1, 3);
    m_mapa.AddRule(kIdSouborStop, 6, &m.soubor_stop, nullptr, true, 0, 1, 3);
    m_mapa.AddRule(kIdSouborNext, 6, &m.soubor_next, nullptr, true, 0, 1, 3);
    m_mapa.AddRule(kIdPocetDnu, 8, &d.m_pocetDnu, nullptr, true, 0, 1);
    m_mapa.AddRule(kIdPolTxt1, 1, &m.pol_txt1, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdPolTxt2, 1, &m.pol_txt2, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdPolTxt3, 1, &m.pol_txt3, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubTxt1, 1, &m.soub_txt1, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubTxt2, 1, &m.soub_txt2, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubTxt3, 1, &m.soub_txt3, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdKmen, 1, &m.soubor2, nullptr, false, 0, 0, 15);
    // The type cannot be changed by the user: it comes from the format given to OtevritNovy or
    // from the loaded medium.
    m_mapa.AddRule(PmW::kIdTypMedia, 54, &d.m_typMedia, nullptr, false, kStavDisabled);
    m_mapa.AddRule(PmW::kIdRezimPredani, 54, &d.m_rezimPredani, &PmW::OnRezimPredaniChanged, true);
    m_mapa.AddRule(PmW::kIdPolCis1, 55, &m.pol_cis1, &PmW::OnPolCis1Changed);
    m_mapa.AddRule(PmW::kIdPolCis2, 55, &m.pol_cis2, &PmW::OnPolCis2Changed);
    m_mapa.AddRule(PmW::kIdPolCis3, 55, &m.pol_cis3, &PmW::OnPolCis3Changed);
    m_mapa.AddRule(PmW::kIdSoubCis1, 55, &m.soub_cis1, &PmW::OnSoubCis1Changed);
    m_mapa.AddRule(PmW::kIdSoubCis2, 55, &m.soub_cis2, &PmW::OnSoubCis2Changed);
    m_mapa.AddRule(PmW::kIdSoubCis3, 55, &m.soub_cis3, &PmW::OnSoubCis3Changed);
    m_mapa.AddRule(PmW::kIdOddelovac, 54, &d.m_oddelovac);
    for (int id : {kIdHlavicka, kIdDetail, kIdPata})
        m_mapa.AddRule(id, 85);
    // Opravit and the list get kStavVlastni, unlike the other buttons. Opravit has a use on a
    // read-only medium too, as OnOpravit opens the dialog there and just drops the result.
    m_mapa.AddRule(kIdOpravit, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdZrusit, 85);
    m_mapa.AddRule(kIdPolozky, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdImport, 85);
    m_mapa.AddRule(kIdAdresar, 85);
}

void CUiKPmediaFrm::UpdateControls()
{
    const PmW& d = m_mapa.GetData();
    // A start of 0 means that files are not numbered within an interval, so its end and the next
    // number have no meaning.
    const bool bezIntervalu = d.m_medium.soubor_start == 0;
    m_mapa.SetDisabled(kIdSouborStop, bezIntervalu);
    m_mapa.SetDisabled(kIdSouborNext, bezIntervalu);
    const bool bezVyberu = m_seznam->GetVyberIndex() < 0;
    m_mapa.SetDisabled(kIdOpravit, bezVyberu);
    m_mapa.SetDisabled(kIdZrusit, bezVyberu);
    // The number of days counts only for handing over before or after; every other mode locks it.
    m_mapa.SetLocked(kIdPocetDnu,
                     d.m_rezimPredani != PmW::kPredaniPred && d.m_rezimPredani != PmW::kPredaniPo);
    // Type 7 is the FS2 format in kPmediaNazvyTypu, which does without the client's name, branch
    // number and fixed part of the security code.
    const bool fs2 = d.m_typMedia == 7;
    for (int id : {kIdNazevKlienta, kIdCisloPobocky, kIdPridelenyKod})
        m_mapa.SetLocked(id, fs2);
}

QString CUiKPmediaFrm::NazevTypu() const
{
    const quint16 typ = m_mapa.GetData().m_typMedia;
    // Types run from 1 to 7. The check keeps the index inside the table: type 7 reads entry 6,
    // while 0 or 8 gives an empty name.
    if (typ < 1 || typ > 7)
        return {};
    return QString::fromUtf16(kPmediaNazvyTypu[typ - 1]);
}

void CUiKPmediaFrm::OnInitialUpdate()
{
    PmW& kontroler = m_mapa.GetData();
    if (m_novy) {
        kontroler.SetTypMedia(m_format);
        // A new medium counts as changed from the start, so that ValidateAndSave reports it to
        // m_poUlozeni even when the user typed nothing.
        kontroler.MarkModified();
    } else {
        kontroler.LoadMedium(m_pmediumId);
    }
    // The controller is filled before the base class runs its initial update, so that the controls
    // start from the opened medium's values.
    CUiXKontrolaFrm::OnInitialUpdate();
    m_seznam->clear();
    m_seznam->setColumnCount(int(std::size(kPmediaSloupce)));
    QStringList titulky;
    for (const PmediaSloupec& s : kPmediaSloupce)
        titulky.append(QString::fromUtf16(s.titulek));
    m_seznam->setHeaderLabels(titulky);
    int i = 0;
    for (const PmediaSloupec& s : kPmediaSloupce) {
        m_seznam->setColumnWidth(i, s.sirka);
        m_seznam->headerItem()->setTextAlignment(i++, s.zarovnani);
    }
    FillPolozky();
    m_ramec->setTitle(platform::tr(kPmediaTextMedium) + QStringLiteral(": ") + NazevTypu());
    // Called once more at the end because the state of Opravit and Zrušit depends on the list,
    // which has only now been filled.
    UpdateControls();
}

bool CUiKPmediaFrm::ValidateAndSave()
{
    const PmW& d = m_mapa.GetData();
    // Both flags are taken before the save, because saving can clear the modified state and give
    // the medium its id. After the save, d still refers to the live record: a medium that went
    // from id 0 to 17 is reported as 17 with novy true.
    const bool zmeneno = d.IsModified() && !d.IsReadOnly();
    const bool novy = d.m_medium.pmedium_id == 0;
    if (!CUiXKontrolaFrm::ValidateAndSave())
        return false;
    if (zmeneno && m_poUlozeni && d.m_medium.pmedium_id != 0)
        m_poUlozeni(d.m_medium.pmedium_id, novy);
    return true;
}

// Rebuilds the list from the controller, header items first, then details, then the footer.
// Returns the index of the last row, so three items give 2. An empty list and a failed insert both
// give 0, the same as a single row, so the result does not tell these cases apart.
int CUiKPmediaFrm::FillPolozky()
{
    m_seznam->clear();
    PmW& d = m_mapa.GetData();
    CZuFormat formaty;
    int posledni = -1;
    for (quint8 skupina :
         {CAoVetnaPolozka::kHlavicka, CAoVetnaPolozka::kDetail, CAoVetnaPolozka::kPata}) {
        for (const CAoVetnaPolozka& p : d.GetSkupina(skupina)) {
            const int radek = m_seznam->topLevelItemCount();
            const QString texty[] = {pmediaSkupina(p.m_bSkupina),
                                     QString::number(p.poradi),
                                     p.m_sNadpis,
                                     CAoSBMediaNavesti::GetNazevNavesti(p.m_lNavesti),
                                     formaty.GetNazevFormatu(p.m_bFormat),
                                     QString::number(p.m_wSirka),
                                     QString::number(p.m_wSirkaOp),
                                     p.IsCrLf() ? QStringLiteral("CRLF") : QString()};
            // The row carries its identity as group plus 65536 times order: group 2 with order 3
            // gives 196610. OnOpravit and OnZrusit take it apart again, the group from the lowest
            // byte and the order from the byte above bit 16, so both must fit in one byte. For
            // column 0 a negative result means failure, for the other columns it is 0.
            if (SetListItem(m_seznam, radek, 0, texty[0],
                            qint64(p.m_bSkupina) + 65536 * qint64(p.poradi)) < 0)
                return 0;
            for (int c = 1; c < int(std::size(texty)); ++c) {
                if (SetListItem(m_seznam, radek, c, texty[c]) == 0)
                    return 0;
            }
            // The alignment belongs to the row item, which clear() has destroyed, so it is set
            // again for every new row.
            for (int c = 0; c < int(std::size(texty)); ++c)
                m_seznam->topLevelItem(radek)->setTextAlignment(c, kPmediaSloupce[c].zarovnani);
            ++posledni;
        }
    }
    return posledni < 0 ? 0 : posledni;
}

// Adds an item to the given group. The dialog is offered the group's size plus one as the order,
// so a group of three items suggests 4. The refill drops the old selection, and the new row is
// then found by its group and order. RestoreVyber runs after a cancelled dialog as well.
void CUiKPmediaFrm::NovaPolozka(quint8 skupina)
{
    PmW& d = m_mapa.GetData();
    if (d.IsReadOnly())
        return;
    CAoVetnaPolozka polozka;
    polozka.m_bSkupina = skupina;
    polozka.m_lMediumId = d.m_medium.pmedium_id;
    const qint32 dalsi = qint32(d.GetSkupina(skupina).GetSize()) + 1;
    if (m_dialog && m_dialog(polozka, true, dalsi)) {
        d.PridatPolozku(polozka);
        FillPolozky();
        m_seznam->SetVyberId(qint64(polozka.m_bSkupina) + 65536 * qint64(polozka.poradi));
    }
    m_seznam->RestoreVyber();
}

void CUiKPmediaFrm::OnOpravit()
{
    if (m_seznam->GetVyberIndex() < 0)
        return;
    const qint64 data = m_seznam->GetVyberId();
    const quint8 skupina = quint8(data & 0xFF);
    const quint8 poradi = quint8((data >> 16) & 0xFF);
    PmW& d = m_mapa.GetData();
    CAoVetnaPolozka* polozka = d.FindPolozka(skupina, poradi);
    if (!polozka)
        return;
    const qint32 dalsi = qint32(d.GetSkupina(skupina).GetSize()) + 1;
    // The dialog works on a copy, so cancelling leaves the stored item untouched.
    CAoVetnaPolozka upravena = *polozka;
    // Read-only is tested after the dialog, not before it, so that an item of a read-only medium
    // can still be opened and viewed.
    if (m_dialog && m_dialog(upravena, false, dalsi) && !d.IsReadOnly()) {
        *polozka = upravena;
        d.MarkModified();
        // poradi still holds the order from before the edit, and the controller is told to move
        // the item only if the user changed it. The row is then selected by the new order, because
        // the old one may now belong to another item.
        if (upravena.poradi != poradi)
            d.PresunoutPolozku(skupina, poradi);
        FillPolozky();
        m_seznam->SetVyberId(qint64(skupina) + 65536 * qint64(upravena.poradi));
    }
    m_seznam->RestoreVyber();
}

void CUiKPmediaFrm::OnZrusit()
{
    PmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || m_seznam->GetVyberIndex() < 0)
        return;
    const qint64 data = m_seznam->GetVyberId();
    // When the controller removes nothing, the list stays as it is.
    if (!d.ZrusitPolozku(quint8(data & 0xFF), quint8((data >> 16) & 0xFF)))
        return;
    FillPolozky();
    // Set after the refill and before RestoreVyber, so that the restoring knows the selected row
    // is gone.
    m_seznam->SetRowDeleted(true);
    m_seznam->RestoreVyber();
}

void CUiKPmediaFrm::OnAdresar()
{
    PmW& d = m_mapa.GetData();
    const QString adresar = VybratSlozkuVystupu(QStringLiteral("PlatebniMedium"),
                                                d.m_medium.exp_cesta, m_vyberAdresare, Kontext());
    if (adresar.isEmpty())
        return;
    // The path is written straight into the record, past the control map, so the modified flag and
    // the displayed text have to be brought up to date by hand.
    d.m_medium.exp_cesta = adresar;
    d.MarkModified();
    LoadControls();
}

void CUiKPmediaFrm::OnExportStruktury()
{
    const PmW& d = m_mapa.GetData();
    const QString cesta = CBoPmediaNastaveni::CestaSouboru(m_archiv, d.m_medium.nazev);
    bool zapsano = false;
    // An empty path skips the writing, but the result is still reported below, with zapsano left
    // false. The inner block ends the progress object before that report is shown.
    if (!cesta.isEmpty()) {
        const auto prubeh =
            NastaveniHlaseni::Prubeh(this, Kontext(), false, platform::tr(kPmediaTextExport));
        zapsano = CBoPmediaNastaveni::Export(d, cesta, prubeh.get());
    }
    if (!NastaveniHlaseni::Export(this, platform::tr(kPmediaTextExport), cesta, d.m_medium.nazev,
                                  zapsano, platform::tr(kPmediaTextExportovano)))
        return;
    FillPolozky();
    m_seznam->RestoreVyber();
}

void CUiKPmediaFrm::OnImportStruktury()
{
    PmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || !m_vyberSouboru)
        return;
    const QString cesta = m_vyberSouboru();
    if (cesta.isEmpty())
        return;
    // A negative result means failure; zero and above count as success. The block releases the
    // progress object before the message appears. A failed import returns without marking the
    // medium modified or refilling the list.
    int vysledek = 0;
    {
        const auto prubeh = NastaveniHlaseni::Prubeh(this, Kontext(), true);
        vysledek = CBoPmediaNastaveni::Import(cesta, d, m_archiv, prubeh.get());
    }
    if (!NastaveniHlaseni::Import(this, cesta, vysledek >= 0, vysledek))
        return;
    d.MarkModified();
    FillPolozky();
    m_seznam->RestoreVyber();
}

// Returns true when the command belongs to this page. The popup menu sends its choices here too,
// so a new menu entry needs a case of its own, otherwise choosing it does nothing.
bool CUiKPmediaFrm::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdKopirovatVse:
        OnKopirovatVse();
        return true;
    case kCmdFiltry:
        OnFiltry();
        return true;
    case kIdOpravit:
        OnOpravit();
        return true;
    case kIdZrusit:
        OnZrusit();
        return true;
    case kIdHlavicka:
        OnHlavicka();
        return true;
    case kIdDetail:
        OnDetail();
        return true;
    case kIdPata:
        OnPata();
        return true;
    default:
        return false;
    }
}

// Answers only for copying and filters. For other commands it returns false and leaves povolen as
// the caller set it, while zaskrtnut is cleared in every case.
bool CUiKPmediaFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    zaskrtnut = false;
    switch (prikaz) {
    case kCmdKopirovatVse:
        povolen = m_seznam->topLevelItemCount() > 0;
        return true;
    case kCmdFiltry:
        povolen = true;
        return true;
    default:
        return false;
    }
}

void CUiKPmediaFrm::OnKopirovatVse()
{
    // Without focus in the list the command does nothing, so it does not take over while the user
    // is in an edit field.
    if (m_seznam->hasFocus())
        m_seznam->OnCopyAll();
}

void CUiKPmediaFrm::OnFiltry()
{
    const qint32 id = m_mapa.GetData().m_medium.pmedium_id;
    // Id 0 marks a medium not yet saved. Filters are opened by the medium's id, so the user is
    // asked to save first.
    if (id == 0) {
        QMessageBox::information(this, platform::tr(kPmediaTextMedium),
                                 platform::tr(kPmediaUlozitPredFiltry));
        return;
    }
    if (m_otevritFiltry)
        m_otevritFiltry(id);
}

// The position is not used, because the default m_spustitMenu opens the menu at the cursor.
// Read-only state and a missing selection are handed to the menu, and the handlers behind its
// entries test them again where they change data.
void CUiKPmediaFrm::OnRClickPolozky(const QPoint&)
{
    const bool cteni = m_mapa.GetData().IsReadOnly();
    const bool bezVyberu = m_seznam->GetVyberIndex() < 0;
    SeznamNabidka menu(this, QStringLiteral("Větné položky"),
                       [this](int prikaz) { OnCommand(prikaz); });
    menu.OpravitZrusit(kIdOpravit, kIdZrusit, cteni, bezVyberu);
    menu.Polozka(QStringLiteral("Nová položka - závěrečné věty"), kIdPata, cteni);
    menu.Polozka(QStringLiteral("Nová položka"), kIdDetail, cteni);
    menu.Polozka(QStringLiteral("Nová položka - úvodní věty"), kIdHlavicka, cteni);
    menu.Spustit(m_spustitMenu, false);
}
