#pragma once

#include "reports/CBoExport.h"

#include <QString>

// The export of a word-processor form report: the report's .docx template merged with the
// rows its data source wrote into the report's merge database, every row one copy of the
// template's body with its merge fields replaced, saved as one document beside them.
class CBoExportMicrosoftWord : public CBoExport
{
public:
    // Builds the names: the template and the folder from the template text, the document
    // "<template>-Export-<report id>[-<suffix>].<extension>" and the merge database; presets
    // the file in the folder unless the settings came from the saved printer target and shows
    // the settings dialog.
    CBoExportMicrosoftWord(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    const QString& GetDatabase() const { return m_strDatabase; }
    const QString& GetTemplate() const { return m_strTemplate; }

private:
    QString m_strDatabase;
    QString m_strTemplate;
};
