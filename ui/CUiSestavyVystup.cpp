/*
 * Prints one report into a PDF file or lists its page titles, both through the print job held by
 * reference. Each of the two first empties that job and adds the asked report with the export mark
 * set on a copy of the parameters, so whatever the job held before is lost. After a title listing
 * the job is empty again, while after a PDF print the report stays in it until UvolnitSestavy or
 * the next call.
 */
#include "ui/CUiSestavyVystup.h"

#include "common/CAoSestParam.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiSestavyTisk.h"

#include <QFileInfo>
#include <QPrinter>

bool CUiSestavyVystup::TiskDoPdf(quint16 kodLst, const CAoSestParam& param, const QString& cesta,
                                 const CBoNumIntervals& stranky)
{
    CAoSestParam pdf = param;
    // The job's export information marks the PDF: the reports are kept for the release.
    pdf.expInfo.m_flag1 = 1;
    m_sestavy.Clear();
    m_sestavy.AddSestava(kodLst, pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cesta);
    CUiSestavyTisk tisk(m_sestavy);
    tisk.SetIntervaly(stranky);
    // Reports 13 and 91 are laid out for landscape paper, whatever their pages say.
    tisk.SetNaSirku(kodLst == 13 || kodLst == 91);
    m_duvod.clear();
    tisk.OnPrint(printer);
    const bool vytisknuto = tisk.VytisknutoStran() > 0;
    // A stopped print leaves m_duvod empty, so a false result without a reason can also mean an
    // interruption.
    if (!vytisknuto && !tisk.IsPreruseno())
        if (const CBoSestava* sestava = m_sestavy.FindSestava(kodLst))
            m_duvod = sestava->GetDuvodBezStran();
    tisk.OnEndPrinting(true);
    // QFileInfo gives size 0 for a file that does not exist, so drawn pages count only when
    // something reached the disk.
    return vytisknuto && QFileInfo(cesta).size() > 0;
}

QStringList CUiSestavyVystup::TitulkyStran(quint16 kodLst, const CAoSestParam& param)
{
    CAoSestParam pdf = param;
    pdf.expInfo.m_flag1 = 1;
    m_sestavy.Clear();
    m_sestavy.AddSestava(kodLst, pdf);
    // The pages are prepared as the PDF print prepares them, without drawing any.
    m_sestavy.BeginPrinting(nullptr);
    const int pocet = m_sestavy.CountPages();
    QStringList titulky;
    const CBoSestava* sestava = m_sestavy.FindSestava(kodLst);
    // Pages count from 1 and the list from 0: the title of page 3 is titulky[2]. A report that is
    // not found gives empty titles, which keeps one entry per page.
    for (int strana = 1; strana <= pocet; ++strana) {
        CAoTiskInfo info;
        info.m_nCurPage = strana;
        info.m_pdfExport = true;
        titulky << (sestava ? sestava->GetPageTitle(&info) : QString());
    }
    m_sestavy.EndPrinting();
    m_sestavy.Clear();
    return titulky;
}

void CUiSestavyVystup::UvolnitSestavy()
{
    m_sestavy.EndPrinting();
    m_sestavy.Clear();
}

int CUiSestavyVystup::DesignerPdf(const CAoSestParam& param, const QString& cesta, int od, int po)
{
    Q_UNUSED(param);
    Q_UNUSED(cesta);
    Q_UNUSED(od);
    Q_UNUSED(po);
    return 0;
}
