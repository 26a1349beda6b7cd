#include "app/CUiSeznamySestavaDoc.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CBoSestZadostNem.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiSeznamyView.h"
#include "views/ISeznamyStav.h"
#include "views/VychoziTiskarna.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <memory>

namespace {

// The framework's message of a command that failed (the preview could not start).
constexpr int kSeznamSestavaPrikazSelhal = 61705;

} // namespace

// The print job of one claim: every pass of the printer or the preview draws a fresh report of
// the claim made for the item.
class SeznamZadostTisk
{
public:
    explicit SeznamZadostTisk(std::unique_ptr<CBoSestZadostNem> prvni, CDBSestavy* data)
        : m_zadost(prvni->GetZadost()), m_sestavy([this, data](quint16, const CAoSestParam& p) {
              return std::make_unique<CBoSestZadostNem>(CBoSestZadostNem::kDruh, data, p, m_zadost);
          })
    {
        m_sestavy.AddSestava(CBoSestZadostNem::kDruh, prvni->Param());
    }

    CZulpasSestavy& Sestavy() { return m_sestavy; }

private:
    CBoNemDavkyRozh m_zadost;
    CZulpasSestavy m_sestavy;
};

CUiSeznamySestavaDoc::CUiSeznamySestavaDoc(CZulpas40Doc& doc, QWidget* okno)
    : m_doc(doc), m_okno(okno)
{
}

CUiSeznamySestavaDoc::~CUiSeznamySestavaDoc() = default;

std::unique_ptr<SeznamZadostTisk> CUiSeznamySestavaDoc::vytvorit(int viewId,
                                                                 const CSeznamyLokator& lokator,
                                                                 qint16 pomer, QPrinter& tiskarna)
{
    // The tax list's computation sheet is not printed from here yet.
    if (viewId != CUiSeznamyView::kNahrady || !CBoCasovyStav::GetCasovyStav() ||
        !CBoCasovyStav::GetData())
        return nullptr;
    m_data.Init(*CBoCasovyStav::GetData(), m_doc.GetCasovyStav());
    std::unique_ptr<CBoSestZadostNem> sestava =
        CUiSeznamyView::MakeClaimReport(&m_data, CBoCasovyStav::GetMzdyStroj(), pomer, lokator);
    if (!sestava)
        return nullptr;
    tiskarna.setDocName(m_doc.GetViewTitle(viewId));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    return std::make_unique<SeznamZadostTisk>(std::move(sestava), &m_data);
}

bool CUiSeznamySestavaDoc::TiskPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer)
{
    m_vytisknuto = 0;
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamZadostTisk> job = vytvorit(viewId, lokator, pomer, tiskarna);
    if (!job || !NastavitVychoziTiskarnu(tiskarna, m_pdf, m_okno))
        return false;
    CUiSestavyTisk tisk(job->Sestavy());
    m_vytisknuto = tisk.PrintPages(tiskarna, m_okno);
    tisk.OnEndPrinting(false);
    if (m_vytisknuto == 0 && !tisk.IsPreruseno())
        HlasitTiskNezahajen(m_okno);
    return m_vytisknuto > 0;
}

bool CUiSeznamySestavaDoc::NahledPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamZadostTisk> job = vytvorit(viewId, lokator, pomer, tiskarna);
    if (!job)
        return false;
    if (!tiskarna.isValid()) {
        QMessageBox::warning(m_okno, QString(), platform::tr(kSeznamSestavaPrikazSelhal));
        return false;
    }
    CUiSestavyTisk tisk(job->Sestavy());
    CZuPreviewXView nahled(tisk, tiskarna, m_okno ? m_okno->window() : nullptr);
    nahled.SetPageCountText(QStringLiteral(" z %1"));
    // Nothing else of the program runs while the claim is previewed.
    GetAppStav().EnableMainMenu(false);
    nahled.exec();
    GetAppStav().EnableMainMenu(true);
    return true;
}
