#pragma once

#include "export/xml/CBoExportDpzvXML.h"
#include "reports/stores/CDBSestavyDpzv.h"

// The statement of tax withheld at the special rate filed electronically (document "DPSVD1"):
// per tax office and settlement group the months, their totals and the corrections of the
// settlement's rows, the offices' accounts and the employer's own account.
class CBoExportDpzVS2VetaOXML : public CBoExportDpzvXML
{
public:
    CBoExportDpzVS2VetaOXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);

protected:
    CAoXMLNodePtr BuildPisemnost(const CAoXMLNodePtr& rodic,
                                 const CDBSestavyDpzv::keyDpzvG& klic) override;

private:
    // The employer's account the withholding tax is paid from.
    DpzvUcetUradu UcetPlatce();
};
