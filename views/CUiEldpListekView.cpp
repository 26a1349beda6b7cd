#include "views/CUiEldpListekView.h"

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CAoFormReldp04.h"
#include "reports/CAoFormReldp09.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "ui/CUiPdfSoubor.h"
#include "ui/CZulpasListHost.h"
#include "views/KlavesyObrazovek.h"
#include "views/VychoziTiskarna.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace {

constexpr int kEldpListekDesetinMmNaPalec = 254;
constexpr int kEldpListekPrikazSelhal = 61705;
// The definition whose stored parameters give the sheets' date of issue.
constexpr quint16 kEldpListekSestava = 84;
// The report of the older form's sheets in the work table.
constexpr quint16 kEldpListekSestava04 = 38;

int eldpListekPixely(int desetinyMm, int dpi)
{
    return desetinyMm * dpi / kEldpListekDesetinMmNaPalec;
}

} // namespace

CUiEldpListekView::CUiEldpListekView(CZulpasListHost* host, const CBoFormKontext& kontext,
                                     QWidget* parent)
    : QAbstractScrollArea(parent), CUiKontextOkna(kontext), m_host(host),
      m_strany(std::make_unique<CAoSestStranaView>(std::make_unique<CAoFormReldp04Pohled>(),
                                                   std::make_unique<CAoFormReldp09>(nullptr)))
{
    setObjectName(QString::number(kView2009));
    viewport()->setBackgroundRole(QPalette::Base);
    // On a desktop 800 pixels wide the sheet is drawn 35 % larger, so that its small print
    // stays readable.
    if (const QScreen* plocha = screen(); plocha && plocha->geometry().width() == 800)
        m_obrazovka.SetScale(0.35, 0.35);
    m_klavesy = VytvoritKlavesyObrazovek(this, [this](int prikaz) {
        if (prikaz == 0) {
            if (m_napoveda)
                m_napoveda(GetHelpContextId());
        } else if (!OnCommand(prikaz) && m_host) {
            m_host->ExecuteCommand(prikaz);
        }
    });
}

int CUiEldpListekView::GetHelpContextId() const
{
    return aktivniPohled() + kNapovedaObrazovky;
}

CUiEldpListekView::~CUiEldpListekView()
{
    m_obrazovka.DeleteFonts();
    m_tiskarna.DeleteFonts();
}

int CUiEldpListekView::aktivniPohled() const
{
    return m_host ? m_host->GetActiveView() : kView2009;
}

void CUiEldpListekView::OnUpdate()
{
    setUpdatesEnabled(false);
    // The form reads the sheets through the view's report data service.
    m_strany = std::make_unique<CAoSestStranaView>(std::make_unique<CAoFormReldp04Pohled>(),
                                                   std::make_unique<CAoFormReldp09>(m_sluzby.data));
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (aktivniPohled() == kView2004 && stav && m_sluzby.data) {
        // Every sheet page of the employee in the work table, whatever its year.
        const qint32 pracovnik = Kontext().GetMzdyStroj().GetPracovnikId();
        std::vector<qint32> stranky;
        CDBSestavyEldp04(*m_sluzby.data).ListEldp04Stranky(pracovnik, stranky);
        // One image, cleared before each page it is filled with.
        CAoEldp04Listek listek;
        for (const qint32 stranka : stranky) {
            listek.Clear();
            CDBSestavyEldp04(*m_sluzby.data)
                .ReadEldp04Listek(kEldpListekSestava04, pracovnik, 0, 0, listek, quint16(stranka));
            m_strany->AddListek2004(quint8(stranka & 0xFF), listek);
        }
    }
    if (aktivniPohled() == kView2009 && stav && m_sluzby.data) {
        const qint32 pracovnik = Kontext().GetMzdyStroj().GetPracovnikId();
        QString datum;
        if (const CAoSestParam* p = stav->FindUzivNastaveni(kEldpListekSestava))
            datum = FormatDatum(p->vytvor_dat);
        if (datum.isEmpty())
            datum = FormatDatum(COleDateTime::GetCurrentTime());
        std::vector<qint32> spravy;
        CDBSestavyReldp09(*m_sluzby.data).ListReldp09Spravy(spravy);
        for (const qint32 sprava : spravy) {
            std::vector<qint32> stranky;
            CDBSestavyReldp09(*m_sluzby.data).ListReldp09Stranky(pracovnik, sprava, stranky);
            for (const qint32 stranka : stranky) {
                std::vector<qint32> radky;
                CDBSestavyReldp09(*m_sluzby.data)
                    .ListReldp09Radky(pracovnik, sprava, stranka, radky);
                m_strany->AddListek2009({sprava, pracovnik, stranka}, quint8(radky.size()), {}, 0,
                                        datum);
            }
        }
    }
    velikostPosunu();
    setUpdatesEnabled(true);
    viewport()->update();
}

void CUiEldpListekView::OnVytvoreni()
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!stav || (aktivniPohled() != kView2009 && aktivniPohled() != kView2004)) {
        OnUpdate();
        return;
    }
    // The year shown is the one of the period in use; the sheets cover January to the month
    // before the current one (December of a browsed year, or the selected past month).
    const CAoObdobi vUziti = stav->GetObdobiVUziti();
    CAoObdobi po;
    if (stav->GetRokHistorie() != 0)
        po = CAoObdobi(12, stav->GetRokHistorie());
    else if (stav->GetMinuleObdobi().rok != 0)
        po = stav->GetMinuleObdobi();
    else
        po = stav->GetAktualni().mesic > 1
                 ? CAoObdobi(quint8(stav->GetAktualni().mesic - 1), stav->GetAktualni().rok)
                 : CAoObdobi(12, quint16(stav->GetAktualni().rok - 1));
    // The form follows the year of the period in use, as the sheets are issued in it: in 2009
    // the sheets of 2008 are made in the 2009 form, and the older form rewrites only the
    // employee's rows of its year.
    if (aktivniPohled() == kView2004 && vUziti.rok < 2009 && m_sluzby.data && m_sluzby.beh) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The open employee's lines of the year go first, also when no run makes them again
        // (the user has no definition of the sheets); the run's source rewrites them.
        CDBSestavyEldp04 uloziste(*m_sluzby.data);
        uloziste.OpenEldp04RadkyPrac(Kontext().GetMzdyStroj().GetPracovnikId(), po.rok);
        uloziste.CloseEldp04Radky();
        if (std::unique_ptr<CZulpasZdrojeSestav> beh = m_sluzby.beh()) {
            beh->AddZdrojEldp(kEldpListekSestava04, CAoObdobi(1, po.rok), po, 0);
            beh->RunOpenPracovnik(0);
            beh->ReleaseZdroje();
        }
        QGuiApplication::restoreOverrideCursor();
    }
    if (aktivniPohled() == kView2009 && vUziti.rok > 2008 && m_sluzby.data && m_sluzby.beh) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The open employee's rows go first, also when no run makes them again; the run's
        // source rewrites them.
        CDBSestavyReldp09 uloziste(*m_sluzby.data);
        uloziste.OpenReldp09Pracovnik(Kontext().GetMzdyStroj());
        uloziste.CloseReldp09();
        if (std::unique_ptr<CZulpasZdrojeSestav> beh = m_sluzby.beh()) {
            beh->AddZdrojEldp(kEldpListekSestava, CAoObdobi(1, po.rok), po, 0);
            beh->RunOpenPracovnik(0);
            beh->ReleaseZdroje();
        }
        QGuiApplication::restoreOverrideCursor();
    }
    OnUpdate();
}

void CUiEldpListekView::velikostPosunu()
{
    // The sizes grow with the drawing's enlargement.
    const int sirka = m_obrazovka.ScaleX(std::max(
        kMinSirka, viewport()->width() * kEldpListekDesetinMmNaPalec / std::max(1, logicalDpiX())));
    // The drawn height is the lower of the two layouts' origins: the older sheets move the
    // older layout down, the 2009 ones the other.
    const int vyska = m_obrazovka.ScaleY(std::max(
        {kMinVyska, viewport()->height() * kEldpListekDesetinMmNaPalec / std::max(1, logicalDpiY()),
         std::abs(m_strany->Form04().Y()), std::abs(m_strany->Form09().Y())}));
    m_velikost = QSize(sirka, vyska);
    const QSize klient = viewport()->size();
    horizontalScrollBar()->setRange(
        0, std::max(0, eldpListekPixely(sirka, logicalDpiX()) - klient.width()));
    horizontalScrollBar()->setPageStep(klient.width());
    verticalScrollBar()->setRange(
        0, std::max(0, eldpListekPixely(vyska, logicalDpiY()) - klient.height()));
    // A page step is one sheet.
    verticalScrollBar()->setPageStep(
        eldpListekPixely(m_obrazovka.ScaleY(CAoSestStranaView::kVyskaListku), logicalDpiY()));
}

void CUiEldpListekView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    velikostPosunu();
}

void CUiEldpListekView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    m_obrazovka.AttachDC(&painter);
    m_strany->DrawAt(QPoint(0, 0), m_obrazovka);
    m_obrazovka.AttachDC(nullptr);
}

void CUiEldpListekView::OnPrint(QPrinter& printer)
{
    m_vytisknuto = 0;
    // One portrait page.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFromTo(1, 1);
    CUiPdfSoubor soubor(printer);
    QPainter painter;
    if (!soubor.IsOk() || !painter.begin(&printer))
        return;
    m_tiskarna.AttachDC(&painter);
    CAoTiskInfo info;
    NastavitOblastStranky(info, printer);
    m_tiskarna.SetPdfExport(info.m_pdfExport);
    m_strany->Draw(&info, m_tiskarna);
    m_tiskarna.AttachDC(nullptr);
    painter.end();
    m_vytisknuto = soubor.Commit() ? 1 : 0;
}

void CUiEldpListekView::OnEndPrinting(bool)
{
    m_tiskarna.DeleteFonts();
}

void CUiEldpListekView::OnFilePrint()
{
    // The default printer, without the print dialog.
    QPrinter tiskarna(QPrinter::HighResolution);
    if (!NastavitVychoziTiskarnu(tiskarna, m_sluzby.pdf, this))
        return;
    OnPrint(tiskarna);
    OnEndPrinting(false);
    if (m_vytisknuto == 0)
        HlasitTiskNezahajen(this);
}

void CUiEldpListekView::OnFilePrintPreview()
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    if (!tiskarna.isValid()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(kEldpListekPrikazSelhal));
        return;
    }
    CZuPreviewView nahled(*this, tiskarna, window(), false);
    nahled.exec();
}

bool CUiEldpListekView::IsCommandEnabled(int prikaz) const
{
    return prikaz == kCmdVytvoreni || prikaz == kCmdPrint || prikaz == kCmdPreview ||
           prikaz == kCmdPageDown || prikaz == kCmdPageUp;
}

bool CUiEldpListekView::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdVytvoreni:
        OnVytvoreni();
        return true;
    case kCmdPrint:
        OnFilePrint();
        return true;
    case kCmdPreview:
        OnFilePrintPreview();
        return true;
    case kCmdPageDown:
    case kCmdPageUp: {
        const QAbstractSlider::SliderAction krok = prikaz == kCmdPageDown
                                                       ? QAbstractSlider::SliderPageStepAdd
                                                       : QAbstractSlider::SliderPageStepSub;
        verticalScrollBar()->triggerAction(krok);
        // The record sheets of the work view follow.
        auto* prace =
            m_pracovniPohled ? qobject_cast<CUiEldpListekView*>(m_pracovniPohled()) : nullptr;
        if (prace && prace != this)
            prace->verticalScrollBar()->triggerAction(krok);
        return true;
    }
    default:
        return false;
    }
}
