#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>
#include <QtGlobal>

// The employer's monthly overview of health-insurance payments in the layout of insurer 228:
// one file per insurer the health-insurance overview's rows name, each in a folder of its own
// (code, short name, place and id of the insurer) under "PREHLEDYZP" and the report's month
// in the target folder. Files of an earlier run of this overview directly in the month's
// folder are removed once every new file is saved; nothing else is touched.
class CBoExportZPPrehl228XML : public CBoExportXML
{
public:
    CBoExportZPPrehl228XML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                           const QString& tiskAdresar);

    // 1 when every insurer's file was saved (the output path is then the month's folder);
    // otherwise 0 with the reason in the failure text, the files saved before staying.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    // The insurer's payer number cut or padded to its first eight characters, and the
    // workplace number the file name carries: what follows the eighth character of a longer
    // payer number, else the firm's workplace number.
    static QString CisloPlatce8(const QString& cisloPlatce);
    static int CisloPracoviste(const QString& cisloPlatce, int pracoviste);

protected:
    // Every insurer is its own document; the single-document frame is not used.
    bool BuildDocument() override { return false; }

private:
    // Builds the insurer's document in m_xml.
    void AddDocument(qint32 pojistovna, int pracoviste);

    int m_pracoviste = 0;
};
