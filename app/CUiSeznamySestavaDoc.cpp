/*
 * Prints or previews the report of a single list item. The public methods each set up a local
 * printer, have vytvorit or vytvoritZaznam build a first report, and pass the resulting job to
 * tisk or nahled. That first report serves for its parameters and data, from which the job's
 * factory makes the reports that are actually drawn. Claims read from the shared store m_data,
 * which has to be initialised before a claim is made and must stay alive as long as its job. A
 * null job means there is nothing to print, and both paths then return false.
 */
#include "app/CUiSeznamySestavaDoc.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CBoSestZadostNem.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiPracNepView.h"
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

// The print job of one item report: every pass of the printer or the preview draws a fresh
// report made from the data of the first.
class SeznamPolozkaTisk
{
public:
    // The lambda captures what GetZadost() returned, because prvni is destroyed once the
    // constructor is done while reports are still made later. The store is held as a plain
    // pointer, so the caller must keep it alive longer than the job. The kind passed to the
    // factory is ignored, since this job registers a single one.
    explicit SeznamPolozkaTisk(std::unique_ptr<CBoSestZadostNem> prvni, CDBSestavy* data)
        : m_sestavy([zadost = prvni->GetZadost(), data](quint16, const CAoSestParam& p) {
              return std::make_unique<CBoSestZadostNem>(CBoSestZadostNem::kDruh, data, p, zadost);
          })
    {
        m_sestavy.AddSestava(CBoSestZadostNem::kDruh, prvni->Param());
    }
    // The computation sheet takes its data from the first report itself, so this job needs no
    // store from the caller.
    explicit SeznamPolozkaTisk(std::unique_ptr<CBoSestVypDane> prvni)
        : m_sestavy([data = prvni->GetData()](quint16 kod, const CAoSestParam& p) {
              return std::make_unique<CBoSestVypDane>(kod, p, data);
          })
    {
        m_sestavy.AddSestava(CBoSestVypDane::kDruh, prvni->Param());
    }

    // The print and preview objects work on this collection by reference, so the job has to
    // outlive them.
    CZulpasSestavy& Sestavy() { return m_sestavy; }

private:
    CZulpasSestavy m_sestavy;
};

CUiSeznamySestavaDoc::CUiSeznamySestavaDoc(CZulpas40Doc& doc, QWidget* okno)
    : m_doc(doc), m_okno(okno)
{
}

CUiSeznamySestavaDoc::~CUiSeznamySestavaDoc() = default;

std::unique_ptr<SeznamPolozkaTisk> CUiSeznamySestavaDoc::vytvorit(int viewId,
                                                                  const CSeznamyLokator& lokator,
                                                                  qint16 pomer, QPrinter& tiskarna)
{
    // The refusals come first, so a view without item reports, or a document without a time state
    // or data, never leads to the question for the clerk's name.
    if ((viewId != CUiSeznamyView::kNahrady && viewId != CUiSeznamyView::kDane) ||
        !m_doc.GetKontext().GetCasovyStav() || !m_doc.GetKontext().GetData())
        return nullptr;
    std::unique_ptr<SeznamPolozkaTisk> job;
    if (viewId == CUiSeznamyView::kNahrady)
        zjistitJmeno();
    if (viewId == CUiSeznamyView::kDane) {
        // The settlement is the employee's own item: no relation.
        std::unique_ptr<CBoSestVypDane> sestava = CUiSeznamyView::MakeTaxReport(
            m_doc.GetKontext().GetMzdyStroj(), 0, lokator, m_doc.GetKontext());
        if (sestava)
            job = std::make_unique<SeznamPolozkaTisk>(std::move(sestava));
    } else {
        // Initialised before MakeClaimReport, which receives its address. The job keeps the same
        // address, and this works because the store is a member while the public methods hold
        // their job as a local.
        m_data.Init(*m_doc.GetKontext().GetData(), m_doc.GetCasovyStav());
        std::unique_ptr<CBoSestZadostNem> sestava = CUiSeznamyView::MakeClaimReport(
            &m_data, m_doc.GetKontext().GetMzdyStroj(), pomer, lokator, m_doc.GetKontext());
        if (sestava)
            job = std::make_unique<SeznamPolozkaTisk>(std::move(sestava), &m_data);
    }
    if (!job)
        return nullptr;
    // Reached once a report exists, and before tisk or nahled draws anything; an item without a
    // report leaves the printer settings as they were.
    tiskarna.setDocName(m_doc.GetViewTitle(viewId));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    return job;
}

std::unique_ptr<SeznamPolozkaTisk> CUiSeznamySestavaDoc::vytvoritZaznam(quint16 cislo,
                                                                        QPrinter& tiskarna)
{
    if (!m_doc.GetKontext().GetCasovyStav() || !m_doc.GetKontext().GetData())
        return nullptr;
    // Asked before the report is made, so that a name entered now is already saved when the claim
    // is put together.
    zjistitJmeno();
    m_data.Init(*m_doc.GetKontext().GetData(), m_doc.GetCasovyStav());
    std::unique_ptr<CBoSestZadostNem> sestava = CUiPracNepView::MakeClaimReport(
        &m_data, m_doc.GetKontext().GetMzdyStroj(), cislo, m_doc.GetKontext());
    if (!sestava)
        return nullptr;
    tiskarna.setDocName(m_doc.GetViewTitle(CUiPracNepView::kView));
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    return std::make_unique<SeznamPolozkaTisk>(std::move(sestava), &m_data);
}

void CUiSeznamySestavaDoc::zjistitJmeno()
{
    // The claim names the employer's contact: a clerk without a name is asked for it first.
    ZjistitJmenoVyplnovatele(m_okno, m_doc.GetCasovyStav().GetUzivatelRef(),
                             [this](const QString& jmeno, const QString& prijmeni) {
                                 // Saving goes through the document and its result goes back to
                                 // the helper. Nothing is returned to the caller, so the claim is
                                 // made whether or not a name was given.
                                 return m_doc.UlozitJmenoPrihlaseneho(jmeno, prijmeni);
                             });
}

// Returns true as soon as one page was drawn: a result of 2 pages from PrintPages counts as
// printed even if the job was interrupted afterwards.
bool CUiSeznamySestavaDoc::tisk(SeznamPolozkaTisk* job, QPrinter& tiskarna,
                                const CBoNumIntervals& stranky)
{
    m_vytisknuto = 0;
    if (!job || !NastavitVychoziTiskarnu(tiskarna, m_pdf, m_okno))
        return false;
    CUiSestavyTisk tisk(job->Sestavy());
    tisk.SetIntervaly(stranky);
    m_vytisknuto = tisk.PrintPages(tiskarna, m_okno);
    tisk.OnEndPrinting(false);
    // An interrupted job with no pages stays silent, because the user's own stop needs no message
    // that printing did not start.
    if (m_vytisknuto == 0 && !tisk.IsPreruseno())
        HlasitTiskNezahajen(m_okno);
    return m_vytisknuto > 0;
}

bool CUiSeznamySestavaDoc::nahled(SeznamPolozkaTisk* job, QPrinter& tiskarna)
{
    if (!job)
        return false;
    // The preview lays its pages out for a printer, so an invalid one is reported here instead of
    // opening the window.
    if (!tiskarna.isValid()) {
        QMessageBox::warning(m_okno, QString(), platform::tr(kSeznamSestavaPrikazSelhal));
        return false;
    }
    CUiSestavyTisk tisk(job->Sestavy());
    CZuPreviewXView nahled(tisk, tiskarna, m_okno ? m_okno->window() : nullptr);
    nahled.SetPageCountText(QStringLiteral(" z %1"));
    CZulpasSestavy& sestavy = job->Sestavy();
    // The reason is looked up when the preview calls this, not now. The captured reference stays
    // valid because the caller's job outlives the preview window.
    nahled.SetBezStran([&sestavy] { return sestavy.GetDuvodBezStran(); });
    // Nothing else of the program runs while the report is previewed.
    GetAppStav().EnableMainMenu(false);
    // Blocks until the window is closed, so the main menu is enabled again only after that. A
    // report without pages is announced afterwards, and the method still returns true.
    nahled.exec();
    GetAppStav().EnableMainMenu(true);
    nahled.OznamitBezStran(m_okno);
    return true;
}

bool CUiSeznamySestavaDoc::TiskPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer,
                                       const CBoNumIntervals& stranky)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamPolozkaTisk> job = vytvorit(viewId, lokator, pomer, tiskarna);
    // Without a job tisk is not called, so the count is cleared here too; otherwise
    // VytisknutoStran would still give the pages of an earlier print.
    m_vytisknuto = 0;
    return job && tisk(job.get(), tiskarna, stranky);
}

bool CUiSeznamySestavaDoc::NahledPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamPolozkaTisk> job = vytvorit(viewId, lokator, pomer, tiskarna);
    // A null job needs no check here, because nahled handles it. The page count of the last print
    // is left alone.
    return nahled(job.get(), tiskarna);
}

bool CUiSeznamySestavaDoc::TiskZaznamu(quint16 cislo, const CBoNumIntervals& stranky)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamPolozkaTisk> job = vytvoritZaznam(cislo, tiskarna);
    m_vytisknuto = 0;
    return job && tisk(job.get(), tiskarna, stranky);
}

bool CUiSeznamySestavaDoc::NahledZaznamu(quint16 cislo)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    const std::unique_ptr<SeznamPolozkaTisk> job = vytvoritZaznam(cislo, tiskarna);
    return nahled(job.get(), tiskarna);
}
