#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>

struct CAoZmenaZP;

// The notices of changes for the health insurers: one fixed-width file per insurer and month
// of change, in the insurer's folder below "HLASENIZP" and the report month, a month before the
// report's in a "MINULOST-" folder below it; to a printer port one group after another.
class CBoExportZmenyZP : public CBoExport
{
public:
    CBoExportZmenyZP(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The insurer's file name: from the variable symbol of the firm's connection to it.
    QString GetNazevSouboru(qint32 pojistovna) const;

private:
    void WriteSkupina(qint32 pojistovna, qint16 mesic);
    void WriteZmena(const CAoZmenaZP& zmena);

    int m_pracoviste = 0;
};
