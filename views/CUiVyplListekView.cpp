/*
 * Keeps the pay slip in three stages: rows taken from the payroll engine, a page of drawing
 * elements laid out from those rows, and a print device that puts the page on the screen or the
 * printer. OnUpdate refills the rows and works out the scroll area, while each paint only lays out
 * and draws the rows it already has. Lengths of the slip are in 0.1 mm and scroll bar values in
 * pixels, so both conversions must stay in step. Commands from keys go to the view first and to
 * the host when the view does not know them. Printing runs OnPrint and then OnEndPrinting,
 * directly or through the preview.
 */
#include "views/CUiVyplListekView.h"

#include "common/CAoPracPomerS.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "ui/CZulpasListHost.h"
#include "views/CUiSeznamyView.h"
#include "views/ISeznamyStav.h"
#include "views/KlavesyObrazovek.h"
#include "views/VychoziTiskarna.h"

#include <QImage>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPoint>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <array>

namespace {

// 1 the program's own texts while the user has no language of its own.
quint8 jazykUzivatele(const CBoFormKontext& kontext)
{
    // Without a payroll state the user is not asked at all; a stored language of 0 also gives 1.
    if (!kontext.GetCasovyStav())
        return 1;
    const quint8 jazyk = kontext.GetUzivatel().GetJazyk();
    return jazyk == 0 ? 1 : jazyk;
}

const platform::StringTables* modulUzivatele(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetUzivatel().GetJazykModul() : nullptr;
}

// The pay-slip options the logged-in user stored (report kind 12); the defaults without them.
constexpr quint16 kDruhVyplatniListky = 12;

CAoSestParam ulozeneVolby(const CBoFormKontext& kontext)
{
    // Returned by value: the view keeps its own copy from construction, so options stored later do
    // not change the m_param of an open slip.
    if (const CBoCasovyStav* stav = kontext.GetCasovyStav())
        if (const CAoSestParam* param = stav->FindUzivNastaveni(kDruhVyplatniListky))
            return *param;
    return {};
}

// Tenths of a millimetre in an inch: 96 pixels at 96 dpi are 96 * 254 / 96 = 254, or 25.4 mm.
constexpr int kDesetinMmNaPalec = 254;
// The screen measures the line height in its 10-point font.
constexpr quint16 kFontRadkuListku = 10;
// The slip lies 1 mm from the left and the top edge of the area.
constexpr int kOkrajListku = 10;

// The employee's monthly item lists, from which a component may be inserted.
constexpr std::array<int, 7> kSeznamyMesice = {44085, 44133, 44134, 44135, 44140, 44141, 44510};
// The lists whose items belong to the relation chosen in the list rather than to the view's.
constexpr int kSeznamDane = 44133;
constexpr int kSeznamSlevy = 44510;

// The client size for which the scroll area was last worked out, shared by all slips.
QSize& posledniKlient()
{
    static QSize velikost(0, 0);
    return velikost;
}

} // namespace

QSize CUiVyplListekView::PosledniKlient()
{
    return posledniKlient();
}

// m_radky is built from m_param, so m_param must stay declared before it in the class; members are
// initialised in the order of declaration, not of this list.
CUiVyplListekView::CUiVyplListekView(CZulpasListHost* host, ISeznamyStav* stav,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : QAbstractScrollArea(parent), CUiKontextOkna(kontext), m_host(host), m_stav(stav),
      m_param(ulozeneVolby(Kontext())),
      m_radky(m_param, 1, jazykUzivatele(Kontext()), modulUzivatele(Kontext())),
      m_obrazovka(std::make_unique<CAoSestavyPrint>(true, 0, false, false)),
      m_tiskarna(std::make_unique<CAoSestavyPrint>(false, 0, false, false))
{
    // paintEvent fills the whole viewport with white itself, so Qt need not clear it first; a
    // paint that left a part unfilled would show stale pixels there.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(m_radky.Text(8000));
}

CUiVyplListekView::~CUiVyplListekView()
{
    m_obrazovka->DeleteFonts();
    m_tiskarna->DeleteFonts();
}

// The flag is a constructor argument of the devices, so both are made anew. The screen device
// keeps the face in use, while the printer device has face 0 whatever the user chose.
void CUiVyplListekView::SetBitmapy(bool bitmapy)
{
    m_bitmapy = bitmapy;
    m_obrazovka = std::make_unique<CAoSestavyPrint>(true, m_volba, false, m_bitmapy);
    m_tiskarna = std::make_unique<CAoSestavyPrint>(false, 0, false, m_bitmapy);
}

int CUiVyplListekView::aktivniPohled() const
{
    // Without a host the view answers with its own id, 44135, which is one of the monthly lists,
    // so jeSeznamMesice() is then true.
    return m_host ? m_host->GetActiveView() : kView;
}

bool CUiVyplListekView::jeSeznamMesice() const
{
    const int pohled = aktivniPohled();
    return std::find(kSeznamyMesice.begin(), kSeznamyMesice.end(), pohled) != kSeznamyMesice.end();
}

// ---- initial update and rebuild ----

void CUiVyplListekView::OnInitialUpdate()
{
    // Runs once, from the first showEvent or from an earlier direct call; the flag set here keeps
    // showEvent from repeating it.
    vytvoritKlavesy();
    vytvoritZkratky();
    m_inicializovan = true;
    OnUpdate();
}

void CUiVyplListekView::vytvoritKlavesy()
{
    // The key table is built a single time: a second set on the same widget would make every key
    // ambiguous, and Qt would then activate neither shortcut.
    if (!m_klavesy.empty())
        return;
    m_klavesy = VytvoritKlavesyObrazovek(this, [this](int prikaz) {
        // Command 0 of the key table stands for help and never reaches spustit().
        if (prikaz == 0)
            Napoveda();
        else
            spustit(prikaz);
    });
}

// Replaces the component hot keys as a whole, so a repeated call leaves no old shortcut behind.
// Whether there are any is decided by the rights and the active view at the time of the call.
void CUiVyplListekView::vytvoritZkratky()
{
    for (QShortcut* z : m_zkratky)
        delete z;
    m_zkratky.clear();
    m_pocetZkratek = 0;
    if (!Kontext().GetCasovyStav() || !IsInsertAllowed() || !jeSeznamMesice())
        return;
    std::vector<QKeyCombination> obsazene;
    for (const KlavesaObrazovky& k : KlavesyObrazovek())
        obsazene.push_back(k.klavesa);
    for (const auto& [pismeno, kod] : Kontext().GetSlozkyStav().GetPismena()) {
        // The limit counts the letters gone through, not the shortcuts made. Of three letters with
        // one already taken, GetShortcutCount() gives 3 while m_zkratky holds 2.
        if (m_pocetZkratek >= kMaxZkratek)
            break;
        ++m_pocetZkratek;
        // Qt's letter keys carry the codes of the capitals, so 'm' has to become 'M' (0x4D) to
        // match Qt::Key_M.
        const QKeyCombination klavesa(Qt::ControlModifier, Qt::Key(pismeno.toUpper().unicode()));
        // The key table is asked first (its Ctrl+Q and Ctrl+P keep their commands), then the
        // hot keys in order: a key already taken stays with the first that took it, as two
        // shortcuts of one key would both be silent.
        if (std::find(obsazene.begin(), obsazene.end(), klavesa) != obsazene.end())
            continue;
        obsazene.push_back(klavesa);
        auto* zkratka = new QShortcut(QKeySequence(klavesa), this);
        // The shortcut works only with the focus in this view or its children, so a slip in
        // another pane can own the same keys.
        zkratka->setContext(Qt::WidgetWithChildrenShortcut);
        // Component code 120 becomes command 50120. The plain code is kept beside it for the
        // access question.
        const int prikaz = kPrikazSlozka + kod;
        const quint16 slozka = kod;
        connect(zkratka, &QShortcut::activated, this, [this, prikaz, slozka] {
            // The rules are asked again when the key is pressed.
            if (!m_stav || !IsInsertAllowed())
                return;
            // 0 means that the component may be inserted into this relation; with another answer
            // the key does nothing.
            if (m_stav->GetPomerInsertAccess(GetPomerVlozeni(), slozka, false) == 0)
                m_stav->PrikazDokumentu(prikaz);
        });
        // The view owns the shortcuts as their QObject parent; the list serves to delete them
        // before a rebuild.
        m_zkratky.push_back(zkratka);
    }
}

void CUiVyplListekView::spustit(int prikaz)
{
    // The host gets just the commands that OnCommand reports as not its own.
    if (OnCommand(prikaz))
        return;
    if (m_host)
        m_host->ExecuteCommand(prikaz);
}

void CUiVyplListekView::OnUpdate()
{
    // Painting is held back until rows, line height, area and page belong together again.
    setUpdatesEnabled(false);
    // With no source of the face set, the one in use stays.
    const qint16 volba = m_volbaFontu ? m_volbaFontu() : m_volba;
    // A new face needs a device made for it; the old one's fonts go with it.
    if (volba != m_volba) {
        m_volba = volba;
        m_obrazovka = std::make_unique<CAoSestavyPrint>(true, m_volba, false, m_bitmapy);
    }
    m_obrazovka->DeleteFonts();
    if (Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
        // A closed engine empties the rows, so the slip of the employee open before does not stay
        // on the screen.
        if (stroj.IsOtevren())
            m_radky.Napln(stroj);
        else
            m_radky.VyprazdniRadky();
    }
    // Computed without comparing sizes: the number of rows or the font may have changed while the
    // window kept its size.
    velikostPosunu(viewport()->size(), false);
    Nakreslit();
    setUpdatesEnabled(true);
    viewport()->update();
}

// ---- scroll area ----

int CUiVyplListekView::naDesetinyMm(int pixely, int dpi) const
{
    // Whole-number division rounds down: 800 pixels at 96 dpi give 203200 / 96 = 2116. A
    // resolution of 0 would divide by zero, so the pixels are then returned as they are.
    return dpi > 0 ? pixely * kDesetinMmNaPalec / dpi : pixely;
}

void CUiVyplListekView::velikostPosunu(QSize klient, bool porovnat)
{
    // The remembered size is common to all slips, so this compares with the last size worked out
    // by any of them, not by this one.
    if (porovnat && klient == posledniKlient())
        return;
    posledniKlient() = klient;
    // The line height is measured on a surface of the window's resolution.
    QImage plocha(1, 1, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre: 96 dpi give 960000 / 254 = 3779.5, rounded to
    // 3780.
    plocha.setDotsPerMeterX(qRound(logicalDpiX() * 10000.0 / kDesetinMmNaPalec));
    plocha.setDotsPerMeterY(qRound(logicalDpiY() * 10000.0 / kDesetinMmNaPalec));
    {
        QPainter painter(&plocha);
        m_obrazovka->AttachDC(&painter);
        m_obrazovka->SelectFont(kFontRadkuListku);
        // A height of 0 is not taken over, as it would collapse all rows; the last good value
        // stays, at first 43.
        if (const int vyska = m_obrazovka->TextHeight(); vyska > 0)
            m_vyskaRadku = vyska;
        // The device must let go of the painter before the block ends and destroys it.
        m_obrazovka->AttachDC(nullptr);
    }
    const int sirka = naDesetinyMm(klient.width(), logicalDpiX());
    const int vyska = naDesetinyMm(klient.height(), logicalDpiY());
    const int radky = int(m_radky.Radky().size()) * m_vyskaRadku;
    // The area covers at least the window, the minimum and all rows. In a window 2116 high, 60
    // rows of 43 need 2580, so the height becomes 2580 and the slip scrolls.
    m_velikost = QSize(std::max(sirka, kMinSirka), std::max({vyska, kMinVyska, radky}));
    nastavitPosuvniky();
}

// Turns the area back into pixels and scrolls by what does not fit. A height of 2580 at 96 dpi is
// 975 pixels, so a viewport of 800 gets the range 0 to 175.
void CUiVyplListekView::nastavitPosuvniky()
{
    const int sirka = m_velikost.width() * logicalDpiX() / kDesetinMmNaPalec;
    const int vyska = m_velikost.height() * logicalDpiY() / kDesetinMmNaPalec;
    const QSize klient = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, sirka - klient.width()));
    horizontalScrollBar()->setPageStep(klient.width());
    verticalScrollBar()->setRange(0, std::max(0, vyska - klient.height()));
    verticalScrollBar()->setPageStep(klient.height());
    // One step is one row: 43 * 96 / 254 gives 16 pixels. At least 1 keeps the arrows working at a
    // very low resolution.
    verticalScrollBar()->setSingleStep(
        std::max(1, m_vyskaRadku * logicalDpiY() / kDesetinMmNaPalec));
}

void CUiVyplListekView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    velikostPosunu(viewport()->size(), true);
    // The bars follow the window even when the area stays as it was.
    nastavitPosuvniky();
}

void CUiVyplListekView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (!m_inicializovan)
        OnInitialUpdate();
}

// ---- drawing ----

void CUiVyplListekView::Nakreslit()
{
    // The page is emptied first, because it is laid out again on every paint and the elements
    // would otherwise pile up.
    m_strana.ClearPrvky();
    m_radky.Draw(nullptr, &m_strana,
                 QSize(m_velikost.width() - 2 * kOkrajListku, m_velikost.height()), m_vyskaRadku,
                 true, 0, false);
}

void CUiVyplListekView::paintEvent(QPaintEvent*)
{
    // Comes before the painter is opened, since it may change the line height and the scroll
    // ranges used below.
    velikostPosunu(viewport()->size(), true);
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    // Scroll values are pixels, so the shift is applied to the painter before the device starts
    // drawing with it.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    m_obrazovka->AttachDC(&painter);
    Nakreslit();
    m_strana.Print(QPoint(kOkrajListku, -kOkrajListku), *m_obrazovka);
    // The painter is local to this call, so the device must not keep it.
    m_obrazovka->AttachDC(nullptr);
}

// ---- printing ----

void CUiVyplListekView::OnPrint(QPrinter& printer)
{
    // Reset first, so that a job that fails leaves 0, which OnFilePrint takes as the sign to
    // report it.
    m_vytisknuto = 0;
    const bool vytisknuto = TisknoutStranu(
        printer, *m_tiskarna, [this](const CAoTiskInfo& info, CAoSestStrana& strana) {
            // Lays out the rows from the last OnUpdate into the page handed in, not into m_strana,
            // so printing leaves the screen's page alone. The row height is the fixed 43, whatever
            // the screen font measures.
            m_radky.Draw(&info, &strana, QSize(info.Sirka(), info.Vyska()), kVyskaRadkuTisk, true,
                         0, true);
        });
    m_vytisknuto = vytisknuto ? 1 : 0;
}

void CUiVyplListekView::OnEndPrinting(bool)
{
    m_tiskarna->DeleteFonts();
    // A direct print never locked the menu, so there is nothing to unlock; m_nahled tells the two
    // cases apart.
    if (!m_nahled)
        return;
    m_nahled = false;
    if (IKontrolaPristup* pristup = GetKontrolaPristup())
        pristup->EnableMainMenu(true);
}

void CUiVyplListekView::OnFilePrint()
{
    // The default printer, without the print dialog.
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(m_radky.Text(8000));
    if (!NastavitVychoziTiskarnu(tiskarna, m_pdf, this))
        return;
    // The same two calls in the same order as the printing interface expects; the second one also
    // frees the fonts after a failed job.
    OnPrint(tiskarna);
    OnEndPrinting(false);
    if (m_vytisknuto == 0)
        HlasitTiskNezahajen(this);
}

void CUiVyplListekView::OnFilePrintPreview()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(m_radky.Text(8000));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    // Checked before the menu is locked, so this early return has nothing to undo.
    if (!tiskarna.isValid()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kMsgPrikazSelhal));
        return;
    }
    CZuPreviewView nahled(*this, tiskarna, window());
    // Nothing else of the program runs while the slip is previewed; the end of printing
    // unlocks the menu again.
    m_nahled = true;
    if (IKontrolaPristup* pristup = GetKontrolaPristup())
        pristup->EnableMainMenu(false);
    nahled.exec();
}

// ---- commands ----

bool CUiVyplListekView::IsInsertAllowed() const
{
    // An access answer of 0 means allowed. Without m_stav the result is false, so callers may use
    // m_stav after a true.
    return m_stav && !m_stav->IsHromadne() && m_stav->GetInsertAccess(0, false) == 0;
}

qint16 CUiVyplListekView::GetPomerVlozeni() const
{
    // A parameter other than 0 wins. With 0, view 44135 takes the number of the first relation,
    // while 44133 and 44510 keep 0 because the relation is chosen in the list.
    qint16 pomer = m_stav ? m_stav->GetViewParam() : 0;
    const int pohled = aktivniPohled();
    if (pomer == 0 && pohled != kSeznamDane && pohled != kSeznamSlevy &&
        Kontext().GetCasovyStav()) {
        const CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
        if (stroj.IsOtevren() && !stroj.m_pomery.empty())
            pomer = qint16(stroj.m_pomery.front().cislo_pp);
    }
    return pomer;
}

void CUiVyplListekView::OnInsert()
{
    // The kind of the active view is asked here because IsCommandEnabled looks at the rights
    // alone.
    if (!m_stav || !jeSeznamMesice() || !IsInsertAllowed())
        return;
    CUiSeznamyView::VlozitDleRezimu(this, false, *m_stav, aktivniPohled(), GetPomerVlozeni(),
                                    m_zadaniKodu, Kontext());
}

void CUiVyplListekView::Stranka(bool dolu)
{
    const auto krok =
        dolu ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub;
    verticalScrollBar()->triggerAction(krok);
    // The other slip's bar is moved directly instead of through its Stranka(), which could page
    // this one a second time. The test against this keeps a single slip from moving two pages.
    if (CUiVyplListekView* druhy = m_druhy ? m_druhy() : nullptr; druhy && druhy != this)
        druhy->verticalScrollBar()->triggerAction(krok);
}

int CUiVyplListekView::GetHelpContextId() const
{
    return aktivniPohled() + kNapovedaObrazovky;
}

bool CUiVyplListekView::Napoveda()
{
    // False also when no help handler has been set.
    return m_napoveda && m_napoveda(GetHelpContextId());
}

bool CUiVyplListekView::IsCommandEnabled(int prikaz) const
{
    switch (prikaz) {
    case kCmdInsert:
        return IsInsertAllowed();
    case kCmdPageDown:
    case kCmdPageUp:
    case kCmdPrint:
    case kCmdPreview:
        return true;
    default:
        return false;
    }
}

// True means that the command belongs to this view, even if it had no effect, such as an insert
// that is not allowed; spustit() then does not pass it to the host.
bool CUiVyplListekView::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdInsert:
        OnInsert();
        return true;
    case kCmdPageDown:
        Stranka(true);
        return true;
    case kCmdPageUp:
        Stranka(false);
        return true;
    case kCmdPrint:
        OnFilePrint();
        return true;
    case kCmdPreview:
        OnFilePrintPreview();
        return true;
    default:
        return false;
    }
}
