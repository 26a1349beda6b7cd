/*
 * Edits one collecting medium, with its files, accounts, posting data and fee scale, in a form
 * bound to the controller inside m_mapa. OtevritNovy or OtevritMedium comes first and only notes
 * what to open; OnInitialUpdate then fills the controller and the controls. Rules link controls to
 * controller members, UpdateControls derives the state of the controls from the controller, and
 * handlers that change the controller themselves call LoadControls or FillPoplatky to show the
 * result. Dialogs, pickers and menus run through function members, some of which get a default in
 * the constructor.
 */
#include "forms/CUiKSmediaFrm.h"

#include "forms/CBoSmediaNastaveni.h"
#include "forms/CUiKPoplatekDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/NastaveniCesta.h"
#include "forms/NastaveniHlaseni.h"
#include "forms/ParametryFirmy.h"
#include "forms/SeznamNabidka.h"
#include "platform/StringTable.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "ui/SlozkaVystupu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <optional>

namespace {

using SmW = CBoKSmediaWiz;
using SmF = CUiKSmediaFrm;

constexpr int kSmfTextAdresar = 6679;
constexpr int kSmfTextExportovano = 5185;
constexpr int kSmfTextExport = 6512;
constexpr int kSmfTextBezBanky = 15300;
// One caption for each account page, in the order in which the constructor adds the pages to
// m_stranky, because the tab index serves as the page index too.
constexpr int kSmfZalozky[] = {5843, 5844, 5845, 5846};
constexpr int kSmfSloupce[] = {5700, 5701, 6680};
// Widths of the columns named in kSmfSloupce, matched by position. OnInitialUpdate writes the
// column count out as 3, so another column means a change there as well as in both arrays.
constexpr int kSmfSirky[] = {75, 75, 78};

// Indexed by the medium's kind less one; Titulek checks the range before it reads the array.
const char16_t* const kSmfTitulky[] = {
    u"Sběrné médium pro Českou spořitelnu", u"Sběrné médium pro Českou poštu",
    u"Sběrné médium pro penzijní fond", u"Sběrné médium pro vnitropodnikovou banku"};

// The payee menu: the organisation kind of each entry.
const std::pair<const char16_t*, quint8> kSmfPrijemci[] = {{u"Pojisťovny", 6},
                                                           {u"Penzijní fondy", 7},
                                                           {u"Životní pojišťovny", 11},
                                                           {u"Firmy", 8},
                                                           {u"Osoby", 9}};

// In a dialog an auto-default button can take the Enter key, so this is switched off for the
// buttons made here: Enter in an edit field must not start an import or delete a fee.
QPushButton* smfTlacitko(QWidget* rodic, const QString& text, int id)
{
    auto* tlacitko = new QPushButton(text, rodic);
    SetDlgCtrlID(tlacitko, id);
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

// One account page: the switch "Použít jiný účet" (none on the collecting account's page)
// and the seven account controls.
QWidget* smfStranka(int ucet, QPushButton** prijemce)
{
    // Created without a parent; the stacked widget takes ownership when the constructor adds the
    // page to it.
    auto* stranka = new QWidget;
    auto* m = new QGridLayout(stranka);
    // The seven ids stand in a fixed order: account number, bank code, bank list, bank
    // information, VS, KS, SS. RegisterControls relies on the same positions, so a change of order
    // has to be made in both.
    const std::array<int, 7>& id = SmF::kIdUctu[std::size_t(ucet)];
    int r = 0;
    if (ucet == SmW::kSberny) {
        *prijemce = smfTlacitko(stranka, QStringLiteral("Příjemce..."), SmF::kIdPrijemce);
        m->addWidget(*prijemce, r, 0);
        PridatEdit(stranka, m, r++, 0, {}, SmF::kIdPrijemceText, 0, 3);
    } else {
        const int jiny = ucet == SmW::kPoplatky ? SmF::kIdJinyPoplatky
                         : ucet == SmW::kUhrada ? SmF::kIdJinyUhrada
                                                : SmF::kIdJinyUhradaPoplatku;
        auto* box = new QCheckBox(QStringLiteral("Použít jiný účet"), stranka);
        SetDlgCtrlID(box, jiny);
        m->addWidget(box, r++, 0, 1, 2);
    }
    // The row advances only with the second edit, so the account number and the bank code share
    // one line.
    PridatEdit(stranka, m, r, 0, QStringLiteral("Číslo účtu:"), id[0], 18);
    PridatEdit(stranka, m, r++, 2, QStringLiteral("/"), id[1], 4);
    PridatPole(stranka, m, r++, 0, QStringLiteral("Banka:"), new QComboBox, id[2], 3);
    auto* info = new QLabel(QStringLiteral("INFORMACE O BANCE, ADRESA"), stranka);
    SetDlgCtrlID(info, id[3]);
    m->addWidget(info, r++, 1, 1, 3);
    PridatEdit(stranka, m, r, 0, QStringLiteral("VS:"), id[4], 10);
    PridatEdit(stranka, m, r++, 2, QStringLiteral("KS:"), id[5], 10);
    PridatEdit(stranka, m, r++, 0, QStringLiteral("SS:"), id[6], 10);
    // Only these two accounts have transfer settings, each with ids of its own, so that both sets
    // can exist on the form at once.
    if (ucet == SmW::kSberny || ucet == SmW::kPoplatky) {
        const bool sberny = ucet == SmW::kSberny;
        PridatPole(stranka, m, r, 0, QStringLiteral("Převod:"), new QComboBox,
                   sberny ? SmW::kIdPrevod : SmW::kIdPrevodPoplatku);
        PridatEdit(stranka, m, r++, 2, QStringLiteral("pracov.dnů"),
                   sberny ? SmF::kIdDnyPrevodu : SmF::kIdDnyPrevoduPoplatku, 3);
        PridatPole(stranka, m, r++, 0, {}, new QComboBox,
                   sberny ? SmW::kIdPrioritaPrevodu : SmW::kIdPrioritaPoplatku);
    }
    m->setRowStretch(r, 1);
    return stranka;
}

} // namespace

CUiKSmediaFrm::CUiKSmediaFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QHBoxLayout(this);
    m_ramec = new QGroupBox(this);
    SetDlgCtrlID(m_ramec, kIdRamec);
    auto* levy = new QVBoxLayout(m_ramec);
    auto* m = new QGridLayout;
    int r = 0;
    PridatEdit(m_ramec, m, r++, 0, QStringLiteral("Název média:"), kIdNazev, 120, 3);
    m->addWidget(smfTlacitko(m_ramec, QStringLiteral("Adresář..."), kIdAdresar), r, 0);
    PridatEdit(m_ramec, m, r++, 0, {}, kIdCesta, 0, 3);
    auto* soubor = new QHBoxLayout;
    soubor->addWidget(new QLabel(QStringLiteral("Název souboru:"), m_ramec));
    for (const auto& [text, kod] :
         {std::pair{kIdSoubTxt1, SmW::kIdSoubCis1}, std::pair{kIdSoubTxt2, SmW::kIdSoubCis2},
          std::pair{kIdSoubTxt3, SmW::kIdSoubCis3}}) {
        auto* edit = new QLineEdit(m_ramec);
        SetDlgCtrlID(edit, text);
        soubor->addWidget(edit);
        auto* combo = new QComboBox(m_ramec);
        SetDlgCtrlID(combo, kod);
        soubor->addWidget(combo);
    }
    for (int id : {int(kIdSoubor2), int(kIdPripona)}) {
        auto* edit = new QLineEdit(m_ramec);
        SetDlgCtrlID(edit, id);
        soubor->addWidget(edit);
    }
    m->addLayout(soubor, r++, 0, 1, 4);
    PridatEdit(m_ramec, m, r, 0, QStringLiteral("Interval souborů: od"), kIdSouborStart, 2);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("do"), kIdSouborStop, 2);
    PridatEdit(m_ramec, m, r++, 0, QStringLiteral("Další generovaný soubor:"), kIdSouborNext, 2);
    PridatPole(m_ramec, m, r, 0, QStringLiteral("Předání:"), new QComboBox, SmW::kIdPredani);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("pracov.dnů"), kIdDnyPredani, 3);
    PridatPole(m_ramec, m, r, 0, QStringLiteral("Transakce:"), new QComboBox, SmW::kIdTransakce);
    PridatEdit(m_ramec, m, r++, 2, QStringLiteral("pracov.dnů"), kIdDnyTransakce, 3);
    PridatEdit(m_ramec, m, r++, 0, QStringLiteral("Splatnost: Po dni vyúčtování, pracov.dnů"),
               kIdSplatnost, 3);
    levy->addLayout(m);

    auto* platba = new QGroupBox(QStringLiteral("Platba"), m_ramec);
    auto* p = new QVBoxLayout(platba);
    m_zalozky = new QTabBar(platba);
    SetDlgCtrlID(m_zalozky, kIdZalozky);
    m_stranky = new QStackedWidget(platba);
    // Filled by smfStranka when the loop builds the page of the collecting account. The connection
    // of the payee menu below uses it, so the loop has to include that account.
    QPushButton* prijemce = nullptr;
    for (int ucet = 0; ucet < 4; ++ucet)
        m_stranky->addWidget(smfStranka(ucet, &prijemce));
    p->addWidget(m_zalozky);
    p->addWidget(m_stranky);
    auto* kody = new QGridLayout;
    PridatEdit(platba, kody, 0, 0, QStringLiteral("Kód MD/DAL:"), kIdKodMd, 6);
    PridatEdit(platba, kody, 0, 2, QStringLiteral("/"), kIdKodDal, 6);
    p->addLayout(kody);
    auto* soubory = new QHBoxLayout;
    soubory->addWidget(smfTlacitko(platba, QStringLiteral("<< Import struktury"), kIdImport));
    soubory->addWidget(smfTlacitko(platba, QStringLiteral("Export struktury >>"), kIdExport));
    p->addLayout(soubory);
    levy->addWidget(platba);
    hlavni->addWidget(m_ramec, 3);

    auto* pravy = new QVBoxLayout;
    auto* klient = new QGroupBox(QStringLiteral("Klient"), this);
    auto* k = new QGridLayout(klient);
    PridatEdit(klient, k, 0, 0, QStringLiteral("Název:"), kIdKlient, 25);
    PridatEdit(klient, k, 1, 0, QStringLiteral("Číslo:"), kIdCisloKlienta, 10);
    auto* bezRc = new QCheckBox(QStringLiteral("Neuvádět RČ"), klient);
    SetDlgCtrlID(bezRc, kIdBezRc);
    k->addWidget(bezRc, 2, 0, 1, 2);
    pravy->addWidget(klient);
    auto* vytvaret = new QGroupBox(QStringLiteral("Sběrné médium vytvářet při"), this);
    auto* v = new QHBoxLayout(vytvaret);
    for (const auto& [text, id] :
         {std::pair{u"vyúčtování", kIdPriVyuctovani},
          std::pair{u"1. vyúčtování", kIdPri1Vyuctovani}, std::pair{u"zálohách", kIdPriZalohach}}) {
        auto* box = new QCheckBox(QString::fromUtf16(text), vytvaret);
        SetDlgCtrlID(box, id);
        v->addWidget(box);
    }
    pravy->addWidget(vytvaret);
    auto* ucetni = new QGroupBox(QStringLiteral("Účetní údaje"), this);
    auto* u = new QGridLayout(ucetni);
    PridatPole(ucetni, u, 0, 0, QStringLiteral("Účet MD:"), new QComboBox, SmW::kIdUcetMd);
    PridatPole(ucetni, u, 1, 0, QStringLiteral("Účet DAL:"), new QComboBox, SmW::kIdUcetDal);
    PridatPole(ucetni, u, 2, 0, QStringLiteral("Zdroj:"), new QComboBox, SmW::kIdZdroj);
    PridatPole(ucetni, u, 3, 0, QStringLiteral("Středisko:"), new QComboBox, SmW::kIdStred);
    PridatPole(ucetni, u, 4, 0, QStringLiteral("Činnost:"), new QComboBox, SmW::kIdCinnost);
    PridatPole(ucetni, u, 5, 0, QStringLiteral("Zakázka:"), new QComboBox, SmW::kIdZakazka);
    pravy->addWidget(ucetni);
    auto* sazebnik = new QGroupBox(QStringLiteral("Sazebník poplatků"), this);
    auto* s = new QVBoxLayout(sazebnik);
    auto* zaPoplatky = new QCheckBox(QStringLiteral("Poplatky za transakci"), sazebnik);
    SetDlgCtrlID(zaPoplatky, kIdZaPoplatky);
    s->addWidget(zaPoplatky);
    auto* platnost = new QComboBox(sazebnik);
    SetDlgCtrlID(platnost, SmW::kIdPlatnost);
    s->addWidget(platnost);
    m_seznam = new CUiListCtrlEx(sazebnik);
    SetDlgCtrlID(m_seznam, kIdPoplatky);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setRootIsDecorated(false);
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    s->addWidget(m_seznam, 1);
    auto* tlacitka = new QHBoxLayout;
    auto* pridat = smfTlacitko(sazebnik, QStringLiteral("Přidat"), kIdPridat);
    auto* opravit = smfTlacitko(sazebnik, QStringLiteral("Opravit"), kIdOpravit);
    auto* zrusit = smfTlacitko(sazebnik, QStringLiteral("Zrušit"), kIdZrusit);
    for (QPushButton* b : {pridat, opravit, zrusit})
        tlacitka->addWidget(b);
    s->addLayout(tlacitka);
    pravy->addWidget(sazebnik, 1);
    hlavni->addLayout(pravy, 2);

    connect(pridat, &QPushButton::clicked, this, [this] { OnPridat(); });
    connect(opravit, &QPushButton::clicked, this, [this] { OnOpravit(); });
    connect(zrusit, &QPushButton::clicked, this, [this] { OnZrusit(); });
    connect(m_zalozky, &QTabBar::currentChanged, this, [this](int i) { OnZalozka(i); });
    // These three buttons were kept in no variable and are looked up by the ids set during the
    // layout, so the connections must come after it.
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdAdresar)), &QPushButton::clicked, this,
            [this] { OnAdresar(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdExport)), &QPushButton::clicked, this,
            [this] { OnExportStruktury(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdImport)), &QPushButton::clicked, this,
            [this] { OnImportStruktury(); });
    // The first entry is a disabled heading and can't be chosen. The menu is a local object: exec
    // returns only after it has closed, and a function in m_spustitMenu must likewise be done with
    // the menu before it returns.
    connect(prijemce, &QPushButton::clicked, this, [this, prijemce] {
        QMenu menu(this);
        QAction* titulek = menu.addAction(platform::tr(6397));
        titulek->setEnabled(false);
        menu.setDefaultAction(titulek);
        for (const auto& [text, druh] : kSmfPrijemci) {
            // A plain copy for the inner lambda, as structured bindings can't be captured before
            // C++20. It is captured by value, because the loop variable is gone by the time the
            // entry is triggered.
            const quint8 d = druh;
            connect(menu.addAction(QString::fromUtf16(text)), &QAction::triggered, this,
                    [this, d] { OnPrijemce(d); });
        }
        if (m_spustitMenu)
            m_spustitMenu(menu);
        else
            menu.exec(prijemce->mapToGlobal(QPoint(prijemce->width(), 1)));
    });
    // A double click acts as "Opravit". A change of selection needs UpdateControls, because the
    // buttons for editing and deleting depend on whether a row is selected.
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgDoubleClick)
            OnOpravit();
        else if (zprava == CUiListCtrlEx::kMsgSelChanged)
            UpdateControls();
    });
    connect(m_seznam, &CUiListCtrlEx::OwnerUpdateData, this, [this] { LoadControls(); });
    connect(m_seznam, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { OnRClickPoplatky(); });
    // Fees switched on show the selected start's rows again; switched off, the list is emptied
    // (the rows stay in the scale). Once the framework has taken the switch.
    connect(zaPoplatky, &QCheckBox::clicked, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_mapa.GetData().m_zaPoplatky)
                    FillPoplatky();
                else
                    m_seznam->clear();
            },
            Qt::QueuedConnection);
    });
    // A change of the validity start shows its fee rows, once the framework has taken it.
    connect(platnost, &QComboBox::activated, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { FillPoplatky(); }, Qt::QueuedConnection);
    });

    // Runs the fee dialog for a row of the scale, or for a new row when the iterator is the end of
    // m_poplatky. The result is the id of the row to select afterwards; an empty result tells the
    // caller that there is nothing to refresh, so OnPridat and OnOpravit then leave the list and
    // the modified flag alone.
    m_poplatekDialog = [this](SmW::Poplatky::iterator radek) -> std::optional<qint32> {
        SmW& d = m_mapa.GetData();
        const bool novy = radek == d.m_poplatky.end();
        std::unique_ptr<CUiKPoplatekDlg> dlg =
            novy ? std::make_unique<CUiKPoplatekDlg>(d.m_platnost, &d.m_poplatky,
                                                     d.m_medium.smedium_id, Kontext(), this)
                 : std::make_unique<CUiKPoplatekDlg>(&*radek, Kontext(), this);
        // A dialog left without OK and a failed CommitData count as the same outcome.
        if (dlg->exec() != CUiXKontrolaDlg::kIdOk || dlg->CommitData() != 0)
            return std::nullopt;
        const CBoKPoplatekWiz& w = dlg->GetKontroler();
        // An existing row confirmed without a change gives no result, so the medium isn't marked
        // as modified for it.
        if (!novy && !w.IsModified())
            return std::nullopt;
        // The row is identified by its amount if its kind is kDruhDo and by 0 otherwise: a row up
        // to 500 returns 500, a row of another kind returns 0.
        return w.m_druh == CBoKPoplatekWiz::kDruhDo ? w.m_castka : 0;
    };
    // Returns 0 when the picker is left without a choice, which OnPrijemce takes as "no
    // organisation".
    m_vyberOrganizace = [this](quint8 druh) {
        CUiOrganVyberDlg dlg(druh, 1, Kontext(), this);
        return dlg.exec() == CUiOrganVyberDlg::kVybrano ? dlg.GetOrganizace() : 0;
    };
    m_vyberAdresare = [this](const QString& od) {
        return QFileDialog::getExistingDirectory(this, platform::tr(kSmfTextAdresar), od);
    };
    // Opens in the archive folder, the one OnExportStruktury writes to. A cancelled dialog gives
    // an empty path, and OnImportStruktury then stops.
    m_vyberSouboru = [this] {
        return QFileDialog::getOpenFileName(this, {}, m_archiv, QStringLiteral("*.TXT *.txt"));
    };
    // "No" is the default button, so a hasty Enter doesn't accept the changes of an import.
    m_potvrzeni = [this](const QString& zmeny) {
        return QMessageBox::question(this, platform::tr(5226),
                                     QStringLiteral("Import nastavení změní:\n\n") + zmeny +
                                         QStringLiteral("\nUložit médium s těmito změnami?"),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
}

// Only notes the request. The controller is set up in OnInitialUpdate, so this call has to precede
// it.
void CUiKSmediaFrm::OtevritNovy(quint16 druh)
{
    m_novy = true;
    m_druh = druh;
}

// The counterpart of OtevritNovy for a stored medium, with the same need to come before
// OnInitialUpdate.
void CUiKSmediaFrm::OtevritMedium(qint32 smediumId)
{
    m_novy = false;
    m_smediumId = smediumId;
}

// The rules hold pointers to members of the controller, which lives inside m_mapa together with
// them. Where a rule ends with a length, it has to agree with the limit the constructor gave the
// edit, such as 120 for the name or 25 for the client.
void CUiKSmediaFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    SmW& d = m_mapa.GetData();
    CAoSberneMedium& m = d.m_medium;
    m_mapa.AddRule(kIdNazev, 1, &m.nazev, nullptr, true, 0, 0, 120);
    m_mapa.AddRule(kIdBezRc, 80, &d.m_bezRc);
    m_mapa.AddRule(kIdCesta, 1, &m.exp_cesta, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPripona, 1, &m.soubor1, nullptr, true, 0, 0, 3);
    m_mapa.AddRule(kIdPriVyuctovani, 80, &d.m_priVyuctovani);
    m_mapa.AddRule(kIdPri1Vyuctovani, 80, &d.m_pri1Vyuctovani);
    m_mapa.AddRule(kIdPriZalohach, 80, &d.m_priZalohach);
    m_mapa.AddRule(kIdKlient, 1, &m.nazev_klienta, nullptr, true, 0, 0, 25);
    m_mapa.AddRule(kIdCisloKlienta, 1, &m.cislo_klienta, nullptr, true, 0, 0, 10);
    m_mapa.AddRule(kIdKodMd, 1, &m.par_kod_obr11, nullptr, false, 0, 0, 6);
    m_mapa.AddRule(kIdKodDal, 1, &m.par_kod_obr32, nullptr, false, 0, 0, 6);
    m_mapa.AddRule(SmW::kIdPredani, 54, &d.m_predani, &SmW::OnPredaniChanged, true);
    m_mapa.AddRule(SmW::kIdTransakce, 54, &d.m_transakce, &SmW::OnTransakceChanged, true);
    m_mapa.AddRule(kIdSouborStart, 8, &m.soubor_start, &SmW::OnSouborStartChanged, false, 0, 0, 2);
    m_mapa.AddRule(kIdSouborStop, 8, &m.soubor_stop, nullptr, true, 0, 0, 2);
    m_mapa.AddRule(kIdSouborNext, 8, &m.soubor_next, nullptr, true, 0, 0, 2);
    m_mapa.AddRule(kIdDnyPredani, 8, &d.m_dnyPredani, nullptr, true);
    m_mapa.AddRule(kIdDnyTransakce, 8, &d.m_dnyTransakce, nullptr, true);
    m_mapa.AddRule(kIdSplatnost, 8, &d.m_splatnost);
    m_mapa.AddRule(SmW::kIdPlatnost, 53, &d.m_platnost, &SmW::OnPlatnostChanged, true);
    m_mapa.AddRule(kIdZaPoplatky, 80, &d.m_zaPoplatky, &SmW::OnPoplatkyChanged);
    m_mapa.AddRule(kIdPrijemce, 85);
    m_mapa.AddRule(kIdPrijemceText, 1, &d.m_prijemceText, nullptr, false, kStavDisabled);
    // Binds the seven controls of account u to that account's data, by the positions used in
    // smfStranka. The two handlers are parameters because they are templates on the account: the
    // number in OnUstavChanged and OnBankaChanged must name the same account as u, or a change of
    // bank on one tab would be handled for another.
    const auto ucet = [&](int u, auto ustav, auto banka) {
        CAoKSrazkaAData& a = d.GetUcet(u);
        const std::array<int, 7>& id = kIdUctu[std::size_t(u)];
        m_mapa.AddRule(id[0], 1, &a.ucet, nullptr, true, 0, 0, 18);
        m_mapa.AddRule(id[1], 30, &a.ustav, ustav, true, 0, 0, 4);
        m_mapa.AddRule(id[2], 53, &a.banka_id, banka);
        m_mapa.AddRule(id[3], 86, &a.m_adresaBanky);
        m_mapa.AddRule(id[4], 1, &a.varsymb, nullptr, false, 0, 0, 10);
        m_mapa.AddRule(id[5], 1, &a.konsymb, nullptr, false, 0, 0, 10);
        m_mapa.AddRule(id[6], 1, &a.specsymb, nullptr, false, 0, 0, 10);
    };
    ucet(SmW::kSberny, &SmW::OnUstavChanged<0>, &SmW::OnBankaChanged<0>);
    m_mapa.AddRule(kIdJinyPoplatky, 80, &d.m_jinyUcetPoplatku);
    ucet(SmW::kPoplatky, &SmW::OnUstavChanged<1>, &SmW::OnBankaChanged<1>);
    m_mapa.AddRule(kIdJinyUhrada, 80, &d.m_jinyUcetUhrady);
    ucet(SmW::kUhrada, &SmW::OnUstavChanged<2>, &SmW::OnBankaChanged<2>);
    m_mapa.AddRule(SmW::kIdPrevod, 54, &d.m_prevod, &SmW::OnPrevodChanged, true);
    m_mapa.AddRule(kIdDnyPrevodu, 8, &d.m_dnyPrevodu, nullptr, true);
    m_mapa.AddRule(SmW::kIdPrioritaPrevodu, 54, &d.m_prioritaPrevodu);
    m_mapa.AddRule(kIdJinyUhradaPoplatku, 80, &d.m_jinyUcetUhradyPoplatku);
    ucet(SmW::kUhradaPoplatku, &SmW::OnUstavChanged<3>, &SmW::OnBankaChanged<3>);
    m_mapa.AddRule(SmW::kIdPrevodPoplatku, 54, &d.m_prevodPoplatku, &SmW::OnPrevodPoplatkuChanged,
                   true);
    m_mapa.AddRule(kIdDnyPrevoduPoplatku, 8, &d.m_dnyPrevoduPoplatku, nullptr, true);
    m_mapa.AddRule(SmW::kIdPrioritaPoplatku, 54, &d.m_prioritaPoplatku);
    m_mapa.AddRule(kIdSoubTxt1, 1, &m.soub_txt1, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubTxt2, 1, &m.soub_txt2, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubTxt3, 1, &m.soub_txt3, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(kIdSoubor2, 1, &m.soubor2, nullptr, false, 0, 0, 15);
    m_mapa.AddRule(SmW::kIdSoubCis1, 55, &m.soub_cis1, &SmW::OnSoubCis1Changed);
    m_mapa.AddRule(SmW::kIdSoubCis2, 55, &m.soub_cis2, &SmW::OnSoubCis2Changed);
    m_mapa.AddRule(SmW::kIdSoubCis3, 55, &m.soub_cis3, &SmW::OnSoubCis3Changed);
    m_mapa.AddRule(SmW::kIdUcetMd, 53, &m.ucet_md);
    m_mapa.AddRule(SmW::kIdUcetDal, 53, &m.ucet_dal);
    m_mapa.AddRule(SmW::kIdZdroj, 53, &m.ucetni_zdr);
    m_mapa.AddRule(SmW::kIdStred, 53, &m.ucetni_str);
    m_mapa.AddRule(SmW::kIdCinnost, 53, &m.ucetni_cin);
    m_mapa.AddRule(SmW::kIdZakazka, 53, &m.ucetni_zak);
    m_mapa.AddRule(kIdPridat, 85);
    m_mapa.AddRule(kIdOpravit, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdZrusit, 85);
    m_mapa.AddRule(kIdImport, 85);
    m_mapa.AddRule(kIdAdresar, 85);
}

// Sets the states from the controller and the list's selection alone. Where a control is set
// twice, the later call decides, so the order of the blocks matters.
void CUiKSmediaFrm::UpdateControls()
{
    const SmW& d = m_mapa.GetData();
    const int tab = d.m_zalozka;
    const bool poplatky = d.m_zaPoplatky != 0;
    m_mapa.SetLocked(kIdPrijemce, tab != 0);
    m_mapa.SetLocked(kIdPrijemceText, tab != 0);
    // One entry per tab. The collecting account has no switch for another account, and its entry
    // is false, in line with its fields being disabled in the loop below.
    const std::array<bool, 4> jiny = {false, d.m_jinyUcetPoplatku != 0, d.m_jinyUcetUhrady != 0,
                                      d.m_jinyUcetUhradyPoplatku != 0};
    // The fields of the three other tabs are locked, and those of the current tab are released and
    // then enabled or disabled. On tab 2 with m_jinyUcetUhrady at 0 the seven fields of that
    // account are disabled; once the switch is set they open for editing.
    for (int u = 0; u < 4; ++u) {
        for (int id : kIdUctu[std::size_t(u)]) {
            m_mapa.SetLocked(id, tab != u);
            // The collecting account is the payee's and changes only with the payee.
            if (tab == u)
                m_mapa.SetDisabled(id, u == SmW::kSberny || !jiny[std::size_t(u)]);
        }
    }
    m_mapa.SetLocked(kIdJinyPoplatky, tab != 1);
    m_mapa.SetLocked(kIdJinyUhrada, tab != 2);
    m_mapa.SetLocked(kIdJinyUhradaPoplatku, tab != 3);
    // Another account for fees, or for the payment of fees, makes sense only while fees are
    // charged. The state is set just for the tab that is current.
    if (tab == 1)
        m_mapa.SetDisabled(kIdJinyPoplatky, !poplatky);
    if (tab == 3)
        m_mapa.SetDisabled(kIdJinyUhradaPoplatku, !poplatky);
    for (int id : {SmW::kIdPrevod, kIdDnyPrevodu, SmW::kIdPrioritaPrevodu})
        m_mapa.SetLocked(id, tab != 0);
    for (int id : {SmW::kIdPrevodPoplatku, kIdDnyPrevoduPoplatku, SmW::kIdPrioritaPoplatku})
        m_mapa.SetLocked(id, tab != 1);
    // The two codes are released only for a medium of kind 1.
    for (int id : {kIdKodMd, kIdKodDal})
        m_mapa.SetLocked(id, d.m_druh != 1);
    // A start of 0 means that the files have no interval, so its end and the next file number have
    // nothing to apply to.
    const bool bezIntervalu = d.m_medium.soubor_start == 0;
    m_mapa.SetDisabled(kIdSouborStop, bezIntervalu);
    m_mapa.SetDisabled(kIdSouborNext, bezIntervalu);
    m_mapa.SetDisabled(kIdPridat, !poplatky);
    const bool bezVyberu = m_seznam->GetVyberIndex() < 0;
    m_mapa.SetDisabled(kIdOpravit, bezVyberu);
    m_mapa.SetDisabled(kIdZrusit, bezVyberu);
    // The number of days belongs to the choices 2 and 3 only; with another choice the field is
    // locked. The transaction below follows the same rule.
    m_mapa.SetLocked(kIdDnyPredani, d.m_predani != 2 && d.m_predani != 3);
    m_mapa.SetLocked(kIdDnyTransakce, d.m_transakce != 2 && d.m_transakce != 3);
    // Tells whether a kind of transfer takes a number of days: 5 does, 4 does not.
    const auto seDny = [](quint16 druh) {
        return druh == 2 || druh == 3 || druh == 5 || druh == 6;
    };
    // Replaces the state set in the loop above and therefore repeats the tab test. With the test
    // of the kind alone, the days of the collecting account would be released on the other tabs
    // too.
    m_mapa.SetLocked(kIdDnyPrevodu, !seDny(d.m_prevod) || tab != 0);
    m_mapa.SetLocked(kIdDnyPrevoduPoplatku, !seDny(d.m_prevodPoplatku) || tab != 1);
    // On the fee tab the transfer settings follow the fee switch. This concerns only enabling; the
    // lock on the days field stays as set just above.
    if (tab == 1) {
        for (int id : {SmW::kIdPrevodPoplatku, kIdDnyPrevoduPoplatku, SmW::kIdPrioritaPoplatku})
            m_mapa.SetDisabled(id, !poplatky);
    }
    m_seznam->setEnabled(poplatky);
}

// Kinds 1 to 4 give the entry at the kind less one, so kind 3 reads kSmfTitulky[2]; another value,
// including 0, gives an empty title instead of a read past the array.
QString CUiKSmediaFrm::Titulek() const
{
    const quint16 druh = m_mapa.GetData().m_druh;
    return druh >= 1 && druh <= 4 ? QString::fromUtf16(kSmfTitulky[druh - 1]) : QString();
}

// Fills the controller before the base class runs its own initial update, so that the base works
// with the data of the medium to be shown. The tabs, the list's columns and the fee rows follow.
void CUiKSmediaFrm::OnInitialUpdate()
{
    SmW& d = m_mapa.GetData();
    if (m_novy) {
        d.InitNew(m_druh);
        // A new medium counts as modified from the start, so ValidateAndSave reports its first
        // save even if the clerk has kept the preset values.
        d.MarkModified();
    } else {
        d.LoadMedium(m_smediumId);
    }
    // The bank blocks are checked by the controller itself, each only while its account is in
    // use, so they are not children that every check would run.
    CUiXKontrolaFrm::OnInitialUpdate();
    {
        // Adding the first tab and removing the current one emit currentChanged, which would run
        // OnZalozka in the middle of the setup. The signals stay blocked until the end of this
        // block.
        const QSignalBlocker ticho(m_zalozky);
        // Old tabs are removed first, so a repeated initial update doesn't double them.
        while (m_zalozky->count() > 0)
            m_zalozky->removeTab(0);
        for (int text : kSmfZalozky)
            m_zalozky->addTab(platform::tr(text));
    }
    m_seznam->clear();
    m_seznam->setColumnCount(3);
    QStringList titulky;
    for (int text : kSmfSloupce)
        titulky << platform::tr(text);
    m_seznam->setHeaderLabels(titulky);
    for (int i = 0; i < 3; ++i)
        m_seznam->setColumnWidth(i, kSmfSirky[i]);
    if (!m_novy && d.m_zaPoplatky)
        FillPoplatky();
    m_ramec->setTitle(Titulek());
    // Comes last, because it reads the list's selection, which filling the list may have changed.
    UpdateControls();
}

// Saves through the base class and then reports the stored medium through m_poUlozeni, if that
// function is set.
bool CUiKSmediaFrm::ValidateAndSave()
{
    const SmW& d = m_mapa.GetData();
    // Both facts are taken before the save, because saving can clear the modified flag and give a
    // new medium its id. A new medium enters with id 0, so novy is true; if the save gives it 57,
    // the report is (57, true).
    const bool zmeneno = d.IsModified() && !d.IsReadOnly();
    const bool novy = d.m_medium.smedium_id == 0;
    if (!CUiXKontrolaFrm::ValidateAndSave())
        return false;
    // d is a reference, so this reads the id as it stands after the save. An unchanged or
    // read-only medium isn't reported.
    if (zmeneno && m_poUlozeni && d.m_medium.smedium_id != 0)
        m_poUlozeni(d.m_medium.smedium_id, novy);
    return true;
}

// Stores the tab in the controller before the controls are loaded, because UpdateControls chooses
// the account to release by m_zalozka, not by the tab bar.
void CUiKSmediaFrm::OnZalozka(int zalozka)
{
    // Every control's value reaches the controller as it changes: nothing to read back.
    m_mapa.GetData().m_zalozka = zalozka;
    m_stranky->setCurrentIndex(zalozka);
    LoadControls();
}

// Rebuilds the list from the rows valid from the selected start and returns how many were
// inserted. Row positions don't survive this, which is why callers restore the selection by a
// row's id.
int CUiKSmediaFrm::FillPoplatky()
{
    m_seznam->clear();
    const SmW& d = m_mapa.GetData();
    int radek = 0;
    for (const SmW::RadekPoplatku& p : d.GetRadkyPoplatku(d.m_platnost)) {
        // The first cell creates the row and carries p.data with it. A negative result means that
        // there is no row for the other two cells, so filling stops and the count covers complete
        // rows only.
        if (SetListItem(m_seznam, radek, 0, p.castkaDo, p.data) < 0)
            break;
        SetListItem(m_seznam, radek, 1, p.castkaDalsi);
        SetListItem(m_seznam, radek, 2, p.sazba);
        ++radek;
    }
    return radek;
}

// Adds a fee through the dialog; the end iterator asks it for a new row. Read-only mode and
// switched-off fees are tested here as well, since the call also comes from the context menu,
// through OnCommand.
void CUiKSmediaFrm::OnPridat()
{
    SmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || !d.m_zaPoplatky)
        return;
    const std::optional<qint32> castkaDo =
        m_poplatekDialog ? m_poplatekDialog(d.m_poplatky.end()) : std::nullopt;
    if (castkaDo) {
        FillPoplatky();
        d.MarkModified();
        // The list has been rebuilt, so the new row is named by its id and RestoreVyber below then
        // selects it. After a cancelled dialog RestoreVyber works with the selection remembered
        // before.
        m_seznam->SetVyberId(*castkaDo);
    }
    m_seznam->setFocus();
    m_seznam->RestoreVyber();
}

// Opens the selected fee row in the dialog. It is reached by the button, by a double click and
// from the context menu, so it checks for itself that a row is selected.
void CUiKSmediaFrm::OnOpravit()
{
    if (m_seznam->GetVyberIndex() < 0)
        return;
    SmW& d = m_mapa.GetData();
    const auto radek = d.FindPoplatek(qint32(m_seznam->GetVyberId()));
    // This test is needed: m_poplatekDialog takes the end iterator as a request for a new row, so
    // a row that isn't found would otherwise turn an edit into an addition.
    if (radek == d.m_poplatky.end())
        return;
    const std::optional<qint32> castkaDo =
        m_poplatekDialog ? m_poplatekDialog(radek) : std::nullopt;
    if (castkaDo && !d.IsReadOnly()) {
        d.MarkModified();
        // The amount may have changed in the dialog, and with it the row's id. The selection
        // therefore goes to the returned id: a row changed from 500 to 800 is looked up as 800.
        FillPoplatky();
        m_seznam->SetVyberId(*castkaDo);
    }
    m_seznam->setFocus();
    m_seznam->RestoreVyber();
}

// Deletes the selected fee from the scale at once, without a question. The list is refilled from
// the scale afterwards, so the iterator isn't used again once Erase has run.
void CUiKSmediaFrm::OnZrusit()
{
    SmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || m_seznam->GetVyberIndex() < 0)
        return;
    const auto radek = d.FindPoplatek(qint32(m_seznam->GetVyberId()));
    if (radek == d.m_poplatky.end())
        return;
    d.m_poplatky.Erase(radek);
    FillPoplatky();
    d.MarkModified();
    // Set before RestoreVyber, because the row remembered as selected no longer exists in the
    // refilled list.
    m_seznam->SetRowDeleted(true);
    m_seznam->RestoreVyber();
}

// The menu entries carry the ids of the buttons, so a choice goes through OnCommand to the same
// handlers as a click. A new fee is greyed here by read-only mode only; OnPridat tests the fee
// switch itself.
void CUiKSmediaFrm::OnRClickPoplatky()
{
    const bool cteni = m_mapa.GetData().IsReadOnly();
    const bool bezVyberu = m_seznam->GetVyberIndex() < 0;
    SeznamNabidka menu(this, QStringLiteral("Poplatky"), [this](int prikaz) { OnCommand(prikaz); });
    menu.OpravitZrusit(kIdOpravit, kIdZrusit, cteni, bezVyberu);
    menu.Polozka(QStringLiteral("Nový poplatek"), kIdPridat, cteni);
    menu.Spustit(m_spustitMenu, true);
}

void CUiKSmediaFrm::OnPrijemce(quint8 druh)
{
    SmW& d = m_mapa.GetData();
    const qint32 org = m_vyberOrganizace ? m_vyberOrganizace(druh) : 0;
    // SetPrijemce runs inside the condition and so only for a real organisation. If it returns
    // false, a warning follows, but the method goes on and shows whatever the controller then
    // holds.
    if (org != 0 && !d.SetPrijemce(org))
        QMessageBox::warning(this, platform::tr(5226), platform::tr(kSmfTextBezBanky));
    d.MarkModified();
    LoadControls();
}

void CUiKSmediaFrm::OnAdresar()
{
    SmW& d = m_mapa.GetData();
    const QString adresar = VybratSlozkuVystupu(QStringLiteral("SberneMedium"),
                                                d.m_medium.exp_cesta, m_vyberAdresare, Kontext());
    // An empty path means that no folder was chosen; the stored one stays and the medium isn't
    // marked as modified.
    if (adresar.isEmpty())
        return;
    d.m_medium.exp_cesta = adresar;
    d.MarkModified();
    LoadControls();
}

// Writes the settings to a file in the archive folder, named after the medium. Export is given the
// controller itself, so it works with the values now in the form, including those not saved yet.
void CUiKSmediaFrm::OnExportStruktury()
{
    const SmW& d = m_mapa.GetData();
    if (m_archiv.isEmpty()) {
        QMessageBox::warning(this, platform::tr(kSmfTextExport),
                             QStringLiteral("Není nastaven archivní adresář datové sady, "
                                            "nastavení nelze exportovat."));
        return;
    }
    const QString cesta = NastaveniCesta::Soubor(m_archiv, d.m_medium.nazev);
    // Stays false both when no file name could be formed and when writing fails, so the report at
    // the end covers the two cases in one call.
    bool zapsano = false;
    if (!cesta.isEmpty()) {
        // Lives only within this block, so the progress display is gone before the final report
        // opens.
        const auto prubeh =
            NastaveniHlaseni::Prubeh(this, Kontext(), false, platform::tr(kSmfTextExport));
        zapsano = CBoSmediaNastaveni::Export(d, cesta, prubeh.get());
    }
    NastaveniHlaseni::Export(this, platform::tr(kSmfTextExport), cesta, d.m_medium.nazev, zapsano,
                             platform::tr(kSmfTextExportovano));
}

// Reads settings from a file into the controller. m_potvrzeni is handed over so that Import can
// put the changes to the clerk, and chyba brings back an error code for the report.
void CUiKSmediaFrm::OnImportStruktury()
{
    SmW& d = m_mapa.GetData();
    if (d.IsReadOnly() || !m_vyberSouboru)
        return;
    const QString cesta = m_vyberSouboru();
    if (cesta.isEmpty())
        return;
    int chyba = 0;
    const CBoSmediaNastaveni::Vysledek vysledek = CBoSmediaNastaveni::Import(
        cesta, d, m_archiv, m_potvrzeni, chyba, NastaveniHlaseni::Prubeh(this, Kontext(), true));
    if (!NastaveniHlaseni::Import(this, cesta,
                                  vysledek != CBoSmediaNastaveni::Vysledek::NelzeOtevrit, chyba))
        return;
    // Import can store the medium itself, without ValidateAndSave, so the listener has to be told
    // of that save here.
    if (vysledek == CBoSmediaNastaveni::Vysledek::Ulozeno && m_poUlozeni)
        m_poUlozeni(d.m_medium.smedium_id, m_novy);
    // The import may have replaced the scale, and LoadControls alone covers the controls that have
    // rules; the fee list has none and is filled separately.
    FillPoplatky();
    LoadControls();
}

// Filters and sentence items are opened by the id of the medium, and an id of 0 marks one that
// hasn't been stored. The clerk is then asked to save first, and nothing is opened.
void CUiKSmediaFrm::OnOtevritSeznam(int prikaz)
{
    const qint32 id = m_mapa.GetData().m_medium.smedium_id;
    if (id == 0) {
        QMessageBox::information(this, platform::tr(5226),
                                 QStringLiteral("Filtry a větné položky lze zadat až uloženému "
                                                "médiu. Médium nejprve uložte."));
        return;
    }
    if (m_otevritSeznam)
        m_otevritSeznam(prikaz, id);
}

// Returns whether the form decides on the command. For a command it doesn't know, povolen keeps
// the caller's value, while zaskrtnut is cleared in either case.
bool CUiKSmediaFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    zaskrtnut = false;
    switch (prikaz) {
    case kCmdNastrojeCS:
    case kCmdExportCS:
    case kCmdImportCS:
        // These commands are for a medium of kind 1 that was opened as a stored one.
        povolen = !m_novy && m_mapa.GetData().m_druh == 1;
        return true;
    default:
        return false;
    }
}

// Serves both the frame's commands and the entries of the fee list's context menu, which use the
// button ids. A result of false leaves the command to the caller.
bool CUiKSmediaFrm::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdKopirovatVse:
        // Copies only while the fee list has the focus, yet the command counts as handled either
        // way.
        if (m_seznam->hasFocus())
            m_seznam->OnCopyAll();
        return true;
    case kCmdVetnePolozky:
    case kCmdFiltry:
        OnOtevritSeznam(prikaz);
        return true;
    case kCmdExportCS:
        // Passes on the number of the collecting account as it now stands in the controller.
        // Without a function set, the command is still taken as handled.
        if (m_exportCS)
            m_exportCS(m_mapa.GetData().GetUcet(CBoKSmediaWiz::kSberny).ucet);
        return true;
    case kCmdImportCS:
        if (m_importCS)
            m_importCS();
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
