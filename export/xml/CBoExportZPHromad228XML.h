#pragma once

#include "export/xml/CBoExportZPPrehl228XML.h"

#include <QString>
#include <QtGlobal>

// The employer's collective notice of changes of insured employees in the layout of insurer
// 228: one file per insurer and month of change the notice rows name, in the insurer's folder
// under "HLASENIZP" and the report's month, a change of another month in a subfolder
// "MINULOST-" and that month. A file of the same name is replaced; nothing else is touched.
class CBoExportZPHromad228XML : public CBoExportZPPrehl228XML
{
public:
    CBoExportZPHromad228XML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);

    // 1 when every file was saved (the output path is then the month's folder); otherwise 0
    // with the reason in the failure text and the notices written before the failure saved.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    // The "a" text of a change: lines four to six of the identification block, the non-empty
    // ones joined by ", ".
    static QString AdresaZmeny(const QString& uplneJmeno);

private:
    void AddNotice(qint32 pojistovna, qint16 mesic, int pracoviste);
};
