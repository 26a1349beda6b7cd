#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>
#include <QtGlobal>

struct CAoRegistrCSSZ;

// The registration of insured persons for the social security administration (root "PRIHL"):
// one "employee" element per relation of the register's rows, in the order of the full names.
// Unlike the notices, nearly every element and attribute is written, also when empty.
class CBoExportRegistrCSSZXML : public CBoExportXML
{
public:
    CBoExportRegistrCSSZXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);

    // The weekly hours (in hundredths) as the form writes them: whole hours, or hours with a
    // decimal comma in five places ("37,50", " 7,50").
    static QString FormatHodinyTydne(qint32 setinyHodin);

protected:
    bool BuildDocument() override;

private:
    void AddEmployee(const CAoXMLNodePtr& root, const CAoRegistrCSSZ& r);
};
