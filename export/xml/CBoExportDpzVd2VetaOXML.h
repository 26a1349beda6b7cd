#pragma once

#include "export/xml/CBoExportDpzvXML.h"
#include "reports/stores/CDBSestavyDpzv.h"

// The annual statement of advance tax on employment income filed electronically (document
// "DPZVD5"): per tax office and settlement group the header with the headcounts, the months and
// their totals, and the attachments' records (corrections of tax and of tax bonuses, employees
// taxed abroad, places of work, overpayments refunded) from the settlement's rows.
class CBoExportDpzVd2VetaOXML : public CBoExportDpzvXML
{
public:
    CBoExportDpzVd2VetaOXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);

protected:
    CAoXMLNodePtr BuildPisemnost(const CAoXMLNodePtr& rodic,
                                 const CDBSestavyDpzv::keyDpzvG& klic) override;
};
