#pragma once

#include "export/xml/CBoExportXML.h"

// The XML writers of the printed tax statement's attachments. Their records are filed inside
// the advance-tax statement's document; on their own they name a file and ask for the target
// like every XML writer, but have no document, so the export ends with the failure text and
// writes nothing.
class CBoExportDpzVd2PrilohaXML : public CBoExportXML
{
protected:
    CBoExportDpzVd2PrilohaXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                              const QString& tiskAdresar, const QString& zakladNazev);

    // No record of its own: no root element, nothing saved.
    bool BuildDocument() override { return true; }
};

// The main sheet part II (report kind 64).
class CBoExportDpzVd2VetaDXML : public CBoExportDpzVd2PrilohaXML
{
public:
    CBoExportDpzVd2VetaDXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);
};

// The attachment no. 1 (66).
class CBoExportDpzVd2VetaBXML : public CBoExportDpzVd2PrilohaXML
{
public:
    CBoExportDpzVd2VetaBXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);
};

// The table sheet with country codes (67).
class CBoExportDpzVd2VetaCXML : public CBoExportDpzVd2PrilohaXML
{
public:
    CBoExportDpzVd2VetaCXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);
};

// The corrections attachment (68).
class CBoExportDpzVd2VetaEXML : public CBoExportDpzVd2PrilohaXML
{
public:
    CBoExportDpzVd2VetaEXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);
};

// The tax-bonus corrections sheet (69).
class CBoExportDpzVd2VetaFXML : public CBoExportDpzVd2PrilohaXML
{
public:
    CBoExportDpzVd2VetaFXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                            const QString& tiskAdresar);
};
