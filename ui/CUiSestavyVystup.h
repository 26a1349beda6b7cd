#pragma once

#include "reports/CBoSestavyVystup.h"

class CZulpasSestavy;

// The report view's output for the export drivers: a report printed into a PDF file through
// the print job of the view, with the same print cycle as the printer and the preview.
class CUiSestavyVystup : public CBoSestavyVystup
{
public:
    explicit CUiSestavyVystup(CZulpasSestavy& sestavy) : m_sestavy(sestavy) {}

    bool TiskDoPdf(quint16 kodLst, const CAoSestParam& param, const QString& cesta,
                   const CBoNumIntervals& stranky) override;
    QString GetDuvodNevytisknuti() const override { return m_duvod; }
    QStringList TitulkyStran(quint16 kodLst, const CAoSestParam& param) override;
    void UvolnitSestavy() override;
    // The external report designer has no run time on this platform: nothing is written.
    int DesignerPdf(const CAoSestParam& param, const QString& cesta, int od, int po) override;

private:
    CZulpasSestavy& m_sestavy;
    QString m_duvod;
};
