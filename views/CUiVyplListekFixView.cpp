#include "views/CUiVyplListekFixView.h"

#include "common/Language.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "views/VychoziTiskarna.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPoint>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kFixDesetinMmNaPalec = 254;
// The grid lies 1 mm from the top edge of the window; its width is at least 18 cm.
constexpr int kFixOkraj = 10;
constexpr int kFixMinSirka = 1800;
// The framework's message of a command (the preview) that could not start.
constexpr int kFixMsgPrikazSelhal = 61705;

QString fixTitul()
{
    QString text;
    LoadStringJazyk(text, 8000, 1);
    return text;
}

// The slip of the window's month; without an open data set one without a period.
std::unique_ptr<CAoRadkyVLFix> radkyMesice(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return std::make_unique<CAoRadkyVLFix>(nullptr, 1);
    const CBoMesicKontext mesic = kontext.GetMesic();
    return std::make_unique<CAoRadkyVLFix>(nullptr, 1, &mesic);
}

// The grid with its frame is 28 lines tall; rows below it (a corrected month's) add their own.
int fixVyska(const CAoRadkyVLFix& radky, int vyskaRadku)
{
    return std::max(28, radky.GetRadkyInfo().posledni + 2) * vyskaRadku;
}

} // namespace

CUiVyplListekFixView::CUiVyplListekFixView(const CBoFormKontext& kontext, QWidget* parent)
    : QAbstractScrollArea(parent), CUiKontextOkna(kontext), m_radky(radkyMesice(Kontext())),
      m_obrazovka(std::make_unique<CAoSestavyPrint>(true, 0, false, false)),
      m_tiskarna(std::make_unique<CAoSestavyPrint>(false, 0, false, false))
{
    setWindowTitle(fixTitul());
}

CUiVyplListekFixView::~CUiVyplListekFixView()
{
    m_obrazovka->DeleteFonts();
    m_tiskarna->DeleteFonts();
}

void CUiVyplListekFixView::OnUpdate()
{
    // A new slip every time: the fill appends its header records to a fresh grid.
    m_radky = radkyMesice(Kontext());
    if (Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
        if (stroj.IsOtevren())
            m_radky->Napln(stroj);
    }
    m_inicializovan = true;
    nastavitPosuvniky();
    nakreslit();
    viewport()->update();
}

void CUiVyplListekFixView::nastavitPosuvniky()
{
    const int sirka = std::max(kFixMinSirka, viewport()->width() * kFixDesetinMmNaPalec /
                                                 std::max(1, logicalDpiX()));
    const int vyska = fixVyska(*m_radky, m_vyskaRadku) + 2 * kFixOkraj;
    const int px = sirka * logicalDpiX() / kFixDesetinMmNaPalec;
    const int py = vyska * logicalDpiY() / kFixDesetinMmNaPalec;
    horizontalScrollBar()->setRange(0, std::max(0, px - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, py - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void CUiVyplListekFixView::nakreslit()
{
    m_strana.ClearPrvky();
    const int sirka = std::max(kFixMinSirka, viewport()->width() * kFixDesetinMmNaPalec /
                                                 std::max(1, logicalDpiX()));
    m_radky->Draw(nullptr, &m_strana, QSize(sirka, fixVyska(*m_radky, m_vyskaRadku)), m_vyskaRadku,
                  true, 0, false);
}

void CUiVyplListekFixView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    nastavitPosuvniky();
}

void CUiVyplListekFixView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (!m_inicializovan)
        OnUpdate();
}

void CUiVyplListekFixView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    m_obrazovka->AttachDC(&painter);
    nakreslit();
    m_strana.Print(QPoint(0, -kFixOkraj), *m_obrazovka);
    m_obrazovka->AttachDC(nullptr);
}

void CUiVyplListekFixView::OnPrint(QPrinter& printer)
{
    m_vytisknuto = 0;
    const bool vytisknuto = TisknoutStranu(
        printer, *m_tiskarna, [this](const CAoTiskInfo& info, CAoSestStrana& strana) {
            m_radky->Draw(&info, &strana, QSize(info.Sirka(), info.Vyska()), kVyskaRadkuTisk, true,
                          0, true);
        });
    m_vytisknuto = vytisknuto ? 1 : 0;
}

void CUiVyplListekFixView::OnEndPrinting(bool)
{
    m_tiskarna->DeleteFonts();
}

void CUiVyplListekFixView::OnFilePrint()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(fixTitul());
    if (!NastavitVychoziTiskarnu(tiskarna, m_pdf, this))
        return;
    OnPrint(tiskarna);
    OnEndPrinting(false);
    if (m_vytisknuto == 0)
        HlasitTiskNezahajen(this);
}

void CUiVyplListekFixView::OnFilePrintPreview()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(fixTitul());
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    if (!tiskarna.isValid()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kFixMsgPrikazSelhal));
        return;
    }
    CZuPreviewView nahled(*this, tiskarna, window());
    nahled.exec();
}

bool CUiVyplListekFixView::IsCommandEnabled(int prikaz) const
{
    return prikaz == kCmdPrint || prikaz == kCmdPreview;
}

bool CUiVyplListekFixView::OnCommand(int prikaz)
{
    switch (prikaz) {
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
