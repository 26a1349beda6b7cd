#include "app/CZulpas40Main.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/UserPrompt.h"
#include "export/word/DokumentyPracovnika.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CUiKSkupinySlView.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/IKonfigSlVyber.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/CUiAppReBarStat.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"
#include "ui/PrikazVyzva.h"
#include "ui/UiServices.h"
#include "views/CUiCSSZPojView.h"
#include "views/CUiEldpListekView.h"
#include "views/CUiKUsestavaFrm.h"
#include "views/CUiParamSeznam.h"
#include "views/CUiPolFiltrView.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiPracNepView.h"
#include "views/CUiPreplatView.h"
#include "views/CUiPrumVydView.h"
#include "views/CUiSeznKonfView.h"
#include "views/CUiSeznStavView.h"
#include "views/CUiSeznUkaView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiVPraxeView.h"
#include "views/CUiVSestavView.h"
#include "views/CUiVyplListekFixView.h"
#include "views/CUiVyplListekView.h"
#include "views/KlavesyObrazovek.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr int kMainAppTitle = 57344;
constexpr int kMainKonec = 57665;
constexpr int kMainNovaFirma = 44285;
constexpr int kMainArchivRok = 5936;
constexpr int kMainStorno = 44018;
constexpr int kMainPrikazSelhal = 47887;
constexpr int kMainPokracovat = 44019;
// The taxpayer's declaration form of the open employee.
constexpr int kViewProhlaseni = 44142;
const char kMainZahoditKrok[] =
    "Ukončit zadávání bez uložení?\nCo bylo na této a dalších stránkách zapsáno a dosud "
    "neuloženo, se zahodí.";
const char kMainKonecKroku[] =
    "Ukončit program bez uložení rozpracovaného zadání?\nCo bylo zapsáno a dosud neuloženo, se "
    "zahodí.";
const char kMainKonecZmen[] =
    "Změny na této stránce nelze uložit.\nUkončit program a změny zahodit?";
const char kMainOpustitZmeny[] =
    "Změny na této stránce nelze uložit.\nOpustit stránku a změny zahodit?\n(„Ne“: stránka "
    "zůstane otevřená k opravě.)";
const char kMainZahoditZmeny[] =
    "Zahodit změny na této stránce?\nCo bylo zapsáno a dosud neuloženo, se zahodí.";
const QEvent::Type kMainLoginEvent = QEvent::Type(QEvent::User + CZulpas40Main::kZpravaLogin);

// The commands of the main toolbar: the main agendas and the way back.
constexpr int kMainToolbar[] = {44082, 44139, 44140, 44133, 44135, 44132, 0, 44245};
// The record commands of the lists, which the lists' tool bars carry and the shown list serves.
struct MainZaznamPrikaz
{
    int prikaz;
    const char* text;
};
constexpr MainZaznamPrikaz kMainZaznamy[] = {
    {44023, "Vložení"}, {44024, "Oprava"}, {44022, "Zrušení"}};
// Commands of the form views' tool bars that no menu holds; their texts are the string
// table's. A view tool bar's command without an action is left out.
constexpr int kMainPrikazyPohledu[] = {
    CZulpas40Doc::kPrikazUlozZmeny, 44243, 44244, 44283, 44286, CZulpas40Doc::kPrikazExportCS,
    CZulpas40Doc::kPrikazImportCS, CZulpas40Doc::kPrikazNastrojeCS, 44303,
    // The recalculation of the user indicators.
    44302,
    // The relation groups' display commands.
    44304, 44306, 44307, 44483, 44359, 44360, 44361,
    // The record sheets' creation.
    44369,
    // The span of the average-earnings list's summary column.
    CUiPrumVydView::kCmdSumarni,
    // The analysis of inactive employees.
    44477, 44478, 44479, 44480, 44519, 57609, 57607, CZulpas40Doc::kPrikazTiskDokumentu,
    CUiKSkupinySlView::kCmdKategorie, CUiKSkupinySlView::kCmdSkupinaHromadne,
    CUiKSkupinySlView::kCmdIndikatory};
// The names of the statistics indicators, bit 0 to 31.
constexpr int kMainTextIndikatoru = 4530;
// The display commands of the relation groups: offered by the group's forms, each with its
// radio mark.
bool MainJePrikazSkupiny(int prikaz)
{
    return prikaz == 44304 || prikaz == 44306 || prikaz == 44307 || prikaz == 44483;
}
// The print commands of the form views: offered only where the shown form serves them.
bool MainJePrikazTisku(int prikaz)
{
    return prikaz == 44519 || prikaz == 57607 || prikaz == 57609;
}
// The savings-bank commands of the collecting-medium form, which decides on them itself.
bool MainJePrikazCS(int prikaz)
{
    return prikaz == CZulpas40Doc::kPrikazNastrojeCS || prikaz == CZulpas40Doc::kPrikazExportCS ||
           prikaz == CZulpas40Doc::kPrikazImportCS;
}

QString MainObdobiText(const CAoObdobi& obdobi)
{
    if (obdobi.rok == 0)
        return QString();
    return QStringLiteral("%1/%2").arg(obdobi.mesic).arg(obdobi.rok);
}

// Esc in the open list of a choice box (a popup other than a menu) belongs to that list: it
// closes the list and does not reach "Storno", which would offer to drop the page's changes.
class MainEscVSeznamu : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape) {
            auto* prvek = qobject_cast<QWidget*>(cil);
            QWidget* okno = prvek ? prvek->window() : nullptr;
            if (okno && okno->windowType() == Qt::Popup && !qobject_cast<QMenu*>(okno))
                udalost->accept();
        }
        return false;
    }
};

// The state (1 enabled, 0 greyed, -1 not offered) and the mark of a command of a list that
// shows a month of its own, the tax overpayment list or a parameter list; none when the view
// shown is no such list.
std::optional<std::pair<int, bool>> mainPrikazSeznamuMesice(const QWidget* pohled, int prikaz)
{
    if (const auto* preplatky = dynamic_cast<const CUiPreplatView*>(pohled))
        return std::pair{preplatky->GetCommandState(prikaz), preplatky->IsCommandChecked(prikaz)};
    if (const auto* seznam = dynamic_cast<const CUiParamSeznam*>(pohled)) {
        const int stav = seznam->GetCommandState(prikaz).value_or(-1);
        // A list that has no closed years of its own leaves them to the document.
        if (prikaz > 44053 && prikaz <= 44063 && stav != 1)
            return std::nullopt;
        return std::pair{stav, seznam->IsCommandChecked(prikaz)};
    }
    return std::nullopt;
}

} // namespace

CZulpas40Main::CZulpas40Main(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(platform::tr(kMainAppTitle));
    qApp->installEventFilter(new MainEscVSeznamu(this));
    setCentralWidget(m_mdiArea);
    m_splitter = new QSplitter(Qt::Vertical);
    m_view = createPlaceholder(0);
    m_viewObal = m_view;
    m_splitter->addWidget(m_view);
    m_child = m_mdiArea->addSubWindow(m_splitter);
    m_child->setWindowFlags(Qt::FramelessWindowHint);
    m_child->showMaximized();
    m_firmaLabel = new QLabel(this);
    m_obdobiLabel = new CUiAppReBarStat(this);
    m_uzivatelLabel = new QLabel(this);
    m_pracovnikLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_pracovnikLabel);
    statusBar()->addPermanentWidget(m_firmaLabel);
    statusBar()->addPermanentWidget(m_obdobiLabel);
    statusBar()->addPermanentWidget(m_uzivatelLabel);
    resize(1024, 720);
}

CZulpas40Main::~CZulpas40Main()
{
    if (m_doc) {
        m_doc->SetSaveViewHook({});
        m_doc->SetStepParamHook({});
        m_doc->GetAppStavRef().SetViewChangedHook({});
        m_doc->GetAppStavRef().SetCursorHook({});
        m_doc->GetAppStavRef().SetMainMenuHook({});
        m_doc->GetAppStavRef().SetAkceZmenyPomeruHook({});
        m_doc->SetUpdateHook({});
    }
}

void CZulpas40Main::SetDocument(CZulpas40Doc* doc)
{
    m_doc = doc;
    if (!m_doc)
        return;
    CUiAppStav& appStav = m_doc->GetAppStavRef();
    appStav.SetViewChangedHook([this](int viewId) { ShowView(viewId); });
    // A view being left is saved; a form that refuses keeps the view shown, unless the clerk
    // drops its changes.
    m_doc->SetSaveViewHook(
        [this](int) { return opustitNetknutou() || ulozitPohled() || opustitBezUlozeni(); });
    m_doc->SetStepParamHook([this] {
        auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data());
        return formular ? formular->GetStepParam() : qint16(0);
    });
    // A print preview greys the main menu and hides the main bar until it is closed.
    appStav.SetMainMenuHook([this](bool povolit) {
        for (QAction* menu : menuBar()->actions())
            menu->setEnabled(povolit);
        if (m_mainBar)
            m_mainBar->setVisible(povolit);
        menuBar()->update();
        if (povolit)
            UpdateCommandStates();
    });
    // A relation saved with a change asks what it is to do; the declaration form asked for
    // opens once the relation form has finished its save.
    appStav.SetAkceZmenyPomeruHook(
        [this](const PomerZmenaVstup& vstup) -> std::optional<PomerZmenaVolba> {
            CUiPomerKonecDlg dlg(vstup, this);
            if (dlg.exec() != QDialog::Accepted)
                return std::nullopt;
            const CBoPomerKonec& h = dlg.GetHodnoty();
            PomerZmenaVolba volba;
            volba.proplatit = h.m_proplatit != 0;
            for (int i = 0; i < 4; ++i)
                volba.slevy[i] = h.m_slevy[i] != 0;
            volba.prohlaseni = h.m_vysledek;
            volba.zobrazit = h.m_zobrazit != 0;
            if (volba.zobrazit)
                QTimer::singleShot(0, this, [this] {
                    if (m_doc)
                        m_doc->GetAppStavRef().SwitchToView(kViewProhlaseni);
                });
            return volba;
        });
    appStav.SetCursorHook([](bool wait) {
        if (wait)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    m_doc->SetUpdateHook([this] {
        UpdateCommandStates();
        UpdateStatus();
        if (m_view && m_view->property("zulpasPlaceholder").toBool())
            ShowView(m_view->property("zulpasView").toInt());
        // The lists rebuild their rows after every change of the document's data.
        else if (auto* seznam = dynamic_cast<CZulpasList*>(m_view.data()))
            seznam->OnUpdate();
        // The pay slip is built again from the open employee's month.
        else if (auto* listek = dynamic_cast<CUiVyplListekView*>(m_view.data()))
            listek->OnUpdate();
        else if (auto* pevny = dynamic_cast<CUiVyplListekFixView*>(m_view.data()))
            pevny->OnUpdate();
        if (auto* druhy = dynamic_cast<CUiVyplListekView*>(m_druhy.data()))
            druhy->OnUpdate();
    });
    buildMenus();
    buildToolBars();
    UpdateCommandStates();
    UpdateStatus();
}

QAction* CZulpas40Main::addCommand(QMenu* menu, int prikaz, const QString& text)
{
    QAction* akce = menu->addAction(text);
    akce->setData(prikaz);
    NastavitVyzvuPrikazu(*akce, prikaz);
    connect(akce, &QAction::triggered, this, [this, prikaz] { RunCommand(prikaz); });
    m_akce.insert(prikaz, akce);
    m_texty.insert(prikaz, text);
    return akce;
}

void CZulpas40Main::buildMenus()
{
    menuBar()->clear();
    m_akce.clear();
    m_chybiPravo.clear();
    m_menus.clear();
    m_podmenu.clear();
    for (const CZulpasMenu& popis : m_doc->GetMenu()) {
        QMenu* menu = menuBar()->addMenu(popis.nazev);
        m_menus.append(menu);
        connect(menu, &QMenu::aboutToShow, this, &CZulpas40Main::UpdateCommandStates);
        PredavatVyzvyNedostupnych(*menu, this);
        QHash<QString, QMenu*> podmenu;
        for (const CZulpasMenuPolozka& polozka : popis.polozky) {
            QMenu* cil = menu;
            if (!polozka.podmenu.isEmpty()) {
                cil = podmenu.value(polozka.podmenu);
                if (!cil) {
                    cil = menu->addMenu(polozka.podmenu);
                    connect(cil, &QMenu::aboutToShow, this, &CZulpas40Main::UpdateCommandStates);
                    PredavatVyzvyNedostupnych(*cil, this);
                    podmenu.insert(polozka.podmenu, cil);
                    m_podmenu.insert(cil, polozka.prikaz);
                }
            }
            if (polozka.prikaz == 0) {
                cil->addSeparator();
                continue;
            }
            QAction* akce = addCommand(cil, polozka.prikaz, polozka.text);
            // Only switches show a check box; a command that runs once shows none.
            akce->setCheckable(CZulpas40Doc::IsCommandToggle(polozka.prikaz));
        }
    }
}

void CZulpas40Main::buildToolBars()
{
    delete m_mainBar;
    m_mainBar = addToolBar(QStringLiteral("Zulpas"));
    m_mainBar->setObjectName(QStringLiteral("hlavni"));
    for (int prikaz : kMainToolbar) {
        if (prikaz == 0) {
            m_mainBar->addSeparator();
            continue;
        }
        if (QAction* akce = m_akce.value(prikaz))
            m_mainBar->addAction(akce);
    }
    delete m_viewBar;
    m_viewBar = addToolBar(QStringLiteral("Pohled"));
    m_viewBar->setObjectName(QStringLiteral("pohled"));
    // The new relation's button carries the bar's short text, its menu entry the long one.
    if (QAction* novyPomer = m_akce.value(CZulpas40Doc::kPrikazNovyPomer))
        novyPomer->setIconText(platform::tr(CZulpas40Doc::kPrikazNovyPomer).remove(u'&'));
    for (const MainZaznamPrikaz& z : kMainZaznamy) {
        if (m_akce.contains(z.prikaz))
            continue;
        auto* akce = new QAction(QString::fromUtf8(z.text), this);
        akce->setData(z.prikaz);
        NastavitVyzvuPrikazu(*akce, z.prikaz);
        const int prikaz = z.prikaz;
        connect(akce, &QAction::triggered, this, [this, prikaz] { RunCommand(prikaz); });
        m_akce.insert(prikaz, akce);
        m_texty.insert(prikaz, akce->text());
    }
    for (const int prikaz : kMainPrikazyPohledu) {
        if (m_akce.contains(prikaz))
            continue;
        auto* akce = new QAction(platform::tr(prikaz).section(u'\n', 0, 0), this);
        akce->setData(prikaz);
        NastavitVyzvuPrikazu(*akce, prikaz);
        connect(akce, &QAction::triggered, this, [this, prikaz] { RunCommand(prikaz); });
        m_akce.insert(prikaz, akce);
        m_texty.insert(prikaz, akce->text());
    }
    // The statistics group lists' drop-downs: the category filter of the part shown, the group
    // commands, and the indicators in display order (a separator where a new column begins).
    const auto akceSkupin = [this](int prikaz, const QString& text) {
        QAction* akce = m_akce.value(prikaz);
        if (akce)
            return akce;
        akce = new QAction(text, this);
        akce->setData(prikaz);
        akce->setCheckable(CZulpas40Doc::IsCommandToggle(prikaz));
        connect(akce, &QAction::triggered, this, [this, prikaz] { RunCommand(prikaz); });
        m_akce.insert(prikaz, akce);
        m_texty.insert(prikaz, text);
        return akce;
    };
    if (QAction* kategorie = m_akce.value(CUiKSkupinySlView::kCmdKategorie);
        kategorie && !kategorie->menu()) {
        auto* nabidka = new QMenu(this);
        kategorie->setMenu(nabidka);
        connect(nabidka, &QMenu::aboutToShow, this, [this, nabidka, akceSkupin] {
            nabidka->clear();
            const int pohled = m_doc->GetAppStavRef().GetActiveView();
            for (const int prikaz : CUiKSkupinySlView::GetKategorieCasti(pohled))
                nabidka->addAction(akceSkupin(prikaz, platform::tr(prikaz)));
            UpdateCommandStates();
        });
    }
    if (QAction* skupina = m_akce.value(CUiKSkupinySlView::kCmdSkupinaHromadne);
        skupina && !skupina->menu()) {
        auto* nabidka = new QMenu(this);
        skupina->setMenu(nabidka);
        for (const int prikaz :
             {CUiKSkupinySlView::kCmdNastavitSkupinu, CUiKSkupinySlView::kCmdZrusitSkupinu})
            nabidka->addAction(akceSkupin(prikaz, platform::tr(prikaz)));
        connect(nabidka, &QMenu::aboutToShow, this, &CZulpas40Main::UpdateCommandStates);
    }
    if (QAction* indikatory = m_akce.value(CUiKSkupinySlView::kCmdIndikatory);
        indikatory && !indikatory->menu()) {
        auto* nabidka = new QMenu(this);
        indikatory->setMenu(nabidka);
        const QList<int> poradi = CUiKSkupinySlView::GetIndikatory();
        for (int pozice = 0; pozice < poradi.size(); ++pozice) {
            if (pozice == 10 || pozice == 21)
                nabidka->addSeparator();
            const int bit = poradi[pozice] - IKonfigSlVyber::kPrvniIndikator;
            nabidka->addAction(akceSkupin(poradi[pozice], platform::tr(kMainTextIndikatoru + bit)));
        }
        connect(nabidka, &QMenu::aboutToShow, this, &CZulpas40Main::UpdateCommandStates);
    }
    // The savings bank's export and import are offered under one drop-down of the form's bar.
    if (QAction* nastroje = m_akce.value(CZulpas40Doc::kPrikazNastrojeCS);
        nastroje && !nastroje->menu()) {
        auto* nabidka = new QMenu(this);
        nastroje->setMenu(nabidka);
        for (const int prikaz : {CZulpas40Doc::kPrikazExportCS, CZulpas40Doc::kPrikazImportCS})
            if (QAction* akce = m_akce.value(prikaz))
                nabidka->addAction(akce);
    }
    // The average-earnings list's bar offers the spans of its summary column under one
    // drop-down.
    if (QAction* sumarni = m_akce.value(CUiPrumVydView::kCmdSumarni); sumarni && !sumarni->menu()) {
        auto* nabidka = new QMenu(this);
        sumarni->setMenu(nabidka);
        for (const int prikaz : CUiPrumVydView::kPrikazyRozpeti)
            if (QAction* akce = m_akce.value(prikaz))
                nabidka->addAction(akce);
        connect(nabidka, &QMenu::aboutToShow, this, &CZulpas40Main::UpdateCommandStates);
    }
    // The employee documents the user has defined, offered under their tool command.
    if (QAction* dokumenty = m_akce.value(CZulpas40Doc::kPrikazTiskDokumentu)) {
        auto* nabidka = new QMenu(this);
        dokumenty->setMenu(nabidka);
        connect(nabidka, &QMenu::aboutToShow, this, [this, nabidka] {
            nabidka->clear();
            for (const DokumentyPracovnika::Polozka& p :
                 DokumentyPracovnika::Nabidka(m_doc->GetKontext().GetUzivatel().GetNastaveni(),
                                              m_doc->GetAppStavRef().GetActiveView())) {
                QAction* polozka = nabidka->addAction(p.text);
                polozka->setData(p.prikaz);
                polozka->setEnabled(m_doc->GetCommandState(p.prikaz) == 1);
                const int prikaz = p.prikaz;
                connect(polozka, &QAction::triggered, this, [this, prikaz] { RunCommand(prikaz); });
            }
        });
    }
    // The guided sequences go on with Ctrl+Enter, offered only while a sequence runs; Esc leaves
    // a sequence, or a page of a record dropping its changes.
    if (QAction* dal = m_akce.value(kMainPokracovat)) {
        dal->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Return),
                           QKeySequence(Qt::ControlModifier | Qt::Key_Enter)});
        dal->setShortcutContext(Qt::WindowShortcut);
        dal->setToolTip(QStringLiteral("Pokračovat (Ctrl+Enter)"));
    }
    // The report screens: the parameters with Alt+Enter, a user report's form with Ctrl+Enter
    // (the guided sequences' Ctrl+Enter is offered only while one runs).
    if (QAction* parametry = m_akce.value(CUiVSestavView::kCmdParametry))
        parametry->setShortcuts({QKeySequence(Qt::AltModifier | Qt::Key_Return),
                                 QKeySequence(Qt::AltModifier | Qt::Key_Enter)});
    if (QAction* oprava = m_akce.value(CUiVSestavView::kCmdOpravitSestavu))
        oprava->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Return),
                              QKeySequence(Qt::ControlModifier | Qt::Key_Enter)});
    if (QAction* storno = m_akce.value(kMainStorno)) {
        storno->setShortcut(QKeySequence(Qt::Key_Escape));
        storno->setShortcutContext(Qt::WindowShortcut);
        storno->setToolTip(QStringLiteral("Storno (Esc)"));
    }
}

void CZulpas40Main::buildViewToolBar(int viewId)
{
    if (!m_viewBar || !m_doc)
        return;
    m_viewBar->clear();
    QList<int> tlacitka = m_doc->GetViewToolbar(viewId);
    // A page of a record that the clerk may change is left with "Storno" too, dropping what
    // was typed.
    if (const auto* formular = dynamic_cast<const CUiXKontrolaFrm*>(m_view.data());
        formular && formular->IsEditable() && !tlacitka.contains(kMainStorno))
        tlacitka << 0 << kMainStorno;
    // A separator stands only between two buttons, so that left-out commands leave no gaps.
    bool oddelit = false;
    for (int prikaz : tlacitka) {
        if (prikaz == 0) {
            oddelit = !m_viewBar->actions().isEmpty();
            continue;
        }
        QAction* akce = m_akce.value(prikaz);
        if (!akce)
            continue;
        if (oddelit)
            m_viewBar->addSeparator();
        oddelit = false;
        m_viewBar->addAction(akce);
        // A command with a drop-down opens it at once.
        if (akce->menu())
            if (auto* tlacitko = qobject_cast<QToolButton*>(m_viewBar->widgetForAction(akce)))
                tlacitko->setPopupMode(QToolButton::InstantPopup);
    }
    m_viewBar->setVisible(!m_viewBar->actions().isEmpty());
    rozmistitListy();
}

void CZulpas40Main::rozmistitListy()
{
    if (!m_mainBar || !m_viewBar)
        return;
    // The bars keep their size hints until their layouts are asked again.
    m_mainBar->layout()->invalidate();
    m_viewBar->layout()->invalidate();
    const bool vedle = m_viewBar->isHidden() ||
                       m_mainBar->sizeHint().width() + m_viewBar->sizeHint().width() <= width();
    if (vedle == !toolBarBreak(m_viewBar))
        return;
    if (vedle)
        removeToolBarBreak(m_viewBar);
    else
        insertToolBarBreak(m_viewBar);
}

void CZulpas40Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    rozmistitListy();
}

void CZulpas40Main::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int pohled = m_doc ? m_doc->GetAppStavRef().GetActiveView() : 0;
    ShowNapoveda(pohled ? pohled + kNapovedaObrazovky : kNapovedaHlavniOkno);
}

QAction* CZulpas40Main::FindAction(int prikaz) const
{
    return m_akce.value(prikaz);
}

QMenu* CZulpas40Main::FindMenu(const QString& title) const
{
    for (QMenu* menu : m_menus)
        if (menu->title() == title)
            return menu;
    return nullptr;
}

void CZulpas40Main::UpdateCommandStates()
{
    if (!m_doc)
        return;
    for (auto it = m_akce.cbegin(); it != m_akce.cend(); ++it) {
        if (it.key() > 44053 && it.key() <= 44063) {
            // "Archiv Rok %04.4i" with the year the entry shows.
            const int i = it.key() - 44053;
            const int rok = int(m_doc->GetCasovyStav().GetAktualni().rok) - i;
            QString text = platform::tr(kMainArchivRok + i);
            text.replace(QStringLiteral("%04.4i"),
                         QStringLiteral("%1").arg(rok, 4, 10, QLatin1Char('0')));
            it.value()->setText(text);
        }
        if (it.key() >= CZulpas40Doc::kPrikazHistorie &&
            it.key() <= CZulpas40Doc::kPrikazHistorie + CZulpas40Doc::kPrikazHistorieLet) {
            updateHistorie(it.key(), *it.value());
            continue;
        }
        int stav = m_doc->GetCommandState(it.key());
        const std::optional<std::pair<int, bool>> mesicni =
            mainPrikazSeznamuMesice(m_view.data(), it.key());
        // Outside a guided sequence "Storno" (Esc) drops the changes of the page shown.
        if (it.key() == kMainStorno && !m_doc->GetAppStavRef().IsStepMode()) {
            const auto* formular = dynamic_cast<const CUiXKontrolaFrm*>(m_view.data());
            stav = formular && formular->IsEditable() ? 1 : -1;
        }
        // The item commands of a monthly list follow its selected row; the configuration list
        // decides on its file and payment commands.
        if (auto* seznam = dynamic_cast<CUiSeznamyView*>(m_view.data());
            seznam && it.key() >= CZulpasList::kCmdDelete && it.key() <= CZulpasList::kCmdEdit)
            stav = seznam->IsCommandEnabled(it.key()) ? 1 : 0;
        if (auto* seznam = dynamic_cast<CUiSeznKonfView*>(m_view.data());
            seznam && (CUiSeznKonfView::IsPrikazSeznamu(it.key()) ||
                       (it.key() >= CZulpasList::kCmdDelete && it.key() <= CZulpasList::kCmdEdit)))
            stav = seznam->IsCommandEnabled(it.key()) ? 1 : 0;
        // The average-earnings list inserts into the relation it shows.
        if (auto* prumery = dynamic_cast<CUiPrumVydView*>(m_view.data());
            prumery && it.key() == CZulpasList::kCmdInsert)
            stav = prumery->IsInsertAllowed() ? 1 : 0;
        // The statistics group lists decide on their record, group and drop-down commands;
        // elsewhere those are not offered.
        if (auto* skupiny = dynamic_cast<CUiKSkupinySlView*>(m_view.data()))
            stav =
                skupiny->GetCommandState(it.key()) >= 0 ? skupiny->GetCommandState(it.key()) : stav;
        else if (CUiKSkupinySlView::kCmdKategorie == it.key() ||
                 CUiKSkupinySlView::kCmdSkupinaHromadne == it.key() ||
                 CUiKSkupinySlView::kCmdIndikatory == it.key() ||
                 CUiKSkupinySlView::kCmdNastavitSkupinu == it.key() ||
                 CUiKSkupinySlView::kCmdZrusitSkupinu == it.key())
            stav = -1;
        // The practice list follows its selected row and the relation's rights.
        if (auto* praxe = dynamic_cast<CUiVPraxeView*>(m_view.data());
            praxe && praxe->GetCommandState(it.key()) >= 0)
            stav = praxe->GetCommandState(it.key());
        if (auto* pojistitele = dynamic_cast<CUiPojistiteleView*>(m_view.data());
            pojistitele && pojistitele->GetCommandState(it.key()) >= 0)
            stav = pojistitele->GetCommandState(it.key());
        // The indicator lists decide on their item, file and return commands.
        if (auto* ukazatele = dynamic_cast<CUiSeznUkaView*>(m_view.data());
            ukazatele && ukazatele->GetCommandState(it.key()) >= 0)
            stav = ukazatele->GetCommandState(it.key());
        // The form shown decides on its print, filter and savings-bank commands, and on the
        // relation groups' display commands, which show its marks.
        std::optional<bool> znacka;
        if (MainJePrikazTisku(it.key()) || it.key() == CUiKUsestavaFrm::kCmdFiltr ||
            (MainJePrikazCS(it.key()) && stav == 1) || MainJePrikazSkupiny(it.key())) {
            bool povolen = false;
            bool zaskrtnut = false;
            auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data());
            stav = formular && formular->OnUpdateCommand(it.key(), povolen, zaskrtnut)
                       ? (povolen ? 1 : 0)
                       : -1;
            if (stav >= 0 && MainJePrikazSkupiny(it.key()))
                znacka = zaskrtnut;
        }
        // The pay slip inserts, prints and previews itself.
        if (auto* listek = dynamic_cast<CUiVyplListekView*>(m_view.data());
            listek &&
            (it.key() == CZulpasList::kCmdInsert || it.key() == CUiVyplListekView::kCmdPrint ||
             it.key() == CUiVyplListekView::kCmdPreview))
            stav = listek->IsCommandEnabled(it.key()) ? 1 : 0;
        // The monthly lists print and preview the report of their item (a benefit's claim).
        if (auto* seznam = dynamic_cast<CUiSeznamyView*>(m_view.data());
            seznam && MainJePrikazTisku(it.key()))
            stav = seznam->IsCommandEnabled(it.key()) ? 1 : 0;
        if (auto* pevny = dynamic_cast<CUiVyplListekFixView*>(m_view.data());
            pevny && pevny->IsCommandEnabled(it.key()))
            stav = 1;
        // The absence records list decides on its item, insert and print commands.
        if (auto* neprit = dynamic_cast<CUiPracNepView*>(m_view.data());
            neprit && neprit->GetCommandState(it.key()) >= 0)
            stav = neprit->GetCommandState(it.key());
        // The report screens decide on their own commands and on printing; elsewhere their
        // commands are not offered.
        // The report menu keeps its entries on every page: what does not apply is greyed.
        auto* sestavy = dynamic_cast<CUiVSestavView*>(m_view.data());
        if (sestavy && sestavy->GetCommandState(it.key()) >= 0) {
            stav = sestavy->GetCommandState(it.key());
            it.value()->setText(sestavy->GetCommandText(it.key(), m_texty.value(it.key())));
            it.value()->setCheckable(it.key() == CUiVSestavView::kCmdNezobrazovat);
        } else if (CUiVSestavView::IsPrikazSestav(it.key())) {
            stav = 0;
        }
        // The item filter list adds, edits and removes its items itself.
        if (auto* filtr = dynamic_cast<CUiPolFiltrView*>(m_view.data()))
            stav = filtr->GetCommandState(it.key()).value_or(stav);
        else if (it.key() >= CUiPolFiltrView::kCmdKod && it.key() <= CUiPolFiltrView::kCmdNavesti)
            stav = -1;
        // A parameter list decides on its own commands, as its context menu offers them.
        else if (dynamic_cast<const CUiParamSeznam*>(m_view.data()) && mesicni &&
                 mesicni->first >= 0)
            stav = mesicni->first;
        // A view with commands of its own decides on them.
        if (auto* pohled = dynamic_cast<IPrikazyPohledu*>(m_view.data());
            pohled && pohled->GetCommandState(it.key()) >= 0)
            stav = pohled->GetCommandState(it.key());
        // Whatever the view decides, a command the user's rights refuse is greyed: the same
        // rule refuses it when it is sent (RunCommand).
        if (stav > 0 && !m_doc->IsPrikazPovolen(it.key()))
            stav = 0;
        it.value()->setVisible(stav >= 0);
        it.value()->setEnabled(stav > 0);
        // A greyed command says in its prompt what the user lacks for it.
        const QString chybi = stav == 0 ? m_doc->GetChybiPravoText(it.key()) : QString();
        if (!chybi.isEmpty() || m_chybiPravo.contains(it.key())) {
            NastavitVyzvuPrikazu(*it.value(), it.key(), chybi);
            if (chybi.isEmpty())
                m_chybiPravo.remove(it.key());
            else
                m_chybiPravo.insert(it.key());
        }
        if (MainJePrikazSkupiny(it.key()))
            it.value()->setCheckable(znacka.has_value());
        if (it.key() > 44053 && it.key() <= 44063)
            it.value()->setCheckable(mesicni.has_value());
        if (znacka && it.value()->isCheckable())
            it.value()->setChecked(*znacka);
        else if (const auto* prumery = dynamic_cast<const CUiPrumVydView*>(m_view.data());
                 prumery && CUiPrumVydView::IsPrikazZobrazeni(it.key()))
            it.value()->setChecked(prumery->IsCommandChecked(it.key()));
        else if (mesicni && it.key() > 44053 && it.key() <= 44063)
            // The closed year chosen in a list of its own month carries the mark.
            it.value()->setChecked(mesicni->second);
        else if (sestavy && it.value()->isCheckable() && CUiVSestavView::IsPrikazSestav(it.key()))
            it.value()->setChecked(sestavy->IsCommandChecked(it.key()));
        else if (it.value()->isCheckable())
            it.value()->setChecked(m_doc->IsCommandChecked(it.key()));
    }
    // A report screen decides on the submenus of its creation commands as a whole.
    const auto* sestavy = dynamic_cast<const CUiVSestavView*>(m_view.data());
    for (auto it = m_podmenu.cbegin(); it != m_podmenu.cend(); ++it) {
        const int stav = sestavy ? sestavy->GetPodmenuState(it.value()) : -1;
        it.key()->menuAction()->setEnabled(stav != 0);
    }
    // A command shown or hidden changes what the bars need.
    rozmistitListy();
}

void CZulpas40Main::updateHistorie(int prikaz, QAction& akce)
{
    // Offered only by a page or the month list, which take the years, and not before the data's
    // first year.
    const auto* formular = dynamic_cast<const CUiXKontrolaFrm*>(m_view.data());
    const int zpet = prikaz - CZulpas40Doc::kPrikazHistorie;
    const int rok = int(m_doc->GetCasovyStav().GetAktualni().rok) - zpet;
    bool povolen = false;
    bool zaskrtnut = false;
    bool nabizi = formular && formular->OnUpdateCommand(prikaz, povolen, zaskrtnut);
    if (const auto* mesice = dynamic_cast<const CUiSeznStavView*>(m_view.data())) {
        nabizi = true;
        povolen = mesice->IsCommandEnabled(prikaz);
        zaskrtnut = mesice->IsCommandChecked(prikaz);
    }
    // The lists of a month of their own take the months of their year and of the year before.
    if (const auto mesicni = mainPrikazSeznamuMesice(m_view.data(), prikaz)) {
        const auto* seznam = dynamic_cast<const CUiParamSeznam*>(m_view.data());
        const QString text = seznam ? seznam->GetTextObdobi(prikaz)
                                    : (zpet > 0 ? TextPrikazuMesice(prikaz)
                                                : QStringLiteral("Návrat do přítomnosti"));
        // A list without months offers none of them.
        if (text.isEmpty()) {
            akce.setVisible(false);
            return;
        }
        akce.setText(text);
        akce.setVisible(true);
        akce.setCheckable(true);
        akce.setEnabled(mesicni->first == 1 && m_doc->IsPrikazPovolen(prikaz));
        akce.setChecked(mesicni->second);
        return;
    }
    const bool nabidka =
        nabizi && (zpet == 0 || rok >= int(m_doc->GetCasovyStav().GetObdobiDatZacatek().rok));
    if (zpet > 0)
        akce.setText(QStringLiteral("Rok %1").arg(rok));
    akce.setVisible(nabidka);
    akce.setCheckable(true);
    akce.setEnabled(nabidka && povolen);
    akce.setChecked(nabidka && zaskrtnut);
}

void CZulpas40Main::UpdateStatus()
{
    if (!m_doc)
        return;
    const CBoCasovyStav& stav = m_doc->GetCasovyStav();
    const bool firma = stav.GetFirma() != 0;
    // A past month shown in place of the current one is said in the title and the status bar.
    const bool minule = firma && !(m_doc->GetKontext().GetObdobi() == stav.GetAktualni());
    QString obdobi = MainObdobiText(m_doc->GetKontext().GetObdobi());
    if (minule)
        obdobi += QStringLiteral(" (minulé období)");
    // The current month after its first closing and before its final one.
    const bool meziUzaverkami = firma && !minule && stav.IsMeziUzaverkamiFlag();
    // The firm by its name as well as its short name, and the employee being worked on, so
    // that the clerk sees at any page whose data it shows.
    const QString firmaPopis = firma ? m_doc->GetFirmaPopis() : m_doc->GetDataSet();
    const QString pracovnik = firma ? m_doc->GetPracovnikPopis() : QString();
    m_firmaLabel->setText(firmaPopis);
    m_obdobiLabel->setText(!firma           ? QString()
                           : meziUzaverkami ? obdobi + QStringLiteral(" - ") + platform::tr(5388)
                                            : obdobi);
    m_obdobiLabel->SetPriznak(meziUzaverkami);
    m_obdobiLabel->updateGeometry();
    m_uzivatelLabel->setText(stav.GetUzivatelRef().GetJmeno());
    m_pracovnikLabel->setText(pracovnik);
    m_pracovnikLabel->setVisible(!pracovnik.isEmpty());
    QString titulek = platform::tr(kMainAppTitle);
    if (firma)
        titulek += QStringLiteral(" - ") + firmaPopis;
    if (!pracovnik.isEmpty())
        titulek += QStringLiteral(" - ") + pracovnik;
    if (minule)
        titulek += QStringLiteral(" - ") + obdobi;
    setWindowTitle(titulek);
}

QWidget* CZulpas40Main::createPlaceholder(int viewId)
{
    auto* strana = new QWidget;
    strana->setProperty("zulpasPlaceholder", true);
    strana->setProperty("zulpasView", viewId);
    auto* layout = new QVBoxLayout(strana);
    auto* text = new QLabel(strana);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QString obsah;
    if (viewId == 0 && m_doc && m_doc->GetCasovyStav().GetFirma() != 0) {
        const CBoCasovyStav& stav = m_doc->GetCasovyStav();
        obsah = QStringLiteral("<h2>%1</h2><p>Zpracovávané období: %2</p>")
                    .arg(stav.GetFirmaNazev().toHtmlEscaped(),
                         MainObdobiText(m_doc->GetKontext().GetObdobi()));
    } else if (viewId == 0) {
        obsah = QStringLiteral("<h2>%1</h2>").arg(platform::tr(kMainAppTitle).toHtmlEscaped());
    } else {
        const QString nazev = m_doc ? m_doc->GetViewTitle(viewId) : QString();
        obsah = QStringLiteral("<h3>%1</h3><p>Okno této agendy zatím není k dispozici.</p>")
                    .arg(nazev.toHtmlEscaped());
    }
    text->setText(obsah);
    layout->addWidget(text);
    return strana;
}

void CZulpas40Main::ShowView(int viewId)
{
    QWidget* novy = m_doc && viewId ? m_doc->CreateView(viewId, m_splitter) : nullptr;
    if (!novy)
        novy = createPlaceholder(viewId);
    QWidget* stary = m_viewObal;
    QWidget* obal = obalit(novy);
    if (stary)
        m_splitter->replaceWidget(0, obal);
    else
        m_splitter->insertWidget(0, obal);
    m_view = novy;
    m_viewObal = obal;
    // A view made as the splitter's child is taken in hidden; it is shown here rather than when
    // the splitter polishes it, which a second pane added at once would keep from happening.
    novy->show();
    obal->show();
    if (stary)
        stary->deleteLater();
    // A new form view loads its data when it is shown.
    if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(novy))
        formular->OnInitialUpdate();
    // A list fills itself for the view it is shown for.
    else if (auto* seznam = dynamic_cast<CZulpasList*>(novy))
        seznam->OnInitialUpdate();
    // A list's commands follow its selected rows (the item commands, the report screens'
    // marked rows), whichever way the selection changes.
    if (auto* seznam = dynamic_cast<CZulpasList*>(novy))
        connect(seznam, &QTreeWidget::itemSelectionChanged, this,
                &CZulpas40Main::UpdateCommandStates);
    // The pay slip pages the slip of the second pane with its own.
    if (auto* listek = dynamic_cast<CUiVyplListekView*>(novy))
        listek->SetDruhyListek([this] { return dynamic_cast<CUiVyplListekView*>(m_druhy.data()); });
    // A group of two forms whose flags show both: the second form below the first.
    const int druhy = m_doc && viewId ? m_doc->GetAppStavRef().GetDruhyPohled(viewId) : 0;
    QWidget* pane = druhy ? m_doc->CreateView(druhy, nullptr) : nullptr;
    SetSecondPane(pane);
    if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(pane))
        formular->OnInitialUpdate();
    // The record sheets page the sheets of the work view with their own; they and the pay
    // slips open the help topic of the view on F1.
    for (QWidget* pohled : {novy, pane}) {
        if (auto* listek = dynamic_cast<CUiEldpListekView*>(pohled)) {
            listek->SetPracovniPohled([this] { return m_view.data(); });
            listek->SetNapoveda(ShowNapoveda);
        } else if (auto* vyplatni = dynamic_cast<CUiVyplListekView*>(pohled)) {
            vyplatni->SetNapoveda(ShowNapoveda);
        }
    }
    m_child->setWindowTitle(m_doc && viewId ? m_doc->GetViewTitle(viewId) : QString());
    buildViewToolBar(viewId);
    UpdateCommandStates();
    UpdateStatus();
}

QWidget* CZulpas40Main::obalit(QWidget* pohled)
{
    // A form taller than the window scrolls, rather than being squeezed until its fields lie
    // over each other and lose the tops of their letters; it keeps its full size.
    if (!dynamic_cast<CUiXKontrolaFrm*>(pohled))
        return pohled;
    auto* svitek = new QScrollArea;
    svitek->setFrameShape(QFrame::NoFrame);
    svitek->setWidgetResizable(true);
    svitek->setWidget(pohled);
    return svitek;
}

void CZulpas40Main::SetSecondPane(QWidget* pane)
{
    if (m_druhy == pane)
        return;
    if (m_druhyObal)
        m_druhyObal->deleteLater();
    m_druhy = pane;
    m_druhyObal = pane ? obalit(pane) : nullptr;
    if (pane)
        m_splitter->addWidget(m_druhyObal);
}

bool CZulpas40Main::RunCommand(int prikaz)
{
    try {
        return provestPrikaz(prikaz);
    } catch (const std::exception& e) {
        ShowErrorBox(platform::formatPrintf(platform::tr(kMainPrikazSelhal),
                                            {QString::fromLocal8Bit(e.what())}));
    }
    UpdateCommandStates();
    return false;
}

bool CZulpas40Main::provestPrikaz(int prikaz)
{
    if (prikaz == kMainKonec) {
        close();
        return true;
    }
    // A run whose user was removed meanwhile only ends; one whose rights the head changed
    // meanwhile works with the new ones from this command on.
    if (m_doc && m_doc->OdmitnoutOdstranenehoUzivatele())
        return false;
    if (m_doc && m_doc->PrevzitZmenenaPrava())
        UpdateCommandStates();
    // A new firm closes the open one: the clerk confirms it first (when he may make one).
    if (prikaz == kMainNovaFirma && m_doc && m_doc->GetCasovyStav().GetFirma() != 0 &&
        m_doc->IsPrikazPovolen(prikaz) &&
        !ask(QStringLiteral("Zavřít firmu „%1“ a založit novou firmu?")
                 .arg(m_doc->GetCasovyStav().GetFirmaNazev()),
             false))
        return false;
    // A command the user's rights refuse goes nowhere, whichever view would serve it: its
    // greyed entry and its execution ask the same rule.
    if (m_doc && !m_doc->IsPrikazPovolen(prikaz))
        return false;
    // Cancelling a guided step drops what the sequence has not stored, once the clerk agrees.
    if (prikaz == kMainStorno && m_doc && m_doc->GetAppStavRef().IsStepMode()) {
        if (!ask(QString::fromUtf8(kMainZahoditKrok), false))
            return false;
        return zahoditKrok();
    }
    if (prikaz == kMainStorno && m_doc) {
        const bool provedeno = stornoStranky();
        UpdateCommandStates();
        return provedeno;
    }
    // Every command passes here: an employee worked on a month ahead is let go before one
    // that is no work of his own, so that it runs in the firm's month.
    if (m_doc && !m_doc->PustitPracovnikaPredPrikazem(prikaz)) {
        UpdateCommandStates();
        return false;
    }
    // A page whose changes were dropped on the way out and that the command left shown is
    // shown as stored.
    const auto opustit = qScopeGuard([this] {
        if (m_zahozeny && m_zahozeny == m_view && m_doc)
            opustitZahozene();
        m_zahozeny = nullptr;
    });
    // The commands a form serves itself (its group's display commands) go to it first; one the
    // form greys (the savings bank's outside a collecting medium of its kind) does not run.
    if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data())) {
        bool povolen = true;
        bool zaskrtnut = false;
        if (formular->OnUpdateCommand(prikaz, povolen, zaskrtnut) && !povolen)
            return false;
        if (formular->OnCommand(prikaz)) {
            UpdateCommandStates();
            return true;
        }
    }
    // A view with commands of its own carries them out.
    if (auto* pohled = dynamic_cast<IPrikazyPohledu*>(m_view.data());
        pohled && pohled->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    if (auto* filtr = dynamic_cast<CUiPolFiltrView*>(m_view.data());
        filtr && filtr->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The other parameter lists carry out their own commands and choose their month.
    if (auto* seznam = dynamic_cast<CUiParamSeznam*>(m_view.data());
        seznam && mainPrikazSeznamuMesice(seznam, prikaz) && seznam->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The report screens run their creation, print, export and list commands.
    if (auto* sestavy = dynamic_cast<CUiVSestavView*>(m_view.data());
        sestavy && sestavy->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The monthly list carries out its item commands itself.
    if (auto* seznam = dynamic_cast<CUiSeznamyView*>(m_view.data());
        seznam && seznam->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The configuration lists run their own record and file commands, checking their rules.
    if (auto* seznam = dynamic_cast<CUiSeznKonfView*>(m_view.data());
        seznam && seznam->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The practice list inserts, edits and removes its periods itself.
    if (auto* praxe = dynamic_cast<CUiVPraxeView*>(m_view.data());
        praxe && praxe->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The registrations for the social security administration, likewise.
    if (auto* pojistitele = dynamic_cast<CUiPojistiteleView*>(m_view.data());
        pojistitele && pojistitele->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    if (auto* neprit = dynamic_cast<CUiPracNepView*>(m_view.data());
        neprit && neprit->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    // The pay slip's own commands: insert by code, paging, printing and preview.
    if (auto* listek = dynamic_cast<CUiVyplListekView*>(m_view.data());
        listek && listek->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    if (auto* pevny = dynamic_cast<CUiVyplListekFixView*>(m_view.data());
        pevny && pevny->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    if (auto* skupiny = dynamic_cast<CUiKSkupinySlView*>(m_view.data());
        skupiny && skupiny->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    if (auto* mesice = dynamic_cast<CUiSeznStavView*>(m_view.data());
        mesice && mesice->OnCommand(prikaz)) {
        UpdateCommandStates();
        return true;
    }
    const bool provedeno = m_doc && m_doc->OnCmdMsg(prikaz);
    // The form shown works on the period in use, which the command changed.
    if (provedeno && CZulpas40Doc::IsPrikazObdobi(prikaz))
        if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data()))
            formular->ZmenaObdobi();
    UpdateCommandStates();
    UpdateStatus();
    return provedeno;
}

bool CZulpas40Main::ulozitPohled()
{
    // A form view being left is read back, checked and saved, and a list that edits working
    // copies writes them.
    if (auto* seznam = dynamic_cast<CZulpasList*>(m_view.data()))
        return seznam->SaveChanges();
    auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data());
    if (formular && !formular->ValidateAndSave())
        return false;
    // The second form of a group shown with the first is left with it.
    auto* druhy = dynamic_cast<CUiXKontrolaFrm*>(m_druhy.data());
    return !druhy || druhy->ValidateAndSave();
}

bool CZulpas40Main::opustitNetknutou()
{
    if (!m_doc || m_doc->GetAppStavRef().IsStepMode() || !m_doc->GetAppStavRef().IsNewMode())
        return false;
    auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data());
    auto* druhy = dynamic_cast<CUiXKontrolaFrm*>(m_druhy.data());
    if (!formular || !formular->IsEditable() || !formular->IsNetknuty() ||
        (druhy && !druhy->IsNetknuty()))
        return false;
    zahoditZmeny();
    m_zahozeny = m_view;
    return true;
}

bool CZulpas40Main::opustitBezUlozeni()
{
    // In a guided sequence the page is left by "Storno", which drops the whole sequence.
    if (!m_doc || m_doc->GetAppStavRef().IsStepMode() ||
        !dynamic_cast<CUiXKontrolaFrm*>(m_view.data()))
        return false;
    if (!ask(QString::fromUtf8(kMainOpustitZmeny), false))
        return false;
    zahoditZmeny();
    m_zahozeny = m_view;
    return true;
}

bool CZulpas40Main::stornoStranky()
{
    auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data());
    if (!formular || !formular->IsEditable())
        return false;
    auto* druhy = dynamic_cast<CUiXKontrolaFrm*>(m_druhy.data());
    const bool zmeny = formular->HasChanges() || (druhy && druhy->HasChanges());
    // An unchanged page opened from the menu has nothing to drop and nowhere to go back to.
    if (!zmeny && m_doc->GetAppStavRef().GetPreviousView() == 0)
        return false;
    if (zmeny && !ask(QString::fromUtf8(kMainZahoditZmeny), false))
        return false;
    zahoditZmeny();
    return opustitZahozene();
}

void CZulpas40Main::zahoditZmeny()
{
    for (QWidget* pohled : {m_view.data(), m_druhy.data()})
        if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(pohled))
            formular->DropChanges();
}

bool CZulpas40Main::opustitZahozene()
{
    CUiAppStav& stav = m_doc->GetAppStavRef();
    if (stav.GetPreviousView() != 0)
        return stav.GoBack();
    stav.ShowViewWithoutSaving(stav.GetActiveView());
    return true;
}

bool CZulpas40Main::zahoditKrok()
{
    // The step's form drops what it holds (a new employee leaves the payroll engine, a new
    // firm's form leaves no firm open) before the sequence ends without saving the page.
    if (auto* formular = dynamic_cast<CUiXKontrolaFrm*>(m_view.data()))
        if (CAoKontrolaMapa* mapa = formular->GetKontrolaMapa())
            if (CAoKontrolaData* kontroler = mapa->GetKontroler())
                kontroler->ClearResults();
    m_doc->ZahoditNovehoPracovnika();
    const bool konec = m_doc->UkoncitKroky();
    UpdateCommandStates();
    UpdateStatus();
    return konec;
}

void CZulpas40Main::PostLogin()
{
    if (m_loginPosted)
        return;
    m_loginPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kMainLoginEvent));
}

void CZulpas40Main::customEvent(QEvent* event)
{
    if (event->type() == kMainLoginEvent) {
        if (m_loginHook)
            std::exchange(m_loginHook, {})();
        return;
    }
    QMainWindow::customEvent(event);
}

void CZulpas40Main::CloseApplication()
{
    if (!m_closing) {
        m_closing = true;
        if (m_closeHook)
            m_closeHook();
    }
    close();
}

bool CZulpas40Main::ask(const QString& otazka, bool anoVychozi)
{
    if (m_asking)
        return false;
    m_asking = true;
    const bool ano = m_question
                         ? m_question(otazka)
                         : QMessageBox::question(this, platform::tr(kMainAppTitle), otazka,
                                                 QMessageBox::Yes | QMessageBox::No,
                                                 anoVychozi ? QMessageBox::Yes : QMessageBox::No) ==
                               QMessageBox::Yes;
    m_asking = false;
    return ano;
}

void CZulpas40Main::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // A close asked for while a question is open waits for its answer.
    if (m_asking) {
        event->ignore();
        return;
    }
    // A new employee whose sequence is not finished is not stored on closing, and a page whose
    // changes cannot be saved is left without them: the clerk says whether to drop them. (A
    // new firm's sequence stores each finished step: its page being typed is abandoned.)
    const bool kroky = m_doc && m_doc->GetAppStavRef().IsStepMode();
    const QString zahodit = !m_doc ? QString()
                            : kroky && m_doc->IsNovyPracovnikRozpracovan()
                                ? QString::fromUtf8(kMainKonecKroku)
                            : !kroky && !ulozitPohled() ? QString::fromUtf8(kMainKonecZmen)
                                                        : QString();
    if (!zahodit.isEmpty()) {
        if (!ask(zahodit, false)) {
            event->ignore();
            return;
        }
        if (m_doc->GetAppStavRef().IsStepMode())
            zahoditKrok();
        m_closing = true;
        if (m_closeHook)
            m_closeHook();
        event->accept();
        return;
    }
    if (!ask(QStringLiteral("Ukončit program Zulpas?"), true)) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (m_closeHook)
        m_closeHook();
    event->accept();
}
