#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CAoSestParam;
class CBoNumIntervals;

// What the export side needs of the report view: printing one report into a PDF file through
// the same print cycle as the printer and the preview, releasing the reports built for it,
// and the PDF output of the external report designer.
class CBoSestavyVystup
{
public:
    virtual ~CBoSestavyVystup() = default;

    // Prints the report of the code into the file (every page, or those of the intervals when
    // some are set); true when the file was written with at least one page.
    virtual bool TiskDoPdf(quint16 kodLst, const CAoSestParam& param, const QString& cesta,
                           const CBoNumIntervals& stranky) = 0;
    // Why the last TiskDoPdf wrote no page, as the report knows it; empty when it does not.
    virtual QString GetDuvodNevytisknuti() const { return {}; }
    // The title of every page of the report in page order, as the print prepares the pages;
    // empty when it cannot prepare them.
    virtual QStringList TitulkyStran(quint16 kodLst, const CAoSestParam& param)
    {
        Q_UNUSED(kodLst);
        Q_UNUSED(param);
        return {};
    }
    // Releases the report objects and the page map the print built.
    virtual void UvolnitSestavy() = 0;
    // The designer's PDF of pages od to po (both 0: all pages); non-zero on success.
    virtual int DesignerPdf(const CAoSestParam& param, const QString& cesta, int od, int po) = 0;
};
