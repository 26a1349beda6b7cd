#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>

struct CAoOznamSocp;

// The employer's notices of start and end of employment (and of their changes) for the social
// security administration in its ONZ layout of 2009: one "employee" element per relation of the
// notices' rows, numbered in the order of the full names. Nearly everything is an attribute; an
// item the notice does not carry is left out.
class CBoExportOznamSocpXML : public CBoExportXML
{
public:
    // `hostSchemat` is the social security administration's schema host (a setting).
    CBoExportOznamSocpXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                          const QString& tiskAdresar, const QString& hostSchemat);

protected:
    bool BuildDocument() override;

private:
    void AddEmployee(const CAoXMLNodePtr& root, int poradi, const CAoOznamSocp& o);
    void AddClient(const CAoXMLNodePtr& employee, const CAoOznamSocp& o);

    QString m_namespace;
};
