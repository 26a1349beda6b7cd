#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// The employer's monthly overviews of health-insurance premiums: one fixed-width record a
// health insurer, each in its own file in the insurer's folder below "PREHLEDYZP" and the
// report month; to a printer port one after another.
class CBoExportZdrPoj : public CBoExport
{
public:
    CBoExportZdrPoj(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    QString GetNazevSouboru(qint32 pojistovna) const;

private:
    void WritePrehled(std::size_t index);

    QString m_icoZamestnavatele;
    QString m_datumNahrada;
    int m_pracoviste = 0;
    std::vector<qint32> m_pojistovny;
};
