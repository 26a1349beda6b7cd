#pragma once

// Finding the drawing elements of a built page.

#include "reports/CAoSestPrvek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <vector>

namespace prvky {

// The elements of page n (from 1) of a report, drawn as the framework does.
inline std::vector<CAoSestPrvek> Nakreslit(CBoSestava& sestava, int n)
{
    CAoTiskInfo info;
    info.m_nCurPage = sestava.PrvniStrana() + n - 1;
    sestava.DrawPage(info);
    return sestava.Definice().GetStrana(static_cast<std::size_t>(n - 1)).Prvky();
}

// The element of the kind at (x, y), or null.
inline const CAoSestPrvek* najit(const std::vector<CAoSestPrvek>& prvky, int kind, int x, int y)
{
    for (const CAoSestPrvek& p : prvky)
        if (p.Kind() == kind && p.X() == x && p.Y() == y)
            return &p;
    return nullptr;
}

// The text element of the kind at (x, y), or an empty text.
inline QString textNa(const std::vector<CAoSestPrvek>& prvky, int kind, int x, int y)
{
    const CAoSestPrvek* p = najit(prvky, kind, x, y);
    return p ? p->Text() : QString();
}

// Whether an element of the same kind, place, sizes and text is among them.
inline bool obsahuje(const std::vector<CAoSestPrvek>& prvky, const CAoSestPrvek& hledany)
{
    return std::any_of(prvky.begin(), prvky.end(), [&](const CAoSestPrvek& p) {
        return p.Kind() == hledany.Kind() && p.X() == hledany.X() && p.Y() == hledany.Y() &&
               p.A() == hledany.A() && p.B() == hledany.B() && p.Text() == hledany.Text();
    });
}

// Pages 1 to n of a prepared report printed into an A4 PDF file, as the export does; with
// `oblast` each page is handed the printable area and turned first, as the print dialog does.
inline void TisknoutPdf(CBoSestava& sestava, const QString& cesta, int stran, bool oblast = false)
{
    QPdfWriter pdf(cesta);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    // The page's orientation is set before the page is begun, the first one's before the
    // painter opens the file.
    const auto otocit = [&](int n) {
        if (!oblast)
            return;
        CAoTiskInfo info;
        info.m_nCurPage = sestava.PrvniStrana() + n - 1;
        pdf.setPageOrientation(sestava.IsPortrait(&info) ? QPageLayout::Portrait
                                                         : QPageLayout::Landscape);
    };
    otocit(1);
    QPainter painter(&pdf);
    CAoSestavyPrint device(false, 0, true, false);
    device.AttachDC(&painter);
    sestava.SetPrint(&device);
    for (int n = 1; n <= stran; ++n) {
        if (n > 1) {
            otocit(n);
            pdf.newPage();
        }
        CAoTiskInfo info;
        info.m_nCurPage = sestava.PrvniStrana() + n - 1;
        info.m_pdfExport = true;
        if (oblast) {
            info.m_right = qRound(pdf.pageLayout().paintRect(QPageLayout::Millimeter).width() * 10);
            sestava.SetupDC(info);
        }
        sestava.DrawPage(info);
    }
    sestava.SetPrint(nullptr);
}

} // namespace prvky
